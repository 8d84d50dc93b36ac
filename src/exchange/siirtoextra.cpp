/*
 * Turns tab-separated lines into two optional values, each left unset when no line gives its key.
 */
#include "siirtoextra.h"

using namespace Qt::StringLiterals;

namespace siirtoextra
{

QString tiedostonNimi()
{
    return u"OrveliaSiirtoExtra"_s;
}

Extrat lue(const QStringList &rivit)
{
    Extrat extrat;
    for (const QString &rivi : rivit) {
        const QList<QStringView> kentat = QStringView(rivi).split(u'\t');
        if (kentat.size() < 2) {
            continue;
        }
        if (kentat[0].compare(u"kalenteri", Qt::CaseInsensitive) == 0) {
            extrat.nimi = kentat[1].toString();
        } else if (kentat[0].compare(u"valinnat", Qt::CaseInsensitive) == 0) {
            // Splitting an empty text would give one empty choice, hence the test; "a||b" keeps
            // its empty middle choice.
            extrat.syyt = kentat[1].isEmpty() ? QStringList() : kentat[1].toString().split(u'|');
        }
    }
    return extrat;
}

} // namespace siirtoextra
