#pragma once

#include <QString>

class App;

// Reading the settings of App from the preferences file at start-up and writing them back at quit.
namespace prefs
{

// Start-up: reads the preferences file into the settings of `app`, which hold their start values.
// A setting without a record keeps its value; a malformed record is skipped or read as its form's
// fallback, and reading always goes on. Returns false when a preferences file exists but cannot be
// read: then App::preferenssejaEiTallenneta is set, so that quitting does not replace that file.
bool luePreferenssit(App &app);

// Reads a preferences text: the current form when it begins with the version record (letter case
// ignored) or holds the record marker, else the older line-per-setting form.
void luePreferenssiteksti(App &app, QStringView text);

// The older line-per-setting form: key, comma and value on each line, any line ends.
void luePreferenssit_ov6(App &app, QStringView text);

// The preferences text of the current settings: the version record "Orvelia7Pref,1", then one
// record per setting, each after the marker "</tqvOrveliaPref>".
[[nodiscard]] QString preferenssiteksti(const App &app);

// Quit: writes the preferences file atomically, unless App::preferenssejaEiTallenneta is set.
// False when the file could not be written; the old file then stays as it was.
bool talletapreferenssit(const App &app);

} // namespace prefs
