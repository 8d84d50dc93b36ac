#pragma once

#include <QString>

#include <optional>

class App;

namespace platform
{
class Date;
}

// The special-day list (dates the user marks from a month calendar, "OrveliaErityiset.txt") and
// the due-date list (dates a companion bookkeeping program writes, "Orveliaeraantyvat.txt"), both
// one date per line in the preferences folder.
namespace store
{

[[nodiscard]] QString erityisPaivienTiedosto();
[[nodiscard]] QString erapaivienTiedosto();

// The special-day list with the date added (its D.M.YYYY text as a new last line, even when it
// is listed already) or removed (the first line that reads as that date, with its line end;
// lines end in CR LF, LF or CR alike, and the rest of the list stays as it is).
[[nodiscard]] QString lisaaTaiPoistaErityispaivaListasta(const QString &lista, const platform::Date &paiva, bool poista);

// Reads the due-date file into App::erapaivat (line ends made LF) and sets
// App::eraPaivatOnHaettavissa; a missing or unreadable file changes neither. The month calendars
// are asked to repaint either way, and the desktop picture when it follows data changes. False
// when the file is there but could not be read, for the caller to tell.
bool haeErapaivat(App &app);

// Reads the special-day file into App::erityisPaivat, at start-up. App::erityisPaivaTiedostoOnOlemassa
// tells that the file was found and read: only then may the user toggle special days, so a file
// that exists but cannot be read is never overwritten. False for such a file, for the caller to tell.
bool haeErityisPaivat(App &app);

// Adds (poista false) or removes (poista true) a special day, asks the month calendars to
// repaint and writes the file. Returns false when the file could not be written, and when it is
// there but was not read at start-up or is not UTF-8: it is then left as it is. A file that
// another program changed since it was read or written is merged first, line by line
// (yhdistaTeksti: base as last read or written, the list's now, the file's now).
bool LisaaTaiPoistaErityispaiva(App &app, const platform::Date &paiva, bool poista);

// Writes App::erityisPaivat as the whole special-day file, atomically, merged as
// LisaaTaiPoistaErityispaiva says; App::erityisPaivatKirjoittamatta tells whether the file then
// lacks the list. False when it does.
bool tallennaErityisPaivat(App &app);

} // namespace store
