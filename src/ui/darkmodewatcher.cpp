/*
 * Keeps the last known appearance in m_dark and compares it with a fresh reading whenever an event
 * filter on the application object sees the palette change.
 */
#include "ui/darkmodewatcher.h"

#include "ui/pictures.h"

#include <QCoreApplication>
#include <QEvent>

namespace pictures
{

DarkModeWatcher::DarkModeWatcher(QObject *parent)
    : QObject(parent)
    , m_dark(isDarkMode())
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

bool DarkModeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        const bool dark = isDarkMode();
        if (dark != m_dark) {
            // Stored before the signal, so that a slot calling darkMode() already reads the new
            // value.
            m_dark = dark;
            Q_EMIT darkModeChanged(dark);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pictures
