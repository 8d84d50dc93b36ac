/*
 * Shows a fixed copy of a stopwatch's log in a four-column list and saves it from there. The
 * constructor fills the list and sizes the window to its columns; after that the list itself is
 * the store, and rivit reads the entries back from its cells when they are saved. The window's
 * commands go through the shared menu bar, where it registers its own handlers and hides two menus
 * whenever it becomes active.
 */
#include "lokiikkuna.h"

#include "platform/columnshares.h"
#include "platform/columnwidths.h"
#include "text/catalog.h"
#include "tools/lokitallennus.h"
#include "tools/sekuntikellovalikot.h"
#include "ui/menubar12.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

lokiikkuna::lokiikkuna(const QList<sekuntikello::Lokimerkinta> &merkinnat, const QString &zivoziroNimi, QWidget *parent)
    : QDialog(parent)
    , m_nimi(zivoziroNimi)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(text::t(u"globaalitTermit.Loki"));
    setMinimumSize(64, 64);

    auto *asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 7);
    asettelu->setMenuBar(MenuBar12::shared().createMenuBar(this));
    ListBox1 = new QTreeWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setColumnCount(sarakkeita);
    ListBox1->setHeaderLabels(
        {text::t(u"globaalitTermit.Aika"), text::t(u"globaalitTermit.Tapahtuma"), text::t(u"globaalitTermit.Naytto"), text::t(u"globaalitTermit.Saato")});
    ListBox1->setRootIsDecorated(false);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The columns share the list's width between them, so there is nothing to scroll sideways to.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->header()->setSectionResizeMode(QHeaderView::Interactive);
    QFont listanFontti = QApplication::font();
    listanFontti.setPixelSize(10);
    ListBox1->setFont(listanFontti);
    for (const sekuntikello::Lokimerkinta &m : merkinnat) {
        // The order of the four fields must match the headings above and the order in which rivit
        // reads them back.
        ListBox1->addTopLevelItem(new QTreeWidgetItem({m.merkintahetki, m.selite, m.mittarilukema, m.saadettyAika}));
    }
    // Shares 2:1:1:1 of the list's inner width at every width, each column at least as wide as its
    // heading and its widest entry where the width holds them all; the window opens wide enough
    // for that. Narrower, the shares alone keep every column within reach.
    QList<int> vahimmat = platform::ColumnShares::headingWidths(ListBox1);
    for (int i = 0; i < sarakkeita; ++i) {
        // The cast is needed for access: QTreeView makes sizeHintForColumn protected, while its
        // base class declares it public.
        vahimmat[i] = std::max(vahimmat[i], static_cast<const QAbstractItemView *>(ListBox1)->sizeHintForColumn(i));
    }
    auto *osuudet = new platform::ColumnShares(ListBox1, u"2*,*,*,*"_s);
    osuudet->setLeastWidths(vahimmat);
    // The starting widths have the same 2:1:1:1 proportion as the shares, and come to 350 where no
    // column needs more.
    const QList<int> leveydet = platform::withLeastWidths({140, 70, 70, 70}, vahimmat, {});
    const int sarakkeet = std::accumulate(leveydet.cbegin(), leveydet.cend(), 0);
    // Room beside the columns: the frame on both sides and a vertical scroll bar, counted even
    // when the log is short.
    const int reunat = 2 * ListBox1->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    asettelu->addWidget(ListBox1);

    PushButton1 = new QPushButton(text::t(u"globaalitTermit.Sulje"), this);
    PushButton1->setObjectName(u"PushButton1"_s);
    // Otherwise Enter could press the button and close the sheet.
    PushButton1->setAutoDefault(false);
    PushButton1->setFixedSize(80, 20);
    QFont painikkeenFontti = QApplication::font();
    painikkeenFontti.setPixelSize(13);
    PushButton1->setFont(painikkeenFontti);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::close);
    auto *rivi = new QHBoxLayout;
    rivi->setContentsMargins(142, 0, 0, 0);
    rivi->addWidget(PushButton1);
    rivi->addStretch();
    asettelu->addLayout(rivi);
    // With columns of 350, a frame of 1 and a scroll bar of 16 the window opens 368 wide; 351 is
    // the floor.
    resize(std::max(351, sarakkeet + reunat), 191);
    liitaValikot();
}

lokiikkuna::~lokiikkuna() = default;

// An empty list gives an empty result, which the saving then takes as nothing to do.
QList<sekuntikello::Lokimerkinta> lokiikkuna::rivit() const
{
    QList<sekuntikello::Lokimerkinta> tulos;
    for (int i = 0; i < ListBox1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *rivi = ListBox1->topLevelItem(i);
        tulos.append({rivi->text(0), rivi->text(1), rivi->text(2), rivi->text(3)});
    }
    return tulos;
}

bool lokiikkuna::event(QEvent *event)
{
    // The menu bar is shared with other windows, so the menus are hidden at every activation and
    // not just once. The event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate) {
        MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
    }
    return QDialog::event(event);
}

void lokiikkuna::liitaValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().handlers(this);
    kasittelijat.add(u"ArkistoTallennaLoki"_s, [this] {
        // The true marks the request as coming from the log window, which affects the suggested
        // file name. The handler's result does not tell whether a file was written.
        lokitallennus::tallenna(rivit(), m_nimi, true, this);
        return false;
    });
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        // The sheet only passes the wish on; whoever is connected to the signal makes the window.
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    });
    kasittelijat.setEnableMenuItems([] {
        sekuntikellovalikot::mukauta();
    });
}
