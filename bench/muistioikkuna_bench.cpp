#include "common/filedrop.h"
#include "kirjaintaitto.h"
#include "notes/kenttahaku.h"
#include "notes/muistioikkuna.h"
#include "notes/muistiomuodot.h"
#include "notes/muistiotietokanta.h"
#include "pitkateksti.h"
#include "state/app.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// A memo file of `maara` memos, each about 2 KB of stored RTF with bold runs and Finnish letters;
// every tenth mentions a cat. With `kotona`, every such memo stays at home instead of shopping.
QString teeMuistiotiedosto(const QString &polku, int maara, int kotona = 0)
{
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    (void)Muistiotietokanta::luo(polku);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction siirto(tietokanta);
    SQLite::Statement lisays(tietokanta, "insert into memo(otsikko,tekstisisalto,pelkkateksti,kirjauspv) values (?,?,?,'2026-12-01 10:00:00')");
    QStringList idt;
    for (int i = 1; i <= maara; ++i) {
        QTextDocument dokumentti;
        QTextCursor kursori(&dokumentti);
        QTextCharFormat lihava;
        lihava.setFontWeight(QFont::Bold);
        for (int kappale = 0; kappale < 12; ++kappale) {
            kursori.insertText(u"Muistio %1, kappale %2: "_s.arg(i).arg(kappale), lihava);
            kursori.insertText(kotona > 0 && i % kotona == 0 ? u"Hyvää päivää, tänään ollaan kotona ja juodaan teetä. "_s
                                                              : u"Hyvää päivää, tänään käydään kaupassa ja haetaan maitoa. "_s,
                QTextCharFormat());
            kursori.insertBlock();
        }
        if (i % 10 == 0) {
            kursori.insertText(u"Kissa istuu ikkunalla."_s);
        }
        lisays.bind(1, u"Muistio %1"_s.arg(i).toStdString());
        lisays.bind(2, muistiomuodot::tallennettavaTeksti(dokumentti).toStdString());
        lisays.bind(3, muistiomuodot::tallennettavaPelkkaTeksti(dokumentti).toStdString());
        lisays.exec();
        lisays.reset();
        idt << QString::number(i);
    }
    SQLite::Statement jarjestys(tietokanta, "update preferenssit set jarjestyssarja=? where ID=1");
    jarjestys.bind(1, idt.join(u'\t').toStdString());
    jarjestys.exec();
    siirto.commit();
    return polku;
}

const QString &muistiotiedosto()
{
    static const QString tiedosto = teeMuistiotiedosto(Muistiotietokanta::oletusTiedosto(), 1000);
    return tiedosto;
}

// Ten times as many memos, as years of notes make them.
const QString &kymmenenTuhattaMuistiota()
{
    static const QString tiedosto = teeMuistiotiedosto(QFileInfo(Muistiotietokanta::oletusTiedosto()).path() + u"/Kymmenentuhatta.ovld"_s, 10000);
    return tiedosto;
}

// The same, every sixth memo staying at home: a word of the shopping is in five of six.
const QString &kymmenenTuhattaKotona()
{
    static const QString tiedosto = teeMuistiotiedosto(QFileInfo(Muistiotietokanta::oletusTiedosto()).path() + u"/Kotona.ovld"_s, 10000, 6);
    return tiedosto;
}

App &sovellus()
{
    static App app;
    return app;
}

} // namespace

// Opening the memo window on the file: the list of 1 000 rows filled from the stored order and
// the first memo's RTF loaded into the editor, then the first paint. The goal: within 100 ms.
static void BM_OpenMemoWindow(benchmark::State &state)
{
    const QString &tiedosto = muistiotiedosto();
    for (auto _ : state) {
        auto *ikkuna = new muistioikkuna(sovellus());
        ikkuna->asetaTiedosto(tiedosto);
        ikkuna->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ikkuna->grab());
        ikkuna->close();
        delete ikkuna;
    }
    state.counters["memos"] = 1000;
}
BENCHMARK(BM_OpenMemoWindow)->Unit(benchmark::kMillisecond);

