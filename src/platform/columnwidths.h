#pragma once

#include <QList>
#include <QStringView>

namespace platform
{

// The pixel widths of a list's columns from a width text such as "30,0,35,*,3*,0,0": a plain
// number is a fixed width (0 hides the column), "*" is one share and "3*" three shares of what
// the fixed widths leave of `width` (never below 0). Columns the text does not reach take one
// share each. Shares are rounded down, the last shared column takes what rounding leaves.
[[nodiscard]] QList<int> columnWidths(QStringView text, int columns, int width);

// The widths with each column raised to its least width (a missing least is 0), what that takes
// coming from the giving columns in proportion to what each has above its own least, so that the
// total stays where it can. What the givers cannot spare makes the total larger.
[[nodiscard]] QList<int> withLeastWidths(QList<int> widths, const QList<int> &least, const QList<int> &giving);

} // namespace platform
