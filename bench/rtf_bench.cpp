#include "notes/muistiomuodot.h"
#include "platform/rtf.h"

#include <benchmark/benchmark.h>

#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace
{

// A memo of `riveja` short Finnish lines as a dropped plain text leaves it once stored and read
// back (the reader's formats), with a bold run in every hundredth line: about 50 bytes a line.
void taytaMuistio(QTextDocument &dokumentti, int riveja)
{
    QTextDocument kirjoitettu;
    QTextCursor kursori(&kirjoitettu);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    kursori.beginEditBlock();
    for (int i = 0; i < riveja; ++i) {
        if (i > 0) {
            kursori.insertBlock();
        }
        if (i % 100 == 0) {
            kursori.insertText(u"Otsikko "_s, lihava);
        }
        kursori.insertText(QString::number(i) + u" tänään käydään kaupassa, kissa istuu."_s, QTextCharFormat());
    }
    kursori.endEditBlock();
    (void)platform::rtf::read(platform::rtf::write(kirjoitettu), dokumentti);
}

} // namespace

// The parts of a long memo's store and of its reading back in another window, which the memo
// window's two-window drop holds to its floor (muistioikkuna_bench.cpp), each on its own.

// The RTF of a memo of 8 000 lines (0.4 MB), as every store of it writes it.
static void BM_RtfWriteLongMemo(benchmark::State &state)
{
    QTextDocument dokumentti;
    taytaMuistio(dokumentti, int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::rtf::write(dokumentti));
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_RtfWriteLongMemo)->Arg(8000)->Unit(benchmark::kMillisecond);

// The same RTF read into a document, as a window that shows the stored memo reads it.
static void BM_RtfReadLongMemo(benchmark::State &state)
{
    QTextDocument lahde;
    taytaMuistio(lahde, int(state.range(0)));
    const QByteArray rtf = platform::rtf::write(lahde);
    QTextDocument dokumentti;
    for (auto _ : state) {
        (void)platform::rtf::read(rtf, dokumentti);
    }
    state.counters["lines"] = double(state.range(0));
    state.counters["MB"] = double(rtf.size()) / 1e6;
}
BENCHMARK(BM_RtfReadLongMemo)->Arg(8000)->Unit(benchmark::kMillisecond);

// The floor of reading: the same text set as plain text.
static void BM_PlainTextSetLongMemo(benchmark::State &state)
{
    QTextDocument lahde;
    taytaMuistio(lahde, int(state.range(0)));
    const QString teksti = lahde.toPlainText();
    QTextDocument dokumentti;
    for (auto _ : state) {
        dokumentti.setPlainText(teksti);
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_PlainTextSetLongMemo)->Arg(8000)->Unit(benchmark::kMillisecond);

// Both stored columns of the memo, as a store writes them.
static void BM_StoredFormsOfLongMemo(benchmark::State &state)
{
    QTextDocument dokumentti;
    taytaMuistio(dokumentti, int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(muistiomuodot::tallennettavaTeksti(dokumentti));
        benchmark::DoNotOptimize(muistiomuodot::tallennettavaPelkkaTeksti(dokumentti));
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_StoredFormsOfLongMemo)->Arg(8000)->Unit(benchmark::kMillisecond);

// The stored columns read back into a document, as a window that shows the memo fills it.
static void BM_FillFromStoredLongMemo(benchmark::State &state)
{
    QTextDocument lahde;
    taytaMuistio(lahde, int(state.range(0)));
    const QString tekstisisalto = muistiomuodot::tallennettavaTeksti(lahde);
    const QString pelkkateksti = muistiomuodot::tallennettavaPelkkaTeksti(lahde);
    QTextDocument dokumentti;
    for (auto _ : state) {
        muistiomuodot::taytaDokumentti(tekstisisalto, pelkkateksti, dokumentti);
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_FillFromStoredLongMemo)->Arg(8000)->Unit(benchmark::kMillisecond);
