#include "store/merkkipaivamoduli.h"

#include "common/fifo.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "platform/folders.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using store::Merkkipaivamoduli;

namespace
{

QString path()
{
    return platform::folders::preferencesFile(Merkkipaivamoduli::tiedostonNimi());
}

QByteArray fileBytes()
{
    return platform::textfile::readBytes(path()).value_or(QByteArray("<missing>"));
}

std::unique_ptr<Merkkipaivamoduli> placed(const QString &text)
{
    auto m = std::make_unique<Merkkipaivamoduli>();
    m->mpSijoitaMerkkiPaivat(text);
    return m;
}

} // namespace

TEST(Merkkipaivamoduli, FileName)
{
    EXPECT_EQ(Merkkipaivamoduli::tiedostonNimi(), u"OrveliaKestoPaivat"_s);
}

TEST(Merkkipaivamoduli, AddedEntriesAreSavedSortedWithoutAFinalSeparator)
{
    Merkkipaivamoduli m;
    m.mpLisaaMerkkiPaiva(12, 24, u"B"_s);
    m.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
    m.mpSortMerkkiPaivaLista();
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(fileBytes(), QByteArray("0105\tA\r1224\tB"));
    EXPECT_EQ(fileBytes().size(), 13);

    Merkkipaivamoduli read;
    ASSERT_TRUE(read.mpLueMerkkiPaivaTiedosto());
    EXPECT_EQ(read.mpMerkkiPaivat(), u"0105\tA\r1224\tB"_s);
}

TEST(Merkkipaivamoduli, TextsAreUtf8WithoutByteOrderMark)
{
    Merkkipaivamoduli m;
    m.mpLisaaMerkkiPaiva(6, 24, u"Äidin päivä"_s);
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(fileBytes(), u"0624\tÄidin päivä"_s.toUtf8());
}

