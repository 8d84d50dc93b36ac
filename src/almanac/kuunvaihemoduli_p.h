#pragma once

#include <QtGlobal>

namespace almanac_p
{

// The instant of the principal phase k + vaihe/4 (k = 0 is the new moon of 6 January 2000;
// vaihe 0 new moon, 1 first quarter, 2 full moon, 3 last quarter) in dynamical time, as seconds
// since 1970-01-01 00:00: Meeus, Astronomical Algorithms (2nd ed.), ch. 49.
[[nodiscard]] double kuunVaiheTT(int k, int vaihe);

// ΔT = TT − UT in seconds for the decimal year y: the polynomials of Espenak and Meeus, Five
// Millennium Canon of Solar Eclipses (2006).
[[nodiscard]] double deltaT(double y);

// The phase instant in Finnish local time rounded to the minute, as seconds since 1970-01-01
// 00:00 of that clock: UT + 2 hours, one more when summer time holds on that UTC+2 day.
[[nodiscard]] qint64 kuunVaiheSuomenAikaa(int k, int vaihe);

} // namespace almanac_p
