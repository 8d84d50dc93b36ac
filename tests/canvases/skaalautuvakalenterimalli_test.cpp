/*
 * Exercises the calendar model behind a month view, its cell geometry and its point-to-cell
 * lookup, by comparing computed tables with literal dates. Most model tests set switches and data
 * sources, pass a date to Aseta_kalenteriPaivays, call LaskePaivaMatriisi and then read the
 * model's public tables; the order matters because the matrix is built from the date already set.
 * Tests of flags, holidays and names instead call the year fills directly. Results live in two
 * kinds of table: the grid, indexed by column and then row, and the year tables, indexed by month
 * and then day, both counted from 1.
 */
#include "canvases/skaalautuvakalenterimalli.h"

#include "common/printers.h"
#include "kalenteritestit.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QList>

#include <array>
#include <vector>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{

using Viikko = std::array<int, 7>;

// Turns one grid row into a Monday-first week. The matrix is stored column first, and column 0
// belongs to the week numbers, so matrix column 1 becomes v[0] and column 7 becomes v[6].
Viikko rivi(const SkaalautuvaKalenteriMalli &m, int r)
{
    Viikko v {};
    for (int c = 1; c <= 7; ++c) {
        v[std::size_t(c - 1)] = m.PaivaMatriisi[std::size_t(c)][std::size_t(r)];
    }
    return v;
}

// Builds a model with a finished grid. The switches must be set before LaskePaivaMatriisi, which
// reads them to choose the tables it refills. Day 15 exists in every month, so the requested month
// is never shortened or shifted by its length.
SkaalautuvaKalenteriMalli kuukausi(int vuosi, int kk, bool liputus = true, bool nimet = true, bool tapahtumat = false)
{
    SkaalautuvaKalenteriMalli m;
    m.naytaLiputusPaivat = liputus;
    m.naytaJuhlapaivienNimet = nimet;
    m.naytaPaivittaisTapahtumat = tapahtumat;
    m.Aseta_kalenteriPaivays(15, kk, vuosi);
    m.LaskePaivaMatriisi();
    return m;
}

// Counts cells that differ from a default-constructed T: false for the boolean tables, an empty
// string for text. Tests use the total beside checks of single cells, so that a stray mark
// elsewhere in the year also fails.
template<typename T>
int merkittyja(const SkaalautuvaKalenteriMalli::PaivaTaulu<T> &taulu)
{
    int n = 0;
    for (const auto &kk : taulu) {
        for (const T &arvo : kk) {
            n += arvo != T {} ? 1 : 0;
        }
    }
    return n;
}

} // namespace

using SkaalautuvaKalenteriMalliTest = KalenteriTesti;

