#pragma once

// Another program's writes of a store while the program runs, made without the program's file
// helpers (whose writes wait for the program's own): a copy renamed over the file, as sync tools
// and editors save, or bytes appended to it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

namespace testing_support
{

inline void renamedOver(const QString &path, const QByteArray &bytes)
{
    const QString copy = path + QStringLiteral(".toinen");
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
}

inline void appendedTo(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace testing_support
