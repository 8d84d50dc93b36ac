#pragma once

#include <QString>

// Easter Sunday by Gauss's rule (Gregorian, 1584…2099) and the six days at a fixed distance
// from it. Dates are short date texts D.M.YYYY; the empty text is "no date".
namespace paasiainen
{

// Easter Sunday of the year, from 22 March to 25 April; the empty text outside 1584…2099.
[[nodiscard]] QString paasiaispaiva(int vuosi);

// Gauss's century constants M and N of the year's band (1583…2099); 0 outside every band.
[[nodiscard]] int annaXarvo(int vuosi);
[[nodiscard]] int annaYarvo(int vuosi);

// The days relative to an Easter Sunday given as a short date text; the empty text when the
// text is not a short date (so also for the empty Easter of a year without one).
[[nodiscard]] QString laskiaissunnuntai(QStringView paasiainen); // Shrove Sunday, −49
[[nodiscard]] QString laskiastiistai(QStringView paasiainen); // Shrove Tuesday, −47
[[nodiscard]] QString pitkaperjantai(QStringView paasiainen); // Good Friday, −2
[[nodiscard]] QString paasiasimaanantai(QStringView paasiainen); // Easter Monday, +1
// Ascension Day, +39; in the years in which Finnish law held it on a Saturday (1973–1990,
// viikkokalenteri::onkoLauantaipyhienVuosi) +34, the Saturday five weeks after Easter.
[[nodiscard]] QString helatorstai(QStringView paasiainen);
[[nodiscard]] QString helluntai(QStringView paasiainen); // Whit Sunday, +49

} // namespace paasiainen
