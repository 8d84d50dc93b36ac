/*
 * Checks the model of a calendar's day block from its small parts up: text assembly, word wrap and
 * line placing as free functions, then the whole model, its layouts, the blocks kept between uses,
 * and the context menu. A typical model test pins the clock, builds a block with its own App, sets
 * switches, sets a day and marks it, and compares the assembled text or the layout. The model
 * reads the App live, so some switches act at the next text or layout, while names and holidays
 * change at the next marking. Layouts take a measure that gives six pixels a character, so that
 * places can be worked out by hand, or none, and then the drawing layer's widths count.
 */
#include "canvases/paivakalenterimalli.h"

#include "almanac/auringonnousu.h"
#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/kuunvaihekuva.h"
#include "common/printers.h"
#include "platform/clock.h"
#include "common/otherprogram.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/painting.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace paivakalenteri;
using platform::Date;

namespace
{

// The lists that start-up builds before any calendar opens.
void almanakkaValmiiksi()
{
    // Each Lohko comes through here, so this runs many times in one process. The election list is
    // filled while it is empty and left alone after that; the two calls above the check run on
    // every pass.
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
}

// Holds the program's clock at noon of a day for the life of the object.
class Kello
{
public:
    // Noon is the default hour. Tests with events pass 8, which puts the clock before their 09:00
    // event on the same day.
    explicit Kello(const QDate &paiva, int tunti = 12)
    {
        // The moment is captured by value, so the clock function goes on working after the
        // constructor's argument is gone.
        platform::clock::setNow([hetki = QDateTime(paiva, QTime(tunti, 0))] {
            return hetki;
        });
    }
    ~Kello()
    {
        // Hands over an empty function instead of the one in force before, so pins do not nest:
        // the end of an inner Kello would also end the pin of an outer one.
        platform::clock::setNow({});
    }
    // A copy's destructor would drop the pin while the first object still lives, hence no copying.
    Kello(const Kello &) = delete;
    Kello &operator=(const Kello &) = delete;
};

// Every character 6 pixels wide, whatever the font: widths that a test can count.
double merkkileveys(const QString &teksti, const QString &, double, bool)
{
    // Font, size and weight play no part, so heading and body count alike. The size is in UTF-16
    // units: "Su   31.3." is 10 units and 60 wide, while an emoji outside the basic plane counts
    // twice.
    return 6.0 * double(teksti.size());
}

// Word widths of the counting measure.
QList<double> pituudet(const QStringList &sanalista)
{
    QList<double> tulos;
    for (const QString &s : sanalista) {
        // An empty word, which two blanks in a row leave behind, is given 6 instead of 0, the
        // width of one character.
        tulos.append(s.isEmpty() ? 6.0 : 6.0 * double(s.size()));
    }
    return tulos;
}

// Goes the whole way of a wrap: splits the text into words, measures them and breaks them into
// lines, with 6 as the width of the blank.
QStringList rivitaTeksti(const QString &teksti, double leveys)
{
    const QStringList s = sanat(teksti);
    return rivita(s, pituudet(s), 6, leveys);
}

// Test fixture in which "lohko." reaches the App and the helper paiva(), and "lohko->" the model.
// The App is declared first because the model is built on it: members are made in this order and
// destroyed in the reverse one, so the App outlives the model.
struct Lohko {
    App app;
    // Held by pointer so that the constructor's body can build the almanac lists first; a plain
    // member would be constructed before that body runs.
    std::unique_ptr<PaivaKalenteriMalli> malli;

    Lohko()
    {
        almanakkaValmiiksi();
        malli = std::make_unique<PaivaKalenteriMalli>(app);
    }
    PaivaKalenteriMalli &operator*()
    {
        return *malli;
    }
    PaivaKalenteriMalli *operator->()
    {
        return malli.get();
    }
    // Sets the date first and marks after it, as the marks are those of the date in force.
    // Switches that decide what is marked, such as the shown name day calendars, go before this
    // call or need another Merkitse_kaikki() after it.
    void paiva(int d, int m, int y)
    {
        malli->Aseta_kalenteriPaivays(d, m, y);
        malli->Merkitse_kaikki();
    }
};

// Identifier field of the stored test events; in a record it follows the duration.
const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;

} // namespace

// --- Text assembly --------------------------------------------------------------------------

