#include "painting.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QThread>

#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform::painting
{

QStringList fontFamilies()
{
    const QStringList all = QFontDatabase::families();
    QStringList families;
    families.reserve(all.size());
    QSet<QString> seen;
    for (const QString &family : all) {
        const QString plain = plainFamily(family);
        if (!seen.contains(plain)) {
            seen.insert(plain);
            families.append(plain);
        }
    }
    return families;
}

QStringList fontFaces(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    QList<Face> faces;
    faces.reserve(styles.size());
    for (const QString &style : styles) {
        // Not QFontDatabase::italic(), which tells an oblique face upright.
        faces.append({style, QFontDatabase::weight(family, style), QFontDatabase::font(family, style, 12).style()});
    }
    return orderedFaces(std::move(faces), QFontInfo(QFont(family)).styleName());
}

QStringList orderedFaces(QList<Face> faces, const QString &regular)
{
    const auto byName = [](const Face &a, const Face &b) {
        return std::pair(a.name.size(), a.name) < std::pair(b.name.size(), b.name);
    };
    auto first = std::ranges::find(faces, regular, &Face::name);
    if (first == faces.end()) {
        first = std::ranges::min_element(faces, [&byName](const Face &a, const Face &b) {
            const auto key = [](const Face &f) {
                return std::pair(f.style != QFont::StyleNormal, std::abs(f.weight - int(QFont::Normal)));
            };
            return key(a) < key(b) || (key(a) == key(b) && byName(a, b));
        });
    }
    if (first != faces.end()) {
        std::rotate(faces.begin(), first, first + 1);
    }
    if (!faces.isEmpty()) {
        std::sort(faces.begin() + 1, faces.end(), [&byName](const Face &a, const Face &b) {
            if (a.weight != b.weight || a.style != b.style) {
                return std::pair(a.weight, a.style) < std::pair(b.weight, b.style);
            }
            return byName(a, b);
        });
    }
    QStringList names;
    names.reserve(faces.size());
    for (const Face &face : std::as_const(faces)) {
        names.append(face.name);
    }
    return names;
}

QString plainFamily(const QString &family)
{
    if (family.endsWith(u']')) {
        const qsizetype foundry = family.lastIndexOf(QLatin1String(" ["));
        if (foundry > 0) {
            return family.left(foundry);
        }
    }
    return family;
}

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
    if (!fontFamilies().contains(family, Qt::CaseInsensitive)) {
        const QString matched = plainFamily(QFontInfo(QFont(family)).family());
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

// Characters drawn as pictures (Unicode's Extended_Pictographic, in the blocks where it lies).
bool picture(char32_t c)
{
    static constexpr std::array<std::pair<char32_t, char32_t>, 27> ranges = {{
        {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139}, {0x2194, 0x2199},
        {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328}, {0x23CF, 0x23CF}, {0x23E9, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB},
        {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C},
        {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3299}, {0x1F000, 0x1FAFF},
    }};
    return std::ranges::any_of(ranges, [c](const auto &range) {
        return c >= range.first && c <= range.second;
    });
}

bool skinTone(char32_t c)
{
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool regionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool keycapBase(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

constexpr char32_t textSelector = 0xFE0E;
constexpr char32_t emojiSelector = 0xFE0F;
constexpr char32_t joiner = 0x200D;
constexpr char32_t keycap = 0x20E3;

struct CodePoint {
    char32_t c;
    qsizetype at;
    qsizetype size;
};

QList<CodePoint> codePoints(QStringView text)
{
    QList<CodePoint> points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            points.append({QChar::surrogateToUcs4(c, text.at(i + 1)), i, 2});
            ++i;
        } else {
            points.append({c.unicode(), i, 1});
        }
    }
    return points;
}

// Whether Qt lays a text in the font out without ligatures: it does so for any letter spacing.
bool laidOutForPaper(const QFont &font)
{
    return font.letterSpacing() != 0;
}

// Whether the font's letter spacing is paperFont's, which spaces nothing and only leaves the
// ligatures out; a spacing of the caller's own is kept everywhere.
bool paperSpacing(const QFont &font)
{
    return font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100;
}

// The font in which text of a face without outlines, of bitmaps alone (Terminus), goes on paper:
// a PDF holds a face's glyphs by their outlines, and such a face's text printed blank and read
// back a letter at a time, without widths. It is set in the desktop's fixed-pitch or general
// face instead, at the size of the bitmaps the screen shows. Nothing for a face with outlines, and
// for the colour emoji face, whose glyphs go on paper as pictures.
std::optional<QFont> outlinedStandIn(const QFont &font)
{
    const QFontInfo shown(font);
    if (QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName())) {
        return std::nullopt;
    }
    QFont standIn = font;
    const QFont face = QFontDatabase::systemFont(shown.fixedPitch() ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
    standIn.setFamilies({face.family()});
    // The bitmaps' face's own style name, which the stand-in has not.
    standIn.setStyleName(QString());
    if (font.pixelSize() > 0) {
        standIn.setPixelSize(shown.pixelSize());
    }
    return standIn;
}

// The emoji ranges of a text as formats that give them the emoji font first.
QList<QTextLayout::FormatRange> emojiFormats(QStringView text, const QFont &font)
{
    QList<QTextLayout::FormatRange> formats;
    // The font is looked for only for a text that has emoji: most have none.
    const QList<std::pair<qsizetype, qsizetype>> sequences = emojiSequences(text);
    if (sequences.isEmpty() || emojiFamily().isEmpty()) {
        return formats;
    }
    const QStringList families = emojiFont(font).families();
    for (const auto &[start, length] : sequences) {
        QTextLayout::FormatRange range;
        range.start = int(start);
        range.length = int(length);
        range.format.setFontFamilies(families);
        // Shaped by the emoji font's own tables also on paper: a sequence is one glyph of them.
        if (paperSpacing(font)) {
            range.format.setFontLetterSpacingType(QFont::PercentageSpacing);
            range.format.setFontLetterSpacing(0);
        }
        formats.append(range);
    }
    return formats;
}

// Lays the layout's text out in one line, however long; the line is not valid where there is no
// text.
QTextLine layOutOneLine(QTextLayout &layout, const QList<QTextLayout::FormatRange> &formats)
{
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::numeric_limits<int>::max() / 4.0);
    }
    layout.endLayout();
    return line;
}

