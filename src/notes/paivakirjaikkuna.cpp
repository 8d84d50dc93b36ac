#include "paivakirjaikkuna.h"

#include "almanac/viikkokalenteri_ui.h"
#include "notes/findwindow.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiomuodot.h"
#include "notes/paivakirjasaannot.h"
#include "notes/paivanhakukalenteri.h"
#include "notes/tekstikomennot.h"
#include "notes/tilarivi.h"
#include "platform/clearbutton.h"
#include "platform/clock.h"
#include "platform/columnshares.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/painting.h"
#include "platform/textarea.h"
#include "platform/textdrops.h"
#include "platform/textfile.h"
#include "platform/textpanels.h"
#include "state/app.h"
#include "store/yhdistys.h"
#include "text/catalog.h"
#include "text/merkit.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/tallentamatonteksti.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <ranges>

using namespace Qt::StringLiterals;

namespace
{
constexpr int autosaveVali = 2000;
// The autosave stores an entry once it is longer than this.
constexpr int autosaveRaja = 6;
constexpr auto vasenYla = platform::anchorTopLeft;
// The heading's size; a longer date is set smaller so that the whole of it shows.
constexpr int otsikonKoko = 38;
// QLineEdit keeps this much room on each side of its text.
constexpr int kentanSisennys = 2;

// The diary's handwriting face; Dancing Script (fonts-dancingscript) stands in where Marck Script
// is not installed.
QFont kasialafontti(int koko, bool lihava = false)
{
    QFont fontti = platform::painting::pixelFont(u"Marck Script"_s, koko, lihava);
    fontti.setFamilies({u"Marck Script"_s, u"Dancing Script"_s});
    return fontti;
}

QPushButton *paivanappi(const QString &nimi, const QString &teksti, QWidget *isanta)
{
    auto *nappi = new QPushButton(teksti, isanta);
    nappi->setObjectName(nimi);
    QFont fontti = nappi->font();
    fontti.setBold(true);
    fontti.setPixelSize(18);
    nappi->setFont(fontti);
    return nappi;
}

// A row of the day list, centred in every column as the headings are.
QTreeWidgetItem *listanRivi(const QStringList &solut)
{
    auto *rivi = new QTreeWidgetItem(solut);
    for (int i = 0; i < solut.size(); ++i) {
        rivi->setTextAlignment(i, Qt::AlignCenter);
    }
    return rivi;
}

platform::Date tanaan()
{
    return platform::Date(platform::clock::now());
}
} // namespace

PaivakirjaIkkuna::PaivakirjaIkkuna(App &app)
    : m_app(app)
{
    setObjectName(u"PaivakirjaIkkuna"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text::t(u"globaalitTermit.Paivakirja"));
    setDesignSize(QSize(691, 599));
    setMinimumSize(540, 507);
    rakennaOhjaimet();
    // The entry is stored as the focus leaves the text, also for a click on the page about it.
    platform::clickTakesFocus(content());
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).setEnableMenuItems([this] {
        EnableMenuItems();
    });
    connect(&m_app, &App::ulkoasuMuuttui, this, &PaivakirjaIkkuna::ModePaivitys);
    ModePaivitys();
    using K = PaivakirjaIkkuna;
    valikot.handlers(this).addCommands(this,
        {
            {u"FileMemoMenuPrint", &K::_FileMemoMenuPrint_Action},
            {u"FileTulosta", &K::_FileMemoMenuPrint_Action},
            {u"FilekMemoMenuPrintSetUp", &K::_FilekMemoMenuPrintSetUp_Action},
            {u"FindFind", &K::_FindFind_Action},
            {u"FindReplace", &K::_FindReplace_Action},
            {u"FindFindAgain", &K::_FindFindAgain_Action},
            {u"FindReplaceAndFind", &K::_FindReplaceAndFind_Action},
            {u"SisaltoKokonaytto", &K::_SisaltoKokonaytto_Action},
            {u"FileSulje", &K::_FileSulje_Action},
        });
    m_tekstikomennot = new Tekstikomennot(tekstikentta, m_app.NakymattomienVari, valikot.handlers(this), this);
    platform::textpanels::useFindBar(tekstikentta);
    platform::textpanels::setRulerShown(tekstikentta, true);
}

PaivakirjaIkkuna::~PaivakirjaIkkuna() = default;

void PaivakirjaIkkuna::asetaTiedosto(const QString &tiedosto)
{
    m_kanta.asetaTiedosto(tiedosto);
}

QString PaivakirjaIkkuna::tiedosto() const
{
    return m_kanta.tiedosto();
}

QString PaivakirjaIkkuna::avattuPaiva() const
{
    return AvattuPaiva;
}

