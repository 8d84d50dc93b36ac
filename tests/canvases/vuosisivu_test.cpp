/*
 * Draws the year page, whole or one layer at a time, through a recording surface and checks the
 * recorded texts, boxes, positions and colours. Each drawing test builds page settings for a year,
 * paints them onto a fresh 842 by 595 image and then queries the recorder, mostly by exact text.
 * Several checks take the first or last match, so they depend on the months being drawn from
 * January to December. The holiday table is computed separately and passed in, and an empty one
 * means no holidays.
 */
#include "canvases/vuosisivu.h"

#include "common/printers.h"
#include "tallentavaalusta.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

using Solu = std::pair<int, int>;

// Scans from index 0 although months and days start at 1, so a stray mark in an unused slot is
// counted too. The table needs at least 13 rows of 32, or at() throws.
std::set<Solu> merkityt(const vuosisivu::Arkipyhat &taulu)
{
    std::set<Solu> solut;
    for (int m = 0; m <= 12; ++m) {
        for (int d = 0; d <= 31; ++d) {
            if (taulu.at(std::size_t(m)).at(std::size_t(d))) {
                solut.insert({m, d});
            }
        }
    }
    return solut;
}

// The member order matters: destruction runs in reverse, so the recorder goes before the painter
// it refers to, and the painter before the image it paints on.
struct Maalaus {
    QImage kuva {842, 595, QImage::Format_RGB32};
    std::unique_ptr<QPainter> p;
    std::unique_ptr<TallentavaAlusta> g;
    Maalaus()
    {
        kuva.fill(Qt::white);
        p = std::make_unique<QPainter>(&kuva);
        g = std::make_unique<TallentavaAlusta>(*p);
    }
};

vuosisivu::Sivu sivu(qint64 vuosi)
{
    vuosisivu::Sivu s;
    s.kysyttyvuosi = vuosi;
    return s;
}

// The texts drawn by one layer, in drawing order.
std::vector<Piirto> tekstit(const TallentavaAlusta &g)
{
    return g.lajia(Piirto::Teksti);
}

// The week numbers of the month at (k, r): the italic texts left of its grid.
std::vector<QString> viikot(const vuosisivu::Sivu &s, int k, int r)
{
    // Months lie 170 apart across and 150 down at the default spacing, so (1, 0) collects x from
    // 170 up to 210 and y between 75 and 190. January's day rows start at 92 and are 17 apart, so
    // a sixth row at 177 still fits.
    Maalaus m;
    vuosisivu::piirra12viikkonumerot(*m.g, s, 0, 1);
    std::vector<QString> tulos;
    for (const Piirto &p : tekstit(*m.g)) {
        const double X = 170 * k;
        const double Y = 150 * r;
        if (p.x >= X && p.x < X + 40 && p.y > Y + 75 && p.y < Y + 190) {
            tulos.push_back(p.teksti);
        }
    }
    return tulos;
}

} // namespace

