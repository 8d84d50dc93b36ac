#pragma once

#include <QList>
#include <QString>

#include <array>

// The compare window's rows, without widgets: reading event-store files into one list of day
// messages and event entries, sorting, duplicate marking, weeding, and turning the chosen rows
// back into a store text through the store's own codec.
namespace vertailurivit
{

// Cells 1 to 10 of a row: date key, message (its stored "‡" as CR), then the eight fields of an
// event entry (start, text, reminder, sound, minutes before, duration, identifier, description).
// Cell 0 is the check box column and holds no text.
enum Solu { Avain = 1, Viesti, Alku, Teksti, Muistutus, Aani, Ennen, Kesto, Tunniste, Selitys, Soluja };

struct Rivi {
    std::array<QString, Soluja> solut;
    bool merkitty = false;
    bool kursiivi = false; // cells 1-4 and 10 drawn italic: the row repeats the next one
    friend bool operator==(const Rivi &, const Rivi &) = default;
};

// The rows of a file's text (lines end in CR LF, LF or CR): a message row for each non-empty
// message, an event row for each entry whose start, text or reminder is set. Marks are cleared.
[[nodiscard]] QList<Rivi> lueTeksti(QStringView teksti);

// Date order: rows ascending by cells 1 to 10 joined with TAB, compared case-sensitively, the same
// rule the duplicate test uses. Every row comes back unmarked and plain.
void lajittele(QList<Rivi> &rivit);

// Flags each row whose cells 1-4 and 10 equal the next row's: unmarked and italic; the others
// are marked. Returns the flags, one per row.
[[nodiscard]] QList<bool> merkitseDuplikaatit(QList<Rivi> &rivit);

// Removes the unmarked rows; the flags become all false, one per remaining row.
void poistaMerkitsemattomat(QList<Rivi> &rivit, QList<bool> &liput);

// The store text of the rows whose mark equals `merkitty`: a message row (message set, start
// empty) gives a day message, an event row (text and a start or a duration set) an event entry. Cells pass
// through the store codec, so no separator or line break in a cell forges or splits a record, and
// a row whose key is not a date gives nothing. Records merged and sorted as the store keeps them.
[[nodiscard]] QString muotoile(const QList<Rivi> &rivit, bool merkitty);

} // namespace vertailurivit
