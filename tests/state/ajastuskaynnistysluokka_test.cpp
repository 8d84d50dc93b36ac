/*
 * Exercises timed launches at two levels: one item that decides whether it is due and asks the
 * system to open its target, and the list of items kept in a text file. Items are filled from a
 * moment and targets in shell form, then run against a TestClock and a recorder in place of the
 * system, so nothing is really opened. The file tests compare bytes, because a save must leave
 * alone what the program did not change. The last tests join both levels through App: load the
 * list, tick or change it, save, and check what is in the file and in the list. Files live in the
 * test home, and targets are looked up on the real file system, so a target must be created before
 * the step that is to find it.
 */
#include "state/ajastuskaynnistysluokka.h"

#include "common/otherprogram.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "state/codecs.h"
#include "tools/ohjelmaavaukset.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

// What an item asked to open, one line per request; the system takes each request unless told
// to refuse them.
struct Kirjaaja {
    // A request is logged before the answer is given, so refused requests are in the list too.
    QStringList avatut;
    bool ottaa = true;
    // The four callbacks hold a pointer to this recorder, so it must outlive the returned Avaaja
    // and stay where it is. `ottaa` is read at the time of the request, so a test may change it
    // between calls.
    Avaaja avaaja()
    {
        Avaaja a;
        a.osoite = [this](const QString &o) {
            avatut << u"osoite "_s + o;
            return ottaa;
        };
        a.ohjelma = [this](const QString &o) {
            avatut << u"ohjelma "_s + o;
            return ottaa;
        };
        a.tiedosto = [this](const QString &t) {
            avatut << u"tiedosto "_s + t;
            return ottaa;
        };
        a.ohjelmalla = [this](const QString &o, const QString &t) {
            avatut << u"ohjelmalla "_s + o + u" "_s + t;
            return ottaa;
        };
        return a;
    }
};

// Creates an empty file under the test home, or empties one already there, and returns its plain
// path, not the shell form. A folder in `nimi` must exist beforehand, because opening a QFile
// creates no folders.
QString tiedosto(const QString &nimi)
{
    const QString polku = QDir(testing_support::home()).filePath(nimi);
    QFile f(polku);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return polku;
}

// For tests that hand a path to `tallenna` and `lue` themselves; those that go through App use
// `tiedostonPolku()`.
QString launchFile()
{
    return QDir(testing_support::home()).filePath(u"OrveliaOhjelmaavaukset.txt"_s);
}

// Stands between the fields of a record. A launch has seven fields and so six of these: number,
// program, document, last opening, next opening, opening type, base time of day.
const QString F = u"<kenttaErotin>"_s;

} // namespace

TEST(AjastusKaynnistysLuokka, FillingTakesTheBaseTimeOfDayAndLeavesNumberAndLastOpening)
{
    struct Case {
        const char *name;
        platform::Date hetki;
        QString perusaika;
    };
    // The hours, minutes and seconds are padded to two digits, so 7:5:9 gives 07:05:09, and
    // midnight gives a full text rather than an empty one.
    const Case cases[] = {
        {"morning", platform::Date(2025, 3, 7, 7, 5, 9), u"07:05:09"_s},
        {"midnight", platform::Date(2025, 3, 7, 0, 0, 0), u"00:00:00"_s},
        {"last second", platform::Date(2025, 3, 7, 23, 59, 59), u"23:59:59"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(c.hetki, {}, {}, 2);
        EXPECT_EQ(k.PerusKellonAika, c.perusaika);
        EXPECT_EQ(k.AvataanSeuraavaksi, c.hetki.sqlDateTime());
        // Filling hands out no number; the caller sets `ID`, as the file tests below do.
        EXPECT_EQ(k.ID, 0);
        EXPECT_TRUE(k.AvattuViimeksi.isEmpty());
        EXPECT_EQ(k.Avaustyyppi, 2);
    }
}

// Each target is looked up while the item is being filled. One that exists gets a name, one that
// does not gets only its missing flag, and a web address is kept as typed.
TEST(AjastusKaynnistysLuokka, ResolvesTargetsAgainstTheFileSystem)
{
    // The blanks and the ä make the shell form and the lookup deal with more than plain ASCII
    // names.
    const QString ohjelma = tiedosto(u"Kalenteri ohjelma"_s);
    const QString dokumentti = tiedosto(u"lista ä.txt"_s);
    const QString puuttuva = QDir(testing_support::home()).filePath(u"ei ole"_s);
    const QString kansio = QDir(testing_support::home()).filePath(u"Kuvat kansio"_s);
    ASSERT_TRUE(QDir().mkpath(kansio));
    // The first two strings are the input, the next three the expected names and address, and the
    // flags say which target must be reported missing.
    struct Case {
        const char *name;
        QString ohjelma, dokumentti;
        QString ohjelmanNimi, tiedostonNimi, netti;
        bool ohjelmaKadonnut, dokumenttiKadonnut;
    };
    // A slash at the end asks for a folder. "Kuvat kansio/" and "Kuvat kansio//." therefore
    // resolve to the folder's own name, while the same slash after a document that is a plain file
    // makes it missing. The root keeps "/" as its name, since an empty name would look like no
    // target.
    const Case cases[] = {
        {"nothing", {}, {}, {}, {}, {}, false, false},
        {"both exist, given in shell form",
            AjastusKaynnistysLuokka::kuoriMuoto(ohjelma),
            AjastusKaynnistysLuokka::kuoriMuoto(dokumentti),
            u"Kalenteri ohjelma"_s,
            u"lista ä.txt"_s,
            {},
            false,
            false},
        {"missing program", AjastusKaynnistysLuokka::kuoriMuoto(puuttuva), {}, {}, {}, {}, true, false},
        {"missing document", {}, AjastusKaynnistysLuokka::kuoriMuoto(puuttuva), {}, {}, {}, false, true},
        {"web address is not looked up", {}, u"HTTPS://example.org/a b"_s, {}, {}, u"HTTPS://example.org/a b"_s, false, false},
        {"relative path counts as missing", u"suhteellinen"_s, {}, {}, {}, {}, true, false},
        // A folder given with a slash at its end is named without it, as the file system names it.
        {"folders given with slashes at their ends",
            AjastusKaynnistysLuokka::kuoriMuoto(kansio + u"/"_s),
            AjastusKaynnistysLuokka::kuoriMuoto(kansio + u"//."_s),
            u"Kuvat kansio"_s,
            u"Kuvat kansio"_s,
            {},
            false,
            false},
        {"the root, which has no last component", {}, u"/"_s, {}, u"/"_s, {}, false, false},
        {"a file given as a folder is missing", {}, AjastusKaynnistysLuokka::kuoriMuoto(dokumentti + u"/"_s), {}, {}, {}, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 1, 1), c.ohjelma, c.dokumentti, 0);
        EXPECT_EQ(k.OhjelmanNimi, c.ohjelmanNimi);
        EXPECT_EQ(k.TiedostonNimi, c.tiedostonNimi);
        EXPECT_EQ(k.NettiOsoite, c.netti);
        EXPECT_EQ(k.OhjelmaKadonnut, c.ohjelmaKadonnut);
        EXPECT_EQ(k.DokumenttiKadonnut, c.dokumenttiKadonnut);
        // The resolved path and the name go together: both are filled for a target that was found,
        // and both are empty for one that is missing, not given or a web address.
        EXPECT_EQ(k.OhjelmaTiedosto.isEmpty(), c.ohjelmanNimi.isEmpty());
        EXPECT_EQ(k.DokumenttiTiedosto.isEmpty(), c.tiedostonNimi.isEmpty());
        // The row for the list has eleven columns parted by tabs. `split` keeps empty parts, so
        // the columns keep their places when names are empty.
        const QStringList rivi = k.PalautaTiedotListaustaVarten().split(u'\t');
        ASSERT_EQ(rivi.size(), 11);
        EXPECT_EQ(rivi[5], c.ohjelmanNimi);
        // Column 6 is shared: it shows the web address if there is one and otherwise the
        // document's name.
        EXPECT_EQ(rivi[6], c.netti.isEmpty() ? c.tiedostonNimi : c.netti);
        EXPECT_EQ(rivi[7], c.ohjelmaKadonnut ? u"1"_s : u"0"_s);
        EXPECT_EQ(rivi[8], c.dokumenttiKadonnut ? u"1"_s : u"0"_s);
    }
}

