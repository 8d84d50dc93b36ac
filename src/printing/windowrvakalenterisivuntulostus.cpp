/*
 * Builds the window for printing day pages and takes a run of days from its fields to the printer
 * in one of three layouts. A button's action checks the fields, a setup step prepares the printer
 * and may stop there, and a painting step hands each day to paivasivu::piirra together with what
 * sisalto() and asetukset() read from the controls at that moment. The tasks are loaded once into
 * mItems when the window opens and are shared by the pages printed later. Each painting step sets
 * xScaleFactor and yScaleFactor for its own printer before it draws. The choices come from App
 * when the controls are built and go back to it on closing, except the reduction, which goes back
 * as soon as it changes.
 */
#include "windowrvakalenterisivuntulostus.h"

#include "platform/date.h"
#include "platform/dialogs.h"
#include "printing/ohjaimet_p.h"
#include "printing/sivuasetus_p.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "text/catalog.h"
#include "ui/menubar12.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace tulostusikkuna;

namespace
{

// The row is what the settings store and what paivasivu::viivanVari receives, so a change of order
// here would give a stored choice another colour.
constexpr std::array<const char16_t *, 8> varienNimet = {u"WindowRVAkalenterisivuntulostus.kSyaani",
    u"WindowRVAkalenterisivuntulostus.kMagenta",
    u"WindowRVAkalenterisivuntulostus.kKeltainen",
    u"WindowRVAkalenterisivuntulostus.kPunainen",
    u"WindowRVAkalenterisivuntulostus.kVihrea",
    u"WindowRVAkalenterisivuntulostus.kSininen",
    u"WindowRVAkalenterisivuntulostus.kHarmaa",
    u"WindowRVAkalenterisivuntulostus.kMusta"};
// The row goes to paivasivu::pienennys as a bare number and is stored as such, so the order must
// agree with that function.
constexpr std::array<const char16_t *, 4> pienennykset = {u"WindowRVAkalenterisivuntulostus.kAlaPienenna",
    u"WindowRVAkalenterisivuntulostus.kPienenna76",
    u"WindowRVAkalenterisivuntulostus.kPienenna81",
    u"WindowRVAkalenterisivuntulostus.kPienenna91"};
// The content height of each tab page.
constexpr std::array<int, 3> sivujenKorkeudet = {360, 400, 386};
} // namespace

// The three builders run first because the tab order and naytaSivu work on the controls they
// create. Their start values are read from the settings on the way.
WindowRVAkalenterisivuntulostus::WindowRVAkalenterisivuntulostus(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    // The window deletes itself when it closes, so it has to be created with new, and a pointer
    // kept to it is dangling after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"globaalitTermit.Tulosta_kalenterisivuja"));
    stepOffItsKind();
    MenuBar12::shared().createMenuBar(this);
    setMinimumSize(64, 64);
    // The rectangles in the builders are measured against this size. Its height is that of the
    // third tab page; the other two heights are reached by resizing, when controls anchored to the
    // bottom move along.
    setDesignSize(QSize(725, 386));
    rakennaYlaosa();
    rakennaSivut();
    rakennaMikrosivu();
    // Tab moves through the controls in this order, whichever order they were created in. The
    // controls of all three tab pages are in the one list, though only one page's are visible at a
    // time.
    sarkainjarjestys({TextFieldAlkupaiva,
        TextFieldMontaPaivaa,
        CheckBoxTulostaMyosKuvaus,
        CheckBoxNaytaAjat,
        PopupMenuVariValinta,
        TabPanel1,
        PushButtonTulosta,
        PushButtonSulje,
        PushButtonTulosta4kerrallaan,
        PushButtonSulje1,
        PopupMenuPienenna,
        PushButtonSulje2,
        PushButtonTulostaMikro,
        TextFieldYlakorjaus,
        TextFieldVasenkorjaus});
    // A stored page outside 0 to 2 opens the first page, as the value is used as an index into
    // sivujenKorkeudet.
    const qint64 sivu = m_app.PPA5TulostusValinta >= 0 && m_app.PPA5TulostusValinta < 3 ? m_app.PPA5TulostusValinta : 0;
    TabPanel1->setCurrentIndex(int(sivu));
    // Called directly, since the signal is connected only below, and choosing page 0, which is
    // already current, would send none anyway.
    naytaSivu(int(sivu), sivujenKorkeudet[std::size_t(sivu)]);
    // Qt reports -1 when no tab is current. The clamp keeps the height lookup inside the array
    // then, while naytaSivu gets the -1 itself and hides the controls of all three pages.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this](int uusi) {
        naytaSivu(uusi, sivujenKorkeudet[std::size_t(std::clamp(uusi, 0, 2))]);
    });
    // The menu command takes the same way out as the close buttons, through close().
    MenuBar12::shared().handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
}

