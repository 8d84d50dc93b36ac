#pragma once

#include "platform/folders.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// What the fuzz targets share.
namespace fuzzing
{

// Gives up, naming what failed.
inline void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::abort();
    }
}

// Shows both texts, control characters escaped, before giving up.
inline void checkEqual(const QString &actual, const QString &expected, const char *what)
{
    if (actual == expected) {
        return;
    }
    const auto shown = [](const QString &t) {
        QString out;
        for (const QChar c : t) {
            if (c == u'\n') {
                out += QStringLiteral("<LF>\n");
            } else if (c.unicode() < 0x20) {
                out += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QChar(u'0'));
            } else {
                out += c;
            }
        }
        return out.toUtf8();
    };
    std::fprintf(stderr, "%s differs:\n--- actual\n%s\n--- expected\n%s\n", what, shown(actual).constData(), shown(expected).constData());
    std::abort();
}

// The same for bytes, each shown as its Latin-1 character.
inline void checkEqual(const QByteArray &actual, const QByteArray &expected, const char *what)
{
    checkEqual(QString::fromLatin1(actual), QString::fromLatin1(expected), what);
}

// A file of a private preferences folder for the run (XDG_CONFIG_HOME in a temporary folder, set
// before anything looks at the folders), so that the files the readers read are the run's own.
inline QString preferencesFile(const QString &name)
{
    static QTemporaryDir home;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        return true;
    }();
    (void)set;
    return platform::folders::preferencesFile(name);
}

} // namespace fuzzing
