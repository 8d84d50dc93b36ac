/*
 * Checks moon phases per Finnish calendar day for 1901 to 2100, from the astronomy up to the day
 * lookup. Some tests compare computed instants and delta T with published values; others check the
 * dictionary that TeeKuunVaiheDic fills and the PalautaKuunVaihe lookup, which must agree with it.
 * A day without a phase gives an empty string. The thousands-separator test stands apart and
 * depends on the default locale.
 */
#include "almanac/kuunvaihemoduli.h"

#include "almanac/kuunvaihemoduli_p.h"
#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <map>

using namespace Qt::StringLiterals;

TEST(KuunVaiheModuli, PhaseDays)
{
    struct Case {
        const char *name;
        QString day;
        QString code;
    };
    // Codes run 1 new moon, 2 first quarter, 3 full moon, 4 last quarter. The key has to be a
    // zero-padded ISO date: "2024-01-11" finds 1, while "2024-1-11" finds nothing.
    const Case cases[] = {
        {"new moon", u"2024-01-11"_s, u"1"_s},
        {"first quarter", u"2024-01-18"_s, u"2"_s},
        {"full moon", u"2024-01-25"_s, u"3"_s},
        {"last quarter falls on the next local day", u"2024-02-02"_s, QString()},
        {"last quarter", u"2024-02-03"_s, u"4"_s},
        {"before the table", u"1901-01-04"_s, QString()},
        {"first row", u"1901-01-05"_s, u"3"_s},
        {"second row", u"1901-01-12"_s, u"4"_s},
        {"third row", u"1901-01-20"_s, u"1"_s},
        {"fourth row", u"1901-01-27"_s, u"2"_s},
        {"last rows", u"2100-12-08"_s, u"2"_s},
        {"", u"2100-12-16"_s, u"3"_s},
        {"", u"2100-12-24"_s, u"4"_s},
        {"last row", u"2100-12-31"_s, u"1"_s},
        {"after the table", u"2101-01-01"_s, QString()},
        // Rounding to the minute moves these from the last 30 seconds before midnight.
        {"rounded 1901", u"1901-06-10"_s, u"4"_s},
        {"rounded 1957", u"1957-11-15"_s, u"4"_s},
        {"rounded 2033", u"2033-01-31"_s, u"1"_s},
        {"rounded 2074", u"2074-02-26"_s, u"1"_s},
        // Summer time moves these from the previous UTC+2 day.
        {"summer time 1942 full moon", u"1942-05-01"_s, u"3"_s},
        {"summer time 1942 last quarter", u"1942-06-06"_s, u"4"_s},
        {"summer time 1942 new moon", u"1942-06-14"_s, u"1"_s},
        {"summer time 1981", u"1981-05-27"_s, u"4"_s},
        {"short date form", u"11.1.2024"_s, QString()},
        {"without zero padding", u"2024-1-11"_s, QString()},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        EXPECT_EQ(KuunVaiheModuli::PalautaKuunVaihe(c.day), c.code);
    }
    // The time of day in a platform::Date does not matter: 23:59 on 25 January still finds the
    // full moon.
    EXPECT_EQ(KuunVaiheModuli::PalautaKuunVaihe(platform::Date(2024, 1, 25, 23, 59)), u"3"_s);
    EXPECT_EQ(KuunVaiheModuli::PalautaKuunVaihe(platform::Date(2024, 1, 26)), QString());
}

TEST(KuunVaiheModuli, TableShape)
{
    KuunVaiheModuli::TeeKuunVaiheDic();
    const auto &dic = KuunVaiheModuli::KuunVaiheetDic();
    // The cycle starts at code 3 and ends at code 1, and 9895 = 4 * 2473 + 3, so codes 3, 4 and 1
    // come once more often than 2. The counts at the end of the test follow from this.
    ASSERT_EQ(dic.size(), 9895);
    // A sorted copy: zero-padded ISO days order as text the way they order in time, and the
    // neighbour checks in the loop rely on that.
    const std::map<QString, QString> rows(dic.keyValueBegin(), dic.keyValueEnd());
    std::map<QString, int> counts;
    QString previousCode;
    QDate previousDay;
    for (const auto &[day, code] : rows) {
        ++counts[code];
        const QDate d = QDate::fromString(day, Qt::ISODate);
        ASSERT_TRUE(d.isValid()) << day.toStdString();
        ASSERT_EQ(d.toString(Qt::ISODate), day);
        // The first row has no predecessor. After it the modulo wraps the cycle: 3 is followed by
        // 3 % 4 + 1 = 4, and 4 by 4 % 4 + 1 = 1.
        if (!previousCode.isEmpty()) {
            // The codes follow the cycle without a break, 6 to 9 days apart.
            ASSERT_EQ(code.toInt(), previousCode.toInt() % 4 + 1) << day.toStdString();
            const auto gap = previousDay.daysTo(d);
            ASSERT_GE(gap, 6) << day.toStdString();
            ASSERT_LE(gap, 9) << day.toStdString();
        }
        previousCode = code;
        previousDay = d;
    }
    EXPECT_EQ(rows.begin()->first, u"1901-01-05"_s);
    EXPECT_EQ(rows.rbegin()->first, u"2100-12-31"_s);
    EXPECT_EQ(counts[u"1"_s], 2474);
    EXPECT_EQ(counts[u"2"_s], 2473);
    EXPECT_EQ(counts[u"3"_s], 2474);
    EXPECT_EQ(counts[u"4"_s], 2474);
}

