#include "platform/painting.h"

#include "common/bitmapface.h"
#include "common/emojipaper.h"
#include "common/pdftext.h"
#include "common/shaping.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <vector>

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
        {"the regular face", u"PT Sans Narrow Regular"_s, u"PT Sans Narrow"_s, false},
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

// The rectangle of the image's dark pixels.
QRect musteenAlue(const QImage &kuva)
{
    QRect alue;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (qGray(kuva.pixel(x, y)) < 128) {
                alue |= QRect(x, y, 1, 1);
            }
        }
    }
    return alue;
}

TEST(Painting, WrappedTextBreaksAtLinesAndWidthFromItsBaseline)
{
    QImage kuva(300, 200, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter g(&kuva);
    g.setFont(platform::painting::namedFont(u"PT Sans Narrow"_s, 12));
    const QFontMetricsF mitat(g.font(), &kuva);
    const qreal rivit = platform::painting::drawWrappedText(g, u"Eka\nToka"_s, 10, 20, 0);
    EXPECT_NEAR(rivit, 20 + 2 * mitat.lineSpacing(), 1);
    const qreal kapea = platform::painting::drawWrappedText(g, u"sana sana sana sana sana sana"_s, 10, 100, 60);
    g.end();
    EXPECT_GT(kapea, 100 + 2 * mitat.lineSpacing());
    const QRect muste = musteenAlue(kuva.copy(0, 100 - int(mitat.ascent()) - 1, 300, 100));
    EXPECT_LE(muste.right(), 10 + 60);
}

TEST(Painting, UpwardTextEndsAtItsPointWithItsLettersLeftOfIt)
{
    QImage kuva(100, 100, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter g(&kuva);
    const QFont fontti = platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 14);
    g.setFont(fontti);
    platform::painting::drawUpwardText(g, u"MAANANTAI"_s, 50, 20);
    g.end();
    const QRect muste = musteenAlue(kuva);
    EXPECT_GT(muste.height(), 2 * muste.width());
    // The letters stand on the line x = 50 and reach a capital's height left of it.
    EXPECT_LE(muste.right(), 50);
    EXPECT_GE(muste.left(), 50 - QFontMetricsF(fontti).ascent());
    // From its end at y = 20 down by the text's length.
    EXPECT_GE(muste.top(), 19);
    EXPECT_NEAR(muste.bottom(), 20 + platform::painting::textWidth(fontti, u"MAANANTAI"_s), 3);
}

// The lines wrapped text is drawn in, each with its text and the step to the next: together as
// far down as drawWrappedText goes, and a line of emoji no wider than the width once drawn.
TEST(Painting, WrappedLinesAreTheLinesDrawn)
{
    struct Case {
        const char *name;
        QString text;
        qreal width;
        QStringList lines;
    };
    const Case cases[] = {
        {"line breaks of every kind", u"Eka\r\nToka\rKolmas\n\nViides"_s, 0, {u"Eka"_s, u"Toka"_s, u"Kolmas"_s, QString(), u"Viides"_s}},
        {"wrapped at the width", u"sana sana sana sana"_s, 60, {}},
        {"emoji wrapped at the width", u"\u2600\uFE0F\u2600\uFE0F \u2600\uFE0F\u2600\uFE0F \u2600\uFE0F\u2600\uFE0F \u2600\uFE0F\u2600\uFE0F"_s, 60, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage kuva(300, 300, QImage::Format_RGB32);
        QPainter g(&kuva);
        const QFont fontti = platform::painting::namedFont(u"PT Sans Narrow"_s, 12);
        g.setFont(fontti);
        const QList<platform::painting::WrappedLine> rivit = platform::painting::wrappedLines(c.text, fontti, &kuva, c.width);
        const qreal loppu = platform::painting::drawWrappedText(g, c.text, 10, 20, c.width);
        g.end();
        qreal korkeus = 0;
        QStringList tekstit;
        for (const platform::painting::WrappedLine &rivi : rivit) {
            korkeus += rivi.height;
            tekstit << rivi.text;
            if (c.width > 0) {
                EXPECT_LE(platform::painting::textWidth(fontti, rivi.text.trimmed()), c.width) << rivi.text.toStdString();
            }
        }
        EXPECT_NEAR(20 + korkeus, loppu, 0.01);
        if (c.lines.isEmpty()) {
            EXPECT_GT(rivit.size(), 1);
            EXPECT_EQ(tekstit.join(QString()), c.text);
        } else {
            EXPECT_EQ(tekstit, c.lines);
        }
    }
}

// Upward text with emoji is placed by the width it is drawn at: it too ends at its point.
// A letter spacing of the font's own spaces an emoji sequence as it spaces the letters around it.
TEST(Painting, AnEmojiIsSpacedAsTheLettersOfItsText)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    const QFont fontti = platform::painting::pixelFont(u"DejaVu Sans"_s, 16);
    QFont harvennettu = fontti;
    harvennettu.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QString teksti = u"a\U0001F44D\U0001F3FCb"_s;
    EXPECT_NEAR(platform::painting::textWidth(harvennettu, teksti) - platform::painting::textWidth(fontti, teksti), 3 * 3, 0.01);
}

TEST(Painting, UpwardTextWithEmojiEndsAtItsPoint)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    QImage kuva(100, 200, QImage::Format_ARGB32);
    kuva.fill(Qt::white);
    QPainter g(&kuva);
    const QFont fontti = platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 14);
    g.setFont(fontti);
    const QString teksti = u"MA \u2600\uFE0F\u2600\uFE0F\u2600\uFE0F"_s;
    platform::painting::drawUpwardText(g, teksti, 50, 20);
    g.end();
    QRect muste;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (kuva.pixelColor(x, y).lightness() < 235) {
                muste |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_GE(muste.top(), 19);
    EXPECT_LE(muste.top(), 22);
    EXPECT_NEAR(muste.bottom(), 20 + platform::painting::textWidth(fontti, teksti), 3);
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

// The contrast of ink as it shows on its background, against WCAG's own figures: black on white
// is 21, the grey #767676 the lightest that gives 4.5 on white; a half-strength ink is the colour
// between. Three is where ink starts to read.
TEST(Painting, ContrastIsThatOfTheInkAsItShowsOnItsBackground)
{
    struct Case {
        const char *name;
        QColor ink;
        QColor background;
        qreal expected;
        bool reads;
    };
    const Case cases[] = {
        {"black on white", Qt::black, Qt::white, 21.0, true},
        {"white on black, the same", Qt::white, Qt::black, 21.0, true},
        {"a colour on itself", QColor(61, 174, 233), QColor(61, 174, 233), 1.0, false},
        {"#767676 on white", QColor(0x76, 0x76, 0x76), Qt::white, 4.54, true},
        {"black at half strength on white, as #7F7F7F", QColor(0, 0, 0, 128), Qt::white, 4.00, true},
        {"black at half strength on Breeze Dark's field", QColor(0, 0, 0, 128), QColor(27, 30, 32), 1.15, false},
        {"Breeze Dark's text at half strength on its field", QColor(252, 252, 252, 128), QColor(27, 30, 32), 5.06, true},
        {"Qt's arrow grey on Breeze Dark's window", QColor(53, 54, 55), QColor(42, 46, 50), 1.13, false},
        {"an ink that does not show", QColor(255, 255, 255, 0), Qt::black, 1.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(platform::painting::contrast(c.ink, c.background), c.expected, 0.02);
        EXPECT_EQ(platform::painting::readsOn(c.ink, c.background), c.reads);
    }
}

// An ink of a text's own stays as it was chosen wherever it reads and on every light background,
// whether it reads there or not; on a dark background one that would hide keeps its hue and
// saturation and is lightened to the least lightness that reads as body text.
TEST(Painting, ReadableInkLightensOnlyWhatWouldHideOnADarkBackground)
{
    using platform::painting::contrast;
    using platform::painting::readableInk;
    const QColor ikkuna(239, 239, 239);
    const QColor tummaIkkuna(42, 46, 50);
    const QColor tummaLista(27, 30, 32);
    struct Case {
        const char *name;
        QColor ink;
        QColor background;
        bool kept;
    };
    const Case cases[] = {
        {"dark red on white", QColor(0x7E, 0, 0), Qt::white, true},
        {"grey on a light window", QColor(0x6D, 0x6D, 0x6D), ikkuna, true},
        {"red on a light window, weak but as chosen", QColor(0xFF, 0, 0), ikkuna, true},
        {"white on a light window, hidden but not dark", Qt::white, ikkuna, true},
        {"light grey on a dark field, which reads", QColor(177, 177, 177), tummaLista, true},
        {"white on a dark window", Qt::white, tummaIkkuna, true},
        {"dark red on a dark list", QColor(0x7E, 0, 0), tummaLista, false},
        {"an urgent task's red on a dark list", QColor(163, 0, 0), tummaLista, false},
        {"a free task's green on a dark list", QColor(75, 145, 106), tummaLista, false},
        {"grey on a dark window", QColor(0x6D, 0x6D, 0x6D), tummaIkkuna, false},
        {"red on a dark window", QColor(0xFF, 0, 0), tummaIkkuna, false},
        {"black on black", Qt::black, Qt::black, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QColor saatu = readableInk(c.ink, c.background);
        if (c.kept) {
            EXPECT_EQ(saatu, c.ink);
            continue;
        }
        EXPECT_GE(contrast(saatu, c.background), 4.5);
        EXPECT_GT(saatu.lightness(), c.ink.lightness());
        EXPECT_NEAR(saatu.hslHue(), c.ink.hslHue(), 2);
        EXPECT_NEAR(saatu.hslSaturation(), c.ink.hslSaturation(), 3);
        // Just so much: a step darker no longer reads.
        const QColor hsl = saatu.toHsl();
        const QColor tummempi = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), hsl.lightness() - 2);
        EXPECT_LT(contrast(tummempi, c.background), 4.5);
    }
    EXPECT_FALSE(readableInk(QColor(), tummaLista).isValid());
    // Large text's grade asks less.
    EXPECT_LT(contrast(readableInk(QColor(0x6D, 0x6D, 0x6D), tummaIkkuna, 3.0), tummaIkkuna),
        contrast(readableInk(QColor(0x6D, 0x6D, 0x6D), tummaIkkuna), tummaIkkuna));
}

} // namespace

