/*
 * Drives stopwatch and egg timer windows through their button handlers and menu commands, and
 * checks the display, the log, the sounds, the speech and the window layout that follow. Time
 * stands still unless a test moves the shared clock, after which the window's tick is called by
 * hand, so a late tick is just a large step. The fixture catches sounds, speech and dialogs in
 * lists that the tests read back. Windows refer to the fixture's App, so they are deleted in
 * TearDown, before the fixture's members go.
 */
#include "tools/aikalaskuriikkuna.h"

#include "common/activation.h"
#include "common/appearance.h"
#include "common/listcolumns.h"
#include "common/printers.h"
#include "common/tekstiensovitus.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/columnwidths.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "tools/isotnumerotikkuna.h"
#include "tools/lokiikkuna.h"
#include "tools/numeronaytot.h"
#include "tools/tekstinayttokangas.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTimer>

#include <array>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

using Nuotti = std::array<int, 3>;

// A stopwatch window on a fixed 1440 × 900 main screen, with stepped clocks and every sound,
// speech and dialog caught.
class Aikalaskuri : public ::testing::Test
{
public:
    void SetUp() override
    {
        // A fixed screen makes the centred and cascaded positions the tests expect the same on
        // whatever machine they run.
        platform::setScreenAreasSource([] {
            return QList<QRect> {QRect(0, 0, 1440, 900)};
        });
        platform::sound::setBeepHandler([this] {
            ++piippaukset;
        });
        platform::sound::setNoteHandler([this](int soitin, int nuotti, int voima) {
            nuotit.append({soitin, nuotti, voima});
        });
        // A file played here does not end by itself: tiedostoSoi stays true until the stop handler
        // is called, so a test decides how long the sound lasts.
        platform::sound::setFileHandler({.play =
                                             [this](const QString &tiedosto) {
                                                 soitetut.append(tiedosto);
                                                 tiedostoSoi = true;
                                             },
            .isPlaying =
                [this](const QString &) {
                    return tiedostoSoi;
                },
            .stop =
                [this](const QString &) {
                    tiedostoSoi = false;
                }});
        platform::speech::setHandler([this](const QString &teksti) {
            puhutut.append(teksti);
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit.append(m.text + u' ' + m.explanation);
            return platform::dialogs::Button::Action;
        });
        // The dialog is recorded and answered at once with vastaus, so a test sets vastaus before
        // it dispatches the command that asks.
        platform::dialogs::setFileDialogHandler([this](const platform::dialogs::FileDialog &d) {
            kyselyt.append(d);
            return vastaus;
        });
    }
    void TearDown() override
    {
        // Windows go first, while the handlers and the App they use still exist. The handlers hold
        // this fixture's address, so they are replaced before it is destroyed.
        qDeleteAll(platform::Window::openWindows());
        platform::setScreenAreasSource({});
        platform::sound::setBeepHandler({});
        platform::sound::setNoteHandler({});
        platform::sound::setFileHandler({});
        platform::speech::setHandler({});
        platform::dialogs::setHandler({});
        platform::dialogs::setFileDialogHandler({});
    }

    // The window belongs to the caller: a test deletes or closes it, or leaves it open for
    // TearDown.
    aikalaskuriikkuna *uusi()
    {
        aikalaskuriikkuna *w = aikalaskuriikkuna::uusiZidoziv(app);
        w->show();
        return w;
    }

    // Time passes; the display ticks once at its end when the watch runs.
    void kuluu(aikalaskuriikkuna *w, qint64 ms)
    {
        // The clock is shared by all windows, but only w gets a tick. The clock moves before the
        // tick, which therefore sees the whole step at once; a watch that stands gets no tick,
        // though time passes for it as well.
        kello.addMsecs(ms);
        if (w->kaynnissa()) {
            w->Timer1_Action();
        }
    }

    static QStringList lokitekstit(const aikalaskuriikkuna *w)
    {
        QStringList tekstit;
        for (const auto &m : w->lokitiedot()) {
            tekstit.append(m.selite);
        }
        return tekstit;
    }

    static void asetaAika(aikalaskuriikkuna *w, int tunnit, int minuutit, int sekunnit)
    {
        // The setting's fields are numbered from the seconds: 0 seconds, 1 minutes, 2 hours. For
        // 1:02:03 field 0 is stepped up three times, field 1 twice and field 2 once. The steps add
        // to what is already set.
        const std::array<int, 3> askeleet {sekunnit, minuutit, tunnit};
        for (int i = 0; i < 3; ++i) {
            for (int n = 0; n < askeleet[size_t(i)]; ++n) {
                w->LAaikaAsetus_Up(i);
            }
        }
    }

    static bool valikkoKaytossa(aikalaskuriikkuna *w, const QString &nimi)
    {
        // The items are shared by all windows, so they are brought up to date for w before one of
        // them is read.
        MenuBar12::shared().enableMenuItems(w);
        return MenuBar12::shared().item(nimi)->isEnabled();
    }

    App app;
    // Log entries take their moment from here: the first one of an unmoved clock is stamped
    // 10:00:00. addMsecs carries both the wall clock and the run time forward, while set moves the
    // wall clock alone.
    TestClock kello {at(2026, 12, 18, 10, 0, 0)};
    int piippaukset = 0;
    QList<Nuotti> nuotit;
    QStringList soitetut;
    bool tiedostoSoi = false;
    QStringList puhutut;
    QStringList viestit;
    QList<platform::dialogs::FileDialog> kyselyt;
    QString vastaus;
};

} // namespace

// The edge cases of the run states, each a named sequence of clicks, ticks and commands with the
// display it leaves and the log it writes.
TEST_F(Aikalaskuri, RunStatesAndReadings)
{
    // The steps get the fixture as an argument because the table's lambdas capture nothing. lukema
    // is the reading after the last step, loki the texts of the whole log in order.
    struct Case {
        const char *name;
        std::function<void(Aikalaskuri &, aikalaskuriikkuna *)> steps;
        QString lukema;
        QStringList loki;
    };
    const Case cases[] = {
        {"resumed at 00:01:30 it goes on from there",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                // Button 1 starts, interrupts and resumes in turn. The hour between the second and
                // third click falls in the interruption and is not counted: 90 s and 0.2 s make
                // 00:01:30.
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 90'000);
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 3'600'000);
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 200);
            },
            u"00:01:30"_s,
            {u"Aloitus"_s, u"Keskeytys"_s, u"Jatko"_s}},
        {"an egg timer of 1:02:03 counts from its set time",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(3);
                asetaAika(w, 1, 2, 3);
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 1000);
            },
            u"01:02:02"_s,
            {u"Munakelloksi"_s, u"Aloitus"_s}},
        {"an egg timer resumed with ten minutes left counts those, not a changed set time",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(3);
                asetaAika(w, 1, 2, 3);
                w->painikekangas_MouseUp(1);
                // 1:02:03 is 3723 s, so running for 3123 s leaves 600. The five hours added during
                // the interruption change the set time but not the time left, and one second after
                // the resume 599 s read 00:09:59.
                t.kuluu(w, (3723 - 600) * 1000);
                w->painikekangas_MouseUp(1);
                asetaAika(w, 5, 0, 0);
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 1000);
            },
            u"00:09:59"_s,
            {u"Munakelloksi"_s, u"Aloitus"_s, u"Keskeytys"_s, u"Jatko"_s}},
        {"an egg timer of 0:00:00 ends at its first tick",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(3);
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 200);
            },
            u"00:00:00"_s,
            {u"Munakelloksi"_s, u"Aloitus"_s, u"Aika loppui"_s}},
        {"100 hours blank the display",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(1);
                // The display has six digits and cannot show a three-digit hour. Its reading is
                // then 00:00:00, the same as for a true zero, so a test that must tell the two
                // apart asks onTyhja as well.
                t.kuluu(w, 100LL * 3600 * 1000);
            },
            u"00:00:00"_s,
            {u"Aloitus"_s}},
        {"a running stopwatch switched to an egg timer ends at once",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 10'000);
                // No time has been set, so with 10 s already run the countdown is past its end
                // when it begins, and the next tick finds it.
                w->painikekangas_MouseUp(3);
                t.kuluu(w, 200);
            },
            u"00:00:00"_s,
            {u"Aloitus"_s, u"Munakelloksi"_s, u"Aika loppui"_s}},
        {"a reset blanks and logs its zeros",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 5000);
                w->painikekangas_MouseUp(0);
            },
            u"00:00:00"_s,
            {u"Aloitus"_s, u"Nollaus"_s}},
        {"a stop keeps the reading and the next start counts from zero",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 5000);
                w->painikekangas_MouseUp(2);
                // After a stop the click is a fresh start: the log says Aloitus, not Jatko, and
                // the earlier 5 s are not carried over.
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 1000);
            },
            u"00:00:01"_s,
            {u"Aloitus"_s, u"Lopetus"_s, u"Aloitus"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        aikalaskuriikkuna *w = uusi();
        c.steps(*this, w);
        EXPECT_EQ(w->naytonLukema(), c.lukema);
        EXPECT_EQ(lokitekstit(w), c.loki);
        // Deleted here so that the next case starts with no other stopwatch window open.
        delete w;
    }
}

