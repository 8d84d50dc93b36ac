/*
 * Runs the month's week-spread printing and checks what comes out, partly as plain values (page
 * order, day numbers, event months, names) and partly by printing to PDF and reading the pages
 * back. A printing test makes a path with uusiPdf, sets up the writer with sivut, hands the
 * painter and a page-turning callback to the printer under test, and then reads the finished file
 * as text or as words with boxes. Events travel in a table indexed by month and day, which the
 * print settings hold by pointer, so the table has to outlive the print. The clock and the
 * installed translation are shared by the whole process, so the helpers that change them also put
 * them back.
 */
#include "printing/viikkoaukeama.h"

#include "common/pdftext.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "state/app.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTranslator>

using namespace Qt::StringLiterals;
using testing_support::Sana;
using testing_support::sanat;
using testing_support::sivuja;
using viikkoaukeama::Sivu;
using viikkoaukeama::Sivulaji;

namespace
{

QString pdfTeksti(const QString &pdf, int sivu)
{
    // First and last page are both the asked one, so only that page's text comes back, with pages
    // counted from 1. It suits tests that ask whether a text is there; where position matters the
    // tests use sanat instead.
    return testing_support::aja(u"pdftotext"_s, {u"-f"_s, QString::number(sivu), u"-l"_s, QString::number(sivu), u"-layout"_s, pdf, u"-"_s});
}

// A fresh PDF in the test output folder, of pages of that size without margins at 72 units per inch.
QString uusiPdf(const QString &nimi)
{
    const QString polku = testing_support::outputDir() + u'/' + nimi;
    // Without this, a print that failed to write its file could be judged by the pages an earlier
    // run left under the same name.
    QFile::remove(polku);
    return polku;
}
// Call this before a QPainter begins on the writer: the first page takes its size and orientation
// at that moment, and later changes reach only the pages after it.
void sivut(QPdfWriter &kirjoittaja, QPageSize::PageSizeId koko, QPageLayout::Orientation suunta = QPageLayout::Portrait)
{
    kirjoittaja.setPageSize(QPageSize(koko));
    kirjoittaja.setPageOrientation(suunta);
    // With margins the painter's origin would move in from the paper's corner, and every
    // coordinate the tests compare with a word's box would be off by that much.
    kirjoittaja.setPageMargins(QMarginsF());
    kirjoittaja.setResolution(72);
}

// A whole spread run on A5 PDF pages at 72 units per inch.
QString tulostaKuukausi(const QString &nimi, const platform::Date &paiva, const viikkoaukeama::Sisalto &sisalto)
{
    const QString polku = uusiPdf(nimi);
    QPdfWriter kirjoittaja(polku);
    sivut(kirjoittaja, QPageSize::A5);
    QPainter g(&kirjoittaja);
    // The first page exists as soon as the painter begins, so the callback is for the page turns
    // alone: a ten-page month takes nine calls.
    viikkoaukeama::ValitseOikeaSivupohja(g, {1, 1, 0, 0}, paiva, sisalto, [&kirjoittaja] {
        kirjoittaja.newPage();
    });
    g.end();
    return polku;
}

// Takes at most seven values, since the copy has no bound of its own; fewer would leave zeros at
// the end. Giving a std::array lets the expected week be compared directly with the one in a Sivu.
std::array<int, 7> viikko(std::initializer_list<int> paivat)
{
    std::array<int, 7> tulos {};
    std::copy(paivat.begin(), paivat.end(), tulos.begin());
    return tulos;
}

} // namespace

