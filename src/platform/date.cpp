/*
 * Keeps a wall-clock date and time as six fields and calculates by way of day numbers: fields
 * become a count of days, carries are added to it, and the count becomes fields again. The field
 * setters all go through set, addDays through the total seconds, and both routes leave the fields
 * in range. The text readers refuse an impossible date before they construct one, since
 * construction would carry it. UTC offsets matter in reachedAt, which searches for the moment when
 * the clock skips the time.
 */
#include "date.h"

#include "clock.h"


#include <algorithm>
#include <array>

namespace platform
{

namespace
{

// C++ division truncates towards zero, which would put days before an epoch in the wrong week or
// era: -1 / 7 is 0, while this gives -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// For a positive b the result is 0 to b - 1, also for a negative a: -1 modulo 7 is 6.
qint64 floorMod(qint64 a, qint64 b)
{
    return a - floorDiv(a, b) * b;
}

// Days since 1970-01-01 in the proleptic Gregorian calendar with a year 0
// (H. Hinnant, "chrono-Compatible Low-Level Date Algorithms").
qint64 daysFromCivil(qint64 y, qint64 m, qint64 d)
{
    // The year is counted from March, so that a leap day comes last and shifts no month after it.
    y -= m <= 2;
    const qint64 era = floorDiv(y, 400);
    const qint64 yoe = y - era * 400;
    // March is month 0 here and February month 11: 1 February gives (153 * 11 + 2) / 5 = day 337.
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, int &year, int &month, int &day)
{
    z += 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, it gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 d = doy - (153 * mp + 2) / 5 + 1;
    const qint64 m = mp < 10 ? mp + 3 : mp - 9;
    year = int(yoe + era * 400 + (m <= 2));
    month = int(m);
    day = int(d);
}

constexpr qint64 secondsPerDay = 86400;
// This is -24107 days. It must agree with secondsFrom1904To1970, which is 24107 * 86400, because
// reachedAt uses both.
const qint64 epoch1904 = daysFromCivil(1904, 1, 1);

} // namespace

Date::Date() = default;

Date::Date(int year, int month, int day, int hour, int minute, int second)
{
    set(year, month, day, hour, minute, second);
}

Date::Date(const QDate &date)
{
    // 2440588 is the Julian day of 1970-01-01; toQDate adds it back.
    civilFromDays(date.toJulianDay() - 2440588, m_year, m_month, m_day);
}

Date::Date(const QDateTime &dateTime)
    : Date(dateTime.date())
{
    // Takes the time as the value shows it, without converting its zone; milliseconds are dropped.
    const QTime t = dateTime.time();
    m_hour = t.hour();
    m_minute = t.minute();
    m_second = t.second();
}

Date Date::now()
{
    const clock::LocalTime nyt = clock::localNow();
    return Date(nyt.date.year(), nyt.date.month(), nyt.date.day(), nyt.time.hour(), nyt.time.minute(), nyt.time.second());
}

Date Date::fromTotalSeconds(qint64 seconds)
{
    Date d;
    d.setTotalSeconds(seconds);
    return d;
}

int Date::dayOfWeek() const
{
    // 1970-01-01 was a Thursday (5 when Sunday is 1).
    const qint64 days = daysFromCivil(m_year, m_month, m_day);
    return int(floorMod(days + 4, 7)) + 1;
}

int Date::dayOfYear() const
{
    return int(daysFromCivil(m_year, m_month, m_day) - daysFromCivil(m_year, 1, 1)) + 1;
}

void Date::setYear(int year)
{
    set(year, m_month, m_day, m_hour, m_minute, m_second);
}

// The old day is kept and may carry: 31 January 2023 set to month 2 becomes 3 March. To change
// several fields, call set once, as the order of single setters can change the result.
void Date::setMonth(int month)
{
    set(m_year, month, m_day, m_hour, m_minute, m_second);
}

void Date::setDay(int day)
{
    set(m_year, m_month, day, m_hour, m_minute, m_second);
}

void Date::setHour(int hour)
{
    set(m_year, m_month, m_day, hour, m_minute, m_second);
}

void Date::setMinute(int minute)
{
    set(m_year, m_month, m_day, m_hour, minute, m_second);
}

void Date::setSecond(int second)
{
    set(m_year, m_month, m_day, m_hour, m_minute, second);
}

// Months carry before days, so the day is counted from the first of the final month. For 2023,
// month 14, day 0, hour 25: the month becomes February 2024, day 0 steps back one day, the hours
// carry one forward, and the result is 1 February 2024, 01:00.
void Date::set(int year, int month, int day, int hour, int minute, int second)
{
    qint64 secs = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    const qint64 dayCarry = floorDiv(secs, secondsPerDay);
    secs = floorMod(secs, secondsPerDay);
    const qint64 months = qint64(month) - 1;
    const qint64 y = qint64(year) + floorDiv(months, 12);
    const qint64 m = floorMod(months, 12) + 1;
    const qint64 days = daysFromCivil(y, m, 1) + (qint64(day) - 1) + dayCarry;
    civilFromDays(days, m_year, m_month, m_day);
    m_hour = int(secs / 3600);
    m_minute = int(secs % 3600 / 60);
    m_second = int(secs % 60);
}

void Date::addDays(qint64 days)
{
    setTotalSeconds(totalSeconds() + days * secondsPerDay);
}

qint64 Date::totalSeconds() const
{
    // In 64 bits, since the count from 1904 passes the range of a 32-bit int in 1972.
    return (daysFromCivil(m_year, m_month, m_day) - epoch1904) * secondsPerDay + qint64(m_hour) * 3600 + qint64(m_minute) * 60 + m_second;
}

qint64 Date::reachedAt() const
{
    // The local reading counted as if it were UTC; taking an offset from it gives a candidate for
    // the real moment.
    const qint64 wall = totalSeconds() - secondsFrom1904To1970;
    const auto offsetAt = [](qint64 utc) {
        return qint64(QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc());
    };
    const auto shows = [&offsetAt](qint64 utc) {
        return utc + offsetAt(utc);
    };
    // The offsets a day before and a day after: a change of summer time comes at most once
    // between them.
    const qint64 first = wall - offsetAt(wall - secondsPerDay);
    const qint64 second = wall - offsetAt(wall + secondsPerDay);
    const qint64 low = std::min(first, second);
    const qint64 high = std::max(first, second);
    // In the repeated hour both candidates show the wanted time, so the earlier must be tried
    // first.
    if (shows(low) == wall) {
        return low;
    }
    if (shows(high) == wall) {
        return high;
    }
    // The search below needs low to show less than wall and high to show more; otherwise the
    // offset of the day before decides.
    if (shows(low) > wall || shows(high) < wall) {
        return first;
    }
    // Skipped: the clock passes the time between the two, where it only moves forward.
    qint64 before = low;
    qint64 after = high;
    // Before stays short of the wanted time and after stays past it, until they are one second
    // apart. If 03:00 jumps to 04:00, then 03:30 has candidates showing 02:30 and 04:30, and the
    // search ends at 04:00.
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        (shows(middle) < wall ? before : after) = middle;
    }
    return after;
}

