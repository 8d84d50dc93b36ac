/*
 * Turns preference values into text and back. The number readers share one scanner that cuts the
 * leading number off a text, and the readers that split at ";" or "|" build on them. File
 * references and marked free texts go through the Base64 functions at the end, which work on UTF-8
 * bytes. Nothing is kept between calls; the version reader writes into the App it is given.
 */
#include "codecs.h"

#include "platform/colortext.h"
#include "state/app.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace prefs
{

namespace
{

// Marks a free text that is stored as Base64 because it held a separator of its record.
constexpr QStringView vapaaMerkki = u"<tqvB64>";
constexpr QStringView rivinloppuMerkki = u"<tqvEOLtqv>";

// ASCII digits alone, because kokonaisluku() subtracts '0' from the character code;
// QChar::isDigit() would also accept digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The leading number of the text: sign, integer digits and fraction digits, or nothing.
struct Luku {
    bool negative = false;
    QStringView whole;
    QStringView fraction;
    QStringView text; // sign to the last digit
};

// The views in the result point into the given text, which must outlive them. Either side of the
// point may be empty, but not both: ".5" is a number, "-." is not.
std::optional<Luku> alkuluku(QStringView text)
{
    Luku luku;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        luku.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    luku.whole = text.sliced(wholeStart, i - wholeStart);
    qsizetype end = i;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        luku.fraction = text.sliced(fractionStart, i - fractionStart);
        // A point without digits after it stays outside the number, so "5.x" gives the text "5".
        if (!luku.fraction.isEmpty()) {
            end = i;
        }
    }
    if (luku.whole.isEmpty() && luku.fraction.isEmpty()) {
        return std::nullopt;
    }
    luku.text = text.first(end);
    return luku;
}

} // namespace

qint64 kokonaisluku(QStringView text)
{
    const auto luku = alkuluku(text);
    if (!luku) {
        return 0;
    }
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (const QChar c : luku->whole) {
        const int digit = c.unicode() - u'0';
        // Negative numbers are built downward, since the smallest qint64 has no positive
        // counterpart. The limit is tested before multiplying, so nothing overflows: at
        // 922337203685477580 a next digit 7 still fits exactly, while 8 gives max. Once reached,
        // the limit holds for the remaining digits.
        if (luku->negative) {
            value = value < (min + digit) / 10 ? min : value * 10 - digit;
        } else {
            value = value > (max - digit) / 10 ? max : value * 10 + digit;
        }
    }
    return value;
}

double desimaaliluku(QStringView text)
{
    const auto luku = alkuluku(text);
    if (!luku) {
        return 0;
    }
    const double value = QLocale::c().toDouble(luku->text);
    return std::isfinite(value) ? value : 0;
}

double paikallinenDesimaaliluku(QStringView text)
{
    QString point = text.toString();
    const qsizetype comma = point.indexOf(u',');
    // A point before the comma is already the decimal point, so "1.5,2" keeps its comma and reads
    // as 1.5.
    if (comma >= 0 && !point.first(comma).contains(u'.')) {
        point[comma] = u'.';
    }
    return desimaaliluku(point);
}

