/*
 * Checks the month grid both through the drawing operations that TallentavaAlusta records and
 * through pictures grabbed from the widget itself. Where the month matters, a test sets it with
 * Aseta_kalenteriPaivays, calls LaskePaivaMatriisi to fill the day matrix and week numbers, and
 * paints after that. The expected positions rest on a grid of 8 by 8 cells: week numbers in column
 * 0, the title in row 0, weekday names in row 1, and days in columns 1 to 7 of rows 2 to 7. A cell
 * is an eighth of the control less 2 pixels, so 187 gives 185 / 8 = 23.125.
 */
#include "notes/paivanhakukalenteri.h"

#include "canvases/tallentavaalusta.h"
#include "common/appearance.h"
#include "common/kuukausialueet.h"
#include "common/testclock.h"
#include "ui/paper.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Both korostukset and the pixel checks know the marked day by this exact colour. It has to equal
// the grey the widget paints with, or korostukset stays empty.
const QColor harmaa(170, 170, 170);

// The picker at the diary's size showing the month, its paint recorded.
struct Piirros {
    // The marked day and the month must be in place before PiirraGridi runs, because the recording
    // is made once, here; changing picker afterwards does not alter piirrot. An empty klikattu
    // leaves the choice of the grey day to the clock.
    explicit Piirros(int vuosi, int kuukausi, std::optional<platform::Date> klikattu = {}, QSize koko = {187, 187})
    {
        picker.resize(koko);
        picker.klikattupaiva = klikattu;
        picker.malli.Aseta_kalenteriPaivays(1, kuukausi, vuosi);
        picker.LaskePaivaMatriisi();
        // A QImage made from a size and format starts with undefined pixels, so it is cleared
        // before painting.
        kuva.fill(Qt::transparent);
        QPainter p(&kuva);
        TallentavaAlusta g(p);
        picker.PiirraGridi(g);
        // The canvas and the painter end with the constructor, so the recording is copied into the
        // struct for the tests to read later.
        piirrot = g.piirrot;
        for (const Piirto &piirto : piirrot) {
            if (piirto.laji == Piirto::Suorakulmio && piirto.vari == harmaa) {
                korostukset.push_back(piirto);
            }
        }
    }
    // Gives the first recorded text that matches exactly, or null. The same number can occur
    // several times in a grid, so the drawing order decides which one is found. The pointer refers
    // into piirrot and is valid only while this Piirros lives.
    [[nodiscard]] const Piirto *teksti(const QString &t) const
    {
        const auto loydetty = std::ranges::find_if(piirrot, [&t](const Piirto &p) {
            return p.laji == Piirto::Teksti && p.teksti == t;
        });
        return loydetty == piirrot.end() ? nullptr : &*loydetty;
    }
    PaivanhakuKalenteriCanvas picker;
    QImage kuva {187, 187, QImage::Format_ARGB32_Premultiplied};
    std::vector<Piirto> piirrot;
    std::vector<Piirto> korostukset;
};

