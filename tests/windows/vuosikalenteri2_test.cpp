/*
 * Drives the year window with mouse clicks, typed digits, resizes and print runs, and checks what
 * it lays out, paints and prints. A fixture pins the clock to 31 January 2025, fills the holiday
 * and election tables and shows a new window before the test body runs. Printing goes through a
 * handler installed in place of the dialogs, which sends the page to a PDF; command-line PDF tools
 * then turn that file into text, word boxes or pixels to measure. The handler is shared state, so
 * it is set before tulostasivu() and cleared when the test ends.
 */
#include "windows/vuosikalenteri2.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "common/appearance.h"
#include "common/kuukausialueet.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/printing.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Blocks until the tool ends or 30 seconds pass. The exit code and the error output are not looked
// at: a tool that does not start gives an empty text, and the caller's expectations on that text
// fail.
QString ajo(const QString &ohjelma, const QStringList &argumentit)
{
    QProcess p;
    p.start(ohjelma, argumentit);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The centre of the first word of the PDF that starts with `alku`, from pdftotext -bbox.
std::optional<QPointF> sanonKeskipiste(const QString &bbox, const QString &alku)
{
    // Groups 1 to 4 are the box's xMin, yMin, xMax and yMax, group 5 the word itself. Static, so
    // the pattern is built once for all calls.
    static const QRegularExpression sana(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    for (auto it = sana.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(5).startsWith(alku)) {
            // Across it is the middle of the box, down it is the top edge: a box from x 100 to 140
            // with yMin 30 gives (120, 30).
            return QPointF((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2, m.captured(2).toDouble());
        }
    }
    return std::nullopt;
}

// The ink of a line of text between x0 and x1 (exclusive): its first and last inked column and
// their middle; none when the band has no ink there.
struct Muste {
    // Both columns are inclusive and lie in the coordinates of the whole picture, not of the
    // searched band.
    int vasen;
    int oikea;
    [[nodiscard]] double keski() const
    {
        // Dividing by 2.0 keeps the half: columns 10 and 13 have their middle at 11.5.
        return (vasen + oikea) / 2.0;
    }
};
std::optional<Muste> muste(const QImage &kuva, int x0, int x1, int y0, int y1)
{
    std::optional<Muste> m;
    // The band is cut to the picture, so callers may pass edges a little outside it.
    for (int x = std::max(0, x0); x < std::min(x1, kuva.width()); ++x) {
        for (int y = std::max(0, y0); y < std::min(y1, kuva.height()); ++y) {
            // Greys of 160 and up count as ground, which leaves the palest edge pixels of smoothed
            // text out of the ink.
            if (qGray(kuva.pixel(x, y)) < 160) {
                // The first inked column becomes both ends; later ones keep the left end and move
                // the right one. Ink in columns 12, 13 and 17 gives 12 and 17.
                m = Muste {m ? m->vasen : x, x};
                break;
            }
        }
    }
    return m;
}

// The gap from a week number's ink to its Monday's, in Monday-to-Tuesday pitches.
double vali(const Muste &viikko, const Muste &maanantai, const Muste &tiistai)
{
    // Dividing by the distance between two day columns takes the scale out, so a screen picture
    // and a print at 200 pixels to the inch can be compared. Week ink ending at 20, Monday's
    // starting at 50 and day middles 60 apart give 0.5.
    return (maanantai.vasen - viikko.oikea) / (tiistai.keski() - maanantai.keski());
}

// Members are built from the top down and destroyed from the bottom up: the clock is pinned before
// the app and the window exist, and the window goes before the app it was made with.
class Vuosikalenteri2Ikkuna : public ::testing::Test
{
protected:
    // A 31st is a date that five of the months lack, so the window opens from a day that cannot be
    // carried into each month unchanged.
    TestClock kello {QDateTime(QDate(2025, 1, 31), QTime(12, 0))};
    App app;
    std::unique_ptr<Vuosikalenteri2> w;

    void SetUp() override
    {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        // The election table is reached without an object and outlives a single test, so it is
        // built just when it is still empty.
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        w = std::make_unique<Vuosikalenteri2>(app);
        w->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test measures a
        // window that did not reach the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        w.reset();
        // Some tests install handlers that refer to their own local variables; a handler left in
        // place would outlive those.
        platform::printing::setHandler({});
    }
    QWidget *otsikko() const
    {
        // Found by object name; the result is null when no child has it.
        return w->findChild<QWidget *>(u"Canvas1"_s);
    }
    // Prints the window on A4 into a PDF file of the output folder, whose path it gives.
    QString tulostaA4(const QString &nimi)
    {
        const QString pdf = testing_support::outputDir() + u'/' + nimi;
        // The path is captured by value because the handler stays installed after this method has
        // returned. It is asked once for the page setup and once for the print dialog, and true
        // accepts both.
        platform::printing::setHandler([pdf](platform::printing::Dialog d, QPrinter &p) {
            if (d == platform::printing::Dialog::PageSetup) {
                // The paper size alone is set here; the orientation stays as the window offered
                // it.
                p.setPageSize(QPageSize(QPageSize::A4));
            } else {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            }
            return true;
        });
        w->tulostasivu();
        return pdf;
    }
};

} // namespace

// Kuukausi() counts from 0 while QDate counts months from 1, hence i + 1. The month canvases show
// neither daily events nor a mark on the current day, and their font follows their size.
TEST_F(Vuosikalenteri2Ikkuna, OpensOnTheCurrentYearOneMonthACanvas)
{
    EXPECT_EQ(w->kalenterinVuosi(), 2025);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const SkaalautuvaKalenteriCanvas *k = w->Kuukausi(i);
        EXPECT_EQ(k->kalenterinPaivays.month(), i + 1);
        EXPECT_EQ(k->kalenterinPaivays.year(), 2025);
        EXPECT_FALSE(k->naytaPaivittaisTapahtumat);
        EXPECT_FALSE(k->naytaKuluvaPaiva);
        EXPECT_TRUE(k->skaalaaFontinKoko);
    }
}

