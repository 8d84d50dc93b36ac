// A year's transfer written into the desktop's calendar: Evolution Data Server on a private
// session bus, a local calendar.

#include "common/edsbus.h"
#include "platform/calendarstore.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

QByteArray day(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s).toLatin1();
}

QByteArray allDay(const QByteArray &uid, const QByteArray &summary, const QDate &start, const QDate &end)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20251201T080000Z\r\nSUMMARY:" + summary + "\r\nDTSTART;VALUE=DATE:" + day(start)
        + "\r\nDTEND;VALUE=DATE:" + day(end) + "\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

// What a transfer of 2026 sends: 53 week items and 312 name-day items for whole days, and 300
// timed events in Helsinki time with an alarm 15 minutes before.
QList<QByteArray> yearOfItems()
{
    QList<QByteArray> items;
    const QDate firstMonday(2025, 12, 29);
    for (int week = 0; week < 53; ++week) {
        const QDate monday = firstMonday.addDays(7 * week);
        items.append(allDay("viikko-" + QByteArray::number(week + 1), "Viikko " + QByteArray::number(week + 1), monday, monday.addDays(7)));
    }
    for (int i = 0; i < 312; ++i) {
        const QDate date = QDate(2026, 1, 1).addDays(i);
        items.append(allDay("nimipaiva-" + day(date), "Nimipäivä: Aino, Aini, Aina", date, date.addDays(1)));
    }
    for (int i = 0; i < 300; ++i) {
        const QByteArray date = day(QDate(2026, 1, 2).addDays(i));
        items.append("BEGIN:VEVENT\r\nUID:tapahtuma-" + QByteArray::number(i) + "\r\nDTSTAMP:20251201T080000Z\r\nSUMMARY:Tapaaminen " + QByteArray::number(i)
            + "\r\nDESCRIPTION:Asialista\\, liitteet\r\nDTSTART;TZID=Europe/Helsinki:" + date + "T093000\r\nDTEND;TZID=Europe/Helsinki:" + date
            + "T104500\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Tapaaminen\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n");
    }
    return items;
}

std::optional<platform::calendarstore::Result> writeAndWait(const QString &title, const QList<QByteArray> &items)
{
    QEventLoop loop;
    std::optional<platform::calendarstore::Result> answer;
    // The answer is queued, so it cannot come before the loop runs.
    platform::calendarstore::write(title, items, &loop, [&answer, &loop](const platform::calendarstore::Result &result) {
        answer = result;
        loop.quit();
    });
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    loop.exec();
    return answer;
}

// One bus for the run; the calendar factory is started before the first measured write.
testing_support::EdsBus &bus()
{
    static const std::unique_ptr<testing_support::EdsBus> running = [] {
        auto made = std::make_unique<testing_support::EdsBus>();
        if (made->isRunning() && !made->createCalendar(u"Lämmittely"_s).isEmpty()) {
            writeAndWait(u"Lämmittely"_s, {allDay("lammittely", "Lämmittely", QDate(2026, 1, 1), QDate(2026, 1, 2))});
        }
        return made;
    }();
    return *running;
}

// Goal: within 3 s. Argument 0: into an empty calendar (all created); 1: over the same items
// again (all modified), as every later automatic transfer does.
void BM_CalendarStoreWritesAYear(benchmark::State &state)
{
    if (!bus().isRunning()) {
        state.SkipWithError("no private bus with Evolution Data Server");
        return;
    }
    const QList<QByteArray> items = yearOfItems();
    int calendar = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString title = u"Orvelia kalenteri %1 %2"_s.arg(state.range(0)).arg(++calendar);
        if (bus().createCalendar(title).isEmpty() || (state.range(0) == 1 && !writeAndWait(title, items))) {
            state.SkipWithError("the calendar could not be made");
            return;
        }
        state.ResumeTiming();
        const std::optional<platform::calendarstore::Result> result = writeAndWait(title, items);
        if (!result || result->failure != platform::calendarstore::Failure::None || result->created + result->modified != items.size()) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_CalendarStoreWritesAYear)->ArgName("again")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