WindowRVAkalenterisivuntulostus::~WindowRVAkalenterisivuntulostus() = default;

// Creates what stays visible on every tab page, and the tab panel below it. The first day and the
// number of days start empty, as they are not among the stored choices.
void WindowRVAkalenterisivuntulostus::rakennaYlaosa()
{
    QWidget *c = content();
    Label1 = nimio(c, u"Label1"_s, text::t(u"globaalitTermit.Alkaen_paivasta"));
    place(Label1, QRect(20, 21, 211, 20));
    TextFieldAlkupaiva = ohjain<QLineEdit>(c, u"TextFieldAlkupaiva"_s, jarjestelma(13));
    place(TextFieldAlkupaiva, QRect(20, 43, 434, 22), platform::anchorTopLeft | platform::Anchor::Right);
    Label2 = nimio(c, u"Label2"_s, text::t(u"globaalitTermit.Paivien_maara"), Qt::AlignRight | Qt::AlignVCenter);
    place(Label2, QRect(458, 45, 165, 20), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    TextFieldMontaPaivaa = ohjain<QLineEdit>(c, u"TextFieldMontaPaivaa"_s, jarjestelma(13));
    // At most 14 digits keep the number well within a qint64. The validator limits typing only and
    // lets the field be empty; the range is kept by TextFieldMontaPaivaa_TextChange.
    TextFieldMontaPaivaa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,14}"_s), TextFieldMontaPaivaa));
    place(TextFieldMontaPaivaa, QRect(635, 43, 58, 22), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    connect(TextFieldMontaPaivaa, &QLineEdit::textChanged, this, &WindowRVAkalenterisivuntulostus::TextFieldMontaPaivaa_TextChange);
    CheckBoxTulostaMyosKuvaus = ohjain<QCheckBox>(c, u"CheckBoxTulostaMyosKuvaus"_s, jarjestelma(11, true));
    CheckBoxTulostaMyosKuvaus->setText(text::t(u"globaalitTermit.TulostaMyosKuvaus"));
    CheckBoxTulostaMyosKuvaus->setChecked(m_app.PPA5tulostaKuvaus);
    place(CheckBoxTulostaMyosKuvaus, QRect(20, 91, 372, 20));
    CheckBoxNaytaAjat = ohjain<QCheckBox>(c, u"CheckBoxNaytaAjat"_s, jarjestelma(11, true));
    CheckBoxNaytaAjat->setText(text::t(u"globaalitTermit.NaytaTapahtumanAlkuJaLoppuAika"));
    CheckBoxNaytaAjat->setChecked(m_app.PPA5naytaAjat);
    place(CheckBoxNaytaAjat, QRect(20, 117, 372, 20));
    Label4 = nimio(c, u"Label4"_s, text::t(u"WindowRVAkalenterisivuntulostus.ViivojenVariValinta"), Qt::AlignRight | Qt::AlignVCenter);
    place(Label4, QRect(10, 149, 333, 20));
    PopupMenuVariValinta = valikko(c, u"PopupMenuVariValinta"_s, varienNimet, m_app.PPA5variValinta);
    place(PopupMenuVariValinta, QRect(355, 149, 104, 20));
    TabPanel1 = ohjain<QTabWidget>(c, u"TabPanel1"_s, jarjestelma(13));
    // The tab pages stay empty widgets. Their controls are children of the window's content and
    // lie over the panel, so switching tabs does not show or hide them by itself; naytaSivu does.
    TabPanel1->addTab(new QWidget, text::t(u"WindowRVAkalenterisivuntulostus.TulostaSivunErissa"));
    TabPanel1->addTab(new QWidget, text::t(u"WindowRVAkalenterisivuntulostus.Tulosta4sivunErissa"));
    TabPanel1->addTab(new QWidget, text::t(u"WindowRVAkalenterisivuntulostus.kMikro"));
    place(TabPanel1, QRect(18, 195, 685, 171), platform::anchorAll);
}

// Controls of the first two tab pages. They share the same area of the window, so their rectangles
// overlap and only one set may be visible at a time.
void WindowRVAkalenterisivuntulostus::rakennaSivut()
{
    QWidget *c = content();
    const platform::Anchors alaVasen = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom;
    const platform::Anchors alaOikea = platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom;
    // Each page needs a close button of its own, because a control belongs to one page's list. The
    // lambda is used only while building.
    const auto sulje = [this, c, alaVasen](const QString &nimi) {
        QPushButton *p = painike(c, nimi, text::t(u"globaalitTermit.Sulje"));
        place(p, QRect(38, 326, 98, 20), alaVasen);
        connect(p, &QPushButton::clicked, this, &QWidget::close);
        return p;
    };
    Label3 = nimio(c, u"Label3"_s, text::t(u"globaalitTermit.Kalenterisivun_koko_on_A5"));
    place(Label3, QRect(38, 252, 635, 33), platform::anchorTopLeft | platform::Anchor::Right);
    PushButtonTulosta = painike(c, u"PushButtonTulosta"_s, text::t(u"globaalitTermit.Tulosta"));
    place(PushButtonTulosta, QRect(586, 326, 97, 20), alaOikea);
    connect(PushButtonTulosta, &QPushButton::clicked, this, &WindowRVAkalenterisivuntulostus::PushButtonTulosta_Action);
    PushButtonSulje = sulje(u"PushButtonSulje"_s);
    // A control left out of this list would stay visible on every tab page.
    m_sivujenOhjaimet[0] = {Label3, PushButtonTulosta, PushButtonSulje};

    Label5 = nimio(c, u"Label5"_s, text::t(u"WindowRVAkalenterisivuntulostus.NelisivuisenOhjeteksti"));
    place(Label5, QRect(38, 249, 623, 71), platform::anchorTopLeft | platform::Anchor::Right);
    PushButtonTulosta4kerrallaan = painike(c, u"PushButtonTulosta4kerrallaan"_s, text::t(u"WindowRVAkalenterisivuntulostus.NelisivuisenPainiketeksti"));
    place(PushButtonTulosta4kerrallaan, QRect(486, 326, 197, 20), alaOikea);
    connect(PushButtonTulosta4kerrallaan, &QPushButton::clicked, this, &WindowRVAkalenterisivuntulostus::PushButtonTulosta4kerrallaan_Action);
    PushButtonSulje1 = sulje(u"PushButtonSulje1"_s);
    m_sivujenOhjaimet[1] = {Label5, PushButtonTulosta4kerrallaan, PushButtonSulje1};
}

// Controls of the six-page tab: the reduction, the two margin corrections for the back sides and
// the buttons.
void WindowRVAkalenterisivuntulostus::rakennaMikrosivu()
{
    QWidget *c = content();
    const platform::Anchors alaOikea = platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom;
    PopupMenuPienenna = valikko(c, u"PopupMenuPienenna"_s, pienennykset, m_app.PPA5PienennysValinta);
    place(PopupMenuPienenna, QRect(68, 230, 379, 20));
    // Written to the settings at once, so talletaValinnat has no line for it. The connection comes
    // after the stored row is set, so building the menu does not write it back.
    connect(PopupMenuPienenna, &QComboBox::currentIndexChanged, this, [this](int rivi) {
        m_app.PPA5PienennysValinta = rivi;
    });
    LabelSivunMaarittelyOhje = nimio(c, u"LabelSivunMaarittelyOhje"_s, text::t(u"WindowRVAkalenterisivuntulostus.kKuusisivuisenOhjeteksti"));
    LabelSivunMaarittelyOhje->setFont(jarjestelma(11, true));
    // The whole width left of the margin fields and down to the buttons, keeping its distance to
    // the fields when the window narrows: in the small bold system font the explanation takes four
    // lines here, where 540 wide from 68 it would wrap to five, 65 high, and a 61-high label would
    // cut its last line.
    place(LabelSivunMaarittelyOhje, QRect(38, 255, 566, 68), platform::anchorTopLeft | platform::Anchor::Right);
    LabelYla = nimio(c, u"LabelYla"_s, text::t(u"WindowRVAkalenterisivuntulostus.kLabelYlareuna"), Qt::AlignRight | Qt::AlignVCenter);
    place(LabelYla, QRect(620, 230, 73, 20), alaOikea);
    // The default locale formats the corrections here and reads them again in talletaValinnat and
    // TulostaMikro6. The three must agree: where the decimal mark is a comma, a correction shown
    // as 2,5 would not be read as 2.5 under a locale with a point.
    const QLocale kieli;
    TextFieldYlakorjaus = ohjain<QLineEdit>(c, u"TextFieldYlakorjaus"_s, jarjestelma(11));
    TextFieldYlakorjaus->setText(kieli.toString(m_app.PP5AYlaReunaMuutos));
    place(TextFieldYlakorjaus, QRect(634, 250, 61, 19), alaOikea);
    LabelVasen = nimio(c, u"LabelVasen"_s, text::t(u"WindowRVAkalenterisivuntulostus.kLabelVasenReuna"), Qt::AlignRight | Qt::AlignVCenter);
    place(LabelVasen, QRect(613, 273, 81, 20), alaOikea);
    TextFieldVasenkorjaus = ohjain<QLineEdit>(c, u"TextFieldVasenkorjaus"_s, jarjestelma(11));
    TextFieldVasenkorjaus->setText(kieli.toString(m_app.PPA5VasenreunaMuutos));
    place(TextFieldVasenkorjaus, QRect(634, 293, 61, 19), alaOikea);
    PushButtonTulostaMikro = painike(c, u"PushButtonTulostaMikro"_s, text::t(u"globaalitTermit.Tulosta"));
    place(PushButtonTulostaMikro, QRect(586, 326, 97, 20), alaOikea);
    connect(PushButtonTulostaMikro, &QPushButton::clicked, this, &WindowRVAkalenterisivuntulostus::PushButtonTulostaMikro_Action);
    PushButtonSulje2 = painike(c, u"PushButtonSulje2"_s, text::t(u"globaalitTermit.Sulje"));
    place(PushButtonSulje2, QRect(38, 326, 98, 20), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom);
    connect(PushButtonSulje2, &QPushButton::clicked, this, &QWidget::close);
    m_sivujenOhjaimet[2] = {PopupMenuPienenna,
        LabelSivunMaarittelyOhje,
        LabelYla,
        TextFieldYlakorjaus,
        LabelVasen,
        TextFieldVasenkorjaus,
        PushButtonTulostaMikro,
        PushButtonSulje2};
}

// Makes tab page `sivu` the visible one and gives the content its height, keeping the width. Page
// 1 asks for 400 against the design's 386, so its buttons, anchored to the bottom at 326, come to
// 340 and clear the explanation, which ends at 320.
void WindowRVAkalenterisivuntulostus::naytaSivu(int sivu, int korkeus)
{
    for (int i = 0; i < 3; ++i) {
        for (QWidget *o : m_sivujenOhjaimet[std::size_t(i)]) {
            // All three lists are gone through, so the controls of the page just left are hidden
            // in the same pass.
            o->setVisible(i == sivu);
            // Keeps the controls above the tab panel, which covers the same area and would
            // otherwise hide them.
            o->raise();
        }
    }
    // Before the window shows, its content has no width of its own yet: the design's holds.
    resizeContent(QSize(isVisible() ? content()->width() : designSize().width(), korkeus));
}

void WindowRVAkalenterisivuntulostus::opened()
{
    // Shown with its menu bar, the window sets its page's height again.
    const int sivu = std::clamp(TabPanel1->currentIndex(), 0, 2);
    naytaSivu(sivu, sivujenKorkeudet[std::size_t(sivu)]);
    // Last, as reading the tasks may put up dialogs that have this window as their parent.
    HaeToDoTiedot();
}

void WindowRVAkalenterisivuntulostus::closed()
{
    talletaValinnat();
}

void WindowRVAkalenterisivuntulostus::storeUnanswered()
{
    talletaValinnat();
}

// Shared by the normal close and storeUnanswered, so both leave the same settings behind. The
// first day and the number of days are not stored.
void WindowRVAkalenterisivuntulostus::talletaValinnat()
{
    m_app.PPA5tulostaKuvaus = CheckBoxTulostaMyosKuvaus->isChecked();
    m_app.PPA5naytaAjat = CheckBoxNaytaAjat->isChecked();
    m_app.PPA5variValinta = PopupMenuVariValinta->currentIndex();
    m_app.PPA5TulostusValinta = TabPanel1->currentIndex();
    const QLocale kieli;
    // QLocale gives 0 for text that is no number, so an emptied or mistyped correction is stored
    // as 0.
    m_app.PP5AYlaReunaMuutos = kieli.toDouble(TextFieldYlakorjaus->text());
    m_app.PPA5VasenreunaMuutos = kieli.toDouble(TextFieldVasenkorjaus->text());
}

// Holds the typed count between 1 and the cap. Each setText here sends textChanged and runs this
// method again; the second pass finds the corrected text and changes nothing, which ends the
// recursion.
void WindowRVAkalenterisivuntulostus::TextFieldMontaPaivaa_TextChange()
{
    const QString teksti = TextFieldMontaPaivaa->text();
    const qint64 paivia = paivasivu::paivienMaara(teksti);
    if (paivia < 1) {
        TextFieldMontaPaivaa->setText(u"1"_s);
    } else if (paivia == paivasivu::suurinPaivienMaara && teksti != QString::number(paivia)) {
        // A count past the cap shows as the cap, the number of pages that will print.
        TextFieldMontaPaivaa->setText(QString::number(paivia));
    }
}

// Tasks and events --------------------------------------------------------------------------------

void WindowRVAkalenterisivuntulostus::HaeToDoTiedot()
{
    if (ToDoTiedotOnhaettu) {
        return;
    }
    // Set before anything is read or shown, so a call made while a dialog is open returns at once.
    // It also means that a failed read is not repeated: mItems stays empty and the pages print
    // without tasks from the file.
    ToDoTiedotOnhaettu = true;
    const tehtavalista::Luettava luettava = tehtavalista::luettavaPolku();
    if (!luettava.vahingoittunutKopio.isEmpty()) {
        platform::dialogs::tell({.title = u"ToDoWindow.kVahingoittunutSailytetty", .arguments = {luettava.vahingoittunutKopio}}, this);
    }
    if (!luettava.aiempiJatetty.isEmpty()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {luettava.aiempiJatetty}, .icon = platform::dialogs::Icon::Caution}, this);
    }
    // Without a path there is nothing to read. The notices above come first, so they are shown in
    // this case too.
    if (!luettava.polku) {
        return;
    }
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(*luettava.polku);
    if (!luku.onnistui()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {luku.virhe}, .icon = platform::dialogs::Icon::Caution}, this);
        return;
    }
    // The flag lets this run once at most, so appending cannot list a task twice.
    mItems.append(luku.tehtavat);
}

