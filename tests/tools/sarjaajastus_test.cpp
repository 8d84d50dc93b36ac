/*
 * Checks the series timer in three layers: the text form of steps and series, the run that counts
 * them down, and the end sound and database around it. Steps are built as Askel values, turned
 * into text and read back, so writer and reader are held to the same format. The run is driven by
 * hand: a TestClock is advanced, tick() is called, and the callbacks append to a list of lines
 * that is compared with the expected order. Sound and dialogs go through handlers that the tests
 * install and take out again.
 */
#include "tools/sarjaajastus.h"

#include "common/testclock.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "state/app.h"
#include "tools/lopetusaani.h"
#include "tools/sarjaajastintietokanta.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace Qt::StringLiterals;
using sarjaajastus::Askel;

namespace
{

// Separates the fields of one step: length, speech, sound on or off, sound number. It is spelled
// out here so that a changed marker, which would make stored series unreadable, fails a test.
const QString T = u"<OrveliaTabVali>"_s;
// Separates one step from the next within a series.
const QString V = u"<OrveliaTietueVali>"_s;

// The length is text, as in the step itself, so a test can tell an empty length from "0". With the
// defaults a step says nothing and has its end sound off.
Askel askel(const QString &pituus, const QString &puhe = {}, bool paalla = false, int aani = 0)
{
    return Askel {.pituus = pituus, .puhe = puhe, .lopetusAaniPaalla = paalla, .lopetusAani = aani};
}

// What a run did, one line per event.
struct Kirja {
    QStringList rivit;
    // The callbacks hold a pointer to this Kirja, so it has to outlive the run and stay where it
    // is; the tests declare it before the Ajo. Step indexes come in from 0 and are written from 1:
    // index 2 gives "alkoi 3".
    sarjaajastus::Ajo::Tapahtumat tapahtumat()
    {
        return {.alkoi =
                    [this](int i) {
                        rivit << u"alkoi %1"_s.arg(i + 1);
                    },
            .paattyi =
                [this](int i) {
                    rivit << u"paattyi %1"_s.arg(i + 1);
                },
            .sarjaPaattyi =
                [this] {
                    rivit << u"valmis"_s;
                }};
    }
};

// Lets time pass on the steady clock in 100 ms ticks, as the window's timer does.
void kulu(TestClock &kello, sarjaajastus::Ajo &ajo, int sekunnit)
{
    // Ten ticks make a second, so 6 seconds are 60 ticks. Ticking after each advance lets a step
    // end and the next one start at the right moment, instead of one large jump covering several
    // steps.
    for (int i = 0; i < sekunnit * 10; ++i) {
        kello.addMsecs(100);
        ajo.tick();
    }
}

} // namespace

// The three fields are added up in seconds and split again. 90 minutes and 75 seconds are 90 * 60
// + 75 = 5475 seconds, which come back as 1 h 31 min 15 s. Hours have no leading zero and are
// empty when there are none; minutes and seconds have two digits.
TEST(SarjaAjastus, LengthNormalisesTheThreeFields)
{
    struct Rivi {
        const char *nimi;
        QString h, m, s;
        qint64 pituus;
        QString teksti, tunnit, minuutit, sekunnit;
    };
    const Rivi rivit[] = {
        {"minutesAndSecondsCarry", {}, u"90"_s, u"75"_s, 5475, u"5475"_s, u"1"_s, u"31"_s, u"15"_s},
        {"hoursMinutesSeconds", u"1"_s, u"2"_s, u"5"_s, 3725, u"3725"_s, u"1"_s, u"02"_s, u"05"_s},
        {"nothingIsEmptyLength", {}, {}, {}, 0, {}, {}, u"00"_s, u"00"_s},
        {"negativeAndFractionAndText", u"-2"_s, u"1.9"_s, u"x"_s, 60, u"60"_s, {}, u"01"_s, u"00"_s},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        // No length at all gives an empty length text, not "0", while minutes and seconds still
        // read "00". In the last row the negative hours and the "x" count as nothing and 1.9
        // minutes as 1, which leaves 60 seconds.
        const sarjaajastus::Kesto k = sarjaajastus::laskeAika(r.h, r.m, r.s);
        EXPECT_EQ(k.pituus, r.pituus);
        EXPECT_EQ(k.pituusTeksti, r.teksti);
        EXPECT_EQ(k.tunnit, r.tunnit);
        EXPECT_EQ(k.minuutit, r.minuutit);
        EXPECT_EQ(k.sekunnit, r.sekunnit);
    }
}

