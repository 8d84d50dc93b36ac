/*
 * Checks the conversions between a stored day record, the table rows of a day and the text fields
 * a user types into. A record is a yyyyMMdd key, a message and a list of entries, so many tests
 * write rows with keraaTiedotKentiltatekstiksi, read them with lueTietue and compare the two
 * sides. Further tests cover the three-way merge yhdistaPaiva and the conflicts ristiriidat
 * reports for the same three days. The rest feed small tables of input and result to the helpers
 * for times, durations, colours and leads. Tests share no rows; the one shared state is the clock,
 * which FixedClock sets and clears.
 */
#include "windows/tapahtumarivit.h"

#include "common/printers.h"
#include "platform/clock.h"
#include "platform/date.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tapahtumarivit;

namespace
{

const QString P = u"\u00B6"_s; // between the parts of a record
const QString M = u"\u2021"_s; // between entries
const QString F = u"\u2020"_s; // between fields

// Fields go in stored order: start, text, two check marks, lead, duration, identifier with colour,
// description. An empty last field still adds its separator, so callers pass QString() to reach
// eight fields.
QString entry(const QStringList &fields)
{
    return fields.join(F);
}

// Fills every column but the description, which stays empty. Expected entries built from such a
// row therefore end in an empty eighth field, and hold "0", "0", "15", "PT1H" in the third to
// sixth.
Rivi row(const QString &time, const QString &text, const QString &id = QString(), const QString &colour = QString())
{
    Rivi r;
    r[AikaSarake] = time;
    r[TekstiSarake] = text;
    r[MuistutusSarake] = u"0"_s;
    r[AaniSarake] = u"0"_s;
    r[EtukateenSarake] = u"15"_s;
    r[KestoSarake] = u"PT1H"_s;
    r[TunnisteSarake] = id;
    r[VariSarake] = colour;
    return r;
}

// Holds the clock at a moment while a test runs.
struct FixedClock {
    explicit FixedClock(const QDateTime &moment)
    {
        // The lambda holds its own copy of the moment, because it is called after the constructor
        // has returned.
        platform::clock::setNow([moment] {
            return moment;
        });
    }
    // Runs also when an ASSERT leaves the test early, so the fixed moment does not reach the next
    // test.
    ~FixedClock()
    {
        platform::clock::setNow({});
    }
};

} // namespace

TEST(Tapahtumarivit, RoundTripKeepsARecordOfItsOwnForm)
{
    const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    // The two entries cover both forms of the seventh field: an identifier alone, and an
    // identifier and a colour joined by a bar. The doubled backslashes put a literal backslash and
    // n in the record, not a line break.
    const QString record = u"20261216"_s + P + u"Muista maito\\ntoinen rivi"_s + P
        + entry({u"08:30"_s, u"Aamupala"_s, u"1"_s, u"0"_s, u"15"_s, u"PT0H45"_s, id, u"kuvaus\\nrivi 2"_s}) + M
        + entry({u"14:00"_s, u"Hammaslääkäri"_s, u"1"_s, u"1"_s, u"30"_s, u"PT1H30"_s, u"abcdefghij|&hFF0000"_s, QString()});
    const Paiva day = lueTietue(record);
    EXPECT_EQ(day.viesti, u"Muista maito\ntoinen rivi"_s);
    // ASSERT rather than EXPECT, since the lines below index the rows and must not run on a
    // shorter list.
    ASSERT_EQ(day.rivit.size(), 2);
    EXPECT_EQ(day.rivit[0][TunnisteSarake], id);
    // The description keeps its escape in the cell, while the message above is decoded to a real
    // line break. The writer has to encode the one and pass the other through for the record to
    // come back unchanged.
    EXPECT_EQ(day.rivit[0][KuvausSarake], u"kuvaus\\nrivi 2"_s);
    EXPECT_EQ(day.rivit[1][TunnisteSarake], u"abcdefghij"_s);
    EXPECT_EQ(day.rivit[1][VariSarake], u"&hFF0000"_s);
    EXPECT_EQ(keraaTiedotKentiltatekstiksi(u"16.12.2026", day.viesti, day.rivit), record);
}

