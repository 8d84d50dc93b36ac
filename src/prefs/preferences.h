#pragma once

#include "state/preferenssienpohja.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class App;

// Reading the settings of App from the preferences file at start-up and writing them back at quit.
namespace prefs
{

// How reading the preferences file at start-up went.
struct Lukutulos {
    enum class Tila {
        Luettu, // read, or there is no file yet
        Lukematon, // the file could not be read: it is kept, and quitting does not replace it
        Varmuuskopioitu, // the file held no preferences: its copy is kept beside it
    };
    Tila tila = Tila::Luettu;
    QString tiedosto; // the file that was read, when one exists
    QString kopio; // Varmuuskopioitu: the copy, "<file>.bak" or a numbered name beside an older one
};

// Start-up: reads the preferences file into the settings of `app`, which hold their start values.
// A setting without a record keeps its value; a malformed record is skipped or read as its form's
// fallback, and reading always goes on. A file that exists but cannot be read sets
// App::preferenssejaEiTallenneta, so that quitting does not replace it. A file that reads but is
// no preferences text (empty, binary, cut before its first record) is copied to "<file>.bak"
// before quitting replaces it, or beside an older copy under a numbered name ("<file>.bak-2"),
// never over one; when the copy fails, it is treated as unreadable.
[[nodiscard]] Lukutulos luePreferenssit(App &app);

// The message that tells the user of a reading that was not plain; empty for Tila::Luettu.
[[nodiscard]] QString lukuilmoitus(const Lukutulos &tulos);

// Reads a preferences text: the current form when it begins with the version record (letter case
// ignored) or holds the record marker, else the older line-per-setting form. False when the text
// is neither: no version record, no marker and no line with a key of the older form.
bool luePreferenssiteksti(App &app, QStringView text);

// The older line-per-setting form: key, comma and value on each line, any line ends. False when
// no line holds a key of that form.
bool luePreferenssit_ov6(App &app, QStringView text);

// The keys whose number in `app` lies outside the range that reading clamps it to: none after
// reading any text into settings that start in range.
[[nodiscard]] QStringList rajojenUlkopuolella(const App &app);

// The preferences text of the current settings: the version record "Orvelia7Pref,1", then one
// record per setting, each after the marker "</tqvOrveliaPref>".
[[nodiscard]] QString preferenssiteksti(const App &app);

// Quit: writes the preferences file atomically, unless App::preferenssejaEiTallenneta is set.
// False when the file could not be written; the old file then stays as it was.
//
// What the file read at start-up held that this version does not know, records under keys a
// newer version wrote among them, is written back as it was, byte for byte, after the settings.
// A file that another program changed since start-up is read again first: a setting it changed
// and this run did not is written as the other wrote it, a record it added under a key this
// version does not know is kept, and one it removed stays removed. A file changed so that it
// can no longer be read is not written over (false); one changed into anything but the current
// form (an older version's file, another program's text) is kept beside it first, as at
// start-up, and `ilmoitus` then gets the message that names the copy; when that copy fails, it
// is not written over (false). The file's stamp is looked at once more right before the new file
// takes its place, and a change found then is read and merged in the same way.
bool talletapreferenssit(App &app, QString *ilmoitus = nullptr);

} // namespace prefs