TEST(AjastusKaynnistysLuokka, WebAddressTest)
{
    struct Case {
        const char *name;
        QString teksti;
        bool osoite;
    };
    const Case cases[] = {
        {"https", u"https://a"_s, true},
        {"http", u"http://a"_s, true},
        {"capitals", u"HTTP://A"_s, true},
        {"blank before", u" http://a"_s, false},
        {"one slash", u"http:/a"_s, false},
        {"empty", u""_s, false},
        {"ftp", u"ftp://a"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AjastusKaynnistysLuokka::OnkoNettisivu(c.teksti), c.osoite);
    }
}

TEST(AjastusKaynnistysLuokka, ShellFormRoundTripsAwkwardPaths)
{
    // In the path itself there is one double quote and one backslash; the other backslashes belong
    // to the C++ literal. Blanks, quotes, `$`, `;`, `&`, brackets and `*` all mean something to a
    // shell.
    const QString polku = u"/tmp/a b'c\"d;e$f\\g ä&(h)*"_s;
    const QString kuori = AjastusKaynnistysLuokka::kuoriMuoto(polku);
    // One backslash goes before the blank, while the slashes, the dot and the ä stay bare. This
    // pins the written form, which the round trip alone would not.
    EXPECT_EQ(AjastusKaynnistysLuokka::kuoriMuoto(u"/a b/ä.txt"_s), u"/a\\ b/ä.txt"_s);
    EXPECT_EQ(AjastusKaynnistysLuokka::kuoretonPolku(kuori), polku);
}

// The file's example: item 3 opens a document every day, never opened, next on 1 March 2025 08:30.
TEST(Ohjelmaavaukset, RecordMatchesTheDocumentedExampleByteForByte)
{
    // The document need not exist here: a path that is not found is still written to the record.
    const QString dokumentti = u"/Users/a/lista.txt"_s;
    AjastusKaynnistysLuokka k;
    k.LisaaKohde(platform::Date(2025, 3, 1, 8, 30, 0), {}, AjastusKaynnistysLuokka::kuoriMuoto(dokumentti), 1);
    k.ID = 3;
    ASSERT_TRUE(ohjelmaavaukset::tallenna({k}, launchFile()));
    // Only the paths are in Base64. The program and the last opening are empty, which is why two
    // pairs of separators stand side by side.
    const QString odotettu
        = u"3"_s + F + F + QString::fromLatin1(dokumentti.toUtf8().toBase64()) + F + F + u"2025-03-01 08:30:00"_s + F + u"1"_s + F + u"08:30:00"_s;
    // Comparing the whole file also rules out a line end or a byte order mark around the record.
    EXPECT_EQ(platform::textfile::readBytes(launchFile()), odotettu.toUtf8());
}

