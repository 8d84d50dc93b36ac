#include "windows/seinakuvakalenteriikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/kuukausikangas.h"
#include "canvases/valokuvakangas.h"
#include "common/menusinsight.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "platform/wallpaper.h"
#include "state/app.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "windows/tyopoytakuva.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

QString ohjelmanTuloste(const QString &ohjelma, const QStringList &argumentit)
{
    QProcess p;
    p.start(ohjelma, argumentit);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class SeinakuvakalenteriIkkuna : public ::testing::Test
{
protected:
    App app;
    QDateTime nyt = QDateTime(QDate(2025, 5, 15), QTime(12, 0));
    QStringList viestit;
    int naytonKorkeus = 1200;
    QTemporaryDir kansio;

    void SetUp() override
    {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        platform::clock::setNow([this] {
            return nyt;
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &viesti) {
            viestit << viesti.text;
            return platform::dialogs::Button::Action;
        });
        platform::setScreenAreasSource([this] {
            return QList<QRect> {QRect(0, 0, 1920, naytonKorkeus)};
        });
    }
    void TearDown() override
    {
        qDeleteAll(platform::Window::openWindows());
        platform::clock::setNow({});
        platform::dialogs::setHandler({});
        platform::printing::setHandler({});
        platform::wallpaper::setRunner({});
        platform::setScreenAreasSource({});
    }
    // A photo with a red left half and a blue right half.
    QString kuva(QSize koko, const QString &nimi = u"kuva.png"_s)
    {
        QImage k(koko, QImage::Format_RGB32);
        k.fill(Qt::red);
        for (int y = 0; y < koko.height(); ++y) {
            for (int x = koko.width() / 2; x < koko.width(); ++x) {
                k.setPixelColor(x, y, Qt::blue);
            }
        }
        const QString polku = kansio.filePath(nimi);
        EXPECT_TRUE(k.save(polku));
        return polku;
    }
    static void hiiri(QWidget *w, QEvent::Type tyyppi, QPoint kohta, Qt::MouseButtons napit)
    {
        QMouseEvent e(tyyppi, kohta, w->mapToGlobal(kohta), tyyppi == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, napit, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void veda(QWidget *w, QPoint alku, QPoint loppu)
    {
        hiiri(w, QEvent::MouseButtonPress, alku, Qt::LeftButton);
        hiiri(w, QEvent::MouseMove, loppu, Qt::LeftButton);
        hiiri(w, QEvent::MouseButtonRelease, loppu, Qt::NoButton);
    }
};

} // namespace

TEST_F(SeinakuvakalenteriIkkuna, OpensOnTheCurrentMonthAndFitsALowScreen)
{
    struct Tapaus {
        const char *nimi;
        int korkeus;
        QSize koko;
        bool palkki;
    };
    const Tapaus tapaukset[] = {
        {"a screen as high as the page", 796, {600, 796}, false},
        {"one point lower", 795, {616, 700}, true},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        naytonKorkeus = t.korkeus;
        seinakuvakalenteriIkkuna w(app);
        EXPECT_EQ(w.windowTitle(), u"Kuvallinen kuukausikalenteri Toukokuu 2025"_s);
        EXPECT_EQ(w.findChild<QLineEdit *>(u"TextField1"_s)->text(), u"2025"_s);
        EXPECT_EQ(w.content()->size(), t.koko);
        EXPECT_EQ(!w.findChild<QScrollBar *>(u"ScrollBar1"_s)->isHidden(), t.palkki);
    }
    // Scrolled to the end, the whole page moves up.
    naytonKorkeus = 700;
    seinakuvakalenteriIkkuna w(app);
    w.findChild<QScrollBar *>(u"ScrollBar1"_s)->setValue(96);
    EXPECT_EQ(w.kuvakangas()->y(), -61);
    EXPECT_EQ(w.kalenterikangas()->y(), 321);
}

// The first window is centred on the main screen, one opened while it is open is not; with all
// of them closed, the next one is centred again. A centred top within 50 of the screen's top
// (as on this low test screen) goes down to 50.
TEST_F(SeinakuvakalenteriIkkuna, OnlyAWindowOpenedAloneIsCentred)
{
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    auto ensimmainen = std::make_unique<seinakuvakalenteriIkkuna>(app);
    const QPoint keskella = alue.topLeft() + keskitettyPaikka(ensimmainen->size(), alue.size());
    ASSERT_NE(keskella, QPoint(0, 0));
    ASSERT_LT(keskella.y(), 50);
    EXPECT_EQ(ensimmainen->pos().x(), keskella.x());
    EXPECT_EQ(ensimmainen->geometry().top(), 50);
    const QPoint paikka = ensimmainen->pos();
    {
        seinakuvakalenteriIkkuna toinen(app);
        EXPECT_NE(toinen.pos(), paikka);
    }
    ensimmainen.reset();
    seinakuvakalenteriIkkuna kolmas(app);
    EXPECT_EQ(kolmas.pos(), paikka);
}

// The resolution's label keeps its whole Finnish text; the slider starts after it.
TEST_F(SeinakuvakalenteriIkkuna, TheResolutionLabelIsNotCutByTheSlider)
{
    seinakuvakalenteriIkkuna w(app);
    auto *nimi = w.findChild<QLabel *>(u"StaticText2"_s);
    auto *liuku = w.findChild<QSlider *>(u"Slider1"_s);
    auto *kentta = w.findChild<QLineEdit *>(u"resonmaara"_s);
    ASSERT_TRUE(nimi && liuku && kentta);
    EXPECT_GE(nimi->width(), nimi->fontMetrics().horizontalAdvance(nimi->text()));
    EXPECT_LE(nimi->geometry().right(), liuku->x());
    EXPECT_LE(liuku->geometry().right(), kentta->x());
    EXPECT_GT(liuku->width(), 50);
}

TEST_F(SeinakuvakalenteriIkkuna, TheResolutionFollowsThePhotoAndTheField)
{
    seinakuvakalenteriIkkuna w(app);
    auto *kentta = w.findChild<QLineEdit *>(u"resonmaara"_s);
    auto *liuku = w.findChild<QSlider *>(u"Slider1"_s);
    valokuvakangas *kangas = w.kuvakangas();
    EXPECT_EQ(kentta->text(), u"300"_s);
    // A very large photo fits below 300 dpi: the slider reaches its resolution.
    w.avaaKuvatiedosto(kuva({6000, 4000}));
    EXPECT_DOUBLE_EQ(kangas->kerroin, 0.09);
    EXPECT_EQ(kentta->text(), u"800"_s);
    EXPECT_EQ(liuku->maximum(), 800);
    EXPECT_EQ(liuku->value(), 800);
    EXPECT_DOUBLE_EQ(kangas->kerroin, 0.09); // the fitted scale stays

    struct Tapaus {
        const char *nimi;
        QString syotetty;
        QString naytetty;
        double kerroin;
        QColor vari;
    };
    const Tapaus tapaukset[] = {
        {"a coarse print", u"150"_s, u"150"_s, 0.48, {198, 0, 0}},
        {"nothing counts as 72", u""_s, u"72"_s, 1.0, {198, 0, 0}},
        {"0 counts as 72", u"0"_s, u"72"_s, 1.0, {198, 0, 0}},
        {"above the slider raises it", u"650"_s, u"650"_s, 72.0 / 650, {0, 148, 65}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kentta->setText(t.syotetty);
        Q_EMIT kentta->editingFinished();
        EXPECT_EQ(kentta->text(), t.naytetty);
        EXPECT_DOUBLE_EQ(kangas->kerroin, t.kerroin);
        EXPECT_EQ(liuku->value(), t.naytetty.toInt());
        EXPECT_EQ(kentta->palette().color(QPalette::Text), t.vari);
    }
    EXPECT_EQ(liuku->maximum(), 650);
    liuku->setValue(300);
    EXPECT_EQ(kentta->text(), u"300"_s);
    EXPECT_DOUBLE_EQ(kangas->kerroin, 0.24);
}

// "Valitse kuvatiedosto" starts in the pictures folder the desktop names, or at home when there
// is none; never in a folder of a guessed name that is not there.
TEST_F(SeinakuvakalenteriIkkuna, ThePhotoDialogStartsInThePicturesFolderOrAtHome)
{
    QList<platform::dialogs::FileDialog> kyselyt;
    platform::dialogs::setFileDialogHandler([&kyselyt](const platform::dialogs::FileDialog &d) {
        kyselyt << d;
        return QString();
    });
    const QString koti = testing_support::home();
    QDir(koti).rmdir(u"Pictures"_s);
    const QString hakemistot = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_s;
    QFile::remove(hakemistot);
    seinakuvakalenteriIkkuna w(app);
    w.avaaKuva();
    ASSERT_EQ(kyselyt.size(), 1);
    EXPECT_EQ(kyselyt[0].folder, koti);
    EXPECT_EQ(kyselyt[0].title, u"Valitse kuvatiedosto"_s);
    EXPECT_EQ(kyselyt[0].filter, u"Kuvat (*.jpg *.jpeg *.bmp *.tif *.tiff *.png)"_s);

    ASSERT_TRUE(QDir(koti).mkpath(u"Kuvat"_s));
    QFile tiedosto(hakemistot);
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write("XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n");
    tiedosto.close();
    w.avaaKuva();
    QFile::remove(hakemistot);
    platform::dialogs::setFileDialogHandler({});
    ASSERT_EQ(kyselyt.size(), 2);
    EXPECT_EQ(kyselyt[1].folder, koti + u"/Kuvat"_s);
}

TEST_F(SeinakuvakalenteriIkkuna, DragsAddUpAndANewPhotoKeepsTheMove)
{
    seinakuvakalenteriIkkuna w(app);
    valokuvakangas *kangas = w.kuvakangas();
    w.avaaKuvatiedosto(kuva({1000, 500}));
    kangas->grab(); // centred: 240 × 120 at (150, 130)
    ASSERT_EQ(QPoint(kangas->kuvaX(), kangas->kuvaY()), QPoint(150, 130));
    veda(kangas, {200, 150}, {230, 150});
    veda(kangas, {100, 100}, {130, 110});
    kangas->grab();
    EXPECT_EQ(QPoint(kangas->kuvaX(), kangas->kuvaY()), QPoint(210, 140));
    EXPECT_EQ(QPoint(w.siirtoX, w.siirtoY), QPoint(60, 10));
    // Another photo is drawn as far from its centred place.
    w.avaaKuvatiedosto(kuva({500, 500}, u"toinen.png"_s));
    kangas->grab();
    EXPECT_EQ(QPoint(kangas->kuvaX(), kangas->kuvaY()), QPoint(210, 140));
}

TEST_F(SeinakuvakalenteriIkkuna, PrintsThePhotoAt300PpiAboveTheMonthOnOnePortraitA4Page)
{
    const QString pdf = testing_support::outputDir() + u"/kuvakalenteri-joulukuu-2025.pdf"_s;
    int sivunAsetuksia = 0;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            ++sivunAsetuksia;
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    seinakuvakalenteriIkkuna w(app);
    w.naytaKuukausi(12, 2025);
    w.avaaKuvatiedosto(kuva({3000, 2000}));
    w.findChild<QSlider *>(u"Slider1"_s)->setValue(300);
    w.kuvakangas()->grab();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, &w));
    EXPECT_EQ(sivunAsetuksia, 1);
    // The crop is the canvas in photo pixels at 300 dpi.
    EXPECT_EQ(w.kuvakangas()->rajattuKuva().size(), QSize(2250, 1583));
    EXPECT_TRUE(app.printteriAsetukset.isEmpty());
    EXPECT_EQ(w.kalenterikangas()->sivu().pudotus, 0);

    const QString info = ohjelmanTuloste(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"595.276 x 841.89 pts"_s) || info.contains(u"595 x 842 pts"_s)) << info.toStdString();
    const QString teksti = ohjelmanTuloste(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(teksti.contains(u"Joulukuu"_s));
    EXPECT_TRUE(teksti.contains(u"2025"_s));
    // pdfimages: page num type width height color comp bpc enc interp object ID x-ppi y-ppi …
    const QStringList rivit = ohjelmanTuloste(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n');
    bool kuvaLoytyi = false;
    for (const QString &rivi : rivit) {
        const QStringList sarakkeet = rivi.simplified().split(u' ');
        if (sarakkeet.size() > 13 && sarakkeet.at(2) == u"image"_s && sarakkeet.at(3).toInt() >= 2000) {
            kuvaLoytyi = true;
            EXPECT_NEAR(sarakkeet.at(12).toDouble(), 300, 1) << rivi.toStdString();
            EXPECT_NEAR(sarakkeet.at(13).toDouble(), 300, 1) << rivi.toStdString();
        }
    }
    EXPECT_TRUE(kuvaLoytyi) << rivit.join(u'\n').toStdString();
    QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"50"_s, u"-singlefile"_s, pdf, testing_support::outputDir() + u"/kuvakalenteri-joulukuu-2025"_s});

    // The second print keeps this window's page setup.
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, &w));
    EXPECT_EQ(sivunAsetuksia, 1);
}

