/*
 * Checks how the canvas turns a text into words, word widths and lines, and how those lines then
 * decide its height, its drawing and what assistive technology reads. The tests set the size
 * first, then give the text with kankaanTeksti, and read the resulting fields directly. Two
 * helpers carry most of the checks: rivit wraps a text at a given width, and piirtaa renders the
 * canvas to an image. Expected widths are measured with the platform font at run time, so the
 * wrapping limits hold whichever font is installed.
 */
#include "windows/teksticanvasluokka.h"

#include "common/printers.h"
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// The drawn width of a line as the canvas measures it: each word and a space after it.
double leveys(const QStringList &sanat)
{
    // Has to be the font the canvas measures with: a canvas whose size was left at 0 uses 13
    // pixels.
    const QFont f = platform::painting::pixelFont(QString(), 13);
    double w = 0;
    for (const QString &s : sanat) {
        w += platform::painting::textWidth(f, s) + platform::painting::textWidth(f, u" "_s);
    }
    return w;
}

QStringList rivit(const QString &teksti, int canvasLeveys = 300)
{
    // Each call makes a fresh canvas, so no words or lines carry over from one case to the next.
    tekstiCanvasLuokka c;
    c.resize(canvasLeveys, 18);
    c.kankaanTeksti(teksti, true);
    return c.rivit;
}

