#include "store/tapahtumavarasto.h"

#include "common/printers.h"
#include "common/wait.h"
#include "common/writegate.h"
#include "fifo.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using store::PaivaTietue;
using store::Tapahtumavarasto;

namespace
{

QString currentPath()
{
    return platform::folders::preferencesFile(Tapahtumavarasto::tiedostonNimi());
}

QString legacyPath()
{
    return platform::folders::preferencesFile(Tapahtumavarasto::vanhanTiedostonNimi());
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(platform::textfile::writeBytes(path, bytes));
}

QByteArray fileBytes(const QString &path)
{
    return platform::textfile::readBytes(path).value_or(QByteArray("<missing>"));
}

PaivaTietue record(const QString &key, const QString &message, const QString &start = QString(), const QString &text = QString())
{
    PaivaTietue t {key, message, {}};
    if (!start.isEmpty()) {
        t.tapahtumat.append({start, text, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-"_s + key + start, QString()});
    }
    return t;
}

} // namespace

TEST(Tapahtumavarasto, FileNames)
{
    EXPECT_EQ(Tapahtumavarasto::tiedostonNimi(), u"Orvelia7PrefPäivittäiset"_s);
    EXPECT_EQ(Tapahtumavarasto::vanhanTiedostonNimi(), u"OrveliaPrefPäivittäiset"_s);
}

TEST(Tapahtumavarasto, NoFileGivesTheEmptyStoreAndWritesNothing)
{
    Tapahtumavarasto s;
    EXPECT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_TRUE(s.onTyhja());
    EXPECT_FALSE(QFile::exists(currentPath()));
}

TEST(Tapahtumavarasto, LegacyFileIsConvertedMergedAndLeftAlone)
{
    const QByteArray legacy = u"20240302¶b¶\r20240301¶a¶\r\n20240301¶¶09:00†X\r"_s.toUtf8();
    writeBytes(legacyPath(), legacy);
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.teksti(), u"20240301¶a¶09:00†X\n20240302¶b¶"_s);
    EXPECT_FALSE(QFile::exists(currentPath()));

    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240303"_s, u"c"_s)));
    EXPECT_EQ(fileBytes(currentPath()), u"20240301¶a¶09:00†X\n20240302¶b¶\n20240303¶c¶"_s.toUtf8());
    EXPECT_EQ(fileBytes(legacyPath()), legacy);
}

// Start-up reads the file ahead on a thread; what it takes must be the file as it stands then.
TEST(Tapahtumavarasto, ReadAheadGivesTheFileAsItStandsWhenTaken)
{
    QFile::remove(legacyPath());
    writeBytes(currentPath(), u"20240302¶b¶\nroskaa\n20240301¶a¶\n"_s.toUtf8());
    Tapahtumavarasto::aloitaEsiluku();
    Tapahtumavarasto ahead;
    ASSERT_TRUE(ahead.luePaivittaisetTiedot());
    Tapahtumavarasto direct;
    ASSERT_TRUE(direct.luePaivittaisetTiedot());
    EXPECT_EQ(ahead.teksti(), u"20240301¶a¶\n20240302¶b¶"_s);
    EXPECT_EQ(ahead.teksti(), direct.teksti());
    EXPECT_EQ(ahead.sivuunJatetyt(), QStringList {u"roskaa"_s});
    // The index made on the reading thread finds the records as one made here does.
    for (const Tapahtumavarasto *s : {&ahead, &direct}) {
        EXPECT_EQ(s->tietue(20240301), u"20240301¶a¶"_s);
        EXPECT_EQ(s->tietue(20240302), u"20240302¶b¶"_s);
        EXPECT_TRUE(s->tietue(20240303).isEmpty());
        EXPECT_EQ(s->mikaTapahtumavarastonKohta(u"2.3.2024"), 2);
    }

    // Changed or removed after the read ahead has (very likely) ended.
    const auto afterReadAhead = [](const std::function<void()> &change) {
        Tapahtumavarasto::aloitaEsiluku();
        QThread::msleep(200);
        change();
        auto s = std::make_unique<Tapahtumavarasto>();
        EXPECT_TRUE(s->luePaivittaisetTiedot());
        return s;
    };
    EXPECT_EQ(afterReadAhead([] {
        writeBytes(currentPath(), u"20250101¶uusi¶\n"_s.toUtf8());
    })->teksti(),
        u"20250101¶uusi¶"_s);
    EXPECT_TRUE(afterReadAhead([] {
        QFile::remove(currentPath());
    })->onTyhja());
    EXPECT_EQ(afterReadAhead([] {
        writeBytes(legacyPath(), u"20200101¶vanha¶"_s.toUtf8());
    })->teksti(),
        u"20200101¶vanha¶"_s);
}

TEST(Tapahtumavarasto, CurrentFileWinsOverLegacy)
{
    writeBytes(legacyPath(), u"20240101¶old¶"_s.toUtf8());
    writeBytes(currentPath(), u"20240202¶new¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.teksti(), u"20240202¶new¶"_s);
}

TEST(Tapahtumavarasto, ReadingDropsLeadingLineEndsAndByteOrderMark)
{
    struct Case {
        const char *name;
        QByteArray file;
        QString text;
    };
    const Case cases[] = {
        {"two leading CRs", u"\r\r20240301¶a¶x\r\n20240302¶b¶"_s.toUtf8(), u"20240301¶a¶x\n20240302¶b¶"_s},
        {"byte-order mark", QByteArray("\xEF\xBB\xBF") + u"20240301¶a¶"_s.toUtf8(), u"20240301¶a¶"_s},
        // A file pasted together from two keeps the second one's mark at a line's start.
        {"byte-order mark inside", u"20240301¶a¶\n"_s.toUtf8() + QByteArray("\xEF\xBB\xBF") + u"20240302¶b¶"_s.toUtf8(), u"20240301¶a¶\n20240302¶b¶"_s},
        {"unsorted with repeats", u"20240302¶b¶\n20240301¶a¶\n20240302¶b¶\n"_s.toUtf8(), u"20240301¶a¶\n20240302¶b¶"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), c.file);
        Tapahtumavarasto s;
        ASSERT_TRUE(s.luePaivittaisetTiedot());
        EXPECT_EQ(s.teksti(), c.text);
        EXPECT_EQ(fileBytes(currentPath()), c.file) << "reading writes nothing";
    }
}

// A line ends at CR LF, LF or CR in the current file as in the older one; no CR is left in a
// record, where it would read as an empty event.
TEST(Tapahtumavarasto, LineEndsReadAlike)
{
    const QString lf = u"roskaa\n20240301¶a¶09:00†X†0†0†0†PT1H†id-1†\n‡10:00†Y†0†0†0†PT1H†id-2†\n20240302¶b¶\n"_s;
    struct Case {
        const char *name;
        QString lineEnd;
    };
    const Case cases[] = {
        {"LF", u"\n"_s},
        {"CR LF", u"\r\n"_s},
        {"CR", u"\r"_s},
        {"LF CR", u"\n\r"_s},
    };
    for (const bool legacy : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (legacy ? " in the older file" : ""));
            QFile::remove(currentPath());
            QFile::remove(legacyPath());
            writeBytes(legacy ? legacyPath() : currentPath(), QString(lf).replace(u'\n', c.lineEnd).toUtf8());
            Tapahtumavarasto s;
            ASSERT_TRUE(s.luePaivittaisetTiedot());
            EXPECT_EQ(s.teksti(), u"20240301¶a¶09:00†X†0†0†0†PT1H†id-1†‡10:00†Y†0†0†0†PT1H†id-2†\n20240302¶b¶"_s);
            EXPECT_EQ(s.sivuunJatetyt(), QStringList {u"roskaa"_s});
            EXPECT_EQ(s.purettuTietue(platform::Date(2024, 3, 1)).tapahtumat.size(), 2);

            ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240303"_s, u"c"_s)));
            EXPECT_EQ(fileBytes(currentPath()), u"roskaa\n20240301¶a¶09:00†X†0†0†0†PT1H†id-1†‡10:00†Y†0†0†0†PT1H†id-2†\n20240302¶b¶\n20240303¶c¶"_s.toUtf8());
        }
    }
}

