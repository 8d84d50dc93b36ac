#include "platform/pdf.h"
#include "state/app.h"
#include "windows/skaalausjarajauskangas.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace
{

void hiiri(QWidget *w, QEvent::Type laji, QPoint kohta, Qt::MouseButton nappi, Qt::MouseButtons napit)
{
    QMouseEvent e(laji, QPointF(kohta), QPointF(kohta), nappi, napit, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// One drag step of a picture on a sheet that holds three 24-megapixel pictures (6000 × 4000) at
// the scale a user prints them: the step and the repaint it asks for. The goal is under 16 ms,
// one frame, which the sheet meets by keeping each picture scaled to its size on screen.
static void BM_SpreadSheetDragStepWithThreeLargePictures(benchmark::State &state)
{
    App app;
    SkaalausJaRajausKangas kangas(app);
    for (int i = 0; i < 3; ++i) {
        QImage kuva(6000, 4000, QImage::Format_RGB32);
        kuva.fill(QColor::fromHsv(i * 100, 200, 200));
        const Kuva sijoitettu = kangas.arkki().lisaaKuva(kuva, QString::number(i));
        sijoitettu->Skaalausmaara = 0.05;
        sijoitettu->AloituskulmaKankaassaX = 250 * i;
        sijoitettu->HiiriYlosX = 250 * i;
    }
    QImage pinta(kangas.size(), QImage::Format_ARGB32_Premultiplied);
    kangas.render(&pinta);
    hiiri(&kangas, QEvent::MouseButtonPress, QPoint(510, 10), Qt::LeftButton, Qt::LeftButton);
    int x = 510;
    for (auto _ : state) {
        x = x == 510 ? 520 : 510;
        hiiri(&kangas, QEvent::MouseMove, QPoint(x, 20), Qt::NoButton, Qt::LeftButton);
        kangas.render(&pinta);
        benchmark::DoNotOptimize(pinta.constBits());
    }
    hiiri(&kangas, QEvent::MouseButtonRelease, QPoint(x, 20), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_SpreadSheetDragStepWithThreeLargePictures)->Unit(benchmark::kMillisecond);

// Importing page 1 of an A4 document at four pixels per point (2380 × 3368). The goal is under 1 s.
static void BM_PdfA4PageImport(benchmark::State &state)
{
    QTemporaryDir kansio;
    const QString polku = kansio.filePath(QStringLiteral("a4.pdf"));
    {
        QPdfWriter kirjoittaja(polku);
        kirjoittaja.setPageSize(QPageSize(QPageSize::A4));
        QPainter g(&kirjoittaja);
        for (int i = 0; i < 200; ++i) {
            g.drawText(QPointF(100, 100 + i * 60), QStringLiteral("Rivi %1: kuukausiaukeaman sivu").arg(i));
        }
        g.fillRect(QRect(500, 500, 4000, 3000), Qt::darkCyan);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::pdf::firstPage(polku));
    }
}
BENCHMARK(BM_PdfA4PageImport)->Unit(benchmark::kMillisecond);