TEST(PaivaKalenteriTeksti, NameDayGroupsAndTheirSeparators)
{
    struct Case {
        const char *name;
        // Finnish, Swedish and Orthodox names, in this order; an empty text stands for a calendar
        // with nothing to show.
        QStringList nimet;
        qint64 erotin;
        QString expected;
    };
    const QString f = u"Aada, Auli"_s;
    const QString s = u"Ada"_s;
    const QString o = u"Daniel"_s;
    // The first group that has names gets no separator. The Orthodox group keeps its own double
    // mark even when the Swedish one is missing: Finnish and Orthodox with choice 3 give "••"
    // between them, not "•".
    const Case cases[] = {
        {"three calendars, bullets", {f, s, o}, 0, u"Aada, Auli\n • Ada\n •• Daniel"_s},
        {"three calendars, empty lines", {f, s, o}, 1, u"Aada, Auli\n\nAda\n\nDaniel"_s},
        {"three calendars, dashes", {f, s, o}, 2, u"Aada, Auli\n—\nAda\n—\nDaniel"_s},
        {"three calendars, dot lines", {f, s, o}, 3, u"Aada, Auli\n•\nAda\n••\nDaniel"_s},
        {"Finnish and Orthodox take B", {f, {}, o}, 3, u"Aada, Auli\n••\nDaniel"_s},
        {"Swedish and Orthodox", {{}, s, o}, 0, u"Ada\n •• Daniel"_s},
        {"Finnish and Swedish", {f, s, {}}, 0, u"Aada, Auli\n • Ada"_s},
        {"Orthodox alone", {{}, {}, o}, 0, u"Daniel"_s},
        {"none", {{}, {}, {}}, 0, QString()},
        {"a value above 3 counts as 3", {f, s, {}}, 9, u"Aada, Auli\n•\nAda"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The choice number goes through nimipaivaErottimet() first, which yields the pair of
        // separators that the text is built with. The number 9 must give the same pair as 3.
        EXPECT_EQ(nimipaivaTeksti({c.nimet[0], c.nimet[1], c.nimet[2]}, nimipaivaErottimet(c.erotin)), c.expected);
    }
}

// After the names comes one line feed when there is no sunrise line, or two and the line itself.
// Holidays, recurring days and events each put two line feeds before themselves. So "Irma" with a
// holiday is "Irma", one feed, two feeds, "Pääsiäinen": three in a row, seen as two empty lines.
TEST(PaivaKalenteriTeksti, PiecesInTheirOrder)
{
    struct Case {
        const char *name;
        Tekstiosat osat;
        QString expected;
    };
    const std::array<QString, 3> nimet {u"Irma"_s, {}, {}};
    // An events field that is set but empty differs from one left out: the set one still adds its
    // two line feeds, giving "Irma" and three feeds, whereas a block with no fields at all comes
    // to a single feed.
    const Case cases[] = {
        {"no sunrise line: one line feed, so two empty lines before the holidays",
            {.nimiPaivaNimet = nimet, .pyhapaivanNimi = u"Pääsiäinen"_s},
            u"Irma\n\n\nPääsiäinen"_s},
        {"sunrise line", {.nimiPaivaNimet = nimet, .auringonnousu = u"☼  6:45  19:36"_s}, u"Irma\n\n☼  6:45  19:36"_s},
        {"recurring days after the holidays",
            {.nimiPaivaNimet = nimet, .pyhapaivanNimi = u"Ystävänpäivä"_s, .merkkipaivat = u"Äidin syntymäpäivä"_s},
            u"Irma\n\n\nYstävänpäivä\n\nÄidin syntymäpäivä"_s},
        {"events on but none: the block ends in two line feeds", {.nimiPaivaNimet = nimet, .tapahtumat = QString()}, u"Irma\n\n\n"_s},
        {"nothing at all", {}, u"\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kokoaTeksti(c.osat), c.expected);
    }
}

// In the store's text a carriage return parts the entries, and it comes out as a line feed, the
// last one included. A line feed inside an entry turns into a blank; were it kept, one entry would
// look like two.
TEST(PaivaKalenteriTeksti, RecurringDayTexts)
{
    EXPECT_EQ(merkkipaivaTekstit(u"Annan synttärit\rHääpäivä\r"_s), u"Annan synttärit\nHääpäivä\n"_s);
    EXPECT_EQ(merkkipaivaTekstit(u"Kaksi\nriviä"_s), u"Kaksi riviä"_s);
    EXPECT_EQ(merkkipaivaTekstit(QString()), QString());
}

// --- Word wrap ------------------------------------------------------------------------------

TEST(PaivaKalenteriRivitys, Lines)
{
    struct Case {
        const char *name;
        QString teksti;
        double leveys;
        QStringList expected;
    };
    // At width 40, "aa " and "bb " take 36 and a third word would make 54, so the line breaks
    // after two. A word of twelve characters needs 78 with its blank and fits no line of 40, so it
    // stands alone. The break word is matched as a word, so the same characters typed into a text
    // break the line too.
    const Case cases[] = {
        // Each word counts its blank: "aa bb cc" is 3 × (12 + 6) = 54 wide.
        {"fits exactly", u"aa bb cc"_s, 54, {u"aa bb cc"_s}},
        {"the blank after the last word counts", u"aa bb cc"_s, 53, {u"aa bb"_s, u"cc"_s}},
        {"wraps before the word that overflows", u"aa bb cc dd ee"_s, 40, {u"aa bb"_s, u"cc dd"_s, u"ee"_s}},
        {"line feeds end lines", u"aa\nbb"_s, 200, {u"aa"_s, u"bb"_s}},
        {"two line feeds give an empty line", u"aa\n\nbb"_s, 200, {u"aa"_s, QString(), u"bb"_s}},
        {"a bullet line keeps its leading blank", u"aa\n • bb"_s, 200, {u"aa"_s, u" • bb"_s}},
        {"a wide word in the middle gets a line of its own", u"aa bbbbbbbbbbbb cc dd"_s, 40, {u"aa"_s, u"bbbbbbbbbbbb"_s, u"cc dd"_s}},
        {"a wide first word", u"bbbbbbbbbbbb cc"_s, 40, {u"bbbbbbbbbbbb"_s, u"cc"_s}},
        {"a wide last word after a line feed: no empty line before it", u"aa\nbbbbbbbbbbbb"_s, 40, {u"aa"_s, u"bbbbbbbbbbbb"_s}},
        {"a wide last word after others", u"aa bbbbbbbbbbbb"_s, 40, {u"aa"_s, u"bbbbbbbbbbbb"_s}},
        {"the break word in a text breaks the line", u"aa <\\r> bb"_s, 200, {u"aa"_s, u"bb"_s}},
        {"two blanks keep an empty word", u"aa  bb"_s, 200, {u"aa  bb"_s}},
        {"a trailing line feed gives an empty last line", u"aa\n"_s, 200, {u"aa"_s, QString()}},
        {"only a line feed", u"\n"_s, 200, {QString(), QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rivitaTeksti(c.teksti, c.leveys), c.expected);
    }
}

// The words come out as if each line feed were replaced by the break word with a blank on either
// side and the text then split at blanks. Two feeds in a row therefore leave an empty word between
// two break words, which the wrap shows as an empty line. The leading blank of a bullet line
// survives in the same way.
TEST(PaivaKalenteriRivitys, WordsOfTheWorkingText)
{
    EXPECT_EQ(sanat(u"a b\n\nc"_s), (QStringList {u"a"_s, u"b"_s, u"<\\r>"_s, QString(), u"<\\r>"_s, u"c"_s}));
}

// The needed height is the top offset plus pitch times lines plus 5: 34 + 15 × 6 + 5 = 129, and 0
// + 14 × 1 + 5 = 19.
TEST(PaivaKalenteriRivitys, HeightAndSizes)
{
    EXPECT_EQ(vaadittavaKorkeus(34, 15, 6), 34 + 15 * 6 + 5);
    EXPECT_EQ(vaadittavaKorkeus(0, 14, 1), 19);

    // With scaling on, the sizes follow the width and the given 13 and 14 are ignored: text 258 /
    // 15 = 17.2, heading 258 / 14 = 18.4286. The tolerance below covers the rounding of 18.43.
    // Lines get 2 extra pixels instead of 1.
    const Koot skaalattu = koot(258, true, 13, 14);
    EXPECT_EQ(skaalattu.riviValinLisa, 2);
    EXPECT_DOUBLE_EQ(skaalattu.tekstinKoko, 17.2);
    EXPECT_NEAR(skaalattu.otsikonKoko, 18.43, 0.005);

    // With scaling off, the width has no effect and the two sizes come back as given.
    const Koot kiintea = koot(258, false, 13, 14);
    EXPECT_EQ(kiintea.riviValinLisa, 1);
    EXPECT_DOUBLE_EQ(kiintea.tekstinKoko, 13);
    EXPECT_DOUBLE_EQ(kiintea.otsikonKoko, 14);
}

TEST(PaivaKalenteriRivitys, AlignmentAndThreshold)
{
    // Two of the six lines are empty, since the threshold counts empty lines. The widths below
    // stand in the same order.
    const QStringList rivit {u"aa"_s, u"bbbb"_s, QString(), u"cc"_s, QString(), u"dd"_s};
    const QList<double> leveydet {12, 24, 0, 12, 0, 12};
    struct Case {
        const char *name;
        // Value from which the count of empty lines starts; below zero it makes the threshold come
        // later.
        int laskuri;
        // Number of empty lines after which lines go to the left edge; without a value there is no
        // such turn.
        std::optional<int> kynnys;
        qint64 tasaus;
        // Centred in 112: (112 − 12) / 2 = 50 for "aa", (112 − 24) / 2 = 44 for "bbbb", and 56 for
        // an empty line.
        QList<double> x;
        QList<bool> piirretaan;
        qsizetype mitattuja; // the centred lines, whose widths are asked for
    };
    // With threshold 2 the third line brings the count to 1 and the fifth to 2, and the fifth
    // itself already starts at 0. Starting at −1 with threshold 1 gives the same turn: 0 at the
    // third line, 1 at the fifth.
    const Case cases[] = {
        {"centred", 0, std::nullopt, 1, {50, 44, 56, 50, 56, 50}, {true, true, true, true, true, true}, 6},
        {"left", 0, std::nullopt, 0, {0, 0, 0, 0, 0, 0}, {true, true, true, true, true, true}, 0},
        {"threshold 2: left from the second empty line", 0, 2, 1, {50, 44, 56, 50, 0, 0}, {true, true, true, true, true, true}, 4},
        {"threshold 1: left from the first empty line", 0, 1, 1, {50, 44, 0, 0, 0, 0}, {true, true, true, true, true, true}, 2},
        {"count starting at −1 reaches the threshold later", -1, 1, 1, {50, 44, 56, 50, 0, 0}, {true, true, true, true, true, true}, 4},
        {"alignment 2 without threshold draws nothing", 0, std::nullopt, 2, {0, 0, 0, 0, 0, 0}, {false, false, false, false, false, false}, 0},
        {"alignment 2 with threshold draws the lines past it", 0, 1, 2, {0, 0, 0, 0, 0, 0}, {false, false, true, true, true, true}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qsizetype mitattuja = 0;
        const auto mittaa = [&](const QString &rivi) {
            ++mitattuja;
            // Finds the width by the line's text. Both empty lines hit the first empty entry,
            // which is harmless here because equal texts have equal widths.
            return leveydet.value(rivit.indexOf(rivi));
        };
        // The last three numbers are the block's width, the top offset and the line pitch; the
        // first line's y is one pitch below the offset, 30 + 15 = 45.
        const QList<Rivi> paikat = rivienPaikat(rivit, mittaa, c.laskuri, c.kynnys, c.tasaus, 112, 30, 15);
        // Lines that start at the left edge must not be measured at all, as their place does not
        // depend on their width.
        EXPECT_EQ(mitattuja, c.mitattuja);
        // Stops the test on a wrong count, because the loop below indexes the expected lists by
        // the line's number.
        ASSERT_EQ(paikat.size(), rivit.size());
        for (qsizetype i = 0; i < paikat.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(paikat[i].teksti, rivit[i]);
            EXPECT_DOUBLE_EQ(paikat[i].y, 30 + 15 * double(i + 1));
            EXPECT_EQ(paikat[i].piirretaan, c.piirretaan[i]);
            // For a line that is not drawn its x has no meaning, and the zeros in those rows of
            // the table are not compared.
            if (paikat[i].piirretaan) {
                EXPECT_DOUBLE_EQ(paikat[i].x, c.x[i]);
            }
        }
    }
}

// --- State and marks ------------------------------------------------------------------------

// The measure keeps the fonts it met; each width is still the drawing layer's for its own font.
TEST(PaivaKalenteriRivitys, FontMeasureGivesTheDrawingLayersWidths)
{
    struct Mitattava {
        const char *nimi;
        QString fontti;
        double koko;
        bool lihavoitu;
        QString teksti;
    };
    // The rows vary one property at a time, so a measure that left the weight, the size or the
    // family out of its key would return another row's width. 11 and 11.4 come to the same pixel
    // size. The last row returns to the first font after others were used.
    const Mitattava mitattavat[] = {
        {"system font", u"System"_s, 11, false, u"Päivän tapahtumat"_s},
        {"the same, bold", u"System"_s, 11, true, u"Päivän tapahtumat"_s},
        {"a size rounding to the same pixels", u"System"_s, 11.4, false, u"Päivän tapahtumat"_s},
        {"a larger size", u"System"_s, 24, false, u"Päivän tapahtumat"_s},
        {"a named family", u"DejaVu Sans"_s, 11, false, u"Päivän tapahtumat"_s},
        {"the first font again, another text", u"System"_s, 11, false, u"Vappu"_s},
    };
    // One measure serves all rows and both rounds. In the second round it has met every font
    // before, so what it kept is compared as well.
    const paivakalenteri::Mittari mittari = paivakalenteri::fonttiMittari();
    for (int kierros = 0; kierros < 2; ++kierros) {
        for (const Mitattava &m : mitattavat) {
            SCOPED_TRACE(m.nimi);
            // Compared exactly, without a tolerance: the kept width has to be the very number the
            // drawing layer computes.
            EXPECT_EQ(mittari(m.teksti, m.fontti, m.koko, m.lihavoitu),
                platform::painting::textWidth(platform::painting::pixelFont(m.fontti, m.koko, m.lihavoitu), m.teksti));
        }
    }
}

// The measure shared until the event loop turns is made again when the application font changes,
// which the system font of the blocks follows.
TEST(PaivaKalenteriRivitys, TheSharedMeasureFollowsTheApplicationFont)
{
    const QString teksti = u"Päivän tapahtumat"_s;
    // Makes its font anew at each call, so it follows the application font in force at that moment
    // and serves as the reference.
    const auto piirrettava = [&teksti] {
        return platform::painting::textWidth(platform::painting::pixelFont(u"System"_s, 14, false), teksti);
    };
    const QFont ennen = QGuiApplication::font();
    // This first use creates the shared measure under the old font. Without it the later
    // comparison could not catch a measure that had gone stale.
    EXPECT_EQ(paivakalenteri::kierroksenMittari()(teksti, u"System"_s, 14, false), piirrettava());
    // No event loop turns between the two uses, so the measure made above would still be the
    // shared one if the font change did not replace it.
    QGuiApplication::setFont(QFont(u"DejaVu Serif"_s));
    const double serif = piirrettava();
    EXPECT_EQ(paivakalenteri::kierroksenMittari()(teksti, u"System"_s, 14, false), serif);
    // The application font belongs to the whole process; left changed, it would alter the widths
    // that later tests measure.
    QGuiApplication::setFont(ennen);
    EXPECT_NE(piirrettava(), serif) << "the fonts should differ for the test to tell";
}

// Values of a block on which no setter has been called and no layout made. The required height of
// 2 lasts until the first laskeAsettelu(), which writes its own result into the field.
TEST(PaivaKalenteriMalli, OpenDefaults)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    EXPECT_EQ(lohko->vaadittavaKorkeus, 2);
    EXPECT_EQ(lohko->tekstinFontti, u"Helvetica"_s);
    EXPECT_EQ(lohko->otsikkofontti, u"Helvetica"_s);
    EXPECT_TRUE(lohko->otsikkoFonttiBold);
    EXPECT_EQ(lohko->tekstiFontinKoko, 13);
    EXPECT_EQ(lohko->otsikkoFontinKoko, 14);
    EXPECT_EQ(lohko->tasaus, 1);
    EXPECT_TRUE(lohko->naytaPaivanNimet);
    EXPECT_EQ(lohko->ohutLinjavari, QColor(0xBC, 0xBC, 0xBC));
    // Index 0 is empty, so weekday numbers that run from 1 for Sunday to 7 for Saturday index the
    // list directly.
    EXPECT_EQ(lohko->paivanNimet, (QStringList {QString(), u"Su"_s, u"Ma"_s, u"Ti"_s, u"Ke"_s, u"To"_s, u"Pe"_s, u"La"_s}));
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2024, 3, 5));
}

// The second argument of LisaaKalenteripaivaukseen() picks the unit: 0 days, 1 months, 2 years; 3
// leaves the date as it was.
TEST(PaivaKalenteriMalli, DateOperations)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko->Aseta_kalenteriPaivays(1, 3, 2024);
    lohko->LisaaKalenteripaivaukseen(5, 3);
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2024, 3, 1));
    // One day back from 1 March lands on 29 February, as 2024 is a leap year. The steps that
    // follow build on this date: eleven months on is 29 January 2025, a year back 29 January 2024.
    lohko->LisaaKalenteripaivaukseen(-1, 0);
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2024, 2, 29));
    lohko->LisaaKalenteripaivaukseen(11, 1);
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2025, 1, 29));
    lohko->LisaaKalenteripaivaukseen(-1, 2);
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2024, 1, 29));
    // A day past the month's end is carried over, not refused: 32 December 2024 becomes 1 January
    // 2025.
    lohko->Aseta_kalenteriPaivays(32, 12, 2024);
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2025, 1, 1));

    // Setting a date clears the highlight of a found day, even when the date set is the one the
    // block already shows, so the highlight has to be switched on after the date.
    lohko->naytaLoytoVari = true;
    lohko->Aseta_kalenteriPaivays(29, 1, 2024);
    EXPECT_FALSE(lohko->naytaLoytoVari);

    // The caller gets a date of its own: changing its day below must not move the block.
    Date kopio = lohko->KerroPaivaysTiedot();
    EXPECT_EQ(kopio.toQDate(), QDate(2024, 1, 29));
    EXPECT_EQ(kopio.hour(), 12); // the current time of day
    kopio.setDay(3);
    EXPECT_EQ(lohko->kalenterinPaivays.toQDate(), QDate(2024, 1, 29));

    // Counts how many of its three arguments are true.
    EXPECT_EQ(PaivaKalenteriMalli::laskeTotuusarvojenSumma(true, false, true), 2);
    EXPECT_EQ(PaivaKalenteriMalli::laskeTotuusarvojenSumma(false, false, false), 0);
}

