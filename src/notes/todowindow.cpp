#include "notes/todowindow.h"

#include "almanac/viikkokalenteri.h"
#include "notes/calendar.h"
#include "notes/pienikalenteri.h"
#include "notes/tehtavasaannot.h"
#include "platform/clock.h"
#include "platform/columnshares.h"
#include "platform/columnwidths.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/launch.h"
#include "platform/listrows.h"
#include "platform/menus.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/painting.h"
#include "platform/readableink.h"
#include "platform/spelling.h"
#include "platform/textarea.h"
#include "platform/textpanels.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"
#include "ui/ristiriidat.h"
#include "ui/smartsplitter.h"
#include "ui/tallentamatonteksti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

constexpr int sarakkeita = 15;
// Cell 15 belongs to no column: it is kept as data of cell 0.
constexpr int ilmoitusRooli = Qt::UserRole + 1;
// The urgency of a row's task at the last rebuild, kept on cell 0 so that a change of the
// appearance recolours the rows without judging them again.
constexpr int kiireRooli = Qt::UserRole + 2;
const QColor kiireenVari(163, 0, 0);
const QColor vapaanVari(75, 145, 106);

// The text colour of a task that is neither urgent nor free, in the present appearance.
QColor normaaliVari()
{
    return pictures::isDarkMode() ? QColor(Qt::white) : QColor(Qt::black);
}

// Cells 1 on in the colour of the urgency kept on cell 0.
void varitaRivi(QTreeWidgetItem *rivi, const QColor &normaali)
{
    const auto kiire = static_cast<tehtavasaannot::Kiire>(rivi->data(0, kiireRooli).toInt());
    const QBrush vari(kiire == tehtavasaannot::Kiire::Kiireellinen ? kiireenVari : kiire == tehtavasaannot::Kiire::Vapaa ? vapaanVari : normaali);
    for (int s = 1; s < sarakkeita; ++s) {
        rivi->setForeground(s, vari);
    }
}

// What the rows of one fill share, worked out once: the moment urgency and bold are judged at,
// the two fonts, the normal colour and the weekday names. Each row is written whole, so that one
// not yet in the table tells the table nothing cell by cell.
class Rivinteko
{
public:
    Rivinteko(const QFont &kirjain, qint64 etumatkaPaivina)
        : m_nyt(platform::Date::now())
        , m_raja(platform::Date::fromTotalSeconds(m_nyt.totalSeconds() + etumatkaPaivina * 86400))
        , m_tavallinen(kirjain)
        , m_lihava(kirjain)
        , m_normaali(normaaliVari())
    {
        m_tavallinen.setBold(false);
        m_lihava.setBold(true);
    }

    // The texts, the notification, the done box, the bold of cells 1 to 13, the urgency and its
    // colour.
    void kirjoita(QTreeWidgetItem *rivi, const ToDoItem &tehtava) const
    {
        const auto solut = m_solut(tehtava);
        for (int i = 0; i < sarakkeita; ++i) {
            rivi->setText(i, solut[std::size_t(i)]);
        }
        rivi->setData(0, ilmoitusRooli, solut[15]);
        rivi->setCheckState(0, tehtava.Valmis ? Qt::Checked : Qt::Unchecked);
        const QFont &fontti = tehtavasaannot::lihavoitu(tehtava, m_raja) ? m_lihava : m_tavallinen;
        for (int i = 1; i <= 13; ++i) {
            rivi->setFont(i, fontti);
        }
        rivi->setData(0, kiireRooli, static_cast<int>(tehtavasaannot::kiire(tehtava, m_nyt)));
        varitaRivi(rivi, m_normaali);
    }

private:
    platform::Date m_nyt;
    platform::Date m_raja;
    QFont m_tavallinen;
    QFont m_lihava;
    QColor m_normaali;
    tehtavasaannot::Rivisolut m_solut;
};

enum Kentta { Id, Nimi, Asiakas, Kategoria, Luotu, Deadline, Valmiina, Kuvaus, Paivittain };

// A heading click on a shown date column sorts by its hidden SQL text.
int lajitteluSarake(int sarake)
{
    switch (sarake) {
    case 8:
    case 9:
        return 5;
    case 10:
    case 11:
        return 4;
    case 12:
    case 13:
        return 6;
    default:
        return sarake;
    }
}

// Column 0 keeps the row's key beside its done box for the handlers; only the box is drawn, in
// the style's own colours, so that a tick shows on every row, selected or not.
class ValmisRuutu : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    }
};

QToolButton *pyoreaPainike(QWidget *vanhempi, const QString &nimi, const QString &teksti, const QString &vihje)
{
    auto *painike = new QToolButton(vanhempi);
    painike->setObjectName(nimi);
    painike->setText(teksti);
    painike->setToolTip(vihje);
    painike->setFocusPolicy(Qt::NoFocus);
    return painike;
}

// A list whose rows the user reorders by dragging; it tells where the dragged row went.
class SiirrettavaLista : public QTreeWidget
{
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

Q_SIGNALS:
    void riviSiirretty(int mista, int mihin);
    // Tab ended the editing of a cell.
    void tabulaattori(int rivi, int sarake);

protected:
    void closeEditor(QWidget *editori, QAbstractItemDelegate::EndEditHint vihje) override
    {
        const QModelIndex kohta = currentIndex();
        if (vihje != QAbstractItemDelegate::EditNextItem) {
            QTreeWidget::closeEditor(editori, vihje);
            return;
        }
        QTreeWidget::closeEditor(editori, QAbstractItemDelegate::NoHint);
        Q_EMIT tabulaattori(kohta.row(), kohta.column());
    }
    void dropEvent(QDropEvent *event) override
    {
        QTreeWidgetItem *rivi = currentItem();
        const int mista = indexOfTopLevelItem(rivi);
        QTreeWidget::dropEvent(event);
        const int mihin = indexOfTopLevelItem(rivi);
        if (rivi && mista >= 0 && mihin >= 0 && mista != mihin) {
            Q_EMIT riviSiirretty(mista, mihin);
        }
    }
};

} // namespace

ToDoWindow::ToDoWindow(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setObjectName(u"ToDoWindow"_s);
    setWindowTitle(text::t(u"globaalitTermit.Orvelia_tehtavat") + u"[*]"_s);
    setDesignSize(QSize(800, 506));
    setMinimumSize(800, 464);
    setMaximumSize(32000, 32000);
    m_suunnat.fill(Qt::AscendingOrder);
    rakennaOhjaimet();
    liitaValikot();
    // A field applies what was typed as the focus leaves it, also for a click on the page.
    platform::clickTakesFocus(content());
}

ToDoWindow::~ToDoWindow()
{
    // The fields give up the focus as they are deleted, after this window's own part is gone.
    disconnect(m_fokusYhteys);
}

const QList<ToDoItem> &ToDoWindow::tehtavat() const
{
    return mItems;
}

const QString &ToDoWindow::tiedosto() const
{
    return mToDoFile;
}

// Building --------------------------------------------------------------------------------------

void ToDoWindow::rakennaOhjaimet()
{
    rakennaTaulukko();
    rakennaPainikkeet();
    rakennaKentat();
    rakennaAlakentat();
    rakennaPaivavalitsin();
    rakennaJakaja();
    rakennaPiilotetut();
    // The keyboard goes through the table and the fields in the row's order, then the description.
    const std::array<QWidget *, 9> jarjestys {TehtavaLista,
        tehtavakentta[Nimi],
        tehtavakentta[Asiakas],
        tehtavakentta[Kategoria],
        tehtavakentta[Deadline],
        klokentta[0],
        klokentta[1],
        tehtavakentta[Paivittain],
        kuvaus};
    for (std::size_t i = 1; i < jarjestys.size(); ++i) {
        setTabOrder(jarjestys[i - 1], jarjestys[i]);
    }
}

void ToDoWindow::rakennaTaulukko()
{
    TehtavaLista = new QTreeWidget(content());
    TehtavaLista->setObjectName(u"TehtavaLista"_s);
    TehtavaLista->setColumnCount(sarakkeita);
    TehtavaLista->setRootIsDecorated(false);
    TehtavaLista->setSortingEnabled(false);
    TehtavaLista->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the columns the user widened past the table's width scroll.
    TehtavaLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TehtavaLista->setHeaderLabels({u"\u221A"_s,
        text::t(u"globaalitTermit.Tehtava"),
        text::t(u"globaalitTermit.Asiakas"),
        text::t(u"globaalitTermit.Kategoria"),
        text::t(u"globaalitTermit.Luotu_SQL_paivays"),
        text::t(u"globaalitTermit.Deadline_SQL_paivays"),
        text::t(u"globaalitTermit.Valmiina_SQL_paivays"),
        text::t(u"globaalitTermit.Kuvaus"),
        u" "_s,
        text::t(u"globaalitTermit.Deadline"),
        u" "_s,
        text::t(u"globaalitTermit.Luotu"),
        u" "_s,
        text::t(u"globaalitTermit.Valmiina"),
        text::t(u"globaalitTermit.Nayta_paivittaistapahtum_5")});
    // The urgent rows' dark red and the free rows' green turn lighter on a dark desktop.
    TehtavaLista->setItemDelegate(new platform::ReadableInkDelegate(TehtavaLista));
    TehtavaLista->setItemDelegateForColumn(0, new ValmisRuutu(TehtavaLista));
    TehtavaLista->header()->setSectionsClickable(true);
    TehtavaLista->header()->setSortIndicatorShown(false);
    place(TehtavaLista, QRect(14, 49, 620, 139), platform::anchorTopLeft | platform::Anchor::Right);
    connect(TehtavaLista, &QTreeWidget::itemSelectionChanged, this, &ToDoWindow::naytaValittu);
    connect(TehtavaLista, &QTreeWidget::itemChanged, this, &ToDoWindow::valmisMuuttui);
    connect(TehtavaLista->header(), &QHeaderView::sectionClicked, this, &ToDoWindow::otsikkoaNapautettu);
    // The shares follow the table's width; a column the user resized keeps its pixels.
    m_osuudet = new platform::ColumnShares(TehtavaLista, [this](int leveys) {
        return sarakeleveydet(leveys);
    });
}

void ToDoWindow::rakennaPainikkeet()
{
    BtnAddItem = pyoreaPainike(content(), u"BtnAddItem"_s, u"+"_s, text::t(u"globaalitTermit.Lisaa"));
    BtnAddItem->setEnabled(false);
    place(BtnAddItem, QRect(14, 12, 26, 26));
    connect(BtnAddItem, &QToolButton::clicked, this, &ToDoWindow::lisaa);

    BtnRemoveItem = pyoreaPainike(content(), u"BtnRemoveItem"_s, u"-"_s, text::t(u"globaalitTermit.Poista"));
    BtnRemoveItem->setEnabled(false);
    place(BtnRemoveItem, QRect(54, 12, 26, 26));
    connect(BtnRemoveItem, &QToolButton::clicked, this, &ToDoWindow::poista);

    BtnEiValmiita = pyoreaPainike(content(), u"BtnEiValmiita"_s, u"\u221A"_s, QString());
    BtnEiValmiita->setCheckable(true);
    BtnEiValmiita->setChecked(m_app.naytaTehtavalistanVanhat);
    place(BtnEiValmiita, QRect(94, 12, 26, 26));
    BtnEiValmiita->setToolTip(valmiidenVihje());
    connect(BtnEiValmiita, &QToolButton::clicked, this, &ToDoWindow::valmiitNakyviin);

    const std::array<QString, 2> kaikki {text::t(u"globaalitTermit.Kaikki_asiakkaat"), text::t(u"globaalitTermit.Kaikki_kategoriat")};
    for (int i = 0; i < 2; ++i) {
        auto *pop = new QComboBox(content());
        pop->setObjectName(u"valintapop%1"_s.arg(i));
        pop->addItem(kaikki[i]);
        place(pop, QRect(181 + 171 * i, 15, 150, 20));
        // Only the user's choice refills the table, never a rebuild of the rows.
        connect(pop, &QComboBox::activated, this, [this, i](int rivi) {
            popupinpaikat[i] = rivi;
            tyhjennaJaTayta();
        });
        valintapop[i] = pop;
    }
}

