#include "windows/seinakalenteriikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/kuukausikangas.h"
#include "common/activation.h"
#include "common/menusinsight.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "platform/wallpaper.h"
#include "state/app.h"
#include "text/catalog.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "windows/seinakalenteri.h"
#include "windows/tyopoytakuva.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The page size pdfinfo gives, as "A3 landscape" or "A3 portrait".
QString paperi(const QString &pdf)
{
    QProcess p;
    p.start(u"pdfinfo"_s, {pdf});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\((\\w+)\\)"_s).match(info);
    if (!m.hasMatch()) {
        return info;
    }
    return m.captured(3) + (m.captured(1).toDouble() > m.captured(2).toDouble() ? u" landscape"_s : u" portrait"_s);
}

QString pdfTeksti(const QString &pdf, const QStringList &lisat = {})
{
    QProcess p;
    p.start(u"pdftotext"_s, lisat + QStringList {pdf, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class SeinakalenteriIkkuna : public ::testing::Test
{
protected:
    App app;
    QDateTime nyt = QDateTime(QDate(2025, 5, 15), QTime(12, 0));
    QStringList viestit;
    QList<platform::dialogs::FileDialog> kyselyt;
    QString vastaus; // the file the open dialog answers

    void SetUp() override
    {
        platform::dialogs::setFileDialogHandler([this](const platform::dialogs::FileDialog &d) {
            kyselyt << d;
            return vastaus;
        });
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
        platform::setScreenAreasSource([] {
            return QList<QRect> {QRect(0, 0, 1920, 1200)};
        });
    }
    void TearDown() override
    {
        qDeleteAll(platform::Window::openWindows());
        platform::clock::setNow({});
        platform::dialogs::setHandler({});
        platform::dialogs::setFileDialogHandler({});
        platform::printing::setHandler({});
        platform::wallpaper::setRunner({});
        platform::setScreenAreasSource({});
    }
    bool komento(seinakalenteriIkkuna *w, const QString &nimi, int index = 0)
    {
        return MenuBar12::shared().dispatch(nimi, index, w);
    }
};

} // namespace

TEST_F(SeinakalenteriIkkuna, OpensOnTheCurrentMonthAtTheStoredPaperSize)
{
    app.kuukausikalenterinIkkunanKoko = 0;
    seinakalenteriIkkuna w(app);
    EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Toukokuu 2025"_s);
    EXPECT_EQ(w.findChild<QLineEdit *>(u"TextField1"_s)->text(), u"2025"_s);
    EXPECT_EQ(w.findChild<QComboBox *>(u"PopupMenu4"_s)->currentText(), u"Toukokuu"_s);
    // No stored choice opens at A3 and stores it.
    EXPECT_EQ(w.content()->size(), QSize(1135, 842));
    EXPECT_EQ(app.kuukausikalenterinIkkunanKoko, 2);
}

// The first window is centred on the main screen; one opened while it is open keeps the place
// the platform gives it.
TEST_F(SeinakalenteriIkkuna, OnlyTheFirstWindowIsCentred)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    seinakalenteriIkkuna ensimmainen(app);
    const QPoint keskella = alue.topLeft() + keskitettyPaikka(ensimmainen.size(), alue.size());
    ASSERT_NE(keskella, QPoint(0, 0));
    EXPECT_EQ(ensimmainen.pos(), keskella);
    seinakalenteriIkkuna toinen(app);
    EXPECT_NE(toinen.pos(), keskella);
}

TEST_F(SeinakalenteriIkkuna, PaperSizeSetsWindowPageAndSetting)
{
    seinakalenteriIkkuna w(app);
    w.findChild<QComboBox *>(u"PopupMenu1"_s)->setCurrentIndex(3);
    EXPECT_EQ(w.content()->size(), QSize(580, 451));
    EXPECT_EQ(w.sivu()->size(), QSize(600, 421));
    EXPECT_EQ(w.sivu()->sivu().pudotus, -5);
    EXPECT_EQ(app.kuukausikalenterinIkkunanKoko, 4);
    EXPECT_TRUE(w.findChild<QScrollBar *>(u"ScrollBar1"_s)->isHidden());
    EXPECT_TRUE(w.findChild<QScrollBar *>(u"ScrollBar2"_s)->isHidden());
    seinakalenteriIkkuna toinen(app);
    EXPECT_EQ(toinen.content()->size(), QSize(580, 451));
}

// A window that grows with a larger paper stays on the screen where it stood, its Sunday column
// and scroll bar within reach.
TEST_F(SeinakalenteriIkkuna, AWindowThatGrowsStaysOnTheScreen)
{
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 0, 1600, 1000)};
    });
    app.kuukausikalenterinIkkunanKoko = 4;
    seinakalenteriIkkuna w(app);
    w.show();
    w.move(900, 400);
    for (const int rivi : {0, 1, 2}) {
        SCOPED_TRACE(rivi);
        w.findChild<QComboBox *>(u"PopupMenu1"_s)->setCurrentIndex(3);
        w.move(900, 400);
        w.findChild<QComboBox *>(u"PopupMenu1"_s)->setCurrentIndex(rivi);
        const QRect kehys = w.frameGeometry();
        EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(kehys)) << kehys.x() << "," << kehys.y() << " " << kehys.width() << "x" << kehys.height();
        const auto *pysty = w.findChild<QScrollBar *>(u"ScrollBar1"_s);
        if (pysty->isVisible()) {
            EXPECT_LE(w.mapToGlobal(pysty->geometry().bottomRight()).x(), 1600);
        }
    }
}