// The window cannot be dragged smaller than its design: the months keep at least 302 × 170.
TEST_F(Vuosikalenteri2Ikkuna, TheWindowKeepsAtLeastItsDesignSize)
{
    // The minimum size belongs to the window, the design size to its content; the difference
    // between the two is added to the design's 1284 × 652 before comparing.
    const QSize kehys = w->size() - w->content()->size();
    EXPECT_GE(w->minimumSize().width(), 1284 + kehys.width());
    EXPECT_GE(w->minimumSize().height(), 652 + kehys.height());
    // 900 × 500 lies below the minimum, so Qt holds the window at that minimum and the content
    // ends up exactly at the design.
    w->resize(900, 500);
    EXPECT_EQ(w->content()->size(), QSize(1284, 652));
    EXPECT_EQ(w->Kuukausi(11)->geometry(), QRect(962, 461, 302, 170));
}

TEST_F(Vuosikalenteri2Ikkuna, ArrowsStepAndTheFieldTakesFourDigits)
{
    QWidget *strip = otsikko();
    ASSERT_NE(strip, nullptr);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() - 40, 20));
    EXPECT_EQ(w->kalenterinVuosi(), 2026);
    EXPECT_EQ(w->Kuukausi(11)->kalenterinPaivays.year(), 2026);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(w->kalenterinVuosi(), 2024);
    // A single click between the zones changes nothing; opening the year field takes a double
    // click.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 20));
    EXPECT_EQ(w->kalenterinVuosi(), 2024);

    auto *kentta = w->findChild<QLineEdit *>(u"TFHakuvuosi"_s);
    ASSERT_NE(kentta, nullptr);
    QTest::mouseDClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 20));
    EXPECT_TRUE(kentta->isVisible());
    // Three digits leave the year as it was. The fourth completes it: the year changes and the
    // field hides without Enter.
    QTest::keyClicks(kentta, u"203"_s);
    EXPECT_EQ(w->kalenterinVuosi(), 2024);
    QTest::keyClicks(kentta, u"0"_s);
    EXPECT_EQ(w->kalenterinVuosi(), 2030);
    EXPECT_FALSE(kentta->isVisible());

    QTest::mouseDClick(strip, Qt::LeftButton, {}, QPoint(strip->width() / 2, 20));
    // Since four digits are needed, years before 1000 are typed with leading zeros.
    QTest::keyClicks(kentta, u"0999"_s);
    EXPECT_EQ(w->kalenterinVuosi(), 999);
    EXPECT_EQ(w->Kuukausi(0)->kalenterinPaivays.year(), 999);
}

