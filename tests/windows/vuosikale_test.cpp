/*
 * Opens the year calendar window without showing it on the screen and checks that stored settings,
 * controls, menu commands and keys end up in the same two places: the App settings and the page
 * state that the canvas draws from. Commands go through the shared menu bar with the window as
 * their target. Clock, screen area, dialogs, printer and wallpaper runner are replaced by
 * process-wide hooks, which have to be in place before the code that asks them runs and are
 * cleared again afterwards. The fixture VuosikaleNaytolla does this for the tests that depend on a
 * screen size; its naytto() comes before avaa().
 */
#include "windows/vuosikale.h"

#include "canvases/vuosikangas.h"
#include "common/menusinsight.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/tekstiensovitus.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "platform/wallpaper.h"
#include "platform/window.h"
#include "state/app.h"
#include "ui/menubar12.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/seinakalenteri.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/seinakuvakalenteriikkuna.h"
#include "windows/tyopoytakuva.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

TEST(Vuosikale, YearStepsFollowTheModifiers)
{
    const struct {
        const char *name;
        Qt::KeyboardModifiers napit;
        int askel;
    } cases[] = {
        {"none", Qt::NoModifier, 1},
        {"Shift", Qt::ShiftModifier, 4},
        {"Option", Qt::AltModifier, 10},
        {"Shift and Option", Qt::ShiftModifier | Qt::AltModifier, 4},
    };
    // Shift is looked at before Option: with both held the step is 4, neither 10 nor a sum of the
    // two.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vuosikale::vuosiaskel(c.napit), c.askel);
    }
}

TEST(Vuosikale, OpensOnTheStoredOptionsAndStepsTheYear)
{
    TestClock kello(QDateTime(QDate(2025, 5, 15), QTime(12, 0)));
    App app;
    app.vuosikaleReunalinjat = true;
    app.vuosikaleViikkoPohja = true;
    app.vuosikaleLauBold = true;
    auto *w = new vuosikale(app);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    // A reference into the open window's canvas, not a copy: the checks after the menu command
    // below read the stepped year through it. It is valid only as long as the window lives.
    const vuosisivu::Sivu &sivu = w->kangas()->sivu();
    EXPECT_TRUE(w->avattukokonaan());
    EXPECT_EQ(sivu.kysyttyvuosi, 2025);
    EXPECT_TRUE(sivu.piirraLaatikko);
    EXPECT_TRUE(sivu.piirraHarmaaTausta);
    EXPECT_FALSE(sivu.piirraHarmaaTaustaB);
    EXPECT_TRUE(sivu.lauBold);
    // The border list has one row for each allowed mix of the three stored flags. Border and grey
    // week column without the grey weekday row make row 2.
    EXPECT_EQ(w->findChild<QComboBox *>(u"PopupMenu4"_s)->currentIndex(), 2);
    EXPECT_TRUE(w->windowTitle().endsWith(u" 2025"_s));

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirrySeuraavavuosi"_s, 0, w));
    EXPECT_EQ(sivu.kysyttyvuosi, 2026);
    EXPECT_TRUE(w->windowTitle().endsWith(u" 2026"_s));
    // The table is indexed by month and then by day, both counted from 1, so [4][6] is 6 April.
    // The check shows that a year step also works out the holidays again, not just the number in
    // the title.
    EXPECT_TRUE(w->kangas()->arkipyhapaivat()[4][6]); // Easter Monday 2026
    // The window reads and writes the App it was given, so it has to go before app leaves the
    // scope.
    delete w;
}

