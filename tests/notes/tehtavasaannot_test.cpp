/*
 * Holds the rules that turn a task into list cells, filters and edit fields, and typed texts back
 * into dates, times and addresses, to fixed expectations. Most tests are tables: a local Tapaus
 * row carries the input and the expected result, and one loop calls the rule under a trace with
 * the row's name. The rules that depend on the present are given a moment as an argument or run
 * while a TestClock is in scope, so the day of the run doesn't matter. Some rules are also held
 * against one another: row cells against palautaPaivaysTaiAika, and Rivisolut against rivinSolut.
 */
#include "notes/tehtavasaannot.h"

#include "common/printers.h"
#include "common/testclock.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using platform::Date;
using namespace tehtavasaannot;

namespace tehtavasaannot
{
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Kellonaika; elsewhere a failed comparison wouldn't use it. The minute isn't padded: {9, 5}
// prints as 9:5.
void PrintTo(const Kellonaika &a, std::ostream *os)
{
    *os << a.tunti << ':' << a.minuutti;
}
} // namespace tehtavasaannot

namespace
{

// Sets the two fields that the bold and urgency cases vary, and leaves the rest of the task at its
// defaults. std::nullopt makes a task without a deadline, which is a case of its own in those
// rules.
ToDoItem tehtava(std::optional<Date> deadline, bool valmis = false)
{
    ToDoItem t;
    t.deadline = deadline;
    t.Valmis = valmis;
    return t;
}

// The counterpart of tehtava for the filter and choice-list tests: it sets customer, category and
// the done flag, and no dates.
ToDoItem asiakkaalle(const QString &asiakas, const QString &kategoria = {}, bool valmis = false)
{
    ToDoItem t;
    t.asiakas = asiakas;
    t.kategoria = kategoria;
    t.Valmis = valmis;
    return t;
}

} // namespace

TEST(TehtavaSaannot, DateAndTimeTextsByMode)
{
    // The index in tilat is the mode itself, so a row reads as the answers to modes 0, 1, 2 and so
    // on. Modes 0 and 8 are expected empty in each row and mark the two ends of the range that
    // gives text.
    struct Tapaus {
        const char *nimi;
        QString sql;
        std::array<QString, 9> tilat; // modes 0 to 8
    };
    // Mode 1 is the date, 2 to 4 are the hour, minute and second, 5 and 6 the time without and
    // with seconds, and 7 weekday, date and time with two blanks between them. A malformed half
    // blanks just the modes that need it: "2024-03-05 14:07" still gives the date, "14" and "07",
    // but nothing from mode 4 up. Pieces are moved and not reformatted, so "2024-3-5" becomes
    // "5.3.2024". The rows with {} expect nine empty texts, since without a blank there is no date
    // and time to part.
    const Tapaus tapaukset[] = {
        {"full text",
            u"2024-03-05 14:07:00"_s,
            {u""_s, u"05.03.2024"_s, u"14"_s, u"07"_s, u"00"_s, u"14:07"_s, u"14:07:00"_s, u"Ti  05.03.2024  14:07"_s, u""_s}},
        {"leap day, zeros kept",
            u"2024-02-29 08:05:09"_s,
            {u""_s, u"29.02.2024"_s, u"08"_s, u"05"_s, u"09"_s, u"08:05"_s, u"08:05:09"_s, u"To  29.02.2024  08:05"_s, u""_s}},
        {"a Sunday",
            u"2024-03-10 23:59:59"_s,
            {u""_s, u"10.03.2024"_s, u"23"_s, u"59"_s, u"59"_s, u"23:59"_s, u"23:59:59"_s, u"Su  10.03.2024  23:59"_s, u""_s}},
        {"no blank", u"2024-03-05"_s, {}},
        {"empty", u""_s, {}},
        {"two time pieces", u"2024-03-05 14:07"_s, {u""_s, u"05.03.2024"_s, u"14"_s, u"07"_s, u""_s, u""_s, u""_s, u""_s, u""_s}},
        {"two date pieces", u"2024-03 14:07:00"_s, {u""_s, u""_s, u"14"_s, u"07"_s, u"00"_s, u"14:07"_s, u"14:07:00"_s, u""_s, u""_s}},
        {"not padded", u"2024-3-5 9:07:00"_s, {u""_s, u"5.3.2024"_s, u"9"_s, u"07"_s, u"00"_s, u"9:07"_s, u"9:07:00"_s, u"Ti  5.3.2024  9:07"_s, u""_s}},
        {"a third word is ignored",
            u"2024-03-05 14:07:00 x"_s,
            {u""_s, u"05.03.2024"_s, u"14"_s, u"07"_s, u"00"_s, u"14:07"_s, u"14:07:00"_s, u"Ti  05.03.2024  14:07"_s, u""_s}},
    };
    for (const Tapaus &c : tapaukset) {
        for (int tila = 0; tila <= 8; ++tila) {
            SCOPED_TRACE(std::string(c.nimi) + ", mode " + std::to_string(tila));
            // QString's == holds a null and an empty string equal, so these rows don't tell which
            // of the two comes back.
            EXPECT_EQ(palautaPaivaysTaiAika(c.sql, tila), c.tilat[tila]);
        }
    }
    // A mode below the range gives an empty text too, even for a well-formed date.
    EXPECT_EQ(palautaPaivaysTaiAika(u"2024-03-05 14:07:00", -1), QString());
}

