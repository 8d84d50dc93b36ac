/*
 * Runs a window with a photo above a month page and a strip on top for the year, the month and the
 * print resolution. The page's Sivu holds the month and year shown; fields, arrows, keys and menu
 * commands change it, and the title is built from it. The photo's scale lives in Canvas1 as points
 * per photo pixel, and the slider and the number field are two views of it that have to be kept in
 * step. Printing draws both parts on one sheet, while dropped pictures are handed out through a
 * signal, one month each.
 */
#include "seinakuvakalenteriikkuna.h"

#include "canvases/kuukausikangas.h"
#include "canvases/luettavakangas.h"
#include "canvases/piirtoalusta.h"
#include "canvases/valokuvakangas.h"
#include "kiinteakoko_p.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drops.h"
#include "platform/fieldcolours.h"
#include "platform/fieldfocus.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/printing.h"
#include "seinakalenteri.h"
#include "seinakalenteriikkuna.h"
#include "seinakuvakalenteri.h"
#include "state/aanityypit.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The tool strip: white, or dark grey in dark mode.
class Tyokaluraita
    : public QWidget
    , public KerrottuKangas
{
public:
    explicit Tyokaluraita(QWidget *parent)
        : QWidget(parent)
    {
        kaytaLiittymaa();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), pictures::isDarkMode() ? QColor(0x31, 0x32, 0x32) : QColor(Qt::white));
        ilmoitaMuutoksesta(this);
    }
};

// The full height is where the month page ends, 417 + 379 = 796. The short form shows 96 pixels
// less and is 16 wider, the room of the scroll bar that stands at x 600.
constexpr QSize taysiKoko(600, 796);
constexpr QSize lyhytKoko(616, 700);
// The least distance of the window's top (below its title bar) from the screen's top.
constexpr int ylareunanVali = 50;

} // namespace

seinakuvakalenteriIkkuna::seinakuvakalenteriIkkuna(App &app)
    : m_app(app)
{
    // CustomizeWindowHint drops the default set of title bar buttons, so the ones wanted are
    // listed singly. The maximize button stays out, as the page has a fixed layout and
    // pienennaIkkunaa decides the size.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    stepOffItsKind();
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    kasittelijat.addCommands(this,
        {
            {u"ArkistoUusikuukausikalenteriikkuna", &seinakuvakalenteriIkkuna::uusiIkkuna},
            {u"ArkistoAvaakuva", &seinakuvakalenteriIkkuna::avaaKuva},
            {u"FileSulje", &seinakuvakalenteriIkkuna::sulje},
            {u"FileTeekalenteriikkunastatyopoydantaustakuva", &seinakuvakalenteriIkkuna::tyopoytakuva},
            {u"FilekMemoMenuPrintSetUp", &seinakuvakalenteriIkkuna::pagesetuppi},
            {u"FileMemoMenuPrint", &seinakuvakalenteriIkkuna::tulostaKokoSivu},
            {u"SiirryTamaPaiva", &seinakuvakalenteriIkkuna::kuluvaKuukausi},
            {u"SiirryEdellinenvuosi", &seinakuvakalenteriIkkuna::edellinenVuosi},
            {u"SiirrySeuraavavuosi", &seinakuvakalenteriIkkuna::seuraavaVuosi},
            {u"SiirryEdellinenkuukausi", &seinakuvakalenteriIkkuna::edellinenKuukausi},
            {u"SiirrySeuraavakuukausi", &seinakuvakalenteriIkkuna::seuraavaKuukausi},
            {u"MuotoNaytaviivat", &seinakuvakalenteriIkkuna::vaihdaViivat},
            {u"MuotoVarillisetpyhat", &seinakuvakalenteriIkkuna::vaihdaVarit},
            {u"MuotoKorostalauantait", &seinakuvakalenteriIkkuna::vaihdaLauantait},
            {u"MuotoKeskitanimet", &seinakuvakalenteriIkkuna::vaihdaKeskitys},
            {u"FontSize", &seinakuvakalenteriIkkuna::fontinKoko},
            {u"FontFontName", &seinakuvakalenteriIkkuna::fontti},
        });
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });
    setDesignSize(taysiKoko);
    // The same floor of 64 that pienennaIkkunaa keeps to when it cuts the window to a low screen.
    setMinimumSize(64, 64);
    create();
    // The order matters. The strip's controls write to the month page, and the resolution controls
    // are children of the strip and write to the photo, so each step needs what the one before it
    // made. avaa() comes last, as it fills all of them.
    rakennaSivu();
    rakennaYlapalkki();
    rakennaResoluutio();
    // The year and the resolution typed into their fields are taken as the focus leaves them, also
    // for a click about the page; given after the photo's own filter, which takes its presses.
    for (QWidget *sivu : {static_cast<QWidget *>(m_kalenterikangas), static_cast<QWidget *>(Canvas1), Canvas2}) {
        platform::clickTakesFocus(sivu);
    }
    avaa();
}

