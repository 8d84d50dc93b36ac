#include "notes/paivakirjatietokanta.h"

#include "common/printers.h"
#include "common/sqlitefaults.h"
#include "common/storedtexts.h"
#include "hakuosumat.h"
#include "notes/muistiomuodot.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/sound.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{
struct Paivakirja : ::testing::Test {
    void SetUp() override
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([] {});
        QDir().mkpath(QFileInfo(tiedosto).path());
        QFile::remove(tiedosto);
        ASSERT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::Luotu);
        kanta.asetaTiedosto(tiedosto);
    }
    void TearDown() override
    {
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    std::string sql(const char *kysely) const
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement lause(tietokanta, kysely);
        std::string tulos;
        while (lause.executeStep()) {
            for (int i = 0; i < lause.getColumnCount(); ++i) {
                tulos += (i ? "|" : "") + (lause.getColumn(i).isNull() ? std::string("NULL") : lause.getColumn(i).getString());
            }
            tulos += ";";
        }
        return tulos;
    }
    void suorita(const char *lause) const
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        tietokanta.exec(lause);
    }
    qint64 paiva(const platform::Date &p) const
    {
        return kanta.paivanTietue(p, platform::Date(2024, 1, 1, 12)).value_or(PaivakirjaTietue {}).id;
    }
    // A day's texts written into its row, found by its ID and the day it holds, the day's only.
    Kirjoitus tallenna(qint64 id, const QString &tekstisisalto, const QString &pelkkateksti) const
    {
        const QString paiva = QString::fromStdString(sql(("select sqlpaiva from paivakirja where ID=" + std::to_string(id)).c_str())).chopped(1);
        LuettuTeksti luettu = kanta.tietue(paiva).value_or(PaivakirjaTietue {}).luettu;
        return kanta.tallenna(id, paiva, luettu, tekstisisalto, pelkkateksti);
    }
    void tallennaTeksti(qint64 id, const QString &teksti) const
    {
        QTextDocument dokumentti;
        dokumentti.setPlainText(teksti);
        ASSERT_EQ(tallenna(id, muistiomuodot::tallennettavaTeksti(dokumentti), muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)), Kirjoitus::Tehty);
    }

    QStringList viestit;
    const QString tiedosto = Paivakirjatietokanta::oletusTiedosto();
    Paivakirjatietokanta kanta;
};
} // namespace

// SQLite keeps each statement as given, its first two words in capitals.
TEST_F(Paivakirja, NewFileHoldsTheThreeTablesAndFirstRows)
{
    EXPECT_TRUE(tiedosto.endsWith(u"/Journalfile.ovpkdb"_s));
    EXPECT_EQ(sql("select sql from sqlite_master order by rowid"),
        "CREATE TABLE preferenssit(ID integer NOT NULL PRIMARY KEY, jarjestyssarja varchar, ikkunanvasen integer, ikkunantop "
        "integer,ikkunanleveys integer,ikkunankorkeus integer,aktiivitietue integer,kirjauspv date);"
        "CREATE TABLE paivakirja(ID integer NOT NULL PRIMARY KEY, otsikko varchar, tekstisisalto blob, pelkkateksti varchar, pkpaiva date, "
        "sqlpaiva varchar, kirjauspv date);"
        "CREATE TABLE versionumero(ID integer NOT NULL PRIMARY KEY ,majorversion integer, minorversion integer, bugversion integer);");
    EXPECT_EQ(sql("select * from preferenssit"), "1|NULL|NULL|NULL|650|450|NULL|NULL;");
    EXPECT_EQ(sql("select * from versionumero"), "1|1|0|0;");
    EXPECT_EQ(kanta.ikkunanKoko(), QSize(650, 450));
}

TEST_F(Paivakirja, CreationIsAllOrNothing)
{
    EXPECT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::OliJo);
    const QString eiKansiota = QFileInfo(tiedosto).path() + u"/puuttuu/Journalfile.ovpkdb"_s;
    EXPECT_EQ(Paivakirjatietokanta::luo(eiKansiota), Paivakirjatietokanta::Luonti::EiLuotu);
    EXPECT_FALSE(QFileInfo::exists(eiKansiota));
    EXPECT_EQ(QDir(QFileInfo(tiedosto).path()).entryList({u"*.uusi-*"_s}).size(), 0);
}