TEST(SarjaAjastus, StepRecordsRoundTrip)
{
    // The speech is empty here, so two separators stand side by side: the field keeps its place
    // even without content.
    EXPECT_EQ(sarjaajastus::tietue(askel(u"90"_s, {}, true, 5)), u"90"_s + T + T + u"1"_s + T + u"5"_s);

    // The speech holds a quote, angle brackets, a line break and characters outside Latin-1, all
    // of which must survive a format that is itself made of bracketed markers. Sound 128 is still
    // accepted.
    const Askel puhuva = askel(u"3725"_s, u"Äiti's <taukö>\nrivi 2 日本"_s, false, 128);
    Askel luettu;
    ASSERT_TRUE(sarjaajastus::lueTietue(sarjaajastus::tietue(puhuva), luettu));
    EXPECT_EQ(luettu, puhuva);

    Askel ennallaan = askel(u"5"_s);
    // Three fields instead of four: the record is refused and the step passed in keeps its old
    // value, so a caller may go on using it.
    EXPECT_FALSE(sarjaajastus::lueTietue(QString(u"1"_s + T + T + u"1"_s), ennallaan));
    EXPECT_EQ(ennallaan, askel(u"5"_s));

    // A sound field followed by the file's line end reads its number; no row beyond the list.
    ASSERT_TRUE(sarjaajastus::lueTietue(QString(u"0"_s + T + T + u"1"_s + T + u"19\n"_s), luettu));
    // A length of "0" is read as an empty length, the same as a step that never had one.
    EXPECT_EQ(luettu, askel({}, {}, true, 19));
    ASSERT_TRUE(sarjaajastus::lueTietue(QString(u"7"_s + T + T + u"0"_s + T + u"300"_s), luettu));
    // 300 lies beyond the sounds on offer and becomes 0; the record as a whole still counts as
    // read.
    EXPECT_EQ(luettu.lopetusAani, 0);
}

TEST(SarjaAjastus, SeriesTextGivesOneStepPerRecord)
{
    // Empty text means no steps at all, not one empty step, although a series with a marker at its
    // end does give an empty step for the nothing behind it.
    EXPECT_TRUE(sarjaajastus::lueSarja(u"").isEmpty());
    const QList<Askel> sarja = {askel(u"60"_s, u"Aamu"_s), askel(u"30"_s, {}, true, 18)};
    EXPECT_EQ(sarjaajastus::lueSarja(sarjaajastus::sarjaTeksti(sarja)), sarja);
    // A marker at the end gives one more, empty step; an unreadable record still has its step.
    EXPECT_EQ(sarjaajastus::lueSarja(QString(u"60"_s + T + T + u"0"_s + T + u"0"_s + V + u"rikki"_s + V)), QList<Askel>({askel(u"60"_s), Askel(), Askel()}));
}

TEST(SarjaAjastus, ExportFileIsTheTitleAndTheSeriesOnOneLine)
{
    // The three steps cover speech with a sound, a bare length, and a sound number kept while the
    // sound is off, so that each kind of empty field shows up in the bytes.
    const QList<Askel> sarja = {askel(u"60"_s, u"Hei"_s, true, 1), askel(u"5"_s), askel(u"120"_s, {}, false, 40)};
    const QByteArray tiedosto = sarjaajastus::vientiTiedosto(u"Sarja-ajastin"_s, sarja);
    // Title and speech are written in Base64, so their own text cannot be taken for a marker:
    // "Hei" becomes SGVp. Markers stand between steps only, and one line end closes the file.
    EXPECT_EQ(tiedosto,
        "U2FyamEtYWphc3Rpbg==<OrveliaOtsikkoVali>60<OrveliaTabVali>SGVp<OrveliaTabVali>1<OrveliaTabVali>1<OrveliaTietueVali>"
        "5<OrveliaTabVali><OrveliaTabVali>0<OrveliaTabVali>0<OrveliaTietueVali>120<OrveliaTabVali><OrveliaTabVali>0<OrveliaTabVali>40\n");
    // The whole file is read back with its line end, which here follows the last sound number, 40.
    const std::optional<sarjaajastus::Tuonti> tuonti = sarjaajastus::lueVienti(QString::fromUtf8(tiedosto));
    ASSERT_TRUE(tuonti);
    // The title is the bare default without a name behind it, so the imported series is unnamed.
    EXPECT_EQ(tuonti->nimi, QString());
    EXPECT_EQ(tuonti->askeleet, sarja);
    // Text without the title marker is no export file and gives no value, which callers can tell
    // from a file with an empty series.
    EXPECT_FALSE(sarjaajastus::lueVienti(u"ei merkkiä"_s));
}

