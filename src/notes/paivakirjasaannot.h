#pragma once

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The diary's rules that need no database or window: the rows of its day list, the day steps
// and the month grid's clicks and month steps.
namespace paivakirjasaannot
{

// A Date of the given day, set as day 15, year, month, day so that no step runs over a month end.
[[nodiscard]] platform::Date paivaksi(int vuosi, int kuukausi, int paiva);
// The day of an SQL date text YYYY-MM-DD; none unless the text splits into three numbers at "-"
// naming a real day.
[[nodiscard]] std::optional<platform::Date> sqlPaivasta(QStringView sqlpaiva);

// The day's heading: its long Finnish date with every word capitalised, "Maanantai 1. Tammikuuta 2024".
[[nodiscard]] QString pitkaPaiva(const QDate &paiva);

// The three cells of a row of the list of all days: the SQL date, "Ma 2024-01-01", the count.
// None for a stored date that is not a date. The weekday is its abbreviation among `lyhenteet`,
// which a list's fill reads once for all its rows.
[[nodiscard]] std::optional<QStringList>
kaikkienRivi(QStringView sqlpaiva, qint64 merkkeja, const std::array<QString, 7> &lyhenteet = viikkokalenteri::viikonpaivienLyhenteet());
// The cells of a row of search hits: the SQL date, "Ma 1.1.2024", the count.
[[nodiscard]] std::optional<QStringList>
hakuRivi(QStringView sqlpaiva, qint64 merkkeja, const std::array<QString, 7> &lyhenteet = viikkokalenteri::viikonpaivienLyhenteet());

// The day a step of `paivia` days from the open day reaches; none when no day is open.
[[nodiscard]] std::optional<platform::Date> paivaAskel(QStringView avattuSqlpaiva, int paivia);

using PaivaMatriisi = std::array<std::array<int, 8>, 8>;
// The day of a released grid cell of the shown month: a week number stands for that week's
// Monday, row 2's days above 7 belong to the month before and the last rows' days below 16 to
// the month after. None for the title and weekday rows and for cells outside the grid.
[[nodiscard]] std::optional<platform::Date> ruudunPaiva(const PaivaMatriisi &matriisi, int vuosi, int kuukausi, int sarake, int rivi);

enum class Kuukausiaskel { Siirto, Varoitus, EiMitaan };
struct KuukausiSiirto {
    Kuukausiaskel askel = Kuukausiaskel::EiMitaan;
    int maara = 0;
    int yksikko = 1; // 1 months, 2 years
};
// The month buttons' step from the shown month: Shift four months, Alt a year, both nothing.
// Going back never leaves 1754 nor starts before it: those give the warning.
[[nodiscard]] KuukausiSiirto kuukausiSiirto(int vuosi, int kuukausi, bool taakse, bool shift, bool alt);

} // namespace paivakirjasaannot
