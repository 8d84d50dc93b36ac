#include "platform/textdrops.h"

#include "common/fifo.h"
#include "common/testhome.h"
#include "platform/dialogs.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace platform;

namespace
{
// The first bytes of a JPEG file and some of what follows.
QByteArray jpeg()
{
    return QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffdb0043") + QByteArray(200, '\x11') + QByteArray::fromHex("ffd9");
}

QString polkuna(const QString &polku)
{
    return QDir::toNativeSeparators(polku);
}
} // namespace

// A file is taken by its content type as the desktop names it: text of any kind is read, with
// its bytes that are not UTF-8 as U+FFFD; a picture, a folder, a named pipe, a file gone and a
// file elsewhere are refused, each told by what it is, and a named pipe is never waited on.
TEST(TextDrops, OnlyTextFilesAreReadAndEveryOtherIsToldByWhatItIs)
{
    QTemporaryDir kansio;
    NotAFile putki(kansio.filePath(u"putki.jpg"_s), NotAFile::Kind::Fifo);
    NotAFile alikansio(kansio.filePath(u"kansio.txt"_s), NotAFile::Kind::Folder);
    ASSERT_TRUE(putki.made() && alikansio.made());
    struct Tapaus {
        const char *nimi;
        QUrl tiedosto;
        std::optional<QString> teksti; // none: refused
        QString miksi;
    };
    const QString kuva = testing_support::fileInHome(u"kuva.jpg"_s, jpeg());
    // Text to its start, and larger than any file is read (sparse: it takes no room).
    const QString suuri = testing_support::fileInHome(u"suuri.txt"_s, QByteArray("rivi\n").repeated(1000));
    ASSERT_TRUE(QFile::resize(suuri, platform::textfile::maxSize + 1));
    const Tapaus tapaukset[] = {
        {"plain text with CR LF and a byte that is not UTF-8",
            QUrl::fromLocalFile(testing_support::fileInHome(u"vanha.txt"_s, "rivi\r\nt\xe4ss\xe4\r\n")),
            u"rivi\r\nt\uFFFDss\uFFFD\r\n"_s},
        {"text without a name's ending", QUrl::fromLocalFile(testing_support::fileInHome(u"muistiinpano"_s, "teksti")), u"teksti"_s},
        {"RTF", QUrl::fromLocalFile(testing_support::fileInHome(u"tyyli.rtf"_s, "{\\rtf1 x}")), u"{\\rtf1 x}"_s},
        {"HTML, a kind of text", QUrl::fromLocalFile(testing_support::fileInHome(u"sivu.html"_s, "<p>x</p>")), u"<p>x</p>"_s},
        {"a JPEG", QUrl::fromLocalFile(kuva), std::nullopt, u"”%1” ei ole tekstitiedosto."_s.arg(polkuna(kuva))},
        {"a named pipe",
            QUrl::fromLocalFile(kansio.filePath(u"putki.jpg"_s)),
            std::nullopt,
            u"”%1” on nimetty putki (FIFO) eikä tavallinen tiedosto."_s.arg(polkuna(kansio.filePath(u"putki.jpg"_s)))},
        {"a folder",
            QUrl::fromLocalFile(kansio.filePath(u"kansio.txt"_s)),
            std::nullopt,
            u"”%1” on kansio eikä tavallinen tiedosto."_s.arg(polkuna(kansio.filePath(u"kansio.txt"_s)))},
        {"a file gone",
            QUrl::fromLocalFile(kansio.filePath(u"poissa.txt"_s)),
            std::nullopt,
            u"Tiedostoa ”%1” ei ole."_s.arg(polkuna(kansio.filePath(u"poissa.txt"_s)))},
        {"a file elsewhere", QUrl(u"https://example.org/a.txt"_s), std::nullopt, u"”https://example.org/a.txt” ei ole tekstitiedosto."_s},
        {"a text file too large to read",
            QUrl::fromLocalFile(suuri),
            std::nullopt,
            u"”%1” on liian suuri luettavaksi: suurin luettava tiedosto on 256 Mt."_s.arg(polkuna(suuri))},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const textdrops::Read luettu = textdrops::read({t.tiedosto});
        if (t.teksti) {
            EXPECT_EQ(luettu.texts, QList<QString>({*t.teksti}));
            EXPECT_TRUE(luettu.refused.isEmpty());
            continue;
        }
        EXPECT_TRUE(luettu.texts.isEmpty());
        ASSERT_EQ(luettu.refused.size(), 1);
        EXPECT_EQ(luettu.refused.first().why, t.miksi);
    }
    EXPECT_FALSE(putki.waited()) << "the read waited on the named pipe";
}

