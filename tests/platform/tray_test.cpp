/*
 * Checks how the tray turns a colour picture and a mask into an icon, when that icon takes over
 * the application's window icon, and when its menu is built. The window icon belongs to the whole
 * application, so the tests read it back through QApplication to see what a Tray has done. The
 * menu tests count the calls of a builder function and put the count into the action's text, which
 * shows both how often it ran and whether old actions were cleared.
 */
#include "platform/tray.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(MaskedPicture, BlackShowsWhiteHidesGreyShowsInPart)
{
    QImage colour(3, 1, QImage::Format_ARGB32);
    colour.fill(QColor(255, 10, 10));
    QImage mask(3, 1, QImage::Format_ARGB32);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    mask.setPixel(2, 0, qRgb(120, 120, 120));

    const QImage result = maskedPicture(colour, mask);
    EXPECT_EQ(result.pixel(0, 0), qRgba(255, 10, 10, 255));
    EXPECT_EQ(qAlpha(result.pixel(1, 0)), 0);
    // The alpha is what the mask's grey leaves of 255: here 255 - 120 = 135, as black gives 255
    // and white 0.
    EXPECT_EQ(qAlpha(result.pixel(2, 0)), 135);
    EXPECT_EQ(qRed(result.pixel(2, 0)), 255);
}

TEST(Tray, DrawnPictureBecomesTheWindowIconUntilReset)
{
    Tray tray;
    // With no icon of its own the tray has none to put back, so the window icon can be expected to
    // be null after the reset below.
    tray.setOwnIcon(QIcon());
    EXPECT_TRUE(tray.picture().isNull());

    QImage colour(16, 16, QImage::Format_ARGB32);
    colour.fill(Qt::blue);
    QImage mask(16, 16, QImage::Format_ARGB32);
    mask.fill(Qt::black);
    tray.setPicture(colour, mask);
    ASSERT_FALSE(tray.picture().isNull());
    EXPECT_EQ(tray.picture().pixel(8, 8), qRgba(0, 0, 255, 255));
    const QImage icon = QApplication::windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(icon.pixel(8, 8), qRgba(0, 0, 255, 255));

    tray.reset();
    EXPECT_TRUE(tray.picture().isNull());
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

TEST(Tray, AMadeTrayChangesNoWindowIconUntilShown)
{
    QImage vihrea(16, 16, QImage::Format_ARGB32);
    vihrea.fill(Qt::green);
    const QIcon ennen(QPixmap::fromImage(vihrea));
    QApplication::setWindowIcon(ennen);
    Tray tray;
    // A copy of a QIcon keeps its cache key, so equal keys mean that the icon was not replaced.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), ennen.cacheKey());
    // Shown, the program's own icon (the theme's) takes the windows; it stands in a tray only
    // where the desktop has one.
    EXPECT_FALSE(tray.inTray());
    tray.show();
    EXPECT_NE(QApplication::windowIcon().cacheKey(), ennen.cacheKey());
    EXPECT_EQ(tray.inTray(), Tray::available());
    // The icon would otherwise stay set for the tests that run after this one in the same process.
    QApplication::setWindowIcon(QIcon());
}

TEST(Tray, MenuIsBuiltAfreshEachTime)
{
    Tray tray;
    int builds = 0;
    tray.setMenuBuilder([&](QMenu &menu) {
        ++builds;
        menu.addAction(u"Rakennettu %1"_s.arg(builds));
    });
    // Nothing is built before the menu is needed; asked for, it comes built.
    EXPECT_EQ(builds, 0);
    ASSERT_EQ(tray.menu()->actions().size(), 1);
    EXPECT_EQ(tray.menu()->actions().at(0)->text(), u"Rakennettu 1"_s);
    // One action reading 2 means that the old action was removed before the builder ran again;
    // without that there would be two.
    tray.rebuildMenu();
    ASSERT_EQ(tray.menu()->actions().size(), 1);
    EXPECT_EQ(tray.menu()->actions().at(0)->text(), u"Rakennettu 2"_s);

    // Opening the menu rebuilds it, as the tray does.
    Q_EMIT tray.menu()->aboutToShow();
    ASSERT_EQ(tray.menu()->actions().size(), 1);
    EXPECT_EQ(tray.menu()->actions().at(0)->text(), u"Rakennettu 3"_s);

    // A builder given to a made menu builds it at once.
    tray.setMenuBuilder([](QMenu &menu) {
        menu.addAction(u"Uusi"_s);
    });
    ASSERT_EQ(tray.menu()->actions().size(), 1);
    EXPECT_EQ(tray.menu()->actions().at(0)->text(), u"Uusi"_s);
}
