/*
 * Checks the import of iCalendar text into the records of the store. Fixture files and calendars
 * put together in the tests go through the import, and the LF-separated records that come out are
 * compared as text, together with the counts of events left out, cut, read as local time or put on
 * their first day. One constant settings value fixes the date and the zone, and a test that needs
 * other settings changes a copy of it. Some tests also read the records back with the store's own
 * types, so a change of the record format has to be made in the expected texts as well.
 */
#include "exchange/icaltuonti.h"

#include "common/printers.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace
{

// The build has to define ORVELIA_TEST_DATA_DIR as a string literal, because it is joined with the
// slash at compile time. A file that cannot be opened is a failure that does not stop the test:
// the result is then empty and the checks after it fail too.
QByteArray fixture(const char *nimi)
{
    QFile f(QStringLiteral(ORVELIA_TEST_DATA_DIR "/") + QString::fromUtf8(nimi));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nimi;
    return f.readAll();
}

// Built by a lambda so that the value can be const although its zone is set after the defaults are
// made. The explicit zone keeps the expected clock times from depending on the default one.
const icaltuonti::Asetukset asetukset = [] {
    icaltuonti::Asetukset a = icaltuonti::oletukset(QDate(2024, 1, 1));
    a.vyohyke = QTimeZone("Europe/Helsinki");
    return a;
}();

// Gives the records without their line ends. A document that is refused counts as a failure here
// and then reads as an empty text, so the calling test goes on with an empty list.
QStringList tietueet(const QByteArray &teksti)
{
    const std::optional<QString> tulos = icaltuonti::iCal_tiedot_sisaiseksi(teksti, asetukset);
    EXPECT_TRUE(tulos.has_value());
    QStringList rivit = tulos.value_or(QString()).split(u'\n');
    // The text "a\n" splits into "a" and an empty part, so an empty last part proves the final LF,
    // and taking it leaves just the records. An empty text still splits into one empty part, so
    // there is something to take.
    EXPECT_EQ(rivit.takeLast(), QString()) << "every record ends in LF";
    return rivit;
}

// The third group must begin with 5, the version of identifiers computed from a name, which come
// out the same for the same input. A random identifier has a 4 there, would not be replaced by
// ilmanUuideja, and would fail the comparison.
const QRegularExpression uuid(u"[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"_s);

// The records with each made identifier written <uuid>.
QStringList ilmanUuideja(QStringList rivit)
{
    // The list is the function's own copy, so the caller keeps the real identifiers for its check
    // that no two are shared.
    for (QString &r : rivit) {
        r.replace(uuid, u"<uuid>"_s);
    }
    return rivit;
}

} // namespace

