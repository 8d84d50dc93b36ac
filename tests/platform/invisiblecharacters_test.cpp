#include "platform/invisiblecharacters.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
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
    const QList<std::pair<int, QChar>> expected = {
        {1, u'\u00B7'},
        {3, u'\u2192'},
        {5, u'\u00B0'},
        {7, u'\u21B5'},
        {9, u'\u00B6'},
        {11, u'\u00B6'},
    };
    EXPECT_EQ(got, expected);
    // The tab's mark spans the tab; the second paragraph's end lies below the first.
    EXPECT_GT(marks[1].rect.width(), marks[0].rect.width());
    EXPECT_GT(marks[5].rect.top(), marks[4].rect.top());
}

TEST(InvisibleCharacters, PaintsInItsColourOnlyWhileShown)
{
    QTextEdit area;
    area.resize(200, 100);
    area.setPlainText(u"a\tb"_s);
    auto *marks = new InvisibleCharacters(&area, QColor(255, 0, 0));
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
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
    EXPECT_EQ(reds(), 0);
    marks->setShown(true);
    QApplication::processEvents();
    EXPECT_GT(reds(), 0);
    EXPECT_EQ(area.toPlainText(), u"a\tb"_s);
    marks->setShown(false);
    QApplication::processEvents();
    EXPECT_EQ(reds(), 0);
}
