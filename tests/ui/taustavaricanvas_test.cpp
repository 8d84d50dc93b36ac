/*
 * Checks that the canvas paints its whole area in one colour, a default grey until another is set,
 * by reading pixels back from what it renders.
 */
#include "ui/taustavaricanvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace
{
QColor colourOf(TaustaVariCanvas &canvas, QPoint at)
{
    // Each grab paints the widget afresh, so a changed colour is seen without running the event
    // loop.
    return canvas.grab().toImage().pixelColor(at);
}
} // namespace

TEST(TaustaVariCanvas, FillsItselfWithItsColour)
{
    TaustaVariCanvas canvas;
    canvas.resize(330, 394);
    EXPECT_EQ(colourOf(canvas, QPoint(5, 5)), QColor(0xCE, 0xCE, 0xCE)) << "never given a colour";

    canvas.Aseta_backgroundvari(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(colourOf(canvas, QPoint(0, 0)), QColor(0x12, 0x34, 0x56));
    // With a size of 330 by 394 this is the last pixel, in the far corner.
    EXPECT_EQ(colourOf(canvas, QPoint(329, 393)), QColor(0x12, 0x34, 0x56));

    canvas.backgroundvari = QColor(Qt::black);
    EXPECT_EQ(colourOf(canvas, QPoint(100, 100)), QColor(Qt::black)) << "a direct write shows at the next paint";
}

TEST(TaustaVariCanvas, ZeroSizeDrawsNothing)
{
    TaustaVariCanvas canvas;
    canvas.resize(0, 10);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    canvas.render(&image);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}
