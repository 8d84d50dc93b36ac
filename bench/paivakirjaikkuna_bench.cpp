#include "kirjaintaitto.h"
#include "notes/muistiomuodot.h"
#include "notes/paivakirjaikkuna.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/date.h"
#include "state/app.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace
{

// Ten years of days, each about 1 KB of plain text with a bold run; every tenth mentions a cat.
const QString &paivakirjatiedosto()
{
    static const QString tiedosto = [] {
        const QString polku = Paivakirjatietokanta::oletusTiedosto();
        QDir().mkpath(QFileInfo(polku).path());
        QFile::remove(polku);
        (void)Paivakirjatietokanta::luo(polku);
        SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction siirto(tietokanta);
        SQLite::Statement lisays(tietokanta, "insert into paivakirja(tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva,kirjauspv) values (?,?,?,?,?)");
        platform::Date paiva(2016, 1, 1);
        for (int i = 0; i < 3650; ++i, paiva.addDays(1)) {
            QTextDocument dokumentti;
            QTextCursor kursori(&dokumentti);
            QTextCharFormat lihava;
            lihava.setFontWeight(QFont::Bold);
            kursori.insertText(u"Päivä %1: "_s.arg(i), lihava);
            for (int kappale = 0; kappale < 16; ++kappale) {
                kursori.insertText(u"Tänään satoi ja kävin kaupassa. "_s, QTextCharFormat());
                kursori.insertText(u"It's fine. "_s, QTextCharFormat());
            }
            if (i % 10 == 0) {
                kursori.insertText(u"Kissa istuu ikkunalla."_s);
            }
            lisays.bind(1, muistiomuodot::tallennettavaTeksti(dokumentti).toStdString());
            lisays.bind(2, muistiomuodot::tallennettavaPelkkaTeksti(dokumentti).toStdString());
            lisays.bind(3, paiva.sqlDateTime().toStdString());
            lisays.bind(4, paiva.sqlDate().toStdString());
            lisays.bind(5, paiva.sqlDateTime().toStdString());
            lisays.exec();
            lisays.reset();
        }
        siirto.commit();
        return polku;
    }();
    return tiedosto;
}

App &sovellus()
{
    static App app;
    app.PaivakirjanPagePanelArvo = 1;
    return app;
}

PaivakirjaIkkuna *avaa()
{
    auto *ikkuna = new PaivakirjaIkkuna(sovellus());
    ikkuna->asetaTiedosto(paivakirjatiedosto());
    ikkuna->show();
    ikkuna->activateWindow();
    QApplication::processEvents();
    ikkuna->AvaaTietue(platform::Date(2020, 6, 15));
    return ikkuna;
}

} // namespace

// Opening the diary on 3 650 written days with the list shown, then the first paint. The goal:
// within 100 ms.
static void BM_OpenDiaryWithList(benchmark::State &state)
{
    paivakirjatiedosto();
    for (auto _ : state) {
        PaivakirjaIkkuna *ikkuna = avaa();
        benchmark::DoNotOptimize(ikkuna->grab());
        delete ikkuna;
    }
}
BENCHMARK(BM_OpenDiaryWithList)->Unit(benchmark::kMillisecond);

// A search over all days and the list of hits. The goal: within 50 ms.
static void BM_SearchAllDays(benchmark::State &state)
{
    PaivakirjaIkkuna *ikkuna = avaa();
    for (auto _ : state) {
        ikkuna->FindKaikistaTietueista(u"kissa"_s);
        ikkuna->FindKaikistaTietueista(QString());
    }
    delete ikkuna;
}
BENCHMARK(BM_SearchAllDays)->Unit(benchmark::kMillisecond);

// The diary's own search over the 3 650 days, and the yardstick it is held to: one pass over the
// same rows that folds every letter. The goal: at most 1.5 times the yardstick for each search
// text.
static void BM_SearchAllDaysInTheFile(benchmark::State &state)
{
    const Paivakirjatietokanta kanta(paivakirjatiedosto());
    const QString haettava = kaikistaHaettavat().at(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kanta.haeKaikista(haettava));
    }
    state.SetLabel(haettava.toStdString());
    state.counters["days"] = 3650;
}
BENCHMARK(BM_SearchAllDaysInTheFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

static void BM_FoldingScanAllDays(benchmark::State &state)
{
    const QString &tiedosto = paivakirjatiedosto();
    for (auto _ : state) {
        benchmark::DoNotOptimize(taitaJokainenKirjain(tiedosto, "Select ID,pelkkateksti from paivakirja"));
    }
    state.counters["days"] = 3650;
}
BENCHMARK(BM_FoldingScanAllDays)->Unit(benchmark::kMillisecond);

// The diary's search over the 3 650 days of a word each of them holds, against its floor: the
// same statement with SQLite's LIKE of the same matcher, the hits fetched as texts (haeLikella),
// kept as the hits keep them or each let go at once. A B A B over 21 rounds. The goal: at most
// 1.25 times the floor that keeps the texts ("ratio", "cpu_ratio"); against the other, the ratio
// also holds what fresh memory for 7 MB of texts costs on the machine.
static void BM_SearchCommonWordOverAllDaysAgainstLike(benchmark::State &state)
{
    const QString &tiedosto = paivakirjatiedosto();
    const Paivakirjatietokanta kanta(tiedosto);
    hakuLattiaaVasten(
        state,
        [&](const QString &haettava) {
            return kanta.haeKaikista(haettava);
        },
        tiedosto, "Select ID,pelkkateksti,sqlpaiva from paivakirja WHERE pelkkateksti LIKE ?", u"kaupassa"_s);
}
BENCHMARK(BM_SearchCommonWordOverAllDaysAgainstLike)->ArgName("floorKeepsTexts")->Arg(1)->Arg(0)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

// What an autosave tick does with a changed entry while the list is shown: the store and the
// list refilled. The goal: within one frame, 16 ms.
static void BM_AutosaveTickWithList(benchmark::State &state)
{
    PaivakirjaIkkuna *ikkuna = avaa();
    auto *teksti = ikkuna->findChild<QTextEdit *>(u"tekstikentta"_s);
    for (auto _ : state) {
        teksti->moveCursor(QTextCursor::End);
        teksti->insertPlainText(u"x"_s);
        ikkuna->tallennaTietue();
    }
    delete ikkuna;
}
BENCHMARK(BM_AutosaveTickWithList)->Unit(benchmark::kMillisecond);
