/*
 * Checks colour texts both ways: QColor(255, 128, 0) is written as &hFF8000, and reading gives a
 * colour back, or no value for a form it does not know.
 */
#include "platform/colortext.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ColorText, WritesSixHexDigits)
{
    EXPECT_EQ(colorToText(QColor(255, 128, 0)), QStringLiteral("&hFF8000"));
    EXPECT_EQ(colorToText(QColor(0, 0, 0)), QStringLiteral("&h000000"));
    // The alpha of 100 leaves no trace in the text.
    EXPECT_EQ(colorToText(QColor(10, 171, 205, 100)), QStringLiteral("&h0AABCD"));
}

TEST(ColorText, ReadsTheProgramsFormsAndRefusesTheRest)
{
    struct Case {
        const char *text;
        std::optional<QColor> want;
    };
    // Eight digits begin with transparency, not opacity: 80 is 128, so alpha is 255 - 128 = 127.
    const Case cases[] = {
        {"&hFF8000", QColor(255, 128, 0)},
        {"&hff8000", QColor(255, 128, 0)},
        {"&h00FF8000", QColor(255, 128, 0)},
        {"&h80FF8000", QColor(255, 128, 0, 127)},
        {"#0000FF", QColor(0, 0, 255)},
        {"FF8000", std::nullopt},
        {"&hFF80", std::nullopt},
        {"&hGG8000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(colorFromText(QString::fromUtf8(c.text)), c.want);
    }
}