void Date::setTotalSeconds(qint64 seconds)
{
    // Rounding down keeps the time of day positive: -1 second is day -1 and 86399 seconds, 31
    // December 1903, 23:59:59.
    const qint64 days = floorDiv(seconds, secondsPerDay);
    const qint64 rest = floorMod(seconds, secondsPerDay);
    civilFromDays(epoch1904 + days, m_year, m_month, m_day);
    m_hour = int(rest / 3600);
    m_minute = int(rest % 3600 / 60);
    m_second = int(rest % 60);
}

QString Date::shortDate() const
{
    return QString::number(m_day) + u'.' + QString::number(m_month) + u'.' + QString::number(m_year);
}

QString Date::sqlDate() const
{
    if (m_year < 0 || m_year > 9999) {
        return QStringLiteral("%1-%2-%3").arg(m_year, 4, 10, QLatin1Char('0')).arg(m_month, 2, 10, QLatin1Char('0')).arg(m_day, 2, 10, QLatin1Char('0'));
    }
    // Digit by digit, without the cost of general formatting: every drawn day and every stored
    // record asks for it.
    const auto numero = [](int arvo) {
        return char16_t(u'0' + arvo);
    };
    const char16_t text[10] = {numero(m_year / 1000),
        numero(m_year / 100 % 10),
        numero(m_year / 10 % 10),
        numero(m_year % 10),
        u'-',
        numero(m_month / 10),
        numero(m_month % 10),
        u'-',
        numero(m_day / 10),
        numero(m_day % 10)};
    // The length is passed because the array has no terminating zero.
    return QString::fromUtf16(text, 10);
}

QString Date::shortTime() const
{
    const auto numero = [](int arvo) {
        return char16_t(u'0' + arvo);
    };
    const char16_t text[8] = {numero(m_hour / 10), numero(m_hour % 10), u':', numero(m_minute / 10), numero(m_minute % 10), u':', numero(m_second / 10), numero(m_second % 10)};
    return QString::fromUtf16(text, 8);
}

QString Date::sqlDateTime() const
{
    // Such a year may not fit the 19 characters below.
    if (m_year < 0 || m_year > 9999) {
        return sqlDate() + u' ' + shortTime();
    }
    // In one piece: a list of thousands of tasks or memos asks for one per date it shows.
    QString text(19, Qt::Uninitialized);
    char16_t *c = reinterpret_cast<char16_t *>(text.data());
    const auto kaksi = [&c](int arvo, char16_t jalkeen) {
        *c++ = char16_t(u'0' + arvo / 10);
        *c++ = char16_t(u'0' + arvo % 10);
        if (jalkeen) {
            *c++ = jalkeen;
        }
    };
    // The calls write 2 + 5 * 3 + 2 = 19 characters, exactly the uninitialised length; a change to
    // either must change the other.
    kaksi(m_year / 100, 0);
    kaksi(m_year % 100, u'-');
    kaksi(m_month, u'-');
    kaksi(m_day, u' ');
    kaksi(m_hour, u':');
    kaksi(m_minute, u':');
    kaksi(m_second, 0);
    return text;
}

