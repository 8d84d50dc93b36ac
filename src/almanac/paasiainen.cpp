/*
 * Works out Easter Sunday with Gauss's rule and derives the movable days from it by adding a fixed
 * number of days. Dates travel as short texts: paasiaispaiva writes one, and the other day
 * functions parse it again. An empty text passes through them as an empty text.
 */
#include "paasiainen.h"

#include "paivat_p.h"
#include "platform/date.h"
#include "viikkokalenteri.h"

namespace
{
// One year later than the first band of the constants, so 1583 has constants but no Easter here.
constexpr int ensimmainenVuosi = 1584;
constexpr int viimeinenVuosi = 2099;

QString siirra(QStringView paasiainen, int paivia)
{
    // Read as the short date reader reads it; the time of day plays no part in the result.
    std::optional<platform::Date> paiva = almanac_p::lyhytPaiva(paasiainen);
    if (!paiva) {
        return {};
    }
    // Relies on setDay carrying a day outside the month into its neighbours: 31.3.2024 with -49
    // asks for day -18, which is 11 February.
    paiva->setDay(paiva->day() + paivia);
    return viikkokalenteri::g_pitkaVuosiShortDate(*paiva);
}
} // namespace

namespace paasiainen
{

int annaXarvo(int vuosi)
{
    if (vuosi >= 1583 && vuosi <= 1699) {
        return 22;
    }
    if (vuosi >= 1700 && vuosi <= 1899) {
        return 23;
    }
    if (vuosi >= 1900 && vuosi <= 2099) {
        return 24;
    }
    return 0;
}

int annaYarvo(int vuosi)
{
    if (vuosi >= 1583 && vuosi <= 1699) {
        return 2;
    }
    if (vuosi >= 1700 && vuosi <= 1799) {
        return 3;
    }
    if (vuosi >= 1800 && vuosi <= 1899) {
        return 4;
    }
    if (vuosi >= 1900 && vuosi <= 2099) {
        return 5;
    }
    return 0;
}

QString paasiaispaiva(int vuosi)
{
    const int m = annaXarvo(vuosi);
    const int n = annaYarvo(vuosi);
    if (vuosi < ensimmainenVuosi || vuosi > viimeinenVuosi || m == 0 || n == 0) {
        return {};
    }
    // For 2024, d = (19 * 10 + 24) % 30 = 4 and e = (0 + 4 + 24 + 5) % 7 = 5. April then gets day
    // 0, so the March count 22 + 4 + 5 = 31 is used.
    const int d = (19 * (vuosi % 19) + m) % 30;
    const int e = (2 * (vuosi % 4) + 4 * (vuosi % 7) + 6 * d + n) % 7;
    int huhtikuuta = d + e - 9;
    const int maaliskuuta = 22 + d + e;
    // Gauss's two exceptions: 26 April becomes 19 April, and 25 April becomes 18 April when
    // d is 28 and the golden number is above 11.
    if (huhtikuuta == 26) {
        huhtikuuta = 19;
    } else if (huhtikuuta == 25 && d == 28 && vuosi % 19 > 10) {
        huhtikuuta = 18;
    }
    if (huhtikuuta > 0) {
        return QString::number(huhtikuuta) + u".4." + QString::number(vuosi);
    }
    return QString::number(maaliskuuta) + u".3." + QString::number(vuosi);
}

QString laskiaissunnuntai(QStringView paasiainen)
{
    return siirra(paasiainen, -49);
}

QString laskiastiistai(QStringView paasiainen)
{
    return siirra(paasiainen, -47);
}

QString pitkaperjantai(QStringView paasiainen)
{
    return siirra(paasiainen, -2);
}

QString paasiasimaanantai(QStringView paasiainen)
{
    return siirra(paasiainen, 1);
}

QString helatorstai(QStringView paasiainen)
{
    const std::optional<platform::Date> paiva = almanac_p::lyhytPaiva(paasiainen);
    // The text is read here only for its year. If it is no date, 39 is passed on, but siirra fails
    // to read it too and returns the empty text.
    return siirra(paasiainen, paiva && viikkokalenteri::onkoLauantaipyhienVuosi(paiva->year()) ? 34 : 39);
}

QString helluntai(QStringView paasiainen)
{
    return siirra(paasiainen, 49);
}

} // namespace paasiainen
