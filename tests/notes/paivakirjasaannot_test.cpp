/*
 * Checks the date rules of the diary with no database or window: stepping a day, turning a
 * calendar cell into its date, stepping the month shown, and the text of list rows. Most tests run
 * a table of named cases, where the name goes into the failure message. Grid tests first build a
 * real month matrix through one helper, then ask for the day of a cell by column and row. Results
 * that may hold no date are compared as text through a second helper.
 */
#include "notes/paivakirjasaannot.h"

#include "canvases/skaalautuvakalenterimalli.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paivakirjasaannot;
using platform::Date;

namespace
{
// Takes year then month, while the model's setter takes day, month, year. The date goes in before
// the matrix is computed, since the matrix is laid out for the date set.
SkaalautuvaKalenteriMalli kuukausi(int vuosi, int kk)
{
    SkaalautuvaKalenteriMalli malli;
    malli.Aseta_kalenteriPaivays(1, kk, vuosi);
    malli.LaskePaivaMatriisi();
    return malli;
}

// Turns a missing date into "-", so a table row can expect "no day" in the same column as a real
// date.
QString sql(const std::optional<platform::Date> &paiva)
{
    return paiva ? paiva->sqlDate() : u"-"_s;
}
} // namespace

TEST(PaivakirjaSaannot, DayStepsCarryOverMonthAndYearEnds)
{
    struct Rivi {
        const char *nimi;
        QString avattu;
        int askel;
        QString odotettu;
    };
    const Rivi rivit[] = {
        {"new year", u"2024-12-31"_s, 1, u"2025-01-01"_s},
        {"leap day", u"2024-03-01"_s, -1, u"2024-02-29"_s},
        {"common year", u"2025-03-01"_s, -1, u"2025-02-28"_s},
        {"31st to 30-day month", u"2024-05-31"_s, 1, u"2024-06-01"_s},
        {"no day open", QString(), 1, u"-"_s},
        {"not a date", u"2024-13-01"_s, 1, u"-"_s},
        {"two parts", u"2024-01"_s, 1, u"-"_s},
    };
    for (const Rivi &r : rivit) {
        EXPECT_EQ(sql(paivaAskel(r.avattu, r.askel)), r.odotettu) << r.nimi;
    }
}

TEST(PaivakirjaSaannot, GridCellsNameTheirDayAlsoInNeighbouringMonths)
{
    struct Rivi {
        const char *nimi;
        int vuosi, kk, sarake, rivi;
        QString odotettu;
    };
    // Rows 2 to 7 are weeks and columns 1 to 7 Monday to Sunday; column 0 holds the week number.
    // February 2021 starts on a Monday, so row 7 Sunday is 5 * 7 + 6 = 41 days after 1 February:
    // 14 March.
    const Rivi rivit[] = {
        {"January 2025 first Monday is December's", 2025, 1, 1, 2, u"2024-12-30"_s},
        {"January 2025 the 1st", 2025, 1, 3, 2, u"2025-01-01"_s},
        {"week number stands for its Monday", 2025, 1, 0, 2, u"2024-12-30"_s},
        {"December 2024 row 7 Wednesday", 2024, 12, 3, 7, u"2025-01-01"_s},
        {"December 2024 row 2 Sunday", 2024, 12, 7, 2, u"2024-12-01"_s},
        {"February 2021 row 7 Sunday", 2021, 2, 7, 7, u"2021-03-14"_s},
        {"February 2021 row 5 Monday", 2021, 2, 1, 5, u"2021-02-22"_s},
        {"title row opens nothing", 2025, 1, 3, 0, u"-"_s},
        {"weekday row opens nothing", 2025, 1, 3, 1, u"-"_s},
        {"outside the grid", 2025, 1, 8, 3, u"-"_s},
    };
    for (const Rivi &r : rivit) {
        const SkaalautuvaKalenteriMalli malli = kuukausi(r.vuosi, r.kk);
        EXPECT_EQ(sql(ruudunPaiva(malli.PaivaMatriisi, r.vuosi, r.kk, r.sarake, r.rivi)), r.odotettu) << r.nimi;
    }
}

// Every cell of the picker is the day after its left neighbour, and each week's number is the
// ISO week of its days.
TEST(PaivakirjaSaannot, PickerMatricesFollowTheCalendarAndIsoWeeks)
{
    // The months begin on a Monday (April 2024, February 2021, December 2025) or a Sunday
    // (September 2024), the two ends of the first week row.
    const std::pair<int, int> kuukaudet[] = {{2024, 4}, {2024, 9}, {2021, 2}, {2025, 12}};
    for (const auto &[vuosi, kk] : kuukaudet) {
        const SkaalautuvaKalenteriMalli malli = kuukausi(vuosi, kk);
        const std::optional<platform::Date> ensimmainen = ruudunPaiva(malli.PaivaMatriisi, vuosi, kk, 1, 2);
        // Stops the test here, as the next line dereferences the optional.
        ASSERT_TRUE(ensimmainen);
        const QDate maanantai = ensimmainen->toQDate();
        EXPECT_EQ(maanantai.dayOfWeek(), 1) << vuosi << "-" << kk;
        // With the next check this puts the 1st in the first week row: its Monday is the 1st or at
        // most six days earlier.
        EXPECT_LE(maanantai, QDate(vuosi, kk, 1));
        EXPECT_GT(maanantai.addDays(7), QDate(vuosi, kk, 1));
        for (int r = 2; r <= 7; ++r) {
            for (int c = 1; c <= 7; ++c) {
                // Counted from the first Monday alone, so month ends need no special case: column
                // 2 of row 3 is 7 + 1 = 8 days on.
                const QDate odotettu = maanantai.addDays((r - 2) * 7 + c - 1);
                EXPECT_EQ(sql(ruudunPaiva(malli.PaivaMatriisi, vuosi, kk, c, r)), odotettu.toString(Qt::ISODate)) << vuosi << "-" << kk << " " << c << "," << r;
            }
            // The week numbers are indexed from 0 while the weeks start at grid row 2. In December
            // 2025 row 6 starts on the 29th, which is already ISO week 1.
            EXPECT_EQ(malli.viikkonumerot[r - 2], maanantai.addDays((r - 2) * 7).weekNumber()) << vuosi << "-" << kk << " row " << r;
        }
    }
}

