/*
 * Drives the find bar and the ruler that textpanels puts on a QTextEdit with real key and mouse
 * events, then checks the text cursor, block formats and widget geometry they leave behind. Each
 * test builds its own Alue, a shown and active text area, and asks textpanels for the bar or ruler
 * on it. Steps inside a test build on one another: a search starts from the selection the last one
 * left, and a drag from the mark the last one set. One test compares random searches with
 * QTextDocument::find as the reference.
 */
#include "platform/textpanels.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <iterator>
#include <random>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace
{
// A text area with known content in an active window. "kissa" stands at 0, 20 and 29 in three
// letter cases, and the newline at 25 makes two paragraphs, which the ruler test tells apart.
struct Alue {
    Alue()
    {
        teksti.resize(400, 300);
        teksti.setPlainText(u"Kissa istuu. Toinen kissa\nja KISSA."_s);
        teksti.show();
        teksti.activateWindow();
        // Focus checks need an active window. EXPECT rather than ASSERT, since a fatal assertion
        // returns a value-less result, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&teksti));
    }
    QLineEdit *kentta() const
    {
        // Looked up by object name on each call, so the find bar has to exist before this is used.
        return teksti.findChild<QLineEdit *>(u"findBarField"_s);
    }
    QTextEdit teksti;
};
} // namespace

TEST(FindBar, FindsRoundTheTextLetterCaseIgnoredAndMakesRoomOverTheText)
{
    Alue a;
    // The viewport's top before the bar opens, compared again after Escape to show that the room
    // is given back.
    const int ylaraja = a.teksti.viewport()->y();
    FindBar *palkki = textpanels::useFindBar(&a.teksti);
    EXPECT_EQ(textpanels::useFindBar(&a.teksti), palkki);
    a.teksti.setFocus();
    QTest::keyClick(&a.teksti, Qt::Key_F3);
    ASSERT_FALSE(palkki->isHidden());
    EXPECT_GT(a.teksti.viewport()->y(), ylaraja);
    // QRect::bottom() is the last row inside the rectangle, so a viewport that starts right under
    // the bar is one above it.
    EXPECT_GE(a.teksti.viewport()->y(), palkki->geometry().bottom());
    ASSERT_TRUE(a.kentta()->hasFocus());

    // Typing alone searches: with the caret at 0 the first hit is selected before Return is
    // pressed.
    QTest::keyClicks(a.kentta(), u"kissa"_s);
    EXPECT_EQ(a.teksti.textCursor().selectionStart(), 0);
    EXPECT_EQ(palkki->hitCount(), 3);
    EXPECT_EQ(a.teksti.findChild<QLabel *>(u"findBarCount"_s)->text(), u"3 osumaa"_s);
    // The steps run in order from the hit at 0, each going on from the selection left by the one
    // before: 20, 29, round to 0, then back round to 29.
    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        int start;
    } steps[] = {
        {"next", Qt::NoModifier, 20},
        {"next again", Qt::NoModifier, 29},
        {"round to the first", Qt::NoModifier, 0},
        {"back round to the last", Qt::ShiftModifier, 29},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(a.kentta(), Qt::Key_Return, step.modifiers);
        EXPECT_EQ(a.teksti.textCursor().selectionStart(), step.start);
        EXPECT_EQ(a.teksti.textCursor().selectedText().toLower(), u"kissa"_s);
    }

    QTest::keyClick(a.kentta(), Qt::Key_Escape);
    EXPECT_TRUE(palkki->isHidden());
    EXPECT_EQ(a.teksti.viewport()->y(), ylaraja);
    EXPECT_TRUE(a.teksti.hasFocus());
    // Closing the bar leaves the last hit selected.
    EXPECT_EQ(a.teksti.textCursor().selectionStart(), 29);

    a.kentta()->setText(u"koira"_s);
    EXPECT_FALSE(palkki->findNext());
    EXPECT_EQ(palkki->hitCount(), 0);
}

