#include "state/tarvolakyselyt.h"

#include "common/fifo.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "common/sqlitefaults.h"
#include "common/storedtexts.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "state/app.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace tarvolaKyselyt;

namespace
{
// Message boxes and beeps as the user would meet them, without showing them.
struct Ilmoitukset {
    Ilmoitukset()
    {
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text;
            selitykset << m.explanation;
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
    QStringList selitykset;
    int piippaukset = 0;
};

QString tiedosto()
{
    return platform::folders::supportFile(u"OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s);
}
} // namespace

TEST(PaivaKuvaTietokanta, FirstStartMakesBothTablesWithTheMaskColumn)
{
    const Ilmoitukset ilmoitukset;
    App app;
    ASSERT_FALSE(QFile::exists(tiedosto()));
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    EXPECT_EQ(app.PaivaTapahtumaKuvaTietokantaTiedosto, tiedosto());
    EXPECT_EQ(taulunSarakkeet(tiedosto(), u"kuvat"),
        (QStringList {u"ID"_s, u"kuva"_s, u"paiva"_s, u"kellonaika"_s, u"rajaus"_s, u"metatieto"_s, u"teksti"_s, u"maski"_s}));
    EXPECT_EQ(taulunSarakkeet(tiedosto(), u"tekstit"), (QStringList {u"ID"_s, u"teksti"_s, u"paiva"_s, u"metatieto"_s}));
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST(PaivaKuvaTietokanta, AnOlderFileGetsTheMaskColumnOnce)
{
    const Ilmoitukset ilmoitukset;
    {
        SQLite::Database vanha(tiedosto().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        vanha.exec(
            "create table kuvat(ID integer NOT NULL PRIMARY KEY,kuva blob, paiva date, kellonaika integer, rajaus varchar, metatieto varchar, teksti varchar)");
        vanha.exec("create table tekstit(ID integer NOT NULL PRIMARY KEY,teksti varchar, paiva date, metatieto varchar)");
        vanha.exec("insert into kuvat(kuva, paiva, kellonaika) values ('QUJD', '2024-05-06', 9)");
    }
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    const auto sarakkeet = taulunSarakkeet(tiedosto(), u"kuvat");
    ASSERT_TRUE(sarakkeet);
    EXPECT_EQ(sarakkeet->count(u"maski"_s), 1);
    const auto rivit = tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select kellonaika, maski from kuvat where paiva = ?"_s, {u"2024-05-06"_s});
    ASSERT_TRUE(rivit);
    ASSERT_EQ(rivit->rivit.size(), 1);
    EXPECT_EQ(rivit->rivit[0][0].toLongLong(), 9);
    EXPECT_TRUE(rivit->rivit[0][1].isNull());
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST(PaivaKuvaTietokanta, EveryValueIsBound)
{
    const Ilmoitukset ilmoitukset;
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    const QString hankala = u"Robert'); DROP TABLE kuvat;-- \"lainaus\" ¶†‡"_s;
    EXPECT_TRUE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"insert into tekstit(teksti, paiva) values (?, ?)"_s, {hankala, u"2025-03-03"_s}));
    EXPECT_TRUE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
        app, u"insert into kuvat(kuva, paiva, kellonaika, maski) values (?, ?, ?, ?)"_s, {u"QUJD"_s, u"2025-03-03"_s, 23, QByteArray("\0\1", 2)}));
    const auto tekstit = tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select ID, teksti from tekstit where paiva = ?"_s, {u"2025-03-03"_s});
    ASSERT_TRUE(tekstit);
    ASSERT_EQ(tekstit->rivit.size(), 1);
    EXPECT_EQ(tekstit->sarakkeet, (QStringList {u"ID"_s, u"teksti"_s}));
    EXPECT_EQ(tekstit->rivit[0][1].toString(), hankala);
    const auto kuvat = tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select kellonaika, maski from kuvat"_s, {});
    ASSERT_TRUE(kuvat);
    ASSERT_EQ(kuvat->rivit.size(), 1);
    EXPECT_EQ(kuvat->rivit[0][0].toLongLong(), 23);
    EXPECT_EQ(kuvat->rivit[0][1].toByteArray(), QByteArray("\0\1", 2));
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// The week's days asked for at once: each day gets its own rows, none of the day before.
TEST(PaivaKuvaTietokanta, ManyValuesAskedAtOnceEachGetTheirOwnRows)
{
    const Ilmoitukset ilmoitukset;
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    for (const auto &[paiva, tunti] : {std::pair {u"2025-03-03"_s, 8}, {u"2025-03-03"_s, 9}, {u"2025-03-05"_s, 10}}) {
        ASSERT_TRUE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
            app, u"insert into kuvat(kuva, paiva, kellonaika) values (?, ?, ?)"_s, {u"QUJD"_s, paiva, tunti}));
    }
    const auto vastaukset = tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti(app, u"select kellonaika from kuvat where paiva = ? order by kellonaika"_s,
                                                                           {{u"2025-03-03"_s}, {u"2025-03-04"_s}, {u"2025-03-05"_s}, {u"2025-03-03"_s}});
    ASSERT_TRUE(vastaukset);
    const std::vector<std::vector<qint64>> odotetut = {{8, 9}, {}, {10}, {8, 9}};
    ASSERT_EQ(vastaukset->size(), odotetut.size());
    for (std::size_t i = 0; i < odotetut.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE((*vastaukset)[i]);
        std::vector<qint64> tunnit;
        for (const QVariantList &rivi : (*vastaukset)[i]->rivit) {
            tunnit.push_back(rivi[0].toLongLong());
        }
        EXPECT_EQ(tunnit, odotetut[i]);
        EXPECT_EQ((*vastaukset)[i]->sarakkeet, QStringList {u"kellonaika"_s});
    }
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST(PaivaKuvaTietokanta, EachFailureIsReportedByItsKind)
{
    Ilmoitukset ilmoitukset;
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);

    // A statement that SQLite refuses: its message, no beep, nothing committed.
    EXPECT_FALSE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"insert into eiole(x) values (?)"_s, {1}));
    ASSERT_EQ(ilmoitukset.viestit.size(), 1);
    EXPECT_TRUE(ilmoitukset.viestit[0].contains(u"eiole"_s));
    EXPECT_EQ(ilmoitukset.piippaukset, 0);
    // A refused query gives nothing and says nothing.
    EXPECT_FALSE(tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select nothing from nowhere"_s, {}));
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);

    // A file that is no database: the statement helper beeps and says it cannot open it.
    ASSERT_TRUE(QFile::remove(tiedosto()));
    ASSERT_TRUE(platform::textfile::write(tiedosto(), u"tämä ei ole tietokanta, vaan tekstiä joka on tarpeeksi pitkä otsakkeeksi."_s));
    EXPECT_FALSE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"delete from kuvat where ID = ?"_s, {1}));
    EXPECT_EQ(ilmoitukset.viestit.last(), u"Tiedostoa ei voitu avata."_s);
    EXPECT_EQ(ilmoitukset.piippaukset, 1);

    // A missing file given to the general query: a beep and the database's own message.
    EXPECT_FALSE(tarv_kysyTietokannasta_haku(u"select 1"_s, {}, platform::folders::supportFile(u"puuttuu.ovld"_s)));
    EXPECT_EQ(ilmoitukset.piippaukset, 2);
    EXPECT_EQ(ilmoitukset.viestit.size(), 3);
    // The same when the rows are to be handed over as they are read.
    EXPECT_FALSE(tarv_kayTietokannasta_haku(u"select 1"_s, {}, platform::folders::supportFile(u"puuttuu myos.ovld"_s), [](const Rivi &) {}));
    EXPECT_EQ(ilmoitukset.piippaukset, 3);
    EXPECT_EQ(ilmoitukset.viestit.size(), 4);
}

TEST(PaivaKuvaTietokanta, AFolderInTheWayIsReportedAndTriedAgainByTheFirstQuery)
{
    Ilmoitukset ilmoitukset;
    // A folder where the file should be cannot be made into a database.
    ASSERT_TRUE(QDir().mkpath(tiedosto() + u"/este"_s));
    App app;
    tarv_luoUusiPaivaTapahtumaKuvaTietokanta(app);
    EXPECT_TRUE(app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty());
    ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei luotu"_s});

    // With the way clear, the first query makes the file after all.
    ASSERT_TRUE(QDir(tiedosto()).removeRecursively());
    const auto rivit = tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select count(*) from kuvat"_s, {});
    ASSERT_TRUE(rivit);
    EXPECT_EQ(rivit->rivit[0][0].toLongLong(), 0);
    EXPECT_EQ(app.PaivaTapahtumaKuvaTietokantaTiedosto, tiedosto());
    EXPECT_EQ(ilmoitukset.viestit.size(), 1);
}

