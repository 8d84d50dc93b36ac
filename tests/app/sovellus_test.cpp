#include "app/sovellus.h"

#include "common/fifo.h"
#include "common/messages.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "notes/muistiohaku.h"
#include "notes/muistiotietokanta.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/folders.h"
#include "platform/instance.h"
#include "platform/textfile.h"
#include "prefs/preferences.h"
#include "prefs/preferenssimoduli.h"
#include "state/aikaseuranta.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/app.h"
#include "state/erityispaivat.h"
#include "state/tarvolakyselyt.h"
#include "state/tehtavalista.h"
#include "store/merkkipaivamoduli.h"
#include "store/tapahtumavarasto.h"
#include "tools/sarjaajastintietokanta.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>

using namespace Qt::StringLiterals;
using testing_support::waitFor;

// These tests run the program as processes of their own (ORVELIA_TESTIKAYNNISTYS), each on
// the test's fresh home and on a session bus of the test's own.

namespace
{
constexpr int aloitusMs = 30000;
const QString nimi = platform::Instance::defaultService();
const QByteArray eiVastaa = "dialogi: Orvelia on jo käynnissä, mutta se ei vastaa.";
const QByteArray muualla = "dialogi: Orvelia on jo käynnissä tämän käyttäjän tiedostoilla toisessa istunnossa, jota tämä käynnistys ei tavoita.\n"
                           "selitys: Se voi olla käynnissä toisella kirjautumisella tai toisella koneella. Mitään ei avattu toista kertaa";

// A session bus of the test's own, so that the program's own name is free on it.
class Vayla
{
public:
    Vayla()
    {
        m_daemon.setProgram(u"dbus-daemon"_s);
        m_daemon.setArguments({u"--session"_s, u"--nofork"_s, u"--print-address"_s});
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000)) {
            return;
        }
        waitFor(
            [this] {
                return m_daemon.canReadLine() || m_daemon.state() == QProcess::NotRunning;
            },
            10000);
        osoite = QString::fromUtf8(m_daemon.readLine().trimmed());
        static int n = 0;
        m_yhteys = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(osoite, u"testin-vayla-%1"_s.arg(++n)));
    }
    ~Vayla()
    {
        if (m_yhteys) {
            QDBusConnection::disconnectFromBus(m_yhteys->name());
        }
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    Vayla(const Vayla &) = delete;
    Vayla &operator=(const Vayla &) = delete;

    [[nodiscard]] bool kaytossa() const
    {
        return m_yhteys && m_yhteys->isConnected();
    }
    // True once the program owns its name on this bus and its event loop answers there.
    [[nodiscard]] bool ohjelmaVastaa() const
    {
        if (!waitFor(
                [this] {
                    return m_yhteys->interface()->isServiceRegistered(nimi).value();
                },
                aloitusMs)) {
            return false;
        }
        QDBusMessage kutsu = QDBusMessage::createMethodCall(nimi, platform::Instance::objectPath(nimi), u"org.freedesktop.Application"_s, u"Activate"_s);
        kutsu << QVariantMap();
        return m_yhteys->call(kutsu, QDBus::BlockWithGui, aloitusMs).type() == QDBusMessage::ReplyMessage;
    }

    QString osoite;

private:
    QProcess m_daemon;
    std::unique_ptr<QDBusConnection> m_yhteys;
};

// An X server of the test's own, on a display that it picks itself.
class Naytto
{
public:
    Naytto()
    {
        m_palvelin.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (!m_palvelin.waitForStarted(5000)) {
            return;
        }
        waitFor(
            [this] {
                return m_palvelin.canReadLine() || m_palvelin.state() == QProcess::NotRunning;
            },
            aloitusMs);
        const QByteArray numero = m_palvelin.readLine().trimmed();
        if (!numero.isEmpty()) {
            nimi = u':' + QString::fromLatin1(numero);
        }
    }
    ~Naytto()
    {
        lopeta();
    }
    Naytto(const Naytto &) = delete;
    Naytto &operator=(const Naytto &) = delete;

    // As a session that closes without asking ends it, under the programs that use it.
    void lopeta()
    {
        if (m_palvelin.state() != QProcess::NotRunning) {
            m_palvelin.terminate();
            m_palvelin.waitForFinished(5000);
        }
    }

    // ":<number>"; empty when the server did not start.
    QString nimi;

private:
    QProcess m_palvelin;
};

// One start of the program; its standard output holds the texts of its message boxes.
class Kaynnistys
{
public:
    // With `kello`, the program's clock starts at that moment (an ISO date and time); `argumentit`
    // are those of its command line. With `naytto` (an X display), it runs there.
    Kaynnistys(
        const Vayla &vayla, const QByteArray &dialogit = "vastaa", const QString &kello = {}, const QStringList &argumentit = {}, const QString &naytto = {})
    {
        QProcessEnvironment ymparisto = QProcessEnvironment::systemEnvironment();
        ymparisto.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, vayla.osoite);
        ymparisto.insert(u"QT_QPA_PLATFORM"_s, naytto.isEmpty() ? u"offscreen"_s : u"xcb"_s);
        if (!naytto.isEmpty()) {
            ymparisto.insert(u"DISPLAY"_s, naytto);
        }
        ymparisto.insert(u"ORVELIA_TESTI_DIALOGIT"_s, QString::fromLatin1(dialogit));
        if (!kello.isEmpty()) {
            ymparisto.insert(u"ORVELIA_TESTI_KELLO"_s, kello);
        }
        m_prosessi.setProcessEnvironment(ymparisto);
        m_prosessi.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prosessi.start(QStringLiteral(ORVELIA_TESTIKAYNNISTYS), argumentit);
        m_prosessi.waitForStarted(aloitusMs);
    }
    ~Kaynnistys()
    {
        // A process a failed test left running is not left behind.
        if (m_prosessi.state() != QProcess::NotRunning) {
            ::kill(pid(), SIGCONT);
            m_prosessi.kill();
            m_prosessi.waitForFinished(5000);
        }
    }
    Kaynnistys(const Kaynnistys &) = delete;
    Kaynnistys &operator=(const Kaynnistys &) = delete;

    [[nodiscard]] qint64 pid() const
    {
        return m_prosessi.processId();
    }
    void signaali(int signaali) const
    {
        ::kill(pid_t(pid()), signaali);
    }
    [[nodiscard]] bool odotaTulostetta(const QByteArray &teksti, int ms = aloitusMs)
    {
        return waitFor(
                   [&] {
                       return tuloste().contains(teksti) || m_prosessi.state() == QProcess::NotRunning;
                   },
                   ms)
            && tuloste().contains(teksti);
    }
    // True when the program ended within the time.
    [[nodiscard]] bool odotaLoppua(int ms = aloitusMs)
    {
        return waitFor(
            [this] {
                return m_prosessi.state() == QProcess::NotRunning;
            },
            ms);
    }
    // A line to the program's standard input (see testikaynnistys.cpp).
    void kirjoita(const QByteArray &rivi)
    {
        m_prosessi.write(rivi + '\n');
        m_prosessi.waitForBytesWritten(5000);
    }
    // Writes the commands one by one, each key typed ("nappaile") waited for until the program
    // says it is in. False when one never came.
    [[nodiscard]] bool kirjoitaOdottaen(const QByteArrayList &komennot)
    {
        for (const QByteArray &komento : komennot) {
            kirjoita(komento);
            if (komento.startsWith("nappaile ") && !odotaTulostetta("näppäilty " + komento.split(' ').value(1))) {
                return false;
            }
        }
        return true;
    }
    [[nodiscard]] int paluuarvo() const
    {
        return m_prosessi.exitStatus() == QProcess::NormalExit ? m_prosessi.exitCode() : -1;
    }
    QByteArray tuloste()
    {
        m_tuloste += m_prosessi.readAllStandardOutput();
        return m_tuloste;
    }

private:
    QProcess m_prosessi;
    QByteArray m_tuloste;
};

QString asetuskansio()
{
    return testing_support::home() + u"/config/Orvelia"_s;
}

QString asetukset()
{
    return asetuskansio() + u"/Orvelia7Pref"_s;
}

QString lukko()
{
    return asetuskansio() + u"/Orvelia.lock"_s;
}

