#pragma once

#include "store/paivatietue.h"
#include "ui/ristiriidat.h"

#include <QList>
#include <QString>

#include <array>

namespace platform
{
class Date;
}

// The day-entry window's side of the day record, without widgets: the rows of its entry list and
// the texts of its time, duration and reminder fields.
//
// A row is one event entry as nine text cells. The record itself is read and written by the
// store's codec (store::PaivaTietue), which is the one place where separators typed or pasted
// into a field are cleaned out; this layer only spreads an entry over the cells and gathers it
// back. Cell 7 keeps the description's line breaks as the two characters "\n", as the list holds
// it; every other cell is the entry's field as text.
namespace tapahtumarivit
{

enum Sarake {
    AikaSarake = 0, // start time HH:MM
    TekstiSarake = 1, // event text
    MuistutusSarake = 2, // reminder flag "1"/"0"
    AaniSarake = 3, // sound flag "1"/"0"
    EtukateenSarake = 4, // lead minutes of the reminder, as typed
    KestoSarake = 5, // duration "PT1H30"
    TunnisteSarake = 6, // identifier
    KuvausSarake = 7, // description, line breaks as "\n"
    VariSarake = 8, // marking colour "&hRRGGBB", empty for none
    Sarakkeita = 9
};

using Rivi = std::array<QString, Sarakkeita>;

// A day as the window shows it: the message with real line breaks (LF) and the entry rows.
struct Paiva {
    QString viesti;
    QList<Rivi> rivit;

    friend bool operator==(const Paiva &, const Paiva &) = default;
};

// Whether the text is a marking colour's text: "&h" and six hexadecimal digits, letter case free.
[[nodiscard]] bool OnkoVari(QStringView teksti);

// Line breaks (CR LF, CR, LF) as the two characters "\n", and back to LF.
[[nodiscard]] QString returnitErikoismerkeiksi(QStringView teksti);
[[nodiscard]] QString erikoismerkitReturneiksi(QStringView teksti);
// Check-box values as "1"/"0"; only "1" reads as ticked.
[[nodiscard]] QString arvoNumeroksi(bool arvo);
[[nodiscard]] bool arvoTotuusarvoksi(QStringView teksti);

// An entry as a row. Field 7 splits at "|": identifier and colour; a lone text of 9 or more
// characters is an identifier, a shorter one that is a colour text is a colour, anything else
// (and a field with two or more "|") leaves both cells empty.
[[nodiscard]] Rivi riviMerkinnasta(const store::TapahtumaMerkinta &merkinta);
// A row as an entry: field 7 is the identifier, or the identifier, "|" and the colour. A "|" in
// the identifier cell becomes a space and a colour cell that is no colour text is left out, so
// that no cell can change the field's form.
[[nodiscard]] store::TapahtumaMerkinta merkintaRivista(const Rivi &rivi);
// The entry text of a row, eight fields joined by "†" (what the duplication window takes).
[[nodiscard]] QString merkintaTeksti(const Rivi &rivi);

// Reads a day record (one line of the store; the empty text for a day without one). A "‡" left
// in an old message reads as a line break; fields after the eighth belong to the description,
// as the store reads them.
[[nodiscard]] Paiva lueTietue(QStringView tietue);
// Sorts rows by their start-time cell as text, ascending; rows with equal cells keep their order.
void lajittele(QList<Rivi> &rivit);
// The day a window writes back: its own day `oma`, with what the store holds now (`nyt`)
// wherever the user left the day as the window read or last wrote it (`pohja`), by the store's
// rules (store::yhdistaTietue: an entry known by its identifier). The rows come sorted by start
// time.
[[nodiscard]] Paiva yhdistaPaiva(const Paiva &pohja, const Paiva &oma, const Paiva &nyt);
// A cell of an event, known by its identifier, or the day's message (no identifier, Sarakkeita
// for the cell), that the user and another window or program both changed since the window read
// the day, each to a value of its own (store::molemmatMuuttivat); or an event that the user
// changed and the other deleted (poistettu for the cell).
struct RistiriitaSolu {
    static constexpr int poistettu = -1;

    QString tunniste;
    int sarake = Sarakkeita;

