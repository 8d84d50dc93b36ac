/*
 * Lets the user drag a bar between two groups of controls, and moves, resizes, centres, hides or
 * shows the attached ones to suit. Set-up runs once, at the first show or the first call that
 * needs it, and finds the neighbouring controls unless an Open handler attached some. Drags,
 * setPosition(), setProportion() and behave() lead to moveDistance(), which applies the limits,
 * moves the bar and passes the distance to adjustAttachedControls(). With DisableLiveDrag the
 * controls follow only after the move, and assignLimits() has to run before a move that should
 * respect the present window and controls.
 */
#include "ui/smartsplitter.h"

#include "platform/dialogs.h"
#include "ui/canvassmartsplitterdebugger.h"
#include "ui/controlmodel_p.h"

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTreeView>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;
using Kind = SmartSplitter::ControlKind;

namespace
{
// A minimum limit not computed yet.
constexpr int unsetMinLimit = 9999;
// Distances below this count as touching when controls are attached.
constexpr int attachTolerance = 5;

// The dimple patterns, row after row, in hundredths of brightness; -1 leaves the pixel alone.
constexpr std::array<int, 25> dimpleNormal = {-1, 49, 9, 48, -1, 48, 2, 22, 29, 56, 11, 37, 64, 75, 65, 57, 64, 100, 100, 83, -1, 75, 96, 84, -1};
// Skips the same four corner pixels as dimpleNormal, so both looks have one outline.
constexpr std::array<int, 25> dimpleDisabled = {-1, 62, 42, 62, -1, 61, 38, 48, 51, 65, 44, 57, 71, 76, 72, 67, 70, 88, 89, 80, -1, 77, 87, 81, -1};

// A grey of brightness v; brightness above 1 is white.
QColor grey(double v)
{
    // The clamp is needed because callers go beyond 1: fillDimpleTables() scales by 1.1, which
    // turns 1.0 into 1.1.
    return QColor::fromRgbF(std::clamp(v, 0.0, 1.0), std::clamp(v, 0.0, 1.0), std::clamp(v, 0.0, 1.0));
}

void pixel(QPainter &g, int x, int y, const QColor &color)
{
    g.fillRect(x, y, 1, 1, color);
}

// A one-pixel line between two points on one row or column, both ends included.
void straightLine(QPainter &g, int x1, int y1, int x2, int y2, const QColor &color)
{
    g.fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, color);
}

// Returns the coordinate just past the control, which is one more than QRect::right(). A control
// at 100 that is 50 wide gives 150, the place where a bar touching it starts.
int farEdge(const QRect &r, bool vertical)
{
    return vertical ? r.left() + r.width() : r.top() + r.height();
}
} // namespace

SmartSplitter::SmartSplitter(QWidget *parent)
    : QWidget(parent)
{
    // Without this attribute Qt has no reason to repaint the bar each time the mouse enters or
    // leaves it.
    setAttribute(Qt::WA_Hover, false);
}

SmartSplitter::~SmartSplitter() = default;

// A constant false: backgroundDark therefore stays false in set-up, and the automatic handle type
// picks bars rather than dimples.
bool SmartSplitter::windowHasTexturedFrame() const
{
    return false;
}

bool SmartSplitter::parentIsTabPanel() const
{
    const QWidget *p = controlmodel::parentControl(this);
    return p && controlmodel::is(p, Kind::TabPanel);
}

// Measured on the moving axis: a vertical bar moves sideways, so left and width count for it, top
// and height for a horizontal one. lengthOf() and windowSize() follow the same rule, which lets
// the layout code work with single numbers.
int SmartSplitter::startOf(const QWidget *control) const
{
    const QRect r = controlmodel::rect(control);
    return isVertical ? r.left() : r.top();
}

int SmartSplitter::lengthOf(const QWidget *control) const
{
    const QRect r = controlmodel::rect(control);
    return isVertical ? r.width() : r.height();
}

int SmartSplitter::windowSize() const
{
    const QWidget *top = controlmodel::root(this);
    return isVertical ? top->width() : top->height();
}

int SmartSplitter::indexOf(const QWidget *control) const
{
    // Checked first, so that null cannot match an entry whose control has become null.
    if (!control) {
        return -1;
    }
    for (qsizetype i = 0; i < attached.size(); ++i) {
        if (attached.at(i).control == control) {
            return int(i);
        }
    }
    return -1;
}

// Set-up

void SmartSplitter::initializeSmartSplitter()
{
    // The second flag stops recursion: set-up calls position(), setHandleType() and
    // attachNearbyControls(), and an Open handler may call attach(). All of these start by calling
    // this method.
    if (initializedSmartSplitter || initializingSmartSplitter) {
        return;
    }
    initializingSmartSplitter = true;
    const QRect bar = controlmodel::rect(this);
    // The longer side tells the orientation, and a square bar counts as horizontal.
    // SwapOrientation turns the result round below.
    isVertical = bar.width() < bar.height();
    // Zero stands for a property that was not set. The flags are taken before defaults are filled
    // in, because assignLimits() and attach() later use them to leave chosen values alone.
    maxLimitPropSet = MaxLimit != 0;
    minLimitPropSet = MinLimit != 0;
    maxLimitOffsetPropSet = MaxLimitOffset != 0;
    minLimitOffsetPropSet = MinLimitOffset != 0;
    if (SwapOrientation) {
        isVertical = !isVertical;
    }
    positionAtOpen = isVertical ? bar.left() : bar.top();
    windowSizeAtOpen = windowSize();
    windowSizeLast = windowSizeAtOpen;
    setFocusPolicy(Qt::NoFocus);
    showWarningsDialogs = false;
    MaxLimitOffset = std::max(0, MaxLimitOffset);
    MinLimitOffset = std::max(0, MinLimitOffset);
    atMaxLimit = false;
    atMinLimit = false;
    doNotAttachEmbeddedControls = false;
    if (!minLimitPropSet) {
        MinLimit = unsetMinLimit;
    }
    backgroundDark = windowHasTexturedFrame() && !parentIsTabPanel();
    setGripColors();
    assignCursor();
    // A first value, the window's end less the bar: a window of 800 and a bar of 8 give 792.
    // assignLimits() replaces it below.
    if (!maxLimitPropSet) {
        MaxLimit = windowSizeAtOpen - (isVertical ? bar.width() : bar.height());
    }
    setHandleType(HandleType);
    fillDimpleTables();
    // Cleared before Open is emitted, so that afterwards the list holds just what the handlers
    // attached. If they attached something, the search for neighbours is left out.
    unAttachAllControls();
    Q_EMIT Open();
    if (attached.isEmpty()) {
        attachNearbyControls();
    }
    assignLimits();
    // Equal ends would divide by zero. A bar at 200 between 0 and 800 gives 0.25.
    if (proportionMax != proportionMin) {
        proportionValue = double(position() - proportionMin) / double(proportionMax - proportionMin);
    }
    proportionAtOpen = proportionValue;
    initializedSmartSplitter = true;
    initializingSmartSplitter = false;
}

