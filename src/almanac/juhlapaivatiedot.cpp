#include "juhlapaivatiedot.h"

#include "paivat_p.h"
#include "text/catalog.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
enum class Tyyppi : quint8 {
    Ei, // an observance only
    L, // a flag day
    P, // a public holiday
    PL, // a public holiday and a flag day
};

struct Juhlapaiva {
    const char16_t *paiva; // MMDD
    const char16_t *nimi; // catalog key, or the fixed name when kiinteaNimi is set
    Tyyppi tyyppi;
    const char16_t *alkuvuosi; // empty: no lower bound
    const char16_t *loppuvuosi; // empty: no upper bound
    bool kiinteaNimi = false;
};

constexpr std::array<Juhlapaiva, 44> juhlapaivat = {{
    {u"0101", u"globaalitTermit.Uudenvuodenpaiva", Tyyppi::P, u"", u""},
    {u"0106", u"globaalitTermit.Loppiainen", Tyyppi::P, u"", u""},
    {u"0127", u"globaalitTermit.Vainojen_uhrien_muistopa", Tyyppi::Ei, u"2002", u""},
    {u"0203", u"globaalitTermit.Alvar_ja_Aino_Aallon_paiva", Tyyppi::L, u"2022", u""},
    {u"0205", u"globaalitTermit.J_L_Runebergin_paiva", Tyyppi::L, u"1918", u""},
    {u"0206", u"globaalitTermit.Saamelaisten_kansallispa", Tyyppi::L, u"2004", u""},
    {u"0214", u"globaalitTermit.Ystavanpaiva", Tyyppi::Ei, u"1987", u""},
    // The leap day was 24 February up to 1999 and is 29 February from 2000 on.
    {u"0224", u"globaalitTermit.Karkauspaiva", Tyyppi::Ei, u"", u"1999"},
    {u"0228", u"globaalitTermit.Kalevalan_paiva_suomala", Tyyppi::L, u"1930", u""},
    {u"0229", u"globaalitTermit.Karkauspaiva", Tyyppi::Ei, u"2000", u""},
    {u"0308", u"globaalitTermit.Kv_naistenpaiva", Tyyppi::Ei, u"1914", u""},
    {u"0319", u"globaalitTermit.Minna_Canthin_paiva_tas", Tyyppi::L, u"2007", u""},
    {u"0320", u"globaalitTermit.Onnellisuuden_paiva", Tyyppi::Ei, u"2013", u""},
    {u"0401", u"globaalitTermit.Aprillipaiva", Tyyppi::Ei, u"", u""},
    {u"0408", u"globaalitTermit.Kansainvalinen_romanipai", Tyyppi::L, u"2001", u""},
    {u"0409", u"globaalitTermit.Mikael_Agricolan_paiva", Tyyppi::L, u"1960", u""},
    {u"0409", u"globaalitTermit.Suomen_kielen_paiva", Tyyppi::Ei, u"1978", u""},
    {u"0420", u"Evakkojen liputuspäivä", Tyyppi::L, u"2025", u"", true},
    {u"0427", u"globaalitTermit.Kansallinen_veteraanipai", Tyyppi::L, u"1987", u""},
    {u"0501", u"globaalitTermit.Vappu", Tyyppi::P, u"1940", u"1978"},
    {u"0501", u"globaalitTermit.Vappu_suomalaisen_tyon", Tyyppi::PL, u"1979", u""},
    {u"0509", u"globaalitTermit.Eurooppapaiva", Tyyppi::Ei, u"1995", u"1997"},
    {u"0509", u"globaalitTermit.Eurooppapaiva", Tyyppi::L, u"1998", u""},
    {u"0512", u"globaalitTermit.J_V_Snellmanin_paiva", Tyyppi::L, u"1950", u""},
    {u"0604", u"globaalitTermit.Puol_voim_lippuj_p", Tyyppi::L, u"1942", u""},
    {u"0706", u"globaalitTermit.Eino_Leinon_paiva_runon", Tyyppi::L, u"1992", u""},
    {u"0727", u"globaalitTermit.Unikeon_paiva", Tyyppi::Ei, u"1800", u""},
    {u"0809", u"globaalitTermit.Tove_Janssonin_ja_suomalaisen_taiteen_paiva", Tyyppi::L, u"2020", u""},
    {u"0905", u"globaalitTermit.Yrittajan_paiva", Tyyppi::Ei, u"2010", u""},
    {u"1001", u"globaalitTermit.Miina_Sillanpaan_ja_kansalaisvaikuttamisen_paiva", Tyyppi::L, u"2016", u""},
    {u"1010", u"globaalitTermit.Aleksis_Kiven_paiva", Tyyppi::L, u"1926", u"1977"},
    {u"1010", u"globaalitTermit.Aleksis_Kiven_paiva_suo", Tyyppi::L, u"1978", u""},
    {u"1024", u"globaalitTermit.YK_n_paiva", Tyyppi::Ei, u"1968", u"1986"},
    {u"1024", u"globaalitTermit.YK_n_paiva", Tyyppi::L, u"1987", u""},
    {u"1106", u"globaalitTermit.Ruotsalaisuuden_paiva", Tyyppi::Ei, u"1908", u"1978"},
    {u"1106", u"globaalitTermit.Ruotsalaisuuden_paiva", Tyyppi::L, u"1979", u""},
    {u"1120", u"globaalitTermit.Lapsen_oikeuksien_paiva", Tyyppi::Ei, u"2002", u"2012"},
    {u"1120", u"globaalitTermit.Lapsen_oikeuksien_paiva", Tyyppi::L, u"2013", u""},
    {u"1206", u"globaalitTermit.Itsenaisyyspaiva", Tyyppi::PL, u"1919", u""},
    {u"1208", u"globaalitTermit.Jean_Sibeliuksen_paiva", Tyyppi::L, u"2009", u""},
    {u"1224", u"globaalitTermit.Jouluaatto", Tyyppi::Ei, u"", u""},
    {u"1225", u"globaalitTermit.Joulupaiva", Tyyppi::P, u"", u""},
    {u"1226", u"globaalitTermit.Tapaninpaiva", Tyyppi::P, u"", u""},
    {u"1228", u"globaalitTermit.Viattomien_lasten_paiva", Tyyppi::Ei, u"", u""},
}};

