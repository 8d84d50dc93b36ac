/*
 * Checks the functions behind the window that follows moments in time: the choice of unit, the
 * reading of a stored moment into fields, the texts of list and menus, and the decision on what
 * closing the window stores. They take plain values and return plain values, so no window is
 * opened. Moments are AikaSeurantaLuokka records whose base moment is text, and the current time
 * is passed in where a result depends on it.
 */
#include "tools/seurantaikkuna.h"

#include "common/printers.h"
#include "common/testclock.h"
#include "state/aikaseuranta.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Only the ID has to be given; each test adds just the fields its function reads, and the rest
// stay empty or 0.
AikaSeurantaLuokka seuranta(qint64 id, const QString &nimi = {}, const QString &perusaika = {}, qint64 tapa = 0)
{
    return {.Perusaika = perusaika, .Nimi = nimi, .Esitystapa = tapa, .ID = id};
}

} // namespace

TEST(Seurantaikkuna, DisplayModeOfTheUnitBoxes)
{
    struct Case {
        const char *name;
        std::array<bool, 8> ruudut;
        qint64 expected;
    };
    // The result is the position of the first ticked box, counted from 0. Boxes 3 and 5 together
    // give 3. No tick at all gives 0 as well, the same as the first box.
    const Case cases[] = {
        {"none ticked is real time", {}, 0},
        {"days", {false, false, false, false, true, false, false, false}, 4},
        {"years", {false, false, false, false, false, false, false, true}, 7},
        {"real time wins over any other", {true, true, false, false, false, false, false, true}, 0},
        {"seconds before years", {false, true, false, false, false, false, false, true}, 1},
        {"hours before weeks", {false, false, false, true, false, true, false, false}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(seurantaikkuna::esitystapa(c.ruudut), c.expected);
    }
}

TEST(Seurantaikkuna, NewIdentifierIsOneAboveTheLargest)
{
    // An empty list gives 0, so the first identifier made from it is 1.
    EXPECT_EQ(seurantaikkuna::MaksimiIDseurannassa({}), 0);
    EXPECT_EQ(seurantaikkuna::MaksimiIDseurannassa({seuranta(1), seuranta(2), seuranta(5)}), 5);
    EXPECT_EQ(seurantaikkuna::MaksimiIDseurannassa({seuranta(5), seuranta(2)}), 5);
    // The search starts from 0, so negative identifiers never pull the result below it.
    EXPECT_EQ(seurantaikkuna::MaksimiIDseurannassa({seuranta(0), seuranta(-4)}), 0);
}

TEST(Seurantaikkuna, FieldsOfAStoredBaseMoment)
{
    using Kolme = std::array<QString, 3>;
    struct Case {
        const char *name;
        QString perusaika;
        std::optional<Kolme> paivays;
        std::optional<Kolme> aika;
    };
    // The text must fall into exactly two halves at a blank, or neither is filled. After that each
    // half stands alone: a date without its day leaves the time usable, and a time with a fourth
    // number leaves the date. The parts stay text, so "03" keeps its zero.
    const Case cases[] = {
        {"a stored moment", u"2025-03-07 09:05:00"_s, Kolme {u"2025"_s, u"03"_s, u"07"_s}, Kolme {u"09"_s, u"05"_s, u"00"_s}},
        {"no blank", u"2025-03-07T09:05:00"_s, std::nullopt, std::nullopt},
        {"two blanks", u"2025-03-07 09:05:00 x"_s, std::nullopt, std::nullopt},
        {"an empty base moment", {}, std::nullopt, std::nullopt},
        {"a date half of two numbers", u"2025-03 09:05:00"_s, std::nullopt, Kolme {u"09"_s, u"05"_s, u"00"_s}},
        {"a time half of four numbers", u"2025-03-07 09:05:00:1"_s, Kolme {u"2025"_s, u"03"_s, u"07"_s}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const seurantaikkuna::Kentat kentat = seurantaikkuna::TaytaPaivaysKentat(c.perusaika);
        EXPECT_EQ(kentat.paivays, c.paivays);
        EXPECT_EQ(kentat.aika, c.aika);
    }
}

TEST(Seurantaikkuna, ListTextAreaAndMenuTexts)
{
    const QList<AikaSeurantaLuokka> seurannat = {seuranta(1, u"Kahvi"_s, u"2025-03-07 09:05:00"_s, 1), seuranta(2, {}, u"2025-03-07 09:06:00"_s, 2)};
    // At 9:06:30 the first moment lies 90 seconds back and is shown in seconds alone, as its mode
    // is 1. The second, in mode 2, lies 30 seconds back and shows minutes and seconds. Lines are
    // joined by a line feed, with none after the last, and a missing name appears as "?".
    EXPECT_EQ(seurantaikkuna::tekstialue(seurannat, at(2025, 3, 7, 9, 6, 30)), u"Kahvi   90 sekuntia\n?   0 minuttia 30 sekuntia"_s);
    EXPECT_EQ(seurantaikkuna::tekstialue({}, at(2025, 3, 7)), QString());
    EXPECT_EQ(seurantaikkuna::nakyvaNimi({}), u"?"_s);
    EXPECT_EQ(seurantaikkuna::poistoTeksti(u"2"_s, u"?"_s), u"Poista tapahtuma 2 ?"_s);
    EXPECT_EQ(seurantaikkuna::isoIkkunaTeksti(u"12"_s, u"Loma"_s), u"Näytä isossa Ikkunassa 12 Loma"_s);
}

TEST(Seurantaikkuna, StoredNamesCarryNoMarker)
{
    // Tabs and quotes are left in the name: only the markers that divide the stored text are taken
    // out.
    EXPECT_EQ(seurantaikkuna::tallennettavaNimi(u"Loma\tä 'x'"_s), u"Loma\tä 'x'"_s);
    // Both a marker for fields and a closing one for records are removed, and the text around them
    // closes up.
    EXPECT_EQ(seurantaikkuna::tallennettavaNimi(u"a<kenttaErotin>b</tietueerotin>c"_s), u"abc"_s);
    // Removing one marker must not leave another behind.
    EXPECT_EQ(seurantaikkuna::tallennettavaNimi(u"<kentta<kenttaErotin>Erotin>"_s), QString());
}

TEST(Seurantaikkuna, NumbersOfTheFieldMenus)
{
    using seurantaikkuna::Kentta;
    struct Case {
        const char *name;
        Kentta kentta;
        qsizetype maara;
        QString ensimmainen;
        QString viimeinen;
    };
    // Each menu holds its first and last value: 1904 to 2050 are 147 years. Days run to 31
    // whatever the month, and the numbers have no leading zero, unlike the parts of a stored
    // moment.
    const Case cases[] = {
        {"day", Kentta::Paiva, 31, u"1"_s, u"31"_s},
        {"month", Kentta::Kuukausi, 12, u"1"_s, u"12"_s},
        {"year", Kentta::Vuosi, 147, u"1904"_s, u"2050"_s},
        {"hour", Kentta::Tunti, 24, u"0"_s, u"23"_s},
        {"minute", Kentta::Minuutti, 60, u"0"_s, u"59"_s},
        {"second", Kentta::Sekunti, 60, u"0"_s, u"59"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arvot = seurantaikkuna::valikonArvot(c.kentta);
        EXPECT_EQ(arvot.size(), c.maara);
        EXPECT_EQ(arvot.value(0), c.ensimmainen);
        // On an empty list value() gives an empty text, so a menu without entries fails the
        // comparison and does not end the test program.
        EXPECT_EQ(arvot.value(arvot.size() - 1), c.viimeinen);
    }
}

TEST(Seurantaikkuna, TheLastMomentOfAnIdentifierIsRemoved)
{
    const QList<AikaSeurantaLuokka> seurannat = {seuranta(0), seuranta(3), seuranta(0)};
    // Identifiers may occur twice. For 0, found at 0 and 2, the later index is chosen; an
    // identifier that is not there gives no value, so no index can be taken for it by mistake.
    EXPECT_EQ(seurantaikkuna::viimeinenNumerolla(seurannat, 0), 2);
    EXPECT_EQ(seurantaikkuna::viimeinenNumerolla(seurannat, 3), 1);
    EXPECT_EQ(seurantaikkuna::viimeinenNumerolla(seurannat, 4), std::nullopt);
}

// What the close stores of the fields: nothing while they are as last filled or stored, the loaded
// moment while the list has it, else a new moment where a date, a time or a name was typed.
TEST(Seurantaikkuna, WhatTheCloseStoresOfTheFields)
{
    using seurantaikkuna::Tallennettava;
    // Serves both as the cleared form and as the ground on which the loaded one is built, so box
    // states agree unless a case changes them.
    const seurantaikkuna::Lomake tyhja = seurantaikkuna::tyhjaLomake();
    seurantaikkuna::Lomake ladattu = tyhja;
    // The order is day, month, year, hour, minute, second, name. The cases below use these
    // positions: 2 is the year, 3 the hour and 6 the name.
    ladattu.kentat = {u"07"_s, u"03"_s, u"2025"_s, u"09"_s, u"05"_s, u"00"_s, u"Kahvi"_s};
    // The form is taken by value, so each case gets a changed copy and the base it is compared
    // with stays as it was.
    const auto muutettu = [](seurantaikkuna::Lomake l, const std::function<void(seurantaikkuna::Lomake &)> &muutos) {
        muutos(l);
        return l;
    };
    struct Case {
        const char *name;
        seurantaikkuna::Lomake nyt;
        seurantaikkuna::Lomake pohja;
        bool ladattuListassa;
        Tallennettava expected;
    };
    // An unchanged form stores nothing. A changed one updates its moment if that is still listed,
    // and then a box alone is enough. Without a listed moment a new one is added only if some
    // field has text: a lone year will do, ticked boxes will not. A loaded form that was cleared
    // differs from its base but has nothing to store.
    const Case cases[] = {
        {"cleared, untouched", tyhja, tyhja, false, Tallennettava::Ei},
        {"loaded, untouched", ladattu, ladattu, true, Tallennettava::Ei},
        {"a loaded moment's name", muutettu(ladattu, [](auto &l) { l.kentat[6] = u"Tee"_s; }), ladattu, true, Tallennettava::Paivitys},
        {"a loaded moment's unit box", muutettu(ladattu, [](auto &l) { l.ruudut[4] = true; }), ladattu, true, Tallennettava::Paivitys},
        {"a loaded moment's banner box", muutettu(ladattu, [](auto &l) { l.info = true; }), ladattu, true, Tallennettava::Paivitys},
        {"a loaded moment changed, gone from the list", muutettu(ladattu, [](auto &l) { l.kentat[6] = u"Tee"_s; }), ladattu, false, Tallennettava::Lisays},
        {"a name typed into cleared fields", muutettu(tyhja, [](auto &l) { l.kentat[6] = u"Loma"_s; }), tyhja, false, Tallennettava::Lisays},
        {"a year alone", muutettu(tyhja, [](auto &l) { l.kentat[2] = u"2030"_s; }), tyhja, false, Tallennettava::Lisays},
        {"an hour alone", muutettu(tyhja, [](auto &l) { l.kentat[3] = u"7"_s; }), tyhja, false, Tallennettava::Lisays},
        {"boxes alone on cleared fields", muutettu(tyhja, [](auto &l) { l.ruudut[1] = l.info = true; }), tyhja, false, Tallennettava::Ei},
        {"a loaded moment cleared", tyhja, ladattu, false, Tallennettava::Ei},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument decides between updating and adding: the same new name "Tee" is an
        // update with true and a new moment with false.
        EXPECT_EQ(seurantaikkuna::tallennettava(c.nyt, c.pohja, c.ladattuListassa), c.expected);
    }
}
