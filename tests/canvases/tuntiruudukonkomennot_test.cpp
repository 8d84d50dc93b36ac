/*
 * Tests the commands of the hour grid that delete, move and copy an event, against a real store
 * filled with records as text. A command gets the pointed line both as it is shown and as the
 * entry the grid loaded, and it must act only when that entry is still in the store. Moving and
 * copying take two steps: the preparation finds the entry, and the second call writes it to its
 * new time. The results are read back from the store's text.
 */
#include "canvases/tuntiruudukonkomennot.h"

#include "common/printers.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using platform::Date;
using namespace Qt::StringLiterals;
namespace k = tuntiruudukonKomennot;

namespace
{

class TuntiruudukonKomennot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes today as the day of the test record, so that no result depends on when the tests
        // are run.
        platform::clock::setNow([] {
            return QDateTime(QDate(2024, 1, 5), QTime(8, 0));
        });
        // A record is date, message and entries, parted by ¶; entries are parted by ‡ and their
        // fields by †. An entry that ends in † splits into eight fields, the last one empty.
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†‡10:00†Palaveri†0†0†0†PT1H†a2†"_s));
    }
    void TearDown() override
    {
        platform::clock::setNow({});
    }

    App app;
    k::Pyynnot pyynnot;
    const Date paiva {2024, 1, 5};
    // Points at the second entry of the fixture's day: first the line shown, then the entry
    // exactly as stored.
    const k::Osoitettu palaveri {{u"10:00–11:00 • Palaveri"_s}, {u"10:00†Palaveri†0†0†0†PT1H†a2†"_s}};
};

} // namespace

