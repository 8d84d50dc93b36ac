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

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

// The law of 1954 moved Midsummer Day and All Saints' Day to Saturdays from 1955 on; before,
// they were 24 June and 1 November.
constexpr int lauantaijuhannusAlkaen = 1955;

QString paivays(int vuosi, int kuukausi, int paiva)
{
    return viikkokalenteri::g_pitkaVuosiShortDate(Date(vuosi, kuukausi, paiva));
}

QString juhannuspaiva(int y)
{
    return y < lauantaijuhannusAlkaen ? paivays(y, 6, 24) : viikkokalenteri::juhannus(y);
}

QString juhannusaatto(int y)
{
    return y < lauantaijuhannusAlkaen ? paivays(y, 6, 23) : viikkokalenteri::juhannusAatto(y);
}

QString pyhainpaivaVuonna(int y)
{
    return y < lauantaijuhannusAlkaen ? paivays(y, 11, 1) : viikkokalenteri::pyhainpaiva(y);
}

// Epiphany on its Saturday; in the other years the fixed-date list names 6 January.
QString lauantaiLoppiainen(int y)
{
    return viikkokalenteri::onkoLauantaipyhienVuosi(y) ? viikkokalenteri::loppiainen(y) : QString();
}

QString paasiaispaiva(int y)
{
    return paasiainen::paasiaispaiva(y);
}

template<QString (*suhteessa)(QStringView)>
QString paasiaisesta(int y)
{
    return suhteessa(paasiainen::paasiaispaiva(y));
}

// One movable day: its name, date rule, the years in which the calendars name it, its kinds
// and how it joins a day's names. A year bound of 0 is open.
struct Saanto {
    const char16_t *nimi;
    QString (*paiva)(int vuosi); // a short date text; empty in a year without the day
    int alkaen;
    int asti;
    int liputusAlkaen; // the first year as a flag day; 0: never one
    bool pyha;
    Liitos liitos;
    // The holiday list's and the transfer's name where theirs differs.
    const char16_t *listanNimi = nullptr;
    // Whether the holiday list shows it: it adds a Midsummer Eve of its own beside each Midsummer.
    bool listalle = true;
    // The transfer takes the day, whatever the year, with its kinds of the latest years.
    bool siirtoon = false;
};