QList<paivasivu::RVAtapahtumaluokka> WindowRVAkalenterisivuntulostus::HaeKalenteriTapahtumat(const platform::Date &paiva) const
{
    // The tasks of the task block print there, and those the calendars list but the to-do file
    // read at opening does not (one added since), with the day's other lines.
    QStringList lohkossa;
    for (const ToDoItem &t : paivasivu::paivanTehtavat(mItems, paiva)) {
        lohkossa.append(t.Nimi);
    }
    const QString teksti = store::paivasivunTapahtumat(m_app, paiva, lohkossa);
    // The boxes are read as they stand now, not from the settings, which get them only when the
    // window closes.
    return paivasivu::tapahtumat(teksti, CheckBoxNaytaAjat->isChecked(), CheckBoxTulostaMyosKuvaus->isChecked());
}

QString WindowRVAkalenterisivuntulostus::HaeTehtavalistaltaPaivanTehtavat(const platform::Date &paiva) const
{
    return paivasivu::HaeTehtavalistaltaPaivanTehtavat(mItems, paiva);
}

// Everything that differs from one page to the next: heading, tasks and events of the one day. It
// is gathered anew for each page while printing.
paivasivu::Sisalto WindowRVAkalenterisivuntulostus::sisalto(const platform::Date &paiva) const
{
    return {paivasivu::otsikko(paiva), HaeTehtavalistaltaPaivanTehtavat(paiva), HaeKalenteriTapahtumat(paiva)};
}

