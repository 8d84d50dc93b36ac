#pragma once

// What another program puts in a database's place during a run, and how it puts the program's file
// back later: a damaged file renamed over it (the program's file renamed back, or its bytes written
// over the damaged one's with the size and time kept, as cp -p writes), or a named pipe made where
// the file was moved aside.

#include "common/fifo.h"
#include "common/otherprogram.h"
#include "common/sqlitefaults.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>

namespace testing_support
{

class InPlace
{
public:
    enum class Kind { Damaged, DamagedWrittenBack, NamedPipe };
    static constexpr Kind kinds[] = {Kind::Damaged, Kind::DamagedWrittenBack, Kind::NamedPipe};

    InPlace(const QString &path, Kind kind)
        : m_path(path)
        , m_kind(kind)
    {
    }

    [[nodiscard]] const char *name() const
    {
        switch (m_kind) {
        case Kind::Damaged:
            return "a damaged file renamed over it";
        case Kind::DamagedWrittenBack:
            return "a damaged file renamed over it, the file's bytes written back with its size and time kept";
        case Kind::NamedPipe:
            break;
        }
        return "a named pipe where it was moved aside";
    }
    // Why the program tells it cannot use the file, as its message says.
    [[nodiscard]] QString reason() const
    {
        return m_kind != Kind::NamedPipe
            ? QStringLiteral("Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään.")
            : QStringLiteral("Tiedoston paikalla on nimetty putki (FIFO) eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen.");
    }
    // Puts it in the file's place, the file kept aside.
    [[nodiscard]] bool put()
    {
        if (m_kind != Kind::NamedPipe) {
            if (!QFile::copy(m_path, aside())) {
                return false;
            }
            // Of the file's own size where its bytes are to be written back keeping the size.
            m_damaged = m_kind == Kind::Damaged ? randomBytes() : randomBytes(int(QFileInfo(aside()).size()));
            renamedOver(m_path, m_damaged);
            return !::testing::Test::HasFatalFailure();
        }
        return renameInPlace(m_path, aside()) && m_pipe.emplace(m_path, NotAFile::Kind::Fifo).made();
    }
    // Whether what stands there now is what was put there, untouched.
    [[nodiscard]] bool untouched() const
    {
        if (m_kind == Kind::NamedPipe) {
            return true;
        }
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == m_damaged;
    }
    // True when a reader waited on the named pipe.
    [[nodiscard]] bool waited()
    {
        return m_pipe && m_pipe->waited();
    }
    // The program's file back in its place: by rename, or its bytes written over the damaged file.
    [[nodiscard]] bool back()
    {
        if (m_pipe) {
            m_pipe->remove();
        }
        if (m_kind == Kind::DamagedWrittenBack) {
            QFile kept(aside());
            if (!kept.open(QIODevice::ReadOnly)) {
                return false;
            }
            writtenKeepingSizeAndTime(m_path, kept.readAll());
            kept.close();
            return !::testing::Test::HasFatalFailure() && QFile::remove(aside());
        }
        return renameInPlace(aside(), m_path);
    }

private:
    [[nodiscard]] QString aside() const
    {
        return m_path + QStringLiteral(".oma");
    }

    QString m_path;
    Kind m_kind;
    QByteArray m_damaged;
    std::optional<NotAFile> m_pipe;
};

} // namespace testing_support
