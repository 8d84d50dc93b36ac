/*
 * Shows day events from the store file and from files the user picks in one list, where rows can
 * be marked, edited and saved either to the store or to a file. The rows live in m_malli; the
 * fields show the selected row and write accepted input back to its cells. m_pohja is the text the
 * next store save is compared with, and m_tallentamatta is the path of a save that failed, empty
 * when there is none. cancelClose() and storeUnanswered() read that path together with the model's
 * edited state to decide what still needs saving.
 */
#include "vertaapaivittaistapahtumia.h"

#include "platform/columnshares.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/folders.h"
#include "platform/readableink.h"
#include "platform/regularfile.h"
#include "platform/spelling.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/tallentamatonteksti.h"
#include "vertailumalli.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

using platform::Anchor;
using platform::Anchors;
constexpr Anchors L = Anchors(Anchor::Left);
constexpr Anchors T = Anchors(Anchor::Top);
constexpr Anchors R = Anchors(Anchor::Right);
constexpr Anchors B = Anchors(Anchor::Bottom);

constexpr int leveys = 734;
constexpr int korkeus = 457;

// The File items this window uses; the other 37 of its menu set-up it hides.
const QStringList &naytettavat()
{
    static const QStringList kohdat = {
        u"ArkistoLueTiedosto"_s,
        u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
        u"ArkistoTallennaNimella"_s,
        u"ArkistoLuePaiviTapahtumat"_s,
    };
    return kohdat;
}

// m_tallentamatta is compared with this path to tell a failed store save from a failed save to
// another file, so the string must stay the same between calls.
QString varastotiedosto()
{
    return platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
}

// The "Documents" folder of the user's home, or the home itself when there is none.
QString asiakirjakansio()
{
    const QDir koti = QDir::home();
    return koti.exists(u"Documents"_s) ? koti.filePath(u"Documents"_s) : koti.path();
}

// Reads the keyboard as it is at the time of the call, so it has to be called from the click
// handler itself, not stored beforehand.
bool optioPainettu()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

} // namespace

vertaaPaivittaisTapahtumia::vertaaPaivittaisTapahtumia(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
    , m_malli(new Vertailumalli(this))
{
    setWindowTitle(text::t(u"globaalitTermit.Vertaa_paivittaistapahtu_2"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12::shared().createMenuBar(this);
    rekisteroiValikot();
    // The rectangles given to place() are drawn for this size: the list ends at 26 + 688 = 714, 20
    // short of the width 734, and the description field at 348 + 88 = 436, 21 short of the height
    // 457. A change of size here needs new rectangles too.
    setDesignSize(QSize(leveys, korkeus));
    content()->setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // The order matters. rakennaKentat() starts the tab order from the list, so the list must
    // exist, and a model reset fills the fields, so they must exist before the rows are put in
    // below.
    rakennaLista();
    rakennaKentat();
    rakennaPainikkeet();
    // The editor starts read-only: the shared item's mark says so too.
    MenuBar12::shared().setChecked(u"TyokalutMuokkaaKenttia"_s, false);

    // The store file as the list holds it: a store save writes back only what the rows change.
    if (const std::optional<QString> teksti = platform::textfile::read(varastotiedosto())) {
        QList<vertailurivit::Rivi> rivit = vertailurivit::lueTeksti(*teksti);
        // Formatted before the move below gives the rows away. The base is the output of
        // muotoile() and not the raw file text, so a later save compares two texts written in the
        // same form and a mere difference in layout does not count as a change.
        m_pohja = vertailurivit::muotoile(rivit, false);
        m_malli->lisaa(std::move(rivit));
    }
}

vertaaPaivittaisTapahtumia::~vertaaPaivittaisTapahtumia() = default;

// Ties the menu commands to this window's methods through the handler set the shared menu bar
// keeps for this window. The names must match the menu items' own, since they are the link between
// the two.
void vertaaPaivittaisTapahtumia::rekisteroiValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().handlers(this);
    kasittelijat.addCommands(this,
        {
            {u"ArkistoLueTiedosto", &vertaaPaivittaisTapahtumia::ArkistoLueTiedosto_Action},
            {u"ArkistoTallennamerkityttapahtumatiedostoksi", &vertaaPaivittaisTapahtumia::ArkistoTallennamerkityttapahtumatiedostoksi_Action},
            {u"ArkistoTallennaNimella", &vertaaPaivittaisTapahtumia::ArkistoTallennaNimella_Action},
            {u"FileSulje", &vertaaPaivittaisTapahtumia::FileSulje_Action},
            {u"TyokalutPoistaMerkitsemattomat", &vertaaPaivittaisTapahtumia::TyokalutPoistaMerkitsemattomat_Action},
            {u"TyokalutMerkitseKaikki", &vertaaPaivittaisTapahtumia::TyokalutMerkitseKaikki_Action},
            {u"TyokalutPoistaKaikistaMerkinnat", &vertaaPaivittaisTapahtumia::TyokalutPoistaKaikistaMerkinnat_Action},
            {u"TyokalutTyhjennaLista", &vertaaPaivittaisTapahtumia::TyokalutTyhjennaLista_Action},
            {u"TyokalutMuokkaaKenttia", &vertaaPaivittaisTapahtumia::TyokalutMuokkaaKenttia_Action},
        });
    // "Lue päivittäistapahtumat uudelleen" is shown but has no handler, so it stays disabled.
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });
}

