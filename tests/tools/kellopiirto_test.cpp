/*
 * Checks the clock's drawing, colour and placement functions without opening a window. The drawing
 * tests hand kellopiirto a recording canvas and read back what was drawn, sorted by kind, so that
 * places, sizes, colours and order can be compared with numbers worked out by hand. Other checks
 * call functions that turn times, colours and rectangles into values, many of them right at a
 * limit. Each test builds its own pictures and canvas, so the tests share no state.
 */
#include "tools/kellopiirto.h"

#include "canvases/tallentavaalusta.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

QImage kuva(int w, int h)
{
    QImage i(w, h, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::gray);
    return i;
}

kellopiirto::Kuvat kuvat()
{
    return {.taulu = kuva(300, 300), .tunti = kuva(20, 100), .minuutti = kuva(20, 100), .sekunti = kuva(10, 400), .nuppi = QColor(0x19, 0x19, 0x19)};
}

// The declaration order matters: the painter opens on the image and the canvas on the painter, and
// they are destroyed in reverse, so painting has ended before its image goes away.
struct Tallenne {
    QImage pinta {400, 400, QImage::Format_ARGB32_Premultiplied};
    QPainter p {&pinta};
    TallentavaAlusta g {p};
};

bool lahella(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

bool onLaatikko(const Piirto &p, double x, double y, double w, double h)
{
    return lahella(p.x, x) && lahella(p.y, y) && lahella(p.leveys, w) && lahella(p.korkeus, h);
}

} // namespace

TEST(Kellopiirto, WatchCaseGeometryOfA400PointClock)
{
    Tallenne t;
    const kellopiirto::Ulkoasu ulkoasu {.numerot = true, .paivays = true, .pohja = 1, .pohjavari = QColor(0xA4, 0, 0), .kiilto = kuva(10, 10)};
    kellopiirto::piirraKello(t.g, 400, 400, kuvat(), ulkoasu, platform::Date(2026, 3, 1, 12, 0, 0));

    const auto suorakulmiot = t.g.lajia(Piirto::Suorakulmio);
    ASSERT_EQ(suorakulmiot.size(), 3u);
    EXPECT_TRUE(onLaatikko(suorakulmiot[0], 196, 40, 8, 400.0 / 12)) << "stem";
    EXPECT_EQ(suorakulmiot[0].vari, QColor(0xA4, 0, 0));
    // The strips take the case colour moved by 30 per component and held within 0 to 255: red 164
    // gives 194 (C2) and 134 (86), while green 0 gives 30 (1E) and stays 0.
    EXPECT_TRUE(onLaatikko(suorakulmiot[1], 200 - 400.0 / 120, 40, 400.0 / 240, 400.0 / 12)) << "light strip";
    EXPECT_EQ(suorakulmiot[1].vari, QColor(0xC2, 0x1E, 0x1E));
    EXPECT_TRUE(onLaatikko(suorakulmiot[2], 200 + 400.0 / 120, 40, 400.0 / 240, 400.0 / 12)) << "dark strip";
    EXPECT_EQ(suorakulmiot[2].vari, QColor(0x86, 0, 0));

    const auto ellipsit = t.g.lajia(Piirto::Ellipsi);
    ASSERT_EQ(ellipsit.size(), 13u + 2u) << "crown, disc and hub";
    // The crown's ellipses keep the box's height and get narrower about its middle: the first is
    // 45 wide from 177.5, the last about 3.5 wide from 198.3, and both are centred on x = 200.
    EXPECT_TRUE(onLaatikko(ellipsit[0], 175 + 50.0 / 20, 33, 50 - 50.0 / 10, 26)) << "first crown ellipse in the box 175, 33, 50, 26";
    EXPECT_TRUE(onLaatikko(ellipsit[12], 175 + 50 / 2.15, 33, 50 - 50 / 1.075, 26));
    for (std::size_t n : {0u, 3u, 6u, 9u, 12u}) {
        EXPECT_EQ(ellipsit[n].vari, QColor(0xA4, 0, 0)) << "crown ellipse " << n + 1;
    }
    EXPECT_TRUE(onLaatikko(ellipsit[13], 400 / 6.0, 400 / 6.0, 400 / 1.5, 400 / 1.5)) << "disc";
    EXPECT_TRUE(onLaatikko(ellipsit[14], 192, 192, 16, 16)) << "hub";
    EXPECT_EQ(ellipsit[14].vari, QColor(0x19, 0x19, 0x19));

    const auto reunat = t.g.lajia(Piirto::EllipsinReuna);
    ASSERT_EQ(reunat.size(), 1u);
    EXPECT_TRUE(onLaatikko(reunat[0], 400 / 6.0, 400 / 6.0, 400 / 1.5, 400 / 1.5));
    EXPECT_EQ(reunat[0].kynanKoko, 8);
    EXPECT_EQ(reunat[0].vari, QColor(0x77, 0, 0));

    const auto kuvat_ = t.g.lajia(Piirto::Kuva);
    ASSERT_EQ(kuvat_.size(), 2u) << "gloss and face";
    for (const Piirto &k : kuvat_) {
        EXPECT_TRUE(onLaatikko(k, 400 / 6.0, 400 / 6.0, 400 / 1.5, 400 / 1.5));
    }

    const auto viisarit = t.g.lajia(Piirto::KaannettyKuva);
    ASSERT_EQ(viisarit.size(), 3u);
    for (const Piirto &v : viisarit) {
        EXPECT_EQ(v.x, 200);
        EXPECT_EQ(v.y, 200);
        // koko is the factor applied to the picture: 2 for the hands of 100 pixels and 0.5 for the
        // one of 400, which makes each hand half the clock's side.
        EXPECT_DOUBLE_EQ(v.koko * v.kuvanKoko.height(), 200) << "each hand is drawn 200 high";
    }

    const auto tekstit = t.g.lajia(Piirto::Teksti);
    ASSERT_EQ(tekstit.size(), 1u);
    EXPECT_EQ(tekstit[0].teksti, u"Su  1.3.2026"_s);
    EXPECT_EQ(tekstit[0].koko, 20);
    EXPECT_EQ(tekstit[0].x, 25);
    EXPECT_EQ(tekstit[0].y, 390);
    EXPECT_EQ(tekstit[0].vari, QColor(0xEE, 0xEE, 0xEE));
}

