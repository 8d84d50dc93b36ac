#include "kalenterilattia.h"
#include "kirjaintaitto.h"
#include "platform/date.h"
#include "state/app.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// An App with the almanac's tables made and the planner showing the day's events, whose store
// holds one day, today, crowded with the given number of events at 10:MM, as a hostile user
// might make it.
App &ruuhkainenPaiva(int tapahtumia)
{
    static std::map<int, std::unique_ptr<App>> sovellukset;
    std::unique_ptr<App> &app = sovellukset[tapahtumia];
    if (app) {
        return *app;
    }
    teeAlmanakka();
    app = std::make_unique<App>();
    app->paivittaisetPaivyriin = true;
    QStringList merkinnat;
    merkinnat.reserve(tapahtumia);
    for (int i = 0; i < tapahtumia; ++i) {
        merkinnat << u"10:%1†Tungos %2†0†0†0†PT0H30†t%2†"_s.arg(i % 60, 2, 10, QChar(u'0')).arg(i);
    }
    const platform::Date tanaan = platform::Date::now();
    const QString avain = u"%1%2%3"_s.arg(tanaan.year(), 4, 10, QChar(u'0')).arg(tanaan.month(), 2, 10, QChar(u'0')).arg(tanaan.day(), 2, 10, QChar(u'0'));
    app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(avain + u"¶¶"_s + merkinnat.join(u'‡'));
    return *app;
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

} // namespace

// Opening the planner on a day of 5 000 or 100 000 events (the store read, the day block's
// text laid out and the height fitted to it, the window painted) against a main window holding a
// QCalendarWidget of the size the planner ends at, made, shown, painted and grabbed the same
// way. A B A B over 11 rounds, the ratio of the medians. The goals: within 3 times at 5 000
// events, within 20 times at 100 000.
static void BM_OpenPlannerOnACrowdedDayAgainstCalendarWidget(benchmark::State &state)
{
    App &app = ruuhkainenPaiva(int(state.range(0)));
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
BENCHMARK(BM_OpenPlannerOnACrowdedDayAgainstCalendarWidget)
    ->ArgName("events")
    ->Arg(5000)
    ->Arg(100000)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