void vertaaPaivittaisTapahtumia::rakennaLista()
{
    ListBox1 = new QTreeView(content());
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setModel(m_malli);
    // The dark red of a pair's first row turns light red on a dark desktop.
    ListBox1->setItemDelegate(new platform::ReadableInkDelegate(ListBox1));
    ListBox1->setRootIsDecorated(false);
    ListBox1->setItemsExpandable(false);
    ListBox1->setUniformRowHeights(true);
    // valittuRivi() takes the first selected row as the one the fields stand for, which relies on
    // there being no more than one.
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox1->setDragDropMode(QAbstractItemView::NoDragDrop);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setFont(ikkunafontit::jarjestelma());
    place(ListBox1, QRect(26, 30, 688, 262), platform::anchorAll);

    QHeaderView *otsikko = ListBox1->header();
    otsikko->setSectionsClickable(false);
    otsikko->setMinimumSectionSize(0);
    // The shown cells share what the check box column leaves at every width of the list, each
    // at least as wide as its heading where the list holds them all: an equal share is narrower
    // than "Päivittäistapahtuma" in the fonts here. The hidden ones hold data only.
    auto *osuudet = new platform::ColumnShares(ListBox1, u"30,*,*,*,*,0,0,0,0,0,*"_s);
    QList<int> otsikot = platform::ColumnShares::headingWidths(ListBox1);
    // The check box column has a fixed 30 in the shares above, so its heading asks for no width of
    // its own.
    otsikot[0] = 0;
    osuudet->setLeastWidths(otsikot);
    // Connected after setModel(), because that call gives the view a new selection model; a
    // connection made earlier would stay on the old one.
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        naytaTietoKentilla(valittuRivi());
    });
    // A rebuilt list has no selection.
    connect(m_malli, &QAbstractItemModel::modelReset, this, [this] {
        naytaTietoKentilla(valittuRivi());
    });
    // In an item view the mouse events go to the viewport, not to the view itself, so the filter
    // sits there.
    ListBox1->viewport()->installEventFilter(this);
}

