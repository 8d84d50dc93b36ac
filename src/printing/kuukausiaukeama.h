#pragma once

#include "almanac/juhlapaivasaannot.h"
#include "printing/tulostusmitat.h"

#include <QString>

class App;
class Kuvaarkki;
class QPainter;

namespace platform
{
class Date;
}

// The printed picture month spread of an A5 paper planner: one A4 landscape sheet printed on two
// pages. Page 1, the outside, holds the sheet's pictures and text boxes and, when nothing lies on
// the back page, its writing lines; page 2, the inside, the month as a grid of six weeks across
// both halves with week numbers, moon phases, the days' names and the daily events.
namespace kuukausiaukeama
{

using Mitat = Tulostusmitat;

// The texts of the month's days, by month and day (no year). The names and holiday marks are
// those of the year asked for; the events cover 48 days from 6 days before the month's first.
struct Kuukausitiedot {
    int kysyttyKuukausi = 0;
    int kysyttyvuosi = 0;
    juhlapaivasaannot::PaivaTaulu<bool> arkipyhapaivat {};
    juhlapaivasaannot::PaivaTaulu<QString> paivanNimi;
    juhlapaivasaannot::PaivaTaulu<QString> paivittaisTapahtumat;
};

// The month data of the date's month and year (the day and time are not used).
[[nodiscard]] Kuukausitiedot PaivitaPaivays(const App &app, const platform::Date &paiva);
// The same for a date text; a text that is no date gives the current month.
[[nodiscard]] Kuukausitiedot PaivitaPaivays(const App &app, const QString &paivays);

// The number of days of the month.
[[nodiscard]] int annaviimeisenpaivanluku(int kuukausi, int vuosi);
// The grid column (0 Monday … 6 Sunday) of the month's first day.
[[nodiscard]] int annaykkospaivankohta(int kuukausi, int vuosi);

// The writing lines of the back page: 29 lines 38 points apart from y 38, x 20 to 370, in 0092D1,
// with the pen the caller left.
void PiirraVasemmanSivunViivat(QPainter &g, const Mitat &m);

// The text of a daily-event line as the grid prints it: its start time, " •" and its text; empty
// for a line without a bullet.
[[nodiscard]] QString tapahtumanNimio(const QString &rivi);

// Page 1: the sheet's pictures, its text boxes and, when the back page is empty, the writing lines.
void piirraKuvasivu(QPainter &g, const Mitat &m, const Kuvaarkki &arkki);
// Page 2: the month grid of the month data, as the application's settings choose.
void piirraKuukausisivu(QPainter &g, const Mitat &m, const Kuukausitiedot &tiedot, const App &app);

} // namespace kuukausiaukeama
