/*
 * Exercises the name-day tables from filling to reading: month texts are filed into cells by
 * calendar, month and day, and the cells are then read by day or searched by name. The helpers
 * turn readable literals into TAB-separated records, for input and expected output alike. Tests of
 * reading write the cells directly, so a failure there does not depend on the filing code. Nearly
 * all tests work on fresh tables of their own; the last one also uses the tables shared by the
 * whole program, which several threads request at once.
 */
#include "almanac/nimipaivatiedot.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nimipaivatiedot;

namespace
{
// Records are written with "|" for TAB and joined with the line end, to keep the tables readable.
QString teksti(std::initializer_list<const char16_t *> tietueet)
{
    QStringList rivit;
    for (const char16_t *t : tietueet) {
        rivit.append(QString::fromUtf16(t).replace(u'|', u'\t'));
    }
    // The line end goes between records only, so the text does not finish with one. An empty
    // literal in the middle leaves two line ends in a row, which is how a blank line is put into a
    // month text.
    return rivit.join(rivinvaihto);
}

QString tabeiksi(const char16_t *t)
{
    // Both marks are replaced everywhere, so no name or field in these literals may contain "|" or
    // "/" itself. An empty literal stays an empty text and compares equal to a null QString.
    return QString::fromUtf16(t).replace(u'|', u'\t').replace(u'/', rivinvaihto);
}

// Tables are large; keep them off the stack.
std::unique_ptr<Nimipaivataulut> uudetTaulut()
{
    return std::make_unique<Nimipaivataulut>();
}

// Counts cells, not records: several records of one day share a cell and count once. All three
// tables are walked, including row 0 and column 0, so a record filed in the wrong place shows up
// as well.
int taytettyjaSoluja(const Nimipaivataulut &t)
{
    int n = 0;
    for (const Paivasolut *taulu : {&t.nimipaivatSuomi, &t.nimipaivatRuotsi, &t.nimipaivatOrto}) {
        for (const auto &rivi : *taulu) {
            for (const QString &s : rivi) {
                n += s.isEmpty() ? 0 : 1;
            }
        }
    }
    return n;
}
} // namespace

TEST(Nimipaivatiedot, TaytaVektoriFilesRecordsUnderTheirDay)
{
    auto t = uudetTaulut();
    // The day comes from the third and fourth digits: "0305" with month 3 goes to cell [3][5].
    // Records are stored whole, with their date and closing TABs, and those of one day are joined
    // by line ends in the order of the text.
    taytaVektori(*t, 3, Suomi, teksti({u"0305|Aino||1950", u"0305|Eino|||", u"0305|Oiva||", u"0307|Ville||2000"}));
    EXPECT_EQ(t->nimipaivatSuomi[3][5], tabeiksi(u"0305|Aino||1950/0305|Eino|||/0305|Oiva||"));
    EXPECT_EQ(t->nimipaivatSuomi[3][7], tabeiksi(u"0307|Ville||2000"));
    // Four records but two cells, because three of them belong to day 5.
    EXPECT_EQ(taytettyjaSoluja(*t), 2);

    // A second text of the same month adds after what is there, one line end between.
    taytaVektori(*t, 3, Suomi, teksti({u"0305|Aada||2020"}));
    EXPECT_EQ(t->nimipaivatSuomi[3][5], tabeiksi(u"0305|Aino||1950/0305|Eino|||/0305|Oiva||/0305|Aada||2020"));
}

TEST(Nimipaivatiedot, TaytaVektoriTakesTheMonthFromItsArgument)
{
    auto t = uudetTaulut();
    // The record says month 03 and the argument says 4. The argument decides the row, while the
    // stored text keeps its own "0305".
    taytaVektori(*t, 4, Ruotsi, teksti({u"0305|Kerstin||2000|"}));
    EXPECT_EQ(t->nimipaivatRuotsi[4][5], tabeiksi(u"0305|Kerstin||2000|"));
    EXPECT_TRUE(t->nimipaivatRuotsi[3][5].isEmpty());
}