// Creates the five fields and their labels. The index of a field is its meaning elsewhere: 0 day,
// 1 event text, 2 start time, 3 duration, 4 description. naytaTietoKentilla() and
// tiedotkentta_TextChange() both depend on that order, so a field moved here has to be moved there
// as well.
void vertaaPaivittaisTapahtumia::rakennaKentat()
{
    struct Kentta {
        QRect paikka;
        Anchors ankkurit;
        bool rivit;
    };
    const std::array<Kentta, 5> kentat {{
        {QRect(103, 348, 108, 22), L | B, false},
        {QRect(103, 314, 611, 22), L | R | B, false},
        {QRect(103, 382, 108, 22), L | B, false},
        {QRect(103, 416, 108, 22), L | B, false},
        {QRect(296, 348, 418, 88), L | R | B, true},
    }};
    for (std::size_t i = 0; i < kentat.size(); ++i) {
        auto *kentta = new QPlainTextEdit(content());
        kentta->setObjectName(u"tiedotkentta%1"_s.arg(i));
        kentta->setFont(ikkunafontit::jarjestelma());
        kentta->setReadOnly(true);
        platform::tabMovesFocus(kentta);
        // The fields of one line neither wrap nor show a scroll bar, which would cover the text at
        // a height of 22.
        if (!kentat[i].rivit) {
            kentta->setLineWrapMode(QPlainTextEdit::NoWrap);
            kentta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        platform::spelling::enable(kentta);
        place(kentta, kentat[i].paikka, kentat[i].ankkurit);
        connect(kentta, &QPlainTextEdit::textChanged, this, [this, i] {
            tiedotkentta_TextChange(int(i));
        });
        tiedotkentta[i] = kentta;
    }
    struct Ohje {
        QStringView avain;
        QPoint paikka;
    };
    // The labels have an order of their own: label 1 is the start time, while field 1 is the event
    // text. They belong together by position, as with label 1 at y 382 beside field 2 at y 382,
    // and not by index.
    const std::array<Ohje, 5> ohjeet {{
        {u"globaalitTermit.Paiva_12", QPoint(26, 348)},
        {u"globaalitTermit.Aloitusaika", QPoint(30, 382)},
        {u"globaalitTermit.Kestoaika", QPoint(30, 416)},
        {u"globaalitTermit.Tapahtuma", QPoint(26, 316)},
        {u"globaalitTermit.Selitys", QPoint(219, 350)},
    }};
    for (std::size_t i = 0; i < ohjeet.size(); ++i) {
        auto *ohje = new QLabel(text::t(ohjeet[i].avain), content());
        ohje->setObjectName(u"ohjeTeksti%1"_s.arg(i));
        ohje->setFont(ikkunafontit::pieniJarjestelma());
        ohje->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ohje->setTextInteractionFlags(Qt::NoTextInteraction);
        place(ohje, QRect(ohjeet[i].paikka, QSize(65, 20)), L | B);
        ohjeTeksti[i] = ohje;
    }
    // Tab goes from the list through the fields in index order, so this waits until all of them
    // have been created.
    QWidget::setTabOrder(ListBox1, tiedotkentta[0]);
    for (std::size_t i = 1; i < tiedotkentta.size(); ++i) {
        QWidget::setTabOrder(tiedotkentta[i - 1], tiedotkentta[i]);
    }
}

// The buttons stand above the content area, out of sight; the menu items carry their commands.
void vertaaPaivittaisTapahtumia::rakennaPainikkeet()
{
    struct Painike {
        QStringView avain;
        QRect paikka;
        bool piilossa;
        std::function<void()> komento;
    };
    const std::array<Painike, 7> painikkeet {{
        {u"globaalitTermit.lue_tiedosto",
            QRect(14, -53, 80, 20),
            false,
            [this] {
                valitseJaLue();
            }},
        {u"globaalitTermit.lajittele",
            QRect(649, -54, 106, 20),
            true,
            [this] {
                m_malli->lajittele();
            }},
        {u"globaalitTermit.merkitse_samat",
            QRect(775, -54, 122, 20),
            true,
            [this] {
                m_malli->merkitseDuplikaatit();
            }},
        {u"globaalitTermit.Poista_merkitsemattomat",
            QRect(106, -53, 162, 20),
            false,
            [this] {
                poistaMerkitsemattomat();
            }},
        {u"globaalitTermit.merkitse_kaikki_2",
            QRect(280, -53, 104, 20),
            false,
            [this] {
                // A plain click marks all rows, and a click with Alt held removes all marks. The
                // menu has two separate items for this, which pass true and false directly.
                merkitseKaikki(!optioPainettu());
            }},
        {u"globaalitTermit.tallenna_merkityt_2",
            QRect(396, -53, 113, 20),
            false,
            [this] {
                // A plain click saves to the store; with Alt held the argument is false and a file
                // is asked for.
                tallennaLista(!optioPainettu());
            }},
        {u"globaalitTermit.tyhjenna_lista_2",
            QRect(521, -53, 95, 20),
            false,
            [this] {
                tyhjennaLista();
            }},
    }};
    for (std::size_t i = 0; i < painikkeet.size(); ++i) {
        auto *painike = new QPushButton(text::t(painikkeet[i].avain), content());
        // Object names count from 1 and the array from 0, so PushButton[0] is named "PushButton1".
        painike->setObjectName(u"PushButton%1"_s.arg(i + 1));
        painike->setFont(painikkeet[i].piilossa ? ikkunafontit::jarjestelma() : ikkunafontit::pieniJarjestelma());
        painike->setAutoDefault(false);
        place(painike, painikkeet[i].paikka, L | T);
        painike->setVisible(!painikkeet[i].piilossa);
        connect(painike, &QPushButton::clicked, this, painikkeet[i].komento);
        PushButton[i] = painike;
    }
}

void vertaaPaivittaisTapahtumia::opened()
{
    resizeContent(QSize(leveys, korkeus));
    keskitaIkkuna(this);
}

// Returns true to keep the window open and false to let it close. Up to two questions are asked:
// first about edited cells, then about a save that failed. Without edits and without a failed save
// it returns false at once.
bool vertaaPaivittaisTapahtumia::cancelClose()
{
    // Cells typed into the fields are the user's words: they go only when the user says so.
    if (m_malli->muokattuja()) {
        switch (tallentamatonTeksti::tallennetaanko(
            this, text::t(u"vertaaPaivittaisTapahtumia.kMuutettuja"), text::t(u"vertaaPaivittaisTapahtumia.kMuutettujaSelitys"))) {
        case tallentamatonTeksti::Vastaus::Palaa:
            return true;
        case tallentamatonTeksti::Vastaus::AlaTallenna:
            m_tallentamatta.clear();
            return false;
        case tallentamatonTeksti::Vastaus::Tallenna: {
            // A file that refuses the rows is asked about below, and only there.
            const store::KutsujaKertoo kertoo = m_app.tapahtumavarasto.kutsujaKertoo();
            tallennaVarastoon(tallennettavat());
            // Leaves the switch instead of returning, so that the check below sees how the save
            // went. tallennaVarastoon() has emptied m_tallentamatta on success, and the window
            // closes; on failure it holds the store's path, and the second question follows.
            break;
        }
        }
    }
    if (m_tallentamatta.isEmpty()) {
        return false;
    }
    if (!tallentamatonTeksti::suljetaanko(this, m_tallentamatta)) {
        return true;
    }
    m_tallentamatta.clear();
    return false;
}

// Saves without asking. It acts on edited cells or on a store save that failed earlier; a failed
// save to some other file is not tried again, since the path then differs from the store's.
void vertaaPaivittaisTapahtumia::storeUnanswered()
{
    if (m_malli->muokattuja() || m_tallentamatta == varastotiedosto()) {
        tallennaVarastoon(tallennettavat());
    }
}

void vertaaPaivittaisTapahtumia::activated()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible({u"TyokalutMenu"_s}, true);
    valikot.setVisible({u"FormatMenu"_s}, false);
}