// A note written before start-up has opened the database (it opens it after the first paint)
// lands in the file, not in a database of no file.
TEST(PaivaKuvaTietokanta, AChangeBeforeTheDatabaseIsOpenedOpensItFirst)
{
    const Ilmoitukset ilmoitukset;
    App app;
    ASSERT_TRUE(app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty());
    EXPECT_TRUE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"INSERT INTO tekstit (teksti, paiva) VALUES (?, ?)"_s, {u"e1xydGY="_s, u"2025-03-03"_s}));
    EXPECT_EQ(app.PaivaTapahtumaKuvaTietokantaTiedosto, tiedosto());
    SQLite::Database tiedostona(tiedosto().toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(tiedostona.execAndGet("SELECT count(*) FROM tekstit WHERE paiva = '2025-03-03'").getInt(), 1);
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

TEST(PaivaKuvaTietokanta, AFileThatCannotBeOpenedIsToldOnceNotAtEveryQuery)
{
    Ilmoitukset ilmoitukset;
    ASSERT_TRUE(QDir().mkpath(tiedosto()));
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    ASSERT_EQ(app.PaivaTapahtumaKuvaTietokantaTiedosto, tiedosto());
    // Every day canvas of a week window asks.
    for (int paiva = 1; paiva <= 7; ++paiva) {
        EXPECT_FALSE(tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select * from kuvat where paiva = ?"_s, {u"2025-03-0%1"_s.arg(paiva)}));
    }
    EXPECT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
    EXPECT_EQ(ilmoitukset.piippaukset, 1);
}

TEST(PaivaKuvaTietokanta, OnlyTheProgramsTableNamesAreSpliced)
{
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    EXPECT_FALSE(taulunSarakkeet(tiedosto(), u"kuvat); drop table kuvat; --"));
    EXPECT_FALSE(taulunSarakkeet(tiedosto(), u"sqlite_master"));
    EXPECT_TRUE(taulunSarakkeet(tiedosto(), u"kuvat"));
}

// A day's look-up must not read through every picture of the file.
TEST(PaivaKuvaTietokanta, ADaysLookUpsGoByTheDateIndex)
{
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    luoPaivaKuvaHakemistot(app);
    luoPaivaKuvaHakemistot(app);
    SQLite::Database tietokanta(tiedosto().toStdString(), SQLite::OPEN_READONLY);
    for (const char *haku : {"EXPLAIN QUERY PLAN SELECT * FROM kuvat WHERE paiva = '2025-03-07'",
             "EXPLAIN QUERY PLAN SELECT teksti FROM tekstit WHERE paiva = '2025-03-07' ORDER BY ID"}) {
        SCOPED_TRACE(haku);
        SQLite::Statement suunnitelma(tietokanta, haku);
        ASSERT_TRUE(suunnitelma.executeStep());
        EXPECT_NE(suunnitelma.getColumn(3).getString().find("USING INDEX"), std::string::npos) << suunnitelma.getColumn(3).getString();
    }
}

// Pictures are decoded by the format their bytes tell, and by asking every plug-in otherwise.
TEST(PaivaKuvaTietokanta, StoredPicturesOfEachFormatDecode)
{
    QImage kuva(30, 20, QImage::Format_RGB32);
    kuva.fill(QColor(200, 30, 30));
    for (const char *muoto : {"png", "jpeg", "bmp", "tiff", "webp", "ppm"}) {
        SCOPED_TRACE(muoto);
        QByteArray tavut;
        QBuffer puskuri(&tavut);
        puskuri.open(QIODevice::WriteOnly);
        ASSERT_TRUE(kuva.save(&puskuri, muoto));
        const QImage takaisin = tallennettuKuva(QString::fromLatin1(tavut.toBase64()));
        EXPECT_EQ(takaisin.size(), QSize(30, 20));
    }
    // Qt writes no GIF: one pixel, by hand.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 35);
    EXPECT_EQ(tallennettuKuva(QString::fromLatin1(gif.toBase64())).size(), QSize(1, 1));
    // No mask stored, or bytes that are no picture: no picture.
    EXPECT_TRUE(tallennettuKuva(u"").isNull());
    EXPECT_TRUE(tallennettuKuva(u"aGVsbG8=").isNull());
}

TEST(PaivaKuvaTietokanta, PicturesAreStoredAtMost600Wide)
{
    for (const auto &[leveys, tallennettu] : {std::pair {600, 600}, std::pair {601, 600}, std::pair {40, 40}}) {
        SCOPED_TRACE(leveys);
        QImage kuva(leveys, 301, QImage::Format_ARGB32);
        kuva.fill(QColor(10, 20, 30, 128));
        const QString teksti = kuvaTallennettavaksi(kuva);
        EXPECT_FALSE(teksti.contains(u'\n'));
        const QImage takaisin = tallennettuKuva(teksti);
        EXPECT_EQ(takaisin.width(), tallennettu);
        EXPECT_EQ(takaisin.height(), int(qint64(tallennettu) * 301 / leveys));
        EXPECT_EQ(qAlpha(takaisin.pixel(0, 0)), 128);
    }
    EXPECT_TRUE(tallennettuKuva(u"ei kuva"_s).isNull());
}

TEST(SarjaAjastinTietokanta, StartUpMakesTheFileAndItsTable)
{
    const Ilmoitukset ilmoitukset;
    const QString polku = platform::folders::supportFile(u"OrveliaSarjaAjastus.ovsadb"_s);
    App app;
    AvaaSarjaAjastinTietokanta(app);
    EXPECT_EQ(app.SarjaAjastinTiedosto, polku);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(tietokanta.execAndGet("select sql from sqlite_master where name = 'ajastusryhmat'").getString(),
        "CREATE TABLE ajastusryhmat(ID integer NOT NULL PRIMARY KEY,nimi varchar,ajastukset varchar)");
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

namespace
{
// A database file of the program's kind: one table of texts.
QString tekstitiedosto()
{
    const QString polku = platform::folders::supportFile(u"Muistiotiedosto.ovld"_s);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    tietokanta.exec("create table memo(ID integer NOT NULL PRIMARY KEY, pelkkateksti varchar)");
    return polku;
}

QByteArray tavut(const QString &polku)
{
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
}
} // namespace

// A window that keeps retrying (the diary's autosave, a week's day canvases) meets one message,
// in Finnish, that names the file and says why; SQLite's own words stay in the log. Once the file
// works again, a new failure is told again. A damaged file is never written to.
TEST(TarvolaKyselyt, AFileThatCannotBeUsedIsToldOnceInFinnishWithItsNameAndWhy)
{
    struct Tapaus {
        const char *nimi;
        std::function<std::shared_ptr<void>(const QString &)> vika;
        QString otsikko;
        QString syy;
        bool luettavissa; // the query works all the same
        bool korjautuu; // ending the fault lets the file work again
    };
    const Tapaus tapaukset[] = {
        {"damaged",
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::damageDatabase(polku));
                return std::shared_ptr<void>();
            },
            u"Tiedostoa ei voitu avata."_s,
            u"Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s,
            false,
            false},
        {"locked by another program",
            [](const QString &polku) {
                return std::static_pointer_cast<void>(std::make_shared<testing_support::DatabaseLock>(polku));
            },
            u"Tiedostoa ei voitu avata."_s,
            u"Toinen ohjelma on lukinnut tiedoston."_s,
            false,
            true},
        {"on a full disk",
            [](const QString &) {
                return std::static_pointer_cast<void>(std::make_shared<testing_support::FullDisk>(2));
            },
            u"Muutosta ei voitu tallentaa."_s,
            u"Levy on täynnä."_s,
            true,
            true},
    };
    const QString pitka(20000, u'x');
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Ilmoitukset ilmoitukset;
        const QString polku = tekstitiedosto();
        std::shared_ptr<void> vika = t.vika(polku);
        const QByteArray ennen = tavut(polku);
        for (int kerta = 0; kerta < 3; ++kerta) {
            EXPECT_EQ(tarv_kysyTietokannasta_haku(u"select count(*) from memo"_s, {}, polku).has_value(), t.luettavissa);
            EXPECT_EQ(tarv_kayTietokannasta_haku(u"select count(*) from memo"_s, {}, polku, [](const Rivi &) {}), t.luettavissa);
            EXPECT_FALSE(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {pitka}, polku));
        }
        ASSERT_EQ(ilmoitukset.viestit, QStringList {t.otsikko});
        EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: "_s + t.syy);
        EXPECT_EQ(tavut(polku), ennen);

        vika.reset();
        EXPECT_EQ(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {pitka}, polku), t.korjautuu);
        EXPECT_EQ(ilmoitukset.viestit.size(), 1);
        if (t.korjautuu) {
            vika = t.vika(polku);
            EXPECT_FALSE(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {pitka}, polku));
            // Told as the change it lost.
            EXPECT_EQ(ilmoitukset.viestit, (QStringList {t.otsikko, u"Muutosta ei voitu tallentaa."_s}));
            vika.reset();
        } else {
            EXPECT_EQ(tavut(polku), ennen);
        }
        ASSERT_TRUE(QFile::remove(polku));
    }
}

