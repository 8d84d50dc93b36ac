#include "platform/textfile.h"

#include "common/otherprogram.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "common/writegate.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(Folders, LiveUnderTheXdgHomes)
{
    const QString home = testing_support::home();
    EXPECT_EQ(folders::preferences(), home + QStringLiteral("/config/Orvelia"));
    EXPECT_EQ(folders::support(), home + QStringLiteral("/data/norrvik/Orvelia"));
    EXPECT_TRUE(QDir(folders::support()).exists());
    EXPECT_EQ(folders::preferencesFile(QStringLiteral("Orvelia7Pref")), home + QStringLiteral("/config/Orvelia/Orvelia7Pref"));
}

TEST(Folders, ListAFoldersItemsInTheOrderAFileManagerShows)
{
    struct Case {
        const char *name;
        QLocale locale;
        QStringList created;
        QStringList shown;
    };
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    const QStringList numbered {QStringLiteral("kuva10.jpg"), QStringLiteral("kuva1.jpg"), QStringLiteral("kuva01.jpg"), QStringLiteral("kuva2.jpg")};
    const QStringList numberedShown {QStringLiteral("kuva01.jpg"), QStringLiteral("kuva1.jpg"), QStringLiteral("kuva2.jpg"), QStringLiteral("kuva10.jpg")};
    const Case cases[] = {
        {.name = "numbers by their value", .locale = finnish, .created = numbered, .shown = numberedShown},
        {.name = "numbers by their value in the C locale too", .locale = QLocale::c(), .created = numbered, .shown = numberedShown},
        {.name = "capitals among small letters",
         .locale = finnish,
         .created = {QStringLiteral("b.jpg"), QStringLiteral("C.jpg"), QStringLiteral("A.jpg")},
         .shown = {QStringLiteral("A.jpg"), QStringLiteral("b.jpg"), QStringLiteral("C.jpg")}},
        {.name = "ä and ö after z in Finnish",
         .locale = finnish,
         .created = {QStringLiteral("öljy.jpg"), QStringLiteral("zeta.jpg"), QStringLiteral("äiti.jpg"), QStringLiteral("ahven.jpg")},
         .shown = {QStringLiteral("ahven.jpg"), QStringLiteral("zeta.jpg"), QStringLiteral("äiti.jpg"), QStringLiteral("öljy.jpg")}},
        {.name = "ä beside a in English",
         .locale = QLocale(QLocale::English, QLocale::UnitedStates),
         .created = {QStringLiteral("zeta.jpg"), QStringLiteral("äiti.jpg"), QStringLiteral("ahven.jpg")},
         .shown = {QStringLiteral("ahven.jpg"), QStringLiteral("äiti.jpg"), QStringLiteral("zeta.jpg")}},
    };
    const QLocale before;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        const QString folder = testing_support::home() + QStringLiteral("/kansio");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString &name : c.created) {
            QFile file(folder + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QStringList shown;
        for (const QString &path : folders::itemsInShownOrder(folder)) {
            EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
            shown << QFileInfo(path).fileName();
        }
        EXPECT_EQ(shown, c.shown);
    }
    QLocale::setDefault(before);
}

TEST(Folders, ListSubfoldersAmongTheFilesAndLeaveHiddenItemsOut)
{
    const QString folder = testing_support::home() + QStringLiteral("/kuvat");
    QDir().mkpath(folder + QStringLiteral("/kuva2"));
    QDir().mkpath(folder + QStringLiteral("/.piilokansio"));
    for (const QString &name : {QStringLiteral("kuva10.jpg"), QStringLiteral(".piilo.jpg"), QStringLiteral("kuva1.jpg")}) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(folders::itemsInShownOrder(folder), (QStringList {folder + QStringLiteral("/kuva1.jpg"), folder + QStringLiteral("/kuva2"), folder + QStringLiteral("/kuva10.jpg")}));
    EXPECT_TRUE(folders::itemsInShownOrder(folder + QStringLiteral("/puuttuu")).isEmpty());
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

namespace
{
// What a replace of the store left: its outcome, the file's bytes ("<missing>" for no file), the
// stamp it gave of a file written, and no temporary file beside. The file is removed after.
void expectLeft(const QString &path, textfile::Outcome outcome, const textfile::Stamp &written, textfile::Outcome expected, const QByteArray &bytes)
{
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(textfile::readBytes(path).value_or("<missing>"), bytes);
    if (outcome == textfile::Outcome::Written) {
        EXPECT_EQ(written, textfile::stamp(path));
    }
    const QStringList left = QDir(folders::preferences()).entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty() || left == QStringList {QStringLiteral("store.txt")}) << left.join(u' ').toStdString();
    QFile::remove(path);
}
} // namespace

