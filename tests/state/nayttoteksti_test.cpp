/*
 * Checks the text a day shows and the content of its event window by filling an App's store with
 * hand-written records and comparing results with literal strings. Each test holds a TestClock,
 * because whether a day counts as past depends on the current date. Day lists, tasks and notes
 * come from callbacks that Sources puts into the store, so they have to be installed before a text
 * is asked for. The same day text is reached by several routes, as one string, as lines and
 * through a keeper of finished texts, and these are held against each other. The text made
 * directly by show() is the reference for the kept ones.
 */
#include "state/nayttoteksti.h"

#include "common/printers.h"
#include "common/testclock.h"
#include "platform/date.h"
#include "state/app.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using store::palautaPaivaTapahtumat;

namespace
{

// Stands in the seventh field of an entry, where a colour may follow it after a bar, as in
// id|&hFF8000.
const QString id = u"0f8fad5b-d9cb-469f-a165-70867728950e"_s;

// The members are given by position in the case tables, so their order matters: {u"0305\tFeast"_s,
// {u"Buy"_s}} sets the recurring day and one task and leaves the notes empty.
struct Sources {
    QString recurring; // what the recurring-day list gives for every date
    QStringList tasks;
    QString notes;

    // The lambdas capture copies, so a temporary Sources may die right after this call. For the
    // same reason a later change to a member reaches the app only when install() is called again.
    // The arguments are ignored: whichever date is asked for gets the same answer.
    void install(App &app) const
    {
        app.tapahtumavarasto.lahteet.merkkiPaivat = [r = recurring](int, int) {
            return r;
        };
        app.tapahtumavarasto.lahteet.tehtavat = [t = tasks](const platform::Date &) {
            return t;
        };
        app.tapahtumavarasto.lahteet.muistiomerkinnat = [n = notes](const platform::Date &) {
            return n;
        };
    }
};

// Designated initialisers must keep the order of declaration, so {.past = true, .count = true}
// compiles and the reverse does not. An empty {} leaves all five off.
struct Flags {
    bool colours = false;
    bool past = false;
    bool descriptions = false;
    bool spacer = false;
    bool count = false;
};

// Passes the flags on as a row of bools which the compiler cannot tell apart. A change in the
// order of the parameters of palautaPaivaTapahtumat would still build, so this call must be
// matched to it by hand.
QString show(App &app, const platform::Date &date, Flags f)
{
    return palautaPaivaTapahtumat(app, date, f.colours, f.past, f.descriptions, f.spacer, f.count);
}

// These are fixed dates, not read from the clock. They agree with their names only while a test's
// clock stands at 5 March 2024.
const platform::Date today(2024, 3, 5);
const platform::Date yesterday(2024, 3, 4);
const platform::Date tomorrow(2024, 3, 6);

} // namespace

