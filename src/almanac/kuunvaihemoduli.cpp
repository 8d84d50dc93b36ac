/*
 * Computes when the Moon reaches its principal phases and tells which calendar day in Finnish
 * local time carries which phase. An instant comes from a series in dynamical time, loses ΔT to
 * become UT, gains the zone offset and is rounded to the minute; its date then becomes the key.
 * Results live in two stores, a dictionary over 1901…2100 and a cache with one array per year
 * behind the look-ups by day. The two fill independently, so neither has to be built before the
 * other. A separate helper groups the digits of a number.
 */
#include "kuunvaihemoduli.h"

#include "kuunvaihemoduli_p.h"
#include "paivat_p.h"
#include "platform/date.h"
#include "tahtitiede_p.h"
#include "viikkokalenteri.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <optional>

namespace
{

constexpr double sekuntejaPaivassa = 86400.0;

double sinAsteina(double asteet)
{
    return std::sin(almanac_p::asteetRadiaaneiksi(asteet));
}

double cosAsteina(double asteet)
{
    return std::cos(almanac_p::asteetRadiaaneiksi(asteet));
}

// Meeus's additional corrections A1…A14: coefficient, then the angle's constant and rate per k.
struct Lisakorjaus {
    double kerroin, alku, nopeus;
};
// The entry with the quadratic term must stay first: kuunVaiheTT recognises it by its position in
// the array, not by its values.
constexpr std::array<Lisakorjaus, 14> lisakorjaukset = {{
    {0.000325, 299.77, 0.107408},
    {0.000165, 251.88, 0.016321},
    {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478},
    {0.000110, 84.66, 18.206239},
    {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},
    {0.000056, 154.84, 7.306860},
    {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},
    {0.000040, 291.34, 1.844379},
    {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099},
    {0.000023, 331.55, 3.592518},
}};

// Holds the dictionary that TeeKuunVaiheDic fills and KuunVaiheetDic reads. The optional stays
// empty until the first build, which is how the reader knows that it has to build.
std::optional<QHash<QString, QString>> &sanakirja()
{
    static std::optional<QHash<QString, QString>> dic;
    return dic;
}

} // namespace