void PaivakirjaIkkuna::rakennaOhjaimet()
{
    otsikko = new QLineEdit(content());
    otsikko->setObjectName(u"kentta_0"_s);
    otsikko->setReadOnly(true);
    otsikko->setFrame(false);
    otsikko->setAlignment(Qt::AlignCenter);
    otsikko->setFocusPolicy(Qt::NoFocus);
    otsikko->setFont(kasialafontti(otsikonKoko));
    place(otsikko, QRect(229, 44, 448, 65), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    connect(otsikko, &QLineEdit::textChanged, this, &PaivakirjaIkkuna::sovitaOtsikko);

    rakennaTeksti();
    rakennaPaivanapit();

    PagePanel1 = new QStackedWidget(content());
    PagePanel1->setObjectName(u"PagePanel1"_s);
    place(PagePanel1, QRect(1, 0, 220, 587), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    auto *kalenterisivu = new QWidget;
    auto *listasivu = new QWidget;
    PagePanel1->addWidget(kalenterisivu);
    PagePanel1->addWidget(listasivu);
    rakennaKalenterisivu(kalenterisivu);
    rakennaListasivu(listasivu);
    connect(PagePanel1, &QStackedWidget::currentChanged, this, [this](int sivu) {
        m_app.PaivakirjanPagePanelArvo = sivu;
        // The switch names the view shown, also one that a search over all days brought up: the
        // list marks the open day only in the list view.
        SegmentedControl1->button(sivu)->setChecked(true);
    });

    // The view switch: two checkable buttons, one always down.
    SegmentedControl1 = new QButtonGroup(this);
    SegmentedControl1->setObjectName(u"SegmentedControl1"_s);
    const std::array<std::pair<QStringView, QStringView>, 2> segmentit = {{
        {u"SegmentedControl1_0", u"PaivakirjaIkkuna.kPaivakirjaKalenteri"},
        {u"SegmentedControl1_1", u"PaivakirjaIkkuna.kPaivakirjaLista"},
    }};
    for (int i = 0; i < 2; ++i) {
        auto *segmentti = new QPushButton(text::t(segmentit[i].second), content());
        segmentti->setObjectName(segmentit[i].first.toString());
        segmentti->setCheckable(true);
        segmentti->setFocusPolicy(Qt::StrongFocus);
        SegmentedControl1->addButton(segmentti, i);
        // Within the window's bottom edge, beside the status line (the other platform drew the
        // control smaller than its frame).
        place(segmentti, QRect(9 + i * 101, 573, 101, 24), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom);
    }
    SegmentedControl1->button(0)->setChecked(true);
    // A switch of the view leaves the focus to no control, its own segments neither; the text
    // area's focus loss stores a changed entry.
    connect(SegmentedControl1, &QButtonGroup::idClicked, this, [this](int sivu) {
        naytaSivu(sivu);
        holdFocusInWindow();
    });

    lukema = new QLabel(content());
    lukema->setObjectName(u"lukema_1"_s);
    lukema->setFont(platform::painting::smallSystemFont());
    place(lukema, QRect(229, 580, 449, 18), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);
    m_tilarivi = new Tilarivi(*this, tekstikentta, lukema);

    Timer_tekstitutka = new QTimer(this);
    Timer_tekstitutka->setObjectName(u"Timer_tekstitutka"_s);
    Timer_tekstitutka->setInterval(autosaveVali);
    connect(Timer_tekstitutka, &QTimer::timeout, this, &PaivakirjaIkkuna::Timer_tekstitutka_Action);
    Timer_tekstitutka->start();

    m_tallennusPian = new QTimer(this);
    m_tallennusPian->setObjectName(u"tallennusPian"_s);
    m_tallennusPian->setSingleShot(true);
    m_tallennusPian->setInterval(0);
    connect(m_tallennusPian, &QTimer::timeout, this, &PaivakirjaIkkuna::tallennaJosMuutettu);

    TimerAvaus = new QTimer(this);
    TimerAvaus->setObjectName(u"TimerAvaus"_s);
    TimerAvaus->setInterval(1000);
    connect(TimerAvaus, &QTimer::timeout, this, &PaivakirjaIkkuna::TimerAvaus_Action);
    TimerAvaus->start();
    asetaKirjoitettavuus();
}

void PaivakirjaIkkuna::rakennaTeksti()
{
    tekstikentta = new platform::TextArea(content());
    tekstikentta->setObjectName(u"tekstikentta"_s);
    tekstikentta->setTabChangesFocus(false);
    tekstikentta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tekstikentta->installEventFilter(this);
    tekstikentta->viewport()->installEventFilter(this);
    tekstikentta->setFont(kasialafontti(20));
    place(tekstikentta, QRect(229, 110, 449, 469), platform::anchorAll);
    // A change counts however it came; one without the focus (a drop from another program, a
    // command of another window) has no focus loss to store it, and is stored once it is whole.
    connect(tekstikentta->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_taytetaan) {
            tekstikenttaaMuutettu = true;
            if (!tekstikentallaFocus) {
                m_tallennusPian->start();
            }
        }
    });
}

