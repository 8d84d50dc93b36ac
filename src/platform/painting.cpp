#include "painting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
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

namespace
{

// Whether the painter's device shows the glyphs of a colour bitmap font (the emoji): a raster
// picture does, a PDF does not, as it embeds fonts by their outlines and a bitmap glyph has none.
bool showsBitmapGlyphs(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return !engine || engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::OpenGL2;
}

// Whether the painter's own font has every character of the text: then no other font, bitmap or
// not, draws any of it.
bool inPaintersFont(const QPainter &painter, QStringView text)
{
    if (std::ranges::all_of(text, [](QChar c) {
            return c.unicode() <= 0x7E;
        })) {
        return true;
    }
    // The font's own face: its metrics would also count the fonts that stand in for it.
    const QRawFont font = QRawFont::fromFont(painter.font());
    const QList<uint> characters = text.toUcs4();
    return std::ranges::all_of(characters, [&font](uint c) {
        return c <= 0x7E || font.supportsCharacter(c);
    });
}

// Whether the run's font draws in colour: with bitmaps (CBLC, sbix) or coloured layers (COLR),
// which a PDF cannot carry as they are.
bool drawsInColour(const QGlyphRun &run)
{
    const QRawFont font = run.rawFont();
    static QMutex mutex;
    static QHash<QString, bool> colourFonts;
    const QString key = font.familyName() + u'\n' + font.styleName();
    const QMutexLocker lock(&mutex);
    const auto found = colourFonts.constFind(key);
    if (found != colourFonts.cend()) {
        return *found;
    }
    const bool colour = !font.fontTable("CBLC").isEmpty() || !font.fontTable("sbix").isEmpty() || !font.fontTable("COLR").isEmpty();
    colourFonts.insert(key, colour);
    return colour;
}

// The run's glyphs as a picture at the device's resolution (at most 256 pixels to the em, twice
// what the emoji bitmaps hold), placed where the glyphs would stand.
void drawAsPicture(QPainter &painter, const QGlyphRun &run, const QPointF &origin)
{
    QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.isEmpty() || positions.size() != glyphs.size() || font.pixelSize() <= 0) {
        return;
    }
    QRectF bounds;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        bounds |= font.boundingRect(glyphs.at(i)).translated(positions.at(i));
    }
    if (bounds.isEmpty()) {
        return;
    }
    const qreal deviceScale = std::sqrt(std::abs(painter.combinedTransform().determinant()));
    const qreal factor = std::max(0.01, std::min(deviceScale, 256 / font.pixelSize()));
    font.setPixelSize(font.pixelSize() * factor);
    QList<QPointF> scaled = positions;
    for (QPointF &p : scaled) {
        p *= factor;
    }
    QGlyphRun picture;
    picture.setRawFont(font);
    picture.setGlyphIndexes(glyphs);
    picture.setPositions(scaled);
    const QRectF area(bounds.topLeft() * factor, bounds.size() * factor);
    QImage image(area.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(painter.pen());
        p.drawGlyphRun(QPointF(1, 1) - area.topLeft(), picture);
    }

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(origin + bounds.topLeft() - QPointF(1, 1) / factor, QSizeF(image.size()) / factor), image);
    painter.restore();
}

void drawGlyphRuns(QPainter &painter, const QList<QGlyphRun> &runs, const QPointF &origin)
{
    for (const QGlyphRun &run : runs) {
        if (drawsInColour(run)) {
            drawAsPicture(painter, run, origin);
        } else {
            painter.drawGlyphRun(origin, run);
        }
    }
}

} // namespace

void drawText(QPainter &painter, const QString &text, qreal x, qreal baselineY)
{
    if (showsBitmapGlyphs(painter) || inPaintersFont(painter, text)) {
        painter.drawText(QPointF(x, baselineY), text);
        return;
    }
    QTextLayout layout(text, painter.font(), painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(std::numeric_limits<int>::max() / 4.0);
    layout.endLayout();
    drawGlyphRuns(painter, layout.glyphRuns(), QPointF(x, baselineY - line.ascent()));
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
        if (showsBitmapGlyphs(painter) || inPaintersFont(painter, paragraph)) {
            layout.draw(&painter, QPointF(x, top));
        } else {
            drawGlyphRuns(painter, layout.glyphRuns(), QPointF(x, top));
        }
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
    drawText(painter, text, -metrics.horizontalAdvance(text), 0);
    painter.restore();
}

QString condensed(const QFont &font, const QString &text, qreal maxWidth)
{
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, maxWidth);
}

void drawCondensedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal maxWidth)
{
    drawText(painter, condensed(painter.font(), text, maxWidth), x, baselineY);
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
