#include "exchange/vyohykejaksot_p.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <random>
#include <vector>

namespace
{

qint64 sekunteina(int vuosi)
{
    return QDateTime(QDate(vuosi, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace

// The offsets are QDateTime's own at every moment: on both sides of each change, between them,
// and asked in no order (an import's recurring events go back and forth in time).
TEST(Vyohykejaksot, OffsetsAreThoseOfTheZoneAtEveryMoment)
{
    const char *const vyohykkeet[] = {"Europe/Helsinki",
        "America/New_York",
        "Australia/Lord_Howe", // half an hour of summer time, in the southern summer
        "Africa/Casablanca", // summer time left off for Ramadan, and a change of standard time
        "Asia/Kathmandu",
        "Pacific/Apia", // a whole day skipped at the end of 2011
        "UTC"};
    for (const char *nimi : vyohykkeet) {
        SCOPED_TRACE(nimi);
        const QTimeZone vyohyke(nimi);
        ASSERT_TRUE(vyohyke.isValid());
        std::vector<qint64> hetket;
        for (qint64 s = sekunteina(1960); s < sekunteina(2060); s += 7 * 3600 + 13 * 60 + 7) {
            hetket.push_back(s);
        }
        for (const QTimeZone::OffsetData &muutos :
            vyohyke.transitions(QDateTime(QDate(1960, 1, 1), QTime(0, 0), QTimeZone::utc()), QDateTime(QDate(2060, 1, 1), QTime(0, 0), QTimeZone::utc()))) {
            const qint64 s = muutos.atUtc.toSecsSinceEpoch();
            hetket.insert(hetket.end(), {s - 3601, s - 1, s, s + 1, s + 3599});
        }
        std::shuffle(hetket.begin(), hetket.end(), std::mt19937(54));
        Vyohykejaksot jaksot(vyohyke);
        qsizetype eri = 0;
        for (const qint64 s : hetket) {
            const int odotettu = QDateTime::fromSecsSinceEpoch(s, vyohyke).offsetFromUtc();
            const int saatu = jaksot.siirtyma(s);
            if (saatu != odotettu && ++eri <= 5) {
                ADD_FAILURE() << "at " << QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()).toString(Qt::ISODate).toStdString() << ": " << saatu
                              << " instead of " << odotettu;
            }
        }
        EXPECT_EQ(eri, 0);
    }
}
