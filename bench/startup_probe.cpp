// The programs that the start-up benchmark starts. Built three times: as an empty Qt main window
// (ORVELIA_TYHJA_IKKUNA), as the calendar window a user compares Orvelia's start with
// (ORVELIA_KALENTERI_IKKUNA: a QCalendarWidget with a menu bar of Orvelia's eight menus and a
// status line, of the size its arguments give) and as Orvelia itself. Each writes the monotonic
// moment at which its first window has been painted, and that window's size, to file descriptor 3
// and ends a second later (its peak memory then counts what the program reads after its first
// paint; ORVELIA_PROBE_IDLE_MS gives another wait), without saving anything, so that every run
// starts from the same home.
//
// Orvelia's form also makes the realistic homes of the benchmark: `--tee-koti N` fills the folders
// that XDG_CONFIG_HOME and XDG_DATA_HOME name, with a daily store of N records; `--tee-koti N muu`
// writes the same store in another writer's order.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

#if defined(ORVELIA_TYHJA_IKKUNA)
#include <QMainWindow>
#elif defined(ORVELIA_KALENTERI_IKKUNA)
#include <QCalendarWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#else
#include "app/sovellus.h"
#include "notes/muistiomuodot.h"
#include "notes/muistiosaannot.h"
#include "notes/muistiotietokanta.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/rtf.h"
#include "platform/textfile.h"
#include "prefs/preferences.h"
#include "state/aikaseuranta.h"
#include "state/app.h"
#include "state/erityispaivat.h"
#include "state/tarvolakyselyt.h"
#include "state/tehtavalista.h"
#include "store/tapahtumavarasto.h"
#include "tools/ohjelmaavaukset.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#endif

using namespace Qt::StringLiterals;

namespace
{

// Reports once the event loop has finished the paint that the first paint event belongs to, ahead
// of any work the program queued behind that paint (its own after-the-first-paint steps).
class EnsimmainenPiirto : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *olio, QEvent *tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Paint && !m_nahty) {
            m_nahty = true;
            if (olio->isWidgetType()) {
                m_koko = static_cast<QWidget *>(olio)->window()->size();
            }
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return QObject::eventFilter(olio, tapahtuma);
    }

    void customEvent(QEvent *) override
    {
        timespec hetki {};
        clock_gettime(CLOCK_MONOTONIC, &hetki);
        // The moment, and the size of the window painted first.
        const qint64 viesti[2] = {qint64(hetki.tv_sec) * 1'000'000'000 + hetki.tv_nsec, qint64(m_koko.width()) << 32 | quint32(m_koko.height())};
        [[maybe_unused]] const auto kirjoitettu = ::write(3, viesti, sizeof viesti);
        // The main thread's own time, steadier than the wall clock on a busy machine.
        if (qEnvironmentVariableIsSet("ORVELIA_PROBE_CPU")) {
            timespec oma {};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &oma);
            std::fprintf(stderr, "main thread cpu %.2f ms\n", oma.tv_sec * 1e3 + oma.tv_nsec / 1e6);
        }
        // The peak memory counts what the program does once its window is up, until it is idle:
        // a second, unless told otherwise.
        bool ok = false;
        const int odotus = qEnvironmentVariableIntValue("ORVELIA_PROBE_IDLE_MS", &ok);
        QTimer::singleShot(ok ? odotus : 1000, [] {
            // Where the memory goes, for a look by hand.
            if (const QByteArray kartta = qgetenv("ORVELIA_PROBE_SMAPS"); !kartta.isEmpty()) {
                QFile lahde(u"/proc/self/smaps"_s);
                QFile kohde(QString::fromLocal8Bit(kartta));
                if (lahde.open(QIODevice::ReadOnly) && kohde.open(QIODevice::WriteOnly)) {
                    kohde.write(lahde.readAll());
                }
            }
#if !defined(ORVELIA_TYHJA_IKKUNA) && !defined(ORVELIA_KALENTERI_IKKUNA)
            // A program that quits gives up its lock file; one left behind would have every later
            // run take over a crashed program's lock instead of starting as a user's next day does.
            QFile::remove(platform::folders::preferencesFile(u"Orvelia.lock"_s));
#endif
            ::_exit(0);
        });
    }