// What all pages of a job have in common. The colour comes from the menu as it stands, the hours
// from the application's settings. Each call returns a fresh value, so a caller may change its own
// copy.
paivasivu::Asetukset WindowRVAkalenterisivuntulostus::asetukset() const
{
    return {paivasivu::viivanVari(PopupMenuVariValinta->currentIndex()),
        m_app.Viikkokalenteri_paivittais_AikaAlkaa,
        m_app.Viikkokalenteri_paivittais_tuntejaKerralla,
        false};
}

// Printing ------------------------------------------------------------------------------------------

void WindowRVAkalenterisivuntulostus::PushButtonTulosta_Action()
{
    // Text that is not a date ends the action before any printer setup is opened.
    if (const auto paiva = platform::parseDate(TextFieldAlkupaiva->text())) {
        Sivuasetukset(*paiva);
    }
}

void WindowRVAkalenterisivuntulostus::PushButtonTulosta4kerrallaan_Action()
{
    const qint64 paivia = paivasivu::paivienMaara(TextFieldMontaPaivaa->text());
    // The sheets take their own number of days, and the field is changed to show it. This happens
    // before the date is read, so the count is corrected even when the date then stops the
    // printing.
    const qint64 arkeille = paivasivu::neljanSivunMaara(paivia);
    if (arkeille != paivia) {
        TextFieldMontaPaivaa->setText(QString::number(arkeille));
    }
    const auto paiva = platform::parseDate(TextFieldAlkupaiva->text());
    if (!paiva) {
        return;
    }
    // The days come in printing order, two to a side, which is not the order of the calendar. The
    // painting step keeps to the list as it is.
    const QList<platform::Date> paivat = paivasivu::neljanSivunJarjestys(*paiva, arkeille);
    if (!paivat.isEmpty()) {
        Sivuasetukset(paivat);
    }
}