// The width drawText gives the text in the font on the device (none: the screen).
qreal measuredAdvance(const QFont &font, const QPaintDevice *device, const QString &text)
{
    const QList<QTextLayout::FormatRange> emoji = emojiFormats(text, font);
    if (emoji.isEmpty()) {
        return (device ? QFontMetricsF(font, device) : QFontMetricsF(font)).horizontalAdvance(text);
    }
    QTextLayout layout(text, font, device);
    const QTextLine line = layOutOneLine(layout, emoji);
    return line.isValid() ? line.horizontalAdvance() : 0;
}

// What a font's measures and shapes of texts gave before. The font is found first, by the last
// few used: a canvas draws with few, and a font compared with itself is quicker than one hashed.
template<typename Value>
class KeptMeasures
{
public:
    // The value kept for a text (and a width, where it counts) in a font, made by `make` when
    // there is none.
    template<typename Make>
    Value get(const QFont &font, const QString &text, qreal width, Make make)
    {
        if (m_count >= 8192) {
            clear();
        }
        auto same = std::ranges::find(m_fonts, font, &OfFont::font);
        if (same == m_fonts.end()) {
            if (m_fonts.size() >= 16) {
                m_count -= m_fonts.back().values.size();
                m_fonts.pop_back();
            }
            m_fonts.push_back(OfFont {font, {}});
            same = std::prev(m_fonts.end());
        }
        // The font used last is found first next time.
        std::rotate(m_fonts.begin(), same, same + 1);
        QHash<std::pair<QString, qreal>, Value> &values = m_fonts.front().values;
        const std::pair<QString, qreal> key {text, width};
        if (const auto found = values.constFind(key); found != values.cend()) {
            return *found;
        }
        ++m_count;
        return *values.insert(key, make());
    }

    void clear()
    {
        m_fonts.clear();
        m_count = 0;
    }

private:
    struct OfFont {
        QFont font;
        QHash<std::pair<QString, qreal>, Value> values;
    };
    std::vector<OfFont> m_fonts;
    qsizetype m_count = 0;
};

struct Kept {
    KeptMeasures<qreal> advances;
    KeptMeasures<qreal> metrics;
    KeptMeasures<QString> condensed;
    KeptMeasures<QList<QGlyphRun>> glyphs;
};

// The measures kept on the application's own thread, where the windows paint: none on another
// thread or without an application. Their fonts go before the application does, and they are
// emptied when the fonts on offer change. A font of a pixel size measures the same on every
// device; one of a point size follows the device's resolution and is not kept.
Kept *keptMeasures(const QFont &font)
{
    static Kept *kept = nullptr;
    const auto *app = qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
    if (font.pixelSize() <= 0 || !app || QThread::currentThread() != app->thread() || QCoreApplication::closingDown()) {
        return nullptr;
    }
    if (!kept) {
        kept = new Kept;
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [] {
            if (kept) {
                *kept = Kept();
            }
        });
    }
    return kept;
}

qreal advance(const QFont &font, const QPaintDevice *device, const QString &text)
{
    Kept *k = keptMeasures(font);
    if (!k) {
        return measuredAdvance(font, device, text);
    }
    return k->advances.get(font, text, 0, [&] {
        return measuredAdvance(font, device, text);
    });
}

// Lays out each paragraph of a text (each line break starts one) in lines one below another from
// 0, wrapped at the width (not at all without one), and hands it to `use` with whether it has
// emoji and its height. An empty paragraph comes without a layout, one line spacing high.
template<typename Use>
void layOutParagraphs(const QString &text, const QFont &font, const QPaintDevice *device, qreal width, Use use)
{
    const QFontMetricsF metrics(font, device);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    const auto paragraphs = QStringView(lines).split(u'\n');
    for (const QStringView paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            use(paragraph, static_cast<const QTextLayout *>(nullptr), false, metrics.lineSpacing());
            continue;
        }
        QTextLayout layout(paragraph.toString(), font, device);
        layout.setTextOption(option);
        const QList<QTextLayout::FormatRange> emoji = emojiFormats(paragraph, font);
        layout.setFormats(emoji);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line is laid out only once it has a width: without wrapping, any width holds it.
            line.setLineWidth(width > 0 ? width : std::numeric_limits<int>::max() / 4.0);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        use(paragraph, static_cast<const QTextLayout *>(&layout), !emoji.isEmpty(), height);
    }
}

// Whether the painter's device shows the glyphs of a colour bitmap font (the emoji): a raster
// picture does, a PDF does not, as it embeds fonts by their outlines and a bitmap glyph has none.
bool showsBitmapGlyphs(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return !engine || engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::OpenGL2;
}

// The painter's font set to paperFont while the text of a function goes on paper, and given back
// after it.
class OnPaper
{
public:
    explicit OnPaper(QPainter &painter)
        : m_painter(painter)
    {
        if (drawsOnPaper(painter)) {
            const QFont paper = paperFont(painter.font());
            if (paper != painter.font()) {
                m_font = painter.font();
                painter.setFont(paper);
            }
        }
    }
    ~OnPaper()
    {
        if (m_font) {
            m_painter.setFont(*m_font);
        }
    }
    OnPaper(const OnPaper &) = delete;
    OnPaper &operator=(const OnPaper &) = delete;

private:
    QPainter &m_painter;
    std::optional<QFont> m_font; // the caller's, while the paper's is set
};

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

// A glyph as a picture, scaled by a factor from its font's size, with a pixel of margin round it;
// its top left in the font's pixels from the glyph's origin.
struct GlyphPicture {
    QImage image;
    QPointF topLeft;
};

GlyphPicture glyphPicture(const QRawFont &font, quint32 glyph, qreal factor, const QColor &ink)
{
    // Drawn in ample room and cut to its ink: the font's engine at times gives a bitmap glyph not
    // yet drawn the box and advance of another.
    const qreal em = font.pixelSize();
    const QRectF room = font.boundingRect(glyph) | QRectF(-em / 2, -font.ascent() - em / 2, 3 * em, font.ascent() + font.descent() + em);
    QRawFont scaled = font;
    scaled.setPixelSize(font.pixelSize() * factor);
    QGlyphRun picture;
    picture.setRawFont(scaled);
    picture.setGlyphIndexes({glyph});
    picture.setPositions({QPointF()});
    const QPointF corner = room.topLeft() * factor;
    QImage image((room.size() * factor).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(ink);
        p.drawGlyphRun(-corner, picture);
    }
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    if (inked.isEmpty()) {
        return {};
    }
    const QRect kept = inked.adjusted(-1, -1, 1, 1) & image.rect();
    return {image.copy(kept), (corner + kept.topLeft()) / factor};
}

