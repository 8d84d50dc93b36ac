/*
 * Tests the month calendar canvas: what it paints, how it reads its marks, and what clicks and the
 * day menu ask of the host. The grid is eight by eight cells: row 0 holds the title, row 1 the
 * weekday names, rows 2 to 7 the days, and column 0 the week numbers. A painting test opens a
 * canvas, sets its switches and sources, calls LaskePaivaMatriisi to read the marks, then paints
 * onto a recording surface and compares coordinates, texts and colours. Changed sources or day
 * lists need that call again, while the display switches changed between two paints here take
 * effect at the next paint.
 */
#include "canvases/skaalautuvakalentericanvas.h"

#include "almanac/kuunvaihemoduli.h"
#include "canvases/piirtoalusta.h"
#include "common/menusinsight.h"
#include "common/printers.h"
#include "common/refusal.h"
#include "common/testhome.h"
#include "kalenteritestit.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/painting.h"
#include "platform/textfile.h"
#include "platform/window.h"
#include "state/app.h"
#include "state/erityispaivat.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"
#include "tallentavaalusta.h"
#include "windows/paivatapahtumaikkuna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{

class SkaalautuvaKalenteriCanvasTest : public KalenteriTesti
{
protected:
    // GoogleTest builds a new fixture for each test, so the day lists, settings and stored events
    // written here don't reach the next test.
    App app;

    // A canvas opened as a host opens it, showing the month.
    std::unique_ptr<SkaalautuvaKalenteriCanvas> kangas(QSize koko, int vuosi, int kuukausi)
    {
        // The order matters. Opening resets colours, margin and switches to their defaults, so a
        // caller changes them only on the canvas returned. The marks are not read here: the test
        // sets its sources first and then calls LaskePaivaMatriisi itself.
        auto k = std::make_unique<SkaalautuvaKalenteriCanvas>(app);
        k->resize(koko);
        k->Event_Open();
        k->Aseta_kalenteriPaivays(15, kuukausi, vuosi);
        return k;
    }

    // The planner's month calendar.
    static void paivyrina(SkaalautuvaKalenteriCanvas &k)
    {
        // Call this after the canvas has been opened, since opening turns switches such as
        // naytaViikkoNimienPohjaVari off again.
        k.naytaKalenteriPaivienPohjaVari = true;
        k.naytaViikkoNimienPohjaVari = true;
        k.naytaViikkonumeroidenPohjaVari = true;
        k.naytaEraPaivat = true;
        k.naytaErityisPaivat = true;
        k.naytaKuluvaPaiva = true;
        k.skaalaaFontinKoko = true;
    }
};

// Paints the canvas onto a white picture and returns the record.
struct Tallenne {
    // The members are built in this order and destroyed in reverse: the painter needs the picture,
    // the recording surface needs the painter. The comma expression fills the picture before the
    // painter starts on it, because a new QImage holds undefined pixels. Painting happens in the
    // constructor, so a record shows the canvas as it was at that moment; after a change a test
    // makes a new one.
    QImage kuva;
    QPainter painter;
    TallentavaAlusta alusta;
    explicit Tallenne(SkaalautuvaKalenteriCanvas &k)
        : kuva(k.size(), QImage::Format_ARGB32_Premultiplied)
        , painter((kuva.fill(Qt::white), &kuva))
        , alusta(painter)
    {
        k.PiirraGridi(alusta);
    }
};

QString tapahtumat(const Date &paiva, int vuosi, int kuukausi, int pv, const QString &teksti)
{
    // Answers for one date and gives an empty text, meaning no events, for the others the canvas
    // asks about, including days of the neighbouring months.
    return paiva.year() == vuosi && paiva.month() == kuukausi && paiva.day() == pv ? teksti : QString();
}

} // namespace

TEST_F(SkaalautuvaKalenteriCanvasTest, OpeningSetsTheDefaultsOnceAndKeepsGivenFonts)
{
    SkaalautuvaKalenteriCanvas k(app);
    // The name lists count from 1: 3 is Wednesday, 7 Sunday, 12 December. Place 0 exists and is
    // empty.
    EXPECT_EQ(k.viikonpaivat.value(3), u"Keskiviikko"_s);
    EXPECT_EQ(k.lviikonpaivat.value(7), u"Su"_s);
    EXPECT_EQ(k.kuukausinimet.value(12), u"Joulukuu"_s);
    EXPECT_EQ(k.viikonpaivat.value(0), QString());
    EXPECT_FALSE(k.naytaPaivittaisTapahtumat);

    // Colour, margin and switch are set before opening and must be overwritten by the defaults,
    // whereas the font and size set next must survive. The two groups show which values a host may
    // give early.
    k.Aseta_sunvari(QColor(1, 2, 3));
    k.Aseta_marginaali(9);
    k.naytaViikkoNimienPohjaVari = true;
    k.Aseta_viikonpaivanfontti(u"DejaVu Serif"_s);
    k.Aseta_viikonpaivanfontinkoko(17);
    QSignalSpy avattu(&k, &SkaalautuvaKalenteriCanvas::Open);
    k.resize(300, 200);
    k.show();
    ASSERT_EQ(avattu.count(), 1);
    EXPECT_EQ(k.sunvari, QColor(0xA9, 0, 0));
    EXPECT_EQ(k.ohutLinjavari, QColor(0xBC, 0xBC, 0xBC));
    EXPECT_EQ(k.toisenkuunsunvari, QColor(0xA9, 0x70, 0x74));
    EXPECT_EQ(k.marginaali, 5);
    EXPECT_FALSE(k.naytaViikkoNimienPohjaVari);
    EXPECT_TRUE(k.naytaPaivittaisTapahtumat);
    EXPECT_TRUE(k.naytaJuhlapaivienNimet);
    EXPECT_TRUE(k.naytaLiputusPaivat);
    EXPECT_TRUE(k.viikonpaivanfontinbold);
    EXPECT_TRUE(k.viikkonumeroItalic);
    EXPECT_EQ(k.viikonpaivanfontti, u"DejaVu Serif"_s);
    EXPECT_EQ(k.viikonpaivanfontinkoko, 17);
    EXPECT_EQ(k.kalenteriotsikkofontti, u"Helvetica"_s);
    EXPECT_EQ(k.kalenteriotsikkofontinkoko, 30);
    EXPECT_EQ(k.kokoPohjanVari, QColor(Qt::black));

    // Values set after opening stay.
    k.Aseta_sunvari(QColor(1, 2, 3));
    // Hiding and showing again must not count as a second opening, or the colour set just above
    // would fall back to the default.
    k.hide();
    k.show();
    EXPECT_EQ(avattu.count(), 1);
    EXPECT_EQ(k.sunvari, QColor(1, 2, 3));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, WorkedExampleOfTheSmallCalendarOnARecordedPaint)
{
    // 17 February 2021 is today; 1 February has an event and a due date.
    auto k = kangas(QSize(180, 120), 2021, 2);
    paivyrina(*k);
    k->lahteet.paivanTapahtumat = [](const Date &d) {
        return tapahtumat(d, 2021, 2, 1, u"9:00–10:00 • Palaveri"_s);
    };
    // Due dates are given as text in the form day.month.year without leading zeros;
    // LaskePaivaMatriisi turns them into marks of single days, so it has to follow this line.
    app.erapaivat = u"1.2.2021"_s;
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const TallentavaAlusta &g = t.alusta;

    const QColor tanaan = app.viikkokalenteri.gvari_tamanvari;
    // A cell is an eighth of the canvas less two pixels: (180 - 2) / 8 = 22.25 wide and (120 - 2)
    // / 8 = 14.75 high. The fill starts one pixel inside the cell: 3 * 22.25 + 1 = 67.75 and 4 *
    // 14.75 + 1 = 60, and it is one pixel smaller each way.
    EXPECT_TRUE(g.onSuorakulmio(67.75, 60, 21.25, 13.75, tanaan)) << "today's cell (3, 4)";
    const auto ellipsit = g.lajia(Piirto::Ellipsi);
    ASSERT_EQ(ellipsit.size(), 1u);
    // The ellipse leaves a sixteenth of the cell free on each side: 22.25 + 22.25 / 16 =
    // 23.640625, and its width is 22.25 * 7 / 8 = 19.46875. The height follows the same rule from
    // 14.75.
    EXPECT_DOUBLE_EQ(ellipsit[0].x, 23.640625);
    EXPECT_DOUBLE_EQ(ellipsit[0].y, 30.421875);
    EXPECT_DOUBLE_EQ(ellipsit[0].leveys, 19.46875);
    EXPECT_DOUBLE_EQ(ellipsit[0].korkeus, 12.90625);
    EXPECT_EQ(ellipsit[0].vari, app.viikkokalenteri.gvari_merkitytPaivat);
    // The bar starts an eighth of the cell in, 22.25 + 2.78125 = 25.03125, and takes three
    // quarters of its width and a quarter of its height, 14.75 / 4 = 3.6875.
    EXPECT_TRUE(g.onSuorakulmio(25.03125, 35.953125, 16.6875, 3.6875, app.viikkokalenteri.gvari_erapaiva)) << "due-date bar of (1, 2)";

    // Narrow: short weekday names, the title at the scaled size, centred on x = 100.125.
    const auto otsikko = g.tekstit(u"Helmikuu  2021"_s);
    ASSERT_EQ(otsikko.size(), 1u);
    // The scaled size is three quarters of the cell height, 14.75 * 0.75 = 11.0625, and the
    // baseline lies as far down. The weekday names stand one row lower, at 14.75 + 11.0625 =
    // 25.8125.
    EXPECT_DOUBLE_EQ(otsikko[0].y, 11.0625);
    EXPECT_DOUBLE_EQ(otsikko[0].koko, 11.0625);
    const auto ke = g.tekstit(u"Ke"_s);
    ASSERT_EQ(ke.size(), 1u);
    EXPECT_DOUBLE_EQ(ke[0].y, 25.8125);
    EXPECT_TRUE(g.tekstit(u"Keskiviikko"_s).empty());
    // The stored title size becomes the fixed 14 of narrow mode, even though scaling drew the
    // title at 11.0625.
    EXPECT_EQ(k->kalenteriotsikkofontinkoko, 14);

    // The number of today's cell is drawn over the fill, centred across the cell.
    const auto seitsemantoista = g.tekstit(u"17"_s);
    ASSERT_EQ(seitsemantoista.size(), 1u);
    EXPECT_GT(seitsemantoista[0].x, 67.75);
    EXPECT_LT(seitsemantoista[0].x, 67.75 + 11);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, TitleIsCentredOverTheDays)
{
    auto k = kangas(QSize(180, 120), 2021, 2);
    k->skaalaaFontinKoko = true;
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const auto otsikko = t.alusta.tekstit(u"Helmikuu  2021"_s);
    ASSERT_EQ(otsikko.size(), 1u);
    // The text width is cut to whole pixels before it is halved, so the expected value must do the
    // same or it can miss by up to half a pixel. The centre is that of the seven day columns:
    // 22.25 * 4.5 = 100.125.
    const int tw = int(platform::painting::textWidth(platform::painting::pixelFont(u"Helvetica"_s, 11.0625, true), u"Helmikuu  2021"_s));
    EXPECT_DOUBLE_EQ(otsikko[0].x, 100.125 - tw / 2.0);
}

