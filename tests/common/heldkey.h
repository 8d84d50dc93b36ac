#pragma once

// A key held down, as the desktop sends it to the window in front.

#include <QKeyCombination>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing_support
{

// The press, then for every repeat a release and a press both marked as repeats (X11's
// autorepeat, as Qt's X11 platform reads it), then the release. The keys go through the
// window, shortcut matching included, to its focused control.
inline void holdKey(QWidget *widget, QKeyCombination key, int repeats)
{
    QWindow *window = widget->window()->windowHandle();
    const Qt::Key code = key.key();
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    QTest::simulateEvent(window, true, code, modifiers, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(window, false, code, modifiers, QString(), true);
        QTest::simulateEvent(window, true, code, modifiers, QString(), true);
    }
    QTest::simulateEvent(window, false, code, modifiers, QString(), false);
}

} // namespace testing_support
