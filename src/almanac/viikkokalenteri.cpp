#include "viikkokalenteri.h"

#include "paivat_p.h"
#include "platform/date.h"
#include "text/catalog.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

#include <array>

using platform::Date;

namespace
{
Q_LOGGING_CATEGORY(lcAlmanac, "orvelia.almanac")

// The date of the given fields with the time of day of the moment of the call. All fields are
// applied together, so the result never depends on today's date.
Date nykyhetkenAjalla(int vuosi, int kuukausi, int paiva)
{
    const Date nyt = Date::now();
    return Date(vuosi, kuukausi, paiva, nyt.hour(), nyt.minute(), nyt.second());
}

// A piece of a text by position, empty where the text is too short.
QStringView pala(QStringView teksti, qsizetype alku, qsizetype pituus)
{
    if (alku >= teksti.size()) {
        return {};
    }
    return teksti.sliced(alku, std::min(pituus, teksti.size() - alku));
}

// The short date D.M.YYYY of a key of eight ASCII digits that is a date of the years 1000 to
// 9999 as it stands (no field carrying), written digit by digit into its text; a null text for
// any other key.
QString avaimenNumeroista(QStringView avain)
{
    if (avain.size() != 8) {
        return {};
    }
    std::array<int, 8> n {};
    for (std::size_t i = 0; i < n.size(); ++i) {
        const unsigned numero = unsigned(avain[qsizetype(i)].unicode()) - u'0';
        if (numero > 9) {
            return {};
        }
        n[i] = int(numero);
    }
    const int vuosi = n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3];
    const int kuukausi = n[4] * 10 + n[5];
    const int paiva = n[6] * 10 + n[7];
    const bool karkaus = (vuosi % 4 == 0 && vuosi % 100 != 0) || vuosi % 400 == 0;
    constexpr std::array<int, 12> pituudet {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (vuosi < 1000 || kuukausi < 1 || kuukausi > 12 || paiva < 1 || paiva > pituudet[std::size_t(kuukausi - 1)] + (kuukausi == 2 && karkaus)) {
        return {};
    }
    QString teksti(qsizetype(1 + (paiva >= 10) + 1 + 1 + (kuukausi >= 10) + 1 + 4), Qt::Uninitialized);
    char16_t *p = reinterpret_cast<char16_t *>(teksti.data());
    if (paiva >= 10) {
        *p++ = char16_t(u'0' + n[6]);
    }
    *p++ = char16_t(u'0' + n[7]);
    *p++ = u'.';
    if (kuukausi >= 10) {
        *p++ = char16_t(u'0' + n[4]);
    }
    *p++ = char16_t(u'0' + n[5]);
    *p++ = u'.';
    for (std::size_t i = 0; i < 4; ++i) {
        *p++ = char16_t(u'0' + n[i]);
    }
    return teksti;
}

// The day `siirto` days from day `paiva` of month `kuukausi` of the year, as a short date.
QString paivaSiirrolla(int vuosi, int kuukausi, int paiva, int siirto)
{
    return viikkokalenteri::g_pitkaVuosiShortDate(Date(vuosi, kuukausi, paiva + siirto));
}

// The first Sunday on or after the given day of the year.
Date ensimmainenSunnuntai(int vuosi, int kuukausi, int paiva)
{
    const Date alku(vuosi, kuukausi, paiva);
    const int w = alku.dayOfWeek();
    return w > 1 ? Date(vuosi, kuukausi, paiva + 8 - w) : alku;
}
} // namespace

