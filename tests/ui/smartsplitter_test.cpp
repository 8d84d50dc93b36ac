/*
 * Drives a splitter bar by code, by mouse events and by window resizes, and checks where the bar
 * ends, how the attached controls are laid out, which signals are raised and what the grip looks
 * like. Scene supplies a plain window with one bar, while the tests that need anchors build a
 * platform::Window; SmartSplitterTestAccess reads and sets the bar's inner state. The bar sets
 * itself up at its first operation, so tests fill in limits and flags before that and often call
 * position() just to set it off. Many tests clear the recorded Moved distances after attaching, so
 * that only the step under test is judged. Unless told otherwise, the bar is vertical, 6 thick,
 * with its left edge at 150.
 */
#include "ui/smartsplitter.h"

#include "common/messages.h"
#include "common/printers.h"
#include "platform/window.h"
#include "splittertesting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeWidget>
#include <QVariant>

#include <functional>

using namespace Qt::StringLiterals;
using Access = SmartSplitterTestAccess;
using Kind = SmartSplitter::ControlKind;
using namespace splittertesting;

namespace
{
// A window of 600 × 400 with one bar; the bar reports its Moved distances.
struct Scene {
    // Owns the bar and the controls made by control(): as its children they are deleted with it.
    QWidget window;
    SmartSplitter *bar = nullptr;
    // The distance of each Moved signal in the order raised, so a test can tell one move of 30
    // from moves of 20 and 10.
    QList<int> moved;
    int opened = 0;

    // The shape of barRect decides the orientation: higher than wide gives a vertical bar,
    // otherwise a horizontal one.
    explicit Scene(QRect barRect = QRect(150, 0, 6, 400), QSize size = QSize(600, 400))
    {
        window.resize(size);
        bar = new SmartSplitter(&window);
        bar->setObjectName(u"bar"_s);
        bar->setGeometry(barRect);
        QObject::connect(bar, &SmartSplitter::Moved, bar, [this](int d) {
            moved.append(d);
        });
        QObject::connect(bar, &SmartSplitter::Open, bar, [this] {
            ++opened;
        });
    }

    template<class T = QWidget>
    T *control(QRect r, QWidget *parent = nullptr)
    {
        // With a parent given, the rectangle is in that parent's coordinates and not in the
        // window's.
        auto *w = new T(parent ? parent : &window);
        w->setGeometry(r);
        return w;
    }
};

using testing_support::Messages;

// A bar whose window counts as textured.
class TexturedSplitter : public SmartSplitter
{
public:
    using SmartSplitter::SmartSplitter;

protected:
    // Replaces the bar's own question about its window, so the grip styles for textured windows
    // can be tested in an ordinary one.
    bool windowHasTexturedFrame() const override
    {
        return true;
    }
};

class SwappedSplitter : public SmartSplitter
{
public:
    explicit SwappedSplitter(QWidget *parent)
        : SmartSplitter(parent)
    {
        // Set in the constructor, before the first operation works out the orientation from the
        // shape.
        SwapOrientation = true;
    }
};
} // namespace

// Moving the bar: the stop zones, snapping and the hard limits. A vertical bar, MinLimit 0 and
// MaxLimit 500.

TEST(SmartSplitterMove, StopZonesAndSnapping)
{
    // start enters only the expected Moved distance. It is 150 in every row, where Scene puts the
    // bar, and the request below is worked out from that same 150.
    struct Case {
        const char *name;
        int minOffset;
        int maxOffset;
        bool stopAtMin;
        int start;
        int target;
        int expected;
        bool atMin;
        bool atMax;
    };
    // Distances are measured from the limit. Nearer than half the offset, the bar snaps to the
    // limit; from there to the full offset it stops at the zone's edge. With maximum 500 and
    // offset 80 the edge is 420: a request for 461 is 39 away and snaps, one for 460 is 40 away
    // and doesn't. StopAtMinOffset takes the snap away at the minimum end.
    const Case cases[] = {
        {"inside the minimum stop zone stops at its edge", 100, 0, false, 150, 90, 100, false, false},
        {"beyond half the minimum zone snaps shut", 100, 0, false, 150, 49, 0, true, false},
        {"exactly half the minimum zone does not snap", 100, 0, false, 150, 50, 100, false, false},
        {"with the stop flag a deep request stops at the edge", 100, 0, true, 150, 10, 100, false, false},
        {"with the stop flag a negative request stops at the edge", 100, 0, true, 150, -40, 100, false, false},
        {"inside the maximum zone, 451, stops at 420", 0, 80, false, 150, 451, 420, false, false},
        {"460 is half the maximum zone and stops at 420", 0, 80, false, 150, 460, 420, false, false},
        {"461 snaps to the maximum", 0, 80, false, 150, 461, 500, false, true},
        {"a request beyond the maximum snaps to it", 0, 80, false, 150, 900, 500, false, true},
        {"free room moves the bar as asked", 100, 80, false, 150, 300, 300, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.bar->MaxLimit = 500;
        s.bar->MinLimitOffset = c.minOffset;
        s.bar->MaxLimitOffset = c.maxOffset;
        s.bar->StopAtMinOffset = c.stopAtMin;
        s.bar->moveDistance(c.target - 150, false);
        EXPECT_EQ(s.bar->position(), c.expected);
        EXPECT_EQ(Access::atMinLimit(*s.bar), c.atMin);
        EXPECT_EQ(Access::atMaxLimit(*s.bar), c.atMax);
        // One Moved, carrying the distance really moved: a request for 90 asks for -60, but the
        // bar stops at 100 and reports -50.
        EXPECT_EQ(s.moved, QList<int> {c.expected - c.start});
    }
}

TEST(SmartSplitterMove, SnappedSideOpensOnlyPastHalfItsOffset)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->MinLimitOffset = 100;
    // Asks for 0, which is inside half the minimum offset, so the side shuts.
    s.bar->moveDistance(-150, false);
    ASSERT_EQ(s.bar->position(), 0);
    ASSERT_TRUE(Access::atMinLimit(*s.bar));
    s.moved.clear();

    // 49 is less than half of 100, so the bar stays at 0. Refused distances don't add up: the next
    // request starts from 0 again.
    s.bar->moveDistance(49, false);
    EXPECT_EQ(s.bar->position(), 0);
    EXPECT_TRUE(s.moved.isEmpty()) << "a move that comes to nothing lays nothing out";
    EXPECT_TRUE(Access::atMinLimit(*s.bar));

    s.bar->moveDistance(50, false);
    EXPECT_EQ(s.bar->position(), 100);
    // Asked for 50, moved 100: the bar jumps to the edge of the zone and reports the whole jump.
    EXPECT_EQ(s.moved, QList<int> {100});
    EXPECT_FALSE(Access::atMinLimit(*s.bar));
}

TEST(SmartSplitterMove, BehaveKeepsASnappedSideShutWhenTheLimitMoves)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *left = s.control(QRect(100, 0, 100, 400));
    auto *right = s.control(QRect(206, 0, 394, 400));
    Q_UNUSED(right);
    s.bar->MinLimitOffset = 60;
    s.bar->attach(left);
    s.bar->attach(right);
    s.bar->behave();
    // The left control begins at 100 and the bar is 6 thick, so at 94 the bar's far edge meets the
    // control's left edge.
    ASSERT_EQ(s.bar->MinLimit, 94);
    s.bar->moveDistance(94 - 200, false);
    ASSERT_EQ(s.bar->position(), 94);
    ASSERT_TRUE(Access::atMinLimit(*s.bar));

    // The host moves the minimum-side control; the shut side follows the new limit.
    left->setGeometry(50, 0, 44, 400);
    s.bar->behave();
    EXPECT_EQ(s.bar->MinLimit, 44);
    EXPECT_EQ(s.bar->position(), 44);
    EXPECT_TRUE(Access::atMinLimit(*s.bar));
}

// With the minimum above the maximum, the maximum has the last word wherever the bar is sent.
TEST(SmartSplitterMove, ContradictoryLimitsEndAtTheMaximum)
{
    for (int target : {0, 150, 250, 600}) {
        SCOPED_TRACE(target);
        Scene s;
        s.bar->MinLimit = 300;
        s.bar->MaxLimit = 200;
        s.bar->moveDistance(target - 150, false);
        EXPECT_EQ(s.bar->position(), 200);
    }
}

TEST(SmartSplitterMove, ZeroDistanceLaysOutOnlyWhenAskedTo)
{
    Scene s;
    s.bar->MaxLimit = 500;
    auto *right = s.control(QRect(156, 0, 300, 400));
    s.bar->attach(right);
    s.moved.clear();

    // The second argument asks for a layout even when the bar doesn't move; without it, a distance
    // of zero raises no signal.
    s.bar->moveDistance(0, false);
    EXPECT_TRUE(s.moved.isEmpty());

    s.bar->moveDistance(0, true);
    EXPECT_EQ(s.bar->position(), 150);
    EXPECT_EQ(s.moved, QList<int> {0});
}