TEST_F(SeinakalenteriIkkuna, YearFieldArrowsAndMonthCommands)
{
    seinakalenteriIkkuna w(app);
    auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
    vuosi->setText(u"2009"_s);
    // The arrow steps from the typed year, taken or not.
    w.findChild<QWidget *>(u"PopupArrow2"_s)->metaObject()->invokeMethod(w.findChild<QWidget *>(u"PopupArrow2"_s), "click");
    EXPECT_EQ(vuosi->text(), u"2010"_s);
    EXPECT_EQ(w.sivu()->sivu().kysyttyvuosi, 2010);
    EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Toukokuu 2010"_s);

    w.naytaKuukausi(12, 2025);
    komento(&w, u"SiirrySeuraavakuukausi"_s);
    EXPECT_EQ(w.sivu()->sivu().kysyttyKuukausi, 1);
    EXPECT_EQ(vuosi->text(), u"2026"_s);
    EXPECT_EQ(w.findChild<QComboBox *>(u"PopupMenu4"_s)->currentIndex(), 0);
    komento(&w, u"SiirryEdellinenkuukausi"_s);
    EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Joulukuu 2025"_s);
    // The year items keep the month, and the title names the new year, as at every other step.
    komento(&w, u"SiirryEdellinenvuosi"_s);
    EXPECT_EQ(w.sivu()->sivu().kysyttyvuosi, 2024);
    EXPECT_EQ(vuosi->text(), u"2024"_s);
    EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Joulukuu 2024"_s);
    komento(&w, u"SiirrySeuraavavuosi"_s);
    komento(&w, u"SiirrySeuraavavuosi"_s);
    EXPECT_EQ(w.sivu()->sivu().kysyttyKuukausi, 12);
    EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Joulukuu 2026"_s);
}

