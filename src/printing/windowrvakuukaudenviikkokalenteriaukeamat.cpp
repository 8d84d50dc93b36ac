/*
 * Runs a window where the user picks a month, a line colour, up to five field texts and rows of
 * daily achievements, then prints the month as A5 planner pages, singly or several to an A4 sheet.
 * The constructor builds the controls in four steps and then sets the date, whose change signal
 * gathers that month's events into a table. Edits to the texts and rows go straight into member
 * lists, and sisalto() bundles table, lists and controls at print time for the viikkoaukeama
 * drawing functions. Three choices are read from App while building and written back on close.
 */
#include "windowrvakuukaudenviikkokalenteriaukeamat.h"

#include "platform/date.h"
#include "platform/painting.h"
#include "printing/ohjaimet_p.h"
#include "printing/sivuasetus_p.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/menubar12.h"
#include "ui/paper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace tulostusikkuna;

namespace
{

// The position in this list is the value kept in App and handed to the drawing code as
// variValinta, 0 for the first name and 7 for the last. Reordering the names would change what a
// stored choice means.
constexpr std::array<QStringView, 8> varienNimet = {u"WindowRVAKuukaudenViikkokalenteriAukeamat.kSyaani",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kMagenta",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kKeltainen",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kPunainen",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kVihrea",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kSininen",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kHarmaa",
    u"WindowRVAKuukaudenViikkokalenteriAukeamat.kMusta"};
// Seven rows is also what the preview can hold. The last row, i = 6, has its box from 5 + 18 * 6 =
// 113 to 131, inside the canvas height of 134.
constexpr int enintaanSaavutuksia = 7;

// The picture characters of the achievement rows; the runner and the pedestrian come twice.
QStringList kuvat()
{
    // One entry is one picture, though it may take several code points: variation selectors, skin
    // tones and joiners belong to the character before them. Splitting an entry would break it
    // into separate signs.
    static const std::array<std::u32string_view, 22> merkit = {U"\u2615\uFE0F",
        U"\u26FD\uFE0F",
        U"\u270D\U0001F3FB",
        U"\U0001F377",
        U"\U0001F37A",
        U"\U0001F3B8",
        U"\U0001F3B9",
        U"\U0001F3BB",
        U"\U0001F3C3",
        U"\U0001F3C3",
        U"\U0001F4D6",
        U"\U0001F4DA",
        U"\U0001F58C",
        U"\U0001F6B2",
        U"\U0001F6B6",
        U"\U0001F6B6",
        U"\U0001F6CC",
        U"\U0001F6CD",
        U"\U0001F3CA\U0001F3FB\u200D\u2642\uFE0F",
        U"\U0001F9D8\U0001F3FC\u200D\u2640\uFE0F",
        U"\U0001F938\U0001F3FC\u200D\u2642\uFE0F",
        U"\U0001F324"};
    // The length passed on counts code points, not UTF-16 units. A single code point above U+FFFF,
    // such as U+1F377, goes in as 1 and becomes a surrogate pair of 2 units in the QString.
    QStringList tulos;
    for (const std::u32string_view merkki : merkit) {
        tulos.append(QString::fromUcs4(merkki.data(), qsizetype(merkki.size())));
    }
    return tulos;
}

// The preview of the achievement rows: picture, the box to fill in by hand, the unit.
class Esikatselu : public QWidget
{
public:
    // The list is taken by reference and read again at each paint, so the owner changes its own
    // list and calls update(). The list has to outlive any painting done here.
    Esikatselu(const QList<viikkoaukeama::Saavutus> &rivit, QWidget *parent)
        : QWidget(parent)
        , m_rivit(rivit)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Row i is 18 points below the one before. Text is placed by 20 + 18 * i and the box
        // starts at 5 + 18 * i, so for i = 2 they stand at 56 and 41. An empty list leaves just
        // the paper.
        QPainter g(this);
        // Black and grey ink: on a dark desktop the preview stands on paper.
        paper::spreadUnder(g, rect());
        for (int i = 0; i < m_rivit.size(); ++i) {
            const viikkoaukeama::Saavutus &s = m_rivit.at(i);
            g.setFont(jarjestelma(18));
            g.setPen(Qt::black);
            platform::painting::drawText(g, s.Aktiviteetti, 1, 20 + 18 * i);
            g.setPen(QColor::fromRgb(0x6C6C6C));
            g.drawRect(QRectF(30, 5 + 18 * i, 50, 18));
            g.setPen(Qt::black);
            g.setFont(jarjestelma(9));
            platform::painting::drawText(g, s.Laatu, 85, 16 + 18 * i);
        }
    }

private:
    const QList<viikkoaukeama::Saavutus> &m_rivit;
};

} // namespace

