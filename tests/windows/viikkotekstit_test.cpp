#include "windows/viikkotekstit.h"

#include "app/app.h"
#include "app/tarvolakyselyt.h"
#include "common/printers.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>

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
