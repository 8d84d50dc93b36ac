/*
 * Checks the RTF reader and writer by turning whole QTextDocuments into strings and comparing
 * those. Two views serve different ends: describe() and styleAt() resolve formats to what a reader
 * sees, so formats that look alike compare equal, whereas fullDump() prints the stored properties,
 * so a change of representation alone shows up; text() compares characters only. Values that a
 * format leaves open are taken from the default font of the document at hand, so expectations for
 * an unset size are computed while the test runs. Each test builds its own documents, and two of
 * them also read files under ORVELIA_TEST_DATA_DIR.
 */
#include "platform/rtf.h"

#include "common/printers.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <functional>
#include <string>
#include <string_view>

using namespace platform;
using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace
{

// A paragraph whose alignment was never set gives "-", apart from one set to left. The property
// has to be asked for first, since QTextBlockFormat::alignment() answers left for both.
QString alignmentName(const QTextBlockFormat &format)
{
    if (!format.hasProperty(QTextFormat::BlockAlignment)) {
        return u"-"_s;
    }
    // The mask drops the vertical bits but keeps Qt::AlignAbsolute, which may stand beside left or
    // right; hence the tests by bit below instead of comparisons with ==.
    const Qt::Alignment a = format.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) {
        return u"center"_s;
    }
    if (a & Qt::AlignRight) {
        return u"right"_s;
    }
    if (a & Qt::AlignJustify) {
        return u"justify"_s;
    }
    return u"left"_s;
}

// The pixels a size in points is shown at.
int shownPixels(qreal points)
{
    // QFontInfo resolves the size at the screen's resolution: 12 points are 16 pixels at 96 dots
    // an inch. The size must be above zero, which pointSizeF() isn't for a font set in pixels.
    QFont font;
    font.setPointSizeF(points);
    return QFontInfo(font).pixelSize();
}

// The style a reader sees, whatever properties carry it: values the format leaves open come from
// the document's default font, and sizes are the pixels they are shown at.
QString styleText(const QTextCharFormat &f, const QFont &defaults)
{
    QStringList parts;
    const QStringList families = f.fontFamilies().toStringList();
    parts << u"family="_s + (families.isEmpty() ? defaults.family() : families.first());
    // A QFont holds its size in one unit and answers -1 for the other, so the pixel size is tried
    // first and points are converted only when there is none.
    int size = defaults.pixelSize() > 0 ? defaults.pixelSize() : shownPixels(defaults.pointSizeF());
    // A pixel size wins over a point size where a format carries both. At 96 dots an inch a format
    // of 9 points and one of 12 pixels both end as "size=12".
    if (f.hasProperty(QTextFormat::FontPixelSize)) {
        size = f.intProperty(QTextFormat::FontPixelSize);
    } else if (f.hasProperty(QTextFormat::FontPointSize)) {
        size = shownPixels(f.fontPointSize());
    }
    parts << u"size="_s + QString::number(size);
    // fontWeight() and fontItalic() answer normal and upright for a property that is not set,
    // which would hide a bold or italic default font. Weights from DemiBold (600) up count as
    // bold, so 600 and 700 give the same "b".
    if ((f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : int(defaults.weight())) >= QFont::DemiBold) {
        parts << u"b"_s;
    }
    if (f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : defaults.italic()) {
        parts << u"i"_s;
    }
    // Underline and strike-through are not looked up in the default font: unset means off.
    if (f.fontUnderline()) {
        parts << u"u"_s;
    }
    if (f.fontStrikeOut()) {
        parts << u"s"_s;
    }
    // A colour is listed only where the format sets a brush, so text in the automatic colour
    // differs from text set to black. name() leaves out the alpha; properties() keeps it.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        parts << u"fg="_s + f.foreground().color().name();
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush)) {
        parts << u"bg="_s + f.background().color().name();
    }
    return parts.join(u';');
}

// One line per paragraph: its alignment, then its runs with their styles; runs of one style are
// merged, so that formats that say the same in other properties compare equal.
QString describe(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = alignmentName(block.blockFormat()) + u':';
        QString lastStyle;
        QString runText;
        // Writes out the run gathered so far with the style it was gathered under, so it must be
        // called before lastStyle changes. The test for empty text keeps the first fragment, where
        // nothing has been gathered yet, from writing an empty run.
        const auto endRun = [&] {
            if (!runText.isEmpty()) {
                line += u"[«"_s + runText + u"» "_s + lastStyle + u']';
            }
            runText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString style = styleText(fragment.charFormat(), document.defaultFont());
            // A style text has at least its family and size and is therefore never empty, so the
            // first fragment of a paragraph always differs from the empty lastStyle and sets it.
            if (style != lastStyle) {
                endRun();
                lastStyle = style;
            }
            runText += fragment.text();
        }
        // No change of style follows the last run, so it is written here. An empty paragraph has
        // no run and leaves just its alignment, such as "-:", which keeps the number of paragraphs
        // part of the comparison.
        endRun();
        lines << line;
    }
    return lines.join(u'\n');
}

// Gives the style of the first character of the word's first occurrence, plus its paragraph's
// alignment. The search ignores case by default, so a word looked for must not occur earlier in
// the text in any case. A missing word gives a text that matches no expected style, and the
// comparison then shows it.
QString styleAt(const QTextDocument &document, const QString &word)
{
    const QTextCursor found = document.find(word);
    if (found.isNull()) {
        return u"<not found>"_s;
    }
    QTextCursor at(found);
    // QTextCursor::charFormat() tells the format of the character before the cursor, so the cursor
    // goes one past the start of the word. At the start itself it would answer for the text in
    // front.
    at.setPosition(found.selectionStart() + 1);
    return styleText(at.charFormat(), document.defaultFont()) + u";align="_s + alignmentName(at.blockFormat());
}

