/*
 * Checks the two registered sets of file types, FileTypes and Aanityypit, and what
 * platform::filetypes makes of them: the type of a file name, joined filters, and the lines
 * offered by file dialogs. Look-ups work on the registered types, so the tests build both sets
 * first, and the order of registration decides which type wins a shared extension. The last test
 * compares the types with the desktop entry and the MIME file in the resources directory, which
 * must be edited together with them.
 */
#include "state/filetypes.h"

#include "common/printers.h"
#include "state/aanityypit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using platform::filetypes::typeOf;

namespace
{
// Runs once per test, so several times in one process. Initialize must therefore bear repeated
// calls: the set sizes expected below would fail if each call added the types again.
void rakenna()
{
    FileTypes::Initialize();
    Aanityypit::Initialize();
}
} // namespace

TEST(FileTypes, TheSetInTableOrderWithItsCodes)
{
    rakenna();
    const auto kaikki = FileTypes::pAllFileTypes();
    // This has to stop the test on failure, because first() and last() need a list that is not
    // empty.
    ASSERT_EQ(kaikki.size(), 18);
    EXPECT_EQ(kaikki.first()->Name, u"text/plain"_s);
    EXPECT_EQ(kaikki.last()->Name, u"text/html"_s);
    // Compares pointers: the accessor must hand out the same object each time, not a new one per
    // call.
    EXPECT_EQ(FileTypes::Icaltiedosto(), FileTypes::Icaltiedosto());
    EXPECT_EQ(FileTypes::SpecialAny()->Extensions, QString());
    EXPECT_EQ(FileTypes::SpecialAny()->MacType, u"????"_s);
    EXPECT_EQ(FileTypes::ApplicationMsword()->Extensions, u".doc,.docx"_s);
    EXPECT_EQ(FileTypes::ApplicationMsexcel()->Extensions, u".xls,.xlsx"_s);
    EXPECT_EQ(FileTypes::ApplicationMsexcel()->MacCreator, u"MSWD"_s);
    // The trailing space belongs to the value, which is a four-character code.
    EXPECT_EQ(FileTypes::ApplicationPdf()->MacType, u"PDF "_s);
    // The separator is a semicolon here and a comma in the Word type, so code that splits the
    // extensions has to know both.
    EXPECT_EQ(FileTypes::ImageTiff()->Extensions, u".jfx;.tif;.tiff"_s);
    EXPECT_EQ(FileTypes::Muistiotiedosto()->MacCreator, u"TQan"_s);
    EXPECT_EQ(FileTypes::OrveliaSarjaAjastinExportTiedosto()->UTI, u"com.norrvik.orvelia.sarjaajastinexporttiedosto"_s);
    for (const platform::FileType *tyyppi : kaikki) {
        SCOPED_TRACE(tyyppi->Name.toStdString());
        EXPECT_TRUE(tyyppi->Imported);
        EXPECT_TRUE(tyyppi->MIMEType.isEmpty());
        EXPECT_TRUE(tyyppi->ConformsTo.isEmpty());
    }
}

TEST(FileTypes, FilesReportTheirTypeByName)
{
    rakenna();
    struct Case {
        QString tiedosto;
        QString tyyppi;
    };
    // Only the name is examined, so the files need not exist. Upper and lower case are treated
    // alike, and a name with a missing or unknown extension gives an empty type.
    const Case cases[] = {
        {u"/koti/Juhlat.ics"_s, u"icaltiedosto"_s},
        {u"/koti/JUHLAT.ICS"_s, u"icaltiedosto"_s},
        {u"tehtävälista.thva"_s, u"To-Do List"_s},
        {u"/Applications/Kello.app"_s, u"application/applefile"_s},
        {u"raportti.docx"_s, u"application/msword"_s},
        {u"kuva.jpg"_s, u"image/jpeg"_s}, // the first registered of the types that share it
        {u"kuva.gif"_s, u"montakuvaa"_s},
        {u"herätys.au"_s, u"UnixAudioFile"_s},
        {u"laulu.kar"_s, u"audio/midi"_s},
        {u"elokuva.mqv"_s, u"video/quicktime"_s},
        {u"ilman_paatetta"_s, QString()},
        {u"outo.xyz"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tiedosto.toStdString());
        EXPECT_EQ(typeOf(c.tiedosto), c.tyyppi);
    }
}