namespace
{
// A window a turn opened, closed and deleted once the turn's clock has stopped.
struct Sulkija {
    void operator()(QWidget *ikkuna) const
    {
        ikkuna->close();
        delete ikkuna;
        QApplication::processEvents();
    }
};
template<class Ikkuna>
using Avattu = std::unique_ptr<Ikkuna, Sulkija>;

// A memo window opened on the file as a user opens it: made, the file taken, shown, the events
// that follow processed (the list filled, laid out and painted), then grabbed.
Avattu<muistioikkuna> avaaMuistioikkuna(const QString &tiedosto)
{
    Avattu<muistioikkuna> ikkuna(new muistioikkuna(sovellus()));
    ikkuna->asetaTiedosto(tiedosto);
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    return ikkuna;
}

// The yardstick of the opening: a window of the memo window's size whose QTreeWidget holds the
// list's rows (ID, subject, date, category, priority) read by one SELECT of the list's columns,
// shown, its events processed and grabbed as the memo window is.
Avattu<QMainWindow> avaaListaikkuna(const QString &tiedosto, QSize koko)
{
    Avattu<QMainWindow> ikkuna(new QMainWindow);
    auto *lista = new QTreeWidget;
    lista->setColumnCount(5);
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({u"ID"_s, u"Otsikko"_s, u"Pvm"_s, u"Kategoria"_s, u"Prioriteetti"_s});
    ikkuna->setCentralWidget(lista);
    ikkuna->resize(koko);
    SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement kysely(tietokanta, "Select ID,otsikko,kirjauspv,muutospv,kategoria,prioriteetti from memo");
    QList<QTreeWidgetItem *> rivit;
    const auto teksti = [&](int sarake) {
        return QString::fromUtf8(kysely.getColumn(sarake).getText());
    };
    while (kysely.executeStep()) {
        const QString muutettu = teksti(3);
        const QString paiva = QDate::fromString(QStringView(muutettu.isEmpty() ? teksti(2) : muutettu).left(10), Qt::ISODate).toString(u"d.M.yyyy"_s);
        rivit << new QTreeWidgetItem({teksti(0), teksti(1), paiva, teksti(4), teksti(5)});
    }
    lista->addTopLevelItems(rivit);
    ikkuna->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(ikkuna->grab());
    return ikkuna;
}
} // namespace

// Opening the memo window on 10 000 memos by turns with its yardstick of the same size, A B A B
// over 11 rounds, each window closed outside the clocks. The goal: at most 1.5 times the
// yardstick ("ratio", "cpu_ratio").
static void BM_OpenMemoWindowAgainstTreeWidget(benchmark::State &state)
{
    const QString &tiedosto = kymmenenTuhattaMuistiota();
    const QSize koko = avaaMuistioikkuna(tiedosto)->size();
    QApplication::processEvents();
    vuorotellen(
        state,
        [&] {
            return avaaMuistioikkuna(tiedosto);
        },
        [&] {
            return avaaListaikkuna(tiedosto, koko);
        });
    state.counters["memos"] = 10000;
    state.counters["width"] = koko.width();
    state.counters["height"] = koko.height();
}
BENCHMARK(BM_OpenMemoWindowAgainstTreeWidget)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// The search over every memo's plain text (one LIKE query). The goal: within 50 ms.
static void BM_SearchAllMemos(benchmark::State &state)
{
    const Muistiotietokanta kanta(muistiotiedosto());
    for (auto _ : state) {
        benchmark::DoNotOptimize(kanta.haeKaikista(u"kissa"_s));
    }
}
BENCHMARK(BM_SearchAllMemos)->Unit(benchmark::kMillisecond);

// The same search over 10 000 memos, and the yardstick it is held to: one pass over the same rows
// that folds every letter. The goal: at most 1.5 times the yardstick for each search text.
static void BM_SearchTenThousandMemos(benchmark::State &state)
{
    const Muistiotietokanta kanta(kymmenenTuhattaMuistiota());
    const QString haettava = kaikistaHaettavat().at(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kanta.haeKaikista(haettava));
    }
    state.SetLabel(haettava.toStdString());
    state.counters["memos"] = 10000;
}
BENCHMARK(BM_SearchTenThousandMemos)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

