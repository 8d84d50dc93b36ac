/*
 * Times one search in the name window together with the painting of its hit list. The name tables
 * and the search text are set before the loop, so a round holds only the search and the grab.
 */
#include "almanac/nimipaivatiedot.h"
#include "state/app.h"
#include "windows/etsinimipaiva.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Goal: "*" lists every name of the lists in the hit list, shown, within 50 ms.
static void BM_NameSearchFillsTheHitListWithEveryName(benchmark::State &state)
{
    App app;
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    auto *ikkuna = new EtsiNimiPaiva(app, nimipaivatiedot::nimipaivat());
    ikkuna->show();
    ikkuna->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"*"_s);
    for (auto _ : state) {
        ikkuna->haeNimiPaiva(0);
        ikkuna->findChild<QTreeWidget *>(u"ListBox1"_s)->grab();
    }
    delete ikkuna;
}
BENCHMARK(BM_NameSearchFillsTheHitListWithEveryName)->Unit(benchmark::kMillisecond);