TEST_F(SeinakuvakalenteriIkkuna, DesktopPictureIsThePageBelowTheToolStrip)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    seinakuvakalenteriIkkuna w(app);
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, &w));
    EXPECT_EQ(QImage(tyopoytakuva::tiedosto()).size(), QSize(600, 796 - 30));
    EXPECT_FALSE(komennot.isEmpty());
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(SeinakuvakalenteriIkkuna, ADropThatOpensNoWindowLeavesTheWindowAndItsPhoto)
{
    // Nothing makes windows here, as when the program cannot make one.
    auto *w = new seinakuvakalenteriIkkuna(app);
    w->show();
    const QString photo = kuva({1000, 500});
    w->avaaKuvatiedosto(photo);
    struct Tapaus {
        const char *nimi;
        QStringList pudotus;
    };
    const Tapaus tapaukset[] = {
        {"only skipped items", {kansio.filePath(u"kuva.eps"_s), kansio.filePath(u"ei-ole.jpg"_s)}},
        {"pictures that get no window", {photo}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        w->otaPudotetut(t.pudotus);
        ASSERT_TRUE(platform::Window::openWindowsOf<::seinakuvakalenteriIkkuna>().contains(w));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->kuvakangas()->kuva().size(), QSize(1000, 500));
    }
}