// Another program's write that comes while the new file is being written, synced and put in place
// is never written over: the file is looked at once more right before the rename, and compared
// once more at the rename itself (exchanged with the new one, or moved aside first where the file
// system cannot exchange); one no longer as the writer saw it is left or put back as the other made it,
// with no temporary file left behind. The other's write comes right before the last look, or
// after it, right before the rename.
TEST(TextFile, AReplaceLeavesAFileChangedUpToItsLastMoment)
{
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    struct Case {
        const char *name;
        std::function<void(const QString &)> other; // none: no write
        bool seen = true; // the replace keeps to the stamp of the file as first written
        bool existed = true; // the file was there when first written, else none was
        bool exchangeless = false; // on a file system that cannot exchange two files
        bool remove = false;
        // Only right before the last look: at the rename itself the change time is not compared,
        // the rename moving it.
        bool lastLookOnly = false;
        textfile::Outcome outcome;
        QByteArray expected; // "<missing>" for no file
    };
    const auto appends = [](const QString &p) {
        testing_support::appendedTo(p, "\nlisätty");
    };
    const auto renamesOver = [](const QString &p) {
        testing_support::renamedOver(p, "toisen");
    };
    const auto keepsSizeAndTime = [](const QString &p) {
        testing_support::writtenKeepingSizeAndTime(p, "VANHA");
    };
    const Case cases[] = {
        {.name = "left as it was", .other = {}, .outcome = textfile::Outcome::Written, .expected = "uusi"},
        {.name = "appended to", .other = appends, .outcome = textfile::Outcome::Skipped, .expected = "vanha\nlisätty"},
        {.name = "renamed over", .other = renamesOver, .outcome = textfile::Outcome::Skipped, .expected = "toisen"},
        {.name = "removed",
            .other =
                [](const QString &p) {
                    ASSERT_TRUE(QFile::remove(p));
                },
            .outcome = textfile::Outcome::Skipped,
            .expected = "<missing>"},
        {.name = "made where there was none", .other = renamesOver, .existed = false, .outcome = textfile::Outcome::Skipped, .expected = "toisen"},
        {.name = "written over with its size and time kept",
            .other = keepsSizeAndTime,
            .lastLookOnly = true,
            .outcome = textfile::Outcome::Skipped,
            .expected = "VANHA"},
        // Its bytes as they were: the writer reads it again for nothing, and the new file takes
        // the permissions the other gave it.
        {.name = "its permissions changed",
            .other =
                [](const QString &p) {
                    ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
                },
            .lastLookOnly = true,
            .outcome = textfile::Outcome::Skipped,
            .expected = "vanha"},
        {.name = "written over with its size and time kept, with no exchange",
            .other = keepsSizeAndTime,
            .exchangeless = true,
            .lastLookOnly = true,
            .outcome = textfile::Outcome::Skipped,
            .expected = "VANHA"},
        {.name = "appended to, with no stamp kept", .other = appends, .seen = false, .outcome = textfile::Outcome::Written, .expected = "uusi"},
        {.name = "removed as asked", .other = {}, .remove = true, .outcome = textfile::Outcome::Written, .expected = "<missing>"},
        {.name = "appended to before it is removed", .other = appends, .remove = true, .outcome = textfile::Outcome::Skipped, .expected = "vanha\nlisätty"},
        {.name = "left as it was, with no exchange", .other = {}, .exchangeless = true, .outcome = textfile::Outcome::Written, .expected = "uusi"},
        {.name = "appended to, with no exchange", .other = appends, .exchangeless = true, .outcome = textfile::Outcome::Skipped, .expected = "vanha\nlisätty"},
        {.name = "renamed over, with no exchange", .other = renamesOver, .exchangeless = true, .outcome = textfile::Outcome::Skipped, .expected = "toisen"},
        {.name = "removed, with no exchange",
            .other =
                [](const QString &p) {
                    ASSERT_TRUE(QFile::remove(p));
                },
            .exchangeless = true,
            .outcome = textfile::Outcome::Skipped,
            .expected = "<missing>"},
    };
    for (const Case &c : cases) {
        for (const bool atRename : {false, true}) {
            if (atRename && c.lastLookOnly) {
                continue;
            }
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(atRename ? "right before the rename" : "right before the last look");
            textfile::Stamp first;
            if (c.existed) {
                ASSERT_TRUE(textfile::writeBytes(path, "vanha", &first));
            }
            textfile::Stamp written;
            textfile::Outcome outcome = textfile::Outcome::Failed;
            {
                std::optional<testing_support::Exchangeless> exchangeless;
                if (c.exchangeless) {
                    exchangeless.emplace();
                }
                const auto other = c.other ? c.other : [](const QString &) {};
                std::optional<testing_support::WriteBeforeLastLook> beforeLook;
                std::optional<testing_support::WriteBeforeRename> beforeRename;
                if (atRename) {
                    beforeRename.emplace(other);
                } else {
                    beforeLook.emplace(other);
                }
                outcome = textfile::replace(path, {.bytes = "uusi", .over = c.seen ? std::optional(first) : std::nullopt, .remove = c.remove}, &written);
                EXPECT_EQ(atRename ? beforeRename->looks() : beforeLook->looks(), c.seen ? 1 : 0);
            }
            expectLeft(path, outcome, written, c.outcome, c.expected);
        }
    }
}

