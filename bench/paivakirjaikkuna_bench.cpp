#include "kirjaintaitto.h"
#include "notes/muistiomuodot.h"
#include "notes/paivakirjaikkuna.h"
#include "notes/paivakirjasaannot.h"
#include "notes/paivakirjatietokanta.h"
#include "pitkateksti.h"
#include "platform/date.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "state/app.h"
#include "state/asciiheittomerkinmuunnos.h"
#include "vuorotellen.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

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

namespace
{

// The first 365 days of 2020 in the diary of ten years.
QList<platform::Date> vuodenPaivat()
{
    QList<platform::Date> paivat;
    platform::Date paiva(2020, 1, 1);
    for (int i = 0; i < 365; ++i, paiva.addDays(1)) {
        paivat << paiva;
    }
    return paivat;
}

// A PDF of the printer's own resolution, as the print dialog gives it, at most 600 dots an inch.
void pdfTulostimeen(QPrinter &tulostin, const QString &pdf)
{
    tulostin.setOutputFormat(QPrinter::PdfFormat);
    tulostin.setOutputFileName(pdf);
    tulostin.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
    platform::printing::limitResolution(tulostin, 600);
}

} // namespace

// A year of the diary printed to PDF, a day a page or more, against its floor: the same days'
// plain texts read in one query over one connection and drawn by QPainter in the same block and
// font, each day from a page of its own under its date. A B A B over 7 rounds. The goal: at most
// 3 times the floor.
static void BM_PrintAYearAgainstPainter(benchmark::State &state)
{
    const QString &tiedosto = paivakirjatiedosto();
    const QList<platform::Date> paivat = vuodenPaivat();
    const QString pdf = QDir::home().filePath(u"vuosi.pdf"_s);
    PaivakirjaIkkuna *ikkuna = avaa();
    App &app = sovellus();
    app.printteriAsetukset = platform::printing::layoutToText(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
    platform::printing::setHandler([&](platform::printing::Dialog, QPrinter &tulostin) {
        pdfTulostimeen(tulostin, pdf);
        return true;
    });
    const auto ohjelma = [&] {
        ikkuna->tulosta(paivat);
        return QFileInfo(pdf).size();
    };
    const auto lattia = [&] {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement kysely(tietokanta, "Select sqlpaiva,pelkkateksti from paivakirja WHERE sqlpaiva>=? AND sqlpaiva<=? ORDER BY sqlpaiva");
        kysely.bind(1, paivat.first().sqlDate().toStdString());
        kysely.bind(2, paivat.last().sqlDate().toStdString());
        QPrinter tulostin(QPrinter::HighResolution);
        pdfTulostimeen(tulostin, pdf);
        const QRect alue = platform::printing::pageRectDots(tulostin);
        const int tarkkuus = tulostin.resolution();
        const QRectF lohko(tarkkuus - 36, tarkkuus - 36, alue.width() - 2 * tarkkuus + 72, alue.height() - 2 * tarkkuus + 72);
        const double kerroin = platform::printing::units(tulostin);
        QFont otsikko(u"Helvetica"_s);
        otsikko.setPixelSize(14);
        const QFont leipa = platform::painting::smallSystemFont();
        QPainter p(&tulostin);
        bool ensimmainen = true;
        while (kysely.executeStep()) {
            if (!ensimmainen) {
                tulostin.newPage();
            }
            ensimmainen = false;
            p.save();
            p.translate(lohko.topLeft());
            p.scale(kerroin, kerroin);
            const QRectF sivu(0, 0, lohko.width() / kerroin, lohko.height() / kerroin);
            p.setFont(otsikko);
            p.drawText(sivu,
                Qt::TextSingleLine,
                paivakirjasaannot::pitkaPaiva(QDate::fromString(QString::fromStdString(kysely.getColumn(0).getString()), Qt::ISODate)));
            p.setFont(leipa);
            p.drawText(sivu.adjusted(0, 20, 0, 0),
                Qt::TextWordWrap,
                ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki(QString::fromStdString(kysely.getColumn(1).getString())));
            p.restore();
        }
        p.end();
        return QFileInfo(pdf).size();
    };
    vuorotellen(state, ohjelma, lattia);
    platform::printing::setHandler({});
    delete ikkuna;
    state.counters["days"] = double(paivat.size());
}
BENCHMARK(BM_PrintAYearAgainstPainter)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// A step to the next day in the diary of 3 650 days, with the month grid ("list" 0) or the list
// of days (1) shown, and the window painted, against a plain window showing the same: a text area
// filled with the day's stored text, read by its row over a connection kept open, under a field
// with its date, and with "floorLeftColumn" 1 what the diary shows beside it too, a
// QCalendarWidget choosing the day or a list of the 3 650 days choosing its row, and a status line
// with its count. A B A B over 41 rounds. The goal: at most 1.5 times the floor.
static void BM_DayStepAgainstPlainWindow(benchmark::State &state)
{
    const QString &tiedosto = paivakirjatiedosto();
    const bool lista = state.range(0) == 1;
    const bool vasenSarake = state.range(1) == 1;
    App &app = sovellus();
    app.PaivakirjanPagePanelArvo = state.range(0);
    PaivakirjaIkkuna *ikkuna = new PaivakirjaIkkuna(app);
    ikkuna->asetaTiedosto(tiedosto);
    ikkuna->show();
    ikkuna->activateWindow();
    QApplication::processEvents();
    ikkuna->AvaaTietue(platform::Date(2020, 6, 15));
    QApplication::processEvents();
    auto *seuraava = ikkuna->findChild<QPushButton *>(u"PushButtonSeuraavaanPaivaan"_s);

    QWidget tavallinen;
    tavallinen.resize(ikkuna->size());
    auto *paivays = new QLineEdit(&tavallinen);
    paivays->setGeometry(229, 44, 448, 65);
    auto *teksti = new QTextEdit(&tavallinen);
    teksti->setGeometry(229, 110, 449, 469);
    QCalendarWidget *kalenteri = nullptr;
    QTreeWidget *paivat = nullptr;
    QHash<QString, QTreeWidgetItem *> rivit;
    QLabel *tila = nullptr;
    if (vasenSarake) {
        tila = new QLabel(&tavallinen);
        tila->setGeometry(229, 580, 449, 16);
        if (lista) {
            paivat = new QTreeWidget(&tavallinen);
            paivat->setGeometry(8, 110, 203, 461);
            paivat->setColumnCount(3);
            paivat->setColumnHidden(0, true);
            paivat->setRootIsDecorated(false);
            const auto kaikki = Paivakirjatietokanta(tiedosto).paivat();
            QList<QTreeWidgetItem *> kohdat;
            for (const PaivakirjaPaiva &paiva : *kaikki) {
                kohdat << new QTreeWidgetItem(QStringList {paiva.sqlpaiva, paiva.sqlpaiva, QString::number(paiva.merkkeja)});
                rivit.insert(paiva.sqlpaiva, kohdat.last());
            }
            paivat->addTopLevelItems(kohdat);
        } else {
            kalenteri = new QCalendarWidget(&tavallinen);
            kalenteri->setGeometry(21, 110, 187, 187);
        }
    }
    tavallinen.show();
    QApplication::processEvents();
    SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement rivi(tietokanta, "Select tekstisisalto,pelkkateksti,pkpaiva from paivakirja WHERE ID=?");
    qint64 lattianId = 1630; // 2020-06-18 and on

    const auto ohjelma = [&] {
        seuraava->click();
        QApplication::processEvents();
        return ikkuna->avattuPaiva();
    };
    const auto lattia = [&] {
        rivi.reset();
        rivi.bind(1, static_cast<int64_t>(lattianId++));
        QString pkpaiva;
        if (rivi.executeStep()) {
            pkpaiva = QString::fromStdString(rivi.getColumn(2).getString());
            muistiomuodot::taytaDokumentti(
                QString::fromStdString(rivi.getColumn(0).getString()), QString::fromStdString(rivi.getColumn(1).getString()), *teksti->document());
        }
        const QDate paiva = QDate::fromString(pkpaiva.left(10), Qt::ISODate);
        paivays->setText(paivakirjasaannot::pitkaPaiva(paiva));
        if (kalenteri) {
            kalenteri->setSelectedDate(paiva);
        }
        if (paivat) {
            paivat->setCurrentItem(rivit.value(pkpaiva.left(10)));
        }
        if (tila) {
            tila->setText(QString::number(teksti->document()->characterCount() - 1));
        }
        QApplication::processEvents();
        return pkpaiva;
    };
    vuorotellen(state, ohjelma, lattia);
    delete ikkuna;
}
BENCHMARK(BM_DayStepAgainstPlainWindow)
    ->ArgNames({"list", "floorLeftColumn"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(41)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

namespace
{
// A diary of one day, 15.6.2020, that holds a million characters (taytaMiljoonallaMerkilla), stored
// as the window stores it.
QString pitkanPaivanTiedosto()
{
    const QString polku = QFileInfo(Paivakirjatietokanta::oletusTiedosto()).path() + u"/Pitka.ovdb"_s;
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    (void)Paivakirjatietokanta::luo(polku);
    QTextDocument dokumentti;
    taytaMiljoonallaMerkilla(dokumentti);
    const platform::Date paiva(2020, 6, 15);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement lisays(tietokanta, "insert into paivakirja(tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva,kirjauspv) values (?,?,?,?,?)");
    lisays.bind(1, muistiomuodot::tallennettavaTeksti(dokumentti).toStdString());
    lisays.bind(2, muistiomuodot::tallennettavaPelkkaTeksti(dokumentti).toStdString());
    lisays.bind(3, paiva.sqlDateTime().toStdString());
    lisays.bind(4, paiva.sqlDate().toStdString());
    lisays.bind(5, paiva.sqlDateTime().toStdString());
    lisays.exec();
    return polku;
}
} // namespace

// A key in the middle of a diary day of a million characters, the window painted, by turns with
// the same key in a plain QTextEdit of the same size, font and text (nappainLattiaaVasten): a
// caret move ("letter" 0, the right arrow) and a typed letter ("letter" 1, x). A B A B over 41
// rounds. The goal: a caret move at most 1.5 times the floor, a letter at most 2 times ("ratio",
// "cpu_ratio").
static void BM_KeyInALongDiaryDayAgainstTextEdit(benchmark::State &state)
{
    const QString tiedosto = pitkanPaivanTiedosto();
    auto *ikkuna = new PaivakirjaIkkuna(sovellus());
    ikkuna->asetaTiedosto(tiedosto);
    ikkuna->show();
    ikkuna->activateWindow();
    QApplication::processEvents();
    ikkuna->AvaaTietue(platform::Date(2020, 6, 15));
    QApplication::processEvents();
    auto *alue = ikkuna->findChild<QTextEdit *>(u"tekstikentta"_s);
    nappainLattiaaVasten(state, ikkuna, alue, ikkuna->findChild<QLabel *>(u"lukema_1"_s), state.range(0) != 0 ? Qt::Key_X : Qt::Key_Right);
    delete ikkuna;
}
BENCHMARK(BM_KeyInALongDiaryDayAgainstTextEdit)->ArgName("letter")->Arg(0)->Arg(1)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);
