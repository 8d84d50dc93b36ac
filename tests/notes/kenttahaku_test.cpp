/*
 * Runs the field search of kenttahaku on real memo database files and checks which records the
 * filled fields find, in what order, and what each hit holds. The fixture makes two files before
 * each test and writes their records through Muistiotietokanta. Its osumat helper shortens hits to
 * strings that tables of cases can compare. The last test adds a third file with unusual cells,
 * rebuilds the expected hits from the statement that kysely gives, and then damages a page of that
 * file.
 */
#include "notes/kenttahaku.h"

#include "common/printers.h"
#include "common/sqlitefaults.h"
#include "common/storedtexts.h"
#include "notes/muistiotietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "state/asciiheittomerkinmuunnos.h"
#include "notes/muistiosaannot.h"
#include "state/tarvolakyselyt.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
// The tests name records by ID, and SQLite numbers the rows of a new file from 1, so the expected
// strings depend on the order of the insertions in SetUp.
struct Kenttahaku : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([](const platform::dialogs::Message &) {
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
        // SQLite creates a database file but not its folder, so the folder has to exist before the
        // files are made.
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
    // The handlers are set through free functions, not on the fixture, so they would stay in force
    // for later tests if they were not emptied here.
    void TearDown() override
    {
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    // A failed assertion ends only this helper, but a fatal failure during SetUp still keeps the
    // test body from running.
    static void lisaa(const QString &tiedosto, const MuistioTietue &tietue, const platform::Date &aika)
    {
        ASSERT_TRUE(Muistiotietokanta(tiedosto).lisaa(tietue, aika));
    }
    // The hits as "file:ID" in the order found.
    QStringList osumat(const kenttahaku::Kentat &kentat, const QStringList &tiedostot) const
    {
        QStringList tulos;
        for (const kenttahaku::Osuma &osuma : kenttahaku::hae(tiedostot, kentat)) {
            // The number before the colon is the file's index in the list given to the search: the
            // first record of the second file reads "1:1".
            tulos << QString::number(osuma.tiedosto) + u':' + osuma.id;
        }
        return tulos;
    }

    const QString ensimmainen = Muistiotietokanta::oletusTiedosto();
    // Has to be declared after ensimmainen: members are initialised in the order of declaration,
    // and this path is built from that one.
    const QString toinen = QFileInfo(ensimmainen).path() + u"/Toinen.ovld"_s;
};

TEST_F(Kenttahaku, FindsRecordsByTheFilledFieldsInEveryFile)
{
    struct Case {
        const char *name;
        // The fields go by position: subject, date, category, priority, text. An empty one sets no
        // condition, so a case fills the places before its own field with QString().
        kenttahaku::Kentat kentat;
        QStringList expected;
    };
    // A term matches anywhere in the cell, so "kauppa" also finds "Kauppalista". The single space
    // finds only record 3, as "100% varma" is the only subject that holds one. The date 6.3.2024
    // alone finds records 2 and 3, and "100" beside it leaves 3.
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
        // No query may come out at all: one without conditions would list every record of the
        // file. A date that cannot be read counts as no condition.
        EXPECT_FALSE(kenttahaku::kysely(c.kentat));
        EXPECT_TRUE(osumat(c.kentat, {ensimmainen}).isEmpty());
    }
}

TEST_F(Kenttahaku, AFileWithoutHitsKeepsItsIndexAndAnUnreadableOneIsPassedOver)
{
    const QString puuttuva = QFileInfo(ensimmainen).path() + u"/Puuttuva.ovld"_s;
    // The subject "Kauppa" does not contain the longer word, and the second path names no file,
    // yet both keep their places in the list, so the hit has index 2 and not 0.
    EXPECT_EQ(osumat({u"Kauppalista"_s}, {ensimmainen, puuttuva, toinen}), QStringList {u"2:1"_s});
}

TEST_F(Kenttahaku, AHitShowsItsStoredCells)
{
    const QList<kenttahaku::Osuma> loydetyt = kenttahaku::hae({ensimmainen}, {u"it's"_s});
    ASSERT_EQ(loydetyt.size(), 1);
    // The whole struct is compared, so the priority left out here has to be empty in the hit as
    // well. The shown day comes from the entry time, which the hit also carries in its stored
    // form.
    EXPECT_EQ(loydetyt[0],
        (kenttahaku::Osuma {
            .id = u"2"_s, .otsikko = u"it's"_s, .paiva = u"6.3.2024"_s, .kategoria = u"Työ"_s, .tiedosto = 0, .kirjattu = u"2024-03-06 00:00:00"_s}));
}

// Each hit is made as its row is read, and the hits are those the rows kept gave, one for one,
// whatever the cells hold. A file that fails past its first rows adds none of them; the others
// keep theirs.
TEST_F(Kenttahaku, HitsAreThoseOfTheStoredRowsWhateverTheirCells)
{
    const QString kolmas = QFileInfo(ensimmainen).path() + u"/Kolmas.ovld"_s;
    ASSERT_EQ(Muistiotietokanta::luo(kolmas), Muistiotietokanta::Luonti::Luotu);
    {
        SQLite::Database tietokanta(kolmas.toStdString(), SQLite::OPEN_READWRITE);
        const auto &tekstit = testing_support::storedTexts;
        // Every cell of the hit's columns gets every kind of text, row after row.
        for (size_t i = 0; i < tekstit.size(); ++i) {
            std::string arvot;
            for (size_t sarake = 0; sarake < 6; ++sarake) {
                // The texts go into the statement unquoted, so each has to be an SQL expression by
                // itself. Row i starts from text i and each column takes the next, wrapping at the
                // end: over all the rows, every column gets every text once.
                arvot += std::string(sarake ? "," : "") + tekstit[(i + sarake) % tekstit.size()];
            }
            tietokanta.exec("insert into memo(otsikko,kategoria,prioriteetti,pelkkateksti,kirjauspv,muutospv) values (" + arvot + ")");
        }
    }
    // The third file stands in the middle, so that the hits of the last one also show that order
    // and index hold after it.
    const QStringList tiedostot {ensimmainen, kolmas, toinen};
    const kenttahaku::Kentat haut[] = {{u"%"_s}, {u"kissa"_s}, {QString(), QString(), u"ÄITI"_s}, {QString(), QString(), QString(), u"2"_s}, {QString(), QString(), QString(), QString(), u"ä"_s}, {u"it's"_s}};
    for (const kenttahaku::Kentat &kentat : haut) {
        SCOPED_TRACE(QStringList(kentat.begin(), kentat.end()).join(u'|').toStdString());
        const std::optional<kenttahaku::Kysely> kysely = kenttahaku::kysely(kentat);
        ASSERT_TRUE(kysely);
        // As the hits were made from the rows kept.
        QList<kenttahaku::Osuma> odotetut;
        for (int j = 0; j < tiedostot.size(); ++j) {
            const auto joukko = tarvolaKyselyt::tarv_kysyTietokannasta_haku(kysely->lause, kysely->arvot, tiedostot[j]);
            ASSERT_TRUE(joukko);
            for (const QVariantList &rivi : joukko->rivit) {
                using ASCIIheittomerkinMuunnos::palautaASCIIheittomerkki;
                // The row's cells are 0 ID, 1 subject, 2 entry time, 3 time of change, 4 category
                // and 5 priority. The entry time is kept as the value read, not turned into a
                // string.
                odotetut << kenttahaku::Osuma {.id = rivi.value(0).toString(),
                    .otsikko = palautaASCIIheittomerkki(rivi.value(1).toString()),
                    .paiva = muistiosaannot::naytettavaPaiva(rivi.value(3).toString(), rivi.value(2).toString()),
                    .kategoria = palautaASCIIheittomerkki(rivi.value(4).toString()),
                    .prioriteetti = palautaASCIIheittomerkki(rivi.value(5).toString()),
                    .tiedosto = j,
                    .kirjattu = rivi.value(2)};
            }
        }
        // Without this, a search that found nothing on either side would pass as equal.
        EXPECT_FALSE(odotetut.isEmpty());
        EXPECT_EQ(kenttahaku::hae(tiedostot, kentat), odotetut);
    }

    // Rows enough for pages of their own after the first ones, the file's last page the last of them.
    {
        SQLite::Database tietokanta(kolmas.toStdString(), SQLite::OPEN_READWRITE);
        // Each subject is "Kauppa " and 500 zeros, so the 200 rows take over 100,000 characters,
        // more than the largest SQLite page of 65,536 bytes can hold.
        tietokanta.exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
                        "insert into memo(otsikko) select 'Kauppa ' || hex(zeroblob(250)) from n");
    }
    SQLite::Database sivut(kolmas.toStdString(), SQLite::OPEN_READONLY);
    // SQLite numbers its pages from 1, so the page count is also the number of the last page.
    ASSERT_TRUE(testing_support::damageDatabasePage(kolmas, sivut.execAndGet("pragma page_count").getInt()));
    EXPECT_EQ(osumat({u"kauppa"_s}, tiedostot), (QStringList {u"0:1"_s, u"2:1"_s}));
}

} // namespace