// A writer that merges takes in a change made right before its rename and writes again, as it
// does one made before its last look.
TEST(TextFile, AMergingReplaceTakesInAChangeMadeRightBeforeItsRename)
{
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    for (const bool exchangeless : {false, true}) {
        SCOPED_TRACE(exchangeless ? "with no exchange" : "exchanged");
        ASSERT_TRUE(textfile::writeBytes(path, "a"));
        std::optional<testing_support::Exchangeless> noExchange;
        if (exchangeless) {
            noExchange.emplace();
        }
        int merges = 0;
        testing_support::WriteBeforeRename other([](const QString &p) {
            testing_support::appendedTo(p, "\nulkoinen");
        });
        const auto merged = [&]() -> std::optional<textfile::Replacement> {
            ++merges;
            textfile::Stamp read;
            const std::optional<QByteArray> bytes = textfile::readBytes(path, &read);
            return textfile::Replacement {.bytes = bytes.value_or(QByteArray()) + "\noma", .over = read};
        };
        EXPECT_EQ(textfile::replaceMerging(path, merged), textfile::Outcome::Written);
        EXPECT_EQ(merges, 2);
        EXPECT_EQ(textfile::readBytes(path), "a\nulkoinen\noma");
    }
}

// A writer that merges reads the file again and merges each time the last look finds it changed,
// and gives up after a few tries against a file that keeps changing, leaving it as the other made
// it; a file it cannot read is never written.
TEST(TextFile, AMergingReplaceReadsAgainUntilTheFileStaysAsItSawIt)
{
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    struct Case {
        const char *name;
        int changes; // the other program's appends, one before each of the first last looks
        bool readable = true;
        textfile::Outcome outcome;
        int merges;
        QByteArray expected;
    };
    const Case cases[] = {
        {.name = "never changed", .changes = 0, .outcome = textfile::Outcome::Written, .merges = 1, .expected = "a\noma"},
        {.name = "changed once", .changes = 1, .outcome = textfile::Outcome::Written, .merges = 2, .expected = "a\n1\noma"},
        {.name = "changed at every try but the last",
            .changes = textfile::replaceTries - 1,
            .outcome = textfile::Outcome::Written,
            .merges = textfile::replaceTries,
            .expected = "a\n1\n2\n3\noma"},
        {.name = "changing at every try", .changes = 100, .outcome = textfile::Outcome::Skipped, .merges = textfile::replaceTries, .expected = "a\n1\n2\n3\n4"},
        {.name = "unreadable", .changes = 0, .readable = false, .outcome = textfile::Outcome::Failed, .merges = 1, .expected = "a"},
    };
    static_assert(textfile::replaceTries == 4, "the expected files count the tries");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(textfile::writeBytes(path, "a"));
        int merges = 0;
        int appended = 0;
        testing_support::WriteBeforeLastLook other(
            [&appended](const QString &p) {
                testing_support::appendedTo(p, "\n" + QByteArray::number(++appended));
            },
            c.changes);
        const auto merged = [&]() -> std::optional<textfile::Replacement> {
            ++merges;
            textfile::Stamp read;
            const std::optional<QByteArray> bytes = textfile::readBytes(path, &read);
            if (!bytes || !c.readable) {
                return std::nullopt;
            }
            return textfile::Replacement {.bytes = *bytes + "\noma", .over = read};
        };
        EXPECT_EQ(textfile::replaceMerging(path, merged), c.outcome);
        EXPECT_EQ(merges, c.merges);
        EXPECT_EQ(textfile::readBytes(path), c.expected);
    }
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

namespace
{
// A fresh preferences folder holding the file and, beside it, what stands at each of its names
// with these endings ("/" ends a folder; a file holds "aiempi " and its ending).
void layOutBeside(const QString &path, const QByteArray &bytes, const QStringList &there)
{
    ASSERT_TRUE(QDir(folders::preferences()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folders::preferences()));
    ASSERT_TRUE(textfile::writeBytes(path, bytes));
    for (const QString &name : there) {
        if (name.endsWith(u'/')) {
            ASSERT_TRUE(QDir().mkpath(path + name));
        } else {
            ASSERT_TRUE(textfile::writeBytes(path + name, "aiempi " + name.toUtf8()));
        }
    }
}
} // namespace

