/*
 * Checks the day record: how a TAB-separated row becomes one, how a text of rows is appended to a
 * list, and how the record answers questions about its years and its date. A row that is too short
 * gives no record, and fields are stored as they stand, so the date text is judged only when month
 * and day are asked for.
 */
#include "almanac/paivatietoluokka.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Paivatietoluokka, ValidYears)
{
    struct Case {
        const char *name;
        qint64 first;
        qint64 last;
        std::vector<std::pair<qint64, bool>> years;
    };
    // Both bounds belong to the range, and a bound of 0 or below does not limit: -1 to -7 accepts
    // any year listed. When both are set and the first is after the last, no year fits, not even
    // the bounds themselves.
    const Case cases[] = {
        {"one year", 2007, 2007, {{2006, false}, {2007, true}, {2008, false}}},
        {"open start", 0, 1999, {{1, true}, {1999, true}, {2000, false}}},
        {"open end", 2002, 0, {{2001, false}, {2002, true}, {9999, true}}},
        {"both open", 0, 0, {{-5, true}, {1754, true}, {2100, true}}},
        {"both negative", -1, -7, {{1754, true}, {3000, true}}},
        {"first after last", 2010, 2005, {{2004, false}, {2005, false}, {2007, false}, {2010, false}, {2011, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        paivatietoluokka tieto;
        tieto.Alkuvuosi = c.first;
        tieto.Loppuvuosi = c.last;
        for (const auto &[year, valid] : c.years) {
            EXPECT_EQ(tieto.onkoValidivuosi(year), valid) << year;
        }
    }
}

TEST(Paivatietoluokka, NewRecordIsEmpty)
{
    const paivatietoluokka tieto;
    EXPECT_TRUE(tieto.PaivaKKPP.isEmpty());
    EXPECT_TRUE(tieto.Nimi.isEmpty());
    EXPECT_FALSE(tieto.Pyhapaiva);
    EXPECT_FALSE(tieto.Liputuspaiva);
    EXPECT_EQ(tieto.Alkuvuosi, 0);
    EXPECT_EQ(tieto.Loppuvuosi, 0);
}

TEST(Paivatietoluokka, RowRule)
{
    struct Case {
        const char *name;
        QString row;
        bool made;
        bool holiday;
        bool flag;
        qint64 first;
        qint64 last;
    };
    // The fields are day, name, marks, first year and last year. Five are required, so an empty
    // last year still needs its TAB in front: "P\t1900" ends after four fields and gives nothing.
    // The marks "P" and "L" set holiday and flag day independently, and a year text such as "12.9"
    // is read as 12.
    const Case cases[] = {
        {"both", u"1206\tItsenäisyyspäivä\tPL\t1917\t"_s, true, true, true, 1917, 0},
        {"holiday", u"0101\tUudenvuodenpäivä\tP\t\t"_s, true, true, false, 0, 0},
        {"flag day", u"0318\tEduskuntavaalit\tL\t2007\t2007"_s, true, false, true, 2007, 2007},
        {"neither", u"0214\tYstävänpäivä\t\t1996\t"_s, true, false, false, 1996, 0},
        {"marks are case-sensitive", u"0214\tx\tpl\t\t"_s, true, false, false, 0, 0},
        {"a year that is no number is open", u"0214\tx\tL\tabc\t12.9"_s, true, false, true, 0, 12},
        {"four fields give nothing", u"0101\tUudenvuodenpäivä\tP\t1900"_s, false, false, false, 0, 0},
        {"extra fields are ignored", u"0101\tx\tP\t1900\t1999\textra\tmore"_s, true, true, false, 1900, 1999},
        {"empty row", QString(), false, false, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tieto = paivatietoluokka::rivista(c.row);
        // This has to stop the test on a mismatch, because the checks below read through the
        // optional.
        ASSERT_EQ(tieto.has_value(), c.made);
        if (!tieto) {
            continue;
        }
        EXPECT_EQ(tieto->Pyhapaiva, c.holiday);
        EXPECT_EQ(tieto->Liputuspaiva, c.flag);
        EXPECT_EQ(tieto->Alkuvuosi, c.first);
        EXPECT_EQ(tieto->Loppuvuosi, c.last);
    }
}

TEST(Paivatietoluokka, FieldsAreTakenUnchanged)
{
    // The spaces must survive in both fields; nothing is trimmed or padded, so " 318" does not
    // become "0318".
    const auto tieto = paivatietoluokka::rivista(u" 318\t Nimi \tL\t\t");
    ASSERT_TRUE(tieto);
    EXPECT_EQ(tieto->PaivaKKPP, u" 318"_s);
    EXPECT_EQ(tieto->Nimi, u" Nimi "_s);
}

TEST(Paivatietoluokka, TableKeepsItsOrderAndSkipsShortRows)
{
    QList<paivatietoluokka> lista;
    // One record is put in beforehand to show that the list is extended and not replaced: one plus
    // three good rows makes four.
    lista.append(paivatietoluokka());
    // "broken" has a single field and is left out without stopping the rows after it.
    paivatietoluokka::lisaaRivit(u"0101\tA\tP\t\t\nbroken\n0601\tB\tL\t\t\n1224\tC\t\t\t", lista);
    ASSERT_EQ(lista.size(), 4); // appended after what was there
    EXPECT_EQ(lista[1].Nimi, u"A"_s);
    EXPECT_EQ(lista[2].Nimi, u"B"_s);
    EXPECT_EQ(lista[3].Nimi, u"C"_s);
}

TEST(Paivatietoluokka, MonthAndDayForReaders)
{
    struct Case {
        QString day;
        std::optional<std::pair<int, int>> expected;
    };
    // Month and day are checked without a year, so 29 February is accepted. Month 13, day 0, day
    // 32 and texts that are no date give no value.
    const Case cases[] = {
        {u"0318"_s, std::pair {3, 18}},
        {u"1231"_s, std::pair {12, 31}},
        {u"0229"_s, std::pair {2, 29}},
        {u"1301"_s, std::nullopt},
        {u"0100"_s, std::nullopt},
        {u"0132"_s, std::nullopt},
        {u"x"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        paivatietoluokka tieto;
        tieto.PaivaKKPP = c.day;
        EXPECT_EQ(tieto.kuukausiJaPaiva(), c.expected);
    }
}