TEST(Kellopiirto, BackgroundAndSwitches)
{
    struct Case {
        const char *name;
        qint64 pohja;
        bool numerot, paivays;
        std::size_t kuvia, tekstit;
    };
    // The face picture carries the numbers, so switching them off takes one picture away: the sun
    // picture and the face count 2, the sun picture alone 1, and background 7, which draws nothing
    // of its own, leaves 0.
    const Case cases[] = {
        {"sun picture with numbers", 0, true, true, 2, 1},
        {"no background, no numbers: hands, date and hub", 7, false, true, 0, 1},
        {"numbers off on the sun picture", 0, false, false, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tallenne t;
        const kellopiirto::Ulkoasu ulkoasu {.numerot = c.numerot, .paivays = c.paivays, .pohja = c.pohja, .aurinko = kuva(5, 9)};
        kellopiirto::piirraKello(t.g, 400, 400, kuvat(), ulkoasu, platform::Date(2026, 3, 2, 9, 0, 0));
        EXPECT_EQ(t.g.lajia(Piirto::Kuva).size(), c.kuvia);
        EXPECT_EQ(t.g.lajia(Piirto::Teksti).size(), c.tekstit);
        EXPECT_EQ(t.g.lajia(Piirto::KaannettyKuva).size(), 3u);
        EXPECT_EQ(t.g.lajia(Piirto::Ellipsi).size(), 1u) << "the hub";
        if (c.pohja == 0) {
            EXPECT_TRUE(onLaatikko(t.g.lajia(Piirto::Kuva)[0], 0, 0, 400, 400)) << "the sun picture is stretched over the clock";
        }
    }
}

TEST(Kellopiirto, FullScreenClockAtItsPlace)
{
    Tallenne t;
    // The point is the clock's top-left corner and the side is 400, so the centre falls at 300,
    // 300 and the hub of 16 starts at 292.
    kellopiirto::piirraNaytonsaastaja(t.g, kuvat(), QPoint(100, 100), platform::Date(2026, 3, 2, 9, 0, 0));
    const auto kuvat_ = t.g.lajia(Piirto::Kuva);
    ASSERT_EQ(kuvat_.size(), 1u);
    EXPECT_TRUE(onLaatikko(kuvat_[0], 100, 100, 400, 400));
    for (const Piirto &v : t.g.lajia(Piirto::KaannettyKuva)) {
        EXPECT_EQ(QPointF(v.x, v.y), QPointF(300, 300));
        EXPECT_DOUBLE_EQ(v.koko * v.kuvanKoko.height(), 200);
    }
    const auto ellipsit = t.g.lajia(Piirto::Ellipsi);
    ASSERT_EQ(ellipsit.size(), 1u);
    EXPECT_TRUE(onLaatikko(ellipsit[0], 292, 292, 16, 16));
    EXPECT_TRUE(t.g.lajia(Piirto::Teksti).empty());
}

TEST(Kellopiirto, HandAngles)
{
    // Angles are radians clockwise from 12, with 0.01 added to each. The hour is not reduced to
    // twelve: 15:30 gives 15.5 twelfths of a turn, about 8.13, which is more than a full turn but
    // points the hand the same way.
    EXPECT_DOUBLE_EQ(kellopiirto::tuntiKulma(12, 0), 12 * 0.523598775 + 0.01) << "one full turn and 0.01";
    EXPECT_DOUBLE_EQ(kellopiirto::minuuttiKulma(0, 0), 0.01);
    EXPECT_DOUBLE_EQ(kellopiirto::sekuntiKulma(0), 0.01);
    EXPECT_DOUBLE_EQ(kellopiirto::tuntiKulma(15, 30), 15.5 * 0.523598775 + 0.01) << "halfway between 3 and 4 on its second turn";
    EXPECT_DOUBLE_EQ(kellopiirto::minuuttiKulma(30, 0), 30 * 0.104719755 + 0.01) << "on 6";

    Tallenne t;
    kellopiirto::piirraKello(t.g, 400, 400, kuvat(), {}, platform::Date(2026, 3, 2, 15, 30, 0));
    const auto viisarit = t.g.lajia(Piirto::KaannettyKuva);
    ASSERT_EQ(viisarit.size(), 3u);
    EXPECT_DOUBLE_EQ(viisarit[0].kulma, kellopiirto::tuntiKulma(15, 30));
    EXPECT_DOUBLE_EQ(viisarit[1].kulma, kellopiirto::minuuttiKulma(30, 0));
    EXPECT_DOUBLE_EQ(viisarit[2].kulma, kellopiirto::sekuntiKulma(0));
}

TEST(Kellopiirto, MissingPicturesDrawNothingAndNeverCrash)
{
    Tallenne t;
    // An empty set holds null pictures, whose height is 0, so no scale can be worked out for a
    // hand. The background asked for has no gloss picture either.
    kellopiirto::piirraKello(t.g, 400, 400, {}, {.pohja = 1}, platform::Date(2026, 3, 2, 15, 30, 0));
    EXPECT_TRUE(t.g.lajia(Piirto::KaannettyKuva).empty());
}

TEST(Kellopiirto, ColourRules)
{
    struct Case {
        const char *name;
        QColor perus, reuna;
    };
    // A lowered component drops by 45, and one below 45 ends at 0: 164 becomes 119, 128 becomes 83
    // and 42 becomes 0. The middle grey and the white keep red and blue and lose only green, so
    // equal components do not darken evenly.
    const Case cases[] = {
        {"default red", QColor(0xA4, 0x00, 0x00), QColor(0x77, 0x00, 0x00)},
        {"red lowered although blue is higher", QColor(0x3C, 0x1E, 0x5A), QColor(0x0F, 0x1E, 0x5A)},
        {"grey lowers green", QColor(0x80, 0x80, 0x80), QColor(0x80, 0x53, 0x80)},
        {"dark grey: green to 0, blue lowered", QColor(0x2A, 0x2A, 0x2A), QColor(0x2A, 0x00, 0x00)},
        {"blue main, green lowered", QColor(0x20, 0x0A, 0x28), QColor(0x00, 0x0A, 0x00)},
        {"black", QColor(0, 0, 0), QColor(0, 0, 0)},
        {"white", QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xD2, 0xFF)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kellopiirto::MaaritaKellotaulunReunavari(c.perus), c.reuna);
    }
    EXPECT_EQ(kellopiirto::Vaalenna(QColor(224, 225, 0)), QColor(254, 255, 30));
    EXPECT_EQ(kellopiirto::Tummenna(QColor(31, 30, 255)), QColor(1, 0, 225));
    EXPECT_EQ(kellopiirto::Vaalenna(QColor(0, 0, 0)), QColor(0x1E, 0x1E, 0x1E));
}