// Names are filled into three slots, Finnish, Swedish and Orthodox, at marking time and by the
// year shown as well as the day.
TEST(PaivaKalenteriMalli, NameDaysOfTheShownCalendars)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko->Aseta_nimipaivanaytto(true, true, true);
    lohko.paiva(31, 3, 2024);
    // Aamos joins the Finnish list only in 2025; the Swedish names keep their stored order.
    EXPECT_EQ(lohko->nimiPaivaNimet[0], u"Irma, Irmeli"_s);
    EXPECT_EQ(lohko->nimiPaivaNimet[1], u"Amos, Irma, Irmelin"_s);
    // This calendar is switched on, yet the day has no names in it, so its slot is empty.
    EXPECT_EQ(lohko->nimiPaivaNimet[2], QString());
    lohko.paiva(31, 3, 2025);
    EXPECT_EQ(lohko->nimiPaivaNimet[0], u"Aamos, Irma, Irmeli"_s);

    // Switching a calendar off takes effect at the next marking, which must empty the slot and not
    // leave the names of the earlier marking in it.
    lohko->Aseta_nimipaivanaytto(true, false, true);
    lohko->Merkitse_kaikki();
    EXPECT_EQ(lohko->nimiPaivaNimet[1], QString());

    lohko->Aseta_nimipaivanaytto(false, false, false);
    lohko->Merkitse_kaikki();
    EXPECT_EQ(lohko->nimiPaivaNimet, (std::array<QString, 3> {}));
}

// The block's names and flag of the day (step order, set and add, year limits).
TEST(PaivaKalenteriMalli, HolidayNamesAndFlag)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    struct Case {
        const char *name;
        QDate day;
        QString expected;
        bool flag;
    };
    // Several rows stand in pairs on either side of a year in which a rule changes, such as
    // Midsummer 1954 and 1955 or Father's Day 1978 and 1979. Names are joined with a comma, but
    // the start of summer time comes after a line feed. Ascension Day 1802 is counted from Easter
    // on 18 April: 39 days later is 27 May, not from the improved calendar's 25 April.
    const Case cases[] = {
        {"plain day", {2021, 8, 3}, QString(), false},
        {"set then add", {1978, 5, 14}, u"Äitienpäivä, Helluntai"_s, true},
        {"remembrance day and Whit Sunday", {2016, 5, 15}, u"Kaatuneiden muistopäivä, Helluntai"_s, true},
        {"Easter and summer time", {2024, 3, 31}, u"Pääsiäinen\nKesäaika alkaa"_s, false},
        {"summer time ends on an election day", {2008, 10, 26}, u"Kesäaika päättyy, Kunnallisvaalit"_s, true},
        {"All Saints' Day on a flag day", {2021, 11, 6}, u"Pyhäinpäivä, Ruotsalaisuuden päivä"_s, true},
        {"Shrove Sunday on Valentine's Day", {2021, 2, 14}, u"Laskiaissunnuntai, Ystävänpäivä"_s, false},
        {"list rows before the equinox", {2024, 3, 20}, u"Onnellisuuden päivä, Kevätpäivän tasaus"_s, false},
        {"Midsummer 1954", {1954, 6, 24}, u"Juhannus"_s, true},
        {"Midsummer Eve 1955", {1955, 6, 24}, u"Juhannusaatto"_s, true},
        {"Midsummer Day 1955", {1955, 6, 25}, u"Juhannuspäivä"_s, true},
        {"no Midsummer in 1927", {1927, 6, 24}, QString(), false},
        {"Nature Day 2016 without flag", {2016, 8, 27}, u"Suomen luonnon päivä"_s, false},
        {"Nature Day 2017 with flag", {2017, 8, 26}, u"Suomen luonnon päivä"_s, true},
        {"Father's Day 1978 without flag", {1978, 11, 12}, u"Isänpäivä"_s, false},
        {"Father's Day 1979 with flag", {1979, 11, 11}, u"Isänpäivä"_s, true},
        {"no Father's Day 1969", {1969, 11, 9}, QString(), false},
        {"remembrance day 1945", {1945, 5, 20}, u"Sankarivainajien muistopäivä, Helluntai"_s, true},
        {"remembrance day 1946", {1946, 5, 19}, u"Kaatuneiden muistopäivä"_s, true},
        {"Easter 1802 of the improved calendar", {1802, 4, 18}, u"Pääsiäinen (Parannetun kalenterin pääsiäinen 25.4.)"_s, false},
        {"the improved calendar's Easter gets no name", {1802, 4, 25}, QString(), false},
        {"Ascension Day 1802", {1802, 5, 27}, u"Helatorstai"_s, false},
        {"summer time 1942 starts", {1942, 4, 2}, u"Kesäaika alkaa"_s, false},
        {"summer time 1942 ends", {1942, 10, 4}, u"Kesäaika päättyy"_s, false},
        {"no summer time in 1960", {1960, 3, 27}, QString(), false},
        {"Independence Day", {2024, 12, 6}, u"Itsenäisyyspäivä"_s, true},
        {"a list row before its first year", {1918, 12, 6}, QString(), false},
        {"Kalevala Day", {2024, 2, 28}, u"Kalevalan päivä, suomalaisen kulttuurin päivä"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One block goes through all the rows, so each marking also has to replace the names and
        // the flag that the row before it left.
        lohko.paiva(c.day.day(), c.day.month(), c.day.year());
        EXPECT_EQ(lohko->pyhapaivanNimi, c.expected);
        EXPECT_EQ(lohko->liputuspaiva, c.flag);
    }
    // A flag day's mark does not stay on the next day.
    lohko.paiva(6, 12, 2024);
    lohko.paiva(3, 8, 2021);
    EXPECT_FALSE(lohko->liputuspaiva);
    EXPECT_EQ(lohko->pyhapaivanNimi, QString());
}