seinakuvakalenteriIkkuna::~seinakuvakalenteriIkkuna()
{
    // A field that has the focus finishes its editing as the children go, when this window is no
    // longer one.
    TextField1->disconnect(this);
    resonmaara->disconnect(this);
}

void seinakuvakalenteriIkkuna::rakennaSivu()
{
    // The content paints the gaps around the photo and the month page itself, in white in dark
    // mode too; without the automatic fill the palette colour would not be painted.
    QPalette valkoinen = content()->palette();
    valkoinen.setColor(QPalette::Window, Qt::white);
    content()->setPalette(valkoinen);
    content()->setAutoFillBackground(true);

    Canvas1 = new valokuvakangas(content());
    Canvas1->setObjectName(u"Canvas1"_s);
    place(Canvas1, QRect(30, 35, 540, 380));
    Canvas1->installEventFilter(this);
    m_kalenterikangas = new kuukausikangas(m_app, content());
    m_kalenterikangas->setObjectName(u"kalenterikangas"_s);
    place(m_kalenterikangas, QRect(0, 417, 610, 379));

    ScrollBar1 = new QScrollBar(Qt::Vertical, content());
    ScrollBar1->setObjectName(u"ScrollBar1"_s);
    // 96 is what the short form hides of the page, 796 - 700. pienennaIkkunaa sets the maximum
    // again from the height the window really gets.
    ScrollBar1->setRange(0, 96);
    ScrollBar1->setSingleStep(5);
    ScrollBar1->setPageStep(40);
    ScrollBar1->hide();
    place(ScrollBar1, QRect(600, 0, 16, 796), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Bottom);
    // The whole page moves up by the scrolled amount.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        moveControl(Canvas1, QRect(QPoint(Canvas1->x(), 35 - v), Canvas1->size()));
        // Worked out from the unscrolled place and not from the present one, so repeated scrolling
        // cannot add up an error. At 96 the month page stands at 321 and ends at 700, the lower
        // edge of the short form.
        moveControl(m_kalenterikangas, QRect(QPoint(m_kalenterikangas->x(), 417 - v), m_kalenterikangas->size()));
        moveControl(Canvas2, QRect(QPoint(Canvas2->x(), -v), Canvas2->size()));
    });
}

void seinakuvakalenteriIkkuna::rakennaYlapalkki()
{
    auto *raita = new Tyokaluraita(content());
    // The title names the month and year shown; the strip paints nothing more than its colour.
    raita->nimi = [this] {
        return windowTitle();
    };
    Canvas2 = raita;
    Canvas2->setObjectName(u"Canvas2"_s);
    place(Canvas2, QRect(0, -2, 600, 34));

    PopupArrow1 = new QToolButton(Canvas2);
    PopupArrow1->setObjectName(u"PopupArrow1"_s);
    PopupArrow1->setArrowType(Qt::LeftArrow);
    PopupArrow1->setAutoRaise(true);
    PopupArrow1->setGeometry(22, 11, 10, 10);
    TextField1 = new QLineEdit(Canvas2);
    TextField1->setObjectName(u"TextField1"_s);
    TextField1->setFrame(false);
    // An empty field passes the pattern too, so editingFinished also comes when no year is typed,
    // and kentanVuosi has to make a year of that text as well.
    TextField1->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,4}"_s), TextField1));
    TextField1->setGeometry(43, 7, 41, 16);
    TextField1->installEventFilter(this);
    PopupArrow2 = new QToolButton(Canvas2);
    PopupArrow2->setObjectName(u"PopupArrow2"_s);
    PopupArrow2->setArrowType(Qt::RightArrow);
    PopupArrow2->setAutoRaise(true);
    PopupArrow2->setGeometry(97, 10, 10, 10);
    connect(PopupArrow1, &QToolButton::clicked, this, [this] {
        // The step starts from the field's text, not from the page's year: a click on the arrow
        // does not take the focus from the field, so a year just typed may not have reached the
        // page yet.
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()) - 1);
    });
    connect(PopupArrow2, &QToolButton::clicked, this, [this] {
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()) + 1);
    });
    connect(TextField1, &QLineEdit::editingFinished, this, [this] {
        // The year goes to the page and the title only; the field keeps the text as the user left
        // it.
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()), false);
    });

    PopupMenu4 = new QComboBox(Canvas2);
    PopupMenu4->setObjectName(u"PopupMenu4"_s);
    // One catalog text holds all the month names, parted by spaces, so no name may contain a
    // space. Row 0 has to be month 1, since the handler below adds one to the row and
    // naytaKuukausi takes one off.
    PopupMenu4->addItems(text::t(u"globaalitTermit.Tammikuu_Helmikuu_Maalis_6").split(u' '));
    PopupMenu4->setGeometry(121, 5, 95, 20);
    // Connected after the names are in: the first item added to an empty list makes row 0 current,
    // and the handler would then turn the page to January. Row -1 means no choice and is passed
    // over.
    connect(PopupMenu4, &QComboBox::currentIndexChanged, this, [this](int rivi) {
        if (rivi >= 0) {
            m_kalenterikangas->sivu().kysyttyKuukausi = rivi + 1;
            m_kalenterikangas->update();
            asetaOtsikko();
        }
    });

    Separator1 = new QFrame(Canvas2);
    Separator1->setObjectName(u"Separator1"_s);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(20, 28, 552, 4);
}

