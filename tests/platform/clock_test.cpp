#include "platform/clock.h"

#include "common/testclock.h"

#include <gtest/gtest.h>

#include <QThread>

using namespace platform;

TEST(Clock, SteadyClockGoesOnWithoutTheWallClock)
{
    const qint64 before = clock::elapsedMs();
    QThread::msleep(20);
    EXPECT_GE(clock::elapsedMs() - before, 15);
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
