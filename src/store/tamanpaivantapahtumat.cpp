/*
 * Turns a day record into lines for the events still to come today: the entries are cut into
 * fields, filtered by reminder flag and by one reading of the clock, and given an alarm time
 * through detail::leadMoment.
 */
#include "tamanpaivantapahtumat.h"

#include "paivatietue.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "store_p.h"

#include <QLocale>

namespace store
{

QString pistaTamanPaivanTapahtumatiedot(QStringView tietue)
{
    const QDateTime nowDateTime = platform::clock::now();
    const platform::Date now(nowDateTime);
    const qsizetype lastPart = tietue.lastIndexOf(osaErotin);
    const QStringView entries = lastPart < 0 ? tietue : tietue.sliced(lastPart + 1);

    QStringList lines;
    for (const QStringView entry : entries.split(merkintaErotin)) {
        const QList<QStringView> fields = entry.split(kenttaErotin);
        const QStringView start = fields.value(0);
        // A missing field reads as an empty view, so an empty or short entry is skipped here too.
        if (fields.value(2) != u"1") {
            continue;
        }
        const QList<QStringView> clock = start.split(u':');
        // The start borrows the clock's seconds, so an event of the current minute compares equal
        // to now and is dropped below.
        platform::Date startMoment(now.year(),
            now.month(),
            now.day(),
            int(detail::wholeNumber(clock.value(0), 100000)),
            int(detail::wholeNumber(clock.value(1), 100000)),
            now.second());
        // Only the start is compared: at 13:30 an event at 14:00 with a lead of 60 is still
        // listed, with the past alarm time 13:00.
        if (startMoment <= now) {
            continue;
        }
        const qint64 lead = detail::wholeNumber(fields.value(4), 10'000'000);
        QString alarmTime;
        if (lead > 0) {
            // The clock's time when the reminder comes: its lead is real minutes.
            const QTime clockTime = QDateTime::fromSecsSinceEpoch(detail::leadMoment(startMoment, lead)).time();
            alarmTime = QLocale().toString(clockTime, QLocale::ShortFormat);
        } else {
            alarmTime = start.toString();
        }
        const QString kind = fields.value(3) == u"1" ? QStringLiteral("2") : QStringLiteral("1");
        lines.append(alarmTime + u'\t' + kind + u'\t' + start + u'\t' + fields.value(1));
    }
    return lines.join(u'\n');
}

} // namespace store
