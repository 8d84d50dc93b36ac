#include "store/tapahtumavarasto.h"

#include "common/fifo.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "common/wait.h"
#include "common/writegate.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>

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

// Start-up reads the first dates and then the rest on a thread; what the store ends with must be
// the file as it stands when the rest is read, as a read of the whole file gives it.
TEST(Tapahtumavarasto, TheRestReadLaterGivesTheFileAsItStandsThen)
{
    QFile::remove(legacyPath());
    writeBytes(currentPath(), u"20240301¶a¶\n20240302¶b¶\n20240303¶c¶\n"_s.toUtf8());
    Tapahtumavarasto first;
    ASSERT_TRUE(first.lueAluksi(20240302, 20240302, 0));
    EXPECT_FALSE(first.onKokonainen());
    first.lueLoputTaustalla();
    ASSERT_TRUE(testing_support::waitFor([&first] {
        return first.onKokonainen();
    }));
    Tapahtumavarasto direct;
    ASSERT_TRUE(direct.luePaivittaisetTiedot());
    EXPECT_EQ(first.teksti(), u"20240301¶a¶\n20240302¶b¶\n20240303¶c¶"_s);
    EXPECT_EQ(first.teksti(), direct.teksti());
    // The index made on the reading thread finds the records as one made here does.
    for (const Tapahtumavarasto *s : {&first, &direct}) {
        EXPECT_EQ(s->tietue(20240301), u"20240301¶a¶"_s);
        EXPECT_EQ(s->tietue(20240302), u"20240302¶b¶"_s);
        EXPECT_TRUE(s->tietue(20240304).isEmpty());
        EXPECT_EQ(s->mikaTapahtumavarastonKohta(u"2.3.2024"), 2);
    }

    // Changed, removed or replaced by the older file between the first dates and the rest.
    const auto changedBetween = [](const std::function<void()> &change) {
        writeBytes(currentPath(), u"20240301¶a¶\n20240302¶b¶\n20240303¶c¶\n"_s.toUtf8());
        auto s = std::make_unique<Tapahtumavarasto>();
        EXPECT_TRUE(s->lueAluksi(20240302, 20240302, 0));
        EXPECT_FALSE(s->onKokonainen());
        change();
        s->lueLoput();
        EXPECT_TRUE(s->onKokonainen());
        return s;
    };
    const auto changed = changedBetween([] {
        writeBytes(currentPath(), u"20240302¶uusi¶\n20250101¶b¶\n"_s.toUtf8());
    });
    EXPECT_EQ(changed->teksti(), u"20240302¶uusi¶\n20250101¶b¶"_s);
    EXPECT_EQ(changed->muuttuneetAvaimet(), std::vector<quint32> {20240302});
    const auto removed = changedBetween([] {
        QFile::remove(currentPath());
    });
    EXPECT_TRUE(removed->onTyhja());
    EXPECT_FALSE(removed->muuttuneetAvaimet());
    const auto legacy = changedBetween([] {
        QFile::remove(currentPath());
        writeBytes(legacyPath(), u"20200101¶vanha¶"_s.toUtf8());
    });
    EXPECT_EQ(legacy->teksti(), u"20200101¶vanha¶"_s);
    QFile::remove(legacyPath());
}

// Only a file at the older name is the older store: a named pipe, a socket, a device or a folder
// another program put there holds no events, and is left as it stands while the store reads as
// empty and its changes go into the current file, as where nothing stands there. Nothing waits.
TEST(Tapahtumavarasto, SomethingOtherThanAFileAtTheLegacyNameIsNoLegacyFile)
{
    for (const NotAFileKind &k : notAFileKinds) {
        SCOPED_TRACE(k.name);
        NotAFile jotain(legacyPath(), k.kind);
        if (!jotain.made()) {
            continue;
        }
        EXPECT_EQ(Tapahtumavarasto::luettavaTiedosto(), currentPath());
        Tapahtumavarasto s;
        ASSERT_TRUE(s.luePaivittaisetTiedot());
        EXPECT_TRUE(s.onTyhja());
        ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240303"_s, u"c"_s)));
        EXPECT_EQ(fileBytes(currentPath()), u"20240303¶c¶"_s.toUtf8());
        EXPECT_FALSE(QFileInfo(legacyPath()).isFile());
        EXPECT_FALSE(jotain.waited());
        QFile::remove(currentPath());
    }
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

// A line ends at CR LF, LF, CR or LF CR in the current file as in the older one: a CR before a
// record, an LF or the end of the text ends a line, since no field holds "¶". No CR is left in a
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
// In the current file a CR that ends no line is the text's own: it stays in the day message or
// the entry it stands in, whether the file is read whole or its first dates alone, and is written
// back; only the CRs that open the file go, and those before eight digits that end a day message
// are its line breaks. In the older file every CR ends a line.
TEST(Tapahtumavarasto, ACrInsideATextStaysInTheCurrentFile)
{
    struct Case {
        const char *name;
        QByteArray file;
        bool legacy;
        QString record; // of 2.5.2026
        QStringList aside;
    };
    const Case cases[] = {
        {"in a day message", u"\r\r20260502¶Eka\rToka¶"_s.toUtf8(), false, u"20260502¶Eka\rToka¶"_s, {}},
        {"in an entry's description",
            u"20260502¶¶09:00†A†0†0†0†PT1H†id†rivi\ryksi\n20260503¶b¶"_s.toUtf8(),
            false,
            u"20260502¶¶09:00†A†0†0†0†PT1H†id†rivi\ryksi"_s,
            {}},
        {"before a date that is no record", u"20260502¶Soita\r2026¶"_s.toUtf8(), false, u"20260502¶Soita\r2026¶"_s, {}},
        // Closed by "¶", it would read as a line end before a record of those digits.
        {"before eight digits that end a day message, as a line break", u"20260502¶Soita\r20260503"_s.toUtf8(), false, u"20260502¶Soita\\n20260503¶"_s, {}},
        {"in the older file it ends a line", u"\r\r20260502¶Eka\rToka¶"_s.toUtf8(), true, u"20260502¶Eka¶"_s, {u"Toka¶"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(currentPath());
        QFile::remove(legacyPath());
        writeBytes(c.legacy ? legacyPath() : currentPath(), c.file);
        Tapahtumavarasto s;
        ASSERT_TRUE(s.luePaivittaisetTiedot());
        EXPECT_EQ(s.tietue(20260502), c.record);
        EXPECT_EQ(s.sivuunJatetyt(), c.aside);
        Tapahtumavarasto first;
        ASSERT_TRUE(first.lueAluksi(20260502, 20260502, 0));
        EXPECT_EQ(first.tietue(20260502), c.record) << "the first dates alone";

        ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20260504"_s, u"d"_s)));
        ASSERT_TRUE(s.odotaTallennus());
        EXPECT_TRUE(fileBytes(currentPath()).contains(QByteArray(c.record.toUtf8() + '\n')));
        Tapahtumavarasto again;
        ASSERT_TRUE(again.luePaivittaisetTiedot());
        EXPECT_EQ(again.tietue(20260502), c.record);
    }
    QFile::remove(legacyPath());
}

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

// One event (the same start, text, reminder, length and identifier) added again with another
// description, as a calendar file imported twice gives it, stays one entry, shown and exported once.
TEST(Tapahtumavarasto, AnEventAddedAgainWithAnotherDescriptionStaysOneEntry)
{
    const auto event = [](const QString &description) {
        PaivaTietue t {u"20240305"_s, QString(), {}};
        t.tapahtumat.append({u"09:00"_s, u"Hammaslääkäri"_s, u"1"_s, u"0"_s, u"15"_s, u"PT1H"_s, u"uid-1"_s, description});
        return t;
    };
    Tapahtumavarasto s;
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(event(u"vanha kuvaus"_s)));
    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(event(u"Kortti mukaan"_s)));
    const QList<store::TapahtumaMerkinta> entries = s.purettuTietue(platform::Date(2024, 3, 5)).tapahtumat;
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].kuvaus, u"Kortti mukaan"_s) << "the one that sorts first";
    ASSERT_TRUE(s.odotaTallennus());
    EXPECT_EQ(fileBytes(currentPath()), u"20240305¶¶09:00†Hammaslääkäri†1†0†15†PT1H†uid-1†Kortti mukaan"_s.toUtf8());
}

