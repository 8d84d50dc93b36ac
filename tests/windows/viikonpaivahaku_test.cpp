/*
 * Checks how day, month and year typed as text become one valid date with a weekday number, how
 * many days a month offers, and how far an arrow step goes. Today's date is passed in and fixed,
 * so rows that fill a gap from it give the same result on whatever day the tests run.
 */
#include "windows/viikonpaivahaku.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
const QDate tanaan(2025, 3, 5); // a Wednesday
}

TEST(Viikonpaivahaku, FieldsBecomeOneDateFrom1754On)
{
    struct Case {
        const char *name;
        viikonpaivahaku::Kentat fields;
        viikonpaivahaku::Kentat expected;
        int weekday;
    };
    // The weekday runs from 1 for Sunday to 7 for Saturday: 5 January 2025 gives 1 and 24 June
    // 2023 gives 7. A day past the month's end is cut to its last day after the month and year are
    // settled.
    const Case cases[] = {
        {"31 April becomes 30", {u"31"_s, u"4"_s, u"2025"_s}, {u"30"_s, u"4"_s, u"2025"_s}, 4},
        {"31 February of a leap year", {u"31"_s, u"2"_s, u"2024"_s}, {u"29"_s, u"2"_s, u"2024"_s}, 5},
        {"29 February of a common year", {u"29"_s, u"2"_s, u"2023"_s}, {u"28"_s, u"2"_s, u"2023"_s}, 3},
        {"1754 stays", {u"1"_s, u"1"_s, u"1754"_s}, {u"1"_s, u"1"_s, u"1754"_s}, 3},
        {"1753 becomes today's year", {u"5"_s, u"1"_s, u"1753"_s}, {u"5"_s, u"1"_s, u"2025"_s}, 1},
        {"an empty year and month come from today", {u"5"_s, u""_s, u""_s}, {u"5"_s, u"3"_s, u"2025"_s}, 4},
        {"31 without a month takes today's month", {u"31"_s, u""_s, u"2025"_s}, {u"31"_s, u"3"_s, u"2025"_s}, 2},
        {"midsummer 2023", {u"24"_s, u"6"_s, u"2023"_s}, {u"24"_s, u"6"_s, u"2023"_s}, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const viikonpaivahaku::Tulos tulos = viikonpaivahaku::teeviikonpaivannimi(c.fields, tanaan);
        EXPECT_EQ(tulos.kentat.paiva, c.expected.paiva);
        EXPECT_EQ(tulos.kentat.kuukausi, c.expected.kuukausi);
        EXPECT_EQ(tulos.kentat.vuosi, c.expected.vuosi);
        EXPECT_EQ(tulos.viikonpaiva, c.weekday);
    }
}

TEST(Viikonpaivahaku, AnEmptyDayChangesNothing)
{
    // Month 13 and year 1 would not make a valid date from 1754 on, but without a day they come
    // back untouched, and 0 stands for no weekday.
    const viikonpaivahaku::Tulos tulos = viikonpaivahaku::teeviikonpaivannimi({{}, u"13"_s, u"1"_s}, tanaan);
    EXPECT_EQ(tulos.viikonpaiva, 0);
    EXPECT_EQ(tulos.kentat.kuukausi, u"13"_s);
    EXPECT_EQ(tulos.kentat.vuosi, u"1"_s);
}

TEST(Viikonpaivahaku, DaysOfTheDayPopUp)
{
    struct Case {
        const char *name;
        QString month;
        QString year;
        int expected;
    };
    // 1600 was a leap year, so 28 shows that the year was replaced by 2025 before the days were
    // counted.
    const Case cases[] = {
        {"no month", u""_s, u"2023"_s, 31},
        {"February of a leap year", u"2"_s, u"2024"_s, 29},
        {"February of a common year", u"2"_s, u"2023"_s, 28},
        {"February before 1754 takes today's year", u"2"_s, u"1600"_s, 28},
        {"April", u"4"_s, u"2023"_s, 30},
        {"December", u"12"_s, u"2023"_s, 31},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikonpaivahaku::paiviaKuussa(c.month, c.year, tanaan), c.expected);
    }
}

TEST(Viikonpaivahaku, ArrowStepsByModifiers)
{
    // Shift and Control together multiply, 5 times 10, and Alt beside Control changes nothing.
    EXPECT_EQ(viikonpaivahaku::askel({}), 1);
    EXPECT_EQ(viikonpaivahaku::askel(Qt::ShiftModifier), 5);
    EXPECT_EQ(viikonpaivahaku::askel(Qt::ControlModifier), 10);
    EXPECT_EQ(viikonpaivahaku::askel(Qt::ControlModifier | Qt::AltModifier), 10);
    EXPECT_EQ(viikonpaivahaku::askel(Qt::ShiftModifier | Qt::ControlModifier), 50);
}
