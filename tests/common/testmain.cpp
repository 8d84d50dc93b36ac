/*
 * Settles time zone, platform and locale, then builds the Qt application and runs the tests, each
 * in its own temporary home.
 */
#include <QLocale>

#ifdef ORVELIA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

#include <ctime>

namespace testing_support
{
void installFreshHome();
}

int main(int argc, char *argv[])
{
    // The same zone and platform whether CTest or a person starts the tests.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Helsinki");
    }
    tzset();
    // Qt reads this while the application is constructed, so a later change has no effect.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("Orvelia"));
    TestApplication::setOrganizationName(QStringLiteral("norrvik"));
    // The listener makes a home as each test starts, so it must be in place before RUN_ALL_TESTS.
    testing_support::installFreshHome();
    return RUN_ALL_TESTS();
}
