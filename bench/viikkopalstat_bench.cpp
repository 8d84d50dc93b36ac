// The week-page window's third tab prints every week of a month: six A4 pages, 38 day columns,
// each day's events wrapped to its column. Goal: 500 ms to PDF with five wrapped events a day.

#include "platform/date.h"
#include "printing/viikkopalstat.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

// Times the making of a whole PDF: the event table is filled once before the clock starts, and
// each iteration draws it through a fresh writer and painter into a memory buffer, so no disk is
// involved.
static void BM_KuukaudenViikotPdf(benchmark::State &state)
{
    viikkopalstat::Tapahtumataulu taulu;
    const QStringList tapahtumat = {u"08:30–09:15 • Aamupalaveri Etelä-Suomen aluetoimistossa, muista muistiinpanot"_s,
        u"11:00–12:00 • Asiakastapaaminen - sopimuksen läpikäynti http://esimerkki.fi/sopimus/2024"_s,
        u"13:15–14:00 • Lounas Helsingin keskustassa uuden kollegan kanssa"_s,
        u"16:30–17:30 • Kuntosali ja venyttely ennen kotimatkaa\\nmuista pyyhe"_s,
        u"19:00–21:00 • Konsertti Musiikkitalossa, liput sähköpostissa"_s};
    // Months and days index the table directly from 1, and every month gets 31 filled days, so a
    // week reaching into a neighbouring month finds text there too.
    for (std::size_t m = 1; m <= 12; ++m) {
        for (std::size_t d = 1; d <= 31; ++d) {
            taulu[m][d] = tapahtumat.join(u'\n');
        }
    }
    const viikkopalstat::Sisalto sisalto {&taulu, true, 4};
    for (auto _ : state) {
        QBuffer puskuri;
        puskuri.open(QIODevice::WriteOnly);
        QPdfWriter kirjoittaja(&puskuri);
        kirjoittaja.setPageSize(QPageSize(QPageSize::A4));
        kirjoittaja.setPageOrientation(QPageLayout::Landscape);
        kirjoittaja.setPageMargins(QMarginsF());
        kirjoittaja.setResolution(600);
        QPainter g(&kirjoittaja);
        // Dots per point: 600 / 72 is about 8.33, so A4's 842 point width becomes roughly 7017
        // dots.
        const double s = 600.0 / 72;
        viikkopalstat::PJ_TulostaViikotAukeamittain(g, {s, s, 0, 0}, sisalto, platform::Date(2024, 3, 15), [&kirjoittaja] {
            kirjoittaja.newPage();
        });
        // Ending the painter completes the document in the buffer, so the size read next is that
        // of the finished PDF.
        g.end();
        benchmark::DoNotOptimize(puskuri.size());
    }
}
BENCHMARK(BM_KuukaudenViikotPdf)->Unit(benchmark::kMillisecond);
