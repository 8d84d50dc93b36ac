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

// Milliseconds on a steady clock since the computer started, the time it slept in suspend
// included (CLOCK_BOOTTIME): only differences mean anything. It does not move when the wall clock
// is set or daylight saving time changes, and it runs on while the lid is closed, so it times
// running watches and countdowns: a step running when the computer sleeps ends at its time.
[[nodiscard]] qint64 elapsedMs();

// Replaces the steady clock; an empty function restores the system's.
void setElapsed(std::function<qint64()> source);

} // namespace clock
} // namespace platform
