/*
 * Runs the wall calendar window: a month page (Canvas1) under a strip (Canvas2) with the year
 * field, the month list and the paper list, and an optional picture painted behind them. The
 * page's own record, Canvas1->sivu(), is the shared state: steps from menus, arrows, keys and
 * lists write the month or year there, then redraw the page and renew the title. A paper choice
 * runs through paperiVaihtui() and pienennaIkkunaa(), which size the window, set the scroll bars
 * and refit the picture. Format commands go through muotoile(), which also saves some choices in
 * App for windows opened later.
 */
#include "seinakalenteriikkuna.h"

#include "canvases/kuukausikangas.h"
#include "canvases/luettavakangas.h"
#include "canvases/piirtoalusta.h"
#include "kiinteakoko_p.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/menus.h"
#include "platform/painting.h"
#include "seinakalenteri.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace
{

// The top bar: white, or dark grey in dark mode.
class Ylapalkki
    : public QWidget
    , public KerrottuKangas
{
public:
    explicit Ylapalkki(QWidget *parent)
        : QWidget(parent)
    {
        kaytaLiittymaa();
    }
    // Drawn over the strip, such as the warning.
    std::function<void(QPainter &p)> lisa;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), pictures::isDarkMode() ? QColor(0x31, 0x32, 0x32) : QColor(Qt::white));
        // Calling an empty std::function throws, so a strip without a hook must skip it.
        if (lisa) {
            lisa(p);
        }
        ilmoitaMuutoksesta(this);
    }
};

} // namespace

// The items the wall calendars hide from the shared bar.
const QStringList &seinakalenteriIkkuna::piilotettavat()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QStringList kohdat = [] {
        QStringList k {u"ArkistoUusi"_s,
            u"ArkistoLueTiedosto"_s,
            u"ArkistoTallenna"_s,
            u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
            u"ArkistoTallennaNimella"_s,
            u"ArkistoLuePaiviTapahtumat"_s,
            u"ArkistoPalaaTallennettuun"_s,
            u"FileShowLog"_s,
            u"ArkistoTallennaLoki"_s,
            u"menu_ArkistoIsonumeroikkuna"_s,
            u"UntitledSeparator13"_s,
            u"EditFind"_s,
            u"EditSpellingandGrammar"_s,
            u"EditSubstitutions"_s,
            u"EditTransformations"_s,
            u"EditSpeech"_s,
            u"EditTyhjennaKentat"_s,
            u"MuokkausKaynnistaSamalla"_s,
            u"MuokkausKaynnistaNollatut"_s,
            u"MuokkausKeskeytaAjanOtto"_s,
            u"MuokkausPysaytaKellot"_s,
            u"menuMuokkausAanimerkki"_s,
            u"UntitledSeparator12"_s,
            u"UntitledSeparator14"_s,
            u"UntitledSeparator15"_s,
            u"ShowWeekCalendarTextField"_s,
            u"IkkunaEdellinenviikko"_s,
            u"IkkunaSeuraavaviikko"_s};
        k.append(MenuBar12::tekstinMuotoilukohdat());
        return k;
    }();
    return kohdat;
}

seinakalenteriIkkuna::seinakalenteriIkkuna(App &app)
    : m_app(app)
{
    setWindowTitle(u"Untitled"_s);
    stepOffItsKind();
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    // Each handler returns bool. The two font entries also receive the index of the chosen row,
    // which muotoile() turns into a size or a family.
    kasittelijat.addCommands(this,
        {
            {u"ArkistoUusikuukausikalenteriikkuna", &seinakalenteriIkkuna::uusiIkkuna},
            {u"FileSulje", &seinakalenteriIkkuna::sulje},
            {u"FileTeekalenteriikkunastatyopoydantaustakuva", &seinakalenteriIkkuna::tyopoytakuva},
            {u"FilekMemoMenuPrintSetUp", &seinakalenteriIkkuna::sivunAsetukset},
            {u"FileMemoMenuPrint", &seinakalenteriIkkuna::tulosta},
            {u"SiirryTamaPaiva", &seinakalenteriIkkuna::kuluvaKuukausi},
            {u"SiirryEdellinenvuosi", &seinakalenteriIkkuna::edellinenVuosi},
            {u"SiirrySeuraavavuosi", &seinakalenteriIkkuna::seuraavaVuosi},
            {u"SiirryEdellinenkuukausi", &seinakalenteriIkkuna::edellinenKuukausi},
            {u"SiirrySeuraavakuukausi", &seinakalenteriIkkuna::seuraavaKuukausi},
            {u"MuotoNaytaviivat", &seinakalenteriIkkuna::vaihdaViivat},
            {u"MuotoVarillisetpyhat", &seinakalenteriIkkuna::vaihdaVarit},
            {u"MuotoKorostalauantait", &seinakalenteriIkkuna::vaihdaLauantait},
            {u"MuotoKeskitanimet", &seinakalenteriIkkuna::vaihdaKeskitys},
            {u"FontSize", &seinakalenteriIkkuna::fontinKoko},
            {u"FontFontName", &seinakalenteriIkkuna::fontti},
        });
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });
    // The rectangles given to place() are laid out in this size: the upright bar ends at 584 + 16
    // = 600 and the level one at 447 + 16 = 463.
    setDesignSize(QSize(600, 463));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    TimerVaroitusteksti = new QTimer(this);
    TimerVaroitusteksti->setInterval(1000);
    connect(TimerVaroitusteksti, &QTimer::timeout, this, [this] {
        // The timer only looks once a second, so the warning goes at the first tick past 30
        // seconds. A new picture moves m_varoitusAlkaa forward and so gives the warning its full
        // time again.
        if (platform::clock::now() > m_varoitusAlkaa.addSecs(30)) {
            VaroitusNakyy = false;
            Canvas2->update();
            TimerVaroitusteksti->stop();
        }
    });
    // The opening sizes the content for the paper before the window is first shown.
    create();
    // The order matters: rakennaYlapalkki() hands Canvas1 to clickTakesFocus(), and avaa() uses
    // the page, the field and both lists.
    rakennaSivu();
    rakennaYlapalkki();
    avaa();
    // The settings window's colour of the printable calendars shows at once.
    connect(&m_app, &App::settingsChanged, this, [this] {
        // The present fill flag is passed back in, so a settings change renews the colour without
        // switching it on or off.
        kaytaPohjavaria(content()->autoFillBackground());
    });
}

