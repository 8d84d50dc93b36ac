/*
 * Checks the rules that turn typed settings text and stored numbers into allowed values. The two
 * functions for hours return an optional: a string is the text to put in place of what was typed,
 * nullopt leaves it alone. The others give a plain result, falling back to a limit or a null
 * pointer on bad input.
 */
#include "settings/asetussaannot.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Asetussaannot, HoursShownAreKeptWithinOneToTwentyFour)
{
    struct Case {
        const char *name;
        QString teksti;
        std::optional<QString> tulos;
    };
    const Case cases[] = {
        {"zero becomes one", u"0"_s, u"1"_s},
        {"empty becomes one", u""_s, u"1"_s},
        {"21 can be typed", u"21"_s, std::nullopt},
        {"23 can be typed", u"23"_s, std::nullopt},
        {"24 stays", u"24"_s, std::nullopt},
        {"25 becomes 24", u"25"_s, u"24"_s},
        {"99 becomes 24", u"99"_s, u"24"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional differs from one holding the same text, so rewriting 24 as 24 would
        // fail.
        EXPECT_EQ(asetussaannot::tunnitKirjoitettaessa(c.teksti), c.tulos);
    }
}

// The latest start is 24 minus the hours shown: with 8 hours, 20 becomes 24 - 8 = 16, while 16
// itself is left alone.
TEST(Asetussaannot, FirstHourLeavesRoomForTheHoursShown)
{
    struct Case {
        const char *name;
        QString teksti;
        int tunnit;
        std::optional<QString> tulos;
    };
    const Case cases[] = {
        {"12 hours, 15 becomes 12", u"15"_s, 12, u"12"_s},
        {"8 hours, 20 becomes 16", u"20"_s, 8, u"16"_s},
        {"24 hours, any start becomes 0", u"3"_s, 24, u"0"_s},
        {"8 hours, 16 stays", u"16"_s, 8, std::nullopt},
        {"negative becomes 00", u"-1"_s, 8, u"00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asetussaannot::alkuKirjoitettaessa(c.teksti, c.tunnit), c.tulos);
    }
    EXPECT_EQ(asetussaannot::alkuTekstina(7), u"07"_s);
    EXPECT_EQ(asetussaannot::alkuTekstina(12), u"12"_s);
}

// A fraction is cut, not rounded: 10.9 gives 10, not 11.
TEST(Asetussaannot, TransferNumbersAreWholeAndAtLeastOne)
{
    struct Case {
        const char *name;
        QString teksti;
        int tulos;
    };
    const Case cases[] = {
        {"fraction cut", u"10.9"_s, 10},
        {"zero is one", u"0"_s, 1},
        {"empty is one", u""_s, 1},
        {"negative is one", u"-5"_s, 1},
        {"plain", u"7"_s, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asetussaannot::siirtoluku(c.teksti), c.tulos);
    }
}

TEST(Asetussaannot, SliderAndOpacity)
{
    // Percent divided by 100, with a floor of 0.1: 5 gives 0.1 instead of 0.05.
    EXPECT_DOUBLE_EQ(asetussaannot::lapinakyvyys(60), 0.6);
    EXPECT_DOUBLE_EQ(asetussaannot::lapinakyvyys(5), 0.1);
    EXPECT_EQ(asetussaannot::prosenttiteksti(60), u"60 %"_s);
    // Zero maps to 100, not to the low end; 0.756 is 75.6 percent, rounded to 76.
    EXPECT_EQ(asetussaannot::liukuarvo(0), 100);
    EXPECT_EQ(asetussaannot::liukuarvo(0.756), 76);
}

// The results are pointers to members. Indices outside 0 to 29 give nullptr, so a caller must test
// before applying one to an object.
TEST(Asetussaannot, SwatchesIndexTheColourSettings)
{
    prefs::ViikkokalenteriModuuli m;
    EXPECT_EQ(asetussaannot::varinJasen(0), &prefs::ViikkokalenteriModuuli::gvari_selain_pohja);
    EXPECT_EQ(asetussaannot::varinJasen(19), &prefs::ViikkokalenteriModuuli::gvari_zidoziv_pohja);
    EXPECT_EQ(asetussaannot::varinJasen(29), &prefs::ViikkokalenteriModuuli::gvari_Vuosikale_Pohjavari);
    EXPECT_EQ(asetussaannot::varinJasen(30), nullptr);
    EXPECT_EQ(asetussaannot::varinJasen(-1), nullptr);
}
