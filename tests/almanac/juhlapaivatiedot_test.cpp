/*
 * Checks the fixed-date Finnish holidays at three levels: the raw tab-separated text, the list of
 * records, and the public-holiday answer for a date. The records live in one shared list that
 * juhlapaivatiedotLuoJuhlapaivat fills and gjuhlapaivat returns, so the tests that read it fill it
 * first through rakennettu. The expected rows are spelled out here field by field, which lets a
 * slip in the text or in the year limits show up at a numbered row.
 */
#include "almanac/juhlapaivatiedot.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace nimipaivatiedot;

namespace
{
// Filling comes before reading, so a test gets the full list even when it runs alone or first.
// Repeated calls are expected: voimassaOlevat comes here for each lookup, which works because a
// second fill adds no rows.
const QList<paivatietoluokka> &rakennettu()
{
    juhlapaivatiedotLuoJuhlapaivat();
    return gjuhlapaivat();
}

// One expected record. A year of 0 means no limit on that side and stands for an empty field in
// the text: Loppiainen with 0 and 1972 is the row ending "P\t\t1972", with 1991 and 0 the row
// ending "P\t1991\t".
struct Rivi {
    QString paiva;
    QString nimi;
    bool pyha, lippu;
    qint64 alku, loppu;
};

// The whole table with the Finnish names: date, name, public holiday, flag day, first and last year.
const Rivi taulukko[] = {
    {u"0101"_s, u"Uudenvuodenpäivä"_s, true, false, 0, 0},
    {u"0106"_s, u"Loppiainen"_s, true, false, 0, 1972},
    {u"0106"_s, u"Loppiainen"_s, true, false, 1991, 0},
    {u"0127"_s, u"Vainojen uhrien muistopäivä"_s, false, false, 2002, 0},
    {u"0203"_s, u"Alvar ja Aino Aallon sekä suomalaisen arkkitehtuurin ja muotoilun päivä"_s, false, true, 2022, 0},
    {u"0205"_s, u"J.L. Runebergin päivä"_s, false, true, 1918, 0},
    {u"0206"_s, u"Saamelaisten kansallispäivä"_s, false, true, 2004, 0},
    {u"0214"_s, u"Ystävänpäivä"_s, false, false, 1987, 0},
    {u"0224"_s, u"Karkauspäivä"_s, false, false, 0, 1999},
    {u"0228"_s, u"Kalevalan päivä, suomalaisen kulttuurin päivä"_s, false, true, 1930, 0},
    {u"0229"_s, u"Karkauspäivä"_s, false, false, 2000, 0},
    {u"0308"_s, u"Kv. naistenpäivä"_s, false, false, 1914, 0},
    {u"0319"_s, u"Minna Canthin päivä, tasa-arvon päivä"_s, false, true, 2007, 0},
    {u"0320"_s, u"Onnellisuuden päivä"_s, false, false, 2013, 0},
    {u"0401"_s, u"Aprillipäivä"_s, false, false, 0, 0},
    {u"0408"_s, u"Kansainvälinen romanipäivä"_s, false, true, 2001, 0},
    {u"0409"_s, u"Mikael Agricolan päivä"_s, false, true, 1960, 0},
    {u"0409"_s, u"Suomen kielen päivä"_s, false, false, 1978, 0},
    {u"0420"_s, u"Evakkojen liputuspäivä"_s, false, true, 2025, 0},
    {u"0427"_s, u"Kansallinen veteraanipäivä"_s, false, true, 1987, 0},
    {u"0501"_s, u"Vappu"_s, true, false, 1940, 1978},
    {u"0501"_s, u"Vappu, suomalaisen työn päivä"_s, true, true, 1979, 0},
    {u"0509"_s, u"Eurooppapäivä"_s, false, false, 1995, 1997},
    {u"0509"_s, u"Eurooppapäivä"_s, false, true, 1998, 0},
    {u"0512"_s, u"J.V. Snellmanin päivä"_s, false, true, 1950, 0},
    {u"0604"_s, u"Puol. voim. lippuj. p."_s, false, true, 1942, 0},
    {u"0706"_s, u"Eino Leinon päivä, runon ja suven päivä"_s, false, true, 1992, 0},
    {u"0727"_s, u"Unikeon päivä"_s, false, false, 1800, 0},
    {u"0809"_s, u"Tove Janssonin ja suomalaisen taiteen päivä"_s, false, true, 2020, 0},
    {u"0905"_s, u"Yrittäjän päivä"_s, false, false, 2010, 0},
    {u"1001"_s, u"Miina Sillanpään ja kansalaisvaikuttamisen päivä"_s, false, true, 2016, 0},
    {u"1010"_s, u"Aleksis Kiven päivä"_s, false, true, 1926, 1977},
    {u"1010"_s, u"Aleksis Kiven päivä, suomalaisen kirjallisuuden päivä"_s, false, true, 1978, 0},
    {u"1024"_s, u"YK:n päivä"_s, false, false, 1968, 1986},
    {u"1024"_s, u"YK:n päivä"_s, false, true, 1987, 0},
    {u"1106"_s, u"Ruotsalaisuuden päivä"_s, false, false, 1908, 1978},
    {u"1106"_s, u"Ruotsalaisuuden päivä"_s, false, true, 1979, 0},
    {u"1120"_s, u"Lapsen oikeuksien päivä"_s, false, false, 2002, 2012},
    {u"1120"_s, u"Lapsen oikeuksien päivä"_s, false, true, 2013, 0},
    {u"1206"_s, u"Itsenäisyyspäivä"_s, true, true, 1919, 0},
    {u"1208"_s, u"Jean Sibeliuksen päivä, suomalaisen musiikin päivä"_s, false, true, 2009, 0},
    {u"1224"_s, u"Jouluaatto"_s, false, false, 0, 0},
    {u"1225"_s, u"Joulupäivä"_s, true, false, 0, 0},
    {u"1226"_s, u"Tapaninpäivä"_s, true, false, 0, 0},
    {u"1228"_s, u"Viattomien lasten päivä"_s, false, false, 0, 0},
};

// Names in force on a day, in list order. The day is compared as month-first text such as "0409"
// and the year goes to onkoValidivuosi; nothing here asks whether the date exists in that year.
// Two records can pass together, as on 9 April 2020.
QStringList voimassaOlevat(const QString &paiva, qint64 vuosi)
{
    QStringList nimet;
    for (const paivatietoluokka &j : rakennettu()) {
        if (j.PaivaKKPP == paiva && j.onkoValidivuosi(vuosi)) {
            nimet.append(j.Nimi);
        }
    }
    return nimet;
}
} // namespace

