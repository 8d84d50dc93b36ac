#include "store/monistus.h"

#include "common/printers.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;
using monistus::Sarja;
using platform::Date;

namespace
{

// Mon 2, Tue 3, Wed 4, Thu 5, Fri 6, Sat 7, Sun 1.
constexpr int Su = 1, Ma = 2, Ke = 4, To = 5, Pe = 6, La = 7;

struct SarjaCase {
    const char *name;
    Date alku;
    Date tanaan;
    Sarja sarja;
    QStringList odotetut;
};

QStringList lyhyet(const QList<Date> &paivat)
{
    QStringList l;
    for (const Date &d : paivat) {
        l << d.shortDate();
    }
    return l;
}

void tarkista(const QList<SarjaCase> &cases)
{
    for (const SarjaCase &c : cases) {
        SCOPED_TRACE(c.name);
        const monistus::SarjanPaivat tulos = monistus::sarjanPaivat(c.alku, c.tanaan, c.sarja);
        EXPECT_EQ(tulos.virhe, monistus::SarjanVirhe::Ei);
        EXPECT_EQ(lyhyet(tulos.paivat), c.odotetut);
    }
}

Sarja sarja(int kuvio, int askel, int loppu, const QString &teksti, QList<int> valitut = {}, int saanto = 0)
{
    return Sarja {.kuvio = kuvio, .askel = askel, .paivasaanto = saanto, .valitut = std::move(valitut), .loppu = loppu, .loppuTeksti = teksti};
}

using monistus::Kertaa;
using monistus::Kuukausiaikataulu;
using monistus::Kuukausittain;
using monistus::PaivaanSaakka;
using monistus::Viikkoaikataulu;
using monistus::Viikoittain;

} // namespace

TEST(MonistusSarja, IntervalSeries)
{
    const Date tanaan(2025, 1, 10);
    tarkista({
        {"every second week, the until date included",
            Date(2025, 1, 6),
            tanaan,
            sarja(Viikoittain, 2, PaivaanSaakka, u"3.2.2025"_s),
            {u"20.1.2025"_s, u"3.2.2025"_s}},
        // The end date's day and month carry as in date arithmetic: 34.1. is 3.2., and an emptied
        // day is the last day of the month before.
        {"an end day its month lacks carries into the next",
            Date(2025, 1, 6),
            tanaan,
            sarja(Viikoittain, 1, PaivaanSaakka, u"34.1.2025"_s),
            {u"13.1.2025"_s, u"20.1.2025"_s, u"27.1.2025"_s, u"3.2.2025"_s}},
        {"an emptied end day is the last day of the month before",
            Date(2025, 1, 6),
            tanaan,
            sarja(Viikoittain, 1, PaivaanSaakka, u".2.2025"_s),
            {u"13.1.2025"_s, u"20.1.2025"_s, u"27.1.2025"_s}},
        {"every week, 3 times: the event itself is the first",
            Date(2025, 1, 6),
            tanaan,
            sarja(Viikoittain, 1, Kertaa, u"3"_s),
            {u"13.1.2025"_s, u"20.1.2025"_s}},
        {"every month from 31 January, common year",
            Date(2025, 1, 31),
            tanaan,
            sarja(Kuukausittain, 1, Kertaa, u"4"_s),
            {u"3.3.2025"_s, u"3.4.2025"_s, u"3.5.2025"_s}},
        {"every month from 31 January, leap year",
            Date(2024, 1, 31),
            tanaan,
            sarja(Kuukausittain, 1, Kertaa, u"4"_s),
            {u"2.3.2024"_s, u"2.4.2024"_s, u"2.5.2024"_s}},
        {"empty count", Date(2025, 1, 6), tanaan, sarja(Viikoittain, 1, Kertaa, QString()), {}},
        {"count 0", Date(2025, 1, 6), tanaan, sarja(Viikoittain, 1, Kertaa, u"0"_s), {}},
        {"until a date before the start", Date(2025, 1, 6), tanaan, sarja(Viikoittain, 1, PaivaanSaakka, u"1.1.2025"_s), {}},
        {"dates before today are copied too", Date(2024, 12, 2), tanaan, sarja(Viikoittain, 2, Kertaa, u"3"_s), {u"16.12.2024"_s, u"30.12.2024"_s}},
        {"summer time starts inside the series",
            Date(2025, 3, 24),
            tanaan,
            sarja(Viikoittain, 1, PaivaanSaakka, u"7.4.2025"_s),
            {u"31.3.2025"_s, u"7.4.2025"_s}},
        {"summer time ends inside the series", Date(2025, 9, 26), tanaan, sarja(Kuukausittain, 1, Kertaa, u"3"_s), {u"26.10.2025"_s, u"26.11.2025"_s}},
    });
}

