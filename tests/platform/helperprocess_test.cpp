#include "platform/helperprocess.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

struct Ajo {
    std::optional<platform::HelperProcess::Result> tulos;
    QList<QByteArray> rivit;
};

// Runs the program in the event loop until it ends.
Ajo aja(const QString &ohjelma, const QStringList &argumentit, const platform::HelperProcess::Limits &rajat = {})
{
    platform::HelperProcess apuri;
    Ajo ajo;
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
