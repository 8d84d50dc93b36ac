/*
 * Checks how a list of coloured markings becomes one line of text and is read back. An entry is
 * the colour, the separator <<||>> and the name, and a tab stands between entries. The reader
 * appends to the list that the App already holds, drops entries it cannot split in two, and leaves
 * the colour as text. Names that contain the tab or the separator go through writer and reader
 * together, since neither function alone shows that they survive.
 */
#include "prefs/merkintavarit.h"

#include "common/printers.h"
#include "state/app.h"
#include "state/codecs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
merkintaVaritLuokka merkinta(const QVariant &colour, const QString &name)
{
    merkintaVaritLuokka m;
    m.AsetaVariJaNimi(colour, name);
    return m;
}

QStringList nimet(const App &app)
{
    QStringList names;
    for (const merkintaVaritLuokka &m : app.merkintaVarit) {
        names.append(m.AnnaVarinNimi());
    }
    return names;
}
} // namespace

TEST(MerkintaVarit, TwoColoursMakeTwoEntriesJoinedByTab)
{
    App app;
    // One colour is given as a QColor and the other as text, and both are written in the &hRRGGBB
    // form: 255, 10, 10 becomes &hFF0A0A.
    app.merkintaVarit = {merkinta(QColor(255, 10, 10), u"Tärkeä"_s), merkinta(u"&h00FF00"_s, u"Työ"_s)};
    EXPECT_EQ(prefs::MerkintaVaritPreferensseihin(app), u"&hFF0A0A<<||>>Tärkeä\t&h00FF00<<||>>Työ"_s);
    EXPECT_EQ(prefs::MerkintaVaritPreferensseihin(App()), QString());
}

TEST(MerkintaVarit, ReadingAppendsTheEntriesWithTheColourAsText)
{
    App app;
    app.merkintaVarit = {merkinta(u"&h000000"_s, u"Vanha"_s)};
    prefs::MerkintaVaritPreferensseista(app, u"&hFF0A0A<<||>>Tärkeä\t&h00FF00<<||>>Työ"_s);
    EXPECT_EQ(nimet(app), QStringList({u"Vanha"_s, u"Tärkeä"_s, u"Työ"_s}));
    // Index 1, because the entry that was there before the reading stays at 0.
    EXPECT_EQ(app.merkintaVarit[1].AnnaVari(), QVariant(u"&hFF0A0A"_s));
    EXPECT_EQ(prefs::tekstiVariksi(app.merkintaVarit[1].AnnaVari().toString()), QColor(255, 10, 10));
}

TEST(MerkintaVarit, MalformedEntriesAreSkipped)
{
    struct Case {
        const char *name;
        QString text;
        QStringList expected;
    };
    // An entry counts when it splits into exactly two parts. "A<<||>>a<<||>>x" gives three and is
    // dropped, while "<<||>>" alone gives two empty ones and makes an entry with an empty name.
    const Case cases[] = {
        {"empty text", u""_s, {}},
        {"entry without separator", u"A<<||>>a\tno separator\tB<<||>>b"_s, {u"a"_s, u"b"_s}},
        {"separator twice", u"A<<||>>a<<||>>x\tB<<||>>b"_s, {u"b"_s}},
        {"two tabs in a row", u"A<<||>>a\t\tB<<||>>b"_s, {u"a"_s, u"b"_s}},
        {"separator alone", u"<<||>>"_s, {u""_s}},
        {"same name twice", u"A<<||>>a\tB<<||>>a"_s, {u"a"_s, u"a"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        prefs::MerkintaVaritPreferensseista(app, c.text);
        EXPECT_EQ(nimet(app), c.expected);
    }
}

TEST(MerkintaVarit, NamesWithSeparatorsReadBackAsTheyWere)
{
    App app;
    const QStringList names = {u"tab\there"_s, u"a<<||>>b"_s, u"x</tqvOrveliaPref>y"_s, u"pilkku, myös"_s, u"<tqvB64>itse"_s, u"tavallinen"_s};
    for (const QString &name : names) {
        app.merkintaVarit.append(merkinta(QColor(1, 2, 3), name));
    }
    const QString text = prefs::MerkintaVaritPreferensseihin(app);
    // The preferences file separates its records with this text, so a name that holds it must be
    // written in another form or the record would be cut there.
    EXPECT_FALSE(text.contains(u"</tqvOrveliaPref>"_s));
    // Six names need five tabs between them; a sixth tab would be the one inside "tab\there", and
    // it would split that entry on reading.
    EXPECT_EQ(text.count(u'\t'), names.size() - 1);
    App copy;
    prefs::MerkintaVaritPreferensseista(copy, text);
    EXPECT_EQ(nimet(copy), names);
}
