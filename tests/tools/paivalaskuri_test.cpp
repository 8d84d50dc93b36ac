#include "tools/paivalaskuri.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

QString ryhmin(QString teksti)
{
    return teksti.replace(u","_s, QLocale().groupSeparator());
}

} // namespace

TEST(Paivalaskuri, BreakdownLinesByDayCount)
{
    struct Case {
        qint64 paivat;
        QString viikot, kuukaudet, vuodet;
    };
    const Case cases[] = {
        {6, {}, {}, {}},
        {7, u"1 viikko"_s, {}, {}},
        {10, u"1 viikko, 3 päivää"_s, {}, {}},
        {30, u"4 viikkoa, 2 päivää"_s, u"1 kuukausi"_s, {}},
        {45, u"6 viikkoa, 3 päivää"_s, u"1 kuukausi, 2 viikkoa, 1 päivä"_s, {}},
        {365, u"52 viikkoa, 1 päivä"_s, u"12 kuukautta, 5 päivää"_s, u"1 vuosi"_s},
        {366, u"52 viikkoa, 2 päivää"_s, u"12 kuukautta, 6 päivää"_s, u"1 vuosi, 1 päivä"_s},
        {400, u"57 viikkoa, 1 päivä"_s, u"13 kuukautta, 1 viikko, 3 päivää"_s, u"1 vuosi, 1 kuukausi, 5 päivää"_s},
        // Only the first number of a line is grouped.
        {7000, ryhmin(u"1,000 viikkoa"_s), u"233 kuukautta, 1 viikko, 3 päivää"_s, u"19 vuotta, 2 kuukautta, 5 päivää"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.paivat);
        EXPECT_EQ(paivalaskuri::viikkoina(c.paivat), c.viikot);
        EXPECT_EQ(paivalaskuri::kuukausina(c.paivat), c.kuukaudet);
        EXPECT_EQ(paivalaskuri::vuosina(c.paivat), c.vuodet);
    }
}

TEST(Paivalaskuri, AgeInYearsMonthsAndDays)
{
    struct Case {
        Date e, l;
        QString osat;
    };
    const Case cases[] = {
        {Date(1990, 6, 15), Date(2024, 6, 15), u"34 vuotta"_s},
        {Date(1990, 6, 15), Date(2024, 8, 20), u"34 vuotta 2 kuukautta 5 päivää"_s},
        {Date(2000, 1, 15), Date(2001, 1, 14), u"11 kuukautta 30 päivää"_s},
        {Date(2000, 12, 31), Date(2001, 1, 1), u"1 päivä"_s},
        {Date(2000, 2, 29), Date(2001, 2, 28), u"11 kuukautta 30 päivää"_s},
        {Date(2000, 2, 29), Date(2001, 3, 1), u"1 vuosi"_s},
        {Date(2000, 2, 29), Date(2004, 2, 29), u"4 vuotta"_s},
        {Date(2023, 3, 31), Date(2023, 4, 30), u"30 päivää"_s},
        {Date(2023, 3, 31), Date(2023, 5, 1), u"1 kuukausi"_s},
        // The days stay below 0 after the one borrow and are left out.
        {Date(2023, 1, 31), Date(2023, 3, 1), u"1 kuukausi"_s},
        {Date(2024, 1, 31), Date(2024, 3, 1), u"1 kuukausi"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.e.shortDate() + u" – "_s + c.l.shortDate()).toStdString());
        const QString odotettu = c.e.shortDate() + u" syntyneen ikä on "_s + c.l.shortDate() + u"   "_s + c.osat;
        EXPECT_EQ(paivalaskuri::ika(c.e, c.l), odotettu);
        EXPECT_EQ(paivalaskuri::ika(c.l, c.e), odotettu);
    }
}

TEST(Paivalaskuri, AgeIsEmptyForTheSameDayAndBeforeTheYearFloor)
{
    EXPECT_EQ(paivalaskuri::ika(Date(2024, 5, 5), Date(2024, 5, 5, 13)), QString());
    EXPECT_EQ(paivalaskuri::ika(Date(1753, 12, 31), Date(2024, 5, 5)), QString());
    EXPECT_FALSE(paivalaskuri::ika(Date(1754, 1, 1), Date(2024, 5, 5)).isEmpty());
}