TEST(Juhlapaivatiedot, TableTextIsFortyFiveRowsOfFiveFields)
{
    const QString teksti = juhlapaivatiedot();
    // A closing line end would make split return a 46th, empty row.
    EXPECT_FALSE(teksti.endsWith(QChar(paivatietoluokka::rivinvaihto)));
    const QStringList rivit = teksti.split(QChar(paivatietoluokka::rivinvaihto));
    ASSERT_EQ(rivit.size(), 45);
    for (const QString &rivi : rivit) {
        // Four TABs make five fields, empty ones included, so the last row keeps three TABs after
        // its name although it has neither type nor years.
        EXPECT_EQ(rivi.count(u'\t'), 4) << rivi.toStdString();
    }
    EXPECT_EQ(rivit.first(), u"0101\tUudenvuodenpäivä\tP\t\t"_s);
    EXPECT_EQ(rivit[1], u"0106\tLoppiainen\tP\t\t1972"_s);
    EXPECT_EQ(rivit[2], u"0106\tLoppiainen\tP\t1991\t"_s);
    EXPECT_EQ(rivit[18], u"0420\tEvakkojen liputuspäivä\tL\t2025\t"_s);
    EXPECT_EQ(rivit[21], u"0501\tVappu, suomalaisen työn päivä\tPL\t1979\t"_s);
    EXPECT_EQ(rivit.last(), u"1228\tViattomien lasten päivä\t\t\t"_s);
}

TEST(Juhlapaivatiedot, ListHoldsEveryRowInTableOrder)
{
    const QList<paivatietoluokka> &lista = rakennettu();
    // Stops the test on a size mismatch, since the loop uses the list's length to index taulukko.
    ASSERT_EQ(lista.size(), std::size(taulukko));
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const Rivi &r = taulukko[i];
        const paivatietoluokka &j = lista[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(j.PaivaKKPP, r.paiva);
        EXPECT_EQ(j.Nimi, r.nimi);
        EXPECT_EQ(j.Pyhapaiva, r.pyha);
        EXPECT_EQ(j.Liputuspaiva, r.lippu);
        EXPECT_EQ(j.Alkuvuosi, r.alku);
        EXPECT_EQ(j.Loppuvuosi, r.loppu);
        EXPECT_TRUE(j.kuukausiJaPaiva().has_value());
    }
    // Comparing text is enough because month and day are zero-padded: "0229" sorts before "0308".
    // Equal neighbours such as the two 0106 rows pass.
    EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end(), [](const paivatietoluokka &a, const paivatietoluokka &b) {
        return a.PaivaKKPP < b.PaivaKKPP;
    }));
    EXPECT_EQ(std::ranges::count_if(lista, &paivatietoluokka::Pyhapaiva), 8);
    EXPECT_EQ(std::ranges::count_if(lista, &paivatietoluokka::Liputuspaiva), 23);
    // The three counts fit together: Vappu from 1979 and Itsenäisyyspäivä are both holiday and
    // flag day, so 8 + 23 - 2 = 29 rows have a type and 45 - 29 = 16 have none.
    EXPECT_EQ(std::ranges::count_if(lista,
                  [](const paivatietoluokka &j) {
                      return !j.Pyhapaiva && !j.Liputuspaiva;
                  }),
        16);
}

