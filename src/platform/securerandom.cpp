#include "platform/securerandom.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace platform::securerandom
{

namespace
{
Q_LOGGING_CATEGORY(lcSecureRandom, "orvelia.platform.securerandom")

Source &standIn()
{
    static Source source;
    return source;
}

bool fromKernel(std::span<std::byte> bytes)
{
    // One call gives at most 32 MiB, and a signal can cut a large request short: go on from there.
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            qCWarning(lcSecureRandom) << "the system's random source gives nothing:" << std::strerror(errno);
            return false;
        }
        filled += std::size_t(n);
    }
    return true;
}
} // namespace

bool fill(std::span<std::byte> bytes)
{
    return standIn() ? standIn()(bytes) : fromKernel(bytes);
}

void setSource(Source source)
{
    standIn() = std::move(source);
}

} // namespace platform::securerandom
