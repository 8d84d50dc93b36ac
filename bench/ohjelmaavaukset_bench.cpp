#include "state/ajastuskaynnistysluokka.h"
#include "state/app.h"
#include "tools/ohjelmaavaukset.h"
#include "tools/windowohjelmienajastuskaynnistys.h"

#include <benchmark/benchmark.h>

#include <QApplication>

using namespace Qt::StringLiterals;

namespace
{

// 1 000 daily launches of web pages and of documents that do not exist, none due: a file as a
// heavy user's would be.
QList<AjastusKaynnistysLuokka> kohteet()
{
    QList<AjastusKaynnistysLuokka> lista;
    for (int i = 1; i <= 1000; ++i) {
        AjastusKaynnistysLuokka k;
        const QString kohde = i % 2 ? u"https://example.org/sivu/%1"_s.arg(i) : u"/home/k\\ äyttäjä/Asiakirjat/muistio\\ %1.txt"_s.arg(i);
        k.LisaaKohde(platform::Date(2099, 1, 1, 9, 0, 0), {}, kohde, AjastusKaynnistysLuokka::Paivittain);
        k.ID = i;
        lista << k;
    }
    return lista;
}

// Reading the file and listing it in a new launch window; the goal is 50 ms.
void BM_LueJaListaa(benchmark::State &state)
{
    App kirjoittaja;
    kirjoittaja.OhjelmaAjastukset = kohteet();
    if (!ohjelmaavaukset::tallennaOhjelmakaynnistykset(kirjoittaja)) {
        state.SkipWithError("the launch file was not written");
        return;
    }
    for (auto _ : state) {
        App app;
        ohjelmaavaukset::haeOhjelmaavauksetTiedot(app);
        WindowOhjelmienAjastusKaynnistys ikkuna(app);
        benchmark::DoNotOptimize(ikkuna.winId());
    }
}
BENCHMARK(BM_LueJaListaa)->Unit(benchmark::kMillisecond);

// One tick of the launch timer over 1 000 items, none due (argument 0) or all of them daily items
// already opened today, which read both moments (1); the goal is 1 ms.
void BM_Tick(benchmark::State &state)
{
    QList<AjastusKaynnistysLuokka> lista = kohteet();
    if (state.range(0) == 1) {
        const platform::Date nyt = platform::Date::now();
        for (AjastusKaynnistysLuokka &k : lista) {
            k.AvataanSeuraavaksi = u"2020-01-01 00:00:00"_s;
            k.AvattuViimeksi = nyt.sqlDateTime();
        }
    }
    const Avaaja avaaja;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ohjelmaavaukset::aja(lista, avaaja));
    }
}
BENCHMARK(BM_Tick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
