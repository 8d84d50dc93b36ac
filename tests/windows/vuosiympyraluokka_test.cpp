#include "windows/vuosiympyraluokka.h"

#include "common/appearance.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Qt::StringLiterals;

// The circle's four lines are black: they show on a dark desktop as in the light appearance, with
// the arc's white disc under them and without one (a name day whose birthdays have no interval),
// also when the desktop turns while the circle is shown.
TEST(VuosiympyraLuokka, ItsTextsShowInBothAppearances)
{
    using testing_support::Appearance;
    struct Case {
        const char *name;
        vuosiympyra::Ympyra ympyra;
    };
    const Case cases[] = {
        {"with its arc", vuosiympyra::avaa({100, 200}, 100)},
        {"without an interval", vuosiympyra::Ympyra {.kohde = 100, .rajapaivat = {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Appearance ulkoasu(Appearance::Light);
        QWidget ikkuna;
        ikkuna.resize(420, 420);
        auto *ympyra = new VuosiympyraLuokka(&ikkuna);
        ympyra->setGeometry(10, 10, 400, 400);
        ympyra->aseta(u"Johannes"_s, c.ympyra);
        ikkuna.show();
        for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
            SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
            ulkoasu.set(vaihe);
            const QImage kuva = ikkuna.grab().toImage();
            // The name and the name day, above the middle; the heading and the interval, below.
            for (const QRect &rivit : {QRect(110, 140, 200, 50), QRect(110, 205, 200, 50)}) {
                EXPECT_GE(testing_support::inkContrast(kuva, rivit), 4.5);
            }
        }
    }
}
