#include "window.h"

#include "platform/dialogs.h"
#include "platform/preload.h"
#include "platform/windowsteps.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{
// How long the window manager's placing of a window may go on after it framed it, and how long a
// busy manager may take to frame it at all.
constexpr int framingTime = 3000;
constexpr int unframedTime = 30000;

QList<Window *> &windowList()
{
    static QList<Window *> list;
    return list;
}

// The frame margins last seen whole on a window of the program.
std::optional<QMargins> &lastWholeFrame()
{
    static std::optional<QMargins> margins;
    return margins;
}

std::function<QList<QRect>()> &screenAreasSource()
{
    static std::function<QList<QRect>()> source;
    return source;
}

// The squared distance between two rectangles: 0 when they meet.
qint64 distance2(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

QMargins frameMarginsOf(const QWidget *w)
{
    if (const auto stated = statedFrame(w)) {
        return *stated;
    }
    const QRect content = w->geometry();
    const QRect frame = w->frameGeometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(), frame.bottom() - content.bottom()};
}

// An atom of the X server; none when it cannot be had.
xcb_atom_t atomOf(xcb_connection_t *c, std::string_view name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The X server's connection of a made window; none on another platform (the offscreen one answers
// for X11 too, without a connection).
xcb_connection_t *xcbConnectionOf(const QWidget *w)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 && QGuiApplication::platformName() == u"xcb"_s ? x11->connection() : nullptr;
    return c && w->testAttribute(Qt::WA_WState_Created) && w->windowHandle() ? c : nullptr;
}

// Asks the window manager what frame it will give the window, before the window is mapped
// (_NET_REQUEST_FRAME_EXTENTS), and waits a moment for its answer in _NET_FRAME_EXTENTS: the
// first window of a run is otherwise placed by the style's guess of a title bar, and one stored
// at the top of the screen came back lower by the difference. A manager that does not offer the
// request is not asked.
void requestStatedFrame(const QWidget *w)
{
    xcb_connection_t *c = xcbConnectionOf(w);
    if (!c) {
        return;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    static const xcb_atom_t supported = atomOf(c, "_NET_SUPPORTED");
    static const xcb_atom_t request = atomOf(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!screen || supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE) {
        return;
    }
    xcb_get_property_reply_t *offered = xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool offers = false;
    if (offered && offered->type == XCB_ATOM_ATOM && offered->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(offered));
        const auto *end = atoms + xcb_get_property_value_length(offered) / 4;
        offers = std::find(atoms, end, request) != end;
    }
    std::free(offered);
    if (!offers) {
        return;
    }
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(w->winId());
    message.type = request;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    const QDeadlineTimer answered(200);
    while (!statedFrame(w) && !answered.hasExpired()) {
        QThread::msleep(5);
    }
}

void disableFocus(QWidget *w)
{
    w->setFocusPolicy(Qt::NoFocus);
    const auto children = w->findChildren<QWidget *>();
    for (QWidget *child : children) {
        child->setFocusPolicy(Qt::NoFocus);
    }
}
} // namespace

std::optional<QMargins> statedFrame(const QWidget *w)
{
    xcb_connection_t *c = xcbConnectionOf(w);
    if (!c) {
        return std::nullopt;
    }
    static const xcb_atom_t extents = atomOf(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(w->winId()), extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply));
        margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(reply);
    return margins;
}

QList<QRect> screenAreas()
{
    if (screenAreasSource()) {
        return screenAreasSource()();
    }
    QList<QRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary) {
        areas.append(primary->availableGeometry());
    }
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        if (screen != primary) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

void forgetWholeFrames()
{
    lastWholeFrame().reset();
}

void setScreenAreasSource(std::function<QList<QRect>()> source)
{
    screenAreasSource() = std::move(source);
}

QRect screenAreaFor(const QRect &frame, const QList<QRect> &areas)
{
    QRect best;
    qint64 bestShared = 0;
    for (const QRect &area : areas) {
        const QRect shared = area.intersected(frame);
        const qint64 size = qint64(shared.width()) * shared.height();
        if (size > bestShared) {
            best = area;
            bestShared = size;
        }
    }
    if (bestShared > 0) {
        return best;
    }
    qint64 nearest = -1;
    for (const QRect &area : areas) {
        const qint64 d = distance2(frame, area);
        if (nearest < 0 || d < nearest) {
            best = area;
            nearest = d;
        }
    }
    return best;
}

