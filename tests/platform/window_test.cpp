#include "platform/window.h"

#include "common/printers.h"
#include "common/titlebuttons.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

using namespace platform;
using namespace Qt::StringLiterals;

namespace
{
class TestWindow : public Window
{
    Q_OBJECT
public:
    int openedCount = 0;
    bool keepOpen = false;
    int closedCount = 0;
    int storedUnanswered = 0;

    void storeUnanswered() override
    {
        ++storedUnanswered;
    }

protected:
    void opened() override
    {
        ++openedCount;
    }
    bool cancelClose() override
    {
        return keepOpen;
    }
    void closed() override
    {
        ++closedCount;
    }
};

class OtherWindow : public Window
{
    Q_OBJECT
};

// A window that comes back at its stored frame position, set when it is made or when it opens,
// as the program's windows do.
class PlacedWindow : public Window
{
    Q_OBJECT
public:
    PlacedWindow(const QPoint &place, bool whenOpened)
        : m_place(place)
        , m_whenOpened(whenOpened)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setDesignSize(QSize(300, 200));
        if (!whenOpened) {
            move(place);
        }
    }

protected:
    void opened() override
    {
        if (m_whenOpened) {
            move(m_place);
        }
    }

private:
    QPoint m_place;
    bool m_whenOpened;
};
} // namespace

TEST(Window, AnchorsKeepDistancesToTheEdges)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.content()->resize(400, 300);
    w.setDesignSize(QSize(400, 300));
    auto *fixed = new QPushButton(w.content());
    auto *stretch = new QLineEdit(w.content());
    auto *corner = new QPushButton(w.content());
    auto *both = new QLineEdit(w.content());
    w.place(fixed, QRect(10, 10, 80, 20));
    w.place(stretch, QRect(10, 40, 380, 20), Anchors(Anchor::Left) | Anchor::Top | Anchor::Right);
    w.place(corner, QRect(310, 270, 80, 20), Anchors(Anchor::Right) | Anchor::Bottom);
    w.place(both, QRect(10, 70, 380, 190), anchorAll);

    w.show();
    w.resizeContent(QSize(500, 400));
    QApplication::processEvents();
    ASSERT_EQ(w.content()->size(), QSize(500, 400));

    EXPECT_EQ(fixed->geometry(), QRect(10, 10, 80, 20));
    EXPECT_EQ(stretch->geometry(), QRect(10, 40, 480, 20));
    EXPECT_EQ(corner->geometry(), QRect(410, 370, 80, 20));
    EXPECT_EQ(both->geometry(), QRect(10, 70, 480, 290));
}

// A control laid out as the window shows (a child's show comes before the window's own) sees
// the content at its design size, below a menu bar set before the size.
TEST(Window, AMenuBarTakesItsRoomAboveTheDesignSizeFromTheStart)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    auto *bar = new QMenuBar(&w);
    bar->addMenu(QStringLiteral("Arkisto"));
    w.setMenuBar(bar);
    w.setDesignSize(QSize(400, 300));
    QSize shownContent;
    struct Child : QWidget {
        QSize *seen;
        Child(QWidget *parent, QSize *seen)
            : QWidget(parent)
            , seen(seen)
        {
        }
        void showEvent(QShowEvent *) override
        {
            *seen = parentWidget()->size();
        }
    };
    w.place(new Child(w.content(), &shownContent), QRect(0, 0, 10, 10));
    w.show();
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(shownContent, QSize(400, 300));
    EXPECT_EQ(w.content()->size(), QSize(400, 300));
}

