#include "platform/preload.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <thread>

// The store is made at the window's size and faulted in on another thread; what was painted in
// it stays as it was. A window without a store yet, or none at all, is passed over.
TEST(Preload, TheBackingStoreIsMadeAheadAndItsPixelsStay)
{
    platform::preload::backingStore(nullptr);

    QWidget ikkuna;
    ikkuna.resize(640, 480);
    platform::preload::backingStore(&ikkuna);
    EXPECT_FALSE(ikkuna.isVisible());

    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    ikkuna.resize(800, 600);
    QBackingStore *varasto = ikkuna.backingStore();
    ASSERT_NE(varasto, nullptr);
    platform::preload::backingStore(&ikkuna);
    EXPECT_EQ(varasto->size(), QSize(800, 600));

    const QRect alue(QPoint(), varasto->size());
    varasto->beginPaint(alue);
    {
        QPainter maalari(varasto->paintDevice());
        maalari.fillRect(alue, QColor(12, 34, 56));
    }
    varasto->endPaint();
    platform::preload::backingStore(&ikkuna);
    // Long enough for the other thread to have gone over the whole store; no events meanwhile,
    // so that the window does not paint itself over the fill.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto *kuva = dynamic_cast<const QImage *>(varasto->paintDevice());
    ASSERT_NE(kuva, nullptr);
    EXPECT_EQ(kuva->pixelColor(0, 0), QColor(12, 34, 56));
    EXPECT_EQ(kuva->pixelColor(kuva->width() - 1, kuva->height() - 1), QColor(12, 34, 56));
}