// The last day's weekday decides the ending. A month ending on Tuesday or Thursday stops at the
// left page of its last week, which already holds that day: September 2021 has the month page,
// four full weeks and one left page, 10 in all. One ending on Friday, Saturday or Sunday needs the
// right page too and then gets a closing page with the following week: April 2021 has 1 + 5 × 2 +
// 1 = 12.
TEST(Sivujarjestys, MonthsGiveTenOrTwelvePagesInOrder)
{
    struct Case {
        const char *name;
        int kuukausi;
        int vuosi;
        qsizetype sivuja;
        Sivu viimeinen;
    };
    const Case cases[] = {
        {"February 2021 starts on a Monday, ends on a Sunday", 2, 2021, 10, {Sivulaji::Sulkeva, viikko({1, 2, 3, 4, 5, 6, 7})}},
        {"March 2020 starts on a Sunday, ends on a Tuesday", 3, 2020, 12, {Sivulaji::VasenSeuraava, viikko({30, 31, 1, 2, 3, 4, 5})}},
        {"April 2021 ends on a Friday", 4, 2021, 12, {Sivulaji::Sulkeva, viikko({3, 4, 5, 6, 7, 8, 9})}},
        {"September 2021 ends on a Thursday", 9, 2021, 10, {Sivulaji::VasenSeuraava, viikko({27, 28, 29, 30, 1, 2, 3})}},
        {"February 2026 ends on a Saturday", 2, 2026, 12, {Sivulaji::Sulkeva, viikko({2, 3, 4, 5, 6, 7, 8})}},
        {"December 2021 ends on a Friday", 12, 2021, 12, {Sivulaji::Sulkeva, viikko({3, 4, 5, 6, 7, 8, 9})}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Sivu> sivut = viikkoaukeama::sivujarjestys(c.kuukausi, c.vuosi);
        // The length has to be asserted before first() and last() are used, as neither may be
        // called on an empty list. A failed assertion leaves the whole test, so the cases after it
        // are not run.
        ASSERT_EQ(sivut.size(), c.sivuja);
        EXPECT_EQ(sivut.first().laji, Sivulaji::Kuukausi);
        EXPECT_EQ(sivut.last(), c.viimeinen);
        // Left and right pages take turns after the month page.
        for (qsizetype i = 1; i < sivut.size(); ++i) {
            const bool vasen = sivut[i].laji == Sivulaji::VasenEnsimmainen || sivut[i].laji == Sivulaji::VasenSeuraava || sivut[i].laji == Sivulaji::Sulkeva;
            EXPECT_EQ(vasen, i % 2 == 1) << i;
        }
    }
    // 1 March 2020 is a Sunday, so the first left page's week is nearly all February, and the leap
    // day has to be counted: 24 to 29, then 1.
    const QList<Sivu> maaliskuu = viikkoaukeama::sivujarjestys(3, 2020);
    EXPECT_EQ(maaliskuu[1].paivat, viikko({24, 25, 26, 27, 28, 29, 1}));
}

TEST(Sivujarjestys, FirstWeekNumbers)
{
    EXPECT_EQ(viikkoaukeama::ensimmaisenViikonPaivat(9, 2025), viikko({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(viikkoaukeama::ensimmaisenViikonPaivat(10, 2025), viikko({29, 30, 1, 2, 3, 4, 5}));
    EXPECT_EQ(viikkoaukeama::ensimmaisenViikonPaivat(1, 2026), viikko({29, 30, 31, 1, 2, 3, 4}));
    // 31 March has no counterpart in February, so the answer must come from the month alone and
    // not from the day given. The January case has to reach back to December of the year before.
    EXPECT_EQ(viikkoaukeama::EdellisenKuunViimeinenPaiva(platform::Date(2024, 3, 31)), 29);
    EXPECT_EQ(viikkoaukeama::EdellisenKuunViimeinenPaiva(platform::Date(2025, 3, 15)), 28);
    EXPECT_EQ(viikkoaukeama::EdellisenKuunViimeinenPaiva(platform::Date(2025, 1, 15)), 31);
}

// The second argument is the weekday's index in the page's week, Monday being 0, and the third the
// month being printed. The result is the month whose events belong to that day, or 0 for a day
// over the year's end, in either direction. June 2021 starts on a Tuesday, so index 0 of its first
// week is 31 May and gives 5; in its last week, 28 to 30 June and on, index 3 is 1 July and gives
// 7.
TEST(Sivujarjestys, EventsComeFromTheDaysOwnMonth)
{
    // January 2022 begins on a Saturday: its first right page holds 31 December, 1 and 2 January.
    const QList<Sivu> tammikuu = viikkoaukeama::sivujarjestys(1, 2022);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(tammikuu[2], 4, 1), 0);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(tammikuu[2], 5, 1), 1);
    const QList<Sivu> kesakuu = viikkoaukeama::sivujarjestys(6, 2021);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(kesakuu[1], 0, 6), 5);
    // June 2021's last week runs into July.
    const Sivu &viimeinen = kesakuu.last();
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(viimeinen, 0, 6), 6);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(viimeinen, 3, 6), 7);
    const QList<Sivu> joulukuu = viikkoaukeama::sivujarjestys(12, 2021);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(joulukuu.last(), 0, 12), 0);
}

TEST(Sivujarjestys, ColoursFallBackToTheFirst)
{
    // The mask drops the alpha byte that QRgb carries on top, leaving red, green and blue to
    // compare.
    EXPECT_EQ(viikkoaukeama::viivanVari(3).rgb() & 0xFFFFFF, 0xB60F20u);
    EXPECT_EQ(viikkoaukeama::viivanVari(5).rgb() & 0xFFFFFF, 0x00457Bu);
    EXPECT_EQ(viikkoaukeama::viivanVari(9), viikkoaukeama::viivanVari(0));
}

// Pins the clock to noon on 10 January 2024 for each test and clears the setting afterwards,
// because it would otherwise reach every later test in the process. The App member is constructed
// before SetUp runs, so it is created while the clock is not yet pinned. Inside these tests the
// bare class name means this fixture, which is why the event table is written with its namespace.
class Tapahtumataulu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2024, 1, 10), QTime(12, 0));
        });
    }
    void TearDown() override
    {
        platform::clock::setNow({});
    }
    App app;
};