TEST(Nayttoteksti, DisplayTexts)
{
    struct Case {
        const char *name;
        QString store;
        Sources sources;
        platform::Date date;
        Flags flags;
        // Goes to App::naytaVanhatViesti. It matters for a past day: with the past flag on and
        // this off, the event lines stay while the message and the untimed lines go.
        bool oldMessages = true;
        // Goes to App::naytaSelitysTapahtumakentalla. A description appears only when both this
        // and the descriptions flag are on.
        bool descriptionsSetting = false;
        QString expected;
    };
    // A record is date¶message¶entries, with ‡ between entries and † between fields: start, title,
    // three numbers, duration, identifier with an optional colour, description. So 09:00 with
    // PT1H30 gives 09:00–10:30. With descriptions but no colours, the description begins after a
    // real line break; with colours as well, after a written backslash and n, and the colour
    // follows a tab. An entry of seven fields still gets that break, with nothing after it. A
    // count replaces the text from two entries up, the message being one of them; a single entry
    // is shown itself.
    const Case cases[] = {
        {"empty store and a recurring day alone", {}, {u"0305\tFeast"_s}, today, {}, true, false, QString()},
        {"empty store, recurring day and a task", {}, {u"0305\tFeast"_s, {u"Buy"_s}}, today, {}, true, false, u"Feast\n\n\nTehtävälista: Buy"_s},
        {"first recurring entry only", {}, {u"0305\tFirst\tx\r0305\tSecond"_s, {u"Buy"_s}}, today, {}, true, false, u"First\n\n\nTehtävälista: Buy"_s},
        {"a store never gives the recurring day", u"20240306¶x¶"_s, {u"0305\tFeast"_s, {u"Buy"_s}}, today, {}, true, false, u"Tehtävälista: Buy"_s},
        {"past date without its events", u"20240304¶Old¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s, {}, yesterday, {}, true, false, QString()},
        {"today is not past", u"20240305¶¶09:00†A†0†0†0†PT1H30†"_s + id + u"†"_s, {}, today, {}, true, false, u"09:00–10:30 • A"_s},
        {"message alone", u"20240306¶one\\ntwo\\n three¶"_s, {}, tomorrow, {}, true, false, u"one\ntwo\nthree"_s},
        {"count of a message and an event", u"20240306¶m¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s, {}, tomorrow, {.count = true}, true, false, u"2 tapahtumaa"_s},
        // A count of entries that all have a start time is taken in one pass; any other goes
        // through the entries.
        {"count of events alone",
            u"20240306¶¶09:00†A†0†0†0†PT1H†‡10:00†B†0†0†0†PT1H†‡11:00†C†0†0†0†PT1H†"_s,
            {},
            tomorrow,
            {.count = true},
            true,
            false,
            u"3 tapahtumaa"_s},
        {"count with an untimed event", u"20240306¶¶09:00†A†0†0†0†PT1H†‡†All day†‡10:00†B†0†0†0†PT1H†"_s, {}, tomorrow, {.count = true}, true, false, u"3 tapahtumaa"_s},
        {"count with an empty entry", u"20240306¶¶09:00†A†0†0†0†PT1H†‡‡10:00†B†0†0†0†PT1H†"_s, {}, tomorrow, {.count = true}, true, false, u"2 tapahtumaa"_s},
        {"past events are not counted", u"20240304¶¶09:00†A†0†0†0†PT1H†‡10:00†B†0†0†0†PT1H†"_s, {}, yesterday, {.count = true}, true, false, QString()},
        {"one event is shown, not counted", u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s, {}, tomorrow, {.count = true}, true, false, u"09:00–10:00 • A"_s},
        {"hidden old message still counts",
            u"20240304¶m¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {},
            yesterday,
            {.past = true, .count = true},
            false,
            false,
            u"2 tapahtumaa"_s},
        {"old message hidden", u"20240304¶m¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s, {}, yesterday, {.past = true}, false, false, u"09:00–10:00 • A"_s},
        {"seven fields with descriptions on lines",
            u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id,
            {},
            tomorrow,
            {.descriptions = true},
            true,
            true,
            u"09:00–10:00 • A\n"_s},
        {"seven fields with descriptions inline",
            u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id,
            {},
            tomorrow,
            {.colours = true, .descriptions = true},
            true,
            true,
            u"09:00–10:00 • A\\n"_s},
        {"descriptions need the setting too",
            u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†note"_s,
            {},
            tomorrow,
            {.descriptions = true},
            true,
            false,
            u"09:00–10:00 • A"_s},
        {"description and colour",
            u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id + u"|&hFF8000†a\\nb"_s,
            {},
            tomorrow,
            {.colours = true, .descriptions = true},
            true,
            true,
            u"09:00–10:00 • A\\na\\nb\t&hFF8000"_s},
        {"colour alone in the field",
            u"20240306¶¶09:00†A†0†0†0†PT1H†&hFF8000†"_s,
            {},
            tomorrow,
            {.colours = true},
            true,
            false,
            u"09:00–10:00 • A\t&hFF8000"_s},
        {"identifier without colour", u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s, {}, tomorrow, {.colours = true}, true, false, u"09:00–10:00 • A"_s},
        {"two bars give no colour", u"20240306¶¶09:00†A†0†0†0†PT1H†a|b|c†"_s, {}, tomorrow, {.colours = true}, true, false, u"09:00–10:00 • A"_s},
        {"events, tasks and notes",
            u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {QString(), {u"T1"_s, u"T2"_s}, u"memo"_s},
            tomorrow,
            {},
            true,
            false,
            u"09:00–10:00 • A\n\n\nTehtävälista: T1\nTehtävälista: T2\nmemo"_s},
        {"spacer after the message",
            u"20240306¶m¶09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {},
            tomorrow,
            {.spacer = true},
            true,
            false,
            u"m\n\n\n09:00–10:00 • A"_s},
        {"all-day entry of the import makes no line", u"20240306¶Trip Helsinki¶†††††††"_s + id, {}, tomorrow, {.count = true}, true, false, u"Trip Helsinki"_s},
        {"an imported all-day entry of two days is an untimed line", u"20240306¶¶†Seminaari †0†0†0†P2D†"_s + id + u"†"_s, {}, tomorrow, {}, true, false, u"Seminaari"_s},
        {"after the day message, before the events, without colour or description",
            u"20240306¶m¶†Seminaari †0†0†0†P2D†"_s + id + u"|&hFF8000†note‡09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {},
            tomorrow,
            {.colours = true, .descriptions = true},
            true,
            true,
            u"m\nSeminaari\n09:00–10:00 • A\\n"_s},
        {"counted as an entry",
            u"20240306¶¶†Seminaari †0†0†0†P2D†"_s + id + u"†‡09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {},
            tomorrow,
            {.count = true},
            true,
            false,
            u"2 tapahtumaa"_s},
        {"on a past day shown as its message is",
            u"20240304¶¶†Seminaari †0†0†0†P2D†"_s + id + u"†‡09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {},
            yesterday,
            {.past = true},
            true,
            false,
            u"Seminaari\n09:00–10:00 • A"_s},
        {"and hidden as it is",
            u"20240304¶¶†Seminaari †0†0†0†P2D†"_s + id + u"†‡09:00†A†0†0†0†PT1H†"_s + id + u"†"_s,
            {},
            yesterday,
            {.past = true},
            false,
            false,
            u"09:00–10:00 • A"_s},
        {"duration in the import's forms", u"20240306¶¶08:15†A†0†0†0†PT45M†"_s + id + u"†"_s, {}, tomorrow, {}, true, false, u"08:15–09:00 • A"_s},
    };
    // Noon on 5 March makes 4 March past and 5 March not past, which the cases with yesterday and
    // today rely on.
    TestClock clock(at(2024, 3, 5, 12, 0));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        // A case without a record runs on a store that has had nothing put into it, which is the
        // state where the recurring day can appear.
        if (!c.store.isEmpty()) {
            ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(c.store));
        }
        c.sources.install(app);
        app.naytaVanhatViesti = c.oldMessages;
        app.naytaSelitysTapahtumakentalla = c.descriptionsSetting;
        EXPECT_EQ(show(app, c.date, c.flags), c.expected);
        // paivanRivit takes no count flag, so a text such as "2 tapahtumaa" has no lines to
        // compare with.
        if (c.flags.count) {
            continue;
        }
        // The same text as its lines, each event line with the stored entry it shows.
        const store::PaivanRivit rivit = store::paivanRivit(app, c.date, c.flags.colours, c.flags.past, c.flags.descriptions, c.flags.spacer);
        // Blank lines between the parts are lines too: the lines joined by single breaks must give
        // back the "\n\n\n" before the tasks.
        EXPECT_EQ(rivit.riveina().join(u'\n'), c.expected);
        EXPECT_EQ(rivit.kokoTeksti(), c.expected);
        for (qsizetype i = 0; i < rivit.rivit.size(); ++i) {
            const QString rivi = rivit.rivi(i);
            const QStringView merkinta = rivit.merkinta(i);
            // The bullet marks a line made from a timed entry. Messages, tasks, notes and untimed
            // entries such as "Seminaari" must come with an empty entry.
            EXPECT_EQ(!merkinta.isEmpty(), rivi.contains(u" • "_s)) << rivi.toStdString();
            if (!merkinta.isEmpty()) {
                // The first five characters are the start time, as in 09:00, and the stored entry
                // begins with the same ones. This ties the line to its own entry and not to a
                // neighbour.
                EXPECT_TRUE(merkinta.startsWith(rivi.first(5))) << rivi.toStdString();
                // Section 2 is what follows the second ¶, that is the entries. In
                // "20240306¶m¶09:00†A" section 0 is the date and 1 the message. The entry must be
                // found there whole, with its fields unchanged.
                EXPECT_TRUE(c.store.section(u'¶', 2).split(u'‡').contains(merkinta.toString())) << merkinta.toString().toStdString();
            }
        }
    }
}

// A crowded day's lines are written as its entries are found, into room made for lines about as
// long as their entries: entries of a start and a text, whose lines are twice as long, and
// entries of every field: the text is their lines, one for each entry, as made one at a time.
TEST(Nayttoteksti, ACrowdedDayShowsTheLineOfEachOfItsEntries)
{
    TestClock clock(at(2024, 3, 5, 12, 0));
    // The %1 takes the start time. The forms are a start and title alone, all eight fields with
    // colour and description, and six fields that end at the duration.
    const QString kinds[] = {u"%1†A"_s, u"%1†A†0†0†0†PT1H†"_s + id + u"|&hFF8000†Kuvaus"_s, u"%1†A†0†0†0†PT1H"_s};
    for (const QString &kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        QStringList entries;
        // One entry for each minute of the day, 1440 in all, in rising order and with no start
        // time twice.
        for (int i = 0; i < 24 * 60; ++i) {
            // The inner string is finished before it goes into kind: i = 605 gives 605 / 60 = 10
            // and 605 % 60 = 5, padded to "10:05".
            entries << kind.arg(u"%1:%2"_s.arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')));
        }
        App app;
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240306¶¶"_s + entries.join(u'‡')));
        // Without this setting the descriptions flag in the second round would have no effect.
        app.naytaSelitysTapahtumakentalla = true;
        // Descriptions are asked for together with colours, where the break before them is a
        // written backslash and n. An entry's text then holds no real line break.
        for (const Flags flags : {Flags {}, Flags {.colours = true, .descriptions = true}}) {
            const store::PaivanRivit rivit = store::paivanRivit(app, tomorrow, flags.colours, flags.past, flags.descriptions, flags.spacer);
            EXPECT_EQ(rivit.rivit.size(), entries.size());
            EXPECT_EQ(show(app, tomorrow, flags), rivit.riveina().join(u'\n'));
        }
    }
}

TEST(Nayttoteksti, OwnTaskSymbol)
{
    TestClock clock(at(2024, 3, 5, 12, 0));
    App app;
    Sources {QString(), {u"Buy"_s}, QString()}.install(app);
    // The symbol takes the place of the whole default "Tehtävälista:", colon included, and a space
    // still follows it. With nothing before the task, no blank lines lead the text.
    app.TehtavalistaMerkki = u"☐"_s;
    EXPECT_EQ(show(app, today, {}), u"☐ Buy"_s);
}

// A printed day page's text: colours, descriptions only while the calendars show them, and the
// tasks but those its task block lists, a name once for each time the block gives it.
TEST(Nayttoteksti, DayPageText)
{
    struct Case {
        const char *name;
        QStringList tasks;
        QStringList inBlock;
        QString notes;
        QString expected;
        bool descriptions = true; // App::naytaSelitysTapahtumakentalla
    };
    // The break before the note is a written backslash and n, as in a text asked for with colours.
    const QString event = u"09:00–10:00 • A\\nnote"_s;
    // Names are taken off one for one: tasks T1, T1 with a block of T1 leave one T1. A block name
    // that is not among the tasks removes nothing, and when no task is left the blank lines before
    // them go too, unless notes follow.
    const Case cases[] = {
        {"no tasks in the block", {u"T1"_s, u"T2"_s}, {}, QString(), event + u"\n\n\nTehtävälista: T1\nTehtävälista: T2"_s},
        {"one of two in the block", {u"T1"_s, u"T2"_s}, {u"T1"_s}, QString(), event + u"\n\n\nTehtävälista: T2"_s},
        {"a name twice, once in the block", {u"T1"_s, u"T1"_s}, {u"T1"_s}, QString(), event + u"\n\n\nTehtävälista: T1"_s},
        {"a block task the calendars lack", {u"T1"_s}, {u"T3"_s}, QString(), event + u"\n\n\nTehtävälista: T1"_s},
        {"all in the block, memo notes stay", {u"T1"_s}, {u"T1"_s}, u"memo"_s, event + u"\n\n\nmemo"_s},
        {"all in the block", {u"T1"_s}, {u"T1"_s}, QString(), event},
        {"the calendars without descriptions: the title alone", {u"T1"_s}, {}, QString(), u"09:00–10:00 • A\n\n\nTehtävälista: T1"_s, false},
    };
    TestClock clock(at(2024, 3, 5, 12, 0));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240306¶¶09:00†A†0†0†0†PT1H†"_s + id + u"†note"_s));
        Sources {QString(), c.tasks, c.notes}.install(app);
        app.naytaSelitysTapahtumakentalla = c.descriptions;
        EXPECT_EQ(store::paivasivunTapahtumat(app, tomorrow, c.inBlock), c.expected);
    }
}

// The texts a view keeps of a crowded day are those made anew: after every change of the day's
// record, of what else its text is made of and of the day, for every way a view asks.
TEST(Nayttoteksti, KeptTextsOfACrowdedDayAreThoseMadeAnew)
{
    TestClock clock(at(2024, 3, 5, 12, 0));
    App app;
    // Builds a whole record for 5 March: the message, one untimed entry and then the given number
    // of timed ones. Starts run minute by minute from 08:00, so the number must stay at or below
    // 960 for the hour to stay below 24.
    const auto ruuhka = [](const QString &viesti, int tapahtumia) -> QString {
        QStringList merkinnat {u"†Seminaari†0†0†0†P2D†"_s + id + u"†"_s};
        for (int i = 0; i < tapahtumia; ++i) {
            const QString tunniste = i % 3 == 0 ? id + u"|&hFFCC66"_s : id;
            const QString kuvaus = i % 5 == 0 ? u"kuvaus\\nrivi"_s : QString();
            // For i = 125 the start is 8 + 2 = 10 hours and 5 minutes, 10:05. As 125 % 3 is 2
            // there is no colour, and as 125 % 5 is 0 there is a description. The last arg() fills
            // both remaining places in one pass.
            merkinnat
                << u"%1:%2†Tungos %3†0†0†0†PT0H30†%4†%5"_s.arg(8 + i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')).arg(i).arg(tunniste, kuvaus);
        }
        return u"20240305¶"_s + viesti + u"¶"_s + merkinnat.join(u'‡');
    };
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(ruuhka(u"Viesti\\nkahdella riville"_s, 600)));
    // Not const, since later steps change its members and install it again.
    Sources lahteet {u"0305\tJuhla"_s, {u"Osta"_s}, u"muistio"_s};
    lahteet.install(app);
    // One keeper serves all the steps. Made anew for each step it would have no earlier text to
    // give back by mistake, and the comparison would show nothing.
    store::PidetytTekstit pidetyt;
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
    };
    // The steps build on each other, since none undoes its change, so moving one alters what the
    // later ones run on. The first two change nothing: one fills the keeper and the next asks
    // again for what it holds.
    const Muutos muutokset[] = {
        {"ensimmäinen kerta", [] {}},
        {"sama uudestaan", [] {}},
        {"päivän tietue",
            [&] {
                // ASSERT_TRUE returns from the lambda alone, so the comparisons after a failed
                // step still run.
                ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240305¶¶23:00†Myöhään†0†0†0†PT1H†x†"_s));
            }},
        {"päivä korvattu",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(ruuhka(u"Toinen"_s, 500)));
            }},
        {"muu päivä",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20240306¶Huomenna¶"_s));
            }},
        {"tehtävät",
            [&] {
                lahteet.tasks = {u"Osta"_s, u"Myy"_s};
                // The callbacks hold copies of the old lists, so changing the member without this
                // call would leave the app as it was.
                lahteet.install(app);
            }},
        {"muistiot",
            [&] {
                lahteet.notes = QString();
                lahteet.install(app);
            }},
        {"tehtävän merkki",
            [&] {
                app.TehtavalistaMerkki = u"☐"_s;
            }},
        {"selitykset",
            [&] {
                app.naytaSelitysTapahtumakentalla = !app.naytaSelitysTapahtumakentalla;
            }},
        {"vanhat viestit",
            [&] {
                app.naytaVanhatViesti = !app.naytaVanhatViesti;
            }},
        {"päivä vaihtui",
            [&] {
                // Five minutes past midnight turns 5 March into a past day while the constant
                // today still names it. No record changes here, so the keeper has to notice the
                // date itself.
                clock.set(at(2024, 3, 6, 0, 5));
            }},
        {"varasto tyhjäksi",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(QString()));
            }},
        {"taas täynnä",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(ruuhka(u"Kolmas"_s, 700)));
            }},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee();
        // Each of the five flags is one bit, so 0 to 31 covers every combination: 21 = 16 + 4 + 1
        // is count, descriptions and colours. A flag mixed up with another in the keeper would
        // give the wrong one of two texts.
        for (int liput = 0; liput < 32; ++liput) {
            SCOPED_TRACE(liput);
            const Flags f {.colours = (liput & 1) != 0,
                .past = (liput & 2) != 0,
                .descriptions = (liput & 4) != 0,
                .spacer = (liput & 8) != 0,
                .count = (liput & 16) != 0};
            EXPECT_EQ(pidetyt.palautaPaivaTapahtumat(app, today, f.colours, f.past, f.descriptions, f.spacer, f.count), show(app, today, f));
        }
    }
}

