/*
 * Runs the year calendar window: a header strip, the page canvas, option controls placed outside
 * the window and an optional background picture. The constructor builds the controls, then
 * connects them and sets them from the settings in App, and last applies the stored place. The
 * canvas holds the drawing state of the page; the option commands write both that state and the
 * matching setting, then ask for a repaint. Font size and paper steps stay idle until
 * Event_Activate raises m_avattukokonaan. From then on saadaKoko fits window, scroll bars, page
 * and picture to the paper, in that order.
 */
#include "vuosikale.h"

#include "canvases/luettavakangas.h"
#include "canvases/piirtoalusta.h"
#include "canvases/vuosikangas.h"
#include "paivatapahtumaikkuna.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/painting.h"
#include "seinakalenteri.h"
#include "seinakalenteriikkuna.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "vuosikalepaperi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace
{

constexpr platform::Anchors vasenYla = platform::anchorTopLeft;
// The page's place in the window; the header strip's.
constexpr QRect sivunPaikka(0, 61, 698, 480);
constexpr QRect otsikonPaikka(1, 1, 714, 58);

// The header strip: transparent, so the window's backdrop shows through; draws only the warning.
class Otsikkokaista
    : public QWidget
    , public KerrottuKangas
{
public:
    explicit Otsikkokaista(QWidget *parent)
        : QWidget(parent)
    {
        kaytaLiittymaa();
    }
    // Called with a painter already open on the strip. While it is empty nothing is drawn, but the
    // paint is still reported.
    std::function<void(QPainter &p)> piirra;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (piirra) {
            QPainter p(this);
            piirra(p);
        }
        ilmoitaMuutoksesta(this);
    }
};

} // namespace

vuosikale::vuosikale(App &app)
    : m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri"));
    // CustomizeWindowHint drops the default title bar hints, so only the buttons listed here
    // appear; there is no maximise button.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    // The font name and font size commands receive the index of the chosen row; the other commands
    // take no argument.
    kasittelijat.addCommands(this,
        {
            {u"FileSulje", &vuosikale::sulje},
            {u"FileTeekalenteriikkunastatyopoydantaustakuva", &vuosikale::tyopoytakuva},
            {u"FilekMemoMenuPrintSetUp", &vuosikale::sivunAsetukset},
            {u"FileMemoMenuPrint", &vuosikale::tulosta},
            {u"SiirryTamaPaiva", &vuosikale::kuluvaVuosi},
            {u"SiirryEdellinenvuosi", &vuosikale::edellinenVuosi},
            {u"SiirrySeuraavavuosi", &vuosikale::seuraavaVuosi},
            {u"FontFontName", &vuosikale::fontti},
            {u"FontSize", &vuosikale::fontinKoko},
            {u"MuotoKorostalauantait", &vuosikale::vaihdaLauantait},
            {u"MuotoVarillisetpyhat", &vuosikale::vaihdaVarit},
        });
    // The held keys are read each time the menus are prepared, so that the step items can name
    // one, four or ten years.
    kasittelijat.setEnableMenuItems([this] {
        valmisteleValikot(Canvas1->sivu(), m_app, QGuiApplication::queryKeyboardModifiers());
    });
    setDesignSize(QSize(715, 557));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The paper sizes the content before the window is first shown.
    create();
    fixContentSize(designSize());
    keskitaEtuikkunanNaytolle();
    // The order matters: avaaValinnat reads the controls of all three building steps and the page
    // of Canvas1, and avaa sets the paper row that avaaValinnat has connected.
    rakennaOtsikko();
    rakennaSivu();
    rakennaValinnat();
    avaaValinnat();
    avaa();
    // The settings window's colour of the printable calendars shows at once.
    connect(&m_app, &App::settingsChanged, this, [this] {
        // Handing the current fill state back refreshes the colour without switching the
        // background on or off.
        kaytaPohjavaria(content()->autoFillBackground());
    });
}

vuosikale::~vuosikale() = default;

// Building -------------------------------------------------------------------------------------

