/*
 * Times making a date whose day number, 0 to 3999, overruns January, and its weekday.
 */
#include "platform/date.h"

#include <benchmark/benchmark.h>

static void BM_DateCarryAndWeekday(benchmark::State &state)
{
    int day = 0;
    for (auto _ : state) {
        platform::Date d(2024, 1, ++day % 4000);
        benchmark::DoNotOptimize(d.dayOfWeek());
    }
}
BENCHMARK(BM_DateCarryAndWeekday);
