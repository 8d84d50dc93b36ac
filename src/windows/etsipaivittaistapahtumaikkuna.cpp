/*
 * Finds day entries by text or between two dates, lists and prints the hits, and on a third page
 * copies events into the desktop's calendar. Both searches read the store's text through m_app and
 * end in naytaOsumat, which fills the page's list; a selected row can then be asked for from other
 * windows by signal. The controls sit on content(), not inside the stack, so naytaSivu shows and
 * hides them by the lists in m_sivujenOhjaimet. A transfer is set up by naytaSiirtosivu, run by
 * AloitaSiirto_iCaliin and ended by kirjoitettu, which closes the window.
 */
#include "etsipaivittaistapahtumaikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/viikkokalenteri.h"
#include "almanac/viikkokalenteri_ui.h"
#include "osumamalli.h"
#include "paivittaishaku.h"
#include "platform/calendarstore.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/menus.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "state/app.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimeZone>
#include <QTreeView>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

using platform::Anchor;
using platform::Anchors;
constexpr Anchors L = Anchors(Anchor::Left);
constexpr Anchors T = Anchors(Anchor::Top);
constexpr Anchors R = Anchors(Anchor::Right);
constexpr Anchors B = Anchors(Anchor::Bottom);

constexpr int leveys = 455;
// The hit lists are placed from y 141, just below this height, so a fresh window shows only the
// fields and buttons. kasvata brings the list into view by growing the content to osumaKorkeus.
constexpr int avausKorkeus = 140;
constexpr int siirtoKorkeus = 150;
constexpr int osumaKorkeus = 280;
// The settings window's page of what the transfer takes.
constexpr int siirtoasetustenSivu = 6;

// Pads with a zero, 7 to "07", so that day and month keep a fixed width when etsiTapahtumaPaivista
// joins the fields into one number.
QString kaksiNumeroa(int luku)
{
    return u"%1"_s.arg(luku, 2, 10, QChar(u'0'));
}

// The validator takes digits only and also lets the field be empty while it is edited;
// taydennaKentta deals with a short or empty one when the focus leaves. The field owns its
// validator.
QLineEdit *paivakentta(QWidget *isanta, const QString &nimi, int numeroita)
{
    auto *kentta = new QLineEdit(isanta);
    kentta->setObjectName(nimi);
    kentta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kentta->setMaxLength(numeroita);
    kentta->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(numeroita)), kentta));
    kentta->setFont(ikkunafontit::jarjestelma(10));
    return kentta;
}

// What the user reads of a failed write of `tapahtumat`: never success, and each failure by its
// own reason.
QString siirtoVirhe(const platform::calendarstore::Result &tulos, const QList<QByteArray> &tapahtumat)
{
    using platform::calendarstore::Failure;
    const QString kalenteri = text::t(u"globaalitTermit.Orvelia_kalenteri");
    // There is no default label, so a compiler that warns of unhandled enumerators points here
    // when a new failure kind is added.
    switch (tulos.failure) {
    case Failure::NoCalendar:
        return text::t(u"globaalitTermit.Kalenteria_ei_loytynyt", {kalenteri});
    case Failure::Disabled:
        return text::t(u"globaalitTermit.Kalenteri_poistettu_kaytosta", {kalenteri});
    case Failure::NoService:
        return text::t(u"globaalitTermit.Kalenteripalveluun_ei_yhteytta");
    case Failure::InvalidEvent:
        // tulos.item is an index into the very list that was written, so callers must pass that
        // same list. value() gives an empty array for an index out of range, where at() would
        // assert.
        return text::t(u"globaalitTermit.Tapahtuma_ei_kelpaa_kalenteriin", {kalenteri, siirto::otsikko(tapahtumat.value(tulos.item))});
    case Failure::StoreError:
    case Failure::None:
        break;
    }
    // The general text carries the store's own detail, for failures that have no message of their
    // own above.
    return text::t(u"globaalitTermit.Kalenteriin_siirto_epaonnistui", {kalenteri, tulos.detail});
}

} // namespace

EtsiPaivittaisTapahtumaIkkuna::EtsiPaivittaisTapahtumaIkkuna(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Tapahtumat"));
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    kasittelijat.add(u"FilekMemoMenuPrintSetUp"_s, [this] {
        sivuasetukset();
        return true;
    });
    kasittelijat.add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    kasittelijat.add(u"FileMemoMenuPrint"_s, [this] {
        tulostaValitut();
        return true;
    });
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });
    setDesignSize(QSize(leveys, 277));
    content()->setMinimumSize(leveys, avausKorkeus);
    setMaximumSize(32000, 32000);

    // The three pages stay empty: the stack only keeps the current page number and tells of its
    // change. It is created before the controls, its siblings on content(), so they are stacked
    // above it.
    PagePanel1 = new QStackedWidget(content());
    PagePanel1->setObjectName(u"PagePanel1"_s);
    for (int i = 0; i < 3; ++i) {
        PagePanel1->addWidget(new QWidget(PagePanel1));
    }
    place(PagePanel1, QRect(-2, 53, 459, 224), platform::anchorAll);
    // Connected after the pages are added, because the first addWidget already changes the current
    // index, and naytaSivu would then reach for buttons that are not built yet.
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &EtsiPaivittaisTapahtumaIkkuna::naytaSivu);

    rakennaTekstisivu();
    rakennaPaivasivu();
    rakennaSiirtosivu();
    rakennaYlaosa();
    // Page 0 has been current since before the connection, so no signal comes for it and the first
    // layout must be asked for. It has to follow the build calls, as naytaSivu uses controls of
    // all three pages.
    naytaSivu(0);
    // A date field is completed as the focus leaves it, also for a click about the page.
    platform::clickTakesFocus(content());
}

