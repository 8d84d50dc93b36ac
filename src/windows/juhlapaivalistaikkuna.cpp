/*
 * Shows the rows built by juhlapaivalista in a window with a year field and a kind pop-up. The
 * constructor makes the widgets, opened() restores place and size and runs the first build, and
 * later edits come through the two change handlers. All builds go through haeJuhlapaivat, which
 * reads the year field, gets a Tulos and passes it to naytaRivit. Two flags hold back early
 * events: avattukokonaan stops the change handlers, and m_paikallaan stops the storing of place
 * and size.
 */
#include "juhlapaivalistaikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "juhlapaivalista.h"
#include "platform/clock.h"
#include "platform/columnshares.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/ikkunafontit_p.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// Flag picture, key, weekday, date, name, flag mark, holy mark. The texts in naytaRivit and the
// column shares in rakennaLista need one entry for each, in this order.
constexpr int sarakkeita = 7;
// Must point at the holy mark's place in the row texts, since the delegate colours by what it
// finds there.
constexpr int pyhaSarake = 6;
// Also the lower limit for a stored size in opened().
constexpr QSize minimikoko(529, 243);

// Holy-day rows in red, the others black, each in the appearance of the moment of drawing.
class RivinVari : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option, palette included, so the colours must be set after it.
        QStyledItemDelegate::initStyleOption(option, index);
        const bool tumma = pictures::isDarkMode();
        // Whichever cell is drawn, the row's holy column decides, so a whole row has one colour.
        const bool pyha = index.siblingAtColumn(pyhaSarake).data().toString() == text::t(u"globaalitTermit.Pyha");
        const QColor vari = pyha ? (tumma ? QColor(0xFF, 0x00, 0x7F) : QColor(0xA3, 0x00, 0x00)) : (tumma ? QColor(Qt::white) : QColor(Qt::black));
        option->palette.setColor(QPalette::Text, vari);
        // Without this a selected row would lose its red or black to the style's selection colour.
        option->palette.setColor(QPalette::HighlightedText, vari);
    }
};

int kelvollinenLaji(qint64 laji)
{
    // The range is tested before narrowing, so a large stored number cannot wrap round into 0 to
    // 2.
    return laji >= 0 && laji <= 2 ? int(laji) : 0;
}

} // namespace

juhlapaivalistaikkuna::juhlapaivalistaikkuna(App &app, QWidget *parent)
    : platform::Window(parent)
    , m_app(app)
{
    setWindowTitle(text::t(u"globaalitTermit.Juhlapaivat"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    setDesignSize(QSize(529, 400));
    content()->setMinimumSize(minimikoko);
    setMaximumSize(32000, 32000);
    // The fields come first, because rakennaLista sets a tab order that runs through EditField1
    // and PopupMenu1.
    rakennaKentat();
    rakennaLista();
    // A stored kind outside the pop-up's rows opens on the first row.
    PopupMenu1->setCurrentIndex(kelvollinenLaji(m_app.juhlapaivaHakuavain));
}

juhlapaivalistaikkuna::~juhlapaivalistaikkuna() = default;

void juhlapaivalistaikkuna::rakennaKentat()
{
    EditField1 = new QLineEdit(content());
    EditField1->setObjectName(u"EditField1"_s);
    // Zero digits are allowed too, so the field can be emptied while a new year is typed.
    EditField1->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), EditField1));
    EditField1->setMaxLength(4);
    platform::numberfield::take(EditField1, 4);
    place(EditField1, QRect(77, 14, 80, 22));
    connect(EditField1, &QLineEdit::textChanged, this, &juhlapaivalistaikkuna::EditField1_TextChange);

    StaticText1 = new QLabel(text::t(u"globaalitTermit.Vuosi_2"), content());
    StaticText1->setObjectName(u"StaticText1"_s);
    place(StaticText1, QRect(20, 15, 45, 20));

    Varoitusteksti = new QLabel(content());
    Varoitusteksti->setObjectName(u"Varoitusteksti"_s);
    Varoitusteksti->setWordWrap(true);
    Varoitusteksti->setFont(ikkunafontit::pieniJarjestelma());
    Varoitusteksti->hide();
    place(Varoitusteksti, QRect(19, 383, 490, 14), platform::Anchors(platform::Anchor::Right) | platform::Anchor::Bottom);

    StaticText2 = new QLabel(text::t(u"globaalitTermit.Nayta"), content());
    StaticText2->setObjectName(u"StaticText2"_s);
    place(StaticText2, QRect(207, 15, 45, 20));

    PopupMenu1 = new QComboBox(content());
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->addItems(text::list(u"globaalitTermit.Kaikki_juhla_ja_merkkip"));
    place(PopupMenu1, QRect(264, 14, 245, 20));
    // Connected after addItems, which moves the index from -1 to 0 when the first row arrives.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &juhlapaivalistaikkuna::PopupMenu1_Change);
}