void SmartSplitter::setGripColors()
{
    colorLight = grey(backgroundDark ? 0.58 : 0.75);
    colorLightDisabled = grey(backgroundDark ? 0.63 : 0.87);
    colorMedium = grey(backgroundDark ? 0.50 : 0.62);
    colorMediumDisabled = grey(backgroundDark ? 0.55 : 0.82);
    colorDark = grey(backgroundDark ? 0.42 : 0.55);
    colorDarkDisabled = grey(backgroundDark ? 0.50 : 0.70);
}

// Stores the patterns as [column][row], both counted from 1. A skipped pixel stays negative after
// scaling (-1 becomes -0.011), which is what drawDimple() tests for.
void SmartSplitter::fillDimpleTables()
{
    const double factor = backgroundDark ? 1.0 : 1.1;
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 5; ++column) {
            const auto i = std::size_t((row - 1) * 5 + (column - 1));
            dimplePixelValue[column][row] = dimpleNormal[i] / 100.0 * factor;
            dimplePixelValueDisabled[column][row] = dimpleDisabled[i] / 100.0 * factor;
        }
    }
}

// Brings the limits up to date with the window and the outermost attached controls. The minimum
// lies one bar thickness before the first control: a control at 0 and a bar of 8 give -8, where
// that control has no room left. The maximum is the last control's far edge. Limits set as
// properties keep their values, while proportionMin and proportionMax still follow the controls.
void SmartSplitter::assignLimits()
{
    if (MinLimit == unsetMinLimit) {
        MinLimit = 0;
    }
    const QRect bar = controlmodel::rect(this);
    const int thickness = isVertical ? bar.width() : bar.height();
    if (minAttachedControl) {
        proportionMin = startOf(minAttachedControl) - thickness;
        if (!minLimitPropSet) {
            MinLimit = proportionMin;
        }
    }
    const int size = windowSize();
    if (maxAttachedControl) {
        proportionMax = farEdge(controlmodel::rect(maxAttachedControl), isVertical);
    } else {
        // Without a control the limit keeps its distance from the window's end: 792 in a window of
        // 800 becomes 892 at 900. windowSizeLast has to be renewed afterwards, or the same growth
        // would count again at the next call.
        proportionMax = size + MaxLimit - windowSizeLast;
    }
    if (!maxLimitPropSet) {
        MaxLimit = proportionMax;
    }
    windowSizeLast = size;
}