// Takes the length from the view instead of looking for a terminator, so a NUL inside a test's
// input reaches the reader.
QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// The document's characters as they are (toPlainText() would turn line breaks and no-break
// spaces into others), paragraphs separated by "\n".
QString text(const QTextDocument &document)
{
    // toRawText() separates paragraphs with U+2029 and leaves U+2028 alone, so a line break inside
    // a paragraph stays distinct from the "\n" between two.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QString readText(const QByteArray &rtf)
{
    QTextDocument document;
    (void)rtf::read(rtf, document);
    return text(document);
}

// Starts from an empty format, so that just the properties given by the caller are set and the
// rest stay open.
QTextCharFormat charFormat(const std::function<void(QTextCharFormat &)> &set)
{
    QTextCharFormat format;
    set(format);
    return format;
}

// Puts unstyled words on both sides, so a style that starts late or runs on past its text is
// caught. The empty formats are given explicitly because insertText() without one carries on in
// the format before the cursor, and " loppu" would take the style under test.
void addStyled(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    cursor.insertText(u"alku "_s, QTextCharFormat());
    cursor.insertText(text, format);
    cursor.insertText(u" loppu"_s, QTextCharFormat());
}

// A format's properties in full, one "id=value" each in id order, so that formats that show alike
// but are not the same compare unequal.
QString properties(const QTextFormat &format)
{
    QStringList parts;
    // The map is sorted by property id, which makes the order of the parts the same on every run.
    const QMap<int, QVariant> all = format.properties();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        QString value;
        const QVariant &v = it.value();
        // QVariant::toString() gives an empty text for a brush and for a list of several strings,
        // so two different values would look equal; these are spelled out by hand. Colours are
        // written with their alpha, as #aarrggbb.
        switch (v.typeId()) {
        case QMetaType::QBrush: {
            const QBrush brush = v.value<QBrush>();
            value = u"brush(%1,%2)"_s.arg(int(brush.style())).arg(brush.color().name(QColor::HexArgb));
            break;
        }
        case QMetaType::QColor:
            value = v.value<QColor>().name(QColor::HexArgb);
            break;
        case QMetaType::QStringList:
            value = v.toStringList().join(u'|');
            break;
        default:
            // The type's name goes in front, so that equal-looking values of different types
            // differ: an int 12 gives "int:12" and a double 12 gives "double:12".
            value = QString::fromLatin1(v.typeName()) + u':' + v.toString();
        }
        parts << QString::number(it.key(), 16) + u'=' + value;
    }
    return parts.join(u' ');
}

// The whole document as read: each paragraph's own format and its character format, then each
// fragment's text (characters beyond ASCII as \uXXXX) and format.
QString fullDump(const QTextDocument &document)
{
    const auto shown = [](const QString &text) {
        QString out;
        for (const QChar c : text) {
            out += c.unicode() >= 0x20 && c.unicode() < 0x7f ? QString(c) : u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
        }
        return out;
    };
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The block's character format is listed separately because an empty paragraph has no
        // fragment that would show it.
        lines << u"paragraph "_s + properties(block.blockFormat()) + u" | "_s + properties(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            lines << u"  \u00ab"_s + shown(fragment.text()) + u"\u00bb "_s + properties(fragment.charFormat());
        }
    }
    // The closing line feed is part of what is compared, so an expected dump must end with one
    // too.
    return lines.join(u'\n') + u'\n';
}
} // namespace

