/*
 * Swaps apostrophes and code 11 in a by-value copy, so the caller's string stays unchanged.
 */
#include "asciiheittomerkinmuunnos.h"

namespace ASCIIheittomerkinMuunnos
{

QString muunnaASCIIheittomerkki(QString teksti)
{
    return teksti.replace(u'\'', QChar(11));
}

QString palautaASCIIheittomerkki(QString teksti)
{
    return teksti.replace(QChar(11), u'\'');
}

} // namespace ASCIIheittomerkinMuunnos
