#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// Reads its store in a temporary preferences folder (never the user's), then gives the folder
// back to the benchmarks that run after it.
class OwnHome
{
public:
    OwnHome()
        : m_old(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    }
    ~OwnHome()
    {
        qputenv("XDG_CONFIG_HOME", m_old);
    }
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

private:
    QByteArray m_old;
    QTemporaryDir m_home;
};

} // namespace

// Start-up with a store file of 200 000 lines that are no day records, a third of them alike,
// among 2 000 records: every line is kept, in order. The goal is to start within 2 s.
static void BM_StoreReadWithSetAsideLines(benchmark::State &state)
{
    const OwnHome home;
    const int setAside = int(state.range(0));
    QByteArray file;
    for (int i = 0; i < setAside; ++i) {
        file += i % 3 == 0 ? QByteArrayLiteral("sama rivi ilman päivää") : u"rivi ilman päivää %1"_s.arg(i).toUtf8();
        file += '\n';
        if (i % 100 == 0) {
            const QString key = store::paivaAvain(platform::Date(2000, 1, 1 + i / 100));
            file += (key + u"¶Muistettavaa¶09:00†Tapaaminen†1†0†15†PT1H†id-%1†"_s.arg(i)).toUtf8();
            file += '\n';
        }
    }
    if (!platform::textfile::writeBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), file)) {
        state.SkipWithError("the store file could not be written");
        return;
    }
    for (auto _ : state) {
        store::Tapahtumavarasto varasto;
        benchmark::DoNotOptimize(varasto.luePaivittaisetTiedot());
        benchmark::DoNotOptimize(varasto.teksti());
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_StoreReadWithSetAsideLines)->Arg(200000)->Unit(benchmark::kMillisecond);