QRect fitToScreens(const QRect &frame, const QList<QRect> &areas)
{
    const QRect area = screenAreaFor(frame, areas);
    if (area.isEmpty()) {
        return frame;
    }
    QRect r(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (r.right() > area.right()) {
        r.moveRight(area.right());
    }
    if (r.bottom() > area.bottom()) {
        r.moveBottom(area.bottom());
    }
    if (r.left() < area.left()) {
        r.moveLeft(area.left());
    }
    if (r.top() < area.top()) {
        r.moveTop(area.top());
    }
    return r;
}

Window::Window(QWidget *parent)
    : QMainWindow(parent)
    , m_content(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_content);
    m_content->installEventFilter(this);
    windowList().append(this);
}

Window::~Window()
{
    windowList().removeAll(this);
}

void Window::setDesignSize(const QSize &size)
{
    m_designSize = size;
    resizeContent(size);
}

void Window::resizeContent(const QSize &size)
{
    if (layout()) {
        layout()->activate();
    }
    if (m_scroll) {
        m_content->resize(size);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    QSize chrome(0, 0);
    if (isVisible() || testAttribute(Qt::WA_WState_Created)) {
        chrome = this->size() - centralArea()->size();
    } else if (const QWidget *bar = menuWidget(); bar && !bar->isHidden()) {
        // Not made yet, the window knows its menu bar's height from the bar itself: the content
        // keeps its size below the bar from the start, so that nothing laid out as the window
        // shows sees it shorter.
        const int height = bar->heightForWidth(std::max(size.width(), bar->minimumWidth()));
        chrome.setHeight(std::max(height < 0 ? bar->sizeHint().height() : height, bar->minimumSizeHint().height()));
    }
    resize(size + chrome.expandedTo(QSize(0, 0)));
    layoutControls();
    if (m_scroll) {
        if (isVisible()) {
            fitScrolledToScreen();
        } else if (m_scrollResizable) {
            setMinimumSize(this->size());
        } else {
            setFixedSize(this->size());
        }
    }
}

namespace
{

// Scrolls by the wheel and to the focused control, and leaves the keys to the window and its
// controls, which give the arrows their own meanings.
class ContentScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        event->ignore();
    }
};

} // namespace

