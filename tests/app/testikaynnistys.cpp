// The program as src/main.cpp starts it, for tests that run it as a process of its own. Its
// message boxes are written to standard output ("dialogi: <text>"); ORVELIA_TESTI_DIALOGIT says
// what a message box does then: "vastaa" (the default) answers with its action button, "odota"
// waits in a modal dialog as a user's would, "jumita" stops the program without handling events.

#include "app/sovellus.h"
#include "platform/dialogs.h"

#include <QMessageBox>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    Sovellus sovellus(argc, argv);
    const QByteArray tapa = qgetenv("ORVELIA_TESTI_DIALOGIT");
    platform::dialogs::setHandler([tapa](const platform::dialogs::Message &viesti) {
        std::printf("dialogi: %s\n", qPrintable(viesti.text));
        std::fflush(stdout);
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
    return sovellus.aja();
}
