#include "notes/kenttahaku.h"

#include "common/printers.h"
#include "notes/muistiotietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
struct Kenttahaku : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([](const platform::dialogs::Message &) {
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
        QDir().mkpath(QFileInfo(ensimmainen).path());
        ASSERT_EQ(Muistiotietokanta::luo(ensimmainen), Muistiotietokanta::Luonti::Luotu);
        ASSERT_EQ(Muistiotietokanta::luo(toinen), Muistiotietokanta::Luonti::Luotu);
        // The first file: 1 "Kauppa", 2 "it's", 3 "100% varma", 4 "a_b"; the second: 1 "Kauppalista".
        lisaa(ensimmainen, {.otsikko = u"Kauppa"_s, .kategoria = u"Koti"_s, .prioriteetti = u"1"_s, .pelkkateksti = u"maitoa ja leipää"_s}, {2024, 3, 5});
        lisaa(ensimmainen, {.otsikko = u"it's"_s, .kategoria = u"Työ"_s, .pelkkateksti = u"kokous"_s}, {2024, 3, 6});
        lisaa(ensimmainen, {.otsikko = u"100% varma"_s, .kategoria = u"Koti"_s}, {2024, 3, 6});
        lisaa(ensimmainen, {.otsikko = u"a_b"_s}, {2024, 3, 7});
        lisaa(toinen, {.otsikko = u"Kauppalista"_s, .kategoria = u"Työ"_s, .pelkkateksti = u"maito"_s}, {2024, 4, 1});
    }
    void TearDown() override
    {
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    static void lisaa(const QString &tiedosto, const MuistioTietue &tietue, const platform::Date &aika)
    {
        ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa(tietue, aika));
    }
    // The hits as "file:ID" in the order found.
    QStringList osumat(const kenttahaku::Kentat &kentat, const QStringList &tiedostot) const
    {
        QStringList tulos;
        for (const kenttahaku::Osuma &osuma : kenttahaku::hae(tiedostot, kentat)) {
            tulos << QString::number(osuma.tiedosto) + u':' + osuma.id;
        }
        return tulos;
    }

    const QString ensimmainen = Muistiotietokanta::oletusTiedosto();
    const QString toinen = QFileInfo(ensimmainen).path() + u"/Toinen.ovld"_s;
};

TEST_F(Kenttahaku, FindsRecordsByTheFilledFieldsInEveryFile)
{
    struct Case {
        const char *name;
        kenttahaku::Kentat kentat;
        QStringList expected;
    };
    const Case cases[] = {
        {"subject in both files, file order kept", {u"kauppa"_s}, {u"0:1"_s, u"1:1"_s}},
        {"subject and category both must match", {u"kauppa"_s, QString(), u"Työ"_s}, {u"1:1"_s}},
        {"the case of every letter is folded", {QString(), QString(), u"TYÖ"_s}, {u"0:2"_s, u"1:1"_s}},
        {"an apostrophe finds the stored apostrophe", {u"it's"_s}, {u"0:2"_s}},
        {"a single space is a filled field", {u" "_s}, {u"0:3"_s}},
        {"% is a wildcard", {u"1%a"_s}, {u"0:3"_s}},
        {"_ is a wildcard", {u"a_b"_s}, {u"0:4"_s}},
        {"_ matches any one character", {u"it_s"_s}, {u"0:2"_s}},
        {"priority", {QString(), QString(), QString(), u"1"_s}, {u"0:1"_s}},
        {"text of the memo", {QString(), QString(), QString(), QString(), u"maito"_s}, {u"0:1"_s, u"1:1"_s}},
        {"date of entry", {QString(), u"6.3.2024"_s}, {u"0:2"_s, u"0:3"_s}},
        {"date and subject", {u"100"_s, u"6.3.2024"_s}, {u"0:3"_s}},
        {"no record matches", {u"ei ole"_s}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(osumat(c.kentat, {ensimmainen, toinen}), c.expected);
    }
}

TEST_F(Kenttahaku, MakesNoSearchWithoutACondition)
{
    struct Case {
        const char *name;
        kenttahaku::Kentat kentat;
    };
    const Case cases[] = {
        {"every field empty", {}},
        {"only a date that does not read as one", {QString(), u"huomenna"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(kenttahaku::kysely(c.kentat));
        EXPECT_TRUE(osumat(c.kentat, {ensimmainen}).isEmpty());
    }
}

TEST_F(Kenttahaku, AFileWithoutHitsKeepsItsIndexAndAnUnreadableOneIsPassedOver)
{
    const QString puuttuva = QFileInfo(ensimmainen).path() + u"/Puuttuva.ovld"_s;
    EXPECT_EQ(osumat({u"Kauppalista"_s}, {ensimmainen, puuttuva, toinen}), QStringList {u"2:1"_s});
}

TEST_F(Kenttahaku, AHitShowsItsStoredCells)
{
    const QList<kenttahaku::Osuma> loydetyt = kenttahaku::hae({ensimmainen}, {u"it's"_s});
    ASSERT_EQ(loydetyt.size(), 1);
    EXPECT_EQ(loydetyt[0], (kenttahaku::Osuma {.id = u"2"_s, .otsikko = u"it's"_s, .paiva = u"6.3.2024"_s, .kategoria = u"Työ"_s, .tiedosto = 0}));
}

} // namespace
