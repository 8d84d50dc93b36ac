#include "paivyrikalenteriikkuna.h"

#include "almanac/viikkokalenteri_ui.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "debugloki.h"
#include "kalenteripalkki_p.h"
#include "korkeussovitus.h"
#include "lipunnosto.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/network.h"
#include "platform/painting.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "teksticanvasluokka.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/ikkunatila.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"
#include "ui/taustavaricanvas.h"
#include "viikkoikkuna.h"
#include "vuorokaudenvaihteentimeri.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <array>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Held keys: Command is Ctrl, Option is Alt here.
constexpr Qt::KeyboardModifier komento = Qt::ControlModifier;
constexpr Qt::KeyboardModifier optio = Qt::AltModifier;
constexpr Qt::KeyboardModifier vaihto = Qt::ShiftModifier;

// The address line's context-menu items: index, address and hardware address between these.
const QString valikonErotin = u"    "_s;

// The 10 × 10 hot spot in the top-right corner; nothing is drawn on it.
class Kuuma : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> mouseUp;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Taken, so that the release of the same press comes here.
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (mouseUp) {
            mouseUp();
        }
    }
};

// The flag canvas over the month calendar's corner; transparent unless a frame is drawn.
class Lippu : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void(QPainter &)> piirra;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (piirra) {
            QPainter g(this);
            piirra(g);
        }
    }
};

// The frames of the waving flag, 0 to 10.
const QPixmap &lipunKuva(int frame)
{
    return Lipunnosto::liput()[std::size_t(std::clamp(frame, 0, 10))];
}

// The toolbar's buttons in the order of the default set.
const std::array<kalenteripalkki::Painike, 7> painikkeet = {{
    {u"vaihdaviikkokaleen", u"globaalitTermit.Viikko", u"globaalitTermit.Vaihda_viikkokalenteriin", u"vaihdaviikkokaleen52x", u"DMvaihdaviikkokaleen52x"},
    {u"kktaakse", u"globaalitTermit.Edellinen", u"globaalitTermit.Edellinen_kuukausi", u"kktaakse52x", u"DMkktaakse52x"},
    {u"tamapaiva", u"globaalitTermit.Nyt", u"globaalitTermit.Kuluva_paiva", u"tamapaiva52x", u"DMtamapaiva52x"},
    {u"kketeen", u"globaalitTermit.Seuraava", u"globaalitTermit.Seuraava_kuukausi", u"kketeen52x", u"DMkketeen52x"},
    {u"tehtavalista", u"globaalitTermit.Tehtavat", u"globaalitTermit.Tehtavat", u"tehtavalista52x", u"DMtehtavalista52x"},
    // The stopwatch under a short label, its full name in the tooltip, so that a narrow bar keeps it.
    {u"zidoziv", u"Kalenteripalkki.kSekuntikello", u"globaalitTermit.Zozarid", u"zidoziv52x", u"DMsekkari52x"},
    {u"MuistionToolbar", u"globaalitTermit.Muistio", u"globaalitTermit.Muistio", u"MuistionToolbarPainike22x", u"DMMuistionToolbarPainike22x"},
}};

// Enabled while the planner is in front, as far as something answers them.
const QStringList kaytettavat = QStringList {u"ArkistoUusi"_s, u"SisaltoNaytatapahtumamerkinnat"_s} + MenuBar12::ikkunaKomennot();

// The window manager has put the window on the screen: the places it passes through while the
// manager frames and places it are the manager's steps, not the window's place.
bool sijoitettu(const QWidget *ikkuna)
{
    return ikkuna->windowHandle() && ikkuna->windowHandle()->isExposed();
}

// The main screen's top-left corner, from which Top and Left are measured.
QPoint nayttoAlku()
{
    const QScreen *naytto = QGuiApplication::primaryScreen();
    return naytto ? naytto->geometry().topLeft() : QPoint();
}

} // namespace

// Construction ----------------------------------------------------------------------------------

