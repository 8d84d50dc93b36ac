#include "state/tietuetiedosto.h"

#include "common/testhome.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

QString polku()
{
    return QDir(testing_support::home()).filePath(u"tietueet.txt"_s);
}

} // namespace

TEST(Tietuetiedosto, SplitsRecordsAndKeepsEmptyPieces)
{
    struct Case {
        const char *name;
        QString teksti;
        QStringList odotettu;
    };
    const Case cases[] = {
        {"empty text holds no record", u""_s, {}},
        {"one record without marker", u"a<kenttaErotin>b"_s, {u"a<kenttaErotin>b"_s}},
        {"two records", u"a</tietueerotin>b"_s, {u"a"_s, u"b"_s}},
        {"marker at the end gives an empty last record", u"a</tietueerotin>"_s, {u"a"_s, u""_s}},
        {"two markers in a row", u"a</tietueerotin></tietueerotin>b"_s, {u"a"_s, u""_s, u"b"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tietuetiedosto::tietueet(c.teksti), c.odotettu);
    }
    EXPECT_EQ(tietuetiedosto::kentat(u"1<kenttaErotin><kenttaErotin>x"), (QStringList {u"1"_s, u""_s, u"x"_s}));
}

TEST(Tietuetiedosto, FieldsCannotForgeMarkers)
{
    const QString tietue = tietuetiedosto::tietue({u"nimi</tietueerotin>toinen"_s, u"<kenttaE<kenttaErotin>rotin>x"_s});
    EXPECT_EQ(tietuetiedosto::tietueet(tietue).size(), 1);
    EXPECT_EQ(tietuetiedosto::kentat(tietue), (QStringList {u"nimitoinen"_s, u"x"_s}));
}

TEST(Tietuetiedosto, ReadsToleratesByteOrderMarkAndFinalLineEnd)
{
    ASSERT_TRUE(platform::textfile::write(polku(), u"\uFEFFa</tietueerotin>b\r\n"_s));
    EXPECT_EQ(tietuetiedosto::lue(polku()), (QStringList {u"a"_s, u"b"_s}));
}

TEST(Tietuetiedosto, MissingFileIsEmptyAndEmptyListRemovesTheFile)
{
    EXPECT_EQ(tietuetiedosto::lue(polku()), QStringList());
    EXPECT_TRUE(tietuetiedosto::kirjoita(polku(), {}));
    EXPECT_FALSE(QFileInfo::exists(polku()));

    ASSERT_TRUE(tietuetiedosto::kirjoita(polku(), {u"pitka ensimmainen"_s, u"toinen"_s, u"kolmas"_s}));
    ASSERT_TRUE(tietuetiedosto::kirjoita(polku(), {u"x"_s}));
    EXPECT_EQ(platform::textfile::read(polku()), u"x"_s);
    EXPECT_TRUE(tietuetiedosto::kirjoita(polku(), {}));
    EXPECT_FALSE(QFileInfo::exists(polku()));
}

TEST(Tietuetiedosto, UnreadableFileGivesNoValue)
{
    ASSERT_TRUE(QDir().mkpath(polku())); // a folder where the file should be
    EXPECT_EQ(tietuetiedosto::lue(polku()), std::nullopt);
}

TEST(Tietuetiedosto, RecordsAsBytesKeepWhatIsNotUtf8)
{
    ASSERT_TRUE(platform::textfile::writeBytes(polku(),
        "\xEF\xBB\xBF"
        "a\xE4</tietueerotin></tietueerotin>b\n"));
    EXPECT_EQ(tietuetiedosto::lueTavut(polku()), (QList<QByteArray> {"a\xE4", "", "b"}));
    EXPECT_EQ(tietuetiedosto::lue(polku()), (QStringList {u"a\uFFFD"_s, u""_s, u"b"_s}));
    ASSERT_TRUE(tietuetiedosto::kirjoitaTavut(polku(), {"x\xE4", "y"}));
    EXPECT_EQ(platform::textfile::readBytes(polku()), QByteArray("x\xE4</tietueerotin>y"));

    // An item's record stands in the file as the bytes it was read from until it changes.
    const tietuetiedosto::Luettu luettu {.tietue = u"1<kenttaErotin>a\uFFFD"_s, .tavut = "01<kenttaErotin>a\xE4"};
    EXPECT_EQ(tietuetiedosto::tavut(u"1<kenttaErotin>a\uFFFD"_s, luettu), luettu.tavut);
    EXPECT_EQ(tietuetiedosto::tavut(u"1<kenttaErotin>b"_s, luettu), QByteArray("1<kenttaErotin>b"));
    EXPECT_EQ(tietuetiedosto::tavut(u"2<kenttaErotin>\u00E4"_s, {}), QByteArray("2<kenttaErotin>\xC3\xA4"));
}
