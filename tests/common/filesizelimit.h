#pragma once

// A file-size limit on the test's process (RLIMIT_FSIZE), which makes a write fail past it as a
// full disk does: the write that would pass it writes what fits and the next fails (EFBIG, its
// signal ignored meanwhile). Also for root, whom no file permission stops.

#include <csignal>
#include <sys/resource.h>

namespace testing_support
{

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old {
    };
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace testing_support
