/*
 * Checks how a day's record and a single event entry, both kept as delimited strings, are
 * compared, cut up and rewritten. A record reads key¶message¶entries, with ‡ between entries and †
 * between the fields of an entry. The tests load both strings into an object through one helper,
 * call a method, and then check either its return value or the string it rewrote in place. No
 * state passes from one test to another.
 */
#include "canvases/paivittaistapahtumatluokka.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Sets only the two strings. A test that depends on KokoPaivanTapahtuma has to assign it
// afterwards, and leaving out merkinta gives an empty entry.
PaivittaistapahtumatLuokka olio(const QString &tietue, const QString &merkinta = {})
{
    PaivittaistapahtumatLuokka o;
    o.Kokorimpsu = tietue;
    o.TapahtumaRimpsu = merkinta;
    return o;
}

} // namespace

TEST(PaivittaistapahtumatLuokka, OnkoSamaTapahtumaComparesDateStartAndWholeText)
{
    // The closing † leaves a last, empty field, which is where the description goes: one case
    // below puts "Huone 3" there.
    const QString tietue = u"20240105¶Viesti¶10:00†Palaveri†0†0†0†PT1H†a1†"_s;
    struct Case {
        const char *name;
        QString tietue;
        QString merkinta;
        QString naytto;
        bool odotettu;
    };
    // The display text shows start, end and text, so 10:00 with PT1H reads 10:00–11:00. In the
    // description case "\\n" is a backslash followed by the letter n, not a line break, so the
    // description stays on the event's own line.
    const Case cases[] = {
        {"same day, start and text", tietue, u"10:00†Palaveri†0†0†0†PT1H†a1†"_s, u"10:00–11:00 • Palaveri"_s, true},
        {"letter case ignored", tietue, u"10:00†palaveri†0†0†0†PT1H†a1†"_s, u"10:00–11:00 • PALAVERI"_s, true},
        {"record of another day", u"20240106¶¶10:00†Palaveri"_s, u"10:00†Palaveri†0†0†0†PT1H†a1†"_s, u"10:00–11:00 • Palaveri"_s, false},
        {"another start", tietue, u"10:30†Palaveri†0†0†0†PT1H†a1†"_s, u"10:00–11:00 • Palaveri"_s, false},
        {"with a description", tietue, u"10:00†Palaveri†0†0†0†PT1H†a1†Huone 3"_s, u"10:00–11:00 • Palaveri\\nHuone 3"_s, true},
        // A text that merely stands inside the line's text is another event.
        {"part of the text", tietue, u"10:00†Pala†0†0†0†PT1H†a2†"_s, u"10:00–11:00 • Palaveri"_s, false},
        {"damaged entry without text", tietue, u"10:00"_s, u"10:00–11:00 • Palaveri"_s, false},
        {"empty display text", tietue, u"10:00†Palaveri"_s, QString(), false},
        {"empty record", QString(), u"10:00†Palaveri"_s, u"10:00–11:00 • Palaveri"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The date asked for is the same in every case, so the record keyed 20240106 fails on its
        // day alone although start and text agree.
        EXPECT_EQ(olio(c.tietue, c.merkinta).OnkoSamaTapahtuma(c.naytto, 2024, 1, 5), c.odotettu);
    }
}

TEST(PaivittaistapahtumatLuokka, OnkoSamaTapahtumaTakesTheFirstLinesStartAndAnyLinesText)
{
    const QString tietue = u"20240105¶¶10:00†A‡10:30†B"_s;
    const QString naytto = u"10:00–11:00 • A\n10:30–11:30 • B"_s;
    EXPECT_TRUE(olio(tietue, u"10:00†A"_s).OnkoSamaTapahtuma(naytto, 2024, 1, 5));
    // B does stand in the display text with its own start, 10:30, but the start is compared with
    // the first line's 10:00, so the result is false.
    EXPECT_FALSE(olio(tietue, u"10:30†B"_s).OnkoSamaTapahtuma(naytto, 2024, 1, 5));
}

TEST(PaivittaistapahtumatLuokka, OnkoUseitaSamaanAikaanCountsLinesOnTheDay)
{
    // The record holds a single entry, so the true result below comes from the two lines of
    // display text and not from the record.
    const QString tietue = u"20240105¶¶10:00†A"_s;
    EXPECT_TRUE(olio(tietue).OnkoUseitaSamaanAikaan(u"10:00–11:00 • A\n10:30–11:30 • B"_s, 2024, 1, 5));
    EXPECT_FALSE(olio(tietue).OnkoUseitaSamaanAikaan(u"10:00–11:00 • A"_s, 2024, 1, 5));
    EXPECT_FALSE(olio(tietue).OnkoUseitaSamaanAikaan(u"10:00–11:00 • A\n10:30–11:30 • B"_s, 2024, 1, 6));
}

TEST(PaivittaistapahtumatLuokka, RecordRewrites)
{
    struct Case {
        const char *name;
        QString tietue;
        QString kestot; // PalautaPaivaysJaKestotapahtumat
        QString ilmanKellotettuja; // after PoistaKellotetutTapahtumat
        QString ilmanViestia; // after PoistaKokopaivanJuttu
        QString viesti; // PalautaKokopaivanJuttu
    };
    // The short records show how separators are treated. Removing the timed entries leaves a ¶ at
    // the end even where there was none, so "20240105" becomes "20240105¶" and an empty record
    // becomes "¶". Removing the message adds none, and a lone key stays as it is.
    const Case cases[] = {
        {"record with entries", u"20240105¶Viesti¶e1‡e2"_s, u"20240105¶Viesti¶"_s, u"20240105¶Viesti¶"_s, u"20240105¶¶e1‡e2"_s, u"Viesti"_s},
        {"record of two parts", u"20240105¶Viesti"_s, QString(), u"20240105¶Viesti¶"_s, u"20240105¶"_s, u"Viesti"_s},
        {"lone key", u"20240105"_s, QString(), u"20240105¶"_s, u"20240105"_s, QString()},
        {"empty", QString(), QString(), u"¶"_s, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(olio(c.tietue).PalautaPaivaysJaKestotapahtumat(), c.kestot);
        EXPECT_EQ(olio(c.tietue).PalautaKokopaivanJuttu(), c.viesti);
        // Both removals rewrite Kokorimpsu in place, so each gets a fresh object; sharing one
        // would feed the second the output of the first.
        PaivittaistapahtumatLuokka a = olio(c.tietue);
        a.PoistaKellotetutTapahtumat();
        EXPECT_EQ(a.Kokorimpsu, c.ilmanKellotettuja);
        PaivittaistapahtumatLuokka b = olio(c.tietue);
        // This differs from the message in the record, so the first case also shows that the
        // removal does not need the two to match.
        b.KokoPaivanTapahtuma = u"vanha"_s;
        b.PoistaKokopaivanJuttu();
        EXPECT_EQ(b.Kokorimpsu, c.ilmanViestia);
    }
}

TEST(PaivittaistapahtumatLuokka, KeepsAndEmptiesTheDaysMessage)
{
    PaivittaistapahtumatLuokka o = olio(u"20240105¶Viesti¶e1"_s);
    o.TallennaKokopaivanJuttu();
    EXPECT_EQ(o.KokoPaivanTapahtuma, u"Viesti"_s);
    // Empties the message in both places, the record and the field filled just above, while the
    // entry e1 stays.
    o.PoistaKokopaivanJuttu();
    EXPECT_EQ(o.Kokorimpsu, u"20240105¶¶e1"_s);
    EXPECT_EQ(o.KokoPaivanTapahtuma, QString());

    // A lone key has no message part, so storing must leave the earlier value alone and not blank
    // it.
    PaivittaistapahtumatLuokka yksi = olio(u"20240105"_s);
    yksi.KokoPaivanTapahtuma = u"ennallaan"_s;
    yksi.TallennaKokopaivanJuttu();
    EXPECT_EQ(yksi.KokoPaivanTapahtuma, u"ennallaan"_s);
}

TEST(PaivittaistapahtumatLuokka, DateAndTimeTexts)
{
    // The parts come as hour, minute, day, month, year, and keep their leading zeros.
    EXPECT_EQ(olio(u"20240105¶¶09:30†A"_s, u"09:30†A†0"_s).PalautaPaivaysJaKellonaika(),
        std::optional<QStringList>(QStringList {u"09"_s, u"30"_s, u"05"_s, u"01"_s, u"2024"_s}));
    // Without a colon, "0930" cannot be split into hour and minute, so there is no value at all
    // rather than a partial list.
    EXPECT_EQ(olio(u"20240105¶¶0930†A"_s, u"0930†A"_s).PalautaPaivaysJaKellonaika(), std::nullopt);
    EXPECT_EQ(olio(QString(), u"09:30†A"_s).PalautaPaivaysJaKellonaika(), std::nullopt);
    EXPECT_EQ(olio(u"20240105"_s).PalautaPaivaysJaKellonaika(), std::nullopt);

    // Here the leading zeros are dropped: month 02 is written as 2.
    EXPECT_EQ(olio(u"20240229¶¶"_s).PalautaPaivays(), u"29.2.2024"_s);
    EXPECT_EQ(olio(QString()).PalautaPaivays(), QString());

    // Only the text up to the first † is cut off; the later fields come back unchanged, and an
    // empty record does not matter.
    EXPECT_EQ(olio({}, u"09:30†A†1†0†15†PT1H†id|&hFF0000†kuvaus"_s).PalautaTapahtumaRimpsuIlmanKellonaikaa(), u"A†1†0†15†PT1H†id|&hFF0000†kuvaus"_s);
    EXPECT_EQ(olio({}, QString()).PalautaTapahtumaRimpsuIlmanKellonaikaa(), QString());
}
