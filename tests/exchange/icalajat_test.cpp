/*
 * Checks the conversions between iCalendar times and the program's own date and time texts: UTC to
 * local and back, offsets, lengths, alarm triggers, added days and folded lines. The tests keep
 * their cases in tables, and the zone is handed in as an argument except where the offset of a
 * moment is asked for, which follows the local time of the process. The tests share only the
 * constant zones and can run in any order.
 */
#include "exchange/icalajat.h"

#include "common/printers.h"
#include "common/testclock.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace
{

// The number is seconds east of UTC: 7200 is +02:00, -18000 is -05:00 and 19800 is +05:30. These
// zones have no summer time, so only the Helsinki cases show that the offset is taken from the
// value's own date.
const QTimeZone plus2(7200);
const QTimeZone miinus5(-18000);
const QTimeZone intia(19800);
const QTimeZone helsinki("Europe/Helsinki");

} // namespace

TEST(IcalAjat, MuunnaPaikallisAjaksiMovesUtcByTheZoneOfItsOwnDate)
{
    struct Case {
        const char *name;
        QString arvo;
        QTimeZone vyohyke;
        QString odotettu;
    };
    // The length decides how a value is read. "20240105" has 8 characters, fewer than 14, so its
    // first four digits become 20:24; "20240105T1230Z" has exactly 14 and keeps its date. Without
    // the final Z nothing is moved.
    const Case cases[] = {
        {"UTC", u"20240105T123000Z"_s, plus2, u"20240105T14:30"_s},
        {"local already", u"20240105T123000"_s, plus2, u"20240105T12:30"_s},
        {"into the next year", u"20241231T230000Z"_s, plus2, u"20250101T01:00"_s},
        {"back over a leap day", u"20240301T030000Z"_s, miinus5, u"20240229T22:00"_s},
        {"half an hour", u"20240105T120000Z"_s, intia, u"20240105T17:30"_s},
        {"no offset", u"20240105T000000Z"_s, QTimeZone::utc(), u"20240105T00:00"_s},
        {"the shortest value with a date", u"20240105T1230Z"_s, plus2, u"20240105T14:30"_s},
        {"fewer than 14 characters is a time", u"20240105"_s, plus2, u"20:24"_s},
        {"14 characters without T", u"12300000000000"_s, plus2, u"12:30"_s},
        {"Helsinki in winter", u"20240105T123000Z"_s, helsinki, u"20240105T14:30"_s},
        {"Helsinki in summer time", u"20240705T123000Z"_s, helsinki, u"20240705T15:30"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icalajat::muunnaPaikallisAjaksi(c.arvo, c.vyohyke), c.odotettu);
    }
}

TEST(IcalAjat, PalautaUTCpaivaysAndTuoKellonaikaTekstina)
{
    struct Case {
        const char *name;
        QString paiva, aika;
        QTimeZone vyohyke;
        QString odotettu;
    };
    // A missing time counts as midnight: 5 January 00:00 at +02:00 is 22:00 UTC on the 4th. The
    // hour may have one digit here, unlike in tuoKellonaikaTekstina below.
    const Case cases[] = {
        {"plain", u"20240105"_s, u"14:30"_s, plus2, u"20240105T123000Z"_s},
        {"back into last year", u"20240101"_s, u"0:30"_s, plus2, u"20231231T223000Z"_s},
        {"west of Greenwich", u"20240105"_s, u"22:00"_s, miinus5, u"20240106T030000Z"_s},
        {"hours only", u"20240105"_s, u"14"_s, plus2, u"20240105T120000Z"_s},
        {"no time", u"20240105"_s, QString(), plus2, u"20240104T220000Z"_s},
        {"Helsinki in summer time", u"20240705"_s, u"14:30"_s, helsinki, u"20240705T113000Z"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icalajat::palautaUTCpaivays(c.paiva, c.aika, c.vyohyke), c.odotettu);
    }

    // The moment passed in only supplies the offset: 14:30 less two hours is 123000Z in January,
    // less three is 113000Z in July.
    const QDateTime talvi(QDate(2024, 1, 5), QTime(12, 0), helsinki);
    const QDateTime kesa(QDate(2024, 7, 5), QTime(12, 0), helsinki);
    EXPECT_EQ(icalajat::tuoKellonaikaTekstina(u"14:30", false, talvi, helsinki), u"143000"_s);
    EXPECT_EQ(icalajat::tuoKellonaikaTekstina(u"14:30", true, talvi, helsinki), u"123000Z"_s);
    EXPECT_EQ(icalajat::tuoKellonaikaTekstina(u"14:30", true, kesa, helsinki), u"113000Z"_s);
    EXPECT_EQ(icalajat::tuoKellonaikaTekstina(u"01:00", true, talvi, helsinki), u"230000Z"_s);
    // Only the five characters of HH:MM are taken. "9:30" has four and "14:30:00" eight, and both
    // give 000000, without a Z even when UTC is asked for.
    for (const bool utc : {false, true}) {
        EXPECT_EQ(icalajat::tuoKellonaikaTekstina(u"9:30", utc, talvi, helsinki), u"000000"_s);
        EXPECT_EQ(icalajat::tuoKellonaikaTekstina(u"14:30:00", utc, talvi, helsinki), u"000000"_s);
    }
}

