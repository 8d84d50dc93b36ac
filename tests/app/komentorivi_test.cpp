/*
 * Checks how command-line arguments, taken as raw bytes, are split into documents to open and
 * options not known, and what the user is told of the latter. The first test runs a table of
 * argument lists through the reader and then compares the message word for word. The second makes
 * a real file under a name that is not UTF-8 and opens it through the path the reader returns.
 */
#include "app/komentorivi.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(Komentorivi, OptionsAreToldAndEverythingAfterTwoDashesIsADocument)
{
    struct Tapaus {
        const char *nimi;
        QByteArrayList argumentit;
        QStringList tiedostot;
        QStringList tuntemattomat;
    };
    // Only the first "--" is a separator: of "--", "-viiva.ics", "--", "--version" the last three
    // all come out as documents.
    const Tapaus tapaukset[] = {
        {"documents", {"perhe.ics", "/koti/työ.ics"}, {u"perhe.ics"_s, u"/koti/työ.ics"_s}, {}},
        {"a name with a dash first is an option", {"-viiva.ics", "perhe.ics"}, {u"perhe.ics"_s}, {u"-viiva.ics"_s}},
        {"after two dashes", {"--", "-viiva.ics", "--", "--version"}, {u"-viiva.ics"_s, u"--"_s, u"--version"_s}, {}},
        {"a dash alone", {"-"}, {u"-"_s}, {}},
        {"an unknown long option", {"--tuntematon", "perhe.ics"}, {u"perhe.ics"_s}, {u"--tuntematon"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const komentorivi::Luettu luettu = komentorivi::lue(t.argumentit);
        EXPECT_EQ(luettu.tiedostot, t.tiedostot);
        EXPECT_EQ(luettu.tuntemattomat, t.tuntemattomat);
    }
    EXPECT_EQ(komentorivi::tuntemattomistaKerrottava({u"-viiva.ics"_s}),
        u"orvelia: tuntematon valitsin ”-viiva.ics”\n"
        u"Tiedoston, jonka nimi alkaa viivalla, voi antaa ”--” jälkeen: orvelia -- -viiva.ics\n"
        u"Valitsimet kertoo ”orvelia --help”.\n"_s);
    // With no unknown options there is no message at all, not even the hint about "--help".
    EXPECT_EQ(komentorivi::tuntemattomistaKerrottava({}), QString());
}

// A name of bytes that are not UTF-8 (an old archive's Latin-1) opens all the same, given whole or
// relative to the current folder, and names the file as Qt shows it.
TEST(Komentorivi, ADocumentWhoseNameIsNotUtf8StillOpens)
{
    QTemporaryDir kansio;
    const QByteArray nimi = "loma\xe4\xff.ics";
    const QByteArray polku = QFile::encodeName(kansio.path()) + '/' + nimi;
    {
        // The rest proves something only if a plain decode and encode loses these bytes, so that
        // is asserted first.
        QFile tiedosto(QFile::decodeName(polku));
        ASSERT_NE(QFile::encodeName(tiedosto.fileName()), polku) << "Qt gives these bytes back as they are";
    }
    // Written with fopen, which takes the bytes as they are; QFile would encode a different name.
    FILE *kirjoitus = std::fopen(polku.constData(), "wb");
    ASSERT_TRUE(kirjoitus);
    std::fputs("BEGIN:VCALENDAR\r\n", kirjoitus);
    std::fclose(kirjoitus);

    const QString entinen = QDir::currentPath();
    // The bare name in the second round resolves only from inside the folder.
    ASSERT_EQ(::chdir(polku.left(polku.lastIndexOf('/')).constData()), 0);
    for (const QByteArray &annettu : {polku, nimi}) {
        SCOPED_TRACE(annettu.constData());
        const komentorivi::Luettu luettu = komentorivi::lue({annettu});
        ASSERT_EQ(luettu.tiedostot.size(), 1);
        QFile tiedosto(luettu.tiedostot.constFirst());
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << luettu.tiedostot.constFirst().toStdString();
        EXPECT_EQ(tiedosto.readAll(), QByteArray("BEGIN:VCALENDAR\r\n"));
        EXPECT_EQ(QFileInfo(luettu.tiedostot.constFirst()).fileName(), QFile::decodeName(nimi));
    }
    ASSERT_TRUE(QDir::setCurrent(entinen));
}
