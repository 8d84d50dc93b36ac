/*
 * Pins down how the calendar module reads and writes short dates, names weekdays, compares weeks
 * and works out movable feast days and summer time. Most tests run a table of named cases through
 * one function; others sweep long spans of years and compare with QDate or the Helsinki zone
 * rules. Tests whose result could hang on the current time first fix the platform clock for their
 * own scope. The movable days come back as text, so the sweeps read them with the module's own
 * short-date reader, and a fault in that reader would show up there too.
 */
#include "almanac/viikkokalenteri.h"

#include "common/printers.h"
#include "platform/clock.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QTimeZone>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{
// Holds "now" still for one test.
class FixedNow
{
public:
    // The lambda keeps its own copy of the time, so the clock stays valid after the constructor's
    // argument is gone.
    explicit FixedNow(const QDateTime &now)
    {
        platform::clock::setNow([now] {
            return now;
        });
    }
    ~FixedNow()
    {
        // This clears the test clock and does not bring back an earlier one, so two of these
        // objects must not overlap: the end of the inner one would also end the outer one's fixed
        // time.
        platform::clock::setNow({});
    }
};

struct Ymd {
    int y, m, d;
};

::testing::AssertionResult isDay(const Date &date, Ymd want)
{
    // Only the calendar day is compared. Tests that care about the time of day check it
    // separately.
    if (date.year() == want.y && date.month() == want.m && date.day() == want.d) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << date.sqlDate().toStdString();
}
} // namespace

TEST(Viikkokalenteri, WritesTheShortDate)
{
    struct Case {
        const char *name;
        Date date;
        QString expected;
    };
    // The time of day is dropped, and a year below 100 gets 2000 added: 99 is written as 2099,
    // while 100 is written as it is.
    const Case cases[] = {
        {"no leading zeros", Date(2024, 1, 5, 13, 45, 10), u"5.1.2024"_s},
        {"two-digit fields", Date(1999, 12, 31), u"31.12.1999"_s},
        {"year 99 is written with 2000 added", Date(99, 3, 1), u"1.3.2099"_s},
        {"year 100 stays", Date(100, 3, 1), u"1.3.100"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkokalenteri::g_pitkaVuosiShortDate(c.date), c.expected);
    }
}

TEST(Viikkokalenteri, ReadsTheShortDateWithTheTimeOfTheCall)
{
    const FixedNow now(QDateTime(QDate(2023, 7, 9), QTime(14, 25, 36)));
    struct Case {
        const char *name;
        QString text;
        Ymd expected;
    };
    // Fields out of range carry instead of being refused, and a year below 100 gets 2000 added.
    // For "a.b.c" all three fields read 0: the year becomes 2000, month 0 steps back to December
    // 1999, and day 0 of that month is 30 November 1999.
    const Case cases[] = {
        {"four-digit year", u"15.2.2024"_s, {2024, 2, 15}},
        {"two-digit year", u"15.2.24"_s, {2024, 2, 15}},
        {"year zero", u"15.2.0"_s, {2000, 2, 15}},
        {"day 32 carries", u"32.1.2024"_s, {2024, 2, 1}},
        {"day 0 of March in a leap year", u"0.3.2024"_s, {2024, 2, 29}},
        {"month 13", u"1.13.2024"_s, {2025, 1, 1}},
        {"month 0", u"1.0.2024"_s, {2023, 12, 1}},
        {"fields that are not numbers read 0", u"a.b.c"_s, {1999, 11, 30}},
        {"a negative year gets 2000 added", u"1.1.-5"_s, {1995, 1, 1}},
        {"blanks before the numbers, a tab and no-break ones too", u"\t1.\u00A01.\u00A02027 "_s, {2027, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The starting day matches none of the expected days and its time is midnight, so a reader
        // that returned true without writing the date would be caught.
        Date date(1980, 1, 1);
        ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(c.text, date));
        EXPECT_TRUE(isDay(date, c.expected));
        EXPECT_EQ(date.hour(), 14);
        EXPECT_EQ(date.minute(), 25);
        EXPECT_EQ(date.second(), 36);
    }
}

TEST(Viikkokalenteri, ShortDateReadingNeverDependsOnToday)
{
    // On 31 January, setting the month before the day would give 31 April = 1 May.
    {
        const FixedNow now(QDateTime(QDate(2024, 1, 31), QTime(8, 0)));
        Date date;
        ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(u"15.4.2024", date));
        EXPECT_TRUE(isDay(date, {2024, 4, 15}));
    }
    {
        // The same trap in the other direction: with day 30 still in place, February 2025 would
        // carry to 2 March, and setting day 15 afterwards would give 15 March.
        const FixedNow now(QDateTime(QDate(2024, 3, 30), QTime(8, 0)));
        Date date;
        ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(u"15.2.2025", date));
        EXPECT_TRUE(isDay(date, {2025, 2, 15}));
    }
}

