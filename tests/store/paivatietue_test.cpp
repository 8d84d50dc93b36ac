/*
 * Checks the text form of a day's record: what koodattu() writes, what purettu() reads back, and
 * what the helpers derive from keys, flags and stored text. A stored line is key, message and
 * events joined by ¶, the events joined by ‡ and an event's eight fields by †. The encoding,
 * decoding and plain-text tests share one example record and its expected line, so a change to
 * either has to be matched in the other. The table tests name their cases through SCOPED_TRACE,
 * which puts the name into a failure's output.
 */
#include "store/paivatietue.h"

#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using store::PaivaTietue;
using store::TapahtumaMerkinta;

namespace
{

const QString id1 = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
const QString id2 = u"7c9e6679-7425-40de-944b-e07fc1f90ae7"_s;

// The record of 5 January 2024: a two-line message and two events.
PaivaTietue example()
{
    PaivaTietue t;
    t.avain = u"20240105"_s;
    t.viesti = u"Buy flowers\nCall mother"_s;
    t.tapahtumat = {
        {u"09:30"_s, u"Dentist"_s, u"1"_s, u"1"_s, u"15"_s, u"PT1H30"_s, id1 + u"|&hFF0000"_s, u"Bring the card"_s},
        {u"14:00"_s, u"Meeting"_s, u"0"_s, u"0"_s, u"0"_s, u"PT2H"_s, id2, QString()},
    };
    return t;
}

// The doubled backslash puts two characters, a backslash and an n, where the message has a real
// line break, so the record stays on one line. The final † stands before the second event's empty
// description, which keeps its place as the eighth field.
const QString exampleLine
    = u"20240105¶Buy flowers\\nCall mother¶09:30†Dentist†1†1†15†PT1H30†"_s + id1 + u"|&hFF0000†Bring the card‡14:00†Meeting†0†0†0†PT2H†"_s + id2 + u"†"_s;

} // namespace

TEST(PaivaTietue, EncodesTheWorkedExample)
{
    EXPECT_EQ(example().koodattu(), exampleLine);
}

TEST(PaivaTietue, DecodesTheWorkedExample)
{
    EXPECT_EQ(PaivaTietue::purettu(exampleLine), example());
}

TEST(PaivaTietue, RecordForms)
{
    struct Case {
        const char *name;
        PaivaTietue record;
        QString line;
    };
    // Both ¶ are written as soon as there is a message or an event, so the parts can be found by
    // position; with neither, the result is empty and not a bare key. Line breaks depend on the
    // field: in a title "a\r\nb" becomes "a b", in a message or description it becomes a,
    // backslash, n, b. CR LF counts as one break in both.
    const Case cases[] = {
        {"message only ends with the pilcrow", {u"20240305"_s, u"Hello"_s, {}}, u"20240305¶Hello¶"_s},
        {"events only",
            {u"20240305"_s, {}, {{u"09:00"_s, u"Gym"_s, u"0"_s, u"0"_s, {}, u"PT1H"_s, id1, {}}}},
            u"20240305¶¶09:00†Gym†0†0††PT1H†"_s + id1 + u"†"_s},
        {"empty record has no line", {u"20240305"_s, {}, {}}, QString()},
        {"a typed CR LF is one encoded break", {u"20240305"_s, u"a\r\nb\rc\nd"_s, {}}, u"20240305¶a\\nb\\nc\\nd¶"_s},
        {"an entry's description encodes its breaks, its one-line fields take spaces",
            {u"20240305"_s, {}, {{u"09:00"_s, u"a\r\nb\rc¶d"_s, u"1"_s, u"0"_s, u"5"_s, u"PT1H"_s, id1, u"x\r\ny\rz\n†w\r"_s}}},
            u"20240305¶¶09:00†a b c d†1†0†5†PT1H†"_s + id1 + u"†x\\ny\\nz\\n w\\n"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.koodattu(), c.line);
    }
}