// The big-number window writes its time as text and has room for a third hour digit, so it goes on
// where the six-digit display turns blank.
TEST_F(Aikalaskuri, BigNumberWindowShowsWhatTheDisplayCannot)
{
    aikalaskuriikkuna *w = uusi();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w));
    isotNumerotIkkuna *iso = w->isoNumeroIkkuna();
    ASSERT_TRUE(iso);
    EXPECT_EQ(iso->windowTitle(), u"Isot numerot: Sekuntikello 1"_s);
    w->painikekangas_MouseUp(1);
    kuluu(w, 100LL * 3600 * 1000);
    EXPECT_EQ(iso->naytto()->Text, u"100:00:00"_s);
    EXPECT_TRUE(w->findChild<moninumerokangasIso *>(u"KanvasIsotausta"_s)->onTyhja());
    // A second command only brings it forward; the user's close clears the owner's reference.
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w));
    EXPECT_EQ(w->isoNumeroIkkuna(), iso);
    iso->close();
    // Pending events are run before the reference is read, so that whatever closing leaves to the
    // event loop has been done.
    QApplication::processEvents();
    EXPECT_EQ(w->isoNumeroIkkuna(), nullptr);
}

TEST_F(Aikalaskuri, NoDriftFromLateTicksInterruptionsOrWallClockJumps)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    // 100 ticks of 1.7 s are 170 s, or 00:02:50. A watch that counted a whole second for each tick
    // would show 00:01:40, so the reading has to come from elapsed time and not from the number of
    // ticks.
    for (int i = 0; i < 100; ++i) {
        kuluu(w, 1700);
    }
    EXPECT_EQ(w->naytonLukema(), u"00:02:50"_s);
    kuluu(w, 10 * 60 * 1000);
    EXPECT_EQ(w->naytonLukema(), u"00:12:50"_s);

    // The wall clock jumps an hour forward: the reading does not, the log's moment does.
    kello.set(at(2026, 12, 18, 11, 12, 50));
    // This step moves both clocks by a second: the wall clock to 11:12:51 and the reading from
    // 00:12:50 to 00:12:51. The lap entry below holds one of each.
    kuluu(w, 1000);
    EXPECT_EQ(w->naytonLukema(), u"00:12:51"_s);
    w->painikekangas_MouseUp(4);
    EXPECT_EQ(w->lokitiedot().last().merkintahetki, u"2026-12-18 11:12:51"_s);
    EXPECT_EQ(w->lokitiedot().last().mittarilukema, u"00:12:51"_s);

    // 1 000 interruptions of 333 ms runs, each followed by a pause.
    aikalaskuriikkuna *toinen = uusi();
    // Each round runs 333 ms and rests 777 ms, and ends interrupted. Together the runs make 333 s,
    // or 00:05:33; if the fraction of a second were dropped at an interruption, the sum would stay
    // at zero.
    for (int i = 0; i < 1000; ++i) {
        toinen->painikekangas_MouseUp(1);
        kello.addMsecs(333);
        toinen->painikekangas_MouseUp(1);
        kello.addMsecs(777);
    }
    // No tick came during the rounds, so the watch is resumed and given one, a millisecond later,
    // to bring the display up to date.
    toinen->painikekangas_MouseUp(1);
    kuluu(toinen, 1);
    EXPECT_EQ(toinen->naytonLukema(), u"00:05:33"_s);
}