void SmartSplitter::assignCursor()
{
    // The cursor shows the direction of movement, so a vertical bar gets the sideways one.
    if (conceal || !isEnabled()) {
        unsetCursor();
    } else {
        setCursor(isVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    }
}

// Lays everything out again. A move by 0, marked as a relayout, lets moveDistance() find the
// distance itself from the proportion or a snapped side; the limits come first because it is
// measured between them.
void SmartSplitter::behave()
{
    initializeSmartSplitter();
    assignLimits();
    moveDistance(0, true);
    refreshDebugCanvas(false);
}

double SmartSplitter::proportion()
{
    initializeSmartSplitter();
    return proportionValue;
}

int SmartSplitter::position()
{
    initializeSmartSplitter();
    const QRect bar = controlmodel::rect(this);
    return isVertical ? bar.left() : bar.top();
}

void SmartSplitter::setConceal(bool value)
{
    initializeSmartSplitter();
    conceal = value;
    update();
}

void SmartSplitter::setProportion(const QVariant &value)
{
    initializeSmartSplitter();
    if (warningIfNonAttached(u"setProportion"_s)) {
        return;
    }
    // Whole 0 and 1 pass, being the exact ends of the range, while an integer 2 is refused. With
    // warnings off the value is taken as it converts to double.
    if (showWarningsDialogs) {
        const int type = value.typeId();
        const bool floating = type == QMetaType::Double || type == QMetaType::Float;
        const int whole = value.toInt();
        if (!floating && whole != 0 && whole != 1) {
            platform::dialogs::messageBox(u"The value type passed to the SmartSplitter '"_s + objectName()
                    + u"' method 'setProportion' is not a single or double.\n\n"_s
                    + u"Proportion must be referenced as a single or double - double is preferred as that is how it is referenced internally."_s,
                this);
            return;
        }
    }
    proportionValue = value.toDouble();
    // A snapped side would win over the new proportion in the relayout, so both flags are cleared
    // first.
    atMinLimit = false;
    atMaxLimit = false;
    const bool stay = StayProportional;
    // moveDistance() turns the proportion into a position only while StayProportional is set, so
    // it is switched on for this one call and then put back.
    StayProportional = true;
    behave();
    StayProportional = stay;
    refreshDebugCanvas(true);
}

void SmartSplitter::setMinLimitOffset(QWidget *control)
{
    initializeSmartSplitter();
    assignLimits();
    if (!control) {
        qWarning("SmartSplitter::setMinLimitOffset: no control");
        return;
    }
    const QRect r = controlmodel::rect(control);
    // Puts the stop at the control's far edge: with MinLimit -8 and an edge at 120 the offset is
    // 128, and -8 + 128 is 120 again.
    MinLimitOffset = farEdge(r, isVertical) - MinLimit;
    refreshDebugCanvas(true);
}

void SmartSplitter::setMaxLimitOffset(QWidget *control)
{
    initializeSmartSplitter();
    assignLimits();
    if (!control) {
        qWarning("SmartSplitter::setMaxLimitOffset: no control");
        return;
    }
    const QRect r = controlmodel::rect(control);
    const QRect bar = controlmodel::rect(this);
    // The thickness is added so that the bar's far side, not its start, stops at the control:
    // MaxLimit 800, a control at 600 and a bar of 8 give 208, a stop at 592.
    MaxLimitOffset = isVertical ? MaxLimit - r.left() + bar.width() : MaxLimit - r.top() + bar.height();
    refreshDebugCanvas(true);
}

// Attaching

void SmartSplitter::attachNearbyControls()
{
    initializeSmartSplitter();
    const QRect b = controlmodel::rect(this);
    const QWidget *barParent = controlmodel::parentControl(this);
    const bool onPage = barParent && (controlmodel::is(barParent, Kind::PagePanel));
    const int barPage = controlmodel::pageIndex(this);
    // Lengthwise: along the bar; across: the moving axis.
    const int bStart = isVertical ? b.top() : b.left();
    const int bLength = isVertical ? b.height() : b.width();
    const int bAcross = isVertical ? b.left() : b.top();
    const int bThickness = isVertical ? b.width() : b.height();
    const QList<QWidget *> controls = controlmodel::windowControls(this);
    for (QWidget *c : controls) {
        if (!c || controlmodel::is(c, Kind::Line)) {
            continue;
        }
        // Controls inside a neighbour have another parent and are passed over here; attach() looks
        // for them when it takes that neighbour.
        if (controlmodel::parentControl(c) != barParent) {
            continue;
        }
        if (onPage && controlmodel::pageIndex(c) != barPage) {
            continue;
        }
        const QRect r = controlmodel::rect(c);
        const int cStart = isVertical ? r.top() : r.left();
        const int cLength = isVertical ? r.height() : r.width();
        // One of three overlaps along the bar is enough: the control starts beside it, ends beside
        // it, or reaches past both its ends. For a bar from 100 to 300, a control from 50 to 150
        // passes by its end.
        const bool startWithin = bStart - attachTolerance < cStart && cStart < bStart + bLength + attachTolerance;
        const bool endWithin = bStart - attachTolerance < cStart + cLength && cStart + cLength < bStart + bLength + attachTolerance;
        const bool covers = cStart - attachTolerance < bStart && bStart + bLength < cStart + cLength + attachTolerance;
        if (!startWithin && !endWithin && !covers) {
            continue;
        }
        const int cAcross = isVertical ? r.left() : r.top();
        const int cThickness = isVertical ? r.width() : r.height();
        // Across, the control has to end where the bar starts or start where the bar ends. A gap
        // or overlap of 4 still counts, one of 5 does not.
        const bool fromMin = std::abs(bAcross - cAcross - cThickness) < attachTolerance;
        const bool fromMax = std::abs(bAcross + bThickness - cAcross) < attachTolerance;
        if (!fromMin && !fromMax) {
            continue;
        }
        attach(c);
    }
}

// Records how the control is to behave when the bar moves, then goes on to the controls inside it.
// The side is decided now, from the two start positions, and kept; bar and control must therefore
// be in place before the call.
void SmartSplitter::attach(QWidget *control)
{
    initializeSmartSplitter();
    // Line controls are no rectangles and are never attached.
    if (!control || control == this || controlmodel::is(control, Kind::Line)) {
        return;
    }
    const QWidget *parent = controlmodel::parentControl(control);
    bool embedded = false;
    for (const Attached &a : std::as_const(attached)) {
        // A parent already in the list makes this an embedded control, so a container has to be
        // attached before what it holds.
        if (parent && a.control == parent) {
            embedded = true;
        }
        if (a.control == control) {
            if (showWarningsDialogs) {
                platform::dialogs::messageBox(u"The control '"_s + control->objectName() + u"' is already attached to smartSplitter '"_s + objectName()
                        + u"'.   This attach request will be ignored."_s,
                    this);
            }
            return;
        }
    }
    Attached a;
    a.control = control;
    a.normallyVisible = controlmodel::visible(control);
    a.shouldCenter = false;
    a.minSizeVisible = suggestMinSizeControlShouldBeVisible(control);
    a.size = lengthOf(control);
    a.behind = startOf(control) < startOf(this);
    const bool suggestion = suggestWhetherControlShouldResize(control);
    // On the minimum side the start stays put and the far edge may follow the bar.
    if (a.behind) {
        a.shouldMove = false;
        if (!embedded) {
            a.shouldResize = suggestion;
        } else {
            const QRect pr = controlmodel::rect(parent);
            const QRect cr = controlmodel::rect(control);
            // An embedded control stretches only if its far edge lies at its parent's; with
            // another control between it and that edge, growing could run over the neighbour.
            a.shouldResize = std::abs(farEdge(pr, isVertical) - farEdge(cr, isVertical)) < attachTolerance && suggestion;
        }
    } else {
        // On the maximum side the start follows the bar and a resizing control gives up as much as
        // it moves, so its far edge stays. An embedded one does neither of itself.
        a.shouldMove = !embedded;
        a.shouldResize = !embedded && suggestion;
    }
    attached.append(a);
    if (a.behind) {
        setMinAttachedControl(control, true);
    } else {
        setMaxAttachedControl(control, true);
    }
    // The largest room that a control asks for decides the stop zone of its side, unless the
    // offset was set as a property.
    const int room = suggestOffsetSizeForControl(control);
    if (a.behind) {
        if (!minLimitOffsetPropSet) {
            MinLimitOffset = std::max(MinLimitOffset, room);
        }
    } else if (!maxLimitOffsetPropSet) {
        MaxLimitOffset = std::max(MaxLimitOffset, room);
    }
    if (doNotAttachEmbeddedControls || !controlCommonlyHasEmbeddedControls(control)) {
        return;
    }
    // The window's list is read again at each step, as controls may come and go meanwhile.
    for (int i = 0;; ++i) {
        const QList<QWidget *> controls = controlmodel::windowControls(this);
        if (i > controls.size() - 1) {
            break;
        }
        QWidget *c = controls.at(i);
        if (!controlmodel::is(c, Kind::Line) && controlmodel::parentControl(c) == control) {
            // This control is in the list by now, so the nested call finds it as the parent and
            // treats c as embedded.
            attach(c);
        }
    }
}

// Per-control rules

void SmartSplitter::setMaxAttachedControl(QWidget *control, bool onlyIfFarther)
{
    initializeSmartSplitter();
    if (!onlyIfFarther) {
        maxAttachedControl = control;
    } else if (control) {
        // Farther means a larger far edge here and a smaller start on the minimum side. On a tie
        // the earlier control stays.
        if (!maxAttachedControl || farEdge(controlmodel::rect(control), isVertical) > farEdge(controlmodel::rect(maxAttachedControl), isVertical)) {
            maxAttachedControl = control;
        }
    }
    refreshDebugCanvas(true);
}

void SmartSplitter::setMinAttachedControl(QWidget *control, bool onlyIfFarther)
{
    initializeSmartSplitter();
    if (!onlyIfFarther) {
        minAttachedControl = control;
    } else if (control) {
        if (!minAttachedControl || startOf(control) < startOf(minAttachedControl)) {
            minAttachedControl = control;
        }
    }
    refreshDebugCanvas(true);
}

// Sets the size below which adjustAttachedControls() hides the control; it counts from the next
// layout on.
void SmartSplitter::setAttachedControlMinSizeVisible(QWidget *control, int size)
{
    Attached *a = attachedOrWarn(control, u"setAttachedControlMinSizeVisible"_s);
    if (!a) {
        return;
    }
    a->minSizeVisible = size;
}

void SmartSplitter::setAttachedControlShouldResize(QWidget *control, bool value)
{
    Attached *a = attachedOrWarn(control, u"setAttachedControlShouldResize"_s);
    if (!a) {
        return;
    }
    a->shouldResize = value;
    // Resizing and centring exclude each other, so switching one on switches the other off.
    // Switching one off leaves the other as it is.
    if (value) {
        a->shouldCenter = false;
    }
}

void SmartSplitter::setAttachedControlShouldMove(QWidget *control, bool value)
{
    Attached *a = attachedOrWarn(control, u"setAttachedControlShouldMove"_s);
    if (!a) {
        return;
    }
    a->shouldMove = value;
}

void SmartSplitter::setAttachedControlShouldCenter(QWidget *control, bool value)
{
    Attached *a = attachedOrWarn(control, u"setAttachedControlShouldCenter"_s);
    if (!a) {
        return;
    }
    a->shouldCenter = value;
    if (value) {
        a->shouldResize = false;
    }
    // The midpoint is taken between the bar and a limit, so the limits have to be current. The
    // distance of 0 places the control without moving the bar.
    assignLimits();
    adjustAttachedControls(0, false);
}

// False keeps the layout from showing the control again; it does not hide one that is shown now.
void SmartSplitter::setAttachedControlNormallyVisible(QWidget *control, bool value)
{
    Attached *a = attachedOrWarn(control, u"setAttachedControlNormallyVisible"_s);
    if (!a) {
        return;
    }
    a->normallyVisible = value;
}

void SmartSplitter::setAttachedControlKeepUsable(QWidget *control, bool value)
{
    Attached *a = attachedOrWarn(control, u"setAttachedControlKeepUsable"_s);
    if (!a) {
        return;
    }
    a->keepUsable = value;
}

// Works out the least useful size along the axis on which a bar of the given orientation moves.
// Scrolling controls are reckoned from their font, margins and scroll bars, others from their
// minimum size hint.
int SmartSplitter::usableSize(const QWidget *control, Qt::Orientation bar)
{
    const bool vertical = bar == Qt::Vertical;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(control);
    if (!area) {
        // A plain widget without a layout reports -1 by -1, which expandedTo() lifts to 0.
        const QSize smallest = control->minimumSizeHint().expandedTo(QSize(0, 0));
        return vertical ? smallest.width() : smallest.height();
    }
    const QFontMetrics metrics(control->font());
    int margins = 2 * area->frameWidth();
    if (const auto *edit = qobject_cast<const QTextEdit *>(control)) {
        margins += 2 * int(std::ceil(edit->document()->documentMargin()));
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control)) {
        margins += 2 * int(std::ceil(plain->document()->documentMargin()));
    }
    // A scroll bar across the moving axis takes its room whenever the policy lets it show.
    const auto scrollBar = [area](Qt::ScrollBarPolicy policy, const QScrollBar *scroll) {
        return policy == Qt::ScrollBarAlwaysOff ? 0 : area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    };
    if (vertical) {
        return margins + 10 * metrics.averageCharWidth() + scrollBar(area->verticalScrollBarPolicy(), area->verticalScrollBar());
    }
    int line = metrics.lineSpacing();
    int header = 0;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(control)) {
        // A view without a model answers -1, so the font's line spacing serves as the floor.
        line = std::max(line, view->sizeHintForRow(0));
        if (const auto *tree = qobject_cast<const QTreeView *>(control); tree && !tree->isHeaderHidden()) {
            header = tree->header()->sizeHint().height();
        }
    }
    const int across = area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? scrollBar(Qt::ScrollBarAlwaysOn, area->horizontalScrollBar()) : 0;
    // Room for two lines: a frame of 1, a document margin of 4 and lines of 17 give 10 + 34 = 44.
    // A horizontal scroll bar counts only when it is permanent.
    return margins + header + 2 * line + across;
}

