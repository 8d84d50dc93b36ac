/*
 * Checks the holiday list as plain data, without a window: each list is asked for with a year, a
 * kind, a build year and a moment taken as now. The two record lists behind it are made once and
 * shared by the tests, while build year and moment are passed in, so that results do not depend on
 * the day of the run. Most checks then go by name, turning the matching rows into short texts and
 * comparing these with a table of cases. The last test sets the list against the month calendar
 * day by day, so a changed rule has to change in both.
 */
#include "windows/juhlapaivalista.h"

#include "almanac/juhlapaivasaannot.h"
#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace Qt::StringLiterals;
using juhlapaivalista::Rivi;

namespace
{

// The lambda runs on the first call only, and the static list lives until the program ends. That
// lifetime matters because lista() hands out the address of this list instead of a copy.
const QList<paivatietoluokka> &juhlat()
{
    static const QList<paivatietoluokka> lista = [] {
        QList<paivatietoluokka> l;
        paivatietoluokka::lisaaRivit(nimipaivatiedot::juhlapaivatiedot(), l);
        return l;
    }();
    return lista;
}

const QList<paivatietoluokka> &vaalit()
{
    static const QList<paivatietoluokka> lista = [] {
        QList<paivatietoluokka> l;
        paivatietoluokka::lisaaRivit(vaalimoduli::vaalipaivatiedot(), l);
        return l;
    }();
    return lista;
}

// The default moment, noon on 31 March 2025, lies in the default build year, so a test that names
// only year and kind gets the same warning and selection on any day it runs.
juhlapaivalista::Tulos lista(const QString &vuosi, int laji, int luontivuosi = 2025, QDateTime nyt = QDateTime(QDate(2025, 3, 31), QTime(12, 0)))
{
    return juhlapaivalista::haeJuhlapaivat(
        {.vuosiKentta = vuosi, .laji = laji, .nyt = nyt, .luontivuosi = luontivuosi, .juhlapaivat = &juhlat(), .vaalipaivat = &vaalit()});
}

// The rows of a name, as "date name marks".
QStringList nimella(const juhlapaivalista::Tulos &t, const QString &nimi)
{
    QStringList l;
    for (const Rivi &r : t.rivit) {
        if (r.nimi == nimi) {
            // A missing mark leaves its side of the slash empty: "8.11.1970 /Pyhä" is a holy day
            // without a flag, "26.8.2017 Liputus/" a flag day that is not holy, and "29.8.2015 /"
            // neither.
            l << r.paivays + u' ' + r.liputus + u'/' + r.pyha;
        }
    }
    return l;
}

} // namespace

