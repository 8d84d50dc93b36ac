#include "state/app.h"
#include "tools/aikalaskuriikkuna.h"
#include "ui/menubar12.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// One display tick of a running stopwatch with its big-number window open: one clock reading,
// the six-digit display with its repaint, and the big text with its repaint. It runs five times
// a second in every running window, so it should stay far below a millisecond.
static void BM_StopwatchTick(benchmark::State &state)
{
    App app;
    auto *ikkuna = aikalaskuriikkuna::uusiZidoziv(app);
    ikkuna->show();
    MenuBar12::shared().dispatch(QStringLiteral("menu_ArkistoIsonumeroikkuna"), 0, ikkuna);
    ikkuna->painikekangas_MouseUp(1);
    QApplication::processEvents();
    for (auto _ : state) {
        ikkuna->Timer1_Action();
    }
    ikkuna->close();
    QApplication::processEvents();
}
BENCHMARK(BM_StopwatchTick);