// Every file of the program's folders with its bytes.
QMap<QString, QByteArray> tiedostot()
{
    QMap<QString, QByteArray> kaikki;
    for (const QString &kansio : {u"/config"_s, u"/data"_s}) {
        QDirIterator tiedostot(testing_support::home() + kansio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (tiedostot.hasNext()) {
            QFile tiedosto(tiedostot.next());
            kaikki.insert(tiedosto.fileName(), tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray("?"));
        }
    }
    return kaikki;
}

// True once the program's files have stayed as they are for a second: a running program has
// made what it makes at its start.
bool tiedostotAsettuvat()
{
    QMap<QString, QByteArray> edelliset = tiedostot();
    QElapsedTimer vakaana;
    vakaana.start();
    return waitFor(
        [&] {
            QMap<QString, QByteArray> nyt = tiedostot();
            if (nyt != edelliset) {
                edelliset = std::move(nyt);
                vakaana.restart();
            }
            return vakaana.elapsed() >= 1000;
        },
        aloitusMs);
}

// Empties the program's folders, for the next case of a table.
void tyhjennaKansiot()
{
    for (const QString &kansio : {u"/config"_s, u"/data"_s}) {
        ASSERT_TRUE(QDir(testing_support::home() + kansio).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(testing_support::home() + kansio));
    }
}

// The program has ended leaving every file as it was, and its lock gone.
void odotaEnnallaanIlmanLukkoa(QMap<QString, QByteArray> ennen)
{
    EXPECT_FALSE(QFile::exists(lukko()));
    ennen.remove(lukko());
    const QMap<QString, QByteArray> jalkeen = tiedostot();
    EXPECT_EQ(jalkeen.keys(), ennen.keys());
    for (auto it = ennen.cbegin(); it != ennen.cend(); ++it) {
        EXPECT_TRUE(jalkeen.value(it.key()) == it.value()) << "changed: " << it.key().toStdString();
    }
}

// A file where the support folder should be: the day-picture and series-timer databases cannot be
// made, which the program says in its start's notice, once its first window stands.
void tukikansioTiedostoksi()
{
    const QString kansio = platform::folders::support();
    ASSERT_TRUE(QDir().rmdir(kansio));
    QFile este(kansio);
    ASSERT_TRUE(este.open(QIODevice::WriteOnly));
}

// How the start's one notice begins when it tells of more than one thing.
const QByteArray kaynnistyksenIlmoitus = "dialogi: Käynnistys ei sujunut kaikilta osin.";

// The desktop's notification server on a bus of the test's own: it takes every notification and
// keeps its title.
class Ilmoituspalvelin : public QDBusVirtualObject
{
public:
    explicit Ilmoituspalvelin(const Vayla &vayla)
        : m_yhteys(QDBusConnection::connectToBus(vayla.osoite, u"ilmoituspalvelin"_s))
    {
        m_yhteys.registerVirtualObject(u"/org/freedesktop/Notifications"_s, this);
        m_yhteys.registerService(u"org.freedesktop.Notifications"_s);
    }
    ~Ilmoituspalvelin() override
    {
        m_yhteys.unregisterService(u"org.freedesktop.Notifications"_s);
        m_yhteys.unregisterObject(u"/org/freedesktop/Notifications"_s);
        QDBusConnection::disconnectFromBus(u"ilmoituspalvelin"_s);
    }
    Ilmoituspalvelin(const Ilmoituspalvelin &) = delete;
    Ilmoituspalvelin &operator=(const Ilmoituspalvelin &) = delete;

    QString introspect(const QString &) const override
    {
        return {};
    }
    bool handleMessage(const QDBusMessage &viesti, const QDBusConnection &yhteys) override
    {
        if (viesti.member() == u"GetCapabilities"_s) {
            yhteys.send(viesti.createReply(QVariant(QStringList {u"body"_s})));
        } else if (viesti.member() == u"Notify"_s) {
            otsikot << viesti.arguments().value(3).toString();
            yhteys.send(viesti.createReply(QVariant::fromValue(uint(otsikot.size()))));
        } else {
            yhteys.send(viesti.createReply());
        }
        return true;
    }

    // True once the name is free on the bus, the notifications sent before it having come.
    [[nodiscard]] bool odotaPoistumista(const QString &palvelu)
    {
        return waitFor(
            [&] {
                return !m_yhteys.interface()->isServiceRegistered(palvelu).value();
            },
            aloitusMs);
    }

    QStringList otsikot;

private:
    QDBusConnection m_yhteys;
};

// An ending of a run: a signal, the Quit command, the display's end.
struct Loppu {
    const char *name;
    std::function<void(Kaynnistys &, Naytto &)> lopeta;
};
const Loppu sigterm {"SIGTERM", [](Kaynnistys &ohjelma, Naytto &) {
                         ohjelma.signaali(SIGTERM);
                     }};
const Loppu sighup {"SIGHUP", [](Kaynnistys &ohjelma, Naytto &) {
                        ohjelma.signaali(SIGHUP);
                    }};
const Loppu lopetusKomento {"the Quit command", [](Kaynnistys &ohjelma, Naytto &) {
                                ohjelma.kirjoita("lopeta");
                            }};
const Loppu nayttoPoissa {"the display gone", [](Kaynnistys &, Naytto &naytto) {
                              naytto.lopeta();
                          }};

#define VAATII_VAYLAN(vayla)                                                                                                                                   \
    if (!(vayla).kaytossa()) {                                                                                                                                 \
        GTEST_SKIP() << "no dbus-daemon for a bus of the test's own";                                                                                          \
    }
} // namespace

TEST(Sovellus, ASecondStartNeverRunsOnTheFilesOfOneThatDoesNotAnswer)
{
    struct Case {
        const char *name;
        bool samaVayla;
        bool pysaytetty; // the first is stopped: it answers nothing
        QByteArray kerrottu;
    };
    // Busy: it holds the name but answers nothing within the time, and the second is told so. On
    // another bus (another session on the same home) the second gets the name, only the lock keeps
    // it off the files, and it is told that the first runs where it cannot reach it, answering or not.
    const Case cases[] = {
        {"busy on the same bus", true, true, eiVastaa},
        {"answering on another bus", false, false, muualla},
        {"busy on another bus", false, true, muualla},
    };
    Vayla vayla;
    Vayla toinenVayla;
    VAATII_VAYLAN(vayla);
    VAATII_VAYLAN(toinenVayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Kaynnistys ensimmainen(vayla);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        EXPECT_TRUE(QFile::exists(lukko()));
        if (c.pysaytetty) {
            ensimmainen.signaali(SIGSTOP);
        } else {
            // The databases it makes once it runs are made before the second comes.
            ASSERT_TRUE(tiedostotAsettuvat());
        }
        const auto ennen = tiedostot();

        Kaynnistys toinen(c.samaVayla ? vayla : toinenVayla);
        ASSERT_TRUE(toinen.odotaLoppua());
        const QByteArray tuloste = toinen.tuloste();
        EXPECT_TRUE(tuloste.contains(c.kerrottu)) << tuloste.toStdString();
        EXPECT_EQ(tuloste.count("dialogi: "), 1) << tuloste.toStdString();
        EXPECT_EQ(toinen.paluuarvo(), 1);
        EXPECT_EQ(tiedostot(), ennen);
        if (!c.pysaytetty) {
            EXPECT_TRUE(vayla.ohjelmaVastaa()) << "the first runs on, untouched";
        }

        // The first goes on and quits, saving, and leaves the files free.
        ensimmainen.signaali(SIGCONT);
        ensimmainen.signaali(SIGTERM);
        ASSERT_TRUE(ensimmainen.odotaLoppua());
        EXPECT_EQ(ensimmainen.paluuarvo(), 0);
        EXPECT_TRUE(QFile::exists(asetukset()));
        EXPECT_FALSE(QFile::exists(lukko()));
    }
}

// An option the program does not know is told on standard error, as command-line programs do,
// and nothing starts: no window, no lock, no document dropped without a word.
TEST(Sovellus, AnUnknownOptionIsToldAndNothingStarts)
{
    QProcess ohjelma;
    QProcessEnvironment ymparisto = QProcessEnvironment::systemEnvironment();
    ymparisto.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    ohjelma.setProcessEnvironment(ymparisto);
    ohjelma.start(QStringLiteral(ORVELIA_TESTIKAYNNISTYS), {u"-platform"_s, u"offscreen"_s, u"-viiva.ics"_s});
    ASSERT_TRUE(ohjelma.waitForFinished(aloitusMs));
    EXPECT_EQ(ohjelma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ohjelma.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(ohjelma.readAllStandardError()).contains(u"orvelia: tuntematon valitsin ”-viiva.ics”\n"_s));
    EXPECT_TRUE(ohjelma.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(QFile::exists(lukko()));
}

// A folder or a FIFO at the lock file's path: the start says what is there and where, and ends at
// once, without waiting at the FIFO and without telling of a running program that does not
// answer; what is there is left as it is.
TEST(Sovellus, AStartWhereTheLockFileIsNoFileSaysWhatIsThereAndEnds)
{
    struct Case {
        const char *name;
        std::function<bool()> tee;
        QByteArray onPaikalla;
    };
    const Case cases[] = {
        {"a folder",
            [] {
                return QDir().mkpath(lukko());
            },
            "kansio"},
        {"a FIFO",
            [] {
                return ::mkfifo(QFile::encodeName(lukko()).constData(), 0600) == 0;
            },
            "nimetty putki (FIFO)"},
        {"a symbolic link leading nowhere",
            [] {
                return QFile::link(testing_support::home() + u"/poissa"_s, lukko());
            },
            "symbolinen linkki"},
    };
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(asetuskansio()));
        ASSERT_TRUE(c.tee());
        Kaynnistys ohjelma(vayla);
        ASSERT_TRUE(ohjelma.odotaLoppua(10000)) << "the start waits";
        EXPECT_EQ(ohjelma.paluuarvo(), 1);
        const QByteArray tuloste = ohjelma.tuloste();
        EXPECT_TRUE(tuloste.contains(QByteArray("dialogi: Orveliaa ei voitu käynnistää: lukitustiedoston paikalla on " + c.onPaikalla + ".")))
            << tuloste.toStdString();
        EXPECT_TRUE(tuloste.contains(QByteArray("selitys: Tiedosto: " + QFile::encodeName(QDir::toNativeSeparators(lukko())) + " | ")))
            << tuloste.toStdString();
        EXPECT_FALSE(tuloste.contains(eiVastaa));
        EXPECT_FALSE(QFileInfo(lukko()).isFile());
        EXPECT_FALSE(QFile::exists(asetukset()));
        ASSERT_TRUE(QDir(lukko()).exists() ? QDir(lukko()).removeRecursively() : QFile::remove(lukko()));
    }
}

// A lock file the program may not open (no holder can be read from it, nor can it be taken over):
// the start says so and where, as of anything else at that path, and ends; it never tells of a
// running program that does not answer, which no try again would change.
TEST(Sovellus, AStartWhereTheLockFileCannotBeOpenedSaysSoAndEnds)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not keep root from a file";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    ASSERT_TRUE(QDir().mkpath(asetuskansio()));
    {
        QFile tiedosto(lukko());
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write("12345\norvelia\n\n");
    }
    ASSERT_TRUE(QFile::setPermissions(lukko(), {}));
    Kaynnistys ohjelma(vayla);
    ASSERT_TRUE(ohjelma.odotaLoppua(10000));
    EXPECT_EQ(ohjelma.paluuarvo(), 1);
    const QByteArray tuloste = ohjelma.tuloste();
    EXPECT_TRUE(tuloste.contains("dialogi: Orveliaa ei voitu käynnistää: lukitustiedoston paikalla on tiedosto, jota Orvelialla ei ole oikeutta avata."))
        << tuloste.toStdString();
    EXPECT_TRUE(tuloste.contains(QByteArray("selitys: Tiedosto: " + QFile::encodeName(QDir::toNativeSeparators(lukko())) + " | "))) << tuloste.toStdString();
    EXPECT_FALSE(tuloste.contains(eiVastaa));
    EXPECT_FALSE(QFile::exists(asetukset()));
    ASSERT_TRUE(QFile::remove(lukko()));
}

