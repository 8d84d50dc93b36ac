/*
 * Checks the geometry of the goal sheet by painting it once onto a recording surface and looking
 * up texts, lines and bands in the record. Positions are compared as numbers, and the image itself
 * is read only where the question is what ends up on top. The screen layout, 656 wide, is worked
 * out in full for a month of 31 days; February and the printed sheet then check what changes with
 * the month and the scale. The month calculation is also tested alone, with the clock set to
 * another month.
 */
#include "canvases/tavoitelomake.h"

#include "common/printers.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "tallentavaalusta.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

// Positions such as 393.6 + 44 * k pick up rounding errors in floating point, so they are compared
// within this distance.
constexpr double tarkkuus = 1e-6;

// The paint of one sheet: the bands, then the texts and lines.
struct Piirros {
    // The order of these three matters: the painter works on the image and the surface on the
    // painter. Members are built from the top and destroyed from the bottom, so the painter ends
    // before its image goes.
    QImage kuva;
    QPainter painter;
    TallentavaAlusta alusta;

    // With the default white the bands cannot be told from the paper in the image, but they are
    // recorded all the same. Only a test that reads pixels needs to give a colour.
    Piirros(QSize koko, const tavoitelomake::Ankkurit &a, const Date &paivays, const QColor &vari = Qt::white)
        : kuva(koko, QImage::Format_ARGB32)
        , painter(&kuva)
        , alusta(painter)
    {
        // A new QImage holds undefined pixels. Without this the colour checks would read chance
        // values.
        kuva.fill(Qt::white);
        tavoitelomake::piirra(alusta, a, paivays, tavoitelomake::kuukausienNimet(), vari);
    }

    // Expects the text exactly once on the sheet. A wrong count fails the test but does not stop
    // it, so a missing text gives an empty Piirto instead of reading the front of an empty list.
    Piirto teksti(const QString &t) const
    {
        const auto osumat = alusta.tekstit(t);
        EXPECT_EQ(osumat.size(), 1u) << t.toStdString();
        return osumat.empty() ? Piirto {} : osumat.front();
    }
    // The direction counts: a line drawn from right to left is found only with its right end given
    // first. The recorded end point is in leveys and korkeus.
    bool onViiva(double x1, double y1, double x2, double y2) const
    {
        const auto viivat = alusta.lajia(Piirto::Viiva);
        return std::any_of(viivat.begin(), viivat.end(), [&](const Piirto &p) {
            return std::abs(p.x - x1) < tarkkuus && std::abs(p.y - y1) < tarkkuus && std::abs(p.leveys - x2) < tarkkuus && std::abs(p.korkeus - y2) < tarkkuus;
        });
    }
    std::vector<Piirto> nauhat() const
    {
        return alusta.lajia(Piirto::Suorakulmio);
    }
};

// The centre of a drawn text, measured as the sheet measures it.
double keskikohta(const Piirros &p, const Piirto &teksti)
{
    // The record holds the size but not the family, so the font is the one the surface has after
    // the paint, with the recorded size put in.
    QFont fontti = p.alusta.font();
    fontti.setPixelSize(qRound(teksti.koko));
    return teksti.x + QFontMetricsF(fontti).horizontalAdvance(teksti.teksti) / 2;
}

} // namespace

