#include "vuosikalenteri2.h"

#include "canvases/luettavakangas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "platform/clock.h"
#include "platform/fieldcolours.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/menubar12.h"
#include "ui/paper.h"
#include "ui/pictures.h"
#include "windows/viikkoikkuna.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QRegularExpressionValidator>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The header strip: the window paints it and takes its presses.
class Otsikkokentta
    : public QWidget
    , public KerrottuKangas
{
public:
    Otsikkokentta(Vuosikalenteri2 *ikkuna, QWidget *parent)
        : QWidget(parent)
        , m_ikkuna(ikkuna)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        kaytaLiittymaa();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_ikkuna->piirraOtsikko(p, size());
        ilmoitaMuutoksesta(this);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        m_ikkuna->otsikkoPainettu(e->position().x(), e->position().y());
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_ikkuna->otsikkoVapautettu();
    }
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        m_ikkuna->otsikkoKaksoisnapautettu();
    }

private:
    Vuosikalenteri2 *m_ikkuna;
};

} // namespace

Vuosikalenteri2::Vuosikalenteri2(App &app)
    : m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri"));
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).addCommands(this,
        {
            {u"FileMemoMenuPrint", &Vuosikalenteri2::tulosta},
            {u"FileSulje", &Vuosikalenteri2::sulje},
        });
    setDesignSize(vuosikalenteri::suunniteltuKoko);
    // The months never grow smaller than designed.
    content()->setMinimumSize(vuosikalenteri::suunniteltuKoko);
    setMaximumSize(32000, 32000);
    // The months, the year and the arrows are black ink: on a dark desktop the page is paper.
    paper::keepOnPaper(content());
    rakennaOhjaimet();
    m_kalenterinVuosi = platform::clock::now().date().year();
}

Vuosikalenteri2::~Vuosikalenteri2() = default;

void Vuosikalenteri2::rakennaOhjaimet()
{
    const vuosikalenteri::Asettelu suunniteltu = vuosikalenteri::muutaKokoa(1);
    for (int i = 0; i < 12; ++i) {
        auto *kuukausi = new SkaalautuvaKalenteriCanvas(m_app, content());
        kuukausi->setObjectName(u"Kuukausi"_s + QString::number(i));
        kuukausi->setFocusPolicy(Qt::NoFocus);
        place(kuukausi, suunniteltu.kuukaudet.at(std::size_t(i)));
        // The canvas sets its own defaults when it opens; the year and switches come after them.
        connect(kuukausi, &SkaalautuvaKalenteriCanvas::Open, this, [this, i, kuukausi] {
            asetaKuukausi(i, m_kalenterinVuosi);
            kuukausi->naytaEraPaivat = false;
            kuukausi->naytaErityisPaivat = false;
            kuukausi->naytaPaivittaisTapahtumat = false;
            kuukausi->naytaKuluvaPaiva = false;
        });
        connect(kuukausi, &SkaalautuvaKalenteriCanvas::paivaTapahtumanLisaysPyydetty, this, &Vuosikalenteri2::paivaTapahtumanLisaysPyydetty);
        connect(kuukausi, &SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaPyydetty, this, &Vuosikalenteri2::paivaTapahtumaIkkunaPyydetty);
        connect(kuukausi, &SkaalautuvaKalenteriCanvas::viikkoPyydetty, this, &Vuosikalenteri2::viikkoPyydetty);
        ikkunakomennot::valitaPyynnot(kuukausi, this);
        m_kuukaudet.at(std::size_t(i)) = kuukausi;
    }
    auto *otsikko = new Otsikkokentta(this, content());
    // Read as the year heading it paints.
    otsikko->nimi = [this] {
        return vuosikalenteri::otsikko(m_kalenterinVuosi);
    };
    Canvas1 = otsikko;
    Canvas1->setObjectName(u"Canvas1"_s);
    place(Canvas1, QRect(20, 12, 1244, 49), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);

    TFHakuvuosi = new QLineEdit(content());
    TFHakuvuosi->setObjectName(u"TFHakuvuosi"_s);
    QFont fontti = TFHakuvuosi->font();
    fontti.setBold(true);
    fontti.setPixelSize(30);
    if (!m_app.Paivyri_fontti_kkale_ots.isEmpty()) {
        fontti.setFamily(m_app.Paivyri_fontti_kkale_ots);
    }
    TFHakuvuosi->setFont(fontti);
    platform::setFieldColours(TFHakuvuosi, Qt::white, Qt::black);
    TFHakuvuosi->setAlignment(Qt::AlignCenter);
    TFHakuvuosi->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,4}"_s), TFHakuvuosi));
    place(TFHakuvuosi, QRect(529, 20, 227, 44), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    TFHakuvuosi->hide();
    connect(TFHakuvuosi, &QLineEdit::textChanged, this, &Vuosikalenteri2::vuosiKirjoitettu);
}