void vuosikale::rakennaOtsikko()
{
    auto *kaista = new Otsikkokaista(content());
    // The strip stores this function itself, so the captured pointer to it is valid whenever the
    // function runs. It reads VaroitusNakyy at each paint; changing the flag therefore needs an
    // update of Canvas2 to show.
    kaista->piirra = [this, kaista](QPainter &p) {
        if (VaroitusNakyy) {
            PiirraVaroitusTeksti(p, kaista->width(), kaista->height());
        }
    };
    // The title names the year shown.
    kaista->nimi = [this] {
        return windowTitle();
    };
    // Follows the same flag as the painting, so the description holds the warning exactly while it
    // is drawn.
    kaista->kuvaus = [this] {
        return VaroitusNakyy ? text::t(u"globaalitTermit.Pohjakuva_ei_siirry_tulo") : QString();
    };
    Canvas2 = kaista;
    Canvas2->setObjectName(u"Canvas2"_s);
    Canvas2->setFocusPolicy(Qt::NoFocus);
    Canvas2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Canvas2, &QWidget::customContextMenuRequested, this, [this](const QPoint &kohta) {
        naytaKohdevalikko(Canvas2, kohta);
    });
    place(Canvas2, otsikonPaikka, vasenYla | platform::Anchor::Right);
    // Makes one arrow button of the strip. The arrows run the same methods as the menu commands,
    // so Shift and Alt change their step too.
    const auto nuoli = [this](const QString &nimi, Qt::ArrowType suunta, const QRect &paikka, platform::Anchors ankkurit, bool eteen) {
        auto *painike = new QToolButton(Canvas2);
        painike->setObjectName(nimi);
        painike->setArrowType(suunta);
        painike->setAutoRaise(true);
        painike->setFocusPolicy(Qt::NoFocus);
        place(painike, paikka, ankkurit);
        connect(painike, &QToolButton::clicked, this, eteen ? &vuosikale::seuraavaVuosi : &vuosikale::edellinenVuosi);
    };
    nuoli(u"PopupArrow2"_s, Qt::LeftArrow, QRect(12, 21, 10, 10), vasenYla, false);
    PopupMenu4 = new QComboBox(Canvas2);
    PopupMenu4->setObjectName(u"PopupMenu4"_s);
    PopupMenu4->setFocusPolicy(Qt::NoFocus);
    PopupMenu4->addItems(text::t(u"globaalitTermit.Ei_reunalinjoja_Kuukausi").split(u'\r'));
    PopupMenu4->setFont(platform::painting::smallSystemFont());
    // No change step is connected yet, so this row reaches neither the page nor the settings.
    // avaaValinnat has to allow for it being current already.
    PopupMenu4->setCurrentIndex(3);
    // Wide enough for its longest row, around the middle of its 276 points at 237.
    const int reunatLeveys = std::max(276, PopupMenu4->sizeHint().width());
    // The middle stays at 237 + 138 = 375. At 276 wide the left edge is 237; a row list needing
    // 300 puts it at 375 - 150 = 225.
    place(PopupMenu4, QRect(237 + 138 - reunatLeveys / 2, 16, reunatLeveys, 20), vasenYla);
    nuoli(u"PopupArrow1"_s, Qt::RightArrow, QRect(688, 21, 10, 10), platform::Anchors(platform::Anchor::Right) | platform::Anchor::Top, true);
    Separator1 = new QFrame(content());
    Separator1->setObjectName(u"Separator1"_s);
    Separator1->setFrameShape(QFrame::HLine);
    place(Separator1, QRect(20, 51, 675, 4), vasenYla | platform::Anchor::Right);
    // The paper sizes once more, backwards; its choice changes nothing.
    KaantoPoppari = new QComboBox(Canvas2);
    KaantoPoppari->setObjectName(u"KaantoPoppari"_s);
    KaantoPoppari->addItems(text::t(u"globaalitTermit.Vaaka_A2_Vaaka_A3_Vaaka").split(u'\r'));
    place(KaantoPoppari, QRect(102, 16, 115, 20), vasenYla);
    KaantoPoppari->hide();
}

void vuosikale::rakennaSivu()
{
    Canvas1 = new vuosikangas(m_app, content());
    Canvas1->setObjectName(u"Canvas1"_s);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Canvas1, &QWidget::customContextMenuRequested, this, [this](const QPoint &kohta) {
        naytaKohdevalikko(Canvas1, kohta);
    });
    // Anchored on all sides, the page follows the window's size; saadaKoko overrides this while a
    // scroll bar shows.
    place(Canvas1, sivunPaikka, platform::anchorAll);
    // The background picture is drawn behind the controls.
    content()->installEventFilter(this);
}

