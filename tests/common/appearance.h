#pragma once

// The light and dark desktop appearances for window tests, and how well ink shows on its ground
// in a rendered picture.

#include "platform/painting.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <array>
#include <string>

namespace testing_support
{

// The dark desktop as Qt reads a Breeze Dark colour scheme: dark window, light window text.
inline QPalette darkPalette()
{
    QPalette p = QGuiApplication::palette();
    p.setColor(QPalette::Window, QColor(42, 46, 50));
    p.setColor(QPalette::WindowText, QColor(252, 252, 252));
    p.setColor(QPalette::Base, QColor(27, 30, 32));
    p.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    p.setColor(QPalette::Text, QColor(252, 252, 252));
    p.setColor(QPalette::Button, QColor(49, 54, 59));
    p.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    return p;
}

// Puts the application in an appearance for the life of the object, and back as it was after.
class Appearance
{
public:
    enum Kind { Light, Dark };
    explicit Appearance(Kind kind)
        : m_saved(QGuiApplication::palette())
    {
        set(kind);
    }
    ~Appearance()
    {
        QGuiApplication::setPalette(m_saved);
        QCoreApplication::sendPostedEvents();
    }
    Appearance(const Appearance &) = delete;
    Appearance &operator=(const Appearance &) = delete;

    // Turns the appearance while the windows are open, as the desktop does. The windows hear of
    // it through posted events, which are delivered here.
    void set(Kind kind)
    {
        QGuiApplication::setPalette(kind == Dark ? darkPalette() : m_saved);
        QCoreApplication::sendPostedEvents();
    }

    // What a window opened in one appearance meets while it shows: the other, and the first again.
    static std::array<Kind, 3> turnsFrom(Kind opened)
    {
        const Kind other = opened == Dark ? Light : Dark;
        return {opened, other, opened};
    }
    // A turn's name in a test's trace.
    static std::string turnName(Kind opened, Kind now)
    {
        return std::string(opened == Dark ? "opened dark" : "opened light") + (now == Dark ? ", dark" : ", light");
    }

private:
    QPalette m_saved;
};

// Draws every text without anti-aliasing while it lives, and as before after: a glyph's pixels are
// then its ink itself, not the ink blended with the ground at its edges, so that a test reads the
// colour a text is drawn in from a picture of it.
class SharpText
{
public:
    SharpText()
        : m_saved(QGuiApplication::font())
    {
        QFont f = m_saved;
        f.setStyleStrategy(QFont::NoAntialias);
        QGuiApplication::setFont(f);
        QCoreApplication::sendPostedEvents();
    }
    ~SharpText()
    {
        QGuiApplication::setFont(m_saved);
        QCoreApplication::sendPostedEvents();
    }
    SharpText(const SharpText &) = delete;
    SharpText &operator=(const SharpText &) = delete;

private:
    QFont m_saved;
};

// The ground of a region: its most frequent colour.
inline QColor ground(const QImage &image, const QRect &region)
{
    QHash<QRgb, int> counts;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000];
        }
    }
    QRgb most = 0;
    int n = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > n) {
            most = it.key();
            n = it.value();
        }
    }
    return QColor::fromRgb(most);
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

// How well the region's ink shows: the contrast of its strongest pixel against its ground. Text
// of WCAG's large-text grade reaches 3, body text 4.5; ink of the ground's own shade stays near 1.
inline double inkContrast(const QImage &image, const QRect &region)
{
    const QColor g = ground(image, region);
    double best = 1;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            best = std::max(best, double(platform::painting::contrast(QColor::fromRgb(image.pixel(x, y)), g)));
        }
    }
    return best;
}

// The ink of a region's text: its pixel that stands out most from the ground, which is the ink
// itself where a glyph covers a pixel whole (always, while SharpText lives).
inline QColor strongestInk(const QImage &image, const QRect &region)
{
    const QColor g = ground(image, region);
    QColor ink = g;
    double best = 1;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            const double k = platform::painting::contrast(c, g);
            if (k > best) {
                best = k;
                ink = c;
            }
        }
    }
    return ink;
}

// A widget as it shows in its window, on the ground the window gives it.
inline QImage shownInWindow(const QWidget *widget)
{
    QWidget *ikkuna = widget->window();
    return ikkuna->grab(QRect(widget->mapTo(ikkuna, QPoint(0, 0)), widget->size())).toImage();
}

// The ground a widget's text lies on in its window and the ink it is drawn in (SharpText living).
struct ShownInk {
    QColor ground;
    QColor ink;
};
inline ShownInk shownInk(const QWidget *widget)
{
    const QImage picture = shownInWindow(widget);
    return {ground(picture, picture.rect()), strongestInk(picture, picture.rect())};
}

// Whether a colour reads as red: its red well above its green and blue.
inline bool reddish(const QColor &c)
{
    return c.red() >= 2 * std::max(c.green(), c.blue()) && c.red() - std::max(c.green(), c.blue()) >= 80;
}

// How well a check box drawn in a region shows: the weakest contrast of its edge against the
// region's ground. The box spans the pixels that leave the ground; its edge is its outermost lines
// of pixels, `width` wide, without the corners that joins round off. 1 where nothing is drawn.
inline double checkBoxEdgeContrast(const QImage &image, const QRect &region, int width = 1)
{
    const QColor g = ground(image, region);
    QRect box;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000) != g.rgb()) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (box.width() <= 2 * width || box.height() <= 2 * width) {
        return 1;
    }
    double weakest = 21;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool side = x - box.left() < width || box.right() - x < width;
            const bool end = y - box.top() < width || box.bottom() - y < width;
            if (side != end) {
                weakest = std::min(weakest, double(platform::painting::contrast(QColor::fromRgb(image.pixel(x, y)), g)));
            }
        }
    }
    return weakest;
}

} // namespace testing_support
