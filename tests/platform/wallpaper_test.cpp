/*
 * Checks which commands would be run to set or read the desktop picture on GNOME, KDE and Xfce,
 * without changing the real desktop. The fixture installs a runner that stores the commands in a
 * list and takes their results from a replaceable answer function; the tests then read programs
 * and arguments back from that list. Xfce's current picture is read through the same runner,
 * Plasma's from a configuration file. Most tests name the desktop themselves, while the last one
 * lets the environment choose it and needs a picture on disk.
 */
#include "platform/wallpaper.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using platform::wallpaper::Command;
using platform::wallpaper::Desktop;
using platform::wallpaper::ProcessResult;

namespace
{

class Wallpaper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runner holds a pointer to this fixture, and the fixture is a new object for each
        // test, so it has to be installed again every time.
        platform::wallpaper::setRunner([this](const Command &c) {
            commands << c;
            if (answer) {
                return answer(c);
            }
            // Exit code 0 with no output: unless a test sets an answer, every command succeeds.
            return ProcessResult {0, {}};
        });
    }
    void TearDown() override
    {
        // The runner outlives the fixture unless it is taken away here, and would then write into
        // a list that is gone.
        platform::wallpaper::setRunner({});
    }

    QList<Command> commands;
    // Set by a test that needs a command to fail or to print something; it sees the command after
    // it has been stored.
    std::function<ProcessResult(const Command &)> answer;
    const QColor fill = QColor(0x80, 0x40, 0x20);
};

} // namespace

TEST_F(Wallpaper, DesktopFromTheEnvironment)
{
    struct Case {
        const char *current;
        const char *session;
        Desktop expected;
    };
    // The current desktop can be a list separated by colons, as in ubuntu:GNOME, where one known
    // name is enough. The session name decides when the first value is empty, as with
    // plasmawayland.
    const Case cases[] = {
        {"GNOME", "", Desktop::Gnome},
        {"ubuntu:GNOME", "ubuntu", Desktop::Gnome},
        {"KDE", "plasma", Desktop::Kde},
        {"", "plasmawayland", Desktop::Kde},
        {"XFCE", "xfce", Desktop::Xfce},
        {"X-Cinnamon", "cinnamon", Desktop::Unknown},
        {"", "", Desktop::Unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(platform::wallpaper::desktopFrom(QString::fromUtf8(c.current), QString::fromUtf8(c.session)), c.expected);
    }
}

TEST_F(Wallpaper, GnomeSetsTheUriCentredOnTheColour)
{
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Gnome, u"/home/a'b/kalenteritausta.jpg"_s, fill, {});
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(commands.size(), 4);
    for (const Command &c : std::as_const(commands)) {
        EXPECT_EQ(c.program, u"gsettings"_s);
    }
    EXPECT_EQ(commands[0].arguments, (QStringList {u"set"_s, u"org.gnome.desktop.background"_s, u"picture-options"_s, u"'centered'"_s}));
    // The fill colour 0x80, 0x40, 0x20 written as a hex colour, inside the quotes that gsettings
    // expects around a string.
    EXPECT_EQ(commands[1].arguments.last(), u"'#804020'"_s);
    // The quote of the path is escaped for the settings' own text form.
    EXPECT_EQ(commands[2].arguments.last(), u"'file:///home/a\\'b/kalenteritausta.jpg'"_s);
    // GNOME keeps a separate picture for its dark style, which would go on showing the old one if
    // it were not set too.
    EXPECT_EQ(commands[3].arguments[2], u"picture-uri-dark"_s);
}

TEST_F(Wallpaper, GnomeFailureIsReported)
{
    answer = [](const Command &c) {
        // Only the command for the light picture fails, with exit code 1, and the other three
        // succeed: one failure must be enough to fail the whole. value() gives an empty string
        // where a command has fewer arguments, so the test cannot read past the end.
        return ProcessResult {c.arguments.value(2) == u"picture-uri"_s ? 1 : 0, {}};
    };
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Gnome, u"/tmp/x.jpg"_s, fill, {});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(u"gsettings"_s));
}