void seinakuvakalenteriIkkuna::rakennaResoluutio()
{
    StaticText2 = new QLabel(text::t(u"globaalitTermit.Kuvan_koko_resoluutio"), Canvas2);
    StaticText2->setObjectName(u"StaticText2"_s);
    // The label keeps its whole text; the slider takes the room left before the number field.
    const int tekstinLeveys = std::max(133, StaticText2->fontMetrics().horizontalAdvance(StaticText2->text()) + 4);
    StaticText2->setGeometry(232, 5, tekstinLeveys, 18);
    // The right end stays at 549, short of the number field at 557, and only the left end gives
    // way. A label 133 wide leaves the slider at 375 with a width of 174; one 160 wide pushes it
    // to 398 with a width of 151.
    const int liukuVasen = std::max(375, 232 + tekstinLeveys + 6);
    Slider1 = new QSlider(Qt::Horizontal, Canvas2);
    Slider1->setObjectName(u"Slider1"_s);
    // The usual range only. A finer photo or a typed number above 600 raises the maximum in
    // saadaSliderKuvanMukaan or resoluutioKentasta.
    Slider1->setRange(72, 600);
    Slider1->setValue(300);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setGeometry(liukuVasen, 11, 549 - liukuVasen, 17);
    resonmaara = new QLineEdit(u"300"_s, Canvas2);
    resonmaara->setObjectName(u"resonmaara"_s);
    resonmaara->setFrame(false);
    resonmaara->setAlignment(Qt::AlignCenter);
    resonmaara->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}"_s), resonmaara));
    QFont lihava = resonmaara->font();
    lihava.setBold(true);
    resonmaara->setFont(lihava);
    resonmaara->setGeometry(557, 6, 35, 16);
    resonmaara->installEventFilter(this);
    muunnaResoTekstinVari(300);
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) {
        // While the slider is being fitted to an opened photo, the photo's exact scale must stand.
        // A scale of 0.35 is shown as 206, and without this return it would be replaced by 72 /
        // 206, about 0.3495.
        if (m_slideriaSaadetaan) {
            return;
        }
        resonmaara->setText(QString::number(v));
        // Points per photo pixel, with 72 points to the inch: 150 on the slider gives 0.48, so
        // each photo pixel prints 0.48 points wide.
        Canvas1->kerroin = 72.0 / v;
        muunnaResoTekstinVari(v);
        Canvas1->repaint();
    });
    connect(resonmaara, &QLineEdit::editingFinished, this, &seinakuvakalenteriIkkuna::resoluutioKentasta);
}