TEST(KuunVaiheModuli, PhaseInstantsAgreeWithPublishedTimes)
{
    // Meeus's worked example 49.a: the new moon of February 1977 at JDE 2443192.65118.
    const double jde = almanac_p::kuunVaiheTT(-283, 0) / 86400.0 + 2440587.5;
    // kuunVaiheTT counts seconds from 1970, and 2440587.5 is the Julian date of that epoch. The
    // tolerance of 0.00001 day is just under a second.
    EXPECT_NEAR(jde, 2443192.65118, 0.00001);

    // Published phase times in Finnish local time (rounded to the minute).
    struct Case {
        const char *name;
        // Lunation number, 0 being the first new moon of 2000: 297 falls in January 2024 and 300
        // three new moons later, in April. The phase beside it is one less than the lookup's code,
        // so a full moon is 2 here and 3 there.
        int k;
        int phase;
        QDateTime local;
    };
    // USNO: 2024-01-11 11:57 UT, 2024-01-25 17:54 UT, 2024-04-08 18:21 UT.
    const Case cases[] = {
        {"new moon 2024-01-11 13:57 EET", 297, 0, QDateTime(QDate(2024, 1, 11), QTime(13, 57))},
        {"full moon 2024-01-25 19:54 EET", 297, 2, QDateTime(QDate(2024, 1, 25), QTime(19, 54))},
        {"new moon 2024-04-08 21:21 EEST", 300, 0, QDateTime(QDate(2024, 4, 8), QTime(21, 21))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides count seconds of the local clock as if it were UTC.
        const qint64 want = QDateTime(c.local.date(), c.local.time(), Qt::UTC).toSecsSinceEpoch();
        EXPECT_LE(std::abs(almanac_p::kuunVaiheSuomenAikaa(c.k, c.phase) - want), 60);
    }
}

// Delta T is terrestrial minus universal time in seconds. Leaving it out would shift a phase by
// about a minute near 2000, enough to move one close to midnight to another day.
TEST(KuunVaiheModuli, DeltaT)
{
    // Espenak and Meeus's polynomials at a few published values.
    EXPECT_NEAR(almanac_p::deltaT(1900.0), -2.79, 0.01);
    EXPECT_NEAR(almanac_p::deltaT(1950.0), 29.07, 0.01);
    EXPECT_NEAR(almanac_p::deltaT(2000.0), 63.86, 0.01);
    EXPECT_NEAR(almanac_p::deltaT(2050.0), 93.0, 0.1);
}

TEST(KuunVaiheModuli, ThousandsSeparators)
{
    // The separator follows the default locale: U+2009 for Finnish, a comma for US English. That
    // default is process-wide, so the last line sets Finnish again for tests that run later.
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    EXPECT_EQ(KuunVaiheModuli::PalautaLukuTuhatErottimin(1234567), u"1\u2009234\u2009567"_s);
    EXPECT_EQ(KuunVaiheModuli::PalautaLukuTuhatErottimin(999), u"999"_s);
    EXPECT_EQ(KuunVaiheModuli::PalautaLukuTuhatErottimin(1000), u"1\u2009000"_s);
    EXPECT_EQ(KuunVaiheModuli::PalautaLukuTuhatErottimin(0), u"0"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(KuunVaiheModuli::PalautaLukuTuhatErottimin(1234567), u"1,234,567"_s);
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
}

// Calendars look days up year by year, worked out on first use; every day of the 200 years must
// give what the whole table gives.
TEST(KuunVaiheModuli, LookUpByYearEqualsTheWholeTable)
{
    KuunVaiheModuli::TeeKuunVaiheDic();
    const auto &dic = KuunVaiheModuli::KuunVaiheetDic();
    int loydetyt = 0;
    for (QDate paiva(1901, 1, 1); paiva.year() <= 2100; paiva = paiva.addDays(1)) {
        const QString avain = paiva.toString(Qt::ISODate);
        const QString koodi = KuunVaiheModuli::PalautaKuunVaihe(avain);
        ASSERT_EQ(koodi, dic.value(avain)) << avain.toStdString();
        // Counting the hits keeps the comparison from passing merely because both sides are empty.
        loydetyt += koodi.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(loydetyt, 9895);
    EXPECT_EQ(KuunVaiheModuli::PalautaKuunVaihe(u"2024-02-30"), QString());
    EXPECT_EQ(KuunVaiheModuli::PalautaKuunVaihe(u"1900-12-31"), QString());
}
