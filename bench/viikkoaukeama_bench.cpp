// The spread window gathers a month's events at every keystroke in its date field: 48 day texts
// from a large store. Goal: 2 ms with 20 000 day records.

#include "platform/date.h"
#include "printing/viikkoaukeama.h"
#include "state/app.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

static void BM_KuukaudenTapahtumat(benchmark::State &state)
{
    App app;
    QString varasto;
    platform::Date paiva(1980, 1, 1);
    for (int i = 0; i < 20000; ++i, paiva.addDays(1)) {
        varasto += QString::number(paiva.year() * 10000 + paiva.month() * 100 + paiva.day())
            + u"¶Viesti¶09:00†Kokous†0†0†0†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e†‡13:30†Lounas†0†0†0†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e†\n"_s;
    }
    if (!app.tapahtumavarasto.korvaaKaikki(varasto)) {
        state.SkipWithError("store not filled");
        return;
    }
    viikkoaukeama::Tapahtumataulu taulu;
    int kuukausi = 1;
    for (auto _ : state) {
        viikkoaukeama::merkitsePaivittaistapahtumat(taulu, app, kuukausi, 2010);
        kuukausi = kuukausi % 12 + 1;
        benchmark::DoNotOptimize(taulu);
    }
}
BENCHMARK(BM_KuukaudenTapahtumat)->Unit(benchmark::kMillisecond);