TEST(FileTypes, FiltersJoinNamesAndOfferTheirFiles)
{
    rakenna();
    using platform::filetypes::join;
    const QString kuvat = join(join(FileTypes::ImageJpeg()->Name, FileTypes::ImagePng()->Name), FileTypes::ImageTiff()->Name);
    EXPECT_EQ(kuvat, u"image/jpeg;image/png;image/tiff"_s);
    // A filter that already ends in a semicolon does not get a second one.
    EXPECT_EQ(join(u"image/jpeg;"_s, u"image/png"_s), u"image/jpeg;image/png"_s);

    EXPECT_EQ(platform::filetypes::dialogFilter(u"To-Do List"_s), u"To-Do List (*.thva)"_s);
    // Several types give one combined line first and then a line for each. A single type, as
    // above, gets just its own line.
    EXPECT_EQ(platform::filetypes::dialogFilter(u"image/png;image/tiff"_s),
        u"PNG-kuva, TIFF-kuva (*.png *.jfx *.tif *.tiff);;PNG-kuva (*.png);;TIFF-kuva (*.jfx *.tif *.tiff)"_s);
    // The second argument renames the combined line only; the lines of the single types keep their
    // descriptions.
    EXPECT_EQ(platform::filetypes::dialogFilter(u"image/png;image/tiff"_s, u"Kuvat"_s),
        u"Kuvat (*.png *.jfx *.tif *.tiff);;PNG-kuva (*.png);;TIFF-kuva (*.jfx *.tif *.tiff)"_s);
    EXPECT_TRUE(platform::filetypes::accepts(kuvat, u"a.TIF"_s));
    EXPECT_FALSE(platform::filetypes::accepts(kuvat, u"a.gif"_s));
    // The type special/any lets every name through, even one without an extension.
    EXPECT_TRUE(platform::filetypes::accepts(u"application/applefile;special/any;text/html"_s, u"mikä tahansa"_s));
}

TEST(Aanityypit, AllNamesEveryMemberAlsoBeforeTheSetIsBuilt)
{
    // Asked for before rakenna, because the list of names must not depend on the set having been
    // built. Fifteen semicolons separate sixteen names.
    const QString kaikki = Aanityypit::All();
    EXPECT_EQ(kaikki.count(u';'), 15);
    EXPECT_TRUE(kaikki.startsWith(u"audio/aiff;"_s));
    EXPECT_TRUE(kaikki.endsWith(u";montaKuvaa"_s));
    rakenna();
    const auto jasenet = Aanityypit::pAllFileTypes();
    ASSERT_EQ(jasenet.size(), 16);
    QStringList nimet;
    for (const platform::FileType *t : jasenet) {
        nimet << t->Name;
        EXPECT_TRUE(t->UTI.isEmpty());
    }
    // Comparing the joined text also ties the order of All to the order of registration.
    EXPECT_EQ(nimet.join(u';'), kaikki);
    EXPECT_EQ(Aanityypit::AudioWav()->MacType, u".WAV"_s);
    EXPECT_TRUE(Aanityypit::Jpegkuva()->MacType.isEmpty());
    // A sound dialog also offers the three picture kinds.
    EXPECT_TRUE(platform::filetypes::dialogFilter(kaikki).contains(u"*.bmp"_s));
}

