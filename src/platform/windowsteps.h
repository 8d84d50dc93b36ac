#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace platform
{

// Where a window placed at `place` opens when other windows of its kind stand at the corners
// `taken`: at its place when none stands there, else at the first free step of `step` down and
// right, else up and left, that keeps it whole on the area `area` (any area when it is empty);
// at its place when there is none. A window opened exactly over another would hide it, and the
// user would not see the new one open.
[[nodiscard]] QPoint steppedPlace(const QRect &place, const QList<QPoint> &taken, int step, const QRect &area);

} // namespace platform