PaivyriKalenteriIkkuna::PaivyriKalenteriIkkuna(App &app, Tyopoytakuva tyopoytakuva, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
    , m_tyopoytakuva(std::move(tyopoytakuva))
{
    // Drawn while the window is made; the toolbar is built when it opens.
    kalenteripalkki::esihae(painikkeet);
    setWindowTitle(text::t(u"globaalitTermit.Paivyri"));
    // Close and minimise buttons; no zoom, no full screen.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12::shared().createMenuBar(this);
    content()->setMinimumSize(190, 190);
    content()->setMaximumSize(2500, 1200);
    setMaximumWidth(2500);
    setDesignSize(QSize(330, 394));
    // Made below the screen's top from the start: the window system keeps the place a window is
    // made at when a later move races with the window's first resizes.
    setTop(std::max(int(m_app.yksitop), otsakepalkinminimipudotus()));
    rakennaOhjaimet();
    rekisteroiValikot();

    // After a change of the stores the calendars re-read what they show.
    connect(&m_app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui, this, &PaivyriKalenteriIkkuna::paivitaKalenterit);
    connect(&m_app, &App::erityisPaivatMuuttuivat, Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::paivita);
    m_naytto = nayttoasetukset(m_app);
    connect(&m_app, &App::settingsChanged, this, &PaivyriKalenteriIkkuna::asetuksetMuuttuivat);
    connect(&m_app, &App::ulkoasuMuuttui, this, &PaivyriKalenteriIkkuna::modePaivitys);
}

PaivyriKalenteriIkkuna::~PaivyriKalenteriIkkuna() = default;

void PaivyriKalenteriIkkuna::rakennaOhjaimet()
{
    rakennaKankaat();
    rakennaIpKentta();
    rakennaAjastimet();
    rakennaKuukausikalenteri();
}

// The background, the day's events and the hot corner.
void PaivyriKalenteriIkkuna::rakennaKankaat()
{
    using platform::Anchor;
    using platform::Anchors;

    taustaKangas = new TaustaVariCanvas(content());
    place(taustaKangas, QRect(0, 0, 330, 394), platform::anchorAll);

    Paivittaistapahtumat = new PaivaKalenteriCanvas(m_app, content());
    Paivittaistapahtumat->setObjectName(u"Paivittaistapahtumat"_s);
    place(Paivittaistapahtumat, QRect(36, 196, 258, 178), Anchors(Anchor::Left) | Anchor::Right);
    connect(Paivittaistapahtumat, &PaivaKalenteriCanvas::paivaTapahtumanLisaysPyydetty, this, &PaivyriKalenteriIkkuna::paivaTapahtumanLisaysPyydetty);
    ikkunakomennot::valitaPyynnot(Paivittaistapahtumat, this);

    LiputusTimeri = new QTimer(this);
    LiputusTimeri->setObjectName(u"LiputusTimeri"_s);
    LiputusTimeri->setInterval(120);
    connect(LiputusTimeri, &QTimer::timeout, this, &PaivyriKalenteriIkkuna::LiputusTimeri_Action);
    LiputusTimeri->start();

    auto *kuuma = new Kuuma(content());
    kuuma->mouseUp = [this] {
        Canvas1_MouseUp();
    };
    Canvas1 = kuuma;
    place(Canvas1, QRect(320, 0, 10, 10), Anchors(Anchor::Top) | Anchor::Right);
}

// The address line at the bottom with its context menu.
void PaivyriKalenteriIkkuna::rakennaIpKentta()
{
    using platform::Anchor;
    using platform::Anchors;

    ipnumeroC = new tekstiCanvasLuokka(content());
    ipnumeroC->setObjectName(u"ipnumeroC"_s);
    ipnumeroC->hide();
    place(ipnumeroC, QRect(19, 375, 296, 18), Anchors(Anchor::Left) | Anchor::Right | Anchor::Bottom);
    connect(ipnumeroC, &tekstiCanvasLuokka::Open, this, &PaivyriKalenteriIkkuna::ipnumeroC_Open);
    ipnumeroC->ConstructContextualMenu = [this](QMenu &valikko, int, int) {
        if (!m_app.ipnumeroNakyy) {
            return false;
        }
        // The connections to show, values to pick.
        platform::markAsPickList(&valikko);
        for (const QString &teksti : ipnumeroC_valikko()) {
            valikko.addAction(teksti);
        }
        return true;
    };
    ipnumeroC->ContextualMenuAction = [this](QAction *valinta) {
        ipnumeroC_ContextualMenuAction(valinta->text());
        return false;
    };
}

// The timers, and the two buttons parked outside the visible area.
void PaivyriKalenteriIkkuna::rakennaAjastimet()
{
    vuorokaudenVaihtumisAjastin = new vuorokaudenVaihteenTimeri(this);
    vuorokaudenVaihtumisAjastin->setObjectName(u"vuorokaudenVaihtumisAjastin"_s);
    vuorokaudenVaihtumisAjastin->setInterval(1000);
    connect(vuorokaudenVaihtumisAjastin, &vuorokaudenVaihteenTimeri::Update, this, &PaivyriKalenteriIkkuna::vuorokaudenVaihtumisAjastin_Update);
    connect(vuorokaudenVaihtumisAjastin, &vuorokaudenVaihteenTimeri::UpdateMonth, this, &PaivyriKalenteriIkkuna::vuorokaudenVaihtumisAjastin_UpdateMonth);
    vuorokaudenVaihtumisAjastin->start();

    KorkeussaatoTimeri = new QTimer(this);
    KorkeussaatoTimeri->setObjectName(u"KorkeussaatoTimeri"_s);
    KorkeussaatoTimeri->setInterval(300);
    KorkeussaatoTimeri->setSingleShot(true);
    connect(KorkeussaatoTimeri, &QTimer::timeout, this, &PaivyriKalenteriIkkuna::KorkeussaatoTimeri_Action);

    tarkistaIPkentanNakyvyys = new QTimer(this);
    tarkistaIPkentanNakyvyys->setObjectName(u"tarkistaIPkentanNakyvyys"_s);
    tarkistaIPkentanNakyvyys->setInterval(3000);
    tarkistaIPkentanNakyvyys->setSingleShot(true);
    connect(tarkistaIPkentanNakyvyys, &QTimer::timeout, this, &PaivyriKalenteriIkkuna::tarkistaIPkentanNakyvyys_Action);
    tarkistaIPkentanNakyvyys->start();

    TimerNykyPaiva = new QTimer(this);
    TimerNykyPaiva->setObjectName(u"TimerNykyPaiva"_s);
    TimerNykyPaiva->setInterval(5000);
    connect(TimerNykyPaiva, &QTimer::timeout, this, &PaivyriKalenteriIkkuna::TimerNykyPaiva_Action);
    TimerNykyPaiva->start();

    // Outside the visible area, as is the log button below.
    BevelButton1 = new QPushButton(u"A"_s, content());
    BevelButton1->setObjectName(u"BevelButton1"_s);
    place(BevelButton1, QRect(-58, 0, 20, 20), platform::anchorTopLeft);
    connect(BevelButton1, &QPushButton::clicked, this, &PaivyriKalenteriIkkuna::BevelButton1_Action);

    TimerAlkukorkeudensaato = new QTimer(this);
    TimerAlkukorkeudensaato->setObjectName(u"TimerAlkukorkeudensaato"_s);
    TimerAlkukorkeudensaato->setInterval(500);
    TimerAlkukorkeudensaato->setSingleShot(true);
    connect(TimerAlkukorkeudensaato, &QTimer::timeout, this, &PaivyriKalenteriIkkuna::TimerAlkukorkeudensaato_Action);
    TimerAlkukorkeudensaato->start();

    PushButton1 = new QPushButton(content());
    PushButton1->setObjectName(u"PushButton1"_s);
    PushButton1->setText(text::t(u"globaalitTermit.Loki"));
    place(PushButton1, QRect(-100, -96, 62, 20), platform::anchorTopLeft);
    connect(PushButton1, &QPushButton::clicked, this, &PaivyriKalenteriIkkuna::PushButton1_Action);
}

// The month calendar with the flag in its corner.
void PaivyriKalenteriIkkuna::rakennaKuukausikalenteri()
{
    using platform::Anchor;
    using platform::Anchors;

    Kuukausikalenteri = new SkaalautuvaKalenteriCanvas(m_app, content());
    Kuukausikalenteri->setObjectName(u"Kuukausikalenteri"_s);
    place(Kuukausikalenteri, QRect(14, 14, 302, 170), Anchors(Anchor::Left) | Anchor::Top | Anchor::Right);
    connect(Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::Open, this, &PaivyriKalenteriIkkuna::Kuukausikalenteri_Open);
    connect(Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::paivaTapahtumanLisaysPyydetty, this, &PaivyriKalenteriIkkuna::paivaTapahtumanLisaysPyydetty);
    connect(Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaPyydetty, this, &PaivyriKalenteriIkkuna::paivaTapahtumaIkkunaPyydetty);
    connect(Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::viikkoPyydetty, this, &PaivyriKalenteriIkkuna::viikkoPyydetty);
    ikkunakomennot::valitaPyynnot(Kuukausikalenteri, this);

    auto *lippu = new Lippu(Kuukausikalenteri);
    lippu->setAttribute(Qt::WA_TransparentForMouseEvents);
    lippu->setGeometry(2, 2, 17, 15);
    lippu->piirra = [this](QPainter &g) {
        if (Paivittaistapahtumat->liputuspaiva) {
            g.drawPixmap(QPointF(0, 0), lipunKuva(mikalippu));
        }
    };
    lippukangas = lippu;
    lippukangas->setObjectName(u"lippukangas"_s);
}

void PaivyriKalenteriIkkuna::rekisteroiValikot()
{
    platform::MenuHandlers &h = MenuBar12::shared().handlers(this);
    using K = PaivyriKalenteriIkkuna;
    h.addCommands(this,
        {
            {u"FontFontName", &K::_FontFontName_Action},
            {u"ArkistoUusi", &K::_ArkistoUusi_Action},
            {u"FileSulje", &K::_FileSulje_Action},
            {u"SisaltoToolbar", &K::_SisaltoToolbar_Action},
            {u"SisaltoNaytatapahtumamerkinnat", &K::_SisaltoNaytatapahtumamerkinnat_Action},
            {u"SiirryEdellinenkuukausi", &K::_SiirryEdellinenkuukausi_Action},
            {u"SiirrySeuraavakuukausi", &K::_SiirrySeuraavakuukausi_Action},
            {u"SiirryTamaPaiva", &K::_SiirryTamaPaiva_Action},
            {u"MuotoNaytaruudukko", &K::_MuotoNaytaruudukko_Action},
            {u"TyokalupalkinnakymaKoko", &K::_TyokalupalkinnakymaKoko_Action},
            {u"TyokalupalkinnakymaTekstijakuva", &K::_TyokalupalkinnakymaTekstijakuva_Action},
            {u"TyokalupalkinnakymaVainkuva", &K::_TyokalupalkinnakymaVainkuva_Action},
            {u"TyokalupalkinnakymaVainteksti", &K::_TyokalupalkinnakymaVainteksti_Action},
        });
    const auto lisaa = [this, &h](const QString &nimi, bool (PaivyriKalenteriIkkuna::*kasittelija)()) {
        h.addCommands(this, {{nimi, kasittelija}});
    };
    // Commands that need other parts of the program answer only once those are there.
    if (sovelluksenKomento(u"IkkunatViikko"_s)) {
        lisaa(u"IkkunaVaihdaPivyriViikkokalenteri"_s, &PaivyriKalenteriIkkuna::_IkkunaVaihdaPivyriViikkokalenteri_Action);
    }
    if (m_tyopoytakuva.tee) {
        lisaa(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, &PaivyriKalenteriIkkuna::_FileTeekalenteriikkunastatyopoydantaustakuva_Action);
    }
    h.setEnableMenuItems([this] {
        EnableMenuItems();
    });
}

// Outside services ------------------------------------------------------------------------------

Qt::KeyboardModifiers PaivyriKalenteriIkkuna::nappaimetNyt() const
{
    return nappaimet ? nappaimet() : QGuiApplication::queryKeyboardModifiers();
}

QSize PaivyriKalenteriIkkuna::kaytettavissa() const
{
    // What the content may have of the screen's free area: the title bar, the menu bar and the
    // toolbar of the window take their share of it.
    const QSize kromi = frameGeometry().size() - content()->size();
    return screenArea().size() - QSize(0, std::max(0, kromi.height()));
}

bool PaivyriKalenteriIkkuna::sovelluksenKomento(const QString &nimi) const
{
    return MenuBar12::shared().applicationHandlers().handles(nimi);
}

// The content area's size and place --------------------------------------------------------------

int PaivyriKalenteriIkkuna::Width() const
{
    return content()->width();
}

int PaivyriKalenteriIkkuna::Height() const
{
    return content()->height();
}

int PaivyriKalenteriIkkuna::Top() const
{
    return geometry().top() - nayttoAlku().y();
}

int PaivyriKalenteriIkkuna::Left() const
{
    return geometry().left() - nayttoAlku().x();
}

void PaivyriKalenteriIkkuna::setWidth(int leveys)
{
    resizeContent(QSize(leveys, Height()));
}

void PaivyriKalenteriIkkuna::setHeight(int korkeus)
{
    resizeContent(QSize(Width(), korkeus));
}

void PaivyriKalenteriIkkuna::setTop(int yla)
{
    // Placed by the content's corner, as Top() measures it, not by the frame's as move() is.
    const QRect sisalto = geometry();
    setGeometry(QRect(QPoint(sisalto.left(), yla + nayttoAlku().y()), sisalto.size()));
}

void PaivyriKalenteriIkkuna::setLeft(int vasen)
{
    const QRect sisalto = geometry();
    setGeometry(QRect(QPoint(vasen + nayttoAlku().x(), sisalto.top()), sisalto.size()));
}

void PaivyriKalenteriIkkuna::asetaAvauspaikka(int yla, int vasen)
{
    m_avausYla = yla;
    m_avausVasen = vasen;
    if (yla > 0) {
        setTop(yla);
    }
    if (vasen > 0) {
        setLeft(vasen);
    }
}

// Opening ---------------------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::opened()
{
    // The window is shown now: its chrome is known, so the content gets its design size.
    resizeContent(designSize());
    Event_Open();
}

void PaivyriKalenteriIkkuna::Event_Open()
{
    asetaAlkupaikka();
    avaaKankaat();

    Aseta_varit();
    // iCalendar files may be dropped on the window.
    FileTypes::Initialize();
    setAcceptDrops(true);
    TeeToolbar();

    avattuKokonaan = true;
    deltaLeveys = Width();
    deltaKorkeus = Height();

    // The desktop-picture timer's mode is set once per run, by the first planner window.
    Q_EMIT tyopoytakuvaAjastinAsetettava();

    // Also repairs a stored top above the menu bar or a missing one, in one step: the window
    // manager places the window where it is when first mapped, and a repair that comes after
    // that can be lost, leaving the title bar above the screen.
    setTop(std::max(m_avausYla > 0 ? m_avausYla : int(m_app.yksitop), otsakepalkinminimipudotus()));
    if (m_avausVasen > 0) {
        setLeft(m_avausVasen);
    }
    SaadaNimipaivakentanKorkeus_vanha();
}

// The stored place and width, or the middle of the screen for settings of an old version (or
// none) until a planner has stored its place in this run.
void PaivyriKalenteriIkkuna::asetaAlkupaikka()
{
    if (m_app.versionumeroPreferensseista[0] < 5 && !m_app.paivyrinPaikkaTallessa) {
        setTop(105);
        setLeft(int(std::trunc(kaytettavissa().width() / 2.0 - Width() / 2.0)));
    } else {
        if (m_app.yksitop > 0) {
            setTop(int(m_app.yksitop));
        }
        if (m_app.yksileft > 0) {
            setLeft(int(m_app.yksileft));
        }
        if (m_app.paivyriLeveys > 0) {
            setWidth(int(m_app.paivyriLeveys));
        }
    }
}

// The calendars take their dates, fonts and marks from the settings; the address line shows
// where there is a network.
void PaivyriKalenteriIkkuna::avaaKankaat()
{
    SkaalautuvaKalenteriCanvas *kk = Kuukausikalenteri;
    PaivaKalenteriCanvas *pv = Paivittaistapahtumat;

    kk->naytaKalenteriPaivienPohjaVari = true;
    kk->naytaViikkoNimienPohjaVari = true;
    kk->naytaViikkonumeroidenPohjaVari = true;
    kk->naytaEraPaivat = true;
    kk->naytaErityisPaivat = true;
    kk->naytaPaivittaisTapahtumat = true;
    kk->naytaKuluvaPaiva = true;

    const platform::Date tanaan = platform::Date::now();

    if (!platform::network::interfaces().isEmpty()) {
        verkkoyhteys = 0;
        if (m_app.ipnumeroNakyy) {
            ipnumeroC->show();
            ipnumeroC->update();
        } else {
            ipnumeroC->hide();
        }
    }

    MenuBar12::shared().fillFontItems(platform::painting::fontFamilies());

    pv->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    pv->naytaPaivittaistapahtumat = m_app.paivittaisetPaivyriin;
    pv->Aseta_nimipaivanaytto(m_app.naytaNimiPaivatPaivyrissa[0], m_app.naytaNimiPaivatPaivyrissa[1], m_app.naytaNimiPaivatPaivyrissa[2]);
    pv->Merkitse_kaikki();
    if (!m_app.Paivyri_fontti_tapaht_ots.isEmpty()) {
        pv->Aseta_otsikkofontti(m_app.Paivyri_fontti_tapaht_ots);
    }
    if (!m_app.Paivyri_fontti_tapaht_txt.isEmpty()) {
        pv->Aseta_tekstinFontti(m_app.Paivyri_fontti_tapaht_txt);
    }
    pv->skaalaaFontinKoko = true;
    pv->repaint();

    kk->naytaLinjat = m_app.PaivyriNaytaRuudukko;
    kk->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    kk->skaalaaFontinKoko = true;
    if (!m_app.Paivyri_fontti_kkale_ots.isEmpty()) {
        kk->Aseta_kalenteriotsikkofontti(m_app.Paivyri_fontti_kkale_ots);
    }
    if (!m_app.Paivyri_fontti_kkale_vkp.isEmpty()) {
        kk->Aseta_viikonpaivanfontti(m_app.Paivyri_fontti_kkale_vkp);
    }
    kk->update();
}

void PaivyriKalenteriIkkuna::Aseta_varit()
{
    const prefs::ViikkokalenteriModuuli &v = m_app.viikkokalenteri;
    taustaKangas->Aseta_backgroundvari(v.gvari_paivyri_pohja);
    Kuukausikalenteri->Aseta_taulukonPohjaVari(v.gvari_lista_pohjaP);
    Kuukausikalenteri->Aseta_viikkonumeroidenPohjaVari(v.gvari_pv_kk0_vknrt);
    Kuukausikalenteri->Aseta_viikonpaivanNimienPohjavari(v.gvari_pv_kk0_vkpt);
    Kuukausikalenteri->update();
    // The block reads its backgrounds and text colours when it paints.
    Paivittaistapahtumat->update();
}

void PaivyriKalenteriIkkuna::asetuksetMuuttuivat()
{
    Aseta_varit();
    const Nayttoasetukset naytto = nayttoasetukset(m_app);
    if (naytto == m_naytto) {
        return;
    }
    PaivaKalenteriCanvas *pv = Paivittaistapahtumat;
    const auto &nimet = naytto.nimipaivatPaivyrissa;
    pv->Aseta_nimipaivanaytto(nimet[0], nimet[1], nimet[2]);
    // The menu command turns the block's own switch and the setting each by itself; a change of
    // the setting turns the block's to match.
    if (naytto.paivittaisetPaivyriin != m_naytto.paivittaisetPaivyriin) {
        pv->naytaPaivittaistapahtumat = naytto.paivittaisetPaivyriin;
    }
    m_naytto = naytto;
    // The month calendar marks its own days again.
    sivusuhde = 0;
    pv->Merkitse_kaikki();
    pv->update();
    SaadaNimipaivakentanKorkeus();
}

bool PaivyriKalenteriIkkuna::paikallaan() const
{
    return sijoitettu(this) && !m_hallitsijanAskel;
}

int PaivyriKalenteriIkkuna::otsakepalkinminimipudotus() const
{
    // The title bar on the screen's free area; the menu bar and toolbar are inside the window.
    return screenArea().top() + titleBarHeight() - nayttoAlku().y();
}

// Window events ---------------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::activated()
{
    IkkunaOnAktiivinen = true;
    setWindowOpacity(1.0);
    // A window activated before the manager has reported where it placed it would be moved from
    // the manager's step, at the screen's corner; the report to come is checked as a move.
    if (paikallaan() && Top() < otsakepalkinminimipudotus()) {
        setTop(otsakepalkinminimipudotus());
    }
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
    if (avattuKokonaan && !virkistettyAvaamisenJalkeen) {
        SaadaNimipaivakentanKorkeus_vanha();
        virkistettyAvaamisenJalkeen = true;
    }
    // Without the report, the place Qt has is all there is to go by.
    m_hallitsijanAskel = false;
}

void PaivyriKalenteriIkkuna::deactivated()
{
    IkkunaOnAktiivinen = false;
    setWindowOpacity(viikkoikkuna::taustaLapinakyvyys(m_app.ikkunaAlpha));
}

void PaivyriKalenteriIkkuna::resized()
{
    const QSize naytto = kaytettavissa();
    if (avattuKokonaan) {
        if (!(sivusuhde > 0) && deltaKorkeus > 0 && deltaLeveys > 0) {
            // The ratio of the size recorded before this resize, once until it is reset.
            sivusuhde = deltaKorkeus / deltaLeveys;
            setMaximumWidth(std::max(minimumWidth(), int(std::trunc((naytto.height() - 80) / sivusuhde))));
        }
        SaadaNimipaivakentanKorkeus_vanha();
        m_app.paivyriLeveys = Width();
        deltaLeveys = Width();
        deltaKorkeus = Height();
    }
    if (naytto.height() < Height()) {
        setWidth(330);
    }
    // The height follows the width: a window that grew below the screen's bottom moves up.
    if (avattuKokonaan && paikallaan()) {
        fitToScreen();
    }
}

void PaivyriKalenteriIkkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // The window manager's steps while it frames the window would move it, or be remembered, at
    // the screen's corner instead of where the window opens.
    if (!sijoitettu(this)) {
        m_hallitsijanAskel = event->spontaneous();
        return;
    }
    m_hallitsijanAskel = false;
    const int pienin = otsakepalkinminimipudotus();
    if (Top() < pienin) {
        setTop(pienin);
    }
    muistaPaikka();
}

