/*
 * Checks name-day search against a small hand-made set of tables, then against the program's own.
 * Rows pass through records() into taytaVektori(), one call per month and list, and fixture()
 * gives each test a fresh set. The searches take those tables, a name or pattern and a scope
 * number, and the tests compare either one joined text or a result of rows and single fields.
 */
#include "windows/nimipaivahaku.h"

#include "almanac/nimipaivatiedot.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace nimipaivatiedot;

namespace
{

// Rows are written with '|' for readability and become tab-separated records, so no field may
// itself contain '|'. Empty fields keep their separators, which holds later fields in position.
QString records(std::initializer_list<QStringView> rows)
{
    QStringList l;
    for (QStringView r : rows) {
        l << r.toString().replace(u'|', u'\t');
    }
    return l.join(rivinvaihto);
}

// A small fixture of all three lists; the program's Orthodox list is empty.
std::unique_ptr<Nimipaivataulut> fixture()
{
    auto t = std::make_unique<Nimipaivataulut>();
    taytaVektori(*t, 1, Suomi, records({u"0105|Aino||", u"0107|Nuutti||1900"}));
    taytaVektori(*t, 6, Suomi, records({u"0624|Johannes||", u"0624|Juhani||"}));
    taytaVektori(*t, 1, Ruotsi, records({u"0107|Knut||"}));
    // With the June record above, Johannes occurs three times in two lists, which the ordering and
    // several-hits checks rely on.
    taytaVektori(*t, 1, Orto, records({u"0107|Johannes|9999|2000|"}));
    taytaVektori(*t, 8, Orto, records({u"0830|Johannes|9999|2000|"}));
    return t;
}

} // namespace

TEST(Nimipaivahaku, HitTextsByListMonthAndDay)
{
    const auto t = fixture();
    // List order outranks the calendar: the Finnish June hit precedes the Orthodox January one.
    // Hits are separated by a carriage return, with none after the last.
    EXPECT_EQ(nimipaivahaku::milloinNimiPaiva(*t, u"johannes", 0),
        u"24.06.;Suomenkieliset nimet;Johannes;\u2013\r07.01.;Ortodoksiset nimet;Johannes;2000\u20139999\r"
        u"30.08.;Ortodoksiset nimet;Johannes;2000\u20139999"_s);
    EXPECT_EQ(nimipaivahaku::milloinNimiPaiva(*t, u"Johannes", 4), u"24.06.;Suomenkieliset nimet;Johannes;\u2013"_s);
    EXPECT_EQ(nimipaivahaku::milloinNimiPaiva(*t, u"Johannes", 7), QString());
}

TEST(Nimipaivahaku, WhatASearchShows)
{
    const auto t = fixture();
    struct Case {
        const char *name;
        QString text;
        int scope;
        bool found;
        qsizetype rows;
        int day;
        int month;
    };
    // Scope 4 leaves out the Orthodox list, so the star counts 4 Finnish and 1 Swedish records. A
    // lone exact hit gives no rows, only day and month, whereas a lone pattern hit gives a row and
    // leaves both at 0.
    const QList<Case> cases = {
        {"a star lists every Finnish and Swedish record", u"*"_s, 4, true, 5, 0, 0},
        {"a single whole-name hit fills the day and month", u"Aino"_s, 0, true, 0, 5, 1},
        {"several hits fill the list", u"Johannes"_s, 0, true, 3, 0, 0},
        {"a beginning with one hit is a row", u"Kn*"_s, 0, true, 1, 0, 0},
        {"only the Orthodox list", u"Aino"_s, 3, false, 0, 0, 0},
        {"a space counts", u" Aino"_s, 0, false, 0, 0, 0},
        {"a star between letters", u"Ai*no"_s, 0, false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = nimipaivahaku::haeNimiPaiva(*t, c.text, c.scope);
        EXPECT_EQ(r.loytyi, c.found);
        EXPECT_EQ(r.rivit.size(), c.rows);
        EXPECT_EQ(r.paiva, c.day);
        EXPECT_EQ(r.kuukausi, c.month);
    }
    const auto yksi = nimipaivahaku::haeNimiPaiva(*t, u"Aino"_s, 0);
    EXPECT_EQ(yksi.lista, u"Suomenkieliset nimet"_s);
    const auto monta = nimipaivahaku::haeNimiPaiva(*t, u"Johannes"_s, 0);
    // The third cell is an infinity sign for a record without years, but empty for the one with
    // 2000 and 9999.
    EXPECT_EQ(monta.rivit.first(), (QStringList {u"24.06."_s, u"Suomenkieliset nimet"_s, u"\u221E"_s}));
    EXPECT_EQ(monta.rivit.last(), (QStringList {u"30.08."_s, u"Ortodoksiset nimet"_s, QString()}));
    const auto alku = nimipaivahaku::haeNimiPaiva(*t, u"nu*"_s, 0);
    // A search by beginning puts the matched name in the second cell and the list in the third.
    EXPECT_EQ(alku.rivit, (QList<QStringList> {{u"07.01."_s, u"Nuutti"_s, u"Suomenkieliset nimet"_s}}));
}

// The program's own Orthodox list is empty: searching it alone finds nothing.
TEST(Nimipaivahaku, TheProgramsOrthodoxListFindsNothing)
{
    nimipaivatiedotLuoNimipaivat();
    EXPECT_FALSE(nimipaivahaku::haeNimiPaiva(nimipaivat(), u"*"_s, 3).loytyi);
    // Hits here show that the tables are filled, so the miss above comes from the scope.
    const auto kaikki = nimipaivahaku::haeNimiPaiva(nimipaivat(), u"*"_s, 4);
    EXPECT_TRUE(kaikki.loytyi);
    EXPECT_GT(kaikki.rivit.size(), 700);
}
