/*
 * Checks three-way merging, where a base, the user's copy and the store's present state give one
 * outcome: a side that differs from the base has changed, and the user's change wins or stands
 * beside the store's. The tests climb from lists of keyed items through single values, one-line
 * texts and texts of several lines to whole entries and day records. Each test walks a table of
 * cases and puts the row's name into failure messages. One of them works on a live QTextDocument,
 * where just the other side's added lines go in.
 */
#include "store/yhdistys.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// Items "key=value"; the key is the part before "=".
QString avain(const QString &alkio)
{
    // "a=1" and "a=2" share the key "a", so they count as one item with two values and not as two
    // items.
    return alkio.section(u'=', 0, 0);
}

QStringList lista(const QString &teksti)
{
    // Splitting an empty string would give a list with one empty item, so an empty case needs its
    // own branch to mean no items.
    return teksti.isEmpty() ? QStringList() : teksti.split(u' ');
}

// A three-way merge: the base both started from, the user's copy, the store now, and the outcome.
struct Case {
    const char *name;
    QString pohja;
    QString oma;
    QString nyt;
    QString odotettu;
};

} // namespace

TEST(Yhdistys, ItemsByKeyAgainstTheBase)
{
    // The rows fix the order as well as the content. With base "a b c", user "a c" and store "a b
    // s t c", the additions s and t stand after b, which the user removed, so they go after a: "a
    // s t c". Repeated keys pair by position: of base "a=1 a=2", the store changed the first to 4
    // and the user the second to 3, giving "a=4 a=3". A key both sides added with different values
    // has no base to decide by, so both stay, the store's first.
    const Case cases[] = {
        {"nothing changed anywhere", u"a=1 b=1"_s, u"a=1 b=1"_s, u"a=1 b=1"_s, u"a=1 b=1"_s},
        {"the store added one", u"a=1"_s, u"a=1"_s, u"a=1 b=1"_s, u"a=1 b=1"_s},
        {"the user added one beside the store's", u"a=1"_s, u"a=1 u=1"_s, u"a=1 s=1"_s, u"a=1 s=1 u=1"_s},
        {"the store changed one the user left", u"a=1 b=1"_s, u"a=1 b=1"_s, u"a=2 b=1"_s, u"a=2 b=1"_s},
        {"the user changed one", u"a=1 b=1"_s, u"a=1 b=2"_s, u"a=1 b=1"_s, u"a=1 b=2"_s},
        {"both changed one: the user's", u"a=1"_s, u"a=2"_s, u"a=3"_s, u"a=2"_s},
        {"the user removed one", u"a=1 b=1"_s, u"b=1"_s, u"a=1 b=1"_s, u"b=1"_s},
        {"the user removed one the store changed", u"a=1 b=1"_s, u"b=1"_s, u"a=2 b=1"_s, u"b=1"_s},
        {"the store removed one the user left", u"a=1 b=1"_s, u"a=1 b=1"_s, u"b=1"_s, u"b=1"_s},
        {"the store removed one the user changed", u"a=1 b=1"_s, u"a=2 b=1"_s, u"b=1"_s, u"a=2 b=1"_s},
        {"both removed one", u"a=1 b=1"_s, u"b=1"_s, u"b=1"_s, u"b=1"_s},
        {"both added the same", QString(), u"a=1"_s, u"a=1"_s, u"a=1"_s},
        {"both added one key, not the same", QString(), u"a=1"_s, u"a=2"_s, u"a=2 a=1"_s},
        {"the store emptied, the user added", u"a=1 b=1"_s, u"a=1 b=1 c=1"_s, QString(), u"c=1"_s},
        {"the user's order", u"a=1 b=1 c=1"_s, u"c=1 a=1 b=1"_s, u"a=1 b=1 c=1"_s, u"c=1 a=1 b=1"_s},
        {"a store addition follows its neighbour", u"a=1 b=1 c=1"_s, u"c=1 a=1 b=1"_s, u"a=1 s=1 b=1 c=1"_s, u"c=1 a=1 s=1 b=1"_s},
        {"a store addition at the start", u"a=1 b=1"_s, u"a=1 b=1"_s, u"s=1 a=1 b=1"_s, u"s=1 a=1 b=1"_s},
        {"a neighbour the user removed: the one before it", u"a=1 b=1 c=1"_s, u"a=1 c=1"_s, u"a=1 b=1 s=1 t=1 c=1"_s, u"a=1 s=1 t=1 c=1"_s},
        {"repeated keys are matched in order", u"a=1 a=2"_s, u"a=1 a=3"_s, u"a=4 a=2"_s, u"a=4 a=3"_s},
        {"a repeat removed by the user", u"a=1 a=1"_s, u"a=1"_s, u"a=1 a=1"_s, u"a=1"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::yhdistaMuutokset(lista(c.pohja), lista(c.oma), lista(c.nyt), avain), lista(c.odotettu));
    }
}