void seinakuvakalenteriIkkuna::avaa()
{
    seinakalenteriIkkuna::rakennaFonttivalikko();
    Q_EMIT ikkunaTilanneMuuttui();
    kuukausisivu::Sivu &s = m_kalenterikangas->sivu();
    s.varillisetpyhapaivat = m_app.vuosikaleVari;
    s.lauBold = m_app.vuosikaleLauBold;
    // Lines and centring start switched on in each new window, whereas the holiday colours and
    // bold Saturdays follow the year calendar's settings.
    s.piirraViivat = true;
    s.keskitaViikonPaivat = true;
    // An empty month font setting takes the year calendar's font, for this page and the setting.
    if (m_app.kuukausikalenterinFontti.isEmpty()) {
        m_app.kuukausikalenterinFontti = m_app.vuosikaleFontti;
    }
    s.fontti = m_app.kuukausikalenterinFontti;
    s.fontinkoko = int(m_app.kuukausikalenterinFontinKoko);
    // Only a window that has no other of its kind beside it is centred, so further ones are not
    // put exactly on top of the first.
    if (!platform::Window::anotherOpenOf<seinakuvakalenteriIkkuna>(this)) {
        keskitaIkkuna(this);
    }
    // Each window works with its own copy of the print settings; pagesetuppi writes an accepted
    // change back to the application, where windows opened later pick it up.
    kk_sivuasetukset = m_app.printteriAsetukset;
    // The page already holds a month and a year at this point; showing them brings the year field,
    // the month list and the title into line with it.
    naytaKuukausi(s.kysyttyKuukausi, s.kysyttyvuosi);
    setAcceptDrops(true);
    const QList<QRect> alueet = platform::screenAreas();
    // Decided by the first screen area: one 768 high gets the short form, one 1080 high the full
    // one. When no area is known, the full form is used.
    pienennaIkkunaa(!alueet.isEmpty() && alueet.first().height() < taysiKoko.height());
    // Keys reach the window, which steps the month and year with the arrows, until the user
    // clicks into a field.
    holdFocusInWindow();
}

void seinakuvakalenteriIkkuna::naytaKuukausi(int kuukausi, int vuosi)
{
    m_kalenterikangas->sivu().kysyttyvuosi = vuosi;
    m_kalenterikangas->sivu().kysyttyKuukausi = kuukausi;
    TextField1->setText(QString::number(vuosi));
    // The month is already on the page and the title is renewed below, so the list's handler is
    // kept from doing both a second time. The list counts from 0: May, month 5, is row 4.
    const QSignalBlocker esto(PopupMenu4);
    PopupMenu4->setCurrentIndex(kuukausi - 1);
    m_kalenterikangas->update();
    asetaOtsikko();
}

// With kenttaan false the field is left alone, which is for a year that came from the user's own
// typing. The month stays as it is in either case.
void seinakuvakalenteriIkkuna::otaVuosi(int vuosi, bool kenttaan)
{
    m_kalenterikangas->sivu().kysyttyvuosi = vuosi;
    if (kenttaan) {
        TextField1->setText(QString::number(vuosi));
    }
    m_kalenterikangas->update();
    asetaOtsikko();
}

void seinakuvakalenteriIkkuna::asetaOtsikko()
{
    setWindowTitle(seinakuvakalenteri::otsikko(m_kalenterikangas->sivu().kysyttyKuukausi, m_kalenterikangas->sivu().kysyttyvuosi));
}

void seinakuvakalenteriIkkuna::pienennaIkkunaa(bool lyhyt)
{
    QSize koko = lyhyt ? lyhytKoko : taysiKoko;
    fixContentSize(koko);
    // A screen lower than even the short form cuts the window to it; the scroll bar still
    // reaches the page's bottom.
    if (lyhyt) {
        const QRect alue = screenArea();
        const int kehys = kiinteakoko::kehys(*this).height();
        // The frame has to fit on the screen as well. With 600 pixels of height and a frame of 30
        // the content gets 570, and the scroll bar below then reaches 796 - 570 = 226.
        if (!alue.isEmpty() && alue.height() - kehys < koko.height()) {
            koko.setHeight(std::max(64, alue.height() - kehys));
            fixContentSize(koko);
        }
    }
    // What the window cannot show at once is what can be scrolled: 96 in the uncut short form and
    // 0 in the full one.
    ScrollBar1->setMaximum(std::max(0, taysiKoko.height() - koko.height()));
    ScrollBar1->setVisible(lyhyt);
    // The month page is 610 wide and so reaches ten pixels into the bar's place at 600; the bar
    // has to lie above it.
    ScrollBar1->raise();
    pidaYlareunaAlhaalla();
}

void seinakuvakalenteriIkkuna::pidaYlareunaAlhaalla()
{
    // Where the window manager places the window, it is known once the manager reports it.
    if (!isVisible() && !testAttribute(Qt::WA_Moved)) {
        // Put off, not given up: moveEvent calls this method again once the window is exposed.
        m_ylareunaOdottaa = true;
        return;
    }
    const QScreen *naytto = screen();
    if (!naytto) {
        return;
    }
    const int yla = naytto->geometry().top() + ylareunanVali;
    // geometry() is the area inside the frame, while move() places the frame itself, so the offset
    // between them is taken off. On a screen whose top is 0, a content top of 30 is brought down
    // to 50; a window already lower than that is not moved.
    if (geometry().top() < yla) {
        move(QPoint(geometry().left(), yla) - frameOffset());
    }
}

