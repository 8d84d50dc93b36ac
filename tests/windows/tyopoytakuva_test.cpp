#include "windows/tyopoytakuva.h"

#include "common/appearance.h"
#include "common/printers.h"
#include "platform/dialogs.h"
#include "platform/wallpaper.h"
#include "platform/window.h"
#include "state/app.h"
#include "ui/menubar12.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/vuosikale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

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

// The desktop picture is the calendar window as the screen shows it: around the page stands the
// window's own background, in the light and in the dark appearance, not the page colour that the
// wall and year calendars keep for their background-colour option while the option is off.
TEST(Tyopoytakuva, TheCalendarPageStandsOnTheWindowsOwnBackground)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    platform::wallpaper::setRunner([](const platform::wallpaper::Command &) {
        return platform::wallpaper::ProcessResult {0, {}};
    });
    // A screen that holds the windows whole, without scroll bars.
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 0, 2400, 1600)};
    });
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    App app;
    // A page colour that no appearance's window has.
    app.viikkokalenteri.gvari_Vuosikale_Pohjavari = QColor(250, 240, 200);
    struct Tapaus {
        const char *nimi;
        std::function<std::unique_ptr<platform::Window>()> tee;
    };
    const Tapaus tapaukset[] = {
        {"wall calendar",
            [&app] {
                return std::make_unique<seinakalenteriIkkuna>(app);
            }},
        {"year calendar",
            [&app] {
                return std::make_unique<vuosikale>(app);
            }},
    };
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark}) {
        ulkoasu.set(vaihe);
        for (const Tapaus &t : tapaukset) {
            SCOPED_TRACE(std::string(t.nimi) + (vaihe == Appearance::Dark ? ", dark" : ", light"));
            const std::unique_ptr<platform::Window> w = t.tee();
            w->setAttribute(Qt::WA_DontShowOnScreen);
            w->show();
            ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, w.get()));
            const QImage kuva(tyopoytakuva::tiedosto());
            ASSERT_FALSE(kuva.isNull());
            // The window as the screen shows it, the band of the picture from the content's foot.
            const QRect kaista(QPoint(0, w->content()->height() - kuva.height()), kuva.size());
            const QImage naytolla = w->grab(QRect(w->content()->mapTo(w.get(), kaista.topLeft()), kaista.size())).toImage();
            ASSERT_EQ(naytolla.size(), kuva.size());
            const auto ero = [](const QColor &a, const QColor &b) {
                return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            };
            // Alike but for the picture's compression about the lines and letters.
            qint64 erot = 0;
            for (int y = 0; y < kuva.height(); ++y) {
                for (int x = 0; x < kuva.width(); ++x) {
                    erot += ero(kuva.pixelColor(x, y), naytolla.pixelColor(x, y)) > 24;
                }
            }
            EXPECT_LT(double(erot) / (qint64(kuva.width()) * kuva.height()), 0.02);
            // Above the page, the window's own background.
            const QColor tausta = w->palette().color(QPalette::Window);
            for (const QPoint kohta : {QPoint(2, 2), QPoint(kuva.width() - 3, 2)}) {
                EXPECT_LE(ero(kuva.pixelColor(kohta), tausta), 3)
                    << kohta.x() << ": " << kuva.pixelColor(kohta).name().toStdString() << " on " << tausta.name().toStdString();
            }
        }
    }
    platform::wallpaper::setRunner({});
    platform::setScreenAreasSource({});
}

// The user's own command explains a desktop that cannot be told, once, and where the picture
// stands; setting the picture otherwise (the automatic picture, a new fill colour) says nothing.
TEST(Tyopoytakuva, ADesktopThatCannotBeToldIsExplainedToTheCommandOnly)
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
    QWidget alue;
    alue.resize(40, 30);
    ASSERT_EQ(tyopoytakuva::TyopoydanTaustakuva(&alue, 1.0), tyopoytakuva::Tehty);
    const platform::wallpaper::Result hiljaa = tyopoytakuva::TaustakuvanYmparistonSaato(app);
    EXPECT_FALSE(hiljaa.ok);
    EXPECT_TRUE(viestit.isEmpty());
    tyopoytakuva::TaustakuvaKomennolla(app, &alue);
    EXPECT_TRUE(komennot.isEmpty());
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().contains(u"kalenteritausta.jpg"_s));

    // On GNOME the file goes to its settings, and nothing is said.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    viestit.clear();
    tyopoytakuva::TaustakuvaKomennolla(app, &alue);
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_FALSE(komennot.isEmpty());
    platform::wallpaper::setRunner({});
    platform::dialogs::setHandler({});
}

