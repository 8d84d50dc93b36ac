#include "juhlapaivasaannot.h"

#include "paasiainen.h"
#include "paivat_p.h"
#include "paivatietoluokka.h"
#include "platform/date.h"
#include "tasausseisaus.h"
#include "text/catalog.h"
#include "vaalimoduli.h"
#include "viikkokalenteri.h"

#include <QStringList>

#include <optional>
#include <utility>

using platform::Date;

namespace
{

enum class Liitos {
    Korvaa, // replaces the day's names
    Lisaa, // added after ", "
    UudelleRiville, // added after a line feed
};

struct Kohta {
    int kuukausi;
    int paiva;
};

// The month and day of a short date text (second and first field), or none for a text that is
// not three fields (an empty rule result).
std::optional<Kohta> kohta(const QString &paivays)
{
    const QList<QStringView> kentat = QStringView(paivays).split(u'.');
    if (kentat.size() != 3) {
        return std::nullopt;
    }
    const int kk = almanac_p::paivakentta(kentat[1]);
    const int pv = almanac_p::paivakentta(kentat[0]);
    if (kk < 1 || kk > 12 || pv < 1 || pv > 31) {
        return std::nullopt;
    }
    return Kohta {kk, pv};
}

QString liita(const QString &nimet, const QString &nimi, Liitos liitos)
{
    if (liitos == Liitos::Korvaa || nimet.isEmpty()) {
        return nimi;
    }
    return nimet + (liitos == Liitos::UudelleRiville ? u"\n" : u", ") + nimi;
}

// Easter Sunday's name: in six years it also names the Easter of the improved calendar.
std::pair<const char16_t *, Liitos> paasiaisenNimi(int vuosi)
{
    switch (vuosi) {
    case 1802:
        return {u"globaalitTermit.Paasiainen_Parannetun_k", Liitos::Korvaa};
    case 1805:
        return {u"globaalitTermit.Paasiainen_Parannetun_k_2", Liitos::Korvaa};
    case 1818:
        return {u"globaalitTermit.Paasiainen_Parannetun_k_3", Liitos::Korvaa};
    case 1825:
        return {u"globaalitTermit.Paasiainen_Parannetun_k_4", Liitos::Korvaa};
    case 1829:
        return {u"globaalitTermit.Paasiainen_Parannetun_k_5", Liitos::Korvaa};
    case 1845:
        return {u"globaalitTermit.Paasiainen_Parannetun_k_6", Liitos::Korvaa};
    default:
        return {u"globaalitTermit.Paasiainen", Liitos::Lisaa};
    }
}

// Walks the movable rules of the year in their order, then (as asked) the summer-time changes,
// the fixed-date list and the election days, calling `osuma(kohta, nimi, liitos, liputus)` for
// each day named. The equinoxes are the callers' own last step.
template<typename Osuma>
void kayNimetLapi(int y, bool kesaaika, const QList<paivatietoluokka> &juhlapaivat, Osuma &&osuma)
{
    const auto saanto = [&](const QString &paivays, const char16_t *avain, Liitos liitos, bool liputus) {
        if (const auto k = kohta(paivays)) {
            osuma(*k, text::t(avain), liitos, liputus);
        }
    };

    if (y >= 1947) {
        saanto(viikkokalenteri::aitienpaiva(y), u"globaalitTermit.Aitienpaiva", Liitos::Korvaa, true);
    }
    if (y >= 2013) {
        saanto(viikkokalenteri::SuomenLuonnonPaiva(y), u"globaalitTermit.Suomen_luonnon_paiva", Liitos::Korvaa, y >= 2017);
    }
    if (y >= 1970) {
        saanto(viikkokalenteri::isanpaiva(y), u"globaalitTermit.Isanpaiva", Liitos::Korvaa, y >= 1979);
    }
    if (y >= 1928 && y <= 1954) {
        osuma(Kohta {6, 24}, text::t(u"globaalitTermit.Juhannus"), Liitos::Korvaa, true);
    }
    if (y >= 1955) {
        if (const auto juhannus = kohta(viikkokalenteri::juhannus(y))) {
            osuma(*juhannus, text::t(u"globaalitTermit.Juhannuspaiva"), Liitos::Korvaa, true);
            // Midsummer Day falls on 20 to 26 June, so the eve is always in the same month.
            osuma(Kohta {juhannus->kuukausi, juhannus->paiva - 1}, text::t(u"globaalitTermit.Juhannusaatto"), Liitos::Korvaa, true);
        }
    }
    if (y >= 1940 && y <= 1945) {
        saanto(viikkokalenteri::kaatuneidenMuistopaiva(y), u"globaalitTermit.Sankarivainajien_muistop", Liitos::Korvaa, true);
    }
    if (y >= 1946) {
        saanto(viikkokalenteri::kaatuneidenMuistopaiva(y), u"globaalitTermit.Kaatuneiden_muistopaiva", Liitos::Korvaa, true);
    }
    if (y >= 2002) {
        saanto(viikkokalenteri::kissanpaiva(y), u"globaalitTermit.Kissanpaiva", Liitos::Lisaa, false);
    }
    if (y >= 1955) {
        saanto(viikkokalenteri::pyhainpaiva(y), u"globaalitTermit.Pyhainpaiva", Liitos::Lisaa, false);
    }

    const QString paasiainen = paasiainen::paasiaispaiva(y);
    if (!paasiainen.isEmpty()) {
        const auto [avain, liitos] = paasiaisenNimi(y);
        saanto(paasiainen, avain, liitos, false);
        saanto(paasiainen::helatorstai(paasiainen), u"globaalitTermit.Helatorstai", Liitos::Lisaa, false);
        saanto(paasiainen::helluntai(paasiainen), u"globaalitTermit.Helluntai", Liitos::Lisaa, false);
        saanto(paasiainen::laskiastiistai(paasiainen), u"globaalitTermit.Laskiaistiistai", Liitos::Lisaa, false);
        saanto(paasiainen::laskiaissunnuntai(paasiainen), u"globaalitTermit.Laskiaissunnuntai", Liitos::Lisaa, false);
        saanto(paasiainen::paasiasimaanantai(paasiainen), u"globaalitTermit.Paasiaismaanantai", Liitos::Lisaa, false);
        saanto(paasiainen::pitkaperjantai(paasiainen), u"globaalitTermit.Pitkaperjantai", Liitos::Lisaa, false);
    }

    if (kesaaika) {
        const QString alkaa = viikkokalenteri::kesaaikaalkaa(y);
        if (kohta(alkaa)) {
            saanto(alkaa, u"globaalitTermit.Kesaaika_alkaa", Liitos::UudelleRiville, false);
            saanto(viikkokalenteri::kesaaikapaattyy(y), u"globaalitTermit.Kesaaika_paattyy", Liitos::UudelleRiville, false);
        }
    }

    const auto tiedot = [&](const QList<paivatietoluokka> &lista) {
        for (const paivatietoluokka &tieto : lista) {
            if (!tieto.onkoValidivuosi(y)) {
                continue;
            }
            if (const auto kp = tieto.kuukausiJaPaiva()) {
                osuma(Kohta {kp->first, kp->second}, tieto.Nimi, Liitos::Lisaa, tieto.Liputuspaiva);
            }
        }
    };
    tiedot(juhlapaivat);
    tiedot(vaalimoduli::gvaalipaivat());
}

bool kesaaikaNimetaan(juhlapaivasaannot::Nimeaja nimeaja)
{
    return nimeaja == juhlapaivasaannot::Nimeaja::PaivaTieto || nimeaja == juhlapaivasaannot::Nimeaja::KuukausiKangas;
}

bool tasauksetNimetaan(juhlapaivasaannot::Nimeaja nimeaja)
{
    return nimeaja == juhlapaivasaannot::Nimeaja::PaivaTieto || nimeaja == juhlapaivasaannot::Nimeaja::KuukausiSivu;
}

// The days of the weekday-holiday set in the year.
template<typename Merkitse>
void kayArkipyhatLapi(int y, juhlapaivasaannot::Arkipyhat joukko, Merkitse &&merkitse)
{
    static constexpr std::array<Kohta, 6> kiinteat = {{{1, 1}, {1, 6}, {5, 1}, {12, 6}, {12, 25}, {12, 26}}};
    for (const Kohta &k : kiinteat) {
        merkitse(k);
    }
    const auto saanto = [&](const QString &paivays) {
        if (const auto k = kohta(paivays)) {
            merkitse(*k);
        }
    };
    const QString paasiainen = paasiainen::paasiaispaiva(y);
    if (!paasiainen.isEmpty()) {
        saanto(paasiainen::pitkaperjantai(paasiainen));
        saanto(paasiainen::paasiasimaanantai(paasiainen));
        saanto(paasiainen::helatorstai(paasiainen));
    }
    saanto(viikkokalenteri::juhannus(y));
    saanto(viikkokalenteri::pyhainpaiva(y));
    if (joukko == juhlapaivasaannot::Arkipyhat::Tyopaivalaskuri) {
        saanto(viikkokalenteri::juhannusAatto(y));
        merkitse(Kohta {12, 24});
    }
}

} // namespace

