#include "instance.h"

#include "folders.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QUrl>
#include <QVariantMap>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "orvelia.platform.instance")

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{
const QString applicationInterface = u"org.freedesktop.Application"_s;
constexpr int passOnTimeoutMs = 5000;
constexpr int lockWritingMs = 1000;
constexpr int busIdTimeoutMs = 2000;
// Rewriting a file comes as several events; wait for them to settle.
constexpr int settleMs = 200;

// Answers a request with an error, and true, while the program does not run.
bool refused(const Instance &instance, const QDBusConnection &bus, const QDBusMessage &call)
{
    if (instance.isAnswering()) {
        return false;
    }
    qCInfo(lcInstance) << "a request came before the program runs:" << call.member();
    call.setDelayedReply(true);
    bus.send(call.createErrorReply(QDBusError::Failed, u"the program does not run"_s));
    return true;
}

class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(Instance *instance, const QDBusConnection &bus)
        : QDBusAbstractAdaptor(instance)
        , m_instance(instance)
        , m_bus(bus)
    {
    }

public Q_SLOTS:
    void Activate(const QVariantMap &platformData, const QDBusMessage &call)
    {
        if (refused(*m_instance, m_bus, call)) {
            return;
        }
        Q_EMIT m_instance->activateRequested(activation::fromPlatformData(platformData));
    }
    void Open(const QStringList &uris, const QVariantMap &platformData, const QDBusMessage &call)
    {
        if (refused(*m_instance, m_bus, call)) {
            return;
        }
        QStringList files;
        for (const QString &uri : uris) {
            const QUrl url(uri);
            // Only local files: a document is read from the disk, never fetched.
            if (url.isLocalFile()) {
                files << url.toLocalFile();
            }
        }
        Q_EMIT m_instance->openRequested(files, activation::fromPlatformData(platformData));
    }

private:
    Instance *m_instance;
    QDBusConnection m_bus;
};

class MessageAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "fi.norrvik.Orvelia")

public:
    MessageAdaptor(Instance *instance, const QDBusConnection &bus)
        : QDBusAbstractAdaptor(instance)
        , m_instance(instance)
        , m_bus(bus)
    {
    }

public Q_SLOTS:
    void Message(const QString &text, const QDBusMessage &call)
    {
        if (refused(*m_instance, m_bus, call)) {
            return;
        }
        Q_EMIT m_instance->messageReceived(text);
    }

private:
    Instance *m_instance;
    QDBusConnection m_bus;
};
} // namespace

// The lock file that QLockFile makes, made the same way and with the same lines (QLockFile reads
// them to tell a live holder from a dead one), but not forced to the disk: QLockFile waits for
// the disk, which takes a start from a millisecond to tens of them on a busy disk. A lock file
// that a crash left unwritten has no holder, and lock() takes it over.
class Instance::FreeLock
{
public:
    explicit FreeLock(const QString &path)
        : m_path(QFile::encodeName(path))
    {
    }
    ~FreeLock()
    {
        if (m_fd >= 0) {
            ::unlink(m_path.constData());
            ::close(m_fd);
        }
    }

    [[nodiscard]] bool held() const
    {
        return m_fd >= 0;
    }

    // Only where there is no lock file: whatever is there is left to QLockFile to judge.
    bool take(const QByteArray &busId)
    {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            return false;
        }
        // As QLockFile holds its file: so that nobody takes it for stale and removes it meanwhile.
        struct flock alue {};
        alue.l_type = F_WRLCK;
        alue.l_whence = SEEK_SET;
        const QByteArray lines = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
            + QFileInfo(u"/proc/self/exe"_s).symLinkTarget().section(u'/', -1).toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
            + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n' + busId + '\n';
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fcntl(fd, F_SETLK, &alue) != 0 || ::write(fd, lines.constData(), lines.size()) != lines.size()) {
            ::unlink(m_path.constData());
            ::close(fd);
            return false;
        }
        m_fd = fd;
        return true;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