TEST(TehtavaSaannot, RowCells)
{
    // The deadline and the completion time stay unset, so their cells must come out empty without
    // shifting the ones after them. The negative number has to survive as "-3".
    ToDoItem t;
    t.idnumero = -3;
    t.Nimi = u"Nimi"_s;
    t.asiakas = u"Acme"_s;
    t.kategoria = u"Työ"_s;
    t.Sisalto = u"kuvaus"_s;
    t.luontiaika = Date(2024, 3, 5, 14, 7, 0);
    t.paivittaistapahtumiin = Date(2024, 12, 24, 9, 0, 0);
    t.ilmoitusviesti = 1;
    const auto solut = rivinSolut(t);
    // The order here is the column order that the other tests address by number: cell 4 is the
    // creation time as SQL text, 10 and 11 are its weekday and readable form, and 14 is the
    // daily-events day. The 9:00 set for that day doesn't show, because cell 14 is a date alone. A
    // new cell in the middle would move the indices 5, 8 to 14 used further down.
    const std::array<QString, solujenMaara> odotetut {u"-3"_s,
        u"Nimi"_s,
        u"Acme"_s,
        u"Työ"_s,
        u"2024-03-05 14:07:00"_s,
        u""_s,
        u""_s,
        u"kuvaus"_s,
        u""_s,
        u""_s,
        u"Ti"_s,
        u"05.03.2024  14:07"_s,
        u""_s,
        u""_s,
        u"24.12.2024"_s,
        u"1"_s};
    for (int i = 0; i < solujenMaara; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(solut[i], odotetut[i]);
    }
    // A date count of 0 is kept in the task but shown as no date.
    t.luontiaika = Date::fromTotalSeconds(0);
    EXPECT_EQ(rivinSolut(t)[4], QString());
}

