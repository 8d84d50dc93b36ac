/*
 * Checks the built-in name-day lists from their month texts up to lookups and searches. Thirty-six
 * functions each return one month of one calendar as text, a record per line;
 * nimipaivatiedotLuoNimipaivat files the records into shared tables indexed by month and day.
 * Tests that read the tables, look up a day or search a name load them first through ladatut,
 * while tests of the texts alone need no loading. Record counts are pinned at several levels, so
 * adding or removing a name means updating numbers here too.
 */
#include "almanac/data/nimipaivadata.h"

#include "almanac/nimipaivatiedot.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nimipaivatiedot;

namespace
{
using Kuukausifunktio = QString (*)();

// Ties a month function to the calendar and month it must fill. RecordsPerCalendar also uses the
// calendar value as an index into a three-element array, so Suomi, Ruotsi and Orto have to stay
// within 0 to 2.
struct Kuukausi {
    const char *name;
    qint64 kalenteri;
    int kuukausi;
    Kuukausifunktio funktio;
};

const Kuukausi kuukaudet[] = {
    {"suominimiTAM", Suomi, 1, suominimiTAM},
    {"suominimiHEL", Suomi, 2, suominimiHEL},
    {"suominimiMAA", Suomi, 3, suominimiMAA},
    {"suominimiHUH", Suomi, 4, suominimiHUH},
    {"suominimiTOU", Suomi, 5, suominimiTOU},
    {"suominimiKES", Suomi, 6, suominimiKES},
    {"suominimiHEI", Suomi, 7, suominimiHEI},
    {"suominimiELO", Suomi, 8, suominimiELO},
    {"suominimiSYY", Suomi, 9, suominimiSYY},
    {"suominimiLOK", Suomi, 10, suominimiLOK},
    {"suominimiMAR", Suomi, 11, suominimiMAR},
    {"suominimiJOU", Suomi, 12, suominimiJOU},
    {"ruotsinimiTAM", Ruotsi, 1, ruotsinimiTAM},
    {"ruotsinimiHEL", Ruotsi, 2, ruotsinimiHEL},
    {"ruotsinimiMAA", Ruotsi, 3, ruotsinimiMAA},
    {"ruotsinimiHUH", Ruotsi, 4, ruotsinimiHUH},
    {"ruotsinimiTOU", Ruotsi, 5, ruotsinimiTOU},
    {"ruotsinimiKES", Ruotsi, 6, ruotsinimiKES},
    {"ruotsinimiHEI", Ruotsi, 7, ruotsinimiHEI},
    {"ruotsinimiELO", Ruotsi, 8, ruotsinimiELO},
    {"ruotsinimiSYY", Ruotsi, 9, ruotsinimiSYY},
    {"ruotsinimiLOK", Ruotsi, 10, ruotsinimiLOK},
    {"ruotsinimiMAR", Ruotsi, 11, ruotsinimiMAR},
    {"ruotsinimiJOU", Ruotsi, 12, ruotsinimiJOU},
    {"ortonimiTAM", Orto, 1, ortonimiTAM},
    {"ortonimiHEL", Orto, 2, ortonimiHEL},
    {"ortonimiMAA", Orto, 3, ortonimiMAA},
    {"ortonimiHUH", Orto, 4, ortonimiHUH},
    {"ortonimiTOU", Orto, 5, ortonimiTOU},
    {"ortonimiKES", Orto, 6, ortonimiKES},
    {"ortonimiHEI", Orto, 7, ortonimiHEI},
    {"ortonimiELO", Orto, 8, ortonimiELO},
    {"ortonimiSYY", Orto, 9, ortonimiSYY},
    {"ortonimiLOK", Orto, 10, ortonimiLOK},
    {"ortonimiMAR", Orto, 11, ortonimiMAR},
    {"ortonimiJOU", Orto, 12, ortonimiJOU},
};

// Splitting an empty string gives one empty piece, so without the check the twelve empty Orthodox
// months would count as 12 records instead of 0.
QStringList tietueet(const QString &teksti)
{
    return teksti.isEmpty() ? QStringList() : teksti.split(rivinvaihto);
}

// Loads before handing out the shared tables, which lets a test run alone or in any order. Loading
// again must leave the cells as they are.
const Nimipaivataulut &ladatut()
{
    nimipaivatiedotLuoNimipaivat();
    return nimipaivat();
}
} // namespace