void PaivakirjaIkkuna::rakennaPaivanapit()
{
    PushButtonEdelliseenPaivaan = paivanappi(u"PushButtonEdelliseenPaivaan"_s, u"<"_s, content());
    PushButtonNykyiseenPaivaan = paivanappi(u"PushButtonNykyiseenPaivaan"_s, u"⊛"_s, content());
    PushButtonSeuraavaanPaivaan = paivanappi(u"PushButtonSeuraavaanPaivaan"_s, u">"_s, content());
    place(PushButtonEdelliseenPaivaan, QRect(385, 7, 36, 20), vasenYla);
    place(PushButtonNykyiseenPaivaan, QRect(435, 7, 36, 20), vasenYla);
    place(PushButtonSeuraavaanPaivaan, QRect(485, 7, 36, 20), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    connect(PushButtonEdelliseenPaivaan, &QPushButton::clicked, this, [this] {
        paivaAskel(-1);
    });
    connect(PushButtonSeuraavaanPaivaan, &QPushButton::clicked, this, [this] {
        paivaAskel(1);
    });
    connect(PushButtonNykyiseenPaivaan, &QPushButton::clicked, this, [this] {
        if (paivaSaaSulkeutua()) {
            avaaValittuPaiva(tanaan());
        }
    });

    PushButtonHae = new QPushButton(u"🔍"_s, content());
    PushButtonHae->setObjectName(u"PushButtonHae"_s);
    place(PushButtonHae, QRect(233, 7, 48, 20), vasenYla);
    connect(PushButtonHae, &QPushButton::clicked, this, [this] {
        tallennaJosMuutettu();
        Q_EMIT etsintaIkkunaPyydetty(false);
    });
}

void PaivakirjaIkkuna::rakennaKalenterisivu(QWidget *sivu)
{
    Kuukausikalenteri = new PaivanhakuKalenteriCanvas(sivu);
    Kuukausikalenteri->setObjectName(u"Kuukausikalenteri"_s);
    Kuukausikalenteri->setGeometry(20, 110, 187, 187);
    connect(Kuukausikalenteri, &PaivanhakuKalenteriCanvas::vapautettu, this, &PaivakirjaIkkuna::Kuukausikalenteri_MouseUp);
    const std::array<std::tuple<QString, QString, int>, 3> napit = {{
        {u"PushButtonEdelliseen"_s, u"<"_s, 47},
        {u"PushButtonNykyhetkeen"_s, u"⊛"_s, 95},
        {u"PushButtonSeuraavaan"_s, u">"_s, 143},
    }};
    for (const auto &[nimi, teksti, vasen] : napit) {
        QPushButton *nappi = paivanappi(nimi, teksti, sivu);
        nappi->setGeometry(vasen, 7, 36, 20);
        connect(nappi, &QPushButton::clicked, this, [this, nimi] {
            if (nimi == u"PushButtonNykyhetkeen"_s) {
                tallennaJosMuutettu();
                if (!(QApplication::keyboardModifiers() & Qt::AltModifier)) {
                    const platform::Date nyt = tanaan();
                    Kuukausikalenteri->malli.Aseta_kalenteriPaivays(nyt.day(), nyt.month(), nyt.year());
                    Kuukausikalenteri->LaskePaivaMatriisi();
                }
                return;
            }
            kuukausiNappi(nimi == u"PushButtonEdelliseen"_s);
        });
    }
}

void PaivakirjaIkkuna::rakennaListasivu(QWidget *sivu)
{
    NSSearchField1 = new QLineEdit(sivu);
    NSSearchField1->setObjectName(u"NSSearchField1"_s);
    NSSearchField1->setGeometry(8, 7, 203, 20);
    NSSearchField1->setPlaceholderText(text::t(u"PaivakirjaIkkuna.kPaivakirjaHaeTekstiaKaikista"));
    platform::clearButtonOnText(NSSearchField1);
    connect(NSSearchField1, &QLineEdit::textChanged, this, [this](const QString &teksti) {
        if (!m_taytetaan) {
            FindKaikistaTietueista(teksti);
        }
    });

    Listbox1 = new QTreeWidget(sivu);
    Listbox1->setObjectName(u"Listbox1"_s);
    // Its bottom follows the window's, ending above the view switch, which stands higher here.
    place(Listbox1, QRect(8, 110, 203, 461), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    Listbox1->setColumnCount(3);
    Listbox1->setHeaderLabels(
        {text::t(u"PaivakirjaIkkuna.kPaivakirjaSQLpaivays"), text::t(u"PaivakirjaIkkuna.kPaivakirjaPaiva"), text::t(u"PaivakirjaIkkuna.kPaivakirjaMerkit")});
    Listbox1->setRootIsDecorated(false);
    Listbox1->setFont(kasialafontti(15, true));
    Listbox1->header()->setDefaultAlignment(Qt::AlignCenter);
    // The rows stay in date order: the header sorts nothing, and its columns are not dragged.
    Listbox1->header()->setSectionsClickable(false);
    Listbox1->header()->setSectionsMovable(false);
    Listbox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    // The SQL date is hidden; the day and its count take 60 and 40 per cent of the inner width
    // the scroll bar leaves.
    new platform::ColumnShares(Listbox1, u"0,3*,2*"_s);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, &PaivakirjaIkkuna::Listbox1_Change);
    // A click on the chosen row changes no selection: its day opens all the same where it is not
    // open (one that could not be read).
    connect(Listbox1, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem *rivi) {
        if (rivi->isSelected() && (!m_id || rivi->text(0) != m_sqlpaiva)) {
            avaaRivinPaiva(*rivi);
        }
    });
}

void PaivakirjaIkkuna::SaadaPaikatLevennyksenJalkeen()
{
    // The text area's centre less half a 36-point button, cut toward zero.
    const QRect alue = tekstikentta->geometry();
    const int keski = int((alue.left() + (alue.left() + alue.width())) / 2.0 - 18);
    for (auto [nappi, siirto] : {std::pair {PushButtonNykyiseenPaivaan, 0}, {PushButtonEdelliseenPaivaan, -50}, {PushButtonSeuraavaanPaivaan, 50}}) {
        moveControl(nappi, QRect(QPoint(keski + siirto, nappi->y()), nappi->size()));
    }
}

void PaivakirjaIkkuna::sovitaOtsikko()
{
    const int tilaa = otsikko->contentsRect().width() - 2 * kentanSisennys - 1;
    QFont fontti = otsikko->font();
    fontti.setPixelSize(platform::painting::fittingPixelSize(fontti, otsikko->text(), tilaa, otsikonKoko));
    if (fontti != otsikko->font()) {
        otsikko->setFont(fontti);
    }
}

