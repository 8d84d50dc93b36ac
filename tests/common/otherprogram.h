#pragma once

// Another program's writes of a store while the program runs, made without the program's file
// helpers (whose writes wait for the program's own): a copy renamed over the file, as sync tools
// and editors save, bytes appended to it, or bytes written into it with its size and time kept;
// and such a write made at the last moment of the program's own write.

#include "platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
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

// Bytes of the file's own size written into it, its modification time then set back as it was,
// as `cp -p`, `rsync --inplace -t` or a write followed by `touch -r` leave it: the same file, size
// and time, only the change time moved.
inline void writtenKeepingSizeAndTime(const QString &path, const QByteArray &bytes)
{
    struct stat before {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_EQ(qint64(before.st_size), bytes.size());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Runs `write` as another program's write of the file while it lives, the first `times` times the
// program replaces a file it read or wrote, at a moment `Set` names: after its new bytes are
// synced, right before its last look at the file (platform::textfile::setBeforeLastLook), or after
// that look found the file as it was, right before the rename (setBeforeRename); on the thread
// that writes.
template<void (*Set)(std::function<void(const QString &)>)>
class WriteAt
{
public:
    explicit WriteAt(std::function<void(const QString &path)> write, int times = 1)
        : m_write(std::move(write))
        , m_times(times)
    {
        Set([this](const QString &path) {
            if (m_calls.fetch_add(1) < m_times) {
                m_write(path);
            }
        });
    }
    WriteAt(const WriteAt &) = delete;
    WriteAt &operator=(const WriteAt &) = delete;
    ~WriteAt()
    {
        Set({});
    }

    // How many such moments came so far.
    [[nodiscard]] int looks() const
    {
        return m_calls.load();
    }

private:
    std::function<void(const QString &)> m_write;
    int m_times;
    std::atomic<int> m_calls = 0;
};
using WriteBeforeLastLook = WriteAt<&platform::textfile::setBeforeLastLook>;
using WriteBeforeRename = WriteAt<&platform::textfile::setBeforeRename>;

// A file system that cannot exchange two files, while it lives (platform::textfile::setExchangeless).
class Exchangeless
{
public:
    Exchangeless()
    {
        platform::textfile::setExchangeless(true);
    }
    Exchangeless(const Exchangeless &) = delete;
    Exchangeless &operator=(const Exchangeless &) = delete;
    ~Exchangeless()
    {
        platform::textfile::setExchangeless(false);
    }
};

// Another program's write, made at once or (`atLastLook`) at the program's next last look at a
// file it replaces, as WriteBeforeLastLook makes it, until stop().
class OtherWrite
{
public:
    OtherWrite(const std::function<void()> &write, bool atLastLook)
    {
        if (atLastLook) {
            m_atLastLook.emplace([write](const QString &) {
                write();
            });
        } else {
            write();
        }
    }

    void stop()
    {
        m_atLastLook.reset();
    }
    // How many last looks came while it waited for one.
    [[nodiscard]] int looks() const
    {
        return m_atLastLook ? m_atLastLook->looks() : 0;
    }
    // The moment, for a test's trace.
    [[nodiscard]] static const char *moment(bool atLastLook)
    {
        return atLastLook ? "while the file is put in place" : "before the write";
    }

private:
    std::optional<WriteBeforeLastLook> m_atLastLook;
};

} // namespace testing_support