EtsiPaivittaisTapahtumaIkkuna::~EtsiPaivittaisTapahtumaIkkuna() = default;

void EtsiPaivittaisTapahtumaIkkuna::rakennaYlaosa()
{
    StaticText1 = new QLabel(text::t(u"globaalitTermit.Etsi"), content());
    StaticText1->setObjectName(u"StaticText1"_s);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(StaticText1, QRect(47, 20, 56, 20));

    PopupMenu1 = new QComboBox(content());
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    // Filling an empty combo box selects its first row; as the connection is made only below, that
    // change does not reach the stack. The row number is the page number, so the texts must stay
    // in page order.
    PopupMenu1->addItems(text::list(u"globaalitTermit.paivittaistapahtumista_i"));
    place(PopupMenu1, QRect(119, 19, 250, 20));
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, [this](int rivi) {
        if (rivi >= 0) {
            PagePanel1->setCurrentIndex(rivi);
        }
    });

    StaticText2 = new QLabel(text::t(u"globaalitTermit.Kopioidaanko_tapahtumati"), content());
    StaticText2->setObjectName(u"StaticText2"_s);
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText2->setWordWrap(true);
    // This question text overlaps the search label and the page menu, so only one of the two sets
    // may show; naytaSiirtosivu swaps them.
    StaticText2->hide();
    place(StaticText2, QRect(20, 31, 415, 42));
}

// The index carries both page and role: indeksi / 3 is the page and the remainder is 0 for search,
// 1 for close, 2 for get-day. Button 5 is thus the get-day button of page 1, which other methods
// reach as sivu * 3 + 2. A new button has to keep to this numbering.
QPushButton *EtsiPaivittaisTapahtumaIkkuna::uusiPainike(int indeksi, const QString &avain, const QRect &paikka, platform::Anchors ankkurit)
{
    auto *painike = new QPushButton(text::t(avain), content());
    painike->setObjectName(u"Painike%1"_s.arg(indeksi));
    place(painike, paikka, ankkurit);
    connect(painike, &QPushButton::clicked, this, [this, indeksi] {
        Painike_Action(indeksi);
    });
    Painike[std::size_t(indeksi)] = painike;
    m_sivujenOhjaimet[std::size_t(indeksi / 3)].append(painike);
    return painike;
}

// Builds the list of page 0 or 1 with three columns: date, entry and a hidden date key that only
// sorting uses. The model is a child of the view, and the view is recorded in the page's controls
// so that naytaSivu can hide it.
QTreeView *EtsiPaivittaisTapahtumaIkkuna::uusiLista(const QString &nimi, int sivu)
{
    auto *lista = new QTreeView(content());
    lista->setObjectName(nimi);
    // A search lists 10⁵ rows: a model over its hits, not an item per row.
    auto *malli = new Osumamalli({text::t(u"globaalitTermit.Paivays"), text::t(u"globaalitTermit.Paivittaismerkinta"), QString()}, lista);
    lista->setModel(malli);
    lista->setColumnHidden(2, true);
    lista->setColumnWidth(0, 90);
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setDragDropMode(QAbstractItemView::NoDragDrop);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All columns are fixed first and then column 1 alone is set to stretch, so the entry text
    // takes the width that the date column leaves; in the other order the general call would undo
    // the stretch.
    lista->header()->setSectionResizeMode(QHeaderView::Fixed);
    lista->header()->setStretchLastSection(false);
    lista->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lista->header()->setSectionsClickable(true);
    lista->setFont(sivu == 0 ? ikkunafontit::jarjestelma(10) : ikkunafontit::pieniJarjestelma());
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    place(lista, QRect(20, 141, 415, 118), platform::anchorAll);
    // The selection model comes into being with setModel above. Giving the view another model
    // later would replace it and leave this connection on the old one.
    connect(lista->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, sivu] {
        ListBox_Change(sivu);
    });
    connect(lista->header(), &QHeaderView::sectionClicked, this, [this, sivu](int sarake) {
        ListBox_HeaderPressed(sivu, sarake);
    });
    connect(lista, &QWidget::customContextMenuRequested, this, [this, sivu] {
        ListBox_ConstructContextualMenu(sivu);
    });
    ListBox[std::size_t(sivu)] = lista;
    m_mallit[std::size_t(sivu)] = malli;
    m_sivujenOhjaimet[std::size_t(sivu)].append(lista);
    return lista;
}