TEST(MonistusSarja, WeekdaySeries)
{
    const Date perjantai(2025, 1, 10);
    tarkista({
        {"Monday and Wednesday, 4 times: the start date counts",
            Date(2025, 1, 15),
            perjantai,
            sarja(Viikkoaikataulu, 1, Kertaa, u"4"_s, {Ke, Ma}),
            {u"20.1.2025"_s, u"22.1.2025"_s, u"27.1.2025"_s}},
        {"Monday only, 4 times: the start date does not count",
            Date(2025, 1, 15),
            perjantai,
            sarja(Viikkoaikataulu, 1, Kertaa, u"4"_s, {Ma}),
            {u"20.1.2025"_s, u"27.1.2025"_s, u"3.2.2025"_s, u"10.2.2025"_s}},
        {"start three weeks back: only Mondays after today, not today",
            Date(2024, 12, 23),
            Date(2025, 1, 13),
            sarja(Viikkoaikataulu, 1, PaivaanSaakka, u"10.2.2025"_s, {Ma}),
            {u"20.1.2025"_s, u"27.1.2025"_s, u"3.2.2025"_s, u"10.2.2025"_s}},
        {"no Saturday after a Friday end date", Date(2025, 1, 15), perjantai, sarja(Viikkoaikataulu, 1, PaivaanSaakka, u"24.1.2025"_s, {La}), {u"18.1.2025"_s}},
        {"no weekday chosen", Date(2025, 1, 15), perjantai, sarja(Viikkoaikataulu, 1, Kertaa, u"5"_s), {}},
        {"two weekdays, 3 times",
            Date(2025, 1, 16),
            perjantai,
            sarja(Viikkoaikataulu, 1, Kertaa, u"3"_s, {Su, Pe}),
            {u"17.1.2025"_s, u"19.1.2025"_s, u"24.1.2025"_s}},
        {"run on the 31st for a start in a shorter month",
            Date(2025, 2, 26),
            Date(2025, 1, 31),
            sarja(Viikkoaikataulu, 1, Kertaa, u"2"_s, {Pe}),
            {u"28.2.2025"_s, u"7.3.2025"_s}},
    });
}