TEST_F(SeinakuvakalenteriIkkuna, MonthAndYearStepsOverTheYearsEnd)
{
    seinakuvakalenteriIkkuna w(app);
    const auto otsikko = [&w] {
        return w.windowTitle();
    };
    struct Tapaus {
        const char *nimi;
        QDate alku; // the month shown first
        std::function<void()> askel;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {"previous month from January",
            {2025, 1, 1},
            [&w] {
                MenuBar12::shared().dispatch(u"SiirryEdellinenkuukausi"_s, 0, &w);
            },
            u"Kuvallinen kuukausikalenteri Joulukuu 2024"_s},
        {"next month from December",
            {2025, 12, 1},
            [&w] {
                MenuBar12::shared().dispatch(u"SiirrySeuraavakuukausi"_s, 0, &w);
            },
            u"Kuvallinen kuukausikalenteri Tammikuu 2026"_s},
        {"the next year keeps the month",
            {2025, 3, 1},
            [&w] {
                MenuBar12::shared().dispatch(u"SiirrySeuraavavuosi"_s, 0, &w);
            },
            u"Kuvallinen kuukausikalenteri Maaliskuu 2026"_s},
        {"left arrow: previous month",
            {2025, 1, 1},
            [&w] {
                QTest::keyClick(&w, Qt::Key_Left);
            },
            u"Kuvallinen kuukausikalenteri Joulukuu 2024"_s},
        {"up arrow: previous year",
            {2025, 6, 1},
            [&w] {
                QTest::keyClick(&w, Qt::Key_Up);
            },
            u"Kuvallinen kuukausikalenteri Kesäkuu 2024"_s},
        {"shift and up in the year field: previous month",
            {2025, 1, 1},
            [&w] {
                QTest::keyClick(w.findChild<QLineEdit *>(u"TextField1"_s), Qt::Key_Up, Qt::ShiftModifier);
            },
            u"Kuvallinen kuukausikalenteri Joulukuu 2024"_s},
        // Unlike the wall calendar's, whose Alt moves its background picture, Alt here steps as
        // every other modifier does.
        {"alt and down in the year field: next month",
            {2025, 12, 1},
            [&w] {
                QTest::keyClick(w.findChild<QLineEdit *>(u"TextField1"_s), Qt::Key_Down, Qt::AltModifier);
            },
            u"Kuvallinen kuukausikalenteri Tammikuu 2026"_s},
        {"ctrl and right in the resolution field: next year",
            {2025, 3, 1},
            [&w] {
                QTest::keyClick(w.findChild<QLineEdit *>(u"resonmaara"_s), Qt::Key_Right, Qt::ControlModifier);
            },
            u"Kuvallinen kuukausikalenteri Maaliskuu 2026"_s},
        {"current month",
            {2020, 2, 1},
            [&w] {
                MenuBar12::shared().dispatch(u"SiirryTamaPaiva"_s, 0, &w);
            },
            u"Kuvallinen kuukausikalenteri Toukokuu 2025"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        w.naytaKuukausi(t.alku.month(), t.alku.year());
        t.askel();
        EXPECT_EQ(otsikko(), t.odotettu);
        EXPECT_EQ(w.findChild<QLineEdit *>(u"TextField1"_s)->text(), t.odotettu.right(4));
    }
}

// A month step over the year's end by the arrow keys in the year field starts from the year
// typed there, taken or not; a step within the year keeps the page's year.
TEST_F(SeinakuvakalenteriIkkuna, AnArrowStepOverTheYearsEndTakesTheTypedYear)
{
    struct Tapaus {
        const char *nimi;
        int kuukausi;
        Qt::Key nappain;
        QString otsikko;
        QString kentta;
    };
    const Tapaus tapaukset[] = {
        {"Shift+Up from January", 1, Qt::Key_Up, u"Kuvallinen kuukausikalenteri Joulukuu 2029"_s, u"2029"_s},
        {"Shift+Down from December", 12, Qt::Key_Down, u"Kuvallinen kuukausikalenteri Tammikuu 2031"_s, u"2031"_s},
        {"Shift+Up within the year", 5, Qt::Key_Up, u"Kuvallinen kuukausikalenteri Huhtikuu 2025"_s, u"2030"_s},
    };
    seinakuvakalenteriIkkuna w(app);
    auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        w.naytaKuukausi(t.kuukausi, 2025);
        vuosi->setText(u"2030"_s);
        QTest::keyClick(vuosi, t.nappain, Qt::ShiftModifier);
        EXPECT_EQ(w.windowTitle(), t.otsikko);
        EXPECT_EQ(vuosi->text(), t.kentta);
    }
}

