#include "auringonnousu.h"

#include "auringonnousu_p.h"
#include "platform/date.h"
#include "platform/numbertext.h"
#include "tahtitiede_p.h"
#include "viikkokalenteri.h"

#include <QDate>

#include <cmath>
#include <optional>
#include <utility>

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

// The almanac's event of steps 1 to 15: a sun time or eiAurinkoaikaa, and the cosine of the
// hour angle it met (beyond ±1 where the sun stays below or above the horizon).
struct AlmanacEvent {
    double time;
    double cosHourAngle;
};

AlmanacEvent almanacEvent(double longitude, double latitude, int dayOfYear, bool rising, qint64 hourOffset)
{
    const double n = dayOfYear;
    const double longitudeHour = longitude / 15;
    const double t = n + (((rising ? 6 : 18) - longitudeHour) / 24);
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
        = (std::cos(zenithRadians) - sinDeclination * std::sin(asteetRadiaaneiksi(latitude))) / (cosDeclination * std::cos(asteetRadiaaneiksi(latitude)));
    // Above 1 the sun stays below the horizon all day, below -1 above it; exactly ±1 goes on.
    if (!(cosHourAngle <= 1 && cosHourAngle >= -1)) {
        return {eiAurinkoaikaa, cosHourAngle};
    }

    double hourAngle = rising ? 360 - radiaanitAsteiksi(std::acos(cosHourAngle)) : radiaanitAsteiksi(std::acos(cosHourAngle));
    hourAngle = hourAngle / 15;

    const double localMeanTime = hourAngle + rightAscensionHours - 0.06571 * t - 6.622;
    const double universalTime = intoRange(localMeanTime - longitudeHour, 24);
    const double local = intoRange(double(hourOffset) + universalTime, 24);
    return {std::isfinite(local) ? local : eiAurinkoaikaa, cosHourAngle};
}

// Near the polar limits the sun meets the horizon at a flat angle, and two simplifications of
// the almanac, the sun taken at 06:00 or 18:00 local mean time and a year of only the day of the
// year, move the times by tens of minutes or lose one of a day's two: beyond this cosine of the
// hour angle they are more than about three minutes off at the table's places. There the
// crossing is reckoned again at its own moment of its own date.
constexpr double polarLimitCosine = 0.9;

// Days of UT from J2000.0 (2000-01-01 12:00 UT) to a date's 00:00 UT.
double daysFromJ2000(const platform::Date &date)
{
    return double(date.toQDate().toJulianDay() - 2451545) - 0.5;
}

struct SunPosition {
    double declination; // radians
    double equationOfTime; // hours, apparent less mean solar time
};

// The sun of the low-precision formulas of The Astronomical Almanac (U.S. Naval Observatory and
// HM Nautical Almanac Office, section C; 0.01° from 1950 to 2050) at `n` days of UT from J2000.0.
SunPosition sunAt(double n)
{
    const double meanLongitude = 280.460 + 0.9856474 * n; // aberration included
    const double meanAnomaly = asteetRadiaaneiksi(357.528 + 0.9856003 * n);
    const double eclipticLongitude = asteetRadiaaneiksi(meanLongitude + 1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2 * meanAnomaly));
    const double obliquity = asteetRadiaaneiksi(23.439 - 0.0000004 * n);
    const double rightAscension = radiaanitAsteiksi(std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude)));
    return {std::asin(std::sin(obliquity) * std::sin(eclipticLongitude)), std::remainder(meanLongitude - rightAscension, 360.0) / 15};
}

// The cosine of the hour angle at which the sun of a declination (radians) meets the almanac's
// horizon at a latitude (degrees); beyond ±1 it stays below or above.
double cosHourAngleAt(double latitude, double declination)
{
    return (std::cos(zenithRadians) - std::sin(declination) * std::sin(asteetRadiaaneiksi(latitude)))
        / (std::cos(declination) * std::cos(asteetRadiaaneiksi(latitude)));
}

// The sun crossing the almanac's horizon: its moment in hours of UT from the date's 00:00 UT
// (below 0 on the day before, from 24 on the day after) and its hour angle in degrees, 0 to 180
// (small in a short day around noon, near 180 in a short night around the lower transit).
struct Crossing {
    double ut;
    double hourAngle;
};

// The crossing before (rising) or after the sun's upper transit `day` days from the date's,
// found again from `ut` at the sun of its own moment until it moves less than a tenth of a
// second; none where the sun stays below or above the horizon on the way.
std::optional<Crossing> crossing(double longitude, double latitude, double n0, bool rising, int day, double ut)
{
    for (int pass = 0; pass < 30; ++pass) {
        const SunPosition sun = sunAt(n0 + ut / 24);
        const double cosHourAngle = cosHourAngleAt(latitude, sun.declination);
        if (!(cosHourAngle <= 1 && cosHourAngle >= -1)) {
            return std::nullopt;
        }
        const double hourAngle = radiaanitAsteiksi(std::acos(cosHourAngle));
        const double next = 12 - longitude / 15 - sun.equationOfTime + 24.0 * day + (rising ? -hourAngle : hourAngle) / 15;
        if (std::abs(next - ut) < 0.1 / 3600) {
            return Crossing {next, hourAngle};
        }
        ut = next;
    }
    return std::nullopt;
}

