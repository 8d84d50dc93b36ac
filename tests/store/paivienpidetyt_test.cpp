/*
 * Checks a keeper of things derived from a store's days, here plain strings, which must not
 * outlive the record they were made from. Things go in through pida() with a store, a day and a
 * cost in characters, and come out through hae() or ota() when a predicate accepts them. The first
 * test changes a real store in many ways and compares the days that still have their thing. The
 * others cover the separation of stores, including one that is destroyed, and eviction by count
 * and by total cost.
 */
#include "store/paivienpidetyt.h"

#include "common/otherprogram.h"
#include "common/printers.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using store::PaivaTietue;
using store::PaivienPidetyt;
using store::Tapahtumavarasto;

namespace
{

// Kept in ascending order, because pidetytPaivat() collects its result in this order and compares
// it as a vector; the expected lists in the cases must follow it.
const std::vector<quint32> paivat {20240301, 20240302, 20240303};

PaivaTietue tietue(const QString &avain, const QString &viesti)
{
    return PaivaTietue {avain, viesti, {}};
}

// Enough where a day has one kept thing; the last test keeps several under one day and needs a
// predicate that tells them apart.
bool mikaTahansa(const QString &)
{
    return true;
}

// The days of `paivat` whose kept thing is still there.
std::vector<quint32> pidetytPaivat(PaivienPidetyt<QString> &pidetyt, const Tapahtumavarasto &varasto)
{
    std::vector<quint32> tulos;
    for (const quint32 paiva : paivat) {
        if (const QString *p = pidetyt.hae(varasto, paiva, mikaTahansa)) {
            // Each thing is its own day's number as text, so a lookup that returned another day's
            // thing would fail here and not pass as a kept one.
            EXPECT_EQ(*p, QString::number(paiva));
            tulos.push_back(paiva);
        }
    }
    return tulos;
}

} // namespace

