#include "store/halytykset.h"

#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "state/app.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>

using namespace Qt::StringLiterals;
using store::Halytykset;
using store::Tapahtumavarasto;

namespace
{

// An entry with its eight fields: start, text, reminder, sound, lead, duration, id, description.
QString entry(const QString &start, const QString &text, const QString &reminder = u"1"_s, const QString &lead = u"15"_s, const QString &sound = u"0"_s)
{
    return start + u"†"_s + text + u"†"_s + reminder + u"†"_s + sound + u"†"_s + lead + u"†PT1H†id-"_s + text + u"†"_s;
}

QString line(const QString &key, const QStringList &entries, const QString &message = QString())
{
    return key + u"¶"_s + message + u"¶"_s + entries.join(u"‡"_s);
}

QStringList texts(const Halytykset &list)
{
    QStringList result;
    for (const KalenteriAlarmLuokka &a : list.tapahtumat()) {
        result.append(a.summarySyote);
    }
    return result;
}

struct Store {
    Tapahtumavarasto varasto;
    Halytykset halytykset;
    QStringList given;

    void add(const QString &text)
    {
        ASSERT_TRUE(varasto.sijoitaTapahtumatekstiVarastoon(text));
    }
    void build()
    {
        halytykset.TeeHalytysTapahtumat(varasto);
    }
    void tick()
    {
        halytykset.laskeHalytysHetki(varasto, [this](const KalenteriAlarmLuokka &a) {
            given.append(a.summarySyote);
        });
    }
};

} // namespace

