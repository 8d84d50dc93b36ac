#include "platform/instance.h"

#include "common/fifo.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;
using testing_support::waitFor;

namespace
{
bool haveSessionBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

QString uniqueService()
{
    static int count = 0;
    return u"fi.norrvik.OrveliaTest.Instance.p%1.n%2"_s.arg(QCoreApplication::applicationPid()).arg(++count);
}

// A second program start has a connection of its own.
QDBusConnection secondStart()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second-start"_s);
}

QString lockFile()
{
    return testing_support::home() + u"/config/Orvelia/Orvelia.lock"_s;
}

// A session bus of the test's own, as a session of its own has one.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address"_s});
        if (!m_daemon.waitForStarted(5000)
            || !waitFor(
                [this] {
                    return m_daemon.canReadLine() || m_daemon.state() == QProcess::NotRunning;
                },
                10000)) {
            return;
        }
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        for (const QString &name : std::as_const(m_names)) {
            QDBusConnection::disconnectFromBus(name);
        }
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // A connection of one program's start.
    QDBusConnection start()
    {
        static int count = 0;
        m_names << u"private-bus-%1"_s.arg(++count);
        return QDBusConnection::connectToBus(m_address, m_names.back());
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// The process number of a process that has ended.
qint64 endedProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
}
} // namespace

TEST(Instance, ObjectPathFollowsTheBusName)
{
    EXPECT_EQ(Instance::objectPath(u"fi.norrvik.Orvelia"_s), u"/fi/norrvik/Orvelia"_s);
    EXPECT_EQ(Instance::defaultService(), u"fi.norrvik.Orvelia"_s);
}

TEST(Instance, ASecondStartHandsItsRequestToTheFirst)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    const QString service = uniqueService();
    Instance first(QDBusConnection::sessionBus(), service, lockFile());
    ASSERT_TRUE(first.claim());
    first.startAnswering();
    int activations = 0;
    QStringList opened;
    QObject::connect(&first, &Instance::activateRequested, &first, [&] {
        ++activations;
    });
    QObject::connect(&first, &Instance::openRequested, &first, [&](const QStringList &files) {
        opened = files;
    });

    Instance second(secondStart(), service, lockFile());
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.passOn({}));
    EXPECT_TRUE(waitFor([&] {
        return activations == 1;
    }));
    const QString file = testing_support::home() + u"/kalenteri ä.ics"_s;
    EXPECT_TRUE(second.passOn({file}));
    EXPECT_TRUE(waitFor([&] {
        return !opened.isEmpty();
    }));
    EXPECT_EQ(opened, QStringList {file});
    EXPECT_EQ(activations, 1);
}

// The launcher's token of a second start reaches the running program with its request, so that
// the window it brings forward may take the focus and the launcher's busy cursor ends.
TEST(Instance, ASecondStartHandsOnItsStartupIdAndActivationToken)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    const QString service = uniqueService();
    Instance first(QDBusConnection::sessionBus(), service, lockFile());
    ASSERT_TRUE(first.claim());
    first.startAnswering();
    QList<activation::Token> saadut;
    QObject::connect(&first, &Instance::activateRequested, &first, [&](const activation::Token &token) {
        saadut << token;
    });
    QObject::connect(&first, &Instance::openRequested, &first, [&](const QStringList &, const activation::Token &token) {
        saadut << token;
    });
    Instance second(secondStart(), service, lockFile());
    ASSERT_FALSE(second.claim());
    second.setActivation({u"gnome-shell-123-kone-orvelia-1_TIME4567"_s, u"wl-token"_s});
    EXPECT_TRUE(second.passOn({}));
    EXPECT_TRUE(second.passOn({testing_support::home() + u"/a.ics"_s}));
    second.setActivation({});
    EXPECT_TRUE(second.passOn({}));
    ASSERT_TRUE(waitFor([&] {
        return saadut.size() == 3;
    }));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(saadut[i].startupId, u"gnome-shell-123-kone-orvelia-1_TIME4567"_s);
        EXPECT_EQ(saadut[i].activationToken, u"wl-token"_s);
    }
    EXPECT_TRUE(saadut[2].isEmpty());
}