// Bytes that are not UTF-8, here Latin-1 letters and a stray byte, are written back as they were:
// a save after an edit changes the edited record alone.
TEST(Tapahtumavarasto, BytesThatAreNotUtf8AreKept)
{
    const QByteArray header = "sekalaista \xFF\n";
    const QByteArray first = u"20240301¶a¶"_s.toUtf8();
    const QByteArray damaged = "20240302\xC2\xB6p\xE4iv\xE4\xC2\xB6";
    const QByteArray third = u"20240303¶c¶"_s.toUtf8();
    const QByteArray damagedEvent = u"20240304¶¶09:00†k@r†0†0†0†PT1H†id†"_s.toUtf8().replace("@", "\xF6\xF6");
    const auto file = [&](const QByteArray &edited) -> QByteArray {
        return header + first + '\n' + damaged + '\n' + edited + '\n' + damagedEvent;
    };
    writeBytes(currentPath(), file(third));
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.tietueidenMaara(), 4);
    EXPECT_EQ(s.paivanTietue(platform::Date(2024, 3, 2)), u"20240302¶p\uFFFDiv\uFFFD¶"_s);
    EXPECT_EQ(s.sivuunJatetyt(), QStringList {u"sekalaista \uFFFD"_s});

    ASSERT_TRUE(s.paivitaTapahtumaRivi(record(u"20240303"_s, u"C"_s)));
    EXPECT_EQ(fileBytes(currentPath()), file(u"20240303¶C¶"_s.toUtf8()));

    // Read again, the same; the edited damaged record is written as it now reads.
    Tapahtumavarasto again;
    ASSERT_TRUE(again.luePaivittaisetTiedot());
    ASSERT_TRUE(again.paivitaTapahtumaRivi(record(u"20240302"_s, u"päivä"_s)));
    EXPECT_EQ(fileBytes(currentPath()), header + first + '\n' + u"20240302¶päivä¶"_s.toUtf8() + '\n' + u"20240303¶C¶"_s.toUtf8() + '\n' + damagedEvent);
}

