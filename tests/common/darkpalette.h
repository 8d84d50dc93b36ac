#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>

namespace testing_support
{

// Breeze Dark as Qt 6.4's KDE theme reads it from the desktop's kdeglobals: the scheme's colours,
// with the light appearance's hint colour (black at half strength), which the scheme lacks.
inline QPalette breezeDark()
{
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool pois = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, pois ? QColor(49, 54, 59) : QColor(42, 46, 50));
        p.setColor(g, QPalette::WindowText, pois ? QColor(98, 108, 118) : QColor(252, 252, 252));
        p.setColor(g, QPalette::Button, QColor(49, 54, 59));
        p.setColor(g, QPalette::ButtonText, pois ? QColor(98, 108, 118) : QColor(252, 252, 252));
        p.setColor(g, QPalette::Base, pois ? QColor(49, 54, 59) : QColor(27, 30, 32));
        p.setColor(g, QPalette::AlternateBase, QColor(35, 38, 41));
        p.setColor(g, QPalette::Text, pois ? QColor(98, 108, 118) : QColor(252, 252, 252));
        p.setColor(g, QPalette::Highlight, pois ? QColor(65, 72, 78) : QColor(61, 174, 233));
        p.setColor(g, QPalette::HighlightedText, pois ? QColor(37, 41, 44) : QColor(252, 252, 252));
        p.setColor(g, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    }
    return p;
}

// The colour a picture is drawn in: that of its most opaque pixel, with its opacity.
inline QColor inkOf(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QRgb ink = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            ink = qAlpha(argb.pixel(x, y)) > qAlpha(ink) ? argb.pixel(x, y) : ink;
        }
    }
    return QColor::fromRgba(ink);
}

} // namespace testing_support