// Next and previous, and the count, over paragraphs with no-break spaces, line breaks and letters
// beyond U+FFFF in either case, from every kind of place: the same hits as the text area's own
// find (QTextDocument::find, letter case ignored) and QString's count.
TEST(FindBar, FindsWhatTheDocumentsOwnFindFindsFromAnyPlace)
{
    Alue a;
    FindBar *palkki = textpanels::useFindBar(&a.teksti);
    palkki->open();
    // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated
    // with the same build.
    std::mt19937 arpa(11);
    // The last four include a case pair that takes two UTF-16 units per letter, and the Kelvin
    // sign, which matches "k" when letter case is ignored.
    const QString palat[] = {u"a"_s, u"A"_s, u"b"_s, u"ä"_s, u"Ä"_s, u" "_s, u"\u00a0"_s, u"\u2028"_s, u"\U00010400"_s, u"\U00010428"_s, u"\u212a"_s, u"k"_s};
    int osumia = 0;
    for (int kierros = 0; kierros < 60; ++kierros) {
        QString teksti;
        for (int i = int(arpa() % 60); i > 0; --i) {
            teksti += arpa() % 8 == 0 ? u"\n"_s : palat[arpa() % std::size(palat)];
        }
        a.teksti.setPlainText(teksti);
        QTextDocument *dokumentti = a.teksti.document();
        // toPlainText() gives no-break spaces as plain spaces and line separators as newlines, so
        // what is searched for can differ from the characters in the document.
        const QString tavallinen = a.teksti.toPlainText();
        for (int haku = 0; haku < 20; ++haku) {
            // The start may equal the text's length, which gives an empty string; those rounds are
            // skipped below.
            QString haettava = tavallinen.mid(qsizetype(arpa() % unsigned(tavallinen.size() + 1)), qsizetype(1 + arpa() % 4));
            // Three kinds in turn: a piece of the text in upper case, two random pieces that may
            // not occur at all, and a piece of the text as it is.
            haettava = haku % 3 == 0 ? haettava.toUpper() : haku % 3 == 1 ? palat[arpa() % std::size(palat)] + palat[arpa() % std::size(palat)] : haettava;
            if (haettava.isEmpty()) {
                continue;
            }
            a.kentta()->setText(haettava);
            SCOPED_TRACE(haettava.toStdString() + " in " + teksti.toStdString());
            // QString::count counts overlapping hits, so "aa" in "aaa" counts as 2, and the bar
            // has to do the same.
            EXPECT_EQ(palkki->hitCount(), tavallinen.count(haettava, Qt::CaseInsensitive));
            const bool taakse = arpa() % 2;
            QTextCursor kohta(dokumentti);
            // characterCount() includes the final paragraph separator, so it is at least 1 and the
            // modulo is defined for an empty text too. The anchor may fall after the position.
            kohta.setPosition(int(arpa() % unsigned(dokumentti->characterCount())));
            kohta.setPosition(int(arpa() % unsigned(dokumentti->characterCount())), QTextCursor::KeepAnchor);
            const QTextDocument::FindFlags suunta = taakse ? QTextDocument::FindBackward : QTextDocument::FindFlags();
            // Forward starts at the selection's end and backward at its start, so the selected
            // text is not itself the next hit.
            QTextCursor odotettu = dokumentti->find(haettava, taakse ? kohta.selectionStart() : kohta.selectionEnd(), suunta);
            if (odotettu.isNull()) {
                // Nothing up to the edge: search again from the opposite end, as the bar goes
                // round.
                odotettu = dokumentti->find(haettava, taakse ? dokumentti->characterCount() : 0, suunta);
            }
            a.teksti.setTextCursor(kohta);
            EXPECT_EQ(taakse ? palkki->findPrevious() : palkki->findNext(), !odotettu.isNull());
            const QTextCursor valittu = a.teksti.textCursor();
            // With no hit anywhere the bar must leave the selection as it was, its direction
            // included.
            const QTextCursor &oikea = odotettu.isNull() ? kohta : odotettu;
            EXPECT_EQ(valittu.anchor(), oikea.anchor());
            EXPECT_EQ(valittu.position(), oikea.position());
            osumia += !odotettu.isNull();
        }
    }
    // At most 60 × 20 = 1200 searches hit; the floor keeps the test from passing on misses alone.
    EXPECT_GT(osumia, 300);
}

