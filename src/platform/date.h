#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace platform
{

// The calendar date with a time of day that the whole program passes around.
//
// Setting a field never fails: a value outside its range carries into the neighbouring unit
// (day 0 is the last day of the month before, day 32 of January is 1 February, month 13 is
// January of the next year, hour 24 is midnight of the next day). Weekdays run 1 = Sunday to
// 7 = Saturday. Total seconds count wall-clock seconds from 1 January 1904, 00:00, so a day is
// always 86 400 seconds and summer time plays no part.
class Date
{
public:
    // Seconds from 1904-01-01 00:00 to 1970-01-01 00:00.
    static constexpr qint64 secondsFrom1904To1970 = 2082844800;

    // 1 January 1904, 00:00:00.
    Date();
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit Date(const QDate &date);
    explicit Date(const QDateTime &dateTime);

    // The current local date and time, from platform::clock.
    [[nodiscard]] static Date now();
    [[nodiscard]] static Date fromTotalSeconds(qint64 seconds);

    [[nodiscard]] int year() const
    {
        return m_year;
    }
    [[nodiscard]] int month() const
    {
        return m_month;
    }
    [[nodiscard]] int day() const
    {
        return m_day;
    }
    [[nodiscard]] int hour() const
    {
        return m_hour;
    }
    [[nodiscard]] int minute() const
    {
        return m_minute;
    }
    [[nodiscard]] int second() const
    {
        return m_second;
    }

    // 1 = Sunday … 7 = Saturday.
    [[nodiscard]] int dayOfWeek() const;
    // 1 … 366.
    [[nodiscard]] int dayOfYear() const;

    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    void setHour(int hour);
    void setMinute(int minute);
    void setSecond(int second);
    // Sets every field at once; out-of-range values carry as for the single setters.
    void set(int year, int month, int day, int hour, int minute, int second);
    // Adds days, keeping the time of day.
    void addDays(qint64 days);

    [[nodiscard]] qint64 totalSeconds() const;
    void setTotalSeconds(qint64 seconds);

    // The first moment, in seconds since 1970 UTC, at which the local clock shows this date and
    // time or a later one: for a time that the spring change of summer time skips, the end of the
    // gap; for one of the hour repeated in autumn, its first pass.
    [[nodiscard]] qint64 reachedAt() const;

    // D.M.YYYY, no leading zeros; the program's short date, never the locale's.
    [[nodiscard]] QString shortDate() const;
    // YYYY-MM-DD.
    [[nodiscard]] QString sqlDate() const;
    // YYYY-MM-DD HH:MM:SS.
    [[nodiscard]] QString sqlDateTime() const;
    // HH:MM:SS.
    [[nodiscard]] QString shortTime() const;
    // Reads YYYY-MM-DD or YYYY-MM-DD HH:MM[:SS]; the fields must form a real date and time.
    [[nodiscard]] static std::optional<Date> fromSql(QStringView text);

    [[nodiscard]] QDate toQDate() const;
    [[nodiscard]] QDateTime toQDateTime() const;

    friend bool operator==(const Date &a, const Date &b)
    {
        return a.totalSeconds() == b.totalSeconds();
    }
    friend std::strong_ordering operator<=>(const Date &a, const Date &b)
    {
        return a.totalSeconds() <=> b.totalSeconds();
    }

private:
    int m_year = 1904;
    int m_month = 1;
    int m_day = 1;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};

// The platform's reading of a date text: D.M.YYYY, D.M.YY (2000 added) or YYYY-MM-DD, each
// field a number and the whole a real calendar date. Anything else gives no date.
[[nodiscard]] std::optional<Date> parseDate(QStringView text);

} // namespace platform
