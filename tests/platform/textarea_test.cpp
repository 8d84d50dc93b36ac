#include "platform/textarea.h"

#include <gtest/gtest.h>

#include <QImage>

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