// The day-picture and series-timer databases: a damaged file is told once, however many day
// canvases or list refreshes ask, and is never written.
TEST(TarvolaKyselyt, ADamagedDayPictureOrSeriesTimerFileIsToldOnceAndKept)
{
    Ilmoitukset ilmoitukset;
    App app;
    AvaaPaivaTapahtumaKuvaTietokanta(app);
    AvaaSarjaAjastinTietokanta(app);
    for (const QString &polku : {app.PaivaTapahtumaKuvaTietokantaTiedosto, app.SarjaAjastinTiedosto}) {
        ASSERT_TRUE(testing_support::damageDatabase(polku));
    }
    const QByteArray kuvat = tavut(app.PaivaTapahtumaKuvaTietokantaTiedosto);
    const QByteArray sarjat = tavut(app.SarjaAjastinTiedosto);
    for (int paiva = 1; paiva <= 7; ++paiva) {
        EXPECT_FALSE(tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select * from kuvat where paiva = ?"_s, {u"2025-03-0%1"_s.arg(paiva)}));
        EXPECT_FALSE(tarv_kysySarjaAjastinTietokannasta(app, u"select ID,nimi from ajastusryhmat order by ID"_s, {}));
    }
    EXPECT_FALSE(tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"delete from kuvat where ID = ?"_s, {1}));
    EXPECT_FALSE(tarv_lisaaSarjaAjastinTietokantaan(app, u"delete from ajastusryhmat where ID = ?"_s, {1}));
    ASSERT_EQ(ilmoitukset.viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, u"Tiedostoa ei voitu avata."_s}));
    EXPECT_TRUE(ilmoitukset.selitykset[0].contains(QDir::toNativeSeparators(app.PaivaTapahtumaKuvaTietokantaTiedosto)));
    EXPECT_TRUE(ilmoitukset.selitykset[1].contains(QDir::toNativeSeparators(app.SarjaAjastinTiedosto)));
    EXPECT_EQ(tavut(app.PaivaTapahtumaKuvaTietokantaTiedosto), kuvat);
    EXPECT_EQ(tavut(app.SarjaAjastinTiedosto), sarjat);
}

namespace
{
// A series-timer file of many pages, cut at half its length as a copy that stopped leaves it.
void katkaistuSarjatiedosto(const QString &polku)
{
    {
        SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        tietokanta.exec("create table ajastusryhmat(ID integer NOT NULL PRIMARY KEY,nimi varchar,ajastukset varchar)");
        for (int i = 0; i < 40; ++i) {
            tietokanta.exec("insert into ajastusryhmat(nimi,ajastukset) values ('sarja', printf('%.2000c', 'x'))");
        }
    }
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.resize(tiedosto.size() / 2));
}

void vierasTietokanta(const QString &polku)
{
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    tietokanta.exec("create table kuvat(ID integer primary key, tiedostonimi varchar)");
    tietokanta.exec("insert into kuvat(tiedostonimi) values ('loma.jpg')");
    tietokanta.exec("create table kirjanmerkit(ID integer primary key, osoite varchar)");
}
} // namespace

// The day-picture and series-timer databases as the start-up opens them, when the file there is
// an empty database, another program's, cut short or damaged (also on a page that the list of
// tables does not show): each is told once, naming the file and why, and neither a day canvas nor
// the series timer writes to it (a table, an index, a column, a row).
TEST(TarvolaKyselyt, AnEmptyForeignCutOrDamagedDatabaseIsToldOnceAtOpeningAndNeverWritten)
{
    const QString tyhja = u"Tiedosto on tyhjä tietokanta, jossa ei ole ohjelman tietoja. Ohjelma ei kirjoita siihen mitään."_s;
    const QString vieras = u"Tiedosto on toisen ohjelman tietokanta. Ohjelma ei kirjoita siihen mitään."_s;
    const QString vioittunut = u"Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s;
    struct Tapaus {
        const char *nimi;
        bool kuvat; // the day-picture database, else the series timer's
        std::function<void(const QString &)> tee;
        QString syy;
    };
    const Tapaus tapaukset[] = {
        {"an empty day-picture file",
            true,
            [](const QString &polku) {
                QFile(polku).open(QIODevice::WriteOnly);
            },
            tyhja},
        {"an empty series-timer file",
            false,
            [](const QString &polku) {
                QFile(polku).open(QIODevice::WriteOnly);
            },
            tyhja},
        {"another program's day-picture file", true, vierasTietokanta, vieras},
        {"a day-picture file whose pictures' page is damaged",
            true,
            [](const QString &polku) {
                App luoja;
                AvaaPaivaTapahtumaKuvaTietokanta(luoja);
                EXPECT_TRUE(testing_support::damageDatabasePage(polku, testing_support::tableRootPage(polku, "kuvat")));
            },
            vioittunut},
        {"another program's series-timer file", false, vierasTietokanta, vieras},
        {"a cut series-timer file", false, katkaistuSarjatiedosto, vioittunut},
        {"a damaged series-timer file",
            false,
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::damageDatabase(polku));
            },
            vioittunut},
    };
    const QByteArray tuki = qgetenv("XDG_DATA_HOME");
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A support folder of its own: a file found damaged stays so for the rest of the run.
        QTemporaryDir kansio(QString::fromLocal8Bit(tuki) + u"/tapaus-XXXXXX"_s);
        qputenv("XDG_DATA_HOME", kansio.path().toLocal8Bit());
        const QString polku = platform::folders::supportFile(t.kuvat ? u"OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s : u"OrveliaSarjaAjastus.ovsadb"_s);
        t.tee(polku);
        const QByteArray ennen = tavut(polku);
        Ilmoitukset ilmoitukset;
        App app;
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        AvaaSarjaAjastinTietokanta(app);
        luoPaivaKuvaHakemistot(app);
        for (int paiva = 1; paiva <= 3; ++paiva) {
            static_cast<void>(tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT * FROM kuvat WHERE paiva = ?"_s, {u"2025-03-0%1"_s.arg(paiva)}));
            static_cast<void>(tarv_kysySarjaAjastinTietokannasta(app, u"select ID,nimi from ajastusryhmat order by ID"_s, {}));
        }
        const bool kuvaTallentui
            = tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"INSERT INTO kuvat (kuva, paiva, kellonaika) VALUES (?, ?, ?)"_s, {u"x"_s, u"2025-03-01"_s, 9});
        const bool sarjaTallentui = tarv_lisaaSarjaAjastinTietokantaan(app, u"insert into ajastusryhmat(nimi,ajastukset) values(?,?)"_s, {u"uusi"_s, u"1"_s});
        EXPECT_FALSE(t.kuvat ? kuvaTallentui : sarjaTallentui);
        // Opened again, as a later window asks: not told again.
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        AvaaSarjaAjastinTietokanta(app);
        ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: "_s + t.syy);
        EXPECT_EQ(tavut(polku), ennen);
        EXPECT_FALSE(QFile::exists(polku + u"-journal"_s));
    }
    qputenv("XDG_DATA_HOME", tuki);
}

// Another program's database or an empty one put in the place of the day-picture or series-timer
// file during the run, after it was made or found the program's: the refused statements tell it
// once by its reason, as an opening does, never in SQLite's words, and write nothing into it; with
// the program's file back, a change is stored again.
TEST(TarvolaKyselyt, ADatabasePutInPlaceDuringTheRunIsToldByItsReason)
{
    struct Tapaus {
        const char *nimi;
        bool kuvat; // the day-picture database, else the series timer's
        bool oliJo; // found at the start, else made by it
        std::function<void(const QString &)> tee;
        QString syy;
    };
    const QString vieras = u"Tiedosto on toisen ohjelman tietokanta. Ohjelma ei kirjoita siihen mitään."_s;
    const QString tyhja = u"Tiedosto on tyhjä tietokanta, jossa ei ole ohjelman tietoja. Ohjelma ei kirjoita siihen mitään."_s;
    const auto tyhjaTiedosto = [](const QString &polku) {
        QFile(polku).open(QIODevice::WriteOnly);
    };
    const Tapaus tapaukset[] = {
        {"another program's day-picture file", true, false, vierasTietokanta, vieras},
        {"an empty day-picture file", true, true, tyhjaTiedosto, tyhja},
        {"another program's series-timer file", false, true, vierasTietokanta, vieras},
        {"an empty series-timer file", false, false, tyhjaTiedosto, tyhja},
    };
    const QByteArray tuki = qgetenv("XDG_DATA_HOME");
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTemporaryDir kansio(QString::fromLocal8Bit(tuki) + u"/tapaus-XXXXXX"_s);
        qputenv("XDG_DATA_HOME", kansio.path().toLocal8Bit());
        if (t.oliJo) {
            App aiempi;
            AvaaPaivaTapahtumaKuvaTietokanta(aiempi);
            AvaaSarjaAjastinTietokanta(aiempi);
        }
        Ilmoitukset ilmoitukset;
        App app;
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        AvaaSarjaAjastinTietokanta(app);
        const QString polku = t.kuvat ? app.PaivaTapahtumaKuvaTietokantaTiedosto : app.SarjaAjastinTiedosto;
        const QString omaTallessa = polku + u".oma"_s;
        ASSERT_TRUE(QFile::rename(polku, omaTallessa));
        t.tee(polku + u".toinen"_s);
        ASSERT_TRUE(QFile::rename(polku + u".toinen"_s, polku));
        const QByteArray ennen = tavut(polku);

        const auto kysy = [&] {
            return t.kuvat ? tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"SELECT * FROM kuvat WHERE paiva = ?"_s, {u"2025-03-01"_s}).has_value()
                           : tarv_kysySarjaAjastinTietokannasta(app, u"select ID,nimi from ajastusryhmat order by ID"_s, {}).has_value();
        };
        const auto muuta = [&](const QString &teksti = u"x"_s) {
            return t.kuvat ? tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"INSERT INTO tekstit (teksti, paiva) VALUES (?, ?)"_s, {teksti, u"2025-03-01"_s})
                           : tarv_lisaaSarjaAjastinTietokantaan(app, u"insert into ajastusryhmat(nimi,ajastukset) values(?,?)"_s, {teksti, u"1"_s});
        };
        for (int kerta = 0; kerta < 2; ++kerta) {
            EXPECT_FALSE(kysy());
            EXPECT_FALSE(muuta());
        }
        ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: "_s + t.syy);
        EXPECT_EQ(ilmoitukset.piippaukset, 1);
        EXPECT_EQ(tavut(polku), ennen);

        // The program's own file back: a change is stored, and one that meets a full disk is
        // told as such.
        ASSERT_TRUE(QFile::remove(polku));
        ASSERT_TRUE(QFile::rename(omaTallessa, polku));
        {
            const testing_support::FullDisk taynna(1);
            EXPECT_FALSE(muuta(QString(20000, u'x')));
        }
        ASSERT_EQ(ilmoitukset.viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, u"Muutosta ei voitu tallentaa."_s}));
        EXPECT_TRUE(ilmoitukset.selitykset.last().endsWith(u"Levy on täynnä."_s)) << ilmoitukset.selitykset.last().toStdString();
        EXPECT_TRUE(kysy());
        EXPECT_TRUE(muuta());
        EXPECT_EQ(ilmoitukset.viestit.size(), 2);
    }
    qputenv("XDG_DATA_HOME", tuki);
}

