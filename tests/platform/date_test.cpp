/*
 * Checks platform::Date, which carries fields out of range into the neighbouring units and counts
 * seconds from 1904. The tests go from the fields to that count, on to moments of real time, and
 * then to the texts the date writes and reads. The constructor and the setters carry an impossible
 * date onwards, while the readers fromSql and parseDate give no value for it, so the tables expect
 * opposite things of the same fields. reachedAt depends on the time zone the tests run in, and the
 * test of now() replaces the clock for the whole process and has to put it back.
 */
#include "platform/date.h"

#include "common/printers.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{
// Bare expected numbers: a Date here would pass through the very carrying that is being tested.
struct Ymd {
    int y, m, d;
};
// Checks the fields one by one, without stopping at the first that differs, so a failure shows
// which of them are wrong; the caller's trace names the case.
void expectDate(const Date &date, Ymd want)
{
    EXPECT_EQ(date.year(), want.y);
    EXPECT_EQ(date.month(), want.m);
    EXPECT_EQ(date.day(), want.d);
}
} // namespace

TEST(Date, FieldsCarryIntoNeighbouringUnits)
{
    struct Case {
        const char *name;
        int y, m, d;
        Ymd want;
    };
    // The month is carried first and the day is then counted from that month. Month 0 of 2024 is
    // December 2023 and month -12 December 2022, so month -13 is November 2022. Month 0 of 2000 is
    // December 1999, and its day 0 is 30 November.
    const Case cases[] = {
        {"day 32 of January", 2024, 1, 32, {2024, 2, 1}},
        {"day 0 of March in a leap year", 2024, 3, 0, {2024, 2, 29}},
        {"day 0 of March in a common year", 2023, 3, 0, {2023, 2, 28}},
        {"month 13", 2024, 13, 1, {2025, 1, 1}},
        {"month 0", 2024, 0, 1, {2023, 12, 1}},
        {"month -13", 2024, -13, 1, {2022, 11, 1}},
        {"day 0 of month 0 of year 2000", 2000, 0, 0, {1999, 11, 30}},
        {"day 31 of February", 2023, 2, 31, {2023, 3, 3}},
        {"day 366 of a leap year", 2024, 1, 366, {2024, 12, 31}},
        {"negative day", 2024, 3, -1, {2024, 2, 28}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectDate(Date(c.y, c.m, c.d), c.want);
    }
}

TEST(Date, SingleFieldSettersCarryFromTheCurrentValue)
{
    Date d(2024, 1, 31);
    d.setMonth(2); // 31 February carries to 2 March
    expectDate(d, {2024, 3, 2});

    Date t(2024, 12, 31, 23, 59, 30);
    // The 90 replaces the 30 seconds and is not added to them: 23:59:00 and 90 seconds make
    // 00:00:30 of the next year.
    t.setSecond(90);
    expectDate(t, {2025, 1, 1});
    EXPECT_EQ(t.hour(), 0);
    EXPECT_EQ(t.minute(), 0);
    EXPECT_EQ(t.second(), 30);

    Date h(2024, 3, 1, 5);
    // Hour -1 is 23 on the day before, which in a leap year is 29 February.
    h.setHour(-1);
    expectDate(h, {2024, 2, 29});
    EXPECT_EQ(h.hour(), 23);
}

TEST(Date, WeekdayRunsFromSunday)
{
    EXPECT_EQ(Date(2024, 1, 7).dayOfWeek(), 1); // Sunday
    EXPECT_EQ(Date(2024, 1, 8).dayOfWeek(), 2); // Monday
    EXPECT_EQ(Date(2024, 1, 13).dayOfWeek(), 7); // Saturday
    EXPECT_EQ(Date(1904, 1, 1).dayOfWeek(), 6); // Friday
    // Days before 1904 have a negative count, and in C++ the remainder of a negative number is not
    // positive, so a plain % could fall outside 1 to 7.
    EXPECT_EQ(Date(1754, 1, 1).dayOfWeek(), 3); // Tuesday
}

TEST(Date, TotalSecondsCountFrom1904)
{
    EXPECT_EQ(Date(1904, 1, 1).totalSeconds(), 0);
    // A default-made Date is the start of the count, neither an empty value nor the present time.
    EXPECT_EQ(Date().totalSeconds(), 0);
    EXPECT_EQ(Date(1970, 1, 1).totalSeconds(), Date::secondsFrom1904To1970);
    EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).totalSeconds(), 86401);
    EXPECT_EQ(Date(1903, 12, 31).totalSeconds(), -86400);

    // Summer time does not bend the count: a day is always 86 400 seconds.
    EXPECT_EQ(Date(2024, 3, 31).totalSeconds() - Date(2024, 3, 30).totalSeconds(), 86400);

    // 3786825600 does not fit a signed 32-bit number and -5000000000 no 32-bit number at all, so
    // the count has to stay 64 bits wide both ways. 123456789 falls in the middle of a day.
    for (qint64 s : {qint64(0), qint64(3786825600), qint64(-5000000000), qint64(123456789)}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Date::fromTotalSeconds(s).totalSeconds(), s);
    }
}