TEST(Paivalaskuri, WorkingDays)
{
    struct Case {
        const char *name;
        Date alku, loppu;
        qint64 odotettu;
    };
    const Case cases[] = {
        {"year 2023", Date(2023, 1, 1), Date(2023, 12, 31), 251},
        {"year 2024", Date(2024, 1, 1), Date(2024, 12, 31), 252},
        {"year 2025", Date(2025, 1, 1), Date(2025, 12, 31), 251},
        {"Easter week", Date(2024, 3, 25), Date(2024, 4, 1), 4},
        {"Ascension week", Date(2024, 5, 6), Date(2024, 5, 12), 4},
        {"Midsummer week", Date(2024, 6, 17), Date(2024, 6, 23), 4},
        {"Christmas week", Date(2024, 12, 23), Date(2024, 12, 31), 4},
        {"one working day", Date(2024, 5, 6), Date(2024, 5, 6), 1},
        {"one Saturday", Date(2024, 5, 4), Date(2024, 5, 4), 0},
        {"Epiphany on a Monday", Date(2025, 1, 6), Date(2025, 1, 6), 0},
        {"May Day on a Wednesday", Date(2024, 5, 1), Date(2024, 5, 1), 0},
        {"Ascension Day on May Day, counted once", Date(2008, 4, 28), Date(2008, 5, 2), 4},
        {"the time of day plays no part", Date(2024, 5, 6, 23, 59), Date(2024, 5, 10, 0, 0), 4},
        // No Easter from 2100: Good Friday 26 March 2100 by the Gregorian rule is a working day.
        {"no Easter days in 2100", Date(2100, 3, 22), Date(2100, 3, 26), 5},
        {"across a year end", Date(2024, 12, 30), Date(2025, 1, 2), 3},
        // From 1973 to 1990 the law held Epiphany and Ascension Day on Saturdays.
        {"Epiphany week 1972", Date(1972, 1, 3), Date(1972, 1, 7), 4},
        {"Epiphany week 1983, its Thursday a working day", Date(1983, 1, 3), Date(1983, 1, 7), 5},
        {"Ascension week 1983, its Thursday a working day", Date(1983, 5, 9), Date(1983, 5, 13), 5},
        {"Ascension week 1991", Date(1991, 5, 6), Date(1991, 5, 10), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paivalaskuri::arkipaivat(c.alku, c.loppu), c.odotettu);
    }
}

TEST(Paivalaskuri, IntervalFields)
{
    const paivalaskuri::Vali v = paivalaskuri::vali(Date(2025, 1, 11), Date(2025, 1, 1));
    EXPECT_EQ(v.sekunnit, ryhmin(u"864,000"_s));
    EXPECT_EQ(v.minuutit, ryhmin(u"14,400"_s));
    EXPECT_EQ(v.tunnit, u"240"_s);
    EXPECT_EQ(v.paivat, u"10"_s);
    EXPECT_EQ(v.viikot, u"1 viikko, 3 päivää"_s);
    EXPECT_EQ(v.kuukaudet, QString());
    EXPECT_EQ(v.ikaOtsikko, u"1.1.2025 syntyneen ikä on 11.1.2025"_s);
    EXPECT_EQ(v.ika, u"10 päivää"_s);
    EXPECT_EQ(v.paivatMukaanLukien, u"11"_s);
    EXPECT_EQ(v.arkipaivat, u"6"_s); // 1 and 6 January are off

    // The order of the dates changes nothing.
    const paivalaskuri::Vali w = paivalaskuri::vali(Date(2025, 1, 1), Date(2025, 1, 11));
    EXPECT_EQ(w.sekunnit, v.sekunnit);
    EXPECT_EQ(w.ikaOtsikko, v.ikaOtsikko);
    EXPECT_EQ(w.arkipaivat, v.arkipaivat);
}

TEST(Paivalaskuri, IntervalAcrossSummerTimeIsWholeDays)
{
    const paivalaskuri::Vali v = paivalaskuri::vali(Date(2025, 3, 29), Date(2025, 3, 31));
    EXPECT_EQ(v.sekunnit, ryhmin(u"172,800"_s));
}

TEST(Paivalaskuri, SameDayAndLargeIntervals)
{
    const paivalaskuri::Vali sama = paivalaskuri::vali(Date(2024, 5, 6), Date(2024, 5, 6));
    EXPECT_EQ(sama.sekunnit, u"0"_s);
    EXPECT_EQ(sama.viikot, QString());
    EXPECT_EQ(sama.ikaOtsikko, QString());
    EXPECT_EQ(sama.ika, QString());
    EXPECT_EQ(sama.paivatMukaanLukien, u"1"_s);
    EXPECT_EQ(sama.arkipaivat, u"1"_s);

    const paivalaskuri::Vali pitka = paivalaskuri::vali(Date(1754, 1, 1), Date(2024, 1, 1));
    EXPECT_EQ(pitka.paivat, ryhmin(u"98,615"_s));
    EXPECT_EQ(pitka.sekunnit, ryhmin(u"8,520,336,000"_s));
    EXPECT_EQ(paivalaskuri::ryhmitelty(0), u"0"_s);
}

