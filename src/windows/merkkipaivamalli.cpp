/*
 * Turns stored records and field texts into values with functions that keep no state. Days and
 * months are compared as numbers through arvo, so 06 and 6 count as the same, and suurinpaiva
 * gives the upper bound shared by the key filter, the up arrow and the month change. An empty
 * optional means the caller has nothing to set or look for.
 */
#include "merkkipaivamalli.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>

namespace merkkipaivamalli
{

Rivi rivi(QStringView tietue)
{
    Rivi r;
    r.kuukausi = tietue.first(std::min<qsizetype>(2, tietue.size())).toString();
    r.paiva = tietue.size() > 2 ? tietue.sliced(2, std::min<qsizetype>(2, tietue.size() - 2)).toString() : QString();
    const qsizetype tab = tietue.indexOf(u'\t');
    if (tab >= 0) {
        const qsizetype toinen = tietue.indexOf(u'\t', tab + 1);
        // With TABs at positions 4 and 8 the text starts at 5 and is 8 - 4 - 1 = 3 characters
        // long.
        r.teksti = tietue.sliced(tab + 1, (toinen < 0 ? tietue.size() : toinen) - tab - 1).toString();
    }
    return r;
}

QList<Rivi> rivit(QStringView tietueet)
{
    QList<Rivi> tulos;
    for (const QStringView tietue : tietueet.split(u'\r', Qt::SkipEmptyParts)) {
        tulos.append(rivi(tietue));
    }
    return tulos;
}

bool puuttuvaMerkinta(int kuukausi, QStringView paiva, QStringView teksti, const QList<Rivi> &rivit)
{
    if (teksti.isEmpty()) {
        return false;
    }
    const int paivanArvo = arvo(paiva);
    return std::ranges::none_of(rivit, [&](const Rivi &r) {
        return arvo(r.kuukausi) == kuukausi && arvo(r.paiva) == paivanArvo && r.teksti == teksti;
    });
}

int suurinpaiva(int kuukausi)
{
    switch (kuukausi) {
    case 2:
        return 29;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int arvo(QStringView teksti)
{
    // Clamped while still a double, because converting one outside the range of int is undefined;
    // a very long run of digits becomes 1000000000.
    return int(std::clamp(std::trunc(platform::numericValue(teksti)), -1.0e9, 1.0e9));
}

bool numeroKelpaa(QStringView kentta, qsizetype kohta, qsizetype valittu, QChar numero, int kuukausi)
{
    kohta = std::clamp(kohta, qsizetype(0), kentta.size());
    valittu = std::clamp(valittu, qsizetype(0), kentta.size() - kohta);
    const QString ehdokas = kentta.left(kohta) + numero + kentta.mid(kohta + valittu);
    // In April, 1 typed after 3 makes 31 and is refused, but typed over a selected 3 it makes 1
    // and passes.
    return arvo(ehdokas) <= suurinpaiva(kuukausi);
}

std::optional<QString> ylos(QStringView paiva, int kuukausi)
{
    const int v = arvo(paiva);
    const int m = suurinpaiva(kuukausi);
    if (v == m) {
        return std::nullopt;
    }
    // A day above the bound drops to it, so 31 in April becomes 30; an empty field counts as 0 and
    // becomes 1.
    return QString::number(v > m ? m : v + 1);
}

std::optional<QString> alas(QStringView paiva)
{
    const int v = arvo(paiva);
    if (v == 1) {
        return std::nullopt;
    }
    return QString::number(v < 1 ? 1 : v - 1);
}

std::optional<QString> kuukaudenRaja(QStringView paiva, int kuukausi)
{
    const int m = suurinpaiva(kuukausi);
    if (arvo(paiva) > m) {
        return QString::number(m);
    }
    return std::nullopt;
}

std::optional<PaivaJaKuukausi> etsittyPaiva(QStringView paivaTeksti)
{
    if (paivaTeksti.isEmpty()) {
        return std::nullopt;
    }
    const QList<QStringView> kentat = paivaTeksti.split(u'.');
    if (kentat.size() != 3) {
        return std::nullopt;
    }
    // 6.12.2024 gives day 6 and month 12. No upper bound is checked here, so a month of 13 reaches
    // the caller.
    const PaivaJaKuukausi p {arvo(kentat[0]), arvo(kentat[1])};
    if (p.paiva <= 0 || p.kuukausi <= 0) {
        return std::nullopt;
    }
    return p;
}

} // namespace merkkipaivamalli