// Each date's weekday and date-time cells and the daily-events date read as the date's SQL text
// reads in modes 7 and 1, for every day around year changes and leap days and in years without
// four digits; a list's Rivisolut and rivinSolut give the same cells.
TEST(TehtavaSaannot, DateCellsReadAsTheirSqlTexts)
{
    struct Tapaus {
        const char *nimi;
        Date paiva;
        QString viikonpaiva;
        QString paivaJaAika;
        QString kalenteriin;
    };
    // The expected texts are written out here and not computed, so these rows would catch an error
    // that the cells and palautaPaivaysTaiAika have in common. Year 1 must be padded to "0001".
    const Tapaus tapaukset[] = {
        {"the year's last minute", Date(2023, 12, 31, 23, 59, 59), u"Su"_s, u"31.12.2023  23:59"_s, u"31.12.2023"_s},
        {"the year's first", Date(2024, 1, 1, 0, 0, 0), u"Ma"_s, u"01.01.2024  00:00"_s, u"01.01.2024"_s},
        {"a leap day", Date(2024, 2, 29, 7, 5, 0), u"To"_s, u"29.02.2024  07:05"_s, u"29.02.2024"_s},
        {"the first year", Date(1, 1, 1, 12, 0, 0), u"Ma"_s, u"01.01.0001  12:00"_s, u"01.01.0001"_s},
        {"the last four-digit year", Date(9999, 12, 31, 23, 0, 0), u"Pe"_s, u"31.12.9999  23:00"_s, u"31.12.9999"_s},
    };
    // One Rivisolut serves all the dates of this test, as it would the rows of a list. Should it
    // carry anything from one row to the next, the comparison with rivinSolut, which gets no such
    // object, shows it.
    const Rivisolut lista;
    // Puts the same date in four fields, so that the cells of deadline, creation, completion and
    // daily events can be checked against one expected text. The check inside must be an EXPECT:
    // an ASSERT returns without a value, which a lambda that returns the cells can't do.
    const auto solutPaivalla = [&lista](const Date &paiva) {
        ToDoItem t;
        t.luontiaika = paiva;
        t.deadline = paiva;
        t.valmistumisaika = paiva;
        t.paivittaistapahtumiin = paiva;
        const auto solut = lista(t);
        EXPECT_EQ(solut, rivinSolut(t));
        return solut;
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        const auto solut = solutPaivalla(c.paiva);
        // The weekday cells are 8, 10 and 12, each with its date and time in the cell after it; 14
        // is the plain date.
        for (const int s : {8, 10, 12}) {
            EXPECT_EQ(solut[std::size_t(s)], c.viikonpaiva);
            EXPECT_EQ(solut[std::size_t(s + 1)], c.paivaJaAika);
        }
        EXPECT_EQ(solut[14], c.kalenteriin);
    }

    QList<Date> paivat;
    // The winters lead into 2000 and 2024, which are leap years, and into 2100, which is not
    // although it divides by four.
    for (const int vuosi : {1999, 2023, 2099}) {
        // December to March, the days carrying over into the next year.
        for (int n = 0; n < 121; ++n) {
            // The day runs past 31 on purpose and Date carries it over: with 2023 and n = 90 it is
            // 1 + 90 = 91 December, which is 29 February 2024, at 18:30:30. The remainders keep
            // hour, minute and second in range while varying them from day to day.
            paivat << Date(vuosi, 12, 1 + n, n % 24, n * 7 % 60, n % 60);
        }
    }
    // Years 0, -1, 10000 and 123456 have no plain four-digit SQL text, so the text rule may not
    // find its three date pieces in them. The cells must then follow whatever that rule gives.
    paivat << Date(0, 3, 1, 8, 0, 0) << Date(-1, 12, 31, 8, 0, 0) << Date(10000, 1, 1, 8, 0, 0) << Date(123456, 6, 15, 8, 0, 0);
    for (const Date &paiva : std::as_const(paivat)) {
        SCOPED_TRACE(paiva.sqlDateTime().toStdString());
        const auto solut = solutPaivalla(paiva);
        // Mode 7 puts two blanks between its parts, so "Ti  05.03.2024  14:07" splits in three. An
        // empty text splits into one empty part, which makes kolme false, and cells 8 and 9 are
        // then expected empty.
        const QStringList osat = palautaPaivaysTaiAika(paiva.sqlDateTime(), 7).split(u"  "_s);
        const bool kolme = osat.size() == 3;
        EXPECT_EQ(solut[5], paiva.sqlDateTime());
        EXPECT_EQ(solut[8], kolme ? osat.at(0) : QString());
        EXPECT_EQ(solut[9], kolme ? osat.at(1) + u"  "_s + osat.at(2) : QString());
        EXPECT_EQ(solut[14], palautaPaivaysTaiAika(paiva.sqlDateTime(), 1));
    }
}

