#include "windows/lipunnosto.h"

#include <gtest/gtest.h>

TEST(Lipunnosto, ElevenFramesWhenFirstAskedFor)
{
    for (std::size_t i = 0; i < Lipunnosto::liput().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Lipunnosto::liput()[i].isNull());
    }
    // The frames differ: the flag waves.
    EXPECT_NE(Lipunnosto::liput()[0].toImage(), Lipunnosto::liput()[5].toImage());
    // A counter stepping 0 … 10 and wrapping stays inside the array.
    qint64 frame = 0;
    for (int tick = 0; tick < 30; ++tick) {
        frame = frame >= 10 ? 0 : frame + 1;
        EXPECT_LT(frame, qint64(Lipunnosto::liput().size()));
    }
}