void WindowRVAkalenterisivuntulostus::PushButtonTulostaMikro_Action()
{
    // The date is checked before the reduction, so with no readable date the notice about the
    // reduction does not appear.
    const auto paiva = platform::parseDate(TextFieldAlkupaiva->text());
    if (!paiva) {
        return;
    }
    // Unreduced, six pages do not fit a sheet: rather than send an empty job, say so.
    if (!paivasivu::pienennys(PopupMenuPienenna->currentIndex())) {
        platform::dialogs::tell({.title = u"WindowRVAkalenterisivuntulostus.kEiPienennysta", .icon = platform::dialogs::Icon::Caution}, this);
        return;
    }
    SivuasetuksetMikro6(*paiva);
}

// Page setup for one A5 page per day, kept in printteriAsetuksetRVA. The printer lives only in
// this method, so all painting has to be done before it returns; when valmistele gives false,
// nothing is painted.
void WindowRVAkalenterisivuntulostus::Sivuasetukset(const platform::Date &paiva)
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (sivuasetus::valmistele(tulostin, m_app.printteriAsetuksetRVA, this, {.paperi = sivuasetus::paperi(QPageSize::A5, QPageLayout::Portrait)})) {
        TulostaPaivanTiedot(tulostin, paiva);
    }
}

void WindowRVAkalenterisivuntulostus::TulostaPaivanTiedot(QPrinter &tulostin, const platform::Date &paiva)
{
    if (TextFieldMontaPaivaa->text().isEmpty()) {
        TextFieldMontaPaivaa->setText(u"1"_s);
    }
    const qint64 paivia = paivasivu::paivienMaara(TextFieldMontaPaivaa->text());
    QPainter g;
    // The count is tested first, so that no print job is begun when there is nothing to print.
    if (paivia < 1 || !g.begin(&tulostin)) {
        return;
    }
    // Device units per point: at 600 dots per inch, 600 / 72 is about 8.33. Set after begin() and
    // before the first page, as the measures below are built from it.
    xScaleFactor = tulostin.logicalDpiX() / 72.0;
    yScaleFactor = tulostin.logicalDpiY() / 72.0;
    // The reduction chosen on the six-page tab applies to single pages too. A row without one
    // falls back to the default k of Pienennys.
    const double k = paivasivu::pienennys(PopupMenuPienenna->currentIndex()).value_or(paivasivu::Pienennys {}).k;
    // Dividing by k shrinks the whole page: at 8.33 units to the point, a k of 1.25 would leave
    // 6.67. The unreduced xScaleFactor is passed to piirra separately.
    const paivasivu::Mitat m {xScaleFactor / k, yScaleFactor / k, 0, 0};
    const paivasivu::Asetukset a = asetukset();
    platform::Date paivays = paiva;
    for (qint64 i = 1; i <= paivia; ++i) {
        paivasivu::piirra(g, m, xScaleFactor, sisalto(paivays), a);
        // A new page only between days: three days make two page breaks, and no blank sheet
        // follows the last. addDays changes the date in place, hence the copy of `paiva`.
        if (i < paivia) {
            paivays.addDays(1);
            tulostin.newPage();
        }
    }
    g.end();
}

