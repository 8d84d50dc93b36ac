#pragma once

#include "almanac/juhlapaivasaannot.h"

#include <QColor>
#include <QString>

class Piirtoalusta;

// The one-page year calendar without widgets: twelve month grids in three rows of four on the
// A4-landscape design page (842 × 595 points), with week numbers, month names and the year, drawn
// on a Piirtoalusta so that the screen, the printer and the tests draw the same page.
//
// Every drawing pass takes a horizontal offset x0 and a scale s; the screen draws at x0 = 0,
// s = 1, the printer scaled to its paper. With c = tiivistysmaara·s the month in column k (0…3) and
// row r (0…2) has its reference corner at (170·k·s − 7·k·c + x0, 150·r·s − 9·r·c). Any year is
// accepted, 0 and negative years included (the proleptic Gregorian calendar).
namespace vuosisivu
{

struct Sivu {
    qint64 kysyttyvuosi = 2000;
    bool varillisetpyhapaivat = false;
    QColor pyhavari {255, 0, 0};
    QColor musta {0, 0, 0};
    QColor lauantaivari {0, 0, 255};
    QString fontti = QStringLiteral("Helvetica");
    // Points per step taken off the spacing: positive packs the page tighter, negative spreads it.
    int tiivistysmaara = 0;
    int fontinkoko = 11;
    int pudotus = 15;
    // The border choice: the grey week column needs the box, the grey weekday row the grey column.
    bool piirraLaatikko = false;
    bool piirraHarmaaTausta = false;
    bool piirraHarmaaTaustaB = false;
    bool lauBold = false;
    // The dark look: a light panel under each grid, light month names and year.
    bool tumma = false;
};

// The right and lower edge of the last month's box, as the last pass of the grids drew them.
struct Mitat {
    int suurinleveys = 0;
    int suurinkorkeus = 0;
};

using Arkipyhat = juhlapaivasaannot::PaivaTaulu<bool>;

// The public holidays on weekdays of the year (Easter-based ones only where Easter is known).
[[nodiscard]] Arkipyhat arkipyhapaivat(int vuosi);

// The month at a page position (column 0…3, row 0…2): 4·row + column + 1.
[[nodiscard]] int kuukausi(int sarake, int rivi);

Mitat piirra12kuukautta(Piirtoalusta &g, const Sivu &sivu, const Arkipyhat &pyhat, double x0, double s);
void piirrakuukausinimet(Piirtoalusta &g, const Sivu &sivu, double x0, double s);
void piirra12viikkonumerot(Piirtoalusta &g, const Sivu &sivu, double x0, double s);
void piirra12vuosiluku(Piirtoalusta &g, const Sivu &sivu, double x0, double s);

// All four layers in the screen's order.
Mitat piirra(Piirtoalusta &g, const Sivu &sivu, const Arkipyhat &pyhat, double x0, double s);
// All four layers in the printout's order.
void piirraTuloste(Piirtoalusta &g, const Sivu &sivu, const Arkipyhat &pyhat, double x0, double s);

// The printout's left margin in page points: the page width less the drawn width, halved, or 0.
[[nodiscard]] double maaritaVasmar(int sarakkeet, int sivunLeveys, int sivunVasen, double mittakaava, int tiivistysmaara);
// The printout's drawing scale: the mean of the paper's width and height ratios to 842 × 595.
[[nodiscard]] double tulostusMittakaava(double sivunLeveys, double sivunKorkeus);

} // namespace vuosisivu