TEST(Activation, TheStartupMessageGoesInTwentyBytePiecesEndingInAZero)
{
    struct Case {
        const char *name;
        QString id;
        QByteArray message;
    };
    const Case cases[] = {
        {"plain", u"kone-1_TIME42"_s, "remove: ID=kone-1_TIME42"},
        {"quoted", u"a b\\c\"d"_s, "remove: ID=\"a b\\\\c\\\"d\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray viesti = activation::removeMessage(c.id);
        EXPECT_EQ(viesti, c.message);
        const QList<QByteArray> palat = activation::startupMessagePieces(viesti);
        ASSERT_EQ(palat.size(), (viesti.size() + 1 + 19) / 20);
        QByteArray yhdessa;
        for (const QByteArray &pala : palat) {
            EXPECT_EQ(pala.size(), 20);
            yhdessa += pala;
        }
        EXPECT_TRUE(yhdessa.startsWith(QByteArray(viesti + '\0')));
        EXPECT_EQ(yhdessa.mid(viesti.size()).count('\0'), yhdessa.size() - viesti.size());
    }
    // The platform data carry what the token holds, and only that.
    EXPECT_EQ(activation::platformData({u"id"_s, {}}), (QVariantMap {{u"desktop-startup-id"_s, u"id"_s}}));
    const activation::Token takaisin = activation::fromPlatformData(activation::platformData({u"id"_s, u"t"_s}));
    EXPECT_EQ(takaisin.startupId, u"id"_s);
    EXPECT_EQ(takaisin.activationToken, u"t"_s);
}

// A start that holds the name but does not run (one that found it cannot, and says so in a message
// that waits for the user) answers every request with an error, so that the start that asked
// tells its user itself instead of handing its request to one that ends without it.
TEST(Instance, AStartThatDoesNotRunAnswersEveryRequestWithAnError)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    const QString service = uniqueService();
    Instance first(QDBusConnection::sessionBus(), service, lockFile());
    ASSERT_TRUE(first.claim());
    int requests = 0;
    QObject::connect(&first, &Instance::activateRequested, &first, [&] {
        ++requests;
    });
    QObject::connect(&first, &Instance::openRequested, &first, [&] {
        ++requests;
    });
    QObject::connect(&first, &Instance::messageReceived, &first, [&] {
        ++requests;
    });
    const auto message = [&service] {
        QDBusMessage call = QDBusMessage::createMethodCall(service, Instance::objectPath(service), u"fi.norrvik.Orvelia"_s, u"Message"_s);
        call << u"kirjanpito"_s;
        return secondStart().call(call, QDBus::BlockWithGui, 5000).type() != QDBusMessage::ErrorMessage;
    };

    Instance second(secondStart(), service, lockFile());
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.passOn({}));
    EXPECT_FALSE(second.passOn({testing_support::home() + u"/ev.ics"_s}));
    EXPECT_FALSE(message());
    testing_support::spin(100);
    EXPECT_EQ(requests, 0);

    first.startAnswering();
    EXPECT_TRUE(second.passOn({}));
    EXPECT_TRUE(second.passOn({testing_support::home() + u"/ev.ics"_s}));
    EXPECT_TRUE(message());
    EXPECT_TRUE(waitFor([&] {
        return requests == 3;
    }));
}

TEST(Instance, PassingOnWithNobodyRunningFails)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    Instance lonely(secondStart(), uniqueService(), lockFile());
    EXPECT_FALSE(lonely.passOn({}));
}

TEST(Instance, TheCompanionsMessageArrives)
{
    if (!haveSessionBus()) {
        GTEST_SKIP() << "no session bus";
    }
    const QString service = uniqueService();
    Instance first(QDBusConnection::sessionBus(), service, lockFile());
    ASSERT_TRUE(first.claim());
    first.startAnswering();
    QStringList messages;
    QObject::connect(&first, &Instance::messageReceived, &first, [&](const QString &text) {
        messages << text;
    });

    QDBusMessage call = QDBusMessage::createMethodCall(service, Instance::objectPath(service), u"fi.norrvik.Orvelia"_s, u"Message"_s);
    call << u"Kirjanpito"_s;
    const QDBusMessage reply = secondStart().call(call, QDBus::BlockWithGui, 5000);
    EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    EXPECT_TRUE(waitFor([&] {
        return !messages.isEmpty();
    }));
    EXPECT_EQ(messages, QStringList {u"Kirjanpito"_s});
}