// The whole area's fill lies under the title, not over it.
TEST_F(SkaalautuvaKalenteriCanvasTest, TheWholeAreasFillLeavesTheTitleShowing)
{
    auto k = kangas(QSize(802, 602), 2021, 2);
    k->naytaKokoPohjanVari = true;
    k->kokoPohjanVari = QColor(200, 220, 240);
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const auto &p = t.alusta.piirrot;
    const auto taytto = std::find_if(p.begin(), p.end(), [](const Piirto &d) {
        return d.laji == Piirto::Suorakulmio && d.x == 0 && d.y == 0 && d.leveys == 802 && d.korkeus == 602;
    });
    const auto otsikko = std::find_if(p.begin(), p.end(), [](const Piirto &d) {
        return d.teksti == u"Helmikuu  2021"_s;
    });
    ASSERT_NE(taytto, p.end());
    ASSERT_NE(otsikko, p.end());
    // The record keeps the drawing order, so an earlier place in it means lying underneath. If the
    // fill came later it would cover the title.
    EXPECT_LT(taytto, otsikko);
    EXPECT_EQ(taytto->vari, QColor(200, 220, 240));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, NarrowCellsShowMarksOnlyWithDailyEvents)
{
    auto k = kangas(QSize(180, 120), 2021, 2);
    paivyrina(*k);
    k->lahteet.paivanTapahtumat = [](const Date &d) {
        return tapahtumat(d, 2021, 2, 1, u"Palaveri"_s);
    };
    k->lahteet.merkkiPaivat = [](int kk, int pv) {
        // A recurring day is asked for by month and day, without a year. Its text is a four-digit
        // key, a tab and the name.
        return kk == 2 && pv == 1 ? u"0201\tMummon synttärit"_s : QString();
    };
    app.erapaivat = u"1.2.2021"_s;
    app.erityisPaivat = u"1.2.2021"_s;
    k->LaskePaivaMatriisi();
    {
        Tallenne t(*k);
        // Events and the smaller recurring-day ellipse inside them, the bar and the "X".
        const auto ellipsit = t.alusta.lajia(Piirto::Ellipsi);
        ASSERT_EQ(ellipsit.size(), 2u);
        EXPECT_EQ(ellipsit[1].vari, app.viikkokalenteri.gvari_kestopaivat);
        // The inner ellipse starts an eighth of a cell in, 178 / 64 = 2.78125, twice the inset of
        // the outer one, so both colours remain visible.
        EXPECT_DOUBLE_EQ(ellipsit[1].x, 22.25 + 178 / 64.0);
        const auto x = t.alusta.tekstit(u"X"_s);
        ASSERT_EQ(x.size(), 1u);
        EXPECT_EQ(x[0].vari, app.viikkokalenteri.gvari_erapaiva);
        // The letter is drawn at one and a quarter cell heights, 14.75 * 1.25 = 18.4375, with its
        // baseline on the cell's lower edge, 29.5 + 14.75 = 44.25.
        EXPECT_DOUBLE_EQ(x[0].koko, 18.4375);
        EXPECT_DOUBLE_EQ(x[0].y, 2 * 14.75 + 14.75);
        // The number comes last, in its own colour and size.
        const auto yksi = t.alusta.tekstit(u"1"_s);
        // The page also shows 1 March further down; the first match in drawing order is 1
        // February.
        ASSERT_FALSE(yksi.empty());
        EXPECT_EQ(yksi[0].vari, QColor(0, 0, 0));
        EXPECT_DOUBLE_EQ(yksi[0].koko, 11.0625);
    }

    // The marks are not read again here. The same marks painted with the switch off must leave out
    // ellipses, bar and letter together.
    k->naytaPaivittaisTapahtumat = false;
    Tallenne t(*k);
    EXPECT_TRUE(t.alusta.lajia(Piirto::Ellipsi).empty());
    EXPECT_TRUE(t.alusta.tekstit(u"X"_s).empty());
    EXPECT_FALSE(t.alusta.onSuorakulmio(25.03125, 35.953125, 16.6875, 3.6875, app.viikkokalenteri.gvari_erapaiva));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, NarrowModeWhenWednesdayDoesNotFitACell)
{
    // The width of "Keskiviikko" is cut to whole pixels before it is compared with the cell.
    const int w = int(platform::painting::textWidth(platform::painting::pixelFont(u"Helvetica"_s, 12, true), u"Keskiviikko"_s));
    struct Case {
        const char *name;
        int leveys;
        bool kapea;
    };
    // With a width of 8 * w + 2 a cell is exactly w wide and the full name still fits. One pixel
    // less on the canvas makes each cell an eighth of a pixel narrower, and that is enough for the
    // short names.
    const Case cases[] = {
        {"a cell as wide as the cut width", 8 * w + 2, false},
        {"an eighth of a pixel narrower", 8 * w + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto k = kangas(QSize(c.leveys, 400), 2024, 6);
        // A size that neither mode uses, so the check below can tell a replaced value from one
        // left alone.
        k->Aseta_kalenteriotsikkofontinkoko(22);
        k->LaskePaivaMatriisi();
        Tallenne t(*k);
        EXPECT_EQ(t.alusta.tekstit(u"Ke"_s).size(), c.kapea ? 1u : 0u);
        EXPECT_EQ(t.alusta.tekstit(u"Keskiviikko"_s).size(), c.kapea ? 0u : 1u);
        // Unscaled, the title is 14 pixels in narrow mode and 30 otherwise, whatever was set.
        const auto otsikko = t.alusta.tekstit(u"Kesäkuu  2024"_s);
        ASSERT_EQ(otsikko.size(), 1u);
        EXPECT_EQ(otsikko[0].koko, c.kapea ? 14 : 30);
        EXPECT_EQ(k->kalenteriotsikkofontinkoko, c.kapea ? 14 : 30);
    }
}

TEST_F(SkaalautuvaKalenteriCanvasTest, DayNumberAndNameColours)
{
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        int c;
        int r;
        QString teksti;
        QColor vari;
    };
    const QColor sunvari(0xA9, 0, 0);
    const QColor lauvari(0, 0, 0xA9);
    // Column and row name the cell and the canvas gives cells of 200 by 100 pixels. The cases
    // cover the order of the rules: a holiday goes before Saturday, and a neighbouring month has a
    // paler colour for holidays, Saturdays and weekdays alike.
    const Case cases[] = {
        {"New Year's Day among the next month's days of December", 2024, 12, 3, 7, u"1"_s, QColor(0xA9, 0x70, 0x74)},
        {"a next month's weekday", 2024, 12, 4, 7, u"2"_s, QColor(0x7E, 0x7E, 0x7E)},
        {"a next month's Saturday", 2024, 12, 6, 7, u"4"_s, QColor(0x52, 0x4F, 0x80)},
        {"a holiday on a Saturday", 2024, 1, 6, 2, u"6"_s, sunvari},
        {"its name too", 2024, 1, 6, 2, u"Loppiainen"_s, sunvari},
        {"a plain Saturday", 2024, 1, 6, 3, u"13"_s, lauvari},
        {"Ascension Day on a Thursday", 2024, 5, 4, 3, u"9"_s, sunvari},
        {"a weekday", 2024, 5, 3, 3, u"8"_s, QColor(0, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto k = kangas(QSize(1602, 802), c.vuosi, c.kuukausi);
        k->LaskePaivaMatriisi();
        Tallenne t(*k);
        const auto osumat = t.alusta.tekstit(c.teksti);
        // One number can stand on the page twice, and a week number can equal a day, so the match
        // is narrowed to the cell: x is its left edge plus the default margin of 5, and y lies
        // within its row.
        const auto solussa = std::find_if(osumat.begin(), osumat.end(), [&c](const Piirto &p) {
            return p.x == c.c * 200 + 5 && p.y > c.r * 100 && p.y < (c.r + 1) * 100;
        });
        ASSERT_NE(solussa, osumat.end());
        EXPECT_EQ(solussa->vari, c.vari);
    }

    // Today's fill under a holiday keeps the number in the holiday colour.
    asetaNyt(2024, 5, 9);
    auto k = kangas(QSize(1602, 802), 2024, 5);
    k->naytaKuluvaPaiva = true;
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    EXPECT_TRUE(t.alusta.onSuorakulmio(4 * 200 + 1, 3 * 100 + 1, 199, 99, app.viikkokalenteri.gvari_tamanvari));
    const auto yhdeksan = t.alusta.tekstit(u"9"_s);
    // The page reaches 9 June, so "9" is drawn twice; the first one recorded is 9 May.
    ASSERT_FALSE(yhdeksan.empty());
    EXPECT_EQ(yhdeksan[0].vari, sunvari);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, TodayMarkFindsTodayAmongTheOtherMonthsDays)
{
    // On 31 January a February page shows the 31st in its first row.
    asetaNyt(2024, 1, 31);
    auto k = kangas(QSize(180, 120), 2024, 2);
    k->naytaKuluvaPaiva = true;
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const double cw = 22.25;
    const double ch = 14.75;
    // 31 January 2024 is a Wednesday, so it stands in column 3 of the first day row. The mark must
    // be found by the full date, since February has no 31st of its own.
    EXPECT_TRUE(t.alusta.onSuorakulmio(3 * cw + 1, 2 * ch + 1, cw - 1, ch - 1, app.viikkokalenteri.gvari_tamanvari));

    k->naytaKuluvaPaiva = false;
    Tallenne ilman(*k);
    EXPECT_FALSE(ilman.alusta.onSuorakulmio(3 * cw + 1, 2 * ch + 1, cw - 1, ch - 1, app.viikkokalenteri.gvari_tamanvari));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, NormalCellStacksNameAndEventLines)
{
    // Cells of 200 by 100 pixels; 1 January 2024 is the Monday of row 2, named and with events.
    auto k = kangas(QSize(1602, 802), 2024, 1);
    // Round numbers make the lines easy to follow: with margin 2 and size 20 the baselines of row
    // 2 are 200 + 2 + 20 = 222, then 242, 262 and 282. The next, 302, would pass the cell's lower
    // edge at 300.
    k->Aseta_marginaali(2);
    k->Aseta_viikonpaivanfontinkoko(20);
    k->lahteet.paivanTapahtumat = [](const Date &d) {
        return tapahtumat(d, 2024, 1, 1, u"8:00–9:00 • Aamiainen\n10:00–11:00 • Kävely\n12:00–13:00 • Lounas"_s);
    };
    k->LaskePaivaMatriisi();
    Tallenne t(*k);

    const auto nimi = t.alusta.tekstit(u"Uudenvuodenpäivä"_s);
    ASSERT_EQ(nimi.size(), 1u);
    EXPECT_DOUBLE_EQ(nimi[0].y, 242);
    EXPECT_DOUBLE_EQ(nimi[0].x, 202);
    EXPECT_DOUBLE_EQ(nimi[0].leveys, 200);
    EXPECT_EQ(nimi[0].vari, QColor(0xA9, 0, 0)) << "a holiday's name in the Sunday colour";
    // The number takes the first line and the name the second, so the first event comes on the
    // third, at 262.
    const auto aamiainen = t.alusta.tekstit(u"8:00–9:00 • Aamiainen"_s);
    ASSERT_EQ(aamiainen.size(), 1u);
    EXPECT_DOUBLE_EQ(aamiainen[0].y, 262);
    EXPECT_EQ(aamiainen[0].vari, QColor(0, 0, 0));
    const auto kavely = t.alusta.tekstit(u"10:00–11:00 • Kävely"_s);
    ASSERT_EQ(kavely.size(), 1u);
    EXPECT_DOUBLE_EQ(kavely[0].y, 282);
    EXPECT_TRUE(t.alusta.tekstit(u"12:00–13:00 • Lounas"_s).empty()) << "the line at 302 does not fit";

    // The day number on the first line, in the holiday colour.
    const auto yksi = t.alusta.tekstit(u"1"_s);
    ASSERT_FALSE(yksi.empty());
    EXPECT_DOUBLE_EQ(yksi[0].x, 202);
    EXPECT_DOUBLE_EQ(yksi[0].y, 222);
    EXPECT_EQ(yksi[0].vari, QColor(0xA9, 0, 0));

    // Without names the events start on the second line.
    k->naytaJuhlapaivienNimet = false;
    // Turning the names off needs no new reading of the marks. The events move up one line, which
    // makes room for the third: 242, 262, 282.
    Tallenne ilman(*k);
    EXPECT_TRUE(ilman.alusta.tekstit(u"Uudenvuodenpäivä"_s).empty());
    ASSERT_EQ(ilman.alusta.tekstit(u"8:00–9:00 • Aamiainen"_s).size(), 1u);
    EXPECT_DOUBLE_EQ(ilman.alusta.tekstit(u"8:00–9:00 • Aamiainen"_s)[0].y, 242);
    ASSERT_EQ(ilman.alusta.tekstit(u"12:00–13:00 • Lounas"_s).size(), 1u);
    EXPECT_DOUBLE_EQ(ilman.alusta.tekstit(u"12:00–13:00 • Lounas"_s)[0].y, 282);
}

// A day with two names on lines of their own, Easter Sunday and the start of summer time in
// 2024, shows them apart on the name's one line, not glued into one word.
TEST_F(SkaalautuvaKalenteriCanvasTest, TwoNamesOfADayStandApartOnItsLine)
{
    // Cells of 200 by 100 pixels; 31 March 2024 is the Sunday of row 6.
    auto k = kangas(QSize(1602, 802), 2024, 3);
    k->Aseta_marginaali(2);
    k->Aseta_viikonpaivanfontinkoko(20);
    k->LaskePaivaMatriisi();
    // The two names are stored with a line end between them. This confirms the starting point; the
    // comma must come from the painting.
    ASSERT_EQ(k->paivanNimi[3][31], u"Pääsiäinen\nKesäaika alkaa"_s);
    Tallenne t(*k);
    std::vector<Piirto> nimet;
    for (const Piirto &p : t.alusta.lajia(Piirto::TiivisTeksti)) {
        // Picks the condensed texts of the Sunday cell in row 6: x is 7 * 200 + 2, and y above 622
        // leaves out the line of the day number.
        if (p.x == 1402 && p.y > 622 && p.y < 700) {
            nimet.push_back(p);
        }
    }
    ASSERT_EQ(nimet.size(), 1u);
    EXPECT_EQ(nimet[0].teksti, u"Pääsiäinen, Kesäaika alkaa"_s);
    EXPECT_DOUBLE_EQ(nimet[0].y, 642);
}

// A holiday name wider than its cell stays on the cell's second text line, condensed to the
// cell's width, and the events follow on the lines after it, as many as with a short name.
TEST_F(SkaalautuvaKalenteriCanvasTest, ALongNameIsCondensedOnOneLine)
{
    // Cells of 110 by 100 pixels: "Uudenvuodenpäivä" in 20 pixels is wider than one.
    auto k = kangas(QSize(8 * 110 + 2, 802), 2024, 1);
    k->Aseta_marginaali(2);
    k->Aseta_viikonpaivanfontinkoko(20);
    k->lahteet.paivanTapahtumat = [](const Date &d) {
        return tapahtumat(d, 2024, 1, 1, u"Aamiainen\nKävely"_s);
    };
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    ASSERT_EQ(t.alusta.tekstit(u"Keskiviikko"_s).size(), 1u) << "the cells are drawn in their normal form";
    const QFont fontti = platform::painting::pixelFont(k->viikonpaivanfontti, 20);
    // Makes sure the name really is too wide, over 110 - 2 = 108 pixels, with the font in use.
    // Otherwise a font that fits would let the test pass without any condensing.
    ASSERT_GT(platform::painting::textWidth(fontti, u"Uudenvuodenpäivä"_s), 108);

    std::vector<Piirto> nimi;
    for (const Piirto &p : t.alusta.lajia(Piirto::TiivisTeksti)) {
        // Leaves out the two events, so that whatever else stands below the number's line is
        // counted. A name broken onto two lines would give two entries and fail the count.
        if (p.x == 112 && p.y > 222 && p.y < 300 && p.teksti != u"Aamiainen"_s && p.teksti != u"Kävely"_s) {
            nimi.push_back(p);
        }
    }
    ASSERT_EQ(nimi.size(), 1u);
    EXPECT_EQ(nimi[0].teksti, u"Uudenvuodenpäivä"_s);
    EXPECT_DOUBLE_EQ(nimi[0].y, 242);
    EXPECT_DOUBLE_EQ(nimi[0].leveys, 110) << "condensed to the cell's width";
    EXPECT_EQ(nimi[0].koko, 20);
    const auto aamiainen = t.alusta.tekstit(u"Aamiainen"_s);
    const auto kavely = t.alusta.tekstit(u"Kävely"_s);
    ASSERT_EQ(aamiainen.size(), 1u);
    ASSERT_EQ(kavely.size(), 1u);
    EXPECT_DOUBLE_EQ(aamiainen[0].y, 262);
    EXPECT_DOUBLE_EQ(kavely[0].y, 282);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, EventLinesTimesGapsAndRecurringDays)
{
    struct Case {
        const char *name;
        QString tapahtumat;
        bool kellonAjat;
        QString merkkipaiva;
        QStringList rivit;
    };
    // With times hidden only the part after the last bullet stays, so "Aamiainen" goes too, while
    // a line without a bullet is kept whole. In the recurring texts a carriage return parts two
    // days, which are shown on one line with a comma between them.
    const Case cases[] = {
        {"times hidden", u"8:00–9:00 • Aamiainen • keittiö\nIlman aikaa"_s, false, {}, {u"keittiö"_s, u"Ilman aikaa"_s}},
        {"four line ends keep one empty line", u"Eka\n\n\n\nToka"_s, true, {}, {u"Eka"_s, QString(), u"Toka"_s}},
        {"three line ends leave none", u"Eka\n\n\nToka"_s, true, {}, {u"Eka"_s, u"Toka"_s}},
        {"a recurring day without events", QString(), true, u"0103\tMummo\r0103\tVaari"_s, {u"Mummo, Vaari"_s}},
        {"a recurring day after the events", u"Eka"_s, true, u"0103\tMummo"_s, {u"Eka"_s, u"Mummo"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 3 January 2024 (column 3, row 2) has no name.
        auto k = kangas(QSize(1602, 1602), 2024, 1);
        k->naytaKellonAjatTaphatumissa = c.kellonAjat;
        k->lahteet.paivanTapahtumat = [&c](const Date &d) {
            return tapahtumat(d, 2024, 1, 3, c.tapahtumat);
        };
        k->lahteet.merkkiPaivat = [&c](int kk, int pv) {
            return kk == 1 && pv == 3 ? c.merkkipaiva : QString();
        };
        k->LaskePaivaMatriisi();
        Tallenne t(*k);
        QStringList rivit;
        for (const Piirto &p : t.alusta.lajia(Piirto::TiivisTeksti)) {
            // Collects the whole of column 3, so it relies on no other Wednesday of the page
            // having a name or an event. An empty line is recorded too and counts as a row.
            if (p.x == 3 * 200 + 5) {
                rivit.append(p.teksti);
                // The row was appended just before, so the size is already 1 for the first one:
                // 400 + 5 + 12 * 2 = 429, then 441, one text size for each row.
                EXPECT_DOUBLE_EQ(p.y, 2 * 200 + 5 + 12 * (2 + rivit.size() - 1));
            }
        }
        EXPECT_EQ(rivit, c.rivit);
    }
}

TEST_F(SkaalautuvaKalenteriCanvasTest, FlagsMoonsAndWeekNumbersOfNormalCells)
{
    auto k = kangas(QSize(802, 602), 2024, 6);
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const double cw = 100;
    const double ch = 75;

    // Midsummer Eve, Friday 21 June 2024: column 5, row 5. The flag's cross in blue over white.
    EXPECT_TRUE(t.alusta.onSuorakulmio(int(6 * cw - 25), int(5 * ch + 5), 18, 11, QColor(Qt::white)));
    EXPECT_TRUE(t.alusta.onSuorakulmio(int(6 * cw - 25) + 5, int(5 * ch + 5), 3, 11, QColor(0x00, 0x37, 0x77)));
    EXPECT_TRUE(t.alusta.onSuorakulmio(int(6 * cw - 25), int(5 * ch + 5) + 4, 18, 3, QColor(0x00, 0x37, 0x77)));

    // Every moon phase of the page, grey, a quarter cell into its cell on the number's baseline.
    int kuita = 0;
    for (int r = 2; r <= 7; ++r) {
        for (int c = 1; c <= 7; ++c) {
            // Day cells hold a date in rows 2 to 7 and columns 1 to 7, also where the neighbouring
            // months show, so the optional may be read without a check in this loop.
            const Date paiva = *k->solunPaivays(c, r);
            if (!KuunVaiheModuli::PalautaKuunVaihe(paiva).isEmpty()) {
                ++kuita;
                const auto kuut = t.alusta.lajia(Piirto::Kuu);
                // The expected x is 75 pixels left of the cell's right edge, which in a cell of
                // 100 is a quarter of the way in. The phase must match as well, so a moon of the
                // wrong shape in the right place is not accepted.
                const bool loytyi = std::any_of(kuut.begin(), kuut.end(), [&](const Piirto &p) {
                    return p.x == (c + 1) * cw - (800 / 16.0 + 800 / 32.0) && p.y == r * ch + 5 + 12 && p.vari == QColor(0x22, 0x22, 0x22)
                        && p.vaihe == KuunVaiheModuli::PalautaKuunVaihe(paiva).toInt();
                });
                EXPECT_TRUE(loytyi) << paiva.shortDate().toStdString();
            }
        }
    }
    // The page covers 42 days and the moon's cycle is about 29.5, so each of the four main phases
    // falls on it at least once. The total below then rules out moons on days that have none.
    EXPECT_GE(kuita, 4);
    EXPECT_EQ(t.alusta.lajia(Piirto::Kuu).size(), std::size_t(kuita));

    // Week 22 right-aligned 20 pixels inside column 0 at 1.8 times the text size, in italics.
    const auto viikko = t.alusta.tekstit(u"22"_s);
    // "22" is also the number of 22 June on this page. Italics tell the week number from it.
    const auto numero = std::find_if(viikko.begin(), viikko.end(), [](const Piirto &p) {
        return p.kursiivi;
    });
    ASSERT_NE(numero, viikko.end());
    EXPECT_DOUBLE_EQ(numero->koko, 1.8 * 12);
    EXPECT_LT(numero->x, cw - 10 - 20);
    EXPECT_GT(numero->x, cw - 10 - 20 - 30);

    // The emoji when the grey moons are off.
    app.HarmaaKuuntila = false;
    // The setting is written straight into the field, so the signal that tells the canvas about it
    // is sent by hand.
    Q_EMIT app.settingsChanged();
    Tallenne emoji(*k);
    EXPECT_TRUE(emoji.alusta.lajia(Piirto::Kuu).empty());
    // One emoji of this kind is expected, because the page from 27 May to 7 July holds a single
    // full moon.
    EXPECT_EQ(emoji.alusta.tekstit(u"🌝"_s).size(), 1u);

    app.naytaKuunVaiheKalentereissa = false;
    Q_EMIT app.settingsChanged();
    Tallenne ei(*k);
    EXPECT_TRUE(ei.alusta.tekstit(u"🌝"_s).empty());
}

TEST_F(SkaalautuvaKalenteriCanvasTest, JanuaryPageReadsDecemberMarksAndMoonsOfTheYearBefore)
{
    // The December days of January 2021's grid are 28 to 31 December 2020, with the full moon
    // of 30 December 2020.
    ASSERT_EQ(KuunVaiheModuli::PalautaKuunVaihe(u"2020-12-30"), u"3"_s);
    auto k = kangas(QSize(802, 602), 2021, 1);
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const auto kuut = t.alusta.lajia(Piirto::Kuu);
    EXPECT_TRUE(std::any_of(kuut.begin(), kuut.end(), [](const Piirto &p) {
        // 30 December 2020 is the Wednesday of row 2: x is 400 - 75 = 325 and the baseline 150 + 5
        // + 12 = 167. Taking the year from the page instead of the day would look up 30 December
        // 2021.
        return p.vaihe == 3 && p.x == 4 * 100 - 75.0 && p.y == 2 * 75 + 5 + 12;
    }));
    // The other month's days in their own colours.
    const auto kolmekymmenta = t.alusta.tekstit(u"30"_s);
    // 30 January is on the page too, so the first match, from row 2, is the December day.
    ASSERT_FALSE(kolmekymmenta.empty());
    EXPECT_EQ(kolmekymmenta[0].vari, QColor(0x7E, 0x7E, 0x7E));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, GridLinesAvoidTheTitleAndWeekNumbers)
{
    auto k = kangas(QSize(802, 602), 2024, 6);
    k->naytaLinjat = true;
    k->LaskePaivaMatriisi();
    Tallenne t(*k);
    const auto viivat = t.alusta.lajia(Piirto::Viiva);
    ASSERT_EQ(viivat.size(), 16u);
    for (const Piirto &v : viivat) {
        // For a line, leveys and korkeus are read as its other end, not as a size. The smaller of
        // the two ends must therefore lie right of the week-number column, 100 wide, and below the
        // title row, 75 high.
        EXPECT_GE(std::min(v.x, v.leveys), 100);
        EXPECT_GE(std::min(v.y, v.korkeus), 75);
        EXPECT_EQ(v.vari, QColor(0, 0, 0));
    }

    // Narrow canvases draw the thin colour.
    auto pieni = kangas(QSize(180, 120), 2024, 6);
    pieni->naytaLinjat = true;
    // Painted without LaskePaivaMatriisi: the lines don't depend on the marks having been read.
    Tallenne ohut(*pieni);
    EXPECT_EQ(ohut.alusta.lajia(Piirto::Viiva)[0].vari, QColor(0xBC, 0xBC, 0xBC));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, ClicksOnTitleWeekNumbersAndDays)
{
    auto k = kangas(QSize(800, 400), 2026, 4);
    // The title answers to clicks only with this switch on; the end of the test turns it off and
    // clicks the same spot again.
    k->SalliLinkkausIsooKuukausiKalenteriin = true;
    k->lahteet.paivanTapahtumat = [](const Date &d) {
        return tapahtumat(d, 2026, 4, 8, u"Hammaslääkäri"_s);
    };
    k->LaskePaivaMatriisi();
    QSignalSpy kuukausi(k.get(), &SkaalautuvaKalenteriCanvas::isoKuukausiPyydetty);
    QSignalSpy viikko(k.get(), &SkaalautuvaKalenteriCanvas::viikkoPyydetty);
    QSignalSpy paiva(k.get(), &SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaPyydetty);

    // Cells are about 100 by 50 pixels here, so x 450 and y 10 lie in column 4 of row 0, the
    // middle of the title.
    k->Event_MouseUp(450, 10);
    ASSERT_EQ(kuukausi.count(), 1);
    EXPECT_EQ(kuukausi[0][0].toInt(), 2026);
    EXPECT_EQ(kuukausi[0][1].toInt(), 4);

    for (const int x : {150, 750}) {
        k->Event_MouseUp(x, 10);
    }
    EXPECT_EQ(kuukausi.count(), 1) << "columns 1 and 7 are no link";

    // Row 2 of April 2026 begins on Monday 30 March.
    k->Event_MouseUp(50, 2 * 50 + 10);
    ASSERT_EQ(viikko.count(), 1);
    EXPECT_EQ(viikko[0][0].value<Date>().shortDate(), u"30.3.2026"_s);

    // A day with events brings the day-events window up; one without does not open it.
    k->Event_MouseUp(350, 3 * 50 + 10);
    k->Event_MouseUp(450, 3 * 50 + 10);
    ASSERT_EQ(paiva.count(), 1);
    EXPECT_EQ(paiva[0][0].toString(), u"8.4.2026"_s);

    // An open day-events window follows every day clicked, but not the title or week numbers.
    {
        // From here a window exists, and the canvas treats a click differently because of it: the
        // 9th, silent a moment ago, is now sent on. The week number and the title still send their
        // own signals, which brings both of those counts to 2.
        paivatapahtumaikkuna *ikkuna = paivatapahtumaikkuna::instanssi(app);
        k->Event_MouseUp(450, 3 * 50 + 10);
        k->Event_MouseUp(50, 3 * 50 + 10);
        k->Event_MouseUp(450, 10);
        ikkuna->close();
        // No event loop runs between these lines, so the deferred deletion of the closed window is
        // delivered by hand. The click after this block then finds no window, and the 9th is
        // silent again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(paiva.count(), 2);
        EXPECT_EQ(paiva[1][0].toString(), u"9.4.2026"_s);
    }
    k->Event_MouseUp(450, 3 * 50 + 10);
    EXPECT_EQ(paiva.count(), 2);

    // Outside and on a canvas whose link is off.
    k->Event_MouseUp(800, 10);
    k->Event_MouseUp(-100, 10);
    k->SalliLinkkausIsooKuukausiKalenteriin = false;
    k->Event_MouseUp(450, 10);
    EXPECT_EQ(kuukausi.count(), 2);
    EXPECT_EQ(viikko.count(), 2);
    EXPECT_EQ(paiva.count(), 2);
}

// A recurring day is no daily event: a day whose only mark is one opens no day-events window,
// and only moves one that is open already.
TEST_F(SkaalautuvaKalenteriCanvasTest, ADayWithOnlyARecurringDayOnlyMovesAnOpenDayEventsWindow)
{
    auto k = kangas(QSize(800, 400), 2026, 4);
    paivyrina(*k);
    k->lahteet.merkkiPaivat = [](int kk, int pv) {
        return kk == 4 && pv == 10 ? u"0410\tVillen synttärit"_s : QString();
    };
    k->LaskePaivaMatriisi();
    // Confirms that the mark was read. Without this, a click giving no signal might only mean that
    // the day had no mark.
    ASSERT_TRUE(k->toistuvatMerkkiPaivat[4][10]);
    QSignalSpy paiva(k.get(), &SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaPyydetty);
    k->Event_MouseUp(550, 3 * 50 + 10); // Friday 10 April: the recurring day
    EXPECT_EQ(paiva.count(), 0);

    // The same click again with a window present: now the date is sent, although the day still has
    // no daily event.
    paivatapahtumaikkuna *ikkuna = paivatapahtumaikkuna::instanssi(app);
    k->Event_MouseUp(550, 3 * 50 + 10);
    ikkuna->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(paiva.count(), 1);
    EXPECT_EQ(paiva[0][0].toString(), u"10.4.2026"_s);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, WeekNumberClicksAcrossYearEnds)
{
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        int rivi;
        QString maanantai;
    };
    // A December 2025 page starts on Monday the 1st, so its row 6 begins on the 29th and row 7 on
    // 5 January. The week of 29 December is reached from both pages and must give the same Monday.
    const Case cases[] = {
        {"row 2 of January 2026", 2026, 1, 2, u"29.12.2025"_s},
        {"row 7 of December 2025", 2025, 12, 7, u"5.1.2026"_s},
        {"row 6 of December 2025", 2025, 12, 6, u"29.12.2025"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto k = kangas(QSize(800, 400), c.vuosi, c.kuukausi);
        k->LaskePaivaMatriisi();
        QSignalSpy viikko(k.get(), &SkaalautuvaKalenteriCanvas::viikkoPyydetty);
        // Just left of the control still counts as the week-number column.
        k->Event_MouseUp(-5, c.rivi * 50 + 1);
        ASSERT_EQ(viikko.count(), 1);
        EXPECT_EQ(viikko[0][0].value<Date>().shortDate(), c.maanantai);
    }
}

TEST_F(SkaalautuvaKalenteriCanvasTest, HostTakesTheClickOver)
{
    auto k = kangas(QSize(800, 400), 2026, 4);
    // With this switch on, the canvas passes the position of a click to its host through MouseUp
    // and does nothing of its own.
    k->MouseUpPaikallisSaato = true;
    k->SalliLinkkausIsooKuukausiKalenteriin = true;
    k->LaskePaivaMatriisi();
    k->show();
    QSignalSpy oma(k.get(), &SkaalautuvaKalenteriCanvas::MouseUp);
    QSignalSpy kuukausi(k.get(), &SkaalautuvaKalenteriCanvas::isoKuukausiPyydetty);
    QSignalSpy paiva(k.get(), &SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaPyydetty);
    // Every day gets an event, so a click on a day cell would ask for the day-events window if the
    // canvas still handled clicks itself. The marks are read again below because the source has
    // changed.
    k->lahteet.paivanTapahtumat = [](const Date &) {
        return u"Joka päivä"_s;
    };
    k->LaskePaivaMatriisi();
    // Real mouse events go through the widget here, unlike the direct calls of Event_MouseUp in
    // the tests above; the choice of button can only be tested this way.
    QTest::mouseClick(k.get(), Qt::LeftButton, {}, QPoint(450, 10));
    QTest::mouseClick(k.get(), Qt::LeftButton, {}, QPoint(350, 160));
    ASSERT_EQ(oma.count(), 2);
    EXPECT_EQ(oma[0][0].toInt(), 450);
    EXPECT_EQ(oma[0][1].toInt(), 10);
    EXPECT_EQ(kuukausi.count(), 0);
    EXPECT_EQ(paiva.count(), 0);

    // A right-button press is no click.
    QTest::mouseClick(k.get(), Qt::RightButton, {}, QPoint(350, 160));
    EXPECT_EQ(oma.count(), 2);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, ContextMenuItems)
{
    struct Case {
        const char *name;
        bool erityisTiedosto;
        QStringList odotetut;
    };
    const QString s = u"16.12.2026"_s;
    const QStringList perus = {
        u"Avaa päivittäisviestit"_s, u"Avaa päivittäisaikataulu"_s, u"Käsittele toistuvia merkkipäiviä"_s, u"Aika päivien välillä"_s, u"Avaa Tehtävälista"_s};
    const QStringList loppu = {u"Tulosta A5-kalenterin päiväsivuja"_s,
        QString(),
        u"Kopioi ”16.12.2026”"_s,
        u"Kopioi ”2026-12-16”"_s,
        u"Kopioi ”keskiviikkona, joulukuun 16. päivänä 2026”"_s,
        u"Kopioi ”keskiviikkona, 16. joulukuuta 2026”"_s};
    const Case cases[] = {
        {"without the special-day file", false, perus + loppu},
        {"with it", true, perus + QStringList {u"Erityispäivä"_s} + loppu},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The menu reads this flag, and with it set the special-day item comes between the task
        // list and the printing item.
        app.erityisPaivaTiedostoOnOlemassa = c.erityisTiedosto;
        auto k = kangas(QSize(800, 400), 2026, 12);
        k->LaskePaivaMatriisi();
        QMenu valikko;
        // Wednesday 16 December 2026: column 3, row 4.
        ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 350, 210));
        ASSERT_TRUE(k->hakupaiva.has_value());
        EXPECT_EQ(k->hakupaiva->shortDate(), s);
        QStringList tekstit;
        for (const QAction *a : valikko.actions()) {
            // The command is compared by the action's data, which is also what
            // Event_ContextualMenuAction is given; the shown text has an ampersand for its letter.
            // A separator is written as an empty text.
            tekstit.append(a->isSeparator() ? QString() : a->data().toString());
        }
        EXPECT_EQ(tekstit, c.odotetut);
    }
}

// A day's menu shows each of its eleven items with a letter of its own, each command the letter it
// has in every menu, the special day's too.
TEST_F(SkaalautuvaKalenteriCanvasTest, EveryItemOfADaysMenuHasALetterOfItsOwn)
{
    app.erityisPaivaTiedostoOnOlemassa = true;
    auto k = kangas(QSize(800, 400), 2026, 12);
    k->LaskePaivaMatriisi();
    const QList<ShownItem> kohdat = contextMenuAt(k.get(), QPoint(350, 210));
    QStringList naytetyt;
    for (const ShownItem &kohta : kohdat) {
        naytetyt << kohta.text;
    }
    // The letter follows the ampersand: E, L, O, I, H, R, 5, K, P, Ä and N, eleven in all with
    // none twice. A new item or a changed letter has to keep them apart.
    EXPECT_EQ(naytetyt,
        (QStringList {u"Avaa päivittäisvi&estit"_s,
            u"Avaa päivittäisaikatau&lu"_s,
            u"Käsittele t&oistuvia merkkipäiviä"_s,
            u"A&ika päivien välillä"_s,
            u"Avaa Te&htävälista"_s,
            u"E&rityispäivä"_s,
            u"Tulosta A&5-kalenterin päiväsivuja"_s,
            u"&Kopioi ”16.12.2026”"_s,
            u"Ko&pioi ”2026-12-16”"_s,
            u"Kopioi ”keskiviikkona, joulukuun 16. p&äivänä 2026”"_s,
            u"Kopioi ”keskiviikko&na, 16. joulukuuta 2026”"_s}));
    EXPECT_EQ(letterFaults(kohdat), QStringList());
}

TEST_F(SkaalautuvaKalenteriCanvasTest, ContextMenuDayOfTheNeighbouringMonths)
{
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        QPoint piste;
        std::optional<QString> paiva;
    };
    // The points are read as column and row of about 100 by 50 pixels: (150, 110) is column 1 of
    // row 2, (450, 360) column 4 of row 7. Row 0 and column 0 hold no date, so there the answer is
    // false and the menu stays empty.
    const Case cases[] = {
        {"December day on a January page", 2021, 1, {150, 110}, u"28.12.2020"_s},
        {"January day on a December page", 2024, 12, {450, 360}, u"2.1.2025"_s},
        {"31 January on a February page whatever today is", 2024, 2, {350, 110}, u"31.1.2024"_s},
        {"the title holds no day", 2024, 2, {350, 10}, std::nullopt},
        {"the week numbers hold no day", 2024, 2, {10, 360}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Today is the 31st of another month, so a date pieced together from today's day or month
        // would show up as a wrong answer.
        asetaNyt(2024, 3, 31);
        auto k = kangas(QSize(800, 400), c.vuosi, c.kuukausi);
        k->LaskePaivaMatriisi();
        QMenu valikko;
        EXPECT_EQ(k->Event_ConstructContextualMenu(valikko, c.piste.x(), c.piste.y()), c.paiva.has_value());
        if (c.paiva) {
            EXPECT_EQ(k->hakupaiva->shortDate(), *c.paiva);
        } else {
            EXPECT_TRUE(valikko.actions().isEmpty());
        }
    }
}

TEST_F(SkaalautuvaKalenteriCanvasTest, ContextMenuActions)
{
    app.erityisPaivaTiedostoOnOlemassa = true;
    app.erityisPaivat = u"16.12.2026"_s;
    auto k = kangas(QSize(800, 400), 2026, 12);
    k->LaskePaivaMatriisi();
    QMenu valikko;
    // The actions below take no date of their own. They use the day this call stored in hakupaiva,
    // 16 December, so the menu has to be built first.
    ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 350, 210));

    QSignalSpy lisays(k.get(), &SkaalautuvaKalenteriCanvas::paivaTapahtumanLisaysPyydetty);
    QSignalSpy merkkipaivat(k.get(), &SkaalautuvaKalenteriCanvas::merkkipaivatPyydetty);
    QSignalSpy laskuri(k.get(), &SkaalautuvaKalenteriCanvas::paivastaPaivaanPyydetty);
    QSignalSpy tehtavat(k.get(), &SkaalautuvaKalenteriCanvas::tehtavaListaPyydetty);
    QSignalSpy tulostus(k.get(), &SkaalautuvaKalenteriCanvas::kalenterisivujenTulostusPyydetty);

    EXPECT_TRUE(k->Event_ContextualMenuAction(u"Avaa päivittäisviestit"_s, false));
    EXPECT_TRUE(k->Event_ContextualMenuAction(u"Avaa päivittäisaikataulu"_s, false));
    // Two items share one signal, and its second value tells them apart: 0 for the daily messages,
    // 1 for the daily schedule.
    ASSERT_EQ(lisays.count(), 2);
    EXPECT_EQ(lisays[0], (QVariantList {u"16.12.2026"_s, 0}));
    EXPECT_EQ(lisays[1], (QVariantList {u"16.12.2026"_s, 1}));
    k->Event_ContextualMenuAction(u"Käsittele toistuvia merkkipäiviä"_s, false);
    k->Event_ContextualMenuAction(u"Aika päivien välillä"_s, false);
    k->Event_ContextualMenuAction(u"Avaa Tehtävälista"_s, false);
    k->Event_ContextualMenuAction(u"Tulosta A5-kalenterin päiväsivuja"_s, false);
    // Reading with value(0) gives an empty value if the signal never came, so a missing signal
    // fails the comparison and doesn't stop the test run.
    EXPECT_EQ(merkkipaivat.value(0).value(0).toString(), u"16.12.2026"_s);
    EXPECT_EQ(laskuri.value(0).value(0).toString(), u"16.12.2026"_s);
    EXPECT_EQ(tehtavat.count(), 1);
    EXPECT_EQ(tulostus.value(0).value(0).toString(), u"16.12.2026"_s);

    // An unknown text does nothing and still answers true.
    EXPECT_TRUE(k->Event_ContextualMenuAction(u"Jotain muuta"_s, false));
    // Six is the count so far: two from the shared signal and one from each of the other four. The
    // unknown text must add none.
    EXPECT_EQ(lisays.count() + merkkipaivat.count() + laskuri.count() + tehtavat.count() + tulostus.count(), 6);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, SpecialDayItemFollowsTheCanvasMark)
{
    app.erityisPaivaTiedostoOnOlemassa = true;
    app.erityisPaivat = u"16.12.2026\n20.12.2026"_s;
    auto k = kangas(QSize(800, 400), 2026, 12);
    k->LaskePaivaMatriisi();
    QSignalSpy paivitettava(&app, &App::erityisPaivatMuuttuivat);
    const QString tiedosto = platform::folders::preferencesFile(store::erityisPaivienTiedosto());

    // A marked day is taken off the list, which is saved.
    QMenu valikko;
    // Whether the item adds or removes depends on the mark the canvas holds for the day, here the
    // one read above. Only the 16th may leave the list and the file.
    ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 350, 210));
    k->Event_ContextualMenuAction(u"Erityispäivä"_s, false);
    EXPECT_EQ(app.erityisPaivat, u"20.12.2026"_s);
    EXPECT_EQ(platform::textfile::read(tiedosto), std::optional<QString>(u"20.12.2026"_s));
    EXPECT_EQ(paivitettava.count(), 1);

    // The canvas still shows its old marks until it is recomputed: 17 December is unmarked and
    // is added.
    ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 450, 210));
    k->Event_ContextualMenuAction(u"Erityispäivä"_s, false);
    EXPECT_EQ(app.erityisPaivat, u"20.12.2026\n17.12.2026"_s);
    k->paivita();
    EXPECT_TRUE(k->erityisPaivat[12][17]);
    EXPECT_FALSE(k->erityisPaivat[12][16]);

    // A list that cannot be written is said, by what stands in the file's place, and the change
    // stays in memory; a file back in its place takes the next change.
    const testing_support::Messages viestit;
    // A folder put at the file's path makes the writing fail whatever rights the user has, and it
    // is also what the message has to name.
    ASSERT_TRUE(QFile::remove(tiedosto));
    ASSERT_TRUE(QDir().mkpath(tiedosto));
    ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 350, 210));
    k->Event_ContextualMenuAction(u"Erityispäivä"_s, false);
    // The canvas was updated after the 16th left the list, so the 16th counts as unmarked and is
    // added again, in memory only.
    EXPECT_EQ(app.erityisPaivat, u"20.12.2026\n17.12.2026\n16.12.2026"_s);
    ASSERT_NO_FATAL_FAILURE(testing_support::expectToldOnce(viestit, u"Erityispäivien luetteloa ei voitu tallentaa.", tiedosto, u"kansio"));
    ASSERT_TRUE(QDir().rmdir(tiedosto));
    // The canvas must see the 16th as marked before the next choice. Without this update the item
    // would try to add the day a second time and not remove it.
    k->paivita();
    ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 350, 210));
    k->Event_ContextualMenuAction(u"Erityispäivä"_s, false);
    // Still one message: the last change was written without a complaint. The file now also holds
    // the 17th, and the 16th added during the failure is gone from both.
    EXPECT_EQ(viestit.texts.size(), 1);
    EXPECT_EQ(platform::textfile::read(tiedosto), std::optional<QString>(u"20.12.2026\n17.12.2026"_s));
}