// In the order in which the calendars apply them: the Replace rules first.
const std::array<Saanto, 18> saannot = {{
    {u"globaalitTermit.Aitienpaiva", viikkokalenteri::aitienpaiva, 1947, 0, 1947, true, Liitos::Korvaa, nullptr, true, true},
    // A flag day and no holiday: a Saturday like any other.
    {u"globaalitTermit.Suomen_luonnon_paiva", viikkokalenteri::SuomenLuonnonPaiva, 2013, 0, 2017, false, Liitos::Korvaa},
    {u"globaalitTermit.Isanpaiva", viikkokalenteri::isanpaiva, 1970, 0, 1979, true, Liitos::Korvaa, nullptr, true, true},
    {u"globaalitTermit.Juhannus", juhannuspaiva, 1928, lauantaijuhannusAlkaen - 1, 1928, true, Liitos::Korvaa},
    {u"globaalitTermit.Juhannuspaiva", juhannuspaiva, lauantaijuhannusAlkaen, 0, lauantaijuhannusAlkaen, true, Liitos::Korvaa, u"globaalitTermit.Juhannus",
        true, true},
    {u"globaalitTermit.Juhannusaatto", juhannusaatto, lauantaijuhannusAlkaen, 0, lauantaijuhannusAlkaen, false, Liitos::Korvaa, nullptr, false},
    {u"globaalitTermit.Sankarivainajien_muistop", viikkokalenteri::kaatuneidenMuistopaiva, 1940, 1945, 1940, true, Liitos::Korvaa},
    {u"globaalitTermit.Kaatuneiden_muistopaiva", viikkokalenteri::kaatuneidenMuistopaiva, 1946, 0, 1946, true, Liitos::Korvaa, nullptr, true, true},
    {u"globaalitTermit.Kissanpaiva", viikkokalenteri::kissanpaiva, 2002, 0, 0, false, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Pyhainpaiva", pyhainpaivaVuonna, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Loppiainen", lauantaiLoppiainen, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    // Easter's name and joining follow paasiaisenNimi; the transfer calls it plain Easter.
    {u"globaalitTermit.Paasiainen", paasiaispaiva, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Helatorstai", paasiaisesta<paasiainen::helatorstai>, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Helluntai", paasiaisesta<paasiainen::helluntai>, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Laskiaistiistai", paasiaisesta<paasiainen::laskiastiistai>, 0, 0, 0, false, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Laskiaissunnuntai", paasiaisesta<paasiainen::laskiaissunnuntai>, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Paasiaismaanantai", paasiaisesta<paasiainen::paasiasimaanantai>, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
    {u"globaalitTermit.Pitkaperjantai", paasiaisesta<paasiainen::pitkaperjantai>, 0, 0, 0, true, Liitos::Lisaa, nullptr, true, true},
}};

bool vuosina(int alkaen, int asti, int y)
{
    return (alkaen == 0 || y >= alkaen) && (asti == 0 || y <= asti);
}

bool onPaasiainen(const Saanto &s)
{
    return s.paiva == paasiaispaiva;
}

// Walks the movable rules of the year in their order, then (as asked) the summer-time changes,
// the fixed-date list and the election days, calling `osuma(kohta, nimi, liitos, liputus)` for
// each day named. The equinoxes are the callers' own last step.
template<typename Osuma>
void kayNimetLapi(int y, bool kesaaika, const QList<paivatietoluokka> &juhlapaivat, Osuma &&osuma)
{
    for (const Saanto &s : saannot) {
        if (!vuosina(s.alkaen, s.asti, y)) {
            continue;
        }
        const auto k = kohta(s.paiva(y));
        if (!k) {
            continue;
        }
        const auto [avain, liitos] = onPaasiainen(s) ? paasiaisenNimi(y) : std::pair {s.nimi, s.liitos};
        osuma(*k, text::t(avain), liitos, s.liputusAlkaen != 0 && y >= s.liputusAlkaen);
    }

    if (kesaaika) {
        const QString alkaa = viikkokalenteri::kesaaikaalkaa(y);
        if (const auto k = kohta(alkaa)) {
            osuma(*k, text::t(u"globaalitTermit.Kesaaika_alkaa"), Liitos::UudelleRiville, false);
            if (const auto loppuu = kohta(viikkokalenteri::kesaaikapaattyy(y))) {
                osuma(*loppuu, text::t(u"globaalitTermit.Kesaaika_paattyy"), Liitos::UudelleRiville, false);
            }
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
    static constexpr std::array<Kohta, 5> kiinteat = {{{1, 1}, {5, 1}, {12, 6}, {12, 25}, {12, 26}}};
    for (const Kohta &k : kiinteat) {
        merkitse(k);
    }
    const auto saanto = [&](const QString &paivays) {
        if (const auto k = kohta(paivays)) {
            merkitse(*k);
        }
    };
    saanto(viikkokalenteri::loppiainen(y));
    const QString paasiainen = paasiainen::paasiaispaiva(y);
    if (!paasiainen.isEmpty()) {
        saanto(paasiainen::pitkaperjantai(paasiainen));
        saanto(paasiainen::paasiasimaanantai(paasiainen));
        saanto(paasiainen::helatorstai(paasiainen));
    }
    saanto(juhannuspaiva(y));
    saanto(pyhainpaivaVuonna(y));
    if (joukko == juhlapaivasaannot::Arkipyhat::Tyopaivalaskuri) {
        saanto(juhannusaatto(y));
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
    // The views ask day after day of the same few years: each year's days are worked out once.
    struct Vuosi {
        int vuosi;
        Arkipyhat joukko;
        std::vector<Kohta> kohdat;
    };
    thread_local std::vector<Vuosi> vuodet;
    auto vuosi = std::ranges::find_if(vuodet, [&](const Vuosi &v) {
        return v.vuosi == paiva.year() && v.joukko == joukko;
    });
    if (vuosi == vuodet.end()) {
        if (vuodet.size() >= 16) {
            vuodet.erase(vuodet.begin());
        }
        Vuosi uusi {paiva.year(), joukko, {}};
        kayArkipyhatLapi(paiva.year(), joukko, [&](Kohta k) {
            uusi.kohdat.push_back(k);
        });
        vuodet.push_back(std::move(uusi));
        vuosi = std::prev(vuodet.end());
    }
    return std::ranges::any_of(vuosi->kohdat, [&](const Kohta &k) {
        return k.kuukausi == paiva.month() && k.paiva == paiva.day();
    });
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

QList<Juhla> liikkuvatJuhlat(int vuosi, Listaaja listaaja)
{
    const bool siirto = listaaja == Listaaja::Siirto;
    QList<Juhla> tulos;
    for (const Saanto &s : saannot) {
        if (siirto ? !s.siirtoon : (!s.listalle || !vuosina(s.alkaen, s.asti, vuosi))) {
            continue;
        }
        QString paivays = s.paiva(vuosi);
        if (paivays.isEmpty()) {
            continue;
        }
        const char16_t *avain = s.listanNimi ? s.listanNimi : s.nimi;
        if (onPaasiainen(s) && !siirto) {
            avain = paasiaisenNimi(vuosi).first;
        }
        const bool liputus = s.liputusAlkaen != 0 && (siirto || vuosi >= s.liputusAlkaen);
        tulos.append({std::move(paivays), text::t(avain), liputus, s.pyha});
    }
    return tulos;
}

} // namespace juhlapaivasaannot
