#include "state/erityispaivat.h"

#include "common/fifo.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

QString specialPath()
{
    return platform::folders::preferencesFile(store::erityisPaivienTiedosto());
}

QString duePath()
{
    return platform::folders::preferencesFile(store::erapaivienTiedosto());
}

} // namespace

TEST(Erityispaivat, ToggleList)
{
    struct Case {
        const char *name;
        QString list;
        platform::Date date;
        bool remove;
        QString expected;
    };
    const Case cases[] = {
        {"add to empty", QString(), platform::Date(2024, 3, 5), false, u"5.3.2024"_s},
        {"add appends even when listed", u"5.3.2024"_s, platform::Date(2024, 3, 5), false, u"5.3.2024\n5.3.2024"_s},
        {"remove the only date", u"5.3.2024"_s, platform::Date(2024, 3, 5), true, QString()},
        {"remove only the first of two", u"5.3.2024\n1.1.2024\n05.03.2024"_s, platform::Date(2024, 3, 5), true, u"1.1.2024\n05.03.2024"_s},
        {"remove a date not listed", u"1.1.2024"_s, platform::Date(2024, 3, 5), true, u"1.1.2024"_s},
        {"unreadable lines stay", u"not a date\n5.3.2024\n"_s, platform::Date(2024, 3, 5), true, u"not a date\n"_s},
        {"remove the last line", u"1.1.2024\n5.3.2024"_s, platform::Date(2024, 3, 5), true, u"1.1.2024"_s},
        {"CR LF lines", u"1.1.2024\r\n5.3.2024\r\n6.3.2024"_s, platform::Date(2024, 3, 5), true, u"1.1.2024\r\n6.3.2024"_s},
        {"CR lines", u"1.1.2024\r5.3.2024\r6.3.2024"_s, platform::Date(2024, 3, 5), true, u"1.1.2024\r6.3.2024"_s},
        {"the last of CR lines", u"1.1.2024\r5.3.2024"_s, platform::Date(2024, 3, 5), true, u"1.1.2024"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::lisaaTaiPoistaErityispaivaListasta(c.list, c.date, c.remove), c.expected);
    }
}

TEST(Erityispaivat, ToggleWritesTheFileAndAsksForARedraw)
{
    ASSERT_TRUE(platform::textfile::write(specialPath(), QString()));
    App app;
    store::haeErityisPaivat(app);
    ASSERT_TRUE(app.erityisPaivaTiedostoOnOlemassa);
    int redraws = 0;
    QObject::connect(&app, &App::erityisPaivatMuuttuivat, &app, [&redraws] {
        ++redraws;
    });
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), false));
    EXPECT_EQ(platform::textfile::readBytes(specialPath()), QByteArray("5.3.2024"));
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), true));
    EXPECT_EQ(platform::textfile::readBytes(specialPath()), QByteArray());
    EXPECT_EQ(redraws, 2);
    EXPECT_FALSE(app.PaivitaTyopoydanTaustakalenteriHeti);

    app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = true;
    app.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 6), false));
    EXPECT_TRUE(app.PaivitaTyopoydanTaustakalenteriHeti);
}

TEST(Erityispaivat, ReadingTheSpecialDays)
{
    App app;
    store::haeErityisPaivat(app);
    EXPECT_FALSE(app.erityisPaivaTiedostoOnOlemassa);
    EXPECT_TRUE(app.erityisPaivat.isEmpty());

    ASSERT_TRUE(platform::textfile::write(specialPath(), QString()));
    store::haeErityisPaivat(app);
    EXPECT_TRUE(app.erityisPaivaTiedostoOnOlemassa);

    ASSERT_TRUE(platform::textfile::write(specialPath(), u"5.3.2024\r\n6.3.2024"_s));
    store::haeErityisPaivat(app);
    EXPECT_EQ(app.erityisPaivat, u"5.3.2024\r\n6.3.2024"_s);
}

// A special-day file that cannot be read is never replaced.
TEST(Erityispaivat, UnreadableFileIsNotOverwritten)
{
    ASSERT_TRUE(QDir().mkpath(specialPath()));
    App app;
    store::haeErityisPaivat(app);
    EXPECT_FALSE(app.erityisPaivaTiedostoOnOlemassa);
    EXPECT_FALSE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), false));
    EXPECT_TRUE(QFileInfo(specialPath()).isDir());
    EXPECT_TRUE(app.erityisPaivatKirjoittamatta) << "the quit names it";
}

// A toggle whose write failed leaves the list unwritten for the quit, which writes it once the
// file takes it.
TEST(Erityispaivat, AToggleWhoseWriteFailedIsWrittenWhenTheFileTakesIt)
{
    ASSERT_TRUE(platform::textfile::writeBytes(specialPath(), "1.1.2024"));
    App app;
    store::haeErityisPaivat(app);
    ASSERT_TRUE(QFile::remove(specialPath()));
    ASSERT_TRUE(QDir().mkpath(specialPath() + u"/x"_s));
    EXPECT_FALSE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), false));
    EXPECT_TRUE(app.erityisPaivatKirjoittamatta);
    EXPECT_FALSE(store::tallennaErityisPaivat(app));
    ASSERT_TRUE(QDir(specialPath()).removeRecursively());
    EXPECT_TRUE(store::tallennaErityisPaivat(app));
    EXPECT_FALSE(app.erityisPaivatKirjoittamatta);
    EXPECT_EQ(platform::textfile::readBytes(specialPath()), QByteArray("1.1.2024\n5.3.2024"));
}