// A name the desktop has no family of draws with the family fontconfig gives for it, and the
// font lists find that family for it; an installed family is itself.
TEST(Painting, NamesWithoutAFamilyTakeTheirStandIns)
{
    using platform::painting::standInFamily;
    const QStringList perheet = platform::painting::fontFamilies();
    ASSERT_FALSE(perheet.contains(u"Helvetica"_s, Qt::CaseInsensitive));
    const QString helvetica = standInFamily(u"Helvetica"_s);
    // By the name the font list gives it, without the foundry Qt adds where the desktop has several.
    EXPECT_EQ(helvetica, u"Nimbus Sans"_s);
    EXPECT_TRUE(perheet.contains(helvetica));
    EXPECT_EQ(platform::painting::pixelFont(u"Helvetica"_s, 12).family(), helvetica);
    EXPECT_EQ(platform::painting::plainFamily(QFontInfo(platform::painting::pixelFont(u"Helvetica"_s, 12, true, true)).family()), helvetica);
    // The sans of the platform's own faces: never the first family of the list (a serif here).
    const QString lucida = standInFamily(u"Lucida Grande"_s);
    EXPECT_TRUE(perheet.contains(lucida)) << lucida.toStdString();
    EXPECT_NE(lucida, perheet.first());
    EXPECT_EQ(standInFamily(u"PT Sans Narrow"_s), u"PT Sans Narrow"_s);
    EXPECT_EQ(standInFamily(u"System"_s), u"System"_s);
    EXPECT_EQ(standInFamily(QString()), QString());

    EXPECT_EQ(platform::painting::indexOfFamily(perheet, u"Helvetica"_s), perheet.indexOf(helvetica));
    EXPECT_EQ(platform::painting::indexOfFamily(perheet, u"pt sans"_s), perheet.indexOf(u"PT Sans"_s));
    EXPECT_EQ(platform::painting::indexOfFamily({u"C059"_s}, u"Helvetica"_s), -1);
    EXPECT_TRUE(platform::painting::sameFamily(u"Helvetica"_s, helvetica));
    EXPECT_FALSE(platform::painting::sameFamily(u"Helvetica"_s, u"C059"_s));
}

// A font list names each family once, by its plain name, where Qt names a family that fontconfig
// has from several foundries by each ("C059 [UKWN]", "C059 [urw]"); the plain name still draws
// that family, with every face of its foundries.
TEST(Painting, FontListsNameEachFamilyOnceByItsPlainName)
{
    using platform::painting::plainFamily;
    EXPECT_EQ(plainFamily(u"C059 [urw]"_s), u"C059"_s);
    EXPECT_EQ(plainFamily(u"Standard Symbols PS [URW ]"_s), u"Standard Symbols PS"_s);
    EXPECT_EQ(plainFamily(u"PT Sans"_s), u"PT Sans"_s);

    const QStringList perheet = platform::painting::fontFamilies();
    ASSERT_FALSE(perheet.isEmpty());
    EXPECT_EQ(QSet<QString>(perheet.cbegin(), perheet.cend()).size(), perheet.size());
    QHash<QString, QStringList> kaksoset; // plain name: the names Qt gives its foundries
    const QStringList qtinPerheet = QFontDatabase::families();
    for (const QString &perhe : qtinPerheet) {
        EXPECT_TRUE(perheet.contains(plainFamily(perhe))) << perhe.toStdString();
        if (plainFamily(perhe) != perhe) {
            kaksoset[plainFamily(perhe)] << perhe;
        }
    }
    ASSERT_FALSE(kaksoset.isEmpty()) << "the desktop has no family from several foundries";
    for (auto k = kaksoset.cbegin(); k != kaksoset.cend(); ++k) {
        SCOPED_TRACE(k.key().toStdString());
        EXPECT_FALSE(perheet.contains(k.value().first()));
        EXPECT_EQ(plainFamily(QFontInfo(platform::painting::pixelFont(k.key(), 12)).family()), k.key());
        EXPECT_EQ(platform::painting::standInFamily(k.key()), k.key());
        const QStringList tyylit = QFontDatabase::styles(k.key());
        for (const QString &kaksonen : k.value()) {
            for (const QString &tyyli : QFontDatabase::styles(kaksonen)) {
                EXPECT_TRUE(tyylit.contains(tyyli)) << kaksonen.toStdString() << " " << tyyli.toStdString();
            }
        }
    }
    // A name stored with its foundry finds its family in the list.
    const QString kaksonen = kaksoset.cbegin().value().first();
    EXPECT_EQ(platform::painting::indexOfFamily(perheet, kaksonen), perheet.indexOf(kaksoset.cbegin().key()));
}

// A face list opens on the regular face, then goes by weight and slant, whatever order the faces
// came in. The rows are families as fontconfig lists them here.
TEST(Painting, FaceListsBeginWithTheRegularFaceThenGoByWeightAndSlant)
{
    using platform::painting::Face;
    constexpr QFont::Style upright = QFont::StyleNormal;
    constexpr QFont::Style italic = QFont::StyleItalic;
    constexpr QFont::Style oblique = QFont::StyleOblique;
    struct Case {
        const char *name;
        QList<Face> faces;
        QString regular;
        QStringList expected;
    };
    const Case cases[] = {
        {"oblique listed first",
            {{u"Oblique"_s, 400, oblique},
                {u"Condensed Bold Oblique"_s, 700, oblique},
                {u"Bold"_s, 700, upright},
                {u"Condensed Bold"_s, 700, upright},
                {u"ExtraLight"_s, 200, upright},
                {u"Condensed"_s, 400, upright},
                {u"Condensed Oblique"_s, 400, oblique},
                {u"Bold Oblique"_s, 700, oblique},
                {u"Book"_s, 400, upright}},
            u"Book"_s,
            {u"Book"_s,
                u"ExtraLight"_s,
                u"Condensed"_s,
                u"Oblique"_s,
                u"Condensed Oblique"_s,
                u"Bold"_s,
                u"Condensed Bold"_s,
                u"Bold Oblique"_s,
                u"Condensed Bold Oblique"_s}},
        {"italic before oblique",
            {{u"Oblique"_s, 400, oblique}, {u"Italic"_s, 400, italic}, {u"Normal"_s, 400, upright}},
            u"Normal"_s,
            {u"Normal"_s, u"Italic"_s, u"Oblique"_s}},
        {"the family draws in a face it does not list",
            {{u"Italic"_s, 400, italic}, {u"Oblique"_s, 400, oblique}, {u"Normal"_s, 400, upright}},
            u"Book"_s,
            {u"Normal"_s, u"Italic"_s, u"Oblique"_s}},
        {"no face of normal weight",
            {{u"Demi Italic"_s, 600, italic}, {u"Demi"_s, 600, upright}, {u"Light Italic"_s, 300, italic}, {u"Light"_s, 300, upright}},
            QString(),
            {u"Light"_s, u"Light Italic"_s, u"Demi"_s, u"Demi Italic"_s}},
        {"only a slanted face", {{u"Medium Italic"_s, 500, italic}}, QString(), {u"Medium Italic"_s}},
        {"no faces", {}, u"Regular"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::painting::orderedFaces(c.faces, c.regular), c.expected);
    }
    const QStringList dejaVu = platform::painting::fontFaces(u"DejaVu Sans"_s);
    ASSERT_FALSE(dejaVu.isEmpty());
    EXPECT_EQ(dejaVu.first(), u"Book"_s);
    const QStringList tyylit = QFontDatabase::styles(u"DejaVu Sans"_s);
    EXPECT_EQ(QSet<QString>(dejaVu.cbegin(), dejaVu.cend()), QSet<QString>(tyylit.cbegin(), tyylit.cend()));
}

