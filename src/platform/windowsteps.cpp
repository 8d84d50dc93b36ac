#include "windowsteps.h"

#include <algorithm>
#include <optional>

namespace platform
{

namespace
{

int floorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

// The places of a window at `place` moved by whole steps across and down (a and b steps) that keep
// it on the area. Across or down, a window larger than the area stays where it is.
struct Grid {
    QPoint origin;
    int step;
    int aMin = 0, aMax = 0, bMin = 0, bMax = 0;

    Grid(const QRect &place, int s, const QRect &area)
        : origin(place.topLeft())
        , step(s)
    {
        if (place.width() <= area.width()) {
            aMin = ceilDiv(area.left() - place.left(), s);
            aMax = floorDiv(area.right() + 1 - place.width() - place.left(), s);
        }
        if (place.height() <= area.height()) {
            bMin = ceilDiv(area.top() - place.top(), s);
            bMax = floorDiv(area.bottom() + 1 - place.height() - place.top(), s);
        }
    }
    [[nodiscard]] bool holds(int a, int b) const
    {
        return a >= aMin && a <= aMax && b >= bMin && b <= bMax;
    }
    [[nodiscard]] QPoint at(int a, int b) const
    {
        return origin + QPoint(a * step, b * step);
    }
    // A cascade: the places a = b + d, `d` steps right of the one through the place itself, from
    // its top row to its bottom row on the area.
    [[nodiscard]] int topRow(int d) const
    {
        return std::max(bMin, aMin - d);
    }
    [[nodiscard]] int bottomRow(int d) const
    {
        return std::min(bMax, aMax - d);
    }
};

} // namespace

QPoint steppedPlace(const QRect &place, const QList<QPoint> &taken, int step, const QRect &area)
{
    if (step <= 0 || !taken.contains(place.topLeft())) {
        return place.topLeft();
    }
    if (area.isEmpty()) {
        for (int k = 1; k <= taken.size(); ++k) {
            const QPoint p = place.topLeft() + QPoint(k * step, k * step);
            if (!taken.contains(p)) {
                return p;
            }
        }
        return place.topLeft();
    }
    const Grid grid(place, step, area);
    const bool onArea = grid.holds(0, 0);
    const auto freeIn = [&grid, &taken](int d, int from, int to, int by) -> std::optional<QPoint> {
        for (int b = from; by > 0 ? b <= to : b >= to; b += by) {
            const QPoint p = grid.at(b + d, b);
            if (!taken.contains(p)) {
                return p;
            }
        }
        return std::nullopt;
    };
    // Down and right first, as desktops place their windows; where the screen has no room below,
    // up and left.
    if (const auto p = freeIn(0, std::max(1, grid.topRow(0)), grid.bottomRow(0), 1)) {
        return *p;
    }
    if (onArea) {
        if (const auto p = freeIn(0, -1, grid.topRow(0), -1)) {
            return *p;
        }
    }
    // That cascade is full or leaves the screen: new ones begin at the top, each as far right of
    // the one before as the first is long, as window managers start them again; then those to the
    // left, and last those in between.
    const int dMin = grid.aMin - grid.bMax;
    const int dMax = grid.aMax - grid.bMin;
    const int spacing = std::max(1, grid.bottomRow(0) - grid.topRow(0) + 1);
    for (const int direction : {1, -1}) {
        for (int d = direction * spacing; d >= dMin && d <= dMax; d += direction * spacing) {
            if (const auto p = freeIn(d, grid.topRow(d), grid.bottomRow(d), 1)) {
                return *p;
            }
        }
    }
    for (int m = 0; m <= std::max(dMax, -dMin); ++m) {
        for (const int d : {m, -m}) {
            if (const auto p = freeIn(d, grid.topRow(d), grid.bottomRow(d), 1)) {
                return *p;
            }
        }
    }
    return place.topLeft();
}

} // namespace platform
