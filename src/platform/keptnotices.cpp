#include "keptnotices.h"

#include "platform/textfile.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform::keptnotices
{

namespace
{
// Far above any count the program writes; a count read from the file is held below it.
constexpr qint64 mostCounted = qint64(1) << 40;

QString shortened(const QString &text)
{
    if (text.size() <= maxLength) {
        return text;
    }
    qsizetype keep = maxLength - 1;
    if (text.at(keep - 1).isHighSurrogate()) {
        --keep;
    }
    return text.left(keep) + u'…';
}

QByteArray markOf(const Notice &notice)
{
    return QCryptographicHash::hash((notice.text + u'\n' + notice.explanation).toUtf8(), QCryptographicHash::Sha1).left(8).toHex();
}

// True when it was new.
bool addMark(Kept &kept, const QByteArray &mark)
{
    if (kept.marks.contains(mark)) {
        return false;
    }
    if (kept.marks.size() < maxMarks) {
        kept.marks.append(mark);
    } else {
        kept.more = std::min(kept.more + 1, mostCounted);
    }
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What a crash can leave on some file systems where the file had grown: zero bytes after what was
// written. After the list they are nothing, as white space is.
bool isFill(char c)
{
    return c == '\0' || isSpace(c);
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isSpace(bytes.front())) {
        bytes = bytes.sliced(1);
    }
    while (!bytes.isEmpty() && isSpace(bytes.back())) {
        bytes.chop(1);
    }
    return bytes;
}

// Where a JSON text's strings lie, followed byte by byte.
struct Strings {
    bool inside = false;
    bool escaped = false;

    // Whether the byte belongs to a string opened before it (its closing quote included).
    bool take(char c)
    {
        if (!inside) {
            return false;
        }
        if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inside = false;
        }
        return true;
    }
};

// The elements of the JSON array a head begins with, split where a comma or the array's end
// stands outside every string and inner bracket; whether each is JSON is Qt's to say. The scan
// never looks back, so a head of any length is split in one pass.
struct Split {
    bool array = false; // the head begins with an array, its brackets in order as far as it goes
    bool ended = false; // and ends with it, nothing but white space and zero bytes after
    QList<QByteArrayView> whole;
    QByteArrayView cut; // the element the head ends in, unless the array ended
    bool inString = false; // cut inside a string
    QByteArray brackets; // what closes that element's brackets open at the cut
};

Split split(QByteArrayView head)
{
    Split s;
    qsizetype i = 0;
    while (i < head.size() && isSpace(head[i])) {
        ++i;
    }
    if (i == head.size() || head[i] != '[') {
        return s;
    }
    QByteArray open; // the closing brackets awaited inside the element, innermost last
    Strings strings;
    const qsizetype first = ++i;
    qsizetype start = first;
    for (; i < head.size(); ++i) {
        const char c = head[i];
        if (strings.take(c)) {
            continue;
        }
        if (c == '"') {
            strings.inside = true;
        } else if (c == '{') {
            open.append('}');
        } else if (c == '[') {
            open.append(']');
        } else if (c == '}' || c == ']') {
            if (!open.isEmpty()) {
                if (open.back() != c) {
                    return s;
                }
                open.chop(1);
            } else if (c == '}') {
                return s;
            } else {
                const QByteArrayView last = trimmed(head.sliced(start, i - start));
                if (!last.isEmpty()) {
                    s.whole.append(last);
                } else if (start != first) {
                    // "[1,]" is no JSON; "[]" holds nothing.
                    return s;
                }
                ++i;
                while (i < head.size() && isFill(head[i])) {
                    ++i;
                }
                s.array = i == head.size();
                s.ended = s.array;
                return s;
            }
        } else if (c == ',' && open.isEmpty()) {
            const QByteArrayView element = trimmed(head.sliced(start, i - start));
            if (element.isEmpty()) {
                return s;
            }
            s.whole.append(element);
            start = i + 1;
        }
    }
    s.array = true;
    s.cut = head.sliced(start);
    s.inString = strings.inside;
    for (qsizetype k = open.size() - 1; k >= 0; --k) {
        s.brackets.append(open[k]);
    }
    return s;
}

// The elements that begin in the file past its head, counted, not read: the scan goes on from
// where the head ended (in a string or not, with the element's brackets open there) a piece at a
// time, up to maxCounted bytes of the file. Gives the count and whether the file ended inside it.
std::pair<qint64, bool> countedOn(textfile::FileReader &file, const Split &s, bool escaped, bool counted)
{
    Strings strings {.inside = s.inString, .escaped = escaped};
    qsizetype depth = s.brackets.size();
    bool pending = !counted; // an element began that is not counted yet, or one is awaited
    qint64 count = 0;
    QByteArray piece;
    for (qint64 at = maxRead; at < std::min(file.size(), maxCounted); at += piece.size()) {
        piece.clear();
        if (!file.read(at, std::min<qint64>(1024 * 1024, maxCounted - at), piece) || piece.isEmpty()) {
            return {count, false};
        }
        for (const char c : std::as_const(piece)) {
            if (strings.take(c)) {
                continue;
            }
            if (isSpace(c)) {
                continue;
            }
            if (depth == 0 && c == ']') {
                return {count, true};
            }
            if (depth == 0 && c == ',') {
                pending = true;
                continue;
            }
            if (pending) {
                ++count;
                pending = false;
            }
            if (c == '"') {
                strings.inside = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && depth > 0) {
                --depth;
            }
        }
    }
    return {count, file.size() <= maxCounted};
}

std::optional<QJsonValue> parsed(QByteArrayView element)
{
    QByteArray array;
    array.reserve(element.size() + 2);
    array.append('[').append(element).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(array, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().first();
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the byte at `at` is escaped: an odd number of backslashes before it.
bool escapedAt(QByteArrayView bytes, qsizetype at)
{
    qsizetype backslashes = 0;
    while (at - backslashes > 0 && bytes[at - backslashes - 1] == '\\') {
        ++backslashes;
    }
    return backslashes % 2 == 1;
}

// A string cut at its end without the half of a letter or of an escape that the cut left.
QByteArrayView wholeLetters(QByteArrayView cut)
{
    qsizetype continuation = 0;
    while (continuation < 3 && continuation < cut.size() && (uchar(cut[cut.size() - 1 - continuation]) & 0xc0) == 0x80) {
        ++continuation;
    }
    if (continuation < cut.size()) {
        const uchar lead = uchar(cut[cut.size() - 1 - continuation]);
        const qsizetype length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        if (length > continuation + 1) {
            cut.chop(continuation + 1);
        }
    }
    for (qsizetype digits = 0; digits < 4; ++digits) {
        const qsizetype u = cut.size() - 1 - digits;
        if (u >= 1 && cut[u] == 'u' && cut[u - 1] == '\\' && !escapedAt(cut, u - 1)
            && std::all_of(cut.begin() + u + 1, cut.end(), isHex)) {
            return cut.first(u - 1);
        }
    }
    if (!cut.isEmpty() && cut.back() == '\\' && !escapedAt(cut, cut.size() - 1)) {
        cut.chop(1);
    }
    return cut;
}

// The element cut at the head's end, closed where it was cut: a text cut is told up to the cut,
// which "…" marks. None where the cut leaves no JSON to close (a field's name cut).
std::optional<QJsonValue> closed(QByteArrayView cut, bool inString, const QByteArray &brackets)
{
    QByteArray element;
    if (inString) {
        element = wholeLetters(cut).toByteArray();
        element.append("…\"");
    } else {
        cut = trimmed(cut);
        if (!cut.isEmpty() && cut.back() == ',') {
            cut.chop(1);
        }
        element = cut.toByteArray();
    }
    element.append(brackets);
    return parsed(element);
}

void take(Kept &kept, const QJsonValue &value)
{
    if (!value.isObject()) {
        return;
    }
    const QJsonObject entry = value.toObject();
    if (entry.contains("more"_L1)) {
        kept.more = std::min(kept.more + std::clamp<qint64>(entry.value("more"_L1).toInteger(), 0, mostCounted), mostCounted);
        kept.partly = kept.partly || entry.value("partly"_L1).toBool();
    } else if (const QJsonValue mark = entry.value("mark"_L1); mark.isString()) {
        addMark(kept, mark.toString().toLatin1().left(16));
    } else {
        add(kept,
            {.text = entry.value("text"_L1).toString(),
                .explanation = entry.value("explanation"_L1).toString(),
                .icon = entry.value("icon"_L1).toInt()});
    }
}
} // namespace

bool add(Kept &kept, const Notice &notice)
{
    const Notice cut {.text = shortened(notice.text), .explanation = shortened(notice.explanation), .icon = notice.icon};
    if (cut.text.isEmpty() && cut.explanation.isEmpty()) {
        return false;
    }
    if (std::ranges::any_of(kept.notices, [&cut](const Notice &n) {
            return n.text == cut.text && n.explanation == cut.explanation;
        })) {
        return false;
    }
    if (kept.notices.size() < maxTold) {
        kept.notices.append(cut);
        return true;
    }
    return addMark(kept, markOf(cut));
}

Kept without(const Kept &kept, const Kept &told)
{
    Kept rest;
    for (const Notice &notice : kept.notices) {
        if (!told.notices.contains(notice)) {
            rest.notices.append(notice);
        }
    }
    for (const QByteArray &mark : kept.marks) {
        if (!told.marks.contains(mark)) {
            rest.marks.append(mark);
        }
    }
    rest.more = std::max<qint64>(0, kept.more - told.more);
    rest.partly = kept.partly && !told.partly;
    return rest;
}

std::optional<Kept> read(const QString &path)
{
    // Of any size: what is read of it is bounded here, so a file larger than any store is told by
    // its head as a smaller one is.
    textfile::FileReader file(path, textfile::FileReader::Size::Any);
    QByteArray head;
    if (!file.isOpen() || !file.read(0, std::min(file.size(), maxRead), head)) {
        return std::nullopt;
    }
    const bool beyond = file.size() > maxRead;
    if (!beyond && trimmed(head).isEmpty()) {
        return Kept {};
    }
    const Split s = split(head);
    if (!s.array || (!s.ended && !beyond)) {
        return std::nullopt;
    }
    Kept kept;
    for (const QByteArrayView element : s.whole) {
        // Past the notices told and told apart only the number counts: a head of a few bytes a
        // notice is not parsed notice by notice.
        if (kept.notices.size() >= maxTold && kept.marks.size() >= maxMarks) {
            kept.more = std::min(kept.more + 1, mostCounted);
            continue;
        }
        const std::optional<QJsonValue> value = parsed(element);
        if (!value) {
            return std::nullopt;
        }
        take(kept, *value);
    }
    if (!s.ended) {
        const bool cut = !trimmed(s.cut).isEmpty();
        if (cut) {
            if (const std::optional<QJsonValue> value = closed(s.cut, s.inString, s.brackets)) {
                take(kept, *value);
            } else {
                kept.more = std::min(kept.more + 1, mostCounted);
            }
        }
        const auto [after, whole] = countedOn(file, s, s.inString && escapedAt(head, head.size()), cut);
        kept.more = std::min(kept.more + after, mostCounted);
        kept.partly = !whole;
    }
    return kept;
}

QByteArray bytes(const Kept &kept)
{
    QJsonArray entries;
    // First, so that a reader that counts past the notices still reads it.
    if (kept.more > 0 || kept.partly) {
        entries.append(QJsonObject {{"more"_L1, kept.more}, {"partly"_L1, kept.partly}});
    }
    for (const Notice &notice : kept.notices) {
        entries.append(QJsonObject {{"text"_L1, notice.text}, {"explanation"_L1, notice.explanation}, {"icon"_L1, notice.icon}});
    }
    for (const QByteArray &mark : kept.marks) {
        entries.append(QJsonObject {{"mark"_L1, QString::fromLatin1(mark)}});
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

} // namespace platform::keptnotices