// The emoji are glyphs of a colour bitmap font, which a PDF cannot embed by their outlines: every
// text helper puts them on the page as pictures, in colour where they stand, and the rest of the
// text stays text.
TEST(Painting, ColourGlyphsReachAPrintedPage)
{
    QTemporaryDir kansio;
    const QString pdf = kansio.filePath(u"emoji.pdf"_s);
    {
        QPdfWriter kirjoittaja(pdf);
        kirjoittaja.setResolution(1200);
        kirjoittaja.setPageSize(QPageSize(QPageSize::A5));
        kirjoittaja.setPageMargins(QMarginsF());
        QPainter g(&kirjoittaja);
        const double s = 1200 / 72.0;
        g.setFont(platform::painting::namedFont(u"PT Sans Narrow"_s, 16 * s));
        platform::painting::drawText(g, u"\U0001F3C3 juoksu"_s, 50 * s, 100 * s);
        platform::painting::drawCondensedText(g, u"\U0001F377 viini"_s, 50 * s, 200 * s, 300 * s);
        platform::painting::drawWrappedText(g, u"kahvi \U0001F37A"_s, 50 * s, 300 * s, 300 * s);
    }
    QProcess ajo;
    ajo.start(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-singlefile"_s, u"-png"_s, pdf, kansio.filePath(u"emoji"_s)});
    ASSERT_TRUE(ajo.waitForFinished(30000));
    const QImage kuva(kansio.filePath(u"emoji.png"_s));
    ASSERT_FALSE(kuva.isNull());
    // Coloured pixels in the line's first 20 points, none of the black text's.
    const auto varillisia = [&kuva](int baseline) {
        int n = 0;
        for (int y = baseline - 18; y <= baseline + 4; ++y) {
            for (int x = 48; x < 70; ++x) {
                const QColor c = kuva.pixelColor(x, y);
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
            }
        }
        return n;
    };
    EXPECT_GT(varillisia(100), 20);
    EXPECT_GT(varillisia(200), 20);
    QProcess teksti;
    teksti.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(teksti.waitForFinished(30000));
    const QString luettu = QString::fromUtf8(teksti.readAllStandardOutput());
    EXPECT_TRUE(luettu.contains(u"juoksu"_s)) << luettu.toStdString();
    EXPECT_TRUE(luettu.contains(u"viini"_s));
    EXPECT_TRUE(luettu.contains(u"kahvi"_s));
    // The emoji after a word of the wrapped text stands after it, in colour too.
    int kahvinVarit = 0;
    for (int y = 282; y <= 304; ++y) {
        for (int x = 60; x < 140; ++x) {
            const QColor c = kuva.pixelColor(x, y);
            kahvinVarit += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
    }
    EXPECT_GT(kahvinVarit, 20);
}

// The ways text goes to paper: each text function, and a document readied for paper.
struct PaperiTapa {
    const char *name;
    std::function<void(QPainter &, const QString &, double, double)> piirra; // at x and the baseline y, in dots
};

const std::vector<PaperiTapa> &paperiTavat()
{
    static const std::vector<PaperiTapa> tavat {
        {"drawText", [](QPainter &g, const QString &teksti, double x, double y) { platform::painting::drawText(g, teksti, x, y); }},
        {"drawWrappedText", [](QPainter &g, const QString &teksti, double x, double y) { platform::painting::drawWrappedText(g, teksti, x, y, 5000); }},
        {"drawCondensedText", [](QPainter &g, const QString &teksti, double x, double y) { platform::painting::drawCondensedText(g, teksti, x, y, 1e6); }},
        {"the lines of wrappedLines",
            [](QPainter &g, const QString &teksti, double x, double y) {
                for (const platform::painting::WrappedLine &rivi : platform::painting::wrappedLines(teksti, g.font(), g.device(), 5000)) {
                    platform::painting::drawText(g, rivi.text, x, y);
                    y += rivi.height;
                }
            }},
        {"a document with the font in its runs",
            [](QPainter &g, const QString &teksti, double x, double y) {
                QTextDocument dokumentti;
                dokumentti.setDocumentMargin(0);
                QTextCharFormat muoto;
                muoto.setFont(g.font());
                QTextCursor(&dokumentti).insertText(teksti, muoto);
                platform::painting::readyForPaper(dokumentti);
                dokumentti.setTextWidth(5000);
                g.save();
                g.translate(x, y - QFontMetricsF(g.font(), g.device()).ascent());
                dokumentti.documentLayout()->draw(&g, QAbstractTextDocumentLayout::PaintContext());
                g.restore();
            }},
    };
    return tavat;
}

// Prints the text in the family's font of 120 dots at 600 dots an inch, a line a way of
// paperiTavat, on a PDF writer or a printer into a PDF; gives back the PDF's path.
QString tulostaTavoin(const QTemporaryDir &kansio, bool kirjoitin, const QString &perhe, const QString &teksti)
{
    const QString pdf = kansio.filePath(perhe + (kirjoitin ? u"-kirjoitin.pdf"_s : u"-tulostin.pdf"_s));
    std::unique_ptr<QPagedPaintDevice> laite;
    if (kirjoitin) {
        auto pdfKirjoitin = std::make_unique<QPdfWriter>(pdf);
        pdfKirjoitin->setResolution(600);
        laite = std::move(pdfKirjoitin);
    } else {
        auto tulostin = std::make_unique<QPrinter>(QPrinter::HighResolution);
        tulostin->setOutputFormat(QPrinter::PdfFormat);
        tulostin->setOutputFileName(pdf);
        tulostin->setResolution(600);
        laite = std::move(tulostin);
    }
    laite->setPageSize(QPageSize(QPageSize::A4));
    QPainter g(laite.get());
    g.setFont(platform::painting::pixelFont(perhe, 120));
    double y = 400;
    for (const PaperiTapa &t : paperiTavat()) {
        t.piirra(g, teksti, 200, y);
        y += 400;
    }
    // The painter's own font as the caller set it, after every function.
    EXPECT_EQ(g.font().letterSpacing(), 0);
    return pdf;
}

// Text printed in a script font whose ligatures join letters and in a face that joins "fi" reads
// back from the PDF as it was printed, whichever text function or a document readied for paper
// drew it, on a PDF writer and on a printer.
TEST(Painting, TextOnPaperReadsBackAsItWasPrinted)
{
    const QString teksti = testing_support::ligatuurisanat().join(u' ');
    QTemporaryDir kansio;
    for (const bool kirjoitin : {true, false}) {
        for (const QString &perhe : {u"Dancing Script"_s, u"DejaVu Sans"_s}) {
            SCOPED_TRACE((kirjoitin ? u"PDF writer, "_s : u"printer, "_s).toStdString() + perhe.toStdString());
            const QString pdf = tulostaTavoin(kansio, kirjoitin, perhe, teksti);
            const QString luettu = testing_support::aja(u"pdftotext"_s, {pdf, u"-"_s});
            for (const QString &sana : testing_support::ligatuurisanat()) {
                EXPECT_EQ(luettu.count(sana), qsizetype(paperiTavat().size())) << sana.toStdString() << "\n" << luettu.toStdString();
            }
        }
    }
}

// Each word on paper stands as wide as the face sets it, its kerned pairs drawn together and its
// ligatures' letters one by one, and reads back as written, whichever way it went to paper.
TEST(Painting, TextOnPaperKeepsTheKerningOfItsFace)
{
    const QStringList sanat {u"AVATAR"_s, u"Tomato"_s, u"VA"_s, u"To"_s, u"Yo."_s, u"Wolfgang"_s, u"office"_s, u"fluffy"_s, u"aamulla"_s, u"Täällä"_s};
    QTemporaryDir kansio;
    for (const bool kirjoitin : {true, false}) {
        for (const QString &perhe : {u"DejaVu Sans"_s, u"PT Serif"_s, u"Dancing Script"_s}) {
            SCOPED_TRACE((kirjoitin ? u"PDF writer, "_s : u"printer, "_s).toStdString() + perhe.toStdString());
            const QString pdf = tulostaTavoin(kansio, kirjoitin, perhe, sanat.join(u' '));
            const QList<testing_support::Sana> painetut = testing_support::sanat(pdf);
            ASSERT_EQ(painetut.size(), sanat.size() * qsizetype(paperiTavat().size()));
            const QFont fontti = platform::painting::pixelFont(perhe, 120);
            for (qsizetype i = 0; i < painetut.size(); ++i) {
                const QString &sana = sanat.at(i % sanat.size());
                SCOPED_TRACE(paperiTavat().at(std::size_t(i / sanat.size())).name);
                EXPECT_EQ(painetut.at(i).teksti, sana);
                // 120 dots at 600 an inch are 14.4 points.
                EXPECT_NEAR(painetut.at(i).xMax - painetut.at(i).xMin, testing_support::ladottuLeveys(fontti, sana) * 72 / 600, 0.05) << sana.toStdString();
            }
        }
    }
}

// A measure with the painter is the width that the text functions give a text there: on paper
// with the letters that the face joins on the screen one by one, so that a text cut to a width
// prints inside it, and elsewhere the screen's measure.
TEST(Painting, APaintersMeasureIsTheWidthItsTextTakesThere)
{
    const QFont fontti = platform::painting::pixelFont(u"PT Sans Narrow"_s, 120);
    const QString teksti = u"Toimiston fiilis: grafiikka, office ja fluffy kahvihuoneella aamulla"_s;
    const qreal ruudulla = platform::painting::textWidth(fontti, teksti);
    {
        QImage kuva(10, 10, QImage::Format_RGB32);
        QPainter g(&kuva);
        g.setFont(fontti);
        EXPECT_EQ(platform::painting::textWidth(g, teksti), ruudulla);
        EXPECT_EQ(platform::painting::condensed(g, teksti, ruudulla / 2), platform::painting::condensed(fontti, teksti, ruudulla / 2));
    }
    QTemporaryDir kansio;
    const QString pdf = kansio.filePath(u"mitta.pdf"_s);
    // As wide as the joined letters set the whole text: on paper it is cut.
    const qreal leveys = ruudulla;
    {
        QPdfWriter kirjoitin(pdf);
        kirjoitin.setResolution(600);
        kirjoitin.setPageSize(QPageSize(QPageSize::A3));
        kirjoitin.setPageOrientation(QPageLayout::Landscape);
        QPainter g(&kirjoitin);
        g.setFont(fontti);
        // Qt places a glyph to 1/64 of a dot.
        EXPECT_NEAR(platform::painting::textWidth(g, teksti), testing_support::ladottuLeveys(fontti, teksti), teksti.size() / 64.0);
        EXPECT_GT(platform::painting::textWidth(g, teksti), ruudulla + 4 * 0.03 * 120) << "four pairs joined on the screen";
        const QString katkaistu = platform::painting::condensed(g, teksti, leveys);
        EXPECT_TRUE(katkaistu.endsWith(u'\u2026')) << katkaistu.toStdString();
        platform::painting::drawText(g, katkaistu, 100, 400);
    }
    const QList<testing_support::Sana> painetut = testing_support::sanat(pdf);
    ASSERT_FALSE(painetut.isEmpty());
    EXPECT_LE(painetut.constLast().xMax - painetut.constFirst().xMin, leveys * 72 / 600);
}

// A paragraph laid out for paper breaks its lines where the same paragraph on the screen breaks
// them, when no pair of its letters is joined in its face; one with joined pairs keeps within its
// width.
TEST(Painting, ADocumentReadiedForPaperBreaksItsLinesAsTheScreenDoes)
{
    const QString tavallinen = u"AVATAR Tomato VA To Yo. Wolfgang kävi kaupassa. Tyyne, Väinö ja Åke tapasivat kahdeksalta kaupungin puistossa. "_s.repeated(8);
    const QString liitetty = u"Office fluffy aamulla: kahvihuoneella fiilis, grafiikka ja jäällä kävelyä. "_s.repeated(8);
    const auto rivit = [](const QString &perhe, const QString &teksti, bool paperille) {
        QTextDocument dokumentti;
        dokumentti.setDocumentMargin(0);
        dokumentti.setDefaultFont(platform::painting::pixelFont(perhe, 20));
        dokumentti.setPlainText(teksti);
        if (paperille) {
            platform::painting::readyForPaper(dokumentti);
        }
        dokumentti.setTextWidth(377);
        // Laid out whole before its lines are read.
        EXPECT_GT(dokumentti.size().height(), 0);
        QList<std::pair<int, qreal>> alut; // each line's start and width
        const QTextLayout *asettelu = dokumentti.begin().layout();
        for (int i = 0; i < asettelu->lineCount(); ++i) {
            alut.append({asettelu->lineAt(i).textStart(), asettelu->lineAt(i).naturalTextWidth()});
        }
        return alut;
    };
    for (const QString &perhe : {u"DejaVu Sans"_s, u"PT Serif"_s, u"Dancing Script"_s}) {
        SCOPED_TRACE(perhe.toStdString());
        const auto ruudulla = rivit(perhe, tavallinen, false);
        const auto paperilla = rivit(perhe, tavallinen, true);
        ASSERT_GT(ruudulla.size(), 10);
        ASSERT_EQ(paperilla.size(), ruudulla.size());
        for (qsizetype i = 0; i < paperilla.size(); ++i) {
            EXPECT_EQ(paperilla.at(i).first, ruudulla.at(i).first) << "line " << i;
            EXPECT_NEAR(paperilla.at(i).second, ruudulla.at(i).second, 0.01) << "line " << i;
        }
        for (const auto &[alku, leveys] : rivit(perhe, liitetty, true)) {
            EXPECT_LE(leveys, 377) << "line at " << alku;
        }
    }
}

// A document readied for paper lays its text out a glyph to a letter, and an emoji sequence in it
// still as the one picture of the emoji font.
TEST(Painting, ADocumentReadiedForPaperKeepsItsEmojiSequencesWhole)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    QTextDocument dokumentti;
    QTextCharFormat muoto;
    muoto.setFont(platform::painting::pixelFont(u"DejaVu Sans"_s, 20));
    QTextCursor(&dokumentti).insertText(u"fiilis \U0001F44D\U0001F3FC"_s, muoto);
    platform::painting::readyForPaper(dokumentti);
    // The block's text laid out in its formats, as the document's layout lays it out.
    const QTextBlock lohko = dokumentti.begin();
    QTextLayout asettelu(lohko.text(), dokumentti.defaultFont());
    asettelu.setFormats(lohko.textFormats());
    asettelu.beginLayout();
    asettelu.createLine().setLineWidth(1000);
    asettelu.endLayout();
    qsizetype kirjaimia = 0;
    qsizetype kuvia = 0;
    for (const QGlyphRun &ajo : asettelu.glyphRuns()) {
        (ajo.rawFont().familyName() == platform::painting::emojiFamily() ? kuvia : kirjaimia) += ajo.glyphIndexes().size();
    }
    EXPECT_EQ(kirjaimia, 7) << "\"fiilis \" a glyph to a letter";
    EXPECT_EQ(kuvia, 1) << "the thumb with its skin tone one picture";
}

// A document drawn on paper shows each emoji sequence where the screen shows it: in its colours
// where the screen has them, in the ink of the text's own glyphs where the screen draws those,
// never as blank room; the letters around them read back, and no U+FFFD.
TEST(Painting, ADocumentOnPaperShowsItsEmojiAsTheScreenDoes)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    struct Sequence {
        const char *name;
        QString text;
    };
    const Sequence sequences[] = {
        {"a skin tone", u"\U0001F44B\U0001F3FD"_s},
        {"a flag", u"\U0001F1EB\U0001F1EE"_s},
        {"a family joined by U+200D", u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s},
        {"a firefighter of a skin tone", u"\U0001F9D1\U0001F3FD\u200D\U0001F692"_s},
        {"a keycap", u"1\uFE0F\u20E3"_s},
        {"the emoji selector", u"\u2764\uFE0F"_s},
        {"beyond the basic plane", u"\U0001F600"_s},
        {"a party popper", u"\U0001F389"_s},
    };
    // A letter before each sequence, its index from A on.
    QString text;
    QList<std::pair<qsizetype, qsizetype>> places;
    for (qsizetype i = 0; i < std::ssize(sequences); ++i) {
        text += QChar(char16_t(u'A' + i)) + u" "_s;
        places.append({text.size(), sequences[i].text.size()});
        text += sequences[i].text + u" "_s;
    }
    text += u"kissa"_s;
    QTextDocument document;
    document.setDocumentMargin(0);
    QTextCharFormat format;
    format.setFont(platform::painting::pixelFont(u"PT Serif"_s, 30));
    QTextCursor(&document).insertText(text, format);
    platform::painting::readyForPaper(document);
    document.setTextWidth(2000);
    const QRectF area(QPointF(), document.size());
    // Both at two pixels to the document's unit.
    QImage screen((area.size() * 2).toSize(), QImage::Format_ARGB32);
    screen.fill(Qt::white);
    {
        QPainter g(&screen);
        g.scale(2, 2);
        platform::painting::drawDocument(g, document, area);
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"emoji.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(area.size() + QSizeF(10, 10), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter g(&writer);
        g.scale(600 / 72.0, 600 / 72.0);
        platform::painting::drawDocument(g, document, area);
    }
    const QImage paper = testing_support::sivunKuva(pdf, 1, 144);
    ASSERT_FALSE(paper.isNull());
    const auto inked = [](const QImage &image, const QRect &rect) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                n += image.valid(x, y) && image.pixelColor(x, y).lightness() < 200;
            }
        }
        return n;
    };
    const QTextLayout *layout = document.begin().layout();
    const QTextLine line = layout->lineAt(0);
    for (qsizetype i = 0; i < std::ssize(sequences); ++i) {
        SCOPED_TRACE(sequences[i].name);
        const auto [start, length] = places.at(i);
        const QRect rect(QPoint(int(line.cursorToX(int(start)) * 2), int(line.y() * 2)),
            QPoint(int(line.cursorToX(int(start + length)) * 2) - 1, int((line.y() + line.height()) * 2) - 1));
        const int colours = testing_support::varillisia(screen, rect);
        EXPECT_GE(testing_support::varillisia(paper, rect), colours / 2) << colours << " coloured on the screen";
        EXPECT_GT(inked(paper, rect) + testing_support::varillisia(paper, rect), 20) << "never blank";
        if (colours == 0) {
            EXPECT_GE(inked(paper, rect), inked(screen, rect) / 2) << "the text's own glyphs as the screen has them";
        }
    }
    const QString read = testing_support::aja(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_FALSE(read.contains(QChar::ReplacementCharacter)) << read.toStdString();
    EXPECT_TRUE(read.contains(u"kissa"_s)) << read.toStdString();
}

