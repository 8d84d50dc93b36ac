#include "ajastusikkuna.h"

#include "state/ajastuskaynnistysluokka.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ajastusikkuna
{

namespace
{

struct Rajat {
    qint64 alin;
    qint64 ylin;
    QString tayte;
    bool rajattu = true;
};

Rajat rajat(Kentta kentta)
{
    switch (kentta) {
    case Kentta::Paiva:
        return {1, 31, {}};
    case Kentta::Kuukausi:
        return {1, 12, {}};
    case Kentta::Vuosi:
        return {0, 0, {}, false};
    case Kentta::Tunti:
        return {0, 23, u"0"_s};
    case Kentta::Minuutti:
    case Kentta::Sekunti:
        return {0, 59, u"0"_s};
    }
    return {0, 0, {}, false};
}

qint64 luku(const QString &teksti)
{
    return ohjelmaavaukset::kokonaisluku(teksti);
}

} // namespace

std::optional<QString> rajattu(Kentta kentta, const QString &teksti)
{
    const Rajat r = rajat(kentta);
    if (!r.rajattu) {
        return std::nullopt;
    }
    const qint64 v = luku(teksti);
    if (v > r.ylin) {
        return QString::number(r.ylin);
    }
    // An emptied time field stays empty: only a number below the bound is filled.
    if (v < r.alin && teksti != r.tayte && !(r.tayte == u"0"_s && teksti.isEmpty())) {
        return r.tayte;
    }
    return std::nullopt;
}

QStringList valikonArvot(Kentta kentta, int vuosi)
{
    qint64 alku = 0;
    qint64 loppu = 0;
    if (kentta == Kentta::Vuosi) {
        alku = vuosi;
        loppu = vuosi + 10;
    } else {
        const Rajat r = rajat(kentta);
        alku = r.alin;
        loppu = r.ylin;
    }
    QStringList arvot;
    for (qint64 i = alku; i <= loppu; ++i) {
        arvot << QString::number(i);
    }
    return arvot;
}

platform::Date hetki(const QString &vuosi,
    const QString &kuukausi,
    const QString &paiva,
    const QString &tunti,
    const QString &minuutti,
    const QString &sekunti,
    const platform::Date &nyt)
{
    const auto osa = [](const QString &teksti, int oletus) {
        return teksti.isEmpty() ? oletus : int(luku(teksti));
    };
    return platform::Date(osa(vuosi, nyt.year()), osa(kuukausi, nyt.month()), osa(paiva, nyt.day()), int(luku(tunti)), int(luku(minuutti)), int(luku(sekunti)));
}

QString viikonpaiva(bool viikoittain, const QString &vuosi, const QString &kuukausi, const QString &paiva, const QString &sanat)
{
    if (!viikoittain) {
        return {};
    }
    const qint64 kk = luku(kuukausi);
    const qint64 pv = luku(paiva);
    const qint64 vv = luku(vuosi);
    if (kk <= 0 || kk > 12 || pv <= 0 || pv > 31 || vv < 2020 || vv >= 9999) {
        return {};
    }
    const platform::Date paivays {int(vv), int(kk), int(pv)};
    return sanat.split(u' ').value(paivays.dayOfWeek());
}

platform::Date esiasetus(int rivi, const platform::Date &tanaan)
{
    platform::Date d(tanaan.year(), tanaan.month(), tanaan.day());
    if (rivi == 2) {
        d.addDays(1);
    } else if (rivi == 3) {
        d.addDays(2);
    } else if (rivi >= 5 && rivi <= 11) {
        const int t = rivi == 11 ? 1 : rivi - 3; // Monday 2 … Saturday 7, Sunday 1
        int n = 7 + t - d.dayOfWeek();
        if (n > 8) {
            n -= 7;
        }
        d.addDays(n);
    }
    return d;
}

QString rivinNimi(const QString &ohjelma, const QString &dokumentti, const QString &eiOhjelmaa, const QString &eiDokumenttia)
{
    if (ohjelma == eiOhjelmaa) {
        return dokumentti;
    }
    if (dokumentti != eiDokumenttia) {
        return ohjelma + u' ' + dokumentti;
    }
    return ohjelma;
}

qint64 avaustyyppi(bool paivittain, bool viikoittain, bool kuukausittain, bool arkisin)
{
    if (paivittain) {
        return AjastusKaynnistysLuokka::Paivittain;
    }
    if (viikoittain) {
        return AjastusKaynnistysLuokka::Viikoittain;
    }
    if (kuukausittain) {
        return AjastusKaynnistysLuokka::Kuukausittain;
    }
    if (arkisin) {
        return AjastusKaynnistysLuokka::Arkisin;
    }
    return AjastusKaynnistysLuokka::Kerran;
}

} // namespace ajastusikkuna
