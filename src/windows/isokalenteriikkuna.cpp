/*
 * Builds the week calendar window and keeps it current: small months and a notes field on the
 * left, and on the right a stacked panel with the week's columns on page 0 and a big month on page
 * 1. The constructor makes the controls at their design places. opened() then gives them the
 * settings held in App, sets the week, places the window and raises m_avattu, which lets moves be
 * stored and resizes be laid out. Signals from App and its event store, several timers and the
 * event filter lead back to a few shared steps. The main one is SaadaNimipaivakentanKorkeus, which
 * must run after a change of fonts, column widths, header texts or banner, because the tops of the
 * hour grids depend on the tallest header.
 */
#include "isokalenteriikkuna.h"

#include "almanac/viikkokalenteri_ui.h"
#include "canvases/nuoliikkunaluokka.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/tekstikangas.h"
#include "isokalenteri_p.h"
#include "lipunnosto.h"
#include "platform/clearbutton.h"
#include "platform/clock.h"
#include "platform/fieldcolours.h"
#include "platform/fieldfocus.h"
#include "platform/filetypes.h"
#include "platform/menus.h"
#include "platform/painting.h"
#include "platform/rtf.h"
#include "platform/spelling.h"
#include "platform/textarea.h"
#include "platform/toolbar.h"
#include "platform/unfocusedselection.h"
#include "state/aikaseuranta.h"
#include "state/app.h"
#include "store/paivatietue.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"
#include "ui/tallentamatonteksti.h"
#include "ui/taustavaricanvas.h"
#include "viikkotekstit.h"
#include "vuorokaudenvaihteentimeri.h"

#include <algorithm>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using platform::Anchor;
using platform::Anchors;

Q_LOGGING_CATEGORY(lcViikkoikkuna, "orvelia.windows.viikko")

namespace
{

constexpr Anchors L = Anchors(Anchor::Left);
constexpr Anchors T = Anchors(Anchor::Top);
constexpr Anchors R = Anchors(Anchor::Right);
constexpr Anchors B = Anchors(Anchor::Bottom);

// The design: the window's content area and the page panel's place in it.
constexpr QSize suunniteltuKoko(1011, 639);
// Its corner is also the origin that sivulle takes off the page controls' places, and its size is
// the starting value of m_paneelinKoko. Page controls are therefore written in window coordinates
// throughout the building code.
constexpr QRect paneelinPaikka(194, 4, 810, 640);

QRect pienenKalenterinPaikka(int n)
{
    // Each step is 120 of height and 5 of gap. Calendar 4 starts at 505 and ends at 625, inside
    // the design height of 639, while calendar 5 would end at 750 and is hidden by
    // nayttoonMahtuvat until the window is taller.
    return {2, 5 + 125 * n, 180, 120};
}

// The small system font of the notes, the date field and its labels.
QFont pieniFontti()
{
    return platform::painting::pixelFont(QString(), 11);
}

} // namespace

// Flag canvas ------------------------------------------------------------------------------------

namespace isokalenteri_p
{

Lippukangas::Lippukangas(IsoKalenteriIkkuna *ikkuna, int index, QWidget *parent)
    : QWidget(parent)
    , m_ikkuna(ikkuna)
    , m_index(index)
{
    // The flag lies on top of its header, so the mouse must pass through it; otherwise a click on
    // that corner would not reach the header.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    kaytaLiittymaa();
}

Lippukangas::~Lippukangas() = default;

bool Lippukangas::nakyy() const
{
    // Slot 0 belongs to the hidden header, and a flag with that index never shows. An empty slot
    // also counts as no flag, so the header's fields and the page panel are read only once a
    // header exists.
    const PaivaKalenteriCanvas *otsake = m_ikkuna->Nimipaivatiedot[std::size_t(m_index)];
    return m_index >= 1 && otsake && otsake->liputuspaiva && m_ikkuna->PagePanel1->currentIndex() == 0;
}

QString Lippukangas::luettavaNimi() const
{
    return nakyy() ? text::t(u"globaalitTermit.Liputus") : QString();
}

QString Lippukangas::luettavaKuvaus() const
{
    return nakyy() ? m_ikkuna->Nimipaivatiedot[std::size_t(m_index)]->pyhapaivanNimi : QString();
}

void Lippukangas::paintEvent(QPaintEvent *)
{
    // Called before the early return, so it runs also for the paint in which a flag has just gone,
    // not only while one is drawn.
    ilmoitaMuutoksesta(this);
    if (!nakyy()) {
        return;
    }
    const auto &liput = Lipunnosto::liput();
    // mikalippu counts from 0 to 10 in LiputusTimeri_Action, whatever the number of pictures. The
    // clamp repeats the last picture when there are fewer: with 8 of them, steps 7 to 10 all draw
    // picture 7. A picture that is null draws nothing.
    const QPixmap &kuva = liput[std::size_t(std::clamp<qint64>(m_ikkuna->mikalippu, 0, qint64(liput.size()) - 1))];
    if (!kuva.isNull()) {
        QPainter p(this);
        p.drawPixmap(QPointF(0, 0), kuva);
    }
}

} // namespace isokalenteri_p

// Services ---------------------------------------------------------------------------------------

viikkoikkuna::Napit IsoKalenteriIkkuna::napit() const
{
    // A key source set in nappaimet goes first. Otherwise the keys are asked for as they are held
    // at this moment, not as they were at the last event Qt delivered.
    const Qt::KeyboardModifiers m = nappaimet ? nappaimet() : QGuiApplication::queryKeyboardModifiers();
    return {.vaihto = m.testFlag(Qt::ShiftModifier), .optio = m.testFlag(Qt::AltModifier)};
}

QString IsoKalenteriIkkuna::infoteksti(bool seuranta) const
{
    // With seuranta true the tracked moments count along with the stored text. The decision to
    // show the strip and the rolling ticks use that form; a banner whose rolling is turned off
    // goes back to the form without them.
    return viikkoikkuna::infoteksti(m_app.infoteksti(), aikaseuranta::bannerinTekstit(m_app.Seurannat), seuranta);
}

tekstikangas *IsoKalenteriIkkuna::infotekstikentta()
{
    return m_infotekstikentta;
}

QTimer *IsoKalenteriIkkuna::InfoTekstiTimer()
{
    return m_InfoTekstiTimer;
}

// Building ---------------------------------------------------------------------------------------

IsoKalenteriIkkuna::IsoKalenteriIkkuna(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    // Drawn while the window is made; the toolbar is built when it opens.
    esihaeToolbarinKuvat();
    setWindowTitle(text::t(u"globaalitTermit.Viikkokalenteri"));
    liitaValikot();
    content()->setMinimumSize(190, 380);
    setDesignSize(suunniteltuKoko);
    setMaximumSize(32000, 32000);
    // Only the controls are made here. Stored fonts, colours, week and place wait for opened(),
    // and koonMuutos and siirretty do nothing until it has set m_avattu.
    rakennaOhjaimet();
}

IsoKalenteriIkkuna::~IsoKalenteriIkkuna() = default;

void IsoKalenteriIkkuna::sivulle(QWidget *ohjain, int sivu, const QRect &paikka, Anchors ankkurit)
{
    // The page becomes the control's parent and so its owner. The place is given in window
    // coordinates: the search field at (194, 12) lands at (0, 8) on its page. The anchors are kept
    // in a list because paneeliMuuttui, not the window, moves these controls when the panel
    // changes size.
    ohjain->setParent(m_sivut[std::size_t(sivu)]);
    ohjain->setGeometry(paikka.translated(-paneelinPaikka.topLeft()));
    m_sivunOhjaimet.append({ohjain, ankkurit});
}

QRect IsoKalenteriIkkuna::ikkunassa(const QWidget *ohjain) const
{
    if (!ohjain) {
        return {};
    }
    const QWidget *vanhempi = ohjain->parentWidget();
    if (!vanhempi || vanhempi == content()) {
        return ohjain->geometry();
    }
    // A control on a page or on the background has a position relative to that parent. Mapping it
    // gives every layout method the same window coordinates; asetaIkkunassa is the way back. The
    // parent must lie inside content() for the mapping to work.
    return QRect(vanhempi->mapTo(content(), ohjain->pos()), ohjain->size());
}

void IsoKalenteriIkkuna::asetaIkkunassa(QWidget *ohjain, const QRect &paikka)
{
    // Callers subtract heights freely, so a negative width or height is cut to 0 here. Controls
    // directly on the content area or the background go through moveControl in window coordinates,
    // while those on a page are mapped into the page and set directly.
    const QRect r(paikka.topLeft(), paikka.size().expandedTo(QSize(0, 0)));
    QWidget *vanhempi = ohjain->parentWidget();
    if (vanhempi == content() || vanhempi == taustaKangas) {
        moveControl(ohjain, r);
        return;
    }
    ohjain->setGeometry(QRect(vanhempi->mapFrom(content(), r.topLeft()), r.size()));
}

void IsoKalenteriIkkuna::paneeliMuuttui()
{
    // The pages follow the panel's size; their controls keep their distances to the anchored
    // edges of it, as the controls of the window do to the window's.
    const QSize uusi = PagePanel1->size();
    // The change is counted from the size last handled, so each resize must pass here exactly
    // once. A panel grown from 810 to 910 wide gives dx 100, which moves a control anchored to the
    // right alone by 100. The new size is stored before the early return to keep the next count
    // right.
    const int dx = uusi.width() - m_paneelinKoko.width();
    const int dy = uusi.height() - m_paneelinKoko.height();
    m_paneelinKoko = uusi;
    if (dx == 0 && dy == 0) {
        return;
    }
    for (const SivunOhjain &s : std::as_const(m_sivunOhjaimet)) {
        if (!s.ohjain) {
            continue;
        }
        const QRect r = platform::anchoredRect(s.ohjain->geometry(), s.ankkurit, dx, dy);
        s.ohjain->setGeometry(QRect(r.topLeft(), r.size().expandedTo(QSize(0, 0))));
    }
}