TEST(MonistusSarja, MonthlyDaysAndOccurrences)
{
    const Date ennen(2025, 1, 1);
    tarkista({
        {"day 31 every month",
            Date(2025, 1, 10),
            ennen,
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"31.12.2025"_s, {31}),
            {u"31.1.2025"_s, u"31.3.2025"_s, u"31.5.2025"_s, u"31.7.2025"_s, u"31.8.2025"_s, u"31.10.2025"_s, u"31.12.2025"_s}},
        {"days 29 and 30, leap year",
            Date(2024, 1, 1),
            Date(2023, 12, 1),
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"31.3.2024"_s, {29, 30}),
            {u"29.1.2024"_s, u"30.1.2024"_s, u"29.2.2024"_s, u"29.3.2024"_s, u"30.3.2024"_s}},
        {"days 29 and 30, common year",
            Date(2025, 1, 1),
            Date(2024, 12, 1),
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"31.3.2025"_s, {30, 29}),
            {u"29.1.2025"_s, u"30.1.2025"_s, u"29.3.2025"_s, u"30.3.2025"_s}},
        {"days 10 and 20 from the 15th",
            Date(2025, 3, 15),
            ennen,
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"30.4.2025"_s, {10, 20}),
            {u"20.3.2025"_s, u"10.4.2025"_s, u"20.4.2025"_s}},
        {"day 15, 3 times: the start date counts",
            Date(2025, 3, 15),
            ennen,
            sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {15}),
            {u"15.4.2025"_s, u"15.5.2025"_s}},
        {"day 16, 3 times", Date(2025, 3, 15), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {16}), {u"16.3.2025"_s, u"16.4.2025"_s, u"16.5.2025"_s}},
        {"every second month from November",
            Date(2025, 11, 10),
            ennen,
            sarja(Kuukausiaikataulu, 2, Kertaa, u"3"_s, {20}),
            {u"20.11.2025"_s, u"20.1.2026"_s, u"20.3.2026"_s}},
        {"start three months back: only days after today",
            Date(2024, 10, 10),
            ennen,
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"1.4.2025"_s, {1}),
            {u"1.2.2025"_s, u"1.3.2025"_s, u"1.4.2025"_s}},
        {"first Monday or Wednesday in a month that begins on a Tuesday",
            Date(2025, 3, 31),
            ennen,
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"7.4.2025"_s, {Ma, Ke}, 1),
            {u"2.4.2025"_s, u"7.4.2025"_s}},
        {"second Tuesday after a start on the 20th",
            Date(2025, 5, 20),
            ennen,
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"30.6.2025"_s, {3}, 2),
            {u"10.6.2025"_s}},
        {"second Monday, 3 times, from a first Monday",
            Date(2025, 2, 3),
            ennen,
            sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {Ma}, 2),
            {u"10.2.2025"_s, u"10.3.2025"_s}},
        {"fourth Friday",
            Date(2025, 1, 1),
            Date(2024, 12, 1),
            sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {Pe}, 4),
            {u"24.1.2025"_s, u"28.2.2025"_s, u"28.3.2025"_s}},
        {"a count of 2.9 is 2", Date(2025, 3, 15), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"2.9"_s, {16}), {u"16.3.2025"_s, u"16.4.2025"_s}},
        {"a negative count", Date(2025, 3, 15), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"-2"_s, {16}), {}},
        {"letters for a count", Date(2025, 3, 15), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"abc"_s, {16}), {}},
        {"until a date before the start's month", Date(2025, 3, 15), ennen, sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"28.2.2025"_s, {16}), {}},
    });
}

TEST(MonistusSarja, LastWeekdayOfTheMonth)
{
    tarkista({
        {"mended: Monday and Friday, 3 times give the 3 earliest, not 4",
            Date(2025, 1, 1),
            Date(2024, 12, 31),
            sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {Pe, Ma}, 5),
            {u"27.1.2025"_s, u"31.1.2025"_s, u"24.2.2025"_s}},
        {"mended: until 10 March no copy on 28 March",
            Date(2025, 3, 3),
            Date(2025, 3, 1),
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"10.3.2025"_s, {Pe}, 5),
            {}},
        {"until the end of April",
            Date(2025, 3, 3),
            Date(2025, 3, 1),
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"30.4.2025"_s, {Pe}, 5),
            {u"28.3.2025"_s, u"25.4.2025"_s}},
        {"the start on its month's last Friday counts",
            Date(2025, 3, 28),
            Date(2025, 3, 1),
            sarja(Kuukausiaikataulu, 1, Kertaa, u"2"_s, {Pe}, 5),
            {u"25.4.2025"_s}},
        {"every second month from a leap February",
            Date(2024, 2, 1),
            Date(2024, 1, 1),
            sarja(Kuukausiaikataulu, 2, Kertaa, u"2"_s, {To}, 5),
            {u"29.2.2024"_s, u"25.4.2024"_s}},
    });
}