void PaivakirjaIkkuna::ovxd_luoUusiTietokanta()
{
    const QString polku = Paivakirjatietokanta::oletusTiedosto();
    if (Paivakirjatietokanta::luo(polku) == Paivakirjatietokanta::Luonti::EiLuotu) {
        platform::dialogs::tell({.title = u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu"}, this);
        close();
        return;
    }
    asetaTiedosto(polku);
    setWindowTitle(QFileInfo(polku).fileName().section(u'.', 0, 0));
}

void PaivakirjaIkkuna::opened()
{
    if (tiedosto().isEmpty() && !m_app.paivakirjatiedosto.isEmpty()) {
        asetaTiedosto(m_app.paivakirjatiedosto);
    }
    if (!tiedosto().isEmpty()) {
        lueTiedostoPreferenssit();
        keskitaIkkuna(this);
    }
    if (m_app.PaivakirjanLeft > 0 || m_app.PaivakirjanTop > 0) {
        move(m_app.PaivakirjanLeft > 0 ? int(m_app.PaivakirjanLeft) : x(), m_app.PaivakirjanTop > 0 ? int(m_app.PaivakirjanTop) : y());
    }
    SaadaPaikatLevennyksenJalkeen();
    // No control has the keyboard focus until the user gives it one.
    holdFocusInWindow();
}

void PaivakirjaIkkuna::lueTiedostoPreferenssit()
{
    if (const std::optional<QSize> koko = m_kanta.ikkunanKoko()) {
        resize(koko->width() > 0 ? koko->width() : width(), koko->height() > 0 ? koko->height() : height());
    }
}

void PaivakirjaIkkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s}, false);
    MenuBar12::shared().setVisible({u"FormatMenu"_s}, true);
    // While the find window is open the list keeps what its search put there.
    // The page comes back as the switch showed it; the switch's own action (which takes the list's
    // day to the grid and empties the search) does not run.
    if (!FindWindow::avoin(FindWindow::Kohde::Paivakirjat)) {
        const qint64 sivu = m_app.PaivakirjanPagePanelArvo;
        if (sivu == 0) {
            PagePanel1->setCurrentIndex(0);
            SegmentedControl1->button(0)->setChecked(true);
        } else if (sivu == 1 && !tiedosto().isEmpty()) {
            naytaSivu(1);
        }
    }
    avattuKokonaan = true;
    if (tiedosto().isEmpty()) {
        return;
    }
    lueTiedostoPreferenssit();
    if (m_app.PaivakirjanTop == 0 && m_app.PaivakirjanLeft == 0) {
        keskitaIkkuna(this);
    }
}

void PaivakirjaIkkuna::resized()
{
    SaadaPaikatLevennyksenJalkeen();
    sovitaOtsikko();
    if (!avattuKokonaan || !isVisible()) {
        return;
    }
    const QList<QRect> alueet = platform::screenAreas();
    const QRect alue = alueet.value(0);
    if (alue.isEmpty() || (width() < alue.width() && height() < alue.height())) {
        m_kanta.tallennaIkkunanKoko(size());
    }
}

void PaivakirjaIkkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    if (avattuKokonaan) {
        m_app.PaivakirjanLeft = normalPos().x();
        m_app.PaivakirjanTop = normalPos().y();
    }
}

bool PaivakirjaIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content() && event->type() == QEvent::Paint) {
        // The divider between the left column and the entry.
        QPainter viiva(content());
        viiva.setPen(palette().color(QPalette::Mid));
        viiva.drawLine(219, 0, 219, content()->height());
    }
    if (!tekstikentta) {
        return platform::Window::eventFilter(watched, event);
    }
    // While the day cannot be read, the read-only entry takes no drop either.
    if ((watched == tekstikentta || watched == tekstikentta->viewport()) && !tekstikentta->isReadOnly()
        && platform::textdrops::filter(event, this, [this](const QMimeData &data) {
               pudotaTiedostot(data);
           })) {
        return true;
    }
    if (watched != tekstikentta || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) {
        return platform::Window::eventFilter(watched, event);
    }
    // A context menu takes the focus only for a while.
    if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason) {
        return platform::Window::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        tekstikentallaFocus = true;
        if (!tekstikentta->document()->isEmpty()) {
            tekstikenttaaMuutettu = true;
        }
    } else {
        tekstikentallaFocus = false;
        AvattuPaiva.clear();
        if (tekstikenttaaMuutettu) {
            tallennaTietue();
        }
    }
    return platform::Window::eventFilter(watched, event);
}

QString PaivakirjaIkkuna::tallennettavaTeksti() const
{
    return muistiomuodot::tallennettavaTeksti(*tekstikentta->document());
}

QString PaivakirjaIkkuna::tallennettavaPelkka() const
{
    return muistiomuodot::tallennettavaPelkkaTeksti(*tekstikentta->document());
}

