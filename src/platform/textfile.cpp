#include "textfile.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

Q_LOGGING_CATEGORY(lcTextFile, "orvelia.platform.textfile")

namespace platform::textfile
{

namespace
{

template<typename View>
QList<View> splitLines(View text, const std::function<bool(qsizetype)> *crEndsLine = nullptr)
{
    // Line ends are found with the views' own searches, which go many bytes at a time; each
    // search starts again only once the line end it found has been passed, so CR-only files
    // take no more passes than LF files.
    const auto find = [&text](char16_t c, qsizetype from) {
        if constexpr (std::is_same_v<View, QStringView>) {
            return text.indexOf(QChar(c), from);
        } else {
            return text.indexOf(char(c), from);
        }
    };
    QList<View> result;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype lf = find(u'\n', 0);
    qsizetype cr = find(u'\r', 0);
    while (true) {
        if (lf >= 0 && lf < start) {
            lf = find(u'\n', start);
        }
        if (cr >= 0 && cr < start) {
            cr = find(u'\r', start);
        }
        while (crEndsLine && cr >= 0 && (lf < 0 || cr < lf) && !(cr + 1 < n && text[cr + 1] == u'\n') && !(*crEndsLine)(cr)) {
            cr = find(u'\r', cr + 1);
        }
        const qsizetype end = lf < 0 ? cr : (cr < 0 ? lf : std::min(lf, cr));
        if (end < 0) {
            break;
        }
        result.append(text.sliced(start, end - start));
        start = end + 1;
        if (end == cr && start < n && text[start] == u'\n') {
            ++start;
        }
    }
    result.append(text.sliced(start));
    return result;
}

Stamp stampOf(const struct stat &info)
{
    return Stamp {
        .device = quint64(info.st_dev),
        .inode = quint64(info.st_ino),
        .size = qint64(info.st_size),
        .modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
        .changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec,
    };
}

// Whether two stamps are of the same file with the same bytes written, whatever its change time:
// for a file looked at right after a rename of the program's own, which moves that time.
bool sameBytes(const Stamp &a, const Stamp &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified;
}

std::mutex testHooksLock;
std::function<void(const QString &)> beforeLastLook;
std::function<void(const QString &)> beforeRename;
bool exchangeless = false;

void callHook(const std::function<void(const QString &)> &hook, const QString &path)
{
    const std::lock_guard held(testHooksLock);
    if (hook) {
        hook(path);
    }
}

bool canExchange()
{
    const std::lock_guard held(testHooksLock);
    return !exchangeless;
}

// Whether the file at the path is still the one of `over`, looked at right before it is replaced.
bool stillAsSeen(const QString &path, const std::optional<Stamp> &over)
{
    if (!over) {
        return true;
    }
    callHook(beforeLastLook, path);
    return stamp(path) == *over;
}

// The file a write replaces: where the path is a link, the file it leads to, as QSaveFile finds
// it, so that the link stays a link.
QByteArray replacedPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return QFile::encodeName(info.isSymLink() ? path : info.filePath());
}

// The old file moved aside by a replace that cannot exchange: `<name>.vanha.<letters>`.
constexpr char leftAsideMark[] = ".vanha";

// The paths of the stores whose old file a start puts back, named as the program is loaded.
QList<QString (*)()> &replacedStores()
{
    static QList<QString (*)()> stores;
    return stores;
}

// A name beside `path` that nothing had a moment ago.
QByteArray nameBeside(const QByteArray &path)
{
    return path + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// A new file beside the one it is to replace, made as QSaveFile makes it (the old one's
// permissions, or those of a new file), and removed again unless it is kept.
class NewFile
{
public:
    NewFile(const QByteArray &beside, const struct stat *old)
    {
        for (int tries = 0; tries < 16 && m_fd < 0; ++tries) {
            m_path = nameBeside(beside);
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST) {
                break;
            }
        }
        if (m_fd >= 0 && old && ::fchmod(m_fd, old->st_mode & 07777) != 0) {
            qCWarning(lcTextFile) << "cannot give the new file the old one's permissions:" << m_path << std::strerror(errno);
        }
    }
    ~NewFile()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            if (!m_kept) {
                ::unlink(m_path.constData());
            }
        }
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    [[nodiscard]] bool isOpen() const
    {
        return m_fd >= 0;
    }
    [[nodiscard]] const QByteArray &path() const
    {
        return m_path;
    }
    // The bytes written whole and on the disk, and the stamp of the file so made: a rename keeps
    // its inode, size and time.
    [[nodiscard]] std::optional<Stamp> write(const QByteArray &bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return std::nullopt;
            }
            done += n;
        }
        struct stat info {
        };
        if (::fdatasync(m_fd) != 0 || ::fstat(m_fd, &info) != 0) {
            return std::nullopt;
        }
        return stampOf(info);
    }
    // The stamp of the file as it stands once put in place, `made` with the change time its
    // rename gave it; `made` itself where its bytes or time differ by then (another program wrote
    // into it at once), so that the write is seen as the change it is.
    [[nodiscard]] Stamp placed(const Stamp &made) const
    {
        struct stat info {
        };
        if (::fstat(m_fd, &info) != 0 || !sameBytes(stampOf(info), made)) {
            return made;
        }
        return stampOf(info);
    }
    // What stands at the name now stays there: the file put in place elsewhere, or one that must
    // not be lost.
    void keep()
    {
        m_kept = true;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_kept = false;
};