// A damaged line that would merge with another line of its date cannot be written back as it was:
// it is set aside whole, as is one that needs merging of its own.
TEST(Tapahtumavarasto, DamagedLinesThatWouldMergeAreSetAside)
{
    const QByteArray withTwin = "20240302\xC2\xB6p\xE4iv\xE4\xC2\xB6";
    const QByteArray unclosed = "20240305\xC2\xB6\xE4";
    writeBytes(currentPath(), withTwin + '\n' + u"20240302¶toinen¶\n"_s.toUtf8() + unclosed);
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.teksti(), u"20240302¶toinen¶"_s);
    ASSERT_TRUE(s.poistaTapahtumamerkinta(u"20240302"));
    EXPECT_EQ(fileBytes(currentPath()), withTwin + '\n' + unclosed);
}

// Every line set aside comes back, repeats included, in the order read.
TEST(Tapahtumavarasto, IdenticalSetAsideLinesAllComeBack)
{
    writeBytes(currentPath(), u"roskaa\nroskaa\n20240301¶a¶\nroskaa\nmuuta\nroskaa"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.sivuunJatetyt(), (QStringList {u"roskaa"_s, u"roskaa"_s, u"roskaa"_s, u"muuta"_s, u"roskaa"_s}));
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(u"roskaa\n20240302¶b¶"_s));
    EXPECT_EQ(fileBytes(currentPath()), u"roskaa\nroskaa\nroskaa\nmuuta\nroskaa\nroskaa\n20240301¶a¶\n20240302¶b¶"_s.toUtf8());
}