// A rectangle measured for narrower fonts grows where the control's text needs more room: a
// one-line label and a check box in width, a right-aligned label to the left so that its right
// edge stays by what it names, a label that wraps in height. One that fits keeps its rectangle.
TEST(Window, AControlsRectangleGrowsToShowItsTextWhole)
{
    QWidget sivu;
    QLabel lyhyt(u"Koko"_s, &sivu);
    QLabel pitka(u"Näytä päivittäistapahtumissa: pv"_s, &sivu);
    QLabel oikealle(u"Näytä päivittäistapahtumissa: pv"_s, &sivu);
    oikealle.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel rivittyva(u"Sivunasetuksissa valitse A4-kokoinen sivu vaakaan."_s, &sivu);
    rivittyva.setWordWrap(true);
    QCheckBox ruutu(u"Näytä todellisena aikana"_s, &sivu);
    QLineEdit kentta(u"Näytä todellisena aikana"_s, &sivu);
    const QRect kapea(100, 10, 40, 20);
    struct Tapaus {
        const char *nimi;
        const QWidget *ohjain;
        QRect odotettu;
    };
    const Tapaus tapaukset[] = {
        {"a label that fits", &lyhyt, kapea},
        {"a label wider than its box", &pitka, QRect(100, 10, pitka.sizeHint().width(), 20)},
        {"a right-aligned label", &oikealle, QRect(QPoint(140 - oikealle.sizeHint().width(), 10), QPoint(139, 29))},
        {"a wrapped label", &rivittyva, QRect(100, 10, 40, rivittyva.heightForWidth(40))},
        {"a check box", &ruutu, QRect(100, 10, ruutu.sizeHint().width(), 20)},
        {"a text field scrolls its text", &kentta, kapea},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(wholeTextRect(t.ohjain, kapea), t.odotettu);
    }
    EXPECT_GT(pitka.sizeHint().width(), 40);
    EXPECT_GT(rivittyva.heightForWidth(40), 20);
    EXPECT_GT(ruutu.sizeHint().width(), 40);
}

TEST(Window, ParkedControlsNeverTakeFocus)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(300, 200));
    auto *visible = new QLineEdit(w.content());
    auto *parked = new QLineEdit(w.content());
    w.place(visible, QRect(10, 10, 100, 20));
    w.place(parked, QRect(-500, 10, 100, 20));
    EXPECT_EQ(visible->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(parked->focusPolicy(), Qt::NoFocus);
}

TEST(Window, AWindowHoldingTheFocusItselfLeavesItToNoControl)
{
    // Held before the window is shown, and taken from a field that had it in an active window.
    for (const bool beforeShowing : {true, false}) {
        SCOPED_TRACE(beforeShowing ? "before showing" : "while active");
        TestWindow w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.setDesignSize(QSize(300, 200));
        auto *first = new QLineEdit(w.content());
        auto *second = new QLineEdit(w.content());
        w.place(first, QRect(10, 10, 100, 20));
        w.place(second, QRect(10, 40, 100, 20));
        if (beforeShowing) {
            w.holdFocusInWindow();
        }
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        if (!beforeShowing) {
            second->setFocus();
            ASSERT_TRUE(second->hasFocus());
            w.holdFocusInWindow();
        }
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        EXPECT_EQ(QApplication::focusWidget(), &w);
        EXPECT_EQ(first->text(), QString());
        EXPECT_EQ(second->text(), QString());
    }
}

TEST(Window, OpenWindowsAreListedFrontToBackAndCloseHooksRun)
{
    auto *a = new TestWindow;
    auto *b = new OtherWindow;
    a->show();
    b->show();
    EXPECT_EQ(a->openedCount, 1);
    a->hide();
    a->show();
    EXPECT_EQ(a->openedCount, 1);

    const auto windows = Window::openWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.first(), static_cast<Window *>(b)); // opened last
    EXPECT_EQ(Window::openWindowsOf<OtherWindow>(), QList<OtherWindow *> {b});
    EXPECT_EQ(Window::frontmostOf<TestWindow>(), a);

    a->keepOpen = true;
    EXPECT_FALSE(a->close());
    EXPECT_EQ(Window::openWindows().size(), 2);
    a->keepOpen = false;
    EXPECT_TRUE(a->close());
    EXPECT_EQ(Window::openWindows(), QList<Window *> {b});
    b->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Window::openWindows().isEmpty());
}