// The option controls lie outside the window: the user changes the options through the menus.
void vuosikale::rakennaValinnat()
{
    const auto valintaruutu = [this](const QString &nimi, const QString &teksti, const QRect &paikka) {
        auto *ruutu = new QCheckBox(teksti, content());
        ruutu->setObjectName(nimi);
        place(ruutu, paikka);
        return ruutu;
    };
    const auto valikko = [this](const QString &nimi, const QStringList &rivit, const QRect &paikka) {
        auto *v = new QComboBox(content());
        v->setObjectName(nimi);
        v->addItems(rivit);
        place(v, paikka);
        return v;
    };
    CheckBox1 = valintaruutu(u"CheckBox1"_s, text::t(u"globaalitTermit.Varit"), QRect(112, -55, 53, 17));
    CheckBox1->setChecked(true);
    // Left empty until avaaValinnat adds the font families, when its change step is already
    // connected.
    PopupMenu1 = valikko(u"PopupMenu1"_s, {}, QRect(-20, -69, 110, 20));
    QStringList koot;
    // Sixteen rows from 5 to 20 points, so a row is the size less 5; row 5, chosen below, is 10
    // points.
    for (int koko = 5; koko <= 20; ++koko) {
        koot.append(QString::number(koko));
    }
    PopupMenu2 = valikko(u"PopupMenu2"_s, koot, QRect(183, -69, 48, 20));
    PopupMenu2->setCurrentIndex(5);
    CheckBox2 = valintaruutu(u"CheckBox2"_s, text::t(u"globaalitTermit.Kuukausien_reunalinjat"), QRect(553, -50, 162, 17));
    CheckBox2->hide();
    CheckBox3 = valintaruutu(u"CheckBox3"_s, text::t(u"globaalitTermit.Korosta_lauantai"), QRect(237, -55, 115, 17));

    ScrollBar1 = new QScrollBar(Qt::Vertical, content());
    ScrollBar1->setObjectName(u"ScrollBar1"_s);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, content());
    ScrollBar2->setObjectName(u"ScrollBar2"_s);
    // The limits are provisional, as saadaKoko sets the maximum for the paper in use. The bars
    // start hidden, and vierita ignores a hidden bar, so early value changes move nothing.
    for (QScrollBar *palkki : {ScrollBar1, ScrollBar2}) {
        palkki->setRange(0, 100);
        palkki->setSingleStep(5);
        palkki->setPageStep(40);
        palkki->hide();
        connect(palkki, &QScrollBar::valueChanged, this, &vuosikale::vierita);
    }
    // The two bars fill the edges of the design size: 699 + 16 = 715 across and 541 + 16 = 557
    // down.
    place(ScrollBar1, QRect(699, 0, 16, 541), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Bottom | platform::Anchor::Right);
    place(ScrollBar2, QRect(0, 541, 699, 16), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);

    // Made stopped: aloitaVaroitus starts it and varoitusAjastin stops it, so it ticks only while
    // the warning shows.
    TimerVaroitusteksti = new QTimer(this);
    TimerVaroitusteksti->setObjectName(u"TimerVaroitusteksti"_s);
    TimerVaroitusteksti->setInterval(1000);
    connect(TimerVaroitusteksti, &QTimer::timeout, this, &vuosikale::varoitusAjastin);
    PushButton1 = new QPushButton(u"Untitled"_s, content());
    PushButton1->setObjectName(u"PushButton1"_s);
    place(PushButton1, QRect(735, -58, 80, 20));
    // Passes the same catalogue text as the context menu's first row, because
    // KankaanKohdevalikkoAction tells its commands apart by text.
    connect(PushButton1, &QPushButton::clicked, this, [this] {
        KankaanKohdevalikkoAction(text::t(u"globaalitTermit.Hae_vuosikalenteri_ikkun"));
    });
    PopupMenu3 = valikko(u"PopupMenu3"_s, text::t(u"globaalitTermit.Vaaka_A5_Vaaka_A4_Vaaka").split(u'\r'), QRect(-147, 11, 115, 20));
    PopupMenu3->setFont(platform::painting::smallSystemFont());
    PopupMenu3->setCurrentIndex(1);
}

// Each control's change step runs for a value set here as for the user's, in the order the
// controls were made; the page opened with its own defaults before.
void vuosikale::avaaValinnat()
{
    connect(PopupMenu4, &QComboBox::currentIndexChanged, this, &vuosikale::reunatValittu);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool paalla) {
        piirraUudelleen();
        m_app.vuosikaleVari = paalla;
    });
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this](int rivi) {
        // A combo box reports row -1 when nothing is selected; that must not store an empty font
        // name.
        if (rivi >= 0) {
            Canvas1->sivu().fontti = PopupMenu1->itemText(rivi);
            m_app.vuosikaleFontti = PopupMenu1->itemText(rivi);
            piirraUudelleen();
        }
    });
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this, [this](int rivi) {
        // Before the first activation a row is neither stored nor applied, so filling or
        // presetting the list cannot overwrite the stored size.
        if (m_avattukokonaan && rivi >= 0) {
            m_app.vuosikaleFonttiKoko = PopupMenu2->itemText(rivi).toInt();
            saadaFontinkoko();
        }
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool paalla) {
        m_app.vuosikaleReunalinjat = paalla;
        Canvas1->sivu().piirraLaatikko = paalla;
        piirraUudelleen();
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool paalla) {
        piirraUudelleen();
        m_app.vuosikaleLauBold = paalla;
    });
    connect(PopupMenu3, &QComboBox::currentIndexChanged, this, &vuosikale::paperiValittu);

    // The border rows nest: the grey week column needs the box, the grey weekday row the column.
    const int rivi = m_app.vuosikaleReunalinjat && m_app.vuosikaleViikkoPohja && m_app.vuosikalePaivaPohja ? 3
        : m_app.vuosikaleReunalinjat && m_app.vuosikaleViikkoPohja                                         ? 2
        : m_app.vuosikaleReunalinjat                                                                       ? 1
                                                                                                           : 0;
    // A combo box signals only a change of row. Row 3 is current from the building step, so a
    // stored row 3 has to run its step by hand, or the page would miss its border flags. The step
    // also tidies the settings: box and weekday row on with the week column off gives row 1, which
    // stores the weekday row as off.
    if (PopupMenu4->currentIndex() == rivi) {
        reunatValittu(rivi);
    } else {
        PopupMenu4->setCurrentIndex(rivi);
    }
    // Counts from the end because the list runs backwards: with six rows, for example, stored
    // paper 0 selects row 5 and paper 2 row 3.
    KaantoPoppari->setCurrentIndex(KaantoPoppari->count() - 1 - int(m_app.vuosikaleIkkunankoko));
    // Signals only if the stored value is false, since the box was built checked. The page does
    // not depend on that signal: avaa copies the flag to it.
    CheckBox1->setChecked(m_app.vuosikaleVari);
    const QStringList fontit = platform::painting::fontFamilies();
    // A stored name the desktop has no family of ("Helvetica") is the family that stands in for it.
    const int valittu = int(std::max<qsizetype>(platform::painting::indexOfFamily(fontit, m_app.vuosikaleFontti), 0));
    // An empty combo box selects row 0 as its first rows arrive, and the connected step then
    // stores that family as the setting. The wanted row must therefore be looked up before this
    // line, while the setting still holds the stored name.
    PopupMenu1->addItems(fontit);
    if (!fontit.isEmpty()) {
        // When the wanted row is the one already current, setCurrentIndex would stay silent; the
        // signal is raised by hand so that the font step runs in both cases.
        if (PopupMenu1->currentIndex() == valittu) {
            Q_EMIT PopupMenu1->currentIndexChanged(valittu);
        } else {
            PopupMenu1->setCurrentIndex(valittu);
        }
    }
    CheckBox2->setChecked(m_app.vuosikaleReunalinjat);
    CheckBox3->setChecked(m_app.vuosikaleLauBold);
}

