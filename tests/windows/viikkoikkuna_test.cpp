/*
 * Checks the date, text and layout arithmetic of a week and month calendar through free functions
 * that take plain values, so the tests need no window. Key flags choose how far a step goes and
 * where going back stops, around the start of 1754. The tables are looped over with a trace, so a
 * failure names its row. The four key constants are the one thing the tests share, and they never
 * change.
 */
#include "windows/viikkoikkuna.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::Date;
using viikkoikkuna::Napit;

namespace
{

constexpr Napit ei {};
constexpr Napit vaihto {.vaihto = true};
constexpr Napit optio {.optio = true};
constexpr Napit molemmat {.vaihto = true, .optio = true};

} // namespace

TEST(Viikkoikkuna, WeekTitleForms)
{
    // The start date leaves out what it shares with the end date: within one month it is just 16.,
    // across a month end 30.3. and across a year end the full 29.12.2025.
    struct Case {
        const char *name;
        Date maanantai;
        QString expected;
    };
    const Case cases[] = {
        {"inside one month", Date(2026, 3, 16), u"Viikko 12  |  16.\u221222.3.2026"_s},
        {"across a month end", Date(2026, 3, 30), u"Viikko 14  |  30.3.\u22125.4.2026"_s},
        {"across a year end", Date(2025, 12, 29), u"Viikko 1  |  29.12.2025\u22124.1.2026"_s},
        {"week 53 from the Sunday", Date(2020, 12, 28), u"Viikko 53  |  28.12.2020\u22123.1.2021"_s},
        {"single digits", Date(2024, 3, 4), u"Viikko 10  |  4.\u221210.3.2024"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Date sunnuntai = c.maanantai;
        sunnuntai.addDays(6);
        EXPECT_EQ(viikkoikkuna::viikkoOtsikko(c.maanantai, sunnuntai, u"Viikko"_s), c.expected);
    }
}

TEST(Viikkoikkuna, WeekNumberComesFromTheSunday)
{
    // Monday 31 December 2029 lies in week 1 of 2030 by ISO; the title still asks the Sunday.
    EXPECT_EQ(viikkoikkuna::viikkoOtsikko(Date(2029, 12, 31), Date(2030, 1, 6), u"W"_s), u"W 1  |  31.12.2029\u22126.1.2030"_s);
    // A title made with a hyphen would be wrong: the dash is the minus sign.
    EXPECT_FALSE(viikkoikkuna::viikkoOtsikko(Date(2026, 3, 16), Date(2026, 3, 22), u"Viikko"_s).contains(u'-'));
}

TEST(Viikkoikkuna, MonthTitle)
{
    // The leading comma puts an empty entry at index 0, so month numbers index the list directly
    // and 3 finds Maaliskuu.
    const QStringList kuukaudet = u",Tammikuu,Helmikuu,Maaliskuu"_s.split(u',');
    EXPECT_EQ(viikkoikkuna::kuukausiOtsikko(3, 2026, kuukaudet), u"Maaliskuu 2026"_s);
    // Month 9 is past the end of the four entries, so the name is empty and the space and year
    // remain.
    EXPECT_EQ(viikkoikkuna::kuukausiOtsikko(9, 2026, kuukaudet), u" 2026"_s);
}

TEST(Viikkoikkuna, MondayOnOrBefore)
{
    struct Case {
        const char *name;
        Date paiva;
        Date expected;
    };
    // The result is never later than the day given. Sunday 22 March goes back six days to the
    // 16th, not on to the 23rd, and Thursday 1 January 2026 goes back three. The first row carries
    // 10:30 through unchanged.
    const Case cases[] = {
        {"Monday itself", Date(2026, 3, 16, 10, 30), Date(2026, 3, 16, 10, 30)},
        {"Sunday belongs to the week ending on it", Date(2026, 3, 22), Date(2026, 3, 16)},
        {"Thursday across the year end", Date(2026, 1, 1), Date(2025, 12, 29)},
        {"Tuesday", Date(2024, 3, 5), Date(2024, 3, 4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkoikkuna::maanantai(c.paiva), c.expected);
    }
}

TEST(Viikkoikkuna, WeekStepsAndTheirFloor)
{
    // Steps are whole weeks, so a Monday leads to a Monday: Option gives 364 days, which is 52
    // weeks. With both keys Shift wins.
    EXPECT_EQ(viikkoikkuna::viikkoAskel(ei), 7);
    EXPECT_EQ(viikkoikkuna::viikkoAskel(vaihto), 28);
    EXPECT_EQ(viikkoikkuna::viikkoAskel(optio), 364);
    EXPECT_EQ(viikkoikkuna::viikkoAskel(molemmat), 28);

    struct Case {
        const char *name;
        Date maanantai;
        Napit napit;
        bool estetty;
    };
    // The landing date alone does not decide. One week back from 7 January 1754 reaches 31
    // December 1753 and is allowed, but Shift from 28 January would reach the same Monday and is
    // refused. With both keys the step is 28 days, yet 3 June 1754 is refused as it would be for
    // Option.
    const Case cases[] = {
        {"7 Jan 1754 one week back", Date(1754, 1, 7), ei, false},
        {"31 Dec 1753 one week back", Date(1753, 12, 31), ei, true},
        {"Shift in January 1754", Date(1754, 1, 28), vaihto, true},
        {"Shift from 4 Feb 1754", Date(1754, 2, 4), vaihto, false},
        {"Option in 1754", Date(1754, 12, 30), optio, true},
        {"Option and Shift in 1754", Date(1754, 6, 3), molemmat, true},
        {"Option from 6 Jan 1755", Date(1755, 1, 6), optio, false},
        {"first six days of 1754", Date(1754, 1, 6), ei, true},
        {"a later year", Date(2026, 1, 5), molemmat, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkoikkuna::viikkoTaakseEstetty(c.maanantai, c.napit), c.estetty);
    }
}

TEST(Viikkoikkuna, MonthStepsAndTheirFloor)
{
    // maara is how many units to move and yksikko which unit: 1 for plain month steps, 2 for
    // Option alone.
    EXPECT_EQ(viikkoikkuna::kuukausiAskel(ei).maara, 1);
    EXPECT_EQ(viikkoikkuna::kuukausiAskel(ei).yksikko, 1);
    EXPECT_EQ(viikkoikkuna::kuukausiAskel(vaihto).maara, 4);
    EXPECT_EQ(viikkoikkuna::kuukausiAskel(molemmat).maara, 4);
    EXPECT_EQ(viikkoikkuna::kuukausiAskel(optio).yksikko, 2);

    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        Napit napit;
        bool estetty;
    };
    // A step back is allowed while the month it reaches is in 1754 or later: May less four is
    // January 1754, April less four is December 1753. With both keys June can go back to February,
    // unlike in the week steps, where that month is refused.
    const Case cases[] = {
        {"February 1754 one month", 1754, 2, ei, false},
        {"January 1754 one month", 1754, 1, ei, true},
        {"May 1754 with Shift", 1754, 5, vaihto, false},
        {"April 1754 with Shift", 1754, 4, vaihto, true},
        {"any month of 1754 with Option", 1754, 11, optio, true},
        {"March 1755 with Option", 1755, 3, optio, false},
        {"Shift and Option take the four-month rule", 1754, 6, molemmat, false},
        {"before the floor", 1753, 12, ei, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkoikkuna::kuukausiTaakseEstetty(c.vuosi, c.kuukausi, c.napit), c.estetty);
    }
}

TEST(Viikkoikkuna, ScrollTrianglesWithDefaultHours)
{
    // A = 8, N = 8: the maximum is 16 and half a window 4.5 hours.
    struct Case {
        int arvo;
        int ylos;
        int alas;
    };
    // Where nothing stops the move, 4.5 hours come out as five up and four down: 11 goes up to 6,
    // 7 goes down to 11. Results close to A land on it: 12 up would be 7 and 5 down would be 9,
    // and both give 8. Near the ends, 2 up stops at 0 and 11 down, which would be 15, goes on to
    // 16.
    const Case cases[] = {
        {0, 0, 4},
        {1, 0, 5},
        {2, 0, 8},
        {4, 0, 8},
        {5, 0, 8},
        {6, 1, 8},
        {7, 2, 11},
        {8, 3, 12},
        {10, 5, 14},
        {11, 6, 16},
        {12, 8, 16},
        {15, 8, 16},
        {16, 11, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arvo);
        EXPECT_EQ(viikkoikkuna::tunnitYlos(8, c.arvo, 8), c.ylos);
        EXPECT_EQ(viikkoikkuna::tunnitAlas(8, c.arvo, 16, 8), c.alas);
    }
}

TEST(Viikkoikkuna, ScrollTrianglesAtTheEdges)
{
    // All 24 hours shown: the maximum is 0 and neither triangle moves.
    EXPECT_EQ(viikkoikkuna::tunnitYlos(24, 0, 8), 0);
    EXPECT_EQ(viikkoikkuna::tunnitAlas(24, 0, 0, 8), 0);
    // Small windows around A hold the view at A.
    for (int n = 2; n <= 4; ++n) {
        // The maximum is 22, 21 and 20 in turn, so it is A and not the end of the day that holds
        // the view.
        SCOPED_TRACE(n);
        EXPECT_EQ(viikkoikkuna::tunnitAlas(n, 8, 24 - n, 8), 8);
    }
    EXPECT_EQ(viikkoikkuna::tunnitYlos(1, 8, 8), 8);
    EXPECT_EQ(viikkoikkuna::tunnitAlas(1, 8, 23, 8), 8);
    // A = 0, N = 1: down from 1 lands on 2, which snaps to 0.
    EXPECT_EQ(viikkoikkuna::tunnitAlas(1, 1, 23, 0), 0);
}

TEST(Viikkoikkuna, FontSizesFromTheBaseSize)
{
    struct Case {
        double perus;
        double teksti;
        double otsikko;
        double isoOtsikko;
        double tunnit;
        double pienet;
    };
    // teksti is 1.08, otsikko 1.17 and isoOtsikko 2.5 times the base. tunnit and pienet stop
    // growing at a base of 15, so at 18 they are still 16.2 and 15.
    const Case cases[] = {
        {12, 12.96, 14.04, 30, 12.96, 12},
        {15, 16.2, 17.55, 37.5, 16.2, 15},
        {16, 17.28, 18.72, 40, 16.2, 15},
        {18, 19.44, 21.06, 45, 16.2, 15},
        {10, 10.8, 11.7, 25, 10.8, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.perus);
        const auto k = viikkoikkuna::fonttikoot(c.perus);
        EXPECT_DOUBLE_EQ(k.teksti, c.teksti);
        EXPECT_DOUBLE_EQ(k.otsikko, c.otsikko);
        EXPECT_DOUBLE_EQ(k.isoOtsikko, c.isoOtsikko);
        EXPECT_DOUBLE_EQ(k.tunnit, c.tunnit);
        EXPECT_DOUBLE_EQ(k.pienet, c.pienet);
    }
}

TEST(Viikkoikkuna, DayColumnsShareTheWidth)
{
    // Seven columns share what is right of 302, rounded down: (984 - 302) / 7 = 97.4 gives 97.
    // Rounding up would push the last column past the width.
    EXPECT_EQ(viikkoikkuna::sarakkeet(194, 984).alku, 302);
    EXPECT_EQ(viikkoikkuna::sarakkeet(194, 984).leveys, 97);
    EXPECT_EQ(viikkoikkuna::sarakkeet(194, 983).leveys, 97);
    EXPECT_EQ(viikkoikkuna::sarakkeet(194, 1302).leveys, 142);
}

TEST(Viikkoikkuna, FirstCalendarBelowTheSplitter)
{
    // The answer is the index of the first edge strictly greater than the position: 375 skips the
    // edge at 375 and gives 3, while 374 still finds it at 2.
    const QList<int> alareunat = {125, 250, 375, 500};
    EXPECT_EQ(viikkoikkuna::ensimmainenAllaOleva(alareunat, 100), 0);
    EXPECT_EQ(viikkoikkuna::ensimmainenAllaOleva(alareunat, 375), 3);
    EXPECT_EQ(viikkoikkuna::ensimmainenAllaOleva(alareunat, 374), 2);
    EXPECT_EQ(viikkoikkuna::ensimmainenAllaOleva(alareunat, 600), std::nullopt);
}

TEST(Viikkoikkuna, PrintFit)
{
    const QSizeF vaaka(1000, 700);
    const QSizeF pysty(700, 1000);
    // Exactly 1.413445 : 1 is fitted by the orientation.
    const QSizeF raja(1413.445, 1000);
    // At the limit the landscape rule fills the height: 700 high and about 989 wide. Filling the
    // width instead would give a height of about 707, more than the page has.
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(raja, vaaka, true).height(), 700, 1e-9);
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(3000, 1000), vaaka, true).width(), 1000, 1e-9);
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(3000, 1000), vaaka, true).height(), 1000.0 / 3, 1e-9);
    // The design window is wider than 1.413445 : 1: the page width.
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(1011, 639), vaaka, true).width(), 1000, 1e-9);
    // A narrower window fills a landscape page's height, a portrait page's width.
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(800, 700), vaaka, true).width(), 800, 1e-9);
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(800, 700), vaaka, true).height(), 700, 1e-9);
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(800, 700), pysty, false).width(), 700, 1e-9);
    EXPECT_NEAR(viikkoikkuna::tulostusKoko(QSizeF(800, 700), pysty, false).height(), 612.5, 1e-9);
    // A window without a size has no ratio to scale by, so the result must be an empty size.
    EXPECT_TRUE(viikkoikkuna::tulostusKoko(QSizeF(0, 0), vaaka, true).isEmpty());
}