TEST(Nimipaivadata, MonthTextsAreWellFormed)
{
    static const QRegularExpression vuosi(u"^(\\d{4})?$"_s);
    for (const Kuukausi &k : kuukaudet) {
        SCOPED_TRACE(k.name);
        const QString teksti = k.funktio();
        EXPECT_FALSE(teksti.startsWith(rivinvaihto));
        EXPECT_FALSE(teksti.endsWith(rivinvaihto));
        EXPECT_EQ(k.funktio(), teksti) << "a second call gives the same text";
        int edellinen = 0;
        for (const QString &t : tietueet(teksti)) {
            SCOPED_TRACE(t.toStdString());
            const QStringList kentat = t.split(u'\t');
            // An assertion, because the checks further on index fields up to 3.
            ASSERT_GE(kentat.size(), 4);
            ASSERT_LE(kentat.size(), 5);
            // A record with the closing TAB splits into five fields, the last one empty.
            if (kentat.size() == 5) {
                EXPECT_TRUE(kentat[4].isEmpty());
            }
            ASSERT_EQ(kentat[0].size(), 4);
            EXPECT_EQ(kentat[0].first(2).toInt(), k.kuukausi);
            const int paiva = kentat[0].sliced(2).toInt();
            // Equal days pass, since a day can hold several names.
            EXPECT_GE(paiva, edellinen) << "days ascend";
            // 2000 is a leap year, so a record on 29 February would count as valid.
            EXPECT_TRUE(QDate(2000, k.kuukausi, paiva).isValid());
            edellinen = paiva;
            EXPECT_FALSE(kentat[1].isEmpty());
            EXPECT_FALSE(kentat[1].contains(rivinvaihto));
            EXPECT_TRUE(vuosi.match(kentat[2]).hasMatch());
            EXPECT_TRUE(vuosi.match(kentat[3]).hasMatch());
        }
    }
}

TEST(Nimipaivadata, RecordsPerCalendar)
{
    qsizetype maarat[3] = {};
    for (const Kuukausi &k : kuukaudet) {
        maarat[k.kalenteri] += tietueet(k.funktio()).size();
    }
    EXPECT_EQ(maarat[Suomi], 944);
    EXPECT_EQ(maarat[Ruotsi], 787);
    // No source of the Orthodox lists yet: the path stands, the list is empty.
    EXPECT_EQ(maarat[Orto], 0);
}

// Every month's records land, in text order, in the cells of their own day and no other.
TEST(Nimipaivadata, EachMonthLoadsInOrderIntoItsDayCells)
{
    const Nimipaivataulut &taulut = ladatut();
    for (const Kuukausi &k : kuukaudet) {
        SCOPED_TRACE(k.name);
        // Days 1 to 31 index the array directly, and slot 0 is expected to stay empty.
        std::array<QStringList, 32> odotetut;
        for (const QString &t : tietueet(k.funktio())) {
            // Characters 2 and 3 are the day: a record starting "0119" goes to list 19.
            odotetut[size_t(t.sliced(2, 2).toInt())].append(t);
        }
        const Paivasolut &taulu = *taulut.taulu(k.kalenteri);
        for (size_t paiva = 0; paiva < 32; ++paiva) {
            SCOPED_TRACE(paiva);
            // A cell holds its records as one text joined by line ends. Comparing the empty days
            // too means that a record filed under a wrong day fails twice: missing in one cell,
            // extra in another.
            EXPECT_EQ(taulu[size_t(k.kuukausi)][paiva], odotetut[paiva].join(rivinvaihto));
        }
    }
    for (qint64 kalenteri : {Suomi, Ruotsi, Orto}) {
        for (const QString &s : (*taulut.taulu(kalenteri))[0]) {
            EXPECT_TRUE(s.isEmpty()) << "month row 0 stays empty";
        }
    }
}