TEST_F(SkaalautuvaKalenteriMalliTest, DayMatrixAndWeekNumbers)
{
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        std::array<Viikko, 6> rivit;
        std::array<int, 6> viikot;
    };
    // The months cover both ends of the layout. A 1st on Monday opens row 2 with no leading days,
    // leaving two full rows to March; a 1st on Sunday puts six days of February before it. Week
    // numbers follow the ISO rule that a week belongs to the year of its Thursday: the week of 28
    // December 2020 has Thursday 31 December and stays week 53, while that of 30 December 2024 has
    // Thursday 2 January 2025 and becomes week 1.
    const Case cases[] = {
        {"February 2021 begins on a Monday, 28 days",
            2021,
            2,
            {{{1, 2, 3, 4, 5, 6, 7},
                {8, 9, 10, 11, 12, 13, 14},
                {15, 16, 17, 18, 19, 20, 21},
                {22, 23, 24, 25, 26, 27, 28},
                {1, 2, 3, 4, 5, 6, 7},
                {8, 9, 10, 11, 12, 13, 14}}},
            {5, 6, 7, 8, 9, 10}},
        {"March 2020 begins on a Sunday",
            2020,
            3,
            {{{24, 25, 26, 27, 28, 29, 1},
                {2, 3, 4, 5, 6, 7, 8},
                {9, 10, 11, 12, 13, 14, 15},
                {16, 17, 18, 19, 20, 21, 22},
                {23, 24, 25, 26, 27, 28, 29},
                {30, 31, 1, 2, 3, 4, 5}}},
            {9, 10, 11, 12, 13, 14}},
        {"January 2021 begins on a Friday in week 53",
            2021,
            1,
            {{{28, 29, 30, 31, 1, 2, 3},
                {4, 5, 6, 7, 8, 9, 10},
                {11, 12, 13, 14, 15, 16, 17},
                {18, 19, 20, 21, 22, 23, 24},
                {25, 26, 27, 28, 29, 30, 31},
                {1, 2, 3, 4, 5, 6, 7}}},
            {53, 1, 2, 3, 4, 5}},
        {"December 2024 ends in week 1 of 2025",
            2024,
            12,
            {{{25, 26, 27, 28, 29, 30, 1},
                {2, 3, 4, 5, 6, 7, 8},
                {9, 10, 11, 12, 13, 14, 15},
                {16, 17, 18, 19, 20, 21, 22},
                {23, 24, 25, 26, 27, 28, 29},
                {30, 31, 1, 2, 3, 4, 5}}},
            {48, 49, 50, 51, 52, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SkaalautuvaKalenteriMalli m = kuukausi(c.vuosi, c.kuukausi);
        // Days occupy grid rows 2 to 7, so expected row 0 goes with grid row 2.
        for (int r = 2; r <= 7; ++r) {
            EXPECT_EQ(rivi(m, r), c.rivit[std::size_t(r - 2)]) << "row " << r;
        }
        EXPECT_EQ(m.viikkonumerot, c.viikot);
        // Rows 0 and 1 and column 0 must stay zero. Week numbers are kept in viikkonumerot, whose
        // index 0 belongs to row 2, and not in column 0 of the matrix.
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(m.PaivaMatriisi[std::size_t(i)][0], 0);
            EXPECT_EQ(m.PaivaMatriisi[std::size_t(i)][1], 0);
            EXPECT_EQ(m.PaivaMatriisi[0][std::size_t(i)], 0);
        }
    }
}

// A cell holds only a day number, so the month and year have to come from its position and the
// shown page. On the January 2021 page, 28 in row 2 is 28 December 2020, while 1 in row 7 is 1
// February 2021.
TEST_F(SkaalautuvaKalenteriMalliTest, CellsOfTheNeighbouringMonths)
{
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        int c;
        int r;
        KuukausiSolu laji;
        std::optional<Date> paiva;
    };
    // The last two cases show that solunLaji gives a kind even for a cell with no day. Whether a
    // date exists must therefore be read from solunPaivays.
    const Case cases[] = {
        {"December days of a January page are of the year before", 2021, 1, 1, 2, KuukausiSolu::EdellinenKuukausi, Date(2020, 12, 28)},
        {"the 1st in row 2", 2021, 1, 5, 2, KuukausiSolu::KuluvaKuukausi, Date(2021, 1, 1)},
        {"row 5 holds only the shown month", 2021, 1, 7, 5, KuukausiSolu::KuluvaKuukausi, Date(2021, 1, 24)},
        {"February days in row 7", 2021, 1, 1, 7, KuukausiSolu::SeuraavaKuukausi, Date(2021, 2, 1)},
        {"January days of a December page are of the year after", 2024, 12, 3, 7, KuukausiSolu::SeuraavaKuukausi, Date(2025, 1, 1)},
        {"the title row holds no day", 2024, 12, 3, 0, KuukausiSolu::KuluvaKuukausi, std::nullopt},
        {"the week-number column holds no day", 2024, 12, 0, 6, KuukausiSolu::SeuraavaKuukausi, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SkaalautuvaKalenteriMalli m = kuukausi(c.vuosi, c.kuukausi);
        EXPECT_EQ(m.solunLaji(c.c, c.r), c.laji);
        const auto paiva = m.solunPaivays(c.c, c.r);
        // The presence check is an ASSERT because the comparison below dereferences both
        // optionals. A mismatch leaves the whole test, so later cases are then not run.
        ASSERT_EQ(paiva.has_value(), c.paiva.has_value());
        if (paiva) {
            EXPECT_EQ(paiva->shortDate(), c.paiva->shortDate());
        }
    }
}