void ToDoWindow::rakennaKentat()
{
    struct Paikka {
        int kentta;
        QRect rect;
        platform::Anchors ankkurit;
        QStringView otsikko;
        QRect otsikonRect;
    };
    const platform::Anchors ylaOikea = platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right;
    const Paikka paikat[] = {
        {Nimi, QRect(14, 223, 221, 22), platform::anchorTopLeft | platform::Anchor::Right, u"globaalitTermit.Tehtava", QRect(14, 200, 54, 20)},
        {Asiakas, QRect(247, 223, 142, 22), ylaOikea, u"globaalitTermit.Asiakas", QRect(250, 200, 54, 20)},
        {Kategoria, QRect(401, 223, 142, 22), ylaOikea, u"globaalitTermit.Kategoria", QRect(404, 200, 54, 20)},
        {Deadline, QRect(554, 223, 97, 22), ylaOikea, u"globaalitTermit.Deadline_paiva", QRect(558, 200, 103, 20)},
        {Paivittain, QRect(554, 257, 97, 22), ylaOikea, u"globaalitTermit.Nayta_paivittaistapahtum_5", QRect(360, 259, 180, 20)},
        // Kept out of view: the id, creation and completion texts.
        {Id, QRect(-30, -55, 42, 22), platform::anchorTopLeft, {}, {}},
        {Luotu, QRect(106, -54, 85, 22), platform::anchorTopLeft, {}, {}},
        {Valmiina, QRect(276, -55, 75, 22), platform::anchorTopLeft, {}, {}},
    };
    for (const Paikka &p : paikat) {
        auto *kentta = new QLineEdit(content());
        kentta->setObjectName(u"tehtavakentta%1"_s.arg(p.kentta));
        kentta->setReadOnly(p.kentta == Id || p.kentta == Luotu || p.kentta == Valmiina);
        place(kentta, p.rect, p.ankkurit);
        connect(kentta, &QLineEdit::textEdited, this, [this, i = p.kentta] {
            kenttaMuuttui(i);
        });
        tehtavakentta[p.kentta] = kentta;
        if (!p.otsikko.isEmpty()) {
            auto *otsikko = new QLabel(text::t(p.otsikko), content());
            otsikko->setObjectName(u"otsikkoteksti%1"_s.arg(p.kentta == Paivittain ? 10 : p.kentta));
            otsikko->setFont(platform::painting::smallSystemFont());
            if (p.kentta == Paivittain) {
                otsikko->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // A caption keeps its width: over a field that stretches with the window it stays
            // where the field begins, so that its text shows whole at every width.
            const bool venyva = p.ankkurit.testFlag(platform::Anchor::Left) && p.ankkurit.testFlag(platform::Anchor::Right);
            place(otsikko, platform::wholeTextRect(otsikko, p.otsikonRect), venyva ? platform::anchorTopLeft : p.ankkurit);
            // The caption names its field to assistive technology.
            otsikko->setBuddy(kentta);
            otsikkoteksti[p.kentta == Paivittain ? 10 : p.kentta] = otsikko;
        }
    }
    const std::array<QString, 2> otsikot {text::t(u"globaalitTermit.Asiakas"), text::t(u"globaalitTermit.Kategoria")};
    for (int i = 0; i < 2; ++i) {
        auto *pop = new QComboBox(content());
        pop->setObjectName(u"syottoPop%1"_s.arg(i));
        pop->setFont(platform::painting::smallSystemFont());
        pop->addItem(otsikot[i]);
        pop->setCurrentIndex(-1);
        place(pop, QRect(374 + 152 * i, 200, 18, 20), ylaOikea);
        // No choice stays shown, so the same value can be chosen again at once.
        connect(pop, &QComboBox::activated, this, [this, i](int rivi) {
            tehtavakentta[Asiakas + i]->setText(syottoPop[i]->itemText(rivi));
            kenttaMuuttui(Asiakas + i);
            syottoPop[i]->setCurrentIndex(-1);
        });
        syottoPop[i] = pop;
    }
}

void ToDoWindow::rakennaAlakentat()
{
    const platform::Anchors ylaOikea = platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right;
    const std::array<QStringView, 2> otsikot {u"globaalitTermit.tunti_2", u"globaalitTermit.min"};
    for (int i = 0; i < 2; ++i) {
        auto *aika = new QLineEdit(content());
        aika->setObjectName(u"klokentta%1"_s.arg(i));
        aika->setAlignment(Qt::AlignRight);
        aika->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,2}"_s), aika));
        platform::numberfield::take(aika, 2);
        place(aika, QRect(674 + 57 * i, 223, 49, 22), ylaOikea);
        // Every change, also a digit typed over another in a full field.
        connect(aika, &QLineEdit::textChanged, this, [this, i] {
            aikaMuuttui(i);
        });
        // Read as the field is left; a time that comes without the focus is read as it comes,
        // once the field has corrected it.
        connect(aika, &QLineEdit::textEdited, this, [this, aika, i] {
            if (!aika->hasFocus()) {
                QMetaObject::invokeMethod(
                    this,
                    [this, i] {
                        aikaJatetty(i);
                    },
                    Qt::QueuedConnection);
            }
        });
        klokentta[i] = aika;
        auto *otsikko = new QLabel(text::t(otsikot[i]), content());
        otsikko->setObjectName(u"otsikkoteksti%1"_s.arg(8 + i));
        otsikko->setFont(platform::painting::smallSystemFont());
        // Centred in its box like the other captions of the row, so that all read on one line.
        otsikko->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(otsikko, platform::wholeTextRect(otsikko, QRect(i == 0 ? 691 : 751, 200, i == 0 ? 35 : 29, 20)), ylaOikea);
        otsikko->setBuddy(aika);
        otsikkoteksti[8 + i] = otsikko;
    }
    CheckBoxIlmoitusviesti = new QCheckBox(text::t(u"globaalitTermit.Ilmoitusviesti"), content());
    CheckBoxIlmoitusviesti->setObjectName(u"CheckBoxIlmoitusviesti"_s);
    CheckBoxIlmoitusviesti->setFont(platform::painting::smallSystemFont());
    place(CheckBoxIlmoitusviesti, QRect(673, 258, 121, 20), ylaOikea);
    connect(CheckBoxIlmoitusviesti, &QCheckBox::clicked, this, &ToDoWindow::CheckBoxIlmoitusviesti_Action);

    auto *otsikko = new QLabel(text::t(u"globaalitTermit.Kuvaus"), content());
    otsikko->setObjectName(u"otsikkoteksti7"_s);
    otsikko->setFont(platform::painting::smallSystemFont());
    place(otsikko, QRect(14, 267, 70, 20));
    otsikkoteksti[Kuvaus] = otsikko;
    kuvaus = new platform::TextArea(content());
    kuvaus->setObjectName(u"tehtavakentta7"_s);
    kuvaus->setAcceptRichText(false);
    platform::tabMovesFocus(kuvaus);
    otsikko->setBuddy(kuvaus);
    platform::spelling::enable(kuvaus);
    platform::textpanels::useFindBar(kuvaus);
    place(kuvaus, QRect(14, 290, 766, 197), platform::anchorAll);
    kuvaus->viewport()->installEventFilter(this);
    // Every change but the window's own fill, also one dropped from another program while another
    // control has the focus.
    connect(kuvaus, &QTextEdit::textChanged, this, [this] {
        kenttaMuuttui(Kuvaus);
    });
    for (QLineEdit *kentta : {tehtavakentta[Nimi], tehtavakentta[Asiakas], tehtavakentta[Kategoria]}) {
        platform::spelling::enable(kentta);
    }
}

void ToDoWindow::rakennaPaivavalitsin()
{
    const platform::Anchors ylaOikea = platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right;
    struct Siirto {
        QStringView teksti;
        QStringView vihje;
        QRect rect;
    };
    const std::array<Siirto, 3> siirrot {{
        {u"<", u"globaalitTermit.Edelllinen_kuukausi", QRect(673, 36, 30, 22)},
        {u">", u"globaalitTermit.Seuraava_kuukausi", QRect(749, 36, 30, 22)},
        {u"\u0398", u"globaalitTermit.Kuluva_kuukausi", QRect(713, 36, 26, 22)},
    }};
    for (int i = 0; i < 3; ++i) {
        const Siirto &s = siirrot[std::size_t(i)];
        QToolButton *painike = pyoreaPainike(content(), u"siirtopainike%1"_s.arg(i), s.teksti.toString(), text::t(s.vihje));
        painike->setFont(platform::painting::smallSystemFont());
        place(painike, s.rect, ylaOikea);
        connect(painike, &QToolButton::clicked, this, [this, i] {
            siirtopainike_Action(i);
        });
        siirtopainike[std::size_t(i)] = painike;
    }
    for (int i = 0; i < 6; ++i) {
        auto *numero = new QLabel(content());
        numero->setObjectName(u"viikkonumero%1"_s.arg(i));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont fontti = numero->font();
        fontti.setPixelSize(9);
        fontti.setBold(true);
        numero->setFont(fontti);
        place(numero, QRect(646, 93 + 15 * i, 18, 16), ylaOikea);
        viikkonumero[std::size_t(i)] = numero;
    }
    Canvas1 = new Calendar(content());
    Canvas1->setObjectName(u"Canvas1"_s);
    Canvas1->setContextMenuPolicy(Qt::CustomContextMenu);
    place(Canvas1, QRect(674, 65, 106, 121), ylaOikea);
    connect(Canvas1, &Calendar::DateChoosen, this, &ToDoWindow::Canvas1_DateChoosen);
    connect(Canvas1, &QWidget::customContextMenuRequested, this, &ToDoWindow::Canvas1_ConstructContextualMenu);

    BtnTyhjennaKentat = pyoreaPainike(content(), u"BtnTyhjennaKentat"_s, u"\u2205"_s, text::t(u"globaalitTermit.Tyhjenna_kentat"));
    place(BtnTyhjennaKentat, QRect(134, 12, 26, 26));
    connect(BtnTyhjennaKentat, &QToolButton::clicked, this, &ToDoWindow::tyhjennaValinta);

    // A date chosen in the picker goes to the date field that has the focus; the picker never takes it.
    m_fokusYhteys = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *vanha, QWidget *uusi) {
        for (int i = 0; i < 2; ++i) {
            if (vanha && vanha == klokentta[std::size_t(i)]) {
                aikaJatetty(i);
            }
        }
        fokusMuuttui(uusi);
        for (const int kentta : {int(Deadline), int(Paivittain)}) {
            if (vanha && vanha == tehtavakentta[std::size_t(kentta)]) {
                paivaKenttaJatetty(kentta);
            }
        }
    });
}

