// The dock icon, the About backdrop, the clock's sun and gloss, the flags and the year dial.

#include "ui/pictures_p.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace pictures::art
{

// The size is given in points and the image gets points times ratio pixels, rounded to whole ones.
// The ratio is stored in the image, so a painter on it keeps working in points. The fill is needed
// because a new QImage holds uninitialised memory.
QImage blank(QSizeF points, qreal ratio)
{
    QImage image((points * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Render hints belong to the painter, not the image, so every drawing here that opens a painter of
// its own passes it through this first.
void prepare(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
}

QFont font(const QString &family, qreal pixelSize, bool bold)
{
    QFont f(family);
    // QFont refuses a pixel size of zero or less, so a tiny size ends up as 1: 0.4 rounds to 0 and
    // is raised to 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Returns the text as an outline to fill, centred by the box of its ink and not by font metrics. A
// name with a descender therefore sits a little higher than one without.
QPainterPath centredText(const QString &text, const QFont &f, QPointF centre, qreal hScale)
{
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF box = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(hScale, 1.0);
    // Transforms added later act on the points first: the box is moved to the origin, then
    // stretched sideways, then carried to the centre. Scaling before the move to the origin would
    // push the text off its centre.
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

// Turns run clockwise from twelve o'clock, because y grows downwards. A quarter turn gives 0.25 *
// 2π - π/2 = 0, the point straight to the right of the centre.
QPointF onDial(QPointF centre, qreal radius, qreal turns)
{
    const qreal a = turns * 2 * std::numbers::pi - std::numbers::pi / 2;
    return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

namespace
{
constexpr QPointF sunCentre(64, 64);
constexpr qreal discRadius = 50;

// Sixteen rays, long and short in turn, around the disc.
QPainterPath rays()
{
    QPainterPath path;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = i * std::numbers::pi / 8 - std::numbers::pi / 2;
        // The tip stays inside the 128-point image: 63 from the centre at 64 leaves 1 point, of
        // which the 1.2-wide round-joined outline takes 0.6.
        const qreal outer = (i % 2 == 0) ? 63 : 57;
        const qreal half = 0.17;
        const QPointF tip = sunCentre + QPointF(std::cos(angle), std::sin(angle)) * outer;
        // The roots lie at radius 46, inside the disc of 50, so the disc has to be drawn after the
        // rays to hide them. Each ray spans 0.34 radians at its root and the next is π/8, about
        // 0.39, away, so neighbours do not touch.
        const QPointF a = sunCentre + QPointF(std::cos(angle - half), std::sin(angle - half)) * (discRadius - 4);
        const QPointF b = sunCentre + QPointF(std::cos(angle + half), std::sin(angle + half)) * (discRadius - 4);
        QPainterPath ray;
        ray.moveTo(a);
        ray.lineTo(tip);
        ray.lineTo(b);
        ray.closeSubpath();
        path = path.united(ray);
    }
    return path;
}

void drawSun(QPainter &g, const QColor &inner, const QColor &outer)
{
    QRadialGradient rayGradient(sunCentre, 64);
    rayGradient.setColorAt(0.6, QColor(0xFF, 0xC1, 0x07));
    rayGradient.setColorAt(1.0, QColor(0xF5, 0x7C, 0x00));
    g.setPen(QPen(QColor(0xE0, 0x6A, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(rayGradient);
    g.drawPath(rays());

    // The light centre is shifted up and to the left, which makes the disc look round. The
    // gradient ends at radius 65, while the far edge of the disc is about 68 away; beyond the end
    // the outer colour simply goes on.
    QRadialGradient disc(sunCentre - QPointF(12, 14), discRadius * 1.3);
    disc.setColorAt(0.0, inner);
    disc.setColorAt(1.0, outer);
    g.setPen(QPen(QColor(0xE6, 0x8A, 0x00), 2));
    g.setBrush(disc);
    g.drawEllipse(sunCentre, discRadius, discRadius);
}

// Draws one eye around c. Closed is a drawing of its own and returns early; half-open is the open
// eye with a lid laid over it, so a change to the open eye shows in both.
void drawEye(QPainter &g, QPointF c, Eyes eyes)
{
    const QColor ink(0x4A, 0x2A, 0x10);
    if (eyes == Eyes::Closed) {
        QPainterPath lid;
        lid.moveTo(c + QPointF(-7.5, -1));
        lid.quadTo(c + QPointF(0, 6.5), c + QPointF(7.5, -1));
        g.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        g.drawPath(lid);
        for (qreal dx : {-5.0, 0.0, 5.0}) {
            // The roots follow the lid's curve, whose lowest point is 2.75 below c, halfway
            // between its ends at -1 and its control point at 6.5. The outer lashes start higher,
            // where the curve has risen, and lean outwards.
            const QPointF root = c + QPointF(dx, dx == 0 ? 2.8 : 1.6);
            g.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(root, root + QPointF(dx * 0.25, 3.2));
        }
        return;
    }
    const QRectF white(c.x() - 7, c.y() - 9, 14, 18);
    g.setPen(QPen(ink, 1.6));
    g.setBrush(Qt::white);
    g.drawEllipse(white);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x3B, 0x24, 0x12));
    g.drawEllipse(c + QPointF(0.5, 2), 4.6, 5.4);
    g.setBrush(Qt::white);
    g.drawEllipse(c + QPointF(2, 0), 1.5, 1.5);
    if (eyes == Eyes::HalfOpen) {
        // The upper lid down to the middle of the eye.
        QPainterPath lid;
        lid.moveTo(white.left() - 1, c.y() + 0.5);
        // The sweep of -180 goes clockwise from the left end over the top to the right end. The
        // rectangle is 1 larger on each side so that the lid also hides the upper outline of the
        // eye.
        lid.arcTo(white.adjusted(-1, -1, 1, 1), 180, -180);
        lid.closeSubpath();
        g.setBrush(QColor(0xFF, 0xD8, 0x5C));
        g.setPen(Qt::NoPen);
        g.drawPath(lid);
        g.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(white.left() - 0.5, c.y() + 0.5), QPointF(white.right() + 0.5, c.y() + 0.5));
    }
}
} // namespace

// Works in a 128 by 128 space at the painter's origin and paints no background. The painter's
// hints, pen and brush are left changed.
void drawDatePage(QPainter &g)
{
    prepare(g);
    drawSun(g, QColor(0xFF, 0xFE, 0xF6), QColor(0xFF, 0xE8, 0x9A));
}

QImage datePage()
{
    QImage image = blank(QSizeF(128, 128));
    QPainter g(&image);
    drawDatePage(g);
    return image;
}

QImage sunMask()
{
    QImage image = blank(QSizeF(128, 128));
    // White replaces the transparency from blank(), so the mask is opaque everywhere: black where
    // the sun is, white around it.
    image.fill(Qt::white);
    QPainter g(&image);
    prepare(g);
    // The pen widths, 1.2 for the rays and 2 for the disc, repeat those in drawSun(). They have to
    // change together, or the mask no longer covers the sun's outline.
    g.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::black);
    g.drawPath(rays());
    g.setPen(QPen(Qt::black, 2));
    g.drawEllipse(sunCentre, discRadius, discRadius);
    return image;
}

QImage sunFace(Eyes eyes)
{
    QImage image = blank(QSizeF(128, 128));
    QPainter g(&image);
    prepare(g);
    drawSun(g, QColor(0xFF, 0xF6, 0xC8), QColor(0xFF, 0xCF, 0x40));
    // Cheeks, then eyes and a smile.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xFF, 0x8A, 0x65, 90));
    g.drawEllipse(QPointF(36, 74), 7, 5);
    g.drawEllipse(QPointF(92, 74), 7, 5);
    drawEye(g, QPointF(48, 54), eyes);
    drawEye(g, QPointF(80, 54), eyes);
    QPainterPath mouth;
    mouth.moveTo(47, 80);
    // The curve passes halfway to its control point, so the smile reaches down to y 88, not 96.
    mouth.quadTo(64, 96, 81, 80);
    g.setPen(QPen(QColor(0xB8, 0x4A, 0x12), 3, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    g.drawPath(mouth);
    return image;
}

QImage aboutPicture()
{
    QImage image = blank(QSizeF(310, 374));
    QPainter g(&image);
    prepare(g);
    QLinearGradient sky(0, 0, 0, 374);
    sky.setColorAt(0.0, QColor(0xCF, 0xE8, 0xFF));
    sky.setColorAt(0.45, QColor(0xF7, 0xFB, 0xFF));
    sky.setColorAt(1.0, QColor(0xFF, 0xF4, 0xDC));
    g.fillRect(QRectF(0, 0, 310, 374), sky);
    QRadialGradient halo(QPointF(155, 96), 110);
    halo.setColorAt(0.0, QColor(0xFF, 0xF0, 0xA0, 170));
    halo.setColorAt(1.0, QColor(0xFF, 0xF0, 0xA0, 0));
    g.fillRect(QRectF(0, 0, 310, 374), halo);
    // Puts the middle of the 128-point sun at (155, 96), the centre of the halo, whose radius of
    // 110 lets it show beyond the rays.
    g.translate(155 - 64, 96 - 64);
    const QImage sun = sunFace(Eyes::Open);
    g.drawImage(QPointF(0, 0), sun);
    return image;
}

QImage sunPicture()
{
    QImage image = blank(QSizeF(256, 256));
    QPainter g(&image);
    prepare(g);
    const QPointF c(128, 128);
    g.fillRect(QRectF(0, 0, 256, 256), QColor(0xF6, 0x9E, 0x1E));
    // A sunburst of 24 wedges reaching past the corners.
    for (int i = 0; i < 24; ++i) {
        const qreal a0 = i * std::numbers::pi / 12;
        const qreal a1 = a0 + std::numbers::pi / 12;
        QPainterPath wedge;
        wedge.moveTo(c);
        // The corners are 128 * √2, about 181, from the centre. The outer side of a wedge is a
        // straight chord, yet its middle is still about 198 away, so the wedges cover the whole
        // square.
        wedge.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * 200);
        wedge.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 200);
        wedge.closeSubpath();
        g.fillPath(wedge, i % 2 ? QColor(0xFB, 0xB0, 0x2C) : QColor(0xF7, 0x96, 0x1A));
    }
    QRadialGradient glow(c, 180);
    glow.setColorAt(0.0, QColor(0xFF, 0xFD, 0xE8));
    glow.setColorAt(0.25, QColor(0xFF, 0xEB, 0x80, 230));
    // The glow is thinnest here, about 99 points from the centre, so the wedges show most clearly
    // in this ring and fade towards the middle and the corners.
    glow.setColorAt(0.55, QColor(0xFF, 0xC1, 0x2E, 90));
    glow.setColorAt(1.0, QColor(0xE6, 0x5C, 0x00, 140));
    g.fillRect(QRectF(0, 0, 256, 256), glow);
    return image;
}

QImage caseGloss()
{
    QImage image = blank(QSizeF(256, 256));
    QPainter g(&image);
    prepare(g);
    QPainterPath disc;
    disc.addEllipse(QRectF(0, 0, 256, 256));
    // The shade below is filled as a square and keeps its last colour beyond radius 128, so
    // without this clip the corners outside the disc would be darkened too.
    g.setClipPath(disc);
    // Light from above, shade at the rim.
    QRadialGradient rim(QPointF(128, 128), 128);
    rim.setColorAt(0.78, QColor(0, 0, 0, 0));
    rim.setColorAt(1.0, QColor(0, 0, 0, 70));
    g.fillRect(QRectF(0, 0, 256, 256), rim);
    QPainterPath highlight;
    highlight.addEllipse(QRectF(34, 10, 188, 132));
    // The gradient runs over exactly the height of the highlight, from y 10 to 142, so the ellipse
    // has faded to nothing at its lower edge and leaves no visible rim.
    QLinearGradient shine(0, 10, 0, 142);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    g.fillPath(highlight, shine);
    return image;
}

namespace
{
const QColor flagBlue(0x00, 0x2F, 0x6C);

// A Finnish flag of width w and height h with its hoist at the origin; wave bends the cloth.
void drawFlag(QPainter &g, QPointF origin, qreal w, qreal h, qreal phase, qreal wave)
{
    const auto bend = [&](qreal x) {
        // The factor x / w holds the cloth still at the pole and lets the swing grow to the full
        // wave at the free end. The sine makes 1.2 waves along the length, and a growing phase
        // moves them.
        return wave * std::sin(phase + x / w * 2.4 * std::numbers::pi) * (x / w);
    };
    const int steps = 24;
    QPainterPath cloth;
    cloth.moveTo(origin + QPointF(0, bend(0)));
    for (int i = 1; i <= steps; ++i) {
        const qreal x = w * i / steps;
        cloth.lineTo(origin + QPointF(x, bend(x)));
    }
    for (int i = steps; i >= 0; --i) {
        const qreal x = w * i / steps;
        cloth.lineTo(origin + QPointF(x, h + bend(x)));
    }
    cloth.closeSubpath();
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawPath(cloth);
    // Everything up to the restore is cut to the bent cloth, so the cross and the folds may be
    // drawn larger than the flag.
    g.setClipPath(cloth);
    // The cross: bars 3/11 of the height wide, the upright 5/18 to 8/18 of the length.
    const qreal bar = h * 3 / 11;
    // The width of the upright comes from the height, so it ends at 8/18 of the length only when
    // the sides are close to 18 to 11. With 13.5 by 8.2 it runs from 3.75 to 5.99, and 8/18 of the
    // length is 6.0.
    const qreal x0 = w * 5 / 18;
    QPainterPath cross;
    for (int i = 0; i <= steps; ++i) {
        const qreal x = w * i / steps;
        const QPointF p = origin + QPointF(x, bend(x) + (h - bar) / 2);
        i == 0 ? cross.moveTo(p) : cross.lineTo(p);
    }
    for (int i = steps; i >= 0; --i) {
        const qreal x = w * i / steps;
        cross.lineTo(origin + QPointF(x, bend(x) + (h + bar) / 2));
    }
    cross.closeSubpath();
    g.fillPath(cross, flagBlue);
    const qreal bendAt = bend(x0 + bar / 2);
    // The upright is a plain rectangle shifted by the bend at its middle. It is 1 longer at each
    // end so that the clip, not the rectangle, shapes its ends along the cloth.
    g.fillRect(QRectF(origin.x() + x0, origin.y() + bendAt - 1, bar, h + 2), flagBlue);
    // Folds catch the light.
    for (int i = 0; i < 3; ++i) {
        const qreal x = w * (0.3 + 0.25 * i);
        // The cosine follows the slope of the wave. Where it is negative the strip gets no shade;
        // elsewhere it darkens to an alpha of at most 28.
        const qreal shade = std::cos(phase + x / w * 2.4 * std::numbers::pi);
        g.fillRect(QRectF(origin.x() + x, origin.y() - 2, w * 0.12, h + 4), QColor(0, 0, 0, int(std::max(0.0, shade) * 28)));
    }
    g.restore();
    // The outline comes after the restore, because the clip would cut away the outer half of its
    // stroke.
    g.setPen(QPen(QColor(0xA0, 0xA8, 0xB4), 0.5));
    g.setBrush(Qt::NoBrush);
    g.drawPath(cloth);
}

void drawPole(QPainter &g, qreal x, qreal top, qreal bottom)
{
    QLinearGradient metal(x - 0.7, 0, x + 0.7, 0);
    metal.setColorAt(0.0, QColor(0x9A, 0x9A, 0x9A));
    metal.setColorAt(0.5, QColor(0xE8, 0xE8, 0xE8));
    metal.setColorAt(1.0, QColor(0x6E, 0x6E, 0x6E));
    g.fillRect(QRectF(x - 0.7, top, 1.4, bottom - top), metal);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xE0, 0xB0, 0x20));
    g.drawEllipse(QPointF(x, top), 1.1, 1.1);
}
} // namespace

QImage flagFrame(int frame)
{
    QImage image = blank(QSizeF(17, 15));
    QPainter g(&image);
    prepare(g);
    drawPole(g, 1.6, 1.0, 15);
    // From the foot of the pole to its top over the eleven frames.
    const qreal top = 6.0 - 5.0 * frame / 10.0;
    // The hoist at 2.3 is the right edge of the pole, 1.6 + 0.7. The phase grows with the frame,
    // so the cloth waves as it rises.
    drawFlag(g, QPointF(2.3, top), 13.5, 8.2, frame * 0.7, 0.55);
    return image;
}

QImage smallFlag()
{
    QImage image = blank(QSizeF(16, 12));
    QPainter g(&image);
    prepare(g);
    drawPole(g, 1.5, 0.8, 12);
    drawFlag(g, QPointF(2.2, 1.2), 13, 7.9, 0.6, 0.35);
    return image;
}

QImage yearDial()
{
    // Day 0 at twelve o'clock, 365 days to a clockwise turn. The outer ring, from d/2.2 to d/2,
    // stays clear for the green arc drawn under the dial.
    QImage image = blank(QSizeF(400, 400));
    QPainter g(&image);
    prepare(g);
    const QPointF c(200, 200);
    const qreal outer = 199.5;
    // The same as d/2.2 for the width of 400, about 181.8. The ticks, names and month lines are
    // measured inwards from it.
    const qreal inner = 200 / 1.1;
    const auto at = [&](qreal day, qreal radius) {
        return onDial(c, radius, day / 365.0);
    };
    const QColor line(0x70, 0x78, 0x80);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(line, 1.2));
    g.drawEllipse(c, outer - 0.6, outer - 0.6);
    g.drawEllipse(c, inner, inner);
    g.setPen(QPen(QColor(0xC8, 0xCC, 0xD0), 1));
    g.drawEllipse(c, inner - 22, inner - 22);

    // Days before each month in a year of 365 days. The thirteenth entry closes December, so month
    // + 1 is valid for every month.
    static constexpr int monthStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    static const char16_t *const monthNames[]
        = {u"tammi", u"helmi", u"maalis", u"huhti", u"touko", u"kesä", u"heinä", u"elo", u"syys", u"loka", u"marras", u"joulu"};
    // Days: a short tick each day, longer on the 10th and the 20th.
    for (int month = 0; month < 12; ++month) {
        // Starts at the second day, since the first gets the long month line below. Day 9 is 10
        // January: 9 - 0 + 1 = 10, a long tick.
        for (int day = monthStart[month] + 1; day < monthStart[month + 1]; ++day) {
            const int dayOfMonth = day - monthStart[month] + 1;
            const qreal length = (dayOfMonth == 10 || dayOfMonth == 20) ? 7 : 3.5;
            g.setPen(QPen(QColor(0x90, 0x98, 0xA0), dayOfMonth == 10 || dayOfMonth == 20 ? 1.0 : 0.6));
            g.drawLine(at(day, inner), at(day, inner - length));
        }
        g.setPen(QPen(line, 1.6));
        g.drawLine(at(monthStart[month], outer), at(monthStart[month], inner - 22));
    }
    const QFont f = font(u"DejaVu Sans"_s, 13, true);
    for (int month = 0; month < 12; ++month) {
        // The middle of January is (0 + 31) / 2 = 15.5 days, about 15 degrees past the top. The
        // names stand upright and are not turned along the ring.
        const qreal middle = (monthStart[month] + monthStart[month + 1]) / 2.0;
        const QPainterPath text = centredText(QString::fromUtf16(monthNames[month]), f, at(middle, inner - 12));
        g.fillPath(text, month % 3 == 0 ? QColor(0x2C, 0x5A, 0x88) : QColor(0x40, 0x48, 0x50));
    }
    return image;
}

} // namespace pictures::art

namespace pictures
{
// Passes the painter straight on, so a caller that goes on drawing with it has to save and restore
// its state around the call.
void drawDatePage(QPainter &g)
{
    art::drawDatePage(g);
}
} // namespace pictures
