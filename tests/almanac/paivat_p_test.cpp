/*
 * Pins the small helpers for reading numbers and short dates from text and for numbering weeks,
 * mostly at their limits. The week number is compared with Qt's own, day by day.
 */
#include "almanac/paivat_p.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDate>

#include <limits>

using namespace Qt::StringLiterals;

TEST(AlmanacHelpers, WholeNumberOfAText)
{
    struct Case {
        QString text;
        qint64 expected;
    };
    // Reading stops at the first character that does not fit, and a fraction is cut towards zero.
    // Values too large saturate at the type's limits and do not wrap round.
    const Case cases[] = {
        {u"2024"_s, 2024},
        {u"-7.9"_s, -7},
        {u"12abc"_s, 12},
        {u""_s, 0},
        {u"abc"_s, 0},
        {u"1e3"_s, 1000},
        {u"99999999999999999999"_s, std::numeric_limits<qint64>::max()},
        {u"-99999999999999999999"_s, std::numeric_limits<qint64>::min()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(almanac_p::kokonaisluku(c.text), c.expected);
    }
    EXPECT_EQ(almanac_p::paivakentta(u"99999999999"), 10'000'000);
    EXPECT_EQ(almanac_p::paivakentta(u"-99999999999"), -10'000'000);
}

TEST(AlmanacHelpers, ShortDateWithoutTheTimeOfDay)
{
    EXPECT_EQ(almanac_p::lyhytPaiva(u"29.2.2024"), platform::Date(2024, 2, 29));
    // Day 32 of January runs over into 1 February, and the two-digit year 24 is read as 2024.
    EXPECT_EQ(almanac_p::lyhytPaiva(u"32.1.24"), platform::Date(2024, 2, 1));
    EXPECT_FALSE(almanac_p::lyhytPaiva(u"29.2").has_value());
}

TEST(AlmanacHelpers, IsoWeekMatchesTheReference)
{
    // Walking every day covers the turns of the year, where the week may belong to the
    // neighbouring year: 31 December 2024 is in week 1.
    for (QDate d(1899, 12, 1); d.year() <= 2101; d = d.addDays(1)) {
        ASSERT_EQ(almanac_p::isoViikko(platform::Date(d)), d.weekNumber()) << d.toString(Qt::ISODate).toStdString();
    }
}
