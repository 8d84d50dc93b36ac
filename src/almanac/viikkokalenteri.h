#pragma once

#include <QString>

#include <array>
#include <optional>

namespace platform
{
class Date;
}

// The calendar module's date rules: the program's date texts and their readers, weekday and
// month names and the long date phrases, the same-week test, the days fixed by a weekday in a
// window of dates, leap years and Finnish summer time. Free functions without state.
//
// Weekday numbers are those of platform::Date: 1 = Sunday … 7 = Saturday. A day that a rule
// does not give is the empty text, never an error.
namespace viikkokalenteri
{

// The program shows no year before this one; callers test the year and show the warning
// (VaroitusVuotta1754EdeltavastaAjasta in viikkokalenteri_ui.h).
constexpr int vuosiraja = 1754;

// Date texts -------------------------------------------------------------------------------

// The short date D.M.YYYY without leading zeros; a year below 100 is written plus 2000.
[[nodiscard]] QString g_pitkaVuosiShortDate(const platform::Date &paiva);

// Reads a short date: exactly three "."-separated fields, each read as a number (a field that
// is not a number reads 0); a year below 100 gets 2000 added. Day and month out of range carry
// (32.1.2024 is 1 February). The result keeps the time of day of the call. On failure returns
// false and leaves `paiva` untouched.
bool gOmaParsiPaiva(QStringView teksti, platform::Date &paiva);

// Reads the week calendar's date-search text: like gOmaParsiPaiva, but a year of 100…999 is
// refused, 1000…1753 becomes 1754 and an empty year field is the current year.
bool gOmaParsiPaivaPaivahaku(QStringView teksti, platform::Date &paiva);

// A date text of a day, a month and an empty year field ("22.12.", blanks around allowed)
// completed with `vuosi`, the year that the searching window shows: "22.12.2026", where the short
// date reading would take the empty year for 2000. Any other text comes back as it is: a typed
// year (two digits too) is read by the reader's rule, and "22.12", without its third field, stays
// no date.
[[nodiscard]] QString paivahakuVuodella(QStringView teksti, int vuosi);

// Reads the transfer date-time text: a date (the platform's date reading, else D.M.Y fields
// taken as they are) optionally followed by a blank and H:MM or H.MM. No date for a text that
// cannot be read.
[[nodiscard]] std::optional<platform::Date> shortdate2date(QStringView teksti);

// The system short date of a daily-event-store date key YYYYMMDD; a shorter key is read piece
// by piece as it falls.
[[nodiscard]] QString vvvvkkpp2paivays(QStringView avain);

// Names and long date phrases ---------------------------------------------------------------

// The catalog's name lists, each one text split at ",": weekdays Sunday first, in lower case and
// capitalised, and the twelve month-name stems.
[[nodiscard]] QString kViikonpaivatPieni();
[[nodiscard]] QString kViikonpaivatIso();
[[nodiscard]] QString kKuukaudet();

// Captions of the context-menu items that several calendar views share; the handlers compare
// the chosen item's text with the same function.
[[nodiscard]] QString gk_kontekstuaalimenu_avaapaivittaimerkinnat();
[[nodiscard]] QString gk_kontekstuaalimenu_avaapaivittaistapahtumat();
[[nodiscard]] QString gk_kontekstuaalimenu_avaaMerkkipaivat();
[[nodiscard]] QString gk_kontekstuaalimenu_avaaTehtavaLista();

// The weekday's name (1 = Sunday … 7 = Saturday), capitalised when `iso`. A number outside
// 1…7 gives the empty text and a warning in the log.
[[nodiscard]] QString gpalautaViikonpaiva(int viikonpaiva, bool iso);
// The lists' weekday abbreviations, Sunday first: each capitalised name's first two letters
// ("Su", "Ma" …). Read once for all the rows of a list, not from the catalog for every row.
[[nodiscard]] std::array<QString, 7> viikonpaivienLyhenteet();

// The long date phrase: "torstaina, 15. helmikuuta 2024" day first, "torstaina, helmikuun 15.
// päivänä 2024" month first; the weekday capitalised when `isoAlkukirjain`. The empty text when
// a translated name list lacks the entry.
[[nodiscard]] QString gPalautaPitkaPaivays(const platform::Date &paiva, bool paivaEnsin, bool isoAlkukirjain);
// The same for a short date text; the empty text when gOmaParsiPaiva refuses it.
[[nodiscard]] QString gPalautaPitkaPaivaysTekstista(QStringView teksti, bool paivaEnsin, bool isoAlkukirjain);
// The date in words, weekday first, as Finnish writes it whatever the system's locale:
// "maanantai 22. maaliskuuta 2027", in lower case, from the catalog's names. The empty text when
// a translated name list lacks the entry.
[[nodiscard]] QString paivaysSanoin(const platform::Date &paiva);

// Weeks -----------------------------------------------------------------------------------

// Whether the two dates lie in the same Monday-to-Sunday week, whatever their times of day.
[[nodiscard]] bool OnkoSamaViikko(const platform::Date &a, const platform::Date &b);

// Weekday-rule days and leap years -----------------------------------------------------------
// Each gives the day of the given year as a short date text; no year limits here (the years in
// which a day is observed are the holiday rules').

// Midsummer Day: the Saturday from 20 to 26 June.
[[nodiscard]] QString juhannus(int vuosi);
// Midsummer Eve: the Friday from 19 to 25 June.
[[nodiscard]] QString juhannusAatto(int vuosi);
// All Saints' Day: the Saturday from 31 October to 6 November.
[[nodiscard]] QString pyhainpaiva(int vuosi);
// Mother's Day: the second Sunday of May.
[[nodiscard]] QString aitienpaiva(int vuosi);
// Remembrance Day for the fallen: the third Sunday of May.
[[nodiscard]] QString kaatuneidenMuistopaiva(int vuosi);
// Father's Day: the second Sunday of November.
[[nodiscard]] QString isanpaiva(int vuosi);
// Finnish Nature Day: the last Saturday of August.
[[nodiscard]] QString SuomenLuonnonPaiva(int vuosi);
// The years in which Finnish law held Epiphany and Ascension Day on Saturdays (the law of 1972,
// undone from 1991).
constexpr int lauantaipyhatAlkaen = 1973;
constexpr int lauantaipyhatAsti = 1990;
[[nodiscard]] bool onkoLauantaipyhienVuosi(int vuosi);
// Epiphany: 6 January; in the years of onkoLauantaipyhienVuosi the Saturday from 6 to 12 January.
[[nodiscard]] QString loppiainen(int vuosi);
// The cat day: the Tuesday of ISO week 20 (the empty text only if that day were not in week 20).
[[nodiscard]] QString kissanpaiva(int vuosi);
// Whether the year has a 29 February (the Gregorian rule).
[[nodiscard]] bool onkokarkausvuosi(int vuosi);

// Summer time -------------------------------------------------------------------------------
// Finnish summer time by whole days: 2.4.–4.10.1942; from 1981 the last Sunday of March to the
// last Sunday of September (to 1995) or of October (from 1996). The hour of the change is not
// modelled.

// The first day of summer time as a short date, or the empty text for a year without it.
[[nodiscard]] QString kesaaikaalkaa(int vuosi);
// The day on which summer time ends, or the empty text.
[[nodiscard]] QString kesaaikapaattyy(int vuosi);
// Whether summer time is in force on the date's calendar day, as its sun times reckon it: true
// from the first day up to the day before the end day; in 1942, when the clocks went forward at
// the end of 2 April and back early on 4 October, from 3 April to 3 October. The time of day
// plays no part.
[[nodiscard]] bool onkoKesaAika(const platform::Date &paiva);

} // namespace viikkokalenteri
