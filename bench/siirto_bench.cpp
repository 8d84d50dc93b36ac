/*
 * Times two stages of a calendar transfer: collecting the items from the sources, and turning the
 * collected items into event texts. Vuosi builds the sources in its constructor, before either
 * loop starts, so neither stage pays for it. The second benchmark also collects its list ahead of
 * the loop and times the texts alone. Both report the number of items as a counter.
 */
#include "almanac/juhlapaivatiedot.h"
#include "almanac/nimipaivatiedot.h"
#include "exchange/siirto.h"
#include "state/tehtavalista.h"
#include "store/lajittelu.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace
{

// A year of a busy user: every day a message and four events, and 100 tasks shown among them.
struct Vuosi {
    Vuosi()
    {
        nimipaivatiedot::lataaNimipaivat(nimet);
        paivatietoluokka::lisaaRivit(nimipaivatiedot::juhlapaivatiedot(), juhlat);
        QStringList rivit;
        platform::Date paiva(2026, 1, 1);
        // Day 0 is 1 January 2026; as that year has 365 days, the last pass, i = 365, lands on 1
        // January 2027.
        for (int i = 0; i < 366; ++i) {
            QStringList merkinnat;
            for (int h = 8; h < 16; h += 2) {
                // Both %1 take the hour: h = 8 on day 0 gives "8:00†Tapahtuma 0 klo
                // 8†…†tunniste-0-8-abcdef†…". The identifier is unique to its day and hour. The
                // doubled backslash leaves a backslash and an n in the text, not a line break.
                merkinnat << u"%1:00†Tapahtuma %2 klo %1†1†0†15†PT1H30†%3†Kuvaus\\nrivi"_s.arg(h).arg(i).arg(u"tunniste-%1-%2-abcdef"_s.arg(i).arg(h));
            }
            rivit << paiva.sqlDate().remove(u'-') + u"¶Päivän viesti "_s + QString::number(i) + u'¶' + merkinnat.join(u'‡');
            paiva.addDays(1);
        }
        varasto = store::lajitteleRivit(rivit);
        for (int i = 0; i < 100; ++i) {
            ToDoItem t;
            t.Nimi = u"Tehtävä "_s + QString::number(i);
            t.Sisalto = u"Sisältö"_s;
            platform::Date p(2026, 1, 2, 9, 0);
            // Every third day from 2 January at 9:00; the last task, i = 99, falls 297 days later,
            // on 26 October.
            p.addDays(i * 3);
            t.paivittaistapahtumiin = p;
            tehtavat << t;
        }
    }
    nimipaivatiedot::Nimipaivataulut nimet;
    QList<paivatietoluokka> juhlat;
    QString varasto;
    QList<ToDoItem> tehtavat;
};

const siirto::Valinnat kaikki {
    .viikkonumerot = true, .suomiNimi = true, .ruotsiNimi = true, .ortoNimi = true, .juhlapaivat = true, .paivittaistapahtumat = true};

// Goal: a year's transfer, everything chosen, is collected within 20 ms.
void BM_TransferOfAYearCollected(benchmark::State &state)
{
    const Vuosi v;
    const siirto::Lahteet lahteet {v.varasto, v.tehtavat, v.nimet, v.juhlat};
    qsizetype maara = 0;
    for (auto _ : state) {
        const siirto::Siirtolistat l = siirto::keraa(kaikki, lahteet, platform::Date(2026, 1, 1, 8, 0), 12);
        maara = l.size();
        benchmark::DoNotOptimize(maara);
    }
    state.counters["items"] = double(maara);
}
BENCHMARK(BM_TransferOfAYearCollected)->Unit(benchmark::kMillisecond);

// The same items made into the VEVENT texts handed to the calendar store.
void BM_TransferOfAYearAsVevents(benchmark::State &state)
{
    const Vuosi v;
    const siirto::Siirtolistat l = siirto::keraa(kaikki, {v.varasto, v.tehtavat, v.nimet, v.juhlat}, platform::Date(2026, 1, 1, 8, 0), 12);
    // A fixed moment instead of the clock's, so every run has the same input.
    const siirto::Kirjoitus kirjoitus {.nyt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), QTimeZone::utc()), .vyohyke = "Europe/Helsinki"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(siirto::tapahtumat(l, kirjoitus));
    }
    state.counters["items"] = double(l.size());
}
BENCHMARK(BM_TransferOfAYearAsVevents)->Unit(benchmark::kMillisecond);

} // namespace
