#include "listrows.h"

#include <QAbstractItemModel>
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

void tabStopOnlyWithRows(QAbstractItemView *list)
{
    // The model of a QTreeWidget empties itself as the list is destroyed, when the list is no
    // item view any more: asked of it as an object, it says so.
    QObject *watched = list;
    const auto follow = [watched] {
        auto *view = qobject_cast<QAbstractItemView *>(watched);
        if (!view) {
            return;
        }
        const bool rows = view->model() && view->model()->rowCount(view->rootIndex()) > 0;
        view->setFocusPolicy(rows ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QAbstractItemModel *model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, follow);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, follow);
    QObject::connect(model, &QAbstractItemModel::modelReset, list, follow);
    follow();
}

} // namespace platform