void Vuosikalenteri2::opened()
{
    for (SkaalautuvaKalenteriCanvas *kuukausi : m_kuukaudet) {
        kuukausi->Event_Open();
    }
}

void Vuosikalenteri2::asetaKuukausi(int i, qint64 vuosi)
{
    SkaalautuvaKalenteriCanvas *kuukausi = m_kuukaudet.at(std::size_t(i));
    kuukausi->Aseta_kalenteriPaivays(15, i + 1, int(vuosi));
    kuukausi->naytaLinjat = m_app.PaivyriNaytaRuudukko;
    kuukausi->LaskePaivaMatriisi();
    kuukausi->update();
    kuukausi->skaalaaFontinKoko = true;
    if (!m_app.Paivyri_fontti_kkale_ots.isEmpty()) {
        kuukausi->Aseta_kalenteriotsikkofontti(m_app.Paivyri_fontti_kkale_ots);
    }
    if (!m_app.Paivyri_fontti_kkale_vkp.isEmpty()) {
        kuukausi->Aseta_viikonpaivanfontti(m_app.Paivyri_fontti_kkale_vkp);
    }
}

void Vuosikalenteri2::asetaVuosi(qint64 vuosi)
{
    m_kalenterinVuosi = vuosi;
    AsetaVuodenKalenterit();
}

void Vuosikalenteri2::AsetaVuodenKalenterit()
{
    const qint64 vuosi = m_kalenterinVuosi;
    for (int i = 0; i < 12; ++i) {
        asetaKuukausi(i, vuosi);
    }
    Canvas1->update();
}

void Vuosikalenteri2::piirraOtsikko(QPainter &p, const QSize &koko) const
{
    const QString teksti = vuosikalenteri::otsikko(m_kalenterinVuosi);
    QFont fontti = p.font();
    if (!m_app.Paivyri_fontti_kkale_ots.isEmpty()) {
        fontti.setFamily(m_app.Paivyri_fontti_kkale_ots);
    }
    fontti.setPixelSize(std::max(1, int(std::lround(m_otsikkoFontinKoko))));
    fontti.setBold(true);
    p.setFont(fontti);
    // The strip's own text colour: black on the paper of a dark desktop and on the printed page.
    p.setPen(Canvas1->palette().color(QPalette::WindowText));
    const double W = koko.width();
    const double H = koko.height();
    const double leveys = p.fontMetrics().horizontalAdvance(teksti);
    platform::painting::drawText(p, teksti, W / 2 - leveys / 2, H - H / 4);
    if (m_tulostusMenossa) {
        return;
    }
    // The light pictures in every appearance: on a dark desktop the strip is paper.
    const QPixmap eteen = pictures::named(u"kketeen52x");
    const QPixmap taakse = pictures::named(u"kktaakse52x");
    p.drawPixmap(QPointF(W - eteen.deviceIndependentSize().width() - 10, 5), eteen);
    p.drawPixmap(QPointF(10, 5), taakse);
}

void Vuosikalenteri2::otsikkoPainettu(double x, double y)
{
    TFHakuvuosi->hide();
    m_vyohyke = vuosikalenteri::vyohyke(x, y, Canvas1->width(), Canvas1->height());
}

void Vuosikalenteri2::otsikkoVapautettu()
{
    if (m_vyohyke == vuosikalenteri::Vyohyke::Eteen) {
        asetaVuosi(m_kalenterinVuosi + 1);
    } else if (m_vyohyke == vuosikalenteri::Vyohyke::Taakse) {
        asetaVuosi(m_kalenterinVuosi - 1);
    }
}

void Vuosikalenteri2::otsikkoKaksoisnapautettu()
{
    TFHakuvuosi->clear();
    TFHakuvuosi->show();
    TFHakuvuosi->raise();
    TFHakuvuosi->setFocus();
}

void Vuosikalenteri2::vuosiKirjoitettu(const QString &teksti)
{
    if (const auto vuosi = vuosikalenteri::kirjoitettuVuosi(teksti)) {
        asetaVuosi(*vuosi);
        TFHakuvuosi->hide();
    }
}

void Vuosikalenteri2::kaytaAsettelua(const vuosikalenteri::Asettelu &asettelu)
{
    for (int i = 0; i < 12; ++i) {
        moveControl(m_kuukaudet.at(std::size_t(i)), asettelu.kuukaudet.at(std::size_t(i)));
    }
}

void Vuosikalenteri2::resized()
{
    if (m_sovitetaan || m_tulostusMenossa) {
        return;
    }
    // The width follows the height, so the months keep the design proportion.
    const int korkeus = std::max(content()->height(), vuosikalenteri::suunniteltuKoko.height());
    const vuosikalenteri::Asettelu asettelu = vuosikalenteri::venytetty(korkeus);
    if (content()->size() != asettelu.ikkuna) {
        m_sovitetaan = true;
        resizeContent(asettelu.ikkuna);
        m_sovitetaan = false;
    }
    kaytaAsettelua(asettelu);
}

