#include "kirjaintaitto.h"
#include "notes/todowindow.h"
#include "state/app.h"
#include "state/tehtavalista.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// A to-do file of `maara` tasks with customers, categories, deadlines and descriptions.
void kirjoitaTehtavat(int maara = 500)
{
    QList<ToDoItem> tehtavat;
    for (int i = 0; i < maara; ++i) {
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

// A window a turn opened, closed and deleted once the turn's clock has stopped.
struct Sulkija {
    void operator()(QMainWindow *ikkuna) const
    {
        ikkuna->setWindowModified(false);
        ikkuna->close();
        delete ikkuna;
        QApplication::processEvents();
    }
};
template<class Ikkuna>
using Avattu = std::unique_ptr<Ikkuna, Sulkija>;

// The to-do window opened as a user opens it: made, shown (the file read, the table filled and
// sorted), the events that follow processed (laid out and painted), then grabbed.
Avattu<ToDoWindow> avaaTehtavaikkuna(App &app)
{
    Avattu<ToDoWindow> ikkuna(new ToDoWindow(app));
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    return ikkuna;
}

// Reading the file, filling and sorting the table and painting it once.
void BM_ToDoWindowOpens(benchmark::State &state)
{
    kirjoitaTehtavat();
    App app;
    for (auto _ : state) {
        Avattu<ToDoWindow> ikkuna = avaaTehtavaikkuna(app);
        state.PauseTiming();
        ikkuna.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToDoWindowOpens)->Unit(benchmark::kMillisecond);

// The columns of the to-do table as the window opened with them: each one's width, 0 for one
// hidden.
QList<int> taulukonSarakkeet(App &app, QSize &koko)
{
    const Avattu<ToDoWindow> ikkuna = avaaTehtavaikkuna(app);
    koko = ikkuna->size();
    const QHeaderView *otsikko = ikkuna->findChild<QTreeWidget *>(u"TehtavaLista"_s)->header();
    QList<int> leveydet;
    for (int s = 0; s < otsikko->count(); ++s) {
        leveydet << (otsikko->isSectionHidden(s) ? 0 : otsikko->sectionSize(s));
    }
    return leveydet;
}

// The yardstick of the opening: a window of the to-do window's size whose QTreeWidget, with the
// table's columns, holds the same fifteen cells of every task read from the same file with
// QXmlStreamReader (the dates as SQL texts, weekdays and day and time), with done boxes, bold
// and colours, sorted by the first column; shown, its events processed and grabbed as the window
// is.
Avattu<QMainWindow> avaaTaulukkoikkuna(const QString &tiedosto, QSize koko, const QList<int> &leveydet)
{
    Avattu<QMainWindow> ikkuna(new QMainWindow);
    auto *taulukko = new QTreeWidget;
    taulukko->setColumnCount(int(leveydet.size()));
    taulukko->setRootIsDecorated(false);
    ikkuna->setCentralWidget(taulukko);
    ikkuna->resize(koko);
    for (int s = 0; s < leveydet.size(); ++s) {
        taulukko->setColumnHidden(s, leveydet.at(s) == 0);
        taulukko->setColumnWidth(s, leveydet.at(s));
    }
    QFile tiedostoKahva(tiedosto);
    if (!tiedostoKahva.open(QIODevice::ReadOnly)) {
        return ikkuna;
    }
    static const std::array<QString, 7> viikonpaivat {u"Ma"_s, u"Ti"_s, u"Ke"_s, u"To"_s, u"Pe"_s, u"La"_s, u"Su"_s};
    const QDateTime alku(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    QFont lihava = taulukko->font();
    lihava.setBold(true);
    const QColor kiireellinen(163, 0, 0);
    QXmlStreamReader xml(tiedostoKahva.readAll());
    QList<QTreeWidgetItem *> rivit;
    xml.readNextStartElement();
    // The fields by the element names the file holds, in the writer's order.
    static const std::array<QString, 11> nimet {u"Nimi"_s,
        u"Sisalto"_s,
        u"Valmis"_s,
        u"asiakas"_s,
        u"idnumero"_s,
        u"deadline"_s,
        u"kategoria"_s,
        u"ilmoitusviesti"_s,
        u"luontiaika"_s,
        u"valmistumisaika"_s,
        u"paivittaistapahtumiin"_s};
    while (xml.readNextStartElement()) {
        std::array<QString, 11> kentat;
        while (xml.readNextStartElement()) {
            const auto nimi = std::ranges::find(nimet, xml.name());
            if (nimi == nimet.end()) {
                xml.skipCurrentElement();
                continue;
            }
            kentat[std::size_t(nimi - nimet.begin())] = xml.readElementText();
        }
        auto *rivi = new QTreeWidgetItem;
        rivi->setFlags(rivi->flags() | Qt::ItemIsUserCheckable);
        rivi->setText(0, kentat[4]);
        rivi->setCheckState(0, kentat[2] == u"true"_s ? Qt::Checked : Qt::Unchecked);
        rivi->setText(1, kentat[0]);
        rivi->setText(2, kentat[3]);
        rivi->setText(3, kentat[6]);
        rivi->setText(7, kentat[1]);
        const auto paiva = [&](const QString &sekunnit, int sql, int viikonpaiva) {
            if (sekunnit.isEmpty() || sekunnit == u"0"_s) {
                return;
            }
            const QDateTime aika = alku.addSecs(sekunnit.toLongLong());
            rivi->setText(sql, aika.toString(u"yyyy-MM-dd hh:mm:ss"_s));
            rivi->setText(viikonpaiva, viikonpaivat[aika.date().dayOfWeek() - 1]);
            rivi->setText(viikonpaiva + 1, aika.toString(u"dd.MM.yyyy  hh:mm"_s));
        };
        paiva(kentat[8], 4, 10);
        paiva(kentat[5], 5, 8);
        paiva(kentat[9], 6, 12);
        if (const QString &kalenteriin = kentat[10]; !kalenteriin.isEmpty() && kalenteriin != u"0"_s) {
            rivi->setText(14, alku.addSecs(kalenteriin.toLongLong()).toString(u"d.M.yyyy"_s));
        }
        for (int s = 1; s < taulukko->columnCount(); ++s) {
            rivi->setFont(s, lihava);
            rivi->setForeground(s, kiireellinen);
        }
        rivit << rivi;
    }
    taulukko->addTopLevelItems(rivit);
    taulukko->sortItems(0, Qt::AscendingOrder);
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    return ikkuna;
}

// Opening the to-do window on 5 000 tasks by turns with its yardstick of the same size, A B A B
// over 11 rounds, each window closed outside the clocks. The goal: at most 1.5 times the
// yardstick ("ratio", "cpu_ratio").
void BM_ToDoWindowOpensAgainstTreeWidget(benchmark::State &state)
{
    kirjoitaTehtavat(5000);
    App app;
    QSize koko;
    const QList<int> leveydet = taulukonSarakkeet(app, koko);
    const QString tiedosto = tehtavalista::tallennusPolku();
    vuorotellen(
        state,
        [&] {
            return avaaTehtavaikkuna(app);
        },
        [&] {
            return avaaTaulukkoikkuna(tiedosto, koko, leveydet);
        });
    state.counters["tasks"] = 5000;
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}
BENCHMARK(BM_ToDoWindowOpensAgainstTreeWidget)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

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
