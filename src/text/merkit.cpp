/*
 * Counts a text's code points; seuraava moves the position at each step.
 */
#include "merkit.h"

namespace merkit
{

qsizetype merkkeja(QStringView teksti)
{
    qsizetype maara = 0;
    for (qsizetype kohta = 0; kohta < teksti.size(); ++maara) {
        (void)seuraava(teksti, kohta);
    }
    return maara;
}

} // namespace merkit
