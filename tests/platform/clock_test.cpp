#include "platform/clock.h"

#include "common/testclock.h"

#include <gtest/gtest.h>

#include <QThread>

#include <ctime>

using namespace platform;

TEST(Clock, SteadyClockGoesOnWithoutTheWallClock)
{
    const qint64 before = clock::elapsedMs();
    QThread::msleep(20);
    EXPECT_GE(clock::elapsedMs() - before, 15);
}

// The steady clock is the one that runs on while the computer sleeps, as a countdown started
// before the lid was closed needs it: its reading lies between two readings of that clock.
TEST(Clock, SteadyClockRunsOnThroughSuspend)
{
    const auto kaynnistyksesta = [] {
        timespec hetki {};
        ::clock_gettime(CLOCK_BOOTTIME, &hetki);
        return qint64(hetki.tv_sec) * 1000 + hetki.tv_nsec / 1'000'000;
    };
    for (int i = 0; i < 3; ++i) {
        const qint64 ennen = kaynnistyksesta();
        const qint64 lukema = clock::elapsedMs();
        const qint64 jalkeen = kaynnistyksesta();
        EXPECT_GE(lukema, ennen);
        EXPECT_LE(lukema, jalkeen);
        QThread::msleep(5);
    }
}

// A test clock lets time pass on both clocks, while setting the wall clock leaves the steady one.
TEST(Clock, TestClockStepsBothAndJumpsTheWallClockAlone)
{
    TestClock kello(at(2026, 3, 29, 2, 59, 59));
    const qint64 alku = clock::elapsedMs();
    kello.addMsecs(1500);
    EXPECT_EQ(clock::elapsedMs() - alku, 1500);
    EXPECT_EQ(clock::now(), at(2026, 3, 29, 2, 59, 59).addMSecs(1500));
    kello.set(at(2026, 3, 29, 5, 0, 0));
    EXPECT_EQ(clock::elapsedMs() - alku, 1500);
    EXPECT_EQ(clock::now(), at(2026, 3, 29, 5, 0, 0));
}

// Today is kept between calls, but a new time zone shows within a second, and a test clock's
// midnight at once.
TEST(Clock, TodayFollowsTheTimeZoneAndTheTestClock)
{
    const bool vyohykeAsetettu = qEnvironmentVariableIsSet("TZ");
    const QByteArray vyohyke = qgetenv("TZ");
    // 25 hours apart: their dates always differ.
    qputenv("TZ", "Pacific/Kiritimati");
    const QDate idassa = clock::today();
    EXPECT_EQ(idassa, QDate::currentDate());
    qputenv("TZ", "Pacific/Pago_Pago");
    QThread::msleep(1050);
    EXPECT_EQ(clock::today(), QDate::currentDate());
    EXPECT_NE(clock::today(), idassa);
    if (vyohykeAsetettu) {
        qputenv("TZ", vyohyke);
    } else {
        qunsetenv("TZ");
    }
    {
        TestClock kello(at(2026, 12, 31, 23, 59, 59).addMSecs(900));
        EXPECT_EQ(clock::today(), QDate(2026, 12, 31));
        kello.addMsecs(200);
        EXPECT_EQ(clock::today(), QDate(2027, 1, 1));
    }
}