TEST_F(Tapahtumataulu, FillsTheDaysAroundTheMonth)
{
    struct Case {
        const char *name;
        int kuukausi;
        int vuosi;
        QString ensimmainen;
        QString viimeinen;
    };
    // Each range runs from six days before the 1st to the 11th of the next month. All three months
    // have 31 days, so 6 + 31 + 11 = 48 cells are filled, for instance 23 to 28 February, all of
    // March and 1 to 11 April.
    const Case cases[] = {
        {"March 2025", 3, 2025, u"23.2."_s, u"11.4."_s},
        {"January 2026", 1, 2026, u"26.12."_s, u"11.2."_s},
        {"December 2025", 12, 2025, u"25.11."_s, u"11.1."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every day of the year has an event, so the filled cells show the range.
        QString varasto;
        // The events start two months early and run for 130 days, well past both ends of the
        // expected range. For January the month argument is -1, which Date has to roll back to
        // November of the year before, or the December cells would stay empty.
        platform::Date d(c.vuosi, c.kuukausi - 2, 1);
        for (int i = 0; i < 130; ++i, d.addDays(1)) {
            // The day's key is its date as one number: 23 February 2025 becomes 2025 × 10000 + 2 ×
            // 100 + 23 = 20250223.
            varasto += QString::number(d.year() * 10000 + d.month() * 100 + d.day()) + u"¶¶09:00†A†0†0†0†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e†\n"_s;
        }
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(varasto));
        viikkoaukeama::Tapahtumataulu taulu;
        // 7 July lies outside all three ranges, so this old text can only go if filling the table
        // also clears the cells it does not fill; the last check of the loop looks for that.
        taulu[7][7] = u"vanha"_s;
        viikkoaukeama::merkitsePaivittaistapahtumat(taulu, app, c.kuukausi, c.vuosi);
        QStringList taytetyt;
        platform::Date p(c.vuosi, c.kuukausi, 1);
        // The search begins ten days before the month and covers 70 days, wider than the expected
        // range on both sides, so a cell filled too early or too late changes the count or the
        // ends. The table has no year in its index, but 70 days never meet the same month and day
        // twice.
        p.addDays(-10);
        for (int i = 0; i < 70; ++i, p.addDays(1)) {
            if (!taulu[std::size_t(p.month())][std::size_t(p.day())].isEmpty()) {
                taytetyt << u"%1.%2."_s.arg(p.day()).arg(p.month());
            }
        }
        ASSERT_EQ(taytetyt.size(), 48);
        EXPECT_EQ(taytetyt.first(), c.ensimmainen);
        EXPECT_EQ(taytetyt.last(), c.viimeinen);
        EXPECT_TRUE(taulu[7][7].isEmpty());
    }
}

// Eight event lines give seven rows and a "+"; field texts take the events' place.
TEST_F(Tapahtumataulu, EventBlocksPrintSevenLinesOrTheFieldTexts)
{
    viikkoaukeama::Tapahtumataulu taulu;
    QStringList rivit;
    for (int i = 1; i <= 8; ++i) {
        rivit << u"Rivi%1"_s.arg(i);
    }
    taulu[2][1] = rivit.join(u'\n');
    viikkoaukeama::Sisalto sisalto {&taulu, true, {}, {}, 0};
    // The date given is the 10th, yet the whole month is printed. Page 1 is the month page and
    // page 2 the first week's left page, where 1 February 2021, a Monday, has its block.
    const QString tapahtumat = pdfTeksti(tulostaKuukausi(u"tapahtumat.pdf"_s, platform::Date(2021, 2, 10), sisalto), 2);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(tapahtumat.contains(u"Rivi%1"_s.arg(i))) << i;
    }
    EXPECT_FALSE(tapahtumat.contains(u"Rivi8"_s));
    EXPECT_TRUE(tapahtumat.contains(u"+"_s));

    sisalto.kenttaTekstit = {u"Kirjoita"_s, u"Lue"_s};
    sisalto.Saavutukset = {{u"\u2615"_s, u"kuppia"_s}};
    const QString kentat = pdfTeksti(tulostaKuukausi(u"kentat.pdf"_s, platform::Date(2021, 2, 10), sisalto), 2);
    EXPECT_FALSE(kentat.contains(u"Rivi1"_s));
    // A left page has four day blocks, Monday to Thursday, and each prints the field texts and the
    // achievement rows once. The events are still switched on here, so the field texts win over
    // them.
    EXPECT_EQ(kentat.count(u"Kirjoita"_s), 4);
    EXPECT_EQ(kentat.count(u"kuppia"_s), 4);
}

TEST_F(Tapahtumataulu, AMonthPrintsItsPagesWithTheirDays)
{
    const viikkoaukeama::Tapahtumataulu taulu;
    const QString pdf = tulostaKuukausi(u"helmikuu.pdf"_s, platform::Date(2021, 2, 14), {&taulu, false, {}, {}, 12});
    ASSERT_EQ(sivuja(pdf), 10);
    EXPECT_TRUE(pdfTeksti(pdf, 1).contains(u"Helmikuu 2021"_s));
    EXPECT_TRUE(pdfTeksti(pdf, 1).contains(u"Tavoitteet"_s));
    const QString toinen = pdfTeksti(pdf, 2);
    EXPECT_TRUE(toinen.contains(u"HELMIKUU"_s));
    EXPECT_TRUE(toinen.contains(u"MAA"_s));
    const QString kolmas = pdfTeksti(pdf, 3);
    EXPECT_TRUE(kolmas.contains(u"2021"_s));
    EXPECT_TRUE(kolmas.contains(u"Muistiinpanot"_s));
    // The closing page's week is 1 to 7 March though it belongs to February's run, so it carries
    // both months' names.
    const QString sulkeva = pdfTeksti(pdf, 10);
    EXPECT_TRUE(sulkeva.contains(u"HELMIKUU\u2013MAALISKUU"_s)) << sulkeva.toStdString();

    // June 2021 begins on a Tuesday: its first left page names May too; its last is a left page.
    const QString kesakuu = tulostaKuukausi(u"kesakuu.pdf"_s, platform::Date(2021, 6, 1), {&taulu, false, {}, {}, 0});
    ASSERT_EQ(sivuja(kesakuu), 10);
    EXPECT_TRUE(pdfTeksti(kesakuu, 2).contains(u"TOUKOKUU\u2013KES\u00c4KUU"_s));
    EXPECT_TRUE(pdfTeksti(kesakuu, 10).contains(u"KES\u00c4KUU"_s));
    EXPECT_FALSE(pdfTeksti(kesakuu, 10).contains(u"2021"_s));
}