// Typed into the year field with a modifier held: Shift, Ctrl or Meta with up and down step the
// month, with left and right the year, and the title follows; Alt moves only the background
// picture, and only when there is one; no key with a modifier types into the field.
TEST_F(SeinakalenteriIkkuna, ArrowKeysInTheYearFieldStepTheMonthOrYearAndAltMovesThePicture)
{
    QTemporaryDir kansio;
    QImage kuva(400, 300, QImage::Format_RGB32);
    kuva.fill(Qt::green);
    const QString tiedosto = kansio.filePath(u"tausta.png"_s);
    ASSERT_TRUE(kuva.save(tiedosto));
    app.kuukausikalenterinIkkunanKoko = 4;
    struct Tapaus {
        const char *nimi;
        Qt::Key nappain;
        Qt::KeyboardModifiers muunnin;
        bool taustakuva;
        QString otsikko;
        QString kentta;
        QPoint siirto;
    };
    const Tapaus tapaukset[] = {
        {"Ctrl+Up, the month before", Qt::Key_Up, Qt::ControlModifier, false, u"Kuukausikalenteri Huhtikuu 2025"_s, u"2025"_s, {}},
        {"Ctrl+Down, the month after", Qt::Key_Down, Qt::ControlModifier, false, u"Kuukausikalenteri Kesäkuu 2025"_s, u"2025"_s, {}},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, false, u"Kuukausikalenteri Kesäkuu 2025"_s, u"2025"_s, {}},
        {"Ctrl+Left, the year before", Qt::Key_Left, Qt::ControlModifier, false, u"Kuukausikalenteri Toukokuu 2024"_s, u"2024"_s, {}},
        {"Meta+Right, the year after", Qt::Key_Right, Qt::MetaModifier, false, u"Kuukausikalenteri Toukokuu 2026"_s, u"2026"_s, {}},
        {"Alt+Up without a picture", Qt::Key_Up, Qt::AltModifier, false, u"Kuukausikalenteri Toukokuu 2025"_s, u"2025"_s, {}},
        {"Alt+Up moves the picture up", Qt::Key_Up, Qt::AltModifier, true, u"Kuukausikalenteri Toukokuu 2025"_s, u"2025"_s, {0, -5}},
        {"Alt+Right moves it right", Qt::Key_Right, Qt::AltModifier, true, u"Kuukausikalenteri Toukokuu 2025"_s, u"2025"_s, {5, 0}},
        {"Shift+1 types nothing", Qt::Key_1, Qt::ShiftModifier, false, u"Kuukausikalenteri Toukokuu 2025"_s, u"2025"_s, {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        seinakalenteriIkkuna w(app);
        w.show();
        QApplication::setActiveWindow(&w);
        if (t.taustakuva) {
            vastaus = tiedosto;
            w.KankaanKohdevalikkoAction(text::t(u"globaalitTermit.Hae_kuukausikalenteri_ik"));
        }
        auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
        vuosi->setFocus();
        QTest::keyClick(vuosi, t.nappain, t.muunnin);
        EXPECT_EQ(w.windowTitle(), t.otsikko);
        EXPECT_EQ(vuosi->text(), t.kentta);
        EXPECT_EQ(QPoint(w.leveyssiirto, w.korkeussiirto), t.siirto);
    }
}

// An arrow without a modifier in the year field only moves the caret: month and year stay.
TEST_F(SeinakalenteriIkkuna, APlainArrowInTheYearFieldOnlyMovesTheCaret)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    seinakalenteriIkkuna w(app);
    w.show();
    QApplication::setActiveWindow(&w);
    auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
    vuosi->setFocus();
    for (const Qt::Key nappain : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
        SCOPED_TRACE(nappain);
        vuosi->setCursorPosition(2);
        QTest::keyClick(vuosi, nappain);
        EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Toukokuu 2025"_s);
        EXPECT_EQ(vuosi->text(), u"2025"_s);
        EXPECT_EQ(vuosi->cursorPosition(), nappain == Qt::Key_Left ? 1 : nappain == Qt::Key_Right ? 3 : 2);
    }
}

// Format › Kirjasin names each family once, by its plain name, also a family the desktop has from
// several foundries; choosing it gives the page that family.
TEST_F(SeinakalenteriIkkuna, TheFontListNamesEachFamilyOnce)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    seinakalenteriIkkuna w(app);
    QApplication::processEvents();
    QStringList nimet;
    const QList<QAction *> kohdat = MenuBar12::shared().itemArray(u"FontFontName"_s);
    for (const QAction *kohta : kohdat) {
        nimet << kohta->text();
    }
    EXPECT_EQ(nimet, platform::painting::fontFamilies());
    const qsizetype c059 = nimet.indexOf(u"C059"_s);
    ASSERT_GE(c059, 0);
    ASSERT_TRUE(komento(&w, u"FontFontName"_s, int(c059)));
    EXPECT_EQ(w.sivu()->sivu().fontti, u"C059"_s);
    EXPECT_EQ(platform::painting::plainFamily(QFontInfo(platform::painting::pixelFont(w.sivu()->sivu().fontti, 12)).family()), u"C059"_s);
}