TEST(Merkkipaivamoduli, LookUpsOfADay)
{
    struct Case {
        const char *name;
        QString list;
        int month;
        int day;
        QString records;
        QString texts;
    };
    const QList<Case> cases = {
        {"empty list", {}, 1, 5, {}, {}},
        {"two of a day in list order", u"0105\tA\r0210\tX\r0105\tB"_s, 1, 5, u"0105\tA\r0105\tB"_s, u"A\rB"_s},
        {"an empty text after a text", u"0105\tA\r0105\t"_s, 1, 5, u"0105\tA\r0105\t"_s, u"A\r"_s},
        {"an empty text alone", u"0105\t"_s, 1, 5, u"0105\t"_s, {}},
        {"text up to a second tab", u"0105\tA\tB"_s, 1, 5, u"0105\tA\tB"_s, u"A"_s},
        {"key without tab", u"0105"_s, 1, 5, u"0105"_s, {}},
        {"longer key", u"01050\tA"_s, 1, 5, {}, {}},
        {"dotted key", u"1.5\tA"_s, 1, 5, {}, {}},
        {"equal records all count", u"0105\tA\r0105\tA"_s, 1, 5, u"0105\tA\r0105\tA"_s, u"A\rA"_s},
        {"first day of the year", u"0101\tU"_s, 1, 1, u"0101\tU"_s, u"U"_s},
        {"last day of the year", u"1231\tV"_s, 12, 31, u"1231\tV"_s, u"V"_s},
        {"29 February is an ordinary key", u"0229\tK"_s, 2, 29, u"0229\tK"_s, u"K"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = placed(c.list);
        EXPECT_EQ(m->mpMerkkiPaivat(c.month, c.day, false), c.records);
        EXPECT_EQ(m->mpMerkkiPaivat(c.month, c.day, true), c.texts);
    }
}

TEST(Merkkipaivamoduli, PlacingDropsEmptyPiecesAndLineFeedsBeforeRecords)
{
    struct Case {
        const char *name;
        QString text;
        QStringList list;
    };
    const QList<Case> cases = {
        {"nothing", {}, {}},
        {"separators only", u"\r\r\r"_s, {}},
        {"leading, doubled and final separators", u"\r0105\tA\r\r1224\tB\r"_s, {u"0105\tA"_s, u"1224\tB"_s}},
        {"CR LF line ends", u"0105\tA\r\n1224\tB\r\n"_s, {u"0105\tA"_s, u"1224\tB"_s}},
        {"spaces and a missing tab stay", u" 0105\tA \r0106"_s, {u" 0105\tA "_s, u"0106"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placed(c.text)->mpMerkkiPaivaLista(), c.list);
    }
}

// A file saved with CR LF line ends by another editor keeps its days, and a later save does not
// turn a record into month 00.
TEST(Merkkipaivamoduli, ACrLfFileIsReadAndSavedWithItsDays)
{
    ASSERT_TRUE(platform::textfile::writeBytes(path(), QByteArray("0105\tA\r\n1224\tB")));
    Merkkipaivamoduli m;
    ASSERT_TRUE(m.mpLueMerkkiPaivaTiedosto());
    EXPECT_EQ(m.mpMerkkiPaivat(12, 24, true), u"B"_s);
    m.mpSortMerkkiPaivaLista();
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(fileBytes(), QByteArray("0105\tA\r1224\tB"));
}

TEST(Merkkipaivamoduli, SeparatorsInATextBecomeSpaces)
{
    Merkkipaivamoduli m;
    m.mpLisaaMerkkiPaiva(1, 5, u"a\rb\nc\td"_s);
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(fileBytes(), QByteArray("0105\ta b c d"));
    Merkkipaivamoduli read;
    ASSERT_TRUE(read.mpLueMerkkiPaivaTiedosto());
    EXPECT_EQ(read.mpMerkkiPaivaLista(), QStringList {u"0105\ta b c d"_s});
    EXPECT_EQ(read.mpMerkkiPaivat(1, 5, true), u"a b c d"_s);
}

TEST(Merkkipaivamoduli, AddingFormsTwoDigitFieldsAndAcceptsAnything)
{
    Merkkipaivamoduli m;
    m.mpLisaaMerkkiPaiva(1, 0, QString());
    m.mpLisaaMerkkiPaiva(3, 7, u" x "_s);
    m.mpLisaaMerkkiPaiva(3, 7, u" x "_s);
    EXPECT_EQ(m.mpMerkkiPaivaLista(), (QStringList {u"0100\t"_s, u"0307\t x "_s, u"0307\t x "_s}));
    EXPECT_EQ(m.mpMerkkiPaivat(3, 7, true), u" x \r x "_s);
}

TEST(Merkkipaivamoduli, AnEmptyListDeletesTheFileAndCreatesNone)
{
    Merkkipaivamoduli m;
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_FALSE(QFile::exists(path()));
    m.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    ASSERT_TRUE(QFile::exists(path()));
    m.mpTyhjennaMerkkiPaivaLista();
    EXPECT_EQ(m.mpMerkkiPaivat(1, 5, false), QString());
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST(Merkkipaivamoduli, NoFileLeavesTheListAndAnEmptyFileGivesNone)
{
    Merkkipaivamoduli m;
    m.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
    EXPECT_TRUE(m.mpLueMerkkiPaivaTiedosto());
    EXPECT_EQ(m.mpMerkkiPaivat(), u"0105\tA"_s);
    ASSERT_TRUE(platform::textfile::writeBytes(path(), QByteArray()));
    EXPECT_TRUE(m.mpLueMerkkiPaivaTiedosto());
    EXPECT_EQ(m.mpMerkkiPaivat(), QString());
}

TEST(Merkkipaivamoduli, AFailedReadKeepsTheList)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    Merkkipaivamoduli m;
    m.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
    EXPECT_FALSE(m.mpLueMerkkiPaivaTiedosto());
    EXPECT_EQ(m.mpMerkkiPaivat(), u"0105\tA"_s);
}

TEST(Merkkipaivamoduli, AFailedWriteIsSignalledAndKeepsTheNewList)
{
    Merkkipaivamoduli m;
    int failed = 0;
    QObject::connect(&m, &Merkkipaivamoduli::tallennusEpaonnistui, &m, [&failed](const QString &polku) {
        EXPECT_EQ(polku, path());
        ++failed;
    });
    // A folder where the file should be takes no file, and is not removed as an empty list's file.
    ASSERT_TRUE(QDir().mkpath(path() + u"/x"_s));
    m.mpLisaaMerkkiPaiva(2, 6, u"B"_s);
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(m.mpMerkkiPaivat(2, 6, true), u"B"_s);
    m.mpTyhjennaMerkkiPaivaLista();
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// A save that fails while its caller tells the failure itself (kutsujaKertoo) is not signalled;
// the next one without it is.
TEST(Merkkipaivamoduli, ASaveItsCallerTellsIsNotSignalled)
{
    Merkkipaivamoduli m;
    int failed = 0;
    QObject::connect(&m, &Merkkipaivamoduli::tallennusEpaonnistui, &m, [&failed] {
        ++failed;
    });
    ASSERT_TRUE(QDir().mkpath(path()));
    m.mpLisaaMerkkiPaiva(2, 6, u"B"_s);
    {
        const store::KutsujaKertoo kertoo = m.kutsujaKertoo();
        EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    }
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(m.tallennaLopuksi()) << "the quit still knows the list is not in its file";
    ASSERT_TRUE(QDir().rmdir(path()));
}

// At quit a save that failed is made again, without a word, for the disk may have room by now; a
// list its file holds is not written again.
TEST(Merkkipaivamoduli, ASaveThatFailedIsMadeAtQuitWhenItCan)
{
    Merkkipaivamoduli m;
    int failed = 0;
    QObject::connect(&m, &Merkkipaivamoduli::tallennusEpaonnistui, &m, [&failed] {
        ++failed;
    });
    EXPECT_TRUE(m.tallennaLopuksi());
    EXPECT_FALSE(QFileInfo::exists(path()));
    ASSERT_TRUE(QDir().mkpath(path() + u"/x"_s));
    m.mpLisaaMerkkiPaiva(2, 6, u"B"_s);
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    EXPECT_FALSE(m.tallennaLopuksi());
    ASSERT_TRUE(QDir(path()).removeRecursively());
    EXPECT_TRUE(m.tallennaLopuksi());
    EXPECT_EQ(platform::textfile::readBytes(path()), QByteArray("0206\tB"));
    EXPECT_EQ(failed, 1);
}

TEST(Merkkipaivamoduli, ManyEntriesAreFoundInListOrder)
{
    Merkkipaivamoduli m;
    for (int i = 0; i < 1000; ++i) {
        m.mpLisaaMerkkiPaiva(i % 12 + 1, i % 28 + 1, QString::number(i));
    }
    // Entry 0 and every 84th after it share 1 January.
    EXPECT_TRUE(m.mpMerkkiPaivat(1, 1, true).startsWith(u"0\r84\r168\r"_s));
    m.mpSortMerkkiPaivaLista();
    EXPECT_TRUE(m.mpMerkkiPaivat(1, 1, true).startsWith(u"0\r168\r252\r"_s));
}

// Whatever another program or an older version wrote: each record is read at its own line end and
// written back with the bytes it had, the new record and the program's CR line ends beside it.
TEST(Merkkipaivamoduli, ReadRecordsAreWrittenBackByteForByte)
{
    struct Case {
        const char *name;
        QByteArray file;
        QString text; // of 12 December
        QByteArray saved; // after adding 3 January and sorting
    };
    const QList<Case> cases = {
        {"LF line ends", QByteArray("0105\tA\n1224\tB\n"), u"B"_s, QByteArray("0103\tC\r0105\tA\r1224\tB")},
        {"CR LF line ends", QByteArray("0105\tA\r\n1224\tB\r\n"), u"B"_s, QByteArray("0103\tC\r0105\tA\r1224\tB")},
        {"mixed line ends", QByteArray("0105\tA\n\r1224\tB\r0106\tD"), u"B"_s, QByteArray("0103\tC\r0105\tA\r0106\tD\r1224\tB")},
        {"Latin-1 bytes", QByteArray("1224\tJoulu\xe4\r0105\tP\xe4iv\xe4"), u"Joulu\uFFFD"_s, QByteArray("0103\tC\r0105\tP\xe4iv\xe4\r1224\tJoulu\xe4")},
        {"an extra TAB field", QByteArray("1224\tB\tlis\xc3\xa4\t\r0105\tA"), u"B"_s, QByteArray("0103\tC\r0105\tA\r1224\tB\tlis\xc3\xa4\t")},
        {"a byte-order mark", QByteArray("\xef\xbb\xbf") + QByteArray("1224\tB"), u"B"_s, QByteArray("0103\tC\r1224\tB")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::textfile::writeBytes(path(), c.file));
        Merkkipaivamoduli m;
        ASSERT_TRUE(m.mpLueMerkkiPaivaTiedosto());
        EXPECT_EQ(m.mpMerkkiPaivat(12, 24, true), c.text);
        m.mpLisaaMerkkiPaiva(1, 3, u"C"_s);
        m.mpSortMerkkiPaivaLista();
        ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
        EXPECT_EQ(fileBytes(), c.saved);
    }
}

TEST(Merkkipaivamoduli, RemovingTakesOneRecordAndLeavesTheOthersAsTheyWere)
{
    ASSERT_TRUE(platform::textfile::writeBytes(path(), QByteArray("0105\tA\r0105\tA\r0106\t\xe4\r0107\tB\tx")));
    Merkkipaivamoduli m;
    ASSERT_TRUE(m.mpLueMerkkiPaivaTiedosto());
    struct Case {
        const char *name;
        QString record;
        bool removed;
        QByteArray saved;
    };
    const QList<Case> cases = {
        {"the first of two equal records", u"0105\tA"_s, true, QByteArray("0105\tA\r0106\t\xe4\r0107\tB\tx")},
        {"a record with more fields", u"0107\tB\tx"_s, true, QByteArray("0105\tA\r0106\t\xe4")},
        {"its text without the extra field is another record", u"0106\t"_s, false, QByteArray("0105\tA\r0106\t\xe4")},
        {"a record removed already", u"0107\tB\tx"_s, false, QByteArray("0105\tA\r0106\t\xe4")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m.mpPoistaMerkkiPaiva(c.record), c.removed);
        ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
        EXPECT_EQ(fileBytes(), c.saved);
    }
    EXPECT_EQ(m.mpMerkkiPaivat(1, 7, false), QString());
}

// The program says the file could not be read; the day added then stays in memory, and the file
// with all the days it holds stays where it was.
TEST(Merkkipaivamoduli, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    FifoGuard fifo(path());
    ASSERT_TRUE(fifo.made());
    Merkkipaivamoduli m;
    int failed = 0;
    QObject::connect(&m, &Merkkipaivamoduli::tallennusEpaonnistui, &m, [&failed](const QString &polku) {
        EXPECT_EQ(polku, path());
        ++failed;
    });
    EXPECT_FALSE(m.mpLueMerkkiPaivaTiedosto());
    EXPECT_FALSE(fifo.finish()) << "the read waited on the FIFO";
    EXPECT_TRUE(m.tallennaLopuksi()) << "nothing changed";
    m.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    m.mpTyhjennaMerkkiPaivaLista();
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(failed, 2);
    // The quit finds the change unwritten, and leaves the telling to its caller.
    EXPECT_FALSE(m.tallennaLopuksi());
    EXPECT_EQ(failed, 2);
    struct stat tila {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &tila), 0);
    EXPECT_TRUE(S_ISFIFO(tila.st_mode));

    // Once the file reads, saving writes it again.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(platform::textfile::writeBytes(path(), QByteArray("0106\tB")));
    ASSERT_TRUE(m.mpLueMerkkiPaivaTiedosto());
    m.mpLisaaMerkkiPaiva(1, 5, u"A"_s);
    EXPECT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_EQ(fileBytes(), QByteArray("0106\tB\r0105\tA"));
}

// While the program runs another program appends a day, or renames its copy over the file; the
// next save of the program's own keeps the other's days and says that the list took them in. A
// day the other added follows the day it follows in the file.
TEST(Merkkipaivamoduli, ASaveKeepsWhatAnotherProgramWroteMeanwhile)
{
    struct Case {
        const char *name;
        std::function<void()> other;
        QByteArray expected;
    };
    const QList<Case> cases = {
        {"appended", [] { testing_support::appendedTo(path(), "\r0704\tToisen"); }, "0105\tA\r1224\tB\r0704\tToisen\r0601\tOma"},
        {"renamed over with one day removed and one added",
            [] { testing_support::renamedOver(path(), "0105\tA\r0303\tToisen"); },
            "0105\tA\r0303\tToisen\r0601\tOma"},
        {"odd bytes the other wrote stay",
            [] { testing_support::appendedTo(path(), "\r0704\tT\xF6isen"); },
            "0105\tA\r1224\tB\r0704\tT\xF6isen\r0601\tOma"},
    };
    for (const Case &c : cases) {
        // Made before the save, or while its file is put in place: synced, about to be renamed.
        for (const bool lastMoment : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
            ASSERT_TRUE(platform::textfile::writeBytes(path(), "0105\tA\r1224\tB"));
            Merkkipaivamoduli m;
            ASSERT_TRUE(m.mpLueMerkkiPaivaTiedosto());
            int told = 0;
            QObject::connect(&m, &Merkkipaivamoduli::muuttui, &m, [&told] {
                ++told;
            });
            testing_support::OtherWrite other(c.other, lastMoment);
            m.mpLisaaMerkkiPaiva(6, 1, u"Oma"_s);
            ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
            other.stop();
            EXPECT_EQ(fileBytes(), c.expected);
            EXPECT_EQ(m.mpMerkkiPaivat(), QString::fromUtf8(c.expected));
            EXPECT_EQ(told, 1);
            EXPECT_FALSE(m.mpMerkkiPaivat(6, 1, true).isEmpty());
        }
    }
}

// The program's file watch: a change is taken in without a write when the list holds nothing
// the file lacks; the list's own saves are not taken for another's; a file that cannot be read
// then is not written over.
TEST(Merkkipaivamoduli, TakesInAChangeMadeOnDisk)
{
    ASSERT_TRUE(platform::textfile::writeBytes(path(), "0105\tA"));
    Merkkipaivamoduli m;
    ASSERT_TRUE(m.mpLueMerkkiPaivaTiedosto());
    int told = 0;
    QObject::connect(&m, &Merkkipaivamoduli::muuttui, &m, [&told] {
        ++told;
    });
    EXPECT_TRUE(m.otaTiedostonMuutokset());
    EXPECT_EQ(told, 0);
    testing_support::appendedTo(path(), "\r0704\tToisen");
    const platform::textfile::Stamp appended = platform::textfile::stamp(path());
    EXPECT_TRUE(m.otaTiedostonMuutokset());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(m.mpMerkkiPaivat(7, 4, true), u"Toisen"_s);
    EXPECT_EQ(platform::textfile::stamp(path()), appended);

    m.mpLisaaMerkkiPaiva(6, 1, u"Oma"_s);
    ASSERT_TRUE(m.mpTallennaMerkkiPaivat());
    EXPECT_TRUE(m.otaTiedostonMuutokset());
    EXPECT_EQ(told, 1);

    ASSERT_TRUE(QFile::remove(path()));
    FifoGuard fifo(path());
    ASSERT_TRUE(fifo.made());
    EXPECT_FALSE(m.otaTiedostonMuutokset());
    m.mpLisaaMerkkiPaiva(6, 2, u"Toinen oma"_s);
    EXPECT_FALSE(m.mpTallennaMerkkiPaivat());
    EXPECT_FALSE(fifo.finish()) << "the list waited on the FIFO";
    EXPECT_EQ(m.mpMerkkiPaivat(6, 2, true), u"Toinen oma"_s);
}