// The glyph's picture, made once for each font, size, ink and factor while a few megabytes of
// them are kept: a page of emoji holds the same few many times over, and a PDF holds a picture
// drawn again from the same image only once.
GlyphPicture keptGlyphPicture(const QRawFont &font, quint32 glyph, qreal factor, const QColor &ink)
{
    static QMutex mutex;
    static QHash<QString, GlyphPicture> kept;
    static qsizetype bytes = 0;
    const QString key = font.familyName() + u'\n' + font.styleName() + u'\n' + QString::number(font.pixelSize()) + u'\n' + QString::number(glyph) + u'\n'
        + QString::number(factor) + u'\n' + QString::number(ink.rgba());
    const QMutexLocker lock(&mutex);
    if (const auto found = kept.constFind(key); found != kept.cend()) {
        return *found;
    }
    GlyphPicture picture = glyphPicture(font, glyph, factor, ink);
    if (bytes + picture.image.sizeInBytes() > 16 * 1024 * 1024) {
        kept.clear();
        bytes = 0;
    }
    bytes += picture.image.sizeInBytes();
    kept.insert(key, picture);
    return picture;
}

// The run's glyphs as pictures at the device's resolution (at most 256 pixels to the em, twice
// what the emoji bitmaps hold), each placed where its glyph would stand.
void drawAsPicture(QPainter &painter, const QGlyphRun &run, const QPointF &origin)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.isEmpty() || positions.size() != glyphs.size() || font.pixelSize() <= 0) {
        return;
    }
    const qreal deviceScale = std::sqrt(std::abs(painter.combinedTransform().determinant()));
    const qreal factor = std::max(0.01, std::min(deviceScale, 256 / font.pixelSize()));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const GlyphPicture picture = keptGlyphPicture(font, glyphs.at(i), factor, painter.pen().color());
        if (!picture.image.isNull()) {
            painter.drawImage(QRectF(origin + positions.at(i) + picture.topLeft, QSizeF(picture.image.size()) / factor), picture.image);
        }
    }
    painter.restore();
}

// Whether a text reads left to right in characters that QPainter::drawText and a text layout
// shape alike: no control characters (a tab, a line break), no soft hyphen and no right-to-left
// script.
bool plainLeftToRight(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x0590 && u != 0xAD) || (u >= 0x1E00 && u < 0x2000) || (u >= 0x2010 && u <= 0x2027)
            || (u >= 0x2030 && u <= 0x205E) || (u >= 0x20A0 && u <= 0x215F) || (u >= 0x2190 && u <= 0x22FF);
    });
}

// Shaping takes most of drawing a short text, and a canvas draws the same day numbers, hours and
// names at every paint: on a raster picture, unscaled and unturned, a text of one font is shaped
// once and its glyphs placed again where drawText would place them.
bool drawKeptGlyphs(QPainter &painter, const QString &text, const QPointF &baseline)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QFont &font = painter.font();
    Kept *k = keptMeasures(font);
    if (!k || !engine || engine->type() != QPaintEngine::Raster || painter.combinedTransform().type() > QTransform::TxTranslate || font.underline()
        || font.overline() || font.strikeOut() || painter.layoutDirection() == Qt::RightToLeft || !plainLeftToRight(text)) {
        return false;
    }
    if (painter.pen().style() == Qt::NoPen) {
        return true;
    }
    const QList<QGlyphRun> runs = k->glyphs.get(font, text, 0, [&] {
        QTextLayout layout(text, font, painter.device());
        const QTextLine line = layOutOneLine(layout, {});
        if (!line.isValid()) {
            return QList<QGlyphRun>();
        }
        // From the baseline, as drawText is placed.
        QList<QGlyphRun> shaped = layout.glyphRuns();
        for (QGlyphRun &run : shaped) {
            QList<QPointF> positions = run.positions();
            for (QPointF &p : positions) {
                p.ry() -= line.ascent();
            }
            run.setPositions(positions);
        }
        return shaped;
    });
    for (const QGlyphRun &run : runs) {
        painter.drawGlyphRun(baseline, run);
    }
    return true;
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

// Whether a text has a character that a colour font may draw: a picture character, a keycap or
// the emoji variation selector. A text without one is drawn in colour nowhere.
bool mayDrawInColour(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        char32_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(c, text.at(++i));
        }
        if (u >= 0xA9 && (picture(u) || u == keycap || u == emojiSelector)) {
            return true;
        }
    }
    return false;
}

// Draws the line's glyphs of colour fonts as pictures where the line, drawn from the origin, puts
// them; the line itself has drawn them already, which on a page that keeps no bitmap glyphs
// leaves only their room.
void drawColourRunsOfLine(QPainter &painter, const QTextLine &line, const QPointF &origin)
{
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        if (drawsInColour(run)) {
            drawAsPicture(painter, run, origin);
        }
    }
}

// Whether a line of a paged document stands on the page: the page that holds its middle, which
// is the one that holds it whole wherever the pages moved it down whole. A line taller than a page
// (a large picture) stands on each page that shows a part of it.
bool standsOnPage(const QRectF &line, const QRectF &page)
{
    if (line.height() > page.height()) {
        return line.top() < page.bottom() && line.bottom() > page.top();
    }
    const qreal middle = line.center().y();
    return middle >= page.top() && middle < page.bottom();
}

// The lines of a block that stand on the page, from `first` to before `last`, the block's lines
// standing from `origin`: its lines follow one another down, so those before the page, on it and
// after it are runs of their own.
struct LinesOnPage {
    int first = 0;
    int last = 0;
};

// The first index from `from` to before `to` for which `holds` is false, `holds` being true for
// a run from `from` on and false after it. (Clang's ranges do not take libstdc++ 12's iota view.)
template<typename Holds>
int partitionPoint(int from, int to, Holds holds)
{
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (holds(middle)) {
            from = middle + 1;
        } else {
            to = middle;
        }
    }
    return from;
}