// What a file dialog offers reads as Finnish kinds of file, never as the types' own names.
TEST(FileTypes, TheDialogsNameTheirKindsOfFileInFinnish)
{
    rakenna();
    struct Case {
        const char *name;
        const platform::FileType *tyyppi;
        QString rivi;
    };
    // The accessors run while this table is being built, so rakenna has to come before it.
    const Case cases[] = {
        {"a picture of the hour grid", FileTypes::ImageJpeg(), u"JPEG-kuva (*.jfif *.jpe *.jpeg *.jpg)"_s},
        {"the series export", FileTypes::OrveliaSarjaAjastinExportTiedosto(), u"Orvelian ajastussarja (*.saeto)"_s},
        {"a sound", Aanityypit::AudioAiff(), u"AIFF-ääni (*.aiff *.aif *.aifc *.cdda)"_s},
        {"a sound of a second name", Aanityypit::AudioMpeg3(), u"MP3-ääni (*.mp3 *.swa)"_s},
        {"a movie", Aanityypit::VideoQuicktime(), u"QuickTime-elokuva (*.moov *.mov *.qt *.mqv)"_s},
        {"a picture kind of the sound set", Aanityypit::MontaKuvaa(), u"Kuvat (*.jpg *.jpeg *.bmp *.tif *.tiff *.png)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stops before the pointer is followed in the next line.
        ASSERT_NE(c.tyyppi, nullptr);
        EXPECT_EQ(platform::filetypes::dialogFilter(c.tyyppi->Name), c.rivi);
    }

    // The sound choosers: every kind at once first, then each alone, the desktop's Ogg sounds too.
    const QStringList rivit = Aanityypit::aaniSuodatin().split(u";;"_s);
    // One line for all kinds together, sixteen for the members of the set and one for the Ogg
    // sounds make 18.
    ASSERT_EQ(rivit.size(), 18);
    EXPECT_TRUE(rivit.first().startsWith(u"Kaikki tuetut tiedostot (*.aiff "_s)) << rivit.first().toStdString();
    EXPECT_TRUE(rivit.first().endsWith(u" *.png *.oga *.ogg)"_s)) << rivit.first().toStdString();
    EXPECT_EQ(rivit.last(), u"Ogg-ääni (*.oga *.ogg)"_s);
    const auto jasenet = Aanityypit::pAllFileTypes();
    for (const platform::FileType *t : jasenet) {
        SCOPED_TRACE(t->Name.toStdString());
        // The description is what the dialog lines show, so a type without one would leave its
        // kind of file unnamed.
        EXPECT_FALSE(t->Description.isEmpty());
        for (const QString &rivi : rivit) {
            // Each type name is sought in all the lines, the combined one included, so a name such
            // as audio/aiff cannot slip through in another type's line.
            EXPECT_FALSE(rivi.contains(t->Name)) << rivi.toStdString();
        }
    }
}

TEST(FileTypes, DesktopFilesDeclareTheProgramsDocuments)
{
    rakenna();
    // The resources directory is found relative to the test data, three levels up. cleanPath
    // resolves the dots in the text of the path.
    const QString resources = QDir::cleanPath(QStringLiteral(ORVELIA_TEST_DATA_DIR) + u"/../../../resources"_s) + u'/';
    QFile desktop(resources + u"fi.norrvik.Orvelia.desktop"_s);
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    // The program imports iCalendar files given to it; its own documents are its own too.
    EXPECT_TRUE(entry.contains(u"\nMimeType=text/calendar;application/x-orvelia-todo;"_s));
    // The line breaks on both sides make this match a whole line. In a desktop entry %F stands for
    // the list of files to open.
    EXPECT_TRUE(entry.contains(u"\nExec=orvelia %F\n"_s));
    EXPECT_TRUE(entry.contains(u"\nIcon=fi.norrvik.Orvelia\n"_s));

    QFile mime(resources + u"fi.norrvik.Orvelia.xml"_s);
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QString types = QString::fromUtf8(mime.readAll());
    for (const platform::FileType *own : {FileTypes::ToDoList(),
             FileTypes::Muistiotiedosto(),
             FileTypes::OrveliaPaivakirjatiedosto(),
             FileTypes::OrveliaSarjaAjastinTietokanta(),
             FileTypes::OrveliaSarjaAjastinExportTiedosto()}) {
        SCOPED_TRACE(own->Name.toStdString());
        // Only the first extension of each type is looked for. extensionList gives it without the
        // dot, so To-Do List becomes *.thva.
        const QString glob = u"<glob pattern=\"*."_s + own->extensionList().first() + u"\"/>"_s;
        // The icon element must follow the glob on the next line with exactly four spaces before
        // it, so reindenting the MIME file fails the test.
        EXPECT_TRUE(types.contains(glob + u"\n    <icon name=\"fi.norrvik.Orvelia\"/>"_s));
    }
    // Every type the MIME file declares is one the desktop entry names.
    static const QRegularExpression tyyppi(u"<mime-type type=\"([^\"]+)\""_s);
    for (auto osuma = tyyppi.globalMatch(types); osuma.hasNext();) {
        const QString nimi = osuma.next().captured(1);
        // The closing semicolon keeps a type from matching as the mere beginning of a longer name
        // in the entry.
        EXPECT_TRUE(entry.contains(nimi + u';')) << nimi.toStdString();
    }
}
