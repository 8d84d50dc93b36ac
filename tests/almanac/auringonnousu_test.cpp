#include "almanac/auringonnousu.h"

#include "almanac/viikkokalenteri.h"
#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using auringonnousu::an_asteenosatDesimaalina;
using auringonnousu::an_auringonlasku;
using auringonnousu::an_SuomenPaikkakunnat;
using auringonnousu::eiAurinkoaikaa;

namespace
{

struct Place {
    double longitude;
    double latitude;
};

Place placeOfRow(qsizetype row)
{
    const QString coordinates = an_SuomenPaikkakunnat().at(row).section(u'\t', 0, 0);
    return {an_asteenosatDesimaalina(coordinates.section(u' ', 0, 0)), an_asteenosatDesimaalina(coordinates.section(u' ', 1, 1))};
}

constexpr qsizetype helsinki = 42;
constexpr qsizetype utsjoki = 355;

struct Reference {
    double utcHours; // NaN where the sun does not rise or set
    double cosHourAngle;
};

// Sunrise or sunset by NOAA's "General Solar Position Calculations" (NOAA Global Monitoring
// Laboratory), an independent reference: fractional-year series for the equation of time and
// the declination, evaluated again at the event's own time.
Reference noaa(double longitude, double latitude, const QDate &date, bool rising)
{
    const double daysInYear = QDate::isLeapYear(date.year()) ? 366 : 365;
    const double latitudeRadians = latitude * std::numbers::pi / 180;
    double hours = rising ? 6 : 18;
    double cosHourAngle = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const double gamma = 2 * std::numbers::pi / daysInYear * (date.dayOfYear() - 1 + (hours - 12) / 24);
        const double eqTime
            = 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) - 0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
        const double declination = 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma) - 0.006758 * std::cos(2 * gamma)
            + 0.000907 * std::sin(2 * gamma) - 0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma);
        cosHourAngle = std::cos(90.833 * std::numbers::pi / 180) / (std::cos(latitudeRadians) * std::cos(declination))
            - std::tan(latitudeRadians) * std::tan(declination);
        if (cosHourAngle > 1 || cosHourAngle < -1) {
            return {std::nan(""), cosHourAngle};
        }
        const double hourAngleDegrees = std::acos(cosHourAngle) * 180 / std::numbers::pi;
        const double minutes = 720 - 4 * (longitude + (rising ? hourAngleDegrees : -hourAngleDegrees)) - eqTime;
        hours = minutes / 60;
    }
    return {hours, cosHourAngle};
}

// The difference of two clock times in minutes, across midnight either way.
double clockDifferenceMinutes(double a, double b)
{
    double d = std::fmod((a - b) * 60, 24 * 60);
    if (d > 12 * 60) {
        d -= 24 * 60;
    }
    if (d < -12 * 60) {
        d += 24 * 60;
    }
    return std::abs(d);
}

// The sun times of the reference table of the polar limits (data/polar_sun_2027.tsv, reckoned by
// data/polar_sun_reference.py from Meeus's sun, independently of the program).
struct PolarReference {
    struct Period {
        qsizetype row;
        QDate first;
        QDate last;
    };
    struct Day {
        qsizetype row;
        QDate date;
        double rise; // Finnish clock hours, NaN for none
        double set;
        double margin; // degrees from a sun that only touches the horizon
    };
    QList<Period> periods;
    QList<Day> days;
};

double clockHours(const QString &text)
{
    const QStringList parts = text.split(u':');
    return parts.size() == 3 ? parts[0].toInt() + parts[1].toInt() / 60.0 + parts[2].toInt() / 3600.0 : std::nan("");
}

PolarReference readPolarReference()
{
    PolarReference reference;
    QFile file(QStringLiteral(ORVELIA_ALMANAC_TEST_DATA_DIR "/polar_sun_2027.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (f.size() >= 5 && f[0] == u"P") {
            reference.periods.append({f[1].toInt(), QDate::fromString(f[3], Qt::ISODate), QDate::fromString(f[4], Qt::ISODate)});
        } else if (f.size() == 6 && f[0] == u"D") {
            reference.days.append({f[1].toInt(), QDate::fromString(f[2], Qt::ISODate), clockHours(f[3]), clockHours(f[4]), f[5].toDouble()});
        }
    }
    return reference;
}

// A day's two times at a row as the texts show them, in Finnish clock time.
auringonnousu::Aurinkoajat dayAtRow(qsizetype row, const QDate &date)
{
    const Place p = placeOfRow(row);
    const platform::Date day(date);
    return auringonnousu::an_paivanAurinkoajat(p.longitude, p.latitude, day, viikkokalenteri::onkoKesaAika(day) ? 3 : 2);
}

