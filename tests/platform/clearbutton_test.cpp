#include "platform/clearbutton.h"

#include <gtest/gtest.h>

#include <QLineEdit>

TEST(ClearButton, ComesWithTheFieldsFirstText)
{
    QLineEdit tyhja;
    platform::clearButtonOnText(&tyhja);
    EXPECT_FALSE(tyhja.isClearButtonEnabled());
    tyhja.insert(QStringLiteral("2"));
    EXPECT_TRUE(tyhja.isClearButtonEnabled());
    // Emptied again, it keeps the button, as a field that had it from the start does.
    tyhja.clear();
    EXPECT_TRUE(tyhja.isClearButtonEnabled());

    QLineEdit taytetty(QStringLiteral("12.3."));
    platform::clearButtonOnText(&taytetty);
    EXPECT_TRUE(taytetty.isClearButtonEnabled());
}