TEST(Nimipaivadata, LoadingTwiceFilesNothingTwice)
{
    // A copy, not a reference: a reference would follow the cell through the second load, and the
    // comparison would be of the cell with itself.
    const QString ennen = ladatut().nimipaivatSuomi[1][19];
    nimipaivatiedotLuoNimipaivat();
    EXPECT_EQ(nimipaivat().nimipaivatSuomi[1][19], ennen);
    EXPECT_EQ(tietueet(ennen).size(), 7);
}

TEST(Nimipaivadata, DaysWithoutNames)
{
    ladatut();
    struct Case {
        const char *name;
        qint64 kalenteri;
        int kuukausi, paiva;
    };
    const Case cases[] = {
        {"Finnish 1 January", Suomi, 1, 1},
        {"Finnish 29 February", Suomi, 2, 29},
        {"Finnish 25 December", Suomi, 12, 25},
        {"Swedish 1 January", Ruotsi, 1, 1},
        {"Swedish 29 February", Ruotsi, 2, 29},
        {"Swedish 25 December", Ruotsi, 12, 25},
        {"Orthodox 26 January", Orto, 1, 26},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gnimipaivatieto(c.kalenteri, c.kuukausi, c.paiva), QString());
        EXPECT_EQ(gnimipaivatieto(c.kalenteri, c.kuukausi, c.paiva, 2024), QString());
    }
}

TEST(Nimipaivadata, LookUpsInTheBuiltInLists)
{
    ladatut();
    struct Case {
        const char *name;
        qint64 kalenteri;
        int kuukausi, paiva;
        std::optional<int> vuosi;
        QString expected;
    };
    // The January cases follow a move between two days: the 20 January record of Henna ends in
    // 2009 and the 19 January one starts in 2010. Without a year the limits are ignored, which
    // brings Henna and Sebastian together on the 20th. The last name is followed by ", " as well,
    // and a day whose names are out of their years gives an empty text.
    const Case cases[] = {
        {"19 January before the move", Suomi, 1, 19, 2009, u"Heikki, Henri, Henrik, Henrikki, "_s},
        {"19 January after the move", Suomi, 1, 19, 2010, u"Heikki, Henna, Henni, Henri, Henriikka, Henrik, Henrikki, "_s},
        {"20 January before the move", Suomi, 1, 20, 2009, u"Henna, Henni, Henriikka, "_s},
        {"20 January after the move", Suomi, 1, 20, 2010, u"Sebastian, "_s},
        {"20 January without a year", Suomi, 1, 20, {}, u"Henna, Henni, Henriikka, Sebastian, "_s},
        {"a name valid from 2025", Suomi, 2, 4, 2024, u"Armi, Ronja, "_s},
        {"the same day in 2025", Suomi, 2, 4, 2025, u"Armi, Mio, Ronja, "_s},
        {"Swedish name with a space, last year", Ruotsi, 11, 6, 2010, u"Gustav Adolf, "_s},
        {"Swedish name with a space, after it", Ruotsi, 11, 6, 2011, u""_s},
        {"Swedish name held as plain text", Ruotsi, 2, 4, 2000, u"My, Ronja, "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.vuosi) {
            EXPECT_EQ(gnimipaivatieto(c.kalenteri, c.kuukausi, c.paiva, *c.vuosi), c.expected);
        } else {
            EXPECT_EQ(gnimipaivatieto(c.kalenteri, c.kuukausi, c.paiva), c.expected);
        }
    }
    EXPECT_EQ(tietueet(nimipaivat().nimipaivatSuomi[8][15]).size(), 13);
}