seinakalenteriIkkuna::~seinakalenteriIkkuna()
{
    // A year field that has the focus finishes its editing as the children go, when this window
    // is no longer one.
    TextField1->disconnect(this);
}

void seinakalenteriIkkuna::rakennaSivu()
{
    Canvas1 = new kuukausikangas(m_app, content());
    Canvas1->setObjectName(u"Canvas1"_s);
    place(Canvas1, QRect(0, 42, 600, 416));
    Canvas1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is in the canvas's own coordinates, so the canvas goes along with it for mapping
    // to the screen.
    connect(Canvas1, &QWidget::customContextMenuRequested, this, [this](const QPoint &kohta) {
        naytaKohdevalikko(Canvas1, kohta);
    });
    // The background picture is drawn behind the controls.
    content()->installEventFilter(this);
    ScrollBar1 = new QScrollBar(Qt::Vertical, content());
    ScrollBar1->setObjectName(u"ScrollBar1"_s);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, content());
    ScrollBar2->setObjectName(u"ScrollBar2"_s);
    // The range is a starting value; pienennaIkkunaa() sets the real maximum from what the screen
    // cuts off.
    for (QScrollBar *palkki : {ScrollBar1, ScrollBar2}) {
        palkki->setRange(0, 100);
        palkki->setSingleStep(5);
        palkki->setPageStep(40);
        palkki->hide();
    }
    place(ScrollBar1, QRect(584, 0, 16, 448), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Bottom | platform::Anchor::Right);
    place(ScrollBar2, QRect(1, 447, 583, 16), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        // Lowering the maximum can change the value and raise this signal by itself, so a hidden
        // bar must not move anything. At v = 30 the page stands at y = 12 and the strip at -30,
        // which keeps them 42 apart.
        if (ScrollBar1->isVisible()) {
            moveControl(Canvas1, QRect(Canvas1->x(), 42 - v, Canvas1->width(), Canvas1->height()));
            moveControl(Canvas2, QRect(Canvas2->x(), -v, Canvas2->width(), Canvas2->height()));
        }
    });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int v) {
        // Only the page moves sideways; the strip stays, so its field and lists remain in reach.
        if (ScrollBar2->isVisible()) {
            moveControl(Canvas1, QRect(-v, Canvas1->y(), Canvas1->width(), Canvas1->height()));
        }
    });
}

