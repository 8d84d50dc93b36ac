#include "textchanges.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace platform
{

namespace
{

// The end of a paragraph or the edge of a frame: the text between two changes of one run holds
// none, so that a run put in again never rebuilds a paragraph's end or a table.
bool endsParagraph(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// The character formats of the document as it was, looked up by position. A key is an index to
// the document's formats, or -(index + 1) for that format without its object.
class Formats
{
public:
    explicit Formats(const QTextDocument &document)
        : m_all(document.allFormats())
    {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            m_blocks.push_back({block.position(), block.position() + block.length(), block.charFormatIndex()});
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                m_runs.push_back({fragment.position(), fragment.position() + fragment.length(), fragment.charFormatIndex()});
            }
        }
    }

    // Calls `take(from, to, key)` for the runs of one format that cover [from, to), in order.
    template<typename Take>
    void eachRun(int from, int to, Take take) const
    {
        auto run = std::upper_bound(m_runs.cbegin(), m_runs.cend(), from, [](int position, const Run &r) {
            return position < r.to;
        });
        for (int position = from; position < to;) {
            if (run != m_runs.cend() && run->from <= position) {
                const int end = std::min(run->to, to);
                take(position, end, run->format);
                position = end;
                ++run;
            } else {
                // A paragraph's end is in no fragment: it has its paragraph's character format.
                const int end = run != m_runs.cend() ? std::min(run->from, to) : to;
                take(position, end, blockFormat(position));
                position = end;
            }
        }
    }

    // The format that text typed in place of the character at the position takes.
    [[nodiscard]] int typedAt(int position) const
    {
        int key = -1;
        eachRun(position, position + 1, [&key](int, int, int format) {
            key = format;
        });
        const QTextFormat &format = m_all.at(key);
        if (format.hasProperty(QTextFormat::ObjectIndex) || format.hasProperty(QTextFormat::ObjectType)) {
            return -(key + 1);
        }
        return key;
    }

    [[nodiscard]] QTextCharFormat format(int key) const
    {
        if (key >= 0) {
            return m_all.at(key).toCharFormat();
        }
        QTextCharFormat format = m_all.at(-(key + 1)).toCharFormat();
        format.clearProperty(QTextFormat::ObjectIndex);
        format.clearProperty(QTextFormat::ObjectType);
        return format;
    }

private:
    struct Run {
        int from, to, format;
    };

    // That of the paragraph the position was in, as it was: the changes after the position may be
    // made by the time it is asked for.
    int blockFormat(int position) const
    {
        const auto block = std::upper_bound(m_blocks.cbegin(), m_blocks.cend(), position, [](int p, const Run &b) {
            return p < b.to;
        });
        return (block != m_blocks.cend() ? *block : m_blocks.back()).format;
    }

    const QList<QTextFormat> m_all;
    std::vector<Run> m_runs;
    // The paragraphs, each with its end.
    std::vector<Run> m_blocks;
};

struct Segment {
    QString text;
    int key;
};

void append(QList<Segment> &segments, QStringView text, int key)
{
    if (text.isEmpty()) {
        return;
    }
    if (!segments.isEmpty() && segments.last().key == key) {
        segments.last().text += text;
    } else {
        segments.append({text.toString(), key});
    }
}

} // namespace

void changeTexts(QTextDocument &document, const QList<TextChange> &changes)
{
    const QString raw = document.toRawText();
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const TextChange &change = changes.at(i);
        const bool apart = i == 0 || changes.at(i - 1).to <= change.from;
        const bool inside = 0 <= change.from && change.from <= change.to && change.to <= raw.size();
        if (!apart || !inside) {
            Q_ASSERT_X(false, "platform::changeTexts", "the changes are not ascending and apart inside the document");
            return;
        }
    }
    if (changes.isEmpty()) {
        return;
    }
    const Formats formats(document);
    // Changes with no paragraph's end between them make one run, put in at once.
    struct Span {
        qsizetype first, last;
    };
    std::vector<Span> spans;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        if (i > 0) {
            const QStringView between = QStringView(raw).sliced(changes.at(i - 1).to, changes.at(i).from - changes.at(i - 1).to);
            if (std::none_of(between.cbegin(), between.cend(), endsParagraph)) {
                spans.back().last = i;
                continue;
            }
        }
        spans.push_back({i, i});
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // Every edit of a laid out paragraph walks all its lines, which a long paragraph has
    // thousands of; the paragraphs that change are laid out again after the changes anyway.
    for (const Span &span : spans) {
        const QTextBlock last = document.findBlock(changes.at(span.last).to);
        for (QTextBlock block = document.findBlock(changes.at(span.first).from); block.isValid(); block = block.next()) {
            if (QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
                layout->clearLayout();
            }
            if (block == last) {
                break;
            }
        }
    }
    // From the last run back, so that the positions before each run are still those of the
    // document as it was.
    for (auto span = spans.crbegin(); span != spans.crend(); ++span) {
        QList<Segment> segments;
        for (qsizetype i = span->first; i <= span->last; ++i) {
            if (i > span->first) {
                formats.eachRun(changes.at(i - 1).to, changes.at(i).from, [&](int from, int to, int key) {
                    append(segments, QStringView(raw).sliced(from, to - from), key);
                });
            }
            for (const NewText &piece : changes.at(i).pieces) {
                append(segments, piece.text, formats.typedAt(std::clamp(piece.formatOf, 0, int(raw.size()))));
            }
        }
        cursor.setPosition(changes.at(span->first).from);
        cursor.setPosition(changes.at(span->last).to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        for (const Segment &segment : std::as_const(segments)) {
            cursor.insertText(segment.text, formats.format(segment.key));
        }
    }
    cursor.endEditBlock();
}

void replaceAll(QTextDocument &document, const std::function<void(QTextDocument &)> &fill)
{
    QTextDocument with;
    with.setDefaultFont(document.defaultFont());
    with.setDefaultTextOption(document.defaultTextOption());
    with.setDefaultStyleSheet(document.defaultStyleSheet());
    with.setIndentWidth(document.indentWidth());
    fill(with);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertFragment(QTextDocumentFragment(&with));
    cursor.endEditBlock();
}

} // namespace platform