TEST(Nimipaivatiedot, TaytaVektoriSkipsWhatItCannotFile)
{
    struct Case {
        const char *name;
        qint64 kuukausi;
        qint64 kalenteri;
        QString teksti;
    };
    // Each row has its own reason to be dropped. The rows with a bad calendar or month carry a
    // well-formed record for day 5, so only the argument can be what stops it.
    const Case cases[] = {
        {"empty month text", 1, Suomi, QString()},
        {"letters for a day", 1, Suomi, teksti({u"ab"})},
        {"empty lines", 1, Suomi, rivinvaihto + QString(rivinvaihto)},
        {"day 00", 1, Suomi, teksti({u"0100|Nolla||"})},
        {"day 32", 1, Suomi, teksti({u"0132|Liika||"})},
        {"calendar code 3", 1, 3, teksti({u"0105|Aino||"})},
        {"calendar code -1", 1, -1, teksti({u"0105|Aino||"})},
        {"month 0", 0, Orto, teksti({u"0105|Aino|9999|2000|"})},
        {"month 13", 13, Orto, teksti({u"0105|Aino|9999|2000|"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // New tables for every case, so that a cell wrongly filled by one case is not blamed on
        // the next.
        auto t = uudetTaulut();
        taytaVektori(*t, c.kuukausi, c.kalenteri, c.teksti);
        EXPECT_EQ(taytettyjaSoluja(*t), 0);
    }
}

TEST(Nimipaivatiedot, TaytaVektoriKeepsGoingPastABadLine)
{
    auto t = uudetTaulut();
    // Day 99 and the blank line are dropped on their own, and the record after them is still
    // filed. Stopping at the first bad line would lose "Toinen".
    taytaVektori(*t, 1, Orto, teksti({u"0102|Ensi|9999|2000|", u"0199|Rikki|9999|2000|", u"", u"0103|Toinen|2023|2000|"}));
    EXPECT_EQ(t->nimipaivatOrto[1][2], tabeiksi(u"0102|Ensi|9999|2000|"));
    EXPECT_EQ(t->nimipaivatOrto[1][3], tabeiksi(u"0103|Toinen|2023|2000|"));
    EXPECT_EQ(taytettyjaSoluja(*t), 2);
}

TEST(Nimipaivatiedot, LookUpByDay)
{
    auto t = uudetTaulut();
    // After the name comes the last valid year and then the first one: "Henna|2009|1929" holds
    // from 1929 to 2009, both included. An empty field leaves that side open, so Sebastian holds
    // from 2010 onwards. Henna's other record, on the 19th, starts in 2010, which is how a move
    // between days is written.
    t->nimipaivatSuomi[1][20] = tabeiksi(u"0120|Henna|2009|1929/0120|Sebastian||2010");
    t->nimipaivatSuomi[1][19] = tabeiksi(u"0119|Heikki||1891|/0119|Henna||2010");
    t->nimipaivatSuomi[5][1] = tabeiksi(u"0501|Vappu||");
    t->nimipaivatSuomi[5][2] = tabeiksi(u"0502|Vain");
    // First year 2000 is after last year 1990, so no year fits. The name appears only when no year
    // is asked for.
    t->nimipaivatSuomi[5][3] = tabeiksi(u"0503|Nurin|1990|2000");
    t->nimipaivatSuomi[5][4] = tabeiksi(u"0504|Ikuinen|9999|2000");
    t->nimipaivatSuomi[5][5] = tabeiksi(u"0505|Nolla|0|0");
    t->nimipaivatSuomi[5][6] = tabeiksi(u"0506|Alku//0506|Loppu||");
    // The first line has no TAB and so no name field. It still yields an empty name with its
    // separator, giving ", Toka, ".
    t->nimipaivatSuomi[5][7] = tabeiksi(u"ilman sarkainta/0507|Toka||");
    t->nimipaivatSuomi[5][8] = tabeiksi(u"0508|Kaksi||/0508|Kaksi||");
    // The older list ends in 2023 and the revised one starts in 2024, while "Molemmat" spans both.
    // Asking for 2023 gives the first two names, and 2024 the last two.
    t->nimipaivatOrto[1][26] = tabeiksi(u"0126|Vanha|2023|2000|/0126|Molemmat|9999|2000|/0126|Uusi|9999|2024|");

    struct Case {
        const char *name;
        qint64 kalenteri, kuukausi, paiva;
        // Without a value the overload that takes no year is called, and the year fields are then
        // not looked at.
        std::optional<qint64> vuosi;
        QString expected;
    };
    // Names come in the order of the records, and each is followed by ", ", the last one too.
    // Codes, months and days outside the tables must give an empty text instead of indexing past
    // an array; the cases on both sides of the ranges hold that rule.
    const Case cases[] = {
        {"empty cell", Suomi, 1, 1, {}, u""_s},
        {"empty cell with a year", Suomi, 1, 1, 2020, u""_s},
        {"two names, every one followed by a separator", Suomi, 1, 20, {}, u"Henna, Sebastian, "_s},
        {"closing TAB changes nothing", Suomi, 1, 19, {}, u"Heikki, Henna, "_s},
        {"moved name on its old day before the move", Suomi, 1, 20, 2009, u"Henna, "_s},
        {"moved name on its new day before the move", Suomi, 1, 19, 2009, u"Heikki, "_s},
        {"moved name on its old day after the move", Suomi, 1, 20, 2010, u"Sebastian, "_s},
        {"moved name on its new day after the move", Suomi, 1, 19, 2010, u"Heikki, Henna, "_s},
        {"first valid year itself", Suomi, 1, 20, 1929, u"Henna, "_s},
        {"the year before the first valid year", Suomi, 1, 20, 1928, u""_s},
        {"last valid year itself", Suomi, 1, 20, 2009, u"Henna, "_s},
        {"both years empty, year 0", Suomi, 5, 1, 0, u"Vappu, "_s},
        {"both years empty, year 9999", Suomi, 5, 1, 9999, u"Vappu, "_s},
        {"no year fields at all", Suomi, 5, 2, 1000, u"Vain, "_s},
        {"first year after last year, with a year", Suomi, 5, 3, 1995, u""_s},
        {"first year after last year, without a year", Suomi, 5, 3, {}, u"Nurin, "_s},
        {"9999 is an ordinary year: inside", Suomi, 5, 4, 9999, u"Ikuinen, "_s},
        {"9999 is an ordinary year: after it", Suomi, 5, 4, 10000, u""_s},
        {"years of 0 are no bounds", Suomi, 5, 5, 1, u"Nolla, "_s},
        {"empty record between two line ends is skipped", Suomi, 5, 6, {}, u"Alku, Loppu, "_s},
        {"record without a TAB gives an empty name", Suomi, 5, 7, {}, u", Toka, "_s},
        {"a name twice is listed twice", Suomi, 5, 8, {}, u"Kaksi, Kaksi, "_s},
        {"older and revised lists side by side", Orto, 1, 26, {}, u"Vanha, Molemmat, Uusi, "_s},
        {"older list up to 2023", Orto, 1, 26, 2023, u"Vanha, Molemmat, "_s},
        {"revised list from 2024", Orto, 1, 26, 2024, u"Molemmat, Uusi, "_s},
        {"before both lists", Orto, 1, 26, 1999, u""_s},
        {"calendar code 3", 3, 1, 20, {}, u""_s},
        {"calendar code -1", -1, 1, 20, 2009, u""_s},
        {"the Swedish table is another table", Ruotsi, 1, 20, {}, u""_s},
        {"day 0", Suomi, 1, 0, {}, u""_s},
        {"month 0", Suomi, 0, 20, {}, u""_s},
        {"30 February", Suomi, 2, 30, {}, u""_s},
        {"month 13 answers nothing", Suomi, 13, 1, {}, u""_s},
        {"day 32 answers nothing", Suomi, 1, 32, 2000, u""_s},
        {"negative day answers nothing", Suomi, 1, -1, {}, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.vuosi) {
            EXPECT_EQ(gnimipaivatieto(*t, c.kalenteri, c.kuukausi, c.paiva, *c.vuosi), c.expected);
        } else {
            EXPECT_EQ(gnimipaivatieto(*t, c.kalenteri, c.kuukausi, c.paiva), c.expected);
        }
    }
}

TEST(Nimipaivatiedot, SearchByName)
{
    auto t = uudetTaulut();
    // Several cells are filled so that the order of hits can be seen: by month, then day, then the
    // order of records within the cell.
    t->nimipaivatSuomi[1][19] = tabeiksi(u"0119|Heikki||1891|/0119|Henna||2010/0119|Henri||");
    t->nimipaivatSuomi[1][20] = tabeiksi(u"0120|Henna|2009|1929/0120|Sebastian||2010");
    t->nimipaivatSuomi[4][12] = tabeiksi(u"0412|Janna||2005|/0412|Juuli||2015");
    t->nimipaivatSuomi[6][24] = tabeiksi(u"0624|Juha||1705/0624|Juhani||/0624|Juho||1950");
    t->nimipaivatSuomi[7][2] = tabeiksi(u"0702|Maija-Liisa||1950/0702|Meri||2010");
    t->nimipaivatSuomi[10][18] = tabeiksi(u"1018|Luukas||1908/1018|Lyydia||1950/1018|Säde||1950");
    // Two records with the same name separate the two ways of searching: a whole name reports the
    // first hit of a cell only, a prefix reports every matching record.
    t->nimipaivatSuomi[11][8] = tabeiksi(u"1108|Kaksi||2000/1108|Kaksi||2001");
    t->nimipaivatOrto[1][1] = tabeiksi(u"0101|Basileios|2023|2000|/0101|Vasili|9999|2024|");

    struct Case {
        const char *name;
        const char16_t *nimi;
        qint64 kalenteri;
        const char16_t *expected; // "|" for TAB, "/" between lines
    };
    // A hit is written as day and month, then the rest of its record: "0119|Henna||2010" becomes
    // "19.01.|Henna||2010". A whole-text match may land on any field between TABs, and the output
    // then starts from that field, so "2009" gives "20.01.|2009|1929" without the name. The prefix
    // "170*" also matches a year, but its output starts at the name. A star counts only when it is
    // single and stands first or last; the other placements find nothing. The Orthodox records
    // have no two TABs side by side, so the empty text finds nothing there.
    const Case cases[] = {
        {"whole name", u"Henna", Suomi, u"19.01.|Henna||2010/20.01.|Henna|2009|1929"},
        {"whole name ignores case", u"hENNA", Suomi, u"19.01.|Henna||2010/20.01.|Henna|2009|1929"},
        {"whole name keeps the closing TAB", u"Janna", Suomi, u"12.04.|Janna||2005|"},
        {"whole name only, not its beginning", u"Juh", Suomi, u""},
        {"whole name only, not its end", u"hani", Suomi, u""},
        {"case folding beyond ASCII", u"SÄDE", Suomi, u"18.10.|Säde||1950"},
        {"hyphenated name", u"Maija-Liisa", Suomi, u"02.07.|Maija-Liisa||1950"},
        {"prefix", u"Juh*", Suomi, u"24.06.|Juha||1705/24.06.|Juhani||/24.06.|Juho||1950"},
        {"prefix finds the name itself", u"Juho*", Suomi, u"24.06.|Juho||1950"},
        {"prefix ignores case", u"hen*", Suomi, u"19.01.|Henna||2010/19.01.|Henri||/20.01.|Henna|2009|1929"},
        {"suffix", u"*ni", Suomi, u"24.06.|Juhani||"},
        {"suffix finds the name itself", u"*Juha", Suomi, u"24.06.|Juha||1705"},
        {"suffix with a closing TAB", u"*nna", Suomi, u"19.01.|Henna||2010/20.01.|Henna|2009|1929/12.04.|Janna||2005|"},
        {"star in the middle", u"Ju*ha", Suomi, u""},
        {"two stars at the end", u"Juh**", Suomi, u""},
        {"stars at both ends", u"*Juha*", Suomi, u""},
        {"two stars", u"**", Suomi, u""},
        {"leading space is part of the name", u" Juha", Suomi, u""},
        {"trailing space is part of the name", u"Juha ", Suomi, u""},
        {"same name twice in a day, whole name: first only", u"Kaksi", Suomi, u"08.11.|Kaksi||2000"},
        {"same name twice in a day, prefix: both", u"Kaks*", Suomi, u"08.11.|Kaksi||2000/08.11.|Kaksi||2001"},
        {"whole year value matches a year field", u"2009", Suomi, u"20.01.|2009|1929"},
        {"prefix of digits tails at the name", u"170*", Suomi, u"24.06.|Juha||1705"},
        {"suffix of digits in the first date gives nothing for that day", u"*24", Suomi, u""},
        {"empty text finds empty fields", u"", Orto, u""},
        {"Orthodox older list", u"Basileios", Orto, u"01.01.|Basileios|2023|2000|"},
        {"Orthodox revised list, by prefix", u"Vas*", Orto, u"01.01.|Vasili|9999|2024|"},
        {"calendar code 3", u"Henna", 3, u""},
        {"calendar code -1", u"*", -1, u""},
        {"no hit", u"Tuntematon", Suomi, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gMilloinNimiPaiva(*t, QStringView(c.nimi), c.kalenteri), tabeiksi(c.expected));
    }
}

TEST(Nimipaivatiedot, SearchForAnEmptyNameFindsAnEmptyField)
{
    auto t = uudetTaulut();
    // Kai's record has an empty field too, but a whole-text search stops at the first hit of the
    // cell, so one line comes back for the 16th. The record of the 17th has a single TAB and thus
    // no empty field between two.
    t->nimipaivatSuomi[2][16] = tabeiksi(u"0216|Aapo||2000/0216|Kai||");
    t->nimipaivatSuomi[2][17] = tabeiksi(u"0217|Ilman");
    // The first TAB TAB pair is the empty last valid year of the first record.
    EXPECT_EQ(gMilloinNimiPaiva(*t, u"", Suomi), tabeiksi(u"16.02.||2000"));
}

TEST(Nimipaivatiedot, SingleStarListsEveryRecordInOrder)
{
    auto t = uudetTaulut();
    // December is filled before January and February, so the expected order can only come from
    // walking the calendar and not from the order of filling.
    t->nimipaivatRuotsi[12][31] = tabeiksi(u"1231|Sylvester||2000|");
    t->nimipaivatRuotsi[1][2] = tabeiksi(u"0102|Gerhard||2000|/0102|Gert||2000|");
    t->nimipaivatRuotsi[2][4] = tabeiksi(u"0204|My||2000|");
    const QString tulos = gMilloinNimiPaiva(*t, u"*", Ruotsi);
    EXPECT_EQ(tulos, tabeiksi(u"02.01.|Gerhard||2000|/02.01.|Gert||2000|/04.02.|My||2000|/31.12.|Sylvester||2000|"));
    // Line ends separate the rows and do not close the list; a caller that splits the text gets no
    // empty last row.
    EXPECT_FALSE(tulos.endsWith(rivinvaihto));
}

namespace
{
// The characters filed in a table, whole records and their line ends.
qsizetype merkkeja(const Nimipaivataulut &t)
{
    qsizetype n = 0;
    for (const Paivasolut *taulu : {&t.nimipaivatSuomi, &t.nimipaivatRuotsi, &t.nimipaivatOrto}) {
        for (const auto &kuukausi : *taulu) {
            for (const QString &solu : kuukausi) {
                n += solu.size();
            }
        }
    }
    return n;
}
} // namespace

// Start-up loads the program's tables on a thread of its own while the first window is being made,
// which may ask for them at the same moment: every caller returns with the whole tables, each
// record filed once, as one load into tables of its own files them.
TEST(Nimipaivatiedot, TablesAskedForFromSeveralThreadsAtOnceAreWholeForEach)
{
    // The yardstick is loaded into separate tables on this thread, before the others start, so it
    // cannot be affected by the race being tested.
    const auto odotetut = uudetTaulut();
    lataaNimipaivat(*odotetut);
    const qsizetype kaikki = merkkeja(*odotetut);
    // With nothing loaded, zero would equal zero further down and the test would pass without
    // proving anything.
    ASSERT_GT(kaikki, 0);

    constexpr int saikeita = 4;
    std::atomic<int> valmiina = 0;
    std::array<qsizetype, saikeita> nahdyt {};
    std::vector<std::thread> saikeet;
    for (int i = 0; i < saikeita; ++i) {
        // The counter and the array are captured by reference, which holds because the threads are
        // joined before either goes out of scope. The index must be copied, since the loop changes
        // it while the threads run.
        saikeet.emplace_back([&valmiina, &nahdyt, i] {
            ++valmiina;
            // Each thread reports in and spins until all have done so, which brings the calls
            // below as close together as possible. Without this the first thread could finish
            // loading before the last one is even created.
            while (valmiina < saikeita) {
            }
            nimipaivatiedotLuoNimipaivat();
            // Measured straight after this thread's own call returns: a call that came back while
            // another thread was still loading would give a smaller sum. Each thread writes only
            // its own slot, so the array needs no lock.
            nahdyt[size_t(i)] = merkkeja(nimipaivat());
        });
    }
    // Joining comes before reading the array: it makes the threads' writes visible here, and a
    // std::thread destroyed while still joinable would end the program.
    for (std::thread &s : saikeet) {
        s.join();
    }
    for (const qsizetype n : nahdyt) {
        EXPECT_EQ(n, kaikki);
    }
    const Nimipaivataulut &taulut = nimipaivat();
    // Equal sums could still hide records filed under wrong days, so the tables are also compared
    // cell by cell.
    for (qint64 kalenteri = Suomi; kalenteri <= Orto; ++kalenteri) {
        EXPECT_EQ(*taulut.taulu(kalenteri), *odotetut->taulu(kalenteri)) << kalenteri;
    }
}
