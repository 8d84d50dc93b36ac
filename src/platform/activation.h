#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

class QWidget;

// Bringing a window forward for a start that the launcher made: the desktop gives the start a
// token (the X11 startup id in DESKTOP_STARTUP_ID, the Wayland activation token in
// XDG_ACTIVATION_TOKEN), which lets the window that comes forward take the focus and ends the
// launcher's busy cursor. A second start hands its token to the running program in the platform
// data of org.freedesktop.Application ("desktop-startup-id", "activation-token").
namespace platform::activation
{

struct Token {
    QString startupId;
    QString activationToken;

    [[nodiscard]] bool isEmpty() const
    {
        return startupId.isEmpty() && activationToken.isEmpty();
    }
};

// This start's token, read once from the environment. The first call comes before the
// application object, whose X11 side takes the startup id out of the environment.
[[nodiscard]] const Token &ofThisStart();
// The token as platform data, and back.
[[nodiscard]] QVariantMap platformData(const Token &token);
[[nodiscard]] Token fromPlatformData(const QVariantMap &data);

// Raises and activates the window with the token, and ends the start's notification. Without a
// window (the program stays in the background) the notification still ends.
void bringForward(QWidget *window, const Token &token);

// The X11 startup-notification messages ("remove: ID=…") in the 20-byte pieces that go in
// client messages, the first of type _NET_STARTUP_INFO_BEGIN; the text ends with a zero byte.
[[nodiscard]] QList<QByteArray> startupMessagePieces(const QByteArray &message);
[[nodiscard]] QByteArray removeMessage(const QString &startupId);

} // namespace platform::activation