TEST(MonistusSarja, LastAndSecondLastDay)
{
    const Date ennen(2030, 1, 1);
    tarkista({
        {"last day, 3 times", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {}, 6), {u"31.5.2030"_s, u"30.6.2030"_s, u"31.7.2030"_s}},
        {"last day, the start on a last day counts",
            Date(2030, 5, 31),
            ennen,
            sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {}, 6),
            {u"30.6.2030"_s, u"31.7.2030"_s}},
        {"second-last day, every second month",
            Date(2028, 1, 1),
            Date(2027, 1, 1),
            sarja(Kuukausiaikataulu, 2, Kertaa, u"3"_s, {}, 7),
            {u"30.1.2028"_s, u"30.3.2028"_s, u"30.5.2028"_s}},
        {"last day of a leap February", Date(2028, 2, 1), Date(2027, 1, 1), sarja(Kuukausiaikataulu, 1, Kertaa, u"1"_s, {}, 6), {u"29.2.2028"_s}},
        {"last day of a common February", Date(2030, 2, 1), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"1"_s, {}, 6), {u"28.2.2030"_s}},
        {"second-last day of a leap February", Date(2028, 2, 1), Date(2027, 1, 1), sarja(Kuukausiaikataulu, 1, Kertaa, u"1"_s, {}, 7), {u"28.2.2028"_s}},
        {"second-last day of a common February", Date(2030, 2, 1), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"1"_s, {}, 7), {u"27.2.2030"_s}},
        {"every fourth month from November",
            Date(2029, 11, 10),
            Date(2029, 1, 1),
            sarja(Kuukausiaikataulu, 4, Kertaa, u"2"_s, {}, 6),
            {u"30.11.2029"_s, u"31.3.2030"_s}},
        {"mended: until 20 June no copy on 30 June",
            Date(2030, 5, 10),
            ennen,
            sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"20.6.2030"_s, {}, 6),
            {u"31.5.2030"_s}},
        {"until 13 June", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"13.6.2030"_s, {}, 6), {u"31.5.2030"_s}},
        {"until 30 June", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"30.6.2030"_s, {}, 6), {u"31.5.2030"_s, u"30.6.2030"_s}},
        {"until 29 April", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"29.4.2030"_s, {}, 6), {}},
        {"mended: until 30 April no copy on 31 May", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"30.4.2030"_s, {}, 6), {}},
        {"a last day not after today is neither copied nor counted",
            Date(2030, 1, 31),
            Date(2030, 3, 15),
            sarja(Kuukausiaikataulu, 1, Kertaa, u"3"_s, {}, 6),
            {u"31.3.2030"_s, u"30.4.2030"_s}},
        {"today itself gets no copy",
            Date(2030, 5, 10),
            Date(2030, 5, 31),
            sarja(Kuukausiaikataulu, 1, Kertaa, u"2"_s, {}, 6),
            {u"30.6.2030"_s, u"31.7.2030"_s}},
        {"count texts 0", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"0"_s, {}, 6), {}},
        {"count text 2.9", Date(2030, 5, 10), ennen, sarja(Kuukausiaikataulu, 1, Kertaa, u"2.9"_s, {}, 6), {u"31.5.2030"_s, u"30.6.2030"_s}},
        {"a target shorter than today's day of the month",
            Date(2030, 5, 10),
            Date(2030, 5, 31),
            sarja(Kuukausiaikataulu, 1, Kertaa, u"1"_s, {}, 7),
            {u"29.6.2030"_s}},
    });
}

TEST(MonistusSarja, UnreadableEndOrNoStartCopiesNothing)
{
    struct Case {
        const char *name;
        std::optional<Date> alku;
        Sarja sarja;
        monistus::SarjanVirhe virhe;
    };
    const QList<Case> cases = {
        {"mended: interval series, four fields",
            Date(2025, 1, 6),
            sarja(Viikoittain, 1, PaivaanSaakka, u"1.2.3.2025"_s),
            monistus::SarjanVirhe::LoppupaivaEiKelpaa},
        {"mended: weekday series, two fields",
            Date(2025, 1, 6),
            sarja(Viikkoaikataulu, 1, PaivaanSaakka, u"1.2"_s, {Ma}),
            monistus::SarjanVirhe::LoppupaivaEiKelpaa},
        {"mended: monthly days", Date(2025, 1, 6), sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"x"_s, {1}), monistus::SarjanVirhe::LoppupaivaEiKelpaa},
        {"mended: last weekday", Date(2025, 1, 6), sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u""_s, {Ma}, 5), monistus::SarjanVirhe::LoppupaivaEiKelpaa},
        {"mended: last day", Date(2025, 1, 6), sarja(Kuukausiaikataulu, 1, PaivaanSaakka, u"1.2.3.2025"_s, {}, 6), monistus::SarjanVirhe::LoppupaivaEiKelpaa},
        {"no start date", std::nullopt, sarja(Viikoittain, 1, Kertaa, u"3"_s), monistus::SarjanVirhe::EiAlkupaivaa},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const monistus::SarjanPaivat tulos = monistus::sarjanPaivat(c.alku, Date(2025, 1, 1), c.sarja);
        EXPECT_EQ(tulos.virhe, c.virhe);
        EXPECT_TRUE(tulos.paivat.isEmpty());
    }
}

