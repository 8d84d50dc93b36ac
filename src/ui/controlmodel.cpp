/*
 * Reads a window's controls (kind, rectangle, visibility, panel, page, anchors) from the live
 * widget tree and writes rectangles and visibility back to it. Positions pass through root() and
 * originOf(), so they share one coordinate system whatever container a control sits in. No table
 * is kept beside the widgets: an assigned kind and the size last requested are dynamic properties
 * of the widget itself and go away with it. In a platform window, moves, placed rectangles and
 * anchors go through the window instead of plain Qt geometry.
 */
#include "ui/controlmodel_p.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace controlmodel
{

namespace
{
constexpr const char *kindProperty = "_orvelia_controlKind";
// The size last given to a control and the size Qt made of it.
constexpr const char *logicalSizeProperty = "_orvelia_logicalSize";
constexpr const char *actualSizeProperty = "_orvelia_actualSize";

// Derives the kind from the Qt class when none was assigned. The casts also accept subclasses, and
// QLabel, QStackedWidget and the scroll areas are themselves frames, so the plain QFrame test has
// to come after them.
Kind defaultKind(const QWidget *w)
{
    if (qobject_cast<const SmartSplitter *>(w)) {
        return Kind::SmartSplitter;
    }
    if (qobject_cast<const QTabWidget *>(w)) {
        return Kind::TabPanel;
    }
    if (qobject_cast<const QStackedWidget *>(w)) {
        return Kind::PagePanel;
    }
    if (qobject_cast<const QGroupBox *>(w)) {
        return Kind::GroupBox;
    }
    if (qobject_cast<const QCheckBox *>(w)) {
        return Kind::CheckBox;
    }
    if (qobject_cast<const QRadioButton *>(w)) {
        return Kind::RadioButton;
    }
    if (qobject_cast<const QComboBox *>(w)) {
        return Kind::PopupMenu;
    }
    if (qobject_cast<const QAbstractItemView *>(w)) {
        return Kind::Listbox;
    }
    if (qobject_cast<const QLineEdit *>(w)) {
        return Kind::TextField;
    }
    if (qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)) {
        return Kind::TextArea;
    }
    if (qobject_cast<const QLabel *>(w)) {
        return Kind::Label;
    }
    const QMetaObject *meta = w->metaObject();
    // Exact class only: a QFrame subclass with its own meta-object skips this branch and ends as
    // Other, because its superclass is QFrame and not QWidget.
    if (meta == &QFrame::staticMetaObject) {
        switch (static_cast<const QFrame *>(w)->frameShape()) {
        case QFrame::HLine:
        case QFrame::VLine:
            return Kind::Separator;
        case QFrame::NoFrame:
            return Kind::Other;
        default:
            return Kind::Rectangle;
        }
    }
    // A widget of its own that paints itself.
    if (meta != &QWidget::staticMetaObject && meta->superClass() == &QWidget::staticMetaObject) {
        // Just classes directly below QWidget get here; a QPushButton, which derives from
        // QAbstractButton, falls through to Other.
        return Kind::Canvas;
    }
    return Kind::Other;
}

// An assigned kind wins over the class.
Kind kindOf(const QWidget *w)
{
    const QVariant v = w->property(kindProperty);
    return v.isValid() ? static_cast<Kind>(v.toInt()) : defaultKind(w);
}

// Plain containers and painting widgets hold controls; item views, fields and buttons hold only
// their own parts.
bool holdsControls(const QWidget *w)
{
    switch (kindOf(w)) {
    case Kind::GroupBox:
    case Kind::Canvas:
    case Kind::Rectangle:
    case Kind::Placard:
    case Kind::ImageWell:
        return true;
    case Kind::Other:
        // Other also covers widgets such as push buttons, whose children are internal, so the
        // class must be exactly QWidget or QFrame.
        return w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject;
    default:
        return false;
    }
}

// Declared ahead because collect() and collectInside() call each other on the way down the tree.
void collect(const QWidget *container, QList<QWidget *> &out);

// Panels are entered page by page in index order. The pages, and a tab widget's own tab bar and
// stack, never enter the list themselves; what lies on the pages does.
void collectInside(QWidget *control, QList<QWidget *> &out)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            collect(tabs->widget(i), out);
        }
    } else if (auto *stack = qobject_cast<QStackedWidget *>(control)) {
        for (int i = 0; i < stack->count(); ++i) {
            collect(stack->widget(i), out);
        }
    } else if (holdsControls(control)) {
        collect(control, out);
    }
}

// Depth first, in the order of Qt's child list. That list is also the stacking order, so raising a
// control moves it behind its siblings here.
void collect(const QWidget *container, QList<QWidget *> &out)
{
    if (!container) {
        return;
    }
    const QObjectList &children = container->children();
    for (QObject *child : children) {
        auto *w = qobject_cast<QWidget *>(child);
        // Dialogs and popups can be children of a widget too, but they are windows with
        // coordinates of their own.
        if (!w || w->isWindow()) {
            continue;
        }
        out.append(w);
        collectInside(w, out);
    }
}

// A page of a stacked widget, or the stack inside a tab widget: parts of a panel, not controls.
bool isPanelPart(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QStackedWidget *>(parent)) {
        return true;
    }
    return qobject_cast<const QStackedWidget *>(w) && qobject_cast<const QTabWidget *>(parent);
}

QPoint originOf(const QWidget *container, const QWidget *rootWidget)
{
    if (!container || container == rootWidget) {
        return {};
    }
    // mapTo() needs an ancestor as its target. The container lies outside the root when the
    // control is itself the root, for example a dialog with a parent widget, so the offset is then
    // taken through global coordinates.
    if (!rootWidget->isAncestorOf(container)) {
        return container->mapToGlobal(QPoint()) - rootWidget->mapToGlobal(QPoint());
    }
    return container->mapTo(rootWidget, QPoint());
}