// The texts kept for the whole program stay within their bound of characters: days of a long
// message each, more of them than the bound holds, are each given as made anew, the day asked
// last is kept, and the texts kept never count more than the bound.
TEST(Nayttoteksti, TheProgramsKeptTextsStayWithinTheirBound)
{
    TestClock clock(at(2024, 3, 5, 12, 0));
    App app;
    store::PidetytTekstit &pidetyt = store::PidetytTekstit::yhteiset();
    // With a sixth of the bound for each message and an event line on top, at most five such texts
    // fit, so the eight days force some out.
    const qsizetype pituus = store::PidetytTekstit::enintaanMerkkeja / 6;
    QStringList tietueet;
    for (int i = 0; i < 8; ++i) {
        // The days run from 10 to 17 March and each message repeats its own letter, a to h, so a
        // text given for the wrong day cannot compare equal.
        tietueet << u"202403%1¶"_s.arg(10 + i) + QString(pituus, QChar(u'a' + i)) + u"¶09:00†Kokous†0†0†0†PT1H†k†"_s;
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet.join(u'\n')));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const platform::Date paiva(2024, 3, 10 + i);
        const QString teksti = pidetyt.palautaPaivaTapahtumat(app, paiva, false, false, false, false, false);
        EXPECT_EQ(teksti, show(app, paiva, {}));
        EXPECT_GT(teksti.size(), pituus);
        // The same address means the same buffer, so the second call gave back the kept string and
        // not an equal new one. teksti stays alive meanwhile, which keeps its buffer from being
        // freed and used again at that address.
        EXPECT_EQ(pidetyt.palautaPaivaTapahtumat(app, paiva, false, false, false, false, false).constData(), teksti.constData()) << "kept";
        EXPECT_LE(pidetyt.merkkeja(), store::PidetytTekstit::enintaanMerkkeja);
    }
    // The bound could also be met by keeping next to nothing. This lower limit requires well over
    // half of it to be in use at the end.
    EXPECT_GT(pidetyt.merkkeja(), 4 * pituus);
}