void PaivyriKalenteriIkkuna::muistaPaikka()
{
    if (!avattuKokonaan) {
        return;
    }
    // A place off the main screen is not remembered; the last good one stays.
    const QSize naytto = kaytettavissa();
    if (Top() >= otsakepalkinminimipudotus() && Top() < naytto.height()) {
        m_app.yksitop = Top();
    }
    if (Left() >= 0 && Left() < naytto.width()) {
        m_app.yksileft = Left();
    }
    m_app.paivyrinPaikkaTallessa = true;
}

void PaivyriKalenteriIkkuna::closed()
{
    // A window never moved after the manager placed it keeps that place for the next start too:
    // the moves that placed it were taken for the manager's steps and not stored. Once a planner
    // has stored its place in this run, the one moved last decides instead of the one closed last.
    if (sijoitettu(this) && !m_app.paivyrinPaikkaTallessa) {
        muistaPaikka();
    }
    m_app.paivyri_tyokalupalkkiNakyy = tp && tp->isShown();
    int koko = 0;
    int muoto = 0;
    getToolbarSizeMode(koko, muoto);
    m_app.paivyri_tyokalupalkinKoko = koko;
    m_app.paivyri_tyokalupalkinMuoto = muoto;
}

void PaivyriKalenteriIkkuna::enterEvent(QEnterEvent *event)
{
    platform::Window::enterEvent(event);
    if (const auto arvo = viikkoikkuna::osoitinSisaan(IkkunaOnAktiivinen, m_app.ikkunaAlphaMini, m_app.ikkunaAlpha)) {
        setWindowOpacity(*arvo);
    }
}

