// The stopwatch's digit displays, backgrounds, window backdrops and button faces.

#include "ui/pictures_p.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace pictures::art
{

namespace
{
// The seven segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
constexpr std::array<std::array<bool, 7>, 10> segmentsOf = {{
    {true, true, true, true, true, true, false},
    {false, true, true, false, false, false, false},
    {true, true, false, true, true, false, true},
    {true, true, true, true, false, false, true},
    {false, true, true, false, false, true, true},
    {true, false, true, true, false, true, true},
    {true, false, true, true, true, true, true},
    {true, true, true, false, false, false, false},
    {true, true, true, true, true, true, true},
    {true, true, true, true, false, true, true},
}};

// Colours for one display scheme. Both glow and unlit are translucent, so what lies beneath the
// digit shows through them.
struct Ink {
    QColor lit;
    QColor glow;
    QColor unlit;
};

// Lit colours are opaque, while the unlit ones have alpha 30 of 255, about 12 percent, so an unlit
// segment stays a faint trace on the display.
Ink inkOf(bool yellowOnBlack)
{
    if (yellowOnBlack) {
        return {QColor(0xFF, 0xD6, 0x2A), QColor(0xFF, 0xA0, 0x00, 80), QColor(0xFF, 0xD6, 0x2A, 30)};
    }
    return {QColor(0xEC, 0xFB, 0xFF), QColor(0x6F, 0xD4, 0xFF, 90), QColor(0xFF, 0xFF, 0xFF, 30)};
}

// One segment between two points, pointed at both ends.
QPainterPath segment(QPointF a, QPointF b, qreal t)
{
    // Builds a six-cornered outline from the unit vector u along the segment and n across it. With
    // a = (0, 0), b = (10, 0) and t = 2, h is 1 and the corners are (0, 0), (1, 1), (9, 1), (10,
    // 0), (9, -1) and (1, -1). The points must differ, because len is a divisor, and should lie
    // more than t apart, or the shoulders at the two ends cross.
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal h = t / 2;
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(a + u * h + n * h);
    p.lineTo(b - u * h + n * h);
    p.lineTo(b);
    p.lineTo(b - u * h - n * h);
    p.lineTo(a + u * h - n * h);
    p.closeSubpath();
    return p;
}

// The segments of a digit in the box, slanted a little like a watch display.
std::array<QPainterPath, 7> segmentPaths(QRectF box, qreal t)
{
    // Pulls each tip back from the corner it shares with its neighbours, so that adjacent segments
    // don't touch; at t = 4.6 the gap is about 0.83.
    const qreal gap = t * 0.18;
    const qreal l = box.left();
    const qreal r = box.right();
    const qreal top = box.top();
    const qreal bottom = box.bottom();
    const qreal mid = (top + bottom) / 2;
    // The order must stay that of the columns in segmentsOf, because digit() pairs the two by
    // index.
    std::array<QPainterPath, 7> s = {
        segment(QPointF(l + gap, top), QPointF(r - gap, top), t),
        segment(QPointF(r, top + gap), QPointF(r, mid - gap), t),
        segment(QPointF(r, mid + gap), QPointF(r, bottom - gap), t),
        segment(QPointF(l + gap, bottom), QPointF(r - gap, bottom), t),
        segment(QPointF(l, mid + gap), QPointF(l, bottom - gap), t),
        segment(QPointF(l, top + gap), QPointF(l, mid - gap), t),
        segment(QPointF(l + gap, mid), QPointF(r - gap, mid), t),
    };
    // QTransform applies the last call first to a point: y is made relative to mid, sheared, then
    // moved back. The middle of the digit therefore keeps its x while the top leans right and the
    // bottom left. In the large box, from 4 to 43 with mid 23.5, the top shifts by 0.07 * 19.5 =
    // 1.365 and the bottom by as much the other way.
    QTransform slant;
    slant.translate(0, mid);
    slant.shear(-0.07, 0);
    slant.translate(0, -mid);
    for (QPainterPath &p : s) {
        p = slant.map(p);
    }
    return s;
}

// The glow is the pen's stroke, centred on the outline: half of glowWidth lies outside the shape
// and half tints the edge of the lit fill.
void paintLit(QPainter &g, const QPainterPath &path, const Ink &ink, qreal glowWidth)
{
    g.setPen(QPen(ink.glow, glowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(ink.lit);
    g.drawPath(path);
}
} // namespace

// Draws all seven segments every time, lit or faint. A value outside 0 to 9 lights none of them,
// which gives an empty digit place of the same size.
QImage digit(int value, bool large, bool yellowOnBlack)
{
    const QSizeF size = large ? QSizeF(28, 47) : QSizeF(11, 19);
    QImage image = blank(size);
    QPainter g(&image);
    prepare(g);
    const Ink ink = inkOf(yellowOnBlack);
    const QRectF box = large ? QRectF(5, 4, 19, 39) : QRectF(2.2, 2, 7, 15);
    const qreal t = large ? 4.6 : 1.9;
    const auto paths = segmentPaths(box, t);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The range test has to come first: it short-circuits before a negative value could be
        // converted to a huge index into segmentsOf.
        const bool lit = value >= 0 && value <= 9 && segmentsOf[std::size_t(value)][i];
        if (lit) {
            paintLit(g, paths[i], ink, large ? 1.6 : 0.7);
        } else {
            g.setPen(Qt::NoPen);
            g.setBrush(ink.unlit);
            g.drawPath(paths[i]);
        }
    }
    return image;
}

// As tall as a large digit, and the dots, at 16 and 31, lie evenly about its middle line at 23.5.
// The glow width is also that of the large digits, so both look alike side by side.
QImage colon(bool lit, bool yellowOnBlack)
{
    QImage image = blank(QSizeF(10, 47));
    QPainter g(&image);
    prepare(g);
    const Ink ink = inkOf(yellowOnBlack);
    for (qreal y : {16.0, 31.0}) {
        QPainterPath dot;
        dot.addRoundedRect(QRectF(2.6, y - 2.4, 4.8, 4.8), 1.2, 1.2);
        if (lit) {
            paintLit(g, dot, ink, 1.6);
        } else {
            // Filled without an outline, as the unlit segments are, so the dot doesn't grow by a
            // pen's width.
            g.fillPath(dot, ink.unlit);
        }
    }
    return image;
}

QImage displayBackground(bool large, bool black)
{
    const QSizeF size = large ? QSizeF(210, 67) : QSizeF(27, 23);
    const qreal radius = large ? 9 : 3.5;
    QImage image = blank(size);
    QPainter g(&image);
    prepare(g);
    // Inset by half of the 1.5 wide pen, so the whole stroke fits in the image: in the large one
    // the outline runs from 0.75 to 209.25 and its outer edge reaches 0 and 210.
    const QRectF outer(QPointF(0.75, 0.75), size - QSizeF(1.5, 1.5));
    QLinearGradient glass(0, 0, 0, size.height());
    if (black) {
        glass.setColorAt(0.0, QColor(0x16, 0x16, 0x16));
        glass.setColorAt(0.5, QColor(0x05, 0x05, 0x05));
        glass.setColorAt(1.0, QColor(0x12, 0x12, 0x12));
    } else {
        glass.setColorAt(0.0, QColor(0x0B, 0x3C, 0x8C));
        glass.setColorAt(0.5, QColor(0x15, 0x5F, 0xC4));
        glass.setColorAt(1.0, QColor(0x0A, 0x36, 0x80));
    }
    g.setPen(QPen(black ? QColor(0x55, 0x55, 0x55) : QColor(0x06, 0x25, 0x5C), 1.5));
    g.setBrush(glass);
    g.drawRoundedRect(outer, radius, radius);
    // A faint reflection over the upper half of the glass.
    QPainterPath upper;
    // Ends just above the middle, where the sheen's gradient reaches alpha 0, so no edge shows
    // across the glass. In the large size the shape ends at 32.75 and the gradient at 33.5.
    upper.addRoundedRect(outer.adjusted(2, 2, -2, -size.height() / 2), radius - 1, radius - 1);
    QLinearGradient sheen(0, 0, 0, size.height() / 2);
    sheen.setColorAt(0.0, QColor(255, 255, 255, black ? 28 : 45));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    g.fillPath(upper, sheen);
    return image;
}

QImage backdrop(bool tall)
{
    // Laid over the window's own colour, so mostly see-through.
    const qreal h = tall ? 273 : 182;
    QImage image = blank(QSizeF(251, h));
    QPainter g(&image);
    prepare(g);
    QLinearGradient depth(0, 0, 0, h);
    depth.setColorAt(0.0, QColor(255, 255, 255, 60));
    depth.setColorAt(1.0, QColor(0, 0, 0, 22));
    g.fillRect(QRectF(0, 0, 251, h), depth);

    // The gradient spans the given rectangle, so a panel of any height runs from the light to the
    // dark metal. A lower alpha lets more of the backdrop through. The half-pixel positions passed
    // in let the 1 wide pen cover whole pixels at scale 1.
    const auto bezel = [&](QRectF r, int alpha) {
        QLinearGradient metal(0, r.top(), 0, r.bottom());
        metal.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8, alpha));
        metal.setColorAt(1.0, QColor(0xA9, 0xB6, 0xC0, alpha));
        g.setPen(QPen(QColor(0x78, 0x8A, 0x96, alpha), 1));
        g.setBrush(metal);
        g.drawRoundedRect(r, 12, 12);
    };
    // Around the time display, behind the set-time controls, behind the buttons.
    bezel(QRectF(12.5, 31.5, 226, 83), 210);
    // Only the tall backdrop has room for this panel, from 134.5 to 198.5; in the short one it
    // would run into the button panel, which starts at 122.5 there.
    if (tall) {
        bezel(QRectF(33.5, 134.5, 184, 64), 120);
    }
    // Placed from the bottom edge, so it ends 15.5 above it in both heights: at 257.5 of 273 and
    // at 166.5 of 182.
    bezel(QRectF(13.5, h - 59.5, 224, 44), 140);
    return image;
}

