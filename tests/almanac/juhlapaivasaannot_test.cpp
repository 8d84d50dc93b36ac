/*
 * Pins down which days get a holiday name, a flag or a day-off mark, and from which year on. Most
 * tests build a whole year with vuodenPaivat and read its tables by month and day; others ask
 * about one day through paivanNimet or onkoArkipyha, or take the lists of arkipyhat and
 * liikkuvatJuhlat, and several check that these routes agree. Fixed-date records are passed in as
 * an argument, whereas election days come from a global list that must be filled before a test
 * that expects them.
 */
#include "almanac/juhlapaivasaannot.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/paasiainen.h"
#include "almanac/paivatietoluokka.h"
#include "almanac/vaalimoduli.h"
#include "almanac/viikkokalenteri.h"
#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QDate>

using juhlapaivasaannot::Nimeaja;
using platform::Date;
using namespace Qt::StringLiterals;

namespace juhlapaivasaannot
{
void PrintTo(const Juhla &j, std::ostream *os)
{
    *os << QString(j.paivays + u' ' + j.nimi + (j.liputus ? u" L"_s : u""_s) + (j.pyha ? u" P"_s : u""_s)).toStdString();
}
} // namespace juhlapaivasaannot

namespace
{
// Stands in for the fixed-date records where a test wants the movable days alone. It is static
// because callers get a reference, which must outlive the call.
const QList<paivatietoluokka> &eiKiinteita()
{
    static const QList<paivatietoluokka> tyhja;
    return tyhja;
}

// The election days are part of every naming, as after start-up.
void vaalitRakennettu()
{
    // The list is global to the test program, so an earlier test may have filled it already; then
    // it is left as it is.
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
}

// The tables are indexed by the calendar numbers themselves, so 19 May is [5][19] with no offset.
// The name is returned by value because the year table is a temporary that ends with this
// statement.
QString nimi(int y, int m, int d, Nimeaja nimeaja = Nimeaja::Kuvakalenteri)
{
    return juhlapaivasaannot::vuodenPaivat(y, nimeaja, eiKiinteita()).paivanNimi[m][d];
}
} // namespace

