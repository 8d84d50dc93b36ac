#include "vuorotellen.h"

#include "state/app.h"
#include "text/tekstihaku.h"
#include "windows/etsipaivittaistapahtumaikkuna.h"
#include "windows/paivittaishaku.h"
#include "windows/vertailurivit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// A store of `n` day records, each with a message and two events.
QString varasto(int n, int siemen)
{
    QString teksti;
    QDate paiva(1990, 1, 1);
    for (int i = 0; i < n; ++i, paiva = paiva.addDays(1)) {
        teksti += u"%1¶Päivän viesti %2¶08:%3†Tapaaminen %4†1†0†15†PT1H†id%5†muistio‡12:00†Lounas†0†1†5†PT30M†id%6†\n"_s.arg(paiva.toString(u"yyyyMMdd"_s))
                      .arg(i)
                      .arg((i + siemen) % 60, 2, 10, QChar(u'0'))
                      .arg(i % 97)
                      .arg(i)
                      .arg(i + siemen);
    }
    return teksti;
}

// A store of `n` day records that all hold "palaveri": in the event text and in the description
// of the day's last event, and every seventh day in the message too, written as the user writes
// it (capitals, a line break).
QString palaverit(int n)
{
    QString teksti;
    QDate paiva(1990, 1, 1);
    for (int i = 0; i < n; ++i, paiva = paiva.addDays(1)) {
        const QString viesti = i % 7 == 0 ? u"Viikon PALAVERI\\nklo 9"_s : u"Päivän viesti %1"_s.arg(i);
        teksti += u"%1¶%2¶08:%3†Palaveri %4†1†0†15†PT1H†id%5†muistio‡12:00†Lounas†0†1†5†PT30M†id%6†palaverin jälkeen kahvit\n"_s.arg(paiva.toString(u"yyyyMMdd"_s), viesti)
                      .arg(i % 60, 2, 10, QChar(u'0'))
                      .arg(i % 97)
                      .arg(i)
                      .arg(i + 1);
    }
    return teksti;
}

bool onRaja(QChar c)
{
    return c == u'¶' || c == u'†';
}

// The short date D.M.YYYY of a key of eight digits, written digit by digit.
QString lyhytPaivays(QStringView avain)
{
    const auto luku = [&](qsizetype alku, qsizetype pituus) {
        int arvo = 0;
        for (qsizetype i = alku; i < alku + pituus; ++i) {
            arvo = arvo * 10 + (avain[i].unicode() - u'0');
        }
        return arvo;
    };
    char16_t t[10];
    qsizetype n = 0;
    for (const int osa : {luku(6, 2), luku(4, 2)}) {
        if (osa >= 10) {
            t[n++] = char16_t(u'0' + osa / 10);
        }
        t[n++] = char16_t(u'0' + osa % 10);
        t[n++] = u'.';
    }
    for (qsizetype i = 0; i < 4; ++i) {
        t[n++] = avain[i].unicode();
    }
    return QString::fromUtf16(t, n);
}

// Calls `teko` with each line of the store text.
template<class Teko>
void jokaRivi(QStringView varasto, Teko teko)
{
    for (qsizetype alku = 0; alku < varasto.size();) {
        qsizetype loppu = varasto.indexOf(u'\n', alku);
        loppu = loppu < 0 ? varasto.size() : loppu;
        teko(varasto.sliced(alku, loppu - alku));
        alku = loppu + 1;
    }
}

// The floor of a text search: each line read once by the search, and of a line with a hit each
// piece (between "¶" and "†") that holds one copied out as a row with the day's short date and
// key, the rows any such search hands over.
QList<paivittaishaku::Osuma> kopioiOsumat(QStringView varasto, const QString &haku)
{
    const tekstihaku::Haku haettava(haku);
    QList<paivittaishaku::Osuma> rivit;
    jokaRivi(varasto, [&](QStringView rivi) {
        qsizetype kohta = haettava.etsi(rivi);
        if (kohta < 0) {
            return;
        }
        const QString avain = rivi.first(8).toString();
        const QString paivays = lyhytPaivays(avain);
        while (kohta >= 0) {
            qsizetype palanAlku = kohta;
            while (palanAlku > 0 && !onRaja(rivi[palanAlku - 1])) {
                --palanAlku;
            }
            qsizetype palanLoppu = kohta;
            while (palanLoppu < rivi.size() && !onRaja(rivi[palanLoppu])) {
                ++palanLoppu;
            }
            rivit.append({.paivays = paivays, .sisalto = rivi.sliced(palanAlku, palanLoppu - palanAlku).toString(), .avain = avain});
            kohta = haettava.etsi(rivi, palanLoppu);
        }
    });
    return rivit;
}

// The lines that hold the search text, each read once: the search's least work.
qsizetype rivitJoissaOn(QStringView varasto, const QString &haku)
{
    const tekstihaku::Haku haettava(haku);
    qsizetype rivit = 0;
    jokaRivi(varasto, [&](QStringView rivi) {
        rivit += haettava.etsi(rivi) >= 0;
    });
    return rivit;
}

constexpr int palavereja = 100000;

} // namespace

// The text search for "palaveri", a word every one of 100 000 records holds, to its rows, by
// turns with a floor given the same store text and search text (A B A B, 11 rounds, the ratio of
// the medians).
template<class Lattia>
void palaverihakuVuorotellen(benchmark::State &state, Lattia lattia)
{
    const QString teksti = palaverit(palavereja);
    const QString haku = u"palaveri"_s;
    vuorotellen(
        state,
        [&] {
            return paivittaishaku::etsiTeksti(teksti, haku);
        },
        [&] {
            return lattia(teksti, haku);
        });
    state.counters["hits"] = double(paivittaishaku::etsiTeksti(teksti, haku).rivit.size());
}

