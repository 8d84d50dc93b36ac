#include "platform/style.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

// The benchmarks of windows: offscreen, in a home of their own, so that no store or database
// of the user's is read or written.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir koti;
    if (!koti.isValid()) {
        return 1;
    }
    qputenv("HOME", koti.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (koti.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (koti.path() + QStringLiteral("/data")).toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelia"));
    QApplication::setOrganizationName(QStringLiteral("norrvik"));
    // The style the program draws with.
    platform::Style::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
