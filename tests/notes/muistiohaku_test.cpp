/*
 * Checks the search and replace functions of muistiohaku on plain strings and on QTextDocument
 * objects, without a window. The first tests cover where hits are found, the next ones what
 * Replace All and replacing a selection do to the text, the count and the cursor. The last two
 * look at formats: they list the runs of a document before a replacement, after it and after one
 * undo. Most tests walk a table of cases and build a new document for each.
 */
#include "notes/muistiohaku.h"

#include "common/paragraphruns.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <functional>

using namespace Qt::StringLiterals;
using namespace muistiohaku;

TEST(MuistioHaku, FindsIgnoringCaseFromAnOffset)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QString haettava;
        qsizetype alku;
        // Counted from 0, with no value where nothing is found. The hit positions of
        // HakuTietoLuokka in the next test count from 1 instead.
        std::optional<qsizetype> kohta;
    };
    // An offset is where the search may begin, so in "aaaa" a search from 2 finds 2, and one from
    // 4, the end, finds nothing. In "Öljy, Åland, CAFÉ" the Å is at 6 and the C at 13. An offset
    // past the end gives no hit rather than an error.
    const Tapaus tapaukset[] = {
        {"case is ignored", u"Iso Kissa"_s, u"kissa"_s, 0, 4},
        {"first pair", u"aaaa"_s, u"aa"_s, 0, 0},
        {"next pair from the selection's end", u"aaaa"_s, u"aa"_s, 2, 2},
        {"nothing after the last", u"aaaa"_s, u"aa"_s, 4, std::nullopt},
        {"Finnish letters in either case", u"ÄITI"_s, u"äiti"_s, 0, 0},
        {"ö, å and é in either case", u"Öljy, Åland, CAFÉ"_s, u"café"_s, 0, 13},
        {"capitals found by small letters", u"Öljy, Åland, CAFÉ"_s, u"ÅLAND"_s, 0, 6},
        {"empty search text", u"abc"_s, QString(), 0, std::nullopt},
        {"offset beyond the text", u"abc"_s, u"a"_s, 9, std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(etsi(t.teksti, t.haettava, t.alku), t.kohta);
    }
}

TEST(MuistioHaku, HitPositionsAreOneBasedAndOverlap)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QString termi;
        QList<int> kohdat;
    };
    // After a hit the search moves on by one character and not by the length of the term: "aa" in
    // "aaaa" is found at 1, 2 and 3. An empty term gives no positions.
    const Tapaus tapaukset[] = {
        {"overlapping", u"aaaa"_s, u"aa"_s, {1, 2, 3}},
        {"case ignored", u"banana"_s, u"A"_s, {2, 4, 6}},
        {"empty text", QString(), u"a"_s, {}},
        {"no hit", u"banana"_s, u"x"_s, {}},
        {"empty term", u"banana"_s, QString(), {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        HakuTietoLuokka osuma {.tekstivarasto = t.teksti};
        osuma.teeOsumakohdat(t.termi);
        EXPECT_EQ(osuma.osumaKohdat, t.kohdat);
    }
    // A second call adds to the positions of the first instead of replacing them, so several terms
    // can be collected in one object: "b" gives 1, then "n" adds 3 and 5.
    HakuTietoLuokka kahdesti {.tekstivarasto = u"banana"_s};
    kahdesti.teeOsumakohdat(u"b");
    kahdesti.teeOsumakohdat(u"n");
    EXPECT_EQ(kahdesti.osumaKohdat, (QList<int> {1, 3, 5}));
}

TEST(MuistioHaku, ReplaceAllEndsAlsoWhenTheReplacementHoldsTheSearchText)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QString haettava;
        QString korvaava;
        QString tulos;
        int maara;
    };
    // Text just put in is not searched by itself, or "a" replaced with "aa" would never end: "aaa"
    // takes three replacements and becomes six letters. Hits do not overlap here: in "aaa" the
    // pair at the start is replaced and the single "a" left over stays, giving "ba". Removing the
    // letters of "a\na" leaves the paragraph break.
    const Tapaus tapaukset[] = {
        {"every hit", u"a-a-a"_s, u"a"_s, u"b"_s, u"b-b-b"_s, 3},
        {"the same text in another case", u"kissa ja Kissa"_s, u"kissa"_s, u"KISSA"_s, u"KISSA ja KISSA"_s, 2},
        {"the replacement holds the search text", u"aaa"_s, u"a"_s, u"aa"_s, u"aaaaaa"_s, 3},
        {"across paragraphs", u"a\na"_s, u"a"_s, u""_s, u"\n"_s, 2},
        {"each hit after the one before, from the left", u"aaa"_s, u"aa"_s, u"b"_s, u"ba"_s, 1},
        {"empty search text", u"abc"_s, QString(), u"x"_s, u"abc"_s, 0},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        dokumentti.setPlainText(t.teksti);
        EXPECT_EQ(korvaaKaikki(dokumentti, t.haettava, t.korvaava), t.maara);
        EXPECT_EQ(dokumentti.toPlainText(), t.tulos);
    }
}