private:
    bool m_nahty = false;
    QSize m_koko;
};

#if !defined(ORVELIA_TYHJA_IKKUNA) && !defined(ORVELIA_KALENTERI_IKKUNA)

QString avainPaivasta(const platform::Date &paiva)
{
    return u"%1%2%3"_s.arg(paiva.year(), 4, 10, QChar(u'0')).arg(paiva.month(), 2, 10, QChar(u'0')).arg(paiva.day(), 2, 10, QChar(u'0'));
}

// A styled text as the memo and diary windows store it: a bold heading and a few paragraphs.
QTextDocument *tyylitelty(const QString &otsikko, int kappaleita)
{
    auto *dokumentti = new QTextDocument;
    QTextCursor kursori(dokumentti);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    kursori.insertText(otsikko, lihava);
    for (int i = 0; i < kappaleita; ++i) {
        kursori.insertBlock();
        kursori.insertText(u"Hyvää päivää, tänään käydään kaupassa ja haetaan maitoa, sitten kirjastoon ja illalla lenkille. "_s, QTextCharFormat());
    }
    return dokumentti;
}

// 10 000 memos of a few paragraphs, one in ten with a calendar note on a day around today.
bool teeMuistiot()
{
    const QString polku = Muistiotietokanta::oletusTiedosto();
    if (Muistiotietokanta::luo(polku) != Muistiotietokanta::Luonti::Luotu) {
        return false;
    }
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction siirto(tietokanta);
    SQLite::Statement lisays(tietokanta,
        "insert into memo(otsikko,kategoria,prioriteetti,tekstisisalto,pelkkateksti,lisatietoja,kirjauspv,muutospv) values (?,?,?,?,?,?,?,?)");
    QStringList idt;
    platform::Date paiva = platform::Date::now();
    paiva.addDays(-5000);
    for (int i = 1; i <= 10000; ++i) {
        // The stored forms of a hundred kinds of text, each made once.
        static std::array<std::pair<std::string, std::string>, 100> tekstit;
        auto &[tyylit, pelkka] = tekstit[size_t(i % 100)];
        if (tyylit.empty()) {
            const std::unique_ptr<QTextDocument> dokumentti(tyylitelty(u"Muistio %1"_s.arg(i % 100), 1 + i % 6));
            tyylit = muistiomuodot::tallennettavaTeksti(*dokumentti).toStdString();
            pelkka = muistiomuodot::tallennettavaPelkkaTeksti(*dokumentti).toStdString();
        }
        platform::Date merkinnanPaiva = platform::Date::now();
        merkinnanPaiva.addDays(i % 400 - 200);
        lisays.bind(1, u"Muistio %1"_s.arg(i).toStdString());
        lisays.bind(2, i % 3 ? "Koti" : "Työ");
        lisays.bind(3, i % 5 ? "Normaali" : "Kiireellinen");
        lisays.bind(4, tyylit);
        lisays.bind(5, pelkka);
        lisays.bind(6, i % 10 == 0 ? muistiosaannot::merkintaRivi(merkinnanPaiva, u"Muista muistio %1"_s.arg(i)).toStdString() : std::string());
        lisays.bind(7, paiva.sqlDateTime().toStdString());
        lisays.bind(8, paiva.sqlDateTime().toStdString());
        lisays.exec();
        lisays.reset();
        idt << QString::number(i);
        if (i % 2 == 0) {
            paiva.addDays(1);
        }
    }
    SQLite::Statement jarjestys(tietokanta, "update preferenssit set jarjestyssarja=? where ID=1");
    jarjestys.bind(1, muistiosaannot::jarjestysTekstiksi(idt).toStdString());
    jarjestys.exec();
    siirto.commit();
    return true;
}

