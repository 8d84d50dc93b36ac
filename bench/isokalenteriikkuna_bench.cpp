#include "kalenterilattia.h"
#include "omakoti.h"
#include "platform/date.h"
#include "state/app.h"
#include "state/tarvolakyselyt.h"
#include "store/paivatietue.h"
#include "vuorotellen.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

using namespace Qt::StringLiterals;

namespace
{

// A new App with the almanac's tables made, the day-picture database open and the week window's
// daily events shown.
App *uusiSovellus()
{
    teeAlmanakka();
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

// An App as a user who keeps events has it: 20 000 day records on consecutive days from 1990 on,
// today among them, each with a message and three timed events, a reminder on the first; the
// daily events shown in the week window and in the planner ("Näytä päivittäistapahtumat
// Viikkokalenterissa" and the planner's own), the alarms built from the store and the day-picture
// database open.
App &kayttajanSovellus()
{
    static App *app = nullptr;
    if (app) {
        return *app;
    }
    app = uusiSovellus();
    app->paivittaisetPaivyriin = true;
    QStringList tietueet;
    tietueet.reserve(20000);
    platform::Date paiva(1990, 1, 1);
    for (int i = 0; i < 20000; ++i) {
        tietueet << avain(paiva)
                + u"¶Päivän viesti %1¶09:00†Palaveri†1†0†15†PT1H†a%1†‡12:00†Lounas†0†0†0†PT0H45†b%1†‡16:30†Sali†0†0†0†PT1H30†c%1|&h99CCFF†Kuvaus"_s.arg(i);
        paiva.addDays(1);
    }
    app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n'));
    app->HalytysTapahtumat.TeeHalytysTapahtumat(app->tapahtumavarasto);
    return *app;
}

// A week window made, shown, painted and closed.
void avaaJaSulje(App &app)
{
    auto *ikkuna = new IsoKalenteriIkkuna(app);
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    ikkuna->close();
    delete ikkuna;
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

// What a user waits for after a change of either window: the event loop paints what the change
// left to paint, then the window is grabbed, which paints it once more.
void maalattu(QWidget &ikkuna)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna.grab());
}

// A week window of `app` made, shown, painted and closed, by turns with the floor of its size,
// 11 rounds; the ratio is that of the median rounds.
void avausLattiaaVasten(benchmark::State &state, App &app)
{
    const QSize koko = viikkoikkunanKoko(app);
    const auto ohjelma = [&] {
        avaaJaSulje(app);
        return 0;
    };
    const auto lattia = [&] {
        Kalenteriikkuna pohja(koko);
        benchmark::DoNotOptimize(pohja.ikkuna.grab());
        return 0;
    };
    // A round of each first, so that what is made once in a run is not in the rounds.
    lattia();
    ohjelma();
    vuorotellen(state, ohjelma, lattia, Suoritinaika::Prosessi);
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}

// Ten weeks forward and ten back in a week window of `app`, each step read and painted, by turns
// with the floor's selected day stepped a week twenty times, painted likewise, 11 rounds.
void askeleetLattiaaVasten(benchmark::State &state, App &app)
{
    const QSize koko = viikkoikkunanKoko(app);
    Kalenteriikkuna pohja(koko);
    IsoKalenteriIkkuna ikkuna(app);
    ikkuna.show();
    QApplication::processEvents();
    const auto ohjelma = [&] {
        for (int askel = 0; askel < 20; ++askel) {
            if (askel < 10) {
                ikkuna.SiirrySeuraavaanViikkoon();
            } else {
                ikkuna.SiirryEdelliseenViikkoon();
            }
            maalattu(ikkuna);
        }
        return 0;
    };
    const auto lattia = [&] {
        for (int askel = 0; askel < 20; ++askel) {
            pohja.kalenteri->setSelectedDate(pohja.kalenteri->selectedDate().addDays(askel < 10 ? 7 : -7));
            maalattu(pohja.ikkuna);
        }
        return 0;
    };
    lattia();
    ohjelma();
    vuorotellen(state, ohjelma, lattia, Suoritinaika::Prosessi);
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}

// An App whose store holds one day, today, with `tapahtumia` events, the i:th written by
// `tapahtuma`, nothing else, the week window's daily events shown. Made once a kind and count.
App &tunninTapahtumat(int tapahtumia, QString (*tapahtuma)(int i))
{
    static std::map<std::pair<QString (*)(int), int>, App *> sovellukset;
    App *&app = sovellukset[{tapahtuma, tapahtumia}];
    if (!app) {
        app = uusiSovellus();
        QStringList merkinnat;
        merkinnat.reserve(tapahtumia);
        for (int i = 0; i < tapahtumia; ++i) {
            merkinnat << tapahtuma(i);
        }
        app->tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(avain(platform::Date::now()) + u"¶¶"_s + merkinnat.join(u'‡'));
    }
    return *app;
}

// A crowded hour, as a hostile user might make one: half-hour events at 10:MM.
App &tungos(int tapahtumia)
{
    return tunninTapahtumat(tapahtumia, [](int i) {
        return u"10:%1†Tungos %2†0†0†0†PT0H30†t%2†"_s.arg(i % 60, 2, 10, QChar(u'0')).arg(i);
    });
}

// An hour as an import of a busy shared calendar leaves it: events of an hour each at four start
// minutes of 10, each with its identifier and a description.
App &jaettuTunti(int tapahtumia)
{
    return tunninTapahtumat(tapahtumia, [](int i) {
        return u"10:%1†Yhteinen varaus %2†0†0†0†PT1H†%2-varaus@kalenteri.example†Varauksen %2 kuvaus tuodusta kalenterista"_s
            .arg(i % 4 * 15, 2, 10, QChar(u'0'))
            .arg(i);
    });
}

} // namespace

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

