/*
 * Checks memo ordering and calendar note rules as functions from strings to strings, lists or
 * maps, with no window or database involved. The order tests cover the tab-joined text first, then
 * how a stored order is reconciled with the IDs in the table. The date and note tests cover which
 * date is shown, how a note line is built and how stored lines are read back by day.
 */
#include "notes/muistiosaannot.h"

#include "common/printers.h"
#include "platform/date.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace muistiosaannot;

namespace
{
// Lets the tables write IDs with spaces: "3 1" becomes "3\t1" and goes through the parser tested
// below, so "" gives an empty list.
QStringList idt(const char *teksti)
{
    return jarjestysTekstista(QString::fromLatin1(teksti).replace(u' ', u'\t'));
}
} // namespace

TEST(MuistioJarjestys, StoredTextIsIdsJoinedByTab)
{
    EXPECT_EQ(jarjestysTekstiksi({}), QString());
    EXPECT_EQ(jarjestysTekstiksi({u"7"_s}), u"7"_s);
    EXPECT_EQ(jarjestysTekstiksi({u"3"_s, u"1"_s}), u"3\t1"_s);
    EXPECT_TRUE(jarjestysTekstista(u""_s).isEmpty());
    EXPECT_EQ(jarjestysTekstista(u"3\t1"_s), (QStringList {u"3"_s, u"1"_s}));
}

TEST(MuistioJarjestys, ReconciliationFollowsTheTableByIdsNotCounts)
{
    struct Tapaus {
        const char *nimi;
        const char *jarjestys;
        const char *taulu;
        // nullopt means the order needs no change; "" means it did change and is now empty.
        std::optional<const char *> tulos;
    };
    const Tapaus tapaukset[] = {
        {"a record has gone", "1 2 3", "1 3", "1 3"},
        {"a record has come", "1 2 3", "1 2 3 7", "1 2 3 7"},
        {"new ones go last in ID order", "3 1", "1 3 5 6", "3 1 5 6"},
        {"equal counts, different records", "1 2 3", "1 3 7", "1 3 7"},
        {"gone from a short order", "2", "", ""},
        {"gone from an order of two", "4 2", "2", "2"},
        {"already the same", "3 1 2", "1 2 3", std::nullopt},
        {"both empty", "", "", std::nullopt},
        {"an ID listed twice", "1 1", "1", "1"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::optional<QStringList> tulos = sovitettuJarjestys(idt(t.jarjestys), idt(t.taulu));
        // Must be an ASSERT: the dereference below is undefined when the result holds no value.
        ASSERT_EQ(tulos.has_value(), t.tulos.has_value());
        if (t.tulos) {
            EXPECT_EQ(*tulos, idt(*t.tulos));
        }
    }
}

TEST(MuistioPaiva, ShowsTheChangeDateElseTheEntryDate)
{
    struct Tapaus {
        const char *nimi;
        QString muutospv;
        QString kirjauspv;
        QString paiva;
    };
    const Tapaus tapaukset[] = {
        {"both", u"2024-03-05 10:11:12"_s, u"2023-01-02 08:00:00"_s, u"5.3.2024"_s},
        {"entry only", QString(), u"2023-01-02 08:00:00"_s, u"2.1.2023"_s},
        {"neither", QString(), QString(), QString()},
        {"a change date that is no date", u"x"_s, u"2023-01-02"_s, u"2.1.2023"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(naytettavaPaiva(t.muutospv, t.kirjauspv), t.paiva);
    }
}

TEST(MuistioMerkinnat, NoteLineIsShortDateTabAndOneLineOfText)
{
    // The tab inside the text becomes a space, so the only tab left separates date from text;
    // "\r\n" gives one space, not two.
    EXPECT_EQ(merkintaRivi(platform::Date(2024, 3, 5), u"osta\tmaitoa\r\nja\nleipää"_s), u"5.3.2024\tosta maitoa ja leipää"_s);
}

TEST(MuistioMerkinnat, LookUpByDate)
{
    // The null entry, the one without a date and 31 February are dropped; \x0b is read back as an
    // apostrophe.
    const QStringList lisatietojat = {
        u"5.3.2024\tEka"_s,
        QString(),
        u"05.03.2024\tToka\x0bs"_s,
        u"2024-12-24\tJoulu"_s,
        u"ei päivä\tHukka"_s,
        u"31.2.2024\tEi ole"_s,
        u"1.1.2025\trivi\rjatkuu"_s,
    };
    const QMap<QDate, QString> merkinnat = merkinnatPaivittain(lisatietojat);
    struct Tapaus {
        const char *nimi;
        QDate paiva;
        QString merkinta;
    };
    const Tapaus tapaukset[] = {
        {"two notes of one date, apostrophe back", QDate(2024, 3, 5), u"Eka\nToka's"_s},
        {"SQL date", QDate(2024, 12, 24), u"Joulu"_s},
        {"line break in a note", QDate(2025, 1, 1), u"rivi jatkuu"_s},
        {"no note", QDate(2024, 3, 6), QString()},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(merkinnat.value(t.paiva), t.merkinta);
    }
    // Four of the seven entries are usable and two share 5 March, which leaves three keys.
    EXPECT_EQ(merkinnat.size(), 3);
    EXPECT_EQ(merkinnatRiveina(lisatietojat), u"5.3.2024\tEka\n5.3.2024\tToka's\n24.12.2024\tJoulu\n1.1.2025\trivi jatkuu"_s);
}