void ToDoWindow::rakennaJakaja()
{
    SmartSplitter1 = new SmartSplitter(content());
    SmartSplitter1->setObjectName(u"SmartSplitter1"_s);
    SmartSplitter1->setFocusPolicy(Qt::NoFocus);
    place(SmartSplitter1, QRect(14, 189, 766, 11), platform::anchorTopLeft | platform::Anchor::Right);
    SmartSplitter1->hide();
    connect(SmartSplitter1, &SmartSplitter::Open, this, &ToDoWindow::SmartSplitter1_Open);
    connect(SmartSplitter1, &SmartSplitter::Moved, this, &ToDoWindow::SmartSplitter1_Moved);
}

void ToDoWindow::rakennaPiilotetut()
{
    // A second row of the command buttons, left of the content and never seen.
    const std::array<QStringView, 4> tekstit {u"+", u"-", u"\u221A", u"\u2205"};
    const std::array<QStringView, 4> vihjeet {u"globaalitTermit.Lisaa", u"globaalitTermit.Poista", {}, u"globaalitTermit.Tyhjenna_kentat"};
    for (int i = 0; i < 4; ++i) {
        auto *painike = new QPushButton(tekstit[std::size_t(i)].toString(), content());
        painike->setObjectName(u"Painike%1"_s.arg(i));
        painike->setToolTip(vihjeet[std::size_t(i)].isEmpty() ? QString() : text::t(vihjeet[std::size_t(i)]));
        painike->setEnabled(i >= 2);
        place(painike, QRect(std::array {-253, -213, -173, -135}[std::size_t(i)], 26, i == 0 ? 32 : 26, 26));
        connect(painike, &QPushButton::clicked, this, [this, i] {
            Painike_Action(i);
        });
        Painike[std::size_t(i)] = painike;
    }
    auto *label = new QLabel(content());
    label->setObjectName(u"Label1"_s);
    // An empty strip: a bar snapped to the bottom edge lies under it and still takes the drag.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(label, QRect(14, 486, 761, 20), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);

    tilapaiskentta = new platform::TextArea(content());
    tilapaiskentta->setObjectName(u"tilapaiskentta"_s);
    QFont fontti = tilapaiskentta->font();
    fontti.setPixelSize(11);
    tilapaiskentta->setFont(fontti);
    place(tilapaiskentta, QRect(-57, 51, 38, 63));

    auto *lista = new SiirrettavaLista(content());
    LBToDoList = lista;
    LBToDoList->setObjectName(u"LBToDoList"_s);
    LBToDoList->setColumnCount(3);
    LBToDoList->setHeaderLabels(text::t(u"globaalitTermit.Tehtava_Kategoria_Dead_l").split(u'\t'));
    LBToDoList->setRootIsDecorated(false);
    LBToDoList->setDragDropMode(QAbstractItemView::InternalMove);
    LBToDoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    place(LBToDoList, QRect(444, -50, 118, 16));
    connect(LBToDoList, &QTreeWidget::itemDoubleClicked, this, &ToDoWindow::LBToDoList_DoubleClick);
    connect(LBToDoList, &QTreeWidget::itemChanged, this, &ToDoWindow::LBToDoList_CellAction);
    connect(LBToDoList, &QTreeWidget::itemSelectionChanged, this, &ToDoWindow::LBToDoList_Change);
    connect(lista, &SiirrettavaLista::riviSiirretty, this, &ToDoWindow::LBToDoList_DragReorderRows);
    connect(lista, &SiirrettavaLista::tabulaattori, this, &ToDoWindow::LBToDoList_CellKeyDown);
    // Column 0 is a check-box column: every row added gets its box, unchecked unless it has one.
    connect(LBToDoList->model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &isa, int alku, int loppu) {
        if (isa.isValid()) {
            return;
        }
        const QSignalBlocker esto(LBToDoList);
        for (int i = alku; i <= loppu; ++i) {
            QTreeWidgetItem *rivi = LBToDoList->topLevelItem(i);
            rivi->setFlags(rivi->flags() | Qt::ItemIsUserCheckable);
            if (rivi->data(0, Qt::CheckStateRole).isNull()) {
                rivi->setCheckState(0, Qt::Unchecked);
            }
        }
    });

    EFToDoField = new QLineEdit(content());
    EFToDoField->setObjectName(u"EFToDoField"_s);
    place(EFToDoField, QRect(663, -54, 45, 21), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right);
    connect(EFToDoField, &QLineEdit::textChanged, this, &ToDoWindow::EFToDoField_TextChange);
}

void ToDoWindow::liitaValikot()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    platform::MenuHandlers &kasittelijat = valikot.handlers(this);
    kasittelijat.setEnableMenuItems([this] {
        paivitaValikot();
    });
    kasittelijat.addCommands(this,
        {
            {u"ArkistoTallenna", &ToDoWindow::ArkistoTallenna},
            {u"ArkistoPalaaTallennettuun", &ToDoWindow::ArkistoPalaaTallennettuun},
            {u"FileSave", &ToDoWindow::FileSave},
            {u"FileSulje", &ToDoWindow::FileSulje},
            {u"FilekMemoMenuPrintSetUp", &ToDoWindow::_FilekMemoMenuPrintSetUp_Action},
            {u"FileMemoMenuPrint", &ToDoWindow::_FileMemoMenuPrint_Action},
            {u"EditClear", &ToDoWindow::_EditClear_Action},
            {u"FindFind", &ToDoWindow::_FindFind_Action},
            {u"FindFindAgain", &ToDoWindow::_FindFindAgain_Action},
        });
}

// Opening and closing ---------------------------------------------------------------------------

void ToDoWindow::opened()
{
    asetaPaikka();
    // The bar sets itself up as it is shown: only once the window has its size, or the attached
    // controls would keep the places of a window not yet laid out.
    SmartSplitter1->show();
    // Only once the bar has its limits from its controls: until then it stops 260 pixels from the
    // top, and a place above that would come back lower than the user left it.
    palautaJakajanPaikka();
    if (const std::optional<QString> polku = luettavaPolku()) {
        if (ReadToDoList(*polku)) {
            viePaivittaistapahtumiinTehtavalistalta();
        }
    }
    setWindowModified(false);
    piilotaKentat();
    lajitteleTallennettuun();
    const QSize koko = Canvas1->avaa();
    replace(Canvas1, QRect(674, 65, koko.width(), koko.height()));
    const platform::Date nyt = platform::Date::now();
    taytaViikkonumerot(nyt.year(), nyt.month());
    connect(&m_app, &App::ulkoasuMuuttui, this, &ToDoWindow::ModePaivitys);
    if (!m_app.printteriAsetukset.isEmpty()) {
        sivuasetukset = m_app.printteriAsetukset;
    }
}

void ToDoWindow::asetaPaikka()
{
    const auto &paikka = m_app.tehtavaIkkunaLeTo;
    const auto &koko = m_app.tehtavaIkkunaWiHe;
    // Centred, or placed, at the designed size: a stored size follows.
    if (paikka[1] > 50) {
        // The stored place is the content's, as geometry() gives it, not the frame's.
        setGeometry(QRect(QPoint(paikka[0] > 0 ? static_cast<int>(paikka[0]) : geometry().left(), static_cast<int>(paikka[1])), geometry().size()));
    } else {
        keskitaIkkuna(this);
    }
    QSize uusi = size();
    if (koko[0] >= minimumWidth()) {
        uusi.setWidth(static_cast<int>(std::min<qint64>(koko[0], maximumWidth())));
    }
    if (koko[1] >= minimumHeight()) {
        uusi.setHeight(static_cast<int>(std::min<qint64>(koko[1], maximumHeight())));
    }
    resize(uusi);
    m_paikallaan = true;
}

void ToDoWindow::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    // The platform's first placement comes before the window has taken its remembered place.
    if (m_paikallaan) {
        m_app.tehtavaIkkunaLeTo = {normalGeometry().left(), normalGeometry().top()};
    }
}

void ToDoWindow::paivitaValikot()
{
    MenuBar12 &v = MenuBar12::shared();
    v.setVisible({u"UntitledSeparator13"_s,
                     u"UntitledSeparator14"_s,
                     u"UntitledSeparator15"_s,
                     u"UntitledSeparator21"_s,
                     u"UntitledSeparator22"_s,
                     u"FileShowLog"_s,
                     u"ArkistoTallennaLoki"_s,
                     u"menu_ArkistoIsonumeroikkuna"_s,
                     u"MuokkausKaynnistaSamalla"_s,
                     u"MuokkausKaynnistaNollatut"_s,
                     u"MuokkausKeskeytaAjanOtto"_s,
                     u"MuokkausPysaytaKellot"_s,
                     u"menuMuokkausAanimerkki"_s,
                     u"ArkistoUusi"_s,
                     u"ShowWeekCalendarTextField"_s,
                     u"ArkistoLueTiedosto"_s,
                     u"ArkistoTallennamerkityttapahtumatiedostoksi"_s,
                     u"ArkistoTallennaNimella"_s,
                     u"ArkistoLuePaiviTapahtumat"_s,
                     u"ArkistoAvaakuva"_s,
                     u"ArkistoUusikuukausikalenteriikkuna"_s,
                     u"KuukausikalenteriFontti"_s,
                     u"KuukausikalenteriPeruskirjasimenkoko"_s,
                     u"MuotoNaytaviivat"_s,
                     u"MuotoVarillisetpyhat"_s,
                     u"MuotoKorostalauantait"_s,
                     u"MuotoKeskitanimet"_s,
                     u"MuotoNaytaruudukko"_s,
                     u"SiirryEdellinenvuosi"_s,
                     u"SiirrySeuraavavuosi"_s,
                     u"IkkunaEdellinenviikko"_s,
                     u"IkkunaSeuraavaviikko"_s,
                     u"EditTyhjennaKentat"_s},
        false);
    v.setVisible({u"ArkistoPalaaTallennettuun"_s,
                     u"ArkistoTallenna"_s,
                     u"EditFind"_s,
                     u"EditSpellingandGrammar"_s,
                     u"EditSubstitutions"_s,
                     u"EditTransformations"_s,
                     u"EditSpeech"_s,
                     u"UntitledSeparator12"_s},
        true);
    v.setEnabled({u"ArkistoTallenna"_s, u"ArkistoPalaaTallennettuun"_s}, isWindowModified());
    v.setEnabled({u"EditClear"_s}, valittuRivi() != nullptr);
}

void ToDoWindow::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
    if (!avattukokonaan) {
        // With none, the activation would hand the focus to the table.
        holdFocusInWindow();
    }
    avattukokonaan = true;
    SmartSplitter1->behave();
}

void ToDoWindow::resized()
{
    if (avattukokonaan) {
        m_app.tehtavaIkkunaWiHe = {normalSize().width(), normalSize().height()};
    }
    const int korkeus = content()->height();
    // The bar sets itself up when asked for its place: not before the window has opened.
    if (!SmartSplitter1->isHidden()) {
        // A lower window takes its height from the table: the fields under the bar stay in it.
        if (korkeus < m_sisallonKorkeus) {
            if (const int alin = kuvauksenAlinJakaja(); SmartSplitter1->position() > alin) {
                SmartSplitter1->setPosition(alin);
            }
        }
        if (korkeus <= SmartSplitter1->position()) {
            SmartSplitter1->setPosition(korkeus - 14);
        }
    }
    m_sisallonKorkeus = korkeus;
    otsikotNakyviin();
}