// Applies what is left of the stored state once the controls are connected: title, background
// colour, place, paper row and the two holiday and Saturday flags. It runs before the first
// activation, so the paper is only selected here, and saadaKoko sizes the window later.
void vuosikale::avaa()
{
    vuosisivu::Sivu &sivu = Canvas1->sivu();
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri") + u' ' + QString::number(sivu.kysyttyvuosi));
    kaytaPohjavaria(m_app.VuosikalellaOnPohjavari);
    QRect paikka = geometry();
    const QPoint alku = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().topLeft() : QPoint();
    // The place is stored relative to the primary screen's top left corner. A left edge of 0 or
    // less leaves the centred position: on a screen starting at 0, a stored 200 moves the window
    // to 200, a stored 0 does not move it.
    if (m_app.vkalleft > 0) {
        paikka.moveLeft(alku.x() + int(m_app.vkalleft));
    }
    // A stored top of 14 or less likewise keeps the height at which the window was centred.
    if (m_app.vkaltop > 14) {
        paikka.moveTop(alku.y() + int(m_app.vkaltop));
    }
    if (paikka != geometry()) {
        setGeometry(paikka);
    }
    const int paperi = int(m_app.vuosikaleIkkunankoko);
    // A stored paper outside the list selects row 1. paperiValittu returns early at this stage, so
    // the setting itself keeps its value.
    PopupMenu3->setCurrentIndex(paperi >= 0 && paperi < PopupMenu3->count() ? paperi : 1);
    // Its font is ticked in the shared list as the menus are prepared.
    MenuBar12::shared().fillFontItems(platform::painting::fontFamilies());
    // Copied directly because the steps of CheckBox1 and CheckBox3 write only the settings, not
    // the page.
    sivu.lauBold = m_app.vuosikaleLauBold;
    sivu.varillisetpyhapaivat = m_app.vuosikaleVari;
}

// Options ---------------------------------------------------------------------------------------

void vuosikale::reunatValittu(int rivi)
{
    // The flags nest, each row keeping those of the rows before it: row 2 turns on the box and the
    // week column and turns off the weekday row. A row outside 0 to 3 changes no flag and only
    // repaints.
    if (rivi >= 0 && rivi <= 3) {
        m_app.vuosikaleReunalinjat = rivi >= 1;
        m_app.vuosikaleViikkoPohja = rivi >= 2;
        m_app.vuosikalePaivaPohja = rivi >= 3;
        vuosisivu::Sivu &sivu = Canvas1->sivu();
        sivu.piirraLaatikko = rivi >= 1;
        sivu.piirraHarmaaTausta = rivi >= 2;
        sivu.piirraHarmaaTaustaB = rivi >= 3;
    }
    piirraUudelleen();
}

void vuosikale::paperiValittu(int rivi)
{
    // During set-up the row is chosen by code, from the setting or as its fallback; storing it
    // then would replace a stored paper that is not in the list.
    if (!m_avattukokonaan || rivi < 0) {
        return;
    }
    m_app.vuosikaleIkkunankoko = rivi;
    saadaKoko();
}

void vuosikale::saadaFontinkoko()
{
    if (!m_avattukokonaan) {
        return;
    }
    // Copies the stored size to the page together with the tightening that belongs to the selected
    // paper row, as the two are drawn together.
    Canvas1->sivu().fontinkoko = int(m_app.vuosikaleFonttiKoko);
    Canvas1->sivu().tiivistysmaara = vuosikalepaperi::tiivistys(PopupMenu3->currentIndex());
    piirraUudelleen();
}