// The other end of the short day or night that a crossing of the date begins or ends: the set
// after a rise and the rise before a set of the same noon where the hour angle is below 90°,
// else the set before a rise and the rise after a set of the same night.
std::optional<Crossing> otherEnd(double longitude, double latitude, double n0, bool rising, const Crossing &found)
{
    const int day = found.hourAngle < 90 ? 0 : rising ? -1 : 1;
    return crossing(longitude, latitude, n0, !rising, day, found.ut);
}

// The date's sunrise or sunset reckoned at its own moment: from the almanac's approximate time,
// or, where the sun does not reach the horizon then, from the noon of a short day or the lower
// transit of a short night. None where the sun does not cross the horizon, and where it only
// touches it: a crossing whose short day or night has no other end.
std::optional<Crossing> reckonedEvent(double longitude, double latitude, double n0, bool rising)
{
    const double approximate = (rising ? 6 : 18) - longitude / 15;
    const SunPosition sun = sunAt(n0 + approximate / 24);
    const double cosHourAngle = cosHourAngleAt(latitude, sun.declination);
    const double noon = 12 - longitude / 15 - sun.equationOfTime;
    const double start = cosHourAngle > 1 ? noon : cosHourAngle < -1 ? noon + (rising ? -12 : 12) : approximate;
    const std::optional<Crossing> found = crossing(longitude, latitude, n0, rising, 0, start);
    if (!found || !otherEnd(longitude, latitude, n0, rising, *found)) {
        return std::nullopt;
    }
    return found;
}

// The coordinates of a row in decimal degrees, longitude first; none for a row outside the
// table or whose coordinate text has no space.
std::optional<std::pair<double, double>> coordinatesOfRow(qint64 row)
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
    return std::pair {an_asteenosatDesimaalina(coordinates.left(firstSpace)), an_asteenosatDesimaalina(secondSpace < 0 ? rest : rest.left(secondSpace))};
}

// Both times of a date at a row, in Finnish clock time; none without two coordinate pieces.
std::optional<Aurinkoajat> sunTimes(const platform::Date &date, qint64 row)
{
    const auto place = coordinatesOfRow(row);
    if (!place) {
        return std::nullopt;
    }
    return an_paivanAurinkoajat(place->first, place->second, date, viikkokalenteri::onkoKesaAika(date) ? 3 : 2);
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
    const AlmanacEvent almanac = almanacEvent(pituus, leveys, paiva.dayOfYear(), nousu, tuntisiirtyma);
    if (!(std::abs(almanac.cosHourAngle) > polarLimitCosine)) {
        return almanac.time;
    }
    const std::optional<Crossing> reckoned = reckonedEvent(pituus, leveys, daysFromJ2000(paiva), nousu);
    return reckoned ? intoRange(double(tuntisiirtyma) + reckoned->ut, 24) : eiAurinkoaikaa;
}

Aurinkoajat an_paivanAurinkoajat(double pituus, double leveys, const platform::Date &paiva, qint64 tuntisiirtyma)
{
    Aurinkoajat ajat {an_auringonlasku(pituus, leveys, paiva, true, tuntisiirtyma), an_auringonlasku(pituus, leveys, paiva, false, tuntisiirtyma)};
    const bool nousee = ajat.nousu != eiAurinkoaikaa;
    if (nousee == (ajat.lasku != eiAurinkoaikaa)) {
        return ajat;
    }
    // The other end of the found one's short night, as the sun setting at 00:40 and rising at
    // 01:30 on the morning on which midnight sun begins: the day has it where both fall on it.
    const double n0 = daysFromJ2000(paiva);
    const std::optional<Crossing> found = reckonedEvent(pituus, leveys, n0, nousee);
    const std::optional<Crossing> other = found ? otherEnd(pituus, leveys, n0, nousee, *found) : std::nullopt;
    const auto onTheDay = [clock = double(tuntisiirtyma)](const std::optional<Crossing> &c) {
        return c && clock + c->ut >= 0 && clock + c->ut < 24;
    };
    if (!onTheDay(found) || !onTheDay(other)) {
        return {eiAurinkoaikaa, eiAurinkoaikaa};
    }
    (nousee ? ajat.lasku : ajat.nousu) = double(tuntisiirtyma) + other->ut;
    return ajat;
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
    const std::optional<Aurinkoajat> times = sunTimes(paiva, rivi);
    if (!times) {
        return {};
    }
    const QString gap = QStringLiteral("  ");
    return QStringLiteral("\u263C") + gap + clockItem(times->nousu) + gap + clockItem(times->lasku);
}

QString an_paivanPituusStringina(const platform::Date &paiva, qint64 rivi)
{
    const std::optional<Aurinkoajat> times = sunTimes(paiva, rivi);
    const double rise = times && times->nousu > eiAurinkoaikaa ? times->nousu : 0;
    const double set = times && times->lasku > eiAurinkoaikaa ? times->lasku : 0;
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
