#pragma once

// Runs the event loop until a condition holds, for tests of asynchronous code.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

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
