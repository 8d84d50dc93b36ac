/*
 * Holds the fixed-date holidays as a compile-time table, turns it into row text and fills one
 * shared list from that text. The data runs from the table through juhlapaivatiedot() and
 * paivatietoluokka::lisaaRivit into the list that gjuhlapaivat() hands out read-only. Catalog
 * texts are looked up while the rows are written, so the list keeps the language of its single
 * build, whereas juhlapaivatiedot() follows the current one. The build must come before the list
 * or the one-argument OnkoArkipyha is used.
 */
#include "juhlapaivatiedot.h"

#include "paivat_p.h"
#include "text/catalog.h"
#include "viikkokalenteri.h"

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

// One table row for one span of years. A day whose name or kind changed has a row for each span,
// with bounds that do not overlap: 9 May is Ei for 1995 to 1997 and L from 1998.
struct Juhlapaiva {
    const char16_t *paiva; // MMDD
    const char16_t *nimi; // catalog key, or the fixed name when kiinteaNimi is set
    Tyyppi tyyppi;
    int alkuvuosi; // 0: no lower bound
    int loppuvuosi; // 0: no upper bound
    // Last and defaulted, so that catalog rows can leave it out; when true, nimi is shown as it
    // stands in every language.
    bool kiinteaNimi = false;
};

// The size must follow the number of rows: with too few, the rest would be filled with null
// pointers. Rows of the same date must agree on being a public holiday, because OnkoArkipyha reads
// only the first of them.
constexpr std::array<Juhlapaiva, 45> juhlapaivat = {{
    {u"0101", u"globaalitTermit.Uudenvuodenpaiva", Tyyppi::P, 0, 0},
    // In the years of the Saturday holidays the rules name Epiphany on its Saturday instead.
    {u"0106", u"globaalitTermit.Loppiainen", Tyyppi::P, 0, viikkokalenteri::lauantaipyhatAlkaen - 1},
    {u"0106", u"globaalitTermit.Loppiainen", Tyyppi::P, viikkokalenteri::lauantaipyhatAsti + 1, 0},
    {u"0127", u"globaalitTermit.Vainojen_uhrien_muistopa", Tyyppi::Ei, 2002, 0},
    {u"0203", u"globaalitTermit.Alvar_ja_Aino_Aallon_paiva", Tyyppi::L, 2022, 0},
    {u"0205", u"globaalitTermit.J_L_Runebergin_paiva", Tyyppi::L, 1918, 0},
    {u"0206", u"globaalitTermit.Saamelaisten_kansallispa", Tyyppi::L, 2004, 0},
    {u"0214", u"globaalitTermit.Ystavanpaiva", Tyyppi::Ei, 1987, 0},
    // The leap day was 24 February up to 1999 and is 29 February from 2000 on.
    {u"0224", u"globaalitTermit.Karkauspaiva", Tyyppi::Ei, 0, 1999},
    {u"0228", u"globaalitTermit.Kalevalan_paiva_suomala", Tyyppi::L, 1930, 0},
    {u"0229", u"globaalitTermit.Karkauspaiva", Tyyppi::Ei, 2000, 0},
    {u"0308", u"globaalitTermit.Kv_naistenpaiva", Tyyppi::Ei, 1914, 0},
    {u"0319", u"globaalitTermit.Minna_Canthin_paiva_tas", Tyyppi::L, 2007, 0},
    {u"0320", u"globaalitTermit.Onnellisuuden_paiva", Tyyppi::Ei, 2013, 0},
    {u"0401", u"globaalitTermit.Aprillipaiva", Tyyppi::Ei, 0, 0},
    {u"0408", u"globaalitTermit.Kansainvalinen_romanipai", Tyyppi::L, 2001, 0},
    {u"0409", u"globaalitTermit.Mikael_Agricolan_paiva", Tyyppi::L, 1960, 0},
    {u"0409", u"globaalitTermit.Suomen_kielen_paiva", Tyyppi::Ei, 1978, 0},
    {u"0420", u"Evakkojen liputuspäivä", Tyyppi::L, 2025, 0, true},
    {u"0427", u"globaalitTermit.Kansallinen_veteraanipai", Tyyppi::L, 1987, 0},
    {u"0501", u"globaalitTermit.Vappu", Tyyppi::P, 1940, 1978},
    {u"0501", u"globaalitTermit.Vappu_suomalaisen_tyon", Tyyppi::PL, 1979, 0},
    {u"0509", u"globaalitTermit.Eurooppapaiva", Tyyppi::Ei, 1995, 1997},
    {u"0509", u"globaalitTermit.Eurooppapaiva", Tyyppi::L, 1998, 0},
    {u"0512", u"globaalitTermit.J_V_Snellmanin_paiva", Tyyppi::L, 1950, 0},
    {u"0604", u"globaalitTermit.Puol_voim_lippuj_p", Tyyppi::L, 1942, 0},
    {u"0706", u"globaalitTermit.Eino_Leinon_paiva_runon", Tyyppi::L, 1992, 0},
    {u"0727", u"globaalitTermit.Unikeon_paiva", Tyyppi::Ei, 1800, 0},
    {u"0809", u"globaalitTermit.Tove_Janssonin_ja_suomalaisen_taiteen_paiva", Tyyppi::L, 2020, 0},
    {u"0905", u"globaalitTermit.Yrittajan_paiva", Tyyppi::Ei, 2010, 0},
    {u"1001", u"globaalitTermit.Miina_Sillanpaan_ja_kansalaisvaikuttamisen_paiva", Tyyppi::L, 2016, 0},
    {u"1010", u"globaalitTermit.Aleksis_Kiven_paiva", Tyyppi::L, 1926, 1977},
    {u"1010", u"globaalitTermit.Aleksis_Kiven_paiva_suo", Tyyppi::L, 1978, 0},
    {u"1024", u"globaalitTermit.YK_n_paiva", Tyyppi::Ei, 1968, 1986},
    {u"1024", u"globaalitTermit.YK_n_paiva", Tyyppi::L, 1987, 0},
    {u"1106", u"globaalitTermit.Ruotsalaisuuden_paiva", Tyyppi::Ei, 1908, 1978},
    {u"1106", u"globaalitTermit.Ruotsalaisuuden_paiva", Tyyppi::L, 1979, 0},
    {u"1120", u"globaalitTermit.Lapsen_oikeuksien_paiva", Tyyppi::Ei, 2002, 2012},
    {u"1120", u"globaalitTermit.Lapsen_oikeuksien_paiva", Tyyppi::L, 2013, 0},
    {u"1206", u"globaalitTermit.Itsenaisyyspaiva", Tyyppi::PL, 1919, 0},
    {u"1208", u"globaalitTermit.Jean_Sibeliuksen_paiva", Tyyppi::L, 2009, 0},
    {u"1224", u"globaalitTermit.Jouluaatto", Tyyppi::Ei, 0, 0},
    {u"1225", u"globaalitTermit.Joulupaiva", Tyyppi::P, 0, 0},
    {u"1226", u"globaalitTermit.Tapaninpaiva", Tyyppi::P, 0, 0},
    {u"1228", u"globaalitTermit.Viattomien_lasten_paiva", Tyyppi::Ei, 0, 0},
}};

