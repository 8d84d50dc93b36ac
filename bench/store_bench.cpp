#include "platform/date.h"
#include "store/halytykset.h"
#include "store/lajittelu.h"
#include "store/monistus.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr int recordCount = 20000;

// A store of 20 000 day records on consecutive days from 1970, each with a message and one to
// three events, written into a temporary preferences folder (never the user's).
struct LargeStore {
    QTemporaryDir home;
    std::unique_ptr<store::Tapahtumavarasto> varasto;
    std::vector<quint32> keys;

    LargeStore()
    {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        QString text;
        QRandomGenerator random(7);
        for (int i = 0; i < recordCount; ++i) {
            const platform::Date day = platform::Date(1970, 1, 1 + i);
            store::PaivaTietue t {store::paivaAvain(day), u"Muistettavaa päivälle "_s + QString::number(i), {}};
            const int events = 1 + int(random.bounded(3));
            for (int e = 0; e < events; ++e) {
                t.tapahtumat.append({QStringLiteral("%1:00").arg(8 + e * 3, 2, 10, QChar(u'0')),
                    u"Tapaaminen "_s + QString::number(e),
                    u"1"_s,
                    u"0"_s,
                    u"15"_s,
                    u"PT1H30"_s,
                    u"0f8fad5b-d9cb-469f-a165-70867728950e|&hFF8000"_s,
                    u"Kuvaus"_s});
            }
            text += t.koodattu() + u'\n';
            keys.push_back(*store::avainLukuna(t.avain));
        }
        varasto = std::make_unique<store::Tapahtumavarasto>();
        varasto->sijoitaTapahtumatekstiVarastoon(text);
        std::shuffle(keys.begin(), keys.end(), random);
    }
};

LargeStore &largeStore()
{
    static LargeStore s;
    return s;
}

// 4096 dates of the store, spread over it by a prime step.
std::vector<platform::Date> lookupDates()
{
    std::vector<platform::Date> dates;
    for (int i = 0; i < 4096; ++i) {
        dates.emplace_back(1970, 1, 1 + (i * 7919) % recordCount);
    }
    return dates;
}

} // namespace

// A date's record, as the calendars ask for it hundreds of times per refresh.
static void BM_StoreLookupByKey(benchmark::State &state)
{
    const LargeStore &s = largeStore();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.varasto->tietue(s.keys[i]));
        i = (i + 1) % s.keys.size();
    }
}
BENCHMARK(BM_StoreLookupByKey);

static void BM_StoreLookupByDate(benchmark::State &state)
{
    const LargeStore &s = largeStore();
    const std::vector<platform::Date> dates = lookupDates();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.varasto->tietue(dates[i]));
        i = (i + 1) % dates.size();
    }
}
BENCHMARK(BM_StoreLookupByDate);

// The same with the record copied out, as most callers take it.
static void BM_StoreRecordOfDate(benchmark::State &state)
{
    const LargeStore &s = largeStore();
    const std::vector<platform::Date> dates = lookupDates();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.varasto->paivanTietue(dates[i]));
        i = (i + 1) % dates.size();
    }
}
BENCHMARK(BM_StoreRecordOfDate);

// A whole save: the record replaced, the store sorted and merged, the index rebuilt and the file
// written atomically (on the writer's thread, waited for here).
static void BM_StoreWholeSave(benchmark::State &state)
{
    LargeStore &s = largeStore();
    store::PaivaTietue t = s.varasto->purettuTietue(platform::Date(2000, 6, 15));
    int i = 0;
    for (auto _ : state) {
        t.viesti = u"Muutettu "_s + QString::number(++i);
        if (!s.varasto->paivitaTapahtumaRivi(t) || !s.varasto->odotaTallennus()) {
            state.SkipWithError("write failed");
        }
    }
    state.counters["records"] = double(s.varasto->tietueidenMaara());
}
BENCHMARK(BM_StoreWholeSave)->Unit(benchmark::kMillisecond);

static void BM_StoreSortAndMerge(benchmark::State &state)
{
    const QString text = largeStore().varasto->teksti();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::lajitteleReturnEroteltuJoukko(text));
    }
}
BENCHMARK(BM_StoreSortAndMerge)->Unit(benchmark::kMillisecond);

// Goal: an event copied on every weekday, 999 times in all, into a store of 20 000 records:
// the dates, the copies with their overlap tests, and the one write, within 150 ms. The copies
// go into a store of their own, which grows by them on each pass.
static void BM_StoreDuplicateIntoSeries(benchmark::State &state)
{
    static LargeStore s;
    const QString lahde = u"09:30†Kopio†1†0†15†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e|&hFF8000†"_s;
    const monistus::Sarja sarja {.kuvio = monistus::Viikkoaikataulu, .valitut = {1, 2, 3, 4, 5, 6, 7}, .loppu = monistus::Kertaa, .loppuTeksti = u"999"_s};
    qsizetype kopioita = 0;
    for (auto _ : state) {
        const monistus::SarjanPaivat paivat = monistus::sarjanPaivat(platform::Date(2000, 1, 1), platform::Date(1999, 1, 1), sarja);
        QList<monistus::paivatapahtumaluokka> kopiot;
        kopiot.reserve(paivat.paivat.size());
        for (const platform::Date &paiva : paivat.paivat) {
            kopiot.append(*monistus::tallennaTapahtumaUuteenKohtaan(*s.varasto, *monistus::kopionMerkinta(lahde), paiva, true));
        }
        if (!monistus::tallennaTapahtumatArraysta(*s.varasto, kopiot)) {
            state.SkipWithError("write failed");
        }
        kopioita = kopiot.size();
    }
    state.counters["copies"] = double(kopioita);
}
BENCHMARK(BM_StoreDuplicateIntoSeries)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first build of the alarm list, which the running program makes a second after start: a
// store of 20 000 days around today (10 000 of them ahead), one to three events a day, the
// reminder on for every other event.
static void BM_AlarmListFirstBuild(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QString text;
    platform::Date day = platform::Date::now();
    day.addDays(-10000);
    for (int i = 0; i < recordCount; ++i) {
        store::PaivaTietue t {store::paivaAvain(day), {}, {}};
        for (int e = 0; e <= i % 3; ++e) {
            t.tapahtumat.append({QStringLiteral("%1:00").arg(8 + e * 3, 2, 10, QChar(u'0')),
                u"Tapaaminen "_s + QString::number(e),
                (i + e) % 2 ? u"1"_s : u"0"_s,
                u"0"_s,
                u"15"_s,
                u"PT1H"_s,
                u"a"_s + QString::number(i * 3 + e),
                u"Kuvaus"_s});
        }
        text += t.koodattu() + u'\n';
        day.addDays(1);
    }
    store::Tapahtumavarasto varasto;
    varasto.sijoitaTapahtumatekstiVarastoon(text);
    for (auto _ : state) {
        store::Halytykset halytykset;
        halytykset.TeeHalytysTapahtumat(varasto);
        benchmark::DoNotOptimize(halytykset.tapahtumat().size());
    }
}
BENCHMARK(BM_AlarmListFirstBuild)->Unit(benchmark::kMillisecond);
