#pragma once

#include <QSize>

#include <optional>

// The one-page year calendar's landscape papers without widgets: the spacing of the month grids
// on the page, and the window's size on the main screen with the scroll bars that show what a
// smaller screen leaves out. Paper rows 0 A5, 1 A4, 2 A3, 3 A2; sizes are the content's, in points.
namespace vuosikalepaperi
{

// The page's tiivistysmaara: A5 5, A4 0, A3 −12, A2 −24; another row 0.
[[nodiscard]] int tiivistys(int paperi);

// The full content size of a paper that sets the window's size (A3 and A2); none for the others,
// whose window keeps the size it has.
[[nodiscard]] std::optional<QSize> taysiKoko(int paperi);

struct Sovitus {
    // None: the window keeps its size.
    std::optional<QSize> ikkuna;
    bool vaakaNakyy = false;
    int vaakaMaksimi = 0;
    bool pystyNakyy = false;
    int pystyMaksimi = 0;
    bool operator==(const Sovitus &) const = default;
};

// The window for the paper on a main screen with the free size `vapaa`. A3 and A2 shrink to a
// smaller screen and show a scroll bar for each side cut; `taysi` (Option held) gives them their
// full size whatever the screen.
[[nodiscard]] Sovitus sovita(int paperi, const QSize &vapaa, bool taysi);

} // namespace vuosikalepaperi