TEST(SmartSplitterMove, ProportionalPlaceIsCutTowardZero)
{
    struct Case {
        const char *name;
        int start;
        double proportion;
        int expected;
    };
    // It is the distance that is cut, not the place: from 150 the way to 100.7 is -49.3, cut to
    // -49, which ends at 101; from 50 it is 50.7, cut to 50, which ends at 100.
    const Case cases[] = {
        {"a quarter of 0 to 400 from 150", 150, 0.25, 100},
        {"100.7 from above is reached as 101", 150, 100.7 / 400, 101},
        {"100.7 from below is reached as 100", 50, 100.7 / 400, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(QRect(c.start, 0, 6, 400));
        s.bar->MaxLimit = 500;
        s.bar->StayProportional = true;
        // Runs the set-up now, before the range is put in by hand.
        s.bar->position();
        Access::setProportionRange(*s.bar, 0, 400, c.proportion);
        s.moved.clear();
        // The request itself is zero; the whole move comes from the stored proportion.
        s.bar->moveDistance(0, true);
        EXPECT_EQ(s.bar->position(), c.expected);
        EXPECT_EQ(s.moved, QList<int> {c.expected - c.start});
    }
}

TEST(SmartSplitterMove, ProportionStaysBetweenZeroAndOne)
{
    struct Case {
        const char *name;
        int min;
        int max;
        int start;
        int distance;
    };
    // A plain ratio would leave the range in the first two rows: 150 in 200 to 400 gives -0.25,
    // and 160 in 0 to 100 gives 1.6.
    const Case cases[] = {
        {"bar below the range", 200, 400, 150, 0},
        {"bar above the range", 0, 100, 150, 10},
        {"a move inside the range", 0, 400, 150, 50},
        {"a move that moves nothing", 0, 100, 150, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(QRect(c.start, 0, 6, 400));
        s.bar->MaxLimit = 500;
        s.bar->position();
        Access::setProportionRange(*s.bar, c.min, c.max, 0.5);
        s.bar->moveDistance(c.distance, false);
        const double p = Access::proportionValue(*s.bar);
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 1.0);
    }
}

// The drag with the mouse.

TEST(SmartSplitterDrag, LiveDragLaysOutAtEveryStep)
{
    Scene s;
    s.bar->MaxLimit = 500;
    auto *right = s.control(QRect(156, 0, 444, 400));
    s.bar->attach(right);
    s.bar->setAttachedControlShouldResize(right, true);
    int drags = 0;
    QObject::connect(s.bar, &SmartSplitter::MouseDrag, s.bar, [&] {
        ++drags;
    });
    s.moved.clear();

    // Mouse points are in the bar's own coordinates. The grip is taken at x 3, so an event at x 23
    // means 20 to the right.
    press(s.bar, QPoint(3, 200));
    drag(s.bar, QPoint(23, 200));
    EXPECT_EQ(s.bar->position(), 170);
    // The left edge went from 156 to 176 and the width from 444 to 424, so the far edge stays at
    // 600.
    EXPECT_EQ(right->geometry(), QRect(176, 0, 424, 400));
    // The next event comes relative to where the bar is now.
    drag(s.bar, QPoint(13, 200));
    // The bar has moved under the mouse, so x 13 is 10 beyond the point where it was taken: 170 +
    // 10.
    EXPECT_EQ(s.bar->position(), 180);
    release(s.bar, QPoint(13, 200));
    // Two moves from two drag events; the release adds none, since the layout is already done.
    EXPECT_EQ(s.moved, (QList<int> {20, 10}));
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(right->geometry(), QRect(186, 0, 414, 400));
}

TEST(SmartSplitterDrag, WithoutLiveDragControlsFollowAtRelease)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->DisableLiveDrag = true;
    auto *right = s.control(QRect(156, 0, 444, 400));
    s.bar->attach(right);
    s.bar->setAttachedControlShouldResize(right, true);
    s.moved.clear();

    press(s.bar, QPoint(3, 200));
    drag(s.bar, QPoint(23, 200));
    drag(s.bar, QPoint(33, 200));
    // The bar itself still follows: 20 to 170, then 33 - 3 = 30 more to 200.
    EXPECT_EQ(s.bar->position(), 200);
    EXPECT_EQ(right->geometry(), QRect(156, 0, 444, 400)) << "only the bar follows the mouse";
    EXPECT_TRUE(s.moved.isEmpty());
    // Released at the point where the bar was taken, so the release adds no distance. The two
    // steps arrive as a single Moved of 50, and the control makes the whole way at once.
    release(s.bar, QPoint(3, 200));
    EXPECT_EQ(s.moved, QList<int> {50});
    EXPECT_EQ(right->geometry(), QRect(206, 0, 394, 400));
}

TEST(SmartSplitterDrag, ClickWithoutMovement)
{
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "live layout" : "layout at release");
        Scene s;
        s.bar->MaxLimit = 500;
        s.bar->DisableLiveDrag = !live;
        s.bar->attach(s.control(QRect(156, 0, 444, 400)));
        s.moved.clear();
        press(s.bar, QPoint(3, 200));
        release(s.bar, QPoint(3, 200));
        // Without live layout the release always lays out, so even a plain click raises a Moved of
        // 0.
        EXPECT_EQ(s.moved, live ? QList<int> {} : QList<int> {0});
    }
}

TEST(SmartSplitterDrag, DragAlongTheBarMovesNothingButIsReported)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->attach(s.control(QRect(156, 0, 444, 400)));
    int drags = 0;
    QObject::connect(s.bar, &SmartSplitter::MouseDrag, s.bar, [&] {
        ++drags;
    });
    s.moved.clear();
    press(s.bar, QPoint(3, 200));
    drag(s.bar, QPoint(3, 260));
    // A vertical bar looks only at x, which hasn't changed; MouseDrag is still raised so the host
    // knows of the drag.
    EXPECT_EQ(s.bar->position(), 150);
    EXPECT_TRUE(s.moved.isEmpty());
    EXPECT_EQ(drags, 1);
}

TEST(SmartSplitterDrag, ConcealedBarRefusesTheClick)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->setConceal(true);
    int downs = 0;
    QObject::connect(s.bar, &SmartSplitter::MouseDown, s.bar, [&] {
        ++downs;
    });
    // false tells the caller that the press wasn't taken.
    EXPECT_FALSE(s.bar->handleMouseDown(3, 200));
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 200), QPointF(3, 200), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.bar, &e);
    // A mouse event starts out accepted, so the bar has to ignore it for the press to reach the
    // widget behind.
    EXPECT_FALSE(e.isAccepted());
    // No press was taken before this, so the movement must not be treated as a drag.
    drag(s.bar, QPoint(40, 200));
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(s.bar->position(), 150);
}

TEST(SmartSplitterDrag, MouseDownIsTakenWhateverTheHostDoes)
{
    Scene s;
    QObject::connect(s.bar, &SmartSplitter::MouseDown, s.bar, [&] {
        // The handler calls back into the bar in the middle of the press, and the answer must
        // still be true.
        s.bar->setPosition(10);
    });
    EXPECT_TRUE(s.bar->handleMouseDown(3, 200));
}

// Positioning from code.

TEST(SmartSplitterPosition, SetPositionWithoutControlsIsIgnoredSilently)
{
    Messages messages;
    Scene s;
    // With nothing attached, setPosition() does nothing; the warning about it is off by default.
    s.bar->setPosition(300);
    EXPECT_EQ(s.bar->position(), 150);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST(SmartSplitterPosition, SetPositionWithoutControlsWarnsWhenAsked)
{
    Messages messages;
    Scene s;
    // Runs the set-up before warnings are turned on, so the one message recorded can come only
    // from setPosition().
    s.bar->position();
    s.bar->showWarningsDialogs = true;
    s.bar->setPosition(300);
    EXPECT_EQ(messages.texts,
        QStringList {
            u"SmartSplitter 'bar' method 'setPosition' WARNING:\n\nAll controls should be attached BEFORE calling this method.   Call will be ignored."_s});
}

TEST(SmartSplitterPosition, SetPositionIsBoundedLikeADrag)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->MinLimitOffset = 100;
    s.bar->attach(s.control(QRect(156, 0, 300, 400)));
    // 30 lies under half of the offset of 100, so the side shuts. From there 70 is past the half
    // and opens to the zone's edge at 100.
    s.bar->setPosition(30);
    EXPECT_EQ(s.bar->position(), 0);
    EXPECT_TRUE(Access::atMinLimit(*s.bar));
    s.bar->setPosition(70);
    EXPECT_EQ(s.bar->position(), 100);
}

TEST(SmartSplitterPosition, SetPositionWithoutLiveDragLaysOutOnceWithoutMoved)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->DisableLiveDrag = true;
    auto *right = s.control(QRect(156, 0, 444, 400));
    s.bar->attach(right);
    s.bar->setAttachedControlShouldResize(right, true);
    s.moved.clear();
    // No mouse release will follow, so setPosition() has to lay the controls out itself even with
    // live dragging off. Moved isn't raised for it.
    s.bar->setPosition(250);
    EXPECT_EQ(right->geometry(), QRect(256, 0, 344, 400));
    EXPECT_TRUE(s.moved.isEmpty());
}

TEST(SmartSplitterPosition, NegativeIntegerOffsetIsStoredAsZero)
{
    Scene s;
    // Only the forms that take a number cut at zero; those that take a control keep a negative
    // result.
    s.bar->setMaxLimitOffset(-5);
    EXPECT_EQ(s.bar->MaxLimitOffset, 0);
    s.bar->setMinLimitOffset(-5);
    EXPECT_EQ(s.bar->MinLimitOffset, 0);
}

TEST(SmartSplitterPosition, ResetPositionKeepsTheDistanceFromALockedEdge)
{
    // A screen wide enough that the window opens at its design size.
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 0, 1600, 1000)};
    });
    // A failed ASSERT returns from the test early; the guard puts the screen source back on that
    // path too.
    const auto restore = qScopeGuard([] {
        platform::setScreenAreasSource({});
    });
    for (bool lockRight : {true, false}) {
        SCOPED_TRACE(lockRight ? "locked right" : "locked left");
        platform::Window w;
        // The window lives on the stack, so closing it must not delete it.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.setDesignSize(QSize(800, 400));
        auto *list = new QListWidget(w.content());
        w.place(list, QRect(0, 0, 600, 400), platform::anchorAll);
        auto *bar = new SmartSplitter(w.content());
        // Anchored to the right but not to the left, the bar travels with the window's right edge;
        // in the other case it keeps its distance from the left.
        const platform::Anchors anchors = lockRight ? platform::Anchors(platform::Anchor::Right) | platform::Anchor::Top | platform::Anchor::Bottom
                                                    : platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom;
        w.place(bar, QRect(600, 0, 6, 400), anchors);
        bar->attach(list);
        w.show();
        QApplication::processEvents();
        ASSERT_EQ(bar->position(), 600);

        w.resizeContent(QSize(1000, 400));
        QApplication::processEvents();
        // Takes the new width into the limits before the bar is moved.
        bar->behave();
        bar->setPosition(300);
        ASSERT_EQ(bar->position(), 300);
        bar->resetPosition();
        // Locked right, the bar began 200 from the right edge (800 - 600), which in a width of
        // 1000 is 800. Locked left, it returns to the 600 it began at.
        EXPECT_EQ(bar->position(), lockRight ? 800 : 600);
        w.close();
    }
}