void Window::fixContentSize(const QSize &size)
{
    offerCloseAndMinimiseOnly();
    m_content->setFixedSize(size);
    if (layout()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    resizeContent(size);
    if (!isVisible() && layout()) {
        layout()->invalidate();
        layout()->activate();
        resizeContent(size);
    }
}

void Window::offerCloseAndMinimiseOnly()
{
    const Qt::WindowFlags flags = (windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
        & ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    if (flags == windowFlags()) {
        return;
    }
    // New flags take the window off the screen.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) {
        show();
    }
}

void Window::stepOffItsKind()
{
    m_stepsOffItsKind = true;
}

void Window::moveAmongItsKind(const QPoint &frameTopLeft, int step)
{
    move(frameTopLeft);
    // A step that would leave the screen is no place to stop at either.
    const QRect area = screenArea();
    stepOffOthersOfItsKind(step, !area.isEmpty() && !area.contains(framed()));
}

void Window::stepOffOthersOfItsKind(int step, bool placeLeavesScreen)
{
    QList<QPoint> taken;
    for (const Window *other : std::as_const(windowList())) {
        if (other != this && other->m_opened && other->isVisible() && typeid(*other) == typeid(*this)) {
            taken << other->geometry().topLeft();
        }
    }
    if (placeLeavesScreen) {
        taken << geometry().topLeft();
    }
    const QPoint place = steppedPlace(geometry(), taken, step, screenArea().marginsRemoved(frameMargins()));
    if (place != geometry().topLeft()) {
        setGeometry(QRect(place, geometry().size()));
    }
}

void Window::scrollContentWhenCut(bool resizable)
{
    if (m_scroll) {
        return;
    }
    m_scrollResizable = resizable;
    if (!resizable) {
        offerCloseAndMinimiseOnly();
    }
    const QSize size = m_content->size();
    m_scroll = new ContentScroll(this);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setObjectName(QStringLiteral("contentScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    takeCentralWidget();
    m_scroll->setWidget(m_content);
    setCentralWidget(m_scroll);
    m_content->resize(size);
}

QWidget *Window::centralArea() const
{
    return m_scroll ? static_cast<QWidget *>(m_scroll) : m_content;
}

void Window::fitScrolledToScreen()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (layout()) {
        layout()->activate();
    }
    const QSize chrome = size() - m_scroll->size();
    const QSize full = m_content->size();
    QSize view = full;
    const QRect area = screenAreaFor(framed(), screenAreas());
    if (!area.isEmpty()) {
        const QSize room = area.size() - (framed().size() - m_scroll->size());
        // A scroll bar on one side takes its width from the other.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        const bool low = full.height() > room.height();
        const bool narrow = full.width() + (low ? bar : 0) > room.width();
        const bool tall = low || full.height() + (narrow ? bar : 0) > room.height();
        view = QSize(std::min(room.width(), full.width() + (tall ? bar : 0)), std::min(room.height(), full.height() + (narrow ? bar : 0)));
    }
    resize(view + chrome);
    if (m_scrollResizable) {
        setMinimumSize(size());
    } else {
        setFixedSize(size());
    }
    moveOntoScreen();
}

void Window::setContentBackground(const QColor &color)
{
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, color);
    m_content->setPalette(palette);
    m_content->setAutoFillBackground(true);
}

QColor Window::contentBackground() const
{
    return m_content->palette().color(QPalette::Window);
}

void Window::place(QWidget *control, const QRect &rect, Anchors anchors)
{
    if (control->parentWidget() == nullptr) {
        control->setParent(m_content);
    }
    if (m_designSize.isEmpty()) {
        m_designSize = m_content->size();
    }
    m_placements.append({control, rect, anchors});
    const QRect area(QPoint(0, 0), m_designSize);
    if (!m_designSize.isEmpty() && !area.intersects(rect)) {
        disableFocus(control);
    }
    layoutControls();
}

void Window::replace(QWidget *control, const QRect &rect)
{
    for (Placement &p : m_placements) {
        if (p.control == control) {
            p.rect = rect;
        }
    }
    layoutControls();
}

QRect wholeTextRect(const QWidget *control, QRect rect)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap()) {
            rect.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
        } else if (const int need = label->sizeHint().width(); need > rect.width()) {
            if (label->alignment() & Qt::AlignRight) {
                rect.setLeft(rect.right() - need + 1);
            } else {
                rect.setWidth(need);
            }
        }
    } else if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control)) {
        rect.setWidth(std::max(rect.width(), control->sizeHint().width()));
    }
    return rect;
}

QRect anchoredRect(const QRect &rect, Anchors anchors, int dx, int dy)
{
    QRect r = rect;
    if (anchors.testFlag(Anchor::Left) && anchors.testFlag(Anchor::Right)) {
        r.setWidth(r.width() + dx);
    } else if (anchors.testFlag(Anchor::Right)) {
        r.moveLeft(r.left() + dx);
    }
    if (anchors.testFlag(Anchor::Top) && anchors.testFlag(Anchor::Bottom)) {
        r.setHeight(r.height() + dy);
    } else if (anchors.testFlag(Anchor::Bottom)) {
        r.moveTop(r.top() + dy);
    }
    return r;
}

void Window::moveControl(QWidget *control, const QRect &rect)
{
    const auto [dx, dy] = growth();
    for (Placement &p : m_placements) {
        if (p.control != control) {
            continue;
        }
        // The inverse of layoutControls(): the design rectangle that lands on rect now.
        p.rect = anchoredRect(rect, p.anchors, -dx, -dy);
    }
    control->setGeometry(QRect(rect.topLeft(), rect.size().expandedTo(QSize(0, 0))));
}

void Window::setAnchors(QWidget *control, Anchors anchors)
{
    const auto [dx, dy] = growth();
    for (Placement &p : m_placements) {
        if (p.control == control) {
            const QRect nyt = anchored(p);
            p.anchors = anchors;
            p.rect = anchoredRect(nyt, anchors, -dx, -dy);
        }
    }
}

Anchors Window::anchorsOf(const QWidget *control) const
{
    for (const Placement &p : m_placements) {
        if (p.control == control) {
            return p.anchors;
        }
    }
    return anchorTopLeft;
}