// The function answers for the date it is given, whatever the clock says, which is why no clock is
// pinned here. It leaves out holidays that are known by being a Sunday; a holiday of fixed date
// counts on a Sunday too, as 26 December 2021 does.
TEST(PaivaKalenteriMalli, HolidayTest)
{
    struct Case {
        const char *name;
        Date day;
        bool expected;
    };
    // The rows for 1900 and 2100 test the ends of the range: in 2100 Good Friday is no longer
    // given, while fixed dates, Midsummer Day and All Saints' Day still are. 26 June and 6
    // November are the latest dates those two can fall on.
    const Case cases[] = {
        {"Epiphany on a Saturday", Date(2024, 1, 6), true},
        {"Good Friday", Date(2024, 3, 29), true},
        {"Easter Monday", Date(2024, 4, 1), true},
        {"Ascension Day", Date(2024, 5, 9), true},
        {"Midsummer Day", Date(2024, 6, 22), true},
        {"All Saints' Day", Date(2024, 11, 2), true},
        {"Easter Sunday by weekday only", Date(2024, 3, 31), false},
        {"Whit Sunday by weekday only", Date(2024, 5, 19), false},
        {"Midsummer Eve", Date(2024, 6, 21), false},
        {"Christmas Eve", Date(2024, 12, 24), false},
        {"Boxing Day on a Sunday", Date(2021, 12, 26), true},
        {"May Day 1900", Date(1900, 5, 1), true},
        {"Independence Day 1900", Date(1900, 12, 6), true},
        {"no Good Friday in 2100", Date(2100, 3, 26), false},
        {"New Year 2100", Date(2100, 1, 1), true},
        {"Midsummer Day 2100", Date(2100, 6, 26), true},
        {"All Saints' Day 2100", Date(2100, 11, 6), true},
        {"leap day", Date(2024, 2, 29), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaivaKalenteriMalli::onkoTanaanPyhaPaiva(c.day), c.expected);
    }
}

TEST(PaivaKalenteriMalli, EventsAreMarkedOnlyWhenShown)
{
    const Kello kello(QDate(2025, 12, 16), 8);
    Lohko lohko;
    // A day's record is the date, the day's message and its events, parted by ¶. Inside an event †
    // parts the fields: start, title, three numbers, duration, identifier and description. The
    // line break in the message is stored as a backslash and an n.
    ASSERT_TRUE(
        lohko.app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶Muista maito\\nja leipä¶09:00†Hammaslääkäri†0†0†0†PT1H†"_s + id + u"†"_s));
    // A marker value: with the events switch off, marking must leave this field untouched, neither
    // filled nor cleared.
    lohko->paivittaistapahtumat = u"vanha"_s;
    lohko.paiva(16, 12, 2025);
    EXPECT_EQ(lohko->paivittaistapahtumat, u"vanha"_s);

    lohko->naytaPaivittaistapahtumat = true;
    lohko->Merkitse_kaikki();
    // Marking turns the stored break into a real line feed, and the end time comes from start and
    // duration: 09:00 plus PT1H is 10:00.
    EXPECT_EQ(lohko->paivittaistapahtumat, u"Muista maito\nja leipä\n09:00–10:00 • Hammaslääkäri"_s);
}

// --- The example days -----------------------------------------------------------------------

TEST(PaivaKalenteriMalli, EasterWithTheStartOfSummerTimeInAWeekHeader)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    // Chooses which of the App's two sunrise switches this block obeys: 0 is the planner's, 1 the
    // week header's.
    lohko->pre_an_nayta_index = 1;
    lohko->Aseta_nimipaivanaytto(true, true, true);
    lohko.paiva(31, 3, 2024);
    // The Orthodox calendar is on but has no names for the day, so no third group and no separator
    // for it appear.
    EXPECT_EQ(lohko->kokoaTeksti(), u"Irma, Irmeli\n • Amos, Irma, Irmelin\n\n\nPääsiäinen\nKesäaika alkaa"_s);

    // No new marking is needed after this: the sunrise switch is read when the text is put
    // together.
    lohko.app.pre_an_nayta[1] = true;
    // The expected line comes from the almanac itself, because its times depend on the App's
    // chosen place. The check below makes sure that it really is a line with the sun sign.
    const QString aurinko = auringonnousu::an_nousuJaLaskuStringina(Date(2024, 3, 31), lohko.app.pre_an_rivi);
    ASSERT_TRUE(aurinko.startsWith(u"☼"_s));
    EXPECT_EQ(lohko->kokoaTeksti(), u"Irma, Irmeli\n • Amos, Irma, Irmelin\n\n"_s + aurinko + u"\n\nPääsiäinen\nKesäaika alkaa"_s);

    // The planner's switch is not the header's.
    lohko.app.pre_an_nayta = {true, false};
    EXPECT_FALSE(lohko->kokoaTeksti().contains(u"☼"_s));

    lohko.app.pre_an_nayta[1] = true;
    const Asettelu a = lohko->laskeAsettelu(112, 300, merkkileveys);
    EXPECT_EQ(a.otsikkoTeksti, u"Su   31.3."_s);
    EXPECT_EQ(a.tekstinVari, lohko.app.viikkokalenteri.gvari_teksti_pyhaP); // a Sunday
    QStringList rivit;
    for (const Rivi &r : a.rivit) {
        rivit.append(r.teksti);
    }
    // 112 pixels hold 18 characters of the counting measure, the blank after the last word included.
    EXPECT_EQ(rivit.first(), u"Irma, Irmeli"_s);
    EXPECT_EQ(rivit.mid(rivit.size() - 3), (QStringList {QString(), u"Pääsiäinen"_s, u"Kesäaika alkaa"_s}));
    // With its last blank this line is 15 characters, 90 wide, and fits 112. "Irmelin" and its
    // blank would add 48 and make 138, so it moves to the next line.
    EXPECT_TRUE(rivit.contains(u" • Amos, Irma,"_s));
    EXPECT_TRUE(rivit.contains(u"Irmelin"_s));
}

// Two causes meet on this Sunday. The flag comes from the election, as the end of summer time on
// its own brings none.
TEST(PaivaKalenteriMalli, ElectionDay)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko->Aseta_nimipaivanaytto(true, true, false);
    lohko.paiva(26, 10, 2008);
    EXPECT_TRUE(lohko->liputuspaiva);
    EXPECT_EQ(lohko->kokoaTeksti(), u"Amanda, Manta, Niina, Nina\n • Amanda, Nina, Ninni\n\n\nKesäaika päättyy, Kunnallisvaalit"_s);
}

// A word wider than the block, a holiday name in a week header or a long word of a day's message,
// gets a line of its own and stands whole on it, with no hyphen: the next word starts a new line,
// and a wide last word after a line feed has no empty line before it. The same with the widths
// the drawing layer measures.
TEST(PaivaKalenteriMalli, AWordWiderThanTheBlockGetsALineOfItsOwnWhole)
{
    const Kello kello(QDate(2024, 3, 5));
    // At six pixels a character this word is 366 wide, almost four times the block's 96.
    const QString pitka = u"Lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas"_s;
    struct Tapaus {
        const char *name;
        bool viesti; // the planner with the day's message
        QStringList loppu; // the last lines
    };
    const Tapaus tapaukset[] = {
        {"a holiday name as the last word", false, {QString(), QString(), u"Europarlamenttivaalit"_s}},
        {"in the middle and last after a line feed", true, {u"aa"_s, pitka, u"bb cc"_s, pitka}},
    };
    for (const Tapaus &t : tapaukset) {
        // Both measures must give the same lines, so the behaviour cannot rest on the even widths
        // of the counting one.
        for (const bool piirtotaso : {false, true}) {
            SCOPED_TRACE(std::string(t.name) + (piirtotaso ? ", the drawing layer's widths" : ", counted widths"));
            // A new block and App for each run, as the switches and the stored message of one row
            // must not show in the next.
            Lohko lohko;
            if (t.viesti) {
                // The day's message and events need both switches in the planner: the App's and
                // the block's own.
                lohko.app.paivittaisetPaivyriin = true;
                lohko->naytaPaivittaistapahtumat = true;
                ASSERT_TRUE(lohko.app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240609¶aa "_s + pitka + u" bb cc\\n"_s + pitka + u"¶"_s));
            }
            lohko.paiva(9, 6, 2024);
            const Asettelu a = piirtotaso ? lohko->laskeAsettelu(96, 300) : lohko->laskeAsettelu(96, 300, merkkileveys);
            QStringList rivit;
            for (const Rivi &r : a.rivit) {
                rivit << r.teksti;
                // A line wider than the block starts at its left edge.
                if (r.teksti == pitka || r.teksti.startsWith(u"Europarlament"_s)) {
                    // Centring the long word would put it at (96 − 366) / 2 = −135 and cut off its
                    // beginning.
                    EXPECT_EQ(r.x, 0);
                }
            }
            // Keeps the start index of the comparison below from going under zero when there are
            // too few lines.
            ASSERT_GE(rivit.size(), t.loppu.size());
            EXPECT_EQ(rivit.mid(rivit.size() - t.loppu.size()), t.loppu);
        }
    }
}

// Finnish names alone are switched on, so the text is one name group, the two empty lines of a
// block without sunrise line, and the day's name as the almanac list has it.
TEST(PaivaKalenteriMalli, FlagDay)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko->Aseta_nimipaivanaytto(true, false, false);
    lohko.paiva(4, 6, 2024);
    EXPECT_TRUE(lohko->liputuspaiva);
    EXPECT_EQ(lohko->kokoaTeksti(), u"Toivo\n\n\nPuol. voim. lippuj. p."_s);
}