TEST(SmartSplitterPosition, ControlsMovedByTheBarKeepTheirPlaceWhenTheWindowGrows)
{
    platform::Window w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(600, 400));
    auto *left = new QListWidget(w.content());
    auto *right = new QListWidget(w.content());
    auto *bar = new SmartSplitter(w.content());
    w.place(left, QRect(0, 0, 200, 400), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    w.place(bar, QRect(200, 0, 6, 400), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Bottom);
    w.place(right, QRect(206, 0, 394, 400), platform::anchorAll);
    w.show();
    QApplication::processEvents();
    // The bar goes 100 to the right: the left list grows from 200 to 300, and the right one gives
    // up the same and starts at 306.
    bar->setPosition(300);
    ASSERT_EQ(left->geometry(), QRect(0, 0, 300, 400));
    ASSERT_EQ(right->geometry(), QRect(306, 0, 294, 400));

    w.resizeContent(QSize(700, 400));
    QApplication::processEvents();
    // The window has to lay out from the places the bar left behind. Working from those given to
    // place() would send the bar back to 200 and undo the move. The right list, anchored on every
    // side, takes the extra 100.
    EXPECT_EQ(bar->geometry(), QRect(300, 0, 6, 400));
    EXPECT_EQ(left->geometry(), QRect(0, 0, 300, 400));
    EXPECT_EQ(right->geometry(), QRect(306, 0, 394, 400));
    w.close();
}

// Set-up, limits and proportion.

namespace
{
// A window of 600 × 400 whose horizontal bar at 200 shares its height between a list above
// (anchored to the top) and a text area below (anchored to every edge), both kept usable.
struct Kept {
    platform::Window w;
    QListWidget *list = nullptr;
    QTextEdit *text = nullptr;
    SmartSplitter *bar = nullptr;