// The opening on today side by side with the floor, over an empty store, over 20 000 records from
// 1990 on as a user who keeps events has them (kayttajanSovellus) and over 20 000 records none of
// which the window shows ("shown" 0). The goal: the week window within 1.3 times with the user's
// 20 000 records, and the records nobody sees costing nothing: what the records cost follows the
// week and the months shown, not the store.
static void BM_OpenWeekWindowAgainstCalendarWidget(benchmark::State &state)
{
    const bool kayttajan = state.range(0) > 0 && state.range(1) != 0;
    avausLattiaaVasten(state, kayttajan ? kayttajanSovellus() : sovellus(int(state.range(0)), state.range(1) == 0));
}
BENCHMARK(BM_OpenWeekWindowAgainstCalendarWidget)
    ->ArgNames({"records", "shown"})
    ->Args({0, 1})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Twenty weeks stepped with 20 000 records around today. The goal: within 1.3 times.
static void BM_StepTwentyWeeksAgainstCalendarWidget(benchmark::State &state)
{
    askeleetLattiaaVasten(state, sovellus());
}
BENCHMARK(BM_StepTwentyWeeksAgainstCalendarWidget)->Iterations(11)->Unit(benchmark::kMillisecond)->UseManualTime();

// The opening with a crowded hour today: the day read, laid out and painted. The goal: within 10
// times the floor at 100 000 events.
static void BM_OpenCrowdedWeekAgainstCalendarWidget(benchmark::State &state)
{
    avausLattiaaVasten(state, tungos(int(state.range(0))));
    state.counters["events"] = double(state.range(0));
}
BENCHMARK(BM_OpenCrowdedWeekAgainstCalendarWidget)->ArgName("events")->Arg(5000)->Arg(100000)->Iterations(11)->Unit(benchmark::kMillisecond)->UseManualTime();

// Twenty weeks stepped from the week of a crowded hour, which the last step reads again. The
// goal: within 3 times the floor at 100 000 events.
static void BM_StepCrowdedWeeksAgainstCalendarWidget(benchmark::State &state)
{
    askeleetLattiaaVasten(state, tungos(int(state.range(0))));
    state.counters["events"] = double(state.range(0));
}
BENCHMARK(BM_StepCrowdedWeeksAgainstCalendarWidget)->ArgName("events")->Arg(5000)->Arg(100000)->Iterations(11)->Unit(benchmark::kMillisecond)->UseManualTime();

// The opening with today's 10 o'clock holding 100 000 imported events of an hour each, with their
// identifiers and descriptions. The goal: within 5 times the floor.
static void BM_OpenImportedHourAgainstCalendarWidget(benchmark::State &state)
{
    avausLattiaaVasten(state, jaettuTunti(int(state.range(0))));
    state.counters["events"] = double(state.range(0));
}
BENCHMARK(BM_OpenImportedHourAgainstCalendarWidget)->ArgName("events")->Arg(100000)->Iterations(11)->Unit(benchmark::kMillisecond)->UseManualTime();

// Ten weeks forward and ten back from the week of that hour, each step painted, the last reading
// it again. The goal: within 3 times the floor.
static void BM_StepImportedHourWeeksAgainstCalendarWidget(benchmark::State &state)
{
    askeleetLattiaaVasten(state, jaettuTunti(int(state.range(0))));
    state.counters["events"] = double(state.range(0));
}
BENCHMARK(BM_StepImportedHourWeeksAgainstCalendarWidget)->ArgName("events")->Arg(100000)->Iterations(11)->Unit(benchmark::kMillisecond)->UseManualTime();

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
    // A home of its own, where the stores of the other benchmarks' Apps have written nothing: the
    // changes timed are the only ones the store takes in, as in a program that runs alone.
    const OwnHome koti;
    app.tapahtumavarasto.talletaPaivittaisTapahtumat();
    app.tapahtumavarasto.odotaTallennus();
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
    app.tapahtumavarasto.odotaTallennus();
}
BENCHMARK(BM_StoreChangeReachesCalendarsAndAlarms)->Unit(benchmark::kMillisecond);

// A crowded hour re-read and painted: each round the calendars read the store again, as after a
// change of it, the hours scroll by one, which has the columns drawn anew, and the event loop
// paints the window before it is grabbed. The goal: nothing grows faster than the events.
static void BM_CrowdedHourPainted(benchmark::State &state)
{
    IsoKalenteriIkkuna ikkuna(tungos(int(state.range(0))));
    ikkuna.show();
    QApplication::processEvents();
    auto *palkki = ikkuna.findChild<QScrollBar *>(u"ScrollBar1"_s);
    int arvo = 8;
    for (auto _ : state) {
        ikkuna.paivitaKalenterit();
        arvo = arvo == 8 ? 9 : 8;
        palkki->setValue(arvo);
        maalattu(ikkuna);
    }
    state.counters["events"] = double(state.range(0));
}
BENCHMARK(BM_CrowdedHourPainted)->ArgName("events")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