TEST_F(Aikalaskuri, EndOfTimeSignals)
{
    struct Case {
        const char *name;
        qint64 aani;
        int piippaukset;
        QList<Nuotti> nuotit;
    };
    // munakellonAani selects the signal: 0 gives the alert sound, another value is the instrument
    // of the notes. A note is listed as instrument, note and loudness. Instrument 12 gets one note
    // here and 19 a chord of four.
    const Case cases[] = {
        {"the alert sound", 0, 1, {}},
        {"one note of the default instrument", 12, 0, {{12, 60, 50}}},
        {"a chord of a later instrument", 19, 0, {{19, 40, 50}, {19, 60, 50}, {19, 70, 30}, {19, 90, 30}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.munakellonAani = c.aani;
        piippaukset = 0;
        nuotit.clear();
        aikalaskuriikkuna *w = uusi();
        // An egg timer with no time set ends at its first tick, which is the shortest way to the
        // signal.
        w->painikekangas_MouseUp(3);
        w->painikekangas_MouseUp(1);
        kuluu(w, 200);
        EXPECT_EQ(piippaukset, c.piippaukset);
        EXPECT_EQ(nuotit, c.nuotit);
        auto *nuotinLoppu = w->findChild<QTimer *>(u"Timer2"_s);
        // Timer2 ends the notes. The alert sound has nothing to end, so the timer does not run for
        // it.
        EXPECT_EQ(nuotinLoppu->isActive(), !c.nuotit.isEmpty());
        EXPECT_EQ(w->aaniSoi(), !c.nuotit.isEmpty());
        if (!c.nuotit.isEmpty()) {
            EXPECT_EQ(nuotinLoppu->interval(), 3000);
            nuotit.clear();
            // Called directly instead of waiting out the three seconds.
            w->Timer2_Action();
            // Loudness 0 ends a note. All four notes are ended whichever of them were started:
            // instrument 12 began 60 alone and still gets four.
            const QList<Nuotti> loppu {{int(c.aani), 40, 0}, {int(c.aani), 60, 0}, {int(c.aani), 70, 0}, {int(c.aani), 90, 0}};
            EXPECT_EQ(nuotit, loppu);
            EXPECT_FALSE(w->aaniSoi());
        }
        delete w;
    }
}

// While the note alarm sounds, the first "Pysäytä kellot" only brings the note-off forward.
TEST_F(Aikalaskuri, StopAllCutsTheNoteAlarmFirst)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(3);
    w->painikekangas_MouseUp(1);
    kuluu(w, 200);
    ASSERT_TRUE(w->aaniSoi());
    MenuBar12::shared().dispatch(u"MuokkausPysaytaKellot"_s, 0, w);
    // The interval drops from 3000 ms to 10, so the notes end almost at once. The command stops
    // there: the state is unchanged, and it takes a second one, after the notes have ended, to
    // stop the watch.
    EXPECT_EQ(w->findChild<QTimer *>(u"Timer2"_s)->interval(), 10);
    EXPECT_EQ(w->tila(), aikalaskuriikkuna::Tila::Keskeyta);
    w->Timer2_Action();
    MenuBar12::shared().dispatch(u"MuokkausPysaytaKellot"_s, 0, w);
    // Running out of time leaves the state at Keskeyta, so the watch still counts as one to be
    // stopped, and the stop is logged.
    EXPECT_EQ(w->tila(), aikalaskuriikkuna::Tila::Aloita);
    EXPECT_EQ(lokitekstit(w).last(), u"Lopetus"_s);
}

TEST_F(Aikalaskuri, SpokenTime)
{
    // Ticks at absolute run times, several ticks on one second speaking once.
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(5);
    w->painikekangas_MouseUp(1);
    qint64 kulunut = 0;
    // Takes the run time to reach, not a step: going from 15 s to 15.2 s moves the clock by 200
    // ms. kulunut must be set back to 0 when the watch starts over, or the next difference would
    // be wrong.
    const auto kohtaan = [&](qint64 ms) {
        kuluu(w, ms - kulunut);
        kulunut = ms;
    };
    // Each moment is ticked twice, 200 ms apart, and is spoken at most once. Six moments give five
    // texts: 3600 s has no minutes or seconds to say, and 3615 s is spoken as 15 seconds, without
    // the hour.
    for (const qint64 s : {15, 60, 75, 120, 3600, 3615}) {
        kohtaan(s * 1000);
        kohtaan(s * 1000 + 200);
    }
    EXPECT_EQ(puhutut, QStringList({u"15 sekuntia"_s, u"1 minuutti"_s, u"1 minuutti, 15 sekuntia"_s, u"2 minuuttia"_s, u"15 sekuntia"_s}));

    // Reset and start again: 15 sekuntia was the last text, so it is not said twice in a row.
    puhutut.clear();
    w->painikekangas_MouseUp(0);
    w->painikekangas_MouseUp(1);
    kulunut = 0;
    // Nothing is said here because the last text of the earlier run was the same one. The repeat
    // is judged by the text, and a reset does not clear it.
    kohtaan(15'000);
    kohtaan(60'000);
    EXPECT_EQ(puhutut, QStringList({u"1 minuutti"_s}));

    // A countdown says its last five seconds and its zero.
    puhutut.clear();
    aikalaskuriikkuna *muna = uusi();
    muna->painikekangas_MouseUp(5);
    muna->painikekangas_MouseUp(3);
    asetaAika(muna, 0, 0, 10);
    muna->painikekangas_MouseUp(1);
    // 50 ticks cover the ten seconds. The countdown ends at the 46th, at 9.2 s, when under a
    // second is left, and kuluu gives the stopped watch no more ticks. The first window is still
    // running but is not ticked, so it adds nothing to puhutut.
    for (int i = 0; i < 50; ++i) {
        kuluu(muna, 200);
    }
    EXPECT_EQ(puhutut, QStringList({u"5 sekuntia"_s, u"0 sekuntia"_s}));
    EXPECT_EQ(lokitekstit(muna).last(), u"Aika loppui"_s);
}

// The all-watch commands walk every window: stopwatch windows react by their state, others are
// left alone.
TEST_F(Aikalaskuri, AllWatchCommands)
{
    aikalaskuriikkuna *kayva = uusi();
    auto *muu = new platform::Window;
    muu->show();
    aikalaskuriikkuna *keskeytetty = uusi();
    aikalaskuriikkuna *nollattu = uusi();
    // The three watches are brought to running, interrupted and reset, so that each command meets
    // the different states at once.
    kayva->painikekangas_MouseUp(1);
    keskeytetty->painikekangas_MouseUp(1);
    kuluu(keskeytetty, 2000);
    keskeytetty->painikekangas_MouseUp(1);
    nollattu->painikekangas_MouseUp(0);
    const auto tilat = [&] {
        // A state is named after what button 1 would do next: Keskeyta for a running watch, Jatka
        // for an interrupted one, Aloita for one that is stopped or reset. The lambda reads the
        // states anew at each call.
        return std::array {kayva->tila(), keskeytetty->tila(), nollattu->tila()};
    };
    using T = aikalaskuriikkuna::Tila;

    // Only the reset watch starts; the interrupted one stays as it was.
    MenuBar12::shared().dispatch(u"MuokkausKaynnistaNollatut"_s, 0, kayva);
    EXPECT_EQ(tilat(), (std::array {T::Keskeyta, T::Jatka, T::Keskeyta}));
    // The commands are sent from different windows in turn, as the outcome should not depend on
    // which watch is in front. The two running watches are interrupted here, and the one already
    // interrupted must not be resumed by it.
    MenuBar12::shared().dispatch(u"MuokkausKeskeytaAjanOtto"_s, 0, keskeytetty);
    EXPECT_EQ(tilat(), (std::array {T::Jatka, T::Jatka, T::Jatka}));
    // All three stand interrupted, and this command resumes them too, where the one for reset
    // watches would pass them by.
    MenuBar12::shared().dispatch(u"MuokkausKaynnistaSamalla"_s, 0, nollattu);
    EXPECT_EQ(tilat(), (std::array {T::Keskeyta, T::Keskeyta, T::Keskeyta}));
    MenuBar12::shared().dispatch(u"MuokkausPysaytaKellot"_s, 0, kayva);
    EXPECT_EQ(tilat(), (std::array {T::Aloita, T::Aloita, T::Aloita}));
    // A second stop finds them standing and logs nothing.
    const qsizetype merkintoja = kayva->lokitiedot().size();
    MenuBar12::shared().dispatch(u"MuokkausPysaytaKellot"_s, 0, kayva);
    EXPECT_EQ(kayva->lokitiedot().size(), merkintoja);
    // One entry for the reset and one for each command that changed this watch. The second stop is
    // missing from it.
    EXPECT_EQ(lokitekstit(nollattu), QStringList({u"Nollaus"_s, u"Aloitus"_s, u"Keskeytys"_s, u"Jatko"_s, u"Lopetus"_s}));
}

// Button 2 with a chosen sound file silences it only while it plays; otherwise it stops the watch.
TEST_F(Aikalaskuri, StopButtonWithASoundFile)
{
    // Set before the window opens, since its hint text shows the file's name from the start,
    // without the folder.
    app.a_varoitusAaniTiedosto = u"/usr/share/sounds/muna.mid"_s;
    aikalaskuriikkuna *w = uusi();
    EXPECT_EQ(w->findChild<QLabel *>(u"Seliteteksti0"_s)->text(), u"muna.mid"_s);
    w->painikekangas_MouseUp(3);
    w->painikekangas_MouseUp(1);
    kuluu(w, 200);
    EXPECT_EQ(soitetut, QStringList({u"/usr/share/sounds/muna.mid"_s}));
    // A chosen file takes the place of the notes.
    EXPECT_TRUE(nuotit.isEmpty());
    w->painikekangas_MouseEnter(2);
    // The hint for button 2 depends on the sound: while the file plays it offers to end the sound
    // instead of stopping the watch.
    EXPECT_EQ(w->findChild<QLabel *>(u"Seliteteksti0"_s)->text(), u"Lopeta ääni"_s);
    w->painikekangas_MouseUp(2);
    EXPECT_FALSE(tiedostoSoi);
    // The first click went to the sound alone: the log still ends with the time running out. With
    // the sound gone, the second click stops the watch.
    EXPECT_EQ(lokitekstit(w).last(), u"Aika loppui"_s);
    w->painikekangas_MouseUp(2);
    EXPECT_EQ(lokitekstit(w).last(), u"Lopetus"_s);
    EXPECT_EQ(w->tila(), aikalaskuriikkuna::Tila::Aloita);
}

TEST_F(Aikalaskuri, SoundChoiceStartsInTheSystemSounds)
{
    aikalaskuriikkuna *w = uusi();
    vastaus = u"/usr/share/sounds/kello.ogg"_s;
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"menuMuokkausAanimerkki"_s, 0, w));
    ASSERT_EQ(kyselyt.size(), 1);
    EXPECT_TRUE(kyselyt[0].folder.endsWith(u"sounds"_s));
    EXPECT_EQ(kyselyt[0].title, u"Valitse äänitiedosto"_s);
    // Filters are separated by two semicolons, and section 0 is the one offered first. It has to
    // hold the Ogg types, while *.mid may stand in any of them.
    EXPECT_TRUE(kyselyt[0].filter.section(u";;"_s, 0, 0).contains(u"*.oga *.ogg"_s));
    EXPECT_TRUE(kyselyt[0].filter.contains(u"*.mid"_s));
    EXPECT_EQ(w->findChild<QLabel *>(u"Seliteteksti1"_s)->text(), u"kello.ogg"_s);
    w->painikekangas_MouseUp(3);
    w->painikekangas_MouseUp(1);
    kuluu(w, 200);
    // The choice takes effect in the window that is already open: the next end of time plays the
    // chosen file.
    EXPECT_EQ(soitetut, QStringList({vastaus}));
}

TEST_F(Aikalaskuri, ShowLogIsEnabledByTheLogAndNewOpensAStopwatchFromEveryWindow)
{
    aikalaskuriikkuna *w = uusi();
    // A new watch has an empty log, so there is nothing to show yet, though saving is allowed even
    // then. The first start writes an entry and enables the item.
    EXPECT_FALSE(valikkoKaytossa(w, u"FileShowLog"_s));
    EXPECT_TRUE(valikkoKaytossa(w, u"ArkistoTallennaLoki"_s));
    EXPECT_EQ(MenuBar12::shared().item(u"ArkistoUusi"_s)->text(), u"Uusi ajanottoikkuna"_s);
    w->painikekangas_MouseUp(1);
    EXPECT_TRUE(valikkoKaytossa(w, u"FileShowLog"_s));

    int uusia = 0;
    // The watch asks for a new window by this signal, and the test counts the requests. Commands
    // sent to the log window and to the big-number window must arrive at the same watch, which
    // makes three.
    QObject::connect(w, &aikalaskuriikkuna::uusiIkkunaPyydetty, w, [&] {
        ++uusia;
    });
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusi"_s, 0, w));
    MenuBar12::shared().dispatch(u"FileShowLog"_s, 0, w);
    auto *loki = w->findChild<lokiikkuna *>();
    ASSERT_TRUE(loki);
    // The start is the one entry so far, so the log window lists one row.
    EXPECT_EQ(loki->rivit().size(), 1);
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusi"_s, 0, loki));
    MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w);
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"ArkistoUusi"_s, 0, w->isoNumeroIkkuna()));
    EXPECT_EQ(uusia, 3);
}

