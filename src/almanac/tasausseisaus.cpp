#include "tasausseisaus.h"

#include "paivat_p.h"
#include "platform/date.h"
#include "tahtitiede_p.h"
#include "tasausseisaus_p.h"
#include "text/catalog.h"

#include <array>
#include <cmath>

namespace
{

using almanac_p::asteetRadiaaneiksi;

constexpr int ensimmainenVuosi = 2001;
constexpr int viimeinenVuosi = 2100;

// Meeus table 27.B: the mean instant JDE0 for the years +1000…+3000, in Y = (year − 2000) / 1000.
constexpr std::array<std::array<double, 5>, 4> keskihetki = {{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057}, // March equinox
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030}, // June solstice
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078}, // September equinox
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032}, // December solstice
}};

// Meeus table 27.C: the periodic terms A·cos(B + C·T), B and C in degrees.
struct Jakso {
    double a, b, c;
};
constexpr std::array<Jakso, 24> jaksot = {{
    {485, 324.96, 1934.136},
    {203, 337.23, 32964.467},
    {199, 342.08, 20.186},
    {182, 27.85, 445267.112},
    {156, 73.14, 45036.886},
    {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},
    {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},
    {52, 297.17, 150.678},
    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},
    {44, 325.15, 31555.956},
    {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},
    {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},
    {12, 95.39, 14577.848},
    {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},
    {9, 227.73, 1222.114},
    {8, 15.45, 16859.074},
}};

// Finnish clock offset from UTC, in hours: summer time holds the June and September events in
// every year of the range, standard time the other two.
constexpr std::array<int, 4> tuntisiirto = {2, 3, 3, 2};

} // namespace

namespace almanac_p
{

double tasausHetki(int vuosi, int tapahtuma)
{
    const auto &c = keskihetki[std::size_t(tapahtuma)];
    const double y = (vuosi - 2000) / 1000.0;
    const double jde0 = c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
    const double t = (jde0 - 2451545.0) / 36525.0;
    const double w = 35999.373 * t - 2.47;
    const double dl = 1 + 0.0334 * std::cos(asteetRadiaaneiksi(w)) + 0.0007 * std::cos(asteetRadiaaneiksi(2 * w));
    double s = 0;
    for (const Jakso &j : jaksot) {
        s += j.a * std::cos(asteetRadiaaneiksi(j.b + j.c * t));
    }
    const double jde = jde0 + 0.00001 * s / dl;
    return (jde - almanac_p::juliaaninenPaiva1970) * 86400.0 + tuntisiirto[std::size_t(tapahtuma)] * 3600.0;
}

} // namespace almanac_p

namespace TasausSeisaus
{

QString kKevatPaivanTasaus()
{
    return text::t(u"TasausSeisaus.kKevatPaivanTasaus");
}

QString kKesaPaivanSeisaus()
{
    return text::t(u"TasausSeisaus.kKesaPaivanSeisaus");
}

QString kSyysPaivanTasaus()
{
    return text::t(u"TasausSeisaus.kSyysPaivanTasaus");
}

QString kTalviPaivanSeisaus()
{
    return text::t(u"TasausSeisaus.kTalviPaivanSeisaus");
}

QString MikaTasausPaiva(QStringView sqlPaiva)
{
    // Each event falls in its own month, March to December: only that month's event of the year
    // can have this day, and only it is worked out.
    if (sqlPaiva.size() != 10) {
        return {};
    }
    bool vuosiLuku = false;
    bool kuukausiLuku = false;
    const int vuosi = sqlPaiva.first(4).toInt(&vuosiLuku);
    const int kuukausi = sqlPaiva.sliced(5, 2).toInt(&kuukausiLuku);
    if (!vuosiLuku || !kuukausiLuku || vuosi < ensimmainenVuosi || vuosi > viimeinenVuosi || kuukausi < 3 || kuukausi > 12 || kuukausi % 3 != 0) {
        return {};
    }
    const int tapahtuma = kuukausi / 3 - 1;
    if (almanac_p::paivaSekunneista1970(almanac_p::tasausHetki(vuosi, tapahtuma)).sqlDate() != sqlPaiva) {
        return {};
    }
    switch (tapahtuma) {
    case 0:
        return kKevatPaivanTasaus();
    case 1:
        return kKesaPaivanSeisaus();
    case 2:
        return kSyysPaivanTasaus();
    default:
        return kTalviPaivanSeisaus();
    }
}

QString TasausSeisausPaiva(QStringView sqlPaiva)
{
    return MikaTasausPaiva(sqlPaiva);
}

QString TasausSeisausPaiva(const platform::Date &paiva)
{
    // Only days 19 to 23 of March, June, September and December have entries.
    if (paiva.month() % 3 != 0 || paiva.day() < 19 || paiva.day() > 23) {
        return {};
    }
    return MikaTasausPaiva(paiva.sqlDate());
}

} // namespace TasausSeisaus
