#include "fuzzing.h"
#include "platform/date.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using fuzzing::check;

// Any text: whatever date the readers find in it is a real calendar date, which the program's own
// texts of it read back to, and the same date counted in seconds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto checkDate = [](const platform::Date &date) {
        check(QDate::isValid(date.year(), date.month(), date.day()) && date.toQDate() == QDate(date.year(), date.month(), date.day()), "a real date");
        check(date.hour() >= 0 && date.hour() < 24 && date.minute() >= 0 && date.minute() < 60 && date.second() >= 0 && date.second() < 60, "a real time");
        check(platform::Date::fromTotalSeconds(date.totalSeconds()) == date, "the same date in seconds");
        check(platform::Date::fromSql(date.sqlDateTime()) == date, "the SQL date-time reads back");
    };
    if (const std::optional<platform::Date> date = platform::parseDate(text)) {
        checkDate(*date);
        check(date->hour() == 0 && date->minute() == 0 && date->second() == 0, "a date alone has no time");
        // The short date's year has four digits from the year 1000 on only.
        check(date->year() < 1000 || platform::parseDate(date->shortDate()) == date, "the short date reads back");
        check(platform::parseDate(date->sqlDate()) == date, "the SQL date reads back");
    }
    if (const std::optional<platform::Date> date = platform::Date::fromSql(text)) {
        checkDate(*date);
    }
    return 0;
}
