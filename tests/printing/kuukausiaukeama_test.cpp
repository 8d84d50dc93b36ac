#include "printing/kuukausiaukeama.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/vaalimoduli.h"
#include "common/pdftext.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;
using kuukausiaukeama::Kuukausitiedot;
using platform::Date;
using testing_support::Sana;

namespace
{

class Kuukausiaukeama : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        // The last day of a month, where a month's arithmetic goes wrong first.
        platform::clock::setNow([] {
            return QDateTime(QDate(2025, 1, 31), QTime(12, 0));
        });
    }
    void TearDown() override
    {
        platform::clock::setNow({});
    }

    [[nodiscard]] Kuukausitiedot vuosi(int y) const
    {
        return kuukausiaukeama::PaivitaPaivays(app, Date(y, 6, 15));
    }
    static const QString &nimi(const Kuukausitiedot &t, int kk, int pv)
    {
        return t.paivanNimi[std::size_t(kk)][std::size_t(pv)];
    }
    // Whether any day of the year carries the name.
    static bool onNimi(const Kuukausitiedot &t, const QString &haettu)
    {
        for (const auto &kuukausi : t.paivanNimi) {
            for (const QString &nimet : kuukausi) {
                if (nimet.split(u", "_s).contains(haettu)) {
                    return true;
                }
            }
        }
        return false;
    }

    App app;
};

TEST_F(Kuukausiaukeama, NamesFollowTheRuleTable)
{
    struct Case {
        const char *name;
        int year;
        int month;
        int day;
        QString expected;
    };
    const Case cases[] = {
        {"Mother's Day and Whit Sunday share 11 May 2008", 2008, 5, 11, u"Äitienpäivä, Helluntai"_s},
        {"the fallen and Whit Sunday share 19 May 2024", 2024, 5, 19, u"Kaatuneiden muistopäivä, Helluntai"_s},
        {"Midsummer Eve 2024", 2024, 6, 21, u"Juhannusaatto"_s},
        {"Midsummer Day 2024", 2024, 6, 22, u"Juhannuspäivä"_s},
        {"war-time remembrance day 1943", 1943, 5, 16, u"Sankarivainajien muistopäivä"_s},
        {"fixed Midsummer 1943", 1943, 6, 24, u"Juhannus"_s},
        {"improved calendar's Easter 1845", 1845, 3, 23, u"Pääsiäinen (Parannetun kalenterin pääsiäinen 30.3.)"_s},
        {"first Finnish Nature Day 2013", 2013, 8, 31, u"Suomen luonnon päivä"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nimi(vuosi(c.year), c.month, c.day), c.expected);
    }
    EXPECT_TRUE(nimi(vuosi(2008), 5, 1).startsWith(u"Helatorstai, "_s)) << nimi(vuosi(2008), 5, 1).toStdString();
}