std::optional<int> SmartSplitter::usablePosition(const QWidget *control)
{
    initializeSmartSplitter();
    const int i = indexOf(control);
    // A control that the bar does not resize keeps its size wherever the bar goes, so no position
    // follows from it.
    if (i < 0 || !attached.at(i).shouldResize || attached.at(i).shouldCenter) {
        return std::nullopt;
    }
    // A control on the minimum side grows as the bar moves on, one on the maximum side shrinks.
    const int room = lengthOf(control) - usableSize(control, isVertical ? Qt::Vertical : Qt::Horizontal);
    // For a control 200 long that needs 120, with the bar at 200, the room is 80 and the bar may
    // go back to 120. A control already too small gives a negative room; the position then lies
    // beyond the bar's present one, and moveDistance() pushes the bar there.
    return attached.at(i).behind ? position() - room : position() + room;
}

SmartSplitter::Attached *SmartSplitter::attachedOrWarn(const QWidget *control, const QString &method)
{
    const int i = indexOf(control);
    if (i < 0) {
        warningForControlNotAttached(control, method);
        return nullptr;
    }
    // Points into the list, so it holds only until the list changes; the setters use it at once.
    return &attached[i];
}

bool SmartSplitter::OnkoAttached(const QWidget *control) const
{
    return indexOf(control) >= 0;
}

void SmartSplitter::unAttach(QWidget *control, bool noWarning)
{
    const int i = indexOf(control);
    if (i < 0) {
        if (!noWarning) {
            warningForControlNotAttached(control, u"unAttach"_s);
        }
        return;
    }
    attached.removeAt(i);
    if (!controlCommonlyHasEmbeddedControls(control)) {
        return;
    }
    const QList<QWidget *> controls = controlmodel::windowControls(this);
    for (QWidget *c : controls) {
        if (!controlmodel::is(c, Kind::Line) && controlmodel::parentControl(c) == control) {
            // Embedded controls leave with their container. The warning is off because some of
            // them may not have been attached.
            unAttach(c, true);
        }
    }
}

void SmartSplitter::unAttachAllControls()
{
    attached.clear();
    minAttachedControl = nullptr;
    maxAttachedControl = nullptr;
}