// A second start while the first shows why it cannot run (a FIFO at the lock file's path, its
// message waiting for the user) is not handed to the first, which ends without its request: it
// finds the same and tells it itself, with a document given or without.
TEST(Sovellus, ASecondStartWhileTheFirstCannotRunTellsWhyItself)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    ASSERT_TRUE(QDir().mkpath(asetuskansio()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(lukko()).constData(), 0600), 0);
    const QByteArray eiTiedosto = "dialogi: Orveliaa ei voitu käynnistää: lukitustiedoston paikalla on nimetty putki (FIFO).";
    Kaynnistys ensimmainen(vayla, "odota");
    ASSERT_TRUE(ensimmainen.odotaTulostetta(eiTiedosto));
    for (const QStringList &argumentit : {QStringList {testing_support::home() + u"/ev.ics"_s}, QStringList {}}) {
        SCOPED_TRACE(argumentit.isEmpty() ? "activated" : "with a document");
        Kaynnistys toinen(vayla, "vastaa", {}, argumentit);
        ASSERT_TRUE(toinen.odotaLoppua(10000));
        EXPECT_EQ(toinen.paluuarvo(), 1);
        EXPECT_TRUE(toinen.tuloste().contains(eiTiedosto)) << toinen.tuloste().toStdString();
    }
    ensimmainen.signaali(SIGTERM);
    ASSERT_TRUE(ensimmainen.odotaLoppua());
    EXPECT_EQ(ensimmainen.paluuarvo(), 1);
    EXPECT_FALSE(QFileInfo(lukko()).isFile());
    EXPECT_FALSE(QFile::exists(asetukset()));
    ASSERT_TRUE(QFile::remove(lukko()));
}

TEST(Sovellus, TheLockOfAProgramThatWasKilledIsTakenOver)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    {
        Kaynnistys kaatuva(vayla);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        kaatuva.signaali(SIGKILL);
        ASSERT_TRUE(kaatuva.odotaLoppua());
    }
    ASSERT_TRUE(QFile::exists(lukko()));

    Kaynnistys seuraava(vayla);
    ASSERT_TRUE(vayla.ohjelmaVastaa());
    QFile lukkotiedosto(lukko());
    ASSERT_TRUE(lukkotiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(lukkotiedosto.readLine().trimmed().toLongLong(), seuraava.pid());
    seuraava.signaali(SIGTERM);
    ASSERT_TRUE(seuraava.odotaLoppua());
    EXPECT_EQ(seuraava.paluuarvo(), 0);
}

// What the start refuses is told once its first window stands, in one notice over it that waits
// for nobody: with a named pipe at the due dates' name the planner comes within seconds, then the
// notice naming the file, and a signal ends the program while the notice is open. With a named
// pipe at every store's name the start reads, its one notice names each, the toolbars' lock by its
// own name, and the to-do list, read on a thread, too.
TEST(Sovellus, TheStartsRefusalsAreOneNoticeOverItsFirstWindowThatWaitsForNobody)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Naytto naytto;
    ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
    const QString erapaivat = platform::folders::preferencesFile(store::erapaivienTiedosto());
    const QString tehtavat = tehtavalista::tallennusPolku();
    const QStringList kaikki = {
        asetukset(),
        platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi()),
        platform::folders::preferencesFile(store::Merkkipaivamoduli::tiedostonNimi()),
        platform::folders::preferencesFile(store::erityisPaivienTiedosto()),
        erapaivat,
        aikaseuranta::tiedostonPolku(),
        platform::folders::supportFile(u"OrveliaOhjelmaavaukset.txt"_s),
        platform::folders::preferencesFile(u"Toolbars.ini.lock"_s),
        platform::folders::supportFile(Muistiotietokanta::tiedostonNimi()),
        platform::folders::supportFile(u"OrveliaSarjaAjastus.ovsadb"_s),
        platform::folders::supportFile(u"OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s),
        tehtavat,
    };
    const struct {
        const char *nimi;
        QStringList putket;
    } tapaukset[] = {
        {"the due dates", {erapaivat}},
        {"every store", kaikki},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        ASSERT_TRUE(QDir().mkpath(asetuskansio()) && QDir().mkpath(platform::folders::support()));
        std::list<NotAFile> putket;
        for (const QString &polku : t.putket) {
            ASSERT_TRUE(putket.emplace_back(polku, NotAFile::Kind::Fifo).made());
        }
        QElapsedTimer kello;
        kello.start();
        Kaynnistys ohjelma(vayla, "nayta", {}, {}, naytto.nimi);
        ASSERT_TRUE(ohjelma.odotaTulostetta("ikkunoita: ", 5000)) << ohjelma.tuloste().toStdString();
        EXPECT_LT(kello.elapsed(), 5000);
        // Nothing more comes.
        testing_support::spin(500);
        const QByteArray tuloste = ohjelma.tuloste();
        EXPECT_EQ(tuloste.count("dialogi: "), 1) << tuloste.toStdString();
        EXPECT_TRUE(tuloste.contains("ikkunoita: 1\n")) << "the planner stands under the notice";
        for (const QString &polku : t.putket) {
            if (polku == tehtavat) {
                EXPECT_TRUE(tuloste.contains((u"Tehtävälistaa ei voitu lukea tiedostosta "_s + QDir::toNativeSeparators(polku)
                                                 + u". Tiedoston paikalla on nimetty putki (FIFO)"_s)
                                                 .toUtf8()))
                    << tuloste.toStdString();
                continue;
            }
            const QString tiedosto = polku.endsWith(u".lock"_s) ? polku.chopped(5) : polku;
            const QString syy = polku == tiedosto ? u"Syy: Tiedoston paikalla on nimetty putki (FIFO)"_s
                                                  : u"Syy: Tiedoston vieressä, sen muutoksille varatulla nimellä "_s + QDir::toNativeSeparators(polku);
            EXPECT_TRUE(tuloste.contains((u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u" | "_s + syy).toUtf8()))
                << polku.toStdString() << " in " << tuloste.toStdString();
        }
        ohjelma.signaali(SIGTERM);
        kello.restart();
        ASSERT_TRUE(ohjelma.odotaLoppua(5000));
        EXPECT_LT(kello.elapsed(), 5000);
        EXPECT_EQ(ohjelma.paluuarvo(), 0);
        for (NotAFile &putki : putket) {
            EXPECT_FALSE(putki.waited());
        }
    }
}

// A settings folder where the lock file cannot be made (a file stands in its place, which keeps
// root out too): the program runs, and its start says once, in its notice over its first window,
// that a second Orvelia could now open on the same files, naming the folder.
TEST(Sovellus, ASettingsFolderWhereTheLockCannotBeMadeIsToldOnceOverTheFirstWindow)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Naytto naytto;
    ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(asetuskansio()).absolutePath()));
    ASSERT_TRUE(platform::textfile::writeBytes(asetuskansio(), "ei kansio\n"));
    Kaynnistys ohjelma(vayla, "nayta", {}, {}, naytto.nimi);
    ASSERT_TRUE(ohjelma.odotaTulostetta("ikkunoita: ", 10000)) << ohjelma.tuloste().toStdString();
    ASSERT_TRUE(vayla.ohjelmaVastaa());
    const QByteArray tuloste = ohjelma.tuloste();
    EXPECT_EQ(tuloste.count("dialogi: "), 1) << tuloste.toStdString();
    // With it, that what nobody sees at the end cannot be kept there either.
    const QByteArray kansio = QFile::encodeName(QDir::toNativeSeparators(asetuskansio()));
    EXPECT_TRUE(tuloste.contains(QByteArray(kaynnistyksenIlmoitus + "\nselitys: Orvelia ei voinut merkitä asetuskansioon " + kansio + " olevansa käynnissä")))
        << tuloste.toStdString();
    EXPECT_TRUE(
        tuloste.contains(QByteArray(" | Ilmoituksia, joita kukaan ei ehdi nähdä Orvelian päättyessä, ei voida säilyttää seuraavaan käynnistykseen. | Tiedosto: "
            + kansio + "/Orvelia7Kertomatta | Syy: Kansion " + kansio + " paikalla on tiedosto eikä kansio.")))
        << tuloste.toStdString();
    EXPECT_TRUE(tuloste.contains("ikkunoita: 1\n")) << "the planner stands under the notice";
    ohjelma.signaali(SIGTERM);
    ASSERT_TRUE(ohjelma.odotaLoppua());
    EXPECT_EQ(ohjelma.paluuarvo(), 0);
    EXPECT_TRUE(QFileInfo(asetuskansio()).isFile());
    ASSERT_TRUE(QFile::remove(asetuskansio()));
}

TEST(Sovellus, ASignalQuitsSavingAlsoDuringAStartUpDialog)
{
    struct Case {
        const char *name;
        int signaali;
        bool dialogi;
    };
    const Case cases[] = {
        {"SIGTERM while start-up waits in a dialog", SIGTERM, true},
        {"SIGINT in the running program", SIGINT, false},
        {"SIGHUP in the running program", SIGHUP, false},
    };
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        if (c.dialogi) {
            tukikansioTiedostoksi();
        }
        Kaynnistys ohjelma(vayla, "odota");
        if (c.dialogi) {
            ASSERT_TRUE(ohjelma.odotaTulostetta(kaynnistyksenIlmoitus));
        } else {
            ASSERT_TRUE(vayla.ohjelmaVastaa());
        }
        ASSERT_FALSE(QFile::exists(asetukset()));
        ohjelma.signaali(c.signaali);
        ASSERT_TRUE(ohjelma.odotaLoppua());
        EXPECT_EQ(ohjelma.paluuarvo(), 0);
        EXPECT_TRUE(QFile::exists(asetukset()));
    }
}

TEST(Sovellus, ASecondSignalEndsAProgramThatIsStuck)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    tukikansioTiedostoksi();
    // The dialog blocks the program without handling any event, as a runaway loop would.
    Kaynnistys ohjelma(vayla, "jumita");
    ASSERT_TRUE(ohjelma.odotaTulostetta(kaynnistyksenIlmoitus));
    ohjelma.signaali(SIGTERM);
    EXPECT_FALSE(ohjelma.odotaLoppua(300));
    ohjelma.signaali(SIGTERM);
    ASSERT_TRUE(ohjelma.odotaLoppua(10000));
    EXPECT_EQ(ohjelma.paluuarvo(), 128 + SIGTERM);
}