TEST(Tapahtumarivit, WriterSortsRowsByStartTime)
{
    // Given in the order 14:00, 08:30, no time; written as no time, 08:30, 14:00, since an empty
    // start sorts first.
    const QList<Rivi> rows = {row(u"14:00"_s, u"c"_s, u"id-c-123"_s), row(u"08:30"_s, u"b"_s, u"id-b-123"_s), row(QString(), u"a"_s, u"id-a-123"_s)};
    const QString line = keraaTiedotKentiltatekstiksi(u"05.03.2024", QString(), rows);
    const QStringList parts = line.split(P);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], u"20240305"_s);
    // The message part is empty but its separators stay, so the entries are still the third part.
    EXPECT_EQ(parts[1], QString());
    const QStringList entries = parts[2].split(M);
    ASSERT_EQ(entries.size(), 3);
    // With an empty start time the entry begins directly with the field separator.
    EXPECT_TRUE(entries[0].startsWith(F + u"a"_s));
    EXPECT_TRUE(entries[1].startsWith(u"08:30"_s + F + u"b"_s));
    EXPECT_TRUE(entries[2].startsWith(u"14:00"_s + F + u"c"_s));
    for (const QString &e : entries) {
        EXPECT_EQ(e.split(F).size(), 8);
    }
}

TEST(Tapahtumarivit, EqualStartTimesKeepTheirOrder)
{
    // The sort has to be stable: 09:00 moves to the front and the three 10:00 rows keep the order
    // toinen, kolmas, neljäs. A row's text plays no part in its place.
    QList<Rivi> rows = {row(u"10:00"_s, u"toinen"_s), row(u"09:00"_s, u"eka"_s), row(u"10:00"_s, u"kolmas"_s), row(u"10:00"_s, u"neljäs"_s)};
    lajittele(rows);
    EXPECT_EQ(rows[0][TekstiSarake], u"eka"_s);
    EXPECT_EQ(rows[1][TekstiSarake], u"toinen"_s);
    EXPECT_EQ(rows[2][TekstiSarake], u"kolmas"_s);
    EXPECT_EQ(rows[3][TekstiSarake], u"neljäs"_s);
}

