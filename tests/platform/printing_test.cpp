#include "platform/printing.h"

#include "common/printers.h"
#include "common/testhome.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

using namespace Qt::StringLiterals;
using platform::printing::Dialog;

class Printing : public ::testing::Test
{
protected:
    void TearDown() override
    {
        platform::printing::setHandler({});
    }
};

TEST_F(Printing, LayoutTextRoundTrip)
{
    struct Case {
        const char *name;
        QPageLayout layout;
    };
    const Case cases[] = {
        {"A4 landscape in millimetres", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 10, 12), QPageLayout::Millimeter)},
        {"Letter portrait in points", QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point)},
        {"custom size", QPageLayout(QPageSize(QSizeF(300, 500), QPageSize::Point), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = platform::printing::layoutToText(c.layout);
        const auto back = platform::printing::layoutFromText(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_TRUE(back->isEquivalentTo(c.layout)) << text.toStdString();
        EXPECT_EQ(back->orientation(), c.layout.orientation());
        EXPECT_EQ(back->units(), c.layout.units());
    }
    EXPECT_TRUE(platform::printing::layoutToText(cases[0].layout).contains(u"size=A4"_s));
}

TEST_F(Printing, LayoutTextThatIsNoSetup)
{
    const QStringList bad = {
        QString(),
        u"garbage"_s,
        u"QPageLayout;size=A4"_s, // no orientation
        u"QPageLayout;orientation=landscape"_s, // no size
        u"QPageLayout;w=-5;h=10;orientation=portrait"_s,
        u"QPageLayout;w=nan;h=10;orientation=portrait"_s,
        u"QPageLayout;size=Nonsense;orientation=sideways"_s,
    };
    for (const QString &text : bad) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(platform::printing::layoutFromText(text).has_value());
    }
    // Unknown fields and unreadable margins are passed over.
    const auto layout = platform::printing::layoutFromText(u"QPageLayout;size=A5;colour=blue;orientation=portrait;margins=a,b"_s);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout->margins(), QMarginsF());
}

TEST_F(Printing, DialogsGoThroughTheHandler)
{
    QList<Dialog> asked;
    platform::printing::setHandler([&asked](Dialog d, QPrinter &) {
        asked << d;
        return d == Dialog::Print;
    });
    QPrinter printer;
    EXPECT_FALSE(platform::printing::pageSetup(printer));
    EXPECT_TRUE(platform::printing::printDialog(printer));
    EXPECT_EQ(asked, (QList<Dialog> {Dialog::PageSetup, Dialog::Print}));
}

TEST_F(Printing, PageInDotsAtTheCappedResolution)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    platform::printing::limitResolution(printer, 600);
    EXPECT_LE(printer.resolution(), 600);
    const QRect page = platform::printing::pageRectDots(printer);
    EXPECT_EQ(page.topLeft(), QPoint(0, 0));
    // A4 landscape is 842 × 595 points.
    EXPECT_NEAR(page.width() / platform::printing::units(printer), 842, 2);
    EXPECT_NEAR(page.height() / platform::printing::units(printer), 595, 2);

    const QString file = testing_support::outputDir() + u"/printing-page.pdf"_s;
    printer.setOutputFileName(file);
    QPainter p(&printer);
    p.fillRect(QRect(0, 0, page.width() / 2, page.height() / 2), Qt::black);
    p.end();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 842, 2);
}

// The page printed is the page set up before the print dialog, whatever page the dialog puts on
// the printer from its own list (Qt's sets one of its standard sizes, Letter for a custom one).
TEST_F(Printing, PrintDialogKeepsThePageSetUpBeforeIt)
{
    struct Case {
        const char *name;
        QPageLayout layout;
        QSizeF points;
    };
    const Case cases[] = {
        {"custom size", QPageLayout(QPageSize(QSizeF(136, 136), QPageSize::Point), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point), {136, 136}},
        {"A5 landscape", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter), {595, 420}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = testing_support::outputDir() + u"/printing-kept-"_s + QString::number(&c - cases) + u".pdf"_s;
        platform::printing::setHandler([&file](Dialog, QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Point));
            return true;
        });
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(c.layout);
        ASSERT_TRUE(platform::printing::printDialog(printer));
        EXPECT_TRUE(printer.pageLayout().isEquivalentTo(c.layout)) << platform::printing::layoutToText(printer.pageLayout()).toStdString();
        QPainter p(&printer);
        p.drawLine(0, 0, 10, 10);
        p.end();
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
        EXPECT_NEAR(pdf.pagePointSize(0).width(), c.points.width(), 1);
        EXPECT_NEAR(pdf.pagePointSize(0).height(), c.points.height(), 1);
    }
}