TEST_F(Aikalaskuri, SavedLogFile)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    kuluu(w, 5000);
    w->painikekangas_MouseUp(4);
    kuluu(w, 4000);
    w->painikekangas_MouseUp(2);
    // The path for the save dialog to return. The file goes to the test home, whatever folder the
    // dialog proposes.
    vastaus = testing_support::home() + u"/Sekuntikello 1.txt"_s;
    MenuBar12::shared().dispatch(u"ArkistoTallennaLoki"_s, 0, w);
    ASSERT_EQ(kyselyt.size(), 1);
    EXPECT_EQ(kyselyt[0].kind, platform::dialogs::FileDialog::Kind::Save);
    EXPECT_EQ(kyselyt[0].suggestedName, u"Sekuntikello 1.txt"_s);
    EXPECT_EQ(kyselyt[0].title, u"Tallenna loki"_s);
    EXPECT_EQ(kyselyt[0].prompt, u"Tallenna sekuntikellon lokitiedosto"_s);
    EXPECT_TRUE(kyselyt[0].folder.endsWith(u"Desktop"_s));
    // The file is compared byte by byte: the name, an empty line, then rows separated by tabs, in
    // UTF-8 without a byte order mark. The letters ä and ö are written as their two bytes. The
    // columns are the moment, the event, the reading and the set time, which stays at zero for a
    // stopwatch.
    const QByteArray odotettu = "Sekuntikello 1\n\n"
                                "Aika\tTapahtuma\tN\xC3\xA4ytt\xC3\xB6\tS\xC3\xA4\xC3\xA4t\xC3\xB6\n"
                                "2026-12-18 10:00:00\tAloitus\t00:00:00\t00:00:00\n"
                                "2026-12-18 10:00:05\tV\xC3\xA4liaika kirjattu\t00:00:05\t00:00:00\n"
                                "2026-12-18 10:00:09\tLopetus\t00:00:09\t00:00:00\n";
    // A file that cannot be read counts as empty and so fails the comparison.
    EXPECT_EQ(platform::textfile::readBytes(vastaus).value_or(QByteArray()), odotettu);

    // The log window saves what it lists, under the name the watch had when it opened.
    MenuBar12::shared().dispatch(u"FileShowLog"_s, 0, w);
    auto *loki = w->findChild<lokiikkuna *>();
    ASSERT_TRUE(loki);
    // This start adds a fourth entry to the watch's log after the log window was opened. The
    // window's file must still equal the earlier one, without it.
    w->painikekangas_MouseUp(1);
    vastaus = testing_support::home() + u"/loki.txt"_s;
    MenuBar12::shared().dispatch(u"ArkistoTallennaLoki"_s, 0, loki);
    EXPECT_EQ(platform::textfile::readBytes(vastaus).value_or(QByteArray()), odotettu);
}

