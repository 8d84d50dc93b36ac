#include "windowsteps.h"

namespace platform
{

QPoint steppedPlace(const QRect &place, const QList<QPoint> &taken, int step, const QRect &area)
{
    if (step <= 0 || !taken.contains(place.topLeft())) {
        return place.topLeft();
    }
    // Down and right first, as desktops place their windows; where the screen has no room below,
    // up and left.
    for (const int direction : {1, -1}) {
        for (int k = 1;; ++k) {
            const QRect r = place.translated(direction * k * step, direction * k * step);
            if (!area.isEmpty() && !area.contains(r)) {
                break;
            }
            if (!taken.contains(r.topLeft())) {
                return r.topLeft();
            }
            if (area.isEmpty() && k > taken.size()) {
                break;
            }
        }
    }
    return place.topLeft();
}

} // namespace platform