TEST(Ohjelmaavaukset, LongAndNonAsciiPathsComeBackUnchanged)
{
    const QString pitka = u"/home/käyttäjä/Asiakirjat/Hyvin pitkä kansion nimi/ja vielä pidempi tiedosto.txt"_s;
    // 57 bytes make 76 Base64 characters (57 / 3 * 4). The path has to be longer than that for the
    // line break checked below, so a shortened test path stops here instead of failing there.
    ASSERT_GT(pitka.toUtf8().size(), 57);
    AjastusKaynnistysLuokka k;
    k.LisaaKohde(platform::Date(2025, 3, 1, 8, 30, 0), AjastusKaynnistysLuokka::kuoriMuoto(pitka), u"https://example.org/"_s, 2);
    k.ID = 1;
    ASSERT_TRUE(ohjelmaavaukset::tallenna({k}, launchFile()));
    const QString teksti = *platform::textfile::read(launchFile());
    EXPECT_TRUE(teksti.contains(u"\r\n"_s)) << "a long Base64 field is broken into lines";
    EXPECT_FALSE(teksti.contains(u"</tietueerotin>"_s)) << "one record has no separator";

    // Reading has to join the broken Base64 lines again, or the path would not come back whole.
    const ohjelmaavaukset::Luku luku = ohjelmaavaukset::lue(launchFile());
    ASSERT_EQ(luku.kohteet.size(), 1);
    const AjastusKaynnistysLuokka &takaisin = luku.kohteet[0];
    EXPECT_EQ(AjastusKaynnistysLuokka::kuoretonPolku(takaisin.OhjelmanPolku), pitka);
    // The item is flagged as missing because the path is not on this machine, yet `OhjelmanPolku`
    // still holds the path, which is what lets the next save write it.
    EXPECT_TRUE(takaisin.OhjelmaKadonnut);
    EXPECT_EQ(takaisin.TiedostonPolku, u"https://example.org/"_s);
    // An address uses the document field of the record. It comes back both as the document's path
    // and as `NettiOsoite`, so reading does the same sorting as filling.
    EXPECT_EQ(takaisin.NettiOsoite, u"https://example.org/"_s);
    // A missing program is written back as it was.
    ASSERT_TRUE(ohjelmaavaukset::tallenna(luku.kohteet, launchFile()));
    EXPECT_EQ(*platform::textfile::read(launchFile()), teksti);
}

// A record of other than seven fields holds no launch: it is kept aside and written back after the
// launches as it was, bytes that are not UTF-8 included.
TEST(Ohjelmaavaukset, MalformedRecordsAreKeptAsideByteForByte)
{
    // A valid record of seven fields, number 4, with no program, no document and no last opening.
    const QByteArray hyva = "4<kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin>2025-01-01 10:00:00<kenttaErotin>1<kenttaErotin>10:00:00";
    const QByteArray R = "</tietueerotin>";
    // `tiedosto` is what the file holds at first, `idt` the numbers of the launches read from it,
    // and `kirjoitettu` the file after those launches are saved together with the records kept
    // aside.
    struct Case {
        const char *name;
        QByteArray tiedosto;
        QList<qint64> idt;
        QByteArray kirjoitettu;
    };
    // Launches go first and kept records after them, so the six-field record that stood before
    // launch 4 ends up behind it. With eight fields alone there is no launch at all, and the file
    // still keeps its bytes.
    const Case cases[] = {
        {"a trailing separator adds nothing", hyva + R, {4}, hyva},
        {"six fields",
            "7<kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin>1" + R + hyva,
            {4},
            hyva + R + "7<kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin><kenttaErotin>1"},
        {"eight fields with Latin-1 bytes", hyva + "<kenttaErotin>P\xE4iv\xE4" + R + hyva, {4}, hyva + R + hyva + "<kenttaErotin>P\xE4iv\xE4"},
        {"eight fields alone", hyva + "<kenttaErotin>x", {}, hyva + "<kenttaErotin>x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::textfile::writeBytes(launchFile(), c.tiedosto));
        const ohjelmaavaukset::Luku luku = ohjelmaavaukset::lue(launchFile());
        QList<qint64> idt;
        for (const AjastusKaynnistysLuokka &k : luku.kohteet) {
            idt << k.ID;
        }
        EXPECT_EQ(idt, c.idt);
        // The third argument carries the kept records. `tallenna` gets them from the caller, so a
        // caller that drops `sivussa` would lose them from the file.
        ASSERT_TRUE(ohjelmaavaukset::tallenna(luku.kohteet, launchFile(), luku.sivussa));
        EXPECT_EQ(platform::textfile::readBytes(launchFile()), c.kirjoitettu);
    }
    // A blank item is written as a valid record.
    EXPECT_EQ(AjastusKaynnistysLuokka().PalautaTiedotTallennustaVarten(), u"0"_s + F + F + F + F + F + u"0"_s + F);
}

// The launches of the program-wide state: a record kept aside at start-up is in the file after
// launches are added and removed, and an item read from bytes that are not UTF-8 is written back
// as it was until it changes.
TEST(Ohjelmaavaukset, TheFileKeepsEveryByteTheProgramDidNotChange)
{
    // Eight fields, the last with a byte that is not UTF-8: no launch comes of it, and it has to
    // survive every save below.
    const QByteArray kahdeksan = "9<kenttaErotin>L2hvbWUvYQ==<kenttaErotin><kenttaErotin><kenttaErotin>2025-01-01 10:00:00<kenttaErotin>1<kenttaErotin>"
                                 "10:00:00<kenttaErotin>Ty\xF6";
    // A valid launch of seven fields with two traits that a fresh writing would lose: the number
    // is written "07", and the last opening holds a byte that is not UTF-8.
    const QByteArray latin1 = "07<kenttaErotin><kenttaErotin>aHR0cHM6Ly9leGFtcGxlLm9yZy8=<kenttaErotin>2025-01-0\xE4<kenttaErotin>"
                              "2025-01-01 10:00:00<kenttaErotin>1<kenttaErotin>10:00:00";
    const QString tiedosto = ohjelmaavaukset::tiedostonPolku();
    ASSERT_TRUE(platform::textfile::writeBytes(tiedosto, kahdeksan + "</tietueerotin>" + latin1));
    App app;
    ASSERT_TRUE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(app));
    ASSERT_EQ(app.OhjelmaAjastukset.size(), 1);
    // "07" is read as the number 7. The next save still writes "07", which shows that an unchanged
    // item is written from its old bytes and not from its fields.
    EXPECT_EQ(app.OhjelmaAjastukset[0].ID, 7);
    ASSERT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    EXPECT_EQ(platform::textfile::readBytes(tiedosto), latin1 + "</tietueerotin>" + kahdeksan);

    AjastusKaynnistysLuokka uusi;
    uusi.LisaaKohde(platform::Date(2025, 3, 1, 8, 0, 0), {}, u"https://example.org/uusi"_s, 0);
    uusi.ID = 8;
    app.OhjelmaAjastukset << uusi;
    // One changed field is enough to give up the old bytes: the record then starts with "7",
    // without the leading zero.
    app.OhjelmaAjastukset[0].Avaustyyppi = 2;
    ASSERT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    const QByteArray kirjoitettu = *platform::textfile::readBytes(tiedosto);
    EXPECT_TRUE(kirjoitettu.startsWith("7<kenttaErotin>")) << "a changed item is written anew";
    const QByteArray sivussaLopussa = "</tietueerotin>" + kahdeksan;
    EXPECT_TRUE(kirjoitettu.endsWith(sivussaLopussa));

    app.OhjelmaAjastukset.clear();
    ASSERT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    EXPECT_EQ(platform::textfile::readBytes(tiedosto), kahdeksan) << "no launches leave the records kept aside";
}