LinesOnPage linesOnPage(const QTextLayout &lines, const QPointF &origin, const QRectF &page)
{
    const auto rect = [&lines, &origin](int i) {
        return lines.lineAt(i).rect().translated(origin);
    };
    const int first = partitionPoint(0, lines.lineCount(), [&](int i) {
        const QRectF line = rect(i);
        return !standsOnPage(line, page) && line.center().y() < page.top();
    });
    const int last = partitionPoint(first, lines.lineCount(), [&](int i) {
        return standsOnPage(rect(i), page);
    });
    return {first, last};
}

// Draws a block's lines from `first` to before `last` as QTextDocumentLayout draws the block,
// in the pen of text without a colour of its own: its background under them, and no list
// marker, which goes with a block's first line.
void drawLinesOfBlock(QPainter &painter, const QTextBlock &block, const QRectF &extent, const QPointF &origin, LinesOnPage shown, const QColor &text)
{
    painter.save();
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush) {
        if (background.style() < Qt::LinearGradientPattern || background.style() > Qt::ConicalGradientPattern) {
            painter.setBrushOrigin(extent.topLeft());
        }
        painter.fillRect(extent, background);
    }
    painter.setPen(text);
    const QTextLayout *lines = block.layout();
    for (int i = shown.first; i < shown.last; ++i) {
        lines->lineAt(i).draw(&painter, origin);
    }
    // Once its last line is drawn, the layout's own draw, here of none of its lines (all lie
    // below the clip), lets go of the shaped glyphs that drawing them kept, as it does after every
    // draw: a long document's pages kept those of every block they drew here until the end of the
    // print. A block that goes on to the next page keeps them for it.
    if (shown.last == lines->lineCount()) {
        lines->draw(&painter, QPointF(), {}, QRectF(0, -2, 1, 1));
    }
    painter.restore();
}

// Qt cuts a text into shaping items of at most 4096 UTF-16 units where nothing else cuts it (a
// change of format, script or direction), even between the halves of a surrogate pair or inside
// an emoji sequence, whose pieces then print as U+FFFD or fall apart. A longer stretch is cut
// beforehand at whole characters outside emoji sequences, best after a space, every at most this
// many units.
constexpr qsizetype longestItem = 2048;

// The property that marks every other stretch between cuts.
constexpr int itemCutProperty = QTextFormat::UserProperty + 0x4F52;