TEST(PaivaKalenteriMalli, PlannerDayWithEventsAndThreeCalendars)
{
    const Kello kello(QDate(2025, 12, 16), 8);
    Lohko lohko;
    // Name day tables of the test's own: the ordinary ones are loaded and one Orthodox row is put
    // in for December, so that all three calendars have names on this day. They have to be handed
    // to the block before paiva(), which reads the names.
    nimipaivatiedot::Nimipaivataulut taulut;
    nimipaivatiedot::lataaNimipaivat(taulut);
    nimipaivatiedot::taytaVektori(taulut, 12, nimipaivatiedot::Orto, u"1216\tDaniel\t\t"_s);
    lohko->asetaNimipaivaTaulut(&taulut);

    lohko.app.paivittaisetPaivyriin = true;
    lohko.app.pre_an_nayta[0] = true;
    // Recurring days are stored as month and day, a TAB and the text, parted by carriage returns.
    // The entry of the next day is there to show that it stays out of this one.
    lohko.app.merkkipaivat.mpSijoitaMerkkiPaivat(u"1216\tAnnan syntymäpäivä\r1217\tHuomenna"_s);
    ASSERT_TRUE(
        lohko.app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶Muista maito\\nja leipä¶09:00†Hammaslääkäri†0†0†0†PT1H†"_s + id + u"†"_s));

    lohko->naytaPaivittaistapahtumat = true;
    lohko->Aseta_nimipaivanaytto(true, true, true);
    lohko.paiva(16, 12, 2025);
    EXPECT_EQ(lohko->nimiPaivaNimet, (std::array<QString, 3> {u"Aada, Adele, Auli, Aulikki"_s, u"Ada, Adele"_s, u"Daniel"_s}));
    EXPECT_FALSE(lohko->liputuspaiva);

    const QString aurinko = auringonnousu::an_nousuJaLaskuStringina(Date(2025, 12, 16), lohko.app.pre_an_rivi);
    // The full order of a block: name days, sunrise line, recurring days, then the day's message
    // and its events. There is no holiday, and so no gap for one.
    const QString odotettu = u"Aada, Adele, Auli, Aulikki\n • Ada, Adele\n •• Daniel\n\n"_s + aurinko
        + u"\n\nAnnan syntymäpäivä\n\nMuista maito\nja leipä\n09:00–10:00 • Hammaslääkäri"_s;
    EXPECT_EQ(lohko->kokoaTeksti(), odotettu);

    // The planner without its events switch shows none.
    lohko.app.paivittaisetPaivyriin = false;
    // The App's switch works at the next text without new marks; it is put back on for the layout
    // below.
    EXPECT_FALSE(lohko->kokoaTeksti().contains(u"Hammaslääkäri"_s));
    lohko.app.paivittaisetPaivyriin = true;

    // With the sunrise line the events start at the left edge from the second empty line on;
    // the name days and the sunrise line stay centred.
    const Asettelu a = lohko->laskeAsettelu(400, 400, merkkileveys);
    ASSERT_EQ(a.kynnys, 2);
    QStringList vasemmalla;
    for (const Rivi &r : a.rivit) {
        if (r.x == 0) {
            vasemmalla.append(r.teksti);
        }
    }
    // The first empty line is still centred, at 200, so it is missing here. The second one brings
    // the count to the threshold of 2 and is the first at x 0.
    EXPECT_EQ(vasemmalla, (QStringList {QString(), u"Annan syntymäpäivä"_s, QString(), u"Muista maito"_s, u"ja leipä"_s, u"09:00–10:00 • Hammaslääkäri"_s}));
    // Three name lines, an empty line, the sunrise line, an empty line, the recurring day, an
    // empty line, two message lines and the event make 11.
    EXPECT_EQ(a.rivit.size(), 11);
    // "Aada, Adele, Auli, Aulikki" is 26 characters, 156 wide, and so starts at 122.
    EXPECT_EQ(a.rivit[0].x, (400 - 6.0 * 26) / 2);
}

// The block shows the store's texts of the day's recurring days, one per line: the part after a
// record's first TAB up to a second one.
TEST(PaivaKalenteriMalli, RecurringDaysAreTheStoresTextsOfTheDay)
{
    struct Case {
        const char *name;
        QString records;
        QString shown; // empty: the block adds nothing
    };
    // The part before the TAB has to equal the day's four digits as a whole: "01050" begins with
    // 0105 but belongs to another day.
    const Case cases[] = {
        {"a second TAB ends the text", u"0105\tA\tB"_s, u"A"_s},
        {"two entries of the day, in the list's order", u"0105\tSynttärit\r0104\tEilen\r0105\tHääpäivä"_s, u"Synttärit\nHääpäivä"_s},
        {"an entry without TAB adds nothing", u"0105"_s, QString()},
        {"an entry without text adds an empty line", u"0105\tA\r0105\t"_s, u"A\n"_s},
        {"another day's entry", u"01050\tA"_s, QString()},
    };
    Lohko lohko;
    lohko.paiva(5, 1, 2025);
    // The day's text without recurring days serves as the base, so the rows do not depend on the
    // names or holidays of 5 January.
    const QString ilman = lohko->kokoaTeksti();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list is emptied before each row, and the day is marked again after filling it,
        // because the block takes the recurring days in when it marks.
        lohko.app.merkkipaivat.mpTyhjennaMerkkiPaivaLista();
        lohko.app.merkkipaivat.mpSijoitaMerkkiPaivat(QStringView(c.records));
        lohko.paiva(5, 1, 2025);
        // When nothing is added, the two line feeds before the recurring days must be missing as
        // well.
        EXPECT_EQ(lohko->kokoaTeksti(), c.shown.isEmpty() ? ilman : ilman + u"\n\n"_s + c.shown);
    }
    // A line feed typed into a text keeps it on its line.
    lohko.app.merkkipaivat.mpTyhjennaMerkkiPaivaLista();
    // Here the month comes first and then the day, the other way round from paiva().
    lohko.app.merkkipaivat.mpLisaaMerkkiPaiva(1, 5, u"Kaksi\nriviä"_s);
    lohko.paiva(5, 1, 2025);
    EXPECT_EQ(lohko->kokoaTeksti(), ilman + u"\n\nKaksi riviä"_s);
}

// Descriptions are shown while the events' text has at most 250 characters; beyond that the
// block's text goes without them.
TEST(PaivaKalenteriMalli, LongEventTextsLoseTheirDescriptions)
{
    const Kello kello(QDate(2025, 12, 16), 8);
    Lohko lohko;
    lohko.app.paivittaisetPaivyriin = true;
    lohko.app.naytaSelitysTapahtumakentalla = true;
    lohko->naytaPaivittaistapahtumat = true;
    lohko->Aseta_nimipaivanaytto(false, false, false);
    // "09:00–10:00 • A" is 15 characters; with the line feed the description makes the text 251.
    const QString kuvaus(235, u'x');
    ASSERT_TRUE(lohko.app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s + kuvaus));
    lohko.paiva(16, 12, 2025);
    // The marked field still holds the long text with its description. The shortening happens when
    // the block's text is put together.
    EXPECT_EQ(lohko->paivittaistapahtumat.size(), 251);
    EXPECT_TRUE(lohko->kokoaTeksti().endsWith(u"\n\n09:00–10:00 • A"_s));

    // 250 characters keep the description.
    lohko.app.tapahtumavarasto.poistaTapahtumamerkinta(u"20251216"_s);
    // One character less: 15 + 1 + 234 = 250, just within the limit. No new marking follows, so
    // the text must take up the changed record by itself.
    ASSERT_TRUE(lohko.app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s + kuvaus.left(234)));
    EXPECT_TRUE(lohko->kokoaTeksti().endsWith(kuvaus.left(234)));
}

// --- Layout -----------------------------------------------------------------------------------

