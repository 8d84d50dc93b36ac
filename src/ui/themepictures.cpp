// Pictures taken from the Breeze icon theme, and Breeze behind the icons taken from the desktop's theme.

#include "platform/textfile.h"
#include "ui/darkmodewatcher.h"
#include "ui/pictures.h"
#include "ui/pictures_p.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <optional>

using namespace Qt::StringLiterals;

namespace pictures::art
{

namespace
{
// The theme's folders in the order they are searched: the sizes drawn for toolbars first.
QString findIcon(bool dark, const QString &icon)
{
    static const QStringList folders = {
        u"actions/32"_s,
        u"actions/22"_s,
        u"apps/48"_s,
        u"apps/32"_s,
        u"preferences/32"_s,
        u"mimetypes/64"_s,
        u"places/64"_s,
        u"status/22"_s,
        u"devices/64"_s,
        u"actions/16"_s,
    };
    // The data folders that hold the theme, found once: each look in a folder without it is a
    // file system call, and the toolbars ask for many icons while the first window opens.
    const auto themeFolders = [](const QString &theme) {
        return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons/"_s + theme, QStandardPaths::LocateDirectory);
    };
    static const QStringList light = themeFolders(u"breeze"_s);
    static const QStringList darkFolders = themeFolders(u"breeze-dark"_s);
    const QStringList &roots = dark ? darkFolders : light;
    for (const QString &folder : folders) {
        for (const QString &root : roots) {
            const QString path = root + u'/' + folder + u'/' + icon + u".svg"_s;
            if (QFileInfo(path).isFile()) {
                return path;
            }
        }
    }
    return {};
}
} // namespace

QImage themeIcon(const QString &icon, bool dark, const QColor &recolour)
{
    const QString path = findIcon(dark, icon);
    if (path.isEmpty()) {
        return {};
    }
    std::optional<QByteArray> read = platform::textfile::readBytes(path);
    if (!read) {
        return {};
    }
    QByteArray svg = *std::move(read);
    if (recolour.isValid()) {
        // The theme's text colour, which its monochrome icons are drawn in.
        const QByteArray name = recolour.name().toLatin1();
        svg.replace("#232629", name);
        svg.replace("#eff0f1", name);
    }
    // Drawn by the SVG renderer itself: an image reader that doubts the file's first bytes would
    // load and ask every image plug-in, at start-up among other times.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace pictures::art

namespace pictures
{

namespace
{
// ownTheme: the desktop named no theme, so Breeze stands as the theme itself; a fallback theme
// is searched only after a theme of some name.
void useBreezeTwin(bool dark, bool ownTheme)
{
    const QString breeze = dark ? u"breeze-dark"_s : u"breeze"_s;
    if (ownTheme) {
        QIcon::setThemeName(breeze);
    }
    QIcon::setFallbackThemeName(breeze);
    // Qt 6.4 looks the icons made so far up again when the theme or its search paths change, not
    // when the fallback does.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
}
} // namespace

void useBreezeForThemeIcons()
{
    static bool used = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (used || !app) {
        return;
    }
    used = true;
    // A platform without a desktop theme of its own searches the resources only.
    QStringList folders = QIcon::themeSearchPaths();
    for (const QString &folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, u"icons"_s, QStandardPaths::LocateDirectory)) {
        if (!folders.contains(folder)) {
            folders.append(folder);
        }
    }
    QIcon::setThemeSearchPaths(folders);
    const bool ownTheme = QIcon::themeName().isEmpty();
    useBreezeTwin(isDarkMode(), ownTheme);
    auto *watcher = new DarkModeWatcher(app);
    QObject::connect(watcher, &DarkModeWatcher::darkModeChanged, watcher, [ownTheme](bool dark) {
        useBreezeTwin(dark, ownTheme);
    });
}

} // namespace pictures
