#pragma once

// Files (or a text) dragged over a widget and dropped on it as a file manager (another program)
// does: the drag enters, moves and is dropped, and what the drop sets off once it is over has run.

#include <QCoreApplication>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace testing_support
{

struct FileDrop {
    bool entered = false; // the widget took the drag as it entered
    bool dropped = false; // and its drop
};

// A drag of `data` over the widget, dropped on it.
inline FileDrop drop(QWidget *target, const QMimeData &data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    // Qt gives a drop only to a widget that took the drag.
    QDropEvent drop(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return {enter.isAccepted(), drop.isAccepted()};
}

// `text`: the drag's own text beside its files, as some programs give one.
inline FileDrop dropFiles(QWidget *target, const QList<QUrl> &files, const QString &text = {})
{
    QMimeData data;
    data.setUrls(files);
    if (!text.isEmpty()) {
        data.setText(text);
    }
    return drop(target, data);
}

// A plain text dragged from another program's window (text/plain, no file).
inline FileDrop dropText(QWidget *target, const QString &text)
{
    QMimeData data;
    data.setText(text);
    return drop(target, data);
}

} // namespace testing_support
