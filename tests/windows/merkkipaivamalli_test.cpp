/*
 * Checks the window-free rules behind the list of yearly days: splitting stored records into rows,
 * limiting the day to its month, and reading a clicked date. The functions work on texts and
 * numbers alone. Those that change the day return an empty optional when the field should stay as
 * it is.
 */
#include "windows/merkkipaivamalli.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using merkkipaivamalli::Rivi;

TEST(Merkkipaivamalli, RowsOfTheStoredRecords)
{
    struct Case {
        const char *name;
        QString records;
        QList<Rivi> rows;
    };
    // The first two characters are the month and the next two the day; the text runs from the
    // first tab to the second. Rows keep the order of the records, so 1224 stays ahead of 0105.
    const QList<Case> cases = {
        {"none", {}, {}},
        {"one", u"0105\tA"_s, {{u"01"_s, u"05"_s, u"A"_s}}},
        {"without tab", u"0105"_s, {{u"01"_s, u"05"_s, {}}}},
        {"up to a second tab", u"0105\tA\tB"_s, {{u"01"_s, u"05"_s, u"A"_s}}},
        {"in order, empty pieces dropped", u"1224\tB\r\r0105\tA"_s, {{u"12"_s, u"24"_s, u"B"_s}, {u"01"_s, u"05"_s, u"A"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(merkkipaivamalli::rivit(c.records), c.rows);
    }
}

TEST(Merkkipaivamalli, LastDayOfAMonth)
{
    // No year is known here, so February always has 29 days. Months outside 1 … 12 get 31.
    const QList<std::pair<int, int>> cases = {{1, 31}, {2, 29}, {3, 31}, {4, 30}, {6, 30}, {9, 30}, {11, 30}, {12, 31}, {0, 31}, {13, 31}};
    for (const auto &[month, last] : cases) {
        EXPECT_EQ(merkkipaivamalli::suurinpaiva(month), last) << month;
    }
}

TEST(Merkkipaivamalli, DigitsPassUpToTheMonthsLastDay)
{
    struct Case {
        const char *name;
        QString field;
        qsizetype at;
        qsizetype selected;
        QChar digit;
        int month;
        bool passes;
    };
    // The digit is judged by the whole text it would produce, with the selection replaced: 2 over
    // the 1 of 31 makes 32 and fails, 1 between 2 and 5 makes 215. A lone 0 passes, as 05 could
    // not be typed otherwise.
    const QList<Case> cases = {
        {"2 then 9 in February", u"2"_s, 1, 0, u'9', 2, true},
        {"3 then 0 in February", u"3"_s, 1, 0, u'0', 2, false},
        {"31 then 2 at its end", u"31"_s, 2, 0, u'2', 1, false},
        {"2 over a selected 31", u"31"_s, 0, 2, u'2', 1, true},
        {"2 over the selected 1 of 31", u"31"_s, 1, 1, u'2', 1, false},
        {"0 before 5", u"5"_s, 0, 0, u'0', 1, true},
        {"1 between 2 and 5", u"25"_s, 1, 0, u'1', 1, false},
        {"0 into an empty field", {}, 0, 0, u'0', 1, true},
        {"31 in a 31-day month", u"3"_s, 1, 0, u'1', 1, true},
        {"31 in April", u"3"_s, 1, 0, u'1', 4, false},
        {"a place beyond the text is its end", u"3"_s, 9, 4, u'5', 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(merkkipaivamalli::numeroKelpaa(c.field, c.at, c.selected, c.digit, c.month), c.passes);
    }
}

TEST(Merkkipaivamalli, ArrowsAndMonthBound)
{
    using merkkipaivamalli::alas;
    using merkkipaivamalli::kuukaudenRaja;
    using merkkipaivamalli::ylos;
    EXPECT_EQ(ylos(u"", 1), u"1"_s);
    EXPECT_EQ(alas(u""), u"1"_s);
    EXPECT_EQ(alas(u"1"), std::nullopt);
    EXPECT_EQ(ylos(u"31", 1), std::nullopt);
    // The step works on the number, so the leading zero is lost.
    EXPECT_EQ(ylos(u"05", 1), u"6"_s);
    EXPECT_EQ(ylos(u"31", 4), u"30"_s);
    EXPECT_EQ(alas(u"31"), u"30"_s); // the down arrow does not apply the month bound
    EXPECT_EQ(kuukaudenRaja(u"31", 4), u"30"_s);
    EXPECT_EQ(kuukaudenRaja(u"31", 2), u"29"_s);
    EXPECT_EQ(kuukaudenRaja(u"31", 3), std::nullopt);
    // The bound only lowers a day that is too large; it does not raise 0 to 1.
    EXPECT_EQ(kuukaudenRaja(u"0", 2), std::nullopt);
}

TEST(Merkkipaivamalli, DateTextsOfAClickedDay)
{
    struct Case {
        const char *name;
        QString text;
        int day; // 0: not accepted
        int month;
    };
    // Three fields are needed, but the last may be empty: "5.1." splits into 5, 1 and nothing.
    const QList<Case> cases = {
        {"full date", u"5.1.2025"_s, 5, 1},
        {"final full stop", u"5.1."_s, 5, 1},
        {"two fields", u"5.1"_s, 0, 0},
        {"empty", {}, 0, 0},
        {"day zero", u"0.1.2025"_s, 0, 0},
        {"no full stops", u"512025"_s, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = merkkipaivamalli::etsittyPaiva(c.text);
        EXPECT_EQ(p ? p->paiva : 0, c.day);
        // The month also exposes a day zero wrongly accepted: its day would equal the 0 used for
        // no result, but its month would be 1.
        EXPECT_EQ(p ? p->kuukausi : 0, c.month);
    }
}