TEST(PaivanhakuKalenteri, DayMatrixAndWeekNumbersFollowIsoWeeks)
{
    struct Rivi {
        const char *nimi;
        int vuosi;
        int kuukausi;
    };
    // The months cover the edge positions of the 1st: on a Monday no days precede it, on a Sunday
    // six do. In December 2025 the row of the 29th belongs to week 1, so the week numbers run 49,
    // 50, 51, 52, 1, 2.
    const Rivi rivit[] = {
        {"April 2024 starts on a Monday", 2024, 4},
        {"September 2024 starts on a Sunday", 2024, 9},
        {"February 2021 fills four rows", 2021, 2},
        {"December 2025 runs into week 1", 2025, 12},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        PaivanhakuKalenteriCanvas picker;
        picker.malli.Aseta_kalenteriPaivays(1, r.kuukausi, r.vuosi);
        picker.LaskePaivaMatriisi();
        const QDate eka(r.vuosi, r.kuukausi, 1);
        // Goes back to the Monday on or before the 1st. For 1 September 2024, a Sunday with
        // dayOfWeek 7, this adds -6 days and gives 26 August.
        const QDate maanantai = eka.addDays(1 - eka.dayOfWeek());
        for (int rivi = 2; rivi <= 7; ++rivi) {
            const QDate viikko = maanantai.addDays(7 * (rivi - 2));
            // The matrix is indexed by grid column and row, with days from row 2, while
            // viikkonumerot counts from 0; hence the shift by 2.
            EXPECT_EQ(picker.malli.viikkonumerot[std::size_t(rivi - 2)], viikko.weekNumber()) << "row " << rivi;
            for (int sarake = 1; sarake <= 7; ++sarake) {
                EXPECT_EQ(picker.malli.PaivaMatriisi[std::size_t(sarake)][std::size_t(rivi)], viikko.addDays(sarake - 1).day()) << sarake << "," << rivi;
            }
        }
    }
}

TEST(PaivanhakuKalenteri, TheDiarysSizeDrawsTheShortLayout)
{
    // Wednesday 17 April 2024 is cell (3, 4).
    Piirros p(2024, 4, platform::Date(2024, 4, 17));
    EXPECT_EQ(p.picker.kalenteriotsikkofontinkoko, 14);

    const Piirto *otsikko = p.teksti(u"Huhtikuu  2024"_s);
    ASSERT_TRUE(otsikko);
    EXPECT_EQ(otsikko->koko, 14);
    // Three quarters of a cell down: 0.75 × 23.125 = 17.34375. The weekday names below sit one
    // cell lower, at 40.46875.
    EXPECT_DOUBLE_EQ(otsikko->y, 17.34375);
    // The full weekday name must be absent at this size, as the short layout uses two-letter names
    // instead.
    EXPECT_FALSE(p.teksti(u"Keskiviikko"_s));
    struct Nimi {
        QString teksti;
        QColor vari;
    };
    const Nimi nimet[] = {{u"Ma"_s, Qt::black}, {u"Ke"_s, Qt::black}, {u"La"_s, QColor(0, 0, 169)}, {u"Su"_s, QColor(169, 0, 0)}};
    for (const Nimi &n : nimet) {
        const Piirto *nimi = p.teksti(n.teksti);
        ASSERT_TRUE(nimi) << n.teksti.toStdString();
        EXPECT_DOUBLE_EQ(nimi->y, 40.46875);
        EXPECT_EQ(nimi->vari, n.vari);
    }

    ASSERT_EQ(p.korostukset.size(), 1U);
    const Piirto &k = p.korostukset.front();
    // The grey ground starts one pixel inside its cell and is one pixel narrower: 3 × 23.125 + 1 =
    // 70.375, 4 × 23.125 + 1 = 93.5, and 23.125 - 1 = 22.125 for both sides.
    EXPECT_DOUBLE_EQ(k.x, 70.375);
    EXPECT_DOUBLE_EQ(k.y, 93.5);
    EXPECT_DOUBLE_EQ(k.leveys, 22.125);
    EXPECT_DOUBLE_EQ(k.korkeus, 22.125);

    // Week 14 (the first row's) in 12-pixel italics, right-aligned in column 0.
    const Piirto *viikko = p.teksti(u"14"_s);
    ASSERT_TRUE(viikko);
    EXPECT_TRUE(viikko->kursiivi);
    EXPECT_EQ(viikko->koko, 12);
    EXPECT_LT(viikko->x, 23.125);
    EXPECT_GT(viikko->x, 0);
    // Day 1 (of April and of May) is centred in its cell.
    const Piirto *yksi = p.teksti(u"1"_s);
    ASSERT_TRUE(yksi);
    // The centre of column 1 is at 34.6875. The text's own x lies a little off it, by an amount
    // that depends on the font, so 6 pixels are allowed.
    EXPECT_NEAR(yksi->x, 23.125 * 1.5, 6);

    // The rendered picture: the grey ground under 17.
    const QImage kuva = p.picker.grab().toImage();
    kuva.save(QDir::home().filePath(u"paivanhakukalenteri.png"_s));
    EXPECT_EQ(kuva.size(), QSize(187, 187));
    // The point is near the top left corner of the grey ground, away from the centred digits. One
    // cell to the right, x = 95 falls in column 4, which must not be grey.
    EXPECT_EQ(kuva.pixelColor(72, 95).rgb(), harmaa.rgb());
    EXPECT_NE(kuva.pixelColor(72 + 23, 95).rgb(), harmaa.rgb());
}