TEST(Vuosisivu, MarksTheWeekdayHolidaysOfTheYear)
{
    // Easter Sunday 2025 is 20 April, which puts Good Friday on the 18th, Easter Monday on the
    // 21st and Ascension Day 39 days later, on 29 May. The years outside the Easter table lack
    // these three.
    const struct {
        const char *name;
        int vuosi;
        std::set<Solu> odotettu;
    } cases[] = {
        {"2025 with Easter", 2025, {{1, 1}, {1, 6}, {4, 18}, {4, 21}, {5, 1}, {5, 29}, {6, 21}, {11, 1}, {12, 6}, {12, 25}, {12, 26}}},
        // Without Easter: the six fixed dates, Midsummer Day and All Saints' Day.
        {"1583 before the Easter table", 1583, {{1, 1}, {1, 6}, {5, 1}, {12, 6}, {12, 25}, {12, 26}}},
        {"2100 after the Easter table", 2100, {{1, 1}, {1, 6}, {5, 1}, {12, 6}, {12, 25}, {12, 26}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<Solu> saatu = merkityt(vuosisivu::arkipyhapaivat(c.vuosi));
        for (const Solu &solu : c.odotettu) {
            EXPECT_TRUE(saatu.contains(solu)) << solu.first << "." << solu.second;
        }
        // The count catches marks that should not be there. For 1583 and 2100 it also covers
        // Midsummer Day and All Saints' Day, which the expected sets leave out: 6 + 2 = 8.
        EXPECT_EQ(saatu.size(), c.vuosi == 2025 ? 11u : 8u);
    }
}

TEST(Vuosisivu, PlacesThePageAtScaleOne)
{
    vuosisivu::Sivu s = sivu(2025);
    s.piirraLaatikko = s.piirraHarmaaTausta = s.piirraHarmaaTaustaB = true;
    Maalaus m;
    const vuosisivu::Mitat mitat = vuosisivu::piirra(*m.g, s, vuosisivu::arkipyhapaivat(2025), 0, 1);
    // January's box ends at 184 both ways. Three column steps give 184 + 3 · 170 = 694, and two
    // row steps give 184 + 2 · 150 = 484.
    EXPECT_EQ(mitat.suurinleveys, 694);
    EXPECT_EQ(mitat.suurinkorkeus, 484);

    const auto vuosi = m.g->tekstit(u"2025"_s);
    ASSERT_EQ(vuosi.size(), 1u);
    EXPECT_EQ(vuosi[0].x, 336);
    EXPECT_EQ(vuosi[0].y, 35);
    EXPECT_EQ(vuosi[0].koko, 22);

    const auto tammikuu = m.g->tekstit(u"Tammikuu"_s);
    ASSERT_EQ(tammikuu.size(), 1u);
    EXPECT_EQ(tammikuu[0].x, 76);
    EXPECT_EQ(tammikuu[0].y, 55);

    // January's box, its grey week column (17…41) and its grey weekday row (62…80).
    const auto reunat = m.g->lajia(Piirto::PyoreaReuna);
    ASSERT_EQ(reunat.size(), 12u);
    EXPECT_EQ(reunat[0].x, 39);
    EXPECT_EQ(reunat[0].y, 79);
    EXPECT_EQ(reunat[0].x + reunat[0].leveys, 184);
    EXPECT_EQ(reunat[0].y + reunat[0].korkeus, 184);
    EXPECT_TRUE(m.g->onSuorakulmio(17, 79, 24, 105, QColor(166, 166, 166)));
    EXPECT_TRUE(m.g->onSuorakulmio(17, 62, 167, 18, QColor(166, 166, 166)));

    // The day columns stand at 50, 70, 90 and so on to 170. Each name starts 4 to 8 left of its
    // column, which is why the steps between these values are uneven.
    const double odotetutX[] = {42, 66, 85, 105, 125, 144, 164};
    const QStringList nimet {u"Ma"_s, u"Ti"_s, u"Ke"_s, u"To"_s, u"Pe"_s, u"La"_s, u"Su"_s};
    for (int O = 0; O < 7; ++O) {
        SCOPED_TRACE(nimet[O].toStdString());
        const auto nimi = m.g->tekstit(nimet[O]);
        ASSERT_EQ(nimi.size(), 12u);
        EXPECT_EQ(nimi[0].x, odotetutX[O]);
        EXPECT_EQ(nimi[0].y, 75);
    }
    // 1 January 2025 is a Wednesday; 13 January a Monday, two digits drawn 5 further left.
    const auto ykkoset = m.g->tekstit(u"1"_s);
    EXPECT_EQ(ykkoset[0].x, 90);
    EXPECT_EQ(ykkoset[0].y, 92);
    // The 13th is in January's third week row: 92 + 2 · 17 = 126.
    const auto kolmetoista = m.g->tekstit(u"13"_s);
    EXPECT_EQ(kolmetoista[0].x, 45);
    EXPECT_EQ(kolmetoista[0].y, 126);
}

TEST(Vuosisivu, SpacingMovesTheMonths)
{
    // Each unit of tightening takes 7 off the step across, 9 off the step down and 1 off the day
    // column; a negative value adds them. For 5 that is 170 - 35 = 135, 150 - 45 = 105 and 20 - 5
    // = 15.
    const struct {
        const char *name;
        int tiivistys;
        double across;
        double down;
        double dayColumn;
    } cases[] = {
        {"design", 0, 170, 150, 20},
        {"tighter", 5, 135, 105, 15},
        {"spread", -12, 254, 258, 32},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        vuosisivu::Sivu s = sivu(2025);
        s.tiivistysmaara = c.tiivistys;
        Maalaus m;
        vuosisivu::piirrakuukausinimet(*m.g, s, 0, 1);
        const auto t = tekstit(*m.g);
        ASSERT_EQ(t.size(), 12u);
        // June and October have no nudge: from June (1, 1) to July (2, 1) and to October (1, 2).
        EXPECT_EQ(t[6].x - t[5].x, c.across);
        EXPECT_EQ(t[9].y - t[5].y, c.down);
        Maalaus g;
        vuosisivu::piirra12kuukautta(*g.g, s, {}, 0, 1);
        const auto ma = g.g->tekstit(u"Ma"_s);
        const auto ti = g.g->tekstit(u"Ti"_s);
        // Adding 4 and 8 undoes the names' own shifts, leaving the distance between the columns:
        // (66 + 4) - (42 + 8) = 20 at the design spacing.
        EXPECT_EQ((ti[0].x + 4) - (ma[0].x + 8), c.dayColumn);
    }
}

TEST(Vuosisivu, WeekNumbersFollowTheIsoWeeks)
{
    // Column k and row r count from 0, so the month is 4 · r + k + 1 and (3, 2) is December. The
    // cases run from four week rows to six, and two of them cross a year's end: 1 January 2021
    // belongs to week 53, and 30 December 2024 to week 1.
    const struct {
        const char *name;
        int vuosi;
        int k;
        int r;
        std::vector<QString> odotettu;
    } cases[] = {
        {"February 2027 starts on a Monday in a common year", 2027, 1, 0, {u"5"_s, u"6"_s, u"7"_s, u"8"_s}},
        {"January 2021 starts in the last week of 2020", 2021, 0, 0, {u"53"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {"December 2024 ends in week 1", 2024, 3, 2, {u"48"_s, u"49"_s, u"50"_s, u"51"_s, u"52"_s, u"1"_s}},
        {"June 2025 starts on a Sunday", 2025, 1, 1, {u"22"_s, u"23"_s, u"24"_s, u"25"_s, u"26"_s, u"27"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikot(sivu(c.vuosi), c.k, c.r), c.odotettu);
    }
    Maalaus m;
    vuosisivu::piirra12viikkonumerot(*m.g, sivu(2025), 0, 1);
    // A one-digit week starts at 30 in its month, a two-digit one 5 further left, at 25.
    EXPECT_EQ(m.g->tekstit(u"1"_s)[0].x, 30);
    // Week 10 falls in March, the third column (170 · 2 = 340).
    EXPECT_EQ(m.g->tekstit(u"10"_s)[0].x, 340 + 25);
    EXPECT_TRUE(m.g->tekstit(u"10"_s)[0].kursiivi);
}

TEST(Vuosisivu, ColoursSundaysHolidaysAndSaturdays)
{
    const QColor musta(0, 0, 0);
    const struct {
        const char *name;
        bool varit;
        QString teksti; // in December 2025
        QColor odotettu;
    } cases[] = {
        {"Independence Day on a Saturday is a holiday", true, u"6"_s, QColor(255, 0, 0)},
        {"another Saturday", true, u"13"_s, QColor(0, 0, 255)},
        {"a Sunday", true, u"14"_s, QColor(255, 0, 0)},
        {"a weekday", true, u"15"_s, musta},
        {"colours off", false, u"6"_s, musta},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        vuosisivu::Sivu s = sivu(2025);
        s.varillisetpyhapaivat = c.varit;
        Maalaus m;
        vuosisivu::piirra12kuukautta(*m.g, s, vuosisivu::arkipyhapaivat(2025), 0, 1);
        // The same number is drawn in many months; back() picks December's because that month
        // comes last.
        EXPECT_EQ(m.g->tekstit(c.teksti).back().vari, c.odotettu);
    }
}

TEST(Vuosisivu, GreyShadingNeedsTheBox)
{
    vuosisivu::Sivu s = sivu(2025);
    s.piirraHarmaaTausta = s.piirraHarmaaTaustaB = true;
    Maalaus m;
    vuosisivu::piirra12kuukautta(*m.g, s, {}, 0, 1);
    EXPECT_TRUE(m.g->lajia(Piirto::Suorakulmio).empty());
    EXPECT_TRUE(m.g->lajia(Piirto::PyoreaReuna).empty());
}

TEST(Vuosisivu, DarkLookLightensPanelsNamesAndYear)
{
    vuosisivu::Sivu s = sivu(2025);
    s.tumma = true;
    Maalaus m;
    vuosisivu::piirra(*m.g, s, {}, 0, 1);
    // One panel for each month. The day numbers lie on these light panels and so stay black, while
    // the names and the year turn light.
    EXPECT_EQ(m.g->lajia(Piirto::Suorakulmio).size(), 12u);
    EXPECT_EQ(m.g->tekstit(u"2025"_s)[0].vari, QColor(238, 238, 238));
    EXPECT_EQ(m.g->tekstit(u"Joulukuu"_s)[0].vari, QColor(238, 238, 238));
    EXPECT_EQ(m.g->tekstit(u"10"_s)[0].vari, QColor(0, 0, 0));
}

TEST(Vuosisivu, YearsBeforeTheCommonEraDraw)
{
    for (const qint64 vuosi : {qint64(0), qint64(-1), qint64(-400)}) {
        SCOPED_TRACE(vuosi);
        Maalaus m;
        vuosisivu::piirra(*m.g, sivu(vuosi), vuosisivu::arkipyhapaivat(int(vuosi)), 0, 1);
        EXPECT_EQ(m.g->tekstit(QString::number(vuosi)).size(), 1u);
        const auto paivat = m.g->tekstit(u"31"_s);
        // 31 can be a week number as well as a day. Leaving out italic texts keeps the days, one
        // in each of the seven long months.
        EXPECT_EQ(std::count_if(paivat.begin(),
                      paivat.end(),
                      [](const Piirto &p) {
                          return !p.kursiivi;
                      }),
            7);
    }
}

TEST(Vuosisivu, PrintoutMarginAndScale)
{
    EXPECT_EQ(vuosisivu::maaritaVasmar(4, 842, -18, 1, 0), 37);
    // A width too small for the months gives a margin of 0, not a negative one.
    EXPECT_EQ(vuosisivu::maaritaVasmar(4, 200, 0, 1, 0), 0);
    EXPECT_NEAR(vuosisivu::tulostusMittakaava(842, 595), 1, 1e-9);
    // The width ratio is 1191 / 842 = 1.4145 and the height ratio 842 / 595 = 1.4151. The expected
    // scale lies midway, and the tolerance is tight enough to tell it from either.
    EXPECT_NEAR(vuosisivu::tulostusMittakaava(1191, 842), 1.4148, 1e-4);
    EXPECT_NEAR(vuosisivu::tulostusMittakaava(595, 420), 0.7063, 1e-4);
}