static void BM_FoldingScanTenThousandMemos(benchmark::State &state)
{
    const QString &tiedosto = kymmenenTuhattaMuistiota();
    for (auto _ : state) {
        benchmark::DoNotOptimize(taitaJokainenKirjain(tiedosto, "Select ID,pelkkateksti from memo"));
    }
    state.counters["memos"] = 10000;
}
BENCHMARK(BM_FoldingScanTenThousandMemos)->Unit(benchmark::kMillisecond);

// The search over 10 000 memos of a word five of six hold, against its floor as for the diary's
// (haeLikella). A B A B over 21 rounds. The goal: at most 1.25 times the floor that keeps the
// texts ("ratio", "cpu_ratio").
static void BM_SearchCommonWordOverAllMemosAgainstLike(benchmark::State &state)
{
    const QString &tiedosto = kymmenenTuhattaKotona();
    const Muistiotietokanta kanta(tiedosto);
    hakuLattiaaVasten(
        state,
        [&](const QString &haettava) {
            return kanta.haeKaikista(haettava);
        },
        tiedosto, "Select ID,pelkkateksti from memo WHERE pelkkateksti LIKE ? ORDER BY ID", u"kaupassa"_s);
    state.counters["memos"] = 10000;
}
BENCHMARK(BM_SearchCommonWordOverAllMemosAgainstLike)->ArgName("floorKeepsTexts")->Arg(1)->Arg(0)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

// The field search over the open files: subject and text, the goal being 50 ms for 1 000 memos.
static void BM_FieldSearchAllMemos(benchmark::State &state)
{
    const QStringList tiedostot {muistiotiedosto()};
    for (auto _ : state) {
        benchmark::DoNotOptimize(kenttahaku::hae(tiedostot, {u"Muistio"_s, QString(), QString(), QString(), u"kissa"_s}));
    }
}
BENCHMARK(BM_FieldSearchAllMemos)->Unit(benchmark::kMillisecond);

// A find over all memos in an open window: the search, then the first hit memo loaded and its
// first hit selected. The goal: within 50 ms.
static void BM_FindOverAllMemos(benchmark::State &state)
{
    muistioikkuna ikkuna(sovellus());
    ikkuna.asetaTiedosto(muistiotiedosto());
    ikkuna.show();
    QApplication::processEvents();
    for (auto _ : state) {
        ikkuna.Find(u"kissa"_s, QString(), true, false);
    }
}
BENCHMARK(BM_FindOverAllMemos)->Unit(benchmark::kMillisecond);

namespace
{
// A memo file of about 50 MB: 12 500 memos of 2 KB text twice (rich and plain), as years of daily
// notes make it.
QString suuriMuistiotiedosto()
{
    const QString polku = QFileInfo(Muistiotietokanta::oletusTiedosto()).path() + u"/Suuri.ovld"_s;
    QFile::remove(polku);
    (void)Muistiotietokanta::luo(polku);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction siirto(tietokanta);
    SQLite::Statement lisays(tietokanta, "insert into memo(otsikko,tekstisisalto,pelkkateksti,kirjauspv) values (?,?,?,'2026-12-01 10:00:00')");
    const std::string teksti = QString(u"Hyvää päivää, tänään käydään kaupassa ja haetaan maitoa. "_s.repeated(16)).toStdString();
    for (int i = 1; i <= 12500; ++i) {
        lisays.bind(1, u"Muistio %1"_s.arg(i).toStdString());
        lisays.bind(2, teksti);
        lisays.bind(3, teksti);
        lisays.exec();
        lisays.reset();
    }
    siirto.commit();
    return polku;
}
} // namespace