TEST(Halytykset, BuildsTodaysAndTomorrowsReminders)
{
    struct Case {
        const char *name;
        QDateTime now;
        QStringList lines;
        QStringList alarms;
    };
    const Case cases[] = {
        {"empty store", at(2024, 3, 5), {}, {}},
        {"the day after tomorrow", at(2024, 3, 5), {line(u"20240307"_s, {entry(u"10:00"_s, u"Later"_s)})}, {}},
        {"reminder flags",
            at(2024, 3, 5),
            {line(u"20240305"_s, {entry(u"08:00"_s, u"A"_s), entry(u"09:00"_s, u"Off"_s, u"0"_s), entry(u"10:00"_s, u"B"_s)})},
            {u"A"_s, u"B"_s}},
        {"tomorrow after today",
            at(2024, 3, 5),
            {line(u"20240306"_s, {entry(u"07:00"_s, u"T1"_s), entry(u"08:00"_s, u"T2"_s), entry(u"09:00"_s, u"T3"_s)}),
                line(u"20240305"_s, {entry(u"23:00"_s, u"Today"_s)})},
            {u"Today"_s, u"T1"_s, u"T2"_s, u"T3"_s}},
        {"message only", at(2024, 3, 5), {line(u"20240305"_s, {}, u"Hello"_s)}, {}},
        {"new year's eve takes 1 January", at(2024, 12, 31), {line(u"20250101"_s, {entry(u"10:00"_s, u"New year"_s)})}, {u"New year"_s}},
        {"seven fields do not stop the build",
            at(2024, 3, 5),
            {line(u"20240305"_s, {u"08:00†Short†1†0†5†PT1H†id"_s, entry(u"09:00"_s, u"After"_s)})},
            {u"Short"_s, u"After"_s}},
        {"a long lead brings a later event in", at(2024, 3, 5), {line(u"20240308"_s, {entry(u"10:00"_s, u"Far"_s, u"1"_s, u"4320"_s)})}, {u"Far"_s}},
        {"any flag above zero is on, on a later day too",
            at(2024, 3, 5),
            {line(u"20240305"_s, {entry(u"10:00"_s, u"Half"_s, u"0.5"_s)}), line(u"20240308"_s, {entry(u"10:00"_s, u"FarHalf"_s, u"0.5"_s, u"4320"_s)})},
            {u"Half"_s, u"FarHalf"_s}},
        {"a later day's third entry is the one whose lead reaches today",
            at(2024, 3, 5),
            {line(u"20240309"_s, {entry(u"08:00"_s, u"Off"_s, u"0"_s, u"10000"_s), entry(u"09:00"_s, u"NotYet"_s), entry(u"10:00"_s, u"Due"_s, u"1"_s, u"5760"_s)})},
            {u"Due"_s}},
        {"a later day's empty and short entries are passed over",
            at(2024, 3, 5),
            {line(u"20240308"_s, {QString(), u"10:00†Short†1"_s, u"9:00†Odd†1†0†4320"_s, entry(u"10:00"_s, u"Lead"_s, u"1"_s, u"4320"_s)})},
            {u"Lead"_s}},
        {"yesterday's late event still in its window",
            at(2024, 3, 5, 0, 5),
            {line(u"20240304"_s, {entry(u"23:58"_s, u"Late"_s, u"1"_s, u"5"_s), entry(u"20:00"_s, u"Past"_s)})},
            {u"Late"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock(c.now);
        Store s;
        for (const QString &l : c.lines) {
            s.add(l);
        }
        s.build();
        EXPECT_EQ(texts(s.halytykset), c.alarms);
    }
}

TEST(Halytykset, AlarmFields)
{
    TestClock clock(at(2024, 3, 5, 12, 0));
    Store s;
    s.add(line(u"20240306"_s, {u"00:10†Train†1†1†30†PT2H†ID-1|&hFF0000†two\\nlines"_s, u"09:00†NoMoment†1†0††PT1H†id2†"_s}));
    s.build();
    ASSERT_EQ(s.halytykset.tapahtumat().size(), 2);
    const KalenteriAlarmLuokka &a = s.halytykset.tapahtumat().at(0);
    EXPECT_EQ(a.summarySyote, u"Train"_s);
    EXPECT_EQ(a.kuvausSyote, u"two\nlines"_s);
    EXPECT_EQ(a.Aloitusaika, u"00:10"_s);
    EXPECT_EQ(a.Kestoaika, u"PT2H"_s);
    EXPECT_TRUE(a.AaniHalytysPaalla);
    EXPECT_EQ(a.EtukateenMInuutit, 30);
    EXPECT_EQ(a.HalytysTehty, 0);
    EXPECT_EQ(a.HalytysAika, platform::Date(2024, 3, 5, 23, 40));
    EXPECT_EQ(a.tunniste, u"ID-1"_s);
    EXPECT_FALSE(s.halytykset.tapahtumat().at(1).HalytysAika.has_value());
}

TEST(Halytykset, FiresAtTheFirstTickAfterItsMoment)
{
    TestClock clock(at(2024, 3, 5, 9, 44, 58));
    Store s;
    s.add(line(u"20240305"_s, {entry(u"10:00"_s, u"Dentist"_s), entry(u"10:00"_s, u"Also"_s)}));
    s.build();
    s.tick();
    clock.addSecs(2);
    s.tick();
    EXPECT_TRUE(s.given.isEmpty());
    clock.addSecs(1);
    s.tick();
    EXPECT_EQ(s.given, (QStringList {u"Also"_s, u"Dentist"_s}));
    clock.addSecs(1);
    s.tick();
    EXPECT_EQ(s.given.size(), 2);
}

TEST(Halytykset, ARebuildNeverGivesAReminderAgain)
{
    TestClock clock(at(2024, 3, 5, 9, 46));
    Store s;
    s.add(line(u"20240305"_s, {entry(u"10:00"_s, u"Dentist"_s)}));
    s.build();
    s.tick();
    ASSERT_EQ(s.given, QStringList {u"Dentist"_s});

    clock.addSecs(120);
    s.add(line(u"20240305"_s, {entry(u"11:00"_s, u"Other"_s, u"1"_s, u"0"_s)}));
    s.build();
    s.tick();
    EXPECT_EQ(s.given, QStringList {u"Dentist"_s});
}

TEST(Halytykset, AnEditedTimeIsANewReminder)
{
    TestClock clock(at(2024, 3, 5, 9, 46));
    Store s;
    s.add(line(u"20240305"_s, {entry(u"10:00"_s, u"Dentist"_s)}));
    s.build();
    s.tick();
    ASSERT_TRUE(s.varasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(line(u"20240305"_s, {entry(u"10:01"_s, u"Dentist"_s)}))));
    s.build();
    clock.addSecs(1);
    s.tick();
    EXPECT_EQ(s.given.size(), 2);
}

TEST(Halytykset, TooLateNeverFires)
{
    TestClock clock(at(2024, 3, 5, 10, 20));
    Store s;
    s.add(line(u"20240305"_s, {entry(u"10:00"_s, u"Missed"_s), entry(u"10:10"_s, u"StillOpen"_s)}));
    s.build();
    s.tick();
    EXPECT_EQ(s.given, QStringList {u"StillOpen"_s});
}

// A negative lead, as a calendar file's reminder after the start gives, rings after the start:
// from its moment to 15 minutes after it, never before.
TEST(Halytykset, AReminderAfterTheStartRingsAfterTheStart)
{
    struct Case {
        const char *name;
        QDateTime now;
        bool rings;
    };
    const Case cases[] = {
        {"at the start", at(2024, 3, 5, 10, 0, 1), false},
        {"just before its moment", at(2024, 3, 5, 11, 59, 59), false},
        {"just after its moment", at(2024, 3, 5, 12, 0, 1), true},
        {"14 minutes after it", at(2024, 3, 5, 12, 14), true},
        {"16 minutes after it", at(2024, 3, 5, 12, 16), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock(c.now);
        Store s;
        s.add(line(u"20240305"_s, {entry(u"10:00"_s, u"Later"_s, u"1"_s, u"-120"_s)}));
        s.build();
        s.tick();
        EXPECT_EQ(s.given, c.rings ? QStringList {u"Later"_s} : QStringList());
    }
}

// Left running for days, the list follows the date by itself.
TEST(Halytykset, RebuildsAtMidnight)
{
    TestClock clock(at(2024, 3, 5, 23, 59, 59));
    Store s;
    s.add(line(u"20240307"_s, {entry(u"00:20"_s, u"DayAfterTomorrow"_s, u"1"_s, u"10"_s)}));
    s.add(line(u"20240308"_s, {entry(u"08:00"_s, u"Friday"_s, u"1"_s, u"0"_s)}));
    s.build();
    EXPECT_TRUE(texts(s.halytykset).isEmpty());
    clock.addSecs(2);
    s.tick();
    EXPECT_EQ(texts(s.halytykset), QStringList {u"DayAfterTomorrow"_s});
    clock.set(at(2024, 3, 7, 0, 10, 30));
    s.tick();
    EXPECT_EQ(s.given, QStringList {u"DayAfterTomorrow"_s});
    clock.set(at(2024, 3, 8, 8, 0, 1));
    s.tick();
    EXPECT_EQ(s.given, (QStringList {u"DayAfterTomorrow"_s, u"Friday"_s}));
}

// A rebuild passes over the later records it has read before, unless they changed.
TEST(Halytykset, ARebuildReadsAChangedLaterRecordAgain)
{
    TestClock clock(at(2024, 3, 5, 8, 0));
    Store s;
    s.add(line(u"20240310"_s, {entry(u"10:00"_s, u"Far"_s, u"1"_s, u"15"_s)}));
    s.add(line(u"20240320"_s, {entry(u"10:00"_s, u"Other"_s, u"1"_s, u"15"_s)}));
    s.build();
    EXPECT_TRUE(texts(s.halytykset).isEmpty());

    // The lead grows to eight days: the alarm falls due tomorrow.
    ASSERT_TRUE(s.varasto.poistaTapahtumamerkinta(u"20240310"));
    s.add(line(u"20240310"_s, {entry(u"10:00"_s, u"Far"_s, u"1"_s, u"11520"_s)}));
    s.build();
    EXPECT_EQ(texts(s.halytykset), QStringList {u"Far"_s});
    s.build();
    EXPECT_EQ(texts(s.halytykset), QStringList {u"Far"_s});

    ASSERT_TRUE(s.varasto.poistaTapahtumamerkinta(u"20240310"));
    s.add(line(u"20240310"_s, {entry(u"10:00"_s, u"Far"_s, u"1"_s, u"15"_s)}));
    s.build();
    EXPECT_TRUE(texts(s.halytykset).isEmpty());

    // Time brings a record read before into reach.
    clock.set(at(2024, 3, 19, 8, 0));
    s.build();
    EXPECT_EQ(texts(s.halytykset), QStringList {u"Other"_s});
}

// The rebuild after each single change gives what a whole build from the store gives.
TEST(Halytykset, ARebuildAfterOneChangeGivesWhatAWholeBuildGives)
{
    TestClock clock(at(2024, 3, 5, 8, 0));
    App app;
    Tapahtumavarasto &varasto = app.tapahtumavarasto;
    ASSERT_TRUE(varasto.sijoitaTapahtumatekstiVarastoon(line(u"20240305"_s, {entry(u"10:00"_s, u"Today"_s)}) + u"\n"_s
        + line(u"20240310"_s, {entry(u"10:00"_s, u"Far"_s)}) + u"\n"_s + line(u"20240320"_s, {entry(u"10:00"_s, u"Farther"_s)})));
    struct Muutos {
        const char *name;
        std::function<void()> tee;
        QStringList alarms;
    };
    const Muutos muutokset[] = {
        {"a far record's lead grows to reach tomorrow",
            [&varasto] {
                varasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(line(u"20240310"_s, {entry(u"10:00"_s, u"Far"_s, u"1"_s, u"11520"_s)})));
            },
            {u"Today"_s, u"Far"_s}},
        {"another far record changes without coming near",
            [&varasto] {
                varasto.sijoitaTapahtumatekstiVarastoon(line(u"20240320"_s, {entry(u"11:00"_s, u"More"_s)}));
            },
            {u"Today"_s, u"Far"_s}},
        {"the lead shrinks again",
            [&varasto] {
                varasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(line(u"20240310"_s, {entry(u"10:00"_s, u"Far"_s)})));
            },
            {u"Today"_s}},
        {"tomorrow gets a reminder",
            [&varasto] {
                varasto.sijoitaTapahtumatekstiVarastoon(line(u"20240306"_s, {entry(u"09:00"_s, u"Tomorrow"_s)}));
            },
            {u"Today"_s, u"Tomorrow"_s}},
        {"today's record removed",
            [&varasto] {
                varasto.poistaTapahtumamerkinta(u"20240305");
            },
            {u"Tomorrow"_s}},
        {"a far record moved to tomorrow",
            [&varasto] {
                varasto.paivitaTapahtumaRivi(u"20240320", store::PaivaTietue::purettu(line(u"20240306"_s, {entry(u"12:00"_s, u"Moved"_s)})));
            },
            {u"Tomorrow"_s, u"Moved"_s}},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.name);
        m.tee();
        Halytykset kokonaan;
        kokonaan.TeeHalytysTapahtumat(varasto);
        EXPECT_EQ(texts(app.HalytysTapahtumat), m.alarms);
        EXPECT_EQ(texts(kokonaan), m.alarms);
    }
}