TEST(MonistusSarja, DatesCarryNoTimeOfDay)
{
    const monistus::SarjanPaivat tulos
        = monistus::sarjanPaivat(Date(2025, 1, 6, 23, 59, 59), Date(2025, 1, 6, 12, 0, 0), sarja(Viikoittain, 1, Kertaa, u"2"_s));
    ASSERT_EQ(tulos.paivat.size(), 1);
    EXPECT_EQ(tulos.paivat.first(), Date(2025, 1, 13));
}

namespace
{

const QString P = u"¶"_s;
const QString E = u"‡"_s;

QString entry(const QString &start, const QString &text, const QString &duration, const QString &id = u"id-0000000001|&h00FF00"_s)
{
    return QStringList {start, text, u"0"_s, u"0"_s, u"0"_s, duration, id, QString()}.join(u"†"_s);
}

QString field(const QString &entryText, int i)
{
    return entryText.split(u"†"_s).value(i);
}

} // namespace

TEST(MonistusKopio, Conversions)
{
    struct Case {
        const char *name;
        double start;
        double expected;
    };
    const QList<Case> cases = {
        {"08:30", monistus::alkuMinuutteina(u"08:30"), 510},
        {"a bare number is hours", monistus::alkuMinuutteina(u"9"), 540},
        {"1:2:3", monistus::alkuMinuutteina(u"1:2:3"), 0},
        {"empty start", monistus::alkuMinuutteina(u""), 0},
        {"no number", monistus::alkuMinuutteina(u"x:30"), 30},
        {"PT1H30", monistus::kestoMinuutteina(u"PT1H30"), 90},
        {"PT1H30M", monistus::kestoMinuutteina(u"PT1H30M"), 90},
        {"PT0H45", monistus::kestoMinuutteina(u"PT0H45"), 45},
        {"PT2H", monistus::kestoMinuutteina(u"PT2H"), 120},
        {"mended: PT45M is 45 minutes", monistus::kestoMinuutteina(u"PT45M"), 45},
        {"empty duration", monistus::kestoMinuutteina(u""), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.start, c.expected);
    }
    EXPECT_EQ(monistus::muutapaivayksesksi(u"20250305"), u"05.03.2025"_s);
}

