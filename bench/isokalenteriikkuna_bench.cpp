#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "platform/date.h"
#include "state/app.h"
#include "state/tarvolakyselyt.h"
#include "store/paivatietue.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QStringList>

#include <chrono>
#include <ctime>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

// An App whose daily event store holds the given number of day records (20 000 or none), each
// with a message and three timed events, on consecutive days around today, or, with `kaukana`,
// ending two years before today, before any month a week window shows.
App &sovellus(int tietueita = 20000, bool kaukana = false)
{
    static const bool almanakka = [] {
        nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        KuunVaiheModuli::TeeKuunVaiheDic();
        return true;
    }();
    (void)almanakka;
    static std::map<std::pair<int, bool>, App *> sovellukset;
    App *&app = sovellukset[{tietueita, kaukana}];
    if (app) {
        return *app;
    }
    app = new App;
    AvaaPaivaTapahtumaKuvaTietokanta(*app);
    app->paivittaisetViikkoKaleen = true;
    QStringList tietueet;
    tietueet.reserve(tietueita);
    platform::Date paiva = platform::Date::now();
    paiva.addDays(kaukana ? -tietueita - 2 * 365 : -tietueita / 2);
    for (int i = 0; i < tietueita; ++i) {
        const QString avain = u"%1%2%3"_s.arg(paiva.year(), 4, 10, QChar(u'0')).arg(paiva.month(), 2, 10, QChar(u'0')).arg(paiva.day(), 2, 10, QChar(u'0'));
        tietueet << avain
                + u"¶Päivän viesti %1¶09:00†Palaveri†1†0†15†PT1H†a%1†‡12:00†Lounas†0†0†0†PT0H45†b%1†‡16:30†Sali†0†0†0†PT1H30†c%1|&h99CCFF†Kuvaus"_s.arg(i);
        paiva.addDays(1);
    }
    if (!tietueet.isEmpty()) {
        app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n'));
    }
    return *app;
}

} // namespace

// Opening a week window: its controls, the opening sequence (seven day columns, twelve small
// month calendars, the big month page, fonts, colours, toolbar) and the first paint, with the
// 20 000-record store. The goal: well under the 100 ms a user notices.
static void BM_OpenWeekWindow(benchmark::State &state)
{
    App &app = sovellus();
    for (auto _ : state) {
        auto *ikkuna = new IsoKalenteriIkkuna(app);
        ikkuna->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ikkuna->grab());
        ikkuna->close();
        delete ikkuna;
    }
    state.counters["records"] = 20000;
}
BENCHMARK(BM_OpenWeekWindow)->Unit(benchmark::kMillisecond);

