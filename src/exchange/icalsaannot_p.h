#pragma once

extern "C" {
#include <libical/ical.h>
}

// What the import asks of a recurrence rule before libical walks it: a step of libical's
// iterator looks for the next matching moment without end, so a rule that can match no day
// must never reach it.
namespace icalsaannot
{

// False when the rule's day parts (BYMONTH, BYMONTHDAY, BYYEARDAY, the ordinals of BYDAY, and
// the month and day that a yearly or monthly rule takes from its start `alku`) leave no day of
// any Gregorian year, or when a secondly rule asks only for second 60, which libical's seconds
// never reach. True for everything else: BYWEEKNO, BYSETPOS, intervals and other calendars
// are not judged, so a rule passed here may still match nothing.
[[nodiscard]] bool voiToteutua(const icalrecurrencetype &saanto, const icaltimetype &alku);

// A rule of a time-zone definition that libical would expand change by change far more often
// than real zones change: not yearly, or with lists of hours, minutes or seconds.
[[nodiscard]] bool raskasVyohykesaanto(const icalrecurrencetype &saanto);

} // namespace icalsaannot
