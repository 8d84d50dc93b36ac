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
// handler, as Qt's X11 side does when the display goes. "komento <name>" sends the menu command
// of that name to the frontmost window, as its menu item would, and "vaihdolla <name>" sends it so
// with Shift held and then writes "valittu <name>"; "ikkunat" writes "ikkunat: " and the classes of the program's windows shown,
// front to back, parted by spaces; "paivanmerkinnat <D.M.YYYY>"
// opens the day entry on the day, as a double click on it in the planner does; "nappaile <name>
// <text>" types the text into the control of that object name in the frontmost window that holds
// one, once it has the focus, and then writes "näppäilty <name>"; "korvaa <name> <text>" does the
// same over the line field's whole text, as a user who selects it first; "taustalle <name>
// <text>" makes the control its window's focus widget, lets another window of the program take
// the focus and gives the keys of the text to the control's window, as the display gives a window
// that the program has not activated the keys sent to it: they reach the control, which gets no
// focus, and "näppäilty taustalle <name>" is written; "napsauta <name>" clicks such a control;
// "tyokalu <name>" chooses the toolbar item of that name in the frontmost window that has one;
// "odota <name>" writes "näkyy <name>" once such a line field shows a text. A message box's explanation
// follows its text on a line of its own ("selitys: <explanation>", line ends as " | ").
// ORVELIA_TESTI_KELLO (an ISO date and time) sets the clock at the start; it runs on from there.

#include "app/sovellus.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "platform/window.h"
#include "ui/menubar12.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
// The control of that object name in the frontmost window that holds a shown one.
QWidget *ohjain(const QString &nimi)
{
    const auto ikkunat = platform::Window::openWindows();
    for (platform::Window *ikkuna : ikkunat) {
        // A window may hold hidden controls of the name too, as the series timer's steps do
        // beside its save sheet's name field.
        const auto ohjaimet = ikkuna->findChildren<QWidget *>(nimi);
        for (QWidget *w : ohjaimet) {
            if (w->isVisible()) {
                return w;
            }
        }
    }
    return nullptr;
}

// Types once the control has the focus, which its window takes from the window manager; with
// `korvaa`, over a line field's whole text.
void nappaile(const QString &nimi, const QString &teksti, bool korvaa = false, int yrityksia = 200)
{
    QWidget *w = ohjain(nimi);
    if (w && w->hasFocus()) {
        if (auto *kentta = qobject_cast<QLineEdit *>(w); kentta && korvaa) {
            kentta->selectAll();
        }
        QTest::keyClicks(w, teksti);
        std::printf("näppäilty %s\n", qPrintable(nimi));
        std::fflush(stdout);
        return;
    }
    if (w) {
        w->window()->activateWindow();
        w->setFocus(Qt::OtherFocusReason);
    }
    if (yrityksia > 0) {
        QTimer::singleShot(50, [nimi, teksti, korvaa, yrityksia] {
            nappaile(nimi, teksti, korvaa, yrityksia - 1);
        });
    }
}
// Gives the keys to the control's window once another window is active (taustalle).
void taustalle(const QString &nimi, const QString &teksti, int yrityksia = 200)
{
    QWidget *w = ohjain(nimi);
    QWidget *toinen = nullptr;
    if (w) {
        const auto ikkunat = platform::Window::openWindows();
        for (platform::Window *ikkuna : ikkunat) {
            if (ikkuna != w->window() && ikkuna->isVisible()) {
                toinen = ikkuna;
                break;
            }
        }
    }
    if (w && toinen && QApplication::activeWindow() == toinen && w->window()->focusWidget() == w) {
        for (const QChar merkki : teksti) {
            QTest::keyClick(w->window()->windowHandle(), merkki.toLatin1());
        }
        std::printf("näppäilty taustalle %s\n", qPrintable(nimi));
        std::fflush(stdout);
        return;
    }
    if (w && toinen) {
        w->setFocus(Qt::OtherFocusReason);
        toinen->activateWindow();
    }
    if (yrityksia > 0) {
        QTimer::singleShot(50, [nimi, teksti, yrityksia] {
            taustalle(nimi, teksti, yrityksia - 1);
        });
    }
}

