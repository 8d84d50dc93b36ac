/*
 * Tests a banner that shows one line of text, centred, at the left edge or at a scrolling offset.
 * The placement is a plain calculation and is checked with numbers alone. The rest goes through
 * grab(), which makes the widget paint: the text width is updated by painting, and the scrolling
 * is judged from the pixels. The last test writes sample pictures for viewing.
 */
#include "canvases/tekstikangas.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>

using namespace Qt::StringLiterals;

TEST(Tekstikangas, PlacementOfTheText)
{
    struct Case {
        const char *name;
        double leveys;
        double korkeus;
        qint64 koko;
        qint64 mitattu;
        bool rullaus;
        bool keskitys;
        qint64 paikka;
        QPointF expected;
    };
    // The baseline is half the height, less one, plus half the size: 16 - 1 + 5 = 20. The centred
    // x is half the room left over: (810 - 300) / 2 = 255. In the case of halves, 16.5 - 1 + 5.5 =
    // 21, where cutting each half first would give 20.
    const Case cases[] = {
        {"centred: 810 × 32, size 10, 300 wide", 810, 32, 10, 300, false, true, 0, {255, 20}},
        {"scrolling wins over centring", 810, 32, 10, 300, true, true, -40, {-40, 20}},
        {"neither: the left edge", 810, 32, 10, 900, false, false, 77, {0, 20}},
        {"centred text wider than the banner starts left of it", 400, 32, 10, 500, false, true, 0, {-50, 20}},
        {"size 0 puts the baseline at half the height less one", 810, 32, 0, 0, false, false, 0, {0, 15}},
        {"halves keep their fractions", 811, 33, 11, 301, false, true, 0, {255, 21}},
        {"an offset beyond the width", 810, 32, 10, 300, true, false, 900, {900, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tekstikangas::tekstinPaikka(c.leveys, c.korkeus, c.koko, c.mitattu, c.rullaus, c.keskitys, c.paikka), c.expected);
    }
}

TEST(Tekstikangas, MeasuresAtEveryPaint)
{
    tekstikangas banneri;
    banneri.resize(810, 32);
    EXPECT_EQ(banneri.annaTekstinpituus(), 0);
    banneri.Textsize(14);
    banneri.Textfont(u"DejaVu Sans"_s);
    banneri.Text(u"Tervetuloa kokoukseen klo 14"_s);
    (void)banneri.grab();
    const double leveys = platform::painting::textWidth(platform::painting::pixelFont(u"DejaVu Sans"_s, 14), u"Tervetuloa kokoukseen klo 14"_s);
    EXPECT_EQ(banneri.annaTekstinpituus(), qint64(std::trunc(leveys)));
    // Keeps the comparison above from passing on two widths of nothing.
    EXPECT_GT(banneri.annaTekstinpituus(), 100);

    // An empty text must bring the width back to 0 instead of leaving the last one.
    banneri.Text(QString());
    const QImage kuva = banneri.grab().toImage();
    EXPECT_EQ(banneri.annaTekstinpituus(), 0);
    // Nothing but the background, black while unset.
    EXPECT_EQ(kuva.pixelColor(400, 16), QColor(Qt::black));
}

TEST(Tekstikangas, ScrollingMovesTheText)
{
    tekstikangas banneri;
    banneri.resize(300, 32);
    banneri.Textsize(16);
    banneri.Textcolor(Qt::black);
    banneri.Taustavari(Qt::white);
    // Full blocks leave no gaps inside a letter, so a single pixel tells whether the text is
    // there.
    banneri.Text(u"████"_s);
    banneri.Rullaus(true);
    // Far enough left that the whole short text is outside the banner; every fifth pixel of the
    // middle row must then be background.
    banneri.Paikka(-1000);
    QImage kuva = banneri.grab().toImage();
    for (int x = 0; x < kuva.width(); x += 5) {
        ASSERT_EQ(kuva.pixelColor(x, 16), QColor(Qt::white)) << x;
    }
    banneri.Paikka(100);
    kuva = banneri.grab().toImage();
    // The text starts at x 100, so 95 is still background and 105 is inside the first block. The
    // baseline is at 16 - 1 + 8 = 23, which puts row 14 well within the letter's height.
    EXPECT_EQ(kuva.pixelColor(95, 14), QColor(Qt::white));
    EXPECT_NE(kuva.pixelColor(105, 14), QColor(Qt::white));
    // Switching scrolling off and on resumes from the same offset.
    banneri.Rullaus(false);
    banneri.Rullaus(true);
    EXPECT_EQ(banneri.Paikka(), 100);
}

TEST(Tekstikangas, Renders)
{
    const QString kansio = testing_support::outputDir();
    // QImage and QPixmap saving creates no folders, so the folder must exist first.
    QDir().mkpath(kansio);
    struct Case {
        const char *tiedosto;
        bool keskitys;
        bool rullaus;
        qint64 paikka;
    };
    const Case cases[] = {
        {"tekstikangas-keskitetty.png", true, false, 0},
        {"tekstikangas-vasen.png", false, false, 0},
        {"tekstikangas-rullaa.png", false, true, 520},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tiedosto);
        tekstikangas banneri;
        banneri.resize(810, 32);
        banneri.Textcolor(QColor(0x20, 0x30, 0x60));
        banneri.Taustavari(QColor(0xE5, 0xE5, 0xE5));
        banneri.Textsize(16);
        banneri.Textfont(u"PT Sans"_s);
        banneri.Text(u"Viikkopalaveri torstaina klo 9.30  |  Muista palauttaa kirjaston kirjat"_s);
        banneri.Keskitys(c.keskitys);
        banneri.Rullaus(c.rullaus);
        banneri.Paikka(c.paikka);
        // Only the saving is checked; how the banner looks is left to whoever opens the pictures.
        EXPECT_TRUE(banneri.grab().save(kansio + u'/' + QString::fromLatin1(c.tiedosto)));
    }
}