// App rebuilds the alarms after every change of the store, from whichever window it came.
TEST(Halytykset, AppRebuildsOnEveryStoreChange)
{
    TestClock clock(at(2024, 3, 5, 8, 0));
    App app;
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(line(u"20240305"_s, {entry(u"10:00"_s, u"A"_s)})));
    EXPECT_EQ(texts(app.HalytysTapahtumat), QStringList {u"A"_s});
    ASSERT_TRUE(app.tapahtumavarasto.poistaTapahtumamerkinta(u"20240305"));
    EXPECT_TRUE(app.HalytysTapahtumat.tapahtumat().isEmpty());
}

// A delivery that changes the store (and so rebuilds the list) during the check is safe.
TEST(Halytykset, DeliveryMayChangeTheStore)
{
    TestClock clock(at(2024, 3, 5, 9, 50));
    App app;
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(line(u"20240305"_s, {entry(u"10:00"_s, u"A"_s), entry(u"10:00"_s, u"B"_s)})));
    QStringList given;
    app.HalytysTapahtumat.laskeHalytysHetki(app.tapahtumavarasto, [&](const KalenteriAlarmLuokka &a) {
        given.append(a.summarySyote);
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(line(u"20240305"_s, {}, u"note"_s)));
    });
    app.HalytysTapahtumat.laskeHalytysHetki(app.tapahtumavarasto, [&](const KalenteriAlarmLuokka &a) {
        given.append(a.summarySyote);
    });
    EXPECT_EQ(given, (QStringList {u"A"_s, u"B"_s}));
}