void seinakuvakalenteriIkkuna::muunnaResoTekstinVari(int r)
{
    platform::setFieldColours(resonmaara, QColor(250, 250, 240), seinakuvakalenteri::resoluutionVari(r));
}

void seinakuvakalenteriIkkuna::saadaSliderKuvanMukaan()
{
    // Held up during the whole fitting, so that the slider's own handler overwrites neither the
    // number nor the scale of the photo.
    m_slideriaSaadetaan = true;
    const double x = 72 / Canvas1->kerroin;
    const int r = seinakuvakalenteri::resoluutio(Canvas1->kerroin);
    resonmaara->setText(QString::number(r));
    // Raised before the value is set, as a slider cuts its value to its range: a scale of 0.09
    // gives 800, which would otherwise stop at 600. At the low end the slider does stop at 72,
    // while a scale of 2 still shows 36 in the field.
    if (x > 600) {
        Slider1->setMaximum(r);
    }
    Slider1->setValue(r);
    muunnaResoTekstinVari(r);
    m_slideriaSaadetaan = false;
}

void seinakuvakalenteriIkkuna::resoluutioKentasta()
{
    const int v = resonmaara->text().toInt();
    // A typed 800 raises the slider's top to 800 and a later 600 brings it back to 600; smaller
    // numbers leave the top as it is. An empty field reads as 0.
    if (v >= 600) {
        Slider1->setMaximum(v);
    }
    // Below 72 dpi counts as 72: the scale is never taken from 0.
    const int r = std::max(v, 72);
    Canvas1->kerroin = 72.0 / r;
    muunnaResoTekstinVari(r);
    // The slider's handler sets the same scale once more when the value changes. A slider already
    // at r sends nothing, so the scale, the colour, the text and the repaint cannot be left to it.
    Slider1->setValue(r);
    resonmaara->setText(QString::number(r));
    Canvas1->repaint();
}

void seinakuvakalenteriIkkuna::avaaKuvatiedosto(const QString &tiedosto)
{
    Canvas1->avaaKuva(tiedosto);
    // Only after the photo is opened, because the number and the slider are read from the scale
    // the canvas then holds.
    saadaSliderKuvanMukaan();
}

bool seinakuvakalenteriIkkuna::avaaKuva()
{
    Aanityypit::Initialize();
    const QString tiedosto = platform::dialogs::chooseFile({.folder = platform::folders::pictures(),
                                                               .title = text::t(u"globaalitTermit.Valitse_kuvatiedosto"),
                                                               .filter = platform::filetypes::dialogFilter(Aanityypit::MontaKuvaa()->Name)},
        this);
    if (!tiedosto.isEmpty()) {
        avaaKuvatiedosto(tiedosto);
    }
    return true;
}