// The lines a paint lays a day out in with the drawing layer's widths, which it keeps and measures
// a word at a time, are those of a wrap that measures every word and line as Qt does, in fonts
// with and without kerning, ligatures and contextual forms: the same breaks, places and height.
TEST(PaivaKalenteriAsettelu, TheDrawingLayersLinesAreThoseOfQtsWidths)
{
    const Kello kello(QDate(2025, 12, 16), 8);
    Lohko lohko;
    lohko.app.paivittaisetPaivyriin = true;
    lohko.app.naytaSelitysTapahtumakentalla = true;
    lohko->naytaPaivittaistapahtumat = true;
    lohko->Aseta_nimipaivanaytto(true, true, true);
    // Texts in which the width of a whole differs most easily from the sum of its parts: kerning
    // pairs such as "AV" and "To", "ffi", a combining accent, emoji of several code units, and a
    // word too long for the narrowest block.
    const QStringList nimet = {u"Tungos 12345"_s,
        u"AVATAR office Tyyne Wanha"_s,
        u"Lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas"_s,
        u"Väinämöinen «ffi» — ½ € ✍ x́y"_s,
        u"🎉 Juhlat ❤️"_s,
        u"Palaveri: 10.5 % (A/B) \"laina\""_s};
    QStringList merkinnat;
    // Sixty events, one a minute from 10:00 to 10:59, going round the six titles. Every fourth has
    // a description with a stored line break in it.
    for (int i = 0; i < 60; ++i) {
        const QString kuvaus = i % 4 == 0 ? u"Kuvaus %1, joka on pitkä\\nja toisella rivillä"_s.arg(i) : QString();
        merkinnat << QStringList {u"10:%1"_s.arg(i, 2, 10, QChar(u'0')), nimet[i % nimet.size()], u"0"_s, u"0"_s, u"0"_s, u"PT0H30"_s, id, kuvaus}.join(u"†"_s);
    }
    // Events of one day are parted by ‡, their fields by †.
    ASSERT_TRUE(lohko.app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶Viesti¶"_s + merkinnat.join(u"‡"_s)));
    lohko.paiva(16, 12, 2025);
    // The reference measure: makes the font and asks Qt for the width at each call, keeping
    // nothing between calls.
    const Mittari qtnLeveydet = [](const QString &teksti, const QString &fontti, double koko, bool lihavoitu) {
        return QFontMetricsF(platform::painting::pixelFont(fontti, koko, lihavoitu)).horizontalAdvance(teksti);
    };
    // Writes a layout out as strings, the height first, so that one comparison covers the height
    // and the place, text and drawn state of each line, and a failure shows the line that differs.
    const auto rivit = [](const Asettelu &a) {
        QStringList tulos {QString::number(a.vaadittavaKorkeus)};
        for (const Rivi &r : a.rivit) {
            tulos << u"%1 %2 %3 %4"_s.arg(r.x).arg(r.y).arg(r.piirretaan).arg(r.teksti);
        }
        return tulos;
    };
    for (const QString &fontti : {u"Helvetica"_s, u"DejaVu Sans"_s, u"PT Sans"_s, u"Dancing Script"_s}) {
        for (const double leveys : {96.0, 258.0, 400.0}) {
            SCOPED_TRACE(QString(fontti + u' ' + QString::number(leveys)).toStdString());
            // The same block changes font from round to round, so lines kept for the previous font
            // must not be used again.
            lohko->Aseta_tekstinFontti(fontti);
            const QStringList odotettu = rivit(lohko->laskeAsettelu(leveys, 300, qtnLeveydet));
            // Guards against two layouts that agree because both lack the events: sixty events
            // need more than sixty lines.
            ASSERT_GT(odotettu.size(), 60);
            EXPECT_EQ(rivit(lohko->laskeAsettelu(leveys, 300)), odotettu);
        }
    }
}

// The blocks' texts and wraps are kept for the whole program, and a block of a crowded day made
// after its record changed shows the change, however the change was made, while nothing was
// looking: its text ends in the day's events as the store gives them now, and its lines are those
// of its text wrapped anew.
TEST(PaivaKalenteriAsettelu, AKeptCrowdedDayShowsEveryChangeOfItsRecord)
{
    const Kello kello(QDate(2025, 12, 16), 8);
    App app;
    // There is no Lohko here, so the almanac lists have to be built by hand before the first block
    // is made.
    almanakkaValmiiksi();
    app.paivittaisetPaivyriin = true;
    QStringList merkinnat;
    for (int i = 0; i < 600; ++i) {
        // Six hundred events, one a minute from 08:00 to 17:59. The running number fills both
        // places marked %3, so titles and identifiers are all different.
        merkinnat << u"%1:%2†Tungos %3†0†0†0†PT0H30†t%3†"_s.arg(8 + i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')).arg(i);
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶Viesti¶"_s + merkinnat.join(u"‡"_s) + u"\n20251217¶Huomenna¶"_s));
    const QString polku = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    const Mittari qtnLeveydet = [](const QString &teksti, const QString &fontti, double koko, bool lihavoitu) {
        return QFontMetricsF(platform::painting::pixelFont(fontti, koko, lihavoitu)).horizontalAdvance(teksti);
    };
    const auto rivit = [](const Asettelu &a) {
        QStringList tulos {QString::number(a.vaadittavaKorkeus)};
        for (const Rivi &r : a.rivit) {
            tulos << u"%1 %2 %3"_s.arg(r.x).arg(r.y).arg(r.teksti);
        }
        return tulos;
    };
    // A block of the day, as a planner opened on it makes one, laid out at two widths.
    const auto avaa = [&](const char *muutos) {
        SCOPED_TRACE(muutos);
        PaivaKalenteriMalli lohko(app);
        lohko.naytaPaivittaistapahtumat = true;
        lohko.Aseta_kalenteriPaivays(16, 12, 2025);
        lohko.Merkitse_kaikki();
        // Asks the store for the day's events at this moment, so a text kept from before a change
        // fails the comparison that follows.
        const QString tapahtumat = store::palautaPaivaTapahtumat(app, Date(2025, 12, 16), false, app.naytaVanhatPaivatapahtumat, false, false, false);
        EXPECT_TRUE(lohko.kokoaTeksti().endsWith(u"\n\n"_s + store::erikoismerkitReturneiksi(tapahtumat)));
        for (const double leveys : {258.0, 351.0}) {
            const QStringList pidetyt = rivit(lohko.laskeAsettelu(leveys, 300));
            // The first layout may use kept lines; the second is given a measure of its own and
            // serves as the reference.
            EXPECT_EQ(pidetyt, rivit(lohko.laskeAsettelu(leveys, 300, qtnLeveydet)));
            EXPECT_GT(pidetyt.size(), 600);
        }
        return lohko.kokoaTeksti();
    };
    const auto tietue = [&app] {
        return app.tapahtumavarasto.purettuTietue(Date(2025, 12, 16));
    };
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
        // Whether the change is to show in the text of 16 December.
        bool nakyy;
    };
    // The order counts: the changes pile up in one store, and each is compared with the text left
    // by the one before it. The first two must leave the day's text as it was.
    const Muutos muutokset[] = {
        {"ei muutosta", [] {}, false},
        {"toinen päivä", [&] {
             ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251217¶¶10:00†Sali†0†0†0†PT1H†s†"_s));
         }, false},
        {"päivän merkintä", [&] {
             ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20251216¶¶07:30†Aamukahvi†0†0†0†PT0H15†k†"_s));
         }, true},
        {"tapahtuma pois tuntiruudukosta", [&] {
             // Takes the record as it is now, with the earlier changes in it, and writes it back
             // one event shorter.
             store::PaivaTietue t = tietue();
             t.tapahtumat.removeFirst();
             ASSERT_TRUE(app.tapahtumavarasto.paivitaTapahtumaRivi(u"20251216", t));
         }, true},
        {"toinen ohjelma", [&] {
             // The store's own saving has to be finished first; a save still under way could write
             // over the file that is put in place below.
             ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
             store::PaivaTietue t = tietue();
             t.tapahtumat.removeLast();
             QString teksti = app.tapahtumavarasto.teksti();
             // Swaps the day's encoded record inside the store's whole text, so the file differs
             // from the store in this one day.
             teksti.replace(app.tapahtumavarasto.paivanTietue(Date(2025, 12, 16)), t.koodattu());
             testing_support::renamedOver(polku, teksti.toUtf8());
             ASSERT_TRUE(app.tapahtumavarasto.otaTiedostonMuutokset());
         }, true},
    };
    QString ennen = avaa("alussa");
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee();
        const QString jalkeen = avaa(m.nimi);
        // Tests both directions: a change to this day has to show, and one that does not concern
        // it must not alter the text.
        EXPECT_EQ(jalkeen != ennen, m.nakyy);
        ennen = jalkeen;
    }
    // The blocks made above are gone by now, yet the count stays above the length of the latest
    // text: what is kept does not die with the block.
    EXPECT_GT(PaivaKalenteriMalli::pidetytMerkit(), ennen.size());
}

// The blocks kept for the whole program never count more characters than their bound: blocks of
// days of a long message, more than the bound holds, each laid out as it is made anew.
TEST(PaivaKalenteriAsettelu, TheProgramsKeptBlocksStayWithinTheirBound)
{
    const Kello kello(QDate(2025, 12, 16), 8);
    App app;
    almanakkaValmiiksi();
    app.paivittaisetPaivyriin = true;
    // A quarter of the bound for each message, so six days come to one and a half times the bound
    // and something has to be let go on the way.
    const qsizetype pituus = PaivaKalenteriMalli::pidettyjaMerkkeja / 4;
    // Words of seven characters and a blank: a wrap of few lines for their characters.
    QString viesti;
    viesti.reserve(pituus);
    while (viesti.size() < pituus) {
        viesti += u"tungos "_s;
    }
    QStringList tietueet;
    for (int i = 0; i < 6; ++i) {
        // The day's number ends its message, which makes the six texts differ and lets the last
        // line tell whose layout it is.
        tietueet << u"202512%1¶"_s.arg(17 + i) + viesti + QString::number(i) + u"¶"_s;
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n')));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        PaivaKalenteriMalli lohko(app);
        lohko.naytaPaivittaistapahtumat = true;
        lohko.Aseta_kalenteriPaivays(17 + i, 12, 2025);
        lohko.Merkitse_kaikki();
        const Asettelu a = lohko.laskeAsettelu(4000, 300);
        ASSERT_GT(a.rivit.size(), 0);
        // The text must be laid out to its end even when older blocks had to make room for it.
        EXPECT_TRUE(a.rivit.back().teksti.endsWith(u"tungos "_s + QString::number(i)));
        EXPECT_LE(PaivaKalenteriMalli::pidetytMerkit(), PaivaKalenteriMalli::pidettyjaMerkkeja);
        // A lower limit beside the upper one: a program that kept nothing at all would pass the
        // check above.
        EXPECT_GE(PaivaKalenteriMalli::pidetytMerkit(), pituus);
    }
}

// Follows one scaled block of width 258 through all its numbers, first with the heading and then
// without it.
TEST(PaivaKalenteriAsettelu, ScaledSizesHeadingAndHeight)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko->skaalaaFontinKoko = true;
    lohko->Aseta_nimipaivanaytto(false, false, false);
    lohko.paiva(5, 3, 2024);
    const Asettelu a = lohko->laskeAsettelu(258, 200, merkkileveys);
    EXPECT_EQ(a.riviValinLisa, 2);
    // The layout also writes its line addition and its height back into the model's fields.
    EXPECT_EQ(lohko->riviValinLisa, 2);
    EXPECT_NEAR(a.otsikonKoko, 258.0 / 14, 1e-9);
    EXPECT_EQ(a.otsikkoTeksti, u"Ti   5.3."_s);
    EXPECT_DOUBLE_EQ(a.otsikkoY, 258.0 / 14 + 2);
    // "Ti   5.3." is 9 characters, 54 wide, and is centred in the block.
    EXPECT_DOUBLE_EQ(a.otsikkoX, (258 - 54) / 2.0);
    // The body goes on in the whole size the heading put back.
    EXPECT_DOUBLE_EQ(a.tekstinKoko, 17);
    // Top offset 2 × (18.43 + 2) cut to 40; the text is two empty lines of pitch 17 + 2.
    ASSERT_EQ(a.rivit.size(), 2);
    EXPECT_DOUBLE_EQ(a.rivit[0].y, 40 + 19);
    // The required height is 40 + 38 + 5 = 83.
    EXPECT_EQ(a.vaadittavaKorkeus, 40 + 19 * 2 + 5);
    EXPECT_EQ(lohko->vaadittavaKorkeus, a.vaadittavaKorkeus);

    // Without a heading the top offset is 0 and the text keeps its fraction, 17.2. The pitch is
    // still the whole number 19, so the height is 38 + 5 = 43.
    lohko->naytaPaivanNimet = false;
    const Asettelu ilman = lohko->laskeAsettelu(258, 200, merkkileveys);
    EXPECT_FALSE(ilman.otsikko);
    EXPECT_DOUBLE_EQ(ilman.tekstinKoko, 17.2);
    EXPECT_EQ(ilman.vaadittavaKorkeus, 0 + 19 * 2 + 5);
}

