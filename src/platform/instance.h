#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QFileSystemWatcher;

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
// A later start finds the name taken, hands its request to the first and ends. Without a session
// bus every start runs on its own.
class Instance : public QObject
{
    Q_OBJECT

public:
    static QString defaultService();
    static QString objectPath(const QString &service);

    // The program's name on the session bus.
    explicit Instance(QObject *parent = nullptr);
    // Another name or connection, for tests.
    Instance(const QDBusConnection &bus, const QString &service, QObject *parent = nullptr);
    ~Instance() override;

    // Takes the name. True when this is the first instance (or there is no bus): it then answers
    // the requests above. False when another instance runs.
    bool claim();
    // Hands this start's request to the running instance: Open with the files when there are
    // any, else Activate. True when it answered.
    bool passOn(const QStringList &files) const;

Q_SIGNALS:
    void activateRequested();
    void openRequested(const QStringList &files);
    void messageReceived(const QString &text);

private:
    QDBusConnection m_bus;
    QString m_service;
    bool m_claimed = false;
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