// Whatever holds a quit up, one signal ends the program within seconds, without a second one.
TEST(Sovellus, OneSignalEndsAProgramThatIsStuckWithinSeconds)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    tukikansioTiedostoksi();
    Kaynnistys ohjelma(vayla, "jumita");
    ASSERT_TRUE(ohjelma.odotaTulostetta(kaynnistyksenIlmoitus));
    ohjelma.signaali(SIGTERM);
    ASSERT_TRUE(ohjelma.odotaLoppua(15000));
    EXPECT_EQ(ohjelma.paluuarvo(), 128 + SIGTERM);
}

// A quit whose save fails, with SIGTERM while a message box waits for a click: the signal ends the
// program within seconds all the same, and writes nothing more. The settings cannot be written:
// their file is a link into a folder that is not there.
TEST(Sovellus, ASignalEndsAQuitWhoseSaveFails)
{
    struct Case {
        const char *name;
        bool ctrlQ; // the quit comes first, and the signal while its message waits
    };
    const Case cases[] = {
        {"Ctrl+Q, then SIGTERM at its message", true},
        {"SIGTERM at another message, then the quit's own", false},
    };
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        ASSERT_TRUE(QDir().mkpath(asetuskansio()));
        ASSERT_TRUE(QFile::link(testing_support::home() + u"/poissa/Orvelia7Pref"_s, asetukset()));
        {
            // The databases that start-up makes are there already, so that it only opens them.
            App app;
            AvaaSarjaAjastinTietokanta(app);
            AvaaPaivaTapahtumaKuvaTietokanta(app);
            luoPaivaKuvaHakemistot(app);
        }
        Kaynnistys ohjelma(vayla, "odota");
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        if (c.ctrlQ) {
            ohjelma.kirjoita("lopeta");
            ASSERT_TRUE(ohjelma.odotaTulostetta("dialogi: Kaikkea ei voitu tallentaa."));
        } else {
            // A calendar file that cannot be read, handed over as a second start would.
            QDBusConnection yhteys = QDBusConnection::connectToBus(vayla.osoite, u"toinen-kaynnistys"_s);
            QDBusMessage avaa = QDBusMessage::createMethodCall(nimi, platform::Instance::objectPath(nimi), u"org.freedesktop.Application"_s, u"Open"_s);
            avaa << QStringList {QUrl::fromLocalFile(testing_support::home() + u"/poissa.ics"_s).toString()} << QVariantMap();
            yhteys.call(avaa, QDBus::NoBlock);
            ASSERT_TRUE(ohjelma.odotaTulostetta("dialogi: Kalenteritiedostoa"));
            QDBusConnection::disconnectFromBus(u"toinen-kaynnistys"_s);
        }
        const QMap<QString, QByteArray> ennen = tiedostot();
        ohjelma.signaali(SIGTERM);
        ASSERT_TRUE(ohjelma.odotaLoppua(5000));
        EXPECT_EQ(ohjelma.paluuarvo(), 0);
        EXPECT_EQ(ohjelma.tuloste().count("dialogi: Kaikkea ei voitu tallentaa."), 1);
        // The quit's message that came after the signal waits for the next start, in the one file
        // written; the one shown before it was seen.
        const QString kertomatta = asetuskansio() + u"/Orvelia7Kertomatta"_s;
        QFile kerrottava(kertomatta);
        EXPECT_EQ(kerrottava.exists(), !c.ctrlQ);
        if (kerrottava.open(QIODevice::ReadOnly)) {
            EXPECT_TRUE(QString::fromUtf8(kerrottava.readAll()).contains(u"Kaikkea ei voitu tallentaa."_s));
            kerrottava.close();
            ASSERT_TRUE(kerrottava.remove());
        }
        odotaEnnallaanIlmanLukkoa(ennen);
    }
}

// Quitting after a reminder has come, with the reminders on and no tray to stay in (a bus without
// one, as on a stock GNOME desktop), ends the program without a notification that it keeps
// running for the reminders: by the Quit command as by a signal.
TEST(Sovellus, AQuitAfterAReminderTellsNothingOfStayingRunningForThem)
{
    struct Case {
        const char *name;
        bool ctrlQ; // else SIGTERM
    };
    const Case cases[] = {
        {"Ctrl+Q", true},
        {"SIGTERM", false},
    };
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    Ilmoituspalvelin palvelin(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        ASSERT_TRUE(QDir().mkpath(asetuskansio()));
        // At 10:10, told 15 minutes before: due as the program starts at 10:00.
        QFile varasto(asetuskansio() + u'/' + store::Tapahtumavarasto::tiedostonNimi());
        ASSERT_TRUE(varasto.open(QIODevice::WriteOnly));
        varasto.write(u"20270115¶¶10:10†Hammaslääkäri†1†1†15†PT1H†id-1†"_s.toUtf8());
        varasto.close();
        palvelin.otsikot.clear();

        Kaynnistys ohjelma(vayla, "vastaa", u"2027-01-15T10:00:00"_s);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ASSERT_TRUE(waitFor(
            [&] {
                return palvelin.otsikot.contains(u"Hammaslääkäri"_s);
            },
            aloitusMs));
        if (c.ctrlQ) {
            ohjelma.kirjoita("lopeta");
        } else {
            ohjelma.signaali(SIGTERM);
        }
        ASSERT_TRUE(ohjelma.odotaLoppua());
        EXPECT_EQ(ohjelma.paluuarvo(), 0);
        // A notification the program sent before it ended has come once its name is gone: the bus
        // passes on what a connection sent before it closed.
        EXPECT_TRUE(palvelin.odotaPoistumista(nimi));
        EXPECT_EQ(palvelin.otsikot, QStringList {u"Hammaslääkäri"_s});
    }
}

// Shift with the planner or the week command closes every window and opens that calendar in their
// place. On a desktop without a tray (a bus without one, as on a stock GNOME desktop) the program
// runs on with it, the reminders off as on, and tells nothing of staying running for them.
TEST(Sovellus, ShiftWithThePlannerOrWeekCommandOpensItInPlaceOfEveryWindowAndTheProgramRunsOn)
{
    struct Case {
        const char *name;
        QByteArray asetukset; // records of the settings file, none for its defaults
        QByteArray komento;
        QByteArray jaljella;
    };
    const Case cases[] = {
        {"the planner, the reminders off", "halyp,0", "vaihdolla IkkunatYksi", "ikkunat: PaivyriKalenteriIkkuna\n"},
        {"the week calendar, the reminders on", {}, "vaihdolla IkkunatViikko", "ikkunat: IsoKalenteriIkkuna\n"},
    };
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    Ilmoituspalvelin palvelin(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        palvelin.otsikot.clear();
        if (!c.asetukset.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(asetuskansio()));
            ASSERT_TRUE(platform::textfile::writeBytes(asetukset(), "Orvelia7Pref,1</tqvOrveliaPref>" + c.asetukset));
        }
        Kaynnistys ohjelma(vayla);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ohjelma.kirjoita("komento IkkunaTehtavalista");
        ohjelma.kirjoita("komento Ikkunatvuosi");
        ohjelma.kirjoita(c.komento);
        // Asked at a later turn of the event loop than the command's, which a quit would have ended.
        ASSERT_TRUE(ohjelma.odotaTulostetta("valittu "));
        ohjelma.kirjoita("ikkunat");
        EXPECT_TRUE(ohjelma.odotaTulostetta(c.jaljella)) << ohjelma.tuloste().toStdString();
        EXPECT_EQ(ohjelma.tuloste().count("ikkunat: "), 1) << ohjelma.tuloste().toStdString();
        ohjelma.signaali(SIGTERM);
        ASSERT_TRUE(ohjelma.odotaLoppua());
        EXPECT_EQ(ohjelma.paluuarvo(), 0);
        // What the program sent before it ended has come once its name is gone.
        EXPECT_TRUE(palvelin.odotaPoistumista(nimi));
        EXPECT_FALSE(palvelin.otsikot.contains(u"Orvelia on yhä käynnissä"_s)) << palvelin.otsikot.join(u", "_s).toStdString();
    }
}

// A program killed while a replace on a file system that cannot exchange had the old file moved
// aside leaves it beside the store as `<name>.vanha.<letters>`: the next start puts it back in the
// settings folder and in the support folder alike, and says of each which file it put back where
// from. A link of such a name is no file of the program's: it stays beside, untold. The tracking
// store so put back holds its moment through the start and the quit.
TEST(Sovellus, AStartPutsBackTheOldFileAKillLeftBesideAStoreAndSaysSo)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    const QString seurannat = aikaseuranta::tiedostonPolku();
    const QString seurannatSivussa = seurannat + u".vanha.k3x9"_s;
    const QString merkkipaivat = asetuskansio() + u'/' + store::Merkkipaivamoduli::tiedostonNimi();
    const QString merkkipaivatSivussa = merkkipaivat + u".vanha.a1"_s;
    const QString linkki = platform::folders::supportFile(u"OrveliaOhjelmaavaukset.txt.vanha.lnk"_s);
    ASSERT_TRUE(QDir().mkpath(asetuskansio()));
    AikaSeurantaLuokka seuranta;
    seuranta.LisaaKohde(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 0)), u"Kahvi"_s, 1);
    seuranta.ID = 1;
    ASSERT_TRUE(aikaseuranta::tallenna({seuranta}, {}, seurannatSivussa));
    const QByteArray paivat = u"0308\tNaistenpäivä"_s.toUtf8();
    ASSERT_TRUE(platform::textfile::writeBytes(merkkipaivatSivussa, paivat));
    ASSERT_TRUE(QFile::link(testing_support::home() + u"/muualla.txt"_s, linkki));

    Kaynnistys ohjelma(vayla);
    ASSERT_TRUE(vayla.ohjelmaVastaa());
    // In the start's one notice.
    ASSERT_TRUE(ohjelma.odotaTulostetta("selitys: "));
    const QByteArray tuloste = ohjelma.tuloste();
    for (const auto &[polku, sivussa] : {std::pair {merkkipaivat, merkkipaivatSivussa}, std::pair {seurannat, seurannatSivussa}}) {
        const QString viesti
            = u"Ohjelma päättyi edellisellä kerralla kesken tiedoston %1 tallennuksen. Tiedoston aiempi versio palautettiin paikalleen tiedostosta %2."_s
                  .arg(QDir::toNativeSeparators(polku), QDir::toNativeSeparators(sivussa));
        EXPECT_EQ(tuloste.count(viesti.toUtf8()), 1) << tuloste.toStdString();
    }
    EXPECT_EQ(tuloste.count("dialogi: "), 1) << tuloste.toStdString();
    EXPECT_TRUE(tuloste.contains(kaynnistyksenIlmoitus)) << tuloste.toStdString();
    ohjelma.kirjoita("lopeta");
    ASSERT_TRUE(ohjelma.odotaLoppua());
    EXPECT_EQ(ohjelma.paluuarvo(), 0);

    EXPECT_FALSE(QFileInfo::exists(seurannatSivussa));
    const aikaseuranta::Luku luku = aikaseuranta::lue(seurannat);
    ASSERT_EQ(luku.kohteet.size(), 1);
    EXPECT_EQ(luku.kohteet[0].Nimi, u"Kahvi"_s);
    EXPECT_FALSE(QFileInfo::exists(merkkipaivatSivussa));
    EXPECT_EQ(platform::textfile::readBytes(merkkipaivat), paivat);
    EXPECT_TRUE(QFileInfo(linkki).isSymLink());
    EXPECT_FALSE(QFileInfo(platform::folders::supportFile(u"OrveliaOhjelmaavaukset.txt"_s)).isSymLink());
}