// No control holds the focus when the window opens, so the arrows step the month and the year;
// Return in the resolution field takes the value and leaves the focus to no control either.
TEST_F(SeinakuvakalenteriIkkuna, TheArrowsStepTheMonthWhileNoFieldHoldsTheFocus)
{
    seinakuvakalenteriIkkuna w(app);
    const auto paina = [](Qt::Key nappain) {
        QWidget *kohde = QApplication::focusWidget();
        EXPECT_NE(kohde, nullptr);
        if (kohde) {
            QTest::keyClick(kohde, nappain);
        }
        return kohde;
    };
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(paina(Qt::Key_Right), &w);
    EXPECT_EQ(w.windowTitle(), u"Kuvallinen kuukausikalenteri Kesäkuu 2025"_s);
    auto *reso = w.findChild<QLineEdit *>(u"resonmaara"_s);
    reso->setFocus();
    reso->setText(u"150"_s);
    QTest::keyClick(reso, Qt::Key_Return);
    EXPECT_EQ(w.findChild<QSlider *>(u"Slider1"_s)->value(), 150);
    EXPECT_EQ(paina(Qt::Key_Left), &w);
    EXPECT_EQ(w.windowTitle(), u"Kuvallinen kuukausikalenteri Toukokuu 2025"_s);
    EXPECT_EQ(reso->text(), u"150"_s);
}

