#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace platform
{

// Where a window placed at `place` opens when other windows of its kind stand at the corners
// `taken`: at its place when none stands there; else at the first free step of `step` down and
// right that keeps it whole on the area `area` (any area when it is empty), else up and left;
// where that cascade is full or leaves the area, on a new cascade begun at the area's top further
// right (then further left), as window managers start one again. At its place only when the area
// has no free step at all. A window opened exactly over another would hide it, and the user would
// not see the new one open. Across or down, a window larger than the area keeps its place.
[[nodiscard]] QPoint steppedPlace(const QRect &place, const QList<QPoint> &taken, int step, const QRect &area);

} // namespace platform