// One of the small month calendars, in its place of the design.
void IsoKalenteriIkkuna::uusiPieni(int n)
{
    auto *kalenteri = new SkaalautuvaKalenteriCanvas(m_app, content());
    kalenteri->setObjectName(u"pieniKuukausiKalenteri%1"_s.arg(n));
    kalenteri->Event_Open();
    place(kalenteri, pienenKalenterinPaikka(n), L | T);
    pieniKuukausiKalenteri[std::size_t(n)] = kalenteri;
}

// A day's header with its flag; the caller places it.
PaivaKalenteriCanvas *IsoKalenteriIkkuna::uusiOtsake(int i, QWidget *vanhempi)
{
    auto *otsake = new PaivaKalenteriCanvas(m_app, vanhempi);
    otsake->setObjectName(u"Nimipaivatiedot%1"_s.arg(i));
    otsake->installEventFilter(this);
    // The slot is filled before the flag is made, since the flag finds its header through it. The
    // flag is a child of the header and so follows it wherever the layout puts it. A null parent
    // is allowed here because sivulle sets one afterwards.
    Nimipaivatiedot[std::size_t(i)] = otsake;
    auto *lippu = new isokalenteri_p::Lippukangas(this, i, otsake);
    lippu->setObjectName(u"Lippukangas%1"_s.arg(i));
    lippu->setGeometry(1, 1, 17, 15);
    Lippukangas[std::size_t(i)] = lippu;
    return otsake;
}

void IsoKalenteriIkkuna::rakennaOhjaimet()
{
    // The order matters. The background comes first so that later siblings are stacked above it,
    // the pages must exist before the scroll bar and search field are put on them, and
    // yhdistaKalenterit comes last because it walks through whole arrays of calendars, which have
    // to be filled by then.
    rakennaTaustaJaMuistiinpanot();
    rakennaSivut();
    rakennaViikonOhjaimet();
    rakennaAjastimet();
    rakennaPysakoidyt();
    rakennaJakaja();
    yhdistaKalenterit();

    // Changes of the stored events reach the open calendars.
    connect(&m_app.tapahtumavarasto, &store::Tapahtumavarasto::muuttui, this, [this] {
        paivitaKalenterit(true);
    });
    // The small month calendars mark the special days and due dates again.
    connect(&m_app, &App::erityisPaivatMuuttuivat, this, [this] {
        for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
            kalenteri->paivita();
        }
    });
}

void IsoKalenteriIkkuna::paivitaKalenterit(bool vainVarastonMuutos)
{
    // A store change that names its dates reads again only the shown days among them, unless
    // the day has turned since the columns were read (past events may show differently).
    const auto &avaimet = m_app.tapahtumavarasto.muuttuneetAvaimet();
    const QDate tanaan = platform::clock::today();
    // Everything is read again when the call is not about the store, when the store gives no list
    // of changed dates, or when the date has moved on since the last full reading. Otherwise
    // muuttui picks out the days that are named.
    const bool kaikki = !vainVarastonMuutos || !avaimet || m_sarakkeetLuettu != tanaan;
    const auto muuttui = [&](const platform::Date &paiva) {
        if (kaikki) {
            return true;
        }
        const std::optional<quint32> avain = store::avainLukuna(paiva);
        // A date that has no key cannot be looked up and counts as changed. The binary search
        // relies on the store keeping its changed keys in ascending order.
        return !avain || std::binary_search(avaimet->begin(), avaimet->end(), *avain);
    };
    if (kaikki) {
        m_sarakkeetLuettu = tanaan;
    }
    bool sarakeMuuttui = kaikki;
    for (std::size_t i = 0; i < tapahtumaKangas.size(); ++i) {
        // Grid 0 is the list of hours and stands for no day, so a change of particular dates
        // leaves it alone and only a full reading touches it.
        if (i == 0 ? kaikki : muuttui(tapahtumaKangas[i]->kalenterinPaivays)) {
            tapahtumaKangas[i]->paivita();
        }
    }
    for (std::size_t i = 1; i < Nimipaivatiedot.size(); ++i) {
        if (muuttui(Nimipaivatiedot[i]->kalenterinPaivays)) {
            sarakeMuuttui = true;
            Nimipaivatiedot[i]->Merkitse_kaikki();
            Nimipaivatiedot[i]->update();
        }
    }
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        if (vainVarastonMuutos) {
            kalenteri->varastoMuuttui();
        } else {
            kalenteri->paivita();
        }
    }
    if (vainVarastonMuutos) {
        IsoKuukausiKangas->varastoMuuttui();
    } else {
        IsoKuukausiKangas->paivita();
    }
    // Header texts decide the common header height, so the levelling is needed only when some
    // header was marked. It goes through the short timer, so a burst of store changes ends in one
    // levelling.
    if (sarakeMuuttui) {
        TimerSaadaNimipaivakentanKorkeus->start();
    }
}

// The black background, the notes field below the small calendars and those calendars.
void IsoKalenteriIkkuna::rakennaTaustaJaMuistiinpanot()
{
    QWidget *ikkuna = content();

    // Made before the other controls of the content area, so it stays behind them. The notes field
    // is its child, which is why asetaIkkunassa treats this parent like the content area itself.
    taustaKangas = new TaustaVariCanvas(ikkuna);
    taustaKangas->backgroundvari = Qt::black;
    place(taustaKangas, QRect(0, 0, 1011, 639), L | T | R | B);

    ViikkoTekstiKentta = new platform::TextArea(taustaKangas);
    platform::spelling::enable(ViikkoTekstiKentta);
    ViikkoTekstiKentta->setObjectName(u"ViikkoTekstiKentta"_s);
    ViikkoTekstiKentta->setFont(pieniFontti());
    ViikkoTekstiKentta->setAcceptRichText(true);
    platform::tabMovesFocus(ViikkoTekstiKentta);
    platform::hideSelectionWhileUnfocused(ViikkoTekstiKentta);
    ViikkoTekstiKentta->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ViikkoTekstiKentta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::setFieldColours(ViikkoTekstiKentta, Qt::white, Qt::black);
    place(ViikkoTekstiKentta, QRect(1, 390, 178, 242), L | T | B);
    ViikkoTekstiKentta->hide();
    // Qt sends this signal for changes made by code as well as for typing, so loading notes raises
    // the mark too. activated() relies on the mark to decide whether the shown notes must be saved
    // before they are loaded again.
    connect(ViikkoTekstiKentta, &QTextEdit::textChanged, this, [this] {
        // ViikkoTekstiKentta_TextChange
        ViikkoTekstiKenttaaMuutettu = true;
    });

    // Number 2 is missing here on purpose: rakennaPysakoidyt makes it later. All slots are needed
    // before yhdistaKalenterit connects the calendars.
    for (int n : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        uusiPieni(n);
    }
}

// The week and month pages with the week's grids and headers.
void IsoKalenteriIkkuna::rakennaSivut()
{
    QWidget *ikkuna = content();

    PagePanel1 = new QStackedWidget(ikkuna);
    PagePanel1->setObjectName(u"PagePanel1"_s);
    for (QWidget *&sivu : m_sivut) {
        sivu = new QWidget(PagePanel1);
        PagePanel1->addWidget(sivu);
    }
    place(PagePanel1, paneelinPaikka, L | T | R | B);
    // Set before the connection below, so that building the pages does not run PagePanel1_Change
    // while the grids and headers it may need do not exist yet.
    PagePanel1->setCurrentIndex(0);
    // Every change of the page, whoever makes it, runs the page change.
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &IsoKalenteriIkkuna::PagePanel1_Change);
    // The page controls are placed for the panel of the design.
    m_paneelinKoko = paneelinPaikka.size();
    // Brings the panel's resizes to paneeliMuuttui. m_paneelinKoko has to hold the design size by
    // now; otherwise the first resize would shift the page controls by a wrong distance.
    PagePanel1->installEventFilter(this);

    IsoKuukausiKangas = new SkaalautuvaKalenteriCanvas(m_app);
    IsoKuukausiKangas->setObjectName(u"IsoKuukausiKangas"_s);
    IsoKuukausiKangas->Event_Open();
    sivulle(IsoKuukausiKangas, 1, QRect(186, 5, 812, 620), L | T | R | B);

    // Grid 0, the hours, is 100 wide from 202, and the days follow 97 apart from 302: grid 7
    // covers 884 to 981, just left of the scroll bar at 984. MuunnaKokoa and
    // SaadaNimipaivakentanKorkeus later replace the day columns' widths and all the grids' tops.
    for (int i : {7, 6, 5, 4, 3, 2, 0, 1}) {
        auto *ruudukko = new PaivaTapahtumaCanvas(m_app);
        ruudukko->setObjectName(u"tapahtumaKangas%1"_s.arg(i));
        ruudukko->Event_Open();
        const QRect paikka = i == 0 ? QRect(202, 177, 100, 448) : QRect(302 + 97 * (i - 1), 177, 97, 448);
        sivulle(ruudukko, 0, paikka, L | T | B);
        ruudukko->installEventFilter(this);
        connect(ruudukko, &PaivaTapahtumaCanvas::SiirraYlos, this, [this, i] {
            tapahtumaKangas_SiirraYlos(i);
        });
        connect(ruudukko, &PaivaTapahtumaCanvas::SiirraAlas, this, [this, i] {
            tapahtumaKangas_SiirraAlas(i);
        });
        tapahtumaKangas[std::size_t(i)] = ruudukko;
    }
    // tapahtumaKangas_Open: every grid knows its number and its window.
    for (int i = 0; i < 8; ++i) {
        tapahtumaKangas[std::size_t(i)]->Kangasnumero = i;
        tapahtumaKangas[std::size_t(i)]->isantaIkkuna = this;
    }

    // Header 0 is not a day and is made in rakennaAjastimet. The height of 154 given here lasts
    // until the first levelling.
    for (int i : {2, 3, 4, 5, 6, 7, 1}) {
        PaivaKalenteriCanvas *otsake = uusiOtsake(i, nullptr);
        sivulle(otsake, 0, QRect(302 + 97 * (i - 1), 11, 97, 154), L | T);
    }
}