void Vuosikalenteri2::muutaKokoa(double x)
{
    // Only the content is laid out at the new size: the window on the screen keeps its size.
    const vuosikalenteri::Asettelu asettelu = vuosikalenteri::muutaKokoa(x);
    content()->resize(asettelu.ikkuna);
    m_otsikkoFontinKoko = asettelu.otsikkoFontinKoko;
    Canvas1->setGeometry(20, asettelu.otsikonYla, asettelu.ikkuna.width() - 40, asettelu.otsikonKorkeus);
    for (int i = 0; i < 12; ++i) {
        m_kuukaudet.at(std::size_t(i))->setGeometry(asettelu.kuukaudet.at(std::size_t(i)));
    }
}

void Vuosikalenteri2::tulostasivu()
{
    // The header shows the year as it will print, without its arrows, while the dialogs are open.
    m_tulostusMenossa = true;
    Canvas1->update();
    QPrinter tulostin(QPrinter::HighResolution);
    if (platform::printing::preparePrint(tulostin, sivuasetukset)) {
        QPainter p;
        if (p.begin(&tulostin)) {
            piirraTulosteeseen(p, tulostin);
            p.end();
        }
    }
    m_tulostusMenossa = false;
    // The months follow a resize made while the dialogs were open.
    resized();
    Canvas1->update();
}

void Vuosikalenteri2::piirraTulosteeseen(QPainter &p, QPrinter &tulostin)
{
    struct Paikat {
        QSize sisalto;
        QRect otsikko;
        double otsikkoFontinKoko;
        std::array<QRect, 12> kuukaudet;
        std::array<int, 12> marginaalit;
    } paikat {content()->size(), Canvas1->geometry(), m_otsikkoFontinKoko, {}, {}};
    for (int i = 0; i < 12; ++i) {
        paikat.kuukaudet.at(std::size_t(i)) = m_kuukaudet.at(std::size_t(i))->geometry();
        paikat.marginaalit.at(std::size_t(i)) = m_kuukaudet.at(std::size_t(i))->marginaali;
    }
    const bool kenttaNakyy = TFHakuvuosi->isVisible();
    TFHakuvuosi->hide();
    m_tulostusMenossa = true;

    const QRect sivu = platform::printing::pageRectDots(tulostin);
    const int kerroin = sivu.width() < 4000 ? 3 : 6;
    muutaKokoa(kerroin);
    // The months' inner margin grows with them, so that the page is the window enlarged: an
    // unscaled margin would set the week numbers against the Monday dates.
    for (int i = 0; i < 12; ++i) {
        m_kuukaudet.at(std::size_t(i))->Aseta_marginaali(paikat.marginaalit.at(std::size_t(i)) * kerroin);
    }
    const QSizeF piirros(content()->size());
    const QSizeF kohde = viikkoikkuna::tulostusKoko(piirros, QSizeF(sivu.size()), tulostin.pageLayout().orientation() == QPageLayout::Landscape);
    // The window's drawing commands are recorded and replayed into the printer: no picture of
    // the enlarged window is made (Qt renders widgets into a pixmap when the painter is a
    // printer's), and the texts stay texts.
    QPicture piirrokset;
    {
        // The paper a dark desktop puts under the months is the screen's; the page is the printer's.
        const bool paperi = content()->autoFillBackground();
        content()->setAutoFillBackground(false);
        QPainter tallennus(&piirrokset);
        content()->render(&tallennus, QPoint(), QRegion(), QWidget::DrawChildren);
        content()->setAutoFillBackground(paperi);
    }
    p.save();
    p.scale(kohde.width() / piirros.width(), kohde.height() / piirros.height());
    // A recording replays scaled from its resolution to the device's; the scale above is in dots.
    p.scale(double(piirrokset.logicalDpiX()) / p.device()->logicalDpiX(), double(piirrokset.logicalDpiY()) / p.device()->logicalDpiY());
    p.drawPicture(0, 0, piirrokset);
    p.restore();

    content()->resize(paikat.sisalto);
    Canvas1->setGeometry(paikat.otsikko);
    m_otsikkoFontinKoko = paikat.otsikkoFontinKoko;
    for (int i = 0; i < 12; ++i) {
        m_kuukaudet.at(std::size_t(i))->setGeometry(paikat.kuukaudet.at(std::size_t(i)));
        m_kuukaudet.at(std::size_t(i))->Aseta_marginaali(paikat.marginaalit.at(std::size_t(i)));
    }
    m_tulostusMenossa = false;
    TFHakuvuosi->setVisible(kenttaNakyy);
    Canvas1->update();
}

bool Vuosikalenteri2::tulosta()
{
    tulostasivu();
    return true;
}

bool Vuosikalenteri2::sulje()
{
    close();
    return true;
}
