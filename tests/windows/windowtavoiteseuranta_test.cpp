/*
 * Opens the goal-tracking window on a fixed clock and checks what it shows, how it scrolls, which
 * month it reaches and what it prints. The fixture holds the application state and the current
 * window, and its helpers find child widgets by object name, so tests act through the real
 * controls. Clock, print handler and screen area are replaced before the code that reads them
 * runs. Screen checks read pixels and geometry, while print checks answer the two dialogs from a
 * handler and then read the resulting PDF or the stored page setup.
 */
#include "windows/windowtavoiteseuranta.h"

#include "canvases/tallentavaalusta.h"
#include "canvases/tavoiteseuranta.h"
#include "common/appearance.h"
#include "common/printers.h"
#include "common/screenarea.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/printing.h"
#include "prefs/preferences.h"
#include "state/app.h"
#include "ui/menubar12.h"
#include "ui/paper.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class Tavoiteseuranta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default day is a 31st, which the following month lacks, so month arithmetic meets
        // its hard case unless a test sets another day.
        asetaKello(QDate(2026, 1, 31));
    }
    void TearDown() override
    {
        // The window goes first, while the replaced clock is still in place. The print handlers
        // capture locals of the test body by reference, and those are gone by now, so a handler
        // left installed would hold dangling references.
        ikkuna.reset();
        platform::printing::setHandler({});
        platform::clock::setNow({});
    }
    static void asetaKello(QDate paiva)
    {
        // The day is captured by value because the lambda outlives this call. Noon keeps the time
        // well away from a change of date.
        platform::clock::setNow([paiva] {
            return QDateTime(paiva, QTime(12, 0));
        });
    }
    WindowTavoiteSeuranta &avaa()
    {
        // A second call replaces the earlier window, but the new one is constructed before the old
        // one is destroyed. References and child pointers taken from the old window are invalid
        // afterwards.
        ikkuna = std::make_unique<WindowTavoiteSeuranta>(app);
        // The unique_ptr owns the window. If closing deleted it as well, the pointer would be left
        // dangling and the object deleted twice.
        ikkuna->setAttribute(Qt::WA_DeleteOnClose, false);
        ikkuna->show();
        return *ikkuna;
    }
    // Needs an open window; call avaa() first. The canvas is looked up afresh each time, so the
    // result follows the latest window.
    TavoiteSeuranta *kangas() const
    {
        return ikkuna->findChild<TavoiteSeuranta *>(u"TavoiteSeuranta1"_s);
    }
    QString kuukausi() const
    {
        // The month has no leading zero: January 2026 gives "1.2026".
        const platform::Date &p = kangas()->paivays();
        return u"%1.%2"_s.arg(p.month()).arg(p.year());
    }
    void askel(const char *nappi)
    {
        ikkuna->findChild<QPushButton *>(QString::fromLatin1(nappi))->click();
    }

    // Declared before the window, which is constructed with it: members are destroyed in reverse
    // order, so the state outlives the window.
    App app;
    std::unique_ptr<WindowTavoiteSeuranta> ikkuna;
};

} // namespace

TEST_F(Tavoiteseuranta, OpensOnTheCurrentMonthInWhite)
{
    avaa();
    EXPECT_EQ(kuukausi(), u"1.2026"_s);
    EXPECT_EQ(ikkuna->findChild<QComboBox *>(u"PopupMenuVarivalinta"_s)->currentText(), u"Valkoinen"_s);
    QLineEdit *kentta = ikkuna->findChild<QLineEdit *>(u"TextFieldPohjavari"_s);
    EXPECT_EQ(kentta->text(), u"Tekstien taustaväri"_s);
    EXPECT_EQ(kangas()->pohjavari(), QColor(Qt::white));
    EXPECT_EQ(ikkuna->content()->size(), QSize(656, 930));
    EXPECT_EQ(ikkuna->windowTitle(), u"Tavoiteseuranta"_s);
}

// The sheet's texts are black ink: on a dark desktop the sheet is paper, as in the light
// appearance, where the window's own ground stays under it; also when the desktop turns while it
// is open. Every text the sheet draws is looked at: the title, the month, the headings, the week
// and the day numbers.
TEST_F(Tavoiteseuranta, EveryTextOfTheSheetShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    // Read while the light appearance is in force; it is the ground expected in both light passes
    // below.
    const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
    avaa();
    // A first painting goes through a recording canvas, which yields the position, size and
    // wording of the texts. These then tell where to look in the screen grabs.
    QImage tallenne(kangas()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<Piirto> tekstit;
    {
        QPainter p(&tallenne);
        TallentavaAlusta alusta(p);
        kangas()->piirra(alusta);
        std::ranges::copy_if(alusta.piirrot, std::back_inserter(tekstit), [](const Piirto &piirto) {
            return piirto.laji == Piirto::Teksti;
        });
    }
    // Guards against an empty or short recording, with which the loops below would pass without
    // checking much.
    ASSERT_GT(tekstit.size(), 35U);
    // The second light pass shows that the open window also recovers when the desktop turns back
    // from dark.
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QImage kuva = ikkuna->content()->grab().toImage();
        for (const Piirto &t : tekstit) {
            SCOPED_TRACE(t.teksti.toStdString());
            // The box runs from one text size above t.y to a fifth of it below: with y 100 and
            // size 10 it covers 90 to 102. Recorded positions are relative to the canvas, so the
            // canvas position is added to match the grab of the whole content.
            const QRect alue = QRectF(t.x, t.y - t.koko, t.oikea - t.x, t.koko * 1.2).toAlignedRect().translated(kangas()->pos());
            EXPECT_GE(testing_support::inkContrast(kuva, alue), 3);
            EXPECT_EQ(testing_support::ground(kuva, alue), vaihe == Appearance::Dark ? paper::colour : vaalea);
        }
    }
}