// Format › Kirjasin ticks the font the page is drawn with, as the menu opens over the window: the
// stored one, or its stand-in where the desktop lacks it (the default Helvetica); a font chosen
// there is ticked at once, and at the next opening though another calendar in front ticked its
// own in the shared list meanwhile. The base size is ticked in the same way.
TEST_F(SeinakalenteriIkkuna, TheFontAndSizeInUseAreTickedAtOnceAndAtTheNextOpening)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    MenuBar12 &valikot = MenuBar12::shared();
    const auto avattu = [this] {
        auto *w = new seinakalenteriIkkuna(app);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    };
    const auto fontit = [&valikot] {
        return tickedAsShown(valikot, u"FormatMenu"_s, u"KuukausikalenteriFontti"_s, u"FontFontName"_s);
    };
    const auto koot = [&valikot] {
        return tickedAsShown(valikot, u"FormatMenu"_s, u"KuukausikalenteriPeruskirjasimenkoko"_s, u"FontSize"_s);
    };
    const QString sijainen = platform::painting::plainFamily(QFontInfo(QFont(u"Helvetica"_s)).family());
    ASSERT_FALSE(platform::painting::fontFamilies().contains(u"Helvetica"_s));
    struct Case {
        const char *name;
        QString tallennettu;
        QStringList ticked;
    };
    const Case cases[] = {
        {"the default Helvetica, drawn in its stand-in", u"Helvetica"_s, {sijainen}},
        {"a family of the desktop", u"DejaVu Serif"_s, {u"DejaVu Serif"_s}},
        {"one stored with its foundry", u"DejaVu Serif [PfEd]"_s, {u"DejaVu Serif"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.kuukausikalenterinFontti = c.tallennettu;
        app.kuukausikalenterinFontinKoko = 12;
        std::unique_ptr<seinakalenteriIkkuna> w(avattu());
        EXPECT_EQ(fontit(), c.ticked);
        EXPECT_EQ(koot(), QStringList {u"12"_s});
    }

    std::unique_ptr<seinakalenteriIkkuna> w(avattu());
    const qsizetype c059 = platform::painting::fontFamilies().indexOf(u"C059"_s);
    ASSERT_GE(c059, 0);
    // Chosen as the user chooses it, under the window in front.
    valikot.item(u"FontFontName"_s, int(c059))->trigger();
    valikot.item(u"FontSize"_s, MenuBar12::kokokohta(16))->trigger();
    ASSERT_EQ(w->sivu()->sivu().fontti, u"C059"_s);
    EXPECT_TRUE(valikot.isChecked(u"FontFontName"_s, int(c059))) << "at once";
    EXPECT_EQ(fontit(), QStringList {u"C059"_s});
    EXPECT_EQ(koot(), QStringList {u"16"_s});
    w.reset();
    // Another calendar in front ticks its own.
    valikot.checkOnly(u"FontFontName"_s, 0);
    valikot.checkOnly(u"FontSize"_s, 0);
    w.reset(avattu());
    EXPECT_EQ(fontit(), QStringList {u"C059"_s});
    EXPECT_EQ(koot(), QStringList {u"16"_s});
}

// A click on the page or on the top bar beside the year field takes the year typed there, as
// leaving the field by Tab does, and keeps the text as typed.
TEST_F(SeinakalenteriIkkuna, AClickOnThePageOrTheBarTakesTheTypedYear)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    for (const char *kohde : {"Canvas1", "Canvas2"}) {
        SCOPED_TRACE(kohde);
        seinakalenteriIkkuna w(app);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
        QTest::mouseClick(vuosi, Qt::LeftButton);
        ASSERT_TRUE(vuosi->hasFocus());
        vuosi->selectAll();
        QTest::keyClicks(vuosi, u"0012"_s);
        QTest::mouseClick(w.findChild<QWidget *>(QString::fromLatin1(kohde)), Qt::LeftButton, {}, QPoint(500, 20));
        EXPECT_FALSE(vuosi->hasFocus());
        EXPECT_EQ(w.sivu()->sivu().kysyttyvuosi, 12);
        EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Toukokuu 12"_s);
        EXPECT_EQ(vuosi->text(), u"0012"_s);
    }
}