TEST(SarjaAjastus, ImportTakesTheNameWithoutTheTitlePrefix)
{
    // The prefix "Sarja-ajastin: " is cut off on import and put back by otsikko(). If it stayed in
    // the name, the title would carry it twice after the next opening.
    const std::optional<sarjaajastus::Tuonti> tuonti
        = sarjaajastus::lueVienti(QString::fromUtf8(sarjaajastus::vientiTiedosto(u"Sarja-ajastin: Aamu"_s, {askel(u"5"_s)})));
    ASSERT_TRUE(tuonti);
    EXPECT_EQ(tuonti->nimi, u"Aamu"_s);
    EXPECT_EQ(sarjaajastus::otsikko(tuonti->nimi), u"Sarja-ajastin: Aamu"_s);
    EXPECT_EQ(sarjaajastus::otsikko({}), u"Sarja-ajastin"_s);
}

// The name of a series stored where nobody could name it: the moment, after the name it was
// opened under; a name stored already gets the next free number.
TEST(SarjaAjastus, ANameWhereNobodyAnswersTellsWhenAndIsFree)
{
    // Day, month and hour are written without a leading zero but the minutes with two digits: 9:05
    // becomes "9.05".
    const QDateTime hetki = at(2025, 3, 30, 9, 5);
    struct Case {
        const char *name;
        QString nimi;
        QStringList varatut;
        QString expected;
    };
    const Case cases[] = {
        {"unnamed", {}, {}, u"Tallentamaton sarja 30.3.2025 klo 9.05"_s},
        {"opened under a name", u"Aamu"_s, {u"Aamu"_s}, u"Aamu, muutettu 30.3.2025 klo 9.05"_s},
        {"taken", {}, {u"Tallentamaton sarja 30.3.2025 klo 9.05"_s}, u"Tallentamaton sarja 30.3.2025 klo 9.05 (2)"_s},
        {"taken twice",
            u"Aamu"_s,
            {u"Aamu, muutettu 30.3.2025 klo 9.05"_s, u"Aamu, muutettu 30.3.2025 klo 9.05 (2)"_s},
            u"Aamu, muutettu 30.3.2025 klo 9.05 (3)"_s},
    };
    // The number is added only when the plain name is taken, and it starts at 2. In the last row
    // the plain name and "(2)" are both in use, so "(3)" is the first free one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sarjaajastus::nimiVastaamatta(c.nimi, hetki, c.varatut), c.expected);
    }
}

TEST(SarjaAjastusAjo, StepsWithoutLengthAreSkippedAndEachStartsAsTheOneBeforeEnds)
{
    TestClock kello(at(2025, 3, 30, 2, 59));
    Kirja kirja;
    sarjaajastus::Ajo ajo(kirja.tapahtumat());
    // Only the steps of 2, 3 and 1 seconds count, 6 in all; the empty length and "0" are passed
    // over.
    ajo.askeleet = {askel(u"2"_s), askel({}), askel(u"3"_s), askel(u"0"_s), askel(u"1"_s)};
    EXPECT_EQ(ajo.kokonaisaika(), 6);
    ajo.aloita();
    // The first start is reported from within aloita(), before any tick.
    EXPECT_EQ(kirja.rivit, QStringList {u"alkoi 1"_s});
    // The wall clock jumps an hour ahead at the change of daylight saving time; the steps do not care.
    kello.set(at(2025, 3, 30, 4, 0));
    // Exactly the total length passes, so no time may be lost between steps: the third step has to
    // start at the very moment the first one ends.
    kulu(kello, ajo, 6);
    // Skipped steps keep their place in the numbering, so the reports go from 1 to 3 to 5. Each
    // end comes before the next start, and "valmis" comes once, after the last end.
    EXPECT_EQ(kirja.rivit, QStringList({u"alkoi 1"_s, u"paattyi 1"_s, u"alkoi 3"_s, u"paattyi 3"_s, u"alkoi 5"_s, u"paattyi 5"_s, u"valmis"_s}));
    EXPECT_FALSE(ajo.kaynnissa());
}

