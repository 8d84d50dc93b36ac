#!/usr/bin/env python3
"""Reference sunrises and sunsets at the localities' polar limits, reckoned independently of the
program's almanac.

The sun's position is that of Jean Meeus, "Astronomical Algorithms" (2nd ed., 1998), chapter 25
(the low-accuracy apparent longitude, about 0.01 degree, with the nutation and aberration
terms), the obliquity of chapter 22 and the sidereal time of chapter 12: the same formulas as the
NOAA Global Monitoring Laboratory's solar calculator. TT - UT is taken as 69 s. A sunrise or sunset
is the moment the sun's upper limb meets the horizon under standard refraction: the centre's
altitude -0.8333 degrees (34' of refraction and a 16' semidiameter), found by bisection to a
second between the sun's upper and lower transits, so the declination is that of the crossing
itself.

The days are Finnish calendar days (UTC+2, UTC+3 in summer time). A day's sunrise is the crossing
upwards nearest to 06:00 local mean time of the day and its sunset the crossing downwards nearest
to 18:00 (within 12 hours), so a sunset after midnight belongs to the evening before. Where only
one of the two exists, the day has both only if the other crossing of the same dip or short day
falls on that calendar day too (the sun setting at 00:40 and rising at 01:30 on the morning
midnight sun begins); otherwise the day has neither.

Usage: polar_sun_reference.py src/almanac/auringonnousu_paikkakunnat.cpp > polar_sun_2027.tsv
"""

import datetime
import math
import re
import sys

H0 = -50.0 / 60.0  # the centre's altitude at rise and set, degrees
DELTA_T = 69.0 / 86400.0  # TT - UT, days
YEAR = 2027


def julian_day(moment):
    """Julian day of a naive UTC datetime."""
    return (moment - datetime.datetime(1970, 1, 1)).total_seconds() / 86400.0 + 2440587.5


def sun(jd_ut):
    """The sun's apparent right ascension and declination (degrees) and the apparent sidereal
    time at Greenwich (degrees) at a Julian day of UT."""
    t = (jd_ut + DELTA_T - 2451545.0) / 36525.0
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t
    m = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(m)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m) + 0.000289 * math.sin(3 * m))
    omega = math.radians(125.04 - 1934.136 * t)
    apparent = math.radians(l0 + c - 0.00569 - 0.00478 * math.sin(omega))
    eps0 = 23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0
    eps = math.radians(eps0 + 0.00256 * math.cos(omega))
    ra = math.degrees(math.atan2(math.cos(eps) * math.sin(apparent), math.cos(apparent)))
    dec = math.degrees(math.asin(math.sin(eps) * math.sin(apparent)))
    tu = (jd_ut - 2451545.0) / 36525.0
    gmst = (280.46061837 + 360.98564736629 * (jd_ut - 2451545.0) + 0.000387933 * tu * tu
            - tu ** 3 / 38710000.0)
    gast = gmst + (-0.00478 * math.sin(omega)) * math.cos(eps)
    return ra, dec, gast


def altitude(jd, lon, lat):
    ra, dec, gast = sun(jd)
    h = math.radians(gast + lon - ra)
    phi = math.radians(lat)
    d = math.radians(dec)
    return math.degrees(math.asin(math.sin(phi) * math.sin(d) + math.cos(phi) * math.cos(d) * math.cos(h)))


def transit(jd, lon, lower):
    """The upper (hour angle 0) or lower (180) transit nearest to jd."""
    for _ in range(6):
        ra, _, gast = sun(jd)
        h = (gast + lon - ra - (180.0 if lower else 0.0) + 180.0) % 360.0 - 180.0
        jd -= h / 360.98564736629
    return jd


def crossings(lon, lat, jd_from, jd_to):
    """Every crossing of H0 between two moments as (jd, True when upwards), in time order. The
    altitude only rises from a lower transit to the upper one and only falls after it, so each
    half of the sun's daily round holds one crossing at most."""
    lower = True
    jd = transit(jd_from - 0.25, lon, lower)
    if jd > jd_from:
        lower = not lower
        jd = transit(jd - 0.5, lon, lower)
    marks = [(jd, altitude(jd, lon, lat) - H0)]
    while jd < jd_to:
        lower = not lower
        jd = transit(jd + 0.5, lon, lower)
        marks.append((jd, altitude(jd, lon, lat) - H0))
    found = []
    for (a, fa), (b, fb) in zip(marks, marks[1:]):
        if (fa < 0) == (fb < 0):
            continue
        lo, hi = a, b
        while hi - lo > 0.1 / 86400.0:
            mid = (lo + hi) / 2
            if (altitude(mid, lon, lat) - H0 < 0) == (fa < 0):
                lo = mid
            else:
                hi = mid
        x = (lo + hi) / 2
        if jd_from <= x < jd_to:
            found.append((x, fa < 0))
    return found


def summer_time(day):
    """Finnish summer time by the day, as the EU rule since 1996 gives it."""
    def last_sunday(month):
        d = datetime.date(day.year, month, 31)
        return d - datetime.timedelta(days=(d.weekday() + 1) % 7)
    return last_sunday(3) <= day < last_sunday(10)