TEST(MonistusKopio, DayRecordsAndOverlaps)
{
    struct Case {
        const char *name;
        QString stored; // the target day's record, empty for none
        QString copy;
        bool check;
        QString expectedRecord;
        QList<qint64> overlaps;
    };
    const QString key = u"20250305"_s;
    const QString copy10 = entry(u"10:00"_s, u"Kopio"_s, u"PT1H00M"_s);
    const QList<Case> cases = {
        {"no record: key, two marks and the copy", QString(), copy10, true, key + P + P + copy10, {}},
        {"a message without events gets no entry mark", key + P + u"viesti"_s + P, copy10, true, key + P + u"viesti"_s + P + copy10, {}},
        {"the copy overlaps the 10:30 event",
            key + P + P + entry(u"10:30"_s, u"Toinen"_s, u"PT1H"_s),
            copy10,
            true,
            key + P + P + copy10 + E + entry(u"10:30"_s, u"Toinen"_s, u"PT1H"_s),
            {0}},
        {"back to back",
            key + P + P + entry(u"09:00"_s, u"Aamu"_s, u"PT1H00M"_s),
            copy10,
            true,
            key + P + P + entry(u"09:00"_s, u"Aamu"_s, u"PT1H00M"_s) + E + copy10,
            {}},
        {"only neighbours count",
            key + P + P + entry(u"08:00"_s, u"Pitka"_s, u"PT4H"_s) + E + entry(u"09:00"_s, u"Keski"_s, u"PT1H"_s),
            entry(u"10:30"_s, u"Kopio"_s, u"PT1H"_s),
            true,
            key + P + P + entry(u"08:00"_s, u"Pitka"_s, u"PT4H"_s) + E + entry(u"09:00"_s, u"Keski"_s, u"PT1H"_s) + E
                + entry(u"10:30"_s, u"Kopio"_s, u"PT1H"_s),
            {0}},
        {"mended: 45 minutes from 10:00 end before 11:00",
            key + P + P + entry(u"11:00"_s, u"Toinen"_s, u"PT1H"_s),
            entry(u"10:00"_s, u"Kopio"_s, u"PT45M"_s),
            true,
            key + P + P + entry(u"10:00"_s, u"Kopio"_s, u"PT45M"_s) + E + entry(u"11:00"_s, u"Toinen"_s, u"PT1H"_s),
            {}},
        {"the day's own overlap counts too",
            key + P + P + entry(u"12:00"_s, u"A"_s, u"PT2H"_s) + E + entry(u"13:00"_s, u"B"_s, u"PT1H"_s),
            copy10,
            true,
            key + P + P + copy10 + E + entry(u"12:00"_s, u"A"_s, u"PT2H"_s) + E + entry(u"13:00"_s, u"B"_s, u"PT1H"_s),
            {1}},
        {"no check, no overlap",
            key + P + P + entry(u"10:30"_s, u"Toinen"_s, u"PT1H"_s),
            copy10,
            false,
            key + P + P + copy10 + E + entry(u"10:30"_s, u"Toinen"_s, u"PT1H"_s),
            {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store::Tapahtumavarasto varasto;
        varasto.sijoitaTapahtumatekstiVarastoon(u"20250101¶alku¶"_s + (c.stored.isEmpty() ? QString() : u"\n"_s + c.stored));
        const auto kopio = monistus::tallennaTapahtumaUuteenKohtaan(varasto, c.copy, Date(2025, 3, 5, 14, 0, 0), c.check);
        ASSERT_TRUE(kopio.has_value());
        EXPECT_EQ(kopio->kokorimpsu, c.expectedRecord);
        EXPECT_EQ(kopio->konfliktirivit, c.overlaps);
        EXPECT_EQ(kopio->sisaltaaKonfliktin, !c.overlaps.isEmpty());
        EXPECT_EQ(kopio->paivajarjestysnumero, c.stored.isEmpty() ? 0 : 2);
        EXPECT_EQ(kopio->tapahtumarimpsut.isEmpty(), c.stored.isEmpty()) << "a new day lists no entries";
        EXPECT_EQ(varasto.tietue(20250305).toString(), c.stored) << "preparing changes nothing";
    }
}

TEST(MonistusKopio, ConflictRowsNameBothEvents)
{
    store::Tapahtumavarasto varasto;
    varasto.sijoitaTapahtumatekstiVarastoon(u"20250305¶¶"_s + entry(u"10:30"_s, u"Toinen"_s, u"PT1H"_s));
    const auto kopio = monistus::tallennaTapahtumaUuteenKohtaan(varasto, entry(u"10:00"_s, u"Kopio"_s, u"PT1H"_s), Date(2025, 3, 5), true);
    ASSERT_TRUE(kopio.has_value());
    const QList<monistus::Konfliktirivi> rivit = monistus::konfliktirivit(*kopio, 4);
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit[0].kopio, 4);
    EXPECT_EQ(QStringList({rivit[0].paiva, rivit[0].klo1, rivit[0].tapahtuma1, rivit[0].klo2, rivit[0].tapahtuma2}),
        QStringList({u"05.03.2025"_s, u"10:00"_s, u"Kopio"_s, u"10:30"_s, u"Toinen"_s}));
}

TEST(MonistusKopio, EveryCopyHasAnIdentifierOfItsOwnAndKeepsTheColour)
{
    struct Case {
        const char *name;
        QString id;
        QString colour; // expected after "|", empty for none
    };
    const QList<Case> cases = {
        {"identifier and colour", u"3f2a1c9e-0000-4000-8000-000000000001|&h00FF00"_s, u"&h00FF00"_s},
        {"identifier alone", u"3f2a1c9e-0000-4000-8000-000000000001"_s, QString()},
        {"colour alone", u"&h0000FF"_s, u"&h0000FF"_s},
        {"empty field", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSet<QString> ids;
        for (int i = 0; i < 3; ++i) {
            const std::optional<QString> copy = monistus::kopionMerkinta(entry(u"10:00"_s, u"Kokous"_s, u"PT1H"_s, c.id));
            ASSERT_TRUE(copy.has_value());
            const QStringList parts = field(*copy, 6).split(u'|');
            EXPECT_EQ(parts.value(0).size(), 36);
            EXPECT_NE(parts.value(0), c.id.section(u'|', 0, 0));
            EXPECT_EQ(parts.value(1), c.colour);
            ids.insert(parts.value(0));
            QStringList rest = copy->split(u"†"_s);
            rest.removeAt(6);
            QStringList sourceRest = entry(u"10:00"_s, u"Kokous"_s, u"PT1H"_s, c.id).split(u"†"_s);
            sourceRest.removeAt(6);
            EXPECT_EQ(rest, sourceRest) << "every other field unchanged";
        }
        EXPECT_EQ(ids.size(), 3);
    }
    EXPECT_FALSE(monistus::kopionMerkinta(u"10:00†a†0†0†0†PT1H"_s).has_value()) << "fewer than 7 fields";
}

TEST(MonistusKopio, WritingUnchangedStoreGivesThePreparedRecordsInOneSave)
{
    store::Tapahtumavarasto varasto;
    varasto.sijoitaTapahtumatekstiVarastoon(u"20250305¶viesti¶"_s + entry(u"12:00"_s, u"Lounas"_s, u"PT1H"_s));
    QList<monistus::paivatapahtumaluokka> kopiot;
    for (const Date &d : {Date(2025, 3, 4), Date(2025, 3, 5)}) {
        kopiot.append(*monistus::tallennaTapahtumaUuteenKohtaan(varasto, entry(u"10:00"_s, u"Kopio"_s, u"PT1H"_s), d, true));
    }
    int saves = 0;
    QObject::connect(&varasto, &store::Tapahtumavarasto::muuttui, [&] {
        ++saves;
    });
    ASSERT_TRUE(monistus::tallennaTapahtumatArraysta(varasto, kopiot));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(varasto.teksti(), kopiot[0].kokorimpsu + u"\n"_s + kopiot[1].kokorimpsu);
    EXPECT_EQ(platform::textfile::readBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi())).value_or(QByteArray()),
        varasto.teksti().toUtf8());

    ASSERT_TRUE(monistus::tallennaTapahtumatArraysta(varasto, {}));
    EXPECT_EQ(saves, 1) << "no copies, no save";
}

