#pragma once

// Database files in the states a user's disk can leave them: damaged, locked by another program,
// or on a full disk. Each makes SQLite itself fail, as it would for the user.

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support
{

// Replaces a file's bytes with text that is no database, keeping its name.
inline bool damageDatabase(const QString &path, const QByteArray &bytes = QByteArrayLiteral("Tämä ei ole tietokanta vaan tekstiä, joka ei lopu heti.\n"))
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(bytes) == bytes.size();
}

// Bytes that are no database, as a stray write or a broken copy leaves them; the same every run.
// No whole number of pages long, so that no database of the program's has their size.
inline QByteArray randomBytes(int size = 6000)
{
    QRandomGenerator random(82);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(random.bounded(256));
    }
    return bytes;
}

// Puts a file kept aside back in a database's place as another program does, renamed over it in
// one step, so that the path holds another file (renamedOver in otherprogram.h writes new bytes so).
inline bool renameInPlace(const QString &from, const QString &path)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()) == 0;
}

// Overwrites one page of a database with bytes that are no page (page 1 holds the header and the
// list of tables), as a bad sector or a stray write leaves it: SQLite still opens the file and
// lists its tables, and meets the damage only where it reads that page.
inline bool damageDatabasePage(const QString &path, int page)
{
    QFile file(path);
    if (page < 2 || !file.open(QIODevice::ReadWrite)) {
        return false;
    }
    const QByteArray header = file.read(100);
    if (header.size() < 100) {
        return false;
    }
    const int size = (uchar(header[16]) << 8 | uchar(header[17])) == 1 ? 65536 : (uchar(header[16]) << 8 | uchar(header[17]));
    return file.seek(qint64(page - 1) * size) && file.write(QByteArray(size, '\xa5')) == size;
}

// The page where a table's rows begin.
inline int tableRootPage(const QString &path, const char *table)
{
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, table);
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

// Another program's connection holding an exclusive lock (BEGIN EXCLUSIVE), until released.
class DatabaseLock
{
public:
    explicit DatabaseLock(const QString &path)
        : m_database(std::in_place, path.toStdString(), SQLite::OPEN_READWRITE)
    {
        m_database->exec("BEGIN EXCLUSIVE");
    }
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;
    ~DatabaseLock()
    {
        release();
    }
    void release()
    {
        if (m_database) {
            m_database->exec("ROLLBACK");
            m_database.reset();
        }
    }

private:
    std::optional<SQLite::Database> m_database;
};

// Another program's connection holding the file for a while, on a thread of its own, from the
// moment the constructor returns: a read transaction (BEGIN, then a read, a shared lock), a write
// that has begun (BEGIN IMMEDIATE) or one committing (BEGIN EXCLUSIVE). It ends by itself after
// `hold`, or at the latest when the object goes. A write given a `change` makes it at once and
// commits it as it ends, as a sqlite3 shell's BEGIN, INSERT and a COMMIT typed a moment later.
class HeldConnection
{
public:
    enum class Kind { Reading, Writing, Exclusive };
    HeldConnection(const QString &path, Kind kind, std::chrono::milliseconds hold, std::string change = {})
    {
        std::promise<void> held;
        std::future<void> taken = held.get_future();
        m_thread = std::thread([path = path.toStdString(), kind, hold, change = std::move(change), &held, ended = m_ended.get_future()] {
            SQLite::Database database(path, SQLite::OPEN_READWRITE);
            switch (kind) {
            case Kind::Reading:
                database.exec("BEGIN");
                database.execAndGet("SELECT count(*) FROM sqlite_master");
                break;
            case Kind::Writing:
                database.exec("BEGIN IMMEDIATE");
                break;
            case Kind::Exclusive:
                database.exec("BEGIN EXCLUSIVE");
                break;
            }
            if (!change.empty()) {
                database.exec(change);
            }
            held.set_value();
            ended.wait_for(hold);
            database.exec(change.empty() ? "ROLLBACK" : "COMMIT");
        });
        taken.wait();
    }
    HeldConnection(const HeldConnection &) = delete;
    HeldConnection &operator=(const HeldConnection &) = delete;
    ~HeldConnection()
    {
        m_ended.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_ended;
    std::thread m_thread;
};

// A full disk: every connection opened while it lives may hold no more than `pages` pages
// (SQLite's max_page_count), so that a write needing more fails with SQLITE_FULL, "database or
// disk is full", as on a disk without room.
class FullDisk
{
public:
    explicit FullDisk(int pages)
    {
        limit() = pages;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&apply));
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    ~FullDisk()
    {
        free();
    }
    // Space again, for the connections opened from now on.
    void free()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&apply));
    }

private:
    static int &limit()
    {
        static int pages = 0;
        return pages;
    }
    // As SQLite calls an automatic extension.
    static int apply(sqlite3 *database, char **, const sqlite3_api_routines *)
    {
        const QByteArray pragma = "PRAGMA max_page_count = " + QByteArray::number(limit());
        sqlite3_exec(database, pragma.constData(), nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

// A database that takes no writes, as on a disk mounted read-only: every connection opened while
// it lives is query-only, so that a change fails with SQLITE_READONLY, "attempt to write a
// readonly database". Also for root, whom no file permission stops.
class ReadOnlyDisk
{
public:
    ReadOnlyDisk()
    {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&apply));
    }
    ReadOnlyDisk(const ReadOnlyDisk &) = delete;
    ReadOnlyDisk &operator=(const ReadOnlyDisk &) = delete;
    ~ReadOnlyDisk()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&apply));
    }

private:
    static int apply(sqlite3 *database, char **, const sqlite3_api_routines *)
    {
        sqlite3_exec(database, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

// Another program's change cut short, as a crash or a kill leaves it: a child process changes every
// row of the database in one transaction, its pages spilled into the file, and ends without
// committing, leaving the rollback journal beside the file hot. True when the journal is there.
inline bool leaveHotJournal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3 *database = nullptr;
        if (sqlite3_open_v2(name.constData(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_exec(database, "PRAGMA cache_size = 1; BEGIN; CREATE TABLE kesken(x); INSERT INTO kesken VALUES (zeroblob(100000));", nullptr, nullptr, nullptr);
        }
        std::_Exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && QFile::exists(path + QStringLiteral("-journal"));
}

} // namespace testing_support
