/*
 * Exercises the path of calendar rows from store text to table and back: lueTeksti splits the text
 * into Rivi objects, lajittele orders them, merkitseDuplikaatit marks them, poistaMerkitsemattomat
 * drops the unmarked ones and muotoile writes text again. varastonMuutokset merges an edited text
 * with what the store holds now, and small converters turn cells into field texts and typed texts
 * into cells. Order matters: the tests sort before marking duplicates, and saving leaves unmarked
 * rows out. Many tests loop over a local table of named cases, where SCOPED_TRACE puts the case's
 * name into a failure. The helpers kuvaus, rivi and solut build rows or flatten them for
 * comparison.
 */
#include "windows/vertailurivit.h"

#include "common/printers.h"
#include "store/lajittelu.h"
#include "store/paivatietue.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

using vertailurivit::Rivi;

// A day with a message and two events, and one with an empty message and one event.
const QString tiedosto = u"20240305¶Aamu‡ilta¶08:00†Kokous†1†0†15†PT1H†id1†muistio‡07:00†Herätys†0†0†0††id2†¶\n"
                         "20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†\n"_s;

// Joins four cells of a row with "|", so the 08:00 event becomes "20240305||08:00|Kokous". Rows
// that differ only in a flag, the duration, the identifier or the description look alike here; a
// test that cares about those must compare them another way, as solut does.
QStringList kuvaus(const QList<Rivi> &rivit)
{
    QStringList l;
    for (const Rivi &r : rivit) {
        l << QStringList {r.solu(vertailurivit::Avain).toString(),
            r.solu(vertailurivit::Viesti).toString(),
            r.solu(vertailurivit::Alku).toString(),
            r.solu(vertailurivit::Teksti).toString()}
                 .join(u'|');
    }
    return l;
}

// The expected rows stand in file order, the message row ahead of its date's events and 08:00
// ahead of 07:00, because lueTeksti does not sort.
TEST(Vertailurivit, ReadsTheSameRowsWhateverTheLineEnds)
{
    struct Case {
        const char *name;
        QString rivinvaihto;
    };
    // A lone CR must end a record although a message cell also holds CR for a line break. The two
    // do not clash, since the break is "‡" in the text and turns into CR only while reading.
    const Case cases[] = {{"LF", u"\n"_s}, {"CR LF", u"\r\n"_s}, {"CR", u"\r"_s}};
    const QStringList odotettu = {
        u"20240305|Aamu\rilta||"_s,
        u"20240305||08:00|Kokous"_s,
        u"20240305||07:00|Herätys"_s,
        u"20231201||12:00|Lounas"_s,
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString teksti = tiedosto;
        // The fixture has a real newline only at the end of its records, so this changes the
        // record ends and nothing inside them.
        teksti.replace(u"\n"_s, c.rivinvaihto);
        EXPECT_EQ(kuvaus(vertailurivit::lueTeksti(teksti)), odotettu);
    }
}

