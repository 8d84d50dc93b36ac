#include "printing/paivasivu.h"

#include "common/pdftext.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "state/tehtavalista.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Qt::StringLiterals;
using testing_support::Sana;
using testing_support::sanat;

namespace
{

platform::Date pv(int d, int m, int y, int h = 0, int min = 0)
{
    return platform::Date(y, m, d, h, min);
}

const Sana *loyda(const QList<Sana> &kaikki, const QString &teksti, double xMin = -1)
{
    for (const Sana &s : kaikki) {
        if (s.teksti == teksti && (xMin < 0 || std::abs(s.xMin - xMin) < 3)) {
            return &s;
        }
    }
    return nullptr;
}

// One day page at `tarkkuus` units per inch on an A5 PDF page, the page's points being the PDF's
// (reduced by `mittakaava`, as six-up pages are).
QString piirraPdf(const QString &nimi, const paivasivu::Sisalto &sisalto, const paivasivu::Asetukset &asetukset, double mittakaava = 1, int tarkkuus = 72)
{
    const QString polku = testing_support::outputDir() + u'/' + nimi;
    QFile::remove(polku);
    QPdfWriter kirjoittaja(polku);
    kirjoittaja.setPageSize(QPageSize(QPageSize::A5));
    kirjoittaja.setPageMargins(QMarginsF());
    kirjoittaja.setResolution(tarkkuus);
    QPainter g(&kirjoittaja);
    const double pisteessa = tarkkuus / 72.0;
    paivasivu::piirra(g, {mittakaava * pisteessa, mittakaava * pisteessa, 0, 0}, pisteessa, sisalto, asetukset);
    g.end();
    return polku;
}

// The baseline of a word from its box: its bottom less the font's descent at that size, as the
// PDF's font describes it (PT Sans Narrow: 0.276 of the size).
double pohja(const Sana &s, double koko)
{
    return s.yMax - 0.276 * koko;
}

} // namespace

