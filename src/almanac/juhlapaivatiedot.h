#pragma once

#include "paivatietoluokka.h"
#include "platform/date.h"

#include <QList>
#include <QString>

#include <optional>

// The fixed-date holidays, flag days and observances of the almanac (45 rows, in date order).
// Holidays whose date moves from year to year are not here; the calendar rules compute them.
namespace nimipaivatiedot
{

// The table as holiday rows (MMDD, name, type, first year, last year) joined by
// paivatietoluokka::rivinvaihto. The names and the public-holiday types are looked up anew in the
// language in force; a flag day's type is the fixed "L".
[[nodiscard]] QString juhlapaivatiedot();

// Fills gjuhlapaivat() from the table; called once at start-up, right after the name days are
// loaded. Later calls do nothing, so no holiday is ever listed twice.
void juhlapaivatiedotLuoJuhlapaivat();

// The fixed-date holiday list: empty until juhlapaivatiedotLuoJuhlapaivat() has run, then one
// record per table row in table order, never changed again. A date may have two records, also two
// valid in the same year (9 April from 1978 on); readers test a record with onkoValidivuosi.
[[nodiscard]] const QList<paivatietoluokka> &gjuhlapaivat();

// Whether the first record of the list with the date's month and day is a public holiday. The
// year is not consulted: 1 May and 6 December answer true in every year. No date, or a list not
// yet built, answers false.
[[nodiscard]] bool OnkoArkipyha(const std::optional<platform::Date> &paiva);
[[nodiscard]] bool OnkoArkipyha(const QList<paivatietoluokka> &juhlapaivat, const std::optional<platform::Date> &paiva);

} // namespace nimipaivatiedot
