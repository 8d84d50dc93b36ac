#include "windows/seinakalenteri.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Seinakalenteri, FittingToTheScreen)
{
    struct Case {
        const char *name;
        int rivi;
        QSize vapaa;
        bool taysi;
        QSize ikkuna;
        int pysty; // maximum of the vertical bar, -1 hidden
        int vaaka;
    };
    const Case cases[] = {
        {"A2 on a 1080 high screen fits in height", 0, {1920, 1080}, false, {1635, 1140}, -1, -1},
        {"A2 on a 1079 high screen scrolls", 0, {1920, 1079}, false, {1635, 999}, 141, -1},
        {"A2 on a narrow screen scrolls across", 0, {1600, 1200}, false, {1600, 1140}, -1, 35},
        {"A2 at full size with the modifier", 0, {800, 600}, true, {1635, 1140}, -1, -1},
        {"A3 on a 769 high screen", 1, {1280, 769}, false, {1135, 699}, 143, -1},
        {"A3 on a 1029 wide screen", 1, {1029, 900}, false, {1029, 842}, -1, 106},
        {"A4 never scrolls", 2, {640, 480}, false, {802, 620}, -1, -1},
        {"A5", 3, {640, 480}, false, {580, 451}, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const seinakalenteri::Sovitus s = seinakalenteri::sovita(c.rivi, c.vapaa, c.taysi);
        EXPECT_EQ(s.ikkuna, c.ikkuna);
        EXPECT_EQ(s.pystyNakyy, c.pysty >= 0);
        EXPECT_EQ(s.vaakaNakyy, c.vaaka >= 0);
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
    EXPECT_EQ(seinakalenteri::seuraava({12, 2025}), (seinakalenteri::Kuukausi {1, 2026}));
    EXPECT_EQ(seinakalenteri::edellinen({1, 2025}), (seinakalenteri::Kuukausi {12, 2024}));
    EXPECT_EQ(seinakalenteri::seuraava({5, 2025}), (seinakalenteri::Kuukausi {6, 2025}));
    EXPECT_EQ(seinakalenteri::otsikko(5, 2025), u"Kuukausikalenteri Toukokuu 2025"_s);
}

TEST(Seinakalenteri, TheBackgroundPictureFillsTheWindowOnOneSide)
{
    struct Tapaus {
        const char *nimi;
        QSize ikkuna;
        QSize kuva;
        seinakalenteri::Taustasovitus odotettu;
    };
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
    const platform::dialogs::FileDialog kysely = seinakalenteri::taustakuvanKysely();
    EXPECT_EQ(kysely.kind, platform::dialogs::FileDialog::Kind::Open);
    EXPECT_EQ(kysely.filter, u"Kuvat (*.jpg *.jpeg *.png *.tif *.tiff)"_s);
    EXPECT_TRUE(kysely.title.isEmpty());
}