TEST(Juhlapaivasaannot, NamesOfTheYear)
{
    // The rows for 28 January and 11 February 2024 expect election names, so they would fail
    // without this call.
    vaalitRakennettu();
    struct Case {
        const char *name;
        Date day;
        QString expected;
    };
    // Easter 2024 is 31 March, and the church days follow by distance: Shrove Sunday 49 days
    // before (11 February), Good Friday 2 before, Ascension Day 39 after (9 May), Whit Sunday 49
    // after (19 May). That last date is also the third Sunday of May, hence two names in one cell,
    // in a fixed order. The rows that expect nothing for 1939, 1946, 1969, 2001 and 2012 use the
    // very day the rule would pick, such as 12 May 1946, the second Sunday of May, so only the
    // year limit can leave them empty.
    const Case cases[] = {
        {"Replace rule first, then Add", Date(2024, 5, 19), u"Kaatuneiden muistopäivä, Helluntai"_s},
        {"Mother's Day", Date(2024, 5, 12), u"Äitienpäivä"_s},
        {"cat day", Date(2024, 5, 14), u"Kissanpäivä"_s},
        {"Ascension Day", Date(2024, 5, 9), u"Helatorstai"_s},
        {"Good Friday", Date(2024, 3, 29), u"Pitkäperjantai"_s},
        {"Easter Sunday", Date(2024, 3, 31), u"Pääsiäinen"_s},
        {"Easter Monday", Date(2024, 4, 1), u"Pääsiäismaanantai"_s},
        {"Shrove Sunday and the second ballot", Date(2024, 2, 11), u"Laskiaissunnuntai, Presidentinvaali, toinen vaali"_s},
        {"Shrove Tuesday", Date(2024, 2, 13), u"Laskiaistiistai"_s},
        {"Midsummer Eve", Date(2024, 6, 21), u"Juhannusaatto"_s},
        {"Midsummer Day", Date(2024, 6, 22), u"Juhannuspäivä"_s},
        {"All Saints' Day", Date(2024, 11, 2), u"Pyhäinpäivä"_s},
        {"Father's Day", Date(2024, 11, 10), u"Isänpäivä"_s},
        {"Nature Day", Date(2024, 8, 31), u"Suomen luonnon päivä"_s},
        {"election day", Date(2024, 1, 28), u"Presidentinvaali"_s},
        {"Midsummer 1950 on 24 June", Date(1950, 6, 24), u"Juhannus"_s},
        {"no Midsummer Eve in 1950", Date(1950, 6, 23), QString()},
        {"All Saints' Day 1950 on 1 November", Date(1950, 11, 1), u"Pyhäinpäivä"_s},
        {"not on its later Saturday", Date(1950, 11, 4), QString()},
        {"All Saints' Day on its Saturday from 1955", Date(1955, 11, 5), u"Pyhäinpäivä"_s},
        {"Remembrance Day 1946", Date(1946, 5, 19), u"Kaatuneiden muistopäivä"_s},
        {"Remembrance Day 1945 (and Whit Sunday)", Date(1945, 5, 20), u"Sankarivainajien muistopäivä, Helluntai"_s},
        {"no Remembrance Day 1939", Date(1939, 5, 21), QString()},
        {"no Father's Day 1969", Date(1969, 11, 9), QString()},
        {"Father's Day 1970", Date(1970, 11, 8), u"Isänpäivä"_s},
        {"no Nature Day 2012", Date(2012, 8, 25), QString()},
        {"Nature Day 2013", Date(2013, 8, 31), u"Suomen luonnon päivä"_s},
        {"no cat day 2001", Date(2001, 5, 15), QString()},
        {"no Mother's Day 1946", Date(1946, 5, 12), QString()},
        {"improved-calendar Easter 1818", Date(1818, 3, 22), u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s},
        {"Good Friday 1818", Date(1818, 3, 20), u"Pitkäperjantai"_s},
        {"the improved calendar's own date gets no name", Date(1818, 3, 29), QString()},
        {"improved-calendar Easter 1845", Date(1845, 3, 23), u"Pääsiäinen (Parannetun kalenterin pääsiäinen 30.3.)"_s},
        {"Mother's Day and Whit Sunday 1978", Date(1978, 5, 14), u"Äitienpäivä, Helluntai"_s},
        {"plain day", Date(2021, 8, 3), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nimi(c.day.year(), c.day.month(), c.day.day()), c.expected);
    }
}

TEST(Juhlapaivasaannot, NoEasterDaysIn2100)
{
    // Easter 2100 would be 28 March by the Gregorian rule, yet no day that depends on it may be
    // named. Days with rules of their own must remain.
    const auto vuosi = juhlapaivasaannot::vuodenPaivat(2100, Nimeaja::PaivaTieto, eiKiinteita());
    // February to June takes in the span from Shrove Sunday to Whit Sunday. Each month is read up
    // to 31, so the table needs a cell even for days such as 30 February.
    for (int m = 2; m <= 6; ++m) {
        for (int d = 1; d <= 31; ++d) {
            const QString &n = vuosi.paivanNimi[m][d];
            // The fragments cover several names each: "Hel" catches Helatorstai and Helluntai, and
            // "Pääsiäi" both Easter Sunday and Easter Monday.
            EXPECT_FALSE(n.contains(u"Pääsiäi"_s) || n.contains(u"Hel"_s) || n.contains(u"Laskiais"_s) || n.contains(u"Pitkä"_s)) << m << "/" << d;
        }
    }
    EXPECT_FALSE(juhlapaivasaannot::onkoArkipyha(Date(2100, 3, 26))); // the Good Friday the rule would give
    // Midsummer Day is the Saturday of 20–26 June and does not need Easter. In 2100 it falls on
    // the last date of that range.
    EXPECT_TRUE(juhlapaivasaannot::onkoArkipyha(Date(2100, 6, 26))); // Midsummer Day
    EXPECT_EQ(vuosi.paivanNimi[5][9], u"Äitienpäivä"_s);
}

