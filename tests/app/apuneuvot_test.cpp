/*
 * Exercises small helpers that need little or no set-up: the apostrophe conversion for stored
 * text, month names by number, the placing of a window on a screen, and the full-screen toggle.
 */
#include "common/printers.h"
#include "state/app.h"
#include "state/asciiheittomerkinmuunnos.h"
#include "ui/ikkunatila.h"
#include "ui/keskitaikkuna.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace Qt::StringLiterals;
using namespace ASCIIheittomerkinMuunnos;

TEST(ASCIIheittomerkinMuunnos, ApostrophesAreStoredAsCode11)
{
    const QString tallennettu = muunnaASCIIheittomerkki(u"Rock'n'roll"_s);
    // Code 11 is the vertical tab, written \v. Converting back must restore both apostrophes.
    EXPECT_EQ(tallennettu, u"Rock\vn\vroll"_s);
    EXPECT_EQ(palautaASCIIheittomerkki(tallennettu), u"Rock'n'roll"_s);
    EXPECT_EQ(muunnaASCIIheittomerkki(u"ei heittomerkkejä"_s), u"ei heittomerkkejä"_s);
    EXPECT_EQ(palautaASCIIheittomerkki(u"ei heittomerkkejä"_s), u"ei heittomerkkejä"_s);
    EXPECT_EQ(palautaASCIIheittomerkki(u"oma\v"_s), u"oma'"_s);
}

TEST(App, MonthNamesByNumber)
{
    EXPECT_EQ(App::kerrokuukausi(1), u"Tammikuu"_s);
    EXPECT_EQ(App::kerrokuukausi(12), u"Joulukuu"_s);
    EXPECT_EQ(App::kerrokuukausi(0), QString());
    EXPECT_EQ(App::kerrokuukausi(13), QString());
    // The cast comes first because shifting a plain int by 40 bits is undefined.
    EXPECT_EQ(App::kerrokuukausi(qint64(1) << 40), QString());
}

TEST(KeskitaIkkuna, CentredAcrossAThirdDownAtLeast45)
{
    struct Case {
        const char *name;
        QSize ikkuna;
        QPoint paikka;
    };
    // For the ordinary window x = (1440 - 600) / 2 = 420 and y = (900 - 400) / 3 = 166, rounded
    // down. A window as high as the screen would get y = 0 and is held at 45. For the widest one,
    // -5 / 2 is cut towards zero to -2.
    const Case cases[] = {
        {"ordinary", {600, 400}, {420, 166}},
        {"as high as the screen", {600, 900}, {420, 45}},
        {"wider than the screen", {1445, 300}, {-2, 200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keskitettyPaikka(c.ikkuna, QSize(1440, 900)), c.paikka);
    }
}

TEST(WindowManager, FullScreenAndBackToHowItWas)
{
    // Both functions must accept a null window: the query answers false and the toggle returns.
    EXPECT_FALSE(WindowManager::IsFullScreen(nullptr));
    WindowManager::ToggleFullScreen(nullptr);

    QWidget ikkuna;
    // Starting maximised shows that the second toggle restores the earlier state and not just an
    // ordinary window.
    ikkuna.showMaximized();
    EXPECT_FALSE(WindowManager::IsFullScreen(&ikkuna));
    WindowManager::ToggleFullScreen(&ikkuna);
    EXPECT_TRUE(WindowManager::IsFullScreen(&ikkuna));
    WindowManager::ToggleFullScreen(&ikkuna);
    EXPECT_FALSE(WindowManager::IsFullScreen(&ikkuna));
    EXPECT_TRUE(ikkuna.isMaximized());
}