// A hit that a replacement forms with the text beside it is replaced too, as if every pass searched
// the whole text again from its start; a hit made of replacements' text alone is not, so that a
// replacement that holds the search text still ends, each replacement taking at least one
// character of the text as it was.
TEST(MuistioHaku, ReplaceAllLeavesNoHitThatItsReplacementsFormWithTheTextBeside)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QString haettava;
        QString korvaava;
        QString tulos;
        int maara;
    };
    // In "aabb" removing the middle "ab" brings the outer letters together as a new hit, so the
    // count is 2. With "abb" and the replacement "aba", the first step gives "abab": the "ab"
    // within the replacement stays, but its last "a" and the old "b" form a hit, which gives
    // "ababa". In "abab" the result "baba" still holds "ab", made of the end of one replacement
    // and the start of the next, and it is left.
    const Tapaus tapaukset[] = {
        {"the text closing up forms a hit", u"aabb"_s, u"ab"_s, QString(), QString(), 2},
        {"nested three deep", u"xaaabbby"_s, u"ab"_s, QString(), u"xy"_s, 3},
        {"the replacement and the character after it", u"aabb"_s, u"ab"_s, u"a"_s, u"aa"_s, 2},
        {"the character before and the replacement", u"aab"_s, u"ab"_s, u"b"_s, u"b"_s, 2},
        {"again and again after the replacement", u"abbbb"_s, u"ab"_s, u"a"_s, u"a"_s, 4},
        {"in a later paragraph", u"kissa\nkikissassa"_s, u"kissa"_s, QString(), u"\n"_s, 3},
        {"letter case as the search ignores it", u"AaBb ÄäKKö"_s, u"äk"_s, QString(), u"AaBb ö"_s, 2},
        {"case ignored across the replacement", u"AAbB"_s, u"ab"_s, u"a"_s, u"Aa"_s, 2},
        {"a hit inside the replacement is left", u"aabb"_s, u"ab"_s, u"AB"_s, u"aABb"_s, 1},
        {"one inside the replacement left, one with the text beside replaced", u"abb"_s, u"ab"_s, u"aba"_s, u"ababa"_s, 2},
        {"the replacement is the search text", u"aaa"_s, u"aa"_s, u"aa"_s, u"aaa"_s, 2},
        {"a replacement's end and the next character", u"abba"_s, u"ab"_s, u"ba"_s, u"bbaa"_s, 2},
        {"a hit made of two replacements alone is left", u"abab"_s, u"ab"_s, u"ba"_s, u"baba"_s, 2},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        dokumentti.setPlainText(t.teksti);
        // The count is needed beside the text: where "aa" is replaced with "aa" the text looks
        // untouched, and only the 2 tells that replacements were made.
        EXPECT_EQ(korvaaKaikki(dokumentti, t.haettava, t.korvaava), t.maara);
        EXPECT_EQ(dokumentti.toPlainText(), t.tulos);
    }
}

