#include "canvases/valokuvakangas.h"

#include "common/fifo.h"
#include "tallentavaalusta.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// A red photo of the size, saved as PNG in the folder.
QString punainenKuva(const QTemporaryDir &kansio, QSize koko, const QString &nimi = u"kuva.png"_s)
{
    QImage kuva(koko, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    const QString polku = kansio.filePath(nimi);
    EXPECT_TRUE(kuva.save(polku));
    return polku;
}

// The canvas painted into an image, with the keys given as held.
QImage maalaa(valokuvakangas &kangas, Qt::KeyboardModifiers napit = Qt::NoModifier)
{
    QImage kuva(kangas.size(), QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter p(&kuva);
    Piirtoalusta g(p);
    kangas.piirra(g, napit);
    return kuva;
}

bool punainen(const QImage &kuva, int x, int y)
{
    return kuva.pixelColor(x, y) == QColor(Qt::red);
}

} // namespace

TEST(Valokuvakangas, APhotoOpensFittedAndCappedAndIsCentred)
{
    struct Tapaus {
        const char *nimi;
        QSize kuva;
        double kerroin;
        QPoint kulma;
    };
    const Tapaus tapaukset[] = {
        {"large photo fits the height", {4000, 3000}, 400.0 / 3000, {33, 0}},
        {"fit above 300 dpi is capped", {1000, 500}, 0.24, {180, 140}},
        {"small photo is never enlarged", {100, 100}, 0.24, {288, 188}},
    };
    QTemporaryDir kansio;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        valokuvakangas kangas;
        kangas.resize(600, 400);
        kangas.avaaKuva(punainenKuva(kansio, t.kuva));
        EXPECT_DOUBLE_EQ(kangas.kerroin, t.kerroin);
        const QImage ruutu = maalaa(kangas);
        EXPECT_EQ(QPoint(kangas.kuvaX(), kangas.kuvaY()), t.kulma);
        EXPECT_EQ(QPoint(kangas.paikkax(), kangas.paikkay()), t.kulma);
        // Red inside the photo, white just left of it.
        EXPECT_TRUE(punainen(ruutu, t.kulma.x() + 2, t.kulma.y() + 2));
        if (t.kulma.x() > 1) {
            EXPECT_EQ(ruutu.pixelColor(t.kulma.x() - 2, t.kulma.y() + 2), QColor(Qt::white));
        }
    }
}

TEST(Valokuvakangas, ADragMovesThePhotoAndAHeldKeyKeepsOneDirection)
{
    struct Tapaus {
        const char *nimi;
        Qt::KeyboardModifiers napit;
        QPoint piirretty; // the drawn corner for the anchor (180, 140) and offsets (-50, -30)
    };
    const Tapaus tapaukset[] = {
        {"free drag follows the pointer", Qt::NoModifier, {230, 170}},
        {"shift moves only vertically", Qt::ShiftModifier, {180, 170}},
        {"control moves only horizontally", Qt::ControlModifier, {230, 140}},
        {"shift wins over control", Qt::ShiftModifier | Qt::ControlModifier, {180, 170}},
    };
    QTemporaryDir kansio;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        valokuvakangas kangas;
        kangas.resize(600, 400);
        kangas.avaaKuva(punainenKuva(kansio, {1000, 500}));
        maalaa(kangas); // centred at (180, 140), the anchor
        kangas.kiinteaX = kangas.kuvaX();
        kangas.kiinteaY = kangas.kuvaY();
        kangas.deltax = -50;
        kangas.deltay = -30;
        const QImage ruutu = maalaa(kangas, t.napit);
        EXPECT_TRUE(punainen(ruutu, t.piirretty.x() + 1, t.piirretty.y() + 1));
        EXPECT_FALSE(punainen(ruutu, t.piirretty.x() - 2, t.piirretty.y() + 5));
        EXPECT_FALSE(punainen(ruutu, t.piirretty.x() + 5, t.piirretty.y() - 2));
        // The anchor stays; the kept corner is the pointer's in every case.
        EXPECT_EQ(QPoint(kangas.paikkax(), kangas.paikkay()), QPoint(180, 140));
        EXPECT_EQ(QPoint(kangas.kuvaX(), kangas.kuvaY()), QPoint(230, 170));
    }
}