void EtsiPaivittaisTapahtumaIkkuna::rakennaTekstisivu()
{
    EditField1 = new QLineEdit(content());
    EditField1->setObjectName(u"EditField1"_s);
    EditField1->setFont(ikkunafontit::jarjestelma(13));
    place(EditField1, QRect(20, 60, 415, 22), L | T | R);
    // The not-found message speaks of the text last searched for, so any edit takes it away. The
    // label is created further down, which is fine as long as nothing changes the field's text
    // before that.
    connect(EditField1, &QLineEdit::textChanged, this, [this] {
        eiLoytynyt->clear();
    });
    m_sivujenOhjaimet[0].append(EditField1);

    // Return in the field presses "Etsi", the page's default button.
    uusiPainike(0, u"globaalitTermit.Etsi"_s, QRect(355, 99, 80, 20), T | R)->setDefault(true);
    uusiPainike(1, u"globaalitTermit.Sulje"_s, QRect(263, 99, 80, 20), T | R);
    uusiLista(u"ListBox1"_s, 0);
    QPushButton *hae = uusiPainike(2, u"globaalitTermit.Hae_paiva"_s, QRect(20, 99, 100, 20), L | T);
    hae->setEnabled(false);

    eiLoytynyt = new QLabel(content());
    eiLoytynyt->setObjectName(u"eiLoytynyt"_s);
    place(eiLoytynyt, QRect(139, 101, 100, 20));
    m_sivujenOhjaimet[0].append(eiLoytynyt);

    // The hit counts of both search pages are made here, each entered in its own page's list; the
    // date page therefore needs this method to have run.
    for (int i = 0; i < 2; ++i) {
        maara[std::size_t(i)] = new QLabel(content());
        maara[std::size_t(i)]->setObjectName(u"maara%1"_s.arg(i));
        maara[std::size_t(i)]->setFont(ikkunafontit::pieniJarjestelma());
        place(maara[std::size_t(i)], QRect(20, 259, 100, 18), L | B);
        m_sivujenOhjaimet[std::size_t(i)].append(maara[std::size_t(i)]);
    }
    // The tab order is set last, as each widget must exist by then. It follows the reading order
    // of the page, not the order of creation.
    setTabOrder(EditField1, Painike[0]);
    setTabOrder(Painike[0], Painike[1]);
    setTabOrder(Painike[1], ListBox[0]);
    setTabOrder(ListBox[0], Painike[2]);
}

void EtsiPaivittaisTapahtumaIkkuna::rakennaPaivasivu()
{
    // The clock is read once, so that both ends of the proposed range are counted from the same
    // moment even around midnight.
    const platform::Date tanaan(platform::clock::now());
    platform::Date viikonPaasta = tanaan;
    viikonPaasta.setDay(viikonPaasta.day() + 7);
    const std::array<platform::Date, 2> paivat {tanaan, viikonPaasta};
    for (int i = 0; i < 2; ++i) {
        const auto n = std::size_t(i);
        const int x = i == 0 ? 109 : 251;
        pv[n] = paivakentta(content(), u"pv%1"_s.arg(i), 2);
        kk[n] = paivakentta(content(), u"kk%1"_s.arg(i), 2);
        vvvv[n] = paivakentta(content(), u"vvvv%1"_s.arg(i), 4);
        place(pv[n], QRect(x, 64, 25, 18));
        // The second date is set one pixel tighter: its month starts at 251 + 30 = 281 and its
        // year at 311, against 140 and 170 for the first. The dots placed below rely on these
        // gaps.
        place(kk[n], QRect(x + 31 - i, 64, 25, 18));
        place(vvvv[n], QRect(x + 61 - i, 64, 35, 18));
        pv[n]->setText(kaksiNumeroa(int(paivat[n].day())));
        kk[n]->setText(kaksiNumeroa(int(paivat[n].month())));
        // Four digits with leading zeros, so that year, month and day can be joined into a number
        // whose order is date order.
        vvvv[n]->setText(u"%1"_s.arg(paivat[n].year(), 4, 10, QChar(u'0')));
        for (QLineEdit *kentta : {pv[n], kk[n], vvvv[n]}) {
            // Lets eventFilter see the focus leave the field, which is when a short entry is
            // completed.
            kentta->installEventFilter(this);
            m_sivujenOhjaimet[1].append(kentta);
        }
    }
    // Two dots for each date and last the dash. The dash is centred between the dates: the first
    // ends at 170 + 35 = 205, the second starts at 251, and 218 to 238 lies midway.
    const std::array<QRect, 5> pisteet {QRect(135, 63, 5, 20), QRect(166, 63, 5, 20), QRect(277, 63, 5, 20), QRect(307, 63, 5, 20), QRect(218, 63, 20, 20)};
    for (int i = 0; i < 5; ++i) {
        auto *piste = new QLabel(i == 4 ? u"—"_s : u"."_s, content());
        piste->setObjectName(u"piste%1"_s.arg(i));
        piste->setFont(ikkunafontit::jarjestelma(10));
        if (i == 4) {
            piste->setAlignment(Qt::AlignCenter);
        }
        place(piste, pisteet[std::size_t(i)]);
        m_sivujenOhjaimet[1].append(piste);
    }

    uusiPainike(3, u"globaalitTermit.Etsi"_s, QRect(355, 99, 80, 20), T | R);
    uusiPainike(4, u"globaalitTermit.Sulje"_s, QRect(263, 99, 80, 20), T | R);
    uusiLista(u"ListBox2"_s, 1);
    uusiPainike(5, u"globaalitTermit.Hae_paiva"_s, QRect(20, 99, 100, 20), L | T)->setEnabled(false);
    QWidget *edellinen = pv[0];
    for (QWidget *seuraava : std::initializer_list<QWidget *> {kk[0], vvvv[0], pv[1], kk[1], vvvv[1], Painike[3], Painike[4], ListBox[1], Painike[5]}) {
        setTabOrder(edellinen, seuraava);
        edellinen = seuraava;
    }
}