// Only regular files are read: a folder, or a file over the size limit, reads as one that cannot
// be read. (A FIFO is tried by the store's tests, at the store's own paths.)
// A copy kept beside a file never replaces what stands at its name: an earlier copy, or anything
// else there, is stepped past to the next free numbered name. A file moved aside takes the name its
// copy would, and leaves its own name free. Nothing at the name is nothing kept or moved.
TEST(TextFile, ACopyKeptBesideAFileNeverReplacesAnEarlierOne)
{
    const QString path = folders::preferencesFile(QStringLiteral("store.txt"));
    struct Case {
        const char *name;
        QStringList there; // "/" ends a folder
        QString expected;
    };
    const Case cases[] = {
        {"none there", {}, path + QStringLiteral(".bak")},
        {"an earlier copy", {QStringLiteral(".bak")}, path + QStringLiteral(".bak-2")},
        {"two earlier copies", {QStringLiteral(".bak"), QStringLiteral(".bak-2")}, path + QStringLiteral(".bak-3")},
        {"a folder at the name", {QStringLiteral(".bak/")}, path + QStringLiteral(".bak-2")},
    };
    struct Way {
        const char *name;
        std::optional<QString> (*keep)(const QString &, QStringView);
        bool stays; // the file itself stays at its name
    };
    const Way ways[] = {{"copied", &textfile::keepCopyBeside, true}, {"moved", &textfile::moveAside, false}};
    for (const Way &way : ways) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.name);
            ASSERT_NO_FATAL_FAILURE(layOutBeside(path, "arvokas", c.there));
            EXPECT_EQ(way.keep(path, u".bak"), c.expected);
            EXPECT_EQ(textfile::readBytes(c.expected), "arvokas");
            EXPECT_EQ(QFileInfo::exists(path), way.stays);
            for (const QString &name : c.there) {
                if (!name.endsWith(u'/')) {
                    EXPECT_EQ(textfile::readBytes(path + name), "aiempi " + name.toUtf8());
                }
            }
            EXPECT_EQ(QDir(folders::preferences()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), c.there.size() + (way.stays ? 2 : 1));
        }
        EXPECT_EQ(way.keep(path + QStringLiteral(".missing"), u".bak"), std::nullopt);
    }
}

namespace
{
QString testStore()
{
    return folders::preferencesFile(QStringLiteral("store.txt"));
}
// The store of the test below, named as a store of the program names its file.
const textfile::ReplacedStore replacedTestStore(&testStore);
} // namespace

