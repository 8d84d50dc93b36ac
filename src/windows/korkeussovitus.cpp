/*
 * Calculates how a window's height is divided between a calendar and the block below it. vanha
 * first fits the width to the screen and derives the heights from it; jaa splits a given height in
 * proportion to the two needs and then corrects the parts. Both are plain arithmetic on their
 * input, and applying the result, or running another round, is left to the caller.
 */
#include "korkeussovitus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korkeussovitus
{

namespace
{

// A double made a size again: cut toward zero, kept inside int.
int katkaistu(double x)
{
    // NaN passes through clamp unchanged and cannot be cast to int, so it is caught first.
    // Infinities end at int's limits.
    if (std::isnan(x)) {
        return 0;
    }
    return int(std::clamp(std::trunc(x), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// A maximum of 0 or less means no upper limit. The minimum is applied last and wins a conflict: 90
// with minimum 100 and maximum 80 gives 100.
int rajoissa(int arvo, int pienin, int suurin)
{
    if (suurin > 0 && arvo > suurin) {
        arvo = suurin;
    }
    return std::max(arvo, pienin);
}

} // namespace

VanhaTulos vanha(const VanhaSyote &s)
{
    const double A = s.naytto;
    const int W = s.leveys;
    const double H = s.korkeus;
    // While the ratio is not known the quotient is infinite and the ratio tests fail.
    const double raja = s.sivusuhde > 0 ? (A - 80) / s.sivusuhde : std::numeric_limits<double>::infinity();

    VanhaTulos t;
    int leveys = W;
    double korkeus = H;
    const auto asetaLeveys = [&](int uusi) {
        leveys = rajoissa(uusi, s.minLeveys, s.maxLeveys);
    };

    const int vaje = katkaistu(A - (H / 12 + (s.vaadittavaKorkeus + (W - s.kalenterinReuna) * kalenterinSuhde + 14) + 30 + 80));
    if (vaje < 0) {
        // The missing height is taken off the width one for one: width 400 with vaje -60 gives
        // 340.
        const int n = W + vaje;
        if (n < 190) {
            asetaLeveys(kapeinLeveys);
        } else if (W > raja - 45) {
            // Here sivusuhde is above 0, as raja would otherwise be infinite, so the division
            // below holds. With A 900 and a ratio of 1.25, raja is 656; a width over 611 becomes
            // 600 and the height 800, before the limits.
            korkeus = rajoissa(katkaistu(A - 100), s.minKorkeus, s.maxKorkeus);
            t.valikorkeus = int(korkeus);
            asetaLeveys(katkaistu((A - 100) / s.sivusuhde - 40));
        } else if (A - 80 < H) {
            asetaLeveys(s.sivusuhde > 0 ? katkaistu(raja - 40) : kapeinLeveys);
        } else {
            asetaLeveys(n);
        }
    } else if (W > raja - 45) {
        asetaLeveys(katkaistu(raja - 40));
    } else if (A - 80 < H) {
        asetaLeveys(s.sivusuhde > 0 ? katkaistu(raja - 40) : kapeinLeveys);
    }
    t.leveys = leveys;
    // Compared after the limits, so a correction that they undo does not count as a change.
    t.muuttui = leveys != W;

    t.kalenterinKorkeus = katkaistu((leveys - s.kalenterinReuna) * kalenterinSuhde);
    t.lohkonYla = katkaistu(t.kalenterinKorkeus + (korkeus / 12 + 14));
    t.lohkonKorkeus = s.vaadittavaKorkeus;
    t.korkeus = rajoissa(t.lohkonYla + t.lohkonKorkeus + 30, s.minKorkeus, s.maxKorkeus);
    return t;
}

std::optional<Tulos> jaa(const Syote &s)
{
    const double summa = double(s.kalenterinKorkeus) + s.vaadittavaKorkeus;
    // Two zero needs have no proportion, and the division below would fail.
    if (summa == 0) {
        return std::nullopt;
    }
    const double H = s.korkeus;
    const double osuus = s.kalenterinKorkeus / summa;

    Tulos t;
    // Each part gives up 2.5 % of the height. Needs of 300 and 100 in a height of 1000 give 725
    // and 225.
    t.kalenterinKorkeus = katkaistu(H * osuus - 0.025 * H);
    t.lohkonKorkeus = katkaistu(H * (1 - osuus) - 0.025 * H);

    // A calendar height of 0 counts as an infinite ratio, which leads into the correction instead
    // of a division by zero.
    const double suhde = t.kalenterinKorkeus != 0 ? double(s.kalenterinLeveys) / t.kalenterinKorkeus : std::numeric_limits<double>::infinity();
    if (suhde > 1.36 || suhde < 1.35) {
        // Width 690 at height 500 is 1.38, so the height becomes 511; being within 1.25 to 1.4, it
        // asks for no second round.
        t.kalenterinKorkeus = katkaistu(s.kalenterinLeveys / 1.35);
        if (suhde > 1.4 || suhde < 1.25) {
            t.toinenKierros = true;
        }
    }

    // Captures t by reference, so it counts with the calendar height as corrected above.
    const auto tavoite = [&t](double korkeus) {
        return katkaistu(korkeus / 18 + (t.kalenterinKorkeus + t.lohkonKorkeus + 14));
    };
    double korkeus = H;
    const int k = tavoite(H);
    // A difference of up to 2 leaves the height unset, which spares a needless resize; more than 4
    // also asks for another round.
    if (H < k - 2 || H > k + 2) {
        if (H < k - 4 || H > k + 4) {
            t.toinenKierros = true;
        }
        t.korkeus = tavoite(H);
        korkeus = *t.korkeus;
    }

    // Uses the new height if one was set, so the block's top agrees with the window as it will be.
    const double e = t.kalenterinKorkeus + (14 + korkeus / 24);
    const double yla = s.lohkonYla;
    if (yla < e - 1 || yla > e + 1) {
        if (yla < e - 3 || yla > e + 3) {
            t.toinenKierros = true;
        }
        t.lohkonYla = katkaistu(e);
    }
    return t;
}

} // namespace korkeussovitus