// An event whose text is empty, as the calendar import gives one without a title, is an event
// like any other: written, it reads back from the file with every field, whether the whole file
// or only its date is read, and it merges with no other entry of its date, nor one with it.
TEST(Tapahtumavarasto, AnEventWithAnEmptyTextReadsBackAsWritten)
{
    using store::TapahtumaMerkinta;
    const TapahtumaMerkinta nimeton {u"10:00"_s, QString(), u"1"_s, u"1"_s, u"15"_s, u"PT01H30"_s, u"nimeton-2024"_s, u"Asialista\nja muistio"_s};
    const TapahtumaMerkinta toinen {u"10:00"_s, QString(), u"1"_s, u"1"_s, u"15"_s, u"PT01H30"_s, u"toinen-2024"_s, u"Asialista\nja muistio"_s};
    const TapahtumaMerkinta nimetty {u"10:00"_s, u"Kokous"_s, u"1"_s, u"1"_s, u"15"_s, u"PT01H30"_s, u"kokous-2024"_s, QString()};
    const TapahtumaMerkinta jakso {QString(), QString(), u"0"_s, u"0"_s, u"0"_s, u"P2D"_s, u"jakso-2024"_s, u"Leiri"_s};
    const TapahtumaMerkinta paivanTunniste {QString(), QString(), QString(), QString(), QString(), QString(), QString(), u"paiva-2024"_s};
    struct Case {
        const char *name;
        QString ennen; // the store before
        PaivaTietue lisatty;
        QString teksti; // the store after, and its file
        PaivaTietue luettu; // the date's record read back
    };
    const Case cases[] = {
        {"alone",
            QString(),
            {u"20240305"_s, QString(), {nimeton}},
            u"20240305¶¶10:00††1†1†15†PT01H30†nimeton-2024†Asialista\\nja muistio"_s,
            {u"20240305"_s, QString(), {nimeton}}},
        {"beside another of an empty text at the same minute",
            u"20240305¶¶10:00††1†1†15†PT01H30†toinen-2024†Asialista\\nja muistio"_s,
            {u"20240305"_s, QString(), {nimeton}},
            u"20240305¶¶10:00††1†1†15†PT01H30†nimeton-2024†Asialista\\nja muistio‡10:00††1†1†15†PT01H30†toinen-2024†Asialista\\nja muistio"_s,
            {u"20240305"_s, QString(), {nimeton, toinen}}},
        {"beside one with a text, between the day's others",
            u"20240304¶a¶\n20240305¶Viesti¶10:00†Kokous†1†1†15†PT01H30†kokous-2024†\n20240306¶b¶"_s,
            {u"20240305"_s, QString(), {nimeton}},
            u"20240304¶a¶\n20240305¶Viesti¶10:00†Kokous†1†1†15†PT01H30†kokous-2024†‡10:00††1†1†15†PT01H30†nimeton-2024†Asialista\\nja muistio\n"
            "20240306¶b¶"_s,
            {u"20240305"_s, u"Viesti"_s, {nimetty, nimeton}}},
        {"an all-day one of its own length",
            QString(),
            {u"20240307"_s, QString(), {jakso}},
            u"20240307¶¶††0†0†0†P2D†jakso-2024†Leiri"_s,
            {u"20240307"_s, QString(), {jakso}}},
        {"an all-day day message of one space",
            QString(),
            {u"20240306"_s, u" "_s, {paivanTunniste}},
            u"20240306¶ ¶†††††††paiva-2024"_s,
            {u"20240306"_s, u" "_s, {paivanTunniste}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            Tapahtumavarasto s;
            ASSERT_TRUE(s.korvaaKaikki(c.ennen));
            ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(c.lisatty));
            EXPECT_EQ(s.teksti(), c.teksti);
            ASSERT_TRUE(s.odotaTallennus());
            EXPECT_EQ(fileBytes(currentPath()), c.teksti.toUtf8());
        }
        const std::optional<quint32> avain = store::avainLukuna(c.luettu.avain);
        ASSERT_TRUE(avain);
        const platform::Date paiva(int(*avain / 10000), int(*avain / 100 % 100), int(*avain % 100));
        Tapahtumavarasto kokonaan;
        ASSERT_TRUE(kokonaan.luePaivittaisetTiedot());
        EXPECT_EQ(kokonaan.teksti(), c.teksti);
        EXPECT_EQ(kokonaan.purettuTietue(paiva), c.luettu);
        Tapahtumavarasto paivalta;
        ASSERT_TRUE(paivalta.lueAluksi(*avain, *avain, 0));
        EXPECT_EQ(paivalta.purettuTietue(paiva), c.luettu);
        // Written again unchanged, it stays as it is.
        ASSERT_TRUE(kokonaan.sijoitaTapahtumatekstiVarastoon(c.lisatty));
        EXPECT_EQ(kokonaan.teksti(), c.teksti);
    }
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
    // Its CRs are its own, as in any line of the current file: they end no line.
    EXPECT_EQ(s.sivuunJatetyt(), (QStringList {u"‡09:00†stray†0†0†0††id-x†"_s, u"\r\rgarbage line"_s, u"2024031¶short key¶"_s, u"20240302 no pilcrow"_s}));

    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(u"bad added line\n20240303¶c¶"_s));
    EXPECT_EQ(s.teksti(), u"20240301¶a¶\n20240303¶c¶"_s);
    // Written before the records, so that reading the file again attaches nothing to them.
    EXPECT_EQ(fileBytes(currentPath()),
        u"‡09:00†stray†0†0†0††id-x†\n\r\rgarbage line\n2024031¶short key¶\n20240302 no pilcrow\nbad added line\n20240301¶a¶\n20240303¶c¶"_s.toUtf8());

    Tapahtumavarasto again;
    ASSERT_TRUE(again.luePaivittaisetTiedot());
    EXPECT_EQ(again.teksti(), s.teksti());
    EXPECT_EQ(again.sivuunJatetyt(), s.sivuunJatetyt());
}