// A replace that cannot exchange and is killed between moving the old file aside and placing the
// new one leaves no file at the store's path: the next start puts the old one back, and says which
// it put back where. A new file a cut-off write left beside, an old one beside a store that is
// there, and anything that no replace of the program leaves (a link, a FIFO, a folder, a name not
// of its form) stays as it is, with its bytes and its time.
TEST(TextFile, AStartPutsBackAnOldFileACutOffReplaceLeftBeside)
{
    const QString folder = folders::preferences();
    const QString path = testStore();
    const QString elsewhere = testing_support::home() + QStringLiteral("/muualla.txt");
    enum class Kind { File, Link, DanglingLink, Fifo, Folder };
    struct File {
        QString suffix; // after the store's name; empty: the store itself
        QByteArray bytes;
        int age = 0; // seconds before now
        Kind kind = Kind::File;
    };
    struct Case {
        const char *name;
        QList<File> there;
        QList<File> left; // the bytes read through a link; "<missing>" for none
        QString putBack; // the suffix of the one put back, if any
    };
    const Case cases[] = {
        {"an old file beside a missing store",
            {{QStringLiteral(".vanha.k3x9"), "vanha"}},
            {{QString(), "vanha"}},
            QStringLiteral(".vanha.k3x9")},
        {"two beside it, the newest goes back",
            {{QStringLiteral(".vanha.a1"), "vanhin", 60}, {QStringLiteral(".vanha.b2"), "vanha", 10}},
            {{QString(), "vanha"}, {QStringLiteral(".vanha.a1"), "vanhin"}},
            QStringLiteral(".vanha.b2")},
        {"beside a store that is there",
            {{QString(), "uusi"}, {QStringLiteral(".vanha.k3x9"), "vanha"}},
            {{QString(), "uusi"}, {QStringLiteral(".vanha.k3x9"), "vanha"}}},
        {"a new file of a write cut off",
            {{QStringLiteral(".k3x9"), "kesken"}},
            {{QStringLiteral(".k3x9"), "kesken"}}},
        {"a link to a file elsewhere",
            {{QStringLiteral(".vanha.lnk"), "muualla", 0, Kind::Link}},
            {{QStringLiteral(".vanha.lnk"), "muualla", 0, Kind::Link}}},
        {"a link leading nowhere",
            {{QStringLiteral(".vanha.lnk"), {}, 0, Kind::DanglingLink}},
            {{QStringLiteral(".vanha.lnk"), "<missing>", 0, Kind::DanglingLink}}},
        {"a FIFO",
            {{QStringLiteral(".vanha.k3x9"), {}, 0, Kind::Fifo}},
            {{QStringLiteral(".vanha.k3x9"), "<missing>", 0, Kind::Fifo}}},
        {"a folder",
            {{QStringLiteral(".vanha.k3x9"), {}, 0, Kind::Folder}},
            {{QStringLiteral(".vanha.k3x9"), "<missing>", 0, Kind::Folder}}},
        {"a link beside a regular file, the file goes back",
            {{QStringLiteral(".vanha.lnk"), "muualla", 0, Kind::Link}, {QStringLiteral(".vanha.k3x9"), "vanha", 60}},
            {{QString(), "vanha"}, {QStringLiteral(".vanha.lnk"), "muualla", 0, Kind::Link}},
            QStringLiteral(".vanha.k3x9")},
        {"capitals after the mark", {{QStringLiteral(".vanha.K3X9"), "toinen"}}, {{QStringLiteral(".vanha.K3X9"), "toinen"}}},
        {"more after the letters", {{QStringLiteral(".vanha.k3x9.txt"), "toinen"}}, {{QStringLiteral(".vanha.k3x9.txt"), "toinen"}}},
        {"no letters after the mark", {{QStringLiteral(".vanha."), "toinen"}}, {{QStringLiteral(".vanha."), "toinen"}}},
        {"more letters than a number of 64 bits has",
            {{QStringLiteral(".vanha.k3x9k3x9k3x9k3"), "toinen"}},
            {{QStringLiteral(".vanha.k3x9k3x9k3x9k3"), "toinen"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile::remove(elsewhere);
        for (const File &f : c.there) {
            const QString name = path + f.suffix;
            switch (f.kind) {
            case Kind::File: {
                ASSERT_TRUE(textfile::writeBytes(name, f.bytes));
                QFile file(name);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-f.age), QFileDevice::FileModificationTime));
                break;
            }
            case Kind::Link:
                ASSERT_TRUE(textfile::writeBytes(elsewhere, f.bytes));
                ASSERT_TRUE(QFile::link(elsewhere, name));
                break;
            case Kind::DanglingLink:
                ASSERT_TRUE(QFile::link(elsewhere, name));
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
                break;
            case Kind::Folder:
                ASSERT_TRUE(QDir().mkpath(name));
                break;
            }
        }
        QHash<QString, QDateTime> times;
        for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
            times.insert(info.fileName(), info.lastModified());
        }
        const QList<textfile::PutBack> putBack = textfile::putBackLeftAside();
        if (c.putBack.isEmpty()) {
            EXPECT_TRUE(putBack.isEmpty());
        } else {
            ASSERT_EQ(putBack.size(), 1);
            EXPECT_EQ(putBack[0].aside, path + c.putBack);
            EXPECT_EQ(putBack[0].path, path);
        }
        QStringList expected;
        for (const File &f : c.left) {
            const QFileInfo info(path + f.suffix);
            if (f.kind != Kind::Folder && f.kind != Kind::Fifo) {
                EXPECT_EQ(textfile::readBytes(path + f.suffix).value_or("<missing>"), f.bytes) << f.suffix.toStdString();
            }
            EXPECT_EQ(info.isSymLink(), f.kind == Kind::Link || f.kind == Kind::DanglingLink) << f.suffix.toStdString();
            EXPECT_EQ(info.isDir(), f.kind == Kind::Folder) << f.suffix.toStdString();
            if (times.contains(info.fileName())) {
                EXPECT_EQ(info.lastModified(), times.value(info.fileName())) << f.suffix.toStdString();
            }
            expected << info.fileName();
        }
        expected.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    }
    QFile::remove(elsewhere);
}

