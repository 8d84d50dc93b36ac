#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Setting a picture file as the desktop picture. Each desktop keeps its picture in its own
// settings, so the setter knows a few: GNOME (and desktops built on its settings: Cinnamon,
// Budgie, Unity) through gsettings, KDE Plasma through plasma-apply-wallpaperimage or its shell's
// D-Bus script, Xfce through xfconf-query. The programs run with argument lists, never through a
// shell. The picture is centred, unscaled, on the fill colour where the desktop allows.
namespace platform::wallpaper
{

enum class Desktop { Unknown, Gnome, Kde, Xfce };

// The running desktop, from $XDG_CURRENT_DESKTOP (a colon-separated list) and $DESKTOP_SESSION.
[[nodiscard]] Desktop currentDesktop();
// The desktop named by those two values.
[[nodiscard]] Desktop desktopFrom(const QString &currentDesktop, const QString &session);

struct Command {
    QString program;
    QStringList arguments;
    bool operator==(const Command &) const = default;
};

// What running a program gave: its exit code, -1 when it could not be started, and its output.
struct ProcessResult {
    int exitCode = -1;
    QByteArray output;
};
using Runner = std::function<ProcessResult(const Command &command)>;
// Tests see the commands instead of running them; an empty runner restores QProcess.
void setRunner(Runner runner);

struct Result {
    bool ok = false;
    // A Finnish sentence for the user when it failed.
    QString message;
};

// Sets the file as the desktop picture of the running desktop.
Result setDesktopPicture(const QString &file, const QColor &fill);
// The same for a given desktop.
Result setDesktopPicture(Desktop desktop, const QString &file, const QColor &fill);

// The file the desktop now shows as its picture: GNOME's picture-uri, Xfce's first last-image,
// KDE's first Image of the Plasma configuration; nothing where the desktop cannot be asked.
[[nodiscard]] std::optional<QString> currentDesktopPicture();
[[nodiscard]] std::optional<QString> currentDesktopPicture(Desktop desktop);

} // namespace platform::wallpaper
