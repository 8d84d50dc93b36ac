#include "platform/date.h"
#include "tools/paivalaskuri.h"

#include <benchmark/benchmark.h>

// Goal: the longest span the date calculator counts, within 50 ms.
static void BM_WorkingDaysFrom1754To9998(benchmark::State &state)
{
    const platform::Date alku(1754, 1, 1);
    const platform::Date loppu(9998, 12, 31);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paivalaskuri::arkipaivat(alku, loppu));
    }
}
BENCHMARK(BM_WorkingDaysFrom1754To9998)->Unit(benchmark::kMillisecond);
