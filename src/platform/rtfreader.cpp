#include "rtf.h"
#include "rtfcodepage_p.h"
#include "rtftokenizer_p.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::rtf
{

namespace
{

using detail::Token;

// Groups nested deeper than this are read as part of the group at this depth.
constexpr std::size_t maxDepth = 256;
constexpr int maxHalfPoints = 3276;
constexpr int maxPixelSize = 1638;
constexpr int maxFallbackCharacters = 16;
// Only so many table entries are kept, so that a hostile file cannot grow them without end.
constexpr std::size_t maxFonts = 4096;
constexpr qsizetype maxColours = 4096;
constexpr qsizetype maxFontNameLength = 256;

enum class Word {
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodepage,
    DefaultFont,
    Cocoa,
    FontTable,
    ColourTable,
    SkippedDestination,
    Font,
    FontCharset,
    FontCodepage,
    Red,
    Green,
    Blue,
    Plain,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Foreground,
    Background,
    ParagraphDefaults,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    Paragraph,
    Cell,
    Character,
    UnicodeSkip,
    Unicode,
};

struct WordInfo {
    Word word;
    char16_t character = 0; // Word::Character
};

constexpr std::string_view underlines = "ul uld uldash uldashd uldashdd uldb ulhwave ulldash ulth ulthd ulthdash ulthdashd ulthdashdd ulthldash "
                                        "ululdbwave ulw ulwave";

// Groups that hold no text of the document: tables, page furniture, pictures, field instructions
// (the field's shown result is read), bookmarks, properties, annotations and the file names of the
// macOS text system's attachments.
constexpr std::string_view skippedDestinations = "stylesheet info pict header headerl headerr headerf footer footerl footerr footerf fldinst "
                                                 "themedata colorschememapping datastore latentstyles listtable listoverridetable revtbl "
                                                 "rsidtbl generator xmlnstbl mmathPr pgdsctbl filetbl objdata objclass bkmkstart bkmkend "
                                                 "template userprops nonshppict sp sn sv xe tc annotation atnid atnauthor atrfstart atrfend "
                                                 "atndate ftnsep ftnsepc aftnsep aftnsepc private fchars lchars falt panose do background "
                                                 "docvar shpinst NeXTGraphic";

template<typename F>
void forEachName(std::string_view names, F f)
{
    while (!names.empty()) {
        const std::size_t end = std::min(names.find(' '), names.size());
        if (end > 0) {
            f(names.substr(0, end));
        }
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

const std::unordered_map<std::string_view, WordInfo> &words()
{
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"ansi", {Word::Ansi}},
            {"mac", {Word::Mac}},
            {"pc", {Word::Pc}},
            {"pca", {Word::Pca}},
            {"ansicpg", {Word::AnsiCodepage}},
            {"deff", {Word::DefaultFont}},
            {"cocoartf", {Word::Cocoa}},
            {"fonttbl", {Word::FontTable}},
            {"colortbl", {Word::ColourTable}},
            {"f", {Word::Font}},
            {"fcharset", {Word::FontCharset}},
            {"cpg", {Word::FontCodepage}},
            {"red", {Word::Red}},
            {"green", {Word::Green}},
            {"blue", {Word::Blue}},
            {"plain", {Word::Plain}},
            {"fs", {Word::FontSize}},
            {"b", {Word::Bold}},
            {"i", {Word::Italic}},
            {"ulnone", {Word::UnderlineNone}},
            {"strike", {Word::Strike}},
            {"striked", {Word::Strike}},
            {"cf", {Word::Foreground}},
            {"cb", {Word::Background}},
            {"highlight", {Word::Background}},
            {"chcbpat", {Word::Background}},
            {"pard", {Word::ParagraphDefaults}},
            {"ql", {Word::AlignLeft}},
            {"qc", {Word::AlignCenter}},
            {"qr", {Word::AlignRight}},
            {"qj", {Word::AlignJustify}},
            {"qd", {Word::AlignJustify}},
            {"par", {Word::Paragraph}},
            {"sect", {Word::Paragraph}},
            {"page", {Word::Paragraph}},
            {"row", {Word::Paragraph}},
            {"nestrow", {Word::Paragraph}},
            {"cell", {Word::Cell}},
            {"nestcell", {Word::Cell}},
            {"uc", {Word::UnicodeSkip}},
            {"u", {Word::Unicode}},
            {"line", {Word::Character, QChar::LineSeparator}},
            {"tab", {Word::Character, u'\t'}},
            {"emdash", {Word::Character, 0x2014}},
            {"endash", {Word::Character, 0x2013}},
            {"emspace", {Word::Character, 0x2003}},
            {"enspace", {Word::Character, 0x2002}},
            {"qmspace", {Word::Character, 0x2005}},
            {"bullet", {Word::Character, 0x2022}},
            {"lquote", {Word::Character, 0x2018}},
            {"rquote", {Word::Character, 0x2019}},
            {"ldblquote", {Word::Character, 0x201c}},
            {"rdblquote", {Word::Character, 0x201d}},
            {"zwbo", {Word::Character, 0x200b}},
            {"zwj", {Word::Character, 0x200d}},
            {"zwnj", {Word::Character, 0x200c}},
            {"ltrmark", {Word::Character, 0x200e}},
            {"rtlmark", {Word::Character, 0x200f}},
        };
        // Every kind of underline reads as underline.
        forEachName(underlines, [&t](std::string_view name) {
            t.emplace(name, WordInfo {Word::Underline});
        });
        forEachName(skippedDestinations, [&t](std::string_view name) {
            t.emplace(name, WordInfo {Word::SkippedDestination});
        });
        return t;
    }();
    return table;
}

enum class Destination { Text, FontTable, ColourTable, Skip };

struct CharState {
    int font = -1; // font table index; -1 none
    int halfPoints = 0; // 0: no size of its own
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = -1; // colour table index; -1 none
    int background = -1;

    bool operator==(const CharState &) const = default;
};

struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    Qt::Alignment alignment; // empty: none of its own
    int fallbackCharacters = 1; // \ucN
};