// Ten years of diary, a day's page of a few paragraphs for every day.
bool teePaivakirja()
{
    const QString polku = Paivakirjatietokanta::oletusTiedosto();
    if (Paivakirjatietokanta::luo(polku) != Paivakirjatietokanta::Luonti::Luotu) {
        return false;
    }
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction siirto(tietokanta);
    SQLite::Statement lisays(tietokanta, "insert into paivakirja(tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva,kirjauspv) values (?,?,?,?,?)");
    platform::Date paiva = platform::Date::now();
    paiva.addDays(-3652);
    std::array<std::pair<std::string, std::string>, 50> tekstit;
    for (int i = 0; i < 3652; ++i) {
        auto &[tyylit, pelkka] = tekstit[size_t(i % 50)];
        if (tyylit.empty()) {
            const std::unique_ptr<QTextDocument> dokumentti(tyylitelty(u"Päivä %1"_s.arg(i % 50), 2 + i % 5));
            tyylit = muistiomuodot::tallennettavaTeksti(*dokumentti).toStdString();
            pelkka = muistiomuodot::tallennettavaPelkkaTeksti(*dokumentti).toStdString();
        }
        lisays.bind(1, tyylit);
        lisays.bind(2, pelkka);
        lisays.bind(3, paiva.sqlDateTime().toStdString());
        lisays.bind(4, paiva.sqlDate().toStdString());
        lisays.bind(5, paiva.sqlDateTime().toStdString());
        lisays.exec();
        lisays.reset();
        paiva.addDays(1);
    }
    siirto.commit();
    return true;
}

// 5 000 tasks with customers, categories and deadlines; one in five listed on a day of the
// calendars around today.
bool teeTehtavat()
{
    QList<ToDoItem> tehtavat;
    for (int i = 0; i < 5000; ++i) {
        ToDoItem t;
        t.idnumero = i;
        t.Nimi = u"Tehtävä %1"_s.arg(i);
        t.asiakas = u"Asiakas %1"_s.arg(i % 23);
        t.kategoria = u"Kategoria %1"_s.arg(i % 7);
        t.Sisalto = u"Kuvaus, jossa on muutama rivi.\nToinen rivi."_s;
        t.Valmis = i % 4 == 0;
        platform::Date luotu = platform::Date::now();
        luotu.addDays(-i / 2);
        t.luontiaika = luotu;
        if (i % 3 != 0) {
            platform::Date takaraja = luotu;
            takaraja.addDays(30);
            t.deadline = takaraja;
        }
        if (i % 5 == 0) {
            platform::Date kalenterissa = platform::Date::now();
            kalenterissa.addDays(i % 300 - 150);
            t.paivittaistapahtumiin = kalenterissa;
        }
        tehtavat << t;
    }
    return tehtavalista::kirjoita(tehtavalista::tallennusPolku(), tehtavat).onnistui;
}