// A month step over the year's end by the arrow keys starts from the year typed into the field,
// taken or not; a step within the year keeps the page's year and leaves the field as typed.
TEST_F(SeinakalenteriIkkuna, AnArrowStepOverTheYearsEndTakesTheTypedYear)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    struct Tapaus {
        const char *nimi;
        int kuukausi;
        Qt::Key nappain;
        QString otsikko;
        QString kentta;
    };
    const Tapaus tapaukset[] = {
        {"Shift+Up from January", 1, Qt::Key_Up, u"Kuukausikalenteri Joulukuu 2029"_s, u"2029"_s},
        {"Shift+Down from December", 12, Qt::Key_Down, u"Kuukausikalenteri Tammikuu 2031"_s, u"2031"_s},
        {"Shift+Up within the year", 5, Qt::Key_Up, u"Kuukausikalenteri Huhtikuu 2025"_s, u"2030"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        seinakalenteriIkkuna w(app);
        w.naytaKuukausi(t.kuukausi, 2025);
        auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
        vuosi->setText(u"2030"_s);
        QTest::keyClick(vuosi, t.nappain, Qt::ShiftModifier);
        EXPECT_EQ(w.windowTitle(), t.otsikko);
        EXPECT_EQ(vuosi->text(), t.kentta);
        EXPECT_EQ(w.findChild<QComboBox *>(u"PopupMenu4"_s)->currentIndex() + 1, w.sivu()->sivu().kysyttyKuukausi);
    }
}

// After opening and after every activation no control holds the keyboard focus: what the user
// types reaches the window, not the year field, until the user clicks into the field.
TEST_F(SeinakalenteriIkkuna, NoControlHoldsTheFocusAfterOpeningOrActivation)
{
    app.kuukausikalenterinIkkunanKoko = 4;
    seinakalenteriIkkuna w(app);
    auto *vuosi = w.findChild<QLineEdit *>(u"TextField1"_s);
    const auto kirjoita = [] {
        QWidget *kohde = QApplication::focusWidget();
        EXPECT_NE(kohde, nullptr);
        if (kohde) {
            QTest::keyClick(kohde, Qt::Key_Backspace);
        }
        return kohde;
    };
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(kirjoita(), &w);
    EXPECT_EQ(vuosi->text(), u"2025"_s);

    // The field the user clicked into gives the focus up when the window is activated again.
    vuosi->setFocus();
    ASSERT_TRUE(vuosi->hasFocus());
    ASSERT_TRUE(testing_support::activateAgain(&w));
    EXPECT_EQ(kirjoita(), &w);
    EXPECT_EQ(vuosi->text(), u"2025"_s);
    EXPECT_EQ(w.windowTitle(), u"Kuukausikalenteri Toukokuu 2025"_s);
}

// Only the paper sizes the window: at each the user can neither resize nor maximise it.
TEST_F(SeinakalenteriIkkuna, ThePaperFixesTheWindowsSize)
{
    app.kuukausikalenterinIkkunanKoko = 3;
    seinakalenteriIkkuna w(app);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const int rivi : {2, 0, 3, 1}) {
        SCOPED_TRACE(rivi);
        w.findChild<QComboBox *>(u"PopupMenu1"_s)->setCurrentIndex(rivi);
        if (rivi == 3) {
            w.show();
        }
        EXPECT_EQ(w.minimumSize(), w.size());
        EXPECT_EQ(w.maximumSize(), w.size());
        EXPECT_EQ(w.content()->size(), seinakalenteri::sovita(rivi, QSize(1920, 1200), false).ikkuna);
    }
}

TEST_F(SeinakalenteriIkkuna, DesktopPictureCommandWritesTheBandAndSetsIt)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    app.kuukausikalenterinIkkunanKoko = 3;
    seinakalenteriIkkuna w(app);
    komento(&w, u"FileTeekalenteriikkunastatyopoydantaustakuva"_s);
    const QImage kuva(tyopoytakuva::tiedosto());
    ASSERT_FALSE(kuva.isNull());
    const QFrame *viiva = w.findChild<QFrame *>(u"Separator1"_s);
    const int yla = viiva->geometry().bottom() + 1;
    EXPECT_EQ(kuva.size(), QSize(802, 620 - yla));
    EXPECT_FALSE(komennot.isEmpty());
    EXPECT_TRUE(viestit.isEmpty());
}