// The landscape A4 setup is kept in printteriAsetuksetRVA4, apart from the one the single and the
// six-page prints share.
void WindowRVAkalenterisivuntulostus::Sivuasetukset(const QList<platform::Date> &paivat)
{
    QPrinter tulostin(QPrinter::HighResolution);
    // Two-sided on the short edge, as the instruction asks, when no setup is stored yet.
    if (sivuasetus::valmistele(tulostin,
            m_app.printteriAsetuksetRVA4,
            this,
            {.paperi = sivuasetus::paperi(QPageSize::A4, QPageLayout::Landscape), .kaksipuolisuus = QPrinter::DuplexShortSide})) {
        TulostaPaivanTiedotNeljaKerrallaan(tulostin, paivat);
    }
}

void WindowRVAkalenterisivuntulostus::TulostaPaivanTiedotNeljaKerrallaan(QPrinter &tulostin, const QList<platform::Date> &paivat)
{
    QPainter g;
    if (paivat.isEmpty() || !g.begin(&tulostin)) {
        return;
    }
    xScaleFactor = tulostin.logicalDpiX() / 72.0;
    yScaleFactor = tulostin.logicalDpiY() / 72.0;
    const paivasivu::Asetukset a = asetukset();
    for (qsizetype i = 1; i <= paivat.size(); ++i) {
        // Counting from 1, odd places go to the left half and even ones to the right, 419 points
        // in. A landscape A4 sheet is about 842 points wide, so that is close to its middle.
        const bool oikea = i % 2 == 0;
        const paivasivu::Mitat m {xScaleFactor, yScaleFactor, oikea ? 419 * xScaleFactor : 0, 0};
        paivasivu::piirra(g, m, xScaleFactor, sisalto(paivat.at(i - 1)), a);
        // The side is full only after its right half. Four days give days 1 and 2 of the list, one
        // page break, then 3 and 4, with no break after the last.
        if (oikea && i < paivat.size()) {
            tulostin.newPage();
        }
    }
    g.end();
}

