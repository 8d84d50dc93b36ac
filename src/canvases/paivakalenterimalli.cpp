#include "paivakalenterimalli.h"

#include "almanac/auringonnousu.h"
#include "almanac/juhlapaivasaannot.h"
#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/viikkokalenteri.h"
#include "platform/clock.h"
#include "platform/painting.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "store/paivatietue.h"
#include "store/paivienpidetyt.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using platform::Date;
using namespace Qt::StringLiterals;

namespace paivakalenteri
{

namespace
{
// The platform's line end, which the block turns into the line-break word.
constexpr QChar rivinvaihto = u'\n';
// Above this many characters the events are shown without their descriptions.
constexpr qsizetype tapahtumienPisinPituus = 250;

int katkaistu(double arvo)
{
    constexpr double raja = std::numeric_limits<int>::max();
    if (!std::isfinite(arvo)) {
        return 0;
    }
    return int(std::trunc(std::clamp(arvo, -raja, raja)));
}

// The few things a block keeps made, the one used last first: the one `sama` finds, moved to the
// front, or none.
template<typename T, typename Sama>
T *pidettyEdelle(std::vector<T> &pidetyt, Sama sama)
{
    const auto loytyi = std::ranges::find_if(pidetyt, sama);
    if (loytyi == pidetyt.end()) {
        return nullptr;
    }
    std::rotate(pidetyt.begin(), loytyi, std::next(loytyi));
    return &pidetyt.front();
}

// `uusi` kept first, in place of the one used longest ago when `enintaan` are kept already.
template<typename T>
T &pidaEdella(std::vector<T> &pidetyt, T uusi, std::size_t enintaan)
{
    if (pidetyt.size() >= enintaan) {
        pidetyt.pop_back();
    }
    pidetyt.insert(pidetyt.begin(), std::move(uusi));
    return pidetyt.front();
}

// Hands on each word of sanat(teksti) in order, without making the working text or the list.
template<typename Anna>
void sanoittain(QStringView teksti, Anna anna)
{
    qsizetype alku = 0;
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        const QChar c = teksti[i];
        if (c == u' ' || c == rivinvaihto) {
            anna(teksti.sliced(alku, i - alku));
            if (c == rivinvaihto) {
                anna(rivinvaihtoSana);
            }
            alku = i + 1;
        }
    }
    anna(teksti.sliced(alku));
}

// The word wrap of rivita, fed a word at a time. A word is given by where it starts and ends, in
// a text or in a list of words, and `rivi` is told of each line as the start of its first word and
// the end of its last (the two equal for a line without words): the line is the words between,
// each followed by the one blank that separated it from the next.
template<typename Rivi>
class Rivittaja
{
public:
    Rivittaja(double valinLeveys, double leveys, Rivi rivi)
        : m_vali(valinLeveys)
        , m_leveys(leveys)
        , m_rivi(std::move(rivi))
    {
    }

    // The line-break word: the line ends, also without words.
    void rivinvaihto()
    {
        m_rivi(m_alku, m_loppu);
        aloita();
    }

    // A word of the given width; every word counts the width of a blank after it.
    void sana(qsizetype alku, qsizetype loppu, double pituus)
    {
        m_kaytetty += pituus + m_vali;
        if (m_kaytetty > m_leveys) {
            if (m_sanoja) {
                // The words before make a line, and the word starts the next.
                m_rivi(m_alku, m_loppu);
                m_kaytetty = pituus + m_vali;
            }
            if (m_kaytetty > m_leveys) {
                // Too wide on its own: a line of its own, whole.
                m_rivi(alku, loppu);
                aloita();
                return;
            }
            m_alku = alku;
        } else if (!m_sanoja) {
            m_alku = alku;
        }
        m_sanoja = true;
        m_loppu = loppu;
    }

    // After the last word: the words of the last line, when it has any.
    void loppu()
    {
        if (m_sanoja) {
            m_rivi(m_alku, m_loppu);
        }
        aloita();
    }

private:
    void aloita()
    {
        m_sanoja = false;
        m_alku = 0;
        m_loppu = 0;
        m_kaytetty = 0;
    }

