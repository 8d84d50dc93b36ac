/*
 * Gives the wall time and a steady time, each from its own replaceable function while one is set
 * and from the system otherwise. The readers test the function on every call, so a replacement, or
 * an empty function that ends it, takes effect at the next reading.
 */
#include "clock.h"

#include <algorithm>
#include <ctime>

namespace platform::clock
{

namespace
{
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> fn;
    return fn;
}
std::function<qint64()> &elapsedSource()
{
    static std::function<qint64()> fn;
    return fn;
}
} // namespace

QDateTime now()
{
    if (const auto &fn = source()) {
        return fn();
    }
    return QDateTime::currentDateTime();
}

LocalTime localNow()
{
    if (const auto &fn = source()) {
        const QDateTime nyt = fn();
        return {nyt.date(), nyt.time()};
    }
    thread_local qint64 vyohykeLuettu = 0;
    timespec nyt {};
    ::clock_gettime(CLOCK_REALTIME, &nyt);
    const qint64 ms = qint64(nyt.tv_sec) * 1000 + nyt.tv_nsec / 1'000'000;
    // The first test catches a wall clock set back: the difference is then negative, and the zone
    // would not be read again until the clock had caught up. localtime_r() need not read the zone
    // itself.
    if (ms < vyohykeLuettu || ms - vyohykeLuettu >= 1000) {
        ::tzset();
        vyohykeLuettu = ms;
    }
    tm paikallinen {};
    ::localtime_r(&nyt.tv_sec, &paikallinen);
    // A leap second is shown as the second before it.
    return {QDate(paikallinen.tm_year + 1900, paikallinen.tm_mon + 1, paikallinen.tm_mday),
        QTime(paikallinen.tm_hour, paikallinen.tm_min, std::min(paikallinen.tm_sec, 59), int(ms % 1000))};
}

void setNow(std::function<QDateTime()> fn)
{
    source() = std::move(fn);
}

qint64 elapsedMs()
{
    if (const auto &fn = elapsedSource()) {
        return fn();
    }
    // QElapsedTimer counts on CLOCK_MONOTONIC, which stands still while the computer sleeps.
    timespec hetki {};
    ::clock_gettime(CLOCK_BOOTTIME, &hetki);
    return qint64(hetki.tv_sec) * 1000 + hetki.tv_nsec / 1'000'000;
}

void setElapsed(std::function<qint64()> fn)
{
    elapsedSource() = std::move(fn);
}

} // namespace platform::clock