// The 930-pixel content is taller than many screens: there the window fits the free area and
// scrolls down to the chart's bottom; on a large screen it is the content's own size.
TEST_F(Tavoiteseuranta, OnALowScreenTheChartScrollsAndOnALargeOneTheWindowKeepsItsSize)
{
    // The first area is 693 high, too low for 930 pixels of content; the second, at 1200, has room
    // for it.
    for (const QRect alue : {QRect(0, 27, 1280, 693), QRect(0, 0, 1920, 1200)}) {
        SCOPED_TRACE(alue.height());
        const testing_support::ScreenAreas naytto({alue});
        WindowTavoiteSeuranta &w = avaa();
        // Lets pending show and layout events run before geometry and scroll bars are read.
        QCoreApplication::processEvents();
        auto *vieritys = w.findChild<QScrollArea *>(u"contentScroll"_s);
        ASSERT_TRUE(vieritys);
        EXPECT_EQ(w.content()->size(), QSize(656, 930));
        EXPECT_TRUE(alue.contains(w.frameGeometry())) << w.frameGeometry().y() << " " << w.frameGeometry().height();
        // Equal minimum and maximum mean that the user cannot resize the window.
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        // A maximise button would do nothing.
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(vieritys->horizontalScrollBar()->isVisible());
        const bool matala = alue.height() < 1000;
        EXPECT_EQ(vieritys->verticalScrollBar()->isVisible(), matala);
        if (!matala) {
            EXPECT_EQ(vieritys->viewport()->size(), QSize(656, 930));
        }
        EXPECT_TRUE(testing_support::farCornerReachable(vieritys));
        // The chart starts 30 pixels down and is 900 high, which adds up to the content height of
        // 930.
        EXPECT_EQ(kangas()->geometry(), QRect(0, 30, 656, 900));
        // Closes the window while this round's screen area is still in force; naytto is destroyed
        // at the end of the loop body.
        ikkuna.reset();
    }
}

TEST_F(Tavoiteseuranta, CyanColoursTheFieldAndTheBands)
{
    avaa();
    ikkuna->findChild<QComboBox *>(u"PopupMenuVarivalinta"_s)->setCurrentIndex(0);
    EXPECT_EQ(kangas()->pohjavari(), QColor(0x99, 0xCC, 0xFF));
    const QImage kuva = ikkuna->findChild<QLineEdit *>(u"TextFieldPohjavari"_s)->grab().toImage();
    EXPECT_EQ(kuva.pixelColor(3, kuva.height() / 2), QColor(0x99, 0xCC, 0xFF));
    // A monthly band on screen: x 40, top 78 in the canvas.
    ikkuna->grab().save(testing_support::outputDir() + u"/tavoiteseuranta.png"_s);
    const QImage lomake = kangas()->grab().toImage();
    // The point lies 5 pixels right of and 2 below the band's corner, so it is inside the band
    // rather than on its edge.
    EXPECT_EQ(lomake.pixelColor(45, 80), QColor(0x99, 0xCC, 0xFF));
}