// A translation keyed by the catalog key, as a .qm file would give it.
class Kaannos : public QTranslator
{
public:
    // The object works from construction to destruction, so a test must keep it in a named
    // variable: an unnamed temporary would be uninstalled before anything was printed. The texts
    // are stored before installing, as lookups may come from then on.
    explicit Kaannos(QHash<QString, QString> tekstit)
        : m_tekstit(std::move(tekstit))
    {
        QCoreApplication::installTranslator(this);
    }
    ~Kaannos() override
    {
        QCoreApplication::removeTranslator(this);
    }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Another context or an unknown key gives a null string, which Qt takes as no translation
        // and goes on to the next translator, or in the end to the source text.
        return qstrcmp(context, "Orvelia") == 0 ? m_tekstit.value(QString::fromUtf8(sourceText)) : QString();
    }
    // A QTranslator without a loaded file counts as empty, and installing an empty one is reported
    // as failed and sends no language change event.
    bool isEmpty() const override
    {
        return false;
    }

private:
    QHash<QString, QString> m_tekstit;
};

// The run's names: the months around the year's ends, the weekdays cut to three letters; a
// translation with too few names leaves the Finnish ones, so no page lacks its name.
TEST(Sivujarjestys, NamesOfTheRun)
{
    // Two names of twelve and one or two of seven are not mixed with the Finnish ones; the short
    // list is dropped whole. That is why month 13 gives "Tammikuu" and the first weekday "Maa",
    // although both have a translation here. Months 0 and 13 stand for the December before and the
    // January after.
    const Kaannos kaannos({{u"WindowRVAKuukaudenViikkokalenteriAukeamat.Kuukausirimpsu"_s, u"January,February"_s},
        {u"globaalitTermit.Maanantai_Tiistai_Keskiv"_s, u"Monday,Tuesday"_s}});
    const viikkoaukeama::Piirto p = viikkoaukeama::piirtoasetukset({}, platform::Date(2026, 1, 5), 0);
    EXPECT_EQ(p.kuukaudet.size(), 12);
    EXPECT_EQ(p.kuukaudenNimi(0), u"Joulukuu"_s);
    EXPECT_EQ(p.kuukaudenNimi(13), u"Tammikuu"_s);
    EXPECT_EQ(p.viikonpaivat, QStringList({u"Maa"_s, u"Tii"_s, u"Kes"_s, u"Tor"_s, u"Per"_s, u"Lau"_s, u"Sun"_s}));
}

TEST(A4arkki, DayNumbersOfTheLaterWeeks)
{
    struct Case {
        const char *name;
        int b;
        int n;
        int L;
        std::array<int, 7> paivat;
    };
    // The expected Monday is b + 7 × (n − 2) + 1, and L is taken off any day above L. For 7, 5, 28
    // that is 29, so the week begins at 1; for 2, 6, 31 it is exactly 31, which stays, and the
    // next day becomes 1.
    const Case cases[] = {
        {"week 2 after a Sunday the 7th", 7, 2, 31, viikko({8, 9, 10, 11, 12, 13, 14})},
        {"a day equal to L stays L", 2, 6, 31, viikko({31, 1, 2, 3, 4, 5, 6})},
        {"28-day month from a Monday: week 5 wholly next month", 7, 5, 28, viikko({1, 2, 3, 4, 5, 6, 7})},
        {"March 2026: week 6 from the 30th", 1, 6, 31, viikko({30, 31, 1, 2, 3, 4, 5})},
        {"week 4 never passes the end", 7, 4, 28, viikko({22, 23, 24, 25, 26, 27, 28})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkoaukeama::A4viikonPaivat(c.b, c.n, c.L), c.paivat);
    }
}