QString Instance::defaultService()
{
    return u"fi.norrvik.Orvelia"_s;
}

QString Instance::objectPath(const QString &service)
{
    QString path = u'/' + service;
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return path;
}

Instance::Instance(QObject *parent)
    : Instance(QDBusConnection::sessionBus(), defaultService(), folders::preferencesFile(u"Orvelia.lock"_s), parent)
{
}

Instance::Instance(const QDBusConnection &bus, const QString &service, const QString &lockFile, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_service(service)
    , m_lockFile(lockFile)
    , m_lock(std::make_unique<QLockFile>(lockFile))
    , m_freeLock(std::make_unique<FreeLock>(lockFile))
{
    // The program holds the lock for as long as it runs: only a dead holder makes it stale.
    m_lock->setStaleLockTime(0);
    new ApplicationAdaptor(this, m_bus);
    new MessageAdaptor(this, m_bus);
}

Instance::~Instance()
{
    if (m_claimed) {
        m_bus.unregisterObject(objectPath(m_service));
        m_bus.unregisterService(m_service);
    }
    // The files are free only once the name is: a start in between finds no one to hand its
    // request to and runs on its own.
    m_freeLock.reset();
    m_lock.reset();
}

bool Instance::claim()
{
    if (!m_bus.isConnected()) {
        qCWarning(lcInstance) << "no session bus; this start runs on its own";
        return true;
    }
    // The object answers before the name is taken, so that a start that finds the name is
    // answered at once.
    const QString path = objectPath(m_service);
    const bool answers = m_bus.registerObject(path, this, QDBusConnection::ExportAdaptors);
    if (!answers) {
        qCWarning(lcInstance) << "cannot answer on the session bus:" << m_bus.lastError().message();
    }
    if (!m_bus.registerService(m_service)) {
        if (answers) {
            m_bus.unregisterObject(path);
        }
        return false;
    }
    m_claimed = true;
    return true;
}

bool Instance::passOn(const QStringList &files) const
{
    if (!m_bus.isConnected()) {
        return false;
    }
    QDBusMessage call;
    if (files.isEmpty()) {
        call = QDBusMessage::createMethodCall(m_service, objectPath(m_service), applicationInterface, u"Activate"_s);
        call << activation::platformData(m_activation);
    } else {
        QStringList uris;
        for (const QString &file : files) {
            uris << QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
        }
        call = QDBusMessage::createMethodCall(m_service, objectPath(m_service), applicationInterface, u"Open"_s);
        call << uris << activation::platformData(m_activation);
    }
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, passOnTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcInstance) << "the running instance did not answer:" << reply.errorMessage();
        return false;
    }
    return true;
}

// The lock file's lines are QLockFile's five, which it reads, and the bus its holder answers on:
// the bus's own id (empty for none), the same whatever address a program reached it by.
QByteArray Instance::busId()
{
    if (!m_busId) {
        m_busId = QByteArray();
        if (m_bus.isConnected()) {
            const QDBusMessage reply
                = m_bus.call(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s, u"GetId"_s),
                    QDBus::Block,
                    busIdTimeoutMs);
            const QByteArray id = reply.arguments().value(0).toString().toLatin1();
            if (reply.type() == QDBusMessage::ReplyMessage && !id.contains('\n')) {
                m_busId = id;
            }
        }
    }
    return *m_busId;
}