// Where nobody can answer (a signal ends the program), a close asks nothing: the window stores what
// the storing answer of its question would store, and closes, whatever the question would keep.
TEST(Window, WhereNobodyAnswersACloseStoresAsTheStoringAnswerWouldAndCloses)
{
    auto *ikkuna = new TestWindow;
    ikkuna->setAttribute(Qt::WA_DeleteOnClose);
    ikkuna->show();
    ikkuna->keepOpen = true;
    EXPECT_FALSE(ikkuna->close());
    EXPECT_EQ(ikkuna->storedUnanswered, 0);
    EXPECT_EQ(ikkuna->closedCount, 0);

    dialogs::setUnanswered();
    const QPointer<TestWindow> suljettava(ikkuna);
    EXPECT_TRUE(ikkuna->close());
    EXPECT_EQ(ikkuna->storedUnanswered, 1);
    EXPECT_EQ(ikkuna->closedCount, 1);
    EXPECT_FALSE(Window::openWindows().contains(ikkuna));
    dialogs::setUnanswered(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(suljettava.isNull());
}

TEST(Dialogs, TestHandlerAnswersWithoutShowing)
{
    QList<QString> seen;
    dialogs::setHandler([&](const dialogs::Message &m) {
        seen.append(m.text);
        return dialogs::Button::Cancel;
    });
    const auto answer = dialogs::show({.text = QStringLiteral("Poistetaanko?"), .icon = dialogs::Icon::Caution, .cancelCaption = QStringLiteral("Peru")});
    dialogs::messageBox(QStringLiteral("<b>ei muotoilua</b>"));
    dialogs::setHandler({});
    EXPECT_EQ(answer, dialogs::Button::Cancel);
    EXPECT_EQ(seen, (QList<QString> {QStringLiteral("Poistetaanko?"), QStringLiteral("<b>ei muotoilua</b>")}));
}

#include "window_test.moc"

TEST(Window, ControlsMovedAtRunTimeKeepTheirAnchors)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(400, 300));
    auto *stretch = new QLineEdit(w.content());
    auto *corner = new QPushButton(w.content());
    auto *free = new QPushButton(w.content());
    w.place(stretch, QRect(10, 40, 380, 20), Anchors(Anchor::Left) | Anchor::Top | Anchor::Right);
    w.place(corner, QRect(310, 270, 80, 20), Anchors(Anchor::Right) | Anchor::Bottom);
    w.show();
    w.resizeContent(QSize(500, 400));
    QApplication::processEvents();

    w.moveControl(stretch, QRect(60, 40, 430, 20));
    w.moveControl(corner, QRect(300, 350, 80, 20));
    w.moveControl(free, QRect(1, 2, 3, 4));
    EXPECT_EQ(w.anchorsOf(corner), Anchors(Anchor::Right) | Anchor::Bottom);
    EXPECT_EQ(w.anchorsOf(free), anchorTopLeft);
    EXPECT_EQ(free->geometry(), QRect(1, 2, 3, 4));

    w.resizeContent(QSize(450, 380));
    QApplication::processEvents();
    EXPECT_EQ(stretch->geometry(), QRect(60, 40, 380, 20));
    EXPECT_EQ(corner->geometry(), QRect(250, 330, 80, 20));
}

TEST(Window, ChangedAnchorsTakeEffectFromWhereTheControlStands)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(400, 300));
    auto *list = new QLineEdit(w.content());
    w.place(list, QRect(20, 80, 200, 200), Anchors(Anchor::Left) | Anchor::Top | Anchor::Bottom);
    w.show();
    w.resizeContent(QSize(500, 400));
    QApplication::processEvents();
    ASSERT_EQ(list->geometry(), QRect(20, 80, 200, 300));

    // Now it grows with the width and keeps its height.
    w.setAnchors(list, Anchors(Anchor::Left) | Anchor::Top | Anchor::Right);
    EXPECT_EQ(list->geometry(), QRect(20, 80, 200, 300));
    w.resizeContent(QSize(450, 380));
    QApplication::processEvents();
    EXPECT_EQ(list->geometry(), QRect(20, 80, 150, 300));
}

