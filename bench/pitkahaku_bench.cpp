#include "kirjaintaitto.h"
#include "notes/muistiohaku.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/date.h"
#include "platform/textpanels.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// A diary file of the given days' plain texts, one day after another from 2016.
QString paivakirja(const QString &nimi, const std::function<QString(int)> &paivanTeksti, int paivia)
{
    const QString polku = QFileInfo(Paivakirjatietokanta::oletusTiedosto()).path() + u'/' + nimi;
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    (void)Paivakirjatietokanta::luo(polku);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction siirto(tietokanta);
    SQLite::Statement lisays(tietokanta, "insert into paivakirja(tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva,kirjauspv) values ('',?,?,?,?)");
    platform::Date paiva(2016, 1, 1);
    for (int i = 0; i < paivia; ++i, paiva.addDays(1)) {
        lisays.bind(1, paivanTeksti(i).toStdString());
        lisays.bind(2, paiva.sqlDateTime().toStdString());
        lisays.bind(3, paiva.sqlDate().toStdString());
        lisays.bind(4, paiva.sqlDateTime().toStdString());
        lisays.exec();
        lisays.reset();
    }
    siirto.commit();
    return polku;
}

// 3 000 days of 3 000 characters of Finnish prose; every tenth mentions a cat at its end.
const QString &tavallisetPaivat()
{
    static const QString tiedosto = paivakirja(
        u"Tavalliset.ovpkdb"_s,
        [](int i) {
            static const QString lauseet[] = {u"Tänään satoi ja kävin kaupassa. "_s,
                u"Öljy loppui, joten haimme lisää. "_s,
                u"Mökillä oli hiljaista ja järvi tyyni. "_s,
                u"Äiti soitti illalla ja kertoi uutiset. "_s};
            QString teksti = u"Päivä %1: "_s.arg(i);
            for (int j = 0; teksti.size() < 2980; ++j) {
                teksti += lauseet[(i + j) % 4];
            }
            teksti.truncate(2980);
            if (i % 10 == 0) {
                teksti += u" Kissa istuu ikkunalla."_s;
            }
            return teksti;
        },
        3000);
    return tiedosto;
}

// A few ordinary days and one of 2 000 000 a.
const QString &pitkaPaiva()
{
    static const QString tiedosto = paivakirja(
        u"Pitka.ovpkdb"_s,
        [](int i) {
            return i == 5 ? QString(2'000'000, u'a') : u"Tänään satoi ja kävin kaupassa."_s;
        },
        10);
    return tiedosto;
}

// Long search texts against the long day: 5 000 a and a b; a b and 4 999 a (the last
// character found everywhere, the first nowhere); and 4 998 a, one _ and a b.
QString pitkaHaettava(int tapaus)
{
    switch (tapaus) {
    case 0:
        return QString(5000, u'a') + u'b';
    case 1:
        return u'b' + QString(4999, u'a');
    default:
        return QString(4998, u'a') + u"_b"_s;
    }
}

} // namespace

// A search over all days of a long text against a day of 2 000 000 characters. The goal: within
// 2 s for each.
static void BM_SearchLongTextOverALongDay(benchmark::State &state)
{
    const Paivakirjatietokanta kanta(pitkaPaiva());
    const QString haettava = pitkaHaettava(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kanta.haeKaikista(haettava));
    }
    state.SetLabel(haettava.first(3).toStdString() + "…" + haettava.last(3).toStdString());
}
BENCHMARK(BM_SearchLongTextOverALongDay)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// The everyday search over 3 000 days of 3 000 characters, and its yardstick, one pass that folds
// every letter. The goal: no slower than before, at most 1.5 times the yardstick.
static void BM_SearchThreeThousandDays(benchmark::State &state)
{
    const Paivakirjatietokanta kanta(tavallisetPaivat());
    const QString haettava = kaikistaHaettavat().at(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kanta.haeKaikista(haettava));
    }
    state.SetLabel(haettava.toStdString());
    state.counters["days"] = 3000;
}
BENCHMARK(BM_SearchThreeThousandDays)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

static void BM_FoldingScanThreeThousandDays(benchmark::State &state)
{
    const QString &tiedosto = tavallisetPaivat();
    for (auto _ : state) {
        benchmark::DoNotOptimize(taitaJokainenKirjain(tiedosto, "Select ID,pelkkateksti from paivakirja"));
    }
    state.counters["days"] = 3000;
}
BENCHMARK(BM_FoldingScanThreeThousandDays)->Unit(benchmark::kMillisecond);

// Find in the text of a day or memo of 2 000 000 a, and its count of hits in the find bar, of the
// long search texts. The goal: within 2 s for each.
static void BM_FindLongTextInALongText(benchmark::State &state)
{
    const QString teksti(2'000'000, u'a');
    const QString haettava = pitkaHaettava(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(muistiohaku::etsi(teksti, haettava, 0));
    }
    state.SetLabel(haettava.first(3).toStdString() + "…" + haettava.last(3).toStdString());
}
BENCHMARK(BM_FindLongTextInALongText)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_CountLongTextInALongText(benchmark::State &state)
{
    QTextEdit alue;
    alue.setPlainText(QString(2'000'000, u'a'));
    platform::FindBar *palkki = platform::textpanels::useFindBar(&alue);
    // Every place of 5 000 a is a hit.
    alue.findChild<QLineEdit *>(u"findBarField"_s)->setText(state.range(0) == 0 ? QString(5000, u'a') : pitkaHaettava(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(palkki->hitCount());
    }
}
BENCHMARK(BM_CountLongTextInALongText)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The everyday find of a word in a memo of 100 000 characters, from its start, and its count.
// The goal: no slower than before.
static void BM_FindWordInAMemo(benchmark::State &state)
{
    QString teksti;
    while (teksti.size() < 100'000) {
        teksti += u"Tänään satoi ja kävin kaupassa. Öljy loppui, joten haimme lisää. "_s;
    }
    teksti += u"Kissa istuu ikkunalla."_s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(muistiohaku::etsi(teksti, u"kissa"_s, 0));
        HakuTietoLuokka osumat {.tekstivarasto = teksti};
        osumat.teeOsumakohdat(u"öljy"_s);
        benchmark::DoNotOptimize(osumat.osumaKohdat);
    }
}
BENCHMARK(BM_FindWordInAMemo)->Unit(benchmark::kMicrosecond);