TEST(Yhdistys, ASingleValueIsTheUsersOnlyWhenTheUserChangedIt)
{
    // Emptying counts as a change like any other: base "x", user empty and store "y" give an empty
    // value.
    const Case cases[] = {
        {"unchanged", u"x"_s, u"x"_s, u"x"_s, u"x"_s},
        {"the store's change", u"x"_s, u"x"_s, u"y"_s, u"y"_s},
        {"the user's change", u"x"_s, u"z"_s, u"x"_s, u"z"_s},
        {"both changed", u"x"_s, u"z"_s, u"y"_s, u"z"_s},
        {"the user emptied it", u"x"_s, QString(), u"y"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::yhdistaArvo(c.pohja, c.oma, c.nyt), c.odotettu);
    }
}

// A one-line text both changed keeps both values, the user's first; where one side alone changed
// it, or both to the same, or one emptied it, one value stands as yhdistaArvo takes it.
TEST(Yhdistys, AOneLineTextBothChangedKeepsBothValues)
{
    // The flag tells whether the outcome joins two values with " / ". Joining needs both sides to
    // have changed the text to different, non-empty values. An emptied side gives way to the
    // other's new text, so "Testi", empty and "Toisen" give "Toisen", where yhdistaArvo would
    // leave the field empty.
    const struct {
        Case c;
        bool molemmat;
    } cases[] = {
        {{"unchanged", u"Testi"_s, u"Testi"_s, u"Testi"_s, u"Testi"_s}, false},
        {{"only the other changed it", u"Testi"_s, u"Testi"_s, u"Toisen"_s, u"Toisen"_s}, false},
        {{"only the user changed it", u"Testi"_s, u"Testi OMA"_s, u"Testi"_s, u"Testi OMA"_s}, false},
        {{"both to the same", u"Testi"_s, u"Sama"_s, u"Sama"_s, u"Sama"_s}, false},
        {{"both added words", u"Testi"_s, u"Testi TULOS"_s, u"Testi PUDOTUS"_s, u"Testi TULOS / Testi PUDOTUS"_s}, true},
        {{"into an empty field", QString(), u"oma"_s, u"toisen"_s, u"oma / toisen"_s}, true},
        {{"the user emptied it, the other changed it", u"Testi"_s, QString(), u"Toisen"_s, u"Toisen"_s}, false},
        {{"the other emptied it, the user changed it", u"Testi"_s, u"Oma"_s, QString(), u"Oma"_s}, false},
        {{"the user emptied it alone", u"Testi"_s, QString(), u"Testi"_s, QString()}, false},
    };
    for (const auto &[c, molemmat] : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::yhdistaKentta(c.pohja, c.oma, c.nyt), c.odotettu);
        // The query must agree with the merge: true in just those rows where yhdistaKentta joins
        // the two values.
        EXPECT_EQ(store::kentatYhdistetaan(c.pohja, c.oma, c.nyt), molemmat);
    }
}

