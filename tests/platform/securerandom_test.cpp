#include "platform/securerandom.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <span>
#include <sys/time.h>

namespace
{

void eiMitaan(int)
{
}

// A timer signal every millisecond with a handler and no restart, as a program with timers gets:
// a long getrandom(2) then returns short.
class Keskeytykset
{
public:
    Keskeytykset()
    {
        struct sigaction toimi {};
        toimi.sa_handler = eiMitaan;
        sigaction(SIGALRM, &toimi, &m_ennen);
        const itimerval joka {.it_interval = {0, 1000}, .it_value = {0, 1000}};
        setitimer(ITIMER_REAL, &joka, nullptr);
    }
    ~Keskeytykset()
    {
        const itimerval pois {};
        setitimer(ITIMER_REAL, &pois, nullptr);
        sigaction(SIGALRM, &m_ennen, nullptr);
    }

private:
    struct sigaction m_ennen {};
};

} // namespace

// More than one call of the kernel gives (32 MiB), under timer signals: every byte is filled, so
// the zero bytes are as many as chance makes them (1 in 256, within ten standard deviations),
// where a stretch left as it was would add thousands.
TEST(SecureRandom, FillsTheWholeBufferThroughShortReads)
{
    QByteArray tavut(48 * 1024 * 1024, '\0');
    {
        const Keskeytykset keskeytykset;
        ASSERT_TRUE(platform::securerandom::fill(std::as_writable_bytes(std::span(tavut.data(), std::size_t(tavut.size())))));
    }
    const double odotettu = double(tavut.size()) / 256;
    const auto nollia = std::count(tavut.cbegin(), tavut.cend(), '\0');
    EXPECT_NEAR(double(nollia), odotettu, 10 * std::sqrt(odotettu));
}

// A test's stand-in takes every fill, and its failure is the fill's; an empty one gives the
// kernel's source back.
TEST(SecureRandom, AStandInSourceTakesTheFillsUntilItIsRemoved)
{
    int kutsuja = 0;
    platform::securerandom::setSource([&kutsuja](std::span<std::byte>) {
        ++kutsuja;
        return false;
    });
    std::array<std::byte, 8> tavut {};
    EXPECT_FALSE(platform::securerandom::fill(tavut));
    EXPECT_EQ(kutsuja, 1);
    platform::securerandom::setSource({});
    EXPECT_TRUE(platform::securerandom::fill(tavut));
    EXPECT_EQ(kutsuja, 1);
}
