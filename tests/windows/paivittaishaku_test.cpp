#include "windows/paivittaishaku.h"

#include "almanac/viikkokalenteri.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <functional>
#include <random>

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

// The text search as its rules say it, plainly: each line that holds the text anywhere, cut at
// "¶" for its message and at "†" for its pieces after the first, each tested by QString's own
// search with the case ignored; the date from the key by the calendar rules. What the search
// gives is compared with it row for row.
paivittaishaku::Tulos mallihaku(const QString &varasto, const QString &haku)
{
    paivittaishaku::Tulos tulos;
    if (haku.isEmpty()) {
        return tulos;
    }
    for (const QString &rivi : varasto.split(u'\n', Qt::SkipEmptyParts)) {
        if (!rivi.contains(haku, Qt::CaseInsensitive)) {
            continue;
        }
        tulos.loytyi = true;
        const QStringList kentat = rivi.split(u'¶');
        const QString paivays = viikkokalenteri::vvvvkkpp2paivays(kentat[0]);
        const auto osuma = [&](QString sisalto) {
            return paivittaishaku::Osuma {.paivays = paivays, .sisalto = sisalto.replace(u"\\n"_s, u"  "_s), .avain = kentat[0]};
        };
        if (kentat.size() > 1 && kentat[1].contains(haku, Qt::CaseInsensitive)) {
            tulos.rivit << osuma(kentat[1]);
        }
        const QStringList palat = rivi.split(u'†');
        for (qsizetype i = 1; i < palat.size(); ++i) {
            if (palat[i].contains(haku, Qt::CaseInsensitive)) {
                tulos.rivit << osuma(palat[i]);
            }
        }
    }
    return tulos;
}

void vertaaMalliin(const QString &varasto, const QString &haku)
{
    const paivittaishaku::Tulos tulos = paivittaishaku::etsiTeksti(varasto, haku);
    const paivittaishaku::Tulos malli = mallihaku(varasto, haku);
    EXPECT_EQ(tulos.loytyi, malli.loytyi);
    ASSERT_EQ(tulos.rivit.size(), malli.rivit.size());
    for (qsizetype i = 0; i < malli.rivit.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tulos.rivit[i].paivays, malli.rivit[i].paivays);
        EXPECT_EQ(tulos.rivit[i].sisalto, malli.rivit[i].sisalto);
        EXPECT_EQ(tulos.rivit[i].avain, malli.rivit[i].avain);
    }
}

// Records that ask the most of the search's cutting and comparing: letters of every case, a
// search text across a separator, empty pieces and messages, line breaks, keys that are no
// proper date, characters beyond the 16-bit range, and lines without "¶" or "†".
const QString hankalat = u"20240109¶Kokous\\nklo 9 PALAVERI¶09:00†Palaveri\\nA†1†0†15†PT1H†pal-1|&hFF0000†palaverin jälkeen‡10:30†Lounas†0†1†5†PT30M†id2†\n"
                         "20240110¶¶12:00†ÄÄNESTYS äänestys†0†0†0†††\n"
                         "20240111¶¶\n"
                         "2024013¶Avain ilman päivää¶08:00†Öljy†0†0†0†PT1H†ö-1†Å\n"
                         "20241399¶Kuukausi 13, päivä 99¶\n"
                         "00000000¶nolla¶00:00†nolla†0†0†0†PT0H†0†0\n"
                         "abcdefgh¶kirjaimet avaimena¶\n"
                         "20240229¶karkauspäivä ßtraße ǅ 𐐀𐐨 😀¶07:07†ǆ𐐨†1†1†1†PTH45††\n"
                         "20240301¶viesti ‡ jossa erotin¶††††††††\n"
                         "rivi ilman erotinta\n"
                         "20240302¶†¶†¶‡†\n"
                         "20240303¶viimeinen ilman rivinvaihtoa¶23:59†loppu†0†0†0†PT1H†id†kuvaus"_s;

