/*
 * Checks the month page from its arithmetic up to the finished picture: week rows and numbers, the
 * year's tables of holidays, flag days and day names, and what a paint puts where. The painting
 * tests mostly go one way: a Sivu from viivoin and the tables from taulut go to piirra, which
 * draws on a recording surface, and the expectations search the recorded draws by text, kind and
 * position. The holiday and election lists are shared by the whole process, so a test that uses
 * the tables calls listatRakennettu first. The flag alone is checked by its pixels, and the last
 * test asks the canvas widget for its accessible texts.
 */
#include "canvases/kuukausisivu.h"

#include "canvases/kuukausikangas.h"
#include "state/app.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/kuunvaihekuva.h"
#include "common/printers.h"
#include "tallentavaalusta.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <set>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

using Solu = std::pair<int, int>;

// Does what the fixture KalenteriTesti does for the lists, but leaves the clock alone: the tests
// here name their year and month themselves.
void listatRakennettu()
{
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    // The election list outlives a single test, so later calls in the same process find it filled
    // and leave it as it is.
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
}

// Turns a table into a set of (month, day) pairs, so that one comparison shows both missing and
// surplus days. Row 0 and column 0, which stand for no date, are scanned too: a mark that strayed
// there becomes a pair such as {0, 5} and fails the comparison.
std::set<Solu> merkitytSolut(const juhlapaivasaannot::PaivaTaulu<bool> &taulu)
{
    std::set<Solu> solut;
    for (int m = 0; m <= 12; ++m) {
        for (int d = 0; d <= 31; ++d) {
            if (taulu[std::size_t(m)][std::size_t(d)]) {
                solut.insert({m, d});
            }
        }
    }
    return solut;
}

// A recorded paint of a page on a white picture of the page's size.
struct Maalaus {
    // The order of the members matters: they are destroyed from the last to the first, so the
    // surface goes before its painter and the painter before the picture it paints on. A QImage
    // destroyed under an active painter is an error in Qt.
    QImage kuva;
    std::unique_ptr<QPainter> p;
    std::unique_ptr<TallentavaAlusta> g;
    Maalaus(int w, int h)
        : kuva(w, h, QImage::Format_RGB32)
    {
        // A new QImage holds undefined pixels, so it is filled before the painter opens on it.
        kuva.fill(Qt::white);
        p = std::make_unique<QPainter>(&kuva);
        g = std::make_unique<TallentavaAlusta>(*p);
    }
};

// The page most tests start from: grid lines, centred weekday names and coloured holidays. Fields
// not set here keep the defaults of Sivu, and a test that wants another layout, look or font size
// changes its own copy.
kuukausisivu::Sivu viivoin(int vuosi, int kuukausi)
{
    kuukausisivu::Sivu s;
    s.kysyttyvuosi = vuosi;
    s.kysyttyKuukausi = kuukausi;
    s.piirraViivat = true;
    s.keskitaViikonPaivat = true;
    s.varillisetpyhapaivat = true;
    return s;
}

} // namespace

TEST(Kuukausisivu, WeekRowsAndShape)
{
    // ensimmainen is the weekday of the 1st counted from Monday as 0, and riveja follows from it:
    // the sum of ensimmainen and paivia divided by 7, rounded up. A month of 31 days from a Sunday
    // needs 6 + 31 = 37 cells and so six rows, while 30 days from a Saturday fill 5 + 30 = 35
    // cells, exactly five.
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        int ensimmainen;
        int paivia;
        int riveja;
    };
    // Month 13 of 2024 begins on a Wednesday, as January 2025 does, but is given 30 days and not
    // January's 31: the weekday carries over into the next year and the length does not.
    const Case cases[] = {
        {"February of a common year from a Monday", 2021, 2, 0, 28, 4},
        {"February of a leap year from a Thursday", 2024, 2, 3, 29, 5},
        {"February from a Sunday", 2015, 2, 6, 28, 5},
        {"31 days from a Sunday", 2024, 12, 6, 31, 6},
        {"31 days from a Saturday", 2025, 3, 5, 31, 6},
        {"30 days from a Saturday", 2024, 6, 5, 30, 5},
        {"1900 is no leap year", 1900, 2, 3, 28, 5},
        {"year 0 is a leap year", 0, 2, 1, 29, 5},
        {"a year before the era", -44, 3, 3, 31, 5},
        {"a five-digit year", 12345, 1, 0, 31, 5},
        {"month outside the year has 30 days", 2024, 13, 2, 30, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuukausisivu::annaykkospaivankohta(c.kuukausi, c.vuosi), c.ensimmainen);
        EXPECT_EQ(kuukausisivu::annaviimeisenpaivanluku(c.kuukausi, c.vuosi), c.paivia);
        EXPECT_EQ(kuukausisivu::annaViikkojenMaara(c.kuukausi, c.vuosi), c.riveja);
    }
}

