/*
 * Tests the two steps that turn the calendar into iCalendar events. First the collectors append
 * week numbers, name days, holidays, stored events and tasks to a Siirtolistat as items whose
 * dates are still display text; keraa runs the chosen ones in a fixed order. Then tapahtumat reads
 * those dates back and writes a VEVENT for each item whose start is readable. The current moment
 * is a parameter throughout, so the expected dates are fixed. Name days and holidays come from
 * shared tables that must be loaded before a test reads them.
 */
#include "exchange/siirto.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "common/printers.h"
#include "exchange/icaltuonti.h"
#include "state/tehtavalista.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTimeZone>

extern "C" {
#include <libical/ical.h>
}

using namespace Qt::StringLiterals;

namespace siirto
{
// GoogleTest finds this by the namespace of its argument, so it must stand in siirto and not in
// the unnamed namespace below. With it a failed comparison of items prints their texts and flags
// instead of raw bytes.
void PrintTo(const Siirtokohde &k, std::ostream *os)
{
    *os << QStringList {k.summarySyote, k.kuvausSyote, k.alkupvSyote, k.loppupvSyote, k.tunniste}.join(u'|').toStdString() << ' ' << k.kokopaivalippu << ' '
        << k.muistutuslippu << ' ' << k.halyaanipaalla << ' ' << k.etukateenminuutit;
}
} // namespace siirto

namespace
{

using siirto::Siirtokohde;
using siirto::Siirtolistat;

// Empty sources for the tests that look only at stored events and tasks, so that no other item can
// slip into the counts.
const nimipaivatiedot::Nimipaivataulut tyhjatNimet;
const QList<paivatietoluokka> eiJuhlia;
const QList<ToDoItem> eiTehtavia;

// The titles in the order of the items, so that one comparison checks the number of items, their
// order and their texts.
QStringList otsikot(const Siirtolistat &l)
{
    QStringList o;
    for (const Siirtokohde &k : l) {
        o << k.summarySyote;
    }
    return o;
}

// The unfolded content lines of a VEVENT text.
QStringList rivit(const QByteArray &vevent)
{
    QString teksti = QString::fromUtf8(vevent);
    // A long line is folded as CRLF and a space. The folds must be undone before the text is split
    // at CRLF, or a long property would come out as two lines and a search for it would fail.
    teksti.replace(u"\r\n "_s, QString());
    QStringList l = teksti.split(u"\r\n"_s);
    // The text ends with CRLF, which leaves an empty last piece after splitting.
    l.removeAll(QString());
    return l;
}

// Gives the value of the first UID line, without the four characters of its name, and an empty
// string when there is none.
QString uid(const QByteArray &vevent)
{
    for (const QString &r : rivit(vevent)) {
        if (r.startsWith(u"UID:"_s)) {
            return r.mid(4);
        }
    }
    return {};
}

// A fixed time of writing gives each event the same DTSTAMP, 20260131T100000Z, which makes two
// runs comparable as whole texts.
const siirto::Kirjoitus kirjoitus {.nyt = QDateTime(QDate(2026, 1, 31), QTime(10, 0), QTimeZone::utc()), .vyohyke = "Europe/Helsinki"};

} // namespace

// Week numbers ----------------------------------------------------------------------------------

