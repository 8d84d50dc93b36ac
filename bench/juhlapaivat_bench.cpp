/*
 * Times three queries without opening a window: recurring days by date, a year's holiday list and
 * a name search. The data they read is built before each loop, so only the queries are timed.
 */
#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "store/merkkipaivamoduli.h"
#include "windows/juhlapaivalista.h"
#include "windows/nimipaivahaku.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace
{

// Goal: a year's 366 look-ups among 1 000 recurring days take under 1 ms.
void BM_RecurringDayLookUpsOfAYear(benchmark::State &state)
{
    store::Merkkipaivamoduli moduli;
    for (int i = 0; i < 1000; ++i) {
        // 12 and 31 share no factor, so the dates repeat only after 372 entries: numbers 0, 372
        // and 744 all fall on 1 January, and every date gets two or three.
        moduli.mpLisaaMerkkiPaiva(i % 12 + 1, i % 31 + 1, u"Merkkipäivä "_s + QString::number(i));
    }
    moduli.mpSortMerkkiPaivaLista();
    for (auto _ : state) {
        qsizetype pituus = 0;
        for (int kuukausi = 1; kuukausi <= 12; ++kuukausi) {
            // Every month is asked for 31 days, so a round makes 372 look-ups, 31 February among
            // them.
            for (int paiva = 1; paiva <= 31; ++paiva) {
                pituus += moduli.mpMerkkiPaivat(kuukausi, paiva, true).size();
            }
        }
        benchmark::DoNotOptimize(pituus);
    }
}
BENCHMARK(BM_RecurringDayLookUpsOfAYear)->Unit(benchmark::kMicrosecond);

// Goal: a holiday list rebuild takes under 16 ms.
void BM_HolidayListOfAYear(benchmark::State &state)
{
    QList<paivatietoluokka> juhlat;
    paivatietoluokka::lisaaRivit(nimipaivatiedot::juhlapaivatiedot(), juhlat);
    QList<paivatietoluokka> vaalit;
    paivatietoluokka::lisaaRivit(vaalimoduli::vaalipaivatiedot(), vaalit);
    // The query holds pointers to both lists, which must outlive it; its fixed clock keeps the
    // result independent of the day of the run.
    const juhlapaivalista::Haku haku {.vuosiKentta = u"2024"_s,
        .laji = juhlapaivalista::Kaikki,
        .nyt = QDateTime(QDate(2024, 6, 1), QTime(12, 0)),
        .luontivuosi = 2025,
        .juhlapaivat = &juhlat,
        .vaalipaivat = &vaalit};
    for (auto _ : state) {
        benchmark::DoNotOptimize(juhlapaivalista::haeJuhlapaivat(haku));
    }
}
BENCHMARK(BM_HolidayListOfAYear)->Unit(benchmark::kMicrosecond);

// Goal: "*" finds every name for the hit list within 50 ms.
void BM_NameSearchOfEveryName(benchmark::State &state)
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nimipaivahaku::haeNimiPaiva(nimipaivatiedot::nimipaivat(), u"*"_s, 0));
    }
}
BENCHMARK(BM_NameSearchOfEveryName)->Unit(benchmark::kMillisecond);

} // namespace
