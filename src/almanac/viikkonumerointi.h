#pragma once

#include <QStringView>

// ISO 8601 week numbers (weeks run Monday to Sunday; week 1 holds the year's first Thursday).
namespace viikkonumerointi
{

// The week number (1…53) of a date text: the program's short date D.M.YYYY, else any text the
// platform's date reading takes. A text that neither reads gives the week of today and sets the
// flag below.
[[nodiscard]] int mikaViikkoNumero(QStringView paivays);

// The week number of 31 December of the year: 1, 52 or 53.
[[nodiscard]] int vuodenviimeinenviikko(int vuosi);

// Set once a date text could not be read (the About window then asks the user to check the
// system's date format); nothing clears it during a run. The one-argument form stores it.
[[nodiscard]] bool gOmaParsiPaivaEpaonnistui();
void gOmaParsiPaivaEpaonnistui(bool epaonnistui);

} // namespace viikkonumerointi
