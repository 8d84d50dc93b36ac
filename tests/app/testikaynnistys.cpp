// The program as src/main.cpp starts it, for tests that run it as a process of its own. Its
// message boxes, those that do not wait too, are written to standard output ("dialogi: <text>"); ORVELIA_TESTI_DIALOGIT says
// what a message box does then: "vastaa" (the default) answers with its action button, "odota"
// waits in a modal dialog as a user's would, "jumita" stops the program without handling events,
// "nayta" leaves every message box the program's own. A message that does not wait is followed by
// the line "ikkunoita: <n>", the number of the program's windows shown when it comes.
// The line "lopeta" on its standard input chooses the Quit command, as Ctrl+Q does; the line
// "poikkeus" lets an exception escape the handler of that input; "kirjoita" asks a background
// write of the file Taustakirjoitus in the settings folder, 2^20 lines "rivi", whose bytes take
// half a second to make after the line "kirjoitetaan" is written; "poistu" calls exit(1) in that
// handler, as Qt's X11 side does when the display goes. A message box's explanation
// follows its text on a line of its own ("selitys: <explanation>", line ends as " | ").
// ORVELIA_TESTI_KELLO (an ISO date and time) sets the clock at the start; it runs on from there.

#include "app/sovellus.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "ui/menubar12.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>

int main(int argc, char *argv[])
{
    Sovellus sovellus(argc, argv);
    if (const QDateTime alku = QDateTime::fromString(qEnvironmentVariable("ORVELIA_TESTI_KELLO"), Qt::ISODate); alku.isValid()) {
        platform::clock::setNow([alku, kulunut = std::make_shared<QElapsedTimer>()] {
            if (!kulunut->isValid()) {
                kulunut->start();
            }
            return alku.addMSecs(kulunut->elapsed());
        });
    }
    const QByteArray tapa = qgetenv("ORVELIA_TESTI_DIALOGIT");
    const auto kirjoitaViesti = [](const platform::dialogs::Message &viesti) {
        std::printf("dialogi: %s\n", qPrintable(viesti.text));
        if (!viesti.explanation.isEmpty()) {
            std::printf("selitys: %s\n", qPrintable(QString(viesti.explanation).replace(u'\n', QStringLiteral(" | "))));
        }
        std::fflush(stdout);
    };
    if (tapa != "nayta") {
        platform::dialogs::setHandler([tapa, kirjoitaViesti](const platform::dialogs::Message &viesti) {
            kirjoitaViesti(viesti);
            if (tapa == "odota") {
                QMessageBox laatikko;
                laatikko.setText(viesti.text);
                laatikko.exec();
                return platform::dialogs::Button::Cancel;
            }
            if (tapa == "jumita") {
                for (;;) {
                    ::pause();
                }
            }
            return platform::dialogs::Button::Action;
        });
    }
    // A message that does not wait is written as it shows, and left open.
    platform::dialogs::setOpenObserver([kirjoitaViesti](const platform::dialogs::Message &viesti) {
        kirjoitaViesti(viesti);
        const QWidgetList ikkunat = QApplication::topLevelWidgets();
        std::printf("ikkunoita: %d\n", int(std::ranges::count_if(ikkunat, [](const QWidget *ikkuna) {
            return ikkuna->isVisible() && ikkuna->windowType() == Qt::Window;
        })));
        std::fflush(stdout);
    });
    QSocketNotifier syote(STDIN_FILENO, QSocketNotifier::Read);
    syote.setObjectName(QStringLiteral("syote"));
    QObject::connect(&syote, &QSocketNotifier::activated, &sovellus, [&syote] {
        char rivi[64] = {};
        const ssize_t luettu = ::read(STDIN_FILENO, rivi, sizeof rivi - 1);
        if (luettu <= 0) {
            syote.setEnabled(false);
            return;
        }
        const QByteArray komento = QByteArray(rivi, luettu).trimmed();
        if (komento == "lopeta") {
            MenuBar12::shared().activateShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), QApplication::activeWindow());
        } else if (komento == "poikkeus") {
            throw std::out_of_range("testin virhe");
        } else if (komento == "kirjoita") {
            platform::textfile::writeBytesInBackground(platform::folders::preferencesFile(QStringLiteral("Taustakirjoitus")), [] {
                std::printf("kirjoitetaan\n");
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return QByteArray("rivi\n").repeated(1 << 20);
            });
        } else if (komento == "poistu") {
            std::exit(1);
        }
    });
    return sovellus.aja();
}
