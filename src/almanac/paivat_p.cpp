#include "paivat_p.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace almanac_p
{

namespace
{
// Ten million days or years: any date these fields carry to lies far inside the date value.
constexpr qint64 kenttaraja = 10'000'000;
constexpr qint64 sekuntejaPaivassa = 86400;
} // namespace

qint64 kokonaisluku(QStringView teksti)
{
    // Year and day fields are empty or a few digits: read those directly.
    if (teksti.size() <= 9 && std::ranges::all_of(teksti, [](QChar c) {
            return c >= u'0' && c <= u'9';
        })) {
        qint64 arvo = 0;
        for (const QChar c : teksti) {
            arvo = arvo * 10 + (c.unicode() - u'0');
        }
        return arvo;
    }
    // ±2^63 is exact as a double; anything at or beyond it (infinity too) saturates.
    constexpr double raja = 9223372036854775808.0;
    const double arvo = std::trunc(platform::numericValue(teksti));
    if (arvo >= raja) {
        return std::numeric_limits<qint64>::max();
    }
    if (arvo <= -raja) {
        return std::numeric_limits<qint64>::min();
    }
    return qint64(arvo);
}

int paivakentta(QStringView kentta)
{
    // A date pasted from text set in Finnish typography stands apart by blanks, "1. 1. 2027",
    // often no-break ones, which the number reading alone would take for a field of 0.
    qsizetype alku = 0;
    while (alku < kentta.size() && kentta[alku].isSpace()) {
        ++alku;
    }
    return int(std::clamp(kokonaisluku(kentta.sliced(alku)), -kenttaraja, kenttaraja));
}

int taysiVuosi(int vuosi)
{
    return vuosi < 100 ? vuosi + 2000 : vuosi;
}

std::optional<platform::Date> lyhytPaiva(QStringView teksti)
{
    const QList<QStringView> kentat = teksti.split(u'.');
    if (kentat.size() != 3) {
        return std::nullopt;
    }
    return platform::Date(taysiVuosi(paivakentta(kentat[2])), paivakentta(kentat[1]), paivakentta(kentat[0]));
}

qint64 paivaluku(const platform::Date &paiva)
{
    // Midnight is a whole number of days from the epoch, so the division is exact either side of it.
    return platform::Date(paiva.year(), paiva.month(), paiva.day()).totalSeconds() / sekuntejaPaivassa;
}

QString juhlapaivarivi(QStringView paiva, QStringView nimi, QStringView tyyppi, QStringView alkuvuosi, QStringView loppuvuosi)
{
    QString rivi;
    rivi.reserve(paiva.size() + nimi.size() + tyyppi.size() + alkuvuosi.size() + loppuvuosi.size() + 4);
    rivi.append(paiva).append(u'\t').append(nimi).append(u'\t').append(tyyppi).append(u'\t').append(alkuvuosi).append(u'\t').append(loppuvuosi);
    return rivi;
}

int paiviaMaanantaista(const platform::Date &paiva)
{
    return (paiva.dayOfWeek() + 5) % 7;
}

int isoViikko(const platform::Date &paiva)
{
    // The week belongs to the year of its Thursday; count that Thursday's week of its year.
    const platform::Date torstai(paiva.year(), paiva.month(), paiva.day() - paiviaMaanantaista(paiva) + 3);
    return (torstai.dayOfYear() - 1) / 7 + 1;
}

} // namespace almanac_p
