/*
 * Checks the functions that turn settings into text and back: numbers, truth values, colours,
 * versions, file references, Base64 and free text. Text that cannot be read mostly gives a fixed
 * fallback, such as 0, black, grey or an empty path; tekstiVariksi instead returns an empty
 * optional. Where a writer and a reader form a pair, the written text is read again and compared
 * with what went in. The version test needs an App to fill, and the file reference test a real
 * file on disk.
 */
#include "state/codecs.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QFile>

#include <limits>

using namespace Qt::StringLiterals;

// Reading starts at the very first character and stops at the first one that does not belong to
// the number. So " 5" gives 0, as the blank is not skipped, and ".9" gives 0, as no digit comes
// before the point. A number beyond 64 bits stops at the nearest limit and does not wrap.
TEST(Codecs, IntegerFormReadsTheLeadingNumberTruncated)
{
    struct Case {
        const char *name;
        QString text;
        qint64 expected;
    };
    const Case cases[] = {
        {"plain", u"42"_s, 42},
        {"negative", u"-120"_s, -120},
        {"fraction truncated", u"2.9"_s, 2},
        {"negative fraction toward zero", u"-2.9"_s, -2},
        {"letters after the number", u"12abc"_s, 12},
        {"comma ends the number", u"1,5"_s, 1},
        {"empty", u""_s, 0},
        {"letters only", u"abc"_s, 0},
        {"sign only", u"-"_s, 0},
        {"blank before", u" 5"_s, 0},
        {"plus sign", u"+7"_s, 7},
        {"fraction only", u".9"_s, 0},
        {"too large saturates", u"99999999999999999999999"_s, std::numeric_limits<qint64>::max()},
        {"too small saturates", u"-99999999999999999999999"_s, std::numeric_limits<qint64>::min()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prefs::kokonaisluku(c.text), c.expected);
    }
}

