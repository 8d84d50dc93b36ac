#pragma once

#include "platform/clock.h"

#include <QDateTime>

#include <memory>

// Holds the program's two clocks, the wall clock and the steady one, for the life of the object.
// addSecs() and addMsecs() let time pass on both; set() moves the wall clock alone, as a user
// setting the computer's clock or a change of daylight saving time does.
class TestClock
{
public:
    explicit TestClock(const QDateTime &moment)
        : m_state(std::make_shared<State>(State {moment, 0}))
    {
        platform::clock::setNow([s = m_state] {
            return s->moment;
        });
        platform::clock::setElapsed([s = m_state] {
            return s->steadyMs;
        });
    }
    ~TestClock()
    {
        platform::clock::setNow({});
        platform::clock::setElapsed({});
    }
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    void set(const QDateTime &moment)
    {
        m_state->moment = moment;
    }
    void addSecs(qint64 seconds)
    {
        addMsecs(seconds * 1000);
    }
    void addMsecs(qint64 ms)
    {
        m_state->moment = m_state->moment.addMSecs(ms);
        m_state->steadyMs += ms;
    }

private:
    struct State {
        QDateTime moment;
        qint64 steadyMs;
    };
    std::shared_ptr<State> m_state;
};

inline QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}