TEST(Viikkoikkuna, BannerWrapsAfterTheWholeTextHasLeft)
{
    qint64 p = 0;
    int askelia = 0;
    // The text moves 2 to the left at a time, and from -100 it takes one more step to -102, the
    // 51st. If the wrap came already at -100, p would jump to 810 and this loop would never end.
    while (p >= -100) {
        p = viikkoikkuna::bannerinSeuraavaPaikka(p, 100, 810);
        ++askelia;
    }
    EXPECT_EQ(p, -102);
    EXPECT_EQ(askelia, 51);
    EXPECT_EQ(viikkoikkuna::bannerinSeuraavaPaikka(-102, 100, 810), 810);
}

TEST(Viikkoikkuna, BannerTextWithTrackedMoments)
{
    // Empty parts add no separator: without the info text the first moment stands alone, and
    // without moments the info text does. A false flag leaves the moments out.
    EXPECT_EQ(viikkoikkuna::infoteksti(u"Info"_s, {u"A  1 h"_s, u"B  2 h"_s}, true), u"Info  |  A  1 h  |  B  2 h"_s);
    EXPECT_EQ(viikkoikkuna::infoteksti(u"Info"_s, {u"A  1 h"_s}, false), u"Info"_s);
    EXPECT_EQ(viikkoikkuna::infoteksti(QString(), {u"A  1 h"_s}, true), u"A  1 h"_s);
    EXPECT_EQ(viikkoikkuna::infoteksti(u"Info"_s, {}, true), u"Info"_s);
}