// When name day groups are parted by empty lines, those lines must not use up the threshold, so
// the count starts lower. It goes by the calendars switched on, here two, even though this day has
// names in just one of them.
TEST(PaivaKalenteriAsettelu, SeparationOneCountsThePlannersCalendars)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko.app.ylimaarainenRivivaliNimipaivaryhmienValissa = 1;
    lohko.app.naytaNimiPaivatPaivyrissa = {true, false, true};
    lohko.app.paivittaisetPaivyriin = true;
    lohko->naytaPaivittaistapahtumat = true;
    lohko->Aseta_nimipaivanaytto(true, false, true);
    lohko.paiva(4, 6, 2024); // only Finnish names that day
    const Asettelu a = lohko->laskeAsettelu(600, 400, merkkileveys);
    ASSERT_EQ(a.kynnys, 1);
    // "Toivo", "", "", holiday, "", "": the count starts at −1, so the second empty line is the first at the left.
    ASSERT_EQ(a.rivit.size(), 6);
    // An empty line that is still centred has x 300 in a block of 600, so its x tells on which
    // side of the turn it stands.
    EXPECT_NE(a.rivit[1].x, 0);
    EXPECT_EQ(a.rivit[2].x, 0);
    EXPECT_EQ(a.rivit[3].x, 0);
}

// Sets the clock and the block to the same day, then switches the backgrounds on one by one to
// show which wins: found day, then current day, then the common colour.
TEST(PaivaKalenteriAsettelu, BackgroundEdgesAndColours)
{
    const Kello kello(QDate(2024, 1, 6));
    Lohko lohko;
    const auto &varit = lohko.app.viikkokalenteri;
    lohko.paiva(6, 1, 2024);

    Asettelu a = lohko->laskeAsettelu(100, 100, merkkileveys);
    EXPECT_FALSE(a.tausta.has_value());
    // True with the current-day switch still off: this compares the dates and does not ask whether
    // the day is highlighted.
    EXPECT_TRUE(lohko->KalenteriYrittaaNayttaaKuluvaaPaivaa());
    EXPECT_EQ(a.tekstinVari, varit.gvari_teksti_pyhaP); // Epiphany on a Saturday

    lohko->naytaKuluvaPaiva = true;
    lohko->naytaPohjavariKaikissa = true;
    EXPECT_EQ(lohko->laskeAsettelu(100, 100, merkkileveys).tausta, varit.gvari_kuluvaViikkokalenteripohja);
    lohko->naytaLoytoVari = true;
    a = lohko->laskeAsettelu(100, 100, merkkileveys);
    // The found-day yellow covers the current day's colour, though the block still knows that it
    // shows the current day.
    EXPECT_EQ(a.tausta, QColor(255, 255, 0));
    EXPECT_TRUE(lohko->nayttaaKuluvaaPaivaa);

    // Moving to another date also clears the found-day highlight, so the common background comes
    // through without switching anything off.
    lohko.paiva(13, 1, 2024);
    a = lohko->laskeAsettelu(100, 100, merkkileveys);
    EXPECT_EQ(a.tausta, varit.gvari_muutViikkokalenteripohjat);
    EXPECT_FALSE(lohko->nayttaaKuluvaaPaivaa);
    EXPECT_EQ(a.tekstinVari, varit.gvari_teksti_lauantaiP);
    lohko.paiva(15, 1, 2024);
    EXPECT_EQ(lohko->laskeAsettelu(100, 100, merkkileveys).tekstinVari, varit.gvari_teksti_normaaliP);

    // The edge switch has no effect until the frame is on as well; with the frame, the left edge
    // is drawn too.
    lohko->piirraOikeaReuna = true;
    a = lohko->laskeAsettelu(100, 100, merkkileveys);
    EXPECT_FALSE(a.vasenReuna);
    EXPECT_FALSE(a.oikeaReuna);
    lohko->piirraKehys = true;
    a = lohko->laskeAsettelu(100, 100, merkkileveys);
    EXPECT_TRUE(a.vasenReuna);
    EXPECT_TRUE(a.oikeaReuna);
}

// Every block, the planner's and the week window's headers alike, draws with the planner's three
// text colours by the kind of day; the week calendar's own text colours are drawn by none.
TEST(PaivaKalenteriAsettelu, TextColoursAreThePlannersByTheKindOfDay)
{
    const Kello kello(QDate(2027, 3, 1));
    Lohko lohko;
    auto &varit = lohko.app.viikkokalenteri;
    // Six different colours, so that a mix-up between the week calendar's and the planner's, or
    // between kinds of day, changes the result.
    varit.gvari_teksti_normaali = QColor(1, 0, 0);
    varit.gvari_teksti_lauantai = QColor(2, 0, 0);
    varit.gvari_teksti_pyha = QColor(3, 0, 0);
    varit.gvari_teksti_normaaliP = QColor(4, 0, 0);
    varit.gvari_teksti_lauantaiP = QColor(5, 0, 0);
    varit.gvari_teksti_pyhaP = QColor(6, 0, 0);
    // Within this test the name hides the layout's line type of the same name.
    struct Rivi {
        const char *nimi;
        QDate paiva;
        QColor odotettu;
    };
    // A holiday wins over a Saturday: Epiphany 2024 falls on one and still gets the holiday
    // colour. Good Friday and Easter Monday get it as weekdays.
    const Rivi rivit[] = {
        {"a weekday", QDate(2027, 3, 24), QColor(4, 0, 0)},
        {"a Saturday", QDate(2027, 3, 27), QColor(5, 0, 0)},
        {"Easter Sunday", QDate(2027, 3, 28), QColor(6, 0, 0)},
        {"Good Friday", QDate(2027, 3, 26), QColor(6, 0, 0)},
        {"Easter Monday", QDate(2027, 3, 29), QColor(6, 0, 0)},
        {"Epiphany on a Saturday", QDate(2024, 1, 6), QColor(6, 0, 0)},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        lohko.paiva(r.paiva.day(), r.paiva.month(), r.paiva.year());
        EXPECT_EQ(lohko->laskeAsettelu(100, 100, merkkileveys).tekstinVari, r.odotettu);
    }
}