// Every entry of the log reads whole, the longest event texts too.
TEST_F(Aikalaskuri, TheLogWindowsColumnsHoldTheirEntries)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    kuluu(w, 5000);
    w->painikekangas_MouseUp(4);
    // Two clicks switch to an egg timer and back, which puts both texts of the change into the
    // log, the long "Ajanottokelloksi" among them. The assertion below makes sure of it, as the
    // width check would mean little without a long entry.
    w->painikekangas_MouseUp(3);
    w->painikekangas_MouseUp(3);
    MenuBar12::shared().dispatch(u"FileShowLog"_s, 0, w);
    auto *loki = w->findChild<lokiikkuna *>();
    ASSERT_TRUE(loki);
    auto *lista = loki->findChild<QTreeWidget *>(u"ListBox1"_s);
    ASSERT_TRUE(lista);
    loki->show();
    ASSERT_TRUE(lokitekstit(w).contains(u"Ajanottokelloksi"_s));
    const QStringList kapeat = testing_support::kapeatSarakkeet(lista, {0, 1, 2, 3});
    EXPECT_TRUE(kapeat.isEmpty()) << testing_support::luettelo(kapeat);
    int sarakkeet = 0;
    for (int i = 0; i < 4; ++i) {
        sarakkeet += lista->columnWidth(i);
    }
    // Compared with the viewport, not the window: columns wider than it would need sideways
    // scrolling.
    EXPECT_LE(sarakkeet, lista->viewport()->width()) << "the window is as wide as its columns";
    // The list in the system font at 10, its button at 13.
    EXPECT_EQ(lista->font().pixelSize(), 10);
    EXPECT_EQ(loki->findChild<QPushButton *>(u"PushButton1"_s)->font().pixelSize(), 13);
    loki->close();
}

// The log's columns follow its window: they fill the list at every width, 2 : 1 : 1 : 1 where it
// has room, each within reach where it has not, and a column the user resized keeps its width.
TEST_F(Aikalaskuri, TheLogWindowsColumnsFollowItsWidth)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    kuluu(w, 5000);
    w->painikekangas_MouseUp(3);
    MenuBar12::shared().dispatch(u"FileShowLog"_s, 0, w);
    auto *loki = w->findChild<lokiikkuna *>();
    ASSERT_TRUE(loki);
    auto *lista = loki->findChild<QTreeWidget *>(u"ListBox1"_s);
    loki->show();
    // Kept so that the last case can return to the opening width.
    const int avattu = loki->width();
    struct Case {
        const char *name;
        int width;
        bool shares;
    };
    // The order matters: the last case brings the window back to its opening width after a wide
    // and a narrow one, and the check after the loop needs it there.
    const Case cases[] = {
        {"wide", 1000, true},
        {"narrower than the entries", 220, false},
        {"as opened", avattu, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        loki->resize(c.width, loki->height());
        // The resize reaches the list and its columns through events, so they are run before the
        // widths are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(testing_support::columnFitFault(*lista), QString());
        for (int s = 0; s < 4; ++s) {
            EXPECT_GT(lista->columnWidth(s), 0) << s;
        }
        if (c.shares) {
            // The expected shares are worked out from the viewport, not from 1000, because the
            // window's edges and a scroll bar take their part.
            const QList<int> osuudet = platform::columnWidths(u"2*,*,*,*", 4, lista->viewport()->width());
            EXPECT_EQ((QList<int> {lista->columnWidth(0), lista->columnWidth(1), lista->columnWidth(2), lista->columnWidth(3)}), osuudet);
        }
    }
    EXPECT_TRUE(testing_support::kapeatSarakkeet(lista, {0, 1, 2, 3}).isEmpty()) << "as opened, every entry reads whole";

    // Stands for the user dragging the column's edge. From here on column 1 must stay at 300 while
    // the others take up the change in the window's width.
    lista->header()->resizeSection(1, 300);
    for (const int leveys : {1000, 700}) {
        SCOPED_TRACE(leveys);
        loki->resize(leveys, loki->height());
        QCoreApplication::processEvents();
        EXPECT_EQ(lista->columnWidth(1), 300);
        EXPECT_EQ(testing_support::columnFitFault(*lista), QString());
    }
    loki->close();
}

// A file that cannot be written: a message, and the log stays.
TEST_F(Aikalaskuri, LogFileThatCannotBeWritten)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    // A folder is given as the file to write, which fails without any need to change permissions.
    vastaus = testing_support::home();
    MenuBar12::shared().dispatch(u"ArkistoTallennaLoki"_s, 0, w);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit[0].contains(u"Lokia ei voitu tallentaa"_s));
    // The entry of the start is still there, so the failed save cost nothing, and the folder has
    // not been replaced by a file.
    EXPECT_EQ(w->lokitiedot().size(), 1);
    EXPECT_TRUE(QFileInfo(testing_support::home()).isDir());
}

TEST_F(Aikalaskuri, NumberingCascadeAndCentring)
{
    aikalaskuriikkuna *eka = uusi();
    EXPECT_EQ(eka->windowTitle(), u"Sekuntikello 1"_s);
    EXPECT_EQ(eka->zivoziroID(), 1);
    EXPECT_EQ(eka->content()->size(), QSize(251, 182));
    // With no other stopwatch and no stored place, the first window is centred on the 1440 × 900
    // screen.
    EXPECT_EQ(eka->pos(), keskitettyPaikka(eka->size(), QSize(1440, 900)));
    EXPECT_EQ(eka->findChild<QWidget *>(u"painikekangas0"_s)->y(), 129);

    eka->move(400, 300);
    aikalaskuriikkuna *toka = uusi();
    EXPECT_EQ(toka->windowTitle(), u"Sekuntikello 2"_s);
    // A new window stands 20 to the right of and 20 below the one it is cascaded from: 400, 300
    // gives 420, 320.
    EXPECT_EQ(toka->pos(), QPoint(420, 320));
    toka->close();
    aikalaskuriikkuna *kolmas = uusi();
    // The number 2 of the closed window is not used again, but its place is, since it is free.
    EXPECT_EQ(kolmas->windowTitle(), u"Sekuntikello 3"_s);
    EXPECT_EQ(kolmas->zivoziroID(), 3);
    EXPECT_EQ(kolmas->pos(), QPoint(420, 320));

    // Cascaded from a window in front of others cascaded from it, it would stand on the next one.
    testing_support::activateAgain(eka);
    ASSERT_EQ(platform::Window::openWindows().value(0), eka);
    aikalaskuriikkuna *neljas = uusi();
    // With the first window in front the cascade leads to 420, 320, where the third one stands, so
    // it goes one step further to 440, 340.
    EXPECT_EQ(neljas->pos(), QPoint(440, 340));
    neljas->close();

    // Near the screen's edges the cascade starts again at 10, 40.
    eka->close();
    kolmas->move(1200, 800);
    // One step from 1200, 800 is 1220, 820, where a window over 250 wide and 180 high would reach
    // past both the right and the bottom edge of the screen.
    EXPECT_EQ(uusi()->pos(), QPoint(10, 40));

    // With no other stopwatch open, a new one returns to where the last one closed.
    qDeleteAll(platform::Window::openWindows());
    // The stored place has the distance from the top first and from the left second, so {250, 600}
    // becomes the point 600, 250. It is set after the windows are deleted, so that nothing stored
    // as they go can replace it.
    app.sekkarinpaikka = {250, 600};
    EXPECT_EQ(uusi()->pos(), QPoint(600, 250));
}

