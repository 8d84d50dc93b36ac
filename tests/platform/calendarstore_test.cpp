/*
 * Checks calendarstore::write by sending it lists of iCalendar events and then reading the
 * calendars back through a separate connection object, so the reported counts are compared with
 * what was stored. Tests on the fixture get a fresh bus, set up a target calendar where they need
 * one, write through the event loop, and look at items, calendars or the failure code. The answer
 * comes through a callback bound to a context object, so a test has to run the event loop before
 * it can read it. The last two tests use no bus: one points the session address at nothing, the
 * other replaces the store with a handler.
 */
#include "platform/calendarstore.h"

#include "common/edsbus.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "common/wait.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

namespace calendarstore = platform::calendarstore;
using testing_support::EdsBus;
using testing_support::EdsItem;

namespace
{

const QString kalenteri = QStringLiteral("Orvelia kalenteri");

// Dates are yyyyMMdd without a zone, and the end is the first day no longer covered: 20261216 to
// 20261217 is one day, 20261214 to 20261221 is the seven days of a week.
QByteArray allDay(const QByteArray &uid, const QByteArray &summary, const QByteArray &start, const QByteArray &end)
{
    return QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20261201T080000Z\r\nSUMMARY:" + summary + "\r\nDTSTART;VALUE=DATE:" + start
        + "\r\nDTEND;VALUE=DATE:" + end + "\r\nEND:VEVENT\r\n";
}

// Times are local to the named zone, as in 20261216T093000. The text refers to Europe/Helsinki
// without carrying a definition of it, so the calendar has to get the definition some other way. A
// null trigger leaves the alarm out.
QByteArray timed(const char *uid, const char *summary, const char *start, const char *end, const char *trigger = nullptr)
{
    QByteArray text = QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20261201T080000Z\r\nSUMMARY:" + summary
        + "\r\nDTSTART;TZID=Europe/Helsinki:" + start + "\r\nDTEND;TZID=Europe/Helsinki:" + end + "\r\n";
    if (trigger) {
        // The alarm goes in before END:VEVENT, as it must be nested inside its event. A trigger
        // such as -PT15M counts from the start of the event.
        text += QByteArray("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:") + summary + "\r\nTRIGGER:" + trigger + "\r\nEND:VALARM\r\n";
    }
    return text + "END:VEVENT\r\n";
}

// What a transfer sends: week and name-day items for whole days, timed events with an alarm.
const QList<QByteArray> transfer = {
    allDay("viikko-2026-51", "Viikko 51", "20261214", "20261221"),
    allDay("nimipaiva-2026-12-16", "Auli, Aulikki", "20261216", "20261217"),
    timed("tapahtuma-1", "Hammaslääkäri: tarkastus", "20261216T093000", "20261216T104500", "-PT15M"),
    timed("tapahtuma-2", "Juhannusjuhla", "20260619T180000", "20260619T230000"),
};

// The answer of one write, run through the event loop as the program runs it.
std::optional<calendarstore::Result> writeAndWait(const QString &title, const QList<QByteArray> &events)
{
    // The context ends with this function, so an answer that comes after the wait has given up is
    // dropped and does not write into the answer variable that is gone by then.
    QObject context;
    std::optional<calendarstore::Result> answer;
    calendarstore::write(title, events, &context, [&answer](const calendarstore::Result &result) {
        answer = result;
    });
    // The result of the wait is not used: after a timeout the optional is still empty, and callers
    // test has_value() before they read from it.
    testing_support::waitFor(
        [&answer] {
            return answer.has_value();
        },
        120'000);
    return answer;
}

QStringList summaries(const QList<EdsItem> &items)
{
    QStringList found;
    for (const EdsItem &item : items) {
        found.append(item.summary);
    }
    return found;
}

// Starts and stops one bus for each test, so calendars and items made in one test are not there in
// the next.
class CalendarStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus = std::make_unique<EdsBus>();
        // A fatal failure here skips the test body, but TearDown still runs. The pointer is set
        // before the check, so TearDown can use it either way.
        ASSERT_TRUE(bus->isRunning()) << bus->error().toStdString();
    }
    void TearDown() override
    {
        // Stopped explicitly while the object still exists, so that a failed stop can report its
        // error; the destructor alone could not fail the test.
        EXPECT_TRUE(bus->stop()) << bus->error().toStdString();
        bus.reset();
    }