// Gives the size from which a control may be shown. Some kinds have a threshold just for a
// vertical bar; under a horizontal one they end at the general 2, as do the kinds not named.
int SmartSplitter::suggestMinSizeControlShouldBeVisible(const QWidget *control) const
{
    using controlmodel::is;
    if (is(control, Kind::Listbox)) {
        return 20;
    }
    if (isVertical && (is(control, Kind::CheckBox) || is(control, Kind::RadioButton))) {
        return 18;
    }
    if (isVertical && is(control, Kind::EditField)) {
        return 20;
    }
    if (isVertical && is(control, Kind::PopupMenu)) {
        return 18;
    }
    if (is(control, Kind::GroupBox) || is(control, Kind::PagePanel)) {
        return 28;
    }
    return 2;
}

bool SmartSplitter::suggestWhetherControlShouldResize(const QWidget *control) const
{
    using controlmodel::is;
    if (is(control, Kind::SmartSplitter)) {
        const QRect r = controlmodel::rect(control);
        // A nested bar running the same way would grow thicker, so it is not resized. A crossing
        // one goes on to the checks below and may grow in length.
        if ((r.width() < r.height()) == isVertical) {
            return false;
        }
    }
    const platform::Anchors locks = controlmodel::locks(control);
    // Anchors at both ends of the moving axis come before the kind of control, since they already
    // say that it stretches.
    if (isVertical && locks.testFlag(platform::Anchor::Left) && locks.testFlag(platform::Anchor::Right)) {
        return true;
    }
    if (!isVertical && locks.testFlag(platform::Anchor::Top) && locks.testFlag(platform::Anchor::Bottom)) {
        return true;
    }
    if (is(control, Kind::Separator) || is(control, Kind::Rectangle) || is(control, Kind::Placard) || is(control, Kind::ImageWell) || is(control, Kind::Canvas)
        || is(control, Kind::Listbox)) {
        return true;
    }
    if (is(control, Kind::EditField)) {
        // More height is of no use to a one-line field, so under a horizontal bar only a
        // multi-line one grows.
        return isVertical || controlmodel::multiLine(control);
    }
    if (is(control, Kind::StaticText)) {
        return !isVertical && controlmodel::multiLine(control);
    }
    if (isVertical && is(control, Kind::PopupMenu)) {
        return true;
    }
    return is(control, Kind::GroupBox) || is(control, Kind::PagePanel);
}

// Gives the room to keep for a control, which attach() makes into the stop zone before a limit. A
// listbox or edit field that matches none of its inner cases falls through to 30, such as a
// one-line field under a horizontal bar.
int SmartSplitter::suggestOffsetSizeForControl(const QWidget *control) const
{
    using controlmodel::is;
    if (is(control, Kind::TabPanel)) {
        return 140;
    }
    if (is(control, Kind::GroupBox) || is(control, Kind::PagePanel)) {
        return 100;
    }
    if (is(control, Kind::Listbox)) {
        if (isVertical) {
            return 86;
        }
        if (controlmodel::scrollBarHorizontal(control)) {
            return 66;
        }
    }
    if (is(control, Kind::EditField)) {
        if (isVertical) {
            return controlmodel::scrollBarVertical(control) ? 80 : 60;
        }
        if (controlmodel::multiLine(control) && controlmodel::scrollBarHorizontal(control)) {
            return 46;
        }
    }
    if (isVertical && (is(control, Kind::CheckBox) || is(control, Kind::RadioButton))) {
        return 60;
    }
    if (isVertical && (is(control, Kind::PopupMenu) || is(control, Kind::StaticText))) {
        return 40;
    }
    return 30;
}

bool SmartSplitter::controlCommonlyHasEmbeddedControls(const QWidget *control)
{
    using controlmodel::is;
    return control
        && (is(control, Kind::PagePanel) || is(control, Kind::GroupBox) || is(control, Kind::Canvas) || is(control, Kind::Rectangle)
            || is(control, Kind::EditField) || is(control, Kind::Listbox));
}

void SmartSplitter::warningForControlNotAttached(const QWidget *control, const QString &method)
{
    if (!showWarningsDialogs) {
        return;
    }
    // Null is handled apart because the text below needs the control's name.
    if (!control) {
        platform::dialogs::messageBox(u"The control passed to the SmartSplitter '"_s + objectName() + u"' method '"_s + method + u"' is NIL.\n\n"_s
                + u"Don't go calling this method with nonexistent controls!"_s,
            this);
        return;
    }
    platform::dialogs::messageBox(u"The control '"_s + control->objectName() + u"' passed to the SmartSplitter '"_s + objectName() + u"' method '"_s + method
            + u"' has not been attached.\n\n"_s + u"Control must be attached BEFORE calling this method."_s,
        this);
}

// True tells the caller to drop the call, also when warnings are off and nothing is shown.
bool SmartSplitter::warningIfNonAttached(const QString &method)
{
    if (!attached.isEmpty()) {
        return false;
    }
    if (showWarningsDialogs) {
        platform::dialogs::messageBox(u"SmartSplitter '"_s + objectName() + u"' method '"_s + method + u"' WARNING:\n\n"_s
                + u"All controls should be attached BEFORE calling this method.   Call will be ignored."_s,
            this);
    }
    return true;
}

// Layout of the attached controls

