#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <functional>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::textfile
{

// What tells one version of a file from another without reading it: the file itself (its device
// and inode), its size, the time it was last written and the time it last changed. Another
// program's write, an append or a file renamed over the path each give another stamp; so does a
// write that sets the size and the time back as they were (cp -p, rsync --inplace -t, touch -r),
// since no program can set back the change time. So do a chmod, a hard link and a rename, which
// change no byte: a file is then read again for nothing, which loses nothing. A path with no file
// gives the empty stamp.
struct Stamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since 1970
    qint64 changed = 0; // nanoseconds since 1970

    [[nodiscard]] bool exists() const
    {
        return size >= 0;
    }
    friend bool operator==(const Stamp &, const Stamp &) = default;
};
[[nodiscard]] Stamp stamp(const QString &path);

// The largest file read: far above any store or settings file of the program, and below what
// would take the memory of the machine.
inline constexpr qint64 maxSize = 256 * 1024 * 1024;

// The whole file as UTF-8 text (bytes that are not UTF-8 read as U+FFFD); no value when it is
// missing, cannot be read, is no regular file (a folder, a FIFO, a device: opening one never
// waits) or is larger than maxSize.
// With `read`, the stamp of the file the bytes came from.
[[nodiscard]] std::optional<QString> read(const QString &path);
[[nodiscard]] std::optional<QByteArray> readBytes(const QString &path, Stamp *read = nullptr);

// Replaces the file whole and atomically: on any failure the old file stays as it was. With
// `written`, the stamp of the file made.
[[nodiscard]] bool write(const QString &path, const QString &text);
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes, Stamp *written = nullptr);

// Why a write of the file (writeBytes) would fail now, as far as the system tells without writing
// anything: the file there may not be written over, or its folder takes no new file. `path` is
// where it fails: the file, its folder, or what stands in the folder's place (a file in place of
// a folder, ENOTDIR; nothing, ENOENT); `error` the errno (EACCES, EPERM, EROFS, ENOTDIR, ENOENT …).
// As the system judges it, so root writes where the permission bits say no, but not on a
// read-only file system. None where the write can go ahead.
struct WriteRefusal {
    QString path;
    int error = 0;
};
[[nodiscard]] std::optional<WriteRefusal> writeRefusal(const QString &path);

// Keeps a copy of the file beside it, byte for byte, under a name nothing has: `path + suffix`,
// or where anything stands there, `path + suffix + "-2"`, "-3" … up to maxCopiesBeside. An
// earlier copy is never replaced, not even one made at that name a moment before. The name
// written; none when the file cannot be read (as readBytes reads it) or the copy written.
inline constexpr int maxCopiesBeside = 1000;
[[nodiscard]] std::optional<QString> keepCopyBeside(const QString &path, QStringView suffix);
// Moves the file itself to the name keepCopyBeside would give its copy, never over anything there:
// a file the program cannot read is set aside for the user, however large, without a byte read.
// The name moved to; none when nothing could be moved.
[[nodiscard]] std::optional<QString> moveAside(const QString &path, QStringView suffix);

// How a replace of a file went: written; failed, the old file left as it was; or skipped, the
// file being no longer the one the writer last read or wrote, and left as the other program made it.
enum class Outcome { Written, Failed, Skipped };

// What a writer puts in a file's place: its bytes, or with `remove` no file at all (a missing file
// is then no failure), and the stamp the file must still have when the new one takes its place
// (none: whatever stands there is replaced).
struct Replacement {
    QByteArray bytes;
    std::optional<Stamp> over;
    bool remove = false;
};

// Replaces the file as writeBytes does, or removes it, unless its stamp is no longer
// `replacement.over`: the stamp is looked at last right before the new file takes the old one's
// place, once the new bytes are written and synced, and the file replaced is compared with it
// once more at the rename itself, so that no change another program made before that moment is
// written over (Skipped, the file as the other made it). The new file and the old one are
// exchanged, and exchanged back where the old one was changed; on a file system that cannot
// exchange (NFS, many FUSE ones) the old file is first moved aside and compared there, and put
// back where it was changed. The rename moves the change time of both files, so the comparison at
// it leaves that time out: a write that sets the size and time back, made between the last look
// and the rename, is the one change not seen. With `written`, the stamp of the file made as it
// stands at the path once renamed there (the empty stamp for one removed).
[[nodiscard]] Outcome replace(const QString &path, const Replacement &replacement, Stamp *written = nullptr);

// A store the program writes by a replace over a stamp names its file through this: an object at
// namespace scope beside the function that gives the store's path (the folders are known at run
// time only), so that every store the program holds is named wherever it is built in, from the
// store itself. These are the files whose old file a start puts back (putBackLeftAside).
class ReplacedStore
{
public:
    explicit ReplacedStore(QString (*path)());
};

