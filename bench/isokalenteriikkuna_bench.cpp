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

// A new App with the almanac's tables made, the day-picture database open and the week window's
// daily events shown.
App *uusiSovellus()
{
    static const bool almanakka = [] {
        nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        KuunVaiheModuli::TeeKuunVaiheDic();
        return true;
    }();
    (void)almanakka;
    auto *app = new App;
    AvaaPaivaTapahtumaKuvaTietokanta(*app);
    app->paivittaisetViikkoKaleen = true;
    return app;
}

QString avain(const platform::Date &paiva)
{
    return u"%1%2%3"_s.arg(paiva.year(), 4, 10, QChar(u'0')).arg(paiva.month(), 2, 10, QChar(u'0')).arg(paiva.day(), 2, 10, QChar(u'0'));
}

// An App whose daily event store holds the given number of day records (20 000 or none), each
// with a message and three timed events, on consecutive days around today, or, with `kaukana`,
// ending two years before today, before any month a week window shows.
App &sovellus(int tietueita = 20000, bool kaukana = false)
{
    static std::map<std::pair<int, bool>, App *> sovellukset;
    App *&app = sovellukset[{tietueita, kaukana}];
    if (app) {
        return *app;
    }
    app = uusiSovellus();
    QStringList tietueet;
    tietueet.reserve(tietueita);
    platform::Date paiva = platform::Date::now();
    paiva.addDays(kaukana ? -tietueita - 2 * 365 : -tietueita / 2);
    for (int i = 0; i < tietueita; ++i) {
        tietueet << avain(paiva)
                + u"¶Päivän viesti %1¶09:00†Palaveri†1†0†15†PT1H†a%1†‡12:00†Lounas†0†0†0†PT0H45†b%1†‡16:30†Sali†0†0†0†PT1H30†c%1|&h99CCFF†Kuvaus"_s.arg(i);
        paiva.addDays(1);
    }
    if (!tietueet.isEmpty()) {
        app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n'));
    }
    return *app;
}

} // namespace

// A week window made, shown, painted and closed.
static void avaaJaSulje(App &app)
{
    auto *ikkuna = new IsoKalenteriIkkuna(app);
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    ikkuna->close();
    delete ikkuna;
}

