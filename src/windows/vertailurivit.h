#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace store
{
struct PaivaTietue;
}

// The compare window's rows, without widgets: reading event-store files into one list of day
// messages and event entries, sorting, duplicate marking, weeding, and turning the chosen rows
// back into a store text through the store's own codec.
namespace vertailurivit
{

// Cells 1 to 10 of a row: date key, message (its stored "‡" as CR), then the eight fields of an
// event entry (start, text, reminder, sound, minutes before, duration, identifier, description).
// Cell 0 is the check box column and holds no text.
enum Solu { Avain = 1, Viesti, Alku, Teksti, Muistutus, Aani, Ennen, Kesto, Tunniste, Selitys, Soluja };

// A row keeps its cells one after another in one text: a list of 10⁵ rows costs one allocation
// per row, not one per cell.
struct Rivi {
    Rivi() = default;
    // A row of the cells 1 to 10 (index 0 is not used).
    explicit Rivi(const std::array<QStringView, Soluja> &solut);

    // Cell 1 to 10; a view that lasts while the row is not changed.
    [[nodiscard]] QStringView solu(int solu) const
    {
        return QStringView(m_teksti).sliced(m_loput[std::size_t(solu - 1)], m_loput[std::size_t(solu)] - m_loput[std::size_t(solu - 1)]);
    }
    void asetaSolu(int solu, QStringView teksti);

    bool merkitty = false;
    bool kursiivi = false; // cells 1-4 and 10 drawn italic: the row repeats the next one
    // The entries of the row's record that give no row (those with no start, text or reminder
    // flag: the import's entries that keep an all-day event's identifier), joined by "‡" as
    // stored. The record's first row carries them, so that they are saved with it; a row marked
    // as the twin of the next hands them on to that row.
    QString mukana;
    // The field editor's last change of a cell of the row, counted through its list
    // (Vertailumalli); 0 for none.
    quint32 muokkaus = 0;
    friend bool operator==(const Rivi &, const Rivi &) = default;

private:
    QString m_teksti;
    // Where each cell ends in the text; cell 0 ends at 0. A text file holds at most 256 MiB.
    std::array<qint32, Soluja> m_loput {};
};

} // namespace vertailurivit

// Rows move as plain memory when a list of them grows or is sorted.
Q_DECLARE_TYPEINFO(vertailurivit::Rivi, Q_RELOCATABLE_TYPE);

namespace vertailurivit
{

// The rows of a file's text (lines end in CR LF, LF or CR): a message row for each non-empty
// message, an event row for each entry with a start, a text or a reminder flag (store::onTapahtuma);
// the other entries of a record ride on its first row (Rivi::mukana). Marks are cleared.
[[nodiscard]] QList<Rivi> lueTeksti(QStringView teksti);

// Date order: rows ascending by cells 1 to 10, one after another, compared case-sensitively (for
// texts without control characters the order of the cells joined with TAB), the same rule the
// duplicate test uses. Every row comes back unmarked and plain.
void lajittele(QList<Rivi> &rivit);

// Flags each row whose cells 1-4 and 10 equal the next row's: unmarked and italic, its carried
// entries moved onto the next row, so that weeding it loses none; the others are marked. Returns
// the flags, one per row.
[[nodiscard]] QList<bool> merkitseDuplikaatit(QList<Rivi> &rivit);

// Removes the unmarked rows; the flags become all false, one per remaining row.
void poistaMerkitsemattomat(QList<Rivi> &rivit, QList<bool> &liput);

// The store text of the rows whose mark equals `merkitty`: a message row (message set, start
// empty) gives a day message, any other row with an entry field set an event entry, each with the
// entries it carries, so that the rows of a store text give that text back. Cells pass through the store codec, so no separator
// or line break in a cell forges or splits a record, and a row whose key is not a date gives
// nothing. Records merged and sorted as the store keeps them.
[[nodiscard]] QString muotoile(const QList<Rivi> &rivit, bool merkitty);

// What a save into the store changes: `pohja` is the store text as the list read it, `oma` the
// text of the rows saved (both as muotoile gives them) and `nyt` the store's record of a date now.
// A date whose records the rows left as they were is not touched; on any other the user's changes
// are merged with the store's record (store::yhdistaTietue), and the record is given when it
// differs from the store's; the entries of a store record that gives no row at all stay in it.
// An empty record with its key removes the date.
[[nodiscard]] QList<store::PaivaTietue> varastonMuutokset(const QString &pohja, const QString &oma, const std::function<QStringView(quint32 avain)> &nyt);

// The field editor's display of a row's cells.
// Date key 20240305 as 05.03.2024: its last two, fifth and sixth, and first four characters.
[[nodiscard]] QString muutaPaivaykseksi(const QString &avain);
// Duration PT1H30 as 1:30, PT2H as 2:00, the empty duration as :00.
[[nodiscard]] QString muutaKellonAjaksi(const QString &kesto);
// A stored break ("\n ", "\n") and a CR as the line break of a text area.
[[nodiscard]] QString erikoismerkitReturneiksi(const QString &teksti);

// What the user's typing writes back; no value leaves the cell with the last value written.
// The date key of a D.M.YYYY text (a year below 100 in this century).
[[nodiscard]] std::optional<QString> paivaAvaimeksi(const QString &teksti);
// The start time HH:MM, 00:00 to 23:59 or the day's end 24:00, so that entries keep their time
// order: 9 gives 09:00, 9:3 09:30, 12:345 12:34 and :30 00:30. Hours above 24 wrap round by 24
// and minutes above 60 by 60: 930 (hour 93) gives 21:00, 25:00 01:00, 48:00 24:00, 7:75 07:15 and
// 99:99 03:39. What names no time of day, as 24:30, 12:60 or letters, gives none.
[[nodiscard]] std::optional<QString> aloitusajaksi(const QString &teksti);
// The duration of "h", "h:m" or "h:mm" (PT2H, PT1H30, PTH30); `virheellinen` for two colons or more.
struct KestonMuutos {
    std::optional<QString> arvo;
    bool virheellinen = false;
};
[[nodiscard]] KestonMuutos kestoksi(const QString &teksti);
// A text area's line breaks as the stored "\n".
[[nodiscard]] QString returnitErikoismerkeiksi(const QString &teksti);

} // namespace vertailurivit