    double m_vali;
    double m_leveys;
    Rivi m_rivi;
    bool m_sanoja = false; // the line has words
    qsizetype m_alku = 0; // where its first word starts
    qsizetype m_loppu = 0; // where its last word ends
    double m_kaytetty = 0;
};

// A word's width as rivita takes it: an empty word as wide as a blank, any other as `mittaa`
// measures it.
template<typename Mittaa>
double sananLeveys(QStringView sana, double valinLeveys, Mittaa &mittaa)
{
    return sana.isEmpty() ? valinLeveys : mittaa(sana);
}

// The first line that starts at the left edge by the threshold: the one where the count of empty
// lines, starting at `laskuri`, reaches `kynnys`; `riveja` when none does.
template<typename OnTyhja>
qsizetype vasemmaltaAlkaen(qsizetype riveja, OnTyhja onTyhja, int laskuri, std::optional<int> kynnys)
{
    if (!kynnys) {
        return riveja;
    }
    for (qsizetype i = 0; i < riveja; ++i) {
        if (onTyhja(i)) {
            ++laskuri;
        }
        if (laskuri >= *kynnys) {
            return i;
        }
    }
    return riveja;
}

// Line i with its text, placed.
Rivi sijoitettu(QString teksti, qsizetype i, const Rivit::Paikat &p)
{
    Rivi r;
    r.teksti = std::move(teksti);
    r.y = p.ylareuna + double(i + 1) * p.riviVali;
    if (i >= p.vasemmaltaAlkaen || p.tasaus == 0) {
        r.x = 0;
    } else if (p.tasaus == 1) {
        // A line wider than the column starts at its left edge, so that it reads from its
        // first letter and ends in an ellipsis, instead of losing both ends.
        r.x = std::max(0.0, (p.leveys - (p.mittaa ? p.mittaa(r.teksti) : 0.0)) / 2);
    } else {
        r.piirretaan = false;
    }
    return r;
}

} // namespace

Mittari fonttiMittari()
{
    // A font made anew finds its engine through the font database each time; a kept one has it,
    // and the widths of the characters it met.
    struct Kirjasin {
        QString fontti;
        double koko;
        bool lihavoitu;
        std::unique_ptr<platform::painting::WordWidths> leveydet;
    };
    auto kirjasimet = std::make_shared<std::vector<Kirjasin>>();
    return [kirjasimet](const QString &teksti, const QString &fontti, double koko, bool lihavoitu) {
        auto k = std::find_if(kirjasimet->begin(), kirjasimet->end(), [&](const Kirjasin &kirjasin) {
            return kirjasin.koko == koko && kirjasin.lihavoitu == lihavoitu && kirjasin.fontti == fontti;
        });
        if (k == kirjasimet->end()) {
            kirjasimet->push_back(
                {fontti, koko, lihavoitu, std::make_unique<platform::painting::WordWidths>(platform::painting::pixelFont(fontti, koko, lihavoitu))});
            k = std::prev(kirjasimet->end());
        }
        return double(k->leveydet->width(teksti));
    };
}

Mittari kierroksenMittari()
{
    struct Jaettu {
        Mittari mittari;
        QFont sovelluksenFontti;
    };
    static std::optional<Jaettu> jaettu;
    // Its fonts go before the application does.
    static const bool siivous = [] {
        qAddPostRoutine([] {
            jaettu.reset();
        });
        return true;
    }();
    Q_UNUSED(siivous);
    if (jaettu && jaettu->sovelluksenFontti != QGuiApplication::font()) {
        jaettu.reset();
    }
    if (!jaettu) {
        jaettu = Jaettu {fonttiMittari(), QGuiApplication::font()};
        QTimer::singleShot(0, [] {
            jaettu.reset();
        });
    }
    return jaettu->mittari;
}

Erottimet nimipaivaErottimet(qint64 arvo)
{
    const QString rv(rivinvaihto);
    switch (std::clamp<qint64>(arvo, 0, 3)) {
    case 1:
        return {rv + rv, rv + rv};
    case 2:
        return {rv + u"—"_s + rv, rv + u"—"_s + rv};
    case 3:
        return {rv + u"•"_s + rv, rv + u"••"_s + rv};
    default:
        return {rv + u" • "_s, rv + u" •• "_s};
    }
}

QString nimipaivaTeksti(const std::array<QString, 3> &nimet, const Erottimet &erottimet)
{
    const QString &f = nimet[0];
    const QString &s = nimet[1];
    const QString &o = nimet[2];
    if (!f.isEmpty() && !s.isEmpty() && !o.isEmpty()) {
        return f + erottimet.a + s + erottimet.b + o;
    }
    if (!f.isEmpty() && !s.isEmpty()) {
        return f + erottimet.a + s;
    }
    if (!s.isEmpty() && !o.isEmpty()) {
        return s + erottimet.b + o;
    }
    if (!f.isEmpty() && !o.isEmpty()) {
        return f + erottimet.b + o;
    }
    return f + s + o;
}

QString merkkipaivaTekstit(const QString &tekstit)
{
    // A recurring day's text is one line; a line feed inside it would break the block's lines.
    QString rivit = tekstit;
    return rivit.replace(rivinvaihto, u' ').replace(u'\r', rivinvaihto);
}

QString kokoaTeksti(const Tekstiosat &osat)
{
    const QString kaksi = QString(rivinvaihto) + rivinvaihto;
    QString teksti = nimipaivaTeksti(osat.nimiPaivaNimet, nimipaivaErottimet(osat.erotin));
    if (osat.auringonnousu) {
        teksti += kaksi + *osat.auringonnousu;
    } else {
        teksti += rivinvaihto;
    }
    if (!osat.pyhapaivanNimi.isEmpty()) {
        teksti += kaksi + osat.pyhapaivanNimi;
    }
    if (!osat.merkkipaivat.isEmpty()) {
        teksti += kaksi + osat.merkkipaivat;
    }
    if (osat.tapahtumat) {
        teksti += kaksi + *osat.tapahtumat;
    }
    return teksti;
}