// Ticked once a second through a change of summer time and rebuilt every minute (as a change of
// the store does), each reminder comes once, its lead real minutes before the start: in the
// repeated autumn hour on its first pass, in the skipped spring hour when the clock has passed it.
TEST(Halytykset, ChangesOfSummerTimeGiveEachReminderOnceThroughRebuilds)
{
    struct Case {
        const char *name;
        QString key;
        QString start;
        QString lead;
        QDateTime given;
    };
    const auto utc = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2027, month, day), QTime(hour, minute, 1), QTimeZone::utc());
    };
    const Case cases[] = {
        {"skipped in spring", u"20270328"_s, u"03:30"_s, u"0"_s, utc(3, 28, 1, 0)},
        {"its lead over the spring gap: 02:50 EET", u"20270328"_s, u"04:05"_s, u"15"_s, utc(3, 28, 0, 50)},
        {"repeated in autumn", u"20271031"_s, u"03:30"_s, u"0"_s, utc(10, 31, 0, 30)},
        {"its lead into the autumn hour's second pass", u"20271031"_s, u"04:10"_s, u"15"_s, utc(10, 31, 1, 55)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestClock clock(QDateTime(QDate::fromString(c.key, u"yyyyMMdd"_s), QTime(2, 0)));
        Store s;
        s.add(line(c.key, {entry(c.start, u"Night"_s, u"1"_s, c.lead)}));
        QList<QDateTime> given;
        for (int second = 0; second < 4 * 3600; ++second) {
            if (second % 60 == 0) {
                s.build();
            }
            s.halytykset.laskeHalytysHetki(s.varasto, [&given](const KalenteriAlarmLuokka &) {
                given.append(platform::clock::now());
            });
            clock.addSecs(1);
        }
        EXPECT_EQ(given, QList<QDateTime> {c.given});
    }
}