    Kept()
    {
        // The window is a member here, so it must not delete itself on closing.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.setDesignSize(QSize(600, 400));
        list = new QListWidget(w.content());
        text = new QTextEdit(w.content());
        bar = new SmartSplitter(w.content());
        // The list ends at 195 and the text begins at 215, which leaves 5 pixels on either side of
        // the bar at 200 to 210. The tests below count on those gaps being kept.
        w.place(list, QRect(0, 20, 600, 175), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
        w.place(bar, QRect(0, 200, 600, 10), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
        w.place(text, QRect(0, 215, 600, 185), platform::anchorAll);
        list->addItems({u"yksi"_s, u"kaksi"_s, u"kolme"_s});
        w.show();
        // The controls get their real geometry before they are attached.
        QApplication::processEvents();
        bar->attach(list);
        bar->attach(text);
        bar->setAttachedControlKeepUsable(list, true);
        bar->setAttachedControlKeepUsable(text, true);
        // The limits from the controls, as a host's resize gives them.
        bar->behave();
    }
    int usableList() const
    {
        // The orientation given is the bar's and not the direction measured: for a horizontal bar
        // the usable size is a height.
        return SmartSplitter::usableSize(list, Qt::Horizontal);
    }
    int usableText() const
    {
        return SmartSplitter::usableSize(text, Qt::Horizontal);
    }
};
} // namespace

// Every move that would make a kept control smaller stops where it has its usable size: a drag
// or a setPosition past it, a snap that would shut its side, a window made lower under it.
TEST(SmartSplitterUsable, AKeptControlStopsTheBarAtItsUsableSize)
{
    struct Case {
        const char *name;
        // Works on a fresh Kept for each row, so no row starts from the bar position another one
        // left.
        std::function<void(Kept &)> move;
        bool listAtItsSize; // else the text
    };
    const Case cases[] = {
        {"set far up", [](Kept &k) { k.bar->setPosition(0); }, true},
        {"set far down, where its side would snap shut", [](Kept &k) { k.bar->setPosition(400); }, false},
        {"dragged down past the window",
            [](Kept &k) {
                // Taken at y 5 and drawn to y 500, which asks for 495 downwards in a window only
                // 400 high.
                press(k.bar, QPoint(300, 5));
                drag(k.bar, QPoint(300, 500));
                release(k.bar, QPoint(300, 500));
            },
            false},
        {"the window made lower",
            [](Kept &k) {
                // Takes 160 off the height. The text, anchored to top and bottom, bears the loss
                // first, and behave() then moves the bar up to give the text its usable size back.
                k.w.resizeContent(QSize(600, 240));
                QApplication::processEvents();
                k.bar->behave();
            },
            false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kept k;
        c.move(k);
        if (c.listAtItsSize) {
            EXPECT_EQ(k.list->height(), k.usableList());
            // bottom() is the last row inside the rectangle, so + 1 gives the edge below it; the 5
            // is the gap from the design.
            EXPECT_EQ(k.bar->y(), k.list->geometry().bottom() + 1 + 5);
        } else {
            EXPECT_EQ(k.text->height(), k.usableText());
            EXPECT_EQ(k.text->y(), k.bar->geometry().bottom() + 1 + 5);
            // The text still reaches the bottom of the window: its size was kept by moving the
            // bar, not by pushing the text out of sight.
            EXPECT_EQ(k.text->geometry().bottom(), k.w.content()->height() - 1);
            EXPECT_FALSE(Access::atMaxLimit(*k.bar)) << "a side kept usable is never shut";
        }
        EXPECT_TRUE(k.list->isVisibleTo(&k.w));
        EXPECT_TRUE(k.text->isVisibleTo(&k.w));
    }
}

// Moves that leave both controls their usable sizes go where they are asked, and a control the
// bar no longer keeps lets its side snap shut again.
TEST(SmartSplitterUsable, RoomEnoughOrNotKeptMovesAsBefore)
{
    Kept k;
    k.bar->setPosition(150);
    EXPECT_EQ(k.bar->y(), 150);
    // behave() works the limits out again and must leave alone a bar that already gives both
    // controls their room.
    k.bar->behave();
    EXPECT_EQ(k.bar->y(), 150);

    k.bar->setAttachedControlKeepUsable(k.text, false);
    k.bar->setPosition(400);
    // The maximum is the far edge of the text, 400. The bar then lies just below the visible
    // content and the text is hidden.
    EXPECT_EQ(k.bar->y(), 400);
    EXPECT_TRUE(Access::atMaxLimit(*k.bar));
    EXPECT_FALSE(k.text->isVisibleTo(&k.w));
}

// Too low for both: the maximum side keeps its size.
TEST(SmartSplitterUsable, WhereBothCannotTheMaximumSideKeepsItsSize)
{
    Kept k;
    k.w.resizeContent(QSize(600, 90));
    QApplication::processEvents();
    ASSERT_EQ(k.w.content()->height(), 90);
    // 90 less the bar's 10, the gap of 5 and the text's usable height is where the bar should end;
    // 20 - 10 is its minimum limit, the list's top less the bar's thickness. Were the first not
    // the larger, the limit and not the usable size would stop the bar.
    ASSERT_GT(90 - 15 - k.usableText(), 20 - 10) << "the bar stays below its limit";
    k.bar->behave();
    EXPECT_EQ(k.text->height(), k.usableText());
    // The last row of a content 90 high.
    EXPECT_EQ(k.text->geometry().bottom(), 89);
    EXPECT_LT(k.list->height(), k.usableList());
}

// Only a control that grows and shrinks with the bar has a usable place.
TEST(SmartSplitterUsable, UsablePositionOfResizingControlsOnly)
{
    Kept k;
    auto *label = new QLabel(u"otsikko"_s, k.w.content());
    k.w.place(label, QRect(10, 212, 80, 18), platform::anchorTopLeft);
    QApplication::processEvents();
    k.bar->attach(label);
    // The bar may rise by what the list has to spare. If the usable height were 40, that would be
    // 175 - 40 = 135, which puts the bar at 65. For the text the spare height is added instead.
    EXPECT_EQ(k.bar->usablePosition(k.list), 200 - (175 - k.usableList()));
    EXPECT_EQ(k.bar->usablePosition(k.text), 200 + (185 - k.usableText()));
    EXPECT_EQ(k.bar->usablePosition(label), std::nullopt) << "it moves with the bar, its size stays";
    // Once detached, the list no longer has a usable position for this bar, though it is still in
    // its place.
    k.bar->unAttach(k.list, true);
    EXPECT_EQ(k.bar->usablePosition(k.list), std::nullopt);
}

// What "usable" holds: two whole rows of a list (its header too), two whole lines of a text area,
// and beside a vertical bar ten characters and the scroll bar.
TEST(SmartSplitterUsable, AUsableSizeShowsTwoRowsOrLinesOrTenCharacters)
{
    QWidget window;
    window.resize(600, 400);
    auto *list = new QListWidget(&window);
    list->addItems({u"yksi"_s, u"kaksi"_s, u"kolme"_s});
    auto *tree = new QTreeWidget(&window);
    tree->setHeaderLabels({u"Otsikko"_s});
    for (const QString &t : {u"yksi"_s, u"kaksi"_s, u"kolme"_s}) {
        new QTreeWidgetItem(tree, {t});
    }
    auto *text = new QTextEdit(&window);
    text->setPlainText(u"yksi\nkaksi\nkolme"_s);
    window.show();
    QApplication::processEvents();

    // The casts give the two views one common type, which the braced list needs.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(list), static_cast<QAbstractItemView *>(tree)}) {
        SCOPED_TRACE(view->metaObject()->className());
        view->resize(300, SmartSplitter::usableSize(view, Qt::Horizontal));
        QApplication::processEvents();
        // Row 1 is the second row. visualRect() is in the viewport's coordinates, so a header
        // doesn't have to be added by hand.
        const QRect second = view->visualRect(view->model()->index(1, 0));
        EXPECT_GE(view->viewport()->height(), second.bottom() + 1) << "the second row shows whole";
    }
    text->resize(300, SmartSplitter::usableSize(text, Qt::Horizontal));
    QApplication::processEvents();
    QTextCursor toinen(text->document()->findBlockByNumber(1));
    EXPECT_GE(text->viewport()->height(), text->cursorRect(toinen).bottom() + 1) << "the second line shows whole";

    // Beside a vertical bar: ten letters on a line, and room for the scroll bar a longer text needs.
    text->setPlainText(QString(10, u'x'));
    text->resize(SmartSplitter::usableSize(text, Qt::Vertical), 200);
    QApplication::processEvents();
    // One laid-out line means that the ten letters weren't wrapped at this width.
    EXPECT_EQ(text->document()->firstBlock().layout()->lineCount(), 1);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text still has the width set above, with room for the scroll bar. With the bar switched
    // off, the usable size must shrink by exactly that bar's thickness.
    EXPECT_EQ(SmartSplitter::usableSize(text, Qt::Vertical) + text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text->verticalScrollBar()),
        text->width());
}

TEST(SmartSplitterSetup, OrientationFollowsTheShape)
{
    struct Case {
        const char *name;
        QRect rect;
        bool swapped;
        bool vertical;
    };
    // A shape higher than wide is vertical and everything else horizontal, so a square counts as
    // horizontal; SwapOrientation turns the answer round.
    const Case cases[] = {
        {"narrow and tall", QRect(100, 0, 6, 400), false, true},
        {"wide and flat", QRect(0, 100, 600, 6), false, false},
        {"square is horizontal", QRect(100, 100, 20, 20), false, false},
        {"square swapped is vertical", QRect(100, 100, 20, 20), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(600, 400);
        SmartSplitter *bar = c.swapped ? new SwappedSplitter(&window) : new SmartSplitter(&window);
        bar->setGeometry(c.rect);
        // The orientation is settled by the first operation, so one is needed before it can be
        // read.
        bar->position();
        EXPECT_EQ(Access::isVertical(*bar), c.vertical);
    }
}

TEST(SmartSplitterSetup, OpenIsRaisedOnceByTheFirstOperation)
{
    Scene s;
    EXPECT_EQ(s.opened, 0);
    EXPECT_EQ(s.bar->position(), 150);
    EXPECT_EQ(s.opened, 1);
    s.window.show();
    QApplication::processEvents();
    // Neither showing the window nor a direct call raises the signal again once the set-up has
    // run.
    s.bar->handleOpen();
    EXPECT_EQ(s.opened, 1);
}

TEST(SmartSplitterSetup, OpenHandlerAttachesAndNearbyControlsOtherwise)
{
    {
        Scene s;
        auto *touching = s.control(QRect(0, 0, 150, 400));
        auto *chosen = s.control(QRect(400, 0, 100, 400));
        // Attaching something in the Open handler turns off the search for neighbours, so the
        // control that touches the bar is left out.
        QObject::connect(s.bar, &SmartSplitter::Open, s.bar, [&] {
            s.bar->attach(chosen);
        });
        s.bar->position();
        EXPECT_TRUE(s.bar->OnkoAttached(chosen));
        EXPECT_FALSE(s.bar->OnkoAttached(touching));
    }
    {
        Scene s;
        auto *touching = s.control(QRect(0, 0, 150, 400));
        auto *far = s.control(QRect(400, 0, 100, 400));
        s.bar->position();
        // With no handler the bar looks for itself: it takes the control ending at its own left
        // edge and leaves the one 244 pixels away.
        EXPECT_TRUE(s.bar->OnkoAttached(touching));
        EXPECT_FALSE(s.bar->OnkoAttached(far));
    }
}

TEST(SmartSplitterSetup, LimitsGivenOrComputed)
{
    {
        SCOPED_TRACE("nothing given, nothing attached");
        Scene s;
        s.bar->position();
        EXPECT_EQ(s.bar->MinLimit, 0);
        // The window's width less the bar's thickness: 600 - 6.
        EXPECT_EQ(s.bar->MaxLimit, 594);
        EXPECT_EQ(Access::proportionMin(*s.bar), 0);
    }
    {
        SCOPED_TRACE("given limits stay on resize");
        Scene s;
        // Limits given before the first operation belong to the host and aren't worked out again
        // when the window changes size.
        s.bar->MinLimit = 20;
        s.bar->MaxLimit = 450;
        s.bar->position();
        s.window.resize(700, 400);
        s.bar->behave();
        EXPECT_EQ(s.bar->MinLimit, 20);
        EXPECT_EQ(s.bar->MaxLimit, 450);
    }
    {
        SCOPED_TRACE("a computed maximum follows the window's growth");
        Scene s;
        s.bar->position();
        s.window.resize(640, 400);
        s.bar->behave();
        // Worked out by the bar, so it is renewed by behave(): 640 - 6.
        EXPECT_EQ(s.bar->MaxLimit, 634);
    }
    {
        SCOPED_TRACE("limit controls give the limits");
        Scene s;
        auto *left = s.control(QRect(20, 0, 130, 400));
        auto *right = s.control(QRect(156, 0, 300, 400));
        s.bar->attach(left);
        s.bar->attach(right);
        s.bar->behave();
        // Limits are places for the bar's left edge. At the minimum its far edge meets the left
        // control's left edge, 20 - 6 = 14; at the maximum its left edge meets the right control's
        // far edge, 156 + 300 = 456.
        EXPECT_EQ(s.bar->MinLimit, 14);
        EXPECT_EQ(s.bar->MaxLimit, 456);
    }
}

TEST(SmartSplitterSetup, NegativeOffsetFromTheLayoutBecomesZero)
{
    Scene s;
    // Written straight to the fields, past the setters that cut at zero, so it is the set-up that
    // has to correct them.
    s.bar->MinLimitOffset = -7;
    s.bar->MaxLimitOffset = -3;
    s.bar->position();
    EXPECT_EQ(s.bar->MinLimitOffset, 0);
    EXPECT_EQ(s.bar->MaxLimitOffset, 0);
}

TEST(SmartSplitterSetup, OffsetsFromAControl)
{
    Scene s;
    s.bar->MinLimit = 10;
    s.bar->MaxLimit = 500;
    auto *c = s.control(QRect(50, 0, 40, 400));
    s.bar->setMinLimitOffset(c);
    // From the minimum limit to the control's far edge: 50 + 40 - 10.
    EXPECT_EQ(s.bar->MinLimitOffset, 80);
    s.bar->setMaxLimitOffset(c);
    // From the control's left edge to the bar's far edge at the maximum: 500 + 6 - 50.
    EXPECT_EQ(s.bar->MaxLimitOffset, 456);
    auto *beyond = s.control(QRect(0, 0, 5, 400));
    s.bar->setMinLimitOffset(beyond);
    // The far edge of this control is 5, which lies before the limit of 10.
    EXPECT_EQ(s.bar->MinLimitOffset, -5) << "the control forms keep a negative result";
}

TEST(SmartSplitterSetup, SetProportion)
{
    Scene s;
    s.bar->MaxLimit = 500;
    s.bar->attach(s.control(QRect(156, 0, 300, 400)));
    // The range runs from 0 (no minimum-side control) to the far edge of the control, 456.
    s.bar->setProportion(0.5);
    // Half of the range from 0 to 456. Setting a proportion once doesn't make the bar keep it on
    // later resizes.
    EXPECT_EQ(s.bar->position(), 228);
    EXPECT_FALSE(s.bar->StayProportional);

    // A proportion above 1 sends the bar to MaxLimit, 500. That is beyond the end of the range at
    // 456, yet the proportion read back must not pass 1.
    s.bar->setProportion(2);
    EXPECT_LE(s.bar->proportion(), 1.0);
    EXPECT_EQ(s.bar->position(), s.bar->MaxLimit);
}

TEST(SmartSplitterSetup, SetProportionRefusesAWholeNumberWhenWarningsAreOn)
{
    Messages messages;
    Scene s;
    s.bar->attach(s.control(QRect(156, 0, 300, 400)));
    s.bar->showWarningsDialogs = true;
    // The variant holds an int. With warnings on the type is refused and the bar stays; with
    // warnings off, as in the test before, a whole number is accepted.
    s.bar->setProportion(QVariant(2));
    EXPECT_EQ(s.bar->position(), 150);
    // An ASSERT, because first() below needs a list that isn't empty.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts.first().startsWith(u"The value type passed to the SmartSplitter 'bar' method 'setProportion' is not a single or double.\n\n"_s));
}

TEST(SmartSplitterSetup, Cursor)
{
    {
        Scene s;
        s.bar->position();
        // A vertical bar is moved sideways, so it gets the cursor with horizontal arrows; for a
        // flat bar it is the other way round.
        EXPECT_EQ(s.bar->cursor().shape(), Qt::SplitHCursor);
    }
    {
        Scene s(QRect(0, 150, 600, 6));
        s.bar->position();
        EXPECT_EQ(s.bar->cursor().shape(), Qt::SplitVCursor);
    }
    {
        Scene s;
        // A bar that can't be dragged, disabled here and concealed below, must not invite dragging
        // by its cursor.
        s.bar->setEnabled(false);
        s.bar->handleMouseEnter();
        EXPECT_EQ(s.bar->cursor().shape(), Qt::ArrowCursor);
    }
    {
        Scene s;
        s.bar->setConceal(true);
        s.bar->handleMouseEnter();
        EXPECT_EQ(s.bar->cursor().shape(), Qt::ArrowCursor);
    }
}

// Attaching controls.

TEST(SmartSplitterAttach, SideMoveAndResize)
{
    Scene s(QRect(200, 0, 6, 400));
    // The side is judged by where a control starts. Starting level with the bar, at 200, puts it
    // on the maximum side; starting one pixel earlier puts it on the minimum side.
    auto *same = s.control<QListWidget>(QRect(200, 0, 100, 400));
    auto *before = s.control<QListWidget>(QRect(199, 0, 1, 400));
    s.bar->attach(same);
    s.bar->attach(before);
    const auto a = Access::entry(*s.bar, same);
    EXPECT_FALSE(a.behind);
    // By default a control on the maximum side moves with the bar and one on the minimum side
    // stays where it starts.
    EXPECT_TRUE(a.shouldMove);
    EXPECT_TRUE(a.shouldResize);
    EXPECT_EQ(a.size, 100);
    const auto b = Access::entry(*s.bar, before);
    EXPECT_TRUE(b.behind);
    EXPECT_FALSE(b.shouldMove);
}

TEST(SmartSplitterAttach, IgnoredRequests)
{
    Messages messages;
    Scene s;
    auto *line = s.control(QRect(10, 10, 100, 1));
    SmartSplitter::setControlKind(line, Kind::Line);
    // Nothing, the bar itself and a plain line are passed over without an entry.
    s.bar->attach(nullptr);
    s.bar->attach(s.bar);
    s.bar->attach(line);
    EXPECT_TRUE(Access::entries(*s.bar).isEmpty());

    auto *c = s.control(QRect(300, 0, 100, 400));
    c->setObjectName(u"lista"_s);
    s.bar->attach(c);
    // A repeated attach leaves the first entry alone. It is silent here and adds a message once
    // warnings are turned on below.
    s.bar->attach(c);
    EXPECT_EQ(Access::entries(*s.bar).size(), 1);
    EXPECT_TRUE(messages.texts.isEmpty());

    s.bar->showWarningsDialogs = true;
    s.bar->attach(c);
    EXPECT_EQ(Access::entries(*s.bar).size(), 1);
    EXPECT_EQ(messages.texts, QStringList {u"The control 'lista' is already attached to smartSplitter 'bar'.   This attach request will be ignored."_s});
}

TEST(SmartSplitterAttach, ContainersBringTheirControls)
{
    {
        SCOPED_TRACE("a group box and its two controls");
        Scene s;
        auto *group = s.control<QGroupBox>(QRect(200, 10, 200, 200));
        auto *a = new QCheckBox(group);
        auto *b = new QCheckBox(group);
        a->setGeometry(10, 20, 80, 20);
        b->setGeometry(10, 50, 80, 20);
        s.bar->attach(group);
        const auto entries = Access::entries(*s.bar);
        ASSERT_EQ(entries.size(), 3);
        // The container comes first and its controls follow in the order they were made.
        EXPECT_EQ(entries.at(0).control, group);
        EXPECT_EQ(entries.at(1).control, a);
        EXPECT_EQ(entries.at(2).control, b);
        // The group box itself moves with the bar, so moving its children as well would shift them
        // twice on the screen.
        EXPECT_FALSE(entries.at(1).shouldMove) << "embedded controls on the maximum side stay";
        EXPECT_FALSE(entries.at(1).shouldResize);
    }
    {
        SCOPED_TRACE("not the embedded ones when asked");
        Scene s;
        auto *group = s.control<QGroupBox>(QRect(200, 10, 200, 200));
        new QCheckBox(group);
        // Runs the set-up before the group is attached by hand. The group starts at 200, too far
        // from the bar's edge at 156 to be picked up as a neighbour.
        s.bar->position();
        s.bar->doNotAttachEmbeddedControls = true;
        s.bar->attach(group);
        EXPECT_EQ(Access::entries(*s.bar).size(), 1);
    }
    {
        SCOPED_TRACE("a container inside a container, and a tab panel's pages");
        Scene s;
        auto *outer = s.control<QGroupBox>(QRect(200, 10, 300, 300));
        auto *inner = new QGroupBox(outer);
        inner->setGeometry(10, 10, 200, 200);
        auto *deep = new QCheckBox(inner);
        auto *tabs = new QTabWidget(outer);
        tabs->setGeometry(10, 220, 200, 70);
        // Made without a parent; addTab() hands it over to the tab panel.
        auto *page = new QWidget;
        auto *onPage = new QLineEdit(page);
        tabs->addTab(page, u"1"_s);
        s.bar->attach(outer);
        EXPECT_TRUE(s.bar->OnkoAttached(inner));
        // The search goes on through inner containers and through the pages of a tab panel.
        EXPECT_TRUE(s.bar->OnkoAttached(deep));
        EXPECT_TRUE(s.bar->OnkoAttached(tabs));
        EXPECT_TRUE(s.bar->OnkoAttached(onPage));
        EXPECT_FALSE(s.bar->OnkoAttached(page)) << "a page is part of its panel";
    }
    {
        SCOPED_TRACE("a control attached before its container keeps its settings");
        Scene s;
        auto *group = s.control<QGroupBox>(QRect(200, 10, 200, 200));
        auto *a = new QCheckBox(group);
        a->setGeometry(10, 20, 80, 20);
        s.bar->attach(a);
        s.bar->attach(group);
        const auto entries = Access::entries(*s.bar);
        ASSERT_EQ(entries.size(), 2);
        EXPECT_EQ(entries.at(0).control, a);
        // Had the container brought it in, this would be false as in the first case: the entry
        // made earlier isn't replaced.
        EXPECT_TRUE(entries.at(0).shouldMove);
    }
}

TEST(SmartSplitterAttach, EmbeddedMinimumSideControlResizesWithinTolerance)
{
    struct Case {
        const char *name;
        int inset;
        bool resizes;
    };
    const Case cases[] = {{"4 inside its parent's edge", 4, true}, {"5 inside", 5, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(QRect(300, 0, 6, 400));
        auto *group = s.control<QGroupBox>(QRect(10, 10, 290, 300));
        auto *list = new QListWidget(group);
        // The list's right edge is at 290 - inset in a group 290 wide, so inset is its distance
        // from the group's edge. Up to 4 the list is taken as reaching the edge and grows with the
        // group.
        list->setGeometry(10, 20, 280 - c.inset, 200);
        s.bar->attach(group);
        EXPECT_EQ(Access::entry(*s.bar, list).shouldResize, c.resizes);
        EXPECT_FALSE(Access::entry(*s.bar, list).shouldMove);
    }
}

TEST(SmartSplitterAttach, InvisibleControlIsAttachedAsNotNormallyVisible)
{
    Scene s;
    auto *c = s.control(QRect(300, 0, 100, 400));
    // Hidden before it is attached, so the bar records that it isn't normally shown and later
    // layouts won't bring it out.
    c->hide();
    s.bar->attach(c);
    ASSERT_TRUE(s.bar->OnkoAttached(c));
    EXPECT_FALSE(Access::entry(*s.bar, c).normallyVisible);
}

TEST(SmartSplitterAttach, OffsetsGrowToTheLargestRoom)
{
    {
        Scene s;
        s.bar->attach(s.control(QRect(0, 0, 50, 400)));
        s.bar->attach(s.control<QGroupBox>(QRect(60, 0, 80, 400)));
        // Each attached control suggests an offset and the largest one stays. The group box
        // suggests 100.
        EXPECT_EQ(s.bar->MinLimitOffset, 100);
    }
    {
        Scene s;
        // Given by the host before the first operation, so the group box's suggestion of 100
        // doesn't replace it.
        s.bar->MinLimitOffset = 40;
        s.bar->attach(s.control<QGroupBox>(QRect(60, 0, 80, 400)));
        EXPECT_TRUE(Access::minLimitOffsetPropSet(*s.bar));
        EXPECT_EQ(s.bar->MinLimitOffset, 40);
    }
}

TEST(SmartSplitterAttach, NearbyControlsWithinTolerance)
{
    struct Case {
        const char *name;
        QRect rect;
        bool attached;
    };
    // The bar stands at 200 to 206, from 100 to 300 along its length.
    const Case cases[] = {
        {"touching from the left", QRect(100, 100, 100, 200), true},
        {"4 short of the left side", QRect(100, 100, 96, 200), true},
        {"5 short of the left side", QRect(100, 100, 95, 200), false},
        {"touching from the right", QRect(206, 100, 100, 200), true},
        {"4 right of the bar", QRect(210, 100, 100, 200), true},
        {"5 right of the bar", QRect(211, 100, 100, 200), false},
        {"starting alongside", QRect(206, 250, 100, 300), true},
        {"ending alongside", QRect(206, 0, 100, 120), true},
        {"covering the bar's length", QRect(206, 50, 100, 300), true},
        {"above the bar", QRect(206, 0, 100, 90), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(QRect(200, 100, 6, 200));
        auto *w = s.control(c.rect);
        // No Open handler attaches anything, so this first operation sets off the search for
        // neighbours.
        s.bar->position();
        EXPECT_EQ(s.bar->OnkoAttached(w), c.attached);
    }
}

TEST(SmartSplitterAttach, NearbyControlsOnlyFromTheBarsOwnPage)
{
    Scene s;
    auto *tabs = s.control<QTabWidget>(QRect(0, 0, 600, 400));
    auto *page0 = new QWidget;
    auto *page1 = new QWidget;
    tabs->addTab(page0, u"0"_s);
    tabs->addTab(page1, u"1"_s);
    // The bar from Scene sits in the window itself; this test needs one that lives on a page.
    delete s.bar;
    auto *bar = new SmartSplitter(page0);
    bar->setGeometry(200, 0, 6, 300);
    auto *mine = new QListWidget(page0);
    mine->setGeometry(100, 0, 100, 300);
    auto *other = new QListWidget(page1);
    // The same rectangle as the other list, so the page is the one thing that tells them apart.
    other->setGeometry(100, 0, 100, 300);
    bar->position();
    EXPECT_TRUE(bar->OnkoAttached(mine));
    EXPECT_FALSE(bar->OnkoAttached(other));
}

// The per-control rules.

TEST(SmartSplitterRules, EmptySplitter)
{
    Messages messages;
    Scene s;
    auto *c = s.control(QRect(300, 0, 10, 10));
    c->setObjectName(u"c"_s);
    s.bar->position();
    // Rules for a control that isn't attached are ignored and don't attach it.
    s.bar->setAttachedControlShouldMove(c, true);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(s.bar->OnkoAttached(c));
    EXPECT_FALSE(s.bar->OnkoAttached(nullptr));
    s.bar->unAttach(c, true);
    s.bar->unAttachAllControls();
    EXPECT_TRUE(Access::entries(*s.bar).isEmpty());
    EXPECT_EQ(Access::minAttachedControl(*s.bar), nullptr);
    EXPECT_EQ(Access::maxAttachedControl(*s.bar), nullptr);

    s.bar->showWarningsDialogs = true;
    s.bar->setAttachedControlMinSizeVisible(c, 3);
    s.bar->unAttach(nullptr, false);
    s.bar->unAttach(nullptr, true);
    // Three calls but two messages: only one of the two unAttach(nullptr) calls warns.
    EXPECT_EQ(messages.texts,
        (QStringList {
            u"The control 'c' passed to the SmartSplitter 'bar' method 'setAttachedControlMinSizeVisible' has not been attached.\n\nControl must be attached BEFORE calling this method."_s,
            u"The control passed to the SmartSplitter 'bar' method 'unAttach' is NIL.\n\nDon't go calling this method with nonexistent controls!"_s}));
}

TEST(SmartSplitterRules, ResizeAndCenterExcludeEachOther)
{
    Scene s;
    auto *c = s.control(QRect(300, 0, 100, 400));
    s.bar->attach(c);
    // Turning one of the two on turns the other off. Turning one off leaves the other as it was,
    // so a control may also do neither.
    s.bar->setAttachedControlShouldCenter(c, true);
    EXPECT_TRUE(Access::entry(*s.bar, c).shouldCenter);
    EXPECT_FALSE(Access::entry(*s.bar, c).shouldResize);
    s.bar->setAttachedControlShouldResize(c, false);
    EXPECT_TRUE(Access::entry(*s.bar, c).shouldCenter);
    s.bar->setAttachedControlShouldResize(c, true);
    EXPECT_FALSE(Access::entry(*s.bar, c).shouldCenter);
    s.bar->setAttachedControlShouldCenter(c, false);
    EXPECT_TRUE(Access::entry(*s.bar, c).shouldResize);
}

TEST(SmartSplitterRules, CenteringLaysOutAtOnce)
{
    Scene s(QRect(101, 0, 6, 400));
    s.bar->MaxLimit = 300;
    auto *c = s.control(QRect(200, 0, 40, 400));
    s.bar->attach(c);
    s.bar->setMaxLimit(300);
    s.bar->setAttachedControlShouldCenter(c, true);
    // The room runs from the bar's far edge, 101 + 6 = 107, to the maximum of 300. Its middle is
    // 203.5; less half the control's width, 20, that is 183.5, cut to 183.
    EXPECT_EQ(c->x(), 183);
}

TEST(SmartSplitterRules, LimitControls)
{
    Scene s;
    auto *near = s.control(QRect(300, 0, 100, 400));
    auto *sameEdge = s.control(QRect(350, 0, 50, 400));
    auto *shorter = s.control(QRect(300, 0, 20, 400));
    // With true, a control takes the place only if it reaches farther out; with false it takes it
    // regardless.
    s.bar->setMaxAttachedControl(near, true);
    EXPECT_EQ(Access::maxAttachedControl(*s.bar), near);
    s.bar->setMaxAttachedControl(sameEdge, true);
    EXPECT_EQ(Access::maxAttachedControl(*s.bar), near) << "a tie keeps the current one";
    // Its far edge is 320, short of the 400 of the current one, and it still takes over because
    // the comparison is turned off.
    s.bar->setMaxAttachedControl(shorter, false);
    EXPECT_EQ(Access::maxAttachedControl(*s.bar), shorter);

    auto *a = s.control(QRect(40, 0, 100, 400));
    auto *b = s.control(QRect(40, 0, 10, 400));
    auto *c = s.control(QRect(20, 0, 10, 400));
    s.bar->setMinAttachedControl(a, true);
    // Begins at 40 like the current one, so the tie keeps the first; the next control begins at 20
    // and replaces it.
    s.bar->setMinAttachedControl(b, true);
    EXPECT_EQ(Access::minAttachedControl(*s.bar), a);
    s.bar->setMinAttachedControl(c, true);
    EXPECT_EQ(Access::minAttachedControl(*s.bar), c);
    // Passing nothing leaves the current limit control in place.
    s.bar->setMinAttachedControl(nullptr, true);
    EXPECT_EQ(Access::minAttachedControl(*s.bar), c);
}

TEST(SmartSplitterRules, Detaching)
{
    {
        SCOPED_TRACE("a group box with its attached controls and an unattached label");
        Messages messages;
        Scene s;
        auto *group = s.control<QGroupBox>(QRect(200, 10, 200, 200));
        auto *a = new QCheckBox(group);
        auto *b = new QCheckBox(group);
        s.bar->attach(group);
        // Made after the group was attached, so the bar has no entry for it. Detaching the group
        // must pass over it without a warning.
        auto *label = new QLabel(group);
        s.bar->showWarningsDialogs = true;
        const QRect before = a->geometry();
        s.bar->unAttach(group, false);
        // Detaching a container takes out the controls inside it too, while their geometry stays
        // as it is.
        EXPECT_TRUE(Access::entries(*s.bar).isEmpty());
        EXPECT_FALSE(s.bar->OnkoAttached(b));
        EXPECT_TRUE(messages.texts.isEmpty()) << "no warning about the label";
        EXPECT_EQ(a->geometry(), before);
        Q_UNUSED(label);
    }
    {
        SCOPED_TRACE("an embedded check box alone");
        Scene s;
        auto *group = s.control<QGroupBox>(QRect(200, 10, 200, 200));
        auto *a = new QCheckBox(group);
        s.bar->attach(group);
        // The other way round only the child goes and its container stays attached.
        s.bar->unAttach(a, false);
        EXPECT_TRUE(s.bar->OnkoAttached(group));
        EXPECT_FALSE(s.bar->OnkoAttached(a));
    }
    {
        SCOPED_TRACE("the limit control stays and the rest move down");
        Scene s;
        auto *first = s.control(QRect(300, 0, 100, 400));
        auto *second = s.control(QRect(420, 0, 100, 400));
        s.bar->attach(first);
        s.bar->attach(second);
        s.bar->setAttachedControlMinSizeVisible(second, 77);
        s.bar->unAttach(second, false);
        // The control that gives the limit goes on doing so after it is detached.
        EXPECT_EQ(Access::maxAttachedControl(*s.bar), second);
        s.bar->attach(second);
        s.bar->unAttach(first, false);
        // Removing the first entry moves the second up, and its settings must move with it. The 77
        // set earlier is gone since the detaching, and the new entry has 2.
        ASSERT_EQ(Access::entries(*s.bar).size(), 1);
        EXPECT_EQ(Access::entries(*s.bar).first().control, second);
        EXPECT_EQ(Access::entries(*s.bar).first().minSizeVisible, 2) << "attached again, fresh settings";
    }
}

TEST(SmartSplitterRules, SuggestionsByKind)
{
    QWidget window;
    window.resize(600, 400);
    auto *vertical = new SmartSplitter(&window);
    vertical->setGeometry(300, 0, 6, 400);
    // The suggestions depend on the orientation of the bar asked, so both bars are set up first.
    vertical->position();
    auto *horizontal = new SmartSplitter(&window);
    horizontal->setGeometry(0, 200, 600, 6);
    horizontal->position();

    auto *edit = new QTextEdit(&window);
    SmartSplitter::setControlKind(edit, Kind::EditField);
    // The scroll bars are turned off here and left alone in editScrolling, because an edit field's
    // suggested offset depends on them.
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *editScrolling = new QTextEdit(&window);
    SmartSplitter::setControlKind(editScrolling, Kind::EditField);
    auto *singleLine = new QLineEdit(&window);
    SmartSplitter::setControlKind(singleLine, Kind::EditField);
    auto *area = new QPlainTextEdit(&window);
    auto *label = new QLabel(&window);
    auto *tabs = new QTabWidget(&window);
    auto *pages = new QStackedWidget(&window);
    auto *group = new QGroupBox(&window);
    // One bar that runs along the vertical bar and one that crosses it: the first keeps its size,
    // the second is resized.
    auto *tallBar = new SmartSplitter(&window);
    tallBar->setGeometry(10, 10, 6, 100);
    auto *flatBar = new SmartSplitter(&window);
    flatBar->setGeometry(10, 10, 100, 6);

    // minSize is the size below which the control is hidden, resize whether it should follow by
    // its size, and offset the stop zone suggested for its side.
    struct Case {
        const char *name;
        const SmartSplitter *bar;
        QWidget *control;
        int minSize;
        bool resize;
        int offset;
    };
    const Case cases[] = {
        {"edit field, vertical bar", vertical, edit, 20, true, 60},
        {"edit field with vertical scroll bar, vertical bar", vertical, editScrolling, 20, true, 80},
        {"multi-line edit field with scroll bars, horizontal bar", horizontal, editScrolling, 2, true, 46},
        {"multi-line edit field without scroll bars, horizontal bar", horizontal, edit, 2, true, 30},
        {"single-line edit field, horizontal bar", horizontal, singleLine, 2, false, 30},
        {"text area, vertical bar", vertical, area, 2, false, 30},
        {"plain label, horizontal bar", horizontal, label, 2, false, 30},
        {"tab panel", vertical, tabs, 28, true, 140},
        {"page panel", horizontal, pages, 28, true, 100},
        {"group box", vertical, group, 28, true, 100},
        {"parallel splitter", vertical, tallBar, 2, false, 30},
        {"perpendicular splitter", vertical, flatBar, 2, true, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Access::suggestMinSize(*c.bar, c.control), c.minSize);
        EXPECT_EQ(Access::suggestResize(*c.bar, c.control), c.resize);
        EXPECT_EQ(Access::suggestOffset(*c.bar, c.control), c.offset);
    }
}

TEST(SmartSplitterRules, AnchorsOnBothSidesResize)
{
    platform::Window w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(600, 400));
    auto *bar = new SmartSplitter(w.content());
    w.place(bar, QRect(300, 0, 6, 400));
    auto *area = new QPlainTextEdit(w.content());
    w.place(area, QRect(306, 0, 294, 400), platform::anchorAll);
    auto *parallel = new SmartSplitter(w.content());
    w.place(parallel, QRect(400, 0, 6, 400), platform::anchorAll);
    bar->position();
    // Without anchors a text area isn't resized beside a vertical bar; being held on both sides of
    // the window is what changes the answer.
    EXPECT_TRUE(Access::suggestResize(*bar, area));
    EXPECT_FALSE(Access::suggestResize(*bar, parallel)) << "a parallel bar never resizes, anchors or not";
}

// Laying out the attached controls.

TEST(SmartSplitterLayout, MoveAndResizeFlags)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *growing = s.control(QRect(0, 0, 200, 100));
    auto *both = s.control(QRect(206, 100, 300, 100));
    auto *moving = s.control(QRect(206, 200, 300, 100));
    auto *minBoth = s.control(QRect(50, 300, 100, 100));
    // Attaching fills in default rules, so the flags below are set afterwards.
    for (QWidget *c : {growing, both, moving, minBoth}) {
        s.bar->attach(c);
    }
    s.bar->setAttachedControlShouldResize(growing, true);
    s.bar->setAttachedControlShouldMove(growing, false);
    s.bar->setAttachedControlShouldMove(both, true);
    s.bar->setAttachedControlShouldResize(both, true);
    s.bar->setAttachedControlShouldMove(moving, true);
    s.bar->setAttachedControlShouldResize(moving, false);
    s.bar->setAttachedControlShouldMove(minBoth, true);
    s.bar->setAttachedControlShouldResize(minBoth, true);
    // Lays out for a move of 20 without a drag. The true leaves nested splitters out of it.
    Access::adjust(*s.bar, 20, true);
    // Resizing alone moves the edge nearest the bar: 200 wide becomes 220.
    EXPECT_EQ(growing->geometry(), QRect(0, 0, 220, 100));
    // On the maximum side, move and resize together keep the far edge: 206 + 300 and 226 + 280 are
    // both 506.
    EXPECT_EQ(both->geometry(), QRect(226, 100, 280, 100));
    EXPECT_EQ(moving->geometry(), QRect(226, 200, 300, 100));
    // On the minimum side the two add up: the start moves by 20 and the width grows by 20 as well.
    EXPECT_EQ(minBoth->geometry(), QRect(70, 300, 120, 100));
}

TEST(SmartSplitterLayout, SqueezedControlHidesAndComesBack)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *c = s.control(QRect(170, 0, 30, 400));
    s.bar->attach(c);
    s.bar->setAttachedControlShouldResize(c, true);
    // Takes the whole width of 30, and a control with no width left is hidden.
    Access::adjust(*s.bar, -30, true);
    EXPECT_TRUE(c->isHidden());
    EXPECT_EQ(c->width(), 0);
    // The wanted width goes to -5 and back to 0. If it were cut at zero on the way, the control
    // would end up 35 wide and not 30, and it would drift a little with each squeeze.
    Access::adjust(*s.bar, -5, true);
    Access::adjust(*s.bar, 5, true);
    EXPECT_TRUE(c->isHidden()) << "a negative width reads back as set";
    Access::adjust(*s.bar, 30, true);
    EXPECT_EQ(c->width(), 30);
    EXPECT_FALSE(c->isHidden());
}

TEST(SmartSplitterLayout, MinimumVisibleSize)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *c = s.control(QRect(150, 0, 50, 400));
    s.bar->attach(c);
    s.bar->setAttachedControlShouldResize(c, true);
    // The smallest size that still shows: 49 is hidden and 50 is visible.
    s.bar->setAttachedControlMinSizeVisible(c, 50);
    Access::adjust(*s.bar, -1, true);
    EXPECT_TRUE(c->isHidden());
    Access::adjust(*s.bar, 1, true);
    EXPECT_FALSE(c->isHidden());
}

