/*
 * Tells what stands at a path, words it for the user, and opens files without waiting for another
 * program. The checks by path turn a stat mode into a Kind, which the message functions turn into
 * catalog text. Reading does not rely on those checks, since the path may change after them:
 * open() examines the descriptor it has just opened, openForReading() narrows that to regular
 * files and hands the descriptor to a QFile, and readImage() decodes from that. documentResource()
 * chooses between a picture and plain bytes for a text document.
 */
#include "regularfile.h"

#include "platform/textfile.h"
#include "text/catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QTextDocument>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcRegularFile, "orvelia.platform.regularfile")

using namespace Qt::StringLiterals;

namespace platform::regularfile
{

namespace
{
Kind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) {
        return Kind::File;
    }
    if (S_ISDIR(mode)) {
        return Kind::Folder;
    }
    // Reached only with a mode from lstat() in kindAt(); stat() follows links, so kindOf() never
    // gives Link.
    if (S_ISLNK(mode)) {
        return Kind::Link;
    }
    if (S_ISFIFO(mode)) {
        return Kind::Fifo;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Kind::Device;
    }
    if (S_ISSOCK(mode)) {
        return Kind::Socket;
    }
    return Kind::Other;
}
} // namespace

Kind kindOf(const QString &path)
{
    struct stat info {
    };
    // Any failure of stat() reads as None, so a path behind a folder that may not be searched
    // looks the same as a missing one.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? kindOfMode(info.st_mode) : Kind::None;
}

Kind kindAt(const QString &path)
{
    struct stat info {
    };
    // A link that leads nowhere is Link here, while kindOf() gives None for it.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? kindOfMode(info.st_mode) : Kind::None;
}

QStringView kindName(Kind kind)
{
    switch (kind) {
    case Kind::Folder:
        return u"App.kLukonPaikallaKansio";
    case Kind::Link:
        return u"App.kLukonPaikallaLinkki";
    case Kind::Fifo:
        return u"App.kLukonPaikallaPutki";
    case Kind::Device:
        return u"App.kLukonPaikallaLaite";
    case Kind::Socket:
        return u"App.kLukonPaikallaPistoke";
    case Kind::None:
    case Kind::File:
    case Kind::Other:
        break;
    }
    return u"App.kLukonPaikallaErikoistiedosto";
}

std::optional<Refusal> refusal(const QString &file, std::initializer_list<QStringView> besideEndings)
{
    const auto at = [&file](const QString &path) -> std::optional<Refusal> {
        const Kind kind = kindOf(path);
        // None passes as well as File, because the program may be about to create the file.
        if (kind == Kind::None || kind == Kind::File) {
            return std::nullopt;
        }
        return Refusal {file, path, kind};
    };
    if (std::optional<Refusal> found = at(file)) {
        return found;
    }
    for (const QStringView ending : besideEndings) {
        // The ending is appended as it stands, with no separator: "a.db" with "-wal" checks
        // "a.db-wal". The first hit ends the search, so a later one goes unreported.
        if (std::optional<Refusal> found = at(file + ending)) {
            return found;
        }
    }
    return std::nullopt;
}

QString reason(const Refusal &refusal)
{
    const QString kind = text::t(kindName(refusal.kind));
    // refusal() puts the same string in both fields when the file's own name is taken, so equality
    // tells the two wordings apart.
    if (refusal.path == refusal.file) {
        return text::t(u"tarvolaKyselyt.kSyyEiTiedosto", {kind});
    }
    return text::t(u"tarvolaKyselyt.kSyyEiTiedostoVieressa", {QDir::toNativeSeparators(refusal.path), kind});
}

QString explanation(const Refusal &refusal)
{
    return text::t(u"tarvolaKyselyt.tarv_text_tiedostoJaSyy", {QDir::toNativeSeparators(refusal.file), reason(refusal)});
}

QString notRegular(const QString &path, const QString &shown)
{
    return notRegular(kindOf(path), shown);
}

QString notRegular(Kind kind, const QString &shown)
{
    // The empty string means there is nothing to object to, so callers can test the result itself.
    if (kind == Kind::File) {
        return {};
    }
    if (kind == Kind::None) {
        return text::t(u"regularfile.kEiOle", {shown});
    }
    return text::t(u"regularfile.kEiTavallinen", {shown, text::t(kindName(kind))});
}

int open(const char *path, int flags, mode_t mode)
{
    // Without O_NONBLOCK, opening a named pipe for reading would wait here until a writer came,
    // before its type could be examined.
    const int fd = ::open(path, flags | O_NONBLOCK, mode);
    if (fd < 0) {
        return -1;
    }
    struct stat info {
    };
    // Asked of the descriptor, not the path, so the answer holds for the very thing that was
    // opened even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))) {
        qCWarning(lcRegularFile) << "not a regular file:" << path;
        ::close(fd);
        // Set after the logging and close(), either of which may change errno.
        errno = ENXIO;
        return -1;
    }
    // Takes the added flag off again, but leaves it on for a caller who asked for it.
    if (!(flags & O_NONBLOCK)) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    return fd;
}

std::unique_ptr<QFile> openForReading(const QString &path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {
    };
    auto file = std::make_unique<QFile>();
    // open() lets folders through, so the type is tested once more. Once QFile has opened with
    // AutoCloseHandle, the descriptor is its own to close.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

QImage readImage(const QString &path, bool turned)
{
    const std::unique_ptr<QFile> file = openForReading(path);
    if (!file) {
        return {};
    }
    // The reader only borrows the device, so `file` has to outlive it.
    QImageReader reader(file.get());
    reader.setAutoTransform(turned);
    QImage image = reader.read();
    // A format that its first bytes do not tell (as TGA) is known by the name's ending, as where
    // the reader opens the file by its name.
    if (const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1(); image.isNull() && !suffix.isEmpty() && file->seek(0)) {
        // The seek back to 0 comes first because the failed attempt may have consumed bytes. The
        // suffix is lowercased, so "kuva.TGA" is tried as "tga".
        QImageReader byName(file.get(), suffix);
        byName.setAutoTransform(turned);
        image = byName.read();
    }
    return image;
}

QVariant documentResource(int type, const QUrl &name)
{
    // An invalid QVariant leaves the loading to the document.
    if (name.scheme() == u"qrc" || name.scheme() == u"data" || name.path().startsWith(u':')) {
        return {};
    }
    // A file's address, or a path as a name: a picture's name in styled text is often either.
    const QString path = name.isLocalFile() ? name.toLocalFile() : name.scheme().isEmpty() && name.path().startsWith(u'/') ? name.path() : QString();
    if (type == QTextDocument::ImageResource) {
        const QImage image = path.isEmpty() ? QImage() : readImage(path);
        // Never a null picture, which the document would take as none read and load by its name
        // itself: Qt's own stand-in for a picture it cannot read.
        return image.isNull() ? QImage(u":/qt-project.org/styles/commonstyle/images/file-16.png"_s) : image;
    }
    if (std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : textfile::readBytes(path)) {
        return *std::move(bytes);
    }
    // Read, as far as the document is concerned: it opens nothing itself.
    return QByteArray();
}

} // namespace platform::regularfile