// Where the store's name is a link, a replace writes the file it leads to and leaves the old one
// beside that one: it goes back there, and the store's name stays a link.
TEST(TextFile, AStartPutsBackTheOldFileBesideTheFileAStoresLinkLeadsTo)
{
    ASSERT_TRUE(QDir(folders::preferences()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folders::preferences()));
    const QString elsewhere = testing_support::home() + QStringLiteral("/muualla/kauppa.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
    ASSERT_TRUE(QFile::link(elsewhere, testStore()));
    ASSERT_TRUE(textfile::writeBytes(elsewhere + QStringLiteral(".vanha.k3x9"), "vanha"));
    ASSERT_TRUE(textfile::writeBytes(testStore() + QStringLiteral(".vanha.k3x9"), "linkin vieressä"));

    const QList<textfile::PutBack> putBack = textfile::putBackLeftAside();
    ASSERT_EQ(putBack.size(), 1);
    EXPECT_EQ(putBack[0].aside, elsewhere + QStringLiteral(".vanha.k3x9"));
    EXPECT_EQ(putBack[0].path, elsewhere);
    EXPECT_TRUE(QFileInfo(testStore()).isSymLink());
    EXPECT_EQ(textfile::readBytes(testStore()), "vanha");
    EXPECT_EQ(textfile::readBytes(testStore() + QStringLiteral(".vanha.k3x9")), "linkin vieressä");
    ASSERT_TRUE(QDir(QFileInfo(elsewhere).path()).removeRecursively());
    ASSERT_TRUE(QDir(folders::preferences()).removeRecursively());
}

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

    // Read in pieces, the same files alike.
    for (const QString &refused : {folder, large, folders::preferencesFile(QStringLiteral("puuttuu"))}) {
        SCOPED_TRACE(refused.toStdString());
        textfile::FileReader reader(refused);
        EXPECT_FALSE(reader.isOpen());
        QByteArray bytes;
        EXPECT_FALSE(reader.read(0, 10, bytes));
    }
    textfile::FileReader reader(small);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.size(), 2);

    // A reader that bounds what it reads itself opens the large one, and reads far into it.
    textfile::FileReader any(large, textfile::FileReader::Size::Any);
    ASSERT_TRUE(any.isOpen());
    EXPECT_EQ(any.size(), textfile::maxSize + 1);
    QByteArray end;
    EXPECT_TRUE(any.read(textfile::maxSize - 1, 10, end));
    EXPECT_EQ(end, QByteArray(2, '\0'));
}