void seinakalenteriIkkuna::rakennaYlapalkki()
{
    auto *palkki = new Ylapalkki(content());
    // The strip owns this function, so the captured pointer to the strip lives as long as the
    // function can be called.
    palkki->lisa = [this, palkki](QPainter &p) {
        if (VaroitusNakyy) {
            PiirraVaroitusTeksti(p, palkki->width(), palkki->height());
        }
    };
    // The title names the month and year shown.
    palkki->nimi = [this] {
        return windowTitle();
    };
    palkki->kuvaus = [this] {
        return VaroitusNakyy ? text::t(u"globaalitTermit.Pohjakuva_ei_siirry_tulo") : QString();
    };
    Canvas2 = palkki;
    Canvas2->setObjectName(u"Canvas2"_s);
    Canvas2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Canvas2, &QWidget::customContextMenuRequested, this, [this](const QPoint &kohta) {
        naytaKohdevalikko(Canvas2, kohta);
    });
    place(Canvas2, QRect(0, 0, 602, 39), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);

    TextField1 = new QLineEdit(Canvas2);
    TextField1->setObjectName(u"TextField1"_s);
    TextField1->setFrame(false);
    // The pattern limits typing only: setText() is not validated, so a step can write a year
    // outside it. An emptied field is accepted and reads as year 0.
    TextField1->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,4}"_s), TextField1));
    TextField1->setGeometry(45, 11, 41, 16);
    TextField1->installEventFilter(this);
    connect(TextField1, &QLineEdit::editingFinished, this, [this] {
        // false leaves the typed text alone: "0025" stays in the field while the page shows year
        // 25.
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()), false);
    });

    PopupMenu4 = new QComboBox(Canvas2);
    PopupMenu4->setObjectName(u"PopupMenu4"_s);
    // Row order is month order, since kuukausiVaihtui() reads row 0 as month 1. The catalog text
    // is split at spaces, so a month name must not contain one.
    PopupMenu4->addItems(text::t(u"globaalitTermit.Tammikuu_Helmikuu_Maalis_6").split(u' '));
    PopupMenu4->setGeometry(114, 10, 127, 20);

    PopupMenu1 = new QComboBox(Canvas2);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    // The rows must keep the order of the table in seinakalenteri::paperi(), which is looked up by
    // row number.
    PopupMenu1->addItems(text::t(u"globaalitTermit.A2_vaakaan_A3_vaakaan_A4").split(u'\r'));
    PopupMenu1->setCurrentIndex(2);
    PopupMenu1->setGeometry(262, 10, 121, 20);

    Separator1 = new QFrame(Canvas2);
    Separator1->setObjectName(u"Separator1"_s);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    place(Separator1, QRect(19, 34, 571, 4), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);

    PopupArrow1 = new QToolButton(Canvas2);
    PopupArrow1->setObjectName(u"PopupArrow1"_s);
    PopupArrow1->setArrowType(Qt::LeftArrow);
    PopupArrow1->setAutoRaise(true);
    PopupArrow1->setGeometry(27, 14, 10, 10);
    PopupArrow2 = new QToolButton(Canvas2);
    PopupArrow2->setObjectName(u"PopupArrow2"_s);
    PopupArrow2->setArrowType(Qt::RightArrow);
    PopupArrow2->setAutoRaise(true);
    PopupArrow2->setGeometry(97, 14, 10, 10);
    // The arrows step from the year typed into the field, taken or not.
    connect(PopupArrow1, &QToolButton::clicked, this, [this] {
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()) - 1, true);
    });
    connect(PopupArrow2, &QToolButton::clicked, this, [this] {
        otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()) + 1, true);
    });
    // The upright scroll bar starts at y = 0, within the strip's area, so the strip goes beneath
    // its siblings.
    Canvas2->lower();
    // The year typed into the field is taken as the focus leaves it, also for a click about the page.
    platform::clickTakesFocus(Canvas1);
    platform::clickTakesFocus(Canvas2);
}

void seinakalenteriIkkuna::rakennaFonttivalikko()
{
    // The shared font list is built once a run, by the first calendar that needs it; each window
    // ticks its own font in it as the menus are prepared.
    MenuBar12::shared().fillFontItems(platform::painting::fontFamilies());
}

void seinakalenteriIkkuna::avaa()
{
    rakennaFonttivalikko();
    kaytaPohjavaria(m_app.SeinaKalenterillaOnPohjavari);
    Q_EMIT ikkunaTilanneMuuttui();
    kuukausisivu::Sivu &s = Canvas1->sivu();
    s.varillisetpyhapaivat = m_app.vuosikaleVari;
    s.lauBold = m_app.vuosikaleLauBold;
    // Lines and centring start switched on in every window; the colours, Saturdays, font and size
    // come from the settings that muotoile() saves.
    s.piirraViivat = true;
    s.keskitaViikonPaivat = true;
    s.fontti = m_app.kuukausikalenterinFontti;
    s.fontinkoko = int(m_app.kuukausikalenterinFontinKoko);

    // The lists are connected only now, so filling them and setting the first row did not run the
    // handlers on a page that was not ready.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &seinakalenteriIkkuna::paperiVaihtui);
    connect(PopupMenu4, &QComboBox::currentIndexChanged, this, &seinakalenteriIkkuna::kuukausiVaihtui);
    const qint64 k = m_app.kuukausikalenterinIkkunanKoko;
    // The setting is the row plus one: 3 means row 2, and a value outside 1 to 4, such as 0, opens
    // as row 1.
    const int rivi = k >= 1 && k <= 4 ? int(k - 1) : 1;
    // setCurrentIndex() sends no signal when the row stays the same, so with a saved 3 the list
    // already stands on row 2 and the handler has to be called directly.
    if (PopupMenu1->currentIndex() == rivi) {
        paperiVaihtui(rivi);
    } else {
        PopupMenu1->setCurrentIndex(rivi);
    }
    // Only the first window of this kind is centred; a further one would otherwise cover it
    // exactly.
    if (!platform::Window::anotherOpenOf<seinakalenteriIkkuna>(this)) {
        keskitaIkkuna(this);
    }
    naytaKuukausi(s.kysyttyKuukausi, s.kysyttyvuosi);
    // Typed keys reach the window, not the year field, until the user clicks into the field.
    holdFocusInWindow();
}

