#pragma once

#include "platform/window.h"

#include <QLayout>

namespace kiinteakoko
{

// Gives a window that only its own code sizes its content size, fixed: the user cannot resize
// it, so the window manager offers neither resizing nor maximising (one that would maximise a
// large window left the page in a corner of an empty screen). The size holds at once, also
// while the window is not shown, when it lays out its content only when asked.
inline void aseta(platform::Window &ikkuna, const QSize &koko)
{
    ikkuna.content()->setFixedSize(koko);
    if (ikkuna.layout()) {
        ikkuna.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    ikkuna.resizeContent(koko);
    if (!ikkuna.isVisible() && ikkuna.layout()) {
        ikkuna.layout()->invalidate();
        ikkuna.layout()->activate();
        ikkuna.resizeContent(koko);
    }
}

// What the window takes around its content on the screen: the title bar and the frame, as far as
// they are known now, and the menu bar.
inline QSize kehys(const platform::Window &ikkuna)
{
    const QMargins m = ikkuna.frameMargins();
    return QSize(ikkuna.width() - ikkuna.content()->width() + m.left() + m.right(), ikkuna.height() - ikkuna.content()->height() + m.top() + m.bottom());
}

} // namespace kiinteakoko
