#include "sovellus.h"

#include "app/aanityypit.h"
#include "app/filetypes.h"
#include "app/ohjelma.h"
#include "platform/instance.h"
#include "platform/tray.h"
#include "ui/darkmodewatcher.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcOhjelma)

using namespace Qt::StringLiterals;

namespace
{
// The signal handler only writes a byte; the event loop reads it and quits.
int signaaliPutki[2] = {-1, -1};

extern "C" void signaaliin(int)
{
    const char tavu = 1;
    [[maybe_unused]] const auto kirjoitettu = ::write(signaaliPutki[0], &tavu, 1);
}
} // namespace

Sovellus::Sovellus(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(u"Orvelia"_s);
    setOrganizationName(u"norrvik"_s);
    setApplicationDisplayName(u"Orvelia"_s);
    setApplicationVersion(QStringLiteral(ORVELIA_VERSION));
    setDesktopFileName(u"orvelia"_s);
}

Sovellus::~Sovellus()
{
    m_ohjelma.reset();
}

int Sovellus::aja()
{
    // The file types are known before any window opens.
    FileTypes::Initialize();
    Aanityypit::Initialize();

    QStringList tiedostot = arguments().mid(1);
    tiedostot.removeIf([](const QString &argumentti) {
        return argumentti.startsWith(u'-');
    });
    auto *instanssi = new platform::Instance(this);
    if (!instanssi->claim()) {
        if (instanssi->passOn(tiedostot)) {
            return 0;
        }
        qCWarning(lcOhjelma) << "the running instance did not answer; this one runs on its own";
    }

    m_ohjelma = std::make_unique<Ohjelma>();
    Ohjelma *ohjelma = m_ohjelma.get();
    connect(instanssi, &platform::Instance::activateRequested, ohjelma, &Ohjelma::uudelleenAvaus);
    connect(instanssi, &platform::Instance::openRequested, ohjelma, [ohjelma](const QStringList &avattavat) {
        ohjelma->Event_OpenDocument(avattavat);
        ohjelma->uudelleenAvaus();
    });
    connect(instanssi, &platform::Instance::messageReceived, ohjelma, &Ohjelma::kirjanpitoViesti);
    connect(this, &QGuiApplication::applicationStateChanged, ohjelma, [ohjelma](Qt::ApplicationState tila) {
        if (tila == Qt::ApplicationActive) {
            ohjelma->Event_Activate();
        } else if (ohjelma->app().ohjelmaOnAktiivinen) {
            ohjelma->Event_Deactivate();
        }
    });
    connect(this, &QCoreApplication::aboutToQuit, ohjelma, &Ohjelma::Event_Close);
    auto *ulkoasu = new pictures::DarkModeWatcher(ohjelma);
    connect(ulkoasu, &pictures::DarkModeWatcher::darkModeChanged, ohjelma, &Ohjelma::Event_AppearanceChanged);

    kuunteleSignaaleja();
    // Where the desktop has a tray, the program stays there when its last window closes.
    setQuitOnLastWindowClosed(!platform::Tray::available());

    ohjelma->Event_Open();
    if (!tiedostot.isEmpty()) {
        ohjelma->Event_OpenDocument(tiedostot);
    }
    return exec();
}

void Sovellus::kuunteleSignaaleja()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signaaliPutki) != 0) {
        qCWarning(lcOhjelma) << "signals end the program without saving";
        return;
    }
    auto *kuuntelija = new QSocketNotifier(signaaliPutki[1], QSocketNotifier::Read, this);
    connect(kuuntelija, &QSocketNotifier::activated, this, [kuuntelija] {
        char tavu = 0;
        [[maybe_unused]] const auto luettu = ::read(signaaliPutki[1], &tavu, 1);
        kuuntelija->setEnabled(false);
        closeAllWindows();
        quit();
    });
    struct sigaction toimi = {};
    toimi.sa_handler = signaaliin;
    sigemptyset(&toimi.sa_mask);
    toimi.sa_flags = SA_RESTART;
    for (int signaali : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signaali, &toimi, nullptr);
    }
}

#include "moc_sovellus.cpp"
