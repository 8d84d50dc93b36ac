#include "folders.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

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

QStringList itemsInShownOrder(const QString &folder)
{
    // Qt's collator compares the C locale's names code by code, numbers too; a file manager
    // there still orders numbers by value.
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setNumericMode(true);
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Names the collator holds equal (kuva01 and kuva1) still get one order, not the listing's.
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    const QDir dir(folder);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names)) {
        paths << dir.absoluteFilePath(name);
    }
    return paths;
}

} // namespace platform::folders
