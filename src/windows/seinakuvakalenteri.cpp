/*
 * Turns a photo's print scale into a resolution and a colour, and shares dropped pictures out over
 * consecutive months; it keeps no state.
 */
#include "seinakuvakalenteri.h"

#include "platform/folders.h"
#include "seinakalenteri.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace seinakuvakalenteri
{

int resoluutio(double kerroin)
{
    // Rounded to the nearest whole number: 0.24 gives 300. A scale of zero or below gives 72 and
    // is never divided by.
    return kerroin > 0 ? int(72 / kerroin + 0.5) : 72;
}

QColor resoluutionVari(int r)
{
    if (r < 170) {
        return {198, 0, 0};
    }
    if (r < 250) {
        return {255, 77, 28};
    }
    if (r < 310) {
        return {0, 97, 8};
    }
    if (r < 370) {
        return {0, 141, 121};
    }
    return {0, 148, 65};
}

QString otsikko(int kuukausi, int vuosi)
{
    return text::t(u"globaalitTermit.Kuvallinen_kuukausikalen") + u' ' + App::kerrokuukausi(kuukausi) + u' ' + QString::number(vuosi);
}

QList<KuvaKuukausi> pudotetut(const QStringList &tiedostot, int kuukausi, int vuosi)
{
    QStringList kohdat = tiedostot;
    if (!kohdat.isEmpty() && QFileInfo(kohdat.first()).isDir()) {
        kohdat = platform::folders::itemsInShownOrder(kohdat.first());
    }
    QList<KuvaKuukausi> tulos;
    seinakalenteri::Kuukausi k {kuukausi, vuosi};
    for (const QString &kohta : std::as_const(kohdat)) {
        const QFileInfo f(kohta);
        if (kohta.isEmpty() || kohta.endsWith(u".eps"_s, Qt::CaseInsensitive) || !f.exists() || f.isHidden()) {
            continue;
        }
        tulos.append({kohta, k.kuukausi, k.vuosi});
        // Reached only for an item that was taken, so a.jpg, b.eps and c.jpg dropped on May give
        // a.jpg May and c.jpg June.
        k = seinakalenteri::seuraava(k);
    }
    return tulos;
}

} // namespace seinakuvakalenteri