TEST(TehtavaSaannot, BoldAndUrgencyAgainstTheGivenMoment)
{
    const Date nyt(2024, 3, 5, 12, 0, 0);
    // Moves the moment by counted seconds and not by calendar fields, so that a case can lie one
    // second to either side of a limit.
    const auto siirretty = [&](qint64 sekunnit) {
        return Date::fromTotalSeconds(nyt.totalSeconds() + sekunnit);
    };
    const qint64 paiva = 86400;
    // Bold with three days' warning: the limit is now + 3 days.
    const Date raja = siirretty(3 * paiva);
    // lihava is judged against raja, three days ahead, and kiire against nyt itself, so one
    // deadline can be bold without being urgent.
    struct Tapaus {
        const char *nimi;
        ToDoItem tehtava;
        bool lihava;
        Kiire kiire;
    };
    // Both limits are strict. A deadline at exactly now + 3 days isn't bold, and one exactly 86400
    // seconds ahead is Normaali, while 86399 seconds is Kiireellinen. A done task with a deadline
    // is neither bold nor urgent, but a missing deadline is decided before the done flag: such a
    // task is bold and Vapaa whether done or not. A deadline count of 0 is treated as missing, not
    // as long overdue.
    const Tapaus tapaukset[] = {
        {"open, due in 2 days 23 hours", tehtava(siirretty(3 * paiva - 3600)), true, Kiire::Normaali},
        {"open, due exactly at the warning", tehtava(raja), false, Kiire::Normaali},
        {"open, due a second before a day", tehtava(siirretty(paiva - 1)), true, Kiire::Kiireellinen},
        {"open, due exactly a day ahead", tehtava(siirretty(paiva)), true, Kiire::Normaali},
        {"open, long overdue", tehtava(Date(2000, 1, 1)), true, Kiire::Kiireellinen},
        {"done, overdue", tehtava(Date(2000, 1, 1), true), false, Kiire::Normaali},
        {"open, no deadline", tehtava(std::nullopt), true, Kiire::Vapaa},
        {"done, no deadline", tehtava(std::nullopt, true), true, Kiire::Vapaa},
        {"a deadline count of 0 is none", tehtava(Date::fromTotalSeconds(0)), true, Kiire::Vapaa},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        EXPECT_EQ(lihavoitu(c.tehtava, raja), c.lihava);
        EXPECT_EQ(kiire(c.tehtava, nyt), c.kiire);
    }
    // With no warning only what is already overdue is bold.
    EXPECT_TRUE(lihavoitu(tehtava(siirretty(-1)), nyt));
    // Passing nyt as the limit stands for a warning of no days, so a deadline one second ahead is
    // already on the plain side.
    EXPECT_FALSE(lihavoitu(tehtava(siirretty(1)), nyt));
}

TEST(TehtavaSaannot, FiltersIgnoreCase)
{
    // The number tells what kind of choice it is: 0 is no restriction, 1 the separator and -1 no
    // choice, none of them with a text. From 2 on, the text is what a task must match.
    const Suodatin kaikki {0, {}};
    const Suodatin erotin {1, {}};
    const Suodatin ei {-1, {}};
    const Suodatin acme {2, u"Acme"_s};
    const Suodatin tyo {3, u"työ"_s};
    struct Tapaus {
        const char *nimi;
        ToDoItem tehtava;
        bool valmiitNakyvat;
        Suodatin asiakas, kategoria;
        bool nakyy;
    };
    // A side with a text decides by that text, and a side without one is then ignored, whether it
    // is 0, 1 or -1. With no text on either side the task shows only for 0 and 0; a separator or a
    // missing choice on one side hides it. The match ignores case beyond ASCII as well, "TYÖ" for
    // "työ", and an empty customer doesn't match "Acme". The done flag hides a task even when no
    // filter is set.
    const Tapaus tapaukset[] = {
        {"no filter", asiakkaalle(u"x"_s), false, kaikki, kaikki, true},
        {"done hidden", asiakkaalle(u"x"_s, {}, true), false, kaikki, kaikki, false},
        {"done shown", asiakkaalle(u"x"_s, {}, true), true, kaikki, kaikki, true},
        {"customer ACME", asiakkaalle(u"ACME"_s), false, acme, kaikki, true},
        {"customer acme", asiakkaalle(u"acme"_s), false, acme, erotin, true},
        {"customer empty", asiakkaalle(u""_s), false, acme, kaikki, false},
        {"both match", asiakkaalle(u"Acme"_s, u"TYÖ"_s), false, acme, tyo, true},
        {"only the customer matches", asiakkaalle(u"Acme"_s, u"koti"_s), false, acme, tyo, false},
        {"category alone", asiakkaalle(u"muu"_s, u"Työ"_s), false, ei, tyo, true},
        {"all and separator", asiakkaalle(u"x"_s), false, kaikki, erotin, false},
        {"all and none", asiakkaalle(u"x"_s), false, kaikki, ei, false},
        {"separator and all", asiakkaalle(u"x"_s), false, erotin, kaikki, false},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        EXPECT_EQ(nakyy(c.tehtava, c.valmiitNakyvat, c.asiakas, c.kategoria), c.nakyy);
    }
}

