#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// A FIFO at a path, for tests that reading it never waits. A reader that does wait for a writer
// is let through after the timeout (the guard opens the writing end and closes it, which reads as
// the end of the file), and so is every reader after it until the guard finishes, so that a
// failing test ends instead of hanging the suite.
class FifoGuard
{
public:
    explicit FifoGuard(const QString &path, std::chrono::milliseconds timeout = std::chrono::seconds(3))
        : m_path(QFile::encodeName(path))
        , m_made(::mkfifo(m_path.constData(), 0600) == 0)
    {
        m_watchdog = std::thread([this, timeout] {
            std::unique_lock lock(m_mutex);
            if (m_stopped.wait_for(lock, timeout, [this] {
                    return m_done;
                })) {
                return;
            }
            m_releasedReader = true;
            do {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                }
            } while (!m_stopped.wait_for(lock, std::chrono::milliseconds(50), [this] {
                return m_done;
            }));
        });
    }
    ~FifoGuard()
    {
        (void)finish();
    }
    FifoGuard(const FifoGuard &) = delete;
    FifoGuard &operator=(const FifoGuard &) = delete;

    [[nodiscard]] bool made() const
    {
        return m_made;
    }

    // Stops the watchdog; true when a reader had waited on the FIFO until the timeout.
    [[nodiscard]] bool finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_stopped.notify_all();
        if (m_watchdog.joinable()) {
            m_watchdog.join();
        }
        return m_releasedReader;
    }

private:
    QByteArray m_path;
    bool m_made;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_done = false;
    bool m_releasedReader = false;
    std::thread m_watchdog;
};

// Ends the test program with a failure where what it guards has not ended by the deadline: a wait
// that no FifoGuard ends (a lock file retried for good at a FIFO) fails instead of holding the suite.
class Deadline
{
public:
    explicit Deadline(const char *what, std::chrono::seconds deadline = std::chrono::seconds(30))
    {
        m_watchdog = std::thread([this, what, deadline] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, deadline, [this] {
                    return m_done;
                })) {
                std::fprintf(stderr, "Failure: still waiting after the deadline: %s\n", what);
                std::_Exit(1);
            }
        });
    }
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_watchdog.join();
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watchdog;
};

// Something other than a file at a path, as another program can put there: a FIFO (guarded as
// above), a bound socket, a link to a device or a folder. Gone with the object, or at remove().
class NotAFile
{
public:
    enum class Kind { Fifo, Socket, Device, Folder };

    NotAFile(const QString &path, Kind kind)
        : m_path(path)
        , m_kind(kind)
    {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case Kind::Fifo:
            m_fifo = std::make_unique<FifoGuard>(path);
            m_made = m_fifo->made();
            break;
        case Kind::Socket: {
            m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            m_made = m_socket >= 0 && size_t(name.size()) < sizeof(address.sun_path);
            if (m_made) {
                std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
                m_made = ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
            }
            break;
        }
        case Kind::Device:
            m_made = ::symlink("/dev/zero", name.constData()) == 0;
            break;
        case Kind::Folder:
            m_made = ::mkdir(name.constData(), 0700) == 0;
            break;
        }
    }
    ~NotAFile()
    {
        remove();
    }
    NotAFile(const NotAFile &) = delete;
    NotAFile &operator=(const NotAFile &) = delete;

    [[nodiscard]] bool made() const
    {
        return m_made;
    }
    // True when a reader waited on the FIFO until the guard let it through.
    [[nodiscard]] bool waited()
    {
        return m_fifo && m_fifo->finish();
    }
    // Takes it away, so that the file can be put back.
    void remove()
    {
        if (m_fifo) {
            (void)m_fifo->finish();
        }
        if (m_made) {
            const QByteArray name = QFile::encodeName(m_path);
            m_kind == Kind::Folder ? ::rmdir(name.constData()) : ::unlink(name.constData());
            m_made = false;
        }
        if (m_socket >= 0) {
            ::close(m_socket);
            m_socket = -1;
        }
    }

private:
    QString m_path;
    Kind m_kind;
    bool m_made = false;
    std::unique_ptr<FifoGuard> m_fifo;
    int m_socket = -1;
};

// Each kind of NotAFile, named for a test's trace.
struct NotAFileKind {
    const char *name;
    NotAFile::Kind kind;
};
inline constexpr NotAFileKind notAFileKinds[] = {
    {"a FIFO", NotAFile::Kind::Fifo},
    {"a socket", NotAFile::Kind::Socket},
    {"a link to a device", NotAFile::Kind::Device},
    {"a folder", NotAFile::Kind::Folder},
};