TEST(SarjaAjastusAjo, StepEndsWhenItsWholeSecondsHavePassed)
{
    TestClock kello(at(2025, 1, 1));
    Kirja kirja;
    sarjaajastus::Ajo ajo(kirja.tapahtumat());
    ajo.askeleet = {askel(u"60"_s)};
    ajo.aloita();
    // One millisecond short of 60 seconds: the elapsed time is rounded down to 59 and the step
    // still runs. The next millisecond completes it.
    kello.addMsecs(59999);
    ajo.tick();
    EXPECT_EQ(ajo.kuluneet(), 59);
    EXPECT_TRUE(ajo.kaynnissa());
    kello.addMsecs(1);
    ajo.tick();
    EXPECT_EQ(kirja.rivit.last(), u"valmis"_s);
}

TEST(SarjaAjastusAjo, ContinueRunsThePausedStepForItsFullLength)
{
    TestClock kello(at(2025, 1, 1));
    Kirja kirja;
    sarjaajastus::Ajo ajo(kirja.tapahtumat());
    ajo.askeleet = {askel(u"60"_s, u"Venyttely"_s)};
    ajo.aloita();
    kulu(kello, ajo, 40);
    ajo.keskeyta();
    // The clock and the ticks go on during the pause, yet the elapsed time stays at the 40 seconds
    // reached before it.
    kulu(kello, ajo, 100);
    EXPECT_EQ(ajo.kuluneet(), 40);
    ajo.jatka();
    // Continuing counts the step from its beginning again. It still runs after 59 more seconds and
    // ends at 60, not after the 20 that were left.
    kulu(kello, ajo, 59);
    EXPECT_TRUE(ajo.kaynnissa());
    kulu(kello, ajo, 1);
    // There is no second "alkoi 1": continuing is not reported as a start, so whatever hangs on
    // that callback happens once.
    EXPECT_EQ(kirja.rivit, QStringList({u"alkoi 1"_s, u"paattyi 1"_s, u"valmis"_s}));
}

TEST(SarjaAjastusAjo, StartWithNoLengthEndsAtOnce)
{
    TestClock kello(at(2025, 1, 1));
    Kirja kirja;
    sarjaajastus::Ajo ajo(kirja.tapahtumat());
    ajo.askeleet = {askel({}), askel(u"0"_s)};
    ajo.aloita();
    // With nothing to count, the end of the series is reported from aloita() itself. No step start
    // or end comes before it.
    EXPECT_EQ(kirja.rivit, QStringList {u"valmis"_s});
    EXPECT_FALSE(ajo.kaynnissa());
    ajo.askeleet = {askel(u"5"_s), askel(u"5"_s), askel(u"5"_s)};
    // The same run can be started again after it ended, and from a chosen step: index 2 is the
    // third step.
    ajo.aloita(2);
    EXPECT_EQ(kirja.rivit.last(), u"alkoi 3"_s);
}