// Opening a week window: its controls, the opening sequence (seven day columns, twelve small
// month calendars, the big month page, fonts, colours, toolbar) and the first paint, with the
// 20 000-record store. The goal: well under the 100 ms a user notices.
static void BM_OpenWeekWindow(benchmark::State &state)
{
    App &app = sovellus();
    for (auto _ : state) {
        avaaJaSulje(app);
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

// The size a week window opens at with the settings of `app`.
QSize viikkoikkunanKoko(App &app)
{
    QSize koko;
    {
        IsoKalenteriIkkuna mitta(app);
        mitta.show();
        QApplication::processEvents();
        koko = mitta.size();
    }
    QApplication::processEvents();
    return koko;
}

// The yardstick: a main window holding a QCalendarWidget, of the given size, shown and painted.
struct Kalenteriikkuna {
    explicit Kalenteriikkuna(QSize koko)
    {
        ikkuna.setCentralWidget(kalenteri);
        ikkuna.resize(koko);
        ikkuna.show();
        QApplication::processEvents();
    }
    QMainWindow ikkuna;
    QCalendarWidget *kalenteri = new QCalendarWidget;
};

// Runs the yardstick's and the week window's turns alternately, A B A B, and gives the week
// window's time as the iteration's; "ratio" is the week window's time over the yardstick's,
// "cpu_ratio" the same by processor time, which a busy machine does not stretch.
template<typename Pohja, typename Viikko>
void rinnakkain(benchmark::State &state, QSize koko, Pohja &&pohja, Viikko &&viikko)
{
    double viikonKello = 0;
    double pohjanKello = 0;
    double viikonAika = 0;
    double pohjanAika = 0;
    for (auto _ : state) {
        const double c0 = prosessinAika();
        const auto t0 = std::chrono::steady_clock::now();
        pohja();
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = prosessinAika();
        viikko();
        const auto t2 = std::chrono::steady_clock::now();
        const double c2 = prosessinAika();
        pohjanKello += std::chrono::duration<double>(t1 - t0).count();
        viikonKello += std::chrono::duration<double>(t2 - t1).count();
        pohjanAika += c1 - c0;
        viikonAika += c2 - c1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const auto n = double(state.iterations());
    state.counters["calendarwidget_ms"] = pohjanKello * 1000 / n;
    state.counters["ratio"] = pohjanKello > 0 ? viikonKello / pohjanKello : 0;
    state.counters["cpu_ms"] = viikonAika * 1000 / n;
    state.counters["calendarwidget_cpu_ms"] = pohjanAika * 1000 / n;
    state.counters["cpu_ratio"] = pohjanAika > 0 ? viikonAika / pohjanAika : 0;
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}

// The same opening side by side with the yardstick of the week window's own size, made, shown
// and painted the same way, over an empty store, over 20 000 records around today and over
// 20 000 records none of which the window shows ("shown" 0). The goal: the week window within
// 1.5 times with 20 000 records around today, and the records nobody sees costing nothing: what
// the records cost follows the week and the months shown, not the store.
static void BM_OpenWeekWindowAgainstCalendarWidget(benchmark::State &state)
{
    App &app = sovellus(int(state.range(0)), state.range(1) == 0);
    const QSize koko = viikkoikkunanKoko(app);
    rinnakkain(
        state,
        koko,
        [&] {
            Kalenteriikkuna pohja(koko);
            benchmark::DoNotOptimize(pohja.ikkuna.grab());
        },
        [&] {
            avaaJaSulje(app);
        });
}
BENCHMARK(BM_OpenWeekWindowAgainstCalendarWidget)
    ->ArgNames({"records", "shown"})
    ->Args({0, 1})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Ten weeks forward and ten back, the window painted after each step, with 20 000 records around
// today, against the yardstick's selected day stepped a week twenty times, painted likewise.
// The goal: within 1.5 times.
static void BM_StepTwentyWeeksAgainstCalendarWidget(benchmark::State &state)
{
    App &app = sovellus();
    const QSize koko = viikkoikkunanKoko(app);
    Kalenteriikkuna pohja(koko);
    IsoKalenteriIkkuna ikkuna(app);
    ikkuna.show();
    QApplication::processEvents();
    rinnakkain(
        state,
        koko,
        [&] {
            for (int askel = 0; askel < 20; ++askel) {
                pohja.kalenteri->setSelectedDate(pohja.kalenteri->selectedDate().addDays(askel < 10 ? 7 : -7));
                benchmark::DoNotOptimize(pohja.ikkuna.grab());
            }
        },
        [&] {
            for (int askel = 0; askel < 20; ++askel) {
                if (askel < 10) {
                    ikkuna.SiirrySeuraavaanViikkoon();
                } else {
                    ikkuna.SiirryEdelliseenViikkoon();
                }
                benchmark::DoNotOptimize(ikkuna.grab());
            }
        });
}
BENCHMARK(BM_StepTwentyWeeksAgainstCalendarWidget)->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond)->UseManualTime();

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
    const QString paivanAvain = avain(tanaan);
    const QString vanha = app.tapahtumavarasto.paivanTietue(tanaan);
    int n = 0;
    for (auto _ : state) {
        const QString uusi = paivanAvain + u"¶¶23:%1†Muistutus %2†1†0†5†PT0H30†m%2†"_s.arg(n % 60, 2, 10, QChar(u'0')).arg(n);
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

// A crowded hour, as a hostile user might make one: the given number of events at 10:MM of
// today, the week window's daily events shown. The calendars read the store once ("read_ms"),
// then each round scrolls the hours by one, which has the columns drawn anew, and paints the
// window. The goal: 100 000 events in one hour paint in well under a second, and nothing grows
// faster than the events.
static void BM_CrowdedHourPainted(benchmark::State &state)
{
    static std::map<int, App *> sovellukset;
    const int tapahtumia = int(state.range(0));
    App *&app = sovellukset[tapahtumia];
    if (!app) {
        app = uusiSovellus();
        QStringList merkinnat;
        merkinnat.reserve(tapahtumia);
        for (int i = 0; i < tapahtumia; ++i) {
            merkinnat << u"10:%1†Tungos %2†0†0†0†PT0H30†t%2†"_s.arg(i % 60, 2, 10, QChar(u'0')).arg(i);
        }
        app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(avain(platform::Date::now()) + u"¶¶"_s + merkinnat.join(u'‡'));
    }
    IsoKalenteriIkkuna ikkuna(*app);
    ikkuna.show();
    QApplication::processEvents();
    const auto t0 = std::chrono::steady_clock::now();
    ikkuna.paivitaKalenterit();
    const auto t1 = std::chrono::steady_clock::now();
    auto *palkki = ikkuna.findChild<QScrollBar *>(u"ScrollBar1"_s);
    int arvo = 8;
    for (auto _ : state) {
        arvo = arvo == 8 ? 9 : 8;
        palkki->setValue(arvo);
        benchmark::DoNotOptimize(ikkuna.grab());
    }
    state.counters["events"] = tapahtumia;
    state.counters["read_ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
}
BENCHMARK(BM_CrowdedHourPainted)->ArgName("events")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
