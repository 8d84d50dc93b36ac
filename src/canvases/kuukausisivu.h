#pragma once

#include "almanac/juhlapaivasaannot.h"

#include <QColor>
#include <QList>
#include <QString>

class Piirtoalusta;

// The printable month page of the wall calendars, without widgets: its shape (first column, days,
// week rows, ISO week numbers), its year tables, and the drawing passes on a Piirtoalusta, so that
// the screen, the printer and the tests draw the same page.
//
// Geometry, from the page's own width W and height H: day columns W/9 wide from x = W/9 (the
// column left of them holds the week numbers), rows H/9 high with their baselines at
// pudotus + 80 + row × H/9 (row 0 the weekday names). Any year is accepted, 0 and negative
// years included (the proleptic Gregorian calendar).
namespace kuukausisivu
{

// What a page shows and how.
struct Sivu {
    int kysyttyvuosi = 2000;
    int kysyttyKuukausi = 1; // 1…12; another value names no month and draws an empty grid
    QString fontti;
    int fontinkoko = 10;
    int pudotus = 0; // added to the y of everything drawn
    bool varillisetpyhapaivat = false;
    bool lauBold = false;
    bool piirraViivat = false;
    bool keskitaViikonPaivat = false;
    bool naytaKuunVaihe = true;
    bool harmaaKuu = true; // the phases as dark grey glyphs; else as their colour emoji
    QColor pyhavari {255, 0, 0};
    QColor musta {0, 0, 0};
    QColor lauantaivari {0, 0, 255};
};

// The column (Monday 0 … Sunday 6) of the month's first day.
[[nodiscard]] int annaykkospaivankohta(int kuukausi, int vuosi);
// Days of the month; 30 for a month number outside 1…12.
[[nodiscard]] int annaviimeisenpaivanluku(int kuukausi, int vuosi);
// Monday-first week rows of the month, 4…6.
[[nodiscard]] int annaViikkojenMaara(int kuukausi, int vuosi);
// The ISO 8601 week number of each week row; the last December row is the week of 31 December.
[[nodiscard]] QList<int> viikkonumerot(int kuukausi, int vuosi);

// The holiday marks, flag days and day names of the page's year.
[[nodiscard]] juhlapaivasaannot::VuodenPaivat taulut(int vuosi);

// The whole page: grid with weekday names, moon phases, flags and day names, week numbers, title.
void piirra(Piirtoalusta &g, const Sivu &sivu, const juhlapaivasaannot::VuodenPaivat &taulut, double W, double H);

// The small flag, its white field 20 × 13 with its top-left corner at (x − 1, y − 1).
void piirraLippu(Piirtoalusta &g, double x, double y);
// The names of a cell, one ", "-separated part a line, at x with the first baseline at y, each
// line shortened to the day column's width.
void piirraPaivanNimi(Piirtoalusta &g, const QString &nimet, double x, double y, int fontinkoko, const QColor &musta, double W);

} // namespace kuukausisivu
