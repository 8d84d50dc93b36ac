#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support
{

// One item of a calendar as Evolution Data Server gives it back.
struct EdsItem {
    QString uid;
    QString summary;
    // DTSTART and DTEND as iCalendar writes them ("20261216T093000", "20261216"), with their TZIDs
    // (empty when none).
    QString start;
    QString startZone;
    QString end;
    QString endZone;
    // The VALARMs' TRIGGERs in seconds from the start (negative: before it).
    QList<int> alarmTriggers;
    // The whole VEVENT, to compare a calendar before and after.
    QByteArray text;
};

// A private session bus for one test (or benchmark), with Evolution Data Server activated on it
// from a temporary home of its own: tests run in parallel, and the desktop's own bus holds the
// user's calendars. While the object lives, DBUS_SESSION_BUS_ADDRESS points at this bus.
//
// GDBus keeps one session bus connection while anything holds it: make every GLib object of one
// bus go away (every write answered) before the next bus starts in the same process.
class EdsBus
{
public:
    EdsBus();
    // Ends the bus and every service it started.
    ~EdsBus();
    EdsBus(const EdsBus &) = delete;
    EdsBus &operator=(const EdsBus &) = delete;

    [[nodiscard]] bool isRunning() const;
    // Ends the bus and its services now; false (see error()) when one of them, or this process's
    // connection to the bus, would not go.
    bool stop();
    // What went wrong last, for the failure message.
    [[nodiscard]] QString error() const;

    // The built-in calendar ("Personal"), which the registry makes by itself.
    static QString builtinCalendar();

    // Makes a local calendar (parent "local-stub", backend "local"), switched on or off, and waits
    // until the registry lists it. Its UID (the one given, or a new one); empty on failure.
    QString createCalendar(const QString &displayName, const QString &uid = {}, bool enabled = true);
    // The UIDs of every calendar the registry lists, switched on or not.
    QStringList calendars();
    // A calendar's title and its backend's name ("local"); empty for a UID the registry lacks.
    QString displayName(const QString &calendarUid);
    QString backend(const QString &calendarUid);
    // Adds VEVENT texts to a calendar as they are.
    bool addEvents(const QString &calendarUid, const QList<QByteArray> &events);
    // Every item of the calendar, sorted by UID.
    QList<EdsItem> items(const QString &calendarUid);
    // The VTIMEZONE the calendar holds for the TZID; empty when it has none.
    QByteArray zone(const QString &calendarUid, const QString &tzid);

private:
    QTemporaryDir home_;
    QProcess daemon_;
    // The session bus's GDBusConnection, held while the bus runs.
    void *connection_ = nullptr;
    void *context_ = nullptr;
    QByteArray previousAddress_;
    bool hadAddress_ = false;
    bool running_ = false;
    QString error_;
};

} // namespace testing_support
