#include "store_p.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "platform/numbertext.h"
#include "store/paivatietue.h"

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

QString joinDetachedEntries(const QString &text)
{
    const QChar entry = store::merkintaErotin;
    if (!text.contains(entry)) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(entry); at >= 0; at = text.indexOf(entry, at + 1)) {
        out += QStringView(text).sliced(from, at - from);
        while (!out.isEmpty() && (out.back() == u'\n' || out.back() == u'\r')) {
            out.chop(1);
        }
        out += entry;
        from = at + 1;
    }
    out += QStringView(text).sliced(from);
    return out;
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
