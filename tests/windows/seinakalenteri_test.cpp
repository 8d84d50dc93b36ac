/*
 * Checks the wall calendar's calculations as plain functions, without opening a window: fitting to
 * the screen, reading the typed year, stepping months, placing the background picture and
 * describing its file dialog. Sizes, years and months go in as values and the results are compared
 * with fixed numbers, so no test depends on the real screen or on another test. The larger tests
 * run a table of cases through one loop, where a new case is one more row.
 */
#include "windows/seinakalenteri.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Seinakalenteri, FittingToTheScreen)
{
    // The paper sizes are given by row: 0 is A2, 1 is A3, 2 is A4 and 3 is A5.
    struct Case {
        const char *name;
        int rivi;
        QSize vapaa;
        bool taysi;
        QSize ikkuna;
        int pysty; // maximum of the vertical bar, -1 hidden
        int vaaka;
        QSize kehys = {}; // the frame and menu bar around the content
    };
    // A bar's maximum is the full content size less the visible window. A2 is 1140 high: at 1079
    // the window gets 1079 - 80 = 999 and scrolls 141, while at 1080 it keeps its full height. A3
    // gives up 70 instead: 769 - 70 = 699, and 842 - 699 = 143. Across there is no such margin:
    // 1635 - 1600 = 35. A frame counts in height only once it exceeds the margin: 1000 - 90 = 910.
    const Case cases[] = {
        {"A2 on a 1080 high screen fits in height", 0, {1920, 1080}, false, {1635, 1140}, -1, -1},
        {"A2 on a 1079 high screen scrolls", 0, {1920, 1079}, false, {1635, 999}, 141, -1},
        {"A2 on a narrow screen scrolls across", 0, {1600, 1200}, false, {1600, 1140}, -1, 35},
        {"A2 at full size with the modifier", 0, {800, 600}, true, {1635, 1140}, -1, -1},
        {"A3 on a 769 high screen", 1, {1280, 769}, false, {1135, 699}, 143, -1},
        {"A3 on a 1029 wide screen", 1, {1029, 900}, false, {1029, 842}, -1, 106},
        {"A4 never scrolls", 2, {640, 480}, false, {802, 620}, -1, -1},
        {"A5", 3, {640, 480}, false, {580, 451}, -1, -1},
        // A window that scrolls leaves room for its frame and scrolls that much further.
        {"A2 across a narrow screen, framed", 0, {1600, 1200}, false, {1596, 1140}, -1, 39, {4, 60}},
        {"A2 down a low screen, with a taller frame than the margin", 0, {1920, 1000}, false, {1635, 910}, 230, -1, {4, 90}},
        {"A3 down a low screen, framed within the margin", 1, {1280, 769}, false, {1135, 699}, 143, -1, {2, 60}},
        {"a frame leaves a window of full size alone", 1, {1100, 900}, false, {1135, 842}, -1, -1, {4, 60}},
    };
    for (const Case &c : cases) {
        // All rows share the same expectations, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        const seinakalenteri::Sovitus s = seinakalenteri::sovita(c.rivi, c.vapaa, c.taysi, c.kehys);
        EXPECT_EQ(s.ikkuna, c.ikkuna);
        EXPECT_EQ(s.pystyNakyy, c.pysty >= 0);
        EXPECT_EQ(s.vaakaNakyy, c.vaaka >= 0);
        // The maximum of a hidden bar is left unchecked, as -1 only marks it hidden.
        if (c.pysty >= 0) {
            EXPECT_EQ(s.pystyMaksimi, c.pysty);
        }
        if (c.vaaka >= 0) {
            EXPECT_EQ(s.vaakaMaksimi, c.vaaka);
        }
    }
}