// The grid stands in the diary's dark left column on a dark desktop: its title, weekday heads,
// day numbers and week numbers show there, as in the light appearance, where the column's own
// ground stays under it; also when the desktop turns while it is shown.
TEST(PaivanhakuKalenteri, ItsInkShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    // Read while the light appearance is set, since the palette changes with it in the loop.
    const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
    QWidget sarake;
    sarake.resize(230, 300);
    // The parent widget owns the picker and deletes it, so there is no delete here.
    auto *picker = new PaivanhakuKalenteriCanvas(&sarake);
    picker->setGeometry(21, 110, 187, 187);
    picker->malli.Aseta_kalenteriPaivays(1, 4, 2024);
    picker->LaskePaivaMatriisi();
    sarake.show();
    const QList<testing_support::Alue> alueet = testing_support::kuukaudenAlueet(picker->size(), picker->pos());
    // The month is computed once, before the loop, so the colours must follow the appearance
    // without another LaskePaivaMatriisi. The second light round shows that nothing dark remains.
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QImage kuva = sarake.grab().toImage();
        for (const testing_support::Alue &a : alueet) {
            SCOPED_TRACE(a.nimi);
            EXPECT_GE(testing_support::inkContrast(kuva, a.paikka), 4.5);
            EXPECT_EQ(testing_support::ground(kuva, a.paikka), vaihe == Appearance::Dark ? paper::colour : vaalea);
        }
    }
}

// The diary's grid marks no holidays: only the Sunday column is red and the Saturday column blue,
// so Christmas Day and New Year's Day on a Friday and Epiphany on a Wednesday stay black or grey.
// A day a caller marks itself keeps its mark through the computing and is red.
TEST(PaivanhakuKalenteri, OnlyTheSundayColumnAndACallersMarksAreRed)
{
    PaivanhakuKalenteriCanvas picker;
    picker.resize(187, 187);
    // Keeps the grey ground away from the cells examined: 2 December is at column 3, row 2. Grey
    // 170 would pass the test for dark pixels below and be counted as ink.
    picker.klikattupaiva = platform::Date(2026, 12, 2);
    picker.malli.Aseta_kalenteriPaivays(1, 12, 2026);
    // Indexed by month and day. It is set before LaskePaivaMatriisi so that the test can tell
    // whether the computing clears it.
    picker.malli.arkipyhapaivat[12][24] = true;
    picker.LaskePaivaMatriisi();
    EXPECT_TRUE(picker.malli.arkipyhapaivat[12][24]);
    EXPECT_FALSE(picker.malli.arkipyhapaivat[12][25]);
    EXPECT_FALSE(picker.malli.arkipyhapaivat[1][1]);
    const QImage kuva = picker.grab().toImage();
    // December 2026 begins on a Tuesday: 21 to 27 December stand in row 5, 28 December to
    // 3 January in row 6 and 4 to 10 January in row 7.
    struct Solu {
        const char *nimi;
        int sarake, rivi;
        bool punainen;
    };
    const Solu solut[] = {
        {"Christmas Eve, marked by the caller", 4, 5, true},
        {"Christmas Day, a Friday", 5, 5, false},
        {"Boxing Day, a Saturday", 6, 5, false},
        {"27 December, a Sunday", 7, 5, true},
        {"New Year's Day, a Friday of January", 5, 6, false},
        {"3 January, a Sunday of January", 7, 6, true},
        {"Epiphany, a Wednesday of January", 3, 7, false},
    };
    const double leveys = 185.0 / 8;
    for (const Solu &s : solut) {
        SCOPED_TRACE(s.nimi);
        // Two pixels are left out on each side so that nothing from the neighbouring cells is
        // counted.
        const QRect alue = QRectF(leveys * s.sarake + 2, leveys * s.rivi + 2, leveys - 4, leveys - 4).toRect();
        int punaisia = 0;
        int musteita = 0;
        for (int y = alue.top(); y <= alue.bottom(); ++y) {
            for (int x = alue.left(); x <= alue.right(); ++x) {
                const QColor c = kuva.pixelColor(x, y);
                // Red ink has a red part well above both others, as (169, 0, 0) has. The other
                // branch takes dark pixels with nearly equal red and green, which covers black and
                // grey but also the Saturday blue (0, 0, 169), so Boxing Day passes as not red.
                if (c.red() - c.green() > 30 && c.red() - c.blue() > 30) {
                    ++punaisia;
                } else if (c.alpha() > 0 && c.red() < 200 && std::abs(c.red() - c.green()) < 10) {
                    ++musteita;
                }
            }
        }
        if (s.punainen) {
            EXPECT_GT(punaisia, 10);
        } else {
            EXPECT_EQ(punaisia, 0);
            EXPECT_GT(musteita, 10);
        }
    }
}