void vertaaPaivittaisTapahtumia::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    // Hiding comes first and showing second, so an item named in both lists ends up visible.
    valikot.setVisible(MenuBar12::tapahtumahaunPiilotettavat(), false);
    valikot.setVisible(naytettavat(), true);
}

bool vertaaPaivittaisTapahtumia::eventFilter(QObject *watched, QEvent *event)
{
    // A click below the rows leaves no row selected, and the fields empty.
    if (ListBox1 && watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *hiiri = static_cast<QMouseEvent *>(event);
        if (!ListBox1->indexAt(hiiri->position().toPoint()).isValid()) {
            ListBox1->clearSelection();
        }
    }
    // The press is passed on in either case; the filter just clears the selection, and the
    // selectionChanged connection then empties the fields.
    return platform::Window::eventFilter(watched, event);
}

// Leaves the list untouched when the file can't be read. With kerro false the failure is also
// silent.
void vertaaPaivittaisTapahtumia::lueTiedostoListalle(const QString &polku, bool kerro)
{
    const std::optional<QString> teksti = platform::textfile::read(polku);
    if (!teksti) {
        if (kerro) {
            // Where no file stands at the name (a folder, a named pipe), what does.
            const QString laji = platform::regularfile::notRegular(polku, QDir::toNativeSeparators(polku));
            // An empty laji means there is no other kind of thing to name at the path, so the
            // notice goes out without its explanatory text.
            platform::dialogs::tell({.title = u"vertaaPaivittaisTapahtumia.kEiLuettu",
                                        .text = laji.isEmpty() ? QStringView() : u"dialogs.kSelitys",
                                        .arguments = {QDir::toNativeSeparators(polku), laji},
                                        .icon = platform::dialogs::Icon::Caution},
                this);
        }
        return;
    }
    m_malli->lisaa(vertailurivit::lueTeksti(*teksti));
}

