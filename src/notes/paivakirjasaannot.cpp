/*
 * Turns stored date texts into days, days into headings and list rows, and the month grid's clicks
 * and buttons into days or steps. Date texts pass through sqlPaivasta, and the row builders and
 * the day step answer none when it does. It and ruudunPaiva both build their dates with paivaksi.
 * Nothing is kept between calls, and kuukausiSiirto only describes a step, which the caller has to
 * carry out.
 */
#include "paivakirjasaannot.h"

#include "almanac/viikkokalenteri.h"


using namespace Qt::StringLiterals;

namespace paivakirjasaannot
{

platform::Date paivaksi(int vuosi, int kuukausi, int paiva)
{
    platform::Date tulos;
    // Every month has a day 15. Starting from a 31st, setting month 2 first would pass through 31
    // February.
    tulos.setDay(15);
    tulos.setYear(vuosi);
    tulos.setMonth(kuukausi);
    tulos.setDay(paiva);
    return tulos;
}

std::optional<platform::Date> sqlPaivasta(QStringView sqlpaiva)
{
    const QList<QStringView> osat = sqlpaiva.split(u'-');
    // A minus sign before the year makes a fourth part and is refused. The width of the parts is
    // not checked, so 2024-1-5 passes like 2024-01-05.
    if (osat.size() != 3) {
        return std::nullopt;
    }
    bool v = false;
    bool k = false;
    bool p = false;
    const int vuosi = osat[0].toInt(&v);
    const int kuukausi = osat[1].toInt(&k);
    const int paiva = osat[2].toInt(&p);
    // Numbers alone are not enough: 2024-02-30 parses but names no day.
    if (!v || !k || !p || !QDate::isValid(vuosi, kuukausi, paiva)) {
        return std::nullopt;
    }
    return paivaksi(vuosi, kuukausi, paiva);
}

QString pitkaPaiva(const QDate &paiva)
{
    QStringList sanat = viikkokalenteri::paivaysSanoin(platform::Date(paiva.year(), paiva.month(), paiva.day())).split(u' ');
    for (QString &sana : sanat) {
        // Two spaces in a row give an empty word, which has no first letter; it is kept so that
        // the join restores the spacing.
        if (!sana.isEmpty()) {
            sana[0] = sana[0].toUpper();
        }
    }
    return sanat.join(u' ');
}

std::optional<QStringList> kaikkienRivi(QStringView sqlpaiva, qint64 merkkeja, const std::array<QString, 7> &lyhenteet)
{
    const std::optional<platform::Date> paiva = sqlPaivasta(sqlpaiva);
    if (!paiva) {
        return std::nullopt;
    }
    // The weekday counts from 1 and the array from 0.
    return QStringList {sqlpaiva.toString(), lyhenteet[std::size_t(paiva->dayOfWeek() - 1)] + u' ' + sqlpaiva.toString(), QString::number(merkkeja)};
}

std::optional<QStringList> hakuRivi(QStringView sqlpaiva, qint64 merkkeja, const std::array<QString, 7> &lyhenteet)
{
    const std::optional<platform::Date> paiva = sqlPaivasta(sqlpaiva);
    if (!paiva) {
        return std::nullopt;
    }
    return QStringList {sqlpaiva.toString(), lyhenteet[std::size_t(paiva->dayOfWeek() - 1)] + u' ' + paiva->shortDate(), QString::number(merkkeja)};
}

std::optional<platform::Date> paivaAskel(QStringView avattuSqlpaiva, int paivia)
{
    std::optional<platform::Date> paiva = sqlPaivasta(avattuSqlpaiva);
    if (paiva) {
        paiva->addDays(paivia);
    }
    return paiva;
}

std::optional<platform::Date> ruudunPaiva(const PaivaMatriisi &matriisi, int vuosi, int kuukausi, int sarake, int rivi)
{
    if (sarake < 0 || sarake > 7 || rivi < 2 || rivi > 7) {
        return std::nullopt;
    }
    // Column 0 holds the week number, so the day is read from column 1 of the same row.
    const int n = matriisi[sarake == 0 ? 1 : sarake][rivi];
    if (n <= 0) {
        return std::nullopt;
    }
    // With the 1st in row 2, that row holds at most days 1 to 7 of the shown month, and row 5
    // starts at the 16th at the earliest. So 29 in row 2 is the month before, and 3 in row 6 the
    // month after.
    if (rivi == 2 && n > 7) {
        --kuukausi;
    } else if (rivi >= 5 && n < 16) {
        ++kuukausi;
    }
    // The month may be 0 or 13 here, with the year unchanged; the carry into the next or previous
    // year is left to the Date.
    return paivaksi(vuosi, kuukausi, n);
}

KuukausiSiirto kuukausiSiirto(int vuosi, int kuukausi, bool taakse, bool shift, bool alt)
{
    if (taakse) {
        // Four months back from April 1754 would reach December 1753, from May only January 1754,
        // hence the 5. Tested before the two keys together, so Shift with Alt warns in 1754 too.
        const bool varoitus = vuosi < 1754 || (vuosi == 1754 && (alt || (shift && kuukausi < 5) || kuukausi < 2));
        if (varoitus) {
            return {Kuukausiaskel::Varoitus};
        }
    }
    if (shift && alt) {
        return {Kuukausiaskel::EiMitaan};
    }
    const int suunta = taakse ? -1 : 1;
    if (shift) {
        return {Kuukausiaskel::Siirto, 4 * suunta, 1};
    }
    if (alt) {
        return {Kuukausiaskel::Siirto, suunta, 2};
    }
    return {Kuukausiaskel::Siirto, suunta, 1};
}

} // namespace paivakirjasaannot