TEST(Ohjelmaavaukset, EmptyListLeavesNoFile)
{
    // A file is put there first, so that the test shows it being removed and not merely never
    // made.
    ASSERT_TRUE(platform::textfile::write(launchFile(), u"x"_s));
    ASSERT_TRUE(ohjelmaavaukset::tallenna({}, launchFile()));
    EXPECT_FALSE(QFileInfo::exists(launchFile()));
    // A file that is not there reads as an empty list.
    EXPECT_TRUE(ohjelmaavaukset::lue(launchFile()).kohteet.isEmpty());
}

TEST(Ohjelmaavaukset, NextNumberIsOneAboveTheGreatest)
{
    auto numeroitu = [](qint64 id) {
        AjastusKaynnistysLuokka k;
        k.ID = id;
        return k;
    };
    EXPECT_EQ(ohjelmaavaukset::seuraavaID({}), 1);
    // Gaps are not filled in the ordinary case: 3 and 4 are free here, yet the answer is 5 + 1 =
    // 6.
    EXPECT_EQ(ohjelmaavaukset::seuraavaID({numeroitu(1), numeroitu(5), numeroitu(2)}), 6);
    // Beyond the numbers a file gives back whole, the smallest free one.
    EXPECT_EQ(ohjelmaavaukset::seuraavaID({numeroitu(1), numeroitu(qint64(1) << 53), numeroitu(2)}), 3);
    // 2^53 itself may still be given. With 2^53 already in the list, as above, one more would pass
    // the limit, so the search starts from the bottom: 1 and 2 are taken, and 3 is free.
    EXPECT_EQ(ohjelmaavaukset::seuraavaID({numeroitu((qint64(1) << 53) - 1)}), qint64(1) << 53);
}