// A replace on a file system that cannot exchange leaves, for the moment between moving the old
// file aside and placing the new one, no file at the path: a program killed then leaves the old
// file beside it as `<name>.vanha.<letters>`. Puts back the old file of each ReplacedStore where no
// file stands at the store's name (beside the file a link of that name leads to, as the replace
// leaves it): the newest regular file of exactly that form, which no other program names so. One
// beside a store that is there is left alone, and so is anything of another name or kind (a link,
// a FIFO, a folder; a user's own `omat.vanha.2024`, a database's name), unread. Called at start,
// before any store is read; the files put back, for the caller to tell.
struct PutBack {
    QString aside; // the name it had beside
    QString path; // where it is now
};
[[nodiscard]] QList<PutBack> putBackLeftAside();

// How many times a writer that merges reads the file again, merges and writes again when the last
// look finds it changed, before it gives up and tells that the change could not be written.
inline constexpr int replaceTries = 4;

// A writer that merges another program's changes into its own writes a file through this:
// `merged` reads the file again when its stamp is no longer the one last read or written, merges
// it into the writer's own state, and gives what to write with the stamp of the file it holds the
// changes of; none when the file cannot be read, and then nothing is written (Failed). It is
// called again each time the last look finds the file changed, up to replaceTries times; Skipped
// when the file was still changing after that, and left as the other made it.
[[nodiscard]] Outcome replaceMerging(const QString &path, const std::function<std::optional<Replacement>()> &merged, Stamp *written = nullptr);

// For tests: called on the writing thread with the path of every replace that has an `over`
// stamp, after its new bytes are synced and right before the last look at the stamp, where
// another program's write can come. None by default; set only while no write runs.
void setBeforeLastLook(std::function<void(const QString &path)> hook);
// The same, after the last look found the file as seen and right before the rename.
void setBeforeRename(std::function<void(const QString &path)> hook);
// For tests: a replace writes as on a file system that cannot exchange two files.
void setExchangeless(bool cannotExchange);

// Writes as writeBytes does, on a thread of its own, so that the caller need not wait for the
// disk. Writes run one at a time in the order asked; a write asked while an earlier one of the
// same file still waits to start takes its place at the end of the line, so the file never gets
// older bytes after newer ones and only the latest of a quick series is written. `bytes` makes
// the content, on the writing thread; `done` gets the outcome there, and the callbacks of the
// writes that were taken over get the outcome of the one that took their place.
//
// read(), readBytes(), write() and writeBytes() of a path first wait for its writes asked here.
void writeBytesInBackground(const QString &path, std::function<QByteArray()> bytes, std::function<void(bool written)> done = {});
// The same as replace() does it: `replacement` makes what to write on the writing thread, and may
// give none, so that a writer that finds the file changed by another program before it builds the
// bytes leaves it as it is (Skipped). `done` gets the stamp of the file made.
void replaceInBackground(const QString &path, std::function<std::optional<Replacement>()> replacement, std::function<void(Outcome, const Stamp &written)> done);
// Waits until every write asked so far (from any thread) has ended; or only those of a path.
void waitForBackgroundWrites();
void waitForBackgroundWrites(const QString &path);

// UTF-8 bytes as text, each byte that is not UTF-8 read as U+FFFD, and whether they were UTF-8
// throughout. A byte-order mark is kept as U+FEFF.
struct Utf8Text {
    QString text;
    bool valid = true;
};
[[nodiscard]] Utf8Text decodedUtf8(QByteArrayView bytes);
// Appends UTF-8 bytes to a text, and true; false, with the text as it was, when they are not
// UTF-8 throughout (where decodedUtf8 says they are not). Several times as quick as decodedUtf8
// on text where every few characters is a letter or sign outside ASCII: a store's lines. It
// takes room for one character a byte, of which a text reserved beforehand has enough.
bool appendUtf8(QString &text, QByteArrayView bytes);

// A file read piece by piece where it is wanted (a large store read line by line, or only at
// the lines looked for), opened as readBytes opens it: never waiting, a regular file only, of at
// most maxSize bytes, once the path's background writes have ended.
class FileReader
{
public:
    // Which files it opens: those of at most maxSize bytes, or, for a reader that bounds what it
    // reads of a file itself (a head, a count that ends), a file of any size.
    enum class Size { UpToMax, Any };
    explicit FileReader(const QString &path, Size size = Size::UpToMax);
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    // Whether the file could be opened so.
    [[nodiscard]] bool isOpen() const;
    // Its size when opened.
    [[nodiscard]] qint64 size() const;
    // The file's stamp when opened.
    [[nodiscard]] Stamp stamp() const;
    // Up to `length` bytes from `offset` into `into` (the bytes before `into`'s size are kept):
    // fewer at the end of the file, none past it. False on a read error, or when the bytes read
    // so far exceed maxSize (for Size::UpToMax).
    bool read(qint64 offset, qint64 length, QByteArray &into);

private:
    qint64 m_largest = maxSize;
    int m_fd = -1;
    qint64 m_size = 0;
    Stamp m_stamp;
};

