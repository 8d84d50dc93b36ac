#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The system calendar store: Evolution Data Server, the calendar service behind GNOME Calendar
// and Evolution, reached through libecal-2.0. Nothing here blocks the caller: the work runs on a
// thread of its own with its own GLib main context, and the answer comes back on the thread of
// `context` (the main thread) through Qt's event loop.
namespace platform::calendarstore
{

enum class Failure {
    None,
    // No session bus, no registry or no calendar factory answered.
    NoService,
    // No calendar source with the title, and none was made, as there was nothing to write.
    NoCalendar,
    // The calendar of the title is there but switched off: it is neither written nor made again.
    Disabled,
    // An item is not a whole VEVENT (`item` says which); nothing was written or made.
    InvalidEvent,
    // The calendar was found, but making or opening it or writing an item failed.
    StoreError,
};

struct Result {
    Failure failure = Failure::None;
    // The service's own description of a failure (English, for the log and the message's detail).
    QString detail;
    // Items added and items replaced (same UID already in the calendar).
    int created = 0;
    int modified = 0;
    // The index in `events` of the item that is no whole VEVENT; -1 for none.
    int item = -1;
};

// Writes `events` (each the text of one VEVENT component, "BEGIN:VEVENT" … "END:VEVENT", with
// its UID) into the calendar source whose display name equals `title` ignoring letter case;
// when several have it, the same one every time: the first by source UID. Only enabled
// calendars count; when the desktop has no calendar of the title at all, a calendar of this
// computer (a local one) is made with it for the events. Items whose UID the calendar already holds are
// modified, the rest created, in batches; a later text of a UID given twice wins. Times with a
// TZID of an IANA zone name are written with that zone's definition. Nothing else in the store
// is touched. A text that is not a whole VEVENT fails the write (InvalidEvent) before anything is
// written or made; a store error ends it, and the counts cover the batches written before. An
// empty list only checks that the calendar is there, and makes none.
// `done` runs once, on `context`'s thread, unless `context` is destroyed first.
void write(const QString &title, QList<QByteArray> events, QObject *context, std::function<void(const Result &)> done);

// Tests answer writes without a service; an empty handler restores the real store. The handler
// runs on the caller's thread; its result reaches `done` through the event loop as above.
using Handler = std::function<Result(const QString &title, const QList<QByteArray> &events)>;
void setHandler(Handler handler);

} // namespace platform::calendarstore