bool PaivakirjaIkkuna::tallennaTietue()
{
    if (!m_id) {
        return false;
    }
    QString teksti = tallennettavaTeksti();
    QString pelkka = tallennettavaPelkka();
    Kirjoitus kirjoitus = m_kanta.tallenna(*m_id, m_sqlpaiva, m_luettu, teksti, pelkka);
    // Another program stored the day's text since it was read, or gave the day a row before the
    // one read, which the day is read from now: nobody's words are written over, also where it
    // changes again meanwhile, and the entry goes into the day's row as the file has it. Where it
    // removed the day's row, that is made anew where the day has none, so that the entry's words
    // are never nowhere.
    bool yhdistetty = false;
    bool uudelleRiville = false;
    for (int kerta = 1; (kirjoitus == Kirjoitus::Muuttunut || kirjoitus == Kirjoitus::Poissa) && kerta <= platform::textfile::replaceTries; ++kerta) {
        std::optional<PaivakirjaTietue> nyt = kirjoitus == Kirjoitus::Muuttunut ? m_kanta.tietue(m_sqlpaiva) : std::nullopt;
        if (!nyt) {
            const std::optional<platform::Date> paiva = paivakirjasaannot::sqlPaivasta(m_sqlpaiva);
            nyt = paiva ? m_kanta.paivanTietue(*paiva, platform::Date(platform::clock::now())) : std::nullopt;
            if (!nyt) {
                kirjoitus = Kirjoitus::Poissa;
                break;
            }
            uudelleRiville = true;
        }
        m_id = nyt->id;
        if (!otaToisenTeksti(*nyt)) {
            // No words of the user's: the entry shows the other's, which is stored already.
            tekstikenttaaMuutettu = false;
            m_tallennusEpaonnistui = false;
            m_riviPoissa = false;
            m_tallennettu = tallennettavaTeksti() + QChar(u'\0') + tallennettavaPelkka();
            m_pysyyAuki.over();
            return true;
        }
        yhdistetty = true;
        teksti = tallennettavaTeksti();
        pelkka = tallennettavaPelkka();
        kirjoitus = m_kanta.tallenna(*m_id, m_sqlpaiva, m_luettu, teksti, pelkka);
    }
    if (kirjoitus != Kirjoitus::Tehty) {
        // The text and its change mark stay; the store has told why, or the day's row is gone.
        tekstikenttaaMuutettu = true;
        m_tallennusEpaonnistui = true;
        m_riviPoissa = kirjoitus == Kirjoitus::Poissa;
        if (m_riviPoissa) {
            kerroPaivaPysyyAuki();
        } else if (kirjoitus == Kirjoitus::Muuttunut) {
            // Another program kept changing it: the entry keeps the text, still to be stored.
            platform::dialogs::tell({.title = u"tarvolaKyselyt.kMuutostaEiTallennettu", .icon = platform::dialogs::Icon::Caution}, this);
        }
        return false;
    }
    m_riviPoissa = false;
    m_pohjaTeksti = tekstikentta->toPlainText();
    m_tallennettu = teksti + QChar(u'\0') + pelkka;
    // Told once all is stored: the message's own event loop may take the focus, which stores.
    if (uudelleRiville) {
        m_muutettu.tell({.title = u"PaivakirjaIkkuna.kPaivaTallennettuUudelleen",
                            .text = u"PaivakirjaIkkuna.kPaivaTallennettuUudelleenSelitys",
                            .arguments = {QDir::toNativeSeparators(m_kanta.asetettuTiedosto())},
                            .icon = platform::dialogs::Icon::Caution},
            this);
    } else if (yhdistetty) {
        m_muutettu.tell({.title = u"PaivakirjaIkkuna.kPaivaMuutettu",
                            .text = u"PaivakirjaIkkuna.kPaivaMuutettuSelitys",
                            .arguments = {QDir::toNativeSeparators(m_kanta.asetettuTiedosto())},
                            .icon = platform::dialogs::Icon::Caution},
            this);
    }
    tekstikenttaaMuutettu = false;
    m_tallennusEpaonnistui = false;
    m_pysyyAuki.over();
    if (QTreeWidgetItem *valittu = Listbox1->currentItem(); valittu && valittu->isSelected()) {
        const std::optional<qint64> maara = m_kanta.merkkimaara(valittu->text(0));
        valittu->setText(2, maara ? QString::number(*maara) : QString());
    }
    if (PagePanel1->currentIndex() == 1) {
        // Only the open day's count changed: a list of all days that holds it keeps its rows.
        if (!m_listallaKaikki || !naytaMerkkimaara(m_sqlpaiva, merkit::merkkeja(pelkka))) {
            HaeKaikkiListalle();
        }
        TarkistaListanTilanne();
    }
    return true;
}

bool PaivakirjaIkkuna::otaToisenTeksti(const PaivakirjaTietue &nyt)
{
    // Another program may have changed the plain text alone: then that is its text.
    const bool tyylitLuetut = nyt.luettu.tekstisisalto == m_luettu.tekstisisalto;
    const bool omia = tekstikentta->toPlainText() != m_pohjaTeksti;
    {
        const QScopedValueRollback esto(m_taytetaan, true);
        if (omia) {
            QTextDocument tallennettu;
            muistiomuodot::taytaMuuttuneesta(nyt.tekstisisalto, nyt.pelkkateksti, tyylitLuetut, tallennettu);
            store::lisaaToisenRivit(*tekstikentta->document(), m_pohjaTeksti, tallennettu.toPlainText());
            m_pohjaTeksti = tallennettu.toPlainText();
        } else {
            // The entry takes the other's text as it is stored, read once.
            Tekstikomennot::taytaPaikallaan(*tekstikentta, [&](QTextDocument &dokumentti) {
                muistiomuodot::taytaMuuttuneesta(nyt.tekstisisalto, nyt.pelkkateksti, tyylitLuetut, dokumentti);
            });
            m_pohjaTeksti = tekstikentta->toPlainText();
        }
    }
    m_luettu = nyt.luettu;
    paivitaTilarivi();
    return omia;
}

bool PaivakirjaIkkuna::naytaMerkkimaara(const QString &sqlpaiva, qsizetype merkkeja)
{
    QTreeWidgetItem *rivi = paivanListarivi(sqlpaiva);
    if (!rivi) {
        return false;
    }
    rivi->setText(2, QString::number(merkkeja));
    return true;
}