TEST(Juhlapaivatiedot, BuildingTwiceListsNothingTwice)
{
    rakennettu();
    juhlapaivatiedotLuoJuhlapaivat();
    // Appending the rows again would give 90.
    EXPECT_EQ(gjuhlapaivat().size(), 45);
}

TEST(Juhlapaivatiedot, RecordsApplyInTheirYears)
{
    struct Case {
        const char *name;
        QString paiva;
        qint64 vuosi;
        QStringList expected;
    };
    // Both year limits are inclusive, so cases sit on either side of a change: the 24 February
    // record still holds in 1999 and the 29 February one starts in 2000. 1999 is no leap year, yet
    // the record applies, because the limits alone decide.
    const Case cases[] = {
        {"leap day on 24 February up to 1999", u"0224"_s, 1999, {u"Karkauspäivä"_s}},
        {"no leap day on 29 February in 1999", u"0229"_s, 1999, {}},
        {"no leap day on 24 February from 2000", u"0224"_s, 2000, {}},
        {"leap day on 29 February from 2000", u"0229"_s, 2000, {u"Karkauspäivä"_s}},
        {"Aleksis Kivi in 1977", u"1010"_s, 1977, {u"Aleksis Kiven päivä"_s}},
        {"Aleksis Kivi in 1978", u"1010"_s, 1978, {u"Aleksis Kiven päivä, suomalaisen kirjallisuuden päivä"_s}},
        {"two names on 9 April", u"0409"_s, 2020, {u"Mikael Agricolan päivä"_s, u"Suomen kielen päivä"_s}},
        {"April Fool's day in every year", u"0401"_s, 1, {u"Aprillipäivä"_s}},
        {"May Day before 1940", u"0501"_s, 1939, {}},
        {"May Day in 1978", u"0501"_s, 1978, {u"Vappu"_s}},
        {"May Day in 1979", u"0501"_s, 1979, {u"Vappu, suomalaisen työn päivä"_s}},
        {"evacuees' flag day before its first year", u"0420"_s, 2024, {}},
        {"Epiphany on 6 January up to 1972", u"0106"_s, 1972, {u"Loppiainen"_s}},
        {"Epiphany on its Saturday from 1973", u"0106"_s, 1973, {}},
        {"Epiphany on its Saturday to 1990", u"0106"_s, 1990, {}},
        {"Epiphany on 6 January again from 1991", u"0106"_s, 1991, {u"Loppiainen"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(voimassaOlevat(c.paiva, c.vuosi), c.expected);
    }
}

TEST(Juhlapaivatiedot, FixedPublicHolidays)
{
    // The one-argument OnkoArkipyha is given no list, so the shared one is filled before it is
    // asked.
    rakennettu();
    struct Case {
        const char *name;
        std::optional<platform::Date> paiva;
        bool expected;
    };
    // The year limits play no part in this answer: 1 May 1930 counts although its first record
    // starts in 1940, and 6 December 1900 although its record starts in 1919. A flag day alone
    // does not count, nor does a missing date.
    const Case cases[] = {
        {"New Year's Day", platform::Date(2024, 1, 1), true},
        {"Epiphany", platform::Date(2024, 1, 6), true},
        {"May Day before its first year", platform::Date(1930, 5, 1), true},
        {"Independence Day before its first year", platform::Date(1900, 12, 6), true},
        {"Christmas Day", platform::Date(2023, 12, 25), true},
        {"Boxing Day", platform::Date(2023, 12, 26), true},
        {"Christmas Eve has no type", platform::Date(2023, 12, 24), false},
        {"Holy Innocents", platform::Date(2023, 12, 28), false},
        {"flag day only", platform::Date(2024, 2, 5), false},
        {"another flag day only", platform::Date(2024, 6, 4), false},
        {"old leap day", platform::Date(1996, 2, 24), false},
        {"leap day", platform::Date(2024, 2, 29), false},
        {"no record", platform::Date(2024, 1, 2), false},
        {"no date", std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnkoArkipyha(c.paiva), c.expected);
    }
}

TEST(Juhlapaivatiedot, EmptyListHasNoPublicHolidays)
{
    // With an empty list passed in, even New Year's Day is no holiday, so the answer has to come
    // from the records and not from dates fixed in the function.
    EXPECT_FALSE(OnkoArkipyha({}, platform::Date(2024, 1, 1)));
    EXPECT_FALSE(OnkoArkipyha({}, platform::Date(2024, 12, 25)));
}
