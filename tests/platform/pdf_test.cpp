#include "platform/pdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

// A one-page document of the given size in points, its page filled black.
QString teePdf(const QTemporaryDir &kansio, const QString &nimi, QSizeF pisteet)
{
    const QString polku = kansio.filePath(nimi);
    QPdfWriter kirjoittaja(polku);
    kirjoittaja.setPageSize(QPageSize(pisteet, QPageSize::Point));
    kirjoittaja.setPageMargins(QMarginsF());
    QPainter g(&kirjoittaja);
    g.fillRect(QRect(0, 0, kirjoittaja.width(), kirjoittaja.height()), Qt::black);
    return polku;
}

// A page size gives whole points; a page box of fractional points is written over one of
// as many characters, so that the file's cross-reference offsets stay right.
QString teePdf(const QTemporaryDir &kansio, const QString &nimi, QSizeF kirjoitettu, const QByteArray &laatikko)
{
    const QString polku = teePdf(kansio, nimi, kirjoitettu);
    QFile tiedosto(polku);
    EXPECT_TRUE(tiedosto.open(QIODevice::ReadWrite));
    QByteArray sisalto = tiedosto.readAll();
    const QByteArray vanha = "/MediaBox [0 0 " + QByteArray::number(kirjoitettu.width(), 'f', 6) + ' ' + QByteArray::number(kirjoitettu.height(), 'f', 6) + ']';
    const QByteArray uusi = QByteArray("/MediaBox [0 0 " + laatikko).leftJustified(vanha.size() - 1, ' ') + ']';
    EXPECT_EQ(vanha.size(), uusi.size());
    EXPECT_TRUE(sisalto.contains(vanha)) << sisalto.left(600).toStdString();
    sisalto.replace(vanha, uusi);
    tiedosto.seek(0);
    tiedosto.write(sisalto);
    return polku;
}

TEST(Pdf, FirstPageAtFourPixelsPerPoint)
{
    QTemporaryDir kansio;
    struct Case {
        const char *name;
        QString path;
        QSize expected;
    };
    const Case cases[] = {
        {"A4 portrait", teePdf(kansio, u"a4.pdf"_s, QSizeF(595, 842)), QSize(2380, 3368)},
        {"fractional sizes are truncated", teePdf(kansio, u"murto.pdf"_s, QSizeF(10000, 5000), "100.6 50.3"), QSize(402, 201)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto kuva = platform::pdf::firstPage(c.path);
        ASSERT_TRUE(kuva.has_value());
        EXPECT_EQ(kuva->size(), c.expected);
        EXPECT_EQ(kuva->pixelColor(kuva->width() / 2, kuva->height() / 2), QColor(Qt::black));
    }
}

TEST(Pdf, PageBeyondTheBoundRendersSmaller)
{
    QTemporaryDir kansio;
    const QString polku = teePdf(kansio, u"suuri.pdf"_s, QSizeF(1000, 500));
    // 4000 × 2000 pixels would be 8 MP; a 2 MP bound halves each side.
    const auto kuva = platform::pdf::firstPage(polku, 4, 2'000'000);
    ASSERT_TRUE(kuva.has_value());
    EXPECT_LE(qint64(kuva->width()) * kuva->height(), 2'000'000);
    EXPECT_NEAR(kuva->width(), 2000, 1);
    EXPECT_NEAR(kuva->height(), 1000, 1);
}

TEST(Pdf, DamagedDocumentGivesNothing)
{
    QTemporaryDir kansio;
    QFile rikki(kansio.filePath(u"rikki.pdf"_s));
    ASSERT_TRUE(rikki.open(QIODevice::WriteOnly));
    rikki.write("%PDF-1.4\nthis is no document\n");
    rikki.close();
    EXPECT_FALSE(platform::pdf::firstPage(rikki.fileName()).has_value());
    EXPECT_FALSE(platform::pdf::firstPage(kansio.filePath(u"puuttuu.pdf"_s)).has_value());
}

} // namespace