TEST(Viikkokalenteri, RefusedShortDatesLeaveTheDateAlone)
{
    // The text must split into exactly three fields at the points. "15.2.2024." is refused because
    // its last point opens a fourth, empty field.
    for (const QString &text : {u"15.2"_s, u"1.2.3.4"_s, QString(), u"15.2.2024."_s, u"15"_s}) {
        SCOPED_TRACE(text.toStdString());
        Date date(1980, 6, 7, 1, 2, 3);
        EXPECT_FALSE(viikkokalenteri::gOmaParsiPaiva(text, date));
        // The time is compared too, so a refused text may not even stamp the current time on the
        // caller's date.
        EXPECT_EQ(date, Date(1980, 6, 7, 1, 2, 3));
    }
}

TEST(Viikkokalenteri, HugeFieldsStayInsideTheDateRange)
{
    Date date;
    // The first field is too large even for 64 bits and the others are too large for 32. The text
    // must still be accepted, and the test asks only for a bounded year, not for a certain day.
    ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(u"99999999999999999999.99999999999.99999999999999", date));
    EXPECT_GT(date.year(), 2000);
    EXPECT_LT(date.year(), 100'000'000);
}

TEST(Viikkokalenteri, ReadsTheDateSearchText)
{
    const FixedNow now(QDateTime(QDate(2023, 7, 9), QTime(14, 25, 36)));
    struct Case {
        const char *name;
        QString text;
        std::optional<Ymd> expected;
    };
    // The search reader is stricter than the plain one: years 100 to 999 are refused and full
    // years before 1754 are raised to 1754. The floor does not touch a year that had 2000 added,
    // so -500 gives 1500. An empty year field means this year, but a field holding only a blank
    // reads 0 and gives 2000.
    const Case cases[] = {
        {"three-digit year refused", u"1.2.999"_s, std::nullopt},
        {"year 100 refused", u"1.2.100"_s, std::nullopt},
        {"year before the floor becomes 1754", u"1.2.1600"_s, Ymd {1754, 2, 1}},
        {"year 1753 becomes 1754", u"1.2.1753"_s, Ymd {1754, 2, 1}},
        {"year 1754 stays", u"1.2.1754"_s, Ymd {1754, 2, 1}},
        {"empty year is this year", u"1.2."_s, Ymd {2023, 2, 1}},
        {"a blank year reads 0", u"1.2. "_s, Ymd {2000, 2, 1}},
        {"two-digit year", u"1.2.24"_s, Ymd {2024, 2, 1}},
        {"negative year", u"1.2.-500"_s, Ymd {1500, 2, 1}},
        {"two fields refused", u"1.2"_s, std::nullopt},
        {"no-break spaces before the numbers", u"1.\u00A02.\u00A024"_s, Ymd {2024, 2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Date date(1980, 1, 1);
        const bool read = viikkokalenteri::gOmaParsiPaivaPaivahaku(c.text, date);
        // This must stop the test on a mismatch, since the branch below relies on the reader and
        // the table agreeing.
        ASSERT_EQ(read, c.expected.has_value());
        if (c.expected) {
            EXPECT_TRUE(isDay(date, *c.expected));
            EXPECT_EQ(date.hour(), 14);
        } else {
            EXPECT_EQ(date, Date(1980, 1, 1));
        }
    }
}

// A search with an empty year field goes to the year the window shows (here 2030), not to 2000 or
// to today's year; a typed year, two-digit or full, is the search's own; without the third field
// there is no date.
TEST(Viikkokalenteri, DateSearchWithoutAYearTakesTheShownYear)
{
    // Now stands in 2023 while the shown year passed in is 2030, so the two sources of a missing
    // year cannot be mixed up in the results.
    const FixedNow now(QDateTime(QDate(2023, 7, 9), QTime(14, 25, 36)));
    struct Case {
        const char *name;
        QString text;
        std::optional<Ymd> expected;
    };
    // The case " 5.3. " matters because a blank year field reads as 0: unless the completion sees
    // past the last blank, the search would land in 2000 instead of 2030.
    const Case cases[] = {
        {"day and month with a point", u"22.12."_s, Ymd {2030, 12, 22}},
        {"day and month without the third field", u"22.12"_s, std::nullopt},
        {"one-digit day and month", u"1.1."_s, Ymd {2030, 1, 1}},
        {"blanks around", u" 5.3. "_s, Ymd {2030, 3, 5}},
        {"two-digit year", u"22.12.26"_s, Ymd {2026, 12, 22}},
        {"full year", u"22.12.1999"_s, Ymd {1999, 12, 22}},
        {"a day alone", u"22"_s, std::nullopt},
        {"not a date", u"joulu"_s, std::nullopt},
        {"slashes", u"22/12"_s, std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString completed = viikkokalenteri::paivahakuVuodella(c.text, 2030);
        // The day entry's search and the week window's date field read the completed text.
        Date field(1980, 1, 1);
        Date search(1980, 1, 1);
        // Both readers get the same completed text and must agree on the day, although they treat
        // an empty year field differently when the text has not been completed.
        const bool fieldRead = viikkokalenteri::gOmaParsiPaiva(completed, field);
        const bool searchRead = viikkokalenteri::gOmaParsiPaivaPaivahaku(completed, search);
        EXPECT_EQ(searchRead, c.expected.has_value());
        if (c.expected) {
            ASSERT_TRUE(fieldRead);
            EXPECT_TRUE(isDay(field, *c.expected)) << field.shortDate().toStdString();
            EXPECT_TRUE(isDay(search, *c.expected)) << search.shortDate().toStdString();
        } else {
            EXPECT_EQ(completed, c.text) << "a text that is no day and month is left alone";
        }
    }
}

TEST(Viikkokalenteri, ReadsTheTransferDateTime)
{
    const FixedNow now(QDateTime(QDate(2023, 7, 9), QTime(14, 25, 36)));
    struct Case {
        const char *name;
        QString text;
        std::optional<Date> expected;
    };
    // The time counts only when it follows a single blank and has a colon or point between hours
    // and minutes; otherwise the date is still accepted, with the time at midnight. The last two
    // cases take the field-by-field way: 30 February of the leap year 24 carries one day to 1
    // March, and the year stays 24.
    const Case cases[] = {
        {"date and colon time", u"15.2.2024 12:30"_s, Date(2024, 2, 15, 12, 30)},
        {"date and point time", u"15.2.2024 12.30"_s, Date(2024, 2, 15, 12, 30)},
        {"seconds are ignored", u"15.2.2024 12:30:45"_s, Date(2024, 2, 15, 12, 30)},
        {"date alone", u"15.2.2024"_s, Date(2024, 2, 15)},
        {"one-character time part", u"15.2.2024 9"_s, Date(2024, 2, 15)},
        {"time without separator", u"15.2.2024 0930"_s, Date(2024, 2, 15)},
        {"two blanks before the time", u"15.2.2024  12:30"_s, Date(2024, 2, 15)},
        {"empty text", QString(), std::nullopt},
        {"two fields", u"15.2"_s, std::nullopt},
        // Not a real date for the platform's reading: the fields are set one by one from the
        // day 15 of now, keeping the seconds of now, without the two-digit-year rule.
        {"day 32 carries", u"32.1.2024 10:05"_s, Date(2024, 2, 1, 10, 5, 36)},
        {"two-digit year stays in the first century", u"30.2.24"_s, Date(24, 3, 1, 0, 0, 36)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = viikkokalenteri::shortdate2date(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            // The comparison includes seconds because they tell the two ways of reading apart: 0
            // for a real date, 36 taken from now for one that carried.
            EXPECT_EQ(got->sqlDateTime(), c.expected->sqlDateTime());
        }
    }
}

TEST(Viikkokalenteri, ConvertsADateKeyToTheSystemShortDate)
{
    // Now is on the 31st, so setting February while today's day was still in place would carry
    // into March and turn 20240215 into 15.3.2024.
    const FixedNow now(QDateTime(QDate(2023, 1, 31), QTime(14, 25, 36)));
    EXPECT_EQ(viikkokalenteri::vvvvkkpp2paivays(u"20240215"), u"15.2.2024"_s);
    EXPECT_EQ(viikkokalenteri::vvvvkkpp2paivays(u"20240229"), u"29.2.2024"_s);
    // Short keys are read piece by piece: year 2024, month "" (0, December 2023), day "24".
    EXPECT_EQ(viikkokalenteri::vvvvkkpp2paivays(u"2024"), u"24.12.2023"_s);
    // An empty key has no fixed expected day here; the test asks only that some text comes back.
    EXPECT_FALSE(viikkokalenteri::vvvvkkpp2paivays(u"").isEmpty());
}

// Every key of digits reads as the calendar rules read its pieces (year, month, last two
// characters, each carrying), proper dates written from their digits and odd keys alike.
TEST(Viikkokalenteri, ADateKeyReadsAsItsPiecesCarry)
{
    const FixedNow now(QDateTime(QDate(2023, 1, 31), QTime(14, 25, 36)));
    // A second, plain reading of the key that serves as the reference for the module's result. It
    // must stay free of the module's own functions, or the comparison would prove nothing.
    const auto kappaleittain = [](const QString &avain) {
        const auto luku = [](QStringView t) {
            bool ok = false;
            // A piece that is empty or not a number counts as 0, which as a month means December
            // of the year before.
            const int arvo = t.toInt(&ok);
            return ok ? arvo : 0;
        };
        // The 15th exists in each month, so setting the month carries nothing on its own account.
        // The day goes in last and carries from the final month: 20240230 becomes 1.3.2024.
        platform::Date paiva(2000, 1, 15);
        paiva.setYear(luku(avain.left(4)));
        paiva.setMonth(luku(avain.mid(4, 2)));
        paiva.setDay(luku(avain.size() >= 2 ? avain.right(2) : avain));
        return paiva.shortDate();
    };
    // Keys of odd length show that the day is the last two characters and not characters seven and
    // eight. In "2024013" the month is 01 and the day 13, sharing a digit; in "202401011" the day
    // is 11 and the seventh character is skipped.
    QStringList avaimet {u"09991231"_s, u"10000101"_s, u"99991231"_s, u"00000000"_s, u"2024013"_s, u"202401011"_s, u"2024"_s, u"1"_s};
    for (const int vuosi : {1000, 1900, 1999, 2000, 2023, 2024, 2100, 9999}) {
        // Months 0 and 13 and days 0 and 32 lie one step outside the proper range, so carrying is
        // tried in both directions, across year ends as well.
        for (int kuukausi = 0; kuukausi <= 13; ++kuukausi) {
            for (int paiva = 0; paiva <= 32; ++paiva) {
                avaimet << u"%1%2%3"_s.arg(vuosi).arg(kuukausi, 2, 10, QChar(u'0')).arg(paiva, 2, 10, QChar(u'0'));
            }
        }
    }
    for (const QString &avain : std::as_const(avaimet)) {
        SCOPED_TRACE(avain.toStdString());
        EXPECT_EQ(viikkokalenteri::vvvvkkpp2paivays(avain), kappaleittain(avain));
    }
}

TEST(Viikkokalenteri, NamesWeekdays)
{
    EXPECT_EQ(viikkokalenteri::gpalautaViikonpaiva(1, false), u"sunnuntai"_s);
    EXPECT_EQ(viikkokalenteri::gpalautaViikonpaiva(1, true), u"Sunnuntai"_s);
    EXPECT_EQ(viikkokalenteri::gpalautaViikonpaiva(7, false), u"lauantai"_s);
    EXPECT_EQ(viikkokalenteri::gpalautaViikonpaiva(4, true), u"Keskiviikko"_s);
    // Weekday numbers run from 1 for Sunday to 7 for Saturday. The numbers just outside that range
    // give an empty text.
    EXPECT_EQ(viikkokalenteri::gpalautaViikonpaiva(0, true), QString());
    EXPECT_EQ(viikkokalenteri::gpalautaViikonpaiva(8, false), QString());
    EXPECT_EQ(viikkokalenteri::kKuukaudet().split(u',').size(), 12);
    // The short names also start from Sunday, but the array counts from 0, so a weekday number
    // needs 1 taken off before it can be used as an index here.
    EXPECT_EQ(viikkokalenteri::viikonpaivienLyhenteet(), (std::array {u"Su"_s, u"Ma"_s, u"Ti"_s, u"Ke"_s, u"To"_s, u"Pe"_s, u"La"_s}));
}

TEST(Viikkokalenteri, WritesLongDatePhrases)
{
    struct Case {
        const char *name;
        Date date;
        bool dayFirst;
        bool capital;
        QString expected;
    };
    // The capital flag changes only the first letter of the phrase. Unlike the short date, the
    // long one writes the year as it is, so year 99 stays 99.
    const Case cases[] = {
        {"day first", Date(2024, 2, 15, 23, 59), true, false, u"torstaina, 15. helmikuuta 2024"_s},
        {"month first", Date(2024, 2, 15), false, false, u"torstaina, helmikuun 15. päivänä 2024"_s},
        {"day first capitalised", Date(2024, 2, 15), true, true, u"Torstaina, 15. helmikuuta 2024"_s},
        {"Sunday day first capitalised", Date(2024, 12, 1), true, true, u"Sunnuntaina, 1. joulukuuta 2024"_s},
        {"Sunday month first", Date(2024, 12, 1), false, false, u"sunnuntaina, joulukuun 1. päivänä 2024"_s},
        {"no two-digit-year rule", Date(99, 3, 1), true, false, u"sunnuntaina, 1. maaliskuuta 99"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkokalenteri::gPalautaPitkaPaivays(c.date, c.dayFirst, c.capital), c.expected);
    }
    // The text version depends on the short-date reading: a text without three fields gives an
    // empty phrase, not a phrase for some default day.
    EXPECT_EQ(viikkokalenteri::gPalautaPitkaPaivaysTekstista(u"31.12.1999", true, false), u"perjantaina, 31. joulukuuta 1999"_s);
    EXPECT_EQ(viikkokalenteri::gPalautaPitkaPaivaysTekstista(u"31.12", true, false), QString());
    EXPECT_EQ(viikkokalenteri::gPalautaPitkaPaivaysTekstista(u"", false, true), QString());
}

TEST(Viikkokalenteri, WritesTheDateInWordsInFinnishWhateverTheLocale)
{
    // A QLocale made without arguments takes the current default, which is put back at the end of
    // the test.
    const QLocale ennen;
    QLocale::setDefault(QLocale::c());
    struct Case {
        const char *name;
        Date date;
        QString expected;
    };
    const Case cases[] = {
        {"a Monday in March", Date(2027, 3, 22), u"maanantai 22. maaliskuuta 2027"_s},
        {"a Sunday on the first", Date(2024, 12, 1), u"sunnuntai 1. joulukuuta 2024"_s},
        {"a Saturday in January", Date(2028, 1, 1), u"lauantai 1. tammikuuta 2028"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkokalenteri::paivaysSanoin(c.date), c.expected);
    }
    // The checks above are EXPECTs, which do not leave the function, so this line is reached even
    // after a mismatch. An ASSERT in the loop could leave the C locale in force for later tests.
    QLocale::setDefault(ennen);
}

TEST(Viikkokalenteri, SharedContextMenuCaptions)
{
    EXPECT_EQ(viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(), u"Avaa päivittäisviestit"_s);
    EXPECT_EQ(viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(), u"Avaa päivittäisaikataulu"_s);
    EXPECT_EQ(viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(), u"Käsittele toistuvia merkkipäiviä"_s);
    EXPECT_EQ(viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(), u"Avaa Tehtävälista"_s);
}

TEST(Viikkokalenteri, SameWeekRunsMondayToSunday)
{
    struct Case {
        const char *name;
        Date a, b;
        bool expected;
    };
    // Neither the year nor the time of day may decide the answer: 30 December 2024 and 5 January
    // 2025 share a week, while 5 and 6 January 2025 do not, because a new week starts on Monday.
    const Case cases[] = {
        {"Monday and Sunday across the year end", Date(2024, 12, 30), Date(2025, 1, 5, 23, 59), true},
        {"Sunday and the next Monday", Date(2024, 12, 29), Date(2024, 12, 30), false},
        {"Sunday and Monday in January", Date(2025, 1, 5), Date(2025, 1, 6), false},
        {"Monday and Sunday of one week", Date(2025, 1, 6), Date(2025, 1, 12), true},
        {"order does not matter", Date(2025, 1, 12, 22), Date(2025, 1, 6, 1), true},
        {"same day a year apart", Date(2024, 3, 6), Date(2025, 3, 6), false},
        {"Sunday and Sunday", Date(2025, 1, 12), Date(2025, 1, 12, 8), true},
        {"Saturday and Sunday", Date(2025, 1, 11), Date(2025, 1, 12), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkokalenteri::OnkoSamaViikko(c.a, c.b), c.expected);
    }
}

TEST(Viikkokalenteri, SameWeekMatchesIsoWeeksOverYears)
{
    // Independent reference: two days share a week exactly when QDate gives them the same ISO
    // week and week-year.
    const QDate start(1999, 12, 20);
    // Steps of three days still bring each weekday round as a start, since 3 and 7 have no common
    // factor. The inner loop looks eight days both ways, which reaches past the week's edges from
    // any weekday.
    for (int i = 0; i < 800; i += 3) {
        const QDate a = start.addDays(i);
        for (int j = -8; j <= 8; ++j) {
            const QDate b = a.addDays(j);
            int ya = 0;
            int yb = 0;
            // The && makes both calls finish before the week-years are compared; reading ya and yb
            // earlier would find them still 0.
            const bool same = a.weekNumber(&ya) == b.weekNumber(&yb) && ya == yb;
            ASSERT_EQ(viikkokalenteri::OnkoSamaViikko(Date(a), Date(b)), same)
                << a.toString(Qt::ISODate).toStdString() << " " << b.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(Viikkokalenteri, WeekdayRuleDays)
{
    struct Case {
        const char *name;
        QString (*rule)(int);
        int year;
        QString expected;
    };
    // Midsummer Day is the Saturday from 20 to 26 June, so when 21 June is a Sunday it falls on
    // the day before. The cat day cases cover the seven possible weekdays of 1 January, which
    // decides where week 1 begins. In 2023 it begins on 2 January, so week 20 begins on 15 May and
    // its Tuesday is the 16th.
    const Case cases[] = {
        {"Midsummer Day, 21 June a Sunday", viikkokalenteri::juhannus, 2020, u"20.6.2020"_s},
        {"Midsummer Eve, 21 June a Sunday", viikkokalenteri::juhannusAatto, 2020, u"19.6.2020"_s},
        {"Midsummer Day, 21 June a Saturday", viikkokalenteri::juhannus, 2025, u"21.6.2025"_s},
        {"Midsummer Eve, 21 June a Saturday", viikkokalenteri::juhannusAatto, 2025, u"20.6.2025"_s},
        {"Midsummer Day 2021", viikkokalenteri::juhannus, 2021, u"26.6.2021"_s},
        {"Midsummer Eve 2021", viikkokalenteri::juhannusAatto, 2021, u"25.6.2021"_s},
        {"All Saints' Day on 31 October", viikkokalenteri::pyhainpaiva, 2020, u"31.10.2020"_s},
        {"All Saints' Day in November", viikkokalenteri::pyhainpaiva, 2021, u"6.11.2021"_s},
        {"Mother's Day 2024", viikkokalenteri::aitienpaiva, 2024, u"12.5.2024"_s},
        {"Mother's Day on 8 May", viikkokalenteri::aitienpaiva, 2022, u"8.5.2022"_s},
        {"Remembrance Day 2024", viikkokalenteri::kaatuneidenMuistopaiva, 2024, u"19.5.2024"_s},
        {"Father's Day 2024", viikkokalenteri::isanpaiva, 2024, u"10.11.2024"_s},
        {"Nature Day on 25 August", viikkokalenteri::SuomenLuonnonPaiva, 2018, u"25.8.2018"_s},
        {"Nature Day 2024", viikkokalenteri::SuomenLuonnonPaiva, 2024, u"31.8.2024"_s},
        {"cat day, 1 January a Sunday", viikkokalenteri::kissanpaiva, 2023, u"16.5.2023"_s},
        {"cat day, Monday", viikkokalenteri::kissanpaiva, 2024, u"14.5.2024"_s},
        {"cat day, Tuesday", viikkokalenteri::kissanpaiva, 2019, u"14.5.2019"_s},
        {"cat day, Wednesday", viikkokalenteri::kissanpaiva, 2020, u"12.5.2020"_s},
        {"cat day, Thursday", viikkokalenteri::kissanpaiva, 2026, u"12.5.2026"_s},
        {"cat day, Friday", viikkokalenteri::kissanpaiva, 2021, u"18.5.2021"_s},
        {"cat day, Saturday", viikkokalenteri::kissanpaiva, 2022, u"17.5.2022"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rule(c.year), c.expected);
    }
}

TEST(Viikkokalenteri, WeekdayRuleDaysFallOnTheirWeekdayInTheirWindow)
{
    // A window of seven days holds each weekday exactly once, so the weekday and the window
    // together leave a single right answer for a year.
    struct Rule {
        const char *name;
        QString (*rule)(int);
        int weekday; // 1 = Sunday
        QDate first; // window in 2000; the year is replaced
        int length;
    };
    const Rule rules[] = {
        {"juhannus", viikkokalenteri::juhannus, 7, QDate(2000, 6, 20), 7},
        {"juhannusAatto", viikkokalenteri::juhannusAatto, 6, QDate(2000, 6, 19), 7},
        {"pyhainpaiva", viikkokalenteri::pyhainpaiva, 7, QDate(2000, 10, 31), 7},
        {"aitienpaiva", viikkokalenteri::aitienpaiva, 1, QDate(2000, 5, 8), 7},
        {"kaatuneidenMuistopaiva", viikkokalenteri::kaatuneidenMuistopaiva, 1, QDate(2000, 5, 15), 7},
        {"isanpaiva", viikkokalenteri::isanpaiva, 1, QDate(2000, 11, 8), 7},
        {"SuomenLuonnonPaiva", viikkokalenteri::SuomenLuonnonPaiva, 7, QDate(2000, 8, 25), 7},
    };
    // Every result the same whatever the current date, also on the 31st of a month.
    const FixedNow now(QDateTime(QDate(2023, 1, 31), QTime(12, 0)));
    for (const Rule &r : rules) {
        SCOPED_TRACE(r.name);
        for (int year = 1754; year <= 2100; ++year) {
            Date got;
            // The rule returns text, so it is read back into a date before checking. This works
            // because the years begin at 1754, well clear of those that would get 2000 added.
            ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(r.rule(year), got));
            const QDate first(year, r.first.month(), r.first.day());
            const QDate day = got.toQDate();
            ASSERT_EQ(got.dayOfWeek(), r.weekday) << year;
            ASSERT_TRUE(day >= first && day < first.addDays(r.length)) << year;
        }
    }
    // Cat day has no seven-day window to test against: as the Tuesday of ISO week 20 it can fall
    // from 11 May, as in 2032, to 18 May, as in 2021. Qt counts weekdays from Monday, unlike
    // dayOfWeek() of the platform date, where 1 is Sunday.
    for (int year = 1754; year <= 2100; ++year) {
        Date cat;
        ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(viikkokalenteri::kissanpaiva(year), cat)) << year;
        EXPECT_EQ(cat.toQDate().weekNumber(), 20);
        EXPECT_EQ(cat.toQDate().dayOfWeek(), Qt::Tuesday);
    }
}

TEST(Viikkokalenteri, LeapYears)
{
    EXPECT_TRUE(viikkokalenteri::onkokarkausvuosi(2024));
    EXPECT_TRUE(viikkokalenteri::onkokarkausvuosi(2000));
    EXPECT_FALSE(viikkokalenteri::onkokarkausvuosi(2023));
    EXPECT_FALSE(viikkokalenteri::onkokarkausvuosi(1900));
    EXPECT_FALSE(viikkokalenteri::onkokarkausvuosi(2100));
    // Full centuries are the hard part: 1800, 1900, 2100, 2200 and 2300 are common years, while
    // 2000 and 2400 are leap years because 400 divides them.
    for (int year = 1754; year <= 2400; ++year) {
        ASSERT_EQ(viikkokalenteri::onkokarkausvuosi(year), QDate::isLeapYear(year)) << year;
    }
}

TEST(Viikkokalenteri, SummerTimeChangeDays)
{
    struct Case {
        int year;
        QString begins;
        QString ends;
    };
    // Years without summer time give empty texts. From 1981 it begins on the last Sunday of March;
    // it ends on the last Sunday of September up to 1995 and of October from 1996. The 1942 days
    // follow neither rule.
    const Case cases[] = {
        {1942, u"2.4.1942"_s, u"4.10.1942"_s},
        {1941, QString(), QString()},
        {1980, QString(), QString()},
        {1981, u"29.3.1981"_s, u"27.9.1981"_s},
        {1990, u"25.3.1990"_s, u"30.9.1990"_s},
        {1995, u"26.3.1995"_s, u"24.9.1995"_s},
        {1996, u"31.3.1996"_s, u"27.10.1996"_s},
        {2024, u"31.3.2024"_s, u"27.10.2024"_s},
        {2025, u"30.3.2025"_s, u"26.10.2025"_s},
        {2026, u"29.3.2026"_s, u"25.10.2026"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(viikkokalenteri::kesaaikaalkaa(c.year), c.begins);
        EXPECT_EQ(viikkokalenteri::kesaaikapaattyy(c.year), c.ends);
    }
}

TEST(Viikkokalenteri, SummerTimeDays)
{
    struct Case {
        const char *name;
        Date date;
        bool expected;
    };
    // A day counts by the time in force at noon: the first day belongs to summer time and the end
    // day does not. In 1942 the clocks went forward only as 2 April ended, so that day is still
    // outside.
    const Case cases[] = {
        {"first day 2024", Date(2024, 3, 31), true},
        {"day before 2024", Date(2024, 3, 30, 23, 59), false},
        {"last day 2024", Date(2024, 10, 26), true},
        {"end day 2024", Date(2024, 10, 27), false},
        {"last day 1981", Date(1981, 9, 26), true},
        {"end day 1981", Date(1981, 9, 27), false},
        {"1 April 1942", Date(1942, 4, 1), false},
        {"2 April 1942, forward only at its end", Date(1942, 4, 2), false},
        {"3 April 1942", Date(1942, 4, 3), true},
        {"3 October 1942", Date(1942, 10, 3), true},
        {"4 October 1942, back at 01:00", Date(1942, 10, 4), false},
        {"summer 1975", Date(1975, 7, 1), false},
        {"summer 1943", Date(1943, 7, 1), false},
        {"October 1995", Date(1995, 10, 5), false},
        {"October 1996", Date(1996, 10, 5), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viikkokalenteri::onkoKesaAika(c.date), c.expected);
    }
}

TEST(Viikkokalenteri, SummerTimeDaysAgreeWithTheZoneDatabase)
{
    // Noon of every day, 1930 to 2037: UTC+3 in Helsinki's zone rules exactly on summer-time days.
    const QTimeZone helsinki("Europe/Helsinki");
    // Without zone data this test fails outright, while the next one skips just the zone
    // comparison and still checks the change days.
    ASSERT_TRUE(helsinki.isValid());
    for (QDate d(1930, 1, 1); d.year() <= 2037; d = d.addDays(1)) {
        // Noon lies clear of the changes, which happen at night, so a change day is judged by its
        // new offset. Winter time in Helsinki is UTC+2, so comparing with 10800 seconds is enough
        // to tell the two apart.
        ASSERT_EQ(viikkokalenteri::onkoKesaAika(Date(d)), helsinki.offsetFromUtc(QDateTime(d, QTime(12, 0), helsinki)) == 3 * 3600)
            << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(Viikkokalenteri, SummerTimeAgreesWithTheChangeDaysAndTheZoneDatabase)
{
    // From the first day up to the day before the end day, every year from 1981; and noon of a
    // summer-time day is UTC+3 in Helsinki's zone rules.
    const QTimeZone helsinki("Europe/Helsinki");
    // 1942 cannot join this loop, because its first day, 2 April, does not itself count as a
    // summer-time day.
    for (int year = 1981; year <= 2037; ++year) {
        Date begins;
        Date ends;
        ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(viikkokalenteri::kesaaikaalkaa(year), begins));
        ASSERT_TRUE(viikkokalenteri::gOmaParsiPaiva(viikkokalenteri::kesaaikapaattyy(year), ends));
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            // The end day is left out: in 2024 the span runs from 31 March to 26 October, though
            // the reported end day is the 27th.
            const bool expected = d >= begins.toQDate() && d < ends.toQDate();
            ASSERT_EQ(viikkokalenteri::onkoKesaAika(Date(d)), expected) << d.toString(Qt::ISODate).toStdString();
            if (helsinki.isValid()) {
                ASSERT_EQ(helsinki.offsetFromUtc(QDateTime(d, QTime(12, 0), helsinki)) == 3 * 3600, expected) << d.toString(Qt::ISODate).toStdString();
            }
        }
    }
}
