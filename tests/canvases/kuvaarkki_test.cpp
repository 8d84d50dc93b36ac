/*
 * Tests a sheet that holds pictures and text boxes, feeding it sheet coordinates and reading back
 * the stored fields. Pictures enter through lisaaKuva, which appends to the list KVJ and selects
 * the new picture in mDragging. Press, drag and release then work on that selection, as do
 * aloitaRajaus and KroppaaKuva, which must run in that order for a crop. Positions and frames are
 * in sheet units while crops are cut in picture pixels, so many expected values come from dividing
 * or multiplying by the picture's scale.
 */
#include "canvases/kuvaarkki.h"

#include "platform/painting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// A picture whose pixel (x, y) has red x % 256 and green y % 256, so that a crop shows where it came from.
QImage koordinaattikuva(int w, int h)
{
    // ARGB32 keeps the opaque qRgb values exactly, so tests can compare a pixel for equality. The
    // colours repeat every 256 pixels, which leaves an origin such as (40, 60) readable straight
    // from red and green.
    QImage kuva(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            kuva.setPixel(x, y, qRgb(x % 256, y % 256, 0));
        }
    }
    return kuva;
}

// Adds a coordinate picture, then overrides the position and scale it was given on import. The new
// picture is also left as the selected one, so a test that needs no selection must clear mDragging
// itself.
Kuva sijoita(Kuvaarkki &arkki, int w, int h, qint64 x, qint64 y, double skaala)
{
    // The identifier is formed before the picture joins the list, so the first one on an empty
    // sheet is ID-0 and the next ID-1. It must not be empty, because PoistaKuva refuses a picture
    // without one.
    Kuva kuva = arkki.lisaaKuva(koordinaattikuva(w, h), u"ID-%1"_s.arg(arkki.KVJ.size()));
    kuva->AloituskulmaKankaassaX = x;
    kuva->AloituskulmaKankaassaY = y;
    kuva->HiiriYlosX = x;
    kuva->HiiriYlosY = y;
    kuva->Skaalausmaara = skaala;
    return kuva;
}

TEST(Kuvaarkki, ScaleReadOut)
{
    struct Case {
        int slider;
        QString expected;
    };
    // The slider counts thousandths, and the number in brackets is 72 divided by the scale: 250
    // gives 0.25 and 72 / 0.25 = 288. The last row fixes the rounding, as 72 / 0.333 = 216.21621…
    // is shown as 216.2162. The row for 3 checks that a large value is written out as 24000,
    // without an exponent.
    const Case cases[] = {{250, u"0.25 (288)"_s}, {500, u"0.5 (144)"_s}, {3, u"0.003 (24000)"_s}, {333, u"0.333 (216.2162)"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(kuvaarkki::skaalausTeksti(c.slider), c.expected);
    }
}

// A box without a font of its own is drawn in the one in effect: the font of the box before it,
// which may itself have taken it, or the default when no box before it has one.
TEST(Kuvaarkki, ABoxWithoutAFontTakesTheFontInEffect)
{
    const QFont iso = platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 40);
    const QFont pieni = platform::painting::namedFont(u"PT Sans Narrow Regular"_s, 18);
    const QFont oletus = kuvaarkki::oletusfontti();
    const auto laatikko = [](const std::optional<QFont> &fontti) {
        return TekstiVarastoLuokka {u"Teksti"_s, fontti, Qt::black};
    };
    struct Case {
        const char *name;
        QList<TekstiVarastoLuokka> laatikot;
        QList<QFont> expected;
    };
    // The fourth row tells carrying the font forward from merely looking at the previous box: the
    // third box follows one with no font stored, yet must still get iso. The last row checks that
    // a box's own font replaces the carried one for those after it.
    const Case cases[] = {
        {"none", {}, {}},
        {"the first without a font", {laatikko(std::nullopt), laatikko(iso)}, {oletus, iso}},
        {"after a box with a font", {laatikko(iso), laatikko(std::nullopt)}, {iso, iso}},
        {"after one that took it", {laatikko(iso), laatikko(std::nullopt), laatikko(std::nullopt)}, {iso, iso, iso}},
        {"a font of its own again", {laatikko(iso), laatikko(pieni), laatikko(std::nullopt)}, {iso, pieni, pieni}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuvaarkki::laatikoidenFontit(c.laatikot), c.expected);
    }
}