TEST(Yhdistys, ATextChangedOnBothSidesKeepsTheLinesOfBoth)
{
    // A changed line acts as the old one removed and a new one added. In the last row the base
    // lines are "a", "" and "b"; the store adds "" and "d", the user adds "c", and the result ends
    // with the store's lines before the user's. Where the user emptied the text "a" and the store
    // made it "a\nb", the removal of "a" holds and "b" alone remains.
    const Case cases[] = {
        {"only the user changed it", u"a\nb"_s, u"a\nB"_s, u"a\nb"_s, u"a\nB"_s},
        {"only the store changed it", u"a\nb"_s, u"a\nb"_s, u"b\na"_s, u"b\na"_s},
        {"both to the same", u"a"_s, u"b"_s, u"b"_s, u"b"_s},
        {"a line added by the store before the user's edit", u"orig"_s, u"orig muutettu"_s, u"Tuotu\norig"_s, u"Tuotu\norig muutettu"_s},
        {"both wrote a message into an empty day", QString(), u"oma"_s, u"tuotu"_s, u"tuotu\noma"_s},
        {"the user emptied it, the store added a line", u"a"_s, QString(), u"a\nb"_s, u"b"_s},
        {"empty lines are lines", u"a\n\nb"_s, u"a\n\nb\nc"_s, u"a\n\nb\n\nd"_s, u"a\n\nb\n\nd\nc"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::yhdistaTeksti(c.pohja, c.oma, c.nyt), c.odotettu);
    }
}

TEST(Yhdistys, TheLinesTheOtherAdded)
{
    struct Lisatyt {
        const char *name;
        QString pohja, oma, nyt;
        QStringList lisatyt;
    };
    // The result holds lines that are in the store's text but in neither the base nor the user's
    // copy. The user's own additions, such as "x", never appear in it, and a changed line gives
    // only its new wording: "b" turned into "B" gives "B".
    const Lisatyt cases[] = {
        {"nothing changed", u"a\nb"_s, u"a\nb"_s, u"a\nb"_s, {}},
        {"a line added", u"a"_s, u"a\nx"_s, u"a\nc"_s, {u"c"_s}},
        {"a line the other changed comes as its new text", u"a\nb"_s, u"a\nb\nx"_s, u"a\nB"_s, {u"B"_s}},
        {"a line the user also added is not repeated", u"a"_s, u"a\nc"_s, u"a\nc"_s, {}},
        {"into an empty note", QString(), u"x"_s, u"c\nd"_s, {u"c"_s, u"d"_s}},
    };
    for (const Lisatyt &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::toisenLisaamat(c.pohja, c.oma, c.nyt), c.lisatyt);
    }
}