TEST(Valokuvakangas, TheCropIsTheCanvasInPhotoPixelsAndPrintsAtTheCanvasSize)
{
    QTemporaryDir kansio;
    valokuvakangas kangas;
    kangas.resize(600, 400);
    kangas.avaaKuva(punainenKuva(kansio, {4000, 3000}));
    kangas.kerroin = 0.24;
    maalaa(kangas);
    // Dragged so that the photo's corner sits at the canvas's corner.
    kangas.deltax = kangas.kuvaX();
    kangas.deltay = kangas.kuvaY();
    maalaa(kangas);
    ASSERT_EQ(QPoint(kangas.kuvaX(), kangas.kuvaY()), QPoint(0, 0));
    kangas.rajaaKuva();
    ASSERT_EQ(kangas.rajattuKuva().size(), QSize(2500, 1666));
    EXPECT_TRUE(punainen(kangas.rajattuKuva(), 0, 0));
    EXPECT_TRUE(punainen(kangas.rajattuKuva(), 2499, 1665));

    QImage sivu(842, 600, QImage::Format_RGB32);
    QPainter p(&sivu);
    TallentavaAlusta g(p);
    kangas.tulostaKuva(&g, 121, 20);
    kangas.tulostaKuva(nullptr, 0, 0); // no page: nothing happens
    ASSERT_EQ(g.lajia(Piirto::Kuva).size(), 1U);
    const Piirto kuva = g.lajia(Piirto::Kuva).front();
    EXPECT_EQ(kuva.kuvanKoko, QSize(2500, 1666));
    EXPECT_DOUBLE_EQ(kuva.x, 121);
    EXPECT_DOUBLE_EQ(kuva.y, 20);
    EXPECT_DOUBLE_EQ(kuva.leveys, 600);
    EXPECT_NEAR(kuva.korkeus, 400, 0.25);
}

TEST(Valokuvakangas, ANewScaleKeepsTheMovedCornerAndTheCropFollowsIt)
{
    QTemporaryDir kansio;
    valokuvakangas kangas;
    kangas.resize(600, 400);
    kangas.avaaKuva(punainenKuva(kansio, {1000, 500}));
    maalaa(kangas);
    kangas.deltax = -20;
    maalaa(kangas);
    ASSERT_EQ(QPoint(kangas.kuvaX(), kangas.kuvaY()), QPoint(200, 140));
    kangas.kerroin = 0.12; // 600 dpi
    const QImage ruutu = maalaa(kangas);
    EXPECT_EQ(QPoint(kangas.kuvaX(), kangas.kuvaY()), QPoint(200, 140));
    EXPECT_TRUE(punainen(ruutu, 201, 141));
    EXPECT_TRUE(punainen(ruutu, 318, 198));
    EXPECT_FALSE(punainen(ruutu, 322, 141));
    kangas.rajaaKuva();
    EXPECT_EQ(kangas.rajattuKuva().size(), QSize(5000, 3333));
    EXPECT_FALSE(punainen(kangas.rajattuKuva(), 1660, 1160));
    EXPECT_TRUE(punainen(kangas.rajattuKuva(), 1670, 1170));
}

TEST(Valokuvakangas, WithoutAPhotoTheHintIsShownAndNothingIsCropped)
{
    valokuvakangas kangas;
    kangas.resize(600, 400);
    QImage kuva(600, 400, QImage::Format_RGB32);
    QPainter p(&kuva);
    TallentavaAlusta g(p);
    kangas.piirra(g, Qt::NoModifier);
    const QString vihje = text::t(u"globaalitTermit.Raahaa_kuva_tahan");
    ASSERT_EQ(g.tekstit(vihje).size(), 1U);
    EXPECT_DOUBLE_EQ(g.tekstit(vihje).front().y, 200);
    EXPECT_EQ(g.tekstit(vihje).front().vari, QColor(0, 0, 162));
    EXPECT_EQ(g.tekstit(text::t(u"globaalitTermit.Jos_kuvia_on_useita_–_er")).front().y, 220);
    EXPECT_EQ(g.tekstit(text::t(u"globaalitTermit.uusi_kalenteri_ikkuna_va")).front().y, 232);
    EXPECT_TRUE(g.lajia(Piirto::Kuva).empty());
    kangas.rajaaKuva();
    EXPECT_TRUE(kangas.rajattuKuva().isNull());
}

TEST(Valokuvakangas, AFileThatIsNoPictureShowsANoticeAndKeepsTheLastPhoto)
{
    QTemporaryDir kansio;
    valokuvakangas kangas;
    kangas.resize(600, 400);
    kangas.avaaKuva(punainenKuva(kansio, {1000, 500}));
    const QImage photo = kangas.kuva();
    QFile teksti(kansio.filePath(u"muistio.txt"_s));
    ASSERT_TRUE(teksti.open(QIODevice::WriteOnly));
    teksti.write("ei kuva");
    teksti.close();
    kangas.avaaKuva(teksti.fileName());
    EXPECT_EQ(kangas.kuva(), photo);
    EXPECT_EQ(kangas.alkuperainenKuva().size(), QSize(600, 400));
    EXPECT_DOUBLE_EQ(kangas.kerroin, 0.24);
    kangas.avaaKuva({}); // no file: nothing changes
    EXPECT_EQ(kangas.alkuperainenKuva().size(), QSize(600, 400));
    // The notice has text in it; the photo is not drawn.
    const QImage ruutu = maalaa(kangas);
    EXPECT_FALSE(punainen(ruutu, 300, 200));
}