TEST(Nimipaivadata, SearchesInTheBuiltInLists)
{
    ladatut();
    // Upper and lower case are treated alike, and a hit shows day, name, last year and first year.
    // The two hits join without overlap: up to 2009 on the 20th, from 2010 on the 19th.
    EXPECT_EQ(gMilloinNimiPaiva(u"henna", Suomi), u"19.01.\tHenna\t\t2010\n20.01.\tHenna\t2009\t1929"_s);
    // Records of the first January week carry the closing TAB, and it reaches the hit line.
    EXPECT_EQ(gMilloinNimiPaiva(u"Elmer", Suomi), u"03.01.\tElmer\t\t1950\t"_s);
    EXPECT_EQ(gMilloinNimiPaiva(u"Gustav Adolf", Ruotsi), u"06.11.\tGustav Adolf\t2010\t2000\t"_s);
    // Line ends separate the hits, so their number plus one is the hit count. An empty answer
    // would come out as 1 that way, hence the plain comparison for the Orthodox calendar.
    EXPECT_EQ(gMilloinNimiPaiva(u"*", Suomi).count(rivinvaihto) + 1, 944);
    EXPECT_EQ(gMilloinNimiPaiva(u"*", Ruotsi).count(rivinvaihto) + 1, 787);
    EXPECT_EQ(gMilloinNimiPaiva(u"*", Orto), QString());
}

TEST(Nimipaivadata, NamesCountFromTheirFirstValidYear)
{
    ladatut();
    // The text ends with a separator, so empty parts are skipped. The checks then compare whole
    // list items, which keeps a short name such as "Lea" from being found inside a longer one.
    const auto nimet = [](int kuukausi, int paiva, int vuosi) {
        return gnimipaivatieto(Suomi, kuukausi, paiva, vuosi).split(u", "_s, Qt::SkipEmptyParts);
    };
    struct Case {
        const char *nimi;
        int kuukausi, paiva, vuosi;
    };
    // Years from the names' own sources (the list's header names them).
    const Case cases[] = {
        {"Nuutti", 1, 13, 1885},
        {"Lea", 1, 5, 1908},
        {"Saku", 1, 14, 1973},
        {"Onni", 2, 28, 1910},
        {"Vanessa", 2, 25, 2010},
        {"Selma", 12, 5, 1857},
        {"Kyllikki", 12, 8, 1905},
        {"Kaisla", 11, 28, 2010},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nimi);
        const QString nimi = QString::fromUtf8(c.nimi);
        // The year before and the year itself pin the exact start; 2026 shows that the name has
        // not expired by then.
        EXPECT_FALSE(nimet(c.kuukausi, c.paiva, c.vuosi - 1).contains(nimi));
        EXPECT_TRUE(nimet(c.kuukausi, c.paiva, c.vuosi).contains(nimi));
        EXPECT_TRUE(nimet(c.kuukausi, c.paiva, 2026).contains(nimi));
    }

    // Before these years were known, January of 1828 listed 50 names.
    qsizetype tammikuussa = 0;
    for (int paiva = 1; paiva <= 31; ++paiva) {
        tammikuussa += nimet(1, paiva, 1828).size();
    }
    EXPECT_EQ(tammikuussa, 42);
    // Nuutti is the day's single name and starts in 1885, so 13 January 1884 has none.
    EXPECT_EQ(nimet(1, 13, 1884), QStringList());
}