// Where the sun comes this near the horizon (degrees, less than the almanac's accuracy) a short
// day or night cannot be told from none: the sun only touches the horizon.
constexpr double touchingMargin = 0.001;

} // namespace

TEST(Auringonnousu, WorkedExamples)
{
    struct Case {
        const char *name;
        qsizetype row;
        platform::Date date;
        qint64 offset;
        double sunrise;
        double sunset;
        double tolerance = 0.001; // the almanac's worked values are given to three decimals
    };
    // Near the polar limits the times are the reference's (data/polar_sun_reference.py), within
    // two minutes: the almanac's own were up to a quarter of an hour off there and lost a time.
    constexpr double nearTheLimits = 2.0 / 60;
    // Day of the year: 21 June 2025 is 172, 16 May 136, 14 May 134, 21 December 355.
    const Case cases[] = {
        {"Helsinki midsummer", helsinki, platform::Date(2025, 6, 21), 3, 3.894, 22.835},
        {"Helsinki new year", helsinki, platform::Date(2025, 1, 1), 2, 9.410, 15.390},
        {"Utsjoki midnight sun", utsjoki, platform::Date(2025, 6, 21), 3, eiAurinkoaikaa, eiAurinkoaikaa},
        {"Utsjoki polar night", utsjoki, platform::Date(2025, 12, 21), 2, eiAurinkoaikaa, eiAurinkoaikaa},
        {"Utsjoki rise without set: no night follows", utsjoki, platform::Date(2025, 5, 16), 3, 1.704, eiAurinkoaikaa, nearTheLimits},
        {"Utsjoki set after midnight", utsjoki, platform::Date(2025, 5, 14), 3, 2.166, 0.303, nearTheLimits},
        {"Utsjoki's first short day after polar night", utsjoki, platform::Date(2027, 1, 16), 2, 12.153, 12.585, nearTheLimits},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Place p = placeOfRow(c.row);
        EXPECT_NEAR(an_auringonlasku(p.longitude, p.latitude, c.date, true, c.offset), c.sunrise, c.tolerance);
        EXPECT_NEAR(an_auringonlasku(p.longitude, p.latitude, c.date, false, c.offset), c.sunset, c.tolerance);
    }
}

TEST(Auringonnousu, MissingEventIsExactlyMinusOne)
{
    const Place p = placeOfRow(utsjoki);
    EXPECT_EQ(an_auringonlasku(p.longitude, p.latitude, platform::Date(2025, 6, 21), true, 3), -1.0);
    EXPECT_EQ(an_auringonlasku(p.longitude, p.latitude, platform::Date(2025, 12, 21), false, 2), -1.0);
}

// Every row of the table on every day of a leap year: a time in [0, 24) or exactly -1, and the
// offsets 2 and 3 one hour apart.
TEST(Auringonnousu, ResultsStayOnTheDialForEveryLocality)
{
    for (qsizetype row = 0; row < an_SuomenPaikkakunnat().size(); ++row) {
        const Place p = placeOfRow(row);
        for (int day = 1; day <= 366; ++day) {
            const platform::Date date(2024, 1, day);
            for (const bool rising : {true, false}) {
                const double winter = an_auringonlasku(p.longitude, p.latitude, date, rising, 2);
                const double summer = an_auringonlasku(p.longitude, p.latitude, date, rising, 3);
                if (winter == eiAurinkoaikaa) {
                    ASSERT_EQ(summer, eiAurinkoaikaa) << row << " day " << day;
                    continue;
                }
                ASSERT_GE(winter, 0.0) << row << " day " << day;
                ASSERT_LT(winter, 24.0) << row << " day " << day;
                ASSERT_GE(summer, 0.0) << row << " day " << day;
                ASSERT_LT(summer, 24.0) << row << " day " << day;
                ASSERT_NEAR(clockDifferenceMinutes(summer, winter), 60.0, 1e-6) << row << " day " << day;
            }
        }
    }
}