TEST(SarjaAjastusAjo, EditingTheListDuringARun)
{
    struct Rivi {
        const char *nimi;
        std::function<void(sarjaajastus::Ajo &)> muutos;
        int nykyinen;
        QString viimeisin;
    };
    // Each row begins with B, at index 1, counting between A and C. The run follows the step and
    // not the index, so moving or removing another step must neither restart B nor report anything
    // new.
    const Rivi rivit[] = {
        {"removeTheCountingStepRunsTheNext",
            [](sarjaajastus::Ajo &a) {
                // C slides into index 1 and starts there, which is reported as step 2 once more.
                a.poista(1);
            },
            1,
            u"alkoi 2"_s},
        {"removeTheLastCountingStepEnds",
            [](sarjaajastus::Ajo &a) {
                // The first call removes B and starts C, the second removes C, and as no step
                // follows the run ends. It does not go back to A above. The third call finds
                // nothing at index 1 and leaves that result alone.
                a.poista(1);
                a.poista(1);
                a.poista(1);
            },
            -1,
            u"valmis"_s},
        {"removeAStepAbove",
            [](sarjaajastus::Ajo &a) {
                a.poista(0);
            },
            0,
            u"alkoi 2"_s},
        {"removeAStepBelow",
            [](sarjaajastus::Ajo &a) {
                a.poista(2);
            },
            1,
            u"alkoi 2"_s},
        {"dragTheCountingStepToTheTop",
            [](sarjaajastus::Ajo &a) {
                a.siirra(1, 0);
            },
            0,
            u"alkoi 2"_s},
        {"dragAStepFromAboveToBelow",
            [](sarjaajastus::Ajo &a) {
                // The target is the index in the finished list: A goes behind C, giving B, C, A.
                a.siirra(0, 2);
            },
            0,
            u"alkoi 2"_s},
        {"dragAStepFromBelowToAbove",
            [](sarjaajastus::Ajo &a) {
                a.siirra(2, 0);
            },
            2,
            u"alkoi 2"_s},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        TestClock kello(at(2025, 1, 1));
        Kirja kirja;
        sarjaajastus::Ajo ajo(kirja.tapahtumat());
        ajo.askeleet = {askel(u"1"_s, u"A"_s), askel(u"10"_s, u"B"_s), askel(u"10"_s, u"C"_s)};
        ajo.aloita(1);
        r.muutos(ajo);
        EXPECT_EQ(ajo.nykyinen(), r.nykyinen);
        EXPECT_EQ(kirja.rivit.last(), r.viimeisin);
        // Without a counting step the index is -1, which must not be used on the list.
        if (r.nykyinen >= 0) {
            // The names are C strings; the string_view makes this a comparison of their text,
            // where two plain pointers would compare addresses.
            EXPECT_EQ(ajo.askeleet[r.nykyinen].puhe, r.nimi == std::string_view("removeTheCountingStepRunsTheNext") ? u"C"_s : u"B"_s);
        }
    }
}

TEST(LopetusAaniTest, ChordUpToInstrumentEighteenAndNotesEndThreeSecondsLater)
{
    struct Rivi {
        const char *nimi;
        bool paalla;
        int aani;
        QStringList nuotit;
        int piippaukset;
    };
    // Numbers 1 to 18 and those above differ in what is played: 18 sounds four notes at strengths
    // 120, 120, 90 and 90, while 19 sounds the single note 60. Number 0 is a beep without any note
    // to end.
    const Rivi rivit[] = {
        {"eighteenPlaysTheChord", true, 18, {u"18 40 120"_s, u"18 60 120"_s, u"18 70 90"_s, u"18 90 90"_s}, 0},
        {"nineteenPlaysMiddleC", true, 19, {u"19 60 120"_s}, 0},
        {"zeroBeeps", true, 0, {}, 1},
        {"offIsSilent", false, 5, {}, 0},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        QStringList nuotit;
        int piippaukset = 0;
        platform::sound::setNoteHandler([&](int soitin, int nuotti, int voima) {
            nuotit << u"%1 %2 %3"_s.arg(soitin).arg(nuotti).arg(voima);
        });
        platform::sound::setBeepHandler([&] {
            ++piippaukset;
        });
        LopetusAani aani;
        aani.soita(r.paalla, r.aani);
        EXPECT_EQ(nuotit, r.nuotit);
        EXPECT_EQ(piippaukset, r.piippaukset);
        auto *ajastin = aani.findChild<QTimer *>(u"AanenPituusTimeri"_s);
        ASSERT_TRUE(ajastin);
        // The timer runs only when notes were started; after a beep or silence there is nothing to
        // turn off.
        EXPECT_EQ(ajastin->isActive(), !r.nuotit.isEmpty());
        EXPECT_EQ(ajastin->interval(), 3000);
        if (ajastin->isActive()) {
            nuotit.clear();
            // Starting again with 1 ms replaces the interval, which spares the test the real wait.
            // That is why the 3000 is checked before this.
            ajastin->start(1);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return !ajastin->isActive();
            }));
            // All four notes are ended with strength 0 whatever was played: for instrument 19 too,
            // where only note 60 had sounded.
            EXPECT_EQ(nuotit, QStringList({u"%1 40 0"_s.arg(r.aani), u"%1 60 0"_s.arg(r.aani), u"%1 70 0"_s.arg(r.aani), u"%1 90 0"_s.arg(r.aani)}));
        }
        // Both handlers refer to variables of this turn of the loop and must be gone before those
        // are.
        platform::sound::setNoteHandler({});
        platform::sound::setBeepHandler({});
    }
}