// QLockFile wrote its lines: the bus follows them.
Instance::Lock Instance::taken()
{
    const QByteArray line = busId() + '\n';
    const int fd = ::open(QFile::encodeName(m_lockFile).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::write(fd, line.constData(), size_t(line.size())) != line.size()) {
        qCWarning(lcInstance) << "cannot name the bus in the lock file" << m_lockFile << std::strerror(errno);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return Lock::Taken;
}

// A holder on this start's bus that did not answer is busy or hangs; one that answers on another
// bus or on none is out of this start's reach. Where the lock file names no bus (another build's),
// or this start has none, it cannot be told where the holder is, and it is taken as busy.
Instance::Lock Instance::held()
{
    textfile::FileReader file(m_lockFile);
    QByteArray record;
    if (!file.isOpen() || !file.read(0, 4096, record)) {
        return Lock::Held;
    }
    const QList<QByteArray> lines = record.split('\n');
    const QByteArray ours = busId();
    if (lines.size() < 7 || ours.isEmpty() || lines[5] == ours) {
        return Lock::Held;
    }
    qCWarning(lcInstance) << "the holder answers on another bus than this start's:" << lines[5] << "not" << ours;
    return Lock::HeldElsewhere;
}

Instance::Lock Instance::lock()
{
    if (m_lock->isLocked() || m_freeLock->held() || m_freeLock->take(busId())) {
        return Lock::Taken;
    }
    // QLockFile reads whatever is there, and waits for good at a FIFO without a writer. The
    // program's lock is never a link, and one that leads nowhere would tell no holder.
    const QByteArray path = QFile::encodeName(m_lockFile);
    struct stat there {
    };
    if (::lstat(path.constData(), &there) == 0) {
        if (!S_ISREG(there.st_mode)) {
            qCWarning(lcInstance) << "no regular file at the lock file's path:" << m_lockFile;
            return Lock::NotAFile;
        }
        // A lock file that cannot be read tells no holder, and one that cannot be written cannot
        // be taken over; on a read-only disk it guards nothing, as one that cannot be made.
        const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
        } else if (errno != ENOENT && errno != EROFS) {
            m_lockError = errno;
            qCWarning(lcInstance) << "cannot open the lock file" << m_lockFile << std::strerror(errno);
            return Lock::Unopenable;
        }
    }
    if (m_lock->tryLock(0)) {
        return taken();
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        // A lock file without its holder (a crash while it was written) would lock the files for
        // good; one that another start is writing right now says who holds it within a moment.
        if (!m_lock->getLockInfo(&pid, &host, &program) && !m_lock->tryLock(lockWritingMs)) {
            if (!m_lock->getLockInfo(&pid, &host, &program)) {
                qCWarning(lcInstance) << "a lock file without its holder is taken over";
                m_lock->removeStaleLockFile();
                return m_lock->tryLock(0) ? taken() : held();
            }
        }
        if (m_lock->isLocked()) {
            return taken();
        }
        qCWarning(lcInstance) << "the files are held by" << program << pid << "on" << host;
        return held();
    }
    // A lock file that cannot be written (a read-only settings folder) guards nothing: the
    // program may run on the bus name alone, as it must run somewhere.
    qCWarning(lcInstance) << "cannot make the lock file" << m_lockFile << m_lock->error();
    return Lock::Unmade;
}

FileWatch::FileWatch(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(QFileInfo(path).absoluteFilePath())
    , m_watcher(new QFileSystemWatcher(this))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        rewatch();
        Q_EMIT changed();
    });
    auto changedNow = [this](const QString &) {
        m_settle.start();
    };
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changedNow);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this, changedNow](const QString &dir) {
        // The folder changes for every file in it; only this file's coming and going counts.
        const bool exists = QFileInfo::exists(m_path);
        if (exists != m_watcher->files().contains(m_path)) {
            changedNow(dir);
        }
    });
    rewatch();
}

FileWatch::~FileWatch() = default;

void FileWatch::rewatch()
{
    const QString folder = QFileInfo(m_path).absolutePath();
    QDir().mkpath(folder);
    if (!m_watcher->directories().contains(folder)) {
        m_watcher->addPath(folder);
    }
    // A file replaced by a rename is a new file, which must be watched again.
    if (!m_watcher->files().isEmpty()) {
        m_watcher->removePaths(m_watcher->files());
    }
    if (QFileInfo::exists(m_path)) {
        m_watcher->addPath(m_path);
    }
}

} // namespace platform

#include "instance.moc"
#include "moc_instance.cpp"