TEST(Instance, TheFilesAreLockedWhileTheInstanceLivesAndALockLeftByACrashIsTakenOver)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockFile()).absolutePath()));
    {
        Instance first(QDBusConnection::sessionBus(), uniqueService(), lockFile());
        ASSERT_EQ(first.lock(), Instance::Lock::Taken);
        EXPECT_EQ(first.lock(), Instance::Lock::Taken);
        // Also a start that got the bus name (another bus, or none) keeps off the files.
        Instance second(secondStart(), uniqueService(), lockFile());
        EXPECT_EQ(second.lock(), Instance::Lock::Held);
    }
    EXPECT_FALSE(QFile::exists(lockFile()));

    // Other builds read the lock with QLockFile: it must find a live holder, this process.
    {
        Instance holder(QDBusConnection::sessionBus(), uniqueService(), lockFile());
        ASSERT_EQ(holder.lock(), Instance::Lock::Taken);
        QLockFile reader(lockFile());
        qint64 pid = 0;
        QString host;
        QString program;
        ASSERT_TRUE(reader.getLockInfo(&pid, &host, &program));
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
        EXPECT_EQ(host, QSysInfo::machineHostName());
        EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        reader.setStaleLockTime(0);
        EXPECT_FALSE(reader.tryLock(0));
        EXPECT_EQ(reader.error(), QLockFile::LockFailedError);
        EXPECT_FALSE(reader.removeStaleLockFile());
    }
    EXPECT_FALSE(QFile::exists(lockFile()));

    // A program that was killed leaves its lock behind.
    struct Case {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"ended process", QByteArray::number(endedProcess()) + "\norvelia\n\n"},
        {"unreadable", "no lock\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile left(lockFile());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(c.content);
        left.close();
        Instance next(secondStart(), uniqueService(), lockFile());
        EXPECT_EQ(next.lock(), Instance::Lock::Taken);
    }
}

// A second start on a session bus of its own (another session of the same user on the same home)
// cannot reach the first, which holds the files and answers on its own bus: it is told apart from
// one on the same bus that does not answer, by the bus the lock file names, whether the lock was
// made anew or taken over from a crash. The lock file still reads as QLockFile's.
TEST(Instance, AHolderOnAnotherBusIsToldApartFromOneOnTheSameBus)
{
    PrivateBus ownBus;
    PrivateBus otherBus;
    if (!ownBus.start().isConnected() || !otherBus.start().isConnected()) {
        GTEST_SKIP() << "no dbus-daemon for a bus of the test's own";
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockFile()).absolutePath()));
    struct Case {
        const char *name;
        QByteArray left; // the lock file a crash left, or none
    };
    const Case cases[] = {
        {"a lock made anew", {}},
        {"a lock taken over from a crash", QByteArray::number(endedProcess()) + "\norvelia\n\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.left.isNull()) {
            ASSERT_TRUE(textfile::writeBytes(lockFile(), c.left));
        }
        const QString service = uniqueService();
        Instance first(ownBus.start(), service, lockFile());
        ASSERT_TRUE(first.claim());
        ASSERT_EQ(first.lock(), Instance::Lock::Taken);
        first.startAnswering();

        QLockFile reader(lockFile());
        qint64 pid = 0;
        QString host;
        QString program;
        ASSERT_TRUE(reader.getLockInfo(&pid, &host, &program));
        EXPECT_EQ(pid, QCoreApplication::applicationPid());

        Instance elsewhere(otherBus.start(), service, lockFile());
        EXPECT_TRUE(elsewhere.claim()) << "the name is free on the other bus";
        EXPECT_EQ(elsewhere.lock(), Instance::Lock::HeldElsewhere);

        Instance sameBus(ownBus.start(), service, lockFile());
        EXPECT_FALSE(sameBus.claim());
        EXPECT_EQ(sameBus.lock(), Instance::Lock::Held);

        // A start with no bus at all cannot tell where the holder is.
        Instance noBus(QDBusConnection(u"no-bus"_s), service, lockFile());
        EXPECT_EQ(noBus.lock(), Instance::Lock::Held);
    }
    EXPECT_FALSE(QFile::exists(lockFile()));

    // A lock file of another build names no bus: its holder is taken for one that does not answer.
    QLockFile other(lockFile());
    ASSERT_TRUE(other.tryLock(0));
    Instance next(otherBus.start(), uniqueService(), lockFile());
    EXPECT_EQ(next.lock(), Instance::Lock::Held);
}

// What stands at the lock file's path and is no regular file (a folder, a FIFO) is never opened,
// so that a FIFO cannot hold the start, and is left as it is: the lock is not taken.
TEST(Instance, NoLockIsTakenWhereSomethingThatIsNoFileStandsAtItsPath)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockFile()).absolutePath()));
    {
        SCOPED_TRACE("a folder");
        ASSERT_TRUE(QDir().mkpath(lockFile() + u"/sisalla"_s));
        Instance start(secondStart(), uniqueService(), lockFile());
        EXPECT_EQ(start.lock(), Instance::Lock::NotAFile);
        EXPECT_TRUE(QFileInfo(lockFile() + u"/sisalla"_s).isDir());
        ASSERT_TRUE(QDir(lockFile()).removeRecursively());
    }
    {
        SCOPED_TRACE("a FIFO");
        FifoGuard fifo(lockFile());
        ASSERT_TRUE(fifo.made());
        Instance start(secondStart(), uniqueService(), lockFile());
        EXPECT_EQ(start.lock(), Instance::Lock::NotAFile);
        EXPECT_FALSE(fifo.finish()) << "the start waited at the FIFO";
        EXPECT_FALSE(QFileInfo(lockFile()).isFile());
        ASSERT_TRUE(QFile::remove(lockFile()));
    }
    {
        // A link is never a lock the program made, and one that leads nowhere tells no holder.
        SCOPED_TRACE("a symbolic link leading nowhere");
        ASSERT_TRUE(QFile::link(testing_support::home() + u"/poissa"_s, lockFile()));
        Instance start(secondStart(), uniqueService(), lockFile());
        EXPECT_EQ(start.lock(), Instance::Lock::NotAFile);
        EXPECT_TRUE(QFileInfo(lockFile()).isSymLink());
        EXPECT_FALSE(QFile::exists(testing_support::home() + u"/poissa"_s));
        ASSERT_TRUE(QFile::remove(lockFile()));
    }
    Instance start(secondStart(), uniqueService(), lockFile());
    EXPECT_EQ(start.lock(), Instance::Lock::Taken);
}