// Below the floor nothing but the message is computed: the counts with both boundary days are
// none, so that the window leaves them as they were.
TEST(Paivalaskuri, YearFloorEmptiesEveryCountButTheMessage)
{
    const paivalaskuri::Vali v = paivalaskuri::vali(Date(2024, 1, 1), Date(1753, 12, 31));
    EXPECT_EQ(v.ika, u"Ohjelma ei näytä vuosia ennen vuotta 1754."_s);
    for (const QString &kentta : {v.sekunnit, v.minuutit, v.tunnit, v.paivat, v.viikot, v.kuukaudet, v.vuodet, v.ikaOtsikko}) {
        EXPECT_EQ(kentta, QString());
    }
    EXPECT_EQ(v.paivatMukaanLukien, std::nullopt);
    EXPECT_EQ(v.arkipaivat, std::nullopt);
}

TEST(Paivalaskuri, AddingAmountsCarriesFieldsOver)
{
    using L = paivalaskuri::Laatu;
    const qint64 paiva = 86400;
    struct Case {
        const char *name;
        Date alku;
        QList<paivalaskuri::Lisays> lisaykset;
        Date odotettu;
    };
    const Case cases[] = {
        {"month, then day", Date(2026, 1, 31), {{L::Kuukaudet, 1}, {L::Sekunnit, paiva}}, Date(2026, 3, 4)},
        {"day, then month", Date(2026, 1, 31), {{L::Sekunnit, paiva}, {L::Kuukaudet, 1}}, Date(2026, 3, 1)},
        {"31 January of a leap year", Date(2024, 1, 31), {{L::Kuukaudet, 1}}, Date(2024, 3, 2)},
        {"leap day plus a year", Date(2024, 2, 29), {{L::Vuodet, 1}}, Date(2025, 3, 1)},
        {"leap day plus four years", Date(2024, 2, 29), {{L::Vuodet, 4}}, Date(2028, 2, 29)},
        {"back a month from the 31st", Date(2026, 3, 31), {{L::Kuukaudet, -1}}, Date(2026, 3, 3)},
        {"3 months", Date(2025, 11, 15), {{L::Kuukaudet, 3}}, Date(2026, 2, 15)},
        {"-11 months", Date(2025, 11, 15), {{L::Kuukaudet, -11}}, Date(2024, 12, 15)},
        {"13 months", Date(2025, 11, 15), {{L::Kuukaudet, 13}}, Date(2026, 12, 15)},
        {"2 weeks and -14 days", Date(2025, 3, 20), {{L::Sekunnit, 14 * paiva}, {L::Sekunnit, -14 * paiva}}, Date(2025, 3, 20)},
        {"a day across summer time", Date(2025, 3, 30), {{L::Sekunnit, paiva}}, Date(2025, 3, 31)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tulos = paivalaskuri::lisaa(c.alku, c.lisaykset);
        ASSERT_TRUE(tulos);
        EXPECT_EQ(tulos->shortDate(), c.odotettu.shortDate());
        EXPECT_EQ(tulos->hour(), 0);
    }
}

TEST(Paivalaskuri, SumsOutsideTheDatesHeldGiveNone)
{
    using L = paivalaskuri::Laatu;
    const qint64 suuri = std::numeric_limits<qint64>::max();
    struct Case {
        const char *name;
        QList<paivalaskuri::Lisays> lisaykset;
    };
    const Case cases[] = {
        {"past year 9999", {{L::Vuodet, 9999 - 2025 + 1}}},
        {"before year 1", {{L::Vuodet, -2025}}},
        {"months past the end", {{L::Kuukaudet, 12 * 8000}}},
        {"overflowing seconds", {{L::Sekunnit, suuri}}},
        {"overflowing months", {{L::Kuukaudet, suuri}}},
        {"overflowing years", {{L::Vuodet, std::numeric_limits<qint64>::min()}}},
        {"back out of range after a step", {{L::Vuodet, 7000}, {L::Sekunnit, suuri - 10}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(paivalaskuri::lisaa(Date(2025, 6, 1), c.lisaykset));
    }
    EXPECT_EQ(paivalaskuri::lisaa(Date(9999, 12, 30), {{L::Sekunnit, 86400}})->shortDate(), u"31.12.9999"_s);
}

TEST(Paivalaskuri, RowAmounts)
{
    struct Case {
        const char *name;
        QString teksti;
        int yksikko;
        std::optional<qint64> odotettu;
    };
    const Case cases[] = {
        {"weeks back", u"-3"_s, 1, -3 * 604800},
        {"months", u"2"_s, 2, 2},
        {"pasted fraction of days", u"1.5"_s, 0, 129600},
        {"pasted fraction of months", u"1.5"_s, 2, 1},
        {"no number", u"abc"_s, 0, 0},
        {"no unit chosen", u"5"_s, -1, 0},
        {"too large for 64 bits", u"1e300"_s, 0, std::nullopt},
        {"digits beyond 64 bits", u"99999999999999999999999"_s, 3, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paivalaskuri::rivinMaara(c.teksti, c.yksikko), c.odotettu);
    }
}