// The week page's scroll bar and search field.
void IsoKalenteriIkkuna::rakennaViikonOhjaimet()
{
    ScrollBar1 = new QScrollBar(Qt::Vertical);
    ScrollBar1->setObjectName(u"ScrollBar1"_s);
    // The value is the first hour shown. A top of 16 suits eight hours at a time (24 - 8);
    // avaaOhjaimet puts in the range for the stored number of hours.
    ScrollBar1->setRange(0, 16);
    ScrollBar1->setValue(0);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(20);
    ScrollBar1->setTracking(true);
    sivulle(ScrollBar1, 0, QRect(984, 177, 16, 448), T | R | B);
    ScrollBar1->installEventFilter(this);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &IsoKalenteriIkkuna::ScrollBar1_ValueChanged);

    NSSearchField1 = new QLineEdit;
    NSSearchField1->setObjectName(u"NSSearchField1"_s);
    platform::clearButtonOnText(NSSearchField1);
    sivulle(NSSearchField1, 0, QRect(194, 12, 108, 32), Anchors());
    connect(NSSearchField1, &QLineEdit::returnPressed, this, &IsoKalenteriIkkuna::NSSearchField1_Action);
}

// The hidden header, the info field and the timers that keep the window current.
void IsoKalenteriIkkuna::rakennaAjastimet()
{
    QWidget *ikkuna = content();

    {
        // Keeps slot 0 filled, so loops over the whole header array need no null test. Loops that
        // concern the days start at 1 and pass it by.
        PaivaKalenteriCanvas *otsake = uusiOtsake(0, ikkuna);
        place(otsake, QRect(-58, 47, 31, 30), L | T);
        otsake->hide();
    }

    LiputusTimeri = new QTimer(this);
    LiputusTimeri->setInterval(120);
    connect(LiputusTimeri, &QTimer::timeout, this, &IsoKalenteriIkkuna::LiputusTimeri_Action);
    LiputusTimeri->start();

    m_infotekstikentta = new tekstikangas(ikkuna);
    m_infotekstikentta->setObjectName(u"infotekstikentta"_s);
    // Starts above the visible area. InfoKentalleTila brings it down to 9 when there is something
    // to show, and moves it out again when there is not.
    place(m_infotekstikentta, QRect(194, -64, 810, 32), L | R);
    m_infotekstikentta->installEventFilter(this);

    m_InfoTekstiTimer = new QTimer(this);
    m_InfoTekstiTimer->setObjectName(u"InfoTekstiTimer"_s);
    m_InfoTekstiTimer->setInterval(500);
    connect(m_InfoTekstiTimer, &QTimer::timeout, this, &IsoKalenteriIkkuna::InfoTekstiTimer_Action);

    vuorokaudenVaihtumisAjastin = new vuorokaudenVaihteenTimeri(this);
    vuorokaudenVaihtumisAjastin->setInterval(1000);
    vuorokaudenVaihtumisAjastin->setObjectName(u"vuorokaudenVaihtumisAjastin"_s);
    connect(vuorokaudenVaihtumisAjastin, &vuorokaudenVaihteenTimeri::Update, this, &IsoKalenteriIkkuna::vuorokaudenVaihtumisAjastin_Update);
    connect(vuorokaudenVaihtumisAjastin, &vuorokaudenVaihteenTimeri::UpdateMonth, this, &IsoKalenteriIkkuna::vuorokaudenVaihtumisAjastin_UpdateMonth);
    vuorokaudenVaihtumisAjastin->start();

    TimerSiirtaaNykyHetkeen = new QTimer(this);
    TimerSiirtaaNykyHetkeen->setObjectName(u"TimerSiirtaaNykyHetkeen"_s);
    // A first value only, and the timer is not started here. selainNykypaivaanAsetus sets the
    // stored idle time and starts it when the window stops being the active one.
    TimerSiirtaaNykyHetkeen->setInterval(1000);
    TimerSiirtaaNykyHetkeen->setSingleShot(true);
    connect(TimerSiirtaaNykyHetkeen, &QTimer::timeout, this, &IsoKalenteriIkkuna::TimerSiirtaaNykyHetkeen_Action);

    TimerNykyPaiva = new QTimer(this);
    TimerNykyPaiva->setInterval(5000);
    connect(TimerNykyPaiva, &QTimer::timeout, this, &IsoKalenteriIkkuna::TimerNykyPaiva_Action);
    TimerNykyPaiva->start();
}

// Parked controls (outside the content area, never seen, still worked by code), then the small
// calendar of the current month, made after them as it always was.
void IsoKalenteriIkkuna::rakennaPysakoidyt()
{
    QWidget *ikkuna = content();

    const QFont pieni = pieniFontti();
    BevelButton1 = new QPushButton(text::t(u"globaalitTermit.Infon_tila"), ikkuna);
    BevelButton1->setFont(pieni);
    BevelButton1->setFocusPolicy(Qt::NoFocus);
    place(BevelButton1, QRect(-65, -30, 38, 22), L | T);
    // BevelButton1_Action does nothing.

    poistoteksti = new QLabel(u"x"_s, ikkuna);
    poistoteksti->setObjectName(u"poistoteksti"_s);
    poistoteksti->setFont(pieni);
    poistoteksti->setAlignment(Qt::AlignCenter);
    poistoteksti->installEventFilter(this);
    place(poistoteksti, QRect(147, -72, 20, 20), L | T);

    haePaivaKentta = new QLineEdit(ikkuna);
    haePaivaKentta->setObjectName(u"haePaivaKentta"_s);
    haePaivaKentta->setFont(pieni);
    haePaivaKentta->installEventFilter(this);
    place(haePaivaKentta, QRect(79, -52, 88, 20), L | T);

    haePaivaOtsi = new QLabel(text::t(u"globaalitTermit.Hae_paiva"), ikkuna);
    haePaivaOtsi->setFont(pieni);
    place(haePaivaOtsi, QRect(79, -73, 66, 20), L | T);

    {
        // Takes slot 0 over from the flag that uusiOtsake made with the hidden header; that one
        // stays a child of its header. Neither is drawn, because index 0 never shows a flag.
        auto *lippu = new isokalenteri_p::Lippukangas(this, 0, ikkuna);
        place(lippu, QRect(-58, 11, 17, 15), L | T);
        Lippukangas[0] = lippu;
    }

    uusiPieni(2);
}

// The splitter above the notes field and the timers that even out the headers' height.
void IsoKalenteriIkkuna::rakennaJakaja()
{
    QWidget *ikkuna = content();

    SmartSplitter1 = new SmartSplitter(ikkuna);
    SmartSplitter1->setObjectName(u"SmartSplitter1"_s);
    place(SmartSplitter1, QRect(-7, 375, 195, 15), L | T);
    connect(SmartSplitter1, &SmartSplitter::Open, this, &IsoKalenteriIkkuna::SmartSplitter1_Open);
    connect(SmartSplitter1, &SmartSplitter::MouseDrag, this, &IsoKalenteriIkkuna::SmartSplitter1_MouseDrag);
    connect(SmartSplitter1, &SmartSplitter::MouseUp, this, &IsoKalenteriIkkuna::SmartSplitter1_MouseUp);

    TimerNimipaivakentanTasaus = new QTimer(this);
    TimerNimipaivakentanTasaus->setInterval(300);
    TimerNimipaivakentanTasaus->setSingleShot(true);
    connect(TimerNimipaivakentanTasaus, &QTimer::timeout, this, &IsoKalenteriIkkuna::SaadaNimipaivakentanKorkeus);
    TimerNimipaivakentanTasaus->start();

    // Starting a running timer begins its wait again, so changes less than 100 ms apart lead to a
    // single levelling after the last of them. The 300 ms timer before it does the same work once
    // after building.
    TimerSaadaNimipaivakentanKorkeus = new QTimer(this);
    TimerSaadaNimipaivakentanKorkeus->setInterval(100);
    TimerSaadaNimipaivakentanKorkeus->setSingleShot(true);
    connect(TimerSaadaNimipaivakentanKorkeus, &QTimer::timeout, this, &IsoKalenteriIkkuna::SaadaNimipaivakentanKorkeus);
}