bool PaivakirjaIkkuna::tallennaJosMuutettu()
{
    return !tekstikenttaaMuutettu || !m_id || tallennaTietue();
}

bool PaivakirjaIkkuna::paivaSaaSulkeutua()
{
    if (tallennaJosMuutettu()) {
        return true;
    }
    kerroPaivaPysyyAuki();
    return false;
}

void PaivakirjaIkkuna::kerroPaivaPysyyAuki()
{
    m_pysyyAuki.tell({.title = m_riviPoissa ? u"PaivakirjaIkkuna.kPaivaPoissa" : u"PaivakirjaIkkuna.kPaivaPysyyAuki",
                         .text = m_riviPoissa ? u"PaivakirjaIkkuna.kPaivaPoissaSelitys" : u"PaivakirjaIkkuna.kPaivaPysyyAukiSelitys",
                         .arguments = {QDir::toNativeSeparators(m_kanta.asetettuTiedosto())},
                         .icon = platform::dialogs::Icon::Caution},
        this);
}

bool PaivakirjaIkkuna::cancelClose()
{
    if (tallennaJosMuutettu()) {
        return false;
    }
    return !tallentamatonTeksti::suljetaanko(this, m_kanta.asetettuTiedosto());
}

void PaivakirjaIkkuna::asetaKirjoitettavuus()
{
    // Typing goes to the open day's row; while none is open, or the day to open could not be read,
    // the area takes none and says why (the start-up opening, a moment away, needs no word).
    tekstikentta->setReadOnly(!m_id || m_lukematta);
    if (m_lukematta) {
        tekstikentta->setPlaceholderText(text::t(u"PaivakirjaIkkuna.kEiLuettavissa", {QDir::toNativeSeparators(m_kanta.asetettuTiedosto())}));
    } else {
        tekstikentta->setPlaceholderText(m_id || TimerAvaus->isActive() ? QString() : text::t(u"PaivakirjaIkkuna.kEiPaivaa"));
    }
}

void PaivakirjaIkkuna::storeUnanswered()
{
    tallennaJosMuutettu();
}

void PaivakirjaIkkuna::asetaLukematta(const std::optional<platform::Date> &paiva)
{
    m_lukematta = paiva;
    asetaKirjoitettavuus();
    // Tried again every second until read; a day read meanwhile ends the tries.
    if (paiva) {
        TimerAvaus->start();
    } else {
        TimerAvaus->stop();
    }
}

void PaivakirjaIkkuna::tyhjennaKentat()
{
    const QScopedValueRollback esto(m_taytetaan, true);
    otsikko->clear();
    Tekstikomennot::tyhjennaTeksti(*tekstikentta);
    // The emptied area belongs to no day: nothing typed there can reach a stored entry. The day
    // buttons still step from the day opened last.
    m_id.reset();
    AvattuPaiva.clear();
    m_tallennettu.clear();
    m_luettu = {};
    m_pohjaTeksti.clear();
    m_muutettu.over();
    tekstikenttaaMuutettu = false;
    m_tallennusEpaonnistui = false;
    m_riviPoissa = false;
    asetaKirjoitettavuus();
}

bool PaivakirjaIkkuna::AvaaTietue(const platform::Date &paiva)
{
    const QString sqlpaiva = paiva.sqlDate();
    if (sqlpaiva == AvattuPaiva) {
        return true;
    }
    const std::optional<PaivakirjaTietue> tietue = m_kanta.paivanTietue(paiva, platform::Date(platform::clock::now()));
    if (!tietue) {
        // What is stored for the day is not known: text typed now would be written over it.
        const QScopedValueRollback esto(m_taytetaan, true);
        otsikko->setText(paivakirjasaannot::pitkaPaiva(paiva.toQDate()));
        m_id.reset();
        m_sqlpaiva = sqlpaiva;
        asetaLukematta(paiva);
        return false;
    }
    if (m_lukematta) {
        asetaLukematta(std::nullopt);
    }
    // A day read ends the start-up opening too: a day chosen before its first tick stays open,
    // instead of today opening over it and taking the day's text for today's.
    TimerAvaus->stop();
    {
        const QScopedValueRollback esto(m_taytetaan, true);
        const std::optional<platform::Date> pk = platform::Date::fromSql(tietue->pkpaiva);
        const QDate paivays = (pk ? *pk : paiva).toQDate();
        otsikko->setText(paivakirjasaannot::pitkaPaiva(paivays));
        if (!tietue->tekstisisalto.isEmpty() || !tietue->pelkkateksti.isEmpty()) {
            Tekstikomennot::taytaAlusta(*tekstikentta, [&tietue](QTextDocument &dokumentti) {
                muistiomuodot::taytaDokumentti(tietue->tekstisisalto, tietue->pelkkateksti, dokumentti);
            });
        }
    }
    // The row is written by its ID and its day, and while it holds the text as read.
    m_id = tietue->id;
    m_sqlpaiva = sqlpaiva;
    m_luettu = tietue->luettu;
    m_pohjaTeksti = tekstikentta->toPlainText();
    AvattuPaiva = sqlpaiva;
    asetaKirjoitettavuus();
    m_tallennettu = tallennettavaTeksti() + QChar(u'\0') + tallennettavaPelkka();
    tekstikenttaaMuutettu = false;
    paivitaTilarivi();
    if (PagePanel1->currentIndex() == 1) {
        TarkistaListanTilanne();
    }
    return true;
}

