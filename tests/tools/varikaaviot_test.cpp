/*
 * Holds the table of text and background colours to a fixed list, entry by entry and in menu
 * order, and checks that a caption leads back to the same pair. Only the exact caption finds a
 * scheme.
 */
#include "tools/varikaaviot.h"

#include "common/printers.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Varikaaviot, SchemesInMenuOrderWithTheirColours)
{
    struct Case {
        QString kuvateksti;
        QRgb teksti;
        QRgb tausta;
    };
    const Case cases[] = {
        {u"Musta–valkoinen"_s, 0x000000, 0xFFFFFF},
        {u"Puna-kelta"_s, 0xA30001, 0xFFDE03},
        {u"Ruskeat"_s, 0x5A3938, 0xBBB592},
        {u"Siniset"_s, 0x4466E2, 0xD9EAFC},
        {u"Violetit"_s, 0xA76AAD, 0xE4C1D9},
        {u"Harmaat"_s, 0x676767, 0xC7C4BD},
        {u"Kelta-oranssi"_s, 0xE33800, 0xE3E600},
        {u"Kelta-ruskea"_s, 0x2A231C, 0xF1BE36},
        {u"Sini-ruskea"_s, 0x3E5C73, 0xB59574},
        {u"Vihreät"_s, 0x719F22, 0xC8DCA9},
        {u"Indigot"_s, 0x00053D, 0x91A1C2},
    };
    const auto &kaaviot = varikaaviot::kaaviot();
    // The sizes must match before the loop, which indexes both tables with one counter.
    ASSERT_EQ(std::size(cases), kaaviot.size());
    for (size_t i = 0; i < kaaviot.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.kuvateksti.toStdString());
        EXPECT_EQ(text::t(kaaviot[i].avain), c.kuvateksti);
        // QColor::fromRgb ignores the alpha bits, so a value written without them compares as an
        // opaque colour.
        EXPECT_EQ(kaaviot[i].teksti, QColor::fromRgb(c.teksti));
        EXPECT_EQ(kaaviot[i].tausta, QColor::fromRgb(c.tausta));
        const auto loydetty = varikaaviot::kaavioKuvatekstilla(c.kuvateksti);
        ASSERT_TRUE(loydetty.has_value());
        EXPECT_EQ(loydetty->teksti, QColor::fromRgb(c.teksti));
        EXPECT_EQ(loydetty->tausta, QColor::fromRgb(c.tausta));
    }
}

TEST(Varikaaviot, OtherCaptionsAreNoScheme)
{
    struct Case {
        const char *name;
        QString kuvateksti;
    };
    const Case cases[] = {
        {"the inverse toggle", u"Vastavärit"_s},
        {"a hyphen where the caption has an en dash", u"Musta-valkoinen"_s},
        {"another letter case", u"indigot"_s},
        {"the separator", u"-"_s},
        {"nothing", {}},
    };
    // The match is exact: a plain hyphen for the dash or a small first letter already finds
    // nothing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(varikaaviot::kaavioKuvatekstilla(c.kuvateksti).has_value());
    }
    // Ties the first case to the catalog: the caption refused above is the one the menu's toggle
    // really has.
    EXPECT_EQ(text::t(varikaaviot::vastavaritAvain), u"Vastavärit"_s);
}