bool ToDoWindow::cancelClose()
{
    // The close comes before the focus leaves the date or time field it is in.
    kohdistettuKenttaRiviin();
    // A task typed into the fields and not yet added is asked about first.
    if (kirjoitettuUusi()) {
        const tallentamatonTeksti::Vastaus vastaus = tallentamatonTeksti::tallennetaanko(this,
            text::t(u"ToDoWindow.Tl_IkkunassaOnTallentamatonTehtävä"),
            text::t(u"ToDoWindow.Tl_tietojaEiVoiPalauttaa"),
            text::t(u"ToDoWindow.Tl_AlaTallenna"));
        if (vastaus == tallentamatonTeksti::Vastaus::Palaa) {
            return true;
        }
        if (vastaus == tallentamatonTeksti::Vastaus::Tallenna) {
            // As "+" stores it: a window kept open by a file it cannot write asks no more of it.
            lisaa();
        }
    }
    return !tallennaSuljettaessa();
}

bool ToDoWindow::kirjoitettuUusi() const
{
    if (!tehtavakentta[Id]->text().isEmpty() || (m_poistettu && tehtavasaannot::kentissa(kenttienTekstit(), *m_poistettu))) {
        return false;
    }
    // The time fields are the deadline's time: without its date they make no part of a task.
    return std::ranges::any_of(std::array {Nimi, Asiakas, Kategoria, Deadline, Paivittain}, [this](int kentta) {
        return !tehtavakentta[std::size_t(kentta)]->text().isEmpty();
    }) || !kuvaus->document()->isEmpty();
}

tehtavasaannot::Kentat ToDoWindow::kenttienTekstit() const
{
    return {.nimi = tehtavakentta[Nimi]->text(),
        .asiakas = tehtavakentta[Asiakas]->text(),
        .kategoria = tehtavakentta[Kategoria]->text(),
        .deadline = tehtavakentta[Deadline]->text(),
        .tunti = klokentta[0]->text(),
        .minuutti = klokentta[1]->text(),
        .paivittain = tehtavakentta[Paivittain]->text(),
        .kuvaus = kuvaus->toPlainText(),
        .ilmoitus = CheckBoxIlmoitusviesti->isChecked()};
}

void ToDoWindow::palaaLisattyyn()
{
    if (m_naytetaan || !m_lisatty || !tehtavakentta[Id]->text().isEmpty()) {
        return;
    }
    if (const qsizetype i = tehtavalista::mikaTehtava(mItems, *m_lisatty); i >= 0 && tehtavasaannot::kentissa(kenttienTekstit(), mItems.at(i))) {
        tehtavakentta[Id]->setText(QString::number(*m_lisatty));
    }
}

void ToDoWindow::kenttienTehtavaPoistui(const ToDoItem &tehtava)
{
    tehtavakentta[Id]->clear();
    m_lisatty.reset();
    m_poistettu = tehtava;
}

bool ToDoWindow::tallennaSuljettaessa()
{
    if (!isWindowModified()) {
        return true;
    }
    // The desktop picture shows the tasks as they now stand from its timer's next tick on.
    if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista) {
        m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
    if (kirjoitaTiedostoon()) {
        return true;
    }
    // The changes live in this window alone: they go only when the user says so.
    return tallentamatonTeksti::suljetaanko(
        this, text::t(u"ToDoWindow.kEiTallennettuSuljettaessa", {QDir::toNativeSeparators(mToDoFile)}), text::t(u"ToDoWindow.kSuljetaankoSilti"));
}

void ToDoWindow::storeUnanswered()
{
    kohdistettuKenttaTehtavaan();
    std::optional<QString> lisatty; // the task the fields added, as a notice names it
    if (kirjoitettuUusi()) {
        const ToDoItem uusi = kentistaUusi();
        mItems.append(uusi);
        // Added: a second call adds it no more.
        tehtavakentta[Id]->setText(QString::number(uusi.idnumero));
        lisatty = uusi.Nimi.isEmpty() ? uusi.Sisalto.section(u'\n', 0, 0) : uusi.Nimi;
    }
    if (mItems == m_pohja) {
        return;
    }
    if (mToDoFile.isEmpty()) {
        mToDoFile = tehtavalista::tallennusPolku();
    }
    // Written as the close writes it, leaving the table, the title and the calendars as they stand.
    // Nobody answers: the user's values stand, and the other's go to the log with the question.
    const Ristiriidat r = ristiriidatTiedostossa();
    (void)ristiriidat::tallennetaankoOmat(r.kysyttavat, mToDoFile, this);
    QList<ToDoItem> yhdistetty = mItems;
    const tehtavalista::Tallennus tallennus = tehtavalista::kirjoitaYhdistaen(mToDoFile, yhdistetty, m_pohja);
    if (!tallennus.onnistui) {
        platform::dialogs::tell({.title = u"ToDoWindow.kEiTallennettu", .arguments = {mToDoFile}, .icon = platform::dialogs::Icon::Stop}, this);
        return;
    }
    ristiriidat::kerroYhdistetyt(r.yhdistettavat, mToDoFile, this);
    if (lisatty) {
        tallentamatonTeksti::kerroTallennetuksi(this, u"ToDoWindow.kTehtava", *lisatty);
    }
    mItems = std::move(yhdistetty);
    m_pohja = mItems;
    kerroVahingoittunutKopio(tallennus.vahingoittunutKopio);
    if (m_app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista) {
        m_app.PaivitaTyopoydanTaustakalenteriHeti = true;
    }
}

void ToDoWindow::closed()
{
    tallennaSarakeleveydet();
}

// The file --------------------------------------------------------------------------------------

bool ToDoWindow::ReadToDoList(const QString &polku)
{
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
    if (!luku.onnistui()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {luku.virhe}, .icon = platform::dialogs::Icon::Caution}, this);
        return false;
    }
    mItems += luku.tehtavat;
    tehtavalista::annaToistuvilleUudetTunnukset(mItems);
    LoadToDoList();
    mToDoFile = polku;
    m_pohja = luku.tehtavat;
    return true;
}

bool ToDoWindow::tallennaTiedosto()
{
    if (kirjoitaTiedostoon()) {
        return true;
    }
    platform::dialogs::tell({.title = u"ToDoWindow.kEiTallennettu", .arguments = {mToDoFile}, .icon = platform::dialogs::Icon::Stop}, this);
    return false;
}

bool ToDoWindow::kirjoitaTiedostoon()
{
    if (mToDoFile.isEmpty()) {
        mToDoFile = tehtavalista::tallennusPolku();
    }
    const tehtavalista::Tallennus tallennus = kirjoitaYhdistaen();
    if (!tallennus.onnistui) {
        return false;
    }
    m_pohja = mItems;
    kerroVahingoittunutKopio(tallennus.vahingoittunutKopio);
    setWindowModified(false);
    viePaivittaistapahtumiinTehtavalistalta();
    return true;
}

std::optional<QString> ToDoWindow::luettavaPolku()
{
    const tehtavalista::Luettava luettava = tehtavalista::luettavaPolku();
    kerroVahingoittunutKopio(luettava.vahingoittunutKopio);
    if (!luettava.aiempiJatetty.isEmpty()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {luettava.aiempiJatetty}, .icon = platform::dialogs::Icon::Caution}, this);
    }
    return luettava.polku;
}

void ToDoWindow::kerroVahingoittunutKopio(const QString &kopio)
{
    if (!kopio.isEmpty()) {
        platform::dialogs::tell({.title = u"ToDoWindow.kVahingoittunutSailytetty", .arguments = {kopio}}, this);
    }
}

void ToDoWindow::palaaTallennettuun()
{
    const std::optional<QString> polku = luettavaPolku();
    if (!polku) {
        return;
    }
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(*polku);
    if (!luku.onnistui()) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {luku.virhe}, .icon = platform::dialogs::Icon::Caution}, this);
        return;
    }
    mItems = luku.tehtavat;
    mToDoFile = *polku;
    m_pohja = mItems;
    TehtavaLista->clear();
    LoadToDoList();
    // The emptied table chooses no row and says nothing of it: the fields show what the revert left.
    naytaValittu();
    setWindowModified(false);
}

ToDoWindow::Ristiriidat ToDoWindow::ristiriidatTiedostossa() const
{
    Ristiriidat tulos;
    const tehtavalista::Luku tiedostossa = QFileInfo::exists(mToDoFile) ? tehtavalista::lueTiedosto(mToDoFile) : tehtavalista::Luku {};
    if (!tiedostossa.onnistui()) {
        return tulos;
    }
    for (const tehtavalista::Ristiriita &r : tehtavalista::ristiriidat(m_pohja, mItems, tiedostossa.tehtavat)) {
        const Ristiriita naytettava = tehtavasaannot::naytettavaRistiriita(r, mItems, tiedostossa.tehtavat);
        if (tehtavalista::yhdistyy(r.kentta)) {
            tulos.yhdistettavat << naytettava;
        } else {
            tulos.kysyttavat << naytettava;
            tulos.toisenOtettavat << r;
        }
    }
    tulos.tiedostossa = tiedostossa.tehtavat;
    return tulos;
}

tehtavalista::Tallennus ToDoWindow::kirjoitaYhdistaen()
{
    // What another window or program wrote into the file since the window read or wrote it is
    // merged in. Where both changed one field of a task, one that cannot hold both values is asked
    // about first; the others keep both, which is told once the list is written.
    const Ristiriidat r = ristiriidatTiedostossa();
    const bool toisenArvot = !ristiriidat::tallennetaankoOmat(r.kysyttavat, mToDoFile, this);
    if (toisenArvot) {
        for (const tehtavalista::Ristiriita &toisen : r.toisenOtettavat) {
            tehtavalista::otaToisen(mItems, r.tiedostossa, toisen);
        }
    }
    QList<ToDoItem> yhdistetty = mItems;
    const tehtavalista::Tallennus tallennus = tehtavalista::kirjoitaYhdistaen(mToDoFile, yhdistetty, m_pohja);
    if (yhdistetty != mItems || toisenArvot) {
        // A selected row is the fields' task's, and is chosen again.
        const bool valittu = valittuRivi() != nullptr;
        const auto tehtava = [this](qsizetype i) {
            return i >= 0 ? std::optional(mItems.at(i)) : std::nullopt;
        };
        const std::optional<ToDoItem> kentissa = tehtava(kenttienTehtava());
        const std::optional<ToDoItem> lisatty = m_lisatty ? tehtava(tehtavalista::mikaTehtava(mItems, *m_lisatty)) : std::nullopt;
        mItems = std::move(yhdistetty);
        // A task that kept its place in the list, under the id that it has there now.
        const auto tunnus = [this](const ToDoItem &t) -> std::optional<qint64> {
            const qint64 id = tehtavalista::yhdistetynTunnus(m_pohja, t, mItems);
            return tehtavalista::mikaTehtava(mItems, id) >= 0 ? std::optional(id) : std::nullopt;
        };
        const std::optional<qint64> kenttienTunnus = kentissa ? tunnus(*kentissa) : std::nullopt;
        m_lisatty = lisatty ? tunnus(*lisatty) : std::nullopt;
        tyhjennaJaTayta();
        if (kenttienTunnus) {
            // The fields keep standing for their task, also one added under an id that another
            // window took meanwhile.
            const QString id = QString::number(*kenttienTunnus);
            tehtavakentta[Id]->setText(id);
            const QList<QTreeWidgetItem *> osumat = TehtavaLista->findItems(id, Qt::MatchExactly, 0);
            if (valittu && !osumat.isEmpty()) {
                TehtavaLista->setCurrentItem(osumat.first());
            }
        } else if (valittu) {
            // Another window deleted the chosen task: the emptied table leaves the fields empty.
            naytaValittu();
        } else if (kentissa) {
            // Another window deleted the task "+" added: what is typed there now is no edit of a
            // task that is gone.
            kenttienTehtavaPoistui(*kentissa);
        }
    }
    if (tallennus.onnistui) {
        ristiriidat::kerroYhdistetyt(r.yhdistettavat, mToDoFile, this);
    }
    return tallennus;
}