void WindowRVAkalenterisivuntulostus::SivuasetuksetMikro6(const platform::Date &paiva)
{
    QPrinter tulostin(QPrinter::HighResolution);
    // Shared with the single pages, which start from the setup chosen here; the six pages start
    // from their landscape A4 sheet whatever was chosen for those: on an A5 the third day is cut off.
    if (sivuasetus::valmistele(
            tulostin, m_app.printteriAsetuksetRVA, this, {.paperi = sivuasetus::paperi(QPageSize::A4, QPageLayout::Landscape), .aina = true})) {
        // At the printer's own dots, the unit in which the corrections are typed and which the
        // reference squares show.
        TulostaMikro6(tulostin, paiva);
    }
}

void WindowRVAkalenterisivuntulostus::TulostaMikro6(QPrinter &tulostin, const platform::Date &paiva)
{
    const qint64 paivia = paivasivu::kuudenSivunMaara(TextFieldMontaPaivaa->text());
    // The field shows the count that will really print, set even if the painting then cannot
    // begin.
    TextFieldMontaPaivaa->setText(QString::number(paivia));
    const auto koko = paivasivu::pienennys(PopupMenuPienenna->currentIndex());
    QPainter g;
    // Without a reduction there are no positions to place the pages at, and `koko` is used
    // unchecked below, so this test has to stay ahead of the loop.
    if (!koko || !g.begin(&tulostin)) {
        return;
    }
    xScaleFactor = tulostin.logicalDpiX() / 72.0;
    yScaleFactor = tulostin.logicalDpiY() / 72.0;
    // The full paper in device pixels, not the printable area, since the page positions in `koko`
    // are fractions of the paper's width and height.
    const QRectF paperi = tulostin.paperRect(QPrinter::DevicePixel);
    const double W = paperi.width();
    const double H = paperi.height();
    const QLocale kieli;
    // Read from the fields, so a correction typed just now counts without closing the window. Text
    // that is no number gives 0, no shift.
    const double yla = kieli.toDouble(TextFieldYlakorjaus->text());
    const double vasen = kieli.toDouble(TextFieldVasenkorjaus->text());
    // The marks from the printable area's corner, where the printer sets them down whole; the
    // pages from the paper's. The margins from millimetres: in points and pixels Qt gives them
    // rounded to whole points, several dots off on a fine printer.
    const QMarginsF reunat = tulostin.pageLayout().margins(QPageLayout::Millimeter) * (tulostin.resolution() / 25.4);
    // Drawn once, before the loop, so only the front of the first sheet has the marks. As for the
    // margins, 10 mm at 600 dots per inch is 236.2 dots, whereas rounded to 28 points it would be
    // 233.3.
    paivasivu::piirraViitemerkit(g, {xScaleFactor, yScaleFactor, reunat.left(), reunat.top()});
    // Six days to a sheet, three on each side: 12 days make two sheets, four printed sides.
    const qint64 arkkeja = paivia / 6;
    for (qint64 s = 0; s < arkkeja; ++s) {
        const paivasivu::KuudenArkki arkki = paivasivu::kuudenArkki(paiva, s);
        for (std::size_t paikka = 0; paikka < 3; ++paikka) {
            TulostaPaivanTiedotAlkupeisteille(g, arkki.etu[paikka], koko->vasen[paikka] * W, koko->yla * H, koko->k);
        }
        // The back follows its front in every case, so this break has no condition. The one after
        // the back needs another sheet to come: two sheets make three breaks for four sides.
        tulostin.newPage();
        for (std::size_t paikka = 0; paikka < 3; ++paikka) {
            // Only the back sides are shifted, to bring them in line with the fronts. The
            // corrections are added in printer dots, positive ones to the right and down: 12 dots
            // at 600 per inch move a page about half a millimetre.
            TulostaPaivanTiedotAlkupeisteille(g, arkki.taka[paikka], koko->vasen[paikka] * W + vasen, koko->yla * H + yla, koko->k);
        }
        if (s + 1 < arkkeja) {
            tulostin.newPage();
        }
    }
    g.end();
}

// Draws one reduced day with its corner at `x`, `y` in device units. The position is not divided
// by `k`, only the scale is. It relies on the scale factors TulostaMikro6 has set for this
// printer.
void WindowRVAkalenterisivuntulostus::TulostaPaivanTiedotAlkupeisteille(QPainter &g, const platform::Date &paiva, double x, double y, double k)
{
    paivasivu::Asetukset a = asetukset();
    // Set on this page's own copy, so the other two layouts keep what asetukset() gives them.
    a.kehys = true;
    paivasivu::piirra(g, {xScaleFactor / k, yScaleFactor / k, x, y}, xScaleFactor, sisalto(paiva), a);
}
