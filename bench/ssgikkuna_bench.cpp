/*
 * Times one press of the password window's button together with the painting of its result. Each
 * pass uses a new window, made, filled in and deleted while the clock is paused.
 */
#include "state/app.h"
#include "tools/ssgikkuna.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

// Goal: 99 999 passwords of 99 characters made and shown within 2 s.
static void BM_PasswordWindowMakes99999Passwords(benchmark::State &state)
{
    App app;
    for (auto _ : state) {
        state.PauseTiming();
        auto *ikkuna = new SSGikkuna(app);
        ikkuna->show();
        // Fields are found by object name; findChild gives null when none matches, so these names
        // must follow the window's.
        ikkuna->findChild<QLineEdit *>(u"merkkimaara"_s)->setText(u"99"_s);
        ikkuna->findChild<QLineEdit *>(u"sanojenaMaara"_s)->setText(u"99999"_s);
        state.ResumeTiming();
        ikkuna->PushButton1_Action();
        // Shown: the text laid out and painted.
        ikkuna->findChild<QPlainTextEdit *>(u"TextArea1"_s)->grab();
        state.PauseTiming();
        delete ikkuna;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasswordWindowMakes99999Passwords)->Unit(benchmark::kMillisecond)->Iterations(3);