// A day of thousands of emoji sequences without a space, or of letters beyond the basic plane, is
// longer than Qt lays out in one piece: cut where Qt would, a family or a surrogate pair fell apart
// and printed as U+FFFD. Readied for paper each sequence is one glyph of the emoji font, each
// letter one of its face, none U+FFFD, and the printed pages read back no U+FFFD.
TEST(Painting, ALongTextWithoutSpacesPrintsEveryCharacterWhole)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    struct Case {
        const char *name;
        QString text;
        QString family;
        qsizetype glyphs; // each sequence or letter one
    };
    const Case cases[] = {
        {"families, flags and skin tones", testing_support::perheidenRivi(), u"DejaVu Sans"_s, 4 * 1250},
        // After a letter of one unit, so that Qt's cuts fall between the halves of a pair.
        {"mathematical letters", u"a"_s + u"\U0001D400\U0001D401\U0001D402"_s.repeated(1500), u"DejaVu Serif"_s, 1 + 3 * 1500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(platform::painting::pixelFont(c.family, 12));
        document.setPlainText(c.text);
        platform::painting::readyForPaper(document);
        const QSizeF page(500, 700);
        document.setPageSize(page);
        ASSERT_GT(document.pageCount(), 1);
        qsizetype glyphs = 0;
        qsizetype replaced = 0;
        const QTextLayout *layout = document.begin().layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QList<QGlyphRun> runs = layout->lineAt(i).glyphRuns();
            for (const QGlyphRun &run : runs) {
                const QList<quint32> replacement = run.rawFont().glyphIndexesForString(QString(QChar::ReplacementCharacter));
                const QList<quint32> indexes = run.glyphIndexes();
                replaced += std::ranges::count_if(indexes, [&replacement](quint32 g) {
                    return replacement.value(0) != 0 && g == replacement.value(0);
                });
                glyphs += indexes.size();
            }
        }
        EXPECT_EQ(glyphs, c.glyphs);
        EXPECT_EQ(replaced, 0);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"long.pdf"_s);
        {
            QPdfWriter writer(pdf);
            writer.setResolution(300);
            writer.setPageSize(QPageSize(page, QPageSize::Point));
            writer.setPageMargins(QMarginsF());
            QPainter g(&writer);
            g.scale(300 / 72.0, 300 / 72.0);
            for (int p = 0; p < document.pageCount(); ++p) {
                if (p > 0) {
                    writer.newPage();
                }
                g.save();
                const QRectF shown(QPointF(0, p * page.height()), page);
                g.translate(0, -shown.top());
                g.setClipRect(shown);
                platform::painting::drawDocument(g, document, shown);
                g.restore();
            }
        }
        EXPECT_FALSE(testing_support::aja(u"pdftotext"_s, {pdf, u"-"_s}).contains(QChar::ReplacementCharacter));
    }
}