// Where a block's text is cut so that no stretch is longer than longestItem.
QList<qsizetype> itemCuts(const QString &text)
{
    QList<qsizetype> cuts;
    if (text.size() <= longestItem) {
        return cuts;
    }
    const QList<std::pair<qsizetype, qsizetype>> sequences = emojiSequences(text);
    auto sequence = sequences.cbegin();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0; // the last cut
    qsizetype whole = 0; // the last end of a whole character outside a sequence after it
    qsizetype afterSpace = 0; // the last such end after a space
    for (qsizetype at = characters.toNextBoundary(); at > 0 && at < text.size(); at = characters.toNextBoundary()) {
        while (sequence != sequences.cend() && sequence->first + sequence->second <= at) {
            ++sequence;
        }
        if (at - from > longestItem) {
            const qsizetype cut = afterSpace > from ? afterSpace : whole;
            if (cut > from) {
                cuts.append(cut);
                from = cut;
            }
        }
        if (sequence == sequences.cend() || sequence->first >= at) {
            whole = at;
            if (text.at(at - 1).isSpace()) {
                afterSpace = at;
            }
        }
    }
    return cuts;
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> emojiSequences(QStringView text)
{
    QList<std::pair<qsizetype, qsizetype>> sequences;
    // Every sequence holds a picture character or a keycap, and below U+2122 only these four are
    // pictures: most texts, with their letters, dashes, "…" and "€", hold neither.
    if (std::ranges::none_of(text, [](QChar c) {
            const char16_t u = c.unicode();
            return u >= 0x2122 || u == 0xA9 || u == 0xAE || u == 0x203C || u == 0x2049 || u == keycap;
        })) {
        return sequences;
    }
    const QList<CodePoint> points = codePoints(text);
    const qsizetype n = points.size();
    qsizetype i = 0;
    while (i < n) {
        const char32_t first = points.at(i).c;
        if (keycapBase(first)) {
            qsizetype j = i + 1;
            if (j < n && points.at(j).c == emojiSelector) {
                ++j;
            }
            if (j < n && points.at(j).c == keycap) {
                sequences.append({points.at(i).at, points.at(j).at + points.at(j).size - points.at(i).at});
                i = j + 1;
            } else {
                ++i;
            }
            continue;
        }
        if (!picture(first)) {
            ++i;
            continue;
        }
        bool asEmoji = false;
        bool asText = false;
        // One picture with what follows it; gives the index after it.
        const auto element = [&](qsizetype k) {
            const char32_t base = points.at(k).c;
            asEmoji = asEmoji || base >= 0x1F000;
            ++k;
            if (regionalIndicator(base) && k < n && regionalIndicator(points.at(k).c)) {
                ++k;
            }
            for (; k < n; ++k) {
                const char32_t c = points.at(k).c;
                if (c == emojiSelector || skinTone(c) || c == keycap || (c >= 0xE0020 && c <= 0xE007F)) {
                    asEmoji = true;
                } else if (c == textSelector) {
                    asText = true;
                } else {
                    break;
                }
            }
            return k;
        };
        qsizetype j = element(i);
        while (j + 1 < n && points.at(j).c == joiner && picture(points.at(j + 1).c)) {
            asEmoji = true;
            j = element(j + 1);
        }
        if (asEmoji && !asText) {
            const CodePoint &last = points.at(j - 1);
            sequences.append({points.at(i).at, last.at + last.size - points.at(i).at});
        }
        i = j;
    }
    return sequences;
}

QString emojiFamily()
{
    static const QString family = [] {
        // The family's own faces, without listing every family (which the first start, with no
        // font cache yet, pays for dearly); not hasFamily(), which answers yes for a name that
        // fontconfig gives another family for, as standInFamily says.
        return QFontDatabase::styles(colourEmojiFamily).isEmpty() ? QString() : colourEmojiFamily;
    }();
    return family;
}

QFont emojiFont(const QFont &font)
{
    const QString family = emojiFamily();
    if (family.isEmpty()) {
        return font;
    }
    QStringList families = font.families();
    if (families.isEmpty()) {
        families.append(font.family());
    }
    families.removeAll(family);
    families.prepend(family);
    QFont emoji = font;
    emoji.setFamilies(families);
    return emoji;
}

bool isPaper(const QPaintDevice *device)
{
    if (!device) {
        return false;
    }
    if (device->devType() == QInternal::Printer) {
        return true;
    }
    // A PDF writer is a device of no kind of its own.
    if (device->devType() != QInternal::UnknownDevice) {
        return false;
    }
    const QPaintEngine *engine = device->paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

bool drawsOnPaper(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return (engine && engine->type() == QPaintEngine::Pdf) || isPaper(painter.device());
}

QFont paperFont(QFont font)
{
    // Qt shapes a text whose font has a letter spacing without the font's ligatures (liga, clig,
    // dlig, hlig) and with all else, kerning included; a spacing of 100 % adds nothing to any
    // advance. The style strategy PreferNoShaping would drop the ligatures too, but also every
    // kerning pair that only the GPOS table holds.
    if (!laidOutForPaper(font)) {
        font.setLetterSpacing(QFont::PercentageSpacing, 100);
    }
    return outlinedStandIn(font).value_or(font);
}

QFont drawnFont(const QPainter &painter, const QFont &font)
{
    return drawsOnPaper(painter) ? paperFont(font) : font;
}

void readyForPaper(QTextDocument &document)
{
    const QFont shown = document.defaultFont();
    document.setDefaultFont(paperFont(shown));
    // What a run of a format takes for paper, as paperFont gives a font: a run's own letter
    // spacing, where it has one, already lays it out so, and a run of a face without outlines,
    // its own or the document's, takes the face that stands in for it, at its bitmaps' size.
    // Most runs take the same format, shared by them all.
    QTextCharFormat spacing;
    spacing.setFontLetterSpacingType(QFont::PercentageSpacing);
    spacing.setFontLetterSpacing(100);
    const auto forPaper = [&shown, &spacing](const QTextCharFormat &format) {
        QTextCharFormat paper;
        if (!format.hasProperty(QTextFormat::FontLetterSpacing) || !laidOutForPaper(format.font())) {
            paper = spacing;
        }
        if (const std::optional<QFont> standIn = outlinedStandIn(format.font().resolve(shown))) {
            paper.setFontFamilies(standIn->families());
            paper.setFontStyleName(QString());
            if (format.hasProperty(QTextFormat::FontPixelSize)) {
                paper.setProperty(QTextFormat::FontPixelSize, standIn->pixelSize());
            }
        }
        return paper;
    };
    // The runs are gathered first, as a change of format may join or split them.
    struct Run {
        int start;
        int length; // none: the block's own format, which an empty line and a list's marker are drawn in
        QTextCharFormat paper;
    };
    QList<Run> runs;
    const auto add = [&runs, &forPaper](int start, int length, const QTextCharFormat &format) {
        QTextCharFormat paper = forPaper(format);
        if (!paper.properties().isEmpty()) {
            runs.append({start, length, std::move(paper)});
        }
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        add(block.position(), 0, block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid()) {
                add(fragment.position(), fragment.length(), fragment.charFormat());
            }
        }
    }
    QTextCursor cursor(&document);
    for (const Run &run : std::as_const(runs)) {
        cursor.setPosition(run.start);
        if (run.length == 0) {
            cursor.mergeBlockCharFormat(run.paper);
            continue;
        }
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(run.paper);
    }
    // An emoji sequence is one glyph of its font's tables, and keeps them all, unless its run is
    // spaced by its own letter spacing.
    QTextCharFormat emoji;
    emoji.setFontLetterSpacingType(QFont::PercentageSpacing);
    emoji.setFontLetterSpacing(0);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const auto &[start, length] : emojiSequences(block.text())) {
            cursor.setPosition(block.position() + int(start));
            cursor.setPosition(block.position() + int(start + length), QTextCursor::KeepAnchor);
            if (paperSpacing(cursor.charFormat().font())) {
                cursor.mergeCharFormat(emoji);
            }
        }
    }
    // Every other stretch between the cuts is marked by a property that draws nothing, which
    // gives it a format of its own.
    QTextCharFormat cut;
    cut.setProperty(itemCutProperty, true);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<qsizetype> cuts = itemCuts(block.text());
        if (cuts.isEmpty()) {
            continue;
        }
        cuts.append(block.length() - 1);
        for (qsizetype i = 1; i < cuts.size(); i += 2) {
            cursor.setPosition(block.position() + int(cuts.at(i - 1)));
            cursor.setPosition(block.position() + int(cuts.at(i)), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(cut);
        }
    }
}