// Plasma's shell script is the first way: the main screen's desktops only, the picture centred on
// the colour. Each D-Bus tool that does not start hands over to the next; without any, Plasma's own
// setter centres the picture.
TEST_F(Wallpaper, KdeCentresThePictureOnTheColourOnTheMainScreen)
{
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Kde, u"/tmp/a\"b.jpg"_s, fill, u"eDP-1"_s);
    EXPECT_TRUE(result.ok);
    // No answer is set yet, so the first tool succeeds and the others must not be tried.
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].program, u"qdbus"_s);
    const QString script = commands[0].arguments.last();
    // The file name reaches the script as a string literal only.
    EXPECT_TRUE(script.contains(u"\"file:///tmp/a%22b.jpg\""_s)) << script.toStdString();
    EXPECT_TRUE(script.contains(u"\"#804020\""_s));
    EXPECT_TRUE(script.contains(u"writeConfig(\"FillMode\", 6)"_s));
    // The script walks through all desktops and passes over those that are not on screen 0, which
    // keeps the pictures of the other screens.
    EXPECT_TRUE(script.contains(u"if (d.screen != 0) continue;"_s));

    struct Case {
        const char *name;
        QStringList missing; // programs that do not start
        QStringList expected; // the programs run, in order
        bool ok;
    };
    const Case cases[] = {
        {"qdbus6 when qdbus is missing", {u"qdbus"_s}, {u"qdbus"_s, u"qdbus6"_s}, true},
        {"dbus-send when no qdbus is there",
            {u"qdbus"_s, u"qdbus6"_s, u"qdbus-qt5"_s},
            {u"qdbus"_s, u"qdbus6"_s, u"qdbus-qt5"_s, u"dbus-send"_s},
            true},
        {"Plasma's setter without any D-Bus tool",
            {u"qdbus"_s, u"qdbus6"_s, u"qdbus-qt5"_s, u"dbus-send"_s},
            {u"qdbus"_s, u"qdbus6"_s, u"qdbus-qt5"_s, u"dbus-send"_s, u"plasma-apply-wallpaperimage"_s},
            true},
        {"nothing runs",
            {u"qdbus"_s, u"qdbus6"_s, u"qdbus-qt5"_s, u"dbus-send"_s, u"plasma-apply-wallpaperimage"_s},
            {u"qdbus"_s, u"qdbus6"_s, u"qdbus-qt5"_s, u"dbus-send"_s, u"plasma-apply-wallpaperimage"_s},
            false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list still holds the commands of the case before, which would spoil the order
        // compared below.
        commands.clear();
        answer = [&c](const Command &command) {
            // -1 stands for a program that did not start, unlike the exit code 1 of a program that
            // ran and failed.
            return ProcessResult {c.missing.contains(command.program) ? -1 : 0, {}};
        };
        EXPECT_EQ(platform::wallpaper::setDesktopPicture(Desktop::Kde, u"/tmp/k.jpg"_s, fill, u"eDP-1"_s).ok, c.ok);
        QStringList programs;
        for (const Command &command : std::as_const(commands)) {
            programs << command.program;
        }
        EXPECT_EQ(programs, c.expected);
        if (programs.contains(u"dbus-send"_s)) {
            // The program names were gathered in the order of the commands, so an index in one
            // list fits the other.
            const Command &send = commands[programs.indexOf(u"dbus-send"_s)];
            EXPECT_TRUE(send.arguments.contains(u"--dest=org.kde.plasmashell"_s));
            // dbus-send wants the type written before each argument, hence the string: in front of
            // the script.
            EXPECT_TRUE(send.arguments.last().startsWith(u"string:var all = desktops();"_s));
        }
        if (programs.contains(u"plasma-apply-wallpaperimage"_s)) {
            // Plasma's own setter gets the plain path, where the script has a file URL.
            EXPECT_EQ(commands.last().arguments, (QStringList {u"--fill-mode"_s, u"pad"_s, u"/tmp/k.jpg"_s}));
        }
    }
}