TEST(Seinakalenteri, YearOfTheFieldAndMonthSteps)
{
    EXPECT_EQ(seinakalenteri::kentanVuosi(u"2015"_s), 2015);
    EXPECT_EQ(seinakalenteri::kentanVuosi(u"0012"_s), 12);
    EXPECT_EQ(seinakalenteri::kentanVuosi(QString()), 0);
    EXPECT_EQ(seinakalenteri::kentanVuosi(u"-44"_s), -44);
    EXPECT_EQ(seinakalenteri::kentanVuosi(u"12345"_s), 12345);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(seinakalenteri::seuraava({12, 2025}), (seinakalenteri::Kuukausi {1, 2026}));
    EXPECT_EQ(seinakalenteri::edellinen({1, 2025}), (seinakalenteri::Kuukausi {12, 2024}));
    EXPECT_EQ(seinakalenteri::seuraava({5, 2025}), (seinakalenteri::Kuukausi {6, 2025}));
    EXPECT_EQ(seinakalenteri::otsikko(5, 2025), u"Kuukausikalenteri Toukokuu 2025"_s);
}

// The arrow keys' month step over the year's end starts from the year typed into the field; one
// within the year keeps the page's year.
TEST(Seinakalenteri, TheArrowKeysMonthStep)
{
    struct Tapaus {
        const char *nimi;
        seinakalenteri::Kuukausi sivu;
        int kentta;
        int suunta;
        seinakalenteri::NuolenAskel odotettu;
    };
    // Over the year's end the typed year is the base: 2030 gives December 2029 going back and
    // January 2031 going on. Without a typed year the base is 0, hence -1.
    const Tapaus tapaukset[] = {
        {"back from January, 2030 typed", {1, 2025}, 2030, -1, {{12, 2029}, true}},
        {"on from December, 2030 typed", {12, 2025}, 2030, 1, {{1, 2031}, true}},
        {"back from January, the field as shown", {1, 2025}, 2025, -1, {{12, 2024}, true}},
        {"back within the year keeps the page's year", {5, 2025}, 2030, -1, {{4, 2025}, false}},
        {"on within the year keeps the page's year", {11, 2025}, 2030, 1, {{12, 2025}, false}},
        {"an empty field reads 0", {1, 2025}, 0, -1, {{12, -1}, true}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const seinakalenteri::NuolenAskel a = seinakalenteri::nuolenAskel(t.sivu, t.kentta, t.suunta);
        EXPECT_EQ(a.kuukausi, t.odotettu.kuukausi);
        EXPECT_EQ(a.yliVuoden, t.odotettu.yliVuoden);
    }
}

TEST(Seinakalenteri, TheBackgroundPictureFillsTheWindowOnOneSide)
{
    struct Tapaus {
        const char *nimi;
        QSize ikkuna;
        QSize kuva;
        seinakalenteri::Taustasovitus odotettu;
    };
    // The scaled picture is centred on the side that overflows: 451 * 4000 / 3000 becomes 602
    // wide, and (580 - 602) / 2 = -11. One that ends up narrower than the window, such as 620 in
    // 802, stays at offset 0.
    const Tapaus tapaukset[] = {
        {"landscape takes the height", {580, 451}, {4000, 3000}, {{602, 451}, {-11, 0}}},
        {"wide landscape narrower than the window", {580, 451}, {4000, 1000}, {{1804, 451}, {-612, 0}}},
        {"portrait takes the width", {580, 451}, {3000, 4000}, {{580, 773}, {0, -161}}},
        {"square takes the height", {802, 620}, {100, 100}, {{620, 620}, {0, 0}}},
        {"no picture", {580, 451}, {0, 0}, {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(seinakalenteri::sovitaTausta(t.ikkuna, t.kuva), t.odotettu);
    }
}

// The background picture's dialog lists JPEG, PNG and TIFF together, as one choice.
TEST(Seinakalenteri, TheBackgroundPictureDialogTakesTheThreeTypesTogether)
{
    // Only the returned description is examined, so no dialog has to be answered here.
    const platform::dialogs::FileDialog kysely = seinakalenteri::taustakuvanKysely();
    EXPECT_EQ(kysely.kind, platform::dialogs::FileDialog::Kind::Open);
    EXPECT_EQ(kysely.filter, u"Kuvat (*.jpg *.jpeg *.png *.tif *.tiff)"_s);
    EXPECT_TRUE(kysely.title.isEmpty());
}