// A lock file the program may not open tells of no holder, and cannot be taken over: it is told
// as such, with the reason, never as a running program's, and left as it is.
TEST(Instance, ALockFileThatCannotBeOpenedIsNoRunningProgramsLock)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not keep root from a file";
    }
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lockFile()).absolutePath()));
    ASSERT_TRUE(platform::textfile::writeBytes(lockFile(), QByteArray::number(QCoreApplication::applicationPid()) + "\norvelia\n\n"));
    ASSERT_TRUE(QFile::setPermissions(lockFile(), {}));
    Instance start(secondStart(), uniqueService(), lockFile());
    EXPECT_EQ(start.lock(), Instance::Lock::Unopenable);
    EXPECT_EQ(start.lockError(), EACCES);
    EXPECT_TRUE(QFileInfo(lockFile()).isFile());
    ASSERT_TRUE(QFile::remove(lockFile()));
}

// Where the lock file cannot be made at all, the start is told so, as it can go on but keeps no
// second program off the files: a file standing where the settings folder should be, and a folder
// the program may not write. Nothing is made there, and a second start finds no holder either.
TEST(Instance, NoLockIsMadeWhereTheSettingsFolderTakesNoFile)
{
    const QString kansio = QFileInfo(lockFile()).absolutePath();
    struct Case {
        const char *name;
        std::function<bool()> tee;
        bool vainMuille; // permissions do not keep root from a folder
    };
    const Case cases[] = {
        {"a file where the folder should be",
            [&] {
                return QDir().mkpath(QFileInfo(kansio).absolutePath()) && platform::textfile::writeBytes(kansio, "ei kansio\n");
            },
            false},
        {"a folder the program may not write",
            [&] {
                return QDir().mkpath(kansio) && QFile::setPermissions(kansio, QFile::ReadOwner | QFile::ExeOwner);
            },
            true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.vainMuille && ::geteuid() == 0) {
            continue;
        }
        ASSERT_TRUE(c.tee());
        Instance start(QDBusConnection::sessionBus(), uniqueService(), lockFile());
        EXPECT_EQ(start.lock(), Instance::Lock::Unmade);
        Instance second(secondStart(), uniqueService(), lockFile());
        EXPECT_EQ(second.lock(), Instance::Lock::Unmade);
        EXPECT_FALSE(QFileInfo::exists(lockFile()));
        QFile::setPermissions(kansio, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFileInfo(kansio).isDir() ? QDir(kansio).removeRecursively() : QFile::remove(kansio));
    }
}

TEST(FileWatch, SeesTheFileComeChangeByReplacementAndGo)
{
    const QString path = testing_support::home() + u"/config/Orvelia/Orveliaeraantyvat.txt"_s;
    FileWatch watch(path);
    int changes = 0;
    QObject::connect(&watch, &FileWatch::changed, &watch, [&] {
        ++changes;
    });

    ASSERT_TRUE(textfile::write(path, u"1.3.2025\n"_s));
    ASSERT_TRUE(waitFor([&] {
        return changes == 1;
    }));
    // An atomic rewrite replaces the file; the watch goes on with the new one.
    ASSERT_TRUE(textfile::write(path, u"2.3.2025\n"_s));
    ASSERT_TRUE(waitFor([&] {
        return changes == 2;
    }));
    ASSERT_TRUE(textfile::write(path, u"3.3.2025\n"_s));
    ASSERT_TRUE(waitFor([&] {
        return changes == 3;
    }));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(waitFor([&] {
        return changes == 4;
    }));
    // Other files of the folder do not count.
    ASSERT_TRUE(textfile::write(testing_support::home() + u"/config/Orvelia/Orvelia7Pref"_s, u"x"_s));
    testing_support::spin(400);
    EXPECT_EQ(changes, 4);
}
