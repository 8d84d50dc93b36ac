#include "folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::folders
{

namespace
{
QString ensured(const QString &path)
{
    QDir().mkpath(path);
    return path;
}
} // namespace

QString preferences()
{
    return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvelia"));
}

QString support()
{
    return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/norrvik/Orvelia"));
}

QString preferencesFile(const QString &name)
{
    return preferences() + u'/' + name;
}

QString supportFile(const QString &name)
{
    return support() + u'/' + name;
}

QString pictures()
{
    // Without an entry in user-dirs.dirs Qt answers ~/Pictures, which need not exist.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QDir::homePath();
}

} // namespace platform::folders