// A document printed by printDocument stands on its pages as QTextDocument::print puts it there,
// word for word at the same places, with the same page numbers at the feet of the pages; its
// emoji go on the pages as pictures, which print leaves blank.
TEST(Painting, APrintedDocumentIsPagedAsQtPrintsIt)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    QTemporaryDir folder;
    const auto print = [&folder](const QString &name, const QString &markdown, bool own) {
        QTextDocument document;
        // In points, as the guide's: a pixel size is the printer's dots.
        QFont font(u"PT Sans"_s);
        font.setPointSizeF(10.5);
        document.setDefaultFont(font);
        document.setMarkdown(markdown);
        platform::painting::readyForPaper(document);
        const QString pdf = folder.filePath(name);
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
        if (own) {
            platform::painting::printDocument(document, writer);
        } else {
            document.print(&writer);
        }
        return pdf;
    };
    const QString text = u"# Otsikko\n\n"_s + u"Toimiston fiilis: AVATAR, office ja fluffy kahvihuoneella aamulla. "_s.repeated(12)
        + u"\n\n| a | b |\n|---|---|\n| yksi | kaksi |\n\n"_s + u"Kappale, jossa on sanoja.\n\n"_s.repeated(80);
    const QString qt = print(u"qt.pdf"_s, text, false);
    const QString own = print(u"own.pdf"_s, text, true);
    const int pages = testing_support::sivuja(qt);
    ASSERT_GT(pages, 1);
    EXPECT_EQ(testing_support::sivuja(own), pages);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QList<testing_support::Sana> expected = testing_support::sanat(qt, page);
        const QList<testing_support::Sana> printed = testing_support::sanat(own, page);
        ASSERT_EQ(printed.size(), expected.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed.at(i).teksti, expected.at(i).teksti);
            EXPECT_NEAR(printed.at(i).xMin, expected.at(i).xMin, 0.01) << printed.at(i).teksti.toStdString();
            EXPECT_NEAR(printed.at(i).yMin, expected.at(i).yMin, 0.01) << printed.at(i).teksti.toStdString();
        }
        EXPECT_EQ(printed.constLast().teksti, QString::number(page)) << "the page's number last";
    }
    const QString emoji = print(u"emoji.pdf"_s, u"Kappale \U0001F44B\U0001F3FD ja \U0001F1EB\U0001F1EE lopussa.\n\n"_s.repeated(60), true);
    EXPECT_GT(testing_support::sivuja(emoji), 1);
    EXPECT_EQ(testing_support::kuviaSivuilla(emoji), 2 * 60);
}

