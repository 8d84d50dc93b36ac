/*
 * Runs the almanac probe as a separate process and compares its TAB-separated output with known
 * dates. A run is captured as an exit code and lines, the lines become rows keyed by date and
 * column name, and most checks look up single cells there. The column list has to match the
 * probe's header in order, because cells are named by position. Refused arguments must give a
 * failing exit code and nothing on standard output.
 */
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QProcess>
#include <QStringList>

#include <map>

using namespace Qt::StringLiterals;

namespace
{
// One finished run: exitCode is -1 when the process did not exit normally, and rivit holds
// standard output with the header first.
struct Ajo {
    int exitCode = -1;
    QStringList rivit;
};

Ajo aja(const QStringList &argumentit)
{
    QProcess probe;
    probe.start(QStringLiteral(ORVELIA_ALMANAC_PROBE), argumentit);
    // EXPECT, since the ASSERT macros return without a value and cannot be used in a function that
    // returns one.
    EXPECT_TRUE(probe.waitForFinished(60000));
    Ajo ajo;
    ajo.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    ajo.rivit = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    // The output ends with a newline, so the split leaves an empty last item. With no output at
    // all that item is the only one, and removing it gives the empty list that RefusesABadRange
    // expects.
    if (!ajo.rivit.isEmpty() && ajo.rivit.last().isEmpty()) {
        ajo.rivit.removeLast();
    }
    return ajo;
}

const QStringList sarakkeet = {u"date"_s,
    u"weekday"_s,
    u"week"_s,
    u"easter"_s,
    u"dst"_s,
    u"moon"_s,
    u"season"_s,
    u"names"_s,
    u"flag"_s,
    u"red"_s,
    u"names_fi"_s,
    u"names_sv"_s,
    u"names_ort"_s,
    u"sunrise"_s,
    u"sunset"_s,
    u"daylength"_s};

// The probe's rows by date, each a map from column name to text.
std::map<QString, QHash<QString, QString>> rivitPaivittain(const Ajo &ajo)
{
    std::map<QString, QHash<QString, QString>> rivit;
    for (qsizetype i = 1; i < ajo.rivit.size(); ++i) {
        const QStringList kentat = ajo.rivit[i].split(u'\t');
        EXPECT_EQ(kentat.size(), sarakkeet.size()) << ajo.rivit[i].toStdString();
        QHash<QString, QString> rivi;
        // A row of the wrong width is reported above; taking the shorter length keeps the loop
        // inside both lists.
        for (qsizetype c = 0; c < std::min(kentat.size(), sarakkeet.size()); ++c) {
            rivi.insert(sarakkeet[c], kentat[c]);
        }
        // ISO dates sort as text in calendar order; a repeated date would replace the earlier row.
        rivit[kentat.first()] = rivi;
    }
    return rivit;
}
} // namespace

