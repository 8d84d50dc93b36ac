#pragma once

// What the program tells of a FIFO or a socket that another program puts at a store's name, for
// the tests of each store that meets one.

#include "common/fifo.h"
#include "common/messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

namespace testing_support
{

// A FIFO and a socket, the two that hold a reader or a writer of a file, each with the words a
// message names it by.
struct ToldKind {
    const char *name;
    NotAFile::Kind kind;
    QStringView told;
};
inline constexpr ToldKind fifoAndSocket[] = {
    {"a FIFO", NotAFile::Kind::Fifo, u"nimetty putki (FIFO)"},
    {"a socket", NotAFile::Kind::Socket, u"pistoke"},
};

// What a message says under its headline of a file whose place holds `told`, as every refusal of a
// file is told.
inline QString toldInPlaceOf(const QString &file, QStringView told)
{
    return QStringLiteral("Tiedosto: ") + QDir::toNativeSeparators(file) + QStringLiteral("\nSyy: Tiedoston paikalla on ") + told
        + QStringLiteral(" eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen.");
}

// The messages hold one, the refusal of the file: its headline begins so, and under it stands
// what is in the file's place.
inline void expectToldOnce(const Messages &messages, QStringView headline, const QString &file, QStringView told)
{
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(headline)) << messages.texts[0].toStdString();
    EXPECT_EQ(messages.explanations[0], toldInPlaceOf(file, told));
}

// When a store meets it: found by the start-up's read of the store, or put there during the run,
// after the read.
struct Meeting {
    const char *name;
    bool atStartUp;
    ToldKind kind;
};
inline constexpr Meeting meetings[] = {
    {"a FIFO found at start-up", true, fifoAndSocket[0]},
    {"a socket found at start-up", true, fifoAndSocket[1]},
    {"a FIFO put there during the run", false, fifoAndSocket[0]},
    {"a socket put there during the run", false, fifoAndSocket[1]},
};

// It put at the store's file before or after `read` reads the store, as the meeting says; the read
// gives false where it finds it, true where nothing stands there yet.
inline std::unique_ptr<NotAFile> metAt(const QString &file, const Meeting &meeting, const std::function<bool()> &read)
{
    std::unique_ptr<NotAFile> there;
    if (meeting.atStartUp) {
        there = std::make_unique<NotAFile>(file, meeting.kind.kind);
        EXPECT_FALSE(read());
    } else {
        EXPECT_TRUE(read());
        there = std::make_unique<NotAFile>(file, meeting.kind.kind);
    }
    EXPECT_TRUE(there->made());
    return there;
}

} // namespace testing_support