// Fits the frontmost year calendar to the stored paper: window first, then scroll bars, then page
// and last the background picture, since each step uses the result of the one before. It does
// nothing without such a window or before this one has been activated.
void vuosikale::saadaKoko()
{
    vuosikale *ikkuna = platform::Window::frontmostOf<vuosikale>();
    if (!ikkuna || !m_avattukokonaan) {
        return;
    }
    const int paperi = int(m_app.vuosikaleIkkunankoko);
    Canvas1->sivu().tiivistysmaara = vuosikalepaperi::tiivistys(paperi);
    const QList<QRect> alueet = platform::screenAreas();
    // With no screen reported, the free space is taken as 32000 by 32000, the window's largest
    // size, so that the screen does not limit the fit.
    const QSize vapaa = alueet.isEmpty() ? QSize(32000, 32000) : alueet.first().size();
    // Holding Alt while the size is worked out is passed on to the fit as a request of its own.
    const bool taysi = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    const vuosikalepaperi::Sovitus s = vuosikalepaperi::sovita(paperi, vapaa, taysi);
    // Without a size in the result the window keeps the one it has; the scroll bars are still set
    // below.
    if (s.ikkuna) {
        // The desktop picture needs the new size at once, also of a window not shown.
        ikkuna->fixContentSize(*s.ikkuna);
        // A window that grew where it stood stays on its screen.
        if (ikkuna->isVisible()) {
            ikkuna->moveOntoScreen();
        }
    }
    // Lowering a maximum can pull the bar's value down and so run vierita. The page is put back in
    // its place after the bars are set, which undoes a shift made here.
    ikkuna->ScrollBar2->setMaximum(s.vaakaMaksimi);
    ikkuna->ScrollBar2->setVisible(s.vaakaNakyy);
    ikkuna->ScrollBar1->setMaximum(s.pystyMaksimi);
    ikkuna->ScrollBar1->setVisible(s.pystyNakyy);
    // While a bar shows, the page keeps the size of the full window, so scrolling uncovers it all.
    ikkuna->replace(ikkuna->Canvas1, sivunPaikka);
    if (s.ikkuna && (s.vaakaNakyy || s.pystyNakyy)) {
        // The page grows by what the paper's full size has beyond the design size of 715 by 557. A
        // full size of 1000 by 800 adds 285 by 243, which makes the page 983 by 723; a paper
        // without a full size adds nothing.
        const QSize kasvu = vuosikalepaperi::taysiKoko(paperi).value_or(ikkuna->designSize()) - ikkuna->designSize();
        const QRect sivu = ikkuna->Canvas1->geometry();
        ikkuna->moveControl(ikkuna->Canvas1, QRect(sivu.topLeft(), sivunPaikka.size() + kasvu));
    }
    // The enlarged page may reach under the bars, so they are lifted above it.
    ikkuna->ScrollBar1->raise();
    ikkuna->ScrollBar2->raise();
    // The fitted copy was made for the earlier content size and has to be made again.
    if (!ikkuna->taustakuva.isNull()) {
        ikkuna->AsetaKuvaUudelleen();
    }
    ikkuna->piirraUudelleen();
}

// Shifts the controls by the bars' values. Each position is worked out from a fixed start and not
// from where the control stands, so repeated steps do not add up. The vertical bar moves page,
// header and separator; the horizontal one moves only the page.
void vuosikale::vierita()
{
    if (ScrollBar1->isVisible()) {
        const QRect sivu = Canvas1->geometry();
        moveControl(Canvas1, QRect(QPoint(sivu.x(), 60 - ScrollBar1->value()), sivu.size()));
        const QRect kaista = Canvas2->geometry();
        moveControl(Canvas2, QRect(QPoint(kaista.x(), -ScrollBar1->value()), kaista.size()));
        // The header's lower edge goes with the header.
        const QRect viiva = Separator1->geometry();
        moveControl(Separator1, QRect(QPoint(viiva.x(), 51 - ScrollBar1->value()), viiva.size()));
    }
    // Only x changes here; y is read back from the page, so a shift made by the vertical bar just
    // above is kept.
    if (ScrollBar2->isVisible()) {
        const QRect sivu = Canvas1->geometry();
        moveControl(Canvas1, QRect(QPoint(-ScrollBar2->value(), sivu.y()), sivu.size()));
    }
}

// Lifecycle ------------------------------------------------------------------------------------

// Where the window stands until a stored place applies: centred on the frontmost window's screen.
void vuosikale::keskitaEtuikkunanNaytolle()
{
    const QScreen *naytto = QGuiApplication::primaryScreen();
    const QList<platform::Window *> ikkunat = openWindows();
    // The first other visible window in the list decides. If there is none the primary screen
    // stands, and with no screen at all the window stays where it is.
    for (const platform::Window *w : ikkunat) {
        if (w != this && w->isVisible() && w->screen()) {
            naytto = w->screen();
            break;
        }
    }
    if (!naytto) {
        return;
    }
    QRect paikka(QPoint(), frameGeometry().size());
    paikka.moveCenter(naytto->availableGeometry().center());
    move(paikka.topLeft());
}

// The part of the content below the separator, which is what goes into the desktop picture. At the
// design size the separator ends at 51 + 4 = 55, leaving 715 by 502.
QRect vuosikale::kuvanAlue() const
{
    const int yla = Separator1->y() + Separator1->height();
    return QRect(0, yla, content()->width(), content()->height() - yla);
}

// The design size set here is the base; Event_Activate ends by way of saadaKoko in the size of the
// stored paper, so it has to come after.
void vuosikale::opened()
{
    // The window is shown now: its menu bar is known, so the content gets its size of creation.
    fixContentSize(designSize());
    // The floating day-events window hides while a year calendar is open.
    tarkistaIkkunaTilanne(m_app);
    // Shown is active: a window made only for the desktop picture is never activated otherwise.
    Event_Activate();
}

void vuosikale::activated()
{
    Event_Activate();
}