TEST(Tavoitelomake, ScreenSheetOfAThirtyOneDayMonth)
{
    const Piirros p(QSize(656, 900), tavoitelomake::naytolle(656, 28), Date(2026, 12, 16));
    const Piirto otsikko = p.teksti(u"Tavoiteseuranta"_s);
    EXPECT_EQ(otsikko.y, 28);
    EXPECT_EQ(otsikko.koko, 24);
    EXPECT_NEAR(keskikohta(p, otsikko), 328, 0.5);
    const Piirto kuukausi = p.teksti(u"Joulukuu 2026"_s);
    EXPECT_EQ(kuukausi.y, 48);
    EXPECT_NEAR(keskikohta(p, kuukausi), 328, 0.5);

    const Piirto kuukausitavoitteet = p.teksti(u"Kuukausitavoitteet"_s);
    EXPECT_EQ(std::pair(kuukausitavoitteet.x, kuukausitavoitteet.y), std::pair(40.0, 73.0));
    for (const double y : {102, 126, 150, 174, 198}) {
        EXPECT_TRUE(p.onViiva(40, y, 616, y)) << y;
    }
    // The divider runs from the heading's y to the last writing line.
    EXPECT_TRUE(p.onViiva(393.6, 73, 393.6, 198));
    EXPECT_EQ(p.teksti(u"Viikottaistavoitteet"_s).y, 258);
    for (int j = 0; j < 9; ++j) {
        EXPECT_TRUE(p.onViiva(40, 302 + 24 * j, 614, 302 + 24 * j)) << j;
    }
    EXPECT_TRUE(p.onViiva(393.6, 273, 613.6, 273));
    // Five columns 44 wide need six lines; the last is at 393.6 + 220 = 613.6.
    for (int k = 0; k <= 5; ++k) {
        EXPECT_TRUE(p.onViiva(393.6 + 44 * k, 273, 393.6 + 44 * k, 494)) << k;
    }
    // December 2026: the weeks of the 1st, 8th, 15th, 22nd and 29th.
    const int viikot[] = {49, 50, 51, 52, 53};
    for (int k = 0; k < 5; ++k) {
        // The lookup by text works because these numbers are all above 31 and so cannot be
        // mistaken for a day of the month.
        const Piirto numero = p.teksti(QString::number(viikot[k]));
        EXPECT_NEAR(numero.x, 405.6 + 44 * k, tarkkuus);
        EXPECT_EQ(numero.y, 258);
    }
    EXPECT_EQ(p.teksti(u"Päivittäistavoitteet"_s).y, 554);
    EXPECT_TRUE(p.onViiva(40, 790, 614, 790));
    // The day grid grows leftwards from 614 in columns 12 wide: 31 days reach 614 - 31 * 12 = 242.
    // Its top line is drawn from the right, hence the order of the ends.
    EXPECT_TRUE(p.onViiva(614, 569, 242, 569));
    EXPECT_TRUE(p.onViiva(242, 569, 242, 790));
    // One-digit days 7 left of their column's right line, the others 10.
    const Piirto ensimmainen = p.teksti(u"1"_s);
    EXPECT_EQ(std::pair(ensimmainen.x, ensimmainen.y), std::pair(614.0 - 12 * 30 - 7, 564.0));
    EXPECT_EQ(p.teksti(u"31"_s).x, 604);
    EXPECT_EQ(p.teksti(u"10"_s).x, 614 - 12 * 21 - 10);

    // Bands come first, under the lines.
    const auto nauhat = p.nauhat();
    // Three monthly, five weekly and five daily bands. The check stops the test on failure, since
    // the next one steps 13 entries into the record.
    ASSERT_EQ(nauhat.size(), 13u);
    EXPECT_TRUE(std::all_of(p.alusta.piirrot.begin(), p.alusta.piirrot.begin() + 13, [](const Piirto &piirto) {
        return piirto.laji == Piirto::Suorakulmio;
    }));
    // The first and last band of the sections. The monthly ones end at 40 + 353.6 = 393.6, on the
    // divider; the weekly ones stop 4 short of it.
    for (const auto &[y, leveys] : std::vector<std::pair<double, double>> {{78, 353.6}, {278, 349.6}, {470, 349.6}, {574, 202.4}, {766, 202.4}}) {
        EXPECT_TRUE(std::any_of(nauhat.begin(), nauhat.end(), [&](const Piirto &n) {
            return n.x == 40 && n.y == y && std::abs(n.leveys - leveys) < tarkkuus && n.korkeus == 24;
        })) << y;
    }
}

// Each band's top edge lies on a writing line and the monthly bands end on the divider: drawn in
// any colour, the bands leave every line and the whole divider showing.
TEST(Tavoitelomake, BandsLeaveEveryLineAndTheDividerShowing)
{
    const QColor syaani(0x99, 0xCC, 0xFF);
    const Piirros p(QSize(656, 900), tavoitelomake::naytolle(656, 28), Date(2026, 12, 16), syaani);
    // The band colour has a grey value of 194 and white 255, so under 64 only the ink of a line
    // passes; a line covered by a band would fail.
    const auto musta = [&](int x, int y) {
        return qGray(p.kuva.pixel(x, y)) < 64;
    };
    struct Case {
        const char *name;
        int x;
        int y;
    };
    // The y values come from the bands being 24 high and 48 apart: 78, 126 and 174 for the monthly
    // ones. Column 393 is the pixel that holds 393.6, where band and divider meet.
    const Case viivat[] = {
        {"monthly line on the second band's top", 100, 126},
        {"monthly line on the third band's top", 100, 174},
        {"monthly line under the first band", 100, 102},
        {"weekly line on the second band's top", 100, 326},
        {"weekly line on the last band's top", 100, 470},
        {"daily line on the second band's top", 100, 622},
        {"daily line on the last band's top", 100, 766},
        {"divider beside the first band", 393, 90},
        {"divider beside the third band", 393, 190},
    };
    for (const Case &c : viivat) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(musta(c.x, c.y));
    }
    // The band still shades its row.
    EXPECT_EQ(p.kuva.pixelColor(100, 138), syaani);
    // Row 102 to 126 lies between the first two bands and stays white.
    EXPECT_EQ(p.kuva.pixelColor(100, 114), QColor(Qt::white));
}

