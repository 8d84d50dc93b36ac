#include "canvases/pidettykuva.h"

#include "canvases/piirtoalusta.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

const QSize koko(120, 80);

// A canvas's drawing: filled whole with `pohja` when it is given, then lines, a rounded box and
// its outline, an ellipse, a polygon and text, of which `teksti` is the last.
std::function<void(Piirtoalusta &)> piirros(std::optional<QColor> pohja, const QString &teksti)
{
    return [pohja, teksti](Piirtoalusta &g) {
        if (pohja) {
            g.asetaVari(*pohja);
            g.fillRect(0, 0, koko.width(), koko.height());
        }
        g.asetaVari(QColor(188, 188, 188));
        for (int i = 0; i < 5; ++i) {
            g.drawLine(0, i * 79 / 4.0, koko.width(), i * 79 / 4.0);
        }
        g.asetaVari(QColor(0x99, 0xCC, 0xFF));
        g.fillRoundRect(6.5, 10.3, 60, 30, 10, 10);
        g.asetaVari(Qt::black);
        g.drawRoundRect(6.5, 10.3, 60, 30, 10, 10);
        g.asetaVari(QColor(0xFF, 0xCC, 0x66));
        g.fillOval(80.25, 5.5, 20, 14);
        g.fillPolygon(QPolygonF({QPointF(70, 60), QPointF(100, 60), QPointF(85, 75)}));
        g.asetaVari(Qt::black);
        g.asetaFontti(u"Helvetica"_s);
        g.asetaKoko(13);
        g.drawString(u"09:00–10:00"_s, 9, 24);
        g.drawCondensedString(teksti, 9, 37, 55);
    };
}

// A picture of the canvas's size on a backdrop that is no colour the drawing uses.
QImage alusta(QImage::Format muoto)
{
    QImage kuva(koko, muoto);
    kuva.fill(QColor(0x12, 0x34, 0x56));
    return kuva;
}

// The drawing painted straight with a surface of its own, as a canvas without a kept picture does.
QImage suoraan(const std::function<void(Piirtoalusta &)> &piirra, QImage::Format muoto)
{
    QImage kuva = alusta(muoto);
    QPainter p(&kuva);
    Piirtoalusta g(p);
    piirra(g);
    return kuva;
}

// A text no drawing of the run has held, so that no picture of its drawing is kept yet.
QString uusi(const QString &teksti)
{
    static int kerta = 0;
    return teksti + u' ' + QString::number(++kerta);
}

QImage pidetysta(PidettyKuva &pidetty, const std::function<void(Piirtoalusta &)> &piirra, QImage::Format muoto)
{
    QImage kuva = alusta(muoto);
    QPainter p(&kuva);
    pidetty.maalaa(p, koko, piirra);
    return kuva;
}

} // namespace

// A canvas that covers its area and draws the same again is placed from its kept picture, which
// looks to the pixel as the drawing does straight on the device, opaque or not; a drawing that
// differs in one step is drawn anew.
TEST(PidettyKuva, TheSameDrawingIsPlacedAgainAndLooksAsOneDrawnStraight)
{
    for (const QImage::Format muoto : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(int(muoto));
        PidettyKuva pidetty;
        const auto a = piirros(QColor(230, 230, 230), uusi(u"Viikkopalaveri"_s));
        const auto b = piirros(QColor(230, 230, 230), uusi(u"Viikkopalaverit"_s));
        const auto c = piirros(QColor(230, 230, 230), uusi(u"Sauna"_s));
        EXPECT_EQ(pidetysta(pidetty, a, muoto), suoraan(a, muoto));
        EXPECT_FALSE(pidetty.viimeksiPidetty());
        EXPECT_EQ(pidetysta(pidetty, a, muoto), suoraan(a, muoto));
        EXPECT_TRUE(pidetty.viimeksiPidetty());
        EXPECT_EQ(pidetysta(pidetty, b, muoto), suoraan(b, muoto));
        EXPECT_FALSE(pidetty.viimeksiPidetty());
        // Drawn differently at every paint, the canvas draws straight until it draws the same twice.
        EXPECT_EQ(pidetysta(pidetty, c, muoto), suoraan(c, muoto));
        EXPECT_EQ(pidetysta(pidetty, c, muoto), suoraan(c, muoto));
        EXPECT_FALSE(pidetty.viimeksiPidetty());
        EXPECT_EQ(pidetysta(pidetty, c, muoto), suoraan(c, muoto));
        EXPECT_TRUE(pidetty.viimeksiPidetty());
        // A drawing whose picture was made before is placed as it was made.
        EXPECT_EQ(pidetysta(pidetty, a, muoto), suoraan(a, muoto));
        EXPECT_TRUE(pidetty.viimeksiPidetty());
    }
}