namespace
{
QString muistiot()
{
    return platform::folders::supportFile(u"Muistiotiedosto.ovld"_s);
}

// The program's databases, each through the statements the program makes of it.
struct Kanta {
    const char *nimi;
    std::function<QString(App &)> avaa; // opens the database as the program does; its file
    std::function<bool(App &, const QString &)> muuta; // stores one text
    std::function<std::optional<Tietuejoukko>(App &)> kysy;
    const char *luku; // every text stored
};

const auto &kannat()
{
    static const Kanta kannat[] = {
        {"day pictures",
            [](App &app) {
                AvaaPaivaTapahtumaKuvaTietokanta(app);
                return app.PaivaTapahtumaKuvaTietokantaTiedosto;
            },
            [](App &app, const QString &teksti) {
                return tarv_lisaaPaivaTapahtumaKuvaTietokantaan(app, u"INSERT INTO tekstit (teksti, paiva) VALUES (?, '2025-03-01')"_s, {teksti});
            },
            [](App &app) {
                return tarv_kysyPaivaTapahtumaKuvaTietokannasta(app, u"select teksti from tekstit where paiva = ?"_s, {u"2025-03-01"_s});
            },
            "select teksti from tekstit order by ID"},
        {"series timer",
            [](App &app) {
                AvaaSarjaAjastinTietokanta(app);
                return app.SarjaAjastinTiedosto;
            },
            [](App &app, const QString &teksti) {
                return tarv_lisaaSarjaAjastinTietokantaan(app, u"insert into ajastusryhmat(nimi,ajastukset) values(?,'1')"_s, {teksti});
            },
            [](App &app) {
                return tarv_kysySarjaAjastinTietokannasta(app, u"select ID,nimi from ajastusryhmat order by ID"_s, {});
            },
            "select nimi from ajastusryhmat order by ID"},
        {"memos",
            [](App &) {
                if (!QFileInfo::exists(muistiot())) {
                    static_cast<void>(tekstitiedosto());
                }
                static_cast<void>(tarkistaTietokanta(muistiot(), {{u"memo"_s, {u"ID"_s, u"pelkkateksti"_s}}}));
                return muistiot();
            },
            [](App &, const QString &teksti) {
                return tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {teksti}, muistiot());
            },
            [](App &) {
                return tarv_kysyTietokannasta_haku(u"select ID,pelkkateksti from memo order by ID"_s, {}, muistiot());
            },
            "select pelkkateksti from memo order by ID"},
    };
    return kannat;
}

// A case's own support folder, and the database in it as an earlier run left it, with one text.
class AiempiKanta
{
public:
    explicit AiempiKanta(const Kanta &k)
        : m_tuki(qgetenv("XDG_DATA_HOME"))
        , m_kansio(QString::fromLocal8Bit(m_tuki) + u"/tapaus-XXXXXX"_s)
    {
        qputenv("XDG_DATA_HOME", m_kansio.path().toLocal8Bit());
        App aiempi;
        polku = k.avaa(aiempi);
        EXPECT_TRUE(k.muuta(aiempi, u"aiempi"_s));
    }
    ~AiempiKanta()
    {
        qputenv("XDG_DATA_HOME", m_tuki);
    }
    AiempiKanta(const AiempiKanta &) = delete;
    AiempiKanta &operator=(const AiempiKanta &) = delete;

    QString polku;

private:
    QByteArray m_tuki;
    QTemporaryDir m_kansio;
};
} // namespace

// A damaged file in the place of a database (random bytes, found by a change during the run or at
// the start) is told once and takes nothing while it is there. Once a file of the program's stands
// there again, put back by rename or written over the damaged one's bytes (also with the damaged
// one's size and time kept, as cp -p writes), it is read through as at an opening and takes the
// changes again; a damaged file after that is told again. The day-picture, series-timer and memo
// databases go through the same statements.
TEST(TarvolaKyselyt, ADamagedFileRefusesChangesOnlyWhileItIsInPlace)
{
    enum class Tulo { Ajossa, Alussa };
    enum class Paluu { Nimella, Paalle, AikaPitaen };
    struct Tapaus {
        const char *nimi;
        Tulo tulo; // the damaged file put in place by rename during the run, or found at the start
        // The program's file put back by rename, or its bytes written over the damaged file; with
        // the damaged one's size and time kept, its bytes of the same size as the program's.
        Paluu paluu;
    };
    const Tapaus tapaukset[] = {
        {"renamed in during the run, the program's file renamed back", Tulo::Ajossa, Paluu::Nimella},
        {"renamed in during the run, the program's bytes written over it", Tulo::Ajossa, Paluu::Paalle},
        {"found at the start, the program's file renamed in", Tulo::Alussa, Paluu::Nimella},
        {"renamed in during the run, the program's bytes written over it with size and time kept", Tulo::Ajossa, Paluu::AikaPitaen},
        {"found at the start, the program's bytes written over it with size and time kept", Tulo::Alussa, Paluu::AikaPitaen},
    };
    const auto sql = [](const QString &polku, const char *kysely) {
        SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement lause(tietokanta, kysely);
        QStringList rivit;
        while (lause.executeStep()) {
            rivit << QString::fromStdString(lause.getColumn(0).getString());
        }
        return rivit;
    };
    for (const Kanta &k : kannat()) {
        for (const Tapaus &t : tapaukset) {
            SCOPED_TRACE(std::string(k.nimi) + ": " + t.nimi);
            // The program's file as an earlier run left it, with one text, and a copy kept aside.
            const AiempiKanta aiempi(k);
            const QString &polku = aiempi.polku;
            const QString oma = polku + u".oma"_s;
            ASSERT_TRUE(QFile::copy(polku, oma));
            // Of the size of the program's copy where that is to be written over it keeping the size.
            QByteArray vioittunut;
            const auto vioittunutPaikalle = [&] {
                vioittunut = t.paluu == Paluu::AikaPitaen ? testing_support::randomBytes(int(QFileInfo(oma).size())) : testing_support::randomBytes();
                return vioittunut;
            };

            Ilmoitukset ilmoitukset;
            if (t.tulo == Tulo::Alussa) {
                ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(polku, vioittunutPaikalle()));
            }
            App app;
            ASSERT_EQ(k.avaa(app), polku);
            if (t.tulo == Tulo::Ajossa) {
                ASSERT_TRUE(k.muuta(app, u"ajossa"_s));
                ASSERT_TRUE(QFile::remove(oma));
                ASSERT_TRUE(QFile::copy(polku, oma));
                ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(polku, vioittunutPaikalle()));
            }
            for (int kerta = 0; kerta < 3; ++kerta) {
                EXPECT_FALSE(k.muuta(app, u"hukassa"_s));
                EXPECT_FALSE(k.kysy(app));
            }
            ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
            EXPECT_EQ(ilmoitukset.selitykset.first(),
                u"Tiedosto: "_s + QDir::toNativeSeparators(polku)
                    + u"\nSyy: Tiedosto on vioittunut, tai se ei ole tietokanta. Ohjelma ei kirjoita siihen mitään."_s);
            EXPECT_EQ(tavut(polku), vioittunut);

            if (t.paluu == Paluu::Nimella) {
                ASSERT_TRUE(testing_support::renameInPlace(oma, polku));
            } else if (t.paluu == Paluu::Paalle) {
                // The same file, its bytes written over.
                ASSERT_TRUE(testing_support::damageDatabase(polku, tavut(oma)));
            } else {
                ASSERT_NO_FATAL_FAILURE(testing_support::writtenKeepingSizeAndTime(polku, tavut(oma)));
            }
            EXPECT_TRUE(k.muuta(app, u"tallessa"_s));
            const QStringList odotetut
                = t.tulo == Tulo::Ajossa ? QStringList {u"aiempi"_s, u"ajossa"_s, u"tallessa"_s} : QStringList {u"aiempi"_s, u"tallessa"_s};
            EXPECT_EQ(sql(polku, k.luku), odotetut);
            EXPECT_TRUE(k.kysy(app));
            EXPECT_EQ(ilmoitukset.viestit.size(), 1);

            // Damaged again after it worked: news again, and nothing written into it.
            ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(polku, vioittunut));
            EXPECT_FALSE(k.muuta(app, u"hukassa"_s));
            EXPECT_FALSE(k.muuta(app, u"hukassa"_s));
            EXPECT_EQ(ilmoitukset.viestit, (QStringList {u"Tiedostoa ei voitu avata."_s, u"Tiedostoa ei voitu avata."_s}));
            EXPECT_EQ(tavut(polku), vioittunut);
        }
    }
}

