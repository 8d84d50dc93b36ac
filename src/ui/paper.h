#pragma once

#include <QColor>

class QPainter;
class QRectF;
class QWidget;

// Paper under fixed ink. Pages, grids and samples that draw in colours of their own (black or
// dark grey texts, lines and pictures) stand on paper in the dark appearance, as a printed page
// and the wall calendars do; in the light appearance they keep the window's background.
// The appearance is pictures::isDarkMode(), asked at every paint and at every change of the
// application palette, so that a page follows the appearance as it turns.
namespace paper
{

// The light grey of a light window, as the year canvas's panels have it: a page looks on a dark
// desktop as it does on a light one, and what it draws in white (a goal sheet's bands) still shows.
inline constexpr QColor colour {238, 238, 238};

// Fills `area` with paper, or with a sheet of its own colour, in the dark appearance; leaves it
// alone in the light one. A canvas calls it first in its paint.
void spreadUnder(QPainter &p, const QRectF &area, const QColor &sheet = colour);

// Puts a widget and everything on it on paper in the dark appearance: its background is filled
// with paper and its window text is black, unless it has a text colour of its own, so that its
// children's fixed ink and the texts drawn in the window text colour show. In the light
// appearance the widget has the palette it had of its own again and fills its background only
// when it did before. Kept in step with every change of the appearance while the widget lives.
void keepOnPaper(QWidget *widget);

} // namespace paper
