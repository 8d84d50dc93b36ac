#include "canvases/paivatapahtumamalli.h"

#include "common/printers.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "tallentavaalusta.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

const QColor valkoinen {255, 255, 255};

// A column 150 pixels wide and 301 high showing the hours 8 to 15, as the examples draw it.
PaivaTapahtumaMalli malli(const QString &rivit = {}, QSize koko = {150, 301})
{
    PaivaTapahtumaMalli m;
    m.kangas = koko;
    m.lueNayttorivit(rivit);
    return m;
}

// Each character 7 pixels wide, the space too.
double mitta(const QString &teksti)
{
    return 7.0 * double(teksti.size());
}

QList<qint64> laskuri(const PaivaTapahtumaMalli &m)
{
    return QList<qint64>(m.merkitytTapahtumatTunneittain.begin(), m.merkitytTapahtumatTunneittain.end());
}

// Paints the model onto a white picture and keeps the record.
struct Tallenne {
    QImage kuva;
    QPainter painter;
    TallentavaAlusta alusta;
    Tallenne(PaivaTapahtumaMalli &m, const App &app)
        : kuva(m.kangas, QImage::Format_ARGB32_Premultiplied)
        , painter((kuva.fill(Qt::white), &kuva))
        , alusta(painter)
    {
        m.PiirraGridi(alusta, app);
        m.PiirraKuva(alusta);
    }
};

} // namespace

