#include "painting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <array>
#include <cmath>
#include <limits>

namespace platform::painting
{

QString standInFamily(const QString &family)
{
    if (family.isEmpty() || family == QLatin1String("System")) {
        return family;
    }
    // Paints ask for the same few names over and over; what fontconfig answers holds for the run.
    static QMutex mutex;
    static QHash<QString, QString> standIns;
    const QMutexLocker lock(&mutex);
    const auto found = standIns.constFind(family);
    if (found != standIns.cend()) {
        return *found;
    }
    QString standIn = family;
    // Not hasFamily(), which answers yes for a name that fontconfig gives another family for.
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        const QString matched = QFontInfo(QFont(family)).family();
        if (!matched.isEmpty()) {
            standIn = matched;
        }
    }
    standIns.insert(family, standIn);
    return standIn;
}

bool sameFamily(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || standInFamily(a).compare(standInFamily(b), Qt::CaseInsensitive) == 0;
}

qsizetype indexOfFamily(const QStringList &families, const QString &family)
{
    // The name itself first: a family that is there is never traded for another.
    for (const QString &name : {family, standInFamily(family)}) {
        for (qsizetype i = 0; i < families.size(); ++i) {
            if (families.at(i).compare(name, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
    }
    return -1;
}

QFont pixelFont(const QString &family, qreal pixelSize, bool bold, bool italic, bool underline)
{
    QFont font;
    if (!family.isEmpty() && family != QLatin1String("System")) {
        font.setFamily(standInFamily(family));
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
    static constexpr std::array<Face, 2> faces = {{
        {QLatin1StringView("PT Sans Narrow Bold"), QLatin1StringView("PT Sans Narrow"), true},
        {QLatin1StringView("PT Sans Narrow Regular"), QLatin1StringView("PT Sans Narrow"), false},
    }};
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

qreal drawWrappedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal width)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    qreal top = baselineY - metrics.ascent();
    const auto paragraphs = QStringView(lines).split(u'\n');
    for (const QStringView paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            top += metrics.lineSpacing();
            continue;
        }
        QTextLayout layout(paragraph.toString(), painter.font(), painter.device());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line is laid out only once it has a width: without wrapping, any width holds it.
            line.setLineWidth(width > 0 ? width : std::numeric_limits<int>::max() / 4.0);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(x, top));
        top += height;
    }
    return top + metrics.ascent();
}

void drawUpwardText(QPainter &painter, const QString &text, qreal x, qreal y)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.save();
    painter.translate(x, y);
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(text), 0), text);
    painter.restore();
}

QString condensed(const QFont &font, const QString &text, qreal maxWidth)
{
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, maxWidth);
}

void drawCondensedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal maxWidth)
{
    painter.drawText(QPointF(x, baselineY), condensed(painter.font(), text, maxWidth));
}

bool copiesWholePixels(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QTransform transform = painter.combinedTransform();
    return engine && engine->type() == QPaintEngine::Raster && transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
        && transform.dy() == std::floor(transform.dy()) && painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

QFont smallSystemFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    return font;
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
