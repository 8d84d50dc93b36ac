#include "textfile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcTextFile, "orvelia.platform.textfile")

namespace platform::textfile
{

std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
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

} // namespace platform::textfile