// In Helsinki (the tests' zone) the clock jumps from 03:00 to 04:00 on 28.3.2027 and repeats the
// hour 03:00-04:00 on 31.10.2027.
TEST(Date, ReachedAtIsTheFirstMomentTheClockShowsTheTime)
{
    // The expected moments are built in UTC, so they do not rest on the local time rules being
    // tested. It takes no seconds; a case that needs them adds them to the result.
    const auto utc = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2027, month, day), QTime(hour, minute), QTimeZone::utc()).toSecsSinceEpoch();
    };
    struct Case {
        const char *name;
        Date time;
        qint64 moment;
    };
    // Helsinki is two hours ahead of UTC in winter and three in summer, so noon is 10:00 or 9:00
    // UTC. The whole skipped hour gives the moment of the jump, 1:00 UTC, the same as 4:00 after
    // it. In October 3:30 comes at 0:30 and again at 1:30 UTC, and the first is wanted.
    const Case cases[] = {
        {"winter time", Date(2027, 1, 15, 12, 0), utc(1, 15, 10, 0)},
        {"summer time", Date(2027, 6, 15, 12, 0), utc(6, 15, 9, 0)},
        {"the last second before the jump", Date(2027, 3, 28, 2, 59, 59), utc(3, 28, 0, 59) + 59},
        {"the jump's start", Date(2027, 3, 28, 3, 0), utc(3, 28, 1, 0)},
        {"skipped", Date(2027, 3, 28, 3, 30), utc(3, 28, 1, 0)},
        {"the last second skipped", Date(2027, 3, 28, 3, 59, 59), utc(3, 28, 1, 0)},
        {"after the jump", Date(2027, 3, 28, 4, 0), utc(3, 28, 1, 0)},
        {"before the repeated hour", Date(2027, 10, 31, 2, 59), utc(10, 30, 23, 59)},
        {"in the repeated hour: its first pass", Date(2027, 10, 31, 3, 30), utc(10, 31, 0, 30)},
        {"after the repeated hour", Date(2027, 10, 31, 4, 0), utc(10, 31, 2, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.time.reachedAt(), c.moment);
    }
}

