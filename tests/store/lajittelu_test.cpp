/*
 * Checks the sorting and merging of calendar text, where a line holds a date key, a day message
 * and that day's entries, set apart by pilcrows, with ‡ between entries and † between an entry's
 * fields. lajitteleReturnEroteltuJoukko brings any such text to one normal form, and
 * lisaaPaivatkaikkienTapahtumienalkuun then spreads each record out to one entry a line.
 * onNormaalimuodossa tells beforehand whether the merge would change a text, and lajiteltuTietue
 * does the merge's work for a single line. These shortcuts must agree with the full merge, so the
 * tests compare them with it as well as with written results.
 */
#include "store/lajittelu.h"

#include "common/printers.h"
#include "store/paivatietue.h"
#include "store/store_p.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using store::lajitteleReturnEroteltuJoukko;
using store::lisaaPaivatkaikkienTapahtumienalkuun;

// The worked example, entries shortened to three fields. The two Walk entries at 10:00 differ only
// in their last field, the description: they are one event, and the one that sorts first stays.
TEST(Lajittelu, SortAndMergeExample)
{
    const QString input = u"20240305¶Call mum¶10:00†Walk†x\n"
                          u"20240301¶¶09:00†Gym†a\n"
                          u"20240305¶¶08:00†Run†y‡10:00†Walk†z\n"
                          u"\n"
                          u"20240301¶¶09:00†Gym†a"_s;
    const QString merged = lajitteleReturnEroteltuJoukko(input);
    EXPECT_EQ(merged, u"20240301¶¶09:00†Gym†a\n20240305¶Call mum¶08:00†Run†y‡10:00†Walk†x"_s);
    // The split works on merged text. The day message goes with the first entry only, so Walk gets
    // an empty message part and Call mum does not appear twice.
    EXPECT_EQ(lisaaPaivatkaikkienTapahtumienalkuun(merged), u"20240301¶¶09:00†Gym†a\n20240305¶Call mum¶08:00†Run†y\n20240305¶¶10:00†Walk†x"_s);
}

