#include "viikkonumerointi.h"

#include "paivat_p.h"
#include "platform/date.h"

using platform::Date;

namespace
{
bool g_epaonnistui = false;
} // namespace

namespace viikkonumerointi
{

int mikaViikkoNumero(QStringView paivays)
{
    // The week does not depend on the time of day, so the short date is read without asking
    // for the current time; today's date is taken only when nothing reads.
    if (const auto paiva = almanac_p::lyhytPaiva(paivays)) {
        return almanac_p::isoViikko(*paiva);
    }
    if (const auto paiva = platform::parseDate(paivays)) {
        return almanac_p::isoViikko(*paiva);
    }
    g_epaonnistui = true;
    return almanac_p::isoViikko(Date::now());
}

int vuodenviimeinenviikko(int vuosi)
{
    return almanac_p::isoViikko(Date(vuosi, 12, 31));
}

bool gOmaParsiPaivaEpaonnistui()
{
    return g_epaonnistui;
}

void gOmaParsiPaivaEpaonnistui(bool epaonnistui)
{
    g_epaonnistui = epaonnistui;
}

} // namespace viikkonumerointi