// Why a write would fail is told before anything is written, for what stands on the way: the
// place where it fails and the system's reason. Root writes past permission bits; a file where
// a folder should be stops everyone.
TEST(TextFile, TellsWhyAWriteWouldFailWithoutWriting)
{
    const QString home = testing_support::home();
    ASSERT_TRUE(textfile::writeBytes(home + u"/tiedosto"_s, "a"));
    ASSERT_TRUE(QDir().mkpath(home + u"/kansio"_s));
    struct Case {
        const char *name;
        QString path;
        std::optional<textfile::WriteRefusal> refusal;
    };
    const Case cases[] = {
        {"a new file in a folder", home + u"/kansio/uusi"_s, std::nullopt},
        {"a file written over", home + u"/tiedosto"_s, std::nullopt},
        {"a file where its folder should be", home + u"/tiedosto/uusi"_s, textfile::WriteRefusal {home + u"/tiedosto"_s, ENOTDIR}},
        {"a file where a folder on the way should be", home + u"/tiedosto/ala/uusi"_s, textfile::WriteRefusal {home + u"/tiedosto"_s, ENOTDIR}},
        {"no folder", home + u"/poissa/uusi"_s, textfile::WriteRefusal {home + u"/poissa"_s, ENOENT}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<textfile::WriteRefusal> refusal = textfile::writeRefusal(c.path);
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->path, c.refusal->path);
            EXPECT_EQ(refusal->error, c.refusal->error);
        }
        EXPECT_EQ(textfile::writeBytes(c.path, "b"), !c.refusal.has_value());
    }
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(home + u"/tiedosto"_s, QFile::ReadOwner));
        EXPECT_EQ(textfile::writeRefusal(home + u"/tiedosto"_s).value_or(textfile::WriteRefusal {}).error, EACCES);
        ASSERT_TRUE(QFile::setPermissions(home + u"/kansio"_s, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_EQ(textfile::writeRefusal(home + u"/kansio/toinen"_s).value_or(textfile::WriteRefusal {}).path, home + u"/kansio"_s);
        EXPECT_FALSE(textfile::writeBytes(home + u"/kansio/toinen"_s, "b"));
        ASSERT_TRUE(QFile::setPermissions(home + u"/kansio"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

// A file read in pieces gives its bytes where asked, appended to what the buffer holds; fewer at
// the end, none past it.
TEST(TextFile, FileReaderReadsThePiecesAskedFor)
{
    const QString path = folders::preferencesFile(QStringLiteral("palat"));
    ASSERT_TRUE(textfile::writeBytes(path, QByteArray("0123456789")));
    textfile::FileReader reader(path);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.size(), 10);
    struct Case {
        const char *name;
        qint64 offset;
        qint64 length;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"from the start", 0, 4, "0123"},
        {"in the middle", 3, 2, "34"},
        {"over the end", 8, 100, "89"},
        {"past the end", 12, 4, ""},
        {"nothing", 5, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes("ab");
        EXPECT_TRUE(reader.read(c.offset, c.length, bytes));
        EXPECT_EQ(bytes, "ab" + c.bytes);
    }
    QByteArray bytes;
    EXPECT_FALSE(reader.read(-1, 4, bytes));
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

// The quick decoder judges every byte sequence as the decoder of decodedUtf8 does, and when they
// are UTF-8 gives the same text after what the text held; else it leaves the text as it was.
TEST(TextFile, AppendsUtf8AsItDecodes)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"ASCII of more than eight", "Palaveri 12345 ja lounas"},
        {"store line", "20240301\xC2\xB6viesti\xC2\xB6" "09:00\xE2\x80\xA0Sali\xE2\x80\xA0" "0\xE2\x80\xA1" "10:00\xE2\x80\xA0Ty\xC3\xB6"},
        {"lowest two-byte", "\xC2\x80"},
        {"highest two-byte", "\xDF\xBF"},
        {"overlong two-byte", "\xC1\xBF"},
        {"lowest three-byte", "\xE0\xA0\x80"},
        {"overlong three-byte", "\xE0\x9F\xBF"},
        {"last before the surrogates", "\xED\x9F\xBF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"first after the surrogates", "\xEE\x80\x80"},
        {"byte-order mark", "\xEF\xBB\xBFx"},
        {"noncharacters", "\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90"},
        {"lowest four-byte", "\xF0\x90\x80\x80"},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF"},
        {"highest code point", "\xF4\x8F\xBF\xBF"},
        {"above the highest", "\xF4\x90\x80\x80"},
        {"lead byte F5", "\xF5\x80\x80\x80"},
        {"emoji among letters", "a\xF0\x9F\x98\x80\xC3\xA4"},
        {"lone continuation", "abc\x80"},
        {"cut two-byte", "abcdefghij\xC3"},
        {"cut three-byte", "\xE2\x80"},
        {"cut four-byte", "\xF0\x9F\x98"},
        {"three-byte without its last", "\xE2\x80x"},
        {"Latin-1 in a long ASCII run", "abcdefgh p\xE4iv\xE4 abcdefgh"},
        {"NUL", QByteArray("a\0b", 3)},
    };
    const auto compare = [](const QByteArray &bytes) {
        const textfile::Utf8Text decoded = textfile::decodedUtf8(bytes);
        QString text = QStringLiteral("alku");
        const bool valid = textfile::appendUtf8(text, bytes);
        EXPECT_EQ(valid, decoded.valid);
        EXPECT_EQ(text, valid ? QStringLiteral("alku") + decoded.text : QStringLiteral("alku"));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compare(c.bytes);
    }
    // Random runs of bytes around every edge of the sequences, with one seed each time.
    const uchar edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0,
        0xF3, 0xF4, 0xF5, 0xFF};
    quint32 seed = 54;
    const auto next = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        return seed >> 8;
    };
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        const int length = int(next() % 12);
        for (int i = 0; i < length; ++i) {
            bytes += char(edges[next() % std::size(edges)]);
        }
        SCOPED_TRACE(bytes.toHex().toStdString());
        compare(bytes);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

// A caller can keep the CRs it knows to be text: one before "x" here ends a line, any other stays.
TEST(TextFile, ACrEndsALineOnlyWhereTheCallerSays)
{
    struct Case {
        const char *name;
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"a CR that ends a line", QStringLiteral("a\rxb"), {QStringLiteral("a"), QStringLiteral("xb")}},
        {"a CR that stays", QStringLiteral("a\rb\nc"), {QStringLiteral("a\rb"), QStringLiteral("c")}},
        {"CR LF is one line end", QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"a CR that stays before one that ends", QStringLiteral("a\rb\rxc"), {QStringLiteral("a\rb"), QStringLiteral("xc")}},
        {"a CR that stays at the end", QStringLiteral("a\r"), {QStringLiteral("a\r")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringView text(c.text);
        QStringList fromText;
        for (const QStringView line : textfile::lines(text, [text](qsizetype cr) {
                 return cr + 1 < text.size() && text[cr + 1] == u'x';
             })) {
            fromText.append(line.toString());
        }
        EXPECT_EQ(fromText, c.lines);
        const QByteArray bytes = c.text.toUtf8();
        QStringList fromBytes;
        for (const QByteArrayView line : textfile::lines(QByteArrayView(bytes), [&bytes](qsizetype cr) {
                 return cr + 1 < bytes.size() && bytes[cr + 1] == 'x';
             })) {
            fromBytes.append(QString::fromUtf8(line));
        }
        EXPECT_EQ(fromBytes, c.lines);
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

namespace
{
// The pieces as QStringView::split gives them, counted one by one.
textfile::Pieces piecesBySplit(QStringView text, QChar separator, QChar lead)
{
    textfile::Pieces p;
    for (const QStringView piece : text.split(separator)) {
        ++p.all;
        if (!piece.isEmpty() && piece.front() != lead) {
            ++p.plain;
        }
    }
    return p;
}
} // namespace

TEST(TextFile, CountsThePiecesOfATextAndThoseThatAreNeitherEmptyNorBeginWithTheLead)
{
    struct Case {
        const char *name;
        QString text;
        textfile::Pieces pieces;
    };
    const Case cases[] = {
        {"empty", QString(), {1, 0}},
        {"one piece", QStringLiteral("10:00x"), {1, 1}},
        {"begins with the lead", QStringLiteral("x10:00"), {1, 0}},
        {"separator alone", QStringLiteral("|"), {2, 0}},
        {"empty between", QStringLiteral("a||b"), {3, 2}},
        {"empty at the end", QStringLiteral("a|b|"), {3, 2}},
        {"lead after a separator", QStringLiteral("a|xb|c"), {3, 2}},
        // Past the first eight characters, where they are read eight at a time.
        {"long", QStringLiteral("aaaaaaa|bbbbbbb|xcccccc||ddddddd|"), {6, 3}},
        {"separator at the ninth", QStringLiteral("aaaaaaaa|x"), {2, 1}},
        {"separator at the eighth", QStringLiteral("aaaaaaa|xaaaaaaa"), {2, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textfile::countPieces(c.text, u'|', u'x'), c.pieces);
        EXPECT_EQ(piecesBySplit(c.text, u'|', u'x'), c.pieces);
    }
    // Up to a stop: none where the text holds one.
    EXPECT_EQ(textfile::countPieces(u"a|b|xc", u'|', u'x', u's'), textfile::Pieces({3, 2}));
    EXPECT_EQ(textfile::countPieces(u"a|b|xcaaaaaaaaaaaaaaaaaaaaas", u'|', u'x', u's'), std::nullopt);
    EXPECT_EQ(textfile::countPieces(u"sa|b|xcaaaaaaaaaaaaaaaaaaaaa", u'|', u'x', u's'), std::nullopt);
    // Random texts of up to 20 characters of a, separator, lead and stop, whose pieces begin and
    // whose stops stand anywhere, inside the characters read eight at a time and after them.
    const QChar alphabet[] = {u'a', u'|', u'x', u's'};
    for (int length = 0; length <= 20; ++length) {
        for (int seed = 0; seed < 200; ++seed) {
            QString text;
            unsigned state = unsigned(seed * 2654435761u + unsigned(length));
            for (int i = 0; i < length; ++i) {
                state = state * 1103515245u + 12345u;
                // The stop one time in ten.
                const unsigned pick = (state >> 16) % 30;
                text.append(pick < 27 ? alphabet[pick % 3] : alphabet[3]);
            }
            SCOPED_TRACE(text.toStdString());
            ASSERT_EQ(textfile::countPieces(text, u'|', u'x'), piecesBySplit(text, u'|', u'x'));
            const std::optional<textfile::Pieces> upToStop = text.contains(u's') ? std::nullopt : std::optional(piecesBySplit(text, u'|', u'x'));
            ASSERT_EQ(textfile::countPieces(text, u'|', u'x', u's'), upToStop);
        }
    }
}

// The separators of three levels walked in order, inside the characters read eight at a time and
// after them, from any place on: the places a plain scan finds.
TEST(TextFile, WalksTheSeparatorsOfThreeLevelsInOrder)
{
    const auto plainly = [](QStringView text, qsizetype from) {
        QList<qsizetype> places;
        for (qsizetype i = from; i < text.size(); ++i) {
            if (text[i] == u'|' || text[i] == u'+' || text[i] == u'*') {
                places.append(i);
            }
        }
        return places;
    };
    const auto walked = [](QStringView text, qsizetype from) {
        QList<qsizetype> places;
        textfile::Separators separators(text, u'|', u'+', u'*', from);
        for (qsizetype at = separators.next(); at >= 0; at = separators.next()) {
            places.append(at);
        }
        // Past the last, none again.
        EXPECT_EQ(separators.next(), -1);
        return places;
    };
    EXPECT_EQ(walked(QString(), 0), QList<qsizetype>());
    EXPECT_EQ(walked(u"aaaaaaaa|aaaaaaa+aaaaaaaa*", 0), (QList<qsizetype> {8, 16, 25}));
    EXPECT_EQ(walked(u"||||||||||", 3), (QList<qsizetype> {3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(walked(u"a|b", 5), QList<qsizetype>());
    const QChar alphabet[] = {u'a', u'|', u'+', u'*', QChar(0x2021)};
    for (int length = 0; length <= 40; ++length) {
        for (int seed = 0; seed < 50; ++seed) {
            QString text;
            unsigned state = unsigned(seed * 2654435761u + unsigned(length));
            for (int i = 0; i < length; ++i) {
                state = state * 1103515245u + 12345u;
                text.append(alphabet[(state >> 16) % 5]);
            }
            SCOPED_TRACE(text.toStdString());
            for (qsizetype from = 0; from <= std::min<qsizetype>(length, 10); ++from) {
                ASSERT_EQ(walked(text, from), plainly(text, from));
            }
        }
    }
}
