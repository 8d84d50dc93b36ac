/*
 * Draws a two-digit and a six-digit display from ready pictures, in one of two colour sets chosen
 * by a switch in App. Setting a number turns whatever is not a digit into the blank, index 10, so
 * that painting can use the stored values directly as picture indexes. The digit pictures are
 * loaded into the widget beforehand, while the background is picked at each paint. Each paint also
 * reports the change for screen readers, who get the shown digits as the name.
 */
#include "numeronaytot.h"

#include "state/app.h"
#include "ui/pictures.h"

#include <QPainter>

namespace
{
using Kuva = QPixmap (*)();

// Position is meaning in all four tables: 0 to 9 hold the digits and 10 the blank. They hold
// functions rather than pictures, because a QPixmap cannot be made before the application object
// exists.
constexpr std::array<Kuva, 11> pienetSiniset {pictures::digi0pieni2x,
    pictures::digi1pieni2x,
    pictures::digi2pieni2x,
    pictures::digi3pieni2x,
    pictures::digi4pieni2x,
    pictures::digi5pieni2x,
    pictures::digi6pieni2x,
    pictures::digi7pieni2x,
    pictures::digi8pieni2x,
    pictures::digi9pieni2x,
    pictures::digiTyhjaPieni2x};
constexpr std::array<Kuva, 11> pienetMustat {pictures::digi0pieniK2x,
    pictures::digi1pieniK2x,
    pictures::digi2pieniK2x,
    pictures::digi3pieniK2x,
    pictures::digi4pieniK2x,
    pictures::digi5pieniK2x,
    pictures::digi6pieniK2x,
    pictures::digi7pieniK2x,
    pictures::digi8pieniK2x,
    pictures::digi9pieniK2x,
    pictures::digiTyhjaPieniK2x};
constexpr std::array<Kuva, 11> isotSiniset {pictures::digi0iso2x,
    pictures::digi1iso2x,
    pictures::digi2iso2x,
    pictures::digi3iso2x,
    pictures::digi4iso2x,
    pictures::digi5iso2x,
    pictures::digi6iso2x,
    pictures::digi7iso2x,
    pictures::digi8iso2x,
    pictures::digi9iso2x,
    pictures::digiTyhjaIso2x};
constexpr std::array<Kuva, 11> isotMustat {pictures::digi0isoK2x,
    pictures::digi1isoK2x,
    pictures::digi2isoK2x,
    pictures::digi3isoK2x,
    pictures::digi4isoK2x,
    pictures::digi5isoK2x,
    pictures::digi6isoK2x,
    pictures::digi7isoK2x,
    pictures::digi8isoK2x,
    pictures::digi9isoK2x,
    pictures::digiTyhjaIsoK2x};

// Both arrays have eleven places by type, so a table of another length does not compile.
void lataa(std::array<QPixmap, 11> &kohde, const std::array<Kuva, 11> &lahde)
{
    for (size_t i = 0; i < kohde.size(); ++i) {
        kohde[i] = lahde[i]();
    }
}

void valmistele(QWidget *naytto)
{
    naytto->setAttribute(Qt::WA_TranslucentBackground);
    naytto->setFocusPolicy(Qt::NoFocus);
}
} // namespace

kaksoisnumerokangasPieni::kaksoisnumerokangasPieni(const App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    valmistele(this);
    lataaNumerot();
    kaytaLiittymaa();
}

QString kaksoisnumerokangasPieni::luettavaNimi() const
{
    QString teksti;
    // Blanks are left out: a blank followed by 7 reads as "7", and two blanks give an empty name.
    for (const qint64 n : valittunumero) {
        if (n >= 0 && n <= 9) {
            teksti += QChar(u'0' + int(n));
        }
    }
    return teksti;
}

QString kaksoisnumerokangasPieni::luettavaKuvaus() const
{
    return {};
}

// Each place is limited by itself, so 12 and 7 show a blank and a 7. No value outside 0 to 10 is
// stored, which the paint relies on.
void kaksoisnumerokangasPieni::asetaNumero(qint64 kymmenet, qint64 ykkoset)
{
    const auto rajattu = [](qint64 n) {
        return n >= 0 && n <= 9 ? n : 10;
    };
    valittunumero = {rajattu(kymmenet), rajattu(ykkoset)};
    update();
}