std::pair<int, int> Window::growth() const
{
    if (m_designSize.isEmpty()) {
        return {0, 0};
    }
    const QSize now = m_content->size();
    return {now.width() - m_designSize.width(), now.height() - m_designSize.height()};
}

QRect Window::anchored(const Placement &p) const
{
    const auto [dx, dy] = growth();
    return anchoredRect(p.rect, p.anchors, dx, dy);
}

std::optional<QRect> Window::placedRect(const QWidget *control) const
{
    for (const Placement &p : m_placements) {
        if (p.control != control) {
            continue;
        }
        const QRect r = anchored(p);
        if (QRect(r.topLeft(), r.size().expandedTo(QSize(0, 0))) == control->geometry()) {
            return r;
        }
    }
    return std::nullopt;
}

void Window::layoutControls()
{
    for (const Placement &p : std::as_const(m_placements)) {
        if (!p.control) {
            continue;
        }
        const QRect r = anchored(p);
        p.control->setGeometry(QRect(r.topLeft(), r.size().expandedTo(QSize(0, 0))));
    }
}

QRect Window::screenArea() const
{
    return screenAreaFor(framed(), screenAreas());
}

QRect Window::framed() const
{
    return geometry().marginsAdded(frameMargins());
}

bool isWholeFrame(const QMargins &m)
{
    // A frame being built can be a single pixel around a window far larger than that.
    constexpr int largest = 200;
    return m.top() > 0 && m.left() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m.top() < largest && m.left() < largest && m.right() < largest
        && m.bottom() < largest;
}

QMargins frameMarginsFor(const QMargins &own, const std::optional<QMargins> &lastWhole, int styleTitleBar)
{
    if (isWholeFrame(own)) {
        return own;
    }
    if (lastWhole) {
        return *lastWhole;
    }
    return {0, styleTitleBar, 0, 0};
}

QPoint frameOffsetFor(const QMargins &own, const std::optional<QMargins> &lastWhole, int styleTitleBar)
{
    const QMargins m = frameMarginsFor(own, lastWhole, styleTitleBar);
    return {m.left(), m.top()};
}

QPoint Window::frameOffset() const
{
    const QMargins m = frameMargins();
    return {m.left(), m.top()};
}