    friend bool operator==(const RistiriitaSolu &, const RistiriitaSolu &) = default;
};
// The message, then the cells of the user's rows that the three days hold under one identifier
// each, in the user's row order and each row's cells in column order.
[[nodiscard]] QList<RistiriitaSolu> ristiriidat(const Paiva &pohja, const Paiva &oma, const Paiva &nyt);
// Whether yhdistaPaiva keeps both values of the cell (the event's text, its description, the
// message); of any other cell, and of an event the other deleted, it keeps the user's.
[[nodiscard]] bool yhdistyy(int sarake);
// The user's day takes the other's value of the cell, or leaves out the event the other deleted:
// the user's answer to keep the other's.
void otaToisen(Paiva &oma, const Paiva &nyt, const RistiriitaSolu &ristiriita);
// The cell as the day entry asks about it or tells of it: the event by its time and text in the
// window, the cell by the heading of its field, the values as the fields show them.
[[nodiscard]] ::Ristiriita naytettavaRistiriita(const RistiriitaSolu &ristiriita, const Paiva &oma, const Paiva &nyt);

// Whether two days hold the same message and the same rows, in whatever order.
[[nodiscard]] bool samaPaiva(const Paiva &a, const Paiva &b);
// The date key of the window's date field DD.MM.YYYY: the year as written, then month and day in
// two digits. The empty text when the field does not have three parts.
[[nodiscard]] QString paivaAvainKentasta(QStringView pvkentta);
// The day record of the window: key, message and the rows in the order given. Empty (onTyhja)
// when there are no rows and the message is empty.
[[nodiscard]] store::PaivaTietue kokoaTietue(const QString &avain, const QString &viesti, const QList<Rivi> &rivit);
// The record's line: rows sorted by start time; the empty text for no rows and no message.
[[nodiscard]] QString keraaTiedotKentiltatekstiksi(QStringView pvkentta, const QString &viesti, QList<Rivi> rivit);

// Time and duration fields. Texts read by their numeric value; an empty text is 0.
//
// The start-time cell: hours and minutes each in at least two digits ("09:05").
[[nodiscard]] QString aikaSolu(QStringView tunnit, QStringView minuutit);
// The duration cell: "PT", the whole hours, "H", then the minutes in two digits when above 0
// ("PT1H30", "PT2H05", "PT2H", "PT0H45").
[[nodiscard]] QString kestoSolu(QStringView tunnit, QStringView minuutit);

struct Kentat {
    QString tunnit;
    QString minuutit;

    friend bool operator==(const Kentat &, const Kentat &) = default;
};
// The start-time cell into its fields: the text before the first ":" and between the first and
// the second (empty when there is none), unchanged.
[[nodiscard]] Kentat aikaKentiksi(QStringView solu);
// The duration cell into its fields: "PT2H05" gives 2 and 05, "PT2H" gives 2 and "00".
[[nodiscard]] Kentat kestoKentiksi(QStringView solu);

// The decimal text of a field's whole numeric value: "07" gives "7", the empty text "0".
[[nodiscard]] QString kokonaislukuna(QStringView teksti);
// A left hours field: its whole number without leading zeros; "0" outside 0 to 23.
[[nodiscard]] QString tunnitNormaaliksi(QStringView teksti);
// A left minutes field: two digits; "00" outside 0 to 59.
[[nodiscard]] QString minuutitNormaaliksi(QStringView teksti);
// One step of the hour arrows: up from 23 gives 0, down from 0 gives 23.
[[nodiscard]] QString tuntiAskel(QStringView teksti, bool ylos);
// One step of the minute arrows by 1 or 5, round the hour without carrying into it, two digits.
[[nodiscard]] QString minuuttiAskel(QStringView teksti, bool ylos, int askel);

// The reminder's lead cell in its field: minutes before the start as stored; a negative lead (a
// calendar file's alarm after the start, "-60") as its minutes without the sign, said after the
// start. And the cell the field gives back, the sign restored for a lead above 0 after the start.
struct Etukateen {
    QString minuutit;
    bool alunJalkeen = false;

    friend bool operator==(const Etukateen &, const Etukateen &) = default;
};
[[nodiscard]] Etukateen etukateenKentalle(QStringView solu);
[[nodiscard]] QString etukateenSoluksi(const Etukateen &kentta);

// The end moment of an event: date D.M.YYYY (three "."-separated parts, else the empty text),
// start hour and minute, duration hours and minutes; the sum carries into days, months and years.
// The short date, a blank and HH:MM ("17.12.2026 01:15").
[[nodiscard]] QString AnnaLoppuAika(QStringView paiva, QStringView alkuTunnit, QStringView alkuMinuutit, QStringView kestoTunnit, QStringView kestoMinuutit);

// The record that carries a moved row to its new moment: the new date's key, no message, and the
// row's entry with the new start time; every other field as the row has it.
[[nodiscard]] store::PaivaTietue siirrettyTietue(const Rivi &rivi, const platform::Date &uusiHetki);

// The name a colour gets when its name is taken by another colour: a last "-" part with a number
// above 0 counts up ("Punainen-3" gives "Punainen-4"), anything else gets "-1".
[[nodiscard]] QString seuraavaVarinNimi(QStringView nimi);

} // namespace tapahtumarivit