// The row's type field, translated except for the flag day's fixed letter.
QString tyyppiteksti(Tyyppi tyyppi)
{
    switch (tyyppi) {
    // Leaves the switch for the empty text below, so an observance gets an empty type field.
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

// The year as a row field: 1918 gives "1918", and the open bound 0 gives an empty field.
QString vuosi(int v)
{
    return v == 0 ? QString() : QString::number(v);
}

// The one writable way to the shared list, created on the first call; only
// juhlapaivatiedotLuoJuhlapaivat() changes it.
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
        // A fixed name must not go through the catalog, as it is no key.
        const QString nimi = j.kiinteaNimi ? QString::fromUtf16(j.nimi) : text::t(j.nimi);
        // For 5 February the fields are 0205, the translated name, L, 1918 and an empty last year.
        rivit.append(almanac_p::juhlapaivarivi(j.paiva, nimi, tyyppiteksti(j.tyyppi), vuosi(j.alkuvuosi), vuosi(j.loppuvuosi)));
    }
    return rivit.join(QChar(paivatietoluokka::rivinvaihto));
}

void juhlapaivatiedotLuoJuhlapaivat()
{
    static bool rakennettu = false;
    if (rakennettu) {
        return;
    }
    // Set for good: a later change of language does not rebuild the list.
    rakennettu = true;
    paivatietoluokka::lisaaRivit(juhlapaivatiedot(), lista());
}

// The reference stays valid until the program ends, since the list is a static object.
const QList<paivatietoluokka> &gjuhlapaivat()
{
    return lista();
}

bool OnkoArkipyha(const QList<paivatietoluokka> &juhlapaivat, const std::optional<platform::Date> &paiva)
{
    if (!paiva) {
        return false;
    }
    // Month first, both padded to two digits to match the MMDD keys: 6 January gives 0106, not 16.
    const QString avain = u"%1%2"_s.arg(paiva->month(), 2, 10, QLatin1Char('0')).arg(paiva->day(), 2, 10, QLatin1Char('0'));
    for (const paivatietoluokka &j : juhlapaivat) {
        if (j.PaivaKKPP == avain) {
            // The first match decides, whatever its years: 1 May 1930 answers true through the row
            // that starts in 1940.
            return j.Pyhapaiva;
        }
    }
    return false;
}

// Reads the shared list as it stands and does not trigger its build.
bool OnkoArkipyha(const std::optional<platform::Date> &paiva)
{
    return OnkoArkipyha(gjuhlapaivat(), paiva);
}

} // namespace nimipaivatiedot
