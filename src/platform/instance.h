#pragma once

#include "platform/activation.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class QFileSystemWatcher;
class QLockFile;

namespace platform
{

// One running instance of the program. The first start owns the program's name on the session
// bus and answers there:
//
// - org.freedesktop.Application at /fi/norrvik/Orvelia: Activate(a{sv}) when the user starts the
//   program again or activates it (it then shows a window if none is open), Open(as, a{sv}) with
//   the file URIs of documents given to a second start;
// - fi.norrvik.Orvelia.Message(s) for the companion bookkeeping program: the text "kirjanpito"
//   (letter case ignored) says that it has written new due dates. For example:
//   gdbus call --session --dest fi.norrvik.Orvelia --object-path /fi/norrvik/Orvelia
//              --method fi.norrvik.Orvelia.Message kirjanpito
//
// A later start finds the name taken, hands its request to the first and ends. Besides the name,
// the running program holds a lock file in the settings folder, so that no second program runs on
// the same files: not when the first is too busy to answer, nor when it is on another bus or on
// none.
class Instance : public QObject
{
    Q_OBJECT

public:
    static QString defaultService();
    static QString objectPath(const QString &service);

    // The program's name on the session bus.
    explicit Instance(QObject *parent = nullptr);
    // Another name, connection or lock file, for tests.
    Instance(const QDBusConnection &bus, const QString &service, const QString &lockFile, QObject *parent = nullptr);
    ~Instance() override;

    // Takes the name. True when this is the first instance (or there is no bus): it then answers
    // the requests above, each with an error until startAnswering(). False when another instance runs.
    bool claim();
    // The program runs and its signals below are connected: from here on the requests are taken.
    // Until then a start that holds the name may still find that it cannot run, and end; a start
    // that asked meanwhile is answered with an error and goes on by itself, telling its user
    // what it finds instead of handing its request to one that ends without it.
    void startAnswering()
    {
        m_answering = true;
    }
    [[nodiscard]] bool isAnswering() const
    {
        return m_answering;
    }
    // Hands this start's request to the running instance: Open with the files when there are
    // any, else Activate, with this start's token. True when it answered.
    bool passOn(const QStringList &files) const;
    // The token handed on; this start's own unless a test sets another.
    void setActivation(const activation::Token &token)
    {
        m_activation = token;
    }
    // How taking the lock went: taken; held by another running program on this start's bus (one
    // that is busy, or hangs, since it did not answer); held by one that answers on another bus
    // than this start's (another session, another machine) or on none, which this start cannot
    // reach; not made, where the lock file cannot be made at all (as in a read-only settings
    // folder): the start may go on, but nothing keeps a second program off the files; or not
    // tried: something that is not a regular file (a folder, a FIFO, a device, a symbolic link)
    // standing at the lock file's path, which is never opened, so that nothing there can hold the
    // start; or a lock file that cannot be opened (as for want of permission), which tells of no
    // holder and cannot be taken over. The lock file names the bus its holder answers on, so that
    // a start tells the two holders apart; one that names none (written by another build) is Held.
    enum class Lock { Taken, Held, HeldElsewhere, Unmade, NotAFile, Unopenable };
    // Takes the lock of the program's files; a lock left by a program that crashed is taken over.
    // The lock goes with this object.
    Lock lock();
    [[nodiscard]] QString lockFile() const
    {
        return m_lockFile;
    }
    // Why the lock file could not be opened (an errno value) where lock() found it Unopenable.
    [[nodiscard]] int lockError() const
    {
        return m_lockError;
    }

Q_SIGNALS:
    void activateRequested(const platform::activation::Token &token);
    void openRequested(const QStringList &files, const platform::activation::Token &token);
    void messageReceived(const QString &text);

private:
    Lock taken();
    Lock held();
    QByteArray busId();

    QDBusConnection m_bus;
    std::optional<QByteArray> m_busId;
    QString m_service;
    bool m_claimed = false;
    bool m_answering = false;
    activation::Token m_activation = activation::ofThisStart();
    QString m_lockFile;
    int m_lockError = 0;
    std::unique_ptr<QLockFile> m_lock;
    class FreeLock;
    std::unique_ptr<FreeLock> m_freeLock;
};

// Watches one file, also while it does not exist: changed() follows when the file is created,
// rewritten (also by replacement, as atomic writers do) or removed, once per burst of changes.
class FileWatch : public QObject
{
    Q_OBJECT

public:
    explicit FileWatch(const QString &path, QObject *parent = nullptr);
    ~FileWatch() override;

    [[nodiscard]] QString path() const
    {
        return m_path;
    }

Q_SIGNALS:
    void changed();

private:
    void rewatch();

    QString m_path;
    QFileSystemWatcher *m_watcher;
    QTimer m_settle;
};

} // namespace platform