// The due test: the item opens or not at `nyt`.
TEST(AjastusKaynnistysLuokka, DueTest)
{
    using K = AjastusKaynnistysLuokka;
    // The moments are texts as an item stores them, so that empty and unreadable ones can be
    // tried. An empty `viimeksi` means that the item has never been opened.
    struct Case {
        const char *name;
        qint64 tyyppi;
        QString viimeksi, seuraava, perus;
        QDateTime nyt;
        bool avataan;
    };
    // An item never opened needs its next moment reached and the time of day at or past the base
    // time; weekday and holiday do not count yet. After that the last opening decides. Daily goes
    // by date: 1 March 09:00:40 to 2 March 09:00:00 is under 24 hours and still opens. Weekly
    // needs seven full days, so 8 March 09:00:20 is too early and 09:00:41 is not. Monthly wants
    // the same day of the month, so 31 January is followed by 31 March. Working days skip
    // Saturdays and holidays.
    const Case cases[] = {
        {"first opening at the moment, Saturday", K::Kerran, {}, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 1, 9, 0, 0), true},
        {"first opening of a working-days item on a holiday", K::Arkisin, {}, u"2025-12-25 09:00:00"_s, u"09:00:00"_s, at(2025, 12, 25, 9, 0, 30), true},
        {"one second early", K::Paivittain, {}, u"2025-03-01 09:00:01"_s, u"09:00:01"_s, at(2025, 3, 1, 9, 0, 0), false},
        {"missed once-only opens after its base time", K::Kerran, {}, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 5, 9, 0, 0), true},
        {"missed once-only waits for its base time", K::Kerran, {}, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 5, 8, 59, 59), false},
        {"due 23:59:30 is not opened after midnight", K::Kerran, {}, u"2025-03-01 23:59:30"_s, u"23:59:30"_s, at(2025, 3, 2, 0, 0, 10), false},
        {"once-only opens only once", K::Kerran, u"2025-03-01 09:00:10"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 2, 9, 0, 0), false},
        {"daily next day from base time", K::Paivittain, u"2025-03-01 09:00:40"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 2, 9, 0, 0), true},
        {"daily same day again", K::Paivittain, u"2025-03-01 09:00:40"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 1, 18, 0, 0), false},
        {"daily missed days: first tick after base",
            K::Paivittain,
            u"2025-02-20 09:00:40"_s,
            u"2025-02-01 09:00:00"_s,
            u"09:00:00"_s,
            at(2025, 3, 1, 12, 0, 0),
            true},
        {"weekly not before seven days", K::Viikoittain, u"2025-03-01 09:00:40"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 8, 9, 0, 20), false},
        {"weekly after seven days", K::Viikoittain, u"2025-03-01 09:00:40"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 8, 9, 0, 41), true},
        {"weekly across summer time", K::Viikoittain, u"2025-03-29 09:00:40"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 4, 5, 9, 0, 41), true},
        {"monthly skips February for the 31st",
            K::Kuukausittain,
            u"2025-01-31 09:00:05"_s,
            u"2025-01-31 09:00:00"_s,
            u"09:00:00"_s,
            at(2025, 3, 3, 9, 0, 5),
            false},
        {"monthly 31 March", K::Kuukausittain, u"2025-01-31 09:00:05"_s, u"2025-01-31 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 31, 9, 0, 5), true},
        {"monthly missed month waits for the next",
            K::Kuukausittain,
            u"2025-01-15 09:00:05"_s,
            u"2025-01-15 09:00:00"_s,
            u"09:00:00"_s,
            at(2025, 2, 16, 9, 0, 5),
            false},
        {"working days Saturday", K::Arkisin, u"2025-03-07 09:00:05"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 3, 8, 10, 0, 0), false},
        {"working days Good Friday", K::Arkisin, u"2025-04-17 09:00:05"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 4, 18, 10, 0, 0), false},
        {"working days Epiphany", K::Arkisin, u"2025-01-03 09:00:05"_s, u"2025-01-01 09:00:00"_s, u"09:00:00"_s, at(2025, 1, 6, 10, 0, 0), false},
        {"working days Christmas Eve", K::Arkisin, u"2025-12-23 09:00:05"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 12, 24, 10, 0, 0), true},
        {"working days Midsummer Eve", K::Arkisin, u"2025-06-19 09:00:05"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 6, 20, 10, 0, 0), true},
        {"working days once per date", K::Arkisin, u"2025-06-20 09:00:05"_s, u"2025-03-01 09:00:00"_s, u"09:00:00"_s, at(2025, 6, 20, 10, 0, 0), false},
        {"base time 9:5:0 reads as 09:05:00", K::Kerran, {}, u"2025-03-01 09:05:00"_s, u"9:5:0"_s, at(2025, 3, 1, 9, 5, 0), true},
        {"base time of two parts never passes", K::Kerran, {}, u"2025-03-01 09:05:00"_s, u"09:05"_s, at(2025, 3, 1, 12, 0, 0), false},
        {"no next moment never opens", K::Paivittain, {}, {}, u"09:00:00"_s, at(2025, 3, 1, 12, 0, 0), false},
        {"unreadable last moment is passed over",
            K::Paivittain,
            u"2025-02-30 09:00:00"_s,
            u"2025-03-01 09:00:00"_s,
            u"09:00:00"_s,
            at(2025, 3, 2, 12, 0, 0),
            false},
        {"unreadable next moment is passed over", K::Kerran, {}, u"huomenna"_s, u"09:00:00"_s, at(2025, 3, 2, 12, 0, 0), false},
    };
    const QString dokumentti = tiedosto(u"d.txt"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // `AvaaJosTaytyy` is given no moment; it takes the time from this clock, which has to live
        // through the call.
        TestClock kello(c.nyt);
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 1, 1), {}, dokumentti, c.tyyppi);
        // `LisaaKohde` derives these texts from a proper date, so values such as "huomenna" or
        // "09:05" can only be put in afterwards.
        k.AvattuViimeksi = c.viimeksi;
        k.AvataanSeuraavaksi = c.seuraava;
        k.PerusKellonAika = c.perus;
        Kirjaaja kirjaaja;
        // Every result other than `Avattu` counts as not opened here; the kinds of failure are
        // told apart in OpeningCases.
        EXPECT_EQ(k.AvaaJosTaytyy(kirjaaja.avaaja()) == AjastusKaynnistysLuokka::Avaustulos::Avattu, c.avataan);
        EXPECT_EQ(kirjaaja.avatut.size(), c.avataan ? 1 : 0);
        // An item that does not open keeps its last moment as it was, even the unreadable
        // "2025-02-30 09:00:00".
        EXPECT_EQ(k.AvattuViimeksi, c.avataan ? platform::Date(c.nyt).sqlDateTime() : c.viimeksi);
    }
}

// Checks the holiday test by itself. False does not mean a working day: Easter Sunday gives false
// here, and Saturdays are ruled out in the due test without being holidays.
TEST(AjastusKaynnistysLuokka, WorkingDayHolidays)
{
    struct Case {
        const char *name;
        platform::Date paiva;
        bool pyha;
    };
    // Some of the days move with the year. Easter Sunday is 20 April in 2025, so Easter Monday is
    // the 21st and Ascension Day, 39 days after Easter, is 29 May. The eves count as ordinary
    // days.
    const Case cases[] = {
        {"Easter Monday", platform::Date(2025, 4, 21), true},
        {"Ascension Day", platform::Date(2025, 5, 29), true},
        {"Midsummer Day", platform::Date(2025, 6, 21), true},
        {"All Saints' Day", platform::Date(2025, 11, 1), true},
        {"May Day", platform::Date(2025, 5, 1), true},
        {"Independence Day", platform::Date(2025, 12, 6), true},
        {"St Stephen's Day", platform::Date(2025, 12, 26), true},
        {"Easter Sunday", platform::Date(2025, 4, 20), false},
        {"Christmas Eve", platform::Date(2025, 12, 24), false},
        {"Midsummer Eve", platform::Date(2025, 6, 20), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AjastusKaynnistysLuokka::OnkoArkipyhapaiva(c.paiva), c.pyha);
    }
}

