#include "windows/tyopoytakuva.h"

#include "app/app.h"
#include "common/printers.h"
#include "platform/dialogs.h"
#include "platform/wallpaper.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QWidget>

using namespace Qt::StringLiterals;

TEST(Tyopoytakuva, TheWindowRendersItselfIntoTheJpeg)
{
    QWidget alue;
    alue.resize(300, 200);
    alue.setStyleSheet(u"background: red"_s);
    ASSERT_EQ(tyopoytakuva::TyopoydanTaustakuva(&alue, 2.0), 0);
    EXPECT_TRUE(tyopoytakuva::tiedosto().endsWith(u"/DTkuvat/kalenteritausta.jpg"_s));
    const QImage kuva(tyopoytakuva::tiedosto());
    ASSERT_FALSE(kuva.isNull());
    EXPECT_EQ(kuva.size(), QSize(600, 400));
    // Written again, the file is replaced.
    alue.resize(100, 50);
    ASSERT_EQ(tyopoytakuva::TyopoydanTaustakuva(&alue, 1.0), 0);
    EXPECT_EQ(QImage(tyopoytakuva::tiedosto()).size(), QSize(100, 50));
}

TEST(Tyopoytakuva, ADesktopThatCannotBeToldIsExplained)
{
    qputenv("XDG_CURRENT_DESKTOP", "SomethingElse");
    qputenv("DESKTOP_SESSION", "");
    QStringList viestit;
    platform::dialogs::setHandler([&viestit](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    App app;
    tyopoytakuva::TaustakuvanYmparistonSaato(app);
    EXPECT_TRUE(komennot.isEmpty());
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().contains(u"kalenteritausta.jpg"_s));

    // On GNOME the file goes to its settings, and nothing is said.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    viestit.clear();
    tyopoytakuva::TaustakuvanYmparistonSaato(app);
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_FALSE(komennot.isEmpty());
    platform::wallpaper::setRunner({});
    platform::dialogs::setHandler({});
}