// Only the old file of a store the program writes by a replace is put back, each under its store's
// own name and in its store's folder. Anything else of that form stays as it was, its bytes and its
// time: a user's own files, a database's name (no database is written so), the earlier names of
// stores that are only read, a store's name in the other folder or in other letters.
TEST(Sovellus, AStartPutsBackOnlyTheOldFileOfAStoreItWritesByAReplace)
{
    const auto asetuksissa = [](const QString &nimi) {
        return platform::folders::preferencesFile(nimi);
    };
    const auto tuessa = [](const QString &nimi) {
        return platform::folders::supportFile(nimi);
    };
    const auto sivuun = [](const QString &polku) -> QString {
        return polku + u".vanha.k3x9"_s;
    };
    struct Tapaus {
        const char *nimi;
        QString paikalleen; // where it would go back
        QString sivussa;
        QByteArray tavut;
        bool palautetaan;
    };
    const QString asetukset = asetuksissa(preferenssimoduli::tiedostonNimi.toString());
    const QString tapahtumat = asetuksissa(store::Tapahtumavarasto::tiedostonNimi());
    const QString merkkipaivat = asetuksissa(store::Merkkipaivamoduli::tiedostonNimi());
    const QString erityiset = asetuksissa(store::erityisPaivienTiedosto());
    const QString tehtavat = tehtavalista::tallennusPolku();
    const QString seurannat = aikaseuranta::tiedostonPolku();
    const QString ajastukset = ohjelmaavaukset::tiedostonPolku();
    const QString paivakirja = Paivakirjatietokanta::oletusTiedosto();
    const QString muistiot = tuessa(Muistiotietokanta::tiedostonNimi());
    const Tapaus tapaukset[] = {
        {"the preferences", asetukset, sivuun(asetukset), "asetukset", true},
        {"the daily events", tapahtumat, sivuun(tapahtumat), "tapahtumat", true},
        {"the recurring days", merkkipaivat, sivuun(merkkipaivat), "merkkipäivät", true},
        {"the special days", erityiset, sivuun(erityiset), "erityiset", true},
        {"the to-do list", tehtavat, sivuun(tehtavat), "<tehtavalista/>", true},
        {"the time tracking", seurannat, sivuun(seurannat), "seurannat", true},
        {"the scheduled launches", ajastukset, sivuun(ajastukset), "ajastukset", true},
        {"a user's own file", asetuksissa(u"omat"_s), asetuksissa(u"omat.vanha.2024"_s), "omat", false},
        {"a user's own list", asetuksissa(u"kuvat-lista"_s), asetuksissa(u"kuvat-lista.vanha.kesa"_s), "kuvat", false},
        {"a user's file in the support folder", tuessa(u"omat"_s), tuessa(u"omat.vanha.k3x9"_s), "omat", false},
        {"an empty file of the diary's name", paivakirja, paivakirja + u".vanha.q1"_s, "", false},
        {"a file of the memos' name", muistiot, sivuun(muistiot), "muistiot", false},
        {"the earlier preferences, only read",
            asetuksissa(preferenssimoduli::vanhaTiedostonNimi.toString()),
            sivuun(asetuksissa(preferenssimoduli::vanhaTiedostonNimi.toString())),
            "vanhat",
            false},
        {"the earlier daily events, only read",
            asetuksissa(store::Tapahtumavarasto::vanhanTiedostonNimi()),
            sivuun(asetuksissa(store::Tapahtumavarasto::vanhanTiedostonNimi())),
            "vanhat",
            false},
        {"the to-do list's earlier name",
            asetuksissa(tehtavalista::aiempiTiedostonNimi()),
            sivuun(asetuksissa(tehtavalista::aiempiTiedostonNimi())),
            "<tehtavalista/>",
            false},
        {"a store's name in the other folder", tuessa(preferenssimoduli::tiedostonNimi.toString()), sivuun(tuessa(preferenssimoduli::tiedostonNimi.toString())), "toisaalla", false},
        {"a store's name in small letters", asetuksissa(preferenssimoduli::tiedostonNimi.toString().toLower()), sivuun(asetuksissa(preferenssimoduli::tiedostonNimi.toString().toLower())), "pienin", false},
        {"a store's name within another", asetuksissa(u"x"_s + store::Merkkipaivamoduli::tiedostonNimi()), sivuun(asetuksissa(u"x"_s + store::Merkkipaivamoduli::tiedostonNimi())), "toinen", false},
        {"a store's name with more after it", merkkipaivat + u".bak"_s, sivuun(merkkipaivat + u".bak"_s), "toinen", false},
        {"capitals after the mark", merkkipaivat, merkkipaivat + u".vanha.K3X9"_s, "suuraakkoset", false},
        {"more after the letters", merkkipaivat, sivuun(merkkipaivat) + u".txt"_s, "pidempi", false},
    };
    const QDateTime aika(QDate(2024, 6, 1), QTime(12, 0, 0));
    for (const Tapaus &c : tapaukset) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.sivussa).path()));
        ASSERT_TRUE(platform::textfile::writeBytes(c.sivussa, c.tavut));
        QFile f(c.sivussa);
        ASSERT_TRUE(f.open(QIODevice::Append) && f.setFileTime(aika, QFileDevice::FileModificationTime));
    }

    const QList<platform::textfile::PutBack> palautetut = platform::textfile::putBackLeftAside();
    QMap<QString, QString> palautettu; // by the name it had beside
    for (const platform::textfile::PutBack &p : palautetut) {
        palautettu.insert(p.aside, p.path);
    }
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        EXPECT_EQ(palautettu.value(c.sivussa), c.palautetaan ? c.paikalleen : QString());
        EXPECT_EQ(QFileInfo::exists(c.sivussa), !c.palautetaan);
        const QString jaa = c.palautetaan ? c.paikalleen : c.sivussa;
        EXPECT_EQ(platform::textfile::readBytes(jaa), c.tavut);
        EXPECT_EQ(QFileInfo(jaa).lastModified(), aika);
        if (!c.palautetaan && !palautettu.values().contains(c.paikalleen)) {
            EXPECT_FALSE(QFileInfo::exists(c.paikalleen));
        }
    }
    EXPECT_EQ(palautetut.size(), 7);
    ASSERT_TRUE(QDir(platform::folders::preferences()).removeRecursively());
    ASSERT_TRUE(QDir(platform::folders::support()).removeRecursively());
}

// An exception that an event handler lets escape is told in Finnish with its type and where it
// came from; the program then ends as a failed quit does, and writes nothing more.
TEST(Sovellus, AnExceptionNothingCaughtIsToldAndEndsTheProgramWithoutSaving)
{
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    Kaynnistys ohjelma(vayla);
    ASSERT_TRUE(vayla.ohjelmaVastaa());
    const QMap<QString, QByteArray> ennen = tiedostot();
    ASSERT_FALSE(ennen.contains(asetukset()));
    ohjelma.kirjoita("poikkeus");
    ASSERT_TRUE(ohjelma.odotaLoppua());
    EXPECT_EQ(ohjelma.paluuarvo(), 0);
    const QByteArray tuloste = ohjelma.tuloste();
    EXPECT_EQ(tuloste.count("dialogi: Orvelia kohtasi virheen, jota se ei osannut käsitellä, ja sulkeutuu."), 1) << tuloste.toStdString();
    EXPECT_TRUE(tuloste.contains("selitys: std::out_of_range: testin virhe |  | Lähde: tapahtuma SockAct, kohde QSocketNotifier ”syote” |  | "
                                 "Virheen jälkeen ei tallennettu mitään"))
        << tuloste.toStdString();
    odotaEnnallaanIlmanLukkoa(ennen);
}

// A display that goes under the running program (a session closed without asking) ends it by
// exit() from inside its event loop, which is what Qt's X11 side calls: the threads it started
// are ended first, so that it does not abort (SIGABRT) as a thread object left joinable makes it,
// and a background write asked before is finished.
TEST(Sovellus, AnExitFromInsideTheEventLoopEndsWithoutAbortingAndFinishesTheWriteUnderWay)
{
    struct Case {
        const char *name;
        bool naytto; // the X server ends, else exit() is called in an event handler
    };
    const Case cases[] = {
        {"exit() in an event handler", false},
        {"the X server ends", true},
    };
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    const QString kirjoitettava = asetuskansio() + u"/Taustakirjoitus"_s;
    const QByteArray kirjoitettu = QByteArray("rivi\n").repeated(1 << 20);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Naytto> naytto;
        if (c.naytto) {
            if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
                GTEST_SKIP() << "no Xvfb for an X server of the test's own";
            }
            naytto.emplace();
            ASSERT_FALSE(naytto->nimi.isEmpty()) << "Xvfb did not start";
        }
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        ASSERT_TRUE(QDir().mkpath(asetuskansio()));
        {
            QFile vanha(kirjoitettava);
            ASSERT_TRUE(vanha.open(QIODevice::WriteOnly));
            vanha.write("vanha\n");
        }
        Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto ? naytto->nimi : QString());
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ohjelma.kirjoita("kirjoita");
        ASSERT_TRUE(ohjelma.odotaTulostetta("kirjoitetaan"));
        if (naytto) {
            naytto->lopeta();
        } else {
            ohjelma.kirjoita("poistu");
        }
        ASSERT_TRUE(ohjelma.odotaLoppua());
        // -1 when it ended by a signal.
        EXPECT_EQ(ohjelma.paluuarvo(), 1);
        QFile tiedosto(kirjoitettava);
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        const QByteArray tavut = tiedosto.readAll();
        EXPECT_EQ(tavut.size(), kirjoitettu.size());
        EXPECT_TRUE(tavut == kirjoitettu);
    }
}