TEST(Window, FramesAreFittedToTheFreeAreaOfTheirScreen)
{
    // A primary screen with a 28-pixel top panel, and a second screen to its right.
    const QList<QRect> screens = {QRect(0, 28, 1600, 972), QRect(1600, 0, 1280, 1024)};
    struct Case {
        const char *name;
        QRect frame;
        QRect expected;
    };
    const Case cases[] = {
        {"on the screen: stays", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {"above the top of the screen", QRect(100, -50, 400, 300), QRect(100, 28, 400, 300)},
        {"over the top panel", QRect(100, 10, 400, 300), QRect(100, 28, 400, 300)},
        {"off the right of the primary, mostly on it", QRect(1300, 100, 400, 300), QRect(1200, 100, 400, 300)},
        {"off the right of the second screen", QRect(2700, 100, 400, 300), QRect(2480, 100, 400, 300)},
        {"left of every screen: the nearest", QRect(-900, 400, 400, 300), QRect(0, 400, 400, 300)},
        {"above and right of every screen: the nearest", QRect(3500, -800, 400, 300), QRect(2480, 0, 400, 300)},
        {"below every screen: the nearest", QRect(500, 1500, 400, 300), QRect(500, 700, 400, 300)},
        {"reaching below the bottom: moved up", QRect(200, 500, 400, 800), QRect(200, 200, 400, 800)},
        {"larger than the screen: fitted to it", QRect(50, 50, 2000, 1200), QRect(0, 28, 1600, 972)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitToScreens(c.frame, screens), c.expected);
    }
    EXPECT_EQ(fitToScreens(QRect(-900, 400, 400, 300), {}), QRect(-900, 400, 400, 300));
}

// Only the window's code sizes a window of a fixed content size: the user can neither resize nor
// maximise it, shown or not, and it keeps its close and minimise buttons.
TEST(Window, AFixedContentSizeLeavesTheUserNoResizeAndNoMaximise)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown yet");
        TestWindow w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.setDesignSize(QSize(300, 200));
        if (shown) {
            w.show();
        }
        for (const QSize size : {QSize(400, 250), QSize(400, 100)}) {
            w.fixContentSize(size);
            EXPECT_EQ(w.content()->size(), size);
            EXPECT_EQ(w.minimumSize(), w.size());
            EXPECT_EQ(w.maximumSize(), w.size());
            EXPECT_EQ(w.isVisible(), shown);
            EXPECT_EQ(testing_support::titleButtons(&w), (QStringList {QStringLiteral("close"), QStringLiteral("minimise")}));
            const QSize before = w.size();
            w.resize(900, 700);
            EXPECT_EQ(w.size(), before);
        }
    }
}

// A window of a kind opened several times, which nothing else places, opens stepped off the one
// of its kind at its place, by the title bar; another kind, or a window that places itself, does
// not step.
TEST(Window, AWindowOfAKindOpenedAgainStepsOffTheOneAtItsPlace)
{
    const QRect area(0, 25, 1600, 975);
    setScreenAreasSource([area] {
        return QList<QRect> {area};
    });
    std::vector<std::unique_ptr<Window>> windows;
    const auto open = [&windows](Window *w, bool steps) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setDesignSize(QSize(400, 300));
        if (steps) {
            w->stepOffItsKind();
        }
        w->show();
        windows.emplace_back(w);
        return w->geometry().topLeft();
    };
    const QPoint first = open(new TestWindow, true);
    const int step = windows.front()->frameMargins().top();
    ASSERT_GT(step, 0);
    EXPECT_EQ(open(new TestWindow, true), first + QPoint(step, step));
    EXPECT_EQ(open(new TestWindow, true), first + 2 * QPoint(step, step));
    EXPECT_EQ(open(new OtherWindow, true), first);
    // The user moved the first away: its place is free again.
    windows.front()->move(QPoint(700, 400));
    EXPECT_EQ(open(new TestWindow, true), first);
    EXPECT_EQ(open(new TestWindow, false), first);
    setScreenAreasSource({});
}

TEST(Window, WindowsOpenOnAScreenAndKeepTheirTitleBarOnIt)
{
    const QRect area(0, 30, 700, 500);
    setScreenAreasSource([area] {
        return QList<QRect> {area};
    });
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(300, 200));
    // A place remembered from a screen that is no longer there.
    w.move(4000, 3000);
    w.show();
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    EXPECT_EQ(w.screenArea(), area);

    w.move(100, -40);
    w.keepTopOnScreen();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(100, 30));
    // Only the top is kept: a window partly off the side stays where the user put it.
    w.move(600, 200);
    w.keepTopOnScreen();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(600, 200));

    w.resize(1000, 900);
    w.fitToScreen();
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    setScreenAreasSource({});
}

TEST(Window, AWindowPlacedBeforeItsFrameIsKnownStillKeepsItsTitleBarOnTheScreen)
{
    // Before the window manager frames a window, its frame seems to be its content: a window put
    // with its content at the top of the free area then got its title bar above the screen.
    const QRect area(0, 30, 700, 500);
    setScreenAreasSource([area] {
        return QList<QRect> {area};
    });
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(300, 200));
    ASSERT_EQ(w.frameGeometry(), w.geometry());
    const int titleBar = w.titleBarHeight();
    EXPECT_GT(titleBar, 0);
    w.setGeometry(QRect(QPoint(100, 30), w.size()));
    w.keepTopOnScreen();
    EXPECT_EQ(w.geometry().topLeft(), QPoint(100, 30 + titleBar));
    w.setGeometry(QRect(QPoint(100, 600), w.size()));
    w.fitToScreen();
    EXPECT_GE(w.geometry().top() - titleBar, area.top());
    EXPECT_LE(w.geometry().bottom(), area.bottom());
    setScreenAreasSource({});
}

