#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class App;

// The week notes of the week calendar window in the day-picture database: table tekstit, one
// row per week, keyed by the SQL date (YYYY-MM-DD) of the week's Monday, the note's RTF kept as
// one line of Base64. Every value goes to SQLite as a bound parameter; the database helpers
// report their own failures to the user.
namespace viikkotekstit
{

// The RTF of the week's note; empty when the week has none, none when the database cannot be
// read. The first row counts where several share the key.
[[nodiscard]] std::optional<QByteArray> hae(App &app, const QString &avain);

// Stores the note of the week: replaces the stored note, or adds one when the week has none.
// `tyhja` tells that the note has no text: the week's stored note is then deleted, and an empty
// note is never added. False when the database could not be read or changed.
bool tallenna(App &app, const QByteArray &rtf, const QString &avain, bool tyhja);

// What a window stores as a week's note, as tallenna takes it.
struct Tallennettava {
    QByteArray rtf;
    bool tyhja = false;
};
// Stores the week's note as tallenna does, never over a note another program stored since it was
// read: `yhdista` gets the note stored now (its RTF; empty for none) and gives what to store, or
// none to store nothing. The database takes the change only while the week's note is still the
// one read, which it checks in the same statement; when another program changed it in between,
// the note is read again and `yhdista` asked again, up to platform::textfile::replaceTries times.
// False when the database could not be read or changed, or the note kept changing.
bool tallennaYhdistaen(App &app, const QString &avain, const std::function<std::optional<Tallennettava>(const QByteArray &nyt)> &yhdista);

// The file the notes are kept in, as a message names it.
[[nodiscard]] QString tiedosto(const App &app);

// The note's text without its formatting, lines joined by LF; an RTF that cannot be read is empty.
[[nodiscard]] QString tekstina(const QByteArray &rtf);

} // namespace viikkotekstit