// A document drawn page by page, each page a window of the whole under a clip as a printed day is,
// holds each of its lines once, on the page that shows it, and the pages look as the document's
// layout draws them: the layout also draws the line before the window and the one after it,
// which the clip hides but a PDF's text holds, where a search and a copy read them twice. Each
// case's words are numbered, so that a word read twice or lost shows.
TEST(Painting, ADocumentDrawnPageByPageHoldsEachLineOnceOnThePageThatShowsIt)
{
    int next = 0;
    const auto words = [&next](int count) {
        QStringList list;
        for (int i = 0; i < count; ++i) {
            list << u"w%1"_s.arg(next++);
        }
        return list.join(u' ');
    };
    struct Case {
        const char *name;
        std::function<void(QTextDocument &)> fill;
    };
    const Case cases[] = {
        {"a paragraph over pages",
            [&](QTextDocument &d) {
                d.setPlainText(words(1500));
            }},
        {"paragraphs that the pages move down whole",
            [&](QTextDocument &d) {
                QStringList paragraphs;
                for (int i = 0; i < 150; ++i) {
                    paragraphs << words(1 + (i * 7) % 40);
                }
                d.setPlainText(paragraphs.join(u'\n'));
            }},
        {"list items that go on over pages",
            [&](QTextDocument &d) {
                QString markdown;
                for (int i = 0; i < 24; ++i) {
                    markdown += (i < 12 ? u"1. "_s : u"- "_s) + words(70) + u"\n"_s;
                }
                d.setMarkdown(markdown);
            }},
        {"table cells that go on over pages",
            [&](QTextDocument &d) {
                QString markdown = u"| a | b |\n|---|---|\n"_s;
                for (int i = 0; i < 20; ++i) {
                    markdown += u"| "_s + words(40) + u" | "_s + words(25) + u" |\n"_s;
                }
                d.setMarkdown(markdown);
            }},
        {"a paragraph with a background over pages",
            [&](QTextDocument &d) {
                QTextBlockFormat background;
                background.setBackground(QColor(0xDD, 0xEE, 0xFF));
                QTextCursor(&d).insertText(words(1200));
                QTextCursor(&d).setBlockFormat(background);
            }},
        {"lines of many heights over pages",
            [&](QTextDocument &d) {
                QTextCursor cursor(&d);
                for (int i = 0; i < 120; ++i) {
                    QTextCharFormat size;
                    size.setProperty(QTextFormat::FontPixelSize, 6 + (i * 5) % 21);
                    cursor.insertText(words(12) + u' ', size);
                }
            }},
    };
    // A block of the page an inch in from its edges, of a height that the layout's 1/64 of a
    // unit does not hold, as a printed day's.
    const QSizeF page(451, 697.89);
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int first = next;
        const auto print = [&](const QString &name, bool own) {
            QTextDocument document;
            document.setDocumentMargin(0);
            document.setDefaultFont(platform::painting::pixelFont(u"PT Sans"_s, 11));
            next = first;
            c.fill(document);
            platform::painting::readyForPaper(document);
            document.setPageSize(page);
            const QString pdf = folder.filePath(name);
            QPdfWriter writer(pdf);
            writer.setResolution(72);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            QPainter g(&writer);
            for (int p = 0; p < document.pageCount(); ++p) {
                if (p > 0) {
                    writer.newPage();
                }
                g.save();
                const QRectF shown(QPointF(0, p * page.height()), page);
                g.translate(QPointF(72, 72) - shown.topLeft());
                g.setClipRect(shown);
                if (own) {
                    platform::painting::drawDocument(g, document, shown);
                } else {
                    QAbstractTextDocumentLayout::PaintContext context;
                    context.clip = shown;
                    context.palette.setColor(QPalette::Text, Qt::black);
                    document.documentLayout()->draw(&g, context);
                }
                g.restore();
            }
            return pdf;
        };
        const QString layout = print(u"layout.pdf"_s, false);
        const QString own = print(u"own.pdf"_s, true);
        const int pages = testing_support::sivuja(layout);
        ASSERT_GT(pages, 1);
        ASSERT_EQ(testing_support::sivuja(own), pages);
        QHash<QString, int> times;
        for (int p = 1; p <= pages; ++p) {
            SCOPED_TRACE(p);
            const QList<testing_support::Sana> drawn = testing_support::sanat(layout, p);
            for (const testing_support::Sana &word : testing_support::sanat(own, p)) {
                ++times[word.teksti];
                EXPECT_GE(word.yMin, 72 - 0.5) << word.teksti.toStdString() << " inside the page's block";
                EXPECT_LE(word.yMax, 72 + page.height() + 0.5) << word.teksti.toStdString() << " inside the page's block";
                const bool drawnThere = std::ranges::any_of(drawn, [&word](const testing_support::Sana &w) {
                    return w.teksti == word.teksti && std::abs(w.xMin - word.xMin) < 0.01 && std::abs(w.yMin - word.yMin) < 0.01;
                });
                EXPECT_TRUE(drawnThere) << word.teksti.toStdString() << " where the layout draws it";
            }
            EXPECT_EQ(testing_support::sivunKuva(own, p, 72), testing_support::sivunKuva(layout, p, 72)) << "the page looks as the layout draws it";
        }
        for (int i = first; i < next; ++i) {
            EXPECT_EQ(times.value(u"w%1"_s.arg(i)), 1) << "w" << i;
        }
    }
}

// Text in a face without outlines, of bitmaps alone, goes on paper in the desktop's face of its
// pitch at the size of the bitmaps that the screen shows: a PDF holds a face's glyphs by their
// outlines, and such text printed blank and read back a letter at a time. Every other face goes
// on paper as it is, the colour emoji face, whose glyphs go as pictures, among them.
TEST(Painting, TextOfAFaceWithoutOutlinesGoesOnPaperInAScalableFaceOfItsSize)
{
    const QString bitmaps = testing_support::bitmapFamily();
    if (bitmaps.isEmpty()) {
        GTEST_SKIP() << "no face without outlines (fonts-terminus-otb)";
    }
    struct Face {
        const char *name;
        QFont font;
        bool standsIn;
    };
    const Face faces[] = {
        {"a face without outlines, at a size it has no bitmaps of", platform::painting::pixelFont(bitmaps, 13), true},
        {"a face without outlines in bold", platform::painting::pixelFont(bitmaps, 16, true), true},
        {"a face with outlines", platform::painting::pixelFont(u"DejaVu Sans"_s, 13), false},
        {"a handwriting face", platform::painting::pixelFont(u"Dancing Script"_s, 13), false},
        {"the colour emoji face first", platform::painting::emojiFont(platform::painting::pixelFont(u"DejaVu Sans"_s, 13)), false},
    };
    for (const Face &f : faces) {
        SCOPED_TRACE(f.name);
        const QFont paper = platform::painting::paperFont(f.font);
        const QFontInfo shown(f.font);
        const QFontInfo printed(paper);
        if (f.standsIn) {
            EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(printed.family(), printed.styleName())) << printed.family().toStdString();
            EXPECT_EQ(paper.pixelSize(), shown.pixelSize()) << "the bitmaps' size";
            EXPECT_EQ(printed.fixedPitch(), shown.fixedPitch());
            EXPECT_EQ(printed.bold(), shown.bold());
        } else {
            EXPECT_EQ(paper.families(), f.font.families());
            EXPECT_EQ(paper.pixelSize(), f.font.pixelSize());
        }
    }

    // On a page: a document's run of its own face, and a text drawn on the page.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(platform::painting::pixelFont(u"PT Sans"_s, 12));
    QTextCharFormat face;
    face.setFontFamilies({bitmaps});
    face.setProperty(QTextFormat::FontPixelSize, 16);
    QTextCursor cursor(&document);
    cursor.insertText(u"Toimiston fiilis kahvihuoneella"_s, face);
    cursor.insertText(u" ja muuta"_s, QTextCharFormat());
    platform::painting::readyForPaper(document);
    document.setTextWidth(400);
    const QRectF area(QPointF(), document.size());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"bitmaps.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QSizeF(420, 100), QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter g(&writer);
        g.scale(600 / 72.0, 600 / 72.0);
        g.translate(10, 10);
        platform::painting::drawDocument(g, document, area);
        g.setFont(platform::painting::pixelFont(bitmaps, 14));
        platform::painting::drawText(g, u"Kaksi sanaa"_s, 0, area.bottom() + 30);
    }
    const QList<testing_support::Sana> printed = testing_support::sanat(pdf);
    QStringList read;
    for (const testing_support::Sana &word : printed) {
        read << word.teksti;
    }
    EXPECT_EQ(read, (QStringList {u"Toimiston"_s, u"fiilis"_s, u"kahvihuoneella"_s, u"ja"_s, u"muuta"_s, u"Kaksi"_s, u"sanaa"_s})) << "whole words";
    constexpr int dpi = 144;
    const QImage page = testing_support::sivunKuva(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    for (const testing_support::Sana &word : printed) {
        EXPECT_GT(testing_support::musteenPisteita(page, dpi, word), 4 * word.teksti.size()) << word.teksti.toStdString() << " in ink";
    }
    EXPECT_FALSE(testing_support::aja(u"pdffonts"_s, {pdf}).contains(QString(bitmaps).remove(u' '), Qt::CaseInsensitive)) << "no glyph of the bitmaps' face";
}