TEST_F(SkaalautuvaKalenteriCanvasTest, MarksComeFromTheStore)
{
    store::PaivaTietue viesti;
    viesti.avain = u"20210201"_s;
    viesti.viesti = u"Palaveri"_s;
    store::PaivaTietue kaksi;
    kaksi.avain = u"20210218"_s;
    kaksi.viesti = u"Lounas"_s;
    store::TapahtumaMerkinta kokous;
    kokous.alkuaika = u"14:00"_s;
    kokous.teksti = u"Kokous"_s;
    // A message and an event in one record count as two, so the cell shows a count and no text.
    // The first record has only a message, and its text is shown as it is.
    kaksi.tapahtumat.append(kokous);
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(viesti);
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(kaksi);
    // The recurring days are fed to the store here, not to the canvas, so the test covers the way
    // from the store to the canvas's own tables.
    app.tapahtumavarasto.lahteet.merkkiPaivat = [](int kk, int pv) {
        return kk == 2 && pv == 14 ? u"0214\tYstävänpäivä"_s : QString();
    };

    auto k = kangas(QSize(800, 400), 2021, 2);
    k->LaskePaivaMatriisi();
    EXPECT_EQ(k->paivittaisTapahtumat[2][1], u"Palaveri"_s);
    EXPECT_EQ(k->paivittaisTapahtumat[2][18], u"2 tapahtumaa"_s);
    EXPECT_TRUE(k->toistuvatMerkkiPaivat[2][14]);
    // The key and the tab before the name are gone from the text meant for display.
    EXPECT_EQ(k->merkkiPaivaTekstit(2, 14), u"Ystävänpäivä"_s);

    // Past days stay empty when the user hides them (today is 17 February 2021).
    app.naytaVanhatMerkinnatKKlistassa = false;
    // The setting acts when the marks are read, so this call is needed. 1 February lies before
    // today and is emptied, the 18th lies after it and stays.
    k->LaskePaivaMatriisi();
    EXPECT_TRUE(k->paivittaisTapahtumat[2][1].isEmpty());
    EXPECT_EQ(k->paivittaisTapahtumat[2][18], u"2 tapahtumaa"_s);
}

