/*
 * Checks the decision whether a new desktop picture is due and which calendar it should show. The
 * function under test gets the calendar, the frequency, the stored moment of the last picture, the
 * present moment and a force flag, and returns a code, 0 meaning that nothing is made. The first
 * test varies the frequency and the two moments with the calendar fixed; the second fixes the
 * present moment and varies the rest. No test reads the system clock.
 */
#include "windows/tyopoytaaikataulu.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace
{
// The text must match the format exactly; otherwise Qt returns an invalid QDateTime.
QDateTime hetki(const char *teksti)
{
    return QDateTime::fromString(QString::fromLatin1(teksti), u"yyyy-MM-dd HH:mm:ss"_s);
}
} // namespace

TEST(Tyopoytaaikataulu, DueAtEachFrequencysTurn)
{
    struct Case {
        const char *name;
        qint64 taajuus;
        const char *viimeksi;
        const char *nyt;
        bool tehdaan;
    };
    // Turns follow calendar boundaries, not elapsed time: one second over midnight is enough for
    // daily. Weeks run from Monday to Sunday, so 30 December 2024 and 2 January 2025 share one. A
    // month counts together with its year, and a last picture dated later than now is also due.
    const Case cases[] = {
        {"daily: past midnight", 1, "2024-05-06 23:59:59", "2024-05-07 00:00:00", true},
        {"daily: the same day", 1, "2024-05-06 00:00:01", "2024-05-06 23:59:59", false},
        {"weekly: Sunday to Monday", 2, "2024-05-12 12:00:00", "2024-05-13 12:00:00", true},
        {"weekly: Monday to Sunday", 2, "2024-05-13 00:00:00", "2024-05-19 23:59:59", false},
        {"weekly: the same week across the year", 2, "2024-12-30 08:00:00", "2025-01-02 08:00:00", false},
        {"monthly: the next day in the next month", 3, "2024-01-31 23:00:00", "2024-02-01 01:00:00", true},
        {"monthly: the same month", 3, "2024-01-01 00:00:00", "2024-01-31 23:59:59", false},
        {"monthly: the same month a year later", 3, "2023-01-15 00:00:00", "2024-01-15 00:00:00", true},
        {"hourly: the next hour", 4, "2024-05-06 10:59:59", "2024-05-06 11:00:00", true},
        {"hourly: the same hour", 4, "2024-05-06 11:00:00", "2024-05-06 11:59:59", false},
        {"a clock set back", 1, "2024-05-08 10:00:00", "2024-05-07 10:00:00", true},
        {"frequency 5 never", 5, "2020-01-01 00:00:00", "2024-05-07 10:00:00", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Calendar 5 gives code 7 when its turn has come.
        EXPECT_EQ(tyopoytaaikataulu::tehtava(5, c.taajuus, QString::fromLatin1(c.viimeksi), hetki(c.nyt), false), c.tehdaan ? 7 : 0);
    }
}

TEST(Tyopoytaaikataulu, CalendarChoiceForceAndStoredMoment)
{
    const QDateTime nyt = hetki("2024-05-07 10:00:00");
    // An hour before nyt on the same day, so with daily frequency nothing is due unless forced.
    const QString tanaan = u"2024-05-07 09:00:00"_s;
    struct Case {
        const char *name;
        qint64 kalenteri;
        qint64 taajuus;
        QString viimeksi;
        bool pakota;
        int koodi;
    };
    // A zero calendar or frequency wins over force, while force wins over a picture already made
    // today. An empty or unreadable stored moment counts as no picture yet.
    const Case cases[] = {
        {"no calendar, even forced", 0, 1, QString(), true, 0},
        {"no frequency, even forced", 5, 0, QString(), true, 0},
        {"forced wall calendar", 5, 1, tanaan, true, 7},
        {"never made", 1, 1, QString(), false, 1},
        {"week view", 2, 1, QString(), false, 20},
        {"month view", 3, 1, QString(), false, 21},
        {"year calendar", 4, 1, QString(), false, 3},
        {"an unknown calendar makes nothing", 6, 1, QString(), false, 0},
        {"made today", 5, 1, tanaan, false, 0},
        {"a stored text that is no date-time is no picture yet", 5, 1, u"2024-99-99 xx"_s, false, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tyopoytaaikataulu::tehtava(c.kalenteri, c.taajuus, c.viimeksi, nyt, c.pakota), c.koodi);
    }
}