TEST(PaivakirjaSaannot, MonthStepsKeepTheYearFloor)
{
    struct Rivi {
        const char *nimi;
        int vuosi, kk;
        bool taakse, shift, alt;
        Kuukausiaskel askel;
        int maara, yksikko;
    };
    // A backward step may land on January 1754 but not before it: May less four months is allowed,
    // April less four gives a warning. Forward steps are allowed even from 1700. Unit 1 is months
    // and 2 is years.
    const Rivi rivit[] = {
        {"back a month", 1760, 1, true, false, false, Kuukausiaskel::Siirto, -1, 1},
        {"forward four months", 2024, 11, false, true, false, Kuukausiaskel::Siirto, 4, 1},
        {"forward a year", 2024, 11, false, false, true, Kuukausiaskel::Siirto, 1, 2},
        {"both keys forward", 2024, 11, false, true, true, Kuukausiaskel::EiMitaan, 0, 1},
        {"January 1754", 1754, 1, true, false, false, Kuukausiaskel::Varoitus, 0, 1},
        {"May 1754 with Shift", 1754, 5, true, true, false, Kuukausiaskel::Siirto, -4, 1},
        {"April 1754 with Shift", 1754, 4, true, true, false, Kuukausiaskel::Varoitus, 0, 1},
        {"March 1754 with Alt", 1754, 3, true, false, true, Kuukausiaskel::Varoitus, 0, 1},
        {"January 1755 with Alt", 1755, 1, true, false, true, Kuukausiaskel::Siirto, -1, 2},
        {"before 1754 both keys", 1700, 6, true, true, true, Kuukausiaskel::Varoitus, 0, 1},
        {"before 1754 forward", 1700, 6, false, false, false, Kuukausiaskel::Siirto, 1, 1},
    };
    for (const Rivi &r : rivit) {
        const KuukausiSiirto siirto = kuukausiSiirto(r.vuosi, r.kk, r.taakse, r.shift, r.alt);
        EXPECT_EQ(siirto.askel, r.askel) << r.nimi;
        // Amount and unit are compared only for a real move; in the other rows those columns are
        // not checked.
        if (r.askel == Kuukausiaskel::Siirto) {
            EXPECT_EQ(siirto.maara, r.maara) << r.nimi;
            EXPECT_EQ(siirto.yksikko, r.yksikko) << r.nimi;
        }
    }
}

TEST(PaivakirjaSaannot, ListRowsShowWeekdayDateAndCount)
{
    // The first item is the plain SQL date, whatever form the shown text takes. The parentheses
    // around the list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(kaikkienRivi(u"2024-01-01", 10), (QStringList {u"2024-01-01"_s, u"Ma 2024-01-01"_s, u"10"_s}));
    EXPECT_EQ(hakuRivi(u"2024-01-01", 0), (QStringList {u"2024-01-01"_s, u"Ma 1.1.2024"_s, u"0"_s}));
    EXPECT_EQ(kaikkienRivi(u"2024-03-03", 1)->at(1), u"Su 2024-03-03"_s);
    EXPECT_FALSE(kaikkienRivi(u"eilen", 1));
    EXPECT_FALSE(hakuRivi(u"2024-02-30", 1));
    EXPECT_EQ(pitkaPaiva(QDate(2024, 1, 1)), u"Maanantai 1. Tammikuuta 2024"_s);
    // A week over a year change, with the abbreviations a list reads once.
    const std::array lyhenteet = viikkokalenteri::viikonpaivienLyhenteet();
    const QString viikko[] = {u"To"_s, u"Pe"_s, u"La"_s, u"Su"_s, u"Ma"_s, u"Ti"_s, u"Ke"_s};
    for (int i = 0; i < 7; ++i) {
        // Day numbers past 31 run on into January: i = 4 gives day 32, which is Monday 2024-01-01
        // and matches "Ma".
        const QString sql = Date(2023, 12, 28 + i).sqlDate();
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(kaikkienRivi(sql, 2, lyhenteet)->at(1), viikko[i] + u' ' + sql);
        EXPECT_EQ(hakuRivi(sql, 2, lyhenteet)->at(1), viikko[i] + u' ' + Date(2023, 12, 28 + i).shortDate());
    }
}
