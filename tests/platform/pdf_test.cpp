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
        const QImage kuva = platform::pdf::firstPage(c.path).picture;
        ASSERT_FALSE(kuva.isNull());
        EXPECT_EQ(kuva.size(), c.expected);
        EXPECT_EQ(kuva.pixelColor(kuva.width() / 2, kuva.height() / 2), QColor(Qt::black));
    }
}

TEST(Pdf, PageBeyondTheBoundRendersSmaller)
{
    QTemporaryDir kansio;
    const QString polku = teePdf(kansio, u"suuri.pdf"_s, QSizeF(1000, 500));
    // 4000 × 2000 pixels would be 8 MP; a 2 MP bound halves each side.
    const QImage kuva = platform::pdf::firstPage(polku, 4, 2'000'000).picture;
    ASSERT_FALSE(kuva.isNull());
    EXPECT_LE(qint64(kuva.width()) * kuva.height(), 2'000'000);
    EXPECT_NEAR(kuva.width(), 2000, 1);
    EXPECT_NEAR(kuva.height(), 1000, 1);
}

// A file that does not open as a document is told apart from a document that opens but whose
// page 1 cannot be rendered: neither gives a picture.
TEST(Pdf, ADocumentThatDoesNotOpenIsToldApartFromAPageThatDoesNotRender)
{
    QTemporaryDir kansio;
    QFile rikki(kansio.filePath(u"rikki.pdf"_s));
    ASSERT_TRUE(rikki.open(QIODevice::WriteOnly));
    rikki.write("%PDF-1.4\nthis is no document\n");
    rikki.close();
    struct Case {
        const char *name;
        QString path;
        bool opened;
    };
    const Case cases[] = {
        {"damaged", rikki.fileName(), false},
        {"missing", kansio.filePath(u"puuttuu.pdf"_s), false},
        {"a folder at its name", kansio.path(), false},
        {"a page smaller than a pixel", teePdf(kansio, u"piste.pdf"_s, QSizeF(100, 100), "0.1 0.1"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const platform::pdf::FirstPage sivu = platform::pdf::firstPage(c.path);
        EXPECT_EQ(sivu.opened, c.opened);
        EXPECT_TRUE(sivu.picture.isNull());
    }
}

} // namespace
