#include "numbertext.h"

#include <QByteArray>

namespace platform
{

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    QByteArray number;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        number += char(text[i].unicode());
        ++i;
    }
    auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= u'0' && text[at] <= u'9';
    };
    bool anyDigit = false;
    while (isDigit(i)) {
        number += char(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (isDigit(i)) {
            number += char(text[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    // An exponent counts only when digits follow it ("5e" is 5, "1e3" is 1000).
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (text[j] == u'-' || text[j] == u'+')) {
            exponent += char(text[j++].unicode());
        }
        if (isDigit(j)) {
            while (isDigit(j)) {
                exponent += char(text[j++].unicode());
            }
            number += exponent;
        }
    }
    // QByteArray reads the C form whatever the process locale is.
    bool ok = false;
    const double value = number.toDouble(&ok);
    return value;
}

} // namespace platform
