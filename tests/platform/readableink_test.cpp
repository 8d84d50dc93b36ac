#include "platform/readableink.h"

#include "common/appearance.h"
#include "common/testhome.h"
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

using namespace Qt::StringLiterals;
using platform::painting::contrast;
using testing_support::Appearance;

namespace
{

QFont lihava()
{
    QFont f = QApplication::font();
    f.setPixelSize(18);
    f.setBold(true);
    return f;
}

} // namespace

// A label's ink of its own is itself on the light window, reads on the dark one as the desktop
// turns while it is shown, and goes back to the palette's text when it is taken away; the
// palette's other roles keep following the appearance.
TEST(ReadableInk, ALabelsInkFollowsTheAppearance)
{
    const testing_support::SharpText terava;
    Appearance ulkoasu(Appearance::Light);
    const QColor harmaa(0x6D, 0x6D, 0x6D);
    QWidget ikkuna;
    ikkuna.resize(300, 60);
    auto *nimio = new QLabel(u"Raahaa ohjelma tähän"_s, &ikkuna);
    nimio->setFont(lihava());
    nimio->setGeometry(5, 5, 290, 50);
    platform::keepReadableInk(nimio, harmaa);
    ikkuna.show();
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light, Appearance::Dark}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QPalette p = nimio->palette();
        const QColor pohja = QGuiApplication::palette().color(QPalette::Window);
        EXPECT_EQ(p.color(QPalette::Window), pohja);
        const QImage kuva = ikkuna.grab().toImage();
        const QColor muste = testing_support::strongestInk(kuva, nimio->geometry());
        if (vaihe == Appearance::Light) {
            EXPECT_EQ(p.color(QPalette::WindowText), harmaa);
            EXPECT_EQ(muste, harmaa);
        } else {
            EXPECT_GE(contrast(muste, testing_support::ground(kuva, nimio->geometry())), 4.5);
            // Still a grey, dimmer than the window's text.
            EXPECT_EQ(muste.red(), muste.green());
            EXPECT_EQ(muste.green(), muste.blue());
            EXPECT_LT(contrast(muste, pohja), contrast(QGuiApplication::palette().color(QPalette::WindowText), pohja));
        }
    }
    platform::keepReadableInk(nimio, QColor());
    EXPECT_EQ(nimio->palette().color(QPalette::WindowText), QGuiApplication::palette().color(QPalette::WindowText));
    ulkoasu.set(Appearance::Light);
    EXPECT_EQ(nimio->palette().color(QPalette::WindowText), QGuiApplication::palette().color(QPalette::WindowText));
}

// A label that stands on a light ground of its parent's own keeps its ink in the dark appearance.
TEST(ReadableInk, ALabelOnALightGroundOfItsOwnKeepsItsInk)
{
    const Appearance ulkoasu(Appearance::Dark);
    QWidget sivu;
    QPalette vaalea = sivu.palette();
    vaalea.setColor(QPalette::Window, QColor(238, 238, 238));
    sivu.setPalette(vaalea);
    auto *nimio = new QLabel(u"Varoitus"_s, &sivu);
    platform::keepReadableInk(nimio, QColor(0x8C, 0, 0));
    EXPECT_EQ(nimio->palette().color(QPalette::WindowText), QColor(0x8C, 0, 0));
}

// Cells with an ink of their own are drawn in it on a light list and readably on a dark one,
// still red beside the rows in the palette's text, as the desktop turns; the ink the model holds
// stays.
TEST(ReadableInk, AListsCellsOfTheirOwnInkReadOnTheirRows)
{
    const testing_support::SharpText terava;
    Appearance ulkoasu(Appearance::Light);
    const QColor punainen(0x7E, 0, 0);
    QStandardItemModel malli;
    for (const QString &teksti : {u"Kokous kello kahdeksan"_s, u"Kokous kello kahdeksan"_s}) {
        auto *solu = new QStandardItem(teksti);
        solu->setFont(lihava());
        malli.appendRow(solu);
    }
    malli.item(0)->setForeground(punainen);
    QTreeView lista;
    lista.setModel(&malli);
    lista.setItemDelegate(new platform::ReadableInkDelegate(&lista));
    lista.resize(300, 120);
    lista.show();
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        lista.clearSelection();
        lista.setCurrentIndex(QModelIndex());
        const QImage kuva = lista.viewport()->grab().toImage();
        const QRect oma = lista.visualRect(malli.index(0, 0));
        const QRect tavallinen = lista.visualRect(malli.index(1, 0));
        const QColor muste = testing_support::strongestInk(kuva, oma);
        EXPECT_EQ(testing_support::ground(kuva, oma), lista.palette().color(QPalette::Base));
        EXPECT_TRUE(testing_support::reddish(muste)) << muste.name().toStdString();
        EXPECT_EQ(testing_support::strongestInk(kuva, tavallinen), lista.palette().color(QPalette::Text));
        if (vaihe == Appearance::Light) {
            EXPECT_EQ(muste, punainen);
        } else {
            EXPECT_GE(contrast(muste, testing_support::ground(kuva, oma)), 4.5);
        }
        EXPECT_EQ(malli.item(0)->foreground().color(), punainen);
    }
}