TEST(Ruler, MarginsAndTabStopsOfTheParagraphAtTheCaret)
{
    Alue a;
    textpanels::setRulerShown(&a.teksti, true);
    Ruler *viivain = textpanels::ruler(&a.teksti);
    ASSERT_TRUE(viivain && !viivain->isHidden());
    QApplication::processEvents();
    // Returns a copy of the format as it is now, so a stored result serves as a snapshot.
    const auto muoto = [&](int kappale) {
        return a.teksti.document()->findBlockByNumber(kappale).blockFormat();
    };
    // Presses at height 12 and releases at y, so another y ends the drag off the ruler. The move
    // names no changed button but the left one as held, as Qt reports a drag.
    const auto veda = [&](int mista, int mihin, int y = 12) {
        QTest::mousePress(viivain, Qt::LeftButton, {}, QPoint(mista, 12));
        QMouseEvent liike(QEvent::MouseMove, QPointF(mihin, y), viivain->mapToGlobal(QPointF(mihin, y)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viivain, &liike);
        QTest::mouseRelease(viivain, Qt::LeftButton, {}, QPoint(mihin, y));
    };

    // The left margin's mark, dragged 40 pixels, indents the caret's paragraph only.
    veda(viivain->toRuler(0), viivain->toRuler(40));
    EXPECT_EQ(muoto(0).leftMargin(), 40);
    EXPECT_EQ(muoto(1).leftMargin(), 0);

    // A click sets a tab stop, a drag moves it, a drag off the ruler removes it.
    QTest::mouseClick(viivain, Qt::LeftButton, {}, QPoint(viivain->toRuler(100), 12));
    ASSERT_EQ(muoto(0).tabPositions().size(), 1);
    EXPECT_EQ(muoto(0).tabPositions()[0].position, 100);
    veda(viivain->toRuler(100), viivain->toRuler(150));
    ASSERT_EQ(muoto(0).tabPositions().size(), 1);
    EXPECT_EQ(muoto(0).tabPositions()[0].position, 150);
    // The x stays the same, so leaving the ruler downwards is alone what removes the stop.
    veda(viivain->toRuler(150), viivain->toRuler(150), 200);
    EXPECT_TRUE(muoto(0).tabPositions().isEmpty());

    // Over a read-only text the ruler shows the margins and stops, and neither a drag nor a click
    // sets them.
    a.teksti.setReadOnly(true);
    const QTextBlockFormat ennen = muoto(0);
    // The margin's mark still stands at 40 from the first drag, so this takes hold of a real mark.
    veda(viivain->toRuler(40), viivain->toRuler(80));
    QTest::mouseClick(viivain, Qt::LeftButton, {}, QPoint(viivain->toRuler(120), 12));
    EXPECT_EQ(muoto(0), ennen);
    a.teksti.setReadOnly(false);

    textpanels::setRulerShown(&a.teksti, false);
    EXPECT_FALSE(textpanels::rulerShown(&a.teksti));
}

// A caret moved inside a paragraph, or to another of the same margins and stops, as a text filled
// anew moves it, repaints no ruler; moved to a paragraph with other marks, it repaints it.
TEST(Ruler, RepaintsWhenTheCaretMovesOnlyWhereItsMarksChange)
{
    Alue a;
    a.teksti.setPlainText(u"Yksi kappale.\nToinen kappale.\nKolmas, sisennetty."_s);
    QTextCursor sisennys(a.teksti.document()->findBlockByNumber(2));
    QTextBlockFormat muoto;
    muoto.setLeftMargin(40);
    sisennys.mergeBlockFormat(muoto);
    textpanels::setRulerShown(&a.teksti, true);
    Ruler *viivain = textpanels::ruler(&a.teksti);
    ASSERT_TRUE(viivain && !viivain->isHidden());
    QApplication::processEvents();
    // Counts the ruler's paint events and returns false, so that the ruler still gets them.
    struct Laskija : QObject {
        int maalauksia = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            maalauksia += event->type() == QEvent::Paint;
            return false;
        }
    } laskija;
    viivain->installEventFilter(&laskija);
    // Moves the caret, lets a scheduled repaint arrive, then returns the count and zeroes it, so
    // each call reports its own paints.
    const auto vie = [&](int kappale, int sarake) {
        QTextCursor kursori(a.teksti.document()->findBlockByNumber(kappale));
        kursori.setPosition(kursori.position() + sarake);
        a.teksti.setTextCursor(kursori);
        QApplication::processEvents();
        return std::exchange(laskija.maalauksia, 0);
    };
    vie(0, 0);
    std::exchange(laskija.maalauksia, 0);
    EXPECT_EQ(vie(0, 5), 0) << "inside the paragraph";
    EXPECT_EQ(vie(1, 3), 0) << "to a paragraph of the same marks";
    EXPECT_GT(vie(2, 3), 0) << "to the indented paragraph";
    EXPECT_EQ(vie(2, 8), 0) << "inside the indented paragraph";
    EXPECT_GT(vie(0, 0), 0) << "back to a paragraph without the indent";
}