QStringList sanat(const QString &teksti)
{
    QStringList tulos;
    sanoittain(teksti, [&tulos](QStringView sana) {
        tulos.append(sana.toString());
    });
    return tulos;
}

QStringList rivita(const QStringList &sanat, const QList<double> &pituudet, double valinLeveys, double leveys)
{
    Q_ASSERT(sanat.size() == pituudet.size());
    QStringList rivit;
    // Words are given by their indices: a line is the words from its first to its last.
    Rivittaja rivittaja(valinLeveys, leveys, [&](qsizetype alku, qsizetype loppu) {
        rivit.append(sanat.mid(alku, loppu - alku).join(u' '));
    });
    const qsizetype n = std::min(sanat.size(), pituudet.size());
    for (qsizetype k = 0; k < n; ++k) {
        if (sanat[k] == rivinvaihtoSana) {
            rivittaja.rivinvaihto();
        } else {
            rivittaja.sana(k, k + 1, pituudet[k]);
        }
    }
    rivittaja.loppu();
    return rivit;
}

Koot koot(double leveys, bool skaalaa, double tekstiFontinKoko, double otsikkoFontinKoko)
{
    if (skaalaa) {
        return {katkaistu(leveys / 98), leveys / 15, leveys / 14};
    }
    return {katkaistu(tekstiFontinKoko / 7), tekstiFontinKoko, otsikkoFontinKoko};
}

QList<Rivi> rivienPaikat(const QStringList &rivit,
    const std::function<double(const QString &)> &mittaa,
    int laskuri,
    std::optional<int> kynnys,
    qint64 tasaus,
    double leveys,
    double ylareuna,
    double riviVali)
{
    const auto onTyhja = [&rivit](qsizetype i) {
        return rivit[i].isEmpty();
    };
    const Rivit::Paikat paikat {vasemmaltaAlkaen(rivit.size(), onTyhja, laskuri, kynnys), tasaus, leveys, ylareuna, riviVali, mittaa};
    QList<Rivi> tulos;
    tulos.reserve(rivit.size());
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        tulos.append(sijoitettu(rivit[i], i, paikat));
    }
    return tulos;
}

int vaadittavaKorkeus(int ylareuna, int riviVali, qsizetype riveja)
{
    const qint64 korkeus = qint64(ylareuna) + qint64(riviVali) * riveja + 5;
    return int(std::clamp<qint64>(korkeus, 0, std::numeric_limits<int>::max()));
}

struct Taitto {
    QString teksti;
    // What it was wrapped in: the width, the body font and size, and for the drawing layer's
    // widths the fonts on offer (platform::painting::fontChanges()) and the application's font.
    double leveys = 0;
    QString fontti;
    double koko = 0;
    quint64 fontit = 0;
    QFont sovelluksenFontti;
    struct Pala {
        qsizetype alku = 0;
        qsizetype loppu = 0;
    };
    std::vector<Pala> rivit;

    [[nodiscard]] bool samaKuin(const Taitto &t) const
    {
        return t.leveys == leveys && t.koko == koko && t.fontit == fontit && t.fontti == fontti && t.sovelluksenFontti == sovelluksenFontti
            && t.teksti == teksti;
    }
};

namespace
{

// A block's text with the parts it was made of, and its wraps at the last widths, the one used
// last first.
struct Lohko {
    Tekstiosat osat;
    QString teksti;
    std::vector<std::shared_ptr<const Taitto>> taitot;
};

// The characters a kept block counts: the parts it was made of, which a crowded day's events
// fill as much as its text, its text, which its wraps share, and a wrap's lines as many
// characters as they take.
qsizetype merkkeina(const Lohko &lohko)
{
    const Tekstiosat &osat = lohko.osat;
    qsizetype merkkeja = lohko.teksti.size() + osat.pyhapaivanNimi.size() + osat.merkkipaivat.size() + osat.auringonnousu.value_or(QString()).size()
        + osat.tapahtumat.value_or(QString()).size();
    for (const QString &nimet : osat.nimiPaivaNimet) {
        merkkeja += nimet.size();
    }
    for (const std::shared_ptr<const Taitto> &taitto : lohko.taitot) {
        merkkeja += qsizetype(taitto->rivit.size() * (sizeof(Taitto::Pala) / sizeof(QChar)));
    }
    return merkkeja;
}

auto samatOsat(const Tekstiosat &osat)
{
    return [&osat](const Lohko &lohko) {
        return lohko.osat == osat;
    };
}

store::PaivienPidetyt<Lohko> &lohkot()
{
    // Never destroyed: the application's fonts the wraps were made with outlive no application,
    // and a store that goes after the program's statics still finds it to tell of its end.
    static auto *const lohkot = new store::PaivienPidetyt<Lohko>(PaivaKalenteriMalli::pidettyjaLohkoja, PaivaKalenteriMalli::pidettyjaMerkkeja);
    return *lohkot;
}

// The lines of `teksti` as rivita wraps sanat(teksti), a word as wide as `mittaa` measures it.
template<typename Mittaa>
void taita(Taitto &taitto, Mittaa mittaa)
{
    const QString &teksti = taitto.teksti;
    const double vali = katkaistu(mittaa(u" "));
    std::vector<Taitto::Pala> &rivit = taitto.rivit;
    // A line of some sixteen characters or more: a crowded day's lines are reserved once.
    rivit.reserve(std::size_t(teksti.size() / 16));
    // The words are views into the text (or the line-break word), so their places in it are
    // where they start and end.
    Rivittaja rivittaja(vali, taitto.leveys, [&rivit](qsizetype alku, qsizetype loppu) {
        rivit.push_back({alku, loppu});
    });
    sanoittain(teksti, [&](QStringView sana) {
        if (sana == rivinvaihtoSana) {
            rivittaja.rivinvaihto();
        } else {
            const qsizetype alku = sana.data() - teksti.constData();
            rivittaja.sana(alku, alku + sana.size(), sananLeveys(sana, vali, mittaa));
        }
    });
    rivittaja.loppu();
}

} // namespace

