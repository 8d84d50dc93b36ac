#include "windows/vuosikale.h"

#include "app/app.h"
#include "canvases/vuosikangas.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/printing.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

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
    const vuosisivu::Sivu &sivu = w->kangas()->sivu();
    EXPECT_TRUE(w->avattukokonaan());
    EXPECT_EQ(sivu.kysyttyvuosi, 2025);
    EXPECT_TRUE(sivu.piirraLaatikko);
    EXPECT_TRUE(sivu.piirraHarmaaTausta);
    EXPECT_FALSE(sivu.piirraHarmaaTaustaB);
    EXPECT_TRUE(sivu.lauBold);
    EXPECT_EQ(w->findChild<QComboBox *>(u"PopupMenu4"_s)->currentIndex(), 2);
    EXPECT_TRUE(w->windowTitle().endsWith(u" 2025"_s));

    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SiirrySeuraavavuosi"_s, 0, w));
    EXPECT_EQ(sivu.kysyttyvuosi, 2026);
    EXPECT_TRUE(w->windowTitle().endsWith(u" 2026"_s));
    EXPECT_TRUE(w->kangas()->arkipyhapaivat()[4][6]); // Easter Monday 2026
    delete w;
}

TEST(Vuosikale, PrintsOnePageOfTheChosenPaper)
{
    TestClock kello(QDateTime(QDate(2025, 5, 15), QTime(12, 0)));
    const QString pdf = testing_support::outputDir() + u"/vuosikale-a3.pdf"_s;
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
    info.waitForFinished(30000);
    const QString teksti = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(teksti.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QRegularExpression(u"Page size:\\s+1191 x 842"_s))) << teksti.toStdString();
}
