#pragma once

#include "tools/ajastuskaynnistysluokka.h"

// The opener of the scheduled launches on this desktop, through platform::launch: never a shell,
// never waiting. A web address opens only when it reads strictly as an http or https address.
[[nodiscard]] Avaaja jarjestelmanAvaaja();