// An entry gives a row when its start, text or reminder flag holds anything; one with later
// fields alone (the import's entry that keeps an all-day event's identifier in its description)
// gives none, but rides on its record's first row so that a save keeps it. Empty entries and
// lines give nothing.
TEST(Vertailurivit, AnEntryWithoutStartTextAndReminderGivesNoRow)
{
    // rivit holds the expected rows as kuvaus writes them, and mukana the entries that ride along,
    // one string for each row. An empty string in mukana is a row that carries nothing; an empty
    // list means there is no row at all.
    struct Case {
        const char *name;
        QString tietue;
        QStringList rivit;
        QStringList mukana;
    };
    // In the uid-2 and uid-3 case both entries land on the 09:00 row, joined by "‡", although
    // uid-3 stands after that event in the record: the first row of the record carries them, not
    // the nearest one. With the message "Juhla" present, the message row is the first and carries
    // uid-1.
    const Case cases[] = {
        {"a start", u"20240101¶¶10:00†††††††"_s, {u"20240101||10:00|"_s}, {QString()}},
        {"a text", u"20240101¶¶†Loma††††P2D††"_s, {u"20240101|||Loma"_s}, {QString()}},
        {"a reminder flag", u"20240101¶¶††0†0†0†PT1H†id†"_s, {u"20240101|||"_s}, {QString()}},
        {"minutes, a duration and an identifier alone", u"20240102¶¶†††0†45†PT1H†y†"_s, {}, {}},
        {"a description alone", u"20240102¶¶†††††††vain kuvaus"_s, {}, {}},
        {"an imported message's identifier rides on the message",
            u"20240104¶Juhla¶†††††††uid-1‡09:00†Aamu†0†0†0†PT1H†a†"_s,
            {u"20240104|Juhla||"_s, u"20240104||09:00|Aamu"_s},
            {u"†††††††uid-1"_s, QString()}},
        {"without a message, on the first entry's row",
            u"20240105¶¶†††††††uid-2‡09:00†Aamu†0†0†0†PT1H†a†‡†††††††uid-3‡10:00†Toinen†0†0†0†PT1H†b†"_s,
            {u"20240105||09:00|Aamu"_s, u"20240105||10:00|Toinen"_s},
            {u"†††††††uid-2‡†††††††uid-3"_s, QString()}},
        {"empty entries and lines", u"20240106¶¶10:00†A†0†0†0†PT1H†x†‡‡\n\n20240103"_s, {u"20240106||10:00|A"_s}, {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Rivi> rivit = vertailurivit::lueTeksti(c.tietue);
        EXPECT_EQ(kuvaus(rivit), c.rivit);
        // Compared apart from the cells because kuvaus does not show mukana; losing a carried
        // entry would otherwise go unnoticed.
        QStringList mukana;
        for (const Rivi &r : rivit) {
            mukana << r.mukana;
        }
        EXPECT_EQ(mukana, c.mukana);
    }
}

TEST(Vertailurivit, ReadingTwiceGivesPairsTheFirstUnmarkedAndItalic)
{
    // Four rows read twice give eight. Sorting brings the two copies of a row side by side, which
    // the index arithmetic below relies on.
    QList<Rivi> rivit = vertailurivit::lueTeksti(tiedosto) + vertailurivit::lueTeksti(tiedosto);
    vertailurivit::lajittele(rivit);
    const QList<bool> liput = vertailurivit::merkitseDuplikaatit(rivit);
    // An assertion that stops the test, since the loop below would check the wrong pairs, or
    // nothing, with another row count.
    ASSERT_EQ(rivit.size(), 8);
    // Date order; on a date the event rows come before the message row.
    EXPECT_EQ(kuvaus(rivit),
        (QStringList {u"20231201||12:00|Lounas"_s,
            u"20231201||12:00|Lounas"_s,
            u"20240305||07:00|Herätys"_s,
            u"20240305||07:00|Herätys"_s,
            u"20240305||08:00|Kokous"_s,
            u"20240305||08:00|Kokous"_s,
            u"20240305|Aamu\rilta||"_s,
            u"20240305|Aamu\rilta||"_s}));
    // Even indexes are the first of a pair and odd ones the second. The first gets the flag true,
    // loses its mark and turns italic; the second stays marked, so one copy of each row remains to
    // be saved.
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        SCOPED_TRACE(i);
        const bool ensimmainen = i % 2 == 0;
        EXPECT_EQ(liput[i], ensimmainen);
        EXPECT_EQ(rivit[i].merkitty, !ensimmainen);
        EXPECT_EQ(rivit[i].kursiivi, ensimmainen);
    }
}

TEST(Vertailurivit, DuplicateTestLooksAtTheShownCellsOnly)
{
    // Sorted, the rows are "A" with flag 0, "A" with flag 1 and "a" with flag 1. The first equals
    // the next in its shown cells and is flagged; the second differs from "a" by case, and the
    // last has no row after it.
    QList<Rivi> rivit = vertailurivit::lueTeksti(u"20240101¶¶10:00†A†0†0†0†PT1H†x†\n20240101¶¶10:00†A†1†0†0†PT1H†x†\n20240101¶¶10:00†a†1†0†0†PT1H†x†"_s);
    vertailurivit::lajittele(rivit);
    const QList<bool> liput = vertailurivit::merkitseDuplikaatit(rivit);
    // Differing in the reminder flag only: equal. "a" and "A" differ under the one case-sensitive rule.
    EXPECT_EQ(liput, (QList<bool> {true, false, false}));
}

// A row of the given cells from the date key on.
Rivi rivi(const QStringList &solut)
{
    // The array holds views, not strings, so the strings in solut must live at least until the
    // Rivi is built from them. Cells beyond the given ones stay null views.
    std::array<QStringView, vertailurivit::Soluja> v;
    for (qsizetype i = 0; i < solut.size(); ++i) {
        // There is no bounds check: from Avain to the end there is room for ten cells, and a
        // longer list would write past the array.
        v[std::size_t(vertailurivit::Avain + i)] = solut[i];
    }
    return Rivi(v);
}

// The counterpart of rivi: cell lists that start at Avain, so index 0 is the date key and missing
// cells come back as empty strings. Marks and carried entries are not included.
QList<QStringList> solut(const QList<Rivi> &rivit)
{
    QList<QStringList> l;
    for (const Rivi &r : rivit) {
        QStringList s;
        for (int i = vertailurivit::Avain; i < vertailurivit::Soluja; ++i) {
            s << r.solu(i).toString();
        }
        l << s;
    }
    return l;
}

// Checks lajittele against a slow but plain comparison, so a faster way of comparing the date keys
// must not change the order in any of these cases.
TEST(Vertailurivit, SortIsCellByCellWhateverTheDateKeys)
{
    // The plain rule: cell by cell, UTF-16 code units, case-sensitive.
    const auto ennen = [](const Rivi &a, const Rivi &b) {
        // The first cell that differs decides, and a string that begins another comes before it:
        // "2024" before "202401" before "20240101". Rows alike in all of these cells return false
        // both ways, as a strict weak ordering requires.
        for (int i = vertailurivit::Avain; i < vertailurivit::Soluja; ++i) {
            if (const int ero = QString::compare(a.solu(i).toString(), b.solu(i).toString(), Qt::CaseSensitive); ero != 0) {
                return ero < 0;
            }
        }
        return false;
    };
    struct Case {
        const char *name;
        QList<QStringList> rivit;
    };
    // The keys are chosen to be awkward for a comparison of a fixed number of characters: too
    // short, longer than eight, or with NULs inside, which the _s literals keep because they know
    // their length. By code unit the letters case sorts as A, a, Äa, ä, U+0100, U+FFFF.
    const Case cases[] = {
        {"shorter keys before the longer ones they begin", {{u"20240101"_s}, {u"202401"_s}, {QString()}, {u"2024"_s}, {u"2023"_s}}},
        {"keys equal in eight characters", {{u"20240101b"_s}, {u"20240101"_s, u"z"_s}, {u"20240101a"_s}, {u"20240101"_s}}},
        {"NUL and control characters in keys", {{u"2024\x01"_s}, {u"2024\0\0"_s}, {u"2024"_s, u"x"_s}, {u"2024\0"_s}, {u"2024\0"_s, u"a"_s}}},
        {"case and letters above Latin-1", {{u"\uFFFF"_s}, {u"ä"_s}, {u"a"_s}, {u"Äa"_s}, {u"A"_s}, {u"\u0100"_s}}},
        {"one key: the later cells decide",
            {{u"20240101"_s, u"b"_s},
                {u"20240101"_s, QString(), u"08:00"_s, u"B"_s},
                {u"20240101"_s, u"a"_s},
                {u"20240101"_s, QString(), u"08:00"_s, u"A"_s},
                {u"20240101"_s, QString(), u"07:00"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Rivi> rivit;
        for (const QStringList &s : c.rivit) {
            rivit << rivi(s);
        }
        QList<Rivi> odotettu = rivit;
        // Rows that tie here have the same cells throughout, so their order among themselves
        // cannot show in the comparison through solut.
        std::stable_sort(odotettu.begin(), odotettu.end(), ennen);
        vertailurivit::lajittele(rivit);
        EXPECT_EQ(solut(rivit), solut(odotettu));
    }
}

TEST(Vertailurivit, SettingACellKeepsTheOthers)
{
    // Ten cells, one for each position from Avain to Selitys, none of them empty, so that a
    // shifted or lost neighbour shows up whichever cell is set.
    const QStringList alkuperainen = {u"20240101"_s, u"viesti"_s, u"08:00"_s, u"Teksti"_s, u"1"_s, u"0"_s, u"15"_s, u"PT1H"_s, u"id"_s, u"kuvaus"_s};
    struct Case {
        const char *name;
        vertailurivit::Solu solu;
        QString teksti;
    };
    // Covers both ends and the middle, with texts that grow, shrink or vanish, since a change of
    // length in one cell must not move the borders of the others.
    const Case cases[] = {
        {"the first cell longer", vertailurivit::Avain, u"2024010199"_s},
        {"a middle cell emptied", vertailurivit::Alku, QString()},
        {"a middle cell longer", vertailurivit::Teksti, u"Pidempi teksti"_s},
        {"a message with a line break", vertailurivit::Viesti, u"rivi\rtoinen"_s},
        {"the last cell shorter", vertailurivit::Selitys, u"k"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rivi r = rivi(alkuperainen);
        r.asetaSolu(c.solu, c.teksti);
        QStringList odotettu = alkuperainen;
        // The list starts at Avain while the enumerator counts from the start of the row, hence
        // the subtraction.
        odotettu[c.solu - vertailurivit::Avain] = c.teksti;
        EXPECT_EQ(solut({r}), QList<QStringList> {odotettu});
        // An edited row must also equal one built directly from the same cells; operator== must
        // not depend on how the row came to hold them.
        EXPECT_EQ(r, rivi(odotettu));
    }
}

TEST(Vertailurivit, WeedingAndMarking)
{
    QList<Rivi> rivit = vertailurivit::lueTeksti(QString(tiedosto + u"\n"_s + tiedosto));
    vertailurivit::lajittele(rivit);
    QList<bool> liput = vertailurivit::merkitseDuplikaatit(rivit);
    // Takes out the rows whose merkitty is false and shortens liput along with them. Of eight rows
    // the first of each pair goes, and the four flags left are false because no duplicates remain.
    vertailurivit::poistaMerkitsemattomat(rivit, liput);
    EXPECT_EQ(rivit.size(), 4);
    EXPECT_EQ(liput, QList<bool>(4, false));
    // With the marks cleared by hand and the flags still false, the next call empties both lists:
    // the mark decides what goes, not the flag.
    for (Rivi &r : rivit) {
        r.merkitty = false;
    }
    vertailurivit::poistaMerkitsemattomat(rivit, liput);
    EXPECT_TRUE(rivit.isEmpty());
    EXPECT_TRUE(liput.isEmpty());
}

TEST(Vertailurivit, SavingGoesThroughTheStoreCodec)
{
    // Hides the function rivi inside this test. It sets merkitty, without which muotoile would
    // skip the row, and fills the cells through asetaSolu; the ones it does not name stay empty.
    const auto rivi = [](const QString &avain, const QString &viesti, const QString &alku, const QString &teksti, const QString &kesto = {}) {
        Rivi r;
        r.merkitty = true;
        r.asetaSolu(vertailurivit::Avain, avain);
        r.asetaSolu(vertailurivit::Viesti, viesti);
        r.asetaSolu(vertailurivit::Alku, alku);
        r.asetaSolu(vertailurivit::Teksti, teksti);
        r.asetaSolu(vertailurivit::Kesto, kesto);
        return r;
    };
    struct Case {
        const char *name;
        QList<Rivi> rivit;
        QString odotettu;
    };
    // An entry is written with all eight fields, so seven "†" appear even when most are empty.
    // Separators typed into a cell become blanks; otherwise the text of the first case would read
    // back as a second record dated 20240102.
    const Case cases[] = {
        {"a separator in a cell forges nothing",
            {rivi(u"20240101"_s, QString(), u"10:00"_s, u"A¶20240102¶x‡y†z"_s)},
            u"20240101¶¶10:00†A 20240102 x y z††††††"_s},
        {"a shown line break stays in the message", {rivi(u"20240101"_s, u"Aamu\rilta"_s, QString(), QString())}, u"20240101¶Aamu\\nilta¶"_s},
        {"a key that is no date gives no record", {rivi(u"20241332"_s, u"x"_s, QString(), QString()), rivi(u"abc"_s, u"y"_s, QString(), QString())}, QString()},
        {"an all-day entry with a length is kept", {rivi(u"20240101"_s, QString(), QString(), u"Loma"_s, u"P1D"_s)}, u"20240101¶¶†Loma††††P1D††"_s},
        {"an event without text is kept", {rivi(u"20240101"_s, QString(), u"10:00"_s, QString())}, u"20240101¶¶10:00†††††††"_s},
        {"a row with no cell of an entry is not saved", {rivi(u"20240101"_s, QString(), QString(), QString())}, QString()},
        {"an unmarked row is not saved",
            {[&] {
                // Built in a lambda called on the spot because the helper above gives back marked
                // rows, and this case needs one whose mark is taken off.
                Rivi r = rivi(u"20240101"_s, u"x"_s, QString(), QString());
                r.merkitty = false;
                return r;
            }()},
            QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vertailurivit::muotoile(c.rivit, true), c.odotettu);
    }
}

// Rows read from a store text and saved unchanged give that text back, whatever its entries.
TEST(Vertailurivit, LoadingAndSavingEveryRowGivesTheSameStore)
{
    // varasto serves both as input and as expected output, so each text must already be in the
    // form the store itself writes, without a newline after the last record.
    struct Case {
        const char *name;
        QString varasto;
    };
    const Case cases[] = {
        {"timed events and messages",
            u"20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†\n20240305¶Aamu¶07:00†Herätys†0†0†0††id2†‡08:00†Kokous†1†0†15†PT1H†id1†muistio\\nrivi"_s},
        {"an all-day event of one day: its message and the entry of its identifier", u"20241224¶Jouluaatto¶†††††††6f9619ff-8b86-d011-b42d-00c04fc964ff"_s},
        // Of two identifier entries of one date, which differ only in their last field, the
        // store keeps the first.
        {"two all-day events of one day", u"20241224¶Jouluaatto\\n Kuusi¶†††††††uid-aatto"_s},
        {"an all-day event of several days", u"20240701¶¶†Loma†0†0†0†P14D†uid-loma†"_s},
        {"an event without text", u"20240702¶¶10:00††0†0†0†PT1H†uid-tyhja†"_s},
        {"an entry of a reminder lead alone beside an event", u"20240703¶¶10:00†Uinti†0†0†0†PT1H†u-1†‡†††0†45†PT1H†y†"_s},
        {"two imported messages with the first one's identifier beside an event",
            u"20241225¶Joulu\\n Tapaninpäivän aatto¶08:00†Kirkko†0†0†0†PT1H†k-1†‡†††††††uid-aatto"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Checks that precondition first: if the store would rewrite the text, a later difference
        // would say nothing about the rows.
        ASSERT_EQ(store::lajitteleReturnEroteltuJoukko(c.varasto), c.varasto) << "the store keeps its text in this form";
        QList<Rivi> rivit = vertailurivit::lueTeksti(c.varasto);
        // After sorting, a date's message row follows its events, yet the saved record must again
        // hold the message ahead of the entries, so muotoile cannot just append rows in order.
        vertailurivit::lajittele(rivit);
        // The call is needed for its effect on the marks as well as for its flags. At least one
        // flag must be false, which also fails the case when no rows were read.
        const bool merkittyja = std::ranges::any_of(vertailurivit::merkitseDuplikaatit(rivit), std::logical_not());
        ASSERT_TRUE(merkittyja);
        EXPECT_EQ(vertailurivit::muotoile(rivit, true), c.varasto);
    }
}

// A save into the store changes only the dates whose rows changed, merged with what the store
// got meanwhile.
TEST(Vertailurivit, AStoreSaveChangesOnlyWhatTheRowsChanged)
{
    // pohja is the text the rows were loaded from, oma the text after the user's edits, and nyt
    // the store's records at the time of saving, by date number. An entry counts as changed by the
    // user when oma and pohja differ in it, not when oma and nyt do.
    const QString lounas = u"20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†"_s;
    const QString aamu = u"20240305¶Aamu¶07:00†Herätys†0†0†0††id2†‡08:00†Kokous†1†0†15†PT1H†id1†"_s;
    const QString pohja = lounas + u'\n' + aamu;
    struct Case {
        const char *name;
        QString oma;
        QHash<quint32, QString> nyt;
        QStringList muutokset;
    };
    // In the weeding case pohja has 07:00 and 08:00, oma only 08:00 and the store also 10:00; the
    // result is 08:00 and 10:00. For a date the store has removed, an entry the user left alone is
    // not brought back, while the edited "Lounas ulkona" is.
    const Case cases[] = {
        {"unchanged rows change nothing, whatever the store holds now", pohja, {{20240305, u"20240305¶Muualla¶"_s}}, {}},
        {"a weeded entry goes and a meeting stored meanwhile stays",
            lounas + u"\n20240305¶Aamu¶08:00†Kokous†1†0†15†PT1H†id1†"_s,
            {{20231201, lounas}, {20240305, aamu + u"‡10:00†Palaveri†0†0†0†PT1H†ext-1†"_s}},
            {u"20240305¶Aamu¶08:00†Kokous†1†0†15†PT1H†id1†‡10:00†Palaveri†0†0†0†PT1H†ext-1†"_s}},
        {"a date the user emptied goes", aamu, {{20231201, lounas}, {20240305, aamu}}, {u"20231201"_s}},
        {"a date the store removed meanwhile stays removed",
            u"20231201¶¶12:00†Lounas†0†1†5†PT30M†id3†\n20240305¶Aamu¶07:00†Herätys†0†0†0††id2†"_s,
            {{20231201, lounas}},
            {}},
        {"an entry the store removed comes back when the user changed it",
            u"20231201¶¶12:00†Lounas ulkona†0†1†5†PT30M†id3†\n"_s + aamu,
            {{20240305, aamu}},
            {u"20231201¶¶12:00†Lounas ulkona†0†1†5†PT30M†id3†"_s}},
        {"a day of a second file is added", pohja + u"\n20240401¶Toisesta¶"_s, {{20231201, lounas}, {20240305, aamu}}, {u"20240401¶Toisesta¶"_s}},
        {"the entries of a store record that gives no row stay beside the rows added to its date",
            pohja + u"\n20240402¶Toisesta¶"_s,
            {{20231201, lounas}, {20240305, aamu}, {20240402, u"20240402¶¶†††0†45†PT1H†y†‡†††††††uid-2"_s}},
            {u"20240402¶Toisesta¶†††0†45†PT1H†y†‡†††††††uid-2"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList muutokset;
        // Looks up a date's present record. A null view stands for a date the store no longer has;
        // otherwise the view points into c.nyt, which outlives the call.
        for (const store::PaivaTietue &t : vertailurivit::varastonMuutokset(pohja, c.oma, [&c](quint32 avain) {
                 const auto it = c.nyt.constFind(avain);
                 return it == c.nyt.cend() ? QStringView() : QStringView(*it);
             })) {
            // An empty record is the order to remove its date, so only the key is listed, as with
            // "20231201" for the emptied day.
            muutokset << (t.onTyhja() ? t.avain : t.koodattu());
        }
        EXPECT_EQ(muutokset, c.muutokset);
    }
}

TEST(Vertailurivit, FieldsShowTheCellsOfARow)
{
    EXPECT_EQ(vertailurivit::muutaPaivaykseksi(u"20240305"_s), u"05.03.2024"_s);
    struct Case {
        const char *name;
        QString kesto;
        QString naytetty;
    };
    // Showing does not pad: "PT1H5" appears as "1:5". Typing works differently, as kestoksi takes
    // a single minute digit for tens, so the two functions are not exact inverses.
    const Case cases[] = {
        {"hours and minutes", u"PT1H30"_s, u"1:30"_s},
        {"hours alone", u"PT2H"_s, u"2:00"_s},
        {"zero minutes", u"PT2H00"_s, u"2:00"_s},
        {"no hours", u"PT0H45"_s, u"0:45"_s},
        {"one minute digit as stored", u"PT1H5"_s, u"1:5"_s},
        {"empty", QString(), u":00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vertailurivit::muutaKellonAjaksi(c.kesto), c.naytetty);
    }
    // A stored "\n " is one line break, its blank gone; a message's "‡" (held as CR) another.
    EXPECT_EQ(vertailurivit::erikoismerkitReturneiksi(u"a\\n b\\nc\rd"_s), u"a\nb\nc\nd"_s);
    // Here "\\n" is a backslash and an n, the stored form of a break. CR LF must give one of them,
    // not two, and a lone CR gives one as well, so a break held as CR is saved in the same form as
    // a typed one.
    EXPECT_EQ(vertailurivit::returnitErikoismerkeiksi(u"a\nb\r\nc\rd"_s), u"a\\nb\\nc\\nd"_s);
}

// Hours above 24 and minutes above 60 wrap round, written with two digits each as the store's
// entries sort by their time's text; what gives no time of day keeps the cell as it was.
TEST(Vertailurivit, TypedStartTimeWrapsToATimeOrGivesNothing)
{
    struct Case {
        const char *name;
        QString kirjoitettu;
        std::optional<QString> solu;
    };
    // Hours lose 24 as long as they are above 24, so 49 gives 1 but 48 stops at 24, which is valid
    // only with minutes 00. Minutes above 60 lose 60, so 75 gives 15, while 60 itself stays and is
    // no time. Without a colon two digits are read: "930" is hour 93, and 93 - 72 = 21.
    const Case cases[] = {
        {"hour alone", u"9"_s, u"09:00"_s},
        {"one minute digit is tens", u"9:3"_s, u"09:30"_s},
        {"long minutes cut", u"12:345"_s, u"12:34"_s},
        {"no hours", u":30"_s, u"00:30"_s},
        {"a third part ignored", u"1:2:3"_s, u"01:20"_s},
        {"last minute of the day", u"23:59"_s, u"23:59"_s},
        {"no colon and three digits: hour 93", u"930"_s, u"21:00"_s},
        {"hour 25", u"25:00"_s, u"01:00"_s},
        {"hour 49", u"49:00"_s, u"01:00"_s},
        {"minute 75", u"7:75"_s, u"07:15"_s},
        {"minute 61", u"12:61"_s, u"12:01"_s},
        {"all nines", u"99:99"_s, u"03:39"_s},
        {"the day's end", u"24:00"_s, u"24:00"_s},
        {"hour 48 wraps to the day's end", u"48:00"_s, u"24:00"_s},
        {"a minute past the day's end", u"24:01"_s, std::nullopt},
        {"hour 48 wraps to 24, with minutes", u"48:30"_s, std::nullopt},
        {"minute 60", u"12:60"_s, std::nullopt},
        {"a letter in the hours", u"4a:00"_s, std::nullopt},
        {"letters", u"ab"_s, std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vertailurivit::aloitusajaksi(c.kirjoitettu), c.solu);
    }
}

TEST(Vertailurivit, TypedDurationAndDate)
{
    struct Case {
        const char *name;
        QString kirjoitettu;
        std::optional<QString> solu;
        // False unless a case says otherwise. It separates input that is an error, such as two
        // colons, from input that merely gives no value, such as "0" or an empty field.
        bool virheellinen = false;
    };
    // Hours are not wrapped as start times are, so "90" stays 90 hours. Minutes are cut to two
    // digits, a single digit is tens, and zero minutes are left out: "1:00" gives "PT1H".
    const Case cases[] = {
        {"hours", u"2"_s, u"PT2H"_s},
        {"many hours", u"90"_s, u"PT90H"_s},
        {"a decimal", u"1.5"_s, u"PT1.5H"_s},
        {"zero", u"0"_s, std::nullopt},
        {"hours and minutes", u"1:30"_s, u"PT1H30"_s},
        {"one minute digit is tens", u"1:3"_s, u"PT1H30"_s},
        {"zero minutes", u"1:00"_s, u"PT1H"_s},
        {"a colon at the end", u"1:"_s, u"PT1H"_s},
        {"long minutes cut", u"1:305"_s, u"PT1H30"_s},
        {"no hours", u":30"_s, u"PTH30"_s},
        {"two colons", u"1:30:00"_s, std::nullopt, true},
        {"empty", QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const vertailurivit::KestonMuutos m = vertailurivit::kestoksi(c.kirjoitettu);
        EXPECT_EQ(m.arvo, c.solu);
        EXPECT_EQ(m.virheellinen, c.virheellinen);
    }

    struct PaivaCase {
        const char *name;
        QString kirjoitettu;
        std::optional<QString> avain;
    };
    // Two dots are required, but the year after the second may be missing and then counts as 2000;
    // "24" becomes 2024. Days and months beyond their range carry over: 32 January is 31 + 1, so 1
    // February, and month 13 moves into the next year. Blanks, no-break spaces and a trailing NUL
    // do not spoil a date.
    const PaivaCase paivat[] = {
        {"full year", u"5.3.2024"_s, u"20240305"_s},
        {"short year", u"5.3.24"_s, u"20240305"_s},
        {"typed up to the second dot", u"5.3."_s, u"20000305"_s},
        {"no year", u"5.3"_s, std::nullopt},
        {"a year of five digits", u"5.3.20245"_s, std::nullopt},
        {"letters", u"abc"_s, std::nullopt},
        {"day 32 carries into February", u"32.1.2027"_s, u"20270201"_s},
        {"29 February of a common year is 1 March", u"29.2.2027"_s, u"20270301"_s},
        {"month 13 is January of the next year", u"1.13.2027"_s, u"20280101"_s},
        {"empty", QString(), std::nullopt},
        {"blanks around", u"  1.1.2027 "_s, u"20270101"_s},
        {"no-break spaces of a pasted date", u"1.\u00A01.\u00A02027"_s, u"20270101"_s},
        {"control characters and a replacement character", u"\u0000\uFFFD\u001B"_s, std::nullopt},
        {"a NUL after the date", u"1.1.2027\u0000"_s, u"20270101"_s},
    };
    for (const PaivaCase &c : paivat) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vertailurivit::paivaAvaimeksi(c.kirjoitettu), c.avain);
    }
}

} // namespace