// A thing kept of a day goes at every change of the store that may have changed the day's
// record, however the change came (the program's own, another program's file, one the store did
// not tell), and stays through the changes of other days.
TEST(PaivienPidetyt, AKeptThingGoesWhenItsDayMayHaveChangedAndOnlyThen)
{
    // The cases that play another program append to this file behind the store's back, so it has
    // to be the very file the store uses.
    const QString polku = platform::folders::preferencesFile(Tapahtumavarasto::tiedostonNimi());
    struct Tapaus {
        const char *nimi;
        // An ASSERT that fails inside one of these functions leaves that function and not the
        // test, so the checks after t.muutos() still run and may fail as a consequence.
        std::function<void(Tapahtumavarasto &)> muutos;
        std::vector<quint32> jaljella;
    };
    const Tapaus tapaukset[] = {
        {"ei muutosta", [](Tapahtumavarasto &) {}, paivat},
        {"päivään lisätty",
            [](Tapahtumavarasto &v) {
                ASSERT_TRUE(v.sijoitaTapahtumatekstiVarastoon(u"20240302¶lisää¶"_s));
            },
            {20240301, 20240303}},
        {"päivä korvattu",
            [](Tapahtumavarasto &v) {
                ASSERT_TRUE(v.paivitaTapahtumaRivi(tietue(u"20240301"_s, u"uusi"_s)));
            },
            {20240302, 20240303}},
        {"siirretty toiselle päivälle",
            [](Tapahtumavarasto &v) {
                // A move touches two days: the thing of 20240301 goes because its record left,
                // that of 20240303 because a record arrived.
                ASSERT_TRUE(v.paivitaTapahtumaRivi(u"20240301", tietue(u"20240303"_s, u"siirretty"_s)));
            },
            {20240302}},
        {"päivä poistettu",
            [](Tapahtumavarasto &v) {
                ASSERT_TRUE(v.poistaTapahtumamerkinta(u"20240302"));
            },
            {20240301, 20240303}},
        {"muu päivä",
            [](Tapahtumavarasto &v) {
                ASSERT_TRUE(v.sijoitaTapahtumatekstiVarastoon(u"20240310¶muu¶"_s));
            },
            paivat},
        {"tietueet korvattu",
            [](Tapahtumavarasto &v) {
                ASSERT_TRUE(v.korvaaTietueet({tietue(u"20240303"_s, u"c2"_s), tietue(u"20240309"_s, u"uusi"_s)}));
            },
            {20240301, 20240302}},
        {"vanhemmat pois", // names no dates
            [](Tapahtumavarasto &v) {
                // The two later days would keep their records, yet their things go too: a change
                // that does not name its days has to count as a change of all of them.
                ASSERT_TRUE(v.poistaVanhemmat(20240302));
            },
            {}},
        {"kaikki korvattu",
            [](Tapahtumavarasto &v) {
                // The new text equals what the store was filled with, and still nothing is kept;
                // replacing everything is not compared day by day.
                ASSERT_TRUE(v.korvaaKaikki(u"20240301¶a¶\n20240302¶b¶\n20240303¶c¶"_s));
            },
            {}},
        {"toinen ohjelma",
            [&polku](Tapahtumavarasto &v) {
                // The store's own save has to be finished first, so that the outside line is added
                // to a file that already holds the three days.
                ASSERT_TRUE(v.odotaTallennus());
                testing_support::appendedTo(polku, u"\n20240302¶toisen¶"_s.toUtf8());
                ASSERT_TRUE(v.otaTiedostonMuutokset());
            },
            {20240301, 20240303}},
        {"toinen ohjelma oman muutoksen alla",
            [&polku](Tapahtumavarasto &v) {
                ASSERT_TRUE(v.odotaTallennus());
                testing_support::appendedTo(polku, u"\n20240302¶toisen¶"_s.toUtf8());
                // The store's own change concerns 20240303, but the line added outside concerns
                // 20240302. Both things must go, although the test makes no separate call to take
                // in the file's changes.
                ASSERT_TRUE(v.sijoitaTapahtumatekstiVarastoon(u"20240303¶oma¶"_s));
            },
            {20240301}},
        {"kaksi muutosta kertomatta",
            [](Tapahtumavarasto &v) {
                // With signals blocked, listeners hear of neither change. The changed days are not
                // among the kept ones, but that cannot be known afterwards, so all three things
                // have to go.
                v.blockSignals(true);
                ASSERT_TRUE(v.sijoitaTapahtumatekstiVarastoon(u"20240310¶muu¶"_s));
                ASSERT_TRUE(v.sijoitaTapahtumatekstiVarastoon(u"20240311¶muu¶"_s));
                v.blockSignals(false);
            },
            {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Every case starts without a file, so records from the previous one cannot leak in. The
        // wait at the end of the loop belongs to this: a save still under way could write the file
        // again after its removal.
        QFile::remove(polku);
        Tapahtumavarasto varasto;
        ASSERT_TRUE(varasto.luePaivittaisetTiedot());
        ASSERT_TRUE(varasto.sijoitaTapahtumatekstiVarastoon(u"20240301¶a¶\n20240302¶b¶\n20240303¶c¶"_s));
        // Bounds of 8 things and 1000 characters are far above the three kept here, so whatever
        // disappears went because of the change and not to make room.
        PaivienPidetyt<QString> pidetyt(8, 1000);
        for (const quint32 paiva : paivat) {
            pidetyt.pida(varasto, paiva, QString::number(paiva), 1);
        }
        t.muutos(varasto);
        EXPECT_EQ(pidetytPaivat(pidetyt, varasto), t.jaljella);
        // The cost is the number given to pida(), not the length of the text: each eight-character
        // string was entered as 1, so the total equals the number of things left.
        EXPECT_EQ(pidetyt.merkkeja(), qsizetype(t.jaljella.size()));
        // What stayed stays until the next change.
        EXPECT_EQ(pidetytPaivat(pidetyt, varasto), t.jaljella);
        ASSERT_TRUE(varasto.odotaTallennus());
    }
}

// Each store has its own: another store's day of the same date finds nothing, and a store that
// goes takes its things with it, so that a store made in its place starts with none.
TEST(PaivienPidetyt, AStoreFindsOnlyItsOwnAndTakesThemAlongWhenItGoes)
{
    PaivienPidetyt<QString> pidetyt(8, 1000);
    // Held by pointer so that it can be destroyed in the middle of the test while the keeper and
    // the other store live on.
    auto ensimmainen = std::make_unique<Tapahtumavarasto>();
    Tapahtumavarasto toinen;
    pidetyt.pida(*ensimmainen, 20240301, u"ensimmäisen"_s, 5);
    pidetyt.pida(toinen, 20240301, u"toisen"_s, 5);
    ASSERT_NE(pidetyt.hae(toinen, 20240301, mikaTahansa), nullptr);
    EXPECT_EQ(*pidetyt.hae(toinen, 20240301, mikaTahansa), u"toisen"_s);
    EXPECT_EQ(*pidetyt.hae(*ensimmainen, 20240301, mikaTahansa), u"ensimmäisen"_s);
    EXPECT_EQ(pidetyt.hae(toinen, 20240302, mikaTahansa), nullptr);

    ensimmainen.reset();
    EXPECT_EQ(pidetyt.size(), 1u);
    EXPECT_EQ(pidetyt.merkkeja(), 5);
    // The new store may be given the memory address of the one just destroyed. If things were
    // found by address alone and had not been removed with their store, the old string would turn
    // up here.
    auto samaan = std::make_unique<Tapahtumavarasto>();
    EXPECT_EQ(pidetyt.hae(*samaan, 20240301, mikaTahansa), nullptr);
    EXPECT_EQ(*pidetyt.hae(toinen, 20240301, mikaTahansa), u"toisen"_s);
}

// The bounds hold: the things used longest ago go to make room, by count and by characters, and
// one larger than the whole bound is not kept and leaves the others.
TEST(PaivienPidetyt, KeepsWithinItsCountAndCharactersLettingThoseUsedLongestAgoGo)
{
    Tapahtumavarasto varasto;
    // At most 3 things and 10 characters in total; the steps below go over one bound at a time.
    PaivienPidetyt<QString> pidetyt(3, 10);
    const auto sama = [](const QString &nimi) {
        return [nimi](const QString &p) {
            return p == nimi;
        };
    };
    const auto pidetaan = [&](std::initializer_list<QString> nimet) {
        QStringList tulos;
        for (const QString &nimi : nimet) {
            // A successful lookup also makes the thing the most recently used, so the order of the
            // names passed in decides what is evicted next.
            if (pidetyt.hae(varasto, 20240301, sama(nimi))) {
                tulos << nimi;
            }
        }
        return tulos;
    };
    pidetyt.pida(varasto, 20240301, u"a"_s, 4);
    pidetyt.pida(varasto, 20240301, u"b"_s, 4);
    EXPECT_EQ(pidetaan({u"a"_s}), QStringList {u"a"_s}); // b is now the one used longest ago
    // 4 + 4 + 4 would be 12, above 10, so b goes and 8 remain. The lookups after it ask for c
    // before a, which leaves c as the oldest.
    pidetyt.pida(varasto, 20240301, u"c"_s, 4);
    EXPECT_EQ(pidetyt.merkkeja(), 8);
    EXPECT_EQ(pidetaan({u"b"_s, u"c"_s, u"a"_s}), (QStringList {u"c"_s, u"a"_s}));

    pidetyt.pida(varasto, 20240301, u"suuri"_s, 11);
    EXPECT_EQ(pidetaan({u"suuri"_s, u"c"_s, u"a"_s}), (QStringList {u"c"_s, u"a"_s}));

    pidetyt.pida(varasto, 20240301, u"d"_s, 1);
    // With d the total is 9 and the count 3, both within bounds. Adding e makes four things, so c
    // goes by count, and a, d and e cost 4 + 1 + 1 = 6.
    pidetyt.pida(varasto, 20240301, u"e"_s, 1);
    EXPECT_EQ(pidetyt.size(), 3u);
    EXPECT_EQ(pidetyt.merkkeja(), 6);
    EXPECT_EQ(pidetaan({u"c"_s, u"a"_s, u"d"_s, u"e"_s}), (QStringList {u"a"_s, u"d"_s, u"e"_s}));

    // Unlike hae(), ota() hands the thing over and removes it: its cost of 1 leaves the total, and
    // a later lookup finds nothing.
    const std::optional<QString> otettu = pidetyt.ota(varasto, 20240301, sama(u"d"_s));
    EXPECT_EQ(otettu, u"d"_s);
    EXPECT_EQ(pidetyt.merkkeja(), 5);
    EXPECT_EQ(pidetaan({u"d"_s}), QStringList());
}