// The headers and the month calendars reach back to the window; the splitter takes its place.
void IsoKalenteriIkkuna::yhdistaKalenterit()
{
    // Nimipaivatiedot_Open: every header knows its window.
    for (PaivaKalenteriCanvas *otsake : Nimipaivatiedot) {
        otsake->isantaIkkuna = this;
        connect(otsake, &PaivaKalenteriCanvas::paivaTapahtumanLisaysPyydetty, this, &IsoKalenteriIkkuna::paivaTapahtumanLisaysPyydetty);
        ikkunakomennot::valitaPyynnot(otsake, this);
    }
    // The calendars' requests for other windows are the window's own.
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        connect(ruudukko, &PaivaTapahtumaCanvas::paivaTapahtumanLisaysPyydetty, this, &IsoKalenteriIkkuna::paivaTapahtumanLisaysPyydetty);
        connect(ruudukko, &PaivaTapahtumaCanvas::paivaTapahtumaIkkunaPyydetty, this, &IsoKalenteriIkkuna::paivaTapahtumaIkkunaPyydetty);
        connect(ruudukko, &PaivaTapahtumaCanvas::kalenteritPaivitettava, this, &IsoKalenteriIkkuna::kalenteritPaivitettava);
        ikkunakomennot::valitaPyynnot(ruudukko, this);
    }
    // The month calendars' clicks that show a week or a month.
    const auto kuuntele = [this](SkaalautuvaKalenteriCanvas *kalenteri) {
        connect(kalenteri, &SkaalautuvaKalenteriCanvas::paivaTapahtumanLisaysPyydetty, this, &IsoKalenteriIkkuna::paivaTapahtumanLisaysPyydetty);
        connect(kalenteri, &SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaPyydetty, this, &IsoKalenteriIkkuna::paivaTapahtumaIkkunaPyydetty);
        ikkunakomennot::valitaPyynnot(kalenteri, this);
        connect(kalenteri, &SkaalautuvaKalenteriCanvas::viikkoPyydetty, this, [this](const platform::Date &maanantai) {
            naytaViikkoEtuikkunassa(maanantai);
        });
        // The lambda needs no window of its own, since the static call finds the one in front. The
        // window is still given as context, so the connection ends with it.
        connect(kalenteri, &SkaalautuvaKalenteriCanvas::isoKuukausiPyydetty, this, [](int vuosi, int kuukausi) {
            naytaKuukausiEtuikkunassa(vuosi, kuukausi);
        });
    };
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kuuntele(kalenteri);
    }
    kuuntele(IsoKuukausiKangas);

    // The splitter opens with the window: it takes the notes field and its stored place.
    SmartSplitter1->handleOpen();

    connect(&m_app, &App::ulkoasuMuuttui, this, &IsoKalenteriIkkuna::modePaivitys);
    // Changed settings show at once, as in the planner.
    m_naytto = nayttoasetukset(m_app);
    // The display settings are read into m_naytto before connecting, so the first change already
    // has something to be compared with in asetuksetMuuttuivat.
    connect(&m_app, &App::settingsChanged, this, &IsoKalenteriIkkuna::asetuksetMuuttuivat);
}

void IsoKalenteriIkkuna::asetuksetMuuttuivat()
{
    Aseta_varit();
    // The banner's editor changes these one at a time; every week window follows at once.
    lueInfotekstinAsetukset();
    avaaInfoKentta();
    update();
    const Nayttoasetukset naytto = nayttoasetukset(m_app);
    // Colours and banner are applied on every change of settings, but marking all headers and
    // levelling them again is costlier. It is done only when the settings that affect them differ
    // from the copy kept from last time.
    if (naytto == m_naytto) {
        return;
    }
    m_naytto = naytto;
    // The hour grids and month calendars mark their own days again.
    const auto &nimet = naytto.nimipaivatViikkokalenterissa;
    for (std::size_t i = 1; i < Nimipaivatiedot.size(); ++i) {
        Nimipaivatiedot[i]->Aseta_nimipaivanaytto(nimet[0], nimet[1], nimet[2]);
        Nimipaivatiedot[i]->Merkitse_kaikki();
        Nimipaivatiedot[i]->update();
    }
    TimerSaadaNimipaivakentanKorkeus->start();
}

// Opening ----------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::opened()
{
    avaaOhjaimet();

    // The stored place as it stands now; moves during the opening store new values.
    vasenreunaalussa = m_app.selainleft;
    ylareunaalussa = m_app.selaintop;

    // The font menu, built once for the shared menu bar.
    MenuBar12::shared().fillFontItems(platform::painting::fontFamilies());

    avaaPienetKalenterit();
    avaaIsoKuukausi();
    avaaPaivasarakkeet();

    // Colours and title.
    Aseta_varit();
    kuukaudet = text::t(u"globaalitTermit.Tammikuu_Helmikuu_Maali").split(u',');
    // Needs the week set by avaaPaivasarakkeet for the week page's title and the month names split
    // just before for the month page's title.
    IkkunanOtsikko();

    avaaInfoKentta();

    // Fonts of every calendar from the base size.
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->naytaKalenteriPaivienPohjaVari = true;
        kalenteri->naytaViikkoNimienPohjaVari = true;
        kalenteri->naytaViikkonumeroidenPohjaVari = true;
    }
    SaadaFontinKoko(double(m_app.ViikkokalenterinPeruskirjasimenKoko));

    // Dropped iCalendar files.
    setAcceptDrops(true);

    // Toolbar and notes; no control keeps the focus.
    TeeToolbar();
    NaytaKatkeViikkoTekstiKentta(m_app.ViikkokalenterinViikkoTekstiKenttaNakyy);
    holdFocusInWindow();

    // The desktop-picture timer's mode, once per run.
    Q_EMIT tyopoytakuvaAjastinAsetettava();

    avaaSijoitus();
    // Raised only after avaaSijoitus, so that placing the window is not taken for a move to be
    // stored. The two calls after it then do once, by hand, what siirretty and koonMuutos skipped
    // until now.
    m_avattu = true;
    siirretty();
    koonMuutos();

    SaadaNimipaivakentanKorkeus();
}

// The controls' own opening: the month page, the hour scroll bar, the banner and the search field.
void IsoKalenteriIkkuna::avaaOhjaimet()
{
    IsoKuukausiKangas->LaskePaivaMatriisi();
    {
        // ScrollBar1_Open: the stored first hour, then the range. A first hour beyond the range
        // is shown as the range's last.
        const int alku = int(m_app.Viikkokalenteri_paivittais_AikaAlkaa);
        const int maksimi = int(24 - m_app.Viikkokalenteri_paivittais_tuntejaKerralla);
        // With the signal blocked, ScrollBar1_ValueChanged stays silent while the range is half
        // set. The grids get their hours from the explicit call below, which also leaves their
        // popups alone.
        const QSignalBlocker esto(ScrollBar1);
        ScrollBar1->setValue(alku);
        ScrollBar1->setMaximum(std::max(0, maksimi));
        // The value is set twice because the bar limits it to the range in force. With a stored
        // first hour of 18 and 4 hours at a time, the first call stops at the old top of 16; once
        // the top is 20 the second one reaches 18. With 10 hours at a time the top is 14, and a
        // stored 16 is shown as 14.
        ScrollBar1->setValue(alku);
    }
    ruudukoilleTunnit(ScrollBar1->value(), false);
    lueInfotekstinAsetukset();
    // NSSearchField1_Open
    NSSearchField1->setPlaceholderText(text::t(u"globaalitTermit.Hae_paiva"));
    NSSearchField1->setFont(platform::painting::pixelFont(NSSearchField1->font().family(), 10.5));
}

// The small month calendars from the previous month on.
void IsoKalenteriIkkuna::avaaPienetKalenterit()
{
    nayttoonMahtuvat(1, true);
    pienetKalenteritTanaan();
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->SalliLinkkausIsooKuukausiKalenteriin = true;
        // An empty stored font name means no choice has been made, and the calendar keeps the font
        // it has. The big month, the day columns and the headers follow the same rule.
        if (!m_app.Viikkokalenteri_fontti_pikkukk_ots.isEmpty()) {
            kalenteri->Aseta_kalenteriotsikkofontti(m_app.Viikkokalenteri_fontti_pikkukk_ots);
        }
        if (!m_app.Viikkokalenteri_fontti_pikkukk_vpk.isEmpty()) {
            kalenteri->Aseta_viikonpaivanfontti(m_app.Viikkokalenteri_fontti_pikkukk_vpk);
        }
        kalenteri->korostaKuluvanKuunOtsikko = true;
    }
}

// The big month page.
void IsoKalenteriIkkuna::avaaIsoKuukausi()
{
    IsoKuukausiKangas->naytaLinjat = m_app.ViikkokalenteriNaytaIsonKuukausikalenterinViivat;
    if (!m_app.Viikkokalenteri_fontti_isoKK_ots.isEmpty()) {
        IsoKuukausiKangas->Aseta_kalenteriotsikkofontti(m_app.Viikkokalenteri_fontti_isoKK_ots);
    }
    if (!m_app.Viikkokalenteri_fontti_isoKK_vpk.isEmpty()) {
        IsoKuukausiKangas->Aseta_viikonpaivanfontti(m_app.Viikkokalenteri_fontti_isoKK_vpk);
    }
    // Holds only until SaadaFontinKoko, later in the same opening, gives the weekday names a size
    // derived from the stored base size.
    IsoKuukausiKangas->Aseta_viikonpaivanfontinkoko(14);
    IsoKuukausiKangas->naytaKalenteriPaivienPohjaVari = true;
    IsoKuukausiKangas->naytaViikkoNimienPohjaVari = true;
    IsoKuukausiKangas->naytaViikkonumeroidenPohjaVari = true;
}