// Handles the mouse and the context menu of the photo, and the keys of the year and resolution
// fields. Returning true ends the event here; false lets the watched widget handle it as well.
// Everything else goes to the base class.
bool seinakuvakalenteriIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Canvas1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton) {
                break;
            }
            // A press notes where the photo and the pointer are; the moves and the release that
            // follow are measured from this point.
            Canvas1->kiinteaX = Canvas1->kuvaX();
            Canvas1->kiinteaY = Canvas1->kuvaY();
            alkux = e->position().toPoint().x();
            alkuy = e->position().toPoint().y();
            return true;
        }
        case QEvent::MouseMove: {
            const auto *e = static_cast<QMouseEvent *>(event);
            if (!(e->buttons() & Qt::LeftButton)) {
                break;
            }
            // The photo follows the pointer from where the earlier drags left it.
            Canvas1->deltax = -(siirtoX + e->position().toPoint().x() - alkux);
            Canvas1->deltay = -(siirtoY + e->position().toPoint().y() - alkuy);
            Canvas1->update();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton) {
                break;
            }
            // The finished drag is added to the running shift. With 30 from earlier drags, a press
            // at 100 and a release at 120, the moves gave deltax -50 and siirtoX becomes 50, from
            // which the next drag goes on.
            siirtoX += e->position().toPoint().x() - alkux;
            siirtoY += e->position().toPoint().y() - alkuy;
            return true;
        }
        case QEvent::ContextMenu: {
            QMenu valikko;
            const QAction *avaa = platform::addCommand(valikko, u"AvaaKuva"_s, text::t(u"globaalitTermit.Avaa_kuva"));
            connect(avaa, &QAction::triggered, this, &seinakuvakalenteriIkkuna::avaaKuva);
            // exec() returns only when the menu has closed, so the local menu and its action
            // outlive the command chosen from it.
            valikko.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
    }
    if ((watched == resonmaara || watched == TextField1) && event->type() == QEvent::KeyPress) {
        const auto *nappain = static_cast<QKeyEvent *>(event);
        if (nappain->key() == Qt::Key_Return || nappain->key() == Qt::Key_Enter) {
            if (watched == TextField1) {
                // Taken at once and written back to the field in the form the page uses, without
                // waiting for the focus to leave.
                otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()));
            } else {
                // Committed as the focus leaves it, and no control takes the focus after it.
                holdFocusInWindow();
            }
            return false;
        }
        // The keyboard's present state is joined with the state the event carries, so a modifier
        // counts when either of them reports it.
        const Qt::KeyboardModifiers muut = QGuiApplication::queryKeyboardModifiers() | nappain->modifiers();
        // With a modifier held no key reaches the field; the arrows step the calendar.
        if (muut & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)) {
            KaytaNuoliNappaimia(nappain->key());
            return true;
        }
        // Without one the arrows stay in the field: up and down, which a line edit leaves, would
        // reach the window, whose arrows step the calendar.
        return nappain->key() == Qt::Key_Up || nappain->key() == Qt::Key_Down;
    }
    return platform::Window::eventFilter(watched, event);
}

void seinakuvakalenteriIkkuna::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void seinakuvakalenteriIkkuna::dropEvent(QDropEvent *event)
{
    QStringList tiedostot;
    for (const QUrl &osoite : event->mimeData()->urls()) {
        // An address that is no local file becomes an empty path, which pudotetut passes over
        // without using up a month.
        tiedostot << osoite.toLocalFile();
    }
    event->acceptProposedAction();
    // The window closes once it has handed out the pictures.
    platform::afterDrop(this, [this, tiedostot] {
        otaPudotetut(tiedostot);
    });
}

void seinakuvakalenteriIkkuna::otaPudotetut(const QStringList &tiedostot)
{
    const kuukausisivu::Sivu &s = m_kalenterikangas->sivu();
    // Counted before the signals and again after them, so whoever receives the signal has to open
    // its window during the emit; one opened later would not be counted, and this window would
    // stay open. The first picture gets the month shown here.
    const qsizetype ennen = platform::Window::openWindowsOf<seinakuvakalenteriIkkuna>().size();
    for (const seinakuvakalenteri::KuvaKuukausi &k : seinakuvakalenteri::pudotetut(tiedostot, s.kysyttyKuukausi, s.kysyttyvuosi)) {
        Q_EMIT kuvaIkkunaPyydetty(k.tiedosto, k.kuukausi, k.vuosi);
    }
    // The pictures went to windows of their own; when none opened, this one and its photo stay.
    if (platform::Window::openWindowsOf<seinakuvakalenteriIkkuna>().size() > ennen) {
        close();
    }
}

// Up and down step the month, left and right the year, the other way round from keyPressEvent.
// Other keys do nothing here, and eventFilter still keeps them from the field.
void seinakuvakalenteriIkkuna::KaytaNuoliNappaimia(int nappain)
{
    switch (nappain) {
    case Qt::Key_Up:
        seinakalenteriIkkuna::askellaKuukausi(m_kalenterikangas->sivu(), TextField1, PopupMenu4, -1);
        break;
    case Qt::Key_Down:
        seinakalenteriIkkuna::askellaKuukausi(m_kalenterikangas->sivu(), TextField1, PopupMenu4, 1);
        break;
    case Qt::Key_Left:
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()) - 1);
        break;
    case Qt::Key_Right:
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()) + 1);
        break;
    default:
        break;
    }
}

void seinakuvakalenteriIkkuna::keyPressEvent(QKeyEvent *event)
{
    // Without a field in focus, left and right step the month, up and down the year.
    switch (event->key()) {
    case Qt::Key_Left:
        edellinenKuukausi();
        break;
    case Qt::Key_Right:
        seuraavaKuukausi();
        break;
    case Qt::Key_Up:
        edellinenVuosi();
        break;
    case Qt::Key_Down:
        seuraavaVuosi();
        break;
    default:
        platform::Window::keyPressEvent(event);
        return;
    }
    event->accept();
}

void seinakuvakalenteriIkkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // The window manager's steps while it frames the window come before the window is exposed.
    if (m_ylareunaOdottaa && windowHandle() && windowHandle()->isExposed()) {
        // Cleared before the call, because the move() made there brings another moveEvent, which
        // must not start the same work again.
        m_ylareunaOdottaa = false;
        pidaYlareunaAlhaalla();
    }
}

void seinakuvakalenteriIkkuna::wheelEvent(QWheelEvent *event)
{
    if (ScrollBar1->isVisible()) {
        // The wheel reports eighths of a degree, so a usual notch of 120 scrolls 15 pixels.
        // Turning up gives a positive number and lowers the value; the bar itself keeps it within
        // its range. In the full form there is nothing to scroll.
        ScrollBar1->setValue(ScrollBar1->value() - event->angleDelta().y() / 8);
    }
}

bool seinakuvakalenteriIkkuna::kuluvaKuukausi()
{
    const QDate tanaan = platform::clock::now().date();
    naytaKuukausi(tanaan.month(), tanaan.year());
    return true;
}

bool seinakuvakalenteriIkkuna::edellinenVuosi()
{
    // Steps from the page's year, unlike the arrow buttons, which start from the text in the
    // field.
    otaVuosi(m_kalenterikangas->sivu().kysyttyvuosi - 1);
    return true;
}

bool seinakuvakalenteriIkkuna::seuraavaVuosi()
{
    otaVuosi(m_kalenterikangas->sivu().kysyttyvuosi + 1);
    return true;
}

bool seinakuvakalenteriIkkuna::edellinenKuukausi()
{
    const kuukausisivu::Sivu &s = m_kalenterikangas->sivu();
    const seinakalenteri::Kuukausi k = seinakalenteri::edellinen({s.kysyttyKuukausi, s.kysyttyvuosi});
    // Month and year are shown together, as the step gives back both.
    naytaKuukausi(k.kuukausi, k.vuosi);
    return true;
}

bool seinakuvakalenteriIkkuna::seuraavaKuukausi()
{
    const kuukausisivu::Sivu &s = m_kalenterikangas->sivu();
    const seinakalenteri::Kuukausi k = seinakalenteri::seuraava({s.kysyttyKuukausi, s.kysyttyvuosi});
    naytaKuukausi(k.kuukausi, k.vuosi);
    return true;
}

// The shared formatting code changes the page's settings, and the repaint here makes them visible.
// muotoilu is cast straight back, so it has to be the number of a Muotoilu value; indeksi carries
// the chosen row for the font and its size.
bool seinakuvakalenteriIkkuna::muotoile(int muotoilu, int indeksi)
{
    seinakalenteriIkkuna::muotoile(m_app, m_kalenterikangas->sivu(), seinakalenteriIkkuna::Muotoilu(muotoilu), indeksi);
    m_kalenterikangas->update();
    return true;
}

bool seinakuvakalenteriIkkuna::vaihdaViivat()
{
    return muotoile(int(seinakalenteriIkkuna::Muotoilu::Viivat));
}

bool seinakuvakalenteriIkkuna::vaihdaVarit()
{
    return muotoile(int(seinakalenteriIkkuna::Muotoilu::Varit));
}

bool seinakuvakalenteriIkkuna::vaihdaLauantait()
{
    return muotoile(int(seinakalenteriIkkuna::Muotoilu::Lauantait));
}

bool seinakuvakalenteriIkkuna::vaihdaKeskitys()
{
    return muotoile(int(seinakalenteriIkkuna::Muotoilu::Keskitys));
}

bool seinakuvakalenteriIkkuna::fontinKoko(int indeksi)
{
    return muotoile(int(seinakalenteriIkkuna::Muotoilu::FontinKoko), indeksi);
}

bool seinakuvakalenteriIkkuna::fontti(int indeksi)
{
    return muotoile(int(seinakalenteriIkkuna::Muotoilu::Fontti), indeksi);
}

bool seinakuvakalenteriIkkuna::uusiIkkuna()
{
    Q_EMIT uusiIkkunaPyydetty(this);
    return true;
}

