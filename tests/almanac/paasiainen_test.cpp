/*
 * Checks the computed Easter date against worked examples and, for every year from 1584 to 2099,
 * against a second algorithm written out here. It also pins the century constants and the feast
 * days counted from Easter. Dates travel as text such as "31.3.2024", without leading zeros, and
 * an empty text stands for no date, both as a result and as input to the feast-day rules.
 */
#include "almanac/paasiainen.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace
{
// An independent reference: the anonymous Gregorian algorithm (Meeus/Jones/Butcher).
QDate referenceEaster(int y)
{
    // Every division is a whole-number one. For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1,
    // g = 6, h = 4, i = 6, k = 0, l = 5 and m = 0. The sum 4 + 5 + 114 = 123 gives month 123 / 31
    // = 3 and day 123 % 31 + 1 = 31, so 31 March.
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, month, day);
}
} // namespace

TEST(Paasiainen, WorkedExamples)
{
    struct Case {
        const char *name;
        int year;
        QString expected;
    };
    // The moved dates are the two exceptions of Gauss's rule. With the constants 24 and 5, 1981
    // gives 22 + 29 + 6 = 57 days into March, which is 26 April, and the exception takes it back a
    // week to the 19th. In 1954 the sum is 56, 25 April, which likewise moves to the 18th.
    const Case cases[] = {
        {"1583 has constants but is refused", 1583, QString()},
        {"first year", 1584, u"1.4.1584"_s},
        {"last year", 2099, u"12.4.2099"_s},
        {"after the range", 2100, QString()},
        {"2024", 2024, u"31.3.2024"_s},
        {"2025", 2025, u"20.4.2025"_s},
        {"earliest date", 1818, u"22.3.1818"_s},
        {"latest date 1943", 1943, u"25.4.1943"_s},
        {"latest date 2038", 2038, u"25.4.2038"_s},
        {"26 April becomes 19 April, 1609", 1609, u"19.4.1609"_s},
        {"26 April becomes 19 April, 1981", 1981, u"19.4.1981"_s},
        {"26 April becomes 19 April, 2076", 2076, u"19.4.2076"_s},
        {"25 April becomes 18 April, 1954", 1954, u"18.4.1954"_s},
        {"25 April becomes 18 April, 2049", 2049, u"18.4.2049"_s},
        {"year zero", 0, QString()},
        {"negative year", -2024, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paasiainen::paasiaispaiva(c.year), c.expected);
    }
}

TEST(Paasiainen, MatchesAnIndependentEasterRule)
{
    for (int year = 1584; year <= 2099; ++year) {
        const QDate easter = referenceEaster(year);
        // Built from plain numbers so that day and month get no leading zero, as in the text under
        // test.
        const QString expected = QString::number(easter.day()) + u'.' + QString::number(easter.month()) + u'.' + QString::number(year);
        ASSERT_EQ(paasiainen::paasiaispaiva(year), expected) << year;
    }
}

TEST(Paasiainen, CenturyConstants)
{
    struct Case {
        int year;
        int m;
        int n;
    };
    // The years stand on both sides of each change, such as 1699 and 1700, so a limit off by one
    // year is caught. Outside 1583 to 2099 both constants are 0.
    const Case cases[]
        = {{1582, 0, 0}, {1583, 22, 2}, {1699, 22, 2}, {1700, 23, 3}, {1799, 23, 3}, {1800, 23, 4}, {1899, 23, 4}, {1900, 24, 5}, {2099, 24, 5}, {2100, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(paasiainen::annaXarvo(c.year), c.m);
        EXPECT_EQ(paasiainen::annaYarvo(c.year), c.n);
    }
}

TEST(Paasiainen, DaysRelativeToEaster)
{
    struct Case {
        const char *name;
        QString (*rule)(QStringView);
        QString easter;
        QString expected;
    };
    // The offsets from Easter are -49, -47, -2, +1, +39 and +49 days. From 31.3.2024, 31 days back
    // is 29 February and 18 more is 11 February; without the leap day it would come out as the
    // 10th. A missing or incomplete Easter date gives an empty text.
    const Case cases[] = {
        {"Shrove Sunday", paasiainen::laskiaissunnuntai, u"31.3.2024"_s, u"11.2.2024"_s},
        {"Shrove Tuesday counts the leap day", paasiainen::laskiastiistai, u"31.3.2024"_s, u"13.2.2024"_s},
        {"Good Friday", paasiainen::pitkaperjantai, u"31.3.2024"_s, u"29.3.2024"_s},
        {"Easter Monday across the month end", paasiainen::paasiasimaanantai, u"31.3.2024"_s, u"1.4.2024"_s},
        {"Ascension Day", paasiainen::helatorstai, u"31.3.2024"_s, u"9.5.2024"_s},
        {"Whit Sunday", paasiainen::helluntai, u"31.3.2024"_s, u"19.5.2024"_s},
        {"Good Friday across the end of March", paasiainen::pitkaperjantai, u"1.4.2018"_s, u"30.3.2018"_s},
        {"Good Friday 1818", paasiainen::pitkaperjantai, u"22.3.1818"_s, u"20.3.1818"_s},
        {"no Easter", paasiainen::helatorstai, QString(), QString()},
        {"not a short date", paasiainen::helluntai, u"31.3"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rule(c.easter), c.expected);
    }
}
