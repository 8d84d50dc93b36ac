/*
 * Drives the timer through its Action() tick under a clock set by hand, so that a midnight passes
 * without waiting. Kello installs the clock and takes it away again, and tikita() makes one tick
 * and counts the two signals it raised. The first tick stores the clock's parts in the timer, and
 * a later tick is judged against those stored parts, so a test has to tick once before it moves
 * the clock.
 */
#include "windows/vuorokaudenvaihteentimeri.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{

// A clock the test moves by hand.
struct Kello {
    QDateTime nyt;
    Kello(QDate paiva, QTime aika)
        : nyt(paiva, aika)
    {
        // The callback reads nyt through this, so a Kello must stay where it was built, and its
        // destructor has to take the callback away before nyt goes.
        platform::clock::setNow([this] {
            return nyt;
        });
    }
    ~Kello()
    {
        platform::clock::setNow({});
    }
};

struct Tapahtumat {
    int paiva = 0;
    int kuukausi = 0;
};

// Ticks once and tells which signals came.
Tapahtumat tikita(vuorokaudenVaihteenTimeri &ajastin)
{
    // Fresh spies for each tick start at zero, so a signal from an earlier tick is not counted.
    QSignalSpy paiva(&ajastin, &vuorokaudenVaihteenTimeri::Update);
    QSignalSpy kuukausi(&ajastin, &vuorokaudenVaihteenTimeri::UpdateMonth);
    ajastin.Action();
    return {int(paiva.count()), int(kuukausi.count())};
}

} // namespace

TEST(VuorokaudenVaihteenTimeri, FirstTickRaisesTheMonthAndStoresTheClock)
{
    Kello kello(QDate(2025, 3, 14), QTime(23, 58));
    vuorokaudenVaihteenTimeri ajastin;
    const Tapahtumat t = tikita(ajastin);
    EXPECT_EQ(t.kuukausi, 1);
    EXPECT_EQ(t.paiva, 0);
    EXPECT_EQ(ajastin.pv, 14);
    EXPECT_EQ(ajastin.kk, 3);
    EXPECT_EQ(ajastin.vv, 2025);
    EXPECT_EQ(ajastin.hh, 23);
    EXPECT_EQ(ajastin.mm, 58);
}

TEST(VuorokaudenVaihteenTimeri, TellsAChangeOfDayOrMonthOnceAtTheFirstTickAfterIt)
{
    struct Case {
        const char *name;
        QDateTime alku;
        QDateTime seuraava;
        int paiva;
        int kuukausi;
    };
    const Case cases[] = {
        {"same day, hours later", QDateTime(QDate(2025, 3, 14), QTime(0, 1)), QDateTime(QDate(2025, 3, 14), QTime(23, 59)), 0, 0},
        {"midnight inside a month", QDateTime(QDate(2025, 3, 14), QTime(23, 59, 59)), QDateTime(QDate(2025, 3, 15), QTime(0, 0)), 1, 0},
        {"midnight to a new month", QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59)), QDateTime(QDate(2025, 2, 1), QTime(0, 0)), 0, 1},
        {"a whole year later", QDateTime(QDate(2025, 3, 10), QTime(12, 0)), QDateTime(QDate(2026, 3, 10), QTime(12, 0)), 0, 0},
        {"clock set back a day", QDateTime(QDate(2025, 5, 15), QTime(8, 0)), QDateTime(QDate(2025, 5, 14), QTime(8, 0)), 1, 0},
    };
    // The day and month numbers decide, not the time passed: 10 March 2025 to 10 March 2026 is
    // silent. From 31 January to 1 February both numbers change, and the month signal alone comes.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kello kello(c.alku.date(), c.alku.time());
        vuorokaudenVaihteenTimeri ajastin;
        tikita(ajastin);
        kello.nyt = c.seuraava;
        const Tapahtumat t = tikita(ajastin);
        EXPECT_EQ(t.paiva, c.paiva);
        EXPECT_EQ(t.kuukausi, c.kuukausi);
        // Told once: the next tick of the same moment is quiet.
        const Tapahtumat uudelleen = tikita(ajastin);
        EXPECT_EQ(uudelleen.paiva + uudelleen.kuukausi, 0);
    }
}

TEST(VuorokaudenVaihteenTimeri, AHandlerSeesThePartsOfThePreviousTick)
{
    Kello kello(QDate(2025, 3, 14), QTime(12, 0));
    vuorokaudenVaihteenTimeri ajastin;
    ajastin.Action();
    kello.nyt = QDateTime(QDate(2025, 3, 15), QTime(0, 0));
    int nahty = 0;
    // The handler runs inside Action(), so it reads pv before the tick stores 15.
    QObject::connect(&ajastin, &vuorokaudenVaihteenTimeri::Update, &ajastin, [&] {
        nahty = ajastin.pv;
    });
    ajastin.Action();
    EXPECT_EQ(nahty, 14);
    EXPECT_EQ(ajastin.pv, 15);
}

TEST(VuorokaudenVaihteenTimeri, TicksWithItsPeriod)
{
    Kello kello(QDate(2025, 3, 14), QTime(12, 0));
    vuorokaudenVaihteenTimeri ajastin;
    QSignalSpy kuukausi(&ajastin, &vuorokaudenVaihteenTimeri::UpdateMonth);
    ajastin.setInterval(10);
    ajastin.start();
    // wait() runs the event loop, which the timer needs to fire; 2000 ms is only the limit.
    EXPECT_TRUE(kuukausi.wait(2000));
    EXPECT_EQ(ajastin.kk, 3);
}

TEST(VuorokaudenVaihteenTimeri, LastDigitKeepsTheSign)
{
    EXPECT_EQ(vuorokaudenVaihteenTimeri::naytaYkkosLuku(2025), 5);
    EXPECT_EQ(vuorokaudenVaihteenTimeri::naytaYkkosLuku(0), 0);
    // As with the C++ remainder, the digit takes the sign of the number.
    EXPECT_EQ(vuorokaudenVaihteenTimeri::naytaYkkosLuku(-13), -3);
    EXPECT_EQ(vuorokaudenVaihteenTimeri::naytaYkkosLuku(40), 0);
}