// The day columns and their headers from the Monday of this week.
void IsoKalenteriIkkuna::avaaPaivasarakkeet()
{
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        ruudukko->naytaTapahtumienPohjaVari = true;
        if (!m_app.Viikkokalenteri_fontti_tapahtumat_txt.isEmpty()) {
            ruudukko->Aseta_tekstinFontti(m_app.Viikkokalenteri_fontti_tapahtumat_txt);
        }
    }
    for (std::size_t k = 1; k < Nimipaivatiedot.size(); ++k) {
        PaivaKalenteriCanvas *otsake = Nimipaivatiedot[k];
        if (!m_app.Viikkokalenteri_fontti_viikkoNimet_ots.isEmpty()) {
            otsake->Aseta_otsikkofontti(m_app.Viikkokalenteri_fontti_viikkoNimet_ots);
        }
        if (!m_app.Viikkokalenteri_fontti_viikkoNimet_txt.isEmpty()) {
            otsake->Aseta_tekstinFontti(m_app.Viikkokalenteri_fontti_viikkoNimet_txt);
        }
        otsake->pre_an_nayta_index = 1;
        const auto &nimet = m_app.naytaNimiPaivatViikkoKalessa;
        otsake->Aseta_nimipaivanaytto(nimet[0], nimet[1], nimet[2]);
        otsake->piirraKehys = true;
        otsake->naytaKuluvaPaiva = true;
        otsake->naytaPohjavariKaikissa = true;
    }
    Nimipaivatiedot[7]->piirraOikeaReuna = true;
    tapahtumaKangas[7]->piirraOikeaReuna = true;
    tapahtumaKangas[0]->onKellonAikaLista = true;
    // The week is set last, when the columns already have their fonts, name-day choices and
    // markings. It starts from the Monday of the current week.
    asetaViikko(viikkoikkuna::maanantai(platform::Date::now()), false);
}

void IsoKalenteriIkkuna::lueInfotekstinAsetukset()
{
    tekstikangas *banneri = m_infotekstikentta;
    banneri->Textcolor(m_app.viikkokalenteri.gvari_teksti_infoteksti);
    banneri->Taustavari(m_app.viikkokalenteri.gvari_pohja_infoteksti);
    // A size of 0 or less and an empty font name count as not chosen and leave the banner's
    // present values in place.
    if (m_app.infotekstinkoko > 0) {
        banneri->Textsize(m_app.infotekstinkoko);
    }
    if (!m_app.infotekstinfontti.isEmpty()) {
        banneri->Textfont(m_app.infotekstinfontti);
    }
    // The stored text alone until the next tick adds the tracked moments.
    banneri->Text(m_app.infoteksti());
    banneri->update();
}

// The info strip and the banner's settings.
void IsoKalenteriIkkuna::avaaInfoKentta()
{
    naytaInfoKentta = !infoteksti(true).isEmpty();
    InfoKentalleTila(naytaInfoKentta);
    m_infotekstikentta->Rullaus(m_app.infotekstinrullaus);
    m_infotekstikentta->Keskitys(m_app.infotekstinkeskitys);
    // The stored speed is the wait between steps in milliseconds. The lower limit of 1 matters,
    // because a QTimer with interval 0 fires on every round of the event loop; the upper one keeps
    // the value well within an int.
    m_InfoTekstiTimer->setInterval(int(std::clamp<qint64>(m_app.infotekstinrullausnopeus, 1, 60000)));
    if (m_app.infotekstinrullaus && naytaInfoKentta) {
        m_InfoTekstiTimer->start();
    } else {
        m_InfoTekstiTimer->stop();
    }
}

// The place and size: the first fit to the screen, then the stored frame.
void IsoKalenteriIkkuna::avaaSijoitus()
{
    viikkoikkuna::Sijoitus s;
    s.ikkuna = geometry();
    // The first screen's free area. If the list is empty, the window's own size at the origin
    // stands in, so the fitting always has an area to work with.
    s.naytto = platform::screenAreas().value(0, QRect(QPoint(0, 0), size()));
    s.minimipudotus = otsakepalkinminimipudotus();
    s.minimikorkeus = minimumSizeHint().height();
    s.alaReuna = frameMargins().bottom();
    // A place counts as stored when the settings come from version 5 or later, or when a window
    // has stored one since. Otherwise only the left and top remembered at the start of opening are
    // passed on, and width and height keep the structure's own values.
    s.tallennettu = m_app.versionumeroPreferensseista[0] >= 5 || m_app.selaimenPaikkaTallessa;
    s.left = vasenreunaalussa;
    s.top = ylareunaalussa;
    if (s.tallennettu) {
        s.left = m_app.selainleft;
        s.top = m_app.selaintop;
        s.leveys = m_app.selaimenLeveys;
        s.korkeus = m_app.selaimenKorkeus;
    }
    setGeometry(viikkoikkuna::avausSijoitus(s));
}

// Layout -----------------------------------------------------------------------------------------

int IsoKalenteriIkkuna::sisaKorkeus() const
{
    return content()->height();
}

void IsoKalenteriIkkuna::nayttoonMahtuvat(int ensimmainen, bool muistiinpanotKoskevat)
{
    const int korkeus = sisaKorkeus();
    for (int i = ensimmainen; i < int(pieniKuukausiKalenteri.size()); ++i) {
        SkaalautuvaKalenteriCanvas *kalenteri = pieniKuukausiKalenteri[std::size_t(i)];
        const QRect r = ikkunassa(kalenteri);
        // A calendar is hidden unless it fits whole: with 639 of height, calendar 4 ending at 625
        // stays and calendar 5 ending at 750 goes. Calendars before ensimmainen are not touched.
        if (korkeus < r.top() + r.height()) {
            kalenteri->hide();
        } else if (!(muistiinpanotKoskevat && i >= 3 && !ViikkoTekstiKentta->isHidden())) {
            // Reached for a calendar that fits. With muistiinpanotKoskevat set and the notes field
            // shown, numbers 3 and up are left as they are instead, since the notes take the space
            // where they would appear.
            kalenteri->show();
        }
    }
}

void IsoKalenteriIkkuna::MuunnaKokoa()
{
    // The seven days share the width between the panel's left edge and the scroll bar, so the
    // panel's own controls must already have followed its resize. Day i starts at alku + leveys *
    // (i - 1), and its grid and header get the same left edge and width. Tops and heights are
    // kept; they belong to SaadaNimipaivakentanKorkeus.
    const viikkoikkuna::Sarakkeet s = viikkoikkuna::sarakkeet(ikkunassa(PagePanel1).left(), ikkunassa(ScrollBar1).left());
    for (int i = 1; i <= 7; ++i) {
        const int vasen = s.alku + s.leveys * (i - 1);
        for (QWidget *ohjain : {static_cast<QWidget *>(tapahtumaKangas[std::size_t(i)]), static_cast<QWidget *>(Nimipaivatiedot[std::size_t(i)])}) {
            const QRect r = ikkunassa(ohjain);
            asetaIkkunassa(ohjain, QRect(vasen, r.top(), s.leveys, r.height()));
        }
    }
}

void IsoKalenteriIkkuna::SaadaNimipaivakentanKorkeus()
{
    // A header's required height is what its text needs at its width; worked out here rather
    // than waiting for a paint, so that a header made 0 pixels high still gets its height back.
    // The header keeps the layout for its paint.
    int h = 0;
    // All seven headers get the height of the one that needs most, so that the hour grids can
    // share one top. The need depends on the width, because text wraps, so MuunnaKokoa has to run
    // before this when the columns change.
    for (std::size_t i = 1; i < Nimipaivatiedot.size(); ++i) {
        PaivaKalenteriCanvas *otsake = Nimipaivatiedot[i];
        const int tarve = otsake->laskeAsettelu(otsake->width(), otsake->height()).vaadittavaKorkeus;
        h = std::max(h, tarve);
    }
    const QRect tunnit = ikkunassa(tapahtumaKangas[0]);
    // The present bottom edge of the hours column is kept as the bottom for every grid and the
    // scroll bar. Only their tops move, and the heights take up the difference.
    const int alareuna = tunnit.top() + tunnit.height();
    for (std::size_t i = 1; i < Nimipaivatiedot.size(); ++i) {
        const QRect r = ikkunassa(Nimipaivatiedot[i]);
        asetaIkkunassa(Nimipaivatiedot[i], QRect(r.left(), r.top(), r.width(), h));
    }
    // Headers start at 11 without the banner and at 46 with it, so the sum leaves 8 between
    // headers and grids either way. With h = 154 the grids start at 173 (header bottom 165) or at
    // 208 (header bottom 200).
    const int t = h + 15 + 4 + (naytaInfoKentta ? 35 : 0);
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        const QRect r = ikkunassa(ruudukko);
        asetaIkkunassa(ruudukko, QRect(r.left(), t, r.width(), alareuna - t));
    }
    const QRect r = ikkunassa(ScrollBar1);
    asetaIkkunassa(ScrollBar1, QRect(r.left(), t, r.width(), alareuna - t));
}

void IsoKalenteriIkkuna::InfoKentalleTila(bool nayta)
{
    const QRect banneri = ikkunassa(m_infotekstikentta);
    if (nayta) {
        if (m_app.infotekstinrullaus) {
            m_InfoTekstiTimer->start();
        } else {
            m_InfoTekstiTimer->stop();
        }
        asetaIkkunassa(m_infotekstikentta, QRect(banneri.left(), 9, banneri.width(), banneri.height()));
    } else {
        m_InfoTekstiTimer->stop();
        // Moved out of sight, not hidden.
        asetaIkkunassa(m_infotekstikentta, QRect(banneri.left(), -400, banneri.width(), banneri.height()));
    }
    // Must be set before the levelling at the end of this method, which reads it to find the
    // grids' top.
    naytaInfoKentta = nayta;
    const int d = nayta ? 46 : 11;
    const QRect paneeli = ikkunassa(PagePanel1);
    // The panel makes room for the strip. With 639 of content height it stands at 4 and is 640
    // high without the banner, and at 39 and 601 high with it. Its resize reaches the page
    // controls through paneeliMuuttui.
    const int korkeus = sisaKorkeus() + 1 - (nayta ? 39 : 0);
    asetaIkkunassa(PagePanel1, QRect(paneeli.left(), d - 7, paneeli.width(), korkeus));
    SaadaNimipaivakentanKorkeus();
}