// A named pipe, a socket, a device or a folder put in a database's place is told by its kind and
// never opened as a database: an open of a FIFO without a writer waits for good, and the window
// with it. The file put back takes the program's reads and changes again. So too where one stands
// in the place of the file's journal, which SQLite looks at before it reads the file, or of its
// write-ahead log and the log's index, which a log found beside any database brings into use.
TEST(TarvolaKyselyt, SomethingElseInADatabasesPlaceIsToldByItsKindWithoutWaiting)
{
    using Laji = NotAFile::Kind;
    struct Tapaus {
        const char *nimi;
        Laji laji;
        QString paikalla; // its name in the message
        const char *liite = ""; // after the database's name: in the journal's place
        bool wal = false; // a database in write-ahead log mode
    };
    const Tapaus tapaukset[] = {
        {"a FIFO", Laji::Fifo, u"nimetty putki (FIFO)"_s},
        {"a socket", Laji::Socket, u"pistoke"_s},
        {"a link to a device", Laji::Device, u"laitetiedosto"_s},
        {"a folder", Laji::Folder, u"kansio"_s},
        {"a FIFO as its journal", Laji::Fifo, u"nimetty putki (FIFO)"_s, "-journal"},
        {"a socket as its journal", Laji::Socket, u"pistoke"_s, "-journal"},
        {"a FIFO as its write-ahead log", Laji::Fifo, u"nimetty putki (FIFO)"_s, "-wal"},
        {"a FIFO as the write-ahead log of a WAL database", Laji::Fifo, u"nimetty putki (FIFO)"_s, "-wal", true},
        {"a socket as the write-ahead log of a WAL database", Laji::Socket, u"pistoke"_s, "-wal", true},
        {"a FIFO as the log's index of a WAL database", Laji::Fifo, u"nimetty putki (FIFO)"_s, "-shm", true},
        {"a socket as the log's index of a WAL database", Laji::Socket, u"pistoke"_s, "-shm", true},
    };
    for (const Kanta &k : kannat()) {
        for (const Tapaus &t : tapaukset) {
            SCOPED_TRACE(std::string(k.nimi) + ": " + t.nimi);
            const AiempiKanta aiempi(k);
            const QString &polku = aiempi.polku;
            const QString talteen = polku + u".talteen"_s;
            if (t.wal) {
                SQLite::Database(polku.toStdString(), SQLite::OPEN_READWRITE).exec("PRAGMA journal_mode=WAL");
                ASSERT_FALSE(QFileInfo::exists(polku + u"-wal"_s)); // gone with the last connection
            }
            if (!*t.liite) {
                ASSERT_TRUE(testing_support::renameInPlace(polku, talteen));
            }
            Ilmoitukset ilmoitukset;
            NotAFile muu(polku + QString::fromLatin1(t.liite), t.laji);
            ASSERT_TRUE(muu.made());
            App app;
            EXPECT_EQ(k.avaa(app), polku);
            for (int kerta = 0; kerta < 2; ++kerta) {
                EXPECT_FALSE(k.muuta(app, u"hukassa"_s));
                EXPECT_FALSE(k.kysy(app));
            }
            EXPECT_FALSE(muu.waited()) << "an open waited on the FIFO";
            ASSERT_EQ(ilmoitukset.viestit.size(), 1) << ilmoitukset.viestit.join(u'|').toStdString();
            EXPECT_EQ(ilmoitukset.viestit.first(), u"Tiedostoa ei voitu avata."_s);
            const QString syy = *t.liite ? QString(u"Tiedoston vieressä, sen muutoksille varatulla nimellä "_s + QDir::toNativeSeparators(polku)
                                               + QString::fromLatin1(t.liite) + u", on "_s + t.paikalla
                                               + u" eikä tavallinen tiedosto. Ohjelma ei lue tiedostoa eikä kirjoita siihen."_s)
                                         : QString(u"Tiedoston paikalla on "_s + t.paikalla + u" eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen."_s);
            EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: "_s + syy);

            muu.remove();
            if (!*t.liite) {
                ASSERT_TRUE(testing_support::renameInPlace(talteen, polku));
            }
            EXPECT_TRUE(k.muuta(app, u"tallessa"_s));
            const std::optional<Tietuejoukko> luettu = k.kysy(app);
            ASSERT_TRUE(luettu);
            EXPECT_EQ(luettu->rivit.size(), 2);
            EXPECT_EQ(ilmoitukset.viestit.size(), 1);
        }
    }
}

// A database the program makes where something other than a file stands beside its name (its
// journal's, its log's) is made, and told at once by what stands where, as at an opening: every
// use of it would meet that. It is told once, the day pictures' indexing after the first paint
// and every use after it included, and once it is gone the file made takes the program's changes.
TEST(TarvolaKyselyt, ADatabaseMadeBesideSomethingElseIsToldByItsKindOnce)
{
    using Laji = NotAFile::Kind;
    const struct {
        const char *nimi;
        Laji laji;
        QString paikalla;
        QString liite;
    } tapaukset[] = {
        {"a FIFO as its journal", Laji::Fifo, u"nimetty putki (FIFO)"_s, u"-journal"_s},
        {"a socket as its journal", Laji::Socket, u"pistoke"_s, u"-journal"_s},
        {"a FIFO as its write-ahead log", Laji::Fifo, u"nimetty putki (FIFO)"_s, u"-wal"_s},
        {"a socket as its write-ahead log", Laji::Socket, u"pistoke"_s, u"-wal"_s},
    };
    const struct {
        const Kanta &kanta;
        QString tiedostonNimi;
    } tehtavat[] = {
        {kannat()[0], u"OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s},
        {kannat()[1], u"OrveliaSarjaAjastus.ovsadb"_s},
    };
    const QByteArray tuki = qgetenv("XDG_DATA_HOME");
    for (const auto &tehty : tehtavat) {
        for (const auto &t : tapaukset) {
            SCOPED_TRACE(std::string(tehty.kanta.nimi) + ": " + t.nimi);
            const QTemporaryDir kansio(QString::fromLocal8Bit(tuki) + u"/tapaus-XXXXXX"_s);
            qputenv("XDG_DATA_HOME", kansio.path().toLocal8Bit());
            const QString polku = platform::folders::supportFile(tehty.tiedostonNimi);
            Ilmoitukset ilmoitukset;
            NotAFile muu(polku + t.liite, t.laji);
            ASSERT_TRUE(muu.made());
            App app;
            EXPECT_EQ(tehty.kanta.avaa(app), polku);
            ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
            EXPECT_EQ(ilmoitukset.selitykset.first(),
                u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: Tiedoston vieressä, sen muutoksille varatulla nimellä "_s
                    + QDir::toNativeSeparators(polku + t.liite) + u", on "_s + t.paikalla
                    + u" eikä tavallinen tiedosto. Ohjelma ei lue tiedostoa eikä kirjoita siihen."_s);
            luoPaivaKuvaHakemistot(app);
            EXPECT_FALSE(tehty.kanta.muuta(app, u"hukassa"_s));
            EXPECT_FALSE(tehty.kanta.kysy(app));
            EXPECT_FALSE(muu.waited()) << "an open waited on the FIFO";
            EXPECT_EQ(ilmoitukset.viestit.size(), 1);

            muu.remove();
            EXPECT_TRUE(tehty.kanta.muuta(app, u"tallessa"_s));
            const std::optional<Tietuejoukko> luettu = tehty.kanta.kysy(app);
            ASSERT_TRUE(luettu);
            EXPECT_EQ(luettu->rivit.size(), 1);
            EXPECT_EQ(ilmoitukset.viestit.size(), 1);
            qputenv("XDG_DATA_HOME", tuki);
        }
    }
}

// Another program's change cut short beside a database (its hot rollback journal, which only a
// connection that writes can roll back) is told once as what it is, with the journal's name and
// what the user can do, not as a missing permission; a change of the program's rolls it back, as
// any program that writes the file does, and the file then reads again.
TEST(TarvolaKyselyt, AnotherProgramsUnfinishedChangeBesideADatabaseIsToldAsSuch)
{
    for (const Kanta &k : kannat()) {
        SCOPED_TRACE(k.nimi);
        const AiempiKanta aiempi(k);
        const QString &polku = aiempi.polku;
        ASSERT_TRUE(testing_support::leaveHotJournal(polku));
        Ilmoitukset ilmoitukset;
        App app;
        EXPECT_EQ(k.avaa(app), polku);
        for (int kerta = 0; kerta < 2; ++kerta) {
            EXPECT_FALSE(k.kysy(app));
        }
        const QString muutos = QDir::toNativeSeparators(polku + u"-journal"_s);
        ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
        EXPECT_EQ(ilmoitukset.selitykset.first(),
            u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: Tiedoston vieressä, tiedostossa "_s + muutos
                + u", on toisen ohjelman kesken jäänyt muutos. Ohjelma lukee tiedostoa vasta, kun muutos on peruttu: avaa tiedosto siinä ohjelmassa, "
                  u"joka sitä muutti, niin se peruu muutoksen. Älä siirrä tai poista tiedostoa "_s
                + muutos + u", sillä tiedosto voi jäädä ilman sitä vioittuneeksi."_s);
        EXPECT_TRUE(k.muuta(app, u"tallessa"_s));
        const std::optional<Tietuejoukko> luettu = k.kysy(app);
        ASSERT_TRUE(luettu);
        EXPECT_EQ(luettu->rivit.size(), 2);
        EXPECT_EQ(ilmoitukset.viestit.size(), 1);
    }
}

namespace
{
// The bytes the process has read from files so far (read(2) and pread(2), the page cache's
// included), as Linux counts them.
qint64 luettuTiedostoista()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &rivi : io.readAll().split('\n')) {
        if (rivi.startsWith("rchar:")) {
            return rivi.mid(6).trimmed().toLongLong();
        }
    }
    return -1;
}