QString tyyppiteksti(Tyyppi tyyppi)
{
    switch (tyyppi) {
    case Tyyppi::Ei:
        break;
    case Tyyppi::L:
        return u"L"_s;
    case Tyyppi::P:
        return text::t(u"globaalitTermit.Pyhapaiva");
    case Tyyppi::PL:
        return text::t(u"globaalitTermit.PyhaLippu");
    }
    return {};
}

QList<paivatietoluokka> &lista()
{
    static QList<paivatietoluokka> juhlapaivat;
    return juhlapaivat;
}
} // namespace

namespace nimipaivatiedot
{

QString juhlapaivatiedot()
{
    QStringList rivit;
    rivit.reserve(qsizetype(juhlapaivat.size()));
    for (const Juhlapaiva &j : juhlapaivat) {
        const QString nimi = j.kiinteaNimi ? QString::fromUtf16(j.nimi) : text::t(j.nimi);
        rivit.append(almanac_p::juhlapaivarivi(j.paiva, nimi, tyyppiteksti(j.tyyppi), j.alkuvuosi, j.loppuvuosi));
    }
    return rivit.join(QChar(paivatietoluokka::rivinvaihto));
}

void juhlapaivatiedotLuoJuhlapaivat()
{
    static bool rakennettu = false;
    if (rakennettu) {
        return;
    }
    rakennettu = true;
    paivatietoluokka::lisaaRivit(juhlapaivatiedot(), lista());
}

const QList<paivatietoluokka> &gjuhlapaivat()
{
    return lista();
}

bool OnkoArkipyha(const QList<paivatietoluokka> &juhlapaivat, const std::optional<platform::Date> &paiva)
{
    if (!paiva) {
        return false;
    }
    const QString avain = u"%1%2"_s.arg(paiva->month(), 2, 10, QLatin1Char('0')).arg(paiva->day(), 2, 10, QLatin1Char('0'));
    for (const paivatietoluokka &j : juhlapaivat) {
        if (j.PaivaKKPP == avain) {
            return j.Pyhapaiva;
        }
    }
    return false;
}

bool OnkoArkipyha(const std::optional<platform::Date> &paiva)
{
    return OnkoArkipyha(gjuhlapaivat(), paiva);
}

} // namespace nimipaivatiedot
