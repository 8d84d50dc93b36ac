#pragma once

#include <QPolygonF>
#include <QRect>
#include <QString>

#include <optional>

// The series timer's drawing and layout rules without widgets: the rings' angles and time texts,
// the step list's rows, heights and drops, and where the large display opens.
namespace ajanesitys
{

// The step rows of the series window are this high, touching one another.
inline constexpr int riviKorkeus = 50;

// Seconds as "1:05:09", "5:09" or "9": hours without leading zeros, the rest with two digits.
[[nodiscard]] QString aikaTeksti(qint64 sekunnit);
// The sweep of a ring in radians, clockwise from twelve; -1 while there is nothing to draw
// (nothing elapsed yet, or no length). No upper clamp: more than the length is more than a turn.
[[nodiscard]] double kulma(qint64 kuluneet, qint64 pituus);
// A wedge of a circle of diameter d centred at (cx, cy) from twelve o'clock clockwise by `kulma`
// radians, as a polygon the drawing surfaces fill.
[[nodiscard]] QPolygonF kiila(double cx, double cy, double d, double kulma);

// The room of the series window's step list on the screen: from the list's top, below the
// window's title, menu bar and toolbar, down to the bottom of the screen's free area `alue`, less
// the frame's bottom edge.
[[nodiscard]] int listanTila(const QRect &alue, int listanYla, int alareuna);
// The height of the series window's step list for `askelia` steps in that room: 50 a step while
// that plus 50 stays below the room, otherwise the height it has, cut back by whole rows where
// that does not stay below it (one row at the least), so that the window ends on the screen and
// the rest of the steps scroll.
[[nodiscard]] int ikkunanKorkeus(int askelia, int nykyinen, int tila);
// The scroll value that keeps row `seuraava` (1-based, 0 none) in view in a window that high.
[[nodiscard]] int rullausTyokalulle(qint64 seuraava, int korkeus);
// The row under a y of the step area; negative y gives a negative row.
[[nodiscard]] int rivi(int y);

// A drag of a step from the press at `alasY` to the last movement at `siirtoY` (both in step-area
// coordinates) in a list of `askelia` steps: the step moved, where it is inserted, and which
// entry goes (the old place of the moved step, after the insertion). None when the drop lies
// outside the list.
struct Pudotus {
    int lahde = 0;
    int kohta = 0;
    int poistettava = 0;
    friend bool operator==(const Pudotus &, const Pudotus &) = default;
};
[[nodiscard]] std::optional<Pudotus> pudotus(int alasY, int siirtoY, int askelia);

// The large display's first frame on the main screen's free area: as high as the area less 80,
// square, 30 below its top, centred by the area's width alone (its left offset is not added).
[[nodiscard]] QRect naytonAlku(const QRect &alue);
// The square canvas in a display window of that size: as high as the window, centred across it.
[[nodiscard]] QRect naytonKangas(const QSize &ikkuna);

} // namespace ajanesitys
