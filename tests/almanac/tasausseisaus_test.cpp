/*
 * Checks which days from 2001 to 2100 carry an equinox or solstice, in three ways: single dates
 * with their names, computed instants to within seconds, and counts of days over the whole
 * century. The instants matter because the day follows from them, and some fall less than a minute
 * from midnight. Outside the century, or for a text not written exactly as year-month-day, the
 * answer is an empty name.
 */
#include "almanac/tasausseisaus.h"

#include "almanac/tasausseisaus_p.h"
#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cmath>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

TEST(TasausSeisaus, EventDays)
{
    struct Case {
        QString day;
        QString name;
    };
    // The refused texts name a true event day, 20 June 2024, in another form: a one-digit month,
    // the Finnish order, a time added, or a leading space. Only the form can be what makes them
    // fail.
    const Case cases[] = {
        {u"2001-03-20"_s, u"Kevätpäivän tasaus"_s},
        {u"2100-12-21"_s, u"Talvipäivän seisaus"_s},
        {u"2000-03-20"_s, QString()},
        {u"2101-03-20"_s, QString()},
        {u"2075-09-23"_s, u"Syyspäivän tasaus"_s},
        {u"2075-09-22"_s, QString()},
        {u"2019-03-20"_s, u"Kevätpäivän tasaus"_s},
        {u"2019-03-21"_s, QString()},
        {u"2015-03-21"_s, u"Kevätpäivän tasaus"_s},
        {u"2015-03-20"_s, QString()},
        {u"2096-12-20"_s, u"Talvipäivän seisaus"_s},
        {u"2051-12-22"_s, u"Talvipäivän seisaus"_s},
        {u"2024-06-20"_s, u"Kesäpäivän seisaus"_s},
        {u"2024-06-21"_s, QString()},
        {u"2096-03-19"_s, u"Kevätpäivän tasaus"_s},
        {u"2096-06-20"_s, u"Kesäpäivän seisaus"_s},
        {u"2096-09-22"_s, u"Syyspäivän tasaus"_s},
        {u"2100-03-20"_s, u"Kevätpäivän tasaus"_s},
        {u"2100-06-21"_s, u"Kesäpäivän seisaus"_s},
        {u"2100-09-23"_s, u"Syyspäivän tasaus"_s},
        {u"2024-6-20"_s, QString()},
        {u"20.6.2024"_s, QString()},
        {u"2024-06-20 12:00"_s, QString()},
        {u" 2024-06-20"_s, QString()},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        // Both functions must give the same name for the same text, including the empty one.
        EXPECT_EQ(TasausSeisaus::MikaTasausPaiva(c.day), c.name);
        EXPECT_EQ(TasausSeisaus::TasausSeisausPaiva(c.day), c.name);
    }
    // The time of day is ignored: one second before midnight still belongs to the 20th.
    EXPECT_EQ(TasausSeisaus::TasausSeisausPaiva(platform::Date(2024, 6, 20, 23, 59, 59)), u"Kesäpäivän seisaus"_s);
    EXPECT_EQ(TasausSeisaus::TasausSeisausPaiva(platform::Date(2101, 3, 20)), QString());
}