// The floating day-events window steps off the screen while a year calendar is open.
TEST(Vuosikale, TheDayEventsWindowHidesWhileItIsOpen)
{
    App app;
    paivatapahtumaikkuna *paiva = paivatapahtumaikkuna::instanssi(app);
    ASSERT_TRUE(paiva->isVisible());
    auto *w = new vuosikale(app);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    EXPECT_FALSE(paiva->isVisible());
    // The flag remembers that the day-events window was open and has to come back. It is set while
    // the year calendar hides that window and dropped once closing the calendar has shown it
    // again, so both states are checked on each side of close().
    EXPECT_TRUE(app.avaaPaivaTapahtumaIkkuna);
    w->close();
    EXPECT_TRUE(paiva->isVisible());
    EXPECT_FALSE(app.avaaPaivaTapahtumaIkkuna);
    EXPECT_EQ(paivatapahtumaikkuna::avoin(), paiva);
    delete paiva;
    // The test does not delete the closed calendar itself. Handing out the DeferredDelete events
    // carries out deletions that are still queued while app exists; no event loop runs here to do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Vuosikale, PrintsOnePageOfTheChosenPaper)
{
    TestClock kello(QDateTime(QDate(2025, 5, 15), QTime(12, 0)));
    const QString pdf = testing_support::outputDir() + u"/vuosikale-a3.pdf"_s;
    // One print command asks for both dialogs. The page setup answer chooses A3, and the other
    // answer turns the printer to a PDF file, so the paper has to survive from the first dialog to
    // the second. The handler holds pdf by reference and is therefore removed before the test
    // ends.
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A3));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    App app;
    auto *w = new vuosikale(app);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    (void)w->grab();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, w));
    platform::printing::setHandler({});
    delete w;
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    // The PDF is judged from outside with the pdfinfo tool, which must be installed. The wait
    // allows it 30 seconds; if it gives no output, teksti stays empty and the two checks below
    // fail with an empty message.
    info.waitForFinished(30000);
    const QString teksti = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(teksti.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << teksti.toStdString();
    // PDF sizes are in points, 72 to the inch. A3 is 420 by 297 mm: 420 / 25.4 * 72 is 1190.6 and
    // 297 / 25.4 * 72 is 841.9, so 1191 x 842 also says that the page lies on its side.
    EXPECT_TRUE(teksti.contains(QRegularExpression(u"Page size:\\s+1191 x 842"_s))) << teksti.toStdString();
    // The page's Helvetica prints in the sans that stands in for it, never the list's first serif.
    const QString kaytetyt = testing_support::aja(u"pdffonts"_s, {pdf});
    EXPECT_TRUE(kaytetyt.contains(u"NimbusSans"_s)) << kaytetyt.toStdString();
    EXPECT_FALSE(kaytetyt.contains(u"C059"_s)) << kaytetyt.toStdString();
}

// A stored font that the desktop has no family of (the first run's Helvetica) opens on the
// family fontconfig gives for it: the page draws with it, the list and the menu show it chosen
// and the settings keep its name.
TEST(Vuosikale, AStoredFontWithoutAFamilyOpensOnItsStandIn)
{
    App app;
    // The case rests on the default setting being a name without an installed family, so a changed
    // default stops the test here and not at a puzzling later check.
    ASSERT_EQ(app.vuosikaleFontti, u"Helvetica"_s);
    const QString sijainen = platform::painting::standInFamily(u"Helvetica"_s);
    ASSERT_TRUE(sijainen.startsWith(u"Nimbus Sans"_s)) << sijainen.toStdString();
    auto *w = new vuosikale(app);
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    EXPECT_EQ(w->kangas()->sivu().fontti, sijainen);
    EXPECT_EQ(app.vuosikaleFontti, sijainen);
    EXPECT_EQ(w->findChild<QComboBox *>(u"PopupMenu1"_s)->currentText(), sijainen);
    // The shared font submenu, whichever window filled it, ticks that family as it opens over the
    // window, and that one alone.
    QApplication::setActiveWindow(w);
    EXPECT_EQ(tickedAsShown(MenuBar12::shared(), u"FormatMenu"_s, u"KuukausikalenteriFontti"_s, u"FontFontName"_s), QStringList {sijainen});
    delete w;
}

namespace
{

// A year calendar on a main screen with a free area of the given size.
class VuosikaleNaytolla : public ::testing::Test
{
protected:
    // Takes the place of the real screens with a single one whose free area starts at 0,0. The
    // size is copied into the callback, so the argument may be a temporary. Call it before avaa(),
    // since the window is sized and placed while it opens.
    void naytto(const QSize &vapaa)
    {
        platform::setScreenAreasSource([vapaa] {
            return QList<QRect> {QRect(QPoint(0, 0), vapaa)};
        });
    }
    void SetUp() override
    {
        // Each file dialog is answered at once with the present value of vastaus, and its
        // description is kept in kyselyt, so a test sets the answer first and can look at the
        // question afterwards.
        platform::dialogs::setFileDialogHandler([this](const platform::dialogs::FileDialog &d) {
            kyselyt << d;
            return vastaus;
        });
    }
    vuosikale *avaa()
    {
        // A second call builds the new window before the old one is destroyed, as the assignment
        // comes after make_unique. Pointers and references taken from the earlier window are dead
        // from then on and have to be fetched again.
        m_ikkuna = std::make_unique<vuosikale>(app);
        m_ikkuna->setAttribute(Qt::WA_DontShowOnScreen);
        m_ikkuna->show();
        return m_ikkuna.get();
    }
    void TearDown() override
    {
        // The window goes first, while the screen source and the dialog handler it was opened with
        // are still in place.
        m_ikkuna.reset();
        platform::setScreenAreasSource({});
        platform::dialogs::setFileDialogHandler({});
    }
    template<class T>
    T *ohjain(const char *nimi)
    {
        // Looks in the window opened last, so avaa() must have been called. findChild gives null
        // for a name or type that does not match, and most callers use the result straight away.
        return m_ikkuna->findChild<T *>(QString::fromLatin1(nimi));
    }

    // Members are built in this order and destroyed in reverse: the clock is set before App is
    // made and outlives it, and the window, declared after app, is gone before the settings it
    // refers to.
    TestClock kello {QDateTime(QDate(2025, 5, 15), QTime(12, 0))};
    App app;
    std::unique_ptr<vuosikale> m_ikkuna;
    QList<platform::dialogs::FileDialog> kyselyt;
    QString vastaus; // the file the open dialog answers
};

} // namespace

