#include "app/sovellus.h"

#include <cstdio>
#include <cstring>

namespace
{

// --help and --version answer and end before anything starts: no window, no second start
// handed to the running program.
bool vastaaValitsimeen(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs("Käyttö: orvelia [TIEDOSTO...]\n"
                       "Almanakka, kalenteri, muistio ja päiväkirja.\n"
                       "\n"
                       "Annetut iCalendar-tiedostot (.ics) tuodaan päivittäisiin tapahtumiin.\n"
                       "Jos Orvelia on jo käynnissä, se tuodaan esiin ja tiedostot annetaan sille.\n"
                       "\n"
                       "  -h, --help     tulostaa tämän ohjeen ja lopettaa\n"
                       "      --version  tulostaa version ja lopettaa\n"
                       "  --             kaikki sen jälkeen ovat tiedostoja, myös viivalla alkavat\n",
                stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("Orvelia " ORVELIA_VERSION "\n", stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (vastaaValitsimeen(argc, argv)) {
        return 0;
    }
    // Window places are stored and restored, which Wayland does not allow; run through XWayland
    // unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    Sovellus sovellus(argc, argv);
    return sovellus.aja();
}
