#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QFontInfo>

using namespace Qt::StringLiterals;

namespace
{

TEST(Painting, NamedFontsChooseAFacesFamilyAndWeight)
{
    struct Case {
        const char *name;
        QString fontName;
        QString family;
        bool bold;
    };
    const Case cases[] = {
        {"a face of a family", u"PT Sans Narrow Bold"_s, u"PT Sans Narrow"_s, true},
        {"a family", u"PT Sans Narrow"_s, u"PT Sans Narrow"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont fontti = platform::painting::namedFont(c.fontName, 9);
        EXPECT_EQ(fontti.family(), c.family);
        EXPECT_EQ(fontti.bold(), c.bold);
        EXPECT_EQ(fontti.pixelSize(), 9);
        // The face is installed (fonts-paratype), so the font is matched exactly.
        EXPECT_EQ(QFontInfo(fontti).family(), c.family);
    }
}

TEST(Painting, FittingSizeIsTheLargestThatFits)
{
    const QFont fontti = platform::painting::pixelFont(u"DejaVu Sans"_s, 10);
    const QString teksti = u"Perjantai 18. Joulukuuta 2026"_s;
    const auto leveys = [&](int koko) {
        QFont f = fontti;
        f.setPixelSize(koko);
        return platform::painting::textWidth(f, teksti);
    };
    struct Case {
        const char *name;
        qreal maxWidth;
        int expected;
    };
    const Case cases[] = {
        {"room for the largest", leveys(38) + 50, 38},
        {"exactly the width of 30", leveys(30), 30},
        {"a little less than 30", leveys(30) - 0.5, 29},
        {"no room at all", 1, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::painting::fittingPixelSize(fontti, teksti, c.maxWidth, 38), c.expected);
    }
}

} // namespace
