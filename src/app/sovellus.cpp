#include "sovellus.h"

#include "almanac/auringonnousu.h"
#include "almanac/nimipaivatiedot.h"
#include "app/dockikoni.h"
#include "app/komentorivi.h"
#include "app/ohjelma.h"
#include "app/runtimeexceptionextension.h"
#include "platform/activation.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/instance.h"
#include "platform/preload.h"
#include "platform/regularfile.h"
#include "platform/style.h"
#include "platform/textfile.h"
#include "state/aanityypit.h"
#include "state/filetypes.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"
#include "ui/darkmodewatcher.h"
#include "ui/pictures.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcOhjelma)

using namespace Qt::StringLiterals;

namespace
{
// What stands at the lock file's path where the lock could not be tried: the key of its name.
QStringView lukonPaikalla(const platform::Instance &instanssi, platform::Instance::Lock lukitus)
{
    if (lukitus == platform::Instance::Lock::Unopenable) {
        const int syy = instanssi.lockError();
        return syy == EACCES || syy == EPERM ? u"App.kLukonPaikallaEiOikeutta" : u"App.kLukonPaikallaAvaamaton";
    }
    return platform::regularfile::kindName(platform::regularfile::kindAt(instanssi.lockFile()));
}

// The signal handler only writes a byte; the event loop reads it and quits. A second signal
// ends the program in the handler itself, so that it works also when the loop is stuck, and so
// does the alarm that the first one sets, should nothing else end it.
int signaaliPutki[2] = {-1, -1};
volatile std::sig_atomic_t signaaliTuli = 0;
constexpr unsigned lopetuksenAikarajaS = 5;

extern "C" void signaaliin(int signaali)
{
    if (signaaliTuli) {
        ::_exit(128 + signaali);
    }
    signaaliTuli = signaali;
    const int virhe = errno;
    ::alarm(lopetuksenAikarajaS);
    const char tavu = 1;
    [[maybe_unused]] const auto kirjoitettu = ::write(signaaliPutki[0], &tavu, 1);
    errno = virhe;
}

extern "C" void aikarajaan(int)
{
    if (signaaliTuli) {
        ::_exit(128 + signaaliTuli);
    }
}

// A write to a socket whose other end is gone fails instead of ending the program.
extern "C" void putkeen(int)
{
}

// Quitting waits for the loops of modal dialogs and menus to end: it closes them.
void suljeDialogit()
{
    for (int kerta = 0; kerta < 100; ++kerta) {
        QWidget *ikkuna = QApplication::activePopupWidget();
        if (!ikkuna) {
            ikkuna = QApplication::activeModalWidget();
        }
        if (!ikkuna) {
            return;
        }
        if (auto *dialogi = qobject_cast<QDialog *>(ikkuna)) {
            dialogi->reject();
        } else {
            ikkuna->close();
        }
    }
}

// What runs when the main thread calls exit() while the program runs: the destructor of a
// thread_local object, since exit() destroys the calling thread's thread_local objects first,
// before any object of static storage and before the functions given to atexit, whenever those
// were made; so everything the stores use, Qt's own statics among them, is still whole.
class ExitinKasittelija
{
public:
    ExitinKasittelija() = default;
    ExitinKasittelija(const ExitinKasittelija &) = delete;
    ExitinKasittelija &operator=(const ExitinKasittelija &) = delete;
    ~ExitinKasittelija()
    {
        if (m_tehtava) {
            std::exchange(m_tehtava, {})();
        }
    }
    void aseta(std::function<void()> tehtava)
    {
        m_tehtava = std::move(tehtava);
    }

private:
    std::function<void()> m_tehtava;
};

ExitinKasittelija &exitissa()
{
    thread_local ExitinKasittelija kasittelija;
    return kasittelija;
}

std::jthread &almanakanRakennus()
{
    static std::jthread saie;
    return saie;
}

// The start-up threads end before what they use goes: also where exit() ends the program from
// inside the event loop, as Qt's X11 side does when the display goes, and no destructor of ours runs.
void lopetaAlkusaikeet()
{
    platform::preload::finish();
    store::Tapahtumavarasto::unohdaLukuAluksi();
    if (almanakanRakennus().joinable()) {
        almanakanRakennus().join();
    }
}

// What start-up can have ready while the application object is made, which takes as long: the
// fonts, the name days and places that the first window shows, and the daily events of the dates
// the start windows show, which a store in another writer's order gives only from a pass over
// the whole file. Their start-up steps then find them built, or wait for the rest.
int &aloitaEnnenSovellusta(int &argc)
{
    // Qt takes the first thread that asks for its thread as the main one: this one, before any
    // other can.
    QThread::currentThread();
    // The launcher's token, before Qt's X11 side takes it out of the environment.
    (void)platform::activation::ofThisStart();
    platform::preload::start();
    if (!almanakanRakennus().joinable()) {
        almanakanRakennus() = std::jthread([] {
            nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
            auringonnousu::an_asetaPaikkakunnat();
        });
    }
    const auto [alku, loppu] = Ohjelma::aloitusikkunoidenPaivat(platform::clock::today());
    store::Tapahtumavarasto::aloitaLukuAluksi(alku, loppu);
    return argc;
}

} // namespace