// The opening side's week and the month page side's week for the 1st on each weekday.
TEST(A4arkki, TheFirstTwoSidesForTheFirstOnEachWeekday)
{
    struct Case {
        const char *name;
        int kuukausi;
        int vuosi;
        std::array<int, 7> ensimmainen;
        std::array<int, 7> toinen;
    };
    const Case cases[] = {
        {"Monday, June 2026", 6, 2026, viikko({1, 2, 3, 4, 5, 6, 7}), viikko({8, 9, 10, 11, 12, 13, 14})},
        {"Tuesday, July 2025", 7, 2025, viikko({30, 1, 2, 3, 4, 5, 6}), viikko({7, 8, 9, 10, 11, 12, 13})},
        {"Wednesday, January 2025", 1, 2025, viikko({30, 31, 1, 2, 3, 4, 5}), viikko({6, 7, 8, 9, 10, 11, 12})},
        {"Thursday, January 2026", 1, 2026, viikko({29, 30, 31, 1, 2, 3, 4}), viikko({5, 6, 7, 8, 9, 10, 11})},
        {"Friday, March 2024", 3, 2024, viikko({26, 27, 28, 29, 1, 2, 3}), viikko({4, 5, 6, 7, 8, 9, 10})},
        {"Saturday, February 2025", 2, 2025, viikko({27, 28, 29, 30, 31, 1, 2}), viikko({3, 4, 5, 6, 7, 8, 9})},
        {"Sunday, March 2026", 3, 2026, viikko({23, 24, 25, 26, 27, 28, 1}), viikko({2, 3, 4, 5, 6, 7, 8})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<viikkoaukeama::Arkinpuoli> puolet = viikkoaukeama::A4arkinPuolet(c.kuukausi, c.vuosi);
        // The count is six whatever the month's length or first weekday, with later weeks running
        // on into the next month where needed.
        ASSERT_EQ(puolet.size(), 6);
        EXPECT_EQ(puolet[0].vasen, (Sivu {Sivulaji::VasenEnsimmainen, c.ensimmainen}));
        EXPECT_EQ(puolet[0].oikea, (Sivu {Sivulaji::OikeaEnsimmainen, c.ensimmainen}));
        EXPECT_EQ(puolet[1].vasen, (Sivu {Sivulaji::VasenSeuraava, c.toinen}));
        EXPECT_EQ(puolet[1].oikea.laji, Sivulaji::Kuukausi);
    }
}

// Cut in half, the sheets give the weeks in order: the month page, then each week's pages facing.
TEST(A4arkki, TheSidesOfFebruary2027)
{
    // Printed on both sides, a half's back is the opposite half of the next side. Side 3's left
    // half, week 3, therefore has week 2's right page behind it, and its right half has week 4's
    // left page. That is why the fourth side pairs week 4 with week 2 and the sixth pairs week 6
    // with week 4.
    const QList<viikkoaukeama::Arkinpuoli> puolet = viikkoaukeama::A4arkinPuolet(2, 2027);
    const auto viikkoN = [](int n) {
        return viikkoaukeama::A4viikonPaivat(7, n, 28);
    };
    EXPECT_EQ(puolet[2], (viikkoaukeama::Arkinpuoli {{Sivulaji::VasenSeuraava, viikkoN(3)}, {Sivulaji::OikeaSeuraava, viikkoN(3)}}));
    EXPECT_EQ(puolet[3], (viikkoaukeama::Arkinpuoli {{Sivulaji::VasenSeuraava, viikkoN(4)}, {Sivulaji::OikeaSeuraava, viikkoN(2)}}));
    // The true marks a week wholly in the next month. February 2027 has 28 days from a Monday, so
    // week 5 is 1 to 7 March, and its numbers alone would look just like the month's own first
    // week.
    EXPECT_EQ(puolet[4], (viikkoaukeama::Arkinpuoli {{Sivulaji::VasenLopussa, viikkoN(5), true}, {Sivulaji::OikeaSeuraava, viikkoN(5), true}}));
    EXPECT_EQ(puolet[5], (viikkoaukeama::Arkinpuoli {{Sivulaji::VasenLopussa, viikkoN(6), true}, {Sivulaji::OikeaSeuraava, viikkoN(4)}}));
    // Days of a week wholly in the next month take its events; none after December.
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(puolet[4].vasen, 0, 2), 3);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(puolet[4].vasen, 0, 12), 0);
    EXPECT_EQ(viikkoaukeama::tapahtumienKuukausi(puolet[3].vasen, 0, 2), 2);
}

namespace
{

// What a half of an A4 side shows: its day numbers in order, its event texts, its foot line.
struct Puolisko {
    QList<int> paivat;
    QStringList tapahtumat;
    QString jalka;
    QString kaikki;
};
Puolisko puolisko(QList<Sana> kaikki, bool oikea)
{
    // Top down, as the boxes stand.
    std::stable_sort(kaikki.begin(), kaikki.end(), [](const Sana &a, const Sana &b) {
        return a.yMin < b.yMin;
    });
    Puolisko p;
    for (const Sana &s : std::as_const(kaikki)) {
        // 421 is half the width of an A4 landscape page, 842 points. A word belongs to the half
        // where its left edge lies.
        if ((s.xMin >= 421) != oikea) {
            continue;
        }
        p.kaikki += s.teksti + u' ';
        bool luku = false;
        const int n = s.teksti.toInt(&luku);
        // The foot line is tested first, or the year printed there would be taken for a day
        // number. Its words are joined without spaces.
        if (s.yMin > 550) {
            p.jalka += s.teksti;
        } else if (luku) {
            p.paivat.append(n);
        } else if (s.teksti.startsWith(u'T') && s.teksti.contains(u'x')) {
            p.tapahtumat.append(s.teksti);
        }
    }
    return p;
}

// A month on A4 landscape PDF pages at 72 units per inch; every day's event names its own month
// and day ("T3x1" for 1 March).
QString tulostaA4(const QString &nimi, const platform::Date &paiva, qint64 vari = 0)
{
    // Each call rewrites the cells of months 1 to 12 with the same texts, so nothing carries over
    // between prints. Row 0 is left empty, and that is where days beyond the year's ends look. The
    // "x" keeps 11 January, T1x11, apart from 1 November, T11x1.
    static viikkoaukeama::Tapahtumataulu taulu;
    for (std::size_t m = 1; m <= 12; ++m) {
        for (std::size_t d = 1; d <= 31; ++d) {
            taulu[m][d] = u"T%1x%2"_s.arg(m).arg(d);
        }
    }
    const QString polku = uusiPdf(nimi);
    QPdfWriter kirjoittaja(polku);
    sivut(kirjoittaja, QPageSize::A4, QPageLayout::Landscape);
    QPainter g(&kirjoittaja);
    viikkoaukeama::Printtaa4sivuaA4arkille(g, {1, 1, 0, 0}, paiva, {&taulu, true, {}, {}, vari}, [&kirjoittaja] {
        kirjoittaja.newPage();
    });
    g.end();
    return polku;
}

} // namespace

