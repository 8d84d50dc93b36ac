/*
 * Exercises a memo store kept in an SQLite file by calling its public methods and then checking
 * the file itself. Most tests run in a fixture that makes a new file and points a store object at
 * it; the helper sql reads the rows back over a separate read-only connection, so expectations
 * describe what is on disk. Message boxes and beeps are caught by handlers and collected, which
 * lets a test check that a call was silent or told a fault once. Records are written back with
 * marks taken when they were read, and several tests change the file over a second connection
 * between that read and the write.
 */
#include "notes/muistiotietokanta.h"

#include "common/printers.h"
#include "common/storedtexts.h"
#include "hakuosumat.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/securerandom.h"
#include "platform/sound.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <span>

using namespace Qt::StringLiterals;

namespace
{
// Message boxes and beeps as the user would meet them, without showing them.
struct Ilmoitukset {
    // The handlers capture this, so the object must stay where it was built for as long as they
    // are set; the destructor takes them away again.
    Ilmoitukset()
    {
        // Each message is answered at once with Action, so a call that asks something goes on as
        // if the user had chosen that button.
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            return platform::dialogs::Button::Action;
        });
        platform::sound::setBeepHandler([this] {
            ++piippaukset;
        });
    }
    ~Ilmoitukset()
    {
        platform::dialogs::setHandler({});
        platform::sound::setBeepHandler({});
    }
    QStringList viestit;
    int piippaukset = 0;
};

// Flattens a result into one string: columns are joined by "|", each row ends with ";", and a null
// reads NULL. Two rows (1, a) and (2, null) give "1|a;2|NULL;", and no rows give an empty string.
// Nothing is escaped, so a stored text "NULL" looks the same as a null.
std::string sql(const QString &tiedosto, const char *kysely)
{
    // A new connection for each call sees only what has been committed to the file. SQLiteCpp
    // throws if the file cannot be opened, so the caller needs a file that exists.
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

// Members are built before SetUp runs, so the message and beep handlers are already in place when
// the file is made. SetUp removes nothing: a file left at the default path would make luo answer
// OliJo, and the first assertion would stop the test.
struct UusiTiedosto : ::testing::Test {
    void SetUp() override
    {
        QDir().mkpath(QFileInfo(tiedosto).path());
        ASSERT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::Luotu);
        kanta.asetaTiedosto(tiedosto);
    }
    // Category and priority are left unset. They reach the table as empty texts, not as nulls,
    // which is why a row of this record reads "otsikko||QUJD|teksti".
    MuistioTietue tietue(const QString &otsikko)
    {
        return {.otsikko = otsikko, .tekstisisalto = u"QUJD"_s, .pelkkateksti = u"teksti"_s};
    }
    const QString tiedosto = Muistiotietokanta::oletusTiedosto();
    // Stored as the text 2024-03-05 10:11:12, which the expected rows below repeat for both entry
    // and change times.
    const platform::Date aika {2024, 3, 5, 10, 11, 12};
    Muistiotietokanta kanta;
    Ilmoitukset ilmoitukset;
};
} // namespace

