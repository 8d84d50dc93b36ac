#pragma once

#include "paivatietoluokka.h"

#include <QList>
#include <QString>

// The Finnish election days of 2007…2031 (with the President's taking office in 2012 and 2024), each a
// flag day of its own year only.
namespace vaalimoduli
{

// The election table as holiday rows (MMDD, name, the flag-day mark, year, year) joined by a
// line feed; the names are looked up anew in the language in force.
[[nodiscard]] QString vaalipaivatiedot();

// Appends the records of the table to gvaalipaivat(). Start-up calls it once, right after the
// fixed-date holiday list is built; a second call would append a second copy.
void vaalitiedotLuoVaalipaivat();

// The election-day list: empty until vaalitiedotLuoVaalipaivat() has run, then 27 records in
// table order, never changed again.
[[nodiscard]] const QList<paivatietoluokka> &gvaalipaivat();

} // namespace vaalimoduli
