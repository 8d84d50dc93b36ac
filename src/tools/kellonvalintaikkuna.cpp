/*
 * Builds the clock's settings sheet at fixed coordinates and turns clicks and slider moves into
 * values in App. The previews keep no choice of their own: each asks onValittu while it paints or
 * describes itself, so a repaint is enough to move the green frame. A click goes from the preview
 * to valitse, which stores the choice, repaints the previews and then calls PaivitaSaadot on the
 * clock window. The face design and the number colour share one stored value, face + 5 × colour,
 * which several methods here take apart and put together again.
 */
#include "kellonvalintaikkuna.h"

#include "canvases/luettavakangas.h"
#include "canvases/piirtoalusta.h"
#include "canvases/varikangas.h"
#include "platform/painting.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/kellopiirto.h"
#include "tools/kellowindow.h"
#include "ui/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <utility>

using namespace Qt::StringLiterals;

namespace
{

using Perhe = KellonValintaIkkuna::Perhe;

QImage esikatselu(QStringView nimi)
{
    return pictures::named(nimi).toImage();
}

// The member number indexes the face table unchecked, so it must be 0 to 4 there; for the hands
// everything but 0 means the second picture. The backgrounds have one picture whatever the member,
// because piirraPohja draws member 1 itself.
QImage perheenKuva(Perhe perhe, int jasen)
{
    static constexpr std::array<QStringView, 5> taulut = {
        u"Painikekuvat_taulu_A12_128", u"Painikekuvat_taulu_A6_128", u"Painikekuvat_taulu_A4_128", u"Painikekuvat_taulu_B12_128", u"Painikekuvat_taulu_B4_128"};
    switch (perhe) {
    case Perhe::Taulu:
        return esikatselu(taulut[std::size_t(jasen)]);
    case Perhe::Viisarit:
        return esikatselu(jasen == 0 ? u"Painikekuvat_viisarit_musta_128" : u"Painikekuvat_viisarit_harmaa_128");
    case Perhe::SekuntiViisari:
        return esikatselu(jasen == 0 ? u"Painikekuvat_viisarit_sekuntiSi_128" : u"Painikekuvat_viisarit_sekuntiPu_128");
    case Perhe::Pohjakuva:
        return esikatselu(u"aurinkokuva");
    }
    return {};
}

QString perheenNimi(Perhe perhe)
{
    // In the order of Perhe.
    static constexpr std::array<QStringView, 4> nimet = {u"Kellotaulu", u"Viisarit", u"Sekuntiviisari", u"Tausta"};
    return nimet[std::size_t(perhe)].toString();
}

// What one member of a family shows, as its preview pictures it.
QString jasenenKuvaus(Perhe perhe, int jasen)
{
    switch (perhe) {
    case Perhe::Taulu:
        return u"malli %1/5"_s.arg(jasen + 1);
    case Perhe::Viisarit:
        return jasen == 0 ? u"mustat"_s : u"harmaat"_s;
    case Perhe::SekuntiViisari:
        return jasen == 0 ? u"sininen"_s : u"punainen"_s;
    case Perhe::Pohjakuva:
        return jasen == 0 ? u"kuva"_s : u"kellon väri"_s;
    }
    return {};
}

// One preview of a family: its picture in a rounded frame, green when it is the current choice.
// A release after a press on it chooses it, wherever the pointer then is.
class ValintaKangas
    : public QWidget
    , public LuettavaKangas
{
public:
    ValintaKangas(KellonValintaIkkuna &ikkuna, Perhe perhe, int jasen, QWidget *parent)
        : QWidget(parent)
        , m_ikkuna(ikkuna)
        , m_perhe(perhe)
        , m_jasen(jasen)
    {
        // Without focus, Tab passes over the previews and a click on one leaves the keyboard focus
        // where it was.
        setFocusPolicy(Qt::NoFocus);
        kaytaLiittymaa();
    }

    [[nodiscard]] QString luettavaNimi() const override
    {
        return perheenNimi(m_perhe);
    }
    // The member shown, and whether it is the current choice (the green frame).
    [[nodiscard]] QString luettavaKuvaus() const override
    {
        QString kuvaus = jasenenKuvaus(m_perhe, m_jasen);
        // This background changes with the sliders, so its description adds the colour as it is at
        // the moment of asking.
        if (m_perhe == Perhe::Pohjakuva && m_jasen == 1) {
            kuvaus += u' ' + varikangas::variTekstina(m_ikkuna.app().KellonPohjaVari);
        }
        return m_ikkuna.onValittu(m_perhe, m_jasen) ? kuvaus + u", valittu"_s : kuvaus;
    }

protected:
    // Paints from the bottom up: the ground and the picture, then the two grey frame lines, and
    // the green frame last so that neither grey line covers it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        Piirtoalusta g(p);
        const double w = width();
        const double h = height();
        if (m_perhe == Perhe::Pohjakuva) {
            piirraPohja(g, w, h);
        } else {
            g.asetaVari(Qt::white);
            g.fillRoundRect(1, 1, w - 2, h - 2, 30, 30);
            // At their size in points: the pictures hold twice as many pixels.
            if (m_perhe == Perhe::SekuntiViisari) {
                // A second hand is shown with the grey hour and minute hands behind it. The dark
                // layer over them has alpha 255 - 51 = 204, 80 percent, so they stay faintly
                // visible while the second hand, drawn afterwards, keeps its full colour.
                const QImage harmaat = esikatselu(u"Painikekuvat_viisarit_harmaa_128");
                const QSizeF koko = harmaat.deviceIndependentSize();
                g.drawPicture(harmaat, 0, 0, koko.width(), koko.height());
                g.asetaVari(QColor(0x44, 0x44, 0x44, 0xFF - 0x33));
                g.fillRoundRect(2, 2, w - 4, h - 4, 30, 30);
            }
            const QImage kuva = perheenKuva(m_perhe, m_jasen);
            const QSizeF koko = kuva.deviceIndependentSize();
            g.drawPicture(kuva, 0, 0, koko.width(), koko.height());
        }
        g.asetaKynanKoko(3);
        g.asetaVari(QColor(0xEE, 0xEE, 0xEE));
        g.drawRoundRect(1, 1, w - 2, h - 2, 30, 30);
        g.asetaKynanKoko(2);
        g.asetaVari(QColor(0x88, 0x88, 0x88));
        g.drawRoundRect(0, 0, w, h, 30, 30);
        if (m_ikkuna.onValittu(m_perhe, m_jasen)) {
            g.asetaKynanKoko(3);
            g.asetaVari(QColor(0x00, 0xFF, 0x00));
            g.drawRoundRect(1, 1, w - 2, h - 2, 30, 30);
        }
        // Stands in the paint because a new choice or colour reaches the preview only as a
        // repaint.
        ilmoitaMuutoksesta(this);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // The colour background declines a contextual click: it offers no menu and chooses nothing.
        if (m_perhe == Perhe::Pohjakuva && m_jasen == 1 && event->button() == Qt::RightButton) {
            event->ignore();
            return;
        }
        m_painettu = true;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        // The mark is cleared as it is read, so one press gives at most one choice. After a
        // declined right click it is still false, and the release does nothing.
        if (std::exchange(m_painettu, false)) {
            m_ikkuna.valitse(m_perhe, m_jasen);
        }
    }

private:
    void piirraPohja(Piirtoalusta &g, double w, double h) const
    {
        if (m_jasen == 0) {
            g.drawPicture(perheenKuva(Perhe::Pohjakuva, 0), 0, 0, w, h);
            return;
        }
        // The same layers as the clock's own drawn case, with disc, gloss and then a rim in the
        // derived colour; the preview resembles the clock only while both keep this order and the
        // same rim rule.
        const QColor vari = m_ikkuna.app().KellonPohjaVari;
        g.asetaVari(vari);
        g.fillOval(5, 5, w - 10, h - 10);
        g.drawPicture(esikatselu(u"KellotaulunKiilto"), 5, 5, w - 10, h - 10);
        g.asetaVari(kellopiirto::MaaritaKellotaulunReunavari(vari));
        g.asetaKynanKoko(w / 30);
        g.drawOval(5, 5, w - 10, h - 10);
    }