// A user of ten years and more: `tietueita` days of one to three events (20 000 of them cover
// today), reminders on half of them, 500 special days and due dates, 1 000 day pictures, 500
// week notes, 10 000 memos, ten years of diary, 5 000 tasks, tracked moments and scheduled
// launches; the planner and the week window open at start, daily events shown in both. With
// `muuJarjestys` the daily store is as another writer (a sync tool, an import) leaves it: its
// records in no order of dates and each day's events in the reverse of the program's order.
int teeKoti(int tietueita, bool muuJarjestys)
{
    App app;
    app.AvaaKaynnistettaessaPaivyri = true;
    app.avaaKaynnistettaessaViikkokalenteri = true;
    app.paivittaisetPaivyriin = true;
    app.paivittaisetViikkoKaleen = true;
    if (!prefs::talletapreferenssit(app)) {
        return 2;
    }

    QStringList tietueet;
    tietueet.reserve(tietueita);
    platform::Date paiva = platform::Date::now();
    paiva.addDays(-15000);
    // A store larger than the days since 1 January 1900 starts there and covers today as well.
    if (tietueita > 15000) {
        paiva = platform::Date(std::max(1900, platform::Date::now().year() - tietueita * 3 / 4 / 365), 1, 1);
    }
    for (int i = 0; i < tietueita; ++i) {
        QString tietue = avainPaivasta(paiva) + u"¶"_s + (i % 7 == 0 ? u"Päivän viesti %1"_s.arg(i) : QString()) + u"¶"_s;
        const int muistutus = i % 2;
        tietue += u"09:00†Palaveri %1†%2†0†15†PT1H†a%1†"_s.arg(i).arg(muistutus);
        if (i % 3 != 0) {
            tietue += u"‡12:00†Lounas†0†0†0†PT0H45†b%1†"_s.arg(i);
        }
        if (i % 3 == 2) {
            tietue += u"‡16:30†Sali†%2†1†30†PT1H30†c%1|&h99CCFF†Kuvaus"_s.arg(i).arg(muistutus);
        }
        if (muuJarjestys) {
            const qsizetype tapahtumat = tietue.indexOf(u'¶', tietue.indexOf(u'¶') + 1) + 1;
            QStringList merkinnat = tietue.mid(tapahtumat).split(u'‡');
            std::reverse(merkinnat.begin(), merkinnat.end());
            tietue = tietue.left(tapahtumat) + merkinnat.join(u'‡');
        }
        tietueet << tietue;
        paiva.addDays(1);
    }
    if (muuJarjestys) {
        // Every line somewhere else, the same on every run.
        std::mt19937 sekoitin(61);
        std::shuffle(tietueet.begin(), tietueet.end(), sekoitin);
    }
    if (!platform::textfile::write(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()), tietueet.join(u'\n'))) {
        return 3;
    }

    QStringList erityiset;
    QStringList erapaivat;
    platform::Date erityinen = platform::Date::now();
    erityinen.addDays(-700);
    for (int i = 0; i < 500; ++i) {
        erityiset << erityinen.shortDate();
        erityinen.addDays(1);
        erapaivat << erityinen.shortDate();
        erityinen.addDays(2);
    }
    if (!platform::textfile::write(platform::folders::preferencesFile(store::erityisPaivienTiedosto()), erityiset.join(u'\n'))
        || !platform::textfile::write(platform::folders::preferencesFile(store::erapaivienTiedosto()), erapaivat.join(u'\n'))) {
        return 4;
    }

    AvaaPaivaTapahtumaKuvaTietokanta(app);
    try {
        SQLite::Database tietokanta(app.PaivaTapahtumaKuvaTietokantaTiedosto.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction siirto(tietokanta);
        SQLite::Statement kuvaLause(tietokanta, "INSERT INTO kuvat (kuva, paiva, kellonaika, maski) VALUES (?, ?, ?, ?)");
        QImage kuva(320, 200, QImage::Format_ARGB32);
        platform::Date kuvanPaiva = platform::Date::now();
        kuvanPaiva.addDays(-500);
        for (int i = 0; i < 1000; ++i) {
            kuva.fill(QColor::fromHsv(i % 360, 120, 220));
            QPainter(&kuva).drawText(20, 100, QString::number(i));
            kuvaLause.bind(1, tarvolaKyselyt::kuvaTallennettavaksi(kuva).toStdString());
            kuvaLause.bind(2, kuvanPaiva.sqlDate().toStdString());
            kuvaLause.bind(3, i % 24);
            kuvaLause.bind(4);
            kuvaLause.exec();
            kuvaLause.reset();
            kuvanPaiva.addDays(1);
        }
        SQLite::Statement tekstiLause(tietokanta, "INSERT INTO tekstit (teksti, paiva) VALUES (?, ?)");
        platform::Date maanantai = platform::Date::now();
        maanantai.addDays(-(maanantai.dayOfWeek() + 5) % 7 - 7 * 250);
        for (int i = 0; i < 500; ++i) {
            QTextDocument muistiinpano(u"Viikon %1 muistiinpanot: soita, maksa laskut, vie kirjat kirjastoon."_s.arg(i));
            tekstiLause.bind(1, platform::rtf::write(muistiinpano).toBase64().toStdString());
            tekstiLause.bind(2, maanantai.sqlDate().toStdString());
            tekstiLause.exec();
            tekstiLause.reset();
            maanantai.addDays(7);
        }
        siirto.commit();
        if (!teeMuistiot() || !teePaivakirja()) {
            return 6;
        }
    } catch (const SQLite::Exception &) {
        return 5;
    }
    if (!teeTehtavat()) {
        return 7;
    }

    // Moments counted from and to, two of them in the week window's banner, and launches of
    // every kind of repeat, none of them due today.
    for (int i = 0; i < 12; ++i) {
        AikaSeurantaLuokka seuranta;
        seuranta.Perusaika = u"%1-%2-15 12:00:00"_s.arg(2015 + i).arg(1 + i % 12, 2, 10, QChar(u'0'));
        seuranta.Nimi = u"Seuranta %1"_s.arg(i);
        seuranta.Esitystapa = i % 8;
        seuranta.ID = i + 1;
        seuranta.NaytaInfoTekstina = i < 2;
        app.Seurannat << seuranta;
    }
    for (int i = 0; i < 12; ++i) {
        AjastusKaynnistysLuokka ajastus;
        platform::Date seuraava = platform::Date::now();
        seuraava.addDays(2 + i);
        ajastus.LisaaKohde(seuraava, u"/usr/bin/true"_s, QString(), i % 5);
        ajastus.ID = i + 1;
        app.OhjelmaAjastukset << ajastus;
    }
    if (!aikaseuranta::tallennaAikaseurannat(app) || !ohjelmaavaukset::tallennaOhjelmakaynnistykset(app)) {
        return 8;
    }
    // As any earlier run of the program leaves the file.
    luoPaivaKuvaHakemistot(app);
    return 0;
}