QMargins Window::frameMargins() const
{
    if (isFullScreen() || windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    const QMargins own = frameMarginsOf(this);
    if (!isWholeFrame(own)) {
        for (const Window *w : std::as_const(windowList())) {
            const QMargins other = frameMarginsOf(w);
            if (w != this && !w->isFullScreen() && isWholeFrame(other)) {
                lastWholeFrame() = other;
                break;
            }
        }
    } else {
        lastWholeFrame() = own;
    }
    return frameMarginsFor(own, lastWholeFrame(), style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
}

void Window::fitOnceFramed()
{
    // Only while the manager places the new window: later the user may put it where they like.
    if (m_fittedFramed || m_framingEnds.hasExpired() || !isVisible() || !windowHandle() || !windowHandle()->isExposed()) {
        return;
    }
    if (!isWholeFrame(frameMarginsOf(this)) || isZoomed()) {
        return;
    }
    // The manager's placing ends a while after it framed the window, not after it was shown: a
    // busy one frames it seconds late.
    if (!m_frameSeen) {
        m_frameSeen = true;
        m_framingEnds.setRemainingTime(framingTime);
    }
    // A frame whose corner lies off the free area is at a step the manager takes while it frames
    // the window (its corner above a panel), and a fit from there would keep the step.
    const QRect frame = framed();
    const QRect area = screenAreaFor(frame, screenAreas());
    if (area.isEmpty() || !area.contains(frame.topLeft())) {
        return;
    }
    if (area.contains(frame)) {
        return;
    }
    m_fittedFramed = true;
    fitToScreen();
}

int Window::titleBarHeight() const
{
    return frameOffset().y();
}

void Window::move(const QPoint &frameTopLeft)
{
    if (isZoomed()) {
        QWidget::move(frameTopLeft);
        return;
    }
    // Placed by the content, which Qt puts where it is told whether or not the frame is known.
    setGeometry(QRect(frameTopLeft + frameOffset(), geometry().size()));
}

void Window::keepTopOnScreen()
{
    if (isMaximized() || isFullScreen()) {
        return;
    }
    const QRect area = screenArea();
    const QRect frame = framed();
    if (!area.isEmpty() && frame.top() < area.top()) {
        move(QPoint(frame.left(), area.top()));
    }
}

void Window::fitToScreen()
{
    if (isMaximized() || isFullScreen()) {
        return;
    }
    if (m_scroll) {
        fitScrolledToScreen();
        return;
    }
    const QList<QRect> areas = screenAreas();
    const QRect frame = framed();
    const QRect fitted = fitToScreens(frame, areas);
    if (fitted == frame) {
        return;
    }
    if (fitted.size() != frame.size()) {
        resize(fitted.size() - (frame.size() - size()));
    }
    // A window that its minimum size keeps larger than the area goes to the area's top left.
    move(fitToScreens(QRect(fitted.topLeft(), framed().size()), areas).topLeft());
}

void Window::moveOntoScreen()
{
    if (isMaximized() || isFullScreen()) {
        return;
    }
    const QRect frame = framed();
    const QRect area = screenAreaFor(frame, screenAreas());
    if (area.isEmpty()) {
        return;
    }
    const QPoint corner(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (corner != frame.topLeft()) {
        move(corner);
    }
}

bool Window::isZoomed() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

QPoint Window::normalPos() const
{
    if (!isZoomed()) {
        return geometry().topLeft() - frameOffset();
    }
    // A window never shown otherwise: Qt's normal geometry, with the frame it has now.
    return m_normalPos.value_or(normalGeometry().topLeft() - frameOffset());
}

QSize Window::normalSize() const
{
    return isZoomed() ? normalGeometry().size() : size();
}

QSize Window::normalContentSize() const
{
    return normalSize() - (size() - m_content->size());
}

QList<Window *> Window::openWindows()
{
    return windowList();
}

void Window::bringToFront()
{
    auto &list = windowList();
    list.removeAll(this);
    list.prepend(this);
}

bool Window::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        bringToFront();
        fitOnceFramed();
        activated();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        fitOnceFramed();
        break;
    case QEvent::WindowDeactivate:
        deactivated();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void Window::holdFocusInWindow()
{
    setFocus(Qt::OtherFocusReason);
}

void Window::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        bringToFront();
        // Before the program knows any frame, the manager is asked for this window's, so that
        // opened() places it by the frame it will have.
        if (!lastWholeFrame() && !isWholeFrame(frameMarginsOf(this)) && !windowFlags().testFlag(Qt::FramelessWindowHint)) {
            requestStatedFrame(this);
        }
        opened();
        // Wherever the window placed itself (a stored place may be on a screen no longer there),
        // it opens on a screen.
        fitToScreen();
        if (m_stepsOffItsKind) {
            stepOffOthersOfItsKind(frameMargins().top());
        }
        // A window manager frames and places the window afterwards, when it comes to it and with
        // no event of its own: looked for a while. Elsewhere the frame is known from the start.
        if (QGuiApplication::platformName() == u"xcb"_s) {
            m_framingEnds.setRemainingTime(unframedTime);
            auto *ticks = new QTimer(this);
            ticks->setInterval(100);
            connect(ticks, &QTimer::timeout, this, [this, ticks] {
                fitOnceFramed();
                if (m_fittedFramed || m_framingEnds.hasExpired()) {
                    ticks->stop();
                    ticks->deleteLater();
                }
            });
            ticks->start();
        }
        preload::backingStore(this);
    }
}

void Window::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    resized();
}

void Window::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!isZoomed()) {
        m_normalPos = normalPos();
    }
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        layoutControls();
    }
    return QMainWindow::eventFilter(watched, event);
}

QPushButton *Window::defaultButton() const
{
    const auto buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && button->isVisibleTo(this) && button->window() == this) {
            return button;
        }
    }
    return nullptr;
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // As QDialog reads them: plain Return, or Enter with or without the keypad's mark.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = !event->modifiers() || (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (enter && plain) {
        if (QPushButton *button = defaultButton()) {
            if (button->isEnabled()) {
                button->click();
            }
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    if (dialogs::unanswered()) {
        storeUnanswered();
    } else if (cancelClose()) {
        event->ignore();
        return;
    }
    closed();
    windowList().removeAll(this);
    QMainWindow::closeEvent(event);
}

} // namespace platform