// After a store change the canvas reads again only the shown days the change touched, and ends
// as reading every day would leave it; a change it cannot narrow, or a new day, reads them all.
TEST_F(SkaalautuvaKalenteriCanvasTest, AStoreChangeReadsOnlyTheDaysItTouched)
{
    store::Tapahtumavarasto &varasto = app.tapahtumavarasto;
    varasto.sijoitaTapahtumatekstiVarastoon(u"20210201¶Palaveri¶"_s);
    auto k = kangas(QSize(800, 400), 2021, 2);
    k->LaskePaivaMatriisi();
    QStringList luetut;
    // The original source is copied before it is replaced, and the new one calls the copy. Reading
    // through the canvas inside the new source would call itself without end.
    const auto lue = k->lahteet.paivanTapahtumat;
    k->lahteet.paivanTapahtumat = [&luetut, lue](const Date &paiva) {
        luetut << paiva.shortDate();
        return lue(paiva);
    };
    struct Tapaus {
        const char *nimi;
        std::function<void()> muutos;
        QStringList luettavat; // empty: none; "kaikki": the 48 days from 26 January
    };
    // The cases build on each other and can't be reordered: the 18th removed in the fourth was
    // added in the first, and the record moved from 1 to 5 February is the one stored before the
    // canvas was made. A moved record touches two days, the one it left and the one it reached.
    const Tapaus tapaukset[] = {
        {"a day of the month",
            [&varasto] {
                varasto.sijoitaTapahtumatekstiVarastoon(u"20210218¶Lounas¶"_s);
            },
            {u"18.2.2021"_s}},
        {"a day of the next month in the grid",
            [&varasto] {
                varasto.sijoitaTapahtumatekstiVarastoon(u"20210301¶Maaliskuu¶"_s);
            },
            {u"1.3.2021"_s}},
        {"a day outside the grid",
            [&varasto] {
                varasto.sijoitaTapahtumatekstiVarastoon(u"20210601¶Kesä¶"_s);
            },
            {}},
        {"a day removed",
            [&varasto] {
                varasto.poistaTapahtumamerkinta(u"20210218");
            },
            {u"18.2.2021"_s}},
        {"a record moved to another date",
            [&varasto] {
                varasto.paivitaTapahtumaRivi(u"20210201", store::PaivaTietue::purettu(u"20210205¶Palaveri¶"_s));
            },
            {u"1.2.2021"_s, u"5.2.2021"_s}},
        {"the whole store replaced",
            [&varasto] {
                varasto.korvaaKaikki(u"20210210¶Uusi¶"_s);
            },
            {u"kaikki"_s}},
        {"the next day",
            [&varasto] {
                // The change itself touches only the 19th, but today has moved from the 17th to
                // the 18th, and this makes the canvas read the whole range again.
                asetaNyt(2021, 2, 18);
                varasto.sijoitaTapahtumatekstiVarastoon(u"20210219¶Huomenna¶"_s);
            },
            {u"kaikki"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        t.muutos();
        // Cleared after the change and before the update, so the list holds only what
        // varastoMuuttui reads.
        luetut.clear();
        k->varastoMuuttui();
        if (t.luettavat == QStringList {u"kaikki"_s}) {
            // The grid runs from 1 February to 14 March, 42 days. The range read starts six days
            // earlier, on 26 January: 6 + 28 + 14 = 48.
            EXPECT_EQ(luetut.size(), 48);
        } else {
            EXPECT_EQ(luetut, t.luettavat);
        }
        // The result of the narrow update is kept, then everything is read afresh; equal tables
        // show that no touched day was missed.
        const auto luettuna = k->paivittaisTapahtumat;
        k->LaskePaivaMatriisi();
        EXPECT_EQ(k->paivittaisTapahtumat, luettuna);
    }
    EXPECT_EQ(k->paivittaisTapahtumat[2][10], u"Uusi"_s);
    EXPECT_EQ(k->paivittaisTapahtumat[2][19], u"Huomenna"_s);
}

TEST_F(SkaalautuvaKalenteriCanvasTest, ContextMenuCopiesTheDate)
{
    struct Case {
        const char *name;
        QString valinta;
        bool vaihto;
        QString leikepoyta;
    };
    // Shift is on for the first two cases as well and must leave dates in digits alone. In the
    // long form it changes only the first letter, k to K.
    const Case cases[] = {
        {"short date", u"Kopioi ”16.12.2026”"_s, true, u"16.12.2026"_s},
        {"SQL date", u"Kopioi ”2026-12-16”"_s, true, u"2026-12-16"_s},
        {"first long form", u"Kopioi ”keskiviikkona, joulukuun 16. päivänä 2026”"_s, false, u"keskiviikkona, joulukuun 16. päivänä 2026"_s},
        {"second long form", u"Kopioi ”keskiviikkona, 16. joulukuuta 2026”"_s, false, u"keskiviikkona, 16. joulukuuta 2026"_s},
        {"Shift capitalises the weekday", u"Kopioi ”keskiviikkona, 16. joulukuuta 2026”"_s, true, u"Keskiviikkona, 16. joulukuuta 2026"_s},
    };
    auto k = kangas(QSize(800, 400), 2026, 12);
    k->LaskePaivaMatriisi();
    QMenu valikko;
    ASSERT_TRUE(k->Event_ConstructContextualMenu(valikko, 350, 210));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A known text is put on the clipboard before each case, so a copy that did nothing can't
        // pass with what the case before left there.
        QGuiApplication::clipboard()->setText(u"ennen"_s);
        EXPECT_TRUE(k->Event_ContextualMenuAction(c.valinta, c.vaihto));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.leikepoyta);
    }
}