TEST_F(Aikalaskuri, BigNumberWindowSizeAndColours)
{
    aikalaskuriikkuna *w = uusi();
    MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w);
    isotNumerotIkkuna *iso = w->isoNumeroIkkuna();
    ASSERT_TRUE(iso);
    // The window is 50 narrower than the screen, which leaves the 25 on either side that x shows.
    EXPECT_EQ(iso->content()->size(), QSize(1390, 397));
    EXPECT_EQ(iso->naytto()->TextSize, 285);
    EXPECT_EQ(iso->x(), 25);
    EXPECT_TRUE(iso->naytto()->Bold);
    EXPECT_EQ(iso->naytto()->TextColor, QColor(0x67, 0x67, 0x67));

    iso->valitseVarit(u"Puna-kelta"_s);
    EXPECT_EQ(iso->naytto()->BackColor, QColor(0xFF, 0xDE, 0x03));
    iso->valitseVarit(u"Vastavärit"_s);
    // Vastavärit swaps the text and background colours, so a second swap returns the first pair.
    // While the canvas is red, app.isoNumeroKangasTaustaVari holds the yellow of the unswapped
    // pair.
    EXPECT_EQ(iso->naytto()->BackColor, QColor(0xA3, 0x00, 0x01));
    EXPECT_EQ(app.isoNumeroKangasTaustaVari, QColor(0xFF, 0xDE, 0x03));
    iso->valitseVarit(u"Vastavärit"_s);
    EXPECT_EQ(iso->naytto()->BackColor, QColor(0xFF, 0xDE, 0x03));

    // Closing the stopwatch closes its big-number window; the next opens at the preferred width.
    delete iso;
    app.IsonNumeroIkkunanToiveLeveys = 800;
    MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w);
    iso = w->isoNumeroIkkuna();
    // Height and text size keep their proportion to the width: 800 / 1390 of 397 and of 285 give
    // 228 and 164.
    EXPECT_EQ(iso->content()->size(), QSize(800, 228));
    EXPECT_EQ(iso->naytto()->TextSize, 164);
    // The red text shows that the new window took over the colours chosen in the earlier one.
    EXPECT_EQ(iso->naytto()->TextColor, QColor(0xA3, 0x00, 0x01));
    // A plain pointer would dangle if closing deletes the window. The check below accepts either
    // outcome, deleted or merely hidden.
    const QPointer<isotNumerotIkkuna> seurattu(iso);
    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(seurattu.isNull() || !seurattu->isVisible());
}

// However late the tick that finds the end, the displays show the end as zero and the signal sounds.
TEST_F(Aikalaskuri, AnEggTimerEndsOnZero)
{
    struct Case {
        const char *name;
        std::function<void(Aikalaskuri &, aikalaskuriikkuna *)> steps;
    };
    const Case cases[] = {
        {"five seconds, ticked on time",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(3);
                asetaAika(w, 0, 0, 5);
                w->painikekangas_MouseUp(1);
                // The loop allows the full five seconds but leaves at the 21st tick, at 4.2 s,
                // when under a second remains.
                for (int i = 0; i < 25 && w->kaynnissa(); ++i) {
                    t.kuluu(w, 200);
                }
            }},
        {"five seconds, the last tick a second and a half late",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(3);
                asetaAika(w, 0, 0, 5);
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 4000);
                // Exactly one second is left at this tick, which is not yet the end. The next tick
                // comes at 6.5 s, a second and a half past the set time, and must show zero and
                // not a negative time.
                EXPECT_TRUE(w->kaynnissa());
                t.kuluu(w, 2500);
            }},
        {"a running stopwatch switched to an egg timer",
            [](Aikalaskuri &t, aikalaskuriikkuna *w) {
                w->painikekangas_MouseUp(1);
                t.kuluu(w, 10'000);
                w->painikekangas_MouseUp(3);
                t.kuluu(w, 200);
            }},
    };
    // The alert sound is chosen so that the end can be counted in piippaukset.
    app.munakellonAani = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        piippaukset = 0;
        aikalaskuriikkuna *w = uusi();
        // Opened before the steps, so that the big display follows them from the first click.
        ASSERT_TRUE(MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w));
        c.steps(*this, w);
        EXPECT_FALSE(w->kaynnissa());
        // Checked apart from the reading, because a blank display reads 00:00:00 too.
        EXPECT_FALSE(w->findChild<moninumerokangasIso *>(u"KanvasIsotausta"_s)->onTyhja()) << "the display reads 00:00:00, not blank";
        EXPECT_EQ(w->naytonLukema(), u"00:00:00"_s);
        EXPECT_EQ(w->isoNumeroIkkuna()->naytto()->Text, u"00:00:00"_s);
        EXPECT_EQ(piippaukset, 1);
        EXPECT_EQ(lokitekstit(w).last(), u"Aika loppui"_s);
        delete w;
    }
}

// A countdown shows the whole seconds left, cut toward zero, and its time is up at the first tick
// that finds under a second left; its "Aika loppui" entry holds what the large display then reads
// and the set time.
TEST_F(Aikalaskuri, AnEggTimerShowsWholeSecondsLeftAndEndsUnderOneSecond)
{
    // Readings of seconds, each as many times as it is given.
    const auto lukemia = [](std::initializer_list<std::pair<int, int>> sekunnit) {
        // Spells out the readings from pairs of a second and a count: {4, 5} becomes "00:00:04"
        // five times.
        QStringList tulos;
        for (const auto &[s, kertaa] : sekunnit) {
            for (int i = 0; i < kertaa; ++i) {
                tulos.append(u"00:00:%1"_s.arg(s, 2, 10, QLatin1Char('0')));
            }
        }
        return tulos;
    };
    struct Case {
        const char *name;
        int sekunnit; // the set time
        qint64 valiaika; // held from an interruption, ms; 0 for a fresh start
        QStringList lukemat; // what the large display reads at each tick, 200 ms apart
        QString asetettu;
    };
    // Five seconds leave 4.8 s at the first tick and 4.0 at the fifth, all read as 4; the 21st
    // leaves 0.8, reads 0 and ends the run. With 1.5 s held, the ticks leave 1.3, 1.1 and 0.9,
    // thus 1, 1 and 0.
    const Case cases[] = {
        {"five seconds read 4 at the first tick and end with 800 ms left", 5, 0, lukemia({{4, 5}, {3, 5}, {2, 5}, {1, 5}, {0, 1}}), u"00:00:05"_s},
        {"one second ends at the first tick", 1, 0, lukemia({{0, 1}}), u"00:00:01"_s},
        {"a resume with 1.5 s left reads 1 twice", 5, 1500, lukemia({{1, 2}, {0, 1}}), u"00:00:05"_s},
    };
    app.munakellonAani = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        piippaukset = 0;
        aikalaskuriikkuna *w = uusi();
        w->painikekangas_MouseUp(3);
        asetaAika(w, 0, 0, c.sekunnit);
        w->painikekangas_MouseUp(1);
        if (c.valiaika > 0) {
            // Runs until valiaika is left, 3500 ms of 5000 in the third case, then interrupts and
            // resumes. This tick comes before the list of readings is begun and is not among them.
            kuluu(w, c.sekunnit * 1000 - c.valiaika);
            w->painikekangas_MouseUp(1);
            w->painikekangas_MouseUp(1);
        }
        QStringList lukemat;
        // The limit of 50 ends the loop if the watch does not stop by itself; the longest case
        // needs 21.
        while (w->kaynnissa() && lukemat.size() < 50) {
            kuluu(w, 200);
            lukemat.append(w->naytonLukema());
        }
        EXPECT_EQ(lukemat, c.lukemat);
        EXPECT_EQ(piippaukset, 1);
        ASSERT_EQ(lokitekstit(w).last(), u"Aika loppui"_s);
        // The entry records zero although up to a second was left, in step with the display. The
        // set time beside it is not used up by the countdown.
        EXPECT_EQ(w->lokitiedot().last().mittarilukema, u"00:00:00"_s);
        EXPECT_EQ(w->lokitiedot().last().saadettyAika, c.asetettu);
        delete w;
    }
}