TEST(PaivanhakuKalenteri, AWideControlDrawsTheLongLayout)
{
    // 802 × 802: cells of 100 pixels, room for "Keskiviikko".
    Piirros p(2024, 4, platform::Date(2024, 4, 17), QSize(802, 802));
    EXPECT_EQ(p.picker.kalenteriotsikkofontinkoko, 30);
    ASSERT_TRUE(p.teksti(u"Keskiviikko"_s));
    EXPECT_FALSE(p.teksti(u"Ke"_s));
    const Piirto *otsikko = p.teksti(u"Huhtikuu  2024"_s);
    ASSERT_TRUE(otsikko);
    EXPECT_EQ(otsikko->koko, 30);
    // Day 1 at its cell's top left, inside the margin; week 14 larger and further left.
    const Piirto *yksi = p.teksti(u"1"_s);
    ASSERT_TRUE(yksi);
    // In the long layout the day stands at a margin of 5 from the cell's corner instead of in its
    // middle; y adds another 12 below the margin.
    EXPECT_DOUBLE_EQ(yksi->x, 100 + 5);
    EXPECT_DOUBLE_EQ(yksi->y, 200 + 5 + 12);
    const Piirto *viikko = p.teksti(u"14"_s);
    ASSERT_TRUE(viikko);
    EXPECT_DOUBLE_EQ(viikko->koko, 1.8 * 12);
    EXPECT_LT(viikko->x, 100 - 2 * 5 - 20);
    // The ground keeps its one-pixel inset at this size: 3 × 100 + 1 = 301.
    ASSERT_EQ(p.korostukset.size(), 1U);
    EXPECT_DOUBLE_EQ(p.korostukset.front().x, 301);
}