TEST(Date, TextForms)
{
    const Date d(2024, 1, 5, 7, 8, 9);
    EXPECT_EQ(d.shortDate(), QStringLiteral("5.1.2024"));
    EXPECT_EQ(d.sqlDate(), QStringLiteral("2024-01-05"));
    EXPECT_EQ(d.sqlDateTime(), QStringLiteral("2024-01-05 07:08:09"));
    // A year is filled with zeros to four digits, and a longer one is written whole.
    EXPECT_EQ(Date(987, 6, 7).sqlDate(), QStringLiteral("0987-06-07"));
    EXPECT_EQ(Date(12345, 1, 2).sqlDate(), QStringLiteral("12345-01-02"));
    // The days run through 1900 and 2100, which are not leap years, and 2000, which is. ASSERT
    // ends the test at the first difference, where EXPECT could report tens of thousands.
    for (QDate q(1899, 12, 1); q.year() <= 2101; q = q.addDays(1)) {
        ASSERT_EQ(Date(q).sqlDate(), q.toString(Qt::ISODate));
    }
    // Every time of a day, in years of one to five digits.
    for (const int vuosi : {1, 987, 2024, 9999, 12345}) {
        // A step of 59 seconds touches each minute of the day and, sharing no factor with 60, goes
        // through all the values of the seconds.
        for (int sekunti = 0; sekunti < 86400; sekunti += 59) {
            const QTime aika = QTime(0, 0).addSecs(sekunti);
            const Date paiva(vuosi, 12, 31, aika.hour(), aika.minute(), aika.second());
            ASSERT_EQ(paiva.shortTime(), aika.toString(u"hh:mm:ss")) << vuosi;
            ASSERT_EQ(paiva.sqlDateTime(), paiva.sqlDate() + u' ' + aika.toString(u"hh:mm:ss")) << vuosi;
        }
    }
    EXPECT_EQ(Date(12345, 1, 2, 23, 59, 59).sqlDateTime(), QStringLiteral("12345-01-02 23:59:59"));

    EXPECT_EQ(Date::fromSql(u"2024-02-29"), Date(2024, 2, 29));
    EXPECT_EQ(Date::fromSql(u"2024-02-29 12:30:15"), Date(2024, 2, 29, 12, 30, 15));
    // The constructor would carry this to 1 March; read from a text it is no date.
    EXPECT_FALSE(Date::fromSql(u"2023-02-29"));
    EXPECT_FALSE(Date::fromSql(u"2024-1-5x"));
    EXPECT_FALSE(Date::fromSql(u""));
}

// What a stored date reads as: four digits of year, a month and a day of one or two, then
// optionally a space or a T with an hour of one or two digits, two of minutes and optionally two
// of seconds; white space around it is let go, anything else makes it no date.
TEST(Date, SqlTextsReadExactlyInTheirForm)
{
    struct Case {
        const char *name;
        QString text;
        std::optional<Date> want;
    };
    // White space at the ends is dropped before reading, so the case of a space with nothing after
    // it needs its x to keep that space inside. The digits of other scripts are there because
    // QChar::isDigit accepts them, so a check resting on it would let them through.
    const Case cases[] = {
        {"date", u"2024-03-05"_s, Date(2024, 3, 5)},
        {"one-digit month and day", u"2024-3-5"_s, Date(2024, 3, 5)},
        {"date and time", u"2024-03-05 10:11:12"_s, Date(2024, 3, 5, 10, 11, 12)},
        {"with a T, no seconds", u"2024-03-05T07:08"_s, Date(2024, 3, 5, 7, 8, 0)},
        {"one-digit hour", u"2024-03-05 7:08:09"_s, Date(2024, 3, 5, 7, 8, 9)},
        {"white space around", u" \t2024-03-05 10:11:12\n"_s, Date(2024, 3, 5, 10, 11, 12)},
        {"a no-break space around", u"\u00a02024-03-05\u00a0"_s, Date(2024, 3, 5)},
        {"the last second of a day", u"1999-12-31 23:59:59"_s, Date(1999, 12, 31, 23, 59, 59)},
        {"year 0001", u"0001-01-01"_s, Date(1, 1, 1)},
        {"three-digit year", u"204-03-05"_s, std::nullopt},
        {"five-digit year", u"20245-03-05"_s, std::nullopt},
        {"signed year", u"+2024-03-05"_s, std::nullopt},
        {"three-digit month", u"2024-003-05"_s, std::nullopt},
        {"three-digit day", u"2024-03-005"_s, std::nullopt},
        {"month 13", u"2024-13-05"_s, std::nullopt},
        {"month 0", u"2024-00-05"_s, std::nullopt},
        {"day 0", u"2024-03-00"_s, std::nullopt},
        {"30 February", u"2024-02-30"_s, std::nullopt},
        {"hour 24", u"2024-03-05 24:00"_s, std::nullopt},
        {"minute 60", u"2024-03-05 10:60"_s, std::nullopt},
        {"second 60", u"2024-03-05 10:11:60"_s, std::nullopt},
        {"one-digit minute", u"2024-03-05 10:1"_s, std::nullopt},
        {"one-digit second", u"2024-03-05 10:11:1"_s, std::nullopt},
        {"three-digit hour", u"2024-03-05 010:11"_s, std::nullopt},
        {"an hour alone", u"2024-03-05 10"_s, std::nullopt},
        {"a space and nothing after it inside", u"2024-03-05 "_s + u"x"_s, std::nullopt},
        {"two spaces before the time", u"2024-03-05  10:11"_s, std::nullopt},
        {"fractions of a second", u"2024-03-05 10:11:12.5"_s, std::nullopt},
        {"slashes", u"2024/03/05"_s, std::nullopt},
        {"a line end inside", u"2024-03-05\n10:11"_s, std::nullopt},
        {"Arabic-Indic digits", u"\u0662\u0660\u0662\u0664-03-05"_s, std::nullopt},
        {"full-width digits", u"2024-03-\uff10\uff15"_s, std::nullopt},
        {"white space alone", u"  "_s, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Date::fromSql(c.text), c.want);
    }
}

