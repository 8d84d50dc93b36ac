#include "app/sovellus.h"

int main(int argc, char *argv[])
{
    // Window places are stored and restored, which Wayland does not allow; run through XWayland
    // unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    Sovellus sovellus(argc, argv);
    return sovellus.aja();
}
