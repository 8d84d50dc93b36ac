/*
 * Checks that counts kept up to date while a document changes equal those made afresh from the
 * whole text. The fixture attaches a TekstinLaskut to a text area's document; a test then edits
 * the area, and muistioikkuna::tilarivinOsat is called once with the counts and once without, and
 * the two answers must agree. The edits range from single insertions to tables, undo and whole
 * replacements, and a seeded random run mixes them. The last test covers changing the document
 * followed and letting it go.
 */
#include "notes/tekstinlaskut.h"

#include "notes/muistioikkuna.h"
#include "platform/textchanges.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>

#include <functional>
#include <random>

using namespace Qt::StringLiterals;

namespace
{

// A text area whose document the counts follow, held against a fresh count of the whole text
// (muistioikkuna::tilarivinOsat of the area) at a caret or selection.
class Laskettava : public ::testing::Test
{
protected:
    // Attached while the document is still empty, so what the tests write later reaches the counts
    // as changes and not as a first full count.
    void SetUp() override
    {
        laskut.seuraa(alue.document());
    }

    void valitse(int alku, int loppu)
    {
        QTextCursor kursori(alue.document());
        kursori.setPosition(alku);
        kursori.setPosition(loppu, QTextCursor::KeepAnchor);
        // tilarivinOsat is given the area and not a cursor, so the selection has to be set in the
        // area itself.
        alue.setTextCursor(kursori);
    }

