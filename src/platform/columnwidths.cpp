/*
 * Works out column widths in whole pixels: first from a width text, then by moving pixels between
 * finished widths. Neither function keeps state, and the first's result can be passed to the
 * second. Both divide rounding down and then hand out the remainder separately.
 */
#include "columnwidths.h"

#include <algorithm>
#include <utility>

namespace platform
{

QList<int> columnWidths(QStringView text, int columns, int width)
{
    const QList<QStringView> fields = text.split(u',');
    QList<int> widths(columns, 0);
    QList<int> shares(columns, 0);
    int fixed = 0;
    int totalShares = 0;
    int lastShared = -1;
    for (int i = 0; i < columns; ++i) {
        // A field that is present but blank is no star: it reads as 0 and hides its column.
        const QStringView field = i < fields.size() ? fields.at(i).trimmed() : QStringView(u"*");
        if (field.endsWith(u'*')) {
            const QStringView count = field.chopped(1);
            shares[i] = count.isEmpty() ? 1 : std::max(0, count.toInt());
            totalShares += shares[i];
            if (shares[i] > 0) {
                lastShared = i;
            }
        } else {
            widths[i] = std::max(0, field.toInt());
            fixed += widths[i];
        }
    }
    const int rest = std::max(0, width - fixed);
    int given = 0;
    for (int i = 0; i < columns && totalShares > 0; ++i) {
        if (shares[i] > 0) {
            // With width 100 and "30,*,2*", rest is 70: the first star gets 70 * 1 / 3 = 23, the
            // last the remaining 47.
            widths[i] = i == lastShared ? rest - given : int(qint64(rest) * shares[i] / totalShares);
            given += widths[i];
        }
    }
    return widths;
}

QList<int> withLeastWidths(QList<int> widths, const QList<int> &least, const QList<int> &giving)
{
    int missing = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const int need = std::max(0, least.value(i));
        if (widths[i] < need) {
            missing += need - widths[i];
            widths[i] = need;
        }
    }
    QList<int> givers;
    int room = 0;
    for (const int g : giving) {
        // A column named twice must not count its spare twice in room.
        if (g >= 0 && g < widths.size() && !givers.contains(g)) {
            const int spare = widths[g] - std::max(0, least.value(g));
            if (spare > 0) {
                givers.append(g);
                room += spare;
            }
        }
    }
    const int taken = std::min(missing, room);
    QList<int> spares;
    int given = 0;
    for (const int g : std::as_const(givers)) {
        spares.append(widths[g] - std::max(0, least.value(g)));
        // There is a giver only where spare was above 0, so room is not 0 here.
        const int cut = int(qint64(taken) * spares.last() / room);
        widths[g] -= cut;
        spares.last() -= cut;
        given += cut;
    }
    // What rounding left, a pixel at a time from the givers that still have some to spare.
    for (qsizetype k = 0; given < taken; k = (k + 1) % givers.size()) {
        if (spares[k] > 0) {
            --widths[givers.at(k)];
            --spares[k];
            ++given;
        }
    }
    return widths;
}

} // namespace platform
