/*
 * Times look-ups by date, searches by name and the loading of the tables; the first two call
 * nimipaivatiedotLuoNimipaivat ahead of their loops, which keeps its cost out of the figures.
 */
#include "almanac/nimipaivatiedot.h"

#include <benchmark/benchmark.h>

// A year of the day block's look-ups: every day, all three calendars, filtered by the year.
static void BM_NimipaivatVuodenJokaPaivalle(benchmark::State &state)
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    for (auto _ : state) {
        for (int kuukausi = 1; kuukausi <= 12; ++kuukausi) {
            // Days run to 31 in every month, so 31 February is asked for too: one pass makes 12 *
            // 31 * 3 = 1116 look-ups.
            for (int paiva = 1; paiva <= 31; ++paiva) {
                for (qint64 kalenteri : {nimipaivatiedot::Suomi, nimipaivatiedot::Ruotsi, nimipaivatiedot::Orto}) {
                    benchmark::DoNotOptimize(nimipaivatiedot::gnimipaivatieto(kalenteri, kuukausi, paiva, 2024));
                }
            }
        }
    }
}
BENCHMARK(BM_NimipaivatVuodenJokaPaivalle);

static void BM_MilloinNimiPaiva(benchmark::State &state)
{
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    // Argument 0 searches for a name, 1 for a lone asterisk.
    const QString nimi = state.range(0) == 0 ? QStringLiteral("Henna") : QStringLiteral("*");
    for (auto _ : state) {
        benchmark::DoNotOptimize(nimipaivatiedot::gMilloinNimiPaiva(nimi, nimipaivatiedot::Suomi));
    }
}
BENCHMARK(BM_MilloinNimiPaiva)->Arg(0)->Arg(1);

// The whole start-up load of the 36 month lists.
static void BM_LataaNimipaivat(benchmark::State &state)
{
    for (auto _ : state) {
        // Each pass fills a new object, so its allocation and release are timed along with the
        // load.
        auto taulut = std::make_unique<nimipaivatiedot::Nimipaivataulut>();
        nimipaivatiedot::lataaNimipaivat(*taulut);
        benchmark::DoNotOptimize(taulut.get());
    }
}
BENCHMARK(BM_LataaNimipaivat);