TEST(Painting, EmojiSequencesAreFoundWhole)
{
    using Sequences = QList<std::pair<qsizetype, qsizetype>>;
    struct Case {
        const char *name;
        QString text;
        Sequences expected;
    };
    const Case cases[] = {
        {"a skin tone", u"\u270D\U0001F3FC"_s, {{0, 3}}},
        {"joined with the emoji selector", u"\U0001F3CA\u200D\u2642\uFE0F"_s, {{0, 5}}},
        {"skin tone and joiner", u"\U0001F3CA\U0001F3FB\u200D\u2642\uFE0F"_s, {{0, 7}}},
        {"the emoji selector", u"\u2615\uFE0F"_s, {{0, 2}}},
        {"beyond the basic plane", u"\U0001F37A"_s, {{0, 2}}},
        {"a flag", u"\U0001F1EB\U0001F1EE"_s, {{0, 4}}},
        {"a keycap", u"1\uFE0F\u20E3"_s, {{0, 3}}},
        {"among words", u"kahvi \u270D\U0001F3FC ja \U0001F37A"_s, {{6, 3}, {13, 2}}},
        {"a basic-plane picture alone stays text", u"\u270D \u2642"_s, {}},
        {"the text selector keeps it text", u"\u2615\uFE0E"_s, {}},
        {"a digit without keycap", u"12 \u00E4\u00F6"_s, {}},
        {"a joiner after no picture", u"a\u200D\u2642"_s, {}},
        {"dashes, an ellipsis and the euro", u"1\u20132 \u2014 kello 12\u2026 5 \u20AC"_s, {}},
        {"a double exclamation mark", u"no\u203C\uFE0F"_s, {{2, 2}}},
        {"an exclamation question mark", u"\u2049\uFE0F"_s, {{0, 2}}},
        {"the copyright sign", u"\u00A9\uFE0F 2026"_s, {{0, 2}}},
        {"the registered sign", u"\u00AE\uFE0F"_s, {{0, 2}}},
        {"the trade mark sign", u"\u2122\uFE0F"_s, {{0, 2}}},
        {"a keycap without the emoji selector", u"#\u20E3"_s, {{0, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::painting::emojiSequences(c.text), c.expected);
    }
}

// An emoji sequence is one picture on the screen and on a printed page: no skin-tone square or
// ♂ of the text's font beside it, which on a printed week page lay over the box that follows.
TEST(Painting, AnEmojiSequenceIsDrawnAsOnePicture)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    const QFont font = platform::painting::namedFont(u"DejaVu Sans"_s, 40);
    // The colour emoji font's one picture, its advance the widest a sequence may stand.
    const qreal one = QFontMetricsF(platform::painting::emojiFont(font)).horizontalAdvance(u"\U0001F3CA"_s);
    ASSERT_GT(one, 20);
    struct Text {
        const char *name;
        QString text;
    };
    const Text texts[] = {{"a skin tone", u"\u270D\U0001F3FC"_s}, {"joined", u"\U0001F3CA\u200D\u2642\uFE0F"_s}};
    // The coloured or dark pixels' right end, in pixels from the text's start at 10.
    const auto inkEnd = [](const QImage &image) {
        int end = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() < 235) {
                    end = std::max(end, x - 10);
                }
            }
        }
        return end;
    };
    for (const Text &t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_LT(platform::painting::textWidth(font, t.text), one * 1.2);
        {
            SCOPED_TRACE("screen");
            QImage image(300, 80, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter g(&image);
            g.setFont(font);
            platform::painting::drawText(g, t.text, 10, 55);
            g.end();
            EXPECT_GT(inkEnd(image), 10);
            EXPECT_LT(inkEnd(image), one * 1.2);
        }
        {
            SCOPED_TRACE("printed");
            QTemporaryDir kansio;
            const QString pdf = kansio.filePath(u"emoji.pdf"_s);
            {
                QPdfWriter kirjoittaja(pdf);
                kirjoittaja.setResolution(72);
                kirjoittaja.setPageSize(QPageSize(QSizeF(300, 80), QPageSize::Point));
                kirjoittaja.setPageMargins(QMarginsF());
                QPainter g(&kirjoittaja);
                g.setFont(font);
                platform::painting::drawText(g, t.text, 10, 55);
            }
            QProcess ajo;
            ajo.start(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-singlefile"_s, u"-png"_s, pdf, kansio.filePath(u"emoji"_s)});
            ASSERT_TRUE(ajo.waitForFinished(30000));
            const QImage image(kansio.filePath(u"emoji.png"_s));
            ASSERT_FALSE(image.isNull());
            EXPECT_GT(inkEnd(image), 10);
            EXPECT_LT(inkEnd(image), one * 1.2);
        }
    }
}

// The colour emoji face is found by its own name as the font list holds it, and a name the list
// lacks, which fontconfig would answer with another family, finds no face.
TEST(Painting, TheEmojiFaceIsTheOneTheFontListHolds)
{
    const bool listed = QFontDatabase::families().contains(platform::painting::colourEmojiFamily, Qt::CaseInsensitive);
    EXPECT_EQ(platform::painting::emojiFamily(), listed ? platform::painting::colourEmojiFamily : QString());
    EXPECT_TRUE(QFontDatabase::styles(u"Orvelia No Such Emoji"_s).isEmpty());
}

// A picker of pictures alone takes the emoji font first: each of its sequences is one picture.
TEST(Painting, AnEmojiFontShapesASequenceAsOnePicture)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    const QFont font = platform::painting::namedFont(u"DejaVu Sans"_s, 40);
    const QFont emoji = platform::painting::emojiFont(font);
    EXPECT_EQ(emoji.families().first(), platform::painting::emojiFamily());
    EXPECT_EQ(emoji.pixelSize(), 40);
    const QFontMetricsF metrics(emoji);
    EXPECT_LT(metrics.horizontalAdvance(u"\U0001F3CA\U0001F3FB\u200D\u2642\uFE0F"_s), metrics.horizontalAdvance(u"\U0001F3CA"_s) * 1.2);
    EXPECT_LT(metrics.horizontalAdvance(u"\u270D\U0001F3FC"_s), metrics.horizontalAdvance(u"\U0001F3CA"_s) * 1.2);
}

namespace
{

struct Teksti {
    const char *name;
    QString teksti;
    QFont fontti;
    QPointF paikka;
};

QFont kirjasin(const QString &perhe, int koko, bool lihava = false, bool kursiivi = false)
{
    return platform::painting::pixelFont(perhe, koko, lihava, kursiivi);
}

// Texts as the canvases draw them: day numbers, hours with dashes and bullets, names with
// Finnish letters, at whole and fractional places, in the fonts and faces the program uses, and
// a few that QPainter lays out in ways of its own (a tab, a soft hyphen, right-to-left letters).
const QList<Teksti> &tekstit()
{
    static const QList<Teksti> kaikki = [] {
        QFont harvennettu = kirjasin(u"DejaVu Sans"_s, 13);
        harvennettu.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        QFont isot = kirjasin(u"PT Sans"_s, 12);
        isot.setCapitalization(QFont::AllUppercase);
        QFont pisteina = QFont(u"DejaVu Sans"_s);
        pisteina.setPointSizeF(10.5);
        return QList<Teksti> {
            {"a day number", u"17"_s, kirjasin(u"DejaVu Sans"_s, 11), {20, 30}},
            {"the same at a fraction", u"17"_s, kirjasin(u"DejaVu Sans"_s, 11), {20.37, 30.6}},
            {"the same in bold", u"17"_s, kirjasin(u"DejaVu Sans"_s, 11, true), {20, 30}},
            {"the same larger", u"17"_s, kirjasin(u"DejaVu Sans"_s, 14), {20, 30}},
            {"the same in another family", u"17"_s, kirjasin(u"PT Sans"_s, 11), {20, 30}},
            {"a time head", u"09:00\u201310:00 \u2022 Palaveri"_s, kirjasin(u"Helvetica"_s, 13), {4.5, 41.25}},
            {"Finnish letters", u"Äiti, Öljy ja Åke – sääkin"_s, kirjasin(u"PT Sans"_s, 14), {3, 20}},
            {"bold", u"Ti 29.12."_s, kirjasin(u"PT Sans"_s, 12, true), {10.25, 18}},
            {"italic", u"Joulukuu 2026"_s, kirjasin(u"DejaVu Sans"_s, 12, false, true), {2.75, 22.5}},
            {"a kerned pair", u"AVATAR Tyyne"_s, kirjasin(u"DejaVu Sans"_s, 16), {1, 25}},
            {"spaced letters", u"Viikko 53"_s, harvennettu, {5, 20}},
            {"capitals", u"maanantai"_s, isot, {5, 20}},
            {"a font of a point size", u"Koko päivä"_s, pisteina, {5, 20}},
            {"a tab", u"a\tb"_s, kirjasin(u"DejaVu Sans"_s, 12), {5, 20}},
            {"a soft hyphen", u"Viikko\u00ADpalaveri"_s, kirjasin(u"DejaVu Sans"_s, 12), {5, 20}},
            {"right-to-left letters", u"abc \u05E9\u05DC\u05D5\u05DD def"_s, kirjasin(u"DejaVu Sans"_s, 12), {5, 20}},
            {"a letter no font of the name has", u"x \u0B95 y"_s, kirjasin(u"PT Sans"_s, 12), {5, 20}},
            {"nothing", QString(), kirjasin(u"DejaVu Sans"_s, 12), {5, 20}},
        };
    }();
    return kaikki;
}

QImage piirretty(const Teksti &t, const std::function<void(QPainter &)> &piirra, const QPoint &siirto, qreal tarkkuus = 1)
{
    QImage kuva(QSize(260, 48) * tarkkuus, QImage::Format_ARGB32_Premultiplied);
    kuva.setDevicePixelRatio(tarkkuus);
    kuva.fill(Qt::white);
    QPainter p(&kuva);
    p.translate(siirto);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor(0x20, 0x30, 0x90));
    p.setFont(t.fontti);
    piirra(p);
    p.end();
    return kuva;
}

} // namespace