class Day:
    """One calendar day at a place: its crossings and its rise and set."""

    def __init__(self, lon, lat, day):
        offset = 3 if summer_time(day) else 2
        self.midnight = julian_day(datetime.datetime(day.year, day.month, day.day)) - offset / 24.0
        self.lmt = lon / 15.0 - offset  # local mean time less clock time, hours
        self.around = crossings(lon, lat, self.midnight - 1.0, self.midnight + 2.0)
        inside = [jd for jd, _ in self.around if 0 <= self.clock(jd) < 24]
        # No crossing in the day's 24 hours: the sun stays up or down all day.
        self.always = None
        if not inside:
            self.always = 'up' if altitude(self.midnight + 0.5, lon, lat) > H0 else 'down'
        self.rise, self.set = self.events()
        # How near the day comes to the sun only touching the horizon: the least distance from
        # it of the sun at its noon and at the lower transits before and after, degrees.
        noon = transit(self.midnight + 0.5 - lon / 360.0, lon, False)
        self.margin = min(abs(altitude(jd, lon, lat) - H0) for jd in (noon, transit(noon - 0.5, lon, True), transit(noon + 0.5, lon, True)))

    def clock(self, jd):
        return (jd - self.midnight) * 24.0

    def nearest(self, upwards, guess):
        best = None
        for i, (jd, up) in enumerate(self.around):
            distance = abs(self.clock(jd) + self.lmt - guess)
            if up == upwards and distance < 12 and (best is None or distance < abs(self.clock(self.around[best][0]) + self.lmt - guess)):
                best = i
        return best

    def events(self):
        rise = self.nearest(True, 6.0)
        set_ = self.nearest(False, 18.0)
        if (rise is None) != (set_ is None):
            # One-sided: the other end of the same dip or short day, where both are on this day.
            found = rise if rise is not None else set_
            partner = found - 1 if rise is not None else found + 1
            if 0 <= partner < len(self.around) and all(0 <= self.clock(self.around[i][0]) < 24 for i in (found, partner)):
                rise, set_ = (found, partner) if rise is not None else (partner, found)
            else:
                rise = set_ = None
        if rise is None:
            return None, None
        return self.clock(self.around[rise][0]), self.clock(self.around[set_][0])


def degrees(text):
    letter = re.search('[ewns]', text).group(0)
    deg, minutes = text.split(letter)
    value = int(deg) + int(minutes) / 60.0
    return -value if letter in 'ws' else value


def hhmmss(hours):
    if hours is None:
        return '-'
    s = round(hours * 3600)
    return '%d:%02d:%02d' % (s // 3600, s // 60 % 60, s % 60)


def main():
    rows = re.findall(r'\{u"(\d\de\d\d) (\d\dn\d\d)", u"([^"]*)"\}', open(sys.argv[1], encoding='utf-8').read())
    assert len(rows) == 398, len(rows)
    print('# Sunrises and sunsets at the polar limits of the 398 localities of the sun times, reckoned')
    print('# by tests/almanac/data/polar_sun_reference.py: the sun of Meeus, Astronomical Algorithms,')
    print('# ch. 12, 22 and 25 (as the NOAA solar calculator), its upper limb with standard refraction')
    print('# (centre at -0.8333 degrees), each crossing found at its own moment.')
    print('# P row kind first last  the sun stays down (polarnight) or up (midnightsun) all of each day')
    print('#                        from the first day to the last, both included')
    print('# D row date rise set margin')
    print('#                        the days around each first and last day, Finnish clock times')
    print('#                        H:MM:SS, a set after midnight as 24 and more, "-" for none;')
    print('#                        margin: the least distance in degrees of the sun from the')
    print('#                        horizon at its noon and the lower transits around it, below')
    print('#                        about 0.02 a day on which the sun only touches the horizon')
    print('# Rows below 65 degrees north have neither: the sun rises and sets there every day.')
    start, end = datetime.date(YEAR - 1, 11, 1), datetime.date(YEAR + 1, 2, 28)
    for index, (lon_text, lat_text, name) in enumerate(rows):
        lon, lat = degrees(lon_text), degrees(lat_text)
        if lat < 65.0:
            continue
        days = {}
        periods = []
        day = start
        while day <= end:
            days[day] = d = Day(lon, lat, day)
            if d.always and periods and periods[-1][0] == d.always and periods[-1][2] == day - datetime.timedelta(days=1):
                periods[-1][2] = day
            elif d.always:
                periods.append([d.always, day, day])
            day += datetime.timedelta(days=1)
        shown = set()
        for kind, first, last in periods:
            if last.year < YEAR or first.year > YEAR:
                continue
            print('P\t%d\t%s\t%s\t%s\t# %s' % (index, 'polarnight' if kind == 'down' else 'midnightsun', first, last, name))
            for edge in (first, last):
                shown.update(edge + datetime.timedelta(days=k) for k in range(-2, 3))
        for day in sorted(shown):
            print('D\t%d\t%s\t%s\t%s\t%.4f' % (index, day, hhmmss(days[day].rise), hhmmss(days[day].set), days[day].margin))
        sys.stdout.flush()


if __name__ == '__main__':
    main()
