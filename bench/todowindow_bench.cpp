#include "notes/todowindow.h"
#include "state/app.h"
#include "state/tehtavalista.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// A to-do file of 500 tasks with customers, categories, deadlines and descriptions.
void kirjoitaTehtavat()
{
    QList<ToDoItem> tehtavat;
    for (int i = 0; i < 500; ++i) {
        ToDoItem t;
        t.idnumero = i;
        t.Nimi = u"Tehtävä %1"_s.arg(i);
        t.asiakas = u"Asiakas %1"_s.arg(i % 23);
        t.kategoria = u"Kategoria %1"_s.arg(i % 7);
        t.Sisalto = u"Kuvaus, jossa on muutama rivi.\nToinen rivi."_s;
        t.Valmis = i % 5 == 0;
        t.luontiaika = platform::Date(2024, 1, 1 + i % 28, 9, i % 60, 0);
        if (i % 3 != 0) {
            t.deadline = platform::Date(2024, 3, 1 + i % 31, 12, 0, 0);
        }
        tehtavat << t;
    }
    (void)tehtavalista::kirjoita(tehtavalista::tallennusPolku(), tehtavat);
}

// Reading the file, filling and sorting the table and painting it once.
void BM_ToDoWindowOpens(benchmark::State &state)
{
    kirjoitaTehtavat();
    App app;
    for (auto _ : state) {
        auto *ikkuna = new ToDoWindow(app);
        ikkuna->show();
        ikkuna->grab();
        state.PauseTiming();
        ikkuna->setWindowModified(false);
        delete ikkuna;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToDoWindowOpens)->Unit(benchmark::kMillisecond);

// A click on the Deadline heading: the sort and the urgency colours of every row.
void BM_ToDoWindowHeadingSort(benchmark::State &state)
{
    kirjoitaTehtavat();
    App app;
    ToDoWindow ikkuna(app);
    ikkuna.show();
    auto *taulukko = ikkuna.findChild<QTreeWidget *>(u"TehtavaLista"_s);
    for (auto _ : state) {
        Q_EMIT taulukko->header()->sectionClicked(9);
    }
    ikkuna.setWindowModified(false);
}
BENCHMARK(BM_ToDoWindowHeadingSort)->Unit(benchmark::kMillisecond);

} // namespace
