#pragma once

// Activation as a user gives it, for tests of what a window does when it is active again.

#include <QTest>
#include <QWidget>

namespace testing_support
{

// Brings another window to the front and then the window back, as a user who went elsewhere and
// returned; true when the window is active again.
inline bool activateAgain(QWidget *window)
{
    QWidget toinen;
    toinen.show();
    toinen.activateWindow();
    if (!QTest::qWaitForWindowActive(&toinen)) {
        return false;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace testing_support