TEST(PaivaTapahtumaMalli, TimeHeads)
{
    struct Case {
        const char *name;
        QString paa;
        double alku;
        double kesto;
    };
    const Case cases[] = {
        {"half past nine to eleven", u"09:30–11:00"_s, 9.5, 1.5},
        {"to midnight ends at 23:59", u"22:00–00:00"_s, 22, 1 + 59.0 / 60},
        {"past midnight runs to the day's end", u"23:00–01:00"_s, 23, 1},
        {"a night train of eight hours", u"22:00–06:00"_s, 22, 2},
        {"an end a minute before the start", u"10:00–09:59"_s, 10, 14},
        {"no colons", u"9–10"_s, 0, 0},
        {"no dash", u"09:30"_s, 0, 0},
        {"not numbers", u"aa:bb–cc:dd"_s, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(PaivaTapahtumaMalli::Anna_alkamisTaiKestoAikaJatkumosta(c.paa, false), c.alku);
        EXPECT_DOUBLE_EQ(PaivaTapahtumaMalli::Anna_alkamisTaiKestoAikaJatkumosta(c.paa, true), c.kesto);
    }
}

TEST(PaivaTapahtumaMalli, HourCounts)
{
    struct Case {
        const char *name;
        QString rivit;
        QList<int> tunnit; // the hours counted once
    };
    const Case cases[] = {
        {"quarter past ten to half past eleven", u"10:15–11:30 • A"_s, {10, 11}},
        {"an end at a full hour counts that hour", u"10:00–12:00 • A"_s, {10, 11, 12}},
        {"start hour plus duration", u"10:30–12:15 • A"_s, {10, 11}},
        {"no duration", u"09:00–09:00 • A"_s, {9}},
        {"past midnight counts the hours to the day's end", u"20:00–02:00 • A"_s, {20, 21, 22, 23}},
        {"to midnight", u"22:00–00:00 • A"_s, {22, 23}},
        {"a message line with a bullet and no dash", u"Lista • maito"_s, {0}},
        {"untimed lines count nothing", u"Viesti\n\nTehtävä"_s, {}},
        // Damaged heads and events ending days later never reach past the 24 counters.
        {"hours beyond the day", u"30:00–35:00 • A"_s, {}},
        {"from the evening past the day's end", u"20:00–23:59 • A\n23:30–99:00 • B"_s, {20, 21, 22, 23, 23}},
        {"a negative start", u"-5:00–02:00 • A"_s, {0, 1, 2}},
        {"a huge number", u"1e300:00–2e300:00 • A"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<qint64> odotettu(24, 0);
        for (const int h : c.tunnit) {
            odotettu[h] += 1;
        }
        EXPECT_EQ(laskuri(malli(c.rivit)), odotettu);
    }
}

TEST(PaivaTapahtumaMalli, OverlappingEventsCountTogether)
{
    const PaivaTapahtumaMalli m = malli(u"10:00–11:00 • A\n10:30–12:15 • B"_s);
    EXPECT_EQ(m.merkitytTapahtumatTunneittain[10], 2);
    EXPECT_EQ(m.merkitytTapahtumatTunneittain[11], 2);
    EXPECT_EQ(m.merkitytTapahtumatTunneittain[12], 0);
    EXPECT_EQ(m.sisennys(10.5), 2);
}

TEST(PaivaTapahtumaMalli, ReadsLinesColoursAndSpacers)
{
    const PaivaTapahtumaMalli m = malli(u"Viesti\n\n10:00–11:00 • A\t&hFF0000\n11:00–12:00 • B\n"_s);
    EXPECT_EQ(m.paivittaistapahtumat(), (QStringList {u"Viesti"_s, u" "_s, u"10:00–11:00 • A"_s, u"11:00–12:00 • B"_s}));
    EXPECT_EQ(m.tapahtumaVarit(), (QList<QColor> {valkoinen, valkoinen, QColor(255, 0, 0), valkoinen}));
    EXPECT_EQ(m.aikaanSidottujenVarit(), (QList<QColor> {QColor(255, 0, 0), valkoinen}));
    EXPECT_EQ(m.tapahtumaMerkinnat(), QStringList(4));
}

TEST(PaivaTapahtumaMalli, GeometryOfTheExample)
{
    PaivaTapahtumaMalli m = malli();
    EXPECT_EQ(m.rivienMaara(), 9);
    EXPECT_NEAR(m.rivinKorkeus(), 300.0 / 9, 1e-9);

    const auto laatikko = m.tapahtumanLaatikko(9.5, 1.5, 1);
    EXPECT_DOUBLE_EQ(laatikko.laatikko.x(), 6);
    EXPECT_NEAR(laatikko.laatikko.y(), 86.333, 1e-3);
    EXPECT_DOUBLE_EQ(laatikko.laatikko.width(), 138);
    EXPECT_NEAR(laatikko.laatikko.height(), 44, 1e-9);
    EXPECT_EQ(laatikko.tekstiAlue, QRect(9, 89, 130, 40));
    // Nested boxes narrow and move in; their text moves in with them but keeps the column's
    // width, 130, so that a nested box breaks its text as a box alone does.
    for (const qint64 c : {2, 3, 4}) {
        SCOPED_TRACE(c);
        const auto sisalla = m.tapahtumanLaatikko(9.5, 1.5, c);
        EXPECT_DOUBLE_EQ(sisalla.laatikko.width(), 144 - 6 * c);
        EXPECT_EQ(sisalla.tekstiAlue, QRect(int(3 * c + 6), 89, 130, 40));
    }

    struct Case {
        int y;
        qint64 tunti;
    };
    for (const Case c : {Case {0, -1}, Case {33, -1}, Case {34, 8}, Case {67, 9}, Case {299, 15}, Case {300, 16}, Case {-5, -1}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(m.mikaTunti(70, c.y), c.tunti);
    }
}

TEST(PaivaTapahtumaMalli, TriangleHitBoxes)
{
    const PaivaTapahtumaMalli m = malli();
    // W ÷ 4 = 37.5 → 37 … 112.5 → 112; up from 3 + R = 36.33 → 36 to 47; down from 300 − 11.11 − 3 → 285 to 297.
    EXPECT_TRUE(m.OnkoSiirtokolmioYlos(37, 36));
    EXPECT_TRUE(m.OnkoSiirtokolmioYlos(112, 47));
    EXPECT_FALSE(m.OnkoSiirtokolmioYlos(36, 40));
    EXPECT_FALSE(m.OnkoSiirtokolmioYlos(113, 40));
    EXPECT_FALSE(m.OnkoSiirtokolmioYlos(75, 35));
    EXPECT_FALSE(m.OnkoSiirtokolmioYlos(75, 48));
    EXPECT_TRUE(m.OnkoSiirtokolmioAlas(75, 285));
    EXPECT_TRUE(m.OnkoSiirtokolmioAlas(75, 297));
    EXPECT_FALSE(m.OnkoSiirtokolmioAlas(75, 284));
    EXPECT_FALSE(m.OnkoSiirtokolmioAlas(75, 298));
}

TEST(PaivaTapahtumaMalli, ContrastColourAndHourLabels)
{
    EXPECT_EQ(PaivaTapahtumaMalli::annaVastaVari(QColor(255, 255, 0)), QColor(0, 0, 0));
    EXPECT_EQ(PaivaTapahtumaMalli::annaVastaVari(QColor(0, 0, 128)), QColor(255, 255, 255));
    EXPECT_EQ(PaivaTapahtumaMalli::annaVastaVari(QColor(100, 100, 100)), QColor(0, 0, 0)); // weight 400
    EXPECT_EQ(PaivaTapahtumaMalli::annaVastaVari(QColor(99, 100, 100)), QColor(255, 255, 255));

    EXPECT_EQ(PaivaTapahtumaMalli::MuotoileTuntiTaydeksiKellonajaksi(8, false), u"08:00"_s);
    EXPECT_EQ(PaivaTapahtumaMalli::MuotoileTuntiTaydeksiKellonajaksi(8, true), u"08"_s);
    EXPECT_EQ(PaivaTapahtumaMalli::MuotoileTuntiTaydeksiKellonajaksi(24, false), u"24:00"_s);
}

TEST(PaivaTapahtumaMalli, WhatARowShows)
{
    struct Case {
        const char *name;
        QString rivit;
        qint64 tunti;
        QString odotettu;
    };
    const QString ab = u"10:00–11:00 • A\n10:30–12:15 • B"_s;
    const Case cases[] = {
        {"empty day", QString(), 10, QString()},
        {"empty day, all-day row", QString(), -1, QString()},
        {"leading untimed run with its spacer", u"M\n\n10:00–11:00 • A"_s, -1, u"M\n "_s},
        {"a later untimed line after a timed one", u"10:00–11:00 • A\nTehtävä T"_s, -1, u"Tehtävä T"_s},
        {"a short later line is passed over", u"10:00–11:00 • A\nab\nTehtävä T"_s, -1, u"Tehtävä T"_s},
        {"only a timed line", u"10:00–11:00 • A"_s, -1, QString()},
        {"both at ten", ab, 10, ab},
        {"B alone at eleven", ab, 11, u"10:30–12:15 • B"_s},
        {"B at twelve by its end minutes", ab, 12, u"10:30–12:15 • B"_s},
        {"nothing at nine", ab, 9, QString()},
        {"an end at a full hour", u"10:00–12:00 • A"_s, 12, QString()},
        {"until then", u"10:00–12:00 • A"_s, 11, u"10:00–12:00 • A"_s},
        {"to midnight", u"22:00–00:00 • A"_s, 23, u"22:00–00:00 • A"_s},
        {"past midnight is in the rows to the day's end", u"20:00–02:00 • A"_s, 23, u"20:00–02:00 • A"_s},
        {"but not in the morning's", u"20:00–02:00 • A"_s, 1, QString()},
        {"nor before its start", u"20:30–02:00 • A"_s, 19, QString()},
        {"no duration is in its start hour's row", u"09:00–09:00 • A"_s, 9, u"09:00–09:00 • A"_s},
        {"no duration is in no later row", u"09:00–09:00 • A"_s, 10, QString()},
        {"no duration at half past", u"09:30–09:30 • A"_s, 9, u"09:30–09:30 • A"_s},
        {"a damaged head is skipped", u"10–12 • A\n10:00–11:00 • B"_s, 10, u"10:00–11:00 • B"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(malli(c.rivit).PalautaTapahtumaKysytyltaHetkelta(c.tunti), c.odotettu);
    }
}

TEST(PaivaTapahtumaMalli, WhatStartsInAnHour)
{
    const PaivaTapahtumaMalli m = malli(u"10:00–11:00 • P\\nkuvaus\n10:45–11:00 • Q • R\nViesti"_s);
    EXPECT_EQ(m.PalautaTapahtumanAlkuJaTietoHetkelta(10), std::optional<QStringList>(QStringList {u"10:00"_s, u"P"_s, u"10:45"_s, u"Q"_s}));
    EXPECT_EQ(m.PalautaTapahtumanAlkuJaTietoHetkelta(11), std::nullopt);
    EXPECT_EQ(malli().PalautaTapahtumanAlkuJaTietoHetkelta(10), std::nullopt);
}

TEST(PaivaTapahtumaMalli, TextLayout)
{
    struct Case {
        const char *name;
        QString teksti;
        double leveys;
        QStringList rivit;
    };
    const Case cases[] = {
        {"fits on one line", u"Aamu palaveri"_s, 200, {u"Aamu palaveri"_s}},
        {"a free-standing hyphen becomes a dash", u"Aamu - ilta"_s, 200, {u"Aamu – ilta"_s}},
        {"breaks after a hyphen inside a word", u"Koodi ABC-12345"_s, 80, {u"Koodi ABC-"_s, u"12345"_s}},
        {"a hyphenated word that fits stays whole", u"ABC-12"_s, 200, {u"ABC-12"_s}},
        {"stored line breaks", u"Yksi\\nKaksi"_s, 200, {u"Yksi"_s, u"Kaksi"_s}},
        {"two breaks give an empty line", u"Yksi\\n\\nKaksi"_s, 200, {u"Yksi"_s, QString(), u"Kaksi"_s}},
        {"a real line feed", u"Yksi\nKaksi"_s, 200, {u"Yksi"_s, u"Kaksi"_s}},
        {"a web address breaks after its slashes", u"http://a.fi/bb/cc"_s, 70, {u"http://"_s, u"a.fi/bb/"_s, u"cc"_s}},
        {"a web address that fits stays whole", u"http://a.fi/bb"_s, 400, {u"http://a.fi/bb"_s}},
        // A word wider than the area is never broken: it stands whole on its line, wider than the area.
        {"a long word stands alone, no empty line before it", u"Pitkäsanaaaaaaaaaaa"_s, 50, {u"Pitkäsanaaaaaaaaaaa"_s}},
        {"a long last word after others", u"ab Pitkäsanaaaaaaaaaaa"_s, 50, {u"ab"_s, u"Pitkäsanaaaaaaaaaaa"_s}},
        {"a long word in the middle", u"ab Pitkäsanaaaaaaaaaaa cd"_s, 50, {u"ab"_s, u"Pitkäsanaaaaaaaaaaa"_s, u"cd"_s}},
        {"a character wider than the line stands alone", u"W"_s, 5, {u"W"_s}},
        // The time head and its bullet are words as any other: "10:00–11:00" counts 77 + 7, its
        // bullet 7 + 7 more. The head is never broken, at its dash or anywhere.
        {"the bullet ends the head's line, the first word whole", u"10:00–11:00 • Hammaslääkäri"_s, 100, {u"10:00–11:00 •"_s, u"Hammaslääkäri"_s}},
        {"words after a long one start the next line", u"10:00–11:00 • Hammaslääkäri klo 10"_s, 100, {u"10:00–11:00 •"_s, u"Hammaslääkäri"_s, u"klo 10"_s}},
        {"the bullet ends the head's line when the next word does not fit", u"10:00–11:00 • Toinen"_s, 120, {u"10:00–11:00 •"_s, u"Toinen"_s}},
        {"the bullet and a word that fit", u"10:00–11:00 • Hammas"_s, 200, {u"10:00–11:00 • Hammas"_s}},
        {"a bullet the head's line has no room for begins the next", u"10:00–11:00 • Kokous"_s, 90, {u"10:00–11:00"_s, u"• Kokous"_s}},
        {"and stays in front of a first word that does not fit after it", u"10:00–11:00 • Hammaskivi"_s, 84, {u"10:00–11:00"_s, u"• Hammaskivi"_s}},
        {"the title's first line breaks as the title alone would", u"10:00–11:00 • aaaa bbbbbb cc"_s, 90, {u"10:00–11:00"_s, u"• aaaa bbbbbb"_s, u"cc"_s}},
        {"a head wider than the area stands whole on its line", u"10:00–11:00 • A"_s, 50, {u"10:00–11:00"_s, u"• A"_s}},
        {"however narrow", u"10:00–11:00 • A"_s, 7, {u"10:00–11:00"_s, u"• A"_s}},
        {"no width", u"10:00–11:00 • A"_s, 0, {u"10:00–11:00"_s, u"• A"_s}},
        {"a bullet without a title after it stands alone", u"10:00–11:00 • "_s, 50, {u"10:00–11:00"_s, u"• "_s}},
        {"a bullet before a line break that has no room", u"10:00–11:00 • \\nA"_s, 50, {u"10:00–11:00"_s, u"• "_s, u"A"_s}},
        {"a message line's word is not broken", u"Pitkälista • maito"_s, 50, {u"Pitkälista"_s, u"• maito"_s}},
        {"a message line's bullet ends its word's line where it fits", u"Lista • maito"_s, 60, {u"Lista •"_s, u"maito"_s}},
        {"a bullet before a line break", u"10:00–11:00 • \\nKuvaus"_s, 200, {u"10:00–11:00 • "_s, u"Kuvaus"_s}},
        // Each word counts with a space after it: "aaa bbb" is 8 × 7 = 56.
        {"equal to the width stays", u"aaa bbb"_s, 56, {u"aaa bbb"_s}},
        {"one more breaks", u"aaa bbb"_s, 55, {u"aaa"_s, u"bbb"_s}},
        {"empty text", QString(), 100, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaivaTapahtumaMalli m;
        m.asetteleTeksti(c.teksti, c.leveys, mitta);
        EXPECT_EQ(m.rivit, c.rivit);
        EXPECT_EQ(m.sanapituudet.size(), m.sanat.size());
    }
}

// The lines whose baseline lies above the area's bottom are drawn, each as laid out; the others are
// not, and nothing marks them: no ellipsis, no line of the rest. A line wider than the area is
// drawn whole.
TEST(PaivaTapahtumaMalli, TextLinesThatFitTheAreasHeight)
{
    struct Rivi {
        QString teksti;
        double y;
    };
    struct Case {
        const char *name;
        QString teksti;
        int leveys;
        int korkeus;
        std::vector<Rivi> rivit;
    };
    const QString nelja = u"Yksi\\nKaksi\\nKolme\\nNeljä"_s;
    const Case cases[] = {
        {"all four fit", nelja, 180, 53, {{u"Yksi"_s, 33}, {u"Kaksi"_s, 46}, {u"Kolme"_s, 59}, {u"Neljä"_s, 72}}},
        {"three: the fourth is not drawn", nelja, 180, 40, {{u"Yksi"_s, 33}, {u"Kaksi"_s, 46}, {u"Kolme"_s, 59}}},
        {"two: a baseline on the bottom is not drawn", nelja, 180, 39, {{u"Yksi"_s, 33}, {u"Kaksi"_s, 46}}},
        {"lower than a line: none", nelja, 180, 13, {}},
        {"no height", nelja, 180, 0, {}},
        {"a negative height", nelja, 180, -5, {}},
        {"a word wider than the area is drawn whole",
            u"10:00–11:00 • Hammaslääkäri"_s,
            60,
            60,
            {{u"10:00–11:00"_s, 33}, {u"• Hammaslääkäri"_s, 46}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaivaTapahtumaMalli m;
        QImage kuva(200, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&kuva);
        TallentavaAlusta g(painter);
        g.asetaFontti(u"Helvetica"_s);
        g.asetaKoko(13);
        m.KirjoitaTeksti(g, c.teksti, 10, 20, c.leveys, c.korkeus);
        ASSERT_EQ(g.piirrot.size(), c.rivit.size());
        for (std::size_t i = 0; i < c.rivit.size(); ++i) {
            const auto &p = g.piirrot[i];
            EXPECT_EQ(p.laji, Piirto::Teksti);
            EXPECT_EQ(p.teksti, c.rivit[i].teksti);
            EXPECT_EQ(p.y, c.rivit[i].y);
            EXPECT_EQ(p.x, 10);
        }
    }
}

// A timed line broken at every width, each word counted with a space (7) after it and a line
// broken only where its count is greater than the width: "10:00–11:00" counts 84, "•" 14,
// "Tunnin" 49 and "palaveri" 63. The head is one word, whole on the first line at every width,
// and the bullet ends the head's line only where it fits there; else it goes in front of the
// title's first line, which breaks as the title alone would.
TEST(PaivaTapahtumaMalli, ATimedLineBreaksBetweenWholeWordsAtEveryWidth)
{
    const QString teksti = u"10:00–11:00 • Tunnin palaveri"_s;
    const QString paa = u"10:00–11:00"_s;
    struct Case {
        const char *name;
        double leveys;
        QStringList rivit;
    };
    const Case cases[] = {
        {"wide", 300, {teksti}},
        {"all of it exactly", 210, {teksti}},
        {"the last word one short", 209, {u"10:00–11:00 • Tunnin"_s, u"palaveri"_s}},
        {"the first word exactly", 147, {u"10:00–11:00 • Tunnin"_s, u"palaveri"_s}},
        {"the first word one short", 146, {u"10:00–11:00 •"_s, u"Tunnin palaveri"_s}},
        {"the title's words a line each", 111, {u"10:00–11:00 •"_s, u"Tunnin"_s, u"palaveri"_s}},
        {"the bullet exactly", 98, {u"10:00–11:00 •"_s, u"Tunnin"_s, u"palaveri"_s}},
        {"the bullet one short: it begins the title's line", 97, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"the head exactly", 84, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"the head wider than the area", 83, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"the bullet and the first word exactly", 63, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"the bullet and the first word one short: never a line of its own", 62, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"narrower than every word", 10, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"no width", 0, {paa, u"• Tunnin"_s, u"palaveri"_s}},
        {"a negative width", -4, {paa, u"• Tunnin"_s, u"palaveri"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaivaTapahtumaMalli m;
        m.asetteleTeksti(teksti, c.leveys, mitta);
        EXPECT_EQ(m.rivit, c.rivit);
        EXPECT_EQ(m.sanat, (QStringList {paa, u"•"_s, u"Tunnin"_s, u"palaveri"_s}));
    }
}

// In the font a grid draws with, at every width from none to more than the line: the time head
// is drawn whole as the first line's start, never broken and never cut at the area's edge; its
// bullet ends that line where the head, the bullet and a space after each fit the width, and else
// begins the second line; the title's words follow, each drawn whole once. Also for an event
// without a title.
TEST(PaivaTapahtumaMalli, ATimeHeadIsDrawnWholeAtEveryWidth)
{
    const QString paa = u"10:00–11:00"_s;
    QImage kuva(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&kuva);
    TallentavaAlusta g(painter);
    g.asetaFontti(u"Helvetica"_s);
    g.asetaKoko(13);
    const double valilyonti = std::trunc(g.stringWidth(u" "_s));
    const double paaJaLuoti = g.stringWidth(paa) + valilyonti + g.stringWidth(u"•"_s) + valilyonti;
    for (const QString &otsikko : {u"Tunnin palaveri"_s, QString()}) {
        const QString teksti = paa + u" • "_s + otsikko;
        for (int leveys = -2; leveys <= 220; ++leveys) {
            SCOPED_TRACE(testing::Message() << "a width of " << leveys << ", " << teksti.toStdString());
            PaivaTapahtumaMalli m;
            g.piirrot.clear();
            m.KirjoitaTeksti(g, teksti, 10, 0, leveys, 1000);
            QStringList piirretyt;
            for (const Piirto &p : g.piirrot) {
                EXPECT_EQ(p.x, 10);
                piirretyt.append(p.teksti);
            }
            ASSERT_FALSE(piirretyt.isEmpty());
            EXPECT_EQ(piirretyt, m.rivit);
            EXPECT_TRUE(piirretyt.first().startsWith(paa)) << piirretyt.join(u'|').toStdString();
            EXPECT_EQ(piirretyt.join(u' ').simplified(), teksti.simplified()) << "every word once, whole, in order";
            const bool luotiPaanRivilla = !(paaJaLuoti > leveys);
            EXPECT_EQ(piirretyt.first().startsWith(paa + u" •"_s), luotiPaanRivilla) << piirretyt.join(u'|').toStdString();
            if (!luotiPaanRivilla) {
                EXPECT_EQ(piirretyt.first(), paa);
                ASSERT_GE(piirretyt.size(), 2);
                EXPECT_TRUE(piirretyt.at(1).startsWith(u"•"_s)) << piirretyt.join(u'|').toStdString();
            }
        }
    }
}

// A box's text drawn again, as a grid paints again when the hours scroll, is laid out as a grid
// drawing it the first time lays it out, whatever width and font it had in between.
TEST(PaivaTapahtumaMalli, TextDrawnAgainIsLaidOutForItsWidthAndFont)
{
    struct Kerta {
        const char *name;
        int leveys;
        double koko;
        bool lihava;
    };
    const Kerta kerrat[] = {
        {"wide", 180, 13, false},
        {"narrow", 60, 13, false},
        {"wide again", 180, 13, false},
        {"a larger font", 180, 20, false},
        {"bold", 180, 13, true},
        {"narrow again", 60, 13, false},
    };
    const QString teksti = u"09:00–10:00 • Viikkopalaveri neuvotteluhuoneessa kolme"_s;
    const auto piirra = [&teksti](PaivaTapahtumaMalli &m, const Kerta &k) {
        QImage kuva(240, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&kuva);
        TallentavaAlusta g(painter);
        g.asetaFontti(u"Helvetica"_s);
        g.asetaKoko(k.koko);
        g.asetaLihavoitu(k.lihava);
        m.KirjoitaTeksti(g, teksti, 4, 10, k.leveys, 150);
        QStringList rivit;
        for (const Piirto &p : g.piirrot) {
            rivit << p.teksti;
        }
        return rivit;
    };
    PaivaTapahtumaMalli sama;
    for (const Kerta &k : kerrat) {
        SCOPED_TRACE(k.name);
        PaivaTapahtumaMalli uusi;
        const QStringList odotettu = piirra(uusi, k);
        EXPECT_EQ(piirra(sama, k), odotettu);
        EXPECT_EQ(sama.rivit, uusi.rivit);
        EXPECT_EQ(sama.sanat, uusi.sanat);
    }
    EXPECT_NE(piirra(sama, kerrat[0]), piirra(sama, kerrat[1]));
}

TEST(PaivaTapahtumaMalli, HourLabelColumn)
{
    App app;
    PaivaTapahtumaMalli m = malli(u"10:00–11:00 • A"_s);
    m.onKellonAikaLista = true;
    {
        Tallenne t(m, app);
        const auto tekstit = t.alusta.lajia(Piirto::Teksti);
        ASSERT_EQ(tekstit.size(), 9u);
        EXPECT_EQ(tekstit[0].teksti, u"Koko päivä"_s);
        EXPECT_EQ(tekstit[0].x, 10);
        EXPECT_NEAR(tekstit[0].y, (13 + 300.0 / 9) / 2, 1e-9);
        EXPECT_EQ(tekstit[1].teksti, u"08:00–09:00"_s);
        EXPECT_NEAR(tekstit[1].y, (13 + 300.0 / 9) / 2 + 300.0 / 9, 1e-9);
        EXPECT_EQ(tekstit[8].teksti, u"15:00–16:00"_s);
        EXPECT_TRUE(t.alusta.lajia(Piirto::PyoreaTaytto).empty());
        EXPECT_TRUE(t.alusta.lajia(Piirto::Monikulmio).empty());
    }
    app.ViikkokalenterinTuntinayttoLyhyt = true;
    Tallenne lyhyt(m, app);
    EXPECT_EQ(lyhyt.alusta.lajia(Piirto::Teksti)[1].teksti, u"08–09"_s);
}

TEST(PaivaTapahtumaMalli, DrawsTheExampleEventBox)
{
    const App app;
    PaivaTapahtumaMalli m = malli(u"09:30–11:00 • Palaveri\t&hFFFF00"_s);
    m.naytaTapahtumienPohjaVari = true;
    Tallenne t(m, app);

    // Background and rows: 10 lines across and 10 down the left edge, then the two edges again.
    EXPECT_TRUE(t.alusta.onSuorakulmio(0, 0, 151, 299, app.viikkokalenteri.gvari_tapahtumakentatPohja));
    EXPECT_EQ(t.alusta.lajia(Piirto::Viiva).size(), 2u * 10 + 4);

    const auto laatikot = t.alusta.lajia(Piirto::PyoreaTaytto);
    ASSERT_EQ(laatikot.size(), 1u);
    EXPECT_DOUBLE_EQ(laatikot[0].x, 6);
    EXPECT_NEAR(laatikot[0].y, 86.333, 1e-3);
    EXPECT_DOUBLE_EQ(laatikot[0].leveys, 138);
    EXPECT_NEAR(laatikot[0].korkeus, 44, 1e-9);
    EXPECT_EQ(laatikot[0].vari, QColor(255, 255, 0));
    const auto reunat = t.alusta.lajia(Piirto::PyoreaReuna);
    ASSERT_EQ(reunat.size(), 1u);
    EXPECT_EQ(reunat[0].vari, QColor(0, 0, 0));

    // The text area starts at (9, 89): the first baseline lies one text size below.
    const auto tekstit = t.alusta.lajia(Piirto::Teksti);
    ASSERT_FALSE(tekstit.empty());
    EXPECT_EQ(tekstit[0].x, 9);
    EXPECT_EQ(tekstit[0].y, 89 + 13);
    EXPECT_TRUE(tekstit[0].teksti.startsWith(u"09:30–11:00"_s));
    EXPECT_EQ(tekstit[0].vari, QColor(0, 0, 0));

    EXPECT_FALSE(m.siirtokolmioYlos);
    EXPECT_FALSE(m.siirtokolmioAlas);
}

TEST(PaivaTapahtumaMalli, ScrollTriangles)
{
    const App app;
    struct Case {
        const char *name;
        QString rivit;
        bool ylos;
        bool alas;
    };
    const Case cases[] = {
        {"no events", u"Viesti"_s, false, false},
        {"inside the hours", u"09:00–10:00 • A"_s, false, false},
        {"before the first hour", u"07:00–08:30 • A"_s, true, false},
        {"at the end of the hours", u"16:00–17:00 • A"_s, false, true},
        {"both, first and last in list order", u"07:00–08:00 • A\n16:00–17:00 • B"_s, true, true},
        {"only the first and last lines count", u"09:00–10:00 • A\n07:00–08:00 • B\n09:00–10:00 • C"_s, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaivaTapahtumaMalli m = malli(c.rivit);
        m.siirtokolmioYlos = !c.ylos;
        m.siirtokolmioAlas = !c.alas;
        Tallenne t(m, app);
        EXPECT_EQ(m.siirtokolmioYlos, c.ylos);
        EXPECT_EQ(m.siirtokolmioAlas, c.alas);
        const auto kolmiot = t.alusta.lajia(Piirto::Monikulmio);
        EXPECT_EQ(kolmiot.size(), std::size_t(c.ylos) + std::size_t(c.alas));
        for (const Piirto &p : kolmiot) {
            EXPECT_EQ(p.vari, QColor(57, 57, 57));
        }
    }

    // The upward triangle's corners, truncated: (75, 36), (112, 47), (37, 47).
    PaivaTapahtumaMalli m = malli(u"07:00–08:30 • A"_s);
    Tallenne t(m, app);
    const auto kolmiot = t.alusta.lajia(Piirto::Monikulmio);
    ASSERT_EQ(kolmiot.size(), 1u);
    EXPECT_EQ(kolmiot[0].monikulmio, QPolygonF({QPointF(75, 36), QPointF(112, 47), QPointF(37, 47)}));
}

TEST(PaivaTapahtumaMalli, AllDayItems)
{
    const App app;
    // A leading spacer is not shown; later spacers take their line; only what fits the row.
    PaivaTapahtumaMalli m = malli(u" \nEka\n \nToka\nKolmas"_s);
    Tallenne t(m, app);
    const auto kohdat = t.alusta.lajia(Piirto::TiivisTeksti);
    ASSERT_EQ(kohdat.size(), 2u);
    EXPECT_EQ(kohdat[0].teksti, u"Eka"_s);
    EXPECT_EQ(kohdat[0].y, 13);
    EXPECT_EQ(kohdat[0].x, 10);
    EXPECT_EQ(kohdat[0].leveys, 135);
    EXPECT_EQ(kohdat[1].teksti, u" "_s);
    EXPECT_EQ(kohdat[1].y, 26);
}

// An event past midnight is drawn from its start to the day's end, as the planner and the
// day's-events window show it; the triangles stay those of its start.
TEST(PaivaTapahtumaMalli, AnEventPastMidnightIsDrawnToTheDaysEnd)
{
    const App app;
    struct Case {
        const char *name;
        QString rivi;
        double y;
        double korkeus;
    };
    // The hours 16 to 23: R = 300 ÷ 9, the day ends at the bottom line.
    const double r = 300.0 / 9;
    const Case cases[] = {
        {"a New Year's party", u"20:00–02:00 • Uudenvuoden juhla"_s, 5 * r + 3, 4 * r - 6},
        {"a night train of eight hours", u"22:00–06:00 • Yöjuna"_s, 7 * r + 3, 2 * r - 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PaivaTapahtumaMalli m = malli(c.rivi);
        m.Aseta_alkuJaLoppuaika(16, 24);
        Tallenne t(m, app);
        const auto laatikot = t.alusta.lajia(Piirto::PyoreaTaytto);
        ASSERT_EQ(laatikot.size(), 1u);
        EXPECT_NEAR(laatikot[0].y, c.y, 1e-9);
        EXPECT_NEAR(laatikot[0].korkeus, c.korkeus, 1e-9);
        EXPECT_NEAR(laatikot[0].y + laatikot[0].korkeus, 300 - 3, 1e-9);
        EXPECT_FALSE(m.siirtokolmioYlos);
        EXPECT_FALSE(m.siirtokolmioAlas);
    }

    // Below the shown hours its box lies under the grid, and the downward triangle tells of it.
    PaivaTapahtumaMalli m = malli(u"23:00–01:00 • Yö"_s);
    Tallenne t(m, app);
    EXPECT_EQ(t.alusta.lajia(Piirto::PyoreaTaytto).size(), 1u);
    EXPECT_TRUE(m.siirtokolmioAlas);
}

// A short event is seen and read by its time and text: its box is at least a line of text high.
TEST(PaivaTapahtumaMalli, AShortEventsBoxHoldsALineOfItsText)
{
    const App app;
    for (const QString &rivi : {u"10:05–10:10 • Soitto"_s, u"10:05–10:20 • Soitto"_s}) {
        SCOPED_TRACE(rivi.toStdString());
        PaivaTapahtumaMalli m = malli(rivi);
        Tallenne t(m, app);
        const auto laatikot = t.alusta.lajia(Piirto::PyoreaTaytto);
        ASSERT_EQ(laatikot.size(), 1u);
        // The text size 13 and the text area's 10 pixels, less the box's own 6.
        EXPECT_GE(laatikot[0].korkeus, 13 + 10 - 6 - 1e-9);
        const auto tekstit = t.alusta.lajia(Piirto::Teksti);
        ASSERT_FALSE(tekstit.empty());
        EXPECT_TRUE(tekstit[0].teksti.startsWith(u"10:05–"_s));
        // The baseline lies inside the box.
        EXPECT_LE(tekstit[0].y, laatikot[0].y + laatikot[0].korkeus);
    }
    // A longer event keeps its own height: 09:30–11:00 is 44 high.
    PaivaTapahtumaMalli m = malli(u"09:30–11:00 • Palaveri"_s);
    Tallenne t(m, app);
    EXPECT_NEAR(t.alusta.lajia(Piirto::PyoreaTaytto).at(0).korkeus, 44, 1e-9);
}

TEST(PaivaTapahtumaMalli, NestedBoxesIndentByTheCount)
{
    const App app;
    PaivaTapahtumaMalli m = malli(u"10:00–12:00 • A\n10:30–11:00 • B\n13:00–14:00 • C"_s);
    Tallenne t(m, app);
    const auto laatikot = t.alusta.lajia(Piirto::PyoreaTaytto);
    ASSERT_EQ(laatikot.size(), 3u);
    EXPECT_DOUBLE_EQ(laatikot[0].x, 9); // two events touch hour 10
    EXPECT_DOUBLE_EQ(laatikot[1].x, 9);
    EXPECT_DOUBLE_EQ(laatikot[0].leveys, 132);
    EXPECT_DOUBLE_EQ(laatikot[2].x, 6);
}

// An hour crowded past what a column can indent leaves its events' own boxes no width: in their
// place one white box stands over the time they take and says how many they are, on one line, as
// wide as its text needs, inside the column and clear of the scroll triangles; the hour's
// neighbours draw as before.
TEST(PaivaTapahtumaMalli, ACrowdedHourShowsOneBoxWithTheCountOfItsEvents)
{
    const App app;
    struct Case {
        const char *name;
        int leveys;
        int maara;
        int tunti; // the crowded hour
        qint64 alku; // the shown hours alku … loppu − 1
        qint64 loppu;
        bool alas; // the downward scroll triangle drawn; the upward one always is
        QString teksti; // empty where every event has its own box
    };
    const Case cases[] = {
        // (150 − 6) − 6 × c keeps some width up to 23 events in the hour.
        {"23 events in a column of 150 have their own boxes", 150, 23, 10, 8, 16, true, {}},
        {"24", 150, 24, 10, 8, 16, true, u"24 tapahtumaa"_s},
        {"15 in a column of 100 have their own boxes", 100, 15, 10, 8, 16, true, {}},
        {"16 in a column of 100", 100, 16, 10, 8, 16, true, u"16 tapahtumaa"_s},
        {"5 000 in a column of 84", 84, 5000, 10, 8, 16, true, u"5000"_s},
        {"200 in a column of 150, the hour in the middle", 150, 200, 16, 12, 20, false, u"200 tapahtumaa"_s},
        {"200 in a column of 620, the hour in the middle", 620, 200, 16, 12, 20, false, u"200 tapahtumaa"_s},
        {"200 in a column of 150 under the upward triangle", 150, 200, 16, 16, 24, false, u"200"_s},
        {"200 in a column of 620 under the upward triangle", 620, 200, 16, 16, 24, false, u"200 tapahtumaa"_s},
        {"200 in a column of 150 over the downward triangle", 150, 200, 16, 9, 17, true, u"200"_s},
        {"200 in a column of 620 over the downward triangle", 620, 200, 16, 9, 17, true, u"200 tapahtumaa"_s},
        {"5 000 in a column of 84 under the upward triangle", 84, 5000, 16, 16, 24, false, u"5000"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Forty events of the night before the shown hours, five an hour, then the crowded hour,
        // then the evening.
        QStringList rivit;
        for (int i = 0; i < 40; ++i) {
            rivit << u"%1:%2–%1:%3 • Aamu %4"_s.arg(i / 5, 2, 10, QChar(u'0')).arg(i % 5 * 10, 2, 10, QChar(u'0')).arg(i % 5 * 10 + 5, 2, 10, QChar(u'0')).arg(i);
        }
        for (int i = 0; i < c.maara; ++i) {
            rivit << u"%1:%2–%1:%3 • Tungos %4"_s.arg(c.tunti).arg(i % 59, 2, 10, QChar(u'0')).arg(i % 59 + 1, 2, 10, QChar(u'0')).arg(i);
        }
        rivit << u"18:00–19:00 • Ilta"_s;
        PaivaTapahtumaMalli m = malli(rivit.join(u'\n'), {c.leveys, 301});
        m.Aseta_alkuJaLoppuaika(c.alku, c.loppu);
        Tallenne t(m, app);
        EXPECT_TRUE(m.siirtokolmioYlos);
        EXPECT_EQ(m.siirtokolmioAlas, c.alas);
        const auto taytot = t.alusta.lajia(Piirto::PyoreaTaytto);
        for (const Piirto &p : taytot) {
            EXPECT_GT(p.leveys, 0);
        }
        QStringList tekstit;
        for (const Piirto &p : t.alusta.lajia(Piirto::Teksti)) {
            tekstit << p.teksti;
        }
        if (c.teksti.isEmpty()) {
            EXPECT_EQ(taytot.size(), std::size_t(41 + c.maara));
            EXPECT_FALSE(tekstit.join(u' ').contains(u"tapahtuma"_s));
            continue;
        }
        // The morning, the evening and the box of the crowded hour drawn last, and nothing of its events.
        ASSERT_EQ(taytot.size(), 42u);
        EXPECT_FALSE(tekstit.join(u' ').contains(u"Tungos"_s));
        const Piirto &tungos = taytot.back();
        const QRectF laatikko(tungos.x, tungos.y, tungos.leveys, tungos.korkeus);
        EXPECT_EQ(tungos.vari, valkoinen);
        EXPECT_GE(laatikko.left(), 3);
        EXPECT_LE(laatikko.right(), c.leveys - 3);
        // Over the crowded hour's row unless a triangle there moves it: at least a line high.
        EXPECT_GE(laatikko.height(), 13 + 8);
        for (const Piirto &kolmio : t.alusta.lajia(Piirto::Monikulmio)) {
            EXPECT_FALSE(laatikko.intersects(kolmio.monikulmio.boundingRect())) << "clear of the scroll triangle";
        }
        // Its text, on one line inside it, ink and all.
        const auto teksti = std::ranges::find(t.alusta.piirrot, c.teksti, &Piirto::teksti);
        ASSERT_NE(teksti, t.alusta.piirrot.end()) << tekstit.join(u'|').toStdString();
        EXPECT_EQ(teksti->laji, Piirto::Teksti);
        EXPECT_GE(teksti->x, laatikko.left() + 3);
        EXPECT_LE(teksti->oikea, laatikko.right() - 3);
        EXPECT_GE(teksti->y - 13, laatikko.top());
        EXPECT_LT(teksti->y, laatikko.bottom());
    }
}

TEST(PaivaTapahtumaMalli, PicturesAtTheirHours)
{
    const App app;
    PaivaTapahtumaMalli m = malli();
    m.Aseta_alkuJaLoppuaika(7, 15);
    QImage kuva(300, 150, QImage::Format_ARGB32);
    kuva.fill(Qt::red);
    for (const qint64 tunti : {7, 6, 5}) {
        PaivaTapahtumaKuva k;
        k.Kuva = kuva;
        k.AloitusTunti = tunti;
        m.KuvaTieto.append(k);
    }
    m.KuvaTieto.append(PaivaTapahtumaKuva {}); // no picture: skipped
    Tallenne t(m, app);
    const auto kuvat = t.alusta.lajia(Piirto::Kuva);
    ASSERT_EQ(kuvat.size(), 3u);
    const double r = 300.0 / 9;
    EXPECT_NEAR(kuvat[0].y, r, 1e-9);
    EXPECT_NEAR(kuvat[1].y, 0, 1e-9);
    EXPECT_NEAR(kuvat[2].y, -r, 1e-9);
    for (const Piirto &p : kuvat) {
        EXPECT_EQ(p.leveys, 150);
        EXPECT_EQ(p.korkeus, 75);
    }

    // The band of each picture spans the whole width; the earliest of overlapping ones wins.
    EXPECT_EQ(m.MinkaKuvanAluellaOllaan(0, 40), 0);
    EXPECT_EQ(m.MinkaKuvanAluellaOllaan(149, 33), 0); // top 33 (33.33 truncated)
    EXPECT_EQ(m.MinkaKuvanAluellaOllaan(10, 20), 1);
    EXPECT_EQ(m.MinkaKuvanAluellaOllaan(10, 108), 0); // bottom 75 + 33
    EXPECT_EQ(m.MinkaKuvanAluellaOllaan(10, 109), -1);
}

// A day read from the store keeps its events' lines as the pieces they are written from and
// makes no string of each; it shows, counts, looks up and draws as the same day read from its
// display text line by line: the same lines, colours, entries and hour counts, each row's text
// and starts, and the same picture at several widths and hours, for an hour holding 1, 3, 12,
// 200 and 100 000 imported events, with and without descriptions, beside lines of every kind
// (a message, an all-day entry, a colour, a TAB in a text or a colour, a start with a bullet or a
// dash, a line break mark, an event past midnight).
TEST(PaivaTapahtumaMalli, ADayReadFromTheStoreIsTheDayReadFromItsText)
{
    const QStringList muut {
        u"09:00†Värillinen†0†0†0†PT30M†v1|&hFF8000†Kuvaus"_s,
        u"11:00†Sarkain\t&h00FF00†0†0†0†PT1H†s1†Kuvaus\tsarkaimin"_s,
        u"11:30†Värin sarkain†0†0†0†PT1H†s2|&hFF0000\tx†"_s,
        u"12 • 00†Luoti†0†0†0†PT1H†l1†"_s,
        u"13–00†Viiva†0†0†0†PT1H†d1†"_s,
        u"14:00†Kaksi\\nriviä†0†0†0†PT1H†k1|&h99CCFF†"_s,
        u"23:30†Yö†0†0†0†PT2H†y1†"_s,
        u"†Koko päivän juttu†0†0†0†P1D†a1†"_s,
    };
    const platform::Date paiva(2099, 3, 5);
    const QString avain = u"20990305¶Päivän viesti¶"_s;
    for (const int maara : {1, 3, 12, 200, 100000}) {
        for (const bool kaikkiaLajeja : {false, true}) {
            for (const bool selitykset : {false, true}) {
                SCOPED_TRACE(testing::Message() << maara << " events, other lines " << kaikkiaLajeja << ", descriptions " << selitykset);
                QStringList merkinnat;
                for (int i = 0; i < maara; ++i) {
                    merkinnat
                        << u"10:%1†Yhteinen varaus %2†0†0†0†PT1H†%2-varaus@kalenteri.example†Varauksen %2 kuvaus"_s.arg(i % 4 * 15, 2, 10, QChar(u'0')).arg(i);
                }
                if (kaikkiaLajeja) {
                    merkinnat = muut + merkinnat;
                }
                App app;
                app.paivittaisetViikkoKaleen = true;
                app.naytaSelitysTapahtumakentalla = selitykset;
                ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(avain + merkinnat.join(u'‡')));
                PaivaTapahtumaMalli osina;
                osina.kalenterinPaivays = paiva;
                osina.merkitseTapahtumat(app);
                PaivaTapahtumaMalli tekstina;
                tekstina.lueNayttorivit(store::palautaPaivaTapahtumat(app, paiva, true, app.naytaVanhatPaivatapahtumat, true, false, false));

                ASSERT_EQ(osina.paivittaistapahtumat(), tekstina.paivittaistapahtumat());
                EXPECT_EQ(osina.tapahtumaVarit(), tekstina.tapahtumaVarit());
                EXPECT_EQ(osina.aikaanSidottujenVarit(), tekstina.aikaanSidottujenVarit());
                EXPECT_EQ(laskuri(osina), laskuri(tekstina));
                // Each event line shows its entry as the store holds it, in the record's order.
                QStringList merkitty;
                for (const QString &merkinta : osina.tapahtumaMerkinnat()) {
                    if (!merkinta.isEmpty()) {
                        merkitty << merkinta;
                    }
                }
                const QString tietue = app.tapahtumavarasto.tietue(paiva).toString();
                EXPECT_EQ(merkitty, tietue.section(u'¶', 2).split(u'‡').filter(QRegularExpression(u"^[^†]"_s)));
                EXPECT_EQ(merkitty.size(), maara + (kaikkiaLajeja ? muut.size() - 1 : 0));
                const QList<qint64> tunnit = maara > 200 ? QList<qint64> {-1, 9, 10, 11, 23} : QList<qint64> {-1, 0, 9, 10, 11, 12, 13, 14, 22, 23, 24};
                for (const qint64 tunti : tunnit) {
                    SCOPED_TRACE(tunti);
                    EXPECT_EQ(osina.PalautaTapahtumaKysytyltaHetkelta(tunti), tekstina.PalautaTapahtumaKysytyltaHetkelta(tunti));
                    EXPECT_EQ(osina.PalautaTapahtumanAlkuJaTietoHetkelta(tunti), tekstina.PalautaTapahtumanAlkuJaTietoHetkelta(tunti));
                }
                for (const int leveys : {90, 150, 620}) {
                    for (const auto &[alku, loppu] : {std::pair {8, 16}, std::pair {0, 24}, std::pair {10, 12}}) {
                        SCOPED_TRACE(testing::Message() << leveys << " wide, hours " << alku << " to " << loppu);
                        for (PaivaTapahtumaMalli *m : {&osina, &tekstina}) {
                            m->kangas = QSize(leveys, 301);
                            m->naytaTapahtumienPohjaVari = true;
                            m->Aseta_alkuJaLoppuaika(alku, loppu);
                        }
                        const Tallenne a(osina, app);
                        const Tallenne b(tekstina, app);
                        EXPECT_EQ(a.kuva, b.kuva);
                        EXPECT_EQ(osina.siirtokolmioYlos, tekstina.siirtokolmioYlos);
                        EXPECT_EQ(osina.siirtokolmioAlas, tekstina.siirtokolmioAlas);
                    }
                }
            }
        }
    }
}
