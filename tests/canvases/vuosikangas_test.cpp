/*
 * Paints a year calendar canvas at 842 by 595, prints it to PDF in three of the four tests, and
 * checks the result by running the PDF command-line tools on the file. A printing handler stands
 * in for the dialogs: it picks the paper at page setup, then sends the printer to a file. The
 * handler and the application palette are shared by the whole process, so a test that sets them
 * must put them back.
 */
#include "canvases/vuosikangas.h"

#include "common/pdftext.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/printing.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPageSize>
#include <QPalette>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

// Blocks for up to 30 seconds and returns what the program wrote to standard output. A program
// that cannot start gives an empty string, so a missing tool shows up as a failed text check in
// the caller.
QString ajo(const QString &ohjelma, const QStringList &argumentit)
{
    QProcess p;
    p.start(ohjelma, argumentit);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Vuosikangas, PrintsTheYearOnOnePageOfThePaper)
{
    const struct {
        const char *name;
        QPageSize::PageSizeId koko;
        QString mitat;
    } cases[] = {
        {"A4", QPageSize::A4, u"842 x 595"_s},
        {"A3", QPageSize::A3, u"1191 x 842"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = testing_support::outputDir() + u"/vuosikangas-2025-"_s + QString::fromLatin1(c.name) + u".pdf"_s;
        int kysymyksia = 0;
        // The handler captures this round's locals by reference, so it has to be cleared before
        // the round ends.
        platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
            ++kysymyksia;
            if (d == platform::printing::Dialog::PageSetup) {
                EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
                // Changing the size keeps the landscape orientation checked above, so A4, 595 by
                // 842 points upright, reads as 842 x 595 in pdfinfo.
                p.setPageSize(QPageSize(c.koko));
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            }
            return true;
        });
        App app;
        vuosikangas kangas(app);
        kangas.sivu().kysyttyvuosi = 2025;
        kangas.resize(842, 595);
        (void)kangas.grab();
        kangas.tulostakalenteri();
        platform::printing::setHandler({});
        EXPECT_EQ(kysymyksia, 2);
        // The page settings end up in the canvas itself; the application's printer settings must
        // stay untouched.
        EXPECT_FALSE(kangas.sivuasetukset.isEmpty());
        EXPECT_TRUE(app.printteriAsetukset.isEmpty());

        const QString info = ajo(u"pdfinfo"_s, {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+"_s + c.mitat))) << info.toStdString();
        const QString teksti = ajo(u"pdftotext"_s, {pdf, u"-"_s});
        EXPECT_TRUE(teksti.contains(u"2025"_s));
        for (const QString &kuukausi : {u"Tammikuu"_s, u"Kesäkuu"_s, u"Joulukuu"_s}) {
            EXPECT_TRUE(teksti.contains(kuukausi)) << kuukausi.toStdString();
        }
    }
}

// The year set in a script face prints in it as text that reads back from the PDF: every month's
// name, the weekdays' letters and the year.
TEST(Vuosikangas, TheYearInAScriptFaceReadsBackAsItWasPrinted)
{
    const QString pdf = testing_support::outputDir() + u"/vuosikangas-kasiala.pdf"_s;
    App app;
    vuosikangas kangas(app);
    kangas.sivu().kysyttyvuosi = 2025;
    kangas.sivu().fontti = u"Dancing Script"_s;
    kangas.resize(842, 595);
    (void)kangas.grab();
    const QString teksti = testing_support::tulostettuTeksti(pdf, [&kangas] {
        kangas.tulostakalenteri();
    });
    // Guards against a substituted font, with which the text checks below could still pass.
    EXPECT_TRUE(ajo(u"pdffonts"_s, {pdf}).contains(u"DancingScript"_s));
    const QStringList sanat {u"Tammikuu"_s, u"Helmikuu"_s, u"Maaliskuu"_s, u"Huhtikuu"_s, u"Toukokuu"_s, u"Kesäkuu"_s, u"Heinäkuu"_s, u"Elokuu"_s,
        u"Syyskuu"_s, u"Lokakuu"_s, u"Marraskuu"_s, u"Joulukuu"_s, u"2025"_s};
    for (const QString &sana : sanat) {
        EXPECT_TRUE(teksti.contains(sana)) << sana.toStdString();
    }
    // Matches Ma, Ti, Ke, To, Pe, La and Su, 84 in all. The word boundaries keep out the same
    // letters at the start of Maaliskuu or Kesäkuu.
    EXPECT_EQ(teksti.count(QRegularExpression(u"\\b[MTKPLS][aeiou]\\b"_s)), 12 * 7) << "the weekdays' letters of every month";
}

TEST(Vuosikangas, APaintMarksOnlyTheShownYear)
{
    App app;
    vuosikangas kangas(app);
    kangas.sivu().kysyttyvuosi = 2024;
    kangas.resize(842, 595);
    (void)kangas.grab();
    // The same canvas paints a second year, so marks left over from the first would show in the
    // table, indexed by month and then day.
    kangas.sivu().kysyttyvuosi = 2025;
    (void)kangas.grab();
    // Easter Monday 2024 (1 April) is gone; 2025's (21 April) is there.
    EXPECT_FALSE(kangas.arkipyhapaivat()[4][1]);
    EXPECT_TRUE(kangas.arkipyhapaivat()[4][21]);
    EXPECT_EQ(kangas.mitat().suurinleveys, 694);
}

TEST(Vuosikangas, ThePrintoutHasTheLightLookOnADarkScreen)
{
    const QPalette ennen = QApplication::palette();
    // A palette built from one dark colour derives its other colours from it, which gives a dark
    // window.
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    const QString pdf = testing_support::outputDir() + u"/vuosikangas-tumma.pdf"_s;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    App app;
    vuosikangas kangas(app);
    kangas.sivu().kysyttyvuosi = 2025;
    kangas.resize(842, 595);
    (void)kangas.grab();
    EXPECT_TRUE(kangas.sivu().tumma);
    kangas.tulostakalenteri();
    // Both are restored before the first ASSERT, since a failing one leaves the test at once.
    platform::printing::setHandler({});
    QApplication::setPalette(ennen);

    // January's name is drawn at (76, 55) of the page; right of its Sunday column, between the
    // first two week rows, a dark screen's page would have its light panel.
    const QString bbox = ajo(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression tammikuu(u"<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Tammikuu</word>"_s);
    const auto osuma = tammikuu.match(bbox);
    ASSERT_TRUE(osuma.hasMatch());
    const QString png = testing_support::outputDir() + u"/vuosikangas-tumma"_s;
    // At 72 dpi one pixel is one PDF point, so the coordinates from pdftotext can be used directly
    // in the picture.
    QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"72"_s, u"-singlefile"_s, pdf, png});
    const QImage kuva(png + u".png"_s);
    ASSERT_FALSE(kuva.isNull());
    // Subtracting 76 gives the page's offset on the paper. A name found at x 113 means an offset
    // of 37, and the sample is taken at 37 + 180 = 217.
    const QPoint piste(int(osuma.captured(1).toDouble() - 76 + 180), int(osuma.captured(2).toDouble() + 40));
    EXPECT_EQ(kuva.pixelColor(piste), QColor(Qt::white)) << piste.x() << "," << piste.y();
    // The year stays black.
    const QColor musta = QColor(Qt::black);
    bool mustaaLoytyi = false;
    // Only exact black counts, not the greys of smoothed edges, and both loops stop at the first
    // hit.
    for (int x = 0; x < kuva.width() && !mustaaLoytyi; ++x) {
        for (int y = 0; y < 45 && !mustaaLoytyi; ++y) {
            mustaaLoytyi = kuva.pixelColor(x, y) == musta;
        }
    }
    EXPECT_TRUE(mustaaLoytyi);
}
