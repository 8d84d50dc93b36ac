/*
 * Pins down how a printed week is built up, from breaking text into lines to the pixels of a
 * finished day column. Text breaking is checked with made-up character widths, so those
 * expectations rest on arithmetic and not on a font. The layout tests compare day numbers and left
 * edges with worked-out positions, and the last test draws single days into an image and reads the
 * frames and heading back from it. Most tests walk a local table of cases, with the case name
 * traced into any failure message, and no test leaves state for another.
 */
#include "printing/viikkopalstat.h"

#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using viikkopalstat::Lohko;
using viikkopalstat::Palsta;
using viikkopalstat::Sarake;

namespace
{

// Ten units a character, a blank as wide as any other.
double kymmenen(const QString &s)
{
    // Counts UTF-16 units, so the expected breaks can be worked out by hand: "Etelä-" is 60 wide
    // and a blank is 10.
    return 10.0 * double(s.size());
}

} // namespace

// A line is charged for each word plus one blank after it, the last word included. "ab cd"
// therefore needs 20 + 10 + 20 + 10 = 60: it fits at 60 and breaks at 59. A word wider than the
// line still gets a line of its own, so no text is lost.
TEST(RivitaTeksti, BreaksWhereThePrintedLineEnds)
{
    struct Case {
        const char *name;
        QString teksti;
        double leveys;
        // An empty list and a list holding an empty string mean different things: empty text
        // prints no line at all, while a line feed at the end adds one blank line.
        QStringList rivit;
    };
    const Case cases[] = {
        {"empty text, no lines", u""_s, 100, {}},
        {"hyphenated word that fits stays whole", u"Etelä-Suomi"_s, 200, {u"Etelä-Suomi"_s}},
        {"hyphenated word breaks after its hyphen", u"Etelä-Suomi"_s, 80, {u"Etelä-"_s, u"Suomi"_s}},
        {"spaced hyphen becomes an en dash", u"a - b"_s, 200, {u"a \u2013 b"_s}},
        {"line feed", u"aa\nbb"_s, 200, {u"aa"_s, u"bb"_s}},
        {"two line feeds give an empty line", u"aa\n\nbb"_s, 200, {u"aa"_s, u""_s, u"bb"_s}},
        {"trailing line feed gives a trailing empty line", u"aa\n"_s, 200, {u"aa"_s, u""_s}},
        {"written backslash n, either case", u"aa\\nbb\\Ncc"_s, 200, {u"aa"_s, u"bb"_s, u"cc"_s}},
        {"over-wide word alone, not cut", u"abcdefghij"_s, 50, {u"abcdefghij"_s}},
        {"over-wide word between two", u"ab abcdefghij cd"_s, 50, {u"ab"_s, u"abcdefghij"_s, u"cd"_s}},
        {"http address unchanged when it fits", u"http://x.fi/abc"_s, 1000, {u"http://x.fi/abc"_s}},
        {"http address breaks after a slash, closed up", u"http://x.fi/abc"_s, 80, {u"http:/"_s, u"/x.fi/"_s, u"abc"_s}},
        {"https address is one word", u"https://x.fi/abc"_s, 80, {u"https://x.fi/abc"_s}},
        {"hyphenated http address whole when it fits", u"http://a-b.fi/x"_s, 1000, {u"http://a-b.fi/x"_s}},
        {"after its hyphen an http address is an ordinary word", u"http://a-b.fi/x"_s, 80, {u"http:/"_s, u"/a-"_s, u"b.fi/x"_s}},
        {"exact fit, trailing blank counted, stays one line", u"ab cd"_s, 60, {u"ab cd"_s}},
        {"one unit short breaks", u"ab cd"_s, 59, {u"ab"_s, u"cd"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The measuring function is passed in, so the breaking itself needs neither a painter nor
        // a font.
        EXPECT_EQ(viikkopalstat::RivitaTeksti(c.teksti, c.leveys, kymmenen), c.rivit);
    }
}

// The measuring function records its calls, which fixes both their number and their order: the
// blank first, then the words from left to right. Measuring a word again while filling lines would
// add an entry and fail the test.
TEST(RivitaTeksti, MeasuresEachTokenOnceAndTheBlankOnce)
{
    QStringList mitatut;
    const auto mittari = [&mitatut](const QString &s) {
        mitatut.append(s);
        // A fractional width makes the rounding visible. With the blank cut to 10 the three words
        // need 92.4, just under the 92.5 on offer; uncut they would need 93.6 and wrap.
        return 10.4 * double(s.size());
    };
    // The blank counts 10, its width cut to whole units: 3 × (20.8 + 10) fits, 3 × (20.8 + 10.4) would not.
    EXPECT_EQ(viikkopalstat::RivitaTeksti(u"ab cd ef"_s, 92.5, mittari), QStringList {u"ab cd ef"_s});
    EXPECT_EQ(mitatut, (QStringList {u" "_s, u"ab"_s, u"cd"_s, u"ef"_s}));
}

// The limits are 12:00 and 18:00, each belonging to the later block. A line that starts with no
// time goes to the morning. The weekend halves have a single block, so there the column form
// decides and the hour is ignored: 20:00 on Saturday and 08:00 on Sunday both land in their day's
// own block.
TEST(TulostaTapahtuma, LinesGoToTheBlockOfTheirHour)
{
    struct Case {
        const char *name;
        QString rivi;
        Sarake sarake;
        Lohko lohko;
    };
    const Case cases[] = {
        {"11:59 morning", u"11:59 • Lounas"_s, Sarake::Kokonainen, Lohko::Aamu},
        {"12:00 afternoon", u"12:00–13:00 • Kokous"_s, Sarake::Kokonainen, Lohko::Iltapaiva},
        {"17:45 afternoon", u"17:45 • Treeni"_s, Sarake::Kokonainen, Lohko::Iltapaiva},
        {"18:00 evening", u"18:00 • Konsertti"_s, Sarake::Kokonainen, Lohko::Ilta},
        {"23:30 evening", u"23:30 • Uni"_s, Sarake::Kokonainen, Lohko::Ilta},
        {"a message line in the morning", u"Muista soittaa"_s, Sarake::Kokonainen, Lohko::Aamu},
        {"one digit then a colon", u"9:00 Aamu"_s, Sarake::Kokonainen, Lohko::Aamu},
        {"Saturday half takes every hour", u"20:00 • Juhlat"_s, Sarake::Lauantai, Lohko::Lauantai},
        {"Sunday half takes every hour", u"08:00 • Kävely"_s, Sarake::Sunnuntai, Lohko::Sunnuntai},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkopalstat::lohko(c.rivi, c.sarake), c.lohko);
    }
}

// Columns stand 112.8 points apart when the weekend shares one, and 86.6 when each day has its
// own. The seven separate columns leave one of eight slots blank: on the right A5 page the first
// slot would start at 14.1, so Thursday starts at 14.1 + 86.6 = 100.7. On A4 the right half is the
// left one moved by 450.3, as in 188.85 + 450.3 = 639.15.
TEST(Asettelu, AWeekOnTwoA5PagesAndOnOneA4Sheet)
{
    struct Case {
        const char *name;
        viikkopalstat::Asettelu asettelu;
        int sivuja;
        QList<double> keskipisteet;
        // Each entry is a day counted from Monday as 0 and the left edge of its column. Saturday
        // and Sunday share one edge when they share a column, and only the Sarake value tells them
        // apart.
        QList<Palsta> vasen;
        QList<Palsta> oikea;
    };
    const Case cases[] = {
        {"A5, weekend in one column",
            viikkopalstat::kahdelleA5sivulle(true),
            2,
            {231.15, 188.85},
            {{0, 56.4}, {1, 169.2}, {2, 282.0}},
            {{3, 14.1}, {4, 126.9}, {5, 239.7, Sarake::Lauantai}, {6, 239.7, Sarake::Sunnuntai}}},
        {"A5, a column each; the right page's first slot blank",
            viikkopalstat::kahdelleA5sivulle(false),
            2,
            {231.15, 188.85},
            {{0, 56.4}, {1, 143.0}, {2, 229.6}, {3, 316.2}},
            {{4, 100.7}, {5, 187.3}, {6, 273.9}}},
        {"A4, weekend in one column",
            viikkopalstat::A4arkille(true),
            1,
            {188.85, 639.15},
            {{0, 14.1}, {1, 126.9}, {2, 239.7}},
            {{3, 464.4}, {4, 577.2}, {5, 690.0, Sarake::Lauantai}, {6, 690.0, Sarake::Sunnuntai}}},
        {"A4, a column each; the left half's first slot blank",
            viikkopalstat::A4arkille(false),
            1,
            {188.85, 639.15},
            {{0, 100.7}, {1, 187.3}, {2, 273.9}},
            {{3, 464.4}, {4, 551.0}, {5, 637.6}, {6, 724.2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkopalstat::sivuja(c.asettelu), c.sivuja);
        // Stops the test here on a mismatch, since the loop below indexes both halves; the size
        // check inside the loop guards the columns in the same way.
        ASSERT_EQ(c.asettelu.size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(c.asettelu.at(i).keskipiste, c.keskipisteet.at(i), 1e-9);
            const QList<Palsta> &odotettu = i == 0 ? c.vasen : c.oikea;
            const QList<Palsta> &palstat = c.asettelu.at(i).palstat;
            ASSERT_EQ(palstat.size(), odotettu.size());
            for (qsizetype k = 0; k < palstat.size(); ++k) {
                EXPECT_EQ(palstat.at(k).paiva, odotettu.at(k).paiva);
                EXPECT_NEAR(palstat.at(k).x, odotettu.at(k).x, 1e-9);
                EXPECT_EQ(palstat.at(k).sarake, odotettu.at(k).sarake);
            }
        }
        // Headings come from Monday and Thursday in every form.
        EXPECT_EQ(c.asettelu.at(0).otsikonPaiva, 0);
        EXPECT_EQ(c.asettelu.at(1).otsikonPaiva, 3);
    }
}

// Six pages, eleven headings, 38 columns; cut and stacked, the half-sheets carry the weeks in order.
TEST(Asettelu, TheWeeksOfAMonthOnThreeTwoSidedSheets)
{
    const viikkopalstat::Asettelu a = viikkopalstat::kuukaudenViikot();
    EXPECT_EQ(viikkopalstat::sivuja(a), 6);
    EXPECT_EQ(a.size(), 11);
    // Gathers the days of every half in page order; sorted further down, they must run from 0 to
    // 37 with no gap and no repeat.
    QList<int> paivat;
    for (const auto &p : a) {
        for (const Palsta &palsta : p.palstat) {
            paivat.append(palsta.paiva);
        }
    }
    EXPECT_EQ(paivat.size(), 38);
    // Page by page, the first day of each half (Monday of the left, Thursday of the right).
    const QList<std::pair<int, int>> alut = {{0, 7}, {1, 0}, {1, 3}, {2, 21}, {2, 10}, {3, 14}, {3, 17}, {4, 35}, {4, 24}, {5, 28}, {5, 31}};
    for (qsizetype i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.at(i).sivu, alut.at(i).first);
        EXPECT_EQ(a.at(i).palstat.constFirst().paiva, alut.at(i).second);
        EXPECT_EQ(a.at(i).otsikonPaiva, alut.at(i).second);
    }
    std::sort(paivat.begin(), paivat.end());
    for (int d = 0; d < 38; ++d) {
        EXPECT_EQ(paivat.at(d), d);
    }
}

// The step back is zero to six days and may cross a month or a year: Wednesday 1 January 2025 goes
// back two days to 30 December 2024.
TEST(Asettelu, TheWeekStartsOnTheMondayOnOrBefore)
{
    struct Case {
        const char *name;
        platform::Date paiva;
        platform::Date maanantai;
    };
    const Case cases[] = {
        {"Monday stays", platform::Date(2024, 1, 29), platform::Date(2024, 1, 29)},
        {"Wednesday", platform::Date(2024, 1, 31), platform::Date(2024, 1, 29)},
        {"Saturday five back", platform::Date(2024, 2, 3), platform::Date(2024, 1, 29)},
        {"Sunday six back", platform::Date(2024, 2, 4), platform::Date(2024, 1, 29)},
        {"over the year end", platform::Date(2025, 1, 1), platform::Date(2024, 12, 30)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkopalstat::viikonMaanantai(c.paiva).shortDate(), c.maanantai.shortDate());
    }
}

// Month and year come from the date given, not from its week. Week 5 reads Tammikuu from its
// Monday and Helmikuu from its Thursday, so the two halves of one week can differ. 30 December
// 2024 is already in week 1, yet keeps December and 2024.
TEST(Asettelu, HeadingsNameTheWeekMonthAndYear)
{
    EXPECT_EQ(viikkopalstat::otsikkoteksti(platform::Date(2024, 1, 29)), u"Viikko 5   Tammikuu 2024"_s);
    EXPECT_EQ(viikkopalstat::otsikkoteksti(platform::Date(2024, 2, 1)), u"Viikko 5   Helmikuu 2024"_s);
    EXPECT_EQ(viikkopalstat::otsikkoteksti(platform::Date(2024, 12, 30)), u"Viikko 1   Joulukuu 2024"_s);
}

// A day column drawn at two device units a point (144 dots per inch): its frames in the chosen
// colour, their top 15 device units (not points) below 84.6 points, and its black heading centred
// 2 points above its first box.
TEST(PaivanPalsta, FramesAndHeadingStandWhereTheColumnFormPutsThem)
{
    struct Case {
        const char *name;
        platform::Date paiva;
        bool yhdistetty;
        double leveys; // device units
        // The first edge is 84.6 × 2 + 15 = 184.2, and the last lies 930 lower. Three boxes divide
        // that into steps of 310, with neighbours sharing an edge; a weekend half takes 465, so
        // Sunday starts at 649 where Saturday ends.
        QList<int> vaakaviivat; // rows of the frames' horizontal edges
        // Two points are four device units, so the first baseline is 169.2 - 4 = 165.2.
        double pohja; // the heading's baseline
    };
    const Case cases[] = {
        {"Saturday in its own column", platform::Date(2025, 1, 4), false, 173.2, {184, 494, 804, 1114}, 165.2},
        {"Saturday in the upper half", platform::Date(2025, 1, 4), true, 225.6, {184, 649}, 165.2},
        {"Sunday in the lower half", platform::Date(2025, 1, 5), true, 225.6, {649, 1114}, 630.5},
        {"Monday beside a shared weekend", platform::Date(2025, 1, 6), true, 225.6, {184, 494, 804, 1114}, 165.2},
    };
    constexpr double vasen = 20;
    const viikkopalstat::Sisalto sisalto {nullptr, false, 4};
    const auto vihrea = [](QRgb p) {
        // The mask drops the alpha byte, which is 0xFF in an RGB32 image. The match is exact, so a
        // blended shade of green would not count as frame.
        return (p & 0xFFFFFF) == 0x00FF00;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage kuva(300, 1200, QImage::Format_RGB32);
        kuva.fill(Qt::white);
        QPainter g(&kuva);
        // Keeps the letters to plain black on white, with no grey fringes to blur the measured
        // extent of the heading.
        g.setRenderHint(QPainter::TextAntialiasing, false);
        viikkopalstat::PJ_TulostaYksiPaiva(g, {2, 2, 0, 0}, sisalto, c.paiva, vasen, c.yhdistetty);
        // The frame colour must not stay on the painter, or whatever is drawn next would take it.
        EXPECT_EQ(g.pen().color(), QColor(Qt::black));
        g.end();

        // A vertical line through the middle of the column crosses the horizontal edges and stays
        // clear of the side edges.
        const int keski = int(vasen + c.leveys / 2);
        QList<int> rivit;
        for (int y = 0; y < kuva.height(); ++y) {
            // A line two pixels thick counts once, at its first row: after 184 is stored, row 185
            // is passed over because 184 is not less than 184.
            if (vihrea(kuva.pixel(keski, y)) && (rivit.isEmpty() || rivit.constLast() < y - 1)) {
                rivit.append(y);
            }
        }
        ASSERT_EQ(rivit.size(), c.vaakaviivat.size());
        for (qsizetype i = 0; i < rivit.size(); ++i) {
            EXPECT_NEAR(rivit.at(i), c.vaakaviivat.at(i), 1);
        }
        QList<int> reunat;
        // Halfway between the first two edges, row 339 for a three-box column, a horizontal scan
        // meets only the left and right sides of the first box.
        const int y = (c.vaakaviivat.at(0) + c.vaakaviivat.at(1)) / 2;
        for (int x = 0; x < kuva.width(); ++x) {
            if (vihrea(kuva.pixel(x, y)) && (reunat.isEmpty() || reunat.constLast() < x - 1)) {
                reunat.append(x);
            }
        }
        ASSERT_EQ(reunat.size(), 2);
        EXPECT_NEAR(reunat.at(0), vasen, 1);
        EXPECT_NEAR(reunat.at(1), vasen + c.leveys, 1);

        int alin = -1;
        int oikein = -1;
        int vasemmin = kuva.width();
        // Only the rows above the first frame are searched, which is where the heading stands.
        // With nothing dark there, alin stays at -1 and the baseline check fails.
        for (int yy = 0; yy < c.vaakaviivat.at(0); ++yy) {
            for (int x = 0; x < kuva.width(); ++x) {
                // Pure green has a grey value of 127, so the limit of 80 lets black text through
                // and keeps frame pixels out.
                if (qGray(kuva.pixel(x, yy)) < 80) {
                    alin = yy;
                    vasemmin = std::min(vasemmin, x);
                    oikein = std::max(oikein, x);
                }
            }
        }
        // No descenders in the day's digits and name: the lowest dark row sits on the baseline.
        EXPECT_NEAR(alin, c.pohja - 1, 2);
        // The middle of the inked extent is compared, and since glyphs carry unequal blank margins
        // at their sides it may miss the column's centre by up to three device units.
        EXPECT_NEAR((vasemmin + oikein) / 2.0, vasen + c.leveys / 2, 3);
    }
}