// An arrow without a modifier in the year or the resolution field only moves the caret: up and
// down, which a line edit leaves, do not reach the window, whose arrows step the calendar.
TEST_F(SeinakuvakalenteriIkkuna, APlainArrowInAFieldOnlyMovesTheCaret)
{
    seinakuvakalenteriIkkuna w(app);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Tapaus {
        const char *nimi;
        const char *kentta;
        Qt::Key nappain;
        int kohdistin; // where the caret stands after the key, from the end of the text
    };
    const Tapaus tapaukset[] = {
        {"up in the year field", "TextField1", Qt::Key_Up, 4},
        {"down in the year field", "TextField1", Qt::Key_Down, 4},
        {"left in the year field", "TextField1", Qt::Key_Left, 3},
        {"right in the year field", "TextField1", Qt::Key_Right, 4},
        {"up in the resolution field", "resonmaara", Qt::Key_Up, 3},
        {"down in the resolution field", "resonmaara", Qt::Key_Down, 3},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        w.naytaKuukausi(5, 2025);
        auto *kentta = w.findChild<QLineEdit *>(QString::fromLatin1(t.kentta));
        kentta->setFocus();
        kentta->setCursorPosition(kentta->text().size());
        const QString teksti = kentta->text();
        QTest::keyClick(kentta, t.nappain);
        EXPECT_EQ(w.windowTitle(), u"Kuvallinen kuukausikalenteri Toukokuu 2025"_s);
        EXPECT_EQ(kentta->text(), teksti);
        EXPECT_EQ(kentta->cursorPosition(), t.kohdistin);
        EXPECT_EQ(QApplication::focusWidget(), kentta);
    }
}