// Two entries are one event when everything before their last field separator agrees, letter case
// aside, and the one that sorts first stays. Comparing direct neighbours is not enough: x, x†y and
// z after 09:00†A sort in that order, and the middle one has 09:00†A†x before its last separator,
// so it parts two entries of one event. The third must still go. Entries with no field separator
// merge when they are neighbours, as A and B do, but 08:00 and 10:00 stay when others sort between
// them.
TEST(Lajittelu, SortAndMergeCases)
{
    struct Case {
        const char *name;
        QString input;
        QString expected;
    };
    // Messages of one date are sorted, then joined with an encoded line break and a space. Empty
    // ones add nothing. A later message goes if it repeats an earlier one but for case, or if it
    // is a single character: Apple and x give Apple, while a and Bee keep both because a comes
    // first. A record needs an eight-character key to merge with another; a line with a shorter
    // key or none passes through on its own, and a line without any pilcrow is lost.
    const Case cases[] = {
        {"empty", QString(), QString()},
        {"only line feeds", u"\n\n\n"_s, QString()},
        {"descending comes back ascending", u"20240302¶b¶\n20240301¶a¶\n"_s, u"20240301¶a¶\n20240302¶b¶"_s},
        {"identical lines give one", u"20240301¶a¶x\n20240301¶a¶x"_s, u"20240301¶a¶x"_s},
        {"entries that differ only in letter case are one event",
            u"20240301¶¶09:00†gym†0†0†0†PT1H†id†\n20240301¶¶09:00†Gym†0†0†0†PT1H†id†"_s,
            u"20240301¶¶09:00†Gym†0†0†0†PT1H†id†"_s},
        {"entries apart in any field before the description both stay",
            u"20240301¶¶09:00†Gym†0†0†0†PT1H†id-1†\n20240301¶¶09:00†Gym†0†0†0†PT1H†id-2†"_s,
            u"20240301¶¶09:00†Gym†0†0†0†PT1H†id-1†‡09:00†Gym†0†0†0†PT1H†id-2†"_s},
        {"entries without a field separator are one event", u"20240301¶¶B‡A"_s, u"20240301¶¶A"_s},
        {"messages joined in sorted order", u"20240301¶bb¶\n20240301¶aa¶"_s, u"20240301¶aa\\n bb¶"_s},
        {"a one-character message beside an empty one stays", u"20240301¶!¶\n20240301¶¶09:00†A"_s, u"20240301¶!¶09:00†A"_s},
        {"messages equal but for case give one", u"20240301¶Call¶\n20240301¶call¶"_s, u"20240301¶Call¶"_s},
        {"empty message beside another leaves no joint", u"20240301¶¶09:00†A\n20240301¶Hi¶"_s, u"20240301¶Hi¶09:00†A"_s},
        {"one-character message dropped after another", u"20240301¶Apple¶\n20240301¶x¶"_s, u"20240301¶Apple¶"_s},
        {"one-character message kept when first", u"20240301¶a¶\n20240301¶Bee¶"_s, u"20240301¶a\\n Bee¶"_s},
        {"one-character message kept when alone", u"20240301¶x¶"_s, u"20240301¶x¶"_s},
        {"entries sorted by start time", u"20240301¶¶10:00†B‡08:00†A"_s, u"20240301¶¶08:00†A‡10:00†B"_s},
        {"entry after a line feed joins its record", u"20240301¶m¶09:00†A\n‡10:00†B"_s, u"20240301¶m¶09:00†A‡10:00†B"_s},
        {"entry after two line feeds joins", u"20240301¶m¶09:00†A\n\n‡10:00†B"_s, u"20240301¶m¶09:00†A‡10:00†B"_s},
        {"entry after a carriage return joins", u"20240301¶m¶09:00†A\r‡10:00†B"_s, u"20240301¶m¶09:00†A‡10:00†B"_s},
        {"a date without pilcrows disappears", u"20240301 junk\n20240302¶a¶"_s, u"20240302¶a¶"_s},
        {"message only keeps an empty event list", u"20240301¶m"_s, u"20240301¶m¶"_s},
        {"parts after the third are dropped", u"20240301¶m¶09:00†A¶junk"_s, u"20240301¶m¶09:00†A"_s},
        {"an empty third part before them adds no entry", u"20240301¶m¶¶junk\n20240301¶¶09:00†A"_s, u"20240301¶m¶09:00†A"_s},
        {"a line without a key stays apart", u"20240301¶a¶x\n¶orphan¶"_s, u"20240301¶a¶x\n¶orphan¶"_s},
        {"CRs ending merged entries go", u"20240301¶¶09:00†A\r\n20240301¶¶10:00†B\r"_s, u"20240301¶¶09:00†A‡10:00†B"_s},
        // Closed by "¶", CRs before eight digits would read as a line end before a record.
        {"CRs ending a message before eight digits become line breaks", u"20240301¶b\r\r20240154"_s, u"20240301¶b\\n\\n20240154¶"_s},
        {"and so when the message is merged", u"20240301¶b\r20240154\n20240301¶a¶"_s, u"20240301¶a\\n b\\n20240154¶"_s},
        {"and go as any break that opens the message", u"20240301¶\r20240154¶09:00†A"_s, u"20240301¶20240154¶09:00†A"_s},
        {"a CR before fewer digits stays", u"20240301¶b\r2024015"_s, u"20240301¶b\r2024015¶"_s},
        {"seven-character keys never merge", u"2024031¶a¶\n2024031¶b¶"_s, u"2024031¶a¶\n2024031¶b¶"_s},
        // The import keeps an all-day event's identifier as the description of an otherwise empty
        // entry: of two such entries of one date the first stays, beside both day messages.
        {"all-day events of the import keep both messages and the first identifier entry",
            u"20240301¶Trip¶†††††††id-1\n20240301¶Party¶†††††††id-2"_s,
            u"20240301¶Party\\n Trip¶†††††††id-1"_s},
        {"entries that differ only in the description leave the one that sorts first",
            u"20240301¶¶09:00†A†1†0†5†PT1H†id†old\n20240301¶¶09:00†A†1†0†5†PT1H†id†new"_s,
            u"20240301¶¶09:00†A†1†0†5†PT1H†id†new"_s},
        // Entries of more fields sort between two entries of one event; the event stays one.
        {"one event apart from itself by an entry of more fields",
            u"20240301¶¶09:00†A†x\n20240301¶¶09:00†A†x†y\n20240301¶¶09:00†A†z"_s,
            u"20240301¶¶09:00†A†x‡09:00†A†x†y"_s},
        {"one event in two letter cases apart from itself", u"20240301¶¶09:00†a†x‡09:00†A†X†y‡09:00†A†z"_s, u"20240301¶¶09:00†a†x‡09:00†A†X†y"_s},
        {"a description with a field separator between two of one event",
            u"20240301¶¶09:00†Kokous†0†0†0†PT1H†id†toinen‡09:00†Kokous†0†0†0†PT1H†id†muistio†lisä\n20240301¶¶09:00†Kokous†0†0†0†PT1H†id†muistio"_s,
            u"20240301¶¶09:00†Kokous†0†0†0†PT1H†id†muistio‡09:00†Kokous†0†0†0†PT1H†id†muistio†lisä"_s},
        {"entries without a field separator apart stay beside a merged event",
            u"20240301¶¶10:00‡09:00†A†x‡09:00†A†x†y‡09:00†A†z‡08:00"_s,
            u"20240301¶¶08:00‡09:00†A†x‡09:00†A†x†y‡10:00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString merged = lajitteleReturnEroteltuJoukko(c.input);
        EXPECT_EQ(merged, c.expected);
        // The result has line feeds between records only, which is why the comparisons with the
        // input below first take one off its end.
        EXPECT_FALSE(merged.endsWith(u'\n'));
        // Normal form is a fixed point.
        EXPECT_EQ(lajitteleReturnEroteltuJoukko(merged), merged);
        // A text recognised as normal may be used without merging, so for each such input the
        // merge must change nothing but that last line feed.
        if (store::onNormaalimuodossa(c.input)) {
            EXPECT_EQ(merged, QString(c.input).chopped(c.input.endsWith(u'\n') ? 1 : 0));
        }
    }
}

// One line's record, as the first read of a store in another writer's order makes each, is the
// whole sort's record of that line alone, whatever the line holds.
TEST(Lajittelu, OneLinesRecordIsTheWholeSortsRecordOfIt)
{
    struct Case {
        const char *name;
        QString line;
        QString expected;
    };
    // The rules of the full merge hold inside one line too. Empty entries count as entries of one
    // event: of the two around 09:00†A one stays and sorts first, which leaves the ‡ right after
    // the second pilcrow. A line without a pilcrow gives an empty record.
    const Case cases[] = {
        {"entries reversed", u"20240301¶m¶10:00†B†0‡08:00†A†0"_s, u"20240301¶m¶08:00†A†0‡10:00†B†0"_s},
        {"in normal form already", u"20240301¶m¶08:00†A†0‡10:00†B†0"_s, u"20240301¶m¶08:00†A†0‡10:00†B†0"_s},
        {"a message alone, wanting its closing pilcrow", u"20240301¶m"_s, u"20240301¶m¶"_s},
        {"no entries", u"20240301¶¶"_s, u"20240301¶¶"_s},
        {"empty entries", u"20240301¶¶‡09:00†A‡"_s, u"20240301¶¶‡09:00†A"_s},
        {"parts after the third dropped", u"20240301¶m¶10:00†B‡09:00†A¶junk‡08:00"_s, u"20240301¶m¶09:00†A‡10:00†B"_s},
        {"one event twice", u"20240301¶¶09:00†A†id†new‡09:00†A†id†old"_s, u"20240301¶¶09:00†A†id†new"_s},
        {"one event apart from itself", u"20240301¶¶09:00†a†x‡09:00†A†X†y‡09:00†A†z"_s, u"20240301¶¶09:00†a†x‡09:00†A†X†y"_s},
        {"CRs ending entries", u"20240301¶¶10:00†B\r‡09:00†A\r\r"_s, u"20240301¶¶09:00†A‡10:00†B"_s},
        {"an encoded break opening the message", u"20240301¶\\n \\nviesti¶"_s, u"20240301¶viesti¶"_s},
        {"CRs before eight digits ending the message", u"20240301¶b\r\r20240154"_s, u"20240301¶b\\n\\n20240154¶"_s},
        {"separators in the key's place", u"2024‡301¶m¶"_s, u"2024‡301¶m¶"_s},
        {"no pilcrow", u"20240301 roskaa"_s, QString()},
        {"no key", u"¶orvo¶"_s, u"¶orvo¶"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::lajiteltuTietue(c.line), c.expected);
        // Ties the single-line path to the one that sorts many lines; a change to the rules in one
        // of them must be made in the other, or the result would depend on which path read the
        // line.
        EXPECT_EQ(store::lajiteltuTietue(c.line), store::lajitteleRivit({c.line}));
    }
}

// The store read takes a text in normal form as it stands: only where merging gives it back.
TEST(Lajittelu, NormalFormIsRecognised)
{
    struct Case {
        const char *name;
        QString text;
        bool normal;
    };
    // A text fails as soon as the merge would alter anything: order, a repeated event, a missing
    // closing pilcrow, a carriage return or a blank line. One line feed at the end is allowed, two
    // are not. The two long entries out of order share their first 30 characters, so a comparison
    // that stops early would take them as sorted.
    const Case cases[] = {
        {"empty", QString(), true},
        {"records ascending, LF after the last", u"20240301¶a¶09:00†A‡10:00†B\n20240302¶¶\n"_s, true},
        {"two LFs at the end", u"20240301¶a¶\n\n"_s, false},
        {"descending", u"20240302¶b¶\n20240301¶a¶"_s, false},
        {"one date twice", u"20240301¶a¶\n20240301¶b¶"_s, false},
        {"message without the closing pilcrow", u"20240301¶m"_s, false},
        {"entries unsorted", u"20240301¶¶10:00†B‡08:00†A"_s, false},
        {"an entry repeated", u"20240301¶¶08:00†A‡08:00†A"_s, false},
        {"one event twice with two descriptions", u"20240301¶¶08:00†A†id†new‡08:00†A†id†old"_s, false},
        {"one event twice in two letter cases", u"20240301¶¶08:00†A†id†‡08:00†a†id†"_s, false},
        {"one event twice around an entry of more fields", u"20240301¶¶08:00†A†x‡08:00†A†x†y‡08:00†A†z"_s, false},
        {"an entry of more fields after its event", u"20240301¶¶08:00†A†x‡08:00†A†x†y‡08:00†B†z"_s, true},
        {"entries without a field separator apart", u"20240301¶¶08:00‡09:00†A†x‡09:00†A†x†y‡10:00"_s, true},
        {"CR LF line ends", u"20240301¶a¶\r\n20240302¶b¶"_s, false},
        {"a blank line", u"20240301¶a¶\n\n20240302¶b¶"_s, false},
        {"a line that is no record", u"20240301¶a¶\nroskaa"_s, false},
        {"a detached entry", u"20240301¶a¶09:00†A\n‡10:00†B"_s, false},
        {"a message opening with an encoded break", u"20240301¶\\nx¶"_s, false},
        {"long entries in order", u"20240301¶Pitkä päivän viesti¶09:00†Palaveri pääkonttorissa†1†0†15†PT1H†a1†‡12:00†Lounas†0†0†0†PT0H45†b1†"_s, true},
        {"long entries out of order past their first characters",
            u"20240301¶¶09:00†Palaveri pääkonttorissa B†0‡09:00†Palaveri pääkonttorissa A†0"_s,
            false},
        {"a third pilcrow among long entries", u"20240301¶¶09:00†Palaveri pääkonttorissa†1†0¶15†PT1H†a1†‡12:00†Lounas"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::onNormaalimuodossa(c.text), c.normal);
        // The texts judged normal are also run through the merge, because a wrong yes would let
        // unsorted or repeated entries stand as read.
        if (c.normal) {
            EXPECT_EQ(lajitteleReturnEroteltuJoukko(c.text), QString(c.text).chopped(c.text.endsWith(u'\n') ? 1 : 0));
        }
    }
    // A separator at each place of a line, as the merge judges it.
    const QString entries = u"08:00†Aamupala ja lehti†0†0†0†PT1H†a†‡09:00†Palaveri pääkonttorissa†1†0†15†PT1H†b†"_s;
    // Here no expected value is written down: an inserted separator may split an entry, end the
    // entry list early or make an empty entry, and whether the line is still normal depends on the
    // place.
    for (qsizetype at = 0; at <= entries.size(); ++at) {
        for (const QChar separator : {store::osaErotin, store::merkintaErotin}) {
            QString line = u"20240301¶viesti¶"_s + entries;
            line.insert(17 + at, separator);
            SCOPED_TRACE(line.toStdString());
            // The answer has to match in both directions, so the recogniser may be neither looser
            // nor stricter than the merge on these lines.
            EXPECT_EQ(store::onNormaalimuodossa(line), lajitteleReturnEroteltuJoukko(line) == line);
        }
    }
}

TEST(Lajittelu, SplitCases)
{
    struct Case {
        const char *name;
        QString input;
        QString expected;
    };
    // Each entry after the first gets its own line with the same key and an empty message: M with
    // A, B and C becomes one line with M and A, then one each for B and C. Lines with one entry
    // pass unchanged, and records on either side keep their places.
    const Case cases[] = {
        {"no entry separator", u"20240301¶m¶09:00†A\n20240302¶n¶"_s, u"20240301¶m¶09:00†A\n20240302¶n¶"_s},
        {"one entry unchanged", u"20240301¶m¶09:00†A"_s, u"20240301¶m¶09:00†A"_s},
        {"three entries after another record", u"20240228¶x¶\n20240301¶M¶A‡B‡C"_s, u"20240228¶x¶\n20240301¶M¶A\n20240301¶¶B\n20240301¶¶C"_s},
        {"records on either side", u"20240228¶¶P‡Q\n20240301¶M¶A‡B"_s, u"20240228¶¶P\n20240228¶¶Q\n20240301¶M¶A\n20240301¶¶B"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lisaaPaivatkaikkienTapahtumienalkuun(c.input), c.expected);
    }
}

// Every run of line breaks before an entry goes, and the join of a joined text changes nothing.
TEST(Lajittelu, DetachedEntriesJoin)
{
    struct Case {
        const char *name;
        QString text;
        QString joined;
    };
    // Only breaks directly before a ‡ are removed, in any mix and number of CR and LF. A break
    // after the ‡ or between other characters is left alone, since it may end a record.
    const Case cases[] = {
        {"LF", u"a\n‡b"_s, u"a‡b"_s},
        {"two LFs", u"a\n\n‡b"_s, u"a‡b"_s},
        {"CR LF", u"a\r\n‡b"_s, u"a‡b"_s},
        {"LF CR", u"a\n\r‡b"_s, u"a‡b"_s},
        {"a long run", u"a\r\r\r\r\n\n\n\n‡b"_s, u"a‡b"_s},
        {"breaks elsewhere stay", u"a\nb‡\nc"_s, u"a\nb‡\nc"_s},
        {"a later entry on its own line", u"a‡b\n‡c"_s, u"a‡b‡c"_s},
        {"an entry at the very start", u"‡a\n‡b"_s, u"‡a‡b"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::detail::joinDetachedEntries(c.text), c.joined);
        // Joining text that is already joined must give it back, so callers need not know whether
        // it was done before.
        EXPECT_EQ(store::detail::joinDetachedEntries(c.joined), c.joined);
        // The function also takes UTF-8 bytes, where ‡ is three bytes long instead of one QChar;
        // both forms must remove the same breaks.
        EXPECT_EQ(store::detail::joinDetachedEntries(c.text.toUtf8()), c.joined.toUtf8());
    }
}
