/*
 * Runs a window that prints planner weeks with the days side by side, in one of three layouts
 * chosen by tab. The constructor builds the controls, sets today's date so that its change signal
 * gathers the month's events, and then shows the current tab through naytaSivu(). Each tab's print
 * button parses the date and calls tulosta() with its own layout, which sets up the printer and
 * passes the content of sisalto() to the matching viikkopalstat function. The colour, events and
 * tab choices are read from App at the start and written back on close.
 */
#include "windowrvakuukaudenviikkokalenteriaukeamatpalstajako.h"

#include "platform/date.h"
#include "printing/ohjaimet_p.h"
#include "printing/sivuasetus_p.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/menubar12.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace tulostusikkuna;

namespace
{

// The index into this list is stored in the same App setting that the month-spread window uses, so
// the colours must stand in the same order in both.
constexpr std::array<QStringView, 8> varienNimet = {u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kSyaani",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kMagenta",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kKeltainen",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kPunainen",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kVihrea",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kSininen",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kHarmaa",
    u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako.kMusta"};

// Puts this window's prefix before the short name, so teksti(u"kYksiSarake") looks up the catalog
// key ending in Palstajako.kYksiSarake. Texts shared between windows go to text::t directly.
QString teksti(QStringView nimi)
{
    return text::t(QString(u"WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako."_s + nimi));
}

// The first tab is 350 points high, the others 380.
int korkeus(int sivu)
{
    return sivu == 0 ? 350 : 380;
}
} // namespace

WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivutPaivatVierekkain"));
    stepOffItsKind();
    MenuBar12::shared().createMenuBar(this);
    setMinimumSize(64, 64);
    setDesignSize(QSize(849, 390));
    // rakennaValilehdet() connects the tabs to naytaSivu(), which uses GroupBox1, and that is
    // created only in rakennaViikonloppu(). No tab may therefore change between these calls; the
    // stored tab is selected before the connection is made.
    rakennaYlaosa();
    rakennaValilehdet();
    rakennaViikonloppu();
    MenuBar12::shared().handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    // Today's date, and its month's events.
    TextField1->setText(platform::Date::now().shortDate());
    // The tab was selected before its signal was connected, so the first display has to be asked
    // for here, once all the controls exist.
    naytaSivu(TabPanel1->currentIndex());
}

WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::~WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako() = default;

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::rakennaYlaosa()
{
    QWidget *c = content();
    const QFont lihava = jarjestelma(11, true);
    TextField1 = ohjain<QLineEdit>(c, u"TextField1"_s, jarjestelma(13));
    place(TextField1, QRect(38, 49, 271, 22));
    // This has to be connected before the constructor writes the date, or the first month's events
    // would not be gathered.
    connect(TextField1, &QLineEdit::textChanged, this, &WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::TextField1_TextChange);
    Label2 = ohjain<QLabel>(c, u"Label2"_s, lihava);
    Label2->setText(teksti(u"Kuukausikalenteripaivays"));
    place(Label2, QRect(38, 21, 301, 20));
    CheckBoxTulostaTapahtumat = ohjain<QCheckBox>(c, u"CheckBoxTulostaTapahtumat"_s, lihava);
    CheckBoxTulostaTapahtumat->setText(teksti(u"tulostapaivittaistapahtumat"));
    CheckBoxTulostaTapahtumat->setChecked(m_app.PPA5kkvaTulostaTapahtumat);
    place(CheckBoxTulostaTapahtumat, QRect(38, 126, 301, 20));
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::rakennaValilehdet()
{
    QWidget *c = content();
    // Only the date field and the buttons take the system font; the tabs the small one.
    TabPanel1 = ohjain<QTabWidget>(c, u"TabPanel1"_s, jarjestelma(11));
    // The order here sets the tab index, and that index is used in four more places: the control
    // lists, the height, the hiding of the weekend group and the stored setting. A new or moved
    // tab has to be carried through them all.
    for (const QStringView nimi : {u"TulostaSivunErissa", u"kViikko_A4_aukeamalla", u"kKuukauden_viikot"}) {
        TabPanel1->addTab(new QWidget, teksti(nimi));
    }
    place(TabPanel1, QRect(20, 218, 809, 152), platform::anchorAll);
    const platform::Anchors alaVasen = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom;
    const platform::Anchors alaOikea = platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom;
    const platform::Anchors alaLeveys = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom;
    Label1 = nimio(c, u"Label1"_s, teksti(u"Sivunasetusohje"));
    place(Label1, QRect(40, 261, 356, 36));
    // The print buttons of the three tabs share one rectangle, and so do the close buttons, since
    // only one tab's set is visible at a time. Separate buttons let each print button start its
    // own layout.
    PushButtonTulosta = painike(c, u"PushButtonTulosta"_s, text::t(u"globaalitTermit.Tulosta"));
    place(PushButtonTulosta, QRect(682, 330, 136, 20), alaOikea);
    PushButtonSulje = painike(c, u"PushButtonSulje"_s, text::t(u"globaalitTermit.Sulje"));
    place(PushButtonSulje, QRect(40, 330, 109, 20), alaVasen);
    PushButtonTulosta1 = painike(c, u"PushButtonTulosta1"_s, text::t(u"globaalitTermit.Tulosta"));
    place(PushButtonTulosta1, QRect(682, 330, 136, 20), alaOikea);
    PushButtonSulje1 = painike(c, u"PushButtonSulje1"_s, text::t(u"globaalitTermit.Sulje"));
    place(PushButtonSulje1, QRect(40, 330, 109, 20), alaVasen);
    PushButtonSulje3 = painike(c, u"PushButtonSulje3"_s, text::t(u"globaalitTermit.Sulje"));
    place(PushButtonSulje3, QRect(40, 330, 109, 20), alaVasen);
    PushButtonTulosta4kerrallaan1 = painike(c, u"PushButtonTulosta4kerrallaan1"_s, text::t(u"globaalitTermit.Tulosta"));
    place(PushButtonTulosta4kerrallaan1, QRect(682, 330, 136, 20), alaOikea);
    Label6 = nimio(c, u"Label6"_s, teksti(u"NelisivuisenOhjeteksti"));
    place(Label6, QRect(40, 265, 755, 53), alaLeveys);
    Label5 = nimio(c, u"Label5"_s, teksti(u"NelisivuisenOhjeteksti"));
    place(Label5, QRect(40, 265, 755, 53), alaLeveys);
    // Entry i lists what belongs to tab i. The tab pages themselves are empty, so a control
    // missing from these lists would stay visible whichever tab is chosen.
    m_sivujenOhjaimet = {QList<QWidget *> {Label1, PushButtonTulosta, PushButtonSulje},
        QList<QWidget *> {Label5, PushButtonTulosta1, PushButtonSulje1},
        QList<QWidget *> {Label6, PushButtonSulje3, PushButtonTulosta4kerrallaan1}};
    for (QPushButton *sulje : {PushButtonSulje, PushButtonSulje1, PushButtonSulje3}) {
        connect(sulje, &QPushButton::clicked, this, &QWidget::close);
    }
    connect(PushButtonTulosta, &QPushButton::clicked, this, &WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::PushButtonTulosta_Action);
    connect(PushButtonTulosta1, &QPushButton::clicked, this, &WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::PushButtonTulosta1_Action);
    connect(
        PushButtonTulosta4kerrallaan1, &QPushButton::clicked, this, &WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::PushButtonTulosta4kerrallaan1_Action);
    const qint64 tallennettu = m_app.PPA5kkvaTulostusValinta;
    // The stored number is checked as a qint64 before it is narrowed to int. Values 0 to 2 are
    // used as they are; anything else, such as -1 or 3, opens the first tab.
    TabPanel1->setCurrentIndex(tallennettu >= 0 && tallennettu < 3 ? int(tallennettu) : 0);
    connect(TabPanel1, &QTabWidget::currentChanged, this, &WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::naytaSivu);
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::rakennaViikonloppu()
{
    QWidget *c = content();
    const QFont lihava = jarjestelma(11, true);
    Label4 = ohjain<QLabel>(c, u"Label4"_s, lihava);
    Label4->setText(teksti(u"ViivojenVariValinta"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label4, QRect(38, 192, 333, 20));
    PopupMenuVariValinta = valikko(c, u"PopupMenuVariValinta"_s, varienNimet, m_app.PPA5kkvavariValinta);
    place(PopupMenuVariValinta, QRect(383, 192, 104, 20));
    GroupBox1 = ohjain<QGroupBox>(c, u"GroupBox1"_s, lihava);
    GroupBox1->setTitle(teksti(u"kViikonlopunTapahtumat"));
    // Wide enough for the longer choice in bold.
    place(GroupBox1, QRect(351, 49, 370, 93));
    // Radio buttons with the same parent exclude each other, so checking one clears the other and
    // tulosta() needs to read just one of them. This choice isn't stored: each new window starts
    // with two columns.
    RadioButton2palstaa = ohjain<QRadioButton>(GroupBox1, u"RadioButton2palstaa"_s, lihava);
    RadioButton2palstaa->setText(teksti(u"kKaksiSaraketta"));
    // Window coordinates less the group's corner (351, 49), which puts this button at (20, 25) and
    // the next at (20, 54).
    RadioButton2palstaa->setGeometry(371 - 351, 74 - 49, 340, 20);
    RadioButton2palstaa->setChecked(true);
    RadioButton1palsta = ohjain<QRadioButton>(GroupBox1, u"RadioButton1palsta"_s, lihava);
    RadioButton1palsta->setText(teksti(u"kYksiSarake"));
    RadioButton1palsta->setGeometry(371 - 351, 103 - 49, 340, 20);
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::naytaSivu(int sivu)
{
    // Runs through every tab's list, not just the new one, so that the controls of the tab being
    // left are hidden. The raise() keeps them in front of the tab panel, which covers the same
    // area.
    for (int i = 0; i < int(m_sivujenOhjaimet.size()); ++i) {
        for (QWidget *o : m_sivujenOhjaimet[std::size_t(i)]) {
            o->setVisible(i == sivu);
            o->raise();
        }
    }
    // The month's weeks always share the weekend column.
    GroupBox1->setVisible(sivu != 2);
    // Before the window shows, its content has no width of its own yet: the design's holds.
    resizeContent(QSize(isVisible() ? content()->width() : designSize().width(), korkeus(sivu)));
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::opened()
{
    // Shown with its menu bar, the window sets its tab's height again.
    resizeContent(QSize(content()->width(), korkeus(TabPanel1->currentIndex())));
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::closed()
{
    talletaValinnat();
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::storeUnanswered()
{
    talletaValinnat();
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::talletaValinnat()
{
    // The month-spread window reads and writes these same three settings, so whichever of the two
    // closes last decides what both start with. It has no third tab and shows its first for a
    // stored 2.
    m_app.PPA5kkvaTulostaTapahtumat = CheckBoxTulostaTapahtumat->isChecked();
    m_app.PPA5kkvaTulostusValinta = TabPanel1->currentIndex();
    m_app.PPA5kkvavariValinta = PopupMenuVariValinta->currentIndex();
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::TextField1_TextChange()
{
    // Qualified with the namespace because the int member kysyttyKuukausi would hide the function
    // of that name. Events are gathered only when it returns true; otherwise the earlier table
    // stays.
    if (tulostusikkuna::kysyttyKuukausi(TextField1->text(), kysyttyKuukausi, kysyttyvuosi)) {
        merkitsePaivittaistapahtumat();
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::merkitsePaivittaistapahtumat()
{
    // Works on the member table that sisalto() points to, so the next print uses the newly
    // gathered month without further steps.
    merkitseKuukausi(m_paivittaisTapahtumat, m_app, kysyttyKuukausi, kysyttyvuosi);
}

viikkopalstat::Sisalto WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::sisalto() const
{
    // The values are matched by position: events, whether to print them, line colour. The first is
    // a pointer into this window, so the result is good only while the window lives.
    return {&m_paivittaisTapahtumat, CheckBoxTulostaTapahtumat->isChecked(), PopupMenuVariValinta->currentIndex()};
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::PushButtonTulosta_Action()
{
    // If the text is not a date, nothing happens and no printer is set up. The same holds for the
    // two actions below.
    if (const auto paiva = platform::parseDate(TextField1->text())) {
        tulosta(Asettelu::KaksiA5, *paiva);
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::PushButtonTulosta1_Action()
{
    if (const auto paiva = platform::parseDate(TextField1->text())) {
        tulosta(Asettelu::A4arkki, *paiva);
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::PushButtonTulosta4kerrallaan1_Action()
{
    // The date picks the month whose weeks are printed, while the two actions above pass it on for
    // a single week.
    if (const auto paiva = platform::parseDate(TextField1->text())) {
        tulosta(Asettelu::KuukaudenViikot, *paiva);
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako::tulosta(Asettelu asettelu, const platform::Date &paiva)
{
    QPrinter tulostin(QPrinter::HighResolution);
    // The paper is the user's to choose, as the tab's instruction says.
    QString &asetus = asettelu == Asettelu::KaksiA5 ? m_app.printteriAsetuksetRVAkvka : m_app.printteriAsetuksetRVAkvka4;
    // The two-page A5 layout has a settings string of its own, and the two other layouts share the
    // A4 one. A false return leaves before anything is drawn.
    if (!sivuasetus::valmistele(tulostin, asetus, this)) {
        return;
    }
    // Read once for the whole run. The month's weeks do not take this value, which is why its
    // group is hidden on the third tab.
    const bool yhdistetty = RadioButton1palsta->isChecked();
    QPainter g;
    if (!g.begin(&tulostin)) {
        return;
    }
    // Points to printer dots: at 300 dpi the factor is 300 / 72 = 4.17, and 18 points become 75
    // dots. Taken after the setup, since the printer's resolution could change there.
    xScaleFactor = tulostin.logicalDpiX() / 72.0;
    yScaleFactor = tulostin.logicalDpiY() / 72.0;
    const viikkopalstat::Mitat m {xScaleFactor, yScaleFactor, 0, 0};
    // Captures the local printer by reference, so it may be called only during this run. The first
    // page is open from begin(); each call starts another.
    const auto uusiSivu = [&tulostin] {
        tulostin.newPage();
    };
    // There is no default branch, so a layout added to Asettelu draws nothing here until it gets
    // its own case.
    switch (asettelu) {
    case Asettelu::KaksiA5:
        viikkopalstat::PJ_TulostaViikko(g, m, sisalto(), paiva, yhdistetty, uusiSivu);
        break;
    case Asettelu::A4arkki:
        // This layout is given no page callback, unlike the other two, as the week is laid out
        // across one A4 sheet.
        viikkopalstat::PJ_TulostaViikkoA4arkinAukeamalle(g, m, sisalto(), paiva, yhdistetty);
        break;
    case Asettelu::KuukaudenViikot:
        viikkopalstat::PJ_TulostaViikotAukeamittain(g, m, sisalto(), paiva, uusiSivu);
        break;
    }
    // Closes the job while the printer object is still alive.
    g.end();
}
