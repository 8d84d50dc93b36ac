#include "platform/launch.h"

#include "common/printers.h"
#include "common/testhome.h"
#include "common/wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(Launch, RequestsReachTheHandler)
{
    QList<launch::Request> requests;
    launch::setHandler([&](const launch::Request &r) {
        requests << r;
        return true;
    });
    EXPECT_TRUE(launch::openUrl(QUrl(u"mailto:palaute@example.org"_s)));
    EXPECT_TRUE(launch::openFile(u"/tmp/Uutta.rtf"_s));
    EXPECT_TRUE(launch::startProgram(u"/usr/bin/true"_s, {u"a b"_s}));
    EXPECT_FALSE(launch::openUrl(QUrl()));
    launch::setHandler({});

    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].url.toString(), u"mailto:palaute@example.org"_s);
    EXPECT_EQ(requests[1].url, QUrl::fromLocalFile(u"/tmp/Uutta.rtf"_s));
    EXPECT_EQ(requests[2].program, u"/usr/bin/true"_s);
    EXPECT_EQ(requests[2].arguments, QStringList {u"a b"_s});
}

TEST(Launch, ArgumentsReachTheProgramWithoutAShell)
{
    const QString touch = QStandardPaths::findExecutable(u"touch"_s);
    if (touch.isEmpty()) {
        GTEST_SKIP() << "no touch";
    }
    // Every character a shell would read means nothing here.
    const QString name = testing_support::home() + u"/a b;c $(echo x) `y` && z'\"*"_s;
    ASSERT_TRUE(launch::startProgram(touch, {name}));
    EXPECT_TRUE(testing_support::waitFor([&] {
        return QFile::exists(name);
    }));
    EXPECT_EQ(QDir(testing_support::home()).entryList(QDir::Files), QStringList {QFileInfo(name).fileName()});
}

// Without a handler, what the system cannot open gives false, so that the caller can say so; the
// user's own program for an address gets it.
TEST(Launch, WhatNoProgramTakesGivesFalse)
{
    // The program is in place before the desktop's programs are first looked up.
    const QString avattu = testing_support::home() + u"/avattu"_s;
    const QString sovellukset = testing_support::home() + u"/data/applications"_s;
    ASSERT_TRUE(QDir().mkpath(sovellukset));
    QFile merkinta(sovellukset + u"/orvelia-testi.desktop"_s);
    ASSERT_TRUE(merkinta.open(QIODevice::WriteOnly));
    merkinta.write(
        "[Desktop Entry]\nType=Application\nName=Testi\nExec=/usr/bin/touch " + QFile::encodeName(avattu) + "\nMimeType=x-scheme-handler/orvelia-testi;\n");
    merkinta.close();
    QFile oletukset(testing_support::home() + u"/config/mimeapps.list"_s);
    ASSERT_TRUE(oletukset.open(QIODevice::WriteOnly));
    oletukset.write("[Default Applications]\nx-scheme-handler/orvelia-testi=orvelia-testi.desktop\n");
    oletukset.close();
    EXPECT_TRUE(launch::openUrl(QUrl(u"orvelia-testi:kokous"_s)));
    EXPECT_TRUE(testing_support::waitFor([&] {
        return QFile::exists(avattu);
    }));

    EXPECT_FALSE(launch::openUrl(QUrl(u"orvelia-ei-ohjelmaa:kokous"_s)));
}