void seinakalenteriIkkuna::naytaKuukausi(int kuukausi, int vuosi)
{
    Canvas1->sivu().kysyttyvuosi = vuosi;
    Canvas1->sivu().kysyttyKuukausi = kuukausi;
    TextField1->setText(QString::number(vuosi));
    // The list would otherwise run kuukausiVaihtui() and redraw the page a second time. With its
    // signals blocked, the redraw and title below are what bring the page up to date.
    const QSignalBlocker esto(PopupMenu4);
    PopupMenu4->setCurrentIndex(kuukausi - 1);
    piirraUudelleen();
    asetaOtsikko();
}

void seinakalenteriIkkuna::asetaOtsikko()
{
    setWindowTitle(seinakalenteri::otsikko(Canvas1->sivu().kysyttyKuukausi, Canvas1->sivu().kysyttyvuosi));
}

void seinakalenteriIkkuna::piirraUudelleen()
{
    Canvas1->update();
}

void seinakalenteriIkkuna::otaVuosi(int vuosi, bool kenttaan)
{
    // The page takes the year as given, with no range check. The title is renewed with it because
    // it names the same year.
    Canvas1->sivu().kysyttyvuosi = vuosi;
    if (kenttaan) {
        TextField1->setText(QString::number(vuosi));
    }
    piirraUudelleen();
    asetaOtsikko();
}

void seinakalenteriIkkuna::kuukausiVaihtui(int rivi)
{
    // A combo box reports -1 when no row is selected, which would become month 0.
    if (rivi < 0) {
        return;
    }
    Canvas1->sivu().kysyttyKuukausi = rivi + 1;
    piirraUudelleen();
    asetaOtsikko();
}

void seinakalenteriIkkuna::paperiVaihtui(int rivi)
{
    if (rivi < 0) {
        return;
    }
    const seinakalenteri::Paperi p = seinakalenteri::paperi(rivi);
    // The window first takes the paper's full size, and the page its own; pienennaIkkunaa() then
    // cuts the window alone, so the page keeps its size and is scrolled.
    muutaKokoa(p.ikkuna);
    replace(Canvas1, QRect(QPoint(0, 42), p.sivu));
    Canvas1->sivu().pudotus = p.pudotus;
    Canvas1->asetaPaperi(p.koko);
    pienennaIkkunaa(rivi);
    // Saved as row plus one, the form avaa() reads back. aloitaVaroitus() and
    // PiirraVaroitusTeksti() read it too, to choose their type size.
    m_app.kuukausikalenterinIkkunanKoko = rivi + 1;
    piirraUudelleen();
}

void seinakalenteriIkkuna::pienennaIkkunaa(int rivi)
{
    const QList<QRect> alueet = platform::screenAreas();
    // With no screen reported, an area this large lets every paper keep its full size.
    const QSize vapaa = alueet.isEmpty() ? QSize(32000, 32000) : alueet.first().size();
    // Option is read from the keyboard at this moment, so it has to be held while the paper is
    // being chosen.
    const bool taysi = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    const seinakalenteri::Sovitus s = seinakalenteri::sovita(rivi, vapaa, taysi, kiinteakoko::kehys(*this));
    muutaKokoa(s.ikkuna);
    ScrollBar1->setMaximum(s.pystyMaksimi);
    ScrollBar1->setVisible(s.pystyNakyy);
    ScrollBar2->setMaximum(s.vaakaMaksimi);
    ScrollBar2->setVisible(s.vaakaNakyy);
    // The canvases may still stand where an earlier scroll left them, and a hidden bar no longer
    // moves them, so they are put back by hand.
    if (!s.pystyNakyy && !s.vaakaNakyy) {
        moveControl(Canvas1, QRect(QPoint(0, 42), Canvas1->size()));
        moveControl(Canvas2, QRect(QPoint(0, 0), Canvas2->size()));
    }
    ScrollBar1->raise();
    ScrollBar2->raise();
    // A window that grew stays on its screen: cut to it, where the scroll bars make up for what
    // does not fit, or, at the full size that Option asks for, from the screen's top left.
    if (taysi) {
        moveOntoScreen();
    } else {
        fitToScreen();
    }
    // The picture is fitted to the content size, so this comes after the last step that can change
    // it.
    AsetaKuvaUudelleen();
}