void EtsiPaivittaisTapahtumaIkkuna::rakennaSiirtosivu()
{
    ProgressBar1 = new QProgressBar(content());
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    // Equal minimum and maximum make a busy indicator: the transfer reports no share of work done,
    // only that it is running.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setValue(0);
    place(ProgressBar1, QRect(86, 71, 283, 20));
    const std::array<QString, 2> avaimet {u"globaalitTermit.Kopioi"_s, u"globaalitTermit.Kumoa"_s};
    const std::array<QRect, 2> paikat {QRect(269, 103, 100, 20), QRect(128, 103, 100, 20)};
    for (std::size_t i = 0; i < 2; ++i) {
        PainikeSiirra[i] = new QPushButton(text::t(avaimet[i]), content());
        PainikeSiirra[i]->setObjectName(u"PainikeSiirra%1"_s.arg(i));
        place(PainikeSiirra[i], paikat[i]);
        connect(PainikeSiirra[i], &QPushButton::clicked, this, [this, i] {
            PainikeSiirra_Action(int(i));
        });
        m_sivujenOhjaimet[2].append(PainikeSiirra[i]);
    }
}

// First shows the page's controls and hides the rest, then corrects those that have a condition of
// their own. The corrections must come after the loop, which would otherwise show a get-day button
// before any search has found something. A property that was never set reads as false, so these
// stay hidden by default.
void EtsiPaivittaisTapahtumaIkkuna::naytaSivu(int sivu)
{
    for (std::size_t i = 0; i < m_sivujenOhjaimet.size(); ++i) {
        for (QWidget *ohjain : std::as_const(m_sivujenOhjaimet[i])) {
            ohjain->setVisible(int(i) == sivu);
        }
    }
    // The get-day buttons and the progress bar are shown only once something calls for them.
    Painike[2]->setVisible(sivu == 0 && Painike[2]->property("haettu").toBool());
    Painike[5]->setVisible(sivu == 1 && Painike[5]->property("haettu").toBool());
    ProgressBar1->setVisible(sivu == 2 && ProgressBar1->property("kaytossa").toBool());
    if (sivu == 2) {
        PainikeSiirra[0]->setDefault(true);
    } else {
        // The search button of a page is its first, so page 1 gives button 3, and Return starts
        // the search of the page in view.
        Painike[std::size_t(sivu * 3)]->setDefault(true);
    }
}

void EtsiPaivittaisTapahtumaIkkuna::opened()
{
    resizeContent(QSize(leveys, PagePanel1->currentIndex() == 2 ? siirtoKorkeus : avausKorkeus));
    keskitaIkkuna(this);
}

void EtsiPaivittaisTapahtumaIkkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

// Puts the transfer page back to its one size. The comparison ends the matter when the resize made
// here is itself reported.
void EtsiPaivittaisTapahtumaIkkuna::resized()
{
    if (PagePanel1->currentIndex() == 2 && content()->size() != QSize(leveys, avausKorkeus)) {
        resizeContent(QSize(leveys, avausKorkeus));
    }
}

// Only looks on: the event goes to the base class in every case, so the field still handles its
// own loss of focus.
bool EtsiPaivittaisTapahtumaIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *kentta = qobject_cast<QLineEdit *>(watched)) {
            taydennaKentta(kentta);
        }
    }
    return platform::Window::eventFilter(watched, event);
}

// Completes one date field by its kind: a year with the help of the current year, a day or month
// without it. Other line edits are turned away, since Painike_Action passes whatever field has the
// focus.
void EtsiPaivittaisTapahtumaIkkuna::taydennaKentta(QLineEdit *kentta)
{
    const bool vuosi = kentta == vvvv[0] || kentta == vvvv[1];
    if (!vuosi && kentta != pv[0] && kentta != pv[1] && kentta != kk[0] && kentta != kk[1]) {
        return;
    }
    const QString teksti = vuosi ? paivittaishaku::taydennaVuosi(kentta->text(), platform::clock::now().date().year())
                                 : paivittaishaku::taydennaPaivaTaiKuukausi(kentta->text());
    // Setting a text moves the cursor to the end and drops the undo history, so a field that is
    // already complete is left alone.
    if (teksti != kentta->text()) {
        kentta->setText(teksti);
    }
}

void EtsiPaivittaisTapahtumaIkkuna::Painike_Action(int indeksi)
{
    switch (indeksi) {
    case 0:
        // An empty search text does nothing at all: the earlier hits and their count stay.
        if (!EditField1->text().isEmpty()) {
            etsiTapahtuma(EditField1->text());
        }
        break;
    case 1:
    case 4:
        close();
        break;
    case 2:
    case 5:
        // Null means that no row is selected, and then no window is asked for.
        if (const QString paiva = valitunPaivays(); !paiva.isNull()) {
            haePaiva(paiva);
        }
        break;
    case 3:
        // The field being edited is completed first, as its focus leaves it; no control keeps it.
        if (auto *kentta = qobject_cast<QLineEdit *>(focusWidget())) {
            taydennaKentta(kentta);
        }
        holdFocusInWindow();
        etsiTapahtumaPaivista();
        break;
    default:
        break;
    }
}

// Runs the text search of page 0. Without a hit the old rows go and the label says so; the window
// keeps its height and the get-day button its visibility, as only naytaOsumat changes those.
void EtsiPaivittaisTapahtumaIkkuna::etsiTapahtuma(const QString &haku)
{
    eiLoytynyt->clear();
    paivittaishaku::Tulos tulos = paivittaishaku::etsiTeksti(m_app.tapahtumavarasto.teksti(), haku);
    if (!tulos.loytyi) {
        maara[0]->clear();
        taytaLista(0);
        eiLoytynyt->setText(text::t(u"globaalitTermit.Ei_loytynyt"));
        return;
    }
    naytaOsumat(0, std::move(tulos));
}