// Whether a rendered canvas shows anything.
bool piirtaa(tekstiCanvasLuokka &c)
{
    // DrawChildren without DrawWindowBackground keeps the widget's background out of the image. On
    // the transparent fill, a pixel with nonzero alpha can then only come from painting.
    QImage kuva(c.size(), QImage::Format_ARGB32);
    kuva.fill(Qt::transparent);
    c.render(&kuva, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (qAlpha(kuva.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(TekstiCanvasLuokka, WrapsAtWordsAndLineBreaks)
{
    struct Case {
        const char *name;
        QString teksti;
        QStringList rivit;
    };
    // The marker is the four typed characters, not a carriage return, and the spaces on both sides
    // of it vanish with the break. An empty text still gives one line, an empty one.
    const Case cases[] = {
        {"short words fit one line", u"ip  on tässä"_s, {u"ip  on tässä"_s}},
        {"three words", u"yksi kaksi kolme"_s, {u"yksi kaksi kolme"_s}},
        {"a line feed", u"yksi\nkaksi"_s, {u"yksi"_s, u"kaksi"_s}},
        {"two line feeds give an empty line", u"yksi\n\nkaksi"_s, {u"yksi"_s, QString(), u"kaksi"_s}},
        {"a closing line feed ends with an empty line", u"yksi\n"_s, {u"yksi"_s, QString()}},
        {"the typed marker breaks too", u"yksi <\\r> kaksi"_s, {u"yksi"_s, u"kaksi"_s}},
        {"nothing", QString(), {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rivit(c.teksti), c.rivit);
    }
}

TEST(TekstiCanvasLuokka, ALineFitsWhenItsWordsAndTheirSpacesFit)
{
    // The space after the last word counts too. If the sum were 70.4, tasan would be 71, which
    // holds both words, while 70 is too narrow and breaks the line.
    const double tarve = leveys({u"aaaa"_s, u"bbbb"_s});
    const int tasan = int(std::ceil(tarve));
    EXPECT_EQ(rivit(u"aaaa bbbb"_s, tasan), QStringList {u"aaaa bbbb"_s});
    EXPECT_EQ(rivit(u"aaaa bbbb"_s, tasan - 1), (QStringList {u"aaaa"_s, u"bbbb"_s}));
}

TEST(TekstiCanvasLuokka, AWordWiderThanTheCanvasStandsAloneWithoutAnEmptyLine)
{
    // A word too wide for the canvas is neither cut nor preceded by an empty line, even when it
    // comes first.
    EXPECT_EQ(rivit(u"a pitkääkin pitempi b"_s, 40), (QStringList {u"a"_s, u"pitkääkin"_s, u"pitempi"_s, u"b"_s}));
    EXPECT_EQ(rivit(u"a pitkääkin"_s, 40), (QStringList {u"a"_s, u"pitkääkin"_s}));
    EXPECT_EQ(rivit(u"pitkääkin"_s, 20), QStringList {u"pitkääkin"_s});
}

TEST(TekstiCanvasLuokka, SizeZeroCountsAsThirteenAndBecomesIt)
{
    tekstiCanvasLuokka c;
    c.resize(300, 18);
    ASSERT_EQ(c.tekstinKoko, 0);
    c.kankaanTeksti(u"ip  10.0.0.1"_s, true);
    EXPECT_EQ(c.tekstinKoko, 13);
    const QFont f = platform::painting::pixelFont(QString(), 13);
    EXPECT_DOUBLE_EQ(c.sanavalinPituus, platform::painting::textWidth(f, u" "_s));
    // Two spaces in a row split the text into three words, the middle one empty. Its width equals
    // one space, so a word's stored width includes the space after it.
    ASSERT_EQ(c.sanapituudet.size(), 3);
    EXPECT_DOUBLE_EQ(c.sanapituudet[1], c.sanavalinPituus); // the empty word between two spaces
}

TEST(TekstiCanvasLuokka, AppendingJoinsTheWordsAndRewrapsOnce)
{
    tekstiCanvasLuokka c;
    c.resize(300, 18);
    c.kankaanTeksti(u"a"_s, true);
    c.lisaaTeksti(u"b"_s);
    // The text is joined without a space, yet the appended piece starts a new word, so the line
    // drawn reads "a b" while the text is "ab".
    EXPECT_EQ(c.teksti, u"ab"_s);
    EXPECT_EQ(c.sanat, (QStringList {u"a"_s, u"b"_s}));
    EXPECT_EQ(c.rivit, QStringList {u"a b"_s});
    // One leading space of the appended text is dropped from the words, not from the text.
    c.lisaaTeksti(u" c"_s);
    EXPECT_EQ(c.teksti, u"ab c"_s);
    EXPECT_EQ(c.sanat, (QStringList {u"a"_s, u"b"_s, u"c"_s}));
    // Replacing starts again.
    c.kankaanTeksti(u"d"_s, true);
    EXPECT_EQ(c.rivit, QStringList {u"d"_s});
}

TEST(TekstiCanvasLuokka, FitsItsHeightToTheLines)
{
    tekstiCanvasLuokka c;
    c.resize(300, 18);
    c.riviValinLisa = 3;
    c.kankaanTeksti(u"yksi\nkaksi"_s, true);
    ASSERT_EQ(c.rivienMaara(), 2);
    c.saadaKoko();
    EXPECT_EQ(c.height(), 35);
    // The extra is added once to the height the lines need, 35 + 5 = 40; the second call does not
    // build on the height set by the first.
    c.lisaKorkeus = 5;
    c.saadaKoko();
    EXPECT_EQ(c.height(), 40);
}

TEST(TekstiCanvasLuokka, DrawsLeftOrCentredAndNothingForOtherAlignments)
{
    tekstiCanvasLuokka c;
    c.resize(200, 18);
    c.tekstinVari = QColor(0, 0, 255);
    c.kankaanTeksti(u"ip  192.168.1.20"_s, true);
    for (int tasaus : {0, 1}) {
        SCOPED_TRACE(tasaus);
        c.tasaus = tasaus;
        EXPECT_TRUE(piirtaa(c));
    }
    c.tasaus = 2;
    EXPECT_FALSE(piirtaa(c));
}

// Assistive technology reads the lines drawn as one text, and nothing where nothing is drawn.
TEST(TekstiCanvasLuokka, AssistiveTechnologyReadsTheDrawnLines)
{
    tekstiCanvasLuokka c;
    c.resize(200, 40);
    c.kankaanTeksti(u"ip 192.168.1.20\nlähiverkko"_s, true);
    // The name expected below has one space where the line break was, which only tests the joining
    // if the text really takes two lines.
    ASSERT_EQ(c.rivit.size(), 2);
    QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(&c);
    ASSERT_TRUE(liittyma);
    EXPECT_EQ(liittyma->text(QAccessible::Name), u"ip 192.168.1.20 lähiverkko"_s) << c.rivit.join(u'|').toStdString();
    // The same interface is asked again without setting the text anew, so the name has to follow
    // the alignment at the moment of asking.
    c.tasaus = 2;
    EXPECT_EQ(liittyma->text(QAccessible::Name), QString());
}