TEST(Tapahtumavarasto, FindsRecordsByDate)
{
    writeBytes(currentPath(), u"20231231¶x¶\n20240105¶Buy flowers¶\n20240106¶y¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());

    struct Case {
        const char *name;
        QString dateText;
        qint64 line;
    };
    const Case cases[] = {
        {"full year", u"5.1.2024"_s, 2},
        {"two-digit year adds 2000", u"5.1.24"_s, 2},
        {"first line", u"31.12.2023"_s, 1},
        {"no record", u"7.1.2024"_s, 0},
        {"not a date", u"abc"_s, 0},
        {"two fields", u"31.2"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.mikaTapahtumavarastonKohta(c.dateText), c.line);
    }
    EXPECT_EQ(s.rivi(2), u"20240105¶Buy flowers¶"_s);
    EXPECT_EQ(s.rivi(0), QString());
    EXPECT_EQ(s.rivi(4), QString());
    EXPECT_EQ(s.tietue(20240106).toString(), u"20240106¶y¶"_s);
    EXPECT_TRUE(s.tietue(20240107).isEmpty());
    EXPECT_EQ(s.paivanTietue(platform::Date(2023, 12, 31)), u"20231231¶x¶"_s);
    EXPECT_EQ(s.purettuTietue(platform::Date(2024, 1, 5)).viesti, u"Buy flowers"_s);
    EXPECT_EQ(s.purettuTietue(platform::Date(2024, 1, 7)), (PaivaTietue {u"20240107"_s, {}, {}}));
    EXPECT_EQ(s.tietueetValilta(20240101, 20240106).size(), 2);
    EXPECT_EQ(s.palautaTapahtumaTekstina(u"5.1.2024"), u"05.01.2024\nBuy flowers\n"_s);
    EXPECT_EQ(s.palautaTapahtumaTekstina(u"7.1.2024"), QString());

    Tapahtumavarasto empty;
    EXPECT_EQ(empty.mikaTapahtumavarastonKohta(u"5.1.2024"), 0);
}

TEST(Tapahtumavarasto, AddingKeepsOneSortedLinePerDate)
{
    Tapahtumavarasto s;
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240305"_s, QString(), u"09:00"_s, u"Run"_s)));
    const QString first = u"20240305¶¶09:00†Run†0†0†0†PT1H†id-2024030509:00†"_s;
    EXPECT_EQ(s.teksti(), first);
    EXPECT_EQ(fileBytes(currentPath()), first.toUtf8());

    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240302"_s, u"Sauna"_s)));
    EXPECT_EQ(s.teksti(), u"20240302¶Sauna¶\n"_s + first);

    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240305"_s, QString(), u"08:00"_s, u"Gym"_s)));
    EXPECT_EQ(s.tietueidenMaara(), 2);
    EXPECT_EQ(s.purettuTietue(platform::Date(2024, 3, 5)).tapahtumat.size(), 2);

    const QString before = s.teksti();
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(QString()));
    EXPECT_EQ(s.teksti(), before);
    EXPECT_EQ(fileBytes(currentPath()), before.toUtf8());
    EXPECT_FALSE(fileBytes(currentPath()).endsWith('\n'));
}

TEST(Tapahtumavarasto, ReplacingFindsTheRecordByItsDate)
{
    Tapahtumavarasto s;
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(u"20240301¶a¶\n20240302¶b¶\n20240303¶c¶"_s));

    ASSERT_TRUE(s.paivitaTapahtumaRivi(record(u"20240302"_s, u"B"_s)));
    EXPECT_EQ(s.teksti(), u"20240301¶a¶\n20240302¶B¶\n20240303¶c¶"_s);

    // A line added before it moves every later line; the record is still found by its key.
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240228"_s, u"z"_s)));
    ASSERT_TRUE(s.paivitaTapahtumaRivi(record(u"20240303"_s, u"C"_s)));
    EXPECT_EQ(s.paivanTietue(platform::Date(2024, 3, 3)), u"20240303¶C¶"_s);

    ASSERT_TRUE(s.paivitaTapahtumaRivi(record(u"20240302"_s, QString())));
    EXPECT_EQ(s.teksti(), u"20240228¶z¶\n20240301¶a¶\n20240303¶C¶"_s);
    EXPECT_EQ(fileBytes(currentPath()), s.teksti().toUtf8());

    // Moved to a date with a record of its own: both merge there.
    ASSERT_TRUE(s.paivitaTapahtumaRivi(u"20240303", record(u"20240301"_s, u"moved"_s)));
    EXPECT_EQ(s.teksti(), u"20240228¶z¶\n20240301¶a\\n moved¶"_s);
}

TEST(Tapahtumavarasto, RemovingADate)
{
    Tapahtumavarasto s;
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s)));
    ASSERT_TRUE(s.poistaTapahtumamerkinta(u"20240309"));
    EXPECT_EQ(s.teksti(), u"20240301¶a¶"_s);
    ASSERT_TRUE(s.poistaTapahtumamerkinta(u"20240301"));
    EXPECT_TRUE(s.onTyhja());
    EXPECT_EQ(fileBytes(currentPath()), QByteArray());
}