// A special-day file with bytes that are not UTF-8 is not written over: the list would write them
// back as U+FFFD.
TEST(Erityispaivat, FileThatIsNotUtf8IsNotOverwritten)
{
    const QByteArray file = "1.1.2024\n\xE4itienp\xE4iv\xE4";
    ASSERT_TRUE(platform::textfile::writeBytes(specialPath(), file));
    App app;
    store::haeErityisPaivat(app);
    ASSERT_TRUE(app.erityisPaivaTiedostoOnOlemassa);
    EXPECT_FALSE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), false));
    EXPECT_EQ(app.erityisPaivat, u"1.1.2024\n\uFFFDitienp\uFFFDiv\uFFFD\n5.3.2024"_s);
    EXPECT_EQ(platform::textfile::readBytes(specialPath()), file);
}

// While the program runs another program changes the special-day file; the program's next toggle
// keeps the other's dates, and the calendars show them.
TEST(Erityispaivat, AToggleKeepsWhatAnotherProgramWroteMeanwhile)
{
    struct Case {
        const char *name;
        std::function<void()> other;
        QByteArray expected;
    };
    const QList<Case> cases = {
        {"appended", [] { testing_support::appendedTo(specialPath(), "\n7.7.2024"); }, "1.1.2024\n6.3.2024\n7.7.2024\n5.3.2024"},
        {"renamed over with one date removed", [] { testing_support::renamedOver(specialPath(), "6.3.2024\r\n8.8.2024"); }, "6.3.2024\r\n8.8.2024\n5.3.2024"},
    };
    for (const Case &c : cases) {
        // Made before the toggle, or while its file is put in place: synced, about to be renamed.
        for (const bool lastMoment : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
            ASSERT_TRUE(platform::textfile::writeBytes(specialPath(), "1.1.2024\n6.3.2024"));
            App app;
            store::haeErityisPaivat(app);
            testing_support::OtherWrite other(c.other, lastMoment);
            ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), false));
            other.stop();
            EXPECT_EQ(platform::textfile::readBytes(specialPath()), c.expected);
            EXPECT_EQ(app.erityisPaivat, QString::fromUtf8(c.expected));
            EXPECT_FALSE(app.erityisPaivatKirjoittamatta);
        }
    }
    // The program's own write is no other's change.
    App app;
    store::haeErityisPaivat(app);
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), true));
    ASSERT_TRUE(store::LisaaTaiPoistaErityispaiva(app, platform::Date(2024, 3, 5), false));
    EXPECT_EQ(platform::textfile::readBytes(specialPath()), QByteArray("6.3.2024\r\n8.8.2024\n5.3.2024"));
}

// A FIFO at the due-date path is not waited on, and changes nothing.
TEST(Erityispaivat, DueDateFifoIsNotWaitedOn)
{
    FifoGuard fifo(duePath());
    ASSERT_TRUE(fifo.made());
    App app;
    app.erapaivat = u"1.2.2024"_s;
    store::haeErapaivat(app);
    EXPECT_FALSE(fifo.finish()) << "reading the due dates waited on the FIFO";
    EXPECT_EQ(app.erapaivat, u"1.2.2024"_s);
    EXPECT_FALSE(app.eraPaivatOnHaettavissa);
}

TEST(Erityispaivat, DueDates)
{
    struct Case {
        const char *name;
        QByteArray file;
        QString list;
    };
    const Case cases[] = {
        {"line feeds", "1.2.2024\n3.4.2024", u"1.2.2024\n3.4.2024"_s},
        {"CR LF", "1.2.2024\r\n3.4.2024\r\n", u"1.2.2024\n3.4.2024\n"_s},
        {"CR", "1.2.2024\r3.4.2024", u"1.2.2024\n3.4.2024"_s},
        {"empty", "", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        app.erapaivat = u"old"_s;
        ASSERT_TRUE(platform::textfile::writeBytes(duePath(), c.file));
        store::haeErapaivat(app);
        EXPECT_EQ(app.erapaivat, c.list);
        EXPECT_TRUE(app.eraPaivatOnHaettavissa);
    }
}

TEST(Erityispaivat, MissingDueFileChangesNothing)
{
    App app;
    app.erapaivat = u"1.2.2024"_s;
    int redraws = 0;
    QObject::connect(&app, &App::erityisPaivatMuuttuivat, &app, [&redraws] {
        ++redraws;
    });
    store::haeErapaivat(app);
    EXPECT_EQ(app.erapaivat, u"1.2.2024"_s);
    EXPECT_FALSE(app.eraPaivatOnHaettavissa);
    EXPECT_EQ(redraws, 1);
}