TEST(SmartSplitterLayout, Centering)
{
    struct Case {
        const char *name;
        QRect bar;
        int maxLimit;
        QRect control;
        int expectedLeft;
    };
    // On the minimum side the room runs from the limit plus the bar's thickness to the bar: (6 +
    // 101) / 2 - 20 = 33.5, cut to 33. In the second row (5 + 10) / 2 - 18 = -10.5 is cut toward
    // zero, to -10. On the maximum side it runs from the bar's far edge to the limit.
    const Case cases[] = {
        {"minimum side", QRect(101, 0, 6, 400), 500, QRect(20, 0, 40, 400), 33},
        {"minimum side, negative result truncated toward zero", QRect(10, 0, 5, 400), 500, QRect(0, 0, 36, 400), -10},
        {"maximum side", QRect(101, 0, 6, 400), 300, QRect(200, 0, 40, 400), 183},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(c.bar);
        s.bar->MaxLimit = c.maxLimit;
        auto *w = s.control(c.control);
        s.bar->attach(w);
        s.bar->setMinLimit(0);
        s.bar->setAttachedControlShouldResize(w, true);
        // Centring turns off the resizing set just before, so the control keeps its width.
        s.bar->setAttachedControlShouldCenter(w, true);
        Access::adjust(*s.bar, 0, true);
        EXPECT_EQ(w->x(), c.expectedLeft);
        EXPECT_EQ(w->width(), c.control.width());
    }
}

