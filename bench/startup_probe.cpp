// The programs that the start-up benchmark starts. Built twice: as an empty Qt main window
// (ORVELIA_TYHJA_IKKUNA) and as Orvelia itself. Each writes the monotonic moment at which its first
// window has been painted to file descriptor 3 and ends there, without saving anything, so that
// every run starts from the same home.
//
// Orvelia's form also makes the realistic home of the benchmark: `--tee-koti` fills the folders
// that XDG_CONFIG_HOME and XDG_DATA_HOME name.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

#ifdef ORVELIA_TYHJA_IKKUNA
#include <QMainWindow>
#else
#include "app/app.h"
#include "app/sovellus.h"
#include "app/tarvolakyselyt.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/rtf.h"
#include "platform/textfile.h"
#include "prefs/preferences.h"
#include "store/erityispaivat.h"
#include "store/tapahtumavarasto.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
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
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return QObject::eventFilter(olio, tapahtuma);
    }

    void customEvent(QEvent *) override
    {
        timespec hetki {};
        clock_gettime(CLOCK_MONOTONIC, &hetki);
        const qint64 ns = qint64(hetki.tv_sec) * 1'000'000'000 + hetki.tv_nsec;
        [[maybe_unused]] const auto kirjoitettu = ::write(3, &ns, sizeof ns);
        // The main thread's own time, steadier than the wall clock on a busy machine.
        if (qEnvironmentVariableIsSet("ORVELIA_PROBE_CPU")) {
            timespec oma {};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &oma);
            std::fprintf(stderr, "main thread cpu %.2f ms\n", oma.tv_sec * 1e3 + oma.tv_nsec / 1e6);
        }
        // Where the memory goes, for a look by hand.
        if (const QByteArray kartta = qgetenv("ORVELIA_PROBE_SMAPS"); !kartta.isEmpty()) {
            QFile lahde(u"/proc/self/smaps"_s);
            QFile kohde(QString::fromLocal8Bit(kartta));
            if (lahde.open(QIODevice::ReadOnly) && kohde.open(QIODevice::WriteOnly)) {
                kohde.write(lahde.readAll());
            }
        }
        ::_exit(0);
    }

private:
    bool m_nahty = false;
};

#ifndef ORVELIA_TYHJA_IKKUNA

QString avainPaivasta(const platform::Date &paiva)
{
    return u"%1%2%3"_s.arg(paiva.year(), 4, 10, QChar(u'0')).arg(paiva.month(), 2, 10, QChar(u'0')).arg(paiva.day(), 2, 10, QChar(u'0'));
}

// A user of ten years and more: 20 000 days of one to three events, reminders on half of them,
// 500 special days and due dates, 1 000 day pictures and 500 week notes; the planner and the week
// window open at start, daily events shown in both.
int teeKoti()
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
    tietueet.reserve(20000);
    platform::Date paiva = platform::Date::now();
    paiva.addDays(-15000);
    for (int i = 0; i < 20000; ++i) {
        QString tietue = avainPaivasta(paiva) + u"¶"_s + (i % 7 == 0 ? u"Päivän viesti %1"_s.arg(i) : QString()) + u"¶"_s;
        const int muistutus = i % 2;
        tietue += u"09:00†Palaveri %1†%2†0†15†PT1H†a%1†"_s.arg(i).arg(muistutus);
        if (i % 3 != 0) {
            tietue += u"‡12:00†Lounas†0†0†0†PT0H45†b%1†"_s.arg(i);
        }
        if (i % 3 == 2) {
            tietue += u"‡16:30†Sali†%2†1†30†PT1H30†c%1|&h99CCFF†Kuvaus"_s.arg(i).arg(muistutus);
        }
        tietueet << tietue;
        paiva.addDays(1);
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
    } catch (const SQLite::Exception &) {
        return 5;
    }
    // As any earlier run of the program leaves the file.
    luoPaivaKuvaHakemistot(app);
    return 0;
}

#endif

} // namespace

int main(int argc, char *argv[])
{
#ifdef ORVELIA_TYHJA_IKKUNA
    QApplication sovellus(argc, argv);
    EnsimmainenPiirto piirto;
    sovellus.installEventFilter(&piirto);
    QMainWindow ikkuna;
    ikkuna.show();
    return sovellus.exec();
#else
    if (argc > 1 && qstrcmp(argv[1], "--tee-koti") == 0) {
        QApplication sovellus(argc, argv);
        QApplication::setApplicationName(u"Orvelia"_s);
        QApplication::setOrganizationName(u"norrvik"_s);
        return teeKoti();
    }
    Sovellus sovellus(argc, argv);
    EnsimmainenPiirto piirto;
    sovellus.installEventFilter(&piirto);
    return sovellus.aja();
#endif
}