std::optional<Date> Date::fromSql(QStringView text)
{
    // YYYY-M[M]-D[D], then optionally a space or T, H[H]:MM and optionally :SS, in ASCII digits.
    // Read by hand: a list of ten thousand memos reads a date for every row as it opens.
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    // Reads at most enintaan digits and leaves the rest for the next check: in "2024-123" the
    // month takes 12, and the 3 is then refused as a separator.
    const auto numero = [&](int vahintaan, int enintaan) -> std::optional<int> {
        int arvo = 0;
        int numeroita = 0;
        while (i < t.size() && numeroita < enintaan && t[i] >= u'0' && t[i] <= u'9') {
            arvo = arvo * 10 + (t[i].unicode() - u'0');
            ++i;
            ++numeroita;
        }
        return numeroita >= vahintaan ? std::optional(arvo) : std::nullopt;
    };
    // Moves on only when a character matches, so an optional part can be tried without losing the
    // place.
    const auto merkki = [&](auto... sallitut) {
        if (i < t.size() && ((t[i] == sallitut) || ...)) {
            ++i;
            return true;
        }
        return false;
    };
    const std::optional<int> y = numero(4, 4);
    if (!y || !merkki(u'-')) {
        return std::nullopt;
    }
    const std::optional<int> mo = numero(1, 2);
    if (!mo || !merkki(u'-')) {
        return std::nullopt;
    }
    const std::optional<int> d = numero(1, 2);
    if (!d) {
        return std::nullopt;
    }
    std::optional<int> h = 0;
    std::optional<int> mi = 0;
    std::optional<int> s = 0;
    if (merkki(u' ', u'T')) {
        h = numero(1, 2);
        if (!h || !merkki(u':') || !(mi = numero(2, 2))) {
            return std::nullopt;
        }
        if (merkki(u':') && !(s = numero(2, 2))) {
            return std::nullopt;
        }
    }
    // Checked before constructing, as the constructor would turn 30 February into a day in March.
    // Text left over is refused too.
    if (i != t.size() || !QDate::isValid(*y, *mo, *d) || *h > 23 || *mi > 59 || *s > 59) {
        return std::nullopt;
    }
    return Date(*y, *mo, *d, *h, *mi, *s);
}

QDate Date::toQDate() const
{
    // Goes by day number, not by fields, because QDate has no year 0 and this calendar does.
    return QDate::fromJulianDay(daysFromCivil(m_year, m_month, m_day) + 2440588);
}

QDateTime Date::toQDateTime() const
{
    return QDateTime(toQDate(), QTime(m_hour, m_minute, m_second));
}

std::optional<Date> parseDate(QStringView text)
{
    const QStringView t = text.trimmed();
    // D.M.YY or D.M.YYYY, the day and the month in one or two digits. Read by hand: lists of
    // hundreds of dates are read this way while the first window is made.
    std::array<int, 3> kentat {};
    std::array<int, 3> numerot {};
    qsizetype i = 0;
    for (std::size_t k = 0; k < kentat.size(); ++k) {
        // Five digits are let in so that a year of five can be told from one of four and refused;
        // the limit also keeps the number small.
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9' && numerot[k] < 5) {
            kentat[k] = kentat[k] * 10 + (t[i].unicode() - u'0');
            ++numerot[k];
            ++i;
        }
        if (k < 2 && i < t.size() && t[i] == u'.') {
            ++i;
        } else if (k < 2) {
            // The counts not reached stay 0, so the test below fails and the text is tried as
            // YYYY-MM-DD.
            break;
        }
    }
    if (i == t.size() && numerot[0] >= 1 && numerot[0] <= 2 && numerot[1] >= 1 && numerot[1] <= 2 && (numerot[2] == 2 || numerot[2] == 4)) {
        const int y = numerot[2] == 2 ? kentat[2] + 2000 : kentat[2];
        if (!QDate::isValid(y, kentat[1], kentat[0])) {
            return std::nullopt;
        }
        return Date(y, kentat[1], kentat[0]);
    }
    // The colon test refuses a written midnight such as "2024-01-02 00:00", whose fields alone
    // look like a bare date.
    if (auto sql = Date::fromSql(t); sql && sql->hour() == 0 && sql->minute() == 0 && sql->second() == 0 && !t.contains(u':')) {
        return sql;
    }
    return std::nullopt;
}

} // namespace platform
