#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Setting a picture file as the desktop picture of the main screen. Each desktop keeps its picture
// in its own settings, so the setter knows a few: GNOME (and desktops built on its settings:
// Cinnamon, Budgie, Unity) through gsettings, whose one picture serves every screen; KDE Plasma
// through its shell's D-Bus script, on the main screen's desktops only, or, where no D-Bus tool
// runs, plasma-apply-wallpaperimage, which sets every screen; Xfce through xfconf-query, on the
// main monitor's backdrops only. The programs run with argument lists, never through a shell. The
// picture is centred, unscaled, on the fill colour.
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

// The main screen's output name as the desktops name it ("eDP-1"); empty without a screen.
[[nodiscard]] QString mainScreenName();

// Sets the file as the desktop picture of the running desktop's main screen. A file that is not
// there is never set: the desktop keeps the user's own picture, and the result says it failed.
Result setDesktopPicture(const QString &file, const QColor &fill);
// The same for a given desktop and main screen (Xfce finds the main monitor's backdrops by its
// name; Plasma keeps the main screen as its screen 0).
Result setDesktopPicture(Desktop desktop, const QString &file, const QColor &fill, const QString &mainScreen);

// The file the desktop now shows on its main screen: GNOME's picture-uri, the main monitor's first
// last-image in Xfce, the Image of Plasma's desktop on screen 0; nothing where the desktop cannot
// be asked. Xfce and Plasma take their first monitor or desktop when none is the main screen's.
[[nodiscard]] std::optional<QString> currentDesktopPicture();
[[nodiscard]] std::optional<QString> currentDesktopPicture(Desktop desktop, const QString &mainScreen);

} // namespace platform::wallpaper
