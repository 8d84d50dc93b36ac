#pragma once

// Runs the event loop until a condition holds, for tests of asynchronous code.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace testing_support
{

// True when `condition` became true before the timeout. The wait ends as soon as it holds; the
// bound is for a busy machine (the whole suite at once, under the sanitizers), not a speed goal.
template<class Condition>
bool waitFor(Condition condition, int timeoutMs = 60'000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// True when `timer` timed out, its receivers' slots run, before the timeout. For a timer a test
// sets to tick now: a fixed wait for that tick misses it on a busy machine.
inline bool waitForTimeout(QTimer &timer, int timeoutMs = 60'000)
{
    bool ticked = false;
    const QMetaObject::Connection connection = QObject::connect(&timer, &QTimer::timeout, &timer, [&ticked] {
        ticked = true;
    });
    const bool result = waitFor(
        [&ticked] {
            return ticked;
        },
        timeoutMs);
    QObject::disconnect(connection);
    return result;
}

// Runs the event loop for a while.
inline void spin(int ms)
{
    waitFor(
        [] {
            return false;
        },
        ms);
}

} // namespace testing_support