void EtsiPaivittaisTapahtumaIkkuna::etsiTapahtumaPaivista()
{
    const auto luku = [](const std::array<QLineEdit *, 2> &kentat, int i) {
        return kentat[std::size_t(i)]->text();
    };
    // Year, month and day are joined in that order, so "2024", "03" and "07" become 20240307 and
    // comparing numbers compares dates. With a month of one digit the number would be a digit
    // short and sort before every full one, which is why the fields are completed before this is
    // called.
    const qint64 alku = paivittaishaku::avainluku(QString(luku(vvvv, 0) + luku(kk, 0) + luku(pv, 0)));
    const qint64 loppu = paivittaishaku::avainluku(QString(luku(vvvv, 1) + luku(kk, 1) + luku(pv, 1)));
    paivittaishaku::Tulos tulos = paivittaishaku::etsiPaivista(m_app.tapahtumavarasto.teksti(), alku, loppu);
    if (!tulos.loytyi) {
        maara[1]->clear();
        taytaLista(1);
        return;
    }
    naytaOsumat(1, std::move(tulos));
}

// The selection goes first, told as a change of it: the get-day button turns off.
void EtsiPaivittaisTapahtumaIkkuna::taytaLista(int sivu, QList<paivittaishaku::Osuma> rivit)
{
    // clear() reports the lost selection through selectionChanged, where reset() would stay silent
    // and leave the button on. It comes before the new rows, since the selected index belongs to
    // the old ones.
    ListBox[std::size_t(sivu)]->selectionModel()->clear();
    m_mallit[std::size_t(sivu)]->aseta(std::move(rivit));
}

// The shared end of both searches, called only with a result that has hits. It takes the result by
// value so that a long row list can be moved into the model and not copied.
void EtsiPaivittaisTapahtumaIkkuna::naytaOsumat(int sivu, paivittaishaku::Tulos tulos)
{
    taytaLista(sivu, std::move(tulos.rivit));
    kasvata();
    QPushButton *hae = Painike[std::size_t(sivu * 3 + 2)];
    // Remembered on the button for naytaSivu, so that it returns with its page after the user has
    // visited the other one.
    hae->setProperty("haettu", true);
    hae->setVisible(PagePanel1->currentIndex() == sivu);
    // Written last, because clearing the selection in taytaLista can run ListBox_Change while the
    // old rows are still in the model, and that writes their count here.
    maara[std::size_t(sivu)]->setText(QString::number(m_mallit[std::size_t(sivu)]->rowCount()));
}

// Only ever grows the window: a height the user has chosen above osumaKorkeus is kept, and so is
// the width.
void EtsiPaivittaisTapahtumaIkkuna::kasvata()
{
    if (content()->height() < osumaKorkeus) {
        resizeContent(QSize(content()->width(), osumaKorkeus));
    }
}

// Also runs when taytaLista clears a selection, not only on the user's click, so it has to work
// for a list that is about to be refilled.
void EtsiPaivittaisTapahtumaIkkuna::ListBox_Change(int sivu)
{
    Painike[std::size_t(sivu * 3 + 2)]->setEnabled(ListBox[std::size_t(sivu)]->selectionModel()->hasSelection());
    maara[std::size_t(sivu)]->setText(QString::number(m_mallit[std::size_t(sivu)]->rowCount()));
}

void EtsiPaivittaisTapahtumaIkkuna::ListBox_HeaderPressed(int sivu, int sarake)
{
    QHeaderView *otsikko = ListBox[std::size_t(sivu)]->header();
    // Each press turns the direction of its column, ascending first. The list keeps it here: a
    // click has turned the header's indicator already by the time the press is told.
    Lajittelu &lajittelu = m_lajittelu[std::size_t(sivu)];
    // With column 1 stored as ascending, a press on it gives descending, and a press on column 0
    // after that starts again from ascending. The two lists keep their directions apart.
    const Qt::SortOrder suunta = lajittelu.sarake == sarake && lajittelu.suunta == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    lajittelu = {sarake, suunta};
    otsikko->setSortIndicatorShown(true);
    // The date column sorts by the hidden date key: its text order is date order.
    m_mallit[std::size_t(sivu)]->sort(sarake == 0 ? 2 : sarake, suunta);
    // Sets the arrow to the direction really used, on the column that was pressed, although the
    // date column is sorted by hidden column 2.
    otsikko->setSortIndicator(sarake, suunta);
}

