#include "windows/paivittaishaku.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Three days: a message with a line break and two events, a day of one event whose text and
// description both hold "kokous", and a day with an empty message and no events.
const QString varasto = u"20240109¶Kokous\\nklo 9¶09:00†Kokous A†1†0†15†PT1H†id1†muistio kokous‡10:30†Lounas†0†1†5†PT30M†id2†\n"
                        "20240110¶¶12:00†Äänestys†0†0†0††id3†\n"
                        "20240111¶¶\n"_s;

QStringList sisallot(const paivittaishaku::Tulos &tulos)
{
    QStringList l;
    for (const auto &r : tulos.rivit) {
        l << r.sisalto;
    }
    return l;
}

TEST(Paivittaishaku, TextSearchRowsByCase)
{
    struct Case {
        const char *name;
        QString haku;
        bool loytyi;
        QStringList rivit;
    };
    const Case cases[] = {
        {"message and pieces, message first", u"kokous"_s, true, {u"Kokous  klo 9"_s, u"Kokous A"_s, u"muistio kokous‡10:30"_s}},
        {"found nowhere", u"xyz"_s, false, {}},
        {"only in date keys", u"2024011"_s, true, {}},
        {"lower case finds upper case", u"ä"_s, true, {u"Äänestys"_s}},
        {"the first start time is no piece", u"09:00"_s, true, {}},
        {"a later start time is behind the description", u"10:30"_s, true, {u"muistio kokous‡10:30"_s}},
        {"flags and durations are pieces", u"PT3"_s, true, {u"PT30M"_s}},
        {"empty text finds nothing", QString(), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tulos = paivittaishaku::etsiTeksti(varasto, c.haku);
        EXPECT_EQ(tulos.loytyi, c.loytyi);
        EXPECT_EQ(sisallot(tulos), c.rivit);
    }
}

// Every field of every entry is searched, identifiers included (alone, with their colour, and
// the one an imported all-day event keeps in an entry of empty fields): a text that lies only in
// an identifier lists that identifier as its row.
TEST(Paivittaishaku, IdentifiersAreSearchedAsEveryOtherField)
{
    const QString tuotu = u"20270104¶¶17:00†Uinti, halli†0†0†0†PT01H00†uinti-2027@perhe.example†‡18:30†Sauna†0†0†0†PT1H†sauna-1|&h00FF00†uinnin jälkeen\n"
                          "20270111¶¶17:00†Uinti, halli†0†0†0†PT01H00†39709f69-1d2a-5e7e-894e-62f59f279a65†\n"
                          "20270301¶Hiihtoloma, uinti¶†††††††uinti-loma@perhe.example‡09:00†Uinti aamulla†1†0†15†PT1H†aamu-uinti†\n"_s;
    struct Case {
        const char *name;
        QString haku;
        QStringList rivit;
    };
    const Case cases[] = {
        {"texts, identifiers and messages in stored order",
            u"uinti"_s,
            {u"Uinti, halli"_s,
                u"uinti-2027@perhe.example"_s,
                u"Uinti, halli"_s,
                u"Hiihtoloma, uinti"_s,
                u"uinti-loma@perhe.example‡09:00"_s,
                u"Uinti aamulla"_s,
                u"aamu-uinti"_s}},
        {"an identifier of the document", u"perhe.example"_s, {u"uinti-2027@perhe.example"_s, u"uinti-loma@perhe.example‡09:00"_s}},
        {"a made identifier", u"39709f69"_s, {u"39709f69-1d2a-5e7e-894e-62f59f279a65"_s}},
        {"an identifier with its colour", u"&h00FF00"_s, {u"sauna-1|&h00FF00"_s}},
        {"a description after an identifier", u"jälkeen"_s, {u"uinnin jälkeen"_s}},
        {"the flags and lengths of an event", u"PT1H"_s, {u"PT1H"_s, u"PT1H"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tulos = paivittaishaku::etsiTeksti(tuotu, c.haku);
        EXPECT_TRUE(tulos.loytyi);
        EXPECT_EQ(sisallot(tulos), c.rivit);
    }
}

TEST(Paivittaishaku, RowsCarryTheShortDateAndTheKey)
{
    const auto tulos = paivittaishaku::etsiTeksti(varasto, u"Lounas"_s);
    ASSERT_EQ(tulos.rivit.size(), 1);
    EXPECT_EQ(tulos.rivit[0].paivays, u"9.1.2024"_s);
    EXPECT_EQ(tulos.rivit[0].avain, u"20240109"_s);
}

TEST(Paivittaishaku, DateRangeRowsByCase)
{
    struct Case {
        const char *name;
        qint64 alku;
        qint64 loppu;
        bool loytyi;
        QStringList rivit;
    };
    const Case cases[] = {
        {"whole range: messages then events in order",
            20240101,
            20240131,
            true,
            {u"Kokous  klo 9"_s, u"09:00 — Kokous A"_s, u"10:30 — Lounas"_s, u"12:00 — Äänestys"_s}},
        {"both bounds on one day", 20240110, 20240110, true, {u"12:00 — Äänestys"_s}},
        {"a day without message and events counts but lists nothing", 20240111, 20240111, true, {}},
        {"end before start", 20240131, 20240101, false, {}},
        {"day 99 takes the whole month", 20240100, 20240199, true, {u"Kokous  klo 9"_s, u"09:00 — Kokous A"_s, u"10:30 — Lounas"_s, u"12:00 — Äänestys"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto tulos = paivittaishaku::etsiPaivista(varasto, c.alku, c.loppu);
        EXPECT_EQ(tulos.loytyi, c.loytyi);
        EXPECT_EQ(sisallot(tulos), c.rivit);
    }
}

TEST(Paivittaishaku, EventTextKeepsItsLineBreakAndEmptyStartTimeIsNotListed)
{
    const QString tietue = u"20240301¶¶†Ilman aikaa†0†0†0†PT1H†x†‡08:00†Rivi\\nkaksi†0†0†0††y†"_s;
    EXPECT_EQ(sisallot(paivittaishaku::etsiPaivista(tietue, 20240301, 20240301)), QStringList {u"08:00 — Rivi\\nkaksi"_s});
}

// The searches let events run every 1024 records; a store change there replaces the text that
// the search was given, and the search still reads the text it started with.
TEST(Paivittaishaku, TextReplacedWhileTheSearchLetsEventsRun)
{
    const QString tietue = u"20240109¶Viesti¶08:00†Tapahtuma†0†0†0††id†\n"_s;
    struct Case {
        const char *name;
        std::function<paivittaishaku::Tulos(const QString &)> hae;
        qsizetype rivit;
    };
    const Case cases[] = {
        {"text search",
            [](const QString &t) {
                return paivittaishaku::etsiTeksti(t, u"viesti"_s);
            },
            3000},
        {"date range",
            [](const QString &t) {
                return paivittaishaku::etsiPaivista(t, 20240109, 20240109);
            },
            6000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString teksti = tietue.repeated(3000);
        bool vaihdettu = false;
        QTimer::singleShot(0, [&] {
            teksti = u"20240110¶¶\n"_s;
            vaihdettu = true;
        });
        const auto tulos = c.hae(teksti);
        EXPECT_TRUE(vaihdettu);
        EXPECT_TRUE(tulos.loytyi);
        EXPECT_EQ(tulos.rivit.size(), c.rivit);
    }
}

TEST(Paivittaishaku, FieldCompletion)
{
    struct Case {
        const char *name;
        QString teksti;
        QString vuosi;
        QString paiva;
    };
    const Case cases[] = {
        {"empty", QString(), u"2026"_s, u"01"_s},
        {"one digit", u"5"_s, u"2025"_s, u"05"_s},
        {"two digits", u"25"_s, u"2025"_s, u"25"_s},
        {"98 is this century", u"98"_s, u"2098"_s, u"98"_s},
        {"7", u"7"_s, u"2027"_s, u"07"_s},
        {"three digits", u"025"_s, u"2025"_s, u"025"_s},
        {"four digits stay", u"1999"_s, u"1999"_s, u"1999"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paivittaishaku::taydennaVuosi(c.teksti, 2026), c.vuosi);
        EXPECT_EQ(paivittaishaku::taydennaPaivaTaiKuukausi(c.teksti), c.paiva);
    }
}

TEST(Paivittaishaku, KeyNumber)
{
    EXPECT_EQ(paivittaishaku::avainluku(u"20240109"), 20240109);
    EXPECT_EQ(paivittaishaku::avainluku(u"2024x"), 2024);
    EXPECT_EQ(paivittaishaku::avainluku(u"x"), 0);
    EXPECT_EQ(paivittaishaku::avainluku(u""), 0);
}

TEST(Paivittaishaku, PrintLayout)
{
    const double ww = 400;
    using R = paivittaishaku::TulostusRivi;
    // Narrow texts stand 32 apart; a text exactly W - 80 wide counts one extra line, 2.9 times two.
    const auto a = paivittaishaku::tulostusAsettelu({R {100, 3}, R {400, 14}, R {1160, 25}, R {10, 3}}, ww, 1000);
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0].paivaysY, 80);
    EXPECT_EQ(a[0].tekstiY, 94);
    EXPECT_EQ(a[1].paivaysY, 112);
    EXPECT_EQ(a[2].paivaysY, 144 + 11);
    EXPECT_EQ(a[3].paivaysY, 176 + 33);
    for (const auto &s : a) {
        EXPECT_EQ(s.sivu, 0);
    }
}

TEST(Paivittaishaku, PrintPageBreaks)
{
    using R = paivittaishaku::TulostusRivi;
    struct Case {
        const char *name;
        QList<R> rivit;
        double korkeus;
        QList<int> sivut;
    };
    const Case cases[] = {
        // 124 + 32 * 2 = 188 reaches H: the third row moves on (equality counts).
        {"page-end test with equality", {R {1, 3}, R {1, 3}, R {1, 3}}, 188, {0, 0, 1}},
        {"just below stays", {R {1, 3}, R {1, 3}, R {1, 3}}, 189, {0, 0, 0}},
        // The second row's wrapped text would end at 126 + 40 > 160: it starts the next page.
        {"a long last row moves on", {R {1, 3}, R {1, 40}}, 160, {0, 1}},
        {"a page's first row stays however tall", {R {1, 500}}, 160, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> sivut;
        for (const auto &s : paivittaishaku::tulostusAsettelu(c.rivit, 400, c.korkeus)) {
            sivut << s.sivu;
        }
        EXPECT_EQ(sivut, c.sivut);
    }
}

} // namespace