// A text drawn again and again (a canvas's day numbers at every paint) looks each time as Qt
// draws it, on a painter moved by whole pixels too, as a widget's is within its window, and on a
// screen of two device pixels a point.
TEST(Painting, TextDrawnAgainLooksAsQtDrawsIt)
{
    struct Pohja {
        const char *name;
        QPoint siirto;
        qreal tarkkuus;
    };
    const Pohja pohjat[] = {{"in place", {0, 0}, 1}, {"moved", {7, 3}, 1}, {"two pixels a point", {0, 0}, 2}};
    for (const Pohja &pohja : pohjat) {
        SCOPED_TRACE(pohja.name);
        for (const Teksti &t : tekstit()) {
            SCOPED_TRACE(t.name);
            const QImage odotettu = piirretty(
                t,
                [&t](QPainter &p) {
                    p.drawText(t.paikka, t.teksti);
                },
                pohja.siirto,
                pohja.tarkkuus);
            for (int kerta = 0; kerta < 3; ++kerta) {
                const QImage kuva = piirretty(
                    t,
                    [&t](QPainter &p) {
                        platform::painting::drawText(p, t.teksti, t.paikka.x(), t.paikka.y());
                    },
                    pohja.siirto,
                    pohja.tarkkuus);
                EXPECT_EQ(kuva, odotettu) << "drawing " << kerta + 1;
            }
        }
    }
}

// Measures and shortened texts kept from earlier are those of the font and width asked for: a
// size, face or spacing of its own measures anew.
TEST(Painting, TextMeasuredAgainMeasuresAsQtDoes)
{
    for (int kerta = 0; kerta < 2; ++kerta) {
        for (const Teksti &t : tekstit()) {
            SCOPED_TRACE(t.name);
            const QFontMetricsF mitat(t.fontti);
            EXPECT_EQ(platform::painting::textWidth(t.fontti, t.teksti), mitat.horizontalAdvance(t.teksti));
            EXPECT_EQ(platform::painting::metricsWidth(t.fontti, t.teksti), mitat.horizontalAdvance(t.teksti));
            for (const qreal leveys : {0.0, 20.0, 45.5, 1000.0}) {
                EXPECT_EQ(platform::painting::condensed(t.fontti, t.teksti, leveys), mitat.elidedText(t.teksti, Qt::ElideRight, leveys));
            }
        }
    }
}

// A word measures as Qt measures it, whether the font's rules shape it or its characters are
// measured one by one: kerned pairs and ligatures in fonts that have them, contextual forms in a
// script font, marks, emoji, other scripts, spaces of other kinds, and fonts whose spacing or
// capitals Qt applies in shaping. Every pair of Latin letters is tried in every family.
TEST(Painting, WordWidthsAreTheWidthsQtMeasures)
{
    QStringList sanat = u"Tungos 10:05 12345 1111 AVATAR office ffi ffl fi Väinämöinen Äiti öljy Åke To Ty Wa Yo LT T. "
                        u"V, P. (kokous) \"lainaus\" «x» 1.2.2026 12,5% A/B a-b œuvre Æsir Þór straße İstanbul Ωμέγα Привет "
                        u"שלום عربي 日本 ❤️ 🎉 ★ © ™ "
                        u"€ § † • … — – ‰ ← ∞ ½ ² x́y ë "
                        u"a b a b a	b Viikko­palaveri a‍b å̲ க  "_s.split(u' ');
    sanat << QString();
    for (char16_t a = u'A'; a <= u'z'; ++a) {
        for (char16_t b = u'A'; b <= u'z'; ++b) {
            if (QChar(a).isLetter() && QChar(b).isLetter()) {
                sanat << QString(QChar(a)) + QChar(b);
            }
        }
    }
    QList<QFont> fontit;
    for (const QString &suku : QFontDatabase::families()) {
        for (const int koko : {13}) {
            fontit << kirjasin(suku, koko) << kirjasin(suku, koko, true);
        }
    }
    QFont harvennettu = kirjasin(u"Helvetica"_s, 13);
    harvennettu.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QFont sanavalit = kirjasin(u"Helvetica"_s, 13);
    sanavalit.setWordSpacing(3);
    QFont isot = kirjasin(u"Helvetica"_s, 13);
    isot.setCapitalization(QFont::AllUppercase);
    QFont pisteina = QFont(u"Helvetica"_s);
    pisteina.setPointSizeF(10.5);
    fontit << harvennettu << sanavalit << isot << pisteina;
    for (const QFont &fontti : std::as_const(fontit)) {
        SCOPED_TRACE(fontti.toString().toStdString());
        platform::painting::WordWidths leveydet(fontti);
        const QFontMetricsF mitat(fontti);
        for (int kerta = 0; kerta < 2; ++kerta) {
            for (const QString &sana : std::as_const(sanat)) {
                EXPECT_EQ(leveydet.width(sana), mitat.horizontalAdvance(sana)) << sana.toStdString();
            }
        }
    }
}

// What was measured under one count of the font changes holds while it stays; each change of
// the fonts on offer counts one.
TEST(Painting, EveryChangeOfTheFontsOnOfferIsCounted)
{
    const quint64 ennen = platform::painting::fontChanges();
    EXPECT_EQ(platform::painting::fontChanges(), ennen);
    Q_EMIT qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(platform::painting::fontChanges(), ennen + 1);
    Q_EMIT qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(platform::painting::fontChanges(), ennen + 2);
}

// Emoji measure on screen after a printed page of them as they did before it, and a second page
// sets them as the first did: ending a PDF with emoji set as text asks their bitmap font for a size
// it does not have, which left the face shared by every font without its strike.
TEST(Painting, EmojiMeasureAsBeforeAfterAPrintedPageOfThem)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    const QString party = u"\U0001F389"_s;
    const QFont font = platform::painting::pixelFont(u"DejaVu Sans"_s, 15);
    const qreal metrics = QFontMetricsF(font).horizontalAdvance(party);
    const qreal drawn = platform::painting::textWidth(font, party);
    ASSERT_GT(metrics, 10);
    QTemporaryDir folder;
    QList<QList<testing_support::Sana>> printed;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTextDocument document;
        document.setDefaultFont(font);
        document.setPlainText(u"A "_s + party + u" B "_s + party + party + u" C"_s);
        platform::painting::readyForPaper(document);
        const QString pdf = folder.filePath(u"sivu%1.pdf"_s.arg(round));
        {
            QPdfWriter writer(pdf);
            platform::painting::printDocument(document, writer);
        }
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(party), metrics, 0.01);
        EXPECT_NEAR(platform::painting::textWidth(font, party), drawn, 0.01);
        printed.append(testing_support::sanat(pdf));
    }
    ASSERT_EQ(printed.at(0).size(), 4); // A, B, C and the page number
    ASSERT_EQ(printed.at(1).size(), printed.at(0).size());
    for (qsizetype i = 0; i < printed.at(0).size(); ++i) {
        EXPECT_EQ(printed.at(1).at(i).teksti, printed.at(0).at(i).teksti);
        EXPECT_NEAR(printed.at(1).at(i).xMin, printed.at(0).at(i).xMin, 0.01) << printed.at(0).at(i).teksti.toStdString();
    }
}
