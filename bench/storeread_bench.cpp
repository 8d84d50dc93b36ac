#include "omakoti.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"
#include "vuorotellen.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// A store file of `n` day records on consecutive days, as a user's file reads after years of use:
// a message on every seventh day, one to three events, reminders on half of them.
QByteArray kaytetty(int n)
{
    QStringList tietueet;
    tietueet.reserve(n);
    platform::Date paiva(1900, 1, 1);
    for (int i = 0; i < n; ++i) {
        QString tietue = store::paivaAvain(paiva) + u"¶"_s + (i % 7 == 0 ? u"Päivän viesti %1"_s.arg(i) : QString()) + u"¶"_s;
        tietue += u"09:00†Palaveri %1†%2†0†15†PT1H†a%1†"_s.arg(i).arg(i % 2);
        if (i % 3 != 0) {
            tietue += u"‡12:00†Lounas†0†0†0†PT0H45†b%1†"_s.arg(i);
        }
        if (i % 3 == 2) {
            tietue += u"‡16:30†Sali†%2†1†30†PT1H30†c%1|&h99CCFF†Kuvaus"_s.arg(i).arg(i % 2);
        }
        tietueet << tietue;
        paiva.addDays(1);
    }
    return tietueet.join(u'\n').toUtf8();
}

} // namespace

// The whole store read from its file, as written by the program, at three sizes: the goal is to
// read near the file system's speed (BM_StoreFileBytes reads the same file) and linearly in its
// size.
static void BM_StoreReadWhole(benchmark::State &state)
{
    const OwnHome home;
    const QByteArray file = kaytetty(int(state.range(0)));
    if (!platform::textfile::writeBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), file)) {
        state.SkipWithError("the store file could not be written");
        return;
    }
    for (auto _ : state) {
        store::Tapahtumavarasto varasto;
        benchmark::DoNotOptimize(varasto.luePaivittaisetTiedot());
        benchmark::DoNotOptimize(varasto.tietue(20240305));
    }
    state.counters["bytes"] = double(file.size());
    state.SetBytesProcessed(qint64(state.iterations()) * file.size());
}
BENCHMARK(BM_StoreReadWhole)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The file system's part: the bytes of the same file, read into memory.
static void BM_StoreFileBytes(benchmark::State &state)
{
    const OwnHome home;
    const QByteArray file = kaytetty(int(state.range(0)));
    const QString polku = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    if (!platform::textfile::writeBytes(polku, file)) {
        state.SkipWithError("the store file could not be written");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::textfile::readBytes(polku));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * file.size());
}
BENCHMARK(BM_StoreFileBytes)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Start-up with a store file of 200 000 lines that are no day records, a third of them alike,
// among 2 000 records: every line is kept, in order. The goal is to start within 2 s.
static void BM_StoreReadWithSetAsideLines(benchmark::State &state)
{
    const OwnHome home;
    const int setAside = int(state.range(0));
    QByteArray file;
    for (int i = 0; i < setAside; ++i) {
        file += i % 3 == 0 ? QByteArrayLiteral("sama rivi ilman päivää") : u"rivi ilman päivää %1"_s.arg(i).toUtf8();
        file += '\n';
        if (i % 100 == 0) {
            const QString key = store::paivaAvain(platform::Date(2000, 1, 1 + i / 100));
            file += (key + u"¶Muistettavaa¶09:00†Tapaaminen†1†0†15†PT1H†id-%1†"_s.arg(i)).toUtf8();
            file += '\n';
        }
    }
    if (!platform::textfile::writeBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), file)) {
        state.SkipWithError("the store file could not be written");
        return;
    }
    for (auto _ : state) {
        store::Tapahtumavarasto varasto;
        benchmark::DoNotOptimize(varasto.luePaivittaisetTiedot());
        benchmark::DoNotOptimize(varasto.teksti());
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_StoreReadWithSetAsideLines)->Arg(200000)->Unit(benchmark::kMillisecond);

namespace
{

// The same days as kaytetty(), each day's entries in the reverse of the program's order, as
// another writer (an import into an empty store) leaves them: no record is in normal form.
QByteArray muunJarjestyksessa(int n)
{
    QList<QByteArray> rivit = kaytetty(n).split('\n');
    const QByteArray osa = u"¶"_s.toUtf8();
    const QByteArray merkinta = u"‡"_s.toUtf8();
    for (QByteArray &rivi : rivit) {
        const qsizetype toinen = rivi.indexOf(osa, rivi.indexOf(osa) + 1) + osa.size();
        const QByteArray tapahtumat = rivi.mid(toinen);
        QList<QByteArray> osat;
        for (qsizetype alku = 0;;) {
            const qsizetype loppu = tapahtumat.indexOf(merkinta, alku);
            osat.append(tapahtumat.mid(alku, loppu < 0 ? -1 : loppu - alku));
            if (loppu < 0) {
                break;
            }
            alku = loppu + merkinta.size();
        }
        std::reverse(osat.begin(), osat.end());
        QByteArray kaannetty;
        for (const QByteArray &m : std::as_const(osat)) {
            kaannetty += (kaannetty.isEmpty() ? QByteArray() : merkinta) + m;
        }
        rivi = rivi.left(toinen) + kaannetty;
    }
    QByteArray tiedosto;
    for (const QByteArray &rivi : std::as_const(rivit)) {
        tiedosto += (tiedosto.isEmpty() ? QByteArray() : QByteArray("\n")) + rivi;
    }
    return tiedosto;
}

// A store of 2 000 days, one of them with a day message of `merkkeja` characters.
QByteArray pitkaRivi(qsizetype merkkeja)
{
    QByteArray tiedosto = kaytetty(2000);
    const qsizetype kohta = tiedosto.indexOf(u"¶"_s.toUtf8(), tiedosto.size() / 2) + 2;
    tiedosto.insert(kohta, QByteArray(merkkeja, 'x'));
    return tiedosto;
}

bool kirjoitaVarasto(benchmark::State &state, const QByteArray &tiedosto)
{
    if (!platform::textfile::writeBytes(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), tiedosto)) {
        state.SkipWithError("the store file could not be written");
        return false;
    }
    return true;
}

} // namespace

