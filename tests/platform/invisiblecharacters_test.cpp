/*
 * Checks which marks platform::InvisibleCharacters gives for spaces, tabs, breaks and paragraph
 * ends, and that it paints them only while shown. Three tests call the static marks() on a bare
 * QTextDocument, setting a text width first because marks carry rectangles from the layout. The
 * area test takes the list for the whole document as its yardstick for the narrowed one. The last
 * test renders a real QTextEdit and counts coloured pixels.
 */
#include "platform/invisiblecharacters.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace platform;

TEST(InvisibleCharacters, MarksEachSpaceTabBreakAndParagraphEnd)
{
    QTextDocument document;
    document.setPlainText(u"a b\tc\u00A0d\u2028e\nf"_s);
    document.setTextWidth(400);
    const QList<InvisibleCharacters::Mark> marks = InvisibleCharacters::marks(document);
    QList<std::pair<int, QChar>> got;
    for (const InvisibleCharacters::Mark &m : marks) {
        got.append({m.position, m.glyph});
    }
    // Positions count from the document's start, with each break as one character: a is 0, the
    // space 1, the tab 3, the line separator 7 and the first paragraph's end 9. The last paragraph
    // has an end mark too, at 11, just after f at 10.
    const QList<std::pair<int, QChar>> expected = {
        {1, u'\u2B2B'},
        {3, u'\u2192'},
        {5, u'\u22EE'},
        {7, u'\u21B5'},
        {9, u'\u00B6'},
        {11, u'\u00B6'},
    };
    EXPECT_EQ(got, expected);
    // The tab's mark spans the tab; the second paragraph's end lies below the first.
    EXPECT_GT(marks[1].rect.width(), marks[0].rect.width());
    EXPECT_GT(marks[5].rect.top(), marks[4].rect.top());
}

// Each space of its own width has a mark of its own; other characters have none.
TEST(InvisibleCharacters, EverySpaceWidthHasItsOwnMark)
{
    // A null second character means no mark is expected, as for the letter x and the zero width
    // space; the paragraph's end is then the only mark.
    const std::pair<QChar, QChar> table[] = {
        {u'\u2003', u'\u23D4'},
        {u'\u2002', u'\u23D2'},
        {u'\u2009', u'\u2982'},
        {u'\u200A', u'\u00A6'},
        {u'\u2004', u'\u00B3'},
        {u'\u2005', u'\u2074'},
        {u'\u2006', u'\u2076'},
        {u'\u2007', u'#'},
        {u'\u2008', u'\u00A1'},
        {u'x', QChar()},
        {u'\u200B', QChar()},
    };
    for (const auto &[merkki, merkinta] : table) {
        QTextDocument document;
        QTextCursor(&document).insertText(u"a"_s + merkki + u"b"_s);
        document.setTextWidth(400);
        const QList<InvisibleCharacters::Mark> marks = InvisibleCharacters::marks(document);
        // The paragraph's end is marked last.
        ASSERT_EQ(marks.size(), merkinta.isNull() ? 1 : 2) << int(merkki.unicode());
        if (!merkinta.isNull()) {
            EXPECT_EQ(marks[0].position, 1) << int(merkki.unicode());
            EXPECT_EQ(marks[0].glyph, merkinta) << int(merkki.unicode());
        }
    }
    EXPECT_EQ(InvisibleCharacters::markFont().pixelSize(), 15);
}

TEST(InvisibleCharacters, AnAreaGivesTheMarksOfTheBlocksCrossingIt)
{
    QTextDocument document;
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        // Every seventh line wraps at the width of 120, so blocks differ in height and a block
        // cannot be found by dividing the offset by one line height.
        lines.append(i % 7 == 0 ? u"a long line that wraps over the narrow width of the page"_s : u"a b"_s);
    }
    document.setPlainText(lines.join(u'\n'));
    document.setTextWidth(120);
    const QList<InvisibleCharacters::Mark> all = InvisibleCharacters::marks(document);
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const qreal height = layout->documentSize().height();
    // The third area is a thin strip narrower than the page with a fractional top; the last begins
    // 10 below the document's end and crosses no block.
    const QRectF areas[] = {
        {0, 0, 120, 50},
        {0, height / 2, 120, 50},
        {30, height / 3 + 0.5, 60, 7},
        {0, height - 50, 120, 50},
        {0, height + 10, 120, 50},
    };
    for (const QRectF &area : areas) {
        SCOPED_TRACE(area.y());
        QList<InvisibleCharacters::Mark> expected;
        for (const InvisibleCharacters::Mark &m : all) {
            // The whole block decides, not the mark's own rectangle: a mark outside the strip
            // still counts when its block crosses it.
            if (layout->blockBoundingRect(document.findBlock(m.position)).intersects(area)) {
                expected.append(m);
            }
        }
        // Keeps the comparison from passing on two empty lists: only the area below the document
        // may expect nothing.
        EXPECT_EQ(expected.isEmpty(), area.top() > height);
        EXPECT_EQ(InvisibleCharacters::marks(document, area), expected);
    }
}

TEST(InvisibleCharacters, PaintsInItsColourOnlyWhileShown)
{
    QTextEdit area;
    area.resize(200, 100);
    area.setPlainText(u"a\tb"_s);
    auto *marks = new InvisibleCharacters(&area, QColor(255, 0, 0));
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Counts pixels close to the marks' pure red. An edge pixel blended half with white, about
    // (255, 128, 128), is left out.
    const auto reds = [&] {
        const QImage image = area.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        }
        return count;
    };
    // Marks start hidden, and this also shows that nothing else in the widget is red enough to be
    // counted.
    EXPECT_EQ(reds(), 0);
    marks->setShown(true);
    QApplication::processEvents();
    EXPECT_GT(reds(), 0);
    // The marks are only painted, so the tab stays a tab in the text.
    EXPECT_EQ(area.toPlainText(), u"a\tb"_s);
    marks->setShown(false);
    QApplication::processEvents();
    EXPECT_EQ(reds(), 0);
}