TEST(Juhlapaivasaannot, WhatEachViewAdds)
{
    struct Case {
        const char *name;
        Nimeaja view;
        Date day;
        QString expected;
    };
    // The day block shows both summer time and solstices, the month canvas only summer time, the
    // month page only solstices, and picture printing neither. The summer-time text follows a line
    // break when the day already has a name, but stands without one when it is alone, as on 27
    // October 2024. The 1975 row takes the last Sunday of March in a year without summer time, so
    // a rule lacking its year limits would show up there.
    const Case cases[] = {
        {"day block: summer time on its own line", Nimeaja::PaivaTieto, Date(2016, 3, 27), u"Pääsiäinen\nKesäaika alkaa"_s},
        {"month canvas: summer time", Nimeaja::KuukausiKangas, Date(2024, 3, 31), u"Pääsiäinen\nKesäaika alkaa"_s},
        {"month canvas: end of summer time alone", Nimeaja::KuukausiKangas, Date(2024, 10, 27), u"Kesäaika päättyy"_s},
        {"month page: no summer time", Nimeaja::KuukausiSivu, Date(2024, 3, 31), u"Pääsiäinen"_s},
        {"picture printing: no summer time", Nimeaja::Kuvakalenteri, Date(2024, 10, 27), QString()},
        {"no summer time in 1975 (Easter Sunday)", Nimeaja::KuukausiKangas, Date(1975, 3, 30), u"Pääsiäinen"_s},
        {"summer time 1942", Nimeaja::KuukausiKangas, Date(1942, 4, 2), u"Kesäaika alkaa"_s},
        {"month page: solstice", Nimeaja::KuukausiSivu, Date(2024, 6, 20), u"Kesäpäivän seisaus"_s},
        {"day block: equinox", Nimeaja::PaivaTieto, Date(2075, 9, 23), u"Syyspäivän tasaus"_s},
        {"month canvas: no solstice", Nimeaja::KuukausiKangas, Date(2024, 6, 20), QString()},
        {"picture printing: no solstice", Nimeaja::Kuvakalenteri, Date(2024, 12, 21), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nimi(c.day.year(), c.day.month(), c.day.day(), c.view), c.expected);
    }
}