// The big-number window shows the whole time, its last digit inside the window, in whatever font.
TEST_F(Aikalaskuri, BigNumbersFitTheirWindow)
{
    aikalaskuriikkuna *w = uusi();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"menu_ArkistoIsonumeroikkuna"_s, 0, w));
    isotNumerotIkkuna *iso = w->isoNumeroIkkuna();
    iso->show();
    tekstiNayttoKangas *naytto = iso->naytto();
    // The second text is one digit longer, which the window has to hold without growing.
    for (const QString &teksti : {u"00:00:00"_s, u"100:00:00"_s}) {
        SCOPED_TRACE(teksti.toStdString());
        iso->naytaTeksti(teksti);
        const QImage kuva = naytto->grab().toImage();
        EXPECT_LE(naytto->TekstinPituus, naytto->width());
        // Becomes the rightmost column that has a pixel of exactly the text colour; the blended
        // pixels at a digit's edge do not count. If nothing is drawn it stays at -1 and fails the
        // first check below.
        int oikein = -1;
        for (int x = 0; x < kuva.width(); ++x) {
            for (int y = 0; y < kuva.height(); ++y) {
                if (kuva.pixelColor(x, y) == naytto->TextColor) {
                    oikein = x;
                    break;
                }
            }
        }
        EXPECT_GT(oikein, kuva.width() / 2) << "the text is drawn";
        // The last column must be free of the text colour: a digit cut off by the window's edge
        // would reach into it.
        EXPECT_LT(oikein, kuva.width() - 1) << "its last digit ends inside the window";
        // Named by the length of the text, so the two pictures are isot-numerot-8.png and
        // isot-numerot-9.png.
        kuva.save(QDir(testing_support::outputDir()).filePath(u"isot-numerot-%1.png"_s.arg(teksti.size())));
    }
}