Sovellus::Sovellus(int &argc, char **argv)
    : QApplication(aloitaEnnenSovellusta(argc), argv)
{
    // First of all, so that no signal from here on is lost.
    kuunteleSignaaleja();
    // Now that the application object is made: at exit, before the statics made so far, Qt's
    // among them, are destroyed.
    static const bool lopettaa = std::atexit(lopetaAlkusaikeet) == 0;
    Q_UNUSED(lopettaa);
    // As given, once Qt has taken its own options: a file name's bytes need not be text.
    for (int i = 1; i < argc; ++i) {
        m_argumentit << QByteArray(argv[i]);
    }
    // Helvetica, which the calendars draw with, is on few desktops under that name; the menus'
    // face is usually a name that fontconfig gives another face for.
    platform::preload::applicationReady({u"Helvetica"_s, QGuiApplication::font().family()});
    platform::Style::install();
    pictures::useBreezeForThemeIcons();
    setApplicationName(u"Orvelia"_s);
    setOrganizationName(u"norrvik"_s);
    setApplicationDisplayName(u"Orvelia"_s);
    setApplicationVersion(QStringLiteral(ORVELIA_VERSION));
    setDesktopFileName(dockikoni::kuvakkeenNimi.toString());
}

Sovellus::~Sovellus()
{
    exitissa().aseta({});
    m_ohjelma.reset();
    // Before the application object, whose font database the thread may be filling.
    lopetaAlkusaikeet();
    // The program has ended its work: what is left of the exit is not held to the time limit.
    ::alarm(0);
}