TEST(PaivanhakuKalenteri, TheGreyGroundFindsTheReferenceDay)
{
    struct Rivi {
        const char *nimi;
        QDate tanaan;
        int vuosi;
        int kuukausi;
        std::optional<platform::Date> klikattu;
        int sarake;
        int rivi; // 0: no cell is grey
    };
    // The cases take days from the neighbouring months, where matching the day number alone would
    // go wrong. September 2024 shows both 30 August, in row 2, and 30 September, in row 7. In the
    // last case 1 August lies before the grid's first day, 26 August, and today, though visible,
    // stays unmarked.
    const Rivi rivit[] = {
        {"today in the previous month's row", {2024, 4, 29}, 2024, 5, {}, 1, 2},
        {"a picked day of December in a January grid", {2024, 6, 1}, 2025, 1, platform::Date(2024, 12, 31), 2, 2},
        {"a picked day of January in a December grid", {2024, 6, 1}, 2025, 12, platform::Date(2026, 1, 1), 4, 6},
        {"the 30th of the month, not the 30th before it", {2024, 6, 1}, 2024, 9, platform::Date(2024, 9, 30), 1, 7},
        {"a picked day replaces today", {2024, 9, 2}, 2024, 9, platform::Date(2024, 8, 1), 0, 0},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        // The clock has to be set before Piirros is built, since the painting inside its
        // constructor needs today's date when nothing is picked.
        TestClock kello(QDateTime(r.tanaan, QTime(12, 0)));
        Piirros p(r.vuosi, r.kuukausi, r.klikattu);
        if (r.rivi == 0) {
            EXPECT_TRUE(p.korostukset.empty());
            continue;
        }
        ASSERT_EQ(p.korostukset.size(), 1U);
        EXPECT_DOUBLE_EQ(p.korostukset.front().x, 23.125 * r.sarake + 1);
        EXPECT_DOUBLE_EQ(p.korostukset.front().y, 23.125 * r.rivi + 1);
    }
}

TEST(PaivanhakuKalenteri, ScaledSizesFollowTheControl)
{
    PaivanhakuKalenteriCanvas picker;
    picker.resize(400, 300);
    picker.skaalaaFontinKoko = true;
    QImage kuva(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter maalari(&kuva);
    TallentavaAlusta g(maalari);
    picker.PiirraGridi(g);
    const std::vector<Piirto> tekstit = g.lajia(Piirto::Teksti);
    // The title, seven names, 42 days and six week numbers.
    ASSERT_EQ(tekstit.size(), 56U);
    for (const Piirto &piirto : tekstit) {
        // The height decides here, being the smaller side: (300 - 2) / 8 = 37.25, and three
        // quarters of that is 27.9375. With skaalaaFontinKoko every text gets this one size.
        EXPECT_DOUBLE_EQ(piirto.koko, 27.9375) << piirto.teksti.toStdString();
    }
}

TEST(PaivanhakuKalenteri, OnlyAnOrdinaryClickReachesTheHost)
{
    TestClock kello(QDateTime(QDate(2024, 4, 10), QTime(12, 0)));
    PaivanhakuKalenteriCanvas picker;
    picker.resize(187, 187);
    picker.show();
    // The spy must exist before the first click, as it records only signals sent after it is
    // connected.
    QSignalSpy vapautukset(&picker, &PaivanhakuKalenteriCanvas::vapautettu);
    // The middle of column 3, row 3: 3.5 × 187 / 8 is 81.8, cut to 81.
    const QPoint kolmasRivi(int(3.5 * 187 / 8), int(3.5 * 187 / 8));

    QTest::mouseClick(&picker, Qt::RightButton, {}, kolmasRivi);
    // The menu event is sent explicitly, so the test does not depend on the platform making one
    // from the right click.
    QContextMenuEvent valikko(QContextMenuEvent::Mouse, kolmasRivi, picker.mapToGlobal(kolmasRivi));
    QCoreApplication::sendEvent(&picker, &valikko);
    EXPECT_EQ(vapautukset.size(), 0);
    ASSERT_TRUE(picker.hakupaiva);
    EXPECT_EQ(picker.hakupaiva->sqlDate(), u"2024-04-10"_s);

    QTest::mouseClick(&picker, Qt::LeftButton, {}, kolmasRivi);
    ASSERT_EQ(vapautukset.size(), 1);
    // The signal carries the click's position in the widget's own coordinates, not a date.
    EXPECT_EQ(vapautukset.first().first().toPoint(), kolmasRivi);
}
} // namespace
