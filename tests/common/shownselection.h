#pragma once

// How much of a text area's selection the user sees, for tests of when it shows.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QAbstractScrollArea>

namespace testing_support
{

// The pixels of the area's text that show the style's selection highlight.
inline int highlightedPixels(QAbstractScrollArea &area)
{
    const QRgb highlight = area.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QImage picture = area.viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y) == highlight ? 1 : 0;
        }
    }
    return count;
}

} // namespace testing_support