    // A calendar "Muu" with one event, and one event in the built-in calendar: neither may change.
    void makeOtherCalendars()
    {
        muu = bus->createCalendar(QStringLiteral("Muu"));
        ASSERT_FALSE(muu.isEmpty()) << bus->error().toStdString();
        ASSERT_TRUE(bus->addEvents(muu, {timed("muu-1", "Kuoroharjoitus", "20261216T180000", "20261216T200000", "-PT1H")})) << bus->error().toStdString();
        ASSERT_TRUE(bus->addEvents(EdsBus::builtinCalendar(), {allDay("oma-1", "Oma merkintä", "20261216", "20261217")})) << bus->error().toStdString();
        // The snapshots come after both events are in and before the tests make or write their
        // target, so a later difference comes from what the test did.
        muuBefore = bus->items(muu);
        builtinBefore = bus->items(EdsBus::builtinCalendar());
        calendarsBefore = bus->calendars();
        // One item in each calendar ensures that the later comparison is not one of two empty
        // lists, which would pass whatever happened.
        ASSERT_EQ(muuBefore.size(), 1);
        ASSERT_EQ(builtinBefore.size(), 1);
    }

    void expectOtherCalendarsUnchanged()
    {
        // Compares the full text of the items and not single fields, so a change to any property
        // shows, the alarm of "muu-1" included.
        const auto texts = [](const QList<EdsItem> &items) {
            QList<QByteArray> found;
            for (const EdsItem &item : items) {
                found.append(item.text);
            }
            return found;
        };
        EXPECT_EQ(texts(bus->items(muu)), texts(muuBefore));
        EXPECT_EQ(texts(bus->items(EdsBus::builtinCalendar())), texts(builtinBefore));
    }

    std::unique_ptr<EdsBus> bus;
    // The identifier that createCalendar returned, not the title; empty until makeOtherCalendars
    // has run.
    QString muu;
    QList<EdsItem> muuBefore;
    QList<EdsItem> builtinBefore;
    QStringList calendarsBefore;
};

TEST_F(CalendarStore, ItemsWrittenReadBackWithTheirTimesAndAlarms)
{
    const QString target = bus->createCalendar(kalenteri);
    ASSERT_FALSE(target.isEmpty()) << bus->error().toStdString();

    const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, transfer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, calendarstore::Failure::None) << result->detail.toStdString();
    EXPECT_EQ(result->created, 4);
    EXPECT_EQ(result->modified, 0);

    struct Expected {
        const char *uid;
        const char *summary;
        const char *start;
        // Empty for a whole-day item, which has a date and no zone.
        const char *startZone;
        const char *end;
        const char *endZone;
        // Seconds from the start of the event, negative before it: -PT15M is -15 * 60 = -900.
        QList<int> alarms;
    };
    // In UID order, not in the order of the transfer, because the rows are compared with the items
    // by position. A new row has to go in at its sorted place.
    const Expected expected[] = {
        {"nimipaiva-2026-12-16", "Auli, Aulikki", "20261216", "", "20261217", "", {}},
        {"tapahtuma-1", "Hammaslääkäri: tarkastus", "20261216T093000", "Europe/Helsinki", "20261216T104500", "Europe/Helsinki", {-900}},
        {"tapahtuma-2", "Juhannusjuhla", "20260619T180000", "Europe/Helsinki", "20260619T230000", "Europe/Helsinki", {}},
        {"viikko-2026-51", "Viikko 51", "20261214", "", "20261221", "", {}},
    };
    const QList<EdsItem> items = bus->items(target);
    // Fatal, because the loop below indexes expected by the number of items read and would run
    // past its end if there were more.
    ASSERT_EQ(items.size(), std::size(expected)) << bus->error().toStdString();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Expected &row = expected[i];
        SCOPED_TRACE(row.uid);
        EXPECT_EQ(items[i].uid, QString::fromUtf8(row.uid));
        EXPECT_EQ(items[i].summary, QString::fromUtf8(row.summary));
        EXPECT_EQ(items[i].start, QString::fromUtf8(row.start));
        EXPECT_EQ(items[i].startZone, QString::fromUtf8(row.startZone));
        EXPECT_EQ(items[i].end, QString::fromUtf8(row.end));
        EXPECT_EQ(items[i].endZone, QString::fromUtf8(row.endZone));
        EXPECT_EQ(items[i].alarmTriggers, row.alarms);
    }

    // The calendar holds the zone under the name the items use, with Helsinki's summer time.
    const QByteArray zone = bus->zone(target, QStringLiteral("Europe/Helsinki"));
    EXPECT_TRUE(zone.contains("TZID:Europe/Helsinki")) << zone.toStdString();
    // The June event falls under this offset, the December one under +0200, so a definition with
    // winter time alone would not do.
    EXPECT_TRUE(zone.contains("TZOFFSETTO:+0300")) << zone.toStdString();
}

