#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>

namespace platform
{
class Date;
}

// The name-day store: the name days of the Finnish, Finland-Swedish and Orthodox calendars in
// day cells, filled once at start-up from the built-in month lists (almanac/data/), with the
// look-up by day and the search by name.
//
// A name-day record is one line: the date MMDD, TAB, the name, TAB, the last valid year, TAB,
// the first valid year, and in some records one more TAB (an empty fifth field nobody reads).
// A year is four digits or empty; empty (or 0) is no bound, both bounds are included, and 9999
// is an ordinary year. A day cell holds its day's whole records in list order, joined by
// rivinvaihto; the cells of day 0, month 0 and of days a month lacks stay empty.
namespace nimipaivatiedot
{

// Calendar codes. Any other code chooses no table: the look-ups and the search then answer
// with the empty text.
inline constexpr qint64 Suomi = 0;
inline constexpr qint64 Ruotsi = 1;
inline constexpr qint64 Orto = 2;

// Separates the records of a month text and of a day cell, and the lines of a search result.
inline constexpr QChar rivinvaihto = u'\n';

// One calendar's day cells, indexed [month 0..12][day 0..31].
using Paivasolut = std::array<std::array<QString, 32>, 13>;

struct Nimipaivataulut {
    Paivasolut nimipaivatSuomi;
    Paivasolut nimipaivatRuotsi;
    Paivasolut nimipaivatOrto;

    // The table of a calendar code, or nullptr for any other code.
    [[nodiscard]] const Paivasolut *taulu(qint64 kalenteri) const;
    [[nodiscard]] Paivasolut *taulu(qint64 kalenteri);
};

// Files every record of one month text into the month's row of one calendar's table, each
// under the day of its date's third and fourth characters; the month is the argument's, not
// the date's. A record is appended to its cell after a rivinvaihto when the cell holds one
// already. A line whose day is not 1 to 31, a month outside 1 to 12 and an unknown calendar
// code file nothing; skipped records are logged.
void taytaVektori(Nimipaivataulut &taulut, qint64 kuukausi, qint64 kalenteri, QStringView kuukausiteksti);

// Files all 36 month lists (Finnish, Swedish, Orthodox; January to December) into the tables.
void lataaNimipaivat(Nimipaivataulut &taulut);

// The names of every record of the day, each followed by ", " (the last one too), in cell
// order; the empty text when the day has none. A month outside 0 to 12 or a day outside 0 to 31
// gives the empty text.
[[nodiscard]] QString gnimipaivatieto(const Nimipaivataulut &taulut, qint64 kalenteri, qint64 kuukausi, qint64 paiva);
// The same, but only the records valid in the year: first valid year at most the year and last
// valid year 0 or at least the year.
[[nodiscard]] QString gnimipaivatieto(const Nimipaivataulut &taulut, qint64 kalenteri, qint64 kuukausi, qint64 paiva, qint64 vuosi);

// The names shown for a day in one calendar, as the calendar views and the transfer to the
// desktop's calendar give them: the names valid in the day's own year (a name moved to another
// day is shown on its old day up to its last valid year and on its new day from its first),
// joined by ", " with none after the last; the empty text when the day has none.
[[nodiscard]] QString paivanNimet(const Nimipaivataulut &taulut, qint64 kalenteri, const platform::Date &paiva);

// The days of a name in one calendar. "Nimi" finds the whole name, "Nim*" names that begin and
// "*imi" names that end with the text; a star anywhere else finds nothing. Letter case is
// ignored. One line per hit, in month, day and cell order, joined by rivinvaihto with none
// after the last: "DD.MM." followed by the record from the TAB before its name to its end
// (TAB, name, TAB, last valid year, TAB, first valid year, and the closing TAB where the record
// has one). A whole-name search gives at most one line per day. The empty text when nothing
// is found.
[[nodiscard]] QString gMilloinNimiPaiva(const Nimipaivataulut &taulut, QStringView nimi, qint64 kalenteri);

// The program's own tables, filled by nimipaivatiedotLuoNimipaivat.
[[nodiscard]] const Nimipaivataulut &nimipaivat();

// Loads the built-in name days into the program's tables; called at start-up, before any
// look-up. Later calls do nothing, so no record is ever filed twice; a call from another thread
// while the tables are being loaded waits until they are.
void nimipaivatiedotLuoNimipaivat();

// The look-ups and the search on the program's tables.
[[nodiscard]] QString gnimipaivatieto(qint64 kalenteri, qint64 kuukausi, qint64 paiva);
[[nodiscard]] QString gnimipaivatieto(qint64 kalenteri, qint64 kuukausi, qint64 paiva, qint64 vuosi);
[[nodiscard]] QString gMilloinNimiPaiva(QStringView nimi, qint64 kalenteri);

} // namespace nimipaivatiedot
