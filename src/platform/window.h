#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

class QPushButton;
class QScrollArea;

namespace platform
{

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

inline constexpr Anchors anchorTopLeft = Anchors(Anchor::Left) | Anchor::Top;
inline constexpr Anchors anchorAll = Anchors(Anchor::Left) | Anchor::Top | Anchor::Right | Anchor::Bottom;

// The free areas of the screens (QScreen::availableGeometry: the desktop less its panels), the
// primary screen first.
[[nodiscard]] QList<QRect> screenAreas();
// Gives screenAreas() other areas, for tests; an empty function gives the real ones back.
void setScreenAreasSource(std::function<QList<QRect>()> source);
// For tests: no window's frame is known any more, as at the program's start.
void forgetWholeFrames();
// The area that holds the largest part of a window frame, or the one nearest to it when the frame
// lies on none; an empty rectangle when there are no areas.
[[nodiscard]] QRect screenAreaFor(const QRect &frame, const QList<QRect> &areas);
// Where a window frame goes so that all of it lies on the area of screenAreaFor(): a frame larger
// than the area is cut to the area's size, then the frame is moved inside. No areas change nothing.
[[nodiscard]] QRect fitToScreens(const QRect &frame, const QList<QRect> &areas);
// A rectangle placed in an area, once the area has grown by dx and dy (shrunk when negative): a
// control anchored on both sides stretches, one anchored on the far side only moves. The size may
// come out negative; the caller clamps it where a widget gets it.
[[nodiscard]] QRect anchoredRect(const QRect &rect, Anchors anchors, int dx, int dy);

// The rectangle in which a control's text shows whole: a layout's rectangles were measured for
// fonts narrower than the ones here. A one-line label, a check box and a radio button grow in
// width, to the left where the label is right-aligned, a label that wraps grows in height; a
// text that fits keeps the rectangle. The control has its text and font already.
[[nodiscard]] QRect wholeTextRect(const QWidget *control, QRect rect);

// How far a window's content lies right of and below its frame's top left: by its own frame's
// margins (left and top) once the window manager has framed it and Qt reports the frame whole,
// no side of it inside the content (Qt may read a frame that the window manager is still
// building); else by those of another window of the program that is framed, or were last seen
// whole on one (`lastWhole`: one window manager frames them alike); else by the style's title
// bar alone.
[[nodiscard]] QPoint frameOffsetFor(const QMargins &own, const std::optional<QMargins> &lastWhole, int styleTitleBar);
// The whole frame around the content by the same choice: its own, the last whole one, or the
// style's title bar alone with no border.
[[nodiscard]] QMargins frameMarginsFor(const QMargins &own, const std::optional<QMargins> &lastWhole, int styleTitleBar);
// Whether margins that Qt reports are a frame that the window manager has finished.
[[nodiscard]] bool isWholeFrame(const QMargins &margins);
// The frame's margins as the window manager states them now (_NET_FRAME_EXTENTS on X11); none on
// another platform and before the window manager has framed the window. Qt reads the frame
// itself, at the window's moves and resizes, and keeps what it read: frameGeometry() read while
// the window manager was still building the frame can stay a one-pixel frame, or none, until the
// window next moves.
[[nodiscard]] std::optional<QMargins> statedFrame(const QWidget *window);

// The base of every window of the program. Controls sit at pixel rectangles of the content area
// and keep their distance to the anchored edges when the window is resized. The windows know
// their order from front to back, which is how windows find each other.
class Window : public QMainWindow
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // The area below the menu bar and toolbar that holds the controls.
    [[nodiscard]] QWidget *content() const
    {
        return m_content;
    }

    // The content size the rectangles of place() are measured in; anchors keep the distances
    // to the edges of this size. Also resizes the window so that the content has this size.
    void setDesignSize(const QSize &size);
    [[nodiscard]] QSize designSize() const
    {
        return m_designSize;
    }
    // Resizes the window so that its content area gets the given size.
    void resizeContent(const QSize &size);
    // Fills the content area with a colour of its own. The menu bar and the toolbars keep the
    // desktop's colours, so that their texts stay readable on any background.
    void setContentBackground(const QColor &color);
    [[nodiscard]] QColor contentBackground() const;