#endif

} // namespace

int main(int argc, char *argv[])
{
#if defined(ORVELIA_TYHJA_IKKUNA)
    QApplication sovellus(argc, argv);
    EnsimmainenPiirto piirto;
    sovellus.installEventFilter(&piirto);
    QMainWindow ikkuna;
    ikkuna.show();
    return sovellus.exec();
#elif defined(ORVELIA_KALENTERI_IKKUNA)
    QApplication sovellus(argc, argv);
    EnsimmainenPiirto piirto;
    sovellus.installEventFilter(&piirto);
    QMainWindow ikkuna;
    ikkuna.setCentralWidget(new QCalendarWidget);
    // The menus of Orvelia's menu bar, each with a few items.
    for (const QString &nimi : {u"Arkisto"_s, u"Muokkaa"_s, u"Sisältö"_s, u"Työkalut"_s, u"Siirry"_s, u"Muotoilu"_s, u"Ikkuna"_s, u"Ohje"_s}) {
        QMenu *valikko = ikkuna.menuBar()->addMenu(nimi);
        for (int i = 1; i <= 8; ++i) {
            valikko->addAction(nimi + u' ' + QString::number(i));
        }
    }
    ikkuna.statusBar()->showMessage(u"Tänään"_s);
    if (argc > 2) {
        ikkuna.resize(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt());
    }
    ikkuna.show();
    return sovellus.exec();
#else
    if (argc > 2 && qstrcmp(argv[1], "--tee-koti") == 0) {
        QApplication sovellus(argc, argv);
        QApplication::setApplicationName(u"Orvelia"_s);
        QApplication::setOrganizationName(u"norrvik"_s);
        return teeKoti(QByteArray(argv[2]).toInt(), argc > 3 && qstrcmp(argv[3], "muu") == 0);
    }
    Sovellus sovellus(argc, argv);
    EnsimmainenPiirto piirto;
    sovellus.installEventFilter(&piirto);
    return sovellus.aja();
#endif
}
