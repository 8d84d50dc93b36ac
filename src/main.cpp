#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    // Window places are stored and restored, which Wayland does not allow; run through XWayland
    // unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelia"));
    QApplication::setOrganizationName(QStringLiteral("norrvik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvelia"));

    QLabel window(QStringLiteral("Orvelia"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(400, 200);
    window.show();
    return QApplication::exec();
}
