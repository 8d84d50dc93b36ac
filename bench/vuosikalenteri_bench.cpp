#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/piirtoalusta.h"
#include "canvases/vuosisivu.h"
#include "platform/printing.h"
#include "state/app.h"
#include "windows/vuosikalenteri2.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace
{

void valmista()
{
    static const bool tehty = [] {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        vaalimoduli::vaalitiedotLuoVaalipaivat();
        return true;
    }();
    Q_UNUSED(tehty);
}

// The one-page year calendar as the screen paints it: the holiday table rebuilt, then drawn.
void BM_Vuosisivu(benchmark::State &state)
{
    valmista();
    QImage kuva(842, 595, QImage::Format_ARGB32_Premultiplied);
    vuosisivu::Sivu sivu;
    sivu.kysyttyvuosi = 2025;
    sivu.piirraLaatikko = sivu.piirraHarmaaTausta = sivu.piirraHarmaaTaustaB = true;
    for (auto _ : state) {
        kuva.fill(Qt::white);
        QPainter p(&kuva);
        Piirtoalusta g(p);
        vuosisivu::piirra(g, sivu, vuosisivu::arkipyhapaivat(int(sivu.kysyttyvuosi)), 0, 1);
    }
}
BENCHMARK(BM_Vuosisivu)->Unit(benchmark::kMillisecond);

// One step of the year window's year: twelve months recomputed and the window painted. Goal: 16 ms.
void BM_VuosikalenteriAskel(benchmark::State &state)
{
    valmista();
    App app;
    Vuosikalenteri2 ikkuna(app);
    ikkuna.setAttribute(Qt::WA_DontShowOnScreen);
    ikkuna.show();
    QImage kuva(ikkuna.content()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ikkuna.asetaVuosi(ikkuna.kalenterinVuosi() + 1);
        QPainter p(&kuva);
        ikkuna.content()->render(&p);
    }
}
BENCHMARK(BM_VuosikalenteriAskel)->Unit(benchmark::kMillisecond);

// A factor-6 print of the year window to PDF (a page 4000 dots wide or more). Its peak memory is
// watched with /usr/bin/time -v; the window is drawn into the printer, never captured whole
// (a captured picture would take 7704 × 3912 × 4 bytes, about 120 MB).
void BM_VuosikalenteriTulostus(benchmark::State &state)
{
    valmista();
    App app;
    Vuosikalenteri2 ikkuna(app);
    ikkuna.setAttribute(Qt::WA_DontShowOnScreen);
    ikkuna.show();
    const QString pdf = QDir::tempPath() + u"/orvelia-bench-vuosi.pdf"_s;
    for (auto _ : state) {
        QPrinter tulostin(QPrinter::HighResolution);
        tulostin.setResolution(600);
        tulostin.setPageSize(QPageSize(QPageSize::A3));
        tulostin.setPageOrientation(QPageLayout::Landscape);
        tulostin.setOutputFormat(QPrinter::PdfFormat);
        tulostin.setOutputFileName(pdf);
        QPainter p(&tulostin);
        ikkuna.piirraTulosteeseen(p, tulostin);
    }
    QFile::remove(pdf);
}
BENCHMARK(BM_VuosikalenteriTulostus)->Unit(benchmark::kMillisecond);

} // namespace