QSize logicalSize(const QWidget *control)
{
    const QVariant actual = control->property(actualSizeProperty);
    // The stored size counts only while the widget still has the size Qt gave it then. After a
    // request for 100 x -5 that became 100 x 0, this returns 100 x -5; once something else resizes
    // the widget to 100 x 40, the record is stale and 100 x 40 is returned.
    if (actual.isValid() && actual.toSize() == control->size()) {
        return control->property(logicalSizeProperty).toSize();
    }
    return control->size();
}
} // namespace

QWidget *root(const QWidget *control)
{
    QWidget *top = control->window();
    if (auto *w = qobject_cast<platform::Window *>(top)) {
        if (w->content()->isAncestorOf(control)) {
            return w->content();
        }
    }
    return top;
}

QList<QWidget *> windowControls(const QWidget *anyControl)
{
    QList<QWidget *> out;
    collect(root(anyControl), out);
    return out;
}

QRect rect(const QWidget *control)
{
    const QPoint origin = originOf(control->parentWidget(), root(control));
    // The window's anchors may have made the size negative since it was last set here.
    if (const auto *w = qobject_cast<const platform::Window *>(control->window())) {
        // The window's answer goes before the stored size. It is relative to the container, hence
        // the shift: a control at (5, 5) in a container at (20, 30) is reported at (25, 35).
        if (const std::optional<QRect> placed = w->placedRect(control)) {
            return placed->translated(origin);
        }
    }
    return QRect(control->pos() + origin, logicalSize(control));
}

// Inverse of rect(): takes root coordinates and subtracts the container's origin before moving the
// control.
void setRect(QWidget *control, const QRect &r)
{
    const QPoint origin = originOf(control->parentWidget(), root(control));
    const QRect local(r.topLeft() - origin, r.size());
    if (auto *w = qobject_cast<platform::Window *>(control->window())) {
        w->moveControl(control, local);
    } else {
        // Outside a platform window, negative sides are raised to zero before Qt sees them; the
        // requested size survives in the property below.
        control->setGeometry(QRect(local.topLeft(), local.size().expandedTo(QSize(0, 0))));
    }
    // Both properties are written after the move, because the second must hold the size the widget
    // really ended up with; logicalSize() compares against it.
    control->setProperty(logicalSizeProperty, r.size());
    control->setProperty(actualSizeProperty, control->size());
}

bool visible(const QWidget *control)
{
    // Qt marks every new widget hidden until its window shows; only an explicit hide counts.
    return !(control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden));
}

void setVisible(QWidget *control, bool v)
{
    control->setVisible(v);
}

QWidget *parentControl(const QWidget *control)
{
    const QWidget *top = root(control);
    QWidget *p = control->parentWidget();
    while (p && p != top) {
        // For a control on a tab page the climb passes the page and the inner stack, both panel
        // parts, and stops at the tab widget. A group box on the way is returned first.
        if (!isPanelPart(p)) {
            return p;
        }
        p = p->parentWidget();
    }
    return nullptr;
}

// Finds the page only if the control lies directly on it: inside a group box on that page the
// climb stops at the box and the result is -1.
int pageIndex(const QWidget *control)
{
    const QWidget *p = control->parentWidget();
    while (p && p != root(control)) {
        if (auto *stack = qobject_cast<const QStackedWidget *>(p->parentWidget())) {
            return stack->indexOf(const_cast<QWidget *>(p));
        }
        if (!isPanelPart(p)) {
            return -1;
        }
        p = p->parentWidget();
    }
    return -1;
}

// Without a platform window there are no anchors to ask for; top left matches a plain Qt child,
// which stays put when its parent is resized.
platform::Anchors locks(const QWidget *control)
{
    if (auto *w = qobject_cast<platform::Window *>(control->window())) {
        return w->anchorsOf(control);
    }
    return platform::anchorTopLeft;
}

// The relations run one way: a tab panel passes as a page panel, but a page panel does not pass as
// a tab panel.
bool is(const QWidget *control, Kind kind)
{
    const Kind k = kindOf(control);
    if (k == kind) {
        return true;
    }
    switch (kind) {
    case Kind::PagePanel:
        return k == Kind::TabPanel;
    case Kind::Canvas:
        return k == Kind::SmartSplitter;
    case Kind::Label:
        return k == Kind::StaticText;
    default:
        return false;
    }
}

bool multiLine(const QWidget *control)
{
    if (qobject_cast<const QTextEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)) {
        return true;
    }
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        return label->wordWrap();
    }
    return false;
}

// Reads the policy, not the bar: a scroll bar shown only as needed counts even while it is hidden.
bool scrollBarVertical(const QWidget *control)
{
    if (auto *area = qobject_cast<const QAbstractScrollArea *>(control)) {
        return area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    }
    return false;
}

bool scrollBarHorizontal(const QWidget *control)
{
    if (auto *area = qobject_cast<const QAbstractScrollArea *>(control)) {
        return area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    }
    return false;
}

} // namespace controlmodel

// The assigned kind also steers windowControls(): a plain QWidget marked as a Label no longer has
// its children listed.
void SmartSplitter::setControlKind(QWidget *control, ControlKind kind)
{
    control->setProperty(controlmodel::kindProperty, static_cast<int>(kind));
}

SmartSplitter::ControlKind SmartSplitter::controlKind(const QWidget *control)
{
    return controlmodel::kindOf(control);
}