TEST(Nayttoteksti, DayEventsWindow)
{
    TestClock clock(at(2024, 3, 5, 12, 0));
    App app;
    // The first day has a full entry, an entry of a start alone and another full one. The second
    // day, after the line break, must not show up in the first one's window.
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(
        u"20240305¶a\\nb¶09:00†A†1†0†15†PT1H30†"_s + id + u"|&hFF8000†note‡10:00‡‡11:00†C†0†0†0†PT2H†"_s + id + u"†\n20240306¶x¶"_s));

    // February has no 31st day, so there is no value at all. That differs from a real day without
    // events, which does give content.
    EXPECT_FALSE(store::paivaTapahtumaIkkunanTaytto(app, u"31.2"_s).has_value());

    // The two-digit year is read as 2024 in the heading, while kysyttyPaiva keeps the text as it
    // was typed.
    const auto content = store::paivaTapahtumaIkkunanTaytto(app, u"5.3.24"_s);
    ASSERT_TRUE(content.has_value());
    EXPECT_TRUE(content->naytetaan);
    EXPECT_TRUE(content->korvaaRivit);
    EXPECT_EQ(content->teksti, u"a\nb"_s);
    EXPECT_TRUE(content->tekstiMerkki);
    EXPECT_TRUE(content->tapahtumaMerkki);
    EXPECT_EQ(content->otsikko, u"Päivän tapahtumat 05.03.2024"_s);
    EXPECT_EQ(content->kysyttyPaiva, u"5.3.24"_s);
    // Stops the test here if the number of rows is wrong, because at() below needs indexes that
    // exist.
    ASSERT_EQ(content->rivit.size(), 3);
    // The duration is rewritten from PT1H30 to 1:30. The identifier and colour stay together in
    // one field, bar included.
    EXPECT_EQ(content->rivit.at(0), (QStringList {u"09:00"_s, u"A"_s, u"1"_s, u"0"_s, u"15"_s, u"1:30"_s, id + u"|&hFF8000"_s, u"note"_s}));
    // A short entry gives a short row: it is not filled up to eight fields, so code reading a row
    // has to look at its size first.
    EXPECT_EQ(content->rivit.at(1), QStringList {u"10:00"_s});
    EXPECT_EQ(content->rivit.at(2).at(5), u"2:00"_s);

    // The store has records but none for this day. The window is still to be shown, with an empty
    // text and both marks off.
    const auto nothing = store::paivaTapahtumaIkkunanTaytto(app, u"7.3.2024"_s);
    ASSERT_TRUE(nothing.has_value());
    EXPECT_TRUE(nothing->naytetaan);
    EXPECT_TRUE(nothing->teksti.isEmpty());
    EXPECT_FALSE(nothing->tekstiMerkki);
    EXPECT_FALSE(nothing->tapahtumaMerkki);
    EXPECT_EQ(nothing->otsikko, u"Päivän tapahtumat 07.03.2024"_s);
}

