#include "viikkonumerointi.h"

#include "paivat_p.h"
#include "platform/date.h"
#include "viikkokalenteri.h"

using platform::Date;

namespace
{
bool g_epaonnistui = false;
} // namespace

namespace viikkonumerointi
{

int mikaViikkoNumero(QStringView paivays)
{
    Date paiva = Date::now();
    if (!viikkokalenteri::gOmaParsiPaiva(paivays, paiva)) {
        if (const auto luettu = platform::parseDate(paivays)) {
            paiva = *luettu;
        } else {
            g_epaonnistui = true;
        }
    }
    return almanac_p::isoViikko(paiva);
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