TEST(A4arkki, February2027OnSixSides)
{
    const QString pdf = tulostaA4(u"a4-helmikuu.pdf"_s, platform::Date(2027, 2, 28));
    ASSERT_EQ(sivuja(pdf), 6);
    const QList<Sana> s1 = sanat(pdf, 1);
    EXPECT_EQ(puolisko(s1, false).paivat, (QList<int> {1, 2, 3, 4}));
    EXPECT_EQ(puolisko(s1, false).jalka, u"HELMIKUU"_s);
    EXPECT_EQ(puolisko(s1, true).paivat, (QList<int> {5, 6, 7}));
    EXPECT_TRUE(puolisko(s1, true).kaikki.contains(u"Muistiinpanot"_s));
    const QList<Sana> s2 = sanat(pdf, 2);
    EXPECT_EQ(puolisko(s2, false).paivat, (QList<int> {8, 9, 10, 11}));
    EXPECT_TRUE(puolisko(s2, true).kaikki.contains(u"Helmikuu 2027"_s));
    EXPECT_TRUE(puolisko(s2, true).kaikki.contains(u"Tavoitteet"_s));
    const QList<Sana> s5 = sanat(pdf, 5);
    EXPECT_EQ(puolisko(s5, false).jalka, u"HELMIKUU\u2013MAALISKUU"_s);
    EXPECT_EQ(puolisko(s5, false).tapahtumat, (QStringList {u"T3x1"_s, u"T3x2"_s, u"T3x3"_s, u"T3x4"_s}));
    EXPECT_EQ(puolisko(s5, true).tapahtumat, (QStringList {u"T3x5"_s, u"T3x6"_s, u"T3x7"_s}));
    const QList<Sana> s6 = sanat(pdf, 6);
    EXPECT_EQ(puolisko(s6, false).paivat, (QList<int> {8, 9, 10, 11}));
    EXPECT_EQ(puolisko(s6, false).tapahtumat, (QStringList {u"T3x8"_s, u"T3x9"_s, u"T3x10"_s, u"T3x11"_s}));
    EXPECT_EQ(puolisko(s6, true).tapahtumat, (QStringList {u"T2x26"_s, u"T2x27"_s, u"T2x28"_s}));
}

TEST(A4arkki, TheYearsEndsAndAMonthFromASunday)
{
    const QString joulukuu = tulostaA4(u"a4-joulukuu.pdf"_s, platform::Date(2025, 12, 1));
    const QList<Sana> d6 = sanat(joulukuu, 6);
    EXPECT_EQ(puolisko(d6, false).paivat, (QList<int> {5, 6, 7, 8}));
    // Week 6 of December 2025 begins on 5 January. The table does have texts for January, but they
    // would belong to the year just printed, so the days stay without events.
    EXPECT_TRUE(puolisko(d6, false).tapahtumat.isEmpty());
    EXPECT_EQ(puolisko(d6, false).jalka, u"JOULUKUU\u2013TAMMIKUU"_s);
    EXPECT_EQ(puolisko(d6, true).paivat, (QList<int> {26, 27, 28}));

    const QString tammikuu = tulostaA4(u"a4-tammikuu.pdf"_s, platform::Date(2026, 1, 20));
    const QList<Sana> t1 = sanat(tammikuu, 1);
    EXPECT_EQ(puolisko(t1, false).paivat, (QList<int> {29, 30, 31, 1}));
    EXPECT_EQ(puolisko(t1, false).tapahtumat, QStringList {u"T1x1"_s});
    EXPECT_EQ(puolisko(t1, false).jalka, u"JOULUKUU\u2013TAMMIKUU"_s);
    EXPECT_EQ(puolisko(t1, true).jalka, u"2026"_s);

    const QString maaliskuu = tulostaA4(u"a4-maaliskuu.pdf"_s, platform::Date(2026, 3, 3));
    const QList<Sana> m6 = sanat(maaliskuu, 6);
    EXPECT_EQ(puolisko(m6, false).paivat, (QList<int> {30, 31, 1, 2}));
    // The page goes on to 1 and 2 April, but its week begins in March and the foot names March
    // alone. A week wholly in the next month, as on February 2027's fifth side, gets both names.
    EXPECT_EQ(puolisko(m6, false).jalka, u"MAALISKUU"_s);
    EXPECT_EQ(puolisko(m6, false).tapahtumat, (QStringList {u"T3x30"_s, u"T3x31"_s, u"T4x1"_s, u"T4x2"_s}));
}