void ToDoWindow::viePaivittaistapahtumiinTehtavalistalta()
{
    m_app.asetaNaytaToDoItems(tehtavalista::kalentereihin(mItems));
    Q_EMIT kalenteritPaivitettava();
}

bool ToDoWindow::ArkistoTallenna()
{
    // The save comes before the focus leaves the date or time field it is in.
    kohdistettuKenttaRiviin();
    tallennaTiedosto();
    return true;
}

bool ToDoWindow::ArkistoPalaaTallennettuun()
{
    const platform::dialogs::Button vastaus = platform::dialogs::tell({.title = u"globaalitTermit.Haluatko_todella_palata",
                                                                          .text = u"globaalitTermit.Jos_painat_”Palaa_tallen",
                                                                          .icon = platform::dialogs::Icon::Caution,
                                                                          .action = u"globaalitTermit.Palaa_tallennettuun",
                                                                          .cancel = u"globaalitTermit.Kumoa"},
        this);
    if (vastaus == platform::dialogs::Button::Action) {
        palaaTallennettuun();
    }
    return true;
}

// The menu bar has no item for it; the command still writes the current file.
bool ToDoWindow::FileSave()
{
    kohdistettuKenttaRiviin();
    if (mToDoFile.isEmpty()) {
        mToDoFile = tehtavalista::tallennusPolku();
    }
    const tehtavalista::Tallennus tallennus = kirjoitaYhdistaen();
    if (!tallennus.onnistui) {
        platform::dialogs::tell({.title = u"ToDoWindow.kEiTallennettu", .arguments = {mToDoFile}, .icon = platform::dialogs::Icon::Stop}, this);
        return true;
    }
    m_pohja = mItems;
    setWindowModified(false);
    return true;
}

bool ToDoWindow::FileSulje()
{
    close();
    return true;
}

bool ToDoWindow::_EditClear_Action()
{
    tyhjennaValinta();
    return true;
}

bool ToDoWindow::_FindFind_Action()
{
    platform::textpanels::findBar(kuvaus)->open();
    return true;
}

bool ToDoWindow::_FindFindAgain_Action()
{
    // With nothing to find yet, or nothing found, the bar shows what it looks for.
    if (platform::FindBar *haku = platform::textpanels::findBar(kuvaus); !haku->findNext()) {
        haku->open();
    }
    return true;
}

void ToDoWindow::tyhjennaValinta()
{
    // Without a selection to remove no change comes from the table, so the fields are emptied
    // here: after "+" they still hold the task just added.
    if (TehtavaLista->selectedItems().isEmpty()) {
        naytaValittu();
    } else {
        TehtavaLista->clearSelection();
    }
}

// The table -------------------------------------------------------------------------------------

void ToDoWindow::kirjoitaRivi(QTreeWidgetItem *rivi, const ToDoItem &tehtava)
{
    Rivinteko(TehtavaLista->font(), m_app.deadlineetumatka).kirjoita(rivi, tehtava);
}

void ToDoWindow::LoadToDoList()
{
    m_taytetaan = true;
    const tehtavasaannot::Suodatin asiakas {valintapop[0]->currentIndex(), valintapop[0]->currentText()};
    const tehtavasaannot::Suodatin kategoria {valintapop[1]->currentIndex(), valintapop[1]->currentText()};
    // The rows come whole, urgency and colours with them: only rows the table held already are
    // judged again.
    const bool aiempia = TehtavaLista->topLevelItemCount() > 0;
    const Rivinteko teko(TehtavaLista->font(), m_app.deadlineetumatka);
    QList<QTreeWidgetItem *> rivit;
    for (const ToDoItem &tehtava : std::as_const(mItems)) {
        if (tehtavasaannot::nakyy(tehtava, m_app.naytaTehtavalistanVanhat, asiakas, kategoria)) {
            auto *rivi = new QTreeWidgetItem;
            rivi->setFlags(rivi->flags() | Qt::ItemIsUserCheckable);
            teko.kirjoita(rivi, tehtava);
            rivit.append(rivi);
        }
    }
    TehtavaLista->addTopLevelItems(rivit);
    m_taytetaan = false;
    rakennaPopUpit();
    if (aiempia) {
        teekiirelista();
    }
}

void ToDoWindow::tyhjennaJaTayta()
{
    TehtavaLista->clear();
    LoadToDoList();
    lajitteleTallennettuun();
}

void ToDoWindow::lajitteleTallennettuun()
{
    const int sarake = static_cast<int>(std::clamp<qint64>(m_app.tehtavaLajitteluValinta, 0, sarakkeita - 1));
    TehtavaLista->sortItems(sarake, m_app.tehtavaLajitteluSuunta > 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ToDoWindow::otsikkoaNapautettu(int sarake)
{
    const int avain = lajitteluSarake(sarake);
    Qt::SortOrder &suunta = m_suunnat[sarake];
    // The view only: the sort the settings keep is the one every refill comes back to.
    TehtavaLista->sortItems(avain, suunta);
    suunta = suunta == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    teekiirelista();
}

void ToDoWindow::rakennaPopUpit()
{
    const std::array<QString, 2> kaikki {text::t(u"globaalitTermit.Kaikki_asiakkaat"), text::t(u"globaalitTermit.Kaikki_kategoriat")};
    const std::array<QString, 2> otsikot {text::t(u"globaalitTermit.Asiakas"), text::t(u"globaalitTermit.Kategoria")};
    for (int i = 0; i < 2; ++i) {
        const QStringList arvot = tehtavasaannot::valinnat(mItems, i == 0 ? tehtavasaannot::Valinta::Asiakas : tehtavasaannot::Valinta::Kategoria);
        QComboBox *suodatin = valintapop[i];
        QComboBox *syotto = syottoPop[i];
        const QSignalBlocker s1(suodatin);
        const QSignalBlocker s2(syotto);
        suodatin->clear();
        syotto->clear();
        suodatin->addItem(kaikki[i]);
        if (mItems.isEmpty()) {
            syotto->addItem(otsikot[i]);
        } else {
            suodatin->insertSeparator(1);
            suodatin->addItems(arvot);
            syotto->addItems(arvot);
        }
        syotto->setCurrentIndex(-1);
        suodatin->setCurrentIndex(popupinpaikat[i] < suodatin->count() ? popupinpaikat[i] : -1);
    }
}

void ToDoWindow::teekiirelista()
{
    const platform::Date nyt = platform::Date::now();
    // Ids are unique after reading; the first task of an id wins, as mikaTehtava's does.
    QHash<qint64, qsizetype> indeksit;
    indeksit.reserve(mItems.size());
    for (qsizetype i = mItems.size() - 1; i >= 0; --i) {
        indeksit.insert(mItems.at(i).idnumero, i);
    }
    const QColor normaali = normaaliVari();
    // A change of cell 0 is no click on its done box.
    const QScopedValueRollback taytetaan(m_taytetaan, true);
    for (int r = 0; r < TehtavaLista->topLevelItemCount(); ++r) {
        QTreeWidgetItem *rivi = TehtavaLista->topLevelItem(r);
        const qsizetype i = indeksit.value(static_cast<qint64>(std::trunc(platform::numericValue(rivi->text(0)))), -1);
        tehtavasaannot::Kiire kiire = tehtavasaannot::Kiire::Normaali;
        if (i >= 0) {
            kiire = tehtavasaannot::kiire(mItems.at(i), nyt);
        }
        rivi->setData(0, kiireRooli, static_cast<int>(kiire));
        varitaRivi(rivi, normaali);
    }
}

// What the columns need to be read, in the bold of a task that is due: the done box, the weekdays,
// the dates and times whole (with `ajat` false the dates alone, a time after them ending in "…"),
// and each heading.
QList<int> ToDoWindow::vahimmatSarakeleveydet(bool ajat) const
{
    QFont lihava = TehtavaLista->font();
    lihava.setBold(true);
    const QFontMetrics mitat(lihava);
    const QStyle *tyyli = TehtavaLista->style();
    const int reunat = 2 * (tyyli->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TehtavaLista) + 1) + 2;
    int viikonpaiva = 0;
    for (const QString &nimi : {u"Ma"_s, u"Ti"_s, u"Ke"_s, u"To"_s, u"Pe"_s, u"La"_s, u"Su"_s}) {
        viikonpaiva = std::max(viikonpaiva, mitat.horizontalAdvance(nimi));
    }
    int paivays = 0;
    for (QChar numero = u'0'; numero <= u'9'; numero = QChar(numero.unicode() + 1)) {
        const QString nn(2, numero);
        const QString teksti = nn + u'.' + nn + u'.' + nn + nn + (ajat ? u"  "_s + nn + u':' + nn : u"  \u2026"_s);
        paivays = std::max(paivays, mitat.horizontalAdvance(teksti));
    }
    QList<int> vahimmat = platform::ColumnShares::headingWidths(TehtavaLista);
    vahimmat.resize(sarakkeita);
    vahimmat[0] = tyyli->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, TehtavaLista) + reunat;
    for (const int s : {8, 10, 12}) {
        vahimmat[s] = std::max(vahimmat[s], viikonpaiva + reunat);
        vahimmat[s + 1] = std::max(vahimmat[s + 1], paivays + reunat);
    }
    return vahimmat;
}

QList<int> ToDoWindow::naytettavienVahimmat(bool ajat) const
{
    // Any width gives a shown column some pixels; a hidden one needs none.
    const QList<int> naytetyt = platform::columnWidths(sarakeleveysteksti(), sarakkeita, 1 << 16);
    QList<int> vahimmat = vahimmatSarakeleveydet(ajat);
    for (int s = 0; s < sarakkeita; ++s) {
        if (naytetyt.value(s) == 0 || kayttajanSarake(s)) {
            vahimmat[s] = 0;
        }
    }
    return vahimmat;
}

QString ToDoWindow::luettavaLeveysteksti() const
{
    const QList<int> vahimmat = naytettavienVahimmat(false);
    QStringList osat = sarakeleveysteksti().split(u',');
    for (int s = 0; s < osat.size() && s < sarakkeita; ++s) {
        const QString osa = osat.at(s).trimmed();
        if (const int pikselit = static_cast<int>(platform::numericValue(osa)); !osa.endsWith(u'*') && pikselit > 0) {
            osat[s] = QString::number(std::max(pikselit, vahimmat.value(s)));
        }
    }
    return osat.join(u',');
}

int ToDoWindow::jaettuTarve(bool ajat) const
{
    const QList<int> vahimmat = naytettavienVahimmat(ajat);
    const QStringList osat = luettavaLeveysteksti().split(u',');
    int kiinteat = 0;
    int osuuksia = 0;
    double osuus = 0;
    for (int s = 0; s < sarakkeita; ++s) {
        const QString osa = osat.value(s, u"*"_s).trimmed();
        if (osa.endsWith(u'*')) {
            const int n = osa.size() == 1 ? 1 : static_cast<int>(platform::numericValue(osa.chopped(1)));
            if (n > 0) {
                osuuksia += n;
                osuus = std::max(osuus, double(vahimmat.value(s)) / n);
            }
        } else if (const int pikselit = static_cast<int>(platform::numericValue(osa)); pikselit > 0) {
            kiinteat += pikselit;
        }
    }
    return kiinteat + static_cast<int>(std::ceil(osuus * osuuksia));
}