// UTC needs no definition and libical has none for an unknown name: the items still go in (the
// store reads a zone it cannot resolve as UTC).
TEST_F(CalendarStore, ZonesWithoutADefinitionDoNotFailTheWrite)
{
    const QString target = bus->createCalendar(kalenteri);
    ASSERT_FALSE(target.isEmpty()) << bus->error().toStdString();
    QList<QByteArray> events
        = {timed("utc", "UTC", "20261216T093000", "20261216T100000"), timed("tuntematon", "Tuntematon", "20261216T093000", "20261216T100000")};
    // Replaces every occurrence, so both the start and the end of the event change zone.
    events[0].replace("Europe/Helsinki", "UTC");
    events[1].replace("Europe/Helsinki", "Europe/Nowhere");

    const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, events);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, calendarstore::Failure::None) << result->detail.toStdString();
    EXPECT_EQ(result->created, 2);
    const QList<EdsItem> items = bus->items(target);
    ASSERT_EQ(items.size(), 2);
    // Items come back in UID order, so "tuntematon" is at 0 and "utc" at 1, the reverse of the
    // list written. The prefix check accepts a start with or without a UTC mark after the time.
    EXPECT_TRUE(items[0].start.startsWith(QStringLiteral("20261216T093000"))) << items[0].text.toStdString();
    EXPECT_EQ(items[1].start, QStringLiteral("20261216T093000"));
    EXPECT_EQ(items[1].startZone, QStringLiteral("UTC"));
}

TEST_F(CalendarStore, WritesIntoTheTitledCalendarOnly)
{
    makeOtherCalendars();
    const QString target = bus->createCalendar(kalenteri);
    ASSERT_FALSE(target.isEmpty()) << bus->error().toStdString();

    const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, transfer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, calendarstore::Failure::None) << result->detail.toStdString();
    EXPECT_EQ(bus->items(target).size(), transfer.size());
    expectOtherCalendarsUnchanged();
    // The snapshot was taken before the target was made, so one more calendar is the target itself
    // and the write added none.
    EXPECT_EQ(bus->calendars().size(), calendarsBefore.size() + 1);
}