bool seinakuvakalenteriIkkuna::pagesetuppi()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (const auto asettelu = platform::printing::layoutFromText(kk_sivuasetukset)) {
        tulostin.setPageLayout(*asettelu);
    }
    // Set after the stored layout, so the dialog opens upright even when that layout was
    // landscape.
    tulostin.setPageOrientation(QPageLayout::Portrait);
    // A cancelled dialog changes nothing. An accepted one is kept both for this window and in the
    // application's settings.
    if (platform::printing::pageSetup(tulostin, nullptr)) {
        kk_sivuasetukset = platform::printing::layoutToText(tulostin.pageLayout());
        m_app.printteriAsetukset = kk_sivuasetukset;
    }
    return true;
}

bool seinakuvakalenteriIkkuna::tulostaKokoSivu()
{
    QPrinter tulostin(QPrinter::HighResolution);
    platform::printing::limitResolution(tulostin, 600);
    if (const auto asettelu = platform::printing::layoutFromText(kk_sivuasetukset)) {
        tulostin.setPageLayout(*asettelu);
        sivunasetustehty = true;
    } else {
        tulostin.setPageOrientation(QPageLayout::Portrait);
        if (platform::printing::pageSetup(tulostin, nullptr)) {
            kk_sivuasetukset = platform::printing::layoutToText(tulostin.pageLayout());
            sivunasetustehty = true;
        }
    }
    // Without a stored layout the page setup is asked for first; when it is cancelled and none was
    // accepted before, the command ends ahead of the print dialog.
    if (!sivunasetustehty) {
        return true;
    }
    const bool tulostetaan = platform::printing::printDialog(tulostin, nullptr);
    // Cropped before the answer is looked at, so this happens on a cancelled print too; tulosta()
    // reads the cropped picture.
    Canvas1->rajaaKuva();
    if (!tulostetaan) {
        return true;
    }
    // Limited again, since the settings chosen in the print dialog may have brought another
    // resolution.
    platform::printing::limitResolution(tulostin, 600);
    QPainter p;
    if (p.begin(&tulostin)) {
        tulosta(p, tulostin);
        p.end();
    }
    return true;
}

void seinakuvakalenteriIkkuna::tulosta(QPainter &p, QPrinter &tulostin)
{
    // Points from the corner of the printable area, the photo 20 points down and centred across.
    const double yksikko = platform::printing::units(tulostin);
    // Taken in points, the unit the painter is scaled to below. With 540 points across and a crop
    // 1500 pixels wide at a scale of 0.24, the photo is 360 points wide and starts at 90. Without
    // a photo the month page is printed alone.
    const double leveys = tulostin.pageLayout().paintRectPoints().width();
    p.save();
    p.scale(yksikko, yksikko);
    if (!Canvas1->rajattuKuva().isNull()) {
        Piirtoalusta g(p);
        Canvas1->tulostaKuva(&g, int((leveys - Canvas1->kerroin * Canvas1->rajattuKuva().width()) / 2), 20);
    }
    kuukausisivu::Sivu &s = m_kalenterikangas->sivu();
    // More than five weeks give 420, other months 450. The value is for paper only and goes back
    // to 0 after drawing, because the screen uses the same Sivu.
    s.pudotus = m_kalenterikangas->annaViikkojenMaara() > 5 ? 420 : 450;
    m_kalenterikangas->teeTaulut();
    m_kalenterikangas->piirraSivu(p);
    s.pudotus = 0;
    p.restore();
}

bool seinakuvakalenteriIkkuna::tyopoytakuva()
{
    // The picture starts just below the separator, which leaves the controls out. Unscrolled, the
    // strip stands at -2 and the separator's last row is 31, so the top is 30 and 766 rows of the
    // full form remain.
    const int yla = Canvas2->y() + Separator1->geometry().bottom() + 1;
    const QRect alue(0, yla, content()->width(), content()->height() - yla);
    const int tulos = tyopoytakuva::TyopoydanTaustakuva(content(), alue, devicePixelRatioF());
    if (tulos == tyopoytakuva::Tehty) {
        tyopoytakuva::TaustakuvaKomennolla(m_app, this);
    } else {
        tyopoytakuva::kerroVirhe(tulos, this);
    }
    return true;
}

bool seinakuvakalenteriIkkuna::sulje()
{
    close();
    return true;
}

void seinakuvakalenteriIkkuna::activated()
{
    // The menu bar is shared by the windows, so these two menus are set each time this one comes
    // to the front.
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
}

void seinakuvakalenteriIkkuna::closed()
{
    Q_EMIT ikkunaTilanneMuuttui();
}

void seinakuvakalenteriIkkuna::EnableMenuItems()
{
    // Run through the handler given in the constructor, so the shared menus reflect this window's
    // own page.
    seinakalenteriIkkuna::valmisteleValikot(m_kalenterikangas->sivu());
}
