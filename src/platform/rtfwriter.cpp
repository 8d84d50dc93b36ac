/*
 * Turns a text document into RTF bytes, with characters outside printable ASCII escaped or
 * dropped. The writer walks the blocks and their fragments, reduces each fragment's format to a
 * small run style and appends control words and escaped text to a body buffer. On the way it
 * collects the fonts and colours in lists whose positions are the numbers used in the body. The
 * header with the two tables is therefore built last and put in front of the body.
 */
#include "rtf.h"
#include "rtfcodepage_p.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace platform::rtf
{

namespace
{

// RTF keeps sizes in half-points; Word's limit is 1638 points.
constexpr int maxHalfPoints = 3276;

// The part of a character format that gets written, with fonts and colours already turned into
// table numbers. Equality covers every field, so a new field starts new runs by itself, but
// writeStyle() must also write it.
struct RunStyle {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;

    bool operator==(const RunStyle &) const = default;
};

class Writer
{
public:
    explicit Writer(const QTextDocument &document)
        : m_document(document)
        , m_default(document.defaultFont())
    {
        // The default font takes number 0, which \deff0 names and which runs without a family use.
        m_fonts.append(m_default.family());
    }

    // Meant for one call per Writer: m_body is never cleared, so a second call would repeat the
    // text.
    QByteArray write()
    {
        // Has to run before the tables are written, since styleOf() adds fonts and colours to them
        // during this walk.
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            writeBlock(block);
        }

        QByteArray out = QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            appendText(out, m_fonts.at(i), true);
            out += ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, so the first collected colour
        // becomes entry 1.
        out += "}\n{\\colortbl;";
        for (const QRgb rgb : std::as_const(m_colours)) {
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
        }
        out += "}\n";
        out += m_body;
        out += '}';
        return out;
    }

private:
    void writeBlock(const QTextBlock &block)
    {
        // Clears the paragraph settings, which would otherwise carry over from the block before.
        // Character settings stay in force, which is why m_lastStyle is kept from block to block.
        m_body += "\\pard";
        const QTextBlockFormat format = block.blockFormat();
        if (format.hasProperty(QTextFormat::BlockAlignment)) {
            const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
            if (horizontal & Qt::AlignHCenter) {
                m_body += "\\qc";
            } else if (horizontal & Qt::AlignRight) {
                m_body += "\\qr";
            } else if (horizontal & Qt::AlignJustify) {
                m_body += "\\qj";
            } else {
                m_body += "\\ql";
            }
        }
        // Ends the last control word, so that a text beginning with a letter or digit doesn't
        // become part of it. Readers swallow this space.
        m_body += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) {
                continue;
            }
            const RunStyle style = styleAt(fragment);
            // The flag forces the style out for the first run, even if it equals a default
            // RunStyle; after that, neighbouring runs of the same style share one set of control
            // words.
            if (!m_styleWritten || style != m_lastStyle) {
                writeStyle(style);
            }
            appendText(m_body, fragment.text(), false);
        }
        m_body += "\\par\n";
    }

    void writeStyle(const RunStyle &style)
    {
        // \plain switches off whatever the run before had set, so only the attributes that are on
        // need writing.
        m_body += "\\plain\\f" + QByteArray::number(style.font) + "\\fs" + QByteArray::number(style.halfPoints);
        if (style.bold) {
            m_body += "\\b";
        }
        if (style.italic) {
            m_body += "\\i";
        }
        if (style.underline) {
            m_body += "\\ul";
        }
        if (style.strike) {
            m_body += "\\strike";
        }
        if (style.foreground > 0) {
            m_body += "\\cf" + QByteArray::number(style.foreground);
        }
        if (style.background > 0) {
            // \cb for the text systems that read it, \highlight for the word processors.
            const QByteArray index = QByteArray::number(style.background);
            m_body += "\\cb" + index + "\\highlight" + index;
        }
        m_body += ' ';
        m_lastStyle = style;
        m_styleWritten = true;
    }

    // A document's fragments share few formats, each found once by its index in the document:
    // reading a format's font for every fragment took most of the time of a long text.
    RunStyle styleAt(const QTextFragment &fragment)
    {
        const int index = fragment.charFormatIndex();
        auto known = m_styles.constFind(index);
        if (known == m_styles.cend()) {
            known = m_styles.insert(index, styleOf(fragment.charFormat()));
        }
        return *known;
    }

    RunStyle styleOf(const QTextCharFormat &format)
    {
        RunStyle style;

        QString family;
        if (format.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
            if (!families.isEmpty()) {
                family = families.first();
            }
        }
        // Only the first family of the list is kept; the fallback families are not written.
        style.font = family.isEmpty() ? 0 : fontIndex(family);

        qreal size = 0;
        if (format.hasProperty(QTextFormat::FontPixelSize) || format.hasProperty(QTextFormat::FontPointSize)) {
            // The size the run shows: of a pixel and a point size, the one set last.
            const QFont font = format.font();
            size = font.pixelSize() > 0 ? font.pixelSize() : shownPixels(font.pointSizeF());
        } else {
            size = m_default.pixelSize() > 0 ? qreal(m_default.pixelSize()) : shownPixels(m_default.pointSizeF());
        }
        // Half a unit is the finest step: 13 pixels give \fs26, and 2000 pixels would give 4000
        // but are held at 3276. Without a usable size the run gets 24.
        style.halfPoints = size > 0 ? std::clamp(qRound(size * 2), 2, maxHalfPoints) : 24;

        const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : int(m_default.weight());
        // DemiBold and heavier become bold; lighter weights such as Medium are written as normal.
        style.bold = weight >= QFont::DemiBold;
        style.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_default.italic();
        if (format.hasProperty(QTextFormat::TextUnderlineStyle)) {
            style.underline = format.underlineStyle() != QTextCharFormat::NoUnderline;
        } else {
            style.underline = format.hasProperty(QTextFormat::FontUnderline) ? format.boolProperty(QTextFormat::FontUnderline) : m_default.underline();
        }
        style.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut() : m_default.strikeOut();

        style.foreground = colourIndex(format, QTextFormat::ForegroundBrush);
        style.background = colourIndex(format, QTextFormat::BackgroundBrush);
        return style;
    }

    // A size in points is written as the pixels it is shown at, since the stored sizes are read
    // as pixel sizes: a 9-point run would come back smaller, as 9 pixels.
    int shownPixels(qreal points)
    {
        if (points <= 0) {
            return 0;
        }
        auto known = m_pixels.constFind(points);
        if (known == m_pixels.cend()) {
            // The default font at the given size stands in for the run's own font, so the result
            // depends on the size alone and can be cached by it. At 96 dots per inch, 9 points
            // come out as 12 pixels.
            QFont font = m_default;
            font.setPointSizeF(points);
            known = m_pixels.insert(points, QFontInfo(font).pixelSize());
        }
        return *known;
    }

    // Finds the family's table number, adding it at the end if it is new. Entries must never be
    // moved or removed, as the body already refers to them by position.
    int fontIndex(const QString &family)
    {
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts.append(family);
        }
        return int(index);
    }

    int colourIndex(const QTextCharFormat &format, QTextFormat::Property property)
    {
        if (!format.hasProperty(property)) {
            return 0;
        }
        const QBrush brush = format.brushProperty(property);
        if (brush.style() == Qt::NoBrush) {
            return 0;
        }
        // The table has no room for transparency, so alpha is forced to opaque and colours
        // differing only in alpha share an entry.
        const QRgb rgb = brush.color().rgb() | 0xff000000u;
        qsizetype index = m_colours.indexOf(rgb);
        if (index < 0) {
            index = m_colours.size();
            m_colours.append(rgb);
        }
        return int(index + 1);
    }

    // Escapes text into 7-bit RTF. In the font table a semicolon would end the name. Runs of
    // characters that stand for themselves go in at once.
    static void appendText(QByteArray &out, QStringView text, bool fontName)
    {
        const auto plain = [fontName](char16_t unit) {
            return unit >= 0x20 && unit < 0x7f && unit != u'\\' && unit != u'{' && unit != u'}' && !(fontName && unit == u';');
        };
        const char16_t *units = text.utf16();
        const qsizetype size = text.size();
        qsizetype i = 0;
        while (i < size) {
            qsizetype end = i;
            while (end < size && plain(units[end])) {
                ++end;
            }
            if (end > i) {
                const qsizetype at = out.size();
                out.resize(at + (end - i));
                // Narrowing to bytes loses nothing here, because plain() accepts only units below
                // 0x7f.
                std::copy(units + i, units + end, out.data() + at);
                i = end;
                continue;
            }
            const char16_t unit = units[i++];
            if (unit == u'\\' || unit == u'{' || unit == u'}') {
                out += '\\';
                out += char(unit);
            } else if (unit == u';') {
                // Reached for font names only; in body text plain() has already taken the
                // semicolon.
                out += "\\'3b";
            } else if (unit == u'\t') {
                // A tab is below 0x20 as well, so it must be caught before the control characters
                // are dropped. The space ends the control word and is not text.
                out += "\\tab ";
            } else if (unit == QChar::LineSeparator) {
                out += "\\line ";
            } else if (unit < 0x20 || unit == 0x7f || unit == QChar::ObjectReplacementCharacter || unit == QChar::ParagraphSeparator || unit == 0xfdd0
                || unit == 0xfdd1) {
                // Control characters, and the markers of pictures and frames, which are not text.
                continue;
            } else {
                char number[8];
                const auto written = std::to_chars(std::begin(number), std::end(number), int(static_cast<short>(unit)));
                out += "\\u";
                out.append(number, written.ptr - number);
                const int fallback = detail::cp1252Byte(unit);
                // Either branch adds exactly one fallback character, and its first byte, a
                // backslash or a question mark, also ends the number. A fallback of 0xe9 is
                // written as \'e9.
                if (fallback >= 0x80) {
                    constexpr char hex[] = "0123456789abcdef";
                    const char escape[] = {'\\', '\'', hex[fallback >> 4], hex[fallback & 0xf]};
                    out.append(escape, sizeof escape);
                } else {
                    out += '?';
                }
            }
        }
    }

    const QTextDocument &m_document;
    const QFont m_default;
    QStringList m_fonts;
    QList<QRgb> m_colours;
    QHash<qreal, int> m_pixels;
    QHash<int, RunStyle> m_styles;
    QByteArray m_body;
    RunStyle m_lastStyle;
    bool m_styleWritten = false;
};

} // namespace

QByteArray write(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace platform::rtf
