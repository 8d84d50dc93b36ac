/*
 * Edits the scheduled launches of App::OhjelmaAjastukset through one set of fields and repeat
 * boxes. Selecting a row loads its launch into the fields; an add or an update reads them back
 * into the list, which is then written to its file. Two members tell what the fields stand for:
 * m_pohja is their content when last loaded, cleared or stored, and m_nayttaaKohdetta says whether
 * they belong to the selected row or to a new launch. The close compares the fields with m_pohja
 * to see whether something typed is still unstored. So kentatKohteena must run after the fields
 * have their final content, not before.
 */
#include "windowohjelmienajastuskaynnistys.h"

#include "platform/columnshares.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/numberfield.h"
#include "platform/painting.h"
#include "platform/readableink.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/kaynnistysavaaja.h"
#include "tools/ohjelmaavaukset.h"
#include "ui/menubar12.h"
#include "ui/tallentamatonteksti.h"
#include "windows/debugloki.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QTreeWidget>

Q_LOGGING_CATEGORY(lcAjastus, "orvelia.tools")

using namespace Qt::StringLiterals;
using ajastusikkuna::Kentta;

namespace
{

// Without a see-through title bar the content starts below it: every control sits a title bar's
// height higher, as in the time-tracking window, so that the button bar keeps its gap below the
// menu bar.
constexpr int nosto = 24;
// The count must agree with the cells of listanKentat, the headings and the eleven widths given to
// ColumnShares in rakennaLista.
constexpr int sarakkeita = 11;

// Positions are written as if the title bar lay over the content and are raised here: R(20, 41,
// 700, 35) gives a top of 17.
QRect R(int vasen, int yla, int leveys, int korkeus)
{
    return QRect(vasen, yla - nosto, leveys, korkeus);
}

// Looks a text up under this window's own prefix: k(u"kPV") reads
// "WindowOhjelmienAjastusKaynnistys.kPV".
QString k(QStringView nimi)
{
    return text::t(QString(u"WindowOhjelmienAjastusKaynnistys."_s + nimi));
}

// A launch as a notice names it: by what it opens, or where it opens nothing, by when it opens.
QString ilmoituksenNimi(const AjastusKaynnistysLuokka &kohde)
{
    if (QString nimi = kohde.nimi(); !nimi.isEmpty()) {
        return nimi;
    }
    const QDateTime hetki = QDateTime::fromString(kohde.AvataanSeuraavaksi, u"yyyy-MM-dd HH:mm:ss"_s);
    // A stored moment of 2031-03-04 07:05:00 is told as its short date and "7.05". A text that
    // does not parse as a moment is shown as it is stored, so that the notice still names
    // something.
    return hetki.isValid() ? text::t(u"WindowOhjelmienAjastusKaynnistys.kHetki", {platform::Date(hetki).shortDate(), hetki.time().toString(u"H.mm"_s)})
                           : kohde.AvataanSeuraavaksi;
}

QFont pieni(bool lihava = false)
{
    QFont fontti = platform::painting::smallSystemFont();
    fontti.setBold(lihava);
    return fontti;
}

// The lock signs lie above U+FFFF and do not fit one UTF-16 unit, so they are built from a single
// UCS-4 code point, which becomes two units in the string.
QString suljettu()
{
    return QString::fromUcs4(U"\U0001F512", 1);
}

QString avattu()
{
    return QString::fromUcs4(U"\U0001F513", 1);
}

// The grey strip under the command buttons.
class Palkki : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(108, 108, 108));
    }
};

// A program to drop is what a double click would start: a desktop entry or an executable file.
bool onOhjelma(const QString &polku)
{
    const QFileInfo tieto(polku);
    // A directory usually carries the execute permission too, so the file test has to hold before
    // that permission counts. A desktop entry counts as a program without the permission.
    return tieto.isFile() && (polku.endsWith(u".desktop"_s, Qt::CaseInsensitive) || tieto.isExecutable());
}

} // namespace

WindowOhjelmienAjastusKaynnistys::WindowOhjelmienAjastusKaynnistys(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setObjectName(u"WindowOhjelmienAjastusKaynnistys"_s);
    setWindowTitle(k(u"kIkkunanOtsikko"));
    stepOffItsKind();
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    valikot.handlers(this).add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    // The heights shrink by the same amount as the controls rise: the minimum of 341 becomes 317
    // and the design height of 497 becomes 473.
    content()->setMinimumSize(688, 341 - nosto);
    setMaximumSize(32000, 32000);
    setDesignSize(QSize(740, 497 - nosto));
    rakennaPalkki();
    rakennaPaivaysKentat();
    rakennaKohdeKentat();
    rakennaToistot();
    rakennaLista();
    const QList<QWidget *> jarjestys = {TextFieldPV,
        TextFieldKK,
        TextFieldVVVV,
        TextFieldTunti,
        TextFieldMinuutti,
        TextFieldSekunti,
        TextFieldOhjelmanNimi,
        CheckBoxPaivina,
        CheckBoxViikkoina,
        CheckBoxKuukausina,
        ListboxTapahtumat,
        PushButtonPaivita,
        PushButtonLisaa,
        PushButtonTyhjennaKentat,
        PushButtonAvaaLoki,
        TextFieldTiedostonNimi,
        PopupMenu1,
        CheckBoxArkisin,
        PushButtonLukitsekentat};
    // Each call links just two neighbours, so the whole chain is set pair by pair. All the
    // controls must exist by now, which is why this follows the five building steps.
    for (qsizetype i = 1; i < jarjestys.size(); ++i) {
        setTabOrder(jarjestys[i - 1], jarjestys[i]);
    }
    PaivitaLista();
    // The starting content, with its 00 times, becomes the baseline, so a window closed untouched
    // asks nothing.
    kentatKohteena(std::nullopt);
}

