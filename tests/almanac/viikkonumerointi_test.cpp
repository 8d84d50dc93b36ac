/*
 * Checks the week numbers that viikkonumerointi derives from date text and from a bare year.
 * Hand-picked days around New Year pin the hard cases, and two sweeps over the years 1754 to 2100
 * compare the results with QDate. Unreadable text falls back to the current date and raises a flag
 * that later successful calls leave set, so a test that raises it must also clear it.
 */
#include "almanac/viikkonumerointi.h"

#include "almanac/viikkokalenteri.h"
#include "common/printers.h"
#include "platform/clock.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

TEST(Viikkonumerointi, WeekNumbersAtYearEnds)
{
    struct Case {
        const char *name;
        QString text;
        int expected;
    };
    // The Thursday of a week decides its year. Friday 1.1.2021 shares a week with Thursday
    // 31.12.2020 and so has week 53, while Tuesday 31.12.2024 shares one with Thursday 2.1.2025
    // and has week 1.
    const Case cases[] = {
        {"Friday 1.1.2021", u"1.1.2021"_s, 53},
        {"Sunday 3.1.2021", u"3.1.2021"_s, 53},
        {"Monday 4.1.2021", u"4.1.2021"_s, 1},
        {"Sunday 1.1.2023", u"1.1.2023"_s, 52},
        {"Saturday 1.1.2000", u"1.1.2000"_s, 52},
        {"Sunday 2.1.2000", u"2.1.2000"_s, 52},
        {"Tuesday 31.12.2024", u"31.12.2024"_s, 1},
        {"Monday 31.12.2018", u"31.12.2018"_s, 1},
        {"Monday 31.12.2012", u"31.12.2012"_s, 1},
        {"Monday 29.12.2025", u"29.12.2025"_s, 1},
        {"Thursday 31.12.2020", u"31.12.2020"_s, 53},
        {"Monday 28.12.2015", u"28.12.2015"_s, 53},
        {"Friday 1.1.2016", u"1.1.2016"_s, 53},
        {"Sunday 30.12.2012", u"30.12.2012"_s, 52},
        {"Sunday 31.12.2000, base week 54", u"31.12.2000"_s, 52},
        {"the platform's SQL date", u"2021-01-03"_s, 53},
        {"two-digit year", u"4.1.21"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkonumerointi::mikaViikkoNumero(c.text), c.expected);
    }
    // Nothing in this test resets the flag, so it must already be clear on entry.
    EXPECT_FALSE(viikkonumerointi::gOmaParsiPaivaEpaonnistui());
}

TEST(Viikkonumerointi, MatchesQDateWeekNumbers)
{
    // Independent reference: QDate's ISO 8601 week number for every day of 1754 to 2100.
    for (QDate d(1754, 1, 1); d.year() <= 2100; d = d.addDays(1)) {
        // The day travels as text through the calendar's own long-year format, so a mismatch can
        // come from the formatter as well as from the week calculation.
        const QString text = viikkokalenteri::g_pitkaVuosiShortDate(platform::Date(d));
        ASSERT_EQ(viikkonumerointi::mikaViikkoNumero(text), d.weekNumber()) << text.toStdString();
    }
}

TEST(Viikkonumerointi, LastWeekOfTheYear)
{
    struct Case {
        int year;
        int expected;
    };
    // The result is the week of 31 December, not the number of weeks in the year: 2024 gives 1.
    const Case cases[] = {{2020, 53}, {2004, 53}, {2010, 52}, {2027, 52}, {2024, 1}, {2022, 52}, {2023, 52}, {2026, 53}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(viikkonumerointi::vuodenviimeinenviikko(c.year), c.expected);
    }
    for (int year = 1754; year <= 2100; ++year) {
        ASSERT_EQ(viikkonumerointi::vuodenviimeinenviikko(year), QDate(year, 12, 31).weekNumber()) << year;
    }
}

TEST(Viikkonumerointi, UnreadableTextGivesTodaysWeekAndSetsTheFlag)
{
    // 9.5.2024 is day 130 of a year that began on a Monday, and 129 / 7 = 18 full weeks before it
    // make this week 19.
    platform::clock::setNow([] {
        return QDateTime(QDate(2024, 5, 9), QTime(10, 0));
    });
    viikkonumerointi::gOmaParsiPaivaEpaonnistui(false);
    EXPECT_EQ(viikkonumerointi::mikaViikkoNumero(u"abc"), 19);
    EXPECT_TRUE(viikkonumerointi::gOmaParsiPaivaEpaonnistui());
    EXPECT_EQ(viikkonumerointi::mikaViikkoNumero(u"4.1.2021"), 1);
    EXPECT_TRUE(viikkonumerointi::gOmaParsiPaivaEpaonnistui()); // nothing clears it
    viikkonumerointi::gOmaParsiPaivaEpaonnistui(false);
    // The fixed moment would otherwise stay in force for later tests in the same process.
    platform::clock::setNow({});
}