// Some megabytes of rows beside the program's tables, as years of use leave a file.
void kasvata(const QString &polku)
{
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE);
    tietokanta.exec("CREATE TABLE taytetta(x)");
    tietokanta.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) INSERT INTO taytetta SELECT printf('%.4000c', 'x') FROM n");
}
} // namespace

// Each database opened again in the same state, as every later window opens it, is not read
// through again: the check that read the whole file at the first opening is not run twice for
// the same file, whose opening then reads next to nothing of it.
TEST(TarvolaKyselyt, AFileFoundWholeIsNotReadThroughAgainWhileItStaysAsItWas)
{
    for (const Kanta &k : kannat()) {
        SCOPED_TRACE(k.nimi);
        const AiempiKanta aiempi(k);
        kasvata(aiempi.polku);
        const qint64 koko = QFileInfo(aiempi.polku).size();
        ASSERT_GT(koko, 4'000'000);
        Ilmoitukset ilmoitukset;
        const qint64 alussa = luettuTiedostoista();
        App ensimmainen;
        EXPECT_EQ(k.avaa(ensimmainen), aiempi.polku);
        const qint64 ensin = luettuTiedostoista();
        EXPECT_GE(ensin - alussa, koko);
        for (int kerta = 0; kerta < 3; ++kerta) {
            App myohempi;
            EXPECT_EQ(k.avaa(myohempi), aiempi.polku);
        }
        EXPECT_LT(luettuTiedostoista() - ensin, koko / 20);
        EXPECT_TRUE(k.kysy(ensimmainen));
        EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
    }
}

// A file found whole at an opening and changed since then by another program is read through
// again at the next opening, and what is wrong with it is told: damage written into a page (also
// with the file's size and time kept, as cp -p leaves it), the program's tables renamed by
// another program's statement (also with the file's size and time kept), the same change kept
// in that program's write-ahead log (which
// leaves the file itself as it was), and that program's change cut short in a journal beside it.
TEST(TarvolaKyselyt, AFileChangedByAnotherProgramSinceItWasFoundWholeIsReadThroughAgain)
{
    const auto nimetUudelleen = [](SQLite::Database &tietokanta) {
        SQLite::Statement taulut(tietokanta, "SELECT name FROM sqlite_master WHERE type = 'table'");
        std::vector<std::string> nimet;
        while (taulut.executeStep()) {
            nimet.push_back(taulut.getColumn(0).getString());
        }
        for (const std::string &nimi : nimet) {
            tietokanta.exec("ALTER TABLE " + nimi + " RENAME TO " + nimi + "_toinen");
        }
    };
    struct Tapaus {
        const char *nimi;
        // Changes the file after its first opening, returning what another program keeps open.
        std::function<std::optional<SQLite::Database>(const QString &)> muuta;
        QString syy; // a part of the reason told
    };
    const Tapaus tapaukset[] = {
        {"a page damaged",
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::damageDatabasePage(polku, 2));
                return std::nullopt;
            },
            u"Tiedosto on vioittunut"_s},
        {"a page damaged, the file's size and time kept",
            [](const QString &polku) {
                const QString kopio = polku + u".kopio"_s;
                EXPECT_TRUE(QFile::copy(polku, kopio));
                EXPECT_TRUE(testing_support::damageDatabasePage(kopio, 2));
                testing_support::writtenKeepingSizeAndTime(polku, tavut(kopio));
                return std::nullopt;
            },
            u"Tiedosto on vioittunut"_s},
        {"the tables renamed",
            [&](const QString &polku) {
                SQLite::Database toinen(polku.toStdString(), SQLite::OPEN_READWRITE);
                nimetUudelleen(toinen);
                return std::nullopt;
            },
            u"toisen ohjelman tietokanta"_s},
        {"the tables renamed, the file's size and time kept",
            [&](const QString &polku) {
                const QString kopio = polku + u".kopio"_s;
                EXPECT_TRUE(QFile::copy(polku, kopio));
                {
                    SQLite::Database toinen(kopio.toStdString(), SQLite::OPEN_READWRITE);
                    nimetUudelleen(toinen);
                }
                testing_support::writtenKeepingSizeAndTime(polku, tavut(kopio));
                return std::nullopt;
            },
            u"toisen ohjelman tietokanta"_s},
        {"the tables renamed in another program's write-ahead log",
            [&](const QString &polku) {
                std::optional<SQLite::Database> toinen(std::in_place, polku.toStdString(), SQLite::OPEN_READWRITE);
                toinen->exec("PRAGMA journal_mode = WAL");
                // Found whole in that mode first, the log open beside it.
                App avaaja;
                EXPECT_EQ(tarkistaTietokanta(polku, {}), Avaus::Oma);
                const platform::textfile::Stamp ennen = platform::textfile::stamp(polku);
                nimetUudelleen(*toinen);
                EXPECT_EQ(platform::textfile::stamp(polku), ennen);
                return toinen;
            },
            u"toisen ohjelman tietokanta"_s},
        {"another program's change cut short",
            [](const QString &polku) {
                EXPECT_TRUE(testing_support::leaveHotJournal(polku));
                return std::nullopt;
            },
            u"kesken jäänyt muutos"_s},
    };
    for (const Kanta &k : kannat()) {
        for (const Tapaus &t : tapaukset) {
            SCOPED_TRACE(std::string(k.nimi) + ", " + t.nimi);
            const AiempiKanta aiempi(k);
            Ilmoitukset ilmoitukset;
            {
                App ensimmainen;
                EXPECT_EQ(k.avaa(ensimmainen), aiempi.polku);
            }
            ASSERT_TRUE(ilmoitukset.viestit.isEmpty());
            std::optional<SQLite::Database> toinen = t.muuta(aiempi.polku);
            App myohempi;
            EXPECT_EQ(k.avaa(myohempi), aiempi.polku);
            ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Tiedostoa ei voitu avata."_s});
            EXPECT_TRUE(ilmoitukset.selitykset.first().contains(t.syy)) << ilmoitukset.selitykset.first().toStdString();
            if (toinen) {
                toinen->exec("PRAGMA journal_mode = DELETE");
            }
        }
    }
}

namespace
{
// Another program that moves the file aside while a change of the program's is written and puts a
// copy in its place: the statement's siirra() does it, on every connection opened while it lives.
class SiirtoKesken
{
public:
    explicit SiirtoKesken(const QString &polku)
    {
        tiedosto() = polku;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&lisaa));
    }
    ~SiirtoKesken()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&lisaa));
    }
    SiirtoKesken(const SiirtoKesken &) = delete;
    SiirtoKesken &operator=(const SiirtoKesken &) = delete;

private:
    static QString &tiedosto()
    {
        static QString polku;
        return polku;
    }
    static int lisaa(sqlite3 *tietokanta, char **, const sqlite3_api_routines *)
    {
        sqlite3_create_function_v2(tietokanta, "siirra", 0, SQLITE_UTF8, nullptr, &siirra, nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
    static void siirra(sqlite3_context *konteksti, int, sqlite3_value **)
    {
        const QString sivuun = tiedosto() + u".sivuun"_s;
        QFile::remove(sivuun);
        const bool siirretty = QFile::rename(tiedosto(), sivuun) && QFile::copy(sivuun, tiedosto());
        sqlite3_result_text(konteksti, siirretty ? "siirretty" : "ei siirretty", -1, SQLITE_STATIC);
    }
};
} // namespace