void SmartSplitter::adjustAttachedControls(int distance, bool skipNestedSplitters)
{
    // The bar has already moved when this runs, so its rectangle is the new one and distance says
    // how far the controls have yet to follow.
    const QRect bar = controlmodel::rect(this);
    const int barPosition = isVertical ? bar.left() : bar.top();
    const int thickness = isVertical ? bar.width() : bar.height();
    // Indices, not iterators: a control's own handlers may detach controls meanwhile.
    for (qsizetype i = 0; i < attached.size(); ++i) {
        // A copy, because a handler that detaches controls would leave a reference pointing into a
        // changed list.
        const Attached a = attached.at(i);
        QWidget *control = a.control;
        if (!control) {
            continue;
        }
        const QRect r = controlmodel::rect(control);
        const int position = isVertical ? r.left() : r.top();
        const int size = isVertical ? r.width() : r.height();
        int p = position;
        int s = size;
        if (a.behind) {
            if (a.shouldCenter) {
                // Centres in the space before the bar. With MinLimit -8, a bar of 8 at 200 and a
                // size of 50 the result is -8 + 4 + 104 - 25 = 75, the middle of 0 to 200.
                p = int(MinLimit + thickness / 2.0 + (barPosition - MinLimit) / 2.0 - size / 2.0);
            } else {
                if (a.shouldMove) {
                    p += distance;
                }
                if (a.shouldResize) {
                    s += distance;
                }
            }
        } else if (a.shouldCenter) {
            // Here the space runs from the bar's far side to MaxLimit: a bar of 8 at 200, MaxLimit
            // 800 and a size of 50 give 208 + 296 - 25 = 479.
            p = int(barPosition + thickness + (MaxLimit - barPosition - thickness) / 2.0 - size / 2.0);
        } else {
            if (a.shouldMove) {
                p += distance;
            }
            if (a.shouldResize) {
                // The bar takes room from this side as it moves on: a distance of 20 shifts the
                // start by 20 and shortens the control by 20.
                s -= distance;
            }
        }

        if (s < 1 && controlmodel::visible(control)) {
            controlmodel::setVisible(control, false);
        }
        if (s != size || p != position) {
            QRect n = r;
            if (isVertical) {
                n.setWidth(s);
                n.moveLeft(p);
            } else {
                n.setHeight(s);
                n.moveTop(p);
            }
            controlmodel::setRect(control, n);
        }

        const QRect now = controlmodel::rect(control);
        // Visibility is judged anew at each layout, so a control hidden for lack of room comes
        // back once there is enough.
        bool qualifies = s >= 1 && s >= a.minSizeVisible;
        if (qualifies && !a.shouldMove && !a.shouldResize) {
            if (isVertical) {
                // A control that neither moves nor resizes is covered by the bar instead, and
                // hides. One pixel of overlap is let pass: with its far edge at 200 it shows for a
                // bar at 199 and hides at 198. Under a horizontal bar two pixels pass.
                qualifies = a.behind ? !(bar.left() + 1 < now.left() + now.width()) : !(now.left() < bar.left() + bar.width() - 1);
            } else {
                qualifies = a.behind ? !(bar.top() + 2 < now.top() + now.height()) : !(now.top() < bar.top() + bar.height() - 2);
            }
        }
        const QWidget *parent = controlmodel::parentControl(control);
        if (qualifies && parent && !controlmodel::is(control, Kind::SmartSplitter)) {
            const QRect pr = controlmodel::rect(parent);
            // Sticking out of the parent on any side hides the control; nested bars are exempt
            // from this test.
            if (now.left() < pr.left() || pr.left() + pr.width() < now.left() + now.width() || now.top() < pr.top()
                || pr.top() + pr.height() < now.top() + now.height()) {
                qualifies = false;
            }
        }
        const bool shown = controlmodel::visible(control);
        if (qualifies) {
            if (!shown && a.normallyVisible) {
                controlmodel::setVisible(control, true);
            }
        } else if (shown) {
            controlmodel::setVisible(control, false);
        }
        if (debugCanvas) {
            debugCanvas->markControl(control);
        }
    }
    if (skipNestedSplitters) {
        return;
    }
    for (qsizetype i = 0; i < attached.size(); ++i) {
        auto *nested = qobject_cast<SmartSplitter *>(attached.at(i).control.data());
        // A nested bar with the same direction lays out its own controls after its surroundings
        // changed. Its behave() comes back here with skipNestedSplitters set, so the chain ends
        // after one level and two bars attached to each other cannot call round for ever.
        if (nested && nested->isVertical == isVertical) {
            nested->behave();
        }
    }
}

// Moving the bar

void SmartSplitter::moveDistance(int distance, bool relayout)
{
    initializeSmartSplitter();
    if (MinLimit == unsetMinLimit) {
        MinLimit = 0;
    }
    // d is where the bar stands and a is how far it is to go. Each rule below corrects a, so d + a
    // is the position reached so far and a later rule wins over an earlier one.
    const int d = position();
    int a = distance;
    if (relayout && StayProportional) {
        // The distance passed in is replaced: a range of 0 to 800, a proportion of 0.25 and a bar
        // at 150 give 200 - 150 = 50.
        a = int(proportionMin + (proportionMax - proportionMin) * proportionValue - d);
    }
    // With a limit of 0 and an offset of 100, a wish for 40 lies under half the offset and snaps
    // to 0, while one for 70 is held at 100. In a relayout a snapped bar stays snapped, whatever
    // the proportion says. StopAtMinOffset turns snapping off.
    if (!StopAtMinOffset && (d + a < MinLimit + MinLimitOffset / 2.0 || (atMinLimit && relayout))) {
        atMinLimit = true;
        a = MinLimit - d;
    } else {
        atMinLimit = false;
        if (d + a < MinLimit + MinLimitOffset) {
            a = MinLimit + MinLimitOffset - d;
        }
    }
    // The same at the other end: with a limit of 800 and an offset of 100, 760 snaps to 800 and
    // 730 goes back to 700.
    if (!StopAtMaxOffset && (d + a > MaxLimit - MaxLimitOffset / 2.0 || (atMaxLimit && relayout))) {
        atMaxLimit = true;
        a = MaxLimit - d;
    } else {
        atMaxLimit = false;
        if (d + a > MaxLimit - MaxLimitOffset) {
            a = MaxLimit - MaxLimitOffset - d;
        }
    }
    // Over the stop zones and a snapped side: a control kept usable never gets smaller, and the
    // maximum side's keeps its size where both cannot.
    int lowest = INT_MIN;
    int highest = INT_MAX;
    for (qsizetype i = 0; i < attached.size(); ++i) {
        const Attached &k = attached.at(i);
        if (!k.keepUsable || !k.control) {
            continue;
        }
        // usablePosition() reckons from the bar's present place, so this has to come before the
        // bar is moved.
        if (const std::optional<int> p = usablePosition(k.control)) {
            if (k.behind) {
                lowest = std::max(lowest, *p);
            } else {
                highest = std::min(highest, *p);
            }
        }
    }
    // A bar pushed off its limit is no longer snapped, hence the cleared flag; otherwise the next
    // relayout would try to take it back.
    if (d + a < lowest) {
        a = lowest - d;
        atMinLimit = false;
    }
    if (d + a > highest) {
        a = highest - d;
        atMaxLimit = false;
    }
    // The limits have the last word, even over a control kept usable.
    if (d + a < MinLimit) {
        a = MinLimit - d;
    }
    if (d + a > MaxLimit) {
        a = MaxLimit - d;
    }
    // A range of no width keeps the proportion it had.
    if (proportionMax != proportionMin) {
        // Taken from the corrected position, so a bar held by a rule records where it really
        // stands and not where it was asked to go.
        proportionValue = double(d + a - proportionMin) / double(proportionMax - proportionMin);
    }
    proportionValue = std::clamp(proportionValue, 0.0, 1.0);
    // A relayout goes on even without a distance, since controls may need centring, showing or
    // hiding.
    if (a == 0 && !relayout) {
        return;
    }
    QRect bar = controlmodel::rect(this);
    if (isVertical) {
        bar.moveLeft(bar.left() + a);
    } else {
        bar.moveTop(bar.top() + a);
    }
    // The bar goes first, because adjustAttachedControls() reads its rectangle.
    if (a != 0) {
        controlmodel::setRect(this, bar);
    }
    if (mouseDownTriggered && Debug && debugCanvas) {
        debugCanvas->clearP();
    }
    if (!DisableLiveDrag) {
        adjustAttachedControls(a, relayout);
        Q_EMIT Moved(a);
    } else if (relayout) {
        adjustAttachedControls(a, relayout);
    }
}

