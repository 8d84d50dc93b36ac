#pragma once

#include <Qt>

class QWidget;

// Shows a window: visible, in front and active, a minimised one as it was before.
void tuoEteen(QWidget *ikkuna);

// The modifier that makes the planner and week commands close every window first. Holding Alt
// would be the menus' own key here, so the command asks for Shift instead.
inline constexpr Qt::KeyboardModifier kaikkiKiinniNappain = Qt::ShiftModifier;

// Full-screen windows.
namespace WindowManager
{
// Whether the window fills the screen; false for no window.
[[nodiscard]] bool IsFullScreen(const QWidget *window);
// Puts the window into full screen, or back to how it was before.
void ToggleFullScreen(QWidget *window);
} // namespace WindowManager

namespace modOSXLion
{
// Makes the window eligible for full screen. Every window here can fill the screen, so nothing
// needs to change; the call stays so that windows say what they want.
void SetCollectionBehavior(QWidget *window, int behaviour);
} // namespace modOSXLion