TEST(Viikkoikkuna, Opacity)
{
    EXPECT_DOUBLE_EQ(viikkoikkuna::taustaLapinakyvyys(0), 1.0);
    EXPECT_DOUBLE_EQ(viikkoikkuna::taustaLapinakyvyys(0.5), 0.5);
    // Of these calls, just the one with the first flag false, the second true and a setting of 0.5
    // gives a value.
    EXPECT_EQ(viikkoikkuna::osoitinSisaan(false, true, 0), std::nullopt);
    EXPECT_EQ(viikkoikkuna::osoitinSisaan(false, true, 0.5), 0.75);
    EXPECT_EQ(viikkoikkuna::osoitinSisaan(false, true, 0.9), std::nullopt);
    EXPECT_EQ(viikkoikkuna::osoitinSisaan(false, false, 0.5), std::nullopt);
    EXPECT_EQ(viikkoikkuna::osoitinSisaan(true, true, 0.5), std::nullopt);
}

TEST(Viikkoikkuna, FirstPlacement)
{
    // One s serves all the rows. The window size, the lowest top and the minimum height stay as
    // set here, and the loop overwrites the rest, so no row inherits a value from the one before.
    viikkoikkuna::Sijoitus s;
    s.ikkuna = QRect(0, 0, 1011, 700);
    s.naytto = QRect(0, 0, 1920, 1080);
    s.minimipudotus = 100;
    s.minimikorkeus = 380;

    struct Case {
        const char *name;
        bool tallennettu;
        qint64 left;
        qint64 top;
        qint64 leveys;
        qint64 korkeus;
        QRect naytto;
        QRect expected;
        int alaReuna = 0;
    };
    // A stored width or height of 0 falls back to the window's own 1011 by 700. Centring gives
    // (1920 - 1011) / 2 = 454 across and (1080 - 700) / 3 = 126 down; below the panel it is 30 +
    // 138 / 3 = 76. A stored top of 900 leaves 180, less than the minimum 380, so the top moves up
    // to 1080 - 380 = 700.
    const Case cases[] = {
        {"first run: 105 down, centred", false, 300, 300, 0, 0, QRect(0, 0, 1920, 1080), QRect(454, 105, 1011, 700)},
        {"stored frame", true, 40, 200, 1200, 800, QRect(0, 0, 1920, 1080), QRect(40, 200, 1200, 800)},
        {"stored top above the lowest top", true, 40, 20, 0, 0, QRect(0, 0, 1920, 1080), QRect(40, 100, 1011, 700)},
        {"stored left 1 is kept", true, 1, 200, 0, 0, QRect(0, 0, 1920, 1080), QRect(1, 200, 1011, 700)},
        {"stored left 0 is centred, the top at a third of the free height", true, 0, 200, 0, 0, QRect(0, 0, 1920, 1080), QRect(454, 126, 1011, 700)},
        {"so is a left below 0", true, -1, 100, 0, 0, QRect(0, 0, 1920, 1080), QRect(454, 126, 1011, 700)},
        {"settings without a place are centred", true, 0, 0, 0, 0, QRect(0, 0, 1920, 1080), QRect(454, 126, 1011, 700)},
        {"centred, at least 45 down", true, 0, 300, 0, 1000, QRect(0, 0, 1920, 1080), QRect(454, 45, 1011, 1000)},
        {"centred on the free area below a panel", true, 0, 300, 800, 600, QRect(0, 30, 1366, 738), QRect(283, 76, 800, 600)},
        {"first run on a small screen: never taller", false, 0, 0, 0, 0, QRect(0, 0, 1024, 600), QRect(6, 105, 1011, 495)},
        {"stored height taller than the screen is cut", true, 40, 200, 0, 2000, QRect(0, 0, 1920, 1080), QRect(40, 200, 1011, 880)},
        {"minimum height moves the top up", true, 40, 900, 0, 700, QRect(0, 0, 1920, 1080), QRect(40, 700, 1011, 380)},
        {"the frame's bottom edge stays on the screen", false, 0, 0, 0, 0, QRect(0, 20, 1366, 748), QRect(177, 125, 1011, 638), 5},
        {"also where the minimum height moves the top up", true, 40, 900, 0, 700, QRect(0, 0, 1920, 1080), QRect(40, 695, 1011, 380), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s.tallennettu = c.tallennettu;
        s.left = c.left;
        s.top = c.top;
        s.leveys = c.leveys;
        s.korkeus = c.korkeus;
        s.naytto = c.naytto;
        s.alaReuna = c.alaReuna;
        const QRect r = viikkoikkuna::avausSijoitus(s);
        EXPECT_EQ(r, c.expected);
        // QRect::bottom() is top + height - 1 on both sides, so they compare directly: 125 + 638 -
        // 1 + 5 = 767, the last pixel row of a screen that starts at 20 and is 748 high.
        EXPECT_LE(r.bottom() + c.alaReuna, c.naytto.bottom());
    }
}
