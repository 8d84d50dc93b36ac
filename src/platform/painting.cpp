#include "painting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace platform::painting
{

QFont pixelFont(const QString &family, qreal pixelSize, bool bold, bool italic, bool underline)
{
    QFont font;
    if (!family.isEmpty() && family != QLatin1String("System")) {
        font.setFamily(family);
    }
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont namedFont(const QString &name, qreal pixelSize)
{
    struct Face {
        QLatin1StringView name;
        QLatin1StringView family;
        bool bold;
    };
    static constexpr std::array<Face, 1> faces = {{{QLatin1StringView("PT Sans Narrow Bold"), QLatin1StringView("PT Sans Narrow"), true}}};
    for (const Face &face : faces) {
        if (name == face.name) {
            return pixelFont(face.family, pixelSize, face.bold);
        }
    }
    return pixelFont(name, pixelSize);
}

void drawText(QPainter &painter, const QString &text, qreal x, qreal baselineY)
{
    painter.drawText(QPointF(x, baselineY), text);
}

QString condensed(const QFont &font, const QString &text, qreal maxWidth)
{
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, maxWidth);
}

void drawCondensedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal maxWidth)
{
    painter.drawText(QPointF(x, baselineY), condensed(painter.font(), text, maxWidth));
}

int fittingPixelSize(QFont font, const QString &text, qreal maxWidth, int largest, int smallest)
{
    int size = largest;
    for (; size > smallest; --size) {
        font.setPixelSize(size);
        if (textWidth(font, text) <= maxWidth) {
            break;
        }
    }
    return size;
}

qreal textWidth(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

qreal textHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

qreal textAscent(const QFont &font)
{
    return QFontMetricsF(font).ascent();
}

} // namespace platform::painting
