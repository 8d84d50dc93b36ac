#include "nimipaivahaku.h"

#include "almanac/nimipaivatiedot.h"
#include "platform/numbertext.h"
#include "text/catalog.h"

using namespace Qt::StringLiterals;

namespace nimipaivahaku
{

QString milloinNimiPaiva(const nimipaivatiedot::Nimipaivataulut &taulut, QStringView nimi, int rajaus)
{
    if (rajaus < 0 || rajaus > 6) {
        return {};
    }
    const QStringList nimet = text::list(u"globaalitTermit.Suomenkieliset_nimet_Ruo");
    QStringList osumat;
    for (qint64 kalenteri = nimipaivatiedot::Suomi; kalenteri <= nimipaivatiedot::Orto; ++kalenteri) {
        if (rajaus & (1 << kalenteri)) {
            continue;
        }
        const QString vastaus = nimipaivatiedot::gMilloinNimiPaiva(taulut, nimi, kalenteri);
        if (vastaus.isEmpty()) {
            continue;
        }
        const QString nimiLista = nimet.value(kalenteri);
        for (const QStringView rivi : QStringView(vastaus).split(nimipaivatiedot::rivinvaihto)) {
            const QList<QStringView> kentat = rivi.split(u'\t');
            osumat << kentat.value(0).toString() + u';' + nimiLista + u';' + kentat.value(1).toString() + u';' + kentat.value(3).toString() + u'\u2013'
                    + kentat.value(2).toString();
        }
    }
    return osumat.join(u'\r');
}

Tulos haeNimiPaiva(const nimipaivatiedot::Nimipaivataulut &taulut, const QString &nimi, int rajaus)
{
    Tulos tulos;
    if (nimi.isEmpty()) {
        return tulos;
    }
    const QString osumat = milloinNimiPaiva(taulut, nimi, rajaus);
    if (osumat.isEmpty()) {
        return tulos;
    }
    tulos.loytyi = true;
    const bool tahti = nimi.contains(u'*');
    const QStringList rivit = osumat.split(u'\r');
    if (rivit.size() == 1 && !tahti) {
        const QStringList kentat = rivit.first().split(u';');
        const QStringList paiva = kentat.value(0).split(u'.');
        tulos.paiva = int(platform::numericValue(paiva.value(0)));
        tulos.kuukausi = int(platform::numericValue(paiva.value(1)));
        tulos.lista = kentat.value(1);
        return tulos;
    }
    const QString suomi = text::t(u"globaalitTermit.Suomenkieliset_nimet");
    for (const QString &rivi : rivit) {
        const QStringList kentat = rivi.split(u';');
        if (tahti) {
            tulos.rivit.append({kentat.value(0), kentat.value(2), kentat.value(1)});
        } else {
            const QString vuodet = kentat.value(3) == u"\u2013"_s ? u"\u221E"_s : kentat.value(3);
            tulos.rivit.append({kentat.value(0), kentat.value(1), kentat.value(1) == suomi ? vuodet : QString()});
        }
    }
    return tulos;
}

} // namespace nimipaivahaku