TEST(Auringonnousu, WestLongitudeAndNegativeOffsetComeBackOnTheDial)
{
    struct Case {
        const char *name;
        double longitude;
        double latitude;
        qint64 offset;
    };
    const Case cases[] = {
        {"Reykjavik, UTC", -21.9, 64.1, 0},
        {"New York, UTC-5", -74.0, 40.7, -5},
        {"Honolulu, UTC-10", -157.8, 21.3, -10},
        {"far offset", 24.95, 60.18, 1000001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int day = 1; day <= 365; day += 7) {
            for (const bool rising : {true, false}) {
                const double t = an_auringonlasku(c.longitude, c.latitude, platform::Date(2025, 1, day), rising, c.offset);
                EXPECT_GE(t, 0.0);
                EXPECT_LT(t, 24.0);
            }
        }
    }
}

TEST(Auringonnousu, NonFiniteCoordinatesGiveNoTime)
{
    EXPECT_EQ(an_auringonlasku(INFINITY, 60, platform::Date(2025, 6, 1), true, 3), eiAurinkoaikaa);
    EXPECT_EQ(an_auringonlasku(24, NAN, platform::Date(2025, 6, 1), false, 3), eiAurinkoaikaa);
}

// The almanac's short series and approximate event time are good to about three minutes in
// southern Finland, and the shown times are cut to whole minutes. Further north the sun meets the
// horizon at a flatter angle, so the same small error in the declination moves the times more:
// there only the days on which the sun still crosses the horizon steeply (|cos H| < 0.6) are
// compared, with a wider budget. Midnight sun and polar night are compared apart below.
TEST(Auringonnousu, AgreesWithNoaaReference)
{
    struct Case {
        const char *name;
        qsizetype row;
        double toleranceMinutes;
        double maxCosHourAngle;
        int minimumCompared;
    };
    const Case cases[] = {
        {"Hanko", 33, 3.0, 1.0, 730},
        {"Helsinki", helsinki, 3.0, 1.0, 730},
        {"Eckerö", 13, 3.0, 1.0, 730},
        {"Ilomantsi", 59, 3.5, 1.0, 730},
        {"Utsjoki", utsjoki, 5.0, 0.6, 250},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Place p = placeOfRow(c.row);
        int compared = 0;
        for (QDate date(2025, 1, 1); date.year() == 2025; date = date.addDays(1)) {
            for (const bool rising : {true, false}) {
                const double ours = an_auringonlasku(p.longitude, p.latitude, platform::Date(date), rising, 0);
                const Reference reference = noaa(p.longitude, p.latitude, date, rising);
                if (std::abs(reference.cosHourAngle) >= c.maxCosHourAngle || std::isnan(reference.utcHours)) {
                    continue;
                }
                ++compared;
                ASSERT_NE(ours, eiAurinkoaikaa) << date.toString(Qt::ISODate).toStdString();
                EXPECT_LE(clockDifferenceMinutes(ours, reference.utcHours), c.toleranceMinutes)
                    << date.toString(Qt::ISODate).toStdString() << (rising ? " rise" : " set");
            }
        }
        EXPECT_GE(compared, c.minimumCompared);
    }
}

// Both agree on midnight sun and polar night away from the days on which they begin and end.
TEST(Auringonnousu, PolarDaysAgreeWithNoaaReference)
{
    const Place p = placeOfRow(utsjoki);
    for (const QDate date : {QDate(2025, 6, 21), QDate(2025, 7, 1), QDate(2025, 12, 21), QDate(2025, 12, 1), QDate(2025, 1, 5)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        for (const bool rising : {true, false}) {
            EXPECT_TRUE(std::isnan(noaa(p.longitude, p.latitude, date, rising).utcHours));
            EXPECT_EQ(an_auringonlasku(p.longitude, p.latitude, platform::Date(date), rising, 2), eiAurinkoaikaa);
        }
    }
}

TEST(Auringonnousu, LocalityTable)
{
    auringonnousu::an_asetaPaikkakunnat();
    auringonnousu::an_asetaPaikkakunnat();
    const QStringList &rows = an_SuomenPaikkakunnat();
    ASSERT_EQ(rows.size(), 398);
    EXPECT_EQ(rows.at(0), u"23e53 61n10\tAkaa"_s);
    EXPECT_EQ(rows.at(42), u"24e57 60n11\tHelsinki"_s);
    EXPECT_EQ(rows.at(397), u"22e44 61n17\tÄetsä"_s);

    struct Row {
        qsizetype index;
        const char16_t *name;
        const char16_t *coordinates;
    };
    const Row telling[] = {
        {8, u"Asikkala (Vääksy)", u"25e32 61n10"},
        {13, u"Eckerö", u"19e38 60n13"},
        {33, u"Hanko", u"23e00 59n50"},
        {59, u"Ilomantsi", u"30e56 62n40"},
        {134, u"Koski Tl", u"23e09 60n39"},
        {205, u"Mynämäki", u"21e60 60n40"},
        {219, u"Nummi-Pusula (Nummi)", u"23e54 60n23"},
        {223, u"Nurmijärvi", u"29e59 63n31"},
        {349, u"Tuusula (Kellokoski)", u"25e07 60n31"},
        {355, u"Utsjoki", u"26e58 69n52"},
        {382, u"Vårdö", nullptr},
        {394, u"Yläne", u"22e55 60n53"},
    };
    for (const Row &r : telling) {
        SCOPED_TRACE(r.index);
        const QString row = rows.at(r.index);
        EXPECT_EQ(row.section(u'\t', 1), QString::fromUtf16(r.name));
        if (r.coordinates) {
            EXPECT_EQ(row.section(u'\t', 0, 0), QString::fromUtf16(r.coordinates));
        }
    }

    static const QRegularExpression form(u"^\\d\\de\\d\\d \\d\\dn\\d\\d\t[^\t]+$"_s);
    QHash<QString, int> names;
    for (const QString &row : rows) {
        EXPECT_TRUE(form.match(row).hasMatch()) << row.toStdString();
        ++names[row.section(u'\t', 1)];
    }
    QStringList twice;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == 2) {
            twice.append(it.key());
        }
        EXPECT_LE(it.value(), 2) << it.key().toStdString();
    }
    twice.sort();
    EXPECT_EQ(twice, (QStringList {u"Nurmijärvi"_s, u"Pohja"_s, u"Pyhäjoki"_s, u"Pyhäntä"_s, u"Yläne"_s}));
}