namespace
{
// The face colour, from which stopwatchButton() derives its shading and rim, and the colour of the
// symbol on it.
struct ButtonLook {
    QColor base;
    QColor symbol;
};

// drawSymbol() also reads the base colour from here, for details that should look cut out of a
// symbol.
ButtonLook lookOf(Button b)
{
    switch (b) {
    case Button::Start:
    case Button::Resume:
        return {QColor(0x2E, 0x9E, 0x44), Qt::white};
    case Button::Interrupt:
        return {QColor(0xF0, 0x9A, 0x18), Qt::white};
    case Button::Stop:
        return {QColor(0xD6, 0x3A, 0x2F), Qt::white};
    case Button::Reset:
        return {QColor(0x4F, 0x6D, 0x8A), Qt::white};
    case Button::Stopwatch:
        return {QColor(0x1F, 0x86, 0x8A), Qt::white};
    case Button::EggTimer:
        return {QColor(0x7E, 0x57, 0xC2), Qt::white};
    case Button::Log:
        return {QColor(0x60, 0x7D, 0x8B), Qt::white};
    case Button::LogActive:
        return {QColor(0xE8, 0x5D, 0x0C), Qt::white};
    case Button::Speaker:
        return {QColor(0x78, 0x86, 0x90), Qt::white};
    case Button::SpeakerOn:
        return {QColor(0xF9, 0xC8, 0x0E), QColor(0x3A, 0x2C, 0x00)};
    }
    // Reached for a value that has no case above; drawSymbol() draws nothing for such a value,
    // leaving a plain grey button.
    return {Qt::gray, Qt::white};
}

// Coordinates are those of the 32 by 32 button, centred on (16, 16). Symbols start as fills
// without a pen; a case that needs strokes sets its own pen, and the painter is left with whatever
// the last case set.
void drawSymbol(QPainter &g, Button b, const QColor &ink)
{
    g.setPen(Qt::NoPen);
    g.setBrush(ink);
    const auto triangle = [&](qreal left) {
        QPainterPath p;
        p.moveTo(left, 9.5);
        p.lineTo(left + 10.5, 16);
        p.lineTo(left, 22.5);
        p.closeSubpath();
        g.drawPath(p);
    };
    switch (b) {
    case Button::Start:
        // Puts the triangle's centre of mass, a third of its 10.5 width from the left side, at
        // 12.5 + 3.5 = 16, the button's centre.
        triangle(12.5);
        break;
    case Button::Resume:
        g.drawRoundedRect(QRectF(9.5, 9.5, 3, 13), 1, 1);
        triangle(14.5);
        break;
    case Button::Interrupt:
        g.drawRoundedRect(QRectF(10.5, 9.5, 4, 13), 1, 1);
        g.drawRoundedRect(QRectF(17.5, 9.5, 4, 13), 1, 1);
        break;
    case Button::Stop:
        g.drawRoundedRect(QRectF(10.5, 10.5, 11, 11), 1.5, 1.5);
        break;
    case Button::Reset:
        // The digit is drawn as a path, so the brush set above colours it.
        g.drawPath(centredText(u"0"_s, font(u"DejaVu Sans"_s, 17, true), QPointF(16, 16)));
        break;
    case Button::Stopwatch: {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(ink, 2));
        g.drawEllipse(QPointF(16, 17.5), 7, 7);
        g.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(16, 17.5), QPointF(19, 14));
        // Without dropping the pen, the crown and its stem would be outlined and come out thicker.
        g.setPen(Qt::NoPen);
        g.setBrush(ink);
        g.drawRoundedRect(QRectF(14, 7, 4, 3), 0.8, 0.8);
        g.drawRect(QRectF(15.2, 9.5, 1.6, 1.5));
        break;
    }
    case Button::EggTimer: {
        QPainterPath egg;
        egg.moveTo(16, 7.5);
        egg.cubicTo(19.8, 7.5, 22.8, 13, 22.8, 18);
        egg.cubicTo(22.8, 22.6, 19.8, 25.2, 16, 25.2);
        egg.cubicTo(12.2, 25.2, 9.2, 22.6, 9.2, 18);
        egg.cubicTo(9.2, 13, 12.2, 7.5, 16, 7.5);
        g.drawPath(egg);
        // The hands take the button's own colour, so they read as cut out of the egg; in the ink
        // they would vanish into it. The lines on the log sheet below work the same way.
        g.setPen(QPen(lookOf(b).base, 1.6, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(16, 18.5), QPointF(16, 13.5));
        g.drawLine(QPointF(16, 18.5), QPointF(19.2, 20));
        break;
    }
    case Button::Log:
    case Button::LogActive: {
        g.drawRoundedRect(QRectF(10, 8, 12, 16), 1.5, 1.5);
        g.setPen(QPen(lookOf(b).base, 1.4, Qt::SolidLine, Qt::RoundCap));
        for (qreal y : {12.5, 16.0, 19.5}) {
            g.drawLine(QPointF(12.8, y), QPointF(19.2, y));
        }
        break;
    }
    case Button::Speaker:
    case Button::SpeakerOn: {
        QPainterPath cone;
        cone.moveTo(8.5, 13);
        cone.lineTo(12, 13);
        cone.lineTo(16.5, 9);
        cone.lineTo(16.5, 23);
        cone.lineTo(12, 19);
        cone.lineTo(8.5, 19);
        cone.closeSubpath();
        g.drawPath(cone);
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at -50 and spanning 100 gives a wave that opens evenly above and below the
        // cone's axis at y = 16.
        g.drawArc(QRectF(14, 12, 8, 8), -50 * 16, 100 * 16);
        if (b == Button::SpeakerOn) {
            g.drawArc(QRectF(13, 9, 13, 14), -50 * 16, 100 * 16);
        }
        break;
    }
    }
}
} // namespace

// Layers the face from the back: shaded disc, gloss, then symbol. The symbol comes last so that
// the gloss doesn't whiten it.
QImage stopwatchButton(Button button)
{
    QImage image = blank(QSizeF(32, 32));
    QPainter g(&image);
    prepare(g);
    const ButtonLook look = lookOf(button);
    const QPointF c(16, 16);
    // The focus lies above the disc's centre, so the light seems to come from the top. The plain
    // base colour is reached 12.6 away, and the lowest part of the disc, beyond the radius of 18,
    // keeps the darkest shade.
    QRadialGradient body(QPointF(16, 11), 18);
    body.setColorAt(0.0, look.base.lighter(135));
    body.setColorAt(0.7, look.base);
    body.setColorAt(1.0, look.base.darker(130));
    g.setPen(QPen(look.base.darker(170), 1));
    g.setBrush(body);
    g.drawEllipse(c, 14.5, 14.5);
    // The gloss of a rounded button.
    QLinearGradient gloss(0, 2, 0, 16);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 140));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(gloss);
    g.drawEllipse(QRectF(6, 2.5, 20, 12));
    drawSymbol(g, button, look.symbol);
    return image;
}

} // namespace pictures::art
