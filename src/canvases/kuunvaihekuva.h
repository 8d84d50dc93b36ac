#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRectF;

// The moon-phase glyphs of the calendars, drawn as shapes (no moon-phase font is shipped). The
// ink stands for the Moon's shadowed part: new moon a filled disc, first quarter a disc with its
// left half filled (the Moon lit on the right, as seen from the north), full moon an outline,
// last quarter the right half filled.
namespace kuunvaihekuva
{

// Draws the glyph of a phase code (1 new moon, 2 first quarter, 3 full moon, 4 last quarter)
// as a disc inscribed in the square of side `koko` whose bottom-left corner is at (x, y), in
// the colour given; any other code draws nothing.
void piirra(QPainter &painter, int vaihe, double x, double y, double koko, const QColor &vari);

// The colour emoji of a phase code, the calendars' other look: "🌚", "🌛", "🌝" or "🌜"; any
// other code gives the empty text.
[[nodiscard]] QString emoji(int vaihe);

// The side of the glyph for a text size: about the height of a digit, so that the glyph
// stands on a baseline like the digits beside it.
[[nodiscard]] double koko(double tekstinKoko);

} // namespace kuunvaihekuva