// Writes "näkyy <name>" once the control shows a text, as a diary shows its day's date once the
// day has opened.
void odota(const QString &nimi, int yrityksia = 200)
{
    const auto *kentta = qobject_cast<const QLineEdit *>(ohjain(nimi));
    if (kentta && !kentta->text().isEmpty()) {
        std::printf("näkyy %s\n", qPrintable(nimi));
        std::fflush(stdout);
        return;
    }
    if (yrityksia > 0) {
        QTimer::singleShot(50, [nimi, yrityksia] {
            odota(nimi, yrityksia - 1);
        });
    }
}
} // namespace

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
    const auto suorita = [](const QByteArray &komento) {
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
        } else if (komento.startsWith("komento ")) {
            const auto ikkunat = platform::Window::openWindows();
            MenuBar12::shared().dispatch(QString::fromUtf8(komento.mid(8)), 0, ikkunat.isEmpty() ? nullptr : ikkunat.first());
        } else if (komento.startsWith("vaihdolla ")) {
            // The keyboard's state as the command reads it: the key went down in the front window.
            const auto ikkunat = platform::Window::openWindows();
            const QPointer<QWindow> edessa = ikkunat.isEmpty() ? nullptr : ikkunat.first()->windowHandle();
            if (edessa) {
                QTest::keyPress(edessa, Qt::Key_Shift, Qt::ShiftModifier);
            }
            MenuBar12::shared().dispatch(QString::fromUtf8(komento.mid(10)), 0, ikkunat.isEmpty() ? nullptr : ikkunat.first());
            if (edessa) {
                QTest::keyRelease(edessa, Qt::Key_Shift, Qt::NoModifier);
            }
            std::printf("valittu %s\n", komento.mid(10).constData());
            std::fflush(stdout);
        } else if (komento == "ikkunat") {
            QStringList luokat;
            const auto ikkunat = platform::Window::openWindows();
            for (const platform::Window *ikkuna : ikkunat) {
                if (ikkuna->isVisible()) {
                    luokat << QString::fromLatin1(ikkuna->metaObject()->className());
                }
            }
            std::printf("ikkunat: %s\n", qPrintable(luokat.join(u' ')));
            std::fflush(stdout);
        } else if (komento.startsWith("paivanmerkinnat ")) {
            if (auto *paivyri = platform::Window::frontmostOf<PaivyriKalenteriIkkuna>()) {
                Q_EMIT paivyri->paivaTapahtumanLisaysPyydetty(QString::fromUtf8(komento.mid(16)), 0);
            }
        } else if (komento.startsWith("odota ")) {
            odota(QString::fromUtf8(komento.mid(6)));
        } else if (komento.startsWith("tyokalu ")) {
            const auto ikkunat = platform::Window::openWindows();
            for (platform::Window *ikkuna : ikkunat) {
                if (auto *kohta = ikkuna->findChild<QAction *>(QString::fromUtf8(komento.mid(8)))) {
                    kohta->trigger();
                    break;
                }
            }
        } else if (komento.startsWith("napsauta ")) {
            if (QWidget *w = ohjain(QString::fromUtf8(komento.mid(9)))) {
                QTest::mouseClick(w, Qt::LeftButton);
            }
        } else if (komento.startsWith("taustalle ")) {
            const QList<QByteArray> osat = komento.mid(10).split(' ');
            taustalle(QString::fromUtf8(osat.value(0)), QString::fromUtf8(komento.mid(10 + osat.value(0).size() + 1)));
        } else if (komento.startsWith("nappaile ") || komento.startsWith("korvaa ")) {
            const qsizetype alku = komento.indexOf(' ') + 1;
            const QList<QByteArray> osat = komento.mid(alku).split(' ');
            nappaile(QString::fromUtf8(osat.value(0)), QString::fromUtf8(komento.mid(alku + osat.value(0).size() + 1)), komento.startsWith("korvaa "));
        }
    };
    QObject::connect(&syote, &QSocketNotifier::activated, &sovellus, [&syote, suorita] {
        char rivi[256] = {};
        const ssize_t luettu = ::read(STDIN_FILENO, rivi, sizeof rivi - 1);
        if (luettu <= 0) {
            syote.setEnabled(false);
            return;
        }
        // Lines written one after the other may come in one read.
        const QList<QByteArray> komennot = QByteArray(rivi, luettu).split('\n');
        for (const QByteArray &luettuKomento : komennot) {
            suorita(luettuKomento.trimmed());
        }
    });
    return sovellus.aja();
}