TEST(SarjaAjastinTietokantaTest, SavesAreRowsOfTheirOwnAndNamesComeBackUnchanged)
{
    QStringList viestit;
    // Collects every message shown; the check at the end that there were none means that no
    // database step reported a failure.
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    App app;
    const QList<Askel> sarja = {askel(u"60"_s, u"Äiti's \"aamu\"\n"_s, true, 18), askel(u"30"_s)};
    ASSERT_TRUE(sarjaajastintietokanta::tallenna(app, u"Äiti's"_s, sarja));
    // Saving under a name already in use adds a second row and overwrites nothing, so the ID tells
    // the two apart.
    ASSERT_TRUE(sarjaajastintietokanta::tallenna(app, u"Äiti's"_s, {askel(u"5"_s)}));
    const QList<sarjaajastintietokanta::Tallennettu> tallennetut = sarjaajastintietokanta::sarjat(app);
    ASSERT_EQ(tallennetut.size(), 2);
    EXPECT_LT(tallennetut[0].id, tallennetut[1].id);
    EXPECT_EQ(tallennetut[0].nimi, u"Äiti's"_s);

    const auto avattu = sarjaajastintietokanta::avaa(app, tallennetut[0]);
    ASSERT_TRUE(avattu);
    EXPECT_EQ(avattu->nimi, u"Äiti's"_s);
    EXPECT_EQ(avattu->askeleet, sarja);

    EXPECT_TRUE(sarjaajastintietokanta::poista(app, tallennetut[0]));
    ASSERT_EQ(sarjaajastintietokanta::sarjat(app).size(), 1);
    EXPECT_EQ(sarjaajastintietokanta::sarjat(app)[0].id, tallennetut[1].id);
    // Opening a series that was deleted gives no value, and it does so without a message, as the
    // check below shows.
    EXPECT_FALSE(sarjaajastintietokanta::avaa(app, tallennetut[0]));
    EXPECT_TRUE(viestit.isEmpty());
    platform::dialogs::setHandler({});
}

// SQLite gives a deleted series' ID to the next one saved: a series listed before neither opens
// nor deletes the one saved under its ID since.
TEST(SarjaAjastinTietokantaTest, AListedSeriesReachesNoLaterOneGivenItsId)
{
    platform::dialogs::setHandler([](const platform::dialogs::Message &) {
        return platform::dialogs::Button::Action;
    });
    App app;
    ASSERT_TRUE(sarjaajastintietokanta::tallenna(app, u"Aamu"_s, {askel(u"60"_s)}));
    // value(0) gives an empty entry if the list is empty, where an index would end the program.
    const sarjaajastintietokanta::Tallennettu aamu = sarjaajastintietokanta::sarjat(app).value(0);
    ASSERT_TRUE(sarjaajastintietokanta::poista(app, aamu));
    ASSERT_TRUE(sarjaajastintietokanta::tallenna(app, u"Ilta"_s, {askel(u"30"_s)}));
    const QList<sarjaajastintietokanta::Tallennettu> nyt = sarjaajastintietokanta::sarjat(app);
    ASSERT_EQ(nyt.size(), 1);
    // The case rests on the ID really being reused; without that the checks below would pass and
    // prove nothing.
    ASSERT_EQ(nyt[0].id, aamu.id);

    EXPECT_FALSE(sarjaajastintietokanta::avaa(app, aamu));
    // Deleting what is already gone counts as done. That the one row is still there shows that
    // Ilta, now holding the ID, was not hit.
    EXPECT_TRUE(sarjaajastintietokanta::poista(app, aamu));
    ASSERT_EQ(sarjaajastintietokanta::sarjat(app).size(), 1);
    EXPECT_EQ(sarjaajastintietokanta::avaa(app, nyt[0])->nimi, u"Ilta"_s);
    platform::dialogs::setHandler({});
}
