// Clock faces, hands and the previews of the clock settings.

#include "ui/pictures_p.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace pictures::art
{

namespace
{
constexpr qreal faceSize = 256;
constexpr qreal handWidth = 20;
constexpr qreal handHeight = 256;

struct Design {
    QStringList numerals;
    QList<int> hours;
    qreal size;
    qreal hScale;
};

Design designOf(Numerals n)
{
    switch (n) {
    case Numerals::Arabic12:
        return {{u"12"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            34,
            0.78};
    case Numerals::Arabic6:
        return {{u"12"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s, u"10"_s}, {0, 2, 4, 6, 8, 10}, 40, 0.78};
    case Numerals::Arabic4:
        return {{u"12"_s, u"3"_s, u"6"_s, u"9"_s}, {0, 3, 6, 9}, 48, 0.78};
    case Numerals::Roman12:
        return {{u"XII"_s, u"I"_s, u"II"_s, u"III"_s, u"IIII"_s, u"V"_s, u"VI"_s, u"VII"_s, u"VIII"_s, u"IX"_s, u"X"_s, u"XI"_s},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            25,
            0.92};
    case Numerals::Roman4:
        return {{u"XII"_s, u"III"_s, u"VI"_s, u"IX"_s}, {0, 3, 6, 9}, 34, 0.92};
    }
    return {};
}

// The face drawn into a square of the given side at the painter's origin.
void paintFace(QPainter &g, Numerals numerals, const QColor &colour, qreal side)
{
    const qreal k = side / faceSize;
    const QPointF c(side / 2, side / 2);
    const qreal r = side / 2;
    const Design design = designOf(numerals);
    const bool white = colour.lightness() > 200;
    const QColor shadow(0, 0, 0, white ? 110 : 0);

    const auto stroke = [&](QPointF a, QPointF b, qreal width) {
        if (white) {
            g.setPen(QPen(shadow, width, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(a + QPointF(0.8 * k, 0.8 * k), b + QPointF(0.8 * k, 0.8 * k));
        }
        g.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(a, b);
    };
    for (int minute = 0; minute < 60; ++minute) {
        const qreal hour = minute / 5.0;
        if (minute % 5 == 0) {
            const bool numbered = design.hours.contains(minute / 5);
            const qreal inner = numbered ? 0.885 : 0.80;
            stroke(onDial(c, r * inner, hour / 12.0), onDial(c, r * 0.965, hour / 12.0), (numbered ? 3.2 : 5.0) * k);
        } else {
            stroke(onDial(c, r * 0.915, hour / 12.0), onDial(c, r * 0.965, hour / 12.0), 1.3 * k);
        }
    }
    const QFont f = font(u"PT Serif"_s, design.size * k, true);
    const qreal numeralRadius = numerals == Numerals::Roman12 ? 0.73 : 0.70;
    for (qsizetype i = 0; i < design.numerals.size(); ++i) {
        const QPointF at = onDial(c, r * numeralRadius, design.hours.at(i) / 12.0);
        const QPainterPath path = centredText(design.numerals.at(i), f, at, design.hScale);
        if (white) {
            g.fillPath(path.translated(0.9 * k, 0.9 * k), shadow);
        }
        g.fillPath(path, colour);
    }
}

QColor shade(const QColor &c, int factor)
{
    return factor >= 100 ? c.lighter(factor) : c.darker(100 * 100 / factor);
}

// The outline of the hour or the minute hand, pointing up with its pivot at the picture's
// centre: a tip, flanks that swell and narrow to the shoulders above the pivot, and a rounded
// tail below it. Distances in points from the centre line, the tip and the pivot.
struct HandShape {
    qreal reach; // the tip's distance from the pivot, as a share of half the height
    QPointF nearTip; // the flank's first control point, from the tip
    QPointF swell; // the flank's second control point, above the pivot
    QPointF shoulder; // where the flank ends, above the pivot
    QPointF tail; // the corner of the tail, below the pivot
};

HandShape shapeOf(Hand hand)
{
    if (hand == Hand::Hour) {
        return {0.60, {2.2, 10}, {4.4, 40}, {4.2, 16}, {2.6, 16}};
    }
    return {0.93, {1.4, 14}, {3.3, 60}, {3.2, 14}, {2.2, 20}};
}

QPainterPath handOutline(Hand hand)
{
    const HandShape s = shapeOf(hand);
    const qreal x = handWidth / 2;
    const qreal pivot = handHeight / 2;
    const qreal tip = pivot - s.reach * pivot;
    QPainterPath p;
    p.moveTo(x, tip);
    p.cubicTo(x + s.nearTip.x(), tip + s.nearTip.y(), x + s.swell.x(), pivot - s.swell.y(), x + s.shoulder.x(), pivot - s.shoulder.y());
    p.lineTo(x + s.tail.x(), pivot + s.tail.y());
    p.quadTo(x, pivot + s.tail.y() + 3, x - s.tail.x(), pivot + s.tail.y());
    p.lineTo(x - s.shoulder.x(), pivot - s.shoulder.y());
    p.cubicTo(x - s.swell.x(), pivot - s.swell.y(), x - s.nearTip.x(), tip + s.nearTip.y(), x, tip);
    p.closeSubpath();
    QPainterPath hub;
    hub.addEllipse(QPointF(x, pivot), 5.2, 5.2);
    return p.united(hub);
}
} // namespace

QImage clockFace(Numerals numerals, const QColor &colour)
{
    QImage image = blank(QSizeF(faceSize, faceSize));
    QPainter g(&image);
    prepare(g);
    paintFace(g, numerals, colour, faceSize);
    return image;
}

QImage clockHand(Hand hand, const QColor &colour)
{
    // Pointing to twelve, the pivot at the picture's centre.
    QImage image = blank(QSizeF(handWidth, handHeight));
    QPainter g(&image);
    prepare(g);
    const qreal x = handWidth / 2;
    const qreal pivot = handHeight / 2;
    if (hand == Hand::Second) {
        g.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(x, pivot + 34), QPointF(x, pivot - 0.96 * pivot));
        g.setPen(Qt::NoPen);
        g.setBrush(colour);
        g.drawEllipse(QPointF(x, pivot + 26), 3.6, 3.6);
        g.drawEllipse(QPointF(x, pivot), 3.8, 3.8);
        g.setBrush(shade(colour, 160));
        g.drawEllipse(QPointF(x, pivot), 1.5, 1.5);
        return image;
    }
    QLinearGradient metal(0, 0, handWidth, 0);
    metal.setColorAt(0.0, shade(colour, 150));
    metal.setColorAt(0.5, colour);
    metal.setColorAt(1.0, shade(colour, 75));
    g.setPen(QPen(shade(colour, 70), 0.6));
    g.setBrush(metal);
    g.drawPath(handOutline(hand));
    // A groove down the middle of the hand.
    g.setPen(QPen(QColor(255, 255, 255, 60), 0.8));
    g.drawLine(QPointF(x, pivot - 8), QPointF(x, pivot - (hand == Hand::Hour ? 0.5 : 0.8) * pivot));
    return image;
}

QImage facePreview(Numerals numerals)
{
    QImage image = blank(QSizeF(128, 128));
    QPainter g(&image);
    prepare(g);
    QLinearGradient disc(0, 4, 0, 124);
    disc.setColorAt(0.0, QColor(0xFA, 0xFA, 0xFA));
    disc.setColorAt(1.0, QColor(0xDD, 0xDD, 0xDD));
    g.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 2));
    g.setBrush(disc);
    g.drawEllipse(QPointF(64, 64), 59, 59);
    g.translate(64 - 54, 64 - 54);
    paintFace(g, numerals, QColor(0x6A, 0x6A, 0x6A), 108);
    g.resetTransform();
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x50, 0x50, 0x50));
    g.drawEllipse(QPointF(64, 64), 3, 3);
    return image;
}

namespace
{
// A hand picture turned by a twelfth-of-a-turn angle and drawn h points high about (64, 64).
void drawHand(QPainter &g, const QImage &hand, qreal hourAngle, qreal h)
{
    g.save();
    g.translate(64, 64);
    g.rotate(hourAngle * 30);
    const qreal scale = h / handHeight;
    g.drawImage(QRectF(-handWidth * scale / 2, -h / 2, handWidth * scale, h), hand);
    g.restore();
}
} // namespace

QImage handsPreview(const QColor &colour)
{
    QImage image = blank(QSizeF(128, 128));
    QPainter g(&image);
    prepare(g);
    g.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1.5));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QPointF(64, 64), 58, 58);
    // Ten past ten.
    drawHand(g, clockHand(Hand::Hour, colour), 10 + 10 / 60.0, 150);
    drawHand(g, clockHand(Hand::Minute, colour), 2, 150);
    return image;
}

QImage secondHandPreview(const QColor &colour)
{
    QImage image = blank(QSizeF(128, 128));
    QPainter g(&image);
    prepare(g);
    drawHand(g, clockHand(Hand::Second, colour), 7 / 5.0, 150);
    return image;
}

} // namespace pictures::art