// The check a memo file gets as a window opens it, which reads every page (so that damage is
// told before anything is written into the file), on a 50 MB file: with "changed" the file's time
// is moved before each opening, as any write of it moves it, so that every opening reads it
// through; otherwise the same file in the same state is opened again, as every later window of a
// run opens it. The goal: within 200 ms, and next to nothing for the same file.
static void BM_CheckLargeMemoFileAtOpening(benchmark::State &state)
{
    const QString polku = suuriMuistiotiedosto();
    const Muistiotietokanta kanta(polku);
    QFile tiedosto(polku);
    for (auto _ : state) {
        if (state.range(0) != 0) {
            state.PauseTiming();
            tiedosto.open(QIODevice::ReadWrite);
            tiedosto.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
            tiedosto.close();
            state.ResumeTiming();
        }
        if (!kanta.avattavissa()) {
            state.SkipWithError("the file was not found whole");
            break;
        }
    }
    state.counters["MB"] = double(QFileInfo(polku).size()) / 1e6;
}
BENCHMARK(BM_CheckLargeMemoFileAtOpening)->ArgName("changed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

namespace
{
// What Replace All changes in the long text: every "ä" with "a" in a Finnish sentence (11 hits
// in 57 characters, 6 700 in 35 000) or every "kissa" with "kissakissa" (one hit in 13
// characters, 75 000 in 1 000 000). A paragraph holds about 700 characters of sentences.
struct Korvaus {
    QString lause;
    int kappaleessa;
    QString haettava;
    QString korvaava;
};

const Korvaus &korvaus(int64_t valinta)
{
    static const Korvaus kirjaimet {u"Hyvää päivää, tänään käydään kaupassa ja haetaan maitoa. "_s, 12, u"ä"_s, u"a"_s};
    static const Korvaus kissat {u"Kissa istuu. "_s, 54, u"kissa"_s, u"kissakissa"_s};
    return valinta != 0 ? kissat : kirjaimet;
}

// A text of about the given length in paragraphs of the sentences, each paragraph led by a bold
// run. With `yksiKappale` the same runs follow one another in one paragraph.
void taytaPitkaTeksti(QTextDocument &dokumentti, int merkkeja, bool yksiKappale, const Korvaus &korvaus)
{
    dokumentti.clear();
    QTextCursor kursori(&dokumentti);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    const QString lauseet = korvaus.lause.repeated(korvaus.kappaleessa);
    kursori.beginEditBlock();
    for (int kappale = 1; dokumentti.characterCount() < merkkeja; ++kappale) {
        kursori.insertText(u"Kappale %1: "_s.arg(kappale), lihava);
        kursori.insertText(lauseet, QTextCharFormat());
        if (!yksiKappale) {
            kursori.insertBlock();
        }
    }
    kursori.endEditBlock();
}
} // namespace

// Replace All in the memo window's text of 35 000 to 1 000 000 characters, with the spelling, the
// status line and the paint that follow, the text in paragraphs of 700 characters or all in one
// paragraph. The goal: within 1 s at 350 000 characters, and the time growing with the length,
// ten times the text taking at most twelve times as long, in one paragraph too. Every "ä" made an
// "a" leaves about a third of the words misspelt and marked; Qt's layout of a paragraph with marks
// takes the marks times its format runs (here a bold run every 700 characters) and grows faster
// than the text, once for each layout of the changed paragraph.
static void BM_ReplaceAllInALongMemo(benchmark::State &state)
{
    muistioikkuna ikkuna(sovellus());
    ikkuna.show();
    QApplication::processEvents();
    auto *alue = ikkuna.findChild<QTextEdit *>(u"tekstikentta"_s);
    const Korvaus &k = korvaus(state.range(2));
    for (auto _ : state) {
        state.PauseTiming();
        taytaPitkaTeksti(*alue->document(), int(state.range(0)), state.range(1) != 0, k);
        QApplication::processEvents();
        state.ResumeTiming();
        ikkuna.Find_korvaaKaikki(k.haettava, k.korvaava, false, true);
        QApplication::processEvents();
        benchmark::DoNotOptimize(ikkuna.grab());
    }
    state.counters["characters"] = double(alue->document()->characterCount());
    state.counters["paragraphs"] = double(alue->document()->blockCount());
}
BENCHMARK(BM_ReplaceAllInALongMemo)
    ->ArgNames({"characters", "oneParagraph", "cats"})
    ->ArgsProduct({{35000, 100000, 350000, 1000000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

namespace
{
// A plain text as another program drags it: short lines of Finnish, numbered from `ensimmainen`,
// a misspelt word in every tenth, about 52 bytes a line (96 000 lines make 5 MB).
QString lyhyetRivit(int riveja, int ensimmainen)
{
    QString teksti;
    teksti.reserve(qsizetype(riveja) * 48);
    for (int i = 0; i < riveja; ++i) {
        teksti += QString::number(ensimmainen + i)
            + (i % 10 == 0 ? u" tänään käydään kaupassa, kisssa istuu.\n"_s : u" tänään käydään kaupassa, kissa istuu.\n"_s);
    }
    return teksti;
}

// A key typed into the field after the drop, as the user goes on typing, until the field shows it.
void kirjoitaKentaan(QLineEdit *kentta)
{
    const QString ennen = kentta->text();
    QCoreApplication::postEvent(kentta, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s));
    for (int kerta = 0; kerta < 100000 && kentta->text() == ennen; ++kerta) {
        QApplication::processEvents();
    }
}

void aktivoi(QWidget *ikkuna, QWidget *fokus)
{
    ikkuna->activateWindow();
    for (int kerta = 0; kerta < 100 && !ikkuna->isActiveWindow(); ++kerta) {
        QApplication::processEvents();
    }
    fokus->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

// A memo file of one memo "Testi" holding `teksti`, stored as the window stores it.
void kirjoitaYksiMuistio(const QString &polku, const QString &teksti)
{
    QFile::remove(polku);
    (void)Muistiotietokanta::luo(polku);
    QTextDocument dokumentti;
    dokumentti.setPlainText(teksti);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement lisays(tietokanta, "insert into memo(otsikko,tekstisisalto,pelkkateksti,kirjauspv) values ('Testi',?,?,'2026-12-01 10:00:00')");
    lisays.bind(1, muistiomuodot::tallennettavaTeksti(dokumentti).toStdString());
    lisays.bind(2, muistiomuodot::tallennettavaPelkkaTeksti(dokumentti).toStdString());
    lisays.exec();
    SQLite::Statement jarjestys(tietokanta, "update preferenssit set jarjestyssarja='1' where ID=1");
    jarjestys.exec();
}

// The memo's plain text as stored, its line breaks as LF.
QString tallennettuTeksti(const QString &polku)
{
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement kysely(tietokanta, "select pelkkateksti from memo where ID=1");
    return kysely.executeStep() ? QString::fromUtf8(kysely.getColumn(0).getText()).replace(u'\r', u'\n') : QString();
}

// A window of the memo window's size: a line field holding the focus above a plain QTextEdit
// that holds `alku`.
struct Lattiaikkuna {
    std::unique_ptr<QMainWindow> ikkuna = std::make_unique<QMainWindow>();
    QLineEdit *kentta = new QLineEdit;
    QTextEdit *teksti = new QTextEdit;

    Lattiaikkuna(QSize koko, const QString &alku)
    {
        auto *sivu = new QWidget;
        auto *asettelu = new QVBoxLayout(sivu);
        asettelu->addWidget(kentta);
        asettelu->addWidget(teksti);
        ikkuna->setCentralWidget(sivu);
        ikkuna->resize(koko);
        teksti->setPlainText(alku);
        ikkuna->show();
        aktivoi(ikkuna.get(), kentta);
        benchmark::DoNotOptimize(ikkuna->grab());
    }
};

// The floor of a drop: the window takes the same drop, writes its text into one SQLite row, takes
// the key and is painted. With `toinen` a second such window shows the text read back from the
// row, as the memo's second window shows what the first stored.
struct Pudotuslattia {
    QString tiedosto;
    Lattiaikkuna ikkuna;
    std::optional<Lattiaikkuna> toinen;

    Pudotuslattia(QSize koko, const QString &alku, const QString &polku, bool toisessa)
        : tiedosto(polku)
        , ikkuna(koko, alku)
    {
        QFile::remove(tiedosto);
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        tietokanta.exec("create table memo(ID integer primary key, pelkkateksti text)");
        tietokanta.exec("insert into memo(pelkkateksti) values ('')");
        if (toisessa) {
            toinen.emplace(koko, alku);
            aktivoi(ikkuna.ikkuna.get(), ikkuna.kentta);
        }
    }

    int pudota(const QString &pudotettava)
    {
        (void)testing_support::dropText(ikkuna.teksti->viewport(), pudotettava);
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement paivitys(tietokanta, "update memo set pelkkateksti=? where ID=1");
        paivitys.bind(1, ikkuna.teksti->toPlainText().toStdString());
        paivitys.exec();
        if (toinen) {
            SQLite::Statement kysely(tietokanta, "select pelkkateksti from memo where ID=1");
            if (kysely.executeStep()) {
                toinen->teksti->setPlainText(QString::fromUtf8(kysely.getColumn(0).getText()));
            }
        }
        kirjoitaKentaan(ikkuna.kentta);
        benchmark::DoNotOptimize(ikkuna.ikkuna->grab());
        if (toinen) {
            benchmark::DoNotOptimize(toinen->ikkuna->grab());
        }
        return ikkuna.teksti->document()->characterCount();
    }
};

// What a turn leaves, checked once its clock has stopped.
struct Lopuksi {
    explicit Lopuksi(std::function<void()> tehtava)
        : tehtava(std::move(tehtava))
    {
    }
    Lopuksi(const Lopuksi &) = delete;
    Lopuksi &operator=(const Lopuksi &) = delete;
    ~Lopuksi()
    {
        if (tehtava) {
            tehtava();
        }
    }
    std::function<void()> tehtava;
};

// A plain text of `riveja` short lines dropped near the top of a memo's text, the focus in Aihe,
// by turns with the floor, 11 rounds: from the drop until the window answers again (the drop
// taken and stored, the posted events run, a key typed into Aihe shown, the window painted). With
// `toisessa` the memo holds as much already and is open in a second window as well, which shows
// what the first stored, and is painted too; `lattiaToisessa` gives the floor its second window
// likewise. Every byte of the drop is looked for in the memo file after each turn.
void pudotusLattiaaVasten(benchmark::State &state, int riveja, bool toisessa, bool lattiaToisessa)
{
    const QString kansio = QFileInfo(Muistiotietokanta::oletusTiedosto()).path();
    const QString polku = kansio + u"/Pudotus.ovld"_s;
    const QString lattianPolku = kansio + u"/Lattia.sqlite"_s;
    const QString alku = toisessa ? lyhyetRivit(riveja, 100000) : u"alkuteksti"_s;
    const QString pudotettava = lyhyetRivit(riveja, 500000);
    kirjoitaYksiMuistio(polku, alku);
    const QSize koko = avaaMuistioikkuna(polku)->size();
    QApplication::processEvents();

    std::vector<Avattu<muistioikkuna>> ikkunat;
    std::unique_ptr<Pudotuslattia> lattia;
    bool kokonaan = true;
    const auto valmistele = [&](Vuoro vuoro) {
        ikkunat.clear();
        lattia.reset();
        QApplication::processEvents();
        if (vuoro == Vuoro::Lattia) {
            lattia = std::make_unique<Pudotuslattia>(koko, alku, lattianPolku, lattiaToisessa);
            return;
        }
        kirjoitaYksiMuistio(polku, alku);
        for (int i = 0; i < (toisessa ? 2 : 1); ++i) {
            ikkunat.push_back(avaaMuistioikkuna(polku));
        }
        muistioikkuna *kohde = ikkunat.back().get();
        aktivoi(kohde, kohde->findChild<QLineEdit *>(u"kentta_0"_s));
    };
    const auto ohjelma = [&] {
        muistioikkuna *kohde = ikkunat.back().get();
        (void)testing_support::dropText(kohde->findChild<QTextEdit *>(u"tekstikentta"_s)->viewport(), pudotettava);
        kirjoitaKentaan(kohde->findChild<QLineEdit *>(u"kentta_0"_s));
        for (const Avattu<muistioikkuna> &ikkuna : ikkunat) {
            benchmark::DoNotOptimize(ikkuna->grab());
        }
        return Lopuksi([&] {
            kokonaan = kokonaan && tallennettuTeksti(polku).contains(pudotettava);
        });
    };
    const auto pohja = [&] {
        return lattia->pudota(pudotettava);
    };
    vuorotellenValmistellen(state, valmistele, ohjelma, pohja, Suoritinaika::Prosessi);
    ikkunat.clear();
    lattia.reset();
    QApplication::processEvents();
    if (!kokonaan) {
        state.SkipWithError("the dropped text is not in the memo file whole");
    }
    state.counters["MB"] = double(pudotettava.toUtf8().size()) / 1e6;
    state.counters["lines"] = riveja;
}
} // namespace

// 5 MB (96 000 short lines) dropped on a memo's text, the focus in Aihe. The goal: at most 1.5
// times the floor ("ratio", "cpu_ratio").
static void BM_LargeTextDroppedOnAMemoAgainstTextEdit(benchmark::State &state)
{
    pudotusLattiaaVasten(state, 96000, false, false);
}
BENCHMARK(BM_LargeTextDroppedOnAMemoAgainstTextEdit)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// 0.2 MB (4 000 lines) dropped on a memo that holds as much, the memo open in a second window,
// against the floor whose second window shows the text too, and against the floor of one window,
// which tells what showing the text a second time costs. The goal: at most 1.5 times the floor
// that shows it twice ("ratio", "cpu_ratio" of floorShowsSecondWindow:1), the work the program
// does; against one window it reads about 1.7 times, and would read 1.45 times were the second
// window's refill free.
static void BM_TextDroppedOnAMemoOpenInTwoWindowsAgainstTextEdit(benchmark::State &state)
{
    pudotusLattiaaVasten(state, 4000, true, state.range(0) != 0);
}
BENCHMARK(BM_TextDroppedOnAMemoOpenInTwoWindowsAgainstTextEdit)
    ->ArgName("floorShowsSecondWindow")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

namespace
{
// A memo file of one memo "Pitkä" holding a million characters (taytaMiljoonallaMerkilla), stored
// as the window stores it.
QString pitkanMuistionTiedosto()
{
    const QString polku = QFileInfo(Muistiotietokanta::oletusTiedosto()).path() + u"/Pitka.ovld"_s;
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    (void)Muistiotietokanta::luo(polku);
    QTextDocument dokumentti;
    taytaMiljoonallaMerkilla(dokumentti);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement lisays(tietokanta, "insert into memo(otsikko,tekstisisalto,pelkkateksti,kirjauspv) values ('Pitkä',?,?,'2026-12-01 10:00:00')");
    lisays.bind(1, muistiomuodot::tallennettavaTeksti(dokumentti).toStdString());
    lisays.bind(2, muistiomuodot::tallennettavaPelkkaTeksti(dokumentti).toStdString());
    lisays.exec();
    SQLite::Statement jarjestys(tietokanta, "update preferenssit set jarjestyssarja='1' where ID=1");
    jarjestys.exec();
    return polku;
}
} // namespace

// A key in the middle of a memo of a million characters, the window painted, by turns with the
// same key in a plain QTextEdit of the same size, font and text (nappainLattiaaVasten): a caret
// move ("letter" 0, the right arrow) and a typed letter ("letter" 1, x). A B A B over 41 rounds.
// The goal: a caret move at most 1.5 times the floor, a letter at most 2 times ("ratio",
// "cpu_ratio").
static void BM_KeyInALongMemoAgainstTextEdit(benchmark::State &state)
{
    const QString tiedosto = pitkanMuistionTiedosto();
    const Avattu<muistioikkuna> ikkuna = avaaMuistioikkuna(tiedosto);
    auto *alue = ikkuna->findChild<QTextEdit *>(u"tekstikentta"_s);
    nappainLattiaaVasten(state, ikkuna.get(), alue, ikkuna->findChild<QLabel *>(u"lukema_1"_s), state.range(0) != 0 ? Qt::Key_X : Qt::Key_Right);
}
BENCHMARK(BM_KeyInALongMemoAgainstTextEdit)->ArgName("letter")->Arg(0)->Arg(1)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);
