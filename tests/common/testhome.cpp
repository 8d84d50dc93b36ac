#include "testhome.h"

#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace testing_support
{

namespace
{
std::unique_ptr<QTemporaryDir> &current()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// Every test gets a new, empty home so that nothing leaks between tests or touches the user's files.
class FreshHome : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        current() = std::make_unique<QTemporaryDir>();
        const QString root = current()->path();
        QDir(root).mkpath(QStringLiteral("config"));
        QDir(root).mkpath(QStringLiteral("data"));
        QDir(root).mkpath(QStringLiteral("cache"));
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // No write of this test lands in the next test's home, nor fails on a home gone.
        platform::textfile::waitForBackgroundWrites();
        current().reset();
    }
};
} // namespace

QString home()
{
    return current() ? current()->path() : QString();
}

QString outputDir()
{
    // CTest names the folder of each suite; a test started by hand writes to the temporary folder.
    QString dir = qEnvironmentVariable("ORVELIA_TEST_OUTPUT_DIR");
    if (dir.isEmpty()) {
        dir = QDir::tempPath() + QStringLiteral("/orvelia-test-output");
    }
    QDir().mkpath(dir);
    return dir;
}

void installFreshHome()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
}

QString fileInHome(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(home()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

} // namespace testing_support
