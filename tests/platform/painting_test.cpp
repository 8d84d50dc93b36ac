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

} // namespace