TEST(Tapahtumavarasto, RemovingOlderRecords)
{
    struct Case {
        const char *name;
        QStringList keys;
        quint32 before;
        QStringList kept;
    };
    const Case cases[] = {
        {"older go, the day itself and later stay", {u"20261130"_s, u"20261215"_s, u"20261216"_s, u"20270101"_s}, 20261216, {u"20261216"_s, u"20270101"_s}},
        {"December of the year before, on 1 January", {u"20261231"_s, u"20270101"_s}, 20270101, {u"20270101"_s}},
        {"all older", {u"20200101"_s, u"20210101"_s}, 20261216, {}},
        {"none older", {u"20261216"_s, u"20261217"_s}, 20261216, {u"20261216"_s, u"20261217"_s}},
        {"empty store", {}, 20261216, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(currentPath());
        Tapahtumavarasto s;
        for (const QString &key : c.keys) {
            ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(key, u"viesti "_s + key)));
        }
        ASSERT_TRUE(s.poistaVanhemmat(c.before));
        QStringList kept;
        for (qint64 n = 1; n <= s.tietueidenMaara(); ++n) {
            kept.append(s.rivi(n).left(8));
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(QString::fromUtf8(fileBytes(currentPath())), s.teksti());
    }
}

TEST(Tapahtumavarasto, RemovingOlderRecordsKeepsLinesSetAside)
{
    writeBytes(currentPath(), u"20200101¶vanha¶\nkeskeneräinen rivi\n20300101¶uusi¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    ASSERT_TRUE(s.poistaVanhemmat(20261216));
    EXPECT_EQ(s.teksti(), u"20300101¶uusi¶"_s);
    EXPECT_EQ(s.sivuunJatetyt(), QStringList {u"keskeneräinen rivi"_s});
}

// No field can forge a record of another date.
TEST(Tapahtumavarasto, FieldsCannotForgeRecords)
{
    Tapahtumavarasto s;
    PaivaTietue t = record(u"20240301"_s, u"hello\n20991231¶forged¶"_s, u"09:00"_s, u"x‡23:00†forged"_s);
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(t));
    EXPECT_EQ(s.tietueidenMaara(), 1);
    EXPECT_TRUE(s.tietue(20991231).isEmpty());
    EXPECT_EQ(s.purettuTietue(platform::Date(2024, 3, 1)).tapahtumat.size(), 1);
}

TEST(Tapahtumavarasto, MalformedLinesAreSetAsideAndKept)
{
    // A stray entry line at the very start belongs to no date.
    writeBytes(currentPath(), u"‡09:00†stray†0†0†0††id-x†\n20240301¶a¶\n\r\rgarbage line\n2024031¶short key¶\n20240302 no pilcrow\n   \n"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.teksti(), u"20240301¶a¶"_s);
    EXPECT_EQ(s.sivuunJatetyt(), (QStringList {u"‡09:00†stray†0†0†0††id-x†"_s, u"garbage line"_s, u"2024031¶short key¶"_s, u"20240302 no pilcrow"_s}));

    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(u"bad added line\n20240303¶c¶"_s));
    EXPECT_EQ(s.teksti(), u"20240301¶a¶\n20240303¶c¶"_s);
    // Written before the records, so that reading the file again attaches nothing to them.
    EXPECT_EQ(fileBytes(currentPath()),
        u"‡09:00†stray†0†0†0††id-x†\ngarbage line\n2024031¶short key¶\n20240302 no pilcrow\nbad added line\n20240301¶a¶\n20240303¶c¶"_s.toUtf8());

    Tapahtumavarasto again;
    ASSERT_TRUE(again.luePaivittaisetTiedot());
    EXPECT_EQ(again.teksti(), s.teksti());
    EXPECT_EQ(again.sivuunJatetyt(), s.sivuunJatetyt());
}

// A store file that is there but cannot be read is never replaced by a near-empty store.
TEST(Tapahtumavarasto, UnreadableFileIsNeverOverwritten)
{
    ASSERT_TRUE(QDir().mkpath(currentPath()));
    Tapahtumavarasto s;
    EXPECT_FALSE(s.luePaivittaisetTiedot());
    EXPECT_TRUE(s.onTyhja());
    EXPECT_FALSE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s)));
    EXPECT_EQ(s.teksti(), u"20240301¶a¶"_s);
    EXPECT_TRUE(QFileInfo(currentPath()).isDir());
}

