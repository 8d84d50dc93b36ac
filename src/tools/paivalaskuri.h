#pragma once

#include "platform/date.h"

#include <QList>
#include <QString>

#include <optional>

// The date calculator's computations: the interval between two dates in seconds, days and
// breakdowns, the age of someone born on the earlier date, the working days of a span and the
// sum of a date and amounts. No widgets; the window writes what these return.
//
// The calculator holds the dates whose year its date fields can read back, 1 to 9999.
namespace paivalaskuri
{

inline constexpr int pieninVuosi = 1;
inline constexpr int suurinVuosi = 9999;
// Intervals and ages are not shown for years before this one.
inline constexpr int vuosiraja = 1754;

enum class Yksikko { Vuosi, Kuukausi, Viikko, Paiva };

// The unit word for the count: the singular for exactly 1, the plural otherwise.
[[nodiscard]] QString otsikko(Yksikko yksikko, qint64 maara);

// Every digit, grouped by three with the user's locale's group separator; 0 is "0".
[[nodiscard]] QString ryhmitelty(qint64 luku);

// The breakdown lines of a day count ("1 viikko, 3 päivää"); empty when the largest unit does
// not fit once. A year is 365 days and a month 30.
[[nodiscard]] QString viikkoina(qint64 paivat);
[[nodiscard]] QString kuukausina(qint64 paivat);
[[nodiscard]] QString vuosina(qint64 paivat);

// The age line of someone born on the earlier date, on the later one: "E syntyneen ikä on L",
// three spaces, then years, months and days above 0. Empty before the year floor, for the same
// day, and when no part is above 0.
[[nodiscard]] QString ika(const platform::Date &a, const platform::Date &b);

// Monday to Friday days from the start to the end, both included, that are no weekday holiday
// of the working-day set. Only the calendar dates count. A start after the end examines the
// start day alone.
[[nodiscard]] qint64 arkipaivat(const platform::Date &alku, const platform::Date &loppu);

// Everything the result area shows for two dates, given in either order. Before the year floor
// `ika` holds the floor message, the other texts are empty and the two counts with both boundary
// days are none: those fields keep what an earlier computation wrote.
struct Vali {
    QString sekunnit;
    QString minuutit;
    QString tunnit;
    QString paivat;
    QString viikot;
    QString kuukaudet;
    QString vuodet;
    QString ikaOtsikko;
    QString ika;
    std::optional<QString> paivatMukaanLukien;
    std::optional<QString> arkipaivat;
};
[[nodiscard]] Vali vali(const platform::Date &a, const platform::Date &b);

// How an amount row's amount goes onto the date.
enum class Laatu {
    Sekunnit, // days and weeks, as seconds on the seconds count
    Kuukaudet, // onto the month field
    Vuodet, // onto the year field
};
struct Lisays {
    Laatu laatu;
    qint64 maara;
};

// An amount row's amount: the leading number of the text times the unit's multiplier (days
// 86400, weeks 604800, months and years 1), cut toward zero; unit −1 (none) gives 0. None when
// the product is too large for any date the calculator holds.
[[nodiscard]] std::optional<qint64> rivinMaara(QStringView teksti, int yksikko);
[[nodiscard]] Laatu yksikonLaatu(int yksikko);

// The date plus the amounts in order, each on the result of the ones before, fields carrying
// over (31.1. + 1 month is 3.3.). None when a step leaves the years 1 to 9999.
[[nodiscard]] std::optional<platform::Date> lisaa(const platform::Date &alku, const QList<Lisays> &lisaykset);

} // namespace paivalaskuri
