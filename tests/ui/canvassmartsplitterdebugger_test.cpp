/*
 * Checks the debug drawing of SmartSplitter: how a bar finds its overlay and what the overlay then
 * paints. Windows are built afresh in each test, and an overlay has to be in the window before
 * setDebug(true) for the bar to pick it up. What is drawn is judged by reading single pixels of
 * the overlay's picture, and state that is not public is reached through SmartSplitterTestAccess.
 * The positions read follow from the geometries set in the same test, so the two have to change
 * together.
 */
#include "ui/canvassmartsplitterdebugger.h"

#include "common/messages.h"
#include "common/printers.h"
#include "splittertesting.h"
#include "ui/smartsplitter.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Qt::StringLiterals;
using Access = SmartSplitterTestAccess;

namespace
{
using testing_support::Messages;

// The colour and opacity of a mark, as the overlay keeps them.
QColor at(const CanvasSmartSplitterDebugger &d, int x, int y)
{
    return d.picture().pixelColor(x, y);
}

// Any opacity above zero counts as painted, and each colour channel may be off by 2: a green of
// 150 is accepted from 148 to 152.
bool isMark(const QColor &c, const QColor &expected)
{
    return c.alpha() > 0 && std::abs(c.red() - expected.red()) <= 2 && std::abs(c.green() - expected.green()) <= 2 && std::abs(c.blue() - expected.blue()) <= 2;
}
} // namespace

TEST(CanvasSmartSplitterDebugger, DebugModeNeedsAnOverlay)
{
    Messages messages;
    QWidget window;
    window.resize(600, 400);
    auto *bar = new SmartSplitter(&window);
    bar->setObjectName(u"Jakaja"_s);
    bar->setGeometry(150, 0, 6, 400);
    // With no overlay in the window the request is turned down: one message is logged, the flag
    // stays off and no canvas is kept.
    bar->setDebug(true);
    EXPECT_EQ(
        messages.texts, QStringList {u"SmartSplitter 'Jakaja' needs a CanvasSmartSplitterDebugger to be present in the window for debug mode to work."_s});
    EXPECT_FALSE(Access::debug(*bar));
    EXPECT_EQ(Access::debugCanvas(*bar), nullptr);
}

TEST(CanvasSmartSplitterDebugger, TheFirstOverlayOfTheWindowIsUsed)
{
    QWidget window;
    window.resize(600, 400);
    // The order of creation matters here, because the overlay made first is the one the bar has to
    // choose.
    auto *first = new CanvasSmartSplitterDebugger(&window);
    auto *second = new CanvasSmartSplitterDebugger(&window);
    auto *bar = new SmartSplitter(&window);
    bar->setGeometry(150, 0, 6, 400);
    bar->setDebug(true);
    EXPECT_EQ(Access::debugCanvas(*bar), first);
    EXPECT_TRUE(first->debug);
    EXPECT_FALSE(second->debug);

    bar->setDebug(false);
    EXPECT_FALSE(first->debug);
    EXPECT_EQ(Access::debugCanvas(*bar), nullptr);
}

TEST(CanvasSmartSplitterDebugger, MarksTheBarItsRangeAndItsControls)
{
    QWidget window;
    window.resize(600, 400);
    auto *overlay = new CanvasSmartSplitterDebugger(&window);
    overlay->setGeometry(0, 0, 600, 400);
    Access::setBoxHeight(*overlay, 11);
    auto *bar = new SmartSplitter(&window);
    bar->setGeometry(150, 0, 6, 400);
    auto *shown = new QWidget(&window);
    shown->setGeometry(156, 0, 200, 100);
    auto *hidden = new QWidget(&window);
    hidden->setGeometry(156, 200, 200, 100);
    hidden->hide();
    bar->attach(shown);
    bar->attach(hidden);
    bar->setDebug(true);
    ASSERT_FALSE(overlay->picture().isNull());

    const QColor green(0, 150, 0);
    const QColor red(200, 0, 0);
    EXPECT_TRUE(isMark(at(*overlay, 150, 50), green)) << "the bar's outline";
    EXPECT_EQ(at(*overlay, 150, 50).alpha(), 0xBB);
    EXPECT_FALSE(isMark(at(*overlay, 250, 250), red)) << "controls are marked when laid out";

    // Turning debug mode on marks the bar alone; the controls get their marks when behave() lays
    // them out.
    bar->behave();
    EXPECT_TRUE(isMark(at(*overlay, 157, 50), red));
    EXPECT_TRUE(isMark(at(*overlay, 157, 250), red));
    // The diagonal of the hidden control crosses its middle; the shown one is only outlined.
    EXPECT_TRUE(isMark(at(*overlay, 255, 249), red));
    // The shown control covers x 156 to 355 and y 0 to 99, so (255, 49) lies at its middle, where
    // a diagonal would pass.
    EXPECT_EQ(at(*overlay, 255, 49).alpha(), 0);

    overlay->clearP();
    EXPECT_TRUE(overlay->drawnRegion().isEmpty());
    EXPECT_EQ(at(*overlay, 150, 50).alpha(), 0);
}

TEST(CanvasSmartSplitterDebugger, LabelBoxesAreAligned)
{
    QWidget window;
    window.resize(600, 400);
    auto *overlay = new CanvasSmartSplitterDebugger(&window);
    overlay->setGeometry(0, 0, 600, 400);
    overlay->debug = true;
    Access::setBoxHeight(*overlay, 11);
    overlay->clearP();

    // Gives the first painted column of a row, or -1 when the row is empty.
    const auto leftmost = [&](int y) {
        for (int x = 0; x < 600; ++x) {
            if (at(*overlay, x, y).alpha() > 0) {
                return x;
            }
        }
        return -1;
    };
    const auto rightmost = [&](int y) {
        for (int x = 599; x >= 0; --x) {
            if (at(*overlay, x, y).alpha() > 0) {
                return x;
            }
        }
        return -1;
    };
    // The two labels sit at different heights, so rows 15 and 45 each cross one of them. With
    // align 2 the given x is an exclusive right edge: for 300 the last painted column is 299.
    Access::drawBoxedString(*overlay, u"maxLimit=500"_s, 100, 10, 0);
    Access::drawBoxedString(*overlay, u"maxLimit=500"_s, 300, 40, 2);
    EXPECT_EQ(leftmost(15), 100) << "align 0 starts at x";
    EXPECT_EQ(rightmost(45), 299) << "align 2 ends at x";
    EXPECT_EQ(overlay->drawnRegion(), QRect()) << "labels do not widen the drawn region";
}