TEST_F(VuosikaleNaytolla, TheLargePapersSizeTheWindowAndScrollThePage)
{
    naytto(QSize(1000, 800));
    app.vuosikaleIkkunankoko = 2;
    vuosikale *w = avaa();
    // The free area of 1000 x 800 cannot hold the full window, so the content stops at 920 x 670
    // and the bars take care of the rest.
    EXPECT_EQ(w->content()->size(), QSize(920, 670));
    EXPECT_EQ(w->kangas()->sivu().tiivistysmaara, -12);
    auto *pysty = ohjain<QScrollBar>("ScrollBar1");
    auto *vaaka = ohjain<QScrollBar>("ScrollBar2");
    ASSERT_TRUE(pysty->isVisible());
    ASSERT_TRUE(vaaka->isVisible());
    // The range reaches past the plain difference 1043 - 920 = 123 by 17. At 140 the page's right
    // edge stands at 1043 - 140 = 903, which is 17 pixels short of the content's edge at 920.
    // Downwards the page starts at 60, and at 231 its bottom is at 60 - 231 + 824 = 653, again 17
    // short of 670.
    EXPECT_EQ(vaaka->maximum(), 140);
    EXPECT_EQ(pysty->maximum(), 231);
    // The page keeps the full window's size, so that the bars uncover all of it.
    EXPECT_EQ(w->kangas()->size(), QSize(1043, 824));

    // Scrolling down carries the header strip and the separator along with the page, each by the
    // same 40 pixels. Scrolling sideways moves the page alone: the header strip stays at x 1 while
    // the page goes to -40.
    pysty->setValue(40);
    EXPECT_EQ(w->kangas()->y(), 20);
    EXPECT_EQ(ohjain<QWidget>("Canvas2")->y(), -40);
    EXPECT_EQ(ohjain<QWidget>("Separator1")->y(), 11);
    vaaka->setValue(40);
    EXPECT_EQ(w->kangas()->x(), -40);
    EXPECT_EQ(ohjain<QWidget>("Canvas2")->x(), 1);

    // The wheel moves the bars that show.
    QWheelEvent rulla(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(-80, -80), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &rulla);
    // The event's angle is -80 on both axes, in eighths of a degree. 80 / 8 = 10, and a negative
    // turn goes forward, so each bar steps from 40 to 50.
    EXPECT_EQ(vaaka->value(), 50);
    EXPECT_EQ(pysty->value(), 50);

    // A4 chosen through the paper list: both bars go, the window keeps its larger size.
    ohjain<QComboBox>("PopupMenu3")->setCurrentIndex(1);
    // Setting the list's index stands for the user's choice: it stores the paper, hides the bars
    // and takes the page's tightening from -12 back to 0.
    EXPECT_EQ(app.vuosikaleIkkunankoko, 1);
    EXPECT_FALSE(pysty->isVisible());
    EXPECT_FALSE(vaaka->isVisible());
    EXPECT_EQ(w->kangas()->sivu().tiivistysmaara, 0);
}

// A larger paper chosen while the window stands near the screen's bottom right moves it back
// onto the screen.
TEST_F(VuosikaleNaytolla, AWindowThatGrowsStaysOnTheScreen)
{
    naytto(QSize(1000, 800));
    app.vuosikaleIkkunankoko = 1;
    vuosikale *w = avaa();
    // The small window is 715 x 557 without its frame, so from 600,500 it already reaches past
    // 1000 x 800 on both axes. The larger paper has to bring it back both ways, and the check
    // takes the whole frame, title bar included.
    w->move(600, 500);
    ohjain<QComboBox>("PopupMenu3")->setCurrentIndex(2);
    ASSERT_EQ(app.vuosikaleIkkunankoko, 2);
    const QRect kehys = w->frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 1000, 800).contains(kehys)) << kehys.x() << "," << kehys.y() << " " << kehys.width() << "x" << kehys.height();
}

TEST_F(VuosikaleNaytolla, TheSmallPapersKeepTheWindowAndTheWheelMovesNothing)
{
    naytto(QSize(1000, 800));
    // Each round opens a new window with the paper already stored, so the sizes come from the
    // opening and not from a change in the paper list.
    for (const int paperi : {0, 1}) {
        SCOPED_TRACE(paperi);
        app.vuosikaleIkkunankoko = paperi;
        vuosikale *w = avaa();
        EXPECT_EQ(w->content()->size(), QSize(715, 557));
        EXPECT_EQ(w->kangas()->sivu().tiivistysmaara, paperi == 0 ? 5 : 0);
        EXPECT_FALSE(ohjain<QScrollBar>("ScrollBar1")->isVisible());
        QWheelEvent rulla(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(-80, -80), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &rulla);
        // The bars are hidden, so the same wheel turn that scrolls a large paper leaves the page
        // at its place under the header, 61 pixels down.
        EXPECT_EQ(w->kangas()->pos(), QPoint(0, 61));
    }
}

