/*
 * Checks the arithmetic behind the year window without opening one: the layout for a given height,
 * the layout for a given scale, the click zones of the heading strip, and the year's text in both
 * directions. The cases are tables of inputs and expected pixels, so truncation and the exact
 * borders of the zones are pinned by number.
 */
#include "windows/vuosikalenteri.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The height decides and the width follows it. At 700 the month rows stand 210 apart instead of
// 194. At 653 the one extra pixel is too little to give three rows one each, so the months stay as
// designed while the window becomes 1285 wide.
TEST(Vuosikalenteri, ResizingFollowsTheHeight)
{
    const struct {
        const char *name;
        int korkeus;
        QSize ikkuna;
        std::array<int, 4> sarakkeet;
        std::array<int, 3> rivit;
        QSize kuukausi;
    } cases[] = {
        {"design", 652, {1284, 652}, {20, 334, 648, 962}, {73, 267, 461}, {302, 170}},
        {"height 700", 700, {1378, 700}, {20, 357, 695, 1032}, {73, 283, 493}, {325, 186}},
        {"height 653 truncates to the design", 653, {1285, 653}, {20, 334, 648, 962}, {73, 267, 461}, {302, 170}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const vuosikalenteri::Asettelu a = vuosikalenteri::venytetty(c.korkeus);
        EXPECT_EQ(a.ikkuna, c.ikkuna);
        // The heading keeps its height and font here whatever the window's height; muutaKokoa() is
        // the one that scales them.
        EXPECT_EQ(a.otsikonKorkeus, 49);
        EXPECT_EQ(a.otsikkoFontinKoko, 30);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            // Months fill the grid row by row: i = 6, July, is column 2 of row 1, at (648, 267) in
            // the design.
            EXPECT_EQ(a.kuukaudet.at(i), QRect(QPoint(c.sarakkeet.at(i % 4), c.rivit.at(i / 4)), c.kuukausi));
        }
    }
}

// Pixel measures are multiplied and then truncated: at 1.5 the heading's 49 becomes 73.5 and then
// 73, and the second row's 267 becomes 400. The font size is a double.
TEST(Vuosikalenteri, MuutaKokoaScalesTheWholeLayout)
{
    const struct {
        const char *name;
        double x;
        QSize ikkuna;
        int yla;
        int korkeus;
        double fontti;
        std::array<int, 4> sarakkeet;
        std::array<int, 3> rivit;
        QSize kuukausi;
    } cases[] = {
        {"1", 1, {1284, 652}, 12, 49, 30, {20, 334, 648, 962}, {73, 267, 461}, {302, 170}},
        {"1.5 truncates", 1.5, {1926, 978}, 18, 73, 45, {30, 501, 972, 1443}, {109, 400, 691}, {453, 255}},
        {"3", 3, {3852, 1956}, 36, 147, 90, {60, 1002, 1944, 2886}, {219, 801, 1383}, {906, 510}},
        {"6", 6, {7704, 3912}, 72, 294, 180, {120, 2004, 3888, 5772}, {438, 1602, 2766}, {1812, 1020}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const vuosikalenteri::Asettelu a = vuosikalenteri::muutaKokoa(c.x);
        EXPECT_EQ(a.ikkuna, c.ikkuna);
        EXPECT_EQ(a.otsikonYla, c.yla);
        EXPECT_EQ(a.otsikonKorkeus, c.korkeus);
        EXPECT_EQ(a.otsikkoFontinKoko, c.fontti);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a.kuukaudet.at(i), QRect(QPoint(c.sarakkeet.at(i % 4), c.rivit.at(i / 4)), c.kuukausi));
        }
    }
}

// The zones are the outer eighths without their borders. With a strip 800 wide, x = 99.5 steps
// back but x = 100 does nothing, and neither does x = 0 or a y equal to the strip's height of 49.
TEST(Vuosikalenteri, HeaderZonesAreStrict)
{
    using vuosikalenteri::Vyohyke;
    const struct {
        const char *name;
        double x;
        double y;
        double W;
        Vyohyke odotettu;
    } cases[] = {
        {"back", 100, 20, 1244, Vyohyke::Taakse},
        {"forward", 1200, 20, 1244, Vyohyke::Eteen},
        {"middle", 300, 20, 1244, Vyohyke::Ei},
        {"left edge", 0, 20, 1244, Vyohyke::Ei},
        {"at W/8", 100, 20, 800, Vyohyke::Ei},
        {"at W - W/8", 700, 20, 800, Vyohyke::Ei},
        {"just inside the back zone", 99.5, 20, 800, Vyohyke::Taakse},
        {"below the strip", 100, 49, 1244, Vyohyke::Ei},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vuosikalenteri::vyohyke(c.x, c.y, c.W, 49), c.odotettu);
    }
}

TEST(Vuosikalenteri, TitleAndTypedYear)
{
    EXPECT_EQ(vuosikalenteri::otsikko(2025), u"2025"_s);
    // The title names the year the months show, also before 1753.
    EXPECT_EQ(vuosikalenteri::otsikko(999), u"0999"_s);
    EXPECT_EQ(vuosikalenteri::otsikko(10000), u"10000"_s);
    EXPECT_EQ(vuosikalenteri::otsikko(0), u"0000"_s);
    // The sign comes in front of the four digits and does not take the place of one.
    EXPECT_EQ(vuosikalenteri::otsikko(-1), u"-0001"_s);

    EXPECT_EQ(vuosikalenteri::kirjoitettuVuosi(u"2030"_s), 2030);
    EXPECT_EQ(vuosikalenteri::kirjoitettuVuosi(u"0999"_s), 999);
    EXPECT_EQ(vuosikalenteri::kirjoitettuVuosi(u"203"_s), std::nullopt);
    EXPECT_EQ(vuosikalenteri::kirjoitettuVuosi(u""_s), std::nullopt);
    // Four characters, and a number parser would accept them, but one is not a digit.
    EXPECT_EQ(vuosikalenteri::kirjoitettuVuosi(u"+203"_s), std::nullopt);
}