TEST(Auringonnousu, CoordinateParser)
{
    struct Case {
        const char *name;
        const char16_t *text;
        double expected;
    };
    const Case cases[] = {
        {"longitude", u"23e53", 23.0 + 53.0 / 60},
        {"latitude", u"61n10", 61.0 + 10.0 / 60},
        {"minutes with a leading zero", u"64n09", 64.15},
        {"sixty minutes carry into the degrees", u"21e60", 22.0},
        {"west is negative", u"19w30", -19.5},
        {"south is negative", u"33s15", -33.25},
        {"third piece ignored", u"1e2e3", 1.0 + 2.0 / 60},
        {"e is looked for before n", u"61n10e30", 61.5},
        {"decimal form", u"24.95", 24.95},
        {"negative decimal form", u"-19.5", -19.5},
        {"no letter, no point", u"23", 0.0},
        {"empty", u"", 0.0},
        {"letter alone", u"n", 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(an_asteenosatDesimaalina(QStringView(c.text)), c.expected, 1e-12);
    }
}

TEST(Auringonnousu, HelsinkiRowReadsAsDecimalDegrees)
{
    const Place p = placeOfRow(helsinki);
    EXPECT_NEAR(p.longitude, 24.95, 1e-12);
    EXPECT_NEAR(p.latitude, 60.0 + 11.0 / 60, 1e-12);
}

TEST(Auringonnousu, SunTimeTexts)
{
    struct Case {
        const char *name;
        qint64 row;
        platform::Date date;
        const char16_t *riseAndSet;
        const char16_t *dayLength;
    };
    const Case cases[] = {
        {"Helsinki midsummer", helsinki, platform::Date(2025, 6, 21), u"☼  3:53  22:50", u"18h 56m"},
        {"minutes of the length without a leading zero", helsinki, platform::Date(2025, 5, 14), u"☼  4:44  21:49", u"17h 5m"},
        {"length from the uncut times", helsinki, platform::Date(2025, 1, 1), u"☼  9:24  15:23", u"5h 58m"},
        {"a year without summer time", helsinki, platform::Date(1975, 6, 21), u"☼  2:53  21:50", u"18h 56m"},
        {"midnight sun", utsjoki, platform::Date(2025, 6, 21), u"☼  —  —", u"–"},
        {"polar night", utsjoki, platform::Date(2025, 12, 21), u"☼  —  —", u"–"},
        {"the morning on which midnight sun begins: its last short night's set and rise", utsjoki, platform::Date(2025, 5, 16), u"☼  1:42  0:33", u"22h 51m"},
        {"the first day of midnight sun", utsjoki, platform::Date(2025, 5, 17), u"☼  —  —", u"–"},
        {"the last day of midnight sun: its set is the next day's", utsjoki, platform::Date(2027, 7, 27), u"☼  —  —", u"–"},
        {"set after midnight", utsjoki, platform::Date(2025, 5, 14), u"☼  2:10  0:18", u"22h 7m"},
        {"the first short day after polar night", utsjoki, platform::Date(2027, 1, 16), u"☼  12:08  12:35", u"0h 26m"},
        {"row before the table", -1, platform::Date(2025, 6, 21), u"", u"–"},
        {"row after the table", 398, platform::Date(2025, 6, 21), u"", u"–"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(auringonnousu::an_nousuJaLaskuStringina(c.date, c.row), QString::fromUtf16(c.riseAndSet));
        EXPECT_EQ(auringonnousu::an_paivanPituusStringina(c.date, c.row), QString::fromUtf16(c.dayLength));
    }
}

TEST(Auringonnousu, SunTimeTextsDefaultToHelsinki)
{
    EXPECT_EQ(auringonnousu::an_nousuJaLaskuStringina(platform::Date(2025, 6, 21)), u"☼  3:53  22:50"_s);
}

// The dashes differ: an em dash stands for one missing event, an en dash for the whole length.
TEST(Auringonnousu, MissingEventDashes)
{
    const QString riseAndSet = auringonnousu::an_nousuJaLaskuStringina(platform::Date(2025, 6, 21), utsjoki);
    EXPECT_EQ(riseAndSet.count(QChar(0x2014)), 2);
    EXPECT_EQ(auringonnousu::an_paivanPituusStringina(platform::Date(2025, 6, 21), utsjoki), QString(QChar(0x2013)));
}

// Every locality's first and last days of polar night and midnight sun, and the two days on
// either side, against the reference: a day has both times or neither, as the reference does
// but where the sun only touches the horizon, and its times are within a few minutes of it.
TEST(Auringonnousu, PolarLimitsAgreeWithTheReference)
{
    const PolarReference reference = readPolarReference();
    ASSERT_GE(reference.days.size(), 300);
    QSet<qsizetype> rows;
    for (const PolarReference::Day &d : reference.days) {
        SCOPED_TRACE(an_SuomenPaikkakunnat().at(d.row).toStdString() + ' ' + d.date.toString(Qt::ISODate).toStdString());
        rows.insert(d.row);
        const auringonnousu::Aurinkoajat ours = dayAtRow(d.row, d.date);
        EXPECT_EQ(ours.nousu == eiAurinkoaikaa, ours.lasku == eiAurinkoaikaa) << "both or neither";
        const bool referenceHas = !std::isnan(d.rise);
        if (d.margin >= touchingMargin) {
            EXPECT_EQ(ours.nousu != eiAurinkoaikaa, referenceHas) << "margin " << d.margin;
        }
        if (referenceHas && ours.nousu != eiAurinkoaikaa) {
            EXPECT_LE(clockDifferenceMinutes(ours.nousu, d.rise), 2.5) << ours.nousu << " for " << d.rise;
            EXPECT_LE(clockDifferenceMinutes(ours.lasku, d.set), 2.5) << ours.lasku << " for " << d.set;
        }
    }
    EXPECT_EQ(rows.size(), 21) << "every locality with polar night or midnight sun";
}

// Every day of 2027 at every locality: the rise-and-set text shows both times or neither, and
// neither only on the days of polar night and midnight sun that the reference gives.
TEST(Auringonnousu, EveryLocalityHasBothTimesOrNeitherAndNeitherOnlyInItsPolarDays)
{
    const PolarReference reference = readPolarReference();
    QSet<std::pair<qsizetype, QDate>> touching;
    for (const PolarReference::Day &d : reference.days) {
        if (d.margin < touchingMargin) {
            touching.insert({d.row, d.date});
        }
    }
    for (qsizetype row = 0; row < an_SuomenPaikkakunnat().size(); ++row) {
        SCOPED_TRACE(an_SuomenPaikkakunnat().at(row).toStdString());
        for (QDate date(2027, 1, 1); date.year() == 2027; date = date.addDays(1)) {
            const bool polar = std::ranges::any_of(reference.periods, [&](const PolarReference::Period &p) {
                return p.row == row && date >= p.first && date <= p.last;
            });
            const QString text = auringonnousu::an_nousuJaLaskuStringina(platform::Date(date), row);
            const qsizetype dashes = text.count(QChar(0x2014));
            ASSERT_TRUE(dashes == 0 || dashes == 2) << date.toString(Qt::ISODate).toStdString() << ' ' << text.toStdString();
            if (!touching.contains({row, date})) {
                ASSERT_EQ(dashes == 2, polar) << date.toString(Qt::ISODate).toStdString() << ' ' << text.toStdString();
            }
        }
    }
}
