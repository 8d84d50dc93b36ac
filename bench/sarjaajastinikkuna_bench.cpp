#include "state/app.h"
#include "tools/sarjaajastinikkuna.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// Placing a saved series of 100 steps into a window, as opening one from the database or a
// dropped file does: every step is made, filled from its record and laid out. It should stay
// well below 200 ms.
static void BM_PlaceHundredStepSeries(benchmark::State &state)
{
    App app;
    QList<sarjaajastus::Askel> askeleet;
    for (int i = 0; i < 100; ++i) {
        askeleet.append(
            {.pituus = QString::number(30 + i), .puhe = QStringLiteral("Askel %1").arg(i + 1), .lopetusAaniPaalla = i % 2 == 0, .lopetusAani = i % 129});
    }
    const QString sarja = sarjaajastus::sarjaTeksti(askeleet);
    auto *ikkuna = new SarjaAjastinIkkuna(app);
    ikkuna->show();
    QApplication::processEvents();
    for (auto _ : state) {
        ikkuna->SijoitaAvattuSarjaAjastusRyhma(sarja);
        QApplication::processEvents();
    }
    ikkuna->close();
    QApplication::processEvents();
}
BENCHMARK(BM_PlaceHundredStepSeries)->Unit(benchmark::kMillisecond);
