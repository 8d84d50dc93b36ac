/*
 * Checks the dock tile's date page and the program icon by counting and sampling pixels. A page is
 * a colour picture plus a mask in which black shows a pixel and white hides it, so most checks
 * read both. The helpers count ink of one exact colour or find the outermost inked columns, and
 * the pages are also saved as pictures that can be looked at. The sample positions and areas
 * follow the page's layout and must move with it.
 */
#include "app/dockikoni.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "platform/tray.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace Qt::StringLiterals;

namespace
{
// The pixels of the colour picture that the mask shows in full and that have exactly the colour.
int inked(const dockikoni::Kuva &kuva, const QRect &alue, QRgb vari)
{
    int maara = 0;
    for (int y = alue.top(); y <= alue.bottom(); ++y) {
        for (int x = alue.left(); x <= alue.right(); ++x) {
            // Only exact matches count, so the blended pixels at the edges of glyphs are left out
            // and the thresholds apply to solid ink.
            if (kuva.vari.pixel(x, y) == vari && kuva.maski.pixel(x, y) == qRgb(0, 0, 0)) {
                ++maara;
            }
        }
    }
    return maara;
}

// The leftmost and rightmost columns where the mask shows anything within the rows.
std::pair<int, int> inkColumns(const QImage &maski, int ylin, int alin)
{
    // These start values make any inked column replace them. Rows without ink return koko and -1,
    // a left edge beyond the right one.
    int vasen = dockikoni::koko;
    int oikea = -1;
    for (int y = ylin; y <= alin; ++y) {
        for (int x = 0; x < dockikoni::koko; ++x) {
            // Anything darker than mid grey counts as shown, so a softened edge pixel belongs to
            // the glyph once it is more than half covered.
            if (qGray(maski.pixel(x, y)) < 128) {
                vasen = std::min(vasen, x);
                oikea = std::max(oikea, x);
            }
        }
    }
    return {vasen, oikea};
}

// Nothing reads these files back; they let a person see what a failing check measured.
void save(const dockikoni::Kuva &kuva, const QString &nimi)
{
    platform::maskedPicture(kuva.vari, kuva.maski).save(testing_support::outputDir() + u"/dock-"_s + nimi + u".png"_s);
}

// The month area covers rows 20 to 59 and the day area rows 62 to 111, so ink of one is not
// counted for the other.
const QRect kuukausiAlue(0, 20, 128, 40); // above the month's baseline at 58
const QRect paivaAlue(0, 62, 128, 50); // above the day's baseline at 110
// The alpha byte must be FF, because the comparison in inked covers all four bytes of the pixel.
constexpr QRgb punainen = 0xFFFF0A0A;
constexpr QRgb sininen = 0xFF0A0AFF;
constexpr QRgb musta = 0xFF000000;
} // namespace

