#include "windows/viikkotekstit.h"

#include "common/printers.h"
#include "platform/textfile.h"
#include "platform/dialogs.h"
#include "state/app.h"
#include "state/tarvolakyselyt.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

class Viikkotekstit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            messages << m.text;
            return platform::dialogs::Button::Action;
        });
        AvaaPaivaTapahtumaKuvaTietokanta(app);
    }
    void TearDown() override
    {
        platform::dialogs::setHandler({});
    }

    // The rows of the week key as they stand in the table.
    QList<QVariantList> rows(const QString &key)
    {
        const auto r = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT ID, teksti, paiva FROM tekstit WHERE paiva = ?"_s, {key});
        return r ? r->rivit : QList<QVariantList>();
    }

    App app;
    QStringList messages;
};

} // namespace

TEST_F(Viikkotekstit, AWeekWithoutANoteIsEmpty)
{
    EXPECT_TRUE(viikkotekstit::hae(app, u"2026-03-16"_s) == QByteArray());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Viikkotekstit, StoredAsBase64AndReadBack)
{
    const QByteArray rtf = "{\\rtf1\\ansi Viikon muistiinpano\\par}";
    viikkotekstit::tallenna(app, rtf, u"2026-03-16"_s, false);
    EXPECT_EQ(viikkotekstit::hae(app, u"2026-03-16"_s), rtf);
    const auto r = rows(u"2026-03-16"_s);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][1].toString(), QString::fromLatin1(rtf.toBase64()));
    // Another week keeps its own note.
    EXPECT_TRUE(viikkotekstit::hae(app, u"2026-03-23"_s) == QByteArray());
}

TEST_F(Viikkotekstit, ASecondSaveReplacesTheNote)
{
    viikkotekstit::tallenna(app, "{\\rtf1 A}", u"2026-03-16"_s, false);
    viikkotekstit::tallenna(app, "{\\rtf1 B}", u"2026-03-16"_s, false);
    EXPECT_EQ(rows(u"2026-03-16"_s).size(), 1);
    EXPECT_EQ(viikkotekstit::hae(app, u"2026-03-16"_s), QByteArray("{\\rtf1 B}"));
}

TEST_F(Viikkotekstit, AnEmptiedNoteIsDeletedAndNeverAdded)
{
    viikkotekstit::tallenna(app, "{\\rtf1 }", u"2026-03-16"_s, true);
    EXPECT_TRUE(rows(u"2026-03-16"_s).isEmpty());

    viikkotekstit::tallenna(app, "{\\rtf1 A}", u"2026-03-16"_s, false);
    viikkotekstit::tallenna(app, "{\\rtf1 A}", u"2026-03-23"_s, false);
    viikkotekstit::tallenna(app, "{\\rtf1 }", u"2026-03-16"_s, true);
    EXPECT_TRUE(rows(u"2026-03-16"_s).isEmpty());
    EXPECT_EQ(rows(u"2026-03-23"_s).size(), 1);
}

TEST_F(Viikkotekstit, KeysAreBoundValues)
{
    const QString key = u"2026-03-16' OR '1'='1"_s;
    viikkotekstit::tallenna(app, "{\\rtf1 A}", u"2026-03-16"_s, false);
    viikkotekstit::tallenna(app, "{\\rtf1 X}", key, true);
    EXPECT_EQ(rows(u"2026-03-16"_s).size(), 1);
    EXPECT_TRUE(viikkotekstit::hae(app, key) == QByteArray());
}

// Another program stores the week's note between the read and the write of the window's store, or
// gives the week a row before the one read, which the week is read from then: the database takes
// the window's change only while the note is still the one read, and the window's merge is asked
// again with the other's note, a few times at most.
TEST_F(Viikkotekstit, AStoreNeverGoesOverANoteStoredBetweenItsReadAndItsWrite)
{
    const QString week = u"2026-03-16"_s;
    struct Case {
        const char *name;
        QByteArray stored; // before; empty for none
        std::function<void(App &)> other; // between the read and the write
        int changes; // how many of the reads the other follows
        bool tyhja; // the window's note is empty
        bool done;
        int asked;
        QByteArray expected; // empty for no row
        int rowCount = -1; // the week's rows after; one, or none for no note, where not given
    };
    int others = 0;
    const auto stores = [&week](const QByteArray &note) {
        return [&week, note](App &a) {
            ASSERT_TRUE(viikkotekstit::tallenna(a, note, week, false));
        };
    };
    // A row of ID 0, before the one the window's store made, as an sqlite3 shell's insert gives it.
    const auto storesBefore = [&week](App &a) {
        ASSERT_TRUE(tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
            a, u"INSERT INTO tekstit (ID, teksti, paiva) VALUES (0, ?, ?)"_s, {QString::fromLatin1(QByteArray("B").toBase64()), week}));
    };
    const Case cases[] = {
        {"replaced meanwhile", "A", stores("B"), 1, false, true, 2, "B+oma"},
        {"given a note meanwhile", QByteArray(), stores("B"), 1, false, true, 2, "B+oma"},
        {"deleted meanwhile",
            "A",
            [&week](App &a) {
                ASSERT_TRUE(viikkotekstit::tallenna(a, "{}", week, true));
            },
            1,
            false,
            true,
            2,
            "+oma"},
        {"emptied by the window, replaced meanwhile", "A", stores("B"), 1, true, true, 2, QByteArray()},
        {"given a row before the one read meanwhile", "A", storesBefore, 1, false, true, 2, "B+oma", 2},
        {"emptied by the window, given a row before the one read meanwhile", "A", storesBefore, 1, true, true, 2, QByteArray()},
        {"left alone", "A", {}, 0, false, true, 1, "A+oma"},
        {"changing at every store",
            "A",
            [&week, &others](App &a) {
                ASSERT_TRUE(viikkotekstit::tallenna(a, "B" + QByteArray::number(++others), week, false));
            },
            1000,
            false,
            false,
            platform::textfile::replaceTries,
            "B" + QByteArray::number(platform::textfile::replaceTries)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(viikkotekstit::tallenna(app, "{}", week, true));
        ASSERT_EQ(rows(week).size(), 0);
        if (!c.stored.isEmpty()) {
            ASSERT_TRUE(viikkotekstit::tallenna(app, c.stored, week, false));
        }
        messages.clear();
        int asked = 0;
        QList<QByteArray> seen;
        const bool done = viikkotekstit::tallennaYhdistaen(app, week, [&](const QByteArray &nyt) {
            seen << nyt;
            if (asked++ < c.changes && c.other) {
                c.other(app);
            }
            return std::optional(viikkotekstit::Tallennettava {.rtf = nyt + "+oma", .tyhja = c.tyhja});
        });
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(seen.first(), c.stored);
        const auto r = rows(week);
        EXPECT_EQ(viikkotekstit::hae(app, week), c.expected);
        EXPECT_EQ(r.size(), c.rowCount >= 0 ? c.rowCount : c.expected.isEmpty() ? 0 : 1);
        EXPECT_EQ(messages.size(), c.done ? 0 : 1) << "told when it gives up";
    }
}
