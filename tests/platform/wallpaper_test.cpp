#include "platform/wallpaper.h"

#include "common/printers.h"

#include <gtest/gtest.h>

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
        platform::wallpaper::setRunner([this](const Command &c) {
            commands << c;
            if (answer) {
                return answer(c);
            }
            return ProcessResult {0, {}};
        });
    }
    void TearDown() override
    {
        platform::wallpaper::setRunner({});
    }

    QList<Command> commands;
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
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Gnome, u"/home/a'b/kalenteritausta.jpg"_s, fill);
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(commands.size(), 4);
    for (const Command &c : std::as_const(commands)) {
        EXPECT_EQ(c.program, u"gsettings"_s);
    }
    EXPECT_EQ(commands[0].arguments, (QStringList {u"set"_s, u"org.gnome.desktop.background"_s, u"picture-options"_s, u"'centered'"_s}));
    EXPECT_EQ(commands[1].arguments.last(), u"'#804020'"_s);
    // The quote of the path is escaped for the settings' own text form.
    EXPECT_EQ(commands[2].arguments.last(), u"'file:///home/a\\'b/kalenteritausta.jpg'"_s);
    EXPECT_EQ(commands[3].arguments[2], u"picture-uri-dark"_s);
}

TEST_F(Wallpaper, GnomeFailureIsReported)
{
    answer = [](const Command &c) {
        return ProcessResult {c.arguments.value(2) == u"picture-uri"_s ? 1 : 0, {}};
    };
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Gnome, u"/tmp/x.jpg"_s, fill);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(u"gsettings"_s));
}

TEST_F(Wallpaper, KdeFallsBackToTheShellScript)
{
    answer = [](const Command &c) {
        return ProcessResult {c.program == u"plasma-apply-wallpaperimage"_s ? -1 : 0, {}};
    };
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Kde, u"/tmp/a\"b.jpg"_s, fill);
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[1].program, u"qdbus"_s);
    const QString script = commands[1].arguments.last();
    // The file name reaches the script as a string literal only.
    EXPECT_TRUE(script.contains(u"\"file:///tmp/a%22b.jpg\""_s)) << script.toStdString();
    EXPECT_TRUE(script.contains(u"\"#804020\""_s));
}

TEST_F(Wallpaper, XfceSetsEveryBackdrop)
{
    answer = [](const Command &c) {
        if (c.arguments.contains(u"-l"_s)) {
            return ProcessResult {0,
                "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
                "/backdrop/screen0/monitoreDP-1/workspace0/last-image\n"};
        }
        return ProcessResult {0, {}};
    };
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Xfce, u"/tmp/k.jpg"_s, fill);
    EXPECT_TRUE(result.ok);
    int images = 0;
    for (const Command &c : std::as_const(commands)) {
        EXPECT_EQ(c.program, u"xfconf-query"_s);
        const qsizetype p = c.arguments.indexOf(u"-p"_s);
        if (p >= 0 && c.arguments[p + 1].endsWith(u"/last-image"_s)) {
            ++images;
            EXPECT_EQ(c.arguments.last(), u"/tmp/k.jpg"_s);
        }
    }
    EXPECT_EQ(images, 2);
}

TEST_F(Wallpaper, UnknownDesktopSaysWhereThePictureIs)
{
    const auto result = platform::wallpaper::setDesktopPicture(Desktop::Unknown, u"/tmp/k.jpg"_s, fill);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(u"/tmp/k.jpg"_s));
    EXPECT_TRUE(commands.isEmpty());
}
