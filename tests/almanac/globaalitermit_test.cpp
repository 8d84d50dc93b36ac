/*
 * Checks the colour, line-break and date helpers of globaalitTermit by feeding them literal input
 * and comparing the results. The line-break and date tests run tables of named rows, and each
 * row's name is traced so that a failure tells which input broke. Both tables have a row for empty
 * input.
 */
#include "almanac/globaalitermit.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GlobaalitTermit, MikaNSvariGivesDeviceRgbWithFullAlpha)
{
    // The alpha of 40 must not survive: the result is expected to be fully opaque.
    const QColor c = globaalitTermit::MikaNSvari(QColor(255, 128, 0, 40));
    EXPECT_EQ(c.spec(), QColor::Rgb);
    EXPECT_NEAR(c.redF(), 1.0, 1e-4);
    EXPECT_NEAR(c.greenF(), 128.0 / 255.0, 1e-4);
    EXPECT_NEAR(c.blueF(), 0.0, 1e-4);
    EXPECT_EQ(c.alphaF(), 1.0f);
    // The 8-bit components come back unchanged.
    EXPECT_EQ(c.rgb(), QColor(255, 128, 0).rgb());
}

TEST(GlobaalitTermit, MikaNSvariReadsOtherSpecsAsRgb)
{
    // Hue 120 at full saturation and value is pure green, so the RGB result must be 0, 255, 0.
    const QColor hsv = QColor::fromHsv(120, 255, 255);
    EXPECT_EQ(globaalitTermit::MikaNSvari(hsv).rgb(), QColor(0, 255, 0).rgb());
}

TEST(GlobaalitTermit, KorjaaEndoflineMakesEveryBreakOneLf)
{
    struct Case {
        const char *name;
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"CR LF", u"a\r\nb"_s, u"a\nb"_s},
        {"LF CR", u"a\n\rb"_s, u"a\nb"_s},
        {"CR alone", u"a\rb"_s, u"a\nb"_s},
        {"LF alone", u"a\nb"_s, u"a\nb"_s},
        {"CR LF CR LF: the LF CR in the middle goes first", u"a\r\n\r\nb"_s, u"a\n\nb"_s},
        {"CR LF CR is one break", u"a\r\n\rb"_s, u"a\nb"_s},
        {"two CRs", u"a\r\rb"_s, u"a\n\nb"_s},
        {"breaks at both ends", u"\r\na\r"_s, u"\na\n"_s},
        {"non-ASCII text around the break", u"päivä\r\n”ö”"_s, u"päivä\n”ö”"_s},
        {"empty text", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A null and an empty QString compare equal, so the empty row accepts either.
        EXPECT_EQ(globaalitTermit::KorjaaEndofline(c.in), c.out);
    }
}

TEST(GlobaalitTermit, MuunnaPaivaysGivesTwoDigitDayAndMonth)
{
    struct Case {
        const char *name;
        QString in;
        QString out;
    };
    // Day and month are padded to two digits but the year is not, so 0999 comes out as 999.
    const Case cases[] = {
        {"5 March 2024", u"5.3.2024"_s, u"05.03.2024"_s},
        {"10 December 2024", u"10.12.2024"_s, u"10.12.2024"_s},
        {"already padded", u"05.03.2024"_s, u"05.03.2024"_s},
        {"SQL date", u"2024-03-05"_s, u"05.03.2024"_s},
        {"year before 1000 keeps its digits", u"1.1.0999"_s, u"01.01.999"_s},
        {"not a date", u"kokous"_s, QString()},
        {"no such day", u"31.2.2024"_s, QString()},
        {"empty text", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(globaalitTermit::MuunnaPaivaysPaKuVuosFormaatiksi(c.in), c.out);
    }
}

TEST(GlobaalitTermit, MuunnaPaivaysReadsBackTheShortDate)
{
    // The special-day toggle writes the short date and compares the three parts of this result.
    const QStringList parts = globaalitTermit::MuunnaPaivaysPaKuVuosFormaatiksi(u"29.2.2028").split(u'.');
    EXPECT_EQ(parts, (QStringList {u"29"_s, u"02"_s, u"2028"_s}));
    // Splitting an empty string still gives one empty part, so a caller must check the number of
    // parts before it reads a month or year.
    EXPECT_EQ(globaalitTermit::MuunnaPaivaysPaKuVuosFormaatiksi(u"ei päivä").split(u'.'), QStringList {QString()});
}
