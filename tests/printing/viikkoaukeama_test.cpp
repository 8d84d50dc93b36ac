#include "printing/viikkoaukeama.h"

#include "app/app.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTranslator>

using namespace Qt::StringLiterals;
using viikkoaukeama::Sivu;
using viikkoaukeama::Sivulaji;

namespace
{

QString pdfTeksti(const QString &pdf, int sivu)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-f"_s, QString::number(sivu), u"-l"_s, QString::number(sivu), u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int sivuja(const QString &pdf)
{
    QProcess p;
    p.start(u"pdfinfo"_s, {pdf});
    p.waitForFinished(60000);
    const QString tiedot = QString::fromUtf8(p.readAllStandardOutput());
    const qsizetype i = tiedot.indexOf(u"Pages:"_s);
    return i < 0 ? -1 : tiedot.mid(i + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// A whole spread run on A5 PDF pages at 72 units per inch.
QString tulostaKuukausi(const QString &nimi, const platform::Date &paiva, const viikkoaukeama::Sisalto &sisalto)
{
    const QString polku = testing_support::outputDir() + u'/' + nimi;
    QFile::remove(polku);
    QPdfWriter kirjoittaja(polku);
    kirjoittaja.setPageSize(QPageSize(QPageSize::A5));
    kirjoittaja.setPageMargins(QMarginsF());
    kirjoittaja.setResolution(72);
    QPainter g(&kirjoittaja);
    viikkoaukeama::ValitseOikeaSivupohja(g, {1, 1, 0, 0}, paiva, sisalto, [&kirjoittaja] {
        kirjoittaja.newPage();
    });
    g.end();
    return polku;
}

std::array<int, 7> viikko(std::initializer_list<int> paivat)
{
    std::array<int, 7> tulos {};
    std::copy(paivat.begin(), paivat.end(), tulos.begin());
    return tulos;
}

} // namespace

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
        ASSERT_EQ(sivut.size(), c.sivuja);
        EXPECT_EQ(sivut.first().laji, Sivulaji::Kuukausi);
        EXPECT_EQ(sivut.last(), c.viimeinen);
        // Left and right pages take turns after the month page.
        for (qsizetype i = 1; i < sivut.size(); ++i) {
            const bool vasen = sivut[i].laji == Sivulaji::VasenEnsimmainen || sivut[i].laji == Sivulaji::VasenSeuraava || sivut[i].laji == Sivulaji::Sulkeva;
            EXPECT_EQ(vasen, i % 2 == 1) << i;
        }
    }
    const QList<Sivu> maaliskuu = viikkoaukeama::sivujarjestys(3, 2020);
    EXPECT_EQ(maaliskuu[1].paivat, viikko({24, 25, 26, 27, 28, 29, 1}));
}

TEST(Sivujarjestys, FirstWeekNumbers)
{
    EXPECT_EQ(viikkoaukeama::ensimmaisenViikonPaivat(9, 2025), viikko({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(viikkoaukeama::ensimmaisenViikonPaivat(10, 2025), viikko({29, 30, 1, 2, 3, 4, 5}));
    EXPECT_EQ(viikkoaukeama::ensimmaisenViikonPaivat(1, 2026), viikko({29, 30, 31, 1, 2, 3, 4}));
    EXPECT_EQ(viikkoaukeama::EdellisenKuunViimeinenPaiva(platform::Date(2024, 3, 31)), 29);
    EXPECT_EQ(viikkoaukeama::EdellisenKuunViimeinenPaiva(platform::Date(2025, 3, 15)), 28);
    EXPECT_EQ(viikkoaukeama::EdellisenKuunViimeinenPaiva(platform::Date(2025, 1, 15)), 31);
}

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
    EXPECT_EQ(viikkoaukeama::viivanVari(3).rgb() & 0xFFFFFF, 0xB60F20u);
    EXPECT_EQ(viikkoaukeama::viivanVari(5).rgb() & 0xFFFFFF, 0x00457Bu);
    EXPECT_EQ(viikkoaukeama::viivanVari(9), viikkoaukeama::viivanVari(0));
}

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
    const Case cases[] = {
        {"March 2025", 3, 2025, u"23.2."_s, u"11.4."_s},
        {"January 2026", 1, 2026, u"26.12."_s, u"11.2."_s},
        {"December 2025", 12, 2025, u"25.11."_s, u"11.1."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every day of the year has an event, so the filled cells show the range.
        QString varasto;
        platform::Date d(c.vuosi, c.kuukausi - 2, 1);
        for (int i = 0; i < 130; ++i, d.addDays(1)) {
            varasto += QString::number(d.year() * 10000 + d.month() * 100 + d.day()) + u"¶¶09:00†A†0†0†0†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e†\n"_s;
        }
        ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(varasto));
        viikkoaukeama::Tapahtumataulu taulu;
        taulu[7][7] = u"vanha"_s;
        viikkoaukeama::merkitsePaivittaistapahtumat(taulu, app, c.kuukausi, c.vuosi);
        QStringList taytetyt;
        platform::Date p(c.vuosi, c.kuukausi, 1);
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
        return qstrcmp(context, "Orvelia") == 0 ? m_tekstit.value(QString::fromUtf8(sourceText)) : QString();
    }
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
    const Kaannos kaannos({{u"WindowRVAKuukaudenViikkokalenteriAukeamat.Kuukausirimpsu"_s, u"January,February"_s},
        {u"globaalitTermit.Maanantai_Tiistai_Keskiv"_s, u"Monday,Tuesday"_s}});
    const viikkoaukeama::Piirto p = viikkoaukeama::piirtoasetukset({}, platform::Date(2026, 1, 5), 0);
    EXPECT_EQ(p.kuukaudet.size(), 12);
    EXPECT_EQ(p.kuukaudenNimi(0), u"Joulukuu"_s);
    EXPECT_EQ(p.kuukaudenNimi(13), u"Tammikuu"_s);
    EXPECT_EQ(p.viikonpaivat, QStringList({u"Maa"_s, u"Tii"_s, u"Kes"_s, u"Tor"_s, u"Per"_s, u"Lau"_s, u"Sun"_s}));
}