// 4 and 2 give 42. One blank place is enough for -1, even if the other shows a digit.
qint64 kaksoisnumerokangasPieni::kerroNumero() const
{
    if (valittunumero[0] > 9 || valittunumero[1] > 9) {
        return -1;
    }
    return valittunumero[0] * 10 + valittunumero[1];
}

// Must be called again after the colour switch changes: the paint reads the switch for the
// background at once, but keeps using the digits loaded here. It does not ask for a repaint
// itself.
void kaksoisnumerokangasPieni::lataaNumerot()
{
    lataa(pienetnumerot, m_app.zivoziroKeltaMustaNumerot ? pienetMustat : pienetSiniset);
}

void kaksoisnumerokangasPieni::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QPainter p(this);
    p.drawPixmap(0, 0, m_app.zivoziroKeltaMustaNumerot ? pictures::pieniMustaTausta() : pictures::pienitausta());
    for (size_t i = 0; i < 2; ++i) {
        p.drawPixmap(xkohta[i], 2, pienetnumerot[size_t(valittunumero[i])]);
    }
}

moninumerokangasIso::moninumerokangasIso(const App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    valmistele(this);
    lataanumerot();
    kaytaLiittymaa();
}

QString moninumerokangasIso::luettavaNimi() const
{
    // An unset display has to be told apart here, since kerronumero would give zeros for it.
    return onTyhja() ? QString() : kerronumero();
}

QString moninumerokangasIso::luettavaKuvaus() const
{
    return {};
}

// All or nothing, unlike the small display: one value outside 0 to 9 blanks all six places and
// puts the colons out. The colon flag therefore also tells whether a number is shown.
void moninumerokangasIso::asetaNumero(qint64 a, qint64 b, qint64 c, qint64 d, qint64 e, qint64 f)
{
    const std::array<qint64, 6> uudet {a, b, c, d, e, f};
    kaksoispisteValaistu = std::ranges::all_of(uudet, [](qint64 n) {
        return n >= 0 && n <= 9;
    });
    if (kaksoispisteValaistu) {
        valittunumero = uudet;
    } else {
        valittunumero.fill(10);
    }
    update();
}

bool moninumerokangasIso::onTyhja() const
{
    return !kaksoispisteValaistu;
}

QString moninumerokangasIso::kerronumero() const
{
    if (!kaksoispisteValaistu) {
        // A blank display gives the same text as one set to six zeros; onTyhja tells them apart.
        return QStringLiteral("00:00:00");
    }
    QString teksti;
    for (size_t i = 0; i < 6; ++i) {
        teksti += QChar(u'0' + int(valittunumero[i]));
        // Colons follow the second and fourth digit, so 1, 2, 3, 4, 5, 6 become "12:34:56".
        if (i == 1 || i == 3) {
            teksti += u':';
        }
    }
    return teksti;
}

void moninumerokangasIso::lataanumerot()
{
    const bool mustat = m_app.zivoziroKeltaMustaNumerot;
    lataa(isotNumerot, mustat ? isotMustat : isotSiniset);
    // The unlit colon comes first and the lit one second, the order in which the paint indexes
    // them. As with the digits, a change of the colour switch needs a new call.
    kaksoispisteet = {mustat ? pictures::digiKaksoispisteTyhjaIsoK2x() : pictures::digiKaksoispisteTyhjaIso2x(),
        mustat ? pictures::digiKaksoispisteIsoK2x() : pictures::digiKaksoispisteIso2x()};
}

void moninumerokangasIso::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QPainter p(this);
    p.drawPixmap(0, 0, m_app.zivoziroKeltaMustaNumerot ? pictures::isoMustaTausta() : pictures::isotausta());
    const QPixmap &kaksoispiste = kaksoispisteet[kaksoispisteValaistu ? 1 : 0];
    // Cells: digit, digit, colon, digit, digit, colon, digit, digit.
    size_t numero = 0;
    // The digit counter moves on only in digit cells, so cell 3 shows digit 2 and cell 7 shows
    // digit 5, the last one.
    for (size_t solu = 0; solu < xkohdat.size(); ++solu) {
        if (solu == 2 || solu == 5) {
            p.drawPixmap(xkohdat[solu], 10, kaksoispiste);
        } else {
            p.drawPixmap(xkohdat[solu], 10, isotNumerot[size_t(valittunumero[numero++])]);
        }
    }
}
