/*
 * Drives DockIkoniTimeri against a tray object and reads back the picture it has set. The hooks
 * given to the constructor replace the eyes pictures, the event look-up, the calendar transfer and
 * the random number, and the platform clock is pinned where the date matters. Ticks are made by
 * calling Event_Action directly, while the blinking runs on real time and is waited for. The clock
 * is shared by the whole process, so each test that sets it has to release it.
 */
#include "app/dockikonitimeri.h"

#include "common/printers.h"
#include "common/wait.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/tray.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;
using testing_support::waitFor;

namespace
{
// Each eyes picture a plain colour, so that the tile tells which frame it shows.
const QHash<QString, QColor> silmaVarit = {
    {u"orveliaDockIkoniSilmatAuki5"_s, QColor(0, 200, 0)},
    {u"orveliaDockIkoniSilmatPuoliauki5"_s, QColor(200, 200, 0)},
    {u"orveliaDockIkoniSilmatKiinni5"_s, QColor(0, 0, 200)},
    {u"orveliaDockIkoniSilmatMaski4"_s, QColor(0, 0, 0)},
};

QImage tasainen(QStringView nimi)
{
    const auto vari = silmaVarit.find(nimi.toString());
    // An unlisted name gives a null image, so a colour seen on the tile can only come from one of
    // the listed pictures.
    if (vari == silmaVarit.end()) {
        return {};
    }
    QImage kuva(dockikoni::koko, dockikoni::koko, QImage::Format_ARGB32);
    kuva.fill(*vari);
    return kuva;
}

// Holds the platform clock at one moment for as long as the object lives. The destructor also runs
// when a failed ASSERT leaves the test early, so the fixed time does not reach the next test.
struct Kiinnitys {
    Kiinnitys(const QDateTime &nyt)
    {
        // Captured by value, because the function is called long after the constructor's argument
        // is gone.
        platform::clock::setNow([nyt] {
            return nyt;
        });
    }
    ~Kiinnitys()
    {
        platform::clock::setNow({});
    }
};

QRgb keskella(const platform::Tray &tile)
{
    // One pixel is enough, since each eyes picture is a single plain colour.
    return tile.picture().pixel(64, 20);
}
} // namespace

TEST(DockIkoniTimeri, ActiveEyesBlinkAndEndOpen)
{
    App app;
    platform::Tray tile;
    DockIkoniTimeri timeri(app, tile, {.kuva = tasainen});

    // 0 selects the active look, which runs from half open through closed to open. The first frame
    // is drawn inside the call, so it can be read without waiting.
    timeri.piirraDockIkoniSilmat(0);
    EXPECT_EQ(keskella(tile), qRgb(200, 200, 0)); // half open at once
    ASSERT_TRUE(waitFor([&] {
        return keskella(tile) == qRgb(0, 0, 200);
    })); // closed
    // Waiting for the movement to end, and not for a fixed time, ensures that the last frame is
    // the one read below.
    ASSERT_TRUE(waitFor([&] {
        return !timeri.silmatLiikkuvat();
    }));
    EXPECT_EQ(keskella(tile), qRgb(0, 200, 0));
}