// A desktop that shows the picture file already is shown grey before the rewritten file is set
// again, so that it reads the new content; one that shows another picture is set at once.
TEST_F(SeinakalenteriIkkuna, ARepeatedDesktopPictureGoesThroughGrey)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    for (const bool naytetaan : {true, false}) {
        SCOPED_TRACE(naytetaan ? "the desktop shows the file" : "the desktop shows another picture");
        QStringList asetetut;
        platform::wallpaper::setRunner([&](const platform::wallpaper::Command &c) {
            if (c.arguments.value(0) == u"get"_s) {
                const QString kuva = naytetaan ? tyopoytakuva::tiedosto() : u"/usr/share/backgrounds/muu.jpg"_s;
                return platform::wallpaper::ProcessResult {0, "'" + QUrl::fromLocalFile(kuva).toString().toUtf8() + "'\n"};
            }
            if (c.arguments.value(2) == u"picture-uri"_s) {
                asetetut << QUrl(c.arguments.value(3).mid(1).chopped(1)).fileName();
            }
            return platform::wallpaper::ProcessResult {0, {}};
        });
        seinakalenteriIkkuna w(app);
        komento(&w, u"FileTeekalenteriikkunastatyopoydantaustakuva"_s);
        EXPECT_EQ(asetetut, naytetaan ? QStringList({u"harmaa.png"_s, u"kalenteritausta.jpg"_s}) : QStringList({u"kalenteritausta.jpg"_s}));
        EXPECT_TRUE(viestit.isEmpty());
    }
}

TEST_F(SeinakalenteriIkkuna, AFailedCaptureIsToldAndSetsNoDesktopPicture)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    // The picture's folder cannot be made: a file has its name.
    const QString kansio = QFileInfo(tyopoytakuva::tiedosto()).absolutePath();
    QDir(kansio).removeRecursively();
    QFile este(kansio);
    ASSERT_TRUE(este.open(QIODevice::WriteOnly));
    este.close();
    seinakalenteriIkkuna w(app);
    komento(&w, u"FileTeekalenteriikkunastatyopoydantaustakuva"_s);
    QFile::remove(kansio);
    EXPECT_TRUE(komennot.isEmpty());
    EXPECT_EQ(viestit.size(), 1);
}

TEST_F(SeinakalenteriIkkuna, ABackgroundPictureWarnsOnceAndMovesWithOptionAndTheArrows)
{
    QTemporaryDir kansio;
    QImage kuva(400, 300, QImage::Format_RGB32);
    kuva.fill(Qt::green);
    const QString tiedosto = kansio.filePath(u"tausta.png"_s);
    ASSERT_TRUE(kuva.save(tiedosto));
    const QString hae = text::t(u"globaalitTermit.Hae_kuukausikalenteri_ik");

    // On A3 the warning fits on the strip and goes away after 30 seconds.
    app.kuukausikalenterinIkkunanKoko = 2;
    seinakalenteriIkkuna w(app);
    vastaus = tiedosto;
    w.KankaanKohdevalikkoAction(hae);
    ASSERT_EQ(kyselyt.size(), 1);
    EXPECT_EQ(kyselyt[0].filter, seinakalenteri::taustakuvanKysely().filter);
    EXPECT_EQ(w.taustakuva.size(), QSize(400, 300));
    EXPECT_TRUE(w.VaroitusNakyy);
    EXPECT_TRUE(viestit.isEmpty());
    // Assistive technology reads the warning on the strip while it shows, and then no longer.
    QAccessibleInterface *palkki = QAccessible::queryAccessibleInterface(w.findChild<QWidget *>(u"Canvas2"_s));
    ASSERT_TRUE(palkki);
    EXPECT_EQ(palkki->text(QAccessible::Description), text::t(u"globaalitTermit.Pohjakuva_ei_siirry_tulo"));
    nyt = nyt.addSecs(29);
    Q_EMIT w.TimerVaroitusteksti->timeout({});
    EXPECT_TRUE(w.VaroitusNakyy);
    nyt = nyt.addSecs(2);
    Q_EMIT w.TimerVaroitusteksti->timeout({});
    EXPECT_FALSE(w.VaroitusNakyy);
    EXPECT_EQ(palkki->text(QAccessible::Description), QString());
    EXPECT_FALSE(w.TimerVaroitusteksti->isActive());

    // The picture shows in the desktop picture's band: green at its left edge.
    const QImage nakyma = w.content()->grab().toImage();
    EXPECT_EQ(nakyma.pixelColor(2, w.kuvanAlue().top() + 5), QColor(Qt::green));

    // Option and the arrows move the picture, not the month; Shift steps the month.
    w.KaytaNuoliNappaimia(Qt::Key_Up, true);
    w.KaytaNuoliNappaimia(Qt::Key_Left, true);
    EXPECT_EQ(w.korkeussiirto, -5);
    EXPECT_EQ(w.leveyssiirto, -5);
    EXPECT_EQ(w.sivu()->sivu().kysyttyKuukausi, 5);
    w.KaytaNuoliNappaimia(Qt::Key_Up, false);
    EXPECT_EQ(w.sivu()->sivu().kysyttyKuukausi, 4);

    // On A5 the warning does not fit: it is told once, and painting tells nothing more.
    app.kuukausikalenterinIkkunanKoko = 4;
    seinakalenteriIkkuna pieni(app);
    pieni.KaytaNuoliNappaimia(Qt::Key_Left, true); // no picture: nothing moves
    EXPECT_EQ(pieni.leveyssiirto, 0);
    pieni.KankaanKohdevalikkoAction(hae);
    EXPECT_EQ(viestit.size(), 1);
    EXPECT_FALSE(pieni.VaroitusNakyy);
    pieni.findChild<QWidget *>(u"Canvas2"_s)->grab();
    pieni.grab();
    EXPECT_EQ(viestit.size(), 1);
}

