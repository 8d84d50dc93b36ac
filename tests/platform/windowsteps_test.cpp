#include "platform/windowsteps.h"

#include <gtest/gtest.h>

TEST(WindowSteps, AFurtherWindowStepsOffTheOnesAtItsPlace)
{
    const QRect place(100, 105, 1011, 600);
    const QRect screen(0, 0, 1366, 768);
    struct Case {
        const char *name;
        QList<QPoint> taken;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"no other window", {}, screen, QPoint(100, 105)},
        {"another one elsewhere", {QPoint(300, 105)}, screen, QPoint(100, 105)},
        {"one at its place", {QPoint(100, 105)}, screen, QPoint(120, 125)},
        {"two in steps", {QPoint(100, 105), QPoint(120, 125)}, screen, QPoint(140, 145)},
        {"the first step free again", {QPoint(100, 105), QPoint(140, 145)}, screen, QPoint(120, 125)},
        {"no room below: up and left", {QPoint(100, 105)}, QRect(0, 0, 1366, 720), QPoint(80, 85)},
        {"no room at all: its place", {QPoint(100, 105)}, QRect(100, 105, 1011, 600), QPoint(100, 105)},
        {"no area known", {QPoint(100, 105)}, QRect(), QPoint(120, 125)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::steppedPlace(place, c.taken, 20, c.area), c.expected);
    }
    EXPECT_EQ(platform::steppedPlace(place, {QPoint(100, 105)}, 0, screen), QPoint(100, 105));
}