TEST(MuistioHaku, ReplaceTheSelectionAndFindTheNext)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        int alku, loppu; // the selection
        QString tulos;
        // Where the selection has to be afterwards; equal values mean a bare caret.
        int valintaAlku, valintaLoppu;
    };
    // In "foo foo" the first word is replaced and the search goes on to select 4 to 7. After the
    // last hit it does not start over from the beginning: in "foo bar baz" the caret stays at 11,
    // behind the replacement, although "foo" still stands at 0. With only a caret in the text
    // neither the text nor the caret changes.
    const Tapaus tapaukset[] = {
        {"the last hit: caret at the end", u"foo bar foo"_s, 8, 11, u"foo bar baz"_s, 11, 11},
        {"the next hit is selected", u"foo foo"_s, 0, 3, u"baz foo"_s, 4, 7},
        {"a selection that is no hit is replaced too", u"xy foo"_s, 0, 2, u"baz foo"_s, 4, 7},
        {"no selection: nothing", u"foo"_s, 1, 1, u"foo"_s, 1, 1},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        dokumentti.setPlainText(t.teksti);
        QTextCursor kursori(&dokumentti);
        kursori.setPosition(t.alku);
        // KeepAnchor leaves the anchor at alku, so this second move makes the selection.
        kursori.setPosition(t.loppu, QTextCursor::KeepAnchor);
        korvaaJaEtsiSeuraava(kursori, u"foo"_s, u"baz"_s);
        EXPECT_EQ(dokumentti.toPlainText(), t.tulos);
        EXPECT_EQ(kursori.selectionStart(), t.valintaAlku);
        EXPECT_EQ(kursori.selectionEnd(), t.valintaLoppu);
    }
    QTextDocument dokumentti;
    dokumentti.setPlainText(u"xa"_s);
    QTextCursor kursori(&dokumentti);
    kursori.setPosition(0);
    kursori.setPosition(1, QTextCursor::KeepAnchor);
    // Replacing the selected "x" turns "xa" into "aaa". The search for the next hit starts from
    // the beginning of the replacement and selects its first letter at 0; started behind the
    // replacement it would have selected the letter at 2.
    korvaaJaEtsiSeuraava(kursori, u"a"_s, u"aa"_s);
    EXPECT_EQ(kursori.selectionStart(), 0) << "a hit inside the replacement counts";
}

// Replace All changes only the hits: the text around them keeps its styles, each replacement
// takes the style of its hit's last letter, and one undo gives the text back as it was.
TEST(MuistioHaku, ReplaceAllKeepsTheStylesAroundTheHitsAndIsOneUndo)
{
    QTextDocument dokumentti;
    QTextCursor kursori(&dokumentti);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    QTextCharFormat kursiivi;
    kursiivi.setFontItalic(true);
    kursori.insertText(u"kissa"_s, lihava);
    kursori.insertText(u" ja "_s, QTextCharFormat());
    kursori.insertText(u"koira"_s, kursiivi);
    kursori.insertBlock();
    kursori.insertText(u"Kissa"_s, kursiivi);
    // This run and the next together hold the third hit, "ki" and "ssa", in two formats. The space
    // before it belongs to no hit and has to stay plain.
    kursori.insertText(u" ki"_s, QTextCharFormat());
    kursori.insertText(u"ssa"_s, lihava);
    // Lists the document as it is at the time of the call, one entry for each run of equal
    // character format, so the same lambda serves before the replacement, after it and after the
    // undo.
    const auto ajot = [&dokumentti] {
        QStringList tulos;
        for (QTextBlock kappale = dokumentti.begin(); kappale.isValid(); kappale = kappale.next()) {
            for (auto osa = kappale.begin(); !osa.atEnd(); ++osa) {
                const QTextCharFormat muoto = osa.fragment().charFormat();
                tulos << osa.fragment().text() + (muoto.fontWeight() == QFont::Bold ? u" bold"_s : QString())
                        + (muoto.fontItalic() ? u" italic"_s : QString());
            }
        }
        return tulos;
    };
    const QStringList ennen = ajot();

    EXPECT_EQ(korvaaKaikki(dokumentti, u"kissa"_s, u"mirri"_s), 3);
    EXPECT_EQ(ajot(), (QStringList {u"mirri bold"_s, u" ja "_s, u"koira italic"_s, u"mirri italic"_s, u" "_s, u"mirri bold"_s}));
    dokumentti.undo();
    EXPECT_EQ(dokumentti.toPlainText(), u"kissa ja koira\nKissa kissa"_s);
    // The plain text alone would not show formats lost in the undo, so the runs are compared as
    // well.
    EXPECT_EQ(ajot(), ennen);
}