TEST(Juhlapaivalista, YearThresholdsOfTheMovableDays)
{
    struct Case {
        const char *name;
        QString year;
        // 0 asks for the whole list, 1 for holy days and 2 for flag days.
        int kind;
        QString day;
        QStringList rows;
    };
    // The cases stand on both sides of a year in which a rule changes. Where only the flag
    // changes, the kind helps to show it: Nature Day 2015 is found with kind 0 but not with kind
    // 2, and in 2017 kind 2 finds it as well.
    const QList<Case> cases = {
        {"no Mother's Day in 1946", u"1946"_s, 0, u"Äitienpäivä"_s, {}},
        {"Mother's Day from 1947", u"1947"_s, 0, u"Äitienpäivä"_s, {u"11.5.1947 Liputus/Pyhä"_s}},
        {"no Father's Day in 1969", u"1969"_s, 0, u"Isänpäivä"_s, {}},
        {"Father's Day 1970 without flag", u"1970"_s, 0, u"Isänpäivä"_s, {u"8.11.1970 /Pyhä"_s}},
        {"Father's Day 1978 not a flag day", u"1978"_s, 2, u"Isänpäivä"_s, {}},
        {"Father's Day 1979 a flag day", u"1979"_s, 0, u"Isänpäivä"_s, {u"11.11.1979 Liputus/Pyhä"_s}},
        {"no Midsummer in 1927", u"1927"_s, 0, u"Juhannus"_s, {}},
        {"Midsummer fixed in 1950", u"1950"_s, 0, u"Juhannus"_s, {u"24.6.1950 Liputus/Pyhä"_s}},
        {"Midsummer a Saturday from 1955", u"1955"_s, 0, u"Juhannus"_s, {u"25.6.1955 Liputus/Pyhä"_s}},
        {"no Nature Day in 2012", u"2012"_s, 0, u"Suomen luonnon päivä"_s, {}},
        {"Nature Day 2015 an observance", u"2015"_s, 0, u"Suomen luonnon päivä"_s, {u"29.8.2015 /"_s}},
        {"Nature Day 2015 no flag day", u"2015"_s, 2, u"Suomen luonnon päivä"_s, {}},
        {"Nature Day 2017 a flag day", u"2017"_s, 2, u"Suomen luonnon päivä"_s, {u"26.8.2017 Liputus/"_s}},
        {"Nature Day is no holy day", u"2024"_s, 1, u"Suomen luonnon päivä"_s, {}},
        {"no remembrance day in 1939", u"1939"_s, 0, u"Sankarivainajien muistopäivä"_s, {}},
        {"remembrance day of the heroes 1940", u"1940"_s, 0, u"Sankarivainajien muistopäivä"_s, {u"19.5.1940 Liputus/Pyhä"_s}},
        {"remembrance day of the fallen 1946", u"1946"_s, 0, u"Kaatuneiden muistopäivä"_s, {u"19.5.1946 Liputus/Pyhä"_s}},
        {"no cat day in 2001", u"2001"_s, 0, u"Kissanpäivä"_s, {}},
        {"cat day from 2002", u"2002"_s, 0, u"Kissanpäivä"_s, {u"14.5.2002 /"_s}},
        {"cat day only in the full list", u"2024"_s, 1, u"Kissanpäivä"_s, {}},
        {"All Saints' Day on 1 November up to 1954", u"1954"_s, 0, u"Pyhäinpäivä"_s, {u"1.11.1954 /Pyhä"_s}},
        {"All Saints' Day from 1955", u"1955"_s, 1, u"Pyhäinpäivä"_s, {u"5.11.1955 /Pyhä"_s}},
        {"All Saints' Day is no flag day", u"2024"_s, 2, u"Pyhäinpäivä"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With no row of that name nimella() gives an empty list, so one comparison covers both
        // the absent days and the present ones, and a day listed twice fails too.
        EXPECT_EQ(nimella(lista(c.year, c.kind), c.day), c.rows);
    }
}

TEST(Juhlapaivalista, EasterCycleAndItsNames)
{
    struct Case {
        const char *name;
        QString year;
        int kind;
        QString easter; // the Easter Sunday row, empty when none
        bool shroveTuesday;
    };
    // Easter rows exist from 1584 to 2099, and both ends are tested with the year just outside
    // them. Outside the range Shrove Tuesday goes as well, since it is counted from Easter.
    const QList<Case> cases = {
        {"none in 1583", u"1583"_s, 0, {}, false},
        {"first in 1584", u"1584"_s, 0, u"Pääsiäinen"_s, true},
        {"1818 names the improved calendar's date", u"1818"_s, 0, u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s, true},
        {"last in 2099", u"2099"_s, 0, u"Pääsiäinen"_s, true},
        {"none in 2100", u"2100"_s, 0, {}, false},
        {"holy days without Shrove Tuesday", u"2024"_s, 1, u"Pääsiäinen"_s, false},
        {"no Easter among flag days", u"2024"_s, 2, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = lista(c.year, c.kind);
        // The search goes by the start of the name because the 1818 row carries a second date in
        // its name and would not equal the plain word.
        const auto easter = std::ranges::find_if(t.rivit, [](const Rivi &r) {
            return r.nimi.startsWith(u"Pääsiäinen"_s);
        });
        // The end iterator is compared first, as it must not be dereferenced when the year or the
        // kind has no Easter row.
        EXPECT_EQ(easter == t.rivit.cend() ? QString() : easter->nimi, c.easter);
        EXPECT_EQ(nimella(t, u"Laskiaistiistai"_s).size(), c.shroveTuesday ? 1 : 0);
    }
    EXPECT_EQ(nimella(lista(u"1818"_s, 0), u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s), QStringList {u"22.3.1818 /Pyhä"_s});
}

TEST(Juhlapaivalista, LeapDays)
{
    struct Case {
        const char *name;
        QString year;
        int kind;
        QStringList rows;
    };
    // The leap day is 24 February in the 1996 case and 29 February in the 2000 case. 2000 is a
    // leap year although it ends a century, because it divides by 400. The row has neither mark,
    // so kinds 1 and 2 both leave it out.
    const QList<Case> cases = {
        {"29 February 2024", u"2024"_s, 0, {u"29.2.2024 /"_s}},
        {"none in 2023", u"2023"_s, 0, {}},
        {"24 February 1996", u"1996"_s, 0, {u"24.2.1996 /"_s}},
        {"29 February 2000", u"2000"_s, 0, {u"29.2.2000 /"_s}},
        {"none among holy days", u"2024"_s, 1, {}},
        {"none among flag days", u"2024"_s, 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nimella(lista(c.year, c.kind), u"Karkauspäivä"_s), c.rows);
    }
}

TEST(Juhlapaivalista, MidsummerBringsItsEveExceptAmongHolyDays)
{
    // The Eve has a flag but no holy mark, which is why the holy-day kind drops it and the two
    // other kinds keep it.
    const Rivi aatto {u"0623"_s, u"Pe"_s, u"23.6.2023"_s, u"Juhannusaatto"_s, u"Liputus"_s, {}, true};
    const Rivi juhannus {u"0624"_s, u"La"_s, u"24.6.2023"_s, u"Juhannus"_s, u"Liputus"_s, u"Pyhä"_s, true};
    for (const int laji : {0, 2}) {
        SCOPED_TRACE(laji);
        QList<Rivi> rivit;
        // One call with Midsummer's date adds two rows, the Eve first with its own key, weekday
        // and date, one day earlier.
        juhlapaivalista::lisaaListalle(rivit, u"24.6.2023", u"Juhannus"_s, true, true, laji);
        EXPECT_EQ(rivit, (QList<Rivi> {aatto, juhannus}));
        EXPECT_FALSE(rivit[0].onPyha());
        EXPECT_TRUE(rivit[1].onPyha());
    }
    QList<Rivi> pyhat;
    juhlapaivalista::lisaaListalle(pyhat, u"24.6.2023", u"Juhannus"_s, true, true, 1);
    EXPECT_EQ(pyhat, QList<Rivi> {juhannus});

    // Three calls leave two rows: the empty date adds nothing, and the longer name "Juhannuspäivä"
    // adds its own row without an Eve. The row at index 1 is therefore the one for 5 January.
    QList<Rivi> muut;
    juhlapaivalista::lisaaListalle(muut, u"", u"Juhannus"_s, true, true, 0);
    juhlapaivalista::lisaaListalle(muut, u"24.6.2023", u"Juhannuspäivä"_s, false, true, 0);
    juhlapaivalista::lisaaListalle(muut, u"5.1.2025", u"X"_s, false, false, 0);
    ASSERT_EQ(muut.size(), 2);
    // The key is month and day, each padded to two digits, so that sorting it as text gives
    // calendar order. The shown date is not padded and would not sort that way: "24.6." comes
    // before "5.1." as text.
    EXPECT_EQ(muut[1].avain, u"0105"_s);
    EXPECT_EQ(muut[1].viikonpaiva, u"Su"_s);
    EXPECT_EQ(muut[1].paivays, u"5.1.2025"_s);

    // In the whole list the Eve stands just before the day.
    const auto t = lista(u"2023"_s, 0);
    const auto eve = std::ranges::find(t.rivit, aatto);
    ASSERT_NE(eve, t.rivit.cend());
    EXPECT_EQ(*(eve + 1), juhannus);
}

TEST(Juhlapaivalista, KindsFilterRowsAndTheListIsSorted)
{
    struct Case {
        const char *name;
        int kind;
        bool everyHoly;
        bool everyFlag;
        bool elections;
    };
    const QList<Case> cases = {
        {"all", 0, false, false, true},
        {"holy days", 1, true, false, false},
        {"flag days", 2, false, true, true},
        {"a kind outside 0 to 2 is all", 7, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = lista(u"2024"_s, c.kind);
        // Needed before the checks below, because all_of and is_sorted are true for an empty list.
        ASSERT_FALSE(t.rivit.isEmpty());
        EXPECT_TRUE(std::ranges::is_sorted(t.rivit, {}, &Rivi::avain));
        if (c.everyHoly) {
            EXPECT_TRUE(std::ranges::all_of(t.rivit, &Rivi::onPyha));
        }
        if (c.everyFlag) {
            EXPECT_TRUE(std::ranges::all_of(t.rivit, [](const Rivi &r) {
                return r.lippu && r.liputus == u"Liputus"_s;
            }));
        }
        // The election row of 2024 is a flag day and not a holy day, so it stays with kind 2 and
        // goes with kind 1.
        EXPECT_EQ(nimella(t, u"Presidentinvaali"_s).size(), c.elections ? 1 : 0);
    }
    EXPECT_EQ(lista(u"2024"_s, 7).rivit, lista(u"2024"_s, 0).rivit);
}

TEST(Juhlapaivalista, WarningForYearsFarFromTheBuildYear)
{
    struct Case {
        const char *name;
        QString year;
        bool warned;
    };
    // With 2025 as the build year, 2015 to 2026 pass without a warning: ten years back, but only
    // one ahead. The four cases are the last years inside and the first ones outside.
    const QList<Case> cases = {
        {"eleven years before", u"2014"_s, true},
        {"ten years before", u"2015"_s, false},
        {"the next year", u"2026"_s, false},
        {"two years after", u"2027"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = lista(c.year, 0, 2025);
        EXPECT_EQ(t.varoitus, c.warned);
    }
    EXPECT_EQ(lista(u"2014"_s, 0, 2025).varoitusteksti, u"Listaus perustuu vuoden 2025 tietoihin, eikä ehkä pidä kaikilta osin paikkaansa."_s);
}

TEST(Juhlapaivalista, TodaysYearSelectsTheFirstRowOnOrAfterToday)
{
    struct Case {
        const char *name;
        QString field;
        QDate today;
        QString selected; // the selected row's name, empty when none
        bool toTop;
    };
    // On 31 March 2025 the next row is 1 April, so that one is selected. A current year with
    // nothing left selects no row and does not ask for the top either; only the list of another
    // year does.
    const QList<Case> cases = {
        {"empty field is today's year", {}, QDate(2025, 3, 31), u"Aprillipäivä"_s, false},
        {"a listed day itself", u"2025"_s, QDate(2025, 12, 6), u"Itsenäisyyspäivä"_s, false},
        {"nothing after today", u"2025"_s, QDate(2025, 12, 31), {}, false},
        {"another year", u"2024"_s, QDate(2025, 3, 31), {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = lista(c.field, 0, 2025, QDateTime(c.today, QTime(9, 0)));
        // The selection is an optional index into the rows and is read only when it is set.
        EXPECT_EQ(t.valittu ? t.rivit.at(*t.valittu).nimi : QString(), c.selected);
        EXPECT_EQ(t.alkuun, c.toTop);
    }
    // An empty field is also filled in: the result carries the year as text for the field and as a
    // number.
    const auto tyhja = lista({}, 0, 2025, QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    EXPECT_EQ(tyhja.vuosiKentta, u"2025"_s);
    EXPECT_EQ(tyhja.vuosi, 2025);
}

TEST(Juhlapaivalista, RowsShowTheirOwnDayOfTheChosenYear)
{
    // Built on 31 March, a February entry of another year keeps its own day and weekday.
    const auto t = lista(u"2026"_s, 0, 2025, QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
    EXPECT_EQ(nimella(t, u"J.L. Runebergin päivä"_s), QStringList {u"5.2.2026 Liputus/"_s});
    const auto r = std::ranges::find(t.rivit, u"J.L. Runebergin päivä"_s, &Rivi::nimi);
    ASSERT_NE(r, t.rivit.cend());
    EXPECT_EQ(r->viikonpaiva, u"To"_s);
    EXPECT_EQ(r->avain, u"0205"_s);
}

TEST(Juhlapaivalista, AYearThatIsNoNumberIsYearZero)
{
    // Year 0 is far from the build year and so brings the warning, and it lies before the first
    // Mother's Day.
    const auto t = lista(u"abcd"_s, 0);
    EXPECT_EQ(t.vuosi, 0);
    EXPECT_TRUE(t.varoitus);
    EXPECT_TRUE(nimella(t, u"Äitienpäivä"_s).isEmpty());
}

TEST(Juhlapaivalista, EpiphanyAndAscensionDayOnSaturdaysFrom1973To1990)
{
    struct Case {
        QString year;
        QStringList epiphany;
        QStringList ascension;
    };
    // From 1973 to 1990 Epiphany is the Saturday from 6 to 12 January: 6 January 1980 was a
    // Sunday, so the day moves to the 12th. Ascension Day is then the Saturday five days before
    // its Thursday: in 1980 Easter was 6 April, the Thursday 15 May and the listed day 10 May.
    // 1972 and 1991 show the fixed date and the Thursday just outside these years.
    const Case cases[] = {
        {u"1972"_s, {u"6.1.1972 /Pyhä"_s}, {u"11.5.1972 /Pyhä"_s}},
        {u"1973"_s, {u"6.1.1973 /Pyhä"_s}, {u"26.5.1973 /Pyhä"_s}},
        {u"1980"_s, {u"12.1.1980 /Pyhä"_s}, {u"10.5.1980 /Pyhä"_s}},
        {u"1990"_s, {u"6.1.1990 /Pyhä"_s}, {u"19.5.1990 /Pyhä"_s}},
        {u"1991"_s, {u"6.1.1991 /Pyhä"_s}, {u"9.5.1991 /Pyhä"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year.toStdString());
        for (const int laji : {0, 1}) {
            const auto t = lista(c.year, laji);
            EXPECT_EQ(nimella(t, u"Loppiainen"_s), c.epiphany);
            EXPECT_EQ(nimella(t, u"Helatorstai"_s), c.ascension);
        }
    }
    const auto t = lista(u"1980"_s, 0);
    const auto loppiainen = std::ranges::find(t.rivit, u"Loppiainen"_s, &Rivi::nimi);
    ASSERT_NE(loppiainen, t.rivit.cend());
    EXPECT_EQ(loppiainen->viikonpaiva, u"La"_s);
    EXPECT_EQ(loppiainen->avain, u"0112"_s);
}

// A day that the list paints red as a holy day is a red day of the month calendar too, and the
// other way round; Sundays are red in both anyway. Flag days agree from 1955 on (before, the list
// flags Midsummer Eve, which the calendars do not name).
TEST(Juhlapaivalista, RedDaysAndFlagDaysAgreeWithTheMonthCalendar)
{
    // The calendars name the election days of the module's list, as after start-up.
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
    for (int y = 1940; y <= 2099; ++y) {
        SCOPED_TRACE(y);
        const auto kalenteri = juhlapaivasaannot::vuodenPaivat(y, juhlapaivasaannot::Nimeaja::KuukausiKangas, juhlat());
        const auto t = lista(QString::number(y), 0);
        // Indexed by month and day as they are counted, from 1, so row 0 and column 0 stay unused.
        bool punaiset[13][32] = {};
        bool liput[13][32] = {};
        for (const Rivi &r : t.rivit) {
            const QDate d = QDate::fromString(r.paivays, u"d.M.yyyy"_s);
            // An invalid date has month and day 0 and would be marked in the unused corner, where
            // the comparison below never looks.
            ASSERT_TRUE(d.isValid()) << r.paivays.toStdString();
            // Several rows can fall on one date, so a mark once set is kept; a plain assignment
            // would let a later unmarked row clear it.
            punaiset[d.month()][d.day()] = punaiset[d.month()][d.day()] || r.onPyha();
            liput[d.month()][d.day()] = liput[d.month()][d.day()] || r.lippu;
        }
        for (QDate d(y, 1, 1); d.year() == y; d = d.addDays(1)) {
            if (d.dayOfWeek() != Qt::Sunday) {
                EXPECT_EQ(punaiset[d.month()][d.day()], kalenteri.arkipyhapaivat[d.month()][d.day()]) << d.toString(Qt::ISODate).toStdString();
            }
            if (y >= 1955) {
                EXPECT_EQ(liput[d.month()][d.day()], kalenteri.liputusPaivat[d.month()][d.day()]) << d.toString(Qt::ISODate).toStdString();
            }
        }
    }
}