    KellonValintaIkkuna &m_ikkuna;
    Perhe m_perhe;
    int m_jasen;
    bool m_painettu = false; // the release that follows an accepted press chooses
};

// Takes the face design out of the stored value by removing the number colour's 0, 5 or 10: 3, 8
// and 13 all give face 3. A negative value comes back unchanged and so matches no preview.
int tauluOsa(qint64 valinta)
{
    if (valinta < 5) {
        return int(valinta);
    }
    return int(valinta > 9 ? valinta - 10 : valinta - 5);
}

} // namespace

// The clock window is also the Qt parent, so the sheet is destroyed with it and KohdeIkkuna does
// not outlive its target. It may be null; then the choices go to App alone.
KellonValintaIkkuna::KellonValintaIkkuna(App &app, KelloWindow *kohdeIkkuna)
    : QDialog(kohdeIkkuna)
    , m_app(app)
    , KohdeIkkuna(kohdeIkkuna)
{
    setObjectName(u"KellonValintaIkkuna"_s);
    setWindowTitle(text::t(u"KellonValintaIkkuna.kOtsikko"));
    // A sheet of fixed size: nothing to minimise or maximise; closing is "OK"'s.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The sheet deletes itself when closed, also through accept(), so it must be created with new
    // and its pointer not used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Blocks input to the clock window beneath it but leaves unrelated windows of the program
    // usable.
    setWindowModality(Qt::WindowModal);
    setFixedSize(790, 448);
    rakennaKankaat();
    rakennaNumerovari();
    rakennaVarit();
    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"PushButton1"_s);
    ok->setGeometry(690, 408, 80, 20);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