WindowRVAKuukaudenViikkokalenteriAukeamat::WindowRVAKuukaudenViikkokalenteriAukeamat(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    // Qt deletes the window once a close is accepted, so nothing may keep a plain pointer to it
    // past that point.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"globaalitTermit.TulostaVizudazaVirovavU5viikkosivut"));
    stepOffItsKind();
    MenuBar12::shared().createMenuBar(this);
    setMinimumSize(64, 64);
    setDesignSize(QSize(681, 544));
    // The order of the four steps matters. rakennaSaavutukset() connects CheckBox1, which
    // rakennaYlaosa() creates, and rakennaValilehdet() reads the design size set just above. The
    // tab order and the first date need the finished controls.
    rakennaYlaosa();
    rakennaKenttaTekstit();
    rakennaSaavutukset();
    rakennaValilehdet();
    // Top down: the field texts before the colour below them, the achievement field (when shown)
    // before the tabs; a hidden page's buttons take no focus.
    sarkainjarjestys({TextField1,
        CheckBox1,
        CheckBoxTulostaTapahtumat,
        KenttaTeksti[0],
        KenttaTeksti[1],
        KenttaTeksti[2],
        KenttaTeksti[3],
        KenttaTeksti[4],
        PopupMenuVariValinta,
        PopupMenuKuvanValinta,
        PopupMenuLaadunValinta,
        BevelButtonPlus,
        BevelButtonMiinus,
        TabPanel1,
        PushButtonSulje,
        PushButtonTulosta,
        PushButtonSulje2,
        PushButtonTulosta4kerrallaan});
    // The menu command takes the same close() as the two close buttons, so the choices are stored
    // whichever way is used.
    MenuBar12::shared().handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    // Today's date, and its month's events.
    TextField1->setText(platform::Date::now().shortDate());
}

WindowRVAKuukaudenViikkokalenteriAukeamat::~WindowRVAKuukaudenViikkokalenteriAukeamat() = default;