void vertaaPaivittaisTapahtumia::valitseJaLue()
{
    const QString polku = platform::dialogs::chooseFile(
        {.kind = platform::dialogs::FileDialog::Kind::Open, .folder = QDir::homePath(), .title = text::t(u"globaalitTermit.Valitse_paivittaistapaht")}, this);
    // An empty path means the user cancelled the choice.
    if (!polku.isEmpty()) {
        lueTiedostoListalle(polku);
    }
}

void vertaaPaivittaisTapahtumia::tyhjennaLista()
{
    m_malli->tyhjenna();
}

void vertaaPaivittaisTapahtumia::merkitseKaikki(bool merkitty)
{
    m_malli->merkitseKaikki(merkitty);
}

void vertaaPaivittaisTapahtumia::poistaMerkitsemattomat()
{
    m_malli->poistaMerkitsemattomat();
}

// Asks for confirmation and then saves, to the store when varastoon is true and otherwise to a
// file. The wording follows the marks: of 5 rows, 0 marked and 5 marked both ask about all events,
// with different titles, while 2 marked asks about the marked ones.
void vertaaPaivittaisTapahtumia::tallennaLista(bool varastoon)
{
    const QList<vertailurivit::Rivi> &rivit = m_malli->rivit();
    const auto merkittyja = std::ranges::count_if(rivit, [](const vertailurivit::Rivi &r) {
        return r.merkitty;
    });
    const bool eiMerkittyja = merkittyja == 0;
    // An empty list has 0 marks out of 0 rows, which would also pass for all marked; the first
    // condition keeps it in the case without marks.
    const bool kaikkiMerkitty = !eiMerkittyja && merkittyja == rivit.size();
    platform::dialogs::Notice kysymys {.icon = platform::dialogs::Icon::Caution, .cancel = u"globaalitTermit.Kumoa"};
    if (eiMerkittyja) {
        kysymys.title = u"globaalitTermit.Tallennetaanko_kaikki_me";
        kysymys.text = u"globaalitTermit.Jos_tapahtumat_tallennet";
        kysymys.action = u"globaalitTermit.Tallenna";
    } else if (kaikkiMerkitty) {
        kysymys.title = u"globaalitTermit.Tallennetaanko_kaikki_me_2";
        kysymys.text = u"globaalitTermit.Jos_tapahtumat_tallennet";
        kysymys.action = u"globaalitTermit.Tallenna";
    } else {
        kysymys.title = u"globaalitTermit.Tallennetaanko_kaikki_me_2";
        kysymys.text = u"globaalitTermit.Jos_merkityt_tapahtumat";
        kysymys.action = u"globaalitTermit.Tallenna_merkityt_3";
    }
    // Cancelling or dismissing the question ends here, before anything is written.
    if (platform::dialogs::tell(kysymys, this) != platform::dialogs::Button::Action) {
        return;
    }
    tallennaTiedosto(tallennettavat(), varastoon);
}

