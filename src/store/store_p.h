#pragma once

#include "platform/numbertext.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <optional>

namespace platform
{
class Date;
}

Q_DECLARE_LOGGING_CATEGORY(lcStore)

namespace store::detail
{

using platform::wholeNumber;

// Joins an event entry written on a line of its own to the line before it: every line break
// (CR or LF, in any run) right before a "‡" goes. Breaks only ever stand there in files written
// by hand or by other programs; removing them all, not only the first two or three, keeps a
// merged store merged.
[[nodiscard]] QString joinDetachedEntries(const QString &text);
// The same over UTF-8 bytes, where "‡" is its three bytes and any other byte stays as it is.
[[nodiscard]] QByteArray joinDetachedEntries(const QByteArray &text);

// A D.M.YYYY date text as the calendars pass it (D.M.YY adds 2000; a day or month out of range
// carries); none for a text that is not three "."-separated fields.
[[nodiscard]] std::optional<platform::Date> shortDate(QStringView text);

// The moment, in seconds since 1970 UTC, a reminder's lead of real minutes before an event that
// starts at `start` by the local clock (negative: after it), so that a change of summer time
// between the two neither shortens nor lengthens the lead. The start is the first moment the
// clock shows it (platform::Date::reachedAt): in the hour repeated in autumn its first pass, when
// the planner's time of it, read against the wall clock, is reached and then past; in the hour
// skipped in spring the end of the gap, so that the reminders keep the planner's order.
[[nodiscard]] qint64 leadMoment(const platform::Date &start, qint64 leadMinutes);

} // namespace store::detail
