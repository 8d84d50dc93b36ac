/*
 * Runs calendar imports against files written to the test home and compares the end state, the
 * records and the Finnish notice with exact expected text. Most imports go through aja, which
 * starts a Kalenterituonti, waits in a local event loop for its valmis signal and returns an Ajo
 * with the result, the timer ticks and the progress reports. The notice tests give a Tulos and a
 * store to tiedostontulos, which counts what is new, already there or repeated, and ilmoitus puts
 * those counts into words. The counting has to come before the records are stored, since
 * afterwards they are found as there already.
 */
#include "exchange/kalenterituonti.h"

#include "common/fifo.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "store/tapahtumavarasto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// The reference date and the zone are fixed, so the expected records do not follow the day or the
// machine the tests run on. Helsinki is two hours ahead of UTC in winter, which is why a start of
// 000000Z on 1 January is expected as 02:00 and one of 100000Z as 12:00.
const icaltuonti::Asetukset asetukset = [] {
    icaltuonti::Asetukset a = icaltuonti::oletukset(QDate(2024, 1, 1));
    a.vyohyke = QTimeZone("Europe/Helsinki");
    return a;
}();

// sisalto goes in unchanged before END:VCALENDAR, so it must be made of whole lines, each ended
// with CRLF. Without the last line end, END:VCALENDAR would become part of the line before it and
// the calendar would stay open.
QByteArray kalenteri(const QByteArray &sisalto)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Testi//FI\r\n" + sisalto + "END:VCALENDAR\r\n";
}

// Each line in rivit brings its own CRLF, as in kalenteri, and a nested component such as a VALARM
// can be passed along in it. Nothing is escaped or folded here, so malformed or very long lines
// reach the import just as the test wrote them.
QByteArray tapahtuma(const QByteArray &uid, const QByteArray &rivit)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\n" + rivit + "END:VEVENT\r\n";
}

// A run of an import in the program's own event loop, with a timer going meanwhile.
struct Ajo {
    // Set by the valmis handler alone. It tells a finished import from a run that the long timer
    // broke off, so the tests assert it before they look at tulos, which would otherwise be a
    // default value.
    bool paattyi = false;
    Kalenterituonti::Tulos tulos;
    // Timeouts of a one-millisecond timer that shares the event loop with the import. Zero would
    // mean that the loop was blocked from start to end.
    int tikit = 0;
    // The pairs of edistyy in the order they came: how much has been read, then how much there is
    // in total.
    QList<std::pair<qint64, qint64>> edistys;
};

// Runs one import to its end and returns what was seen on the way. rajat left out means the
// default limits of the helper; a test that wants a limit reached gives only the fields it
// tightens.
Ajo aja(const QString &tiedosto, const platform::HelperProcess::Limits &rajat = {})
{
    Kalenterituonti tuonti;
    tuonti.asetaRajat(rajat);
    Ajo ajo;
    // Declared after tuonti and ajo, so it is destroyed before tuonti. As it is the context object
    // of the connections below, its end cuts them, and nothing that tuonti might send while it is
    // being destroyed can reach a handler holding references to these locals.
    QEventLoop silmukka;
    QTimer tikitys;
    tikitys.setInterval(1);
    QObject::connect(&tikitys, &QTimer::timeout, &silmukka, [&ajo] {
        ++ajo.tikit;
    });
    QObject::connect(&tuonti, &Kalenterituonti::edistyy, &silmukka, [&ajo](qint64 luettu, qint64 kaikkiaan) {
        ajo.edistys.append({luettu, kaikkiaan});
    });
    // The result arrives by reference and is copied into ajo, because it has to outlive both the
    // signal and the import object. The loop is left last, once everything the caller reads has
    // been stored.
    QObject::connect(&tuonti, &Kalenterituonti::valmis, &silmukka, [&](const Kalenterituonti::Tulos &tulos) {
        ajo.paattyi = true;
        ajo.tulos = tulos;
        silmukka.quit();
    });
    // Far past every limit of the helper: only a run that never ends meets it.
    QTimer::singleShot(120'000, &silmukka, &QEventLoop::quit);
    tikitys.start();
    // Started only after the handlers are connected and the timer is running, so that neither an
    // early progress report nor the end can be missed.
    tuonti.aloita(tiedosto, asetukset);
    // The import must still be under way when aloita returns, also for a file that cannot be read.
    // exec below begins the loop afresh, so a quit called from a valmis sent inside aloita would
    // be lost and the run would wait for the long timer.
    EXPECT_TRUE(tuonti.kaynnissa());
    silmukka.exec();
    EXPECT_FALSE(tuonti.kaynnissa());
    return ajo;
}

// A rule whose only matching days lie years ahead, which libical walks second by second.
const QByteArray kaukainen
    = kalenteri(tapahtuma("kaukainen-saanto-2024", "DTSTART:20240301T000000Z\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29\r\nSUMMARY:Karkauspäivä\r\n"));

// One content line of more than 26 million letters, left unfolded. Under the default limits it is
// imported with its title cut, and under a tight memory limit the same text is refused, so both
// tests share it.
QByteArray pitkaOtsikko()
{
    return kalenteri(tapahtuma("pitka-otsikko-2024", "DTSTART:20240101T100000Z\r\nSUMMARY:" + QByteArray(25 * 1024 * 1024, 'a') + "\r\n"));
}

// Gives 400 endless rules, each with its own identifier and its own starting minute on the same
// day. The total has no natural end, so it is the import's cap on records, or the limit on output,
// that stops it.
QByteArray minuutitSaannot()
{
    QByteArray sisalto;
    for (int i = 0; i < 400; ++i) {
        // The start is counted from i as hours and minutes: i = 125 gives 02:05 and so
        // DTSTART:20240101T020500Z, and the last one, i = 399, gives 06:39. The remainder by 24
        // would only matter from i = 1440 on.
        sisalto += tapahtuma("minuutit-" + QByteArray::number(i) + "-2024",
            "DTSTART:20240101T" + QString::asprintf("%02d%02d", i / 60 % 24, i % 60).toLatin1() + "00Z\r\nRRULE:FREQ=MINUTELY\r\nSUMMARY:Minuutti "
                + QByteArray::number(i) + "\r\n");
    }
    return kalenteri(sisalto);
}

} // namespace