void IsoKalenteriIkkuna::SaadaFontinKoko(double perusKoko)
{
    // All sizes come from the one base size, so calendars keep their proportions when it changes.
    // The hours column has a size of its own. The headers are levelled as soon as they have their
    // new fonts, since larger text needs more height.
    const viikkoikkuna::Fonttikoot k = viikkoikkuna::fonttikoot(perusKoko);
    for (std::size_t i = 1; i <= 7; ++i) {
        Nimipaivatiedot[i]->Aseta_tekstiFontinKoko(k.teksti);
        Nimipaivatiedot[i]->Aseta_otsikkoFontinKoko(k.otsikko);
        Nimipaivatiedot[i]->update();
        tapahtumaKangas[i]->Aseta_tekstiFontinKoko(k.teksti);
        tapahtumaKangas[i]->update();
    }
    tapahtumaKangas[0]->Aseta_tekstiFontinKoko(k.tunnit);
    tapahtumaKangas[0]->update();
    SaadaNimipaivakentanKorkeus();
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->Aseta_viikonpaivanfontinkoko(k.pienet);
        kalenteri->Aseta_kalenteriotsikkofontinkoko(k.pienet);
        kalenteri->update();
    }
    IsoKuukausiKangas->Aseta_viikonpaivanfontinkoko(k.otsikko);
    IsoKuukausiKangas->Aseta_kalenteriotsikkofontinkoko(k.isoOtsikko);
    IsoKuukausiKangas->update();
}

void IsoKalenteriIkkuna::Aseta_varit()
{
    const prefs::ViikkokalenteriModuuli &v = m_app.viikkokalenteri;
    // Set first, because the code below reads the colour back from the background. The calendars
    // fill their whole area only if that colour is fully opaque; with a translucent one the fill
    // would cover what should show through from behind.
    taustaKangas->Aseta_backgroundvari(v.gvari_selain_pohja);
    // The small calendars and the hour grids stand on the background's colour: filled with it
    // themselves they cover their area, which lets them keep their picture between paints.
    const bool peittavat = taustaKangas->backgroundvari.alpha() == 255;
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->naytaKokoPohjanVari = peittavat;
        kalenteri->Aseta_kokoPohjanVari(taustaKangas->backgroundvari);
        kalenteri->Aseta_taulukonPohjaVari(v.gvari_lista_pohjaV);
        kalenteri->Aseta_viikkonumeroidenPohjaVari(v.gvari_vk_kkp_vknrt);
        kalenteri->Aseta_viikonpaivanNimienPohjavari(v.gvari_vk_kkp_vkpt);
    }
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        ruudukko->Aseta_ohutLinjavari(v.gvari_tapahtumakalenteri_linjavari);
        ruudukko->alustanVari = taustaKangas->backgroundvari;
    }
    for (std::size_t i = 1; i < Nimipaivatiedot.size(); ++i) {
        Nimipaivatiedot[i]->Aseta_ohutLinjavari(v.gvari_tapahtumakalenteri_linjavari);
    }
    IsoKuukausiKangas->Aseta_taulukonPohjaVari(v.gvari_vk_kki_phj);
    IsoKuukausiKangas->Aseta_viikkonumeroidenPohjaVari(v.gvari_vk_kki_vknrt);
    IsoKuukausiKangas->Aseta_viikonpaivanNimienPohjavari(v.gvari_vk_kki_vkpt);
    IsoKuukausiKangas->Aseta_linjavari(v.gvari_skaalautuvanKalenterin_linjavari);
}

void IsoKalenteriIkkuna::IkkunanOtsikko()
{
    // The week page is titled from the dates of headers 1 and 7, its first and last day, and the
    // month page from the date of the big month. Call this after those dates or the page have
    // changed; another page leaves the title as it is.
    switch (PagePanel1->currentIndex()) {
    case 0:
        setWindowTitle(viikkoikkuna::viikkoOtsikko(
            Nimipaivatiedot[1]->KerroPaivaysTiedot(), Nimipaivatiedot[7]->KerroPaivaysTiedot(), text::t(u"globaalitTermit.Viikko")));
        break;
    case 1: {
        const platform::Date paiva = IsoKuukausiKangas->KerroPaivaysTiedot();
        setWindowTitle(viikkoikkuna::kuukausiOtsikko(paiva.month(), paiva.year(), kuukaudet));
        break;
    }
    default:
        break;
    }
}

void IsoKalenteriIkkuna::koonMuutos()
{
    if (!m_avattu) {
        return;
    }
    // The order is deliberate: first which small months fit, then the column widths, then the
    // heights that depend on those widths. The splitter comes last, and its place is read after
    // behave() for cutting the calendars beneath it.
    nayttoonMahtuvat(1, true);
    MuunnaKokoa();
    SaadaNimipaivakentanKorkeus();
    SmartSplitter1->behave();
    if (!SmartSplitter1->isHidden()) {
        const QRect r = ikkunassa(SmartSplitter1);
        KatkeAllaOlevaKalenteri(r.left(), r.top());
    }
}

int IsoKalenteriIkkuna::otsakepalkinminimipudotus() const
{
    // Below the top of the screen's free area by the title bar; the menu bar and the toolbar
    // are inside the window.
    return titleBarHeight();
}

void IsoKalenteriIkkuna::siirretty()
{
    if (!m_avattu) {
        return;
    }
    keepTopOnScreen();
    // Read after keepTopOnScreen, so that a corrected position is what gets stored. normalGeometry
    // gives the place of the ordinary window even while it is maximised, so a maximised position
    // never replaces it.
    m_app.selaintop = normalGeometry().top();
    m_app.selainleft = normalGeometry().left();
    m_app.selaimenPaikkaTallessa = true;
}

void IsoKalenteriIkkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    siirretty();
}

// Hours ------------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::ruudukoilleTunnit(int ensimmainen, bool suljePonnahdukset)
{
    const int tunteja = int(m_app.Viikkokalenteri_paivittais_tuntejaKerralla);
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        if (suljePonnahdukset) {
            ruudukko->suljePonnahdus();
        }
        // The end is the first hour plus the stored number of hours: from 8 with 10 hours at a
        // time, the grids show 8 to 18. Every column, the hours list included, gets the same pair
        // and stays in line.
        ruudukko->Aseta_alkuJaLoppuaika(ensimmainen, ensimmainen + tunteja);
        // Only the shown hours change: the day's events stay loaded, so a scroll repaints.
        ruudukko->update();
    }
}

void IsoKalenteriIkkuna::suljeRuudukoidenPonnahdukset()
{
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        ruudukko->suljePonnahdus();
    }
}

void IsoKalenteriIkkuna::ScrollBar1_ValueChanged()
{
    ruudukoilleTunnit(ScrollBar1->value(), true);
}

void IsoKalenteriIkkuna::Aseta_tuntirajat()
{
    const int tunteja = int(m_app.Viikkokalenteri_paivittais_tuntejaKerralla);
    ScrollBar1->setValue(int(m_app.Viikkokalenteri_paivittais_AikaAlkaa));
    ScrollBar1->setMaximum(std::max(0, 24 - tunteja));
    ScrollBar1->setValue(int(m_app.Viikkokalenteri_paivittais_AikaAlkaa));
    // The bar reports a change only when its value moves, yet the number of hours may have changed
    // with the value standing still. The grids are therefore set here in any case, from the value
    // the bar accepted, and marked to be read again as well.
    const int v = ScrollBar1->value();
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        ruudukko->Aseta_alkuJaLoppuaika(v, v + tunteja);
        ruudukko->MerkitseKaikki();
        ruudukko->update();
    }
}

bool IsoKalenteriIkkuna::ScrollBar1_MouseWheel(int pystyyn)
{
    // The bar keeps the sum within its range, so a turn past either end simply stops there.
    ScrollBar1->setValue(ScrollBar1->value() + pystyyn);
    return false;
}

bool IsoKalenteriIkkuna::tapahtumaKangas_MouseWheel(int vaakaan, int pystyyn)
{
    Q_UNUSED(vaakaan);
    if (napit().optio && pystyyn != 0) {
        // With the option key a turn of the wheel in either direction goes straight to the stored
        // first hour.
        ScrollBar1->setValue(int(m_app.Viikkokalenteri_paivittais_AikaAlkaa));
    } else {
        ScrollBar1->setValue(ScrollBar1->value() + pystyyn);
    }
    // Needed besides the closing in ruudukoilleTunnit: at the end of the range the bar's value
    // does not change, no signal comes, and an open popup would stay.
    suljeRuudukoidenPonnahdukset();
    return false;
}

void IsoKalenteriIkkuna::tapahtumaKangas_SiirraYlos(int index)
{
    const PaivaTapahtumaCanvas *ruudukko = tapahtumaKangas[std::size_t(std::clamp(index, 0, 7))];
    // The step is worked out from the number of hours the asking grid shows, the current first
    // hour and the stored one. Setting it on the bar is enough, because the bar's signal passes
    // the new hours to every column.
    ScrollBar1->setValue(
        viikkoikkuna::tunnitYlos(int(ruudukko->loppuaika - ruudukko->alkuaika), ScrollBar1->value(), int(m_app.Viikkokalenteri_paivittais_AikaAlkaa)));
}

