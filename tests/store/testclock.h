/*
 * Pins the time that platform::clock reports by installing a callback which reads one shared
 * moment, so set() and addSecs() show at the next reading. The destructor hands setNow() an empty
 * value in place of the callback.
 */
#pragma once

#include "platform/clock.h"

#include <QDateTime>

#include <memory>

// Holds the program's clock at a moment for the life of the object; set() moves it.
class TestClock
{
public:
    explicit TestClock(const QDateTime &moment)
        : m_moment(std::make_shared<QDateTime>(moment))
    {
        // The callback holds its own share of the moment, so the value lives as long as either
        // needs it.
        platform::clock::setNow([m = m_moment] {
            return *m;
        });
    }
    ~TestClock()
    {
        platform::clock::setNow({});
    }
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    void set(const QDateTime &moment)
    {
        *m_moment = moment;
    }
    void addSecs(qint64 seconds)
    {
        *m_moment = m_moment->addSecs(seconds);
    }

private:
    std::shared_ptr<QDateTime> m_moment;
};

inline QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}
