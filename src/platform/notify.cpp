/*
 * Delivers notifications over the session bus in up to two asynchronous steps: the server's
 * capabilities are fetched and kept, then the Notify call is sent. The server's reply gives an id,
 * which is remembered so that later button and closing signals can be matched to this object's own
 * notifications. A missing bus or a failed call leads to the caller's fallback instead. A failed
 * Notify also drops the kept capabilities, so the next notification starts with the question
 * again.
 */
#include "notify.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcNotify, "orvelia.platform.notify")

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
const QString notificationsInterface = u"org.freedesktop.Notifications"_s;
// A server that has not answered by then is taken as absent.
constexpr int replyTimeoutMs = 5000;

// A picture as the hint "image-data" carries it: (iiibiiay), rows of 8-bit RGBA.
struct ImageData {
    QImage rgba;
};

// The order and types of the values must match the signature (iiibiiay), as the server reads them
// by position.
QDBusArgument &operator<<(QDBusArgument &argument, const ImageData &image)
{
    const QImage &rgba = image.rgba;
    argument.beginStructure();
    // After the size come the bytes per row, the alpha flag, the bits per channel and the channel
    // count. A picture 64 pixels wide has rows of 64 * 4 = 256 bytes.
    argument << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char *>(rgba.constBits()), rgba.sizeInBytes());
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ImageData &)
{
    // Only ever sent.
    return argument;
}
} // namespace

QString Notifier::defaultService()
{
    return u"org.freedesktop.Notifications"_s;
}

Notifier::Notifier(QObject *parent)
    : Notifier(defaultService(), parent)
{
}

Notifier::Notifier(const QString &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
}

Notifier::~Notifier() = default;

void Notifier::setSender(const NotificationSender &sender)
{
    // send() reads the sender only when it builds the call, so a notification still waiting for
    // the capabilities goes out with the sender set last.
    m_sender = sender;
}

// The line break is added only between two non-empty parts, so neither part alone leaves a blank
// line. Escaping comes last and covers both: subtitle "A" and text "b<c" give "A", a line break
// and "b&lt;c" with markup.
QString Notifier::body(const Notification &notification, bool markup)
{
    QString text = notification.subtitle;
    if (!notification.text.isEmpty()) {
        if (!text.isEmpty()) {
            text += u'\n';
        }
        text += notification.text;
    }
    return markup ? text.toHtmlEscaped() : text;
}

void Notifier::notify(const Notification &notification, std::function<void()> fallback, std::function<void(uint)> onDelivered)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcNotify) << "no session bus; the notification is shown another way";
        if (fallback) {
            fallback();
        }
        return;
    }
    // Connected once per object; a second connection would run the slots twice for each signal.
    if (!m_connected) {
        bus.connect(m_service, notificationsPath, notificationsInterface, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
        bus.connect(m_service, notificationsPath, notificationsInterface, u"NotificationClosed"_s, this, SLOT(onClosed(uint, uint)));
        m_connected = true;
    }
    if (m_capabilities) {
        send(notification, fallback, onDelivered);
        return;
    }
    // The server's capabilities decide whether the body must be escaped; ask once.
    const QDBusMessage ask = QDBusMessage::createMethodCall(m_service, notificationsPath, notificationsInterface, u"GetCapabilities"_s);
    // The watcher is a child of this object: if the Notifier is destroyed first, neither the
    // fallback nor onDelivered runs. The lambda below holds copies, because notify() has returned
    // by the time the reply comes.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, replyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notification, fallback, onDelivered](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            qCWarning(lcNotify) << "no notification server:" << reply.error().message();
            if (fallback) {
                fallback();
            }
            return;
        }
        // Stored before send(), which looks in it for "body-markup".
        m_capabilities = reply.value();
        send(notification, fallback, onDelivered);
    });
}

void Notifier::send(const Notification &notification, const std::function<void()> &fallback, const std::function<void(uint)> &onDelivered)
{
    const bool markup = m_capabilities && m_capabilities->contains(u"body-markup"_s);
    QStringList actions;
    // The protocol takes one flat list of alternating keys and captions: ("ok", "OK") and
    // ("later", "Later") become ok, OK, later, Later.
    for (const auto &[key, caption] : notification.actions) {
        actions << key << caption;
    }
    QVariantMap hints;
    if (!m_sender.desktopEntry.isEmpty()) {
        hints.insert(u"desktop-entry"_s, m_sender.desktopEntry);
    }
    // The picture goes along only when the icon name is empty or this program's own icon theme
    // lacks it.
    if (!m_sender.icon.isNull() && (m_sender.iconName.isEmpty() || !QIcon::hasThemeIcon(m_sender.iconName))) {
        // The type must be registered before the hint is marshalled; the static does so once for
        // the run.
        static const QMetaType registered = qDBusRegisterMetaType<ImageData>();
        Q_UNUSED(registered)
        hints.insert(u"image-data"_s, QVariant::fromValue(ImageData {m_sender.icon.convertToFormat(QImage::Format_RGBA8888)}));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(m_service, notificationsPath, notificationsInterface, u"Notify"_s);
    // The id 0 asks for a new notification rather than replacing one, and the timeout -1 leaves
    // the display time to the server.
    call << u"Orvelia"_s << uint(0) << m_sender.iconName << notification.title << body(notification, markup) << actions << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, replyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, fallback, onDelivered](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCWarning(lcNotify) << "the notification server refused:" << reply.error().message();
            // A server that went away is asked again next time.
            m_capabilities.reset();
            if (fallback) {
                fallback();
            }
            return;
        }
        // Recorded before the callbacks run, so the id is already known to the signal slots
        // whatever the callbacks do.
        m_sent.insert(reply.value());
        if (onDelivered) {
            onDelivered(reply.value());
        }
        Q_EMIT delivered(reply.value());
    });
}

void Notifier::onActionInvoked(uint id, const QString &action)
{
    // The server's signals can concern other programs' notifications too; ids not in m_sent are
    // ignored.
    if (m_sent.contains(id)) {
        Q_EMIT actionInvoked(id, action);
    }
}

void Notifier::onClosed(uint id, uint reason)
{
    // remove() is true only for an id still held, so closed() is emitted at most once per delivery
    // and later actions for that id are ignored.
    if (m_sent.remove(id)) {
        Q_EMIT closed(id, reason);
    }
}

} // namespace platform

#include "moc_notify.cpp"
