#pragma once

// The route the Tab key takes through a window, told by the controls' names.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace testing_support
{

// Focuses `first` and presses Tab `presses` times, naming each control focus lands on. A control's
// inner part (a tab widget's tab bar) is named by the control it belongs to.
inline QStringList tabRoute(QWidget *window, QWidget *first, int presses)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        return {QStringLiteral("(window not active)")};
    }
    first->setFocus(Qt::TabFocusReason);
    QStringList route;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget *w = QApplication::focusWidget();
        while (w && w->objectName().startsWith(QStringLiteral("qt_")) && w->parentWidget()) {
            w = w->parentWidget();
        }
        route << (w ? w->objectName() : QString());
    }
    return route;
}

} // namespace testing_support