namespace
{
// The texts the diary's and the memos' databases hold that contain `sana`.
QStringList tallessaPaivakirjassa(const QString &sana)
{
    QStringList tekstit;
    for (const HakuTietoLuokka &osuma : Paivakirjatietokanta(Paivakirjatietokanta::oletusTiedosto()).haeKaikista(sana).value_or(QList<HakuTietoLuokka> {})) {
        tekstit << osuma.tekstivarasto;
    }
    return tekstit;
}

QStringList tallessaMuistioissa(const QString &sana)
{
    QStringList tekstit;
    for (const HakuTietoLuokka &osuma : Muistiotietokanta(Muistiotietokanta::oletusTiedosto()).haeKaikista(sana).value_or(QList<HakuTietoLuokka> {})) {
        tekstit << osuma.tekstivarasto;
    }
    return tekstit;
}
} // namespace

// The words typed 0.15 s before the display goes, while the text area has the focus: before the
// diary's timer or any close or focus change could store them, also after the timer stored the
// words typed before them. Qt's X11 side ends the program by
// exit(1) from inside its event loop, and what stands in the window is stored on that way out.
TEST(Sovellus, TheWordsTypedJustBeforeTheDisplayGoesAreStored)
{
    struct Case {
        const char *name;
        QByteArray komento;
        QByteArray odotettava; // a line field that shows a text once the window stands for its record
        std::function<QStringList(const QString &)> tallessa;
        bool ensinTallessa = false; // the first words typed three seconds before the rest
    };
    const Case cases[] = {
        {"the diary", "komento SiirryPaivakirja", "kentta_0", tallessaPaivakirjassa},
        {"the diary, the first words stored", "komento SiirryPaivakirja", "kentta_0", tallessaPaivakirjassa, true},
        {"a memo", "komento IkkunatOVmemo", {}, tallessaMuistioissa},
    };
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        Naytto naytto;
        ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
        Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ohjelma.kirjoita(c.komento);
        if (!c.odotettava.isEmpty()) {
            ohjelma.kirjoita("odota " + c.odotettava);
            ASSERT_TRUE(ohjelma.odotaTulostetta("näkyy " + c.odotettava));
        }
        if (c.ensinTallessa) {
            ohjelma.kirjoita("nappaile tekstikentta ensin tallessa");
            ASSERT_TRUE(ohjelma.odotaTulostetta("näppäilty tekstikentta"));
            // The diary's timer stores them two seconds after the last key.
            QThread::msleep(3000);
            ohjelma.kirjoita("nappaile tekstikentta  katoaako");
            ASSERT_TRUE(testing_support::waitFor([&ohjelma] {
                return ohjelma.tuloste().count("näppäilty tekstikentta") == 2;
            }));
        } else {
            ohjelma.kirjoita("nappaile tekstikentta ensin tallessa katoaako");
            ASSERT_TRUE(ohjelma.odotaTulostetta("näppäilty tekstikentta"));
        }
        QThread::msleep(150);
        naytto.lopeta();
        ASSERT_TRUE(ohjelma.odotaLoppua());
        EXPECT_EQ(ohjelma.paluuarvo(), 1);
        EXPECT_EQ(c.tallessa(u"katoaako"_s), QStringList {u"ensin tallessa katoaako"_s});
    }
}

// The display goes at moments around a store of the diary: its first words stored (by its
// two-second timer, or at once where they came without the focus), the next typed 0.4 s after, and
// the display gone from at once to as the timer's next store comes. The keys come with the focus,
// or to the diary's window while another window of the program is active, as the display gives
// keys to a window that the program has not activated (the focus where the pointer is, a key event
// sent to it): those words count as typed ones, and are not left to the timer. A write to the lost
// display's socket can raise SIGPIPE on the way, which ends nothing.
TEST(Sovellus, TheDiarysWordsAreStoredWheneverAroundItsStoreTheDisplayGoes)
{
    struct Case {
        const char *name;
        QByteArray nappailly; // "nappaile" or "taustalle" (testikaynnistys.cpp)
        int jalkeenMs; // from the last key to the display's end
        bool putki = false; // a SIGPIPE just before it
    };
    const Case cases[] = {
        {"with the focus, at once", "nappaile", 0},
        {"with the focus, 0.15 s after, a SIGPIPE before", "nappaile", 150, true},
        {"with the focus, just before the next store", "nappaile", 1450},
        {"to its window, at once", "taustalle", 0},
        {"to its window, 0.15 s after", "taustalle", 150},
        {"to its window, 0.8 s after, a SIGPIPE before", "taustalle", 800, true},
        {"to its window, just before the next store", "taustalle", 1450},
        {"to its window, as the next store comes", "taustalle", 1600},
    };
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        Naytto naytto;
        ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
        Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ohjelma.kirjoita("komento SiirryPaivakirja");
        ohjelma.kirjoita("odota kentta_0");
        ASSERT_TRUE(ohjelma.odotaTulostetta("näkyy kentta_0"));
        const auto nappaile = [&](const QByteArray &teksti, int kerta) {
            ohjelma.kirjoita(c.nappailly + " tekstikentta " + teksti);
            return waitFor([&] {
                return ohjelma.tuloste().count("näppäilty ") == kerta;
            });
        };
        ASSERT_TRUE(nappaile("ensin tallessa", 1));
        ASSERT_TRUE(waitFor(
            [] {
                // A read that meets the program's write is tried again, untold.
                const testing_support::Messages ohi;
                return !tallessaPaivakirjassa(u"ensin tallessa"_s).isEmpty();
            },
            5000))
            << "the first words were not stored";
        QThread::msleep(400);
        ASSERT_TRUE(nappaile(" katoaako", 2));
        QThread::msleep(static_cast<unsigned long>(c.jalkeenMs));
        if (c.putki) {
            ohjelma.signaali(SIGPIPE);
        }
        naytto.lopeta();
        ASSERT_TRUE(ohjelma.odotaLoppua());
        EXPECT_EQ(ohjelma.paluuarvo(), 1);
        EXPECT_EQ(tallessaPaivakirjassa(u"katoaako"_s), QStringList {u"ensin tallessa katoaako"_s});
    }
}

// Another program deleted the record a window shows while words typed into it are not stored
// yet: the memo's row ("delete from memo"), the open diary day's row. At every ending (SIGTERM,
// SIGHUP, the Quit command, the display gone) the words are stored: the memo as a new memo of its
// file, the diary's entry in a new row of its day.
TEST(Sovellus, ARemovedRecordsWordsAreStoredAtEveryEnding)
{
    struct Tietue {
        const char *name;
        QByteArray komento;
        QString tiedosto;
        QString poisto;
        std::function<QStringList(const QString &)> tallessa;
    };
    const Tietue tietueet[] = {
        {"a memo", "komento IkkunatOVmemo", Muistiotietokanta::oletusTiedosto(), u"delete from memo where ID=1"_s, tallessaMuistioissa},
        {"the diary", "komento SiirryPaivakirja", Paivakirjatietokanta::oletusTiedosto(), u"delete from paivakirja"_s, tallessaPaivakirjassa},
    };
    const Loppu loput[] = {sigterm, sighup, lopetusKomento, nayttoPoissa};
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Tietue &t : tietueet) {
        for (const Loppu &l : loput) {
            SCOPED_TRACE(std::string(t.name) + ", " + l.name);
            ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
            const QString muistiot = Muistiotietokanta::oletusTiedosto();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(muistiot).path()));
            ASSERT_EQ(Muistiotietokanta::luo(muistiot), Muistiotietokanta::Luonti::Luotu);
            ASSERT_TRUE(Muistiotietokanta(muistiot).lisaa({.otsikko = u"Testi"_s, .pelkkateksti = u"alkuteksti"_s}, platform::Date(2024, 3, 5)));
            Naytto naytto;
            ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
            Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
            ASSERT_TRUE(vayla.ohjelmaVastaa());
            ohjelma.kirjoita(t.komento);
            ohjelma.kirjoita("odota kentta_0");
            ASSERT_TRUE(ohjelma.odotaTulostetta("näkyy kentta_0"));
            ohjelma.kirjoita("nappaile tekstikentta  POISTETUNSANA");
            ASSERT_TRUE(ohjelma.odotaTulostetta("näppäilty tekstikentta"));
            {
                const testing_support::Messages ohi;
                ASSERT_TRUE(waitFor([&] {
                    return Tietokantatiedosto(t.tiedosto).suorita(t.poisto, {});
                }));
            }
            l.lopeta(ohjelma, naytto);
            ASSERT_TRUE(ohjelma.odotaLoppua());
            const testing_support::Messages ohi;
            const QStringList tallessa = t.tallessa(u"POISTETUNSANA"_s);
            ASSERT_EQ(tallessa.size(), 1) << ohjelma.tuloste().toStdString();
            EXPECT_TRUE(tallessa.first().contains(u"POISTETUNSANA"_s));
        }
    }
}