namespace juhlapaivasaannot
{

VuodenPaivat vuodenPaivat(int vuosi, Nimeaja nimeaja, const QList<paivatietoluokka> &juhlapaivat)
{
    VuodenPaivat tulos;
    kayNimetLapi(vuosi, kesaaikaNimetaan(nimeaja), juhlapaivat, [&](Kohta k, const QString &nimi, Liitos liitos, bool liputus) {
        QString &nimet = tulos.paivanNimi[std::size_t(k.kuukausi)][std::size_t(k.paiva)];
        nimet = liita(nimet, nimi, liitos);
        if (liputus) {
            tulos.liputusPaivat[std::size_t(k.kuukausi)][std::size_t(k.paiva)] = true;
        }
    });
    if (tasauksetNimetaan(nimeaja)) {
        for (const int kk : {3, 6, 9, 12}) {
            for (int pv = 19; pv <= 23; ++pv) {
                const QString nimi = TasausSeisaus::TasausSeisausPaiva(Date(vuosi, kk, pv));
                if (!nimi.isEmpty()) {
                    QString &nimet = tulos.paivanNimi[std::size_t(kk)][std::size_t(pv)];
                    nimet = liita(nimet, nimi, Liitos::Lisaa);
                    break;
                }
            }
        }
    }
    kayArkipyhatLapi(vuosi, Arkipyhat::Merkinnat, [&](Kohta k) {
        tulos.arkipyhapaivat[std::size_t(k.kuukausi)][std::size_t(k.paiva)] = true;
    });
    return tulos;
}

PaivanNimet paivanNimet(const Date &paiva, const QList<paivatietoluokka> &juhlapaivat)
{
    PaivanNimet tulos;
    kayNimetLapi(paiva.year(), true, juhlapaivat, [&](Kohta k, const QString &nimi, Liitos liitos, bool liputus) {
        if (k.kuukausi != paiva.month() || k.paiva != paiva.day()) {
            return;
        }
        tulos.pyhapaivanNimi = liita(tulos.pyhapaivanNimi, nimi, liitos);
        tulos.liputuspaiva = tulos.liputuspaiva || liputus;
    });
    const QString tasaus = TasausSeisaus::TasausSeisausPaiva(paiva);
    if (!tasaus.isEmpty()) {
        tulos.pyhapaivanNimi = liita(tulos.pyhapaivanNimi, tasaus, Liitos::Lisaa);
    }
    return tulos;
}

bool onkoArkipyha(const Date &paiva, Arkipyhat joukko)
{
    bool on = false;
    kayArkipyhatLapi(paiva.year(), joukko, [&](Kohta k) {
        on = on || (k.kuukausi == paiva.month() && k.paiva == paiva.day());
    });
    return on;
}

QList<Date> arkipyhat(int vuosi, Arkipyhat joukko)
{
    QList<Date> tulos;
    kayArkipyhatLapi(vuosi, joukko, [&](Kohta k) {
        const Date paiva(vuosi, k.kuukausi, k.paiva);
        // Ascension Day can fall on 1 May.
        if (!tulos.contains(paiva)) {
            tulos.append(paiva);
        }
    });
    return tulos;
}

} // namespace juhlapaivasaannot