int Sovellus::aja()
{
    // The file types are known before any window opens.
    FileTypes::Initialize();
    Aanityypit::Initialize();

    const komentorivi::Luettu komennot = komentorivi::lue(m_argumentit);
    if (!komennot.tuntemattomat.isEmpty()) {
        const QByteArray kerrottava = komentorivi::tuntemattomistaKerrottava(komennot.tuntemattomat).toLocal8Bit();
        std::fwrite(kerrottava.constData(), 1, size_t(kerrottava.size()), stderr);
        return 2;
    }
    const QStringList &tiedostot = komennot.tiedostot;
    auto *instanssi = new platform::Instance(this);
    if (!instanssi->claim() && instanssi->passOn(tiedostot)) {
        return 0;
    }
    const platform::Instance::Lock lukitus = instanssi->lock();
    switch (lukitus) {
    case platform::Instance::Lock::Taken:
    case platform::Instance::Lock::Unmade:
        break;
    case platform::Instance::Lock::Held:
        // Whoever holds the files but did not answer (busy, or hung) keeps them.
        platform::dialogs::tell({.title = u"App.kInstanssiEiVastaa", .text = u"App.kInstanssiEiVastaaSelitys", .icon = platform::dialogs::Icon::Caution});
        return 1;
    case platform::Instance::Lock::HeldElsewhere:
        // It may answer well where it runs: no try again from here reaches it.
        platform::dialogs::tell({.title = u"App.kInstanssiMuualla", .text = u"App.kInstanssiMuuallaSelitys", .icon = platform::dialogs::Icon::Caution});
        return 1;
    case platform::Instance::Lock::NotAFile:
    case platform::Instance::Lock::Unopenable:
        // No running program: trying again never helps until what is there is moved.
        platform::dialogs::tell({.title = u"App.kLukkoEiTiedosto",
            .text = u"App.kLukkoEiTiedostoSelitys",
            .arguments = {text::t(lukonPaikalla(*instanssi, lukitus)), QDir::toNativeSeparators(instanssi->lockFile())},
            .icon = platform::dialogs::Icon::Caution});
        return 1;
    }
    if (m_lopetetaan) {
        return 0;
    }
    // What the start refuses from here on is told in one notice over its first window (Ohjelma),
    // and with it what the last run's end could not tell anyone.
    platform::dialogs::holdNotices();
    if (lukitus == platform::Instance::Lock::Unmade) {
        // The program runs all the same; that a second one can now run on its files is said.
        platform::dialogs::tell({.title = u"App.kLukkoEiTehty",
            .text = u"App.kLukkoEiTehtySelitys",
            .arguments = {QDir::toNativeSeparators(QFileInfo(instanssi->lockFile()).absolutePath()), QDir::toNativeSeparators(instanssi->lockFile())},
            .icon = platform::dialogs::Icon::Caution});
    }
    platform::dialogs::keepUnansweredIn(platform::folders::preferencesFile(QStringLiteral("Orvelia7Kertomatta")));
    platform::dialogs::tellKeptFromLastRun();
    // Before any store is read, and only by the one program that holds the files: the old file that
    // a replace cut off by a kill left beside a store goes back, and the user reads where from.
    for (const platform::textfile::PutBack &palautettu : platform::textfile::putBackLeftAside()) {
        platform::dialogs::tell({.title = u"Sovellus.kJatettyPalautettu",
            .arguments = {QDir::toNativeSeparators(palautettu.path), QDir::toNativeSeparators(palautettu.aside)},
            .icon = platform::dialogs::Icon::Caution});
    }

    m_ohjelma = std::make_unique<Ohjelma>();
    Ohjelma *ohjelma = m_ohjelma.get();
    // An exit() from inside the run, as Qt's X11 side calls when the display goes, leaves the
    // event loop and the windows' closes undone: what they would store is stored on the way out.
    exitissa().aseta([this] {
        tallennaVastaamatta();
    });
    connect(instanssi, &platform::Instance::activateRequested, ohjelma, &Ohjelma::uudelleenAvaus);
    connect(instanssi, &platform::Instance::openRequested, ohjelma, [ohjelma](const QStringList &avattavat, const platform::activation::Token &token) {
        ohjelma->Event_OpenDocument(avattavat);
        ohjelma->uudelleenAvaus(token);
    });
    connect(instanssi, &platform::Instance::messageReceived, ohjelma, &Ohjelma::kirjanpitoViesti);
    // Only now that the program runs: a start that asked before, while this one could still end
    // at its lock, has been told so and went on by itself.
    instanssi->startAnswering();
    connect(this, &QGuiApplication::applicationStateChanged, ohjelma, [ohjelma](Qt::ApplicationState tila) {
        if (tila == Qt::ApplicationActive) {
            ohjelma->Event_Activate();
        } else if (ohjelma->app().ohjelmaOnAktiivinen) {
            ohjelma->Event_Deactivate();
        }
    });
    connect(this, &QCoreApplication::aboutToQuit, this, &Sovellus::tallenna);
    // The program decides itself whether it ends with its last window: the tray or the reminders
    // may keep it running.
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::lastWindowClosed, ohjelma, &Ohjelma::ikkunatSuljettu);
    auto *ulkoasu = new pictures::DarkModeWatcher(ohjelma);
    connect(ulkoasu, &pictures::DarkModeWatcher::darkModeChanged, ohjelma, &Ohjelma::Event_AppearanceChanged);

    try {
        ohjelma->Event_Open();
        if (!tiedostot.isEmpty() && !m_lopetetaan) {
            ohjelma->Event_OpenDocument(tiedostot);
        }
    } catch (...) {
        karkasi(std::current_exception(), text::t(u"Sovellus.kLahdeKaynnistys"));
    }
    // Also one caught in a dialog's own loop during start-up.
    if (m_karannut) {
        return 0;
    }
    // A signal during start-up (a dialog of its own open) quits once start-up is over.
    if (m_lopetetaan) {
        lopeta();
        return 0;
    }
    m_silmukassa = true;
    const int tulos = exec();
    m_silmukassa = false;
    tallenna();
    return tulos;
}