Rivit::Rivit() = default;
Rivit::~Rivit() = default;
Rivit::Rivit(const Rivit &) = default;
Rivit &Rivit::operator=(const Rivit &) = default;

Rivit::Rivit(std::shared_ptr<const Taitto> taitto, Paikat paikat)
    : m_taitto(std::move(taitto))
    , m_paikat(std::move(paikat))
{
}

qsizetype Rivit::size() const
{
    return m_taitto ? qsizetype(m_taitto->rivit.size()) : 0;
}

Rivi Rivit::operator[](qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const Taitto::Pala &pala = m_taitto->rivit[std::size_t(i)];
    return sijoitettu(m_taitto->teksti.sliced(pala.alku, pala.loppu - pala.alku), i, m_paikat);
}

qsizetype Rivit::ensimmainenAlkaen(double y) const
{
    const qsizetype n = size();
    const auto rivinY = [this](qsizetype i) {
        return m_paikat.ylareuna + double(i + 1) * m_paikat.riviVali;
    };
    // The baselines are evenly spaced: an estimate, made exact on the lines' own baselines.
    qsizetype i = 0;
    if (m_paikat.riviVali > 0) {
        const double arvio = std::ceil((y - m_paikat.ylareuna) / m_paikat.riviVali - 1);
        i = std::isfinite(arvio) ? qsizetype(std::clamp(arvio, 0.0, double(n))) : 0;
    }
    while (i > 0 && rivinY(i - 1) >= y) {
        --i;
    }
    while (i < n && rivinY(i) < y) {
        ++i;
    }
    return i;
}

} // namespace paivakalenteri

using namespace paivakalenteri;