// The picture one canvas made is placed by another that draws the same steps, and stays as it was
// made when the first draws something else into the memory it held; a step of another colour or
// place is drawn anew.
TEST(PidettyKuva, APictureMadeByOneCanvasIsPlacedByAnother)
{
    const auto a = piirros(QColor(230, 230, 230), uusi(u"Palaveri"_s));
    const auto b = piirros(QColor(230, 230, 230), uusi(u"Lounas"_s));
    const auto toinenVari = piirros(QColor(231, 230, 230), uusi(u"Palaveri"_s));
    PidettyKuva ensimmainen;
    (void)pidetysta(ensimmainen, a, QImage::Format_RGB32);
    (void)pidetysta(ensimmainen, a, QImage::Format_RGB32);
    ASSERT_TRUE(ensimmainen.viimeksiPidetty());
    PidettyKuva toinen;
    EXPECT_EQ(pidetysta(toinen, a, QImage::Format_RGB32), suoraan(a, QImage::Format_RGB32));
    EXPECT_TRUE(toinen.viimeksiPidetty());
    EXPECT_EQ(pidetysta(ensimmainen, b, QImage::Format_RGB32), suoraan(b, QImage::Format_RGB32));
    EXPECT_EQ(pidetysta(toinen, a, QImage::Format_RGB32), suoraan(a, QImage::Format_RGB32));
    EXPECT_TRUE(toinen.viimeksiPidetty());
    PidettyKuva kolmas;
    EXPECT_EQ(pidetysta(kolmas, toinenVari, QImage::Format_RGB32), suoraan(toinenVari, QImage::Format_RGB32));
    EXPECT_FALSE(kolmas.viimeksiPidetty());
}

// What lies under a canvas that leaves some of its area unfilled shows through: it is never kept,
// and its drawing comes straight onto the device; so does one in a colour that lets it show.
TEST(PidettyKuva, ACanvasThatLetsWhatIsUnderItShowIsDrawnStraight)
{
    for (const std::optional<QColor> pohja : {std::optional<QColor>(), std::optional<QColor>(QColor(230, 230, 230, 200))}) {
        PidettyKuva pidetty;
        const auto a = piirros(pohja, u"Lounas"_s);
        for (int kerta = 0; kerta < 3; ++kerta) {
            EXPECT_EQ(pidetysta(pidetty, a, QImage::Format_RGB32), suoraan(a, QImage::Format_RGB32));
            EXPECT_FALSE(pidetty.viimeksiPidetty());
        }
    }
}

// A change of the fonts on offer, or of the device's size, has the picture drawn anew.
TEST(PidettyKuva, FontsOnOfferOrAnotherSizeDrawAnew)
{
    PidettyKuva pidetty;
    const auto a = piirros(QColor(230, 230, 230), uusi(u"Sali"_s));
    (void)pidetysta(pidetty, a, QImage::Format_RGB32);
    (void)pidetysta(pidetty, a, QImage::Format_RGB32);
    ASSERT_TRUE(pidetty.viimeksiPidetty());
    Q_EMIT qGuiApp->fontDatabaseChanged();
    (void)pidetysta(pidetty, a, QImage::Format_RGB32);
    EXPECT_FALSE(pidetty.viimeksiPidetty());
    (void)pidetysta(pidetty, a, QImage::Format_RGB32);
    EXPECT_TRUE(pidetty.viimeksiPidetty());
    (void)pidetysta(pidetty, a, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(pidetty.viimeksiPidetty());
}
