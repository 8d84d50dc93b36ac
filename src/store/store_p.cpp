/*
 * Joins detached entries with one template that serves both UTF-16 text and UTF-8 bytes, and adds
 * two small date helpers, one reading a short date text and one counting a reminder's lead back
 * from its start.
 */
#include "store_p.h"

#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "store/paivatietue.h"

#include <type_traits>

Q_LOGGING_CATEGORY(lcStore, "orvelia.store")

namespace store::detail
{

namespace
{

template<typename Text>
Text joinDetached(const Text &text, const Text &entry)
{
    using View = std::conditional_t<std::is_same_v<Text, QString>, QStringView, QByteArrayView>;
    // Nearly always no entry stands on a line of its own: then the text is kept as it is.
    const auto detached = [&text, &entry] {
        for (qsizetype at = text.indexOf(entry); at >= 0; at = text.indexOf(entry, at + entry.size())) {
            // CR and LF are never part of a longer UTF-8 sequence, so this one test holds for
            // bytes as well as for text.
            if (at > 0 && (text.at(at - 1) == u'\n' || text.at(at - 1) == u'\r')) {
                return true;
            }
        }
        return false;
    };
    if (!detached()) {
        return text;
    }
    Text out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(entry); at >= 0; at = text.indexOf(entry, at + entry.size())) {
        out.append(View(text).sliced(from, at - from));
        // Trimming the output removes a run of any length: A, CR, LF, LF, ‡x becomes A‡x. The
        // empty check stops the loop when the breaks open the text.
        while (!out.isEmpty() && (out.back() == u'\n' || out.back() == u'\r')) {
            out.chop(1);
        }
        out.append(entry);
        from = at + entry.size();
    }
    out.append(View(text).sliced(from));
    return out;
}

} // namespace

QString joinDetachedEntries(const QString &text)
{
    return joinDetached(text, QString(store::merkintaErotin));
}

QByteArray joinDetachedEntries(const QByteArray &text)
{
    return joinDetached(text, QString(store::merkintaErotin).toUtf8());
}

std::optional<platform::Date> shortDate(QStringView text)
{
    platform::Date date;
    if (!viikkokalenteri::gOmaParsiPaiva(text, date)) {
        return std::nullopt;
    }
    return date;
}

qint64 leadMoment(const platform::Date &start, qint64 leadMinutes)
{
    // The lead is in minutes and the moment in seconds: a lead of 15 takes off 900.
    return start.reachedAt() - leadMinutes * 60;
}

} // namespace store::detail
