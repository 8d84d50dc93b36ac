/*
 * Runs a table of cases through pistaTamanPaivanTapahtumatiedot, which turns a day's record into
 * lines for the reminders still ahead of the clock, and compares the whole text, tabs and line
 * breaks included.
 */
#include "store/tamanpaivantapahtumat.h"

#include "common/printers.h"
#include "common/testclock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using store::pistaTamanPaivanTapahtumatiedot;

TEST(TamanPaivanTapahtumat, Summary)
{
    struct Case {
        const char *name;
        QDateTime now;
        // Parts split at ¶, entries at ‡, fields at †: start, text, reminder, sound, lead in
        // minutes.
        QString record;
        // Per line: due time, 2 for sound flag 1 or else 1, start, text.
        QString summary;
    };
    // Leads count elapsed minutes: on 28.3.2027 the hour from 3 is skipped, so 15 minutes before
    // 04:05 is 2.50; on 31.10.2027 it repeats, so 120 minutes before 04:30 is 3.30.
    const Case cases[] = {
        {"starting this minute is not listed, the next minute is",
            at(2024, 3, 5, 10, 0, 30),
            u"20240305¶m¶10:00†Now†1†0†0†PT1H†id†‡10:01†Next†1†0†0†PT1H†id†"_s,
            u"10:01\t1\t10:01\tNext"_s},
        {"only an exact 1 turns the reminder on", at(2024, 3, 5, 8, 0), u"20240305¶¶10:00†A†0‡10:00†B†‡10:00†C†2‡10:00†D†1"_s, u"10:00\t1\t10:00\tD"_s},
        {"no start time is midnight", at(2024, 3, 5, 8, 0), u"20240305¶¶†A†1‡xx†B†1"_s, QString()},
        {"lead zero, empty or negative keeps the stored start",
            at(2024, 3, 5, 8, 0),
            u"20240305¶¶10:00†A†1†0†0‡10:00†B†1†0†‡10:00†C†1†0†-5"_s,
            u"10:00\t1\t10:00\tA\n10:00\t1\t10:00\tB\n10:00\t1\t10:00\tC"_s},
        {"lead in the locale's short time", at(2024, 3, 5, 8, 0), u"20240305¶¶10:00†A†1†1†15"_s, u"9.45\t2\t10:00\tA"_s},
        {"lead into the previous day", at(2024, 3, 5, 0, 5), u"20240305¶¶00:10†A†1†0†15"_s, u"23.55\t1\t00:10\tA"_s},
        {"lead over the spring gap in real minutes", at(2027, 3, 28, 1, 0), u"20270328¶¶04:05†A†1†0†15"_s, u"2.50\t1\t04:05\tA"_s},
        {"lead over the autumn hour in real minutes", at(2027, 10, 31, 1, 0), u"20271031¶¶04:30†A†1†0†120"_s, u"3.30\t1\t04:30\tA"_s},
        {"sound flag other than 1", at(2024, 3, 5, 8, 0), u"20240305¶¶10:00†A†1†2†0"_s, u"10:00\t1\t10:00\tA"_s},
        {"another date counts as today", at(2024, 3, 5, 8, 0), u"19990101¶¶10:00†A†1†0†0"_s, u"10:00\t1\t10:00\tA"_s},
        {"entries part alone", at(2024, 3, 5, 8, 0), u"10:00†A†1†0†0"_s, u"10:00\t1\t10:00\tA"_s},
        {"all started", at(2024, 3, 5, 23, 0), u"20240305¶¶10:00†A†1†0†0"_s, QString()},
        {"empty", at(2024, 3, 5, 8, 0), QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The function takes no time argument, so the clock must be set before the call.
        TestClock clock(c.now);
        const QString summary = pistaTamanPaivanTapahtumatiedot(c.record);
        EXPECT_EQ(summary, c.summary);
        EXPECT_FALSE(summary.endsWith(u'\n'));
    }
}
