#pragma once

// The title-bar buttons a window asks the window manager for, as its flags tell them.

#include <QStringList>
#include <QWidget>

namespace testing_support
{

// "close", "minimise", "maximise" and "full screen", those the window has, in that order.
inline QStringList titleButtons(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    QStringList buttons;
    const std::pair<Qt::WindowType, const char *> named[] = {
        {Qt::WindowCloseButtonHint, "close"},
        {Qt::WindowMinimizeButtonHint, "minimise"},
        {Qt::WindowMaximizeButtonHint, "maximise"},
        {Qt::WindowFullscreenButtonHint, "full screen"},
    };
    for (const auto &[flag, name] : named) {
        if (flags.testFlag(flag)) {
            buttons << QString::fromLatin1(name);
        }
    }
    return buttons;
}

} // namespace testing_support