void IsoKalenteriIkkuna::tapahtumaKangas_SiirraAlas(int index)
{
    const PaivaTapahtumaCanvas *ruudukko = tapahtumaKangas[std::size_t(std::clamp(index, 0, 7))];
    ScrollBar1->setValue(viikkoikkuna::tunnitAlas(
        int(ruudukko->loppuaika - ruudukko->alkuaika), ScrollBar1->value(), ScrollBar1->maximum(), int(m_app.Viikkokalenteri_paivittais_AikaAlkaa)));
}

bool IsoKalenteriIkkuna::Nimipaivatiedot_MouseDown()
{
    // The press only closes open arrow windows and is not used up: the event filter lets it go on
    // to the header, which still gets its click.
    if (NuoliIkkunaOnAuki) {
        SuljeNuoliIkkunat();
    }
    return false;
}

// Flags, banner and timers -----------------------------------------------------------------------

void IsoKalenteriIkkuna::LiputusTimeri_Action()
{
    bool liputus = false;
    for (std::size_t i = 1; i <= 7; ++i) {
        if (Nimipaivatiedot[i]->liputuspaiva) {
            liputus = true;
            break;
        }
    }
    // Without a flag day in the week the frame counter stands still and nothing is painted,
    // although the timer keeps running and notices when a week with one is shown.
    if (!liputus) {
        return;
    }
    // Counts 0 to 10 and starts over, eleven frames at 120 ms each, about 1.3 seconds a round. The
    // counter is shared, so the flags of several days wave in step.
    mikalippu = mikalippu >= 10 ? 0 : mikalippu + 1;
    for (std::size_t i = 1; i <= 7; ++i) {
        if (Nimipaivatiedot[i]->liputuspaiva) {
            Lippukangas[i]->update();
        }
    }
}

void IsoKalenteriIkkuna::InfoTekstiTimer_Action()
{
    // The text is put together again on each tick because the tracked moments can change between
    // ticks. An empty text leaves the banner as it was.
    const QString teksti = infoteksti(true);
    if (teksti.isEmpty()) {
        return;
    }
    tekstikangas *banneri = m_infotekstikentta;
    banneri->Text(teksti);
    // Worked out after the text is set, since the next place depends on the length of the text now
    // shown as well as on the strip's width.
    banneri->Paikka(viikkoikkuna::bannerinSeuraavaPaikka(banneri->Paikka(), banneri->annaTekstinpituus(), banneri->width()));
    banneri->update();
}

void IsoKalenteriIkkuna::infotekstikentta_ConstructContextualMenu(QMenu &valikko)
{
    // The choice is recognised by its text, so infotekstikentta_ContextualMenuAction must compare
    // against the same catalogue entries as are used here.
    platform::addCommand(valikko, u"MuokkaaInfotekstia"_s, text::t(u"globaalitTermit.Muokkaa_infotekstia"));
    platform::addCommand(valikko, u"InfotekstinRullaus"_s, text::t(u"globaalitTermit.Rullaus_paalle_pois"));
    platform::addCommand(valikko, u"InfotekstinKeskitys"_s, text::t(u"globaalitTermit.Keskitys_paalle_pois"));
}

bool IsoKalenteriIkkuna::infotekstikentta_ContextualMenuAction(const QString &teksti)
{
    tekstikangas *banneri = m_infotekstikentta;
    if (teksti == text::t(u"globaalitTermit.Muokkaa_infotekstia")) {
        muokkaaInfotekstiaJaetulla();
    } else if (teksti == text::t(u"globaalitTermit.Rullaus_paalle_pois")) {
        // The running timer, not the stored setting, tells whether the banner rolls. Turning
        // rolling off brings back the text without tracked moments; turning it on leaves the text
        // to the next tick.
        if (m_InfoTekstiTimer->isActive()) {
            m_InfoTekstiTimer->stop();
            banneri->Text(infoteksti(false));
            m_app.infotekstinrullaus = false;
            banneri->Rullaus(false);
            if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista && m_app.TeeTyopoydanTaustakuvaAutomaattisesti && m_app.TyopoydanTaustaKalenteri == 2) {
                Q_EMIT tyopoytakuvaPyydetty(true);
            }
            banneri->update();
        } else {
            m_InfoTekstiTimer->start();
            m_app.infotekstinrullaus = true;
            banneri->Rullaus(true);
            banneri->update();
        }
    } else if (teksti == text::t(u"globaalitTermit.Keskitys_paalle_pois")) {
        if (m_app.infotekstinkeskitys) {
            m_app.infotekstinkeskitys = false;
            banneri->Keskitys(false);
            banneri->update();
        } else {
            // Turning centring on also ends rolling, in the timer, the stored setting and the
            // banner. Turning centring off does not start the rolling again.
            m_InfoTekstiTimer->stop();
            banneri->Text(infoteksti(false));
            m_app.infotekstinrullaus = false;
            banneri->Rullaus(false);
            banneri->update();
            m_app.infotekstinkeskitys = true;
            banneri->Keskitys(true);
            banneri->update();
        }
    }
    return true;
}

void IsoKalenteriIkkuna::vuorokaudenVaihtumisAjastin_Update()
{
    IsoKuukausiKangas->update();
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->update();
    }
    for (std::size_t i = 1; i <= 7; ++i) {
        Nimipaivatiedot[i]->update();
    }
}

void IsoKalenteriIkkuna::vuorokaudenVaihtumisAjastin_UpdateMonth()
{
    // The first day of a month is a day change that the timer reports as a new month alone. The
    // small calendars' italic title of the current month moves on with it, also where the user
    // keeps them away from today and no return to today sets them again.
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        // Done before the repaint, so that the titles are drawn with the new month's emphasis at
        // once.
        kalenteri->KorostaKuluvaKuukausi();
    }
    vuorokaudenVaihtumisAjastin_Update();
}

void IsoKalenteriIkkuna::TimerNykyPaiva_Action()
{
    const platform::Date tanaan = platform::Date::now();
    for (std::size_t i = 1; i <= 7; ++i) {
        const PaivaKalenteriCanvas *otsake = Nimipaivatiedot[i];
        // Only a header that is meant to follow today can be out of date; a week the user has
        // turned to is left in peace. When such a header's date is no longer today's, midnight has
        // passed, and one return puts the whole window right, so the loop ends there.
        if (!otsake->KalenteriYrittaaNayttaaKuluvaaPaivaa()) {
            continue;
        }
        const platform::Date paiva = otsake->KerroPaivaysTiedot();
        if (paiva.year() != tanaan.year() || paiva.month() != tanaan.month() || paiva.day() != tanaan.day()) {
            palaaNykyPaivaanKirjoitustaKatkaisematta();
            return;
        }
    }
}

void IsoKalenteriIkkuna::palaaNykyPaivaanKirjoitustaKatkaisematta()
{
    // The notes' load holds the focus in the window, for a move the user makes; this one the clock
    // makes, at midnight or after idle time, perhaps while the user types: the field keeps the
    // keys, and the notes of a week still shown their cursor. Another week's notes do not.
    QWidget *kentta = QApplication::focusWidget();
    // Focus on the window itself or in another window is not to be restored: giving it back would
    // take the keys from where the user is typing or gain nothing.
    if (kentta == this || (kentta && kentta->window() != this)) {
        kentta = nullptr;
    }
    // The week, the selection and the scroll position are taken before the return to today,
    // because loading the notes can replace the document and lose them.
    const QString viikko = viikkoAvain();
    const QTextCursor kursori = ViikkoTekstiKentta->textCursor();
    const int ankkuri = kursori.anchor();
    const int paikka = kursori.position();
    const int vieritys = ViikkoTekstiKentta->verticalScrollBar()->value();
    PalautaKalenteritNykyPaivaan();
    if (!kentta) {
        return;
    }
    if (kentta == ViikkoTekstiKentta) {
        // If the return brought up another week, or the notes can no longer be edited, the old
        // cursor has no meaning, and the focus is not given back, so that keys do not go into the
        // wrong week's notes.
        if (viikkoAvain() != viikko || ViikkoTekstiKentta->isReadOnly()) {
            return;
        }
        QTextCursor palautettu(ViikkoTekstiKentta->document());
        // characterCount includes the closing paragraph mark, so the last valid cursor position is
        // one less: 5 for a text of five letters, 0 for an empty one. The clamp covers notes that
        // came back shorter. The anchor is set first and the position after it, which restores a
        // selection in its direction.
        const int loppu = ViikkoTekstiKentta->document()->characterCount() - 1;
        palautettu.setPosition(std::clamp(ankkuri, 0, loppu));
        palautettu.setPosition(std::clamp(paikka, 0, loppu), QTextCursor::KeepAnchor);
        ViikkoTekstiKentta->setTextCursor(palautettu);
        ViikkoTekstiKentta->verticalScrollBar()->setValue(vieritys);
    }
    kentta->setFocus(Qt::OtherFocusReason);
}

void IsoKalenteriIkkuna::selainNykypaivaanAsetus()
{
    if (m_app.selainNykypaivaanEpaAktiivisena) {
        // The limit keeps the milliseconds within an int: 35000 minutes make 2,100,000,000, below
        // the largest value 2,147,483,647, while 36000 minutes would already pass it. A stored 0
        // returns as soon as the event loop gets to it.
        const qint64 minuutit = std::clamp<qint64>(m_app.selainNykypaivaanEpaAktiivisenaAika, 0, 35000);
        TimerSiirtaaNykyHetkeen->setInterval(int(minuutit * 60000));
        TimerSiirtaaNykyHetkeen->setSingleShot(true);
        TimerSiirtaaNykyHetkeen->start();
    } else {
        TimerSiirtaaNykyHetkeen->stop();
    }
}

