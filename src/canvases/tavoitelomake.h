#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

class Piirtoalusta;

namespace platform
{
class Date;
}

// The goal sheet of one month: title, month line, a monthly section of five rows, a weekly
// section of nine rows with five ISO week columns and a daily section of nine rows with one
// narrow column per day, every second row shaded. The same drawing serves the screen and the
// printer; only the anchors differ.
namespace tavoitelomake
{

// Where the sheet stands: the scale s, the row pitch, the reference width and the four vertical
// anchors (title, month line, monthly heading, monthly rows) in the surface's units.
struct Ankkurit {
    double s = 1;
    int R = 24;
    double Wc = 656;
    double Xc = 328;
    double yT = 0;
    double yM = 20;
    double yH = 0;
    double yG = 0;
};

// On screen: scale width / 656, everything from the top offset.
[[nodiscard]] Ankkurit naytolle(double leveys, double yla);
// On a printer page `pinnanLeveys` device units wide: scale 0.00154 per unit and fixed vertical
// anchors in device units (168, 252, 268, 318). They assume 300 units per inch, so the sheet is
// printed at that resolution.
[[nodiscard]] Ankkurit tulosteelle(double pinnanLeveys, double Wc);

struct Kuukausi {
    int paivia = 0;
    // ISO weeks of the 1st, 8th, 15th, 22nd and 29th (rolled over: in a 28-day February, 1 March).
    std::array<int, 5> viikot {};
};
[[nodiscard]] Kuukausi kuukaudenPaivat(const platform::Date &paivays);

// The month names: element m names month m, element 0 is empty.
[[nodiscard]] QStringList kuukausienNimet();
// The sheet's font: "wallington" where the program's resources had it, else PT Serif.
[[nodiscard]] QString fontti();

// Every text and line in black.
void piirraOtsikko(Piirtoalusta &alusta, const Ankkurit &a, const platform::Date &paivays, const QStringList &nimet);
// The shaded bands in the colour, over the rows' writing parts.
void piirraLaatikot(Piirtoalusta &alusta, const Ankkurit &a, const platform::Date &paivays, const QColor &vari);
// The whole sheet, on screen and on paper: the bands first and the texts and lines over them, since
// every band's top edge and its right end lie on a writing line or on the monthly divider.
void piirra(Piirtoalusta &alusta, const Ankkurit &a, const platform::Date &paivays, const QStringList &nimet, const QColor &vari);

} // namespace tavoitelomake
