#include "state/tehtavalista.h"

#include "common/fifo.h"
#include "common/otherprogram.h"
#include "common/printers.h"
#include "platform/folders.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace Qt::StringLiterals;
using platform::Date;

namespace
{

// Works on raw bytes, not QString, so a test can put in bytes that are not UTF-8 or cut the end
// off the result. The tasks are inserted as they stand, without escaping.
QByteArray asiakirja(const char *tehtavat)
{
    return QByteArray("<?xml version=\"1.0\"?><tehtavalista>") + tehtavat + "</tehtavalista>";
}

// Gives the fields values that differ from those of a new record, so a field lost in writing or
// reading shows up when the whole item is compared.
ToDoItem tayttunyt()
{
    ToDoItem t;
    t.Valmis = true;
    // Holds the characters that mean something in XML markup, so the text comes back whole only if
    // the writer escapes them.
    t.Nimi = u"Lasku <Acme> & \"muut\""_s;
    // The line breaks, the indent and the two spaces at the end must all survive; a reader that
    // trimmed or joined lines would fail here.
    t.Sisalto = u"rivi 1\nrivi 2\n  sisennys  "_s;
    t.deadline = Date(2027, 3, 15, 14, 7, 9);
    t.kategoria = u"Työ"_s;
    t.idnumero = -3;
    // One second before the start of 1904, from which dates are counted, so this date is stored as
    // a negative number.
    t.luontiaika = Date(1903, 12, 31, 23, 59, 59);
    t.valmistumisaika = Date(2024, 3, 5, 0, 0, 0);
    t.asiakas = u"Äänekoski Oy"_s;
    t.paivittaistapahtumiin = Date(2024, 12, 24, 9, 0, 0);
    t.ilmoitusviesti = 1;
    return t;
}

// The other fields keep their defaults, so two items made with the same name and id compare equal.
// The creation time stays unset, which decides how yhdistaKopiot treats two tasks of one id.
ToDoItem nimetty(const QString &nimi, qint64 id)
{
    ToDoItem t;
    t.Nimi = nimi;
    t.idnumero = id;
    return t;
}

} // namespace

TEST(ToDoFile, WrittenTasksReadBackFieldByFieldThroughARealFile)
{
    const QString polku = tehtavalista::tallennusPolku();
    struct Tapaus {
        const char *nimi;
        QList<ToDoItem> tehtavat;
    };
    // The last row holds carriage returns. An XML parser turns a bare CR or a CR LF pair into LF,
    // so "a\rb\r\nc" written raw would come back as "a\nb\nc"; the row passes only if the writer
    // stores CR in a form that parsing leaves alone.
    const Tapaus tapaukset[] = {
        {"no tasks", {}},
        {"every field set, escapes, a moment before 1904", {tayttunyt()}},
        {"a new record: no dates, empty texts", {ToDoItem {}}},
        {"two tasks keep their order", {nimetty(u"B"_s, 1), nimetty(u"A"_s, 0)}},
        // A file from a system that ends lines with CR, read once already.
        {"line ends of every kind", {ToDoItem {.Nimi = u"\r"_s, .Sisalto = u"a\rb\r\nc\nd\r"_s, .asiakas = u"\r\r"_s}}},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // Each case writes over the file of the one before. If the write fails the test stops,
        // since the read would then be of an older list.
        ASSERT_TRUE(tehtavalista::kirjoita(polku, c.tehtavat).onnistui);
        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
        EXPECT_TRUE(luku.onnistui()) << luku.virhe.toStdString();
        EXPECT_EQ(luku.tehtavat, c.tehtavat);
    }
}

TEST(ToDoFile, UnsetDatesAreNotWrittenAndDatesAreCountsFrom1904)
{
    ToDoItem t;
    // One day and one second after the start of 1904: 86400 + 1 = 86401.
    t.deadline = Date(1904, 1, 2, 0, 0, 1);
    const QByteArray xml = tehtavalista::kirjoitettu({t});
    EXPECT_TRUE(xml.contains("<deadline>86401</deadline>"));
    // The bare name is searched for, so an empty element would fail as well as one with a value.
    for (const char *puuttuva : {"luontiaika", "valmistumisaika", "paivittaistapahtumiin"}) {
        SCOPED_TRACE(puuttuva);
        EXPECT_FALSE(xml.contains(puuttuva));
    }
    // Unlike dates, the done flag and the numbers have no unset state, so their defaults are
    // written out.
    EXPECT_TRUE(xml.contains("<Valmis>false</Valmis>"));
    EXPECT_TRUE(xml.contains("<ilmoitusviesti>0</ilmoitusviesti>"));
}

