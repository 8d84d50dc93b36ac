#include "monistus.h"

#include "almanac/viikkokalenteri.h"
#include "platform/numbertext.h"
#include "store/kesto.h"
#include "store/lajittelu.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"
#include "store/tunniste.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using platform::Date;

namespace monistus
{

namespace
{

// The count field takes three digits; a longer text cannot come from it.
constexpr qint64 suurinMaara = 999;

Date paivaksi(const Date &d)
{
    return Date(d.year(), d.month(), d.day());
}

int kuukaudenPituus(int vuosi, int kuukausi)
{
    switch (kuukausi) {
    case 2:
        return viikkokalenteri::onkokarkausvuosi(vuosi) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// What every series shares: the start, today, the end and the tally of events so far.
struct Kulku {
    Date alku;
    Date tanaan;
    int loppu = PaivaanSaakka;
    Date loppupaiva;
    qint64 maara = 0; // the count N
    qint64 i = 0; // events counted so far, the start date included where it belongs
    QList<Date> paivat;

    // Past the end; no store key exists beyond the year 9999 either.
    [[nodiscard]] bool ohiLopun(const Date &d) const
    {
        return d.year() > 9999 || (loppu == PaivaanSaakka ? d > loppupaiva : i >= maara);
    }
    [[nodiscard]] bool tayttyi() const
    {
        return loppu == Kertaa && i >= maara;
    }
    // A date of the pattern: copied when after the start and after today (and not after the
    // until date), counted when it is the start date itself.
    void kasittele(const Date &d)
    {
        if (loppu == PaivaanSaakka && d > loppupaiva) {
            return;
        }
        if (d > alku && d > tanaan) {
            paivat.append(d);
            ++i;
        } else if (d == alku) {
            ++i;
        }
    }
};

void vaihdaKuukausi(Date &d, int askel)
{
    // Entering a new month by the day step: the next month walked lies `askel` months on.
    if (d.day() == 1 && askel > 1) {
        d.set(d.year(), d.month() + askel - 1, 1, 0, 0, 0);
    }
}

void valiSarja(Kulku &k, const Sarja &s)
{
    Date d = k.alku;
    while (true) {
        if (s.kuvio == Viikoittain) {
            d.addDays(qint64(7) * s.askel);
        } else {
            d.setMonth(d.month() + s.askel);
        }
        ++k.i;
        if (k.ohiLopun(d)) {
            return;
        }
        k.paivat.append(d);
    }
}

void viikonpaivaSarja(Kulku &k, const QList<int> &valitut)
{
    Date d(k.alku.year(), k.alku.month(), 1);
    while (!k.ohiLopun(d)) {
        if (valitut.contains(d.dayOfWeek())) {
            k.kasittele(d);
        }
        d.addDays(1);
    }
}

void kuukaudenPaivaSarja(Kulku &k, const Sarja &s)
{
    Date d(k.alku.year(), k.alku.month(), 1);
    const int saanto = s.paivasaanto;
    while (!k.ohiLopun(d)) {
        const bool valittu = saanto == ValitutPaivat ? s.valitut.contains(d.day()) : s.valitut.contains(d.dayOfWeek());
        // The occurrence of a weekday in its month; the start date counts whatever its own.
        if (valittu && (saanto == ValitutPaivat || (d.day() - 1) / 7 + 1 == saanto)) {
            k.kasittele(d);
        } else if (valittu && d == k.alku) {
            ++k.i;
        }
        d.addDays(1);
        vaihdaKuukausi(d, s.askel);
    }
}

// The last chosen weekday: each walked month's last seven days, earliest first, so that a count
// that runs out inside a month keeps the earliest dates.
void viimeinenViikonpaivaSarja(Kulku &k, const Sarja &s)
{
    Date kuu(k.alku.year(), k.alku.month(), 1);
    while (!k.ohiLopun(kuu)) {
        const int pituus = kuukaudenPituus(kuu.year(), kuu.month());
        for (int x = pituus - 6; x <= pituus && !k.tayttyi(); ++x) {
            const Date d(kuu.year(), kuu.month(), x);
            if (s.valitut.contains(d.dayOfWeek())) {
                k.kasittele(d);
            }
        }
        kuu.setMonth(kuu.month() + s.askel);
    }
}

void kuunLoppuSarja(Kulku &k, const Sarja &s)
{
    Date kuu(k.alku.year(), k.alku.month(), 1);
    while (!k.ohiLopun(kuu)) {
        const int pituus = kuukaudenPituus(kuu.year(), kuu.month());
        k.kasittele(Date(kuu.year(), kuu.month(), s.paivasaanto == ViimeinenPaiva ? pituus : pituus - 1));
        kuu.setMonth(kuu.month() + s.askel);
    }
}

} // namespace

SarjanPaivat sarjanPaivat(const std::optional<Date> &alkupaiva, const Date &tanaan, const Sarja &sarja)
{
    SarjanPaivat tulos;
    if (!alkupaiva) {
        tulos.virhe = SarjanVirhe::EiAlkupaivaa;
        return tulos;
    }
    Kulku k;
    k.alku = paivaksi(*alkupaiva);
    k.tanaan = paivaksi(tanaan);
    k.loppu = sarja.loppu;
    if (sarja.loppu == PaivaanSaakka) {
        Date loppu;
        if (!viikkokalenteri::gOmaParsiPaiva(sarja.loppuTeksti, loppu)) {
            tulos.virhe = SarjanVirhe::LoppupaivaEiKelpaa;
            return tulos;
        }
        k.loppupaiva = paivaksi(loppu);
    } else if (sarja.loppu == Kertaa) {
        const double luku = platform::numericValue(sarja.loppuTeksti);
        k.maara = std::isfinite(luku) ? qint64(std::clamp(std::trunc(luku), 0.0, double(suurinMaara))) : 0;
        if (k.maara <= 0) {
            return tulos;
        }
    } else {
        return tulos;
    }
    const int askel = std::clamp(sarja.askel, 1, 4);
    const bool valinnoista = sarja.kuvio == Viikkoaikataulu || (sarja.kuvio == Kuukausiaikataulu && sarja.paivasaanto <= ViimeinenViikonpaiva);
    if (valinnoista && sarja.valitut.isEmpty()) {
        return tulos;
    }
    Sarja s = sarja;
    s.askel = askel;
    switch (sarja.kuvio) {
    case Viikoittain:
    case Kuukausittain:
        valiSarja(k, s);
        break;
    case Viikkoaikataulu:
        viikonpaivaSarja(k, sarja.valitut);
        break;
    case Kuukausiaikataulu:
        if (s.paivasaanto >= ValitutPaivat && s.paivasaanto <= NeljasViikonpaiva) {
            kuukaudenPaivaSarja(k, s);
        } else if (s.paivasaanto == ViimeinenViikonpaiva) {
            viimeinenViikonpaivaSarja(k, s);
        } else if (s.paivasaanto == ViimeinenPaiva || s.paivasaanto == ToiseksiViimeinenPaiva) {
            kuunLoppuSarja(k, s);
        }
        break;
    default:
        break;
    }
    tulos.paivat = std::move(k.paivat);
    return tulos;
}

std::optional<QString> kopionMerkinta(QStringView lahde)
{
    QStringList kentat = lahde.toString().split(store::kenttaErotin);
    if (kentat.size() < 7) {
        return std::nullopt;
    }
    // The colour as the identifier field holds it: after the one "|", or a lone 6 to 8 characters.
    const QString &tunniste = kentat.at(6);
    const QStringList osat = tunniste.split(store::variErotin);
    QString vari;
    if (osat.size() == 2) {
        vari = osat.at(1);
    } else if (osat.size() == 1 && tunniste.size() >= 6 && tunniste.size() <= 8) {
        vari = tunniste;
    }
    kentat[6] = vari.isEmpty() ? store::uusiTunniste() : store::uusiTunniste() + store::variErotin + vari;
    return kentat.join(store::kenttaErotin);
}

double alkuMinuutteina(QStringView alku)
{
    const auto luku = [](QStringView t) {
        const double v = platform::numericValue(t);
        return std::isfinite(v) ? v : 0.0;
    };
    const QList<QStringView> osat = alku.split(u':');
    if (osat.size() == 1) {
        return luku(osat.at(0)) * 60;
    }
    if (osat.size() == 2) {
        return luku(osat.at(0)) * 60 + luku(osat.at(1));
    }
    return 0;
}

double kestoMinuutteina(QStringView kesto)
{
    return double(store::kestoMinuutteina(kesto).value_or(0));
}

QString muutapaivayksesksi(QStringView avain)
{
    return avain.mid(6, 2).toString() + u'.' + avain.mid(4, 2) + u'.' + avain.left(4);
}

std::optional<paivatapahtumaluokka> tallennaTapahtumaUuteenKohtaan(
    const store::Tapahtumavarasto &varasto, const QString &merkinta, const Date &paiva, bool tarkistaKonfliktit)
{
    const std::optional<quint32> avainLuku = store::avainLukuna(paiva);
    if (!avainLuku) {
        return std::nullopt;
    }
    paivatapahtumaluokka kopio;
    kopio.avain = store::paivaAvain(paiva);
    kopio.merkinta = merkinta;
    const QString oma = kopio.avain + store::osaErotin + store::osaErotin + merkinta;
    const QStringView vanha = varasto.tietue(*avainLuku);
    if (vanha.isEmpty()) {
        kopio.kokorimpsu = oma;
        return kopio;
    }
    kopio.paivajarjestysnumero = varasto.mikaTapahtumavarastonKohta(viikkokalenteri::g_pitkaVuosiShortDate(paiva));
    // Merged as the store merges, so the entries stand in the store's own order.
    kopio.kokorimpsu = store::lajitteleReturnEroteltuJoukko(vanha.toString() + u'\n' + oma);
    const QString tapahtumat = kopio.kokorimpsu.section(store::osaErotin, 2, 2);
    kopio.tapahtumarimpsut = tapahtumat.split(store::merkintaErotin, Qt::SkipEmptyParts);
    if (!tarkistaKonfliktit) {
        return kopio;
    }
    for (qsizetype k = 0; k + 1 < kopio.tapahtumarimpsut.size(); ++k) {
        const QStringList eka = kopio.tapahtumarimpsut.at(k).split(store::kenttaErotin);
        const QString toinenAlku = kopio.tapahtumarimpsut.at(k + 1).section(store::kenttaErotin, 0, 0);
        if (alkuMinuutteina(eka.value(0)) + kestoMinuutteina(eka.value(5)) > alkuMinuutteina(toinenAlku)) {
            kopio.konfliktirivit.append(k);
        }
    }
    kopio.sisaltaaKonfliktin = !kopio.konfliktirivit.isEmpty();
    return kopio;
}

QList<Konfliktirivi> konfliktirivit(const paivatapahtumaluokka &kopio, qsizetype indeksi)
{
    QList<Konfliktirivi> rivit;
    for (const qint64 k : kopio.konfliktirivit) {
        const QStringList eka = kopio.tapahtumarimpsut.value(k).split(store::kenttaErotin);
        const QStringList toka = kopio.tapahtumarimpsut.value(k + 1).split(store::kenttaErotin);
        rivit.append({.kopio = indeksi,
            .paiva = muutapaivayksesksi(kopio.avain),
            .klo1 = eka.value(0),
            .tapahtuma1 = eka.value(1),
            .klo2 = toka.value(0),
            .tapahtuma2 = toka.value(1)});
    }
    return rivit;
}

bool tallennaTapahtumatArraysta(store::Tapahtumavarasto &varasto, const QList<paivatapahtumaluokka> &kopiot)
{
    if (kopiot.isEmpty()) {
        return true;
    }
    QStringList rivit;
    rivit.reserve(kopiot.size());
    for (const paivatapahtumaluokka &kopio : kopiot) {
        rivit.append(kopio.avain + store::osaErotin + store::osaErotin + kopio.merkinta);
    }
    return varasto.sijoitaTapahtumatekstiVarastoon(rivit.join(u'\n'));
}

} // namespace monistus
