/*
 * Checks that platform::numericValue reads the number a text begins with, ignoring what follows,
 * and gives 0 when there is none.
 */
#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NumericValue, LeadingNumberOfText)
{
    struct Case {
        const char *name;
        const char16_t *text;
        double expected;
    };
    // An e counts only with digits after it: 1e3 gives 1000, 5e gives 5.
    const Case cases[] = {
        {"plain", u"15", 15},
        {"trailing letter", u"30M", 30},
        {"leading zeros", u"0009", 9},
        {"fraction", u"24.95", 24.95},
        {"point first", u".5", 0.5},
        {"negative", u"-5", -5},
        {"plus sign", u"+7x", 7},
        {"leading spaces", u"  12", 12},
        {"exponent", u"1e3", 1000},
        {"letter e without digits", u"5e", 5},
        {"empty", u"", 0},
        {"no number", u"abc", 0},
        {"sign alone", u"-", 0},
        {"comma is not a decimal point", u"1,5", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(platform::numericValue(QStringView(c.text)), c.expected);
    }
}

TEST(NumericValue, HugeNumberIsNeverNaN)
{
    // 9e999 exceeds a double's largest finite value, about 1.8e308; infinity passes here, only NaN
    // fails.
    const double value = platform::numericValue(u"9e999");
    EXPECT_FALSE(std::isnan(value));
}