TEST_F(Aikalaskuri, Pictures)
{
    const QString kansio = testing_support::outputDir();
    for (const bool mustat : {false, true}) {
        app.zivoziroKeltaMustaNumerot = mustat;
        const QString tyyli = mustat ? u"musta"_s : u"sininen"_s;
        moninumerokangasIso iso(app);
        iso.resize(210, 67);
        iso.asetaNumero(1, 2, 3, 4, 5, 6);
        EXPECT_EQ(iso.kerronumero(), u"12:34:56"_s);
        EXPECT_TRUE(iso.grab().save(kansio + u"/sekuntikello-%1-123456.png"_s.arg(tyyli)));
        // A digit over 9 cannot be drawn, and one such digit blanks the whole display, not its own
        // place alone.
        iso.asetaNumero(1, 2, 3, 4, 5, 10);
        EXPECT_TRUE(iso.onTyhja());
        EXPECT_TRUE(iso.grab().save(kansio + u"/sekuntikello-%1-tyhja.png"_s.arg(tyyli)));
        kaksoisnumerokangasPieni pieni(app);
        pieni.resize(27, 23);
        // The small pair follows the same rule: the 7 would be valid, but with 12 beside it the
        // number reads -1.
        pieni.asetaNumero(7, 12);
        EXPECT_EQ(pieni.kerroNumero(), -1);
        pieni.asetaNumero(5, 9);
        EXPECT_EQ(pieni.kerroNumero(), 59);
        EXPECT_TRUE(pieni.grab().save(kansio + u"/sekuntikello-%1-pieni.png"_s.arg(tyyli)));
    }
    app.zivoziroKeltaMustaNumerot = false;
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    kuluu(w, 83'000);
    EXPECT_TRUE(w->grab().save(kansio + u"/sekuntikello-ajanotto.png"_s));
    w->painikekangas_MouseUp(3);
    // The egg timer's setting fields add 91 to the height, from 182 to 273, and the buttons move
    // down by the same 91, from 129 to 220.
    EXPECT_EQ(w->content()->height(), 273);
    EXPECT_EQ(w->findChild<QWidget *>(u"painikekangas0"_s)->y(), 220);
    EXPECT_TRUE(w->findChild<QWidget *>(u"GroupBox1"_s)->isVisible());
    EXPECT_TRUE(w->grab().save(kansio + u"/sekuntikello-munakello.png"_s));
}

// The six round buttons stand on the window's own background, with and without the backdrop
// picture, in the light and the dark appearance and at both scales: round each button's circle
// and in its cut corners, the pixels are the background's, neither a hole nor a colour of the
// buttons' own.
TEST_F(Aikalaskuri, TheButtonsStandOnTheWindowsBackground)
{
    aikalaskuriikkuna *w = uusi();
    testing_support::Appearance ulkoasu(testing_support::Appearance::Light);
    const auto kuva = [w](qreal skaala) {
        QImage kuva(w->content()->size() * skaala, QImage::Format_ARGB32);
        kuva.setDevicePixelRatio(skaala);
        // Cleared first, since a new QImage holds arbitrary pixels. On a transparent ground, a
        // spot that nothing paints keeps an alpha below 255 and can be told from the background.
        kuva.fill(Qt::transparent);
        w->content()->render(&kuva);
        return kuva;
    };
    // Between the circle, 15 points about the centre, and the corner triangles; and in the
    // triangles, whose legs are 4 points long.
    QList<QPointF> kohdat;
    for (const QPointF kulma :
        {QPointF(0.5, 0.5), QPointF(1.5, 0.5), QPointF(0.5, 1.5), QPointF(2.5, 0.5), QPointF(0.5, 2.5), QPointF(1.5, 1.5), QPointF(3.5, 3.5)}) {
        // Each point near the top left corner is mirrored to the other three within the button's
        // 32 × 32 points: 0.5, 0.5 also gives 31.5, 0.5, then 0.5, 31.5 and 31.5, 31.5. Of the
        // seven, 3.5, 3.5 lies beyond the triangle but still outside the circle, about 17.7 from
        // the centre.
        kohdat << kulma << QPointF(32 - kulma.x(), kulma.y()) << QPointF(kulma.x(), 32 - kulma.y()) << QPointF(32, 32) - kulma;
    }
    for (const auto laji : {testing_support::Appearance::Light, testing_support::Appearance::Dark}) {
        ulkoasu.set(laji);
        for (const bool pohjakuva : {true, false}) {
            app.sekkarillaOnPohjakuva = pohjakuva;
            // The fields are set directly, so the signal has to tell the window to read them.
            Q_EMIT app.settingsChanged();
            for (const qreal skaala : {1.0, 2.0}) {
                SCOPED_TRACE(std::string(laji == testing_support::Appearance::Dark ? "dark" : "light") + (pohjakuva ? ", backdrop" : ", plain") + ", scale "
                    + std::to_string(int(skaala)));
                const QImage napeilla = kuva(skaala);
                QList<QWidget *> napit;
                for (int i = 0; i < 6; ++i) {
                    napit << w->findChild<QWidget *>(u"painikekangas%1"_s.arg(i));
                    ASSERT_NE(napit.last(), nullptr);
                    // All six are hidden before the second picture is taken, so that it shows the
                    // bare background under them. They are shown again in the loop below, ready
                    // for the next scale or appearance.
                    napit.last()->hide();
                }
                const QImage ilman = kuva(skaala);
                for (QWidget *nappi : std::as_const(napit)) {
                    nappi->show();
                    SCOPED_TRACE(nappi->objectName().toStdString());
                    for (const QPointF kohta : std::as_const(kohdat)) {
                        const QPointF laite = (QPointF(nappi->pos()) + kohta) * skaala;
                        // Points at a half fall inside a pixel at scale 1, where 0.5 becomes pixel
                        // 0, and on a pixel's edge at scale 2, where it becomes pixel 1. Rounding
                        // down gives one definite pixel in both.
                        const QPoint p(int(std::floor(laite.x())), int(std::floor(laite.y())));
                        EXPECT_EQ(qAlpha(napeilla.pixel(p)), 255) << kohta.x() << "," << kohta.y();
                        // Compared with the same pixel behind the button and not with a fixed
                        // colour, as the backdrop picture varies from place to place.
                        EXPECT_EQ(napeilla.pixel(p), ilman.pixel(p)) << kohta.x() << "," << kohta.y();
                    }
                }
            }
        }
    }
}

// A change of the number style or the backdrop option in the settings shows at once.
TEST_F(Aikalaskuri, FollowsTheSettings)
{
    aikalaskuriikkuna *w = uusi();
    w->painikekangas_MouseUp(1);
    kuluu(w, 83'000);
    const QImage ennen = w->content()->grab().toImage();
    app.zivoziroKeltaMustaNumerot = true;
    app.sekkarillaOnPohjakuva = false;
    Q_EMIT app.settingsChanged();
    const QImage jalkeen = w->content()->grab().toImage();
    EXPECT_NE(ennen, jalkeen);
    app.zivoziroKeltaMustaNumerot = false;
    app.sekkarillaOnPohjakuva = true;
    Q_EMIT app.settingsChanged();
    // Equal pixel for pixel to the first picture: the old settings bring back the old look, and
    // the clock has not moved in between.
    EXPECT_EQ(w->content()->grab().toImage(), ennen);
}

TEST_F(Aikalaskuri, HintsFollowTheButtonsState)
{
    aikalaskuriikkuna *w = uusi();
    const auto seliteKun = [w](int nappi) {
        // The hint is set when the pointer enters, so it is entered anew for each reading. A
        // change of state alone is not relied on to renew the text.
        w->painikekangas_MouseEnter(nappi);
        return w->findChild<QLabel *>(u"Seliteteksti0"_s)->text();
    };
    EXPECT_EQ(seliteKun(0), u"Nollaa"_s);
    EXPECT_EQ(seliteKun(1), u"Aloita"_s);
    EXPECT_EQ(seliteKun(2), u"Pysäytä"_s);
    EXPECT_EQ(seliteKun(3), u"Muuta munakelloksi"_s);
    EXPECT_EQ(seliteKun(4), u"Kirjaa väliaika pysäyttämättä kelloa"_s);
    EXPECT_EQ(seliteKun(5), u"Kirjaa väliaika pysäyttämättä kelloa"_s);
    w->painikekangas_MouseUp(1);
    // The hint names what the next click will do: Keskeytä while the watch runs, Jatka once it is
    // interrupted.
    EXPECT_EQ(seliteKun(1), u"Keskeytä"_s);
    w->painikekangas_MouseUp(1);
    EXPECT_EQ(seliteKun(1), u"Jatka"_s);
    w->painikekangas_MouseExit(1);
    EXPECT_EQ(w->findChild<QLabel *>(u"Seliteteksti1"_s)->text(), QString());
    // A lap while the watch stands logs nothing.
    w->painikekangas_MouseUp(4);
    EXPECT_EQ(lokitekstit(w).last(), u"Keskeytys"_s);
}

TEST_F(Aikalaskuri, HiddenButtonsLogTheirCaptions)
{
    aikalaskuriikkuna *w = uusi();
    // These actions number the buttons differently from the round ones and log other words: 1
    // starts and resumes, 2 interrupts and 3 stops, with "Aloita" where the round button logs
    // "Aloitus". The calls with 4 and 0 leave a single entry between them, Nollaa.
    w->painike_Action(1);
    kuluu(w, 3000);
    w->painike_Action(2);
    w->painike_Action(1);
    w->painike_Action(3);
    w->painike_Action(4);
    w->painike_Action(0);
    w->kellotyyppi_Action(true);
    EXPECT_EQ(w->content()->height(), 273);
    w->kellotyyppi_Action(false);
    EXPECT_EQ(lokitekstit(w),
        QStringList({u"Aloita"_s, u"Keskeytä"_s, u"Jatka"_s, u"Lopeta"_s, u"Nollaa"_s, u"Muutettu munakelloksi"_s, u"Muutettu ajanottokelloksi"_s}));
    // The time fields hold plain numbers without a leading zero.
    EXPECT_EQ(w->aikakentta(), (std::array {u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(w->content()->height(), 182);
}

TEST_F(Aikalaskuri, RenamingFollowsTheTitle)
{
    aikalaskuriikkuna *w = uusi();
    auto *nimi = w->findChild<QLabel *>(u"nimiteksti0"_s);
    auto *varjo = w->findChild<QLabel *>(u"nimiteksti1"_s);
    auto *kentta = w->findChild<QLineEdit *>(u"nimikentta"_s);
    EXPECT_EQ(nimi->geometry().topLeft(), QPoint(23, 18));
    // The second label is the name's shadow, one point right of and below the first, so the two
    // must carry the same text.
    EXPECT_EQ(varjo->geometry().topLeft(), QPoint(24, 19));
    w->nimiteksti_MouseUp();
    EXPECT_TRUE(kentta->isVisible());
    EXPECT_EQ(kentta->selectedText(), u"Sekuntikello 1"_s);
    kentta->setText(u"Kananmuna"_s);
    // The title follows the field as it changes, before the editing ends; the labels are read
    // after it.
    EXPECT_EQ(w->windowTitle(), u"Kananmuna"_s);
    // Return or the loss of focus ends the editing.
    Q_EMIT kentta->editingFinished();
    EXPECT_FALSE(kentta->isVisible());
    EXPECT_EQ(nimi->text(), u"Kananmuna"_s);
    EXPECT_EQ(varjo->text(), u"Kananmuna"_s);
}

// A click on the time display or on the window's background ends the editing of the name, as
// leaving the field by Tab does.
TEST_F(Aikalaskuri, AClickOnTheDisplayOrTheBackgroundEndsRenaming)
{
    for (const char *kohde : {"KanvasIsotausta", "tausta"}) {
        SCOPED_TRACE(kohde);
        aikalaskuriikkuna *w = uusi();
        w->activateWindow();
        // Keyboard focus needs an active window, and without it the field would neither take the
        // typed keys nor lose focus by the click.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto *kentta = w->findChild<QLineEdit *>(u"nimikentta"_s);
        w->nimiteksti_MouseUp();
        ASSERT_TRUE(kentta->hasFocus());
        QTest::keyClicks(kentta, u"Kananmuna"_s);
        // The press alone must end the editing; no release is sent.
        QTest::mousePress(w->findChild<QWidget *>(QString::fromLatin1(kohde)), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(kentta->isVisible());
        EXPECT_EQ(w->findChild<QLabel *>(u"nimiteksti0"_s)->text(), u"Kananmuna"_s);
        w->close();
    }
}