void juhlapaivalistaikkuna::rakennaLista()
{
    ListBox1 = new QTreeWidget(content());
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setColumnCount(sarakkeita);
    ListBox1->setHeaderHidden(true);
    ListBox1->setRootIsDecorated(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setDragDropMode(QAbstractItemView::NoDragDrop);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->header()->setStretchLastSection(false);
    // The view does not take ownership of a delegate; the parent given here is what deletes it.
    ListBox1->setItemDelegate(new RivinVari(ListBox1));
    place(ListBox1, QRect(19, 56, 490, 324), platform::anchorAll);
    // The columns share the list's inner width, which the scroll bar narrows as it comes: a long
    // name then ends in an ellipsis instead of running on under the bar.
    new platform::ColumnShares(ListBox1, u"30,0,35,*,3*,0,0"_s);
    connect(ListBox1, &QTreeWidget::itemDoubleClicked, this, &juhlapaivalistaikkuna::ListBox1_DoubleClick);
    // The tab key goes from the year to the list and then to the kind, which is not the order in
    // which the widgets were made.
    setTabOrder(EditField1, ListBox1);
    setTabOrder(ListBox1, PopupMenu1);
}

void juhlapaivalistaikkuna::haeJuhlapaivat(int laji)
{
    // The two tables are passed by address and read during this call; Tulos holds its own rows and
    // keeps no pointer to them.
    const juhlapaivalista::Tulos tulos = juhlapaivalista::haeJuhlapaivat({.vuosiKentta = EditField1->text(),
        .laji = laji,
        .nyt = platform::clock::now(),
        .luontivuosi = juhlapaivalista::ohjelmanLuontivuosi(),
        .juhlapaivat = &nimipaivatiedot::gjuhlapaivat(),
        .vaalipaivat = &vaalimoduli::gvaalipaivat()});
    // The texts differ when the field was empty and the builder filled in today's year.
    if (tulos.vuosiKentta != EditField1->text()) {
        // The builder's own year starts no second build.
        const QSignalBlocker esto(EditField1);
        EditField1->setText(tulos.vuosiKentta);
    }
    if (tulos.varoitus) {
        Varoitusteksti->setText(tulos.varoitusteksti);
    }
    // Without a warning the label keeps its former text but is hidden, so the old text does not
    // show.
    Varoitusteksti->setVisible(tulos.varoitus);
    naytaRivit(tulos);
}

void juhlapaivalistaikkuna::naytaRivit(const juhlapaivalista::Tulos &tulos)
{
    // Deletes the former items, and the current item with them, so the selection has to be set
    // again below.
    ListBox1->clear();
    QList<QTreeWidgetItem *> rivit;
    rivit.reserve(tulos.rivit.size());
    for (const juhlapaivalista::Rivi &r : tulos.rivit) {
        // The first text is empty because that column holds the picture. ListBox1_DoubleClick
        // reads the date back from column 3 and RivinVari the holy mark from column 6, so moving a
        // text means changing those as well.
        auto *rivi = new QTreeWidgetItem(QStringList {QString(), r.avain, r.viikonpaiva, r.paivays, r.nimi, r.liputus, r.pyha});
        if (r.lippu) {
            rivi->setIcon(0, pictures::StaattinenPikkuLippu());
        }
        rivi->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        rivit.append(rivi);
    }
    // Hands over the items in one insertion, and the list owns them from here on.
    ListBox1->addTopLevelItems(rivit);
    if (tulos.valittu) {
        // The index from Tulos fits because the items were added in the same order and the widget
        // does no sorting of its own.
        QTreeWidgetItem *valittu = ListBox1->topLevelItem(int(*tulos.valittu));
        ListBox1->setCurrentItem(valittu);
        ListBox1->scrollToItem(valittu, QAbstractItemView::PositionAtTop);
    } else if (tulos.alkuun) {
        ListBox1->scrollToTop();
    }
}

void juhlapaivalistaikkuna::EditField1_TextChange()
{
    if (!avattukokonaan) {
        return;
    }
    const QString teksti = EditField1->text();
    // A year being typed, such as "199", leaves the former list standing until the fourth digit.
    if (teksti.size() < 4) {
        return;
    }
    if (platform::numericValue(teksti) < 1754) {
        // Typing 1700 turns into 1754. The blocker keeps setText from calling this handler again,
        // so the list is built once, below, from the corrected text.
        const QSignalBlocker esto(EditField1);
        EditField1->setText(u"1754"_s);
    }
    haeJuhlapaivat(PopupMenu1->currentIndex());
}

void juhlapaivalistaikkuna::PopupMenu1_Change(int laji)
{
    // QComboBox reports -1 when no row is current; that must not be stored as a kind.
    if (!avattukokonaan || laji < 0) {
        return;
    }
    m_app.juhlapaivaHakuavain = laji;
    haeJuhlapaivat(laji);
}

void juhlapaivalistaikkuna::ListBox1_DoubleClick()
{
    const QTreeWidgetItem *rivi = ListBox1->currentItem();
    // The current item can be unselected, for instance after a Ctrl-click on it, and then no week
    // window is asked for.
    if (!rivi || !rivi->isSelected()) {
        return;
    }
    const QList<QStringView> kentat = QStringView(rivi->text(3)).split(u'.');
    if (kentat.size() != 3) {
        return;
    }
    Q_EMIT viikkoikkunaPyydetty(int(platform::numericValue(kentat[0])), int(platform::numericValue(kentat[1])), int(platform::numericValue(kentat[2])));
}

void juhlapaivalistaikkuna::opened()
{
    // These are references into App, not copies. If a move below stored the window's place and
    // size, koko would be overwritten before it is read, so m_paikallaan must stay false until
    // both have been used.
    const auto &paikka = m_app.juhlapaivaikkunanPaikka;
    const auto &koko = m_app.juhlapaivaikkunanKoko;
    // A top of 50 or less centres the window, and the stored left is then not used.
    if (paikka[1] > 50) {
        // A stored left of 0 or less keeps the present one: {-5, 120} changes the top alone.
        move(paikka[0] > 0 ? int(paikka[0]) : x(), int(paikka[1]));
    } else {
        keskitaIkkuna(this);
    }
    QSize uusi = content()->size();
    // Width and height are judged separately. A stored 600 by 200 gives the width 600 and keeps
    // the present height, as 200 is under the minimum.
    if (koko[0] >= minimikoko.width()) {
        uusi.setWidth(int(koko[0]));
    }
    if (koko[1] >= minimikoko.height()) {
        uusi.setHeight(int(koko[1]));
    }
    resizeContent(uusi);
    m_paikallaan = true;
    // The moves and resizes above were not stored, so the result is stored here once.
    tallennaPaikka();
    // Called directly, since the pop-up got its index in the constructor and sends no change now.
    haeJuhlapaivat(kelvollinenLaji(m_app.juhlapaivaHakuavain));
}

void juhlapaivalistaikkuna::activated()
{
    avattukokonaan = true;
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

void juhlapaivalistaikkuna::resized()
{
    tallennaPaikka();
}

void juhlapaivalistaikkuna::moveEvent(QMoveEvent *event)
{
    platform::Window::moveEvent(event);
    tallennaPaikka();
}

void juhlapaivalistaikkuna::tallennaPaikka()
{
    if (!m_paikallaan) {
        return;
    }
    // Place and size are written together whichever of them changed, so the stored pair belongs to
    // one moment.
    m_app.juhlapaivaikkunanPaikka = {normalPos().x(), normalPos().y()};
    m_app.juhlapaivaikkunanKoko = {normalContentSize().width(), normalContentSize().height()};
}

void juhlapaivalistaikkuna::EnableMenuItems()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat(), true);
    // Hiding comes after showing, so an item named in both sets ends up hidden.
    valikot.setVisible(MenuBar12::apuikkunoidenPiilotettavat(), false);
    valikot.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi"));
    valikot.setEnabled({u"ArkistoUusi"_s}, true);
}

#include "moc_juhlapaivalistaikkuna.cpp"