QString desimaaliteksti(double value)
{
    if (!std::isfinite(value)) {
        return u"0"_s;
    }
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString totuusarvo(bool value)
{
    return value ? u"1"_s : u"0"_s;
}

bool totuusarvo(QStringView text)
{
    return text == u"1";
}

std::optional<QColor> tekstiVariksi(QStringView text)
{
    return platform::colorFromText(text);
}

QString variantinTeksti(const QVariant &colour)
{
    if (colour.typeId() == QMetaType::QColor) {
        return platform::colorToText(colour.value<QColor>());
    }
    return colour.toString();
}

QString VariStringiksi(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return u"%1;%2;%3"_s.arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
}

QColor StringiVariksi(QStringView text)
{
    const auto channel = [](QStringView part) {
        // Clamped while still 64 bits wide, so a huge number becomes 255 instead of wrapping in
        // the cast to int. "300;-5;12abc" gives 255, 0 and 12.
        return int(std::clamp<qint64>(kokonaisluku(part), 0, 255));
    };
    const QList<QStringView> parts = text.split(u';');
    if (parts.size() == 3) {
        return QColor(channel(parts[0]), channel(parts[1]), channel(parts[2]));
    }
    // The empty text also splits into one part, which reads as 0 and so gives black.
    if (parts.size() == 1) {
        const int grey = channel(parts[0]);
        return QColor(grey, grey, grey);
    }
    return QColor(Qt::black);
}

QString NSColorStringiksi(const QColor &colour)
{
    if (!colour.isValid()) {
        return {};
    }
    // Six decimals keep every 16-bit channel value of QColor.
    const auto fraction = [](float value) {
        QString text = QString::number(double(value), 'f', 6);
        // The text has a point at this stage, which stops the loop: "0.500000" becomes "0.5", and
        // "1.000000" becomes "1." and then "1".
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
        return text;
    };
    const QColor rgb = colour.toRgb();
    return fraction(rgb.redF()) + u'|' + fraction(rgb.greenF()) + u'|' + fraction(rgb.blueF());
}

QColor NSColorVariksi(QStringView text)
{
    const QList<QStringView> parts = text.split(u'|');
    if (text.isEmpty() || parts.size() < 3) {
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    }
    const auto fraction = [](QStringView part) {
        return float(std::clamp(paikallinenDesimaaliluku(part), 0.0, 1.0));
    };
    return QColor::fromRgbF(fraction(parts[0]), fraction(parts[1]), fraction(parts[2]), 1.0f);
}

void PreferensseistaVersionumeroksi(App &app, QStringView text)
{
    const QList<QStringView> parts = text.split(u'|');
    // Bounded by both sizes: "10|4" sets elements 0 and 1 and leaves the others.
    const auto count = std::min<qsizetype>(parts.size(), qsizetype(app.versionumeroPreferensseista.size()));
    for (qsizetype i = 0; i < count; ++i) {
        app.versionumeroPreferensseista[size_t(i)] = kokonaisluku(parts[i]);
    }
}

QString prefTiedostoTekstiksi(const QString &path)
{
    if (path.isEmpty()) {
        return {};
    }
    // With its line ends replaced by the mark, the whole reference fits on one line.
    return base64Rivit(QFileInfo(path).absoluteFilePath()).replace(u"\r\n"_s, rivinloppuMerkki.toString());
}

QString prefTiedosto(QStringView text)
{
    QString base64 = text.toString();
    // Must come before decoding: the letters inside the mark belong to the Base64 alphabet and
    // would be decoded as data.
    base64.replace(rivinloppuMerkki.toString(), u"\r\n"_s);
    const QString path = base64Teksti(base64);
    // A path with a NUL names no file.
    if (path.isEmpty() || path.contains(QChar(0)) || !QFileInfo::exists(path)) {
        return {};
    }
    return path;
}

QString base64Rivit(const QString &text)
{
    const QByteArray base64 = text.toUtf8().toBase64();
    QString lines;
    // Room for the line ends too: 200 characters make lines of 76, 76 and 48 with two breaks, 204
    // in all.
    lines.reserve(base64.size() + base64.size() / 76 * 2);
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        if (i > 0) {
            lines += u"\r\n";
        }
        lines += QLatin1StringView(base64.mid(i, 76));
    }
    return lines;
}

QString base64Teksti(QStringView base64)
{
    return QString::fromUtf8(base64Tavut(base64));
}

QByteArray base64Tavut(QStringView base64)
{
    return QByteArray::fromBase64(base64.toLatin1());
}

QString vapaaTeksti(const QString &text, std::initializer_list<QStringView> separators)
{
    // A plain text that begins with the mark is encoded as well, otherwise vapaaTekstista() would
    // decode it. The encoded form holds the mark, letters, digits, "+", "/" and "=", so a
    // separator must not occur in those.
    const bool breaks = text.startsWith(vapaaMerkki) || std::ranges::any_of(separators, [&text](QStringView separator) {
        return text.contains(separator);
    });
    if (!breaks) {
        return text;
    }
    return vapaaMerkki + QLatin1StringView(text.toUtf8().toBase64());
}

QString vapaaTekstista(QStringView value)
{
    if (!value.startsWith(vapaaMerkki)) {
        return value.toString();
    }
    return base64Teksti(value.sliced(vapaaMerkki.size()));
}

} // namespace prefs