TEST(Tavoitelomake, FebruaryHasItsOwnDayGridAndTheFifthWeekIsMarchs)
{
    struct Case {
        const char *name;
        Date paivays;
        int paivia;
        std::array<int, 5> viikot;
    };
    // The weeks are those of the days 1, 8, 15, 22 and 29. A common February has no 29th, so the
    // fifth is the week of 1 March: in 2026 that Sunday closes week 9.
    const Case cases[] = {
        {"common year", Date(2026, 2, 10), 28, {5, 6, 7, 8, 9}},
        {"leap year", Date(2024, 2, 10), 29, {5, 6, 7, 8, 9}},
        {"January after a 53-week year", Date(2027, 1, 5), 31, {53, 1, 2, 3, 4}},
        {"December ending in week 1", Date(2025, 12, 5), 31, {49, 50, 51, 52, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const tavoitelomake::Kuukausi k = tavoitelomake::kuukaudenPaivat(c.paivays);
        EXPECT_EQ(k.paivia, c.paivia);
        EXPECT_EQ(k.viikot, c.viikot);
    }
    const Piirros p(QSize(656, 900), tavoitelomake::naytolle(656, 28), Date(2026, 2, 10));
    // 28 columns of 12 put the left edge at 614 - 336 = 278, against 242 for 31 days.
    EXPECT_TRUE(p.onViiva(614, 569, 278, 569));
    EXPECT_TRUE(p.onViiva(278, 569, 278, 790));
    EXPECT_FALSE(p.alusta.tekstit(u"29"_s).size() > 0);
    const auto nauhat = p.nauhat();
    // The last band recorded is a daily one. It is 36 wider than December's 202.4, the room of the
    // three missing days.
    EXPECT_NEAR(nauhat.back().leveys, 238.4, tarkkuus);
}

TEST(Tavoitelomake, TheDayOfTodayChangesNoMonth)
{
    // The 31st is chosen because February has no such day: a calculation that carried today's day
    // into the asked month would slip into March.
    platform::clock::setNow([] {
        return QDateTime(QDate(2026, 1, 31), QTime(12, 0));
    });
    const tavoitelomake::Kuukausi k = tavoitelomake::kuukaudenPaivat(Date(2026, 2, 1));
    // Taken off before the checks, so that the fixed time does not reach the tests that follow.
    platform::clock::setNow({});
    EXPECT_EQ(k.paivia, 28);
    EXPECT_EQ(k.viikot[0], 5);
}

TEST(Tavoitelomake, PrintedSheetOnA2400UnitSurface)
{
    const tavoitelomake::Ankkurit a = tavoitelomake::tulosteelle(2400, 656);
    EXPECT_NEAR(a.s, 3.696, tarkkuus);
    EXPECT_EQ(a.R, 88);
    const Piirros p(QSize(2400, 3300), a, Date(2026, 12, 16));
    EXPECT_EQ(p.teksti(u"Tavoiteseuranta"_s).y, 168);
    EXPECT_EQ(p.teksti(u"Joulukuu 2026"_s).y, 252);
    const Piirto kuukausitavoitteet = p.teksti(u"Kuukausitavoitteet"_s);
    // Across the sheet the screen positions are multiplied by 3.696: 40 gives 147.84, 393.6 gives
    // 1454.7456 and 614 gives 2269.344.
    EXPECT_NEAR(kuukausitavoitteet.x, 147.84, tarkkuus);
    EXPECT_NEAR(kuukausitavoitteet.y, 434.32, tarkkuus);
    // The rows do not follow that factor: from 590.8 to 942.8 there are four rows of 88, where
    // four scaled rows of 24 would take about 355.
    EXPECT_TRUE(p.onViiva(1454.7456, 484.32, 1454.7456, 942.8));
    EXPECT_TRUE(p.onViiva(147.84, 590.8, 2276.736, 590.8));
    EXPECT_EQ(p.teksti(u"Viikottaistavoitteet"_s).y, 1164);
    EXPECT_EQ(p.teksti(u"Päivittäistavoitteet"_s).y, 2251);
    EXPECT_TRUE(p.onViiva(147.84, 3116.92, 2269.344, 3116.92));
    EXPECT_TRUE(p.onViiva(2269.344, 2251 + 15 * 3.696, 894.432, 2251 + 15 * 3.696));
}
