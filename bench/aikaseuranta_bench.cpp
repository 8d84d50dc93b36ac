#include "state/aikaseuranta.h"
#include "tools/sarjaajastus.h"

#include <benchmark/benchmark.h>

#include <QList>

using namespace Qt::StringLiterals;

// Goal: a difference text in 10 µs, as the big-number window asks for one every 10 ms.
static void BM_DifferenceText(benchmark::State &state)
{
    const QDateTime nyt(QDate(2025, 3, 10), QTime(12, 0, 0));
    const auto tapa = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(aikaseuranta::eroteksti(u"2024-05-20 12:34:56", tapa, nyt));
    }
}
BENCHMARK(BM_DifferenceText)->Arg(0)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond);

// Goal: a 100-step series read back from its text well within the 200 ms a window may take to place it.
static void BM_ReadAHundredStepSeries(benchmark::State &state)
{
    QList<sarjaajastus::Askel> askeleet;
    for (int i = 0; i < 100; ++i) {
        askeleet.append(
            {.pituus = QString::number(60 + i), .puhe = u"Askel %1: venyttely ja hengitys"_s.arg(i), .lopetusAaniPaalla = true, .lopetusAani = i % 129});
    }
    const QString teksti = sarjaajastus::sarjaTeksti(askeleet);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sarjaajastus::lueSarja(teksti));
    }
}
BENCHMARK(BM_ReadAHundredStepSeries)->Unit(benchmark::kMicrosecond);