// SIGTERM while a window holds what its close would ask about: nobody can answer, and no word
// typed is lost. A to-do task typed and not added is added to the list; the day entry stores its
// day with its message and the event typed into its fields and not moved to the list. Nothing asks;
// the one notice, naming what the fields added, is kept for the next start.
TEST(Sovellus, ASignalStoresWhatTheClosesQuestionWouldHaveStored)
{
    struct Case {
        const char *name;
        QByteArrayList komennot;
        std::function<QString()> tallessa;
        QStringList odotetut;
        QByteArray kerrottu; // the one notice, kept for the next start
    };
    const auto tehtavat = [] {
        QStringList nimet;
        for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
            nimet << t.Nimi + u": "_s + t.Sisalto;
        }
        return nimet.join(u", "_s);
    };
    const auto paiva = [] {
        const QString tiedosto = asetuskansio() + u'/' + store::Tapahtumavarasto::tiedostonNimi();
        return platform::textfile::read(tiedosto).value_or(QString());
    };
    const Case cases[] = {
        {"a task typed into the to-do fields",
            {"komento IkkunaTehtavalista", "nappaile tehtavakentta1 Soita", "nappaile tehtavakentta7 soitetaan aamulla"},
            tehtavat,
            {u"Soita: soitetaan aamulla"_s},
            "dialogi: Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Soita” tallennettiin ohjelman sulkeutuessa.\n"},
        {"an event typed into the day entry's fields",
            {"paivanmerkinnat 22.12.2026",
                "nappaile viestikentta Joulusiivous",
                "napsauta Painikekangas1",
                "nappaile tapahtumakentta Kuusi",
                "nappaile tapahtumakuvauskentta torilta"},
            paiva,
            {u"20261222¶Joulusiivous¶"_s, u"Kuusi"_s, u"torilta"_s},
            "dialogi: Ikkunan ”Päivittäismerkinnät 22.12.2026” kenttiin kirjoitettu tapahtuma ”12:00 Kuusi” tallennettiin ohjelman sulkeutuessa.\n"},
    };
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        Naytto naytto;
        ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
        Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ASSERT_TRUE(ohjelma.kirjoitaOdottaen(c.komennot)) << ohjelma.tuloste().toStdString();
        ohjelma.signaali(SIGTERM);
        ASSERT_TRUE(ohjelma.odotaLoppua());
        EXPECT_EQ(ohjelma.paluuarvo(), 0);
        const QString tallessa = c.tallessa();
        for (const QString &odotettu : c.odotetut) {
            EXPECT_TRUE(tallessa.contains(odotettu)) << tallessa.toStdString();
        }
        EXPECT_EQ(ohjelma.tuloste().count("dialogi: "), 1) << ohjelma.tuloste().toStdString();
        EXPECT_TRUE(ohjelma.tuloste().contains(c.kerrottu)) << ohjelma.tuloste().toStdString();
    }
}

// A new name typed over the to-do task "+" just added, with a category after it, is a task of its
// own at every ending: the Quit command asks and stores it, a signal or the display's end stores it
// and tells it at the next start, and the task added keeps its name and what was typed into it.
TEST(Sovellus, ANewTaskNameTypedAfterAddIsStoredAsATaskOfItsOwnAtEveryEnding)
{
    const Loppu loput[] = {sigterm, sighup, lopetusKomento, nayttoPoissa};
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Loppu &l : loput) {
        SCOPED_TRACE(l.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        Naytto naytto;
        ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
        Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ASSERT_TRUE(ohjelma.kirjoitaOdottaen({"komento IkkunaTehtavalista",
            "nappaile tehtavakentta1 Elokuvaliput AVATAR",
            "nappaile tehtavakentta2 Tomato",
            "napsauta BtnAddItem",
            "nappaile tehtavakentta7 Sali 3"}))
            << ohjelma.tuloste().toStdString();
        // The new name is typed before the category is.
        ohjelma.kirjoita("korvaa tehtavakentta1 Maitoa kaupasta");
        ASSERT_TRUE(waitFor([&ohjelma] {
            return ohjelma.tuloste().count("näppäilty tehtavakentta1") == 2;
        })) << ohjelma.tuloste().toStdString();
        ASSERT_TRUE(ohjelma.kirjoitaOdottaen({"nappaile tehtavakentta3 Koti"})) << ohjelma.tuloste().toStdString();
        QThread::msleep(150);
        l.lopeta(ohjelma, naytto);
        ASSERT_TRUE(ohjelma.odotaLoppua());
        QStringList tallessa;
        for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
            tallessa << t.Nimi + u": "_s + t.asiakas + u", "_s + t.kategoria + u", "_s + t.Sisalto;
        }
        EXPECT_EQ(tallessa, (QStringList {u"Elokuvaliput AVATAR: Tomato, , Sali 3"_s, u"Maitoa kaupasta: Tomato, Koti, Sali 3"_s}));
        const QByteArray kerrottu = l.name == lopetusKomento.name
            ? "dialogi: Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?\n"
            : "dialogi: Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Maitoa kaupasta” tallennettiin ohjelman sulkeutuessa.\n";
        EXPECT_EQ(ohjelma.tuloste().count("dialogi: "), 1) << ohjelma.tuloste().toStdString();
        EXPECT_TRUE(ohjelma.tuloste().contains(kerrottu)) << ohjelma.tuloste().toStdString();
    }
}

// The to-do fields at every ending of the real program: a name changed and changed back after "+"
// stands for the task added, which is stored once and nothing is asked or told; a name typed over
// the texts "-" left of the task it deleted is a task of its own, asked about by the Quit command
// and stored and told where nobody answers.
TEST(Sovellus, TheToDoFieldsAfterAddOrRemoveAreStoredOnceOrAsTheirOwnTaskAtEveryEnding)
{
    struct Kulku {
        const char *name;
        QByteArrayList komennot;
        QStringList tallessa;
        QByteArray kerrottu; // the Quit command's question is asked of the same
    };
    const Kulku kulut[] = {
        {"a name changed back after +",
            {"nappaile tehtavakentta1 Elokuvaliput AVATAR",
                "nappaile tehtavakentta2 Tomato",
                "napsauta BtnAddItem",
                "nappaile tehtavakentta1 X\b",
                "nappaile tehtavakentta3 Koti"},
            {u"Elokuvaliput AVATAR: Tomato, Koti, "_s},
            {}},
        {"a name typed after -",
            {"nappaile tehtavakentta1 Poistettava",
                "napsauta BtnAddItem",
                // The row of id 0, as typing its first key into the table chooses it.
                "nappaile TehtavaLista 0",
                "napsauta BtnRemoveItem",
                "korvaa tehtavakentta1 Uusi tehtava"},
            {u"Uusi tehtava: , , "_s},
            "Ikkunan ”Orvelia tehtävät” kenttiin kirjoitettu tehtävä ”Uusi tehtava” tallennettiin ohjelman sulkeutuessa."},
    };
    const Loppu loput[] = {sigterm, sighup, lopetusKomento, nayttoPoissa};
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Kulku &k : kulut) {
        for (const Loppu &l : loput) {
            SCOPED_TRACE(std::string(k.name) + ", " + l.name);
            ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
            Naytto naytto;
            ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
            Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
            ASSERT_TRUE(vayla.ohjelmaVastaa());
            ohjelma.kirjoita("komento IkkunaTehtavalista");
            for (const QByteArray &komento : k.komennot) {
                // Each typing done before the next command: a field is typed into more than once.
                const QByteArray naytetty = "näppäilty " + komento.split(' ').value(1);
                const qsizetype ennen = ohjelma.tuloste().count(naytetty);
                ohjelma.kirjoita(komento);
                if (komento.startsWith("nappaile ") || komento.startsWith("korvaa ")) {
                    ASSERT_TRUE(waitFor([&] {
                        return ohjelma.tuloste().count(naytetty) > ennen;
                    })) << komento.toStdString()
                        << ohjelma.tuloste().toStdString();
                }
            }
            QThread::msleep(150);
            l.lopeta(ohjelma, naytto);
            ASSERT_TRUE(ohjelma.odotaLoppua());
            QStringList tallessa;
            for (const ToDoItem &t : tehtavalista::lueTiedosto(tehtavalista::tallennusPolku()).tehtavat) {
                tallessa << t.Nimi + u": "_s + t.asiakas + u", "_s + t.kategoria + u", "_s + t.Sisalto;
            }
            EXPECT_EQ(tallessa, k.tallessa);
            if (k.kerrottu.isEmpty()) {
                EXPECT_FALSE(ohjelma.tuloste().contains("dialogi: ")) << ohjelma.tuloste().toStdString();
                continue;
            }
            const QByteArray kerrottu = l.name == lopetusKomento.name
                ? QByteArray("dialogi: Ikkunassa on tallentamaton tehtävä. Haluatko tallentaa sen ennen ikkunan sulkemista?\n")
                : QByteArray("dialogi: " + k.kerrottu + '\n');
            EXPECT_EQ(ohjelma.tuloste().count("dialogi: "), 1) << ohjelma.tuloste().toStdString();
            EXPECT_TRUE(ohjelma.tuloste().contains(kerrottu)) << ohjelma.tuloste().toStdString();
        }
    }
}

// A number typed over a settings field's own, the focus left in the field, 0.15 s before the
// program ends: at every ending (SIGTERM, SIGHUP, the Quit command with the window open, the
// window's close, the display gone) the preferences file holds it as leaving the field stores it.
TEST(Sovellus, ASettingTypedWithTheFocusStillInItsFieldIsStoredAtEveryEnding)
{
    struct Kentta {
        const char *name;
        QByteArray nimi;
        QByteArray teksti;
        qint64 App::*asetus;
        qint64 odotettu;
        QByteArray ruutu; // the box that makes the field take typing, clicked first
    };
    const Kentta kentat[] = {
        {"the return minutes", "selaimenPalautusAika", "42", &App::selainNykypaivaanEpaAktiivisenaAika, 42, "cb_viikkokaleNykypaivaan"},
        {"the week calendar's first hour", "ViikkoKaleTuntijako_1", "7", &App::Viikkokalenteri_paivittais_AikaAlkaa, 7, {}},
    };
    const Loppu loput[] = {sigterm,
        sighup,
        lopetusKomento,
        {"the window's close, then the Quit command",
            [](Kaynnistys &ohjelma, Naytto &) {
                ohjelma.kirjoita("komento FileSulje");
                ohjelma.kirjoita("lopeta");
            }},
        nayttoPoissa};
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Kentta &k : kentat) {
        for (const Loppu &l : loput) {
            SCOPED_TRACE(std::string(k.name) + ", " + l.name);
            ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
            Naytto naytto;
            ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
            Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
            ASSERT_TRUE(vayla.ohjelmaVastaa());
            // The second page holds both fields.
            ohjelma.kirjoita("komento MuokkausAsetukset");
            ohjelma.kirjoita("napsauta PainikeKangas_1");
            if (!k.ruutu.isEmpty()) {
                ohjelma.kirjoita("napsauta " + k.ruutu);
            }
            ohjelma.kirjoita("odota " + k.nimi);
            ASSERT_TRUE(ohjelma.odotaTulostetta("näkyy " + k.nimi));
            ohjelma.kirjoita("korvaa " + k.nimi + ' ' + k.teksti);
            ASSERT_TRUE(ohjelma.odotaTulostetta("näppäilty " + k.nimi));
            QThread::msleep(150);
            l.lopeta(ohjelma, naytto);
            ASSERT_TRUE(ohjelma.odotaLoppua());
            App luettu;
            ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
            EXPECT_EQ(luettu.*k.asetus, k.odotettu);
            EXPECT_FALSE(ohjelma.tuloste().contains("dialogi: ")) << ohjelma.tuloste().toStdString();
        }
    }
}

