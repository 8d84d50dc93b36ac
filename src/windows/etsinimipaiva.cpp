/*
 * Searches name days by name and works out the weekday of a date, in one window with two layouts.
 * A search either fills the day and month fields directly or lists rows, and choosing a row fills
 * those fields. Changes to the date fields run handlers that correct the value, name the weekday
 * and rebuild the menu of days; m_kirjoittaa silences these handlers while the program writes
 * several fields as one date. A chosen Orthodox row also widens the window onto the year circle.
 * viikonpaivaSivuksi hides the name search and leaves the date row, before or after the opening.
 */
#include "etsinimipaiva.h"

#include "nimipaivahaku.h"
#include "paivatapahtumaikkuna.h"
#include "platform/clock.h"
#include "platform/columnshares.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/menus.h"
#include "platform/numbertext.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"
#include "ui/littlearrows.h"
#include "ui/menubar12.h"
#include "viikonpaivahaku.h"
#include "vuosiympyraluokka.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// Sizes of the window's content. The circle stands at x 364, beyond the narrow width of 359, so it
// is out of sight until the window is widened to 805.
constexpr int kapea = 359;
constexpr int levea = 805;
constexpr int korkeusIlmanTuloksia = 174;
constexpr int korkeusTuloksin = 321;
constexpr int korkeusYmpyralla = 410;
constexpr int korkeusViikonpaivalle = 110;

// The scope items of the name field's menu, in menu order, with the lists each leaves out and the
// command name that gives the item its underlined letter.
struct Rajaus {
    QStringView avain;
    // The number handed to the search as its scope. It is not the position in the menu: the second
    // item carries 6.
    int koodi;
    QStringView nimi;
};
constexpr std::array<Rajaus, 7> rajaukset = {{
    {u"globaalitTermit.Etsi_kaikki_nimet", 0, u"EtsiKaikkiNimet"},
    {u"globaalitTermit.Etsi_nimet_vain_suomalai", 6, u"EtsiSuomalaisista"},
    {u"globaalitTermit.Etsi_nimet_vain_ruotsink", 5, u"EtsiRuotsinkielisista"},
    {u"globaalitTermit.Etsi_nimet_vain_ortodoks", 3, u"EtsiOrtodoksisista"},
    {u"globaalitTermit.Etsi_muut_nimet_paitsi_s", 1, u"EtsiMuutKuinSuomalaiset"},
    {u"globaalitTermit.Etsi_muut_nimet_paitsi_r", 2, u"EtsiMuutKuinRuotsinkieliset"},
    {u"globaalitTermit.Etsi_muut_nimet_paitsi_o", 4, u"EtsiMuutKuinOrtodoksiset"},
}};

QDate tanaan()
{
    return platform::clock::now().date();
}

// The catalogue's name for the Orthodox list, its third entry, or an empty string if the list is
// shorter. Result rows are recognised by comparing their second column with it, so the two texts
// must agree exactly.
QString ortodoksiset()
{
    return text::list(u"globaalitTermit.Suomenkieliset_nimet_Ruo").value(2);
}

int arvo(const QLineEdit *kentta)
{
    return int(platform::numericValue(kentta->text()));
}

QLabel *selite(QWidget *vanhempi, const QString &nimi, const QString &teksti, int koko)
{
    auto *selite = new QLabel(teksti, vanhempi);
    selite->setObjectName(nimi);
    selite->setFont(ikkunafontit::jarjestelma(koko));
    return selite;
}

// A grey sample that lies over an empty date field and shows today's value. It lets the mouse
// through, so a click lands in the field beneath.
QLabel *malli(QWidget *vanhempi, const QString &nimi)
{
    QLabel *m = selite(vanhempi, nimi, QString(), 12);
    QPalette paletti = m->palette();
    paletti.setColor(QPalette::WindowText, QColor(177, 177, 177));
    m->setPalette(paletti);
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
    return m;
}

QLineEdit *tekstikentta(QWidget *vanhempi, const QString &nimi, bool lukittu)
{
    auto *kentta = new QLineEdit(vanhempi);
    kentta->setObjectName(nimi);
    kentta->setReadOnly(lukittu);
    kentta->setFont(ikkunafontit::jarjestelma(12));
    return kentta;
}

} // namespace

