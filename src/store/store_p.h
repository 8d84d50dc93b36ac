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

} // namespace store::detail
