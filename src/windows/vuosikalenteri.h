#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The year window's rules without widgets: the layout of its twelve months under the header
// strip, at the size the user drags it to and at a multiple of the design size, the header's
// arrow zones, its title and the typed year.
//
// Design layout (content 1284 × 652): header at (20, 12) 1244 × 49; month i (0…11) in row i / 4
// and column i % 4 at left 20 + 314·column, top 73 + 194·row, 302 × 170.
namespace vuosikalenteri
{

inline constexpr QSize suunniteltuKoko {1284, 652};
// 1284 / 652: the width follows the height while the user resizes the window.
inline constexpr double suhde = 1.969325153374233;

struct Asettelu {
    QSize ikkuna;
    int otsikonYla = 12;
    int otsikonKorkeus = 49;
    double otsikkoFontinKoko = 30;
    std::array<QRect, 12> kuukaudet;
};

// The layout for a window dragged to the height: the width becomes the height times `suhde`, and
// the months share the extra width and height; the header keeps its height and title size.
[[nodiscard]] Asettelu venytetty(int korkeus);
// The design layout enlarged x times, header height, top and title size included (muutaKokoa).
[[nodiscard]] Asettelu muutaKokoa(double x);

enum class Vyohyke { Ei, Taakse, Eteen };
// The arrow zone of a press at (x, y) on a header W × H: back for 0 < x < W/8, forward for
// W − W/8 < x < W, each only with y < H; the comparisons are strict.
[[nodiscard]] Vyohyke vyohyke(double x, double y, double W, double H);

// The header's title: the year its months show, at least four digits ("0999", "2025", "10000").
[[nodiscard]] QString otsikko(qint64 vuosi);

// The year typed into the header's field once it holds exactly four digits; none before that.
[[nodiscard]] std::optional<qint64> kirjoitettuVuosi(const QString &teksti);

} // namespace vuosikalenteri