// The processor time of the whole process so far, the threads that Qt's painting hands its
// larger fills to included: on a busy machine the clock also counts the waits for them.
double prosessinAika()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The same opening side by side with a window of the same size holding a QCalendarWidget, made,
// shown and painted the same way, interleaved, over an empty store, over 20 000 records around
// today and over 20 000 records none of which the window shows ("shown" 0). The goal: the week
// window within 1.5 times ("ratio"; "cpu_ratio" the same by processor time, which a busy machine
// does not stretch) with 20 000 records around today, and the records nobody sees costing
// nothing: what the records cost follows the week and the months shown, not the store.
static void BM_OpenWeekWindowAgainstCalendarWidget(benchmark::State &state)
{
    App &app = sovellus(int(state.range(0)), state.range(1) == 0);
    QSize koko;
    {
        IsoKalenteriIkkuna mitta(app);
        mitta.show();
        QApplication::processEvents();
        koko = mitta.size();
    }
    QApplication::processEvents();
    double viikko = 0;
    double kalenteri = 0;
    double viikonAika = 0;
    double kalenterinAika = 0;
    for (auto _ : state) {
        const double c0 = prosessinAika();
        const auto t0 = std::chrono::steady_clock::now();
        {
            QMainWindow ikkuna;
            ikkuna.setCentralWidget(new QCalendarWidget);
            ikkuna.resize(koko);
            ikkuna.show();
            QApplication::processEvents();
            benchmark::DoNotOptimize(ikkuna.grab());
        }
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = prosessinAika();
        {
            auto *ikkuna = new IsoKalenteriIkkuna(app);
            ikkuna->show();
            QApplication::processEvents();
            benchmark::DoNotOptimize(ikkuna->grab());
            ikkuna->close();
            delete ikkuna;
        }
        const auto t2 = std::chrono::steady_clock::now();
        const double c2 = prosessinAika();
        kalenteri += std::chrono::duration<double>(t1 - t0).count();
        viikko += std::chrono::duration<double>(t2 - t1).count();
        kalenterinAika += c1 - c0;
        viikonAika += c2 - c1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["calendarwidget_ms"] = kalenteri * 1000 / double(state.iterations());
    state.counters["ratio"] = kalenteri > 0 ? viikko / kalenteri : 0;
    state.counters["cpu_ms"] = viikonAika * 1000 / double(state.iterations());
    state.counters["calendarwidget_cpu_ms"] = kalenterinAika * 1000 / double(state.iterations());
    state.counters["cpu_ratio"] = kalenterinAika > 0 ? viikonAika / kalenterinAika : 0;
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}
BENCHMARK(BM_OpenWeekWindowAgainstCalendarWidget)
    ->ArgNames({"records", "shown"})
    ->Args({0, 1})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A step to the next week: seven columns reloaded from the store and repainted.
static void BM_NextWeek(benchmark::State &state)
{
    App &app = sovellus();
    IsoKalenteriIkkuna ikkuna(app);
    ikkuna.show();
    QApplication::processEvents();
    for (auto _ : state) {
        ikkuna.SiirrySeuraavaanViikkoon();
        benchmark::DoNotOptimize(ikkuna.grab());
    }
}
BENCHMARK(BM_NextWeek)->Unit(benchmark::kMillisecond);

// Scrolling the hours: the grids only repaint.
static void BM_ScrollHours(benchmark::State &state)
{
    App &app = sovellus();
    IsoKalenteriIkkuna ikkuna(app);
    ikkuna.show();
    QApplication::processEvents();
    auto *palkki = ikkuna.findChild<QScrollBar *>(u"ScrollBar1"_s);
    int arvo = 0;
    for (auto _ : state) {
        arvo = (arvo + 1) % 17;
        palkki->setValue(arvo);
        benchmark::DoNotOptimize(ikkuna.grab());
    }
}
BENCHMARK(BM_ScrollHours)->Unit(benchmark::kMillisecond);

// A store change in the running program: one event with a reminder added to today, the store
// written, the alarm list rebuilt, and the open planner and week window re-read and repainted.
// The goal: within one frame (16 ms) at this data size.
static void BM_StoreChangeReachesCalendarsAndAlarms(benchmark::State &state)
{
    App &app = sovellus();
    app.paivittaisetPaivyriin = true;
    app.HalytysTapahtumat.TeeHalytysTapahtumat(app.tapahtumavarasto);
    PaivyriKalenteriIkkuna paivyri(app);
    IsoKalenteriIkkuna viikko(app);
    paivyri.show();
    viikko.show();
    QApplication::processEvents();
    const platform::Date tanaan = platform::Date::now();
    const QString avain = u"%1%2%3"_s.arg(tanaan.year(), 4, 10, QChar(u'0')).arg(tanaan.month(), 2, 10, QChar(u'0')).arg(tanaan.day(), 2, 10, QChar(u'0'));
    const QString vanha = app.tapahtumavarasto.paivanTietue(tanaan);
    int n = 0;
    for (auto _ : state) {
        const QString uusi = avain + u"¶¶23:%1†Muistutus %2†1†0†5†PT0H30†m%2†"_s.arg(n % 60, 2, 10, QChar(u'0')).arg(n);
        ++n;
        app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(uusi);
        QApplication::processEvents();
        state.PauseTiming();
        app.tapahtumavarasto.paivitaTapahtumaRivi(store::PaivaTietue::purettu(vanha));
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["alarms"] = double(app.HalytysTapahtumat.tapahtumat().size());
}
BENCHMARK(BM_StoreChangeReachesCalendarsAndAlarms)->Unit(benchmark::kMillisecond);
