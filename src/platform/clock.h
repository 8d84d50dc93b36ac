#pragma once

#include <QDateTime>

#include <functional>

namespace platform
{

// The one source of "now" for the whole program, so that tests can hold time still or move it.
// Core code asks here instead of QDateTime::currentDateTime().
namespace clock
{

[[nodiscard]] QDateTime now();

// now() to the second, without making a QDateTime: each local QDateTime reads the time zone again
// (a stat of its file), and a painted calendar asks for today in every day cell. The time zone is
// read again at most once a second, so that a new one is seen within that.
struct LocalTime {
    QDate date;
    QTime time;
};
[[nodiscard]] LocalTime localNow();

[[nodiscard]] inline QDate today()
{
    return localNow().date;
}

// Replaces the clock; an empty function restores the system clock.
void setNow(std::function<QDateTime()> source);

// Milliseconds on a steady clock from an arbitrary start: only differences mean anything. It does
// not move when the wall clock is set or daylight saving time changes, so it times running watches.
[[nodiscard]] qint64 elapsedMs();

// Replaces the steady clock; an empty function restores the system's.
void setElapsed(std::function<qint64()> source);

} // namespace clock
} // namespace platform
