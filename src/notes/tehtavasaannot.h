#pragma once

#include "state/tehtavalista.h"
#include "ui/ristiriidat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The to-do window's rules on its task table, without widgets: the texts of a row, which rows
// the filters let through, bold deadlines, urgency colours and the choice lists.
namespace tehtavasaannot
{

// Pieces of an SQL date-time text ("2024-03-05 14:07:00"): 1 "05.03.2024", 2 "14", 3 "07",
// 4 "00", 5 "14:07", 6 "14:07:00", 7 "Ti  05.03.2024  14:07". Pieces are copied as they stand;
// a text lacking a piece the mode needs, or a mode outside 1 to 7, gives the empty text.
[[nodiscard]] QString palautaPaivaysTaiAika(QStringView sql, int tila);

// The cells of a task's row: 0 the id, 1 to 3 name, customer, category, 4 to 6 the SQL texts of
// creation, deadline and completion (the sort keys of 10/11, 8/9 and 12/13), 7 the description,
// 8 to 13 weekday and date-time pairs, 14 the daily-events date DD.MM.YYYY, 15 the notification flag.
inline constexpr int solujenMaara = 16;
[[nodiscard]] std::array<QString, solujenMaara> rivinSolut(const ToDoItem &tehtava);

// rivinSolut for the rows of a whole list: the weekday names are read from the catalog once, not
// for every date.
class Rivisolut
{
public:
    Rivisolut();
    [[nodiscard]] std::array<QString, solujenMaara> operator()(const ToDoItem &tehtava) const;

private:
    // Two letters each, Sunday first.
    std::array<QString, 7> m_viikonpaivat;
};

// Cells 1 to 13 are bold for an open task due before `raja` and for every task without a deadline.
[[nodiscard]] bool lihavoitu(const ToDoItem &tehtava, const platform::Date &raja);

// Urgent: open and due before a day from `nyt`; free: no deadline.
enum class Kiire { Normaali, Kiireellinen, Vapaa };
[[nodiscard]] Kiire kiire(const ToDoItem &tehtava, const platform::Date &nyt);

// A filter pop-up's choice: its selected row (0 all, 1 the separator, from 2 on a value, -1 none)
// and that row's text.
struct Suodatin {
    int rivi = 0;
    QString teksti;
};
// Whether the task gets a row; texts are compared without regard to case.
[[nodiscard]] bool nakyy(const ToDoItem &tehtava, bool naytaValmiit, const Suodatin &asiakas, const Suodatin &kategoria);

enum class Valinta { Asiakas, Kategoria };
// The distinct values of a field over all tasks, ascending without regard to case; texts that
// differ only in case are one value (the first in sorted order), the empty text is a value.
[[nodiscard]] QStringList valinnat(const QList<ToDoItem> &tehtavat, Valinta kentta);

// The column widths of the fourteen first columns from the stored widths and which optional
// columns (customer, category, creation, completion) are shown.
[[nodiscard]] QString sarakeleveydet(const QStringList &tallennetut, const std::array<bool, 4> &nayta);

// The deadline's time fields, 0 the hour and 1 the minute, read by their leading number (0 for
// none). At each change an hour above 23 becomes its remainder of 24, a minute above 59 that less
// 60, and a negative value "0" or "00": the replacement text, none when the text stands.
[[nodiscard]] std::optional<QString> korjattuAika(int kentta, QStringView teksti);
// The text a time field gets when it is left: the hour without leading zeros, the minute in two
// digits ("5" is "05", "" is "00").
[[nodiscard]] QString muotoiltuAika(int kentta, QStringView teksti);

// The number a time field holds: its leading number cut to a whole one, 0 for an empty field or
// one that holds no number.
[[nodiscard]] int aikakentanLuku(QStringView teksti);

// The time of day that the two time fields hold, read as the hour and the minute typed: the
// hour field's number and the minute field's, an empty minute being minute 0 ("9" beside nothing
// is 9:00, an empty hour beside "30" 0:30). None where neither field holds more than 0: both
// empty, or the "0" and "00" that leaving an empty field writes, which must not turn "no time"
// into midnight; a deadline then keeps the time it has.
struct Kellonaika {
    int tunti = 0;
    int minuutti = 0;
    bool operator==(const Kellonaika &) const = default;
};
[[nodiscard]] std::optional<Kellonaika> kenttienAika(QStringView tunti, QStringView minuutti);
// The deadline of a typed date and the time fields: the date read by viikkokalenteri::gOmaParsiPaiva
// at the time of the moment, then at the fields' time where they hold one; the seconds stay
// those of the moment. None when the text is no date.
[[nodiscard]] std::optional<platform::Date> kenttienDeadline(QStringView paivays, QStringView tunti, QStringView minuutti);

// The edit fields' texts, the time fields' and the reminder box's, as they stand.
struct Kentat {
    QString nimi;
    QString asiakas;
    QString kategoria;
    QString deadline;
    QString tunti;
    QString minuutti;
    QString paivittain;
    QString kuvaus;
    bool ilmoitus = false;
};
// Whether the fields hold the task, as they show it and as "+" would store them: the texts as they
// stand; the deadline as the day its field reads (viikkokalenteri::gOmaParsiPaiva) at the time the
// time fields hold (kenttienAika; none of it shows a deadline at midnight), no deadline for a text
// that is no date; the daily-events day, and with one the reminder. The done state and the
// creation and completion times are no field's.
[[nodiscard]] bool kentissa(const Kentat &kentat, const ToDoItem &tehtava);

// The address-like run of characters around a 1-based position of a text: the 0-based start and
// the length of the selection, none when there is no run of at least two characters. A run ends at
// a space, a double quote, angle brackets or a line end; characters other than "/", digits and
// the letters A to Z are trimmed off its ends.
struct Tekstivalinta {
    qsizetype alku = 0;
    qsizetype pituus = 0;
    friend bool operator==(const Tekstivalinta &, const Tekstivalinta &) = default;
};
[[nodiscard]] std::optional<Tekstivalinta> linkinValinta(QStringView teksti, qsizetype paikka);

// The address to open for a text: "mailto:" before a mail address, "http://" before "www.",
// "ftp://" before "ftp.", the text itself with the scheme http, https, ftp or mailto, or file
// with a local path ("file:///"); none for anything else. Schemes and prefixes ignore case.
[[nodiscard]] std::optional<QString> taydennettyOsoite(const QString &osoite);

// A field of a task that the user and another window or program both changed, as the window asks
// about it or tells of it: the task by its name in the window, the field by its heading, the
// values as the fields and the table show them.
[[nodiscard]] Ristiriita naytettavaRistiriita(const tehtavalista::Ristiriita &ristiriita, const QList<ToDoItem> &oma, const QList<ToDoItem> &nyt);

} // namespace tehtavasaannot