// Without a picture of the program's (the automatic picture off, as it is at first), setting the
// program's picture again leaves the user's own desktop picture as it is and says nothing, on
// every desktop, also one that still names the program's file from an earlier picture.
TEST(Tyopoytakuva, WithoutAPictureTheDesktopKeepsItsOwn)
{
    const QByteArray ennen = qgetenv("XDG_CURRENT_DESKTOP");
    QStringList viestit;
    platform::dialogs::setHandler([&viestit](const platform::dialogs::Message &m) {
        viestit << m.text;
        return platform::dialogs::Button::Action;
    });
    QStringList asetetut;
    platform::wallpaper::setRunner([&asetetut](const platform::wallpaper::Command &c) {
        // The desktop shows the program's file, as after an earlier picture.
        if (c.arguments.value(0) == u"get"_s) {
            return platform::wallpaper::ProcessResult {0, QUrl::fromLocalFile(tyopoytakuva::tiedosto()).toString().toUtf8()};
        }
        if (c.arguments.contains(u"picture-uri"_s) || c.program != u"gsettings"_s) {
            asetetut << c.arguments.join(u' ');
        }
        return platform::wallpaper::ProcessResult {0, {}};
    });
    QFile::remove(tyopoytakuva::tiedosto());
    App app;
    for (const char *tyopoyta : {"GNOME", "KDE", "XFCE", "SomethingElse"}) {
        SCOPED_TRACE(tyopoyta);
        qputenv("XDG_CURRENT_DESKTOP", tyopoyta);
        tyopoytakuva::TaustakuvanYmparistonSaato(app);
        EXPECT_EQ(asetetut, QStringList());
        EXPECT_EQ(viestit, QStringList());
        EXPECT_FALSE(tyopoytakuva::TeeTaustakuva(app).ok);
        EXPECT_EQ(asetetut, QStringList());
    }
    qputenv("XDG_CURRENT_DESKTOP", ennen);
    platform::wallpaper::setRunner({});
    platform::dialogs::setHandler({});
}

TEST(Tyopoytakuva, ACaptureThatWritesNothingNeverReportsSuccess)
{
    // Each obstacle gives its own code and leaves no picture file behind.
    const QString kansio = QFileInfo(tyopoytakuva::tiedosto()).absolutePath();
    const auto tyhjenna = [&kansio] {
        QFile::remove(kansio);
        QDir(kansio).removeRecursively();
    };
    struct Tapaus {
        const char *nimi;
        std::function<void()> este;
        QSize koko;
        int koodi;
    };
    const Tapaus tapaukset[] = {
        {"the folder is a file",
            [&kansio] {
                QFile f(kansio);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            },
            {300, 200},
            tyopoytakuva::EiKansiota},
        {"the picture's name is a folder",
            [] {
                ASSERT_TRUE(QDir().mkpath(tyopoytakuva::tiedosto()));
            },
            {300, 200},
            tyopoytakuva::EiKirjoitettu},
        {"an empty window", [] {}, {0, 0}, tyopoytakuva::TyhjaKuva},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tyhjenna();
        t.este();
        QWidget alue;
        alue.resize(t.koko);
        EXPECT_EQ(tyopoytakuva::TyopoydanTaustakuva(&alue, 1.0), t.koodi);
        EXPECT_TRUE(QImage(tyopoytakuva::tiedosto()).isNull());
    }
    // A band outside the window is empty too.
    tyhjenna();
    QWidget alue;
    alue.resize(300, 200);
    EXPECT_EQ(tyopoytakuva::TyopoydanTaustakuva(&alue, QRect(0, 250, 300, 100), 1.0), tyopoytakuva::TyhjaKuva);
    EXPECT_FALSE(QFileInfo::exists(tyopoytakuva::tiedosto()));
    tyhjenna();
}

TEST(Tyopoytakuva, AFailedWriteKeepsTheOlderPicture)
{
    QWidget alue;
    alue.resize(300, 200);
    ASSERT_EQ(tyopoytakuva::TyopoydanTaustakuva(&alue, 1.0), tyopoytakuva::Tehty);
    QFile vanha(tyopoytakuva::tiedosto());
    ASSERT_TRUE(vanha.open(QIODevice::ReadOnly));
    const QByteArray vanhatTavut = vanha.readAll();
    vanha.close();

    // A file-size limit fails the write as a full disk would.
    struct rlimit ennen {
    };
    getrlimit(RLIMIT_FSIZE, &ennen);
    auto kasittelija = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit pieni = ennen;
    pieni.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &pieni);
    alue.resize(100, 50);
    const int koodi = tyopoytakuva::TyopoydanTaustakuva(&alue, 1.0);
    setrlimit(RLIMIT_FSIZE, &ennen);
    std::signal(SIGXFSZ, kasittelija);

    EXPECT_EQ(koodi, tyopoytakuva::EiKirjoitettu);
    ASSERT_TRUE(vanha.open(QIODevice::ReadOnly));
    EXPECT_EQ(vanha.readAll(), vanhatTavut);
}