PaivaKalenteriMalli::PaivaKalenteriMalli(const App &app)
    : paivanNimet(text::list(u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La"))
    , kalenterinPaivays(Date::now())
    , m_app(app)
{
}

PaivaKalenteriMalli::~PaivaKalenteriMalli() = default;

void PaivaKalenteriMalli::asetaNimipaivaTaulut(const nimipaivatiedot::Nimipaivataulut *taulut)
{
    m_nimipaivaTaulut = taulut;
}

void PaivaKalenteriMalli::Aseta_tekstinFontti(const QString &fontti)
{
    tekstinFontti = fontti;
}

void PaivaKalenteriMalli::Aseta_otsikkofontti(const QString &fontti)
{
    otsikkofontti = fontti;
}

void PaivaKalenteriMalli::Aseta_otsikkoFonttiBold(bool lihavoitu)
{
    otsikkoFonttiBold = lihavoitu;
}

void PaivaKalenteriMalli::Aseta_tekstiFontinKoko(double koko)
{
    tekstiFontinKoko = koko;
}

void PaivaKalenteriMalli::Aseta_otsikkoFontinKoko(double koko)
{
    otsikkoFontinKoko = koko;
}

void PaivaKalenteriMalli::Aseta_ohutLinjavari(const QColor &vari)
{
    ohutLinjavari = vari;
}

void PaivaKalenteriMalli::Aseta_nimipaivanaytto(bool suomi, bool ruotsi, bool orto)
{
    NaytaNimipaivat = {suomi, ruotsi, orto};
}

void PaivaKalenteriMalli::Aseta_kalenteriPaivays(int paiva, int kuukausi, int vuosi)
{
    naytaLoytoVari = false;
    kalenterinPaivays.set(vuosi, kuukausi, paiva, kalenterinPaivays.hour(), kalenterinPaivays.minute(), kalenterinPaivays.second());
}

void PaivaKalenteriMalli::LisaaKalenteripaivaukseen(qint64 maara, qint64 yksikko)
{
    // Far enough for any calendar, near enough that the field sums stay in range.
    constexpr qint64 raja = 10'000'000;
    const int m = int(std::clamp(maara, -raja, raja));
    Date &d = kalenterinPaivays;
    switch (yksikko) {
    case 0:
        d.setDay(d.day() + m);
        break;
    case 1:
        d.setMonth(d.month() + m);
        break;
    case 2:
        d.setYear(d.year() + m);
        break;
    default:
        break;
    }
}

Date PaivaKalenteriMalli::KerroPaivaysTiedot() const
{
    return tyopaiva();
}

bool PaivaKalenteriMalli::KalenteriYrittaaNayttaaKuluvaaPaivaa() const
{
    return nayttaaKuluvaaPaivaa;
}

int PaivaKalenteriMalli::laskeTotuusarvojenSumma(bool a, bool b, bool c)
{
    return int(a) + int(b) + int(c);
}

void PaivaKalenteriMalli::NollaaNimiPaivaNimet()
{
    nimiPaivaNimet = {};
}

void PaivaKalenteriMalli::NollaaPaivittaisTapahtumat()
{
    paivittaistapahtumat.clear();
}

void PaivaKalenteriMalli::MerkitseNimipaivaNimet()
{
    const Date paiva = tyopaiva();
    NollaaNimiPaivaNimet();
    for (qint64 i = 0; i < 3; ++i) {
        if (!NaytaNimipaivat[std::size_t(i)]) {
            continue;
        }
        nimiPaivaNimet[std::size_t(i)] = nimipaivatiedot::paivanNimet(m_nimipaivaTaulut ? *m_nimipaivaTaulut : nimipaivatiedot::nimipaivat(), i, paiva);
    }
}

QString PaivaKalenteriMalli::paivanTapahtumat(const Date &paiva, bool selitykset) const
{
    const QString tallennettu = store::PidetytTekstit::yhteiset().palautaPaivaTapahtumat(m_app, paiva, false, m_app.naytaVanhatPaivatapahtumat, selitykset, false, false);
    const Muunnettu *m = pidettyEdelle(m_muunnetut, [&tallennettu](const Muunnettu &k) {
        return k.tallennettu == tallennettu && k.tallennettu.isNull() == tallennettu.isNull();
    });
    if (!m) {
        m = &pidaEdella(m_muunnetut, Muunnettu {tallennettu, store::erikoismerkitReturneiksi(tallennettu)}, pidettyjaTeksteja);
    }
    return m->teksti;
}

void PaivaKalenteriMalli::MerkitsePaivittaistapahtumat()
{
    if (!naytaPaivittaistapahtumat) {
        return;
    }
    const Date paiva = tyopaiva();
    NollaaPaivittaisTapahtumat();
    paivittaistapahtumat = paivanTapahtumat(paiva, true);
}

void PaivaKalenteriMalli::nollaapyhaPaivienNimet()
{
    pyhapaivanNimi.clear();
    liputuspaiva = false;
}

void PaivaKalenteriMalli::merkitsepyhaPaivienNimet()
{
    nollaapyhaPaivienNimet();
    const auto nimet = juhlapaivasaannot::paivanNimet(kalenterinPaivays, nimipaivatiedot::gjuhlapaivat());
    pyhapaivanNimi = nimet.pyhapaivanNimi;
    liputuspaiva = nimet.liputuspaiva;
}

void PaivaKalenteriMalli::Merkitse_kaikki()
{
    MerkitseNimipaivaNimet();
    merkitsepyhaPaivienNimet();
    if (naytaPaivittaistapahtumat) {
        MerkitsePaivittaistapahtumat();
    }
}

bool PaivaKalenteriMalli::onkoTanaanPyhaPaiva(const Date &paiva)
{
    return juhlapaivasaannot::onkoArkipyha(paiva);
}

Date PaivaKalenteriMalli::tyopaiva() const
{
    Date paiva = Date::now();
    paiva.set(kalenterinPaivays.year(), kalenterinPaivays.month(), kalenterinPaivays.day(), paiva.hour(), paiva.minute(), paiva.second());
    return paiva;
}

Tekstiosat PaivaKalenteriMalli::tekstiosat() const
{
    const Date paiva = tyopaiva();
    Tekstiosat osat;
    osat.nimiPaivaNimet = nimiPaivaNimet;
    osat.erotin = m_app.ylimaarainenRivivaliNimipaivaryhmienValissa;
    // An index outside the two switches switches nothing on.
    const auto &paalla = m_app.pre_an_nayta;
    if (pre_an_nayta_index >= 0 && pre_an_nayta_index < qint64(paalla.size()) && paalla[std::size_t(pre_an_nayta_index)]) {
        osat.auringonnousu = auringonnousu::an_nousuJaLaskuStringina(paiva, m_app.pre_an_rivi);
    }
    osat.pyhapaivanNimi = pyhapaivanNimi;
    osat.merkkipaivat = merkkipaivaTekstit(m_app.merkkipaivat.mpMerkkiPaivat(paiva.month(), paiva.day(), true));
    if (naytaPaivittaistapahtumat && m_app.paivittaisetPaivyriin) {
        // Descriptions only add to the text: where it is too long without them, it is with them.
        const QString ilman = paivanTapahtumat(paiva, false);
        if (ilman.size() > tapahtumienPisinPituus) {
            osat.tapahtumat = ilman;
        } else {
            const QString tapahtumat = paivanTapahtumat(paiva, true);
            osat.tapahtumat = tapahtumat.size() > tapahtumienPisinPituus ? ilman : tapahtumat;
        }
    }
    return osat;
}

QString PaivaKalenteriMalli::kokoaTeksti() const
{
    Tekstiosat osat = tekstiosat();
    const std::optional<quint32> avain = store::avainLukuna(kalenterinPaivays);
    if (!avain) {
        return paivakalenteri::kokoaTeksti(osat);
    }
    const store::Tapahtumavarasto &varasto = m_app.tapahtumavarasto;
    if (const Lohko *pidetty = lohkot().hae(varasto, *avain, samatOsat(osat))) {
        return pidetty->teksti;
    }
    Lohko lohko {std::move(osat), {}, {}};
    lohko.teksti = paivakalenteri::kokoaTeksti(lohko.osat);
    const QString teksti = lohko.teksti;
    const qsizetype merkkeja = merkkeina(lohko);
    lohkot().pida(varasto, *avain, std::move(lohko), merkkeja);
    return teksti;
}

Asettelu PaivaKalenteriMalli::laskeAsettelu(double leveys, double korkeus, const Mittari &mittari)
{
    Q_UNUSED(korkeus);
    return asettele(leveys, mittari, false);
}

Asettelu PaivaKalenteriMalli::laskeAsettelu(double leveys, double korkeus)
{
    Q_UNUSED(korkeus);
    return asettele(leveys, kierroksenMittari(), true);
}

Asettelu PaivaKalenteriMalli::asettele(double leveys, const Mittari &mittari, bool pidetaan)
{
    const Date paiva = tyopaiva();
    Asettelu a;

    const Koot k = koot(leveys, skaalaaFontinKoko, tekstiFontinKoko, otsikkoFontinKoko);
    riviValinLisa = k.riviValinLisa;
    a.riviValinLisa = riviValinLisa;

    asetaTausta(a, paiva);

    a.vasenReuna = piirraKehys;
    a.oikeaReuna = piirraKehys && piirraOikeaReuna;
    a.linjavari = ohutLinjavari;

    a.tekstinFontti = tekstinFontti;
    a.tekstinKoko = k.tekstinKoko;

    asetaTekstinVari(a, paiva);

    // The events start at the left edge from the threshold's empty line on.
    if (naytaPaivittaistapahtumat && m_app.paivittaisetPaivyriin) {
        a.kynnys = m_app.pre_an_nayta[0] ? 2 : 1;
    }

    // The words are measured in the body's size here, before the heading puts it back to whole
    // pixels.
    std::shared_ptr<const Taitto> taitto;
    if (!pidetaan) {
        auto oma = std::make_shared<Taitto>();
        oma->teksti = kokoaTeksti();
        oma->leveys = leveys;
        oma->fontti = a.tekstinFontti;
        oma->koko = a.tekstinKoko;
        taita(*oma, [&](QStringView sana) {
            return mittari ? mittari(sana.toString(), a.tekstinFontti, a.tekstinKoko, false) : 0.0;
        });
        taitto = std::move(oma);
    } else {
        taitto = pidettyTaitto(tekstiosat(), leveys, a.tekstinFontti, a.tekstinKoko);
    }

    int ylareuna = 0;
    if (naytaPaivanNimet) {
        ylareuna = asetaOtsikko(a, k, paiva, leveys, mittari);
    }

    const int z = katkaistu(a.tekstinKoko);
    const int riviVali = z + riviValinLisa;
    const auto onTyhja = [&taitto](qsizetype i) {
        const Taitto::Pala &pala = taitto->rivit[std::size_t(i)];
        return pala.alku == pala.loppu;
    };
    const qsizetype riveja = qsizetype(taitto->rivit.size());
    // A centred line is measured in the size the body is drawn in, when it is drawn.
    Rivit::Paikat paikat {vasemmaltaAlkaen(riveja, onTyhja, kynnyksenLaskuri(), a.kynnys),
        tasaus,
        leveys,
        double(ylareuna),
        double(riviVali),
        [mittari, fontti = a.tekstinFontti, koko = a.tekstinKoko](const QString &rivi) {
            return mittari ? mittari(rivi, fontti, koko, false) : 0.0;
        }};
    a.rivit = Rivit(std::move(taitto), std::move(paikat));
    if (riveja > 0) {
        vaadittavaKorkeus = paivakalenteri::vaadittavaKorkeus(ylareuna, riviVali, riveja);
    }
    a.vaadittavaKorkeus = vaadittavaKorkeus;

    if (m_app.naytaKuunVaiheKalentereissa) {
        asetaKuu(a, paiva, z, leveys);
    }
    return a;
}

// A wrap with the drawing layer's widths, kept for the widths the windows' fits and paints move
// between: the one kept for the same parts of the text, width and fonts, or one made and kept.
std::shared_ptr<const Taitto> PaivaKalenteriMalli::pidettyTaitto(const Tekstiosat &osat, double leveys, const QString &fontti, double koko) const
{
    auto oma = std::make_shared<Taitto>();
    oma->leveys = leveys;
    oma->fontti = fontti;
    oma->koko = koko;
    oma->fontit = platform::painting::fontChanges();
    oma->sovelluksenFontti = QGuiApplication::font();
    const std::optional<quint32> avain = store::avainLukuna(kalenterinPaivays);
    const store::Tapahtumavarasto &varasto = m_app.tapahtumavarasto;
    const auto taitettu = [&oma] {
        // The drawing layer's widths, as kierroksenMittari measures them, for a great many words.
        platform::painting::WordWidths leveydet(platform::painting::pixelFont(oma->fontti, oma->koko, false));
        taita(*oma, [&leveydet](QStringView sana) {
            return double(leveydet.width(sana));
        });
        return std::shared_ptr<const Taitto>(std::move(oma));
    };
    if (!avain) {
        oma->teksti = paivakalenteri::kokoaTeksti(osat);
        return taitettu();
    }
    if (const Lohko *pidetty = lohkot().hae(varasto, *avain, samatOsat(osat))) {
        oma->teksti = pidetty->teksti;
        const auto sama = std::ranges::find_if(pidetty->taitot, [&oma](const std::shared_ptr<const Taitto> &t) {
            return t->samaKuin(*oma);
        });
        if (sama != pidetty->taitot.end()) {
            return *sama;
        }
    }
    // A wrap more for the block: the block is kept again with it first, in place of its wrap used
    // longest ago.
    std::optional<Lohko> lohko = lohkot().ota(varasto, *avain, samatOsat(osat));
    if (!lohko) {
        lohko = Lohko {osat, paivakalenteri::kokoaTeksti(osat), {}};
    }
    oma->teksti = lohko->teksti;
    std::shared_ptr<const Taitto> taitto = taitettu();
    if (lohko->taitot.size() >= pidettyjaTaittojaLohkolle) {
        lohko->taitot.pop_back();
    }
    lohko->taitot.insert(lohko->taitot.begin(), taitto);
    const qsizetype merkkeja = merkkeina(*lohko);
    lohkot().pida(varasto, *avain, std::move(*lohko), merkkeja);
    return taitto;
}

qsizetype PaivaKalenteriMalli::pidetytMerkit()
{
    return lohkot().merkkeja();
}

// The line count the threshold starts from. With an empty line between the name-day groups,
// the planner's calendars that have no names that day still count towards the threshold.
int PaivaKalenteriMalli::kynnyksenLaskuri() const
{
    int laskuri = 0;
    const auto &paivyrissa = m_app.naytaNimiPaivatPaivyrissa;
    const int n = laskeTotuusarvojenSumma(paivyrissa[0], paivyrissa[1], paivyrissa[2]);
    if (m_app.ylimaarainenRivivaliNimipaivaryhmienValissa == 1 && n > 0) {
        laskuri = 1 - n;
    }
    return laskuri;
}

// The block's background: the search hit, today, or every day's colour.
void PaivaKalenteriMalli::asetaTausta(Asettelu &a, const Date &paiva)
{
    const auto &varit = m_app.viikkokalenteri;
    const QDate tanaan = platform::clock::today();
    const bool onTanaan = paiva.year() == tanaan.year() && paiva.month() == tanaan.month() && paiva.day() == tanaan.day();
    if (naytaLoytoVari) {
        a.tausta = QColor(255, 255, 0);
    } else if (naytaKuluvaPaiva && onTanaan) {
        a.tausta = varit.gvari_kuluvaViikkokalenteripohja;
    } else if (naytaPohjavariKaikissa) {
        a.tausta = varit.gvari_muutViikkokalenteripohjat;
    }
    nayttaaKuluvaaPaivaa = onTanaan;
}

void PaivaKalenteriMalli::asetaTekstinVari(Asettelu &a, const Date &paiva) const
{
    // The planner's colours ("Päivyrissä") in every host, the week window's headers too.
    const auto &varit = m_app.viikkokalenteri;
    if (onkoTanaanPyhaPaiva(paiva) || paiva.dayOfWeek() == 1) {
        a.tekstinVari = varit.gvari_teksti_pyhaP;
    } else if (paiva.dayOfWeek() == 7) {
        a.tekstinVari = varit.gvari_teksti_lauantaiP;
    } else {
        a.tekstinVari = varit.gvari_teksti_normaaliP;
    }
}

// The heading of weekday name and date over the text; returns where the text begins.
int PaivaKalenteriMalli::asetaOtsikko(Asettelu &a, const Koot &k, const Date &paiva, double leveys, const Mittari &mittari) const
{
    a.otsikko = true;
    a.otsikkofontti = otsikkofontti;
    a.otsikkoLihavoitu = otsikkoFonttiBold;
    a.otsikonKoko = k.otsikonKoko;
    a.otsikkoTeksti = paivanNimet.value(paiva.dayOfWeek()) + u"   "_s + QString::number(paiva.day()) + u'.' + QString::number(paiva.month()) + u'.';
    const double otsikonLeveys = mittari ? mittari(a.otsikkoTeksti, a.otsikkofontti, a.otsikonKoko, a.otsikkoLihavoitu) : 0.0;
    a.otsikkoX = (leveys - katkaistu(otsikonLeveys)) / 2;
    a.otsikkoY = a.otsikonKoko + riviValinLisa;
    const int ylareuna = katkaistu(2 * (a.otsikonKoko + riviValinLisa));
    // The body goes on in the whole-pixel size the heading put back.
    a.tekstinKoko = katkaistu(a.tekstinKoko);
    return ylareuna;
}

// The moon's phase in the top right corner: the colour sign at twice the text size z with its
// left end 2z + 3 from the right edge and its baseline at 2z, or the grey glyph at z, z + 3 from
// the edge, its baseline at z + 3.
void PaivaKalenteriMalli::asetaKuu(Asettelu &a, const Date &paiva, int z, double leveys) const
{
    const int vaihe = KuunVaiheModuli::PalautaKuunVaihe(paiva).toInt();
    if (vaihe < 1 || vaihe > 4) {
        return;
    }
    constexpr double reunaan = 3;
    const bool harmaa = m_app.HarmaaKuuntila;
    const double koko = harmaa ? z : 2 * z;
    a.kuunVaihe = vaihe;
    a.harmaaKuu = harmaa;
    a.kuunKoko = koko;
    a.kuuX = leveys - (koko + reunaan);
    a.kuuY = harmaa ? koko + reunaan : koko;
}

QStringList PaivaKalenteriMalli::rakennaKontekstivalikko()
{
    hakupaiva = tyopaiva();
    const QString lyhyt = hakupaiva.shortDate();
    const QString erotin = u"-"_s;
    return {
        viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(),
        viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(),
        viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(),
        text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"),
        text::t(u"PaivaKalenteriCanvas.An_paivanPituus"),
        erotin,
        viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(),
        text::t(u"globaalitTermit.Tulosta_kalenterisivuja"),
        erotin,
        text::completedQuote(u"globaalitTermit.Kopioi_”", lyhyt),
        text::completedQuote(u"globaalitTermit.Kopioi_”", hakupaiva.sqlDate()),
        text::completedQuote(u"globaalitTermit.Kopioi_”", viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, false, false)),
        text::completedQuote(u"globaalitTermit.Kopioi_”", viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, true, false)),
    };
}