namespace almanac_p
{

double kuunVaiheTT(int kokonainen, int vaihe)
{
    // The divisor must be floating-point, or the quarter would be lost: kokonainen 0 with vaihe 2
    // gives k = 0.5, about 14.77 days after the new moon of k = 0.
    const double k = kokonainen + vaihe / 4.0;
    const double t = k / 1236.85;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;

    // Follows the slowly shrinking eccentricity of the Earth's orbit; it scales the larger terms
    // below whose angle contains m, squared where the angle is 2 * m.
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    // Mean anomalies of the Sun (m) and the Moon (mp), the Moon's argument of latitude (f) and the
    // longitude of its node (om), in degrees. They are not reduced to one turn: at k = 1250 mp is
    // near 482,000, which a double still carries with ample precision for the sine.
    const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
    const double mp = 201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    const double f = 160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    const double om = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

    double korjaus = 0;
    // New and full moon share their angles and differ only in the leading coefficients; the
    // quarters need a series of their own.
    if (vaihe == 0 || vaihe == 2) {
        const bool uusi = vaihe == 0;
        korjaus = (uusi ? -0.40720 : -0.40614) * sinAsteina(mp) //
            + (uusi ? 0.17241 : 0.17302) * e * sinAsteina(m) //
            + (uusi ? 0.01608 : 0.01614) * sinAsteina(2 * mp) //
            + (uusi ? 0.01039 : 0.01043) * sinAsteina(2 * f) //
            + (uusi ? 0.00739 : 0.00734) * e * sinAsteina(mp - m) //
            + (uusi ? -0.00514 : -0.00515) * e * sinAsteina(mp + m) //
            + (uusi ? 0.00208 : 0.00209) * e * e * sinAsteina(2 * m) //
            - 0.00111 * sinAsteina(mp - 2 * f) //
            - 0.00057 * sinAsteina(mp + 2 * f) //
            + 0.00056 * e * sinAsteina(2 * mp + m) //
            - 0.00042 * sinAsteina(3 * mp) //
            + 0.00042 * e * sinAsteina(m + 2 * f) //
            + 0.00038 * e * sinAsteina(m - 2 * f) //
            - 0.00024 * e * sinAsteina(2 * mp - m) //
            - 0.00017 * sinAsteina(om) //
            - 0.00007 * sinAsteina(mp + 2 * m) //
            + 0.00004 * sinAsteina(2 * mp - 2 * f) //
            + 0.00004 * sinAsteina(3 * m) //
            + 0.00003 * sinAsteina(mp + m - 2 * f) //
            + 0.00003 * sinAsteina(2 * mp + 2 * f) //
            - 0.00003 * sinAsteina(mp + m + 2 * f) //
            + 0.00003 * sinAsteina(mp - m + 2 * f) //
            - 0.00002 * sinAsteina(mp - m - 2 * f) //
            - 0.00002 * sinAsteina(3 * mp + m) //
            + 0.00002 * sinAsteina(4 * mp);
    } else {
        korjaus = -0.62801 * sinAsteina(mp) //
            + 0.17172 * e * sinAsteina(m) //
            - 0.01183 * e * sinAsteina(mp + m) //
            + 0.00862 * sinAsteina(2 * mp) //
            + 0.00804 * sinAsteina(2 * f) //
            + 0.00454 * e * sinAsteina(mp - m) //
            + 0.00204 * e * e * sinAsteina(2 * m) //
            - 0.00180 * sinAsteina(mp - 2 * f) //
            - 0.00070 * sinAsteina(mp + 2 * f) //
            - 0.00040 * sinAsteina(3 * mp) //
            - 0.00034 * e * sinAsteina(2 * mp - m) //
            + 0.00032 * e * sinAsteina(m + 2 * f) //
            + 0.00032 * e * sinAsteina(m - 2 * f) //
            - 0.00028 * e * e * sinAsteina(mp + 2 * m) //
            + 0.00027 * e * sinAsteina(2 * mp + m) //
            - 0.00017 * sinAsteina(om) //
            - 0.00005 * sinAsteina(mp - m - 2 * f) //
            + 0.00004 * sinAsteina(2 * mp + 2 * f) //
            - 0.00004 * sinAsteina(mp + m + 2 * f) //
            + 0.00004 * sinAsteina(mp - 2 * m) //
            + 0.00003 * sinAsteina(mp + m - 2 * f) //
            + 0.00003 * sinAsteina(3 * m) //
            + 0.00002 * sinAsteina(2 * mp - 2 * f) //
            + 0.00002 * sinAsteina(mp - m + 2 * f) //
            - 0.00002 * sinAsteina(3 * mp + m);
        const double w = 0.00306 - 0.00038 * e * cosAsteina(m) + 0.00026 * cosAsteina(mp) - 0.00002 * cosAsteina(mp - m) + 0.00002 * cosAsteina(mp + m)
            + 0.00002 * cosAsteina(2 * f);
        // The quarters share one series, and w moves them apart: later for the first quarter,
        // earlier for the last.
        korjaus += vaihe == 1 ? w : -w;
    }
    jde += korjaus;

    for (const Lisakorjaus &a : lisakorjaukset) {
        double kulma = a.alku + a.nopeus * k;
        if (&a == &lisakorjaukset[0]) {
            kulma -= 0.009173 * t2;
        }
        // These small terms apply to all four phases, so they are added after the branch.
        jde += a.kerroin * sinAsteina(kulma);
    }
    // The epoch is subtracted while the value is still in days; only the difference is turned into
    // seconds.
    return (jde - almanac_p::juliaaninenPaiva1970) * sekuntejaPaivassa;
}

double deltaT(double y)
{
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // The last term shrinks to nothing at 2150, where the plain parabola takes over. At 2050 this
    // gives 149.28 - 56.28 = 93.0 s, the value the previous branch reaches there too.
    if (y < 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u - 0.5628 * (2150 - y);
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

qint64 kuunVaiheSuomenAikaa(int k, int vaihe)
{
    const double tt = kuunVaiheTT(k, vaihe);
    // ΔT is evaluated at the decimal year of the event's month.
    const platform::Date ttPaiva = almanac_p::paivaSekunneista1970(tt);
    // The middle of the month stands for the whole month, so January 2000 is read as about
    // 2000.04; ΔT changes far too slowly for the day to matter.
    const double ut = tt - deltaT(ttPaiva.year() + (ttPaiva.month() - 0.5) / 12.0);
    double paikallinen = ut + 2 * 3600.0;
    const platform::Date talviaika = almanac_p::paivaSekunneista1970(paikallinen);
    // Summer time is decided from the winter-time date, before the extra hour is added, so that
    // hour cannot influence its own test.
    if (viikkokalenteri::onkoKesaAika(talviaika)) {
        paikallinen += 3600.0;
    }
    // Rounds to the nearest minute with floor because instants before 1970 are negative: -100 s
    // becomes -120, where a plain cast would cut towards zero and give -60.
    return qint64(std::floor(paikallinen / 60.0 + 0.5)) * 60;
}

} // namespace almanac_p

namespace KuunVaiheModuli
{

void TeeKuunVaiheDic()
{
    QHash<QString, QString> dic;
    dic.reserve(9900);
    const platform::Date alku(1901, 1, 1);
    // The end bound includes the whole last day; instants are whole minutes, so none falls after
    // 23:59:59 and still on that day.
    const platform::Date loppu(2100, 12, 31, 23, 59, 59);
    // k = 0 is January 2000; 12.3685 lunations a year, with a margin at both ends.
    for (int k = -1240; k <= 1250; ++k) {
        for (int vaihe = 0; vaihe < 4; ++vaihe) {
            const platform::Date paiva = almanac_p::paivaSekunneista1970(almanac_p::kuunVaiheSuomenAikaa(k, vaihe));
            if (paiva < alku || paiva > loppu) {
                continue;
            }
            // Phases lie about a week apart, so no two compete for one day's key. The code is the
            // digit vaihe + 1, making vaihe 0 "1".
            dic.insert(paiva.sqlDate(), QString(QChar(u'1' + vaihe)));
        }
    }
    // Stored only when complete, so a rebuild replaces the old contents in one step.
    sanakirja() = std::move(dic);
}

const QHash<QString, QString> &KuunVaiheetDic()
{
    if (!sanakirja()) {
        TeeKuunVaiheDic();
    }
    return *sanakirja();
}

namespace
{

// The phase codes of one year by day of the year ('\0' for none), worked out when a calendar
// first shows a day of it: a start-up pays only for the years its windows show.
const std::array<char, 367> &vuodenVaiheet(int vuosi)
{
    // The reference returned points into this hash and may go stale when a later call inserts
    // another year, so a caller reads what it needs at once.
    static QHash<int, std::array<char, 367>> vuodet;
    if (const auto loytyi = vuodet.constFind(vuosi); loytyi != vuodet.cend()) {
        return *loytyi;
    }
    // Indexed directly by the day of the year, 1 to 366; element 0 stays unused.
    std::array<char, 367> koodit {};
    // k = 0 is January 2000, 12.3685 lunations a year; one lunation of margin at both ends.
    const int ensimmainen = int(std::floor((vuosi - 2000) * 12.3685)) - 2;
    for (int k = ensimmainen; k <= ensimmainen + 17; ++k) {
        for (int vaihe = 0; vaihe < 4; ++vaihe) {
            const platform::Date paiva = almanac_p::paivaSekunneista1970(almanac_p::kuunVaiheSuomenAikaa(k, vaihe));
            // The margin also yields phases of the neighbouring years; without this test they
            // would land on the same day numbers of this year.
            if (paiva.year() == vuosi) {
                koodit[size_t(paiva.dayOfYear())] = char('1' + vaihe);
            }
        }
    }
    return *vuodet.insert(vuosi, koodit);
}

} // namespace

QString PalautaKuunVaihe(QStringView sqlPaiva)
{
    // Only the SQL form of a day in 1901…2100 has a phase.
    if (sqlPaiva.size() != 10 || sqlPaiva[4] != u'-' || sqlPaiva[7] != u'-') {
        return {};
    }
    bool ok1 = false;
    bool ok2 = false;
    bool ok3 = false;
    const int vuosi = sqlPaiva.first(4).toInt(&ok1);
    const int kuukausi = sqlPaiva.sliced(5, 2).toInt(&ok2);
    const int paiva = sqlPaiva.sliced(8, 2).toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || vuosi < 1901 || vuosi > 2100 || kuukausi < 1 || kuukausi > 12 || paiva < 1 || paiva > 31) {
        return {};
    }
    const platform::Date pvm(vuosi, kuukausi, paiva);
    // The round trip refuses what the range checks let through: a day its month lacks, such as
    // 2023-02-30, and number forms that toInt accepts, such as "+1" for a month.
    if (pvm.month() != kuukausi || pvm.day() != paiva || pvm.sqlDate() != sqlPaiva) {
        return {};
    }
    const char koodi = vuodenVaiheet(vuosi)[size_t(pvm.dayOfYear())];
    return koodi ? QString(QLatin1Char(koodi)) : QString();
}

QString PalautaKuunVaihe(const platform::Date &paiva)
{
    return PalautaKuunVaihe(paiva.sqlDate());
}

QString PalautaLukuTuhatErottimin(qint64 luku)
{
    const QLocale locale;
    QString erotin = locale.groupSeparator();
    erotin.replace(QChar(0x00A0), QChar(0x2009));
    // Negating in unsigned arithmetic also covers the lowest qint64, whose magnitude has no signed
    // counterpart.
    const quint64 itseisarvo = luku < 0 ? 0 - quint64(luku) : quint64(luku);
    const QString numerot = QString::number(itseisarvo);
    QString tulos;
    for (qsizetype i = 0; i < numerot.size(); ++i) {
        // Counts the digits still to come: 1234567 gets a separator before the 2 (six left) and
        // the 5 (three left). The test i > 0 keeps one from leading 123456.
        if (i > 0 && (numerot.size() - i) % 3 == 0) {
            tulos += erotin;
        }
        tulos += numerot[i];
    }
    return luku < 0 ? u'-' + tulos : tulos;
}

} // namespace KuunVaiheModuli