TEST_F(Kuukausiaukeama, NamesMissingOutsideTheirYears)
{
    struct Case {
        const char *name;
        int year;
        QString absent;
    };
    const Case cases[] = {
        {"no Midsummer before 1928", 1927, u"Juhannus"_s},
        {"no Midsummer Day before 1955", 1927, u"Juhannuspäivä"_s},
        {"no Nature Day before 2013", 2012, u"Suomen luonnon päivä"_s},
        {"no Mother's Day before 1947", 1943, u"Äitienpäivä"_s},
        {"no Father's Day before 1970", 1943, u"Isänpäivä"_s},
        {"no Easter before 1584", 1583, u"Pääsiäinen"_s},
        {"no Ascension before 1584", 1583, u"Helatorstai"_s},
        {"no Easter after 2099", 2100, u"Pääsiäinen"_s},
        {"no Whit Sunday after 2099", 2100, u"Helluntai"_s},
        {"no summer time on the spread", 2024, u"Kesäaika alkaa"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(onNimi(vuosi(c.year), c.absent));
    }
}

TEST_F(Kuukausiaukeama, HolidayMarks)
{
    const auto merkityt = [&](int y) {
        QStringList paivat;
        const Kuukausitiedot t = vuosi(y);
        for (int kk = 0; kk <= 12; ++kk) {
            for (int pv = 0; pv <= 31; ++pv) {
                if (t.arkipyhapaivat[std::size_t(kk)][std::size_t(pv)]) {
                    paivat.append(u"%1.%2."_s.arg(pv).arg(kk));
                }
            }
        }
        return paivat;
    };
    EXPECT_EQ(merkityt(2024),
        (QStringList {u"1.1."_s, u"6.1."_s, u"29.3."_s, u"1.4."_s, u"1.5."_s, u"9.5."_s, u"22.6."_s, u"2.11."_s, u"6.12."_s, u"25.12."_s, u"26.12."_s}));
    // Without Easter only the fixed days and the weekday-rule days are marked.
    EXPECT_EQ(merkityt(2100).size(), 8);
    EXPECT_EQ(merkityt(1583).size(), 8);
}

TEST_F(Kuukausiaukeama, EventsCover48DaysAroundTheMonth)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    QString varasto;
    for (const char *paiva : {"20240223", "20240224", "20240315", "20240411", "20240412"}) {
        varasto += QString::fromLatin1(paiva) + u"¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†\n"_s;
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(varasto));

    const Kuukausitiedot t = kuukausiaukeama::PaivitaPaivays(app, Date(2024, 3, 20));
    EXPECT_EQ(t.kysyttyKuukausi, 3);
    EXPECT_EQ(t.kysyttyvuosi, 2024);
    QStringList taytetyt;
    for (int kk = 0; kk <= 12; ++kk) {
        for (int pv = 0; pv <= 31; ++pv) {
            if (!t.paivittaisTapahtumat[std::size_t(kk)][std::size_t(pv)].isEmpty()) {
                taytetyt.append(u"%1.%2."_s.arg(pv).arg(kk));
            }
        }
    }
    EXPECT_EQ(taytetyt, (QStringList {u"24.2."_s, u"15.3."_s, u"11.4."_s}));
    EXPECT_EQ(t.paivittaisTapahtumat[3][15], u"09:00–10:00 • A"_s);
}

TEST_F(Kuukausiaukeama, DateTextThatIsNoDateGivesTheCurrentMonth)
{
    const Kuukausitiedot t = kuukausiaukeama::PaivitaPaivays(app, u"ei päivä"_s);
    EXPECT_EQ(t.kysyttyKuukausi, 1);
    EXPECT_EQ(t.kysyttyvuosi, 2025);
}

TEST(KuukausiaukeamaRuudukko, MonthLengthsAndFirstColumns)
{
    struct Case {
        const char *name;
        int month;
        int year;
        int days;
        int firstColumn;
    };
    const Case cases[] = {
        {"31-day month starting on a Sunday", 12, 2024, 31, 6},
        {"February of a common year starting on a Monday", 2, 2021, 28, 0},
        {"leap February", 2, 2024, 29, 3},
        {"century that is no leap year", 2, 2100, 28, 0},
        {"30-day month", 4, 2025, 30, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuukausiaukeama::annaviimeisenpaivanluku(c.month, c.year), c.days);
        EXPECT_EQ(kuukausiaukeama::annaykkospaivankohta(c.month, c.year), c.firstColumn);
    }
}

TEST(KuukausiaukeamaRuudukko, EventLabels)
{
    struct Case {
        const char *name;
        QString line;
        QString expected;
    };
    const Case cases[] = {
        {"start time and text", u"10:00–11:00 • Dentist"_s, u"10:00 • Dentist"_s},
        {"text up to the second bullet", u"08:00–09:00 • A • B"_s, u"08:00 • A "_s},
        {"no bullet, nothing", u"Day message"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuukausiaukeama::tapahtumanNimio(c.line), c.expected);
    }
}

} // namespace

