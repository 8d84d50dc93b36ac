/*
 * Checks the day arithmetic of the name-day circle, first between date texts and day numbers of a
 * 365-day year, then from a list of name days to the stretch of birthdays that belongs to one of
 * them. avaa() picks the name day and its neighbours, vali() halves the distances to them, and
 * kaarenOsuus() turns the result into a share of the year.
 */
#include "windows/vuosiympyra.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// There is no leap day in the count, so 29.02. is 31 + 29 = 60, the number of 1 March, and 31.04.
// is 90 + 31 = 121, that of 1 May.
TEST(Vuosiympyra, DayNumbersOfDateTexts)
{
    struct Case {
        const char *name;
        QString text;
        int expected;
    };
    const Case cases[] = {
        {"first day", u"01.01."_s, 1},
        {"leading zeros", u"05.01."_s, 5},
        {"leap day counts as 1 March", u"29.02."_s, 60},
        {"31 April runs on", u"31.04."_s, 121},
        {"last day", u"31.12."_s, 365},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vuosiympyra::paivaVuosipaivaksi(c.text), c.expected);
    }
}

// Numbers outside 1 to 365 wrap by whole years: -58 becomes 307, 3 November, and 400 becomes 35, 4
// February.
TEST(Vuosiympyra, DateTextsOfDayNumbers)
{
    struct Case {
        const char *name;
        int day;
        QString expected;
    };
    const Case cases[] = {
        {"no leading zeros", 91, u"1.4."_s},
        {"day 0 is 31 December", 0, u"31.12."_s},
        {"a day of the year before", -58, u"3.11."_s},
        {"1 March", 60, u"1.3."_s},
        {"past December", 366, u"1.1."_s},
        {"far past December", 400, u"4.2."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vuosiympyra::paivanumerostaPaivaykseksi(c.day), c.expected);
    }
}

// A name with Orthodox name days on 7 January, 24 June and 30 August; then one on 5 January and
// 26 December, where 31 December lies halfway and belongs to both.
TEST(Vuosiympyra, BirthdayIntervalsOfEachNameDay)
{
    // Neighbours across the turn of the year are moved by 365. For 7 among 7, 175 and 242 the one
    // before is 242 − 365 = -123, so the interval runs from (-123 + 7) / 2 = -58 to (7 + 175) / 2
    // = 91, a span of 149. A midpoint of 208.5 ends one interval on day 208 and starts the next on
    // 209, while the arc starts at the exact half.
    struct Case {
        const char *name;
        QList<int> nameDays;
        int chosen;
        QList<int> boundaries;
        QString first;
        QString last;
        double arcStart;
        int span;
    };
    const Case cases[] = {
        {"7 January", {7, 175, 242}, 7, {-123, 175, 242}, u"3.11."_s, u"1.4."_s, -58, 149},
        {"24 June", {7, 175, 242}, 175, {-123, 7, 242, 372}, u"1.4."_s, u"27.7."_s, 91, 117},
        {"30 August: a half-day midpoint", {7, 175, 242}, 242, {7, 175, 372}, u"28.7."_s, u"3.11."_s, 208.5, 98},
        {"5 January", {5, 360}, 5, {-5, 360}, u"31.12."_s, u"1.7."_s, 0, 182},
        {"26 December", {5, 360}, 360, {5, 370}, u"2.7."_s, u"31.12."_s, 182.5, 182},
        {"a re-sorted hit list", {242, 7, 175}, 175, {-123, 7, 242, 372}, u"1.4."_s, u"27.7."_s, 91, 117},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const vuosiympyra::Ympyra ympyra = vuosiympyra::avaa(c.nameDays, c.chosen);
        EXPECT_EQ(ympyra.kohde, c.chosen);
        EXPECT_EQ(ympyra.rajapaivat, c.boundaries);
        const vuosiympyra::Vali vali = vuosiympyra::vali(ympyra);
        ASSERT_TRUE(vali.onko);
        EXPECT_EQ(vuosiympyra::paivanumerostaPaivaykseksi(vali.alkupaiva), c.first);
        EXPECT_EQ(vuosiympyra::paivanumerostaPaivaykseksi(vali.loppupaiva), c.last);
        EXPECT_DOUBLE_EQ(vali.alkupiste, c.arcStart);
        EXPECT_DOUBLE_EQ(vuosiympyra::kaarenOsuus(vali), c.span / 365.0);
    }
}

// With no other name day there is nothing to halve the distance to: the target is 0, there is no
// interval and the arc's share is 0.
TEST(Vuosiympyra, ASingleNameDayMakesNoCircle)
{
    EXPECT_EQ(vuosiympyra::avaa({175}, 175).kohde, 0);
    EXPECT_FALSE(vuosiympyra::vali(vuosiympyra::avaa({175}, 175)).onko);
    EXPECT_EQ(vuosiympyra::kaarenOsuus({}), 0.0);
}