WindowOhjelmienAjastusKaynnistys::~WindowOhjelmienAjastusKaynnistys() = default;

void WindowOhjelmienAjastusKaynnistys::rakennaPalkki()
{
    Canvas1 = new Palkki(content());
    Canvas1->setObjectName(u"Canvas1"_s);
    place(Canvas1, R(20, 41, 700, 35), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    // The button is taken as a reference to the member pointer, so the call itself fills the
    // member.
    const auto painike = [this](QPushButton *&nappi, const QString &nimi, const QString &teksti, const QRect &rect, platform::Anchors ankkurit) {
        nappi = new QPushButton(teksti, content());
        nappi->setObjectName(nimi);
        nappi->setFont(pieni(true));
        place(nappi, rect, ankkurit);
    };
    painike(PushButtonPaivita, u"PushButtonPaivita"_s, k(u"kPaivitaLista"), R(272, 49, 90, 20), platform::anchorTopLeft);
    painike(PushButtonLisaa, u"PushButtonLisaa"_s, k(u"kLisaa"), R(164, 49, 108, 20), platform::anchorTopLeft);
    painike(PushButtonTyhjennaKentat, u"PushButtonTyhjennaKentat"_s, k(u"kTyhjennaKentat"), R(30, 49, 134, 20), platform::anchorTopLeft);
    painike(PushButtonAvaaLoki,
        u"PushButtonAvaaLoki"_s,
        u"Avaa loki-ikkuna"_s,
        R(585, 49, 126, 20),
        platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    // Updating needs a selected row, so the button stays hidden until valintaMuuttui finds one.
    PushButtonPaivita->hide();
    PushButtonAvaaLoki->hide();
    connect(PushButtonPaivita, &QPushButton::clicked, this, [this] {
        // The update goes by the row's place and not by its number, so that of two launches with
        // the same number the selected one is changed.
        if (const std::optional<qsizetype> i = valittuKohde()) {
            paivitaKohde(*i);
        }
    });
    connect(PushButtonLisaa, &QPushButton::clicked, this, &WindowOhjelmienAjastusKaynnistys::LisaaUusiKohde);
    connect(PushButtonTyhjennaKentat, &QPushButton::clicked, this, [this] {
        // The row may stay selected after a clear, yet the last call marks the fields as belonging
        // to no launch. What is typed next is then offered as a new launch when the window closes.
        NollaaKentat();
        NollaCBt();
        kentatKohteena(std::nullopt);
    });
    connect(PushButtonAvaaLoki, &QPushButton::clicked, this, [this] {
        // The log window has no parent, so it is a window of its own that can stay open after this
        // one has closed. It deletes itself when closed.
        auto *loki = new Debugloki;
        loki->setWindowTitle(u"Lokitietoja"_s);
        // Unlike the planner's log, the launch log can be zoomed.
        loki->setWindowFlag(Qt::WindowMaximizeButtonHint);
        loki->setAttribute(Qt::WA_DeleteOnClose);
        loki->naytaRivit(m_app.debugLokiTeksti);
        loki->show();
    });
}

QLineEdit *WindowOhjelmienAjastusKaynnistys::paivaysKentta(Kentta kentta, const QString &nimi, const QRect &rect, const QString &alku)
{
    auto *kentta_ = new QLineEdit(alku, content());
    kentta_->setObjectName(nimi);
    kentta_->setAlignment(Qt::AlignCenter);
    const int merkkeja = kentta == Kentta::Vuosi ? 4 : 2;
    kentta_->setMaxLength(merkkeja);
    // The lower bound of zero digits lets a field be emptied again; the upper bound is four digits
    // for the year and two for the others.
    kentta_->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(merkkeja)), kentta_));
    platform::numberfield::take(kentta_, merkkeja);
    kentta_->setContextMenuPolicy(Qt::CustomContextMenu);
    place(kentta_, rect);
    // Connected only once the initial text is in. kenttaMuuttui reads the other date fields and
    // the weekly box, and those do not exist yet while the first fields are being built.
    connect(kentta_, &QLineEdit::textChanged, this, [this, kentta] {
        kenttaMuuttui(kentta);
    });
    connect(kentta_, &QLineEdit::customContextMenuRequested, this, [this, kentta](const QPoint &kohta) {
        kentanValikko(kentta, kohta);
    });
    return kentta_;
}