TEST(AjastusKaynnistysLuokka, OpeningCases)
{
    const QString ohjelma = tiedosto(u"ohjelma"_s);
    const QString dokumentti = tiedosto(u"dokumentti.txt"_s);
    const QString puuttuva = QDir(testing_support::home()).filePath(u"poissa"_s);
    using T = AjastusKaynnistysLuokka::Avaustulos;
    struct Case {
        const char *name;
        QString ohjelma, dokumentti;
        QString avattu; // empty: nothing is asked of the system
        T tulos = T::Avattu;
        bool ottaa = true;
    };
    // A web address wins over a program. A program and a document that both exist are opened
    // together, and if one is missing the other is opened alone. If nothing is left, the result
    // tells why: `EiKohdetta` when no target was given, `Kadonnut` when the given ones are
    // missing.
    const Case cases[] = {
        {"program with web address opens the address", ohjelma, u"https://example.org/"_s, u"osoite https://example.org/"_s},
        {"program alone", ohjelma, {}, u"ohjelma "_s + ohjelma},
        {"document alone", {}, dokumentti, u"tiedosto "_s + dokumentti},
        {"missing program, existing document", puuttuva, dokumentti, u"tiedosto "_s + dokumentti},
        {"program with document", ohjelma, dokumentti, u"ohjelmalla "_s + ohjelma + u" "_s + dokumentti},
        {"existing program, missing document", ohjelma, puuttuva, u"ohjelma "_s + ohjelma},
        {"web address alone", {}, u"http://example.org/"_s, u"osoite http://example.org/"_s},
        {"nothing: no moment recorded", {}, {}, {}, T::EiKohdetta},
        {"the system takes no document", {}, dokumentti, u"tiedosto "_s + dokumentti, T::Epaonnistui, false},
        {"the system takes no address", ohjelma, u"https://example.org/"_s, u"osoite https://example.org/"_s, T::Epaonnistui, false},
        {"missing document alone: nothing", {}, puuttuva, {}, T::Kadonnut},
        {"missing program alone: nothing", puuttuva, {}, {}, T::Kadonnut},
        {"missing program and document: nothing", puuttuva, puuttuva, {}, T::Kadonnut},
    };
    TestClock kello(at(2025, 3, 1, 9, 30, 15));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 1, 1), c.ohjelma, c.dokumentti, 0);
        Kirjaaja kirjaaja;
        kirjaaja.ottaa = c.ottaa;
        EXPECT_EQ(k.AvaaOhjelmaTaiTiedosto(kirjaaja.avaaja()), c.tulos);
        // The whole list is compared, so a refusal must not lead to a second try: when the address
        // is refused, the program beside it is not asked for.
        EXPECT_EQ(kirjaaja.avatut, c.avattu.isEmpty() ? QStringList() : QStringList {c.avattu});
        // A refused opening is recorded too, so that a due item is tried, and told, once; what
        // opened nothing records nothing.
        const bool kirjattu = c.tulos == T::Avattu || c.tulos == T::Epaonnistui;
        EXPECT_EQ(k.AvattuViimeksi, kirjattu ? u"2025-03-01 09:30:15"_s : QString());
    }
}

TEST(AjastusKaynnistysLuokka, UpdateKeepsAPastNextOpeningAndClearsOldTargets)
{
    // The clock stands between the moments used below: 1 March is past, while 20 March and 1 April
    // are still to come.
    TestClock kello(at(2025, 3, 10, 12, 0, 0));
    AjastusKaynnistysLuokka k;
    k.LisaaKohde(platform::Date(2025, 3, 20, 8, 0, 0), {}, u"https://example.org/"_s, 1);
    k.ID = 4;
    k.AvattuViimeksi = u"2025-03-09 08:00:01"_s;

    // The number guards the update: the item is 4, so a call for 5 must leave it alone.
    k.PaivitaKohde(5, platform::Date(2025, 4, 1, 7, 0, 0), {}, {}, 2);
    EXPECT_EQ(k.Avaustyyppi, 1) << "another number changes nothing";

    // The new moment is already past, so the next opening stays at 20 March. The base time, the
    // type and the target are taken from the call all the same.
    k.PaivitaKohde(4, platform::Date(2025, 3, 1, 7, 15, 0), {}, u"/ei/ole"_s, 3);
    EXPECT_EQ(k.AvataanSeuraavaksi, u"2025-03-20 08:00:00"_s);
    EXPECT_EQ(k.PerusKellonAika, u"07:15:00"_s);
    EXPECT_EQ(k.Avaustyyppi, 3);
    EXPECT_TRUE(k.NettiOsoite.isEmpty());
    EXPECT_TRUE(k.DokumenttiKadonnut);
    // An update does not forget the last opening, on which the due test relies for repeated items.
    EXPECT_EQ(k.AvattuViimeksi, u"2025-03-09 08:00:01"_s);

    // A moment still to come does replace the next opening. The empty document also clears the
    // missing flag left by the call before.
    k.PaivitaKohde(4, platform::Date(2025, 4, 1, 7, 0, 0), {}, {}, 0);
    EXPECT_EQ(k.AvataanSeuraavaksi, u"2025-04-01 07:00:00"_s);
    EXPECT_FALSE(k.DokumenttiKadonnut);
}