TEST(AlmanacProbe, HeaderAndKnownRows)
{
    const Ajo ajo = aja({u"2020-12-28"_s, u"2024-12-31"_s});
    ASSERT_EQ(ajo.exitCode, 0);
    ASSERT_FALSE(ajo.rivit.isEmpty());
    EXPECT_EQ(ajo.rivit.first(), sarakkeet.join(u'\t'));
    // The header, 28 to 31 December 2020, the years 2021 to 2023, and the leap year 2024.
    EXPECT_EQ(ajo.rivit.size(), 1 + 4 + 365 + 365 + 365 + 366);
    const auto rivit = rivitPaivittain(ajo);

    struct Case {
        const char *name;
        QString date;
        QHash<QString, QString> expected; // only the columns named
    };
    // Weekdays count from Sunday as 1, so Thursday 31 December 2020 is 5. Weeks run from Monday: 3
    // January 2021 still belongs to week 53, and 31 December 2024 already to week 1. Moon 1 is new
    // and 3 is full. QString() expects an empty cell, as null and empty strings compare equal.
    const Case cases[] = {
        {"week 53 at the end of 2020", u"2020-12-31"_s, {{u"weekday"_s, u"5"_s}, {u"week"_s, u"53"_s}, {u"easter"_s, u"12.4.2020"_s}}},
        {"Sunday of week 53 in January", u"2021-01-03"_s, {{u"weekday"_s, u"1"_s}, {u"week"_s, u"53"_s}, {u"easter"_s, u"4.4.2021"_s}}},
        {"first week of 2021", u"2021-01-04"_s, {{u"weekday"_s, u"2"_s}, {u"week"_s, u"1"_s}}},
        {"week 1 on 31 December", u"2024-12-31"_s, {{u"week"_s, u"1"_s}}},
        {"Easter 2024 and summer time begins",
            u"2024-03-31"_s,
            {{u"weekday"_s, u"1"_s}, {u"week"_s, u"13"_s}, {u"easter"_s, u"31.3.2024"_s}, {u"dst"_s, u"1"_s}, {u"flag"_s, u"0"_s}, {u"red"_s, u"0"_s}}},
        {"day before summer time", u"2024-03-30"_s, {{u"dst"_s, u"0"_s}}},
        {"last summer-time day", u"2024-10-26"_s, {{u"dst"_s, u"1"_s}}},
        {"summer time ends", u"2024-10-27"_s, {{u"dst"_s, u"0"_s}}},
        {"new moon", u"2024-01-11"_s, {{u"moon"_s, u"1"_s}}},
        {"full moon", u"2024-01-25"_s, {{u"moon"_s, u"3"_s}}},
        {"last quarter on the next local day", u"2024-02-02"_s, {{u"moon"_s, QString()}}},
        {"solstice", u"2024-06-20"_s, {{u"season"_s, u"Kesäpäivän seisaus"_s}}},
        {"no solstice", u"2024-06-21"_s, {{u"season"_s, QString()}}},
        {"Good Friday", u"2024-03-29"_s, {{u"red"_s, u"1"_s}, {u"flag"_s, u"0"_s}}},
        {"Ascension Day", u"2024-05-09"_s, {{u"red"_s, u"1"_s}}},
        {"Midsummer Eve", u"2024-06-21"_s, {{u"flag"_s, u"1"_s}, {u"red"_s, u"0"_s}}},
        {"Midsummer Day", u"2024-06-22"_s, {{u"flag"_s, u"1"_s}, {u"red"_s, u"1"_s}}},
        {"Christmas Day", u"2024-12-25"_s, {{u"red"_s, u"1"_s}}},
        {"election day", u"2024-01-28"_s, {{u"flag"_s, u"1"_s}, {u"red"_s, u"0"_s}}},
        {"plain day", u"2024-08-06"_s, {{u"flag"_s, u"0"_s}, {u"red"_s, u"0"_s}, {u"season"_s, QString()}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto rivi = rivit.find(c.date);
        // Ends the test on a missing date, because the iterator is dereferenced below.
        ASSERT_NE(rivi, rivit.end());
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it) {
            EXPECT_EQ(rivi->second.value(it.key()), it.value()) << it.key().toStdString();
        }
    }

    // The names column begins with the movable names; later sources may only add after them.
    const auto nimetAlkavat = [&](const QString &date, const QString &names) {
        return rivit.at(date).value(u"names"_s).startsWith(names);
    };
    EXPECT_TRUE(nimetAlkavat(u"2024-03-31"_s, u"Pääsiäinen"_s));
    // In 2024 Pentecost, 49 days after Easter on 31 March, falls on the third Sunday of May, so
    // the row carries both names, the memorial day first.
    EXPECT_TRUE(nimetAlkavat(u"2024-05-19"_s, u"Kaatuneiden muistopäivä, Helluntai"_s));
    EXPECT_TRUE(nimetAlkavat(u"2024-06-21"_s, u"Juhannusaatto"_s));
    EXPECT_TRUE(nimetAlkavat(u"2024-06-22"_s, u"Juhannuspäivä"_s));
    EXPECT_TRUE(nimetAlkavat(u"2024-01-28"_s, u"Presidentinvaali"_s));
    EXPECT_FALSE(rivit.at(u"2024-03-31"_s).value(u"names"_s).contains(u"Kesäaika"_s)); // summer time has its own column
}

TEST(AlmanacProbe, SunTimes)
{
    struct Case {
        const char *name;
        QStringList arguments;
        QString date;
        QString sunrise;
        QString sunset;
        QString daylength;
    };
    // The length is not the difference of the printed times: 3:53 to 22:50 would be 18h 57m, yet
    // 18h 56m is expected. A sunset of 0:18 falls after the midnight that ends the day. Under the
    // midnight sun the times are long dashes and the length a short one; a row outside the table
    // leaves the times empty but keeps the short dash.
    const Case cases[] = {
        {"Helsinki by default", {u"2025-06-21"_s, u"2025-06-21"_s}, u"2025-06-21"_s, u"3:53"_s, u"22:50"_s, u"18h 56m"_s},
        {"Helsinki in winter", {u"2025-01-01"_s, u"2025-01-01"_s, u"42"_s}, u"2025-01-01"_s, u"9:24"_s, u"15:23"_s, u"5h 58m"_s},
        {"Utsjoki midnight sun", {u"2025-06-21"_s, u"2025-06-21"_s, u"355"_s}, u"2025-06-21"_s, u"—"_s, u"—"_s, u"–"_s},
        {"Utsjoki sunset after midnight", {u"2025-05-14"_s, u"2025-05-14"_s, u"355"_s}, u"2025-05-14"_s, u"2:10"_s, u"0:18"_s, u"22h 7m"_s},
        {"Utsjoki's first short day after polar night", {u"2027-01-16"_s, u"2027-01-16"_s, u"355"_s}, u"2027-01-16"_s, u"12:08"_s, u"12:35"_s, u"0h 26m"_s},
        {"a row outside the table", {u"2025-06-21"_s, u"2025-06-21"_s, u"398"_s}, u"2025-06-21"_s, QString(), QString(), u"–"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The locality holds for a whole run, so each case starts its own process.
        const Ajo ajo = aja(c.arguments);
        ASSERT_EQ(ajo.exitCode, 0);
        const auto rivit = rivitPaivittain(ajo);
        const auto &rivi = rivit.at(c.date);
        EXPECT_EQ(rivi.value(u"sunrise"_s), c.sunrise);
        EXPECT_EQ(rivi.value(u"sunset"_s), c.sunset);
        EXPECT_EQ(rivi.value(u"daylength"_s), c.daylength);
    }
}

TEST(AlmanacProbe, RangeEnds)
{
    const Ajo ajo = aja({u"2099-12-31"_s, u"2100-01-01"_s, u"42"_s});
    ASSERT_EQ(ajo.exitCode, 0);
    const auto rivit = rivitPaivittain(ajo);
    ASSERT_EQ(rivit.size(), 2u);
    EXPECT_EQ(rivit.at(u"2099-12-31"_s).value(u"easter"_s), u"12.4.2099"_s);
    // The year 2100 still gets its row, but with an empty Easter cell.
    EXPECT_EQ(rivit.at(u"2100-01-01"_s).value(u"easter"_s), QString());

    const Ajo yksi = aja({u"1754-01-01"_s, u"1754-01-01"_s});
    ASSERT_EQ(yksi.exitCode, 0);
    ASSERT_EQ(yksi.rivit.size(), 2);
    // Checked as raw text: Tuesday as 3, week 1, Easter, no summer time. The closing tab makes
    // sure that the last cell is exactly 0.
    EXPECT_TRUE(yksi.rivit[1].startsWith(u"1754-01-01\t3\t1\t14.4.1754\t0\t"_s)) << yksi.rivit[1].toStdString();
}

TEST(AlmanacProbe, RefusesABadRange)
{
    // In turn: no dates, one date, reversed order, a day that does not exist, another date format,
    // a row that is not a number, and one argument too many.
    const QList<QStringList> bad = {
        {},
        {u"2024-01-01"_s},
        {u"2024-01-02"_s, u"2024-01-01"_s},
        {u"2024-02-30"_s, u"2024-03-01"_s},
        {u"1.1.2024"_s, u"2024-03-01"_s},
        {u"2024-01-01"_s, u"2024-01-02"_s, u"x"_s},
        {u"2024-01-01"_s, u"2024-01-02"_s, u"42"_s, u"extra"_s},
    };
    for (const QStringList &args : bad) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const Ajo ajo = aja(args);
        EXPECT_NE(ajo.exitCode, 0);
        // The probe checks its arguments before it buffers the header, and its usage text goes to
        // standard error, which aja does not read.
        EXPECT_TRUE(ajo.rivit.isEmpty());
    }
}

TEST(AlmanacProbe, NameDaysAndFixedDates)
{
    // One run over 26 years lets the cases look at both sides of a change: names moved between
    // 2009 and 2010, the leap-day name between 1999 and 2000.
    const Ajo ajo = aja({u"1999-01-01"_s, u"2024-12-31"_s});
    ASSERT_EQ(ajo.exitCode, 0);
    const auto rivit = rivitPaivittain(ajo);

    struct Case {
        const char *name;
        QString date;
        QHash<QString, QString> expected; // only the columns named
    };
    const Case cases[] = {
        {"moved names on their old day", u"2009-01-20"_s, {{u"names_fi"_s, u"Henna, Henni, Henriikka"_s}}},
        {"moved names gone from their old day", u"2010-01-20"_s, {{u"names_fi"_s, u"Sebastian"_s}}},
        {"a Swedish name before its first year", u"2014-01-02"_s, {{u"names_sv"_s, u"Gerhard, Gert"_s}}},
        {"the same day later", u"2024-01-02"_s, {{u"names_fi"_s, u"Aapeli"_s}, {u"names_sv"_s, u"Gerhard, Gert, Jerry"_s}}},
        {"New Year's Day has no name day",
            u"2024-01-01"_s,
            {{u"names"_s, u"Uudenvuodenpäivä"_s}, {u"red"_s, u"1"_s}, {u"names_fi"_s, QString()}, {u"names_sv"_s, QString()}}},
        {"no Orthodox names in the built-in list", u"2024-01-07"_s, {{u"names_ort"_s, QString()}}},
        {"flag day of the fixed list", u"2024-02-05"_s, {{u"names"_s, u"J.L. Runebergin päivä"_s}, {u"flag"_s, u"1"_s}, {u"red"_s, u"0"_s}}},
        {"May Day", u"2024-05-01"_s, {{u"names"_s, u"Vappu, suomalaisen työn päivä"_s}, {u"flag"_s, u"1"_s}, {u"red"_s, u"1"_s}}},
        {"two fixed names on one day", u"2024-04-09"_s, {{u"names"_s, u"Mikael Agricolan päivä, Suomen kielen päivä"_s}, {u"flag"_s, u"1"_s}}},
        {"leap day up to 1999", u"1999-02-24"_s, {{u"names"_s, u"Karkauspäivä"_s}}},
        {"leap day from 2000", u"2000-02-29"_s, {{u"names"_s, u"Karkauspäivä"_s}, {u"names_fi"_s, QString()}}},
        {"no leap-day name on 24 February from 2000", u"2000-02-24"_s, {{u"names"_s, QString()}}},
        {"Independence Day", u"2024-12-06"_s, {{u"names"_s, u"Itsenäisyyspäivä"_s}, {u"flag"_s, u"1"_s}, {u"red"_s, u"1"_s}}},
        {"Christmas Day has no name day", u"2024-12-25"_s, {{u"names_fi"_s, QString()}, {u"names_sv"_s, QString()}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto rivi = rivit.find(c.date);
        ASSERT_NE(rivi, rivit.end());
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it) {
            EXPECT_EQ(rivi->second.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
    // In 2024 every day but 1 January, 29 February and 25 December has Finnish name days.
    for (const auto &[date, rivi] : rivit) {
        const bool nimeton = date.endsWith(u"-01-01"_s) || date.endsWith(u"-02-29"_s) || date.endsWith(u"-12-25"_s);
        // Compared as text: "2024-01-01" sorts after "2024" and "2023-12-31" before it, so only
        // the last year of the run is held to this rule.
        if (!nimeton && date >= u"2024"_s) {
            EXPECT_FALSE(rivi.value(u"names_fi"_s).isEmpty()) << date.toStdString();
        }
        // Holds for every row from 1999 on, as the probe cuts the separator that ends the name-day
        // list.
        EXPECT_FALSE(rivi.value(u"names_fi"_s).endsWith(u", "_s)) << date.toStdString();
    }
}
