#pragma once

#include <QPixmap>

#include <array>

// The frames of the waving flag that the week calendar and the planner show on flag days,
// loaded once for the whole program, when first asked for. The windows only read them and step
// through them with their own frame counters.
namespace Lipunnosto
{

// The eleven frames, index 0 to 10: the named pictures li01Alfa22x … li11Alfa22x, in that order,
// loaded on the first call.
[[nodiscard]] std::array<QPixmap, 11> &liput();

} // namespace Lipunnosto