TEST(Kellopiirto, OpeningSizeAndPlace)
{
    const QRect alue(0, 0, 1440, 875);
    const QRect alku(620, 337, 200, 200);
    struct Case {
        const char *name;
        qint64 sivu, yla, vasen;
        QRect odotettu;
    };
    // A side of 0 means nothing is stored, and then the top and left are ignored. Otherwise the
    // side is held between 200 and the area's height, and each coordinate is judged alone. For a
    // side of 400 the top must be above -100, a quarter of the side past the edge, and below 675,
    // where half the clock would hang off the foot. A refused top falls back to 337 from alku
    // while the left of 50 stays.
    const Case cases[] = {
        {"nothing stored", 0, 0, 0, QRect(620, 337, 200, 200)},
        {"side 150 opens 200, and the top and left 0 are used", 150, 0, 0, QRect(0, 0, 200, 200)},
        {"side 2000 opens the area's height", 2000, 10, 10, QRect(10, 10, 875, 875)},
        {"top -100 is not used", 400, -100, 50, QRect(50, 337, 400, 400)},
        {"top -99 is used", 400, -99, 50, QRect(50, -99, 400, 400)},
        {"top at A - h/2 is not used", 400, 875 - 200, 50, QRect(50, 337, 400, 400)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kellopiirto::avausPaikka(c.sivu, c.yla, c.vasen, alku, alue), c.odotettu);
    }

    // Panels at the top and at the left: the stored place is where the window stood on the screen,
    // and the bounds are the area's.
    const QRect paneelein(64, 32, 1376, 843);
    const QRect keskella(652, 353, 200, 200);
    // The limits move with the area, but the stored place does not: top 132 is used as it stands,
    // while 32 - 100 = -68 and 32 + 843 - 200 = 675 are refused.
    const Case paneelit[] = {
        {"nothing stored", 0, 0, 0, keskella},
        {"the place as it was", 400, 132, 364, QRect(364, 132, 400, 400)},
        {"at the area's corner", 400, 32, 64, QRect(64, 32, 400, 400)},
        {"above the area by a quarter side is not used", 400, 32 - 100, 64 - 100, QRect(652, 353, 400, 400)},
        {"halfway off the area's foot is not used", 400, 32 + 843 - 200, 300, QRect(300, 353, 400, 400)},
    };
    for (const Case &c : paneelit) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kellopiirto::avausPaikka(c.sivu, c.yla, c.vasen, keskella, paneelein), c.odotettu);
    }
}

