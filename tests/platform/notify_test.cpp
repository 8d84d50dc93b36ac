#include "platform/notify.h"

#include "common/notificationimage.h"
#include "common/printers.h"
#include "common/wait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVariantMap>

using namespace platform;
using namespace Qt::StringLiterals;
using testing_support::waitFor;

namespace
{

// A notification server of our own on the session bus, under a name no other test uses.
class FakeServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // The server has a bus connection of its own, apart from the default session connection. Its
    // name is fixed, so servers created one after another in a process share that connection.
    explicit FakeServer(QStringList capabilities)
        : m_capabilities(std::move(capabilities))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-notifications"_s))
    {
        static int count = 0;
        // The process id keeps parallel test runs apart and the counter keeps servers within one
        // run apart, giving names that end in n1, n2 and so on.
        service = u"fi.norrvik.OrveliaTest.Notifications.p%1.n%2"_s.arg(QCoreApplication::applicationPid()).arg(++count);
        // The object is registered before the service name, so whoever finds the name on the bus
        // also finds the object behind it.
        m_bus.registerObject(u"/org/freedesktop/Notifications"_s, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        m_bus.registerService(service);
    }
    ~FakeServer() override
    {
        // The connection outlives this object, so the name and the path are given back here. The
        // next server needs the same path free on the same connection.
        m_bus.unregisterService(service);
        m_bus.unregisterObject(u"/org/freedesktop/Notifications"_s);
    }

    QString service;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    QString icon;
    // Counts the notifications received and also yields their ids.
    int calls = 0;

public Q_SLOTS:
    QStringList GetCapabilities()
    {
        return m_capabilities;
    }
    // Called over the bus. Qt derives the D-Bus signature from these parameter types, so changing
    // one would stop the notifier's call from matching. Each call overwrites the fields of the one
    // before.
    uint Notify(const QString &appName,
        uint replacesId,
        const QString &appIcon,
        const QString &summaryText,
        const QString &bodyText,
        const QStringList &actionList,
        const QVariantMap &hintMap,
        int expireTimeout)
    {
        Q_UNUSED(appName)
        Q_UNUSED(replacesId)
        icon = appIcon;
        Q_UNUSED(expireTimeout)
        summary = summaryText;
        body = bodyText;
        actions = actionList;
        hints = hintMap;
        // Ids start at 41 for each new server: the first call raises the count to 1 and returns 40
        // + 1. The tests below expect that number.
        return uint(40 + ++calls);
    }
    void CloseNotification(uint id)
    {
        Q_UNUSED(id)
    }

Q_SIGNALS:
    // Both signals are exported with the object, so emitting them in a test sends them out over
    // the bus.
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QStringList m_capabilities;
    QDBusConnection m_bus;
};

bool haveSessionBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

// The title and subtitle contain <, > and &, so both missing and unwanted escaping show up in the
// text received.
Notification reminder()
{
    return Notification {.title = u"Hammaslääkäri <klo>"_s,
        .subtitle = u"Muista kortti & lasku"_s,
        .text = u"14:30"_s,
        .actions = {{u"ok"_s, u"Ok"_s}, {u"kumoa"_s, u"Kumoa"_s}}};
}

} // namespace

TEST(Notifier, SendsTitleBodyAndButtons)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    FakeServer server({u"actions"_s, u"body"_s});
    Notifier notifier(server.service);
    std::optional<uint> delivered;
    QObject::connect(&notifier, &Notifier::delivered, &notifier, [&](uint id) {
        delivered = id;
    });
    bool fellBack = false;
    notifier.notify(reminder(), [&] {
        fellBack = true;
    });

    // Ends on either outcome, so a fallback is reported as such below and not as a timeout.
    ASSERT_TRUE(waitFor([&] {
        return delivered.has_value() || fellBack;
    }));
    EXPECT_FALSE(fellBack);
    EXPECT_EQ(*delivered, 41u);
    // The title is always plain text; a server without markup gets the body as it is.
    EXPECT_EQ(server.summary, u"Hammaslääkäri <klo>"_s);
    EXPECT_EQ(server.body, u"Muista kortti & lasku\n14:30"_s);
    // The bus carries the buttons as one flat list, with each key followed by its label.
    EXPECT_EQ(server.actions, (QStringList {u"ok"_s, u"Ok"_s, u"kumoa"_s, u"Kumoa"_s}));
    EXPECT_FALSE(server.hints.contains(u"desktop-entry"_s)) << "no sender set";
}