TEST(Juhlapaivasaannot, FlagDays)
{
    // The row for 1 March 2012 gets its flag from the election list alone.
    vaalitRakennettu();
    struct Case {
        const char *name;
        Date day;
        bool expected;
    };
    // A day's name and its flag have separate starting years. Father's Day is named from 1970 but
    // flagged from 1979, and Nature Day is named from 2013 but flagged from 2017; the rows sit on
    // both sides of each flag limit. 28 January was an election day in 2024, so the 2019 row shows
    // that the year must match as well as the day and month.
    const Case cases[] = {
        {"Mother's Day", Date(2024, 5, 12), true},
        {"Midsummer Eve", Date(2024, 6, 21), true},
        {"Midsummer Day", Date(2024, 6, 22), true},
        {"Remembrance Day", Date(2024, 5, 19), true},
        {"Easter is no flag day", Date(2024, 3, 31), false},
        {"cat day", Date(2024, 5, 14), false},
        {"Midsummer 1950", Date(1950, 6, 24), true},
        {"Remembrance Day 1940", Date(1940, 5, 19), true},
        {"Father's Day 1978 not yet", Date(1978, 11, 12), false},
        {"Father's Day 1979", Date(1979, 11, 11), true},
        {"Nature Day 2016 not yet", Date(2016, 8, 27), false},
        {"Nature Day 2017", Date(2017, 8, 26), true},
        {"election day", Date(2012, 3, 1), true},
        {"election day of another year", Date(2019, 1, 28), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto vuosi = juhlapaivasaannot::vuodenPaivat(c.day.year(), Nimeaja::KuukausiKangas, eiKiinteita());
        EXPECT_EQ(vuosi.liputusPaivat[c.day.month()][c.day.day()], c.expected);
        // The single-day lookup must give the same flag as the year table.
        EXPECT_EQ(juhlapaivasaannot::paivanNimet(c.day, eiKiinteita()).liputuspaiva, c.expected);
    }
}

TEST(Juhlapaivasaannot, WeekdayHolidays)
{
    struct Case {
        const char *name;
        Date day;
        // Expected for the default set of onkoArkipyha, which the year table's arkipyhapaivat must
        // follow too.
        bool marks;
        // Expected for the Tyopaivalaskuri set. It differs from the default set only on Midsummer
        // Eve and Christmas Eve, which count as days off for the calculator but get no mark.
        bool workdayCount;
    };
    // Easter Sunday and Whit Sunday are in neither set, while a holiday that happens to fall on a
    // Saturday, such as Epiphany 2024, is still in both. The rows for 1950, 1953 and 1955 straddle
    // the change from fixed dates to Saturdays: in 1953 Midsummer Day is 24 June, a Wednesday, and
    // Saturday 20 June is an ordinary day, whereas in 1955 it is Saturday 25 June.
    const Case cases[] = {
        {"Ascension Day", Date(2024, 5, 9), true, true},
        {"Good Friday", Date(2024, 3, 29), true, true},
        {"Easter Monday", Date(2024, 4, 1), true, true},
        {"Easter Sunday is not in the set", Date(2024, 3, 31), false, false},
        {"Whit Sunday is not in the set", Date(2024, 5, 19), false, false},
        {"Midsummer Day", Date(2024, 6, 22), true, true},
        {"Midsummer Eve for the calculator only", Date(2024, 6, 21), false, true},
        {"Christmas Eve for the calculator only", Date(2024, 12, 24), false, true},
        {"All Saints' Day", Date(2024, 11, 2), true, true},
        {"New Year's Day", Date(2024, 1, 1), true, true},
        {"Epiphany", Date(2024, 1, 6), true, true},
        {"May Day", Date(2024, 5, 1), true, true},
        {"Independence Day", Date(2024, 12, 6), true, true},
        {"Christmas Day", Date(2024, 12, 25), true, true},
        {"Boxing Day", Date(2024, 12, 26), true, true},
        {"Midsummer Day on 24 June up to 1954", Date(1953, 6, 24), true, true},
        {"not on its Saturday before 1955", Date(1953, 6, 20), false, false},
        {"Midsummer Eve on 23 June up to 1954", Date(1953, 6, 23), false, true},
        {"Midsummer Day on its Saturday from 1955", Date(1955, 6, 25), true, true},
        {"All Saints' Day on 1 November up to 1954", Date(1950, 11, 1), true, true},
        {"not on its Saturday before 1955", Date(1950, 11, 4), false, false},
        {"All Saints' Day on its Saturday from 1955", Date(1955, 11, 5), true, true},
        {"Midsummer Day on 24 June before the names begin", Date(1900, 6, 24), true, true},
        {"plain day", Date(2024, 8, 6), false, false},
        {"time of day plays no part", Date(2024, 5, 9, 23, 59), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(juhlapaivasaannot::onkoArkipyha(c.day), c.marks);
        EXPECT_EQ(juhlapaivasaannot::onkoArkipyha(c.day, juhlapaivasaannot::Arkipyhat::Tyopaivalaskuri), c.workdayCount);
        EXPECT_EQ(juhlapaivasaannot::vuodenPaivat(c.day.year(), Nimeaja::Kuvakalenteri, eiKiinteita()).arkipyhapaivat[c.day.month()][c.day.day()], c.marks);
    }
}

TEST(Juhlapaivasaannot, FixedDateRecords)
{
    QList<paivatietoluokka> kiinteat;
    // Fields are parted by tabs: month and day as four digits, the name, the letters, and the
    // first valid year; an empty year sets no lower limit. The L in the first record is what makes
    // 6 December a flag day below.
    paivatietoluokka::lisaaRivit(u"1206\tItsenäisyyspäivä\tPL\t1917\t\n"
                                 u"0229\tKarkauspäivä\t\t\t\n"
                                 u"0519\tTestipäivä\t\t2020\t\n"
                                 u"1301\tRikki\tL\t\t\n"
                                 u"x\tRikki\tL\t\t",
        kiinteat);
    // The two Rikki records, with month 13 and with no date at all, are kept by the parser. They
    // therefore reach vuodenPaivat and paivanNimet, which have to cope with them without
    // disturbing the good records.
    ASSERT_EQ(kiinteat.size(), 5);
    const auto vuosi = juhlapaivasaannot::vuodenPaivat(2024, Nimeaja::Kuvakalenteri, kiinteat);
    EXPECT_EQ(vuosi.paivanNimi[12][6], u"Itsenäisyyspäivä"_s);
    EXPECT_TRUE(vuosi.liputusPaivat[12][6]);
    // 2024 is a leap year, so the record for 29 February has a day to land on.
    EXPECT_EQ(vuosi.paivanNimi[2][29], u"Karkauspäivä"_s);
    // A fixed record is added after the movable names of its day.
    EXPECT_EQ(vuosi.paivanNimi[5][19], u"Kaatuneiden muistopäivä, Helluntai, Testipäivä"_s);
    // A record valid from 1917 is not shown before.
    EXPECT_EQ(juhlapaivasaannot::vuodenPaivat(1916, Nimeaja::Kuvakalenteri, kiinteat).paivanNimi[12][6], QString());

    const auto paiva = juhlapaivasaannot::paivanNimet(Date(2024, 12, 6), kiinteat);
    EXPECT_EQ(paiva.pyhapaivanNimi, u"Itsenäisyyspäivä"_s);
    EXPECT_TRUE(paiva.liputuspaiva);
}

TEST(Juhlapaivasaannot, DayBlockAgreesWithTheYearTable)
{
    vaalitRakennettu();
    // The years are picked for their special cases, among them the improved-calendar Easter
    // (1818), wartime summer time (1942), fixed-date Midsummer (1950), Ascension Day on a Saturday
    // (1978), summer time starting on Easter Sunday (2016) and no Easter days (2100).
    for (const int y : {1818, 1942, 1950, 1978, 2012, 2016, 2024, 2075, 2100}) {
        // The comparison holds for this view only: the others leave out summer time, solstices or
        // both, so their tables would differ from the day block on those days.
        const auto vuosi = juhlapaivasaannot::vuodenPaivat(y, Nimeaja::PaivaTieto, eiKiinteita());
        // Stepping by date until the year changes visits 29 February in leap years and never asks
        // about a day that does not exist.
        for (QDate d(y, 1, 1); d.year() == y; d = d.addDays(1)) {
            const auto paiva = juhlapaivasaannot::paivanNimet(Date(d), eiKiinteita());
            // ASSERT ends the whole test at the first differing day, so one broken rule does not
            // print hundreds of failures; the date is added because no trace names it.
            ASSERT_EQ(paiva.pyhapaivanNimi, vuosi.paivanNimi[d.month()][d.day()]) << d.toString(Qt::ISODate).toStdString();
            ASSERT_EQ(paiva.liputuspaiva, vuosi.liputusPaivat[d.month()][d.day()]) << d.toString(Qt::ISODate).toStdString();
        }
    }
}

// The law of 1972 held Epiphany on the Saturday of 6–12 January and Ascension Day on the
// Saturday five weeks after Easter from 1973 to 1990; the days reached every view by one rule.
TEST(Juhlapaivasaannot, SaturdayHolidaysOf1973To1990)
{
    vaalitRakennettu();
    // The rows include 1972 and 1991, the years just outside the law, to catch a limit that is off
    // by one. In 1980, for example, 6 January was a Sunday, so Epiphany is Saturday 12 January;
    // Easter was 6 April, so Ascension Day is 34 days later, Saturday 10 May, instead of 39 days
    // later on Thursday 15 May.
    struct Case {
        int year;
        QDate epiphany;
        QDate ascension;
    };
    // Dates worked out apart from the program (Easter by the anonymous Gregorian rule).
    const Case cases[] = {
        {1972, QDate(1972, 1, 6), QDate(1972, 5, 11)},
        {1973, QDate(1973, 1, 6), QDate(1973, 5, 26)},
        {1974, QDate(1974, 1, 12), QDate(1974, 5, 18)},
        {1975, QDate(1975, 1, 11), QDate(1975, 5, 3)},
        {1976, QDate(1976, 1, 10), QDate(1976, 5, 22)},
        {1977, QDate(1977, 1, 8), QDate(1977, 5, 14)},
        {1978, QDate(1978, 1, 7), QDate(1978, 4, 29)},
        {1979, QDate(1979, 1, 6), QDate(1979, 5, 19)},
        {1980, QDate(1980, 1, 12), QDate(1980, 5, 10)},
        {1981, QDate(1981, 1, 10), QDate(1981, 5, 23)},
        {1982, QDate(1982, 1, 9), QDate(1982, 5, 15)},
        {1983, QDate(1983, 1, 8), QDate(1983, 5, 7)},
        {1984, QDate(1984, 1, 7), QDate(1984, 5, 26)},
        {1985, QDate(1985, 1, 12), QDate(1985, 5, 11)},
        {1986, QDate(1986, 1, 11), QDate(1986, 5, 3)},
        {1987, QDate(1987, 1, 10), QDate(1987, 5, 23)},
        {1988, QDate(1988, 1, 9), QDate(1988, 5, 7)},
        {1989, QDate(1989, 1, 7), QDate(1989, 4, 29)},
        {1990, QDate(1990, 1, 6), QDate(1990, 5, 19)},
        {1991, QDate(1991, 1, 6), QDate(1991, 5, 9)},
    };
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    // The real records are used here, not the empty list, because Epiphany has a fixed date in
    // ordinary years and the names of 1972 and 1991 must appear as well.
    const QList<paivatietoluokka> &kiinteat = nimipaivatiedot::gjuhlapaivat();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        const bool lauantaina = c.year >= 1973 && c.year <= 1990;
        // This tests the table above, not the program: a mistyped date would show up here first.
        if (lauantaina) {
            EXPECT_EQ(c.epiphany.dayOfWeek(), Qt::Saturday);
            EXPECT_EQ(c.ascension.dayOfWeek(), Qt::Saturday);
        }
        // Both functions return text without leading zeros, such as 12.1.1980, so the expected
        // dates are put in the same form.
        EXPECT_EQ(viikkokalenteri::loppiainen(c.year), c.epiphany.toString(u"d.M.yyyy"_s));
        EXPECT_EQ(paasiainen::helatorstai(paasiainen::paasiaispaiva(c.year)), c.ascension.toString(u"d.M.yyyy"_s));

        // Every calendar and printed page names the day where the law put it, by its own name,
        // and nowhere else.
        for (const Nimeaja view : {Nimeaja::PaivaTieto, Nimeaja::KuukausiKangas, Nimeaja::KuukausiSivu, Nimeaja::Kuvakalenteri}) {
            const auto vuosi = juhlapaivasaannot::vuodenPaivat(c.year, view, kiinteat);
            // Counting over the whole year catches a day that is named twice, for instance on 6
            // January and again on the Saturday it was moved to. Checking the right cell alone
            // would miss that.
            int loppiaisia = 0;
            int helatorstaita = 0;
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= 31; ++d) {
                    loppiaisia += int(vuosi.paivanNimi[m][d].contains(u"Loppiainen"_s));
                    helatorstaita += int(vuosi.paivanNimi[m][d].contains(u"Helatorstai"_s));
                }
            }
            EXPECT_EQ(loppiaisia, 1);
            EXPECT_EQ(helatorstaita, 1);
            // Equality, unlike the search above, also demands that the cell holds no second name.
            EXPECT_EQ(vuosi.paivanNimi[c.epiphany.month()][c.epiphany.day()], u"Loppiainen"_s);
            EXPECT_EQ(vuosi.paivanNimi[c.ascension.month()][c.ascension.day()], u"Helatorstai"_s);
            EXPECT_TRUE(vuosi.arkipyhapaivat[c.epiphany.month()][c.epiphany.day()]);
            EXPECT_TRUE(vuosi.arkipyhapaivat[c.ascension.month()][c.ascension.day()]);
        }
        EXPECT_EQ(juhlapaivasaannot::paivanNimet(Date(c.epiphany), kiinteat).pyhapaivanNimi, u"Loppiainen"_s);

        // The weekday-holiday tests and the date calculator's working days: the law's day is off,
        // the day it was moved from is a working day (unless a Sunday).
        const QDate tavallinenLoppiainen(c.year, 1, 6);
        // The Saturday comes 34 days after Easter and the usual Thursday 39, so five days lead
        // from one to the other: 10 May 1980 gives 15 May. Outside the law's years nothing is
        // added and both dates are the same day.
        const QDate tavallinenHelatorstai = c.ascension.addDays(lauantaina ? 5 : 0);
        const QList<Date> vapaat = juhlapaivasaannot::arkipyhat(c.year, juhlapaivasaannot::Arkipyhat::Tyopaivalaskuri);
        for (const auto joukko : {juhlapaivasaannot::Arkipyhat::Merkinnat, juhlapaivasaannot::Arkipyhat::Tyopaivalaskuri}) {
            EXPECT_TRUE(juhlapaivasaannot::onkoArkipyha(Date(c.epiphany), joukko));
            EXPECT_TRUE(juhlapaivasaannot::onkoArkipyha(Date(c.ascension), joukko));
            // 6 January is a day off only when it is itself the right day. Under the law that
            // happens in 1973, 1979 and 1990, when it was a Saturday; in 1980 it must not be in
            // either set.
            EXPECT_EQ(juhlapaivasaannot::onkoArkipyha(Date(tavallinenLoppiainen), joukko), tavallinenLoppiainen == c.epiphany);
            EXPECT_EQ(juhlapaivasaannot::onkoArkipyha(Date(tavallinenHelatorstai), joukko), !lauantaina);
        }
        EXPECT_TRUE(vapaat.contains(Date(c.epiphany)));
        EXPECT_TRUE(vapaat.contains(Date(c.ascension)));
        // The year's list must agree with the single-day test: under the law the usual Thursday is
        // missing from it.
        EXPECT_EQ(vapaat.contains(Date(tavallinenHelatorstai)), !lauantaina);
    }
}