TEST(Nayttoteksti, DayEventsWindowTextArea)
{
    struct Case {
        const char *name;
        QString store;
        Sources sources;
        bool shown;
        bool replacesRows;
        QString text;
    };
    // The order of the parts depends on the store. With a message the recurring day comes first
    // and tasks follow the message directly; with an empty store the tasks come before the
    // recurring day. An empty store also leaves the rows unreplaced, and with no text either the
    // window is not shown.
    const Case cases[] = {
        {"recurring day and message", u"20240305¶msg¶"_s, {u"0305\tFeast"_s}, true, true, u"Feast\n\nmsg"_s},
        {"message, tasks and a note",
            u"20240305¶msg¶"_s,
            {QString(), {u"A"_s, u"B"_s}, u"note"_s},
            true,
            true,
            u"msg\nTehtävälista: A\nTehtävälista: B\n\nnote"_s},
        {"empty store, recurring day alone", QString(), {u"0305\tFeast"_s}, true, false, u"Feast"_s},
        {"empty store, a task and a recurring day", QString(), {u"0305\tFeast"_s, {u"T"_s}}, true, false, u"Tehtävälista: T\n\nFeast"_s},
        {"empty store and nothing", QString(), {}, false, false, QString()},
    };
    TestClock clock(at(2024, 3, 5, 12, 0));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        if (!c.store.isEmpty()) {
            ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(c.store));
        }
        c.sources.install(app);
        const auto content = store::paivaTapahtumaIkkunanTaytto(app, u"5.3.2024"_s);
        // A value is expected even where nothing is to be shown: the date itself was readable, and
        // naytetaan tells the rest.
        ASSERT_TRUE(content.has_value());
        EXPECT_EQ(content->naytetaan, c.shown);
        EXPECT_EQ(content->korvaaRivit, c.replacesRows);
        EXPECT_EQ(content->teksti, c.text);
        EXPECT_EQ(content->otsikko, u"Päivän tapahtumat 05.03.2024"_s);
    }
}