// Three steps back from year 1 pass 0 and -1 and end at -2. Each grab makes the whole window paint
// that year, so drawing is exercised at every step and not just the counter.
TEST_F(Vuosikalenteri2Ikkuna, YearsDownToBelowZeroDraw)
{
    w->asetaVuosi(1);
    QWidget *strip = otsikko();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 20));
        const QImage kuva = w->grab().toImage();
        EXPECT_FALSE(kuva.isNull());
    }
    EXPECT_EQ(w->kalenterinVuosi(), -2);
}

// Every month's name, weekday heads, day numbers and week numbers, the year and both arrows
// show in the light appearance and on a dark desktop, also when the desktop turns while the
// window is open; the light appearance keeps the window's own background.
TEST_F(Vuosikalenteri2Ikkuna, EveryMonthAndTheArrowsShowInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    // Read after the light appearance is set, so that it is the light ground the later pictures
    // are compared with.
    const QColor vaalea = QGuiApplication::palette().color(QPalette::Window);
    auto *kentta = w->findChild<QLineEdit *>(u"TFHakuvuosi"_s);
    ASSERT_NE(kentta, nullptr);
    using testing_support::Alue;
    QList<Alue> alueet;
    for (int i = 0; i < 12; ++i) {
        const SkaalautuvaKalenteriCanvas *k = w->Kuukausi(i);
        // A canvas knows its areas from its own corner; its position is passed along because the
        // picture is taken of the whole content.
        alueet << testing_support::kuukaudenAlueet(k->size(), k->pos(), "month " + std::to_string(i + 1));
    }
    const QRect otsake = otsikko()->geometry();
    alueet << Alue {"the year", QRect(otsake.center().x() - 60, otsake.top(), 120, otsake.height())}
           << Alue {"back arrow", QRect(otsake.left() + 10, otsake.top() + 5, 40, 40)}
           << Alue {"forward arrow", QRect(otsake.right() - 50, otsake.top() + 5, 40, 40)};

    struct Vaihe {
        const char *nimi;
        Appearance::Kind ulkoasu;
    };
    // One window goes through all three phases, so a colour that was read once when the window was
    // built shows up in the second or third.
    const Vaihe vaiheet[] = {
        {"light", Appearance::Light},
        {"turned dark while open", Appearance::Dark},
        {"light again", Appearance::Light},
    };
    for (const Vaihe &v : vaiheet) {
        SCOPED_TRACE(v.nimi);
        ulkoasu.set(v.ulkoasu);
        const QImage kuva = w->content()->grab().toImage();
        for (const Alue &a : std::as_const(alueet)) {
            SCOPED_TRACE(a.nimi);
            EXPECT_GE(testing_support::inkContrast(kuva, a.paikka), 4.5);
            // The exact ground is compared in the light appearance alone; on a dark desktop the
            // contrast is what counts.
            if (v.ulkoasu == Appearance::Light) {
                EXPECT_EQ(testing_support::ground(kuva, a.paikka), vaalea);
            }
        }
        // The year field is black on white in every appearance.
        EXPECT_EQ(kentta->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(kentta->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

// Assistive technology reads the heading strip as the year it paints, also after a step.
TEST_F(Vuosikalenteri2Ikkuna, TheHeadingReadsAsTheYearShown)
{
    // The same interface is asked again after the year changes, so the name has to follow the
    // strip and not be fixed at the first question.
    QAccessibleInterface *luettava = QAccessible::queryAccessibleInterface(otsikko());
    EXPECT_EQ(luettava->role(), QAccessible::StaticText);
    EXPECT_EQ(luettava->text(QAccessible::Name), u"2025"_s);
    w->asetaVuosi(7);
    EXPECT_EQ(luettava->text(QAccessible::Name), u"0007"_s);
}

// Checks the page's size, its count and its proportions, and that the window is back as it was
// once the print is over.
TEST_F(Vuosikalenteri2Ikkuna, PrintsOneLandscapePageInItsOwnProportions)
{
    const QString pdf = testing_support::outputDir() + u"/vuosikalenteri2-2025.pdf"_s;
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            // The window itself asks for landscape before the page setup opens; the handler then
            // changes the paper size.
            EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    // The page is the window enlarged, so size and month places are noted here and compared after
    // the print.
    const QSize ennen = w->size();
    const QRect tammikuu = w->Kuukausi(0)->geometry();
    const QRect joulukuu = w->Kuukausi(11)->geometry();
    w->tulostasivu();

    EXPECT_EQ(w->size(), ennen);
    EXPECT_EQ(w->Kuukausi(0)->geometry(), tammikuu);
    EXPECT_EQ(w->Kuukausi(11)->geometry(), joulukuu);
    EXPECT_EQ(w->otsikkoFontinKoko(), 30);
    EXPECT_EQ(otsikko()->geometry(), QRect(20, 12, w->content()->width() - 40, 49));
    EXPECT_FALSE(w->tulostusMenossa());

    const QString info = ajo(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << info.toStdString();
    // A4 on its side is 297 × 210 mm, which is 841.89 × 595.28 points; either rounding of the
    // width is accepted.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+84[12][.0-9]* x 595"_s))) << info.toStdString();
    const QString teksti = ajo(u"pdftotext"_s, {pdf, u"-"_s});
    EXPECT_TRUE(teksti.contains(u"2025"_s));
    EXPECT_TRUE(teksti.contains(u"Joulukuu"_s));

    // Month titles keep the design's distances across and down, 314 : 194.
    const QString bbox = ajo(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    const auto tammi = sanonKeskipiste(bbox, u"Tammikuu"_s);
    const auto helmi = sanonKeskipiste(bbox, u"Helmikuu"_s);
    const auto touko = sanonKeskipiste(bbox, u"Toukokuu"_s);
    ASSERT_TRUE(tammi && helmi && touko) << bbox.left(2000).toStdString();
    // January and February stand side by side, May stands under January, so this is the column
    // pitch over the row pitch. The page's scale cancels out and about 1.62 remains.
    const double suhde = (helmi->x() - tammi->x()) / (touko->y() - tammi->y());
    EXPECT_NEAR(suhde / (314.0 / 194.0), 1, 0.01);
}

// The printed page is dark ink on white whatever the desktop: on a dark one too, the year over
// the months and the months' names print black.
TEST_F(Vuosikalenteri2Ikkuna, TheYearAndTheMonthsPrintBlackFromADarkDesktop)
{
    const testing_support::Appearance ulkoasu(testing_support::Appearance::Dark);
    const QString pdf = tulostaA4(u"vuosikalenteri2-tumma.pdf"_s);
    const QList<testing_support::Sana> sanat = testing_support::sanat(pdf);
    // A text can occur more than once on the page. The tallest box wins, and among equally tall
    // ones the first.
    const auto suurin = [&sanat](const QString &teksti) {
        std::optional<testing_support::Sana> loydetty;
        for (const testing_support::Sana &s : sanat) {
            if (s.teksti == teksti && (!loydetty || s.yMax - s.yMin > loydetty->yMax - loydetty->yMin)) {
                loydetty = s;
            }
        }
        return loydetty;
    };
    // 72 pixels to the inch: a pixel is a point of the words' boxes.
    const QImage sivu = testing_support::sivunKuva(pdf, 1, 72);
    ASSERT_FALSE(sivu.isNull());
    for (const QString &teksti : {u"2025"_s, u"Tammikuu"_s, u"Joulukuu"_s}) {
        SCOPED_TRACE(teksti.toStdString());
        const auto sana = suurin(teksti);
        ASSERT_TRUE(sana);
        // Rounds outward to whole pixels, so that no ink at the edge of the word's box is cut
        // away.
        const QRect alue = QRectF(QPointF(sana->xMin, sana->yMin), QPointF(sana->xMax, sana->yMax)).toAlignedRect();
        EXPECT_GE(testing_support::inkContrast(sivu, alue), 4.5);
        EXPECT_EQ(testing_support::ground(sivu, alue), QColor(Qt::white));
    }
}

// From the page setup on, the header shows the year without its arrows, as it will print; every
// way out of the print brings them back.
TEST_F(Vuosikalenteri2Ikkuna, TheHeaderLosesItsArrowsWhileTheDialogsAreOpen)
{
    // Posted events are delivered first, so that a repaint still waiting in the queue is part of
    // the picture. The cut-out is the back arrow's place in the strip.
    const auto nuoli = [this] {
        QCoreApplication::sendPostedEvents();
        return otsikko()->grab(QRect(10, 5, 40, 40)).toImage();
    };
    const QImage nuolineen = nuoli();
    struct Rivi {
        const char *nimi;
        bool sivuasetus;
        bool tulostus;
    };
    const Rivi rivit[] = {
        {"page setup cancelled", false, false},
        {"print dialog cancelled", true, false},
        {"printed", true, true},
    };
    const QString pdf = testing_support::outputDir() + u"/vuosikalenteri2-nuolet.pdf"_s;
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        // The previous row may have left a page setup behind; each row starts without one.
        w->sivuasetukset.clear();
        QList<platform::printing::Dialog> nahdyt;
        platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
            nahdyt << d;
            EXPECT_TRUE(w->tulostusMenossa());
            // Checked inside the handler, which runs exactly while a dialog would be open.
            EXPECT_TRUE(nuoli() != nuolineen);
            if (d == platform::printing::Dialog::Print) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
                return r.tulostus;
            }
            return r.sivuasetus;
        });
        w->tulostasivu();
        // A cancelled page setup ends the print at once, so the print dialog is not reached and
        // one call is seen instead of two.
        EXPECT_EQ(nahdyt.size(), r.sivuasetus ? 2 : 1);
        EXPECT_FALSE(w->tulostusMenossa());
        EXPECT_TRUE(nuoli() == nuolineen);
    }
}

// A resize made while the print's dialogs are open is followed once they close.
TEST_F(Vuosikalenteri2Ikkuna, AResizeWhileTheDialogsAreOpenIsFollowedAfterwards)
{
    const QRect ennen = w->Kuukausi(11)->geometry();
    // Answering false at the page setup ends the print there. A second call of the handler would
    // enlarge the window once more.
    platform::printing::setHandler([this](platform::printing::Dialog, QPrinter &) {
        w->resize(w->size() * 5 / 4);
        return false;
    });
    w->tulostasivu();
    EXPECT_GT(w->Kuukausi(11)->geometry().bottom(), ennen.bottom());
    // The last row keeps its distance from the content's lower edge. At the design it ends on
    // pixel row 630, so the distance is 652 − 630 = 22.
    EXPECT_EQ(w->Kuukausi(11)->geometry().bottom(), w->content()->height() - (652 - ennen.bottom()));
}

// The printed page is the window enlarged: the week numbers keep the gap to the Monday dates
// that the screen shows (week 10 and Monday 8 March 2027), not set against them.
TEST_F(Vuosikalenteri2Ikkuna, PrintedWeekNumbersKeepTheScreensGapToTheMondays)
{
    // In 2027 March begins on a Monday, so week 10 with Monday the 8th is the month's second row.
    w->asetaVuosi(2027);
    SkaalautuvaKalenteriCanvas *maaliskuu = w->Kuukausi(2);
    const QImage ruutu = maaliskuu->grab().toImage();
    // Eight columns, the week numbers and seven days, and eight rows share the canvas less 2
    // pixels. At 302 × 170 a column is 37.5 wide and a row 21 high, so the second week lies
    // between y 63 and 84.
    const double cw = (maaliskuu->width() - 2) / 8.0;
    const double ch = (maaliskuu->height() - 2) / 8.0;
    // The second week's row, under the title and the weekday names.
    const int y0 = int(3 * ch);
    const int y1 = int(4 * ch);
    const auto ruudunViikko = muste(ruutu, 0, int(cw), y0, y1);
    const auto ruudunMa = muste(ruutu, int(cw), int(2 * cw), y0, y1);
    const auto ruudunTi = muste(ruutu, int(2 * cw), int(3 * cw), y0, y1);
    ASSERT_TRUE(ruudunViikko && ruudunMa && ruudunTi);
    const double ruudulla = vali(*ruudunViikko, *ruudunMa, *ruudunTi);
    // Makes sure that the screen shows a real gap, since the print is measured against it below.
    EXPECT_GT(ruudulla, 0.4);

    const QString pdf = tulostaA4(u"vuosikalenteri2-2027.pdf"_s);
    EXPECT_EQ(maaliskuu->marginaali, 5);
    // Week 10's number and the first two words right of it on its line, 8 and 9.
    using testing_support::Sana;
    const QList<Sana> sanat = testing_support::sanat(pdf);
    // The nearest word to the right whose lower edge is within a point of the given word's, which
    // is what being on the same line means here.
    const auto seuraava = [&sanat](const Sana &sana) {
        std::optional<Sana> lahin;
        for (const Sana &s : sanat) {
            if (std::abs(s.yMax - sana.yMax) < 1 && s.xMin > sana.xMax && (!lahin || s.xMin < lahin->xMin)) {
                lahin = s;
            }
        }
        return lahin;
    };
    std::optional<Sana> viikkoSana, maSana, tiSana;
    // A 10 is also a day number in the months. Followed by 8 and 9 it can be nothing but the week
    // number, since a day 10 is followed by 11.
    for (const Sana &s : sanat) {
        if (s.teksti != u"10"_s) {
            continue;
        }
        maSana = seuraava(s);
        tiSana = maSana ? seuraava(*maSana) : std::nullopt;
        if (maSana && tiSana && maSana->teksti == u"8"_s && tiSana->teksti == u"9"_s) {
            viikkoSana = s;
            break;
        }
    }
    ASSERT_TRUE(viikkoSana);
    QTemporaryDir kansio;
    // Has to agree with the 200 given to pdftoppm as text in the next line; px() relies on it.
    constexpr double dpi = 200;
    ASSERT_TRUE(testing_support::aja(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-singlefile"_s, u"-png"_s, pdf, kansio.filePath(u"sivu"_s)}).isEmpty());
    const QImage sivu(kansio.filePath(u"sivu.png"_s));
    ASSERT_FALSE(sivu.isNull());
    // Word boxes are in points, 72 to the inch: 36 points become pixel 100.
    const auto px = [](double pisteet) {
        return int(pisteet * dpi / 72);
    };
    const int yla = px(viikkoSana->yMin);
    const int ala = px(viikkoSana->yMax) + 1;
    // A few pixels of slack at the sides catch ink that rounding puts just outside the box. The
    // height is that of the week number's box for all three words, as they stand on one line.
    const auto sanastaMuste = [&](const Sana &sana) {
        return muste(sivu, px(sana.xMin) - 2, px(sana.xMax) + 3, yla, ala);
    };
    const auto viikko = sanastaMuste(*viikkoSana);
    const auto ma = sanastaMuste(*maSana);
    const auto ti = sanastaMuste(*tiSana);
    ASSERT_TRUE(viikko && ma && ti);
    EXPECT_NEAR(vali(*viikko, *ma, *ti), ruudulla, 0.08);
}