void SmartSplitter::setPosition(int newPosition)
{
    initializeSmartSplitter();
    if (warningIfNonAttached(u"setPosition"_s)) {
        return;
    }
    const int p = position();
    moveDistance(newPosition - p, false);
    if (DisableLiveDrag) {
        // Uses the distance really covered, which the limits may have cut: asked to go from 200 to
        // 900 with a stop at 700, the bar makes the controls follow by 500.
        adjustAttachedControls(position() - p, true);
    }
    refreshDebugCanvas(true);
}

void SmartSplitter::resetPosition()
{
    initializeSmartSplitter();
    if (StayProportional) {
        setProportion(proportionAtOpen);
        return;
    }
    const platform::Anchors locks = controlmodel::locks(this);
    const bool keepsFarDistance = isVertical ? locks.testFlag(platform::Anchor::Right) : locks.testFlag(platform::Anchor::Bottom);
    if (keepsFarDistance) {
        // Keeps the distance to the window's end: opened at 800 with the bar at 600, it goes to
        // 800 in a window of 1000, still 200 from the end.
        setPosition(windowSize() + positionAtOpen - windowSizeAtOpen);
    } else {
        setPosition(positionAtOpen);
    }
}

void SmartSplitter::setMaxLimit(int limit)
{
    initializeSmartSplitter();
    MaxLimit = limit;
    // Let go, as assignLimits() could otherwise put the control's edge in place of the limit just
    // given.
    maxAttachedControl = nullptr;
    refreshDebugCanvas(true);
}

void SmartSplitter::setMinLimit(int limit)
{
    initializeSmartSplitter();
    MinLimit = limit;
    minAttachedControl = nullptr;
    refreshDebugCanvas(true);
}

void SmartSplitter::setMaxLimitOffset(int offset)
{
    initializeSmartSplitter();
    MaxLimitOffset = std::max(offset, 0);
    refreshDebugCanvas(true);
}

void SmartSplitter::setMinLimitOffset(int offset)
{
    initializeSmartSplitter();
    MinLimitOffset = std::max(offset, 0);
    refreshDebugCanvas(true);
}

// Framework events

bool SmartSplitter::handleMouseDown(int x, int y)
{
    if (conceal) {
        return false;
    }
    // The window or the controls may have changed since the last move, so the limits are renewed
    // before the drag relies on them.
    assignLimits();
    mouseDownTriggered = true;
    mouseDownX = x;
    mouseDownY = y;
    positionAtMouseDown = position();
    refreshDebugCanvas(true);
    Q_EMIT MouseDown(x, y);
    return true;
}

void SmartSplitter::handleMouseDrag(int x, int y)
{
    // The coordinates are relative to the bar, which follows the pointer, so the difference is the
    // distance still to go. Pressed at 3 and now at 13, the bar moves by 10, and the pointer is at
    // 3 again.
    moveDistance(isVertical ? x - mouseDownX : y - mouseDownY, false);
    if (debugCanvas) {
        debugCanvas->markSplitter(this, MinLimit, MaxLimit, isVertical);
    }
    Q_EMIT MouseDrag(x, y);
}

void SmartSplitter::handleMouseUp(int x, int y)
{
    if (DisableLiveDrag) {
        // The drag moved the bar alone, so the controls now follow by the whole distance at once.
        const int moved = position() - positionAtMouseDown;
        adjustAttachedControls(moved, false);
        Q_EMIT Moved(moved);
    }
    // Has to come before the repaint, or drawHandle() would still draw the frame of a drag.
    mouseDownTriggered = false;
    if (DisableLiveDrag) {
        window()->repaint();
    }
    refreshDebugCanvas(true);
    Q_EMIT MouseUp(x, y);
}

void SmartSplitter::handleMouseEnter()
{
    // setConceal() leaves the cursor as it was; it is put right here when the mouse next enters.
    assignCursor();
    Q_EMIT MouseEnter();
}

void SmartSplitter::handleOpen()
{
    initializeSmartSplitter();
}

void SmartSplitter::handleClose()
{
    unAttachAllControls();
    debugCanvas = nullptr;
    Q_EMIT Close();
}

void SmartSplitter::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    drawHandle(g);
    // Emitted after the handle, so that a handler draws over it. The painter is local and may not
    // be kept beyond the signal.
    Q_EMIT Paint(&g);
}

void SmartSplitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    if (!handleMouseDown(p.x(), p.y())) {
        // An ignored press goes on to the parent widget, so a concealed bar does not swallow it.
        event->ignore();
    }
}

void SmartSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouseDownTriggered) {
        return;
    }
    const QPoint p = event->position().toPoint();
    handleMouseDrag(p.x(), p.y());
}

void SmartSplitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mouseDownTriggered || event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint p = event->position().toPoint();
    handleMouseUp(p.x(), p.y());
}

void SmartSplitter::enterEvent(QEnterEvent *)
{
    handleMouseEnter();
}

void SmartSplitter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done at the first show and not in the constructor, where the bar may not sit in its window
    // yet.
    if (!watchedWindow) {
        watchedWindow = window();
        watchedWindow->installEventFilter(this);
    }
    handleOpen();
}