void vuosikale::Event_Activate()
{
    // Both flags are raised before the calls below: saadaFontinkoko and saadaKoko return at once
    // without the first, and moveEvent stores no place without the second.
    m_avattukokonaan = true;
    m_avattu = true;
    saadaFontinkoko();
    saadaKoko();
    // A left edge of exactly 0 counts as no stored place, so the window is centred, now that
    // saadaKoko has given it its size.
    if (m_app.vkalleft == 0) {
        keskitaIkkuna(this);
    }
    // The menu bar object is shared between windows, so these two menus are set at every
    // activation and not once at creation.
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
}

void vuosikale::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // Moves made while the window is being built and placed must not replace the stored position;
    // only those after the first activation are kept.
    if (!m_avattu) {
        return;
    }
    const QPoint alku = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().topLeft() : QPoint();
    // normalGeometry gives the place of the normal window even while it is minimised or maximised.
    // The screen's corner is subtracted because avaa adds it again.
    m_app.vkalleft = normalGeometry().left() - alku.x();
    m_app.vkaltop = normalGeometry().top() - alku.y();
}

void vuosikale::closed()
{
    tarkistaIkkunaTilanne(m_app, this);
}

void vuosikale::piirraUudelleen()
{
    Canvas1->update();
}

// Years ----------------------------------------------------------------------------------------

int vuosikale::vuosiaskel(Qt::KeyboardModifiers napit)
{
    return napit.testFlag(Qt::ShiftModifier) ? 4 : napit.testFlag(Qt::AltModifier) ? 10 : 1;
}

// Chooses the texts from vuosiaskel itself, so the menu items name the same step that the commands
// take with the same keys.
std::pair<QString, QString> vuosikale::askelTekstit(Qt::KeyboardModifiers napit)
{
    switch (vuosiaskel(napit)) {
    case 4:
        return {text::t(u"globaalitTermit.Siirry_nelja_vuotta_taak"), text::t(u"globaalitTermit.Siirry_nelja_vuotta_etee")};
    case 10:
        return {text::t(u"globaalitTermit.Siirry_kymmenen_vuotta_t"), text::t(u"globaalitTermit.Siirry_kymmenen_vuotta_e")};
    default:
        return {text::t(u"globaalitTermit.Edellinen_vuosi"), text::t(u"globaalitTermit.Seuraava_vuosi")};
    }
}

// The one way to change the shown year, used by menus, arrows and keys alike. The year is stored
// in the page before the canvas's two calls, so that they run with the new year, and title and
// page stay in step.
void vuosikale::asetaVuosi(qint64 vuosi)
{
    Canvas1->sivu().kysyttyvuosi = vuosi;
    setWindowTitle(text::t(u"globaalitTermit.Vuosikalenteri") + u' ' + QString::number(vuosi));
    Canvas1->nollaaarkipyhapaivat();
    Canvas1->merkitsearkipyhapaivat();
    piirraUudelleen();
}

bool vuosikale::edellinenVuosi()
{
    // From 2025 this gives 2024, with Shift 2021 and with Alt 2015.
    asetaVuosi(Canvas1->sivu().kysyttyvuosi - vuosiaskel(QGuiApplication::queryKeyboardModifiers()));
    return true;
}

bool vuosikale::seuraavaVuosi()
{
    asetaVuosi(Canvas1->sivu().kysyttyvuosi + vuosiaskel(QGuiApplication::queryKeyboardModifiers()));
    return true;
}

bool vuosikale::kuluvaVuosi()
{
    asetaVuosi(platform::clock::now().date().year());
    return true;
}

// Menus ----------------------------------------------------------------------------------------

void vuosikale::valmisteleValikot(const vuosisivu::Sivu &sivu, const App &app, Qt::KeyboardModifiers napit)
{
    MenuBar12 &valikot = MenuBar12::shared();
    // The items the wall calendars hide are the year calendar's too.
    valikot.setVisible(seinakalenteriIkkuna::piilotettavat(), false);
    // Comes after the hiding call, so an item named in both lists ends up visible.
    valikot.setVisible({u"ArkistoAvaakuva"_s,
                           u"ArkistoUusikuukausikalenteriikkuna"_s,
                           u"UntitledSeparator21"_s,
                           u"SiirryEdellinenvuosi"_s,
                           u"SiirrySeuraavavuosi"_s,
                           u"UntitledSeparator22"_s,
                           u"KuukausikalenteriFontti"_s,
                           u"KuukausikalenteriPeruskirjasimenkoko"_s,
                           u"MuotoNaytaruudukko"_s,
                           u"MuotoNaytaviivat"_s,
                           u"MuotoKeskitanimet"_s,
                           u"MuotoVarillisetpyhat"_s,
                           u"MuotoKorostalauantait"_s},
        true);
    valikot.setText(u"SiirryTamaPaiva"_s, text::t(u"globaalitTermit.Nayta_kuluva_vuosi"));
    const auto [edellinen, seuraava] = askelTekstit(napit);
    valikot.setText(u"SiirryEdellinenvuosi"_s, edellinen);
    valikot.setText(u"SiirrySeuraavavuosi"_s, seuraava);
    valikot.setChecked(u"MuotoKorostalauantait"_s, app.vuosikaleLauBold);
    valikot.setChecked(u"MuotoVarillisetpyhat"_s, app.vuosikaleVari);
    // Font and size ticks follow the page of this window, whereas the two ticks above follow the
    // settings.
    valikot.checkOnly(u"FontFontName"_s, valikot.fonttikohta(sivu.fontti));
    valikot.checkOnly(u"FontSize"_s, MenuBar12::kokokohta(sivu.fontinkoko));
}

