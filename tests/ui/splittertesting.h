/*
 * Lets tests look inside a SmartSplitter and its debugging canvas, and steer widgets with
 * synthetic mouse events. Most static wrappers forward straight to a member of the object, so a
 * test sees its present value, and a setter assigns without running any other code. The attached
 * controls are handed out as copied snapshots instead. The mouse helpers go through Qt's normal
 * event delivery, and one gesture is a press, any number of drags and a release.
 */
#pragma once

#include "ui/canvassmartsplitterdebugger.h"
#include "ui/smartsplitter.h"

#include <QApplication>
#include <QMouseEvent>

// Reads and drives the splitter's inner state for the tests.
class SmartSplitterTestAccess
{
public:
    // A copy of one attachment as it was at the call, so fetch it again after the splitter has
    // changed. The control pointer is not owned.
    struct Entry {
        QWidget *control;
        bool behind;
        bool shouldMove;
        bool shouldResize;
        bool shouldCenter;
        int minSizeVisible;
        bool normallyVisible;
        int size;
    };

    static QList<Entry> entries(const SmartSplitter &s)
    {
        QList<Entry> out;
        for (const auto &a : s.attached) {
            // The values pair with Entry's fields by position. Four bools stand in a row, so
            // swapping two would still compile and give wrong answers.
            out.append({a.control.data(), a.behind, a.shouldMove, a.shouldResize, a.shouldCenter, a.minSizeVisible, a.normallyVisible, a.size});
        }
        return out;
    }
    static Entry entry(const SmartSplitter &s, const QWidget *control)
    {
        const auto all = entries(s);
        for (const Entry &e : all) {
            if (e.control == control) {
                return e;
            }
        }
        // A control that is not attached gives a zeroed Entry; its null control tells a miss from
        // an attachment whose flags are all false.
        return {};
    }
    static bool atMinLimit(const SmartSplitter &s)
    {
        return s.atMinLimit;
    }
    static bool atMaxLimit(const SmartSplitter &s)
    {
        return s.atMaxLimit;
    }
    static void setAtMinLimit(SmartSplitter &s, bool v)
    {
        s.atMinLimit = v;
    }
    static bool isVertical(const SmartSplitter &s)
    {
        return s.isVertical;
    }
    static double proportionValue(const SmartSplitter &s)
    {
        return s.proportionValue;
    }
    // Stores the three values as given, with no check that value lies between min and max.
    static void setProportionRange(SmartSplitter &s, int min, int max, double value)
    {
        s.proportionMin = min;
        s.proportionMax = max;
        s.proportionValue = value;
    }
    static int proportionMin(const SmartSplitter &s)
    {
        return s.proportionMin;
    }
    static int proportionMax(const SmartSplitter &s)
    {
        return s.proportionMax;
    }
    static QWidget *minAttachedControl(const SmartSplitter &s)
    {
        return s.minAttachedControl;
    }
    static QWidget *maxAttachedControl(const SmartSplitter &s)
    {
        return s.maxAttachedControl;
    }
    static void adjust(SmartSplitter &s, int distance, bool skipNested)
    {
        s.adjustAttachedControls(distance, skipNested);
    }
    static bool debug(const SmartSplitter &s)
    {
        return s.Debug;
    }
    static CanvasSmartSplitterDebugger *debugCanvas(const SmartSplitter &s)
    {
        return s.debugCanvas;
    }
    static bool minLimitOffsetPropSet(const SmartSplitter &s)
    {
        return s.minLimitOffsetPropSet;
    }
    static int suggestMinSize(const SmartSplitter &s, const QWidget *c)
    {
        return s.suggestMinSizeControlShouldBeVisible(c);
    }
    static bool suggestResize(const SmartSplitter &s, const QWidget *c)
    {
        return s.suggestWhetherControlShouldResize(c);
    }
    static int suggestOffset(const SmartSplitter &s, const QWidget *c)
    {
        return s.suggestOffsetSizeForControl(c);
    }
    static void drawBoxedString(CanvasSmartSplitterDebugger &d, const QString &text, int x, int y, int align)
    {
        d.drawBoxedString(text, x, y, align);
    }
    static void setBoxHeight(CanvasSmartSplitterDebugger &d, int h)
    {
        d.boxHeight = h;
    }
};

namespace splittertesting
{
inline void mouse(QWidget *w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    // The global position is worked out at each call: with the widget's corner at (100, 50) on
    // screen, local (5, 5) becomes (105, 55). Once a drag has moved the widget, the same local
    // point lands elsewhere.
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget *w, QPoint local)
{
    mouse(w, QEvent::MouseButtonPress, local, Qt::LeftButton);
}
inline void drag(QWidget *w, QPoint local)
{
    mouse(w, QEvent::MouseMove, local, Qt::LeftButton);
}
inline void release(QWidget *w, QPoint local)
{
    // The held buttons are those left after the event, so a release passes none.
    mouse(w, QEvent::MouseButtonRelease, local, Qt::NoButton);
}
} // namespace splittertesting
