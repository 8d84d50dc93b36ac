#pragma once

#include "platform/window.h"

namespace kiinteakoko
{

// What the window takes around its content on the screen: the title bar and the frame, as far as
// they are known now, and the menu bar.
inline QSize kehys(const platform::Window &ikkuna)
{
    const QMargins m = ikkuna.frameMargins();
    return QSize(ikkuna.width() - ikkuna.content()->width() + m.left() + m.right(), ikkuna.height() - ikkuna.content()->height() + m.top() + m.bottom());
}

} // namespace kiinteakoko
