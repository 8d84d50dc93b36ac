/*
 * Feeds plain numbers to two layout calculations and compares the sizes they return, so no window
 * is built. `vanha` fits a planner window to a screen: it settles the width first, and the
 * calendar's height, the block's top and the window's height follow from that width. `jaa` divides
 * a given height between the calendar and the block, and returns a value only for what has to be
 * set. Both report whether another pass is needed, `vanha` through `muuttui` and `jaa` through
 * `toinenKierros`.
 */
#include "windows/korkeussovitus.h"

#include <gtest/gtest.h>

using namespace korkeussovitus;

namespace
{

// The planner as laid out: 330 wide, the calendar 28 narrower than the window.
VanhaSyote syote(int naytto, int leveys, int korkeus, int vaadittava, double sivusuhde = 0)
{
    VanhaSyote s;
    s.naytto = naytto;
    s.leveys = leveys;
    s.korkeus = korkeus;
    s.vaadittavaKorkeus = vaadittava;
    // Left at 0, the ratio counts as unknown, and a window too tall for the screen gets the fixed
    // width of 250.
    s.sivusuhde = sivusuhde;
    s.kalenterinReuna = 28;
    s.minLeveys = 190;
    s.maxLeveys = 2500;
    s.minKorkeus = 190;
    s.maxKorkeus = 1200;
    return s;
}

} // namespace