// Two windows of one memo, or a window and another program, each added words to one line: the
// user's styled text stays as it is, and the other's line follows it.
TEST(Yhdistys, TheUsersDocumentTakesInTheLinesTheOtherAdded)
{
    // Only additions reach the document. A line the other side removed stays in the user's text,
    // as the third row shows. In the last row the document is empty, and "d" must go in without an
    // empty line before it, while "a", which the user deleted, must not return.
    const Case cases[] = {
        {"both added words to one line", u"Muistio"_s, u"Muistio muistiosana"_s, u"Muistio tulossana"_s, u"Muistio muistiosana\nMuistio tulossana"_s},
        {"the other changed nothing", u"a\nb"_s, u"a\nb\nc"_s, u"a\nb"_s, u"a\nb\nc"_s},
        {"the other removed a line the user left", u"a\nb"_s, u"a\nb\nc"_s, u"a"_s, u"a\nb\nc"_s},
        {"into an emptied text", u"a"_s, QString(), u"a\nd"_s, u"d"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument oma;
        QTextCursor kursori(&oma);
        QTextCharFormat lihava;
        lihava.setFontWeight(QFont::Bold);
        // Inserted before the signal is connected, so that this edit is not counted among the
        // changes below.
        kursori.insertText(c.oma, lihava);
        // The lines come as one change, which a text area that shows the text lays out once.
        int muutoksia = 0;
        QObject::connect(&oma, &QTextDocument::contentsChange, [&muutoksia] {
            ++muutoksia;
        });
        // The document stands first here, in place of the user's copy, followed by the base and
        // the store's text. The return value must be true exactly when the document's text was
        // changed.
        EXPECT_EQ(store::lisaaToisenRivit(oma, c.pohja, c.nyt), c.odotettu != c.oma);
        // Zero is allowed too, for the rows in which nothing is added.
        EXPECT_LE(muutoksia, 1);
        EXPECT_EQ(oma.toPlainText(), c.odotettu);
        if (!c.oma.isEmpty()) {
            QTextCursor alku(&oma);
            // charFormat() describes the character before the cursor, so position 1 reads the
            // user's first character. An empty user text has no such character, hence the
            // condition.
            alku.setPosition(1);
            EXPECT_EQ(alku.charFormat().fontWeight(), QFont::Bold) << "the user's text keeps its style";
        }
    }
}

// An event entry both changed, as another program and the program change one file: each field as
// the side that changed it left it; where both changed its text, both texts, the user's first; its
// description by lines; any other field both changed, the user's.
TEST(Yhdistys, AnEntryBothChangedKeepsEachSidesFields)
{
    const store::TapahtumaMerkinta pohja {
        .alkuaika = u"10:00"_s, .teksti = u"Palaveri"_s, .muistutus = u"0"_s, .kesto = u"PT1H"_s, .tunniste = u"id-palaveri"_s, .kuvaus = u"asialista"_s};
    struct Case {
        const char *name;
        // Each function edits a fresh copy of the base entry, so a field it doesn't name must come
        // out of the merge as the base has it.
        std::function<void(store::TapahtumaMerkinta &)> oma, toisen, odotettu;
    };
    // The order differs by field when both sides wrote: the one-line text puts the user's value
    // first, while the description puts the store's added line before the user's. A start time
    // can't hold two values, so 11:00 from the user beats 12:00.
    const Case cases[] = {
        {"the time in one, the text in the other",
            [](auto &m) {
                m.alkuaika = u"11:00"_s;
            },
            [](auto &m) {
                m.teksti = u"Palaveri B"_s;
            },
            [](auto &m) {
                m.alkuaika = u"11:00"_s;
                m.teksti = u"Palaveri B"_s;
            }},
        {"the text in both",
            [](auto &m) {
                m.teksti = u"Palaveri OMA"_s;
            },
            [](auto &m) {
                m.teksti = u"Palaveri TOINEN"_s;
            },
            [](auto &m) {
                m.teksti = u"Palaveri OMA / Palaveri TOINEN"_s;
            }},
        {"a line of the description in each",
            [](auto &m) {
                m.kuvaus = u"asialista\noma"_s;
            },
            [](auto &m) {
                m.kuvaus = u"asialista\ntoinen"_s;
            },
            [](auto &m) {
                m.kuvaus = u"asialista\ntoinen\noma"_s;
            }},
        {"the time in both",
            [](auto &m) {
                m.alkuaika = u"11:00"_s;
            },
            [](auto &m) {
                m.alkuaika = u"12:00"_s;
            },
            [](auto &m) {
                m.alkuaika = u"11:00"_s;
            }},
        {"the reminder in one, the duration in the other",
            [](auto &m) {
                m.muistutus = u"1"_s;
            },
            [](auto &m) {
                m.kesto = u"PT2H"_s;
            },
            [](auto &m) {
                m.muistutus = u"1"_s;
                m.kesto = u"PT2H"_s;
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store::TapahtumaMerkinta oma = pohja, nyt = pohja, odotettu = pohja;
        c.oma(oma);
        c.toisen(nyt);
        c.odotettu(odotettu);
        EXPECT_EQ(store::yhdistaMerkinta(pohja, oma, nyt), odotettu);
        // Wraps the entry in a day beside a second one that neither side touches. The same edits
        // must then give the same entry through the day merge, and the neighbour must come through
        // unchanged.
        const auto paiva = [](const store::TapahtumaMerkinta &m) {
            return store::PaivaTietue {
                u"20261221"_s, QString(), {m, store::TapahtumaMerkinta {.alkuaika = u"14:00"_s, .teksti = u"Kahvi"_s, .tunniste = u"id-kahvi"_s}}};
        };
        EXPECT_EQ(store::yhdistaTietue(paiva(pohja), paiva(oma), paiva(nyt)), paiva(odotettu));
    }
}

TEST(Yhdistys, DayRecordsMatchEntriesByIdentifier)
{
    // Fields not given here stay at their defaults, so the entries in the table differ only in
    // time, text and identifier.
    const auto merkinta = [](const QString &aika, const QString &teksti, const QString &tunniste) {
        return store::TapahtumaMerkinta {.alkuaika = aika, .teksti = teksti, .tunniste = tunniste};
    };
    const auto tietue = [](const QList<store::TapahtumaMerkinta> &tapahtumat) {
        return store::PaivaTietue {u"20261221"_s, QString(), tapahtumat};
    };
    struct Case {
        const char *name;
        QList<store::TapahtumaMerkinta> pohja;
        QList<store::TapahtumaMerkinta> oma;
        QList<store::TapahtumaMerkinta> nyt;
        QList<store::TapahtumaMerkinta> odotettu;
    };
    // Where an entry has no usable identifier, its fields are its identity. In the fourth case the
    // user turned "A" into "A2" and the store removed "B", so "A" goes, "A2" comes in and "B" is
    // gone, leaving one entry. In the letter-case row the user changed nothing, so the store's
    // spelling of the identifier is taken along with its time and text. The imported entry carries
    // its identifier in the description, with no time or text, and precedes the user's addition.
    const Case cases[] = {
        // One entry, which both changed: the user's colour, the other's time.
        {"a colour is no part of the identifier",
            {merkinta(u"10:00"_s, u"A"_s, u"id1|&hFF0000"_s)},
            {merkinta(u"10:00"_s, u"A"_s, u"id1|&h00FF00"_s)},
            {merkinta(u"11:00"_s, u"A"_s, u"id1|&hFF0000"_s)},
            {merkinta(u"11:00"_s, u"A"_s, u"id1|&h00FF00"_s)}},
        {"letter case is no part of it",
            {merkinta(u"10:00"_s, u"A"_s, u"abc-DEF"_s)},
            {merkinta(u"10:00"_s, u"A"_s, u"abc-DEF"_s)},
            {merkinta(u"12:00"_s, u"B"_s, u"ABC-def"_s)},
            {merkinta(u"12:00"_s, u"B"_s, u"ABC-def"_s)}},
        {"a colour alone is no identifier: the entry is known by its fields",
            {merkinta(u"10:00"_s, u"A"_s, u"&hFF0000"_s)},
            {merkinta(u"10:00"_s, u"A"_s, u"&hFF0000"_s)},
            {merkinta(u"10:00"_s, u"B"_s, u"&hFF0000"_s)},
            {merkinta(u"10:00"_s, u"B"_s, u"&hFF0000"_s)}},
        {"entries without identifier: a change is a removal and an addition",
            {merkinta(u"10:00"_s, u"A"_s, QString()), merkinta(u"11:00"_s, u"B"_s, QString())},
            {merkinta(u"10:00"_s, u"A2"_s, QString()), merkinta(u"11:00"_s, u"B"_s, QString())},
            {merkinta(u"10:00"_s, u"A"_s, QString())},
            {merkinta(u"10:00"_s, u"A2"_s, QString())}},
        {"the all-day entry of an imported message, known by its identifier",
            {},
            {merkinta(u"09:00"_s, u"Oma"_s, u"oma-tunniste"_s)},
            {store::TapahtumaMerkinta {.kuvaus = u"tuotu-tunniste"_s}},
            {store::TapahtumaMerkinta {.kuvaus = u"tuotu-tunniste"_s}, merkinta(u"09:00"_s, u"Oma"_s, u"oma-tunniste"_s)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store::yhdistaTietue(tietue(c.pohja), tietue(c.oma), tietue(c.nyt)), tietue(c.odotettu));
    }
    // With a default-constructed base and user's record, the day key must come from the store's
    // record.
    EXPECT_EQ(store::yhdistaTietue({}, {}, tietue({})).avain, u"20261221"_s);
}
