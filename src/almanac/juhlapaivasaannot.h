#pragma once

#include <QList>
#include <QString>

#include <array>

class paivatietoluokka;

namespace platform
{
class Date;
}

// The one table of the movable holidays and observances (the days that follow Easter, the days
// fixed by a weekday in a window of dates, the summer-time changes), with the years in which
// each is named, its kinds, and the order in which the calendar views apply it together with
// the fixed-date list, the election days and the equinoxes and solstices.
//
// A name joins a day's names either by replacing them (the weekday-rule days and the six
// improved-calendar Easter names) or by being added after ", "; the summer-time changes are
// added after a line feed instead.
//
// The dates are Finnish law's: Midsummer Day and All Saints' Day on 24 June and 1 November up to
// 1954 and on their Saturdays from 1955; Epiphany and Ascension Day on their Saturdays from 1973
// to 1990 (viikkokalenteri::loppiainen, paasiainen::helatorstai).
namespace juhlapaivasaannot
{

// Who names the days: the views differ only in what they apply after the movable rules.
enum class Nimeaja {
    // The day information block: summer-time changes, fixed-date list, election days, equinoxes.
    PaivaTieto,
    // The scalable month canvas: summer-time changes, fixed-date list, election days.
    KuukausiKangas,
    // The month-page canvas: fixed-date list, election days, equinoxes.
    KuukausiSivu,
    // The picture calendar printing: fixed-date list and election days.
    Kuvakalenteri,
};

// The set of public holidays on weekdays.
enum class Arkipyhat {
    // Good Friday, Easter Monday, Ascension Day, Midsummer Day, All Saints' Day, Epiphany and
    // 1 January, 1 May, 6, 25 and 26 December, in every year (the Easter days where Easter exists).
    Merkinnat,
    // The same plus Midsummer Eve and 24 December: the date calculator's working-day count.
    Tyopaivalaskuri,
};

// A table by month (1…12) and day of month (1…31); month 0 and day 0 stay unused, so the views
// index it with a date's own month and day.
template<typename T>
using PaivaTaulu = std::array<std::array<T, 32>, 13>;

// The names and marks of every day of a year.
struct VuodenPaivat {
    // The day's names joined as the view joins them; empty for a day without names.
    PaivaTaulu<QString> paivanNimi;
    // Flag days: the movable flag days, the fixed-date records and the election days with
    // `Liputuspaiva`, each in the years in which it is a flag day.
    PaivaTaulu<bool> liputusPaivat {};
    // Public holidays that the views paint like Sundays (the Merkinnat set).
    PaivaTaulu<bool> arkipyhapaivat {};
};

// The names and marks of the year as the view `nimeaja` shows them. `juhlapaivat` is the
// fixed-date holiday list; the election days are read from vaalimoduli::gvaalipaivat(). A
// fixed-date record whose day is no month 1…12 and day 1…31 is skipped.
[[nodiscard]] VuodenPaivat vuodenPaivat(int vuosi, Nimeaja nimeaja, const QList<paivatietoluokka> &juhlapaivat);

// The day information block's names of one date and whether a matching rule or record makes it
// a flag day.
struct PaivanNimet {
    QString pyhapaivanNimi;
    bool liputuspaiva = false;
};
[[nodiscard]] PaivanNimet paivanNimet(const platform::Date &paiva, const QList<paivatietoluokka> &juhlapaivat);

// Whether the date is a public holiday of the set (no year limits; the time of day plays no part).
[[nodiscard]] bool onkoArkipyha(const platform::Date &paiva, Arkipyhat joukko = Arkipyhat::Merkinnat);
// The days of the set in the year, each once, in no particular order; what onkoArkipyha answers
// true for, without reading the year's rules again for every day.
[[nodiscard]] QList<platform::Date> arkipyhat(int vuosi, Arkipyhat joukko);

// Who lists the movable days of a year.
enum class Listaaja {
    // The holiday list window: Midsummer Day is "Juhannus" and its Eve the list's own row.
    Juhlapaivalista,
    // The transfer to the system calendar: the days it sends, in every year, each with its kinds
    // of the latest years, and Easter by its plain name.
    Siirto,
};

// One movable day as a list shows it.
struct Juhla {
    QString paivays; // D.M.YYYY
    QString nimi;
    bool liputus = false;
    bool pyha = false;
    bool operator==(const Juhla &) const = default;
};

// The movable days of the year, in the order of the rule table.
[[nodiscard]] QList<Juhla> liikkuvatJuhlat(int vuosi, Listaaja listaaja);

} // namespace juhlapaivasaannot
