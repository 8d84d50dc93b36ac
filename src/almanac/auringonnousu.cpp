#include "auringonnousu.h"

#include "auringonnousu_p.h"
#include "platform/date.h"
#include "platform/numbertext.h"
#include "tahtitiede_p.h"
#include "viikkokalenteri.h"

#include <cmath>
#include <optional>

namespace auringonnousu
{

namespace
{

using almanac_p::asteetRadiaaneiksi;
using almanac_p::radiaanitAsteiksi;

// Official sunrise and sunset: the sun's centre 90°50′ from the zenith.
constexpr double zenithRadians = 1.5853407314104184;

// Brings a value into [0, span) by whole spans, as the almanac does step by step. The table's
// places need one or two steps; a far-out value goes through fmod first so the loop stays short.
double intoRange(double value, double span)
{
    if (std::abs(value) > 1000 * span) {
        value = std::fmod(value, span);
    }
    if (value < 0) {
        while (value < 0) {
            value += span;
        }
        // A tiny negative value plus one span can round to the span itself.
        if (value >= span) {
            value -= span;
        }
    } else {
        while (value >= span) {
            value -= span;
        }
    }
    return value;
}

struct SunTimes {
    double rise;
    double set;
};

// Both times of a date at a row, in Finnish clock time; none without two coordinate pieces.
std::optional<SunTimes> sunTimes(const platform::Date &date, qint64 row)
{
    const QStringList &rows = an_SuomenPaikkakunnat();
    if (row < 0 || row >= rows.size()) {
        return std::nullopt;
    }
    QStringView coordinates(rows.at(row));
    coordinates = coordinates.left(coordinates.indexOf(u'\t'));
    // Split at single spaces: the first piece is the longitude, the second the latitude.
    const qsizetype firstSpace = coordinates.indexOf(u' ');
    if (firstSpace < 0) {
        return std::nullopt;
    }
    const QStringView rest = coordinates.sliced(firstSpace + 1);
    const qsizetype secondSpace = rest.indexOf(u' ');
    const qint64 offset = viikkokalenteri::onkoKesaAika(date) ? 3 : 2;
    const double longitude = an_asteenosatDesimaalina(coordinates.left(firstSpace));
    const double latitude = an_asteenosatDesimaalina(secondSpace < 0 ? rest : rest.left(secondSpace));
    return SunTimes {an_auringonlasku(longitude, latitude, date, true, offset), an_auringonlasku(longitude, latitude, date, false, offset)};
}

QString clockItem(double time)
{
    if (!(time > eiAurinkoaikaa)) {
        return QStringLiteral("\u2014");
    }
    const int hours = int(std::floor(time));
    const int minutes = int((time - hours) * 60);
    return QString::number(hours) + u':' + QStringLiteral("%1").arg(minutes, 2, 10, QChar(u'0'));
}

} // namespace

double an_auringonlasku(double pituus, double leveys, const platform::Date &paiva, bool nousu, qint64 tuntisiirtyma)
{
    if (!std::isfinite(pituus) || !std::isfinite(leveys)) {
        return eiAurinkoaikaa;
    }
    const double n = paiva.dayOfYear();
    const double longitudeHour = pituus / 15;
    const double t = n + (((nousu ? 6 : 18) - longitudeHour) / 24);
    const double meanAnomaly = 0.9856 * t - 3.289;

    double trueLongitude = meanAnomaly + 1.916 * std::sin(asteetRadiaaneiksi(meanAnomaly)) + 0.02 * std::sin(asteetRadiaaneiksi(2 * meanAnomaly)) + 282.634;
    trueLongitude = intoRange(trueLongitude, 360);

    double rightAscension = radiaanitAsteiksi(std::atan(0.91764 * std::tan(asteetRadiaaneiksi(trueLongitude))));
    const double lQuadrant = std::floor(trueLongitude / 90) * 90;
    const double raQuadrant = std::floor(rightAscension / 90) * 90;
    rightAscension = rightAscension + (lQuadrant - raQuadrant);
    const double rightAscensionHours = rightAscension / 15;

    const double sinDeclination = 0.39782 * std::sin(asteetRadiaaneiksi(trueLongitude));
    const double cosDeclination = std::cos(std::asin(sinDeclination));

    const double cosHourAngle
        = (std::cos(zenithRadians) - sinDeclination * std::sin(asteetRadiaaneiksi(leveys))) / (cosDeclination * std::cos(asteetRadiaaneiksi(leveys)));
    // Above 1 the sun stays below the horizon all day, below -1 above it; exactly ±1 goes on.
    if (!(cosHourAngle <= 1 && cosHourAngle >= -1)) {
        return eiAurinkoaikaa;
    }

    double hourAngle = nousu ? 360 - radiaanitAsteiksi(std::acos(cosHourAngle)) : radiaanitAsteiksi(std::acos(cosHourAngle));
    hourAngle = hourAngle / 15;

    const double localMeanTime = hourAngle + rightAscensionHours - 0.06571 * t - 6.622;
    const double universalTime = intoRange(localMeanTime - longitudeHour, 24);
    const double local = intoRange(double(tuntisiirtyma) + universalTime, 24);
    return std::isfinite(local) ? local : eiAurinkoaikaa;
}

void an_asetaPaikkakunnat()
{
    (void)an_SuomenPaikkakunnat();
}

const QStringList &an_SuomenPaikkakunnat()
{
    // Built once, on first use, from the compiled-in rows; read-only afterwards, so any thread may read it.
    static const QStringList rows = [] {
        QStringList list;
        list.reserve(paikkakuntienMaara);
        for (const Paikkakunta &p : paikkakunnat) {
            list.append(QString::fromUtf16(p.koordinaatit.data(), qsizetype(p.koordinaatit.size())) + u'\t'
                + QString::fromUtf16(p.nimi.data(), qsizetype(p.nimi.size())));
        }
        return list;
    }();
    return rows;
}

double an_asteenosatDesimaalina(QStringView teksti)
{
    if (teksti.contains(u'.')) {
        return platform::numericValue(teksti);
    }
    // The first letter of this order that the text holds decides; the others are not looked for.
    for (const char16_t letter : {u'e', u'w', u'n', u's'}) {
        if (!teksti.contains(letter)) {
            continue;
        }
        // Degrees before the first letter, minutes up to the next one; further pieces are ignored.
        const qsizetype first = teksti.indexOf(letter);
        const QStringView after = teksti.sliced(first + 1);
        const qsizetype second = after.indexOf(letter);
        const double degreesPart = platform::numericValue(teksti.left(first));
        const double minutesPart = platform::numericValue(second < 0 ? after : after.left(second));
        const double value = degreesPart + minutesPart / 60;
        return (letter == u'w' || letter == u's') ? value * -1 : value;
    }
    return 0;
}

QString an_nousuJaLaskuStringina(const platform::Date &paiva, qint64 rivi)
{
    const std::optional<SunTimes> times = sunTimes(paiva, rivi);
    if (!times) {
        return {};
    }
    const QString gap = QStringLiteral("  ");
    return QStringLiteral("\u263C") + gap + clockItem(times->rise) + gap + clockItem(times->set);
}

QString an_paivanPituusStringina(const platform::Date &paiva, qint64 rivi)
{
    const std::optional<SunTimes> times = sunTimes(paiva, rivi);
    const double rise = times && times->rise > eiAurinkoaikaa ? times->rise : 0;
    const double set = times && times->set > eiAurinkoaikaa ? times->set : 0;
    if (rise == 0 || set == 0) {
        return QStringLiteral("\u2013");
    }
    double length = set - rise;
    if (length < 0) {
        length += 24;
    }
    const double hours = std::floor(length);
    const double minutes = std::floor((length - hours) * 60);
    return QString::number(qint64(hours)) + QStringLiteral("h ") + QString::number(qint64(minutes)) + u'm';
}

} // namespace auringonnousu
