/*
 * Runs small system programs through platform::HelperProcess and compares how they ended and what
 * they wrote, then checks which module path platform::partFile picks for a program's folder.
 * Single runs go through aja(), which connects to the signals, starts the helper and then blocks
 * in a local event loop until finished arrives. A sixty second timer ends that loop too, so a
 * signal that never comes shows as a failed check instead of a hang. The restart test has a loop
 * of its own, as it needs two starts on one object.
 */
#include "platform/helperprocess.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

struct Ajo {
    // Stays empty when the timer ended the loop, so the tests assert that it is set before they
    // read it.
    std::optional<platform::HelperProcess::Result> tulos;
    QList<QByteArray> rivit;
};

// Runs the program in the event loop until it ends.
Ajo aja(const QString &ohjelma, const QStringList &argumentit, const platform::HelperProcess::Limits &rajat = {})
{
    platform::HelperProcess apuri;
    Ajo ajo;
    // Declared last and so destroyed first: as the context of both connections it cuts them before
    // ajo and apuri go, and nothing sent while apuri is torn down reaches the lambdas.
    QEventLoop silmukka;
    QObject::connect(&apuri, &platform::HelperProcess::lineWritten, &silmukka, [&ajo](const QByteArray &rivi) {
        ajo.rivit.append(rivi);
    });
    QObject::connect(&apuri, &platform::HelperProcess::finished, &silmukka, [&](const platform::HelperProcess::Result &tulos) {
        ajo.tulos = tulos;
        silmukka.quit();
    });
    QTimer::singleShot(60'000, &silmukka, &QEventLoop::quit);
    apuri.start(ohjelma, argumentit, rajat);
    // Holds for a program that does not exist too, so that failure has to arrive through the loop:
    // a quit() called before exec() is lost, and the wait would last until the timer.
    EXPECT_TRUE(apuri.running());
    silmukka.exec();
    EXPECT_FALSE(apuri.running());
    return ajo;
}

QString sh()
{
    return u"/bin/sh"_s;
}

} // namespace

TEST(HelperProcess, AHelperThatEndsGivesItsCodeOutputAndLines)
{
    // Standard output becomes the result's output, standard error the lines. "kesken" has no line
    // break after it, so it is not among the lines expected.
    const Ajo ajo = aja(sh(), {u"-c"_s, u"printf tulos; echo eka >&2; printf 'toka\\nkesken' >&2; exit 3"_s});
    ASSERT_TRUE(ajo.tulos.has_value());
    EXPECT_EQ(ajo.tulos->outcome, platform::HelperProcess::Outcome::Exited);
    EXPECT_EQ(ajo.tulos->exitCode, 3);
    EXPECT_EQ(ajo.tulos->output, "tulos");
    EXPECT_EQ(ajo.rivit, (QList<QByteArray> {"eka", "toka"}));
}

// Each limit stops the helper, and what it wrote before is not passed on.
TEST(HelperProcess, EachLimitStopsTheHelper)
{
    using Outcome = platform::HelperProcess::Outcome;
    struct Case {
        const char *name;
        QString ohjelma;
        QStringList argumentit;
        platform::HelperProcess::Limits rajat;
        Outcome tulos;
    };
    // The shell loop burns processor time, while sleep uses next to none and can only be stopped
    // by the clock. The two that print "alku" first show that output already written is dropped.
    const Case cases[] = {
        {"processor time", sh(), {u"-c"_s, u"printf alku; while :; do :; done"_s}, {.cpuSeconds = 1}, Outcome::OverTime},
        {"the clock", u"/bin/sleep"_s, {u"30"_s}, {.wallMilliseconds = 200}, Outcome::OverTime},
        {"the output", u"/usr/bin/yes"_s, {}, {.outputBytes = 100'000}, Outcome::OutputTooLarge},
        {"a fault", sh(), {u"-c"_s, u"printf alku; kill -SEGV $$"_s}, {}, Outcome::Crashed},
        {"a program that is not there", u"/ei/ole/apuohjelmaa"_s, {}, {}, Outcome::NotStarted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ajo ajo = aja(c.ohjelma, c.argumentit, c.rajat);
        ASSERT_TRUE(ajo.tulos.has_value());
        EXPECT_EQ(ajo.tulos->outcome, c.tulos);
        EXPECT_EQ(ajo.tulos->output, QByteArray());
    }
}

// A second start gives up the first run, which then tells nothing.
TEST(HelperProcess, ASecondStartGivesUpTheFirst)
{
    platform::HelperProcess apuri;
    // Had the first run reported too, its result would stand here as an empty entry, since sleep
    // prints nothing.
    QList<QByteArray> tulokset;
    QEventLoop silmukka;
    QObject::connect(&apuri, &platform::HelperProcess::finished, &silmukka, [&](const platform::HelperProcess::Result &tulos) {
        tulokset.append(tulos.output);
        silmukka.quit();
    });
    QTimer::singleShot(60'000, &silmukka, &QEventLoop::quit);
    apuri.start(u"/bin/sleep"_s, {u"30"_s}, {});
    apuri.start(sh(), {u"-c"_s, u"printf toinen"_s}, {});
    silmukka.exec();
    EXPECT_EQ(tulokset, QList<QByteArray> {"toinen"});
}

// An installed program takes its modules and helpers from its own prefix only, even where one is
// missing there; only a program run from the build tree takes the build's.
TEST(PartFile, AnInstalledProgramUsesOnlyItsOwnPrefix)
{
    QTemporaryDir juuri;
    const QString puu = juuri.filePath(u"build"_s);
    const QString rakennettu = puu + u"/src/platform/liborvelia_network.so"_s;
    // Only folders are made, no library, so each path expected below names a file that does not
    // exist.
    for (const char *kansio : {"build/src", "build/tests/platform", "build/test-output/prefix/bin", "build/test-output/prefix/lib/orvelia", "build2/src",
             "usr/bin", "usr/lib/orvelia"}) {
        ASSERT_TRUE(QDir(juuri.path()).mkpath(QString::fromLatin1(kansio)));
    }
    struct Tapaus {
        const char *nimi;
        QString ohjelmanKansio;
        QString odotettu;
    };
    // An installed program's path goes from its folder one level up and into lib/orvelia: usr/bin
    // gives usr/lib/orvelia. "build2" begins with "build" as text without lying inside it, so
    // comparing bare prefixes would fail the last case.
    const Tapaus tapaukset[] = {
        {"the program in its build tree", puu + u"/src"_s, rakennettu},
        {"a test in the build tree", puu + u"/tests/platform"_s, rakennettu},
        {"an installed program, whose module is missing", juuri.filePath(u"usr/bin"_s), juuri.filePath(u"usr/lib/orvelia/liborvelia_network.so"_s)},
        {"a copy installed inside the build tree", puu + u"/test-output/prefix/bin"_s, puu + u"/test-output/prefix/lib/orvelia/liborvelia_network.so"_s},
        {"a folder beside the build tree with a name that begins as its does", juuri.filePath(u"build2/src"_s),
            juuri.filePath(u"build2/lib/orvelia/liborvelia_network.so"_s)},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(platform::partFile(rakennettu, t.ohjelmanKansio, puu), t.odotettu);
    }
}