void PaivyriKalenteriIkkuna::leaveEvent(QEvent *event)
{
    platform::Window::leaveEvent(event);
    if (IkkunaOnAktiivinen) {
        return;
    }
    setWindowOpacity(viikkoikkuna::taustaLapinakyvyys(m_app.ikkunaAlpha));
}

namespace
{

// The first item of a drop, when it is an iCalendar file.
QString kalenteriTiedosto(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty()) {
        return {};
    }
    const QUrl osoite = data->urls().constFirst();
    if (!osoite.isLocalFile()) {
        return {};
    }
    const QString polku = osoite.toLocalFile();
    const platform::FileType *tyyppi = FileTypes::Icaltiedosto();
    return tyyppi && platform::filetypes::typeOf(polku) == tyyppi->Name ? polku : QString();
}

} // namespace

void PaivyriKalenteriIkkuna::dragEnterEvent(QDragEnterEvent *event)
{
    if (!kalenteriTiedosto(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void PaivyriKalenteriIkkuna::dropEvent(QDropEvent *event)
{
    const QString tiedosto = kalenteriTiedosto(event->mimeData());
    if (tiedosto.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    Q_EMIT dokumenttienAvausPyydetty({tiedosto});
}

// Height fits -----------------------------------------------------------------------------------

int PaivyriKalenteriIkkuna::vaadittavaKorkeusNyt()
{
    // What a paint of the block at its present size would find its text needs.
    PaivaKalenteriCanvas *pv = Paivittaistapahtumat;
    return pv->laskeAsettelu(pv->width(), pv->height()).vaadittavaKorkeus;
}

bool PaivyriKalenteriIkkuna::saaMuuttaaLeveytta()
{
    if (m_muutosAika.isValid() && m_muutosAika.elapsed() > 2000) {
        m_kierrokset = 0;
    }
    return m_kierrokset < kierrostenRaja;
}

void PaivyriKalenteriIkkuna::viritaKorkeussaato()
{
    KorkeussaatoTimeri->start();
}

void PaivyriKalenteriIkkuna::SaadaNimipaivakentanKorkeus_vanha()
{
    if (m_sovitetaan) {
        return;
    }
    const QScopedValueRollback sovitetaan(m_sovitetaan, true);
    const int leveys = Width();
    const bool saaMuuttaa = saaMuuttaaLeveytta();
    korkeussovitus::VanhaSyote s;
    s.naytto = kaytettavissa().height();
    s.leveys = leveys;
    s.korkeus = Height();
    s.sivusuhde = sivusuhde;
    s.vaadittavaKorkeus = vaadittavaKorkeusNyt();
    s.kalenterinReuna = leveys - Kuukausikalenteri->width();
    // Too many width changes in a row: the width stays, the rest is still fitted.
    s.minLeveys = saaMuuttaa ? content()->minimumWidth() : leveys;
    s.maxLeveys = saaMuuttaa ? std::min(content()->maximumWidth(), maximumWidth()) : leveys;
    s.minKorkeus = content()->minimumHeight();
    s.maxKorkeus = content()->maximumHeight();
    const korkeussovitus::VanhaTulos t = korkeussovitus::vanha(s);

    if (t.leveys != leveys) {
        setWidth(t.leveys);
    }
    if (t.valikorkeus) {
        setHeight(*t.valikorkeus);
        repaint();
    }
    moveControl(Kuukausikalenteri, QRect(Kuukausikalenteri->pos(), QSize(Kuukausikalenteri->width(), t.kalenterinKorkeus)));
    moveControl(Paivittaistapahtumat, QRect(Paivittaistapahtumat->x(), t.lohkonYla, Paivittaistapahtumat->width(), t.lohkonKorkeus));
    setHeight(t.korkeus);
    if (t.muuttui) {
        ++m_kierrokset;
        m_muutosAika.restart();
        viritaKorkeussaato();
    } else {
        m_kierrokset = 0;
    }
}

void PaivyriKalenteriIkkuna::SaadaNimipaivakentanKorkeus()
{
    if (m_sovitetaan) {
        return;
    }
    const QScopedValueRollback sovitetaan(m_sovitetaan, true);
    korkeussovitus::Syote s;
    s.korkeus = Height();
    s.kalenterinLeveys = Kuukausikalenteri->width();
    s.kalenterinKorkeus = Kuukausikalenteri->height();
    s.vaadittavaKorkeus = vaadittavaKorkeusNyt();
    s.lohkonYla = Paivittaistapahtumat->y();
    const std::optional<korkeussovitus::Tulos> t = korkeussovitus::jaa(s);
    if (!t) {
        return;
    }
    moveControl(Kuukausikalenteri, QRect(Kuukausikalenteri->pos(), QSize(Kuukausikalenteri->width(), t->kalenterinKorkeus)));
    moveControl(Paivittaistapahtumat, QRect(Paivittaistapahtumat->pos(), QSize(Paivittaistapahtumat->width(), t->lohkonKorkeus)));
    if (t->korkeus) {
        setHeight(*t->korkeus);
    }
    if (t->lohkonYla) {
        moveControl(Paivittaistapahtumat, QRect(QPoint(Paivittaistapahtumat->x(), *t->lohkonYla), Paivittaistapahtumat->size()));
    }
    if (t->toinenKierros) {
        viritaKorkeussaato();
    }
}

void PaivyriKalenteriIkkuna::paivitaKalenterit()
{
    sivusuhde = 0;
    Kuukausikalenteri->LaskePaivaMatriisi();
    Paivittaistapahtumat->Merkitse_kaikki();
    Kuukausikalenteri->update();
    Paivittaistapahtumat->update();
    SaadaNimipaivakentanKorkeus();
}

// Month navigation -------------------------------------------------------------------------------
//
// The keys held choose the step: Option and Shift one day of the day block; Shift four months,
// Option one year, neither one month of the month calendar. A step back first meets the year
// floor: no years before 1754 are shown.

void PaivyriKalenteriIkkuna::kuukausiAskel(int maara, int yksikko)
{
    Kuukausikalenteri->LisaaKalenteripaivaukseen(maara, yksikko);
    Kuukausikalenteri->LaskePaivaMatriisi();
    Kuukausikalenteri->update();
    SaadaNimipaivakentanKorkeus_vanha();
}

void PaivyriKalenteriIkkuna::paivaAskel(int maara)
{
    Paivittaistapahtumat->LisaaKalenteripaivaukseen(maara, 0);
    Paivittaistapahtumat->Merkitse_kaikki();
    Paivittaistapahtumat->update();
    SaadaNimipaivakentanKorkeus_vanha();
}

void PaivyriKalenteriIkkuna::SiirryEdelliseenKuukauteen()
{
    // Each test reads the calendar's date and the keys anew.
    const auto vuosi = [this] {
        return Kuukausikalenteri->KerroPaivaysTiedot().year();
    };
    const auto kuukausi = [this] {
        return Kuukausikalenteri->KerroPaivaysTiedot().month();
    };
    const auto pohjassa = [this](Qt::KeyboardModifier n) {
        return nappaimetNyt().testFlag(n);
    };
    if (vuosi() < 1754 || (vuosi() < 1755 && pohjassa(komento)) || (vuosi() < 1755 && kuukausi() < 5 && pohjassa(vaihto))
        || (vuosi() < 1755 && kuukausi() < 2)) {
        viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta(this);
        return;
    }
    if (pohjassa(optio) && pohjassa(vaihto)) {
        paivaAskel(-1);
    } else if (pohjassa(vaihto)) {
        kuukausiAskel(-4, 1);
    } else if (pohjassa(optio)) {
        kuukausiAskel(-1, 2);
    } else {
        kuukausiAskel(-1, 1);
    }
}

void PaivyriKalenteriIkkuna::SiirrySeuraavaanKuukauteen()
{
    const auto pohjassa = [this](Qt::KeyboardModifier n) {
        return nappaimetNyt().testFlag(n);
    };
    if (pohjassa(optio) && pohjassa(vaihto)) {
        paivaAskel(1);
    } else if (pohjassa(vaihto)) {
        kuukausiAskel(4, 1);
    } else if (pohjassa(optio)) {
        kuukausiAskel(1, 2);
    } else {
        kuukausiAskel(1, 1);
    }
}

void PaivyriKalenteriIkkuna::SiirryNykyHetkeen()
{
    const platform::Date tanaan = platform::Date::now();
    if (nappaimetNyt().testFlag(optio)) {
        Paivittaistapahtumat->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
        Paivittaistapahtumat->Merkitse_kaikki();
        Paivittaistapahtumat->update();
    } else {
        Kuukausikalenteri->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
        Kuukausikalenteri->LaskePaivaMatriisi();
        Kuukausikalenteri->update();
    }
    SaadaNimipaivakentanKorkeus_vanha();
}

void PaivyriKalenteriIkkuna::VaihdaViikkokalenteriikkunaan()
{
    Q_EMIT viikkokalenteriPyydetty();
}

// Timers ----------------------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::LiputusTimeri_Action()
{
    if (Paivittaistapahtumat->liputuspaiva) {
        mikalippu = mikalippu >= 10 ? 0 : mikalippu + 1;
        lippukangas->update();
    }
    paivitaIpRivi();
}

void PaivyriKalenteriIkkuna::vuorokaudenVaihtumisAjastin_Update()
{
    Kuukausikalenteri->update();
    Paivittaistapahtumat->update();
}

void PaivyriKalenteriIkkuna::vuorokaudenVaihtumisAjastin_UpdateMonth()
{
    const platform::Date tanaan = platform::Date::now();
    Kuukausikalenteri->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    Kuukausikalenteri->LaskePaivaMatriisi();
    Kuukausikalenteri->update();
    Paivittaistapahtumat->update();
}

void PaivyriKalenteriIkkuna::KorkeussaatoTimeri_Action()
{
    const int naytto = kaytettavissa().height();
    const int tarve = Kuukausikalenteri->height() + vaadittavaKorkeusNyt() + 200;
    KorkeussaatoTimeri->stop();
    // Narrower than the fit's own narrowest width the content only gets taller: the narrowing
    // stops there.
    if (naytto < tarve && Width() - 50 >= korkeussovitus::kapeinLeveys) {
        setWidth(Width() - 50);
        KorkeussaatoTimeri->setInterval(5);
    } else {
        KorkeussaatoTimeri->setInterval(300);
    }
    SaadaNimipaivakentanKorkeus_vanha();
    KorkeussaatoTimeri->stop();
}

void PaivyriKalenteriIkkuna::tarkistaIPkentanNakyvyys_Action()
{
    if (m_app.ipnumeroNakyy) {
        ipnumeroC->update();
    }
    tarkistaIPkentanNakyvyys->stop();
}

void PaivyriKalenteriIkkuna::TimerNykyPaiva_Action()
{
    const platform::Date tanaan = platform::Date::now();
    const platform::Date nakyva = Paivittaistapahtumat->KerroPaivaysTiedot();
    if (nappaimetNyt().testFlag(optio)) {
        return;
    }
    if (nakyva.year() == tanaan.year() && nakyva.month() == tanaan.month() && nakyva.day() == tanaan.day()) {
        return;
    }
    sivusuhde = 0;
    Paivittaistapahtumat->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    Paivittaistapahtumat->Merkitse_kaikki();
    Kuukausikalenteri->LaskePaivaMatriisi();
    Paivittaistapahtumat->update();
    Kuukausikalenteri->repaint();
    SaadaNimipaivakentanKorkeus_vanha();
    viritaKorkeussaato();
}

void PaivyriKalenteriIkkuna::TimerAlkukorkeudensaato_Action()
{
    SaadaNimipaivakentanKorkeus_vanha();
}

void PaivyriKalenteriIkkuna::Kuukausikalenteri_Open()
{
    Kuukausikalenteri->LaskePaivaMatriisi();
}

void PaivyriKalenteriIkkuna::BevelButton1_Action()
{
    Q_EMIT tyopoytakuvaPyydetty(3);
}

// Network-address line ---------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::ipnumeroC_Open()
{
    ipnumeroC->tekstinVari = QColor(0, 0, 255);
    ipnumeroC->tekstinKoko = 13;
    ipnumeroC->riviValinLisa = 3;
    ipnumeroC->tasaus = 1;
}

void PaivyriKalenteriIkkuna::paivitaIpRivi()
{
    if (ipnumeroC->isHidden() || !verkkoyhteys) {
        return;
    }
    // Read anew each time, so that a changed address reaches the line by itself.
    const QList<platform::network::Interface> liittymat = platform::network::interfaces();
    if (*verkkoyhteys < 0 || *verkkoyhteys >= liittymat.size()) {
        return;
    }
    ipnumeroC->kankaanTeksti(u"ip  "_s + liittymat.at(*verkkoyhteys).ip, true);
}

void PaivyriKalenteriIkkuna::Canvas1_MouseUp()
{
    if (nappaimetNyt().testFlag(optio)) {
        // The answer comes later, and only when it is an address.
        platform::network::lookUpOutwardAddress(m_app.ulospainNakyvaIpOsoite, this, [this](const QString &osoite) {
            platform::dialogs::tell({.title = u"PaivyriKalenteriIkkuna.kUlospainNakyvaOsoite", .arguments = {osoite}}, this);
        });
        return;
    }
    if (!ipnumeroC->isHidden()) {
        ipnumeroC->hide();
        m_app.ipnumeroNakyy = false;
    } else if (verkkoyhteys) {
        ipnumeroC->show();
        m_app.ipnumeroNakyy = true;
        ipnumeroC->update();
    }
}

QStringList PaivyriKalenteriIkkuna::ipnumeroC_valikko() const
{
    QStringList tekstit;
    const QList<platform::network::Interface> liittymat = platform::network::interfaces();
    for (qsizetype i = 0; i < liittymat.size(); ++i) {
        tekstit.append(QString::number(i) + valikonErotin + liittymat.at(i).ip + valikonErotin + liittymat.at(i).mac);
    }
    return tekstit;
}

void PaivyriKalenteriIkkuna::ipnumeroC_ContextualMenuAction(const QString &valinta)
{
    bool luku = false;
    const int index = valinta.section(valikonErotin, 0, 0).toInt(&luku);
    if (!luku) {
        return;
    }
    verkkoyhteys = index;
    ipnumeroC->update();
}

// Log -------------------------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::TallennaLokiTieto(const QString &viesti)
{
    const QDateTime nyt = platform::clock::now().toLocalTime();
    // Microseconds since the computer started (the steady clock of Linux).
    const auto mikrot = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const QStringList osat = {
        u"PKI "_s + viesti,
        // Finnish, as every time and date the program shows, whatever the system's locale.
        QLocale(QLocale::Finnish, QLocale::Finland).toString(nyt.time(), QLocale::LongFormat),
        QString::number(qint64(mikrot)),
        u"Left: "_s + QString::number(Left()),
        u"Top: "_s + QString::number(Top()),
        u"Width: "_s + QString::number(Width()),
        u"Height: "_s + QString::number(Height()),
    };
    loki.append(osat.join(u'\t'));
}

void PaivyriKalenteriIkkuna::PushButton1_Action()
{
    if (nappaimetNyt().testFlag(optio)) {
        loki.clear();
        return;
    }
    auto *ikkuna = new Debugloki;
    ikkuna->naytaRivit(loki);
    ikkuna->show();
}

// Toolbar ---------------------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::TeeToolbar()
{
    platform::Toolbar *palkki = kalenteripalkki::tee(tyokalupalkinTunnus.toString(), painikkeet, this, [this](const QString &tunnus) {
        ToolbarAction(tunnus);
    });
    // Buttons whose windows are not part of the program show dimmed: the program answers the
    // commands that open them once their windows are registered.
    palkki->setItemEnabled(u"vaihdaviikkokaleen"_s, sovelluksenKomento(u"IkkunatViikko"_s));
    palkki->setItemEnabled(u"tehtavalista"_s, sovelluksenKomento(u"IkkunaTehtavalista"_s));
    palkki->setItemEnabled(u"zidoziv"_s, sovelluksenKomento(u"IkkunaKello"_s));
    palkki->setItemEnabled(u"MuistionToolbar"_s, sovelluksenKomento(u"IkkunatOVmemo"_s));
    palkki->attachTo(this);
    tp = palkki;
}

void PaivyriKalenteriIkkuna::ToolbarAction(const QString &tunnus)
{
    if (tunnus == u"vaihdaviikkokaleen") {
        VaihdaViikkokalenteriikkunaan();
    } else if (tunnus == u"kktaakse") {
        SiirryEdelliseenKuukauteen();
    } else if (tunnus == u"tamapaiva") {
        SiirryNykyHetkeen();
    } else if (tunnus == u"kketeen") {
        SiirrySeuraavaanKuukauteen();
    } else if (tunnus == u"tehtavalista") {
        Q_EMIT tehtavalistaPyydetty();
    } else if (tunnus == u"zidoziv") {
        MenuBar12::shared().applicationHandlers().invoke(u"IkkunaKello"_s, 0);
    } else if (tunnus == u"MuistionToolbar") {
        MenuBar12::shared().applicationHandlers().invoke(u"IkkunatOVmemo"_s, 0);
    }
}

void PaivyriKalenteriIkkuna::modePaivitys()
{
    TeeToolbar();
}

void PaivyriKalenteriIkkuna::setToolbarSizeMode(int koko, int muoto)
{
    if (tp) {
        tp->setModes(koko, muoto);
    }
}

void PaivyriKalenteriIkkuna::getToolbarSizeMode(int &koko, int &muoto) const
{
    koko = tp ? tp->sizeMode() : 0;
    muoto = tp ? tp->displayMode() : 0;
}

// Menus -----------------------------------------------------------------------------------------

void PaivyriKalenteriIkkuna::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat(), true);
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenPiilotettavat(), false);
    // The transfer into the desktop's calendar is offered here and in the week window.
    valikot.setVisible({u"MuokkausSiirra_iCaliin"_s}, true);

    valikot.setText(u"SiirryTamaPaiva"_s, text::t(u"globaalitTermit.Nayta_kuluva_kuukausi"));
    const Qt::KeyboardModifiers n = nappaimetNyt();
    if (n.testFlag(optio)) {
        valikot.setText(u"SiirryEdellinenkuukausi"_s, text::t(u"globaalitTermit.Vuosi_taaksepain"));
        valikot.setText(u"SiirrySeuraavakuukausi"_s, text::t(u"globaalitTermit.Vuosi_eteenpain"));
    } else if (n.testFlag(vaihto)) {
        valikot.setText(u"SiirryEdellinenkuukausi"_s, text::t(u"globaalitTermit.Nelja_kuukautta_taaksepa"));
        valikot.setText(u"SiirrySeuraavakuukausi"_s, text::t(u"globaalitTermit.Nelja_kuukautta_eteenpai"));
    } else {
        valikot.setText(u"SiirryEdellinenkuukausi"_s, text::t(u"globaalitTermit.Edellinen_kuukausi"));
        valikot.setText(u"SiirrySeuraavakuukausi"_s, text::t(u"globaalitTermit.Seuraava_kuukausi"));
    }

    valikot.setEnabled({u"KuukausikalenteriPeruskirjasimenkoko"_s}, !(Kuukausikalenteri->skaalaaFontinKoko && Paivittaistapahtumat->skaalaaFontinKoko));

    valikot.setText(u"SisaltoNaytatapahtumamerkinnat"_s,
        m_app.paivittaisetPaivyriin ? text::t(u"globaalitTermit.Ala_nayta_paivittaistapa") : text::t(u"globaalitTermit.Nayta_paivittaistapahtum_4"));
    valikot.setText(u"MuotoNaytaruudukko"_s,
        Kuukausikalenteri->naytaLinjat ? text::t(u"globaalitTermit.Ala_nayta_Kuukausikalent") : text::t(u"globaalitTermit.Nayta_Kuukausikalenterin"));
    valikot.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi_Paivyri_ikkuna"));
    valikot.setText(u"SisaltoToolbar"_s, kalenteripalkki::nakyvyysKohdanTeksti(tp));
    valikot.setText(u"TyokalupalkinnakymaKoko"_s, kalenteripalkki::kokoKohdanTeksti(tp));

    const QList<QAction *> fontit = valikot.itemArray(u"FontFontName"_s);
    for (const QAction *fontti : fontit) {
        const int index = valikot.indexOf(fontti);
        valikot.setChecked(u"FontFontName"_s, fontti->text() == m_app.Paivyri_fontti_kkale_vkp, index);
    }

    // Only what something answers; the rest stays disabled until its window is part of the program.
    const platform::MenuHandlers &omat = valikot.handlers(this);
    for (const QString &nimi : kaytettavat) {
        if (omat.handles(nimi) || sovelluksenKomento(nimi)) {
            valikot.setEnabled({nimi}, true);
        }
    }
}

bool PaivyriKalenteriIkkuna::_FontFontName_Action(int index)
{
    const QAction *kohta = MenuBar12::shared().item(u"FontFontName"_s, index);
    if (!kohta) {
        return true;
    }
    const auto nimi = [kohta] {
        return kohta->text();
    };
    Kuukausikalenteri->Aseta_viikonpaivanfontti(nimi());
    Kuukausikalenteri->Aseta_kalenteriotsikkofontti(nimi());
    Paivittaistapahtumat->Aseta_tekstinFontti(nimi());
    Paivittaistapahtumat->Aseta_otsikkofontti(nimi());
    m_app.Paivyri_fontti_kkale_vkp = nimi();
    m_app.Paivyri_fontti_kkale_ots = nimi();
    m_app.Paivyri_fontti_tapaht_txt = nimi();
    m_app.Paivyri_fontti_tapaht_ots = nimi();
    Kuukausikalenteri->update();
    Paivittaistapahtumat->update();
    SaadaNimipaivakentanKorkeus_vanha();
    return true;
}

bool PaivyriKalenteriIkkuna::_ArkistoUusi_Action()
{
    // The program makes its windows through its registry, which connects them; a window on its
    // own makes the new one itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&PaivyriKalenteriIkkuna::uusiIkkunaPyydetty))) {
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    }
    auto *ikkuna = new PaivyriKalenteriIkkuna(m_app, m_tyopoytakuva);
    ikkuna->nappaimet = nappaimet;
    tuoEteen(ikkuna);
    return true;
}