void Sovellus::kuunteleSignaaleja()
{
    // The display's socket is written with writev(), which raises SIGPIPE where the X server went
    // between the check of the socket and the write: by default that would end the program before
    // Qt's exit(1) lets the windows store what they hold. A handler, unlike SIG_IGN, is not passed
    // on to the programs started from here.
    struct sigaction putki = {};
    putki.sa_handler = putkeen;
    sigemptyset(&putki.sa_mask);
    putki.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &putki, nullptr);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signaaliPutki) != 0) {
        qCWarning(lcOhjelma) << "signals end the program without saving";
        return;
    }
    m_lopetus.setInterval(20);
    connect(&m_lopetus, &QTimer::timeout, this, &Sovellus::jatkaLopetusta);
    auto *kuuntelija = new QSocketNotifier(signaaliPutki[1], QSocketNotifier::Read, this);
    connect(kuuntelija, &QSocketNotifier::activated, this, [this, kuuntelija] {
        char tavu = 0;
        [[maybe_unused]] const auto luettu = ::read(signaaliPutki[1], &tavu, 1);
        kuuntelija->setEnabled(false);
        qCInfo(lcOhjelma) << "quitting on a signal";
        // Whatever the windows would ask, their storing answer is taken: nobody is there to give it.
        platform::dialogs::setUnanswered();
        m_lopetetaan = true;
        m_lopetus.start();
        jatkaLopetusta();
    });
    struct sigaction toimi = {};
    toimi.sa_handler = signaaliin;
    sigemptyset(&toimi.sa_mask);
    toimi.sa_flags = SA_RESTART;
    for (int signaali : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signaali, &toimi, nullptr);
    }
    toimi.sa_handler = aikarajaan;
    sigaction(SIGALRM, &toimi, nullptr);
}

// Runs until the program has quit: dialogs that open meanwhile are closed at once, and the
// windows close only from the main loop, not under a handler that waits in a dialog.
void Sovellus::jatkaLopetusta()
{
    suljeDialogit();
    if (m_lopetusJonossa || !m_silmukassa || QThread::currentThread()->loopLevel() > 1) {
        return;
    }
    // The windows close and the program saves outside this timer's handler, so that the timer
    // goes on closing the dialogs they open: a timer does not fire while its handler runs.
    m_lopetusJonossa = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_lopetusJonossa = false;
            if (QThread::currentThread()->loopLevel() > 1) {
                return;
            }
            lopeta();
            exit(0);
        },
        Qt::QueuedConnection);
}

void Sovellus::lopeta()
{
    if (m_ohjelma) {
        m_ohjelma->lopettaen(&QApplication::closeAllWindows);
    } else {
        closeAllWindows();
    }
    tallenna();
}

void Sovellus::tallenna()
{
    if (!m_ohjelma || m_tallennettu) {
        return;
    }
    m_tallennettu = true;
    try {
        m_ohjelma->Event_Close();
    } catch (...) {
        karkasi(std::current_exception(), text::t(u"Sovellus.kLahdeLopetus"));
    }
}

void Sovellus::tallennaVastaamatta()
{
    if (!m_ohjelma || m_tallennettu) {
        return;
    }
    m_tallennettu = true;
    qCWarning(lcOhjelma) << "the program ends without its event loop: storing what is unsaved";
    try {
        m_ohjelma->tallennaVastaamatta();
    } catch (...) {
        // No message can be shown any more.
        qCCritical(lcOhjelma).noquote() << "uncaught exception at exit:"
                                        << RuntimeExceptionExtension::kuvaus(std::current_exception(), text::t(u"Sovellus.kLahdeLopetus"));
    }
}

bool Sovellus::notify(QObject *kohde, QEvent *tapahtuma)
{
    try {
        return QApplication::notify(kohde, tapahtuma);
    } catch (...) {
        karkasi(std::current_exception(), RuntimeExceptionExtension::lahde(kohde, tapahtuma));
        return false;
    }
}

void Sovellus::karkasi(const std::exception_ptr &poikkeus, const QString &lahde)
{
    const QString kuvaus = RuntimeExceptionExtension::kuvaus(poikkeus, lahde);
    qCCritical(lcOhjelma).noquote() << "uncaught exception:" << kuvaus;
    m_tallennettu = true;
    // One message: what fails while it is shown ends with it.
    if (m_karannut) {
        return;
    }
    m_karannut = true;
    // The message the program ends with is shown at once, also during start-up.
    platform::dialogs::releaseHeldNotices();
    platform::dialogs::tell({.title = u"Sovellus.kKasittelematonVirhe",
        .text = u"Sovellus.kKasittelematonVirheSelitys",
        .arguments = {kuvaus},
        .icon = platform::dialogs::Icon::Stop});
    exit(0);
}

#include "moc_sovellus.cpp"