TEST(Kuvaarkki, ImportPlacesOnTopAtTheScaleOfTheLastPicture)
{
    Kuvaarkki arkki;
    Kuva eka = arkki.lisaaKuva(koordinaattikuva(30, 20), u"A"_s);
    EXPECT_EQ(eka->Skaalausmaara, 1.0);
    EXPECT_EQ(eka->Kuvanleveys, 30);
    EXPECT_EQ(eka->Kuvankorkeus, 20);
    eka->Skaalausmaara = 0.25;
    Kuva toka = arkki.lisaaKuva(koordinaattikuva(10, 10), u"B"_s);
    // The selection is moved to the first picture, whose scale is 0.25, while the last in the list
    // has 0.5. The two rules for choosing the scale would therefore give the third picture
    // different values.
    arkki.mDragging = eka;
    toka->Skaalausmaara = 0.5;
    Kuva kolmas = arkki.lisaaKuva(koordinaattikuva(10, 10), u"C"_s);
    EXPECT_EQ(kolmas->Skaalausmaara, 0.5) << "the last in the list, not the selected one";
    EXPECT_EQ(arkki.mDragging, kolmas);
    EXPECT_EQ(arkki.KVJ, (QList<Kuva> {eka, toka, kolmas}));
    EXPECT_EQ(kolmas->AloituskulmaKankaassaX, 0);
    EXPECT_EQ(kolmas->AloituskulmaKankaassaY, 0);
}

TEST(Kuvaarkki, HitTestIsHalfOpenAndTopmostFirst)
{
    Kuvaarkki arkki;
    // At scale 0.5 this 400 × 300 picture covers x 100–299 and y 50–199. The next one covers x
    // 280–379 and y 180–279, so they share the corner from (280, 180) to (299, 199).
    Kuva alla = sijoita(arkki, 400, 300, 100, 50, 0.5);
    Kuva paalla = sijoita(arkki, 100, 100, 280, 180, 1);
    struct Case {
        const char *name;
        int x;
        int y;
        Kuva expected;
    };
    // The first right and bottom coordinates outside are 100 + 200 = 300 and 50 + 150 = 200, and
    // both must miss. (279, 179) lies one step before the upper picture on both axes, so it still
    // belongs to the lower one, while (299, 199) is inside both.
    const Case cases[] = {
        {"top-left corner", 100, 50, alla},
        {"last pixel inside", 279, 179, alla},
        {"right edge", 300, 100, nullptr},
        {"bottom edge", 150, 200, nullptr},
        {"overlap goes to the later picture", 299, 199, paalla},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(arkki.PicHit(c.x, c.y), c.expected);
    }
}

TEST(Kuvaarkki, BringToFrontAndRemove)
{
    Kuvaarkki arkki;
    Kuva a = sijoita(arkki, 10, 10, 0, 0, 1);
    Kuva b = sijoita(arkki, 10, 10, 0, 0, 1);
    Kuva c = sijoita(arkki, 10, 10, 0, 0, 1);
    arkki.BringToFront(a);
    EXPECT_EQ(arkki.KVJ, (QList<Kuva> {b, c, a}));
    // A picture that is not in the list must leave the order alone and must not be added to it.
    arkki.BringToFront(std::make_shared<KuvaVarastoLuokka>());
    EXPECT_EQ(arkki.KVJ, (QList<Kuva> {b, c, a}));

    EXPECT_TRUE(arkki.PoistaKuva(c));
    EXPECT_EQ(arkki.KVJ, (QList<Kuva> {b, a}));
    // The identifier is cleared on a picture that is still listed, so the refusal comes from the
    // empty identifier and not from a failed search.
    a->IDtunniste.clear();
    EXPECT_FALSE(arkki.PoistaKuva(a)) << "a picture without an identifier stays";
    EXPECT_EQ(arkki.KVJ.size(), 2);
}

