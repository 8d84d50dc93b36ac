#pragma once

#include "platform/date.h"

#include <cmath>
#include <numbers>

// Helpers shared by the astronomical rules of this folder: sunrise and sunset, moon phases,
// equinoxes and solstices.
namespace almanac_p
{

// The Julian day of 1970-01-01 00:00.
inline constexpr double juliaaninenPaiva1970 = 2440587.5;

// Multiplied first and divided last: the sunrise tables were computed in this order.
inline double asteetRadiaaneiksi(double asteet)
{
    return asteet * std::numbers::pi / 180.0;
}

inline double radiaanitAsteiksi(double radiaanit)
{
    return radiaanit * 180.0 / std::numbers::pi;
}

// The date of an instant given in seconds since 1970-01-01 00:00 of the same clock; a fraction
// of a second is cut down to the second before.
inline platform::Date paivaSekunneista1970(qint64 sekunnit)
{
    return platform::Date::fromTotalSeconds(sekunnit + platform::Date::secondsFrom1904To1970);
}

inline platform::Date paivaSekunneista1970(double sekunnit)
{
    return paivaSekunneista1970(qint64(std::floor(sekunnit)));
}

} // namespace almanac_p
