#include "textfile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTextFile, "orvelia.platform.textfile")

namespace platform::textfile
{

namespace
{

template<typename View>
QList<View> splitLines(View text)
{
    QList<View> result;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != u'\n' && c != u'\r') {
            continue;
        }
        result.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    result.append(text.sliced(start));
    return result;
}

} // namespace

std::optional<QByteArray> readBytes(const QString &path)
{
    // Opened without waiting, so that a FIFO with no writer cannot hold the caller; only then
    // is the kind of file known for sure.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize) {
        if (S_ISREG(info.st_mode)) {
            qCWarning(lcTextFile) << "too large to read:" << path << info.st_size << "bytes";
        } else {
            qCWarning(lcTextFile) << "not a regular file:" << path;
        }
        ::close(fd);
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

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcTextFile) << "cannot open for writing:" << path << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        qCWarning(lcTextFile) << "write failed:" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcTextFile) << "commit failed:" << path << file.errorString();
        return false;
    }
    return true;
}

bool write(const QString &path, const QString &text)
{
    return writeBytes(path, text.toUtf8());
}

Utf8Text decodedUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Utf8Text result;
    result.text = decoder.decode(bytes);
    result.valid = !decoder.hasError();
    return result;
}

QList<QByteArrayView> lines(QByteArrayView text)
{
    return splitLines(text);
}

QList<QStringView> lines(QStringView text)
{
    return splitLines(text);
}

} // namespace platform::textfile