// A FIFO at the store's path is not waited on: it reads as a file that cannot be read.
TEST(Tapahtumavarasto, FifoIsNotWaitedOnNorReplaced)
{
    FifoGuard fifo(currentPath());
    ASSERT_TRUE(fifo.made());
    Tapahtumavarasto s;
    EXPECT_FALSE(s.luePaivittaisetTiedot());
    EXPECT_FALSE(fifo.finish()) << "the store waited on the FIFO";
    EXPECT_FALSE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s)));
    struct stat info {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(currentPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(Tapahtumavarasto, FailedWriteKeepsTheChangeInMemory)
{
    Tapahtumavarasto s;
    ASSERT_TRUE(QDir().mkpath(currentPath()));
    s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s));
    EXPECT_FALSE(s.odotaTallennus());
    EXPECT_EQ(s.teksti(), u"20240301¶a¶"_s);
}

// The file is written off the caller's thread: a failure comes back through the event loop,
// once for the write that failed, after the change was announced.
TEST(Tapahtumavarasto, AFailedWriteIsReportedOnceThroughTheEventLoop)
{
    ASSERT_TRUE(QDir().mkpath(currentPath()));
    Tapahtumavarasto s;
    QStringList events;
    QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&events] {
        events << u"muuttui"_s;
    });
    QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&events](const QString &polku) {
        events << polku;
    });
    {
        testing_support::WriteGate gate(platform::folders::preferencesFile(u"portti"_s));
        // The second change takes the place of the first one's write, which still waits.
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s)));
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240302"_s, u"b"_s)));
    }
    EXPECT_TRUE(testing_support::waitFor([&events] {
        return events.size() == 3;
    }));
    testing_support::spin(50);
    EXPECT_EQ(events, (QStringList {u"muuttui"_s, u"muuttui"_s, currentPath()}));
    EXPECT_TRUE(s.odotaTallennus()) << "nothing is left to report";
    EXPECT_EQ(s.teksti(), u"20240301¶a¶\n20240302¶b¶"_s);
}

// A store that goes (the program quits) first waits for its write.
TEST(Tapahtumavarasto, AStoreBeingDestroyedWaitsForItsWrite)
{
    using namespace std::chrono_literals;
    testing_support::WriteGate gate(platform::folders::preferencesFile(u"portti"_s));
    {
        Tapahtumavarasto s;
        s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s));
        gate.openAfter(100ms);
    }
    // Read past platform::textfile, which would wait by itself.
    QFile file(currentPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("20240301¶a¶"));
}

// The compare window's save: the new text is the whole store, written and announced once.
TEST(Tapahtumavarasto, ReplacingTheWholeStoreIsOneChange)
{
    writeBytes(currentPath(), "20240301¶vanha¶\nei tietue\n20240305¶pois¶");
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    int changed = 0;
    QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&changed] {
        ++changed;
    });
    ASSERT_TRUE(s.korvaaKaikki(u"20240302¶b¶\n20240301¶a¶\n20240301¶¶10:00†x†0†0†0†PT1H†id†"_s));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(s.teksti(), u"20240301¶a¶10:00†x†0†0†0†PT1H†id†\n20240302¶b¶"_s);
    EXPECT_EQ(fileBytes(currentPath()), s.teksti().toUtf8());
    EXPECT_TRUE(s.sivuunJatetyt().isEmpty());
    EXPECT_EQ(s.tietue(20240305), QStringView());
}

// The compare window's store save: the records of several dates replaced and one removed in one
// change; the other records, a damaged one and the lines set aside stay byte for byte.
TEST(Tapahtumavarasto, ReplacingSomeDatesIsOneChangeThatLeavesTheOthers)
{
    const QByteArray damaged = "20240302\xC2\xB6p\xE4iv\xE4\xC2\xB6";
    writeBytes(currentPath(), "ei tietue\n" + u"20240301¶vanha¶\n"_s.toUtf8() + damaged + u"\n20240303¶c¶\n20240305¶pois¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    int changed = 0;
    QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&changed] {
        ++changed;
    });
    ASSERT_TRUE(s.korvaaTietueet({record(u"20240303"_s, u"C"_s, u"09:00"_s, u"x"_s), PaivaTietue {u"20240305"_s, {}, {}}, record(u"20240304"_s, u"uusi"_s)}));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(fileBytes(currentPath()),
        "ei tietue\n" + u"20240301¶vanha¶\n"_s.toUtf8() + damaged + u"\n20240303¶C¶09:00†x†0†0†0†PT1H†id-2024030309:00†\n20240304¶uusi¶"_s.toUtf8());
    EXPECT_EQ(s.muuttuneetAvaimet(), (std::optional<std::vector<quint32>> {{20240303, 20240304, 20240305}}));

    ASSERT_TRUE(s.korvaaTietueet({}));
    EXPECT_EQ(changed, 1) << "no records, no change";
}

