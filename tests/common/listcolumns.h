#pragma once

// Whether a list's shown columns lie across its inner width, for tests that resize a window.

#include <QHeaderView>
#include <QString>
#include <QTreeView>

#include <algorithm>

namespace testing_support
{

// What keeps the shown columns of a list from filling its inner width side by side: an empty
// band right of the last of them, or a column that ends beyond the width, out of reach where the
// list has no horizontal scroll bar. Empty when they fill it exactly.
inline QString columnFitFault(const QTreeView &list)
{
    using namespace Qt::StringLiterals;
    const QHeaderView *heading = list.header();
    const int width = list.viewport()->width();
    int right = 0;
    for (int c = 0; c < heading->count(); ++c) {
        if (heading->isSectionHidden(c) || heading->sectionSize(c) == 0) {
            continue;
        }
        const int end = heading->sectionPosition(c) + heading->sectionSize(c);
        if (end > width) {
            return u"column %1 ends at %2, beyond the list's %3 pixels"_s.arg(c).arg(end).arg(width);
        }
        right = std::max(right, end);
    }
    if (right < width) {
        return u"a band of %1 pixels right of the last column, in %2"_s.arg(width - right).arg(width);
    }
    return {};
}

} // namespace testing_support