Valikkotoiminto PaivaKalenteriMalli::kontekstivalikonToiminto(const QString &teksti) const
{
    const QString lyhyt = hakupaiva.shortDate();
    const auto kopioi = [](const QString &arvo) {
        return text::completedQuote(u"globaalitTermit.Kopioi_”", arvo);
    };
    // The order in which the entries are compared; the first equal text decides.
    const std::pair<QString, Valikkotoiminto> jarjestys[] = {
        {viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(), Valikkotoiminto::PaivittaisViestit},
        {viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(), Valikkotoiminto::PaivittaisAikataulu},
        {viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(), Valikkotoiminto::Merkkipaivat},
        {text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"), Valikkotoiminto::PaivastaPaivaan},
        {viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(), Valikkotoiminto::Tehtavalista},
        {kopioi(lyhyt), Valikkotoiminto::KopioiLyhyt},
        {kopioi(hakupaiva.sqlDate()), Valikkotoiminto::KopioiSql},
        {kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, false, false)), Valikkotoiminto::KopioiKuukausiEnsin},
        {kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, true, false)), Valikkotoiminto::KopioiPaivaEnsin},
        {text::t(u"globaalitTermit.Tulosta_kalenterisivuja"), Valikkotoiminto::TulostaKalenterisivuja},
        {text::t(u"PaivaKalenteriCanvas.An_paivanPituus"), Valikkotoiminto::PaivanPituus},
    };
    for (const auto &[vertailu, toiminto] : jarjestys) {
        if (teksti == vertailu) {
            return toiminto;
        }
    }
    return Valikkotoiminto::Ei;
}

QString PaivaKalenteriMalli::kopioitavaTeksti(Valikkotoiminto toiminto, bool isoAlkukirjain) const
{
    const QString lyhyt = hakupaiva.shortDate();
    switch (toiminto) {
    case Valikkotoiminto::KopioiLyhyt:
        return lyhyt;
    case Valikkotoiminto::KopioiSql:
        return hakupaiva.sqlDate();
    case Valikkotoiminto::KopioiKuukausiEnsin:
        return viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, false, isoAlkukirjain);
    case Valikkotoiminto::KopioiPaivaEnsin:
        return viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, true, isoAlkukirjain);
    default:
        return {};
    }
}

QString PaivaKalenteriMalli::paivanPituusViesti() const
{
    return text::t(u"PaivaKalenteriCanvas.An_paivanPituus") + u"  "_s + auringonnousu::an_paivanPituusStringina(hakupaiva, m_app.pre_an_rivi);
}