TEST_F(TuntiruudukonKomennot, ALineThatShowsNoEntryIsNoEvent)
{
    // A message line that happens to look like the event.
    const k::Osoitettu viesti {{u"10:00–11:00 • Palaveri"_s}, {QString()}};
    QSignalSpy paivitys(&pyynnot, &k::Pyynnot::kalenteritPaivitettava);
    EXPECT_EQ(k::poistaTapahtuma(app, pyynnot, paiva, 10, viesti), k::Tulos::EiLoytynyt);
    EXPECT_EQ(k::valmisteleSiirto(app, pyynnot, paiva, viesti).tulos, k::Tulos::EiLoytynyt);
    k::Monistettava m;
    EXPECT_EQ(k::etsiMonistettava(app, pyynnot, paiva, viesti, m), k::Tulos::EiLoytynyt);
    // Three commands refuse, but two requests to refresh the calendars are expected in all.
    EXPECT_EQ(paivitys.count(), 2);
    EXPECT_EQ(app.tapahtumavarasto.paivanTietue(paiva), u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†‡10:00†Palaveri†0†0†0†PT1H†a2†"_s);
}

TEST_F(TuntiruudukonKomennot, AnEntryChangedSinceTheLoadingIsNotTouched)
{
    // The grid loaded another identifier than the store now holds.
    const k::Osoitettu vanha {{u"10:00–11:00 • Palaveri"_s}, {u"10:00†Palaveri†0†0†0†PT1H†zz†"_s}};
    EXPECT_EQ(k::poistaTapahtuma(app, pyynnot, paiva, 10, vanha), k::Tulos::EiLoytynyt);
    // A day without any record gives a result of its own, apart from a record that lacks the
    // entry.
    EXPECT_EQ(k::poistaTapahtuma(app, pyynnot, Date(2024, 1, 6), 10, palaveri), k::Tulos::EiTietuetta);
}

TEST_F(TuntiruudukonKomennot, SevenFieldEntriesAreTheSameEvent)
{
    // This entry has no closing †, so it splits into seven fields. It is also alone on a day
    // without a message, so deleting it must leave no record at all.
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240110¶¶10:00†Vanha†0†0†0†PT1H†v1"_s));
    const k::Osoitettu vanha {{u"10:00–11:00 • Vanha"_s}, {u"10:00†Vanha†0†0†0†PT1H†v1"_s}};
    EXPECT_EQ(k::poistaTapahtuma(app, pyynnot, Date(2024, 1, 10), 10, vanha), k::Tulos::Tehty);
    EXPECT_EQ(app.tapahtumavarasto.paivanTietue(Date(2024, 1, 10)), QString());
}

TEST_F(TuntiruudukonKomennot, MoveKeepsEveryFieldButTheStart)
{
    const k::SiirronValmistelu v = k::valmisteleSiirto(app, pyynnot, paiva, palaveri);
    ASSERT_EQ(v.tulos, k::Tulos::Tehty);
    ASSERT_TRUE(v.siirrettava);
    EXPECT_EQ(v.siirrettava->merkinta, u"10:00†Palaveri†0†0†0†PT1H†a2†"_s);
    // The last argument chooses between a move (true) and a copy (false).
    k::siirraTaiKopioi(app, pyynnot, paiva, *v.siirrettava, Date(2027, 3, 7, 9, 5), true);
    // The first day keeps its message and other entry, with no ‡ left over. The new day gets a
    // record with an empty message, and the start becomes 09:05 from the target time.
    EXPECT_EQ(app.tapahtumavarasto.teksti(), u"20240105¶Viesti¶09:00†Aamu†0†0†0†PT1H†a1†\n20270307¶¶09:05†Palaveri†0†0†0†PT1H†a2†"_s);
}

// A copy is a new event: the export would otherwise write two events of one UID. Its colour stays.
TEST_F(TuntiruudukonKomennot, CopyGetsANewIdentifierAndKeepsTheColour)
{
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240106¶¶08:00†Värillinen†0†0†0†PT1H†abc-uid-123456|FF0000†"_s));
    struct Tapaus {
        const char *nimi;
        Date paiva;
        k::Osoitettu osoitettu;
        QString vari;
    };
    const Tapaus tapaukset[] = {
        {"an identifier alone", paiva, palaveri, QString()},
        {"an identifier with a colour", Date(2024, 1, 6), {{u"08:00–09:00 • Värillinen"_s}, {u"08:00†Värillinen†0†0†0†PT1H†abc-uid-123456|FF0000†"_s}}, u"FF0000"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const k::SiirronValmistelu v = k::valmisteleSiirto(app, pyynnot, t.paiva, t.osoitettu);
        ASSERT_EQ(v.tulos, k::Tulos::Tehty);
        // Kept as it was before the copying, to show that the original stays and to compare the
        // fields with.
        const QString lahde = v.siirrettava->merkinta;
        k::siirraTaiKopioi(app, pyynnot, t.paiva, *v.siirrettava, Date(2027, 3, 7, 9, 5), false);
        EXPECT_TRUE(app.tapahtumavarasto.paivanTietue(t.paiva).contains(lahde)) << "the original stays";
        // Both cases copy to the same day and the store lives through the loop, so on the second
        // pass the day already holds the first copy. That is why the last entry is the one
        // examined.
        const QStringList kohteessa = app.tapahtumavarasto.paivanTietue(Date(2027, 3, 7)).split(u'¶').value(2).split(u'‡');
        ASSERT_FALSE(kohteessa.isEmpty());
        const QStringList kentat = kohteessa.last().split(u'†');
        ASSERT_EQ(kentat.size(), 8);
        EXPECT_EQ(kentat.mid(0, 6), (QStringList {u"09:05"_s, lahde.split(u'†').at(1), u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s}));
        const QStringList tunniste = kentat.at(6).split(u'|');
        // 36 characters is the length of a UUID written with hyphens and without braces.
        EXPECT_EQ(tunniste.value(0).size(), 36);
        EXPECT_NE(tunniste.value(0), lahde.split(u'†').at(6).split(u'|').at(0));
        // Without a | there is no second part and value(1) gives an empty string, which is what
        // the case without a colour expects.
        EXPECT_EQ(tunniste.value(1), t.vari);
    }
}

TEST_F(TuntiruudukonKomennot, AllDayText)
{
    EXPECT_EQ(k::kokoPaivanTeksti(app, paiva), std::optional<QString>(u"Viesti"_s));
    // A day without a record has no text at all, which is kept apart from a text that is empty.
    EXPECT_EQ(k::kokoPaivanTeksti(app, Date(2024, 1, 6)), std::nullopt);
}