TEST_F(UusiTiedosto, HoldsTheFourTablesAndTheThreeRows)
{
    EXPECT_EQ(QFileInfo(tiedosto).fileName(), u"Muistiotiedosto.ovld"_s);
    // SQLite keeps the statements as given, except that it writes the keywords in capitals.
    EXPECT_EQ(sql(tiedosto, "select sql from sqlite_master order by rowid"),
        "CREATE TABLE kayttajat(ID integer NOT NULL PRIMARY KEY,kayttajatunnus varchar,etunimi varchar,sukunimi varchar,salasana "
        "varchar,kayttooikeustaso integer);"
        "CREATE TABLE preferenssit(ID integer NOT NULL PRIMARY KEY,jarjestyssarja varchar,ikkunanvasen integer,ikkunantop integer,ikkunanleveys "
        "integer,ikkunankorkeus integer,katetermit varchar,priotermit varchar,aktiivitietue integer,aktiivikursorinpaikka integer,palstaleveydet "
        "varchar,splitterinpaikka1 integer,splitterinpaikka2 integer,avaaListana varchar,kirjauspv date,kirjaaja varchar,muutospv date,muuttaja "
        "varchar);"
        "CREATE TABLE memo(ID integer NOT NULL PRIMARY KEY,otsikko varchar,kategoria varchar,prioriteetti varchar,tekstisisalto blob,pelkkateksti "
        "varchar,lisatietoja varchar,kirjauspv date,kirjaaja varchar,muutospv date,muuttaja varchar);"
        "CREATE TABLE versionumero(ID integer NOT NULL PRIMARY KEY,majorversion integer,minorversion integer,bugversion integer);");
    // The password column is left out of the query, because its value differs from one creation to
    // the next.
    EXPECT_EQ(sql(tiedosto, "select ID,kayttajatunnus,etunimi,sukunimi,kayttooikeustaso from kayttajat"), "0|pilvo|NULL|NULL|0;");
    // Only the ID and the window's width and height are set; the stored order is null here, which
    // jarjestys later gives as an empty list.
    EXPECT_EQ(sql(tiedosto, "select * from preferenssit"), "1|NULL|NULL|NULL|650|450|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL;");
    EXPECT_EQ(sql(tiedosto, "select * from versionumero"), "1|1|0|0;");
    EXPECT_EQ(sql(tiedosto, "select count(*) from memo"), "0;");
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST_F(UusiTiedosto, ThePasswordIsStoredAsASaltedHash)
{
    // chopped(1) takes off the ";" that sql puts after the row. Left on, it would be checked as
    // part of the stored hash.
    const QString tallennettu = QString::fromStdString(sql(tiedosto, "select salasana from kayttajat")).chopped(1);
    EXPECT_FALSE(tallennettu.contains(u"pilvo"_s));
    EXPECT_TRUE(Muistiotietokanta::salasanaOikein(tallennettu, u"pilvo"_s));
    EXPECT_FALSE(Muistiotietokanta::salasanaOikein(tallennettu, u"pilvi"_s));
    // The same password gives two different stored texts, since each call takes a new salt. Two
    // calls that both failed would also break this check, because two empty optionals compare
    // equal.
    EXPECT_NE(Muistiotietokanta::salasanaTallennettavaksi(u"pilvo"_s), Muistiotietokanta::salasanaTallennettavaksi(u"pilvo"_s));
}

TEST(MuistioLuonti, TheDefaultUserComesFromTheSettingAsStored)
{
    const QString tiedosto = QDir::home().filePath(u"oma.ovld"_s);
    const QString tallennettu = Muistiotietokanta::salasanaTallennettavaksi(u"salainen"_s).value();
    ASSERT_EQ(Muistiotietokanta::luo(tiedosto, {.nimi = u"maija"_s, .tallennettuSalasana = tallennettu}), Muistiotietokanta::Luonti::Luotu);
    // The stored password has to come out exactly as it was given: hashing it once more would make
    // a text that no longer matches the setting.
    EXPECT_EQ(sql(tiedosto, "select kayttajatunnus,salasana from kayttajat"), "maija|" + tallennettu.toStdString() + ";");
}

// Without a salt from the system's source no file is made, rather than one whose password has a
// guessable salt; a password stored already, from the setting, needs none.
TEST(MuistioLuonti, WithoutASaltFromTheSystemsSourceNoFileIsMade)
{
    // Has to come before the source is replaced, since after that no new hash can be made and
    // value() would throw.
    const QString tallennettu = Muistiotietokanta::salasanaTallennettavaksi(u"salainen"_s).value();
    platform::securerandom::setSource([](std::span<std::byte>) {
        return false;
    });
    const QString tiedosto = QDir::home().filePath(u"suolaton.ovld"_s);
    EXPECT_EQ(Muistiotietokanta::salasanaTallennettavaksi(u"pilvo"_s), std::nullopt);
    EXPECT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::EiLuotu);
    // The refusal leaves nothing at the path, so the creation that follows starts from no file and
    // can answer Luotu.
    EXPECT_FALSE(QFileInfo::exists(tiedosto));
    EXPECT_EQ(Muistiotietokanta::luo(tiedosto, {.nimi = u"maija"_s, .tallennettuSalasana = tallennettu}), Muistiotietokanta::Luonti::Luotu);
    // The source is set through a free function and would outlast this test. The checks above are
    // EXPECTs, which do not return on failure as ASSERTs do, so this line is still reached after
    // one.
    platform::securerandom::setSource({});
}

TEST_F(UusiTiedosto, CreationNeverTouchesAFileThatIsThere)
{
    ASSERT_TRUE(kanta.lisaa(tietue(u"oma"_s), aika));
    EXPECT_EQ(Muistiotietokanta::luo(tiedosto), Muistiotietokanta::Luonti::OliJo);
    EXPECT_EQ(sql(tiedosto, "select otsikko from memo"), "oma;");
    // The refused creation leaves no second file, such as a journal, beside the memo file. Hidden
    // files are not listed here.
    EXPECT_EQ(QDir(QFileInfo(tiedosto).path()).entryList(QDir::Files), QStringList {u"Muistiotiedosto.ovld"_s});
}

TEST(MuistioLuonti, AFileThatCannotBeMadeLeavesNothing)
{
    const Ilmoitukset ilmoitukset;
    // A folder that cannot be made: its place is taken by a file.
    const QString este = QDir::home().filePath(u"este"_s);
    // Opening for writing is enough to create the file; it stays empty. With a plain file of that
    // name in place, no folder of the name can be made under it.
    QFile tiedostoEste(este);
    ASSERT_TRUE(tiedostoEste.open(QIODevice::WriteOnly));
    tiedostoEste.close();
    EXPECT_EQ(Muistiotietokanta::luo(este + u"/Muistiotiedosto.ovld"_s), Muistiotietokanta::Luonti::EiLuotu);
    EXPECT_EQ(Muistiotietokanta::luo(QString()), Muistiotietokanta::Luonti::EiLuotu);
    // Hidden files are listed too, so that a leftover with a leading dot would show. The check
    // counts on the home folder holding no files when the test starts.
    EXPECT_EQ(QDir::home().entryList(QDir::Files | QDir::Hidden), QStringList {u"este"_s});
}

