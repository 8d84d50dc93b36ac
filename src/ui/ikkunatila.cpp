#include "ikkunatila.h"

#include <QWidget>

namespace WindowManager
{

bool IsFullScreen(const QWidget *window)
{
    return window && window->isFullScreen();
}

void ToggleFullScreen(QWidget *window)
{
    if (!window) {
        return;
    }
    if (window->isFullScreen()) {
        // Back to maximised when it was maximised before.
        if (window->property("orveliaMaximizedBeforeFullScreen").toBool()) {
            window->showMaximized();
        } else {
            window->showNormal();
        }
    } else {
        window->setProperty("orveliaMaximizedBeforeFullScreen", window->isMaximized());
        window->showFullScreen();
    }
}

} // namespace WindowManager

namespace modOSXLion
{

void SetCollectionBehavior(QWidget *window, int behaviour)
{
    Q_UNUSED(window)
    Q_UNUSED(behaviour)
}

} // namespace modOSXLion

void tuoEteen(QWidget *ikkuna)
{
    if (!ikkuna) {
        return;
    }
    // A minimised window comes back as it was before.
    ikkuna->setWindowState(ikkuna->windowState() & ~Qt::WindowMinimized);
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
}