QList<int> ToDoWindow::sarakeleveydet(int leveys) const
{
    // The shares are of what the fixed columns leave at every width, so that the task's three
    // shares stay wider than a date's two also where the table is too narrow for their texts,
    // which then end in "…".
    return platform::columnWidths(luettavaLeveysteksti(), sarakkeita, leveys);
}

bool ToDoWindow::kayttajanSarake(int sarake) const
{
    return m_osuudet && m_osuudet->userWidths().contains(sarake);
}

QString ToDoWindow::sarakeleveysteksti() const
{
    const QString teksti = tehtavasaannot::sarakeleveydet(m_app.tehtavalistansarakeleveydet, m_app.naytaTehtavaListanKohteet) + u",0"_s;
    return m_osuudet ? m_osuudet->withUserWidths(teksti) : teksti;
}

void ToDoWindow::piilotaKentat()
{
    m_osuudet->apply();
    asetteleValinnaisetKentat();
}

void ToDoWindow::tallennaSarakeleveydet()
{
    // A column the user widened keeps its width in pixels; the others keep their stored shares.
    const auto &nayta = m_app.naytaTehtavaListanKohteet;
    QStringList &leveydet = m_app.tehtavalistansarakeleveydet;
    const std::array<std::pair<int, bool>, 6> sarakkeet {{{1, true}, {2, nayta[0]}, {3, nayta[1]}, {9, true}, {11, nayta[2]}, {13, nayta[3]}}};
    for (const auto &[sarake, tallennetaan] : sarakkeet) {
        if (tallennetaan && kayttajanSarake(sarake) && sarake < leveydet.size()) {
            leveydet[sarake] = QString::number(TehtavaLista->columnWidth(sarake));
        }
    }
}

void ToDoWindow::asetteleValinnaisetKentat()
{
    const auto &nayta = m_app.naytaTehtavaListanKohteet;
    const bool asiakas = nayta[0];
    const bool kategoria = nayta[1];
    const auto siirra = [this](QWidget *ohjain, int x, int y) {
        moveControl(ohjain, QRect(QPoint(x, y), ohjain->size()));
    };
    const auto ryhma = [this](int i) {
        return std::array<QWidget *, 3> {otsikkoteksti[std::size_t(Asiakas + i)], syottoPop[std::size_t(i)], tehtavakentta[std::size_t(Asiakas + i)]};
    };
    // A group switched off leaves the splitter before it lays out the others, which would show
    // every control attached to it again.
    for (int i = 0; i < 2; ++i) {
        for (QWidget *ohjain : ryhma(i)) {
            if (!nayta[std::size_t(i)] && SmartSplitter1->OnkoAttached(ohjain)) {
                SmartSplitter1->unAttach(ohjain, false);
            }
        }
        for (QWidget *w : std::initializer_list<QWidget *> {otsikkoteksti[Asiakas + i], tehtavakentta[Asiakas + i], valintapop[i], syottoPop[i]}) {
            w->setVisible(nayta[std::size_t(i)]);
        }
    }
    // One switched on joins it in line with the name's row: put there first, so that the splitter
    // takes it for a control below the bar, one that moves with it.
    for (int i = 0; i < 2; ++i) {
        if (!nayta[std::size_t(i)]) {
            continue;
        }
        const std::array<QWidget *, 3> ohjaimet = ryhma(i);
        siirra(ohjaimet[0], ohjaimet[0]->x(), otsikkoteksti[Nimi]->y());
        siirra(ohjaimet[1], ohjaimet[1]->x(), otsikkoteksti[Nimi]->y());
        siirra(ohjaimet[2], ohjaimet[2]->x(), tehtavakentta[Nimi]->y());
        for (QWidget *ohjain : ohjaimet) {
            if (!SmartSplitter1->OnkoAttached(ohjain)) {
                SmartSplitter1->attach(ohjain);
            }
        }
    }
    if (asiakas || kategoria) {
        SmartSplitter1->behave();
    }
    // Alone, the customer group takes the category group's place; together it stands 163 to its left.
    const int siirto = asiakas && !kategoria ? 0 : 163;
    siirra(otsikkoteksti[Asiakas], otsikkoteksti[Kategoria]->x() - siirto, otsikkoteksti[Asiakas]->y());
    siirra(tehtavakentta[Asiakas], tehtavakentta[Kategoria]->x() - siirto, tehtavakentta[Asiakas]->y());
    siirra(syottoPop[0], syottoPop[1]->x() - siirto, syottoPop[0]->y());

    QLineEdit *nimi = tehtavakentta[Nimi];
    const QLineEdit *seuraava = asiakas && kategoria ? tehtavakentta[Asiakas] : kategoria || asiakas ? tehtavakentta[Kategoria] : tehtavakentta[Deadline];
    moveControl(nimi, QRect(nimi->pos(), QSize(seuraava->x() - 27, nimi->height())));

    if (asiakas || kategoria) {
        siirra(valintapop[1], asiakas ? 352 : 181, valintapop[1]->y());
    }
    const int vahimmaisleveys = asiakas && kategoria ? 716 : asiakas || kategoria ? 545 : 500;
    setMinimumWidth(vahimmaisleveys);
    if (width() < vahimmaisleveys) {
        resize(vahimmaisleveys, height());
    }
}

QTreeWidgetItem *ToDoWindow::valittuRivi() const
{
    const QList<QTreeWidgetItem *> valitut = TehtavaLista->selectedItems();
    return valitut.isEmpty() ? nullptr : valitut.first();
}

qsizetype ToDoWindow::rivinTehtava(const QTreeWidgetItem *rivi) const
{
    if (!rivi) {
        return -1;
    }
    return tehtavalista::mikaTehtava(mItems, static_cast<qint64>(std::trunc(platform::numericValue(rivi->text(0)))));
}

qsizetype ToDoWindow::kenttienTehtava() const
{
    const QString id = tehtavakentta[Id]->text();
    if (id.isEmpty()) {
        return -1;
    }
    return tehtavalista::mikaTehtava(mItems, static_cast<qint64>(std::trunc(platform::numericValue(id))));
}

QTreeWidgetItem *ToDoWindow::kenttienRivi() const
{
    const QString id = tehtavakentta[Id]->text();
    if (id.isEmpty()) {
        return nullptr;
    }
    if (QTreeWidgetItem *valittu = valittuRivi(); valittu && valittu->text(0) == id) {
        return valittu;
    }
    const QList<QTreeWidgetItem *> osumat = TehtavaLista->findItems(id, Qt::MatchExactly, 0);
    return osumat.isEmpty() ? nullptr : osumat.first();
}

// Editing ---------------------------------------------------------------------------------------

void ToDoWindow::naytaValittu()
{
    m_lisatty.reset();
    m_poistettu.reset();
    const qsizetype i = rivinTehtava(valittuRivi());
    BtnRemoveItem->setEnabled(i >= 0);
    Painike[1]->setEnabled(true);
    if (i < 0) {
        tyhjennaKentat();
        asetaLisays(false);
        naytaKalenterissa(platform::Date::now());
        return;
    }
    m_naytetaan = true;
    const ToDoItem &t = mItems.at(i);
    const auto solut = tehtavasaannot::rivinSolut(t);
    tehtavakentta[Id]->setText(solut[0]);
    tehtavakentta[Nimi]->setText(t.Nimi);
    tehtavakentta[Asiakas]->setText(t.asiakas);
    tehtavakentta[Kategoria]->setText(t.kategoria);
    tehtavakentta[Luotu]->setText(solut[4]);
    tehtavakentta[Valmiina]->setText(solut[6]);
    const bool deadline = tehtavalista::asetettu(t.deadline);
    // The field and the time fields show the row's deadline as the table has it, DD.MM.YYYY and
    // two-digit hours and minutes.
    tehtavakentta[Deadline]->setText(tehtavasaannot::palautaPaivaysTaiAika(solut[5], 1));
    naytaDeadlinenAika(solut[5]);
    if (deadline) {
        naytaKalenterissa(*t.deadline);
    } else {
        const platform::Date nyt = platform::Date::now();
        taytaViikkonumerot(nyt.year(), nyt.month());
    }
    kuvaus->setPlainText(t.Sisalto);
    tehtavakentta[Paivittain]->setText(solut[14]);
    CheckBoxIlmoitusviesti->setChecked(valittuRivi()->data(0, ilmoitusRooli).toString() == u"1"_s);
    // The shown task's fields can be added again as a new task.
    asetaLisays(!t.Nimi.isEmpty());
    m_naytetaan = false;
}

void ToDoWindow::naytaDeadlinenAika(const QString &sql)
{
    klokentta[0]->setText(tehtavasaannot::palautaPaivaysTaiAika(sql, 2));
    klokentta[1]->setText(tehtavasaannot::palautaPaivaysTaiAika(sql, 3));
}

void ToDoWindow::tyhjennaKentat()
{
    m_naytetaan = true;
    for (QLineEdit *kentta : tehtavakentta) {
        if (kentta) {
            kentta->clear();
        }
    }
    for (QLineEdit *kentta : klokentta) {
        kentta->clear();
    }
    kuvaus->clear();
    CheckBoxIlmoitusviesti->setChecked(false);
    m_naytetaan = false;
}

namespace
{

std::optional<platform::Date> kentanPaiva(const QString &teksti)
{
    platform::Date paiva = platform::Date::now();
    if (!viikkokalenteri::gOmaParsiPaiva(teksti, paiva)) {
        return std::nullopt;
    }
    return paiva;
}

} // namespace

void ToDoWindow::kenttaMuuttui(int kentta)
{
    if (m_naytetaan) {
        return;
    }
    if (kentta == Nimi) {
        asetaLisays(!tehtavakentta[Nimi]->text().isEmpty());
    }
    const qsizetype i = kenttienTehtava();
    if (i < 0) {
        palaaLisattyyn();
        return;
    }
    // A new name in the fields of the task "+" added is the next task's: the fields become its
    // draft, which "+" adds and a close asks about, and the added task keeps its name.
    const QTreeWidgetItem *valittu = valittuRivi();
    const bool valitun = valittu && valittu->text(0) == tehtavakentta[Id]->text();
    if (kentta == Nimi && !valitun && tehtavakentta[Nimi]->text() != mItems.at(i).Nimi) {
        tehtavakentta[Id]->clear();
        return;
    }
    ToDoItem &t = mItems[i];
    switch (kentta) {
    case Nimi:
        t.Nimi = tehtavakentta[Nimi]->text();
        break;
    case Asiakas:
        t.asiakas = tehtavakentta[Asiakas]->text();
        break;
    case Kategoria:
        t.kategoria = tehtavakentta[Kategoria]->text();
        break;
    case Kuvaus:
        t.Sisalto = kuvaus->toPlainText();
        break;
    // The date fields are read when they are left (paivaKenttaJatetty); a date that comes without
    // the focus (dropped from another program) has no leaving to come, and is read as it comes.
    case Deadline:
    case Paivittain:
        if (!tehtavakentta[std::size_t(kentta)]->hasFocus()) {
            paivaKenttaJatetty(kentta);
        }
        return;
    default:
        return;
    }
    paivitaKenttienRivi();
    asetaMuutettu();
}