// The holiday list's and the transfer's movable days come from the same rules.
TEST(Juhlapaivasaannot, ListsOfTheMovableDays)
{
    using juhlapaivasaannot::Juhla;
    using juhlapaivasaannot::Listaaja;
    // Keeps each entry whose name matches exactly. A day listed twice therefore fails the
    // comparison, a missing day gives an empty list, and plain "Pääsiäinen" does not match the
    // longer name of 1818.
    const auto nimella = [](const QList<Juhla> &lista, const QString &nimi) {
        QList<Juhla> l;
        for (const Juhla &j : lista) {
            if (j.nimi == nimi) {
                l.append(j);
            }
        }
        return l;
    };
    struct Case {
        const char *name;
        int year;
        Listaaja lister;
        QString day;
        // Each entry holds the date, the name, whether it is a flag day and whether it is a
        // holiday, in that order.
        QList<Juhla> expected;
    };
    // Several days are asked of both listers because their rules differ. The holiday list keeps
    // the year limits: Father's Day 1975 has no flag, and there is no cat day in 2001. The
    // transfer ignores them, so Father's Day is flagged in 1975 and cat day 2001 comes out as 15
    // May, two days after the second Sunday. Both call Midsummer Day "Juhannus", although the year
    // table names the same day "Juhannuspäivä" in 2024. Epiphany is listed only while the law
    // moved it.
    const Case cases[] = {
        {"moved Epiphany in the list", 1980, Listaaja::Juhlapaivalista, u"Loppiainen"_s, {{u"12.1.1980"_s, u"Loppiainen"_s, false, true}}},
        {"moved Epiphany in the transfer", 1980, Listaaja::Siirto, u"Loppiainen"_s, {{u"12.1.1980"_s, u"Loppiainen"_s, false, true}}},
        {"no movable Epiphany outside those years", 2024, Listaaja::Juhlapaivalista, u"Loppiainen"_s, {}},
        {"nor in the transfer", 2024, Listaaja::Siirto, u"Loppiainen"_s, {}},
        {"moved Ascension Day", 1980, Listaaja::Siirto, u"Helatorstai"_s, {{u"10.5.1980"_s, u"Helatorstai"_s, false, true}}},
        {"Midsummer Day is Juhannus in the list", 2024, Listaaja::Juhlapaivalista, u"Juhannus"_s, {{u"22.6.2024"_s, u"Juhannus"_s, true, true}}},
        {"and in the transfer", 2024, Listaaja::Siirto, u"Juhannus"_s, {{u"22.6.2024"_s, u"Juhannus"_s, true, true}}},
        {"the list's Eve is its own", 2024, Listaaja::Juhlapaivalista, u"Juhannusaatto"_s, {}},
        {"Nature Day is a flag day, no holiday", 2024, Listaaja::Juhlapaivalista, u"Suomen luonnon päivä"_s,
            {{u"31.8.2024"_s, u"Suomen luonnon päivä"_s, true, false}}},
        {"the transfer sends no Nature Day", 2024, Listaaja::Siirto, u"Suomen luonnon päivä"_s, {}},
        {"Father's Day before its flag in the list", 1975, Listaaja::Juhlapaivalista, u"Isänpäivä"_s, {{u"9.11.1975"_s, u"Isänpäivä"_s, false, true}}},
        {"always flagged in the transfer", 1975, Listaaja::Siirto, u"Isänpäivä"_s, {{u"9.11.1975"_s, u"Isänpäivä"_s, true, true}}},
        {"the transfer has no year limits", 2001, Listaaja::Siirto, u"Kissanpäivä"_s, {{u"15.5.2001"_s, u"Kissanpäivä"_s, false, false}}},
        {"the list has them", 2001, Listaaja::Juhlapaivalista, u"Kissanpäivä"_s, {}},
        {"improved-calendar Easter in the list", 1818, Listaaja::Juhlapaivalista, u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s,
            {{u"22.3.1818"_s, u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s, false, true}}},
        {"plain Easter in the transfer", 1818, Listaaja::Siirto, u"Pääsiäinen"_s, {{u"22.3.1818"_s, u"Pääsiäinen"_s, false, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole entries checks the date and both marks together, and an empty expected
        // list means the lister must not give that day at all.
        EXPECT_EQ(nimella(juhlapaivasaannot::liikkuvatJuhlat(c.year, c.lister), c.day), c.expected);
    }
}
