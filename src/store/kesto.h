#pragma once

#include <QString>

#include <optional>

// Durations of event entries and the end times made from them.
namespace store
{

// The minutes of a duration field: the program's own "PT1H30", "PT2H", "PTH45", the calendar
// import's "PT01H30", "P2DT03H00", and ISO 8601 durations such as "PT45M", "PT1H30M", "P1D",
// "P1W" (a number after "H" without a unit is minutes; seconds are dropped; letter case is
// ignored). None when the text does not begin with "P". Held within ±10 years.
[[nodiscard]] std::optional<qint64> kestoMinuutteina(QStringView kesto);

// The duration as the day-events list shows it: hours, ":" and two-digit minutes ("1:30",
// "0:45", "26:30" for a day and two and a half hours); empty for a text that is no duration.
[[nodiscard]] QString kestoTunteinaJaMinuutteina(QStringView kesto);

} // namespace store

namespace globaalitTermit
{

// The end time of an event as HH:MM on the 24-hour dial: the start time (hours before ":",
// minutes after it, each by its numeric value) plus the duration (store::kestoMinuutteina; a
// text that is no duration adds nothing). Never fails: 23:30 with PT1H gives 00:30, 10:00 with
// PT30H gives 16:00, 08:15 with PT45M gives 09:00.
[[nodiscard]] QString tapahtumanLoppuAika(QStringView alku, QStringView kesto);
// The same appended to `kohde`.
void lisaaTapahtumanLoppuAika(QString &kohde, QStringView alku, QStringView kesto);

} // namespace globaalitTermit