TEST_F(SeinakalenteriIkkuna, TheContextMenuSwitchesTheBackgroundColourAndStoresIt)
{
    app.SeinaKalenterillaOnPohjavari = false;
    seinakalenteriIkkuna w(app);
    w.KankaanKohdevalikkoAction(text::t(u"globaalitTermit.Kayta_pohjavaria_kuukaus"));
    EXPECT_TRUE(app.SeinaKalenterillaOnPohjavari);
    EXPECT_TRUE(w.content()->autoFillBackground());
    w.KankaanKohdevalikkoAction(text::t(u"globaalitTermit.Ala_kayta_pohjavaria_kuu"));
    EXPECT_FALSE(app.SeinaKalenterillaOnPohjavari);
    EXPECT_FALSE(w.content()->autoFillBackground());
    // Any other text does nothing.
    w.KankaanKohdevalikkoAction(u"muu"_s);
    EXPECT_FALSE(app.SeinaKalenterillaOnPohjavari);
}

// The background colour is the printable calendars' colour, shown in the strip between the top
// bar and the page and behind the page, whether it is on at opening or switched on later.
TEST_F(SeinakalenteriIkkuna, TheBackgroundColourIsThePrintableCalendarsColour)
{
    app.viikkokalenteri.gvari_Vuosikale_Pohjavari = QColor(200, 120, 40);
    app.kuukausikalenterinIkkunanKoko = 4;
    const auto vari = [](seinakalenteriIkkuna &w) {
        return w.grab().toImage().pixelColor(w.content()->mapTo(&w, QPoint(300, 40)));
    };
    app.SeinaKalenterillaOnPohjavari = true;
    seinakalenteriIkkuna paalla(app);
    EXPECT_EQ(vari(paalla), QColor(200, 120, 40));
    app.SeinaKalenterillaOnPohjavari = false;
    seinakalenteriIkkuna pois(app);
    EXPECT_NE(vari(pois), QColor(200, 120, 40));
    pois.KankaanKohdevalikkoAction(text::t(u"globaalitTermit.Kayta_pohjavaria_kuukaus"));
    EXPECT_EQ(vari(pois), QColor(200, 120, 40));
}