// An unselected colour (-1) and a translation with too few names: all six sides still print,
// with the first colour and the Finnish names.
TEST(A4arkki, NoColourAndShortNameListsStillPrintEverySide)
{
    const Kaannos kaannos(
        {{u"WindowRVAKuukaudenViikkokalenteriAukeamat.Kuukausirimpsu"_s, u"January,February"_s}, {u"globaalitTermit.Maanantai_Tiistai_Keskiv"_s, u"Monday"_s}});
    const QString pdf = tulostaA4(u"a4-kaannos.pdf"_s, platform::Date(2026, 1, 1), -1);
    ASSERT_EQ(sivuja(pdf), 6);
    EXPECT_EQ(puolisko(sanat(pdf, 1), false).jalka, u"JOULUKUU\u2013TAMMIKUU"_s);
    EXPECT_TRUE(puolisko(sanat(pdf, 1), false).kaikki.contains(u"TOR"_s));
    EXPECT_EQ(puolisko(sanat(pdf, 6), false).jalka, u"TAMMIKUU\u2013HELMIKUU"_s);
}

// Each weekday name stands sideways in its day-number box, the two top rows of its day block: below
// the block's thick top rule (the frame's top on the first block) and above the box's bottom.
TEST(Viikonpaivat, NamesStandInsideTheirDayNumberBoxes)
{
    const viikkoaukeama::Tapahtumataulu taulu;
    struct Case {
        const char *name;
        QString pdf;
    };
    const Case cases[] = {
        {"A5 pages of February 2021", tulostaKuukausi(u"viikonpaivat-a5.pdf"_s, platform::Date(2021, 2, 14), {&taulu, false, {}, {}, 0})},
        {"A4 sides of February 2027", tulostaA4(u"viikonpaivat-a4.pdf"_s, platform::Date(2027, 2, 28))},
    };
    const QStringList nimet = {u"MAA"_s, u"TII"_s, u"KES"_s, u"TOR"_s, u"PER"_s, u"LAU"_s, u"SUN"_s};
    constexpr double riviVali = 18.5172;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int loytyi = 0;
        for (int sivu = 1; sivu <= sivuja(c.pdf); ++sivu) {
            for (const Sana &s : sanat(c.pdf, sivu)) {
                const qsizetype i = nimet.indexOf(s.teksti);
                if (i < 0) {
                    continue;
                }
                ++loytyi;
                SCOPED_TRACE(u"page %1, %2"_s.arg(sivu).arg(s.teksti).toStdString());
                // Seven rows make a day block, and i % 4 is the block's place on its page: Monday
                // to Thursday are 0 to 3 on a left page, Friday to Sunday 0 to 2 on a right one.
                // "TOR", index 3, has its top at 22 + 21 × 18.5172 = 410.9, while "PER", index 4,
                // is back at 22.
                const double ylin = 22 + 7 * riviVali * double(i % 4);
                // The thick rule is 1 point wide.
                EXPECT_GT(s.yMin, ylin + 0.5);
                EXPECT_LT(s.yMax, ylin + 2 * riviVali);
            }
        }
        // If no name were found, the checks in the loop would never run and the test would pass
        // without having looked at anything.
        EXPECT_GT(loytyi, 20);
    }
}

