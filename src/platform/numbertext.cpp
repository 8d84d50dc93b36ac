#include "numbertext.h"

#include <QByteArray>

#include <cmath>

namespace platform
{

double numericValue(QStringView text)
{
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= u'0' && text[at] <= u'9';
    };
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    const qsizetype wholeStart = i;
    while (isDigit(i)) {
        ++i;
    }
    const qsizetype wholeDigits = i - wholeStart;
    qsizetype fractionDigits = 0;
    if (i < n && text[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++fractionDigits;
        }
    }
    if (wholeDigits == 0 && fractionDigits == 0) {
        return 0.0;
    }
    // An exponent counts only when digits follow it ("5e" is 5, "1e3" is 1000).
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'-' || text[j] == u'+')) {
            ++j;
        }
        if (isDigit(j)) {
            while (isDigit(j)) {
                ++j;
            }
            end = j;
        }
    }
    const bool negative = text[start] == u'-';
    // Whole numbers of up to 15 digits (counts, coordinate pieces) are exact without the general reader.
    if (end == i && fractionDigits == 0 && wholeDigits <= 15) {
        qint64 whole = 0;
        for (qsizetype k = wholeStart; k < i; ++k) {
            whole = whole * 10 + (text[k].unicode() - u'0');
        }
        return negative ? -double(whole) : double(whole);
    }
    // QByteArray reads the C form whatever the process locale is.
    return text.sliced(start, end - start).toLatin1().toDouble();
}

qint64 wholeNumber(QStringView text, qint64 limit)
{
    const double value = numericValue(text);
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

} // namespace platform
