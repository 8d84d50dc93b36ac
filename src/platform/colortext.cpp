/*
 * Turns a colour into hexadecimal text and back. The text written holds no alpha, so a translucent
 * colour comes back opaque.
 */
#include "colortext.h"

namespace platform
{

QString colorToText(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // toUpper() raises the prefix's h too, so it is put back at the end.
    return QStringLiteral("&h%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("&H"), QStringLiteral("&h"));
}

std::optional<QColor> colorFromText(QStringView text)
{
    QStringView digits = text.trimmed();
    if (digits.startsWith(u"&h", Qt::CaseInsensitive)) {
        digits = digits.mid(2);
    } else if (digits.startsWith(u'#')) {
        digits = digits.mid(1);
    } else {
        return std::nullopt;
    }
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    QColor color(int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff));
    if (digits.size() == 8) {
        // Transparency is the reverse of Qt's alpha: &h40FF8000 has 0x40, which is 64, and gets
        // alpha 191.
        color.setAlpha(255 - int(value >> 24 & 0xff));
    }
    return color;
}

} // namespace platform