void seinakalenteriIkkuna::muutaKokoa(const QSize &koko)
{
    // The opening, the menu commands and the hidden desktop-picture window all need the new size
    // at once.
    fixContentSize(koko);
}

QRect seinakalenteriIkkuna::kuvanAlue() const
{
    // The separator's geometry is in the strip's coordinates, so the strip's own position is
    // added. Unscrolled, its bottom is 34 + 4 - 1 = 37 and the area starts at 38; with the strip
    // scrolled to -30 it starts at 8.
    const int yla = Separator1->geometry().bottom() + 1 + Canvas2->y();
    return QRect(0, yla, content()->width(), content()->height() - yla);
}

bool seinakalenteriIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TextField1 && event->type() == QEvent::KeyPress) {
        const auto *nappain = static_cast<QKeyEvent *>(event);
        if (nappain->key() == Qt::Key_Return || nappain->key() == Qt::Key_Enter) {
            // Unlike editingFinished, Return also rewrites the field, so "0025" becomes "25".
            // Returning false lets the field handle the key as well.
            otaVuosi(seinakalenteri::kentanVuosi(TextField1->text()), true);
            return false;
        }
        // A modifier counts whether the event carries it or the keyboard reports it now.
        const Qt::KeyboardModifiers muut = QGuiApplication::queryKeyboardModifiers() | nappain->modifiers();
        const bool muunnin = muut & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
        if (muunnin) {
            // The key is kept from the field, so Shift with Left steps the year instead of
            // selecting text. Without a modifier the arrows move the text cursor as usual.
            KaytaNuoliNappaimia(nappain->key(), muut.testFlag(Qt::AltModifier));
            return true;
        }
    }
    // The filter runs before the content's own paint handler: the fill colour is already down, and
    // the child controls are painted afterwards, so the picture lies between them.
    if (watched == content() && event->type() == QEvent::Paint && !m_taustakuvanTausta.isNull()) {
        QPainter p(content());
        p.drawImage(0, 0, m_taustakuvanTausta);
    }
    return platform::Window::eventFilter(watched, event);
}

void seinakalenteriIkkuna::KaytaNuoliNappaimia(int nappain, bool optio)
{
    if (optio) {
        // Option moves the background picture, when there is one, and leaves the month.
        if (taustakuva.isNull()) {
            return;
        }
        // The offsets add up over key presses, three times Left making -15, and the picture is
        // refitted from its original each time. Other keys return false and cause no redraw.
        if (seinakalenteri::siirraTaustaa(nappain, leveyssiirto, korkeussiirto)) {
            AsetaKuvaUudelleen();
        }
        return;
    }
    // Left and Right count from the typed year: with 2025 on the page and 2030 in the field, Left
    // shows 2029.
    const int vuosi = seinakalenteri::kentanVuosi(TextField1->text());
    switch (nappain) {
    case Qt::Key_Left:
        otaVuosi(vuosi - 1, true);
        break;
    case Qt::Key_Right:
        otaVuosi(vuosi + 1, true);
        break;
    case Qt::Key_Up:
        askellaKuukausi(Canvas1->sivu(), TextField1, PopupMenu4, -1);
        break;
    case Qt::Key_Down:
        askellaKuukausi(Canvas1->sivu(), TextField1, PopupMenu4, 1);
        break;
    default:
        break;
    }
}

void seinakalenteriIkkuna::askellaKuukausi(kuukausisivu::Sivu &s, QLineEdit *vuosikentta, QComboBox *kuukaudet, int suunta)
{
    // The page, field and list come from the caller, so the step touches no member of this window
    // directly.
    const seinakalenteri::NuolenAskel a
        = seinakalenteri::nuolenAskel({s.kysyttyKuukausi, s.kysyttyvuosi}, seinakalenteri::kentanVuosi(vuosikentta->text()), suunta);
    // The year goes in first, so that the title the list renews names it.
    if (a.yliVuoden) {
        // From December 2025 with 2030 typed, a step on stores 2031 here, and the list then moves
        // to row 0.
        s.kysyttyvuosi = a.kuukausi.vuosi;
        vuosikentta->setText(QString::number(a.kuukausi.vuosi));
    }
    // The new month always differs from the page's, so a list in step with the page changes row
    // and sends its signal. In this window that runs kuukausiVaihtui(), which stores the month,
    // redraws and renews the title; nothing here does so.
    kuukaudet->setCurrentIndex(a.kuukausi.kuukausi - 1);
}

void seinakalenteriIkkuna::AsetaKuvaUudelleen()
{
    QImage tausta = seinakalenteri::sovitettuTausta(taustakuva, content()->size(), QPoint(leveyssiirto, korkeussiirto));
    // When no fit is possible, the last fitted picture stays in use.
    if (tausta.isNull()) {
        return;
    }
    // The fitted copy is kept apart from `taustakuva`, so painting needs no scaling and the next
    // fit still has the original.
    m_taustakuvanTausta = std::move(tausta);
    content()->update();
}

