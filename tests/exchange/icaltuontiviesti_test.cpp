#include "common/printers.h"
#include "exchange/icaltuonti.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

const icaltuonti::Tuotu esimerkki {
    .tietueet = u"20240105¶¶10:30†Kokous, Sali 2†1†1†90†PT01H00†kokous-2024@esimerkki.fi†Asialista\\nkohta\n"
                "20240219¶Hiihtoloma\\nKoulut kiinni¶†††††††loma-2024@esimerkki.fi\n"_s,
    .kalenterinTunniste = u"perhe-kalenteri"_s,
    .katkaistuja = 2,
    .hylattyja = 1,
    .paikallisina = 3,
    .liikaa = true,
    .alkupaivalle = 1,
};

QByteArray tietueilla(const QByteArray &tietueet, int maara)
{
    return "orvelia-icaltuonti 1\nkalenteri x\nkatkaistuja 0\nhylattyja 0\npaikallisina 0\nliikaa 0\nalkupaivalle 0\ntietueita " + QByteArray::number(maara) + "\n" + tietueet + "loppu\n";
}

} // namespace

TEST(IcalTuontiViesti, TheResultComesBackWhole)
{
    const std::optional<icaltuonti::Tuotu> takaisin = icaltuonti::viestista(icaltuonti::viestina(esimerkki));
    ASSERT_TRUE(takaisin.has_value());
    EXPECT_EQ(takaisin->tietueet, esimerkki.tietueet);
    EXPECT_EQ(takaisin->kalenterinTunniste, esimerkki.kalenterinTunniste);
    EXPECT_EQ(takaisin->katkaistuja, 2);
    EXPECT_EQ(takaisin->hylattyja, 1);
    EXPECT_EQ(takaisin->paikallisina, 3);
    EXPECT_TRUE(takaisin->liikaa);
    EXPECT_EQ(takaisin->alkupaivalle, 1);

    const std::optional<icaltuonti::Tuotu> tyhja = icaltuonti::viestista(icaltuonti::viestina({}));
    ASSERT_TRUE(tyhja.has_value());
    EXPECT_EQ(tyhja->tietueet, QString());
    EXPECT_FALSE(tyhja->liikaa);
}

// What the helper hands over is outside input: a helper stopped half-way, another program's, or
// one made to forge records gives nothing at all.
TEST(IcalTuontiViesti, AnythingButTheHelpersOwnFormGivesNothing)
{
    const QByteArray hyva = icaltuonti::viestina(esimerkki);
    const QByteArray merkinta = "20240105¶¶10:30†Kokous†0†0†0†PT01H00†kokous-2024@esimerkki.fi†\n";
    struct Case {
        const char *name;
        QByteArray viesti;
    };
    const Case cases[] = {
        {"nothing", QByteArray()},
        {"cut before its end", hyva.left(hyva.size() - 6)},
        {"without its last line end", hyva.chopped(1)},
        {"more after its end", hyva + "20240106¶Lisää¶\n"},
        {"another header", QByteArray(hyva).replace("orvelia-icaltuonti 1", "orvelia-icaltuonti 2")},
        {"a record that a store would read as two", tietueilla("20240105¶¶10:30†Kokous†0†0†0†PT01H00†a-2024†\r20240106¶Toinen¶\n", 1)},
        {"two entries in one record", tietueilla("20240105¶¶10:30†A†0†0†0†PT01H00†a-2024†‡11:00†B†0†0†0†PT01H00†b-2024†\n", 1)},
        {"a field too many", tietueilla("20240105¶¶10:30†A†0†0†0†PT01H00†a-2024†x†y\n", 1)},
        {"a date that does not exist", tietueilla("20240230¶¶10:30†A†0†0†0†PT01H00†a-2024†\n", 1)},
        {"no date key", tietueilla("2024015¶¶10:30†A†0†0†0†PT01H00†a-2024†\n", 1)},
        {"fewer records than said", tietueilla(merkinta, 2)},
        {"more records than said", tietueilla(merkinta + merkinta, 1)},
        {"more records than a document may add", tietueilla(merkinta, int(icaltuonti::enintaanMerkintoja) + 1)},
        {"a text over its bound", tietueilla("20240105¶¶10:30†" + QByteArray(4001, 'a') + "†0†0†0†PT01H00†a-2024†\n", 1)},
        {"a count that is no number", QByteArray(hyva).replace("hylattyja 1", "hylattyja -1")},
        {"a count past any document", QByteArray(hyva).replace("hylattyja 1", "hylattyja 99999999999")},
        {"a flag that is no flag", QByteArray(hyva).replace("liikaa 1", "liikaa 2")},
        {"more several-day records than records", QByteArray(hyva).replace("alkupaivalle 1", "alkupaivalle 3")},
        {"no count of several-day records", QByteArray(hyva).replace("alkupaivalle 1\n", "")},
        {"no count of times read as local time", QByteArray(hyva).replace("paikallisina 3\n", "")},
        {"a carriage return in the calendar's identifier", QByteArray(hyva).replace("perhe-kalenteri", "perhe\rkalenteri")},
        {"bytes that are no UTF-8", QByteArray(hyva).replace("Hiihtoloma", "Hiihto\xFFloma")},
        {"lines in another order", QByteArray(hyva).replace("katkaistuja 2\nhylattyja 1", "hylattyja 1\nkatkaistuja 2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(icaltuonti::viestista(c.viesti).has_value());
    }
    EXPECT_TRUE(icaltuonti::viestista(tietueilla(merkinta + merkinta, 2)).has_value()) << "the well-formed neighbour of the cases above";
}
