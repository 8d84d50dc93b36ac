#pragma once

// Another program's writes of a store while the program runs, made without the program's file
// helpers (whose writes wait for the program's own): a copy renamed over the file, as sync tools
// and editors save, or bytes appended to it; and such a write made at the last moment of the
// program's own write.

#include "platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <utility>

namespace testing_support
{

inline void renamedOver(const QString &path, const QByteArray &bytes)
{
    const QString copy = path + QStringLiteral(".toinen");
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
}

inline void appendedTo(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Runs `write` as another program's write of the file while it lives, the first `times` times the
// program replaces a file it read or wrote: after its new bytes are synced, right before its last
// look at the file (platform::textfile::setBeforeLastLook), on the thread that writes.
class WriteBeforeLastLook
{
public:
    explicit WriteBeforeLastLook(std::function<void(const QString &path)> write, int times = 1)
        : m_write(std::move(write))
        , m_times(times)
    {
        platform::textfile::setBeforeLastLook([this](const QString &path) {
            if (m_calls.fetch_add(1) < m_times) {
                m_write(path);
            }
        });
    }
    WriteBeforeLastLook(const WriteBeforeLastLook &) = delete;
    WriteBeforeLastLook &operator=(const WriteBeforeLastLook &) = delete;
    ~WriteBeforeLastLook()
    {
        platform::textfile::setBeforeLastLook({});
    }

    // How many last looks came so far.
    [[nodiscard]] int looks() const
    {
        return m_calls.load();
    }

private:
    std::function<void(const QString &)> m_write;
    int m_times;
    std::atomic<int> m_calls = 0;
};

} // namespace testing_support
