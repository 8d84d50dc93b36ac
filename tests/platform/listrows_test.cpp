#include "platform/listrows.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTreeWidget>

using namespace platform;
using namespace Qt::StringLiterals;

namespace
{
struct List {
    QTreeWidget tree;
    QList<QTreeWidgetItem *> rows;
    List()
    {
        tree.setSelectionMode(QAbstractItemView::SingleSelection);
        for (const QString &text : {u"a"_s, u"b"_s, u"c"_s}) {
            rows.append(new QTreeWidgetItem(&tree, {text}));
        }
    }
};
} // namespace

TEST(ListRows, NoNeighbourIsSelectedAfterTheChosenRowGoes)
{
    // The middle row (a neighbour after it) and the last (a neighbour before it) alike.
    for (const int chosen : {1, 2}) {
        SCOPED_TRACE(chosen);
        List l;
        l.tree.setCurrentItem(l.rows[chosen]);
        ASSERT_EQ(l.tree.selectedItems().size(), 1);
        QSignalSpy selection(&l.tree, &QTreeWidget::itemSelectionChanged);
        QSignalSpy current(&l.tree, &QTreeWidget::currentItemChanged);

        removeRowsLeavingNoSelection(&l.tree, {l.rows[chosen]});

        EXPECT_EQ(l.tree.topLevelItemCount(), 2);
        EXPECT_TRUE(l.tree.selectedItems().isEmpty());
        EXPECT_EQ(l.tree.currentItem(), nullptr);
        EXPECT_EQ(selection.count(), 0);
        EXPECT_EQ(current.count(), 0);
    }
}

TEST(ListRows, ARowTakenOutIsHandedBackAndLeavesNoSelection)
{
    List l;
    l.tree.setCurrentItem(l.rows[0]);
    QTreeWidgetItem *taken = takeRowLeavingNoSelection(&l.tree, l.rows[0]);
    ASSERT_EQ(taken, l.rows[0]);
    EXPECT_EQ(taken->treeWidget(), nullptr);
    EXPECT_EQ(taken->text(0), u"a"_s);
    EXPECT_TRUE(l.tree.selectedItems().isEmpty());
    EXPECT_EQ(l.tree.currentItem(), nullptr);
    delete taken;

    QTreeWidgetItem stranger({u"x"_s});
    EXPECT_EQ(takeRowLeavingNoSelection(&l.tree, &stranger), nullptr);
}

// Rows added, taken out one by one or cleared at once: the list is a Tab stop exactly while it
// has rows; without, a click still focuses it.
TEST(ListRows, AListIsATabStopOnlyWithRows)
{
    QTreeWidget tree;
    tabStopOnlyWithRows(&tree);
    EXPECT_EQ(tree.focusPolicy(), Qt::ClickFocus);
    auto *row = new QTreeWidgetItem(&tree, {u"a"_s});
    EXPECT_EQ(tree.focusPolicy(), Qt::StrongFocus);
    new QTreeWidgetItem(&tree, {u"b"_s});
    removeRowsLeavingNoSelection(&tree, {row});
    EXPECT_EQ(tree.focusPolicy(), Qt::StrongFocus);
    tree.clear();
    EXPECT_EQ(tree.focusPolicy(), Qt::ClickFocus);
    new QTreeWidgetItem(&tree, {u"c"_s});
    delete tree.takeTopLevelItem(0);
    EXPECT_EQ(tree.focusPolicy(), Qt::ClickFocus);

    // A list destroyed with its rows empties its model when it is no list any more.
    auto *withRows = new QTreeWidget;
    tabStopOnlyWithRows(withRows);
    new QTreeWidgetItem(withRows, {u"d"_s});
    delete withRows;
}
