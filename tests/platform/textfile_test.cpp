#include "platform/textfile.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using namespace platform;

TEST(Folders, LiveUnderTheXdgHomes)
{
    const QString home = testing_support::home();
    EXPECT_EQ(folders::preferences(), home + QStringLiteral("/config/Orvelia"));
    EXPECT_EQ(folders::support(), home + QStringLiteral("/data/norrvik/Orvelia"));
    EXPECT_TRUE(QDir(folders::support()).exists());
    EXPECT_EQ(folders::preferencesFile(QStringLiteral("Orvelia7Pref")), home + QStringLiteral("/config/Orvelia/Orvelia7Pref"));
}

TEST(TextFile, RoundTripsUtf8)
{
    const QString path = folders::preferencesFile(QStringLiteral("t.txt"));
    const QString text = QStringLiteral("Äiti ¶ öljy ‡ € † 😀\nrivi");
    ASSERT_TRUE(textfile::write(path, text));
    EXPECT_EQ(textfile::read(path), text);
    EXPECT_FALSE(textfile::read(path + QStringLiteral(".missing")));
}

TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    ASSERT_TRUE(textfile::write(path, QStringLiteral("vanha sisältö")));

    // A file-size limit makes the write fail half-way, as a full disk would.
    struct rlimit old {
    };
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);

    const bool ok = textfile::write(path, QString(100000, u'x'));

    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(textfile::read(path), QStringLiteral("vanha sisältö"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folders::preferences()).entryList(QDir::Files), QStringList{QStringLiteral("store.txt")});
}

TEST(TextFile, WriteIntoMissingFolderFails)
{
    EXPECT_FALSE(textfile::write(testing_support::home() + QStringLiteral("/no/such/folder/file"), QStringLiteral("x")));
}