void drawDocument(QPainter &painter, QTextDocument &document, const QRectF &clip)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    // From the block at the clip's top, and the ones before it that reach into it (a table's
    // cells stand side by side), to the first of the document's own below the clip: a long
    // document's page is not looked for among all its blocks.
    const QTextFrame *root = document.rootFrame();
    const auto inRoot = [&document, root](const QTextBlock &block) {
        return document.frameAt(block.position()) == root;
    };
    // Where the block's lines are drawn from, and where they stand: a page moves a line that
    // does not fit on it down within its block, past the block's own box.
    const auto corner = [layout](const QTextBlock &block) {
        return layout->blockBoundingRect(block).topLeft();
    };
    const auto extent = [&corner](const QTextBlock &block) {
        const QTextLayout *lines = block.layout();
        return lines ? lines->boundingRect().translated(corner(block)) : QRectF();
    };
    // The layout draws a block that reaches into the clip from the last of its lines wholly
    // above the clip down to the first whose top lies past it, so that a page drawn as a window
    // of the whole document put the lines on either side of it into a PDF's text too, where a
    // search and a copy read them twice. The layout is therefore given the page only down to the
    // top of the first line below it, and a block that began on an earlier page is hidden from
    // it and drawn here, its lines on this page alone.
    struct Shown {
        QTextBlock block;
        QPointF origin;
        QRectF extent;
        LinesOnPage lines;
        bool own;
    };
    QList<Shown> shown;
    qreal bottom = clip.bottom();
    QTextBlock block = document.findBlock(std::max(0, layout->hitTest(clip.topLeft(), Qt::FuzzyHit)));
    while (block.isValid() && block.previous().isValid() && (!inRoot(block.previous()) || extent(block.previous()).bottom() >= clip.top())) {
        block = block.previous();
    }
    for (; block.isValid(); block = block.next()) {
        const QRectF area = extent(block);
        if (area.top() > clip.bottom() && inRoot(block)) {
            break;
        }
        const QTextLayout *lines = block.layout();
        if (!lines || lines->lineCount() == 0 || !block.isVisible() || area.bottom() < clip.top() || area.top() > clip.bottom()) {
            continue;
        }
        const QPointF origin = corner(block);
        const LinesOnPage on = linesOnPage(*lines, origin, clip);
        const bool own = on.first > 0;
        if (!own && on.last < lines->lineCount()) {
            bottom = std::min(bottom, lines->lineAt(on.last).rect().translated(origin).top());
        }
        shown.append({block, origin, area, on, own});
    }
    QAbstractTextDocumentLayout::PaintContext context;
    // A sixteenth of a unit short of the first line below: the layout places lines to 1/64.
    context.clip = QRectF(clip.topLeft(), QPointF(clip.right(), std::max(clip.top(), bottom - 1.0 / 16)));
    // Not the desktop's text colour, which may be white.
    context.palette.setColor(QPalette::Text, Qt::black);
    for (Shown &s : shown) {
        if (s.own) {
            s.block.setVisible(false);
        }
    }
    layout->draw(&painter, context);
    for (Shown &s : shown) {
        if (s.own) {
            s.block.setVisible(true);
            drawLinesOfBlock(painter, s.block, s.extent, s.origin, s.lines, context.palette.color(QPalette::Text));
        }
    }
    if (showsBitmapGlyphs(painter)) {
        return;
    }
    for (const Shown &s : std::as_const(shown)) {
        if (!mayDrawInColour(s.block.text())) {
            continue;
        }
        for (int i = s.lines.first; i < s.lines.last; ++i) {
            drawColourRunsOfLine(painter, s.block.layout()->lineAt(i), s.origin);
        }
    }
}

void printDocument(const QTextDocument &document, QPagedPaintDevice &device)
{
    // QTextDocument::print's own steps, with its pages drawn by drawDocument.
    if (device.pageLayout().margins(QPageLayout::Millimeter).isNull()) {
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    }
    QPainter painter(&device);
    if (!painter.isActive()) {
        return;
    }
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(painter.device());
    // Margins of 2 cm in the screen's pixels, which the layout scales to the device.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpiX = screen ? qRound(screen->logicalDotsPerInchX()) : 100;
    const qreal dpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    const int horizontal = int((2 / 2.54) * dpiX);
    const int vertical = int((2 / 2.54) * dpiY);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(horizontal);
    frame.setRightMargin(horizontal);
    frame.setTopMargin(vertical);
    frame.setBottomMargin(vertical);
    copy->rootFrame()->setFrameFormat(frame);
    const QSizeF body(device.width(), device.height());
    const int deviceDpiY = painter.device()->logicalDpiY();
    const QPointF pageNumber(body.width() - horizontal * (device.logicalDpiX() / dpiX),
        body.height() - vertical * (device.logicalDpiY() / dpiY) + QFontMetrics(copy->defaultFont(), painter.device()).ascent() + 5 * deviceDpiY / 72.0);
    copy->setPageSize(body);
    const int pages = copy->pageCount();
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !device.newPage()) {
            return;
        }
        painter.save();
        painter.translate(0, -(page - 1) * body.height());
        const QRectF shown(0, (page - 1) * body.height(), body.width(), body.height());
        painter.setClipRect(shown);
        drawDocument(painter, *copy, shown);
        painter.setClipping(false);
        painter.setFont(QFont(copy->defaultFont()));
        const QString number = QString::number(page);
        painter.drawText(qRound(pageNumber.x() - painter.fontMetrics().horizontalAdvance(number)), qRound(pageNumber.y() + shown.top()), number);
        painter.restore();
    }
}

void drawWordWrappedText(QPainter &painter, const QRectF &rect, const QString &text)
{
    painter.drawText(rect, Qt::TextWordWrap, text);
    if (!drawsOnPaper(painter) || showsBitmapGlyphs(painter) || !mayDrawInColour(text)) {
        return;
    }
    // The lines as QPainter::drawText lays them out: a line break starts a line, the lines wrap
    // at word boundaries, each at the next whole unit below the last, from the rectangle's top.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(painter.font(), painter.device()).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.y() < rect.height()) {
            drawColourRunsOfLine(painter, line, rect.topLeft());
        }
    }
}

void drawLine(QPainter &painter, const QTextLayout &layout, const QTextLine &line, const QPointF &position)
{
    line.draw(&painter, position);
    // A document's block lays out its block's text, and holds none of its own.
    const QString text = layout.text();
    const bool known = line.textStart() + line.textLength() <= text.size();
    if (!showsBitmapGlyphs(painter) && (!known || mayDrawInColour(QStringView(text).sliced(line.textStart(), line.textLength())))) {
        drawColourRunsOfLine(painter, line, position);
    }
}

void drawText(QPainter &painter, const QString &text, qreal x, qreal baselineY)
{
    const OnPaper paper(painter);
    const QList<QTextLayout::FormatRange> emoji = emojiFormats(text, painter.font());
    if (emoji.isEmpty() && drawKeptGlyphs(painter, text, QPointF(x, baselineY))) {
        return;
    }
    if (emoji.isEmpty() && (showsBitmapGlyphs(painter) || inPaintersFont(painter, text))) {
        painter.drawText(QPointF(x, baselineY), text);
        return;
    }
    QTextLayout layout(text, painter.font(), painter.device());
    const QTextLine line = layOutOneLine(layout, emoji);
    if (!line.isValid()) {
        return;
    }
    const QPointF origin(x, baselineY - line.ascent());
    if (showsBitmapGlyphs(painter)) {
        layout.draw(&painter, origin);
    } else {
        drawGlyphRuns(painter, layout.glyphRuns(), origin);
    }
}