// The paper sizes the window and the user cannot: each size is fixed, the small ones and a large one.
TEST_F(VuosikaleNaytolla, ThePaperFixesTheWindowsSize)
{
    naytto(QSize(1600, 1000));
    app.vuosikaleIkkunankoko = 1;
    vuosikale *w = avaa();
    EXPECT_EQ(w->content()->size(), QSize(715, 557));
    // Equal smallest and largest sizes are what keeps the user from resizing.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    ohjain<QComboBox>("PopupMenu3")->setCurrentIndex(2);
    EXPECT_GT(w->content()->width(), 715);
    // Qt keeps a resize within the present limits, so the limits have to change together with the
    // size: with the old ones the window would stay at the small paper's size.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
}

// The border choice shows its longest row whole between the year arrows, in the small font.
TEST_F(VuosikaleNaytolla, TheBorderChoiceShowsEachRowWhole)
{
    naytto(QSize(1600, 1000));
    vuosikale *w = avaa();
    auto *reunat = ohjain<QComboBox>("PopupMenu4");
    EXPECT_EQ(reunat->font().pixelSize(), platform::painting::smallSystemFont().pixelSize());
    // The size hint of the list counts its longest row, so a width of at least that much cuts no
    // row. The next two checks then bound the list on both sides: PopupArrow2 stands to its left
    // and PopupArrow1 to its right.
    EXPECT_GE(reunat->width(), reunat->sizeHint().width());
    EXPECT_GT(reunat->x(), ohjain<QWidget>("PopupArrow2")->geometry().right());
    EXPECT_LT(reunat->geometry().right(), ohjain<QWidget>("PopupArrow1")->x());
    EXPECT_EQ(testing_support::ikkunanUlkopuolella(w->content()), QStringList());
}

// A stored left applies at once; a top of 14 or less does not, and the window keeps the top of
// its placement centred on the screen.
TEST_F(VuosikaleNaytolla, WithoutAStoredTopTheWindowStandsCentredDown)
{
    naytto(QSize(1600, 1000));
    app.vkalleft = 300;
    app.vkaltop = 14;
    vuosikale *w = avaa();
    const QRect alue = w->screen()->availableGeometry();
    EXPECT_EQ(w->frameGeometry().left(), alue.left() + 300);
    // One pixel of slack, since halving an odd height rounds.
    EXPECT_NEAR(w->frameGeometry().center().y(), alue.center().y(), 1);
}

TEST_F(VuosikaleNaytolla, TheStoredOptionsReachThePageThroughTheParkedControls)
{
    naytto(QSize(1600, 1000));
    const QStringList fontit = platform::painting::fontFamilies();
    ASSERT_FALSE(fontit.isEmpty());
    // The name is stored in capitals on purpose: the family has to be found without regard to
    // case, and the installed spelling then replaces the stored one.
    app.vuosikaleFontti = fontit.last().toUpper();
    app.vuosikaleFonttiKoko = 12;
    app.vuosikaleReunalinjat = true;
    app.vuosikaleViikkoPohja = false;
    // Together with the false week flag above this is a mix that no row of the border list stands
    // for. Opening the window has to settle it, in the settings as well as on the page.
    app.vuosikalePaivaPohja = true;
    app.vuosikaleVari = false;
    vuosikale *w = avaa();
    const vuosisivu::Sivu &sivu = w->kangas()->sivu();
    // The font as the system spells it, in the page and in the settings.
    EXPECT_EQ(sivu.fontti, fontit.last());
    EXPECT_EQ(app.vuosikaleFontti, fontit.last());
    // The size list keeps "10"; the page takes the stored 12 at the activation.
    EXPECT_EQ(ohjain<QComboBox>("PopupMenu2")->currentText(), u"10"_s);
    EXPECT_EQ(sivu.fontinkoko, 12);
    // A grey weekday row without the grey week column is no row: the border row 1 takes it away.
    EXPECT_EQ(ohjain<QComboBox>("PopupMenu4")->currentIndex(), 1);
    EXPECT_FALSE(app.vuosikalePaivaPohja);
    EXPECT_TRUE(sivu.piirraLaatikko);
    EXPECT_FALSE(sivu.piirraHarmaaTaustaB);
    EXPECT_FALSE(sivu.varillisetpyhapaivat);
    EXPECT_EQ(ohjain<QComboBox>("KaantoPoppari")->currentText(), u"Vaaka A4"_s);

    // A font that is gone takes the family fontconfig gives for it, never simply the list's first.
    app.vuosikaleFontti = u"Ei tällaista kirjasinta"_s;
    w = avaa();
    const QString sijainen = platform::painting::standInFamily(app.vuosikaleFontti);
    ASSERT_TRUE(fontit.contains(sijainen)) << sijainen.toStdString();
    EXPECT_NE(sijainen, fontit.first());
    // Read through the new window: the reference sivu belonged to the one that the second avaa()
    // destroyed.
    EXPECT_EQ(w->kangas()->sivu().fontti, sijainen);
    EXPECT_EQ(app.vuosikaleFontti, sijainen);
}