// popup() returns at once, so the menu must outlive this call: it is made on the heap and deletes
// itself when it closes. It opens also with no row selected; the action then finds no date and
// ends.
void EtsiPaivittaisTapahtumaIkkuna::ListBox_ConstructContextualMenu(int sivu)
{
    auto *valikko = new QMenu(this);
    valikko->setObjectName(u"hakuvalikko"_s);
    valikko->setAttribute(Qt::WA_DeleteOnClose);
    // Each with the command name that gives its letter.
    const std::pair<QString, QString> kohdat[] = {{u"HaePaivaViikkokalenterista"_s, text::t(u"globaalitTermit.Hae_paiva_viikkokalenter")},
        {u"KontekstiPaivittaisviestit"_s, text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaapaivittaimerkinnat")}};
    for (const auto &[nimi, teksti] : kohdat) {
        // The text is captured by copy, since the array of commands is gone by the time one is
        // chosen.
        connect(platform::addCommand(*valikko, nimi, teksti), &QAction::triggered, this, [this, teksti] {
            ListBox_ContextualMenuAction(teksti);
        });
    }
    valikko->popup(QCursor::pos());
    Q_UNUSED(sivu);
}

void EtsiPaivittaisTapahtumaIkkuna::ListBox_ContextualMenuAction(const QString &teksti)
{
    const QString paiva = valitunPaivays();
    if (paiva.isNull()) {
        return;
    }
    // The command is recognised by its translated text, so the keys here must be the same as those
    // the menu was built with. Changing a key in one place only would make the command do nothing.
    if (teksti == text::t(u"globaalitTermit.Hae_paiva_viikkokalenter")) {
        haePaiva(paiva);
    } else if (teksti == text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaapaivittaimerkinnat")) {
        Q_EMIT paivaTapahtumaPyydetty(paiva, 0);
    }
}

// The date text of the selected row of the page shown; null when there is none.
QString EtsiPaivittaisTapahtumaIkkuna::valitunPaivays() const
{
    const int sivu = PagePanel1->currentIndex();
    // The transfer page has no list, so there the answer is null as it is for an empty selection.
    if (sivu < 0 || sivu > 1) {
        return {};
    }
    const QModelIndexList valitut = ListBox[std::size_t(sivu)]->selectionModel()->selectedRows();
    // The row of the view is used directly as an index into rivit(), so the model must keep its
    // rows in the order shown, after sorting too.
    return valitut.isEmpty() ? QString() : m_mallit[std::size_t(sivu)]->rivit().at(valitut.first().row()).paivays;
}

void EtsiPaivittaisTapahtumaIkkuna::haePaiva(const QString &paivaTeksti)
{
    platform::Date paiva;
    // A date text that does not parse ends here quietly, and no signal is sent.
    if (!viikkokalenteri::gOmaParsiPaiva(paivaTeksti, paiva)) {
        return;
    }
    Q_EMIT viikonPaivaPyydetty(int(paiva.day()), int(paiva.month()), int(paiva.year()));
}

// The heading repeats the search as its fields stand now.
QString EtsiPaivittaisTapahtumaIkkuna::tulostusOtsikko() const
{
    // The text page quotes the search field, the date page gives its range, as in
    // 07.03.2024–14.03.2024.
    if (PagePanel1->currentIndex() == 0) {
        return text::t(u"globaalitTermit.Tapahtumat_haulla_”") + EditField1->text() + u'”';
    }
    // A QString, not the string builder, whose parts would be the fields' texts gone by then.
    const auto paiva = [this](std::size_t i) -> QString {
        return pv[i]->text() + u'.' + kk[i]->text() + u'.' + vvvv[i]->text();
    };
    return text::t(u"globaalitTermit.Tapahtumat_valilla") + u' ' + paiva(0) + u'–' + paiva(1);
}

void EtsiPaivittaisTapahtumaIkkuna::sivuasetukset()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    }
    // The stored layout, shared with printing through m_app, changes only when the dialog is
    // accepted.
    if (platform::printing::pageSetup(tulostin, nullptr)) {
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
}

// Prints all the rows of the page's list, whether or not one is selected. The work goes in passes:
// measure each entry, let tulostusAsettelu place them on pages, then draw at the places it gave.
void EtsiPaivittaisTapahtumaIkkuna::tulostaValitut()
{
    const int sivu = PagePanel1->currentIndex();
    if (sivu < 0 || sivu > 1 || m_mallit[std::size_t(sivu)]->rowCount() == 0) {
        return;
    }
    // Its own copy of the rows: the print dialogs run events, and a search there refills the list.
    const QList<paivittaishaku::Osuma> osumat = m_mallit[std::size_t(sivu)]->rivit();
    const QString otsikko = tulostusOtsikko();
    QPrinter tulostin(QPrinter::HighResolution);
    platform::printing::limitResolution(tulostin, 600);
    // The page setup is shown only while no usable layout is stored. Cancelling it does not stop
    // the printing; only the print dialog does.
    if (const auto asettelu = platform::printing::layoutFromText(m_app.printteriAsetukset)) {
        tulostin.setPageLayout(*asettelu);
    } else if (platform::printing::pageSetup(tulostin, nullptr)) {
        m_app.printteriAsetukset = platform::printing::layoutToText(tulostin.pageLayout());
    }
    if (!platform::printing::printDialog(tulostin, nullptr)) {
        return;
    }
    // Limited again because the print dialog can change the printer's settings. The unit and the
    // page size below must be read after this, or the layout would be reckoned for another
    // resolution.
    platform::printing::limitResolution(tulostin, 600);
    const double yksikko = platform::printing::units(tulostin);
    const QRect alue = platform::printing::pageRectDots(tulostin);
    const double W = alue.width() / yksikko;
    const double H = alue.height() / yksikko;
    // Entries start at x 60 and are this wide, which leaves 20 at the right edge: a page 595 units
    // wide gives 515, and the text ends at 575.
    const double rivitys = W - 80;

    // Measured and drawn as text on paper is laid out.
    QFont otsikkoFontti = platform::painting::paperFont(QFont(u"Helvetica"_s));
    // Sizes are in pixels because the painter is scaled to layout units. A size in points would
    // follow the printer's resolution and then be scaled a second time.
    otsikkoFontti.setPixelSize(14);
    otsikkoFontti.setBold(true);
    QFont paivaysFontti = otsikkoFontti;
    paivaysFontti.setPixelSize(11);
    QFont tekstiFontti = platform::painting::paperFont(QFont(u"Helvetica"_s));
    tekstiFontti.setPixelSize(11);
    const QFontMetricsF mitat(tekstiFontti);

    QList<paivittaishaku::TulostusRivi> rivit;
    rivit.reserve(osumat.size());
    for (const paivittaishaku::Osuma &osuma : osumat) {
        const QString &teksti = osuma.sisalto;
        // The height is as good as unlimited, so the wrapped text is measured whole. The width is
        // held to at least 1 for a page narrower than its margins, and drawing uses the same limit
        // so that the lines break alike.
        const QRectF kehys = mitat.boundingRect(QRectF(0, 0, std::max(1.0, rivitys), 1e9), Qt::TextWordWrap, teksti);
        // The width is that of the text on one line, before wrapping. The lower part runs from the
        // first baseline to the bottom: a height of 26 with an ascent of 10 gives 16.
        rivit.append({.leveys = std::trunc(mitat.horizontalAdvance(teksti)), .alaosa = kehys.height() - mitat.ascent()});
    }
    // Positions and hits are paired by index in the drawing loop, so there must be one position
    // for each row, in the same order.
    const QList<paivittaishaku::Sijainti> sijainnit = paivittaishaku::tulostusAsettelu(rivit, rivitys, H);

    QPainter p;
    if (!p.begin(&tulostin)) {
        return;
    }
    p.scale(yksikko, yksikko);
    p.setFont(otsikkoFontti);
    platform::painting::drawText(p, otsikko, 40, 44);
    int sivunumero = 0;
    for (int i = 0; i < sijainnit.size(); ++i) {
        const paivittaishaku::Sijainti &s = sijainnit[i];
        // Pages count from 0, so the first row needs no new page. One new page is begun at each
        // change of number, which relies on the positions coming in page order. The heading is
        // drawn before the loop and so stands on the first page only.
        if (s.sivu != sivunumero) {
            tulostin.newPage();
            sivunumero = s.sivu;
        }
        const paivittaishaku::Osuma &rivi = osumat[i];
        p.setFont(paivaysFontti);
        p.drawText(QPointF(40, s.paivaysY), rivi.paivays);
        p.setFont(tekstiFontti);
        // tekstiY is a baseline but the rectangle needs a top, hence the ascent taken off. With H
        // 842, tekstiY 100 and ascent 10 it starts at 90 and is 752 high, ending at the page's
        // bottom.
        platform::painting::drawWordWrappedText(
            p, QRectF(60, s.tekstiY - mitat.ascent(), std::max(1.0, rivitys), std::max(0.0, H - s.tekstiY + mitat.ascent())), rivi.sisalto);
    }
    p.end();
}

// Transfer into the desktop's calendar ----------------------------------------------------------

void EtsiPaivittaisTapahtumaIkkuna::naytaSiirtosivu(const QString &kysymys, qint64 kuukaudet, bool automaattinen)
{
    // The page is changed first: naytaSivu shows both transfer buttons, and the loop below must
    // have the last word to hide them for an automatic run.
    PagePanel1->setCurrentIndex(2);
    StaticText1->hide();
    PopupMenu1->hide();
    StaticText2->setText(kysymys);
    StaticText2->show();
    // Kept until the transfer starts, when it is handed to siirto::keraa; m_automaattinen is kept
    // for kerroVirhe, which chooses by it how a failure is told.
    kuukausimaara = kuukaudet;
    m_automaattinen = automaattinen;
    for (QPushButton *painike : PainikeSiirra) {
        painike->setVisible(!automaattinen);
    }
    // A transfer window is not resizable.
    fixContentSize(QSize(leveys, avausKorkeus));
}

// True from just before the write is handed over until its answer arrives in kirjoitettu;
// gathering the events does not count.
bool EtsiPaivittaisTapahtumaIkkuna::kirjoittaa() const
{
    return m_kirjoittaa;
}

void EtsiPaivittaisTapahtumaIkkuna::keyPressEvent(QKeyEvent *event)
{
    // Escape counts as the cancel button only while that button can be seen. Once a transfer has
    // started the buttons are hidden, and the key goes to the base class like any other.
    if (event->key() == Qt::Key_Escape && PagePanel1->currentIndex() == 2 && PainikeSiirra[1]->isVisible()) {
        PainikeSiirra[1]->click();
        return;
    }
    platform::Window::keyPressEvent(event);
}

void EtsiPaivittaisTapahtumaIkkuna::PainikeSiirra_Action(int indeksi)
{
    if (indeksi == 0) {
        AloitaSiirto_iCaliin();
    } else {
        // "Kumoa" closes the page unwritten.
        close();
    }
}

void EtsiPaivittaisTapahtumaIkkuna::naytaEdistyminen(const QString &teksti)
{
    StaticText2->setText(teksti);
    // Painted at once, because gathering the events holds this thread, and an ordinary update
    // would wait until that is over.
    StaticText2->repaint();
}

void EtsiPaivittaisTapahtumaIkkuna::AloitaSiirto_iCaliin()
{
    if (m_kirjoittaa) {
        return;
    }
    // The buttons go: the run and its write cannot be started twice or cut short.
    for (QPushButton *painike : PainikeSiirra) {
        painike->hide();
    }
    // The property keeps the bar allowed on the transfer page, so that a later naytaSivu does not
    // hide it again.
    ProgressBar1->setProperty("kaytossa", true);
    ProgressBar1->setVisible(PagePanel1->currentIndex() == 2);
    naytaEdistyminen(text::t(u"globaalitTermit.Haetaan_tietoja"));
    const siirto::Valinnat valinnat = siirto::valinnat(m_app);
    if (valinnat.viikkonumerot) {
        // The week numbers' check of the desktop's short date, which says "Ops" for one that is not
        // the program's D.M.YYYY; the transfer goes on either way.
        viikkokalenteri::Uvkokalenteriviikko(QLocale().toString(QDate(platform::Date::now().year(), 12, 31), QLocale::ShortFormat), this);
    }
    const siirto::Lahteet lahteet {.varasto = m_app.tapahtumavarasto.teksti(),
        .tehtavat = m_app.naytaToDoItems,
        .nimipaivat = nimipaivatiedot::nimipaivat(),
        .juhlapaivat = nimipaivatiedot::gjuhlapaivat()};
    const siirto::Siirtolistat siirtolistat = siirto::keraa(valinnat, lahteet, platform::Date::now(), kuukausimaara);
    naytaEdistyminen(text::t(u"globaalitTermit.Kopioidaan_tapahtumat_Ap") + u'\n' + text::t(u"globaalitTermit.Kestaa_hetken"));
    // Tells a user who has chosen nothing to transfer from one whose choices merely gave no
    // events: the first is offered the settings here, the second ends in ThreadSiirto_iCaliin_Run.
    // Either answer to the offer closes the window.
    if (!valinnat.jotainValittu()) {
        const platform::dialogs::Button vastaus = platform::dialogs::tell({.title = u"globaalitTermit.Mitaan_ei_siirreta_kosk",
                                                                              .text = u"globaalitTermit.Haluatko_siirtya_muuttam",
                                                                              .icon = platform::dialogs::Icon::Caution,
                                                                              .action = u"globaalitTermit.Siirry_asetuksiin",
                                                                              .cancel = u"globaalitTermit.Kumoa"},
            this);
        if (vastaus == platform::dialogs::Button::Action) {
            Q_EMIT asetuksetPyydetty(siirtoasetustenSivu);
        }
        close();
        return;
    }
    ThreadSiirto_iCaliin_Run(siirtolistat);
}

// The write: one asynchronous call; the window waits on its progress texts for the answer.
void EtsiPaivittaisTapahtumaIkkuna::ThreadSiirto_iCaliin_Run(const siirto::Siirtolistat &siirtolistat)
{
    // With nothing to write the window closes without a message, and the calendar is not touched.
    if (siirtolistat.isEmpty()) {
        close();
        return;
    }
    const QList<QByteArray> tapahtumat = siirto::tapahtumat(siirtolistat, {.nyt = platform::clock::now(), .vyohyke = QTimeZone::systemTimeZoneId()});
    // Raised before the call, so that an answer that came at once would still leave it lowered by
    // kirjoitettu.
    m_kirjoittaa = true;
    // The callback holds its own copy of the events, because a failure names the bad one by its
    // index in this list and the local variable is gone when the answer comes.
    platform::calendarstore::write(
        text::t(u"globaalitTermit.Orvelia_kalenteri"), tapahtumat, this, [this, tapahtumat](const platform::calendarstore::Result &tulos) {
            kirjoitettu(tulos, tapahtumat);
        });
}

// The flag falls first, so kirjoittaa() already says false while an error is told and the window
// closes. The window closes after success and failure alike, and success brings no message.
void EtsiPaivittaisTapahtumaIkkuna::kirjoitettu(const platform::calendarstore::Result &tulos, const QList<QByteArray> &tapahtumat)
{
    m_kirjoittaa = false;
    if (tulos.failure != platform::calendarstore::Failure::None) {
        kerroVirhe(siirtoVirhe(tulos, tapahtumat));
    }
    close();
}

// An automatic run shows no dialog of its own but hands the message on by signal; a run the user
// started gets it in a dialog over this window.
void EtsiPaivittaisTapahtumaIkkuna::kerroVirhe(const QString &viesti)
{
    if (m_automaattinen) {
        Q_EMIT siirtoEpaonnistui(viesti);
    } else {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {viesti}, .icon = platform::dialogs::Icon::Caution}, this);
    }
}