bool SmartSplitter::eventFilter(QObject *watched, QEvent *event)
{
    // A closed window hides; the check waits until its close handlers had their say.
    if (watched == watchedWindow && event->type() == QEvent::Close) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A refused close leaves the window shown, and the attachments then stay. With the
                // bar as context, the queued call is dropped if the bar is destroyed first.
                if (watchedWindow && watchedWindow->isHidden()) {
                    handleClose();
                }
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Drawing

void SmartSplitter::setHandleType(int type)
{
    initializeSmartSplitter();
    switch (type) {
    case 0: {
        const QRect r = controlmodel::rect(this);
        const int thickness = isVertical ? r.width() : r.height();
        const int length = isVertical ? r.height() : r.width();
        handleDimple = windowHasTexturedFrame() && !parentIsTabPanel();
        handleLarge = false;
        handleCount = 3;
        if (handleDimple) {
            if (thickness > 5 && length > 20) {
                handleLarge = true;
                handleCount = 1;
            }
        } else if (thickness > 12 && length > 120) {
            // A thickness of 13 or more with a length of 121 or more gets two large bars.
            // Otherwise a thickness under 10 gets two small ones and the rest keep three.
            handleLarge = true;
            handleCount = 2;
        } else if (thickness < 10) {
            handleCount = 2;
        }
        break;
    }
    case 1:
        handleDimple = false;
        handleLarge = false;
        handleCount = 3;
        break;
    case 2:
        handleDimple = false;
        handleLarge = true;
        handleCount = 2;
        break;
    case 3:
        handleDimple = true;
        handleLarge = false;
        handleCount = 3;
        break;
    case 4:
        handleDimple = true;
        handleLarge = true;
        handleCount = 1;
        break;
    default:
        // A count of 0 ends the loop in drawHandle() before its first step, so no handle appears.
        handleCount = 0;
        break;
    }
    update();
}

bool SmartSplitter::normalLook() const
{
    return !initializedSmartSplitter || (isActiveWindow() && isEnabled());
}

void SmartSplitter::drawHandle(QPainter &g)
{
    if (conceal) {
        return;
    }
    const int cx = width() / 2;
    const int cy = height() / 2;
    if (DisableLiveDrag && mouseDownTriggered) {
        g.eraseRect(1, 1, width() - 2, height() - 2);
        g.setPen(QPen(colorMedium, 0));
        g.setBrush(Qt::NoBrush);
        g.drawRect(0, 0, width() - 1, height() - 1);
    }
    double s = 1.0;
    if (handleDimple) {
        s = handleLarge ? 5.0 : 3.0;
    } else {
        s = handleLarge ? 1.5 : 1.0;
    }
    // Spreads the marks about the centre, 2 * s apart: three small bars (s is 1) come at -2, 0 and
    // 2, and one large dimple (s is 5) at 0. For two large bars int() cuts -1.5 to -1, so they
    // come at -1 and 2.
    for (int m = int(s - handleCount * s); m <= handleCount * s; m = int(m + 2 * s)) {
        if (handleDimple) {
            if (isVertical) {
                drawDimple(g, cx, cy - m);
            } else {
                drawDimple(g, cx - m, cy);
            }
        } else if (isVertical) {
            drawBar(g, cx + m, cy);
        } else {
            drawBar(g, cx, cy + m);
        }
    }
}

void SmartSplitter::drawBar(QPainter &g, int x, int y)
{
    const bool normal = normalLook();
    const QColor light = normal ? colorLight : colorLightDisabled;
    const QColor medium = normal ? colorMedium : colorMediumDisabled;
    const QColor dark = normal ? colorDark : colorDarkDisabled;
    const int h = handleLarge ? 9 : 5;
    if (isVertical) {
        if (handleLarge) {
            // The light line goes first; the medium ones then close off one side and both ends,
            // covering its end pixels. With h at 9 the mark is 19 pixels long.
            straightLine(g, x, y - h, x, y + h, light);
            straightLine(g, x - 1, y - h, x - 1, y + h, medium);
            straightLine(g, x - 1, y - h, x, y - h, medium);
            straightLine(g, x - 1, y + h, x, y + h, medium);
        } else {
            straightLine(g, x, y - h, x, y + h, dark);
        }
    } else if (handleLarge) {
        straightLine(g, x - h, y, x + h, y, light);
        straightLine(g, x - h, y - 1, x + h, y - 1, medium);
        straightLine(g, x - h, y - 1, x - h, y, medium);
        straightLine(g, x + h, y - 1, x + h, y, medium);
    } else {
        straightLine(g, x - h, y, x + h, y, dark);
    }
}

void SmartSplitter::drawDimple(QPainter &g, int x, int y)
{
    if (handleLarge) {
        const DimpleTable &table = normalLook() ? dimplePixelValue : dimplePixelValueDisabled;
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) {
                const double v = table[c][r];
                if (v >= 0) {
                    // Columns and rows run from 1 to 5, so taking off 3 centres the pattern on the
                    // point.
                    pixel(g, x + c - 3, y + r - 3, grey(v));
                }
            }
        }
        return;
    }
    // An enabled bar in an inactive window is drawn 0.2 brighter, which makes the dimple fade; a
    // disabled one is not.
    const bool lifted = !initializedSmartSplitter || (!isActiveWindow() && isEnabled());
    const double d = lifted ? 0.2 : 0.0;
    // The ground goes first and the darker pixels on top, so the four corners keep its colour.
    g.fillRect(x - 1, y - 1, 3, 3, grey((backgroundDark ? 0.68 : 0.8) + d));
    pixel(g, x - 1, y, grey(0.44 + d));
    pixel(g, x, y - 1, grey(0.44 + d));
    pixel(g, x, y + 1, grey(0.6 + d));
    pixel(g, x + 1, y, grey(0.6 + d));
    pixel(g, x, y, grey(0.3 + d));
}

// Debug overlay

void SmartSplitter::setDebug(bool on)
{
    initializeSmartSplitter();
    Debug = on;
    if (on) {
        const QList<QWidget *> controls = controlmodel::windowControls(this);
        for (QWidget *c : controls) {
            if (auto *overlay = qobject_cast<CanvasSmartSplitterDebugger *>(c)) {
                debugCanvas = overlay;
                overlay->debug = true;
                break;
            }
        }
        if (!debugCanvas) {
            platform::dialogs::messageBox(
                u"SmartSplitter '"_s + objectName() + u"' needs a CanvasSmartSplitterDebugger to be present in the window for debug mode to work."_s, this);
            // Without an overlay there is nothing to draw on, so debugging goes back to off.
            Debug = false;
        }
        refreshDebugCanvas(true);
        return;
    }
    if (debugCanvas) {
        // The overlay is switched off and redrawn while the pointer is still set, because
        // refreshDebugCanvas() returns at once without it.
        debugCanvas->debug = false;
        refreshDebugCanvas(true);
    }
    debugCanvas = nullptr;
    refreshDebugCanvas(true);
}

void SmartSplitter::refreshDebugCanvas(bool clear)
{
    if (!debugCanvas) {
        return;
    }
    // behave() passes false, so the marks that the layout has just made for the controls stay.
    if (clear) {
        debugCanvas->clearP();
    }
    debugCanvas->markSplitter(this, MinLimit, MaxLimit, isVertical);
    debugCanvas->repaint();
}
