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