// Against the scan that copies each hit piece out with its day's short date. The goal: at most
// 1.0 times the floor.
static void BM_SearchForAWordEveryRecordHoldsAgainstCopyingTheHits(benchmark::State &state)
{
    palaverihakuVuorotellen(state, kopioiOsumat);
}
BENCHMARK(BM_SearchForAWordEveryRecordHoldsAgainstCopyingTheHits)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// Against the scan that only tells which lines hold the word: how far the rows themselves are
// from the least a search reads.
static void BM_SearchForAWordEveryRecordHoldsAgainstALineScan(benchmark::State &state)
{
    palaverihakuVuorotellen(state, rivitJoissaOn);
}
BENCHMARK(BM_SearchForAWordEveryRecordHoldsAgainstALineScan)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// The search window over the same store, shown as it opens, with "palaveri" in its field.
struct Palaverihaku {
    Palaverihaku()
    {
        app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(palaverit(palavereja));
        ikkuna->show();
        ikkuna->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"palaveri"_s);
    }
    // "Etsi" pressed, to the list filled (the earlier search's rows taken away first) and painted.
    QPixmap etsi()
    {
        painike->click();
        QApplication::processEvents();
        return lista->grab();
    }
    App app;
    std::unique_ptr<EtsiPaivittaisTapahtumaIkkuna> ikkuna = std::make_unique<EtsiPaivittaisTapahtumaIkkuna>(app);
    QPushButton *painike = ikkuna->findChild<QPushButton *>(u"Painike0"_s);
    QTreeView *lista = ikkuna->findChild<QTreeView *>(u"ListBox1"_s);
};

// The search window's search as the user waits for it, by turns with the same floor as the
// search itself: the scan that copies each hit piece out with its day's short date. The goal: at
// most 1.2 times the floor.
static void BM_SearchWindowListsAWordEveryRecordHoldsAgainstCopyingTheHits(benchmark::State &state)
{
    Palaverihaku haku;
    haku.etsi();
    const QString teksti = haku.app.tapahtumavarasto.teksti();
    vuorotellen(
        state,
        [&] {
            return haku.etsi();
        },
        [&] {
            return kopioiOsumat(teksti, u"palaveri"_s);
        });
    state.counters["rows"] = haku.lista->model()->rowCount();
}
BENCHMARK(BM_SearchWindowListsAWordEveryRecordHoldsAgainstCopyingTheHits)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same window against the floor's rows put in a QTreeWidget of the list's size and columns
// the standard way (the earlier rows cleared first) and painted: how the list itself fares.
static void BM_SearchWindowListsAWordEveryRecordHoldsAgainstTreeWidget(benchmark::State &state)
{
    Palaverihaku haku;
    haku.etsi();
    QWidget pohja;
    pohja.resize(haku.ikkuna->size());
    auto *taulukko = new QTreeWidget(&pohja);
    taulukko->setColumnCount(3);
    taulukko->setColumnHidden(2, true);
    taulukko->setColumnWidth(0, 90);
    taulukko->setRootIsDecorated(false);
    taulukko->setFont(haku.lista->font());
    taulukko->header()->setSectionResizeMode(QHeaderView::Fixed);
    taulukko->header()->setStretchLastSection(false);
    taulukko->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    taulukko->setGeometry(haku.lista->geometry());
    pohja.show();
    const QString teksti = haku.app.tapahtumavarasto.teksti();
    const auto tayta = [&] {
        taulukko->clear();
        QList<QTreeWidgetItem *> rivit;
        for (const paivittaishaku::Osuma &o : kopioiOsumat(teksti, u"palaveri"_s)) {
            rivit.append(new QTreeWidgetItem(QStringList {o.paivays, o.sisalto, o.avain}));
        }
        taulukko->addTopLevelItems(rivit);
        QApplication::processEvents();
        return taulukko->grab();
    };
    tayta();
    vuorotellen(
        state,
        [&] {
            return haku.etsi();
        },
        tayta);
    state.counters["rows"] = haku.lista->model()->rowCount();
}
BENCHMARK(BM_SearchWindowListsAWordEveryRecordHoldsAgainstTreeWidget)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// Goal: two 20 000-record store files read, sorted and duplicate-marked within 300 ms.
static void BM_CompareReadsSortsAndMarksTwoStores(benchmark::State &state)
{
    const QString a = varasto(20000, 0);
    const QString b = varasto(20000, 7);
    for (auto _ : state) {
        QList<vertailurivit::Rivi> rivit = vertailurivit::lueTeksti(a);
        rivit += vertailurivit::lueTeksti(b);
        vertailurivit::lajittele(rivit);
        benchmark::DoNotOptimize(vertailurivit::merkitseDuplikaatit(rivit));
    }
}
BENCHMARK(BM_CompareReadsSortsAndMarksTwoStores)->Unit(benchmark::kMillisecond)->Iterations(5);

// Goal: a search for "1" over a 20 000-record store listed within 200 ms.
static void BM_SearchWindowListsHitsOfOne(benchmark::State &state)
{
    App app;
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(varasto(20000, 0));
    auto *ikkuna = new EtsiPaivittaisTapahtumaIkkuna(app);
    ikkuna->show();
    ikkuna->findChild<QLineEdit *>(u"EditField1"_s)->setText(u"1"_s);
    auto *etsi = ikkuna->findChild<QPushButton *>(u"Painike0"_s);
    for (auto _ : state) {
        etsi->click();
        ikkuna->findChild<QTreeView *>(u"ListBox1"_s)->grab();
    }
    delete ikkuna;
}
BENCHMARK(BM_SearchWindowListsHitsOfOne)->Unit(benchmark::kMillisecond)->Iterations(3);
