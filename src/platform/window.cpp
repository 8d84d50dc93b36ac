#include "window.h"

#include <QCloseEvent>
#include <QLayout>

namespace platform
{

namespace
{
QList<Window *> &windowList()
{
    static QList<Window *> list;
    return list;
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
    const QSize chrome = isVisible() || testAttribute(Qt::WA_WState_Created) ? this->size() - m_content->size() : QSize(0, 0);
    resize(size + chrome.expandedTo(QSize(0, 0)));
    layoutControls();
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

void Window::layoutControls()
{
    const auto [dx, dy] = growth();
    for (const Placement &p : std::as_const(m_placements)) {
        if (!p.control) {
            continue;
        }
        const QRect r = anchoredRect(p.rect, p.anchors, dx, dy);
        p.control->setGeometry(QRect(r.topLeft(), r.size().expandedTo(QSize(0, 0))));
    }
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
        activated();
        break;
    case QEvent::WindowDeactivate:
        deactivated();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void Window::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        bringToFront();
        opened();
    }
}

void Window::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    resized();
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        layoutControls();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent *event)
{
    if (cancelClose()) {
        event->ignore();
        return;
    }
    closed();
    windowList().removeAll(this);
    QMainWindow::closeEvent(event);
}

} // namespace platform