// Writes one event given by its values, apart from the transfer page: it neither raises
// m_kirjoittaa nor closes the window, and only a failure is told.
void EtsiPaivittaisTapahtumaIkkuna::kalenteriTapahtumanSyottoASMBS(
    const QString &otsikko, const QString &kuvaus, const QString &alku, const QString &loppu, qint64 muistutuslippu, qint64 minuutit)
{
    const QByteArray tapahtuma = siirto::yksiTapahtuma(
        otsikko, kuvaus, alku, loppu, muistutuslippu, minuutit, {.nyt = platform::clock::now(), .vyohyke = QTimeZone::systemTimeZoneId()});
    // An empty result means that no event could be made of the values; the call then ends with
    // nothing written or told.
    if (tapahtuma.isEmpty()) {
        return;
    }
    // The event goes out as a list of one, and the same list is rebuilt for siirtoVirhe so that
    // the index in the answer fits it.
    platform::calendarstore::write(
        text::t(u"globaalitTermit.Orvelia_kalenteri"), {tapahtuma}, this, [this, tapahtuma](const platform::calendarstore::Result &tulos) {
            if (tulos.failure != platform::calendarstore::Failure::None) {
                kerroVirhe(siirtoVirhe(tulos, {tapahtuma}));
            }
        });
}

void EtsiPaivittaisTapahtumaIkkuna::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setEnabled({u"IkkunatOVmemo"_s}, true);
    // Run through the handler set in the constructor, so the shared menu bar is fitted to this
    // window each time the menus are brought up to date.
    valikot.setVisible(MenuBar12::tapahtumahaunPiilotettavat(), false);
}

#include "moc_etsipaivittaistapahtumaikkuna.cpp"