// Lines set aside are written first in the file, where the reader drops the CRs and a byte-order
// mark that open it: one that opens with a CR keeps it all the same. A byte-order mark that opens
// a line anywhere is none of the line's text: the line reads as it would without it, as it does
// once written back without it. The file read again is written again byte for byte.
TEST(Tapahtumavarasto, WhatTheStoreWritesReadsBackAndIsWrittenAgainByteForByte)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray damaged = "20240305\xC2\xB6p\xE4iv\xE4\xC2\xB6";
    const QByteArray damagedTwin = "20240305\xC2\xB6toinen \xE4\xC2\xB6";
    struct Case {
        const char *name;
        QByteArray file;
        QString text;
        QStringList aside;
        QByteArray written;
    };
    const Case cases[] = {
        {"a line set aside that opens with a CR", "\n\r/", QString(), {u"\r/"_s}, "\n\r/"},
        {"one of several CRs, before a record",
            u"\n\r\rroskaa\n20240301¶a¶"_s.toUtf8(),
            u"20240301¶a¶"_s,
            {u"\r\rroskaa"_s},
            u"\n\r\rroskaa\n20240301¶a¶"_s.toUtf8()},
        {"one behind a byte-order mark", "\n" + bom + "\r/\nmuuta", QString(), {u"\r/"_s, u"muuta"_s}, "\n\r/\nmuuta"},
        {"one set aside second", "roskaa\n\r/", QString(), {u"roskaa"_s, u"\r/"_s}, "roskaa\n\r/"},
        {"a record after a byte-order mark in a file that is not UTF-8",
            "sekalaista \xFF\n" + bom + u"20240301¶a¶"_s.toUtf8(),
            u"20240301¶a¶"_s,
            {u"sekalaista \uFFFD"_s},
            "sekalaista \xFF\n" + u"20240301¶a¶"_s.toUtf8()},
        {"a damaged line of a damaged record's date after a byte-order mark",
            damaged + '\n' + bom + damagedTwin,
            QString(),
            {u"20240305¶p\uFFFDiv\uFFFD¶"_s, u"20240305¶toinen \uFFFD¶"_s},
            damaged + '\n' + damagedTwin},
        {"an entry on a line of its own after a byte-order mark",
            u"20240301¶a¶09:00†A\n"_s.toUtf8() + bom + u"‡10:00†B"_s.toUtf8(),
            u"20240301¶a¶09:00†A‡10:00†B"_s,
            {},
            u"20240301¶a¶09:00†A‡10:00†B"_s.toUtf8()},
        {"one after a line set aside", "roskaa\n" + bom + bom + u"‡10:00†B"_s.toUtf8(), QString(), {u"roskaa‡10:00†B"_s}, u"roskaa‡10:00†B"_s.toUtf8()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), c.file);
        for (const char *round : {"read", "read again"}) {
            SCOPED_TRACE(round);
            Tapahtumavarasto s;
            ASSERT_TRUE(s.luePaivittaisetTiedot());
            EXPECT_EQ(s.teksti(), c.text);
            EXPECT_EQ(s.sivuunJatetyt(), c.aside);
            ASSERT_TRUE(s.talletaPaivittaisTapahtumat());
            ASSERT_TRUE(s.odotaTallennus());
            EXPECT_EQ(fileBytes(currentPath()), c.written);
        }
    }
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

// A change the store would not write over a file it could not read is told once as it is made,
// and the quit finds it unwritten, tells nothing itself and leaves the file as it stands.
TEST(Tapahtumavarasto, AChangeAnUnreadFileCouldNotTakeIsUnwrittenAtQuit)
{
    struct Case {
        const char *name;
        bool fifo;
    };
    const Case cases[] = {{"a folder at the path", false}, {"a FIFO at the path", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FifoGuard> fifo;
        if (c.fifo) {
            fifo.emplace(currentPath());
            ASSERT_TRUE(fifo->made());
        } else {
            ASSERT_TRUE(QDir().mkpath(currentPath()));
        }
        {
            Tapahtumavarasto s;
            int told = 0;
            QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&told] {
                ++told;
            });
            EXPECT_FALSE(s.luePaivittaisetTiedot());
            EXPECT_TRUE(s.tallennaLopuksi()) << "nothing changed";
            EXPECT_FALSE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s)));
            EXPECT_EQ(told, 1);
            EXPECT_FALSE(s.tallennaLopuksi());
            EXPECT_EQ(told, 1) << "the quit names it itself";
            EXPECT_EQ(s.teksti(), u"20240301¶a¶"_s);
        }
        struct stat info {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(currentPath()).constData(), &info), 0);
        EXPECT_TRUE(c.fifo ? S_ISFIFO(info.st_mode) : S_ISDIR(info.st_mode));
        if (fifo) {
            EXPECT_FALSE(fifo->finish()) << "the store waited on the FIFO";
            fifo.reset();
            ASSERT_TRUE(QFile::remove(currentPath()));
        } else {
            ASSERT_TRUE(QDir(currentPath()).removeRecursively());
        }
    }
}

TEST(Tapahtumavarasto, FailedWriteKeepsTheChangeInMemory)
{
    Tapahtumavarasto s;
    ASSERT_TRUE(QDir().mkpath(currentPath()));
    s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s));
    EXPECT_FALSE(s.odotaTallennus());
    EXPECT_EQ(s.teksti(), u"20240301¶a¶"_s);
}

// At quit a change whose write failed is written again, for the disk may have room by now; one
// that still cannot be written is the caller's to tell, and the store tells nothing of it.
TEST(Tapahtumavarasto, AChangeWhoseWriteFailedIsWrittenAtQuitWhenItCanBe)
{
    Tapahtumavarasto s;
    QStringList kerrotut;
    QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&kerrotut](const QString &polku) {
        kerrotut << polku;
    });
    ASSERT_TRUE(QDir().mkpath(currentPath() + u"/estaa"_s));
    s.sijoitaTapahtumatekstiVarastoon(record(u"20240301"_s, u"a"_s));
    platform::textfile::waitForBackgroundWrites();
    EXPECT_FALSE(s.tallennaLopuksi());
    testing_support::spin(50);
    EXPECT_TRUE(kerrotut.isEmpty());

    ASSERT_TRUE(QDir(currentPath()).removeRecursively());
    EXPECT_TRUE(s.tallennaLopuksi());
    EXPECT_EQ(fileBytes(currentPath()), u"20240301¶a¶"_s.toUtf8());
    EXPECT_TRUE(s.tallennaLopuksi()) << "a store its file holds is not written again";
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

// A change the store refuses during a call whose caller tells it (kutsujaKertoo) is not signalled,
// then or later, and the next refusal without such a caller is; a write that fails later on the
// writing thread is not the caller's, and is signalled even while a caller tells its own.
TEST(Tapahtumavarasto, ARefusalItsCallerTellsIsNotSignalledButAWriteThatFailsLaterIs)
{
    struct Case {
        const char *name;
        std::function<void(Tapahtumavarasto &)> valmista;
        bool otettu; // the change's write is asked for
        QStringList kerrottu; // what the store signals of the change under kutsujaKertoo
    };
    const Case cases[] = {
        {"a file not read at the start",
            [](Tapahtumavarasto &s) {
                ASSERT_TRUE(QDir().mkpath(currentPath()));
                EXPECT_FALSE(s.luePaivittaisetTiedot());
            },
            false,
            {}},
        {"a file made unreadable since it was read",
            [](Tapahtumavarasto &s) {
                writeBytes(currentPath(), u"20240301¶a¶"_s.toUtf8());
                ASSERT_TRUE(s.luePaivittaisetTiedot());
                ASSERT_TRUE(QFile::remove(currentPath()));
                ASSERT_TRUE(QDir().mkpath(currentPath()));
            },
            false,
            {}},
        {"a write that fails on the writing thread",
            [](Tapahtumavarasto &) {
                ASSERT_TRUE(QDir().mkpath(currentPath()));
            },
            true,
            {currentPath()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tapahtumavarasto s;
        c.valmista(s);
        QStringList told;
        QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&told](const QString &polku) {
            told << polku;
        });
        {
            const store::KutsujaKertoo kertoo = s.kutsujaKertoo();
            EXPECT_EQ(s.sijoitaTapahtumatekstiVarastoon(record(u"20240309"_s, u"oma"_s)), c.otettu);
        }
        platform::textfile::waitForBackgroundWrites();
        // What the writing thread tells comes through the event loop; nothing more comes after.
        EXPECT_TRUE(testing_support::waitFor([&told, &c] {
            return told.size() >= c.kerrottu.size();
        }));
        testing_support::spin(50);
        EXPECT_EQ(told, c.kerrottu);
        told.clear();
        EXPECT_EQ(s.sijoitaTapahtumatekstiVarastoon(record(u"20240310"_s, u"toinen"_s)), c.otettu);
        s.odotaTallennus();
        EXPECT_EQ(told, QStringList {currentPath()});
        EXPECT_TRUE(s.tietue(20240309).startsWith(u"20240309"));
        EXPECT_TRUE(QFileInfo(currentPath()).isDir());
        ASSERT_TRUE(QDir(currentPath()).removeRecursively());
    }

    ASSERT_TRUE(QDir().mkpath(currentPath()));
    Tapahtumavarasto s;
    QStringList told;
    QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&told](const QString &polku) {
        told << polku;
    });
    {
        testing_support::WriteGate gate(platform::folders::preferencesFile(u"portti"_s));
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240309"_s, u"oma"_s)));
        const store::KutsujaKertoo kertoo = s.kutsujaKertoo();
        gate.open();
        platform::textfile::waitForBackgroundWrites();
        EXPECT_TRUE(testing_support::waitFor([&told] {
            return !told.isEmpty();
        }));
        EXPECT_EQ(told, QStringList {currentPath()});
    }
    ASSERT_TRUE(QDir(currentPath()).removeRecursively());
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

