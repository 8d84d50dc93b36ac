#pragma once

#include "platform/date.h"

#include <QStringView>

#include <algorithm>
#include <optional>

// Helpers shared by the calendar rules of this folder.
namespace almanac_p
{

// The text's leading number (the platform's numeric value) cut toward zero, saturating at the
// ends of the 64-bit range.
qint64 kokonaisluku(QStringView teksti);

// A numeric field of a date text (the locale-free leading-number reading, after any white space
// before the number, no-break spaces too), kept to a range in which any carried date stays far
// inside the date value's range.
int paivakentta(QStringView kentta);

// The two-digit-year rule of the short date: a year below 100 (zero and negative included) is
// taken as 2000 plus the value.
int taysiVuosi(int vuosi);

// The program's short date D.M.YYYY read as the calendar rules read it: exactly three
// "."-separated fields, a year below 100 taken plus 2000, day and month carrying; midnight.
// None for a text that is not three fields.
std::optional<platform::Date> lyhytPaiva(QStringView teksti);

// Days since 1 January 1904 of the date's calendar day (negative before it).
qint64 paivaluku(const platform::Date &paiva);

// A holiday row as paivatietoluokka::rivista reads it: the five fields joined by TAB.
QString juhlapaivarivi(QStringView paiva, QStringView nimi, QStringView tyyppi, QStringView alkuvuosi, QStringView loppuvuosi);

// The weekday counted from Monday: Monday 0 … Sunday 6.
int paiviaMaanantaista(const platform::Date &paiva);

// The ISO 8601 week number (1…53) of the date's calendar day.
int isoViikko(const platform::Date &paiva);

} // namespace almanac_p
