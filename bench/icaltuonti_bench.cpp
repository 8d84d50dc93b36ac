/*
 * Times an import of iCalendar text in two steps: the text is turned into record text, which is
 * then placed in a store that already holds records. Both inputs are made once, but each round
 * fills a new store, because the import changes it.
 */
#include "mittausvarasto.h"

#include "exchange/icaltuonti.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDate>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// A calendar of `n` timed events, one a day from 2020, each with an alarm and a description.
QByteArray kalenteri(int n)
{
    QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvelia//Mittaus//FI\r\n";
    QDate paiva(2020, 1, 1);
    // With 10 000 events the days run from 2020-01-01 to 2047-05-18.
    for (int i = 0; i < n; ++i, paiva = paiva.addDays(1)) {
        teksti += "BEGIN:VEVENT\r\nUID:mittaus-tapahtuma-" + QByteArray::number(i) + "@esimerkki.fi\r\nDTSTART:" + paiva.toString(u"yyyyMMdd"_s).toLatin1()
            + "T083000Z\r\nDTEND:" + paiva.toString(u"yyyyMMdd"_s).toLatin1() + "T093000Z\r\nSUMMARY:Tapaaminen " + QByteArray::number(i)
            + "\r\nLOCATION:Sali\r\nDESCRIPTION:Asialista\\nkohta\r\nBEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n";
    }
    return teksti + "END:VCALENDAR\r\n";
}

} // namespace

// Goal: a 10 000-event file read into a 20 000-record store, and the store written, within 500 ms.
static void BM_IcalImportIntoALargeStore(benchmark::State &state)
{
    QTemporaryDir koti;
    // Set before a store is made, so that files placed by this variable land in the temporary
    // directory.
    qputenv("XDG_CONFIG_HOME", koti.path().toUtf8());
    const QByteArray tiedosto = kalenteri(10000);
    const QString pohja = mittausvarasto(20000);
    icaltuonti::Asetukset asetukset = icaltuonti::oletukset(QDate(2024, 1, 1));
    // The events' times end in Z, so 08:30 is 10:30 in Helsinki in winter and 11:30 in summer.
    asetukset.vyohyke = QTimeZone("Europe/Helsinki");
    for (auto _ : state) {
        state.PauseTiming();
        store::Tapahtumavarasto tapahtumat;
        tapahtumat.korvaaKaikki(pohja);
        state.ResumeTiming();
        const std::optional<QString> tietueet = icaltuonti::iCal_tiedot_sisaiseksi(tiedosto, asetukset);
        // The store is destroyed at the end of the round with the clock running, so its destructor
        // counts too.
        benchmark::DoNotOptimize(tapahtumat.sijoitaTapahtumatekstiVarastoon(tietueet.value_or(QString())));
    }
}
BENCHMARK(BM_IcalImportIntoALargeStore)->Unit(benchmark::kMillisecond)->Iterations(3);
