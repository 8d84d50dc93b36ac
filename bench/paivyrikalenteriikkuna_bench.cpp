#include "kalenterilattia.h"
#include "platform/date.h"
#include "state/app.h"
#include "vuorotellen.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// An App with the almanac's tables made and the planner showing the day's events, whose store
// holds one day, today, with `tapahtumia` events, the i:th written by `tapahtuma`. Made once a kind
// and count.
App &paivaTapahtumin(int tapahtumia, QString (*tapahtuma)(int i, int tapahtumia))
{
    static std::map<std::pair<QString (*)(int, int), int>, std::unique_ptr<App>> sovellukset;
    std::unique_ptr<App> &app = sovellukset[{tapahtuma, tapahtumia}];
    if (app) {
        return *app;
    }
    teeAlmanakka();
    app = std::make_unique<App>();
    app->paivittaisetPaivyriin = true;
    QStringList merkinnat;
    merkinnat.reserve(tapahtumia);
    for (int i = 0; i < tapahtumia; ++i) {
        merkinnat << tapahtuma(i, tapahtumia);
    }
    const platform::Date tanaan = platform::Date::now();
    const QString avain = u"%1%2%3"_s.arg(tanaan.year(), 4, 10, QChar(u'0')).arg(tanaan.month(), 2, 10, QChar(u'0')).arg(tanaan.day(), 2, 10, QChar(u'0'));
    app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(avain + u"¶¶"_s + merkinnat.join(u'‡'));
    return *app;
}

// A day crowded with events at 10:MM, as a hostile user might make it.
App &ruuhkainenPaiva(int tapahtumia)
{
    return paivaTapahtumin(tapahtumia, [](int i, int) {
        return u"10:%1†Tungos %2†0†0†0†PT0H30†t%2†"_s.arg(i % 60, 2, 10, QChar(u'0')).arg(i);
    });
}

// A day as a busy user's planner might hold it: meetings at times spread over the whole day, each
// with a description.
App &palaveripaiva(int tapahtumia)
{
    return paivaTapahtumin(tapahtumia, [](int i, int kaikkiaan) {
        const int minuutti = int(qint64(i) * 24 * 60 / kaikkiaan);
        return u"%1:%2†Tapahtuma %3 palaveri†0†0†0†PT0H30†p%3†Kuvaus palaverista %3"_s.arg(minuutti / 60, 2, 10, QChar(u'0'))
            .arg(minuutti % 60, 2, 10, QChar(u'0'))
            .arg(i);
    });
}

// A planner made, shown, painted as the event loop paints it, grabbed and closed; gives the size
// it ended at.
QSize avaaJaSulje(App &app)
{
    auto ikkuna = std::make_unique<PaivyriKalenteriIkkuna>(app);
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    const QSize koko = ikkuna->size();
    ikkuna->close();
    ikkuna.reset();
    QApplication::processEvents();
    return koko;
}

// What a user waits for after a step: the event loop paints what the step left to paint and runs
// the fits it asked for (their timers' pauses cut short, their work counted), then the window is
// grabbed, which paints it once more.
void asettunut(QWidget &ikkuna)
{
    QTimer *const korkeussaato = ikkuna.findChild<QTimer *>(u"KorkeussaatoTimeri"_s);
    for (;;) {
        QApplication::processEvents();
        if (!korkeussaato || !korkeussaato->isActive()) {
            break;
        }
        korkeussaato->start(0);
    }
    benchmark::DoNotOptimize(ikkuna.grab());
}

// The planner made, shown, painted and grabbed on `app`, by turns with a main window holding a
// QCalendarWidget of the size the planner ends at, made, shown, painted and grabbed the same way;
// A B A B over 11 rounds, the ratio of the medians.
void avausLattiaaVasten(benchmark::State &state, App &app)
{
    const QSize koko = avaaJaSulje(app);
    vuorotellen(
        state,
        [&] {
            return avaaJaSulje(app).height();
        },
        [&] {
            Kalenteriikkuna pohja(koko);
            benchmark::DoNotOptimize(pohja.ikkuna.grab());
            pohja.ikkuna.close();
            return pohja.ikkuna.height();
        });
    state.counters["events"] = double(state.range(0));
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}

} // namespace

// The planner shown on today, a day of 100 000 meetings, and its day block stepped a day forward
// and back ten times (Option and Shift with the month arrows), each step painted and fitted as
// the user waits for it, by turns with a QCalendarWidget window of the planner's size whose
// selected day steps the same, painted likewise; 11 rounds, A B A B, the ratio of the medians.
// The goal: within 5 times.
static void BM_StepPlannerOntoACrowdedDayAgainstCalendarWidget(benchmark::State &state)
{
    App &app = palaveripaiva(int(state.range(0)));
    PaivyriKalenteriIkkuna ikkuna(app);
    ikkuna.nappaimet = [] {
        return Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier);
    };
    ikkuna.show();
    asettunut(ikkuna);
    Kalenteriikkuna pohja(ikkuna.size());
    const auto ohjelma = [&] {
        for (int askel = 0; askel < 20; ++askel) {
            if (askel % 2 == 0) {
                ikkuna.SiirrySeuraavaanKuukauteen();
            } else {
                ikkuna.SiirryEdelliseenKuukauteen();
            }
            asettunut(ikkuna);
        }
        return ikkuna.width();
    };
    const auto lattia = [&] {
        for (int askel = 0; askel < 20; ++askel) {
            pohja.kalenteri->setSelectedDate(pohja.kalenteri->selectedDate().addDays(askel % 2 == 0 ? 1 : -1));
            asettunut(pohja.ikkuna);
        }
        return pohja.ikkuna.width();
    };
    // A round of each first, so that what is made once in a run is not in the rounds.
    lattia();
    ohjelma();
    vuorotellen(state, ohjelma, lattia);
    state.counters["events"] = double(state.range(0));
    state.counters["width"] = ikkuna.width();
    state.counters["height"] = ikkuna.height();
}
BENCHMARK(BM_StepPlannerOntoACrowdedDayAgainstCalendarWidget)
    ->ArgName("events")
    ->Arg(100000)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);


// Opening the planner again on a day of 5 000 or 100 000 events at 10:MM, as a user opens it on a
// day shown before in the run (the store read, the day block's text laid out and the height fitted
// to it, the window painted). The goal: within 2.5 times at both counts.
static void BM_OpenPlannerOnACrowdedDayAgainstCalendarWidget(benchmark::State &state)
{
    avausLattiaaVasten(state, ruuhkainenPaiva(int(state.range(0))));
}
BENCHMARK(BM_OpenPlannerOnACrowdedDayAgainstCalendarWidget)
    ->ArgName("events")
    ->Arg(5000)
    ->Arg(100000)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening the planner again on today, a day of 100 000 meetings with their descriptions, the day
// the step above steps onto. The goal: within 2.5 times.
static void BM_OpenPlannerOnADayOfMeetingsAgainstCalendarWidget(benchmark::State &state)
{
    avausLattiaaVasten(state, palaveripaiva(int(state.range(0))));
}
BENCHMARK(BM_OpenPlannerOnADayOfMeetingsAgainstCalendarWidget)
    ->ArgName("events")
    ->Arg(100000)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
