#pragma once

// What code does to the display while it runs, seen in the events Qt sends as it does it: a window
// titled or marked modified, shown, hidden, moved, resized or activated, a cursor set, a widget
// painted at once. Code that runs once the display is gone does none of these: each goes to the
// X server straight away, and Qt's X11 side ends the program at an X call on a lost display.

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace testing_support
{

class DisplayWatch : public QObject
{
public:
    DisplayWatch()
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DisplayWatch() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    DisplayWatch(const DisplayWatch &) = delete;
    DisplayWatch &operator=(const DisplayWatch &) = delete;

    // "<object name or class> <event>" for each, in order.
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (!widget) {
            return false;
        }
        switch (event->type()) {
        case QEvent::CursorChange:
        case QEvent::Paint:
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (!widget->isWindow()) {
                return false;
            }
            break;
        default:
            return false;
        }
        QString kuvaus = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
        QDebug(&kuvaus) << event->type();
        seen << kuvaus;
        return false;
    }
};

} // namespace testing_support