bool vuosikale::fontti(int indeksi)
{
    MenuBar12 &valikot = MenuBar12::shared();
    const QAction *kohta = valikot.item(u"FontFontName"_s, indeksi);
    // No item at that index means no font to take, and page, tick and setting all stay as they
    // are.
    if (!kohta) {
        return true;
    }
    Canvas1->sivu().fontti = kohta->text();
    valikot.checkOnly(u"FontFontName"_s, indeksi);
    m_app.vuosikaleFontti = kohta->text();
    piirraUudelleen();
    return true;
}

bool vuosikale::fontinKoko(int indeksi)
{
    // Row 0 is 5 points, so row 7 gives 12. Page and setting get the same number; the tick follows
    // when the menus are next prepared.
    Canvas1->sivu().fontinkoko = indeksi + 5;
    m_app.vuosikaleFonttiKoko = indeksi + 5;
    piirraUudelleen();
    return true;
}

bool vuosikale::vaihdaLauantait()
{
    // The page's flag is the one turned over, and the setting is copied from it. Turning each over
    // separately could leave them opposite if they ever differed.
    Canvas1->sivu().lauBold = !Canvas1->sivu().lauBold;
    m_app.vuosikaleLauBold = Canvas1->sivu().lauBold;
    piirraUudelleen();
    return true;
}

bool vuosikale::vaihdaVarit()
{
    Canvas1->sivu().varillisetpyhapaivat = !Canvas1->sivu().varillisetpyhapaivat;
    m_app.vuosikaleVari = Canvas1->sivu().varillisetpyhapaivat;
    piirraUudelleen();
    return true;
}

bool vuosikale::sulje()
{
    close();
    return true;
}

bool vuosikale::tyopoytakuva()
{
    const int tulos = tyopoytakuva::TyopoydanTaustakuva(content(), kuvanAlue(), devicePixelRatioF());
    // A result of 0 means the picture was made, and only then is the background command run;
    // another number is handed on to be reported to the user.
    if (tulos == 0) {
        tyopoytakuva::TaustakuvaKomennolla(m_app, this);
    } else {
        tyopoytakuva::kerroVirhe(tulos, this);
    }
    return true;
}

// Page setup and print act on the frontmost year calendar only.
bool vuosikale::sivunAsetukset()
{
    if (vuosikale *ikkuna = platform::Window::frontmostOf<vuosikale>()) {
        ikkuna->Canvas1->pagesetuppi();
    }
    return true;
}

bool vuosikale::tulosta()
{
    if (vuosikale *ikkuna = platform::Window::frontmostOf<vuosikale>()) {
        ikkuna->Canvas1->tulostakalenteri();
    }
    return true;
}

// Keys and wheel ---------------------------------------------------------------------------------

void vuosikale::keyPressEvent(QKeyEvent *event)
{
    // The keys held now are joined with those recorded in the event, so a modifier counts if
    // either source has it.
    KaytaNuoliNappaimia(event->key(), QGuiApplication::queryKeyboardModifiers() | event->modifiers());
    // Every key stops here.
    event->accept();
}

void vuosikale::KaytaNuoliNappaimia(int nappain, Qt::KeyboardModifiers napit)
{
    if (!napit.testFlag(Qt::AltModifier)) {
        // The step is read from the keys again, as the menu commands read it: Shift gives four.
        const int askel = napit.testFlag(Qt::ShiftModifier) ? 4 : 1;
        if (nappain == Qt::Key_Left) {
            asetaVuosi(Canvas1->sivu().kysyttyvuosi - askel);
        } else if (nappain == Qt::Key_Right) {
            asetaVuosi(Canvas1->sivu().kysyttyvuosi + askel);
        }
        return;
    }
    // Option moves the background picture, when there is one, and never steps ten years.
    if (taustakuva.isNull()) {
        return;
    }
    if (seinakalenteri::siirraTaustaa(nappain, leveyssiirto, korkeussiirto)) {
        AsetaKuvaUudelleen();
    }
}

void vuosikale::wheelEvent(QWheelEvent *event)
{
    // Angles arrive in eighths of a degree. A usual wheel notch of 120 becomes 15, so a bar at 60
    // goes to 45; the bar itself keeps the value within its limits.
    const QPoint d = event->angleDelta() / 8;
    if (ScrollBar2->isVisible()) {
        ScrollBar2->setValue(ScrollBar2->value() - d.x());
    }
    if (ScrollBar1->isVisible()) {
        ScrollBar1->setValue(ScrollBar1->value() - d.y());
    }
    // Left unaccepted, so the event can still travel on to a parent.
    event->ignore();
}

// Background picture and colour ------------------------------------------------------------------

bool vuosikale::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs as the content is painted: after its background fill and before its child
    // widgets. The picture therefore covers the background colour and lies beneath the page and
    // the header.
    if (watched == content() && event->type() == QEvent::Paint && !m_taustakuvanTausta.isNull()) {
        QPainter p(content());
        p.drawImage(0, 0, m_taustakuvanTausta);
    }
    return platform::Window::eventFilter(watched, event);
}