// Each case fills a new document, which is then written and read back. Characters and visible
// styles are compared with the original, and the second writing with the first, byte for byte. The
// original may hold a size in points or pixels; describe() makes the two comparable.
TEST(Rtf, RoundTripKeepsTextAndStyles)
{
    struct Case {
        const char *name;
        std::function<void(QTextCursor &)> build;
    };
    const Case cases[] = {
        {"plain text",
            [](QTextCursor &c) {
                c.insertText(u"Hei maailma"_s);
            }},
        {"bold",
            [](QTextCursor &c) {
                addStyled(c, u"lihava"_s, charFormat([](auto &f) {
                    f.setFontWeight(QFont::Bold);
                }));
            }},
        {"italic",
            [](QTextCursor &c) {
                addStyled(c, u"kursiivi"_s, charFormat([](auto &f) {
                    f.setFontItalic(true);
                }));
            }},
        {"underline",
            [](QTextCursor &c) {
                addStyled(c, u"alleviivattu"_s, charFormat([](auto &f) {
                    f.setFontUnderline(true);
                }));
            }},
        {"strike-through",
            [](QTextCursor &c) {
                addStyled(c, u"yliviivattu"_s, charFormat([](auto &f) {
                    f.setFontStrikeOut(true);
                }));
            }},
        {"font family",
            [](QTextCursor &c) {
                addStyled(c, u"serif"_s, charFormat([](auto &f) {
                    f.setFontFamilies({u"DejaVu Serif"_s});
                }));
            }},
        {"font name needing escapes",
            [](QTextCursor &c) {
                addStyled(c, u"outo"_s, charFormat([](auto &f) {
                    // The name holds what the font table itself uses: ";" ends an entry, braces
                    // delimit groups and a backslash starts a control word. Left unescaped, any of
                    // them would cut the name or break the table; "Ö" is there as a letter beyond
                    // ASCII.
                    f.setFontFamilies({u"Öljy;{Fontti}\\"_s});
                }));
            }},
        {"pixel size",
            [](QTextCursor &c) {
                addStyled(c, u"iso"_s, charFormat([](auto &f) {
                    // Set as a raw property because QTextCharFormat has a setter for point sizes
                    // only.
                    f.setProperty(QTextFormat::FontPixelSize, 20);
                }));
            }},
        {"point size",
            [](QTextCursor &c) {
                addStyled(c, u"pieni"_s, charFormat([](auto &f) {
                    f.setFontPointSize(9);
                }));
            }},
        {"text colour",
            [](QTextCursor &c) {
                addStyled(c, u"oranssi"_s, charFormat([](auto &f) {
                    f.setForeground(QColor(255, 128, 0));
                }));
            }},
        {"background colour",
            [](QTextCursor &c) {
                addStyled(c, u"korostus"_s, charFormat([](auto &f) {
                    f.setBackground(QColor(255, 255, 0));
                }));
            }},
        {"every style at once",
            [](QTextCursor &c) {
                addStyled(c, u"kaikki"_s, charFormat([](auto &f) {
                    f.setFontFamilies({u"DejaVu Sans Mono"_s});
                    f.setProperty(QTextFormat::FontPixelSize, 17);
                    f.setFontWeight(QFont::Bold);
                    f.setFontItalic(true);
                    f.setFontUnderline(true);
                    f.setFontStrikeOut(true);
                    f.setForeground(QColor(0, 0, 200));
                    f.setBackground(QColor(200, 255, 200));
                }));
            }},
        {"styles that change mid-word",
            [](QTextCursor &c) {
                // Four runs touch with no plain text between them, so each style has to end
                // exactly where the next begins. The last two differ in colour alone, with the
                // same components in reverse order, which catches colours mixed up in the table.
                c.insertText(u"a"_s, charFormat([](auto &f) {
                    f.setFontWeight(QFont::Bold);
                }));
                c.insertText(u"b"_s, charFormat([](auto &f) {
                    f.setFontItalic(true);
                }));
                c.insertText(u"c"_s, charFormat([](auto &f) {
                    f.setForeground(QColor(1, 2, 3));
                }));
                c.insertText(u"d"_s, charFormat([](auto &f) {
                    f.setForeground(QColor(3, 2, 1));
                }));
            }},
        {"spaces and digits after a style change",
            [](QTextCursor &c) {
                c.insertText(u"x"_s, charFormat([](auto &f) {
                    f.setFontWeight(QFont::Bold);
                }));
                c.insertText(u"  kaksi välilyöntiä"_s);
                // Digits right after a control word are read as its parameter: "\i" followed by
                // "123" would be "\i123". The text survives only if something separates the two,
                // and that separator must not come back as text.
                c.insertText(u"123"_s, charFormat([](auto &f) {
                    f.setFontItalic(true);
                }));
            }},
        {"alignments",
            [](QTextCursor &c) {
                const std::pair<Qt::Alignment, const char16_t *> rows[] = {
                    {Qt::AlignHCenter, u"keskellä"},
                    {Qt::AlignRight, u"oikealla"},
                    {Qt::AlignJustify, u"tasattu"},
                    {Qt::AlignLeft, u"vasemmalla"},
                };
                // A new document already has one empty block, so blocks are added from the second
                // row on; otherwise an empty paragraph would come first.
                bool first = true;
                for (const auto &[alignment, text] : rows) {
                    if (!first) {
                        c.insertBlock();
                    }
                    first = false;
                    QTextBlockFormat format;
                    // insertBlock() copies the format of the paragraph before, so every row sets
                    // its own. The last row sets left explicitly and has to come back as "left",
                    // not as the "-" of an alignment left open.
                    format.setAlignment(alignment);
                    c.setBlockFormat(format);
                    c.insertText(QString::fromUtf16(text));
                }
            }},
        {"line break and tab",
            [](QTextCursor &c) {
                // insertText() starts a new paragraph at a line feed but not at U+2028, so this is
                // one paragraph and must still be one after reading.
                c.insertText(u"rivi\u2028toinen\tsarake"_s);
            }},
        {"RTF's own characters",
            [](QTextCursor &c) {
                // Ordinary text that looks like control words, a group and escapes: every
                // character has to come back as itself, with no paragraph break or decoded "ä".
                c.insertText(u"\\par {ryhmä} ; \\'e4 \\u8364?"_s);
            }},
        {"Finnish letters and euro",
            [](QTextCursor &c) {
                c.insertText(u"äöå ÄÖÅ € šž"_s);
            }},
        {"emoji beyond U+FFFF",
            [](QTextCursor &c) {
                // The thumb is followed by a skin tone and the flag is two regional letters. Each
                // of these code points needs a surrogate pair, so several pairs follow one another
                // without a gap.
                c.insertText(u"hymy 😀 peukku 👍🏽 lippu 🇫🇮"_s);
            }},
        {"other scripts",
            [](QTextCursor &c) {
                c.insertText(u"Ελληνικά Русский 日本語 עברית ő ‰ – “ ” •"_s);
            }},
        {"paragraphs, empty ones too",
            [](QTextCursor &c) {
                c.insertText(u"eka"_s);
                c.insertBlock();
                c.insertBlock();
                c.insertText(u"kolmas"_s);
                // Leaves an empty last paragraph, so the text is "eka\n\nkolmas\n". It is easy to
                // lose, since a \par at the very end of a file closes the last paragraph instead
                // of opening another, as ReadsTextForms expects.
                c.insertBlock();
            }},
        {"empty document", [](QTextCursor &) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument original;
        QTextCursor cursor(&original);
        c.build(cursor);

        const QByteArray rtf = rtf::write(original);
        QTextDocument back;
        const rtf::ReadResult result = rtf::read(rtf, back);
        EXPECT_TRUE(result.isRtf);
        EXPECT_TRUE(result.complete);
        EXPECT_EQ(text(back), text(original));
        EXPECT_EQ(describe(back), describe(original)) << rtf.toStdString();
        // Writing what was read gives the same RTF again.
        EXPECT_EQ(rtf::write(back), rtf);
    }
}

// RTF names one face a font: a text written in the document's own face, which other faces stand
// in for where it is missing, reads back with them in a document of that face.
TEST(Rtf, TheDocumentsOwnFaceKeepsItsStandIns)
{
    QFont kasiala(u"Marck Script"_s);
    kasiala.setFamilies({u"Marck Script"_s, u"Dancing Script"_s});
    kasiala.setPixelSize(20);
    QTextDocument original;
    original.setDefaultFont(kasiala);
    QTextCursor(&original).insertText(u"päivä"_s);
    const QByteArray rtf = rtf::write(original);

    // Reads the same bytes into a document with the given default font. The font is set before the
    // reading because the expected families depend on it: the file itself names one face. The
    // first fragment stands for the whole, as the text is a single run.
    const auto perheet = [&rtf](const QFont &oletus) {
        QTextDocument back;
        back.setDefaultFont(oletus);
        (void)rtf::read(rtf, back);
        return back.begin().begin().fragment().charFormat().fontFamilies().toStringList();
    };
    EXPECT_EQ(perheet(kasiala), (QStringList {u"Marck Script"_s, u"Dancing Script"_s}));
    EXPECT_EQ(perheet(QFont(u"DejaVu Sans"_s)), QStringList {u"Marck Script"_s});
}

TEST(Rtf, WriterGivesSevenBitAsciiWithFallbacks)
{
    QTextDocument document;
    QTextCursor(&document).insertText(u"ä € ő 😀 {x}"_s);
    const QByteArray rtf = rtf::write(document);
    for (const char c : rtf) {
        // The cast matters where char is signed: the byte 0xE4 would be -28 there and pass as less
        // than 0x80. ASSERT ends the test at the first such byte, sparing a message for each.
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << rtf.toStdString();
    }
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.endsWith('}'));
    const char *const expected[] = {
        "\\u228\\'e4", // Windows-1252 byte as fallback
        "\\u8364\\'80",
        "\\u337?", // not in Windows-1252
        "\\u-10179?\\u-8704?", // surrogate pair, each half signed 16-bit
        "\\{x\\}",
    };
    for (const char *part : expected) {
        SCOPED_TRACE(part);
        EXPECT_TRUE(rtf.contains(part)) << rtf.toStdString();
    }
}