// A change carries the index of the untouched records over: every record is found by its key
// and its line number after any kind of change, at the start, the middle and the end.
TEST(Tapahtumavarasto, RecordsAreFoundAfterEveryKindOfChange)
{
    Tapahtumavarasto s;
    ASSERT_TRUE(s.korvaaKaikki(u"20240303¶c¶\n20240305¶e¶\n20240307¶g¶\n20240309¶i¶"_s));
    struct Muutos {
        const char *name;
        std::function<void()> tee;
    };
    const Muutos muutokset[] = {
        {"a new first date",
            [&s] {
                s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s));
            }},
        {"a new last date",
            [&s] {
                s.sijoitaTapahtumatekstiVarastoon(record(u"20240311"_s, u"k"_s));
            }},
        {"new dates between",
            [&s] {
                s.sijoitaTapahtumatekstiVarastoon(u"20240304¶d¶\n20240308¶h¶"_s);
            }},
        {"a record grown in the middle",
            [&s] {
                s.sijoitaTapahtumatekstiVarastoon(record(u"20240305"_s, QString(), u"10:00"_s, u"pitkä tapahtuma"_s));
            }},
        {"a record shortened",
            [&s] {
                s.paivitaTapahtumaRivi(record(u"20240307"_s, u"G"_s));
            }},
        {"the first removed",
            [&s] {
                s.poistaTapahtumamerkinta(u"20240301");
            }},
        {"the last removed",
            [&s] {
                s.poistaTapahtumamerkinta(u"20240311");
            }},
        {"a record moved past others",
            [&s] {
                s.paivitaTapahtumaRivi(u"20240303", record(u"20240310"_s, u"c"_s));
            }},
        {"nothing there removed",
            [&s] {
                s.poistaTapahtumamerkinta(u"20240306");
            }},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.name);
        m.tee();
        const QStringList rivit = s.teksti().split(u'\n');
        ASSERT_EQ(s.tietueidenMaara(), rivit.size());
        QStringList valilta;
        for (const QStringView t : s.tietueetValilta(0, 99999999)) {
            valilta << t.toString();
        }
        EXPECT_EQ(valilta, rivit);
        for (qsizetype n = 0; n < rivit.size(); ++n) {
            const QString &rivi = rivit.at(n);
            EXPECT_EQ(s.rivi(n + 1), rivi);
            EXPECT_EQ(s.tietue(rivi.left(8).toUInt()), rivi);
        }
    }
}

TEST(Tapahtumavarasto, EveryChangeIsAnnounced)
{
    Tapahtumavarasto s;
    int changed = 0;
    QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&changed] {
        ++changed;
    });
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s)));
    ASSERT_TRUE(s.paivitaTapahtumaRivi(record(u"20240301"_s, u"b"_s)));
    ASSERT_TRUE(s.poistaTapahtumamerkinta(u"20240301"));
    EXPECT_EQ(changed, 3);
}

// After any sequence of changes every record is found by its date and the text is in normal form.
TEST(Tapahtumavarasto, IndexFollowsEveryChange)
{
    Tapahtumavarasto s;
    QMap<quint32, QString> expected;
    QRandomGenerator random(20240305);
    for (int step = 0; step < 120; ++step) {
        const QDate day = QDate(2024, 1, 1).addDays(random.bounded(40));
        const QString key = store::paivaAvain(platform::Date(day));
        const quint32 number = key.toUInt();
        const int action = random.bounded(3);
        if (action == 0) {
            const QString message = u"m"_s + QString::number(step);
            ASSERT_TRUE(s.paivitaTapahtumaRivi(record(key, message)));
            expected[number] = key + u"¶"_s + message + u"¶"_s;
        } else if (action == 1) {
            ASSERT_TRUE(s.poistaTapahtumamerkinta(key));
            expected.remove(number);
        } else if (!expected.contains(number)) {
            ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(key, u"new"_s)));
            expected[number] = key + u"¶new¶"_s;
        }
        ASSERT_EQ(s.tietueidenMaara(), expected.size());
    }
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_EQ(s.tietue(it.key()).toString(), it.value());
        lines.append(it.value());
    }
    EXPECT_EQ(s.teksti(), lines.join(u'\n'));
}
