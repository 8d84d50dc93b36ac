#pragma once

#include "tools/ajastusikkuna.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class AikaSeurantaLuokka;
class QDateTime;

// The time-tracking window's rules without widgets: the display mode of its unit boxes, the
// identifier of a new moment, the fields of a stored base moment, the texts of its list, text area
// and context menu, and the numbers its date and time fields offer.
namespace seurantaikkuna
{

using Kentta = ajastusikkuna::Kentta;

// The display mode of the eight unit boxes, in code order (real time, seconds … years): real time
// when its box is ticked, else the first ticked of seconds to years, and real time when none is.
[[nodiscard]] qint64 esitystapa(const std::array<bool, 8> &ruudut);

// The largest identifier of the moments; 0 when none is above 0. A new moment gets one more.
[[nodiscard]] qint64 MaksimiIDseurannassa(const QList<AikaSeurantaLuokka> &seurannat);

// The date fields (year, month, day) and the time fields (hour, minute, second) of a base moment
// text, each half only when it has three numbers; none at all unless the text has one blank.
struct Kentat {
    std::optional<std::array<QString, 3>> paivays;
    std::optional<std::array<QString, 3>> aika;
};
[[nodiscard]] Kentat TaytaPaivaysKentat(const QString &perusaika);

// The name as the list and the text area show it: "?" for an empty one.
[[nodiscard]] QString nakyvaNimi(const QString &nimi);
// A name as it is stored: without the tracked-time file's markers, which would split its record.
[[nodiscard]] QString tallennettavaNimi(const QString &nimi);

// The text area: a line per moment, the shown name, three blanks and the difference text at `nyt`.
[[nodiscard]] QString tekstialue(const QList<AikaSeurantaLuokka> &seurannat, const QDateTime &nyt);

// The context-menu items of a list row, from its identifier and name cells.
[[nodiscard]] QString poistoTeksti(const QString &id, const QString &nimi);
[[nodiscard]] QString isoIkkunaTeksti(const QString &id, const QString &nimi);

// The numbers a field's context menu offers, in order; the year 1904 to 2050.
[[nodiscard]] QStringList valikonArvot(Kentta kentta);

// What the entry fields and boxes hold: the day, month, year, hour, minute, second and name
// fields; the unit boxes in code order; the banner box.
struct Lomake {
    std::array<QString, 7> kentat;
    std::array<bool, 8> ruudut {};
    bool info = false;
    friend bool operator==(const Lomake &, const Lomake &) = default;
};
// The fields as a new window and "Tyhjennä kentät" leave them.
[[nodiscard]] Lomake tyhjaLomake();

// What the fields' typing leaves to store as the window closes: nothing while they hold what they
// were last filled with or stored as (`pohja`); else the moment they were loaded from, as
// "Päivitä" writes it, while the list still has it; else a new moment, as "Lisää" adds it, where
// a date, a time or a name was typed (boxes alone make none).
enum class Tallennettava { Ei, Paivitys, Lisays };
[[nodiscard]] Tallennettava tallennettava(const Lomake &nyt, const Lomake &pohja, bool ladattuListassa);

// The index in the list of the last moment with the identifier; none when no moment has it.
[[nodiscard]] std::optional<qsizetype> viimeinenNumerolla(const QList<AikaSeurantaLuokka> &seurannat, qint64 id);

} // namespace seurantaikkuna
