#include "kalenteripalkki_p.h"

#include "platform/toolbar.h"

using namespace Qt::StringLiterals;

namespace kalenteripalkki
{

void asetaNakyma(platform::Toolbar *palkki, int muoto)
{
    if (palkki) {
        palkki->setModes(palkki->sizeMode(), muoto);
    }
}

void vaihdaKoko(platform::Toolbar *palkki)
{
    if (palkki) {
        palkki->setModes(palkki->sizeMode() == 2 ? 1 : 2, palkki->displayMode());
    }
}

QString kokoKohdanTeksti(const platform::Toolbar *palkki)
{
    const int koko = palkki ? palkki->sizeMode() : 0;
    return koko == 2 ? u"Normaalikokoinen"_s : u"Pienikokoinen"_s;
}

} // namespace kalenteripalkki
