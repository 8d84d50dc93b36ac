#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO at a path, for tests that reading it never waits. A reader that does wait for a writer
// is let through after the timeout (the guard opens the writing end and closes it, which reads as
// the end of the file), so that a failing test ends instead of hanging the suite.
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
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
            }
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