// A file moved or replaced by another program while a change of the program's is written is told
// as such, not as a missing permission; the next change goes into the file now there.
TEST(TarvolaKyselyt, AFileMovedWhileAChangeIsWrittenIsToldAsSuch)
{
    Ilmoitukset ilmoitukset;
    const QString polku = tekstitiedosto();
    {
        const SiirtoKesken siirto(polku);
        EXPECT_FALSE(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (siirra())"_s, {}, polku));
    }
    ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Muutosta ei voitu tallentaa."_s});
    EXPECT_EQ(ilmoitukset.selitykset.first(),
        u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: Toinen ohjelma siirsi tai vaihtoi tiedoston kesken muutoksen."_s);
    EXPECT_TRUE(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values ('tallessa')"_s, {}, polku));
    const std::optional<Tietuejoukko> luettu = tarv_kysyTietokannasta_haku(u"select pelkkateksti from memo"_s, {}, polku);
    ASSERT_TRUE(luettu);
    ASSERT_EQ(luettu->rivit.size(), 1);
    EXPECT_EQ(luettu->rivit[0][0].toString(), u"tallessa"_s);
}

// A failure of another kind that comes while an earlier failure's message is still open (a timer
// of the diary retrying under the modal box) is told too, in a message of its own; each stays told
// once while the file keeps failing so, and the first told again when it comes back.
TEST(TarvolaKyselyt, AnotherFailureWhileAnEarlierOnesMessageIsOpenIsToldToo)
{
    const QString polku = tekstitiedosto();
    const QString pitka(20000, u'x');
    const auto tallenna = [&] {
        return tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {pitka}, polku);
    };
    QStringList selitykset;
    std::optional<testing_support::FullDisk> taynna;
    std::optional<testing_support::ReadOnlyDisk> vainLuku;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &m) {
        selitykset << m.explanation;
        if (selitykset.size() == 1) {
            // The disk-full message is open: the disk turns read-only, and the timer saves twice.
            taynna.reset();
            vainLuku.emplace();
            EXPECT_FALSE(tallenna());
            EXPECT_FALSE(tallenna());
        }
        return platform::dialogs::Button::Action;
    });
    platform::sound::setBeepHandler([] {});
    taynna.emplace(2);
    EXPECT_FALSE(tallenna());
    EXPECT_FALSE(tallenna());
    const QString levy = u"\nSyy: Levy on täynnä."_s;
    const QString luku = u"\nSyy: Tiedostoon ei ole kirjoitusoikeutta."_s;
    ASSERT_EQ(selitykset.size(), 2);
    EXPECT_TRUE(selitykset[0].endsWith(levy)) << selitykset[0].toStdString();
    EXPECT_TRUE(selitykset[1].endsWith(luku)) << selitykset[1].toStdString();

    // Full again: told again, as a failure other than the last one told.
    vainLuku.reset();
    taynna.emplace(2);
    EXPECT_FALSE(tallenna());
    EXPECT_FALSE(tallenna());
    ASSERT_EQ(selitykset.size(), 3);
    EXPECT_TRUE(selitykset[2].endsWith(levy)) << selitykset[2].toStdString();
    taynna.reset();
    EXPECT_TRUE(tallenna());
    platform::dialogs::setHandler({});
    platform::sound::setBeepHandler({});
}

// A change that meets another program's lock is told as a change not stored, with the reason.
TEST(TarvolaKyselyt, AChangeThatMeetsALockIsToldAsNotStored)
{
    Ilmoitukset ilmoitukset;
    const QString polku = tekstitiedosto();
    testing_support::DatabaseLock lukko(polku);
    EXPECT_FALSE(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {u"teksti"_s}, polku));
    EXPECT_FALSE(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {u"teksti"_s}, polku));
    ASSERT_EQ(ilmoitukset.viestit, QStringList {u"Muutosta ei voitu tallentaa."_s});
    EXPECT_EQ(ilmoitukset.selitykset.first(), u"Tiedosto: "_s + QDir::toNativeSeparators(polku) + u"\nSyy: Toinen ohjelma on lukinnut tiedoston."_s);
}

// A change waits a moment for another connection's lock on the file: a reader's transaction or a
// writer's lock of a moment costs no change and tells nothing, while a lock held past the wait is
// told as a change not stored, before the lock ends.
TEST(TarvolaKyselyt, AChangeWaitsAMomentForAnotherConnectionsLock)
{
    using Kind = testing_support::HeldConnection::Kind;
    using namespace std::chrono_literals;
    struct Case {
        const char *name;
        Kind kind;
        std::chrono::milliseconds hold;
        bool stored;
    };
    const Case cases[] = {
        {"a reader's transaction of a moment", Kind::Reading, 300ms, true},
        {"a writer's lock of a moment", Kind::Writing, 300ms, true},
        {"a commit's lock of a moment", Kind::Exclusive, 300ms, true},
        {"a commit's lock held past the wait", Kind::Exclusive, lukonOdotus + 3s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ilmoitukset ilmoitukset;
        const QString polku = platform::folders::supportFile(u"Muistiotiedosto.ovld"_s);
        QFile::remove(polku);
        static_cast<void>(tekstitiedosto());
        {
            const testing_support::HeldConnection toinen(polku, c.kind, c.hold);
            EXPECT_EQ(tarv_lisaaTietokantaan_haku(u"insert into memo(pelkkateksti) values (?)"_s, {u"teksti"_s}, polku), c.stored);
        }
        SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READONLY);
        EXPECT_EQ(tietokanta.execAndGet("SELECT count(*) FROM memo").getInt(), c.stored ? 1 : 0);
        EXPECT_EQ(ilmoitukset.viestit, c.stored ? QStringList() : QStringList {u"Muutosta ei voitu tallentaa."_s});
    }
}

namespace
{
// A database of the program's kind whose table rivit holds the texts, ID from 1 in order; a NULL
// text stays NULL.
QString tekstitiedosto(const QVariantList &tekstit)
{
    const QString polku = platform::folders::supportFile(u"tekstit.db"_s);
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    tietokanta.exec("create table rivit(ID integer NOT NULL PRIMARY KEY, teksti varchar, kuvio varchar)");
    SQLite::Statement lisays(tietokanta, "insert into rivit(teksti) values (?)");
    for (const QVariant &teksti : tekstit) {
        if (teksti.isNull()) {
            lisays.bind(1);
        } else {
            lisays.bind(1, teksti.toString().toStdString());
        }
        lisays.exec();
        lisays.reset();
    }
    return polku;
}
} // namespace