void ToDoWindow::paivaKenttaJatetty(int kentta)
{
    if (!paivaTehtavaan(kentta)) {
        palaaLisattyyn();
        return;
    }
    // The time fields show the time the deadline took, so that leaving them keeps it.
    if (const ToDoItem &t = mItems.at(kenttienTehtava()); kentta == Deadline && tehtavalista::asetettu(t.deadline)) {
        naytaDeadlinenAika(t.deadline->sqlDateTime());
    }
    paivitaKenttienRivi();
    asetaMuutettu();
}

bool ToDoWindow::paivaTehtavaan(int kentta)
{
    const qsizetype i = kenttienTehtava();
    if (m_naytetaan || i < 0) {
        return false;
    }
    const QString teksti = tehtavakentta[std::size_t(kentta)]->text();
    ToDoItem &t = mItems[i];
    std::optional<platform::Date> &paiva = kentta == Deadline ? t.deadline : t.paivittaistapahtumiin;
    // An emptied field clears the date; a text that is no date leaves it without a word, and the
    // field keeps what was typed while the row shows the date that stands.
    if (teksti.trimmed().isEmpty()) {
        paiva.reset();
    } else if (const auto uusi
        = kentta == Deadline ? tehtavasaannot::kenttienDeadline(teksti, klokentta[0]->text(), klokentta[1]->text()) : kentanPaiva(teksti)) {
        paiva = uusi;
    }
    return true;
}

void ToDoWindow::CheckBoxIlmoitusviesti_Action()
{
    const qsizetype i = kenttienTehtava();
    if (m_naytetaan || i < 0) {
        palaaLisattyyn();
        return;
    }
    mItems[i].ilmoitusviesti = CheckBoxIlmoitusviesti->isChecked() ? 1 : 0;
    paivitaKenttienRivi();
    asetaMuutettu();
}

void ToDoWindow::teeURLvalinta(qsizetype paikka, QTextEdit *kentta)
{
    const auto valinta = tehtavasaannot::linkinValinta(kentta->toPlainText(), paikka);
    if (!valinta) {
        return;
    }
    QTextCursor c = kentta->textCursor();
    c.setPosition(int(valinta->alku));
    c.setPosition(int(valinta->alku + valinta->pituus), QTextCursor::KeepAnchor);
    kentta->setTextCursor(c);
}

void ToDoWindow::taydennaURL(const QString &osoite)
{
    if (const auto avattava = tehtavasaannot::taydennettyOsoite(osoite)) {
        platform::launch::openUrl(QUrl(*avattava));
    }
}

bool ToDoWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (kuvaus && watched == kuvaus->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *hiiri = static_cast<QMouseEvent *>(event);
        if (hiiri->button() == Qt::LeftButton && hiiri->modifiers().testFlag(Qt::ControlModifier)) {
            // The character under the pointer: the one before the nearest caret place when the
            // click falls left of that place.
            const QPoint kohta = hiiri->position().toPoint();
            const QTextCursor lahin = kuvaus->cursorForPosition(kohta);
            qsizetype merkki = lahin.position();
            if (merkki > 0 && kohta.x() < kuvaus->cursorRect(lahin).x()) {
                --merkki;
            }
            // Any other word takes the click as usual.
            const QString teksti = kuvaus->toPlainText();
            const auto valinta = tehtavasaannot::linkinValinta(teksti, merkki + 1);
            if (valinta && tehtavasaannot::taydennettyOsoite(teksti.mid(valinta->alku, valinta->pituus))) {
                teeURLvalinta(merkki + 1, kuvaus);
                taydennaURL(kuvaus->textCursor().selectedText());
                return true;
            }
        }
    }
    return platform::Window::eventFilter(watched, event);
}

void ToDoWindow::aikaMuuttui(int kentta)
{
    if (const std::optional<QString> korjattu = tehtavasaannot::korjattuAika(kentta, klokentta[std::size_t(kentta)]->text())) {
        klokentta[std::size_t(kentta)]->setText(*korjattu);
    }
    palaaLisattyyn();
}

void ToDoWindow::aikaJatetty(int kentta)
{
    const std::optional<bool> deadlineen = aikaTehtavaan(kentta);
    if (!deadlineen) {
        return;
    }
    if (*deadlineen) {
        paivitaKenttienRivi();
    }
    asetaMuutettu();
}

std::optional<bool> ToDoWindow::aikaTehtavaan(int kentta)
{
    QLineEdit *aika = klokentta[std::size_t(kentta)];
    aika->setText(tehtavasaannot::muotoiltuAika(kentta, aika->text()));
    const qsizetype i = kenttienTehtava();
    if (i < 0) {
        return std::nullopt;
    }
    // The time goes into the deadline that stands; without one it waits in the field for a date.
    std::optional<platform::Date> &deadline = mItems[i].deadline;
    if (!tehtavalista::asetettu(deadline)) {
        return false;
    }
    // The field left sets its own part of a deadline that stands, 0 included: "0" and "00" are
    // midnight here. Only a new deadline reads empty fields as no time (kenttienDeadline).
    const int luku = tehtavasaannot::aikakentanLuku(aika->text());
    if (kentta == 0) {
        deadline->setHour(luku);
    } else {
        deadline->setMinute(luku);
    }
    return true;
}

bool ToDoWindow::kohdistettuKenttaTehtavaan()
{
    const QWidget *kohdistettu = focusWidget();
    for (int i = 0; i < 2; ++i) {
        if (kohdistettu == klokentta[std::size_t(i)]) {
            return aikaTehtavaan(i).has_value();
        }
    }
    for (const int kentta : {int(Deadline), int(Paivittain)}) {
        if (kohdistettu == tehtavakentta[std::size_t(kentta)]) {
            return paivaTehtavaan(kentta);
        }
    }
    return false;
}

void ToDoWindow::kohdistettuKenttaRiviin()
{
    const QWidget *kohdistettu = focusWidget();
    for (int i = 0; i < 2; ++i) {
        if (kohdistettu == klokentta[std::size_t(i)]) {
            aikaJatetty(i);
        }
    }
    for (const int kentta : {int(Deadline), int(Paivittain)}) {
        if (kohdistettu == tehtavakentta[std::size_t(kentta)]) {
            paivaKenttaJatetty(kentta);
        }
    }
}

void ToDoWindow::paivitaKenttienRivi()
{
    QTreeWidgetItem *rivi = kenttienRivi();
    const qsizetype i = rivinTehtava(rivi);
    if (i < 0) {
        return;
    }
    m_taytetaan = true;
    kirjoitaRivi(rivi, mItems.at(i));
    m_taytetaan = false;
    teekiirelista();
}

void ToDoWindow::valmisMuuttui(QTreeWidgetItem *rivi, int sarake)
{
    if (m_taytetaan || sarake != 0) {
        return;
    }
    const qsizetype i = rivinTehtava(rivi);
    if (i < 0) {
        return;
    }
    const bool valmis = rivi->checkState(0) == Qt::Checked;
    if (mItems.at(i).Valmis == valmis) {
        return;
    }
    // A tick that leaves the focus where it was (an assistive tool's toggle) finds a date or time
    // still in its field: it goes to the shown task before the fields show another or empty.
    kohdistettuKenttaRiviin();
    // The click selects its row, whose fields then show the task.
    if (valittuRivi() != rivi) {
        TehtavaLista->setCurrentItem(rivi);
    }
    ToDoItem &t = mItems[i];
    t.Valmis = valmis;
    t.valmistumisaika = valmis ? std::optional(platform::Date::now()) : std::nullopt;
    m_taytetaan = true;
    kirjoitaRivi(rivi, t);
    m_taytetaan = false;
    tehtavakentta[Valmiina]->setText(rivi->text(6));
    if (valmis && !m_app.naytaTehtavalistanVanhat) {
        // The item is still in its own change notice: out of the table now, deleted later. No
        // neighbour is chosen in its place, and with no row chosen the fields empty.
        m_poistettuRivi.reset(platform::takeRowLeavingNoSelection(TehtavaLista, rivi));
        naytaValittu();
    }
    asetaMuutettu();
    if (valmis) {
        // The window's own tasks, edits not yet saved included.
        viePaivittaistapahtumiinTehtavalistalta();
    }
    teekiirelista();
}

ToDoItem ToDoWindow::kentistaUusi() const
{
    // A date field whose text is no date gives the task no such date, without a word; the text
    // stays in the field.
    ToDoItem t;
    t.Nimi = tehtavakentta[Nimi]->text();
    t.asiakas = tehtavakentta[Asiakas]->text();
    t.kategoria = tehtavakentta[Kategoria]->text();
    t.Sisalto = kuvaus->toPlainText();
    t.idnumero = tehtavalista::uusiTunnus(mItems);
    t.luontiaika = platform::Date::now();
    t.deadline = tehtavasaannot::kenttienDeadline(tehtavakentta[Deadline]->text(), klokentta[0]->text(), klokentta[1]->text());
    t.paivittaistapahtumiin = kentanPaiva(tehtavakentta[Paivittain]->text());
    // The reminder is the daily events' one: without their day the box gives none.
    t.ilmoitusviesti = t.paivittaistapahtumiin && CheckBoxIlmoitusviesti->isChecked() ? 1 : 0;
    return t;
}

qint64 ToDoWindow::TallennaUusiTietue()
{
    const ToDoItem t = kentistaUusi();
    mItems.append(t);
    auto *rivi = new QTreeWidgetItem;
    rivi->setFlags(rivi->flags() | Qt::ItemIsUserCheckable);
    m_taytetaan = true;
    kirjoitaRivi(rivi, t);
    TehtavaLista->addTopLevelItem(rivi);
    m_taytetaan = false;
    rakennaPopUpit();
    teekiirelista();
    asetaMuutettu();
    return t.idnumero;
}

void ToDoWindow::lisaa()
{
    m_lisatty = TallennaUusiTietue();
    m_poistettu.reset();
    tehtavakentta[Id]->setText(QString::number(*m_lisatty));
    // From here on the fields stand for the new task: the row they showed is chosen no more, and
    // the time fields show the deadline's time, which leaving them keeps.
    if (valittuRivi()) {
        const QSignalBlocker esto(TehtavaLista);
        TehtavaLista->clearSelection();
        BtnRemoveItem->setEnabled(false);
    }
    if (const ToDoItem &uusi = mItems.constLast(); tehtavalista::asetettu(uusi.deadline)) {
        naytaDeadlinenAika(uusi.deadline->sqlDateTime());
    }
}

void ToDoWindow::poista()
{
    QTreeWidgetItem *rivi = valittuRivi();
    const qsizetype i = rivinTehtava(rivi);
    if (i < 0) {
        return;
    }
    // A date or time still in its field is the task's, as it goes: the fields keep it.
    kohdistettuKenttaRiviin();
    kenttienTehtavaPoistui(mItems.takeAt(i));
    // No neighbour takes the row's place: the fields keep the deleted task's texts, and "-"
    // deletes nothing more until the user chooses a row.
    platform::removeRowsLeavingNoSelection(TehtavaLista, {rivi});
    BtnRemoveItem->setEnabled(false);
    rakennaPopUpit();
    teekiirelista();
    asetaMuutettu();
}

void ToDoWindow::valmiitNakyviin(bool nakyvat)
{
    m_app.naytaTehtavalistanVanhat = nakyvat;
    tyhjennaJaTayta();
    BtnEiValmiita->setChecked(nakyvat);
    BtnEiValmiita->setToolTip(valmiidenVihje());
    Painike[2]->setToolTip(valmiidenVihje());
}

