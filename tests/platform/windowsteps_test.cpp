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

// Where the steps off the first window leave the screen, the next ones begin a new cascade at the
// screen's top instead of opening at the first one's place: twelve picture calendars on a screen
// with room for nine steps put October, November and December on top of January.
TEST(WindowSteps, StepsThatWouldLeaveTheScreenBeginANewCascadeAtItsTop)
{
    const QRect place(2, 40, 600, 796);
    const QRect area(2, 40, 1596, 958);
    QList<QPoint> taken;
    for (int k = 0; k < 9; ++k) {
        taken << QPoint(2 + 20 * k, 40 + 20 * k);
    }
    EXPECT_EQ(platform::steppedPlace(place, taken, 20, area), QPoint(182, 40));
    taken << QPoint(182, 40);
    EXPECT_EQ(platform::steppedPlace(place, taken, 20, area), QPoint(202, 60));
    // A place that a rule's own steps took off the screen, counted as taken, goes the same way.
    EXPECT_EQ(platform::steppedPlace(QRect(662, 398, 600, 796), {QPoint(662, 398)}, 20, area), QPoint(482, 58));
}

// However many windows of a kind open one after another, on a small screen or a large one, each
// stands at a place of its own, whole on the screen, as far as the screen has places at all.
TEST(WindowSteps, WindowsOpenedOneAfterAnotherEachStandAtAPlaceOfTheirOwnOnTheScreen)
{
    struct Case {
        const char *name;
        QRect area;
        QRect first;
        int count;
    };
    const Case cases[] = {
        {"picture calendars on 1600 × 1000", QRect(2, 40, 1596, 958), QRect(2, 40, 600, 796), 40},
        {"short picture calendars on 1366 × 768", QRect(2, 45, 1362, 721), QRect(375, 45, 616, 700), 24},
        {"week windows on 1366 × 768", QRect(2, 50, 1362, 716), QRect(100, 105, 1011, 600), 30},
        {"small windows in the middle of a large screen", QRect(0, 0, 2560, 1400), QRect(1080, 550, 400, 300), 300},
        {"small windows at the bottom right corner", QRect(0, 0, 1024, 600), QRect(724, 400, 300, 200), 100},
        {"windows as wide as the screen", QRect(0, 0, 800, 600), QRect(0, 100, 800, 300), 16},
        {"windows as high as the screen", QRect(0, 0, 800, 600), QRect(100, 0, 300, 600), 26},
        {"windows wider than the screen", QRect(0, 0, 800, 600), QRect(-50, 0, 900, 300), 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPoint> taken {c.first.topLeft()};
        for (int n = 1; n < c.count; ++n) {
            const QPoint p = platform::steppedPlace(c.first, taken, 20, c.area);
            if (taken.contains(p)) {
                ADD_FAILURE() << "window " << n + 1 << " at " << p.x() << ", " << p.y() << " over another";
                break;
            }
            const QRect r(p, c.first.size());
            if (r.width() <= c.area.width()) {
                EXPECT_TRUE(r.left() >= c.area.left() && r.right() <= c.area.right()) << "window " << n + 1;
            } else {
                EXPECT_EQ(r.left(), c.first.left());
            }
            EXPECT_TRUE(r.top() >= c.area.top() && r.bottom() <= c.area.bottom()) << "window " << n + 1;
            taken << p;
        }
    }
}