bool seinakalenteriIkkuna::asetaTaustakuva(const QString &tiedosto)
{
    leveyssiirto = 0;
    korkeussiirto = 0;
    const QImage kuva = seinakalenteri::luettuTaustakuva(tiedosto);
    // A file that cannot be read leaves the picture in use where it is and starts no warning.
    if (kuva.isNull()) {
        return false;
    }
    taustakuva = kuva;
    AsetaKuvaUudelleen();
    aloitaVaroitus();
    return true;
}

void seinakalenteriIkkuna::aloitaVaroitus()
{
    // Whether the warning fits is settled here, once: a warning that does not fit is told in a
    // message now, never from a paint.
    QFont fontti(u"Helvetica"_s);
    fontti.setBold(true);
    // The family, weight and size must match those in PiirraVaroitusTeksti(), or the width
    // measured here says nothing about the text drawn there.
    fontti.setPixelSize(m_app.kuukausikalenterinIkkunanKoko == 3 ? 12 : 15);
    const QString teksti = text::t(u"globaalitTermit.Pohjakuva_ei_siirry_tulo");
    // 390 is where the text starts, just past the paper list, which ends at 262 + 121 = 383. In a
    // strip 602 wide, a text of 200 ends at 590 and fits; one of 220 would end at 610 and goes to
    // the message instead.
    if (QFontMetricsF(fontti).horizontalAdvance(teksti) + 390 > Canvas2->width()) {
        VaroitusNakyy = false;
        platform::dialogs::tell({.title = u"globaalitTermit.Pohjakuva_ei_siirry_tulo"}, this);
        return;
    }
    // The start time is set before the timer starts, since each tick measures from it.
    m_varoitusAlkaa = platform::clock::now();
    VaroitusNakyy = true;
    TimerVaroitusteksti->start();
    Canvas2->update();
}

void seinakalenteriIkkuna::PiirraVaroitusTeksti(QPainter &p, int leveys, int korkeus)
{
    Piirtoalusta g(p);
    g.asetaFontti(u"Helvetica"_s);
    g.asetaLihavoitu(true);
    g.asetaKoko(m_app.kuukausikalenterinIkkunanKoko == 3 ? 12 : 15);
    g.asetaVari(QColor(0xbb, 0, 0));
    const QString teksti = text::t(u"globaalitTermit.Pohjakuva_ei_siirry_tulo");
    // A strip made narrower since the warning began simply leaves it out.
    if (g.stringWidth(teksti) + 390 <= leveys) {
        g.drawString(teksti, 390, korkeus - 10);
    }
}

void seinakalenteriIkkuna::naytaKohdevalikko(QWidget *kangas, const QPoint &kohta)
{
    QMenu valikko;
    platform::addCommand(valikko, u"HaePohjakuva"_s, text::t(u"globaalitTermit.Hae_kuukausikalenteri_ik"));
    // The entry offers the opposite of the present state, which is read from the content's fill
    // flag.
    platform::addCommand(valikko,
        u"Pohjavari"_s,
        text::t(content()->autoFillBackground() ? u"globaalitTermit.Ala_kayta_pohjavaria_kuu" : u"globaalitTermit.Kayta_pohjavaria_kuukaus"));
    // exec() waits for the choice and returns null when the menu is dismissed. The menu can
    // therefore live on the stack, and its action is used before the menu goes.
    if (const QAction *valittu = valikko.exec(kangas->mapToGlobal(kohta))) {
        KankaanKohdevalikkoAction(valittu->data().toString());
    }
}

void seinakalenteriIkkuna::KankaanKohdevalikkoAction(const QString &kohta)
{
    // Entries are recognised by their catalog text, so the keys here must be the same as in
    // naytaKohdevalikko(); changing one side alone would make the choice do nothing.
    if (kohta == text::t(u"globaalitTermit.Hae_kuukausikalenteri_ik")) {
        leveyssiirto = 0;
        korkeussiirto = 0;
        const QString tiedosto = platform::dialogs::chooseFile(seinakalenteri::taustakuvanKysely(), this);
        // An empty name means that no file was chosen, and the present picture stays.
        if (!tiedosto.isEmpty()) {
            asetaTaustakuva(tiedosto);
        }
    } else if (kohta == text::t(u"globaalitTermit.Kayta_pohjavaria_kuukaus") || kohta == text::t(u"globaalitTermit.Ala_kayta_pohjavaria_kuu")) {
        const bool kaytetaan = kohta == text::t(u"globaalitTermit.Kayta_pohjavaria_kuukaus");
        kaytaPohjavaria(kaytetaan);
        // Saved for windows opened later, which read it in avaa(); other open windows are not
        // changed here.
        m_app.SeinaKalenterillaOnPohjavari = kaytetaan;
    }
}