// Batches of 200: the second write of 450 items meets 300 known UIDs across batch borders.
TEST_F(CalendarStore, SecondWriteOfTheSameUidsModifiesInsteadOfAdding)
{
    const QString target = bus->createCalendar(kalenteri);
    ASSERT_FALSE(target.isEmpty()) << bus->error().toStdString();
    // The UID depends on the index alone, so a longer list repeats all UIDs of a shorter one,
    // while the summary tells which write an item came from. Each item is one day: index 0 runs
    // from 20260101 to 20260102.
    const auto items = [](int count, const QByteArray &summary) {
        QList<QByteArray> events;
        for (int i = 0; i < count; ++i) {
            const QDate day = QDate(2026, 1, 1).addDays(i);
            events.append(
                allDay("kohde-" + QByteArray::number(i), summary, day.toString(u"yyyyMMdd").toLatin1(), day.addDays(1).toString(u"yyyyMMdd").toLatin1()));
        }
        return events;
    };

    const std::optional<calendarstore::Result> first = writeAndWait(kalenteri, items(300, "Ensimmäinen"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->failure, calendarstore::Failure::None) << first->detail.toStdString();
    EXPECT_EQ(first->created, 300);
    EXPECT_EQ(first->modified, 0);

    const std::optional<calendarstore::Result> second = writeAndWait(kalenteri, items(450, "Toinen"));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->failure, calendarstore::Failure::None) << second->detail.toStdString();
    // By batches of 200: the first has 200 known UIDs, the second 100 known and 100 new, the third
    // 50 new. That gives 150 created and 300 modified.
    EXPECT_EQ(second->created, 150);
    EXPECT_EQ(second->modified, 300);

    const QList<EdsItem> written = bus->items(target);
    // 450 items rather than 750 shows that the known UIDs were not added twice; no summary of the
    // first write may be left either.
    EXPECT_EQ(written.size(), 450);
    EXPECT_EQ(summaries(written).filter(QStringLiteral("Ensimmäinen")).size(), 0);
}

TEST_F(CalendarStore, MainThreadRunsWhileTheWriteDoes)
{
    ASSERT_FALSE(bus->createCalendar(kalenteri).isEmpty()) << bus->error().toStdString();
    QObject context;
    int ticks = 0;
    bool answered = false;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &context, [&ticks, &answered] {
        // Ticks after the answer do not count, since they say nothing about whether the loop ran
        // during the write.
        if (!answered) {
            ++ticks;
        }
    });
    timer.start();
    calendarstore::write(kalenteri, transfer, &context, [&answered](const calendarstore::Result &) {
        answered = true;
    });
    // A write that blocked would let the timer fire once at most before its answer.
    ASSERT_TRUE(testing_support::waitFor(
        [&answered] {
            return answered;
        },
        120'000));
    // Three is more than the single tick a blocking write could give, yet low enough for a quick
    // write to reach.
    EXPECT_GE(ticks, 3);
}

// Without a calendar of the title, the first write that has events makes one on this computer
// and writes into it alone; a later write finds it again and makes no second one.
TEST_F(CalendarStore, WithoutTheTitledCalendarALocalOneIsMadeForTheEvents)
{
    makeOtherCalendars();
    // Comes before the writes with events, while no calendar has the title; after them the title
    // would be found and NoCalendar could not be tested.
    const std::optional<calendarstore::Result> empty = writeAndWait(kalenteri, {});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->failure, calendarstore::Failure::NoCalendar) << "nothing to write makes nothing";
    EXPECT_EQ(bus->calendars(), calendarsBefore);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, transfer);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->failure, calendarstore::Failure::None) << result->detail.toStdString();
        // The first run creates all four items and the second modifies the same four, which shows
        // that it found the calendar made by the first.
        EXPECT_EQ(result->created, run == 0 ? int(transfer.size()) : 0);
        EXPECT_EQ(result->modified, run == 0 ? 0 : int(transfer.size()));
    }
    QStringList made = bus->calendars();
    for (const QString &before : std::as_const(calendarsBefore)) {
        // Takes out the calendars known before, so what is left is what the writes made.
        made.removeOne(before);
    }
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(bus->displayName(made.first()), kalenteri);
    EXPECT_EQ(bus->backend(made.first()), QStringLiteral("local"));
    EXPECT_EQ(summaries(bus->items(made.first())).size(), transfer.size());
    expectOtherCalendarsUnchanged();
}

// A calendar of the title that the user switched off is not written, nor made again beside it.
TEST_F(CalendarStore, ASwitchedOffCalendarOfTheTitleIsNeitherWrittenNorMadeAgain)
{
    // The empty second argument names no UID of its own, and false makes the calendar switched
    // off.
    const QString off = bus->createCalendar(kalenteri, {}, false);
    ASSERT_FALSE(off.isEmpty()) << bus->error().toStdString();
    const QStringList before = bus->calendars();
    const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, transfer);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, calendarstore::Failure::Disabled);
    EXPECT_EQ(bus->calendars(), before);
    EXPECT_TRUE(bus->items(off).isEmpty());
}

