#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace platform
{

// A desktop notification: a title, a body of two parts and buttons.
struct Notification {
    QString title;
    // The first line of the body.
    QString subtitle;
    // The rest of the body.
    QString text;
    // The buttons in order: the key that comes back when the button is pressed, and its caption.
    QList<std::pair<QString, QString>> actions;
};

// The program that notifications come from, as the server shows it: the name of its desktop
// entry (without ".desktop"), the name of its icon in the icon theme, and the icon as a picture,
// sent where the theme has no icon of that name (a program run where it is not installed).
struct NotificationSender {
    QString desktopEntry;
    QString iconName;
    QImage icon;
};

// Sends notifications to the desktop's notification server (org.freedesktop.Notifications on the
// session bus). Nothing here blocks: a notification goes out asynchronously, and when no server
// answers (no session bus, no server, an error or no reply within a few seconds) the caller's
// fallback runs instead, so that the reminder still reaches the user another way.
//
// Every text is shown as plain text: where the server reads markup in the body, the body is escaped.
class Notifier : public QObject
{
    Q_OBJECT

public:
    // The freedesktop name, path and interface of the server.
    static QString defaultService();

    explicit Notifier(QObject *parent = nullptr);
    // A server under another bus name, for tests.
    explicit Notifier(const QString &service, QObject *parent = nullptr);
    ~Notifier() override;

    // Who the notifications are from; none until set.
    void setSender(const NotificationSender &sender);

    // Sends the notification. `fallback` runs (at most once, on the main thread) when no server
    // takes it; otherwise `onDelivered` runs and delivered() follows, with the server's number of
    // the notification.
    void notify(const Notification &notification, std::function<void()> fallback, std::function<void(uint id)> onDelivered = {});

    // The body as sent: subtitle and text on lines of their own, escaped for a server that
    // reads markup.
    [[nodiscard]] static QString body(const Notification &notification, bool markup);

Q_SIGNALS:
    void delivered(uint id);
    // The user pressed a button (or the notification itself: the key "default").
    void actionInvoked(uint id, const QString &action);
    // The notification went away: 1 expired, 2 dismissed by the user, 3 closed by a call, 4 other.
    void closed(uint id, uint reason);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    void send(const Notification &notification, const std::function<void()> &fallback, const std::function<void(uint)> &onDelivered);

    QString m_service;
    NotificationSender m_sender;
    std::optional<QStringList> m_capabilities;
    QSet<uint> m_sent;
    bool m_connected = false;
};

} // namespace platform