TEST(IcalTuonti, FixturesGiveTheirRecords)
{
    struct Case {
        const char *name;
        const char *tiedosto;
        QStringList odotettu;
        // Left out by the cases whose calendar has no identifier of its own, which then expect an
        // empty one.
        QString kalenteri = {};
    };
    // A record is the date, the day's message and its entry, separated by ¶. An entry's eight
    // fields are separated by †: start, text, two alarm flags, the minutes from the alarm to the
    // start, length, identifier and description. The minutes count backwards, so 1560 is a day and
    // two hours before and -5 is after the start. A day message has no entry, only seven empty
    // fields, and carries its identifier in the last one.
    const Case cases[] = {
        {"folds, escapes, a colon in SUMMARY, an alarm's own UID and DESCRIPTION, separators in SUMMARY, trigger signs and days",
            "taitokset.ics",
            {
                u"20240105¶¶10:30†Kokous: budjetti, osa 2 Sali 2†1†1†90†PT01H00†kokous-2024-0001@esimerkki.fi†Ensimmäinen rivi\\nToinen rivi jatkuu tällä taitetulla rivillä"_s,
                u"20240106¶¶12:00†Lounas 20240107 x y z rivi †0†0†0†PT01H00†<uuid>†"_s,
                u"20240107¶¶09:00†Jälkeen †1†0†-5†PT00H30†muistutus-jalkeen-2024†"_s,
                u"20240108¶¶09:00†Aiemmin †1†1†1560†PT01H00†paivaa-aiemmin-2024†"_s,
            }},
        {"UTC, TZID of the document, TZID by its IANA name, summer and winter",
            "vyohykkeet.ics",
            {
                u"20240115¶¶02:00†Tokio †0†0†0†PT01H30†tokio-aamu-2024-01†"_s,
                u"20240710¶¶16:00†New York †0†0†0†PT01H00†new-york-kesa-2024†"_s,
                u"20240711¶¶00:00†Kesäyö †0†0†0†PT01H00†helsinki-kesa-utc-2024†"_s,
                u"20240106¶¶01:00†Talviyö †0†0†0†PT01H00†helsinki-talvi-utc-2024†"_s,
            }},
        {"RRULE with EXDATE and a moved occurrence, all-day events, DURATION, P1D, a yearly day within the horizon",
            "toisto.ics",
            {
                u"20240108¶¶09:00†Viikkopalaveri †0†0†0†PT00H45†viikkopalaveri-123@esimerkki.fi†"_s,
                u"20240115¶¶09:00†Viikkopalaveri †0†0†0†PT00H45†<uuid>†"_s,
                u"20240205¶¶09:00†Viikkopalaveri †0†0†0†PT00H45†<uuid>†"_s,
                u"20240130¶¶10:00†Viikkopalaveri siirretty †0†0†0†PT00H45†<uuid>†"_s,
                // One by its DURATION keeps it in an entry without a start.
                u"20240301¶¶†Seminaari †0†0†0†P2D†kaksipaivainen-seminaari†"_s,
                u"20240305¶¶08:00†Vuorokausi †0†0†0†P1DT00H00†vuorokauden-tapahtuma†"_s,
                u"20190412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20200412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20210412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20220412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20230412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20240412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20250412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20260412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20270412¶Syntymäpäivä¶†††††††<uuid>"_s,
                u"20280412¶Syntymäpäivä¶†††††††<uuid>"_s,
                // An all-day event of several days by its DTEND is its first day's message, after
                // all the others.
                u"20240219¶Hiihtoloma¶†††††††loma-2024-helmikuu-1"_s,
            }},
        {"repeated, short, colour-like and empty UIDs; no start gives nothing",
            "tunnisteet.ics",
            {
                u"20240401¶¶09:00†Eka †0†0†0†PT01H00†<uuid>†"_s,
                u"20240401¶¶10:00†Toka †0†0†0†PT01H00†<uuid>†"_s,
                u"20240402¶¶09:00†Lyhyt †0†0†0†PT01H00†<uuid>†"_s,
                u"20240403¶¶09:00†Pystyviiva †0†0†0†PT01H00†<uuid>†"_s,
                u"20240404¶¶09:00†Tyhja †0†0†0†PT01H00†<uuid>†"_s,
            }},
        {"two calendars in one file, each with its own zone of the same name; the second one's calendar id",
            "kaksikalenteria.ics",
            {
                u"20240115¶¶02:00†Tokio †0†0†0†PT01H00†ensimmainen-kalenteri-2024†"_s,
                u"20240116¶¶08:00†Moskova †0†0†0†PT01H00†toinen-kalenteri-2024-01†"_s,
            },
            u"toinen-kalenteri-2024"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The real identifiers stay in this list; only the copy that is compared with the expected
        // records has them replaced.
        const QStringList rivit = tietueet(fixture(c.tiedosto));
        EXPECT_EQ(ilmanUuideja(rivit), c.odotettu);
        // The fixture is imported again through tuo because iCal_tiedot_sisaiseksi gives only the
        // records, not the calendar's identifier.
        EXPECT_EQ(icaltuonti::tuo(fixture(c.tiedosto), asetukset).value_or(icaltuonti::Tuotu {}).kalenterinTunniste, c.kalenteri);
        // Every record is whole: one line that reads back as itself.
        QSet<QString> tunnisteet;
        for (const QString &r : rivit) {
            // Stops the test at a line without a date key, since taking such a line apart would
            // say nothing useful.
            ASSERT_TRUE(store::rivinAvain(r).has_value()) << r.toStdString();
            const store::PaivaTietue t = store::PaivaTietue::purettu(r);
            // Reading the line and writing it again must give the same text, so a field that the
            // import writes in another form than the store does shows up here.
            EXPECT_EQ(t.koodattu(), r);
            for (const store::TapahtumaMerkinta &m : t.tapahtumat) {
                // A day message has an empty identifier field and keeps its identifier as the
                // description. Without this choice the many birthday records of toisto.ics would
                // all count as sharing the empty identifier.
                const QString id = m.tunniste.isEmpty() ? m.kuvaus : m.tunniste;
                EXPECT_FALSE(tunnisteet.contains(id)) << "shared identifier " << id.toStdString();
                tunnisteet.insert(id);
            }
        }
    }
}

TEST(IcalTuonti, ImportingTwiceEqualsOnce)
{
    for (const char *nimi : {"taitokset.ics", "vyohykkeet.ics", "toisto.ics", "tunnisteet.ics", "kaksikalenteria.ics"}) {
        SCOPED_TRACE(nimi);
        const QString tuotu = tietueet(fixture(nimi)).join(u'\n');
        // Two separate imports must agree to the letter, made identifiers included. If these
        // changed from one import to the next, the store could not tell that an event is already
        // there.
        EXPECT_EQ(tietueet(fixture(nimi)).join(u'\n'), tuotu);
        store::Tapahtumavarasto kerran;
        // The user's own message is on 5 January 2024, the day of the first entry in
        // taitokset.ics, so for that fixture the import meets a day that already has content.
        kerran.sijoitaTapahtumatekstiVarastoon(u"20240105¶Oma viesti¶"_s);
        kerran.sijoitaTapahtumatekstiVarastoon(tuotu);
        store::Tapahtumavarasto kahdesti;
        kahdesti.sijoitaTapahtumatekstiVarastoon(u"20240105¶Oma viesti¶"_s);
        kahdesti.sijoitaTapahtumatekstiVarastoon(tuotu);
        kahdesti.sijoitaTapahtumatekstiVarastoon(tuotu);
        // The whole text is compared, so an entry doubled by the second import, a changed order or
        // a touched message of the user's own would each fail.
        EXPECT_EQ(kahdesti.teksti(), kerran.teksti());
    }
}

TEST(IcalTuonti, TextThatIsNoCalendarGivesNothing)
{
    struct Case {
        const char *name;
        QByteArray teksti;
        std::optional<QString> tulos;
    };
    // No value means that the text could not be read as a calendar; an empty text means a calendar
    // that was read and gave no records. An event cut off before its END line belongs to the first
    // kind, even though its start and title are there.
    const Case cases[] = {
        {"empty", QByteArray(), std::nullopt},
        {"a store file", "20240105¶Viesti¶", std::nullopt},
        {"an unended event", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20240101T100000\r\nSUMMARY:x\r\n", std::nullopt},
        {"a calendar without events", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icaltuonti::iCal_tiedot_sisaiseksi(c.teksti, asetukset), c.tulos);
    }
}

// A zone whose rules would be expanded second by second up to the event is left out: its time
// reads as the zone's fixed offset.
TEST(IcalTuonti, AZoneThatWouldExpandWithoutEndIsNotUsed)
{
    // From 1970 to 2024 a rule of every second would have about 1.7 billion steps, so a test that
    // does not finish also points to this rule being expanded.
    const QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:Raskas\r\nBEGIN:STANDARD\r\n"
                              "DTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nEND:STANDARD\r\n"
                              "END:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:raskas-vyohyke-2024\r\nDTSTART;TZID=Raskas:20240115T090000\r\n"
                              "SUMMARY:Aamu\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // 09:00 at +09:00 is 00:00 UTC, which is 02:00 in Helsinki in January. The event has no end,
    // and its length becomes one hour.
    EXPECT_EQ(tietueet(teksti), QStringList {u"20240115¶¶02:00†Aamu †0†0†0†PT01H00†raskas-vyohyke-2024†"_s});
}

// A zone defined with an offset that no zone can have (minutes of 99, a day and more, no offset
// at all) is not used: the event keeps its wall-clock time as local time, whatever the zone's
// name, and is counted. An offset of the far past, as local mean times were, is a zone's own.
TEST(IcalTuonti, AnOffsetNoZoneCanHaveIsNotUsed)
{
    // Event number i starts at hour 10 + i, because the digit is put after "T1". The helper is
    // therefore good for at most ten events; an eleventh would get seven digits of time.
    const auto vyohykkeella = [](const QByteArray &nimi, const QByteArray &osat, int tapahtumia = 1) -> QByteArray {
        QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:" + nimi + "\r\n" + osat + "END:VTIMEZONE\r\n";
        for (int i = 0; i < tapahtumia; ++i) {
            teksti += "BEGIN:VEVENT\r\nUID:vyohyke-" + QByteArray::number(i) + "-2027\r\nDTSTART;TZID=" + nimi + ":20270124T1" + QByteArray::number(i)
                + "0000\r\nSUMMARY:Kokous\r\nEND:VEVENT\r\n";
        }
        return teksti + "END:VCALENDAR\r\n";
    };
    // Gives one STANDARD part with the offset before and the offset after it. It ends in a line
    // end, which vyohykkeella needs, since END:VTIMEZONE is added right after it.
    const auto vakio = [](const QByteArray &mista, const QByteArray &mihin) -> QByteArray {
        return "BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:" + mista + "\r\nTZOFFSETTO:" + mihin + "\r\nEND:STANDARD\r\n";
    };
    struct Case {
        const char *name;
        QByteArray teksti;
        QStringList odotettu;
        // How many events had their zone refused and were read as local time. It counts events,
        // not zones: two events in one refused zone give 2.
        qint64 paikallisina;
    };
    // The hour tells what happened to the zone. Refused, 10:00 stays 10:00; used at +09:00, it is
    // 01:00 UTC and so 03:00 in Helsinki. With the name Asia/Tokyo the hour 10 proves that the
    // known rules of that name do not step in. One bad offset of the two is enough to refuse the
    // zone. In the last case the -08:00 in force in 2027 makes 10:00 into 18:00 UTC and 20:00 in
    // Helsinki.
    const Case cases[] = {
        {"four digits of nines", vyohykkeella("Mars/Olympus", vakio("+9999", "-9999")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"minutes of 99 in one offset", vyohykkeella("Mars/Olympus", vakio("+0900", "+0099")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"seconds of 60", vyohykkeella("Mars/Olympus", vakio("+090060", "+0900")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"a day", vyohykkeella("Mars/Olympus", vakio("+2400", "+2400")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"hours alone", vyohykkeella("Mars/Olympus", vakio("+09", "+09")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"no number", vyohykkeella("Mars/Olympus", vakio("itä", "itä")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"folded", vyohykkeella("Mars/Olympus", vakio("+09\r\n 00", "+0900")), {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"in lower case, each event counted",
            vyohykkeella("Mars/Olympus", "BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\ntzoffsetfrom:+9999\r\ntzoffsetto:+0900\r\nEND:STANDARD\r\n", 2),
            {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s, u"20270124¶¶11:00†Kokous †0†0†0†PT01H00†vyohyke-1-2027†"_s},
            2},
        {"an IANA name is not read by its rules instead", vyohykkeella("Asia/Tokyo", vakio("+9999", "-9999")),
            {u"20270124¶¶10:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 1},
        {"a zone of its own moves the time", vyohykkeella("Mars/Olympus", vakio("+0900", "+0900")), {u"20270124¶¶03:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 0},
        {"with blanks after the offset", vyohykkeella("Mars/Olympus", vakio("+0900 ", "+0900\t")), {u"20270124¶¶03:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 0},
        {"a local mean time of more than 15 hours long ago",
            vyohykkeella("America/Metlakatla",
                "BEGIN:STANDARD\r\nDTSTART:18671018T000000\r\nTZOFFSETFROM:+151342\r\nTZOFFSETTO:-084618\r\nEND:STANDARD\r\n"
                "BEGIN:STANDARD\r\nDTSTART:19000820T120000\r\nTZOFFSETFROM:-084618\r\nTZOFFSETTO:-0800\r\nEND:STANDARD\r\n"),
            {u"20270124¶¶20:00†Kokous †0†0†0†PT01H00†vyohyke-0-2027†"_s}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<icaltuonti::Tuotu> t = icaltuonti::tuo(c.teksti, asetukset);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->tietueet.split(u'\n', Qt::SkipEmptyParts), c.odotettu);
        EXPECT_EQ(t->paikallisina, c.paikallisina);
        // An event whose zone is refused still comes in, so it must not be counted among those
        // left out as well.
        EXPECT_EQ(t->hylattyja, 0);
    }
}

// A rule with COUNT is walked from its start: many of them in one file share one bound.
TEST(IcalTuonti, RecurrenceStepsAreBoundForTheWholeDocument)
{
    // Makes the given number of events that differ only in their UID, all with the same start and
    // rule.
    const auto tapahtumat = [](int maara, const char *alku, const char *saanto) -> QByteArray {
        QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        for (int i = 0; i < maara; ++i) {
            teksti += "BEGIN:VEVENT\r\nUID:askeleet-" + QByteArray::number(i) + "-2024\r\nDTSTART:" + alku + "\r\nRRULE:" + saanto
                + "\r\nSUMMARY:Toisto\r\nEND:VEVENT\r\n";
        }
        return teksti + "END:VCALENDAR\r\n";
    };
    // Every occurrence falls years before the horizon.
    EXPECT_EQ(tietueet(tapahtumat(5, "20000101T090000Z", "FREQ=SECONDLY;COUNT=999999")), QStringList {});

    // Eight daily occurrences each, ten steps in all: the second event gets the last two.
    icaltuonti::Asetukset vahan = asetukset;
    // The first event uses eight of the ten steps, for 1 to 8 January. The second gets 1 and 2
    // January, and the third nothing.
    vahan.askeleet = 10;
    const std::optional<QString> tulos = icaltuonti::iCal_tiedot_sisaiseksi(tapahtumat(3, "20240101T090000Z", "FREQ=DAILY;COUNT=8"), vahan);
    ASSERT_TRUE(tulos.has_value());
    const QStringList rivit = tulos->split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.size(), 10);
    // Only the first occurrence of a series keeps the UID of the document, and the later ones get
    // made identifiers. That is why the second event's UID is found once although it has two
    // records.
    EXPECT_EQ(rivit.filter(u"†askeleet-1-2024†"_s).size(), 1);
    // 2 January comes from the first and the second event, 3 January from the first alone.
    EXPECT_EQ(rivit.filter(u"20240102¶"_s).size(), 2);
    EXPECT_EQ(rivit.filter(u"20240103¶"_s).size(), 1);
}

TEST(IcalTuonti, DurationsOfTheStore)
{
    struct Case {
        const char *name;
        qint64 sekunnit;
        QString kesto;
    };
    // Hours and minutes have at least two digits and days are not padded. The minutes carry no
    // closing M, so 45 minutes is PT00H45. For a negative length each part that is not zero has
    // its own minus: -90 minutes is -1 hour and -30 minutes, while a day and an hour back leaves
    // the minutes at 00.
    const Case cases[] = {
        {"minutes", 45 * 60, u"PT00H45"_s},
        {"an hour and a half", 90 * 60, u"PT01H30"_s},
        {"a day", 86400, u"P1DT00H00"_s},
        {"a day and more", 86400 + 2 * 3600 + 30 * 60, u"P1DT02H30"_s},
        {"nothing", 0, u"PT00H00"_s},
        {"a hundred days", 100 * 86400 + 5 * 60, u"P100DT00H05"_s},
        {"an hour and a half back", -90 * 60, u"PT-01H-30"_s},
        {"a day and an hour back", -86400 - 3600, u"P-1DT-01H00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icaltuonti::ajanPituus(c.sekunnit), c.kesto);
    }
}

namespace
{

// A calendar of the given events' bodies, each between BEGIN:VEVENT and END:VEVENT.
QByteArray kalenteri(const QList<QByteArray> &tapahtumat)
{
    // Each body has to end in a line end, because END:VEVENT follows it directly. The PRODID line
    // is also the place where the summer time test inserts its time zone, so the two must be
    // changed together.
    QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Testi//FI\r\n";
    for (const QByteArray &t : tapahtumat) {
        teksti += "BEGIN:VEVENT\r\n" + t + "END:VEVENT\r\n";
    }
    return teksti + "END:VCALENDAR\r\n";
}

// Gives the whole result with its counts, where tietueet gives only the records. A refused
// document is a failure here and then reads as a result without records.
icaltuonti::Tuotu tuotu(const QByteArray &teksti)
{
    std::optional<icaltuonti::Tuotu> t = icaltuonti::tuo(teksti, asetukset);
    EXPECT_TRUE(t.has_value());
    return t.value_or(icaltuonti::Tuotu {});
}

} // namespace

// What a family calendar exported by a web calendar holds: the all-day event is its title alone
// and, when it lasts several days, stands on its first day; the location follows the title after
// a space or names an event without a title; an event with neither comes in with an empty text;
// one without a start gives nothing but is counted.
TEST(IcalTuonti, AFamilyCalendarComesThroughWhole)
{
    struct Case {
        const char *name;
        QByteArray tapahtuma;
        QStringList odotettu;
        qint64 hylattyja = 0;
        // Counts the events of several days that became a message on their first day and so lost
        // their length. Those whose length comes from DURATION keep it in an entry and are not
        // counted.
        qint64 alkupaivalle = 0;
    };
    // For an all-day event the way its length is given decides. A DURATION other than one day
    // makes an entry with an empty start and that length; a DURATION of one day, a DTEND or
    // neither makes a day message. A message has no room for a description, so DESCRIPTION is
    // dropped there. Of the two alarms of the trip on 12 June the record has the later one: 15:00
    // UTC on the 11th is 18:00 in Helsinki, 360 minutes before midnight.
    const Case cases[] = {
        {"an all-day event's message is its title, without its description",
            "UID:hiihtoloma-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240219\r\nDTEND;VALUE=DATE:20240220\r\nSUMMARY:Hiihtoloma\r\n"
            "DESCRIPTION:Koulut kiinni\\nMuista sukset\r\n",
            {u"20240219¶Hiihtoloma¶†††††††hiihtoloma-2024@esimerkki.fi"_s}},
        {"an all-day event of three days by its DURATION is an entry without a start that keeps it",
            "UID:leiri-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240610\r\nDURATION:P3D\r\nSUMMARY:Leiri\r\nDESCRIPTION:Makuupussi\r\n",
            {u"20240610¶¶†Leiri †0†0†0†P3D†leiri-2024@esimerkki.fi†Makuupussi"_s}},
        {"so is one of two days with its alarms, the day before and at 18 the evening before",
            "UID:retki-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240612\r\nDURATION:P2D\r\nSUMMARY:Retki\r\nLOCATION:Nuuksio\r\n"
            "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Retki\r\nTRIGGER;VALUE=DATE-TIME:20240611T150000Z\r\nEND:VALARM\r\n",
            {u"20240612¶¶†Retki Nuuksio†1†1†360†P2D†retki-2024@esimerkki.fi†"_s}},
        {"one of a day by its DURATION is its day's message",
            "UID:paiva-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240613\r\nDURATION:P1D\r\nSUMMARY:Päivä\r\n",
            {u"20240613¶Päivä¶†††††††paiva-2024@esimerkki.fi"_s}},
        {"so is one of days by its DTEND",
            "UID:kesaloma-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240701\r\nDTEND;VALUE=DATE:20240729\r\nSUMMARY:Kesäloma\r\n",
            {u"20240701¶Kesäloma¶†††††††kesaloma-2024@esimerkki.fi"_s},
            0,
            1},
        {"one shorter than a day keeps its length too",
            "UID:puolipaiva-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240611\r\nDURATION:PT12H\r\nSUMMARY:Puolipäivä\r\n",
            {u"20240611¶¶†Puolipäivä †0†0†0†PT12H†puolipaiva-2024@esimerkki.fi†"_s}},
        {"the location follows the title after a space",
            "UID:uinti-2024@esimerkki.fi\r\nDTSTART:20240220T150000Z\r\nDTEND:20240220T160000Z\r\nSUMMARY:Uinti \r\n"
            "LOCATION:Itäkeskuksen uimahalli\\, Helsinki\r\n",
            {u"20240220¶¶17:00†Uinti Itäkeskuksen uimahalli, Helsinki†0†0†0†PT01H00†uinti-2024@esimerkki.fi†"_s}},
        {"so does an all-day event's, in its message",
            "UID:mokki-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240706\r\nSUMMARY:Mökki\r\nLOCATION:Nuuksio\r\n",
            {u"20240706¶Mökki Nuuksio¶†††††††mokki-2024@esimerkki.fi"_s}},
        {"a location of blanks is no location",
            "UID:kuoro-2024@esimerkki.fi\r\nDTSTART:20240221T150000Z\r\nSUMMARY:Kuoro\r\nLOCATION: \r\n",
            {u"20240221¶¶17:00†Kuoro †0†0†0†PT01H00†kuoro-2024@esimerkki.fi†"_s}},
        {"each run of blanks, separators and line breaks in a title is one space",
            "UID:sali-2024@esimerkki.fi\r\nDTSTART:20240223T150000Z\r\nSUMMARY:Sali¶‡†  ja\\n\\nsauna\r\nLOCATION:Halli ¶ 3\r\n",
            {u"20240223¶¶17:00†Sali ja sauna Halli 3†0†0†0†PT01H00†sali-2024@esimerkki.fi†"_s}},
        {"a day message keeps its line breaks, each run of blanks and separators in it one space",
            "UID:retki-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240224\r\nSUMMARY:Retki‡‡ metsään\\nEväät¶¶kartta\\n\\nja  kompassi \\n\r\n"
            "DESCRIPTION:Muista kartta\r\n",
            {u"20240224¶Retki metsään\\nEväät kartta\\n\\nja kompassi¶†††††††retki-2024@esimerkki.fi"_s}},
        {"an event of only a UID gives nothing", "UID:vain-tunniste-2024@esimerkki.fi\r\n", {}, 1},
        {"an event with a location and no summary is named by the location",
            "UID:ei-otsikkoa-2024@esimerkki.fi\r\nDTSTART:20240221T150000Z\r\nLOCATION:Koulu\r\n",
            {u"20240221¶¶17:00†Koulu†0†0†0†PT01H00†ei-otsikkoa-2024@esimerkki.fi†"_s}},
        {"so is an all-day one, in its message",
            "UID:ei-otsikkoa-koko-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240225\r\nSUMMARY: \r\nLOCATION:Mummola\r\n",
            {u"20240225¶Mummola¶†††††††ei-otsikkoa-koko-2024@esimerkki.fi"_s}},
        {"one without a summary and a location has an empty text",
            "UID:ei-mitaan-2024@esimerkki.fi\r\nDTSTART:20240221T150000Z\r\nLOCATION: \r\n",
            {u"20240221¶¶17:00††0†0†0†PT01H00†ei-mitaan-2024@esimerkki.fi†"_s}},
        {"a summary of blanks and separators is none: an all-day message of one space",
            "UID:tyhja-otsikko-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240222\r\nSUMMARY: ¶ \\n \r\n",
            {u"20240222¶ ¶†††††††tyhja-otsikko-2024@esimerkki.fi"_s}},
        {"a cancelled event is left out without a count",
            "UID:peruttu-2024@esimerkki.fi\r\nDTSTART:20240221T150000Z\r\nSUMMARY:Peruttu\r\nSTATUS:CANCELLED\r\n",
            {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a calendar of its own, so the counts below belong to this one event.
        const icaltuonti::Tuotu t = tuotu(kalenteri({c.tapahtuma}));
        EXPECT_EQ(t.tietueet.split(u'\n', Qt::SkipEmptyParts), c.odotettu);
        // An event without a start is counted here, a cancelled one is not.
        EXPECT_EQ(t.hylattyja, c.hylattyja);
        EXPECT_EQ(t.alkupaivalle, c.alkupaivalle);
    }
}

// An event with neither a summary nor a location comes in whole, as one with a title would: a
// timed one an entry of an empty text with its start, length, alarm and description, an all-day
// one its day's message of one space, or an entry of an empty text that keeps its length; none of
// them is counted as left out. A summary or a location alone names the event as before.
TEST(IcalTuonti, AnEventWithoutATitleComesInWithItsTimeAlarmAndDescription)
{
    // Ends in a line end so that it can be added to the end of an event's body. In a record it
    // reads 1†1†15.
    const QByteArray halytys = "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    struct Case {
        const char *name;
        QByteArray tapahtuma;
        QString odotettu;
    };
    // The empty text still has its place between two † signs, so the fields after it do not move.
    // In the first case 08:00 UTC is 10:00 in Helsinki, and the end at 09:30 UTC gives PT01H30.
    // For the event of two days the 15 minutes count back from the start of its first day.
    const Case cases[] = {
        {"timed, with an alarm and a description",
            "UID:nimeton-2024@esimerkki.fi\r\nDTSTART:20240305T080000Z\r\nDTEND:20240305T093000Z\r\nDESCRIPTION:Asialista\\nja muistio\r\n" + halytys,
            u"20240305¶¶10:00††1†1†15†PT01H30†nimeton-2024@esimerkki.fi†Asialista\\nja muistio"_s},
        {"timed, with empty SUMMARY and LOCATION lines",
            "UID:tyhjat-2024@esimerkki.fi\r\nDTSTART:20240305T120000Z\r\nSUMMARY:\r\nLOCATION:\r\n",
            u"20240305¶¶14:00††0†0†0†PT01H00†tyhjat-2024@esimerkki.fi†"_s},
        {"all-day: a day message of one space",
            "UID:nimeton-paiva-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240306\r\nDESCRIPTION:Ei näy viestissä\r\n",
            u"20240306¶ ¶†††††††nimeton-paiva-2024@esimerkki.fi"_s},
        {"all-day of two days by its DURATION, with an alarm: an entry of an empty text",
            "UID:nimeton-jakso-2024@esimerkki.fi\r\nDTSTART;VALUE=DATE:20240307\r\nDURATION:P2D\r\nDESCRIPTION:Leiri\r\n" + halytys,
            u"20240307¶¶††1†1†15†P2D†nimeton-jakso-2024@esimerkki.fi†Leiri"_s},
        {"only a location names it",
            "UID:vain-paikka-2024@esimerkki.fi\r\nDTSTART:20240308T080000Z\r\nLOCATION:Sali 2\r\n",
            u"20240308¶¶10:00†Sali 2†0†0†0†PT01H00†vain-paikka-2024@esimerkki.fi†"_s},
        {"only a summary, with the space after it",
            "UID:vain-otsikko-2024@esimerkki.fi\r\nDTSTART:20240308T090000Z\r\nSUMMARY:Kokous\r\n",
            u"20240308¶¶11:00†Kokous †0†0†0†PT01H00†vain-otsikko-2024@esimerkki.fi†"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const icaltuonti::Tuotu t = tuotu(kalenteri({c.tapahtuma}));
        // The records are compared unsplit here, so the LF that ends the one record belongs to the
        // expected text.
        EXPECT_EQ(t.tietueet, c.odotettu + u'\n');
        EXPECT_EQ(t.hylattyja, 0);
        // What the helper hands over, the program takes.
        const std::optional<icaltuonti::Tuotu> takaisin = icaltuonti::viestista(icaltuonti::viestina(t));
        // The result is turned into a message by viestina and read again by viestista, which may
        // refuse it. The entries with an empty text must pass that reading too, and the assertion
        // keeps the next line from using a result that is not there.
        ASSERT_TRUE(takaisin.has_value());
        EXPECT_EQ(takaisin->tietueet, t.tietueet);
    }
    // Beside an event that cannot come in, only that one is counted.
    const icaltuonti::Tuotu t = tuotu(kalenteri({cases[0].tapahtuma, cases[2].tapahtuma, "UID:ei-alkua-2024@esimerkki.fi\r\nSUMMARY:Ei alkua\r\n"}));
    // The two cases taken here give one record each, and each record ends in one LF, so two LFs
    // mean that both came in beside the event without a start.
    EXPECT_EQ(t.tietueet.count(u'\n'), 2);
    EXPECT_EQ(t.hylattyja, 1);
}

// The properties the import never reads are not handed to libical at all: whatever they hold,
// folded, longer than libical's line piece, in any case or without a final line end, the records
// and the counts are those of the same calendar without them, and the folded lines of the kept
// properties around them stay theirs.
TEST(IcalTuonti, PropertiesNotReadLeaveTheRecordsAsTheyWere)
{
    // A summary longer than libical's line piece, every other character of it could begin a
    // vendor's property name wherever a piece ends.
    const QByteArray pitkaOtsikko = "Kokous " + QByteArray("X-").repeated(1000);
    // A line that begins with a blank or a tab continues the one before it, and only that first
    // character is removed. "Kokous" with the line "  ja lounas" after it thus becomes "Kokous ja
    // lounas", and the tab is followed by a space for the same reason. The rule gives two
    // occurrences, so two records are expected.
    const QByteArray alku = "UID:kokous-2024@esimerkki.fi\r\nDTSTART;TZID=Europe/Helsinki:20240305T100000\r\nDURATION:PT1H\r\n"
                            "RRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Kokous\r\n  ja lounas\r\nDESCRIPTION:Asialista\r\n\t ja muistio\r\n";
    const QByteArray halytys = "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    const QByteArray pitka(100000, 'Q');
    // Both texts are whole lines with their line ends. The first is put before and between the
    // properties that are read, the second after the alarm at the end of the event.
    struct Case {
        const char *name;
        QByteArray keskella;
        QByteArray lopussa;
    };
    // A property that is dropped must take its continuation lines with it. If " SUMMARY:Väärä"
    // were left behind, it would be joined to the kept line before it and change that property's
    // value. The names are compared without regard to case, and a name may be followed by
    // parameters instead of a colon.
    const Case cases[] = {
        {"stamps, sequence and transparency", "DTSTAMP:20240101T120000Z\r\nCREATED:20231201T090000Z\r\nLAST-MODIFIED:20231201T090000Z\r\nSEQUENCE:4\r\n",
            "TRANSP:OPAQUE\r\n"},
        {"names in any case and with parameters", "dtstamp;X-A=1:20240101T120000Z\r\nLast-Modified:nonsense\r\n", "Transp:OPAQUE\r\n"},
        {"folded lines that look like properties", "ATTENDEE;CN=Matti:mailto:matti@esimerkki.fi\r\n SUMMARY:Väärä\r\n\tUID:vaara\r\n",
            "COMMENT:huom\r\n DESCRIPTION:Väärä\r\n"},
        {"an attachment longer than any line piece", "ATTACH;ENCODING=BASE64;VALUE=BINARY:" + pitka + "\r\n", "ATTACH:" + pitka + "\r\n " + pitka + "\r\n"},
        {"vendors' own properties", "X-MICROSOFT-CDO-BUSYSTATUS:BUSY\r\nX-ALT-DESC;FMTTYPE=text/html:<p>Väärä</p>\r\n <p>jatkuu</p>\r\n",
            "X-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC\r\n"},
        {"people, places and links", "ORGANIZER:mailto:a@esimerkki.fi\r\nCATEGORIES:Työ\r\nCLASS:PUBLIC\r\nPRIORITY:1\r\nGEO:60.1;24.9\r\n",
            "URL:https://esimerkki.fi/\r\nRELATED-TO:muu@esimerkki.fi\r\nRESOURCES:Projektori\r\nCONTACT:Maija\r\nREQUEST-STATUS:2.0;Ok\r\n"},
    };
    const icaltuonti::Tuotu ilman = tuotu(kalenteri({alku + halytys}));
    // These checks make sure that the calendar used for comparison really has its two records and
    // unfolded texts. Otherwise results that are equally empty would pass the comparisons below.
    ASSERT_EQ(ilman.tietueet.count(u'\n'), 2);
    ASSERT_TRUE(ilman.tietueet.contains(u"Kokous ja lounas"_s));
    ASSERT_TRUE(ilman.tietueet.contains(u"Asialista ja muistio"_s));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The extra lines stand before the UID, between the description and the alarm, and after
        // the alarm, so each change between dropped and kept lines is met in one document.
        const icaltuonti::Tuotu t = tuotu(kalenteri({c.keskella + alku + c.keskella + halytys + c.lopussa}));
        EXPECT_EQ(t.tietueet, ilman.tietueet);
        EXPECT_EQ(t.hylattyja, ilman.hylattyja);
        EXPECT_EQ(t.katkaistuja, ilman.katkaistuja);
        QByteArray lopuksi = kalenteri({alku + c.keskella + halytys});
        // Takes off the calendar's last line end, which is put back below, and the last extra
        // property loses its own. The document then ends in the middle of a line that is to be
        // dropped.
        lopuksi.chop(2);
        EXPECT_EQ(tuotu(lopuksi + "\r\n" + c.lopussa.chopped(2)).tietueet, ilman.tietueet) << "after the calendar's end, without a final line end";
    }
    // The added "a" moves the title by one character. If a piece ends before a hyphen in one
    // round, it ends before an X in the other, where the rest looks like the start of a vendor's
    // property. The title has about 2000 characters, below the bound at which titles are cut.
    for (const QByteArray &otsikko : QByteArrayList {pitkaOtsikko, "a" + pitkaOtsikko}) {
        QByteArray tapahtuma = alku;
        tapahtuma.replace("SUMMARY:Kokous", QByteArray("SUMMARY:" + otsikko));
        EXPECT_TRUE(tuotu(kalenteri({tapahtuma})).tietueet.contains(QString::fromLatin1(otsikko.simplified() + " ja lounas")));
    }
    // Of an alarm only its action and trigger are read, and the event goes on after its end,
    // however that is written.
    const QByteArray paikka = "LOCATION:Sali 2\r\n";
    // The location comes after the alarm, so it is in the title only if the end of the alarm was
    // recognised and the event's own properties are read again.
    const QString paikallaan = tuotu(kalenteri({alku + halytys + paikka})).tietueet;
    ASSERT_TRUE(paikallaan.contains(u"Kokous ja lounas Sali 2"_s));
    // The first alarm holds a SUMMARY, a DESCRIPTION and a DURATION of its own, which must not
    // reach the event. The second begins in lower case, and its END line is folded inside the word
    // VALARM; if that end were missed, the location would be lost with the alarm.
    for (const QByteArray &halytykset : QByteArrayList {
             "BEGIN:VALARM\r\nDESCRIPTION:Muistutus\r\nSUMMARY:Kokous\r\n alkaa\r\nRepeat:2\r\nDURATION:PT5M\r\nACTION:AUDIO\r\n"
             "ATTACH;FMTTYPE=audio/basic:ftp://esimerkki.fi/kello.wav\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n",
             "begin:valarm\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nDESCRIPTION:Muistutus\r\nEND:VAL\r\n ARM\r\n",
         }) {
        EXPECT_EQ(tuotu(kalenteri({alku + halytykset + paikka})).tietueet, paikallaan) << halytykset.constData();
    }
    // The calendar's own identifier is read on.
    EXPECT_EQ(tuotu("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALNAME:Perhe\r\nX-WR-RELCALID:perhe-1\r\nBEGIN:VEVENT\r\n" + alku
                  + "END:VEVENT\r\nEND:VCALENDAR\r\n")
                  .kalenterinTunniste,
        u"perhe-1"_s);
}

// Hour 24 is not midnight of the next day, nor hour 25 an hour later: a time that no clock shows
// makes its event invalid, and it is counted with the others left out.
TEST(IcalTuonti, ATimeThatDoesNotExistMakesItsEventInvalid)
{
    struct Case {
        const char *name;
        QByteArray ajat;
        QStringList odotettu;
    };
    // A bad value rejects the whole event, also when it stands in DTEND or RECURRENCE-ID and the
    // start is good. The leap second is the one value beyond the usual range that is taken:
    // 23:59:60 UTC on 31 December 2016 is in the minute 01:59 of 1 January 2017 in Helsinki, and a
    // record keeps no seconds.
    const Case cases[] = {
        {"hour 25", "DTSTART:20240105T250000\r\n", {}},
        {"hour 24", "DTSTART:20240105T240000Z\r\n", {}},
        {"minute 60", "DTSTART:20240105T106000\r\n", {}},
        {"second 61", "DTSTART:20240105T100061\r\n", {}},
        {"an end at hour 25", "DTSTART:20240105T100000\r\nDTEND:20240105T250000\r\n", {}},
        {"30 February", "DTSTART:20240230T100000\r\n", {}},
        {"an all-day 32 January", "DTSTART;VALUE=DATE:20240132\r\n", {}},
        {"a moved occurrence from hour 25", "RECURRENCE-ID:20240105T250000\r\nDTSTART:20240106T100000\r\n", {}},
        {"second 60 is a leap second", "DTSTART:20161231T235960Z\r\n", {u"20170101¶¶01:59†Tapaaminen †0†0†0†PT01H00†ajat-2024@esimerkki.fi†"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const icaltuonti::Tuotu t = tuotu(kalenteri({"UID:ajat-2024@esimerkki.fi\r\n" + c.ajat + "SUMMARY:Tapaaminen\r\n"}));
        EXPECT_EQ(t.tietueet.split(u'\n', Qt::SkipEmptyParts), c.odotettu);
        // There is one event in each calendar, so it is either in the records or counted once.
        EXPECT_EQ(t.hylattyja, c.odotettu.isEmpty() ? 1 : 0);
    }
}

// Titles, messages and descriptions are cut where the day views can still show them, never
// inside a character, and the events so cut are counted.
TEST(IcalTuonti, LongTextsAreCutAtTheirBound)
{
    const QByteArray pitka(5000, 'a');
    // A character of two UTF-16 units across the bound.
    const QByteArray rajalla = QByteArray(3999, 'b') + "\xF0\x9F\x98\x80" + "loppu";
    // The bound is 4000 UTF-16 units. In the description the 4000th and 4001st unit are the two
    // halves of one character, so a cut at 4000 would leave half of it; the text ends after 3999
    // instead. The title of exactly 4000 characters stays whole.
    const icaltuonti::Tuotu t = tuotu(kalenteri({
        "UID:pitka-otsikko-2024\r\nDTSTART:20240105T100000Z\r\nSUMMARY:" + pitka + "\r\nDESCRIPTION:" + rajalla + "\r\n",
        "UID:pitka-paiva-2024\r\nDTSTART;VALUE=DATE:20240106\r\nSUMMARY:" + pitka + "\r\n",
        "UID:lyhyt-2024\r\nDTSTART;VALUE=DATE:20240107\r\nSUMMARY:" + QByteArray(4000, 'c') + "\r\n",
        // A day message keeps no description, so none of it is cut.
        "UID:pitka-kuvaus-2024\r\nDTSTART;VALUE=DATE:20240108\r\nSUMMARY:Retki\r\nDESCRIPTION:" + pitka + "\r\n",
    }));
    const QStringList rivit = t.tietueet.split(u'\n', Qt::SkipEmptyParts);
    // The records are read by their position below, so the test has to stop here if one is
    // missing.
    ASSERT_EQ(rivit.size(), 4);
    const store::PaivaTietue ajastettu = store::PaivaTietue::purettu(rivit.at(0));
    ASSERT_EQ(ajastettu.tapahtumat.size(), 1);
    EXPECT_EQ(ajastettu.tapahtumat.at(0).teksti, QString(4000, u'a'));
    EXPECT_EQ(ajastettu.tapahtumat.at(0).kuvaus, QString(3999, u'b'));
    const store::PaivaTietue koko = store::PaivaTietue::purettu(rivit.at(1));
    EXPECT_EQ(koko.viesti, QString(4000, u'a'));
    EXPECT_EQ(store::PaivaTietue::purettu(rivit.at(2)).viesti, QString(4000, u'c'));
    EXPECT_EQ(store::PaivaTietue::purettu(rivit.at(3)).viesti, u"Retki"_s);
    // Events are counted, not texts. The first one has both its title and its description cut and
    // counts once, the second counts for its title, and the other two lose nothing.
    EXPECT_EQ(t.katkaistuja, 2);
}

// One document adds at most 20 000 entries, whatever its rules: the first ones, and it says that
// there were more.
TEST(IcalTuonti, ADocumentAddsAtMostTwentyThousandEntries)
{
    // The number of the event becomes the second digit of its hour, 00:00 to 09:00 UTC, so the
    // helper is good for at most ten events.
    const auto toistuvat = [](int maara, const QByteArray &saanto) {
        QList<QByteArray> tapahtumat;
        for (int i = 0; i < maara; ++i) {
            tapahtumat << "UID:toistuva-" + QByteArray::number(i) + "-2024\r\nDTSTART:20240101T0" + QByteArray::number(i) + "0000Z\r\nRRULE:" + saanto
                    + "\r\nSUMMARY:Toisto " + QByteArray::number(i) + "\r\n";
        }
        return tapahtumat;
    };
    struct Case {
        const char *name;
        QList<QByteArray> tapahtumat;
        bool liikaa;
    };
    // Eight rules of 2500 occurrences fill the bound of 20 000 exactly, and nothing is reported as
    // left over. One more single event is enough to set liikaa. The endless rules show that the
    // bound also ends the listing of a series that would go on by itself.
    const Case cases[] = {
        {"ten endless minutely rules", toistuvat(10, "FREQ=MINUTELY"), true},
        {"exactly the bound", toistuvat(8, "FREQ=HOURLY;COUNT=2500"), false},
        {"one past it", toistuvat(8, "FREQ=HOURLY;COUNT=2500") << "UID:viimeinen-2024\r\nDTSTART:20240301T100000Z\r\nSUMMARY:Yli\r\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const icaltuonti::Tuotu t = tuotu(kalenteri(c.tapahtumat));
        const QStringList rivit = t.tietueet.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(rivit.size(), icaltuonti::enintaanMerkintoja);
        EXPECT_EQ(t.liikaa, c.liikaa);
        // The event past the bound must be dropped itself; it may not take the place of an entry
        // that came before it.
        EXPECT_EQ(rivit.filter(u"Yli"_s), QStringList {});
    }
}

// The rules that libical has to search for (a month day that only some months have, the last
// weekday of a month, a leap day) keep their occurrences.
TEST(IcalTuonti, RulesOfRareDaysKeepTheirOccurrences)
{
    struct Case {
        const char *name;
        QByteArray alku;
        QByteArray saanto;
        QStringList paivat;
    };
    // A date that does not exist is passed over, not moved to a near one: the rule for the 31st
    // skips February and April, and the yearly one from 29 February skips to the next leap year.
    // February has a fifth Thursday only when a leap year's February begins on a Thursday, as in
    // 2024. In the last two cases the start does not fit the rule, and it gives no record of its
    // own.
    const Case cases[] = {
        {"the leap day", "20200229", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;COUNT=3", {u"20200229"_s, u"20240229"_s, u"20280229"_s}},
        {"a yearly rule from a leap day", "20200229", "FREQ=YEARLY;COUNT=2", {u"20200229"_s, u"20240229"_s}},
        {"the 31st of a monthly rule", "20240131", "FREQ=MONTHLY;COUNT=3", {u"20240131"_s, u"20240331"_s, u"20240531"_s}},
        {"the last Friday", "20240126", "FREQ=MONTHLY;BYDAY=-1FR;COUNT=2", {u"20240126"_s, u"20240223"_s}},
        {"the 366th day of the year", "20201231", "FREQ=YEARLY;BYYEARDAY=366;COUNT=2", {u"20201231"_s, u"20241231"_s}},
        {"a fifth Thursday in February", "20240101", "FREQ=YEARLY;BYMONTH=2;BYDAY=5TH;COUNT=1", {u"20240229"_s}},
        {"days of a few months, daily", "20240101", "FREQ=DAILY;BYMONTH=4,6;BYMONTHDAY=31,30;COUNT=2", {u"20240430"_s, u"20240630"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const icaltuonti::Tuotu t
            = tuotu(kalenteri({"UID:harvinainen-2024\r\nDTSTART;VALUE=DATE:" + c.alku + "\r\nRRULE:" + c.saanto + "\r\nSUMMARY:Harvinainen\r\n"}));
        QStringList paivat;
        for (const QString &r : t.tietueet.split(u'\n', Qt::SkipEmptyParts)) {
            // The first eight characters of a record are its date, the only thing compared here.
            paivat << r.left(8);
        }
        EXPECT_EQ(paivat, c.paivat);
    }
}

// A series across a change of summer time: one in the document's zone keeps its wall-clock
// time, one in UTC moves an hour on the store's clock (and, near midnight, to the next day).
TEST(IcalTuonti, ASeriesAcrossSummerTimeKeepsItsClock)
{
    // The zone as a document would define it: +03:00 from the last Sunday of March and +02:00 from
    // the last Sunday of October. In 2024 these are 31 March and 27 October.
    const QByteArray helsinki
        = "BEGIN:VTIMEZONE\r\nTZID:Europe/Helsinki\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0300\r\nDTSTART:19700329T030000\r\n"
          "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0300\r\nTZOFFSETTO:+0200\r\n"
          "DTSTART:19701025T040000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    struct Case {
        const char *name;
        const char *vyohyke;
        QByteArray alku;
        QByteArray saanto;
        QStringList ajat;
    };
    // In the autumn series 17:00 in Helsinki is 14:00 UTC on 20 October and 15:00 UTC from the
    // 27th on. New York is four hours behind UTC until 3 November and five from then on, so its
    // clock shows 10:00, 11:00 and 10:00 again. Near midnight, 21:30 UTC is 23:30 in March, but on
    // 6 April it is 00:30 of the 7th. On 31 March the clocks change at 01:00 UTC, so 00:30 UTC
    // that night is still 02:30.
    const Case cases[] = {
        {"the document's zone, spring",
            "Europe/Helsinki",
            "DTSTART;TZID=Europe/Helsinki:20240321T100000",
            "FREQ=WEEKLY;COUNT=3",
            {u"20240321 10:00"_s, u"20240328 10:00"_s, u"20240404 10:00"_s}},
        {"the document's zone, autumn, seen from New York",
            "America/New_York",
            "DTSTART;TZID=Europe/Helsinki:20241020T170000",
            "FREQ=WEEKLY;COUNT=3",
            {u"20241020 10:00"_s, u"20241027 11:00"_s, u"20241103 10:00"_s}},
        {"UTC, spring", "Europe/Helsinki", "DTSTART:20240321T080000Z", "FREQ=WEEKLY;COUNT=3", {u"20240321 10:00"_s, u"20240328 10:00"_s, u"20240404 11:00"_s}},
        {"UTC, autumn", "Europe/Helsinki", "DTSTART:20241020T080000Z", "FREQ=WEEKLY;COUNT=2", {u"20241020 11:00"_s, u"20241027 10:00"_s}},
        {"UTC near midnight, to the next day",
            "Europe/Helsinki",
            "DTSTART:20240323T213000Z",
            "FREQ=WEEKLY;COUNT=3",
            {u"20240323 23:30"_s, u"20240330 23:30"_s, u"20240407 00:30"_s}},
        {"UTC, seen from New York", "America/New_York", "DTSTART:20240303T150000Z", "FREQ=WEEKLY;COUNT=2", {u"20240303 10:00"_s, u"20240310 11:00"_s}},
        {"daily over the night of the change",
            "Europe/Helsinki",
            "DTSTART:20240330T003000Z",
            "FREQ=DAILY;COUNT=3",
            {u"20240330 02:30"_s, u"20240331 02:30"_s, u"20240401 03:30"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The shared settings are const, so each case sets the zone of the store's clock in a
        // copy.
        icaltuonti::Asetukset a = asetukset;
        a.vyohyke = QTimeZone(c.vyohyke);
        QByteArray teksti = kalenteri({"UID:kesaaika-sarja-2024\r\n" + c.alku + "\r\nRRULE:" + c.saanto + "\r\nSUMMARY:Sarja\r\n"});
        // Puts the zone's definition before the event by replacing the PRODID line with itself and
        // the zone. If kalenteri wrote that line otherwise, nothing would be replaced and the zone
        // would silently be absent.
        teksti.replace("PRODID:-//Testi//FI\r\n", QByteArray("PRODID:-//Testi//FI\r\n" + helsinki));
        const std::optional<icaltuonti::Tuotu> t = icaltuonti::tuo(teksti, a);
        ASSERT_TRUE(t.has_value());
        QStringList ajat;
        for (const QString &r : t->tietueet.split(u'\n', Qt::SkipEmptyParts)) {
            // A record without an entry gives an empty time here instead of an access past the
            // end, and then fails the comparison.
            ajat << r.left(8) + u' ' + store::PaivaTietue::purettu(r).tapahtumat.value(0).alkuaika;
        }
        EXPECT_EQ(ajat, c.ajat);
    }
}