TEST(Window, TheFrameOffsetIsTheWindowsOwnFrameOnceWholeElseTheLastWholeOne)
{
    const QMargins openbox(1, 20, 1, 5);
    struct Case {
        const char *name;
        QMargins own;
        std::optional<QMargins> lastWhole;
        QPoint expected;
    };
    const Case cases[] = {
        {"its own frame", openbox, QMargins(4, 30, 4, 4), QPoint(1, 20)},
        {"not framed yet: the last whole frame", QMargins(), openbox, QPoint(1, 20)},
        {"not framed yet, none seen: the style's title bar", QMargins(), std::nullopt, QPoint(0, 18)},
        // Qt read the frame while the window manager was making it, one pixel around a 390x311 window.
        {"a frame being built", QMargins(0, 0, -389, -310), openbox, QPoint(1, 20)},
        {"no title bar", QMargins(2, 0, 2, 2), openbox, QPoint(1, 20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameOffsetFor(c.own, c.lastWhole, 18), c.expected);
    }
}

TEST(Window, AFramePositionGivenBeforeTheFrameIsKnownIsWhereTheFrameGoes)
{
    // Another window of the program is framed, as the planner is while a window is reopened.
    TestWindow framed;
    framed.setAttribute(Qt::WA_DeleteOnClose, false);
    framed.show();
    QCoreApplication::processEvents();
    const QPoint offset = framed.geometry().topLeft() - framed.frameGeometry().topLeft();
    ASSERT_GT(offset.y(), 0);

    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(300, 200));
    ASSERT_EQ(w.frameGeometry(), w.geometry());
    w.move(300, 180);
    // Meanwhile the content stands where the frame is expected to put it, and the window tells
    // the place that it stores as its frame's.
    EXPECT_EQ(w.geometry().topLeft(), QPoint(300, 180) + offset);
    EXPECT_EQ(w.normalPos(), QPoint(300, 180));
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(300, 180));
    EXPECT_EQ(w.normalPos(), QPoint(300, 180));
}

TEST(UnderAWindowManager, AWindowReopenedAtItsStoredPlaceComesBackThere)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "runs under a window manager (the platform_wm test)";
    }
    // The program's first window, framed, as the planner is.
    TestWindow first;
    first.setAttribute(Qt::WA_DeleteOnClose, false);
    first.setDesignSize(QSize(200, 100));
    first.show();
    // Shown is what the X server says; whether and when the window manager then gives it the
    // focus is its own affair, of nothing this test is about. So is its mapping the window at
    // all: on a busy machine it can take longer than any wait.
    if (!QTest::qWaitForWindowExposed(&first, 30000)) {
        GTEST_SKIP() << "the window manager showed no window in time";
    }
    // A precondition, as the window manager itself is: on a machine too busy for it to frame a
    // window within the time, there is nothing to test. The frame is the one the window manager
    // states: Qt's frameGeometry() can keep a frame that it read half built, or none, until the
    // window next moves.
    const auto framed = [](const QWidget &w) {
        const std::optional<QMargins> stated = statedFrame(&w);
        return stated && isWholeFrame(*stated);
    };
    if (!QTest::qWaitFor([&] {
            return framed(first);
        }, 30000)) {
        GTEST_SKIP() << "the window manager framed no window in time";
    }
    const QPoint offset = first.frameOffset();
    ASSERT_EQ(offset, QPoint(statedFrame(&first)->left(), statedFrame(&first)->top()));
    ASSERT_GT(offset.y(), 0);

    const QPoint place(300, 180);
    for (const bool whenOpened : {true, false}) {
        SCOPED_TRACE(whenOpened ? "placed when opened" : "placed when made");
        QPoint stored = place;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            PlacedWindow w(stored, whenOpened);
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
            // Where the window manager settles it in the frame it states (slowly on a busy machine:
            // the wait ends as it does).
            std::ignore = QTest::qWaitFor([&] {
                return framed(w) && w.geometry().topLeft() == place + offset;
            }, 30000);
            if (!framed(w)) {
                GTEST_SKIP() << "the window manager did not frame the reopened window in time";
            }
            EXPECT_EQ(w.frameOffset(), offset);
            EXPECT_EQ(w.geometry().topLeft(), place + offset);
            stored = w.normalPos();
            w.close();
        }
        EXPECT_EQ(stored, place);
    }
}

