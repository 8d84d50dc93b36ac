/*
 * Checks the paper helpers by their results: the pixels spreadUnder leaves inside and outside its
 * rectangle, and the ground, text and fill flag of a widget given to keepOnPaper. Each test sets
 * an Appearance first, then paints or switches, and reads back an image or a palette. In the dark
 * the expected ground is paper::colour unless a sheet colour is passed; in the light it is
 * whatever was there before.
 */
#include "ui/paper.h"

#include "common/appearance.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <optional>

using namespace Qt::StringLiterals;
using testing_support::Appearance;

TEST(Paper, SpreadsOnlyInTheDarkAppearance)
{
    // Unlike the white sheet, so the second case fails if a light appearance paints the sheet it
    // was handed.
    const QColor pohja(120, 60, 30);
    struct Case {
        const char *name;
        Appearance::Kind appearance;
        // Empty means the call leaves the sheet colour out, which in the dark must give
        // paper::colour.
        std::optional<QColor> sheet;
        QColor expected;
    };
    const Case cases[] = {
        {"light: the canvas's own ground", Appearance::Light, std::nullopt, pohja},
        {"light, a white sheet: the canvas's own ground", Appearance::Light, QColor(Qt::white), pohja},
        {"dark: paper", Appearance::Dark, std::nullopt, paper::colour},
        {"dark, a white sheet", Appearance::Dark, QColor(Qt::white), QColor(Qt::white)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Appearance appearance(c.appearance);
        QImage kuva(20, 10, QImage::Format_RGB32);
        kuva.fill(pohja);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter p(&kuva);
            if (c.sheet) {
                paper::spreadUnder(p, QRectF(5, 0, 10, 10), *c.sheet);
            } else {
                paper::spreadUnder(p, QRectF(5, 0, 10, 10));
            }
        }
        // The area runs from x = 5 to 15 over the full height, so (10, 5) lies inside it and (2,
        // 5) to its left.
        EXPECT_EQ(kuva.pixelColor(10, 5), c.expected);
        EXPECT_EQ(kuva.pixelColor(2, 5), pohja) << "outside the area";
    }
}

// A page of black ink and a label in the window text colour, its parent in the appearance's own
// colours, turned light and dark while it is shown.
TEST(Paper, KeepsAWidgetOnPaperAsTheAppearanceTurns)
{
    for (const bool omaTaytto : {false, true}) {
        SCOPED_TRACE(omaTaytto ? "a widget that fills its background" : "a transparent widget");
        Appearance appearance(Appearance::Light);
        // Read while the light appearance is set, since the later steps switch it.
        const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
        QWidget ikkuna;
        ikkuna.resize(300, 120);
        auto *sivu = new QWidget(&ikkuna);
        sivu->setGeometry(10, 10, 280, 100);
        sivu->setAutoFillBackground(omaTaytto);
        auto *nimio = new QLabel(u"Tavoiteseuranta"_s, sivu);
        nimio->setGeometry(10, 10, 200, 30);
        // Called once, before the window is shown; the steps below rely on it to follow every
        // later turn.
        paper::keepOnPaper(sivu);
        ikkuna.show();

        struct Step {
            const char *name;
            Appearance::Kind appearance;
            QColor ground;
            bool fills;
        };
        const Step steps[] = {
            {"opened light", Appearance::Light, vaalea, omaTaytto},
            {"turned dark", Appearance::Dark, paper::colour, true},
            {"turned light again", Appearance::Light, vaalea, omaTaytto},
            {"and dark again", Appearance::Dark, paper::colour, true},
        };
        for (const Step &s : steps) {
            SCOPED_TRACE(s.name);
            appearance.set(s.appearance);
            const QImage kuva = ikkuna.grab().toImage();
            // The label's geometry is relative to sivu but the grab covers ikkuna, so (10, 10)
            // moves by sivu's (10, 10) to (20, 20).
            const QRect teksti = nimio->geometry().translated(sivu->pos());
            EXPECT_EQ(testing_support::ground(kuva, teksti), s.ground);
            EXPECT_GE(testing_support::inkContrast(kuva, teksti), 4.5);
            EXPECT_EQ(sivu->autoFillBackground(), s.fills);
        }
    }
}

// A widget's own colours stay on the paper and after it: a warning keeps its dark red.
TEST(Paper, KeepsAWidgetsOwnTextColour)
{
    Appearance appearance(Appearance::Light);
    const QColor punainen(0x8C, 0x00, 0x00);
    QLabel varoitus(u"Orvelia ei näytä vuosia ennen vuotta 1754."_s);
    QPalette oma = varoitus.palette();
    // Set before keepOnPaper, so the helper meets a widget that already has its own text colour.
    oma.setColor(QPalette::WindowText, punainen);
    varoitus.setPalette(oma);
    paper::keepOnPaper(&varoitus);
    const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
    // Dark comes first, so the light pass checks that the window colour returns.
    for (const Appearance::Kind vaihe : {Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        appearance.set(vaihe);
        EXPECT_EQ(varoitus.palette().color(QPalette::WindowText), punainen);
        EXPECT_EQ(varoitus.palette().color(QPalette::Window), vaihe == Appearance::Dark ? paper::colour : vaalea);
    }
}