TEST(IcalAjat, MaaritaAikaEroIsTheOffsetOfTheMoment)
{
    // The tests run in Europe/Helsinki.
    EXPECT_EQ(icalajat::maaritaAikaEro(QDateTime(QDate(2024, 1, 5), QTime(12, 0))), 7200);
    // A QDateTime built without a zone is in the process's local time, so this 3 * 3600 holds only
    // while the tests run in a zone with Helsinki's offsets.
    EXPECT_EQ(icalajat::maaritaAikaEro(QDateTime(QDate(2024, 7, 5), QTime(12, 0))), 10800);
}

TEST(IcalAjat, AjanPituus)
{
    struct Case {
        QString alku, loppu, odotettu;
    };
    // The day part appears only from a whole day on. An end before the start gives each part its
    // own sign: -90 minutes is -01H and -30.
    const Case cases[] = {
        {u"20240105T09:00"_s, u"20240105T10:30"_s, u"PT01H30"_s},
        {u"20240105T09:00"_s, u"20240106T11:15"_s, u"P1DT02H15"_s},
        {u"20240105T23:30"_s, u"20240106T00:15"_s, u"PT00H45"_s},
        {u"20240105T09:00"_s, u"20240105T09:00"_s, u"PT00H00"_s},
        {u"20240105T09:00"_s, u"20240110T09:00"_s, u"P5DT00H00"_s},
        {u"20240105T10:30"_s, u"20240105T09:00"_s, u"PT-01H-30"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.odotettu.toStdString());
        EXPECT_EQ(icalajat::ajanPituus(c.alku, c.loppu), c.odotettu);
    }
}

TEST(IcalAjat, AlarmTriggersAndDaysAdded)
{
    // Hours appear from 60 minutes on and are not gathered into days, so 1440 gives 24H.
    const std::pair<qint64, QString> laukaisut[] = {
        {0, u"-PT00M"_s},
        {5, u"-PT05M"_s},
        {59, u"-PT59M"_s},
        {60, u"-PT1H00M"_s},
        {90, u"-PT1H30M"_s},
        {1440, u"-PT24H00M"_s},
    };
    for (const auto &[minuutit, odotettu] : laukaisut) {
        EXPECT_EQ(icalajat::muunna_ical_tunneiskiJaMinuuteiksi(minuutit), odotettu);
    }
    struct Case {
        QString avain;
        qint64 paivia;
        QString odotettu;
    };
    // A time after the date is dropped from the result, as the last case shows.
    const Case paivat[] = {
        {u"20240131"_s, 1, u"20240201"_s},
        {u"20241231"_s, 1, u"20250101"_s},
        {u"20240228"_s, 1, u"20240229"_s},
        {u"20230228"_s, 1, u"20230301"_s},
        {u"20240301"_s, -1, u"20240229"_s},
        {u"20240105T120000Z"_s, 1, u"20240106"_s},
    };
    for (const Case &c : paivat) {
        SCOPED_TRACE(c.avain.toStdString());
        EXPECT_EQ(icalajat::lisaaPaivia_iCalPaivaykseen(c.avain, c.paivia), c.odotettu);
    }
}

TEST(IcalAjat, LyhennaPitkatRivitFoldsAt72CharactersAndUnfoldsBack)
{
    const QString a72(72, u'a');
    const QString a73(73, u'ä');
    struct Case {
        const char *name;
        QString teksti, odotettu;
    };
    // The limit counts characters, not UTF-8 bytes: 72 times ä would be 144 bytes and still stays
    // on one line. After a CRLF the LF is counted with the next line, so only 71 of its characters
    // fit before the fold.
    const Case cases[] = {
        {"72 stays whole", a72, a72},
        {"73 folds once", a73, QString(72, u'ä') + u"\r\n ä"_s},
        {"144 folds once and not after", a72 + a72, a72 + u"\r\n "_s + a72},
        {"a later line counts its LF", u"x\r\n"_s + QString(72, u'b'), u"x\r\n"_s + QString(71, u'b') + u"\r\n b"_s},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString tulos = icalajat::lyhennaPitkatRivit(c.teksti);
        EXPECT_EQ(tulos, c.odotettu);
        // Removing each CRLF and space must give the input back, which works as a check because no
        // input here contains that sequence itself.
        EXPECT_EQ(QString(tulos).replace(u"\r\n "_s, QString()), c.teksti);
    }
}