// One marked row is enough to pass true to muotoile(). Without marks it gets false, the same value
// the constructor used for m_pohja, so an unmarked, unedited list compares equal to that base.
QString vertaaPaivittaisTapahtumia::tallennettavat() const
{
    const QList<vertailurivit::Rivi> &rivit = m_malli->rivit();
    const bool merkittyja = std::ranges::any_of(rivit, [](const vertailurivit::Rivi &r) {
        return r.merkitty;
    });
    return vertailurivit::muotoile(rivit, merkittyja);
}

void vertaaPaivittaisTapahtumia::tallennaTiedosto(const QString &teksti, bool varastoon)
{
    // The store takes the change in one go: the alarms, the month calendars and every calendar
    // window follow its change signal, and a failed write is said where the store's failures are.
    if (varastoon) {
        tallennaVarastoon(teksti);
        return;
    }
    const QString polku = platform::dialogs::chooseFile({.kind = platform::dialogs::FileDialog::Kind::Save,
                                                            .folder = asiakirjakansio(),
                                                            .title = text::t(u"globaalitTermit.Tallenna_paivittaistapah"),
                                                            .prompt = text::t(u"globaalitTermit.Valitse_tallennuspaikka"),
                                                            .suggestedName = store::Tapahtumavarasto::tiedostonNimi()},
        this);
    if (polku.isEmpty()) {
        return;
    }
    // The store's own file is saved as the store, so that the program's copy and its file agree.
    const QString varasto = QFileInfo(varastotiedosto()).canonicalFilePath();
    // canonicalFilePath() resolves links and relative parts, so a link to the store's file is
    // recognised as well. It returns an empty string for a file that does not exist; without the
    // first test, a missing store file and a new file name would compare as equal.
    if (!varasto.isEmpty() && QFileInfo(polku).canonicalFilePath() == varasto) {
        tallennaVarastoon(teksti);
        return;
    }
    const bool kirjoitettu = platform::textfile::write(polku, teksti);
    // A success also clears an earlier failure, while a failure leaves the path for cancelClose()
    // to ask about.
    m_tallentamatta = kirjoitettu ? QString() : polku;
    // Rows the file refuses are asked about at the close as such.
    m_malli->tallennettu();
    if (!kirjoitettu) {
        platform::dialogs::tell(
            {.title = u"vertaaPaivittaisTapahtumia.kEiTallennettu", .arguments = {QDir::toNativeSeparators(polku)}, .icon = platform::dialogs::Icon::Caution},
            this);
    }
}

// Sends the store only the difference between m_pohja and the new text, looking up the store's
// present record by its key through the callback. Records that the list did not change are thereby
// left to the store, even if they have changed there since the list was read.
void vertaaPaivittaisTapahtumia::tallennaVarastoon(const QString &teksti)
{
    store::Tapahtumavarasto &varasto = m_app.tapahtumavarasto;
    const QList<store::PaivaTietue> muutokset = vertailurivit::varastonMuutokset(m_pohja, teksti, [&varasto](quint32 avain) {
        return varasto.tietue(avain);
    });
    // The store keeps a change its file does not take, and tells it; saved again, such a change
    // is the store's already and only its file is asked for it.
    const bool uudelleen = muutokset.isEmpty() && m_tallentamatta == varastotiedosto();
    // Say a save of one changed day fails: m_pohja is already the new text and m_tallentamatta the
    // store's path. Saving the same text again finds no changes, so uudelleen is true and just the
    // file is written. If another day has been edited meanwhile, there are changes, and
    // korvaaTietueet() takes them.
    const bool kirjoitettu = uudelleen ? varasto.talletaPaivittaisTapahtumat() : varasto.korvaaTietueet(muutokset);
    // Moved on even when the file write failed, because the store itself holds the changes by now.
    // Keeping the old base would make the next save find them a second time.
    m_pohja = teksti;
    m_tallentamatta = kirjoitettu ? QString() : varastotiedosto();
    m_malli->tallennettu();
}