TEST(SmartSplitterLayout, FixedControlsCoveredByTheBar)
{
    struct Case {
        const char *name;
        QRect bar;
        QRect control;
        bool visible;
    };
    // A control that neither moves nor grows is hidden once the bar covers it by more than a small
    // overlap: 1 pixel for a vertical bar, 2 for a horizontal one. Example: 100 + 101 = 201
    // overlaps the bar at 200 by one pixel and stays; 202 is hidden.
    const Case cases[] = {
        {"vertical, minimum side, right edge at bar + 1", QRect(200, 0, 6, 400), QRect(100, 0, 101, 400), true},
        {"vertical, minimum side, right edge at bar + 2", QRect(200, 0, 6, 400), QRect(100, 0, 102, 400), false},
        {"vertical, maximum side, at bar's far edge - 1", QRect(200, 0, 6, 400), QRect(205, 0, 100, 400), true},
        {"vertical, maximum side, one less", QRect(200, 0, 6, 400), QRect(204, 0, 100, 400), false},
        {"horizontal, minimum side, bottom at bar + 2", QRect(0, 200, 600, 6), QRect(0, 100, 600, 102), true},
        {"horizontal, minimum side, bottom at bar + 3", QRect(0, 200, 600, 6), QRect(0, 100, 600, 103), false},
        {"horizontal, maximum side, at bar's far edge - 2", QRect(0, 200, 600, 6), QRect(0, 204, 600, 100), true},
        {"horizontal, maximum side, one less", QRect(0, 200, 600, 6), QRect(0, 203, 600, 100), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(c.bar);
        auto *w = s.control(c.control);
        s.bar->attach(w);
        s.bar->setAttachedControlShouldMove(w, false);
        s.bar->setAttachedControlShouldResize(w, false);
        Access::adjust(*s.bar, 0, true);
        EXPECT_EQ(!w->isHidden(), c.visible);
    }
}

TEST(SmartSplitterLayout, ControlsLeavingTheirContainerHide)
{
    struct Case {
        const char *name;
        QRect control;
        bool visible;
    };
    // The group box lies at (300, 10) with size 200 × 200; child rectangles are its own.
    const Case cases[] = {
        {"flush with the right edge", QRect(100, 10, 100, 20), true},
        {"one pixel beyond the right edge", QRect(101, 10, 100, 20), false},
        {"flush with the top", QRect(10, 0, 50, 20), true},
        {"one pixel above the top", QRect(10, -1, 50, 20), false},
        {"one pixel below the bottom", QRect(10, 181, 50, 20), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(QRect(200, 0, 6, 400));
        auto *group = s.control<QGroupBox>(QRect(300, 10, 200, 200));
        auto *w = new QCheckBox(group);
        w->setGeometry(c.control);
        s.bar->attach(group);
        // Children brought in by their container don't move by default on this side; the rule is
        // turned on so the bar handles this one itself.
        s.bar->setAttachedControlShouldMove(w, true);
        Access::adjust(*s.bar, 0, true);
        EXPECT_EQ(!w->isHidden(), c.visible);
    }
}

TEST(SmartSplitterLayout, NestedSplitterStickingOutStaysVisible)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *group = s.control<QGroupBox>(QRect(300, 10, 200, 200));
    auto *inner = new SmartSplitter(group);
    // Ends at 250 in a group 200 wide. An ordinary control would be hidden for that, but a
    // splitter is exempt.
    inner->setGeometry(150, 10, 100, 6);
    s.bar->attach(group);
    s.bar->setAttachedControlShouldMove(inner, true);
    Access::adjust(*s.bar, 0, true);
    EXPECT_FALSE(inner->isHidden());
}

TEST(SmartSplitterLayout, NotNormallyVisibleIsNeverShown)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *c = s.control(QRect(170, 0, 30, 400));
    s.bar->attach(c);
    s.bar->setAttachedControlShouldResize(c, true);
    s.bar->setAttachedControlNormallyVisible(c, false);
    Access::adjust(*s.bar, -30, true);
    EXPECT_TRUE(c->isHidden());
    // The width is back to 30, enough to be shown, but a control marked as not normally visible
    // stays hidden.
    Access::adjust(*s.bar, 30, true);
    EXPECT_TRUE(c->isHidden());
}