// Over the text area a drag of files is taken only while it carries a text file, and the area
// never takes it itself as the files' addresses; its drop goes to the window once it is over.
// Dragged text is the area's own.
TEST(TextDrops, AFileDragIsTakenOnlyWithATextFileAndItsDropComesAfterIt)
{
    QTemporaryDir kansio;
    const QUrl teksti = QUrl::fromLocalFile(testing_support::fileInHome(u"a.txt"_s, "teksti"));
    const QUrl kuva = QUrl::fromLocalFile(testing_support::fileInHome(u"kuva.jpg"_s, jpeg()));
    NotAFile putki(kansio.filePath(u"putki.txt"_s), NotAFile::Kind::Fifo);
    ASSERT_TRUE(putki.made());
    QTextEdit alue;
    alue.resize(200, 100);
    alue.setPlainText(u"vanha"_s);
    struct Tapaus {
        const char *nimi;
        QList<QUrl> tiedostot;
        QString raahattu;
        bool suodatetaan;
        bool otetaan;
    };
    const Tapaus tapaukset[] = {
        {"a text file", {teksti}, {}, true, true},
        {"a JPEG", {kuva}, {}, true, false},
        {"a named pipe named as text", {QUrl::fromLocalFile(kansio.filePath(u"putki.txt"_s))}, {}, true, false},
        {"a JPEG and a text file", {kuva, teksti}, {}, true, true},
        {"only text", {}, u"raahattu"_s, false, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QMimeData data;
        if (!t.tiedostot.isEmpty()) {
            data.setUrls(t.tiedostot);
        }
        if (!t.raahattu.isEmpty()) {
            data.setText(t.raahattu);
        }
        int pudotuksia = 0;
        QList<QUrl> pudotetut;
        const auto pudotettu = [&](const QMimeData &d) {
            ++pudotuksia;
            pudotetut = d.urls();
        };
        QDragEnterEvent tulo(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        EXPECT_EQ(textdrops::filter(&tulo, &alue, pudotettu), t.suodatetaan);
        QDragMoveEvent liike(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, {});
        EXPECT_EQ(textdrops::filter(&liike, &alue, pudotettu), t.suodatetaan);
        QDropEvent pudotus(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, {});
        EXPECT_EQ(textdrops::filter(&pudotus, &alue, pudotettu), t.suodatetaan);
        if (!t.suodatetaan) {
            continue;
        }
        EXPECT_EQ(tulo.isAccepted(), t.otetaan);
        EXPECT_EQ(liike.isAccepted(), t.otetaan);
        EXPECT_EQ(pudotus.isAccepted(), t.otetaan);
        EXPECT_EQ(pudotuksia, 0) << "the drop is taken while the drag still waits for its end";
        QCoreApplication::processEvents();
        EXPECT_EQ(pudotuksia, 1);
        EXPECT_EQ(pudotetut, t.tiedostot);
        EXPECT_EQ(alue.toPlainText(), u"vanha"_s);
    }
    EXPECT_FALSE(putki.waited()) << "the drag waited on the named pipe";
}

// The files a drop leaves are told together: one by its name with what it is under it, several
// with a line each, also one that is text but could not be read.
TEST(TextDrops, TheFilesLeftAreToldInOneMessage)
{
    QList<platform::dialogs::Message> nahdyt;
    platform::dialogs::setHandler([&nahdyt](const platform::dialogs::Message &m) {
        nahdyt << m;
        return platform::dialogs::Button::Action;
    });
    const textdrops::Refused kuva {u"/k/kuva.jpg"_s, u"kuva.jpg"_s, u"”/k/kuva.jpg” ei ole tekstitiedosto."_s};
    const textdrops::Refused lukematon {u"/k/salainen.txt"_s, u"salainen.txt"_s, {}};
    textdrops::tellRefused({}, u"muistioikkuna.kTiedostoaEiVoitu", u"muistioikkuna.kTiedostojaEiVoitu", nullptr);
    EXPECT_TRUE(nahdyt.isEmpty());
    textdrops::tellRefused({kuva}, u"muistioikkuna.kTiedostoaEiVoitu", u"muistioikkuna.kTiedostojaEiVoitu", nullptr);
    ASSERT_EQ(nahdyt.size(), 1);
    EXPECT_EQ(nahdyt.last().text, u"Tiedostoa kuva.jpg ei voitu lukea. Teksti säilyy ennallaan."_s);
    EXPECT_EQ(nahdyt.last().explanation, kuva.why);
    textdrops::tellRefused({kuva, lukematon}, u"muistioikkuna.kTiedostoaEiVoitu", u"muistioikkuna.kTiedostojaEiVoitu", nullptr);
    ASSERT_EQ(nahdyt.size(), 2);
    EXPECT_EQ(nahdyt.last().text, u"Näitä tiedostoja ei voitu lukea, eivätkä ne muuttaneet tekstiä:"_s);
    EXPECT_EQ(nahdyt.last().explanation, kuva.why + u"\nTiedostoa ”/k/salainen.txt” ei voitu lukea."_s);
    platform::dialogs::setHandler({});
}

// A drop's empty file gives the drag's own text in its place, unless that text only names the
// drag's files (as a file manager's does, by address or path, a line each); a file with text keeps
// its own.
TEST(TextDrops, AnEmptyFileGivesTheDragsOwnText)
{
    const QString tyhja = testing_support::fileInHome(u"tyhja.txt"_s, "");
    const QString taysi = testing_support::fileInHome(u"taysi.txt"_s, "oma");
    const QUrl tyhjaOsoite = QUrl::fromLocalFile(tyhja);
    struct Tapaus {
        const char *nimi;
        QList<QUrl> tiedostot;
        QString raahattu; // none: the drag has no text
        QList<QString> tekstit;
    };
    const Tapaus tapaukset[] = {
        {"no text of its own", {tyhjaOsoite}, {}, {QString()}},
        {"its text names the file by address", {tyhjaOsoite}, tyhjaOsoite.toString() + u"\r\n"_s, {QString()}},
        {"its text names the file by path", {tyhjaOsoite}, tyhja, {QString()}},
        {"text of its own", {tyhjaOsoite}, u"raahattu"_s, {u"raahattu"_s}},
        {"text of its own and the file's address", {tyhjaOsoite}, u"raahattu\n"_s + tyhjaOsoite.toString(), {u"raahattu\n"_s + tyhjaOsoite.toString()}},
        {"a file with text and an empty one", {QUrl::fromLocalFile(taysi), tyhjaOsoite}, u"raahattu"_s, {u"oma"_s, u"raahattu"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QMimeData data;
        data.setUrls(t.tiedostot);
        if (!t.raahattu.isEmpty()) {
            data.setText(t.raahattu);
        }
        const textdrops::Read luettu = textdrops::read(data);
        EXPECT_EQ(luettu.texts, t.tekstit);
        EXPECT_TRUE(luettu.refused.isEmpty());
    }
}