// Returns -1 when nothing is selected; callers test for a negative row before they use it as an
// index.
int vertaaPaivittaisTapahtumia::valittuRivi() const
{
    const QModelIndexList valitut = ListBox1->selectionModel()->selectedRows();
    return valitut.isEmpty() ? -1 : valitut.first().row();
}

// Fills the fields from a row, or empties them when the row is out of range, as -1 is. A row with
// a start time is an event and fills all five; a row without one is a message for the day and
// fills just the day and the description.
void vertaaPaivittaisTapahtumia::naytaTietoKentilla(int rivi)
{
    using namespace vertailurivit;
    std::array<QString, 5> tekstit;
    if (rivi >= 0 && rivi < m_malli->rivit().size()) {
        const Rivi &r = m_malli->rivit()[rivi];
        tekstit[0] = muutaPaivaykseksi(r.solu(Avain).toString());
        if (!r.solu(Alku).isEmpty()) {
            tekstit[1] = r.solu(Teksti).toString();
            tekstit[2] = r.solu(Alku).toString();
            tekstit[3] = muutaKellonAjaksi(r.solu(Kesto).toString());
            tekstit[4] = erikoismerkitReturneiksi(r.solu(Selitys).toString());
            // Remembers which cell the description came from, so that typing goes back to that
            // cell even if the start time is edited while the row stays selected.
            m_kuvauksenSolu = Selitys;
        } else {
            tekstit[4] = erikoismerkitReturneiksi(r.solu(Viesti).toString());
            m_kuvauksenSolu = Viesti;
        }
    }
    // setPlainText() emits textChanged, which would write the shown text back into the model as if
    // the user had typed it. The flag stops that in tiedotkentta_TextChange() and returns to its
    // former value on leaving the method.
    const QScopedValueRollback taytetaan(m_taytetaan, true);
    for (std::size_t i = 0; i < tekstit.size(); ++i) {
        // Setting a text resets the cursor and the undo history, so a field that already shows the
        // right text is left alone.
        if (tiedotkentta[i]->toPlainText() != tekstit[i]) {
            tiedotkentta[i]->setPlainText(tekstit[i]);
        }
    }
    // The selection may have just appeared or gone, and whether the fields can be written depends
    // on it as well as on the edit mode.
    asetaKenttienKirjoitettavuus();
}

void vertaaPaivittaisTapahtumia::asetaKenttienKirjoitettavuus()
{
    // With no row chosen the fields stand for none: what was typed there would reach no row.
    const bool eiRivia = valittuRivi() < 0;
    for (QPlainTextEdit *kentta : tiedotkentta) {
        // Writable takes both the edit mode and a selected row. With the mode on and no row, the
        // description field shows a hint to choose one; with the mode off, the hint stays away.
        kentta->setReadOnly(!kentatOvatEditoitavia || eiRivia);
    }
    tiedotkentta[4]->setPlaceholderText(kentatOvatEditoitavia && eiRivia ? text::t(u"vertaaPaivittaisTapahtumia.kValitseRivi") : QString());
}

