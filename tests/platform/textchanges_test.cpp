#include "platform/textchanges.h"

#include "common/paragraphruns.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;
using testing_support::paragraphRuns;

namespace
{
QTextCharFormat lihava()
{
    QTextCharFormat muoto;
    muoto.setFontWeight(QFont::Bold);
    return muoto;
}

QTextCharFormat kursiivi()
{
    QTextCharFormat muoto;
    muoto.setFontItalic(true);
    return muoto;
}

QTextBlockFormat tasattu(Qt::Alignment tasaus)
{
    QTextBlockFormat muoto;
    muoto.setAlignment(tasaus);
    return muoto;
}

// «ab» bold «cd» «ef» italic
void kolmeAjoa(QTextCursor &c)
{
    c.insertText(u"ab"_s, lihava());
    c.insertText(u"cd"_s, QTextCharFormat());
    c.insertText(u"ef"_s, kursiivi());
}

// centre: «kissa» bold « ja koira» / right: «väli» / «kissa» italic; the paragraphs start at 0, 15
// and 20.
void kolmeKappaletta(QTextCursor &c)
{
    c.setBlockFormat(tasattu(Qt::AlignHCenter));
    c.insertText(u"kissa"_s, lihava());
    c.insertText(u" ja koira"_s, QTextCharFormat());
    c.insertBlock(tasattu(Qt::AlignRight), QTextCharFormat());
    c.insertText(u"väli"_s);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(u"kissa"_s, kursiivi());
}

// «ab» / «cd» italic, the second paragraph's own character format, which its end has, bold; it
// starts at 3 and ends at 5.
void lihavaKappale(QTextCursor &c)
{
    c.insertText(u"ab"_s, QTextCharFormat());
    c.insertBlock(QTextBlockFormat(), lihava());
    c.insertText(u"cd"_s, kursiivi());
}

// «a» «￼» image kuva «⍽b⏎c»: a picture, a no-break space and a line break inside one paragraph.
void kuvaJaVaihdot(QTextCursor &c)
{
    c.insertText(u"a"_s, QTextCharFormat());
    QTextImageFormat kuva;
    kuva.setName(u"kuva"_s);
    c.insertImage(kuva);
    c.insertText(QString(QChar::Nbsp) + u"b"_s + QChar::LineSeparator + u"c"_s, QTextCharFormat());
}
} // namespace