TEST_F(VuosikaleNaytolla, TheBorderRowsSetTheStoredAndDrawnFlags)
{
    naytto(QSize(1600, 1000));
    vuosikale *w = avaa();
    auto *reunat = ohjain<QComboBox>("PopupMenu4");
    // Each row adds one flag to those of the row before: the border, then the grey week column,
    // then the grey weekday row. A grey weekday row therefore comes only with the other two.
    const struct {
        int rivi;
        bool laatikko, viikot, paivat;
    } rivit[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}};
    for (const auto &r : rivit) {
        SCOPED_TRACE(reunat->itemText(r.rivi).toStdString());
        // The list signals only a change of row. If a row is already the current one, the checks
        // read the state the window is in and not the effect of a choice.
        reunat->setCurrentIndex(r.rivi);
        const vuosisivu::Sivu &sivu = w->kangas()->sivu();
        EXPECT_EQ(app.vuosikaleReunalinjat, r.laatikko);
        EXPECT_EQ(app.vuosikaleViikkoPohja, r.viikot);
        EXPECT_EQ(app.vuosikalePaivaPohja, r.paivat);
        EXPECT_EQ(sivu.piirraLaatikko, r.laatikko);
        EXPECT_EQ(sivu.piirraHarmaaTausta, r.viikot);
        EXPECT_EQ(sivu.piirraHarmaaTaustaB, r.paivat);
    }
}

TEST(Vuosikale, TheGoMenuNamesTheStepTheKeysGive)
{
    const struct {
        const char *name;
        Qt::KeyboardModifiers napit;
        const char16_t *edellinen;
        const char16_t *seuraava;
    } cases[] = {
        {"none", Qt::NoModifier, u"Edellinen vuosi", u"Seuraava vuosi"},
        {"Shift", Qt::ShiftModifier, u"Siirry neljä vuotta taaksepäin", u"Siirry neljä vuotta eteenpäin"},
        {"Shift and Option", Qt::ShiftModifier | Qt::AltModifier, u"Siirry neljä vuotta taaksepäin", u"Siirry neljä vuotta eteenpäin"},
        {"Option", Qt::AltModifier, u"Siirry kymmenen vuotta taaksepäin", u"Siirry kymmenen vuotta eteenpäin"},
    };
    // The texts have to agree with vuosiaskel(): four years with Shift, also when Option is held
    // too, and ten with Option alone. The pair gives the backward text first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [edellinen, seuraava] = vuosikale::askelTekstit(c.napit);
        EXPECT_EQ(edellinen, QString::fromUtf16(c.edellinen));
        EXPECT_EQ(seuraava, QString::fromUtf16(c.seuraava));
    }
}

TEST_F(VuosikaleNaytolla, FormatCommandsChangeThePageAndTheSettings)
{
    naytto(QSize(1600, 1000));
    vuosikale *w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    const vuosisivu::Sivu &sivu = w->kangas()->sivu();

    // The second argument is the item's place in the menu's array of sizes, not the size itself:
    // place 9 is 14 points.
    ASSERT_TRUE(valikot.dispatch(u"FontSize"_s, 9, w));
    EXPECT_EQ(sivu.fontinkoko, 14);
    EXPECT_EQ(app.vuosikaleFonttiKoko, 14);
    // Brings the menu's ticks and texts in line with the given page and settings. It takes all it
    // needs as arguments, so it can be called without the window. The loop then goes through all
    // the places from 0 to 17, as an old tick left behind would be as wrong as a missing new one.
    vuosikale::valmisteleValikot(sivu, app, Qt::NoModifier);
    for (int i = 0; i <= 17; ++i) {
        EXPECT_EQ(valikot.item(u"FontSize"_s, i)->isChecked(), i == 9) << i;
    }
    EXPECT_EQ(valikot.item(u"SiirryTamaPaiva"_s)->text(), u"Näytä kuluva vuosi"_s);

    // Without a first item the array could be empty and viimeinen would be -1.
    ASSERT_NE(valikot.item(u"FontFontName"_s, 0), nullptr);
    const int viimeinen = int(valikot.itemArray(u"FontFontName"_s).size()) - 1;
    ASSERT_TRUE(valikot.dispatch(u"FontFontName"_s, viimeinen, w));
    EXPECT_EQ(sivu.fontti, valikot.item(u"FontFontName"_s, viimeinen)->text());
    EXPECT_EQ(app.vuosikaleFontti, sivu.fontti);
    // This time the test does not call valmisteleValikot() first: the font command itself has to
    // move the tick to the chosen family.
    for (int i = 0; i <= viimeinen; ++i) {
        EXPECT_EQ(valikot.item(u"FontFontName"_s, i)->isChecked(), i == viimeinen) << i;
    }

    // The starting value is read and not assumed. One command has to turn it over, in the settings
    // and on the page, and a second one has to bring it back.
    const bool lauantait = app.vuosikaleLauBold;
    ASSERT_TRUE(valikot.dispatch(u"MuotoKorostalauantait"_s, 0, w));
    EXPECT_NE(app.vuosikaleLauBold, lauantait);
    EXPECT_EQ(sivu.lauBold, app.vuosikaleLauBold);
    ASSERT_TRUE(valikot.dispatch(u"MuotoKorostalauantait"_s, 0, w));
    EXPECT_EQ(app.vuosikaleLauBold, lauantait);
    ASSERT_TRUE(valikot.dispatch(u"MuotoVarillisetpyhat"_s, 0, w));
    EXPECT_FALSE(app.vuosikaleVari);
    EXPECT_FALSE(sivu.varillisetpyhapaivat);

    // Moves away from the clock's year first; the page opened on 2025, and the command would
    // otherwise have nothing to show.
    w->asetaVuosi(2031);
    ASSERT_TRUE(valikot.dispatch(u"SiirryTamaPaiva"_s, 0, w));
    EXPECT_EQ(sivu.kysyttyvuosi, 2025);
    EXPECT_TRUE(w->windowTitle().endsWith(u" 2025"_s));
}