TEST(Ohjelmaavaukset, TickOpensDueItemsInListOrderAndRecordsThem)
{
    TestClock kello(at(2025, 3, 1, 9, 0, 30));
    QList<AjastusKaynnistysLuokka> lista;
    for (int i = 1; i <= 10; ++i) {
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 3, 1, 9, 0, 0), {}, u"https://example.org/"_s + QString::number(i), 0);
        k.ID = i;
        lista << k;
    }
    // Due at 09:05, so it stays closed at 09:00:30 and shows that a tick passes over items whose
    // moment has not come.
    AjastusKaynnistysLuokka myohemmin;
    myohemmin.LisaaKohde(platform::Date(2025, 3, 1, 9, 5, 0), {}, u"https://example.org/x"_s, 0);
    lista << myohemmin;

    Kirjaaja kirjaaja;
    // `kirjattu` tells that the tick recorded an opening in at least one item, so the list now
    // differs from what it was.
    EXPECT_TRUE(ohjelmaavaukset::aja(lista, kirjaaja.avaaja()).kirjattu);
    ASSERT_EQ(kirjaaja.avatut.size(), 10);
    EXPECT_EQ(kirjaaja.avatut.first(), u"osoite https://example.org/1"_s);
    EXPECT_EQ(kirjaaja.avatut.last(), u"osoite https://example.org/10"_s);
    EXPECT_EQ(lista[0].AvattuViimeksi, u"2025-03-01 09:00:30"_s);
    EXPECT_TRUE(lista[10].AvattuViimeksi.isEmpty());

    kirjaaja.avatut.clear();
    // The clock has not moved. What holds the ten items back is the opening recorded in them,
    // since they are once-only.
    EXPECT_FALSE(ohjelmaavaukset::aja(lista, kirjaaja.avaaja()).kirjattu);
    EXPECT_TRUE(kirjaaja.avatut.isEmpty());
}

// A due item whose opening fails is recorded like one that opened, and handed back once to be
// told: the next tick neither tries nor hands it again.
TEST(Ohjelmaavaukset, ATickHandsBackTheItemsThatFailedOnce)
{
    TestClock kello(at(2025, 3, 1, 9, 0, 30));
    QList<AjastusKaynnistysLuokka> lista;
    // Two items, so that the test also shows the first refusal not stopping the tick before the
    // second.
    for (const QString &osoite : {u"https://a.example/"_s, u"https://b.example/"_s}) {
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 3, 1, 9, 0, 0), {}, osoite, AjastusKaynnistysLuokka::Paivittain);
        k.ID = lista.size() + 1;
        lista << k;
    }
    Kirjaaja kirjaaja;
    kirjaaja.ottaa = false;
    const ohjelmaavaukset::Ajo ajo = ohjelmaavaukset::aja(lista, kirjaaja.avaaja());
    EXPECT_TRUE(ajo.kirjattu);
    ASSERT_EQ(ajo.epaonnistuneet.size(), 2);
    // The name of an item that has only a web address is the address itself.
    EXPECT_EQ(ajo.epaonnistuneet[1].nimi(), u"https://b.example/"_s);
    EXPECT_EQ(lista[1].AvattuViimeksi, u"2025-03-01 09:00:30"_s);

    // One minute later it is still the same date, so the recorded try holds a daily item back.
    kello.addSecs(60);
    const ohjelmaavaukset::Ajo seuraava = ohjelmaavaukset::aja(lista, kirjaaja.avaaja());
    EXPECT_FALSE(seuraava.kirjattu);
    EXPECT_TRUE(seuraava.epaonnistuneet.isEmpty());
    // The log was not cleared and takes in refused requests as well, so 2 means that the second
    // tick asked for nothing.
    EXPECT_EQ(kirjaaja.avatut.size(), 2);
}

// A once-only item whose document is away (a disk not plugged in) at its moment is not done: tick
// after tick it opens nothing, records nothing and hands nothing back to be told, and the first
// tick after the document is back opens it.
TEST(Ohjelmaavaukset, AnItemWhoseTargetIsMissingWaitsForIt)
{
    const QString polku = QDir(testing_support::home()).filePath(u"levy/lista.txt"_s);
    // The first round has a document only, the second a program and a document that are both away.
    // An empty path put in shell form must still count as no program.
    for (const QString &ohjelma : {QString(), QDir(testing_support::home()).filePath(u"levy/ohjelma"_s)}) {
        SCOPED_TRACE(ohjelma.toStdString());
        // Made anew in each round, so that both start at 09:00:30 and end at the same recorded
        // moment.
        TestClock kello(at(2025, 3, 1, 9, 0, 30));
        QList<AjastusKaynnistysLuokka> lista(1);
        lista[0].LisaaKohde(platform::Date(2025, 3, 1, 9, 0, 0), AjastusKaynnistysLuokka::kuoriMuoto(ohjelma), AjastusKaynnistysLuokka::kuoriMuoto(polku), AjastusKaynnistysLuokka::Kerran);
        lista[0].ID = 1;
        ASSERT_TRUE(lista[0].DokumenttiKadonnut);
        Kirjaaja kirjaaja;
        // The ticks fall at 09:00:30, 09:01:30 and 09:02:30. The clock then stands at 09:03:30,
        // the moment recorded once the document is back.
        for (int tikki = 0; tikki < 3; ++tikki) {
            const ohjelmaavaukset::Ajo ajo = ohjelmaavaukset::aja(lista, kirjaaja.avaaja());
            EXPECT_FALSE(ajo.kirjattu);
            EXPECT_TRUE(ajo.epaonnistuneet.isEmpty());
            kello.addSecs(60);
        }
        EXPECT_TRUE(kirjaaja.avatut.isEmpty());
        EXPECT_TRUE(lista[0].AvattuViimeksi.isEmpty());

        // The folder has to come first, because `tiedosto` only opens the file.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(polku).path()));
        tiedosto(u"levy/lista.txt"_s);
        if (!ohjelma.isEmpty()) {
            tiedosto(u"levy/ohjelma"_s);
        }
        // Nothing fills the item again after the files appear, so the tick itself must look up the
        // targets and not rely on the flag set by `LisaaKohde`.
        EXPECT_TRUE(ohjelmaavaukset::aja(lista, kirjaaja.avaaja()).kirjattu);
        const QString avattu = ohjelma.isEmpty() ? QString(u"tiedosto "_s + polku) : QString(u"ohjelmalla "_s + ohjelma + u' ' + polku);
        EXPECT_EQ(kirjaaja.avatut, QStringList {avattu});
        EXPECT_EQ(lista[0].AvattuViimeksi, u"2025-03-01 09:03:30"_s);
        kirjaaja.avatut.clear();
        EXPECT_FALSE(ohjelmaavaukset::aja(lista, kirjaaja.avaaja()).kirjattu) << "once only";
        EXPECT_TRUE(kirjaaja.avatut.isEmpty());
        // The second round needs the files gone again; otherwise its check that the document is
        // missing would fail.
        QDir(QFileInfo(polku).path()).removeRecursively();
    }
}