// Writes one field's text into the selected row on each change. It does nothing while the program
// itself fills the fields, while editing is off or when no row is selected.
void vertaaPaivittaisTapahtumia::tiedotkentta_TextChange(int kentta)
{
    using namespace vertailurivit;
    const int rivi = valittuRivi();
    if (m_taytetaan || !kentatOvatEditoitavia || rivi < 0) {
        return;
    }
    const QString teksti = tiedotkentta[std::size_t(kentta)]->toPlainText();
    // A text that gives no value (yet), an emptied field among them, writes nothing: the cell keeps
    // the last value a keystroke gave.
    const auto kirjoita = [this, rivi](const std::optional<QString> &arvo, Solu solu) {
        // An empty optional means the text can't be converted at this point, as may happen halfway
        // through typing a time.
        if (arvo) {
            m_malli->asetaSolu(rivi, solu, *arvo);
        }
    };
    switch (kentta) {
    case 0:
        kirjoita(paivaAvaimeksi(teksti), Avain);
        break;
    case 1:
        // Any text is valid here, so it is written without conversion, and emptying the field
        // empties the cell.
        m_malli->asetaSolu(rivi, Teksti, teksti);
        break;
    case 2:
        kirjoita(aloitusajaksi(teksti), Alku);
        break;
    case 3: {
        const KestonMuutos kesto = kestoksi(teksti);
        // The notice and the write are separate: kesto.arvo is still written if it holds a value,
        // and otherwise the cell keeps its old one.
        if (kesto.virheellinen) {
            platform::dialogs::tell({.title = u"globaalitTermit.Virheellinen_aikamaaritt"}, this);
        }
        kirjoita(kesto.arvo, Kesto);
        break;
    }
    case 4:
        // Into the cell the field shows, whatever the row became since: a message emptied, a start
        // given or missing, the text neither goes nowhere nor over another cell.
        m_malli->asetaSolu(rivi, Solu(m_kuvauksenSolu), returnitErikoismerkeiksi(teksti));
        break;
    default:
        break;
    }
}

void vertaaPaivittaisTapahtumia::muutaKentatEditoitaviksi(bool editoitavia)
{
    kentatOvatEditoitavia = editoitavia;
    asetaKenttienKirjoitettavuus();
}

bool vertaaPaivittaisTapahtumia::ArkistoLueTiedosto_Action()
{
    valitseJaLue();
    return true;
}

// Saves to the store, as the button does without Alt; tallennaLista() asks before it writes.
bool vertaaPaivittaisTapahtumia::ArkistoTallennamerkityttapahtumatiedostoksi_Action()
{
    tallennaLista(true);
    return true;
}

// Goes to the file dialog instead of the store, though choosing the store's own file there still
// ends in a store save.
bool vertaaPaivittaisTapahtumia::ArkistoTallennaNimella_Action()
{
    tallennaLista(false);
    return true;
}

bool vertaaPaivittaisTapahtumia::FileSulje_Action()
{
    close();
    return true;
}

bool vertaaPaivittaisTapahtumia::TyokalutPoistaMerkitsemattomat_Action()
{
    poistaMerkitsemattomat();
    return true;
}

bool vertaaPaivittaisTapahtumia::TyokalutMerkitseKaikki_Action()
{
    merkitseKaikki(true);
    return true;
}

bool vertaaPaivittaisTapahtumia::TyokalutPoistaKaikistaMerkinnat_Action()
{
    merkitseKaikki(false);
    return true;
}

bool vertaaPaivittaisTapahtumia::TyokalutTyhjennaLista_Action()
{
    tyhjennaLista();
    return true;
}

bool vertaaPaivittaisTapahtumia::TyokalutMuokkaaKenttia_Action()
{
    MenuBar12 &valikot = MenuBar12::shared();
    // The menu item's mark holds the present state, and the new state is its opposite: unmarked
    // gives true, which marks the item and opens the fields. Both are set from the same value, so
    // the mark and the fields agree.
    const bool editoitavia = !valikot.isChecked(u"TyokalutMuokkaaKenttia"_s);
    valikot.setChecked(u"TyokalutMuokkaaKenttia"_s, editoitavia);
    muutaKentatEditoitaviksi(editoitavia);
    return true;
}

#include "moc_vertaapaivittaistapahtumia.cpp"
