#include "state/app.h"
#include "windows/etsipaivittaistapahtumaikkuna.h"
#include "windows/vertailurivit.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// A store of `n` day records, each with a message and two events.
QString varasto(int n, int siemen)
{
    QString teksti;
    QDate paiva(1990, 1, 1);
    for (int i = 0; i < n; ++i, paiva = paiva.addDays(1)) {
        teksti += u"%1¶Päivän viesti %2¶08:%3†Tapaaminen %4†1†0†15†PT1H†id%5†muistio‡12:00†Lounas†0†1†5†PT30M†id%6†\n"_s.arg(paiva.toString(u"yyyyMMdd"_s))
                      .arg(i)
                      .arg((i + siemen) % 60, 2, 10, QChar(u'0'))
                      .arg(i % 97)
                      .arg(i)
                      .arg(i + siemen);
    }
    return teksti;
}

} // namespace

// Goal: two 20 000-record store files read, sorted and duplicate-marked within 300 ms.
static void BM_CompareReadsSortsAndMarksTwoStores(benchmark::State &state)
{
    const QString a = varasto(20000, 0);
    const QString b = varasto(20000, 7);
    for (auto _ : state) {
        QList<vertailurivit::Rivi> rivit = vertailurivit::lueTeksti(a);
        rivit += vertailurivit::lueTeksti(b);
        vertailurivit::lajittele(rivit);
        benchmark::DoNotOptimize(vertailurivit::merkitseDuplikaatit(rivit));
    }
}
BENCHMARK(BM_CompareReadsSortsAndMarksTwoStores)->Unit(benchmark::kMillisecond)->Iterations(5);

// Goal: a search for "1" over a 20 000-record store listed within 200 ms.
static void BM_SearchWindowListsHitsOfOne(benchmark::State &state)
{
    App app;
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(varasto(20000, 0));
    auto *ikkuna = new EtsiPaivittaisTapahtumaIkkuna(app);
    ikkuna->show();
    ikkuna->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"1"_s);
    auto *etsi = ikkuna->findChild<QPushButton *>(u"Painike0"_s);
    for (auto _ : state) {
        etsi->click();
        ikkuna->findChild<QTreeWidget *>(u"ListBox1"_s)->grab();
    }
    delete ikkuna;
}
BENCHMARK(BM_SearchWindowListsHitsOfOne)->Unit(benchmark::kMillisecond)->Iterations(3);