KellonValintaIkkuna::~KellonValintaIkkuna() = default;

void KellonValintaIkkuna::rakennaKankaat()
{
    // Makes one family's previews. A position's place in the list is the member number, which is
    // also the index in the array, the end of the object name and the value valitse stores, so
    // reordering the positions changes what a click means. The list may not be longer than the
    // array, since the index is not checked.
    const auto tee = [this](auto &jasenet, Perhe perhe, const char *nimi, std::initializer_list<QPoint> paikat) {
        int i = 0;
        for (const QPoint &paikka : paikat) {
            auto *kangas = new ValintaKangas(*this, perhe, i, this);
            kangas->setObjectName(QString::fromLatin1(nimi) + QString::number(i));
            kangas->setGeometry(QRect(paikka, QSize(128, 128)));
            jasenet[std::size_t(i)] = kangas;
            ++i;
        }
    };
    // Three faces stand in the first column and two in the second, which leaves the place at (160,
    // 300) for the number colour box.
    tee(ValintaKangasTaulu, Perhe::Taulu, "ValintaKangasTaulu", {{20, 20}, {20, 160}, {20, 300}, {160, 20}, {160, 160}});
    tee(ValintaKangasViisarit, Perhe::Viisarit, "ValintaKangasViisarit", {{319, 20}, {319, 160}});
    tee(ValintaKangasSekuntiViisari, Perhe::SekuntiViisari, "ValintaKangasSekuntiViisari", {{479, 20}, {479, 160}});
    tee(ValintaKangasPohjakuva, Perhe::Pohjakuva, "ValintaKangasPohjakuva", {{642, 20}, {642, 160}});
}