namespace viikkokalenteri
{

QString g_pitkaVuosiShortDate(const Date &paiva)
{
    // The year changes by 2000 at most, which keeps 29 February a leap day.
    return Date(almanac_p::taysiVuosi(paiva.year()), paiva.month(), paiva.day()).shortDate();
}

bool gOmaParsiPaiva(QStringView teksti, Date &paiva)
{
    const std::optional<Date> luettu = almanac_p::lyhytPaiva(teksti);
    if (!luettu) {
        return false;
    }
    paiva = nykyhetkenAjalla(luettu->year(), luettu->month(), luettu->day());
    return true;
}

bool gOmaParsiPaivaPaivahaku(QStringView teksti, Date &paiva)
{
    const QList<QStringView> kentat = teksti.split(u'.');
    if (kentat.size() != 3) {
        return false;
    }
    int vuosi = almanac_p::paivakentta(kentat[2]);
    if (vuosi >= 100 && vuosi <= 999) {
        return false;
    }
    if (vuosi >= 1000 && vuosi < vuosiraja) {
        vuosi = vuosiraja;
    }
    vuosi = kentat[2].isEmpty() ? Date::now().year() : almanac_p::taysiVuosi(vuosi);
    paiva = nykyhetkenAjalla(vuosi, almanac_p::paivakentta(kentat[1]), almanac_p::paivakentta(kentat[0]));
    return true;
}

QString paivahakuVuodella(QStringView teksti, int vuosi)
{
    static const QRegularExpression ilmanVuotta(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.\s*$)"));
    const QRegularExpressionMatch osuma = ilmanVuotta.match(teksti.toString());
    if (!osuma.hasMatch()) {
        return teksti.toString();
    }
    return osuma.captured(1) + u'.' + osuma.captured(2) + u'.' + QString::number(vuosi);
}

std::optional<Date> shortdate2date(QStringView teksti)
{
    if (teksti.isEmpty()) {
        return std::nullopt;
    }
    const QList<QStringView> sanat = teksti.split(u' ');

    int tunti = 0;
    int minuutti = 0;
    if (sanat.size() >= 2 && sanat[1].size() >= 2 && !platform::parseDate(sanat[1])) {
        const QStringView aika = sanat[1];
        QChar erotin;
        if (aika.contains(u':')) {
            erotin = u':';
        } else if (aika.contains(u'.')) {
            erotin = u'.';
        }
        if (!erotin.isNull()) {
            const QList<QStringView> osat = aika.split(erotin);
            if (osat.size() >= 2) {
                tunti = almanac_p::paivakentta(osat[0]);
                minuutti = almanac_p::paivakentta(osat[1]);
            }
        }
    }

    if (std::optional<Date> paiva = platform::parseDate(sanat[0])) {
        paiva->setHour(tunti);
        paiva->setMinute(minuutti);
        return paiva;
    }

    const QList<QStringView> kentat = sanat[0].split(u'.');
    if (kentat.size() != 3) {
        return std::nullopt;
    }
    // The fields are set one by one from the day 15, as the transfer has always done; no
    // two-digit-year rule here.
    Date paiva = Date::now();
    paiva.setDay(15);
    paiva.setYear(almanac_p::paivakentta(kentat[2]));
    paiva.setMonth(almanac_p::paivakentta(kentat[1]));
    paiva.setDay(almanac_p::paivakentta(kentat[0]));
    paiva.setHour(tunti);
    paiva.setMinute(minuutti);
    return paiva;
}

QString vvvvkkpp2paivays(QStringView avain)
{
    // A proper key, nearly every one, is written from its digits: a search makes the date of
    // every day it lists.
    if (QString suoraan = avaimenNumeroista(avain); !suoraan.isNull()) {
        return suoraan;
    }
    // Day 15 takes any year and month without carrying, and the short date shows no time: the
    // clock, slow to read for every hit of a search, is not asked.
    Date paiva(2000, 1, 15);
    paiva.setYear(almanac_p::paivakentta(pala(avain, 0, 4)));
    paiva.setMonth(almanac_p::paivakentta(pala(avain, 4, 2)));
    paiva.setDay(almanac_p::paivakentta(avain.size() >= 2 ? avain.last(2) : avain));
    return paiva.shortDate();
}

QString kViikonpaivatPieni()
{
    return text::t(u"viikkokalenteri.kViikonpaivatPieni");
}

QString kViikonpaivatIso()
{
    return text::t(u"viikkokalenteri.kViikonpaivatIso");
}

QString kKuukaudet()
{
    return text::t(u"viikkokalenteri.kKuukaudet");
}

QString gk_kontekstuaalimenu_avaapaivittaimerkinnat()
{
    return text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaapaivittaimerkinnat");
}

QString gk_kontekstuaalimenu_avaapaivittaistapahtumat()
{
    return text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaapaivittaistapahtumat");
}

QString gk_kontekstuaalimenu_avaaMerkkipaivat()
{
    return text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaMerkkipaivat");
}

QString gk_kontekstuaalimenu_avaaTehtavaLista()
{
    return text::t(u"viikkokalenteri.gk_kontekstuaalimenu_avaaTehtavaLista");
}

QString gpalautaViikonpaiva(int viikonpaiva, bool iso)
{
    const QStringList nimet = (iso ? kViikonpaivatIso() : kViikonpaivatPieni()).split(u',');
    if (viikonpaiva < 1 || viikonpaiva > nimet.size()) {
        qCWarning(lcAlmanac) << "no weekday name for" << viikonpaiva;
        return {};
    }
    return nimet.at(viikonpaiva - 1);
}

std::array<QString, 7> viikonpaivienLyhenteet()
{
    std::array<QString, 7> lyhenteet;
    for (int i = 0; i < 7; ++i) {
        lyhenteet[std::size_t(i)] = gpalautaViikonpaiva(i + 1, true).left(2);
    }
    return lyhenteet;
}

QString gPalautaPitkaPaivays(const Date &paiva, bool paivaEnsin, bool isoAlkukirjain)
{
    const QStringList viikonpaivat = (isoAlkukirjain ? kViikonpaivatIso() : kViikonpaivatPieni()).split(u',');
    const QStringList kuukaudet = kKuukaudet().split(u',');
    const int w = paiva.dayOfWeek();
    const int kk = paiva.month();
    if (w > viikonpaivat.size() || kk > kuukaudet.size()) {
        qCWarning(lcAlmanac) << "a translated name list is too short for" << paiva.sqlDate();
        return {};
    }
    const QString &viikonpaiva = viikonpaivat.at(w - 1);
    const QString &kuukausi = kuukaudet.at(kk - 1);
    const QString pv = QString::number(paiva.day());
    const QString vuosi = QString::number(paiva.year());
    if (paivaEnsin) {
        return viikonpaiva + text::t(u"globaalitTermit.na") + u' ' + pv + u". " + kuukausi + text::t(u"globaalitTermit.kuuta") + u' ' + vuosi;
    }
    return viikonpaiva + text::t(u"globaalitTermit.na_2") + u' ' + kuukausi + text::t(u"globaalitTermit.kuun") + u' ' + pv + text::t(u"globaalitTermit.paivana")
        + u' ' + vuosi;
}

QString gPalautaPitkaPaivaysTekstista(QStringView teksti, bool paivaEnsin, bool isoAlkukirjain)
{
    Date paiva;
    if (!gOmaParsiPaiva(teksti, paiva)) {
        return {};
    }
    return gPalautaPitkaPaivays(paiva, paivaEnsin, isoAlkukirjain);
}

QString paivaysSanoin(const Date &paiva)
{
    const QStringList viikonpaivat = kViikonpaivatPieni().split(u',');
    const QStringList kuukaudet = kKuukaudet().split(u',');
    const int w = paiva.dayOfWeek();
    const int kk = paiva.month();
    if (w < 1 || w > viikonpaivat.size() || kk < 1 || kk > kuukaudet.size()) {
        qCWarning(lcAlmanac) << "a translated name list is too short for" << paiva.sqlDate();
        return {};
    }
    return viikonpaivat.at(w - 1) + u' ' + QString::number(paiva.day()) + u". " + kuukaudet.at(kk - 1) + text::t(u"globaalitTermit.kuuta") + u' '
        + QString::number(paiva.year());
}

bool OnkoSamaViikko(const Date &a, const Date &b)
{
    // Same week exactly when the Mondays that begin the two weeks are the same day.
    const auto maanantai = [](const Date &d) {
        return almanac_p::paivaluku(d) - almanac_p::paiviaMaanantaista(d);
    };
    return maanantai(a) == maanantai(b);
}

QString juhannus(int vuosi)
{
    const int w = Date(vuosi, 6, 21).dayOfWeek();
    return paivaSiirrolla(vuosi, 6, 21, w == 1 ? -1 : 7 - w);
}

QString juhannusAatto(int vuosi)
{
    const int w = Date(vuosi, 6, 21).dayOfWeek();
    return paivaSiirrolla(vuosi, 6, 21, w == 1 ? -2 : 6 - w);
}

QString pyhainpaiva(int vuosi)
{
    const int w = Date(vuosi, 10, 31).dayOfWeek();
    return paivaSiirrolla(vuosi, 10, 31, 7 - w);
}

QString aitienpaiva(int vuosi)
{
    const int w = Date(vuosi, 5, 8).dayOfWeek();
    return paivaSiirrolla(vuosi, 5, 8, w == 1 ? 0 : 8 - w);
}

QString kaatuneidenMuistopaiva(int vuosi)
{
    const int w = Date(vuosi, 5, 15).dayOfWeek();
    return paivaSiirrolla(vuosi, 5, 15, w == 1 ? 0 : 8 - w);
}

QString isanpaiva(int vuosi)
{
    const int w = Date(vuosi, 11, 8).dayOfWeek();
    return paivaSiirrolla(vuosi, 11, 8, w == 1 ? 0 : 8 - w);
}

QString SuomenLuonnonPaiva(int vuosi)
{
    const int w = Date(vuosi, 8, 25).dayOfWeek();
    return paivaSiirrolla(vuosi, 8, 25, 7 - w);
}

bool onkoLauantaipyhienVuosi(int vuosi)
{
    return vuosi >= lauantaipyhatAlkaen && vuosi <= lauantaipyhatAsti;
}

QString loppiainen(int vuosi)
{
    if (!onkoLauantaipyhienVuosi(vuosi)) {
        return paivaSiirrolla(vuosi, 1, 6, 0);
    }
    return paivaSiirrolla(vuosi, 1, 6, 7 - Date(vuosi, 1, 6).dayOfWeek());
}

QString kissanpaiva(int vuosi)
{
    // From 1 January to the Tuesday of ISO week 1, then 19 weeks on; by the weekday of 1 January.
    static constexpr std::array<int, 7> siirrot = {135, 134, 133, 132, 131, 137, 136};
    const Date paiva(vuosi, 1, 1 + siirrot[Date(vuosi, 1, 1).dayOfWeek() - 1]);
    if (almanac_p::isoViikko(paiva) != 20) {
        return {};
    }
    return g_pitkaVuosiShortDate(paiva);
}

bool onkokarkausvuosi(int vuosi)
{
    return Date(vuosi, 2, 29).month() == 2;
}

QString kesaaikaalkaa(int vuosi)
{
    if (vuosi == 1942) {
        return QStringLiteral("2.4.1942");
    }
    if (vuosi < 1981) {
        return {};
    }
    return g_pitkaVuosiShortDate(ensimmainenSunnuntai(vuosi, 3, 25));
}

QString kesaaikapaattyy(int vuosi)
{
    if (vuosi == 1942) {
        return QStringLiteral("4.10.1942");
    }
    if (vuosi < 1981) {
        return {};
    }
    if (vuosi <= 1995) {
        return g_pitkaVuosiShortDate(ensimmainenSunnuntai(vuosi, 9, 24));
    }
    return g_pitkaVuosiShortDate(ensimmainenSunnuntai(vuosi, 10, 25));
}

bool onkoKesaAika(const Date &paiva)
{
    const int y = paiva.year();
    const int m = paiva.month();
    const int d = paiva.day();
    if (y == 1942) {
        // The clocks went forward at the end of 2 April and back at 01:00 on 4 October, so
        // neither day's sun times are summer time.
        return (m >= 5 && m <= 9) || (m == 4 && d >= 3) || (m == 10 && d <= 3);
    }
    if (y < 1981) {
        return false;
    }
    // The last Sunday of March begins it; d ≥ 32 − weekday(31 March) is that Sunday or later.
    if (m == 3) {
        return d >= 25 && d >= 32 - Date(y, 3, 31).dayOfWeek();
    }
    if (y <= 1995) {
        if (m >= 4 && m <= 8) {
            return true;
        }
        if (m == 9) {
            return d < 24 || d < 31 - Date(y, 9, 30).dayOfWeek();
        }
        return false;
    }
    if (m >= 4 && m <= 9) {
        return true;
    }
    if (m == 10) {
        return d < 25 || d < 32 - Date(y, 10, 31).dayOfWeek();
    }
    return false;
}

} // namespace viikkokalenteri
