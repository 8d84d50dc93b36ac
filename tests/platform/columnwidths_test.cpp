/*
 * Checks how a list's width is split: columnWidths turns a text of pixels, shares and zeros into
 * widths, and withLeastWidths then raises narrow columns at the cost of the giving ones.
 */
#include "platform/columnwidths.h"

#include <gtest/gtest.h>

TEST(ColumnWidths, FixedWidthsSharesAndHiddenColumns)
{
    struct Case {
        const char *name;
        QStringView text;
        int columns;
        int width;
        QList<int> widths;
    };
    // At 465 the fixed 30 and 35 leave 400 for four shares, 100 and 300; at 466 the odd pixel goes
    // to the last.
    const QList<Case> cases = {
        {"holiday list", u"30,0,35,*,3*,0,0", 7, 465, {30, 0, 35, 100, 300, 0, 0}},
        {"rounding goes to the last share", u"30,0,35,*,3*,0,0", 7, 466, {30, 0, 35, 100, 301, 0, 0}},
        {"missing columns take a share", u"40,40", 3, 300, {40, 40, 220}},
        {"too narrow leaves the shares nothing", u"30,*", 2, 20, {30, 0}},
        {"no shares", u"10,20", 2, 100, {10, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::columnWidths(c.text, c.columns, c.width), c.widths);
    }
}

TEST(ColumnWidths, LeastWidthsTakeFromTheGivers)
{
    struct Case {
        const char *name;
        QList<int> widths, least, giving, expected;
    };
    // The two givers can spare 100 and 30, and 30 is needed. Of the 100 that stays, 76.9 is cut to
    // 76 for the first, and the second gets the other 24 above its least of 20, so 44.
    const QList<Case> cases = {
        {"wide enough already", {20, 200, 80}, {16, 0, 60}, {1}, {20, 200, 80}},
        {"a date column takes from the text column", {20, 200, 80}, {0, 0, 110}, {1}, {20, 170, 110}},
        {"two givers give in proportion to what they spare", {100, 50, 40}, {0, 20, 70}, {0, 1}, {76, 44, 70}},
        {"no giver goes below its own least", {40, 60}, {30, 100}, {0}, {30, 100}},
        {"without givers the total grows", {140, 70, 70}, {125, 110, 0}, {}, {140, 110, 70}},
        {"a least for a column that is not there changes nothing", {10}, {5, 50}, {3}, {10}},
        {"rounding leaves nothing over", {33, 33, 33, 1}, {0, 0, 0, 5}, {0, 1, 2}, {31, 32, 32, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<int> tulos = platform::withLeastWidths(c.widths, c.least, c.giving);
        EXPECT_EQ(tulos, c.expected);
    }
}