QList<WrappedLine> wrappedLines(const QString &text, const QFont &font, const QPaintDevice *device, qreal width)
{
    QList<WrappedLine> lines;
    layOutParagraphs(text, isPaper(device) ? paperFont(font) : font, device, width, [&lines](QStringView paragraph, const QTextLayout *layout, bool, qreal height) {
        if (!layout) {
            lines.append({QString(), height});
            return;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append({paragraph.sliced(line.textStart(), line.textLength()).toString(), line.height()});
        }
    });
    return lines;
}

qreal drawWrappedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal width)
{
    const OnPaper paper(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal top = baselineY - metrics.ascent();
    layOutParagraphs(text, painter.font(), painter.device(), width, [&](QStringView paragraph, const QTextLayout *layout, bool emoji, qreal height) {
        if (layout) {
            if (showsBitmapGlyphs(painter) || (!emoji && inPaintersFont(painter, paragraph))) {
                layout->draw(&painter, QPointF(x, top));
            } else {
                drawGlyphRuns(painter, layout->glyphRuns(), QPointF(x, top));
            }
        }
        top += height;
    });
    return top + metrics.ascent();
}

void drawUpwardText(QPainter &painter, const QString &text, qreal x, qreal y)
{
    const qreal width = textWidth(painter, text);
    painter.save();
    painter.translate(x, y);
    painter.rotate(-90);
    drawText(painter, text, -width, 0);
    painter.restore();
}

QString condensed(const QFont &font, const QString &text, qreal maxWidth)
{
    const auto cut = [&] {
        return QFontMetricsF(font).elidedText(text, Qt::ElideRight, maxWidth);
    };
    Kept *k = keptMeasures(font);
    return k ? k->condensed.get(font, text, maxWidth, cut) : cut();
}

QString condensed(const QPainter &painter, const QString &text, qreal maxWidth)
{
    return condensed(drawnFont(painter, painter.font()), text, maxWidth);
}

void drawCondensedText(QPainter &painter, const QString &text, qreal x, qreal baselineY, qreal maxWidth)
{
    drawText(painter, condensed(painter, text, maxWidth), x, baselineY);
}

quint64 fontChanges()
{
    static quint64 changes = 0;
    static bool listening = false;
    if (!listening) {
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            listening = true;
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [] {
                ++changes;
            });
        }
    }
    return changes;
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