TEST(MonistusKopio, WritingFindsEachDateInTheStoreAsItStandsThen)
{
    store::Tapahtumavarasto varasto;
    varasto.sijoitaTapahtumatekstiVarastoon(
        u"20250310¶¶"_s + entry(u"08:00"_s, u"Aamu"_s, u"PT1H"_s) + u"\n20250320¶¶"_s + entry(u"08:00"_s, u"Toinen"_s, u"PT1H"_s));
    QList<monistus::paivatapahtumaluokka> kopiot;
    for (const Date &d : {Date(2025, 3, 3), Date(2025, 3, 10), Date(2025, 3, 20)}) {
        kopiot.append(*monistus::tallennaTapahtumaUuteenKohtaan(varasto, *monistus::kopionMerkinta(entry(u"10:00"_s, u"Kopio"_s, u"PT1H"_s)), d, true));
    }
    // Meanwhile a record for an earlier date and an event on a target date.
    varasto.sijoitaTapahtumatekstiVarastoon(u"20250101¶uusi¶\n20250310¶¶"_s + entry(u"15:00"_s, u"Uusi"_s, u"PT1H"_s));
    ASSERT_TRUE(monistus::tallennaTapahtumatArraysta(varasto, kopiot));

    const auto entries = [&](quint32 key) {
        return varasto.tietue(key).toString().section(u"¶"_s, 2).split(E);
    };
    EXPECT_EQ(varasto.tietue(20250101).toString(), u"20250101¶uusi¶"_s);
    EXPECT_EQ(entries(20250303), QStringList({kopiot[0].merkinta}));
    EXPECT_EQ(entries(20250310), QStringList({entry(u"08:00"_s, u"Aamu"_s, u"PT1H"_s), kopiot[1].merkinta, entry(u"15:00"_s, u"Uusi"_s, u"PT1H"_s)}));
    EXPECT_EQ(entries(20250320), QStringList({entry(u"08:00"_s, u"Toinen"_s, u"PT1H"_s), kopiot[2].merkinta}));
    EXPECT_EQ(varasto.tietueidenMaara(), 4);
}