TEST_F(Tavoiteseuranta, MonthStepsNeitherSkipNorRepeat)
{
    struct Case {
        const char *name;
        QDate tanaan;
        const char *nappi;
        int askelia;
        QString odotettu;
    };
    // Adding a month to the day number would go wrong here: 31 January would become 31 February,
    // which overflows to 3 March, so two steps would end in April. Backwards, 31 March would
    // overflow to March again and the month would repeat. The last two cases carry the year.
    const Case cases[] = {
        {"on from the 31st", QDate(2026, 1, 31), "PushButtonEteen", 2, u"3.2026"_s},
        {"back from the 31st", QDate(2026, 3, 31), "PushButtonTaakse", 1, u"2.2026"_s},
        {"back across the year", QDate(2026, 1, 15), "PushButtonTaakse", 1, u"12.2025"_s},
        {"on across the year", QDate(2025, 12, 30), "PushButtonEteen", 1, u"1.2026"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The clock must be set before the window opens, since the opening month is taken from it.
        asetaKello(c.tanaan);
        avaa();
        for (int i = 0; i < c.askelia; ++i) {
            askel(c.nappi);
        }
        EXPECT_EQ(kuukausi(), c.odotettu);
    }
}

TEST_F(Tavoiteseuranta, PrintsOnePageAndKeepsThePageSetup)
{
    const QString pdf = testing_support::outputDir() + u"/tavoiteseuranta.pdf"_s;
    // A file left by an earlier run could otherwise satisfy the checks although nothing was
    // printed.
    QFile::remove(pdf);
    // One handler answers both dialogs: page setup picks A5 landscape, and the print dialog sends
    // the output to the file. Returning true confirms either.
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A5));
            p.setPageOrientation(QPageLayout::Landscape);
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    asetaKello(QDate(2026, 2, 10));
    avaa();
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, ikkuna.get()));

    QPdfDocument dokumentti;
    ASSERT_EQ(dokumentti.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(dokumentti.pageCount(), 1);
    // A5 landscape is 210 by 148 mm, which is about 595 by 420 points; the tolerance takes up
    // rounding.
    EXPECT_NEAR(dokumentti.pagePointSize(0).width(), 595, 2);
    EXPECT_NEAR(dokumentti.pagePointSize(0).height(), 420, 2);
    QProcess teksti;
    // Needs pdftotext on the search path; the "-" sends the text to standard output. If the
    // program cannot start, the wait below returns false and the test fails.
    teksti.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(teksti.waitForFinished(30000));
    const QString sisalto = QString::fromUtf8(teksti.readAllStandardOutput());
    EXPECT_TRUE(sisalto.contains(u"Tavoiteseuranta"_s));
    EXPECT_TRUE(sisalto.contains(u"Helmikuu 2026"_s));

    // A second, fresh state reads back what the first one saved, so the page setup is shown to
    // survive the preferences and not just to stay in memory.
    App uudelleen;
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    ASSERT_EQ(prefs::luePreferenssit(uudelleen).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_EQ(uudelleen.ts_sivunasetukset, app.ts_sivunasetukset);
    const auto asettelu = platform::printing::layoutFromText(uudelleen.ts_sivunasetukset);
    ASSERT_TRUE(asettelu);
    EXPECT_EQ(asettelu->pageSize().id(), QPageSize::A5);
    EXPECT_EQ(asettelu->orientation(), QPageLayout::Landscape);
}

// The sheet's top anchors are device units at 300 dots per inch: on a 72-dot printer the sheet
// would stretch to the foot of a Letter page, its daily heading near 790 points down; printed at
// 300 dots it stands as drawn, the heading about 550 points down.
TEST_F(Tavoiteseuranta, PrintsAt300DotsPerInchWhateverThePrinter)
{
    const QString pdf = testing_support::outputDir() + u"/tavoiteseuranta-72.pdf"_s;
    QFile::remove(pdf);
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::Letter));
            p.setPageOrientation(QPageLayout::Portrait);
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            // The low resolution is set in the print dialog, after page setup, so the printing
            // code has to override it at that late point.
            p.setResolution(72);
        }
        return true;
    });
    avaa();
    kangas()->Tulosta();
    QProcess teksti;
    // With -bbox each word comes out as an element carrying its box in points, which the pattern
    // below matches.
    teksti.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    ASSERT_TRUE(teksti.waitForFinished(30000));
    const QString sisalto = QString::fromUtf8(teksti.readAllStandardOutput());
    // Captures yMax alone, the lower edge of the daily heading measured down from the top of the
    // page.
    static const QRegularExpression sana(uR"re(<word xMin="[^"]+" yMin="[^"]+" xMax="[^"]+" yMax="([^"]+)">Päivittäistavoitteet</word>)re"_s);
    const auto osuma = sana.match(sisalto);
    ASSERT_TRUE(osuma.hasMatch()) << sisalto.left(2000).toStdString();
    const double y = osuma.captured(1).toDouble();
    // The limits lie around the expected 550 and well clear of the 790 that a stretched sheet
    // would give.
    EXPECT_GT(y, 500);
    EXPECT_LT(y, 600);
}

TEST_F(Tavoiteseuranta, ACancelledPageSetupKeepsTheStoredOneAndPrintsNothing)
{
    app.ts_sivunasetukset = u"QPageLayout;size=A4;orientation=portrait;units=mm;margins=10,10,10,10"_s;
    const QString ennen = app.ts_sivunasetukset;
    QList<platform::printing::Dialog> kysytyt;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &) {
        // Records which dialogs are asked for, in order. The refusal that follows stands for
        // Cancel.
        kysytyt << d;
        return false;
    });
    avaa();
    kangas()->Tulosta();
    // A single entry shows that the print dialog is not reached once page setup is cancelled.
    EXPECT_EQ(kysytyt, QList<platform::printing::Dialog> {platform::printing::Dialog::PageSetup});
    EXPECT_EQ(app.ts_sivunasetukset, ennen);
}

TEST_F(Tavoiteseuranta, AConfirmedPageSetupStaysWhenPrintingIsCancelled)
{
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        }
        // Page setup has been accepted by this point; just the print dialog is refused. The
        // changed orientation must therefore already be stored, or be stored despite the refusal.
        return false;
    });
    avaa();
    kangas()->Tulosta();
    const auto asettelu = platform::printing::layoutFromText(app.ts_sivunasetukset);
    ASSERT_TRUE(asettelu);
    EXPECT_EQ(asettelu->orientation(), QPageLayout::Landscape);
}