TEST(TehtavaSaannot, ChoiceListsAreDistinctValuesInCaseBlindOrder)
{
    // Six tasks give four customers: "acme" and "Acme" fall together, the two "Beta" also, while
    // "Acme " keeps its trailing blank and counts as a value of its own. The empty customer stays
    // in the list and sorts first.
    const QList<ToDoItem> tehtavat {asiakkaalle(u"Beta"_s, u"k"_s),
        asiakkaalle(u"acme"_s, u"k"_s),
        asiakkaalle(u"Acme"_s, u"k"_s, true),
        asiakkaalle(u""_s, u"k"_s),
        asiakkaalle(u"Beta"_s, u"k"_s),
        asiakkaalle(u"Acme "_s, u"k"_s)};
    const QStringList asiakkaat = valinnat(tehtavat, Valinta::Asiakas);
    // Has to stop the test on a mismatch, since at() below must not be called beyond the list's
    // end.
    ASSERT_EQ(asiakkaat.size(), 4);
    EXPECT_EQ(asiakkaat.at(0), QString());
    EXPECT_EQ(asiakkaat.at(1), u"acme"_s) << "the first in the tasks' order";
    EXPECT_EQ(asiakkaat.at(2), u"Acme "_s);
    EXPECT_EQ(asiakkaat.at(3), u"Beta"_s);
    EXPECT_EQ(valinnat(tehtavat, Valinta::Kategoria), QStringList {u"k"_s});
    EXPECT_EQ(valinnat({}, Valinta::Asiakas), QStringList());
    // A text repeated before and after another case of it.
    EXPECT_EQ(valinnat({asiakkaalle(u"Acme"_s), asiakkaalle(u"ACME"_s), asiakkaalle(u"Acme"_s)}, Valinta::Asiakas), QStringList {u"Acme"_s});
    // The spelling met first stays even when later tasks repeat it and bring two others, so the
    // list depends on the order of the tasks and not on how common a spelling is.
    EXPECT_EQ(valinnat({asiakkaalle(u"ACME"_s), asiakkaalle(u"Acme"_s), asiakkaalle(u"ACME"_s), asiakkaalle(u"acme"_s)}, Valinta::Asiakas), QStringList {u"ACME"_s});
}

TEST(TehtavaSaannot, ColumnWidthsFollowTheShownColumns)
{
    // Fifteen saved widths go in and fourteen come out: the last one is dropped in each case. The
    // same saved list serves the three cases.
    const QStringList tallennetut = u"20,3*,2*,2*,0,0,0,0,20,2*,20,2*,20,2*,0"_s.split(u',');
    struct Tapaus {
        const char *nimi;
        // The flags stand for customer (column 2), category (column 3), creation (columns 10 and
        // 11) and completion (columns 12 and 13).
        std::array<bool, 4> nayta;
        QString leveydet;
    };
    // A hidden column gets width 0, and a weekday column goes along with the date beside it.
    // Columns 8 and 9 have no flag and stay in each case. The saved "20" of columns 8, 10 and 12
    // comes back as "25", while the "20" of column 0 is kept.
    const Tapaus tapaukset[] = {
        {"all shown", {true, true, true, true}, u"20,3*,2*,2*,0,0,0,0,25,2*,25,2*,25,2*"_s},
        {"none shown", {false, false, false, false}, u"20,3*,0,0,0,0,0,0,25,2*,0,0,0,0"_s},
        {"customer and completion", {true, false, false, true}, u"20,3*,2*,0,0,0,0,0,25,2*,0,0,25,2*"_s},
    };
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        EXPECT_EQ(sarakeleveydet(tallennetut, c.nayta), c.leveydet);
    }
}