// No text typed into a field can add a part, an entry, a field or a line to the store.
TEST(PaivaTietue, SeparatorsInFieldsAreCleaned)
{
    PaivaTietue t;
    t.avain = u"20240305"_s;
    t.viesti = u"a¶b‡c†d"_s;
    // Separators are put into the title, the identifier and the description, and breaks into the
    // start time too, since cleaning has to cover one-line fields and the description alike.
    t.tapahtumat = {{u"09:00\n"_s, u"x¶y‡z†w\r\nv"_s, u"1"_s, u"0"_s, u"5"_s, u"PT1H"_s, id1 + u"†|&h00FF00"_s, u"line1\nline2†¶‡"_s}};
    const QString line = t.koodattu();
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_FALSE(line.contains(u'\r'));
    // The counts follow from the shape of one event: three parts need two ¶, a single entry needs
    // no ‡, and eight fields need seven †. One more of any would mean that typed text had split
    // the record.
    EXPECT_EQ(line.count(store::osaErotin), 2);
    EXPECT_EQ(line.count(store::merkintaErotin), 0);
    EXPECT_EQ(line.count(store::kenttaErotin), 7);

    const PaivaTietue back = PaivaTietue::purettu(line);
    ASSERT_EQ(back.tapahtumat.size(), 1);
    EXPECT_EQ(back.viesti, u"a b c d"_s);
    // A replaced break leaves a space that is not trimmed, hence the trailing one here. In the
    // description the break itself survives the round trip and the three separators leave three
    // spaces.
    EXPECT_EQ(back.tapahtumat.at(0).alkuaika, u"09:00 "_s);
    EXPECT_EQ(back.tapahtumat.at(0).teksti, u"x y z w v"_s);
    EXPECT_EQ(back.tapahtumat.at(0).tunniste, id1 + u" |&h00FF00"_s);
    EXPECT_EQ(back.tapahtumat.at(0).kuvaus, u"line1\nline2   "_s);
}