TEST(Kuukausisivu, WeekNumbersOfTheRows)
{
    // numerot holds one ISO week number for each row, top to bottom, so comparing the lists also
    // checks the number of rows. The hard rows are at the turn of the year: 1 January 2021 is a
    // Friday and still in week 53 of 2020, and 31 December 2024 is a Tuesday and already in week 1
    // of 2025.
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        QList<int> numerot;
    };
    const Case cases[] = {
        {"four rows", 2021, 2, {5, 6, 7, 8}},
        {"the 1st in week 53 of the year before", 2021, 1, {53, 1, 2, 3, 4}},
        {"the 1st a Thursday", 2026, 1, {1, 2, 3, 4, 5}},
        {"31 December in week 1", 2024, 12, {48, 49, 50, 51, 52, 1}},
        {"a year of 53 weeks", 2020, 12, {49, 50, 51, 52, 53}},
        {"six rows", 2025, 3, {9, 10, 11, 12, 13, 14}},
        {"five rows from a Saturday", 2024, 6, {22, 23, 24, 25, 26}},
        {"December 2025", 2025, 12, {49, 50, 51, 52, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuukausisivu::viikkonumerot(c.kuukausi, c.vuosi), c.numerot);
    }
}

TEST(Kuukausisivu, WeekdayHolidaysOfTheYear)
{
    listatRakennettu();
    // Holidays with a fixed date are marked even when they fall on a Sunday, as 6 January 2008
    // does. Easter Sunday, which has no fixed date, is not expected in the table.
    const std::set<Solu> kiinteat = {{1, 1}, {1, 6}, {5, 1}, {12, 6}, {12, 25}, {12, 26}};
    // Takes the movable days by value, adds the fixed ones and returns the union. As a set it
    // keeps a date once, even if both sources name it.
    const auto kanssa = [&](std::set<Solu> lisat) {
        lisat.insert(kiinteat.begin(), kiinteat.end());
        return lisat;
    };
    struct Case {
        const char *name;
        int vuosi;
        std::set<Solu> solut;
    };
    // In 2008 Easter is on 23 March, so Ascension Day, 39 days later, is 1 May and is already
    // among the fixed dates. That row therefore lists four movable days where 2024 lists five.
    const Case cases[] = {
        {"2024", 2024, kanssa({{3, 29}, {4, 1}, {5, 9}, {6, 22}, {11, 2}})},
        {"Ascension Day on May Day", 2008, kanssa({{3, 21}, {3, 24}, {6, 21}, {11, 1}})},
        {"Good Friday in March", 2018, kanssa({{3, 30}, {4, 2}, {5, 10}, {6, 23}, {11, 3}})},
        {"the latest Easter, Midsummer and All Saints' Day on their dates before 1955", 1943, kanssa({{4, 23}, {4, 26}, {6, 3}, {6, 24}, {11, 1}})},
        {"no Easter", 2100, kanssa({{6, 26}, {11, 6}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(merkitytSolut(kuukausisivu::taulut(c.vuosi).arkipyhapaivat), c.solut);
    }
    // Six fixed days and four movable ones: the shared 1 May counts once, though two holidays fall
    // on it.
    EXPECT_EQ(merkitytSolut(kuukausisivu::taulut(2008).arkipyhapaivat).size(), 10u);
}

TEST(Kuukausisivu, FlagDaysByRule)
{
    listatRakennettu();
    // A partial check: just the days named in the two sets are looked up, so a case need not list
    // the year's other flag days. Either set may be empty, and its loop then checks nothing.
    struct Case {
        const char *name;
        int vuosi;
        std::set<Solu> liputetaan;
        std::set<Solu> eiLiputeta;
    };
    // Rules with a first year are tested on both sides of it. Mother's Day is flagged on 11 May
    // 1947 but not on 12 May 1946, the second Sunday of May in each year, so a limit wrong by one
    // year fails one of the two rows.
    const Case cases[] = {
        {"2024 rule days", 2024, {{5, 12}, {11, 10}, {6, 21}, {6, 22}, {8, 31}, {5, 19}, {12, 6}}, {{6, 24}}},
        {"no midsummer flag before 1928", 1927, {}, {{6, 24}, {6, 25}}},
        {"midsummer on 24 June", 1954, {{6, 24}}, {{6, 25}, {6, 23}}},
        {"midsummer eve and day", 1955, {{6, 24}, {6, 25}}, {}},
        {"Mother's Day from 1947", 1947, {{5, 11}}, {}},
        {"no Mother's Day in 1946", 1946, {}, {{5, 12}}},
        {"Father's Day from 1979", 1979, {{11, 11}}, {}},
        {"no Father's Day in 1978", 1978, {}, {{11, 12}}},
        {"Finnish Nature Day from 2017", 2017, {{8, 26}}, {}},
        {"no Finnish Nature Day in 2016", 2016, {}, {{8, 27}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto liput = kuukausisivu::taulut(c.vuosi).liputusPaivat;
        for (const Solu &s : c.liputetaan) {
            EXPECT_TRUE(liput[std::size_t(s.first)][std::size_t(s.second)]) << s.first << "." << s.second;
        }
        for (const Solu &s : c.eiLiputeta) {
            EXPECT_FALSE(liput[std::size_t(s.first)][std::size_t(s.second)]) << s.first << "." << s.second;
        }
    }
}

TEST(Kuukausisivu, DayNamesOfTheYear)
{
    listatRakennettu();
    // nimet is the whole text of the day's cell, with several names joined by a comma and a space,
    // so the order of the names is tested too. An empty QString stands for a day without a name;
    // Qt compares a null string equal to an empty one.
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        int paiva;
        QString nimet;
    };
    const Case cases[] = {
        {"Shrove Sunday", 2008, 2, 3, u"Laskiaissunnuntai"_s},
        {"Ascension Day before the May Day record", 2008, 5, 1, u"Helatorstai, Vappu, suomalaisen työn päivä"_s},
        {"Mother's Day and Whit Sunday", 2008, 5, 11, u"Äitienpäivä, Helluntai"_s},
        {"cat day 2008", 2008, 5, 13, u"Kissanpäivä"_s},
        {"midsummer and the solstice", 2025, 6, 21, u"Juhannuspäivä, Kesäpäivän seisaus"_s},
        {"midsummer eve", 2025, 6, 20, u"Juhannusaatto"_s},
        {"cat day 2026 before the fixed-date record", 2026, 5, 12, u"Kissanpäivä, J.V. Snellmanin päivä"_s},
        {"midsummer on 24 June", 1954, 6, 24, u"Juhannus"_s},
        {"remembrance day in the war years", 1945, 5, 20, u"Sankarivainajien muistopäivä, Helluntai"_s},
        {"improved-calendar Easter", 1818, 3, 22, u"Pääsiäinen (Parannetun kalenterin pääsiäinen 29.3.)"_s},
        {"no midsummer name before 1928", 1927, 6, 24, QString()},
        {"no equinox outside the table", 2000, 3, 20, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuukausisivu::taulut(c.vuosi).paivanNimi[std::size_t(c.kuukausi)][std::size_t(c.paiva)], c.nimet);
    }
}

TEST(Kuukausisivu, TitleWeekNumbersAndGridOfAPaint)
{
    listatRakennettu();
    Maalaus m(842, 600);
    const kuukausisivu::Sivu s = viivoin(2025, 12);
    kuukausisivu::piirra(*m.g, s, kuukausisivu::taulut(2025), 842, 600);

    const auto otsikko = m.g->tekstit(u"Joulukuu  2025"_s);
    ASSERT_EQ(otsikko.size(), 1u);
    // The title is set with two spaces between month and year, and the search text must have them
    // as well.
    EXPECT_EQ(otsikko[0].y, 35);
    EXPECT_EQ(otsikko[0].koko, 20);
    EXPECT_NEAR(otsikko[0].x + m.g->stringWidth(u"Joulukuu  2025"_s) / 2, 421, 1);

    // Week 49 on the first row, 13 below the row's baseline, 35 left of the Monday column.
    const auto viikko = m.g->tekstit(u"49"_s);
    ASSERT_FALSE(viikko.empty());
    // Columns are a ninth of the width and rows a ninth of the height, so on this page the Monday
    // column starts at 93.6 and the week number at 58.6; its baseline is 80 + 66.7 + 13 = 159.7.
    EXPECT_DOUBLE_EQ(viikko[0].x, 842.0 / 9 - 35);
    EXPECT_DOUBLE_EQ(viikko[0].y, 80 + 600.0 / 9 + 13);
    EXPECT_TRUE(viikko[0].kursiivi);

    // Independence Day: its name under the number and its red number.
    EXPECT_EQ(m.g->tekstit(u"Itsenäisyyspäivä"_s).size(), 1u);
    const auto kuudes = m.g->tekstit(u"6"_s);
    // The day can be found by its bare number because no week of December 2025 is number 6. The
    // text "1" would not do, as the last row is week 1.
    ASSERT_EQ(kuudes.size(), 1u);
    EXPECT_EQ(kuudes[0].vari, QColor(255, 0, 0));

    // Five week rows: seven horizontal lines and eight vertical ones down to the last row.
    const auto viivat = m.g->lajia(Piirto::Viiva);
    ASSERT_EQ(viivat.size(), 7u + 8u);
    // Relies on the vertical lines being drawn after the horizontal ones, so that the last
    // recorded line is a vertical one. Its length is 65 + 6 × 66.7 = 465.
    EXPECT_DOUBLE_EQ(viivat.back().korkeus, 65 + 6 * 600.0 / 9);
}

TEST(Kuukausisivu, PlainLayoutDrawsNoLinesFlagsOrNames)
{
    listatRakennettu();
    Maalaus m(600, 421);
    kuukausisivu::Sivu s = viivoin(2025, 12);
    s.piirraViivat = false;
    kuukausisivu::piirra(*m.g, s, kuukausisivu::taulut(2025), 600, 421);
    EXPECT_TRUE(m.g->lajia(Piirto::Viiva).empty());
    EXPECT_TRUE(m.g->tekstit(u"Itsenäisyyspäivä"_s).empty());
    // The weekday names are still there, which shows that the page was painted and that the two
    // empty results above do not come from a paint that drew nothing.
    EXPECT_FALSE(m.g->tekstit(u"Ma"_s).empty());
    // The week number half a column right and on the row's baseline.
    const auto viikko = m.g->tekstit(u"49"_s);
    ASSERT_FALSE(viikko.empty());
    // With a width of 600 this is 66.7 − 35 + 33.3 = 65, and the baseline below is 80 + 46.8 =
    // 126.8.
    EXPECT_DOUBLE_EQ(viikko[0].x, 600.0 / 9 - 35 + 600.0 / 18);
    EXPECT_DOUBLE_EQ(viikko[0].y, 80 + 421.0 / 9);
}

// A flag day's flag is drawn after its moon phase: on every paper the glyph stands clear of the
// flag's field, and a moon without a flag stays half a column in, right of its number.
TEST(Kuukausisivu, TheFlagLeavesTheMoonPhaseShowing)
{
    listatRakennettu();
    struct Paperi {
        const char *name;
        int W;
        int H;
    };
    const Paperi paperit[] = {{"A5", 600, 421}, {"A4", 842, 600}, {"A3", 1200, 842}, {"A2", 1680, 1180}};
    struct Paiva {
        const char *name;
        int vuosi;
        int kuukausi;
        int paiva;
    };
    // Flag days with a principal phase: a first quarter and a new moon.
    const Paiva liputetut[] = {{"3.2.2028", 2028, 2, 3}, {"4.6.2027", 2027, 6, 4}};
    for (const Paperi &paperi : paperit) {
        for (const Paiva &p : liputetut) {
            SCOPED_TRACE(std::string(paperi.name) + " " + p.name);
            kuukausisivu::Sivu s = viivoin(p.vuosi, p.kuukausi);
            // Guards the choice of the day: without a flag in the tables there would be no field
            // to compare the moon with.
            ASSERT_TRUE(kuukausisivu::taulut(p.vuosi).liputusPaivat[std::size_t(p.kuukausi)][std::size_t(p.paiva)]);
            Maalaus m(paperi.W, paperi.H);
            kuukausisivu::piirra(*m.g, s, kuukausisivu::taulut(p.vuosi), paperi.W, paperi.H);
            const auto numero = m.g->tekstit(QString::number(p.paiva));
            ASSERT_EQ(numero.size(), 1u);
            const double B = numero[0].y;
            const auto kuut = m.g->lajia(Piirto::Kuu);
            // The days of a week share a baseline, so the row alone does not identify a moon. The
            // search also limits x to one column's width right of the number, 66.7 on A5, which
            // leaves out the moons of other days in the row.
            const auto kuu = std::find_if(kuut.begin(), kuut.end(), [&](const Piirto &k) {
                return k.y == B && k.x > numero[0].x && k.x < numero[0].x + paperi.W / 9.0;
            });
            ASSERT_NE(kuu, kuut.end());
            const auto kentat = m.g->lajia(Piirto::Suorakulmio);
            // The flag is recorded as several rectangles. Size, white colour and a top edge 11
            // above the number's baseline together pick out its field.
            const auto kentta = std::find_if(kentat.begin(), kentat.end(), [&](const Piirto &r) {
                return r.leveys == 20 && r.korkeus == 13 && r.vari == QColor(Qt::white) && r.y == B - 11 && r.x > numero[0].x
                    && r.x < numero[0].x + paperi.W / 9.0;
            });
            ASSERT_NE(kentta, kentat.end());
            EXPECT_LE(kuu->x + kuunvaihekuva::koko(kuu->koko), kentta->x);
            EXPECT_GT(kuu->x, numero[0].x + m.g->stringWidth(numero[0].teksti));
        }
    }

    // 10 February 2028, a full moon without a flag, on A4: x = Lk + (W/9 − w)/2 + w + 2·size − 10.
    Maalaus m(842, 600);
    kuukausisivu::piirra(*m.g, viivoin(2028, 2), kuukausisivu::taulut(2028), 842, 600);
    const auto kymmenes = m.g->tekstit(u"10"_s);
    ASSERT_EQ(kymmenes.size(), 1u);
    const auto kuut = m.g->lajia(Piirto::Kuu);
    const auto kuu = std::find_if(kuut.begin(), kuut.end(), [&](const Piirto &k) {
        // Phase 3 is the full moon.
        return k.y == kymmenes[0].y && k.vaihe == 3;
    });
    ASSERT_NE(kuu, kuut.end());
    // stringWidth measures in the surface's current font, which the paint has left as its last
    // text needed it. The day number's size and plain weight are set again first, or w would be
    // the width in another font.
    m.g->asetaKoko(kymmenes[0].koko);
    m.g->asetaLihavoitu(false);
    const double w = m.g->stringWidth(u"10"_s);
    // In the grid the number itself stands at Lk, so its x serves as the column's start. With a
    // size of 12 and a number 14 wide, for instance, the moon would be 39.8 + 14 + 24 − 10 = 67.8
    // right of it.
    EXPECT_NEAR(kuu->x, kymmenes[0].x + (842.0 / 9 - w) / 2 + w + 2 * kymmenes[0].koko - 10, 1e-9);
}

// With the emoji look a phase is its emoji, in the day number's font and where the glyph would
// stand: 10 February 2028, a full moon, on A4.
TEST(Kuukausisivu, TheEmojiLookDrawsEachPhaseAsItsEmoji)
{
    listatRakennettu();
    kuukausisivu::Sivu s = viivoin(2028, 2);
    s.harmaaKuu = false;
    Maalaus m(842, 600);
    kuukausisivu::piirra(*m.g, s, kuukausisivu::taulut(2028), 842, 600);
    EXPECT_TRUE(m.g->lajia(Piirto::Kuu).empty());
    const auto kymmenes = m.g->tekstit(u"10"_s);
    ASSERT_EQ(kymmenes.size(), 1u);
    const auto taysi = m.g->tekstit(u"🌝"_s);
    ASSERT_EQ(taysi.size(), 1u);
    EXPECT_EQ(taysi[0].y, kymmenes[0].y);
    EXPECT_EQ(taysi[0].koko, kymmenes[0].koko);
    m.g->asetaKoko(kymmenes[0].koko);
    m.g->asetaLihavoitu(false);
    const double w = m.g->stringWidth(u"10"_s);
    EXPECT_NEAR(taysi[0].x, kymmenes[0].x + (842.0 / 9 - w) / 2 + w + 2 * kymmenes[0].koko - 10, 1e-9);
    // The month's other principal phases, each its own emoji.
    for (const QString &merkki : {u"🌚"_s, u"🌛"_s, u"🌜"_s}) {
        EXPECT_FALSE(m.g->tekstit(merkki).empty()) << merkki.toStdString();
    }
}

// At every base size the font menu offers, on every page the month calendars draw, in each
// layout and in both looks, a day's moon glyph or emoji stands in its own cell, clear of its
// number and its flag, and a weekday name in its own column.
TEST(Kuukausisivu, MoonsAndWeekdayNamesStayInTheirCells)
{
    listatRakennettu();
    struct Sivukoko {
        const char *name;
        int W;
        int H;
    };
    const Sivukoko koot[] = {{"A5", 600, 421}, {"picture calendar", 610, 379}, {"A4", 842, 600}, {"A2", 1680, 1180}};
    struct Asettelu {
        const char *name;
        bool viivat;
        bool keskita;
    };
    const Asettelu asettelut[] = {{"grid, centred names", true, true}, {"grid", true, false}, {"plain", false, false}};
    // December 2026: the new moon of the 9th and a full moon on the 24th; February 2028: a first
    // quarter on the flag day of the 3rd.
    const std::pair<int, int> kuukaudet[] = {{2026, 12}, {2028, 2}};
    // An emoji is recorded as ordinary text, so it has to be told from numbers and names by its
    // content, against the emoji of the four phases.
    const auto onEmoji = [](const QString &teksti) {
        for (int vaihe = 1; vaihe <= 4; ++vaihe) {
            if (teksti == kuunvaihekuva::emoji(vaihe)) {
                return true;
            }
        }
        return false;
    };
    // The loops make 2 looks × 4 pages × 3 layouts × 2 months × 18 sizes = 864 paints, which is
    // why the trace names all five choices.
    for (const bool harmaa : {true, false}) {
        for (const Sivukoko &k : koot) {
            const double sarake = k.W / 9.0;
            for (const Asettelu &a : asettelut) {
                for (const auto &[vuosi, kuukausi] : kuukaudet) {
                    for (int koko = 5; koko <= 22; ++koko) {
                        SCOPED_TRACE(std::string(harmaa ? "glyphs, " : "emoji, ") + k.name + ", " + a.name + ", " + std::to_string(kuukausi) + "/"
                            + std::to_string(vuosi) + ", size " + std::to_string(koko));
                        kuukausisivu::Sivu s = viivoin(vuosi, kuukausi);
                        s.harmaaKuu = harmaa;
                        s.piirraViivat = a.viivat;
                        s.keskitaViikonPaivat = a.keskita;
                        s.fontinkoko = koko;
                        Maalaus m(k.W, k.H);
                        kuukausisivu::piirra(*m.g, s, kuukausisivu::taulut(vuosi), k.W, k.H);
                        // Where a text stands from its column's left edge Lk: the grid's cell begins
                        // 10 left of it, the plain layout's texts half a column right.
                        const double paivanX = a.viivat ? -10 : k.W / 18.0;
                        // Finds the column a text belongs to and returns the left edge of its
                        // cell, the same for both layouts. The half unit keeps a text exactly on a
                        // column's start from being rounded into the column before. On A4 with the
                        // grid, a Tuesday number at x = 187.1 gives floor(197.6 / 93.6) − 1 = 1
                        // and the edge 93.6 + 93.6 − 10 = 177.1.
                        const auto sarakkeenVasen = [&](double x) {
                            const int sarakeNo = int(std::floor((x - paivanX + 0.5) / sarake)) - 1;
                            return sarake + sarakeNo * sarake - 10;
                        };
                        // Holds the day number met last while the draws are read in paint order,
                        // so the page must draw a day's number before its moon. It points into the
                        // recorded list, to which nothing may be added during the loop.
                        const Piirto *numero = nullptr;
                        int kuita = 0;
                        int nimia = 0;
                        for (const Piirto &p : m.g->piirrot) {
                            const bool emoji = p.laji == Piirto::Teksti && onEmoji(p.teksti);
                            const bool teksti = !emoji && (p.laji == Piirto::Teksti || p.laji == Piirto::TiivisTeksti);
                            // The two looks exclude each other: a paint with glyphs must record no
                            // emoji, and one with emoji no glyph.
                            EXPECT_FALSE(harmaa ? emoji : p.laji == Piirto::Kuu);
                            if (teksti && p.y == 80) {
                                ++nimia;
                                // A centred Monday name that began left of its cell would
                                // otherwise be measured against the week number's column and could
                                // pass. Raising x to the Monday column's start in the search keeps
                                // the name tied to its own cell, while the check below still uses
                                // its real x.
                                const double vasen = sarakkeenVasen(p.x < sarake ? sarake : p.x);
                                EXPECT_GE(p.x, vasen - 1e-9) << p.teksti.toStdString();
                                // A grid cell ends at its line; the plain layout's names before the next one.
                                EXPECT_LE(p.oikea, a.viivat ? vasen + sarake : vasen + 10 + sarake + paivanX) << p.teksti.toStdString();
                            } else if (teksti && p.y > 80 && p.y < 80 + 7 * k.H / 9.0 && !p.kursiivi && p.koko == koko - 2) {
                                // Day numbers are told from other texts by their place below the
                                // weekday names, upright type and a size two below the base size:
                                // 10 at a base of 12. Week numbers drop out because they are
                                // italic.
                                numero = &p;
                            } else if ((p.laji == Piirto::Kuu || emoji) && numero && p.y == numero->y) {
                                ++kuita;
                                // The cell is taken from the number and not from the moon. A moon
                                // that had slid into the next cell would otherwise be compared
                                // with that cell and pass.
                                const double vasen = sarakkeenVasen(numero->x);
                                // A glyph is recorded with its size, from which its width is
                                // computed; an emoji has its width as the distance between its
                                // recorded edges.
                                const double sivu = emoji ? p.oikea - p.x : kuunvaihekuva::koko(p.koko);
                                EXPECT_GT(sivu, 0);
                                EXPECT_GE(p.x, vasen) << "day " << numero->teksti.toStdString();
                                EXPECT_LE(p.x + sivu, vasen + sarake) << "day " << numero->teksti.toStdString();
                                // Either side of the number will do, as long as the two do not
                                // overlap.
                                EXPECT_TRUE(p.x >= numero->oikea || p.x + sivu <= numero->x) << "day " << numero->teksti.toStdString();
                                // Looks for a flag's white field in the same cell, as the A5 to A2
                                // test does. A day without a flag finds none, and nothing more is
                                // checked for it.
                                for (const Piirto &r : m.g->lajia(Piirto::Suorakulmio)) {
                                    if (r.leveys == 20 && r.korkeus == 13 && r.vari == QColor(Qt::white) && r.y == numero->y - 11 && r.x > vasen
                                        && r.x < vasen + sarake) {
                                        EXPECT_LE(p.x + sivu, r.x) << "day " << numero->teksti.toStdString();
                                    }
                                }
                            }
                        }
                        // The two counts keep the test from passing on draws it did not recognise.
                        // Each page has seven weekday names and at least four principal phases; a
                        // month can hold a fifth.
                        EXPECT_EQ(nimia, 7);
                        EXPECT_GE(kuita, 4);
                    }
                }
            }
        }
    }
}

TEST(Kuukausisivu, FlagCoversItsField)
{
    QImage kuva(40, 40, QImage::Format_RGB32);
    // Black occurs nowhere in the flag's expected colours, so a pixel that is still black was not
    // painted.
    kuva.fill(Qt::black);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&kuva);
        Piirtoalusta g(p);
        kuukausisivu::piirraLippu(g, 10, 20);
    }
    const QColor sininen(0x00, 0x37, 0x77);
    // Drawn at (10, 20), the flag's grey edge starts one pixel up and left and reaches (28, 31),
    // so it covers 20 × 13 pixels and leaves (29, 32) black. The later samples test the cross near
    // its limits: row 26 is still blue at x = 25, row 27 is white again.
    EXPECT_EQ(kuva.pixelColor(9, 19), QColor(211, 211, 211));
    EXPECT_EQ(kuva.pixelColor(28, 31), QColor(211, 211, 211));
    EXPECT_EQ(kuva.pixelColor(29, 32), QColor(Qt::black));
    EXPECT_EQ(kuva.pixelColor(11, 21), QColor(Qt::white));
    EXPECT_EQ(kuva.pixelColor(15, 21), sininen);
    EXPECT_EQ(kuva.pixelColor(17, 29), sininen);
    EXPECT_EQ(kuva.pixelColor(25, 24), sininen);
    EXPECT_EQ(kuva.pixelColor(25, 26), sininen);
    EXPECT_EQ(kuva.pixelColor(25, 27), QColor(Qt::white));
}

TEST(Kuukausisivu, DayNameLines)
{
    // rivit gives the lines a cell's text is broken into. The text is split at its commas, and
    // just the first line keeps its comma, so a name that contains one is broken in two as well.
    struct Case {
        const char *name;
        QString nimet;
        QStringList rivit;
    };
    const Case cases[] = {
        {"one name", u"Kissanpäivä"_s, {u"Kissanpäivä"_s}},
        {"two names", u"Juhannuspäivä, Kesäpäivän seisaus"_s, {u"Juhannuspäivä,"_s, u"Kesäpäivän seisaus"_s}},
        {"a name with a comma of its own", u"Helatorstai, Vappu, suomalaisen työn päivä"_s, {u"Helatorstai,"_s, u"Vappu"_s, u"suomalaisen työn päivä"_s}},
        {"empty", QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Maalaus m(1680, 1180);
        // Size and colour are set to known values first, so that the end of the case can tell what
        // the call leaves behind.
        m.g->asetaKoko(12);
        m.g->asetaVari(Qt::red);
        kuukausisivu::piirraPaivanNimi(*m.g, c.nimet, 100, 200, 12, Qt::black, 1680);
        // Stops the case when the number of draws differs, as the loop below indexes into them. At
        // a size of 12 the lines are set in 9 and stand 9 apart: 200, 209 and 218 for three lines.
        ASSERT_EQ(m.g->piirrot.size(), std::size_t(c.rivit.size()));
        for (int i = 0; i < c.rivit.size(); ++i) {
            EXPECT_EQ(m.g->piirrot[std::size_t(i)].teksti, c.rivit.at(i));
            EXPECT_EQ(m.g->piirrot[std::size_t(i)].y, 200 + i * 9);
            EXPECT_EQ(m.g->piirrot[std::size_t(i)].koko, 9);
        }
        // The size is put back after the call but the colour is not: the surface keeps the black
        // it was given. Empty names leave even the colour alone, and it stays red.
        EXPECT_EQ(m.g->koko(), 12);
        EXPECT_EQ(m.g->vari(), c.nimet.isEmpty() ? QColor(Qt::red) : QColor(Qt::black));
    }
    // A line wider than the column is shortened within it.
    Maalaus m(300, 300);
    kuukausisivu::piirraPaivanNimi(*m.g, u"Kaatuneiden muistopäivä"_s, 10, 50, 12, Qt::black, 300);
    ASSERT_EQ(m.g->lajia(Piirto::TiivisTeksti).size(), 1u);
    // The room for a line is a column less 10, here 33.3 − 10 = 23.3.
    EXPECT_DOUBLE_EQ(m.g->piirrot[0].leveys, 300.0 / 9 - 10);
}

TEST(Kuukausisivu, AnyYearTheFieldsAllowDraws)
{
    listatRakennettu();
    // Takes in year 0, negative years and five digits, for which the calendar arithmetic has to
    // give a usable page without a special case in the caller.
    for (const int vuosi : {0, -1, -9999, 99999, 1583, 2101}) {
        SCOPED_TRACE(vuosi);
        for (const int kuukausi : {1, 2, 12}) {
            Maalaus m(600, 421);
            kuukausisivu::piirra(*m.g, viivoin(vuosi, kuukausi), kuukausisivu::taulut(vuosi), 600, 421);
            // Day 28 exists in February too, so the same check serves all three months.
            EXPECT_FALSE(m.g->tekstit(u"28"_s).empty());
            // The title is searched in every month but expected in December alone, with the year
            // in plain digits and its minus sign, as in "Joulukuu  -9999".
            EXPECT_EQ(m.g->tekstit(u"Joulukuu  "_s + QString::number(vuosi)).size(), kuukausi == 12 ? 1u : 0u);
        }
    }
}

// Assistive technology reads the wall calendar's page by its month and the names of its days,
// painted or not yet.
TEST(Kuukausisivu, AssistiveTechnologyReadsThePagesMonthAndDayNames)
{
    listatRakennettu();
    // Declared before the canvas, which is built on it, so that it is destroyed after the canvas.
    App app;
    kuukausikangas kangas(app);
    kangas.sivu().kysyttyvuosi = 2025;
    kangas.sivu().kysyttyKuukausi = 6;
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(&kangas);
    ASSERT_TRUE(liittyma);
    EXPECT_EQ(liittyma->text(QAccessible::Name), u"Kesäkuu 2025"_s);
    // The description has one line for each day with a name. A day without one, such as 19 June,
    // gets no line at all, which the last expectation checks.
    const QStringList paivat = liittyma->text(QAccessible::Description).split(u'\n');
    EXPECT_TRUE(paivat.contains(u"Perjantaina, 20. kesäkuuta 2025: Juhannusaatto"_s)) << paivat.join(u'|').toStdString();
    EXPECT_TRUE(paivat.contains(u"Lauantaina, 21. kesäkuuta 2025: Juhannuspäivä, Kesäpäivän seisaus"_s));
    EXPECT_TRUE(paivat.filter(u"19. kesäkuuta"_s).isEmpty());
}
