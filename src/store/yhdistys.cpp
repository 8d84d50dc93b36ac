#include "yhdistys.h"

namespace store
{

QString yhdistaTeksti(const QString &pohja, const QString &oma, const QString &nyt)
{
    if (oma == pohja) {
        return nyt;
    }
    if (nyt == pohja || nyt == oma) {
        return oma;
    }
    // An empty text has no lines, not one empty line.
    const auto rivit = [](const QString &teksti) {
        return teksti.isEmpty() ? QStringList() : teksti.split(u'\n');
    };
    const auto itse = [](const QString &rivi) {
        return rivi;
    };
    return yhdistaMuutokset(rivit(pohja), rivit(oma), rivit(nyt), itse).join(u'\n');
}

} // namespace store