TEST_F(VuosikaleNaytolla, ArrowKeysStepTheYearOrMoveTheBackgroundPicture)
{
    naytto(QSize(1600, 1000));
    vuosikale *w = avaa();
    const vuosisivu::Sivu &sivu = w->kangas()->sivu();
    const struct {
        const char *name;
        int nappain;
        Qt::KeyboardModifiers napit;
        qint64 vuosi;
    } cases[] = {
        {"left", Qt::Key_Left, Qt::NoModifier, 2024},
        {"Shift left", Qt::Key_Left, Qt::ShiftModifier, 2021},
        {"right", Qt::Key_Right, Qt::NoModifier, 2026},
        {"Shift right", Qt::Key_Right, Qt::ShiftModifier, 2029},
        {"Option left without a picture: nothing", Qt::Key_Left, Qt::AltModifier, 2025},
        {"up: nothing", Qt::Key_Up, Qt::NoModifier, 2025},
        {"a letter: nothing", Qt::Key_A, Qt::NoModifier, 2025},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 2025 before each key, so that the steps do not add up: Shift left gives 2025 - 4
        // = 2021 whatever came before it.
        w->asetaVuosi(2025);
        w->KaytaNuoliNappaimia(c.nappain, c.napit);
        EXPECT_EQ(sivu.kysyttyvuosi, c.vuosi);
    }
    QKeyEvent kirjain(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(w, &kirjain);
    // The window accepts the letter although it does nothing with it, so the key does not travel
    // on to a parent.
    EXPECT_TRUE(kirjain.isAccepted());

    const QString kuva = testing_support::outputDir() + u"/vuosikale-tausta.png"_s;
    QImage(40, 30, QImage::Format_RGB32).save(kuva);
    // The answer has to be set before the click: click() runs the button's handler at once, and
    // the dialog is answered inside it.
    vastaus = kuva;
    ohjain<QPushButton>("PushButton1")->click();
    ASSERT_FALSE(w->taustakuva.isNull());
    // With a picture loaded, Option and an arrow move the picture by 5 pixels and leave the year
    // alone. Three steps to the right make 15, and one up makes -5. Shift held as well does not
    // lengthen the step.
    for (int kerta = 0; kerta < 3; ++kerta) {
        w->KaytaNuoliNappaimia(Qt::Key_Right, Qt::AltModifier);
    }
    w->KaytaNuoliNappaimia(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->leveyssiirto, 15);
    EXPECT_EQ(w->korkeussiirto, -5);
    EXPECT_EQ(sivu.kysyttyvuosi, 2025);
}

TEST_F(VuosikaleNaytolla, TheContextMenuChoosesABackgroundPictureAndSwitchesTheColour)
{
    naytto(QSize(1600, 1000));
    vuosikale *w = avaa();
    // The commands are told apart by these texts, which makes them part of the behaviour: a
    // changed wording has to be changed in the menu and in the action alike.
    EXPECT_EQ(w->kohdevalikonKohdat(), (QStringList {u"Hae vuosikalenteri-ikkunaan pohjakuva"_s, u"Käytä pohjaväriä vuosikalenteri-ikkunassa"_s}));

    w->KankaanKohdevalikkoAction(u"Käytä pohjaväriä vuosikalenteri-ikkunassa"_s);
    EXPECT_TRUE(app.VuosikalellaOnPohjavari);
    EXPECT_TRUE(w->content()->autoFillBackground());
    EXPECT_EQ(w->kohdevalikonKohdat().last(), u"Älä käytä pohjaväriä vuosikalenteri-ikkunassa"_s);
    // The last item has turned into its opposite, so choosing whatever stands last switches the
    // colour off again.
    w->KankaanKohdevalikkoAction(w->kohdevalikonKohdat().last());
    EXPECT_FALSE(app.VuosikalellaOnPohjavari);
    EXPECT_FALSE(w->content()->autoFillBackground());

    // A cancelled dialog leaves the shift at 0 and no picture.
    w->leveyssiirto = 10;
    vastaus.clear();
    w->KankaanKohdevalikkoAction(w->kohdevalikonKohdat().first());
    EXPECT_EQ(w->leveyssiirto, 0);
    EXPECT_TRUE(w->taustakuva.isNull());
    EXPECT_FALSE(w->VaroitusNakyy);

    const QString kuva = testing_support::outputDir() + u"/vuosikale-pysty.png"_s;
    QImage(30, 60, QImage::Format_RGB32).save(kuva);
    vastaus = kuva;
    w->KankaanKohdevalikkoAction(w->kohdevalikonKohdat().first());
    ASSERT_FALSE(kyselyt.isEmpty());
    // The dialog has to offer the same kinds of picture file as the wall calendar's own question.
    EXPECT_EQ(kyselyt.last().filter, seinakalenteri::taustakuvanKysely().filter);
    EXPECT_FALSE(w->taustakuva.isNull());
    // The upright 30 x 60 picture brings up the warning and starts its timer; the cancelled dialog
    // before it did not.
    EXPECT_TRUE(w->VaroitusNakyy);
    EXPECT_TRUE(w->TimerVaroitusteksti->isActive());
    // The warning ends at the first tick after 30 seconds.
    kello.set(QDateTime(QDate(2025, 5, 15), QTime(12, 0, 30)));
    // The tick is called by hand, with the clock moved instead of waiting. At exactly 30 seconds
    // the warning still shows, and at 31 it ends and the timer stops with it.
    w->varoitusAjastin();
    EXPECT_TRUE(w->VaroitusNakyy);
    kello.set(QDateTime(QDate(2025, 5, 15), QTime(12, 0, 31)));
    w->varoitusAjastin();
    EXPECT_FALSE(w->VaroitusNakyy);
    EXPECT_FALSE(w->TimerVaroitusteksti->isActive());
}

namespace
{

// The columns of the red warning text drawn on a strip of the width.
std::pair<int, int> varoituksenSarakkeet(vuosikale &w, int leveys)
{
    QImage kaista(leveys, 58, QImage::Format_RGB32);
    kaista.fill(Qt::white);
    {
        QPainter p(&kaista);
        w.PiirraVaroitusTeksti(p, kaista.width(), kaista.height());
    }
    // The start values are turned round, so the first red pixel replaces both. With no red at all
    // the result is the width and -1, which the caller notices by the negative right end.
    int vasen = leveys;
    int oikea = -1;
    for (int y = 0; y < kaista.height(); ++y) {
        for (int x = 0; x < leveys; ++x) {
            const QColor c = kaista.pixelColor(x, y);
            // Only clearly red pixels count. White fails by its green of 255, and an edge pixel
            // mixed half with the white, about 255, 128, 128, fails too, so the faint rim of the
            // letters does not widen the span.
            if (c.red() > 120 && c.green() < 100 && c.blue() < 100) {
                vasen = std::min(vasen, x);
                oikea = std::max(oikea, x);
            }
        }
    }
    return {vasen, oikea};
}

} // namespace

TEST_F(VuosikaleNaytolla, TheWarningIsCentredSmallerOnA5AndCutByANarrowStrip)
{
    naytto(QSize(1600, 1000));
    vuosikale *w = avaa();
    // The paper is read from the settings when the text is drawn, so one open window is enough for
    // both sizes.
    app.vuosikaleIkkunankoko = 0;
    const auto [a5Vasen, a5Oikea] = varoituksenSarakkeet(*w, 714);
    app.vuosikaleIkkunankoko = 1;
    const auto [a4Vasen, a4Oikea] = varoituksenSarakkeet(*w, 714);
    ASSERT_GE(a5Oikea, 0);
    // The middle of a 714 wide strip is 357. Three pixels of slack leave room for the uneven blank
    // space at the ends of the first and last letters.
    EXPECT_NEAR((a5Vasen + a5Oikea) / 2.0, 357, 3);
    EXPECT_NEAR((a4Vasen + a4Oikea) / 2.0, 357, 3);
    // 15 points against 12.
    EXPECT_NEAR(double(a4Oikea - a4Vasen) / (a5Oikea - a5Vasen), 15.0 / 12, 0.08);
    // Still the larger A4 text. It is wider than 200 pixels and has to run over both edges, so red
    // is found in the outermost columns at each end, which a text moved to one side would not
    // give.
    const auto [kapeaVasen, kapeaOikea] = varoituksenSarakkeet(*w, 200);
    EXPECT_LE(kapeaVasen, 1);
    EXPECT_GE(kapeaOikea, 198);
}

TEST_F(VuosikaleNaytolla, ItsOwnDesktopPictureCommandWritesThePageBelowTheHeaderOrTellsTheFailure)
{
    naytto(QSize(1600, 1000));
    // Names the desktop for the code that picks the wallpaper command, so the result does not
    // depend on where the test runs. The runner below only notes the commands and reports exit
    // code 0, so the real desktop keeps its picture.
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QList<platform::wallpaper::Command> komennot;
    platform::wallpaper::setRunner([&komennot](const platform::wallpaper::Command &c) {
        komennot << c;
        return platform::wallpaper::ProcessResult {0, {}};
    });
    QStringList viestit;
    platform::dialogs::setHandler([&viestit](const platform::dialogs::Message &viesti) {
        viestit << viesti.text;
        return platform::dialogs::Button::Action;
    });
    vuosikale *w = avaa();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, w));
    const QImage kuva(tyopoytakuva::tiedosto());
    ASSERT_FALSE(kuva.isNull());
    // The content is 715 x 557, and the top 55 rows, the header, are left out: 715 x 502. The
    // picture is in device pixels, so on a screen with ratio 2 it would be 1430 x 1004.
    EXPECT_EQ(kuva.size(), QSize(715, 557 - 55) * w->devicePixelRatioF());
    EXPECT_FALSE(komennot.isEmpty());
    EXPECT_TRUE(viestit.isEmpty());

    // The picture's folder cannot be made: a file has its name.
    komennot.clear();
    const QString kansio = QFileInfo(tyopoytakuva::tiedosto()).absolutePath();
    QDir(kansio).removeRecursively();
    // A plain file under the folder's name makes creating the folder fail, also for a user whom
    // permissions would not stop. It is removed right after the command, so that the folder can be
    // made again later.
    QFile este(kansio);
    ASSERT_TRUE(este.open(QIODevice::WriteOnly));
    este.close();
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, w));
    QFile::remove(kansio);
    // When the picture cannot be written, no wallpaper command may run, and the user gets exactly
    // one message. Only its beginning is compared, as an error code follows.
    EXPECT_TRUE(komennot.isEmpty());
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().startsWith(u"Työpöytäkuvan asettaminen epäonnistui. Virhekoodi "_s)) << viestit.first().toStdString();
    // Both callbacks hold references to lists of this test, so they are taken out before those
    // lists go.
    platform::wallpaper::setRunner({});
    platform::dialogs::setHandler({});
}

