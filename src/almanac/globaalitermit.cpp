/*
 * Stateless conversions of a colour, of line breaks and of a date text, each returning a new
 * value.
 */
#include "globaalitermit.h"

#include "platform/date.h"

namespace globaalitTermit
{

QColor MikaNSvari(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return QColor::fromRgbF(float(rgb.red() / 255.0), float(rgb.green() / 255.0), float(rgb.blue() / 255.0), 1.0f);
}

QString KorjaaEndofline(const QString &text)
{
    const QString endOfLine = QStringLiteral("\n");
    QString result = text;
    // Both two-character breaks go before the lone CR; otherwise CR LF would end up as two line
    // feeds.
    result.replace(QStringLiteral("\n\r"), endOfLine);
    result.replace(QStringLiteral("\r\n"), endOfLine);
    // Every LF would now become the line ending, which with LF changes nothing.
    result.replace(u'\r', endOfLine);
    return result;
}

QString MuunnaPaivaysPaKuVuosFormaatiksi(QStringView text)
{
    const std::optional<platform::Date> date = platform::parseDate(text);
    if (!date) {
        return {};
    }
    // Only day and month are zero-padded: 5 March 987 gives 05.03.987.
    return QStringLiteral("%1.%2.%3").arg(date->day(), 2, 10, QLatin1Char('0')).arg(date->month(), 2, 10, QLatin1Char('0')).arg(date->year());
}

} // namespace globaalitTermit