TEST(Rtf, ReadsTextForms)
{
    struct Case {
        const char *name;
        // A view with a length, since one of the inputs holds a NUL byte; that literal has the sv
        // suffix for the same reason.
        std::string_view rtf;
        QString text;
    };
    // Double-byte text arrives as one escape a byte: 93 fa makes 日 and 96 7b makes 本, so bytes
    // have to be gathered across escapes before they are decoded. A surrogate without its other
    // half becomes U+FFFD.
    const Case cases[] = {
        {"Windows-1252 by default", R"({\rtf1\ansi Hyv\'e4\'e4 \'80 \'9c})", u"Hyvää € œ"_s},
        {"raw 8-bit bytes in the codepage", "{\\rtf1\\ansi p\xe4iv\xe4}", u"päivä"_s},
        {"ansicpg 1250", R"({\rtf1\ansi\ansicpg1250 \'9a\'e8\'f8})", u"ščř"_s},
        {"font charset overrides the document's", R"({\rtf1\ansi{\fonttbl{\f0 A;}{\f1\fcharset204 B;}}\f1 \'cf\'f0\'e8\f0 \'e4})", u"Приä"_s},
        {"Mac Roman", R"({\rtf1\mac \'8a\'9a})", u"äö"_s},
        {"double-byte codepage across escapes", R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b})", u"日本"_s},
        {"unknown codepage read as 1252", R"({\rtf1\ansi\ansicpg77777 \'e4})", u"ä"_s},
        {"\\u with one fallback", R"({\rtf1 \u8364?x})", u"€x"_s},
        {"\\uc0 has no fallback", R"({\rtf1\uc0\u8364 x})", u"€x"_s},
        {"\\uc2 skips hex escapes", R"({\rtf1\uc2\u8364\'80\'80x})", u"€x"_s},
        {"a fallback ends at a group", R"({\rtf1\uc3\u8364{}x})", u"€x"_s},
        {"\\uc belongs to its group", R"({\rtf1{\uc0\u8364}\u8364?})", u"€€"_s},
        {"surrogate pair, negative", R"({\rtf1 \u-10179?\u-8704?})", u"😀"_s},
        {"surrogate pair, positive", R"({\rtf1\uc0 \u55357\uc1 \u56832\'3f.})", u"😀."_s},
        {"lone surrogate", R"({\rtf1 a\u55357?b})", u"a\uFFFDb"_s},
        {"named characters", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", u"—–•‘’“”"_s},
        {"control symbols", R"({\rtf1 a\~b\_c\\\{\}})", u"a\u00a0b\u2011c\\{}"_s},
        {"line and tab", R"({\rtf1 a\line b\tab c})", u"a\u2028b\tc"_s},
        {"raw tab", "{\\rtf1 a\tb}", u"a\tb"_s},
        {"line ends in the file are not text", "{\\rtf1 a\r\nb\nc}", u"abc"_s},
        {"control bytes dropped",
            "{\\rtf1 a\x01\x00\x0b"
            "b}"sv,
            u"ab"_s},
        {"last \\par ends the last paragraph", R"({\rtf1 a\par b\par })", u"a\nb"_s},
        {"empty paragraph between", R"({\rtf1 a\par\par b})", u"a\n\nb"_s},
        {"macOS backslash line ends", "{\\rtf1\\ansi\\cocoartf2761 a\\\nb\\\n}", u"a\nb\n"_s},
        {"page and section breaks", R"({\rtf1 a\page b\sect c})", u"a\nb\nc"_s},
        {"table cells and rows", R"({\rtf1 \trowd A\cell B\cell\row C\cell\cell D\cell\row})", u"A\tB\nC\t\tD"_s},
        {"field keeps its result", R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt linkki}} loppu})", u"linkki loppu"_s},
        {"field instruction without star", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 7}}})", u"7"_s},
        {"picture with binary data", "{\\rtf1 a{\\pict\\bin4 }}}}}b}", u"ab"_s},
        {"binary data as the fallback of a character", R"({\rtf1\uc1 a\u8364\bin3 {\}b})", u"a€b"_s},
        {"picture as hex", R"({\rtf1 a{\*\shppict{\pict\pngblip 89504e47}}{\nonshppict{\pict 0100}}b})", u"ab"_s},
        {"macOS attachment's file name", R"({\rtf1 a{{\NeXTGraphic kuva.png \width20 \height20}}b})", u"ab"_s},
        {"unknown starred group", R"({\rtf1 a{\*\foo piilossa {\b syvemmällä}}b})", u"ab"_s},
        {"unknown word keeps its text", R"({\rtf1 a{\foo n\'e4kyy}b})", u"anäkyyb"_s},
        {"tables of fonts, colours, styles, information",
            R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}x})",
            u"x"_s},
        {"headers and footers", R"({\rtf1{\header otsake}{\footer alatunniste}teksti})", u"teksti"_s},
        {"list numbers are kept", R"({\rtf1{\listtext 1.\tab}kohta})", u"1.\tkohta"_s},
        {"text after the closing brace", R"({\rtf1 a}b)", u"a"_s},
        {"white space before the header", "\r\n {\\rtf1 a}", u"a"_s},
        {"star at the top level keeps the text", R"({\rtf1\*\foo a})", u"a"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readText(bytes(c.rtf)), c.text);
    }
}