TEST(Codecs, DecimalFormsUseAPointWhateverTheLocale)
{
    struct Case {
        const char *name;
        QString text;
        // What desimaaliluku gives, which knows only the point; local is from
        // paikallinenDesimaaliluku, which takes a comma too. "1,5" is thus 1 for the first and 1.5
        // for the second.
        double plain;
        double local;
    };
    // The -0 is an integer and so plain zero; the comparison takes both signs of zero as equal
    // anyway. In the last case a 1 and 400 zeros go past the largest double, about 1.8e308, and
    // give 0, neither infinity nor a limit as with integers.
    const Case cases[] = {
        {"fraction kept", u"42.5"_s, 42.5, 42.5},
        {"letters after", u"9abc"_s, 9, 9},
        {"decimal comma", u"1,5"_s, 1, 1.5},
        {"negative comma", u"-0,25"_s, -0, -0.25},
        {"empty", u""_s, 0, 0},
        {"fraction only", u".5"_s, 0.5, 0.5},
        {"overflow", u"1" + QString(400, u'0'), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(prefs::desimaaliluku(c.text), c.plain);
        EXPECT_DOUBLE_EQ(prefs::paikallinenDesimaaliluku(c.text), c.local);
    }
}

TEST(Codecs, DecimalTextReadsBackExactly)
{
    // 1e-7 and 3.0e12 are here because number formatting readily turns to an exponent for such
    // sizes, and the text must have none. The value read back is compared exactly, not within a
    // tolerance.
    for (const double value : {0.0, 8.5, -1.25, 0.1, 1e-7, 123456789.125, 3.0e12}) {
        SCOPED_TRACE(value);
        const QString text = prefs::desimaaliteksti(value);
        EXPECT_FALSE(text.contains(u',')) << text.toStdString();
        EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
        EXPECT_EQ(prefs::desimaaliluku(text), value);
    }
    // Kept out of the loop because NaN does not equal itself and could not pass the comparison
    // there.
    EXPECT_EQ(prefs::desimaaliteksti(std::numeric_limits<double>::quiet_NaN()), u"0"_s);
}

TEST(Codecs, TotuusarvoIsTrueOnlyForOne)
{
    struct Case {
        QString text;
        bool expected;
    };
    // The text is compared as a whole and not read as a number: "01" and "1 " are false although
    // they hold a 1.
    const Case cases[] = {{u"1"_s, true}, {u"0"_s, false}, {u""_s, false}, {u"true"_s, false}, {u"01"_s, false}, {u"1 "_s, false}, {u" 1"_s, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(prefs::totuusarvo(c.text), c.expected);
    }
    EXPECT_EQ(prefs::totuusarvo(true), u"1"_s);
    EXPECT_EQ(prefs::totuusarvo(false), u"0"_s);
}

// The number of parts decides: three are red, green and blue, one serves for all three, and two or
// four give black. Fractions are cut, 12.9 to 12, and values are held within 0 and 255, so 300
// becomes 255 and -5 becomes 0.
TEST(Codecs, RgbTextReadsThreePartsOneGreyOrBlack)
{
    struct Case {
        const char *name;
        QString text;
        QColor expected;
    };
    const Case cases[] = {
        {"three parts", u"10;20;30"_s, QColor(10, 20, 30)},
        {"truncated not rounded", u"12.9;0;255"_s, QColor(12, 0, 255)},
        {"invisible characters", u"126;126;126"_s, QColor(0x7E7E7E)},
        {"one part is a grey", u"128"_s, QColor(128, 128, 128)},
        {"two parts", u"10;20"_s, QColor(Qt::black)},
        {"four parts", u"10;20;30;40"_s, QColor(Qt::black)},
        {"empty", u""_s, QColor(Qt::black)},
        {"out of range clamped", u"300;-5;20"_s, QColor(255, 0, 20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prefs::StringiVariksi(c.text), c.expected);
    }
}

TEST(Codecs, RgbTextLeavesAlphaOut)
{
    // The alpha of 40 is not written, so the colour read back on the next line is opaque.
    EXPECT_EQ(prefs::VariStringiksi(QColor(126, 126, 126, 40)), u"126;126;126"_s);
    EXPECT_EQ(prefs::StringiVariksi(prefs::VariStringiksi(QColor(1, 2, 3, 40))), QColor(1, 2, 3));
}

TEST(Codecs, DeviceColourText)
{
    const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    struct Case {
        const char *name;
        QString text;
        QColor expected;
    };
    // Fewer than three parts give the grey. A fourth part is passed over here, whereas
    // StringiVariksi turns four parts into black.
    const Case cases[] = {
        {"three fractions", u"0.25|0.5|1"_s, QColor::fromRgbF(0.25f, 0.5f, 1.0f)},
        {"decimal commas of older files", u"0,25|0,5|1"_s, QColor::fromRgbF(0.25f, 0.5f, 1.0f)},
        {"fourth part ignored", u"0.25|0.5|1|0.1"_s, QColor::fromRgbF(0.25f, 0.5f, 1.0f)},
        {"empty", u""_s, grey},
        {"two parts", u"0.1|0.2"_s, grey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prefs::NSColorVariksi(c.text), c.expected);
    }
    // An invalid colour is written as an empty text, which reads as the grey, so it does not come
    // back as invalid.
    EXPECT_EQ(prefs::NSColorStringiksi(QColor()), QString());
    EXPECT_EQ(prefs::NSColorVariksi(prefs::NSColorStringiksi(QColor())), grey);
    EXPECT_EQ(prefs::NSColorStringiksi(grey).count(u'|'), 2);
    // A component is stored in 65535 steps, and 0.00002 is 1.3 of them, kept as 1. Its text must
    // carry enough decimals for about 0.000015; one cut to four would read back as 0.
    const QColor odd = QColor::fromRgbF(0.1234f, 0.00002f, 0.999f);
    EXPECT_EQ(prefs::NSColorVariksi(prefs::NSColorStringiksi(odd)), odd);
}

TEST(Codecs, VersionFillsTheFourElements)
{
    struct Case {
        const char *name;
        QString text;
        std::array<qint64, 4> expected;
    };
    // A part that is missing leaves its element as it was, but a part without a number sets it to
    // 0: "3|1" keeps the two last nines, while the x in "6.9|x|2" gives 0.
    const Case cases[] = {
        {"three numbers", u"3|1|7"_s, {3, 1, 7, 9}},
        {"two numbers", u"3|1"_s, {3, 1, 9, 9}},
        {"five numbers keep the first four", u"1|2|3|4|5"_s, {1, 2, 3, 4}},
        {"fraction and letters", u"6.9|x|2"_s, {6, 0, 2, 9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        // Filled with nines, not zeros, so that an element left alone can be told from one set to
        // 0.
        app.versionumeroPreferensseista = {9, 9, 9, 9};
        prefs::PreferensseistaVersionumeroksi(app, c.text);
        EXPECT_EQ(app.versionumeroPreferensseista, c.expected);
    }
}

TEST(Codecs, FileReferenceResolvesOnlyWhileTheFileExists)
{
    // A long name makes a Base64 text of several lines.
    const QString path = testing_support::home() + u"/äänet-" + QString(80, u'x') + u".aiff";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString text = prefs::prefTiedostoTekstiksi(path);
    // The 80 x alone take 108 Base64 characters, more than one line of 76, so at least one line
    // break must have become this marker.
    EXPECT_TRUE(text.contains(u"<tqvEOLtqv>"_s));
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_FALSE(text.contains(u','));
    EXPECT_EQ(prefs::prefTiedosto(text), path);
    // A single line feed before the marker, as another platform writes, reads alike.
    EXPECT_EQ(prefs::prefTiedosto(QString(text).replace(u"<tqvEOLtqv>"_s, u"\r<tqvEOLtqv>"_s)), path);

    // The text stays the same and only the file goes: a reference to a file that no longer exists
    // reads as an empty path.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(prefs::prefTiedosto(text), QString());
    EXPECT_EQ(prefs::prefTiedostoTekstiksi(QString()), QString());
    EXPECT_EQ(prefs::prefTiedosto(QString()), QString());
    // The path holds a NUL character, which no file name can, so it must give an empty path too.
    EXPECT_EQ(prefs::prefTiedosto(prefs::prefTiedostoTekstiksi(testing_support::home() + u"\u0000x"_s)), QString());
}

TEST(Codecs, Base64IsWrittenInLinesOf76)
{
    const QString text(100, u'a');
    const QString lines = prefs::base64Rivit(text);
    // 100 bytes make 34 groups of four, 136 characters: a line of 76 and one of 60. A line break
    // after the last line would show as a third, empty part.
    const QStringList parts = lines.split(u"\r\n"_s);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].size(), 76);
    EXPECT_EQ(prefs::base64Teksti(lines), text);
    EXPECT_EQ(prefs::base64Rivit(QString()), QString());
    // Characters outside ASCII must survive the way through bytes and back.
    EXPECT_EQ(prefs::base64Teksti(prefs::base64Rivit(u"Päivyri ✓"_s)), u"Päivyri ✓"_s);
}

TEST(Codecs, FreeTextKeepsPlainTextsAndEscapesOnlyWhatWouldBreak)
{
    struct Case {
        const char *name;
        QString text;
        bool escaped;
    };
    // The last text holds nothing forbidden, but written as it is it would be taken for an escaped
    // one and "abc" decoded, so it has to be escaped as well.
    const Case cases[] = {
        {"plain symbol", u"✓"_s, false},
        {"comma", u"a,b"_s, false},
        {"empty", u""_s, false},
        {"record marker", u"x</tqvOrveliaPref>y"_s, true},
        {"begins with the mark", u"<tqvB64>abc"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument lists the strings that the written text must not contain.
        const QString written = prefs::vapaaTeksti(c.text, {u"</tqvOrveliaPref>"});
        EXPECT_EQ(written != c.text, c.escaped);
        EXPECT_FALSE(written.contains(u"</tqvOrveliaPref>"_s));
        EXPECT_EQ(prefs::vapaaTekstista(written), c.text);
    }
}

TEST(Codecs, ColourValueText)
{
    EXPECT_EQ(prefs::tekstiVariksi(u"&hC7C4BD"), QColor(0xC7C4BD));
    // Eight digits are read as well, the leading 00 leaving the colour as it is.
    EXPECT_EQ(prefs::tekstiVariksi(u"&h00A40000"), QColor(0xA40000));
    EXPECT_FALSE(prefs::tekstiVariksi(u"punainen").has_value());
    EXPECT_EQ(prefs::variantinTeksti(QColor(255, 128, 0)), u"&hFF8000"_s);
    // A value that is already text passes through unchanged; only a colour is turned into
    // hexadecimal.
    EXPECT_EQ(prefs::variantinTeksti(u"&h00FF00"_s), u"&h00FF00"_s);
}