// Xfce changes every workspace of the main monitor, found by the main screen's name, and leaves the
// other monitors; with a name it does not know, the first monitor listed.
TEST_F(Wallpaper, XfceSetsTheMainMonitorsBackdrops)
{
    // Stands in for xfconf-query: -l lists the properties, and any other call succeeds without
    // output. HDMI-1 is listed first on purpose, so that taking the first monitor and taking eDP-1
    // give different results.
    answer = [](const Command &c) {
        if (c.arguments.contains(u"-l"_s)) {
            return ProcessResult {0,
                "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
                "/backdrop/screen0/monitoreDP-1/workspace0/last-image\n/backdrop/screen0/monitoreDP-1/workspace1/last-image\n"};
        }
        return ProcessResult {0, {}};
    };
    struct Case {
        const char *name;
        QString mainScreen;
        QStringList images;
    };
    const Case cases[] = {
        {"the main screen eDP-1",
            u"eDP-1"_s,
            {u"/backdrop/screen0/monitoreDP-1/workspace0/last-image"_s, u"/backdrop/screen0/monitoreDP-1/workspace1/last-image"_s}},
        {"a main screen of another name", u"VGA-1"_s, {u"/backdrop/screen0/monitorHDMI-1/workspace0/last-image"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        EXPECT_TRUE(platform::wallpaper::setDesktopPicture(Desktop::Xfce, u"/tmp/k.jpg"_s, fill, c.mainScreen).ok);
        QStringList images;
        for (const Command &command : std::as_const(commands)) {
            EXPECT_EQ(command.program, u"xfconf-query"_s);
            const qsizetype p = command.arguments.indexOf(u"-p"_s);
            // The listing call names no property, so indexOf gives -1 and there is nothing to
            // compare.
            if (p >= 0) {
                const QString base = command.arguments[p + 1].section(u'/', 0, 4);
                // Every property written must belong to the chosen monitor, not just the picture.
                // The path starts with a slash, so part 0 is empty and parts 0 to 3 give
                // /backdrop/screen0/monitoreDP-1.
                EXPECT_TRUE(c.images.first().startsWith(base.section(u'/', 0, 3))) << command.arguments.join(u' ').toStdString();
                if (command.arguments[p + 1].endsWith(u"/last-image"_s)) {
                    images << command.arguments[p + 1];
                    EXPECT_EQ(command.arguments.last(), u"/tmp/k.jpg"_s);
                }
            }
        }
        // Workspaces come in the order of the listing, and eDP-1 has two of them, so a missed or
        // repeated workspace shows here.
        EXPECT_EQ(images, c.images);
    }

    // Its picture is read back from the main monitor.
    commands.clear();
    answer = [](const Command &c) {
        if (c.arguments.contains(u"-l"_s)) {
            return ProcessResult {0, "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n/backdrop/screen0/monitoreDP-1/workspace0/last-image\n"};
        }
        // The last argument names the property asked for, so each monitor has a picture of its
        // own. The output ends in a newline, as a program's does, which must not end up in the
        // path.
        return ProcessResult {0, c.arguments.last().contains(u"eDP-1"_s) ? "/tmp/oma.jpg\n" : "/tmp/muu.jpg\n"};
    };
    EXPECT_EQ(platform::wallpaper::currentDesktopPicture(Desktop::Xfce, u"eDP-1"_s), u"/tmp/oma.jpg"_s);
}

// Plasma's picture of the main screen is the Image of the desktop on screen 0, wherever its group
// stands in the configuration.
TEST_F(Wallpaper, KdeReadsThePictureOfScreenZero)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/plasma-org.kde.plasma.desktop-appletsrc"_s;
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The picture of containment 7 stands before the group that puts it on screen 0, so its screen
    // is not yet known when the Image line is reached. Containment 3 is on screen 1 and comes
    // first, to catch a reader that takes the first Image it finds.
    file.write("[Containments][3]\nlastScreen=1\nplugin=org.kde.plasma.folder\n\n"
               "[Containments][3][Wallpaper][org.kde.image][General]\nImage=file:///tmp/muu.jpg\n\n"
               "[Containments][7][Wallpaper][org.kde.image][General]\nImage=file:///tmp/oma.jpg\nFillMode=6\n\n"
               "[Containments][7]\nlastScreen=0\nplugin=org.kde.plasma.folder\n");
    // Closing writes out what QFile still buffers, so that the reader finds the whole text.
    file.close();
    EXPECT_EQ(platform::wallpaper::currentDesktopPicture(Desktop::Kde, {}), u"/tmp/oma.jpg"_s);
    QFile::remove(config);
}

TEST_F(Wallpaper, UnknownDesktopSaysWhereThePictureIs)
{
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Unknown, u"/tmp/k.jpg"_s, fill, {});
    EXPECT_FALSE(result.ok);
    // With no way to set the picture, the message has to give its path so that the user can set it
    // by hand.
    EXPECT_TRUE(result.message.contains(u"/tmp/k.jpg"_s));
    EXPECT_TRUE(commands.isEmpty());
}

// The running desktop is told only of a picture that is there: a missing one would leave it
// showing nothing in place of the user's own picture.
TEST_F(Wallpaper, AMissingPictureIsNeverSetOnTheRunningDesktop)
{
    const QByteArray ennen = qgetenv("XDG_CURRENT_DESKTOP");
    // A guard puts the variable back even when an ASSERT below leaves the test early.
    const auto palauta = qScopeGuard([&ennen] {
        qputenv("XDG_CURRENT_DESKTOP", ennen);
    });
    const QString kuva = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + u"/olemassa.jpg"_s;
    QFile olemassa(kuva);
    ASSERT_TRUE(olemassa.open(QIODevice::WriteOnly));
    // The content is no real JPEG: it is enough here that the file exists.
    olemassa.write("jpeg");
    olemassa.close();
    const QString puuttuva = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + u"/puuttuva.jpg"_s;
    struct Case {
        const char *desktop;
        bool toldOfAPicture; // a picture that is there reaches the desktop's settings
    };
    const Case cases[] = {{"GNOME", true}, {"KDE", true}, {"XFCE", true}, {"SomethingElse", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.desktop);
        qputenv("XDG_CURRENT_DESKTOP", c.desktop);
        commands.clear();
        // This overload is given no desktop and finds it from the environment, which is why the
        // variable is set for each case.
        const auto missing = platform::wallpaper::setDesktopPicture(puuttuva, fill);
        EXPECT_FALSE(missing.ok);
        EXPECT_TRUE(missing.message.contains(u"puuttuva.jpg"_s));
        EXPECT_TRUE(commands.isEmpty());
        platform::wallpaper::setDesktopPicture(kuva, fill);
        // The existing file shows that the silence above came from the missing picture and not
        // from the desktop; the unknown desktop gets no command either way.
        EXPECT_EQ(!commands.isEmpty(), c.toldOfAPicture);
    }
    QFile::remove(kuva);
}