void WindowOhjelmienAjastusKaynnistys::rakennaPaivaysKentat()
{
    TextFieldPV = paivaysKentta(Kentta::Paiva, u"TextFieldPV"_s, R(20, 108, 42, 22), {});
    TextFieldKK = paivaysKentta(Kentta::Kuukausi, u"TextFieldKK"_s, R(62, 108, 42, 22), {});
    TextFieldVVVV = paivaysKentta(Kentta::Vuosi, u"TextFieldVVVV"_s, R(104, 108, 58, 22), {});
    // The times start at 00 and the date empty. NollaaKentat sets the same values, so a cleared
    // form looks like a newly opened one.
    TextFieldTunti = paivaysKentta(Kentta::Tunti, u"TextFieldTunti"_s, R(205, 108, 42, 22), u"00"_s);
    TextFieldMinuutti = paivaysKentta(Kentta::Minuutti, u"TextFieldMinuutti"_s, R(247, 108, 42, 22), u"00"_s);
    TextFieldSekunti = paivaysKentta(Kentta::Sekunti, u"TextFieldSekunti"_s, R(289, 108, 42, 22), u"00"_s);
    const auto nimike = [this](const QString &nimi, const QString &teksti, const QRect &rect) {
        auto *label = new QLabel(teksti, content());
        label->setObjectName(nimi);
        label->setFont(pieni());
        label->setAlignment(Qt::AlignCenter);
        place(label, rect);
    };
    nimike(u"Label1"_s, k(u"kPV"), R(20, 88, 42, 16));
    nimike(u"Label2"_s, k(u"kKK"), R(62, 88, 42, 16));
    nimike(u"Label3"_s, k(u"kVuosi"), R(104, 88, 58, 16));
    nimike(u"Label4"_s, k(u"kTunti"), R(205, 88, 42, 16));
    nimike(u"Label5"_s, u"Min"_s, R(247, 88, 42, 16));
    nimike(u"Label6"_s, k(u"kSek"), R(289, 88, 42, 16));
    LabelViikonPaiva = new QLabel(content());
    LabelViikonPaiva->setObjectName(u"LabelViikonPaiva"_s);
    place(LabelViikonPaiva, R(168, 111, 32, 16));

    PopupMenu1 = new QComboBox(content());
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    // The row numbers go to ajastusikkuna::esiasetus as they are, and the "--" rows count:
    // tomorrow is row 2, the first Monday row 5 and the first Sunday row 11. Adding or moving a
    // row here changes the meaning of those numbers there.
    PopupMenu1->addItems({k(u"kKaynnistaKerran"),
        u"--"_s,
        k(u"kKaynnistaHuomenna"),
        k(u"kKaynnistaYliHuomenna"),
        u"--"_s,
        k(u"kKaynnistaEnsiMaanantaina"),
        k(u"kKaynnistaEnsiTiistaina"),
        k(u"kKaynnistaEnsiKeskiviikkona"),
        k(u"kKaynnistaEnsiTorstaina"),
        k(u"kKaynnistaEnsiPerjantaina"),
        k(u"kKaynnistaEnsiLauantaina"),
        k(u"kKaynnistaEnsiSunnuntaina")});
    place(PopupMenu1, R(352, 108, 368, 20), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    // Connected after the rows are in, because the first row added to an empty combo box becomes
    // the current one and would signal. The date fields would then be filled before the user had
    // chosen anything.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &WindowOhjelmienAjastusKaynnistys::esiasetusValittu);
}

void WindowOhjelmienAjastusKaynnistys::rakennaKohdeKentat()
{
    TextFieldOhjelmanNimi = new QLineEdit(content());
    TextFieldOhjelmanNimi->setObjectName(u"TextFieldOhjelmanNimi"_s);
    TextFieldOhjelmanNimi->setPlaceholderText(k(u"kTapahtumanNimi"));
    // Read-only stops typing but not setText, so a dropped file or a selected row still fills the
    // field while it is locked.
    TextFieldOhjelmanNimi->setReadOnly(true);
    TextFieldOhjelmanNimi->setFont(pieni());
    place(TextFieldOhjelmanNimi, R(20, 142, 311, 22));
    TextFieldTiedostonNimi = new QLineEdit(content());
    TextFieldTiedostonNimi->setObjectName(u"TextFieldTiedostonNimi"_s);
    TextFieldTiedostonNimi->setPlaceholderText(k(u"kTiedostonNimi"));
    TextFieldTiedostonNimi->setReadOnly(true);
    TextFieldTiedostonNimi->setFont(pieni());
    place(TextFieldTiedostonNimi, R(352, 142, 309, 22), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    PushButtonLukitsekentat = new QPushButton(suljettu(), content());
    PushButtonLukitsekentat->setObjectName(u"PushButtonLukitsekentat"_s);
    place(PushButtonLukitsekentat, R(673, 137, 48, 32), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    connect(PushButtonLukitsekentat, &QPushButton::clicked, this, &WindowOhjelmienAjastusKaynnistys::lukitse);
    // Typing in a locked field says why nothing appears.
    TextFieldOhjelmanNimi->installEventFilter(this);
    TextFieldTiedostonNimi->installEventFilter(this);
    // Needs both fields and the button in place, since it reads the lock from one field and sets
    // the texts of all three.
    naytaLukko();

    auto *ohje = new QLabel(k(u"kRaahausOhje"), content());
    ohje->setObjectName(u"Label7"_s);
    QFont fontti = QApplication::font();
    fontti.setPixelSize(18);
    fontti.setBold(true);
    fontti.setItalic(true);
    ohje->setFont(fontti);
    ohje->setAlignment(Qt::AlignCenter);
    ohje->setWordWrap(true);
    // A dimmer grey than the text, on a dark window too.
    platform::keepReadableInk(ohje, QColor(0x6D, 0x6D, 0x6D));
    place(ohje, R(361, 176, 307, 75));
}

void WindowOhjelmienAjastusKaynnistys::rakennaToistot()
{
    const auto ruutu = [this](QCheckBox *&cb, const QString &nimi, const QString &teksti, const QRect &rect) {
        cb = new QCheckBox(teksti, content());
        cb->setObjectName(nimi);
        cb->setFont(pieni());
        place(cb, rect);
        // The clicked signal comes from the user's click and not from setChecked. The boxes can
        // therefore be cleared and set in code without calling toistoValittu again.
        connect(cb, &QCheckBox::clicked, this, [this, cb] {
            toistoValittu(cb);
        });
    };
    ruutu(CheckBoxPaivina, u"CheckBoxPaivina"_s, k(u"kToistaPaivittain"), R(20, 181, 150, 20));
    ruutu(CheckBoxViikkoina, u"CheckBoxViikkoina"_s, k(u"kToistaViikottain"), R(20, 206, 150, 20));
    ruutu(CheckBoxKuukausina, u"CheckBoxKuukausina"_s, k(u"kToistaKuukausittain"), R(190, 206, 150, 20));
    ruutu(CheckBoxArkisin, u"CheckBoxArkisin"_s, k(u"kToistaArkipaivisin"), R(190, 181, 150, 20));
    // The weekday beside the date shows only with weekly repeat.
    connect(CheckBoxViikkoina, &QCheckBox::toggled, this, [this] {
        // The toggled signal, unlike clicked, also follows setChecked, so the weekday is right
        // after a row has been loaded or the boxes cleared.
        LabelViikonPaiva->setText(HaeViikonpaiva());
    });
}

void WindowOhjelmienAjastusKaynnistys::rakennaLista()
{
    ListboxTapahtumat = new QTreeWidget(content());
    ListboxTapahtumat->setObjectName(u"ListboxTapahtumat"_s);
    ListboxTapahtumat->setColumnCount(sarakkeita);
    ListboxTapahtumat->setRootIsDecorated(false);
    ListboxTapahtumat->setSelectionMode(QAbstractItemView::SingleSelection);
    ListboxTapahtumat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxTapahtumat->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListboxTapahtumat->header()->setStretchLastSection(false);
    // The list starts with eleven empty headings, which makes the assignments by index valid. Only
    // columns 0, 5 and 6 get a name, the same three that have a width.
    QStringList otsikot(sarakkeita);
    otsikot[0] = u"ID"_s;
    otsikot[5] = k(u"kTapahtuma");
    otsikot[6] = k(u"kTiedostonNimi");
    ListboxTapahtumat->setHeaderLabels(otsikot);
    ListboxTapahtumat->setContextMenuPolicy(Qt::CustomContextMenu);
    place(ListboxTapahtumat, R(20, 272, 700, 205), platform::anchorAll);
    connect(ListboxTapahtumat, &QTreeWidget::itemSelectionChanged, this, &WindowOhjelmienAjastusKaynnistys::valintaMuuttui);
    connect(ListboxTapahtumat, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &kohta) {
        // Without a selected row there is no menu to show, and the null result means just that.
        // The popup does not block, so the menu is left to delete itself on closing.
        if (QMenu *valikko = rakennaListanValikko(this)) {
            valikko->setAttribute(Qt::WA_DeleteOnClose);
            valikko->popup(ListboxTapahtumat->viewport()->mapToGlobal(kohta));
        }
    });
    // The number, the program and the document take 10, 35 and 55 per cent of the inner width.
    new platform::ColumnShares(ListboxTapahtumat, u"10*,0,0,0,0,35*,55*,0,0,0,0"_s);
}

void WindowOhjelmienAjastusKaynnistys::PaivitaLista()
{
    // Clearing and filling the list would otherwise announce selection changes, and valintaMuuttui
    // would load or reset things in the middle of the rebuild. What it does for an empty selection
    // is done by hand at the end instead.
    const QSignalBlocker esto(ListboxTapahtumat);
    ListboxTapahtumat->clear();
    const QString eiOhjelmaa = u"["_s + k(u"kOletusohjelma") + u"]"_s;
    const QString eiDokumenttia = u"["_s + k(u"kAvataanIlmanTiedostoa") + u"]"_s;
    for (qsizetype i = 0; i < m_app.OhjelmaAjastukset.size(); ++i) {
        QStringList kentat = m_app.OhjelmaAjastukset[i].listanKentat();
        // A tab in a name would shift a cell: it shows as a blank.
        for (QString &kentta : kentat) {
            kentta.replace(u'\t', u' ');
        }
        auto *rivi = new QTreeWidgetItem(kentat);
        // The row knows its item by place and number, so that items of one number stay apart.
        rivi->setData(0, Qt::UserRole, qlonglong(i));
        // An empty cell gets an explanation in brackets and italics, so that it is not taken for a
        // real name. rakennaListanValikko hands the same bracketed texts to rivinNimi, so the two
        // places must agree.
        const auto paikanpitaja = [rivi](int sarake, const QString &teksti) {
            if (!rivi->text(sarake).isEmpty()) {
                return;
            }
            rivi->setText(sarake, teksti);
            QFont fontti = rivi->font(sarake);
            fontti.setItalic(true);
            rivi->setFont(sarake, fontti);
        };
        paikanpitaja(5, eiOhjelmaa);
        paikanpitaja(6, eiDokumenttia);
        ListboxTapahtumat->addTopLevelItem(rivi);
    }
    ListboxTapahtumat->clearSelection();
    PushButtonPaivita->hide();
    // No row is selected any more, so the fields no longer belong to one. Their content and
    // m_pohja stay, and typing not yet stored survives a refresh caused by another window, now as
    // a new launch.
    m_nayttaaKohdetta = false;
}

void WindowOhjelmienAjastusKaynnistys::paivitaKaikki()
{
    const auto ikkunat = platform::Window::openWindowsOf<WindowOhjelmienAjastusKaynnistys>();
    for (WindowOhjelmienAjastusKaynnistys *ikkuna : ikkunat) {
        ikkuna->PaivitaLista();
    }
    // This window may be missing from the open ones, and then it is refreshed separately. When it
    // is among them, the test spares it a second rebuild.
    if (!ikkunat.contains(this)) {
        PaivitaLista();
    }
}

void WindowOhjelmienAjastusKaynnistys::tallenna()
{
    // Saving may change the list in memory, so a copy taken beforehand is what shows whether the
    // rows need rebuilding. The comparison comes before the result is looked at, so the rows
    // follow the list even when the write failed.
    const QList<AjastusKaynnistysLuokka> ennen = m_app.OhjelmaAjastukset;
    const bool tallennettu = ohjelmaavaukset::tallennaOhjelmakaynnistykset(m_app);
    // Launches another program wrote into the file meanwhile are in the list now.
    if (m_app.OhjelmaAjastukset != ennen) {
        paivitaKaikki();
    }
    if (tallennettu) {
        return;
    }
    qCWarning(lcAjastus) << "the scheduled launches were not saved";
    platform::dialogs::tell(
        platform::dialogs::fileNotice(m_app.OhjelmaAjastuksetLukematta ? u"WindowOhjelmienAjastusKaynnistys.kEiVoiTallentaa"
                                                                       : u"WindowOhjelmienAjastusKaynnistys.kEiTallennettu",
            ohjelmaavaukset::tiedostonPolku()),
        this);
}

AjastusKaynnistysLuokka WindowOhjelmienAjastusKaynnistys::kentistaUusi() const
{
    const platform::Date hetki = ajastusikkuna::hetki(TextFieldVVVV->text(),
        TextFieldKK->text(),
        TextFieldPV->text(),
        TextFieldTunti->text(),
        TextFieldMinuutti->text(),
        TextFieldSekunti->text(),
        platform::Date::now());
    AjastusKaynnistysLuokka kohde;
    kohde.LisaaKohde(hetki, TextFieldOhjelmanNimi->text(), TextFieldTiedostonNimi->text(), Avaustyyppi());
    // The number is set after LisaaKohde and is taken from the list as it stands, so the launch
    // must be appended before another one is made, or both would get the same number. Nothing is
    // added here; that is up to the caller.
    kohde.ID = ohjelmaavaukset::seuraavaID(m_app.OhjelmaAjastukset);
    return kohde;
}

void WindowOhjelmienAjastusKaynnistys::LisaaUusiKohde()
{
    // The launch has to be built before the fields are cleared, as they are its only source. The
    // cleared form then becomes the baseline, and the lists are refreshed before the save, which
    // may refresh them once more if it brings in other launches.
    m_app.OhjelmaAjastukset.append(kentistaUusi());
    NollaaKentat();
    NollaCBt();
    kentatKohteena(std::nullopt);
    paivitaKaikki();
    tallenna();
}

// A snapshot of the eight texts and the repeat type. The baseline and the later comparison both
// come from here, so a field added to the form must be added here too, or a change in it would go
// unnoticed at close.
ajastusikkuna::Kentat WindowOhjelmienAjastusKaynnistys::kentat() const
{
    return {{TextFieldPV->text(),
                TextFieldKK->text(),
                TextFieldVVVV->text(),
                TextFieldTunti->text(),
                TextFieldMinuutti->text(),
                TextFieldSekunti->text(),
                TextFieldOhjelmanNimi->text(),
                TextFieldTiedostonNimi->text()},
        Avaustyyppi()};
}

// Takes the present content as stored, so it must come after the last change to the fields. Of the
// place given only its presence is kept; which launch it is gets asked from the selection in
// kentienKohde.
void WindowOhjelmienAjastusKaynnistys::kentatKohteena(std::optional<qsizetype> i)
{
    m_pohja = kentat();
    m_nayttaaKohdetta = i.has_value();
}

bool WindowOhjelmienAjastusKaynnistys::kirjoitettu() const
{
    return kentat() != m_pohja;
}

std::optional<qsizetype> WindowOhjelmienAjastusKaynnistys::kentienKohde() const
{
    // Even when the fields were loaded from a launch, the answer is empty once its row is no
    // longer selected or no longer matches the list. The typing then counts as a new launch.
    return m_nayttaaKohdetta ? valittuKohde() : std::nullopt;
}

// Each changed date or time text also runs kenttaMuuttui, so the weekday label follows. The
// baseline is left alone: a caller that wants the cleared form to count as stored must call
// kentatKohteena afterwards.
void WindowOhjelmienAjastusKaynnistys::NollaaKentat()
{
    TextFieldKK->setText({});
    TextFieldMinuutti->setText(u"00"_s);
    TextFieldPV->setText({});
    TextFieldSekunti->setText(u"00"_s);
    TextFieldOhjelmanNimi->setText({});
    TextFieldTiedostonNimi->setText({});
    TextFieldTunti->setText(u"00"_s);
    TextFieldVVVV->setText({});
}

void WindowOhjelmienAjastusKaynnistys::NollaCBt()
{
    for (QCheckBox *cb : {CheckBoxKuukausina, CheckBoxPaivina, CheckBoxArkisin, CheckBoxViikkoina}) {
        cb->setChecked(false);
    }
}

// After a click or a loaded row at most one of the four boxes is checked, and with none checked
// all four arguments are false.
qint64 WindowOhjelmienAjastusKaynnistys::Avaustyyppi() const
{
    return ajastusikkuna::avaustyyppi(
        CheckBoxPaivina->isChecked(), CheckBoxViikkoina->isChecked(), CheckBoxKuukausina->isChecked(), CheckBoxArkisin->isChecked());
}

// A known type only checks its own box and leaves the others as they are, so the boxes must be
// cleared first, as naytaKohde does. An unknown type leaves all four unchecked.
void WindowOhjelmienAjastusKaynnistys::asetaAvaustyyppi(const QString &koodi)
{
    switch (ohjelmaavaukset::kokonaisluku(koodi)) {
    case AjastusKaynnistysLuokka::Paivittain:
        CheckBoxPaivina->setChecked(true);
        break;
    case AjastusKaynnistysLuokka::Viikoittain:
        CheckBoxViikkoina->setChecked(true);
        break;
    case AjastusKaynnistysLuokka::Kuukausittain:
        CheckBoxKuukausina->setChecked(true);
        break;
    case AjastusKaynnistysLuokka::Arkisin:
        CheckBoxArkisin->setChecked(true);
        break;
    default:
        NollaCBt();
        break;
    }
}

QString WindowOhjelmienAjastusKaynnistys::HaeViikonpaiva() const
{
    return ajastusikkuna::viikonpaiva(
        CheckBoxViikkoina->isChecked(), TextFieldVVVV->text(), TextFieldKK->text(), TextFieldPV->text(), text::t(u"globaalitTermit.Ei_Su_Ma_Ti_Ke_To_Pe_La"));
}

// The first match wins. Should two launches share a number, the later one cannot be reached this
// way, which is why the row actions use places.
std::optional<qsizetype> WindowOhjelmienAjastusKaynnistys::kohdeNumerolla(qint64 id) const
{
    const auto &lista = m_app.OhjelmaAjastukset;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (lista[i].ID == id) {
            return i;
        }
    }
    return std::nullopt;
}

void WindowOhjelmienAjastusKaynnistys::TuoKohdeKentille(qint64 id)
{
    if (const std::optional<qsizetype> i = kohdeNumerolla(id)) {
        naytaKohde(*i);
    }
}

void WindowOhjelmienAjastusKaynnistys::naytaKohde(qsizetype i)
{
    const AjastusKaynnistysLuokka kohde = m_app.OhjelmaAjastukset[i];
    // Both have to be cleared first: TaytaPaivaysKentat skips a date or time it cannot split, and
    // asetaAvaustyyppi does not uncheck other boxes. Without this, values of the previously
    // selected launch would remain.
    NollaaKentat();
    NollaCBt();
    // The stored paths, also of a missing target, so that an update keeps them.
    TextFieldOhjelmanNimi->setText(kohde.OhjelmanPolku);
    // A web address and a document share one field, and the address wins when both are stored.
    TextFieldTiedostonNimi->setText(kohde.NettiOsoite.isEmpty() ? kohde.TiedostonPolku : kohde.NettiOsoite);
    TaytaPaivaysKentat(kohde.AvataanSeuraavaksi, kohde.PerusKellonAika);
    asetaAvaustyyppi(QString::number(kohde.Avaustyyppi));
    // Last, so that the baseline also includes any value kenttaMuuttui has limited on the way in.
    // A row merely looked at then does not count as changed.
    kentatKohteena(i);
}

// The date comes from the next opening and the time from the base time. With "2031-03-04 07:05:00"
// and "07:00:00" the date fields are set to 2031, 03 and 04 and the time fields to 07, 00 and 00;
// the 07:05:00 is not used. A text with another number of parts leaves its fields alone.
void WindowOhjelmienAjastusKaynnistys::TaytaPaivaysKentat(const QString &seuraavaksi, const QString &perusAika)
{
    const QStringList osat = seuraavaksi.split(u' ');
    if (osat.size() == 2) {
        const QStringList paiva = osat[0].split(u'-');
        if (paiva.size() == 3) {
            TextFieldVVVV->setText(paiva[0]);
            TextFieldKK->setText(paiva[1]);
            TextFieldPV->setText(paiva[2]);
        }
    }
    const QStringList aika = perusAika.split(u':');
    if (aika.size() == 3) {
        TextFieldTunti->setText(aika[0]);
        TextFieldMinuutti->setText(aika[1]);
        TextFieldSekunti->setText(aika[2]);
    }
}

void WindowOhjelmienAjastusKaynnistys::PaivitaSeuranta(qint64 id)
{
    if (const std::optional<qsizetype> i = kohdeNumerolla(id)) {
        paivitaKohde(*i);
    }
}

void WindowOhjelmienAjastusKaynnistys::paivitaKohde(qsizetype i)
{
    // The list in memory has to change first, because the save writes what it holds.
    paivitaKentista(i);
    tallenna();
}

void WindowOhjelmienAjastusKaynnistys::paivitaKentista(qsizetype i)
{
    const platform::Date hetki = ajastusikkuna::hetki(TextFieldVVVV->text(),
        TextFieldKK->text(),
        TextFieldPV->text(),
        TextFieldTunti->text(),
        TextFieldMinuutti->text(),
        TextFieldSekunti->text(),
        platform::Date::now());
    // A reference, so the launch changes in the list itself, and it is given its own number back.
    // The place is not checked here: the callers get it from valittuKohde or kohdeNumerolla, which
    // return valid ones.
    AjastusKaynnistysLuokka &kohde = m_app.OhjelmaAjastukset[i];
    kohde.PaivitaKohde(kohde.ID, hetki, TextFieldOhjelmanNimi->text(), TextFieldTiedostonNimi->text(), Avaustyyppi());
    kentatKohteena(i);
}

void WindowOhjelmienAjastusKaynnistys::kenttaMuuttui(Kentta kentta)
{
    // The enumerator is used as an index, so this order must be the order of Kentta; the same
    // holds for the array in kentanValikko.
    QLineEdit *kentat[] = {TextFieldPV, TextFieldKK, TextFieldVVVV, TextFieldTunti, TextFieldMinuutti, TextFieldSekunti};
    QLineEdit *muuttunut = kentat[int(kentta)];
    if (const std::optional<QString> uusi = ajastusikkuna::rajattu(kentta, muuttunut->text())) {
        // Setting the text signals a change and enters this method again with the limited value.
        // It ends there provided rajattu has nothing to correct in its own result.
        muuttunut->setText(*uusi);
    }
    if (kentta == Kentta::Paiva || kentta == Kentta::Kuukausi || kentta == Kentta::Vuosi) {
        LabelViikonPaiva->setText(HaeViikonpaiva());
    }
}

void WindowOhjelmienAjastusKaynnistys::kentanValikko(Kentta kentta, const QPoint &kohta)
{
    QLineEdit *kentat[] = {TextFieldPV, TextFieldKK, TextFieldVVVV, TextFieldTunti, TextFieldMinuutti, TextFieldSekunti};
    QLineEdit *kentta_ = kentat[int(kentta)];
    auto *valikko = new QMenu(kentta_);
    valikko->setObjectName(u"arvot"_s);
    platform::markAsPickList(valikko);
    valikko->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList arvot = ajastusikkuna::valikonArvot(kentta, platform::Date::now().year());
    for (const QString &arvo : arvot) {
        valikko->addAction(arvo);
    }
    // A chosen value goes in through setText and so passes kenttaMuuttui like a typed one. With
    // the field as parent and receiver, menu and connection end no later than the field does.
    connect(valikko, &QMenu::triggered, kentta_, [kentta_](QAction *valinta) {
        kentta_->setText(valinta->text());
    });
    valikko->popup(kentta_->mapToGlobal(kohta));
}

// The boxes exclude each other, but unlike radio buttons they can all be off: unchecking one just
// returns. With weekly on, a click on daily clears all four, daily included, and so daily has to
// be checked again.
void WindowOhjelmienAjastusKaynnistys::toistoValittu(QCheckBox *ruutu)
{
    if (!ruutu->isChecked()) {
        return;
    }
    NollaCBt();
    ruutu->setChecked(true);
}

void WindowOhjelmienAjastusKaynnistys::lukitse()
{
    // The file field's state decides for both, so the two are locked or unlocked together even if
    // they had come to differ.
    const bool lukittu = !TextFieldTiedostonNimi->isReadOnly();
    TextFieldTiedostonNimi->setReadOnly(lukittu);
    TextFieldOhjelmanNimi->setReadOnly(lukittu);
    naytaLukko();
}

void WindowOhjelmienAjastusKaynnistys::naytaLukko()
{
    const bool lukittu = TextFieldTiedostonNimi->isReadOnly();
    // The sign shows the present state, while the tool tip and the accessible name tell what a
    // click would do. The tip of the fields is also the text eventFilter shows, and it is empty
    // when they are unlocked.
    PushButtonLukitsekentat->setText(lukittu ? suljettu() : avattu());
    const QString painike = k(lukittu ? u"kAvaaLukko" : u"kLukitse");
    PushButtonLukitsekentat->setToolTip(painike);
    PushButtonLukitsekentat->setAccessibleName(painike);
    const QString kentta = lukittu ? k(u"kKenttaLukossa") : QString();
    TextFieldOhjelmanNimi->setToolTip(kentta);
    TextFieldTiedostonNimi->setToolTip(kentta);
}

bool WindowOhjelmienAjastusKaynnistys::eventFilter(QObject *watched, QEvent *event)
{
    auto *kentta = qobject_cast<QLineEdit *>(watched);
    // Keys that give no visible text, such as the arrows, bring up no tip. The tip opens at the
    // field's lower edge, and the event goes on to the base class whether or not it was shown.
    if (event->type() == QEvent::KeyPress && kentta && (kentta == TextFieldOhjelmanNimi || kentta == TextFieldTiedostonNimi) && kentta->isReadOnly()
        && !static_cast<QKeyEvent *>(event)->text().trimmed().isEmpty()) {
        QToolTip::showText(kentta->mapToGlobal(QPoint(0, kentta->height())), kentta->toolTip(), kentta);
    }
    return platform::Window::eventFilter(watched, event);
}

std::optional<qsizetype> WindowOhjelmienAjastusKaynnistys::valittuKohde() const
{
    const QList<QTreeWidgetItem *> valitut = ListboxTapahtumat->selectedItems();
    if (valitut.isEmpty()) {
        return std::nullopt;
    }
    const QTreeWidgetItem *rivi = valitut.first();
    const qsizetype i = rivi->data(0, Qt::UserRole).toLongLong();
    // The list may have changed since the row was built, so the place must still exist and hold
    // the number the row shows. A row with place 2 and number 7 whose place now holds number 8
    // counts as no selection, which keeps an update or a removal off the wrong launch.
    if (i < 0 || i >= m_app.OhjelmaAjastukset.size() || QString::number(m_app.OhjelmaAjastukset[i].ID) != rivi->text(0)) {
        return std::nullopt;
    }
    return i;
}

void WindowOhjelmienAjastusKaynnistys::valintaMuuttui()
{
    const std::optional<qsizetype> i = valittuKohde();
    // With no usable selection the fields keep their content and merely stop belonging to a
    // launch, so nothing typed is lost here.
    if (!i) {
        PushButtonPaivita->hide();
        m_nayttaaKohdetta = false;
        return;
    }
    naytaKohde(*i);
    PushButtonPaivita->show();
}

void WindowOhjelmienAjastusKaynnistys::esiasetusValittu(int rivi)
{
    // Only the date is set; the time fields stay as they are. Days and months come without a
    // leading zero, so 4 March gives 4 and 3. Choosing the row that is already current signals
    // nothing and leaves the date alone.
    const platform::Date d = ajastusikkuna::esiasetus(rivi, platform::Date::now());
    TextFieldVVVV->setText(QString::number(d.year()));
    TextFieldKK->setText(QString::number(d.month()));
    TextFieldPV->setText(QString::number(d.day()));
}

// Returns null when no row is selected; otherwise the menu belongs to the given parent. Showing
// and deleting it is up to the caller.
QMenu *WindowOhjelmienAjastusKaynnistys::rakennaListanValikko(QWidget *parent)
{
    const QList<QTreeWidgetItem *> valitut = ListboxTapahtumat->selectedItems();
    if (valitut.isEmpty()) {
        return nullptr;
    }
    const QTreeWidgetItem *rivi = valitut.first();
    // The name is taken from the cells as displayed, so the two bracketed texts are passed along
    // for telling a placeholder from a real name. They must be put together exactly as in
    // PaivitaLista.
    const QString nimi
        = ajastusikkuna::rivinNimi(rivi->text(5), rivi->text(6), u"["_s + k(u"kOletusohjelma") + u"]"_s, u"["_s + k(u"kAvataanIlmanTiedostoa") + u"]"_s);
    auto *valikko = new QMenu(parent);
    valikko->setObjectName(u"listanValikko"_s);
    QAction *kaynnista_ = platform::addCommand(*valikko, u"KaynnistaKohde"_s, k(u"k_ako_kaynnista") + nimi);
    valikko->addSeparator();
    QAction *poista_ = platform::addCommand(*valikko, u"PoistaKohde"_s, k(u"k_ako_poistaKohde") + nimi);
    connect(kaynnista_, &QAction::triggered, this, &WindowOhjelmienAjastusKaynnistys::kaynnista);
    connect(poista_, &QAction::triggered, this, &WindowOhjelmienAjastusKaynnistys::poista);
    return valikko;
}

void WindowOhjelmienAjastusKaynnistys::kaynnista()
{
    // What starts is what the fields hold at this moment, edits not yet stored included. The
    // launch is built for this one opening and never joins the list, so neither the list nor the
    // file changes.
    AjastusKaynnistysLuokka kertakaytto;
    kertakaytto.LisaaKohde(platform::Date::now(), TextFieldOhjelmanNimi->text(), TextFieldTiedostonNimi->text(), Avaustyyppi());
    // Started by hand, a target that is missing is told as one the system refused.
    const AjastusKaynnistysLuokka::Avaustulos tulos = kertakaytto.AvaaOhjelmaTaiTiedosto(jarjestelmanAvaaja());
    if (tulos == AjastusKaynnistysLuokka::Avaustulos::Epaonnistui || tulos == AjastusKaynnistysLuokka::Avaustulos::Kadonnut) {
        kerroEpaonnistuneet({kertakaytto}, this);
    }
}

void WindowOhjelmienAjastusKaynnistys::poista()
{
    const std::optional<qsizetype> i = valittuKohde();
    if (!i) {
        return;
    }
    m_app.OhjelmaAjastukset.removeAt(*i);
    // The removal shifts the places of the launches after it, so the rows have to be rebuilt
    // before a selection can be trusted again. The fields keep the removed launch's values, though
    // no longer tied to a row.
    paivitaKaikki();
    // At once, so that a removed item cannot come back after a crash.
    tallenna();
}

void WindowOhjelmienAjastusKaynnistys::pudotettu(const QString &tiedosto, const QString &teksti)
{
    if (!tiedosto.isEmpty()) {
        // A program goes to the program field and another file to the document field, so a text
        // document without the execute permission becomes the target to open. The path is made
        // absolute because it is stored and used later.
        QLineEdit *kentta = onOhjelma(tiedosto) ? TextFieldOhjelmanNimi : TextFieldTiedostonNimi;
        kentta->setText(AjastusKaynnistysLuokka::kuoriMuoto(QFileInfo(tiedosto).absoluteFilePath()));
    } else if (!teksti.isEmpty()) {
        TextFieldTiedostonNimi->setText(teksti);
    }
}

void WindowOhjelmienAjastusKaynnistys::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) {
        event->acceptProposedAction();
    }
}