// The hits of each search text and their order, compared row for row with the rules as stated.
TEST(Paivittaishaku, TextSearchRowsFollowTheRulesRowForRow)
{
    struct Case {
        const char *name;
        QString haku;
    };
    const Case cases[] = {
        {"lower case finds every case", u"palaveri"_s},
        {"upper case finds lower case", u"ÄÄNESTYS"_s},
        {"Finnish letters by their case", u"öLJY"_s},
        {"a letter of one character", u"å"_s},
        {"a text across a piece separator", u"0†1"_s},
        {"a text across the message separator", u"9 palaveri¶09"_s},
        {"a text across an entry separator", u"jälkeen‡10"_s},
        {"the separators themselves", u"†"_s},
        {"the first start time", u"09:00"_s},
        {"a later start time", u"10:30"_s},
        {"the line break's two characters", u"\\n"_s},
        {"a text that is two blanks once shown", u"  "_s},
        {"a key of odd digits", u"2024013"_s},
        {"a key of month 13 and day 99", u"nolla"_s},
        {"a key of letters", u"kirjaimet"_s},
        {"the dates of odd keys", u"päivä"_s},
        {"a digit", u"1"_s},
        {"a zero", u"0"_s},
        {"characters beyond 16 bits", u"𐐀"_s},
        {"characters beyond 16 bits folded", u"𐐨𐐨"_s},
        {"a title-case letter", u"ǅ"_s},
        {"an emoji", u"😀"_s},
        {"sharp s", u"SS"_s},
        {"a line without separators", u"erotinta"_s},
        {"the last line without its line end", u"kuvaus"_s},
        {"a blank", u" "_s},
        {"a text longer than every line", QString(u'a').repeated(200)},
        {"found nowhere", u"xyz"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vertaaMalliin(hankalat, c.haku);
    }
}

// A thousand records of random characters drawn from separators, line-break escapes, letters of
// both cases and characters beyond 16 bits (lone halves of a pair among them), searched for
// texts drawn from the same characters and cut out of the records.
TEST(Paivittaishaku, TextSearchRowsFollowTheRulesOnRandomRecords)
{
    const QString merkit = u"aAäÄöÖåÅsSß01:†‡¶\\n 𐐀𐐨😀"_s + QChar(0xD801) + QChar(0xDC00) + QChar(0xFFFD);
    std::mt19937 arpa(20240109);
    const auto satunnainen = [&](int pisin) {
        QString t;
        for (int i = int(arpa() % unsigned(pisin + 1)); i > 0; --i) {
            t += merkit[qsizetype(arpa() % unsigned(merkit.size()))];
        }
        return t;
    };
    QString varasto;
    for (int i = 0; i < 1000; ++i) {
        varasto += u"2024%1%2"_s.arg(arpa() % 14, 2, 10, QChar(u'0')).arg(arpa() % 33, 2, 10, QChar(u'0'));
        varasto += satunnainen(60) + u'\n';
    }
    for (int i = 0; i < 200; ++i) {
        QString haku = satunnainen(3);
        if (i % 2 == 0) {
            const qsizetype alku = qsizetype(arpa() % unsigned(varasto.size()));
            haku = varasto.mid(alku, 1 + qsizetype(arpa() % 6));
            haku = i % 4 == 0 ? haku.toUpper() : haku;
        }
        SCOPED_TRACE(haku.toStdString());
        vertaaMalliin(varasto, haku);
    }
}

// A record with bytes that are not UTF-8 is kept by the store as it read it, each such byte as
// U+FFFD; the search finds it and the text around it like any other.
TEST(Paivittaishaku, TextSearchInARecordThatIsNotUtf8)
{
    ASSERT_TRUE(platform::textfile::writeBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()),
        QByteArray("20240109\xc2\xb6Kokous \xff\xfe kahvi\xc2\xb6") + u"09:00†Kahvi\xe4†0†0†0†PT1H†id†"_s.toUtf8() + "\n"
            + u"20240110¶Kahvila¶"_s.toUtf8()));
    store::Tapahtumavarasto varasto;
    ASSERT_TRUE(varasto.luePaivittaisetTiedot());
    ASSERT_TRUE(varasto.teksti().contains(QChar(0xFFFD)));
    for (const QString &haku : QStringList {u"kahvi"_s, QString(QChar(0xFFFD)), u"kokous "_s + QChar(0xFFFD)}) {
        SCOPED_TRACE(haku.toStdString());
        vertaaMalliin(varasto.teksti(), haku);
    }
    EXPECT_EQ(sisallot(paivittaishaku::etsiTeksti(varasto.teksti(), u"kahvi"_s)).size(), 3);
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

// An entry of any shape gives its start and the text after it, up to a further "†": a start alone,
// an empty text; empty entries and those without a start give no row.
TEST(Paivittaishaku, DateRangeRowsOfEntriesOfEveryShape)
{
    const QString tietue = u"20240302¶¶15:00‡‡16:00†Teksti‡†Ilman†x†‡17:00††y†‡18:00†Viimeinen†z‡"_s;
    EXPECT_EQ(sisallot(paivittaishaku::etsiPaivista(tietue, 20240302, 20240302)),
        (QStringList {u"15:00 — "_s, u"16:00 — Teksti"_s, u"17:00 — "_s, u"18:00 — Viimeinen"_s}));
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