// A named pipe, a socket, a device or a folder at a photo's name (another program's, or what a
// folder dropped holds) shows the notice as a file that is no picture does, without waiting on a
// FIFO for a writer, and the notice says what stands there.
TEST(Valokuvakangas, SomethingElseAtAPhotosNameShowsTheNoticeWithoutWaiting)
{
    QTemporaryDir kansio;
    valokuvakangas kangas;
    kangas.resize(600, 400);
    kangas.avaaKuva(punainenKuva(kansio, {1000, 500}));
    const QImage photo = kangas.kuva();
    struct Tapaus {
        const char *nimi;
        NotAFile::Kind laji;
        QString lajina;
    };
    const Tapaus tapaukset[] = {
        {"a FIFO", NotAFile::Kind::Fifo, u"nimetty putki (FIFO)"_s},
        {"a socket", NotAFile::Kind::Socket, u"pistoke"_s},
        {"a link to a device", NotAFile::Kind::Device, u"laitetiedosto"_s},
        {"a folder", NotAFile::Kind::Folder, u"kansio"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NotAFile muu(kansio.filePath(u"toinen.jpg"_s), t.laji);
        ASSERT_TRUE(muu.made());
        kangas.avaaKuva(kansio.filePath(u"toinen.jpg"_s));
        EXPECT_FALSE(muu.waited()) << "the canvas waited on the FIFO";
        EXPECT_EQ(kangas.luettavaKuvaus(), u"toinen.jpg-tiedostoa ei voida näyttää kuvana. ”toinen.jpg” on "_s + t.lajina + u" eikä tavallinen tiedosto."_s);
        EXPECT_EQ(kangas.kuva(), photo);
    }
}

namespace
{
// The rows of the picture that hold dark pixels (text drawn in black).
int tekstirivit(const QImage &kuva)
{
    int rivit = 0;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (qGray(kuva.pixel(x, y)) < 128 && qAlpha(kuva.pixel(x, y)) > 128) {
                ++rivit;
                break;
            }
        }
    }
    return rivit;
}
} // namespace

// The notice of a named pipe at a photo's name is read on the canvas as it was written, at 18
// points, whatever the print resolution: its name, that it cannot be shown, and what it is. The
// print shows it as the canvas does.
TEST(Valokuvakangas, TheNoticeOfAFileThatIsNoPictureIsReadAtTheCanvasSize)
{
    QTemporaryDir kansio;
    valokuvakangas kangas;
    kangas.resize(600, 400);
    kangas.avaaKuva(punainenKuva(kansio, {4000, 3000}));
    // 720 dpi, as the window sets it.
    kangas.kerroin = 0.1;
    NotAFile putki(kansio.filePath(u"putki.jpg"_s), NotAFile::Kind::Fifo);
    ASSERT_TRUE(putki.made());
    kangas.avaaKuva(kansio.filePath(u"putki.jpg"_s));
    EXPECT_FALSE(putki.waited());
    const QImage ilmoitus = kangas.alkuperainenKuva();
    ASSERT_EQ(ilmoitus.size(), QSize(600, 400));
    // Three lines of 18-point text.
    EXPECT_GE(tekstirivit(ilmoitus), 3 * 12);
    QImage ruutu(kangas.size(), QImage::Format_ARGB32_Premultiplied);
    ruutu.fill(Qt::white);
    {
        QPainter p(&ruutu);
        Piirtoalusta g(p);
        kangas.piirra(g, Qt::NoModifier);
    }
    EXPECT_EQ(tekstirivit(ruutu), tekstirivit(ilmoitus)) << "the canvas shows the notice smaller than it was written";

    kangas.rajaaKuva();
    QImage sivu(kangas.size(), QImage::Format_ARGB32_Premultiplied);
    sivu.fill(Qt::white);
    {
        QPainter p(&sivu);
        Piirtoalusta g(p);
        kangas.tulostaKuva(&g, 0, 0);
    }
    EXPECT_NEAR(tekstirivit(sivu), tekstirivit(ilmoitus), 2) << "the print shows the notice otherwise than the canvas";
}