// Start-up's first dates ------------------------------------------------------------------------

namespace
{

// A store file as the program writes it: `n` records every other day from 1 January 2000, a few
// of them with a message of `pitka` characters, so that bisection meets short and long lines.
QByteArray programsFile(int n, int pitka = 0)
{
    QStringList lines;
    QDate day(2000, 1, 1);
    for (int i = 0; i < n; ++i, day = day.addDays(2)) {
        const QString message = pitka > 0 && i % 997 == 500 ? QString(pitka, u'x') : u"Päivä %1"_s.arg(i);
        lines << store::paivaAvain(platform::Date(day)) + u"¶"_s + message + u"¶09:00†Palaveri†1†0†15†PT1H†a%1†‡12:00†Lounas†0†0†0†PT0H45†b%1†"_s.arg(i);
    }
    return lines.join(u'\n').toUtf8() + '\n';
}

// The same lines as another writer (a sync tool, an import) leaves them: every line somewhere
// else, the same on every run, and each day's entries in the reverse of the program's order.
QByteArray inAnotherOrder(const QByteArray &file)
{
    QStringList lines = QString::fromUtf8(file).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines) {
        const qsizetype entries = line.indexOf(u'¶', 9) + 1;
        QStringList parts = line.mid(entries).split(u'‡');
        std::reverse(parts.begin(), parts.end());
        line = line.left(entries) + parts.join(u'‡');
    }
    std::mt19937 shuffle(61);
    std::shuffle(lines.begin(), lines.end(), shuffle);
    return lines.join(u'\n').toUtf8() + '\n';
}

quint32 keyOf(const QDate &day)
{
    return *store::avainLukuna(platform::Date(day));
}

QStringList texts(const QList<QStringView> &views)
{
    QStringList list;
    for (const QStringView view : views) {
        list << view.toString();
    }
    return list;
}

} // namespace