TEST(SmartSplitterLayout, NestedSplittersOfTheSameOrientationBehave)
{
    Scene s(QRect(200, 0, 6, 400));
    auto *parallel = s.control<SmartSplitter>(QRect(400, 0, 6, 400));
    auto *crossing = s.control<SmartSplitter>(QRect(206, 200, 394, 6));
    int parallelMoves = 0;
    int crossingMoves = 0;
    QObject::connect(parallel, &SmartSplitter::Moved, parallel, [&] {
        ++parallelMoves;
    });
    QObject::connect(crossing, &SmartSplitter::Moved, crossing, [&] {
        ++crossingMoves;
    });
    // Both nested bars are set up in advance, so that whatever they raise in doing so isn't
    // counted.
    parallel->position();
    crossing->position();
    s.bar->attach(parallel);
    s.bar->attach(crossing);
    // Attaching may have raised the signal too; the count starts here.
    parallelMoves = crossingMoves = 0;

    Access::adjust(*s.bar, 0, true);
    EXPECT_EQ(parallelMoves, 0);
    // With false the nested bars lay out their own controls again, but only those that run
    // parallel to this one.
    Access::adjust(*s.bar, 0, false);
    EXPECT_EQ(parallelMoves, 1);
    EXPECT_EQ(crossingMoves, 0);
}

