#include "listrows.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace platform
{

namespace
{
void leaveNoSelection(QTreeWidget *list)
{
    // An invalid current index clears the selection in single selection too.
    list->setCurrentItem(nullptr);
    list->clearSelection();
}
} // namespace

void removeRowsLeavingNoSelection(QTreeWidget *list, const QList<QTreeWidgetItem *> &rows)
{
    const QSignalBlocker quiet(list);
    leaveNoSelection(list);
    qDeleteAll(rows);
}

QTreeWidgetItem *takeRowLeavingNoSelection(QTreeWidget *list, QTreeWidgetItem *row)
{
    const QSignalBlocker quiet(list);
    leaveNoSelection(list);
    if (!row) {
        return nullptr;
    }
    if (QTreeWidgetItem *parent = row->parent()) {
        parent->removeChild(row);
        return row;
    }
    const int index = list->indexOfTopLevelItem(row);
    return index < 0 ? nullptr : list->takeTopLevelItem(index);
}

} // namespace platform