// The records of the first dates, found in a large file by bisecting it, are those a read of the
// whole file holds; the store is not yet whole, and not empty.
TEST(Tapahtumavarasto, FirstDatesAreTheWholeFilesRecordsOfThem)
{
    writeBytes(currentPath(), programsFile(6000, 100'000));
    Tapahtumavarasto whole;
    ASSERT_TRUE(whole.luePaivittaisetTiedot());
    const QDate first(2000, 1, 1);
    const QDate last = first.addDays(2 * 5999);
    struct Case {
        const char *name;
        QDate alku;
        QDate loppu;
    };
    const Case cases[] = {
        {"a quarter in the middle", QDate(2010, 3, 1), QDate(2010, 5, 31)},
        {"from between two records", QDate(2010, 3, 2), QDate(2010, 3, 2).addDays(41)},
        {"one day", QDate(2012, 2, 6), QDate(2012, 2, 6)},
        {"a day without a record", QDate(2012, 2, 7), QDate(2012, 2, 7)},
        {"at the start", first.addDays(-30), first.addDays(60)},
        {"at the end", last.addDays(-60), last.addDays(90)},
        {"before every record", QDate(1999, 1, 1), QDate(1999, 12, 31)},
        {"after every record", last.addDays(1), last.addDays(400)},
        {"around a long line", first.addDays(2 * 490), first.addDays(2 * 510)},
        {"all of it", QDate(1990, 1, 1), QDate(2090, 1, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tapahtumavarasto s;
        ASSERT_TRUE(s.lueAluksi(keyOf(c.alku), keyOf(c.loppu), 0));
        EXPECT_FALSE(s.onKokonainen());
        EXPECT_FALSE(s.onTyhja());
        EXPECT_EQ(texts(s.tietueetValilta(keyOf(c.alku), keyOf(c.loppu))), texts(whole.tietueetValilta(keyOf(c.alku), keyOf(c.loppu))));
        EXPECT_FALSE(s.onKokonainen()) << "the first dates alone were looked at";
        // The rest comes as the whole file.
        s.lueLoput();
        EXPECT_TRUE(s.onKokonainen());
        EXPECT_EQ(s.teksti(), whole.teksti());
        EXPECT_EQ(s.muuttuneetAvaimet(), std::vector<quint32> {});
    }
}

// Lines several times the reader's pieces long, of characters of one to three bytes so that
// pieces end inside them, read as they stand, whole and as first dates, wherever they stand.
TEST(Tapahtumavarasto, LinesOfManyPiecesReadAsTheyStand)
{
    QStringList lines;
    QDate day(2000, 1, 1);
    const QString pitka = QString(u"xä€"_s).repeated(1'200'000);
    for (int i = 0; i < 2000; ++i, day = day.addDays(1)) {
        const bool long_ = i == 0 || i == 1000 || i == 1999;
        lines << store::paivaAvain(platform::Date(day)) + u"¶"_s + (long_ ? pitka : u"Päivä %1"_s.arg(i)) + u"¶"_s;
    }
    const QByteArray file = lines.join(u'\n').toUtf8();
    ASSERT_GT(file.size(), 3 * 3 * 1024 * 1024);
    writeBytes(currentPath(), file);
    Tapahtumavarasto whole;
    ASSERT_TRUE(whole.luePaivittaisetTiedot());
    EXPECT_EQ(whole.teksti(), lines.join(u'\n'));
    for (const int i : {0, 999, 1000, 1001, 1999}) {
        SCOPED_TRACE(i);
        const quint32 key = keyOf(QDate(2000, 1, 1).addDays(i));
        Tapahtumavarasto s;
        ASSERT_TRUE(s.lueAluksi(key, key, 0));
        EXPECT_FALSE(s.onKokonainen());
        EXPECT_EQ(s.tietue(key), lines.at(i));
        EXPECT_FALSE(s.onKokonainen());
    }
}

// A line many pieces long read as a short one reads, wherever the pieces end in it: characters of
// four bytes (a pair of UTF-16 units) cut by a piece's end are read whole, and bytes that are not
// UTF-8 beyond its first piece, or cut off by its end, read as U+FFFD and are written back as
// they stand, whole and as first dates.
TEST(Tapahtumavarasto, ALongLinesCharactersAndDamagedBytesReadAsInAShortLine)
{
    const QByteArray pitka = u"a😀€ä"_s.repeated(400'000).toUtf8();
    struct Case {
        const char *name;
        QByteArray viesti;
    };
    const Case cases[] = {
        {"merkkejä yhdestä neljään tavuun", pitka},
        {"rikkinäinen tavu kaukana alusta", pitka.left(1'500'000) + "\xFF" + pitka.mid(1'500'000)},
        {"katkennut merkki rivin lopussa", pitka + "\xF0\x9F\x98"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray ensimmainen = u"20240301¶a¶"_s.toUtf8();
        const QByteArray viimeinen = u"20240303¶c¶"_s.toUtf8();
        const QByteArray rivi = u"20240302¶"_s.toUtf8() + c.viesti + u"¶"_s.toUtf8();
        writeBytes(currentPath(), ensimmainen + '\n' + rivi + '\n' + viimeinen);
        const QString odotettu = platform::textfile::decodedUtf8(rivi).text;
        Tapahtumavarasto kokonaan;
        ASSERT_TRUE(kokonaan.luePaivittaisetTiedot());
        EXPECT_EQ(kokonaan.tietue(20240302), odotettu);
        EXPECT_EQ(kokonaan.tietueidenMaara(), 3);
        Tapahtumavarasto aluksi;
        ASSERT_TRUE(aluksi.lueAluksi(20240302, 20240302, 0));
        EXPECT_EQ(aluksi.tietue(20240302), odotettu);
        aluksi.lueLoput();
        EXPECT_EQ(aluksi.teksti(), kokonaan.teksti());
        ASSERT_TRUE(aluksi.paivitaTapahtumaRivi(record(u"20240303"_s, u"C"_s)));
        ASSERT_TRUE(aluksi.odotaTallennus());
        EXPECT_TRUE(fileBytes(currentPath()) == ensimmainen + '\n' + rivi + '\n' + u"20240303¶C¶"_s.toUtf8());
    }
}

// A file that the program did not write in its own form (another writer's order, line ends,
// lines set aside, entries on lines of their own) gives its first dates from one pass over its
// lines, without sorting the rest: the records the whole file gives of those dates, and the rest
// after them. Also where a file in another writer's order has what its lines alone do not
// tell: a date twice, bytes that are not UTF-8, a line longer than the pieces it is read in.
TEST(Tapahtumavarasto, AFileNotInTheProgramsFormGivesTheFirstDatesWithoutTheWholeSort)
{
    const QByteArray good = programsFile(3000);
    // Its first line, a record of long ago with bytes that are not UTF-8, has the bisection give up
    // at once: the one pass over the lines reads the first dates, wherever the shuffle puts them.
    const QByteArray other = "19990101\xC2\xB6p\xE4iv\xE4\xC2\xB6\n" + inAnotherOrder(good);
    const QByteArray inRange = u"20080101¶"_s.toUtf8();
    const auto near = [&good, &inRange](const QByteArray &insert) {
        QByteArray file = good;
        return file.insert(file.indexOf(inRange), insert);
    };
    struct Case {
        const char *name;
        QByteArray file;
    };
    const Case cases[] = {
        {"a line set aside first", "roskaa\n" + good},
        // As the program writes a damaged line of a later date that it cannot keep as a record.
        {"a line set aside first that opens with a later date", "20200101\xC2\xB6\xE4\n" + good},
        {"a byte-order mark", "\xEF\xBB\xBF" + good},
        {"CR LF line ends", QByteArray(good).replace("\n", "\r\n")},
        {"CR line ends", QByteArray(good).replace("\n", "\r")},
        {"a date twice", near(u"20080101¶kahdesti¶\n"_s.toUtf8())},
        {"entries out of their order", near(u"20071231¶¶12:00†B†0†0†0†PT1H†b†‡09:00†A†0†0†0†PT1H†a†\n"_s.toUtf8())},
        {"bytes that are not UTF-8", near("20071231\xC2\xB6p\xE4iv\xE4\xC2\xB6\n")},
        {"a blank line", near("\n")},
        {"an entry on a line of its own", near(u"‡13:00†Irrallaan†0†0†0†PT1H†i†\n"_s.toUtf8())},
        {"every line elsewhere, each day's entries reversed", other},
        {"so, a line of the dates last, without an LF", other + u"20071203¶viimeisenä¶"_s.toUtf8()},
        {"so, records on the first and the last of the dates", other + u"20071201¶ensimmäinen¶\n20080301¶jälkeen¶\n20080229¶viimeinen¶\n"_s.toUtf8()},
        {"so, a date of the first ones twice far apart", u"20080101¶kahdesti¶‡08:00†Aamu†0†0†0†PT1H†k†\n"_s.toUtf8() + other},
        {"so, bytes that are not UTF-8 among the first dates", other + "20071231\xC2\xB6p\xE4iv\xE4\xC2\xB6\n"},
        {"so, a line many pieces long among the first dates", other + u"20071231¶"_s.toUtf8() + QByteArray(300'000, 'x') + u"¶\n"_s.toUtf8()},
        {"so, a line many pieces long after them", other + u"20300101¶"_s.toUtf8() + QByteArray(300'000, 'x') + u"¶\n"_s.toUtf8()},
        {"so, a CR of a message's own", other + u"20071231¶rivi\rtoinen¶\n"_s.toUtf8()},
        {"so, a line that is no record", other + "roskaa\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), c.file);
        Tapahtumavarasto whole;
        ASSERT_TRUE(whole.luePaivittaisetTiedot());
        Tapahtumavarasto s;
        ASSERT_TRUE(s.lueAluksi(20071201, 20080229, 0));
        EXPECT_FALSE(s.onKokonainen());
        EXPECT_EQ(texts(s.tietueetValilta(20071201, 20080229)), texts(whole.tietueetValilta(20071201, 20080229)));
        EXPECT_FALSE(s.onKokonainen()) << "the first dates alone were looked at";
        s.lueLoput();
        EXPECT_EQ(s.teksti(), whole.teksti());
        EXPECT_EQ(s.sivuunJatetyt(), whole.sivuunJatetyt());
        EXPECT_EQ(s.muuttuneetAvaimet(), std::vector<quint32> {});
    }
    // A file of no records at all is read whole at once.
    writeBytes(currentPath(), QByteArray("roskaa\n").repeated(100));
    Tapahtumavarasto roskaa;
    ASSERT_TRUE(roskaa.lueAluksi(20071201, 20080229, 0));
    EXPECT_TRUE(roskaa.onKokonainen());
    EXPECT_TRUE(roskaa.onTyhja());
}

// A read of the first dates begun before any store is made (at start-up, beside the making of
// the application) gives the next lueAluksi what the file holds when it is taken: where another
// program changed the file meanwhile, a start put back the current file over the older one, or
// other dates are asked (the clock set meanwhile), that store reads the file itself. A read is
// taken once.
TEST(Tapahtumavarasto, AFirstReadBegunEarlierGivesWhatTheFileHoldsWhenTaken)
{
    const QByteArray file = programsFile(3000);
    // Of the same size: "Ä" takes the two bytes of "ä".
    const QByteArray changed = QByteArray(file).replace(u"Päivä 1461¶"_s.toUtf8(), u"PÄIVÄ 1461¶"_s.toUtf8());
    ASSERT_NE(changed, file);
    const auto inCurrent = [&file] {
        writeBytes(currentPath(), file);
    };
    struct Case {
        const char *name;
        std::function<void()> before;
        std::function<void()> meanwhile;
        // The dates of the read begun, and those then asked.
        std::pair<quint32, quint32> begun = {20071201, 20080229};
        std::pair<quint32, quint32> asked = begun;
    };
    const Case cases[] = {
        {"nothing changed", inCurrent, [] {}},
        {"renamed over by another program", inCurrent, [&changed] { testing_support::renamedOver(currentPath(), changed); }},
        {"appended to", inCurrent, [] { testing_support::appendedTo(currentPath(), u"20300101¶lisätty¶\n"_s.toUtf8()); }, {20160101, 20301231}},
        {"written keeping its size and time", inCurrent, [&changed] { testing_support::writtenKeepingSizeAndTime(currentPath(), changed); }},
        {"the current file put back beside the older one",
            [&file] {
                QFile::remove(currentPath());
                writeBytes(legacyPath(), file);
            },
            [&changed] { writeBytes(currentPath(), changed); }},
        {"other dates asked", inCurrent, [] {}, {20071201, 20080229}, {20080101, 20080401}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(legacyPath());
        c.before();
        Tapahtumavarasto::aloitaLukuAluksi(c.begun.first, c.begun.second, 0);
        c.meanwhile();
        Tapahtumavarasto whole;
        ASSERT_TRUE(whole.luePaivittaisetTiedot());
        const auto [alku, loppu] = c.asked;
        Tapahtumavarasto s;
        ASSERT_TRUE(s.lueAluksi(alku, loppu, 0));
        EXPECT_FALSE(s.onKokonainen());
        EXPECT_EQ(texts(s.tietueetValilta(alku, loppu)), texts(whole.tietueetValilta(alku, loppu)));
    }

    writeBytes(currentPath(), file);
    Tapahtumavarasto::aloitaLukuAluksi(20071201, 20080229, 0);
    Tapahtumavarasto first;
    ASSERT_TRUE(first.lueAluksi(20071201, 20080229, 0));
    EXPECT_EQ(first.tietue(20080101), u"20080101¶Päivä 1461¶09:00†Palaveri†1†0†15†PT1H†a1461†‡12:00†Lounas†0†0†0†PT0H45†b1461†"_s);
    testing_support::renamedOver(currentPath(), changed);
    Tapahtumavarasto second;
    ASSERT_TRUE(second.lueAluksi(20071201, 20080229, 0));
    EXPECT_EQ(second.tietue(20080101), u"20080101¶PÄIVÄ 1461¶09:00†Palaveri†1†0†15†PT1H†a1461†‡12:00†Lounas†0†0†0†PT0H45†b1461†"_s);
}

// Disorder that the first read does not meet shows only in the whole file: the rest brings the
// store the whole file gives, and names the first dates whose records it changed.
TEST(Tapahtumavarasto, DisorderTheFirstReadMissesComesRightWithTheRest)
{
    const QByteArray good = programsFile(3000);
    QByteArray later = good;
    later.insert(later.indexOf(u"20080101¶"_s.toUtf8()), u"20200101¶myöhempi¶\n"_s.toUtf8());
    // The first read stops at the later date, before the rest of the first dates.
    std::vector<quint32> from2008;
    for (QDate day(2008, 1, 1); day < QDate(2008, 3, 1); day = day.addDays(2)) {
        from2008.push_back(keyOf(day));
    }
    struct Case {
        const char *name;
        QByteArray file;
        std::vector<quint32> changed;
    };
    const Case cases[] = {
        {"a date of long ago at the end", good + u"20000101¶lisää¶\n"_s.toUtf8(), {}},
        {"a later date before some of the first dates", later, from2008},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), c.file);
        Tapahtumavarasto whole;
        ASSERT_TRUE(whole.luePaivittaisetTiedot());
        Tapahtumavarasto s;
        ASSERT_TRUE(s.lueAluksi(20071201, 20080229, 0));
        EXPECT_FALSE(s.onKokonainen());
        s.lueLoput();
        EXPECT_EQ(s.teksti(), whole.teksti());
        EXPECT_EQ(s.sivuunJatetyt(), whole.sivuunJatetyt());
        EXPECT_EQ(s.muuttuneetAvaimet(), c.changed);
    }
}

// Whatever asks for more than the first dates before the rest is in waits for it and gets the
// whole file's answer; the change is told in the next turn of the event loop, once, and what was
// taken of the first records stays readable until then.
TEST(Tapahtumavarasto, AskingBeyondTheFirstDatesWaitsForTheRest)
{
    writeBytes(currentPath(), programsFile(3000));
    Tapahtumavarasto whole;
    ASSERT_TRUE(whole.luePaivittaisetTiedot());
    struct Case {
        const char *name;
        std::function<QString(const Tapahtumavarasto &)> ask;
    };
    const Case cases[] = {
        {"a record before them", [](const Tapahtumavarasto &s) { return s.tietue(20000103).toString(); }},
        {"a record after them", [](const Tapahtumavarasto &s) { return s.tietue(20150101).toString(); }},
        {"records from yesterday on", [](const Tapahtumavarasto &s) { return texts(s.tietueetValilta(20080101, 99999999)).join(u'|'); }},
        {"the whole text", [](const Tapahtumavarasto &s) { return s.teksti(); }},
        {"the count", [](const Tapahtumavarasto &s) { return QString::number(s.tietueidenMaara()); }},
        {"a line number", [](const Tapahtumavarasto &s) { return QString::number(s.mikaTapahtumavarastonKohta(u"1.1.2008")); }},
        {"a line", [](const Tapahtumavarasto &s) { return s.rivi(2); }},
        {"the lines set aside", [](const Tapahtumavarasto &s) { return s.sivuunJatetyt().join(u'|'); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tapahtumavarasto s;
        int changed = 0;
        QList<bool> read;
        QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&changed] {
            ++changed;
        });
        QObject::connect(&s, &Tapahtumavarasto::luettuKokonaan, &s, [&read](bool luettu) {
            read << luettu;
        });
        ASSERT_TRUE(s.lueAluksi(20071201, 20080229, 0));
        const QStringView taken = s.tietue(20080101);
        ASSERT_FALSE(taken.isEmpty());
        EXPECT_EQ(c.ask(s), c.ask(whole));
        EXPECT_TRUE(s.onKokonainen());
        EXPECT_EQ(taken, whole.tietue(20080101));
        EXPECT_EQ(changed, 0);
        EXPECT_TRUE(testing_support::waitFor([&changed, &read] {
            return changed > 0 && !read.isEmpty();
        }));
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(read, QList<bool> {true});
        EXPECT_EQ(s.muuttuneetAvaimet(), std::vector<quint32> {});
    }
}

// An edit made before the rest is in waits for it: nothing of the file nor of the edit is lost,
// and the rest arriving later changes nothing more. Also when the rest is still being read.
TEST(Tapahtumavarasto, AnEditBeforeTheRestIsInKeepsBoth)
{
    const QByteArray file = programsFile(20000);
    const PaivaTietue inside = record(u"20080101"_s, u"muokattu"_s, u"10:00"_s, u"Uusi"_s);
    const PaivaTietue outside = record(u"19990101"_s, u"vanha päivä"_s);
    Tapahtumavarasto expected;
    writeBytes(currentPath(), file);
    ASSERT_TRUE(expected.luePaivittaisetTiedot());
    ASSERT_TRUE(expected.sijoitaTapahtumatekstiVarastoon(inside));
    ASSERT_TRUE(expected.sijoitaTapahtumatekstiVarastoon(outside));
    ASSERT_TRUE(expected.odotaTallennus());
    const QString expectedText = expected.teksti();

    struct Case {
        const char *name;
        std::function<void(Tapahtumavarasto &)> before;
    };
    const Case cases[] = {
        {"before the rest was asked for", [](Tapahtumavarasto &) {}},
        {"while the rest is being read", [](Tapahtumavarasto &s) { s.lueLoputTaustalla(); }},
        {"when the rest was read but not yet taken",
            [](Tapahtumavarasto &s) {
                s.lueLoputTaustalla();
                QThread::msleep(300);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), file);
        Tapahtumavarasto s;
        std::vector<std::optional<std::vector<quint32>>> told;
        QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&s, &told] {
            told.push_back(s.muuttuneetAvaimet());
        });
        ASSERT_TRUE(s.lueAluksi(20071201, 20080229, 0));
        c.before(s);
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(inside));
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(outside));
        EXPECT_EQ(s.teksti(), expectedText);
        testing_support::spin(100);
        EXPECT_EQ(s.teksti(), expectedText);
        ASSERT_TRUE(s.odotaTallennus());
        EXPECT_EQ(fileBytes(currentPath()), expectedText.toUtf8());
        // Each change told its own date, and nothing else came after them.
        EXPECT_EQ(told, (std::vector<std::optional<std::vector<quint32>>> {std::vector<quint32> {20080101}, std::vector<quint32> {19990101}}));
    }

    // Replacing the whole store meanwhile is not undone by the rest arriving.
    writeBytes(currentPath(), file);
    Tapahtumavarasto s;
    ASSERT_TRUE(s.lueAluksi(20071201, 20080229, 0));
    s.lueLoputTaustalla();
    ASSERT_TRUE(s.korvaaKaikki(u"20240101¶ainoa¶"_s));
    testing_support::spin(100);
    EXPECT_EQ(s.teksti(), u"20240101¶ainoa¶"_s);
    ASSERT_TRUE(s.odotaTallennus());
    EXPECT_EQ(fileBytes(currentPath()), u"20240101¶ainoa¶"_s.toUtf8());
}

// A file that reads for its first dates but not for the rest leaves the store as an unread file
// does: empty, refusing to write, and the file keeps its bytes.
TEST(Tapahtumavarasto, ARestThatCannotBeReadNeverOverwritesTheFile)
{
    const QByteArray file = programsFile(3000);
    // Past the size limit (sparse, so that no disk is used), its records in front.
    const auto tooLarge = [&file] {
        QFile f(currentPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(file), file.size());
        ASSERT_TRUE(f.resize(platform::textfile::maxSize + 1));
    };
    struct Case {
        const char *name;
        bool inBackground;
    };
    for (const Case &c : {Case {"read on the thread", true}, Case {"read for an edit", false}}) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), file);
        Tapahtumavarasto s;
        QList<bool> read;
        QObject::connect(&s, &Tapahtumavarasto::luettuKokonaan, &s, [&read](bool luettu) {
            read << luettu;
        });
        ASSERT_TRUE(s.lueAluksi(20071201, 20080229, 0));
        tooLarge();
        if (c.inBackground) {
            s.lueLoputTaustalla();
            ASSERT_TRUE(testing_support::waitFor([&read] {
                return !read.isEmpty();
            }));
            EXPECT_TRUE(s.onTyhja());
            EXPECT_FALSE(s.muuttuneetAvaimet());
        }
        EXPECT_FALSE(s.sijoitaTapahtumatekstiVarastoon(record(u"20080101"_s, u"muokattu"_s)));
        EXPECT_FALSE(s.talletaPaivittaisTapahtumat());
        s.odotaTallennus();
        EXPECT_TRUE(testing_support::waitFor([&read] {
            return !read.isEmpty();
        }));
        testing_support::spin(50);
        EXPECT_EQ(read, QList<bool> {false});
        EXPECT_EQ(QFileInfo(currentPath()).size(), platform::textfile::maxSize + 1);
        QFile f(currentPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.read(file.size()), file);
    }
}

// A file of several pieces, with a line across the pieces' bounds, reads as the same file
// decoded whole; a line that is not UTF-8 past the first piece is kept as its bytes.
TEST(Tapahtumavarasto, ALargeFileReadsAsAWhole)
{
    const QByteArray file = programsFile(15000, 1'500'000);
    ASSERT_GT(file.size(), 3 * 1024 * 1024);
    writeBytes(currentPath(), file);
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    EXPECT_EQ(s.teksti(), QString::fromUtf8(file.chopped(1)));
    EXPECT_EQ(s.tietueidenMaara(), 15000);

    QByteArray damaged = file;
    const qsizetype line = damaged.indexOf("\n2018", 2 * 1024 * 1024) + 1;
    damaged.replace(damaged.indexOf("Päivä", line), 6, "P\xE4iv\xE4");
    writeBytes(currentPath(), damaged);
    Tapahtumavarasto again;
    ASSERT_TRUE(again.luePaivittaisetTiedot());
    EXPECT_EQ(again.tietueidenMaara(), 15000);
    ASSERT_TRUE(again.poistaTapahtumamerkinta(u"20000101"));
    ASSERT_TRUE(again.odotaTallennus());
    EXPECT_EQ(fileBytes(currentPath()), damaged.sliced(damaged.indexOf('\n') + 1).chopped(1));
}

using testing_support::appendedTo;
using testing_support::renamedOver;

// While the program runs another program adds a day, changes one or removes one; the program's
// next change of its own is written with all of them, and the store shows them.
TEST(Tapahtumavarasto, AChangeKeepsWhatAnotherProgramWroteMeanwhile)
{
    const QByteArray base = u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†\n20240305¶e¶"_s.toUtf8();
    struct Case {
        const char *name;
        std::function<void()> other;
        std::function<bool(Tapahtumavarasto &)> own;
        QString expected;
    };
    const auto addsDay = [](Tapahtumavarasto &s) {
        return s.sijoitaTapahtumatekstiVarastoon(record(u"20240309"_s, u"oma"_s));
    };
    const QList<Case> cases = {
        {"a day renamed over the file",
            [&base] {
                renamedOver(currentPath(), base + u"\n20240307¶toisen¶"_s.toUtf8());
            },
            addsDay,
            u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†\n20240305¶e¶\n20240307¶toisen¶\n20240309¶oma¶"_s},
        {"a day appended to the file",
            [] {
                appendedTo(currentPath(), u"\n20240303¶lisätty¶"_s.toUtf8());
            },
            addsDay,
            u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†\n20240303¶lisätty¶\n20240305¶e¶\n20240309¶oma¶"_s},
        {"a day the other removed stays removed",
            [] {
                renamedOver(currentPath(), u"20240305¶e¶"_s.toUtf8());
            },
            addsDay,
            u"20240305¶e¶\n20240309¶oma¶"_s},
        {"a date both changed keeps both entries",
            [] {
                renamedOver(currentPath(), u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†‡12:00†Toisen†0†0†0†PT1H†id-2†\n20240305¶e¶"_s.toUtf8());
            },
            [](Tapahtumavarasto &s) {
                PaivaTietue t = s.purettuTietue(platform::Date(2024, 3, 1));
                t.tapahtumat.append({u"15:00"_s, u"Oma"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-3"_s, QString()});
                return s.paivitaTapahtumaRivi(t);
            },
            u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†‡12:00†Toisen†0†0†0†PT1H†id-2†‡15:00†Oma†0†0†0†PT1H†id-3†\n20240305¶e¶"_s},
        {"a date the other changed and the program removed keeps the other's entry",
            [] {
                renamedOver(currentPath(), u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†‡12:00†Toisen†0†0†0†PT1H†id-2†\n20240305¶e¶"_s.toUtf8());
            },
            [](Tapahtumavarasto &s) {
                return s.poistaTapahtumamerkinta(u"20240301");
            },
            u"20240301¶¶12:00†Toisen†0†0†0†PT1H†id-2†\n20240305¶e¶"_s},
        {"the file gone is written anew",
            [] {
                ASSERT_TRUE(QFile::remove(currentPath()));
            },
            addsDay,
            u"20240301¶a¶09:00†Aamu†0†0†0†PT1H†id-1†\n20240305¶e¶\n20240309¶oma¶"_s},
    };
    for (const Case &c : cases) {
        // Made before the change, or while its file is put in place: synced, about to be renamed.
        for (const bool lastMoment : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
            writeBytes(currentPath(), base);
            Tapahtumavarasto s;
            ASSERT_TRUE(s.luePaivittaisetTiedot());
            testing_support::OtherWrite other(c.other, lastMoment);
            EXPECT_TRUE(c.own(s));
            ASSERT_TRUE(s.odotaTallennus());
            if (lastMoment) {
                EXPECT_GE(other.looks(), 2) << "the merge was written again";
            }
            other.stop();
            EXPECT_EQ(fileBytes(currentPath()), c.expected.toUtf8());
            EXPECT_EQ(s.teksti(), c.expected);
            EXPECT_EQ(s.tietue(20240305), u"20240305¶e¶"_s);
        }
    }
}

// An append another program makes while the store's new file is synced and about to take the
// old one's place is merged in and written, as a change made earlier is: before the last look at
// the file, or after it, right before the rename (on a file system that can exchange two files,
// or one that cannot); so is a copy with the line added that another program renames over the
// file, as editors and sync tools save.
TEST(Tapahtumavarasto, AnAppendWhileTheFileIsPutInPlaceIsKept)
{
    struct Case {
        const char *name;
        bool atRename;
        bool exchangeless = false;
        bool renamesOver = false;
    };
    const Case cases[] = {
        {.name = "before the last look", .atRename = false},
        {.name = "right before the rename", .atRename = true},
        {.name = "right before the rename, on a file system that cannot exchange", .atRename = true, .exchangeless = true},
        {.name = "renamed over right before the rename", .atRename = true, .renamesOver = true},
        {.name = "renamed over right before the rename, on a file system that cannot exchange", .atRename = true, .exchangeless = true, .renamesOver = true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(currentPath(), u"20261201¶Alkuperäinen¶"_s.toUtf8());
        Tapahtumavarasto s;
        ASSERT_TRUE(s.luePaivittaisetTiedot());
        std::optional<std::vector<quint32>> told;
        QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&s, &told] {
            told = s.muuttuneetAvaimet();
        });
        {
            std::optional<testing_support::Exchangeless> exchangeless;
            if (c.exchangeless) {
                exchangeless.emplace();
            }
            const auto appends = [&c](const QString &path) {
                const QByteArray line = u"\n20270115¶Ulkoinen¶"_s.toUtf8();
                if (!c.renamesOver) {
                    appendedTo(path, line);
                    return;
                }
                // Read past the program's helpers, which wait for the write this runs in.
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                renamedOver(path, old.readAll() + line);
            };
            std::optional<testing_support::WriteBeforeLastLook> beforeLook;
            std::optional<testing_support::WriteBeforeRename> beforeRename;
            if (c.atRename) {
                beforeRename.emplace(appends);
            } else {
                beforeLook.emplace(appends);
            }
            EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20261229"_s, u"Viesti"_s)));
            EXPECT_TRUE(s.odotaTallennus());
        }
        const QString expected = u"20261201¶Alkuperäinen¶\n20261229¶Viesti¶\n20270115¶Ulkoinen¶"_s;
        EXPECT_EQ(fileBytes(currentPath()), expected.toUtf8());
        EXPECT_EQ(s.teksti(), expected);
        EXPECT_EQ(told, std::vector<quint32> {20270115});
        EXPECT_TRUE(s.tallennaLopuksi());
    }
}

// A file another program changes at every write is left to it after a few tries; the change is
// told as unwritten once, and the quit tries it again and names it while the other goes on.
TEST(Tapahtumavarasto, AFileThatKeepsChangingAsItIsWrittenIsLeftToTheOtherAndTold)
{
    writeBytes(currentPath(), u"20260101¶a¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    QStringList told;
    QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&told](const QString &polku) {
        told << polku;
    });
    QByteArray others;
    {
        int day = 0;
        testing_support::WriteBeforeLastLook other(
            [&day, &others](const QString &path) {
                const QByteArray line = u"\n202602%1¶toisen¶"_s.arg(QString::number(++day).rightJustified(2, u'0')).toUtf8();
                others += line;
                appendedTo(path, line);
            },
            1000);
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20260301"_s, u"oma"_s)));
        EXPECT_FALSE(s.odotaTallennus());
        EXPECT_EQ(other.looks(), platform::textfile::replaceTries);
        EXPECT_EQ(told, QStringList {currentPath()});
        EXPECT_EQ(fileBytes(currentPath()), u"20260101¶a¶"_s.toUtf8() + others);
        EXPECT_FALSE(s.tallennaLopuksi());
        EXPECT_EQ(told.size(), 1) << "the quit tells it itself";
    }
    EXPECT_TRUE(s.tallennaLopuksi());
    EXPECT_EQ(fileBytes(currentPath()), u"20260101¶a¶"_s.toUtf8() + others + u"\n20260301¶oma¶"_s.toUtf8());
}

// A file changed while the program's own write waited for the disk is left as it is by that
// write; the change is then merged in and written, and the store tells of the other's date.
TEST(Tapahtumavarasto, AWriteLeavesAFileChangedWhileItWaitedAndWritesTheMergeAfter)
{
    writeBytes(currentPath(), u"20240301¶a¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    std::optional<std::vector<quint32>> told;
    QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&s, &told] {
        told = s.muuttuneetAvaimet();
    });
    {
        testing_support::WriteGate gate(platform::folders::preferencesFile(u"portti"_s));
        EXPECT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240309"_s, u"oma"_s)));
        renamedOver(currentPath(), u"20240301¶a¶\n20240307¶toisen¶"_s.toUtf8());
    }
    const QByteArray expected = u"20240301¶a¶\n20240307¶toisen¶\n20240309¶oma¶"_s.toUtf8();
    EXPECT_TRUE(testing_support::waitFor([&expected] {
        return fileBytes(currentPath()) == expected;
    }));
    EXPECT_EQ(s.teksti(), QString::fromUtf8(expected));
    EXPECT_EQ(told, std::vector<quint32> {20240307});
    EXPECT_TRUE(s.odotaTallennus());
    EXPECT_EQ(fileBytes(currentPath()), expected);
}

// The program's file watch: another program's change is taken in at once and shown; the file is
// written only when the store holds something it lacks, and the store's own writes are not taken
// for another's.
TEST(Tapahtumavarasto, TakesInAChangeMadeOnDisk)
{
    writeBytes(currentPath(), u"20240301¶a¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    int announced = 0;
    QObject::connect(&s, &Tapahtumavarasto::muuttui, &s, [&announced] {
        ++announced;
    });
    EXPECT_TRUE(s.otaTiedostonMuutokset());
    EXPECT_EQ(announced, 0) << "nothing changed";

    appendedTo(currentPath(), u"\n20240307¶toisen¶"_s.toUtf8());
    const platform::textfile::Stamp appended = platform::textfile::stamp(currentPath());
    EXPECT_TRUE(s.otaTiedostonMuutokset());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(s.muuttuneetAvaimet(), std::vector<quint32> {20240307});
    EXPECT_EQ(s.tietue(20240307), u"20240307¶toisen¶"_s);
    EXPECT_TRUE(s.odotaTallennus());
    EXPECT_EQ(platform::textfile::stamp(currentPath()), appended) << "the file held everything already";

    ASSERT_TRUE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240302"_s, u"b"_s)));
    ASSERT_TRUE(s.odotaTallennus());
    EXPECT_TRUE(s.otaTiedostonMuutokset());
    EXPECT_EQ(announced, 2) << "only the store's own change";

    // Another writer's order is read as the store's; the file, which holds every record, is left
    // as it is until the store changes.
    const QByteArray unsorted = u"20240308¶h¶\n20240301¶a¶\n20240302¶b¶\n20240307¶toisen¶"_s.toUtf8();
    renamedOver(currentPath(), unsorted);
    EXPECT_TRUE(s.otaTiedostonMuutokset());
    EXPECT_EQ(s.muuttuneetAvaimet(), std::vector<quint32> {20240308});
    EXPECT_TRUE(s.odotaTallennus());
    EXPECT_EQ(fileBytes(currentPath()), unsorted);
}

// A file another program left that cannot be read is not written over; the change stays in memory.
TEST(Tapahtumavarasto, AFileMadeUnreadableMeanwhileIsNotWrittenOver)
{
    writeBytes(currentPath(), u"20240301¶a¶"_s.toUtf8());
    Tapahtumavarasto s;
    ASSERT_TRUE(s.luePaivittaisetTiedot());
    QStringList told;
    QObject::connect(&s, &Tapahtumavarasto::tallennusEpaonnistui, &s, [&told](const QString &polku) {
        told << polku;
    });
    ASSERT_TRUE(QFile::remove(currentPath()));
    FifoGuard fifo(currentPath());
    ASSERT_TRUE(fifo.made());
    EXPECT_FALSE(s.otaTiedostonMuutokset());
    EXPECT_FALSE(s.sijoitaTapahtumatekstiVarastoon(record(u"20240309"_s, u"oma"_s)));
    EXPECT_FALSE(fifo.finish()) << "the store waited on the FIFO";
    EXPECT_FALSE(s.odotaTallennus());
    EXPECT_EQ(told, QStringList {currentPath()});
    EXPECT_EQ(s.teksti(), u"20240301¶a¶\n20240309¶oma¶"_s);
    struct stat info {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(currentPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}