TEST(Rtf, ReadsCharacterAndParagraphStyles)
{
    struct Case {
        const char *name;
        // What follows the shared header, the closing brace of the whole file included. No x may
        // come before the one examined, because styleAt() takes the first it finds.
        std::string_view body;
        QString style; // of the character x; "%1" stands for the default size
    };
    const Case cases[] = {
        {"default font of \\deff", R"(x})", u"family=Helvetica;size=%1;align=-"_s},
        {"font and size", R"(\f1\fs36 x})", u"family=Times;size=18;align=-"_s},
        {"odd half-points round up", R"(\fs25 x})", u"family=Helvetica;size=13;align=-"_s},
        {"bold italic underline strike", R"(\fs24\b\i\ul\strike x})", u"family=Helvetica;size=12;b;i;u;s;align=-"_s},
        {"zero parameters turn off", R"(\fs24\b\i\ul\strike\b0\i0\ul0\strike0 x})", u"family=Helvetica;size=12;align=-"_s},
        {"other underlines", R"(\fs24\ulwave x})", u"family=Helvetica;size=12;u;align=-"_s},
        {"\\ulnone", R"(\fs24\uldb\ulnone x})", u"family=Helvetica;size=12;align=-"_s},
        {"groups scope styles", R"(\fs24{\b a}x})", u"family=Helvetica;size=12;align=-"_s},
        {"\\plain resets", R"(\f1\fs30\b\cf1\plain x})", u"family=Helvetica;size=%1;align=-"_s},
        {"colours", R"(\fs24\cf1\cb2 x})", u"family=Helvetica;size=12;fg=#ff0000;bg=#0000ff;align=-"_s},
        {"\\highlight", R"(\fs24\highlight1 x})", u"family=Helvetica;size=12;bg=#ff0000;align=-"_s},
        {"\\chcbpat", R"(\fs24\chcbpat2 x})", u"family=Helvetica;size=12;bg=#0000ff;align=-"_s},
        {"\\cf0 is the automatic colour", R"(\fs24\cf0 x})", u"family=Helvetica;size=12;align=-"_s},
        {"colour beyond the table", R"(\fs24\cf9 x})", u"family=Helvetica;size=12;align=-"_s},
        {"centred paragraph", R"(\fs24\qc x\par})", u"family=Helvetica;size=12;align=center"_s},
        {"\\pard resets alignment", R"(\fs24\qr a\par\pard x\par})", u"family=Helvetica;size=12;align=-"_s},
        {"alignment holds for the paragraph it ends", R"(\fs24\qc a\par\qj x\par})", u"family=Helvetica;size=12;align=justify"_s},
        {"last paragraph without \\par", R"(\fs24 a\par\qr x})", u"family=Helvetica;size=12;align=right"_s},
    };
    // Gives every case two fonts and two colours. The colour table starts with an empty entry, so
    // index 0 is the automatic colour, 1 is red and 2 is blue. The outermost group stays open for
    // the body to close. \fs counts half-points, so \fs24 is expected as size 12 and \fs25 as 13.
    const std::string header = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Helvetica;}{\f1\froman Times;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";
    // The default size depends on the machine's font and resolution, so it is measured with the
    // same conversion that styleText() uses.
    const QString defaultSize = QString::number(shownPixels(QTextDocument().defaultFont().pointSizeF()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        (void)rtf::read(bytes(header + std::string(c.body)), document);
        // replace() changes the string in place, so it works on a copy of the constant case.
        EXPECT_EQ(styleAt(document, u"x"_s), QString(c.style).replace(u"%1"_s, defaultSize));
    }

    // Font names lose control characters and extra spaces.
    QTextDocument named;
    (void)rtf::read(R"({\rtf1{\fonttbl{\f0   DejaVu\'01\tab \'0d  Serif ;}}\f0 x})", named);
    EXPECT_EQ(styleAt(named, u"x"_s), u"family=DejaVu Serif;size="_s + defaultSize + u";align=-"_s);

    // Font 7 is not in the table. The text then gets the document's own default family and not the
    // Helvetica that \deff0 names, while the size given beside it still holds.
    QTextDocument document;
    (void)rtf::read(bytes(header + R"(\f7\fs24 x})"), document);
    EXPECT_EQ(styleAt(document, u"x"_s), u"family="_s + document.defaultFont().family() + u";size=12;align=-"_s);
}

// Files written by LibreOffice, and made by hand in the forms of the macOS text system and WordPad.
TEST(Rtf, ReadsFilesOfOtherPrograms)
{
    struct Style {
        // Looked up by styleAt(), so it has to be the first match in the file's text whatever its
        // case.
        QString word;
        QString style;
    };
    struct Case {
        const char *file;
        QString text;
        QList<Style> styles;
    };
    // Styles with "%1" belong to text whose size the file leaves open; the number is filled in
    // from the document that was read. Alignment "left" is one the file sets, "-" one it does not.
    const Case cases[] = {
        {"libreoffice_tyylit.rtf",
            u"Tavallinen teksti: äöå ÄÖÅ € ja emoji 😀.\nlihava kursiivi alleviivattu yliviivattu\niso serif punainen keltainen tausta\n"
            u"keskitetty\noikealle\nrivi yksi\u2028rivi kaksi\tsarake"_s,
            {
                {u"Tavallinen"_s, u"family=DejaVu Sans;size=12;align=left"_s},
                {u"lihava"_s, u"family=DejaVu Sans;size=12;b;align=left"_s},
                {u"kursiivi"_s, u"family=DejaVu Sans;size=12;i;align=left"_s},
                {u"alleviivattu"_s, u"family=DejaVu Sans;size=12;u;align=left"_s},
                {u"yliviivattu"_s, u"family=DejaVu Sans;size=12;s;align=left"_s},
                {u"iso serif"_s, u"family=DejaVu Serif;size=18;align=left"_s},
                {u"punainen"_s, u"family=DejaVu Sans;size=12;fg=#ff0000;align=left"_s},
                {u"keltainen"_s, u"family=DejaVu Sans;size=12;bg=#ffff00;align=left"_s},
                {u"keskitetty"_s, u"family=DejaVu Sans;size=12;align=center"_s},
                {u"oikealle"_s, u"family=DejaVu Sans;size=12;align=right"_s},
            }},
        {"libreoffice_kentat.rtf",
            u"Linkki: esimerkki loppuu.\nKuva:  tässä.\nA1\tB1\nA2\tB2\nLoppu ½ – “lainaus”."_s,
            {
                {u"esimerkki"_s, u"family=Liberation Serif;size=%1;u;fg=#000080;align=left"_s},
            }},
        {"cocoa_tyylit.rtf",
            u"Hyvää päivää! Hinta 5 € ja hymy 😀.\n\nLihava ja kursiivi ja alleviivattu ja yliviivattu.\nPunainen keskellä\nIso Times keltaisella"_s,
            {
                {u"Hyvää"_s, u"family=Helvetica;size=12;align=-"_s},
                {u"Lihava"_s, u"family=Helvetica-Bold;size=12;b;align=-"_s},
                {u"kursiivi"_s, u"family=Helvetica;size=12;i;align=-"_s},
                {u"alleviivattu"_s, u"family=Helvetica;size=12;u;align=-"_s},
                {u"yliviivattu"_s, u"family=Helvetica;size=12;s;align=-"_s},
                {u"Punainen"_s, u"family=Helvetica;size=12;fg=#fb0207;align=center"_s},
                {u"Iso"_s, u"family=Times-Roman;size=18;bg=#fffb00;align=right"_s},
            }},
        // A picture and an object whose binary data hold braces, backslashes, control words,
        // line ends and NUL; the text after each must be read, in its own style.
        {"binaaridata.rtf",
            u"Ennen kuvaa.\nKuvan jälkeen lihava.\nTulos\nLoppu."_s,
            {
                {u"Kuvan"_s, u"family=Arial;size=%1;align=-"_s},
                {u"lihava"_s, u"family=Arial;size=%1;b;align=-"_s},
                {u"Loppu"_s, u"family=Arial;size=%1;align=-"_s},
            }},
        {"wordpad_tyylit.rtf",
            u"Hyvää huomenta, åÅ öÖ € €\nlihava kursiivi alleviivattu yliviivattu\npunainen sininen\nščř emoji 😀\nkeskellä\tsarake\nArial 14"_s,
            {
                {u"Hyvää"_s, u"family=Calibri;size=11;align=-"_s},
                {u"lihava"_s, u"family=Calibri;size=11;b;align=-"_s},
                {u"kursiivi"_s, u"family=Calibri;size=11;i;align=-"_s},
                {u"alleviivattu"_s, u"family=Calibri;size=11;u;align=-"_s},
                {u"yliviivattu"_s, u"family=Calibri;size=11;s;align=-"_s},
                {u"punainen"_s, u"family=Calibri;size=11;fg=#ff0000;align=-"_s},
                {u"sininen"_s, u"family=Calibri;size=11;fg=#0000ff;bg=#ffff00;align=-"_s},
                {u"ščř"_s, u"family=Calibri;size=11;align=-"_s},
                {u"keskellä"_s, u"family=Calibri;size=11;align=center"_s},
                {u"Arial"_s, u"family=Arial;size=14;align=-"_s},
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The adjacent literals are joined at compile time, so ORVELIA_TEST_DATA_DIR must be
        // defined as a quoted string.
        const auto data = textfile::readBytes(QStringLiteral(ORVELIA_TEST_DATA_DIR "/rtf/") + QString::fromLatin1(c.file));
        // The data are dereferenced below, which is undefined for an empty optional, so a file
        // that can't be read ends the test here and the files after it are not tried.
        ASSERT_TRUE(data.has_value());
        QTextDocument document;
        const rtf::ReadResult result = rtf::read(*data, document);
        EXPECT_TRUE(result.isRtf);
        EXPECT_TRUE(result.complete);
        EXPECT_EQ(text(document), c.text);
        for (const Style &s : c.styles) {
            SCOPED_TRACE(s.word.toStdString());
            EXPECT_EQ(styleAt(document, s.word), QString(s.style).replace(u"%1"_s, QString::number(shownPixels(document.defaultFont().pointSizeF()))));
        }
    }
}

// Each file of the test corpus reads into the same document as it always has, every paragraph's
// and fragment's format property by property (luettu/), and what was read writes as the same
// bytes (kirjoitettu/): the memos and diary days stored by earlier versions read and store alike.
TEST(Rtf, TheCorpusReadsAndWritesAsItAlwaysHas)
{
    // Each name stands for three files: NAME.rtf is read, luettu/NAME.txt holds its fullDump() and
    // kirjoitettu/NAME.rtf the bytes that writing it gives. A change in how properties() or
    // fullDump() format their output therefore alters every expected dump, even with the reader
    // untouched.
    const QString kansio = QStringLiteral(ORVELIA_TEST_DATA_DIR "/rtf/");
    const char *const tiedostot[] = {"binaaridata", "cocoa_tyylit", "libreoffice_kentat", "libreoffice_tyylit", "orvelia_tyylit", "wordpad_tyylit"};
    for (const char *tiedosto : tiedostot) {
        SCOPED_TRACE(tiedosto);
        const QString nimi = QString::fromLatin1(tiedosto);
        const auto data = textfile::readBytes(kansio + nimi + u".rtf"_s);
        ASSERT_TRUE(data.has_value());
        QTextDocument dokumentti;
        (void)rtf::read(*data, dokumentti);
        const QByteArray kirjoitettu = rtf::write(dokumentti);
        const auto luettu = textfile::readBytes(kansio + u"luettu/"_s + nimi + u".txt"_s);
        ASSERT_TRUE(luettu.has_value());
        EXPECT_EQ(fullDump(dokumentti), QString::fromUtf8(*luettu));
        const auto odotettu = textfile::readBytes(kansio + u"kirjoitettu/"_s + nimi + u".rtf"_s);
        ASSERT_TRUE(odotettu.has_value());
        EXPECT_EQ(kirjoitettu, *odotettu);
    }
}

// Damaged input still counts as RTF, and what could be read of it is kept; only the complete flag
// tells that the end was missing.
TEST(Rtf, MalformedInputKeepsWhatCanBeRead)
{
    // A hundred thousand nested groups would exhaust the stack of a reader that called itself for
    // each brace. The words after the closing braces show that the groups are also left in step.
    const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "syv\\'e4" + std::string(100000, '}') + " sen j\\'e4lkeen}";
    const std::string deepOpen = "{\\rtf1 " + std::string(100000, '{') + "auki";
    // The skipped group lies 300 levels down and has a group inside it. Neither "piilo" nor the x
    // may show, and "b" and "c" after it must, so skipping has to end at the right brace even
    // there.
    const std::string deepSkip = "{\\rtf1 " + std::string(300, '{') + "a{\\*\\x piilo{\\b x}}b" + std::string(300, '}') + "c}";
    const std::string longWord = "{\\rtf1 \\" + std::string(100000, 'a') + " teksti}";
    const std::string manyNumbers = "{\\rtf1\\fs" + std::string(1000, '9') + " a\\u" + std::string(1000, '9') + "?b}";
    struct Case {
        const char *name;
        std::string rtf;
        QString text;
        // False where the input ends before the outermost group is closed. Anything after that
        // closing brace is ignored, so extra braces leave it true, whereas a huge \bin takes the
        // closing brace as data and makes it false.
        bool complete;
    };
    const Case cases[] = {
        {"extra closing braces", R"({\rtf1 a}}}} b)", u"a"_s, true},
        {"missing closing braces", R"({\rtf1{\b a{\i b)", u"ab"_s, false},
        {"cut in a control word", R"({\rtf1 abc\pa)", u"abc"_s, false},
        {"cut after a backslash", "{\\rtf1 abc\\", u"abc"_s, false},
        {"cut in a hex escape", R"({\rtf1 abc\'e)", u"abce"_s, false},
        {"broken hex escape", R"({\rtf1 a\'zzb})", u"azzb"_s, true},
        {"cut in a fallback", R"({\rtf1\uc2 a\u8364)", u"a€"_s, false},
        {"cut in the font table", R"({\rtf1{\fonttbl{\f0 Ari)", u""_s, false},
        {"cut in a skipped group", R"({\rtf1 a{\*\foo b)", u"a"_s, false},
        {"huge numbers clamp", manyNumbers, u"a\uffffb"_s, true},
        {"huge \\uc", R"({\rtf1\uc99999999\u8364 abcdefghijklmnopqrstuvwxyz})", u"€qrstuvwxyz"_s, true},
        {"huge \\bin", R"({\rtf1 a\bin99999999999 xyz})", u"a"_s, false},
        {"negative \\bin", R"({\rtf1 a\bin-5 b})", u"ab"_s, true},
        {"huge colour index", R"({\rtf1\cf2147483647\cb-2147483648 a})", u"a"_s, true},
        {"huge font index", R"({\rtf1{\fonttbl{\f99999999999 X;}}\f-99999999999 a\f2147483647 b})", u"ab"_s, true},
        {"huge colour components", R"({\rtf1{\colortbl;\red99999\green-5\blue256;}\cf1 a})", u"a"_s, true},
        {"deep nesting", deep, u"syvä sen jälkeen"_s, true},
        {"deep nesting left open", deepOpen, u"auki"_s, false},
        {"skipped group beyond the depth limit", deepSkip, u"abc"_s, true},
        {"very long control word", longWord, u"teksti"_s, true},
        {"stray stars", R"({\rtf1 a\*\*\* b})", u"a b"_s, true},
        {"only the header", "{\\rtf", u""_s, false},
        {"empty groups", R"({\rtf1{}{}{{}}})", u""_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const rtf::ReadResult result = rtf::read(bytes(c.rtf), document);
        EXPECT_TRUE(result.isRtf);
        EXPECT_EQ(result.complete, c.complete);
        EXPECT_EQ(text(document), c.text);
    }

    // The same input again for its size, which the text alone does not show: a thousand nines
    // after \fs must end in a bounded size.
    QTextDocument document;
    ASSERT_TRUE(rtf::read(bytes(manyNumbers), document).isRtf);
    // The style text reads "family=…;size=…;align=…", and the field at index 1 is the size.
    EXPECT_EQ(styleAt(document, u"b"_s).section(u';', 1, 1), u"size=1638"_s);
}

TEST(Rtf, ReadReplacesTheDocumentAndRefusesWhatIsNotRtf)
{
    QTextDocument document;
    QTextCursor(&document).insertText(u"vanha"_s);
    rtf::ReadResult result = rtf::read("{\\rtf1 uusi}", document);
    EXPECT_EQ(text(document), u"uusi"_s);
    EXPECT_TRUE(result.isRtf);

    // The header must be whole and start with the brace directly before \rtf. White space ahead of
    // the brace is accepted elsewhere, but neither a space inside it nor a byte order mark in
    // front.
    for (const char *notRtf : {"", "uusi", "{\\rt", "{ \\rtf1 x}", "\xef\xbb\xbf{\\rtf1 x}"}) {
        SCOPED_TRACE(notRtf);
        result = rtf::read(notRtf, document);
        EXPECT_FALSE(result.isRtf);
        EXPECT_FALSE(result.complete);
        // Refused input empties the document as well: in the first round it still held "uusi". A
        // caller can't count on the old text being there after a failed read.
        EXPECT_TRUE(document.isEmpty());
    }
}

// RTF is chosen whenever it yields text, even if it is cut short or differs from the plain copy.
// The plain text is used when the RTF is absent, is not RTF or holds no text while the copy does.
// With both empty, the RTF in the table is still named as the source.
TEST(Rtf, StoredFormFallsBackToThePlainText)
{
    struct Case {
        const char *name;
        QByteArray rtf;
        QString plain;
        rtf::Source source;
        QString text;
    };
    // In the last case "\r", "\r\n" and "\n" each end one paragraph; taking "\r\n" as two ends
    // would give an empty paragraph between b and c.
    const Case cases[] = {
        {"readable RTF", "{\\rtf1 muistiinpano}", u"kopio"_s, rtf::Source::Rtf, u"muistiinpano"_s},
        {"cut RTF keeps what it has", "{\\rtf1 muisti", u"muistiinpano"_s, rtf::Source::Rtf, u"muisti"_s},
        {"no RTF stored", "", u"vain teksti"_s, rtf::Source::PlainText, u"vain teksti"_s},
        {"not RTF", "muistiinpano", u"kopio"_s, rtf::Source::PlainText, u"kopio"_s},
        {"RTF without text", "{\\rtf1{\\fonttbl{\\f0 Arial;}}}", u"kopio"_s, rtf::Source::PlainText, u"kopio"_s},
        {"both empty", "{\\rtf1}", u""_s, rtf::Source::Rtf, u""_s},
        {"plain text line ends become paragraphs", "", u"a\rb\r\nc\nd"_s, rtf::Source::PlainText, u"a\nb\nc\nd"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        // The insertion also leaves a step to undo, without which the last check of the loop would
        // hold by itself. Undo must not bring back what was there before the reading.
        QTextCursor(&document).insertText(u"vanha sisältö"_s);
        EXPECT_EQ(rtf::readStored(c.rtf, c.plain, document), c.source);
        EXPECT_EQ(text(document), c.text);
        EXPECT_FALSE(document.isUndoAvailable());
    }
}

// Reading fills the document as one change: a text area that shows it lays it out and follows its
// caret once, not once a paragraph and run, which grew with the square of a long text.
TEST(Rtf, ReadingFillsTheDocumentAsOneChange)
{
    QTextDocument kirjoitettu;
    QTextCursor kursori(&kirjoitettu);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    // Makes 1000 runs in 500 paragraphs, far more than the changes allowed below, so a signal for
    // each insertion can't pass. Bold and plain text alternate to keep neighbouring runs from
    // merging.
    for (int kappale = 0; kappale < 500; ++kappale) {
        if (kappale > 0) {
            kursori.insertBlock();
        }
        kursori.insertText(u"Kappale %1 "_s.arg(kappale), lihava);
        kursori.insertText(u"tavallista tekstiä"_s, QTextCharFormat());
    }
    QTextDocument luettu;
    // Done before the signal is connected, so that this change isn't counted; the text is there to
    // make the reading replace something.
    luettu.setPlainText(u"vanha teksti"_s);
    int muutoksia = 0;
    QObject::connect(&luettu, &QTextDocument::contentsChange, [&muutoksia] {
        ++muutoksia;
    });
    const rtf::ReadResult tulos = rtf::read(rtf::write(kirjoitettu), luettu);
    EXPECT_TRUE(tulos.isRtf);
    // Compares the contents as well, since a reading that did nothing would also cause few
    // changes.
    EXPECT_EQ(describe(luettu), describe(kirjoitettu));
    EXPECT_LE(muutoksia, 2) << "the old text going and the new one coming";
}