bool PaivyriKalenteriIkkuna::_FileSulje_Action()
{
    close();
    return true;
}

bool PaivyriKalenteriIkkuna::_SisaltoToolbar_Action()
{
    kalenteripalkki::vaihdaNakyvyys(tp, m_app.paivyri_tyokalupalkkiNakyy);
    return true;
}

bool PaivyriKalenteriIkkuna::_SisaltoNaytatapahtumamerkinnat_Action()
{
    // Each flag is inverted by itself, neither is copied from the other.
    Paivittaistapahtumat->naytaPaivittaistapahtumat = !Paivittaistapahtumat->naytaPaivittaistapahtumat;
    m_app.paivittaisetPaivyriin = !m_app.paivittaisetPaivyriin;
    Paivittaistapahtumat->repaint();
    SaadaNimipaivakentanKorkeus_vanha();
    return true;
}

bool PaivyriKalenteriIkkuna::_SiirryEdellinenkuukausi_Action()
{
    SiirryEdelliseenKuukauteen();
    return true;
}

bool PaivyriKalenteriIkkuna::_SiirrySeuraavakuukausi_Action()
{
    SiirrySeuraavaanKuukauteen();
    return true;
}

bool PaivyriKalenteriIkkuna::_SiirryTamaPaiva_Action()
{
    // Only the month calendar moves; the day block keeps its date.
    const platform::Date tanaan = platform::Date::now();
    Kuukausikalenteri->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    Kuukausikalenteri->LaskePaivaMatriisi();
    Kuukausikalenteri->update();
    SaadaNimipaivakentanKorkeus_vanha();
    return true;
}