void IsoKalenteriIkkuna::TimerSiirtaaNykyHetkeen_Action()
{
    palaaNykyPaivaanKirjoitustaKatkaisematta();
    TimerSiirtaaNykyHetkeen->stop();
}

// Window events ----------------------------------------------------------------------------------

void IsoKalenteriIkkuna::activated()
{
    IkkunaOnAktiivinen = true;
    setWindowOpacity(1.0);
    // The stored text or the tracked moments may have changed while another window was active, so
    // whether the strip is shown is decided afresh.
    naytaInfoKentta = !infoteksti(true).isEmpty();
    InfoKentalleTila(naytaInfoKentta);
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
    // Only a move stores a place: the next week window opens where one was last moved to, not
    // where the one clicked into stands.
    if (m_avattu) {
        keepTopOnScreen();
    }
    // Unsaved typing is saved before the notes are loaded again, or the load would replace it.
    // After an earlier failure neither is tried, and the window keeps the text it holds.
    if (!muistiinpanotEpaonnistuivat) {
        if (!ViikkoTekstiKentta->isHidden() && ViikkoTekstiKenttaaMuutettu) {
            TallennaViikkoTeksti(platform::rtf::write(*ViikkoTekstiKentta->document()), viikkoAvain());
        }
        // Tested a second time because the save just made may itself have failed; the notes then
        // exist only in this field and must not be overwritten.
        if (!muistiinpanotEpaonnistuivat) {
            HaeViikkoTeksti(viikkoAvain(), false);
        }
    }
    SaadaNimipaivakentanKorkeus();
}

void IsoKalenteriIkkuna::deactivated()
{
    IkkunaOnAktiivinen = false;
    // A window in the background takes its stored transparency, and the idle time for going back
    // to today starts from this moment.
    setWindowOpacity(viikkoikkuna::taustaLapinakyvyys(m_app.ikkunaAlpha));
    selainNykypaivaanAsetus();
}

bool IsoKalenteriIkkuna::cancelClose()
{
    // A return of true keeps the window open. When the notes were saved there is nothing to ask,
    // and closing goes on.
    if (tallennaSuljettaessa()) {
        return false;
    }
    // The notes live in this window alone: they go only when the user says so.
    return !tallentamatonTeksti::suljetaanko(this, viikkotekstit::tiedosto(m_app));
}

void IsoKalenteriIkkuna::closed()
{
    // A maximised or full-screen window stores the window it comes back to.
    const QRect r = normalGeometry();
    m_app.selaintop = r.top();
    m_app.selainleft = r.left();
    m_app.selaimenKorkeus = r.height();
    m_app.selaimenLeveys = r.width();
    m_app.selaimenPaikkaTallessa = true;
    // Without a toolbar the stored toolbar settings stay as they are instead of being overwritten
    // with zeros.
    if (tv) {
        m_app.Viikkokalenteri_tyokalupalkkiNakyy = tv->isShown();
        qint64 koko = 0;
        qint64 muoto = 0;
        getToolbarSizeMode(koko, muoto);
        m_app.Viikkokalenteri_tyokalupalkinKoko = koko;
        m_app.Viikkokalenteri_tyokalupalkinMuoto = muoto;
    }
    suljeRuudukoidenPonnahdukset();
    // From here on a late move or resize changes neither the place just stored nor the layout.
    m_avattu = false;
}

bool IsoKalenteriIkkuna::Event_MouseDown()
{
    if (NuoliIkkunaOnAuki) {
        SuljeNuoliIkkunat();
    }
    return true;
}

void IsoKalenteriIkkuna::mousePressEvent(QMouseEvent *event)
{
    Event_MouseDown();
    event->accept();
}

void IsoKalenteriIkkuna::Event_MouseEnter()
{
    // No value means that the pointer's arrival changes nothing, and the opacity stays.
    // Event_MouseExit gives an inactive window its background transparency again.
    if (const auto arvo = viikkoikkuna::osoitinSisaan(IkkunaOnAktiivinen, m_app.ikkunaAlphaMini, m_app.ikkunaAlpha)) {
        setWindowOpacity(*arvo);
    }
}

void IsoKalenteriIkkuna::Event_MouseExit()
{
    if (!IkkunaOnAktiivinen) {
        setWindowOpacity(viikkoikkuna::taustaLapinakyvyys(m_app.ikkunaAlpha));
    }
}

void IsoKalenteriIkkuna::enterEvent(QEnterEvent *event)
{
    platform::Window::enterEvent(event);
    Event_MouseEnter();
}

void IsoKalenteriIkkuna::leaveEvent(QEvent *event)
{
    platform::Window::leaveEvent(event);
    Event_MouseExit();
}

namespace
{
// The first file of a drag, or the empty text when it carries none.
QString ensimmainenTiedosto(const QMimeData *data)
{
    if (!data || !data->hasUrls()) {
        return {};
    }
    // Only the first address counts: further files of the same drag are ignored, and a first
    // address that is not a local file makes the whole drag count as empty.
    const QList<QUrl> osoitteet = data->urls();
    if (osoitteet.isEmpty() || !osoitteet.first().isLocalFile()) {
        return {};
    }
    return osoitteet.first().toLocalFile();
}
} // namespace

void IsoKalenteriIkkuna::dragEnterEvent(QDragEnterEvent *event)
{
    const QString tiedosto = ensimmainenTiedosto(event->mimeData());
    if (!tiedosto.isEmpty() && platform::filetypes::typeOf(tiedosto) == u"icaltiedosto"_s) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void IsoKalenteriIkkuna::dropEvent(QDropEvent *event)
{
    const QString tiedosto = ensimmainenTiedosto(event->mimeData());
    if (tiedosto.isEmpty()) {
        event->ignore();
        return;
    }
    Event_DropObject(tiedosto);
    event->acceptProposedAction();
}

void IsoKalenteriIkkuna::Event_DropObject(const QString &tiedosto)
{
    // dropEvent makes sure only that there is a file, so its type is tested here; another type is
    // dropped without a message.
    if (platform::filetypes::typeOf(tiedosto) != u"icaltiedosto"_s) {
        return;
    }
    Q_EMIT tiedostonAvausPyydetty(tiedosto);
}

bool IsoKalenteriIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    // The base class sees every event first. Its answer is returned whenever nothing below handles
    // the event, so its own filtering stays in force.
    const bool tulos = platform::Window::eventFilter(watched, event);
    const QEvent::Type tyyppi = event->type();
    if (watched == content() && tyyppi == QEvent::Resize) {
        koonMuutos();
        return tulos;
    }
    if (watched == PagePanel1 && tyyppi == QEvent::Resize) {
        paneeliMuuttui();
        return tulos;
    }
    if (tyyppi == QEvent::Wheel) {
        auto *rulla = static_cast<QWheelEvent *>(event);
        if (watched == ScrollBar1 || qobject_cast<PaivaTapahtumaCanvas *>(watched)) {
            // One hour per notch, downward for a wheel turned toward the user.
            m_rullausKertyma -= rulla->angleDelta().y();
            // Qt counts 120 for an ordinary notch, and fine wheels and touchpads send less at a
            // time, so the rest is carried over. Three turns of -50 add up to 150: one hour down,
            // with 30 kept for the next. The division rounds toward zero, which makes it work
            // alike in both directions. The bar and the grids share the remainder.
            const int pystyyn = m_rullausKertyma / 120;
            m_rullausKertyma -= pystyyn * 120;
            const int vaakaan = -rulla->angleDelta().x() / 120;
            if (watched == ScrollBar1) {
                ScrollBar1_MouseWheel(pystyyn);
            } else {
                tapahtumaKangas_MouseWheel(vaakaan, pystyyn);
            }
            // Used up here, or the scroll bar would move by its own wheel handling as well.
            return true;
        }
    }
    if (tyyppi == QEvent::MouseButtonPress) {
        if (qobject_cast<PaivaKalenteriCanvas *>(watched)) {
            Nimipaivatiedot_MouseDown();
        } else if (watched == poistoteksti) {
            // The press is swallowed and the action waits for the release, which is handled just
            // below.
            return true;
        }
    }
    if (tyyppi == QEvent::MouseButtonRelease && watched == poistoteksti) {
        poistoteksti_MouseUp();
        return true;
    }
    if (tyyppi == QEvent::KeyPress && watched == haePaivaKentta) {
        auto *nappain = static_cast<QKeyEvent *>(event);
        QString merkki = nappain->text();
        // The two keys are turned into characters 13 and 3, so that haePaivaKentta_KeyDown can
        // tell them apart by the text alone. Its answer decides whether the field still gets the
        // key.
        if (nappain->key() == Qt::Key_Return) {
            merkki = QString(QChar(13));
        } else if (nappain->key() == Qt::Key_Enter) {
            merkki = QString(QChar(3));
        }
        return haePaivaKentta_KeyDown(merkki);
    }
    if (tyyppi == QEvent::ContextMenu && watched == m_infotekstikentta) {
        QMenu valikko(this);
        infotekstikentta_ConstructContextualMenu(valikko);
        // A menu closed without a choice gives null, and nothing is done. The event counts as
        // handled either way, so no second menu opens.
        if (const QAction *valittu = valikko.exec(static_cast<QContextMenuEvent *>(event)->globalPos())) {
            infotekstikentta_ContextualMenuAction(valittu->data().toString());
        }
        return true;
    }
    return tulos;
}

void IsoKalenteriIkkuna::varoitaVuosirajasta()
{
    viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta(this);
}