// Quit a minute after a reminder at 02:09 of an event at 02:10, started again at 02:23: the
// reminder is not given again, while another whose window is open comes.
TEST(Halytykset, AReminderGivenBeforeARestartIsNotGivenAgain)
{
    const QString muisti = testing_support::home() + u"/annetut.json"_s;
    TestClock clock(at(2027, 2, 3, 2, 9, 1));
    {
        Store s;
        s.halytykset.muistaAnnetut(muisti);
        s.add(line(u"20270203"_s, {entry(u"02:10"_s, u"Yolla"_s, u"1"_s, u"1"_s)}));
        s.tick();
        ASSERT_EQ(s.given, QStringList {u"Yolla"_s});
    }
    clock.set(at(2027, 2, 3, 2, 23));
    {
        Store s;
        s.add(line(u"20270203"_s, {entry(u"02:10"_s, u"Yolla"_s, u"1"_s, u"1"_s), entry(u"02:30"_s, u"Toinen"_s, u"1"_s, u"10"_s)}));
        s.build();
        s.halytykset.muistaAnnetut(muisti);
        s.tick();
        clock.addSecs(1);
        s.build();
        s.tick();
        EXPECT_EQ(s.given, QStringList {u"Toinen"_s});
    }
    // Without what the file keeps, the first run's reminder would come again.
    {
        Store s;
        s.add(line(u"20270203"_s, {entry(u"02:10"_s, u"Yolla"_s, u"1"_s, u"1"_s)}));
        s.tick();
        EXPECT_EQ(s.given, QStringList {u"Yolla"_s});
    }
}

TEST(Halytykset, ADamagedMemoryOfRemindersGivenRemembersNone)
{
    TestClock clock(at(2027, 2, 3, 9, 50));
    for (const QByteArray &bytes : {QByteArray("{\"annetut\": [{\"avain\": 7}, \"x\", {\"loppuu\": \"z\"}"), QByteArray("\xff\xfe"), QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        const QString muisti = testing_support::fileInHome(u"annetut.json"_s, bytes);
        Store s;
        s.halytykset.muistaAnnetut(muisti);
        s.add(line(u"20270203"_s, {entry(u"10:00"_s, u"Dentist"_s)}));
        s.tick();
        EXPECT_EQ(s.given, QStringList {u"Dentist"_s});
    }
}