void KellonValintaIkkuna::rakennaNumerovari()
{
    GroupBoxNumeroidenVari = new QGroupBox(text::t(u"KellonValintaIkkuna.kt_kellotaulunNumeroVari"), this);
    GroupBoxNumeroidenVari->setObjectName(u"GroupBoxNumeroidenVari"_s);
    GroupBoxNumeroidenVari->setFont(platform::painting::smallSystemFont());
    GroupBoxNumeroidenVari->setGeometry(160, 300, 128, 128);
    static constexpr std::array<QStringView, 3> avaimet = {u"KellonValintaIkkuna.kt_Harmaa", u"globaalitTermit.Musta", u"globaalitTermit.Valkoinen"};
    static constexpr std::array<int, 3> ylat = {329, 353, 378};
    const qint64 c = m_app.KellotauluValinta;
    // Each number colour owns five values in a row: 0 to 4 grey, 5 to 9 black, from 10 on white. A
    // stored 7 therefore checks the second button.
    const int valittu = c < 5 ? 0 : (c < 10 ? 1 : 2);
    for (int i = 0; i < 3; ++i) {
        auto *nappi = new QRadioButton(text::t(avaimet[std::size_t(i)]), GroupBoxNumeroidenVari);
        nappi->setObjectName(u"RBKellotaulunNumerovari"_s + QString::number(i));
        nappi->setFont(platform::painting::smallSystemFont());
        // The places are written in the sheet's coordinates, and the box's corner (160, 300) is
        // subtracted because the button is a child of the box: the first lands at (8, 29).
        nappi->setGeometry(168 - 160, ylat[std::size_t(i)] - 300, 100, 20);
        nappi->setChecked(i == valittu);
        RBKellotaulunNumerovari[std::size_t(i)] = nappi;
    }
    // Connected once the current group is selected, so that setting up stores nothing.
    for (int i = 0; i < 3; ++i) {
        connect(RBKellotaulunNumerovari[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            numerovariValittu(i);
        });
    }
}

void KellonValintaIkkuna::rakennaVarit()
{
    GroupBoxVariValinnat = new QGroupBox(text::t(u"KellonValintaIkkuna.kt_kellotaulunVari"), this);
    GroupBoxVariValinnat->setObjectName(u"GroupBoxVariValinnat"_s);
    GroupBoxVariValinnat->setFont(platform::painting::smallSystemFont());
    GroupBoxVariValinnat->setGeometry(319, 300, 339, 128);
    // Makes one row and fills the two pointer members passed by reference. The signal is connected
    // last, so setting the range and steps cannot reach SaadaUusiArvo, which reads all three
    // sliders and would meet null pointers before the last row exists.
    const auto rivi = [this](QLabel *&nimike, QSlider *&liuku, const QString &nimi, const QString &kirjain, int yla) {
        nimike = new QLabel(kirjain, GroupBoxVariValinnat);
        nimike->setObjectName(u"Label"_s + nimi);
        nimike->setFont(platform::painting::smallSystemFont());
        nimike->setGeometry(339 - 319, yla - 300, 40, 20);
        liuku = new QSlider(Qt::Horizontal, GroupBoxVariValinnat);
        liuku->setObjectName(u"Slider"_s + nimi);
        liuku->setRange(0, 255);
        liuku->setSingleStep(1);
        liuku->setPageStep(20);
        // Reports each step during a drag, so the colour preview follows the handle and not just
        // its release.
        liuku->setTracking(true);
        liuku->setGeometry(389 - 319, yla + 2 - 300, 255, 23);
        connect(liuku, &QSlider::valueChanged, this, &KellonValintaIkkuna::SaadaUusiArvo);
    };
    rivi(LabelPuna, SliderPuna, u"Puna"_s, u"R"_s, 325);
    rivi(LabelViher, SliderViher, u"Viher"_s, u"G"_s, 354);
    rivi(LabelSini, SliderSini, u"Sini"_s, u"B"_s, 384);
}

// Has to run after construction and before the user moves a slider: the sliders start at 0, and
// SaadaUusiArvo stores all three, so moving one alone would replace the other two components by 0.
void KellonValintaIkkuna::SaadaVariSlideritAlkuasentoon()
{
    const QColor vari = m_app.KellonPohjaVari;
    // The signals stay blocked until the method ends. Otherwise, with (200, 100, 50) stored and
    // the sliders at 0, setting red would at once write (200, 0, 0) into App. The labels are set
    // by hand here because the blocked signals no longer do it.
    const QSignalBlocker puna(SliderPuna);
    const QSignalBlocker viher(SliderViher);
    const QSignalBlocker sini(SliderSini);
    SliderPuna->setValue(vari.red());
    LabelPuna->setText(u"R: "_s + QString::number(vari.red()));
    SliderViher->setValue(vari.green());
    LabelViher->setText(u"G: "_s + QString::number(vari.green()));
    SliderSini->setValue(vari.blue());
    LabelSini->setText(u"B: "_s + QString::number(vari.blue()));
}

