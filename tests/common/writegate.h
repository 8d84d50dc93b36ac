#pragma once

// Holds the background writer of platform::textfile on a write of its own, so that a test sees
// which code waits for the writes asked after it and which does not.

#include "platform/textfile.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace testing_support
{

class WriteGate
{
public:
    // Asks for a write of `path` that starts only once the gate opens.
    explicit WriteGate(const QString &path)
    {
        std::shared_future<void> opened = m_open.get_future().share();
        platform::textfile::writeBytesInBackground(path, [opened] {
            opened.wait();
            return QByteArray("gate");
        });
    }
    WriteGate(const WriteGate &) = delete;
    WriteGate &operator=(const WriteGate &) = delete;
    ~WriteGate()
    {
        open();
        if (m_opener.joinable()) {
            m_opener.join();
        }
    }

    void open()
    {
        std::call_once(m_once, [this] {
            m_open.set_value();
        });
    }
    // Opens it from another thread after a while, for a test whose main thread is to wait.
    void openAfter(std::chrono::milliseconds delay)
    {
        m_opener = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            open();
        });
    }

private:
    std::promise<void> m_open;
    std::once_flag m_once;
    std::thread m_opener;
};

} // namespace testing_support
