#pragma once

#include <QString>
#include <QStringList>

namespace platform
{
class Date;
}

// Sunrise, sunset and day length at the Finnish localities the settings offer.
//
// A sun time is a local clock time in hours with a fraction (3.5 is 03:30), 0 <= t < 24, that
// carries no day: a sunset after local midnight comes back smaller than that day's sunrise.
// Where the sun does not rise, or does not set, the sun time is exactly eiAurinkoaikaa.
namespace auringonnousu
{

inline constexpr double eiAurinkoaikaa = -1.0;

// Rows of the locality table; the settings keep a row index, so the count is part of the stored data.
inline constexpr qsizetype paikkakuntienMaara = 398;
// Helsinki, the row chosen until the user picks another.
inline constexpr qint64 oletusPaikkakunta = 42;

// The sunrise or sunset of the Almanac for Computers (Nautical Almanac Office, 1990), zenith
// 90°50′ (refraction and the sun's radius). Longitude east positive, latitude north positive,
// both in decimal degrees. The hour offset is added to Universal Time (2 for Finnish standard
// time, 3 for summer time). Returns a sun time, or eiAurinkoaikaa when the sun stays below (polar
// night) or above (midnight sun) the horizon; sunrise and sunset are decided apart, the rise of
// the morning and the set of the evening, after midnight where the night is short.
// The almanac's times take only the day of the year of the date. Near the polar limits, where the
// sun meets the horizon at a flat angle (|cos H| beyond 0.9), the crossing is instead reckoned at
// its own moment of the whole date, within about two minutes of the sun's upper limb under
// standard refraction; a sun that only touches the horizon there gives eiAurinkoaikaa.
// Non-finite coordinates give eiAurinkoaikaa.
[[nodiscard]] double an_auringonlasku(double pituus, double leveys, const platform::Date &paiva, bool nousu, qint64 tuntisiirtyma);

// A day's sunrise and sunset as sun times, both or neither (eiAurinkoaikaa).
struct Aurinkoajat {
    double nousu;
    double lasku;
};
// The day's two of an_auringonlasku. Where only one of them happens, as on the morning on which
// midnight sun begins (the rise that ends the last short night, and no set in the evening), the
// day has the other end of that short day or night too where both fall on the day's own clock
// (its 24 hours from midnight at the hour offset): the sun sets at 00:40 and rises at 01:30.
// Otherwise it has neither.
[[nodiscard]] Aurinkoajat an_paivanAurinkoajat(double pituus, double leveys, const platform::Date &paiva, qint64 tuntisiirtyma);

// Fills the locality table; every call after the first leaves it as it is.
void an_asetaPaikkakunnat();

// The locality table: row i is the coordinate text, a tab and the locality's name
// ("24e57 60n11\tHelsinki" is row 42). Fills itself on first use.
[[nodiscard]] const QStringList &an_SuomenPaikkakunnat();

// One coordinate of a coordinate text in decimal degrees, negative for west and south:
// "23e53" is 23.8833…, "19w30" is -19.5, "33s15" is -33.25. A text holding "." is read as a plain
// number. Otherwise the first of the letters e, w, n, s found splits the text into degrees and
// minutes (further pieces are ignored; minutes are not limited to 0–59). No letter and no point
// gives 0. Never fails.
[[nodiscard]] double an_asteenosatDesimaalina(QStringView teksti);

// The rise-and-set text of a date at locality row `rivi` (App::pre_an_rivi): "☼", then the
// sunrise and the sunset of an_paivanAurinkoajat as H:MM (minutes cut, never rounded), each
// after two spaces; "—" for both where the day has neither. Times are Finnish clock times
// (summer time by viikkokalenteri::onkoKesaAika) whatever the computer's zone. Empty for a row
// outside the table or whose coordinate text has no space.
[[nodiscard]] QString an_nousuJaLaskuStringina(const platform::Date &paiva, qint64 rivi = oletusPaikkakunta);

// The day length at row `rivi`: "18h 56m" (no leading zeros), from the uncut times of
// an_paivanAurinkoajat, through midnight when the set comes before the rise; "–" when the day has
// neither, and for a row outside the table or without coordinates.
[[nodiscard]] QString an_paivanPituusStringina(const platform::Date &paiva, qint64 rivi = oletusPaikkakunta);

} // namespace auringonnousu
