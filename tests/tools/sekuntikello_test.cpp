/*
 * Checks the stopwatch's and egg timer's calculations apart from any window: what is spoken, which
 * digits are shown, how a set time is stepped, what a log file holds and how large the big number
 * window becomes. A time goes from seconds through osiin() to its parts, and from there to digits
 * or text. Most tests are tables of named cases, so a failure tells which rule broke. The expected
 * values are written out instead of being computed.
 */
#include "tools/sekuntikello.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QSize>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace sekuntikello;

TEST(Sekuntikello, SpokenTimeAtWholeAndQuarterMinutes)
{
    struct Case {
        const char *name;
        qint64 m;
        qint64 s;
        bool laskeva;
        QString expected;
    };
    // Counting up, whole minutes and the quarters 15, 30 and 45 are spoken, and zero is silent. A
    // countdown also speaks at 5 and 0 seconds, but only in its last minute: 0:05 is spoken and
    // 1:05 is not.
    const Case cases[] = {
        {"the full hour says nothing", 0, 0, false, {}},
        {"one minute", 1, 0, false, u"1 minuutti"_s},
        {"two minutes", 2, 0, false, u"2 minuuttia"_s},
        {"a quarter minute alone", 0, 15, false, u"15 sekuntia"_s},
        {"one minute and a quarter", 1, 15, false, u"1 minuutti, 15 sekuntia"_s},
        {"twelve and a half minutes", 12, 30, false, u"12 minuuttia, 30 sekuntia"_s},
        {"other seconds say nothing", 3, 7, false, {}},
        {"five seconds up says nothing", 0, 5, false, {}},
        {"five seconds left", 0, 5, true, u"5 sekuntia"_s},
        {"the end of a countdown", 0, 0, true, u"0 sekuntia"_s},
        {"a countdown's whole minutes", 3, 0, true, u"3 minuuttia"_s},
        {"a countdown's quarters", 0, 45, true, u"45 sekuntia"_s},
        {"five seconds past a minute left says nothing", 1, 5, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(puhuttavaAika(c.m, c.s, c.laskeva), c.expected);
    }
}

TEST(Sekuntikello, DigitsAndTextOfATime)
{
    struct Case {
        const char *name;
        qint64 sekunnit;
        std::array<int, 6> numerot;
        QString teksti;
    };
    // 3723 seconds are 1 * 3600 + 2 * 60 + 3, each part giving two digits. 360000 seconds are 100
    // hours, whose tens come out as 10; that is no digit, so the display leaves it blank while the
    // text still reads "100:00:00".
    const Case cases[] = {
        {"a running time", 12 * 3600 + 34 * 60 + 56, {1, 2, 3, 4, 5, 6}, u"12:34:56"_s},
        {"an egg timer's set time", 3723, {0, 1, 0, 2, 0, 3}, u"01:02:03"_s},
        {"100 hours blank the display but not the text", 360000, {10, 0, 0, 0, 0, 0}, u"100:00:00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numerot(osiin(c.sekunnit)), c.numerot);
        EXPECT_EQ(aikaTeksti(osiin(c.sekunnit)), c.teksti);
    }
    // Before the end moment of a mode switch the time is negative: a digit the display blanks.
    const auto negatiivinen = numerot(osiin(-3));
    EXPECT_TRUE(std::ranges::any_of(negatiivinen, [](int n) {
        return n < 0 || n > 9;
    }));
}

TEST(Sekuntikello, SetTimeStepsWrapWithinTheirUnit)
{
    struct Case {
        const char *name;
        int indeksi;
        QString teksti;
        int suunta;
        int expected;
    };
    // Index 0 is seconds, 1 minutes and 2 hours. Seconds and minutes wrap at 60, hours at 24, and
    // no step carries into the next unit. Text that is no number counts as 0, so one step up from
    // "x" gives 1.
    const Case cases[] = {
        {"seconds up from 59", 0, u"59"_s, 1, 0},
        {"minutes down from 00", 1, u"00"_s, -1, 59},
        {"hours down from 00", 2, u"00"_s, -1, 23},
        {"hours up from 23", 2, u"23"_s, 1, 0},
        {"up after a reset", 0, u"0"_s, 1, 1},
        {"a field without a number", 1, u"x"_s, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(askel(c.indeksi, c.teksti, c.suunta), c.expected);
    }
    // The fields come in the same order as the indexes, seconds first: "0", "5", "1" is one hour
    // and five minutes. An empty or unreadable field counts as 0.
    EXPECT_EQ(asetettuAikaTeksti({u"0"_s, u"5"_s, u"1"_s}), u"01:05:00"_s);
    EXPECT_EQ(asetettuAikaTeksti({QString(), u"abc"_s, u"07"_s}), u"07:00:00"_s);
    EXPECT_EQ(asetettuAika({u"03"_s, u"02"_s, u"01"_s}), 3723);
}

TEST(Sekuntikello, LogFileBytes)
{
    const QList<Lokimerkinta> merkinnat {
        {u"2026-12-18 10:00:00"_s, u"Aloitus"_s, u"00:00:00"_s, u"00:00:00"_s},
        {u"2026-12-18 10:00:05"_s, u"Väliaika kirjattu"_s, u"00:00:05"_s, u"00:00:00"_s},
        {u"2026-12-18 10:00:09"_s, u"Lopetus"_s, u"00:00:09"_s, u"00:00:00"_s},
    };
    // The log is UTF-8 with a plain line feed: the name, an empty line, the column heads, then one
    // line per entry with tabs between its four fields.
    const QByteArray odotettu = "Sekuntikello 1\n\n"
                                "Aika\tTapahtuma\tN\xC3\xA4ytt\xC3\xB6\tS\xC3\xA4\xC3\xA4t\xC3\xB6\n"
                                "2026-12-18 10:00:00\tAloitus\t00:00:00\t00:00:00\n"
                                "2026-12-18 10:00:05\tV\xC3\xA4liaika kirjattu\t00:00:05\t00:00:00\n"
                                "2026-12-18 10:00:09\tLopetus\t00:00:09\t00:00:00\n";
    EXPECT_EQ(lokitiedosto(u"Sekuntikello 1"_s, merkinnat), odotettu);

    // A TAB or line break in the name would add fields or lines: it is a blank.
    const QByteArray siivottu = lokitiedosto(u"Muna\tkello\r\nA\nB"_s, merkinnat);
    // Each of the characters becomes a blank of its own, so CR and LF together leave two.
    EXPECT_TRUE(siivottu.startsWith("Muna kello  A B\n\n"));
    // Three lines stand above the entries: name, empty line and heads. With three entries that
    // makes 6 line feeds; one more would mean that the name had broken its line.
    EXPECT_EQ(siivottu.count('\n'), merkinnat.size() + 3);
    EXPECT_FALSE(siivottu.contains('\r'));
    EXPECT_TRUE(lokitiedosto(QString(), merkinnat).startsWith("\n\n"));
}

TEST(Sekuntikello, SuggestedLogFileNames)
{
    EXPECT_EQ(lokitiedostonNimi(u"Sekuntikello 1"_s, false), u"Sekuntikello 1.txt"_s);
    // An empty name is replaced only when the flag is set; otherwise the suggestion is the bare
    // ending.
    EXPECT_EQ(lokitiedostonNimi(QString(), false), u".txt"_s);
    EXPECT_EQ(lokitiedostonNimi(QString(), true), u"Sekuntikello.txt"_s);
    EXPECT_EQ(lokitiedostonNimi(u"Kananmuna"_s, true), u"Kananmuna.txt"_s);
}

TEST(Sekuntikello, BigNumberWindowSizes)
{
    // The height is 2/7 of the width, rounded down: 800 gives 228. The width is held to 50 less
    // than the screen's, here 1390, and a stored width of 0 takes that largest size.
    EXPECT_EQ(isonNumeronAlkukoko(0, 1440), (IsoKoko {1390, 397, 285}));
    EXPECT_EQ(isonNumeronAlkukoko(800, 1440), (IsoKoko {800, 228, 164}));
    EXPECT_EQ(isonNumeronAlkukoko(1400, 1440), (IsoKoko {1390, 397, 285}));

    struct Case {
        const char *name;
        QSize koko;
        IsoKoko expected;
    };
    // After a resize the height decides and the width becomes 7/2 of it: 200 gives 700, and 201
    // gives 703, the half being dropped. A height of 500 would need 1750, more than the screen
    // allows, so the largest size is used. 1400 to 400 is exactly 7 to 2, so the text size handed
    // in, 100, comes back unchanged.
    const Case cases[] = {
        {"a dragged width follows the height", QSize(900, 200), {700, 200, 144}},
        {"a tall height is cut to the screen", QSize(1000, 500), {1390, 397, 285}},
        {"an odd height cannot be exact", QSize(500, 201), {703, 201, 144}},
        {"an exact ratio keeps the text size", QSize(1400, 400), {1400, 400, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isonNumeronSovitus(c.koko.width(), c.koko.height(), 1440, 100), c.expected);
    }
    // The cut size reported as a resize again: the width follows the height.
    EXPECT_EQ(isonNumeronSovitus(1390, 397, 1440, 285), (IsoKoko {1389, 397, 285}));
    // And the further pass with the odd height sets the same width again.
    EXPECT_EQ(isonNumeronSovitus(703, 201, 1440, 144).leveys, 703);
}