TEST(SiirtoViikot, StartOnTheMondayOfIsoWeekOneWhateverWeekdayTheYearBegins)
{
    struct Case {
        const char *name;
        int vuosi;
        QString ensimmainen;
    };
    // ISO week 1 is the week with the year's first Thursday. 1 January 2025 is a Wednesday, so the
    // week began on 30 December 2024; 1 January 2027 is a Friday, so week 1 waits until 4 January.
    // The space after each expected date is part of the item: it separates the date from a time,
    // and an all-day item has none.
    const Case cases[] = {
        {"1 January on a Monday", 2024, u"1.1.2024 "_s},
        {"on a Sunday: week 1 starts the next day", 2023, u"2.1.2023 "_s},
        {"on a Wednesday: week 1 starts in December", 2025, u"30.12.2024 "_s},
        {"on a Thursday", 2026, u"29.12.2025 "_s},
        {"on a Friday: the days before belong to last year's week 53", 2027, u"4.1.2027 "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Siirtolistat l;
        // The date given is late in November, yet the list starts from the first week of that
        // year: only the year counts.
        siirto::haeViikkoNumerot_iCaliin(l, platform::Date(c.vuosi, 11, 20, 15, 0), false);
        ASSERT_EQ(l.size(), 105);
        EXPECT_EQ(l.first().summarySyote, u"Viikko 1"_s);
        EXPECT_EQ(l.first().alkupvSyote, c.ensimmainen);
        platform::Date viimeinen = *platform::parseDate(c.ensimmainen.trimmed());
        // Item 104 starts 104 weeks, 728 days, after item 0. For 2024 that leads from 1 January
        // 2024 to 29 December 2025. A week skipped or doubled at the change of year would move it.
        viimeinen.addDays(104 * 7);
        EXPECT_EQ(l.last().alkupvSyote, viimeinen.shortDate() + u' ');
    }
}

// 2025 has 52 ISO weeks and 2026 has 53, which fills the 105 items exactly. The numbering starts
// again at index 52, and index 104 is week 53.
TEST(SiirtoViikot, TwoYearsOf2025CarryWeek53Of2026AndEndOnMondayOrTuesday)
{
    Siirtolistat viikot;
    siirto::haeViikkoNumerot_iCaliin(viikot, platform::Date(2025, 6, 15), false);
    // The end is the Monday after the week, the first day that no longer belongs to it.
    EXPECT_EQ(viikot[0].loppupvSyote, u"6.1.2025"_s);
    EXPECT_EQ(viikot[51].summarySyote, u"Viikko 52"_s);
    EXPECT_EQ(viikot[52].summarySyote, u"Viikko 1"_s);
    EXPECT_EQ(viikot[52].alkupvSyote, u"29.12.2025 "_s);
    EXPECT_EQ(viikot[104].summarySyote, u"Viikko 53"_s);
    EXPECT_EQ(viikot[104].alkupvSyote, u"28.12.2026 "_s);
    for (const Siirtokohde &k : std::as_const(viikot)) {
        EXPECT_TRUE(k.kokopaivalippu);
        EXPECT_EQ(k.kuvausSyote, u" "_s);
    }

    Siirtolistat maanantait;
    // With true as the last argument an item covers its Monday alone: the first starts on 30
    // December and ends on the 31st, the day after. The number of items and their starting days
    // stay the same.
    siirto::haeViikkoNumerot_iCaliin(maanantait, platform::Date(2025, 6, 15), true);
    ASSERT_EQ(maanantait.size(), 105);
    EXPECT_EQ(maanantait[0].loppupvSyote, u"31.12.2024"_s);
    EXPECT_EQ(maanantait[104].alkupvSyote, u"28.12.2026 "_s);
}

// Name days -------------------------------------------------------------------------------------

TEST(SiirtoNimipaivat, ListsOfTheChosenCalendarsWithTheirMarksBetweenOnly)
{
    nimipaivatiedot::Nimipaivataulut t;
    // Each row gives month and day, a name and two year fields, separated by tabs; empty year
    // fields leave the name without a limit. Rows with the same date are listed together, as Aaro
    // and Aatu are.
    nimipaivatiedot::taytaVektori(t, 6, nimipaivatiedot::Suomi, u"0615\tAaro\t\t\n0615\tAatu\t\t\n0617\tEevi\t\t\n0618\tGun\t\t\n0621\tJuha\t\t"_s);
    nimipaivatiedot::taytaVektori(t, 6, nimipaivatiedot::Ruotsi, u"0615\tCarl\t\t\n0616\tDan\t\t\n0618\tHans\t\t"_s);
    nimipaivatiedot::taytaVektori(t, 6, nimipaivatiedot::Orto, u"0615\tDmitri\t\t\n0616\tFoma\t\t\n0617\tIgor\t\t\n0619\tOlga\t\t"_s);
    const platform::Date tanaan(2025, 6, 15, 12, 0);

    Siirtolistat kaikki;
    siirto::haeNimipaivat_iCaliin(kaikki, tanaan, t, {.suomiNimi = true, .ruotsiNimi = true, .ortoNimi = true});
    // A single dot stands before the Swedish names and a double one before the Orthodox. A mark is
    // written only when something stands on its left: 19 June has just Olga and no mark, and 16
    // June, without Finnish names, starts directly with Dan.
    EXPECT_EQ(otsikot(kaikki),
        (QStringList {u"Aaro, Aatu \u2022 Carl \u2022\u2022 Dmitri"_s,
            u"Dan \u2022\u2022 Foma"_s,
            u"Eevi \u2022\u2022 Igor"_s,
            u"Gun \u2022 Hans"_s,
            u"Olga"_s,
            u"Juha"_s}));
    ASSERT_EQ(kaikki.size(), 6);
    // 20 June has no names: the next item is 21 June's.
    EXPECT_EQ(kaikki[5].alkupvSyote, u"21.6.2025 "_s);
    // A name day ends on the day it starts, unlike a week, whose end is the day after its last.
    EXPECT_EQ(kaikki[5].loppupvSyote, u"21.6.2025"_s);

    Siirtolistat orto;
    // With one calendar chosen no marks appear, and 18 June, which has names only in the other two
    // calendars, gives no item.
    siirto::haeNimipaivat_iCaliin(orto, tanaan, t, {.ortoNimi = true});
    EXPECT_EQ(otsikot(orto), (QStringList {u"Dmitri"_s, u"Foma"_s, u"Igor"_s, u"Olga"_s}));
}

// The run counts today as its first day: 25 to 31 December are seven days and 1 to 7 January seven
// more. The 24th is therefore too early and 8 January one day too late.
TEST(SiirtoNimipaivat, FourteenDaysFromTodayAcrossTheYear)
{
    nimipaivatiedot::Nimipaivataulut t;
    nimipaivatiedot::taytaVektori(t, 12, nimipaivatiedot::Suomi, u"1224\tAatami\t\t\n1225\tJoulu\t\t"_s);
    nimipaivatiedot::taytaVektori(t, 1, nimipaivatiedot::Suomi, u"0107\tNuutti\t\t\n0108\tLiian myöhään\t\t"_s);
    Siirtolistat l;
    siirto::haeNimipaivat_iCaliin(l, platform::Date(2025, 12, 25), t, {.suomiNimi = true});
    EXPECT_EQ(otsikot(l), (QStringList {u"Joulu"_s, u"Nuutti"_s}));
    EXPECT_EQ(l.last().alkupvSyote, u"7.1.2026 "_s);
}

// Each day gets the names of its own year, as the planner and the week window show them: a name
// that moved to another day is sent on its old day up to its last valid year and on its new day
// from its first, and a run across New Year's reads each day's own year.
TEST(SiirtoNimipaivat, EachDayHasTheNamesOfItsOwnYear)
{
    // Fills the shared tables that nimipaivat() returns. The cases below refer to them, so this
    // has to come first.
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    nimipaivatiedot::Nimipaivataulut vaihde;
    // The third field is the last year a name is valid and the fourth the first. Silvo holds 31
    // December up to 2009 and Sylvester from 2010, so exactly one of them fits any year.
    nimipaivatiedot::taytaVektori(vaihde, 12, nimipaivatiedot::Suomi, u"1231\tSilvo\t2009\t\n1231\tSylvester\t\t2010"_s);
    nimipaivatiedot::taytaVektori(vaihde, 1, nimipaivatiedot::Suomi, u"0102\tAapeli\t2009\t\n0102\tAbel\t\t2010"_s);
    struct Case {
        const char *name;
        const nimipaivatiedot::Nimipaivataulut &taulut;
        platform::Date tanaan;
        siirto::Valinnat valinnat;
        QStringList paivat; // "day: title" of the items in order, from the first
    };
    // The last case starts in 2009 and ends in 2010. 31 December must give Silvo by the year 2009
    // and 2 January must give Abel by the year 2010; with the year of the first day used for the
    // whole run it would be Aapeli.
    const Case cases[] = {
        {"2027: Henna, Henni and Henriikka on 19.1, Sebastian alone on 20.1",
            nimipaivatiedot::nimipaivat(),
            platform::Date(2027, 1, 19, 12, 0),
            {.suomiNimi = true},
            {u"19.1.2027: Heikki, Henna, Henni, Henri, Henriikka, Henrik, Henrikki"_s, u"20.1.2027: Sebastian"_s}},
        {"2005: Henna, Henni and Henriikka on 20.1, before Sebastian",
            nimipaivatiedot::nimipaivat(),
            platform::Date(2005, 1, 19, 12, 0),
            {.suomiNimi = true},
            {u"19.1.2005: Heikki, Henri, Henrik, Henrikki"_s, u"20.1.2005: Henna, Henni, Henriikka"_s}},
        {"2027 with the Swedish list",
            nimipaivatiedot::nimipaivat(),
            platform::Date(2027, 1, 20, 12, 0),
            {.suomiNimi = true, .ruotsiNimi = true},
            {u"20.1.2027: Sebastian \u2022 Fabian, Sebastian"_s}},
        {"a run across New Year's", vaihde, platform::Date(2009, 12, 25, 12, 0), {.suomiNimi = true}, {u"31.12.2009: Silvo"_s, u"2.1.2010: Abel"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Siirtolistat l;
        siirto::haeNimipaivat_iCaliin(l, c.tanaan, c.taulut, c.valinnat);
        QStringList paivat;
        for (const Siirtokohde &k : std::as_const(l)) {
            // The end is used as the day because it is the same date as the start but has no space
            // after it.
            paivat << k.loppupvSyote + u": "_s + k.summarySyote;
        }
        // The built-in tables go on giving names for the rest of the fourteen days, so only as
        // many items are compared as the case lists.
        EXPECT_EQ(paivat.mid(0, c.paivat.size()), c.paivat);
    }
}

// Holidays --------------------------------------------------------------------------------------

class SiirtoJuhlat : public ::testing::Test
{
protected:
    // Runs once before the first test of this group. The default list of kerää is looked up at
    // each call, so it sees the filled table.
    static void SetUpTestSuite()
    {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    }
    // The moment given is the last evening of August, yet the whole year is collected from January
    // on, and the next year after it.
    static Siirtolistat kerää(int vuosi, const QList<paivatietoluokka> &lista = nimipaivatiedot::gjuhlapaivat())
    {
        Siirtolistat l;
        siirto::haeJuhlapaivat_iCaliin(l, platform::Date(vuosi, 8, 31, 23, 0), lista);
        return l;
    }
};

TEST_F(SiirtoJuhlat, TwoThousandTwentyFiveAndTheYearAfterWithRulePlacedDaysInRowOrder)
{
    const Siirtolistat l = kerää(2025);
    // Each year gives 36 days of a fixed date and then 14 placed by rule. The index arithmetic
    // below rests on this: the rule-placed ones are at 36 to 49, and the second year starts at 50.
    ASSERT_EQ(l.size(), 2 * (36 + 14));
    struct Case {
        QString otsikko;
        QString alku;
        QString loppu;
    };
    // Listed in the order of the rules, not of the calendar: Mother's Day in May comes before
    // Shrove Tuesday in March. These items end on the day after, while the fixed-date ones end on
    // their own day.
    const Case saannot[] = {
        {u"Äitienpäivä (PL)"_s, u"11.5.2025 "_s, u"12.5.2025"_s},
        {u"Isänpäivä (PL)"_s, u"9.11.2025 "_s, u"10.11.2025"_s},
        {u"Juhannusaatto (PL)"_s, u"20.6.2025 "_s, u"21.6.2025"_s},
        {u"Juhannus (PL)"_s, u"21.6.2025 "_s, u"22.6.2025"_s},
        {u"Kaatuneiden muistopäivä (PL)"_s, u"18.5.2025 "_s, u"19.5.2025"_s},
        {u"Kissanpäivä"_s, u"13.5.2025 "_s, u"14.5.2025"_s},
        {u"Pyhäinpäivä (P)"_s, u"1.11.2025 "_s, u"2.11.2025"_s},
        {u"Pääsiäinen (P)"_s, u"20.4.2025 "_s, u"21.4.2025"_s},
        {u"Helatorstai (P)"_s, u"29.5.2025 "_s, u"30.5.2025"_s},
        {u"Helluntai (P)"_s, u"8.6.2025 "_s, u"9.6.2025"_s},
        {u"Laskiaistiistai"_s, u"4.3.2025 "_s, u"5.3.2025"_s},
        {u"Laskiaissunnuntai (P)"_s, u"2.3.2025 "_s, u"3.3.2025"_s},
        {u"Pääsiäismaanantai (P)"_s, u"21.4.2025 "_s, u"22.4.2025"_s},
        {u"Pitkäperjantai (P)"_s, u"18.4.2025 "_s, u"19.4.2025"_s},
    };
    for (int i = 0; i < 14; ++i) {
        const Siirtokohde &k = l[36 + i];
        SCOPED_TRACE(saannot[i].otsikko.toStdString());
        EXPECT_EQ(k.summarySyote, saannot[i].otsikko);
        EXPECT_EQ(k.alkupvSyote, saannot[i].alku);
        EXPECT_EQ(k.loppupvSyote, saannot[i].loppu);
    }
    // Looks for a fixed-date holiday, whose end must be its own start without the space after it.
    // An item with the right title but the end of a rule-placed day does not match.
    const auto loyda = [&l](const QString &otsikko, const QString &alku) {
        return std::ranges::any_of(l, [&](const Siirtokohde &k) {
            return k.summarySyote == otsikko && k.alkupvSyote == alku && k.loppupvSyote == alku.trimmed();
        });
    };
    EXPECT_TRUE(loyda(u"Itsenäisyyspäivä (PL)"_s, u"6.12.2025 "_s));
    EXPECT_TRUE(loyda(u"Joulupäivä (P)"_s, u"25.12.2026 "_s));
    EXPECT_TRUE(loyda(u"J.L. Runebergin päivä (L)"_s, u"5.2.2025 "_s));
    EXPECT_TRUE(loyda(u"Jouluaatto"_s, u"24.12.2025 "_s));
    EXPECT_TRUE(loyda(u"Evakkojen liputuspäivä (L)"_s, u"20.4.2025 "_s));
    // Neither 2025 nor 2026 is a leap year, so the record of 29 February must give nothing at all
    // rather than move to a neighbouring day.
    EXPECT_FALSE(std::ranges::any_of(l, [](const Siirtokohde &k) {
        return k.summarySyote.startsWith(u"Karkauspäivä"_s);
    }));
    // The second year follows whole: its fixed days, then its rule-placed ones.
    EXPECT_EQ(l[50].alkupvSyote, u"1.1.2026 "_s);
    // Index 50 + 36 + 3 is the fourth rule-placed day of 2026, Midsummer Day on Saturday 20 June,
    // and the one before it is its eve on the 19th.
    EXPECT_EQ(l[50 + 36 + 3].alkupvSyote, u"20.6.2026 "_s);
    EXPECT_EQ(l[50 + 36 + 2].summarySyote, u"Juhannusaatto (PL)"_s);
    EXPECT_EQ(l[50 + 36 + 2].alkupvSyote, u"19.6.2026 "_s);
}

// A leap year gets its extra day, and a record valid only from a later year is absent. The
// rule-placed days still begin at index 36.
TEST_F(SiirtoJuhlat, LeapDayAndRecordsOfTheirYearsOnly)
{
    const Siirtolistat l = kerää(2024);
    QStringList vuoden2024;
    for (int i = 0; i < 36; ++i) {
        // Title and start are joined into one text to be searched as a pair. The start ends in a
        // space, so the expected texts do too.
        vuoden2024 << l[i].summarySyote + u' ' + l[i].alkupvSyote;
    }
    EXPECT_TRUE(vuoden2024.contains(u"Karkauspäivä 29.2.2024 "_s));
    EXPECT_FALSE(vuoden2024.join(u'|').contains(u"Evakkojen"_s));
    EXPECT_TRUE(vuoden2024.contains(u"Vappu, suomalaisen työn päivä (PL) 1.5.2024 "_s));
    EXPECT_EQ(l[36].summarySyote, u"Äitienpäivä (PL)"_s);
}

// Without fixed-date records only the 14 rule-placed days of each year remain, 28 for two years.
// Seven of the rules hang on Easter; a year for which no Easter is known loses those and keeps the
// other seven.
TEST_F(SiirtoJuhlat, AnEmptyListGivesTheRulePlacedDaysAndAYearWithoutEasterSkipsItsFeasts)
{
    EXPECT_EQ(kerää(2025, eiJuhlia).size(), 28);
    const Siirtolistat l = kerää(2099, eiJuhlia);
    // 2099 has its Easter, 2100 has none: 14 and 7.
    EXPECT_EQ(l.size(), 14 + 7);
    // The seven rules that need no Easter come first, and the last of them is All Saints' Day. It
    // ends the list because nothing follows it in the second year.
    EXPECT_EQ(l.last().summarySyote, u"Pyhäinpäivä (P)"_s);
}

// In those years Epiphany is the Saturday from 6 to 12 January, and Ascension Day the Saturday
// before its Thursday, 34 days after Easter instead of 39. Easter of 1980 was on 6 April, which
// gives 10 May.
TEST_F(SiirtoJuhlat, EpiphanyAndAscensionDayOnTheirSaturdaysFrom1973To1990)
{
    struct Case {
        int vuosi; // the transfer sends this year and the next
        QStringList loppiaiset;
        QStringList helatorstait;
    };
    // Each pair is two years in a row, and the first and last pairs cross the limits of the
    // period. 6 January was itself a Saturday in 1973 and 1990, so only Ascension Day shows the
    // change there: 26 May 1973 is a Saturday and 9 May 1991 a Thursday again.
    const Case cases[] = {
        {1972, {u"6.1.1972 "_s, u"6.1.1973 "_s}, {u"11.5.1972 "_s, u"26.5.1973 "_s}},
        {1980, {u"12.1.1980 "_s, u"10.1.1981 "_s}, {u"10.5.1980 "_s, u"23.5.1981 "_s}},
        {1990, {u"6.1.1990 "_s, u"6.1.1991 "_s}, {u"19.5.1990 "_s, u"9.5.1991 "_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.vuosi);
        QStringList loppiaiset;
        QStringList helatorstait;
        for (const Siirtokohde &k : kerää(c.vuosi)) {
            if (k.summarySyote == u"Loppiainen (P)"_s) {
                loppiaiset << k.alkupvSyote;
            } else if (k.summarySyote == u"Helatorstai (P)"_s) {
                helatorstait << k.alkupvSyote;
            }
        }
        EXPECT_EQ(loppiaiset, c.loppiaiset);
        EXPECT_EQ(helatorstait, c.helatorstait);
    }
}

// Daily events and tasks ------------------------------------------------------------------------

namespace
{

// A line is a date, the day's message and the events, separated by ¶; ‡ parts the events and †
// their eight fields: time, title, reminder, sound, minutes before, duration, identifier and
// description. The event at 12:00 has seven fields and the one at 13:00 nine, so both are passed
// over. The first and last lines stand one day outside the span that a month from 31 January
// covers.
const QString varasto = u"20260130¶Eilen¶\n"
                        "20260131¶Päivän viesti\\nrivi¶09:00†Aamu†1†0†15†PT1H30†aamu-tunniste-123456†kuvaus\\nrivi\\Nkolme‡"
                        "10:00†Kaksi†1†1†7.5†PTH45††‡11:00†Kolme†0†0†30†PT2H30M††‡12:00†Liian vähän†0†0†0†PT1H†\n"
                        "20260303¶Loppu¶13:00†Yhdeksän†0†0†0†PT1H†††yli\n"
                        "20260304¶Liian myöhään¶\n"_s;

// The content is made from the name, so a mix-up of two tasks shows in the description as well as
// in the title.
ToDoItem tehtava(const QString &nimi, const platform::Date &paiva, qint64 id = 0)
{
    ToDoItem t;
    t.Nimi = nimi;
    t.Sisalto = u"sisältö "_s + nimi;
    t.paivittaistapahtumiin = paiva;
    t.idnumero = id;
    return t;
}

// Now is always 31 January 2026 at noon. The events at 09:00 and 10:00 are already past then,
// which shows that events are chosen by day, while tasks are chosen by the moment.
Siirtolistat paivittaiset(const QString &teksti, const QList<ToDoItem> &tehtavat, qint64 kuukaudet = 1)
{
    Siirtolistat l;
    siirto::keraa_ical_tapahtuma_tiedot(l, {teksti, tehtavat, tyhjatNimet, eiJuhlia}, platform::Date(2026, 1, 31, 12, 0), kuukaudet);
    return l;
}

} // namespace

TEST(SiirtoPaivittaiset, FromTodayToTheSameDayMonthsOnWithEachFieldCarried)
{
    const Siirtolistat l = paivittaiset(varasto, eiTehtavia);
    // 31 January plus a month is 3 March; lines of other than eight fields give nothing.
    EXPECT_EQ(otsikot(l), (QStringList {u"Päivän viesti\\nrivi"_s, u"Aamu"_s, u"Kaksi"_s, u"Kolme"_s, u"Loppu"_s}));
    ASSERT_EQ(l.size(), 5);
    // The identifier is compared with itself, which takes it out of this comparison: the day's
    // message has none of its own in the store. The written \n stays as two characters in the
    // title, while in a description it becomes a line break.
    EXPECT_EQ(l[0],
        (Siirtokohde {.summarySyote = u"Päivän viesti\\nrivi"_s,
            .kuvausSyote = u" "_s,
            .alkupvSyote = u"31.1.2026 "_s,
            .loppupvSyote = u"31.1.2026"_s,
            .tunniste = l[0].tunniste}));
    // 09:00 and PT1H30 give the end 10:30. The 15 minutes before the start turn into -15, as the
    // item counts from the start onwards. Both \n and \N in the description are read as line
    // breaks.
    EXPECT_EQ(l[1],
        (Siirtokohde {.summarySyote = u"Aamu"_s,
            .kuvausSyote = u"kuvaus\nrivi\nkolme"_s,
            .alkupvSyote = u"31.1.2026 09:00"_s,
            .loppupvSyote = u"31.1.2026 10:30"_s,
            .kokopaivalippu = false,
            .muistutuslippu = 1,
            .halyaanipaalla = 0,
            .etukateenminuutit = -15,
            .tunniste = u"aamu-tunniste-123456"_s}));
    struct Case {
        const char *name;
        qsizetype i;
        qint64 muistutus, aani, etukateen;
        QString loppu;
    };
    // The reminder flag and the sound flag add up: 1 and 1 give 2, while 1 and 0, as for the event
    // at 09:00, give 1. PTH45 has no number for the hours and counts as 45 minutes, from 10:00 to
    // 10:45; PT2H30M leads from 11:00 to 13:30.
    const Case cases[] = {
        {"both flags, 7.5 minutes read as 7, a duration without hours", 2, 2, 1, -7, u"31.1.2026 10:45"_s},
        {"no flags, 30 minutes, an ISO duration", 3, 0, 0, -30, u"31.1.2026 13:30"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(l[c.i].muistutuslippu, c.muistutus);
        EXPECT_EQ(l[c.i].halyaanipaalla, c.aani);
        EXPECT_EQ(l[c.i].etukateenminuutit, c.etukateen);
        EXPECT_EQ(l[c.i].loppupvSyote, c.loppu);
    }
    EXPECT_EQ(l[4].alkupvSyote, u"3.3.2026 "_s);
}

// With zero months the first and last day are the same, so the day's message and its three
// readable events remain.
TEST(SiirtoPaivittaiset, MonthsZeroTakeTodayAloneAndTheStoreIsOnlyRead)
{
    const QString ennen = varasto;
    const Siirtolistat l = paivittaiset(varasto, eiTehtavia, 0);
    EXPECT_EQ(l.size(), 4);
    EXPECT_EQ(varasto, ennen);
}

TEST(SiirtoPaivittaiset, IdentifiersAreTheEntrysOwnElseTheSameAtEveryRun)
{
    const Siirtolistat a = paivittaiset(varasto, eiTehtavia);
    const Siirtolistat b = paivittaiset(varasto, eiTehtavia);
    ASSERT_EQ(a.size(), b.size());
    QSet<QString> eri;
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_FALSE(a[i].tunniste.isEmpty());
        EXPECT_EQ(a[i].tunniste, b[i].tunniste);
        eri.insert(a[i].tunniste);
    }
    // A set drops duplicates, so an equal size means that no two items share an identifier,
    // including those that had none in the store and were given one.
    EXPECT_EQ(eri.size(), a.size());
}

// The span runs from noon on 31 January to noon on 3 March, with that last second included:
// 12:00:00 is taken and 12:00:01 is not. The task at 08:00 today has passed and is left out.
TEST(SiirtoTehtavat, TakenFromNowToTheSameMomentMonthsOnAlsoWithAnEmptyStore)
{
    const QList<ToDoItem> tehtavat {
        tehtava(u"aamulla"_s, platform::Date(2026, 1, 31, 8, 0)),
        tehtava(u"iltapäivällä"_s, platform::Date(2026, 1, 31, 13, 0)),
        tehtava(u"juuri ennen"_s, platform::Date(2026, 3, 3, 11, 59, 59)),
        tehtava(u"rajalla"_s, platform::Date(2026, 3, 3, 12, 0, 0), 42),
        tehtava(u"myöhässä"_s, platform::Date(2026, 3, 3, 12, 0, 1)),
    };
    for (const QString &teksti : {QString(), varasto}) {
        SCOPED_TRACE(teksti.isEmpty() ? "empty store" : "with events");
        const Siirtolistat l = paivittaiset(teksti, tehtavat);
        ASSERT_GE(l.size(), 3);
        // The tasks follow the events, so they are the last three items whether the store is empty
        // or not.
        const Siirtolistat vain = l.mid(l.size() - 3);
        EXPECT_EQ(otsikot(vain), (QStringList {u"Tehtävälista: iltapäivällä"_s, u"Tehtävälista: juuri ennen"_s, u"Tehtävälista: rajalla"_s}));
        // The task is due at 13:00, but the item always starts at 10:00 and ends at the next
        // midnight. This end has a comma between date and time, a form that the reading of dates
        // must accept too.
        EXPECT_EQ(vain[0],
            (Siirtokohde {.summarySyote = u"Tehtävälista: iltapäivällä"_s,
                .kuvausSyote = u"sisältö iltapäivällä"_s,
                .alkupvSyote = u"31.1.2026 10:00"_s,
                .loppupvSyote = u"1.2.2026, 00:00"_s,
                .tunniste = vain[0].tunniste}));
    }
    // Checked apart because the loop compares only the last three items: with an empty store there
    // must be nothing before them.
    EXPECT_EQ(paivittaiset(QString(), tehtavat).size(), 3);
}

// The end is the day after the task, so day, month and year must all roll over. An empty name
// leaves the bare prefix as the title.
TEST(SiirtoTehtavat, ATaskAtTheYearsEndEndsOnTheNextYearsFirstDay)
{
    const Siirtolistat l = paivittaiset(QString(), {tehtava(QString(), platform::Date(2026, 12, 31, 9, 0))}, 12);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].summarySyote, u"Tehtävälista: "_s);
    EXPECT_EQ(l[0].alkupvSyote, u"31.12.2026 10:00"_s);
    EXPECT_EQ(l[0].loppupvSyote, u"1.1.2027, 00:00"_s);
}

TEST(Siirto, LisaaPTaikaAddsEveryStoredDurationForm)
{
    struct Case {
        const char *name;
        QString paiva, alku, kesto, odotettu;
    };
    // The date, month and year follow the sum: 23:30 and 1:45 give 01:15 on the next day. The
    // stored forms may lack the number of hours or the last M, and a part in days is added as
    // well, so P1DT02H15 from 10:00 on the 5th gives 12:15 on the 6th. A date that cannot be read
    // comes back unchanged with the time after it and nothing added.
    const Case cases[] = {
        {"hours and minutes", u"5.1.2024"_s, u"14:30"_s, u"PT1H30"_s, u"5.1.2024 16:00"_s},
        {"across midnight", u"5.1.2024"_s, u"23:30"_s, u"PT1H45"_s, u"6.1.2024 01:15"_s},
        {"across the year", u"31.12.2024"_s, u"23:00"_s, u"PT2H00"_s, u"1.1.2025 01:00"_s},
        {"minutes only", u"5.1.2024"_s, u"10:00"_s, u"PTH30"_s, u"5.1.2024 10:30"_s},
        {"no duration", u"5.1.2024"_s, u"10:00"_s, QString(), u"5.1.2024 10:00"_s},
        {"ISO minutes", u"5.1.2024"_s, u"10:00"_s, u"PT45M"_s, u"5.1.2024 10:45"_s},
        {"a day and more", u"5.1.2024"_s, u"10:00"_s, u"P1DT02H15"_s, u"6.1.2024 12:15"_s},
        {"a date that does not read", u"2024-01-05"_s, u"10:00"_s, u"PT1H"_s, u"2024-01-05 10:00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(siirto::lisaaPTaika(c.paiva, c.alku, c.kesto), c.odotettu);
    }
}

TEST(Siirto, CollectsTheChosenInTheirOrderAndNothingWhenNoneIsChosen)
{
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    nimipaivatiedot::Nimipaivataulut t;
    nimipaivatiedot::taytaVektori(t, 1, nimipaivatiedot::Suomi, u"0131\tMarja\t\t"_s);
    const siirto::Lahteet lahteet {varasto, eiTehtavia, t, nimipaivatiedot::gjuhlapaivat()};
    const platform::Date nyt(2026, 1, 31, 12, 0);
    EXPECT_FALSE(siirto::Valinnat {}.jotainValittu());
    // With nothing chosen the sources are not used, even though they hold items and the span is a
    // year.
    EXPECT_TRUE(siirto::keraa({}, lahteet, nyt, 12).isEmpty());

    const Siirtolistat l = siirto::keraa({.viikkonumerot = true, .suomiNimi = true, .juhlapaivat = true, .paivittaistapahtumat = true}, lahteet, nyt, 1);
    // The counts also give the limits of each group: 105 weeks at 0 to 104, one name day at 105,
    // the 100 holidays of two years at 106 to 205, and the five stored events from 206 on.
    ASSERT_EQ(l.size(), 105 + 1 + 100 + 5);
    EXPECT_EQ(l[0].summarySyote, u"Viikko 1"_s);
    EXPECT_EQ(l[105].summarySyote, u"Marja"_s);
    EXPECT_EQ(l[106].summarySyote, u"Uudenvuodenpäivä (P)"_s);
    EXPECT_EQ(l[206].summarySyote, u"Päivän viesti\\nrivi"_s);
}

// The VEVENTs -----------------------------------------------------------------------------------

TEST(SiirtoKirjoitus, TimedItemsKeepTheirWallClockInTheZoneAndAlarmBeforeAtOrAfterTheStart)
{
    // The reminders lie before, at and after the start: -15, 0 and 120 minutes. The first item has
    // the reminder flag 2 but names no sound flag, and it is expected to show a display alarm, so
    // here the sound does not follow from the reminder flag alone.
    const Siirtolistat l {
        {.summarySyote = u"Kesä"_s,
            .kuvausSyote = u"rivi\ntoinen"_s,
            .alkupvSyote = u"1.7.2026 09:30"_s,
            .loppupvSyote = u"1.7.2026 10:45"_s,
            .kokopaivalippu = false,
            .muistutuslippu = 2,
            .etukateenminuutit = -15,
            .tunniste = u"kesa-tunniste-1"_s},
        {.summarySyote = u"Talvi"_s,
            .kuvausSyote = u" "_s,
            .alkupvSyote = u"16.12.2026 09:30"_s,
            .loppupvSyote = u"16.12.2026 10:45"_s,
            .kokopaivalippu = false,
            .muistutuslippu = 1,
            .etukateenminuutit = 0,
            .tunniste = u"talvi-tunniste-1"_s},
        {.summarySyote = u"Jälkeen"_s,
            .kuvausSyote = u" "_s,
            .alkupvSyote = u"16.12.2026 12:00"_s,
            .loppupvSyote = u"16.12.2026 13:00"_s,
            .kokopaivalippu = false,
            .muistutuslippu = 1,
            .etukateenminuutit = 120,
            .tunniste = u"jalkeen-tunniste-1"_s},
    };
    const QList<QByteArray> v = siirto::tapahtumat(l, kirjoitus);
    ASSERT_EQ(v.size(), 3);
    const QStringList kesa = rivit(v[0]);
    // The clock time is written as it stands, with the zone named beside it, so 09:30 stays 093000
    // in July as in December. Only DTSTAMP is in UTC.
    EXPECT_TRUE(kesa.contains(u"DTSTART;TZID=Europe/Helsinki:20260701T093000"_s)) << kesa.join(u'|').toStdString();
    EXPECT_TRUE(kesa.contains(u"DTEND;TZID=Europe/Helsinki:20260701T104500"_s));
    EXPECT_TRUE(kesa.contains(u"UID:kesa-tunniste-1"_s));
    EXPECT_TRUE(kesa.contains(u"DESCRIPTION:rivi\\ntoinen"_s));
    EXPECT_TRUE(kesa.contains(u"ACTION:DISPLAY"_s));
    EXPECT_TRUE(kesa.contains(u"TRIGGER:-PT15M"_s));
    EXPECT_TRUE(kesa.contains(u"DTSTAMP:20260131T100000Z"_s));
    const QStringList talvi = rivit(v[1]);
    EXPECT_TRUE(talvi.contains(u"DTSTART;TZID=Europe/Helsinki:20261216T093000"_s));
    EXPECT_TRUE(talvi.contains(u"TRIGGER:PT0S"_s)) << talvi.join(u'|').toStdString();
    // The collectors write a single space where there is no description. It must not become a
    // DESCRIPTION property of its own.
    EXPECT_FALSE(talvi.join(u'|').contains(u"DESCRIPTION: "_s));
    // A reminder two hours after the start, as an imported calendar file's.
    EXPECT_TRUE(rivit(v[2]).contains(u"TRIGGER:PT2H"_s)) << rivit(v[2]).join(u'|').toStdString();
}

TEST(SiirtoKirjoitus, AllDayItemsRunUpToTheirEndDayAtLeastOneDayWithoutAlarm)
{
    struct Case {
        const char *name;
        QString alku, loppu, dtstart, dtend;
    };
    // DTEND is the first day no longer covered. A week already ends on such a day and is kept as
    // it is, but an end equal to or before the start is moved to the day after the start, so 6
    // December to 6 December becomes 20251206 to 20251207. Times in the text are dropped for an
    // all-day item, and its reminder flag of 1 gives no alarm.
    const Case cases[] = {
        {"a fixed-date holiday ends on its day", u"6.12.2025 "_s, u"6.12.2025"_s, u"20251206"_s, u"20251207"_s},
        {"a week", u"30.12.2024 "_s, u"6.1.2025"_s, u"20241230"_s, u"20250106"_s},
        {"a task with its times", u"31.1.2026 10:00"_s, u"1.2.2026, 00:00"_s, u"20260131"_s, u"20260201"_s},
        {"an end before the start", u"5.3.2026 "_s, u"1.3.2026"_s, u"20260305"_s, u"20260306"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> v = siirto::tapahtumat({{.summarySyote = u"x"_s,
                                                           .kuvausSyote = u" "_s,
                                                           .alkupvSyote = c.alku,
                                                           .loppupvSyote = c.loppu,
                                                           .muistutuslippu = 1,
                                                           .tunniste = u"x-tunniste-123"_s}},
            kirjoitus);
        ASSERT_EQ(v.size(), 1);
        const QStringList r = rivit(v[0]);
        EXPECT_TRUE(r.contains(u"DTSTART;VALUE=DATE:"_s + c.dtstart)) << r.join(u'|').toStdString();
        EXPECT_TRUE(r.contains(u"DTEND;VALUE=DATE:"_s + c.dtend));
        EXPECT_FALSE(r.contains(u"BEGIN:VALARM"_s));
    }
}

// Identifiers must differ within one transfer, so the second item with the same one gets another,
// while the first keeps its own. The item with the unreadable start is left out without stopping
// those after it.
TEST(SiirtoKirjoitus, AnUnreadableStartGivesNothingAndARepeatedIdentifierIsMadeDistinct)
{
    const Siirtokohde a {.summarySyote = u"a"_s, .alkupvSyote = u"1.1.2026 "_s, .loppupvSyote = u"1.1.2026"_s, .tunniste = u"sama-tunniste-1"_s};
    Siirtokohde huono = a;
    huono.alkupvSyote = u"joskus"_s;
    const QList<QByteArray> v = siirto::tapahtumat({a, huono, a}, kirjoitus);
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(uid(v[0]), u"sama-tunniste-1"_s);
    EXPECT_NE(uid(v[1]), uid(v[0]));
    // The replacement identifier is the same at each run for the same input. A random one would
    // make this comparison of whole texts fail.
    EXPECT_EQ(siirto::tapahtumat({a, huono, a}, kirjoitus), v);
}

// The calendar store takes no VEVENT that libical reads with an error, and refuses the whole
// transfer for one: an imported calendar's records, a title left empty and a reminder of an
// event without one all give whole VEVENTs, and the entry that keeps an imported all-day event's
// identifier is no item of its own.
TEST(SiirtoKirjoitus, EveryItemOfAnImportedCalendarIsAWholeVevent)
{
    QFile perhe(QStringLiteral(ORVELIA_TEST_DATA_DIR "/perhe.ics"));
    ASSERT_TRUE(perhe.open(QIODevice::ReadOnly));
    icaltuonti::Asetukset asetukset = icaltuonti::oletukset(QDate(2026, 12, 28));
    asetukset.vyohyke = QTimeZone("Europe/Helsinki");
    const QString tuotu = icaltuonti::iCal_tiedot_sisaiseksi(perhe.readAll(), asetukset).value_or(QString());
    // Makes sure that the imported text really has the all-day entry with its identifier in the
    // last field; without it the count of that title below would not test what it is meant to.
    ASSERT_TRUE(tuotu.contains(u"¶Hiihtoloma¶†††††††hiihtoloma-2027@perhe.example"_s)) << tuotu.toStdString();
    // Two events written by hand, one with an empty title and a reminder, one whose title is a
    // single space. They are told apart by their titles in the counts below.
    const QString omat = u"20261229¶¶10:00††1†0†15†PT1H†tyhja-otsikko-1†\n20261230¶¶11:00† †0†0†0†PT1H†vali-otsikko-1†"_s;
    Siirtolistat l;
    // Three months from 28 December 2026 reach 28 March 2027, so the span takes in both the
    // hand-written events and those of the imported calendar early in the new year.
    siirto::keraa_ical_tapahtuma_tiedot(l, {tuotu + u'\n' + omat, eiTehtavia, tyhjatNimet, eiJuhlia}, platform::Date(2026, 12, 28, 10, 0), 3);
    const QStringList o = otsikot(l);
    EXPECT_EQ(o.count(u"Uinti Itäkeskuksen uimahalli"_s), 10);
    EXPECT_EQ(o.count(u"Hiihtoloma"_s), 1);
    EXPECT_EQ(o.count(u"Vanhempainilta "_s), 1);
    EXPECT_EQ(o.count(QString()), 1) << "the event without a title alone";
    EXPECT_EQ(o.count(u" "_s), 1);
    // The counts above add up to 14: 10 + 1 + 1 + 1 + 1. The identifier kept in an all-day entry's
    // event part has thus made no item.
    EXPECT_EQ(l.size(), 14);
    const QList<QByteArray> v = siirto::tapahtumat(l, kirjoitus);
    ASSERT_EQ(v.size(), l.size());
    for (const QByteArray &t : v) {
        SCOPED_TRACE(t.toStdString());
        icalcomponent *c = icalcomponent_new_from_string(t.constData());
        ASSERT_NE(c, nullptr);
        // libical does not give up on a bad property but keeps an error entry in the component, so
        // a result that is not null proves little and the errors have to be counted.
        EXPECT_EQ(icalcomponent_count_errors(c), 0);
        // The component belongs to the caller, so it is freed in each round.
        icalcomponent_free(c);
    }
}

// This call has no separate sound flag: the one number decides, with 1 for a display and 2 or more
// for a sound. Zero and below give no VALARM at all, whatever the minutes are.
TEST(SiirtoKirjoitus, OneEventWithTheAlarmOfItsReminderFlag)
{
    struct Case {
        const char *name;
        qint64 lippu;
        QString toiminto;
    };
    const Case cases[] = {
        {"2 or more: a sound", 2, u"ACTION:AUDIO"_s},
        {"1: a display", 1, u"ACTION:DISPLAY"_s},
        {"0: none", 0, QString()},
        {"negative: none", -1, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray v = siirto::yksiTapahtuma(u"Otsikko"_s, QString(), u"16.12.2026 09:30"_s, u"16.12.2026 10:45"_s, c.lippu, -10, kirjoitus);
        const QStringList r = rivit(v);
        EXPECT_TRUE(r.contains(u"SUMMARY:Otsikko"_s));
        EXPECT_TRUE(r.contains(u"DTSTART;TZID=Europe/Helsinki:20261216T093000"_s));
        EXPECT_TRUE(r.contains(u"DTEND;TZID=Europe/Helsinki:20261216T104500"_s));
        EXPECT_EQ(r.contains(u"BEGIN:VALARM"_s), !c.toiminto.isEmpty());
        if (!c.toiminto.isEmpty()) {
            EXPECT_TRUE(r.contains(c.toiminto));
            EXPECT_TRUE(r.contains(u"TRIGGER:-PT10M"_s));
        }
        // No identifier is passed in, so one is made: 36 characters is the length of a UUID
        // written without braces.
        EXPECT_EQ(uid(v).size(), 36);
    }
    // An unreadable start gives an empty result instead of an event without a time, so a caller
    // can test for it.
    EXPECT_TRUE(siirto::yksiTapahtuma(u"x"_s, QString(), u"ei päivä"_s, QString(), 1, 0, kirjoitus).isEmpty());
}