TEST_F(SkaalautuvaKalenteriCanvasTest, RendersAtThreeSizes)
{
    // What users see: the week window's small calendar (narrow), the planner's calendar with
    // scaled fonts, and the big month page with lines, names and events.
    asetaNyt(2024, 6, 12);
    app.erapaivat = u"20.6.2024\n28.6.2024"_s;
    app.erityisPaivat = u"28.6.2024"_s;
    const auto lahteet = [](SkaalautuvaKalenteriCanvas &k) {
        // The days are chosen to show different things: the 12th is today and has two events, the
        // 20th has a count and a due date, 2 July belongs to the next month, and 25 June has only
        // a recurring day.
        k.lahteet.paivanTapahtumat = [](const Date &d) {
            if (d.month() == 6 && d.day() == 12) {
                return u"9:00–10:00 • Hammaslääkäri\n14:00–15:30 • Kirjaston kokous"_s;
            }
            if (d.month() == 6 && d.day() == 20) {
                return u"3 tapahtumaa"_s;
            }
            if (d.month() == 7 && d.day() == 2) {
                return u"18:00–20:00 • Kesäteatteri"_s;
            }
            return QString();
        };
        k.lahteet.merkkiPaivat = [](int kk, int pv) {
            return kk == 6 && pv == 25 ? u"0625\tMummon syntymäpäivä"_s : QString();
        };
    };

    struct Koko {
        const char *tiedosto;
        QSize koko;
        bool pieni;
        bool suunnittelija;
    };
    const Koko koot[] = {
        {"kuukausikangas-pieni-180x120.png", {180, 120}, true, false},
        {"kuukausikangas-paivyri-360x300.png", {360, 300}, false, true},
        {"kuukausikangas-iso-900x640.png", {900, 640}, false, false},
    };
    for (const Koko &kk : koot) {
        SCOPED_TRACE(kk.tiedosto);
        auto k = kangas(kk.koko, 2024, 6);
        lahteet(*k);
        // Each size gets the switches and colours of the place it stands for. They are set after
        // opening, which would otherwise reset them.
        if (kk.pieni) {
            // A small calendar of the week window.
            k->naytaKalenteriPaivienPohjaVari = true;
            k->naytaViikkoNimienPohjaVari = true;
            k->naytaViikkonumeroidenPohjaVari = true;
            k->korostaKuluvanKuunOtsikko = true;
            k->Aseta_taulukonPohjaVari(app.viikkokalenteri.gvari_lista_pohjaV);
            k->Aseta_viikonpaivanNimienPohjavari(app.viikkokalenteri.gvari_vk_kkp_vkpt);
            k->Aseta_viikkonumeroidenPohjaVari(app.viikkokalenteri.gvari_vk_kkp_vknrt);
            k->skaalaaFontinKoko = true;
            k->naytaKuluvaPaiva = true;
            k->naytaEraPaivat = true;
            k->naytaErityisPaivat = true;
        } else if (kk.suunnittelija) {
            paivyrina(*k);
            k->Aseta_taulukonPohjaVari(app.viikkokalenteri.gvari_lista_pohjaP);
            k->Aseta_viikonpaivanNimienPohjavari(app.viikkokalenteri.gvari_pv_kk0_vkpt);
            k->Aseta_viikkonumeroidenPohjaVari(app.viikkokalenteri.gvari_pv_kk0_vknrt);
            k->naytaLinjat = true;
        } else {
            k->naytaKalenteriPaivienPohjaVari = true;
            k->naytaViikkoNimienPohjaVari = true;
            k->naytaViikkonumeroidenPohjaVari = true;
            k->Aseta_taulukonPohjaVari(app.viikkokalenteri.gvari_vk_kki_phj);
            k->Aseta_viikonpaivanNimienPohjavari(app.viikkokalenteri.gvari_vk_kki_vkpt);
            k->Aseta_viikkonumeroidenPohjaVari(app.viikkokalenteri.gvari_vk_kki_vknrt);
            k->Aseta_linjavari(app.viikkokalenteri.gvari_skaalautuvanKalenterin_linjavari);
            k->naytaLinjat = true;
            k->naytaKuluvaPaiva = true;
        }
        k->Aseta_kalenteriPaivays(15, 6, 2024);
        // The sources were attached after the canvas was made, so the marks are read here, once
        // everything is set and before the picture is taken.
        k->LaskePaivaMatriisi();
        k->show();
        const QImage kuva = k->grab().toImage();
        const QString polku = testing_support::outputDir() + u'/' + QString::fromLatin1(kk.tiedosto);
        // The pictures are there to be looked at. The checks only make sure that painting
        // finished, the file was written and the picture has the canvas's size, so a wrong colour
        // or place would not fail this test.
        ASSERT_TRUE(kuva.save(polku)) << polku.toStdString();
        EXPECT_EQ(kuva.size(), kk.koko);
    }
}