// An opening is in the file as soon as the tick recorded it: a program that is killed and started
// again does not open a once-only item a second time.
TEST(Ohjelmaavaukset, OnceOnlyItemSurvivesACrash)
{
    TestClock kello(at(2025, 3, 1, 9, 0, 30));
    {
        // The block ends the life of this App, so what the next one knows can come only from the
        // file.
        App ajossa;
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 3, 1, 9, 0, 0), {}, u"https://example.org/"_s, 0);
        k.ID = 1;
        ajossa.OhjelmaAjastukset << k;
        Kirjaaja kirjaaja;
        // `ajastinTick` runs the due items and saves in the same call; `tallennettu` reports the
        // save.
        ASSERT_TRUE(ohjelmaavaukset::ajastinTick(ajossa, kirjaaja.avaaja()).tallennettu);
        ASSERT_EQ(kirjaaja.avatut.size(), 1);
        // Killed here: nothing else is saved.
    }
    // The moment and the base time are still past, so the item would open again if its last
    // opening had not been saved.
    kello.addSecs(120);
    App uusiAjo;
    ASSERT_TRUE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(uusiAjo));
    ASSERT_EQ(uusiAjo.OhjelmaAjastukset.size(), 1);
    Kirjaaja kirjaaja;
    ohjelmaavaukset::ajastinTick(uusiAjo, kirjaaja.avaaja());
    EXPECT_TRUE(kirjaaja.avatut.isEmpty());
}

// A launch added after the file could not be read cannot be saved, and saying so is the caller's.
TEST(Ohjelmaavaukset, UnreadableFileIsNeverWrittenOver)
{
    // A folder in the file's place cannot be read as a file, whatever rights the user running the
    // test has.
    ASSERT_TRUE(QDir().mkpath(ohjelmaavaukset::tiedostonPolku()));
    App app;
    EXPECT_FALSE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(app));
    EXPECT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app)) << "nothing to save";
    // Even a blank item is a launch to save, so from here on the save has to report failure.
    app.OhjelmaAjastukset << AjastusKaynnistysLuokka();
    EXPECT_FALSE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    // The failed save must leave what stands at the path and not clear it away to make room.
    EXPECT_TRUE(QFileInfo(ohjelmaavaukset::tiedostonPolku()).isDir());
}

// While the program runs another program changes the launch file: it changes one launch, removes
// another and adds one. The next save of the program's own change keeps all of it, and the
// program's list shows it.
TEST(Ohjelmaavaukset, ASaveKeepsWhatAnotherProgramWroteMeanwhile)
{
    // Each call builds an equal item anew, so the file's content and the expected bytes can be
    // made apart from the list in App.
    const auto kohde = [](qint64 id, const QString &osoite) {
        AjastusKaynnistysLuokka k;
        k.LisaaKohde(platform::Date(2025, 3, 1, 8, 0, 0), {}, osoite, 0);
        k.ID = id;
        return k;
    };
    // The expected records come from the same method that a save uses, so this test is about which
    // records are written and in what order, not about their format.
    const auto tietue = [](const AjastusKaynnistysLuokka &k) {
        return k.PalautaTiedotTallennustaVarten().toUtf8();
    };
    const QByteArray R = "</tietueerotin>";
    const QString polku = ohjelmaavaukset::tiedostonPolku();
    ASSERT_TRUE(platform::textfile::writeBytes(polku, tietue(kohde(1, u"https://a.example/"_s)) + R + tietue(kohde(2, u"https://b.example/"_s))));
    App app;
    ASSERT_TRUE(ohjelmaavaukset::haeOhjelmaavauksetTiedot(app));
    // Changed in memory only; the save comes after the other program has replaced the file.
    app.OhjelmaAjastukset[0].Avaustyyppi = AjastusKaynnistysLuokka::Paivittain;
    AjastusKaynnistysLuokka muutettu = kohde(2, u"https://b.example/"_s);
    muutettu.Avaustyyppi = AjastusKaynnistysLuokka::Viikoittain;
    // The new file has launch 2 made weekly, a new launch 5 and no launch 1.
    testing_support::renamedOver(polku, tietue(muutettu) + R + tietue(kohde(5, u"https://c.example/"_s)));

    ASSERT_TRUE(ohjelmaavaukset::tallennaOhjelmakaynnistykset(app));
    AjastusKaynnistysLuokka oma = kohde(1, u"https://a.example/"_s);
    oma.Avaustyyppi = AjastusKaynnistysLuokka::Paivittain;
    // Launch 1 is gone from the other program's file but was changed here, so the program's own
    // change stands and the launch is written. Launches 2 and 5 are taken as the other program
    // left them.
    const QByteArray odotettu = tietue(oma) + R + tietue(muutettu) + R + tietue(kohde(5, u"https://c.example/"_s));
    EXPECT_EQ(platform::textfile::readBytes(polku), odotettu);
    // The save brings the list in memory up to date too, not only the file.
    ASSERT_EQ(app.OhjelmaAjastukset.size(), 3);
    EXPECT_EQ(app.OhjelmaAjastukset[1].Avaustyyppi, AjastusKaynnistysLuokka::Viikoittain);
    // Number 5 came from the other program and counts at once, so a launch added next gets 6 and
    // does not clash with it.
    EXPECT_EQ(ohjelmaavaukset::seuraavaID(app.OhjelmaAjastukset), 6);
}