// The first picture comes at once and still: the date page a tick draws, or the eyes open as the
// active look leaves them, without a blink.
TEST(DockIkoniTimeri, TheFirstPictureIsDrawnAtOnce)
{
    // With the clock fixed, the opening picture and the tick's picture are of the same day even if
    // the test runs across midnight.
    const Kiinnitys kiinnitys(QDateTime(QDate(2027, 1, 5), QTime(12, 0)));
    struct Case {
        const char *name;
        bool paivays;
    };
    const Case cases[] = {{"date page", true}, {"eyes", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.naytaPaivaysDockIkonissa = c.paivays;
        platform::Tray tile;
        DockIkoniTimeri timeri(app, tile, {.kuva = tasainen});
        timeri.piirraAluksi();
        ASSERT_FALSE(tile.picture().isNull());
        EXPECT_FALSE(timeri.silmatLiikkuvat());
        const QImage alussa = tile.picture();
        if (c.paivays) {
            // Only the date page can be compared with a tick, because in eyes mode a tick draws or
            // not depending on a random number.
            timeri.Event_Action();
            EXPECT_EQ(tile.picture(), alussa);
        } else {
            EXPECT_EQ(keskella(tile), qRgb(0, 200, 0));
        }
    }
}

TEST(DockIkoniTimeri, InactiveEyesCloseAndEndHalfOpen)
{
    App app;
    platform::Tray tile;
    DockIkoniTimeri timeri(app, tile, {.kuva = tasainen});

    // 1 selects the inactive look, which starts closed and comes to rest half open.
    timeri.piirraDockIkoniSilmat(1);
    EXPECT_EQ(keskella(tile), qRgb(0, 0, 200));
    ASSERT_TRUE(waitFor([&] {
        return !timeri.silmatLiikkuvat();
    }));
    EXPECT_EQ(keskella(tile), qRgb(200, 200, 0));
}

TEST(DockIkoniTimeri, EyesCarryEventMarksOnEveryFrameAndTheLetterOnTheLastOnly)
{
    App app;
    app.naytaTapahtumatDockIkonissa = true;
    app.KajuIkkunaOnAuki = true;
    platform::Tray tile;
    // Counts the event look-ups. One look-up must serve the whole blink, so the count is still 1
    // when the last frame has been drawn.
    int haut = 0;
    DockIkoniTimeri timeri(app,
        tile,
        {.onkoTapahtumia =
                [&](const platform::Date &) {
                    ++haut;
                    return true;
                },
            .kuva = tasainen});

    timeri.piirraDockIkoniSilmat(1);
    // First frame: the orange marks show in part, no letter yet.
    const QRgb merkki = tile.picture().pixel(40, 62);
    EXPECT_EQ(qRed(merkki), 0xCC);
    EXPECT_LT(qAlpha(merkki), 255);
    EXPECT_GT(qAlpha(merkki), 0);
    EXPECT_NE(tile.picture().pixel(40, 100), qRgb(255, 0, 0));
    ASSERT_TRUE(waitFor([&] {
        return !timeri.silmatLiikkuvat();
    }));
    // The last frame: the letter's stem over the eyes.
    EXPECT_EQ(tile.picture().pixel(40, 100), qRgb(255, 0, 0));
    EXPECT_EQ(haut, 1);

    // Without the setting no look-up is made and no marks are drawn.
    app.naytaTapahtumatDockIkonissa = false;
    timeri.piirraDockIkoniSilmat(0);
    EXPECT_EQ(haut, 1);
    // With no mark over it, this point shows the plain colour of the half-open eyes, the first
    // frame of the active look.
    EXPECT_EQ(tile.picture().pixel(40, 62), qRgb(200, 200, 0));
}

TEST(DockIkoniTimeri, TicksDrawTheDatePageAndSlowDownAfterTheFirst)
{
    const Kiinnitys kello(QDateTime(QDate(2025, 3, 9), QTime(12, 0))); // a Sunday
    App app;
    app.naytaPaivaysDockIkonissa = true;
    platform::Tray tile;
    DockIkoniTimeri timeri(app, tile, {});
    // The first tick is due after one second, and handling it stretches the interval to five.
    EXPECT_EQ(timeri.interval(), 1000);

    timeri.Event_Action();
    EXPECT_EQ(timeri.interval(), 5000);
    ASSERT_FALSE(tile.picture().isNull());
    // Sunday's red day number.
    int punaisia = 0;
    for (int y = 62; y < 112; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The comparison adds 1 for each pixel in exactly Sunday's red. Rows 62 to 111 hold
            // the day number.
            punaisia += tile.picture().pixel(x, y) == qRgb(0xFF, 0x0A, 0x0A);
        }
    }
    EXPECT_GT(punaisia, 100);
}

TEST(DockIkoniTimeri, EyesOnAboutTwoTicksInFive)
{
    App app;
    platform::Tray tile;
    // Captured by reference below, so the test can change the next draw. The eyes move only when
    // the number is above 0.6, which leaves 0.4 of the range, or two ticks in five.
    double r = 0.6;
    DockIkoniTimeri timeri(app, tile, {.kuva = tasainen, .satunnainen = [&] {
                                           return r;
                                       }});
    timeri.Event_Action();
    EXPECT_TRUE(tile.picture().isNull()); // exactly 0.6 draws nothing
    r = 0.61;
    // Set after the timer was built: the look is chosen at each tick from the current state.
    app.ohjelmaOnAktiivinen = false;
    timeri.Event_Action();
    EXPECT_EQ(keskella(tile), qRgb(0, 0, 200)); // the inactive look starts closed
}

TEST(DockIkoniTimeri, AutomaticTransferWhenItsIntervalHasPassed)
{
    const QDateTime alku(QDate(2025, 3, 5), QTime(9, 0));
    QDateTime nyt = alku;
    // The function reads nyt by reference, so assigning to it moves the clock between ticks.
    platform::clock::setNow([&] {
        return nyt;
    });
    App app;
    app.iCal_siirto_tehdaanAutomaattisesti = true;
    app.iCal_siirto_siirtotaajuus = 7;
    platform::Tray tile;
    int siirrot = 0;
    DockIkoniTimeri timeri(app,
        tile,
        {.siirraKalenteriin =
                [&] {
                    ++siirrot;
                },
            .satunnainen =
                [] {
                    // 0.0 is not above the limit for the eyes, so these ticks start no blinking.
                    return 0.0;
                }});

    timeri.Event_Action(); // the stamp 0 is long past
    EXPECT_EQ(siirrot, 1);
    const qint64 leima = platform::Date(alku).totalSeconds();
    // A transfer stamps the moment of its tick, and the next interval is counted from there.
    EXPECT_EQ(app.iCal_siirto_viimeksiSiirretty, leima);

    nyt = alku.addSecs(7 * 86400); // exactly the interval: not yet
    timeri.Event_Action();
    EXPECT_EQ(siirrot, 1);
    // Seven days are 604800 seconds and the comparison is strict: 604800 makes no transfer, 604801
    // does.
    nyt = alku.addSecs(7 * 86400 + 1);
    timeri.Event_Action();
    EXPECT_EQ(siirrot, 2);

    // A stamp and interval read from a damaged file never overflow into a transfer on every tick.
    app.iCal_siirto_siirtotaajuus = std::numeric_limits<qint64>::max() / 2;
    // This many days times 86400 seconds is far beyond what a qint64 holds, yet the interval must
    // count as not yet passed.
    timeri.Event_Action();
    EXPECT_EQ(siirrot, 2);
    // The clock function refers to the local nyt, so it has to be replaced before the test
    // returns.
    platform::clock::setNow({});
}
