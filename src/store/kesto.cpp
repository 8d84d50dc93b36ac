#include "kesto.h"

#include "store_p.h"

namespace
{

constexpr qint64 minutesPerDay = 24 * 60;
constexpr qint64 limitMinutes = 10 * 366 * minutesPerDay;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

namespace store
{

std::optional<qint64> kestoMinuutteina(QStringView kesto)
{
    const QStringView text = kesto.trimmed();
    if (text.isEmpty() || text.front().toUpper() != u'P') {
        return std::nullopt;
    }
    double minutes = 0;
    bool inTime = false;
    bool afterHours = false;
    qsizetype i = 1;
    while (i < text.size()) {
        const QChar c = text[i].toUpper();
        if (c == u'T') {
            inTime = true;
            ++i;
            continue;
        }
        // A number (possibly empty, "PTH30") and the unit letter after it.
        const qsizetype start = i;
        while (i < text.size() && (isAsciiDigit(text[i]) || text[i] == u'.' || text[i] == u',')) {
            ++i;
        }
        QString number = text.sliced(start, i - start).toString();
        number.replace(u',', u'.');
        const double value = number.isEmpty() ? 0 : number.toDouble();
        const QChar unit = i < text.size() ? text[i].toUpper() : QChar();
        if (i < text.size()) {
            ++i;
        }
        if (!inTime) {
            if (unit == u'W') {
                minutes += value * 7 * minutesPerDay;
            } else if (unit == u'D') {
                minutes += value * minutesPerDay;
            }
            continue;
        }
        if (unit == u'H') {
            minutes += value * 60;
            afterHours = true;
        } else if (unit == u'M' || (unit.isNull() && afterHours)) {
            minutes += value;
        }
    }
    if (minutes > double(limitMinutes)) {
        return limitMinutes;
    }
    return qint64(minutes);
}

QString kestoTunteinaJaMinuutteina(QStringView kesto)
{
    const auto minutes = kestoMinuutteina(kesto);
    if (!minutes) {
        return {};
    }
    return QString::number(*minutes / 60) + u':' + QStringLiteral("%1").arg(*minutes % 60, 2, 10, QChar(u'0'));
}

} // namespace store

namespace globaalitTermit
{

QString tapahtumanLoppuAika(QStringView alku, QStringView kesto)
{
    const qsizetype colon = alku.indexOf(u':');
    const qint64 hours = store::detail::wholeNumber(colon < 0 ? alku : alku.left(colon), 1000000);
    const qint64 startMinutes = colon < 0 ? 0 : store::detail::wholeNumber(alku.sliced(colon + 1), 1000000);
    const qint64 total = hours * 60 + startMinutes + store::kestoMinuutteina(kesto).value_or(0);
    const qint64 onDial = ((total % minutesPerDay) + minutesPerDay) % minutesPerDay;
    return QStringLiteral("%1:%2").arg(onDial / 60, 2, 10, QChar(u'0')).arg(onDial % 60, 2, 10, QChar(u'0'));
}

} // namespace globaalitTermit