// Each paragraph with hits is put together again: what lies between its hits keeps its formats,
// pictures and the paragraph's alignment, and one undo gives back the text as it was.
TEST(MuistioHaku, ReplaceAllKeepsTheFormatsBetweenItsHitsInEachParagraph)
{
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    QTextCharFormat kursiivi;
    kursiivi.setFontItalic(true);
    QTextImageFormat kuva;
    kuva.setName(u"kuva"_s);
    struct Tapaus {
        const char *nimi;
        // Writes the case's text into an empty document through the cursor. The lambdas refer to
        // the formats above, which therefore have to outlive the table.
        std::function<void(QTextCursor &)> teksti;
        QString haettava, korvaava;
        QStringList tulos;
    };
    // The expected lists have one string for each paragraph: the alignment, if any, before a
    // colon, then each run between « and » followed by its format. In the case "xabb", the first
    // "ab" becomes an italic "a" after its last letter; that "a" and the bold "b" form another
    // hit, so the final "a" is bold.
    const Tapaus tapaukset[] = {
        {"a run between two hits of a paragraph",
            [&](QTextCursor &c) {
                c.insertText(u"kissa"_s, QTextCharFormat());
                c.insertText(u" ja "_s, lihava);
                c.insertText(u"kissa"_s, kursiivi);
            },
            u"kissa"_s,
            u"mirri"_s,
            {u"«mirri» « ja » bold «mirri» italic"_s}},
        {"a hit over two formats takes its last character's",
            [&](QTextCursor &c) {
                c.insertText(u"ki"_s, lihava);
                c.insertText(u"ssa"_s, kursiivi);
            },
            u"kissa"_s,
            u"mirri"_s,
            {u"«mirri» italic"_s}},
        {"a hit a replacement forms takes its own last character's",
            [&](QTextCursor &c) {
                c.insertText(u"xa"_s, QTextCharFormat());
                c.insertText(u"b"_s, kursiivi);
                c.insertText(u"b"_s, lihava);
            },
            u"ab"_s,
            u"a"_s,
            {u"«x» «a» bold"_s}},
        {"the paragraphs between and the alignments",
            [&](QTextCursor &c) {
                QTextBlockFormat keskella;
                keskella.setAlignment(Qt::AlignHCenter);
                QTextBlockFormat oikealla;
                oikealla.setAlignment(Qt::AlignRight);
                // A new document already has one paragraph, so the first alignment is set on it,
                // while the later paragraphs are inserted with theirs.
                c.setBlockFormat(keskella);
                c.insertText(u"kissa"_s, lihava);
                c.insertText(u" ja koira"_s, QTextCharFormat());
                c.insertBlock(oikealla, QTextCharFormat());
                c.insertText(u"väli"_s);
                // The default block format is given explicitly, as insertBlock without arguments
                // would carry the right alignment over to this paragraph.
                c.insertBlock(QTextBlockFormat(), QTextCharFormat());
                c.insertText(u"Kissa"_s, kursiivi);
            },
            u"kissa"_s,
            u"mirri"_s,
            {u"centre: «mirri» bold « ja koira»"_s, u"right: «väli»"_s, u"«mirri» italic"_s}},
        {"a picture between hits",
            [&](QTextCursor &c) {
                c.insertText(u"kissa"_s, QTextCharFormat());
                // A picture takes up one character in the document, U+FFFC, which is why the
                // expected run between the hits holds that character.
                c.insertImage(kuva);
                c.insertText(u" kissa"_s, QTextCharFormat());
            },
            u"kissa"_s,
            u"mirri"_s,
            {u"«mirri» «"_s + QChar(QChar::ObjectReplacementCharacter) + u"» image kuva « mirri»"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        QTextCursor kirjoittaja(&dokumentti);
        t.teksti(kirjoittaja);
        // Writing the text is undoable too. With those steps cleared, the replacement is the only
        // thing left to undo.
        dokumentti.clearUndoRedoStacks();
        const QStringList ennen = testing_support::paragraphRuns(dokumentti);

        korvaaKaikki(dokumentti, t.haettava, t.korvaava);
        EXPECT_EQ(testing_support::paragraphRuns(dokumentti), t.tulos);
        dokumentti.undo();
        // Nothing may be left to undo after one step, which shows that the replacements in all the
        // paragraphs were made as a single edit.
        EXPECT_FALSE(dokumentti.isUndoAvailable());
        EXPECT_EQ(testing_support::paragraphRuns(dokumentti), ennen);
    }
}
