/*
 * Times two waits of the settings window: opening it, and a colour drop that reaches the open
 * calendars. Each timed round ends in grab(), which lays out and paints a widget at once, so no
 * event loop has to run.
 */
#include "canvases/varikangas.h"
#include "settings/asetukset.h"
#include "state/app.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Goal: the settings window open, laid out and painted, within 150 ms.
static void BM_SettingsWindowOpens(benchmark::State &state)
{
    App app;
    for (auto _ : state) {
        auto *ikkuna = new asetukset(app);
        ikkuna->show();
        ikkuna->grab();
        // Deletion is kept out of the time, yet done each round so that windows do not pile up.
        state.PauseTiming();
        delete ikkuna;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsWindowOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

// Goal: a colour dropped on a swatch recolours two planners and two week calendars within 100 ms.
static void BM_SwatchRecoloursOpenCalendars(benchmark::State &state)
{
    // Declared first and so destroyed last, after the windows that were given it.
    App app;
    std::vector<std::unique_ptr<platform::Window>> kalenterit;
    for (int i = 0; i < 2; ++i) {
        kalenterit.push_back(std::make_unique<PaivyriKalenteriIkkuna>(app));
        kalenterit.push_back(std::make_unique<IsoKalenteriIkkuna>(app));
    }
    for (const auto &k : kalenterit) {
        k->show();
    }
    asetukset ikkuna(app);
    ikkuna.show();
    auto *kangas = ikkuna.findChild<varikangas *>(u"varikangas_0"_s);
    int n = 0;
    for (auto _ : state) {
        QMimeData data;
        // The first number changes each round (0,200,200, then 1,200,200), so a drop never repeats
        // the colour before it.
        data.setText(u"%1,200,200"_s.arg(n++ % 256));
        QDragEnterEvent tulo(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        // sendEvent returns only after the handlers have run, so the drop is handled before the
        // calendars are grabbed.
        QCoreApplication::sendEvent(kangas, &tulo);
        QDropEvent pudotus(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(kangas, &pudotus);
        for (const auto &k : kalenterit) {
            k->grab();
        }
    }
}
BENCHMARK(BM_SwatchRecoloursOpenCalendars)->Unit(benchmark::kMillisecond)->Iterations(5);