TEST(PaivaTietue, ReadsShortAndLongEntries)
{
    struct Case {
        const char *name;
        QString entry;
        TapahtumaMerkinta expected;
    };
    // Fields are taken by position and missing ones stay empty. Seven † before the identifier
    // therefore place it in the eighth field, the description, and leave tunniste empty. A ninth
    // field is joined back to the description with a space, so "a†b" reads as "a b". A null
    // QString equals an empty one, so {} matches either.
    const Case cases[] = {
        {"seven fields: no description", u"08:00†Run†1†0†10†PT1H†"_s + id1, {u"08:00"_s, u"Run"_s, u"1"_s, u"0"_s, u"10"_s, u"PT1H"_s, id1, {}}},
        {"start time only", u"08:00"_s, {u"08:00"_s, {}, {}, {}, {}, {}, {}, {}}},
        {"all-day entry of the import", u"†††††††"_s + id1, {{}, {}, {}, {}, {}, {}, {}, id1}},
        {"a dagger in an old description",
            u"08:00†Run†0†0†0†PT1H†"_s + id1 + u"†a†b"_s,
            {u"08:00"_s, u"Run"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id1, u"a b"_s}},
        {"encoded break in the description",
            u"08:00†Run†0†0†0†PT1H†"_s + id1 + u"†a\\nb"_s,
            {u"08:00"_s, u"Run"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, id1, u"a\nb"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TapahtumaMerkinta::purettu(c.entry), c.expected);
    }
}

TEST(PaivaTietue, RoundTripKeepsStoredEntriesByteForByte)
{
    // These entries all have the full eight fields, because encoding writes the seventh † even
    // before an empty description; a shorter entry would come back longer. The duration PT01H30M
    // has to return as it was, not rewritten in another form.
    const QString entries[] = {
        u"08:00†Run†1†0†10†PT1H†"_s + id1 + u"†"_s,
        u"†††††††"_s + id1,
        u"23:59†Late†0†0††PT01H30M†"_s + id2 + u"|&h00FF00†two\\nlines"_s,
    };
    for (const QString &entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_EQ(TapahtumaMerkinta::purettu(entry).koodattu(), entry);
    }
}

TEST(PaivaTietue, DropsEmptyEntriesAndExtraParts)
{
    // The empty entry between the two ‡ is skipped, so B moves up to index 1. Text after the third
    // ¶ is dropped and does not become part of B's title.
    const PaivaTietue t = PaivaTietue::purettu(u"20240305¶m¶09:00†A‡‡10:00†B¶extra"_s);
    ASSERT_EQ(t.tapahtumat.size(), 2);
    EXPECT_EQ(t.tapahtumat.at(1).teksti, u"B"_s);
    EXPECT_EQ(t.viesti, u"m"_s);
}

TEST(PaivaTietue, FlagsAndColour)
{
    struct Case {
        const char *name;
        QString reminder;
        QString identifier;
        bool on;
        QString colour;
    };
    // The reminder is on when the number at the start of the text is above zero: "1x" and "0.5"
    // count, "-1" and empty text do not. The colour is what follows a single bar, or the whole
    // text when it is a colour alone; two bars give no colour.
    const Case cases[] = {
        {"identifier and colour", u"1"_s, id1 + u"|&hFF8000"_s, true, u"&hFF8000"_s},
        {"colour alone", u"2"_s, u"&hFF8000"_s, true, u"&hFF8000"_s},
        {"identifier alone", u"0"_s, id1, false, QString()},
        {"two bars", u""_s, u"a|b|c"_s, false, QString()},
        {"flag with text after the number", u"1x"_s, QString(), true, QString()},
        {"flag of a fraction above zero", u"0.5"_s, QString(), true, QString()},
        {"negative flag", u"-1"_s, QString(), false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TapahtumaMerkinta m;
        m.muistutus = c.reminder;
        m.tunniste = c.identifier;
        EXPECT_EQ(m.muistutusPaalla(), c.on);
        EXPECT_EQ(m.vari(), c.colour);
    }
}

TEST(PaivaTietue, DateKeys)
{
    EXPECT_EQ(store::paivaAvain(platform::Date(2024, 3, 5)), u"20240305"_s);
    EXPECT_EQ(store::paivaAvain(platform::Date(2024, 12, 31)), u"20241231"_s);
    EXPECT_EQ(store::paivaAvain(platform::Date(1000, 1, 1)), u"10000101"_s);
    // The year is not padded, so this key has seven digits, fewer than the eight that
    // avainLukuna() accepts.
    EXPECT_EQ(store::paivaAvain(platform::Date(999, 1, 1)), u"9990101"_s);
    // A calendar date takes the same key; outside four-digit years, Qt's yyyyMMdd.
    EXPECT_EQ(store::paivaAvain(QDate(2024, 3, 5)), u"20240305"_s);
    EXPECT_EQ(store::paivaAvain(QDate(9999, 12, 31)), u"99991231"_s);
    // The expected text is asked from Qt and not written out, which ties the result to Qt's own
    // formatting for such years.
    EXPECT_EQ(store::paivaAvain(QDate(999, 1, 1)), QDate(999, 1, 1).toString(u"yyyyMMdd"_s));
    EXPECT_EQ(store::paivaAvain(QDate()), QString());
    EXPECT_EQ(store::avainLukuna(u"20240305"), 20240305u);
    // A key must be exactly eight digits: this one has seven, and the next holds the letter O in
    // place of a zero.
    EXPECT_EQ(store::avainLukuna(u"2024035"), std::nullopt);
    EXPECT_EQ(store::avainLukuna(u"2024O305"), std::nullopt);
    // A line's key counts when ¶ comes directly after the eighth digit, so a bare key and a
    // nine-digit start both give nothing.
    EXPECT_EQ(store::rivinAvain(u"20240305¶x¶"), 20240305u);
    EXPECT_EQ(store::rivinAvain(u"20240305"), std::nullopt);
    EXPECT_EQ(store::rivinAvain(u"202403051¶"), std::nullopt);
}

TEST(PaivaTietue, DecodingStoredTexts)
{
    struct Case {
        const char *name;
        QString stored;
        QString plain;
    };
    // One space after an encoded break goes with it, which undoes the joint between two messages:
    // "a\n b" becomes a and b on separate lines. The match is case-sensitive, so a backslash
    // followed by a capital N stays as text.
    const Case cases[] = {
        {"message joint", u"a\\n b"_s, u"a\nb"_s},
        {"encoded break", u"a\\nb"_s, u"a\nb"_s},
        {"both", u"a\\n\\n b"_s, u"a\n\nb"_s},
        {"capital N stays", u"a\\Nb"_s, u"a\\Nb"_s},
        {"nothing encoded", u"plain"_s, u"plain"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::erikoismerkitReturneiksi(c.stored), c.plain);
    }
}

TEST(PaivaTietue, PlainTextOfTheExample)
{
    // The key turns into a dotted date, ¶, ‡ and encoded breaks into new lines, and † into four
    // spaces. The empty last description therefore leaves four spaces at the end. Text too short
    // to hold a key, such as "2024", comes back unchanged.
    EXPECT_EQ(store::erikoismerkitNormaaleiksi(exampleLine),
        u"05.01.2024\nBuy flowers\nCall mother\n09:30    Dentist    1    1    15    PT1H30    "_s + id1
            + u"|&hFF0000    Bring the card\n14:00    Meeting    0    0    0    PT2H    "_s + id2 + u"    "_s);
    EXPECT_EQ(store::erikoismerkitNormaaleiksi(u"2024"), u"2024"_s);
}