EtsiNimiPaiva::EtsiNimiPaiva(App &app, const nimipaivatiedot::Nimipaivataulut &taulut, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
    , m_taulut(taulut)
{
    setWindowTitle(text::t(u"globaalitTermit.Etsi_nimipaiva"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    kasittelijat.add(u"FileSulje"_s, [this] {
        close();
        return true;
    });
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        // The receiver learns which of the two pages asked, so that it can open another of the
        // same kind.
        Q_EMIT uusiPyydetty(onViikonpaivaSivu());
        return true;
    });
    kasittelijat.setEnableMenuItems([this] {
        EnableMenuItems();
    });
    // The positions below are given for the tallest layout, 410 high: the list ends at 394 and the
    // row count at 409.
    setDesignSize(QSize(kapea, korkeusYmpyralla));
    rakennaNimihaku();
    rakennaPaivarivi();
    rakennaLista();
    VuosiympyraLuokka1 = new VuosiympyraLuokka(content());
    VuosiympyraLuokka1->setObjectName(u"VuosiympyraLuokka1"_s);
    place(VuosiympyraLuokka1, QRect(364, 1, 400, 400));
    // The year floor runs as the focus leaves the year field, also for a click about the page.
    platform::clickTakesFocus(content());
}

EtsiNimiPaiva::~EtsiNimiPaiva() = default;

void EtsiNimiPaiva::rakennaNimihaku()
{
    EditField1 = tekstikentta(content(), u"EditField1"_s, false);
    EditField1->setContextMenuPolicy(Qt::CustomContextMenu);
    place(EditField1, QRect(20, 36, 235, 22));
    connect(EditField1, &QLineEdit::textChanged, this, &EtsiNimiPaiva::EditField1_TextChange);
    connect(EditField1, &QLineEdit::returnPressed, this, [this] {
        // Return and the search button both use scope 0, which is all names; the narrower scopes
        // are reached from the field's context menu.
        haeNimiPaiva(0);
    });
    connect(EditField1, &QWidget::customContextMenuRequested, this, &EtsiNimiPaiva::EditField1_ContextMenu);

    Vastaus = selite(content(), u"Vastaus"_s, QString(), 12);
    Vastaus->setAlignment(Qt::AlignCenter);
    place(Vastaus, QRect(20, 148, 319, 20));
    StaticText1 = selite(content(), u"StaticText1"_s, text::t(u"globaalitTermit.Nimi"), 10);
    place(StaticText1, QRect(20, 14, 100, 14));
}

void EtsiNimiPaiva::rakennaPaivarivi()
{
    // Day and month are read-only and get their values from the menus, a search or a chosen row;
    // of the three, only the year can be typed.
    paivakentta = tekstikentta(content(), u"paivakentta"_s, true);
    place(paivakentta, QRect(101, 83, 45, 22));
    kuukentta = tekstikentta(content(), u"kuukentta"_s, true);
    place(kuukentta, QRect(180, 83, 45, 22));
    vuosikentta = tekstikentta(content(), u"vuosikentta"_s, false);
    place(vuosikentta, QRect(258, 82, 65, 22));
    for (QLineEdit *kentta : {paivakentta, kuukentta, vuosikentta}) {
        // opened() enables the fields just before it writes today's date into them.
        kentta->setEnabled(false);
        kentta->installEventFilter(this);
    }
    connect(paivakentta, &QLineEdit::textChanged, this, &EtsiNimiPaiva::paivakentta_TextChange);
    connect(kuukentta, &QLineEdit::textChanged, this, &EtsiNimiPaiva::kuukentta_TextChange);
    connect(vuosikentta, &QLineEdit::textChanged, this, &EtsiNimiPaiva::vuosikentta_TextChange);

    PushButton2 = new QPushButton(text::t(u"globaalitTermit.Hae_paiva"), content());
    PushButton2->setObjectName(u"PushButton2"_s);
    PushButton2->setEnabled(false);
    place(PushButton2, QRect(239, 120, 100, 20));
    connect(PushButton2, &QPushButton::clicked, this, &EtsiNimiPaiva::PushButton2_Action);

    StaticText2 = selite(content(), u"StaticText2"_s, text::t(u"globaalitTermit.paiva"), 10);
    place(StaticText2, QRect(101, 66, 29, 14));
    StaticText3 = selite(content(), u"StaticText3"_s, text::t(u"globaalitTermit.kuukausi"), 10);
    place(StaticText3, QRect(180, 66, 47, 14));
    StaticText4 = selite(content(), u"StaticText4"_s, text::t(u"globaalitTermit.vuosi"), 10);
    place(StaticText4, QRect(258, 65, 47, 14));

    viikonpaivannimi = selite(content(), u"viikonpaivannimi"_s, QString(), 12);
    place(viikonpaivannimi, QRect(20, 84, 75, 20));
    mallikuu = malli(content(), u"mallikuu"_s);
    // The samples wait above the window's top edge, out of sight; only jarjestaViikonpaivaSivu
    // brings them down over the fields.
    place(mallikuu, QRect(186, -63, 40, 24));
    mallivuosi = malli(content(), u"mallivuosi"_s);
    place(mallivuosi, QRect(264, -64, 60, 24));
    mallipaiva = malli(content(), u"mallipaiva"_s);
    place(mallipaiva, QRect(107, -63, 40, 24));

    PushButton1 = new QPushButton(text::t(u"globaalitTermit.Etsi"), content());
    PushButton1->setObjectName(u"PushButton1"_s);
    place(PushButton1, QRect(267, 37, 72, 20));
    connect(PushButton1, &QPushButton::clicked, this, [this] {
        haeNimiPaiva(0);
    });

    popuppaiva = new QComboBox(content());
    popuppaiva->setObjectName(u"popuppaiva"_s);
    place(popuppaiva, QRect(149, 84, 20, 20));
    // activated comes only from the user's own choice. With currentIndexChanged, each rebuilding
    // of the menu would write into the day field.
    connect(popuppaiva, &QComboBox::activated, this, [this](int rivi) {
        paivakentta->setText(popuppaiva->itemText(rivi));
    });
    Popupkuukausi = new QComboBox(content());
    Popupkuukausi->setObjectName(u"Popupkuukausi"_s);
    // Exactly the months may be here, as the row number gives the month: row 0 becomes 1 and row
    // 11 becomes 12.
    Popupkuukausi->addItems(text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maalis").mid(0, 12));
    place(Popupkuukausi, QRect(229, 84, 20, 20));
    connect(Popupkuukausi, &QComboBox::activated, this, [this](int rivi) {
        kuukentta->setText(QString::number(rivi + 1));
    });

    LittleArrows3 = new LittleArrows(content());
    LittleArrows3->setObjectName(u"LittleArrows3"_s);
    LittleArrows3->setEnabled(false);
    place(LittleArrows3, QRect(322, 81, 13, 23));
    connect(LittleArrows3, &LittleArrows::Up, this, [this](Qt::KeyboardModifiers m) {
        nuolenAskel(true, m);
    });
    connect(LittleArrows3, &LittleArrows::Down, this, [this](Qt::KeyboardModifiers m) {
        nuolenAskel(false, m);
    });
}

void EtsiNimiPaiva::rakennaLista()
{
    ListBox1 = new QTreeWidget(content());
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setColumnCount(3);
    ListBox1->setHeaderLabels({QString(), QString(), QString()});
    ListBox1->setRootIsDecorated(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setFont(ikkunafontit::jarjestelma(10));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->header()->setSortIndicatorShown(false);
    place(ListBox1, QRect(20, 177, 320, 217), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    // The shares are of the inner width the list has, which the scroll bar narrows while it shows.
    new platform::ColumnShares(ListBox1, u"*,2*,2*"_s);
    connect(ListBox1, &QTreeWidget::itemSelectionChanged, this, &EtsiNimiPaiva::ListBox1_Change);
    connect(ListBox1, &QWidget::customContextMenuRequested, this, &EtsiNimiPaiva::ListBox1_ContextMenu);

    PushButton3 = new QPushButton(text::t(u"globaalitTermit.Sulje"), content());
    PushButton3->setObjectName(u"PushButton3"_s);
    place(PushButton3, QRect(136, 120, 80, 20));
    connect(PushButton3, &QPushButton::clicked, this, &QWidget::close);

    rivimaara = selite(content(), u"rivimaara"_s, QString(), 10);
    place(rivimaara, QRect(24, 395, 320, 14), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom);
}

void EtsiNimiPaiva::viikonpaivaSivuksi()
{
    setWindowTitle(text::t(u"globaalitTermit.Etsi_viikonpaiva"));
    StaticText1->hide();
    EditField1->hide();
    PushButton1->hide();
    // Before the opening, the new title is enough: opened() sets the sizes of the name page first
    // and then lays out this page itself.
    if (m_avattu) {
        jarjestaViikonpaivaSivu();
    }
}

// The date row moves to the top of a short window; the opening has placed the window already.
void EtsiNimiPaiva::jarjestaViikonpaivaSivu()
{
    const auto nosta = [this](QWidget *ohjain, int ylareuna) {
        // Only the top edge changes. The placed rectangle is preferred to the present geometry,
        // which serves for a control that has none.
        const QRect r = placedRect(ohjain).value_or(ohjain->geometry());
        moveControl(ohjain, QRect(r.left(), ylareuna, r.width(), r.height()));
    };
    for (QWidget *o : {static_cast<QWidget *>(StaticText2), static_cast<QWidget *>(StaticText3), static_cast<QWidget *>(StaticText4)}) {
        nosta(o, 14);
    }
    nosta(viikonpaivannimi, 32);
    nosta(mallipaiva, 30);
    nosta(mallikuu, 30);
    for (QWidget *o : {paivakentta, kuukentta, vuosikentta}) {
        nosta(o, 31);
    }
    nosta(popuppaiva, 32);
    nosta(Popupkuukausi, 32);
    nosta(LittleArrows3, 29);
    nosta(PushButton2, 68);
    nosta(PushButton3, 68);
    // The buttons end at 88 after the move, so 110 leaves room below them.
    asetaKoko(QSize(content()->width(), korkeusViikonpaivalle));
}

bool EtsiNimiPaiva::onViikonpaivaSivu() const
{
    // The title is the page's only mark, so changing it elsewhere would also change which page
    // this window takes itself for.
    return windowTitle() == text::t(u"globaalitTermit.Etsi_viikonpaiva");
}

QString EtsiNimiPaiva::kontekstipaiva() const
{
    return m_kontekstipaiva;
}

void EtsiNimiPaiva::opened()
{
    asetaKoko(QSize(kapea, korkeusIlmanTuloksia));
    tarkistaIkkunaTilanne(m_app);
    for (QWidget *o :
        {static_cast<QWidget *>(LittleArrows3), static_cast<QWidget *>(paivakentta), static_cast<QWidget *>(kuukentta), static_cast<QWidget *>(vuosikentta)}) {
        o->setEnabled(true);
    }
    // Each of the three writes to a field runs that field's handler, so the weekday may be worked
    // out before all three are set.
    const QDate paiva = tanaan();
    mallipaiva->setText(QString::number(paiva.day()));
    paivakentta->setText(QString::number(paiva.day()));
    mallikuu->setText(QString::number(paiva.month()));
    kuukentta->setText(QString::number(paiva.month()));
    mallivuosi->setText(QString::number(paiva.year()));
    vuosikentta->setText(QString::number(paiva.year()));
    // A field that the day's computation filled already is not changed by its own write, so its
    // handling does not run again to empty the sample just set over it.
    naytaMallit();
    keskitaIkkuna(this);
    // From here on viikonpaivaSivuksi lays out the page at once instead of leaving it to the
    // opening.
    m_avattu = true;
    if (onViikonpaivaSivu()) {
        jarjestaViikonpaivaSivu();
    }
}

void EtsiNimiPaiva::activated()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible({u"TyokalutMenu"_s}, false);
    valikot.setVisible({u"FormatMenu"_s}, true);
}

void EtsiNimiPaiva::closed()
{
    tarkistaIkkunaTilanne(m_app, this);
}

void EtsiNimiPaiva::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    // Hiding comes first, so that a command in the hidden set which this window does use is shown
    // again by the next call.
    valikot.setVisible(MenuBar12::apuikkunoidenPiilotettavat(), false);
    valikot.setVisible(
        {u"ArkistoUusi"_s, u"KuukausikalenteriFontti"_s, u"KuukausikalenteriPeruskirjasimenkoko"_s, u"UntitledSeparator22"_s, u"MuotoNaytaruudukko"_s}, true);
    valikot.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi_hakuikkuna"));
    valikot.setEnabled({u"ArkistoUusi"_s}, true);
}

bool EtsiNimiPaiva::eventFilter(QObject *watched, QEvent *event)
{
    auto *kentta = qobject_cast<QLineEdit *>(watched);
    if (kentta && (kentta == paivakentta || kentta == kuukentta || kentta == vuosikentta)) {
        if (event->type() == QEvent::FocusIn) {
            // An empty field takes today's value as it gets the focus, which runs its handler as
            // well. The text is then selected so that typing replaces it.
            if (kentta->text().isEmpty()) {
                const QDate paiva = tanaan();
                kentta->setText(QString::number(kentta == paivakentta ? paiva.day() : kentta == kuukentta ? paiva.month() : paiva.year()));
            }
            kentta->selectAll();
        } else if (event->type() == QEvent::FocusOut && kentta == vuosikentta) {
            // The floor waits until the user leaves the field: a year being typed, such as 19 on
            // the way to 1985, is below the floor for a while.
            vuodenAlaraja();
        }
    }
    return platform::Window::eventFilter(watched, event);
}

void EtsiNimiPaiva::haeNimiPaiva(int rajaus)
{
    // The window is narrowed before anything else, as the resizing further down takes over the
    // width it finds.
    NaytaVuosiympyra(false);
    Vastaus->clear();
    const QString nimi = EditField1->text();
    if (nimi.isEmpty()) {
        return;
    }
    // There are three outcomes: nothing found, a single answer with its day and month but no rows,
    // or a list of rows. Only the last changes the window's height.
    const nimipaivahaku::Tulos tulos = nimipaivahaku::haeNimiPaiva(m_taulut, nimi, rajaus);
    ListBox1->clear();
    paivakentta->clear();
    kuukentta->clear();
    if (!tulos.loytyi) {
        Vastaus->setText(text::t(u"globaalitTermit.Nimea_ei_loytynyt"));
        rivimaara->clear();
        return;
    }
    if (tulos.rivit.isEmpty()) {
        // These writes run the fields' handlers, which name the weekday and enable the button for
        // the week.
        paivakentta->setText(QString::number(tulos.paiva));
        kuukentta->setText(QString::number(tulos.kuukausi));
        Vastaus->setText(tulos.lista);
        rivimaara->clear();
        return;
    }
    QList<QTreeWidgetItem *> rivit;
    rivit.reserve(tulos.rivit.size());
    for (const QStringList &rivi : tulos.rivit) {
        rivit.append(new QTreeWidgetItem(rivi));
    }
    {
        // The new rows are not a choice of the user.
        const QSignalBlocker esto(ListBox1);
        ListBox1->addTopLevelItems(rivit);
    }
    asetaKoko(QSize(content()->width(), korkeusTuloksin));
    rivimaara->setText(QString::number(rivit.size()));
}

void EtsiNimiPaiva::EditField1_TextChange(const QString &teksti)
{
    if (teksti.isEmpty()) {
        Vastaus->clear();
        ListBox1->clear();
        asetaKoko(QSize(content()->width(), korkeusIlmanTuloksia));
    }
    const qsizetype tahti = teksti.indexOf(u'*');
    // Only a star at either end is accepted, and only the first star is looked at. In "An*a" it is
    // at 2, before the last position 3, and the notice appears; "*na" and "An*" pass.
    if (tahti > 0 && tahti < teksti.size() - 1) {
        Vastaus->setText(text::t(u"globaalitTermit.Kaytettavissa_vain_haut"));
    } else {
        Vastaus->clear();
    }
}

void EtsiNimiPaiva::EditField1_ContextMenu(const QPoint &kohta)
{
    std::unique_ptr<QMenu> valikko(EditField1->createStandardContextMenu());
    QHash<QAction *, int> koodit;
    // The scopes are offered only for a search with a star; a plain name gets the field's standard
    // menu.
    if (EditField1->text().contains(u'*')) {
        for (const Rajaus &r : rajaukset) {
            koodit.insert(platform::addCommand(*valikko, r.nimi.toString(), text::t(r.avain)), r.koodi);
        }
    }
    // The standard commands, such as copying, send this signal too and are passed over because
    // they have no code. Capturing koodit by reference works because exec returns only after the
    // menu has closed.
    connect(valikko.get(), &QMenu::triggered, this, [this, &koodit](QAction *valittu) {
        if (koodit.contains(valittu)) {
            haeNimiPaiva(koodit.value(valittu));
        }
    });
    valikko->exec(EditField1->mapToGlobal(kohta));
}

void EtsiNimiPaiva::paivakentta_TextChange()
{
    // The writer that set this flag does the follow-up work itself.
    if (m_kirjoittaa) {
        return;
    }
    painikesaanto();
    const int paiva = arvo(paivakentta);
    if (!paivakentta->text().isEmpty() && paiva > 31) {
        // This write runs the handler again with 31, and that inner run names the weekday, so the
        // outer one stops here. Clearing a value below 1 works the same way.
        paivakentta->setText(u"31"_s);
        return;
    }
    if (!paivakentta->text().isEmpty() && paiva < 1) {
        paivakentta->clear();
        return;
    }
    teeviikonpaivannimi();
}

void EtsiNimiPaiva::kuukentta_TextChange()
{
    if (m_kirjoittaa) {
        return;
    }
    painikesaanto();
    const int kuukausi = arvo(kuukentta);
    if (!kuukentta->text().isEmpty() && kuukausi > 12) {
        kuukentta->setText(u"12"_s);
        return;
    }
    if (!kuukentta->text().isEmpty() && kuukausi < 1) {
        kuukentta->clear();
        return;
    }
    teeviikonpaivannimi();
    // The number of days offered depends on the month, so the menu of days is built anew.
    rakennaPopUpPaiva();
}

void EtsiNimiPaiva::vuosikentta_TextChange()
{
    if (m_kirjoittaa) {
        return;
    }
    const QString teksti = vuosikentta->text();
    if (!teksti.isEmpty() && arvo(vuosikentta) < 1) {
        vuosikentta->clear();
        return;
    }
    if (teksti.size() > 4) {
        // A fifth digit is dropped: 20245 becomes 2024, and the inner run started by this write
        // does the rest.
        vuosikentta->setText(teksti.left(4));
        return;
    }
    // A shorter year is still being typed. The weekday computation writes a whole date back into
    // the fields and would overwrite the unfinished digits.
    if (teksti.size() == 4) {
        teeviikonpaivannimi();
    }
    rakennaPopUpPaiva();
}

// Writes the fields back as one date without re-entering their handlers: the result is the one
// date a nested run would reach.
void EtsiNimiPaiva::teeviikonpaivannimi()
{
    const QDate paiva = tanaan();
    const viikonpaivahaku::Tulos tulos = viikonpaivahaku::teeviikonpaivannimi({paivakentta->text(), kuukentta->text(), vuosikentta->text()}, paiva);
    if (tulos.viikonpaiva > 0) {
        // Compared before the writes, since afterwards the fields and the result are the same.
        const bool paivaTaiKuu = tulos.kentat.paiva != paivakentta->text() || tulos.kentat.kuukausi != kuukentta->text();
        m_kirjoittaa = true;
        paivakentta->setText(tulos.kentat.paiva);
        if (tulos.kentat.kuukausi != kuukentta->text()) {
            kuukentta->setText(tulos.kentat.kuukausi);
        }
        vuosikentta->setText(tulos.kentat.vuosi);
        m_kirjoittaa = false;
        // Setting the index sends no activated signal, so the month is not written a second time.
        // Month 3 selects row 2.
        Popupkuukausi->setCurrentIndex(arvo(kuukentta) - 1);
        if (paivaTaiKuu) {
            // The silenced handlers of day and month would have done these two steps.
            painikesaanto();
            rakennaPopUpPaiva();
        }
        // Weekdays are numbered from 1 and the list from 0, so weekday 1 takes the first name.
        viikonpaivannimi->setText(text::list(u"globaalitTermit.Sunnuntai_Maanantai_Tiis").value(tulos.viikonpaiva - 1));
    }
    // Without a day the label keeps the weekday it last named.
    naytaMallit();
}

void EtsiNimiPaiva::naytaMallit()
{
    const QDate paiva = tanaan();
    // A sample has text only while its field is empty; otherwise it would show through what the
    // field holds.
    mallipaiva->setText(paivakentta->text().isEmpty() ? QString::number(paiva.day()) : QString());
    mallikuu->setText(kuukentta->text().isEmpty() ? QString::number(paiva.month()) : QString());
    mallivuosi->setText(vuosikentta->text().isEmpty() ? QString::number(paiva.year()) : QString());
}

void EtsiNimiPaiva::rakennaPopUpPaiva()
{
    popuppaiva->clear();
    const int paivia = viikonpaivahaku::paiviaKuussa(kuukentta->text(), vuosikentta->text(), tanaan());
    for (int paiva = 1; paiva <= paivia; ++paiva) {
        popuppaiva->addItem(QString::number(paiva));
    }
    // No day is marked as current; the chosen one stands in the day field, which this rebuilding
    // leaves alone.
    popuppaiva->setCurrentIndex(-1);
}

void EtsiNimiPaiva::painikesaanto()
{
    // The year is not asked for, as PushButton2_Action puts this year in place of an empty one.
    PushButton2->setEnabled(!paivakentta->text().isEmpty() && !kuukentta->text().isEmpty());
}

// The step is written without the year field's own handling, so that the down arrow's floor
// sees the stepped year before the weekday computation would take today's year for it.
void EtsiNimiPaiva::nuolenAskel(bool ylos, Qt::KeyboardModifiers nappaimet)
{
    // With an empty year field the first press only writes this year; stepping begins with the
    // next one. The size of the step depends on the modifier keys held.
    QString vuosi = QString::number(tanaan().year());
    if (!vuosikentta->text().isEmpty()) {
        const int askel = viikonpaivahaku::askel(nappaimet);
        vuosi = QString::number(arvo(vuosikentta) + (ylos ? askel : -askel)).left(4);
    }
    m_kirjoittaa = true;
    vuosikentta->setText(vuosi);
    m_kirjoittaa = false;
    if (!ylos) {
        // One step down from 1754 gives 1753, which is put back to 1754 here with a message.
        vuodenAlaraja();
    }
    // The silent write above skipped the year field's handler, so its two follow-up steps are
    // taken here.
    teeviikonpaivannimi();
    rakennaPopUpPaiva();
}

// A year before 1754 becomes 1754, and the user is told why.
bool EtsiNimiPaiva::vuodenAlaraja()
{
    // An empty year is let through, since it stands for the current year.
    if (vuosikentta->text().isEmpty() || arvo(vuosikentta) >= viikonpaivahaku::alinVuosi) {
        return false;
    }
    // The field is corrected before the message opens. If the dialog takes the focus from the year
    // field, eventFilter calls this method again, and it then finds a valid year and does not
    // repeat the message.
    vuosikentta->setText(QString::number(viikonpaivahaku::alinVuosi));
    platform::dialogs::tell({.title = u"globaalitTermit.Orvelia_ei_nayta_vuosia"}, this);
    return true;
}

void EtsiNimiPaiva::PushButton2_Action()
{
    // Checked here as well, because the year field may still have the focus when the button is
    // pressed.
    vuodenAlaraja();
    const int vuosi = vuosikentta->text().isEmpty() ? tanaan().year() : arvo(vuosikentta);
    // A day past its month's end runs on into the next month.
    const QDate paivays = QDate(vuosi, qBound(1, arvo(kuukentta), 12), 1).addDays(arvo(paivakentta) - 1);
    // Day 31 with month 4 is counted 30 days on from 1 April, so it goes out as 1 May.
    Q_EMIT viikkoPyydetty(paivays.day(), paivays.month(), paivays.year());
}

void EtsiNimiPaiva::ListBox1_Change()
{
    const QList<QTreeWidgetItem *> valitut = ListBox1->selectedItems();
    // A selection that has gone away, as when the list is emptied, leaves the date fields
    // untouched.
    if (valitut.isEmpty()) {
        return;
    }
    const QTreeWidgetItem *rivi = valitut.first();
    // A date such as 24.6. splits into 24, 6 and an empty rest; value() gives an empty string for
    // a part that is missing.
    const QStringList osat = rivi->text(0).split(u'.');
    paivakentta->setText(QString::number(int(platform::numericValue(osat.value(0)))));
    kuukentta->setText(QString::number(int(platform::numericValue(osat.value(1)))));
    Vastaus->setText(rivi->text(1));
    if (rivi->text(1) == ortodoksiset()) {
        AvaaVuosiympyra(EditField1->text(), rivi->text(0));
    } else {
        NaytaVuosiympyra(false);
    }
}

void EtsiNimiPaiva::kontekstiKlikkaus()
{
    const int paiva = arvo(paivakentta);
    const int kuukausi = arvo(kuukentta);
    if (paiva > 0 && kuukausi > 0) {
        // The year is the current one, not that of the year field: day 24 and month 6 give 24.6.
        // followed by this year.
        m_kontekstipaiva = QString::number(paiva) + u'.' + QString::number(kuukausi) + u'.' + QString::number(tanaan().year());
    }
}

void EtsiNimiPaiva::ListBox1_ContextMenu(const QPoint &kohta)
{
    // The date is stored before the menu opens, as the anniversaries command sends it on.
    kontekstiKlikkaus();
    QMenu valikko;
    platform::addCommand(valikko, u"Ikkunatmerkkipaivat"_s, text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaMerkkipaivat"));
    if (EditField1->text().contains(u'*')) {
        platform::addCommand(valikko, u"LajitteleNimenMukaan"_s, text::t(u"globaalitTermit.Lajittele_nimen_mukaan"));
    }
    connect(&valikko, &QMenu::triggered, this, [this](const QAction *valittu) {
        listanValikonToiminto(valittu->data().toString());
    });
    // A scrolling view reports the position relative to its viewport, so it is converted from
    // there and not from the list itself.
    valikko.exec(ListBox1->viewport()->mapToGlobal(kohta));
}

void EtsiNimiPaiva::listanValikonToiminto(const QString &teksti)
{
    // Commands are told apart by their catalogue text, so the keys here must stay the same as
    // those used to build the menu.
    if (teksti == text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaMerkkipaivat")) {
        Q_EMIT merkkipaivatPyydetty(m_kontekstipaiva);
    } else if (teksti == text::t(u"globaalitTermit.Lajittele_nimen_mukaan")) {
        ListBox1->sortItems(1, Qt::AscendingOrder);
    }
}

void EtsiNimiPaiva::AvaaVuosiympyra(const QString &nimi, const QString &paivays)
{
    QList<int> nimipaivat;
    const QString orto = ortodoksiset();
    // The whole list is gone through, not just the chosen row: the circle gets the day of the year
    // of each Orthodox row, with the chosen date as its target.
    for (int i = 0; i < ListBox1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *rivi = ListBox1->topLevelItem(i);
        if (rivi->text(1) == orto) {
            nimipaivat.append(vuosiympyra::paivaVuosipaivaksi(rivi->text(0)));
        }
    }
    const vuosiympyra::Ympyra ympyra = vuosiympyra::avaa(nimipaivat, vuosiympyra::paivaVuosipaivaksi(paivays));
    // A target of 0 means there is no day to point at, and the window keeps its size.
    if (ympyra.kohde == 0) {
        return;
    }
    VuosiympyraLuokka1->aseta(nimi, ympyra);
    NaytaVuosiympyra(true);
}

void EtsiNimiPaiva::NaytaVuosiympyra(bool nayta)
{
    if (nayta) {
        // The circle ends at 401, so the height is raised to at least 410; a taller window keeps
        // its height. Closing the circle takes back only the width.
        asetaKoko(QSize(levea, qMax(content()->height(), korkeusYmpyralla)));
        VuosiympyraLuokka1->update();
    } else {
        asetaKoko(QSize(kapea, content()->height()));
    }
}

// Only the program sizes the window, to the size of what it shows: the user cannot widen it onto
// a year circle that no name day has opened.
void EtsiNimiPaiva::asetaKoko(const QSize &koko)
{
    fixContentSize(koko);
}
