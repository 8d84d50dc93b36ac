#include "platform/textarea.h"

#include "platform/spelling.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace
{
// The rows of the area's picture with something drawn on its background.
int drawnRows(platform::TextArea &area)
{
    const QImage picture = area.viewport()->grab().toImage();
    const QColor background = picture.pixelColor(0, 0);
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}
} // namespace

// Qt wraps a placeholder at word boundaries only: a file name wider than a narrow read-only area
// is wrapped where it does not fit instead of being cut off at the edge.
TEST(TextArea, APlaceholderWiderThanTheAreaWrapsWhereItDoesNotFit)
{
    platform::TextArea alue;
    alue.setReadOnly(true);
    alue.setPlaceholderText(u"OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s);
    alue.resize(600, 200);
    alue.show();
    const int rivi = drawnRows(alue);
    ASSERT_GT(rivi, 0);
    alue.resize(alue.fontMetrics().horizontalAdvance(alue.placeholderText()) / 3, 200);
    EXPECT_GE(drawnRows(alue), 2 * rivi);
}

// The caret's paragraph keeps its shaped text for the caret's every move and blink; a paragraph
// the caret left drops it again, unless the spelling marks of a typo keep it.
TEST(TextArea, TheCaretsParagraphKeepsItsShapedText)
{
    platform::TextArea alue;
    platform::spelling::enable(&alue);
    alue.setPlainText(u"kisssa istuu\nkoira haukkuu\nlintu laulaa"_s);
    alue.show();
    const auto pidetaan = [&alue](int kappale) {
        return alue.document()->findBlockByNumber(kappale).layout()->cacheEnabled();
    };
    const auto kappaleeseen = [&alue](int kappale) {
        alue.setTextCursor(QTextCursor(alue.document()->findBlockByNumber(kappale)));
    };
    ASSERT_TRUE(pidetaan(0)) << "the marks of the typo keep it";
    kappaleeseen(1);
    EXPECT_TRUE(pidetaan(1));
    kappaleeseen(2);
    EXPECT_FALSE(pidetaan(1));
    EXPECT_TRUE(pidetaan(2));
    kappaleeseen(0);
    EXPECT_FALSE(pidetaan(2));
    kappaleeseen(1);
    EXPECT_TRUE(pidetaan(0)) << "left, the marked paragraph keeps it";

    // A typed letter shapes the paragraph anew, and it is kept again.
    alue.textCursor().insertText(u"x"_s);
    EXPECT_TRUE(pidetaan(1));
}
