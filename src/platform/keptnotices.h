#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The notices nobody could read at the end of a run, as their file keeps them for the next start
// (dialogs::keepUnansweredIn). Whatever stands in the file, reading it is bounded: only its head is
// read, a notice's texts are cut, and past the first few notices only their number is kept, so that
// a file of any size is read, told and written again at once.
namespace platform::keptnotices
{

// The most of the file read: far above anything the program writes there.
inline constexpr qint64 maxRead = 512 * 1024;
// The most of the file whose notices past that head are counted, a quick scan that parses none.
inline constexpr qint64 maxCounted = 64 * 1024 * 1024;
// The most characters kept of a notice's headline, and of the text under it.
inline constexpr qsizetype maxLength = 2000;
// The notices kept and told whole; those after them are counted.
inline constexpr qsizetype maxTold = 10;
// The notices after those that are told apart, so that one coming again is not counted twice;
// past them, each that comes is counted.
inline constexpr qsizetype maxMarks = 1000;

struct Notice {
    QString text;
    QString explanation;
    int icon = 0; // dialogs::Icon's number
    friend bool operator==(const Notice &, const Notice &) = default;
};

struct Kept {
    QList<Notice> notices; // the first maxTold, cut
    QList<QByteArray> marks; // of the distinct notices after them, up to maxMarks
    qint64 more = 0; // the notices past the marks
    bool partly = false; // the file went on past what was read: there may be more
    friend bool operator==(const Kept &, const Kept &) = default;

    // The notices not told whole.
    [[nodiscard]] qint64 rest() const
    {
        return marks.size() + more;
    }
    [[nodiscard]] bool isEmpty() const
    {
        return notices.isEmpty() && rest() == 0;
    }
};

// Adds a notice, cut, unless it is kept already (the headline and the text under it the same);
// one with neither is no notice. True when it was added or counted.
bool add(Kept &kept, const Notice &notice);

// What `kept` holds that `told` does not: what came after `told` was read.
[[nodiscard]] Kept without(const Kept &kept, const Kept &told);

// Reads the file's head (maxRead bytes): its notices, in the form the program writes (a JSON
// array of objects), as add() takes them. A file larger than that, of any size, is read as far as
// its head goes: the notices whole in it, and one cut at its end that can be closed, are read, and
// the rest is counted as far as maxCounted (beyond it Kept::partly). None where the file cannot be
// read or does not begin so, or where a notice read whole is no JSON (a byte that is not UTF-8
// among them). A file holding nothing but white space holds no notices. After the array's end,
// zero bytes are read as white space: a crash leaves them after the last write on some file
// systems. Once the array ended in the head, nothing past the head is read.
[[nodiscard]] std::optional<Kept> read(const QString &path);

// The file's bytes that read() gives `kept` back from.
[[nodiscard]] QByteArray bytes(const Kept &kept);

} // namespace platform::keptnotices