// Drawing the grip.

namespace
{
// Calls drawHandle() directly on a white image, so whatever isn't white was drawn by the grip code
// and not by the window's background.
QImage render(SmartSplitter *bar)
{
    QImage image(bar->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    bar->drawHandle(g);
    return image;
}

// Grips take the normal look only in the active window.
void activate(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    // The window becomes active through events, which have to be handled before the drawing asks
    // about it.
    QApplication::processEvents();
}

// Compares with the white that render() fills in; an image without pixels counts as blank.
bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return false;
            }
        }
    }
    return true;
}
} // namespace

TEST(SmartSplitterDrawing, AutomaticGripStyle)
{
    struct Case {
        const char *name;
        bool textured;
        QSize size;
        bool dimple;
        bool large;
        int count;
    };
    // Sizes lie on either side of the thresholds: 120 against 121 long for the large grip, 9
    // against 10 thick for the third bar, 5 against 6 thick in a textured window. In the last row
    // the bar is horizontal, so its length is the 20 of its width.
    const Case cases[] = {
        {"13 thick, 121 long", false, QSize(13, 121), false, true, 2},
        {"13 thick, 120 long", false, QSize(13, 120), false, false, 3},
        {"10 thick", false, QSize(10, 300), false, false, 3},
        {"12 thick", false, QSize(12, 100), false, false, 3},
        {"9 thick", false, QSize(9, 300), false, false, 2},
        {"textured, 6 thick and 21 long", true, QSize(6, 21), true, true, 1},
        {"textured, 5 thick", true, QSize(5, 300), true, false, 3},
        {"textured, 20 long", true, QSize(20, 6), true, false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(600, 400);
        SmartSplitter *bar = c.textured ? new TexturedSplitter(&window) : new SmartSplitter(&window);
        bar->setGeometry(QRect(QPoint(100, 10), c.size));
        bar->position();
        EXPECT_EQ(bar->handleDimple, c.dimple);
        EXPECT_EQ(bar->handleLarge, c.large);
        EXPECT_EQ(bar->handleCount, c.count);
    }
}

TEST(SmartSplitterDrawing, TexturedWindowInsideATabPanelCountsAsOrdinary)
{
    QWidget window;
    window.resize(600, 400);
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 600, 400);
    auto *page = new QWidget;
    tabs->addTab(page, u"0"_s);
    // Claims a textured window like the bars above, but its place on a tab page outweighs that and
    // the dimples aren't chosen.
    auto *bar = new TexturedSplitter(page);
    bar->setGeometry(100, 10, 6, 200);
    bar->position();
    EXPECT_FALSE(bar->handleDimple);
}

TEST(SmartSplitterDrawing, UnknownStyleDrawsNoGrip)
{
    Scene s;
    // Style 4 turns on both flags. The unknown 7 after it only sets the count to 0 and leaves the
    // flags, which shows that it is the count that stops the drawing.
    s.bar->setHandleType(4);
    s.bar->setHandleType(7);
    EXPECT_EQ(s.bar->handleCount, 0);
    EXPECT_TRUE(s.bar->handleDimple);
    EXPECT_TRUE(s.bar->handleLarge);
    EXPECT_TRUE(blank(render(s.bar)));
}

TEST(SmartSplitterDrawing, ConcealedBarDrawsNothing)
{
    Scene s;
    s.bar->DisableLiveDrag = true;
    s.bar->attach(s.control(QRect(156, 0, 300, 400)));
    // A press with live dragging off would make the bar draw an outline; concealing it has to
    // suppress that as well as the grip.
    s.bar->handleMouseDown(3, 100);
    s.bar->setConceal(true);
    EXPECT_TRUE(blank(render(s.bar)));
}

TEST(SmartSplitterDrawing, TwoLargeBarsSitAtMinusOneAndTwo)
{
    Scene s(QRect(100, 0, 20, 200));
    s.bar->setHandleType(2);
    // Drawn before the window is activated, to catch the paler look of the grip.
    const QImage inactive = render(s.bar);
    EXPECT_EQ(inactive.pixel(9, 100), QColor::fromRgbF(0.87, 0.87, 0.87).rgb()) << "disabled look in an inactive window";
    activate(s.window);
    ASSERT_TRUE(s.window.isActiveWindow());
    const QImage image = render(s.bar);
    // Centre 10; light lines at 9 and 12, medium lines left of them.
    const QRgb light = QColor::fromRgbF(0.75, 0.75, 0.75).rgb();
    const QRgb medium = QColor::fromRgbF(0.62, 0.62, 0.62).rgb();
    EXPECT_EQ(image.pixel(9, 100), light);
    EXPECT_EQ(image.pixel(12, 100), light);
    EXPECT_EQ(image.pixel(8, 100), medium);
    EXPECT_EQ(image.pixel(11, 100), medium);
    EXPECT_EQ(image.pixel(10, 100), qRgb(255, 255, 255));
    // The light line ends in a darker pixel at rows 91 and 109, and at row 110 nothing is drawn
    // any more.
    EXPECT_EQ(image.pixel(9, 91), medium) << "caps at both ends";
    EXPECT_EQ(image.pixel(9, 109), medium);
    EXPECT_EQ(image.pixel(9, 110), qRgb(255, 255, 255));
}

TEST(SmartSplitterDrawing, LargeDimpleLeavesItsCorners)
{
    Scene s(QRect(100, 0, 20, 200));
    s.bar->setHandleType(4);
    activate(s.window);
    ASSERT_TRUE(s.window.isActiveWindow());
    const QImage image = render(s.bar);
    // Centre (10, 100): the pattern covers 8..12 and 98..102.
    for (QPoint corner : {QPoint(8, 98), QPoint(12, 98), QPoint(8, 102), QPoint(12, 102)}) {
        EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255));
    }
    EXPECT_EQ(image.pixel(10, 100), QColor::fromRgbF(0.704, 0.704, 0.704).rgb()) << "64 × 1.1";
    // White like the ground, so this pixel alone can't tell a drawn point from an empty one.
    EXPECT_EQ(image.pixel(10, 101), qRgb(255, 255, 255)) << "brightness above 1 is white";
}

TEST(SmartSplitterDrawing, SmallDimplesAreLiftedBeforeSetUp)
{
    QWidget window;
    window.resize(600, 400);
    auto *bar = new SmartSplitter(&window);
    bar->setGeometry(100, 0, 20, 200);
    // Put in by hand, and position() is deliberately not called: the set-up would choose a grip
    // style of its own.
    bar->handleDimple = true;
    bar->handleCount = 1;
    const QImage image = render(bar);
    EXPECT_EQ(image.pixel(10, 100), QColor::fromRgbF(0.5, 0.5, 0.5).rgb());
}

TEST(SmartSplitterDrawing, DragOutlineUnderTheGrip)
{
    Scene s(QRect(100, 0, 20, 200));
    s.bar->DisableLiveDrag = true;
    s.bar->attach(s.control(QRect(120, 0, 300, 400)));
    s.bar->setHandleType(1);
    // Pressed and not released, so the drag is still going on while the bar is drawn.
    s.bar->handleMouseDown(3, 100);
    const QImage image = render(s.bar);
    const QRgb medium = QColor::fromRgbF(0.62, 0.62, 0.62).rgb();
    // Two opposite corners and a point on the left side stand for the frame around the whole bar.
    EXPECT_EQ(image.pixel(0, 0), medium);
    EXPECT_EQ(image.pixel(19, 199), medium);
    EXPECT_EQ(image.pixel(0, 100), medium);
}