QString ToDoWindow::valmiidenVihje() const
{
    return text::t(m_app.naytaTehtavalistanVanhat ? u"globaalitTermit.Ala_nayta_valmiita" : u"globaalitTermit.Nayta_valmiit");
}

void ToDoWindow::asetaLisays(bool kaytossa)
{
    BtnAddItem->setEnabled(kaytossa);
    Painike[0]->setEnabled(kaytossa);
}

void ToDoWindow::Painike_Action(int painike)
{
    switch (painike) {
    case 0:
        TallennaUusiTietue();
        break;
    case 1:
        poista();
        break;
    case 2:
        valmiitNakyviin(!m_app.naytaTehtavalistanVanhat);
        break;
    case 3:
        tyhjennaValinta();
        break;
    default:
        return;
    }
    teekiirelista();
}

void ToDoWindow::asetaMuutettu()
{
    setWindowModified(true);
}

// The month picker ----------------------------------------------------------------------------

void ToDoWindow::siirtopainike_Action(int painike)
{
    const platform::Date kohde = pienikalenteri::siirronKohde(painike, Canvas1->nayttoVuosi(), Canvas1->nayttoKuukausi(), platform::Date::now());
    Canvas1->ChoosenDate = kohde;
    Canvas1->update();
    taytaViikkonumerot(kohde.year(), kohde.month());
}

void ToDoWindow::naytaKalenterissa(const platform::Date &paiva)
{
    Canvas1->ChoosenDate = paiva;
    Canvas1->update();
    taytaViikkonumerot(paiva.year(), paiva.month());
}

void ToDoWindow::taytaViikkonumerot(int vuosi, int kuukausi)
{
    const std::array<int, 6> numerot = pienikalenteri::viikkonumerot(vuosi, kuukausi);
    for (std::size_t i = 0; i < numerot.size(); ++i) {
        viikkonumero[i]->setText(QString::number(numerot[i]));
    }
}

void ToDoWindow::fokusMuuttui(QWidget *uusi)
{
    if (uusi && uusi->window() != this) {
        return;
    }
    viitosenFocus = uusi && uusi == tehtavakentta[Deadline];
    kasinfocus = uusi && uusi == tehtavakentta[Paivittain];
}

void ToDoWindow::Canvas1_DateChoosen(const platform::Date &paiva)
{
    // A grey day of the month before or after shows that month, with its weeks.
    taytaViikkonumerot(paiva.year(), paiva.month());
    const int kentta = viitosenFocus ? Deadline : kasinfocus ? Paivittain : -1;
    if (kentta < 0) {
        return;
    }
    // A picked day is a date: it reaches the fields' task at once, so that a save finds it.
    tehtavakentta[std::size_t(kentta)]->setText(viikkokalenteri::g_pitkaVuosiShortDate(paiva));
    paivaKenttaJatetty(kentta);
}

void ToDoWindow::Canvas1_ConstructContextualMenu(const QPoint &kohta)
{
    QMenu valikko(this);
    valikko.setObjectName(u"Canvas1Valikko"_s);
    platform::addCommand(valikko, u"LisaaPaivaKumpaankinKenttaan"_s, text::t(u"globaalitTermit.Lisaa_paiva_kenttiin_Dea"));
    valikko.addSeparator();
    platform::addCommand(valikko, u"LisaaPaivaDeadlineen"_s, text::t(u"globaalitTermit.Lisaa_paiva_kenttaan_Dea"));
    platform::addCommand(valikko, u"LisaaPaivaNaytettavaksi"_s, text::t(u"globaalitTermit.Lisaa_paiva_kenttaan_Nay"));
    // The open menu holds the focus until it has closed, so the table's is noted before.
    const bool taulukossa = TehtavaLista->hasFocus();
    const QAction *valinta = valikko.exec(Canvas1->mapToGlobal(kohta));
    Canvas1_ContextualMenuAction(valinta ? valinta->data().toString() : QString(), taulukossa);
}

bool ToDoWindow::Canvas1_ContextualMenuAction(const QString &valinta, bool taulukossa)
{
    if (valinta.isEmpty()) {
        return true;
    }
    if (!Canvas1->ChoosenDate) {
        platform::dialogs::tell({.title = u"globaalitTermit.Paivamaara_ei_ennattanyt"}, this);
        return true;
    }
    const QString paivays = viikkokalenteri::g_pitkaVuosiShortDate(*Canvas1->ChoosenDate);
    const bool molemmat = valinta == text::t(u"globaalitTermit.Lisaa_paiva_kenttiin_Dea");
    const auto tayta = [&](int kentta) {
        tehtavakentta[std::size_t(kentta)]->setText(paivays);
        tehtavakentta[std::size_t(kentta)]->setFocus();
        paivaKenttaJatetty(kentta);
    };
    if (molemmat || valinta == text::t(u"globaalitTermit.Lisaa_paiva_kenttaan_Dea")) {
        tayta(Deadline);
    }
    if (molemmat || valinta == text::t(u"globaalitTermit.Lisaa_paiva_kenttaan_Nay")) {
        tayta(Paivittain);
    }
    if (taulukossa) {
        TehtavaLista->setFocus();
    }
    return true;
}

void ToDoWindow::ModePaivitys()
{
    Canvas1->ModePaivitys();
    Canvas1->update();
    const QColor normaali = normaaliVari();
    for (int r = 0; r < TehtavaLista->topLevelItemCount(); ++r) {
        varitaRivi(TehtavaLista->topLevelItem(r), normaali);
    }
}

// The simple list ---------------------------------------------------------------------------------

void ToDoWindow::LBToDoList_DoubleClick()
{
    const QList<QTreeWidgetItem *> valitut = LBToDoList->selectedItems();
    if (!valitut.isEmpty()) {
        LBToDoList->editItem(valitut.first(), 0);
    }
}

void ToDoWindow::LBToDoList_CellKeyDown(int rivi, int sarake)
{
    if (sarake == 0 || sarake == 1) {
        // The list is still closing the last editor: the next one opens after it.
        QTimer::singleShot(0, LBToDoList, [this, rivi, sarake] {
            if (QTreeWidgetItem *solu = LBToDoList->topLevelItem(rivi)) {
                LBToDoList->setCurrentItem(solu, sarake + 1);
                LBToDoList->editItem(solu, sarake + 1);
            }
        });
    } else if (sarake == 2) {
        EFToDoField->setFocus();
        EFToDoField->selectAll();
    }
}

void ToDoWindow::LBToDoList_CellAction(QTreeWidgetItem *rivi, int sarake)
{
    const qsizetype r = LBToDoList->indexOfTopLevelItem(rivi);
    if (r < 0) {
        return;
    }
    const bool valmis = rivi->checkState(sarake) == Qt::Checked;
    if (r > mItems.size() - 1) {
        ToDoItem uusi;
        uusi.Nimi = rivi->text(sarake);
        uusi.Valmis = valmis;
        mItems.append(uusi);
    }
    if (r < mItems.size()) {
        mItems[r].Valmis = valmis;
        mItems[r].Nimi = rivi->text(sarake);
    }
    asetaMuutettu();
}

void ToDoWindow::LBToDoList_Change()
{
    mIsSetting = true;
    const QList<QTreeWidgetItem *> valitut = LBToDoList->selectedItems();
    const qsizetype r = valitut.isEmpty() ? -1 : LBToDoList->indexOfTopLevelItem(valitut.first());
    EFToDoField->setText(r >= 0 && r < mItems.size() ? mItems.at(r).Sisalto : QString());
    mIsSetting = false;
}

void ToDoWindow::LBToDoList_DragReorderRows(int mista, int mihin)
{
    tehtavalista::MoveItem(mItems, mista, mihin);
}

void ToDoWindow::EFToDoField_TextChange()
{
    const QList<QTreeWidgetItem *> valitut = LBToDoList->selectedItems();
    const qsizetype r = valitut.isEmpty() ? -1 : LBToDoList->indexOfTopLevelItem(valitut.first());
    if (r >= 0 && r < mItems.size()) {
        mItems[r].Sisalto = EFToDoField->text();
    }
    if (!mIsSetting) {
        asetaMuutettu();
    }
}

// The splitter -----------------------------------------------------------------------------------

void ToDoWindow::SmartSplitter1_Open()
{
    SmartSplitter1->MinLimitOffset = 260;
    SmartSplitter1->StopAtMinOffset = true;
    const auto &nayta = m_app.naytaTehtavaListanKohteet;
    QList<QWidget *> liitetyt {TehtavaLista, otsikkoteksti[Nimi]};
    for (int i = 0; i < 2; ++i) {
        if (nayta[std::size_t(i)]) {
            liitetyt << otsikkoteksti[std::size_t(Asiakas + i)];
        }
    }
    liitetyt << otsikkoteksti[Deadline] << otsikkoteksti[Kuvaus] << otsikkoteksti[8] << otsikkoteksti[9] << otsikkoteksti[10];
    for (int i = 0; i < 2; ++i) {
        if (nayta[std::size_t(i)]) {
            liitetyt << syottoPop[std::size_t(i)];
        }
    }
    liitetyt << tehtavakentta[Nimi];
    for (int i = 0; i < 2; ++i) {
        if (nayta[std::size_t(i)]) {
            liitetyt << tehtavakentta[std::size_t(Asiakas + i)];
        }
    }
    liitetyt << tehtavakentta[Luotu] << tehtavakentta[Deadline] << tehtavakentta[Valmiina] << kuvaus << tehtavakentta[Paivittain];
    liitetyt << CheckBoxIlmoitusviesti << klokentta[0] << klokentta[1];
    for (QWidget *ohjain : std::as_const(liitetyt)) {
        SmartSplitter1->attach(ohjain);
    }
}

void ToDoWindow::palautaJakajanPaikka()
{
    if (m_app.TehtavaListaIkkunanSplitterinPaikka <= 0) {
        return;
    }
    // A bar stored at the bottom edge would keep the fields out of reach at every opening: it
    // comes back no lower than where the description keeps two lines.
    const int alin = std::max(SmartSplitter1->y(), kuvauksenAlinJakaja());
    SmartSplitter1->setPosition(static_cast<int>(std::min<qint64>(m_app.TehtavaListaIkkunanSplitterinPaikka, alin)));
}

int ToDoWindow::kuvauksenAlinJakaja() const
{
    return SmartSplitter1->usablePosition(kuvaus).value_or(SmartSplitter1->y());
}

void ToDoWindow::SmartSplitter1_Moved()
{
    otsikotNakyviin();
    m_app.TehtavaListaIkkunanSplitterinPaikka = SmartSplitter1->position();
}

// The captions give way when their row comes within 20 pixels of the bottom edge.
void ToDoWindow::otsikotNakyviin()
{
    const bool nakyvat = content()->height() - 20 >= otsikkoteksti[Nimi]->y();
    const auto &nayta = m_app.naytaTehtavaListanKohteet;
    for (int i : {int(Nimi), int(Deadline), int(Kuvaus), 8, 9}) {
        otsikkoteksti[std::size_t(i)]->setVisible(nakyvat);
    }
    for (int i = 0; i < 2; ++i) {
        if (!nakyvat || nayta[std::size_t(i)]) {
            otsikkoteksti[std::size_t(Asiakas + i)]->setVisible(nakyvat);
            syottoPop[std::size_t(i)]->setVisible(nakyvat);
        }
    }
}

#include "moc_todowindow.cpp"
#include "todowindow.moc"