void WindowOhjelmienAjastusKaynnistys::dropEvent(QDropEvent *event)
{
    const QMimeData *tiedot = event->mimeData();
    const QList<QUrl> osoitteet = tiedot->urls();
    // The order matters because dragged addresses often come with a text form as well: a local
    // file is tried first, then another address, and plain text only when there is no address. Of
    // several dropped items just the first is used.
    if (!osoitteet.isEmpty() && osoitteet.first().isLocalFile()) {
        pudotettu(osoitteet.first().toLocalFile(), {});
    } else if (!osoitteet.isEmpty()) {
        pudotettu({}, osoitteet.first().toString());
    } else if (tiedot->hasText()) {
        pudotettu({}, tiedot->text());
    } else {
        // The drop is left unaccepted, as nothing was taken from it.
        return;
    }
    event->acceptProposedAction();
}

bool WindowOhjelmienAjastusKaynnistys::cancelClose()
{
    if (!kirjoitettu()) {
        return false;
    }
    // The launch is settled before the question is put and captured by value, so the wording and
    // the storing both refer to the same one. Storing takes the same path as the update or add
    // button.
    const std::optional<qsizetype> kohde = kentienKohde();
    return tallentamatonTeksti::jaaAuki(this, k(kohde ? u"kMuutoksetTallentamatta" : u"kTallentamatonAjastus"), k(u"kKenttiaEiVoiPalauttaa"), [this, kohde] {
        if (kohde) {
            paivitaKohde(*kohde);
        } else {
            LisaaUusiKohde();
        }
        return true;
    });
}

