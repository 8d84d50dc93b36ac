/*
 * Works out the year window's layouts, arrow zones, title and typed year as pure functions, so
 * calls can come in any order. Both layouts place each month from the design positions below, not
 * from its neighbour, so cut fractions do not add up across the page.
 */
#include "vuosikalenteri.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr std::array<int, 4> sarakkeet {20, 334, 648, 962};
constexpr std::array<int, 3> rivit {73, 267, 461};

int katkaise(double arvo)
{
    return int(std::trunc(arvo));
}

} // namespace

namespace vuosikalenteri
{

Asettelu venytetty(int korkeus)
{
    Asettelu a;
    a.ikkuna = QSize(katkaise(korkeus * suhde), korkeus);
    // Each month widens by dx and its column shifts by dx per step, which keeps the gaps. Height
    // 952 gives width 1874, dx 147.5 and dy 100, so month 5 is at (481, 367), 449 × 270.
    const double dx = (a.ikkuna.width() - 1284) / 4.0;
    const double dy = (a.ikkuna.height() - 652) / 3.0;
    for (int i = 0; i < 12; ++i) {
        const int sarake = i % 4;
        const int rivi = i / 4;
        // The first column and row never move; the others move by their share of the growth.
        const int vasen = sarake == 0 ? 20 : katkaise(sarake * dx + sarakkeet.at(sarake));
        const int yla = rivi == 0 ? 73 : katkaise(rivi * dy + rivit.at(rivi));
        a.kuukaudet.at(i) = QRect(vasen, yla, katkaise(dx + 302), katkaise(dy + 170));
    }
    return a;
}

Asettelu muutaKokoa(double x)
{
    Asettelu a;
    a.ikkuna = QSize(katkaise(1284 * x), katkaise(652 * x));
    a.otsikkoFontinKoko = 30 * x;
    a.otsikonKorkeus = katkaise(49 * x);
    a.otsikonYla = katkaise(12 * x);
    for (int i = 0; i < 12; ++i) {
        a.kuukaudet.at(i) = QRect(katkaise(sarakkeet.at(i % 4) * x), katkaise(rivit.at(i / 4) * x), katkaise(302 * x), katkaise(170 * x));
    }
    return a;
}

Vyohyke vyohyke(double x, double y, double W, double H)
{
    if (x > 0 && x < W / 8 && y < H) {
        return Vyohyke::Taakse;
    }
    if (x > W - W / 8 && x < W && y < H) {
        return Vyohyke::Eteen;
    }
    return Vyohyke::Ei;
}

QString otsikko(qint64 vuosi)
{
    // The sign is added after padding, so -5 gives "-0005".
    const QString numerot = QString::number(std::llabs(vuosi)).rightJustified(4, u'0');
    return vuosi < 0 ? u'-' + numerot : numerot;
}

std::optional<qint64> kirjoitettuVuosi(const QString &teksti)
{
    if (teksti.size() != 4) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 vuosi = teksti.toLongLong(&ok);
    // toLongLong alone would accept a sign, as in "+123"; the digit check rejects it.
    if (!ok || !std::all_of(teksti.begin(), teksti.end(), [](QChar c) {
            return c.isDigit();
        })) {
        return std::nullopt;
    }
    return vuosi;
}

} // namespace vuosikalenteri