// The changes come in as one step to undo, each changed paragraph put together again with the
// text between its changes in its own formats, pictures and breaks included.
TEST(TextChanges, KeepTheFormatsParagraphsAndPicturesAroundThemAndAreOneUndo)
{
    const QString kuva(QChar::ObjectReplacementCharacter);
    struct Tapaus {
        const char *nimi;
        std::function<void(QTextCursor &)> teksti;
        QList<TextChange> muutokset;
        QStringList tulos;
    };
    const Tapaus tapaukset[] = {
        {"two changes in a paragraph, the run between kept", kolmeAjoa, {{1, 2, {{u"X"_s, 1}}}, {4, 5, {{u"Y"_s, 4}}}}, {u"«aX» bold «cd» «Yf» italic"_s}},
        {"each piece in the format of its own position", kolmeAjoa, {{0, 6, {{u"1"_s, 1}, {u"2"_s, 3}, {u"3"_s, 5}}}}, {u"«1» bold «2» «3» italic"_s}},
        {"an insertion", kolmeAjoa, {{2, 2, {{u"+"_s, 2}}}}, {u"«ab» bold «+cd» «ef» italic"_s}},
        {"a deletion", kolmeAjoa, {{1, 5, {}}}, {u"«a» bold «f» italic"_s}},
        {"changes in two paragraphs keep the one between and the alignments",
            kolmeKappaletta,
            {{0, 5, {{u"mirri"_s, 4}}}, {20, 25, {{u"mirri"_s, 24}}}},
            {u"centre: «mirri» bold « ja koira»"_s, u"right: «väli»"_s, u"«mirri» italic"_s}},
        {"a change over a paragraph's end joins the paragraphs",
            kolmeKappaletta,
            {{13, 16, {{u"-"_s, 13}}}},
            {u"centre: «kissa» bold « ja koir-äli»"_s, u"«kissa» italic"_s}},
        {"a line feed in a piece starts a paragraph",
            kolmeKappaletta,
            {{5, 5, {{u"\nuusi"_s, 4}}}},
            {u"centre: «kissa» bold"_s, u"centre: «uusi» bold « ja koira»"_s, u"right: «väli»"_s, u"«kissa» italic"_s}},
        {"a picture, a no-break space and a line break between changes are kept",
            kuvaJaVaihdot,
            {{0, 1, {{u"A"_s, 0}}}, {5, 6, {{u"C"_s, 5}}}},
            {u"«A» «"_s + kuva + u"» image kuva «⍽b⏎C»"_s}},
        {"a piece in a picture's format is text, no picture", kuvaJaVaihdot, {{1, 2, {{u"x"_s, 1}}}}, {u"«a» «x» «⍽b⏎c»"_s}},
        {"a piece in the format of a paragraph's end that a later change splits",
            lihavaKappale,
            {{0, 0, {{u"+"_s, 5}}}, {3, 4, {{u"X\nY"_s, 3}}}},
            {u"«+» bold «ab»"_s, u"«X» italic"_s, u"«Yd» italic"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        QTextCursor kirjoittaja(&dokumentti);
        t.teksti(kirjoittaja);
        dokumentti.clearUndoRedoStacks();
        const QStringList ennen = paragraphRuns(dokumentti);
        const QString teksti = dokumentti.toRawText();

        changeTexts(dokumentti, t.muutokset);
        EXPECT_EQ(paragraphRuns(dokumentti), t.tulos);
        dokumentti.undo();
        EXPECT_FALSE(dokumentti.isUndoAvailable());
        EXPECT_EQ(paragraphRuns(dokumentti), ennen);
        EXPECT_EQ(dokumentti.toRawText(), teksti);
    }
}

// A whole new content comes in as setting the text anew would give it, its first paragraph's
// formats too, and as one step to undo that brings back the text with its styles, where setting
// the text would have emptied the undo history.
TEST(TextChanges, AWholeNewContentComesInWithItsStylesAsOneUndo)
{
    struct Tapaus {
        const char *nimi;
        std::function<void(QTextCursor &)> vanha;
        std::function<void(QTextCursor &)> uusi;
    };
    const Tapaus tapaukset[] = {
        {"plain text over styled paragraphs",
            kolmeKappaletta,
            [](QTextCursor &c) {
                c.insertText(u"yksi\nkaksi"_s);
            }},
        {"styled paragraphs over plain text",
            [](QTextCursor &c) {
                c.insertText(u"vanha teksti"_s);
            },
            kolmeKappaletta},
        {"a picture and breaks over bold text", lihavaKappale, kuvaJaVaihdot},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextDocument dokumentti;
        QTextCursor kirjoittaja(&dokumentti);
        t.vanha(kirjoittaja);
        dokumentti.clearUndoRedoStacks();
        const QStringList ennen = paragraphRuns(dokumentti);
        QTextDocument odotettu;
        QTextCursor odotetunKirjoittaja(&odotettu);
        t.uusi(odotetunKirjoittaja);

        replaceAll(dokumentti, [&t](QTextDocument &uusi) {
            QTextCursor c(&uusi);
            t.uusi(c);
        });
        EXPECT_EQ(paragraphRuns(dokumentti), paragraphRuns(odotettu));
        EXPECT_EQ(dokumentti.toRawText(), odotettu.toRawText());
        dokumentti.undo();
        EXPECT_FALSE(dokumentti.isUndoAvailable());
        EXPECT_EQ(paragraphRuns(dokumentti), ennen);
        dokumentti.redo();
        EXPECT_EQ(paragraphRuns(dokumentti), paragraphRuns(odotettu));
    }
}
