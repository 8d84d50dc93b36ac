#include "platform/textfile.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "common/writegate.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>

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
    // A file-size limit makes the write fail, as a full disk would: half-way through a text
    // larger than Qt's write buffer, and only when the buffer goes to the disk for a short one,
    // which is most of the program's stores.
    struct Case {
        const char *name;
        rlim_t limit;
        qsizetype length;
    };
    const Case cases[] = {
        {.name = "larger than the write buffer", .limit = 4096, .length = 100000},
        {.name = "held whole in the write buffer", .limit = 16, .length = 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
        ASSERT_TRUE(textfile::write(path, QStringLiteral("vanha sisältö")));

        struct rlimit old {
        };
        getrlimit(RLIMIT_FSIZE, &old);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = c.limit;
        setrlimit(RLIMIT_FSIZE, &small);

        const bool ok = textfile::write(path, QString(c.length, u'x'));

        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(ok);
        EXPECT_EQ(textfile::read(path), QStringLiteral("vanha sisältö"));
        // No temporary file is left behind.
        EXPECT_EQ(QDir(folders::preferences()).entryList(QDir::Files), QStringList {QStringLiteral("store.txt")});
    }
}

TEST(TextFile, WriteIntoMissingFolderFails)
{
    EXPECT_FALSE(textfile::write(testing_support::home() + QStringLiteral("/no/such/folder/file"), QStringLiteral("x")));
}

// A quick series of writes: one at a time in the order asked, and of a file only the latest.
TEST(TextFileInBackground, WritesRunInOrderAndTheLatestOfAFileWins)
{
    const QString a = folders::preferencesFile(QStringLiteral("a.txt"));
    const QString b = folders::preferencesFile(QStringLiteral("b.txt"));
    std::mutex lock;
    QStringList made; // the writes whose bytes were made, in order
    QStringList outcomes;
    const auto bytes = [&](const QString &name) {
        return [&, name] {
            const std::lock_guard held(lock);
            made << name;
            return name.toUtf8();
        };
    };
    const auto done = [&](const QString &name) {
        return [&, name](bool written) {
            const std::lock_guard held(lock);
            outcomes << name + (written ? QStringLiteral(" written") : QStringLiteral(" failed"));
        };
    };
    {
        testing_support::WriteGate gate(folders::preferencesFile(QStringLiteral("gate")));
        textfile::writeBytesInBackground(a, bytes(QStringLiteral("a1")), done(QStringLiteral("a1")));
        textfile::writeBytesInBackground(b, bytes(QStringLiteral("b1")), done(QStringLiteral("b1")));
        textfile::writeBytesInBackground(a, bytes(QStringLiteral("a2")), done(QStringLiteral("a2")));
        gate.open();
        textfile::waitForBackgroundWrites();
    }
    // a2 took the place of a1, which waited still, at the end of the line.
    EXPECT_EQ(made, (QStringList {QStringLiteral("b1"), QStringLiteral("a2")}));
    EXPECT_EQ(outcomes, (QStringList {QStringLiteral("b1 written"), QStringLiteral("a1 written"), QStringLiteral("a2 written")}));
    EXPECT_EQ(textfile::read(a), QStringLiteral("a2"));
    EXPECT_EQ(textfile::read(b), QStringLiteral("b1"));
}

// Reading or writing a file while a write of it waits in the line sees that write done first.
TEST(TextFileInBackground, ReadingAndWritingAFileWaitForItsWrite)
{
    using namespace std::chrono_literals;
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    const QString gatePath = folders::preferencesFile(QStringLiteral("gate"));
    ASSERT_TRUE(textfile::write(path, QStringLiteral("old")));
    {
        testing_support::WriteGate gate(gatePath);
        textfile::writeBytesInBackground(path, [] {
            return QByteArray("new");
        });
        gate.openAfter(100ms);
        EXPECT_EQ(textfile::read(path), QStringLiteral("new"));
    }
    {
        testing_support::WriteGate gate(gatePath);
        textfile::writeBytesInBackground(path, [] {
            return QByteArray("from the background");
        });
        gate.openAfter(100ms);
        ASSERT_TRUE(textfile::write(path, QStringLiteral("written at once")));
    }
    textfile::waitForBackgroundWrites();
    EXPECT_EQ(textfile::read(path), QStringLiteral("written at once"));
}