// The files that held the program for minutes or took its memory, each as the issue found it:
// each import ends within its budget, with the records it may give or refused whole, and the
// program's event loop runs all the while.
TEST(Kalenterituonti, HostileDocumentsEndWithinTheBudget)
{
    // The defaults from ensimmainen on describe a result with no records, nothing cut and nothing
    // left out, so a case spells out only what differs. The initialisers are positional: a case
    // that needs a late field must also give the ones before it.
    struct Case {
        const char *name;
        QByteArray teksti;
        Kalenterituonti::Tila tila;
        qsizetype tietueita = 0;
        // The whole first record. It stays empty for a case without records, which matches what
        // value(0) gives for an empty list.
        QString ensimmainen = {};
        bool liikaa = false;
        qint64 katkaistuja = 0;
        qint64 hylattyja = 0;
    };
    // There is no 30 February, so the rule matches no day at any frequency. The single record
    // expected is the start of the event itself, which counts as an occurrence although the rule
    // does not produce it.
    const auto mahdoton = [](const QByteArray &taajuus) {
        return kalenteri(
            tapahtuma("mahdoton-saanto-2024", "DTSTART:20240101T000000Z\r\nRRULE:FREQ=" + taajuus + ";BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:Mahdoton\r\n"));
    };
    // 000000Z is 02:00 in Helsinki, and an event with neither end nor duration gets one hour,
    // PT01H00. The space after the title belongs to the record and must be kept in the expected
    // text.
    const QString mahdotonTietue = u"20240101¶¶02:00†Mahdoton †0†0†0†PT01H00†mahdoton-saanto-2024†"_s;
    // The zone case reads 09:00 at +0900, which is 00:00 UTC and so 02:00 in Helsinki. The 400
    // rules stop at enintaanMerkintoja records with liikaa set. The long title keeps pisinTeksti
    // letters and, unlike the short titles, has no space after it; it counts once in katkaistuja.
    // Hour 25 is no time, so that event is counted in hylattyja while the import still ends as
    // Tuotu. Only the last case is refused, and it therefore expects no records at all.
    const Case cases[] = {
        {"a rule that can never match, secondly", mahdoton("SECONDLY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"minutely", mahdoton("MINUTELY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"hourly", mahdoton("HOURLY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"daily", mahdoton("DAILY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"weekly", mahdoton("WEEKLY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"monthly", mahdoton("MONTHLY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"yearly", mahdoton("YEARLY"), Kalenterituonti::Tila::Tuotu, 1, mahdotonTietue},
        {"a yearly zone rule of lists of days, hours and minutes: the zone's fixed offset",
            kalenteri(
                "BEGIN:VTIMEZONE\r\nTZID:Raskas\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=1,2,3,4,5,6,7,8,9,10,11,12,13,"
                "14,15,16,17,18,19,20,21,22,23,24,25,26,27,28;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23;BYMINUTE=0,5,10,15,"
                "20,25,30,35,40,45,50,55\r\nTZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                + tapahtuma("raskas-vyohyke-2024", "DTSTART;TZID=Raskas:20240115T090000\r\nSUMMARY:Aamu\r\n")),
            Kalenterituonti::Tila::Tuotu,
            1,
            u"20240115¶¶02:00†Aamu †0†0†0†PT01H00†raskas-vyohyke-2024†"_s},
        {"400 endless minutely rules",
            minuutitSaannot(),
            Kalenterituonti::Tila::Tuotu,
            icaltuonti::enintaanMerkintoja,
            u"20240101¶¶02:00†Minuutti 0 †0†0†0†PT01H00†minuutit-0-2024†"_s,
            true},
        {"a summary of 25 MB",
            pitkaOtsikko(),
            Kalenterituonti::Tila::Tuotu,
            1,
            u"20240101¶¶12:00†"_s + QString(icaltuonti::pisinTeksti, u'a') + u"†0†0†0†PT01H00†pitka-otsikko-2024†"_s,
            false,
            1},
        {"a start at hour 25",
            kalenteri(tapahtuma("tunti-25-2024", "DTSTART:20240101T250000\r\nSUMMARY:Myöhään\r\n")),
            Kalenterituonti::Tila::Tuotu,
            0,
            {},
            false,
            0,
            1},
        {"a rule that matches only years ahead, second by second", kaukainen, Kalenterituonti::Tila::LiianRaskas},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ajo ajo = aja(testing_support::fileInHome(u"vihamielinen.ics"_s, c.teksti));
        // An ASSERT leaves the whole test, so a first import that never ends stops the remaining
        // cases too, instead of each waiting two minutes.
        ASSERT_TRUE(ajo.paattyi);
        EXPECT_GT(ajo.tikit, 0) << "the event loop ran during the import";
        EXPECT_EQ(ajo.tulos.tila, c.tila);
        // Empty parts are skipped, so that an empty text counts as no records rather than one, and
        // a line end after the last record adds none.
        const QStringList tietueet = ajo.tulos.tuotu.tietueet.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(tietueet.size(), c.tietueita);
        // value(0) gives an empty string when the list is empty, so the cases without records need
        // no branch of their own.
        EXPECT_EQ(tietueet.value(0), c.ensimmainen);
        EXPECT_EQ(ajo.tulos.tuotu.liikaa, c.liikaa);
        EXPECT_EQ(ajo.tulos.tuotu.katkaistuja, c.katkaistuja);
        EXPECT_EQ(ajo.tulos.tuotu.hylattyja, c.hylattyja);
    }
}

// Each limit of the helper, reached, refuses the document whole.
TEST(Kalenterituonti, EachLimitRefusesTheDocument)
{
    struct Case {
        const char *name;
        QByteArray teksti;
        platform::HelperProcess::Limits rajat;
        Kalenterituonti::Tila tila;
    };
    // Limits fields that are not named keep their defaults, so each case can reach only the limit
    // it tightens. The record of the first minutely rule is 58 characters long, so 10,000 bytes
    // hold fewer than 200 such records, far below the cap on records. The 25 MB title fits into 80
    // MB once, but not with all that reading it takes. AddressSanitizer reserves very much address
    // space for itself, so the memory case is left out of builds with it.
    const Case cases[]
        = { {"the clock", kaukainen, {.wallMilliseconds = 300}, Kalenterituonti::Tila::LiianRaskas},
              {"the output", minuutitSaannot(), {.outputBytes = 10'000}, Kalenterituonti::Tila::LiianSuuri},
#if !defined(__SANITIZE_ADDRESS__)
              {"the memory", pitkaOtsikko(), {.memoryBytes = 80LL * 1024 * 1024}, Kalenterituonti::Tila::LiianSuuri},
#endif
          };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ajo ajo = aja(testing_support::fileInHome(u"rajalla.ics"_s, c.teksti), c.rajat);
        ASSERT_TRUE(ajo.paattyi);
        EXPECT_EQ(ajo.tulos.tila, c.tila);
        // Records produced before the limit was met must not come through: a refused document
        // gives none, not the first part of them.
        EXPECT_EQ(ajo.tulos.tuotu.tietueet, QString());
    }
}

// Four ways for a name to give no calendar, one end state for them: EiLuettu. laji then carries
// what stood at the name, which lets the notice tell a missing file or a pipe from a regular file
// with the wrong content.
TEST(Kalenterituonti, AFileThatIsNoCalendarIsNotRead)
{
    using platform::regularfile::Kind;
    struct Case {
        const char *name;
        QString tiedosto;
        Kind laji; // what stands at its name
    };
    const QString putki = QDir(testing_support::home()).filePath(u"Putki.ics"_s);
    NotAFile putkena(putki, NotAFile::Kind::Fifo);
    // Without this check a pipe that could not be made would turn the last case into a second
    // missing file.
    ASSERT_TRUE(putkena.made());
    // A text in the store's own format and a calendar that breaks off inside an event are both
    // regular files, so laji says File and the refusal comes from their content. The unended event
    // has a readable start and title, yet it must not be taken as a partial import.
    const Case cases[] = {
        {"missing", QDir(testing_support::home()).filePath(u"Puuttuu.ics"_s), Kind::None},
        {"a store file", testing_support::fileInHome(u"Rikki.ics"_s, "20240106¶Ei kalenteri¶"), Kind::File},
        {"an unended event",
            testing_support::fileInHome(u"Kesken.ics"_s, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20240101T100000\r\nSUMMARY:x\r\n"),
            Kind::File},
        {"a named pipe", putki, Kind::Fifo},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ajo ajo = aja(c.tiedosto);
        ASSERT_TRUE(ajo.paattyi);
        EXPECT_EQ(ajo.tulos.tila, Kalenterituonti::Tila::EiLuettu);
        // The result repeats the name it was given even when nothing was read, because the notice
        // is built from the result alone.
        EXPECT_EQ(ajo.tulos.tiedosto, c.tiedosto);
        EXPECT_EQ(ajo.tulos.laji, c.laji);
    }
    // Asked after the loop, when the import of the pipe has ended. Opening a pipe for reading
    // normally blocks until a writer comes, so an import that opened it like a file could hang
    // there.
    EXPECT_FALSE(putkena.waited()) << "the import waited on the named pipe";
}

// The records come as the import in this process would give them, and the helper tells how far
// it has read.
TEST(Kalenterituonti, TheHelperGivesTheImportsRecordsAndItsProgress)
{
    QByteArray sisalto;
    for (int i = 0; i < 3000; ++i) {
        // The days go round after 365: i = 364 falls on 30 December 2024, as the year is a leap
        // year, and i = 365 is back on 1 January. The fixed 080000Z therefore meets both winter
        // and summer time in Helsinki.
        const QDate paiva = QDate(2024, 1, 1).addDays(i % 365);
        sisalto += tapahtuma("edistys-" + QByteArray::number(i) + "-2024",
            "DTSTART:" + paiva.toString(u"yyyyMMdd"_s).toLatin1() + "T080000Z\r\nSUMMARY:Tapahtuma " + QByteArray::number(i) + "\r\nLOCATION:Sali\r\n");
    }
    // The calendar's identifier is a property of the calendar, so it stands before the first event
    // and outside them all. It is expected back in kalenterinTunniste.
    const QByteArray teksti = kalenteri("X-WR-RELCALID:edistyksen-kalenteri\r\n" + sisalto);
    const Ajo ajo = aja(testing_support::fileInHome(u"Edistys.ics"_s, teksti));
    ASSERT_TRUE(ajo.paattyi);
    ASSERT_EQ(ajo.tulos.tila, Kalenterituonti::Tila::Tuotu);
    // The same bytes and settings are read here without the helper, and that result is the
    // measure. Comparing the whole text of the records also catches a change in their order or
    // encoding on the way between the processes.
    const std::optional<icaltuonti::Tuotu> taalla = icaltuonti::tuo(teksti, asetukset);
    ASSERT_TRUE(taalla.has_value());
    EXPECT_EQ(ajo.tulos.tuotu.tietueet, taalla->tietueet);
    EXPECT_EQ(ajo.tulos.tuotu.kalenterinTunniste, u"edistyksen-kalenteri"_s);
    // The first and last elements may be taken only from a list that is not empty. Two reports are
    // the least that can hold both the start and the end.
    ASSERT_GE(ajo.edistys.size(), 2);
    // Progress is counted in events, not bytes: the total is the 3000 made above, known already at
    // the first report.
    EXPECT_EQ(ajo.edistys.constFirst(), std::make_pair(qint64(0), qint64(3000)));
    EXPECT_EQ(ajo.edistys.constLast(), std::make_pair(qint64(3000), qint64(3000)));
    // Pairs compare by their first number and then by the second, so with a steady total this says
    // that the count read never goes back. Equal reports in a row are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(ajo.edistys));
}

// The notice at an import's end names the file, how many new events went to which days, and
// what was there already, kept on the first day of several, left out or cut.
TEST(Kalenterituonti, TheNoticeSaysWhatTheImportDid)
{
    // The calendar before the import: a timed event on 1 March and an all-day entry, held as the
    // day's message with its identifier last, on 2 March. The cases reuse these two when they need
    // something that is there already.
    store::Tapahtumavarasto varasto;
    ASSERT_TRUE(varasto.korvaaKaikki(u"20240301¶Kevät¶10:00†Uinti†0†0†0†PT01H00†uinti-2024†\n20240302¶Kevät¶†††††††kevat-2024"_s));
    const QString tiedosto = u"/koti/Perhe.ics"_s;
    // lisat carries the counters a case wants and is taken by value, so the records can be put
    // into it here. Without it the counters keep their defaults.
    const auto tuotu = [&](const QString &tietueet, icaltuonti::Tuotu lisat = {}) {
        lisat.tietueet = tietueet;
        return Kalenterituonti::Tulos {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::Tuotu, .tuotu = lisat};
    };
    // The text of a record after its date. A case puts a date in front, so the same event, with
    // the same identifier and time, can be placed on several days or twice on one day.
    const QString merkinta = u"¶¶10:00†Uinti†0†0†0†PT01H00†uinti-2024†\n"_s;
    const QString toinen = u"¶¶11:00†Sauna†0†0†0†PT01H00†sauna-2024†\n"_s;
    const QString ohitettu = u"Yksi tapahtuma jäi tuomatta, koska siltä puuttui alkuaika tai sen aika oli virheellinen."_s;
    struct Case {
        const char *name;
        Kalenterituonti::Tulos tulos;
        QString otsikko;
        QString selitys = {};
        bool varoitus = false;
    };
    // The days named are the earliest and latest of the new events only. In the case with an event
    // three times, 1 March is left out: one of the three is in the store, the other two are
    // repeats, and only the one on 3 March is new. With alkupaivalle = 3 the text says 2, because
    // one of those events was there already. The same event on three different days counts as
    // three.
    const Case cases[] = {
        {"nothing", tuotu(QString()), u"Kalenteritiedostosta ”/koti/Perhe.ics” ei tuotu yhtään tapahtumaa."_s},
        {"nothing, for want of starts",
            tuotu(QString(), {.hylattyja = 3}),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” ei tuotu yhtään tapahtumaa."_s,
            u"3 tapahtumaa jäi tuomatta, koska niiltä puuttui alkuaika tai niiden aika oli virheellinen."_s},
        {"one event", tuotu(u"20240105"_s + merkinta), u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin yksi tapahtuma päivälle 5.1.2024."_s},
        {"events of one day",
            tuotu(u"20240105"_s + merkinta + u"20240105"_s + toinen + u"20240105¶Hiihtoloma¶†††††††loma-2024\n"_s),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin 3 tapahtumaa päivälle 5.1.2024."_s},
        {"the same event twice in one file",
            tuotu(u"20240105"_s + merkinta + u"20240105"_s + merkinta),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin yksi tapahtuma päivälle 5.1.2024."_s,
            u"Yksi tapahtuma toistui tiedostossa samalla minuutilla, joten sitä ei tuotu kahdesti."_s},
        {"imported again, an event three times: there already once, repeated twice",
            tuotu(u"20240301"_s + merkinta + u"20240301"_s + merkinta + u"20240303"_s + toinen + u"20240301"_s + merkinta),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin yksi tapahtuma päivälle 3.3.2024."_s,
            u"Yksi tapahtuma oli jo kalenterissa, joten sitä ei tuotu uudelleen. 2 tapahtumaa toistui tiedostossa samalla minuutilla, joten niitä ei "
            "tuotu kahdesti."_s},
        {"imported again: every event there already",
            tuotu(u"20240301"_s + merkinta + u"20240302¶Kevät¶†††††††kevat-2024\n"_s),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” ei tuotu yhtään tapahtumaa."_s,
            u"2 tapahtumaa oli jo kalenterissa, joten niitä ei tuotu uudelleen."_s},
        {"some new, some there already",
            tuotu(u"20240301"_s + merkinta + u"20240301"_s + toinen + u"20240303"_s + toinen),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin 2 tapahtumaa päiville 1.3.2024–3.3.2024."_s,
            u"Yksi tapahtuma oli jo kalenterissa, joten sitä ei tuotu uudelleen."_s},
        {"events of several days on their first days, one of them there already",
            tuotu(u"20240105"_s + merkinta + u"20240219¶Hiihtoloma¶†††††††loma-2024\n20240302¶Kevät¶†††††††kevat-2024\n20240610¶Kesäloma¶†††††††kesa-2024\n"_s,
                {.alkupaivalle = 3}),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin 3 tapahtumaa päiville 5.1.2024–10.6.2024."_s,
            u"Yksi tapahtuma oli jo kalenterissa, joten sitä ei tuotu uudelleen. 2 usean päivän tapahtumaa merkittiin kukin alkupäivälleen."_s},
        {"events of many days, out of order",
            tuotu(u"20240219"_s + merkinta + u"20231230"_s + merkinta + u"20240105"_s + merkinta, {.hylattyja = 1}),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin 3 tapahtumaa päiville 30.12.2023–19.2.2024."_s,
            ohitettu},
        {"times of zones that no zone can be, read as local time: one event",
            tuotu(u"20240105"_s + merkinta, {.paikallisina = 1}),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin yksi tapahtuma päivälle 5.1.2024."_s,
            u"Yhden tapahtuman aikavyöhykkeen ero UTC-aikaan oli mahdoton, joten sen aika luettiin paikallisena aikana."_s},
        {"and several",
            tuotu(u"20240105"_s + merkinta + u"20240105"_s + toinen, {.hylattyja = 1, .paikallisina = 2}),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin 2 tapahtumaa päivälle 5.1.2024."_s,
            ohitettu + u" 2 tapahtuman aikavyöhykkeen ero UTC-aikaan oli mahdoton, joten niiden ajat luettiin paikallisena aikana."_s},
        {"more than a document may add, and texts cut",
            tuotu(u"20240105"_s + merkinta + u"20240106"_s + merkinta, {.katkaistuja = 1, .liikaa = true}),
            u"Kalenteritiedostosta ”/koti/Perhe.ics” tuotiin 2 tapahtumaa päiville 5.1.2024–6.1.2024."_s,
            u"Tiedostossa oli yli 20\u00A0000 tapahtumaa, joten vain 20\u00A0000 ensimmäistä tuotiin. Yli 4\u00A0000 merkin pituiset tekstit lyhennettiin 4\u00A0000 merkkiin."_s},
        {"not read",
            {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::EiLuettu},
            u"Kalenteritiedostoa ”/koti/Perhe.ics” ei voitu lukea, joten siitä ei tuotu tapahtumia."_s,
            {},
            true},
        {"not read, a named pipe at its name",
            {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::EiLuettu, .laji = platform::regularfile::Kind::Fifo},
            u"Kalenteritiedostoa ”/koti/Perhe.ics” ei voitu lukea, joten siitä ei tuotu tapahtumia."_s,
            u"”/koti/Perhe.ics” on nimetty putki (FIFO) eikä tavallinen tiedosto."_s,
            true},
        {"not read, nothing at its name",
            {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::EiLuettu, .laji = platform::regularfile::Kind::None},
            u"Kalenteritiedostoa ”/koti/Perhe.ics” ei voitu lukea, joten siitä ei tuotu tapahtumia."_s,
            u"Tiedostoa ”/koti/Perhe.ics” ei ole."_s,
            true},
        {"too slow",
            {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::LiianRaskas},
            u"Kalenteritiedoston ”/koti/Perhe.ics” lukeminen kesti liian kauan, joten se keskeytettiin eikä tiedostosta tuotu tapahtumia."_s,
            {},
            true},
        {"too large",
            {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::LiianSuuri},
            u"Kalenteritiedoston ”/koti/Perhe.ics” lukeminen vaati liikaa muistia tai päättyi virheeseen, joten tiedostosta ei tuotu tapahtumia."_s,
            {},
            true},
        {"no helper",
            {.tiedosto = tiedosto, .tila = Kalenterituonti::Tila::EiApuohjelmaa},
            u"Kalenteritiedostoa ”/koti/Perhe.ics” ei voitu tuoda, koska tuonnin apuohjelma ”%1” puuttuu tai ei toimi."_s.arg(Kalenterituonti::apuohjelma()),
            {},
            true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The store is only compared with and stays as it was. An event on 5 January is new in
        // many of the cases, which would fail if an earlier case had left it there.
        const kalenterituonti::Ilmoitus ilmoitus = kalenterituonti::ilmoitus(kalenterituonti::tiedostontulos(c.tulos, varasto));
        EXPECT_EQ(ilmoitus.otsikko, c.otsikko);
        EXPECT_EQ(ilmoitus.selitys, c.selitys);
        EXPECT_EQ(ilmoitus.varoitus, c.varoitus);
    }
}

// Events without a title come in through the import's helper and are told as imported, not as
// left out; in the store they read back from its file as they were written, each its own.
TEST(Kalenterituonti, EventsWithoutATitleAreImportedAndToldAsNew)
{
    // Two events have no title but a time, one has no title and only a date, one has a title and
    // one has no start. The first and second share start and length, so only their identifiers,
    // the alarm and the description keep them apart. The last one is what makes hylattyja 1 below.
    const QByteArray teksti = kalenteri(tapahtuma("nimeton-2024",
                                            "DTSTART:20240305T080000Z\r\nDURATION:PT30M\r\nDESCRIPTION:Asialista\r\n"
                                            "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n")
        + tapahtuma("nimeton-toinen-2024", "DTSTART:20240305T080000Z\r\nDURATION:PT30M\r\n")
        + tapahtuma("nimeton-paiva-2024", "DTSTART;VALUE=DATE:20240306\r\n") + tapahtuma("kokous-2024", "DTSTART:20240305T080000Z\r\nSUMMARY:Kokous\r\n")
        + tapahtuma("ei-alkua-2024", "SUMMARY:Ei alkua\r\n"));
    const Ajo ajo = aja(testing_support::fileInHome(u"nimettomat.ics"_s, teksti));
    ASSERT_TRUE(ajo.paattyi);
    ASSERT_EQ(ajo.tulos.tila, Kalenterituonti::Tila::Tuotu);
    EXPECT_EQ(ajo.tulos.tuotu.hylattyja, 1);

    store::Tapahtumavarasto varasto;
    ASSERT_TRUE(varasto.luePaivittaisetTiedot());
    // Counted before the records are placed in the store. The same call after that gives 0 new and
    // 4 there already, as the end of this test shows.
    const kalenterituonti::Tiedostontulos t = kalenterituonti::tiedostontulos(ajo.tulos, varasto);
    EXPECT_EQ(t.uusia, 4);
    const kalenterituonti::Ilmoitus ilmoitus = kalenterituonti::ilmoitus(t);
    EXPECT_EQ(
        ilmoitus.otsikko, u"Kalenteritiedostosta ”%1” tuotiin 4 tapahtumaa päiville 5.3.2024–6.3.2024."_s.arg(QDir::toNativeSeparators(ajo.tulos.tiedosto)));
    EXPECT_EQ(ilmoitus.selitys, u"Yksi tapahtuma jäi tuomatta, koska siltä puuttui alkuaika tai sen aika oli virheellinen."_s);

    ASSERT_TRUE(varasto.sijoitaTapahtumatekstiVarastoon(ajo.tulos.tuotu.tietueet));
    // The second store below reads the file, so the saving must have ended first; otherwise it
    // could find an old file or none.
    ASSERT_TRUE(varasto.odotaTallennus());
    // 080000Z is 10:00 in Helsinki. The audio alarm a quarter of an hour before becomes 1†1†15:
    // reminder, sound, minutes. The all-day event without a title is kept as a day's message of
    // one space, with its identifier in the last field. The events of a day do not stand in the
    // order of the calendar file.
    const QString odotettu = u"20240305¶¶10:00†Kokous †0†0†0†PT01H00†kokous-2024†‡10:00††0†0†0†PT00H30†nimeton-toinen-2024†‡"
                             "10:00††1†1†15†PT00H30†nimeton-2024†Asialista\n20240306¶ ¶†††††††nimeton-paiva-2024"_s;
    EXPECT_EQ(varasto.teksti(), odotettu);
    store::Tapahtumavarasto luettu;
    ASSERT_TRUE(luettu.luePaivittaisetTiedot());
    EXPECT_EQ(luettu.teksti(), odotettu);
    // Importing the file again adds nothing and tells each as there already.
    const kalenterituonti::Tiedostontulos uudelleen = kalenterituonti::tiedostontulos(ajo.tulos, luettu);
    EXPECT_EQ(uudelleen.uusia, 0);
    EXPECT_EQ(uudelleen.jo, 4);
}

// A rule of every second gives sixty occurrences on each minute, which the store keeps once: into
// an empty calendar the notice tells them as repeats within the file, none as there already.
TEST(Kalenterituonti, RepeatsWithinAFileAreNotToldAsInTheCalendar)
{
    // The rule has no end, yet it gives 3000 occurrences, one a second from 12:00 local time,
    // which fill 50 minutes of the same day.
    const std::optional<icaltuonti::Tuotu> tuotu = icaltuonti::tuo(
        kalenteri(tapahtuma("sekunnit-2024", "DTSTART:20240105T100000Z\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:Sekunti\r\n")), asetukset);
    ASSERT_TRUE(tuotu.has_value());
    const store::Tapahtumavarasto tyhja;
    const kalenterituonti::Tiedostontulos t
        = kalenterituonti::tiedostontulos({.tiedosto = u"/koti/Sekunnit.ics"_s, .tila = Kalenterituonti::Tila::Tuotu, .tuotu = *tuotu}, tyhja);
    // One event is kept for each of the 50 minutes and the other 59 of each minute are repeats: 50
    // times 59 is 2950. Together with the new ones that makes up the 3000 occurrences.
    EXPECT_EQ(t.uusia, 50);
    EXPECT_EQ(t.jo, 0);
    EXPECT_EQ(t.toistoja, 2950);
    const kalenterituonti::Ilmoitus ilmoitus = kalenterituonti::ilmoitus(t);
    EXPECT_EQ(ilmoitus.otsikko, u"Kalenteritiedostosta ”/koti/Sekunnit.ics” tuotiin 50 tapahtumaa päivälle 5.1.2024."_s);
    EXPECT_EQ(ilmoitus.selitys, u"2\u00A0950 tapahtumaa toistui tiedostossa samalla minuutilla, joten niitä ei tuotu kahdesti."_s);
    // Files given together add their repeats up as well.
    EXPECT_EQ(kalenterituonti::ilmoitus({t, t}, 2).selitys,
        u"Niistä tuotiin 100 uutta tapahtumaa. 5\u00A0900 tapahtumaa toistui tiedostossa samalla minuutilla, joten niitä ei tuotu kahdesti."_s);
}

// Files given together are told in one notice: while they are read, how many of how many; then
// the new events of them all, those there already, and each file that gave nothing with its
// reason on a line of its own, the first ten by name.
TEST(Kalenterituonti, TheNoticeOfFilesGivenTogetherCountsThemAndNamesTheFailures)
{
    using kalenterituonti::Tiedostontulos;
    // The first and last day are whole numbers in the form yyyymmdd, so the earliest and latest of
    // several can be found by comparing them.
    const Tiedostontulos juhlat {.tiedosto = u"/koti/Juhlat.ics"_s, .tila = Kalenterituonti::Tila::Tuotu, .uusia = 3, .jo = 1, .ensimmainen = 20240105, .viimeinen = 20240107};
    const Tiedostontulos loma {
        .tiedosto = u"/koti/Loma.ics"_s, .tila = Kalenterituonti::Tila::Tuotu, .uusia = 1, .alkupaivalle = 1, .ensimmainen = 20240219, .viimeinen = 20240219};
    // Neither tila nor laji is given. The defaults stand for a file that could not be read and
    // about whose name nothing more is known, as the expected line eiLuettu shows.
    const auto puuttuva = [](int i) {
        return Tiedostontulos {.tiedosto = u"/koti/puuttuu-%1.ics"_s.arg(i)};
    };
    const QString eiLuettu = u"”/koti/puuttuu-%1.ics”: tiedostoa ei voitu lukea"_s;

    // One file given alone keeps its own notice.
    EXPECT_EQ(kalenterituonti::ilmoitus({juhlat}, 1).otsikko, u"Kalenteritiedostosta ”/koti/Juhlat.ics” tuotiin 3 tapahtumaa päiville 5.1.2024–7.1.2024."_s);

    // The second argument is the number of files given, the list holds those read so far. One
    // result of three is told as work under way, with the counts up to now.
    const kalenterituonti::Ilmoitus kesken = kalenterituonti::ilmoitus({juhlat}, 3);
    EXPECT_EQ(kesken.otsikko, u"Kalenteritiedostoja tuodaan: 1/3 luettu."_s);
    EXPECT_EQ(kesken.selitys, u"Niistä tuotiin 3 uutta tapahtumaa. Yksi tapahtuma oli jo kalenterissa, joten sitä ei tuotu uudelleen."_s);
    EXPECT_FALSE(kesken.varoitus);

    // A single failure among the three makes the whole notice a warning, though the other two
    // brought events. The new events add up as 3 + 1, and the failed file stands in its own line
    // after an empty one.
    const kalenterituonti::Ilmoitus valmis = kalenterituonti::ilmoitus({juhlat, puuttuva(1), loma}, 3);
    EXPECT_EQ(valmis.otsikko, u"Kalenteritiedostot on luettu: 3/3."_s);
    EXPECT_EQ(valmis.selitys,
        u"Niistä tuotiin 4 uutta tapahtumaa. Yksi tapahtuma oli jo kalenterissa, joten sitä ei tuotu uudelleen. Yksi usean päivän tapahtuma merkittiin "
        "alkupäivälleen.\n\nTiedostoja, joista ei tuotu mitään: 1.\n"_s
            + eiLuettu.arg(1));
    EXPECT_TRUE(valmis.varoitus);

    // What stood at a name where no file does is told in its line.
    const Tiedostontulos putki {.tiedosto = u"/koti/putki.ics"_s, .laji = platform::regularfile::Kind::Fifo};
    const Tiedostontulos poissa {.tiedosto = u"/koti/poissa.ics"_s, .laji = platform::regularfile::Kind::None};
    EXPECT_EQ(kalenterituonti::ilmoitus({putki, poissa}, 2).selitys,
        u"Niistä ei tuotu yhtään uutta tapahtumaa.\n\nTiedostoja, joista ei tuotu mitään: 2.\n"
        "”/koti/putki.ics”: nimetty putki (FIFO) eikä tavallinen tiedosto\n”/koti/poissa.ics”: tiedostoa ei ole"_s);

    QList<Tiedostontulos> monta;
    for (int i = 1; i <= 10'000; ++i) {
        monta << puuttuva(i);
    }
    const kalenterituonti::Ilmoitus kaikkiRikki = kalenterituonti::ilmoitus(monta, 10'000);
    EXPECT_EQ(kaikkiRikki.otsikko, u"Kalenteritiedostot on luettu: 10\u00A0000/10\u00A0000."_s);
    QStringList rivit = kaikkiRikki.selitys.split(u'\n');
    // The sentence on the events, an empty line and the heading make three, then come ten names
    // and a last line for the rest. Splitting keeps the empty line, so the names stand at 3 to 12
    // and the rest, 10,000 - 10 = 9,990, at 13.
    ASSERT_EQ(rivit.size(), 3 + 10 + 1);
    EXPECT_EQ(rivit.at(0), u"Niistä ei tuotu yhtään uutta tapahtumaa."_s);
    EXPECT_EQ(rivit.at(2), u"Tiedostoja, joista ei tuotu mitään: 10\u00A0000."_s);
    EXPECT_EQ(rivit.at(3), eiLuettu.arg(1));
    EXPECT_EQ(rivit.at(12), eiLuettu.arg(10));
    EXPECT_EQ(rivit.at(13), u"…ja 9\u00A0990 muuta tiedostoa."_s);
}
