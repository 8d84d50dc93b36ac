/*
 * Turns TAB-separated holiday rows into day records and answers two questions about a record:
 * whether it applies in a given year, and which month and day it names. Parsing stores the day
 * text unchecked, so its form is tested only when the month and day are asked for.
 */
#include "paivatietoluokka.h"

#include "paivat_p.h"
#include "text/catalog.h"

bool paivatietoluokka::onkoValidivuosi(qint64 vuosi) const
{
    // Equal bounds of 2007 accept 2007 alone; bounds 0 and 1990 accept every year up to 1990.
    return (Alkuvuosi <= 0 || Alkuvuosi <= vuosi) && (Loppuvuosi <= 0 || vuosi <= Loppuvuosi);
}

std::optional<paivatietoluokka> paivatietoluokka::rivista(QStringView rivi)
{
    const QList<QStringView> kentat = rivi.split(u'\t');
    // Empty fields count, so a row ending in two TABs passes, while an empty line has one field
    // and is skipped.
    if (kentat.size() < 5) {
        return std::nullopt;
    }
    paivatietoluokka tieto;
    tieto.PaivaKKPP = kentat[0].toString();
    tieto.Nimi = kentat[1].toString();
    const QStringView tyyppi = kentat[2];
    const QString lippu = text::t(u"globaalitTermit.L");
    const QString pyha = text::t(u"globaalitTermit.Pyhapaiva");
    // An empty mark is contained in every text, so without the emptiness tests a blank catalog
    // entry would flag every row.
    tieto.Liputuspaiva = !lippu.isEmpty() && tyyppi.contains(lippu);
    tieto.Pyhapaiva = !pyha.isEmpty() && tyyppi.contains(pyha);
    tieto.Alkuvuosi = almanac_p::kokonaisluku(kentat[3]);
    tieto.Loppuvuosi = almanac_p::kokonaisluku(kentat[4]);
    return tieto;
}

void paivatietoluokka::lisaaRivit(QStringView taulukko, QList<paivatietoluokka> &kohde)
{
    for (const QStringView rivi : taulukko.split(rivinvaihto)) {
        if (auto tieto = rivista(rivi)) {
            kohde.append(std::move(*tieto));
        }
    }
}

std::optional<std::pair<int, int>> paivatietoluokka::kuukausiJaPaiva() const
{
    // Taking two characters from either end needs at least two.
    if (PaivaKKPP.size() < 2) {
        return std::nullopt;
    }
    const qint64 kuukausi = almanac_p::kokonaisluku(QStringView(PaivaKKPP).first(2));
    const qint64 paiva = almanac_p::kokonaisluku(QStringView(PaivaKKPP).last(2));
    // Checked before narrowing to int; month lengths are not considered, so "0231" gives 2 and 31.
    if (kuukausi < 1 || kuukausi > 12 || paiva < 1 || paiva > 31) {
        return std::nullopt;
    }
    return std::pair {int(kuukausi), int(paiva)};
}