TEST(Korkeussovitus, OwnFitChoosesTheWidthByTheScreen)
{
    struct Case {
        const char *name;
        VanhaSyote s;
        int leveys;
        bool muuttui;
    };
    // Content of a 330 × 360 window with a block needing 100: 30 + 327.92 + 110 = 467.92.
    const Case cases[] = {
        {"fits", syote(1000, 330, 360, 100), 330, false},
        {"short by under a pixel counts as fitting", syote(467, 330, 360, 100), 330, false},
        {"short by a pixel narrows by a pixel", syote(466, 330, 360, 100), 329, true},
        {"too narrow to narrow gets 250, wider than before", syote(300, 200, 400, 300), 250, true},
        {"taller than the screen, ratio unknown: 250", syote(1000, 330, 950, 100), 250, true},
        {"taller than the screen, ratio known: the ratio's width", syote(1000, 330, 950, 100, 1.2), 726, true},
        {"wider than the ratio allows", syote(1000, 800, 400, 100, 1.2), 726, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const VanhaTulos t = vanha(c.s);
        EXPECT_EQ(t.leveys, c.leveys);
        EXPECT_EQ(t.muuttui, c.muuttui);
        // The intermediate height is set only when the window is both too wide and too tall, which
        // none of these cases is.
        EXPECT_FALSE(t.valikorkeus);
    }
}

TEST(Korkeussovitus, OwnFitStacksTheBlockUnderTheCalendarAndEndsThirtyBelowIt)
{
    const VanhaTulos t = vanha(syote(1000, 330, 360, 100));
    EXPECT_EQ(t.kalenterinKorkeus, 213); // 302 × 0.70833
    EXPECT_EQ(t.lohkonYla, 257); // 213 + 360/12 + 14
    EXPECT_EQ(t.lohkonKorkeus, 100);
    EXPECT_EQ(t.korkeus, t.lohkonYla + t.lohkonKorkeus + 30);
}

TEST(Korkeussovitus, TooWideAndTooTallTheWindowTakesTheScreenLessAHundredFirst)
{
    // Limit (600 − 80) / 1.2 = 433.3; the content needs 700 of 600.
    const VanhaTulos t = vanha(syote(600, 500, 500, 200, 1.2));
    // An assertion that stops the test, since the next line reads the optional's value.
    ASSERT_TRUE(t.valikorkeus);
    EXPECT_EQ(*t.valikorkeus, 500);
    EXPECT_EQ(t.leveys, 376); // 500 / 1.2 − 40
    // (376 − 28) × 0.70833 = 246.5: the calendar is measured from the new width, not from the 500
    // passed in.
    EXPECT_EQ(t.kalenterinKorkeus, 246);
    EXPECT_EQ(t.lohkonYla, 301); // with the height of 500 set before
    EXPECT_EQ(t.korkeus, 531);
    EXPECT_TRUE(t.muuttui);
}

TEST(Korkeussovitus, AWidthHeldByTheLimitsIsNoChange)
{
    // At the ratio's limit the fit asks for the same width again: no further pass.
    VanhaSyote s = syote(1000, 726, 400, 100, 1.2);
    EXPECT_EQ(vanha(s).leveys, 726);
    EXPECT_FALSE(vanha(s).muuttui);
    // A window kept from changing its width (min = max = width) is still fitted in height.
    s = syote(300, 200, 400, 300);
    // With the usual limits this input widens to 250, as in the first test. Here the limits hold
    // it at 200, and `muuttui` must compare the width after they are applied; otherwise it would
    // ask for a pass that can change nothing.
    s.minLeveys = s.maxLeveys = 200;
    const VanhaTulos t = vanha(s);
    EXPECT_EQ(t.leveys, 200);
    EXPECT_FALSE(t.muuttui);
    EXPECT_EQ(t.korkeus, t.lohkonYla + 300 + 30);
}

TEST(Korkeussovitus, ShareFollowsTheProportionOfTheCalendar)
{
    struct Case {
        const char *name;
        Syote s;
        int kalenteri;
        bool toinenKierros;
    };
    // The share is the third number over the sum of the third and fourth, and the 2.5 % is taken
    // from the whole height. For the second case 400 / 500 = 0.8, and 388 × 0.8 − 9.7 = 300.7, so
    // 300. For the third 300 × 0.508 − 7.5 = 144.98, so 144; 173 / 144 = 1.2 is out of proportion,
    // and 173 / 1.35 gives 128.
    const Case cases[] = {
        // Share 0.5 of 400 less 2.5 %: 190; 257 / 190 = 1.353 lies in 1.35…1.36.
        {"in proportion: the share stays", {400, 257, 200, 200, 0}, 190, true},
        // 390 / 300 = 1.3: corrected to 390 / 1.35, no pass for the ratio; height and top on target.
        {"1.3: corrected without a pass", {388, 390, 400, 100, 318}, 288, false},
        {"1.2: corrected with a pass", {300, 173, 400, 387, 154}, 128, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = jaa(c.s);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->kalenterinKorkeus, c.kalenteri);
        EXPECT_EQ(t->toinenKierros, c.toinenKierros);
    }
}

TEST(Korkeussovitus, ShareCorrectsHeightAndTopOnlyBeyondTheirTolerances)
{
    struct Case {
        const char *name;
        int korkeus;
        int yla;
        std::optional<int> uusiKorkeus;
        std::optional<int> uusiYla;
        bool toinenKierros;
    };
    // The target height is 390 and the block's top 318 (318.17 … 318.25).
    const Case cases[] = {
        {"on target", 388, 318, std::nullopt, std::nullopt, false},
        {"height off by 3: set, no pass", 387, 318, 390, std::nullopt, false},
        {"height off by 4: set, no pass", 386, 318, 390, std::nullopt, false},
        {"height off by 5: set with a pass", 385, 318, 390, std::nullopt, true},
        {"top off by under 2: kept", 388, 319, std::nullopt, std::nullopt, false},
        {"top off by 3: set, no pass", 388, 321, std::nullopt, 318, false},
        {"top off by 4: set with a pass", 388, 322, std::nullopt, 318, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = jaa({c.korkeus, 390, 400, 100, c.yla});
        ASSERT_TRUE(t);
        // An empty optional means the present value is kept, so a correction within tolerance must
        // not come back as a number equal to the old one.
        EXPECT_EQ(t->korkeus, c.uusiKorkeus);
        EXPECT_EQ(t->lohkonYla, c.uusiYla);
        EXPECT_EQ(t->toinenKierros, c.toinenKierros);
    }
}

TEST(Korkeussovitus, ShareOfNothingLeavesTheSizes)
{
    // Both parts are zero, so there is no sum to take a share of, and the result is empty.
    EXPECT_FALSE(jaa({400, 300, 0, 0, 200}));
}