TEST_F(SkaalautuvaKalenteriMalliTest, SettingAndSteppingTheDate)
{
    struct Case {
        const char *name;
        Date alku;
        int maara;
        int yksikko;
        Date odotettu;
    };
    // The unit codes are 0 for days, 1 for months and 2 for years. Month and year steps keep the
    // day number where it exists and otherwise take the last day of the target month: 31 January
    // plus one month gives 29 February 2024.
    const Case cases[] = {
        {"days across a year end", Date(2024, 12, 30), 3, 0, Date(2025, 1, 2)},
        {"a month from 31 January keeps to February's last day", Date(2024, 1, 31), 1, 1, Date(2024, 2, 29)},
        {"four months back across a year", Date(2025, 2, 28), -4, 1, Date(2024, 10, 28)},
        {"a year from 29 February", Date(2024, 2, 29), 1, 2, Date(2025, 2, 28)},
        {"unit 3 changes nothing", Date(2024, 5, 5), 7, 3, Date(2024, 5, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkaalautuvaKalenteriMalli m;
        m.kalenterinPaivays = c.alku;
        m.LisaaKalenteripaivaukseen(c.maara, c.yksikko);
        EXPECT_EQ(m.kalenterinPaivays.shortDate(), c.odotettu.shortDate());
    }

    // Months outside 1 to 12 carry into the year: month 0 of 2025 is December 2024, and month 14
    // is February 2026.
    SkaalautuvaKalenteriMalli m;
    m.Aseta_kalenteriPaivays(15, 0, 2025);
    EXPECT_EQ(m.kalenterinPaivays.shortDate(), u"15.12.2024"_s);
    m.Aseta_kalenteriPaivays(15, 14, 2025);
    EXPECT_EQ(m.kalenterinPaivays.shortDate(), u"15.2.2026"_s);

    // With 15 February set, KerroPaivaysTiedot answers 29 February, the last day of the shown
    // month, and not the date that was set.
    m.Aseta_kalenteriPaivays(15, 2, 2024);
    m.LaskePaivaMatriisi();
    EXPECT_EQ(m.KerroPaivaysTiedot().shortDate(), u"29.2.2024"_s);
}

// otsikkoTekstiKursiivi tells whether the set date lies in the current month. The first two
// expectations rely on the fixture's clock standing in February 2021.
TEST_F(SkaalautuvaKalenteriMalliTest, CurrentMonthFlagFollowsOnlyTheDateOperations)
{
    SkaalautuvaKalenteriMalli m;
    m.Aseta_kalenteriPaivays(1, 2, 2021);
    EXPECT_TRUE(m.otsikkoTekstiKursiivi);
    m.Aseta_kalenteriPaivays(1, 3, 2021);
    EXPECT_FALSE(m.otsikkoTekstiKursiivi);

    // The month changes with the clock; only a date operation notices.
    asetaNyt(2021, 3, 2);
    m.LaskePaivaMatriisi();
    EXPECT_FALSE(m.otsikkoTekstiKursiivi);
    // Unit 3 leaves the date alone but still counts as a date operation, so the flag is worked out
    // again against the new clock.
    m.LisaaKalenteripaivaukseen(1, 3);
    EXPECT_TRUE(m.otsikkoTekstiKursiivi);
}

TEST_F(SkaalautuvaKalenteriMalliTest, FlagDays)
{
    struct Case {
        const char *name;
        Date paiva;
        bool liputus;
    };
    // Many cases come in pairs around the first year of a rule, so moving a limit by one year
    // fails one of the two: Mother's Day is unmarked in 1946 and marked in 1947. Midsummer changes
    // its form as well: in 1954 it is the fixed 24 June, and from the 1955 case on it is a Friday
    // and Saturday pair.
    const Case cases[] = {
        {"no Midsummer flag in 1927", Date(1927, 6, 24), false},
        {"1954: 24 June", Date(1954, 6, 24), true},
        {"1954: Midsummer Saturday unmarked", Date(1954, 6, 26), false},
        {"1955: Midsummer Eve", Date(1955, 6, 24), true},
        {"1955: Midsummer Day", Date(1955, 6, 25), true},
        {"2024: Midsummer Eve", Date(2024, 6, 21), true},
        {"2024: Midsummer Day", Date(2024, 6, 22), true},
        {"2024: election 28 January", Date(2024, 1, 28), true},
        {"2024: election 9 June", Date(2024, 6, 9), true},
        {"2024: independence day", Date(2024, 12, 6), true},
        {"2024: Mother's Day", Date(2024, 5, 12), true},
        {"2024: remembrance day", Date(2024, 5, 19), true},
        {"2024: Christmas Day is no flag day", Date(2024, 12, 25), false},
        {"none for the fallen in 1939", Date(1939, 5, 21), false},
        {"remembrance day 1940", Date(1940, 5, 19), true},
        {"Mother's Day 1946 unmarked", Date(1946, 5, 12), false},
        {"Mother's Day 1947", Date(1947, 5, 11), true},
        {"Father's Day 1978 unmarked", Date(1978, 11, 12), false},
        {"Father's Day 1979", Date(1979, 11, 11), true},
        {"Nature Day 2016 unmarked", Date(2016, 8, 27), false},
        {"Nature Day 2017", Date(2017, 8, 26), true},
        {"1 May 1978 unmarked", Date(1978, 5, 1), false},
        {"1 May 1979", Date(1979, 5, 1), true},
        {"6 December 1918 unmarked", Date(1918, 12, 6), false},
        {"10 October 1977", Date(1977, 10, 10), true},
        {"10 October 1978", Date(1978, 10, 10), true},
        {"20 April 2024 unmarked", Date(2024, 4, 20), false},
        {"20 April 2025", Date(2025, 4, 20), true},
        {"no election in 2026", Date(2026, 6, 14), false},
        {"2012: 1 March", Date(2012, 3, 1), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkaalautuvaKalenteriMalli m;
        m.merkitseLiputusPaivat(c.paiva.year());
        EXPECT_EQ(m.liputusPaivat[std::size_t(c.paiva.month())][std::size_t(c.paiva.day())], c.liputus);
    }

    // A fill for another year leaves nothing of the one before.
    SkaalautuvaKalenteriMalli m;
    // 9 June is marked in 2024 by the election and has no reason to be marked in 1950. 29 February
    // does not exist in 1950, so clearing only the real days of the new year would not reach that
    // cell.
    m.merkitseLiputusPaivat(2024);
    m.merkitseLiputusPaivat(1950);
    EXPECT_FALSE(m.liputusPaivat[6][9]);
    EXPECT_FALSE(m.liputusPaivat[2][29]);
}

TEST_F(SkaalautuvaKalenteriMalliTest, PublicHolidays)
{
    SkaalautuvaKalenteriMalli m;
    m.merkitsearkipyhapaivat(2024);
    // The total equals the length of the list below, so together they prove that no other day is
    // marked.
    EXPECT_EQ(merkittyja(m.arkipyhapaivat), 11);
    // Only the first entry names std::pair; the list's element type is deduced from it and the
    // bare braces convert to that type. Saturdays count here: 6 January, 22 June and 2 November
    // 2024 all fall on one.
    for (const auto &[kk, pv] : {std::pair {1, 1}, {1, 6}, {3, 29}, {4, 1}, {5, 1}, {5, 9}, {6, 22}, {11, 2}, {12, 6}, {12, 25}, {12, 26}}) {
        EXPECT_TRUE(m.arkipyhapaivat[std::size_t(kk)][std::size_t(pv)]) << kk << "/" << pv;
    }
    // Easter Sunday, Whit Sunday, Midsummer Eve and Christmas Eve are named or festive days but do
    // not belong in this table.
    for (const auto &[kk, pv] : {std::pair {3, 31}, {5, 19}, {6, 21}, {12, 24}}) {
        EXPECT_FALSE(m.arkipyhapaivat[std::size_t(kk)][std::size_t(pv)]) << kk << "/" << pv;
    }

    // Eight is three fewer than in 2024, as many as the days there that follow Easter: 29 March, 1
    // April and 9 May. The same model is refilled, so the total would also be too high if marks
    // from 2024 survived.
    for (const int vuosi : {1583, 2100}) {
        m.merkitsearkipyhapaivat(vuosi);
        EXPECT_EQ(merkittyja(m.arkipyhapaivat), 8) << vuosi;
    }
    // Holidays do not share the starting years of the flag table: 6 December and 1 May are marked
    // here in 1900, though FlagDays expects no flag on them in 1918 and 1978.
    m.merkitsearkipyhapaivat(1900);
    EXPECT_TRUE(m.arkipyhapaivat[12][6]);
    EXPECT_TRUE(m.arkipyhapaivat[5][1]);
}

TEST_F(SkaalautuvaKalenteriMalliTest, DayNames)
{
    struct Case {
        const char *name;
        Date paiva;
        QString nimi;
    };
    // Names that share a day are joined into one string, so order and separator are part of the
    // expected result: a line break after Easter, a comma in the other joined cases. For 1818 the
    // name stands on 22 March and only mentions the 29th, which itself stays empty.
    const Case cases[] = {
        {"Easter and the start of summer time", Date(2024, 3, 31), u"Pääsiäinen\nKesäaika alkaa"_s},
        {"remembrance day and Whit Sunday", Date(2024, 5, 19), u"Kaatuneiden muistopäivä, Helluntai"_s},
        {"cat day", Date(2024, 5, 14), u"Kissanpäivä"_s},
        {"All Saints' Day and the Swedish day", Date(2021, 11, 6), u"Pyhäinpäivä, Ruotsalaisuuden päivä"_s},
        {"end of summer time and an election", Date(2008, 10, 26), u"Kesäaika päättyy, Kunnallisvaalit"_s},
        {"Easter of 1818", Date(1818, 3, 22), u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s},
        {"Good Friday 1818", Date(1818, 3, 20), u"Pitkäperjantai"_s},
        {"29 March 1818 has no Easter name", Date(1818, 3, 29), QString()},
        {"Midsummer 1927", Date(1927, 6, 24), QString()},
        {"Midsummer 1954", Date(1954, 6, 24), u"Juhannus"_s},
        {"Midsummer Eve 1955", Date(1955, 6, 24), u"Juhannusaatto"_s},
        {"Midsummer Day 1955", Date(1955, 6, 25), u"Juhannuspäivä"_s},
        {"no Mother's Day in 1946", Date(1946, 5, 12), QString()},
        {"summer time 1942", Date(1942, 4, 2), u"Kesäaika alkaa"_s},
        {"no Easter in 1583", Date(1583, 4, 10), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkaalautuvaKalenteriMalli m;
        m.merkitsePaivienNimet(c.paiva.year());
        EXPECT_EQ(m.paivanNimi[std::size_t(c.paiva.month())][std::size_t(c.paiva.day())], c.nimi);
    }
}

TEST_F(SkaalautuvaKalenteriMalliTest, SwitchesDecideWhichYearTablesAreRefilled)
{
    // These ASSERTs establish that 2024's marks are present; without them the later checks for
    // kept values would prove nothing.
    SkaalautuvaKalenteriMalli m = kuukausi(2024, 6);
    ASSERT_TRUE(m.liputusPaivat[6][9]);
    ASSERT_EQ(m.paivanNimi[6][22], u"Juhannuspäivä"_s);

    // Switched off, the flags and names keep the last fill; the holidays are always redone.
    m.naytaLiputusPaivat = false;
    m.naytaJuhlapaivienNimet = false;
    m.Aseta_kalenteriPaivays(15, 6, 2023);
    m.LaskePaivaMatriisi();
    EXPECT_TRUE(m.liputusPaivat[6][9]);
    EXPECT_EQ(m.paivanNimi[6][22], u"Juhannuspäivä"_s);
    // Midsummer Day is 24 June in 2023 and 22 June in 2024, so this pair shows that the holiday
    // table moved to the new year while the other two stayed behind.
    EXPECT_TRUE(m.arkipyhapaivat[6][24]);
    EXPECT_FALSE(m.arkipyhapaivat[6][22]);
}

TEST_F(SkaalautuvaKalenteriMalliTest, DailyEventsAndRecurringDaysOfTheFortyEightDays)
{
    // Records the dates in the order the model asks for them. The callback holds a reference to
    // this vector, so it is declared before the model.
    std::vector<QString> kysytyt;
    SkaalautuvaKalenteriMalli m;
    m.lahteet.paivanTapahtumat = [&](const Date &paiva) {
        kysytyt.push_back(paiva.shortDate());
        return paiva.day() == 3 ? u"10:00–11:00 • Hammaslääkäri"_s : QString();
    };
    // Recurring days are asked for by month and day without a year. The returned text only decides
    // whether the day is marked, as the table holds a flag and not the text.
    m.lahteet.merkkiPaivat = [](int kk, int pv) {
        return kk == 2 && pv == 29 ? u"0229\tKarkauspäivä"_s : QString();
    };
    m.naytaPaivittaisTapahtumat = true;
    m.Aseta_kalenteriPaivays(1, 3, 2020);
    m.LaskePaivaMatriisi();

    // The model asks for 48 days although the grid shows 6 × 7 = 42. March 2020 starts its grid on
    // Monday 24 February; 47 days later is 11 April, six days past the last visible cell, 5 April.
    ASSERT_EQ(kysytyt.size(), 48u);
    EXPECT_EQ(kysytyt.front(), u"24.2.2020"_s);
    EXPECT_EQ(kysytyt.back(), u"11.4.2020"_s);
    EXPECT_EQ(m.paivittaisTapahtumat[3][3], u"10:00–11:00 • Hammaslääkäri"_s);
    // The source answers for the 3rd of any month, and both 3 March and 3 April lie inside the
    // span, so each gets its own entry.
    EXPECT_EQ(m.paivittaisTapahtumat[4][3], u"10:00–11:00 • Hammaslääkäri"_s);
    EXPECT_TRUE(m.paivittaisTapahtumat[3][4].isEmpty());
    EXPECT_TRUE(m.toistuvatMerkkiPaivat[2][29]);
    EXPECT_EQ(merkittyja(m.toistuvatMerkkiPaivat), 1);

    // A new fill forgets the days it no longer shows.
    m.Aseta_kalenteriPaivays(1, 8, 2020);
    m.LaskePaivaMatriisi();
    // The August grid starts on 27 July, so neither 3 April nor 29 February is asked for again,
    // although both sources would still answer for them. Their cells are empty only because the
    // fill clears the tables first.
    EXPECT_TRUE(m.paivittaisTapahtumat[4][3].isEmpty());
    EXPECT_FALSE(m.toistuvatMerkkiPaivat[2][29]);
}

TEST_F(SkaalautuvaKalenteriMalliTest, DueDatesAndSpecialDays)
{
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        QString rivi;
        int merkittyKk;
        int merkittyPv;
        bool merkitty;
    };
    // The target tables have no year, so each line's year is checked while filling. A January page
    // takes December from the year before and a December page takes January from the year after;
    // other months must match the shown year. A month outside the grid is still marked, as 5
    // November is on the June page.
    const Case cases[] = {
        {"December of the year before on a January page", 2025, 1, u"30.12.2024"_s, 12, 30, true},
        {"December of the same year on a January page", 2025, 1, u"30.12.2025"_s, 12, 30, false},
        {"January of the year after on a December page", 2024, 12, u"3.1.2025"_s, 1, 3, true},
        {"January of the same year on a December page", 2024, 12, u"3.1.2024"_s, 1, 3, false},
        {"the shown month", 2024, 6, u"5.6.2024"_s, 6, 5, true},
        {"a month the grid does not show", 2024, 6, u"5.11.2024"_s, 11, 5, true},
        {"another year", 2024, 6, u"5.6.2023"_s, 6, 5, false},
        {"leading zeros", 2024, 6, u"07.06.2024"_s, 6, 7, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each line runs once through either source while the other returns an empty string, which
        // holds both tables to the same parsing and year rules.
        for (const bool erityinen : {false, true}) {
            SCOPED_TRACE(erityinen ? "special day" : "due date");
            SkaalautuvaKalenteriMalli m;
            m.lahteet.erapaivat = [&] {
                return erityinen ? QString() : c.rivi;
            };
            m.lahteet.erityisPaivat = [&] {
                return erityinen ? c.rivi : QString();
            };
            m.naytaPaivittaisTapahtumat = true;
            m.Aseta_kalenteriPaivays(15, c.kuukausi, c.vuosi);
            m.LaskePaivaMatriisi();
            // Both tables have the same type, so the conditional yields a reference to the chosen
            // one without a copy.
            const auto &taulu = erityinen ? m.erityisPaivat : m.eraantymisPaivat;
            EXPECT_EQ(taulu[std::size_t(c.merkittyKk)][std::size_t(c.merkittyPv)], c.merkitty);
            EXPECT_EQ(merkittyja(taulu), c.merkitty ? 1 : 0);
        }
    }
}

TEST_F(SkaalautuvaKalenteriMalliTest, DueDateLinesThatAreNoDatesArePassedOver)
{
    SkaalautuvaKalenteriMalli m;
    m.lahteet.erapaivat = [] {
        // Only 12.6.2024 may be marked. The rest are blank lines, plain text, a day or month out
        // of range, a date with two parts, a negative day and a number far too large for a day.
        // The accepted line ends in a carriage return, so Windows line ends must not spoil the
        // year.
        return u"\r\nei päivä\n40.6.2024\n5.13.2024\n1.2\n-3.6.2024\n1e300.6.2024\r\n12.6.2024\r\n\n"_s;
    };
    m.naytaPaivittaisTapahtumat = true;
    m.Aseta_kalenteriPaivays(15, 6, 2024);
    m.LaskePaivaMatriisi();
    EXPECT_EQ(merkittyja(m.eraantymisPaivat), 1);
    EXPECT_TRUE(m.eraantymisPaivat[6][12]);
}

TEST_F(SkaalautuvaKalenteriMalliTest, PassesOfTheUsersDataRunOnlyWithDailyEventsShown)
{
    SkaalautuvaKalenteriMalli m;
    m.lahteet.erapaivat = [] {
        return u"5.6.2024"_s;
    };
    m.naytaPaivittaisTapahtumat = true;
    m.Aseta_kalenteriPaivays(15, 6, 2024);
    m.LaskePaivaMatriisi();
    ASSERT_TRUE(m.eraantymisPaivat[6][5]);

    m.lahteet.erapaivat = [] {
        return u"6.6.2024"_s;
    };
    m.naytaPaivittaisTapahtumat = false;
    // With daily events off the source is not applied and the table is not cleared either: the
    // mark for 5 June stays and the new line for 6 June has no effect.
    m.LaskePaivaMatriisi();
    EXPECT_TRUE(m.eraantymisPaivat[6][5]);
    EXPECT_FALSE(m.eraantymisPaivat[6][6]);
}

TEST(KuukausiGeometria, WorkedExampleOfTheSmallCalendar)
{
    // The drawing area is two pixels smaller than the control in both directions, 180 × 120 giving
    // 178 × 118, and is split into 8 × 8 cells: 178 / 8 = 22.25 and 118 / 8 = 14.75. gmin is the
    // smaller side.
    const KuukausiGeometria g = KuukausiGeometria::koolle(QSize(180, 120));
    EXPECT_EQ(g.gw, 178);
    EXPECT_EQ(g.gh, 118);
    EXPECT_DOUBLE_EQ(g.cw, 22.25);
    EXPECT_DOUBLE_EQ(g.ch, 14.75);
    EXPECT_EQ(g.gmin, 118);
    // Both sizes agree with an eighth of gmin, 14.75, multiplied by 0.75 for the font and by 1.25
    // for the special mark.
    EXPECT_DOUBLE_EQ(g.skaalattuFontinKoko(), 11.0625);
    EXPECT_DOUBLE_EQ(g.erityisMerkinKoko(), 18.4375);

    // A tall control scales by its width.
    EXPECT_EQ(KuukausiGeometria::koolle(QSize(100, 300)).gmin, 98);
}

TEST(KuukausiGeometria, CellUnderAPoint)
{
    struct Case {
        const char *name;
        QPointF piste;
        QSize koko;
        std::optional<QPoint> solu;
    };
    // Hit testing divides the full control size by 8, without the two pixels that koolle takes
    // off, so cells here are 100 × 50.
    const QSize koko(800, 400);
    // The quotient is cut towards zero, so -5 / 100 still lands in column 0 while -100 / 100 gives
    // -1 and falls outside. At the far edge 800 / 100 gives 8, one past the last column. A control
    // with a zero side has no cells and must be refused before the division.
    const Case cases[] = {
        {"top-left cell", {99, 49}, koko, QPoint(0, 0)},
        {"column 1 begins at W/8", {100, 49}, koko, QPoint(1, 0)},
        {"row 1 begins at H/8", {99, 50}, koko, QPoint(0, 1)},
        {"bottom-right cell", {799, 399}, koko, QPoint(7, 7)},
        {"X = W is outside", {800, 10}, koko, std::nullopt},
        {"just left of the control counts as column 0", {-5, 10}, koko, QPoint(0, 0)},
        {"a cell left of the control is outside", {-100, 10}, koko, std::nullopt},
        {"a control without width", {0, 0}, QSize(0, 400), std::nullopt},
        {"a control without height", {0, 0}, QSize(800, 0), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuukausiSoluPisteessa(c.piste, c.koko), c.solu);
    }
}

TEST_F(SkaalautuvaKalenteriMalliTest, CellDescription)
{
    SkaalautuvaKalenteriMalli m;
    // A model whose grid has not been calculated still answers, with 0 from the empty matrix.
    EXPECT_EQ(m.KerroMatriisinSolu(0, 0, QSize(800, 400)), u"Vaakaan 0, pystyyn 0; luku: 0"_s);
    m.Aseta_kalenteriPaivays(1, 2, 2021);
    m.LaskePaivaMatriisi();
    // 350 / 100 gives column 3 and 220 / 50 gives row 4. February 2021 begins on a Monday in row
    // 2, so row 4 holds 15 to 21 and its third day is 17.
    EXPECT_EQ(m.KerroMatriisinSolu(350, 220, QSize(800, 400)), u"Vaakaan 3, pystyyn 4; luku: 17"_s);
    EXPECT_EQ(m.KerroMatriisinSolu(900, 0, QSize(800, 400)), QString());
}