TEST(Date, QtConversionsAgree)
{
    for (const QDate q : {QDate(1754, 1, 1), QDate(1904, 1, 1), QDate(2000, 2, 29), QDate(2100, 12, 31)}) {
        SCOPED_TRACE(q.toString(Qt::ISODate).toStdString());
        const Date d(q);
        EXPECT_EQ(d.toQDate(), q);
        // Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1
        // = 7.
        EXPECT_EQ(d.dayOfWeek(), q.dayOfWeek() % 7 + 1);
        EXPECT_EQ(d.dayOfYear(), q.dayOfYear());
    }
}

TEST(Date, NowComesFromTheClock)
{
    platform::clock::setNow([] {
        return QDateTime(QDate(2025, 6, 21), QTime(12, 34, 56));
    });
    const Date now = Date::now();
    // The empty function takes the fixed time away once it has been read; left in place, it would
    // reach the tests run later in the same process.
    platform::clock::setNow({});
    EXPECT_EQ(now, Date(2025, 6, 21, 12, 34, 56));
}

TEST(ParseDate, ReadsRealDatesOnly)
{
    struct Case {
        const char *text;
        std::optional<Date> want;
    };
    // A year has two or four digits, 24 meaning 2024, and one of three or five is refused. A
    // missing year is not filled in, and 32.1.2024 is refused, not carried to 1 February. White
    // space around the text is dropped.
    const Case cases[] = {
        {"5.3.2024", Date(2024, 3, 5)},
        {"05.03.2024", Date(2024, 3, 5)},
        {"5.3.24", Date(2024, 3, 5)},
        {"2024-03-05", Date(2024, 3, 5)},
        {"29.2.2023", std::nullopt},
        {"32.1.2024", std::nullopt},
        {"5.3", std::nullopt},
        {"", std::nullopt},
        {"a.b.c", std::nullopt},
        {"5.3.2024.1", std::nullopt},
        {" 5.3.24\n", Date(2024, 3, 5)},
        {"123.3.2024", std::nullopt},
        {"5.123.2024", std::nullopt},
        {"5.3.202", std::nullopt},
        {"5.3.20245", std::nullopt},
        {"5.3.2024x", std::nullopt},
        {"5..2024", std::nullopt},
        {"-5.3.2024", std::nullopt},
        {"5.3.", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::parseDate(QString::fromUtf8(c.text)), c.want);
    }
}