TEST(TextFileInBackground, AFailedWriteIsReportedFromTheWritingThread)
{
    // A folder where the file should be: it cannot be replaced, whoever runs the test.
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    ASSERT_TRUE(QDir().mkpath(path));
    std::optional<bool> outcome;
    std::thread::id reporter;
    textfile::writeBytesInBackground(
        path,
        [] {
            return QByteArray("new");
        },
        [&](bool written) {
            outcome = written;
            reporter = std::this_thread::get_id();
        });
    textfile::waitForBackgroundWrites();
    EXPECT_EQ(outcome, false);
    EXPECT_NE(reporter, std::this_thread::get_id());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Only regular files are read: a folder, or a file over the size limit, reads as one that cannot
// be read. (A FIFO is tried by the store's tests, at the store's own paths.)
TEST(TextFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    const QString folder = folders::preferencesFile(QStringLiteral("kansio"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(textfile::readBytes(folder));
    EXPECT_FALSE(textfile::read(folder));

    // Sparse: no disk is used, and the size alone turns it away.
    const QString large = folders::preferencesFile(QStringLiteral("suuri"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(textfile::maxSize + 1));
    file.close();
    EXPECT_FALSE(textfile::readBytes(large));

    const QString small = folders::preferencesFile(QStringLiteral("pieni"));
    ASSERT_TRUE(textfile::writeBytes(small, QByteArray("a\xFF")));
    EXPECT_EQ(textfile::readBytes(small), QByteArray("a\xFF"));
    EXPECT_EQ(textfile::read(small), QStringLiteral("a\uFFFD"));
}

TEST(TextFile, DecodesOnlyUtf8)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {"empty", QByteArray(), QString(), true},
        {"ASCII", "abc", QStringLiteral("abc"), true},
        {"letters and symbols", "\xC3\xA4 \xE2\x80\xA1 \xF0\x9F\x98\x80", QStringLiteral("ä ‡ 😀"), true},
        {"a replacement character of its own", "a\xEF\xBF\xBD", QStringLiteral("a\uFFFD"), true},
        {"byte-order mark kept", "\xEF\xBB\xBFx", QStringLiteral("\uFEFFx"), true},
        {"Latin-1 letters", "p\xE4iv\xE4", QStringLiteral("p\uFFFDiv\uFFFD"), false},
        {"stray byte beside a replacement character", "\xEF\xBF\xBD\xFF", QStringLiteral("\uFFFD\uFFFD"), false},
        {"cut sequence at the end", "a\xC3", QStringLiteral("a\uFFFD"), false},
        {"overlong slash", "\xC0\xAF", QStringLiteral("\uFFFD\uFFFD"), false},
        {"encoded surrogate", "\xED\xA0\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const textfile::Utf8Text decoded = textfile::decodedUtf8(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.valid, c.valid);
    }
}

TEST(TextFile, LinesEndAtCrLfLfOrCr)
{
    struct Case {
        const char *name;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"LF", QStringLiteral("a\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"CR LF", QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"CR", QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"LF CR is two", QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"mixed", QStringLiteral("a\rb\r\nc\nd"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {"CR lines before LF lines",
            QStringLiteral("a\rb\rc\r\nd\ne"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}},
        {"CR CR LF is two", QStringLiteral("a\r\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"line end at the end", QStringLiteral("a\r\n"), {QStringLiteral("a"), QString()}},
        {"CR at the end", QStringLiteral("a\r"), {QStringLiteral("a"), QString()}},
        {"empty", QString(), {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList fromText;
        for (const QStringView line : textfile::lines(QStringView(c.text))) {
            fromText.append(line.toString());
        }
        EXPECT_EQ(fromText, c.lines);
        const QByteArray bytes = c.text.toUtf8();
        QStringList fromBytes;
        for (const QByteArrayView line : textfile::lines(QByteArrayView(bytes))) {
            fromBytes.append(QString::fromUtf8(line));
        }
        EXPECT_EQ(fromBytes, c.lines);
    }
}