// What the day-entry window writes back when the store changed while it was open.
TEST(Tapahtumarivit, TheUsersChangesMergeIntoTheStoredDay)
{
    const Rivi aamu = row(u"08:00"_s, u"Aamu"_s, u"id-aamu-001"_s);
    const Rivi kokous = row(u"10:00"_s, u"Kokous"_s, u"id-kokous-01"_s);
    const Rivi ilta = row(u"18:00"_s, u"Ilta"_s, u"id-ilta-001"_s);
    // Has no identifier, so the merge can pair it with its stored copy only through the contents
    // of its cells.
    const Rivi vanhaTapa = row(u"12:00"_s, u"Ilman tunnistetta"_s);
    // Takes the row by value, so the base row stays as it was and can stand on the other sides of
    // the same case.
    const auto muutettu = [](Rivi r, const QString &teksti) {
        r[TekstiSarake] = teksti;
        return r;
    };
    const auto isolla = [](Rivi r) {
        r[TunnisteSarake] = r[TunnisteSarake].toUpper();
        return r;
    };
    // The merge needs three days: pohja is the common starting point, oma the user's version and
    // nyt what the store holds now. A change is a difference from pohja; without it, a row missing
    // from one side could be either deleted there or added on the other.
    struct Case {
        const char *name;
        Paiva pohja;
        Paiva oma;
        Paiva nyt;
        Paiva odotettu;
    };
    // In the third case the store is empty: the edited morning row comes back, the untouched
    // evening row goes. In the fourth the store's upper-case identifier is the one that survives,
    // as the user changed nothing. In the last, both sides wrote a message over an empty one, so
    // the stored text comes first, then a line break, then the user's.
    const Case cases[] = {
        {"a meeting added outside joins the user's edit, in time order",
            {u"viesti"_s, {aamu, ilta}},
            {u"viesti"_s, {aamu, muutettu(ilta, u"Sauna"_s)}},
            {u"viesti"_s, {aamu, kokous, ilta}},
            {u"viesti"_s, {aamu, kokous, muutettu(ilta, u"Sauna"_s)}}},
        {"a row deleted by the user stays deleted",
            {QString(), {aamu, ilta}},
            {QString(), {ilta}},
            {QString(), {muutettu(aamu, u"Muualla muutettu"_s), ilta}},
            {QString(), {ilta}}},
        {"a row removed outside stays removed unless the user changed it",
            {QString(), {aamu, ilta}},
            {QString(), {muutettu(aamu, u"Oma"_s), ilta}},
            {QString(), {}},
            {QString(), {muutettu(aamu, u"Oma"_s)}}},
        {"identifiers are matched whatever their letter case",
            {QString(), {aamu}},
            {QString(), {aamu}},
            {QString(), {isolla(muutettu(aamu, u"Muualla"_s))}},
            {QString(), {isolla(muutettu(aamu, u"Muualla"_s))}}},
        {"a row without identifier is known by its cells",
            {QString(), {vanhaTapa, ilta}},
            {QString(), {muutettu(vanhaTapa, u"Muutettu"_s), ilta}},
            {QString(), {vanhaTapa}},
            {QString(), {muutettu(vanhaTapa, u"Muutettu"_s)}}},
        {"the message changed outside, the rows by the user", {u"vanha"_s, {aamu}}, {u"vanha"_s, {}}, {u"uusi"_s, {aamu}}, {u"uusi"_s, {}}},
        {"a message imported into the day the user is writing", {QString(), {}}, {u"oma"_s, {}}, {u"Tuotu"_s, {}}, {u"Tuotu\noma"_s, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(yhdistaPaiva(c.pohja, c.oma, c.nyt), c.odotettu);
    }
}

TEST(Tapahtumarivit, MessagesAndEmptyRecords)
{
    struct Case {
        const char *name;
        QString message;
        QList<Rivi> rows;
        QString expected;
    };
    const QString key = u"20261216"_s;
    // An empty day gives no text at all, not a key with two separators. Line breaks alone do count
    // as a message, and a message without rows still ends in the separator that precedes the
    // entries. CR LF must be replaced as a pair, or "a\r\nb" would get two escapes.
    const Case cases[] = {
        {.name = "empty list and message give the empty text", .message = QString(), .rows = {}, .expected = QString()},
        {.name = "two line breaks are a message", .message = u"\n\n"_s, .rows = {}, .expected = key + P + u"\\n\\n"_s + P},
        {.name = "CR LF is one escape", .message = u"a\r\nb"_s, .rows = {}, .expected = key + P + u"a\\nb"_s + P},
        {.name = "a lone CR is an escape", .message = u"a\rb"_s, .rows = {}, .expected = key + P + u"a\\nb"_s + P},
        {.name = "second line with a blank", .message = u"a\n b"_s, .rows = {}, .expected = key + P + u"a\\n b"_s + P},
        {.name = "events without a message",
            .message = QString(),
            .rows = {row(u"09:00"_s, u"x"_s, u"id-1234567"_s)},
            .expected = key + P + P + entry({u"09:00"_s, u"x"_s, u"0"_s, u"0"_s, u"15"_s, u"PT1H"_s, u"id-1234567"_s, QString()})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keraaTiedotKentiltatekstiksi(u"16.12.2026", c.message, c.rows), c.expected);
    }
}

TEST(Tapahtumarivit, MessageEscapesReadBack)
{
    struct Case {
        const char *name;
        QString stored;
        QString message;
    };
    // Reading is not an exact inverse of writing: one blank after an escape is dropped, and a
    // typed backslash followed by n cannot be told from an escape. An entry separator inside the
    // message part is read as a line break and starts no entry.
    const Case cases[] = {
        {"escape", u"a\\nb"_s, u"a\nb"_s},
        {"escape and blank swallow the blank", u"a\\n b"_s, u"a\nb"_s},
        {"typed backslash n becomes a line break", u"C:\\new"_s, u"C:\new"_s},
        {"an entry separator left in a message", u"a"_s + M + u"b"_s, u"a\nb"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lueTietue(QString(u"20261216"_s + P + c.stored + P)).viesti, c.message);
    }
}

TEST(Tapahtumarivit, IdentifierFieldForms)
{
    // field7 is the seventh field as stored, id and colour are the cells it is read into, and
    // written is what the same field holds after the row is saved again.
    struct Case {
        const char *name;
        QString field7;
        QString id;
        QString colour;
        QString written;
    };
    const QString uuid = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;
    // A colour alone is read without a bar but written with one in front, so the saved text
    // differs from the one read while the cells stay the same. Text that fits neither form, such
    // as "abc" or a value with two bars, leaves both cells empty and is then written as an empty
    // field.
    const Case cases[] = {
        {"identifier and colour", uuid + u"|&h00FF00"_s, uuid, u"&h00FF00"_s, uuid + u"|&h00FF00"_s},
        {"colour alone", u"&hFF0000"_s, QString(), u"&hFF0000"_s, u"|&hFF0000"_s},
        {"36-character identifier alone", uuid, uuid, QString(), uuid},
        {"9-character identifier alone", u"123456789"_s, u"123456789"_s, QString(), u"123456789"_s},
        {"short text that is no colour", u"abc"_s, QString(), QString(), QString()},
        {"eight characters that are no colour", u"&hGG0000"_s, QString(), QString(), QString()},
        {"two bars", u"a|b|c"_s, QString(), QString(), QString()},
        {"empty", QString(), QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString record = u"20261216"_s + P + P + entry({u"10:00"_s, u"t"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, c.field7, QString()});
        const Paiva day = lueTietue(record);
        ASSERT_EQ(day.rivit.size(), 1);
        EXPECT_EQ(day.rivit[0][TunnisteSarake], c.id);
        EXPECT_EQ(day.rivit[0][VariSarake], c.colour);
        const QString back = keraaTiedotKentiltatekstiksi(u"16.12.2026", day.viesti, day.rivit);
        // Part 2 holds the entries and field 6 is the seventh, both counted from zero. value()
        // gives an empty string past the end, so a malformed record fails the comparison instead
        // of reading outside the list.
        EXPECT_EQ(back.split(P).value(2).split(F).value(6), c.written);
    }
}

// Reading accepts entries with fewer or more than eight fields; writing gives eight in both cases,
// so an odd entry takes the regular form once it is saved.
TEST(Tapahtumarivit, ShortAndLongEntries)
{
    const Paiva five = lueTietue(QString(u"20261216"_s + P + P + entry({u"10:00"_s, u"t"_s, u"1"_s, u"0"_s, u"5"_s})));
    ASSERT_EQ(five.rivit.size(), 1);
    EXPECT_EQ(five.rivit[0][EtukateenSarake], u"5"_s);
    // Covers the columns from the duration to the last, which a five-field entry does not supply.
    // They have to be empty, not filled with defaults.
    for (int column = KestoSarake; column < Sarakkeita; ++column) {
        EXPECT_EQ(five.rivit[0][size_t(column)], QString()) << column;
    }
    const QString written = keraaTiedotKentiltatekstiksi(u"16.12.2026", five.viesti, five.rivit);
    EXPECT_EQ(written.split(P).value(2).split(F).size(), 8);

    // Fields after the eighth are kept in the description, as the store reads them, so that old
    // text split by a stray separator is not lost.
    const Paiva ten = lueTietue(QString(
        u"20261216"_s + P + P + entry({u"10:00"_s, u"t"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"id-123456"_s, u"kuvaus"_s, u"yhdeksäs"_s, u"kymmenes"_s})));
    ASSERT_EQ(ten.rivit.size(), 1);
    // The eighth, ninth and tenth fields are joined with blanks, so the separators between them do
    // not come back when the row is written.
    EXPECT_EQ(ten.rivit[0][KuvausSarake], u"kuvaus yhdeksäs kymmenes"_s);
    EXPECT_EQ(keraaTiedotKentiltatekstiksi(u"16.12.2026", ten.viesti, ten.rivit).split(P).value(2).split(F).size(), 8);
}

// A day is the same whatever order its rows come in, so that a day the merge gives back as the
// store has it is not written; any field, the message or a row more makes it another day.
TEST(Tapahtumarivit, SameDayWhateverTheOrderOfItsRows)
{
    // Both rows start at 12:00, so sorting by time would not settle their order; the comparison
    // has to cope with either one.
    const Paiva day {u"viesti"_s, {row(u"12:00"_s, u"Lounas"_s), row(u"12:00"_s, u"Kahvi"_s, u"id-123456789"_s)}};
    // Applies the change to a copy of the day and returns it, leaving the original as the other
    // side of each comparison.
    const auto changed = [&day](auto muutos) {
        Paiva p = day;
        muutos(p);
        return p;
    };
    struct Case {
        const char *name;
        Paiva other;
        bool same;
    };
    // In "a row twice" both days have two rows and each row of the changed day is also found in
    // the original. Equal sizes and a one-way search would call them the same, so repeated rows
    // have to be counted.
    const Case cases[] = {
        {"itself", day, true},
        {"rows in another order", Paiva {day.viesti, {day.rivit[1], day.rivit[0]}}, true},
        {"another message", changed([](Paiva &p) {
             p.viesti = u"toinen"_s;
         }),
            false},
        {"a field of a row", changed([](Paiva &p) {
             p.rivit[0][KuvausSarake] = u"kuvaus"_s;
         }),
            false},
        {"a row twice", changed([](Paiva &p) {
             p.rivit[1] = p.rivit[0];
         }),
            false},
        {"a row more", changed([](Paiva &p) {
             p.rivit.append(p.rivit[0]);
         }),
            false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(samaPaiva(day, c.other), c.same);
        // The same pair the other way round, as the answer must not depend on which day is given
        // first.
        EXPECT_EQ(samaPaiva(c.other, day), c.same);
    }
}

TEST(Tapahtumarivit, EntrySeparatorsCount)
{
    // Separators stand between entries and not after them: one entry has none, two have one.
    const QString one = keraaTiedotKentiltatekstiksi(u"16.12.2026", QString(), {row(u"10:00"_s, u"a"_s, u"id-1111111"_s)});
    EXPECT_FALSE(one.contains(M));
    EXPECT_FALSE(one.endsWith(M));
    const QString two
        = keraaTiedotKentiltatekstiksi(u"16.12.2026", QString(), {row(u"10:00"_s, u"a"_s, u"id-1111111"_s), row(u"11:00"_s, u"b"_s, u"id-2222222"_s)});
    EXPECT_EQ(two.count(M), 1);
    // Nothing after the last separator means no rows, not one row of empty cells.
    EXPECT_TRUE(lueTietue(QString(u"20261216"_s + P + u"viesti"_s + P)).rivit.isEmpty());
}

// Separators in typed text would shift the later fields and entries, so the writer replaces them
// with blanks. The second row is there to show that what follows the altered row still lands in
// its own place.
TEST(Tapahtumarivit, SeparatorsTypedIntoFieldsCannotChangeTheRecord)
{
    // The text carries the three separators and a line break, and the identifier carries a bar,
    // which otherwise divides it from the colour.
    Rivi r = row(u"10:00"_s, u"a" + P + u"b"_s + M + u"c"_s + F + u"d\ne"_s, u"id|väärä"_s, u"&hFF0000"_s);
    r[KuvausSarake] = u"k"_s + F + u"u"_s + M + u"v"_s + P + u"a\\nrivi"_s;
    r[EtukateenSarake] = u"1"_s + F + u"5"_s;
    const QString message = u"viesti"_s + P + u"jatkuu"_s + M + F;
    const QString line = keraaTiedotKentiltatekstiksi(u"16.12.2026", message, {r, row(u"11:00"_s, u"toinen"_s, u"id-2222222"_s)});
    const QStringList parts = line.split(P);
    ASSERT_EQ(parts.size(), 3);
    // A line break in the text cell becomes a blank and not an escape, as the text read back below
    // shows.
    EXPECT_FALSE(line.contains(u'\n'));
    const QStringList entries = parts[2].split(M);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].split(F).size(), 8);
    // The bar typed into the identifier has become a blank, so the one bar left marks where the
    // colour starts.
    EXPECT_EQ(entries[0].split(F).value(6), u"id väärä|&hFF0000"_s);

    const Paiva back = lueTietue(line);
    ASSERT_EQ(back.rivit.size(), 2);
    EXPECT_EQ(back.rivit[0][TekstiSarake], u"a b c d e"_s);
    EXPECT_EQ(back.rivit[0][VariSarake], u"&hFF0000"_s);
    EXPECT_EQ(back.rivit[1][TekstiSarake], u"toinen"_s);
    // The two separators at the end of the message turn into two blanks, and these are not
    // trimmed.
    EXPECT_EQ(back.viesti, u"viesti jatkuu  "_s);
}

TEST(Tapahtumarivit, ColourCellThatIsNoColourIsLeftOut)
{
    const Rivi r = row(u"10:00"_s, u"a"_s, u"id-1234567"_s, u"punainen"_s);
    // The entry's tunniste is the whole seventh field, identifier and colour together. With
    // "punainen" rejected as a colour, no bar is added either.
    EXPECT_EQ(merkintaRivista(r).tunniste, u"id-1234567"_s);
    EXPECT_EQ(merkintaTeksti(r), entry({u"10:00"_s, u"a"_s, u"0"_s, u"0"_s, u"15"_s, u"PT1H"_s, u"id-1234567"_s, QString()}));
}

TEST(Tapahtumarivit, DateKeyOfTheDateField)
{
    // The field is read as day, month, year, with or without leading zeros, and the key always has
    // eight digits. A date in another order gives an empty key.
    EXPECT_EQ(paivaAvainKentasta(u"05.03.2024"), u"20240305"_s);
    EXPECT_EQ(paivaAvainKentasta(u"5.3.2024"), u"20240305"_s);
    EXPECT_EQ(paivaAvainKentasta(u"2024-03-05"), QString());
}

TEST(Tapahtumarivit, ColourTexts)
{
    struct Case {
        QString text;
        bool colour;
    };
    // A colour is "&h" in either case and exactly six hexadecimal digits. Four or eight digits, a
    // letter outside A to F or another prefix make it plain text, which matters because the
    // seventh field is sorted into identifier and colour by this form.
    const Case cases[] = {
        {u"&hFF0000"_s, true},
        {u"&hff0000"_s, true},
        {u"&HFF0000"_s, true},
        {u"&h3366Cc"_s, true},
        {QString(), false},
        {u"&hFF00"_s, false},
        {u"&h00FF0000"_s, false},
        {u"&hGG0000"_s, false},
        {u"#FF0000"_s, false},
        {u"0f8fad5b-d9cb-469f-a165-70867728950e"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(OnkoVari(c.text), c.colour);
    }
}

TEST(Tapahtumarivit, LineBreakAndCheckBoxConversions)
{
    EXPECT_EQ(returnitErikoismerkeiksi(u"a\r\nb\rc\nd"), u"a\\nb\\nc\\nd"_s);
    // Here the blank after an escape is kept, unlike when lueTietue reads a message.
    EXPECT_EQ(erikoismerkitReturneiksi(u"a\\nb\\n c"), u"a\nb\n c"_s);
    EXPECT_EQ(arvoNumeroksi(true), u"1"_s);
    EXPECT_EQ(arvoNumeroksi(false), u"0"_s);
    // Of these texts only "1" counts as checked; the word "true" does not.
    EXPECT_TRUE(arvoTotuusarvoksi(u"1"));
    EXPECT_FALSE(arvoTotuusarvoksi(u"0"));
    EXPECT_FALSE(arvoTotuusarvoksi(u""));
    EXPECT_FALSE(arvoTotuusarvoksi(u"true"));
}

TEST(Tapahtumarivit, TimeAndDurationCells)
{
    EXPECT_EQ(aikaSolu(u"9", u"5"), u"09:05"_s);
    EXPECT_EQ(aikaSolu(u"", u""), u"00:00"_s);
    EXPECT_EQ(aikaSolu(u"14", u"30"), u"14:30"_s);
    // Minutes are written as two digits after the H, and zero or empty minutes are left out, so
    // "1" and "0" give "PT1H". Empty hours are written as 0.
    EXPECT_EQ(kestoSolu(u"1", u"30"), u"PT1H30"_s);
    EXPECT_EQ(kestoSolu(u"1", u"0"), u"PT1H"_s);
    EXPECT_EQ(kestoSolu(u"1", u""), u"PT1H"_s);
    EXPECT_EQ(kestoSolu(u"2", u"5"), u"PT2H05"_s);
    EXPECT_EQ(kestoSolu(u"", u"45"), u"PT0H45"_s);

    EXPECT_EQ(aikaKentiksi(u"07:45"), (Kentat {u"07"_s, u"45"_s}));
    // Without a colon nothing is split: the whole text goes to the hours and the minutes stay
    // empty.
    EXPECT_EQ(aikaKentiksi(u"0745"), (Kentat {u"0745"_s, QString()}));
    EXPECT_EQ(kestoKentiksi(u"PT2H05"), (Kentat {u"2"_s, u"05"_s}));
    EXPECT_EQ(kestoKentiksi(u"PT2H"), (Kentat {u"2"_s, u"00"_s}));
    // Missing hours stay empty, while missing minutes are read as "00", as in the line below,
    // where the H is absent too.
    EXPECT_EQ(kestoKentiksi(u"PTH45"), (Kentat {QString(), u"45"_s}));
    EXPECT_EQ(kestoKentiksi(u"PT3"), (Kentat {u"3"_s, u"00"_s}));
    // An imported duration's trailing "M".
    EXPECT_EQ(kestoKentiksi(u"PT1H30M"), (Kentat {u"1"_s, u"30"_s}));
    // A single minute digit is returned as it stands, without a leading zero.
    EXPECT_EQ(kestoKentiksi(u"PT0H5M"), (Kentat {u"0"_s, u"5"_s}));
}

TEST(Tapahtumarivit, LeavingTheTimeFields)
{
    struct Case {
        QString typed;
        QString hours;
        QString minutes;
    };
    // The same typed text is put through both the hour and the minute rule. Hours lose a leading
    // zero and minutes gain one; a value past the range becomes zero, so 24 is 0 as an hour but
    // stays 24 as a minute. An empty field also becomes zero.
    const Case cases[] = {
        {u"07"_s, u"7"_s, u"07"_s},
        {u"7"_s, u"7"_s, u"07"_s},
        {u"24"_s, u"0"_s, u"24"_s},
        {u"60"_s, u"0"_s, u"00"_s},
        {QString(), u"0"_s, u"00"_s},
        {u"12"_s, u"12"_s, u"12"_s},
        {u"05"_s, u"5"_s, u"05"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(tunnitNormaaliksi(c.typed), c.hours);
        EXPECT_EQ(minuutitNormaaliksi(c.typed), c.minutes);
    }
}

TEST(Tapahtumarivit, ArrowSteps)
{
    // Hours wrap between 23 and 0, an empty field counts as 0, and the result has no leading zero.
    EXPECT_EQ(tuntiAskel(u"23", true), u"0"_s);
    EXPECT_EQ(tuntiAskel(u"0", false), u"23"_s);
    EXPECT_EQ(tuntiAskel(u"", false), u"23"_s);
    EXPECT_EQ(tuntiAskel(u"07", true), u"8"_s);

    struct Case {
        const char *name;
        QString from;
        bool up;
        int step;
        QString expected;
    };
    // Minutes wrap within the hour and carry nothing into the hours: 57 + 5 = 62 gives 02, and 3 -
    // 5 = -2 gives 58. The result has two digits even when the field held one.
    const Case cases[] = {
        {"up from 59", u"59"_s, true, 1, u"00"_s},
        {"down from 00", u"00"_s, false, 1, u"59"_s},
        {"up from empty", QString(), true, 1, u"01"_s},
        {"shift up from 57", u"57"_s, true, 5, u"02"_s},
        {"shift up from 55", u"55"_s, true, 5, u"00"_s},
        {"shift down from 03", u"03"_s, false, 5, u"58"_s},
        {"shift down from 05", u"05"_s, false, 5, u"00"_s},
        {"up from 9", u"9"_s, true, 1, u"10"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(minuuttiAskel(c.from, c.up, c.step), c.expected);
    }
}

TEST(Tapahtumarivit, EndMoment)
{
    // The date has to be a day February lacks, or the February check would prove nothing about the
    // current day. The object needs a name, since an unnamed one would release the clock at the
    // end of the statement.
    FixedClock clock(QDateTime(QDate(2026, 1, 31), QTime(12, 0)));
    // 23:30 plus 1:45 is 25:15, so the end falls at 01:15 on the next day.
    EXPECT_EQ(AnnaLoppuAika(u"16.12.2026", u"23", u"30", u"1", u"45"), u"17.12.2026 01:15"_s);
    // Called on the 31st of a month: February gets its own day, not the 31st carried over.
    EXPECT_EQ(AnnaLoppuAika(u"28.2.2027", u"10", u"00", u"0", u"30"), u"28.2.2027 10:30"_s);
    EXPECT_EQ(AnnaLoppuAika(u"31.12.2026", u"23", u"00", u"2", u"00"), u"1.1.2027 01:00"_s);
    // A date in another form gives an empty text, not a moment worked out from the clock.
    EXPECT_EQ(AnnaLoppuAika(u"2026-12-16", u"10", u"00", u"1", u"00"), QString());
}

TEST(Tapahtumarivit, MovedEntry)
{
    // Each cell gets a value different from the defaults of row(), so a cell lost in the move
    // would show in the expected record.
    Rivi r = row(u"14:30"_s, u"Hammaslääkäri"_s, u"id-1234567"_s, u"&h3366CC"_s);
    r[MuistutusSarake] = u"1"_s;
    r[AaniSarake] = u"1"_s;
    r[EtukateenSarake] = u"30"_s;
    r[KestoSarake] = u"PT1H30"_s;
    r[KuvausSarake] = u"eka\\ntoka"_s;
    // Date and start come from the target moment, so 14:30 becomes 09:05; the other cells go along
    // unchanged. The message part is empty, as the row brings none with it.
    const store::PaivaTietue moved = siirrettyTietue(r, platform::Date(2025, 3, 7, 9, 5));
    EXPECT_EQ(moved.koodattu(),
        u"20250307"_s + P + P + entry({u"09:05"_s, u"Hammaslääkäri"_s, u"1"_s, u"1"_s, u"30"_s, u"PT1H30"_s, u"id-1234567|&h3366CC"_s, u"eka\\ntoka"_s}));
    r[VariSarake].clear();
    // With the colour cleared, the identifier stands alone, with no bar after it.
    EXPECT_EQ(siirrettyTietue(r, platform::Date(2025, 3, 7, 9, 5)).tapahtumat.value(0).tunniste, u"id-1234567"_s);
}

TEST(Tapahtumarivit, NextColourName)
{
    struct Case {
        QString name;
        QString next;
    };
    // Only a number from 1 up after the last hyphen is a counter and is raised. "Vihreä-0" and
    // "Tumma-sininen" have none, so they get "-1" added, and 9 goes on to 10 as a number, not as a
    // digit.
    const Case cases[] = {
        {u"Punainen"_s, u"Punainen-1"_s},
        {u"Punainen-3"_s, u"Punainen-4"_s},
        {u"Punainen-1"_s, u"Punainen-2"_s},
        {u"Vihreä-0"_s, u"Vihreä-0-1"_s},
        {u"Tumma-sininen"_s, u"Tumma-sininen-1"_s},
        {u"Tumma-sininen-9"_s, u"Tumma-sininen-10"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(seuraavaVarinNimi(c.name), c.next);
    }
}

// A negative lead means a reminder after the start. The field shows the number without its sign
// and a flag beside it, and the two functions must undo each other: "-60" becomes "60" with the
// flag set, and then "-60" again.
TEST(Tapahtumarivit, ALeadAfterTheStartIsShownWithoutItsSign)
{
    struct Case {
        const char *name;
        QString solu;
        Etukateen kentta;
        QString takaisin;
    };
    // A lone minus has no number to take a sign from, so it stays in the field as typed with the
    // flag off.
    const Case cases[] = {
        {"before the start", u"15"_s, {u"15"_s, false}, u"15"_s},
        {"at the start", u"0"_s, {u"0"_s, false}, u"0"_s},
        {"an hour after the start", u"-60"_s, {u"60"_s, true}, u"-60"_s},
        {"no lead", QString(), {QString(), false}, QString()},
        {"a minus without a number", u"-"_s, {u"-"_s, false}, u"-"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(etukateenKentalle(c.solu), c.kentta);
        EXPECT_EQ(etukateenSoluksi(c.kentta), c.takaisin);
    }
    // Typed after the start: a number keeps the sign, nothing or 0 is no lead after the start.
    EXPECT_EQ(etukateenSoluksi({u"30"_s, true}), u"-30"_s);
    // The flag adds no sign to zero or to an empty field, so "-0" and a lone "-" are never made
    // here.
    EXPECT_EQ(etukateenSoluksi({u"0"_s, true}), u"0"_s);
    EXPECT_EQ(etukateenSoluksi({QString(), true}), QString());
}

// An event the user changed and the other deleted is a conflict of the whole event, asked about as
// a cell both changed is: the merge would bring it back as the user's. One the user left as it was
// goes with the deletion, and an identifier the other holds twice is no deletion.
TEST(Tapahtumarivit, AnEventTheOtherDeletedIsAskedAboutWhereTheUserChangedIt)
{
    const Rivi palaveri = row(u"10:00"_s, u"Palaveri"_s, u"id-palaveri-1"_s);
    const Rivi kahvi = row(u"14:00"_s, u"Kahvi"_s, u"id-kahvi-0001"_s);
    Rivi oma = palaveri;
    oma[TekstiSarake] = u"Palaveri OMA"_s;
    // Changes the start where the user changed the text. Different cells of one event merge
    // without a question, so this case expects no conflict.
    Rivi toisenMuutos = palaveri;
    toisenMuutos[AikaSarake] = u"12:00"_s;
    // Shares its identifier with the row above, so the store holds two rows under it and neither
    // can be taken as the one the user edited.
    Rivi toisenKopio = palaveri;
    toisenKopio[KuvausSarake] = u"kopio"_s;
    struct Case {
        const char *name;
        QList<Rivi> omat;
        QList<Rivi> nyt;
        QList<RistiriitaSolu> odotettu;
    };
    // A deletion is reported with the event's identifier and the marker poistettu in place of a
    // column. It takes both a change by the user and the absence of the identifier from the store.
    const Case cases[] = {
        {"changed here, deleted there", {oma, kahvi}, {kahvi}, {{u"id-palaveri-1"_s, RistiriitaSolu::poistettu}}},
        {"left here, deleted there", {palaveri, kahvi}, {kahvi}, {}},
        {"deleted here and there", {kahvi}, {kahvi}, {}},
        {"changed here, another field there", {oma, kahvi}, {toisenMuutos, kahvi}, {}},
        {"changed here, held twice there", {oma, kahvi}, {toisenMuutos, toisenKopio, kahvi}, {}},
    };
    const Paiva pohja {QString(), {palaveri, kahvi}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tapahtumarivit::ristiriidat(pohja, {QString(), c.omat}, {QString(), c.nyt}), c.odotettu);
    }

    const Paiva omaPaiva {QString(), {oma, kahvi}};
    const Paiva nyt {QString(), {kahvi}};
    const RistiriitaSolu poisto {u"id-palaveri-1"_s, RistiriitaSolu::poistettu};
    // A deleted event cannot be combined from both sides as some columns can; the answer has to
    // pick one.
    EXPECT_FALSE(yhdistyy(poisto.sarake));
    // The label is made from the user's row, because the stored day no longer has the event; hence
    // the edited text "Palaveri OMA" in it.
    const ::Ristiriita naytetty = naytettavaRistiriita(poisto, omaPaiva, nyt);
    EXPECT_EQ(naytetty.tietue, u"Tapahtuma ”10:00 Palaveri OMA”"_s);
    EXPECT_EQ(naytetty.kentta, u"koko tapahtuma"_s);
    EXPECT_EQ(naytetty.oma, u"muutettu"_s);
    EXPECT_EQ(naytetty.toisen, u"poistettu"_s);
    // Stored as the user has it, the event comes back; the answer to keep the other's keeps it
    // deleted.
    EXPECT_EQ(yhdistaPaiva(pohja, omaPaiva, nyt).rivit, (QList<Rivi> {oma, kahvi}));
    // A copy, so that the answer does not alter the user's day used above.
    Paiva vastattu = omaPaiva;
    // Must come before the next two checks: it changes the user's day so that the deletion no
    // longer counts as a conflict and the merge leaves the event out.
    otaToisen(vastattu, nyt, poisto);
    EXPECT_EQ(tapahtumarivit::ristiriidat(pohja, vastattu, nyt), QList<RistiriitaSolu>());
    EXPECT_EQ(yhdistaPaiva(pohja, vastattu, nyt).rivit, QList<Rivi> {kahvi});
}
