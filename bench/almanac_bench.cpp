#include "almanac/juhlapaivasaannot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/paasiainen.h"
#include "almanac/paivatietoluokka.h"
#include "almanac/tasausseisaus.h"
#include "almanac/vaalimoduli.h"
#include "almanac/viikkokalenteri.h"
#include "almanac/viikkonumerointi.h"
#include "platform/date.h"

#include <benchmark/benchmark.h>

#include <QDate>

// The almanac probe's work without its output: every column of the calendar rules for every day
// from 1754-01-01 to 2100-12-31 (126 739 days). The goal is well under a second.
static void BM_AlmanacRulesOverAllYears(benchmark::State &state)
{
    if (vaalimoduli::gvaalipaivat().isEmpty()) {
        vaalimoduli::vaalitiedotLuoVaalipaivat();
    }
    KuunVaiheModuli::TeeKuunVaiheDic();
    const QList<paivatietoluokka> juhlapaivat;
    for (auto _ : state) {
        qint64 merkkeja = 0;
        for (int vuosi = 1754; vuosi <= 2100; ++vuosi) {
            const QString paasiainen = paasiainen::paasiaispaiva(vuosi);
            const auto vuodenPaivat = juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::Kuvakalenteri, juhlapaivat);
            for (QDate q(vuosi, 1, 1); q.year() == vuosi; q = q.addDays(1)) {
                const platform::Date paiva(q);
                merkkeja += paiva.dayOfWeek();
                merkkeja += viikkonumerointi::mikaViikkoNumero(viikkokalenteri::g_pitkaVuosiShortDate(paiva));
                merkkeja += viikkokalenteri::onkoKesaAika(paiva);
                merkkeja += KuunVaiheModuli::PalautaKuunVaihe(paiva).size();
                merkkeja += TasausSeisaus::TasausSeisausPaiva(paiva).size();
                merkkeja += vuodenPaivat.paivanNimi[std::size_t(q.month())][std::size_t(q.day())].size();
                merkkeja += vuodenPaivat.liputusPaivat[std::size_t(q.month())][std::size_t(q.day())];
                merkkeja += vuodenPaivat.arkipyhapaivat[std::size_t(q.month())][std::size_t(q.day())];
            }
            merkkeja += paasiainen.size();
        }
        benchmark::DoNotOptimize(merkkeja);
    }
}
BENCHMARK(BM_AlmanacRulesOverAllYears)->Unit(benchmark::kMillisecond);

// Start-up's build of the moon-phase dictionary (9895 phases by Meeus's rule).
static void BM_TeeKuunVaiheDic(benchmark::State &state)
{
    for (auto _ : state) {
        KuunVaiheModuli::TeeKuunVaiheDic();
        benchmark::DoNotOptimize(KuunVaiheModuli::KuunVaiheetDic().size());
    }
}
BENCHMARK(BM_TeeKuunVaiheDic)->Unit(benchmark::kMillisecond);

// One year's names and marks, as a month canvas computes them each time it is filled.
static void BM_VuodenPaivat(benchmark::State &state)
{
    const QList<paivatietoluokka> juhlapaivat;
    int vuosi = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(juhlapaivasaannot::vuodenPaivat(1900 + (++vuosi % 200), juhlapaivasaannot::Nimeaja::KuukausiKangas, juhlapaivat));
    }
}
BENCHMARK(BM_VuodenPaivat)->Unit(benchmark::kMicrosecond);