namespace
{

// The cells' left edges, Monday first, and the grid's top and rows, in points.
constexpr std::array<double, 7> sarakkeet = {109, 196, 283, 472, 559, 646, 733};
constexpr double ruudukonYla = 120;
constexpr double rivinKorkeus = 70;

// The cell a word starts in: its column and row; -1 and -1 left of the grid.
std::pair<int, int> solu(const Sana &s)
{
    for (int c = 6; c >= 0; --c) {
        if (s.xMin >= sarakkeet[std::size_t(c)]) {
            return {c, int((s.yMin - ruudukonYla) / rivinKorkeus)};
        }
    }
    return {-1, -1};
}

// Page 2 of the month data on a landscape A4 PDF at 600 dots per inch, the PDF's points the page's.
QString kuukausisivu(const QString &nimi, const App &app, const Kuukausitiedot &tiedot)
{
    const QString polku = testing_support::outputDir() + u'/' + nimi;
    QFile::remove(polku);
    QPdfWriter kirjoittaja(polku);
    kirjoittaja.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    kirjoittaja.setResolution(600);
    QPainter g(&kirjoittaja);
    kuukausiaukeama::piirraKuukausisivu(g, Tulostusmitat::resoluutiolla(600, 600), tiedot, app);
    g.end();
    return polku;
}

// Page 2 of a month, its day 10 holding the given event lines, as text read back from a PDF.
QString kuukausisivunTeksti(const App &app, const QStringList &tapahtumat)
{
    Kuukausitiedot tiedot;
    tiedot.kysyttyKuukausi = 12;
    tiedot.kysyttyvuosi = 2025;
    tiedot.paivittaisTapahtumat[12][10] = tapahtumat.join(u'\n');
    return testing_support::aja(u"pdftotext"_s, {kuukausisivu(u"kuukausisivu.pdf"_s, app, tiedot), u"-"_s});
}

TEST(KuukausiaukeamaSivu, TenEventLinesAtMostAndAPlusForMore)
{
    App app;
    app.naytaKuunVaiheKalentereissa = false;
    struct Case {
        const char *name;
        int lines;
        bool plus;
    };
    const Case cases[] = {{"ten lines", 10, false}, {"twelve lines", 12, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList rivit;
        for (int i = 0; i < c.lines; ++i) {
            rivit << u"08:00–09:00 • Tapahtuma%1"_s.arg(i);
        }
        const QString teksti = kuukausisivunTeksti(app, rivit);
        EXPECT_TRUE(teksti.contains(u"08:00 • Tapahtuma9"_s)) << teksti.toStdString();
        EXPECT_FALSE(teksti.contains(u"Tapahtuma10"_s));
        EXPECT_EQ(teksti.contains(u'+'), c.plus);
    }
    EXPECT_TRUE(kuukausisivunTeksti(app, {}).contains(u"JOULUKUU 2025"_s));
}

// A day's event lines, the month's title and the weekdays' names print as text that reads back
// from the PDF word for word, the letters that the face joins into one glyph included.
TEST(KuukausiaukeamaSivu, ThePrintedMonthReadsBackAsItWasWritten)
{
    App app;
    app.naytaKuunVaiheKalentereissa = false;
    QStringList rivit;
    for (const QString &sana : testing_support::ligatuurisanat()) {
        rivit << u"08:00–09:00 • "_s + sana;
    }
    const QString teksti = kuukausisivunTeksti(app, rivit);
    EXPECT_EQ(testing_support::puuttuvatSanatTekstissa(teksti, testing_support::ligatuurisanat() + QStringList {u"JOULUKUU"_s, u"PERJANTAI"_s}), QStringList())
        << teksti.toStdString();
}

// The moon phases of the month: in the moon-phase look drawn shapes in its grey, otherwise the
// phases' colour emoji, which reach the PDF as pictures.
TEST(KuukausiaukeamaSivu, MoonPhasesAreEmojiUnlessTheGreyLookIsChosen)
{
    App app;
    app.naytaKuunVaiheKalentereissa = true;
    Kuukausitiedot tiedot;
    tiedot.kysyttyKuukausi = 2;
    tiedot.kysyttyvuosi = 2027;
    int vaiheita = 0;
    for (int paiva = 1; paiva <= 28; ++paiva) {
        vaiheita += !KuunVaiheModuli::PalautaKuunVaihe(Date(2027, 2, paiva)).isEmpty();
    }
    ASSERT_GE(vaiheita, 4);
    // The pictures pdfimages lists, each with its mask on a line of its own.
    const auto kuvia = [&](const QString &nimi) {
        const QString lista = testing_support::aja(u"pdfimages"_s, {u"-list"_s, kuukausisivu(nimi, app, tiedot)});
        return lista.count(QRegularExpression(u"^ *1 +\\d+ +image "_s, QRegularExpression::MultilineOption));
    };
    struct Case {
        const char *name;
        bool harmaa;
        int kuvia;
    };
    const Case cases[] = {{"emoji", false, vaiheita}, {"grey moon-phase look", true, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.HarmaaKuuntila = c.harmaa;
        EXPECT_EQ(kuvia(u"kuut.pdf"_s), c.kuvia);
    }
}

// February 2027 as the spread prints it, with long day names, names beside a moon-phase sign,
// a wrapped event and a day of more lines than its cell holds: nothing is printed over anything
// else, and every name and event line stays inside its cell.
TEST_F(Kuukausiaukeama, NoTextIsPrintedOverAnother)
{
    app.naytaKuunVaiheKalentereissa = true;
    app.HarmaaKuuntila = false;
    Kuukausitiedot tiedot = kuukausiaukeama::PaivitaPaivays(app, Date(2027, 2, 1));
    ASSERT_EQ(nimi(tiedot, 2, 3), u"Alvar ja Aino Aallon sekä suomalaisen arkkitehtuurin ja muotoilun päivä"_s);
    ASSERT_EQ(nimi(tiedot, 2, 6), u"Saamelaisten kansallispäivä"_s);
    ASSERT_EQ(KuunVaiheModuli::PalautaKuunVaihe(Date(2027, 2, 6)), u"1"_s);
    ASSERT_EQ(KuunVaiheModuli::PalautaKuunVaihe(Date(2027, 2, 28)), u"4"_s);
    const QString lounas = u"12:00–13:00 • Lounas Liisan kanssa"_s;
    tiedot.paivittaisTapahtumat[2][3] = lounas;
    tiedot.paivittaisTapahtumat[2][6] = lounas;
    tiedot.paivittaisTapahtumat[2][10] = u"08:00–09:00 • Vuosikokous ja sen jälkeen pitkä lounas koko osaston kanssa\n"_s + lounas;
    QStringList monta;
    for (int i = 0; i < 12; ++i) {
        monta << u"08:00–09:00 • Rivi%1"_s.arg(i);
    }
    tiedot.paivittaisTapahtumat[2][28] = monta.join(u'\n');
    const QList<Sana> kaikki = testing_support::sanat(kuukausisivu(u"paallekkain.pdf"_s, app, tiedot));

    // PT Sans Narrow's descent is 0.276 of the size, its line 1.294.
    const auto perusviiva = [](const Sana &s) {
        return s.yMax - 0.276 / 1.294 * (s.yMax - s.yMin);
    };
    std::vector<Sana> pienet; // the names' and events' words, 6 points
    for (const Sana &s : kaikki) {
        if (s.yMin > 120 && s.yMax - s.yMin < 9) {
            pienet.push_back(s);
        }
    }
    ASSERT_FALSE(pienet.empty());
    for (std::size_t i = 0; i < pienet.size(); ++i) {
        const Sana &a = pienet[i];
        SCOPED_TRACE(a.teksti.toStdString());
        const auto [c, r] = solu(a);
        EXPECT_LE(a.xMax, sarakkeet[std::size_t(c)] + 87);
        EXPECT_LE(perusviiva(a), 120 + 70 * r + 19.2 + 9 * 5.5 + 0.3);
        for (std::size_t j = i + 1; j < pienet.size(); ++j) {
            const Sana &b = pienet[j];
            const bool rinnakkain = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.2;
            EXPECT_FALSE(rinnakkain && std::abs(perusviiva(a) - perusviiva(b)) < 5.4) << b.teksti.toStdString();
        }
    }
    // Beside the moon-phase sign, 70 points from the day number, the name ends before it.
    for (const Sana &s : pienet) {
        if (s.teksti.startsWith(u"Saamelaisten"_s) || s.teksti.startsWith(u"kansallisp"_s)) {
            EXPECT_LT(s.xMax, 646 + 6 + 70) << s.teksti.toStdString();
        }
    }
    // The 28th shows as many of its twelve lines as fit under its name of two lines, and a "+".
    const auto sana = [&](const QString &t) {
        return std::any_of(kaikki.begin(), kaikki.end(), [&](const Sana &s) {
            return s.teksti == t;
        });
    };
    EXPECT_TRUE(sana(u"Rivi0"_s));
    EXPECT_FALSE(sana(u"Rivi11"_s));
    EXPECT_TRUE(sana(u"+"_s));
    EXPECT_TRUE(sana(u"Liisan"_s));
}

// A crowded month whose days have long names of words whose "fi" and "fl" the face joins, some
// beside a moon-phase sign: the lines of each name, the last one its cell shows cut with an
// ellipsis, end inside the cell and before the sign, and so do its events', as the page sets the
// letters.
TEST_F(Kuukausiaukeama, ACrowdedMonthsNamesAndEventsStayInsideTheirCells)
{
    app.naytaKuunVaiheKalentereissa = true;
    app.naytaVanhatMerkinnatKKlistassa = true;
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(testing_support::ruuhkaisetPaivat(QDate(2027, 2, 1), 28)));
    Kuukausitiedot tiedot = kuukausiaukeama::PaivitaPaivays(app, Date(2027, 2, 1));
    const QStringList sanasto {u"Serafiinan"_s, u"fiilis"_s, u"grafiikka"_s, u"profiili"_s, u"fileointi"_s, u"konfliktit"_s, u"refleksi"_s,
        u"Kaufflin-Officer"_s, u"kalifi"_s, u"office"_s, u"afflux"_s, u"flunssa"_s, u"päivä"_s};
    std::set<int> kuut;
    for (int paiva = 1; paiva <= 28; ++paiva) {
        QStringList nimi;
        for (int j = 0; j < 30; ++j) {
            nimi << sanasto.at((paiva * 5 + j * 7) % sanasto.size());
        }
        tiedot.paivanNimi[2][std::size_t(paiva)] = nimi.join(u' ');
        if (!KuunVaiheModuli::PalautaKuunVaihe(Date(2027, 2, paiva)).isEmpty()) {
            kuut.insert(paiva);
        }
    }
    ASSERT_FALSE(kuut.empty());
    const int ensimmainen = kuukausiaukeama::annaykkospaivankohta(2, 2027);
    // A cell's lines by their baseline: a name's start 18 points in, an event's 6.
    struct Viiva {
        int c, r;
        double yMax, vasen, oikea;
        QString teksti;
    };
    QList<Viiva> viivat;
    for (const Sana &s : testing_support::sanat(kuukausisivu(u"ruuhka.pdf"_s, app, tiedot))) {
        const auto [c, r] = solu(s);
        if (s.yMin < ruudukonYla || s.yMax - s.yMin > 9 || c < 0) {
            continue; // not a name's or an event's word
        }
        const auto sama = std::ranges::find_if(viivat, [&](const Viiva &v) {
            return v.c == c && v.r == r && std::abs(v.yMax - s.yMax) < 0.3;
        });
        if (sama == viivat.end()) {
            viivat.append({c, r, s.yMax, s.xMin, s.xMax, s.teksti});
        } else {
            sama->vasen = std::min(sama->vasen, s.xMin);
            sama->oikea = std::max(sama->oikea, s.xMax);
            sama->teksti += u' ' + s.teksti;
        }
    }
    int katkaistuja = 0;
    for (const Viiva &v : std::as_const(viivat)) {
        SCOPED_TRACE(v.teksti.toStdString());
        const double vasen = sarakkeet[std::size_t(v.c)];
        const int paiva = 7 * v.r + v.c - ensimmainen + 1;
        if (std::abs(v.vasen - (vasen + 18)) < 0.5) {
            katkaistuja += v.teksti.endsWith(u'\u2026');
            // The sign stands 70 points after the day number, a point of room before it.
            EXPECT_LE(v.oikea, vasen + (kuut.contains(paiva) ? 6 + 70 - 1 : 87 - 1)) << "the name of day " << paiva;
        } else {
            EXPECT_LE(v.oikea, vasen + 87) << "an event line of day " << paiva;
        }
    }
    EXPECT_EQ(katkaistuja, 28) << "every day's name is cut";
}

} // namespace