struct FontEntry {
    QString name;
    int codepage = 0; // 0: the document's
};

// Controls other than the tab, and the markers that QTextDocument keeps for objects and frames:
// none of them is text of a paragraph.
bool isDropped(char16_t unit)
{
    return (unit < 0x20 && unit != u'\t') || unit == 0x7f || unit == QChar::ObjectReplacementCharacter || unit == 0xfdd0 || unit == 0xfdd1;
}

bool needsCleaning(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isSurrogate() || isDropped(c.unicode()) || c == QChar::ParagraphSeparator;
    });
}

// Text as QTextCursor may take it without reading structure into it: line ends within a run
// become line breaks, dropped characters go, and a lone surrogate becomes U+FFFD.
QString cleaned(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar::ReplacementCharacter;
        } else if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator) {
            out += QChar::LineSeparator;
        } else if (!isDropped(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// A group-state parser over the tokenizer. The group stack lives on the heap and is bounded, so
// no input can exhaust the call stack or memory beyond a small multiple of its own size.
class Reader
{
public:
    explicit Reader(QTextDocument &document)
        : m_cursor(&document)
        , m_defaultFamilies(document.defaultFont().families())
    {
    }

    ReadResult read(QByteArrayView rtf)
    {
        ReadResult result {.isRtf = true};
        detail::Tokenizer tokenizer(rtf);
        while (!m_done) {
            Token token = tokenizer.next();
            if (token.kind == Token::Kind::End) {
                break;
            }
            if (token.kind == Token::Kind::ControlWord && token.word == "bin") {
                flushBytes();
                tokenizer.skipBytes(token.hasParameter ? token.parameter : 0);
                // The data is one character, also where it stands as the fallback of a \uN.
                if (m_fallbackLeft > 0) {
                    --m_fallbackLeft;
                }
                continue;
            }
            if (m_fallbackLeft > 0 && !skipFallback(token)) {
                continue;
            }
            if (m_starPending && token.kind != Token::Kind::ControlWord) {
                m_starPending = false;
            }
            if (token.kind != Token::Kind::HexByte && token.kind != Token::Kind::Text) {
                flushBytes();
            }
            switch (token.kind) {
            case Token::Kind::GroupStart:
                groupStart();
                break;
            case Token::Kind::GroupEnd:
                groupEnd();
                break;
            case Token::Kind::ControlWord:
                controlWord(token);
                break;
            case Token::Kind::ControlSymbol:
                controlSymbol(token.symbol);
                break;
            case Token::Kind::HexByte:
                if (!skipping()) {
                    m_bytes += char(token.byte);
                }
                break;
            case Token::Kind::Text:
                text(token.text);
                break;
            case Token::Kind::End:
                break;
            }
        }
        result.complete = m_done;
        if (!m_done && !m_stack.empty()) {
            finish();
        }
        return result;
    }

private:
    GroupState &state()
    {
        return m_stack.back();
    }

    bool skipping() const
    {
        return m_overflowSkipAt > 0 || m_stack.empty() || m_stack.back().destination == Destination::Skip;
    }

    bool inText() const
    {
        return !skipping() && m_stack.back().destination == Destination::Text;
    }

    // Drops the fallback characters after \uN. Returns whether the token still needs reading:
    // a group boundary ends the fallback, and a text token may outlast it.
    bool skipFallback(Token &token)
    {
        switch (token.kind) {
        case Token::Kind::GroupStart:
        case Token::Kind::GroupEnd:
        case Token::Kind::End:
            m_fallbackLeft = 0;
            return true;
        case Token::Kind::Text: {
            const qsizetype skip = std::min<qsizetype>(m_fallbackLeft, token.text.size());
            m_fallbackLeft -= int(skip);
            token.text = token.text.sliced(skip);
            return !token.text.isEmpty();
        }
        default:
            --m_fallbackLeft;
            return false;
        }
    }

    void groupStart()
    {
        m_fallbackLeft = 0;
        if (m_stack.empty()) {
            m_stack.emplace_back();
        } else if (m_stack.size() < maxDepth) {
            m_stack.push_back(m_stack.back());
        } else {
            ++m_overflow;
        }
    }

    void groupEnd()
    {
        m_fallbackLeft = 0;
        m_starPending = false;
        if (m_overflow > 0) {
            if (m_overflowSkipAt == m_overflow) {
                m_overflowSkipAt = 0;
            }
            --m_overflow;
            return;
        }
        if (m_stack.empty()) {
            return;
        }
        if (state().destination == Destination::FontTable) {
            finishFontEntry();
        }
        if (m_stack.size() == 1) {
            finish();
            m_done = true;
            return;
        }
        m_stack.pop_back();
    }

    void setDestination(Destination destination)
    {
        // The outermost group always stays the document's text, whatever a broken file says.
        if (skipping() || (m_stack.size() == 1 && m_overflow == 0)) {
            return;
        }
        if (m_overflow > 0) {
            // The group shares its state with the one at the depth limit: only skipping is safe.
            m_overflowSkipAt = m_overflow;
            return;
        }
        state().destination = destination;
        if (destination == Destination::FontTable) {
            m_fontIndex = -1;
            m_fontName.clear();
            m_fontCodepage = 0;
        } else if (destination == Destination::ColourTable) {
            m_red = m_green = m_blue = 0;
            m_colourGiven = false;
        }
    }

    void controlWord(const Token &token)
    {
        if (m_stack.empty()) {
            return;
        }
        if (m_starPending) {
            // An optional destination: none that we read has text for the document.
            m_starPending = false;
            setDestination(Destination::Skip);
            return;
        }
        if (skipping()) {
            return;
        }
        const auto &table = words();
        const auto found = table.find(std::string_view(token.word.data(), std::size_t(token.word.size())));
        if (found == table.end()) {
            return;
        }
        const int n = token.parameter;
        const bool on = !token.hasParameter || n != 0;
        CharState &chars = state().chars;
        switch (found->second.word) {
        case Word::Ansi:
            m_codepage = detail::defaultCodepage;
            break;
        case Word::Mac:
            m_codepage = 10000;
            break;
        case Word::Pc:
            m_codepage = 437;
            break;
        case Word::Pca:
            m_codepage = 850;
            break;
        case Word::AnsiCodepage:
            if (n > 0) {
                m_codepage = n;
            }
            break;
        case Word::DefaultFont:
            m_defaultFont = std::max(0, n);
            if (chars.font < 0) {
                chars.font = m_defaultFont;
            }
            break;
        case Word::Cocoa:
            m_cocoa = true;
            break;
        case Word::FontTable:
            setDestination(Destination::FontTable);
            break;
        case Word::ColourTable:
            setDestination(Destination::ColourTable);
            break;
        case Word::SkippedDestination:
            setDestination(Destination::Skip);
            break;
        case Word::Font:
            if (state().destination == Destination::FontTable) {
                finishFontEntry();
                m_fontIndex = std::max(0, n);
            } else {
                chars.font = std::max(0, n);
            }
            break;
        case Word::FontCharset:
            if (state().destination == Destination::FontTable) {
                m_fontCodepage = detail::codepageOfCharset(n);
            }
            break;
        case Word::FontCodepage:
            if (state().destination == Destination::FontTable && n > 0) {
                m_fontCodepage = n;
            }
            break;
        case Word::Red:
            m_red = std::clamp(n, 0, 255);
            m_colourGiven = true;
            break;
        case Word::Green:
            m_green = std::clamp(n, 0, 255);
            m_colourGiven = true;
            break;
        case Word::Blue:
            m_blue = std::clamp(n, 0, 255);
            m_colourGiven = true;
            break;
        case Word::Plain:
            chars = CharState {.font = m_defaultFont};
            break;
        case Word::FontSize:
            if (!token.hasParameter) {
                chars.halfPoints = 24;
            } else if (n > 0) {
                chars.halfPoints = std::min(n, maxHalfPoints);
            }
            break;
        case Word::Bold:
            chars.bold = on;
            break;
        case Word::Italic:
            chars.italic = on;
            break;
        case Word::Underline:
            chars.underline = on;
            break;
        case Word::UnderlineNone:
            chars.underline = false;
            break;
        case Word::Strike:
            chars.strike = on;
            break;
        case Word::Foreground:
            chars.foreground = std::max(0, n);
            break;
        case Word::Background:
            chars.background = std::max(0, n);
            break;
        case Word::ParagraphDefaults:
            state().alignment = {};
            break;
        case Word::AlignLeft:
            state().alignment = Qt::AlignLeft;
            break;
        case Word::AlignCenter:
            state().alignment = Qt::AlignHCenter;
            break;
        case Word::AlignRight:
            state().alignment = Qt::AlignRight;
            break;
        case Word::AlignJustify:
            state().alignment = Qt::AlignJustify;
            break;
        case Word::Paragraph:
            paragraph();
            break;
        case Word::Cell:
            cell();
            break;
        case Word::Character: {
            const char16_t c = found->second.character;
            appendText(QStringView(&c, 1));
            break;
        }
        case Word::UnicodeSkip:
            state().fallbackCharacters = token.hasParameter ? std::clamp(n, 0, maxFallbackCharacters) : 1;
            break;
        case Word::Unicode: {
            // Signed 16-bit in the format, but writers also give 32768..65535 as they are.
            const char16_t unit = char16_t(std::clamp(n, -32768, 65535) & 0xffff);
            appendText(QStringView(&unit, 1));
            m_fallbackLeft = state().fallbackCharacters;
            break;
        }
        }
    }

    void controlSymbol(char symbol)
    {
        if (m_stack.empty()) {
            return;
        }
        switch (symbol) {
        case '*':
            m_starPending = true;
            return;
        case '\\':
        case '{':
        case '}': {
            const char16_t c = char16_t(symbol);
            appendText(QStringView(&c, 1));
            return;
        }
        case '~':
            appendText(u"\u00a0");
            return;
        case '-':
            appendText(u"\u00ad");
            return;
        case '_':
            appendText(u"\u2011");
            return;
        case '\n':
            // A backslash before a line end, as the macOS text system writes it.
            paragraph();
            return;
        default:
            return;
        }
    }

    // In the font and colour tables a semicolon typed as itself ends an entry; an escaped one
    // belongs to a font's name.
    void text(QByteArrayView bytes)
    {
        if (skipping()) {
            return;
        }
        const Destination destination = state().destination;
        if (destination != Destination::FontTable && destination != Destination::ColourTable) {
            m_bytes += bytes;
            return;
        }
        for (qsizetype end = bytes.indexOf(';'); end >= 0; end = bytes.indexOf(';')) {
            m_bytes += bytes.first(end);
            flushBytes();
            if (destination == Destination::FontTable) {
                finishFontEntry();
            } else {
                finishColourEntry();
            }
            bytes = bytes.sliced(end + 1);
        }
        m_bytes += bytes;
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty()) {
            return;
        }
        if (detail::isAscii(m_bytes)) {
            // The common case, read as it stands without a string of its own.
            appendText(QLatin1StringView(m_bytes));
        } else {
            appendText(m_decoder.decode(currentCodepage(), m_bytes));
        }
        // Emptied keeping its room: text comes between every escape of a Finnish letter.
        m_bytes.resize(0);
    }

    int currentCodepage() const
    {
        if (m_stack.empty()) {
            return m_codepage;
        }
        if (m_stack.back().destination == Destination::FontTable) {
            return m_fontCodepage > 0 ? m_fontCodepage : m_codepage;
        }
        const auto font = m_fonts.find(m_stack.back().chars.font);
        if (font != m_fonts.end() && font->second.codepage > 0) {
            return font->second.codepage;
        }
        return m_codepage;
    }

    void appendText(QStringView text)
    {
        appendTextOf(text);
    }

    void appendText(QLatin1StringView text)
    {
        appendTextOf(text);
    }

    template<typename Text>
    void appendTextOf(Text text)
    {
        if (text.isEmpty() || skipping()) {
            return;
        }
        switch (state().destination) {
        case Destination::Text:
            break;
        case Destination::FontTable:
            m_fontName += text.first(std::min(text.size(), std::max<qsizetype>(0, maxFontNameLength - m_fontName.size())));
            return;
        case Destination::ColourTable:
        case Destination::Skip:
            return;
        }

        if (m_paragraphPending) {
            flushRun();
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            m_paragraphPending = false;
        }
        if (m_cellPending) {
            m_cellPending = false;
            appendText(QStringView(u"\t"));
        }
        if (!m_run.isEmpty() && state().chars != m_runChars) {
            flushRun();
        }
        if (m_run.isEmpty()) {
            m_runChars = state().chars;
        }
        m_run += text;
    }

    void flushRun()
    {
        if (m_run.isEmpty()) {
            return;
        }
        m_cursor.insertText(needsCleaning(m_run) ? cleaned(m_run) : m_run, runFormat());
        m_run.resize(0);
    }

    // Ends a paragraph. The new one begins only when more text comes: the last \par of a
    // word processor's file marks the end of the last paragraph. In the macOS text system's RTF a
    // paragraph break is a character, so there a last one gives a last empty paragraph.
    void paragraph()
    {
        if (!inText()) {
            return;
        }
        m_cellPending = false;
        flushRun();
        if (m_paragraphPending) {
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        setBlockFormat(blockFormat());
        m_paragraphPending = true;
    }

    // Table cells are read as text separated by tabs, one row per paragraph.
    void cell()
    {
        if (!inText()) {
            return;
        }
        if (m_cellPending) {
            m_cellPending = false;
            appendText(u"\t");
        }
        m_cellPending = true;
    }

    void finish()
    {
        flushBytes();
        flushRun();
        if (!m_paragraphPending) {
            setBlockFormat(blockFormat());
        } else if (m_cocoa) {
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            setBlockFormat(blockFormat());
        }
        m_paragraphPending = false;
    }

    // The format of the run's characters, made again only when they or the tables change: the
    // same format for every run of a long text is found in the document's formats the faster.
    const QTextCharFormat &runFormat()
    {
        if (m_runFormatTables != m_tables || m_runFormatChars != m_runChars) {
            m_runFormat = charFormat(m_runChars);
            m_runFormatChars = m_runChars;
            m_runFormatTables = m_tables;
        }
        return m_runFormat;
    }

    // A paragraph's format is set only where it differs from the one it has: a new paragraph's
    // empty one stays as it is.
    void setBlockFormat(const QTextBlockFormat &format)
    {
        if (m_cursor.blockFormat() != format) {
            m_cursor.setBlockFormat(format);
        }
    }

    QTextBlockFormat blockFormat() const
    {
        QTextBlockFormat format;
        if (!m_stack.empty() && m_stack.back().alignment) {
            format.setAlignment(m_stack.back().alignment);
        }
        return format;
    }

    QTextCharFormat charFormat(const CharState &chars) const
    {
        QTextCharFormat format;
        const auto font = m_fonts.find(chars.font);
        if (font != m_fonts.end() && !font->second.name.isEmpty()) {
            // The document's own face keeps the faces that stand in for it when it is missing
            // (the diary's handwriting): RTF names one face a font.
            const bool documentFace = m_defaultFamilies.size() > 1 && m_defaultFamilies.first() == font->second.name;
            format.setFontFamilies(documentFace ? m_defaultFamilies : QStringList {font->second.name});
        }
        if (chars.halfPoints > 0) {
            format.setProperty(QTextFormat::FontPixelSize, std::clamp((chars.halfPoints + 1) / 2, 1, maxPixelSize));
        }
        if (chars.bold) {
            format.setFontWeight(QFont::Bold);
        }
        if (chars.italic) {
            format.setFontItalic(true);
        }
        if (chars.underline) {
            format.setFontUnderline(true);
        }
        if (chars.strike) {
            format.setFontStrikeOut(true);
        }
        if (const auto colour = colourAt(chars.foreground)) {
            format.setForeground(*colour);
        }
        if (const auto colour = colourAt(chars.background)) {
            format.setBackground(*colour);
        }
        return format;
    }

    std::optional<QColor> colourAt(int index) const
    {
        if (index < 0 || index >= m_colours.size()) {
            return std::nullopt;
        }
        return m_colours.at(index);
    }

    void finishFontEntry()
    {
        if (m_fontIndex >= 0 && (m_fonts.size() < maxFonts || m_fonts.contains(m_fontIndex))) {
            m_fonts.insert_or_assign(m_fontIndex, FontEntry {cleaned(m_fontName).simplified(), m_fontCodepage});
            ++m_tables;
        }
        m_fontIndex = -1;
        m_fontName.clear();
        m_fontCodepage = 0;
    }

    // An entry without components is the automatic colour, which sets no colour.
    void finishColourEntry()
    {
        if (m_colours.size() < maxColours) {
            m_colours.append(m_colourGiven ? std::optional<QColor>(QColor(m_red, m_green, m_blue)) : std::nullopt);
            ++m_tables;
        }
        m_red = m_green = m_blue = 0;
        m_colourGiven = false;
    }

    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    int m_overflow = 0; // groups opened beyond maxDepth and not yet closed
    int m_overflowSkipAt = 0; // the overflow level of a skipped group, 0 when none
    bool m_done = false;
    bool m_starPending = false;
    int m_fallbackLeft = 0;
    bool m_cocoa = false;
    int m_codepage = detail::defaultCodepage;
    int m_defaultFont = -1;
    detail::CodepageDecoder m_decoder;
    QByteArray m_bytes; // undecoded bytes of the current destination

    std::map<int, FontEntry> m_fonts;
    const QStringList m_defaultFamilies;
    int m_fontIndex = -1;
    QString m_fontName;
    int m_fontCodepage = 0;

    QList<std::optional<QColor>> m_colours;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourGiven = false;

    QString m_run; // text not yet inserted, all in m_runChars
    CharState m_runChars;
    int m_tables = 0; // changes of the font and colour tables, which the formats are made from
    QTextCharFormat m_runFormat;
    CharState m_runFormatChars;
    int m_runFormatTables = -1;
    bool m_paragraphPending = false;
    bool m_cellPending = false;
};

QByteArrayView withoutLeadingSpace(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    return bytes.sliced(i);
}

} // namespace

ReadResult read(QByteArrayView rtf, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // Emptied and filled as one change, as setPlainText() does: a document that a text area shows
    // would otherwise lay out each piece as the reader puts it in and tell its area of each, which
    // grows with the square of the text; as one change it is laid out once, and only as far as it
    // is shown before the event loop is back.
    QTextCursor whole(&document);
    whole.beginEditBlock();
    document.clear();
    ReadResult result;
    const QByteArrayView body = withoutLeadingSpace(rtf);
    if (body.startsWith("{\\rtf")) {
        result = Reader(document).read(body);
    }
    whole.endEditBlock();
    document.setUndoRedoEnabled(undo);
    return result;
}

Source readStored(QByteArrayView rtf, const QString &plainText, QTextDocument &document)
{
    const ReadResult result = read(rtf, document);
    if (result.isRtf && (!document.isEmpty() || plainText.isEmpty())) {
        return Source::Rtf;
    }
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(plainText);
    document.setUndoRedoEnabled(undo);
    return Source::PlainText;
}

} // namespace platform::rtf