TEST(TehtavaSaannot, TheLinkAroundAPositionIsSelectedWithoutItsPunctuation)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        qsizetype paikka;
        std::optional<QString> valittu;
    };
    // In the first row position 12 is the colon of "https:", and the selection runs from 7 for 25
    // characters, leaving out the brackets and the stop. The "?" and "=" inside that address stay,
    // and are dropped only at its end, whereas a trailing slash is kept. Position 6 in "kaksi
    // sanaa" is just after the blank and finds nothing. The word needn't be an address: "(sana)"
    // gives "sana", and it is taydennettyOsoite that refuses plain words.
    const Tapaus tapaukset[] = {
        {"in angle brackets before a stop", u"Katso <https://example.org/a?b=1>."_s, 12, u"https://example.org/a?b=1"_s},
        {"in parentheses before a comma", u"sivu (www.example.fi), kiitos"_s, 9, u"www.example.fi"_s},
        {"a space between words", u"kaksi sanaa"_s, 6, std::nullopt},
        {"one word alone", u"(sana)"_s, 1, u"sana"_s},
        {"a trailing slash stays", u"http://a.fi/ x"_s, 3, u"http://a.fi/"_s},
        {"a trailing question mark goes", u"http://a.fi/b? x"_s, 3, u"http://a.fi/b"_s},
        {"a trailing equals sign goes", u"x http://a.fi/b="_s, 5, u"http://a.fi/b"_s},
        {"up to a line end", u"eka\nhttp://a.fi\ntoka"_s, 8, u"http://a.fi"_s},
        {"one character is never a link", u"a b"_s, 1, std::nullopt},
        {"beyond the text", u"sana"_s, 9, std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::optional<Tekstivalinta> valinta = linkinValinta(t.teksti, t.paikka);
        // Stops the test when just one side has a value; without that, the expected text could be
        // dereferenced empty below.
        ASSERT_EQ(valinta.has_value(), t.valittu.has_value());
        if (valinta) {
            EXPECT_EQ(t.teksti.mid(valinta->alku, valinta->pituus), *t.valittu);
        }
    }
}