void seinakalenteriIkkuna::kaytaPohjavaria(bool kaytetaan)
{
    QPalette paletti = content()->palette();
    // The colour is set even when the fill is off. The flag set below is what records the choice,
    // and both the context menu and the settings handler read it back.
    paletti.setColor(QPalette::Window, m_app.viikkokalenteri.gvari_Vuosikale_Pohjavari);
    content()->setPalette(paletti);
    content()->setAutoFillBackground(kaytetaan);
    content()->update();
}

void seinakalenteriIkkuna::wheelEvent(QWheelEvent *event)
{
    // angleDelta() counts eighths of a degree, so a common wheel notch of 120 becomes 15 and moves
    // the bar by 15. Turning the wheel away gives a positive y, and subtracting it scrolls up.
    const QPoint d = event->angleDelta() / 8;
    if (ScrollBar2->isVisible()) {
        ScrollBar2->setValue(ScrollBar2->value() - d.x());
    }
    if (ScrollBar1->isVisible()) {
        ScrollBar1->setValue(ScrollBar1->value() - d.y());
    }
}

void seinakalenteriIkkuna::activated()
{
    // The menu bar is shared between windows, so each activation has to set again which menus
    // show.
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
    // Typed keys reach the window, not the year field, until the user clicks into the field.
    holdFocusInWindow();
}

void seinakalenteriIkkuna::closed()
{
    Q_EMIT ikkunaTilanneMuuttui();
}

void seinakalenteriIkkuna::EnableMenuItems()
{
    valmisteleValikot(Canvas1->sivu());
}

void seinakalenteriIkkuna::valmisteleValikot(const kuukausisivu::Sivu &s)
{
    MenuBar12 &valikot = MenuBar12::shared();
    // Hiding comes first, so an item named in both lists ends up visible.
    valikot.setVisible(piilotettavat(), false);
    valikot.setVisible({u"ArkistoAvaakuva"_s,
                           u"ArkistoUusikuukausikalenteriikkuna"_s,
                           u"KuukausikalenteriFontti"_s,
                           u"KuukausikalenteriPeruskirjasimenkoko"_s,
                           u"MuotoNaytaviivat"_s,
                           u"MuotoVarillisetpyhat"_s,
                           u"MuotoKorostalauantait"_s,
                           u"MuotoKeskitanimet"_s,
                           u"MuotoNaytaruudukko"_s,
                           u"UntitledSeparator22"_s,
                           u"SiirryEdellinenvuosi"_s,
                           u"SiirrySeuraavavuosi"_s,
                           u"UntitledSeparator21"_s},
        true);
    // These items are shared as well, so their texts are set each time the menus are prepared.
    valikot.setText(u"SiirryTamaPaiva"_s, text::t(u"globaalitTermit.Nayta_kuluva_kuukausi"));
    valikot.setText(u"SiirryEdellinenkuukausi"_s, text::t(u"globaalitTermit.Edellinen_kuukausi"));
    valikot.setText(u"SiirrySeuraavakuukausi"_s, text::t(u"globaalitTermit.Seuraava_kuukausi"));
    // The ticks are read from this window's page rather than from App, since two open windows can
    // be formatted differently.
    valikot.setChecked(u"MuotoNaytaviivat"_s, s.piirraViivat);
    valikot.setChecked(u"MuotoKorostalauantait"_s, s.lauBold);
    valikot.setChecked(u"MuotoVarillisetpyhat"_s, s.varillisetpyhapaivat);
    valikot.setChecked(u"MuotoKeskitanimet"_s, s.keskitaViikonPaivat);
    valikot.checkOnly(u"FontFontName"_s, valikot.fonttikohta(s.fontti));
    valikot.checkOnly(u"FontSize"_s, MenuBar12::kokokohta(s.fontinkoko));
}

bool seinakalenteriIkkuna::uusiIkkuna()
{
    // The window only asks; whoever listens to the signal opens the new one and learns from the
    // argument which window asked.
    Q_EMIT uusiIkkunaPyydetty(this);
    return true;
}

bool seinakalenteriIkkuna::tyopoytakuva()
{
    const int tulos = tyopoytakuva::TyopoydanTaustakuva(content(), kuvanAlue(), devicePixelRatioF());
    // Only a result of 0 goes on to the next step; any other value is handed to kerroVirhe() as
    // the error to report.
    if (tulos == 0) {
        tyopoytakuva::TaustakuvaKomennolla(m_app, this);
    } else {
        tyopoytakuva::kerroVirhe(tulos, this);
    }
    return true;
}

bool seinakalenteriIkkuna::sivunAsetukset()
{
    Canvas1->pagesetuppi();
    return true;
}

