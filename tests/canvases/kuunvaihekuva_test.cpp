#include "canvases/kuunvaihekuva.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace
{

// Whether the pixel is inked (dark) on the white picture.
bool tumma(const QImage &kuva, int x, int y)
{
    return qGray(kuva.pixel(x, y)) < 128;
}

} // namespace

TEST(Kuunvaihekuva, ShadowedPartIsInked)
{
    struct Case {
        const char *name;
        int vaihe;
        bool vasen;
        bool oikea;
    };
    const Case cases[] = {
        {"new moon", 1, true, true},
        {"first quarter lit on the right", 2, true, false},
        {"full moon", 3, false, false},
        {"last quarter lit on the left", 4, false, true},
        {"no such phase", 5, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage kuva(40, 40, QImage::Format_RGB32);
        kuva.fill(Qt::white);
        {
            QPainter p(&kuva);
            // A 30-pixel glyph standing on the baseline y = 35 from x = 5.
            kuunvaihekuva::piirra(p, c.vaihe, 5, 35, 30, QColor(0x22, 0x22, 0x22));
        }
        EXPECT_EQ(tumma(kuva, 12, 20), c.vasen);
        EXPECT_EQ(tumma(kuva, 28, 20), c.oikea);
        // Nothing outside the square, and the outline of every drawn phase reaches its edges.
        EXPECT_FALSE(tumma(kuva, 2, 20));
        EXPECT_FALSE(tumma(kuva, 20, 37));
        EXPECT_EQ(tumma(kuva, 20, 6), c.vaihe <= 4);
    }
}