// Each row is one task element. The expected item is a new record with just the named fields
// changed, so comparing the whole item also shows that no other field was touched.
TEST(ToDoFile, FieldTextsReadByTheRules)
{
    struct Tapaus {
        const char *nimi;
        const char *tehtava;
        ToDoItem odotettu;
    };
    const auto kanssa = [](auto muuta) {
        ToDoItem t;
        muuta(t);
        return t;
    };
    const Tapaus tapaukset[] = {
        {"TRUE is done", "<t><Valmis>TRUE</Valmis></t>", kanssa([](ToDoItem &t) {
             t.Valmis = true;
         })},
        {"True is done", "<t><valmis>True</valmis></t>", kanssa([](ToDoItem &t) {
             t.Valmis = true;
         })},
        {"1 is not done", "<t><Valmis>1</Valmis></t>", ToDoItem {}},
        {"yes is not done", "<t><Valmis>yes</Valmis></t>", ToDoItem {}},
        {"12.9 is 12", "<t><idnumero>12.9</idnumero></t>", kanssa([](ToDoItem &t) {
             t.idnumero = 12;
         })},
        {"-3.5 is -3", "<t><IDNUMERO>-3.5</IDNUMERO></t>", kanssa([](ToDoItem &t) {
             // The fraction is cut towards zero, so -3.5 becomes -3; rounding down would give -4.
             // The element's name is in capitals and still matches.
             t.idnumero = -3;
         })},
        {"abc is 0", "<t><idnumero>abc</idnumero><ilmoitusviesti>abc</ilmoitusviesti></t>", ToDoItem {}},
        {"a date that is no number is the count 0", "<t><deadline>abc</deadline></t>", kanssa([](ToDoItem &t) {
             // The date is set, at the start of 1904, and not left out. An empty deadline element,
             // two rows down in effect, leaves the date unset instead.
             t.deadline = Date::fromTotalSeconds(0);
         })},
        {"empty elements keep the defaults", "<t><Nimi/><Valmis></Valmis><idnumero/><deadline/><luontiaika></luontiaika></t>", ToDoItem {}},
        {"unknown elements are skipped", "<t><Muu>x<Nimi>ei</Nimi></Muu><Nimi>A</Nimi></t>", kanssa([](ToDoItem &t) {
             t.Nimi = u"A"_s;
         })},
        {"the later of two wins", "<t><Nimi>A</Nimi><Nimi>B</Nimi></t>", kanssa([](ToDoItem &t) {
             t.Nimi = u"B"_s;
         })},
        {"other order, other names", "<x><paivittaistapahtumiin>86400</paivittaistapahtumiin><ASIAKAS>Acme</ASIAKAS></x>", kanssa([](ToDoItem &t) {
             // 86400 seconds are one day, hence 2 January 1904. The task element is called x here
             // and t elsewhere, so its name does not matter, and neither does the order of the
             // fields.
             t.paivittaistapahtumiin = Date(1904, 1, 2);
             t.asiakas = u"Acme"_s;
         })},
        {"spaces of a text stay", "<t><Nimi>  A </Nimi></t>", kanssa([](ToDoItem &t) {
             t.Nimi = u"  A "_s;
         })},
        {"the writer's order in other cases", "<t><nimi>A</nimi><SISALTO>s</SISALTO><valmis>true</valmis></t>", kanssa([](ToDoItem &t) {
             t.Nimi = u"A"_s;
             t.Sisalto = u"s"_s;
             t.Valmis = true;
         })},
        {"a field again after later ones", "<t><asiakas>Acme</asiakas><Nimi>A</Nimi><Sisalto>s</Sisalto><asiakas>Beta</asiakas></t>", kanssa([](ToDoItem &t) {
             t.Nimi = u"A"_s;
             t.Sisalto = u"s"_s;
             // The customer comes first, then two other fields, then the customer again: a reader
             // that expects fields in a fixed order must still go back and let the later value
             // replace the earlier.
             t.asiakas = u"Beta"_s;
         })},
        {"names that only begin or end as the next field's are unknown", "<t><Nimi>A</Nimi><Sisalto2>x</Sisalto2><Sisalt>y</Sisalt><xSisalto>z</xSisalto></t>",
            kanssa([](ToDoItem &t) {
                // A name has to match as a whole apart from its case. Sisalto2 is one character
                // too long, Sisalt one too short and xSisalto has one in front; taking any of them
                // for Sisalto would fill a field that must stay empty.
                t.Nimi = u"A"_s;
            })},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        // The root is called juuri here, not tehtavalista, so the reader must accept a root of
        // another name.
        const tehtavalista::Luku luku = tehtavalista::lue(QByteArray(QByteArray("<juuri>") + c.tehtava + "</juuri>"));
        ASSERT_TRUE(luku.onnistui()) << luku.virhe.toStdString();
        // Stops the test before at(0) is called on a list that may be empty.
        ASSERT_EQ(luku.tehtavat.size(), 1);
        EXPECT_EQ(luku.tehtavat.at(0), c.odotettu);
    }
}

TEST(ToDoFile, DamagedDocumentsGiveOneMessageAndNoTasks)
{
    // In order: nothing at all, a root never closed, a second root after the first, and text
    // without markup. The two in the middle hold a complete task before the damage, so tasks
    // already read must be thrown away when the error comes.
    const char *tapaukset[] = {"", "<tehtavalista><t><Nimi>A</Nimi></t>", "<a><t><Nimi>A</Nimi></t></a><b/>", "not xml"};
    for (const char *xml : tapaukset) {
        SCOPED_TRACE(xml);
        const tehtavalista::Luku luku = tehtavalista::lue(QByteArray(xml));
        EXPECT_FALSE(luku.onnistui());
        EXPECT_TRUE(luku.tehtavat.isEmpty());
        EXPECT_TRUE(luku.virhe.contains(u" Virheen numero: "_s)) << luku.virhe.toStdString();
        // The error number stands last in the message, so the message ends in a digit.
        EXPECT_TRUE(luku.virhe.back().isDigit());
    }
}

// Bytes that are not UTF-8 make the document damaged: its tasks are not read into the program,
// where they would turn into U+FFFD, and the next save keeps the file beside the new one.
TEST(ToDoFile, BytesThatAreNotUtf8MakeTheDocumentDamaged)
{
    // The byte E4 begins a three-byte sequence in UTF-8, but an ordinary letter i follows it, so
    // the bytes cannot be decoded.
    const tehtavalista::Luku luku = tehtavalista::lue(asiakirja("<t><Nimi>P\xE4iv\xE4</Nimi></t>"));
    EXPECT_FALSE(luku.onnistui());
    EXPECT_TRUE(luku.tehtavat.isEmpty());
}

TEST(ToDoFile, RepeatedIdsGetTheNextFreeIds)
{
    // A and B have no id element and so both start at 0, as does the last task by its own element.
    const tehtavalista::Luku luku = tehtavalista::lue(asiakirja("<t><Nimi>A</Nimi></t><t><Nimi>B</Nimi></t>"
                                                                "<t><idnumero>5</idnumero></t><t><idnumero>0</idnumero></t>"));
    QList<qint64> idt;
    for (const ToDoItem &t : luku.tehtavat) {
        idt << t.idnumero;
    }
    // The first 0 stays. The largest id in the list is 5, although it comes after B, so B gets 6
    // and the last task 7. The order of the tasks does not change.
    EXPECT_EQ(idt, (QList<qint64> {0, 6, 5, 7}));
}