TEST(Dockikoni, WeekdayAndHolidayColours)
{
    struct Case {
        const char *name;
        int viikonpaiva;
        bool pyha;
        QRgb kuukausi;
        QRgb paiva;
    };
    // Weekday 1 is Sunday and 7 is Saturday. A holiday outranks Saturday's blue and colours the
    // month red as well, while an ordinary Sunday reddens only the day number.
    const Case cases[] = {
        {"weekday", 4, false, musta, musta},
        {"sunday", 1, false, musta, punainen},
        {"saturday", 7, false, musta, sininen},
        {"holiday on a saturday", 7, true, punainen, punainen},
        {"holiday on a weekday", 3, true, punainen, punainen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The weekday is passed separately from the date, so the same 24 June can stand for each
        // case.
        const dockikoni::Kuva kuva = dockikoni::paivaSivu({.paiva = 24, .kuukausi = 6, .viikonpaiva = c.viikonpaiva, .pyha = c.pyha}, {}, {});
        save(kuva, QString::fromLatin1(c.name).replace(u' ', u'-'));
        EXPECT_GT(inked(kuva, kuukausiAlue, c.kuukausi), 20);
        EXPECT_GT(inked(kuva, paivaAlue, c.paiva), 100);
        for (QRgb muu : {punainen, sininen, musta}) {
            // The other two colours must be wholly absent from the day area, so a number drawn
            // twice in different colours would fail.
            if (muu != c.paiva) {
                EXPECT_EQ(inked(kuva, paivaAlue, muu), 0);
            }
        }
    }
}

TEST(Dockikoni, OneDigitDaysStartFurtherRight)
{
    const dockikoni::Kuva yhdeksas = dockikoni::paivaSivu({.paiva = 9, .kuukausi = 3, .viikonpaiva = 1}, {}, {});
    const dockikoni::Kuva kymmenes = dockikoni::paivaSivu({.paiva = 10, .kuukausi = 3, .viikonpaiva = 2}, {}, {});
    save(yhdeksas, u"day-9"_s);
    save(kymmenes, u"day-10"_s);
    // The digits begin at their pen position plus the glyph's small side bearing.
    const auto [vasen9, oikea9] = inkColumns(yhdeksas.maski, 62, 112);
    const auto [vasen10, oikea10] = inkColumns(kymmenes.maski, 62, 112);
    // A single digit begins 24 columns further right than a pair, and each start has eight columns
    // of room for the side bearing.
    EXPECT_GE(vasen9, 48);
    EXPECT_LT(vasen9, 56);
    EXPECT_GE(vasen10, 24);
    EXPECT_LT(vasen10, 32);
    EXPECT_LT(oikea9, 128);
    EXPECT_LT(oikea10, 128);
}

TEST(Dockikoni, MonthAbbreviationIsCentredByItsWidth)
{
    for (int kuukausi : {3, 6, 9, 10}) { // MAA, KESÄ, SYYS, LOKA
        SCOPED_TRACE(kuukausi);
        const dockikoni::Kuva kuva = dockikoni::paivaSivu({.paiva = 1, .kuukausi = kuukausi, .viikonpaiva = 2}, {}, {});
        const auto [vasen, oikea] = inkColumns(kuva.maski, 20, 60);
        // The page is 128 wide, so its middle is 64: ink from column 40 to 88 gives (40 + 88) / 2
        // = 64. Averaging the two edges tests the centring whatever the width of the abbreviation.
        EXPECT_NEAR((vasen + oikea) / 2.0, 64.0, 3.0);
    }
}

TEST(Dockikoni, EventMarksAndTheUpdateLetter)
{
    const dockikoni::Kuva ilman = dockikoni::paivaSivu({.paiva = 5, .kuukausi = 3, .viikonpaiva = 4}, {}, {});
    // White in the mask means that nothing shows at the place of the left mark.
    EXPECT_EQ(ilman.maski.pixel(15, 65), qRgb(255, 255, 255));

    const dockikoni::Kuva merkit = dockikoni::paivaSivu({.paiva = 5, .kuukausi = 3, .viikonpaiva = 4, .tapahtumia = true}, {}, {});
    save(merkit, u"events"_s);
    // The marks lie 49 columns either side of the middle: 64 - 49 = 15 and 64 + 49 = 113. Both
    // pictures are read because a colour without mask would stay invisible.
    for (const QPoint keski : {QPoint(15, 65), QPoint(113, 65)}) {
        EXPECT_EQ(merkit.vari.pixel(keski), qRgb(0xFF, 0x3C, 0x0A));
        EXPECT_EQ(merkit.maski.pixel(keski), qRgb(0, 0, 0));
    }

    // Weekday 1 makes the date red too, but its FF0A0A differs from the letter's FF0000, so the
    // exact count below takes in the letter alone.
    const dockikoni::Kuva kirjain = dockikoni::paivaSivu({.paiva = 5, .kuukausi = 3, .viikonpaiva = 1, .paivitysIkkunaAuki = true}, {}, {});
    save(kirjain, u"update-letter"_s);
    // The bold red letter covers the red Sunday date in its own red.
    EXPECT_GT(inked(kirjain, QRect(26, 20, 90, 90), 0xFFFF0000), 800);
}

TEST(Dockikoni, PagePictureAndMaskAreDrawnUnderTheDate)
{
    QImage pohja(dockikoni::koko, dockikoni::koko, QImage::Format_ARGB32);
    pohja.fill(QColor(250, 240, 200));
    QImage maski(dockikoni::koko, dockikoni::koko, QImage::Format_ARGB32);
    maski.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, which finishes the drawing
    // before the mask is used.
    QPainter(&maski).fillRect(QRect(4, 4, 120, 120), Qt::black);

    const dockikoni::Kuva kuva = dockikoni::paivaSivu({.paiva = 17, .kuukausi = 11, .viikonpaiva = 6}, pohja, maski);
    save(kuva, u"page"_s);
    // This point lies inside the black square of the mask and clear of the date, so it shows the
    // page's own colour; (1, 1) further down lies outside the square and stays hidden.
    EXPECT_EQ(kuva.vari.pixel(10, 10), qRgb(250, 240, 200));
    EXPECT_EQ(kuva.maski.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(kuva.maski.pixel(1, 1), qRgb(255, 255, 255));
}

// The program's icon is the date page at every size: transparent outside the sun, opaque at its
// middle, with the date's dark text inside the disc, the same picture whether small or large.
TEST(Dockikoni, TheProgramsIconIsTheDatePageAtEverySize)
{
    // Gives the share of opaque dark pixels, not their number, so that icons of different sizes
    // can be compared.
    const auto tummia = [](const QImage &kuva) {
        int maara = 0;
        for (int y = 0; y < kuva.height(); ++y) {
            for (int x = 0; x < kuva.width(); ++x) {
                const QColor c = kuva.pixelColor(x, y);
                maara += c.alpha() == 255 && c.lightness() < 60;
            }
        }
        return maara / double(kuva.width() * kuva.height());
    };
    // Filled when the loop reaches 128, so that size must stay in the list: without it the
    // comparison after the loop would be made against 0.
    double osuus128 = 0;
    for (const int koko : {16, 48, 128, 512}) {
        SCOPED_TRACE(koko);
        const QImage kuva = dockikoni::kuvake(koko);
        ASSERT_EQ(kuva.size(), QSize(koko, koko));
        EXPECT_EQ(qAlpha(kuva.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(kuva.pixel(koko - 1, koko - 1)), 0);
        EXPECT_EQ(qAlpha(kuva.pixel(koko / 2, koko / 2)), 255);
        // At 16 pixels only the size, the corners and the middle are checked, not the amount of
        // dark text.
        if (koko >= 48) {
            const double osuus = tummia(kuva);
            if (koko == 128) {
                osuus128 = osuus;
            }
            EXPECT_GT(osuus, 0.03);
        }
    }
    EXPECT_NEAR(tummia(dockikoni::kuvake(512)), osuus128, 0.02);
    // The icon object draws the same picture when a size of it is asked for.
    const QIcon ikoni = dockikoni::ohjelmanKuvake();
    ASSERT_FALSE(ikoni.isNull());
    // Two QImages are equal only if their formats match too, hence the conversion before
    // comparing.
    EXPECT_EQ(ikoni.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), dockikoni::kuvake(64));
}