void PaivakirjaIkkuna::avaaValittuPaiva(const platform::Date &paiva)
{
    Kuukausikalenteri->klikattupaiva = paiva;
    if (paiva.sqlDate() != AvattuPaiva) {
        tyhjennaKentat();
        AvaaTietue(paiva);
    }
    Kuukausikalenteri->update();
    TarkistaListanTilanne();
}

void PaivakirjaIkkuna::paivaAskel(int paivia)
{
    const std::optional<platform::Date> kohde = paivakirjasaannot::paivaAskel(m_sqlpaiva, paivia);
    if (!kohde || !paivaSaaSulkeutua()) {
        return;
    }
    avaaValittuPaiva(*kohde);
}

void PaivakirjaIkkuna::Kuukausikalenteri_MouseUp(QPoint piste)
{
    const bool tallessa = tallennaJosMuutettu();
    const QSize koko = Kuukausikalenteri->size();
    if (piste.x() < 0 || piste.y() < 0 || piste.x() >= koko.width() || piste.y() >= koko.height()) {
        return;
    }
    const int sarake = int(piste.x() / (koko.width() / 8.0));
    const int rivi = int(piste.y() / (koko.height() / 8.0));
    const std::optional<platform::Date> paiva
        = paivakirjasaannot::ruudunPaiva(Kuukausikalenteri->malli.PaivaMatriisi, Kuukausikalenteri->vuosi(), Kuukausikalenteri->kuukausi(), sarake, rivi);
    if (!paiva) {
        return;
    }
    if (!tallessa) {
        if (paiva->sqlDate() != m_sqlpaiva) {
            kerroPaivaPysyyAuki();
        }
        return;
    }
    avaaValittuPaiva(*paiva);
}

void PaivakirjaIkkuna::kuukausiNappi(bool taakse)
{
    tallennaJosMuutettu();
    const Qt::KeyboardModifiers napit = QApplication::keyboardModifiers();
    const paivakirjasaannot::KuukausiSiirto siirto = paivakirjasaannot::kuukausiSiirto(
        Kuukausikalenteri->vuosi(), Kuukausikalenteri->kuukausi(), taakse, napit & Qt::ShiftModifier, napit & Qt::AltModifier);
    if (siirto.askel == paivakirjasaannot::Kuukausiaskel::Varoitus) {
        viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta(this);
        return;
    }
    if (siirto.askel == paivakirjasaannot::Kuukausiaskel::Siirto) {
        Kuukausikalenteri->malli.LisaaKalenteripaivaukseen(siirto.maara, siirto.yksikko);
        Kuukausikalenteri->LaskePaivaMatriisi();
    }
}

void PaivakirjaIkkuna::Listbox1_Change()
{
    if (m_taytetaan) {
        return;
    }
    const QList<QTreeWidgetItem *> valitut = Listbox1->selectedItems();
    if (!valitut.isEmpty()) {
        avaaRivinPaiva(*valitut.first());
    }
}

void PaivakirjaIkkuna::avaaRivinPaiva(const QTreeWidgetItem &rivi)
{
    if (const std::optional<platform::Date> paiva = paivakirjasaannot::sqlPaivasta(rivi.text(0))) {
        if (paiva->sqlDate() != AvattuPaiva) {
            if (!tallennaJosMuutettu()) {
                if (paiva->sqlDate() != m_sqlpaiva) {
                    kerroPaivaPysyyAuki();
                }
                TarkistaListanTilanne();
                return;
            }
            tyhjennaKentat();
        }
        AvaaTietue(*paiva);
    }
}

void PaivakirjaIkkuna::naytaSivu(int sivu)
{
    if (sivu == 0) {
        if (QTreeWidgetItem *valittu = Listbox1->currentItem(); valittu && valittu->isSelected()) {
            if (const std::optional<platform::Date> paiva = paivakirjasaannot::sqlPaivasta(valittu->text(0))) {
                Kuukausikalenteri->klikattupaiva = *paiva;
            }
        }
        PagePanel1->setCurrentIndex(0);
        const QScopedValueRollback esto(m_taytetaan, true);
        NSSearchField1->clear();
    } else if (sivu == 1) {
        PagePanel1->setCurrentIndex(1);
        HaeKaikkiListalle();
        TarkistaListanTilanne();
    }
    SegmentedControl1->button(sivu == 1 ? 1 : 0)->setChecked(true);
}

void PaivakirjaIkkuna::HaeKaikkiListalle()
{
    const std::optional<QList<PaivakirjaPaiva>> paivat = m_kanta.paivat();
    if (!paivat || paivat->isEmpty()) {
        return;
    }
    QList<QStringList> rivit;
    rivit.reserve(paivat->size());
    const std::array<QString, 7> lyhenteet = viikkokalenteri::viikonpaivienLyhenteet();
    for (const PaivakirjaPaiva &paiva : *paivat) {
        if (std::optional<QStringList> rivi = paivakirjasaannot::kaikkienRivi(paiva.sqlpaiva, paiva.merkkeja, lyhenteet)) {
            rivit << *rivi;
        }
    }
    std::ranges::stable_sort(rivit, {}, [](const QStringList &rivi) {
        return rivi.first();
    });
    const QScopedValueRollback esto(m_taytetaan, true);
    const int vieritys = Listbox1->verticalScrollBar()->value();
    Listbox1->clear();
    QList<QTreeWidgetItem *> kohdat;
    kohdat.reserve(rivit.size());
    for (const QStringList &rivi : std::as_const(rivit)) {
        kohdat << listanRivi(rivi);
    }
    Listbox1->addTopLevelItems(kohdat);
    m_listallaKaikki = true;
    Listbox1->verticalScrollBar()->setValue(vieritys);
}