void WindowOhjelmienAjastusKaynnistys::storeUnanswered()
{
    if (!kirjoitettu()) {
        return;
    }
    // As the add or the update would store the fields, leaving the fields and the lists as they
    // stand; stored, they are nothing new for a second call or the close that follows.
    QString nimi;
    if (const std::optional<qsizetype> kohde = kentienKohde()) {
        // Calls paivitaKentista rather than paivitaKohde, because the latter saves through
        // tallenna, whose failure notice would wait for someone to answer it.
        paivitaKentista(*kohde);
        nimi = ilmoituksenNimi(m_app.OhjelmaAjastukset.at(*kohde));
    } else {
        m_app.OhjelmaAjastukset.append(kentistaUusi());
        // The name is read from the launch as it now stands in the list, after the fields were
        // written into it, so the notice tells what was actually stored.
        nimi = ilmoituksenNimi(m_app.OhjelmaAjastukset.constLast());
        kentatKohteena(std::nullopt);
    }
    // A failure is told at the end, when the list is saved again.
    if (!ohjelmaavaukset::tallennaOhjelmakaynnistykset(m_app)) {
        qCWarning(lcAjastus) << "the scheduled launches were not saved";
    }
    tallentamatonTeksti::kerroTallennetuksi(this, u"WindowOhjelmienAjastusKaynnistys.kAjastus", nimi);
}

// The list is written at every close, whether or not this window changed it. No dialog opens on a
// failure; only the log gets a line.
void WindowOhjelmienAjastusKaynnistys::closed()
{
    // A failure is told at quit, when the list is saved again.
    if (!ohjelmaavaukset::tallennaOhjelmakaynnistykset(m_app)) {
        qCWarning(lcAjastus) << "the scheduled launches were not saved";
    }
}

#include "moc_windowohjelmienajastuskaynnistys.cpp"