// The lines are still wrapped, listed and counted into the height; they are just marked as not to
// be drawn. The heading is not affected.
TEST(PaivaKalenteriAsettelu, AlignmentTwoDrawsNoLinesButCountsTheHeight)
{
    const Kello kello(QDate(2024, 3, 5));
    Lohko lohko;
    lohko->tasaus = 2;
    lohko->Aseta_nimipaivanaytto(true, true, false);
    lohko.paiva(31, 3, 2024);
    const Asettelu a = lohko->laskeAsettelu(400, 400, merkkileveys);
    EXPECT_TRUE(a.otsikko);
    for (const Rivi &r : a.rivit) {
        EXPECT_FALSE(r.piirretaan);
    }
    // Heading 14 + gap 1 twice = 30 on top; six lines of 13 + 1.
    EXPECT_EQ(a.rivit.size(), 6);
    // The result is 119, the same as for a block that draws its lines.
    EXPECT_EQ(a.vaadittavaKorkeus, 30 + 14 * 6 + 5);
}

// The sign stands in the top right corner at its fixed place, whatever the heading beside it and
// whatever its font measures: the colour sign at twice the text size, its left end 2z + 3 from the
// right edge and its baseline at 2z; the grey glyph at z, z + 3 from the edge, its baseline at
// z + 3. Here z is 13, and the heading "Ma   25.3." 60 wide in the counting measure.
TEST(PaivaKalenteriAsettelu, MoonSign)
{
    const Kello kello(QDate(2024, 3, 5));
    // An emoji as wide as one and a quarter of its size.
    const auto emojinLeveys = [](const QString &teksti, const QString &fontti, double koko, bool lihavoitu) {
        return fontti == platform::painting::colourEmojiFamily ? 1.25 * koko : merkkileveys(teksti, fontti, koko, lihavoitu);
    };
    struct Tapaus {
        const char *name;
        bool harmaa;
        double leveys;
        double koko;
        double x;
        double y;
    };
    // At 64 wide the heading covers 2 to 62 and the colour sign starts at 35, on top of it: the
    // sign does not give way to the heading.
    const Tapaus tapaukset[] = {
        {"colour", false, 200, 26, 200 - (26 + 3), 26},
        {"colour beside the heading's end", false, 60 + 2 * (2 + 3 + 6), 26, 82 - (26 + 3), 26},
        {"colour over the heading", false, 64, 26, 64 - (26 + 3), 26},
        {"grey", true, 200, 13, 200 - (13 + 3), 13 + 3},
        {"grey over the heading", true, 64, 13, 64 - (13 + 3), 13 + 3},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.name);
        Lohko lohko;
        lohko.paiva(25, 3, 2024); // a full moon on a Monday
        // Set after the day was marked, as the grey mode is read by the layout.
        lohko.app.HarmaaKuuntila = t.harmaa;
        for (const Mittari &mittari : {Mittari(merkkileveys), Mittari(emojinLeveys)}) {
            const Asettelu a = lohko->laskeAsettelu(t.leveys, 200, mittari);
            ASSERT_TRUE(a.otsikko);
            EXPECT_EQ(a.kuunVaihe, 3);
            EXPECT_EQ(a.harmaaKuu, t.harmaa);
            EXPECT_DOUBLE_EQ(a.kuunKoko, t.koko);
            EXPECT_DOUBLE_EQ(a.kuuX, t.x);
            EXPECT_DOUBLE_EQ(a.kuuY, t.y);
        }
    }
    Lohko lohko;
    lohko.paiva(25, 3, 2024);
    EXPECT_EQ(kuunvaihekuva::emoji(lohko->laskeAsettelu(200, 200, merkkileveys).kuunVaihe), u"🌝"_s);
    // With the App's switch off the phase is 0, which also stands for a day without a sign, as on
    // the day after the full moon below.
    lohko.app.naytaKuunVaiheKalentereissa = false;
    EXPECT_EQ(lohko->laskeAsettelu(200, 200, merkkileveys).kuunVaihe, 0);
    lohko.app.naytaKuunVaiheKalentereissa = true;
    lohko.paiva(26, 3, 2024);
    EXPECT_EQ(lohko->laskeAsettelu(200, 200, merkkileveys).kuunVaihe, 0);
}

// --- Context menu -----------------------------------------------------------------------------

TEST(PaivaKalenteriValikko, EntriesOfADay)
{
    const Kello kello(QDate(2025, 12, 1));
    Lohko lohko;
    // Setting the date is enough here, without marking: the entries depend on the date and not on
    // the day's names.
    lohko->Aseta_kalenteriPaivays(16, 12, 2025);
    const QStringList valikko = lohko->rakennaKontekstivalikko();
    EXPECT_EQ(valikko,
        (QStringList {
            u"Avaa päivittäisviestit"_s,
            u"Avaa päivittäisaikataulu"_s,
            u"Käsittele toistuvia merkkipäiviä"_s,
            u"Aika päivien välillä"_s,
            u"Päiivän pituus"_s,
            u"-"_s,
            u"Avaa Tehtävälista"_s,
            u"Tulosta A5-kalenterin päiväsivuja"_s,
            u"-"_s,
            u"Kopioi ”16.12.2025”"_s,
            u"Kopioi ”2025-12-16”"_s,
            u"Kopioi ”tiistaina, joulukuun 16. päivänä 2025”"_s,
            u"Kopioi ”tiistaina, 16. joulukuuta 2025”"_s,
        }));
    // Building the menu also stores the day that the chosen action will work on, so it has to come
    // before any call that carries out a choice.
    EXPECT_EQ(lohko->hakupaiva.toQDate(), QDate(2025, 12, 16));
}

TEST(PaivaKalenteriValikko, ChoicesAndCopies)
{
    const Kello kello(QDate(2025, 12, 1));
    Lohko lohko;
    lohko->Aseta_kalenteriPaivays(16, 12, 2025);
    const QStringList valikko = lohko->rakennaKontekstivalikko();
    // The day acted on is the one shown when the menu opened.
    lohko->Aseta_kalenteriPaivays(17, 12, 2025);

    using V = Valikkotoiminto;
    // In the order of the menu's entries, with the two dividers standing for no action. A new
    // entry needs its place both here and in the list of the test above.
    const V odotetut[] = {V::PaivittaisViestit,
        V::PaivittaisAikataulu,
        V::Merkkipaivat,
        V::PaivastaPaivaan,
        V::PaivanPituus,
        V::Ei,
        V::Tehtavalista,
        V::TulostaKalenterisivuja,
        V::Ei,
        V::KopioiLyhyt,
        V::KopioiSql,
        V::KopioiKuukausiEnsin,
        V::KopioiPaivaEnsin};
    // Guards the indexing below, as the array of expected actions has 13 places.
    ASSERT_EQ(valikko.size(), 13);
    for (qsizetype i = 0; i < valikko.size(); ++i) {
        SCOPED_TRACE(valikko[i].toStdString());
        EXPECT_EQ(lohko->kontekstivalikonToiminto(valikko[i]), odotetut[i]);
    }
    // The action is found by the entry's text, and a text that is not in the menu means no action.
    EXPECT_EQ(lohko->kontekstivalikonToiminto(u"Jotain muuta"_s), V::Ei);

    // The second argument asks for a capital first letter, which shows in the two written-out
    // forms. The short forms begin with a digit and look the same either way.
    EXPECT_EQ(lohko->kopioitavaTeksti(V::KopioiLyhyt, false), u"16.12.2025"_s);
    EXPECT_EQ(lohko->kopioitavaTeksti(V::KopioiSql, true), u"2025-12-16"_s);
    EXPECT_EQ(lohko->kopioitavaTeksti(V::KopioiKuukausiEnsin, false), u"tiistaina, joulukuun 16. päivänä 2025"_s);
    EXPECT_EQ(lohko->kopioitavaTeksti(V::KopioiKuukausiEnsin, true), u"Tiistaina, joulukuun 16. päivänä 2025"_s);
    EXPECT_EQ(lohko->kopioitavaTeksti(V::KopioiPaivaEnsin, true), u"Tiistaina, 16. joulukuuta 2025"_s);
    // An action that copies nothing gives an empty text.
    EXPECT_EQ(lohko->kopioitavaTeksti(V::Tehtavalista, true), QString());
}

// The day length is that of the day stored when the menu was built, so after each new date the
// menu is built again, though its entries are not used.
TEST(PaivaKalenteriValikko, DayLength)
{
    const Kello kello(QDate(2025, 12, 1));
    Lohko lohko;
    lohko->Aseta_kalenteriPaivays(16, 12, 2025);
    (void)lohko->rakennaKontekstivalikko();
    EXPECT_EQ(lohko->paivanPituusViesti(), u"Päiivän pituus  "_s + auringonnousu::an_paivanPituusStringina(Date(2025, 12, 16), 42));
    EXPECT_TRUE(lohko->paivanPituusViesti().contains(u"h "_s));
    // Polar night at Utsjoki, and its first short day after it, both of whose times are found.
    lohko.app.pre_an_rivi = 355;
    EXPECT_EQ(lohko->paivanPituusViesti(), u"Päiivän pituus  –"_s);
    lohko->Aseta_kalenteriPaivays(16, 1, 2027);
    (void)lohko->rakennaKontekstivalikko();
    EXPECT_EQ(lohko->paivanPituusViesti(), u"Päiivän pituus  0h 26m"_s);
}
