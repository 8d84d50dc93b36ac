#include "kesto.h"

#include "platform/textfile.h"
#include "store_p.h"

namespace
{

constexpr qint64 minutesPerDay = 24 * 60;
constexpr qint64 limitMinutes = 10 * 366 * minutesPerDay;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A run of digits with an optional decimal point or comma (`murtoluku`); 0 for an empty run.
// Whole numbers, which nearly every stored duration has, are read without a text made for the
// general reader.
double numberValue(QStringView digits, bool murtoluku)
{
    if (digits.size() <= 15 && !murtoluku) {
        qint64 whole = 0;
        for (const QChar c : digits) {
            whole = whole * 10 + (c.unicode() - u'0');
        }
        return double(whole);
    }
    QString number = digits.toString();
    number.replace(u',', u'.');
    return number.toDouble();
}

// A letter of a duration in capitals. Only ASCII letters are units, and no other character has
// one of them as its capital.
char16_t isona(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
}

// Two decimal digits of 0 to 99.
void appendTwoDigits(QString &text, qint64 value)
{
    text.append(QChar(u'0' + char16_t(value / 10)));
    text.append(QChar(u'0' + char16_t(value % 10)));
}

} // namespace

namespace store
{

std::optional<qint64> kestoMinuutteina(QStringView kesto)
{
    const QStringView text = kesto.trimmed();
    if (text.isEmpty() || isona(text.front()) != u'P') {
        return std::nullopt;
    }
    double minutes = 0;
    bool inTime = false;
    bool afterHours = false;
    qsizetype i = 1;
    while (i < text.size()) {
        if (isona(text[i]) == u'T') {
            inTime = true;
            ++i;
            continue;
        }
        // A number (possibly empty, "PTH30") and the unit letter after it.
        const qsizetype start = i;
        bool fraction = false;
        while (i < text.size() && (isAsciiDigit(text[i]) || text[i] == u'.' || text[i] == u',')) {
            fraction = fraction || !isAsciiDigit(text[i]);
            ++i;
        }
        const double value = numberValue(text.sliced(start, i - start), fraction);
        const char16_t unit = i < text.size() ? isona(text[i]) : u'\0';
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
        } else if (unit == u'M' || (unit == u'\0' && afterHours)) {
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
    QString end;
    end.reserve(5);
    lisaaTapahtumanLoppuAika(end, alku, kesto);
    return end;
}

void lisaaTapahtumanLoppuAika(QString &kohde, QStringView alku, QStringView kesto)
{
    const qsizetype colon = platform::textfile::indexOf(alku, u':');
    const qint64 hours = store::detail::wholeNumber(colon < 0 ? alku : alku.left(colon), 1000000);
    const qint64 startMinutes = colon < 0 ? 0 : store::detail::wholeNumber(alku.sliced(colon + 1), 1000000);
    const qint64 total = hours * 60 + startMinutes + store::kestoMinuutteina(kesto).value_or(0);
    const qint64 onDial = ((total % minutesPerDay) + minutesPerDay) % minutesPerDay;
    appendTwoDigits(kohde, onDial / 60);
    kohde.append(u':');
    appendTwoDigits(kohde, onDial % 60);
}

} // namespace globaalitTermit