// The window's form fixes its size, which the user can neither change nor maximise; a window
// whose top lies within 50 of the screen's top goes down to 50, whether the program placed it
// there or the window manager did.
TEST_F(SeinakuvakalenteriIkkuna, TheFormFixesTheSizeAndTheTopStaysAtLeast50Down)
{
    for (const int korkeus : {1200, 795}) {
        SCOPED_TRACE(korkeus);
        naytonKorkeus = korkeus;
        seinakuvakalenteriIkkuna w(app);
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w.minimumSize(), w.size());
        EXPECT_EQ(w.maximumSize(), w.size());
        EXPECT_EQ(w.content()->size(), korkeus == 1200 ? QSize(600, 796) : QSize(616, 700));
    }
    naytonKorkeus = 1200;
    const int nayttoYla = QGuiApplication::primaryScreen()->geometry().top();
    auto ensimmainen = std::make_unique<seinakuvakalenteriIkkuna>(app);
    ensimmainen->move(200, nayttoYla + 10);
    ensimmainen->pienennaIkkunaa(false);
    EXPECT_EQ(ensimmainen->geometry().top(), nayttoYla + 50);
    EXPECT_EQ(ensimmainen->geometry().left() - ensimmainen->frameOffset().x(), 200);
    // Not centred, the second is placed by the window manager, and moved once it has been.
    seinakuvakalenteriIkkuna toinen(app);
    toinen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toinen));
    toinen.move(300, nayttoYla + 5);
    EXPECT_EQ(toinen.geometry().top(), nayttoYla + 50);
    toinen.move(300, nayttoYla + 5);
    EXPECT_LT(toinen.geometry().top(), nayttoYla + 50);
}