    // Places a control on the content area. A control parked outside the design area never
    // takes the keyboard focus.
    void place(QWidget *control, const QRect &rect, Anchors anchors = anchorTopLeft);
    // Moves a placed control to a new design rectangle.
    void replace(QWidget *control, const QRect &rect);
    // Gives a control a new geometry in its parent's current coordinates, as code that moves
    // controls at run time sees them; a placed control keeps it through later resizes.
    void moveControl(QWidget *control, const QRect &rect);
    // The anchors of a placed control; top and left for any other.
    [[nodiscard]] Anchors anchorsOf(const QWidget *control) const;
    // A placed control follows other edges from where it stands now.
    void setAnchors(QWidget *control, Anchors anchors);
    // Where the anchors put a placed control now, in its parent's coordinates, with the width or
    // height below 0 that Qt shows as 0; none for a control that is not placed or was moved
    // elsewhere by other means.
    [[nodiscard]] std::optional<QRect> placedRect(const QWidget *control) const;

    // The free area of the screen the window is on (screenAreaFor its frame).
    [[nodiscard]] QRect screenArea() const;
    // How far the window's content (geometry()) lies right of and below its frame's top left
    // (frameOffset()), and its height alone: the title bar's height, 0 in full screen and for a
    // window without a frame.
    [[nodiscard]] QPoint frameOffset() const;
    [[nodiscard]] int titleBarHeight() const;
    // The window manager's frame around the content on every side, chosen as frameOffset()
    // chooses it; none in full screen and for a window without a frame.
    [[nodiscard]] QMargins frameMargins() const;
    // Moves the window so that its frame's top left lands on the point, as normalPos() tells it,
    // with the content frameOffset() below it: a place stored from normalPos() brings the window
    // back where it was. Hides QWidget::move, which until the window manager has framed the
    // window (as when opened() places it) puts the content on the point, so that a window crept
    // up by its frame each time it was reopened.
    void move(const QPoint &frameTopLeft);
    void move(int x, int y)
    {
        move(QPoint(x, y));
    }
    // Moves the window down when its frame's top lies above its screen's free area, so that the
    // title bar stays within reach. A maximised or full-screen window is the window manager's.
    void keepTopOnScreen();
    // Moves the window's frame onto its screen's free area, shrinking a window larger than it.
    // A maximised or full-screen window is the window manager's.
    void fitToScreen();
    // The same without changing the size: a frame larger than the area stands at its top left.
    void moveOntoScreen();
    // Gives the window a content size that only its own code changes: the user can neither resize
    // nor maximise it (a window manager offers neither for a window whose smallest and largest
    // sizes are one), and it keeps only its close and minimise buttons. The size holds at once,
    // also while the window is not shown, when it lays out its content only when asked.
    void fixContentSize(const QSize &size);
    // Leaves the window only its close and minimise buttons in the title bar, as a window of a
    // fixed size needs: no maximise or full-screen button that would do nothing. A shown window
    // stays shown.
    void offerCloseAndMinimiseOnly();
    // Makes a window of a fixed content size, with no maximise button, scroll its content where
    // the screen's free area is smaller than the window: resizeContent() and fitToScreen() then
    // fix the window at the content's size, or at what of it fits, with scroll bars for the rest.
    // A resizable one keeps its maximise button and can be made larger (the rest stands empty);
    // the content's size, or what of it fits, is then its smallest size.
    void scrollContentWhenCut(bool resizable = false);

    // For a kind of window that can be open several times and that nothing else places: when the
    // window first shows where another open window of its class stands, it steps off it down and
    // right by its title bar, as desktops place new windows (steppedPlace), instead of hiding that
    // one, so that the command that opened it does not seem to do nothing. Called before it shows.
    void stepOffItsKind();
    // For a kind whose own rule places each further window stepped off the others: moves the
    // window's frame to `frameTopLeft`, or, where another open window of its class stands there or
    // the window would not lie whole on its screen's free area, on by steps of `step` as
    // steppedPlace gives them. The rule's steps alone put windows at one place once some of them
    // are closed, and leave the screen after some more.
    void moveAmongItsKind(const QPoint &frameTopLeft, int step);