TEST_F(CalendarStore, TitleIgnoresCaseAndOfSeveralTheFirstBySourceUidWins)
{
    struct Case {
        const char *name;
        const char *title;
        // Made in this order; the one to be written into is the one with the smaller UID.
        std::array<std::pair<const char *, const char *>, 2> sources;
        const char *expected;
    };
    // The first row tells UID order from creation order: "kal-a" is made last and still wins over
    // "kal-b". The second needs case folding beyond ASCII, as Ä and ä must match. Both rows share
    // one bus, so their titles must differ.
    const Case cases[] = {
        {"earlier UID made last", "orvelia KALENTERI", {{{"kal-b", "ORVELIA KALENTERI"}, {"kal-a", "Orvelia kalenteri"}}}, "kal-a"},
        {"earlier UID made first", "Äidin kalenteri", {{{"aiti-1", "ÄIDIN KALENTERI"}, {"aiti-2", "äidin Kalenteri"}}}, "aiti-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[uid, title] : c.sources) {
            ASSERT_FALSE(bus->createCalendar(QString::fromUtf8(title), QString::fromUtf8(uid)).isEmpty()) << bus->error().toStdString();
        }
        // The second run must pick the same calendar again; had it picked the other, that one
        // would no longer be empty below.
        for (int run = 0; run < 2; ++run) {
            const std::optional<calendarstore::Result> result = writeAndWait(QString::fromUtf8(c.title), transfer);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->failure, calendarstore::Failure::None) << result->detail.toStdString();
        }
        for (const auto &[uid, title] : c.sources) {
            // The QByteArray makes this a comparison of the characters; two plain char pointers
            // would be compared by address.
            const bool chosen = QByteArray(uid) == c.expected;
            EXPECT_EQ(bus->items(QString::fromUtf8(uid)).size(), chosen ? transfer.size() : 0) << uid;
        }
    }
}

// Whether or not the calendar is there: an item that is not a whole VEVENT is named, and nothing is
// written or made.
TEST_F(CalendarStore, TextThatIsNotAnEventFailsTheWriteBeforeAnythingIsWritten)
{
    struct Case {
        const char *name;
        QByteArray text;
    };
    const Case cases[] = {
        {"not iCalendar", "Viikko 51"},
        {"a task", "BEGIN:VTODO\r\nUID:tehtava-1\r\nSUMMARY:Tehtävä\r\nEND:VTODO\r\n"},
        {"a start that is no time", "BEGIN:VEVENT\r\nUID:rikki-1\r\nSUMMARY:Rikki\r\nDTSTART:20261216T25\r\nEND:VEVENT\r\n"},
        {"cut short", "BEGIN:VEVENT\r\nUID:rikki-2\r\nSUMMARY:Rikki\r\n"},
        {"a title without a value", "BEGIN:VEVENT\r\nUID:rikki-3\r\nSUMMARY:\r\nDTSTART;VALUE=DATE:20261216\r\nEND:VEVENT\r\n"},
    };
    const QStringList before = bus->calendars();
    // The pass without the calendar has to come first, as it compares the calendar list with the
    // one from before the target was made.
    for (const bool calendarThere : {false, true}) {
        const QString target = calendarThere ? bus->createCalendar(kalenteri) : QString();
        ASSERT_EQ(target.isEmpty(), !calendarThere) << bus->error().toStdString();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(calendarThere ? "into the calendar" : "without the calendar");
            // The bad item goes last, behind four good ones, so a store that wrote items as it
            // checked them would leave some behind.
            const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, transfer + QList<QByteArray> {c.text});
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->failure, calendarstore::Failure::InvalidEvent);
            // Counted from zero: the four items of the transfer are 0 to 3, so the appended one is
            // 4.
            EXPECT_EQ(result->item, 4);
            EXPECT_EQ(result->created + result->modified, 0);
        }
        if (calendarThere) {
            EXPECT_TRUE(bus->items(target).isEmpty());
        } else {
            EXPECT_EQ(bus->calendars(), before) << "no calendar is made for a write that fails";
        }
    }
}