TEST(Kellopiirto, StandardSizesAndBounds)
{
    const QRect alue(0, 0, 1440, 875);
    // Size 3 takes the area's height, 2 half of it rounded down, and 1 a side of 200. The clock is
    // centred with halves dropped: (1440 - 875) / 2 = 282.5 gives 282.
    EXPECT_EQ(kellopiirto::vakiokoko(3, alue), QRect(282, 0, 875, 875));
    EXPECT_EQ(kellopiirto::vakiokoko(2, alue), QRect(501, 219, 437, 437));
    EXPECT_EQ(kellopiirto::vakiokoko(1, alue), QRect(620, 337, 200, 200));
    EXPECT_EQ(kellopiirto::vakiokoko(4, alue), std::nullopt);
    EXPECT_EQ(kellopiirto::varmistaKoko(QRect(10, 20, 300, 350), alue), QRect(10, 20, 350, 350));
    EXPECT_EQ(kellopiirto::varmistaKoko(QRect(10, 20, 150, 150), alue), QRect(620, 337, 200, 200));

    const QRect pieni(0, 0, 400, 300);
    EXPECT_EQ(kellopiirto::varmistaKoko(QRect(0, 0, 400, 400), pieni), QRect(50, 0, 300, 300));
    EXPECT_EQ(kellopiirto::vakiokoko(2, pieni)->size(), QSize(150, 150));
}

TEST(Kellopiirto, FullScreenPlaces)
{
    EXPECT_EQ(kellopiirto::naytonsaastajanAlku(QSize(900, 675)), QPoint(250, 137));
    EXPECT_EQ(kellopiirto::naytonsaastajanPaikka(QSize(900, 675), 0, 0), QPoint(100, 100));
    // The two numbers are shares of a range that starts at 100 and ends where a clock of 400
    // touches the far edge: 900 - 400 = 500 and 675 - 400 = 275.
    EXPECT_EQ(kellopiirto::naytonsaastajanPaikka(QSize(900, 675), 0.999999, 0.999999), QPoint(500, 275));
    // Too small for the range: the clock keeps to the area, or to its corner.
    EXPECT_EQ(kellopiirto::naytonsaastajanPaikka(QSize(400, 300), 0.5, 0.5), QPoint(0, 0));
    // Here the range would end before it begins, as 480 - 400 = 80 is less than 100, so the far
    // limit wins and the clock stays whole within the area.
    EXPECT_EQ(kellopiirto::naytonsaastajanPaikka(QSize(480, 450), 0.5, 0.5), QPoint(80, 50));
}