// The program's first window is placed when opened by the frame the window manager will give it,
// not by the style's guess of a title bar: one stored at the screen's top left corner comes back
// there, as the week window did not.
TEST(UnderAWindowManager, TheFirstWindowIsPlacedByTheFrameItWillHave)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "runs under a window manager (the platform_wm test)";
    }
    class FirstWindow : public PlacedWindow
    {
    public:
        FirstWindow()
            : PlacedWindow(QPoint(0, 0), true)
        {
        }
        QPoint offsetWhenOpened;

    protected:
        void opened() override
        {
            offsetWhenOpened = frameOffset();
            PlacedWindow::opened();
        }
    };
    platform::forgetWholeFrames();
    FirstWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w, 30000)) {
        GTEST_SKIP() << "the window manager showed no window in time";
    }
    const auto stated = [&w]() -> std::optional<QMargins> {
        const std::optional<QMargins> m = statedFrame(&w);
        return m && isWholeFrame(*m) ? m : std::nullopt;
    };
    if (!QTest::qWaitFor([&] {
            return stated().has_value();
        }, 30000)) {
        GTEST_SKIP() << "the window manager framed no window in time";
    }
    const QPoint offset(stated()->left(), stated()->top());
    EXPECT_EQ(w.offsetWhenOpened, offset);
    std::ignore = QTest::qWaitFor([&] {
        return w.geometry().topLeft() == offset;
    }, 5000);
    EXPECT_EQ(w.geometry().topLeft(), offset);
    EXPECT_EQ(w.normalPos(), QPoint(0, 0));
}

// A window that opens with its content reaching the screen's bottom or right edge ends with its
// whole frame on the screen once the window manager has framed it: its borders too, which are
// not known before. Also when the program was too busy to look until seconds after the showing.
TEST(UnderAWindowManager, AWindowOpenedAtTheScreensEdgeEndsWithItsWholeFrameOnIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "runs under a window manager (the platform_wm test)";
    }
    const QRect area = screenAreas().value(0);
    ASSERT_FALSE(area.isEmpty());
    // The frame the window manager states around the content: Qt's frameGeometry() can keep a
    // frame it read half built until the window next moves.
    const auto framed = [](const QWidget &w) -> std::optional<QRect> {
        const std::optional<QMargins> stated = statedFrame(&w);
        if (!stated || !isWholeFrame(*stated)) {
            return std::nullopt;
        }
        return w.geometry().marginsAdded(*stated);
    };
    struct Case {
        const char *name;
        QPoint contentBottomRight;
        int busyMs = 0;
    };
    const Case cases[] = {
        {"the bottom edge", QPoint(area.left() + 600, area.bottom())},
        {"the right edge", QPoint(area.right(), area.top() + 500)},
        {"the bottom right corner", area.bottomRight()},
        {"the right edge, framed while the program was busy", QPoint(area.right(), area.top() + 500), 3500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.setDesignSize(QSize(300, 200));
        QRect content(QPoint(0, 0), w.size());
        content.moveBottomRight(c.contentBottomRight);
        w.setGeometry(content);
        if (c.busyMs > 0) {
            // As the first window of a program: its borders are not known from another one.
            platform::forgetWholeFrames();
        }
        w.show();
        if (c.busyMs > 0) {
            // The map request goes out; then nothing is looked at while the manager frames it.
            QCoreApplication::processEvents();
            QThread::msleep(c.busyMs);
        }
        if (!QTest::qWaitForWindowExposed(&w, 30000)) {
            GTEST_SKIP() << "the window manager showed no window in time";
        }
        if (!QTest::qWaitFor([&] {
                return framed(w).has_value();
            }, 30000)) {
            GTEST_SKIP() << "the window manager framed no window in time";
        }
        std::ignore = QTest::qWaitFor([&] {
            return area.contains(framed(w).value_or(QRect()));
        }, 20000);
        const QRect frame = framed(w).value_or(QRect());
        EXPECT_TRUE(area.contains(frame)) << testing::PrintToString(frame) << " on " << testing::PrintToString(area);
        EXPECT_EQ(w.size(), content.size());
        w.close();
    }
}