    // Every caret position and, from each, selections of one, two and every character to the
    // end: a letter beyond U+FFFF is cut at each of its halves.
    ::testing::AssertionResult kaikkialla()
    {
        // characterCount includes the end of the last paragraph, behind which no caret can stand.
        // An empty document has 1, which leaves position 0 to be checked.
        const int pituus = alue.document()->characterCount() - 1;
        for (int alku = 0; alku <= pituus; ++alku) {
            // The first value, alku itself, is a plain caret. Near the end some values coincide or
            // pass the text; the latter are skipped. Each step counts the whole text afresh, so
            // the cost grows with the square of its length. After a full pass the caret is left at
            // the end of the text with nothing selected, which the next edit made at the caret
            // builds on.
            for (const int loppu : {alku, alku + 1, alku + 2, pituus}) {
                if (loppu > pituus) {
                    continue;
                }
                valitse(alku, loppu);
                const QStringList odotettu = muistioikkuna::tilarivinOsat(alue);
                const QStringList laskettu = muistioikkuna::tilarivinOsat(alue, laskut);
                if (laskettu != odotettu) {
                    // Returns at the first difference, with the raw text, in which paragraph ends
                    // and table edges are still characters, so that the positions can be matched
                    // to it.
                    return ::testing::AssertionFailure() << "at " << alku << ".." << loppu << " of " << QString(alue.document()->toRawText()).toStdString()
                                                         << ": " << laskettu.join(u" | "_s).toStdString() << " for " << odotettu.join(u" | "_s).toStdString();
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    QTextEdit alue;
    // Declared after alue and so destroyed before it: the counts are gone before the document they
    // follow.
    TekstinLaskut laskut;
};

// A cursor of its own, so an edit through it leaves the area's caret to be moved by the document.
// The position is brought into the text, so fixed numbers can be used even on a text shorter than
// expected.
QTextCursor kohdassa(QTextEdit &alue, int kohta)
{
    QTextCursor kursori(alue.document());
    kursori.setPosition(std::clamp(kohta, 0, alue.document()->characterCount() - 1));
    return kursori;
}

} // namespace

// What a character and a word are, as the whole text's count has them: a paragraph's end, a line
// break and a table's edges one character and a separator each, a letter beyond U+FFFF one
// character and a lone half one too, a picture one character, a no-break space, a tab and a soft
// hyphen a character within a word, spaces at either end an empty word.
TEST_F(Laskettava, CountsAsTheWholeTextIsCounted)
{
    struct Tapaus {
        const char *nimi;
        std::function<void(QTextCursor &)> kirjoita;
    };
    const Tapaus tapaukset[] = {
        {"empty", [](QTextCursor &) {}},
        {"one word",
            [](QTextCursor &k) {
                k.insertText(u"sana"_s);
            }},
        {"a space alone",
            [](QTextCursor &k) {
                k.insertText(u" "_s);
            }},
        {"spaces at both ends",
            [](QTextCursor &k) {
                k.insertText(u"  kaksi  sanaa  "_s);
            }},
        {"paragraphs",
            [](QTextCursor &k) {
                k.insertText(u"yksi\nkaksi kolme\nneljä"_s);
            }},
        {"empty paragraphs first, between and last",
            [](QTextCursor &k) {
                k.insertText(u"\n\nyksi\n\n\nkaksi\n\n"_s);
            }},
        {"spaces around paragraph ends",
            [](QTextCursor &k) {
                k.insertText(u"yksi \n kaksi \n\n kolme"_s);
            }},
        {"a line break",
            [](QTextCursor &k) {
                // A line separator stays inside its paragraph, whereas insertText turns "\n" into
                // a new one. The second separator ends the text and leaves an empty line after it.
                k.insertText(u"yksi"_s + QChar(QChar::LineSeparator) + u"kaksi"_s + QChar(QChar::LineSeparator));
            }},
        {"no-break space, tab, soft hyphen",
            [](QTextCursor &k) {
                k.insertText(u"a\u00a0b\tc\u00add e"_s);
            }},
        {"letters beyond U+FFFF",
            [](QTextCursor &k) {
                // These letters take two UTF-16 units each, and positions count units, so
                // kaikkialla also puts the caret and selection ends in the middle of one.
                k.insertText(u"\U0001F600 a\U0001D11Eb\n\U0001F600\U0001F600"_s);
            }},
        {"lone halves",
            [](QTextCursor &k) {
                // A first half before "a", a second half after a blank, then a first half directly
                // before a whole pair: the count has to pair the last two units and leave the one
                // before them alone.
                k.insertText(QString(QChar(0xd83d)) + u"a "_s + QChar(0xde00) + QChar(0xd83d) + QChar(0xd83d) + QChar(0xde00));
            }},
        {"a picture",
            [](QTextCursor &k) {
                k.insertText(u"ennen "_s);
                QImage kuva(4, 4, QImage::Format_ARGB32);
                kuva.fill(Qt::red);
                k.insertImage(kuva);
                k.insertText(u" jälkeen"_s);
            }},
        {"a table",
            [](QTextCursor &k) {
                k.insertText(u"ennen"_s);
                QTextTable *taulu = k.insertTable(2, 2);
                // Two cells get text and the other two stay empty, so empty cells come between
                // filled ones.
                taulu->cellAt(0, 0).firstCursorPosition().insertText(u"a b"_s);
                taulu->cellAt(1, 1).firstCursorPosition().insertText(u"\U0001F600 c"_s);
                // Takes the cursor out of the table, so that the last word goes after it.
                k.movePosition(QTextCursor::End);
                k.insertText(u"jälkeen"_s);
            }},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The area and its counts are kept from row to row, so clearing must bring the counts back
        // to an empty text as well.
        alue.clear();
        QTextCursor kursori(alue.document());
        t.kirjoita(kursori);
        EXPECT_TRUE(kaikkialla());
    }
}

// After each kind of change, one after another on one text, the counts are those of the text as
// it now stands, whether the change came at the caret or elsewhere, and undo and redo too.
TEST_F(Laskettava, FollowsEveryKindOfChange)
{
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
    };
    // The steps form one sequence: each works on the text that the ones before it left, and
    // positions such as 8 or 14 mean something only in this order. A step put in or moved changes
    // what the later ones touch.
    const Muutos muutokset[] = {
        {"typed",
            [&] {
                // The area's caret is at the end of the text here, since kaikkialla leaves it
                // there after a full pass, so the steps that type go on from the end.
                alue.textCursor().insertText(u"yksi kaksi"_s);
            }},
        {"a paragraph begun",
            [&] {
                alue.textCursor().insertBlock();
            }},
        {"typed in it",
            [&] {
                alue.textCursor().insertText(u" kolme\U0001F600 "_s);
            }},
        {"a line break typed",
            [&] {
                alue.textCursor().insertText(QString(QChar(QChar::LineSeparator)));
            }},
        {"put in at the start",
            [&] {
                kohdassa(alue, 0).insertText(u"  alku\n"_s);
            }},
        {"two paragraphs joined",
            [&] {
                kohdassa(alue, 8).deletePreviousChar();
            }},
        {"a letter's first half deleted",
            [&] {
                const int kohta = int(alue.document()->toRawText().indexOf(u"\U0001F600"_s));
                QTextCursor k = kohdassa(alue, kohta);
                // Selects one unit, the first half of the pair, which leaves the second alone in
                // the text. The undo, redo and undo that follow join and part the two again.
                k.setPosition(kohta + 1, QTextCursor::KeepAnchor);
                k.removeSelectedText();
            }},
        {"undone",
            [&] {
                alue.undo();
            }},
        {"redone",
            [&] {
                alue.redo();
            }},
        {"undone again",
            [&] {
                alue.undo();
            }},
        {"pasted over paragraphs",
            [&] {
                QTextCursor k = kohdassa(alue, 3);
                k.setPosition(14, QTextCursor::KeepAnchor);
                k.insertText(u"liitetty\n\nteksti \U0001D11E"_s);
            }},
        {"made bold",
            [&] {
                QTextCursor k = kohdassa(alue, 2);
                k.setPosition(9, QTextCursor::KeepAnchor);
                QTextCharFormat lihava;
                lihava.setFontWeight(QFont::Bold);
                // The format changes and the text doesn't, so the counts have to come out as they
                // were.
                k.mergeCharFormat(lihava);
            }},
        {"a paragraph centred",
            [&] {
                QTextBlockFormat keskelle;
                keskelle.setAlignment(Qt::AlignHCenter);
                kohdassa(alue, 5).mergeBlockFormat(keskelle);
            }},
        {"a table put in",
            [&] {
                QTextCursor k = kohdassa(alue, 4);
                QTextTable *taulu = k.insertTable(2, 1);
                taulu->cellAt(1, 0).firstCursorPosition().insertText(u"solu sana"_s);
            }},
        {"the table's row taken out",
            [&] {
                QTextCursor k = kohdassa(alue, 6);
                // currentTable is null when position 6 isn't inside a table, and the step then
                // changes nothing.
                if (QTextTable *taulu = k.currentTable()) {
                    taulu->removeRows(0, 1);
                }
            }},
        {"everything up to the end deleted from the middle",
            [&] {
                QTextCursor k = kohdassa(alue, 10);
                k.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                k.removeSelectedText();
            }},
        {"the whole text given way to another, as a drop",
            [&] {
                // The new content is written into the document that replaceAll hands to the
                // function, and the counts, attached once in SetUp, must still follow the area
                // afterwards.
                platform::replaceAll(*alue.document(), [](QTextDocument &uusi) {
                    uusi.setPlainText(u"pudotettu\nteksti  tässä\n"_s);
                });
            }},
        {"changed in places, as Replace All",
            [&] {
                // Two places change in one call: "pu" becomes "PU", and the "t" that begins the
                // second paragraph gives way to two paragraph ends, so the first change keeps the
                // length and the second adds to it.
                platform::changeTexts(*alue.document(), {{.from = 0, .to = 2, .pieces = {{u"PU"_s, 0}}}, {.from = 10, .to = 11, .pieces = {{u"\n\n"_s, 10}}}});
            }},
        {"set as HTML",
            [&] {
                // Here <br> makes a line separator within a paragraph, and the last paragraph is
                // empty.
                alue.setHtml(u"<p>eka <b>lihava</b></p><p>toka<br>rivi</p><p></p>"_s);
            }},
        {"set as plain text",
            [&] {
                alue.setPlainText(u"uusi teksti\n"_s);
            }},
        {"cleared",
            [&] {
                alue.clear();
            }},
        {"typed into the empty text",
            [&] {
                alue.textCursor().insertText(u"x"_s);
            }},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee();
        // An EXPECT, so the sequence goes on after a failed step and the later ones still get
        // their turn.
        EXPECT_TRUE(kaikkialla());
    }
}

// Many changes before the counts are asked for, as a turn of the event loop brings them, and
// random ones of every size: the paragraphs the changes touched are counted again, all of them.
TEST_F(Laskettava, RandomChangesInTurnsOfManyKeepTheCounts)
{
    // The fixed seed repeats the same run with the same standard library, so a failing turn can be
    // found again by its number.
    std::mt19937 satunnainen(127);
    // The two lone halves can land side by side and become one letter, and another piece can land
    // between the halves of a whole one and part them.
    const QStringList palat {u"a"_s,
        u"bc"_s,
        u" "_s,
        u"  "_s,
        u"\n"_s,
        u"\n\n"_s,
        QString(QChar(QChar::LineSeparator)),
        u"\U0001F600"_s,
        QString(QChar(0xd83d)),
        QString(QChar(0xde00)),
        u"\u00a0"_s,
        u"\t"_s,
        u"sana toinen"_s};
    // The upper limit is included, hence size() - 1 when a piece is picked.
    const auto luku = [&](int enintaan) {
        return std::uniform_int_distribution<int>(0, enintaan)(satunnainen);
    };
    alue.setPlainText(u"alku teksti\ntoinen kappale"_s);
    for (int vuoro = 0; vuoro < 300; ++vuoro) {
        // One to six changes come before the counts are read, so what several of them touched has
        // to be gathered and not just the last place.
        const int muutoksia = 1 + luku(5);
        for (int i = 0; i < muutoksia; ++i) {
            // Taken anew for each change, as the one before may have made the text shorter.
            const int pituus = alue.document()->characterCount() - 1;
            QTextCursor k = kohdassa(alue, luku(pituus));
            // Of ten draws four insert, two delete, one replaces, one undoes, one redoes, and one
            // may cut the text back.
            switch (luku(9)) {
            case 0:
            case 1:
            case 2:
            case 3:
                k.insertText(palat[luku(int(palat.size()) - 1)]);
                break;
            case 4:
            case 5:
                // Up to six characters, stopped at the end of the text; a draw of 0 selects
                // nothing and removes nothing.
                k.setPosition(std::min(pituus, k.position() + luku(6)), QTextCursor::KeepAnchor);
                k.removeSelectedText();
                break;
            case 6:
                k.setPosition(std::min(pituus, k.position() + luku(4)), QTextCursor::KeepAnchor);
                k.insertText(palat[luku(int(palat.size()) - 1)] + palat[luku(int(palat.size()) - 1)]);
                break;
            case 7:
                alue.undo();
                break;
            case 8:
                alue.redo();
                break;
            default:
                // Keeps the text short enough for the full passes below, whose cost grows with the
                // square of the length. At 200 characters or fewer this draw changes nothing.
                if (pituus > 200) {
                    alue.setPlainText(alue.toPlainText().left(40));
                }
                break;
            }
        }
        SCOPED_TRACE(vuoro);
        const int pituus = alue.document()->characterCount() - 1;
        const int alku = luku(pituus);
        // The end is drawn from what remains after alku, so the selection stays within the text
        // and may be a plain caret.
        valitse(alku, alku + luku(pituus - alku));
        ASSERT_EQ(muistioikkuna::tilarivinOsat(alue, laskut), muistioikkuna::tilarivinOsat(alue)) << alue.document()->toRawText().toStdString();
        // A full pass at turns 0, 50 and so on to 250, six in all; the other turns settle for one
        // random selection.
        if (vuoro % 50 == 0) {
            ASSERT_TRUE(kaikkialla());
        }
    }
}

// Another document is counted from its own text, and none after the counts are let go of it.
TEST_F(Laskettava, AnotherDocumentIsCountedAnew)
{
    alue.setPlainText(u"yksi kaksi kolme"_s);
    ASSERT_EQ(laskut.sanoja(), 3);
    QTextDocument toinen;
    toinen.setPlainText(u"neljä\nviisi"_s);
    // From here on the counts belong to this document. It is a local and is destroyed before the
    // fixture, so letting go of it below comes while it still exists.
    laskut.seuraa(&toinen);
    EXPECT_EQ(laskut.sanoja(), 2);
    // Five letters, the paragraph end and five letters make 11.
    EXPECT_EQ(laskut.merkkeja(), 11);
    // Changes the document followed earlier. The 11 must stand, which shows that the first one is
    // no longer listened to.
    alue.setPlainText(u"ei lasketa"_s);
    EXPECT_EQ(laskut.merkkeja(), 11);
    // Null detaches the counts, which then read 0 and don't keep the last values.
    laskut.seuraa(nullptr);
    EXPECT_EQ(laskut.merkkeja(), 0);
    EXPECT_EQ(laskut.sanoja(), 0);
}