namespace
{

// The baseline of a 9-point word from its box (PT Sans Narrow's descent: 0.276 of the size).
double pohja9(const Sana &s)
{
    return s.yMax - 0.276 * 9;
}

// Finds the first word that begins with the text, so "Rivi1" would also accept "Rivi10"; the block
// here has eight lines, which avoids that. The pointer leads into the list given, so the list must
// be a variable that outlives it. Null means not found, and callers assert on it before use.
const Sana *sana(const QList<Sana> &kaikki, const QString &alku)
{
    for (const Sana &s : kaikki) {
        if (s.teksti.startsWith(alku)) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace

// A block at (100, 100) on a page of points: rows 18.5172 apart, the first two at the block's x
// and the rest 55 points left of it, a "+" below and left of row 6 for an eighth line; with
// achievement rows the text rows narrow and the unit words stand 258 points in.
TEST(Tapahtumalohko, RowsStandWhereTheBlockPutsThem)
{
    constexpr double rivi = 18.5172;
    viikkoaukeama::Tapahtumataulu taulu;
    QStringList rivit;
    for (int i = 1; i <= 8; ++i) {
        rivit << u"Rivi%1"_s.arg(i);
    }
    taulu[3][9] = rivit.join(u'\n');
    taulu[3][10] = u"Pitkä rivi, joka ei mahdu kapeaan riviin vaan päättyy kolmeen pisteeseen ennen reunaa"_s;
    const QString polku = uusiPdf(u"tapahtumalohko.pdf"_s);
    {
        // The inner scope ends the painter and then the writer, in reverse order of declaration,
        // so the PDF is complete before its words are read.
        QPdfWriter kirjoittaja(polku);
        sivut(kirjoittaja, QPageSize::A4, QPageLayout::Landscape);
        QPainter g(&kirjoittaja);
        viikkoaukeama::TulostaTapahtuma(g, {&taulu, true, {}, {}, 0}, 3, 9, 100, 100, 1, 1);
        kirjoittaja.newPage();
        const viikkoaukeama::Sisalto saavutuksin {&taulu, true, {}, {{u"\u2615"_s, u"kuppia"_s}, {u"\u2693"_s, u"km"_s}}, 0};
        viikkoaukeama::TulostaTapahtuma(g, saavutuksin, 3, 10, 100, 100, 1, 1);
    }
    const QList<Sana> s1 = sanat(polku, 1);
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const Sana *r = sana(s1, u"Rivi%1"_s.arg(i));
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->xMin, i <= 2 ? 100 : 45, 1);
        EXPECT_NEAR(pohja9(*r), 100 + (i - 1) * rivi, 0.6);
    }
    EXPECT_EQ(sana(s1, u"Rivi8"_s), nullptr);
    const Sana *plus = sana(s1, u"+"_s);
    ASSERT_NE(plus, nullptr);
    EXPECT_NEAR(plus->xMin, 38, 1);
    // The seventh row's baseline is 100 + 6 × 18.5172 = 211.1, and the "+" stands 7 points below
    // it, at 218.1, and 7 points left of the row's start at 45.
    EXPECT_NEAR(pohja9(*plus), 100 + 6 * rivi + 7, 0.6);

    const QList<Sana> s2 = sanat(polku, 2);
    const Sana *kuppia = sana(s2, u"kuppia"_s);
    const Sana *km = sana(s2, u"km"_s);
    ASSERT_TRUE(kuppia && km);
    EXPECT_NEAR(kuppia->xMin, 358, 1);
    EXPECT_NEAR(pohja9(*kuppia), 104, 0.6);
    EXPECT_NEAR(pohja9(*km), 104 + rivi, 0.6);
    // The long first line is cut to the narrowed row, 155 points, and ends with an ellipsis.
    double oikein = 0;
    QString viimeinen;
    for (const Sana &s : s2) {
        // Picks the first text row alone: its boxes end at about 100 + 2.5, whereas the unit word
        // beside it has its baseline at 104 and starts at 358. The last word that passes is the
        // end of the cut line, which may reach 100 + 155 = 255 points.
        if (s.yMax < 104 && s.xMin >= 99 && s.xMax < 300) {
            oikein = std::max(oikein, s.xMax);
            viimeinen = s.teksti;
        }
    }
    EXPECT_TRUE(viimeinen.endsWith(u'\u2026')) << viimeinen.toStdString();
    EXPECT_LE(oikein, 255.5);
}

// What the block leaves for the next one: the 9-point text size whenever it set it, nothing when
// it drew nothing; the painter's font and pen as they were.
TEST(Tapahtumalohko, LeavesTheTextSizeOnlyWhenItPrinted)
{
    viikkoaukeama::Tapahtumataulu taulu;
    taulu[5][2] = u"09:00–10:00 • Kokous"_s;
    const QList<viikkoaukeama::Saavutus> kaksi = {{u"\u2615"_s, u"kuppia"_s}, {u"\u2693"_s, u"km"_s}};
    struct Case {
        const char *name;
        viikkoaukeama::Sisalto sisalto;
        int paiva;
        std::optional<double> koko;
    };
    // Having the events switched on is enough for a size of 9, even on a day without any; nothing
    // comes back only when events, field texts and achievements are all absent.
    const Case cases[] = {
        {"nothing to print", {&taulu, false, {}, {}, 0}, 2, std::nullopt},
        {"achievement rows only", {&taulu, false, {}, kaksi, 0}, 2, 9},
        {"events on, an empty day", {&taulu, true, {}, {}, 0}, 3, 9},
        {"events on, a day with a line", {&taulu, true, {}, {}, 0}, 2, 9},
        {"field texts", {&taulu, false, {u"Kirjoita"_s}, {}, 0}, 2, 9},
    };
    constexpr double s = 300.0 / 72;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage kuva(600, 600, QImage::Format_RGB32);
        QPainter g(&kuva);
        QFont fontti = g.font();
        // 31 pixels differs from the block's own text, 9 points × 300 / 72 = 37.5 pixels, and the
        // red pen of width 3 is just as distinct, so a font or pen left behind by the block would
        // show in the checks below.
        fontti.setPixelSize(31);
        g.setFont(fontti);
        g.setPen(QPen(Qt::red, 3));
        EXPECT_EQ(viikkoaukeama::TulostaTapahtuma(g, c.sisalto, 5, c.paiva, 300, 100, s, s), c.koko);
        EXPECT_EQ(g.font().pixelSize(), 31);
        EXPECT_EQ(g.pen().color(), QColor(Qt::red));
        EXPECT_EQ(g.pen().widthF(), 3);
    }
}