// Start-up's first read, the records of the dates the first windows show (a year and a half),
// of 20 000 days written in the program's form (0) and in another writer's order (1): the goal is
// the same time for both, near BM_StoreFileBytes of the same size, and never the whole store's
// sort (BM_StoreReadWhole).
static void BM_StoreFirstDates(benchmark::State &state)
{
    const OwnHome home;
    const QByteArray file = state.range(0) == 0 ? kaytetty(20000) : muunJarjestyksessa(20000);
    if (!kirjoitaVarasto(state, file)) {
        return;
    }
    for (auto _ : state) {
        store::Tapahtumavarasto varasto;
        benchmark::DoNotOptimize(varasto.lueAluksi(19500101, 19510630));
        benchmark::DoNotOptimize(varasto.tietue(19500305));
    }
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_StoreFirstDates)->ArgName("muu")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Start-up with one day message of 30 M and 60 M characters: the first dates and the rest, as the
// program reads them, with the line among the first dates (1) or after them (0), by turns with
// its floor, the same reads of a store of ordinary lines as large (about 123 bytes a day), each
// store in a home of its own; A B A B, 11 rounds, the ratio of the medians. The goals: about the
// floor's time with the line after the first dates, twice that with it among them (which both
// reads read), and linear in the line's length (bytes_per_second the same at both lengths);
// BM_StoreLongLineBytes is the file system's part.
static void BM_StoreLongLine(benchmark::State &state)
{
    const OwnHome home;
    const QByteArray file = pitkaRivi(state.range(0));
    const QByteArray tavalliset = kaytetty(int(file.size() / 123));
    QTemporaryDir lattianKoti;
    const QByteArray ohjelmanKoti = qgetenv("XDG_CONFIG_HOME");
    if (!kirjoitaVarasto(state, file)) {
        return;
    }
    qputenv("XDG_CONFIG_HOME", lattianKoti.path().toUtf8());
    if (!kirjoitaVarasto(state, tavalliset)) {
        qputenv("XDG_CONFIG_HOME", ohjelmanKoti);
        return;
    }
    const bool alussa = state.range(1) != 0;
    const auto lue = [](quint32 alku, quint32 loppu) {
        store::Tapahtumavarasto varasto;
        benchmark::DoNotOptimize(varasto.lueAluksi(alku, loppu, 0));
        varasto.lueLoput();
        return varasto.tietueidenMaara();
    };
    vuorotellenValmistellen(
        state,
        [&](Vuoro vuoro) {
            qputenv("XDG_CONFIG_HOME", vuoro == Vuoro::Ohjelma ? ohjelmanKoti : lattianKoti.path().toUtf8());
        },
        [&] {
            return alussa ? lue(19020101, 19041231) : lue(19050101, 19051231);
        },
        [&] {
            return lue(19020101, 19041231);
        });
    qputenv("XDG_CONFIG_HOME", ohjelmanKoti);
    state.SetBytesProcessed(qint64(state.iterations()) * file.size());
}
BENCHMARK(BM_StoreLongLine)
    ->ArgNames({"merkkeja", "alussa"})
    ->ArgsProduct({{30'000'000, 60'000'000}, {1, 0}})
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

static void BM_StoreLongLineBytes(benchmark::State &state)
{
    const OwnHome home;
    const QByteArray file = pitkaRivi(state.range(0));
    if (!kirjoitaVarasto(state, file)) {
        return;
    }
    const QString polku = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::textfile::readBytes(polku));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * file.size());
}
BENCHMARK(BM_StoreLongLineBytes)->Arg(30'000'000)->Arg(60'000'000)->Unit(benchmark::kMillisecond);

// The same reads of a store of ordinary lines as large as the file of BM_StoreLongLine (about
// 123 bytes a day): one long line reads in about the time of as many bytes of short ones.
static void BM_StoreOfShortLinesOfTheSameSize(benchmark::State &state)
{
    const OwnHome home;
    const qsizetype koko = pitkaRivi(state.range(0)).size();
    const QByteArray file = kaytetty(int(koko / 123));
    if (!kirjoitaVarasto(state, file)) {
        return;
    }
    for (auto _ : state) {
        store::Tapahtumavarasto varasto;
        benchmark::DoNotOptimize(varasto.lueAluksi(19020101, 19041231, 0));
        varasto.lueLoput();
        benchmark::DoNotOptimize(varasto.tietueidenMaara());
    }
    state.counters["bytes"] = double(file.size());
    state.SetBytesProcessed(qint64(state.iterations()) * file.size());
}
BENCHMARK(BM_StoreOfShortLinesOfTheSameSize)->Arg(30'000'000)->Arg(60'000'000)->Unit(benchmark::kMillisecond);
