#pragma once

#include "platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include <functional>

// A menu text as the menu shows it: a doubled "&" shows as itself, a single one marks the mnemonic.
inline QString shownMenuText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

// The titles of the menus that a window's bar shows in sight, in all its rows, first row first;
// "»" where a row hides some behind its extension button.
inline QStringList menusInSight(QMenuBar *menuBar)
{
    // A change reaches the bars on the next turn of the event loop, and their rows on the one after.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QList<QMenuBar *> rows {menuBar};
    rows << menuBar->findChildren<QMenuBar *>();
    QStringList titles;
    for (QMenuBar *row : std::as_const(rows)) {
        if (!row->isVisible()) {
            continue;
        }
        const auto *extension = row->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"), Qt::FindDirectChildrenOnly);
        if (extension && extension->isVisible()) {
            titles << QStringLiteral("»");
        }
        const auto actions = row->actions();
        for (QAction *a : actions) {
            if (a->isVisible() && row->rect().contains(row->actionGeometry(a))) {
                titles << shownMenuText(a->text());
            }
        }
    }
    return titles;
}

// An item of an open menu: the name of its command (its object name), its text as the menu shows
// it, a letter marked by "&", and whether it is a value to pick rather than a command.
struct ShownItem {
    QString name;
    QString text;
    bool value = false;
};

// The menu that a right click at the point of the widget opens, given to `look` while it is open
// and closed again; `look` is not called when none opens. A dialog that opens instead is closed.
inline void inContextMenu(QWidget *widget, QPoint point, const std::function<void(QMenu *)> &look)
{
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&look] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            look(menu);
            menu->close();
        }
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    timer.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    // A menu run with exec() has been looked at already; one shown with popup() is open now.
    while (timer.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// The items of the menu that a right click at the point of the widget opens, as the open menu
// shows them, the menu closed again; empty when none opens. A dialog that opens instead is closed.
inline QList<ShownItem> contextMenuAt(QWidget *widget, QPoint point)
{
    QList<ShownItem> items;
    inContextMenu(widget, point, [&items](QMenu *menu) {
        const auto actions = menu->actions();
        for (const QAction *a : actions) {
            if (!a->isSeparator() && a->isVisible()) {
                items.append({a->objectName(), a->text(), platform::isPickValue(menu, a)});
            }
        }
    });
    return items;
}

// What keeps the commands from being chosen by their letters: a command without one, a letter that
// an item before it has; and a value to pick that has a letter. Empty when each command has a
// letter of its own and no value has one.
inline QStringList letterFaults(const QList<ShownItem> &items)
{
    QStringList faults;
    QList<QChar> taken;
    for (const ShownItem &item : items) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(item.text);
        if (item.value) {
            if (!mnemonic.isEmpty()) {
                faults << shownMenuText(item.text) + QStringLiteral(": a letter on a value");
            }
            continue;
        }
        if (mnemonic.isEmpty()) {
            faults << shownMenuText(item.text) + QStringLiteral(": no letter");
            continue;
        }
        const QChar letter = QChar(char16_t(mnemonic[0].key())).toLower();
        if (taken.contains(letter)) {
            faults << shownMenuText(item.text) + QStringLiteral(": ") + letter + QStringLiteral(" taken");
        }
        taken << letter;
    }
    return faults;
}

// The texts of an item array's ticked members as a user sees them who opens the bar's menu over
// the active window and then the submenu that holds the array; both are closed again.
inline QStringList tickedAsShown(const platform::MenuBar &bar, const QString &menu, const QString &submenu, const QString &array)
{
    QMenu *top = bar.menu(menu);
    QMenu *sub = bar.menu(submenu);
    Q_EMIT top->aboutToShow();
    Q_EMIT sub->aboutToShow();
    QStringList ticked;
    const auto members = bar.itemArray(array);
    for (const QAction *a : members) {
        if (a->isChecked()) {
            ticked << a->text();
        }
    }
    Q_EMIT sub->aboutToHide();
    Q_EMIT top->aboutToHide();
    return ticked;
}