TEST_F(CalendarStore, AnswerForADestroyedContextIsDropped)
{
    const QString target = bus->createCalendar(kalenteri);
    ASSERT_FALSE(target.isEmpty()) << bus->error().toStdString();
    bool called = false;
    {
        // The inner block destroys the context before the event loop runs again, while the flag
        // that the callback refers to lives on until the end of the test.
        QObject window;
        calendarstore::write(kalenteri, transfer, &window, [&called](const calendarstore::Result &) {
            called = true;
        });
    }
    // The write itself goes on to its end; then the answer would have come.
    ASSERT_TRUE(testing_support::waitFor(
        [&] {
            return bus->items(target).size() == transfer.size();
        },
        120'000));
    // A further write keeps the event loop running until its own answer, which gives an answer of
    // the first write time to arrive before the flag is read.
    ASSERT_TRUE(writeAndWait(kalenteri, {}).has_value());
    EXPECT_FALSE(called);
}

// A program that ends by exit() from its event loop, which destroys no application object (Qt's
// X11 side ends it so when the display goes), ends its write first, which then is in the calendar.
TEST_F(CalendarStore, AWriteUnderWayAtExitIsFinished)
{
    const QString target = bus->createCalendar(kalenteri);
    ASSERT_FALSE(target.isEmpty()) << bus->error().toStdString();
    QProcess ohjelma;
    // Passes the output of the program on to that of the test, so its messages can be read when
    // the test fails.
    ohjelma.setProcessChannelMode(QProcess::ForwardedChannels);
    ohjelma.start(QStringLiteral(ORVELIA_CALENDARSTOREWRITER), {kalenteri});
    ASSERT_TRUE(ohjelma.waitForFinished(120'000));
    EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit);
    // Together with NormalExit, this tells the intended exit() with code 1 from a crash and from
    // an ordinary end with code 0.
    EXPECT_EQ(ohjelma.exitCode(), 1);
    EXPECT_EQ(summaries(bus->items(target)), QStringList {QStringLiteral("Kirjoitettu poistuttaessa")});
}

TEST(CalendarStoreService, MissingServiceIsNoService)
{
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // An address under the test home where no bus listens, so connecting fails whether or not the
    // machine has a session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + testing_support::home().toUtf8() + "/no-bus");
    const std::optional<calendarstore::Result> result = writeAndWait(kalenteri, transfer);
    // Put back before the first ASSERT, which would leave the function at once and let later tests
    // run with the dead address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", before);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->failure, calendarstore::Failure::NoService);
    EXPECT_FALSE(result->detail.isEmpty());
}

TEST(CalendarStoreHandler, AnswersThroughTheEventLoop)
{
    QString seenTitle;
    // -1 tells a handler that was never called from one called with an empty list.
    qsizetype seenEvents = -1;
    calendarstore::setHandler([&](const QString &title, const QList<QByteArray> &events) {
        seenTitle = title;
        seenEvents = events.size();
        // Counts that differ from each other and from the four events sent, so the checks below
        // show that the handler's own result arrived with neither count swapped.
        return calendarstore::Result {.failure = calendarstore::Failure::None, .created = 3, .modified = 1};
    });
    QObject context;
    std::optional<calendarstore::Result> answer;
    calendarstore::write(kalenteri, transfer, &context, [&answer](const calendarstore::Result &result) {
        answer = result;
    });
    // Even with a handler in place, write returns before the callback runs, so callers can rely on
    // one order of events.
    EXPECT_FALSE(answer.has_value());
    testing_support::waitFor([&answer] {
        return answer.has_value();
    });
    // The handler refers to local variables of this test, so it is removed before they go, and
    // before an ASSERT could return early.
    calendarstore::setHandler({});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(seenTitle, kalenteri);
    EXPECT_EQ(seenEvents, transfer.size());
    EXPECT_EQ(answer->created, 3);
    EXPECT_EQ(answer->modified, 1);
}

} // namespace
