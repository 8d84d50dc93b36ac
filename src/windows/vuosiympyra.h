#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The year circle of the name-day search without widgets: which birthdays belong to one of a
// name's Orthodox name days. Days are day numbers of a common year (1 = 1 January, 365 =
// 31 December); a number below 1 is a day of the year before (0 = 31 December), one above 365
// a day of the year after. 29 February counts as 1 March (60).
namespace vuosiympyra
{

// The day number of a "D.M." text ("05.01." gives 5); a day past its month's end runs on into
// the next month (31 April gives 121).
[[nodiscard]] int paivaVuosipaivaksi(QStringView paivays);

// "D.M." of a day number, without leading zeros; below 1 is taken from the year before, above
// 365 runs on into January and beyond (366 gives "1.1.").
[[nodiscard]] QString paivanumerostaPaivaykseksi(int paiva);

// What the circle shows for a chosen name day among a name's Orthodox name days.
struct Ympyra {
    int kohde = 0; // the chosen name day; 0 none
    // The other name days in date order, the last one a year earlier first and the first one a
    // year later last, so that each neighbour pair brackets the chosen day.
    QList<int> rajapaivat;
};

// The circle of a chosen day among name days given in any order (a re-sorted hit list keeps
// the right neighbours). Empty (kohde 0) for fewer than two name days.
[[nodiscard]] Ympyra avaa(QList<int> nimipaivat, int kohde);

// The birthday interval: its first and last day and the exact start of its arc (a half day
// where the midpoint before the chosen day is one). None without a chosen day.
struct Vali {
    bool onko = false;
    int alkupaiva = 0;
    int loppupaiva = 0;
    double alkupiste = 0; // day number, may end in .5
};
[[nodiscard]] Vali vali(const Ympyra &ympyra);

// The arc's size as a share of the turn (loppupaiva − alkupaiva) / 365.
[[nodiscard]] double kaarenOsuus(const Vali &vali);

} // namespace vuosiympyra
