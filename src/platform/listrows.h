#pragma once

#include <QList>

class QAbstractItemView;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform
{

// Deletes rows of a list and leaves no row selected and none current. In single selection Qt
// makes the row after a removed current one current and selected, so that a window that shows
// its selected row would fill its fields with a row the user never chose, and a second delete
// would take that row too. The list's own signals stay silent meanwhile (none of the removed rows
// is reported as chosen or left): the window says itself what its fields show afterwards.
void removeRowsLeavingNoSelection(QTreeWidget *list, const QList<QTreeWidgetItem *> &rows);

// Takes one row out of a list the same way without deleting it, as a row moved elsewhere; the
// caller owns what it returns (nullptr when the row is not in the list).
[[nodiscard]] QTreeWidgetItem *takeRowLeavingNoSelection(QTreeWidget *list, QTreeWidgetItem *row);

// Makes a list a Tab stop only while it has rows. Tab into a list marks its first row as the
// current one, which shows; an empty list has nothing to mark, so the focus would seem lost in a
// control that shows no sign of it. A click still gives an empty list the focus.
void tabStopOnlyWithRows(QAbstractItemView *list);

} // namespace platform