bool seinakalenteriIkkuna::tulosta()
{
    Canvas1->tulostakalenteri();
    return true;
}

bool seinakalenteriIkkuna::sulje()
{
    close();
    return true;
}

bool seinakalenteriIkkuna::kuluvaKuukausi()
{
    const QDate tanaan = platform::clock::now().date();
    // naytaKuukausi() sets the field, the list and the title together, so a year typed but not
    // taken is overwritten.
    naytaKuukausi(tanaan.month(), tanaan.year());
    return true;
}

// The title follows the year, as at every other step: one left behind would name a year the
// page does not show.
bool seinakalenteriIkkuna::edellinenVuosi()
{
    // The menu steps from the page's year, unlike the strip's arrows: with 2025 shown and 2030
    // typed, this gives 2024 and rewrites the field.
    otaVuosi(Canvas1->sivu().kysyttyvuosi - 1, true);
    return true;
}

bool seinakalenteriIkkuna::seuraavaVuosi()
{
    otaVuosi(Canvas1->sivu().kysyttyvuosi + 1, true);
    return true;
}

bool seinakalenteriIkkuna::edellinenKuukausi()
{
    // Over the year's end this too follows the page and not the field: January 2025 gives December
    // 2024.
    const auto k = seinakalenteri::edellinen({Canvas1->sivu().kysyttyKuukausi, Canvas1->sivu().kysyttyvuosi});
    naytaKuukausi(k.kuukausi, k.vuosi);
    return true;
}

bool seinakalenteriIkkuna::seuraavaKuukausi()
{
    const auto k = seinakalenteri::seuraava({Canvas1->sivu().kysyttyKuukausi, Canvas1->sivu().kysyttyvuosi});
    naytaKuukausi(k.kuukausi, k.vuosi);
    return true;
}

bool seinakalenteriIkkuna::vaihdaViivat()
{
    // muotoile() changes the page's record but never redraws, so each format command asks for the
    // redraw itself.
    muotoile(m_app, Canvas1->sivu(), Muotoilu::Viivat);
    piirraUudelleen();
    return true;
}

bool seinakalenteriIkkuna::vaihdaVarit()
{
    muotoile(m_app, Canvas1->sivu(), Muotoilu::Varit);
    piirraUudelleen();
    return true;
}

bool seinakalenteriIkkuna::vaihdaLauantait()
{
    muotoile(m_app, Canvas1->sivu(), Muotoilu::Lauantait);
    piirraUudelleen();
    return true;
}

bool seinakalenteriIkkuna::vaihdaKeskitys()
{
    muotoile(m_app, Canvas1->sivu(), Muotoilu::Keskitys);
    piirraUudelleen();
    return true;
}

bool seinakalenteriIkkuna::fontinKoko(int indeksi)
{
    // The index is a menu row, which muotoile() turns into a size.
    muotoile(m_app, Canvas1->sivu(), Muotoilu::FontinKoko, indeksi);
    piirraUudelleen();
    return true;
}

bool seinakalenteriIkkuna::fontti(int indeksi)
{
    muotoile(m_app, Canvas1->sivu(), Muotoilu::Fontti, indeksi);
    piirraUudelleen();
    return true;
}

void seinakalenteriIkkuna::muotoile(App &app, kuukausisivu::Sivu &s, Muotoilu muotoilu, int indeksi)
{
    switch (muotoilu) {
    case Muotoilu::Viivat:
        // Lines and centring are kept in the page alone and end with the window; the other formats
        // are also written to App, where avaa() finds them.
        s.piirraViivat = !s.piirraViivat;
        break;
    case Muotoilu::Varit:
        s.varillisetpyhapaivat = !s.varillisetpyhapaivat;
        app.vuosikaleVari = s.varillisetpyhapaivat;
        break;
    case Muotoilu::Lauantait:
        s.lauBold = !s.lauBold;
        app.vuosikaleLauBold = s.lauBold;
        break;
    case Muotoilu::Keskitys:
        s.keskitaViikonPaivat = !s.keskitaViikonPaivat;
        break;
    case Muotoilu::FontinKoko:
        // Row 0 stands for size 5, so row 7 gives 12. Page and setting must get the same value, or
        // the next window would open with another size.
        s.fontinkoko = indeksi + 5;
        app.kuukausikalenterinFontinKoko = indeksi + 5;
        break;
    case Muotoilu::Fontti: {
        QAction *kohta = MenuBar12::shared().item(u"FontFontName"_s, indeksi);
        // An index without a menu item leaves the font, the setting and the tick as they were.
        if (!kohta) {
            return;
        }
        s.fontti = kohta->text();
        app.kuukausikalenterinFontti = kohta->text();
        // The tick moves at once instead of waiting for valmisteleValikot() to set it when the
        // menus are next prepared.
        MenuBar12::shared().checkOnly(u"FontFontName"_s, indeksi);
        break;
    }
    }
}
