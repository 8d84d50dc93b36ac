#pragma once

#include <functional>

class QObject;

namespace platform
{

// Runs what a drop sets off once the drop is over, while `context` lives. The desktop's drag
// protocol still talks to the target window while its drop event runs: a target window that
// closes then crashes Qt's X11 drop handling, and a dialog opened then leaves the drag hanging
// until it is answered.
void afterDrop(QObject *context, std::function<void()> reaction);

} // namespace platform
