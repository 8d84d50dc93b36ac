#include "canvases/vuosikangas.h"

#include "app/app.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/printing.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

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
        platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
            ++kysymyksia;
            if (d == platform::printing::Dialog::PageSetup) {
                EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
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

TEST(Vuosikangas, APaintMarksOnlyTheShownYear)
{
    App app;
    vuosikangas kangas(app);
    kangas.sivu().kysyttyvuosi = 2024;
    kangas.resize(842, 595);
    (void)kangas.grab();
    kangas.sivu().kysyttyvuosi = 2025;
    (void)kangas.grab();
    // Easter Monday 2024 (1 April) is gone; 2025's (21 April) is there.
    EXPECT_FALSE(kangas.arkipyhapaivat()[4][1]);
    EXPECT_TRUE(kangas.arkipyhapaivat()[4][21]);
    EXPECT_EQ(kangas.mitat().suurinleveys, 694);
}