// Makes the fitted copy from the picture as loaded, never from the previous copy, so repeated
// resizing and moving do not wear down its quality. It has to run after a change of picture,
// content size or offset.
void vuosikale::AsetaKuvaUudelleen()
{
    QImage tausta = seinakalenteri::sovitettuTausta(taustakuva, content()->size(), QPoint(leveyssiirto, korkeussiirto));
    // If no fitted picture results, the one shown until now is kept.
    if (tausta.isNull()) {
        return;
    }
    m_taustakuvanTausta = std::move(tausta);
    content()->update();
}

bool vuosikale::asetaTaustakuva(const QString &tiedosto)
{
    // The new picture is held apart until it proves readable; a file that gives none leaves
    // picture and warning untouched.
    const QImage kuva = seinakalenteri::luettuTaustakuva(tiedosto);
    if (kuva.isNull()) {
        return false;
    }
    taustakuva = kuva;
    AsetaKuvaUudelleen();
    aloitaVaroitus();
    return true;
}

// A second picture chosen while the warning still shows starts the time again from the beginning.
void vuosikale::aloitaVaroitus()
{
    m_varoitusAlkaa = platform::clock::now();
    VaroitusNakyy = true;
    TimerVaroitusteksti->start();
    Canvas2->update();
}

void vuosikale::varoitusAjastin()
{
    // The test is made once a second and asks for more than 30 seconds, so the warning normally
    // goes between 30 and 31 seconds after it appeared.
    if (platform::clock::now() > m_varoitusAlkaa.addSecs(30)) {
        VaroitusNakyy = false;
        Canvas2->update();
        TimerVaroitusteksti->stop();
    }
}

void vuosikale::PiirraVaroitusTeksti(QPainter &p, int leveys, int korkeus)
{
    Piirtoalusta g(p);
    g.asetaFontti(u"Helvetica"_s);
    g.asetaLihavoitu(true);
    // Paper 0 gets the smaller 12 point text, the other papers 15.
    g.asetaKoko(m_app.vuosikaleIkkunankoko == 0 ? 12 : 15);
    g.asetaVari(QColor(187, 0, 0));
    // Centred on one line; a strip too narrow cuts it at both ends.
    const QString teksti = text::t(u"globaalitTermit.Pohjakuva_ei_siirry_tulo");
    // In a strip 714 wide, a text of 300 starts at 357 - 150 = 207; the baseline lies 10 above the
    // lower edge.
    g.drawString(teksti, leveys / 2.0 - g.stringWidth(teksti) / 2, korkeus - 10);
}

// The order is relied on: naytaKohdevalikko takes the picture row as 0 and the colour row as 1.
// The colour row offers the opposite of the present state.
QStringList vuosikale::kohdevalikonKohdat() const
{
    return {text::t(u"globaalitTermit.Hae_vuosikalenteri_ikkun"),
        text::t(content()->autoFillBackground() ? u"globaalitTermit.Ala_kayta_pohjavaria_vuo" : u"globaalitTermit.Kayta_pohjavaria_vuosika")};
}

void vuosikale::naytaKohdevalikko(QWidget *kangas, const QPoint &kohta)
{
    QMenu valikko;
    const QStringList kohdat = kohdevalikonKohdat();
    // The picture's and the background colour's command names, which give their letters.
    platform::addCommand(valikko, u"HaePohjakuva"_s, kohdat.at(0));
    platform::addCommand(valikko, u"Pohjavari"_s, kohdat.at(1));
    // The point comes in the coordinates of the canvas that was clicked, so that canvas has to
    // convert it. A menu closed without a choice gives null and nothing is done.
    if (const QAction *valittu = valikko.exec(kangas->mapToGlobal(kohta))) {
        KankaanKohdevalikkoAction(valittu->data().toString());
    }
}

void vuosikale::KankaanKohdevalikkoAction(const QString &kohta)
{
    if (kohta == text::t(u"globaalitTermit.Hae_vuosikalenteri_ikkun")) {
        // A new picture starts unshifted; offsets left by the arrow keys belong to the picture
        // before it.
        leveyssiirto = 0;
        korkeussiirto = 0;
        const QString tiedosto = platform::dialogs::chooseFile(seinakalenteri::taustakuvanKysely(), this);
        // An empty name means that no file was chosen.
        if (!tiedosto.isEmpty()) {
            asetaTaustakuva(tiedosto);
        }
    } else if (kohta == text::t(u"globaalitTermit.Kayta_pohjavaria_vuosika")) {
        kaytaPohjavaria(true);
        m_app.VuosikalellaOnPohjavari = true;
    } else if (kohta == text::t(u"globaalitTermit.Ala_kayta_pohjavaria_vuo")) {
        kaytaPohjavaria(false);
        m_app.VuosikalellaOnPohjavari = false;
    }
}

void vuosikale::kaytaPohjavaria(bool kaytetaan)
{
    QPalette paletti = content()->palette();
    // The colour goes into the palette even when the fill is off, so switching it on later shows
    // the current setting.
    paletti.setColor(QPalette::Window, m_app.viikkokalenteri.gvari_Vuosikale_Pohjavari);
    content()->setPalette(paletti);
    content()->setAutoFillBackground(kaytetaan);
    content()->update();
}
