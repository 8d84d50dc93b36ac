#pragma once

#include <QString>

namespace platform
{
class Date;
}

// The days of the equinoxes and solstices of 2001…2100 in Finnish local time, four a year, with
// their localised names. Other years have no entries, though the events happen.
namespace TasausSeisaus
{

// The event names.
[[nodiscard]] QString kKevatPaivanTasaus();
[[nodiscard]] QString kKesaPaivanSeisaus();
[[nodiscard]] QString kSyysPaivanTasaus();
[[nodiscard]] QString kTalviPaivanSeisaus();

// The name of the event whose day is exactly this SQL date text (YYYY-MM-DD, compared as a
// whole text: no other form, no time, no blanks), or the empty text.
[[nodiscard]] QString MikaTasausPaiva(QStringView sqlPaiva);
[[nodiscard]] QString TasausSeisausPaiva(QStringView sqlPaiva);
// The same for the date's calendar day (its time of day plays no part).
[[nodiscard]] QString TasausSeisausPaiva(const platform::Date &paiva);

} // namespace TasausSeisaus