TEST_F(UusiTiedosto, InsertGivesTheNewRecordsIdAndTheLargestIdIsReused)
{
    EXPECT_EQ(kanta.lisaa(tietue(u"a"_s), aika), 1);
    EXPECT_EQ(kanta.lisaa(tietue(u"b"_s), aika), 2);
    // The delete takes the entry time read from the record as well as the ID, so that it can tell
    // this record from a later one with the same number.
    EXPECT_TRUE(kanta.poista(2, kanta.tietue(2)->kirjattu));
    // The table has no AUTOINCREMENT, so SQLite gives the largest ID plus one. With 1 and 2 stored
    // and 2 deleted, the largest is 1 and the next record is 2 again.
    EXPECT_EQ(kanta.lisaa(tietue(u"c"_s), aika), 2);
    // Deleting an ID that is not in the table counts as success: the record is gone either way,
    // and no message is shown.
    EXPECT_TRUE(kanta.poista(99, QVariant()));
    EXPECT_EQ(
        sql(tiedosto, "select ID,otsikko,kirjauspv,muutospv,lisatietoja from memo"), "1|a|2024-03-05 10:11:12|NULL|NULL;2|c|2024-03-05 10:11:12|NULL|NULL;");
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST_F(UusiTiedosto, FieldsAreStoredWithApostrophesAsCode11AndRead)
{
    // The category's literal is split in two because a hexadecimal escape takes in all hex digits
    // that follow: written in one piece, the "b" would become part of the character code.
    const auto id = kanta.lisaa({.otsikko = u"it's"_s,
                                    .kategoria = u"a\x0b"
                                                 u"b"_s,
                                    .prioriteetti = u"'"_s,
                                    .tekstisisalto = u"QUJD\nRUY="_s,
                                    .pelkkateksti = u"it\x0bs"_s},
        aika);
    ASSERT_TRUE(id);
    // An apostrophe is stored as code 11, so a code 11 already in a field becomes a space, "a b";
    // otherwise it would read back as an apostrophe that nobody typed.
    EXPECT_EQ(sql(tiedosto, "select otsikko,kategoria,prioriteetti from memo"), "it\x0bs|a b|\x0b;");
    const auto luettu = kanta.tietue(*id);
    ASSERT_TRUE(luettu);
    EXPECT_EQ(luettu->otsikko, u"it's"_s);
    EXPECT_EQ(luettu->kategoria, u"a b"_s);
    EXPECT_EQ(luettu->prioriteetti, u"'"_s);
    EXPECT_EQ(luettu->tekstisisalto, u"QUJD\nRUY="_s);
    // Unlike the subject, the plain text is passed and returned in its stored form: code 11 goes
    // in and code 11 comes out, with no change either way.
    EXPECT_EQ(luettu->pelkkateksti, u"it\x0bs"_s);
}

TEST_F(UusiTiedosto, UpdateWritesOnlyTheChangedFieldsAndTheChangeTime)
{
    const auto id = kanta.lisaa(tietue(u"otsikko"_s), aika);
    ASSERT_TRUE(id);
    struct Tapaus {
        const char *nimi;
        MuistioMuutokset muutokset;
        std::string rivi;
    };
    // The cases build on one another, as the record is not reset between them: the third row still
    // holds the category written by the second. With nothing changed the write answers Tehty but
    // leaves the change time null.
    const Tapaus tapaukset[] = {
        {"nothing changed", {}, "otsikko||QUJD|teksti|NULL;"},
        {"category", {.kategoria = u"työ"_s}, "otsikko|työ|QUJD|teksti|2024-03-05 10:11:12;"},
        {"text and plain text together", {.teksti = std::pair {u"RUY="_s, u"uusi"_s}}, "otsikko|työ|RUY=|uusi|2024-03-05 10:11:12;"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Read anew for each case, because the marks must match what the case before stored. They
        // are kept in variables since paivita updates them when it writes.
        LuettuTeksti luettu = kanta.tietue(*id)->luettuTeksti;
        LuetutKentat kentat = kanta.tietue(*id)->luetutKentat;
        EXPECT_EQ(kanta.paivita(*id, kanta.tietue(*id)->kirjattu, luettu, kentat, t.muutokset, aika), Kirjoitus::Tehty);
        EXPECT_EQ(sql(tiedosto, "select otsikko,kategoria,tekstisisalto,pelkkateksti,muutospv from memo"), t.rivi);
    }
}

// SQLite gives a deleted memo's ID to the next one: a write or delete of the memo read before
// reaches neither the new one nor anything else, and counts as not done; read by its mark, the
// old memo is not found. A memo another program entered without an entry time, or with a number
// for one, is written by that mark as it stands.
TEST_F(UusiTiedosto, AWriteReachesOnlyTheRecordItWasReadFrom)
{
    ASSERT_EQ(kanta.lisaa(tietue(u"vanha"_s), aika), 1);
    // The entry time is the mark that tells two records with one ID apart. It is kept here past
    // the record's deletion, as a window with an old copy would hold it.
    const QVariant vanha = kanta.tietue(1)->kirjattu;
    LuettuTeksti luettuTeksti = kanta.tietue(1)->luettuTeksti;
    LuetutKentat luetutKentat = kanta.tietue(1)->luetutKentat;
    QByteArray luettuMerkinta = kanta.tietue(1)->luettuMerkinta;
    ASSERT_TRUE(kanta.poista(1, vanha));
    // The new record gets ID 1 again, but its entry time is 2024-03-06 00:00:00 and not 2024-03-05
    // 10:11:12. Only that difference lets the old mark miss it.
    ASSERT_EQ(kanta.lisaa(tietue(u"uusi"_s), platform::Date(2024, 3, 6)), 1);
    const std::string uusi = "1|uusi|teksti|NULL|2024-03-06 00:00:00|NULL;";
    const auto rivi = [this] {
        return sql(tiedosto, "select ID,otsikko,pelkkateksti,lisatietoja,kirjauspv,muutospv from memo");
    };

    EXPECT_EQ(kanta.paivita(1, vanha, luettuTeksti, luetutKentat, {.otsikko = u"zetasana"_s, .teksti = std::pair {u"RUY="_s, u"zetasana"_s}}, aika),
        Kirjoitus::Poissa);
    EXPECT_EQ(kanta.asetaLisatietoja(1, vanha, luettuMerkinta, u"5.3.2024\tmerkintä"_s), Kirjoitus::Poissa);
    EXPECT_FALSE(kanta.tietue(1, vanha));
    // Read by the ID alone the new record is found, so the empty answer above came from the mark
    // and not from a missing row.
    EXPECT_EQ(kanta.tietue(1)->otsikko, u"uusi"_s);
    // The answer is true although no row matched, just as for an ID that does not exist. That the
    // new record survived is shown by the row compared next.
    EXPECT_TRUE(kanta.poista(1, vanha));
    EXPECT_EQ(rivi(), uusi);
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());

    struct Tapaus {
        const char *nimi;
        const char *kirjauspv;
        std::string jalkeen;
    };
    const Tapaus tapaukset[] = {
        {"no entry time", "NULL", "2|toisen|B|NULL|NULL|2024-03-05 10:11:12;"},
        {"a number for one", "3791000000", "2|toisen|B|NULL|3791000000|2024-03-05 10:11:12;"},
        {"the program's own", "'2024-03-06 00:00:00'", "2|toisen|B|NULL|2024-03-06 00:00:00|2024-03-05 10:11:12;"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        {
            // The block closes this connection before the store reads and writes, so the two do
            // not compete for the file's lock.
            SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
            toinen.exec("delete from memo where ID=2");
            // The entry time is spliced in as SQL, so the three cases store a real null, a number
            // and a quoted text. A bound text would make all three alike.
            toinen.exec(std::string("insert into memo(ID,otsikko,pelkkateksti,kirjauspv) values (2,'toisen','A',") + t.kirjauspv + ")");
        }
        const std::optional<MuistioTietue> luettu = kanta.tietue(2);
        ASSERT_TRUE(luettu);
        // In SQL a comparison NULL = NULL is not true, so the record without an entry time is
        // found by its mark only if nulls are matched in their own way.
        EXPECT_EQ(kanta.tietue(2, luettu->kirjattu)->otsikko, u"toisen"_s);
        LuettuTeksti teksti = luettu->luettuTeksti;
        LuetutKentat kentat = luettu->luetutKentat;
        EXPECT_EQ(kanta.paivita(2, luettu->kirjattu, teksti, kentat, {.teksti = std::pair {QString(), u"B"_s}}, aika), Kirjoitus::Tehty);
        // The entry time has to stay as the other program left it: 3791000000 is still that number
        // after the write, and not a date text.
        EXPECT_EQ(sql(tiedosto, "select ID,otsikko,pelkkateksti,lisatietoja,kirjauspv,muutospv from memo where ID=2"), t.jalkeen);
    }
}

// Another connection changes the record between its read and the write: a text, a field, or a
// calendar note, stored since it was read (whatever its length) is not written over, and the write
// says so apart from a record gone, and writes nothing (the text neither); a write of other fields
// or of the text alone writes over none of them. Written, the marks are what was stored, and the
// next write goes in.
TEST_F(UusiTiedosto, ATextOrNoteStoredSinceItWasReadIsNotWrittenOver)
{
    struct Tapaus {
        const char *nimi;
        const char *muutos;
        MuistioMuutokset muutokset;
        Kirjoitus kirjoitus;
        std::string jalkeen;
    };
    const std::pair<QString, QString> uusi {u"RUY="_s, u"uusi"_s};
    // A write is refused only when something it would write over has changed, and then it is
    // refused whole. With another's subject stored, a write of the text alone gives
    // "toisen|k|p|RUY=|uusi", while a write of subject and text together leaves
    // "toisen|k|p|QUJD|teksti". Storing the same subject again is no change, since the content is
    // compared.
    const Tapaus tapaukset[] = {
        {"the text as read", "", {.teksti = uusi}, Kirjoitus::Tehty, "otsikko|k|p|RUY=|uusi|NULL;"},
        {"another's text as long", "update memo set pelkkateksti='TEKSTI'", {.teksti = uusi}, Kirjoitus::Muuttunut, "otsikko|k|p|QUJD|TEKSTI|NULL;"},
        {"another's styled text", "update memo set tekstisisalto='RUZ='", {.teksti = uusi}, Kirjoitus::Muuttunut, "otsikko|k|p|RUZ=|teksti|NULL;"},
        {"another's subject", "update memo set otsikko='toisen'", {.teksti = uusi}, Kirjoitus::Tehty, "toisen|k|p|RUY=|uusi|NULL;"},
        {"another's text, the subject written", "update memo set pelkkateksti='TEKSTI'", {.otsikko = u"oma"_s}, Kirjoitus::Tehty, "oma|k|p|QUJD|TEKSTI|NULL;"},
        {"another's calendar note",
            "update memo set lisatietoja='1.1.2025	x'",
            {.teksti = uusi},
            Kirjoitus::Tehty,
            "otsikko|k|p|RUY=|uusi|1.1.2025	x;"},
        {"the subject as read", "", {.otsikko = u"oma"_s}, Kirjoitus::Tehty, "oma|k|p|QUJD|teksti|NULL;"},
        {"another's subject, the subject written",
            "update memo set otsikko='toisen'",
            {.otsikko = u"oma"_s},
            Kirjoitus::Muuttunut,
            "toisen|k|p|QUJD|teksti|NULL;"},
        {"another's subject, the subject and the text written",
            "update memo set otsikko='toisen'",
            {.otsikko = u"oma"_s, .teksti = uusi},
            Kirjoitus::Muuttunut,
            "toisen|k|p|QUJD|teksti|NULL;"},
        {"another's category, the category written",
            "update memo set kategoria='toisen'",
            {.kategoria = u"oma"_s},
            Kirjoitus::Muuttunut,
            "otsikko|toisen|p|QUJD|teksti|NULL;"},
        {"another's priority as a number, the priority written",
            "update memo set prioriteetti=3",
            {.prioriteetti = u"oma"_s},
            Kirjoitus::Muuttunut,
            "otsikko|k|3|QUJD|teksti|NULL;"},
        {"another's category, the subject written",
            "update memo set kategoria='toisen'",
            {.otsikko = u"oma"_s},
            Kirjoitus::Tehty,
            "oma|toisen|p|QUJD|teksti|NULL;"},
        {"the same subject stored again", "update memo set otsikko='otsikko'", {.otsikko = u"oma"_s}, Kirjoitus::Tehty, "oma|k|p|QUJD|teksti|NULL;"},
        {"another's subject with an apostrophe", "update memo set otsikko='it''s'", {.otsikko = u"oma"_s}, Kirjoitus::Muuttunut, "it's|k|p|QUJD|teksti|NULL;"},
        {"the subject emptied to null", "update memo set otsikko=NULL", {.otsikko = u"oma"_s}, Kirjoitus::Muuttunut, "NULL|k|p|QUJD|teksti|NULL;"},
        {"the record removed", "delete from memo", {.teksti = uusi}, Kirjoitus::Poissa, ""},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        {
            // Emptying the table keeps the cases apart: the query below has no ID in it and must
            // give the row of this case alone.
            SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
            toinen.exec("delete from memo");
        }
        MuistioTietue alku = tietue(u"otsikko"_s);
        alku.kategoria = u"k"_s;
        alku.prioriteetti = u"p"_s;
        const auto id = kanta.lisaa(alku, aika);
        ASSERT_TRUE(id);
        std::optional<MuistioTietue> luettu = kanta.tietue(*id);
        ASSERT_TRUE(luettu);
        // The marks worked out from a record about to be written equal those read back from its
        // row, so a caller can have them without reading the record again.
        EXPECT_EQ(luettu->luetutKentat, Muistiotietokanta::kirjoitetutKentat(alku));
        if (*t.muutos) {
            SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
            toinen.exec(t.muutos);
        }
        // Copied before the write, because paivita may change the marks passed to it and the
        // comparison below needs them as they were read.
        const MuistioTietue ennen = *luettu;
        EXPECT_EQ(kanta.paivita(*id, luettu->kirjattu, luettu->luettuTeksti, luettu->luetutKentat, t.muutokset, aika), t.kirjoitus);
        EXPECT_EQ(sql(tiedosto, "select otsikko,kategoria,prioriteetti,tekstisisalto,pelkkateksti,lisatietoja from memo"), t.jalkeen);
        // A refused write must leave the marks alone. Had it moved them on to the other program's
        // values, the next attempt would match and write over that change.
        if (t.kirjoitus != Kirjoitus::Tehty) {
            EXPECT_EQ(luettu->luettuTeksti, ennen.luettuTeksti);
            EXPECT_EQ(luettu->luetutKentat, ennen.luetutKentat);
            continue;
        }
        // The second write touches only the fields the first one wrote. Its success shows that the
        // marks moved on: the subject went from "otsikko" to "oma", and a mark still standing for
        // "otsikko" would give Muuttunut here.
        const MuistioMuutokset sitten {.otsikko = t.muutokset.otsikko ? std::optional(u"sitten"_s) : std::nullopt,
            .teksti = t.muutokset.teksti ? std::optional(std::pair {u"RUY="_s, u"sitten"_s}) : std::nullopt};
        EXPECT_EQ(kanta.paivita(*id, luettu->kirjattu, luettu->luettuTeksti, luettu->luetutKentat, sitten, aika), Kirjoitus::Tehty);
    }

    // The calendar note in the same way.
    const auto id = kanta.lisaa(tietue(u"otsikko"_s), aika);
    ASSERT_TRUE(id);
    std::optional<MuistioTietue> luettu = kanta.tietue(*id);
    ASSERT_TRUE(luettu);
    // The record had no note when it was read, so the mark of an absent note has to match a null
    // in the table.
    EXPECT_EQ(kanta.asetaLisatietoja(*id, luettu->kirjattu, luettu->luettuMerkinta, u"5.3.2024\tit's"_s), Kirjoitus::Tehty);
    {
        SQLite::Database toinen(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        // The doubled apostrophe is SQL quoting, so a plain apostrophe is stored and not code 11.
        // The read further down gives it back as an apostrophe all the same.
        toinen.exec("update memo set lisatietoja='6.3.2024\tx''y'");
    }
    const QByteArray ennen = luettu->luettuMerkinta;
    // The mark stands for the note this window stored, "5.3.2024", but the row now holds
    // "6.3.2024", so the write is refused and the other program's note stays.
    EXPECT_EQ(kanta.asetaLisatietoja(*id, luettu->kirjattu, luettu->luettuMerkinta, u"7.3.2024\toma"_s), Kirjoitus::Muuttunut);
    EXPECT_EQ(luettu->luettuMerkinta, ennen);
    EXPECT_EQ(kanta.tietue(*id)->lisatietoja, u"6.3.2024\tx'y"_s);
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST_F(UusiTiedosto, OrderIsStoredAndReconciledWithTheTable)
{
    for (const QString &otsikko : {u"a"_s, u"b"_s, u"c"_s}) {
        ASSERT_TRUE(kanta.lisaa(tietue(otsikko), aika));
    }
    // A file whose order was never stored gives an empty list and not an empty optional; the
    // latter would fail this comparison and means that the order could not be read.
    EXPECT_EQ(kanta.jarjestys(), QStringList());
    EXPECT_EQ(kanta.sovitaJarjestys(), (QStringList {u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_TRUE(kanta.tallennaJarjestys({u"3"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(sql(tiedosto, "select jarjestyssarja from preferenssit"), "3\t1\t2;");
    EXPECT_EQ(kanta.sovitaJarjestys(), (QStringList {u"3"_s, u"1"_s, u"2"_s}));
    ASSERT_TRUE(kanta.poista(1, kanta.tietue(1)->kirjattu));
    ASSERT_TRUE(kanta.lisaa(tietue(u"d"_s), aika));
    // From the stored 3, 1, 2 the deleted 1 drops out, and the new record, with ID 4 since 3 is
    // the largest, goes to the end: 3, 2, 4.
    EXPECT_EQ(kanta.sovitaJarjestys(), (QStringList {u"3"_s, u"2"_s, u"4"_s}));
    // The reconciled order was also written to the file, as no tallennaJarjestys call comes
    // between.
    EXPECT_EQ(kanta.jarjestys(), (QStringList {u"3"_s, u"2"_s, u"4"_s}));
}

// The list a window opens with: the stored order reconciled with the table, stored so, and the
// rows of that order as listarivit gives them; none from a file that is not there.
TEST_F(UusiTiedosto, TheListIsTheReconciledOrderAndItsRows)
{
    for (const QString &otsikko : {u"a"_s, u"b"_s, u"c"_s}) {
        ASSERT_TRUE(kanta.lisaa(tietue(otsikko), aika));
    }
    // ID 9 has no record and 2 is missing from the order. Reconciling drops the 9 and adds the 2
    // at the end, giving 3, 1, 2.
    ASSERT_TRUE(kanta.tallennaJarjestys({u"3"_s, u"9"_s, u"1"_s}));
    const std::optional<MuistioLista> lista = kanta.lista();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->jarjestys, (QStringList {u"3"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(sql(tiedosto, "select jarjestyssarja from preferenssit"), "3\t1\t2;");
    EXPECT_EQ(lista->rivit, kanta.listarivit(lista->jarjestys));
    EXPECT_EQ(lista->rivit.at(0).otsikko, u"c"_s);
    EXPECT_FALSE(Muistiotietokanta(tiedosto + u"-poissa"_s).lista());
}

TEST_F(UusiTiedosto, ListRowsFollowTheGivenOrder)
{
    ASSERT_TRUE(kanta.lisaa(tietue(u"it's"_s), aika));
    ASSERT_TRUE(kanta.lisaa({.otsikko = u"b"_s, .kategoria = u"k"_s, .prioriteetti = u"p"_s}, platform::Date(2023, 1, 2)));
    // A mark that was never filled from the record is enough here, since only the subject is
    // written and the text's mark is not compared.
    LuettuTeksti luettu;
    LuetutKentat kentat = kanta.tietue(2)->luetutKentat;
    // The entry time can be given as its stored text. The change time set by this write is the
    // date that the list then shows for the record.
    ASSERT_EQ(kanta.paivita(2, u"2023-01-02 00:00:00"_s, luettu, kentat, {.otsikko = u"B"_s}, platform::Date(2024, 12, 24)), Kirjoitus::Tehty);
    // A changed record shows its change date, 24.12.2024, and an unchanged one its entry date,
    // 5.3.2024. An ID without a record still gets a row, holding the ID alone, so rows and IDs
    // stay in step. "01" counts as such an ID although its number is 1, and a repeated ID gives
    // its row again.
    const QList<MuistioListarivi> odotetut {
        {u"2"_s, u"B"_s, u"24.12.2024"_s, u"k"_s, u"p"_s, u"2023-01-02 00:00:00"_s},
        {.id = u"9"_s},
        {u"1"_s, u"it's"_s, u"5.3.2024"_s, QString(), QString(), u"2024-03-05 10:11:12"_s},
        {.id = u"01"_s},
        {u"2"_s, u"B"_s, u"24.12.2024"_s, u"k"_s, u"p"_s, u"2023-01-02 00:00:00"_s},
    };
    EXPECT_EQ(kanta.listarivit({u"2"_s, u"9"_s, u"1"_s, u"01"_s, u"2"_s}), odotetut);
    // A long list, read in one pass over the table, gives the same rows.
    QStringList pitka {u"2"_s, u"9"_s, u"1"_s, u"01"_s, u"2"_s};
    QList<MuistioListarivi> pitkanRivit = odotetut;
    // Ten more IDs without records make the list 15 long; each must come back as a row of its ID
    // alone, in its own place.
    for (int id = 100; id < 110; ++id) {
        pitka << QString::number(id);
        pitkanRivit << MuistioListarivi {.id = QString::number(id)};
    }
    EXPECT_EQ(kanta.listarivit(pitka), pitkanRivit);
    // In the order of the table, as a list mostly is.
    EXPECT_EQ(kanta.listarivit({u"1"_s, u"2"_s}), (QList<MuistioListarivi> {odotetut.at(2), odotetut.at(0)}));
}

TEST_F(UusiTiedosto, WindowSettingsAndNotes)
{
    ASSERT_TRUE(kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Listana, true));
    ASSERT_TRUE(kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Katetermit, u"työ\tit's"_s));
    ASSERT_TRUE(kanta.tallennaPreferenssi(Muistiotietokanta::Preferenssi::Splitteri1, 120));
    const auto preferenssit = kanta.preferenssit();
    ASSERT_TRUE(preferenssit);
    // Width and height were not stored by this test: they are the 650 and 450 written when the
    // file was made, unchanged by the settings saved above.
    EXPECT_EQ(preferenssit->leveys, 650);
    EXPECT_EQ(preferenssit->korkeus, 450);
    EXPECT_EQ(preferenssit->splitteri1, 120);
    EXPECT_TRUE(preferenssit->listana);
    EXPECT_EQ(preferenssit->katetermit, u"työ\tit's"_s);
    EXPECT_EQ(sql(tiedosto, "select avaaListana from preferenssit"), "1;");

    ASSERT_TRUE(kanta.lisaa(tietue(u"a"_s), aika));
    QByteArray luettu = kanta.tietue(1)->luettuMerkinta;
    ASSERT_EQ(kanta.asetaLisatietoja(1, kanta.tietue(1)->kirjattu, luettu, u"5.3.2024\tit's"_s), Kirjoitus::Tehty);
    // The list of all notes hands them out in their stored form, with code 11 for the apostrophe.
    EXPECT_EQ(kanta.lisatietojat(), QStringList {u"5.3.2024\tit\x0bs"_s});
    // A record read back has its note's apostrophes in place, as its other texts.
    ASSERT_TRUE(kanta.tietue(1));
    EXPECT_EQ(kanta.tietue(1)->lisatietoja, u"5.3.2024\tit's"_s);
}

TEST(MuistioTiedostoton, WithoutAFileNothingIsShownNorChanged)
{
    const Ilmoitukset ilmoitukset;
    Muistiotietokanta kanta(u"/ei/ole/Muistiotiedosto.ovld"_s);
    // A path with no file behind it is not taken as the store's file, so the calls below fail
    // without a statement being run.
    EXPECT_TRUE(kanta.tiedosto().isEmpty());
    EXPECT_FALSE(kanta.lisaa({.otsikko = u"a"_s}, platform::Date(2024, 1, 1)));
    // False here, whereas deleting an unknown ID from a file that opens gives true: the answer
    // tells whether the delete could be carried out, not whether a row was there.
    EXPECT_FALSE(kanta.poista(1, QVariant()));
    LuettuTeksti luettu;
    LuetutKentat kentat;
    // EiTehty keeps a file that could not be used apart from Poissa, which says that the file was
    // read and the record is not in it.
    EXPECT_EQ(kanta.paivita(1, QVariant(), luettu, kentat, {.otsikko = u"b"_s}, platform::Date(2024, 1, 1)), Kirjoitus::EiTehty);
    EXPECT_FALSE(kanta.kysy(u"select 1"_s));
    EXPECT_FALSE(kanta.jarjestys());
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
    EXPECT_EQ(ilmoitukset.piippaukset, 0);
}

TEST_F(UusiTiedosto, ARefusedStatementIsToldOnceAndTheNextOneWorks)
{
    EXPECT_FALSE(kanta.suorita(u"insert into eiole values (1)"_s, {}));
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
    EXPECT_EQ(ilmoitukset.piippaukset, 0);
    // The refused statement leaves the store usable: the insert goes in, gets the first ID and
    // adds no second message.
    EXPECT_EQ(kanta.lisaa(tietue(u"a"_s), aika), 1);
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
}

// Another program's database put in the memo file's place after the window found it the program's
// is told once by its reason, as an opening tells it, not as a refused statement in SQLite's words.
TEST_F(UusiTiedosto, AnotherProgramsFileInItsPlaceIsToldByItsReason)
{
    ASSERT_TRUE(kanta.avattavissa());
    {
        // Built under another name and moved into place afterwards, so that the store meets a
        // complete database of another program at its own path.
        SQLite::Database toinen(QString(tiedosto + u".toinen"_s).toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        toinen.exec("create table kirjanmerkit(ID integer primary key, osoite varchar)");
    }
    // The old file has to go first, because QFile::rename does not replace an existing file.
    ASSERT_TRUE(QFile::remove(tiedosto));
    ASSERT_TRUE(QFile::rename(tiedosto + u".toinen"_s, tiedosto));
    EXPECT_FALSE(kanta.lisaa(tietue(u"a"_s), aika));
    EXPECT_FALSE(kanta.jarjestys());
    EXPECT_FALSE(kanta.poista(1, QVariant()));
    // Three calls fail in a row but only one message and one beep come: the fault is remembered
    // after it has been told.
    EXPECT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
    EXPECT_EQ(ilmoitukset.piippaukset, 1);
    // The other program's database still holds its one table, so the failed calls created nothing
    // in it.
    EXPECT_EQ(sql(tiedosto, "select name from sqlite_master"), "kirjanmerkit;");
}

TEST_F(UusiTiedosto, AFileRemovedAfterwardsIsNoLongerTheWindowsFile)
{
    // A path without a file is ignored, and the store keeps the file it had.
    kanta.asetaTiedosto(u"/ei/ole/toinen.ovld"_s);
    EXPECT_EQ(kanta.tiedosto(), tiedosto);
    QFile::remove(tiedosto);
    // Whether the file exists is looked at again on each call, so a file deleted behind the
    // store's back is noticed without setting the path anew.
    EXPECT_TRUE(kanta.tiedosto().isEmpty());
}

TEST_F(UusiTiedosto, SearchOverAllRecordsFollowsLikeWithTheCaseOfEveryLetterFolded)
{
    // The texts get IDs 1 to 8 in this order, and the cases below name them by those numbers. The
    // last one is stored as an empty text, which an empty search finds.
    for (const QString &teksti : {u"Kissa istuu"_s, u"koira"_s, u"KISSAT"_s, u"Äiti"_s, u"it\x0bs"_s, u"10 kpl"_s, u"abc"_s, QString()}) {
        ASSERT_TRUE(kanta.lisaa({.otsikko = u"x"_s, .pelkkateksti = teksti}, aika));
    }
    {
        // This ninth record has a null plain text. LIKE is never true for a null, so no search
        // returns it, not even the empty one.
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        tietokanta.exec("insert into memo(otsikko) values ('ilman tekstiä')");
    }
    struct Tapaus {
        const char *nimi;
        QString haettava;
        QList<qint64> idt;
    };
    // SQLite's own LIKE folds only A to Z, so the two cases with Ä need folding beyond it. The
    // apostrophe case finds record 5 only if the search term is turned into code 11 like the
    // stored text.
    const Tapaus tapaukset[] = {
        {"A to Z in either case, in ID order", u"kissa"_s, {1, 3}},
        {"every other letter in either case too", u"äiti"_s, {4}},
        {"capitals of other letters", u"ÄITI"_s, {4}},
        {"an apostrophe", u"it's"_s, {5}},
        {"percent sign as a wildcard", u"10%"_s, {6}},
        {"underscore as a wildcard", u"a_c"_s, {7}},
        {"empty: every record with a plain text", QString(), {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const auto osumat = kanta.haeKaikista(t.haettava);
        ASSERT_TRUE(osumat);
        QList<qint64> idt;
        for (const HakuTietoLuokka &osuma : *osumat) {
            idt << osuma.ID;
            // A hit carries the term as the user gave it, with its apostrophe, and not the form
            // used for matching.
            EXPECT_EQ(osuma.hakutermi, t.haettava);
        }
        EXPECT_EQ(idt, t.idt);
    }
    EXPECT_EQ(kanta.haeKaikista(u"it's"_s)->first().tekstivarasto, u"it\x0bs"_s);
}

// A search makes each hit as its row is read. The hits are those that the rows kept gave, one
// for one: the same memos in the same order with the same texts, whatever a file holds.
TEST_F(UusiTiedosto, SearchOverAllRecordsGivesTheHitsOfTheStoredRowsWhateverTheirTexts)
{
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        // Out of the order of their IDs, which the hits follow.
        for (qsizetype i = qsizetype(testing_support::storedTexts.size()) - 1; i >= 0; --i) {
            // Each stored text is spliced in as an SQL expression, so it can be a null, a number
            // or a blob as well as a quoted text. IDs count down from 100: entry 0 gets 100 and
            // entry 5 gets 95, so hits in ID order run against the order of the array.
            tietokanta.exec("insert into memo(ID,otsikko,pelkkateksti) values (" + std::to_string(100 - i) + ",'x'," + testing_support::storedTexts[size_t(i)] + ")");
        }
    }
    odotaRivienOsumat(kanta, u"Select ID,pelkkateksti from memo WHERE pelkkateksti LIKE ? ORDER BY ID"_s);
    // The percent sign is a wildcard here, so this asks for each record whose plain text is not
    // null.
    const auto osumat = kanta.haeKaikista(u"%"_s);
    ASSERT_TRUE(osumat);
    EXPECT_EQ(osumat->size(), 18);
    // Sorted by ID through the projection; the hits themselves are not compared with each other.
    EXPECT_TRUE(std::ranges::is_sorted(*osumat, {}, &HakuTietoLuokka::ID));
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}