void WindowRVAKuukaudenViikkokalenteriAukeamat::rakennaYlaosa()
{
    QWidget *c = content();
    const QFont lihava = jarjestelma(11, true);
    Label2 = ohjain<QLabel>(c, u"Label2"_s, lihava);
    Label2->setText(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.Kuukausikalenteripaivays"));
    place(Label2, QRect(38, 21, 301, 20));
    TextField1 = ohjain<QLineEdit>(c, u"TextField1"_s, jarjestelma(13));
    place(TextField1, QRect(38, 49, 271, 22));
    // Connected before the constructor fills in today's date, because that setText() is what
    // gathers the first month's events.
    connect(TextField1, &QLineEdit::textChanged, this, &WindowRVAKuukaudenViikkokalenteriAukeamat::TextField1_TextChange);
    CheckBox1 = ohjain<QCheckBox>(c, u"CheckBox1"_s, lihava);
    CheckBox1->setText(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.LisaaKenttaPaivittaisilleSaavutuksille"));
    place(CheckBox1, QRect(38, 94, 301, 20));
    CheckBoxTulostaTapahtumat = ohjain<QCheckBox>(c, u"CheckBoxTulostaTapahtumat"_s, lihava);
    CheckBoxTulostaTapahtumat->setText(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.tulostapaivittaistapahtumat"));
    // Set from the stored choice here and read back by talletaValinnat(); in between, the checkbox
    // itself holds the state.
    CheckBoxTulostaTapahtumat->setChecked(m_app.PPA5kkvaTulostaTapahtumat);
    place(CheckBoxTulostaTapahtumat, QRect(38, 126, 301, 20));
    Label4 = ohjain<QLabel>(c, u"Label4"_s, lihava);
    Label4->setText(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.ViivojenVariValinta"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(Label4, QRect(38, 353, 333, 20));
    // The stored number goes in as the index to select, and currentIndex() gives it back both when
    // printing and when storing.
    PopupMenuVariValinta = valikko(c, u"PopupMenuVariValinta"_s, varienNimet, m_app.PPA5kkvavariValinta);
    place(PopupMenuVariValinta, QRect(383, 353, 104, 20));
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::rakennaKenttaTekstit()
{
    GroupBoxKenttaTekstit = ohjain<QGroupBox>(content(), u"GroupBoxKenttaTekstit"_s, jarjestelma(11));
    GroupBoxKenttaTekstit->setTitle(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.EsitaytetytTekstit"));
    place(GroupBoxKenttaTekstit, QRect(38, 171, 333, 170));
    // These heights are in window coordinates like the rectangles elsewhere, but a child is placed
    // relative to its group box, so the box's corner (38, 171) is taken off. The first field lands
    // at (10, 23), and the last at y = 311 - 171 = 140, ending at 162 inside the box's 170.
    constexpr std::array<int, 5> ylat = {194, 223, 253, 283, 311};
    for (std::size_t i = 0; i < KenttaTeksti.size(); ++i) {
        QLineEdit *kentta = ohjain<QLineEdit>(GroupBoxKenttaTekstit, u"KenttaTeksti%1"_s.arg(i + 1), jarjestelma(11));
        kentta->setGeometry(48 - 38, ylat[i] - 171, 303, 22);
        // Each keystroke in any of the five fields rebuilds the whole list, so it is up to date
        // when printing starts.
        connect(kentta, &QLineEdit::textChanged, this, &WindowRVAKuukaudenViikkokalenteriAukeamat::TallennaKenttaTekstit);
        KenttaTeksti[i] = kentta;
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::rakennaSaavutukset()
{
    GroupBoxPaivittaiset = ohjain<QGroupBox>(content(), u"GroupBoxPaivittaiset"_s, jarjestelma(13));
    place(GroupBoxPaivittaiset, QRect(387, 10, 274, 170));
    GroupBoxPaivittaiset->hide();
    // The group starts hidden to match the unchecked box, and from then on toggled keeps the two
    // in step.
    connect(CheckBox1, &QCheckBox::toggled, GroupBoxPaivittaiset, &QWidget::setVisible);
    // As with the field texts, positions are written in window coordinates and moved by the
    // group's corner. The picture menu at (400, 14) becomes (13, 4) inside the group.
    const QPoint kulma(387, 10);
    const auto aseta = [&kulma](QWidget *o, const QRect &paikka) {
        o->setGeometry(paikka.translated(-kulma));
    };
    PopupMenuKuvanValinta = ohjain<QComboBox>(GroupBoxPaivittaiset, u"PopupMenuKuvanValinta"_s, jarjestelma(13));
    // Pictures alone: each shows whole, as one picture.
    PopupMenuKuvanValinta->setFont(platform::painting::emojiFont(PopupMenuKuvanValinta->font()));
    PopupMenuKuvanValinta->addItems(kuvat());
    // Adding items to an empty combo box selects the first one. With -1 the menu starts blank, so
    // it doesn't look as if a picture had already been chosen for a row.
    PopupMenuKuvanValinta->setCurrentIndex(-1);
    aseta(PopupMenuKuvanValinta, QRect(400, 14, 50, 22));
    // The activated signal comes only from the user's own choice, also when the same item is
    // picked again. That lets the same picture be given to a new row, and the -1 above sets off
    // nothing.
    connect(PopupMenuKuvanValinta, &QComboBox::activated, this, [this](int rivi) {
        asetaSaavutus(false, PopupMenuKuvanValinta->itemText(rivi));
    });
    PopupMenuLaadunValinta = ohjain<QComboBox>(GroupBoxPaivittaiset, u"PopupMenuLaadunValinta"_s, jarjestelma(13));
    PopupMenuLaadunValinta->addItems(text::list(u"WindowRVAKuukaudenViikkokalenteriAukeamat.SaavutusLaadut"));
    PopupMenuLaadunValinta->setCurrentIndex(-1);
    aseta(PopupMenuLaadunValinta, QRect(456, 14, 136, 20));
    connect(PopupMenuLaadunValinta, &QComboBox::activated, this, [this](int rivi) {
        asetaSaavutus(true, PopupMenuLaadunValinta->itemText(rivi));
    });
    BevelButtonPlus = ohjain<QToolButton>(GroupBoxPaivittaiset, u"BevelButtonPlus"_s, jarjestelma(13));
    BevelButtonPlus->setText(u"+"_s);
    aseta(BevelButtonPlus, QRect(604, 13, 22, 22));
    // A new row starts empty, and the two menus fill in the last row. Choosing a picture, pressing
    // plus and choosing another thus gives two rows; the first needs no plus, since
    // asetaSaavutus() creates it.
    connect(BevelButtonPlus, &QToolButton::clicked, this, [this] {
        m_Saavutukset.append(viikkoaukeama::Saavutus {});
        paivitaPlus();
    });
    BevelButtonMiinus = ohjain<QToolButton>(GroupBoxPaivittaiset, u"BevelButtonMiinus"_s, jarjestelma(13));
    BevelButtonMiinus->setText(u"\u2013"_s);
    aseta(BevelButtonMiinus, QRect(630, 13, 22, 22));
    // removeLast() must not be called on an empty list, hence the check. The call to paivitaPlus()
    // also turns the plus button on again when seven rows drop to six.
    connect(BevelButtonMiinus, &QToolButton::clicked, this, [this] {
        if (!m_Saavutukset.isEmpty()) {
            m_Saavutukset.removeLast();
        }
        paivitaPlus();
    });
    // The preview gets the window's own list rather than a copy, so the handlers above need only
    // ask it to repaint.
    CanvasNaytaSaavutetutLista = new Esikatselu(m_Saavutukset, GroupBoxPaivittaiset);
    CanvasNaytaSaavutetutLista->setObjectName(u"CanvasNaytaSaavutetutLista"_s);
    aseta(CanvasNaytaSaavutetutLista, QRect(402, 43, 245, 134));
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::rakennaValilehdet()
{
    QWidget *c = content();
    TabPanel1 = ohjain<QTabWidget>(c, u"TabPanel1"_s, jarjestelma(13));
    // The pages are empty and serve just for their tabs. The labels and buttons are children of
    // content() laid over the tab panel, and the lists in m_sivujenOhjaimet say which tab each one
    // belongs to.
    TabPanel1->addTab(new QWidget, text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.TulostaSivunErissa"));
    TabPanel1->addTab(new QWidget, text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.Tulosta4sivunErissa"));
    place(TabPanel1, QRect(20, 385, 641, 139), platform::anchorAll);
    const platform::Anchors alaVasen = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom;
    const platform::Anchors alaOikea = platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom;
    Label1 = ohjain<QLabel>(c, u"Label1"_s, jarjestelma(11, true));
    Label1->setText(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.Sivunasetusohje"));
    Label1->setWordWrap(true);
    place(Label1, QRect(40, 428, 356, 36));
    PushButtonSulje = painike(c, u"PushButtonSulje"_s, text::t(u"globaalitTermit.Sulje"));
    place(PushButtonSulje, QRect(40, 484, 109, 20), alaVasen);
    PushButtonTulosta = painike(c, u"PushButtonTulosta"_s, text::t(u"globaalitTermit.Tulosta"));
    place(PushButtonTulosta, QRect(513, 484, 136, 20), alaOikea);
    Label5 = ohjain<QLabel>(c, u"Label5"_s, jarjestelma(11, true));
    Label5->setText(text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.NelisivuisenOhjeteksti"));
    Label5->setWordWrap(true);
    // Its bottom above the buttons, raised so that the text with its closing line feed shows whole:
    // five lines in these fonts at this width.
    place(Label5, QRect(54, 416, 587, 66), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);
    PushButtonSulje2 = painike(c, u"PushButtonSulje2"_s, text::t(u"globaalitTermit.Sulje"));
    place(PushButtonSulje2, QRect(40, 484, 109, 20), alaVasen);
    PushButtonTulosta4kerrallaan
        = painike(c, u"PushButtonTulosta4kerrallaan"_s, text::t(u"WindowRVAKuukaudenViikkokalenteriAukeamat.NelisivuisenPainiketeksti"));
    place(PushButtonTulosta4kerrallaan, QRect(444, 484, 197, 20), alaOikea);
    // The position in this array is the tab index. A control placed over the tabs but left out of
    // it would not follow the tab changes.
    m_sivujenOhjaimet
        = {QList<QWidget *> {Label1, PushButtonSulje, PushButtonTulosta}, QList<QWidget *> {Label5, PushButtonSulje2, PushButtonTulosta4kerrallaan}};
    connect(PushButtonSulje, &QPushButton::clicked, this, &QWidget::close);
    connect(PushButtonSulje2, &QPushButton::clicked, this, &QWidget::close);
    connect(PushButtonTulosta, &QPushButton::clicked, this, &WindowRVAKuukaudenViikkokalenteriAukeamat::PushButtonTulosta_Action);
    connect(PushButtonTulosta4kerrallaan, &QPushButton::clicked, this, &WindowRVAKuukaudenViikkokalenteriAukeamat::PushButtonTulosta4kerrallaan_Action);
    // Showing and hiding does the work the empty pages cannot, and raise() keeps the controls in
    // front of the tab panel they overlap. Both close buttons share one rectangle, which works
    // because only one tab's list is visible.
    const auto nayta = [this](int sivu) {
        for (int i = 0; i < 2; ++i) {
            for (QWidget *o : m_sivujenOhjaimet[std::size_t(i)]) {
                o->setVisible(i == sivu);
                o->raise();
            }
        }
    };
    // A stored third tab (the day-column printing window has one) shows the first.
    const qint64 tallennettu = m_app.PPA5kkvaTulostusValinta;
    const int sivu = tallennettu == 1 ? 1 : 0;
    // Selected before currentChanged is connected, so the signal can't be relied on for the first
    // display; nayta() is called directly instead. The connection below holds its own copy of the
    // lambda, since this local one ends with the function.
    TabPanel1->setCurrentIndex(sivu);
    nayta(sivu);
    resizeContent(QSize(designSize().width(), sivu == 1 ? 540 : 530));
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this, nayta](int uusi) {
        nayta(uusi);
        resizeContent(QSize(content()->width(), uusi == 1 ? 560 : 530));
    });
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::opened()
{
    // Shown with its menu bar, the window sets its tab's height again.
    resizeContent(QSize(content()->width(), TabPanel1->currentIndex() == 1 ? 540 : 530));
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::closed()
{
    talletaValinnat();
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::storeUnanswered()
{
    talletaValinnat();
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::talletaValinnat()
{
    // Just these three choices outlive the window through this function. The date, the field texts
    // and the achievement rows are not stored here.
    m_app.PPA5kkvavariValinta = PopupMenuVariValinta->currentIndex();
    m_app.PPA5kkvaTulostaTapahtumat = CheckBoxTulostaTapahtumat->isChecked();
    m_app.PPA5kkvaTulostusValinta = TabPanel1->currentIndex();
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::TextField1_TextChange()
{
    // The namespace is spelled out because the class has an int member of the same name, which
    // would otherwise hide the function. When it returns false, as half-typed text may make it do,
    // the table of events is left as it was.
    if (tulostusikkuna::kysyttyKuukausi(TextField1->text(), kysyttyKuukausi, kysyttyvuosi)) {
        merkitsePaivittaistapahtumat();
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::merkitsePaivittaistapahtumat()
{
    merkitseKuukausi(m_paivittaisTapahtumat, m_app, kysyttyKuukausi, kysyttyvuosi);
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::TallennaKenttaTekstit()
{
    // Empty fields are skipped, so the list closes up: with only the first and third fields filled
    // it has two entries, and the third field's text is at index 1. The null check allows for a
    // field not yet created.
    m_kenttaTekstit.clear();
    for (const QLineEdit *kentta : KenttaTeksti) {
        if (kentta && !kentta->text().isEmpty()) {
            m_kenttaTekstit.append(kentta->text());
        }
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::asetaSaavutus(bool laatu, const QString &teksti)
{
    // last() needs at least one row, so the first choice from either menu creates it. This can
    // only take the list from 0 to 1, so the limit of seven isn't touched and the plus button
    // needs no change.
    if (m_Saavutukset.isEmpty()) {
        m_Saavutukset.append(viikkoaukeama::Saavutus {});
    }
    (laatu ? m_Saavutukset.last().Laatu : m_Saavutukset.last().Aktiviteetti) = teksti;
    CanvasNaytaSaavutetutLista->update();
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::paivitaPlus()
{
    // The limit is kept by this button alone, so code that adds or removes rows must call this
    // function afterwards. At six rows it is still enabled; at seven it goes grey.
    BevelButtonPlus->setEnabled(m_Saavutukset.size() < enintaanSaavutuksia);
    CanvasNaytaSaavutetutLista->update();
}

viikkoaukeama::Sisalto WindowRVAKuukaudenViikkokalenteriAukeamat::sisalto() const
{
    // The events go in as a pointer to the window's own table, so the result must not be used
    // after the window is gone. Both print functions use it up within the call.
    viikkoaukeama::Sisalto s;
    s.paivittaisTapahtumat = &m_paivittaisTapahtumat;
    s.tulostaTapahtumat = CheckBoxTulostaTapahtumat->isChecked();
    s.kenttaTekstit = m_kenttaTekstit;
    // The box only shows and hides the group: its entries are printed either way.
    s.Saavutukset = m_Saavutukset;
    s.variValinta = PopupMenuVariValinta->currentIndex();
    return s;
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::PushButtonTulosta_Action()
{
    // Text that does not parse as a date ends the action quietly, before a printer is set up.
    if (const auto paiva = platform::parseDate(TextField1->text())) {
        Sivuasetukset(*paiva);
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::PushButtonTulosta4kerrallaan_Action()
{
    if (const auto paiva = platform::parseDate(TextField1->text())) {
        SivuasetuksetA4(*paiva);
    }
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::Sivuasetukset(const platform::Date &paiva)
{
    QPrinter tulostin(QPrinter::HighResolution);
    // A false return ends the run with nothing drawn. Each of the two layouts passes its own
    // settings string, so the setup for single pages and the one for A4 sheets are kept apart.
    if (!sivuasetus::valmistele(tulostin, m_app.printteriAsetuksetRVAkvka, this)) {
        return;
    }
    QPainter g;
    if (!g.begin(&tulostin)) {
        return;
    }
    // The drawing code works in points, 72 to the inch, and these factors turn them into printer
    // dots. At 600 dpi the factor is 600 / 72 = 8.33, so 36 points become 300 dots.
    xScaleFactor = tulostin.logicalDpiX() / 72.0;
    yScaleFactor = tulostin.logicalDpiY() / 72.0;
    // The first page is already open after begin(), so newPage() is handed over as a callback for
    // the pages that follow it.
    viikkoaukeama::ValitseOikeaSivupohja(g, {xScaleFactor, yScaleFactor, 0, 0}, paiva, sisalto(), [&tulostin] {
        tulostin.newPage();
    });
    // Ending the painter finishes the print job, and it must happen while the printer still
    // exists.
    g.end();
}

void WindowRVAKuukaudenViikkokalenteriAukeamat::SivuasetuksetA4(const platform::Date &paiva)
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (!sivuasetus::valmistele(tulostin, m_app.printteriAsetuksetRVAkvka4, this)) {
        return;
    }
    QPainter g;
    // begin() can fail, for instance when the printer or output file can't be opened, and drawing
    // with an inactive painter would do nothing.
    if (!g.begin(&tulostin)) {
        return;
    }
    xScaleFactor = tulostin.logicalDpiX() / 72.0;
    yScaleFactor = tulostin.logicalDpiY() / 72.0;
    viikkoaukeama::Printtaa4sivuaA4arkille(g, {xScaleFactor, yScaleFactor, 0, 0}, paiva, sisalto(), [&tulostin] {
        tulostin.newPage();
    });
    g.end();
}
