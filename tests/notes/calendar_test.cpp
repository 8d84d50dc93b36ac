#include "notes/calendar.h"

#include "common/printers.h"
#include "common/testclock.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

struct Pikkukalenteri : ::testing::Test {
    Pikkukalenteri()
        : kello(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)))
    {
        kalenteri.resize(106, 121);
        kalenteri.avaa();
        kalenteri.grab();
    }
    TestClock kello;
    Calendar kalenteri;
};

// The middle of day cell i.
QPoint solu(int i)
{
    return {(i % 7) * 15 + 7, (i / 7 + 2) * 15 + 7};
}

} // namespace

TEST_F(Pikkukalenteri, APressChoosesOnlyADayCell)
{
    struct Tapaus {
        const char *nimi;
        QPoint kohta;
        bool konteksti;
        bool vastaus;
        std::optional<Date> valittu;
    };
    // March 2024 begins on a Friday: cell 0 is Monday 26 February.
    const Tapaus tapaukset[] = {
        {"title row", QPoint(50, 5), false, false, std::nullopt},
        {"weekday letters", QPoint(50, 20), true, false, std::nullopt},
        {"right edge line", QPoint(105, 50), false, false, std::nullopt},
        {"a day", solu(8), false, true, Date(2024, 3, 5, 12, 0, 0)},
        {"a contextual click chooses too, unanswered", solu(9), true, false, Date(2024, 3, 6, 12, 0, 0)},
        {"a grey day of the next month", solu(36), false, true, Date(2024, 4, 2, 12, 0, 0)},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kalenteri.ChoosenDate.reset();
        QSignalSpy valinnat(&kalenteri, &Calendar::DateChoosen);
        EXPECT_EQ(kalenteri.hiiriAlas(t.kohta.x(), t.kohta.y(), t.konteksti), t.vastaus);
        EXPECT_EQ(kalenteri.ChoosenDate, t.valittu);
        EXPECT_EQ(valinnat.size(), t.valittu ? 1 : 0);
    }
    // The next paint shows the chosen day's month with the day marked.
    const QImage kuva = kalenteri.grab().toImage();
    EXPECT_EQ(kalenteri.MonthToShow, 4);
    EXPECT_EQ(kuva.pixelColor(1 * 15 + 1, 2 * 15 + 1), QColor(255, 0, 0)) << "2 April, Tuesday of the first row";
}

TEST_F(Pikkukalenteri, ADateOfAnyTimeIsMarkedOnItsDay)
{
    kalenteri.ChoosenDate = Date(2024, 3, 31, 23, 59, 59);
    const QImage kuva = kalenteri.grab().toImage();
    // Sunday 31 March: cell 34, column 7 of the fifth week row.
    EXPECT_EQ(kuva.pixelColor(6 * 15 + 1, 6 * 15 + 1), QColor(255, 0, 0));
    EXPECT_EQ(kalenteri.ArrayBack[34], 12) << "weekend background, marked";
    EXPECT_EQ(kalenteri.ArrayTextColor[8], 2) << "today";
    EXPECT_EQ(kalenteri.ArrayDates[0], u"26.2.2024"_s);
}

// Only Saturdays and Sundays have the weekend's ground: a public holiday on a weekday keeps a
// weekday's ground.
TEST_F(Pikkukalenteri, OnlySaturdaysAndSundaysHaveTheWeekendsGround)
{
    kalenteri.ChoosenDate = Date(2026, 12, 2);
    const QImage kuva = kalenteri.grab().toImage();
    ASSERT_EQ(kalenteri.MonthToShow, 12);
    const QColor viikonloppu = kalenteri.varit.backWE;
    // December 2026 begins on a Tuesday: cell 0 is Monday 30 November.
    struct Tapaus {
        const char *nimi;
        int solu;
        bool viikonloppu;
    };
    const Tapaus tapaukset[] = {
        {"Christmas Eve, a Thursday", 24, false},
        {"Christmas Day, a Friday", 25, false},
        {"Boxing Day, a Saturday", 26, true},
        {"27 December, a Sunday", 27, true},
        {"30 December, a Wednesday", 30, false},
        {"New Year's Day, a Friday", 32, false},
        {"Epiphany, a Wednesday", 37, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The cell's top left corner inside its lines, clear of the centred number.
        const QPoint kulma((t.solu % 7) * 15 + 2, (t.solu / 7 + 2) * 15 + 2);
        EXPECT_EQ(kuva.pixelColor(kulma) == viikonloppu, t.viikonloppu) << kuva.pixelColor(kulma).name().toStdString();
        EXPECT_EQ(kalenteri.ArrayBack[std::size_t(t.solu)] == 2, t.viikonloppu);
    }
}