TEST_F(SeinakalenteriIkkuna, PrintsDecemberOnOneLandscapeA4Page)
{
    const QString pdf = testing_support::outputDir() + u"/seinakalenteri-joulukuu-2025.pdf"_s;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    app.kuukausikalenterinIkkunanKoko = 3;
    seinakalenteriIkkuna w(app);
    w.naytaKuukausi(12, 2025);
    w.sivu()->grab();
    komento(&w, u"FileMemoMenuPrint"_s);
    const QString teksti = pdfTeksti(pdf);
    EXPECT_TRUE(teksti.contains(u"Joulukuu"_s));
    EXPECT_TRUE(teksti.contains(u"2025"_s));
    EXPECT_TRUE(teksti.contains(u"Itsenäisyyspäivä"_s));
    EXPECT_TRUE(teksti.contains(u"49"_s));
    const QString info = [&] {
        QProcess p;
        p.start(u"pdfinfo"_s, {pdf});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(u"841.89 x 595.276 pts"_s) || info.contains(u"842 x 595 pts"_s)) << info.toStdString();
    QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"50"_s, u"-singlefile"_s, pdf, testing_support::outputDir() + u"/seinakalenteri-joulukuu-2025"_s});
}

// A kept page setup prints as it was kept, a portrait one too; without one the page-setup dialog
// opens on the paper chosen in the window, in landscape, and a later page setup has the last word.
TEST_F(SeinakalenteriIkkuna, PrintsWithTheKeptPageSetup)
{
    struct Rivi {
        const char *nimi;
        qint64 valinta; // App::kuukausikalenterinIkkunanKoko
        QString tallennettu; // the general page setup kept before
        QString koko; // the printed paper
        bool sivunAsetus; // the page-setup dialog comes first
    };
    const QString pystyA4 = platform::printing::layoutToText(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    const Rivi rivit[] = {
        {"A3 window over a kept A4 portrait setup", 2, pystyA4, u"A4 portrait"_s, false},
        {"A2 window over a kept A4 portrait setup", 1, pystyA4, u"A4 portrait"_s, false},
        {"A5 window with none kept", 4, QString(), u"A5 landscape"_s, true},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const QString pdf = testing_support::outputDir() + u"/seinakalenteri-paperi-%1.pdf"_s.arg(r.valinta);
        QFile::remove(pdf);
        int asetuksia = 0;
        platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
            if (d == platform::printing::Dialog::PageSetup) {
                ++asetuksia;
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            }
            return true;
        });
        app.printteriAsetukset = r.tallennettu;
        app.kuukausikalenterinIkkunanKoko = r.valinta;
        seinakalenteriIkkuna w(app);
        w.sivu()->grab();
        komento(&w, u"FileMemoMenuPrint"_s);
        EXPECT_EQ(asetuksia, r.sivunAsetus ? 1 : 0);
        EXPECT_EQ(paperi(pdf), r.koko);
    }

    // The page-setup dialog opens in landscape over a kept portrait setup, and what it confirms
    // prints.
    const QString pdf = testing_support::outputDir() + u"/seinakalenteri-paperi-asetettu.pdf"_s;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
            EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
            p.setPageSize(QPageSize(QPageSize::A3));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    app.printteriAsetukset = pystyA4;
    app.kuukausikalenterinIkkunanKoko = 3;
    seinakalenteriIkkuna w(app);
    komento(&w, u"FilekMemoMenuPrintSetUp"_s);
    EXPECT_EQ(app.printteriAsetukset, w.sivu()->sivuasetukset);
    komento(&w, u"FileMemoMenuPrint"_s);
    EXPECT_EQ(paperi(pdf), u"A3 landscape"_s);
}

TEST_F(SeinakalenteriIkkuna, AnA2PageOnA4PaperStaysInsideThePage)
{
    const QString pdf = testing_support::outputDir() + u"/seinakalenteri-a2-a4.pdf"_s;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    app.kuukausikalenterinIkkunanKoko = 1;
    seinakalenteriIkkuna w(app);
    w.naytaKuukausi(12, 2025);
    w.sivu()->grab();
    komento(&w, u"FileMemoMenuPrint"_s);
    // Every word's box lies on the 842 × 595 page.
    const QString laatikot = pdfTeksti(pdf, {u"-bbox"_s});
    const QRegularExpression sana(u"xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""_s);
    int sanoja = 0;
    for (auto it = sana.globalMatch(laatikot); it.hasNext();) {
        const auto m = it.next();
        ++sanoja;
        EXPECT_LE(m.captured(3).toDouble(), 842.0);
        EXPECT_LE(m.captured(4).toDouble(), 596.0);
    }
    EXPECT_GT(sanoja, 40);
    EXPECT_TRUE(laatikot.contains(u"Joulukuu"_s));
}