void PaivakirjaIkkuna::HaetutListalle()
{
    {
        const QScopedValueRollback esto(m_taytetaan, true);
        Listbox1->clear();
    }
    m_listallaKaikki = false;
    tyhjennaKentat();
    QList<QStringList> rivit;
    const std::array<QString, 7> lyhenteet = viikkokalenteri::viikonpaivienLyhenteet();
    for (const HakuTietoLuokka &osuma : std::as_const(haetutTekstit)) {
        if (std::optional<QStringList> rivi = paivakirjasaannot::hakuRivi(osuma.SQLpaiva, merkit::merkkeja(osuma.tekstivarasto), lyhenteet)) {
            rivit << *rivi;
        }
    }
    std::ranges::stable_sort(rivit, {}, [](const QStringList &rivi) {
        return rivi.first();
    });
    const QScopedValueRollback esto(m_taytetaan, true);
    for (const QStringList &rivi : std::as_const(rivit)) {
        Listbox1->addTopLevelItem(listanRivi(rivi));
    }
}

void PaivakirjaIkkuna::FindKaikistaTietueista(const QString &haettava)
{
    if (haettava.isEmpty()) {
        HaeKaikkiListalle();
        TarkistaListanTilanne();
        return;
    }
    if (!paivaSaaSulkeutua()) {
        return;
    }
    haetutTekstit = m_kanta.haeKaikista(haettava).value_or(QList<HakuTietoLuokka>());
    haetutVuorossa = -1;
    HaetutListalle();
    PagePanel1->setCurrentIndex(1);
}

void PaivakirjaIkkuna::TarkistaListanTilanne()
{
    const QScopedValueRollback esto(m_taytetaan, true);
    // The row chosen is the day the entry stands for: none while the fields are emptied, though
    // the day buttons still step from the day opened last.
    const bool valittava = SegmentedControl1->checkedId() == 1 && !m_sqlpaiva.isEmpty() && (m_id || m_lukematta);
    QTreeWidgetItem *rivi = valittava ? paivanListarivi(m_sqlpaiva) : nullptr;
    if (rivi && Listbox1->selectedItems() == QList<QTreeWidgetItem *> {rivi} && Listbox1->currentItem() == rivi) {
        return;
    }
    // Chosen at once where another row was (one row is chosen at most): the list's selection
    // changes once a step of a day.
    if (rivi) {
        Listbox1->setCurrentItem(rivi);
    } else {
        Listbox1->clearSelection();
        Listbox1->setCurrentItem(nullptr);
    }
}

QTreeWidgetItem *PaivakirjaIkkuna::paivanListarivi(const QString &sqlpaiva) const
{
    // Both fills sort the rows by their SQL dates, which the header never re-sorts: the first row
    // of the day is found by halving, not by reading thousands of rows at every step of a day.
    const auto ensimmainen = std::ranges::partition_point(std::views::iota(0, Listbox1->topLevelItemCount()), [&](int i) {
        return Listbox1->topLevelItem(i)->text(0) < sqlpaiva;
    });
    QTreeWidgetItem *rivi = Listbox1->topLevelItem(*ensimmainen);
    return rivi && rivi->text(0) == sqlpaiva ? rivi : nullptr;
}

void PaivakirjaIkkuna::Timer_tekstitutka_Action()
{
    // A failed store is tried again whatever the entry's length, so that it is stored as soon as
    // the file can be written.
    if (!m_id || (tekstikentta->document()->characterCount() - 1 <= autosaveRaja && !m_tallennusEpaonnistui)) {
        return;
    }
    // Only what differs from the loaded or stored entry is written, so a window never puts
    // stale text over a newer store.
    if (tallennettavaTeksti() + QChar(u'\0') + tallennettavaPelkka() == m_tallennettu) {
        return;
    }
    tallennaTietue();
}

void PaivakirjaIkkuna::TimerAvaus_Action()
{
    if (tiedosto().isEmpty()) {
        return;
    }
    // Today at first; afterwards the day that could not be read.
    if (AvaaTietue(m_lukematta.value_or(tanaan()))) {
        TimerAvaus->stop();
    }
}

void PaivakirjaIkkuna::paivitaTilarivi()
{
    m_tilarivi->paivitaNyt();
}

bool PaivakirjaIkkuna::pudotaTiedostot(const QMimeData &data)
{
    const platform::textdrops::Read luetut = platform::textdrops::read(data);
    bool otettu = false;
    for (const QString &luettu : luetut.texts) {
        // An empty file of a drag without text of its own has nothing to put in the entry's place.
        if (luettu.isEmpty()) {
            continue;
        }
        {
            const QScopedValueRollback esto(m_taytetaan, true);
            muistiomuodot::korvaaPudotetulla(*tekstikentta->document(), luettu);
        }
        if (otsikko->text().isEmpty()) {
            otsikko->setText(muistiomuodot::luoKoneellisestiOtsikko(tekstikentta->toPlainText()));
        }
        tekstikenttaaMuutettu = true;
        otettu = true;
        if (!tekstikentallaFocus) {
            tallennaTietue();
        }
    }
    // The entry stays as each of these found it.
    platform::textdrops::tellRefused(luetut.refused, u"PaivakirjaIkkuna.kTiedostoaEiVoituLukea", u"PaivakirjaIkkuna.kTiedostojaEiVoituLukea", this);
    return otettu;
}