void KellonValintaIkkuna::SaadaUusiArvo()
{
    const int r = SliderPuna->value();
    const int g = SliderViher->value();
    const int b = SliderSini->value();
    LabelPuna->setText(u"R: "_s + QString::number(r));
    LabelViher->setText(u"G: "_s + QString::number(g));
    LabelSini->setText(u"B: "_s + QString::number(b));
    // The colour is built from three components, so it is stored fully opaque.
    m_app.KellonPohjaVari = QColor(r, g, b);
    // Among the previews only the colour background shows this colour, so the others need no
    // repaint.
    ValintaKangasPohjakuva[1]->update();
}

// Radio buttons in one box exclude each other, so the first checked one is the answer; 0, grey, is
// the fallback when none is checked.
int KellonValintaIkkuna::numerovari() const
{
    for (int i = 0; i < 3; ++i) {
        if (RBKellotaulunNumerovari[std::size_t(i)]->isChecked()) {
            return i;
        }
    }
    return 0;
}

void KellonValintaIkkuna::numerovariValittu(int jasen)
{
    const qint64 c = m_app.KellotauluValinta;
    // The old group must come from the stored value, because the buttons already show the new one
    // when the click arrives.
    const int ryhma = c < 5 ? 0 : (c < 10 ? 1 : 2);
    // Moves by whole groups of five and so keeps the face: 7 is face 2 in black, and choosing
    // white gives 7 + 5 × (2 - 1) = 12, face 2 in white. Clicking the checked button again adds 0.
    // No preview needs repainting, since the face part is unchanged.
    m_app.KellotauluValinta = c + 5 * (jasen - ryhma);
    if (KohdeIkkuna) {
        KohdeIkkuna->PaivitaSaadot();
    }
}

void KellonValintaIkkuna::valitse(Perhe perhe, int jasen)
{
    switch (perhe) {
    case Perhe::Taulu:
        // Joins the clicked face with the checked number colour: face 3 with white numbers is
        // stored as 3 + 5 × 2 = 13.
        m_app.KellotauluValinta = jasen + 5 * numerovari();
        break;
    case Perhe::Viisarit:
        m_app.KelloviisariValinta = jasen;
        break;
    case Perhe::SekuntiViisari:
        m_app.KelloSekViisariValinta = jasen;
        break;
    case Perhe::Pohjakuva:
        m_app.KellonPohjaTauluValinta = jasen;
        // The sliders affect only the drawn case, so they are hidden while the sun picture is the
        // background.
        GroupBoxVariValinnat->setVisible(jasen == 1);
        break;
    }
    // Both the preview that loses the green frame and the one that gains it must repaint, so all
    // are updated. ValintaKangas has no Q_OBJECT, so findChildren cannot search for it by type and
    // the cast picks the previews out.
    for (QWidget *kangas : findChildren<QWidget *>()) {
        if (auto *valinta = dynamic_cast<ValintaKangas *>(kangas)) {
            valinta->update();
        }
    }
    // Comes last, when App already holds the new choice.
    if (KohdeIkkuna) {
        KohdeIkkuna->PaivitaSaadot();
    }
}

// Decides both the green frame and the spoken ", valittu". The face is compared without its number
// colour, so its frame stays put when the numbers change colour; a stored value outside a family's
// members leaves that family without a frame.
bool KellonValintaIkkuna::onValittu(Perhe perhe, int jasen) const
{
    switch (perhe) {
    case Perhe::Taulu:
        return tauluOsa(m_app.KellotauluValinta) == jasen;
    case Perhe::Viisarit:
        return m_app.KelloviisariValinta == jasen;
    case Perhe::SekuntiViisari:
        return m_app.KelloSekViisariValinta == jasen;
    case Perhe::Pohjakuva:
        return m_app.KellonPohjaTauluValinta == jasen;
    }
    return false;
}

#include "moc_kellonvalintaikkuna.cpp"