int renameWith(const QByteArray &from, const QByteArray &to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

// Whether a rename failed only for want of the flag in the file system (NFS, many FUSE ones).
bool flagUnknown()
{
    return errno == EINVAL || errno == ENOSYS;
}

// Moves a file from a name of the program's own to one that had none when last looked at, unless
// one came there since (Skipped): never over another program's file.
Outcome moveWhereNone(const QByteArray &from, const QByteArray &to)
{
    if (renameWith(from, to, RENAME_NOREPLACE) == 0) {
        return Outcome::Written;
    }
    if (errno == EEXIST) {
        return Outcome::Skipped;
    }
    if (!flagUnknown()) {
        return Outcome::Failed;
    }
    // A link is never made over a file either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Outcome::Written;
    }
    if (errno == EEXIST) {
        return Outcome::Skipped;
    }
    return ::rename(from.constData(), to.constData()) == 0 ? Outcome::Written : Outcome::Failed;
}

// Puts the new file in place of a path that had none when last looked at, unless one came since.
Outcome placeWhereNone(NewFile &file, const QByteArray &target)
{
    const Outcome placed = moveWhereNone(file.path(), target);
    if (placed == Outcome::Written) {
        file.keep();
    }
    return placed;
}

// Moves whatever stands at the path to a new name beside it, in one step: the file looked at
// there is then the one that stood there at that moment, and no other program's file can take
// its place unseen. False, with errno, where nothing could be moved.
bool movedAside(const QByteArray &target, const QByteArray &aside)
{
    return renameWith(target, aside, RENAME_NOREPLACE) == 0 || (flagUnknown() && ::rename(target.constData(), aside.constData()) == 0);
}

// Puts a file moved aside back at its path; where a file was made there meanwhile, that one is
// the newest and stays. Skipped, or Failed with the file left beside.
Outcome putBack(const QByteArray &aside, const QByteArray &target)
{
    const Outcome back = moveWhereNone(aside, target);
    if (back == Outcome::Failed) {
        qCWarning(lcTextFile) << "the other program's change could not be put back; it is kept as" << aside << std::strerror(errno);
        return Outcome::Failed;
    }
    if (back == Outcome::Skipped) {
        ::unlink(aside.constData());
    }
    return Outcome::Skipped;
}

std::optional<struct stat> statOf(int fd)
{
    struct stat info {
    };
    return ::fstat(fd, &info) == 0 ? std::optional(info) : std::nullopt;
}