TEST(Kuvaarkki, CropStartsOverTheVisiblePart)
{
    struct Case {
        const char *name;
        qint64 x;
        qint64 y;
        int w;
        int h;
        double scale;
        QRectF expected; // left, top, right, bottom as a rectangle
    };
    // The starting frame is the scaled picture cut to the sheet's 840 × 586. In the second row the
    // right edge is -25 + 200 × 0.5 = 75 while the left is raised from -25 to 0. In the third, 800
    // + 200 = 1000 is lowered to 840. The last row keeps the fraction: 10 + 333 × 0.25 = 93.25.
    const Case cases[] = {
        {"inside the sheet", 40, 30, 200, 100, 0.5, QRectF(QPointF(40, 30), QPointF(140, 80))},
        {"past the top-left corner", -25, -10, 200, 100, 0.5, QRectF(QPointF(0, 0), QPointF(75, 40))},
        {"past the right and bottom edges", 800, 500, 200, 200, 1, QRectF(QPointF(800, 500), QPointF(840, 586))},
        {"fractional edge", 10, 10, 333, 40, 0.25, QRectF(QPointF(10, 10), QPointF(93.25, 20))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kuvaarkki arkki;
        Kuva kuva = sijoita(arkki, c.w, c.h, c.x, c.y, c.scale);
        Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
        EXPECT_TRUE(kuva->RajausMenossa);
        EXPECT_EQ(QRectF(QPointF(kuva->RajauksenVasenYlaKulmaX, kuva->RajauksenVasenYlaKulmaY),
                      QPointF(kuva->RajauksenOikeaAlaKulmaX, kuva->RajauksenOikeaAlaKulmaY)),
            c.expected);
    }
}

TEST(Kuvaarkki, CropTakesTheFrameFromTheImportedPicture)
{
    Kuvaarkki arkki;
    Kuva kuva = sijoita(arkki, 400, 300, 100, 50, 0.5);
    Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
    // With the picture at (100, 50) and scale 0.5, the frame begins (120 - 100) / 0.5 = 40 pixels
    // in and (80 - 50) / 0.5 = 60 down. Its 100 × 50 units become 200 × 100 pixels, cut from the
    // full-size picture and not from its scaled view.
    kuva->RajauksenVasenYlaKulmaX = 120;
    kuva->RajauksenVasenYlaKulmaY = 80;
    kuva->RajauksenOikeaAlaKulmaX = 220;
    kuva->RajauksenOikeaAlaKulmaY = 130;
    ASSERT_TRUE(arkki.KroppaaKuva().tehty);
    EXPECT_EQ(kuva->KropattuKuva.size(), QSize(200, 100));
    EXPECT_EQ(kuva->KropattuKuva.pixel(0, 0), qRgb(40, 60, 0));
    EXPECT_TRUE(kuva->NaytaKropattuKuva);
    EXPECT_FALSE(kuva->RajausMenossa);
    EXPECT_EQ(kuva->AloituskulmaKankaassaX, 100);
    EXPECT_EQ(kuva->AloituskulmaKankaassaY, 50);
    // A finished crop clears the frame to zero, so the next one has to set it again through
    // aloitaRajaus.
    EXPECT_EQ(kuva->RajauksenOikeaAlaKulmaX, 0.0);
    // The cropped 200 × 100 pixels at scale 0.5 cover 100 × 50 units, from (100, 50) to just
    // before (200, 100). The uncropped picture reached x 300, so (200, 100) would still have hit
    // it.
    EXPECT_EQ(arkki.PicHit(199, 99), kuva);
    EXPECT_EQ(arkki.PicHit(200, 100), nullptr) << "the hit area is the cropped picture's";

    // A second crop starts again from the imported picture.
    Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
    EXPECT_FALSE(kuva->NaytaKropattuKuva);
    EXPECT_TRUE(kuva->KropattuKuva.isNull());
    // 100 + 400 × 0.5 = 300, the edge of the full picture; the cropped one would have ended at
    // 200.
    EXPECT_EQ(kuva->RajauksenOikeaAlaKulmaX, 300.0);
}

TEST(Kuvaarkki, CropMovesAPictureOffTheSheetBackToItsEdge)
{
    Kuvaarkki arkki;
    Kuva kuva = sijoita(arkki, 200, 100, -30, 10, 1);
    Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
    // The starting frame is used as it is: it spans x 0–170, the part of the picture on the sheet.
    // The 30 columns left of the sheet are cut away, so the first remaining pixel has red 30. The
    // picture must move from -30 to 0, or what is left would jump 30 units to the left on the
    // sheet.
    ASSERT_TRUE(arkki.KroppaaKuva().tehty);
    EXPECT_EQ(kuva->AloituskulmaKankaassaX, 0);
    EXPECT_EQ(kuva->AloituskulmaKankaassaY, 10);
    EXPECT_EQ(kuva->HiiriYlosX, 0);
    EXPECT_EQ(kuva->KropattuKuva.size(), QSize(170, 100));
    EXPECT_EQ(kuva->KropattuKuva.pixel(0, 0), qRgb(30, 0, 0));
}

TEST(Kuvaarkki, CropIsClippedToThePictureOrRefused)
{
    struct Case {
        const char *name;
        QRectF frame; // sheet units, the picture 100 × 80 at (50, 50), scale 1
        QSize expected; // empty: refused
        QString refusal;
    };
    // The picture spans x 50–150 and y 50–130. The second frame overlaps it from (120, 100) to
    // (150, 130), hence 30 × 30. The last frame would leave only 90 × 40 after clipping, yet it is
    // refused, so the size limit applies to the frame as drawn and not to the clipped result.
    const Case cases[] = {
        {"frame past the picture's corner", QRectF(QPointF(20, 30), QPointF(200, 300)), QSize(100, 80), {}},
        {"frame partly over the picture", QRectF(QPointF(120, 100), QPointF(400, 400)), QSize(30, 30), {}},
        {"frame of no width", QRectF(QPointF(60, 60), QPointF(60, 100)), QSize(), u"SkaalausJaRajausKangas.kRajausEiOsuKuvaan"_s},
        {"frame off the picture", QRectF(QPointF(300, 300), QPointF(400, 400)), QSize(), u"SkaalausJaRajausKangas.kRajausEiOsuKuvaan"_s},
        {"frame of 32767 pixels", QRectF(QPointF(60, 60), QPointF(60 + 32767, 100)), QSize(), u"SkaalausJaRajausKangas.kRajausLiianSuuri"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kuvaarkki arkki;
        Kuva kuva = sijoita(arkki, 100, 80, 50, 50, 1);
        Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
        // The frame is written straight into the fields because aloitaRajaus keeps its own within
        // the sheet, and these cases need edges far outside it.
        kuva->RajauksenVasenYlaKulmaX = c.frame.left();
        kuva->RajauksenVasenYlaKulmaY = c.frame.top();
        kuva->RajauksenOikeaAlaKulmaX = c.frame.right();
        kuva->RajauksenOikeaAlaKulmaY = c.frame.bottom();
        const Rajaustulos tulos = arkki.KroppaaKuva();
        EXPECT_EQ(tulos.tehty, !c.expected.isEmpty());
        EXPECT_EQ(tulos.virheAvain, c.refusal);
        // A null QImage reports the size 0 × 0, whereas a default QSize is -1 × -1, so a refused
        // case has to be mapped before the comparison.
        EXPECT_EQ(kuva->KropattuKuva.size(), c.expected.isEmpty() ? QSize(0, 0) : c.expected);
        EXPECT_EQ(kuva->RajausMenossa, c.expected.isEmpty()) << "a refused crop stays in crop mode";
    }
    Kuvaarkki tyhja;
    EXPECT_FALSE(tyhja.KroppaaKuva().tehty) << "nothing selected";
}

TEST(Kuvaarkki, HandleReach)
{
    struct Case {
        const char *name;
        int x;
        int y;
        bool grabs;
    };
    // The top-left handle at (100, 50).
    const Case cases[] = {
        {"7 away on both axes", 107, 57, true},
        {"8 away in x", 108, 50, false},
        {"8 away in y", 100, 42, false},
        {"on the point", 100, 50, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kuvaarkki arkki;
        // The picture begins 10 units before the handle on both axes, so even the presses that
        // miss the handle fall on the picture. That is why painallus is expected to return true in
        // each row.
        Kuva kuva = sijoita(arkki, 400, 200, 90, 40, 1);
        Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
        kuva->RajauksenVasenYlaKulmaX = 100;
        kuva->RajauksenVasenYlaKulmaY = 50;
        EXPECT_TRUE(arkki.painallus(c.x, c.y));
        EXPECT_EQ(kuva->kahva(Kahva::VasenYla), c.grabs);
        EXPECT_EQ(kuva->AloituskulmaKankaassaX, 90) << "a picture in crop mode does not move";
    }
}

TEST(Kuvaarkki, LeftHandleDraggedPastTheRightEdge)
{
    Kuvaarkki arkki;
    Kuva kuva = sijoita(arkki, 200, 100, 0, 0, 1);
    Kuvaarkki::aloitaRajaus(*kuva, Kuvaarkki::leveys, Kuvaarkki::korkeus);
    kuva->RajauksenVasenYlaKulmaX = 10;
    kuva->RajauksenOikeaAlaKulmaX = 100;
    kuva->RajauksenVasenYlaKulmaY = 0;
    kuva->RajauksenOikeaAlaKulmaY = 60;
    ASSERT_TRUE(arkki.painallus(12, 30)); // the middle of the left edge
    ASSERT_TRUE(kuva->kahva(Kahva::VasenKeski));
    // The left edge is taken past the right edge at 100, so the edges trade places: 100 becomes
    // the left and the pointer's 120 the right. The held handle is still the left one, so moving
    // on to 130 passes the new right edge and swaps again, giving 120 and 130. The frame thus
    // keeps left at or below right.
    arkki.veto(120, 30);
    EXPECT_EQ(kuva->RajauksenVasenYlaKulmaX, 100.0);
    EXPECT_EQ(kuva->RajauksenOikeaAlaKulmaX, 120.0);
    arkki.veto(130, 30);
    EXPECT_EQ(kuva->RajauksenVasenYlaKulmaX, 120.0);
    EXPECT_EQ(kuva->RajauksenOikeaAlaKulmaX, 130.0);
    EXPECT_EQ(kuva->RajauksenVasenYlaKulmaY, 0.0) << "an edge middle moves one edge only";
    EXPECT_EQ(kuva->RajauksenOikeaAlaKulmaY, 60.0);
}

TEST(Kuvaarkki, MovingAPicture)
{
    Kuvaarkki arkki;
    Kuva kuva = sijoita(arkki, 100, 100, 50, 60, 1);
    // The press at (70, 80) grabs the picture 20 units in from its corner on both axes, and that
    // offset holds until release. Dragging to x 90 gives 70, and releasing at (100, 68) gives (80,
    // 48). The release position counts as a last move, and HiiriYlos records where the picture
    // came to rest.
    ASSERT_TRUE(arkki.painallus(70, 80));
    arkki.veto(90, 70);
    EXPECT_EQ(kuva->AloituskulmaKankaassaX, 70);
    arkki.vapautus(100, 68);
    EXPECT_EQ(kuva->AloituskulmaKankaassaX, 80);
    EXPECT_EQ(kuva->AloituskulmaKankaassaY, 48);
    EXPECT_EQ(kuva->HiiriYlosX, 80);
    EXPECT_EQ(kuva->HiiriYlosY, 48);

    EXPECT_FALSE(arkki.painallus(500, 500)) << "a press on no picture is not taken";
    EXPECT_EQ(arkki.mDragging, nullptr);
}

TEST(Kuvaarkki, DraggingTextBoxes)
{
    Kuvaarkki arkki;
    // In text editing mode a press goes to the boxes, addressed by their index in Laatikot.
    arkki.TekstinMuokkausMenossa = true;
    arkki.lisaaLaatikko();
    arkki.lisaaLaatikko();
    arkki.Laatikot[0].moveTo(40, 60);
    arkki.Laatikot[1].moveTo(45, 65);
    // The press is 5 units in from the corner of the second box on both axes, so a release at
    // (200, 100) puts that corner at (195, 95). The index then returns to -1, which means that no
    // box is being dragged.
    ASSERT_TRUE(arkki.painallus(50, 70));
    EXPECT_EQ(arkki.vedettava, 1) << "of overlapping boxes the later one";
    EXPECT_TRUE(arkki.OnToinenDragging(0));
    EXPECT_FALSE(arkki.OnToinenDragging(1));
    arkki.veto(200, 100);
    arkki.vapautus(200, 100);
    EXPECT_EQ(arkki.Laatikot[1].topLeft(), QPoint(195, 95));
    EXPECT_EQ(arkki.Laatikot[0].topLeft(), QPoint(40, 60));
    EXPECT_EQ(arkki.vedettava, -1);
    EXPECT_EQ(arkki.MousePosition, QPoint(200, 100));
}

TEST(Kuvaarkki, ContextMenuOffersRemovalOnlyAfterASelection)
{
    Kuvaarkki arkki;
    Kuva a = sijoita(arkki, 100, 100, 0, 0, 1);
    Kuva b = sijoita(arkki, 100, 100, 200, 0, 1);
    // sijoita has just selected b, so the selection is cleared to check that a click over a
    // picture is not enough by itself.
    arkki.mDragging = nullptr;
    EXPECT_FALSE(arkki.kontekstivalikko(250, 50));
    arkki.mDragging = a;
    // The menu is asked for over b while a is selected. It moves the selection to b, so the
    // removal applies to the picture under the pointer.
    EXPECT_TRUE(arkki.kontekstivalikko(250, 50));
    EXPECT_EQ(arkki.mDragging, b);
    arkki.KuvaaEiVoiPoistaa = true;
    EXPECT_FALSE(arkki.kontekstivalikko(50, 50));
}

TEST(Kuvaarkki, PictureAreaAtAPrintersResolution)
{
    Kuvaarkki arkki;
    Kuva kuva = sijoita(arkki, 1000, 800, 100, 50, 0.5);
    // Both the position and the size grow by this factor of 8.33: 100 × 8.33 = 833.33 and 1000 ×
    // 0.5 × 8.33 = 4166.67. The source rectangle stays in picture pixels whatever the resolution.
    const double s = 600.0 / 72;
    const auto alue = kuvaarkki::piirtoalue(*kuva, s, s);
    ASSERT_TRUE(alue.has_value());
    EXPECT_EQ(alue->lahde, QRectF(0, 0, 1000, 800));
    EXPECT_NEAR(alue->kohde.left(), 833.33, 0.01);
    EXPECT_NEAR(alue->kohde.top(), 416.67, 0.01);
    EXPECT_NEAR(alue->kohde.width(), 4166.67, 0.01);
    EXPECT_NEAR(alue->kohde.height(), 3333.33, 0.01);

    // A cropped picture covers only its own size from the picture's corner.
    kuva->KropattuKuva = koordinaattikuva(100, 60);
    kuva->NaytaKropattuKuva = true;
    const auto rajattu = kuvaarkki::piirtoalue(*kuva, 1, 1);
    ASSERT_TRUE(rajattu.has_value());
    EXPECT_EQ(rajattu->kohde, QRectF(100, 50, 50, 30));
}

TEST(Kuvaarkki, BackPageLinesGiveWayToAnythingOnIt)
{
    struct Case {
        const char *name;
        int pictureX; // -1: no picture
        int boxX; // -1: no box
        bool used;
    };
    // The left edge alone decides, and 420 is half of the sheet's width of 840. A picture or box
    // starting at 419 counts even if most of it lies on the other half, while one starting at 420
    // does not.
    const Case cases[] = {
        {"empty", -1, -1, false},
        {"picture at 419", 419, -1, true},
        {"picture at 420", 420, -1, false},
        {"box at 419", -1, 419, true},
        {"box at 420", -1, 420, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kuvaarkki arkki;
        if (c.pictureX >= 0) {
            sijoita(arkki, 10, 10, c.pictureX, 0, 1);
        }
        if (c.boxX >= 0) {
            arkki.lisaaLaatikko();
            arkki.Laatikot[0].moveLeft(c.boxX);
        }
        EXPECT_EQ(arkki.vasenSivuKaytossa(), c.used);
    }
}

} // namespace
