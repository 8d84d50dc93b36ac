/*
 * Checks the conversion of old-style figures from the private use area into ordinary digits, and
 * copying and pasting without styles. The conversion is tested first on a plain string and then
 * through a text cursor, where the caret or selection, the character formats and the undo history
 * must come through it. The clipboard tests need a QGuiApplication to exist, and they set the
 * application's clipboard to known contents before each thing they check.
 */
#include "notes/tekstimuunnokset.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace
{
TEST(Tekstimuunnokset, OldStyleFiguresBecomeDigitsAndNothingElseChanges)
{
    struct Case {
        const char *name;
        QString teksti;
        QString odotettu;
    };
    // Two runs of ten code points map to 0 to 9 by their distance from the start: U+F645 is U+F643
    // + 2 and so "2", and U+F734 is U+F730 + 4 and so "4". A text may mix both runs. The
    // neighbours on either side have to pass through unchanged, which pins the four limits.
    const Case cases[] = {
        {"first range, both ends", u"\uF643\uF64C"_s, u"09"_s},
        {"second range, both ends", u"\uF730\uF739"_s, u"09"_s},
        {"just outside the ranges", u"\uF642\uF64D\uF72F\uF73A"_s, u"\uF642\uF64D\uF72F\uF73A"_s},
        {"mixed with letters", u"v\uF645\uF730\uF731\uF734 ä"_s, u"v2014 ä"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tekstimuunnokset::NumeroGemenaTavalliseksi(c.teksti), c.odotettu);
    }
}

TEST(Tekstimuunnokset, ConvertingKeepsTheCaretAndTheOtherCharactersStyles)
{
    QTextDocument dokumentti;
    QTextCursor kirjoittaja(&dokumentti);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    kirjoittaja.insertText(u"Vuosi "_s, lihava);
    kirjoittaja.insertText(u"\uF645\uF730\uF732\uF735"_s, QTextCharFormat());

    QTextCursor kursori(&dokumentti);
    // Position 5 is before the blank of "Vuosi ", ahead of the figures, so replacing them must not
    // drag the caret along.
    kursori.setPosition(5);
    tekstimuunnokset::muunnaNumerot(kursori);
    EXPECT_EQ(dokumentti.toPlainText(), u"Vuosi 2025"_s);
    EXPECT_EQ(kursori.position(), 5);
    QTextCursor tutkija(&dokumentti);
    // charFormat describes the character before the position, here one within the bold word.
    tutkija.setPosition(3);
    EXPECT_EQ(tutkija.charFormat().fontWeight(), QFont::Bold);

    // A selection without figures stays as it was.
    kursori.setPosition(0);
    kursori.setPosition(5, QTextCursor::KeepAnchor);
    tekstimuunnokset::muunnaNumerot(kursori);
    EXPECT_EQ(kursori.selectedText(), u"Vuosi"_s);
}

// The figures of the whole text or of the selection change as one step to undo; the caret, also at
// the start, or the selection stays where it was.
TEST(Tekstimuunnokset, ConvertingIsOneUndoAndKeepsTheCaretOrTheSelection)
{
    struct Case {
        const char *name;
        int anchor, position;
        QString result;
    };
    // One character replaces one, so positions mean the same before and after. The selection from
    // 2 to 10 takes in "25 ja 19" and leaves the two figures on either side as they were. Anchor
    // 10 with position 2 must come back in that direction.
    const Case cases[] = {
        {"caret at the start", 0, 0, u"2025 ja 1999"_s},
        {"caret just before a figure", 8, 8, u"2025 ja 1999"_s},
        {"caret at the end", 12, 12, u"2025 ja 1999"_s},
        {"a selection", 2, 10, u"\uF645\uF73025 ja 19\uF739\uF739"_s},
        {"a selection made backwards", 10, 2, u"\uF645\uF73025 ja 19\uF739\uF739"_s},
    };
    const QString vanhat = u"\uF645\uF730\uF732\uF735 ja \uF731\uF739\uF739\uF739"_s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument dokumentti;
        dokumentti.setPlainText(vanhat);
        // Leaves the conversion alone in the history. If a single undo below empties it, the
        // conversion was one step.
        dokumentti.clearUndoRedoStacks();
        QTextCursor kursori(&dokumentti);
        kursori.setPosition(c.anchor);
        kursori.setPosition(c.position, QTextCursor::KeepAnchor);
        tekstimuunnokset::muunnaNumerot(kursori);
        EXPECT_EQ(dokumentti.toPlainText(), c.result);
        EXPECT_EQ(kursori.anchor(), c.anchor);
        EXPECT_EQ(kursori.position(), c.position);
        dokumentti.undo();
        EXPECT_FALSE(dokumentti.isUndoAvailable());
        EXPECT_EQ(dokumentti.toPlainText(), vanhat);
    }
}

TEST(Tekstimuunnokset, CopyAndPasteWithoutStyles)
{
    QClipboard *leikepoyta = QGuiApplication::clipboard();
    // A known text to begin with: copying with nothing selected must leave it there and not empty
    // the clipboard.
    leikepoyta->setText(u"ennen"_s);
    QTextDocument dokumentti;
    dokumentti.setHtml(u"<b>lihava</b> teksti"_s);
    QTextCursor kursori(&dokumentti);
    tekstimuunnokset::kopioiIlmanTyylia(kursori);
    EXPECT_EQ(leikepoyta->text(), u"ennen"_s);

    kursori.setPosition(0);
    kursori.setPosition(6, QTextCursor::KeepAnchor);
    tekstimuunnokset::kopioiIlmanTyylia(kursori);
    EXPECT_EQ(leikepoyta->text(), u"lihava"_s);
    EXPECT_FALSE(leikepoyta->mimeData()->hasHtml());

    // Pasted at the end of the bold word, the text takes no style of the clipboard's.
    auto *tyylitelty = new QMimeData;
    tyylitelty->setText(u"X"_s);
    tyylitelty->setHtml(u"<i>X</i>"_s);
    // The clipboard takes ownership of the mime data, so it isn't deleted here. It offers both a
    // plain and an italic form, and pasting has to choose the plain one.
    leikepoyta->setMimeData(tyylitelty);
    QTextCursor loppuun(&dokumentti);
    loppuun.movePosition(QTextCursor::End);
    tekstimuunnokset::sijoitaIlmanTyylia(loppuun);
    EXPECT_EQ(dokumentti.toPlainText(), u"lihava tekstiX"_s);
    EXPECT_FALSE(loppuun.charFormat().fontItalic());

    auto *kuva = new QMimeData;
    // An image alone offers no text, and pasting must then leave the document as it is.
    kuva->setImageData(QImage(2, 2, QImage::Format_RGB32));
    leikepoyta->setMimeData(kuva);
    tekstimuunnokset::sijoitaIlmanTyylia(loppuun);
    EXPECT_EQ(dokumentti.toPlainText(), u"lihava tekstiX"_s);
}
} // namespace