TEST(Aikavali, GivesStartAndDurationInHours)
{
    struct Case {
        const char *name;
        QString aikavali;
        double alku;
        double kesto;
    };
    const Case cases[] = {
        {"an hour and a half", u"08:00\u201309:30"_s, 8.0, 1.5},
        {"minutes", u"07:05\u201307:50"_s, 7 + 5 / 60.0, 0.75},
        {"ends at midnight", u"22:15\u201300:00"_s, 22.25, 23 + 59 / 60.0 - 22.25},
        {"past midnight", u"23:00\u201301:00"_s, 23.0, -22.0},
        {"starts at midnight", u"00:00\u201301:00"_s, 0.0, 1.0},
        {"no dash", u"09:00"_s, 0, 0},
        {"no colons", u"9\u201310"_s, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(paivasivu::Anna_alkamisTaiKestoAikaJatkumosta(c.aikavali, false), c.alku, 1e-9);
        EXPECT_NEAR(paivasivu::Anna_alkamisTaiKestoAikaJatkumosta(c.aikavali, true), c.kesto, 1e-9);
    }
}

TEST(PaivanTapahtumat, TimedAndUntimedLinesBecomeRecords)
{
    struct Case {
        const char *name;
        QString teksti;
        bool ajat;
        bool kuvaus;
        QStringList tekstit;
        QList<bool> kellotettu;
    };
    const QString kokous = u"09:00\u201310:30 \u2022 Kokous"_s;
    const QString kuvattu = u"09:00\u201310:30 \u2022 Kokous\\nHuone 2\\nTuo muistiinpanot\tpunainen"_s;
    const Case cases[] = {
        {"times shown", kokous, true, false, {u"09:00\u201310:30 \u2022 Kokous"_s}, {true}},
        {"times hidden", kokous, false, false, {u"\u2022 Kokous"_s}, {true}},
        {"description lines", kuvattu, false, true, {u"\u2022 Kokous\nHuone 2\nTuo muistiinpanot"_s}, {true}},
        {"title only", kuvattu, true, false, {u"09:00\u201310:30 \u2022 Kokous"_s}, {true}},
        {"message lines and a blank", u"Eka\n\nToka\n"_s, false, false, {u"Eka"_s, u" "_s, u"Toka"_s}, {false, false, false}},
        {"untimed keeps text before a tab", u"Viesti\tsininen"_s, false, false, {u"Viesti"_s}, {false}},
        {"nothing", QString(), true, true, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tietueet = paivasivu::tapahtumat(c.teksti, c.ajat, c.kuvaus);
        QStringList tekstit;
        QList<bool> kellotettu;
        for (const auto &t : tietueet) {
            tekstit << t.TapahtumaTeksti;
            kellotettu << t.KellotettuTapahtuma;
        }
        EXPECT_EQ(tekstit, c.tekstit);
        EXPECT_EQ(kellotettu, c.kellotettu);
    }
}

TEST(PaivanTapahtumat, TimedRecordsCarryStartDurationAndColour)
{
    const auto tietueet = paivasivu::tapahtumat(u"09:45\u201310:30 \u2022 A\tpunainen\n23:30\u201300:30 \u2022 B"_s, false, false);
    ASSERT_EQ(tietueet.size(), 2);
    EXPECT_DOUBLE_EQ(tietueet[0].Alkuhetki, 9.75);
    EXPECT_EQ(tietueet[0].Alkutunti, 9);
    EXPECT_DOUBLE_EQ(tietueet[0].KestoAika, 0.75);
    EXPECT_EQ(tietueet[0].Vari.toString(), u"punainen"_s);
    EXPECT_DOUBLE_EQ(tietueet[1].Alkuhetki, 23.5);
    EXPECT_DOUBLE_EQ(tietueet[1].KestoAika, -23.0);
    EXPECT_EQ(tietueet[1].Vari.value<QColor>(), QColor(Qt::white));
}

TEST(PaivanTehtavat, ListsOpenTasksDueOrShownThatDay)
{
    const platform::Date paiva = pv(6, 1, 2025);
    ToDoItem maara {.Nimi = u"Vero"_s, .Sisalto = u"ilmoitus"_s, .deadline = pv(6, 1, 2025, 23, 59)};
    ToDoItem listattu {.Nimi = u"Soita"_s, .Sisalto = u"äidille"_s, .deadline = pv(9, 1, 2025), .paivittaistapahtumiin = pv(6, 1, 2025)};
    ToDoItem valmis {.Valmis = true, .Nimi = u"Tehty"_s, .deadline = paiva};
    ToDoItem seuraava {.Nimi = u"Huomenna"_s, .deadline = pv(7, 1, 2025)};
    ToDoItem nimeton {.Sisalto = u"sisältö"_s, .paivittaistapahtumiin = paiva};
    ToDoItem paivaton {.Nimi = u"Ei päivää"_s};
    EXPECT_EQ(paivasivu::HaeTehtavalistaltaPaivanTehtavat({listattu, maara, valmis, seuraava, nimeton, paivaton}, paiva),
        u"\u2022 Soita äidille\n\u2022 Vero ilmoitus (DL)\n\u2022  sisältö"_s);
    EXPECT_EQ(paivasivu::HaeTehtavalistaltaPaivanTehtavat({seuraava, valmis}, paiva), QString());
    EXPECT_FALSE(paivasivu::OnkoSamaPaiva(std::nullopt, paiva));
}

// The to-do file as the day pages read it, through the to-do list's own reader.
TEST(PaivanTehtavat, ReadFromTheToDoFile)
{
    const QByteArray xml = "<tehtavalista><tehtavamaarittely><Valmis>TRUE</Valmis><Nimi>Tehty</Nimi>"
                           "<deadline>3818966400</deadline></tehtavamaarittely>"
                           "<tehtavamaarittely><sisalto>Ilman nimeä</sisalto><DEADLINE>3818966400</DEADLINE><Valmis></Valmis>"
                           "</tehtavamaarittely></tehtavalista>";
    const tehtavalista::Luku luku = tehtavalista::lue(xml);
    ASSERT_TRUE(luku.onnistui());
    const platform::Date paiva = platform::Date::fromTotalSeconds(3818966400);
    EXPECT_EQ(paivasivu::HaeTehtavalistaltaPaivanTehtavat(luku.tehtavat, paiva), u"\u2022  Ilman nimeä (DL)"_s);

    const tehtavalista::Luku rikki = tehtavalista::lue("<tehtavalista><tehtavamaarittely>");
    EXPECT_TRUE(rikki.virhe.contains(u" Virheen numero: "_s)) << rikki.virhe.toStdString();
}

TEST(PaivienMaara, CountsAreReadAndRoundedPerLayout)
{
    struct Case {
        const char *name;
        QString teksti;
        qint64 maara;
        qint64 nelja;
        qint64 kuusi;
    };
    const Case cases[] = {
        {"empty", QString(), 0, 4, 6},
        {"one", u"1"_s, 1, 4, 6},
        {"five", u"5"_s, 5, 8, 6},
        {"seven", u"7"_s, 7, 8, 12},
        {"eight", u"8"_s, 8, 8, 12},
        {"twelve with a comma fraction", u"12,5"_s, 12, 12, 12},
        {"twelve with a point fraction", u"12.5"_s, 12, 12, 12},
        {"letters", u"abc"_s, 0, 4, 0},
        {"fourteen digits stop at the cap", u"99999999999999"_s, paivasivu::suurinPaivienMaara, paivasivu::suurinPaivienMaara, paivasivu::suurinPaivienMaara},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paivasivu::paivienMaara(c.teksti), c.maara);
        EXPECT_EQ(paivasivu::neljanSivunMaara(paivasivu::paivienMaara(c.teksti)), c.nelja);
        EXPECT_EQ(paivasivu::kuudenSivunMaara(c.teksti), c.kuusi);
    }
}

TEST(Arkit, FourUpAndSixUpPutDaysInSheetOrder)
{
    QStringList nelja;
    for (const platform::Date &d : paivasivu::neljanSivunJarjestys(pv(6, 1, 2025), 8)) {
        nelja << d.shortDate();
    }
    EXPECT_EQ(nelja, QStringList({u"6.1.2025"_s, u"8.1.2025"_s, u"9.1.2025"_s, u"7.1.2025"_s, u"10.1.2025"_s, u"12.1.2025"_s, u"13.1.2025"_s, u"11.1.2025"_s}));
    QStringList kuunVaihde;
    for (const platform::Date &d : paivasivu::neljanSivunJarjestys(pv(30, 1, 2025), 4)) {
        kuunVaihde << d.shortDate();
    }
    EXPECT_EQ(kuunVaihde, QStringList({u"30.1.2025"_s, u"1.2.2025"_s, u"2.2.2025"_s, u"31.1.2025"_s}));

    const paivasivu::KuudenArkki arkki = paivasivu::kuudenArkki(pv(30, 12, 2025), 0);
    EXPECT_EQ(arkki.etu[0].shortDate() + u' ' + arkki.etu[1].shortDate() + u' ' + arkki.etu[2].shortDate(), u"30.12.2025 1.1.2026 3.1.2026"_s);
    EXPECT_EQ(arkki.taka[0].shortDate() + u' ' + arkki.taka[1].shortDate() + u' ' + arkki.taka[2].shortDate(), u"4.1.2026 2.1.2026 31.12.2025"_s);
    const paivasivu::KuudenArkki toinen = paivasivu::kuudenArkki(pv(1, 3, 2025), 1);
    EXPECT_EQ(toinen.etu[0].shortDate(), u"7.3.2025"_s);
    EXPECT_EQ(toinen.taka[2].shortDate(), u"8.3.2025"_s);
}

TEST(Paivasivu, HeadingAndColours)
{
    EXPECT_EQ(paivasivu::otsikko(pv(6, 1, 2025)), u"MAANANTAI     6. TAMMIKUUTA 2025"_s);
    EXPECT_EQ(paivasivu::viivanVari(0).rgb() & 0xFFFFFF, 0x0092D1u);
    EXPECT_EQ(paivasivu::viivanVari(3).rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(paivasivu::viivanVari(7).rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(paivasivu::viivanVari(8), paivasivu::viivanVari(0));
    EXPECT_EQ(paivasivu::viivanVari(-1), paivasivu::viivanVari(0));
    EXPECT_FALSE(paivasivu::pienennys(0));
    EXPECT_DOUBLE_EQ(paivasivu::pienennys(1)->k, 2.0792);
}

// The hour labels stand 380 / hours apart from y 78, and a 09:30 event on its slot.
TEST(Paivasivu, LabelsAndEventsStandOnTheSchedule)
{
    paivasivu::Sisalto sisalto {u"MAANANTAI     6. TAMMIKUUTA 2025"_s, {}, paivasivu::tapahtumat(u"09:30\u201310:00 \u2022 Kahvi"_s, false, false)};
    const QString pdf = piirraPdf(u"aikataulu.pdf"_s, sisalto, {Qt::black, 8, 8, false});
    const QList<Sana> kaikki = sanat(pdf);
    const double odotetut[] = {78, 125.5, 173, 220.5, 268, 315.5, 363, 410.5};
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        const Sana *nimio = loyda(kaikki, QString::number(8 + j));
        ASSERT_NE(nimio, nullptr);
        EXPECT_NEAR(pohja(*nimio, 11), odotetut[j], 0.3);
    }
    const Sana *kahvi = loyda(kaikki, u"Kahvi"_s);
    ASSERT_NE(kahvi, nullptr);
    EXPECT_NEAR(pohja(*kahvi, 7), 149.25, 0.3);
}

// Untimed lines follow one another down the notes area.
TEST(Paivasivu, NotesFollowEachOther)
{
    paivasivu::Sisalto sisalto {u"OTSIKKO"_s, {}, paivasivu::tapahtumat(u"Ensimmäinen\nToinen"_s, false, false)};
    const QList<Sana> kaikki = sanat(piirraPdf(u"muistiinpanot.pdf"_s, sisalto, {Qt::black, 8, 8, false}));
    const Sana *eka = loyda(kaikki, u"Ensimmäinen"_s);
    const Sana *toka = loyda(kaikki, u"Toinen"_s);
    ASSERT_TRUE(eka && toka);
    EXPECT_NEAR(pohja(*eka, 9), 500, 0.3);
    EXPECT_GT(toka->yMin, eka->yMax - 0.5);
}

// A note with emoji wraps as it is drawn, the emoji in the colour emoji font (wider than the
// text font's stand-ins for them): no word after them runs past the notes area's right end.
TEST(Paivasivu, NotesWithEmojiWrapAtTheirWidth)
{
    QStringList rivit;
    for (int i = 1; i <= 3; ++i) {
        rivit << u"\u2600\uFE0F"_s.repeated(38 + 2 * i) + u" sana%1"_s.arg(i);
    }
    paivasivu::Sisalto sisalto {u"OTSIKKO"_s, {}, paivasivu::tapahtumat(rivit.join(u'\n'), false, false)};
    const QList<Sana> kaikki = sanat(piirraPdf(u"muistiinpanot-emoji.pdf"_s, sisalto, {Qt::black, 8, 8, false}));
    int naytetyt = 0;
    for (const Sana &sana : kaikki) {
        if (sana.teksti.startsWith(u"sana"_s)) {
            SCOPED_TRACE(sana.teksti.toStdString());
            ++naytetyt;
            EXPECT_LE(sana.xMax, 36 + 364);
        }
    }
    EXPECT_EQ(naytetyt, 3);
}

// However many untimed lines a day has, they stay above the notes area's bottom rule: smaller
// while that makes them fit, and past the smallest size cut, the last line shown ending in "…".
TEST(Paivasivu, NotesStayAboveTheBottomRule)
{
    struct Case {
        const char *name;
        int rivit;
        double mittakaava;
        bool kaikki; // every line is shown
    };
    const Case cases[] = {
        {"nine lines on a full page", 9, 1, true},
        {"nine lines on a six-up page reduced for 76 mm", 9, 1 / 2.0792, true},
        {"forty lines are cut with a mark", 40, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList rivit;
        for (int i = 1; i <= c.rivit; ++i) {
            rivit << u"Muistiinpano%1"_s.arg(i);
        }
        paivasivu::Sisalto sisalto {u"OTSIKKO"_s, {}, paivasivu::tapahtumat(rivit.join(u'\n'), false, false)};
        const QList<Sana> kaikki = sanat(piirraPdf(u"muistiinpanoja.pdf"_s, sisalto, {Qt::black, 8, 8, false}, c.mittakaava));
        int naytetyt = 0;
        bool merkki = false;
        for (const Sana &sana : kaikki) {
            if (!sana.teksti.startsWith(u"Muistiinpano"_s)) {
                continue;
            }
            SCOPED_TRACE(sana.teksti.toStdString());
            ++naytetyt;
            merkki = merkki || sana.teksti.endsWith(u'\u2026');
            EXPECT_LE(sana.yMax, 561 * c.mittakaava);
            EXPECT_GE(sana.yMin, 484 * c.mittakaava);
        }
        if (c.kaikki) {
            EXPECT_EQ(naytetyt, c.rivit);
            EXPECT_FALSE(merkki);
        } else {
            EXPECT_GT(naytetyt, 5);
            EXPECT_LT(naytetyt, c.rivit);
            EXPECT_TRUE(merkki);
        }
    }
}

// A timed event from the first hour on stands at its start on the schedule's scale, 78 + (start −
// first hour) × 380 / hours, wherever that falls: inside the last hour or below it; hours below 1
// count as 1.
TEST(Paivasivu, EventsStandAtTheirStartAlone)
{
    struct Case {
        const char *name;
        QString rivi;
        qint64 ensimmainen;
        qint64 tunteja;
        double perusviiva;
    };
    const Case cases[] = {
        {"inside the last hour shown", u"15:30\u201316:00 \u2022 Iltapäivä"_s, 8, 8, 78 + 7.5 * 47.5},
        {"on the last hour shown", u"15:00\u201316:00 \u2022 Iltapäivä"_s, 8, 8, 78 + 7 * 47.5},
        {"after the last hour", u"17:00\u201318:00 \u2022 Iltapäivä"_s, 8, 8, 78 + 9 * 47.5},
        {"twelve hours from seven", u"18:15\u201319:00 \u2022 Iltapäivä"_s, 7, 12, 78 + 11.25 * 380 / 12.0},
        {"no hours count as one", u"08:30\u201309:00 \u2022 Iltapäivä"_s, 8, 0, 78 + 0.5 * 380},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        paivasivu::Sisalto sisalto {u"OTSIKKO"_s, {}, paivasivu::tapahtumat(c.rivi, false, false)};
        const QList<Sana> kaikki = sanat(piirraPdf(u"tapahtumanpaikka.pdf"_s, sisalto, {Qt::black, c.ensimmainen, c.tunteja, false}));
        const Sana *tapahtuma = loyda(kaikki, u"Iltapäivä"_s);
        ASSERT_NE(tapahtuma, nullptr);
        EXPECT_NEAR(pohja(*tapahtuma, 7), c.perusviiva, 0.3);
    }

    const QList<Sana> yksi = sanat(piirraPdf(u"nollatuntia.pdf"_s, {u"OTSIKKO"_s, {}, {}}, {Qt::black, 8, 0, false}));
    EXPECT_NE(loyda(yksi, u"8"_s), nullptr);
    EXPECT_EQ(loyda(yksi, u"9"_s), nullptr);
}

// An event after the schedule's last hour stands in the notes area: by its start, but all of it,
// with its description lines, between the area's top rule and its bottom rule and left of their
// end, above the next one and cut with "…" where the area cannot hold it. No white rectangle of an event covers a rule,
// and the notes beside such events end before them.
TEST(Paivasivu, EventsAfterTheLastHourStayInTheNotesArea)
{
    struct Case {
        const char *name;
        QString tapahtumat;
        QStringList sanat; // of the events
        bool katkaistu;
        double yla = 469; // the events' top
    };
    QStringList pitka {u"17:00\u201318:00 \u2022 Pitkä"_s};
    for (int i = 1; i <= 12; ++i) {
        pitka << u"rivi%1"_s.arg(i);
    }
    const Case cases[] = {
        {"evening events with a description",
            u"17:30\u201318:30 \u2022 Jooga\\nTuo matto\\nJa vesipullo\n18:00\u201319:00 \u2022 Kuoroharjoitus\nMuistiinpano joka on niin pitkä että se jatkuisi tapahtumien alle asti ellei se päättyisi ennen niitä"_s,
            {u"Jooga"_s, u"matto"_s, u"vesipullo"_s, u"Kuoroharjoitus"_s},
            false},
        {"past the page's end", u"21:00\u201322:00 \u2022 Myöhäinen"_s, {u"Myöhäinen"_s}, false},
        {"more lines than the area holds", pitka.join(u"\\n"_s), {u"Pitkä"_s, u"rivi1"_s}, true},
        {"the schedule's last hour", u"15:30\u201316:30 \u2022 Iltapäivä"_s, {u"Iltapäivä"_s}, false, 42},
        {"a long event wraps where the rules end",
            u"19:00\u201320:00 \u2022 Vanhempainilta koulun juhlasalissa ja sen jälkeen kahvit opettajainhuoneessa"_s,
            {u"Vanhempainilta"_s, u"opettajainhuoneessa"_s},
            false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        paivasivu::Sisalto sisalto {u"OTSIKKO"_s, {}, paivasivu::tapahtumat(c.tapahtumat, false, true)};
        const QString pdf = piirraPdf(u"illan-tapahtumat.pdf"_s, sisalto, {Qt::black, 8, 8, false});
        const QList<Sana> kaikki = sanat(pdf);
        std::vector<Sana> tapahtumien;
        for (const QString &t : c.sanat) {
            const Sana *s = loyda(kaikki, t);
            ASSERT_NE(s, nullptr) << t.toStdString();
        }
        bool merkki = false;
        for (const Sana &s : kaikki) {
            if (s.xMin >= 284 && s.yMin > 400) {
                tapahtumien.push_back(s);
                merkki = merkki || s.teksti.endsWith(u'\u2026');
                SCOPED_TRACE(s.teksti.toStdString());
                EXPECT_LE(s.yMax, 561);
                EXPECT_GE(s.yMin, c.yla);
                if (s.yMin >= 469) {
                    // The notes area's rules end at 384 points.
                    EXPECT_LE(s.xMax, 384);
                }
            } else if (s.yMin > 484) {
                // A note's word, left of the events.
                EXPECT_LT(s.xMax, 285) << s.teksti.toStdString();
            }
        }
        EXPECT_EQ(merkki, c.katkaistu);
        for (std::size_t i = 0; i < tapahtumien.size(); ++i) {
            for (std::size_t j = i + 1; j < tapahtumien.size(); ++j) {
                const Sana &a = tapahtumien[i];
                const Sana &b = tapahtumien[j];
                const bool rinnakkain = std::min(a.xMax, b.xMax) > std::max(a.xMin, b.xMin);
                EXPECT_FALSE(rinnakkain && std::abs(pohja(a, 7) - pohja(b, 7)) < 8) << a.teksti.toStdString() << " " << b.teksti.toStdString();
            }
        }
        // The rules under the schedule and the bottom rule run whole across the schedule column.
        // A pixel per point, without smoothing: a 0.5-point rule shows as a line of pixels.
        const QImage kuva = testing_support::sivunKuva(pdf, 1, 72, false);
        ASSERT_FALSE(kuva.isNull());
        for (const int viiva : {465, 469, 561}) {
            for (int x = 290; x <= 380; x += 15) {
                SCOPED_TRACE(testing::Message() << viiva << " at " << x);
                bool musta = false;
                for (int y = viiva - 1; y <= viiva + 1; ++y) {
                    musta = musta || qGray(kuva.pixel(x, y)) < 128;
                }
                EXPECT_TRUE(musta);
            }
        }
    }
}

// Events before the schedule's first hour, which its scale would put up into the heading or off
// the paper, stand on the page above the first hour, right of the schedule's title: inside the
// frame, clear of the heading, the titles and the hour labels and of one another, with their times
// where times are shown, a long one wrapped where the rules end; where they do not all fit, the
// last line shown ends in "…". The events from the first hour on keep their places.
TEST(Paivasivu, EventsBeforeTheFirstHourStandAboveIt)
{
    struct Case {
        const char *name;
        QStringList aamu; // start and title of each early event
        qint64 ensimmainen;
        bool ajat = true;
        bool kuvaus = false;
        double mittakaava = 1;
        bool katkaistu = false;
        int vahintaan = 2; // events shown at least where they are cut
        int tarkkuus = 72; // the printer's dots per inch
    };
    QStringList monta;
    for (int i = 0; i < 8; ++i) {
        monta << u"%1:15 Aamu%2"_s.arg(i, 2, 10, QLatin1Char('0')).arg(i + 1);
    }
    const QString kahvi = u"07:00 Kahvi Oulun kentällä Annen kanssa ja Pasilan väen"_s;
    const double pienennetty = 1 / 2.0792;
    const Case cases[] = {
        {"six o'clock, two hours before the first", {u"06:00 Aamulenkki"_s}, 8},
        {"seven o'clock, an hour before the first", {u"07:00 Aamiainen"_s}, 8},
        {"times hidden", {u"07:00 Aamiainen"_s}, 8, false},
        {"midnight and a minute before the first hour", {u"00:00 Keskiyö"_s, u"07:59 Viimetinka"_s}, 8},
        {"from a later first hour", {u"06:00 Aamulenkki"_s, u"09:00 Kokous"_s}, 10},
        {"with a description", {u"06:00 Aamulenkki\\nLenkkarit"_s}, 8, true, true},
        {"on a six-up page reduced for 76 mm", {u"06:00 Aamulenkki"_s, u"07:00 Aamiainen"_s}, 8, true, false, pienennetty},
        {"many early events are cut with a mark", monta, 8, true, false, 1, true},
        {"many on a reduced page", monta, 8, true, false, pienennetty, true},
        // The band holds three lines of a printer's fine type, two of 72 dots an inch.
        {.name = "a long event wraps where the rules end", .aamu = {kahvi}, .ensimmainen = 8, .tarkkuus = 1200},
        {.name = "a long event without its times", .aamu = {kahvi}, .ensimmainen = 8, .ajat = false, .tarkkuus = 1200},
        {.name = "a long event on a six-up page", .aamu = {kahvi}, .ensimmainen = 8, .mittakaava = pienennetty, .tarkkuus = 1200},
        {.name = "a long event on a page reduced for 91.5 mm", .aamu = {kahvi}, .ensimmainen = 8, .mittakaava = 1 / 1.623, .tarkkuus = 1200},
        {.name = "a long event on two lines of 72 dots an inch", .aamu = {kahvi}, .ensimmainen = 8, .katkaistu = true, .vahintaan = 1},
        {.name = "a word wider than the band", .aamu = {u"07:00 Kenttäkahvilanasiakaspalvelupisteessä"_s}, .ensimmainen = 8, .tarkkuus = 1200},
        {.name = "a long event before another", .aamu = {kahvi, u"07:30 Aamiainen"_s}, .ensimmainen = 8, .katkaistu = true, .vahintaan = 1, .tarkkuus = 1200},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList rivit;
        QList<QStringList> otsikot; // the words of each early event's title
        QStringList ajat;
        for (const QString &a : c.aamu) {
            const QString alku = a.section(u' ', 0, 0);
            const QString loppu = u"%1:%2"_s.arg(alku.left(2).toInt() + 1, 2, 10, QLatin1Char('0')).arg(alku.mid(3));
            rivit << alku + u'\u2013' + loppu + u" \u2022 "_s + a.section(u' ', 1);
            otsikot << a.section(u' ', 1).section(u"\\n"_s, 0, 0).split(u' ');
            ajat << alku + u'\u2013' + loppu;
        }
        // The schedule's own events: the first hour and half past the next.
        const double k = c.mittakaava;
        const qint64 f = c.ensimmainen;
        rivit << u"%1:00\u2013%1:30 \u2022 Alussa"_s.arg(f, 2, 10, QLatin1Char('0'))
              << u"%1:30\u2013%2:00 \u2022 Palaveri"_s.arg(f + 1, 2, 10, QLatin1Char('0')).arg(f + 2, 2, 10, QLatin1Char('0'));
        paivasivu::Sisalto sisalto {paivasivu::otsikko(pv(6, 1, 2025)), u"\u2022 Tehtävä"_s, paivasivu::tapahtumat(rivit.join(u'\n'), c.ajat, c.kuvaus)};
        const QString pdf = piirraPdf(u"aamu-%1.pdf"_s.arg(++n), sisalto, {Qt::black, f, 8, false}, k, c.tarkkuus);
        const QList<Sana> kaikki = sanat(pdf);

        // What the early events may not cover: the heading, the titles and the hour labels.
        QList<Sana> varatut;
        for (const Sana &s : kaikki) {
            const bool nimio = s.xMin < 285 * k && s.xMin > 265 * k && s.teksti.toInt() >= f;
            if (s.yMax < 38 * k || s.teksti == u"TEHTÄVÄT"_s || s.teksti == u"AIKATAULU"_s || nimio) {
                varatut.append(s);
            }
        }
        EXPECT_GE(varatut.size(), 2 + 2 + 8);
        // The early events' words: all that stand above the first hour in the schedule's column.
        QList<Sana> aamun;
        for (const Sana &s : kaikki) {
            if (s.xMin >= 285 * k && s.yMax < 75 * k) {
                aamun.append(s);
            }
        }
        QString luettu;
        for (const Sana &s : std::as_const(aamun)) {
            luettu += s.teksti + u' ';
        }
        SCOPED_TRACE(luettu.toStdString());
        // An event shows where its first word begins a word of the band (one that "…" ends may be
        // cut short), and whole where its words follow one another in the band's, a word wider
        // than the band broken across lines.
        const QString yhteen = QString(luettu).remove(u' ');
        int naytetyt = 0;
        bool kokonaan = true;
        for (const QStringList &otsikko : std::as_const(otsikot)) {
            naytetyt += std::ranges::any_of(aamun, [&](const Sana &s) {
                const QString alku = s.teksti.endsWith(u'\u2026') ? s.teksti.chopped(1) : s.teksti;
                return !alku.isEmpty() && otsikko.first().startsWith(alku);
            });
            kokonaan = kokonaan && yhteen.contains(otsikko.join(QString()));
        }
        const bool merkki = std::ranges::any_of(aamun, [](const Sana &s) {
            return s.teksti.endsWith(u'\u2026');
        });
        if (c.katkaistu) {
            EXPECT_GE(naytetyt, c.vahintaan);
            EXPECT_FALSE(kokonaan);
            ASSERT_FALSE(aamun.isEmpty());
            // The last word of the lowest line.
            const double alin = std::ranges::max(aamun, {}, &Sana::yMax).yMax;
            const Sana *loppu = nullptr;
            for (const Sana &s : std::as_const(aamun)) {
                if (s.yMax > alin - 2 * k && (!loppu || s.xMax > loppu->xMax)) {
                    loppu = &s;
                }
            }
            ASSERT_NE(loppu, nullptr);
            EXPECT_TRUE(loppu->teksti.endsWith(u'\u2026')) << loppu->teksti.toStdString();
        } else {
            EXPECT_EQ(naytetyt, otsikot.size());
            EXPECT_TRUE(kokonaan);
            EXPECT_FALSE(merkki);
        }
        if (c.kuvaus) {
            EXPECT_NE(loyda(aamun, u"Lenkkarit"_s), nullptr);
        }
        for (qsizetype i = 0; i < naytetyt; ++i) {
            SCOPED_TRACE(ajat.at(i).toStdString());
            EXPECT_EQ(loyda(aamun, ajat.at(i)) != nullptr, c.ajat);
        }
        for (const Sana &s : std::as_const(aamun)) {
            SCOPED_TRACE(s.teksti.toStdString());
            // Under the rules below the heading, above the first hour's event and left of the
            // frame's right rule.
            EXPECT_GE(s.yMin, 42 * k);
            EXPECT_LE(s.yMax, 71 * k);
            EXPECT_LE(s.xMax, 384 * k);
            for (const Sana &v : std::as_const(varatut)) {
                EXPECT_FALSE(testing_support::paallekkain(s, v)) << v.teksti.toStdString();
            }
            for (const Sana &t : std::as_const(aamun)) {
                EXPECT_TRUE(&s == &t || !testing_support::paallekkain(s, t)) << t.teksti.toStdString();
            }
        }
        // The schedule's own events where its scale puts them.
        const Sana *alussa = loyda(kaikki, u"Alussa"_s);
        const Sana *palaveri = loyda(kaikki, u"Palaveri"_s);
        ASSERT_TRUE(alussa && palaveri);
        EXPECT_NEAR(pohja(*alussa, 7 * k), 78 * k, 0.3);
        EXPECT_NEAR(pohja(*palaveri, 7 * k), 149.25 * k, 0.3);
    }
}
