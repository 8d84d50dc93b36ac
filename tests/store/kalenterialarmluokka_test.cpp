/*
 * Checks when a calendar reminder comes due and that it is given once. AsetaHalytysAika turns a
 * date key, a start time and a lead in minutes into the moment HalytysAika, and the due checks
 * then measure the current time against a window that follows from the same three values.
 * TestClock puts that current time under the test's control. onAika answers whether the reminder
 * is due, while OnkoHalytyksenAika also hands the alarm to a callback and leaves HalytysTehty at 1
 * once it has fired. The last two tests ask the same questions over both changes of summer time.
 */
#include "store/kalenterialarmluokka.h"

#include "common/printers.h"
#include "common/testclock.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace Qt::StringLiterals;

TEST(KalenteriAlarmLuokka, AlarmMoment)
{
    struct Case {
        const char *name;
        QString key;
        QString start;
        QString lead;
        // Empty where the key, the start or the lead cannot be used; an alarm without a moment
        // does not come due.
        std::optional<platform::Date> moment;
    };
    // The lead is taken from date and time together, so it may cross midnight or a year: 00:05 on
    // 1.1.2024 less 10 minutes is 23:55 on 31.12.2023. A lead of 0 is valid and gives the start
    // itself, unlike an empty lead. Only the number that opens the lead counts, so "5 min" is 5.
    const Case cases[] = {
        {"lead within the hour", u"20240305"_s, u"10:00"_s, u"15"_s, platform::Date(2024, 3, 5, 9, 45)},
        {"no lead", u"20240305"_s, u"10:00"_s, u"0"_s, platform::Date(2024, 3, 5, 10, 0)},
        {"into the day before", u"20240305"_s, u"00:10"_s, u"30"_s, platform::Date(2024, 3, 4, 23, 40)},
        {"into the year before", u"20240101"_s, u"00:05"_s, u"10"_s, platform::Date(2023, 12, 31, 23, 55)},
        {"two days ahead", u"20240305"_s, u"08:00"_s, u"2880"_s, platform::Date(2024, 3, 3, 8, 0)},
        {"lead with text after it", u"20240305"_s, u"10:00"_s, u"5 min"_s, platform::Date(2024, 3, 5, 9, 55)},
        {"empty lead", u"20240305"_s, u"10:00"_s, QString(), std::nullopt},
        {"empty start", u"20240305"_s, QString(), u"5"_s, std::nullopt},
        {"short start", u"20240305"_s, u"9:00"_s, u"5"_s, std::nullopt},
        {"short key", u"2024035"_s, u"10:00"_s, u"5"_s, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KalenteriAlarmLuokka alarm;
        alarm.AsetaHalytysAika(c.key, c.start, c.lead);
        EXPECT_EQ(alarm.HalytysAika, c.moment);
    }
}

// From the moment (exclusive) to 15 minutes after the event's start (exclusive).
TEST(KalenteriAlarmLuokka, FiresOnceInsideItsWindow)
{
    struct Case {
        const char *name;
        QDateTime now;
        bool fires;
    };
    // Start 10:00, lead 15: the moment is 09:45, the window closes at 10:15.
    const Case cases[] = {
        {"at the moment", at(2024, 3, 5, 9, 45, 0), false},
        {"a second after", at(2024, 3, 5, 9, 45, 1), true},
        {"at the start", at(2024, 3, 5, 10, 0, 0), true},
        {"a second before the window closes", at(2024, 3, 5, 10, 14, 59), true},
        {"as the window closes", at(2024, 3, 5, 10, 15, 0), false},
        {"the day before", at(2024, 3, 4, 9, 50, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock(c.now);
        KalenteriAlarmLuokka alarm;
        // The window does not depend on this field being set by hand: the summer time tests below
        // fire without it. It is here for the callback to read back, which shows that the alarm
        // handed over is this one.
        alarm.Aloitusaika = u"10:00"_s;
        alarm.EtukateenMInuutit = 15;
        alarm.AsetaHalytysAika(u"20240305", u"10:00", u"15");
        int given = 0;
        const auto deliver = [&given](const KalenteriAlarmLuokka &a) {
            EXPECT_EQ(a.Aloitusaika, u"10:00"_s);
            ++given;
        };
        EXPECT_EQ(alarm.OnkoHalytyksenAika(deliver), c.fires);
        // The clock has not moved since the first call, so in the firing cases only what that call
        // left in the alarm can make this one false.
        EXPECT_FALSE(alarm.OnkoHalytyksenAika(deliver));
        EXPECT_EQ(given, c.fires ? 1 : 0);
        EXPECT_EQ(alarm.HalytysTehty, c.fires ? 1 : 0);
    }
}

TEST(KalenteriAlarmLuokka, WithoutMomentNeverFires)
{
    TestClock clock(at(2024, 3, 5, 10, 0));
    KalenteriAlarmLuokka alarm;
    // The callback may be empty here because nothing is delivered.
    EXPECT_FALSE(alarm.OnkoHalytyksenAika({}));
}

namespace
{
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
}
} // namespace

// The clock jumps from 03:00 EET to 04:00 EEST (01:00 UTC) on 28.3.2027 and shows 03:00-04:00
// twice on 31.10.2027, EEST then EET (00:00-02:00 UTC); Helsinki is the tests' zone. Ticked once
// a second from two hours before to three after, every reminder comes once, its lead real
// minutes before the start. A start the clock shows twice is its first pass; one it skips is the
// end of the gap.
TEST(KalenteriAlarmLuokka, ALeadIsRealMinutesAcrossAChangeOfSummerTime)
{
    struct Case {
        const char *name;
        QString key;
        QString start;
        QString lead;
        // One second after the moment, since the moment itself is still outside the window and the
        // clock ticks in whole seconds.
        QDateTime given;
    };
    // The start is placed on the real time line first and the lead is counted from there. On 28.3.
    // the start 04:05 EEST is 01:05 UTC; 15 minutes earlier is 00:50 UTC, shown as 02:50 EET. A
    // negative lead runs forward the same way: 02:50 EET plus 20 minutes is 04:10 EEST.
    const Case cases[] = {
        {"an ordinary night", u"20270315"_s, u"04:05"_s, u"15"_s, utc(2027, 3, 15, 1, 50, 1)},
        {"its lead over the gap: 02:50 EET", u"20270328"_s, u"04:05"_s, u"15"_s, utc(2027, 3, 28, 0, 50, 1)},
        {"an hour's lead over the gap", u"20270328"_s, u"04:30"_s, u"60"_s, utc(2027, 3, 28, 0, 30, 1)},
        {"before the gap", u"20270328"_s, u"02:50"_s, u"0"_s, utc(2027, 3, 28, 0, 50, 1)},
        {"after the gap", u"20270328"_s, u"04:20"_s, u"0"_s, utc(2027, 3, 28, 1, 20, 1)},
        {"after the gap, its lead too", u"20270328"_s, u"04:40"_s, u"15"_s, utc(2027, 3, 28, 1, 25, 1)},
        {"written inside the gap", u"20270328"_s, u"03:30"_s, u"0"_s, utc(2027, 3, 28, 1, 0, 1)},
        {"written inside the gap, its lead before it", u"20270328"_s, u"03:30"_s, u"45"_s, utc(2027, 3, 28, 0, 15, 1)},
        {"after the start over the gap", u"20270328"_s, u"02:50"_s, u"-20"_s, utc(2027, 3, 28, 1, 10, 1)},
        {"a day's lead over the gap", u"20270329"_s, u"02:00"_s, u"1440"_s, utc(2027, 3, 27, 23, 0, 1)},
        {"in the repeated hour", u"20271031"_s, u"03:30"_s, u"0"_s, utc(2027, 10, 31, 0, 30, 1)},
        {"in the repeated hour, its lead before it", u"20271031"_s, u"03:30"_s, u"60"_s, utc(2027, 10, 30, 23, 30, 1)},
        {"its moment in the second pass", u"20271031"_s, u"04:10"_s, u"15"_s, utc(2027, 10, 31, 1, 55, 1)},
        {"its moment in the first pass", u"20271031"_s, u"04:30"_s, u"120"_s, utc(2027, 10, 31, 0, 30, 1)},
        {"after the repeated hour", u"20271031"_s, u"04:10"_s, u"0"_s, utc(2027, 10, 31, 2, 10, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock(c.given.addSecs(-2 * 3600).toLocalTime());
        KalenteriAlarmLuokka alarm;
        alarm.AsetaHalytysAika(c.key, c.start, c.lead);
        QList<QDateTime> given;
        // The run goes on for three hours after the expected reminder, long enough to pass through
        // the repeated hour again and catch a second delivery there.
        for (int second = 0; second < 5 * 3600; ++second) {
            alarm.OnkoHalytyksenAika([&given](const KalenteriAlarmLuokka &) {
                given.append(platform::clock::now().toUTC());
            });
            clock.addSecs(1);
        }
        // Comparing the whole list catches a missing, a late and a repeated reminder alike.
        EXPECT_EQ(given, QList<QDateTime> {c.given});
    }
}

// Asked once, as after a start of the program: the window closes 15 real minutes after the
// start, and the second pass of the autumn hour gives nothing that its first pass had.
TEST(KalenteriAlarmLuokka, TheWindowIsRealTimeAcrossAChangeOfSummerTime)
{
    struct Case {
        const char *name;
        QString key;
        QString start;
        QString lead;
        QDateTime now;
        bool fires;
    };
    // Start 04:10 EET on 31.10. is 02:10 UTC, so with a lead of 15 the window runs from 01:55 to
    // 02:25 UTC. At 00:55:01 UTC the clock shows 03:55 as well, but that is the first pass, an
    // hour too early.
    const Case cases[] = {
        {"over the gap, at its moment", u"20270328"_s, u"04:05"_s, u"15"_s, utc(2027, 3, 28, 0, 50, 0), false},
        {"over the gap, when the clock has jumped", u"20270328"_s, u"04:05"_s, u"15"_s, utc(2027, 3, 28, 1, 0, 1), true},
        {"over the gap, a second before the window closes", u"20270328"_s, u"04:05"_s, u"15"_s, utc(2027, 3, 28, 1, 19, 59), true},
        {"over the gap, as the window closes", u"20270328"_s, u"04:05"_s, u"15"_s, utc(2027, 3, 28, 1, 20, 0), false},
        {"its time's first pass", u"20271031"_s, u"03:30"_s, u"0"_s, utc(2027, 10, 31, 0, 30, 1), true},
        {"its time's second pass", u"20271031"_s, u"03:30"_s, u"0"_s, utc(2027, 10, 31, 1, 30, 1), false},
        {"its moment's first pass", u"20271031"_s, u"04:10"_s, u"15"_s, utc(2027, 10, 31, 0, 55, 1), false},
        {"its moment's second pass", u"20271031"_s, u"04:10"_s, u"15"_s, utc(2027, 10, 31, 1, 55, 1), true},
        {"after the repeated hour, before the window closes", u"20271031"_s, u"04:10"_s, u"15"_s, utc(2027, 10, 31, 2, 24, 59), true},
        {"after the repeated hour, as the window closes", u"20271031"_s, u"04:10"_s, u"15"_s, utc(2027, 10, 31, 2, 25, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock(c.now.toLocalTime());
        KalenteriAlarmLuokka alarm;
        alarm.AsetaHalytysAika(c.key, c.start, c.lead);
        EXPECT_EQ(alarm.onAika(), c.fires);
    }
}
