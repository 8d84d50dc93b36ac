/*
 * Checks the table of Finnish election and inauguration days twice: as the tab-separated text it
 * is written in and as the list of day records built from it. The list lives in the module and is
 * shared by the tests, which reach it through a helper that builds it on first need, so they can
 * run in any order. The year lookups filter that same list.
 */
#include "almanac/vaalimoduli.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{
// The list is built once per run, as start-up does.
const QList<paivatietoluokka> &vaalit()
{
    // Emptiness stands for "not built yet", so whichever test comes first triggers the build and
    // later ones reuse the result.
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
    return vaalimoduli::gvaalipaivat();
}

QStringList paivatVuonna(qint64 vuosi)
{
    // Days keep the order of the list, and the year test compares them in that order.
    QStringList paivat;
    for (const paivatietoluokka &v : vaalit()) {
        if (v.onkoValidivuosi(vuosi)) {
            paivat.append(v.PaivaKKPP);
        }
    }
    return paivat;
}
} // namespace

TEST(Vaalimoduli, TableText)
{
    const QString table = vaalimoduli::vaalipaivatiedot();
    const QStringList rows = table.split(u'\n');
    // A newline at the end would make split return a 28th, empty row.
    ASSERT_EQ(rows.size(), 27);
    EXPECT_FALSE(table.endsWith(u'\n'));
    EXPECT_EQ(rows.first(), u"0318\tEduskuntavaalit\tL\t2007\t2007"_s);
    EXPECT_EQ(rows[5], u"0205\tPresidentinvaali, toinen vaali\tL\t2012\t2012"_s);
    EXPECT_EQ(rows[18], u"0211\tPresidentinvaali, toinen vaali\tL\t2024\t2024"_s);
    EXPECT_EQ(rows[19], u"0301\tTasavallan presidentti astuu toimeensa\tL\t2024\t2024"_s);
    EXPECT_EQ(rows[21], u"0413\tAlue- ja kuntavaalit\tL\t2025\t2025"_s);
    EXPECT_EQ(rows.last(), u"0406\tEduskuntavaalit\tL\t2031\t2031"_s);
    for (const QString &row : rows) {
        EXPECT_EQ(row.split(u'\t').size(), 5) << row.toStdString();
    }
}

TEST(Vaalimoduli, BuiltList)
{
    const auto &list = vaalit();
    ASSERT_EQ(list.size(), 27);
    EXPECT_EQ(list.first().PaivaKKPP, u"0318"_s);
    EXPECT_EQ(list.first().Nimi, u"Eduskuntavaalit"_s);
    EXPECT_EQ(list.first().Alkuvuosi, 2007);
    EXPECT_EQ(list.last().PaivaKKPP, u"0406"_s);
    EXPECT_EQ(list.last().Nimi, u"Eduskuntavaalit"_s);
    EXPECT_EQ(list.last().Loppuvuosi, 2031);
    EXPECT_EQ(list[6].Nimi, u"Tasavallan presidentti astuu toimeensa"_s);
    for (const paivatietoluokka &v : list) {
        EXPECT_TRUE(v.Liputuspaiva) << v.Nimi.toStdString();
        EXPECT_FALSE(v.Pyhapaiva) << v.Nimi.toStdString();
        EXPECT_EQ(v.Alkuvuosi, v.Loppuvuosi);
        EXPECT_TRUE(v.kuukausiJaPaiva().has_value());
    }
}

TEST(Vaalimoduli, ElectionDaysByYear)
{
    struct Case {
        qint64 year;
        QStringList days;
    };
    // 2006 and 2032 lie just outside the table's first and last years, 2007 and 2031; the other
    // empty years fall between elections.
    const Case cases[] = {
        {2012, {u"0122"_s, u"0205"_s, u"0301"_s, u"1028"_s}},
        {2019, {u"0414"_s, u"0526"_s}},
        // The second ballot of 2024 and the new President's first day in office.
        {2024, {u"0128"_s, u"0211"_s, u"0301"_s, u"0609"_s}},
        {2029, {u"0415"_s, u"0610"_s}},
        {2018, {u"0128"_s}},
        {2010, {}},
        {2013, {}},
        {2016, {}},
        {2020, {}},
        {2026, {}},
        {2028, {}},
        {2006, {}},
        {2032, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(paivatVuonna(c.year), c.days);
    }
}