// The lines of a text. A line ends at CR LF, LF or CR alike, so that a file written on any system
// reads the same. As with QString::split, a line end after the last line leaves an empty last
// line, and an empty text is one empty line. The views point into the text.
[[nodiscard]] QList<QByteArrayView> lines(QByteArrayView text);
[[nodiscard]] QList<QStringView> lines(QStringView text);
// The same, where a CR that no LF follows ends a line only when `crEndsLine` says so of its
// position; any other such CR stays in its line. A CR and the LF after it are one line end.
[[nodiscard]] QList<QByteArrayView> lines(QByteArrayView text, const std::function<bool(qsizetype cr)> &crEndsLine);
[[nodiscard]] QList<QStringView> lines(QStringView text, const std::function<bool(qsizetype cr)> &crEndsLine);

// The pieces of a text split at `separator`, as QStringView::split gives them: how many there are,
// and how many of them are neither empty nor begin with `lead`. Counted sixteen bytes at a time
// where the processor can: a record of a hundred thousand entries is counted in one quick pass.
struct Pieces {
    qsizetype all = 0;
    qsizetype plain = 0;
    bool operator==(const Pieces &) const = default;
};
[[nodiscard]] Pieces countPieces(QStringView text, QChar separator, QChar lead) noexcept;
// The same in the one pass that makes sure the text holds no `stop`; none where it does.
[[nodiscard]] std::optional<Pieces> countPieces(QStringView text, QChar separator, QChar lead, QChar stop) noexcept;

// The place of the first `c` in `text` at or after `from` (counted from the end when negative),
// −1 where there is none, as QStringView::indexOf gives it. The short fields of a record, read
// many times over, are scanned plainly: Qt's search costs more to set out on than they are long.
[[nodiscard]] inline qsizetype indexOf(QStringView text, QChar c, qsizetype from = 0) noexcept
{
    if (from < 0) {
        from = std::max<qsizetype>(from + text.size(), 0);
    }
    const qsizetype nearEnd = std::min<qsizetype>(text.size(), from + 16);
    for (qsizetype i = from; i < nearEnd; ++i) {
        if (text[i] == c) {
            return i;
        }
    }
    return nearEnd < text.size() ? text.indexOf(c, nearEnd) : -1;
}

// The places of three characters in a text, one after another from `from` on: a record's
// separators of all three levels walked in one pass over it. Eight characters are looked at a time
// where the processor can, so that the short fields of a crowded day cost a step each, not one
// for each of their characters.
class Separators
{
public:
    Separators(QStringView text, QChar a, QChar b, QChar c, qsizetype from = 0) noexcept
        : m_data(text.utf16())
        , m_size(text.size())
        , m_a(a.unicode())
        , m_b(b.unicode())
        , m_c(c.unicode())
        , m_at(std::clamp<qsizetype>(from, 0, text.size()))
    {
    }

    // The next place of one of the three, −1 past the last.
    qsizetype next() noexcept
    {
        for (;;) {
            if (m_hits != 0) {
                // Two bits to a character: the low one of the first pair set.
                const int bit = __builtin_ctz(m_hits);
                m_hits &= m_hits - 1;
                return m_block + bit / 2;
            }
#ifdef __SSE2__
            if (m_at + 8 <= m_size) {
                const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + m_at));
                const __m128i any
                    = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(here, _mm_set1_epi16(short(m_a))), _mm_cmpeq_epi16(here, _mm_set1_epi16(short(m_b)))),
                        _mm_cmpeq_epi16(here, _mm_set1_epi16(short(m_c))));
                m_hits = unsigned(_mm_movemask_epi8(any)) & 0x5555u;
                m_block = m_at;
                m_at += 8;
                continue;
            }
#endif
            while (m_at < m_size) {
                const char16_t ch = m_data[m_at++];
                if (ch == m_a || ch == m_b || ch == m_c) {
                    return m_at - 1;
                }
            }
            return -1;
        }
    }

private:
    const char16_t *m_data;
    qsizetype m_size;
    char16_t m_a;
    char16_t m_b;
    char16_t m_c;
    qsizetype m_at; // the first character not yet looked at
    qsizetype m_block = 0; // where the characters of m_hits start
    unsigned m_hits = 0;
};

// Field `n` (from 0) of a record whose fields `separator` divides, as split(separator).value(n)
// gives it without splitting: a field the record lacks is empty. The view points into the record.
[[nodiscard]] QStringView field(QStringView record, QChar separator, int n);

} // namespace platform::textfile