// The sender's desktop entry and icon name go with every notification; the icon's picture goes
// only where the icon theme has no icon of that name, as for a program that is not installed.
TEST(Notifier, SendsTheSendersEntryAndIconAndThePictureWhereTheThemeLacksIt)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    // Builds a minimal icon theme on disk: an index naming one directory, and in it a single icon.
    // That makes one of the two names below known to the theme and leaves the other unknown.
    const QDir theme(themes.filePath(u"hicolor"_s));
    ASSERT_TRUE(theme.mkpath(u"48x48/apps"_s));
    QFile index(theme.filePath(u"index.theme"_s));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n");
    index.close();
    QImage picture(48, 48, QImage::Format_ARGB32);
    // Half transparent on purpose: premultiplied, the red of 200 would become about 100 (200 * 128
    // / 255), so the pixel check further down can tell the two forms apart.
    picture.fill(QColor(200, 40, 40, 128));
    ASSERT_TRUE(picture.save(theme.filePath(u"48x48/apps/fi.norrvik.OrveliaTest.Installed.png"_s)));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(u"hicolor"_s);
    // Theme path and name are global to the process. The guard puts them back even when a failed
    // assertion leaves the test early.
    const auto restore = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
    });

    struct Case {
        const char *name;
        QString iconName;
        bool picture;
    };
    const Case cases[] = {
        {"installed", u"fi.norrvik.OrveliaTest.Installed"_s, false},
        {"not installed", u"fi.norrvik.OrveliaTest.Elsewhere"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case starts with empty hints, so a picture sent in one case
        // cannot be mistaken for one sent in the next.
        FakeServer server({u"actions"_s, u"body"_s});
        Notifier notifier(server.service);
        notifier.setSender({.desktopEntry = u"fi.norrvik.OrveliaTest"_s, .iconName = c.iconName, .icon = picture});
        bool delivered = false;
        QObject::connect(&notifier, &Notifier::delivered, &notifier, [&] {
            delivered = true;
        });
        notifier.notify(reminder(), {});
        ASSERT_TRUE(waitFor([&] {
            return delivered;
        }));
        EXPECT_EQ(server.hints.value(u"desktop-entry"_s).toString(), u"fi.norrvik.OrveliaTest"_s);
        EXPECT_EQ(server.icon, c.iconName);
        ASSERT_EQ(server.hints.contains(u"image-data"_s), c.picture);
        if (c.picture) {
            const QImage image = notificationImage(server.hints.value(u"image-data"_s));
            ASSERT_EQ(image.size(), QSize(48, 48));
            // Straight (not premultiplied) RGBA, as the hint is read.
            EXPECT_EQ(image.pixelColor(0, 0), QColor(200, 40, 40, 128));
        }
    }
}

TEST(Notifier, EscapesTheBodyForAServerThatReadsMarkup)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    // The body-markup capability is what sets this server apart from the one in the first test,
    // where the body arrives unescaped.
    FakeServer server({u"actions"_s, u"body"_s, u"body-markup"_s});
    Notifier notifier(server.service);
    bool delivered = false;
    QObject::connect(&notifier, &Notifier::delivered, &notifier, [&] {
        delivered = true;
    });
    Notification n = reminder();
    n.subtitle = u"<a href=\"http://x\">linkki</a>"_s;
    notifier.notify(n, {});

    ASSERT_TRUE(waitFor([&] {
        return delivered;
    }));
    // Quotes are escaped along with the angle brackets, while the line break between subtitle and
    // text stays a plain newline.
    EXPECT_EQ(server.body, u"&lt;a href=&quot;http://x&quot;&gt;linkki&lt;/a&gt;\n14:30"_s);
}

TEST(Notifier, FallsBackWhenNoServerAnswers)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    // Nothing owns this name on the bus, so the call fails and the fallback has to step in.
    Notifier notifier(u"fi.norrvik.OrveliaTest.NobodyHere"_s);
    int delivered = 0;
    QObject::connect(&notifier, &Notifier::delivered, &notifier, [&] {
        ++delivered;
    });
    int fallbacks = 0;
    notifier.notify(reminder(), [&] {
        ++fallbacks;
    });

    ASSERT_TRUE(waitFor([&] {
        return fallbacks > 0;
    }));
    // Keeps the loop running a little after the first fallback, so that a second one or a late
    // delivery would be counted.
    testing_support::spin(50);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(delivered, 0);
}

TEST(Notifier, ReportsButtonsAndClosingOfItsOwnNotificationsOnly)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    FakeServer server({u"actions"_s});
    Notifier notifier(server.service);
    std::optional<uint> delivered;
    QStringList events;
    QObject::connect(&notifier, &Notifier::delivered, &notifier, [&](uint id) {
        delivered = id;
    });
    QObject::connect(&notifier, &Notifier::actionInvoked, &notifier, [&](uint id, const QString &action) {
        events << u"action %1 %2"_s.arg(id).arg(action);
    });
    QObject::connect(&notifier, &Notifier::closed, &notifier, [&](uint id, uint reason) {
        events << u"closed %1 %2"_s.arg(id).arg(reason);
    });
    notifier.notify(reminder(), {});
    // The id has to be known before the signals are emitted, as they carry it and the notifier
    // tells its own notifications by it.
    ASSERT_TRUE(waitFor([&] {
        return delivered.has_value();
    }));

    Q_EMIT server.ActionInvoked(999, u"ok"_s); // another program's notification
    Q_EMIT server.ActionInvoked(*delivered, u"kumoa"_s);
    Q_EMIT server.NotificationClosed(*delivered, 2);
    ASSERT_TRUE(waitFor([&] {
        return events.size() >= 2;
    }));
    // Time for a stray third event. The signal for 999 went out first, so had it been let through
    // it would show up in the list.
    testing_support::spin(50);
    EXPECT_EQ(events, (QStringList {u"action 41 kumoa"_s, u"closed 41 2"_s}));
}

TEST(Notifier, BodyJoinsSubtitleAndTextOnLines)
{
    // The line break appears only between two parts that are both present; one part alone stands
    // without it. The second argument turns escaping on, as in the last case.
    EXPECT_EQ(Notifier::body(Notification {.subtitle = u"a"_s, .text = u"b"_s}, false), u"a\nb"_s);
    EXPECT_EQ(Notifier::body(Notification {.text = u"b"_s}, false), u"b"_s);
    EXPECT_EQ(Notifier::body(Notification {.subtitle = u"a"_s}, false), u"a"_s);
    EXPECT_EQ(Notifier::body(Notification {.subtitle = u"x < y"_s}, true), u"x &lt; y"_s);
}

#include "notify_test.moc"