TEST(TasausSeisaus, InstantsNearMidnight)
{
    struct Case {
        int year;
        int event;
        QDateTime local;
    };
    // The event number runs 0 for March, 1 for June, 2 for September and 3 for December. These
    // years are the sensitive ones: in 2075 the September event comes 31 seconds after midnight,
    // so an error of half a minute or so would put it on the 22nd.
    const Case cases[] = {
        {2009, 2, QDateTime(QDate(2009, 9, 23), QTime(0, 19, 48))},
        {2013, 2, QDateTime(QDate(2013, 9, 22), QTime(23, 44, 51))},
        {2018, 3, QDateTime(QDate(2018, 12, 22), QTime(0, 23, 22))},
        {2019, 0, QDateTime(QDate(2019, 3, 20), QTime(23, 59, 38))},
        {2022, 3, QDateTime(QDate(2022, 12, 21), QTime(23, 49, 10))},
        {2024, 1, QDateTime(QDate(2024, 6, 20), QTime(23, 52, 3))},
        {2042, 2, QDateTime(QDate(2042, 9, 23), QTime(0, 12, 58))},
        {2052, 0, QDateTime(QDate(2052, 3, 19), QTime(23, 57, 29))},
        {2053, 1, QDateTime(QDate(2053, 6, 21), QTime(0, 5, 24))},
        {2055, 3, QDateTime(QDate(2055, 12, 21), QTime(23, 57, 27))},
        {2075, 2, QDateTime(QDate(2075, 9, 23), QTime(0, 0, 31))},
        {2082, 1, QDateTime(QDate(2082, 6, 21), QTime(0, 5, 23))},
        {2085, 0, QDateTime(QDate(2085, 3, 19), QTime(23, 55, 34))},
        {2088, 3, QDateTime(QDate(2088, 12, 20), QTime(23, 58, 56))},
        {2092, 3, QDateTime(QDate(2092, 12, 20), QTime(23, 34, 28))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        // The local clock reading is labelled as UTC on purpose, so the seconds count local time
        // and the time zone of the test machine has no influence. The value from tasausHetki is on
        // the same scale.
        const double want = double(QDateTime(c.local.date(), c.local.time(), Qt::UTC).toSecsSinceEpoch());
        EXPECT_NEAR(almanac_p::tasausHetki(c.year, c.event), want, 1.5);
    }
}

TEST(TasausSeisaus, TableShape)
{
    struct Count {
        int month;
        std::map<int, int> days;
    };
    // Maps each day of the month to the number of years it occurs in. Each month adds up to 100,
    // one event a year, as in March with 16 + 80 + 4.
    Count counts[] = {
        {3, {{19, 16}, {20, 80}, {21, 4}}},
        {6, {{20, 34}, {21, 66}}},
        {9, {{22, 66}, {23, 34}}},
        {12, {{20, 3}, {21, 79}, {22, 18}}},
    };
    int total = 0;
    for (Count &c : counts) {
        std::map<int, int> got;
        // The range reaches about ten years past both ends of the century, to show that nothing is
        // reported there.
        for (int year = 1990; year <= 2110; ++year) {
            int inMonth = 0;
            for (int day = 1; day <= QDate(year, c.month, 1).daysInMonth(); ++day) {
                // The lookup goes through the date's own text form, so the test also depends on
                // sqlDate writing the month and day with two digits.
                if (!TasausSeisaus::MikaTasausPaiva(platform::Date(year, c.month, day).sqlDate()).isEmpty()) {
                    ASSERT_GE(year, 2001);
                    ASSERT_LE(year, 2100);
                    ASSERT_GE(day, 19);
                    ASSERT_LE(day, 23);
                    ++got[day];
                    ++inMonth;
                    ++total;
                }
            }
            // Totals alone could hide a year with two events beside a year with none, so each year
            // is checked by itself.
            ASSERT_EQ(inMonth, year >= 2001 && year <= 2100 ? 1 : 0) << year;
        }
        EXPECT_EQ(got, c.days) << c.month;
    }
    EXPECT_EQ(total, 400);
    // 23 September in exactly these years.
    const std::set<int> september23 = {2001,
        2002,
        2003,
        2005,
        2006,
        2007,
        2009,
        2010,
        2011,
        2014,
        2015,
        2018,
        2019,
        2022,
        2023,
        2026,
        2027,
        2030,
        2031,
        2034,
        2035,
        2038,
        2039,
        2042,
        2043,
        2047,
        2051,
        2055,
        2059,
        2063,
        2067,
        2071,
        2075,
        2100};
    for (int year = 2001; year <= 2100; ++year) {
        // Compared in both directions: a listed year without the event fails, and so does an
        // unlisted year with it.
        EXPECT_EQ(!TasausSeisaus::MikaTasausPaiva(platform::Date(year, 9, 23).sqlDate()).isEmpty(), september23.contains(year)) << year;
    }
}
