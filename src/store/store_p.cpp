#include "store_p.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "platform/numbertext.h"

#include <cmath>

Q_LOGGING_CATEGORY(lcStore, "orvelia.store")

namespace store::detail
{

qint64 wholeNumber(QStringView text, qint64 limit)
{
    const double value = platform::numericValue(text);
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= double(limit)) {
        return limit;
    }
    if (value <= -double(limit)) {
        return -limit;
    }
    return qint64(std::trunc(value));
}

std::optional<platform::Date> shortDate(QStringView text)
{
    platform::Date date;
    if (!viikkokalenteri::gOmaParsiPaiva(text, date)) {
        return std::nullopt;
    }
    return date;
}

} // namespace store::detail
