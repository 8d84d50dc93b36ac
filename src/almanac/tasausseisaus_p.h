#pragma once

#include <QtGlobal>

namespace almanac_p
{

// The instant of an equinox or solstice of the year (tapahtuma 0 March, 1 June, 2 September,
// 3 December) in Finnish local time as seconds since 1970-01-01 00:00 of that clock: Meeus,
// Astronomical Algorithms (2nd ed.), ch. 27, taken as UTC without a ΔT correction, plus 2 hours
// (March, December) or 3 hours (June, September).
[[nodiscard]] double tasausHetki(int vuosi, int tapahtuma);

} // namespace almanac_p