// The memo's calendar-note dialog with a day picked and not applied when a signal ends the
// program or its display goes: the record holds the day and the note as Apply stores them.
TEST(Sovellus, TheCalendarNotesDayPickedIsStoredWithItsNoteWhereNobodyAnswers)
{
    const Loppu loput[] = {sigterm, sighup, nayttoPoissa};
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Loppu &l : loput) {
        SCOPED_TRACE(l.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
        const QString muistiot = Muistiotietokanta::oletusTiedosto();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(muistiot).path()));
        ASSERT_EQ(Muistiotietokanta::luo(muistiot), Muistiotietokanta::Luonti::Luotu);
        ASSERT_TRUE(Muistiotietokanta(muistiot).lisaa({.otsikko = u"Testi"_s, .pelkkateksti = u"alkuteksti"_s}, platform::Date(2024, 3, 5)));
        Naytto naytto;
        ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
        Kaynnistys ohjelma(vayla, "vastaa", {}, {}, naytto.nimi);
        ASSERT_TRUE(vayla.ohjelmaVastaa());
        ohjelma.kirjoita("komento IkkunatOVmemo");
        ohjelma.kirjoita("odota kentta_0");
        ASSERT_TRUE(ohjelma.odotaTulostetta("näkyy kentta_0"));
        ohjelma.kirjoita("tyokalu ValittuTekstiKalenteriin");
        // The middle of the month calendar is a day of its second week.
        ohjelma.kirjoita("napsauta Kuukausikalenteri");
        ohjelma.kirjoita("odota TextField1");
        ASSERT_TRUE(ohjelma.odotaTulostetta("näkyy TextField1"));
        QThread::msleep(150);
        l.lopeta(ohjelma, naytto);
        ASSERT_TRUE(ohjelma.odotaLoppua());
        const testing_support::Messages ohi;
        const std::optional<MuistioTietue> tietue = Muistiotietokanta(muistiot).tietue(1);
        ASSERT_TRUE(tietue);
        const QStringList osat = tietue->lisatietoja.split(u'\t');
        ASSERT_EQ(osat.size(), 2) << tietue->lisatietoja.toStdString();
        EXPECT_TRUE(QRegularExpression(u"^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"_s).match(osat[0]).hasMatch()) << osat[0].toStdString();
        EXPECT_EQ(osat[1], u"Muistio: Testi"_s);
        EXPECT_FALSE(ohjelma.tuloste().contains("dialogi: ")) << ohjelma.tuloste().toStdString();
    }
}

// What was typed into the series timer, the time tracking and the recurring days and not stored
// by their own commands is stored at every ending: at SIGTERM, SIGHUP and the display's end
// without a question (the series under a name of the moment), told at the next start by its window
// and its name, at the Quit command through the close's question and its storing answer (the
// series named in the sheet).
TEST(Sovellus, TheToolWindowsTypingIsStoredAtEveryEnding)
{
    struct Ikkuna {
        const char *name;
        QByteArrayList komennot;
        QByteArrayList lopettaessa; // after the Quit command, once its question has come
        QByteArray kysymys;
        std::function<QString()> tallessa;
        QString vastaamatta; // what was stored where nobody answered
        QString lopetettaessa; // what the Quit command stored
        QByteArray kerrottu; // what the next start tells of it where nobody answered
    };
    const auto sarjat = [] {
        App app;
        AvaaSarjaAjastinTietokanta(app);
        QStringList tulos;
        for (const sarjaajastintietokanta::Tallennettu &sarja : sarjaajastintietokanta::sarjat(app)) {
            QStringList askeleet;
            for (const sarjaajastus::Askel &a : sarjaajastintietokanta::avaa(app, sarja).value_or(sarjaajastintietokanta::Avattu {}).askeleet) {
                askeleet << a.pituus + u'/' + a.puhe;
            }
            tulos << sarja.nimi + u": "_s + askeleet.join(u", "_s);
        }
        return tulos.join(u" | "_s);
    };
    const auto seurannat = [] {
        QStringList tulos;
        for (const AikaSeurantaLuokka &s : aikaseuranta::lue(aikaseuranta::tiedostonPolku()).kohteet) {
            tulos << s.Nimi + u' ' + s.Perusaika;
        }
        return tulos.join(u" | "_s);
    };
    const auto merkkipaivat = [] {
        return platform::textfile::read(asetuskansio() + u'/' + store::Merkkipaivamoduli::tiedostonNimi()).value_or(QString());
    };
    const Ikkuna ikkunat[] = {
        {"the series timer",
            {"komento SiirrySarjaajastin", "nappaile TextArea1 Alku", "nappaile Sekunnit 45"},
            {"nappaile TextField1 Ilta", "napsauta PBtallenna"},
            "dialogi: Ikkunassa on tallentamaton ajastussarja.",
            sarjat,
            u"Tallentamaton sarja 15.1.2027 klo 10.00: 45/Alku"_s,
            u"Ilta: 45/Alku"_s,
            "selitys: Ikkunan ”Sarja-ajastin” kenttiin kirjoitettu ajastussarja ”Tallentamaton sarja 15.1.2027 klo 10.00” tallennettiin ohjelman "
            "sulkeutuessa. | Sen saa takaisin Sarja-ajastimen painikkeella Avaa ajastussarja."},
        {"the time tracking",
            {"komento SiirryKuluvanAjanSeuranta", "nappaile TextFieldVVVV 2030", "nappaile TextFieldTapahtumanNimi Loma"},
            {},
            "dialogi: Ikkunassa on tallentamaton seuranta.",
            seurannat,
            u"Loma 2030-01-15 00:00:00"_s,
            u"Loma 2030-01-15 00:00:00"_s,
            "selitys: Ikkunan ”Kuluvan ajan seuranta” kenttiin kirjoitettu seuranta ”Loma” tallennettiin ohjelman sulkeutuessa."},
        {"the recurring days",
            {"komento Ikkunatmerkkipaivat", "nappaile EditField1 24", "nappaile EditField2 Aatto"},
            {},
            "dialogi: Ikkunassa on tallentamaton merkkipäivä.",
            merkkipaivat,
            u"0124\tAatto"_s,
            u"0124\tAatto"_s,
            "selitys: Ikkunan ”Toistuvat merkkipäivät” kenttiin kirjoitettu merkkipäivä ”24.1. Aatto” tallennettiin ohjelman sulkeutuessa."},
    };
    const Loppu *const loput[] = {&sigterm, &sighup, &lopetusKomento, &nayttoPoissa};
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        GTEST_SKIP() << "no Xvfb for an X server of the test's own";
    }
    Vayla vayla;
    VAATII_VAYLAN(vayla);
    for (const Ikkuna &i : ikkunat) {
        for (const Loppu *loppu : loput) {
            SCOPED_TRACE(std::string(i.name) + ", " + loppu->name);
            const bool lopetus = loppu == &lopetusKomento;
            ASSERT_NO_FATAL_FAILURE(tyhjennaKansiot());
            {
                Naytto naytto;
                ASSERT_FALSE(naytto.nimi.isEmpty()) << "Xvfb did not start";
                Kaynnistys ohjelma(vayla, "vastaa", u"2027-01-15T10:00:00"_s, {}, naytto.nimi);
                ASSERT_TRUE(vayla.ohjelmaVastaa());
                ASSERT_TRUE(ohjelma.kirjoitaOdottaen(i.komennot)) << ohjelma.tuloste().toStdString();
                loppu->lopeta(ohjelma, naytto);
                if (lopetus) {
                    ASSERT_TRUE(ohjelma.odotaTulostetta(i.kysymys)) << ohjelma.tuloste().toStdString();
                    ASSERT_TRUE(ohjelma.kirjoitaOdottaen(i.lopettaessa)) << ohjelma.tuloste().toStdString();
                }
                ASSERT_TRUE(ohjelma.odotaLoppua()) << ohjelma.tuloste().toStdString();
                const testing_support::Messages ohi;
                EXPECT_EQ(i.tallessa(), lopetus ? i.lopetettaessa : i.vastaamatta) << ohjelma.tuloste().toStdString();
                EXPECT_EQ(ohjelma.tuloste().contains(i.kysymys), lopetus) << ohjelma.tuloste().toStdString();
            }
            // What was stored where nobody could answer is told at the next start, once.
            if (!lopetus) {
                for (const bool kerrotaan : {true, false}) {
                    Kaynnistys seuraava(vayla, "vastaa", u"2027-01-15T10:05:00"_s);
                    ASSERT_TRUE(vayla.ohjelmaVastaa());
                    if (kerrotaan) {
                        EXPECT_TRUE(seuraava.odotaTulostetta(i.kerrottu)) << seuraava.tuloste().toStdString();
                    } else {
                        seuraava.kirjoita("ikkunat");
                        ASSERT_TRUE(seuraava.odotaTulostetta("ikkunat: ")) << seuraava.tuloste().toStdString();
                        EXPECT_FALSE(seuraava.tuloste().contains("viimeksi päättyi")) << seuraava.tuloste().toStdString();
                    }
                    seuraava.signaali(SIGTERM);
                    ASSERT_TRUE(seuraava.odotaLoppua());
                }
            }
        }
    }
}
