#pragma once

#include "platform/window.h"
#include "ui/smartsplitter.h"

#include <QList>
#include <QRect>

class QWidget;

// The window's controls as the splitter sees them: rectangles in the window's content
// coordinates (also for a control inside a container), the container a control is placed in,
// the page it lies on, its anchors and its kind. Sizes read back exactly as they were last set,
// a zero or negative size of a hidden control included, although Qt holds no negative size.
namespace controlmodel
{

using Kind = SmartSplitter::ControlKind;

// The widget whose coordinates are the window's: the content area of a platform window.
[[nodiscard]] QWidget *root(const QWidget *control);
// The window's controls in the window's order: each control, then the controls inside it.
[[nodiscard]] QList<QWidget *> windowControls(const QWidget *anyControl);

[[nodiscard]] QRect rect(const QWidget *control);
void setRect(QWidget *control, const QRect &rect);
// The control's own Visible flag, not whether it shows on screen.
[[nodiscard]] bool visible(const QWidget *control);
void setVisible(QWidget *control, bool visible);

// The control it is placed in (a tab panel for a control on one of its pages); null for a
// control placed directly on the window.
[[nodiscard]] QWidget *parentControl(const QWidget *control);
// The page of the parent panel the control lies on; -1 outside a panel.
[[nodiscard]] int pageIndex(const QWidget *control);
[[nodiscard]] platform::Anchors locks(const QWidget *control);

// Class membership with the relations the rules rely on: a tab panel is a page panel, a
// splitter is a canvas, a static text is a label.
[[nodiscard]] bool is(const QWidget *control, Kind kind);
[[nodiscard]] bool multiLine(const QWidget *control);
[[nodiscard]] bool scrollBarVertical(const QWidget *control);
[[nodiscard]] bool scrollBarHorizontal(const QWidget *control);

} // namespace controlmodel