    // Leaves no control with the keyboard focus: the window holds it itself. Clearing a control's
    // focus is not enough, since Qt gives a window shown or activated without a focus widget the
    // first control of its tab order, which then takes what the user types next. Works before the
    // window is shown too: the window is what its activation gives the focus back to.
    void holdFocusInWindow();

    // Whether the window manager sizes the window now: maximised or in full screen.
    [[nodiscard]] bool isZoomed() const;
    // Where the window stands and how large it is when neither maximised nor in full screen, which
    // is what a window stores of itself, so that it comes back as the window it was: the frame's
    // top left, frameOffset() above the content, the size as size() gives it, and the content's
    // size. While the
    // window is maximised or in full screen, those it had last before; the geometry itself is
    // QWidget::normalGeometry().
    [[nodiscard]] QPoint normalPos() const;
    [[nodiscard]] QSize normalSize() const;
    [[nodiscard]] QSize normalContentSize() const;

    // Nobody can answer any more (dialogs::unanswered): a signal ends the program, or its display
    // went and it ends without closing its windows. Stores what the window holds unsaved as its
    // close would, taking the storing answer of every question its close could ask (cancelClose),
    // and stores what closed() stores of its texts. It reads its documents, fields and values
    // alone: it shows, moves, paints and titles nothing and asks nothing, for the display may be
    // gone, and what could not be stored goes to the log. Where nobody answers, a close calls
    // this in place of cancelClose and always closes.
    virtual void storeUnanswered()
    {
    }

    // Open windows, frontmost first.
    [[nodiscard]] static QList<Window *> openWindows();
    template<class T>
    [[nodiscard]] static QList<T *> openWindowsOf()
    {
        QList<T *> result;
        const auto windows = openWindows();
        for (Window *w : windows) {
            if (auto *t = qobject_cast<T *>(w)) {
                result.append(t);
            }
        }
        return result;
    }
    // Whether a window of class T other than `self` is open: every window is on the list from
    // its construction, so a window opening asks this, not whether the list is empty.
    template<class T>
    [[nodiscard]] static bool anotherOpenOf(const Window *self)
    {
        const auto list = openWindowsOf<T>();
        return std::ranges::any_of(list, [self](const T *w) {
            return w != self;
        });
    }
    template<class T>
    [[nodiscard]] static T *frontmostOf()
    {
        const auto list = openWindowsOf<T>();
        return list.isEmpty() ? nullptr : list.first();
    }

protected:
    // Once, when the window is first shown.
    virtual void opened()
    {
    }
    virtual void activated()
    {
    }
    virtual void deactivated()
    {
    }
    virtual void resized()
    {
    }
    // True keeps the window open.
    virtual bool cancelClose()
    {
        return false;
    }
    virtual void closed()
    {
    }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Return and Enter that the focused control leaves press the window's default button, as
    // in a dialog; a window that answers other keys passes these on to here.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placement {
        QPointer<QWidget> control;
        QRect rect;
        Anchors anchors;
    };
    // The window's shown default button (QPushButton::isDefault); none when it has none.
    [[nodiscard]] QPushButton *defaultButton() const;
    // How much wider and taller the content is than its design size; none before there is one.
    [[nodiscard]] std::pair<int, int> growth() const;
    [[nodiscard]] QRect anchored(const Placement &p) const;
    // The frame: the content with frameMargins() around it.
    [[nodiscard]] QRect framed() const;
    // Once the window manager has framed the shown window, its whole frame is fitted onto the
    // screen: before, the frame's borders were not known.
    void fitOnceFramed();
    void layoutControls();
    void bringToFront();
    // The widget the window's layout sizes: the content, or the scroll area that holds it.
    [[nodiscard]] QWidget *centralArea() const;
    void fitScrolledToScreen();
    void stepOffOthersOfItsKind(int step, bool placeLeavesScreen = false);

    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    bool m_scrollResizable = false;
    QSize m_designSize;
    QList<Placement> m_placements;
    bool m_opened = false;
    bool m_stepsOffItsKind = false;
    bool m_fittedFramed = false;
    bool m_frameSeen = false; // the window manager's whole frame was seen
    QDeadlineTimer m_framingEnds; // runs while the window manager may be placing the shown window; expired before
    std::optional<QPoint> m_normalPos; // the frame's top left when last neither maximised nor full screen
};

} // namespace platform