// The bytes of an open file, up to maxSize.
std::optional<QByteArray> bytesOf(int fd, const struct stat &info)
{
    if (info.st_size > maxSize) {
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), off_t(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

// Where the file system cannot exchange: the old file is moved aside first and compared there, so
// that one another program put in place by a rename after the last look is found as surely as a
// change made inside the file; one changed goes back, and the writer reads it again (Skipped).
// The new file then takes the empty path unless yet another came there meanwhile, which is the
// newest and stays. A change made in the old file after that, by a program that held it open, is
// put back in the new file's place.
Outcome placeMovingOld(const QString &path, NewFile &file, const QByteArray &target, const Stamp &over, const Stamp &made)
{
    // Under a name of its own kind, so that a start after a kill finds it (putBackLeftAside).
    const QByteArray aside = nameBeside(target + leftAsideMark);
    callHook(beforeRename, path);
    if (!movedAside(target, aside)) {
        // Gone since the last look: left so.
        return errno == ENOENT ? Outcome::Skipped : Outcome::Failed;
    }
    const QString asideName = QFile::decodeName(aside);
    if (!sameBytes(stamp(asideName), over)) {
        qCInfo(lcTextFile) << "changed by another program as it was replaced; put back:" << target;
        return putBack(aside, target);
    }
    const Outcome placed = placeWhereNone(file, target);
    if (placed == Outcome::Failed) {
        const int failure = errno;
        putBack(aside, target);
        errno = failure;
        return Outcome::Failed;
    }
    if (placed == Outcome::Skipped) {
        ::unlink(aside.constData());
        return Outcome::Skipped;
    }
    if (sameBytes(stamp(asideName), over)) {
        ::unlink(aside.constData());
        return Outcome::Written;
    }
    qCInfo(lcTextFile) << "changed by another program as it was replaced; put back:" << target;
    if (!sameBytes(stamp(QFile::decodeName(target)), made) || ::rename(aside.constData(), target.constData()) != 0) {
        qCWarning(lcTextFile) << "the other program's change could not be put back; it is kept as" << aside;
        return Outcome::Failed;
    }
    return Outcome::Skipped;
}

// Puts the new file in place of the one of `over`, and makes sure at the rename itself that it
// was that one: the two are exchanged, and the old one, now at the new one's name, is compared
// with `over`. Where it differs (another program's write came between the last look and the
// exchange), they are exchanged back and the writer reads the file again (Skipped).
Outcome placeOver(const QString &path, NewFile &file, const QByteArray &target, const Stamp &over, const Stamp &made)
{
    if (!over.exists()) {
        callHook(beforeRename, path);
        return placeWhereNone(file, target);
    }
    const bool exchange = canExchange();
    if (exchange) {
        callHook(beforeRename, path);
    }
    if (!exchange || renameWith(file.path(), target, RENAME_EXCHANGE) != 0) {
        if (exchange && !flagUnknown()) {
            // Gone since the last look: left so.
            return errno == ENOENT ? Outcome::Skipped : Outcome::Failed;
        }
        return placeMovingOld(path, file, target, over, made);
    }
    const QString aside = QFile::decodeName(file.path());
    if (sameBytes(stamp(aside), over)) {
        return Outcome::Written;
    }
    qCInfo(lcTextFile) << "changed by another program as it was replaced; put back:" << target;
    if (renameWith(file.path(), target, RENAME_EXCHANGE) != 0) {
        // The other's file stays beside, where nothing removes it.
        qCWarning(lcTextFile) << "the other program's change could not be put back; it is kept as" << file.path() << std::strerror(errno);
        file.keep();
        return Outcome::Failed;
    }
    // What came back should be the new file; where yet another write took its place meanwhile,
    // that one is the newest and goes back.
    if (!sameBytes(stamp(aside), made) && renameWith(file.path(), target, RENAME_EXCHANGE) != 0) {
        file.keep();
        return Outcome::Failed;
    }
    return Outcome::Skipped;
}

Outcome writeNow(const QString &path, const QByteArray &bytes, Stamp *written = nullptr, const std::optional<Stamp> &over = std::nullopt)
{
    const QByteArray target = replacedPath(path);
    struct stat old {
    };
    const bool exists = ::stat(target.constData(), &old) == 0;
    // As QSaveFile refuses them.
    if (exists && (S_ISDIR(old.st_mode) || ::access(target.constData(), W_OK) != 0)) {
        qCWarning(lcTextFile) << "cannot be written over:" << path;
        return Outcome::Failed;
    }
    NewFile file(target, exists ? &old : nullptr);
    if (!file.isOpen()) {
        qCWarning(lcTextFile) << "cannot open for writing:" << path << std::strerror(errno);
        return Outcome::Failed;
    }
    // Synced before the last look, so that the rename right after it is all that stands between
    // the look and the new file: a large file takes its time on the disk.
    const std::optional<Stamp> made = file.write(bytes);
    if (!made) {
        qCWarning(lcTextFile) << "write failed:" << path << std::strerror(errno);
        return Outcome::Failed;
    }
    if (!stillAsSeen(path, over)) {
        qCInfo(lcTextFile) << "changed by another program while it was written; left as it is:" << path;
        return Outcome::Skipped;
    }
    Outcome outcome = Outcome::Written;
    if (over) {
        outcome = placeOver(path, file, target, *over, *made);
    } else if (::rename(file.path().constData(), target.constData()) == 0) {
        file.keep();
    } else {
        outcome = Outcome::Failed;
    }
    if (outcome == Outcome::Failed) {
        qCWarning(lcTextFile) << "cannot put the new file in place:" << path << std::strerror(errno);
    }
    if (outcome == Outcome::Written && written) {
        *written = file.placed(*made);
    }
    return outcome;
}

// Removes the file of `over`, making sure as for a replace that it was that one: it is moved
// aside first and compared there, and put back where it was changed.
Outcome removeNow(const QString &path, const std::optional<Stamp> &over)
{
    if (!stillAsSeen(path, over)) {
        return Outcome::Skipped;
    }
    const QByteArray target = QFile::encodeName(path);
    if (!over) {
        if (::unlink(target.constData()) != 0 && errno != ENOENT) {
            qCWarning(lcTextFile) << "cannot remove:" << path << std::strerror(errno);
            return Outcome::Failed;
        }
        return Outcome::Written;
    }
    if (!over->exists()) {
        return Outcome::Written;
    }
    const QByteArray aside = nameBeside(target);
    callHook(beforeRename, path);
    if (!movedAside(target, aside)) {
        if (errno == ENOENT) {
            return Outcome::Skipped;
        }
        qCWarning(lcTextFile) << "cannot remove:" << path << std::strerror(errno);
        return Outcome::Failed;
    }
    if (sameBytes(stamp(QFile::decodeName(aside)), *over)) {
        ::unlink(aside.constData());
        return Outcome::Written;
    }
    return putBack(aside, target);
}

Outcome replaceNow(const QString &path, const Replacement &replacement, Stamp *written)
{
    if (!replacement.remove) {
        return writeNow(path, replacement.bytes, written, replacement.over);
    }
    const Outcome outcome = removeNow(path, replacement.over);
    if (outcome == Outcome::Written && written) {
        *written = Stamp();
    }
    return outcome;
}

// The one thread that writes files in the background, started by the first such write. It
// ends with the program, after the writes left in its line.
class BackgroundWriter
{
public:
    ~BackgroundWriter()
    {
        {
            const std::lock_guard held(m_lock);
            m_stop = true;
        }
        m_work.notify_one();
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    void add(const QString &path, std::function<std::optional<Replacement>()> replacement, std::function<void(Outcome, const Stamp &)> done)
    {
        {
            const std::lock_guard held(m_lock);
            Job job {path, std::move(replacement), {}};
            const auto earlier = std::find_if(m_line.begin(), m_line.end(), [&path](const Job &j) {
                return j.path == path;
            });
            if (earlier != m_line.end()) {
                job.done = std::move(earlier->done);
                m_line.erase(earlier);
            }
            if (done) {
                job.done.push_back(std::move(done));
            }
            m_line.push_back(std::move(job));
            if (!m_thread.joinable()) {
                m_thread = std::thread([this] {
                    run();
                });
            }
        }
        m_work.notify_one();
    }

    // Until the line is empty: what was asked before is then on disk, or has failed.
    void waitForAll()
    {
        std::unique_lock held(m_lock);
        m_done.wait(held, [this] {
            return m_line.empty() && !m_writing;
        });
    }

    void waitFor(const QString &path)
    {
        std::unique_lock held(m_lock);
        m_done.wait(held, [this, &path] {
            return (!m_writing || *m_writing != path) && std::none_of(m_line.cbegin(), m_line.cend(), [&path](const Job &j) {
                return j.path == path;
            });
        });
    }

private:
    struct Job {
        QString path;
        std::function<std::optional<Replacement>()> replacement;
        // Those of the writes it took the place of first.
        std::vector<std::function<void(Outcome, const Stamp &)>> done;
    };

    void run()
    {
        std::unique_lock held(m_lock);
        while (true) {
            m_work.wait(held, [this] {
                return m_stop || !m_line.empty();
            });
            if (m_line.empty()) {
                return;
            }
            Job job = std::move(m_line.front());
            m_line.pop_front();
            m_writing = job.path;
            held.unlock();
            Stamp written;
            Outcome outcome = Outcome::Skipped;
            if (const std::optional<Replacement> replacement = job.replacement()) {
                outcome = replaceNow(job.path, *replacement, &written);
            }
            for (const auto &done : job.done) {
                done(outcome, written);
            }
            job = {};
            held.lock();
            m_writing.reset();
            m_done.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<Job> m_line;
    // The path being written.
    std::optional<QString> m_writing;
    bool m_stop = false;
    std::thread m_thread;
};

BackgroundWriter &backgroundWriter()
{
    static BackgroundWriter writer;
    return writer;
}

} // namespace

void writeBytesInBackground(const QString &path, std::function<QByteArray()> bytes, std::function<void(bool written)> done)
{
    std::function<void(Outcome, const Stamp &)> outcome;
    if (done) {
        outcome = [done = std::move(done)](Outcome o, const Stamp &) {
            done(o == Outcome::Written);
        };
    }
    backgroundWriter().add(
        path,
        [bytes = std::move(bytes)] {
            return std::optional(Replacement {.bytes = bytes()});
        },
        std::move(outcome));
}

void replaceInBackground(const QString &path, std::function<std::optional<Replacement>()> replacement, std::function<void(Outcome, const Stamp &written)> done)
{
    backgroundWriter().add(path, std::move(replacement), std::move(done));
}

void waitForBackgroundWrites()
{
    backgroundWriter().waitForAll();
}

void waitForBackgroundWrites(const QString &path)
{
    backgroundWriter().waitFor(path);
}

namespace
{

// Opened without waiting (regularfile::open), so that a FIFO with no writer cannot hold the caller.
// A descriptor open on a regular file within the limit, or -1.
int openForReading(const QString &path, qint64 *size = nullptr, Stamp *stamp = nullptr, qint64 largest = maxSize)
{
    backgroundWriter().waitFor(path);
    const int fd = regularfile::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largest) {
        if (S_ISREG(info.st_mode)) {
            qCWarning(lcTextFile) << "too large to read:" << path << info.st_size << "bytes";
        } else {
            qCWarning(lcTextFile) << "not a regular file:" << path;
        }
        ::close(fd);
        return -1;
    }
    if (size) {
        *size = info.st_size;
    }
    if (stamp) {
        *stamp = stampOf(info);
    }
    return fd;
}

} // namespace

FileReader::FileReader(const QString &path, Size size)
    : m_largest(size == Size::Any ? std::numeric_limits<qint64>::max() : maxSize)
{
    m_fd = openForReading(path, &m_size, &m_stamp, m_largest);
}

FileReader::~FileReader()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool FileReader::isOpen() const
{
    return m_fd >= 0;
}

qint64 FileReader::size() const
{
    return m_size;
}

Stamp FileReader::stamp() const
{
    return m_stamp;
}

bool FileReader::read(qint64 offset, qint64 length, QByteArray &into)
{
    if (m_fd < 0 || offset < 0 || length < 0) {
        return false;
    }
    if (offset > m_largest) {
        return false;
    }
    // A file that grew past the limit while it was read is refused, as readBytes refuses it.
    if (length > m_largest - offset) {
        length = m_largest - offset + 1;
    }
    const qsizetype before = into.size();
    into.resize(before + qsizetype(length));
    qint64 got = 0;
    while (got < length) {
        const ssize_t n = ::pread(m_fd, into.data() + before + got, size_t(length - got), off_t(offset + got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            into.resize(before);
            return false;
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    into.resize(before + qsizetype(got));
    return offset + got <= m_largest;
}

std::optional<WriteRefusal> writeRefusal(const QString &path)
{
    // What writeNow needs: the file it replaces writable, and its folder taking a new file.
    const QByteArray target = replacedPath(path);
    // Where the file cannot even be looked at, its folder says why.
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) {
        return WriteRefusal {QFile::decodeName(target), errno};
    }
    const QString folder = QFileInfo(QFile::decodeName(target)).absolutePath();
    const QByteArray encoded = QFile::encodeName(folder);
    struct stat info {
    };
    const bool found = ::stat(encoded.constData(), &info) == 0;
    if (!found && errno != ENOENT && errno != ENOTDIR) {
        return WriteRefusal {folder, errno};
    }
    if (!found || !S_ISDIR(info.st_mode)) {
        // The nearest of the folders on the way that is something: a file in a folder's place,
        // or, where that is a folder, the folder missing.
        QString at = folder;
        for (QString up = QFileInfo(at).absolutePath(); up != at && regularfile::kindOf(at) == regularfile::Kind::None; up = QFileInfo(at).absolutePath()) {
            at = up;
        }
        if (regularfile::kindOf(at) != regularfile::Kind::Folder) {
            return WriteRefusal {at, ENOTDIR};
        }
        return WriteRefusal {folder, ENOENT};
    }
    if (::access(encoded.constData(), W_OK | X_OK) != 0) {
        return WriteRefusal {folder, errno};
    }
    return std::nullopt;
}

Stamp stamp(const QString &path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    return stampOf(info);
}

std::optional<QByteArray> readBytes(const QString &path, Stamp *read)
{
    const int fd = openForReading(path, nullptr, read);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // Read whole rather than asking for the limit, which would reserve all of it for every file;
    // a file that grew past the limit while it was read is refused all the same.
    QByteArray bytes = file.readAll();
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError) {
        qCWarning(lcTextFile) << "cannot read:" << path << file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> read(const QString &path)
{
    auto bytes = readBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return QString::fromUtf8(*bytes);
}

bool writeBytes(const QString &path, const QByteArray &bytes, Stamp *written)
{
    backgroundWriter().waitFor(path);
    return writeNow(path, bytes, written) == Outcome::Written;
}

Outcome replace(const QString &path, const Replacement &replacement, Stamp *written)
{
    backgroundWriter().waitFor(path);
    return replaceNow(path, replacement, written);
}

Outcome replaceMerging(const QString &path, const std::function<std::optional<Replacement>()> &merged, Stamp *written)
{
    for (int tries = 0; tries < replaceTries; ++tries) {
        const std::optional<Replacement> replacement = merged();
        if (!replacement) {
            return Outcome::Failed;
        }
        const Outcome outcome = replace(path, *replacement, written);
        if (outcome != Outcome::Skipped) {
            return outcome;
        }
    }
    qCWarning(lcTextFile) << "changed by another program at every try; not written:" << path;
    return Outcome::Skipped;
}

void setBeforeLastLook(std::function<void(const QString &path)> hook)
{
    const std::lock_guard held(testHooksLock);
    beforeLastLook = std::move(hook);
}

void setBeforeRename(std::function<void(const QString &path)> hook)
{
    const std::lock_guard held(testHooksLock);
    beforeRename = std::move(hook);
}

void setExchangeless(bool cannotExchange)
{
    const std::lock_guard held(testHooksLock);
    exchangeless = cannotExchange;
}

bool write(const QString &path, const QString &text)
{
    return writeBytes(path, text.toUtf8());
}

ReplacedStore::ReplacedStore(QString (*path)())
{
    replacedStores().append(path);
}

QList<PutBack> putBackLeftAside()
{
    const QString mark = QString::fromLatin1(leftAsideMark);
    // As nameBeside makes it: a dot and a number in base 36 of up to 64 bits.
    static const QRegularExpression letters(QRegularExpression::anchoredPattern(QStringLiteral("\\.[0-9a-z]{1,13}")));
    QList<PutBack> putBack;
    for (QString (*store)() : std::as_const(replacedStores())) {
        const QFileInfo target(QFile::decodeName(replacedPath(store())));
        struct stat info {
        };
        if (::lstat(QFile::encodeName(target.filePath()).constData(), &info) == 0 || errno != ENOENT) {
            continue;
        }
        const QString name = target.fileName() + mark;
        const QFileInfoList left = target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
        for (const QFileInfo &aside : left) {
            if (!aside.fileName().startsWith(name) || !letters.match(QStringView(aside.fileName()).sliced(name.size())).hasMatch()
                || ::lstat(QFile::encodeName(aside.filePath()).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
                continue;
            }
            if (moveWhereNone(QFile::encodeName(aside.filePath()), QFile::encodeName(target.filePath())) == Outcome::Written) {
                qCWarning(lcTextFile) << "a replace that was cut off left the old file beside; put back:" << target.filePath();
                putBack.append({aside.filePath(), target.filePath()});
            }
            break;
        }
    }
    return putBack;
}

namespace
{
// Puts something beside the file at the first name nothing has, `path + suffix`, then with "-2",
// "-3" … up to maxCopiesBeside: `place` puts it at the name it is given, never over anything there,
// and a name taken meanwhile (Skipped) is stepped past. The name it went to; none once one failed.
std::optional<QString> placeBeside(const QString &path, QStringView suffix, const std::function<Outcome(const QByteArray &target)> &place)
{
    for (int n = 1; n <= maxCopiesBeside; ++n) {
        const QString name = path + suffix + (n == 1 ? QString() : u'-' + QString::number(n));
        if (QFileInfo::exists(name)) {
            continue;
        }
        const Outcome placed = place(QFile::encodeName(name));
        if (placed == Outcome::Written) {
            return name;
        }
        if (placed == Outcome::Failed) {
            break;
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> keepCopyBeside(const QString &path, QStringView suffix)
{
    const int fd = openForReading(path);
    if (fd < 0) {
        return std::nullopt;
    }
    const std::optional<struct stat> info = statOf(fd);
    const std::optional<QByteArray> bytes = info ? bytesOf(fd, *info) : std::nullopt;
    ::close(fd);
    if (!bytes) {
        return std::nullopt;
    }
    const std::optional<QString> copy = placeBeside(path, suffix, [&](const QByteArray &target) {
        NewFile file(target, &*info);
        if (!file.isOpen() || !file.write(*bytes)) {
            return Outcome::Failed;
        }
        return placeWhereNone(file, target);
    });
    if (!copy) {
        qCWarning(lcTextFile) << "cannot keep a copy beside:" << path << std::strerror(errno);
    }
    return copy;
}

std::optional<QString> moveAside(const QString &path, QStringView suffix)
{
    const QByteArray from = QFile::encodeName(path);
    const std::optional<QString> aside = placeBeside(path, suffix, [&from](const QByteArray &target) {
        return moveWhereNone(from, target);
    });
    if (!aside) {
        qCWarning(lcTextFile) << "cannot move aside:" << path << std::strerror(errno);
    }
    return aside;
}

Utf8Text decodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Utf8Text result;
    result.text = decoder.decode(bytes);
    result.valid = !decoder.hasError();
    return result;
}

bool appendUtf8(QString &text, QByteArrayView bytes)
{
    const qsizetype before = text.size();
    text.resize(before + bytes.size());
    char16_t *const first = reinterpret_cast<char16_t *>(text.data()) + before;
    char16_t *out = first;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    const auto continuation = [](uchar b) {
        return (b & 0xC0) == 0x80;
    };
    // The sequences of RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
#ifdef __SSE2__
            // An ASCII run sixteen bytes at a time, up to the first byte that is not: all sixteen
            // are widened, and the pointers move past the ASCII ones. The text has room: `out`
            // never runs ahead of the bytes read.
            if (end - p >= 16) {
                const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(sixteen, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(sixteen, zero));
                const unsigned high = unsigned(_mm_movemask_epi8(sixteen));
                const int ascii = high == 0 ? 16 : __builtin_ctz(high);
                out += ascii;
                p += ascii;
                continue;
            }
#endif
            *out++ = b;
            ++p;
        } else if (b >= 0xE0 && b < 0xF0) {
            // First, for the store's separators.
            if (end - p < 3) {
                break;
            }
            const unsigned c1 = p[1];
            const unsigned c2 = p[2];
            if (((c1 & 0xC0) | (c2 & 0xC0) << 8) != 0x8080 || (b == 0xE0 ? c1 < 0xA0 : b == 0xED && c1 > 0x9F)) {
                break;
            }
            *out++ = char16_t((b & 0x0F) << 12 | (c1 & 0x3F) << 6 | (c2 & 0x3F));
            p += 3;
        } else if (b >= 0xC2 && b < 0xE0) {
            if (end - p < 2 || !continuation(p[1])) {
                break;
            }
            *out++ = char16_t((b & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xF0 && b < 0xF5) {
            const uchar lowest = b == 0xF0 ? 0x90 : 0x80;
            const uchar highest = b == 0xF4 ? 0x8F : 0xBF;
            if (end - p < 4 || p[1] < lowest || p[1] > highest || !continuation(p[2]) || !continuation(p[3])) {
                break;
            }
            const char32_t c = char32_t(b & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 | char32_t(p[3] & 0x3F);
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
            p += 4;
        } else {
            break;
        }
    }
    if (p < end) {
        text.resize(before);
        return false;
    }
    text.resize(before + (out - first));
    return true;
}

QList<QByteArrayView> lines(QByteArrayView text)
{
    return splitLines(text);
}

namespace
{

// countPieces, with `stop` when one is given.
std::optional<Pieces> piecesUpTo(QStringView text, QChar separator, QChar lead, std::optional<QChar> stop) noexcept
{
    const char16_t *const data = text.utf16();
    const qsizetype n = text.size();
    const char16_t sep = separator.unicode();
    const char16_t first = lead.unicode();
    const char16_t last = stop ? stop->unicode() : sep;
    // A piece is not plain when its first character is a separator (it is empty), the lead, or
    // past the end: the first piece at the start, each other after its separator.
    const auto notPlainAt = [&](qsizetype at) {
        return at >= n || data[at] == sep || data[at] == first;
    };
    Pieces p {1, notPlainAt(0) ? 0 : 1};
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight characters and the eight after each of them at a time, counted in eight 16-bit lanes
    // (a compare gives −1 where it holds) and the lanes added up before they could overflow.
    const __m128i separators = _mm_set1_epi16(short(sep));
    const __m128i leads = _mm_set1_epi16(short(first));
    const __m128i stops = _mm_set1_epi16(short(last));
    __m128i separatorLanes = _mm_setzero_si128();
    __m128i notPlainLanes = _mm_setzero_si128();
    int rounds = 0;
    const auto addLanes = [&] {
        alignas(16) quint16 a[8];
        alignas(16) quint16 b[8];
        _mm_store_si128(reinterpret_cast<__m128i *>(a), separatorLanes);
        _mm_store_si128(reinterpret_cast<__m128i *>(b), notPlainLanes);
        for (int k = 0; k < 8; ++k) {
            p.all += a[k];
            p.plain += a[k] - b[k];
        }
        separatorLanes = _mm_setzero_si128();
        notPlainLanes = _mm_setzero_si128();
        rounds = 0;
    };
    for (; i + 9 <= n; i += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1));
        if (stop && _mm_movemask_epi8(_mm_cmpeq_epi16(here, stops)) != 0) {
            return std::nullopt;
        }
        const __m128i isSeparator = _mm_cmpeq_epi16(here, separators);
        const __m128i nextNotPlain = _mm_or_si128(_mm_cmpeq_epi16(next, separators), _mm_cmpeq_epi16(next, leads));
        separatorLanes = _mm_sub_epi16(separatorLanes, isSeparator);
        notPlainLanes = _mm_sub_epi16(notPlainLanes, _mm_and_si128(isSeparator, nextNotPlain));
        if (++rounds == 0xffff) {
            addLanes();
        }
    }
    addLanes();
#endif
    for (; i < n; ++i) {
        if (stop && data[i] == last) {
            return std::nullopt;
        }
        if (data[i] == sep) {
            ++p.all;
            if (!notPlainAt(i + 1)) {
                ++p.plain;
            }
        }
    }
    return p;
}

} // namespace

Pieces countPieces(QStringView text, QChar separator, QChar lead) noexcept
{
    return *piecesUpTo(text, separator, lead, std::nullopt);
}

std::optional<Pieces> countPieces(QStringView text, QChar separator, QChar lead, QChar stop) noexcept
{
    return piecesUpTo(text, separator, lead, stop);
}

QList<QStringView> lines(QStringView text)
{
    return splitLines(text);
}

QList<QByteArrayView> lines(QByteArrayView text, const std::function<bool(qsizetype cr)> &crEndsLine)
{
    return splitLines(text, &crEndsLine);
}

QList<QStringView> lines(QStringView text, const std::function<bool(qsizetype cr)> &crEndsLine)
{
    return splitLines(text, &crEndsLine);
}

QStringView field(QStringView record, QChar separator, int n)
{
    qsizetype start = 0;
    for (; n > 0; --n) {
        const qsizetype next = record.indexOf(separator, start);
        if (next < 0) {
            return {};
        }
        start = next + 1;
    }
    const qsizetype end = record.indexOf(separator, start);
    return end < 0 ? record.sliced(start) : record.sliced(start, end - start);
}

} // namespace platform::textfile
