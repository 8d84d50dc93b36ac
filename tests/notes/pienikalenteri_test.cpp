/*
 * Tests the functions behind the small month calendar, which work on plain values without a
 * widget. A control is divided into 7 columns and 8 rows: a title, the weekday letters and six
 * weeks, with one more pixel for the right and bottom edge lines. The 42 day cells are numbered
 * from 0, row by row, from the Monday on or before the 1st, and kuukausi and paivasoluKohdassa
 * share this numbering. Today is passed in as an argument, so the results do not depend on the
 * clock.
 */
#include "notes/pienikalenteri.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::Date;
using namespace pienikalenteri;

namespace
{

// Both ends are included, so the result has mihin - mista + 1 dates; the indexes must stay within
// 0 to 41.
QStringList paivat(const std::array<Paivasolu, paivasoluja> &solut, int mista, int mihin)
{
    QStringList tulos;
    for (int i = mista; i <= mihin; ++i) {
        tulos << solut[std::size_t(i)].paivays;
    }
    return tulos;
}

} // namespace

TEST(PieniKalenteri, CellsFitTheControl)
{
    struct Tapaus {
        const char *nimi;
        int leveys, korkeus;
        Solukoko koko;
        std::pair<int, int> sovitettu;
    };
    // The edge pixel is taken off before dividing and put back when fitting: (110 - 1) / 7 = 15
    // and (130 - 1) / 8 = 16, then 7 × 15 + 1 = 106 and 8 × 16 + 1 = 129. A 7 by 8 control gives
    // cells of 0, and only the edge pixel remains.
    const Tapaus tapaukset[] = {
        {"design size keeps its size", 106, 121, {15, 15}, {106, 121}},
        {"a larger control shrinks to whole cells", 110, 130, {15, 16}, {106, 129}},
        {"too small for one pixel", 7, 8, {0, 0}, {1, 1}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(solukoko(t.leveys, t.korkeus), t.koko);
        EXPECT_EQ(sovitettuKoko(t.koko), t.sovitettu);
    }
}

TEST(PieniKalenteri, SixWeeksFromTheMondayOfTheFirst)
{
    const Date tanaan(2024, 3, 5, 12, 0, 0);
    struct Tapaus {
        const char *nimi;
        int vuosi, kuukausi;
        int mista, mihin;
        QStringList odotetut;
    };
    // An index is the number of days from the first Monday. March 2024 begins on a Friday, so cell
    // 0 is 26 February, the 1st is cell 4 and 1 April is cell 35.
    const Tapaus tapaukset[] = {
        {"April 2024 begins on a Monday", 2024, 4, 0, 0, {u"1.4.2024"_s}},
        {"its last twelve cells are in May", 2024, 4, 30, 31, {u"1.5.2024"_s, u"2.5.2024"_s}},
        {"September 2024 begins on a Sunday",
            2024,
            9,
            0,
            6,
            {u"26.8.2024"_s, u"27.8.2024"_s, u"28.8.2024"_s, u"29.8.2024"_s, u"30.8.2024"_s, u"31.8.2024"_s, u"1.9.2024"_s}},
        {"March 2024 begins with the end of February", 2024, 3, 0, 4, {u"26.2.2024"_s, u"27.2.2024"_s, u"28.2.2024"_s, u"29.2.2024"_s, u"1.3.2024"_s}},
        {"March 2024 ends with a week of April",
            2024,
            3,
            35,
            41,
            {u"1.4.2024"_s, u"2.4.2024"_s, u"3.4.2024"_s, u"4.4.2024"_s, u"5.4.2024"_s, u"6.4.2024"_s, u"7.4.2024"_s}},
        {"February 2027 fills four rows exactly", 2027, 2, 27, 28, {u"28.2.2027"_s, u"1.3.2027"_s}},
        {"and its last two rows are March", 2027, 2, 41, 41, {u"14.3.2027"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(paivat(kuukausi(t.vuosi, t.kuukausi, tanaan), t.mista, t.mihin), t.odotetut);
    }
    const auto huhtikuu = kuukausi(2024, 4, tanaan);
    // April has 30 days and begins in cell 0, so cell 29 is its last day and cell 41 is 12 May.
    EXPECT_EQ(huhtikuu[29].vari, Numerovari::TamaKuukausi);
    EXPECT_EQ(huhtikuu[30].vari, Numerovari::MuuKuukausi);
    EXPECT_EQ(huhtikuu[41].numero, 12);
}

TEST(PieniKalenteri, TodayAndWeekendsHaveTheirOwnLook)
{
    // Today, 1 April, lies in the last week row of March.
    const auto maaliskuu = kuukausi(2024, 3, Date(2024, 4, 1, 9, 0, 0));
    // Today's colour wins over the colour of another month, and the time of day, 9:00 here, does
    // not prevent the match.
    EXPECT_EQ(maaliskuu[35].vari, Numerovari::Tanaan);
    EXPECT_EQ(maaliskuu[36].vari, Numerovari::MuuKuukausi);
    // Columns 6 and 7 are the weekend; the rest are clear unless the background is drawn.
    EXPECT_EQ(maaliskuu[5].tausta, Tausta::Viikonloppu);
    EXPECT_EQ(maaliskuu[6].tausta, Tausta::Viikonloppu);
    EXPECT_EQ(maaliskuu[4].tausta, Tausta::Ei);
    // With tausta false even the Saturday in cell 5 gets the ordinary background; viikonloppu
    // being true does not change that.
    const auto taustalla = kuukausi(2024, 3, Date(2024, 4, 1), {.tausta = false, .viikonloppu = true});
    EXPECT_EQ(taustalla[5].tausta, Tausta::Tavallinen);
    EXPECT_EQ(taustalla[4].tausta, Tausta::Tavallinen);
}

TEST(PieniKalenteri, OnlyDayCellsAreHit)
{
    const Solukoko koko {15, 15};
    struct Tapaus {
        const char *nimi;
        int x, y;
        std::optional<int> solu;
    };
    // With 15-pixel cells, y = 30 is the first pixel of the third row, where the days begin. The
    // point (104, 119) is column 6, row 7, so the cell is (7 - 2) × 7 + 6 = 41. At x = 105 or y =
    // 120 the division would give an eighth column or a ninth row, which do not exist.
    const Tapaus tapaukset[] = {
        {"title row", 50, 3, std::nullopt},
        {"weekday letters", 50, 20, std::nullopt},
        {"first day cell", 0, 30, 0},
        {"Sunday of the first week", 104, 44, 6},
        {"last day cell", 104, 119, 41},
        {"the right edge line", 105, 50, std::nullopt},
        {"the bottom edge line", 50, 120, std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(paivasoluKohdassa(t.x, t.y, koko), t.solu);
    }
    // Cells of 0 pixels come from a control that is too small, and must give no hit rather than a
    // division by zero.
    EXPECT_EQ(paivasoluKohdassa(50, 50, {0, 0}), std::nullopt) << "cells of 0 pixels";
}

TEST(PieniKalenteri, TitleTextsByLanguage)
{
    struct Tapaus {
        const char *kieli;
        QString kirjaimet;
        QString tammikuu;
        QString elokuu;
    };
    // An unlisted code such as "sv" falls back to the English texts. "N" has its own weekday
    // letters but the English month names, and the Finnish code works in either case.
    const Tapaus tapaukset[] = {
        {"E", u"MTWTFSS"_s, u"JANUARY"_s, u"AUGUST"_s},
        {"N", u"MDWDVZZ"_s, u"JANUARY"_s, u"AUGUST"_s},
        {"fi", u"MTKTPLS"_s, u"Tammikuu"_s, u"Elokuu"_s},
        {"FI", u"MTKTPLS"_s, u"Tammikuu"_s, u"Elokuu"_s},
        {"F", u"LMMJVSD"_s, u"JANVIER"_s, u"AOUT"_s},
        {"sv", u"MTWTFSS"_s, u"JANUARY"_s, u"AUGUST"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.kieli);
        const QString kieli = QString::fromLatin1(t.kieli);
        QString kirjaimet;
        for (int sarake = 1; sarake <= 7; ++sarake) {
            kirjaimet += viikonpaivanKirjain(kieli, sarake);
        }
        EXPECT_EQ(kirjaimet, t.kirjaimet);
        EXPECT_EQ(kuukaudenNimi(kieli, 1), t.tammikuu);
        EXPECT_EQ(kuukaudenNimi(kieli, 8), t.elokuu);
        // A month number beyond 12 gives an empty text.
        EXPECT_EQ(kuukaudenNimi(kieli, 13), QString());
    }
}

TEST(PieniKalenteri, TextsSitOnTheRowsBaseline)
{
    EXPECT_EQ(puolet(15), 8) << "an exact half goes up";
    EXPECT_EQ(puolet(14), 7);
    EXPECT_EQ(puolet(-1), 0);
    // Halves go towards the larger number for negatives too: -1.5 becomes -1, not -2.
    EXPECT_EQ(puolet(-3), -1);
    // Row 3 of 15-pixel cells, a text 12 high: a = 8, 30 + 8 + half(7).
    EXPECT_EQ(perusviiva(3, 12, 15), 42);
}

TEST(PieniKalenteri, ColoursFollowTheAppearance)
{
    EXPECT_EQ(varit(false).textThisMonth, QColor(0, 0, 0));
    EXPECT_EQ(varit(true).textThisMonth, QColor(238, 238, 238));
    EXPECT_EQ(varit(true).backWE, QColor(161, 116, 0));
    // The selected day's background is the same in both appearances.
    EXPECT_EQ(varit(false).backSelected, varit(true).backSelected);
}

TEST(PieniKalenteri, MonthButtonsChooseTheFifteenth)
{
    struct Tapaus {
        const char *nimi;
        int painike;
        int vuosi, kuukausi;
        Date tanaan;
        Date kohde;
    };
    // The 15th exists in every month, so going back from 31 March never asks for a 31 February.
    // The time of day is taken from today. Button 2 ignores the month shown, here June 2019.
    const Tapaus tapaukset[] = {
        {"back from January", 0, 2024, 1, Date(2024, 3, 5, 12, 0, 0), Date(2023, 12, 15, 12, 0, 0)},
        {"on from December", 1, 2024, 12, Date(2024, 3, 5, 12, 0, 0), Date(2025, 1, 15, 12, 0, 0)},
        {"back from March on the 31st", 0, 2024, 3, Date(2024, 3, 31, 8, 0, 0), Date(2024, 2, 15, 8, 0, 0)},
        {"the current month, not today", 2, 2019, 6, Date(2024, 3, 5, 12, 0, 0), Date(2024, 3, 15, 12, 0, 0)},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(siirronKohde(t.painike, t.vuosi, t.kuukausi, t.tanaan), t.kohde);
    }
}

// Each row is sampled 7 days after the previous one, starting from the 1st itself. These days
// share its weekday, so each falls in its own row and has the same ISO week as that row's Monday.
TEST(PieniKalenteri, WeekNumbersOfTheSixRows)
{
    // February 2027: 1, 8, 15, 22 February, then 1 and 8 March.
    EXPECT_EQ(viikkonumerot(2027, 2), (std::array<int, 6> {5, 6, 7, 8, 9, 10}));
    // December 2024: the 29th is in week 52, the 36th (5 January) in week 1.
    EXPECT_EQ(viikkonumerot(2024, 12), (std::array<int, 6> {48, 49, 50, 51, 52, 1}));
    // March 2024 from Friday the 1st.
    EXPECT_EQ(viikkonumerot(2024, 3), (std::array<int, 6> {9, 10, 11, 12, 13, 14}));
}
