/*
 * Changes the application's palette and checks that DarkModeWatcher reports a turn between light
 * and dark once, and stays quiet when one dark palette follows another.
 */
#include "ui/darkmodewatcher.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

TEST(DarkModeWatcher, TellsWhenTheAppearanceTurns)
{
    const QPalette saved = QGuiApplication::palette();
    QPalette light = saved;
    light.setColor(QPalette::Window, QColor(0xEF, 0xF0, 0xF1));
    QGuiApplication::setPalette(light);

    pictures::DarkModeWatcher watcher;
    QList<bool> changes;
    QObject::connect(&watcher, &pictures::DarkModeWatcher::darkModeChanged, &watcher, [&](bool dark) {
        changes.append(dark);
    });
    EXPECT_FALSE(watcher.darkMode());

    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(changes, QList<bool> {true});
    EXPECT_TRUE(watcher.darkMode());

    dark.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(changes, QList<bool> {true}) << "another dark palette changes nothing";

    QGuiApplication::setPalette(light);
    EXPECT_EQ(changes, (QList<bool> {true, false}));
    // The palette belongs to the whole application, so the one found at the start is put back for
    // later tests.
    QGuiApplication::setPalette(saved);
}