TEST(TehtavaSaannot, AddressesAreCompletedOrRefused)
{
    struct Tapaus {
        const char *nimi;
        QString osoite;
        std::optional<QString> avattava;
    };
    const Tapaus tapaukset[] = {
        {"mail address", u" matti@example.fi "_s, u"mailto:matti@example.fi"_s},
        {"www host", u"www.example.fi"_s, u"http://www.example.fi"_s},
        {"ftp host", u"ftp.example.fi"_s, u"ftp://ftp.example.fi"_s},
        {"leading blank before www", u" www.example.fi"_s, std::nullopt},
        {"plain word", u"example"_s, std::nullopt},
        {"https as it stands", u"https://example.fi/a "_s, u"https://example.fi/a"_s},
        {"mailto as it stands", u"mailto:a@b.fi"_s, u"mailto:a@b.fi"_s},
        {"host and port without scheme", u"example.fi:8080"_s, std::nullopt},
        {"local file", u"file:///home/a.txt"_s, u"file:///home/a.txt"_s},
        {"file on a host", u"file://palvelin/a.txt"_s, std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(taydennettyOsoite(t.osoite), t.avattava);
    }
}

TEST(TehtavaSaannot, TimeFieldsComeIntoRange)
{
    struct Tapaus {
        const char *nimi;
        int kentta;
        QString teksti;
        // No value means that the text needn't change, which differs from an empty replacement.
        std::optional<QString> korjattu;
        QString lahtiessa;
    };
    // Field 0 is the hour and 1 the minute. Too large a number wraps: 99 gives 99 - 4 * 24 = 3,
    // and 75 gives 15. A negative one becomes "0" for the hour and "00" for the minute.
    // muotoiltuAika settles just the digits, "07" to "7" for an hour and "5" to "05" for a minute,
    // and leaves 25 or -5 as it is, so it doesn't replace korjattuAika. An empty minute is in
    // range but turns into "00" on leaving.
    const Tapaus tapaukset[] = {
        {"hour 25", 0, u"25"_s, u"1"_s, u"25"_s},
        {"hour 24", 0, u"24"_s, u"0"_s, u"24"_s},
        {"hour 23 stays", 0, u"23"_s, std::nullopt, u"23"_s},
        {"hour 99", 0, u"99"_s, u"3"_s, u"99"_s},
        {"negative hour", 0, u"-5"_s, u"0"_s, u"-5"_s},
        {"hour with a leading zero", 0, u"07"_s, std::nullopt, u"7"_s},
        {"hour 0 is midnight", 0, u"0"_s, std::nullopt, u"0"_s},
        {"minute 75", 1, u"75"_s, u"15"_s, u"75"_s},
        {"minute 60", 1, u"60"_s, u"0"_s, u"60"_s},
        {"minute 59 stays", 1, u"59"_s, std::nullopt, u"59"_s},
        {"negative minute", 1, u"-5"_s, u"00"_s, u"-5"_s},
        {"one-digit minute", 1, u"5"_s, std::nullopt, u"05"_s},
        {"empty minute", 1, QString(), std::nullopt, u"00"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(korjattuAika(t.kentta, t.teksti), t.korjattu);
        // Gets the text as typed and not the result of korjattuAika, so the two rules are checked
        // apart.
        EXPECT_EQ(muotoiltuAika(t.kentta, t.teksti), t.lahtiessa);
    }
}

// The two time fields read as the hour and the minute typed; none where neither holds a time, as
// the "0" and "00" that leaving the empty fields writes.
TEST(TehtavaSaannot, TimeFieldsHoldTheTimeTyped)
{
    struct Tapaus {
        const char *nimi;
        QString tunti, minuutti;
        std::optional<Kellonaika> aika;
    };
    // One field with a number above 0 is enough, and the other then counts as 0: an empty hour
    // beside "30" is 0:30. Since "0" and "00" read as no time, midnight can't be told from fields
    // left empty.
    const Tapaus tapaukset[] = {
        {"the hour beside 00", u"9"_s, u"00"_s, Kellonaika {9, 0}},
        {"the hour beside an empty minute", u"9"_s, QString(), Kellonaika {9, 0}},
        {"the hour beside 0", u"9"_s, u"0"_s, Kellonaika {9, 0}},
        {"hour and minute", u"14"_s, u"30"_s, Kellonaika {14, 30}},
        {"leading zeros", u"08"_s, u"05"_s, Kellonaika {8, 5}},
        {"the last minute of the day", u"23"_s, u"59"_s, Kellonaika {23, 59}},
        {"the minute beside an empty hour", QString(), u"30"_s, Kellonaika {0, 30}},
        {"the minute beside 0", u"0"_s, u"30"_s, Kellonaika {0, 30}},
        {"both empty", QString(), QString(), std::nullopt},
        {"0 and 00, as leaving them empty writes", u"0"_s, u"00"_s, std::nullopt},
        {"00 and 0", u"00"_s, u"0"_s, std::nullopt},
        {"no number", u"x"_s, u"y"_s, std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(kenttienAika(t.tunti, t.minuutti), t.aika);
    }
}

// A typed deadline is the date at the fields' time with the seconds of the moment, or at the
// moment's time where the fields hold none.
TEST(TehtavaSaannot, TheFieldsDeadlineIsTheDateAtTheTimeTyped)
{
    // Has to stay in scope through the loop: the 15 seconds of the expected deadlines, and the
    // 9:37 of the row without a time, come from this moment.
    TestClock kello(QDateTime(QDate(2027, 1, 14), QTime(9, 37, 15)));
    struct Tapaus {
        const char *nimi;
        QString paivays, tunti, minuutti;
        std::optional<Date> deadline;
    };
    // With "0" and "00" kenttienAika gives nothing, so the deadline falls at 9:37:15 on the typed
    // day and not at midnight. "16.1" lacks its year and is no date, and the typed time doesn't
    // make a deadline without one.
    const Tapaus tapaukset[] = {
        {"9 and 00", u"16.1.2027"_s, u"9"_s, u"00"_s, Date(2027, 1, 16, 9, 0, 15)},
        {"14 and 30", u"16.1.2027"_s, u"14"_s, u"30"_s, Date(2027, 1, 16, 14, 30, 15)},
        {"no time: the moment's", u"16.1.2027"_s, u"0"_s, u"00"_s, Date(2027, 1, 16, 9, 37, 15)},
        {"no date", u"16.1"_s, u"9"_s, u"00"_s, std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(kenttienDeadline(t.paivays, t.tunti, t.minuutti), t.deadline);
    }
}

// The fields hold a task as they show it: the deadline typed in any form that reads as its day, at
// the time the time fields show ("0" and "00", or nothing, for midnight); a date field that is no
// date for no date, the time fields then counting for nothing; the reminder only with a
// daily-events day.
TEST(TehtavaSaannot, TheFieldsHoldATaskAsTheyShowIt)
{
    TestClock kello(QDateTime(QDate(2027, 1, 14), QTime(9, 37, 15)));
    ToDoItem tehtava;
    tehtava.Nimi = u"Laskut"_s;
    tehtava.asiakas = u"Asiakas Oy"_s;
    tehtava.kategoria = u"Talous"_s;
    tehtava.Sisalto = u"muista\nkuitti"_s;
    tehtava.deadline = Date(2027, 1, 20, 14, 30, 15);
    tehtava.paivittaistapahtumiin = Date(2027, 1, 19, 9, 37, 15);
    tehtava.ilmoitusviesti = 1;
    // The deadline is written without padding and the daily-events day with it, so both forms are
    // read even in the row that changes nothing. The deadline's 15 seconds have no field and must
    // not count as a difference.
    const Kentat kentat {.nimi = u"Laskut"_s,
        .asiakas = u"Asiakas Oy"_s,
        .kategoria = u"Talous"_s,
        .deadline = u"20.1.2027"_s,
        .tunti = u"14"_s,
        .minuutti = u"30"_s,
        .paivittain = u"19.01.2027"_s,
        .kuvaus = u"muista\nkuitti"_s,
        .ilmoitus = true};
    // For this comparison "0" and "00" mean midnight, unlike in kenttienDeadline, where they bring
    // the moment's time.
    ToDoItem keskiyolla = tehtava;
    keskiyolla.deadline = Date(2027, 1, 20, 0, 0, 15);
    // The reminder goes to 0 here while the box stays ticked in the row that uses this task and
    // expects a match: without a daily-events day the box must not count.
    ToDoItem ilmanPaivia = tehtava;
    ilmanPaivia.deadline.reset();
    ilmanPaivia.paivittaistapahtumiin.reset();
    ilmanPaivia.ilmoitusviesti = 0;
    using K = Kentat;
    struct Tapaus {
        const char *nimi;
        // Pointers to members let a row name just the fields it changes, in place of nine texts
        // per row.
        QList<std::pair<QString Kentat::*, QString>> tekstit; // over those above
        // A reference to one of the three tasks above, which outlive the table.
        const ToDoItem &tehtava;
        bool kentissa;
        bool ilmoitus = true;
    };
    // Texts are compared exactly, so a trailing blank in the name or "talous" for "Talous" is a
    // change, although the filters ignore case. Dates are compared by what they read as: "20.1.27"
    // is the same day as "20.1.2027", and "huomenna" equals an empty field.
    const Tapaus tapaukset[] = {
        {"as the fields show it", {}, tehtava, true},
        {"the deadline typed short", {{&K::deadline, u"20.1.27"_s}}, tehtava, true},
        {"the daily-events day typed short", {{&K::paivittain, u"19.1.27"_s}}, tehtava, true},
        {"another name", {{&K::nimi, u"Laskut "_s}}, tehtava, false},
        {"another customer", {{&K::asiakas, QString()}}, tehtava, false},
        {"another category", {{&K::kategoria, u"talous"_s}}, tehtava, false},
        {"another description", {{&K::kuvaus, u"muista kuitti"_s}}, tehtava, false},
        {"another deadline day", {{&K::deadline, u"21.1.2027"_s}}, tehtava, false},
        {"another minute", {{&K::minuutti, u"31"_s}}, tehtava, false},
        {"no time for a deadline that has one", {{&K::tunti, QString()}, {&K::minuutti, QString()}}, tehtava, false},
        {"no deadline for one", {{&K::deadline, QString()}}, tehtava, false},
        {"a deadline text that is no date for one", {{&K::deadline, u"huomenna"_s}}, tehtava, false},
        {"0 and 00 for midnight", {{&K::tunti, u"0"_s}, {&K::minuutti, u"00"_s}}, keskiyolla, true},
        {"empty time fields for midnight", {{&K::tunti, QString()}, {&K::minuutti, QString()}}, keskiyolla, true},
        {"another daily-events day", {{&K::paivittain, u"18.1.2027"_s}}, tehtava, false},
        {"the reminder off", {}, tehtava, false, false},
        {"no dates, the time fields and the box count for nothing",
            {{&K::deadline, u"huomenna"_s}, {&K::paivittain, QString()}, {&K::tunti, u"9"_s}},
            ilmanPaivia,
            true},
        {"a deadline for none", {{&K::paivittain, QString()}}, ilmanPaivia, false},
        {"a daily-events day for none", {{&K::deadline, QString()}}, ilmanPaivia, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A fresh copy for each row, so that one row's changes don't leak into the next.
        Kentat k = kentat;
        for (const auto &[kentta, teksti] : t.tekstit) {
            k.*kentta = teksti;
        }
        k.ilmoitus = t.ilmoitus;
        EXPECT_EQ(kentissa(k, t.tehtava), t.kentissa);
    }
}