// Return and Enter press a window's default button as they do a dialog's, from a field that
// leaves them; a text area keeps its Return for the new line.
TEST(Window, ReturnPressesTheDefaultButton)
{
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool fromTextArea;
        bool enabled;
        bool visible;
        int presses;
    };
    const Case cases[] = {
        {"Return in a field", Qt::Key_Return, Qt::NoModifier, false, true, true, 1},
        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true, true, 1},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false, true, true, 0},
        {"a disabled default", Qt::Key_Return, Qt::NoModifier, false, false, true, 0},
        {"a hidden default", Qt::Key_Return, Qt::NoModifier, false, true, false, 0},
        {"Return in a text area", Qt::Key_Return, Qt::NoModifier, true, true, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.setDesignSize(QSize(300, 200));
        auto *field = new QLineEdit(w.content());
        w.place(field, QRect(10, 10, 200, 22));
        auto *area = new QPlainTextEdit(w.content());
        w.place(area, QRect(10, 40, 200, 80));
        auto *other = new QPushButton(u"Muu"_s, w.content());
        w.place(other, QRect(10, 150, 80, 22));
        auto *search = new QPushButton(u"Etsi"_s, w.content());
        w.place(search, QRect(100, 150, 80, 22));
        search->setDefault(true);
        search->setEnabled(c.enabled);
        search->setVisible(c.visible);
        int presses = 0;
        int others = 0;
        QObject::connect(search, &QPushButton::clicked, [&presses] {
            ++presses;
        });
        QObject::connect(other, &QPushButton::clicked, [&others] {
            ++others;
        });
        w.show();
        QWidget *focus = c.fromTextArea ? static_cast<QWidget *>(area) : field;
        focus->setFocus();
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(others, 0);
        if (c.fromTextArea) {
            EXPECT_EQ(area->toPlainText(), u"\n"_s);
        }
    }
}

TEST(Window, AControlShrunkBelowNothingKeepsItsPlacedSize)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(400, 300));
    auto *notes = new QLineEdit(w.content());
    w.content()->setMinimumSize(0, 0);
    w.place(notes, QRect(10, 250, 100, 30), Anchors(Anchor::Left) | Anchor::Top | Anchor::Bottom);
    w.show();
    // 50 pixels less leaves the field 20 pixels short of nothing: Qt shows it 0 high, the
    // window still knows the -20 that growing again starts from.
    w.resizeContent(QSize(400, 250));
    QApplication::processEvents();
    EXPECT_EQ(notes->height(), 0);
    EXPECT_EQ(w.placedRect(notes), QRect(10, 250, 100, -20));
    w.resizeContent(QSize(400, 300));
    QApplication::processEvents();
    EXPECT_EQ(w.placedRect(notes), QRect(10, 250, 100, 30));
    // A control moved by other means is no longer where its anchors put it.
    notes->move(0, 0);
    EXPECT_EQ(w.placedRect(notes), std::nullopt);
}

// Maximised or in full screen, a window still tells the place and size it comes back to.
TEST(Window, AZoomedWindowTellsThePlaceAndSizeItComesBackTo)
{
    TestWindow w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setDesignSize(QSize(300, 200));
    w.move(100, 120);
    w.show();
    QCoreApplication::processEvents();
    const QPoint paikka = w.pos();
    const QSize koko = w.size();
    const QSize sisalto = w.content()->size();
    EXPECT_FALSE(w.isZoomed());
    EXPECT_EQ(w.normalPos(), paikka);
    for (const bool kokoNaytto : {false, true}) {
        SCOPED_TRACE(kokoNaytto ? "full screen" : "maximised");
        kokoNaytto ? w.showFullScreen() : w.showMaximized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.isZoomed());
        ASSERT_NE(w.size(), koko);
        EXPECT_EQ(w.normalPos(), paikka);
        EXPECT_EQ(w.normalSize(), koko);
        EXPECT_EQ(w.normalContentSize(), sisalto);
        w.showNormal();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.size(), koko);
    }
}