TEST_F(Paivakirja, ADayGetsOneRowWhenFirstOpened)
{
    const qint64 id = paiva(platform::Date(2024, 3, 5, 8, 30));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(paiva(platform::Date(2024, 3, 5, 22, 0)), 1);
    EXPECT_EQ(sql("select ID,otsikko,tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva,kirjauspv from paivakirja"),
        "1|NULL|NULL|NULL|2024-03-05 08:30:00|2024-03-05|2024-01-01 12:00:00;");
}

// Another program's database put in the diary's place after a day was opened from it is told once
// by its reason, as an opening tells it, not in SQLite's words, and nothing is written into it.
TEST_F(Paivakirja, AnotherProgramsFileInItsPlaceIsToldByItsReason)
{
    const qint64 id = paiva(platform::Date(2024, 3, 5));
    ASSERT_EQ(id, 1);
    {
        SQLite::Database toinen(QString(tiedosto + u".toinen"_s).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        toinen.exec("create table kirjanmerkit(ID integer primary key, osoite varchar)");
    }
    ASSERT_TRUE(QFile::remove(tiedosto));
    ASSERT_TRUE(QFile::rename(tiedosto + u".toinen"_s, tiedosto));
    LuettuTeksti luettu;
    EXPECT_EQ(kanta.tallenna(id, u"2024-03-05"_s, luettu, QString(), u"teksti"_s), Kirjoitus::EiTehty);
    EXPECT_FALSE(kanta.paivanTietue(platform::Date(2024, 3, 6), platform::Date(2024, 3, 6)));
    EXPECT_FALSE(kanta.paivat());
    EXPECT_EQ(viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
    EXPECT_EQ(sql("select name from sqlite_master"), "kirjanmerkit;");
}

// A day's row is written only while it holds the day it was read for: a row another program
// removed, or gave to another day under the same ID (a copy of the file put back from elsewhere),
// takes nothing and the write counts as not done. Nor is a text another program stored in the
// row since it was read written over, whatever its length; the same text stored again, or an
// empty one for none, is no change. Nor is a row written that another program put behind a row of
// a lower ID of the day, which every look-up of the day reads now: that day's text is not the one
// read. Each change is made by another connection to the file.
TEST_F(Paivakirja, AWriteReachesOnlyTheDaysOwnRowAsItWasRead)
{
    struct Tapaus {
        const char *nimi;
        const char *muutos;
        Kirjoitus kirjoitus;
        std::string jalkeen;
        // The row's text as the day was opened: as long as another program's, which it changes.
        const char *alku = "'xyz'";
        // Rows of the file before the day's is made.
        const char *ennen = "";
    };
    const Tapaus tapaukset[] = {
        {"the row as read", "", Kirjoitus::Tehty, "1|2024-03-05|uusi;"},
        {"the row as read, bytes that are no UTF-8", "", Kirjoitus::Tehty, "1|2024-03-05|uusi;", "x'78ff7a'"},
        {"the row removed", "delete from paivakirja", Kirjoitus::Poissa, ""},
        {"the ID another day's", "update paivakirja set sqlpaiva='2024-03-09', pelkkateksti='toinen'", Kirjoitus::Poissa, "1|2024-03-09|toinen;"},
        {"the plain text another program's", "update paivakirja set pelkkateksti='abc'", Kirjoitus::Muuttunut, "1|2024-03-05|abc;"},
        {"the styled text another program's", "update paivakirja set tekstisisalto='e30='", Kirjoitus::Muuttunut, "1|2024-03-05|xyz;"},
        {"the same text stored as bytes", "update paivakirja set pelkkateksti=x'78797a'", Kirjoitus::Tehty, "1|2024-03-05|uusi;"},
        {"bytes that are no UTF-8 of another program's", "update paivakirja set pelkkateksti=x'78ff7a'", Kirjoitus::Muuttunut, "1|2024-03-05|x\xff""z;"},
        {"the same text stored again", "update paivakirja set pelkkateksti=pelkkateksti, tekstisisalto=tekstisisalto", Kirjoitus::Tehty, "1|2024-03-05|uusi;"},
        {"an empty styled text for none", "update paivakirja set tekstisisalto=''", Kirjoitus::Tehty, "1|2024-03-05|uusi;"},
        {"a row of a lower ID made for the day",
            "insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values (0,'varhainen','2024-03-05 00:00:00','2024-03-05')",
            Kirjoitus::Muuttunut,
            "0|2024-03-05|varhainen;1|2024-03-05|xyz;"},
        {"a row of a lower ID given the day",
            "update paivakirja set sqlpaiva='2024-03-05' where ID=0",
            Kirjoitus::Muuttunut,
            "0|2024-03-05|toinen;1|2024-03-05|xyz;",
            "'xyz'",
            "insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values (0,'toinen','2024-03-04 10:00:00','2024-03-04')"},
        {"the row removed and one of a lower ID made",
            "delete from paivakirja; insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values (0,'varhainen','2024-03-05 00:00:00','2024-03-05')",
            Kirjoitus::Poissa,
            "0|2024-03-05|varhainen;"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        suorita("delete from paivakirja");
        if (*t.ennen) {
            suorita(t.ennen);
        }
        ASSERT_EQ(paiva(platform::Date(2024, 3, 5)), 1);
        suorita((std::string("update paivakirja set pelkkateksti=") + t.alku + " where ID=1").c_str());
        std::optional<PaivakirjaTietue> luettu = kanta.paivanTietue(platform::Date(2024, 3, 5), platform::Date(2024, 3, 5));
        ASSERT_TRUE(luettu);
        if (*t.muutos) {
            suorita(t.muutos);
        }
        const LuettuTeksti ennen = luettu->luettu;
        EXPECT_EQ(kanta.tallenna(1, u"2024-03-05"_s, luettu->luettu, QString(), u"uusi"_s), t.kirjoitus);
        EXPECT_EQ(sql("select ID,sqlpaiva,pelkkateksti from paivakirja"), t.jalkeen);
        if (t.kirjoitus == Kirjoitus::Tehty) {
            // Written, the mark is the text stored: the next write goes in too.
            EXPECT_EQ(kanta.tallenna(1, u"2024-03-05"_s, luettu->luettu, QString(), u"sitten"_s), Kirjoitus::Tehty);
        } else {
            EXPECT_EQ(luettu->luettu, ennen) << "a refused write leaves the mark as read";
        }
    }
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(Paivakirja, StyledEntryWithApostropheIsStoredInItsFormsAndReadBack)
{
    const qint64 id = paiva(platform::Date(2024, 3, 5));
    QTextDocument dokumentti;
    QTextCursor kursori(&dokumentti);
    kursori.insertText(u"It's a "_s);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    kursori.insertText(u"bold"_s, lihava);
    kursori.insertText(u" day. "_s + QString(200, u'x'));
    ASSERT_EQ(tallenna(id, muistiomuodot::tallennettavaTeksti(dokumentti), muistiomuodot::tallennettavaPelkkaTeksti(dokumentti)), Kirjoitus::Tehty);

    const QString pelkka = QString::fromStdString(sql("select pelkkateksti from paivakirja")).chopped(1);
    EXPECT_TRUE(pelkka.startsWith(u"It\x0bs a bold"_s));
    const QString tallennettu = QString::fromStdString(sql("select tekstisisalto from paivakirja")).chopped(1);
    for (const QString &rivi : tallennettu.split(u'\n')) {
        EXPECT_LE(rivi.size(), 76);
    }
    EXPECT_FALSE(muistiomuodot::puraBase64(tallennettu).contains('\''));

    const std::optional<PaivakirjaTietue> luettu = kanta.paivanTietue(platform::Date(2024, 3, 5), platform::Date(2024, 3, 5));
    ASSERT_TRUE(luettu);
    QTextDocument takaisin;
    EXPECT_EQ(muistiomuodot::taytaDokumentti(luettu->tekstisisalto, luettu->pelkkateksti, takaisin), muistiomuodot::Lahde::Rtf);
    EXPECT_TRUE(takaisin.toPlainText().startsWith(u"It's a bold"_s));
    QTextCursor kohta(&takaisin);
    kohta.setPosition(9);
    EXPECT_EQ(kohta.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(Paivakirja, StoredPlainTextWithAnyLineBreaksReads)
{
    const qint64 id = paiva(platform::Date(2024, 3, 5));
    for (const QString &pelkka : {u"yksi\rkaksi"_s, u"yksi\nkaksi"_s, u"yksi\r\nkaksi"_s, u"yksikaksi"_s}) {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement lause(tietokanta, "update paivakirja set tekstisisalto=NULL, pelkkateksti=? where ID=?");
        lause.bind(1, pelkka.toStdString());
        lause.bind(2, static_cast<int64_t>(id));
        lause.exec();
        const std::optional<PaivakirjaTietue> luettu = kanta.paivanTietue(platform::Date(2024, 3, 5), platform::Date(2024, 3, 5));
        ASSERT_TRUE(luettu);
        QTextDocument dokumentti;
        muistiomuodot::taytaDokumentti(luettu->tekstisisalto, luettu->pelkkateksti, dokumentti);
        EXPECT_TRUE(dokumentti.toPlainText().startsWith(u"yksi"_s));
        EXPECT_TRUE(dokumentti.toPlainText().endsWith(u"kaksi"_s));
    }
}

TEST_F(Paivakirja, AnEmptyStyledFormKeepsTheStoredStyles)
{
    const qint64 id = paiva(platform::Date(2024, 3, 5));
    tallennaTeksti(id, u"ensin"_s);
    const std::string tyylit = sql("select tekstisisalto from paivakirja");
    ASSERT_EQ(tallenna(id, QString(), u"sitten"_s), Kirjoitus::Tehty);
    EXPECT_EQ(sql("select tekstisisalto from paivakirja"), tyylit);
    EXPECT_EQ(sql("select pelkkateksti from paivakirja"), "sitten;");
}

TEST_F(Paivakirja, SearchMatchesAsStoredAndIgnoresCase)
{
    tallennaTeksti(paiva(platform::Date(2024, 3, 5)), u"Koti ja it's"_s);
    tallennaTeksti(paiva(platform::Date(2024, 3, 6)), u"Muuta"_s);
    struct Rivi {
        QString haku;
        int osumia;
    };
    for (const Rivi &r : {Rivi {u"koti"_s, 1}, Rivi {u"it's"_s, 1}, Rivi {u"%"_s, 2}, Rivi {u"puuttuu"_s, 0}}) {
        const std::optional<QList<HakuTietoLuokka>> osumat = kanta.haeKaikista(r.haku);
        ASSERT_TRUE(osumat);
        EXPECT_EQ(osumat->size(), r.osumia) << r.haku.toStdString();
    }
    const HakuTietoLuokka osuma = kanta.haeKaikista(u"koti"_s)->first();
    EXPECT_EQ(osuma.SQLpaiva, u"2024-03-05"_s);
    EXPECT_EQ(osuma.tekstivarasto, u"Koti ja it\x0bs"_s);
}

TEST_F(Paivakirja, SearchFoldsTheCaseOfEveryLetter)
{
    tallennaTeksti(paiva(platform::Date(2024, 3, 5)), u"Öljynvaihto"_s);
    tallennaTeksti(paiva(platform::Date(2024, 3, 6)), u"äiti soitti"_s);
    tallennaTeksti(paiva(platform::Date(2024, 3, 7)), u"Ålandin lautta"_s);
    tallennaTeksti(paiva(platform::Date(2024, 3, 8)), u"café au lait"_s);
    struct Rivi {
        const char *nimi;
        QString haku;
        QStringList paivat;
    };
    const Rivi rivit[] = {
        {"ö finds Ö", u"öljy"_s, {u"2024-03-05"_s}},
        {"Ä finds ä", u"ÄITI"_s, {u"2024-03-06"_s}},
        {"å finds Å", u"åland"_s, {u"2024-03-07"_s}},
        {"É finds é", u"CAFÉ"_s, {u"2024-03-08"_s}},
        {"A to Z as before", u"LAUTTA"_s, {u"2024-03-07"_s}},
        {"a letter without its mark is another letter", u"oljy"_s, {}},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const std::optional<QList<HakuTietoLuokka>> osumat = kanta.haeKaikista(r.haku);
        ASSERT_TRUE(osumat);
        QStringList paivat;
        for (const HakuTietoLuokka &osuma : *osumat) {
            paivat << osuma.SQLpaiva;
        }
        EXPECT_EQ(paivat, r.paivat);
    }
}

// A search makes each hit as its row is read. The hits are those that the rows kept gave, one
// for one: the same days in the same order with the same texts and dates, whatever a file holds.
// A file damaged past the first rows gives none, not the hits before the damage, and is told once.
TEST_F(Paivakirja, SearchGivesTheHitsOfTheStoredRowsWhateverTheirTexts)
{
    int paiva = 1;
    for (const char *teksti : testing_support::storedTexts) {
        const std::string pv = (paiva < 10 ? "'2024-03-0" : "'2024-03-") + std::to_string(paiva) + "'";
        ++paiva;
        suorita(("insert into paivakirja(pelkkateksti,sqlpaiva) values (" + std::string(teksti) + "," + pv + ")").c_str());
    }
    suorita("insert into paivakirja(pelkkateksti,sqlpaiva) values ('kissa',NULL)");
    suorita("insert into paivakirja(pelkkateksti,sqlpaiva) values ('kissa',20240305)");
    const QString lause = u"Select ID,pelkkateksti,sqlpaiva from paivakirja WHERE pelkkateksti LIKE ?"_s;
    odotaRivienOsumat(kanta, lause);
    EXPECT_EQ(kanta.haeKaikista(u"ä"_s)->at(0).tekstivarasto, u"Äiti, öljy ja Ålanti"_s);
    EXPECT_TRUE(viestit.isEmpty());

    // Days enough for pages of their own after the first rows, the file's last page the last of them.
    suorita("with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
            "insert into paivakirja(pelkkateksti,sqlpaiva) select 'kissa ' || hex(zeroblob(250)), '2025-01-01' from n");
    const qint64 sivuja = std::stoll(sql("pragma page_count").c_str());
    ASSERT_TRUE(testing_support::damageDatabasePage(tiedosto, int(sivuja)));
    int annettuja = 0;
    EXPECT_FALSE(kanta.kay(lause, {u"%"_s}, [&](const tarvolaKyselyt::Rivi &) {
        ++annettuja;
    }));
    EXPECT_GT(annettuja, 0);
    EXPECT_FALSE(kanta.haeKaikista(QString()));
    EXPECT_EQ(viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
}

TEST_F(Paivakirja, DaysListSkipsRowsWithoutADateAndCountsCharacters)
{
    tallennaTeksti(paiva(platform::Date(2024, 3, 5)), u"it's today"_s);
    paiva(platform::Date(2023, 12, 31));
    suorita("insert into paivakirja(sqlpaiva) values ('huomenna')");
    const std::optional<QList<PaivakirjaPaiva>> paivat = kanta.paivat();
    ASSERT_TRUE(paivat);
    ASSERT_EQ(paivat->size(), 2);
    EXPECT_EQ(paivat->at(0).sqlpaiva, u"2024-03-05"_s);
    EXPECT_EQ(paivat->at(0).merkkeja, 10);
    EXPECT_EQ(paivat->at(1).merkkeja, 0);
    EXPECT_EQ(kanta.merkkimaara(u"2024-03-05"_s), 10);
    EXPECT_EQ(kanta.merkkimaara(u"2023-12-31"_s), std::nullopt);
}

// The list of all days and a day's own count read the same number: the characters of the stored
// plain text, a letter beyond U+FFFF one, whatever comes after a NUL too.
TEST_F(Paivakirja, EveryCountOfADayIsItsCharacters)
{
    struct Tapaus {
        const char *nimi;
        QString pelkka;
        qint64 merkkeja;
    };
    const Tapaus tapaukset[] = {
        {"letters and a stored apostrophe", u"it\x0bs \u00e4iti"_s, 9},
        {"a letter beyond U+FFFF", u"a\U0001D11Ebc"_s, 4},
        {"two of them and a line break", u"\U0001F600\n\U0001F600"_s, 3},
        {"a NUL inside", QStringView(u"a\0b", 3).toString(), 3},
    };
    platform::Date paivays(2024, 3, 1);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        paivays.addDays(1);
        ASSERT_EQ(tallenna(paiva(paivays), QString(), t.pelkka), Kirjoitus::Tehty);
        EXPECT_EQ(kanta.merkkimaara(paivays.sqlDate()), t.merkkeja);
        const std::optional<QList<PaivakirjaPaiva>> paivat = kanta.paivat();
        ASSERT_TRUE(paivat);
        const auto paivan = std::ranges::find(*paivat, paivays.sqlDate(), &PaivakirjaPaiva::sqlpaiva);
        ASSERT_NE(paivan, paivat->end());
        EXPECT_EQ(paivan->merkkeja, t.merkkeja);
    }
}

namespace
{
// Two rows of 1 January 2024 (5 and its later copy 7) and one of the next day, as another program
// may leave them.
constexpr const char *kaksoispaiva = "insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values "
                                     "(1,'toinen päivä','2024-01-02 10:00:00','2024-01-02'),"
                                     "(5,'ensimmäinen','2024-01-01 10:00:00','2024-01-01'),"
                                     "(7,'kaksoiskappale','2024-01-01 11:00:00','2024-01-01')";
} // namespace

// A day is its lowest row, whether its ID is kept from the list of days or an earlier look-up, or
// none is kept and the table is read; a print's days are read together in the order given.
TEST_F(Paivakirja, ADayIsItsLowestRowWhetherItsIdIsKeptOrNot)
{
    suorita(kaksoispaiva);
    struct Rivi {
        const char *nimi;
        std::function<void(const Paivakirjatietokanta &)> ennen;
    };
    const Rivi rivit[] = {
        {"nothing kept", [](const Paivakirjatietokanta &) {}},
        {"kept from the list of days",
            [](const Paivakirjatietokanta &k) {
                ASSERT_TRUE(k.paivat());
            }},
        {"kept from an earlier look-up",
            [](const Paivakirjatietokanta &k) {
                ASSERT_TRUE(k.paivienTietueet({u"2024-01-01"_s}));
            }},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        {
            const Paivakirjatietokanta k(tiedosto);
            r.ennen(k);
            const auto tietueet = k.paivienTietueet({u"2024-01-01"_s, u"2024-01-03"_s, u"2024-01-02"_s});
            ASSERT_TRUE(tietueet);
            ASSERT_EQ(tietueet->size(), 3);
            ASSERT_TRUE(tietueet->at(0));
            EXPECT_EQ(tietueet->at(0)->id, 5);
            EXPECT_EQ(tietueet->at(0)->pelkkateksti, u"ensimmäinen"_s);
            EXPECT_FALSE(tietueet->at(1));
            ASSERT_TRUE(tietueet->at(2));
            EXPECT_EQ(tietueet->at(2)->id, 1);
        }
        {
            const Paivakirjatietokanta k(tiedosto);
            r.ennen(k);
            EXPECT_EQ(k.merkkimaara(u"2024-01-01"_s), 11);
            const auto tietue = k.paivanTietue(platform::Date(2024, 1, 1), platform::Date(2024, 1, 1, 12));
            ASSERT_TRUE(tietue);
            EXPECT_EQ(tietue->id, 5);
            EXPECT_EQ(tietue->pelkkateksti, u"ensimmäinen"_s);
        }
        EXPECT_EQ(sql("select count(*) from paivakirja"), "3;") << "no row is made for a day that has one";
    }
    EXPECT_TRUE(viestit.isEmpty());
}

// The rows another program changed after the IDs were kept: a kept row gone, or another day's now,
// a day that had no row, and a day given a row of a lower ID than its kept one, made or moved there:
// every look-up gives the day's lowest row as the file has it now.
TEST_F(Paivakirja, ADaysRowAnotherProgramChangedAfterItsIdWasKeptIsFoundAsItIsNow)
{
    struct Rivi {
        const char *nimi;
        const char *muutos;
        const char *paiva;
        qint64 id; // 0: the day has no row
        const char *teksti;
    };
    const Rivi rivit[] = {
        {"the kept row deleted", "delete from paivakirja where ID=5", "2024-01-01", 7, "kaksoiskappale"},
        {"the kept row's day changed", "update paivakirja set sqlpaiva='2024-02-01' where ID=5", "2024-01-01", 7, "kaksoiskappale"},
        {"the kept ID another day's row",
            "delete from paivakirja where ID=5; insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values (5,'muu','2024-03-01 10:00:00','2024-03-01')",
            "2024-01-01",
            7,
            "kaksoiskappale"},
        {"every row of the day deleted", "delete from paivakirja where sqlpaiva='2024-01-01'", "2024-01-01", 0, ""},
        {"a day another program made",
            "insert into paivakirja(pelkkateksti,pkpaiva,sqlpaiva) values ('uusi','2024-01-03 10:00:00','2024-01-03')",
            "2024-01-03",
            8,
            "uusi"},
        {"a later copy of the day",
            "insert into paivakirja(pelkkateksti,pkpaiva,sqlpaiva) values ('uudempi','2024-01-01 12:00:00','2024-01-01')",
            "2024-01-01",
            5,
            "ensimmäinen"},
        {"a row of a lower ID made for the day",
            "insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values (2,'varhainen','2024-01-01 09:00:00','2024-01-01')",
            "2024-01-01",
            2,
            "varhainen"},
        {"a row of a lower ID given the day", "update paivakirja set sqlpaiva='2024-01-01' where ID=1", "2024-01-01", 1, "toinen päivä"},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        QFile::remove(tiedosto);
        ASSERT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::Luotu);
        suorita(kaksoispaiva);
        // Each kept its IDs from the list of days before the change.
        const Paivakirjatietokanta tulostus(tiedosto);
        const Paivakirjatietokanta laskenta(tiedosto);
        const Paivakirjatietokanta avaus(tiedosto);
        for (const Paivakirjatietokanta *k : {&tulostus, &laskenta, &avaus}) {
            ASSERT_TRUE(k->paivat());
        }
        suorita(r.muutos);
        const QString paiva = QString::fromLatin1(r.paiva);
        const std::string riveja = sql("select count(*) from paivakirja");

        const auto tietueet = tulostus.paivienTietueet({paiva});
        ASSERT_TRUE(tietueet);
        ASSERT_EQ(tietueet->size(), 1);
        EXPECT_EQ(tietueet->at(0) ? tietueet->at(0)->id : 0, r.id);
        EXPECT_EQ(tietueet->at(0) ? tietueet->at(0)->pelkkateksti : QString(), QString::fromUtf8(r.teksti));
        EXPECT_EQ(laskenta.merkkimaara(paiva), r.id ? std::optional<qint64>(QString::fromUtf8(r.teksti).size()) : std::nullopt);

        const auto tietue = avaus.paivanTietue(*platform::Date::fromSql(paiva), platform::Date(2024, 1, 1, 12));
        ASSERT_TRUE(tietue);
        if (r.id) {
            EXPECT_EQ(tietue->id, r.id);
            EXPECT_EQ(tietue->pelkkateksti, QString::fromUtf8(r.teksti));
            EXPECT_EQ(sql("select count(*) from paivakirja"), riveja) << "no row is made for a day that has one";
        } else {
            // The day's row is made anew, and is the one read again.
            EXPECT_EQ(sql(("select ID from paivakirja where sqlpaiva='" + std::string(r.paiva) + "'").c_str()), std::to_string(tietue->id) + ";");
            EXPECT_EQ(avaus.paivanTietue(*platform::Date::fromSql(paiva), platform::Date(2024, 1, 1, 12)).value_or(PaivakirjaTietue {}).id, tietue->id);
        }
    }
    EXPECT_TRUE(viestit.isEmpty());
}

// The store's own changes (a day's text, a new day's row, the window's size) keep the IDs it has,
// and another program's change of the rows made after one, or committed while it waited for that
// program's lock (a sqlite3 shell's insert typed and committed a moment later), is still seen: a
// day given a row of a lower ID is read from that row, and a text that went into the row behind it
// meanwhile is not taken as stored.
TEST_F(Paivakirja, AnotherProgramsRowIsSeenAfterOrDuringTheStoresOwnChange)
{
    struct Oma {
        const char *nimi;
        const char *paiva; // the day the other gives a row of ID 3
        std::function<void(const Paivakirjatietokanta &, const PaivakirjaTietue &, bool kesken)> muutos;
    };
    const Oma omat[] = {
        {"a day's text stored",
            "2024-01-01",
            [](const Paivakirjatietokanta &k, const PaivakirjaTietue &luettu, bool kesken) {
                LuettuTeksti merkki = luettu.luettu;
                EXPECT_EQ(k.tallenna(luettu.id, luettu.sqlpaiva, merkki, QString(), u"oma"_s), kesken ? Kirjoitus::Muuttunut : Kirjoitus::Tehty);
            }},
        {"a new day's row made",
            "2024-01-03",
            [](const Paivakirjatietokanta &k, const PaivakirjaTietue &, bool kesken) {
                const auto uusi = k.paivanTietue(platform::Date(2024, 1, 3), platform::Date(2024, 1, 3, 12));
                ASSERT_TRUE(uusi);
                // Made while the other's waited to be committed, the day is the other's row.
                EXPECT_EQ(uusi->id, kesken ? 3 : 8);
            }},
        {"the window's size stored",
            "2024-01-01",
            [](const Paivakirjatietokanta &k, const PaivakirjaTietue &, bool) {
                EXPECT_TRUE(k.tallennaIkkunanKoko(QSize(700, 500)));
            }},
    };
    for (const Oma &o : omat) {
        for (const bool kesken : {false, true}) {
            SCOPED_TRACE(std::string(o.nimi) + (kesken ? ", the other's committed meanwhile" : ", the other's after it"));
            QFile::remove(tiedosto);
            ASSERT_EQ(Paivakirjatietokanta::luo(tiedosto), Paivakirjatietokanta::Luonti::Luotu);
            suorita(kaksoispaiva);
            const Paivakirjatietokanta k(tiedosto);
            const std::optional<PaivakirjaTietue> luettu = k.paivanTietue(platform::Date(2024, 1, 1), platform::Date(2024, 1, 1, 12));
            ASSERT_TRUE(luettu);
            ASSERT_EQ(luettu->id, 5);
            const std::string toisen
                = "insert into paivakirja(ID,pelkkateksti,pkpaiva,sqlpaiva) values (3,'varhainen','" + std::string(o.paiva) + " 09:00:00','" + o.paiva + "')";
            if (kesken) {
                const testing_support::HeldConnection toinen(tiedosto, testing_support::HeldConnection::Kind::Writing, std::chrono::milliseconds(200), toisen);
                o.muutos(k, *luettu, true);
            } else {
                o.muutos(k, *luettu, false);
                suorita(toisen.c_str());
            }
            const QString paiva = QString::fromLatin1(o.paiva);
            const auto tietue = k.paivanTietue(*platform::Date::fromSql(paiva), platform::Date(2024, 1, 1, 12));
            ASSERT_TRUE(tietue);
            EXPECT_EQ(tietue->id, 3);
            EXPECT_EQ(tietue->pelkkateksti, u"varhainen"_s);
            EXPECT_EQ(k.merkkimaara(paiva), 9);
            const auto tietueet = k.paivienTietueet({paiva});
            ASSERT_TRUE(tietueet);
            ASSERT_TRUE(tietueet->at(0));
            EXPECT_EQ(tietueet->at(0)->id, 3);
        }
    }
    EXPECT_TRUE(viestit.isEmpty());
}