// Return takes the year and rewrites the field; leaving the field takes it and keeps what was
// typed.
TEST_F(SeinakuvakalenteriIkkuna, TheYearFieldKeepsWhatWasTypedWhenLeft)
{
    seinakuvakalenteriIkkuna w(app);
    w.show();
    QApplication::setActiveWindow(&w);
    auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
    vuosi->setFocus();
    vuosi->setText(u"0999"_s);
    QTest::keyClick(vuosi, Qt::Key_Return);
    EXPECT_EQ(vuosi->text(), u"999"_s);
    EXPECT_TRUE(w.windowTitle().endsWith(u" 999"_s));
    vuosi->setFocus();
    vuosi->setText(u"0998"_s);
    vuosi->clearFocus();
    EXPECT_EQ(vuosi->text(), u"0998"_s);
    EXPECT_EQ(w.findChild<kuukausikangas *>()->sivu().kysyttyvuosi, 998);
    EXPECT_TRUE(w.windowTitle().endsWith(u" 998"_s));
}

// A click on the month page, the photo or the tool strip takes what was typed into the year or the
// resolution field, as leaving the field by Tab does.
TEST_F(SeinakuvakalenteriIkkuna, AClickOnThePageThePhotoOrTheStripTakesTheField)
{
    struct Tapaus {
        const char *nimi;
        const char *kentta;
        const char *kohde;
        QPoint kohta;
    };
    const Tapaus tapaukset[] = {
        {"the year, by a click on the month page", "TextField1", "kalenterikangas", {300, 200}},
        {"the year, by a click on the photo", "TextField1", "Canvas1", {100, 100}},
        {"the resolution, by a click on the strip", "resonmaara", "Canvas2", {225, 20}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        seinakuvakalenteriIkkuna w(app);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto *kentta = w.findChild<QLineEdit *>(QString::fromLatin1(t.kentta));
        QTest::mouseClick(kentta, Qt::LeftButton);
        ASSERT_TRUE(kentta->hasFocus());
        kentta->selectAll();
        QTest::keyClicks(kentta, u"150"_s);
        QTest::mouseClick(w.findChild<QWidget *>(QString::fromLatin1(t.kohde)), Qt::LeftButton, {}, t.kohta);
        EXPECT_FALSE(kentta->hasFocus());
        if (kentta->objectName() == u"TextField1"_s) {
            EXPECT_EQ(w.windowTitle(), u"Kuvallinen kuukausikalenteri Toukokuu 150"_s);
        } else {
            EXPECT_EQ(w.findChild<QSlider *>(u"Slider1"_s)->value(), 150);
        }
    }
}

// An empty month font setting takes the year calendar's font, and keeps it.
TEST_F(SeinakuvakalenteriIkkuna, AnEmptyMonthFontTakesTheYearCalendarsFont)
{
    app.kuukausikalenterinFontti.clear();
    app.vuosikaleFontti = u"DejaVu Sans"_s;
    seinakuvakalenteriIkkuna w(app);
    EXPECT_EQ(w.findChild<kuukausikangas *>()->sivu().fontti, u"DejaVu Sans"_s);
    EXPECT_EQ(app.kuukausikalenterinFontti, u"DejaVu Sans"_s);
}

// Format › Kirjasin ticks the page's font as the menu opens over the window; a font chosen there is
// ticked at once and at the next opening, though another calendar in front ticked its own in the
// shared list meanwhile; the base size likewise.
TEST_F(SeinakuvakalenteriIkkuna, TheFontAndSizeInUseAreTickedAtOnceAndAtTheNextOpening)
{
    MenuBar12 &valikot = MenuBar12::shared();
    const auto avattu = [this] {
        auto w = std::make_unique<seinakuvakalenteriIkkuna>(app);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    };
    const auto fontit = [&valikot] {
        return tickedAsShown(valikot, u"FormatMenu"_s, u"KuukausikalenteriFontti"_s, u"FontFontName"_s);
    };
    const auto koot = [&valikot] {
        return tickedAsShown(valikot, u"FormatMenu"_s, u"KuukausikalenteriPeruskirjasimenkoko"_s, u"FontSize"_s);
    };
    app.kuukausikalenterinFontti = u"DejaVu Serif"_s;
    app.kuukausikalenterinFontinKoko = 12;
    std::unique_ptr<seinakuvakalenteriIkkuna> w = avattu();
    EXPECT_EQ(fontit(), QStringList {u"DejaVu Serif"_s});
    EXPECT_EQ(koot(), QStringList {u"12"_s});

    const qsizetype c059 = platform::painting::fontFamilies().indexOf(u"C059"_s);
    ASSERT_GE(c059, 0);
    // Chosen as the user chooses it, under the window in front.
    valikot.item(u"FontFontName"_s, int(c059))->trigger();
    valikot.item(u"FontSize"_s, MenuBar12::kokokohta(16))->trigger();
    ASSERT_EQ(w->kalenterikangas()->sivu().fontti, u"C059"_s);
    EXPECT_TRUE(valikot.isChecked(u"FontFontName"_s, int(c059))) << "at once";
    EXPECT_EQ(fontit(), QStringList {u"C059"_s});
    EXPECT_EQ(koot(), QStringList {u"16"_s});
    w.reset();
    // Another calendar in front ticks its own.
    valikot.checkOnly(u"FontFontName"_s, 0);
    valikot.checkOnly(u"FontSize"_s, 0);
    w = avattu();
    EXPECT_EQ(fontit(), QStringList {u"C059"_s});
    EXPECT_EQ(koot(), QStringList {u"16"_s});
}

TEST_F(SeinakuvakalenteriIkkuna, FormatCommandsChangeThePageAndTheSharedSettings)
{
    app.vuosikaleVari = false;
    app.vuosikaleLauBold = false;
    seinakuvakalenteriIkkuna w(app);
    const kuukausisivu::Sivu &s = w.kalenterikangas()->sivu();
    ASSERT_TRUE(s.piirraViivat);
    MenuBar12::shared().dispatch(u"MuotoNaytaviivat"_s, 0, &w);
    MenuBar12::shared().dispatch(u"MuotoVarillisetpyhat"_s, 0, &w);
    MenuBar12::shared().dispatch(u"MuotoKorostalauantait"_s, 0, &w);
    MenuBar12::shared().dispatch(u"FontSize"_s, 7, &w);
    EXPECT_FALSE(s.piirraViivat);
    EXPECT_TRUE(s.varillisetpyhapaivat);
    EXPECT_TRUE(app.vuosikaleVari);
    EXPECT_TRUE(s.lauBold);
    EXPECT_TRUE(app.vuosikaleLauBold);
    EXPECT_EQ(s.fontinkoko, 12);
    EXPECT_EQ(app.kuukausikalenterinFontinKoko, 12);
}

// A screen lower than even the short form: the window is cut to the screen and the scroll bar
// reaches the whole page.
TEST_F(SeinakuvakalenteriIkkuna, AScreenLowerThanTheShortFormCutsTheWindowAndScrollsTheWholePage)
{
    naytonKorkeus = 600;
    seinakuvakalenteriIkkuna w(app);
    w.show();
    QCoreApplication::processEvents();
    const QRect alue(0, 0, 1920, 600);
    EXPECT_TRUE(alue.contains(w.frameGeometry())) << w.frameGeometry().height();
    auto *palkki = w.findChild<QScrollBar *>(u"ScrollBar1"_s);
    EXPECT_EQ(palkki->maximum(), 796 - w.content()->height());
    palkki->setValue(palkki->maximum());
    EXPECT_LE(w.kalenterikangas()->geometry().bottom() + 1, w.content()->height());
}