// The searches over all records match by LIKE: the case of every letter folded, not only of A to
// Z, a letter beyond U+FFFF one character, % any run of characters and _ any one. Each case
// asks "text LIKE pattern" of the read queries' LIKE.
TEST(TarvolaKyselyt, LikeFoldsTheCaseOfEveryLetterAndKeepsItsWildcards)
{
    const Ilmoitukset ilmoitukset;
    const QString tiedosto = tekstitiedosto({});
    const QVariant osuu = qint64(1);
    const QVariant eiOsu = qint64(0);
    const QVariant eiKumpaakaan;
    struct Tapaus {
        const char *nimi;
        QVariant teksti;
        QVariant kuvio;
        QVariant tulos;
    };
    const Tapaus tapaukset[] = {
        {"A to Z in either case", u"Kissa istuu"_s, u"%KISSA%"_s, osuu},
        {"small Finnish letters find capitals", u"ÄITI JA ÖLJY ÅLANDISSA"_s, u"%äiti%öljy%ålandissa"_s, osuu},
        {"capitals find small Finnish letters", u"äiti ja öljy ålandissa"_s, u"ÄITI%ÖLJY_ÅLANDISSA"_s, osuu},
        {"a letter without its mark is another", u"Öljy"_s, u"oljy"_s, eiOsu},
        {"Greek, with a final sigma", u"ΣΟΦΊΑΣ"_s, u"σοφίας"_s, osuu},
        {"Cyrillic", u"Жук"_s, u"ЖУК"_s, osuu},
        {"the capital sharp s", u"STRAẞE"_s, u"straße"_s, osuu},
        {"the Kelvin sign folds to k", u"\u212a"_s, u"k"_s, osuu},
        {"a capital dotted I stays itself", u"\u0130"_s, u"i"_s, eiOsu},
        {"beyond U+FFFF in either case", u"x\U00010400y"_s, u"%\U00010428%"_s, osuu},
        {"a pair in the text and the pattern", u"a\U0001D11Ebc"_s, u"a\U0001D11E%"_s, osuu},
        {"_ takes a pair as one character", u"a\U0001D11Ec"_s, u"a_c"_s, osuu},
        {"nor as two", u"a\U0001D11Ec"_s, u"a__c"_s, eiOsu},
        {"the stored apostrophe", u"it\x0bs"_s, u"%it\x0bs%"_s, osuu},
        {"an apostrophe is not the stored one", u"it\x0bs"_s, u"%it's%"_s, eiOsu},
        {"without % the whole text", u"kissa"_s, u"kiss"_s, eiOsu},
        {"the whole text", u"Kissa"_s, u"kissa"_s, osuu},
        {"% takes any run", u"10 kpl"_s, u"10%"_s, osuu},
        {"% takes an empty run", u"10"_s, u"%10%"_s, osuu},
        {"% of the search text is no percent sign", u"alennus 50 e"_s, u"%50%%"_s, osuu},
        {"_ takes any one character", u"abc"_s, u"a_c"_s, osuu},
        {"_ takes no empty one", u"ac"_s, u"a_c"_s, eiOsu},
        {"_ takes no two", u"abbc"_s, u"a_c"_s, eiOsu},
        {"a later start after a false one", u"aaab"_s, u"%ab"_s, osuu},
        {"the last % takes what is left", u"mississippi"_s, u"%iss%ipp%"_s, osuu},
        {"a missing piece", u"ab"_s, u"%a%b%c%"_s, eiOsu},
        {"the end must be reached", u"kissat"_s, u"%kissa"_s, eiOsu},
        {"an empty pattern finds only an empty text", u"a"_s, QString(u""_s), eiOsu},
        {"an empty pattern and text", QString(u""_s), QString(u""_s), osuu},
        {"an empty text and %", QString(u""_s), u"%"_s, osuu},
        {"an empty text and _", QString(u""_s), u"_"_s, eiOsu},
        {"a NUL in the text is a character", QStringView(u"a\0b", 3).toString(), u"a_b"_s, osuu},
        {"a number as its digits", qint64(123), u"12_"_s, osuu},
        {"stray bytes as SQLite reads them",
            QByteArray("a\x80"
                       "b"),
            u"a\u0080b"_s,
            osuu},
        {"a stray byte after a letter is part of it", QByteArray("\xc3\xa4\x80"), u"ä%"_s, eiOsu},
        {"which is one character", QByteArray("\xc3\xa4\x80"), u"_"_s, osuu},
        {"a long search text is not in a long day without its b", QString(20000, u'a'), QString(u'%' + QString(500, u'a') + u"b%"_s), eiOsu},
        {"nor with its b first", QString(20000, u'a'), QString(u"%b"_s + QString(500, u'a') + u'%'), eiOsu},
        {"nor with a _ before its b", QString(20000, u'a'), QString(u'%' + QString(500, u'a') + u"_b%"_s), eiOsu},
        {"its b at the day's end", QString(QString(20000, u'a') + u'B'), QString(u'%' + QString(500, u'A') + u"_b"_s), osuu},
        {"and after many pieces", QString(QString(20000, u'a') + u'b'), QString(QString(50, u'%') + QString(500, u'a') + u"%b"_s), osuu},
        {"a NULL text", QVariant(), u"%"_s, eiKumpaakaan},
        {"a NULL pattern", u"a"_s, QVariant(), eiKumpaakaan},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const auto vastaus = tarv_kysyTietokannasta_haku(u"select ? like ?"_s, {t.teksti, t.kuvio}, tiedosto);
        ASSERT_TRUE(vastaus);
        ASSERT_EQ(vastaus->rivit.size(), 1);
        EXPECT_EQ(vastaus->rivit[0].value(0), t.tulos);
    }
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// A search makes its hits of the rows as they are read: each value read so is what the rows kept
// give, as a value, a text or a whole number, for every kind and text a file may hold, a column
// the row does not have too, row by row in the same order.
TEST(TarvolaKyselyt, RowsHandedOverAsTheyAreReadGiveWhatTheKeptRowsGive)
{
    const Ilmoitukset ilmoitukset;
    const QString polku = platform::folders::supportFile(u"arvot.db"_s);
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    {
        SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Without a type, so that every kind keeps its own.
        tietokanta.exec("create table rivit(ID integer NOT NULL PRIMARY KEY, arvo)");
        for (const char *arvo : testing_support::storedTexts) {
            tietokanta.exec(std::string("insert into rivit(arvo) values (") + arvo + ")");
        }
    }
    const QString lause = u"select ID, arvo, typeof(arvo), length(arvo) from rivit where arvo is null or arvo like ? order by ID"_s;
    for (const QString &kuvio : {u"%"_s, u"%äiti, öljy ja ålanti%"_s, u"%kissa"_s, u"%2%"_s}) {
        SCOPED_TRACE(kuvio.toStdString());
        const std::optional<Tietuejoukko> pidetyt = tarv_kysyTietokannasta_haku(lause, {kuvio}, polku);
        ASSERT_TRUE(pidetyt);
        ASSERT_FALSE(pidetyt->rivit.isEmpty());
        qsizetype luettuja = 0;
        ASSERT_TRUE(tarv_kayTietokannasta_haku(lause, {kuvio}, polku, [&](const Rivi &rivi) {
            ASSERT_LT(luettuja, pidetyt->rivit.size());
            const QVariantList &pidetty = pidetyt->rivit.at(luettuja++);
            SCOPED_TRACE(pidetty.value(0).toLongLong());
            ASSERT_EQ(rivi.sarakkeita(), pidetty.size());
            for (int i = 0; i <= rivi.sarakkeita(); ++i) {
                SCOPED_TRACE(i);
                const QVariant odotettu = pidetty.value(i);
                EXPECT_EQ(rivi.arvo(i).typeId(), odotettu.typeId());
                EXPECT_EQ(rivi.arvo(i), odotettu);
                EXPECT_EQ(rivi.teksti(i), odotettu.toString());
                EXPECT_EQ(rivi.teksti(i).isNull(), odotettu.toString().isNull());
                EXPECT_EQ(rivi.luku(i), odotettu.toLongLong());
            }
        }));
        EXPECT_EQ(luettuja, pidetyt->rivit.size());
    }
    // Every kind arrives as SQLite gives it, the texts whole.
    const auto kaikki = tarv_kysyTietokannasta_haku(lause, {u"%"_s}, polku);
    ASSERT_TRUE(kaikki);
    ASSERT_EQ(kaikki->rivit.size(), qsizetype(testing_support::storedTexts.size()));
    const QHash<QString, int> lajit {{u"text"_s, QMetaType::QString},
        {u"null"_s, QMetaType::UnknownType},
        {u"blob"_s, QMetaType::QByteArray},
        {u"integer"_s, QMetaType::LongLong},
        {u"real"_s, QMetaType::Double}};
    QStringList sqlitenLajit;
    for (const QVariantList &rivi : kaikki->rivit) {
        sqlitenLajit << rivi.value(2).toString();
        EXPECT_EQ(rivi.value(1).typeId(), lajit.value(rivi.value(2).toString(), -1)) << rivi.value(2).toString().toStdString();
    }
    EXPECT_EQ(sqlitenLajit.count(u"text"_s), 11);
    EXPECT_EQ(QSet<QString>(sqlitenLajit.begin(), sqlitenLajit.end()).size(), 5);
    EXPECT_EQ(kaikki->rivit.at(5).value(1).toString(), u"ä\uFFFDkissa "_s);
    EXPECT_EQ(kaikki->rivit.at(7).value(1).toString(), u"ä\0kissa"_s);
    EXPECT_EQ(kaikki->rivit.at(10).value(1).toString().size(), 600006);
    // A statement SQLite refuses hands over nothing and says nothing, as it gives nothing kept.
    bool annettu = false;
    EXPECT_FALSE(tarv_kayTietokannasta_haku(u"select ID from rivit where eiole = ?"_s, {1}, polku, [&](const Rivi &) {
        annettu = true;
    }));
    EXPECT_FALSE(annettu);
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// A stored text's digest in a statement (tiiviste) is the one a window takes of the text it wrote,
// a long memo's as a short one's, Finnish letters and all: a write finds the row it read.
TEST(TarvolaKyselyt, TheDigestOfAStoredTextIsTheOneTakenOfTheTextWritten)
{
    const Ilmoitukset ilmoitukset;
    const QString polku = platform::folders::supportFile(u"tiivisteet.db"_s);
    QDir().mkpath(QFileInfo(polku).path());
    QFile::remove(polku);
    {
        SQLite::Database tietokanta(polku.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        tietokanta.exec("create table rivit(ID integer NOT NULL PRIMARY KEY, teksti text)");
    }
    for (const QString &teksti : {QString(), u"äiti"_s, u"Hyvää päivää, kissa istuu.\r"_s.repeated(3000), u"ö"_s.repeated(200000)}) {
        SCOPED_TRACE(teksti.size());
        ASSERT_TRUE(tarv_lisaaTietokantaan_haku(u"insert into rivit(teksti) values (?)"_s, {teksti}, polku));
        const auto luettu = tarv_kysyTietokannasta_haku(u"select tiiviste(teksti) from rivit order by ID desc limit 1"_s, {}, polku);
        ASSERT_TRUE(luettu);
        ASSERT_EQ(luettu->rivit.size(), 1);
        EXPECT_EQ(luettu->rivit.first().value(0).toByteArray(), tiiviste(teksti));
        EXPECT_EQ(tiiviste(teksti), QCryptographicHash::hash(teksti.toUtf8(), QCryptographicHash::Sha256));
    }
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}

// A query's pattern holds for every row it reads, and a pattern that changes from row to row is
// each row's own.
TEST(TarvolaKyselyt, LikeReadsEveryRowWithItsPattern)
{
    const Ilmoitukset ilmoitukset;
    const QString tiedosto = tekstitiedosto({u"Kissa istuu"_s, u"koira"_s, QVariant(), u"KISSAT"_s, QString(u""_s), u"Öljy"_s});
    struct Tapaus {
        const char *nimi;
        QString kuvio;
        QList<qint64> idt;
    };
    const Tapaus tapaukset[] = {
        {"A to Z in either case, in ID order", u"%kissa%"_s, {1, 4}},
        {"another letter in either case", u"%ÖLJY%"_s, {6}},
        {"every text but NULL", u"%"_s, {1, 2, 4, 5, 6}},
        {"none", u"%hevonen%"_s, {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const auto vastaus = tarv_kysyTietokannasta_haku(u"select ID from rivit where teksti like ? order by ID"_s, {t.kuvio}, tiedosto);
        ASSERT_TRUE(vastaus);
        QList<qint64> idt;
        for (const QVariantList &rivi : vastaus->rivit) {
            idt << rivi.value(0).toLongLong();
        }
        EXPECT_EQ(idt, t.idt);
    }
    {
        SQLite::Database tietokanta(tiedosto.toStdString(), SQLite::OPEN_READWRITE);
        tietokanta.exec("update rivit set kuvio = case ID when 1 then 'kissa%' when 2 then 'KISSA' when 4 then '%SAT' when 6 then 'öljy' else '%' end");
    }
    const auto omat = tarv_kysyTietokannasta_haku(u"select ID from rivit where teksti like kuvio order by ID"_s, {}, tiedosto);
    ASSERT_TRUE(omat);
    QList<qint64> idt;
    for (const QVariantList &rivi : omat->rivit) {
        idt << rivi.value(0).toLongLong();
    }
    EXPECT_EQ(idt, (QList<qint64> {1, 4, 5, 6}));
    EXPECT_TRUE(ilmoitukset.viestit.isEmpty());
}