namespace
{
// A colour channel of 0 to 1 in linear light (sRGB's transfer curve undone).
qreal linear(qreal channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

qreal luminance(qreal r, qreal g, qreal b)
{
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
} // namespace

qreal contrast(const QColor &ink, const QColor &background)
{
    const QColor pohja = background.toRgb();
    const QColor muste = ink.toRgb();
    const qreal a = muste.alphaF();
    const auto paalla = [a](qreal m, qreal p) {
        return m * a + p * (1 - a);
    };
    const qreal l1 = luminance(paalla(muste.redF(), pohja.redF()), paalla(muste.greenF(), pohja.greenF()), paalla(muste.blueF(), pohja.blueF()));
    const qreal l2 = luminance(pohja.redF(), pohja.greenF(), pohja.blueF());
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

bool readsOn(const QColor &ink, const QColor &background)
{
    return contrast(ink, background) >= 3.0;
}

QColor readableInk(const QColor &ink, const QColor &background, qreal least)
{
    const bool tummalla = contrast(Qt::white, background) > contrast(Qt::black, background);
    if (!ink.isValid() || !tummalla || contrast(ink, background) >= least) {
        return ink;
    }
    const QColor hsl = ink.toHsl();
    // In whole eight-bit channels, as the screen shows it.
    const auto vaalennettu = [&hsl](qreal vaaleus) {
        return QColor::fromRgba(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(vaaleus), hsl.alphaF()).rgba());
    };
    // The least lightness that reads; lightness only raises the contrast on a dark background.
    qreal tumma = hsl.lightnessF();
    qreal vaalea = 1;
    if (contrast(vaalennettu(vaalea), background) < least) {
        return vaalennettu(vaalea);
    }
    for (int kierros = 0; kierros < 16; ++kierros) {
        const qreal keski = (tumma + vaalea) / 2;
        (contrast(vaalennettu(keski), background) >= least ? vaalea : tumma) = keski;
    }
    return vaalennettu(vaalea);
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
    return advance(font, nullptr, text);
}

qreal textWidth(const QPainter &painter, const QString &text)
{
    return advance(drawnFont(painter, painter.font()), painter.device(), text);
}

qreal metricsWidth(const QFont &font, const QString &text)
{
    const auto width = [&] {
        return QFontMetricsF(font).horizontalAdvance(text);
    };
    Kept *k = keptMeasures(font);
    return k ? k->metrics.get(font, text, 0, width) : width();
}

namespace
{

quint16 bigEndian16(const QByteArray &table, qsizetype at)
{
    return quint16((uchar(table[at]) << 8) | uchar(table[at + 1]));
}

// Adds the glyphs of every pair of a kerning table to `named`: Qt kerns with the table's pairs
// where the font has no positioning rules. False for a table of another kind than Microsoft's
// pair lists (format 0), or one cut short.
bool addKerningPairs(const QByteArray &kern, hb_set_t *named)
{
    if (kern.isEmpty()) {
        return true;
    }
    if (kern.size() < 4 || bigEndian16(kern, 0) != 0) {
        return false;
    }
    const int tables = bigEndian16(kern, 2);
    qsizetype at = 4;
    for (int t = 0; t < tables; ++t) {
        constexpr qsizetype header = 14;
        if (at + header > kern.size() || (bigEndian16(kern, at + 4) >> 8) != 0) {
            return false;
        }
        const qsizetype pairs = bigEndian16(kern, at + 6);
        const qsizetype end = at + header + pairs * 6;
        if (end > kern.size()) {
            return false;
        }
        for (qsizetype pair = at + header; pair < end; pair += 6) {
            hb_set_add(named, bigEndian16(kern, pair));
            hb_set_add(named, bigEndian16(kern, pair + 2));
        }
        const qsizetype length = bigEndian16(kern, at + 2);
        // A table of more pairs than its 16-bit length can say gives its length modulo 65 536.
        at = length >= header + pairs * 6 ? at + length : end;
    }
    return true;
}

} // namespace

// The glyphs that some rule of the font's tables names.
struct WordWidths::Rules {
    QRawFont raw;
    hb_set_t *named = hb_set_create();

    explicit Rules(const QFont &font)
        : raw(QRawFont::fromFont(font))
    {
    }
    ~Rules()
    {
        hb_set_destroy(named);
    }
    Rules(const Rules &) = delete;
    Rules &operator=(const Rules &) = delete;

    // Collects the glyphs; false where the font shapes by tables this does not read (Apple's).
    bool read()
    {
        for (const char *tag : {"morx", "mort", "kerx", "trak"}) {
            if (!raw.fontTable(tag).isEmpty()) {
                return false;
            }
        }
        hb_face_t *face = hb_face_create_for_tables(
            [](hb_face_t *, hb_tag_t tag, void *fontData) -> hb_blob_t * {
                const char name[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
                auto *table = new QByteArray(static_cast<const QRawFont *>(fontData)->fontTable(name));
                return hb_blob_create(table->constData(), uint(table->size()), HB_MEMORY_MODE_READONLY, table, [](void *data) {
                    delete static_cast<QByteArray *>(data);
                });
            },
            &raw,
            nullptr);
        // Every lookup of the substitutions and positionings, whatever script or feature uses it,
        // with the glyphs it looks at before and after and those it puts in; and the marks.
        for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
            const unsigned lookups = hb_ot_layout_table_get_lookup_count(face, table);
            for (unsigned lookup = 0; lookup < lookups; ++lookup) {
                hb_ot_layout_lookup_collect_glyphs(face, table, lookup, named, named, named, named);
            }
        }
        hb_set_t *marks = hb_set_create();
        hb_ot_layout_get_glyphs_in_class(face, HB_OT_LAYOUT_GLYPH_CLASS_MARK, marks);
        hb_set_union(named, marks);
        hb_set_destroy(marks);
        hb_face_destroy(face);
        return addKerningPairs(raw.fontTable("kern"), named);
    }
};

WordWidths::WordWidths(const QFont &font)
    : m_metrics(font)
    , m_pages(256)
{
    // Spacing and capitals change the glyphs' advances or the glyphs as Qt shapes them.
    if (font.letterSpacing() != 0 || font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase) {
        return;
    }
    auto rules = std::make_unique<Rules>(font);
    if (rules->raw.isValid() && rules->read()) {
        m_rules = std::move(rules);
    }
}

WordWidths::~WordWidths() = default;

qreal WordWidths::characterWidth(char16_t c)
{
    std::unique_ptr<std::array<qreal, 256>> &page = m_pages[c >> 8];
    if (!page) {
        page = std::make_unique<std::array<qreal, 256>>();
        page->fill(std::numeric_limits<qreal>::quiet_NaN());
    }
    qreal &width = (*page)[c & 0xff];
    if (std::isnan(width)) {
        width = -std::numeric_limits<qreal>::infinity();
        const QChar ch(c);
        const QChar::Category category = ch.category();
        const bool plain = (category >= QChar::Number_DecimalDigit && category <= QChar::Number_Other)
            || (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other)
            || (category >= QChar::Punctuation_Connector && category <= QChar::Symbol_Other);
        const QChar::Script script = ch.script();
        if (plain && !ch.isSurrogate() && (script == QChar::Script_Common || script == QChar::Script_Latin)) {
            const QString text(ch);
            const QList<quint32> glyphs = m_rules->raw.glyphIndexesForString(text);
            if (glyphs.size() == 1 && glyphs[0] != 0 && !hb_set_has(m_rules->named, glyphs[0])) {
                width = m_metrics.horizontalAdvance(text);
            }
        }
    }
    return width;
}

qreal WordWidths::width(QStringView text)
{
    if (m_rules) {
        constexpr qreal omallaan = -std::numeric_limits<qreal>::infinity();
        qreal sum = 0;
        bool plain = true;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // A character already measured on its own is looked up with one comparison: the words
            // of a crowded day are many.
            const std::array<qreal, 256> *page = m_pages[u >> 8].get();
            qreal width = page ? (*page)[u & 0xff] : std::numeric_limits<qreal>::quiet_NaN();
            if (!(width > omallaan)) {
                width = characterWidth(u);
                if (width == omallaan) {
                    plain = false;
                    break;
                }
            }
            sum += width;
        }
        if (plain) {
            return sum;
        }
    }
    const QString whole = text.toString();
    if (const auto measured = m_measured.constFind(whole); measured != m_measured.cend()) {
        return *measured;
    }
    return *m_measured.insert(whole, m_metrics.horizontalAdvance(whole));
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

// Qt asks FreeType for a face's unscaled size (its em in font units) whenever it wants a glyph's
// outline or unscaled metrics: a PDF page ending with emoji set as text, a text drawn as a path.
// A colour bitmap font such as Noto Color Emoji has no such size, and FreeType, refusing it, has
// already dropped the face's bitmap strike; Qt keeps the face, shared by every font of the run, as
// it was sized before. From then on every emoji measured or drawn anywhere in the program was a
// third of its width. This stands in for FreeType's call in the program (the dynamic linker takes
// the program's definition first) and gives a refused colour face back the strike it had. Only a
// colour face: given back its strike, a face of plain bitmaps (Terminus) had its glyphs' widths
// written into a PDF as nothing, and such a face no longer goes on paper (paperFont).
extern "C" FT_Error FT_Set_Char_Size(FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height, FT_UInt horizontalResolution, FT_UInt verticalResolution)
{
    using Call = FT_Error (*)(FT_Face, FT_F26Dot6, FT_F26Dot6, FT_UInt, FT_UInt);
    static const Call freetype = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "FT_Set_Char_Size"));
    if (!freetype) {
        return FT_Err_Invalid_Argument;
    }
    const bool strikes = face && !FT_IS_SCALABLE(face) && FT_HAS_FIXED_SIZES(face) && FT_HAS_COLOR(face) && face->size;
    const FT_UShort ppem = strikes ? face->size->metrics.y_ppem : 0;
    const FT_Error error = freetype(face, width, height, horizontalResolution, verticalResolution);
    if (error && strikes) {
        for (FT_Int i = 0; i < face->num_fixed_sizes; ++i) {
            if ((face->available_sizes[i].y_ppem + 32) >> 6 == ppem) {
                FT_Select_Size(face, i);
                break;
            }
        }
    }
    return error;
}