// A hidden calendar works its new month out once it is shown; a shown one at once. (The date
// lies on the month's last day once worked out.)
TEST_F(SkaalautuvaKalenteriCanvasTest, AHiddenCalendarWorksItsMonthOutWhenShown)
{
    QWidget isanta;
    // The parent owns the canvas and deletes it at the end of the test, so it is a plain pointer
    // here.
    auto *k = new SkaalautuvaKalenteriCanvas(app, &isanta);
    k->resize(180, 120);
    isanta.show();
    // The canvas was shown with its parent and is now hidden alone. This way the opening is
    // already behind it when the month changes.
    k->hide();
    k->Aseta_kalenteriPaivays(15, 2, 2024);
    k->paivitaKunNakyy();
    k->varastoMuuttui();
    // The date works as a probe: it stays on the 15th while the month is not worked out and moves
    // to the last day once it is. Neither of the two update calls may do the work while the canvas
    // is hidden.
    EXPECT_EQ(k->KerroPaivaysTiedot().day(), 15);
    k->show();
    // Showing the canvas does the postponed work: February 2024 ends on the 29th.
    EXPECT_EQ(k->KerroPaivaysTiedot().day(), 29);

    k->Aseta_kalenteriPaivays(15, 4, 2024);
    k->paivitaKunNakyy();
    // The canvas is visible now, so the same call works April out at once, with no new showing in
    // between.
    EXPECT_EQ(k->KerroPaivaysTiedot().day(), 30);
}