// Records per day of the Finnish list, as the almanac's count tables give them, month by month
// from day 1 (1 January and 25 December have none, 29 February neither).
TEST(Nimipaivadata, FinnishRecordsPerDay)
{
    // Months and days count from 0 in this array, so 15 August is taulukot[7][14], which is 13.
    const std::array<std::vector<int>, 12> taulukot = {{
        {0, 1, 3, 2, 2, 1, 3, 2, 4, 1, 2, 1, 1, 3, 1, 2, 4, 1, 7, 4, 4, 1, 4, 1, 5, 1, 1, 4, 1, 1, 1},
        {1, 3, 2, 3, 1, 5, 2, 1, 2, 5, 3, 2, 2, 3, 2, 2, 4, 1, 1, 4, 2, 4, 1, 2, 4, 1, 1, 2, 0},
        {3, 4, 1, 3, 2, 2, 3, 1, 2, 3, 1, 2, 3, 4, 1, 1, 2, 3, 6, 6, 1, 2, 2, 4, 2, 4, 2, 1, 6, 1, 3},
        {3, 1, 2, 1, 4, 6, 2, 2, 7, 1, 3, 7, 1, 1, 2, 2, 1, 2, 2, 3, 3, 2, 6, 3, 3, 3, 2, 3, 1, 8},
        {2, 4, 2, 3, 3, 1, 2, 1, 2, 4, 1, 1, 2, 1, 3, 3, 5, 6, 10, 7, 3, 2, 2, 2, 1, 5, 1, 1, 5, 1, 2},
        {2, 1, 2, 1, 1, 3, 4, 2, 1, 1, 2, 1, 2, 2, 4, 3, 1, 1, 1, 1, 2, 3, 3, 9, 1, 6, 2, 1, 9, 2},
        {2, 10, 1, 2, 2, 2, 2, 2, 5, 2, 5, 3, 3, 3, 2, 2, 2, 1, 6, 6, 8, 4, 2, 7, 5, 1, 1, 1, 5, 1, 2},
        {1, 1, 4, 1, 2, 2, 1, 3, 3, 3, 4, 3, 2, 2, 13, 1, 2, 1, 2, 4, 2, 2, 2, 2, 1, 3, 1, 1, 4, 3, 1},
        {1, 3, 3, 1, 2, 2, 4, 1, 3, 2, 7, 3, 1, 3, 1, 4, 2, 3, 1, 2, 1, 1, 3, 2, 1, 1, 1, 3, 9, 3},
        {4, 1, 1, 5, 2, 2, 6, 1, 1, 2, 2, 2, 3, 3, 2, 4, 3, 4, 1, 5, 1, 6, 1, 2, 1, 5, 4, 1, 2, 1, 3},
        {1, 2, 1, 1, 1, 1, 3, 1, 2, 2, 1, 1, 2, 1, 4, 3, 2, 3, 6, 3, 1, 4, 1, 3, 10, 1, 1, 2, 1, 4},
        {1, 3, 2, 2, 1, 7, 1, 2, 9, 1, 4, 1, 1, 1, 2, 4, 1, 3, 4, 2, 4, 1, 2, 4, 0, 3, 3, 1, 1, 3, 2},
    }};
    // Days where the public sources of the list (the day pages and, for Mimmi and Oskar, the name
    // articles) give other names than the count tables allow, and none says which name to move:
    // the list keeps the sources' names.
    struct Poikkeus {
        int kuukausi, paiva, tietueita;
        const char *nimet;
    };
    // Against the tables, 2 May has 3 instead of 4, 26 May 6 instead of 5, and 1 November and 1
    // December 2 instead of 1. That makes -1 + 1 + 1 + 1 = 2 more, so the tables' total of 942
    // becomes the 944 of RecordsPerCalendar.
    const Poikkeus poikkeukset[] = {
        {5, 2, 3, "Viivi, Vivian, Vuokko"},
        {5, 26, 6, "Miina, Mimmi, Minna, Minni, Vilhelmiina, Vilma"},
        {11, 1, 2, "Lyly, Pyry"},
        {12, 1, 2, "Oskar, Oskari"},
    };
    const Nimipaivataulut &taulut = ladatut();
    for (int kuukausi = 1; kuukausi <= 12; ++kuukausi) {
        const std::vector<int> &taulukko = taulukot[size_t(kuukausi - 1)];
        // Guards against a dropped or doubled number, which would shift the later days of the
        // month. The year 2000 gives February its 29 entries.
        ASSERT_EQ(qsizetype(taulukko.size()), QDate(2000, kuukausi, 1).daysInMonth());
        for (int paiva = 1; paiva <= int(taulukko.size()); ++paiva) {
            SCOPED_TRACE(QString(QString::number(paiva) + u'.' + QString::number(kuukausi) + u'.').toStdString());
            int odotettu = taulukko[size_t(paiva - 1)];
            const auto poikkeus = std::ranges::find_if(poikkeukset, [&](const Poikkeus &p) {
                return p.kuukausi == kuukausi && p.paiva == paiva;
            });
            if (poikkeus != std::end(poikkeukset)) {
                odotettu = poikkeus->tietueita;
                // On exception days the names are compared besides the count, so swapping one name
                // for another shows.
                EXPECT_EQ(gnimipaivatieto(Suomi, kuukausi, paiva), QString::fromUtf8(poikkeus->nimet) + u", "_s);
            }
            EXPECT_EQ(tietueet(taulut.nimipaivatSuomi[size_t(kuukausi)][size_t(paiva)]).size(), odotettu);
        }
    }
}