bool PaivyriKalenteriIkkuna::_MuotoNaytaruudukko_Action()
{
    Kuukausikalenteri->naytaLinjat = !Kuukausikalenteri->naytaLinjat;
    m_app.PaivyriNaytaRuudukko = Kuukausikalenteri->naytaLinjat;
    Kuukausikalenteri->update();
    return true;
}

bool PaivyriKalenteriIkkuna::_IkkunaVaihdaPivyriViikkokalenteri_Action()
{
    VaihdaViikkokalenteriikkunaan();
    return true;
}

bool PaivyriKalenteriIkkuna::_TyokalupalkinnakymaKoko_Action()
{
    kalenteripalkki::vaihdaKoko(tp);
    return true;
}

bool PaivyriKalenteriIkkuna::_TyokalupalkinnakymaTekstijakuva_Action()
{
    kalenteripalkki::asetaNakyma(tp, 1);
    return true;
}

bool PaivyriKalenteriIkkuna::_TyokalupalkinnakymaVainkuva_Action()
{
    kalenteripalkki::asetaNakyma(tp, 2);
    return true;
}

bool PaivyriKalenteriIkkuna::_TyokalupalkinnakymaVainteksti_Action()
{
    kalenteripalkki::asetaNakyma(tp, 3);
    return true;
}

bool PaivyriKalenteriIkkuna::_FileTeekalenteriikkunastatyopoydantaustakuva_Action()
{
    const int koodi = m_tyopoytakuva.tee(this, devicePixelRatioF());
    if (koodi != 0) {
        tyopoytakuva::kerroVirhe(koodi, this);
        return true;
    }
    if (m_tyopoytakuva.asenna) {
        m_tyopoytakuva.asenna(this);
    }
    return true;
}

#include "moc_paivyrikalenteriikkuna.cpp"
