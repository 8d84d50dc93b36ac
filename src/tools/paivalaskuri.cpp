#include "paivalaskuri.h"

#include "almanac/juhlapaivasaannot.h"
#include "platform/numbertext.h"
#include "text/catalog.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using platform::Date;

namespace paivalaskuri
{

namespace
{

constexpr qint64 sekunttejaPaivassa = 86400;

// The earlier and the later of two dates by their seconds counts; equal counts keep the order.
std::pair<Date, Date> jarjestyksessa(const Date &a, const Date &b)
{
    if (b.totalSeconds() < a.totalSeconds()) {
        return {b, a};
    }
    return {a, b};
}

qint64 paivanumero(const Date &paiva)
{
    return paiva.toQDate().toJulianDay();
}

QString osa(qint64 maara, Yksikko yksikko, bool ryhmittain)
{
    return (ryhmittain ? ryhmitelty(maara) : QString::number(maara)) + u' ' + otsikko(yksikko, maara);
}

// The parts above 0, the first with its digits grouped, joined by ", ".
QString rivi(std::initializer_list<std::pair<qint64, Yksikko>> osat)
{
    QStringList tekstit;
    for (const auto &[maara, yksikko] : osat) {
        if (maara > 0) {
            tekstit.append(osa(maara, yksikko, tekstit.isEmpty()));
        }
    }
    return tekstit.join(u", "_s);
}

bool vuosiKelpaa(qint64 vuosi)
{
    return vuosi >= pieninVuosi && vuosi <= suurinVuosi;
}

// Monday to Friday days from a to b, both included (a ≤ b).
qint64 viikonpaivat(const QDate &a, const QDate &b)
{
    const qint64 paivia = a.daysTo(b) + 1;
    qint64 tulos = paivia / 7 * 5;
    int viikonpaiva = a.dayOfWeek(); // 1 Monday … 7 Sunday
    for (qint64 i = 0; i < paivia % 7; ++i) {
        if (viikonpaiva <= 5) {
            ++tulos;
        }
        viikonpaiva = viikonpaiva % 7 + 1;
    }
    return tulos;
}

} // namespace

QString otsikko(Yksikko yksikko, qint64 maara)
{
    const bool yksi = maara == 1;
    switch (yksikko) {
    case Yksikko::Vuosi:
        return text::t(yksi ? u"globaalitTermit.vuosi" : u"globaalitTermit.vuotta");
    case Yksikko::Kuukausi:
        return text::t(yksi ? u"globaalitTermit.kuukausi" : u"globaalitTermit.kuukautta");
    case Yksikko::Viikko:
        return text::t(yksi ? u"globaalitTermit.viikko_5" : u"globaalitTermit.viikkoa");
    case Yksikko::Paiva:
        return text::t(yksi ? u"globaalitTermit.paiva" : u"globaalitTermit.paivaa");
    }
    return {};
}

QString ryhmitelty(qint64 luku)
{
    // Always by three, whatever the locale's own grouping rules, as a "###,###,###" pattern does.
    const QString numerot = QString::number(luku < 0 ? -quint64(luku) : quint64(luku));
    const QString erotin = QLocale().groupSeparator();
    QString tulos;
    for (qsizetype i = 0; i < numerot.size(); ++i) {
        if (i > 0 && (numerot.size() - i) % 3 == 0) {
            tulos += erotin;
        }
        tulos += numerot[i];
    }
    return luku < 0 ? u'-' + tulos : tulos;
}

QString viikkoina(qint64 paivat)
{
    if (paivat / 7 == 0) {
        return {};
    }
    return rivi({{paivat / 7, Yksikko::Viikko}, {paivat % 7, Yksikko::Paiva}});
}

QString kuukausina(qint64 paivat)
{
    if (paivat / 30 == 0) {
        return {};
    }
    const qint64 loput = paivat % 30;
    return rivi({{paivat / 30, Yksikko::Kuukausi}, {loput / 7, Yksikko::Viikko}, {loput % 7, Yksikko::Paiva}});
}

QString vuosina(qint64 paivat)
{
    if (paivat / 365 == 0) {
        return {};
    }
    const qint64 loput = paivat % 365;
    const qint64 loput30 = loput % 30;
    return rivi({{paivat / 365, Yksikko::Vuosi}, {loput / 30, Yksikko::Kuukausi}, {loput30 / 7, Yksikko::Viikko}, {loput30 % 7, Yksikko::Paiva}});
}

QString ika(const Date &a, const Date &b)
{
    const auto [e, l] = jarjestyksessa(a, b);
    if (e.year() < vuosiraja) {
        return {};
    }
    qint64 y = qint64(l.year()) - e.year();
    qint64 m = l.month() - e.month();
    qint64 d = l.day() - e.day();
    if ((d < 0 && m == 0) || m < 0) {
        --y;
        m += 12;
    }
    if (d < 0) {
        // Borrowed once from the month before the later date's; the days may stay below 0.
        --m;
        d += Date(l.year(), l.month(), 0).day();
    }
    QStringList osat;
    for (const auto &[maara, yksikko] : {std::pair {y, Yksikko::Vuosi}, {m, Yksikko::Kuukausi}, {d, Yksikko::Paiva}}) {
        if (maara > 0) {
            osat.append(osa(maara, yksikko, false));
        }
    }
    if (osat.isEmpty()) {
        return {};
    }
    return e.shortDate() + u' ' + text::t(u"globaalitTermit.syntyneen_ika_on") + u' ' + l.shortDate() + u"   "_s + osat.join(u' ');
}

qint64 arkipaivat(const Date &alku, const Date &loppu)
{
    const QDate a = alku.toQDate();
    const QDate b = std::max(a, loppu.toQDate());
    qint64 tulos = 0;
    // Year by year: the weekdays counted whole, then the weekday holidays of the year taken off.
    for (int vuosi = a.year(); vuosi <= b.year(); ++vuosi) {
        const QDate ensimmainen = std::max(a, QDate(vuosi, 1, 1));
        const QDate viimeinen = std::min(b, QDate(vuosi, 12, 31));
        tulos += viikonpaivat(ensimmainen, viimeinen);
        const auto pyhat = juhlapaivasaannot::arkipyhat(vuosi, juhlapaivasaannot::Arkipyhat::Tyopaivalaskuri);
        for (const Date &pyha : pyhat) {
            const QDate p = pyha.toQDate();
            if (p >= ensimmainen && p <= viimeinen && p.dayOfWeek() <= 5) {
                --tulos;
            }
        }
    }
    return tulos;
}

Vali vali(const Date &a, const Date &b)
{
    Vali tulos;
    const auto [e, l] = jarjestyksessa(a, b);
    if (e.year() < vuosiraja) {
        tulos.ika = text::t(u"globaalitTermit.Ohjelma_ei_nayta_vuosia");
        return tulos;
    }
    // Whole calendar days: the seconds count is wall-clock, so a day is 86 400 s all year.
    const qint64 paivat = paivanumero(l) - paivanumero(e);
    tulos.sekunnit = ryhmitelty(paivat * sekunttejaPaivassa);
    tulos.minuutit = ryhmitelty(paivat * 24 * 60);
    tulos.tunnit = ryhmitelty(paivat * 24);
    tulos.paivat = ryhmitelty(paivat);
    tulos.viikot = viikkoina(paivat);
    tulos.kuukaudet = kuukausina(paivat);
    tulos.vuodet = vuosina(paivat);
    const QStringList ikarivi = ika(a, b).split(u"   "_s);
    if (ikarivi.size() == 2) {
        tulos.ikaOtsikko = ikarivi[0];
        tulos.ika = ikarivi[1];
    }
    tulos.paivatMukaanLukien = ryhmitelty(paivat + 1);
    tulos.arkipaivat = ryhmitelty(arkipaivat(e, l));
    return tulos;
}

std::optional<qint64> rivinMaara(QStringView teksti, int yksikko)
{
    static constexpr std::array<qint64, 4> kertoimet = {sekunttejaPaivassa, 7 * sekunttejaPaivassa, 1, 1};
    if (yksikko < 0 || yksikko >= int(kertoimet.size())) {
        return 0;
    }
    const double arvo = platform::numericValue(teksti);
    if (arvo == 0) {
        return 0;
    }
    const double maara = std::trunc(arvo * double(kertoimet[std::size_t(yksikko)]));
    // Far beyond every date the calculator holds, and beyond what 64 bits hold.
    if (!std::isfinite(maara) || std::abs(maara) >= 9.0e18) {
        return std::nullopt;
    }
    return qint64(maara);
}

Laatu yksikonLaatu(int yksikko)
{
    switch (yksikko) {
    case 2:
        return Laatu::Kuukaudet;
    case 3:
        return Laatu::Vuodet;
    default:
        return Laatu::Sekunnit;
    }
}

std::optional<Date> lisaa(const Date &alku, const QList<Lisays> &lisaykset)
{
    static const qint64 alaraja = Date(pieninVuosi, 1, 1).totalSeconds();
    static const qint64 ylaraja = Date(suurinVuosi + 1, 1, 1).totalSeconds() - 1;
    Date paiva = alku;
    for (const Lisays &lisays : lisaykset) {
        switch (lisays.laatu) {
        case Laatu::Sekunnit: {
            qint64 sekunnit = 0;
            if (__builtin_add_overflow(paiva.totalSeconds(), lisays.maara, &sekunnit) || sekunnit < alaraja || sekunnit > ylaraja) {
                return std::nullopt;
            }
            paiva.setTotalSeconds(sekunnit);
            break;
        }
        case Laatu::Kuukaudet: {
            qint64 kuukausi = 0;
            if (__builtin_add_overflow(qint64(paiva.year()) * 12 + paiva.month() - 1, lisays.maara, &kuukausi)) {
                return std::nullopt;
            }
            const qint64 vuosi = kuukausi >= 0 ? kuukausi / 12 : (kuukausi - 11) / 12;
            if (!vuosiKelpaa(vuosi)) {
                return std::nullopt;
            }
            // The day carries over as the date type carries it: 31.1. + 1 month is 3.3.
            paiva.set(int(vuosi), int(kuukausi - vuosi * 12 + 1), paiva.day(), paiva.hour(), paiva.minute(), paiva.second());
            break;
        }
        case Laatu::Vuodet: {
            qint64 vuosi = 0;
            if (__builtin_add_overflow(qint64(paiva.year()), lisays.maara, &vuosi) || !vuosiKelpaa(vuosi)) {
                return std::nullopt;
            }
            paiva.setYear(int(vuosi));
            break;
        }
        }
        if (!vuosiKelpaa(paiva.year())) {
            return std::nullopt;
        }
    }
    return paiva;
}

} // namespace paivalaskuri
