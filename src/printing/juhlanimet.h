#pragma once

#include "almanac/juhlapaivasaannot.h"

#include <QHash>
#include <QString>

namespace platform
{
class Date;
}

// The names of the special days (holidays, flag days, observances and election days) that the
// printed week pages write beside a day, named as the picture spread's month names them. A year's
// names are worked out once, when a day of that year is first asked for; a week page may reach
// into the next or the previous year.
class Juhlanimet
{
public:
    // The day's names joined by ", "; empty for a day without one.
    [[nodiscard]] QString nimi(const platform::Date &paiva);

private:
    QHash<int, juhlapaivasaannot::PaivaTaulu<QString>> m_vuodet;
};
