/*
 * Checks how an event's duration text, such as PT1H30, is read and used. The same notation is
 * turned into an end time on a 24-hour dial, into a count of minutes and into the hours and
 * minutes shown in a column. The three differ in what they give for text that is no duration: the
 * unchanged start, no value and an empty string.
 */
#include "store/kesto.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Kesto, EndTimes)
{
    struct Case {
        const char *name;
        QString start;
        QString duration;
        QString end;
    };
    // The sum is taken modulo 24 hours: 10:00 plus 50 hours is 60 hours, less two whole days
    // 12:00. Minutes may come with or without their M, a missing hour count is 0, and a start
    // without a colon is read as full hours.
    const Case cases[] = {
        {"hours and minutes", u"10:30"_s, u"PT1H45"_s, u"12:15"_s},
        {"over midnight", u"23:30"_s, u"PT1H"_s, u"00:30"_s},
        {"days do not move the clock", u"09:00"_s, u"P2DT03H00"_s, u"12:00"_s},
        {"trailing M", u"08:15"_s, u"PT1H30M"_s, u"09:45"_s},
        {"three hours over midnight", u"22:00"_s, u"PT3H"_s, u"01:00"_s},
        {"empty hour count", u"00:00"_s, u"PTH30"_s, u"00:30"_s},
        {"thirty hours", u"10:00"_s, u"PT30H"_s, u"16:00"_s},
        {"minutes only", u"08:15"_s, u"PT45M"_s, u"09:00"_s},
        {"a whole day", u"08:15"_s, u"P1D"_s, u"08:15"_s},
        {"import's two-digit form", u"13:05"_s, u"PT01H30"_s, u"14:35"_s},
        {"fifty hours stay on the dial", u"10:00"_s, u"PT50H"_s, u"12:00"_s},
        {"no duration", u"10:00"_s, QString(), u"10:00"_s},
        {"not a duration", u"10:00"_s, u"90"_s, u"10:00"_s},
        {"start without colon", u"9"_s, u"PT1H"_s, u"10:00"_s},
        {"empty start", QString(), u"PT1H"_s, u"01:00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(globaalitTermit::tapahtumanLoppuAika(c.start, c.duration), c.end);
    }
}

TEST(Kesto, DurationMinutes)
{
    struct Case {
        const char *name;
        QString duration;
        std::optional<qint64> minutes;
    };
    // A decimal count of hours becomes minutes before the rest is added: 0,25 hours are 15, plus
    // 15 make 30. Seconds do not count, and leading zeros do no harm at any length shown. A count
    // too big for 64 bits ends at a ceiling of ten 366-day years, 5270400 minutes, instead of
    // overflowing.
    const Case cases[] = {
        {"hours and minutes", u"PT1H30"_s, 90},
        {"hours", u"PT2H"_s, 120},
        {"ISO minutes", u"PT45M"_s, 45},
        {"ISO hours and minutes", u"PT1H30M"_s, 90},
        {"one day", u"P1D"_s, 1440},
        {"days and time", u"P2DT03H00"_s, 2 * 1440 + 180},
        {"a week", u"P1W"_s, 7 * 1440},
        {"seconds dropped", u"PT1H30S"_s, 60},
        {"lower case", u"pt1h30m"_s, 90},
        {"empty hour count", u"PTH45"_s, 45},
        {"decimal point", u"PT1.5H"_s, 90},
        {"decimal comma", u"PT1,5H"_s, 90},
        {"decimal comma and minutes", u"PT0,25H15"_s, 30},
        {"a lone point", u"PT.H30"_s, 30},
        {"fifteen digits of minutes", u"PT000000000000045M"_s, 45},
        {"sixteen digits of minutes", u"PT0000000000000045M"_s, 45},
        {"empty", QString(), std::nullopt},
        {"a bare number", u"90"_s, std::nullopt},
        {"huge", u"PT99999999999999999999H"_s, qint64(10) * 366 * 1440},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::kestoMinuutteina(c.duration), c.minutes);
    }
}

TEST(Kesto, DurationColumn)
{
    struct Case {
        QString duration;
        QString shown;
    };
    // Days are folded into the hours here, so P1DT02H30 shows 24 + 2 = 26 hours, where the end
    // time would ignore the day. A zero duration still shows 0:00, which keeps it apart from text
    // that is no duration.
    const Case cases[] = {
        {u"PT1H30"_s, u"1:30"_s},
        {u"PTH45"_s, u"0:45"_s},
        {u"PT02H05"_s, u"2:05"_s},
        {u"PT2H00"_s, u"2:00"_s},
        {u"PT2H"_s, u"2:00"_s},
        {u"PT0H00"_s, u"0:00"_s},
        {u"90"_s, QString()},
        {QString(), QString()},
        {u"PT45M"_s, u"0:45"_s},
        {u"PT1H30M"_s, u"1:30"_s},
        {u"P1DT02H30"_s, u"26:30"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration.toStdString());
        EXPECT_EQ(store::kestoTunteinaJaMinuutteina(c.duration), c.shown);
    }
}