// Assistive technology finds the header strip of each calendar window by the month or year it
// shows, and follows the title as the window steps.
TEST(Vuosikale, EachHeaderStripIsReadByTheWindowsTitle)
{
    TestClock kello(QDateTime(QDate(2025, 5, 15), QTime(12, 0)));
    App app;
    // Each row holds a function that builds the window and not the window itself, so a calendar is
    // opened only in its own round and is gone before the next one. The wall calendar steps by a
    // month, from May to June 2025, and so expects the same year before and after.
    const struct {
        const char *nimi;
        std::function<std::unique_ptr<QWidget>()> tee;
        QString askel;
        QString ennen;
        QString jalkeen;
    } tapaukset[] = {
        {"the year window", [&app] { return std::make_unique<vuosikale>(app); }, u"SiirrySeuraavavuosi"_s, u"2025"_s, u"2026"_s},
        {"the wall calendar", [&app] { return std::make_unique<seinakalenteriIkkuna>(app); }, u"SiirrySeuraavakuukausi"_s, u"2025"_s,
            u"2025"_s},
        {"the picture calendar", [&app] { return std::make_unique<seinakuvakalenteriIkkuna>(app); }, u"SiirrySeuraavavuosi"_s, u"2025"_s,
            u"2026"_s},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::unique_ptr<QWidget> w = t.tee();
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->show();
        // The same interface is asked before and after the step. The name must therefore be worked
        // out from the title at each question; one stored at the opening would fail.
        QAccessibleInterface *kaista = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>(u"Canvas2"_s));
        ASSERT_TRUE(kaista);
        const QString ennen = kaista->text(QAccessible::Name);
        EXPECT_EQ(ennen, w->windowTitle());
        EXPECT_TRUE(ennen.contains(t.ennen)) << ennen.toStdString();
        EXPECT_EQ(kaista->text(QAccessible::Description), QString());
        ASSERT_TRUE(MenuBar12::shared().dispatch(t.askel, 0, w.get()));
        const QString jalkeen = kaista->text(QAccessible::Name);
        // For the wall calendar this is the check that proves the step, as its year does not
        // change.
        EXPECT_NE(jalkeen, ennen);
        EXPECT_EQ(jalkeen, w->windowTitle());
        EXPECT_TRUE(jalkeen.contains(t.jalkeen)) << jalkeen.toStdString();
    }
}