// A new id is one a read gives back: a file whose largest id stands at the largest number read
// whole gives its repeated ids, and a task added to it, the smallest free ones, so that the file
// written reads back with the same ids.
TEST(ToDoFile, IdsGivenAtTheLargestNumberReadBack)
{
    // The third id is above the largest number the reader gives and comes back as
    // 9'000'000'000'000'000, so the usual way of adding one to the largest id is closed.
    const tehtavalista::Luku luku = tehtavalista::lue(asiakirja("<t><Nimi>A</Nimi></t><t><Nimi>B</Nimi></t>"
                                                                "<t><idnumero>22222222222222222</idnumero></t><t><Nimi>C</Nimi></t>"));
    ASSERT_TRUE(luku.onnistui());
    QList<qint64> idt;
    for (const ToDoItem &t : luku.tehtavat) {
        idt << t.idnumero;
    }
    // The first task keeps 0; the second and the fourth repeat it and take the smallest numbers
    // not in use, 1 and then 2.
    EXPECT_EQ(idt, (QList<qint64> {0, 1, 9'000'000'000'000'000, 2}));
    // 0, 1 and 2 are taken by now, so a task added next gets 3.
    EXPECT_EQ(tehtavalista::uusiTunnus(luku.tehtavat), 3);
    EXPECT_EQ(tehtavalista::lue(tehtavalista::kirjoitettu(luku.tehtavat)).tehtavat, luku.tehtavat);
    // With -7 and -2 the next id is -1: counting goes on from the largest id even when it is
    // negative and does not jump to 0.
    EXPECT_EQ(tehtavalista::uusiTunnus({nimetty(u"A"_s, -7), nimetty(u"B"_s, -2)}), -1) << "one above the largest";
    EXPECT_EQ(tehtavalista::uusiTunnus({}), 0);
}

TEST(ToDoFile, CharactersXmlCannotHoldAreDroppedSoTheFileReadsBack)
{
    const QString polku = tehtavalista::tallennusPolku();
    ToDoItem t;
    // Between the letters stand two control characters, the noncharacter U+FFFE and a lone high
    // surrogate, none of which XML 1.0 allows. The surrogate is added as a QChar because a string
    // literal cannot name one. U+1F600 is also stored as two surrogates, but as a proper pair, so
    // the writer must drop the lone half and keep the pair.
    t.Nimi = u"a\u0001b\u001Fc\uFFFEd"_s + QChar(0xD800) + u"e\U0001F600"_s;
    ASSERT_TRUE(tehtavalista::kirjoita(polku, {t}).onnistui);
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
    ASSERT_TRUE(luku.onnistui()) << luku.virhe.toStdString();
    ASSERT_EQ(luku.tehtavat.size(), 1);
    EXPECT_EQ(luku.tehtavat.at(0).Nimi, u"abcde\U0001F600"_s);
}

TEST(ToDoFile, TheNameIsTheDecomposedOneByteForByte)
{
    // The bytes CC 88 are the combining diaeresis after a plain a. The earlier name has the single
    // character C3 A4 instead, so the two look alike but differ in bytes: 24 against 22.
    const QByteArray nimi("Orveliatehta\xCC\x88va\xCC\x88t.thva");
    EXPECT_EQ(tehtavalista::tiedostonNimi().toUtf8(), nimi);
    EXPECT_EQ(nimi.size(), 24);
    EXPECT_EQ(tehtavalista::aiempiTiedostonNimi().toUtf8(), QByteArray("Orveliateht\xC3\xA4v\xC3\xA4t.thva"));
    // Nothing has been written yet, under either name, so there is no path to read. The test needs
    // the folder to be empty of lists here.
    EXPECT_EQ(tehtavalista::luettavaPolku().polku, std::nullopt);

    ASSERT_TRUE(tehtavalista::kirjoita(tehtavalista::tallennusPolku(), {nimetty(u"A"_s, 0)}).onnistui);
    // The folder is listed to see the name as it is stored. Opening the file by its path would not
    // tell, because some file systems take both spellings for one name.
    const QStringList tiedostot = QDir(platform::folders::preferences()).entryList(QDir::Files);
    ASSERT_EQ(tiedostot.size(), 1) << tiedostot.join(u' ').toStdString();
    EXPECT_EQ(QFile::encodeName(tiedostot.first()), nimi);
    EXPECT_EQ(tehtavalista::luettavaPolku().polku, tehtavalista::tallennusPolku());
    QFile::remove(tehtavalista::tallennusPolku());
}

// A list an earlier version wrote under the composed name is taken over once, and one file is
// left: alone it is renamed; beside a copy under the right name the two become one, the later
// written first; one that does not read stays where it is. A damaged to-do file it is written
// over is kept beside, and the reader that took it over is given the copy's name to tell.
TEST(ToDoFile, AnEarlierVersionsFileIsTakenOverOnce)
{
    const QString aiempi = platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi());
    const QString polku = tehtavalista::tallennusPolku();
    // Cutting five bytes leaves the closing tag of the root unfinished. The task inside is
    // complete, so the document fails only at its end.
    const QByteArray vaurioitunut = asiakirja("<t><Nimi>X</Nimi></t>").chopped(5);
    ToDoItem muokattu = nimetty(u"A muokattu"_s, 0);
    muokattu.luontiaika = Date(2024, 3, 1, 9, 0, 0);
    ToDoItem alkuperainen = nimetty(u"A"_s, 0);
    // The same id and the same creation time mark the two as one task, so a merge keeps the one
    // from the later file. With different creation times both would stay.
    alkuperainen.luontiaika = muokattu.luontiaika;
    struct Tapaus {
        const char *nimi;
        std::optional<QByteArray> aiempi, nykyinen;
        // Tells which of the two files gets the later modification time; where both can be read,
        // the later one's tasks come first in the merged list and win for a task found in both.
        bool aiempiUudempi;
        std::optional<QList<ToDoItem>> tehtavat; // none: the to-do file does not read
        // True when the earlier file must still be there after the take-over.
        bool aiempiJaa;
        bool kopio = false; // the damaged to-do file is kept beside
    };
    // In the two merging rows B and C both have id 1. The list written later keeps its own, and
    // the task from the other list gets the next id, 2. A damaged earlier file is renamed when it
    // is alone, but left where it is when there is a list it could spoil.
    const Tapaus tapaukset[] = {
        {"only the earlier file", tehtavalista::kirjoitettu({nimetty(u"A"_s, 0)}), std::nullopt, false, QList {nimetty(u"A"_s, 0)}, false},
        {"a damaged earlier file alone", vaurioitunut, std::nullopt, false, std::nullopt, false},
        {"the earlier edited later",
            tehtavalista::kirjoitettu({muokattu, nimetty(u"B"_s, 1)}),
            tehtavalista::kirjoitettu({alkuperainen, nimetty(u"C"_s, 1)}),
            true,
            QList {muokattu, nimetty(u"B"_s, 1), nimetty(u"C"_s, 2)},
            false},
        {"the synced copy written later",
            tehtavalista::kirjoitettu({muokattu, nimetty(u"B"_s, 1)}),
            tehtavalista::kirjoitettu({alkuperainen, nimetty(u"C"_s, 1)}),
            false,
            QList {alkuperainen, nimetty(u"C"_s, 1), nimetty(u"B"_s, 2)},
            false},
        {"a damaged earlier file beside", vaurioitunut, tehtavalista::kirjoitettu({nimetty(u"C"_s, 0)}), true, QList {nimetty(u"C"_s, 0)}, true},
        {"beside a damaged to-do file", tehtavalista::kirjoitettu({nimetty(u"A"_s, 0)}), vaurioitunut, false, QList {nimetty(u"A"_s, 0)}, false, true},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        const QDateTime aika(QDate(2024, 3, 5), QTime(12, 0, 0));
        // Writes the bytes first and sets the time afterwards, since writing renews the
        // modification time. Opening for appending gives a handle that can set the time without
        // emptying the file.
        const auto kirjoitettuna = [](const QString &tiedosto, const QByteArray &tavut, const QDateTime &milloin) {
            QFile f(tiedosto);
            return platform::textfile::writeBytes(tiedosto, tavut) && f.open(QIODevice::Append)
                && f.setFileTime(milloin, QFileDevice::FileModificationTime);
        };
        if (c.nykyinen) {
            // The two times are set a minute apart, so the order of the files does not depend on
            // how fast the test runs or how finely the file system keeps time.
            ASSERT_TRUE(kirjoitettuna(polku, *c.nykyinen, c.aiempiUudempi ? aika : aika.addSecs(60)));
        }
        ASSERT_TRUE(kirjoitettuna(aiempi, *c.aiempi, c.aiempiUudempi ? aika.addSecs(60) : aika));

        const tehtavalista::Luettava luettava = tehtavalista::luettavaPolku();
        // The path is the list's own name in each row, even where the file there cannot be read,
        // so the later read reports the damage.
        EXPECT_EQ(luettava.polku, polku);
        EXPECT_EQ(luettava.vahingoittunutKopio, c.kopio ? polku + u".vioittunut"_s : QString());
        EXPECT_EQ(QFile::exists(aiempi), c.aiempiJaa);
        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
        if (c.tehtavat) {
            EXPECT_TRUE(luku.onnistui()) << luku.virhe.toStdString();
            EXPECT_EQ(luku.tehtavat, *c.tehtavat);
        } else {
            EXPECT_FALSE(luku.onnistui());
            // The damaged file was moved under the new name byte for byte, not rewritten.
            EXPECT_EQ(platform::textfile::readBytes(polku), vaurioitunut);
        }
        if (c.kopio) {
            EXPECT_EQ(platform::textfile::readBytes(polku + u".vioittunut"_s), vaurioitunut) << "the damaged file is kept beside";
        }
        // A second look finds nothing more to take over, nor to tell.
        const std::optional<QByteArray> ennen = platform::textfile::readBytes(polku);
        const tehtavalista::Luettava toinen = tehtavalista::luettavaPolku();
        EXPECT_EQ(toinen.polku, polku);
        EXPECT_TRUE(toinen.vahingoittunutKopio.isEmpty());
        EXPECT_EQ(platform::textfile::readBytes(polku), ennen);
        // Clears out whatever the case left, the copies and an earlier file that stayed included,
        // so the next case begins with an empty folder.
        for (const QString &tiedosto : QDir(platform::folders::preferences()).entryList(QDir::Files)) {
            QFile::remove(platform::folders::preferencesFile(tiedosto));
        }
    }
}

// Only a regular file at the earlier name is taken over, a link not followed: a named pipe, a
// socket, a folder or a link another program put there stays where it stands, whether or not the
// list is there under its own name, and the reader is given it to tell by its kind and path. The
// list's own name gets nothing of it, and nothing waits for a pipe.
TEST(ToDoFile, OnlyARegularFileAtTheEarlierNameIsTakenOver)
{
    const QString aiempi = platform::folders::preferencesFile(tehtavalista::aiempiTiedostonNimi());
    const QString polku = tehtavalista::tallennusPolku();
    // The list that the link row points to. It is written once and must stay the same through the
    // rounds.
    const QString muualla = platform::folders::preferencesFile(u"muualla.thva"_s);
    const QByteArray lista = tehtavalista::kirjoitettu({nimetty(u"A"_s, 0)});
    ASSERT_TRUE(platform::textfile::writeBytes(muualla, tehtavalista::kirjoitettu({nimetty(u"Muualla"_s, 0)})));
    struct Tapaus {
        const char *nimi;
        std::optional<NotAFile::Kind> laji; // none: a link to a list elsewhere
        const char *kerrottu;
    };
    const Tapaus tapaukset[] = {
        {"a named pipe", NotAFile::Kind::Fifo, "nimetty putki (FIFO)"},
        {"a socket", NotAFile::Kind::Socket, "pistoke"},
        {"a folder", NotAFile::Kind::Folder, "kansio"},
        {"a link to a device", NotAFile::Kind::Device, "symbolinen linkki"},
        {"a link to a list elsewhere", std::nullopt, "symbolinen linkki"},
    };
    for (const Tapaus &c : tapaukset) {
        // Run once without the list and once with it, because the answer differs: no path to read
        // in the first, the list's own path in the second.
        for (const bool listaOn : {false, true}) {
            SCOPED_TRACE(std::string(c.nimi) + (listaOn ? " beside the list" : " alone"));
            if (listaOn) {
                ASSERT_TRUE(platform::textfile::writeBytes(polku, lista));
            }
            // Stays empty in the row with a link to a list, which is made with QFile::link
            // instead.
            std::optional<NotAFile> jotain;
            if (c.laji) {
                jotain.emplace(aiempi, *c.laji);
                if (!jotain->made()) {
                    continue; // a socket's path too long for the system
                }
            } else {
                ASSERT_TRUE(QFile::link(muualla, aiempi));
            }
            // Remembered from before the call, so that the check after it shows the object was
            // neither replaced nor removed.
            const platform::regularfile::Kind ennen = platform::regularfile::kindAt(aiempi);

            const tehtavalista::Luettava luettava = tehtavalista::luettavaPolku();
            // Passing both texts to one arg call fills %1 and %2 in a single pass, so a percent
            // sign in the path is not taken for a place to fill.
            EXPECT_EQ(luettava.aiempiJatetty,
                u"Aiemman version tehtävälistaa %1 ei otettu käyttöön. Tiedoston paikalla on %2 eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen."_s.arg(
                    QDir::toNativeSeparators(aiempi), QString::fromUtf8(c.kerrottu)));
            EXPECT_TRUE(luettava.vahingoittunutKopio.isEmpty());
            EXPECT_EQ(platform::regularfile::kindAt(aiempi), ennen);
            EXPECT_EQ(luettava.polku, listaOn ? std::optional(polku) : std::nullopt);
            // The list's own name must not have received the object: it holds a regular file if
            // the list was written, and nothing otherwise.
            EXPECT_EQ(platform::regularfile::kindAt(polku), listaOn ? platform::regularfile::Kind::File : platform::regularfile::Kind::None);
            if (listaOn) {
                EXPECT_EQ(platform::textfile::readBytes(polku), lista);
            }
            if (jotain) {
                EXPECT_FALSE(jotain->waited());
            } else {
                // The list behind the link is unchanged. Removing the link afterwards takes away
                // the link itself and not the file it points to.
                EXPECT_EQ(platform::textfile::readBytes(muualla), tehtavalista::kirjoitettu({nimetty(u"Muualla"_s, 0)}));
                QFile::remove(aiempi);
            }
            // Ends the object of this round before the next one makes another at the same path.
            jotain.reset();
            QFile::remove(polku);
        }
    }
    QFile::remove(muualla);
}

// A to-do file that cannot be read is told in words, what and where: what stands at its name
// where that is no regular file, else that the file there could not be read, with its path; no
// number of the XML reader's, which says nothing of it. A document that is no XML keeps the
// reader's message and number.
TEST(ToDoFile, AFileThatCannotBeReadIsToldByWhatStandsThereAndWhere)
{
    const QString polku = tehtavalista::tallennusPolku();
    const QString paikka = QDir::toNativeSeparators(polku);
    const QString eiTiedosto = u"Tehtävälistaa ei voitu lukea tiedostosta %1. Tiedoston paikalla on %2 eikä tavallinen tiedosto. Ohjelma ei lue sitä eikä kirjoita siihen."_s;
    // Goes through the shared table of things that are not regular files. A kind that cannot be
    // made on this system is passed over.
    for (const NotAFileKind &k : notAFileKinds) {
        SCOPED_TRACE(k.name);
        NotAFile jotain(polku, k.kind);
        if (!jotain.made()) {
            continue;
        }
        // The words expected in the message come from the kind found at the path, so the check is
        // that message and detected kind agree, whatever the table calls it.
        const platform::regularfile::Kind laji = platform::regularfile::kindOf(polku);
        const tehtavalista::Luku luku = tehtavalista::lueTiedosto(polku);
        EXPECT_FALSE(luku.onnistui());
        EXPECT_EQ(luku.virhe, eiTiedosto.arg(paikka, text::t(platform::regularfile::kindName(laji))));
        EXPECT_FALSE(luku.virhe.contains(u"Virheen numero"_s));
        EXPECT_FALSE(jotain.waited());
    }
    const QString eiLuettu = u"Tehtävälistaa ei voitu lukea tiedostosta %1."_s.arg(paikka);
    EXPECT_EQ(tehtavalista::lueTiedosto(polku).virhe, eiLuettu) << "no file";
    {
        // Sparse: no disk is used, and the size alone turns it away.
        QFile suuri(polku);
        ASSERT_TRUE(suuri.open(QIODevice::WriteOnly));
        // One byte over the limit. The inner block closes the file before it is read.
        ASSERT_TRUE(suuri.resize(platform::textfile::maxSize + 1));
    }
    EXPECT_EQ(tehtavalista::lueTiedosto(polku).virhe, eiLuettu) << "a file too large";
    QFile::remove(polku);
    // A file that can be read but whose elements are never closed. Here the fault is in the
    // document, so the XML reader's number belongs in the message.
    ASSERT_TRUE(platform::textfile::writeBytes(polku, "<tehtavalista><t>"));
    EXPECT_TRUE(tehtavalista::lueTiedosto(polku).virhe.contains(u" Virheen numero: "_s));
    QFile::remove(polku);
}

TEST(ToDoList, TwoCopiesOfAListBecomeOne)
{
    // These items differ in just the points the merge looks at. a and aMuokattu share id and
    // creation time and count as one task; toinenA shares the id but was created a day later and
    // counts as another. toinenAUudella is toinenA with the id it should get.
    ToDoItem a = nimetty(u"A"_s, 0);
    a.luontiaika = Date(2024, 3, 1, 9, 0, 0);
    ToDoItem aMuokattu = a;
    aMuokattu.Nimi = u"A muokattu"_s;
    ToDoItem toinenA = nimetty(u"Toinen A"_s, 0);
    toinenA.luontiaika = Date(2024, 3, 2, 9, 0, 0);
    ToDoItem toinenAUudella = toinenA;
    toinenAUudella.idnumero = 1;
    ToDoItem bUudellaTunnuksella = nimetty(u"B"_s, 7);
    struct Tapaus {
        const char *nimi;
        QList<ToDoItem> uudempi, vanhempi, tulos;
    };
    // In the row "ids given in turn" the newer list has B at 1. C wants 1 and gets 2, D then finds
    // its own 2 taken and gets 3, and E, which also wants 1, gets 4. Each new id follows the
    // largest in the result so far, not the largest in the older list, or C would have got 3.
    const Tapaus tapaukset[] = {
        {"the same task edited: the newer's", {aMuokattu}, {a}, {aMuokattu}},
        {"one id, two creation times: both", {a}, {toinenA}, {a, toinenAUudella}},
        {"one id, neither created: both", {nimetty(u"B"_s, 0)}, {nimetty(u"C"_s, 0)}, {nimetty(u"B"_s, 0), nimetty(u"C"_s, 1)}},
        {"equal apart from the id: once", {bUudellaTunnuksella}, {nimetty(u"B"_s, 2)}, {bUudellaTunnuksella}},
        {"a task only the older has: after the newer's", {nimetty(u"B"_s, 3)}, {nimetty(u"C"_s, 1)}, {nimetty(u"B"_s, 3), nimetty(u"C"_s, 1)}},
        {"ids given in turn", {nimetty(u"B"_s, 1)}, {nimetty(u"C"_s, 1), nimetty(u"D"_s, 2), nimetty(u"E"_s, 1)},
            {nimetty(u"B"_s, 1), nimetty(u"C"_s, 2), nimetty(u"D"_s, 3), nimetty(u"E"_s, 4)}},
        {"none newer", {}, {nimetty(u"C"_s, 1)}, {nimetty(u"C"_s, 1)}},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        const QList<ToDoItem> tulos = tehtavalista::yhdistaKopiot(c.uudempi, c.vanhempi);
        EXPECT_EQ(tulos, c.tulos);
        // A task that was given a new id is recognised the second time by its other fields.
        // Without that, each further merge with the same file would add it again.
        EXPECT_EQ(tehtavalista::yhdistaKopiot(tulos, c.vanhempi), tulos) << "taking the older in again adds nothing";
    }
}

TEST(ToDoFile, SavingOverADamagedFileKeepsACopyBesideIt)
{
    const QString polku = tehtavalista::tallennusPolku();
    const QByteArray vaurioitunut = asiakirja("<t><Nimi>A</Nimi></t>").chopped(5);
    ASSERT_TRUE(platform::textfile::writeBytes(polku, vaurioitunut));

    const tehtavalista::Tallennus ensimmainen = tehtavalista::kirjoita(polku, {nimetty(u"B"_s, 0)});
    ASSERT_TRUE(ensimmainen.onnistui);
    EXPECT_EQ(ensimmainen.vahingoittunutKopio, polku + u".vioittunut"_s);
    EXPECT_EQ(platform::textfile::readBytes(ensimmainen.vahingoittunutKopio), vaurioitunut);
    EXPECT_EQ(tehtavalista::lueTiedosto(polku).tehtavat, QList<ToDoItem> {nimetty(u"B"_s, 0)});

    // The file now reads, so the next save keeps no copy.
    EXPECT_EQ(tehtavalista::kirjoita(polku, {}).vahingoittunutKopio, QString());
    // Frees the plain copy name, which the second half of the test expects its first copy to take.
    QFile::remove(ensimmainen.vahingoittunutKopio);

    // Another damaged file put in place while the save is written is kept too, beside the first.
    ASSERT_TRUE(platform::textfile::writeBytes(polku, vaurioitunut));
    // Another task and another cut than in the first file, so the two copies can be told apart by
    // their bytes.
    const QByteArray toinen = asiakirja("<t><Nimi>C</Nimi></t>").chopped(3);
    // Declared outside the block because the result is looked at after OtherWrite has gone out of
    // scope.
    std::optional<tehtavalista::Tallennus> toinenTallennus;
    {
        testing_support::OtherWrite myohaan(
            [&polku, &toinen] {
                testing_support::renamedOver(polku, toinen);
            },
            true);
        // Two damaged files meet this one save: the one in place when it begins, and the one the
        // callback renames over it at the last moment. Neither may be lost.
        toinenTallennus = tehtavalista::kirjoita(polku, {nimetty(u"D"_s, 0)});
        myohaan.stop();
    }
    ASSERT_TRUE(toinenTallennus->onnistui);
    EXPECT_EQ(platform::textfile::readBytes(polku + u".vioittunut"_s), vaurioitunut);
    // The first copy holds the plain name, so the second gets -2 after it and does not overwrite
    // it. The result names this later copy.
    EXPECT_EQ(toinenTallennus->vahingoittunutKopio, polku + u".vioittunut-2"_s);
    EXPECT_EQ(platform::textfile::readBytes(toinenTallennus->vahingoittunutKopio), toinen);
    QFile::remove(polku);
    QFile::remove(polku + u".vioittunut"_s);
    QFile::remove(polku + u".vioittunut-2"_s);
}

// A window's save takes in what another window or program wrote into the file since the window
// read it, also when that comes while the new file is synced and about to take the old one's place.
TEST(ToDoFile, AMergingSaveKeepsWhatAnotherWroteUpToTheLastMoment)
{
    const QString polku = tehtavalista::tallennusPolku();
    // The list as the window read it, the base of the merge. The window renames B to B2 and the
    // other program adds C, so the expected list has both changes.
    const QList<ToDoItem> luettu {nimetty(u"A"_s, 0), nimetty(u"B"_s, 1)};
    const QList<ToDoItem> toisen {nimetty(u"A"_s, 0), nimetty(u"B"_s, 1), nimetty(u"C"_s, 2)};
    const QList<ToDoItem> odotettu {nimetty(u"A"_s, 0), nimetty(u"B2"_s, 1), nimetty(u"C"_s, 2)};
    const auto other = [&polku, &toisen] {
        testing_support::renamedOver(polku, tehtavalista::kirjoitettu(toisen));
    };
    for (const bool lastMoment : {false, true}) {
        SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
        ASSERT_TRUE(tehtavalista::kirjoita(polku, luettu).onnistui);
        // Not const, because kirjoitaYhdistaen writes the merged list back into it. It is made
        // anew for each round, as the call changes it.
        QList<ToDoItem> oma {nimetty(u"A"_s, 0), nimetty(u"B2"_s, 1)};
        testing_support::OtherWrite myohaan(other, lastMoment);
        const tehtavalista::Tallennus tallennus = tehtavalista::kirjoitaYhdistaen(polku, oma, luettu);
        myohaan.stop();
        EXPECT_TRUE(tallennus.onnistui);
        // The file the other program wrote can be read, so it is merged in and no copy of it is
        // kept.
        EXPECT_EQ(tallennus.vahingoittunutKopio, QString());
        EXPECT_EQ(oma, odotettu);
        EXPECT_EQ(tehtavalista::lueTiedosto(polku).tehtavat, odotettu);
    }
    QFile::remove(polku);
}

TEST(ToDoFile, AFailedWriteSaysSo)
{
    // A folder where the file should be cannot be replaced by it.
    const QString polku = tehtavalista::tallennusPolku();
    // Makes a folder at the very path of the list. The save must report failure and leave the
    // folder standing.
    ASSERT_TRUE(QDir().mkpath(polku));
    EXPECT_FALSE(tehtavalista::kirjoita(polku, {nimetty(u"B"_s, 0)}).onnistui);
    EXPECT_TRUE(QFileInfo(polku).isDir());
    QDir(polku).removeRecursively();
}

TEST(ToDoList, IdsAndMoves)
{
    // An empty list gives -1, one below the 0 that uusiTunnus gives for the first task.
    EXPECT_EQ(tehtavalista::suurinID({}), -1);
    EXPECT_EQ(tehtavalista::mikaTehtava({}, 0), -1);
    const QList<ToDoItem> tehtavat {nimetty(u"A"_s, 0), nimetty(u"B"_s, 5), nimetty(u"C"_s, 3)};
    EXPECT_EQ(tehtavalista::suurinID(tehtavat), 5);
    // The result is the position in the list, not the id: id 3 belongs to C, at index 2. An id
    // that is not there gives -1.
    EXPECT_EQ(tehtavalista::mikaTehtava(tehtavat, 3), 2);
    EXPECT_EQ(tehtavalista::mikaTehtava(tehtavat, 4), -1);
    // The answer is -2, so the -1 of an empty list is not a lower bound from which the search
    // starts.
    EXPECT_EQ(tehtavalista::suurinID({nimetty(u"A"_s, -7), nimetty(u"B"_s, -2)}), -2);

    struct Siirto {
        const char *nimi;
        // mista is the index the task is taken from and mihin the index it has afterwards. Moving
        // 0 to 2 in ABC gives BCA, with A at index 2.
        qsizetype mista, mihin;
        QString tulos;
    };
    const Siirto siirrot[] = {
        {"last to first", 2, 0, u"CAB"_s},
        {"first to last", 0, 2, u"BCA"_s},
        {"to its own place", 1, 1, u"ABC"_s},
        {"out of range does nothing", 3, 0, u"ABC"_s},
        {"nor beyond the end", 0, 3, u"ABC"_s},
    };
    for (const Siirto &s : siirrot) {
        SCOPED_TRACE(s.nimi);
        QList<ToDoItem> lista = tehtavat;
        tehtavalista::MoveItem(lista, s.mista, s.mihin);
        QString nimet;
        for (const ToDoItem &t : lista) {
            nimet += t.Nimi;
        }
        EXPECT_EQ(nimet, s.tulos);
    }
}

TEST(ToDoList, CalendarsGetCopiesOfOpenDatedTasksWithoutNotification)
{
    ToDoItem avoin = tayttunyt();
    avoin.Valmis = false;
    ToDoItem valmis = tayttunyt();
    // Has a deadline but no day for the daily events, and toinen below has the day but no
    // deadline. Just the latter is passed on, so it is the day that decides.
    ToDoItem paivaton = avoin;
    paivaton.paivittaistapahtumiin.reset();
    ToDoItem toinen = avoin;
    toinen.Nimi = u"toinen"_s;
    toinen.deadline.reset();

    const QList<ToDoItem> listatut = tehtavalista::kalentereihin({avoin, valmis, paivaton, toinen});
    ASSERT_EQ(listatut.size(), 2);
    EXPECT_EQ(listatut.at(0).Nimi, avoin.Nimi);
    EXPECT_EQ(listatut.at(1).Nimi, u"toinen"_s);
    EXPECT_EQ(listatut.at(1).deadline, std::nullopt);
    for (const ToDoItem &t : listatut) {
        // The tasks passed in have 1 here, taken from tayttunyt, so the 0 is set in the copies.
        EXPECT_EQ(t.ilmoitusviesti, 0);
    }
}

// What a to-do window writes when another window saved the file while it was open.
TEST(ToDoList, AWindowsChangesMergeWithTheFileAsItIsNow)
{
    // Tasks "name:id", space-separated.
    const auto tehtavat = [](const QString &teksti) {
        QList<ToDoItem> lista;
        for (const QString &osa : teksti.split(u' ', Qt::SkipEmptyParts)) {
            lista.append(nimetty(osa.section(u':', 0, 0), osa.section(u':', 1, 1).toLongLong()));
        }
        return lista;
    };
    // Turns the result back into text for comparing. The comparison is not made on parsed lists
    // because a joined name such as "Oma / Muualta" contains spaces, which the parser above would
    // split.
    const auto kuvaus = [](const QList<ToDoItem> &lista) {
        QStringList osat;
        for (const ToDoItem &t : lista) {
            osat << t.Nimi + u':' + QString::number(t.idnumero);
        }
        return osat.join(u' ');
    };
    // A three-way merge: pohja is the list as the window read it, oma the window's list now, and
    // nyt what the file holds at the moment of saving.
    struct Case {
        const char *name;
        QString pohja;
        QString oma;
        QString nyt;
        QString odotettu;
    };
    // Comparing with the base tells a deletion from an addition: A is missing from the window's
    // list but was in the base, so it stays out although the file has it as A2. C is in the file
    // but not in the base, so it was added and joins. When two new tasks both have id 1, the
    // file's keeps it and the window's moves to 2.
    const Case cases[] = {
        {"a task added elsewhere joins the window's edit", u"A:0 B:1"_s, u"A:0 B2:1"_s, u"A:0 B:1 C:2"_s, u"A:0 B2:1 C:2"_s},
        {"a task edited elsewhere that the window left", u"A:0 B:1"_s, u"A:0 B:1"_s, u"A2:0 B:1"_s, u"A2:0 B:1"_s},
        {"a task the window deleted stays deleted", u"A:0 B:1"_s, u"B:1"_s, u"A2:0 B:1"_s, u"B:1"_s},
        {"a task deleted elsewhere stays deleted unless the window changed it", u"A:0 B:1"_s, u"A:0 B2:1"_s, QString(), u"B2:1"_s},
        {"two new tasks of one id: the file's keeps it", u"A:0"_s, u"A:0 Oma:1"_s, u"A:0 Muualta:1"_s, u"A:0 Muualta:1 Oma:2"_s},
        {"the window's order", u"A:0 B:1 C:2"_s, u"C:2 A:0 B:1"_s, u"A:0 B:1 C:2"_s, u"C:2 A:0 B:1"_s},
        {"a task renamed in both keeps both names, the window's first", u"A:0 B:1"_s, u"A:0 Oma:1"_s, u"A:0 Muualta:1"_s, u"A:0 Oma / Muualta:1"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kuvaus(tehtavalista::yhdistaMuutokset(tehtavat(c.pohja), tehtavat(c.oma), tehtavat(c.nyt))), c.odotettu);
    }
}

// The user's task is found in the merged list under the id the merge left it: a stored task
// keeps its id whatever the other changed in it, and so does an added one whose id nobody else
// took; an added one whose id another took is found under the free id it was given.
TEST(ToDoList, TheUsersTaskIsFoundUnderTheIdTheMergeLeftIt)
{
    // The base holds just A, so a task with id 1 in either list is an added one.
    const QList<ToDoItem> pohja {nimetty(u"A"_s, 0)};
    struct Case {
        const char *name;
        ToDoItem oma;
        QList<ToDoItem> omat;
        QList<ToDoItem> nyt;
        qint64 odotettu;
        QString loytyy; // the name of the merged task under that id
    };
    const Case cases[] = {
        {"a stored task the other renamed", nimetty(u"A"_s, 0), {nimetty(u"A"_s, 0)}, {nimetty(u"Muualta"_s, 0)}, 0, u"Muualta"_s},
        {"an added task under a free id", nimetty(u"Oma"_s, 1), {nimetty(u"A"_s, 0), nimetty(u"Oma"_s, 1)}, {nimetty(u"A"_s, 0)}, 1, u"Oma"_s},
        {"an added task under an id the other took",
            nimetty(u"Oma"_s, 1),
            {nimetty(u"A"_s, 0), nimetty(u"Oma"_s, 1)},
            {nimetty(u"A"_s, 0), nimetty(u"Muualta"_s, 1)},
            2,
            u"Oma"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ToDoItem> yhdistetty = tehtavalista::yhdistaMuutokset(pohja, c.omat, c.nyt);
        // The base tells whether the user's task was stored or added. In the last row Oma asked
        // for 1, but the other program's task holds it, so the answer is 2.
        const qint64 id = tehtavalista::yhdistetynTunnus(pohja, c.oma, yhdistetty);
        EXPECT_EQ(id, c.odotettu);
        const qsizetype i = tehtavalista::mikaTehtava(yhdistetty, id);
        // mikaTehtava gives -1 for an id that is not in the list, and the test must stop before
        // using that as an index.
        ASSERT_GE(i, 0);
        EXPECT_EQ(yhdistetty.at(i).Nimi, c.loytyy);
    }
}

// The fields of one task that the window and another window or program both changed, each to its
// own value: named in the order of the fields; the one-line texts and the description keep both
// (yhdistyy), the others are asked about, and the answer to keep the other's takes its value.
TEST(ToDoList, TheFieldsBothChangedAreNamedAndTheOthersValueTakenOnRequest)
{
    using tehtavalista::TehtavanKentta;
    using enum TehtavanKentta;
    ToDoItem pohja = nimetty(u"A"_s, 0);
    pohja.Sisalto = u"kuvaus"_s;
    pohja.deadline = Date(2027, 1, 20, 12, 30, 0);
    pohja.paivittaistapahtumiin = Date(2027, 1, 20, 0, 0, 0);
    struct Case {
        const char *name;
        // The change each side makes to its own copy of the base task; the expected fields follow
        // in kentat.
        std::function<void(ToDoItem &)> oma, toisen;
        QList<TehtavanKentta> kentat;
    };
    // A field is in conflict when both sides changed it and their values differ. Changing
    // different fields, or the same field to one value, gives none.
    const Case cases[] = {
        {"nothing", [](ToDoItem &) {}, [](ToDoItem &) {}, {}},
        {"each a field of its own",
            [](ToDoItem &t) {
                t.Nimi = u"A oma"_s;
            },
            [](ToDoItem &t) {
                t.deadline = Date(2027, 1, 21, 9, 0, 0);
            },
            {}},
        {"both to one value",
            [](ToDoItem &t) {
                t.Nimi = u"Sama"_s;
            },
            [](ToDoItem &t) {
                t.Nimi = u"Sama"_s;
            },
            {}},
        {"the name and the deadline in both",
            [](ToDoItem &t) {
                t.Nimi = u"A oma"_s;
                t.deadline = Date(2027, 1, 20, 0, 0, 0);
            },
            [](ToDoItem &t) {
                t.Nimi = u"A toisen"_s;
                t.deadline = Date(2027, 1, 21, 9, 0, 0);
            },
            {Nimi, Deadline}},
        {"the description, the customer and the daily-events day in both",
            [](ToDoItem &t) {
                t.Sisalto = u"kuvaus\noma"_s;
                t.asiakas = u"Oma Oy"_s;
                t.paivittaistapahtumiin = Date(2027, 1, 22, 0, 0, 0);
            },
            [](ToDoItem &t) {
                t.Sisalto = u"kuvaus\ntoisen"_s;
                t.asiakas = u"Toisen Oy"_s;
                t.paivittaistapahtumiin.reset();
            },
            {Sisalto, Asiakas, Paivittaistapahtumiin}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToDoItem oma = pohja, toisen = pohja;
        c.oma(oma);
        c.toisen(toisen);
        // The task is second in the window's list and first in the file's, so the two must be
        // matched by id and not by place.
        const QList<ToDoItem> omat {nimetty(u"B"_s, 1), oma};
        const QList<ToDoItem> nyt {toisen, nimetty(u"B"_s, 1)};
        const QList<tehtavalista::Ristiriita> ristiriidat = tehtavalista::ristiriidat({pohja, nimetty(u"B"_s, 1)}, omat, nyt);
        QList<TehtavanKentta> kentat;
        for (const tehtavalista::Ristiriita &r : ristiriidat) {
            EXPECT_EQ(r.idnumero, 0);
            kentat << r.kentta;
        }
        EXPECT_EQ(kentat, c.kentat);
        // The user's answer to keep the other's values: nothing of the task's left to ask about.
        QList<ToDoItem> vastattu = omat;
        for (const tehtavalista::Ristiriita &r : ristiriidat) {
            if (!tehtavalista::yhdistyy(r.kentta)) {
                // Puts the other side's value into the window's list. It is done just for the
                // fields that cannot hold both values, so the joined texts still have both sides
                // to join.
                tehtavalista::otaToisen(vastattu, nyt, r);
            }
        }
        // Asked again after the answers, the only conflicts left may be those the merge settles by
        // joining.
        for (const tehtavalista::Ristiriita &r : tehtavalista::ristiriidat({pohja, nimetty(u"B"_s, 1)}, vastattu, nyt)) {
            EXPECT_TRUE(tehtavalista::yhdistyy(r.kentta)) << int(r.kentta);
        }
        // The merged list keeps the window's order, so the task is at index 1, after B.
        const ToDoItem yhdistetty = tehtavalista::yhdistaMuutokset({pohja, nimetty(u"B"_s, 1)}, vastattu, nyt).at(1);
        // The other's deadline is expected if both changed it, since the answer above took it, or
        // if the window left it alone. Otherwise the window's own stands. In the fourth row both
        // changed it, so the result is 21 January at 9.
        EXPECT_EQ(yhdistetty.deadline, c.kentat.contains(Deadline) || oma.deadline == pohja.deadline ? toisen.deadline : oma.deadline);
        if (c.kentat.contains(Nimi)) {
            EXPECT_EQ(yhdistetty.Nimi, u"A oma / A toisen"_s);
        }
        if (c.kentat.contains(Sisalto)) {
            // The line both sides share is kept once, followed by the other's new line and then
            // the window's. The one-line texts are joined in the opposite order, the window's
            // first.
            EXPECT_EQ(yhdistetty.Sisalto, u"kuvaus\ntoisen\noma"_s);
            EXPECT_EQ(yhdistetty.asiakas, u"Oma Oy / Toisen Oy"_s);
            // The other side cleared the day while the window moved it. Clearing counts as a
            // change, and taking the other's value leaves the day unset.
            EXPECT_EQ(yhdistetty.paivittaistapahtumiin, std::nullopt);
        }
    }
}
