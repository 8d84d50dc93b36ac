/*
 * Pins how the chosen paper, given by its row in the list, changes the year page: how much tighter
 * or looser it is set, and how large the view becomes on a given screen with or without scroll
 * bars. Rows outside the list behave like A4 in both.
 */
#include "windows/vuosikalepaperi.h"

#include <gtest/gtest.h>

using vuosikalepaperi::Sovitus;

TEST(Vuosikalepaperi, EachPaperSpacesThePage)
{
    const struct {
        const char *name;
        int paperi;
        int tiivistys;
    } cases[] = {
        {"A5", 0, 5},
        {"A4", 1, 0},
        {"A3", 2, -12},
        {"A2", 3, -24},
        {"a row no list has", 7, 0},
        {"a negative row", -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vuosikalepaperi::tiivistys(c.paperi), c.tiivistys);
    }
}

// A3 gives up 80 across and 130 down when the screen is too small: 1000 × 800 leaves 920 × 670,
// and the bars get 1060 − 920 = 140 and 901 − 670 = 231. A2 gives up 80 and 60, and its bars reach
// 50 and 44 further: 1430 − 920 + 50 = 560 and 1216 − 740 + 44 = 520. Width and height are decided
// apart from each other.
TEST(Vuosikalepaperi, TheLargePapersShrinkToTheScreenWithScrollBars)
{
    const struct {
        const char *name;
        int paperi;
        QSize vapaa;
        bool taysi;
        Sovitus odotettu;
    } cases[] = {
        {"A3 on 1000 x 800", 2, QSize(1000, 800), false, {QSize(920, 670), true, 140, true, 231}},
        {"A2 on 1000 x 800", 3, QSize(1000, 800), false, {QSize(920, 740), true, 560, true, 520}},
        {"A3, a width just short", 2, QSize(1059, 2000), false, {QSize(979, 901), true, 81, false, 0}},
        {"A3, the full width", 2, QSize(1060, 2000), false, {QSize(1060, 901), false, 0, false, 0}},
        {"A3, a height just short", 2, QSize(2000, 900), false, {QSize(1060, 770), false, 0, true, 131}},
        {"A3, the full height", 2, QSize(2000, 901), false, {QSize(1060, 901), false, 0, false, 0}},
        {"A2, a width just short", 3, QSize(1429, 2000), false, {QSize(1349, 1216), true, 131, false, 0}},
        {"A2, the full width", 3, QSize(1430, 2000), false, {QSize(1430, 1216), false, 0, false, 0}},
        // Taller than the screen, yet no bar: the height stays full down to 1156.
        {"A2 on a height of 1156", 3, QSize(2000, 1156), false, {QSize(1430, 1216), false, 0, false, 0}},
        {"A2 on a height of 1155", 3, QSize(2000, 1155), false, {QSize(1430, 1095), false, 0, true, 165}},
        {"Option: A2 full on a small screen", 3, QSize(1000, 800), true, {QSize(1430, 1216), false, 0, false, 0}},
        {"A4 keeps the window", 1, QSize(500, 400), false, {}},
        {"A5 keeps the window", 0, QSize(500, 400), false, {}},
        {"a row no list has keeps the window", 9, QSize(500, 400), false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A default Sovitus, written {} in the table, is the answer that leaves the window as it
        // is.
        EXPECT_EQ(vuosikalepaperi::sovita(c.paperi, c.vapaa, c.taysi), c.odotettu);
    }
}
