#include "columnwidths.h"

#include <algorithm>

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
            widths[i] = i == lastShared ? rest - given : int(qint64(rest) * shares[i] / totalShares);
            given += widths[i];
        }
    }
    return widths;
}

} // namespace platform
