/*
 * Checks moments in time that are kept as text records, shown as a difference from now, and saved
 * to a file. A record is five fields joined by one marker, and records are joined by another. The
 * file tests load into an App, change its list and save it again, comparing the file with what is
 * expected. Records that cannot be read, and the bytes of unchanged ones, have to survive that
 * trip, as do changes made to the file by another program between load and save.
 */
#include "state/aikaseuranta.h"

#include "common/otherprogram.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/textfile.h"
#include "state/app.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

const QString F = u"<kenttaErotin>"_s;
const QString R = u"</tietueerotin>"_s;

// The parameters follow the order of fields in a record. The initializer has its own order because
// designated initializers must follow the order in which the members are declared.
AikaSeurantaLuokka seuranta(qint64 id, const QString &nimi, const QString &perusaika, qint64 tapa, bool info)
{
    return {.Perusaika = perusaika, .Nimi = nimi, .Esitystapa = tapa, .ID = id, .NaytaInfoTekstina = info};
}

void odota(const AikaSeurantaLuokka &s, qint64 id, const QString &nimi, const QString &perusaika, qint64 tapa, bool info)
{
    EXPECT_EQ(s.ID, id);
    EXPECT_EQ(s.Nimi, nimi);
    EXPECT_EQ(s.Perusaika, perusaika);
    EXPECT_EQ(s.Esitystapa, tapa);
    EXPECT_EQ(s.NaytaInfoTekstina, info);
}

} // namespace

// The flag is written as 1 or 0, and no marker follows the last field. A default object still
// writes all four markers, with empty text between them, so that it reads back as five fields.
TEST(AikaSeuranta, RecordHasFiveFieldsInOrder)
{
    EXPECT_EQ(seuranta(12, u"Loma"_s, u"2025-06-01 00:00:00"_s, 4, true).PalautaTiedotTallennustaVarten(),
        u"12"_s + F + u"Loma"_s + F + u"2025-06-01 00:00:00"_s + F + u"4"_s + F + u"1"_s);
    EXPECT_EQ(AikaSeurantaLuokka().PalautaTiedotTallennustaVarten(), u"0"_s + F + F + F + u"0"_s + F + u"0"_s);
}

TEST(AikaSeuranta, ReadingARecord)
{
    // Numbers are read leniently: 12.9 gives 12 and abc gives 0, without the record being refused.
    // The flag is strict, so that just the exact text 1 is true. What does refuse a record is the
    // field count: four fields are too few, and a marker after the fifth opens an empty sixth.
    struct Rivi {
        const char *nimi;
        QString tietue;
        bool luettu;
        qint64 id;
        QString seurannanNimi;
        qint64 tapa;
        bool info;
    };
    const Rivi rivit[] = {
        {"plain", u"3"_s + F + u"Häät"_s + F + u"2025-03-07 09:05:00"_s + F + u"2"_s + F + u"1"_s, true, 3, u"Häät"_s, 2, true},
        {"fractionCutOff", u"12.9"_s + F + u"a"_s + F + u"x"_s + F + u"7.5"_s + F + u"0"_s, true, 12, u"a"_s, 7, false},
        {"noNumberIsZero", u"abc"_s + F + u"a"_s + F + u"x"_s + F + u"x"_s + F + u"1"_s, true, 0, u"a"_s, 0, true},
        {"flagTrueIsFalse", u"1"_s + F + u"a"_s + F + u"x"_s + F + u"1"_s + F + u"true"_s, true, 1, u"a"_s, 1, false},
        {"flagWithBlankIsFalse", u"1"_s + F + u"a"_s + F + u"x"_s + F + u"1"_s + F + u" 1"_s, true, 1, u"a"_s, 1, false},
        {"emptyName", u"1"_s + F + F + u"x"_s + F + u"1"_s + F + u"1"_s, true, 1, QString(), 1, true},
        {"fourFields", u"5"_s + F + u"a"_s + F + u"x"_s + F + u"1"_s, false, 9, u"ennen"_s, 6, true},
        {"sixFields", u"5"_s + F + u"a"_s + F + u"x"_s + F + u"1"_s + F + u"1"_s + F, false, 9, u"ennen"_s, 6, true},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        // Filled beforehand so that a refused record can be seen to leave the old values 9, ennen
        // and 6 in place, rather than half of the new ones.
        AikaSeurantaLuokka s = seuranta(9, u"ennen"_s, u"x"_s, 6, true);
        EXPECT_EQ(s.SijoitaTiedotTallennuksesta(r.tietue), r.luettu);
        EXPECT_EQ(s.ID, r.id);
        EXPECT_EQ(s.Nimi, r.seurannanNimi);
        EXPECT_EQ(s.Esitystapa, r.tapa);
        EXPECT_EQ(s.NaytaInfoTekstina, r.info);
    }
}

// The 700 milliseconds are dropped, not rounded up. The number and the info flag are no part of
// the call and keep their values.
TEST(AikaSeuranta, AddingStoresTheSqlMomentWithWholeSeconds)
{
    AikaSeurantaLuokka s = seuranta(4, u"x"_s, u"y"_s, 1, true);
    s.LisaaKohde(QDateTime(QDate(2025, 3, 7), QTime(9, 5, 0, 700)), u"Kahvi"_s, 3);
    odota(s, 4, u"Kahvi"_s, u"2025-03-07 09:05:00"_s, 3, true);
}

TEST(AikaSeuranta, DifferenceTexts)
{
    // Thousands are grouped with a thin space (U+2009), which looks like an ordinary blank in a
    // failure message but does not compare equal to one.
    const QChar ohut(0x2009);
    struct Rivi {
        const char *nimi;
        QString perusaika;
        // Modes 1 to 7 take seconds, minutes, hours, days, weeks, months and years as the largest
        // unit and print zero parts too. They use fixed lengths: 400 days are 360 + 30 + 10, so 1
        // year, 1 month and 10 days. Mode 0 follows the calendar, leaves out zero parts and has
        // singular words. Any other mode gives an empty text.
        qint64 tapa;
        QDateTime nyt;
        // A base at midnight is treated as a date. From 14 December 15:00 to the 24th is 9 days 9
        // hours: mode 4 shortens that to 9 days, with a trailing blank, while mode 0 counts dates
        // and says 10. Under two days, mode 4 goes back to the full form.
        QString odotettu;
    };
    // Mode 0 steps by calendar months first, then counts the rest: from 20 May 2024, nine months
    // reach 20 February 2025, and 10 March is 18 days on. A step past the end of a month stops at
    // its last day, so 31 January to 28 February is one month.
    const Rivi rivit[] = {
        {"midnightDaysShort", u"2025-12-24 00:00:00"_s, 4, at(2025, 12, 14, 15), u"9 päivää "_s},
        {"midnightRealTimeCalendarDays", u"2025-12-24 00:00:00"_s, 0, at(2025, 12, 14, 15), u"10 päivää"_s},
        {"midnightUnderTwoDaysFullForm", u"2025-12-16 00:00:00"_s, 4, at(2025, 12, 14, 15), u"1 päivää 9 tuntia 0 minuuttia 0 sekuntia"_s},
        {"minutesTypoKept", u"2025-01-01 12:00:30"_s, 2, at(2025, 1, 1, 12), u"0 minuttia 30 sekuntia"_s},
        {"hours", u"2025-01-01 10:58:57"_s, 3, at(2025, 1, 1, 12), u"1 tuntia 1 minuuttia 3 sekuntia"_s},
        {"yearsOf360Days", u"2024-01-01 12:00:00"_s, 7, at(2024, 1, 1, 12).addDays(400), u"1 vuotta 1 kuukautta 10 päivää 0 tuntia 0 minuuttia 0 sekuntia"_s},
        {"weeks", u"2025-01-01 12:00:00"_s, 5, at(2025, 1, 11, 13), u"1 viikkoa 3 päivää 1 tuntia 0 minuuttia 0 sekuntia"_s},
        {"monthsOf30Days", u"2025-01-01 12:00:00"_s, 6, at(2025, 3, 3, 12), u"2 kuukautta 1 päivää 0 tuntia 0 minuuttia 0 sekuntia"_s},
        {"groupedSeconds", u"2025-01-01 00:00:00"_s, 1, at(2025, 1, 1, 0).addSecs(1234567), u"1"_s + ohut + u"234"_s + ohut + u"567 sekuntia"_s},
        {"modeEight", u"2025-01-01 00:00:00"_s, 8, at(2025, 2, 1), QString()},
        {"negativeMode", u"2025-01-01 00:00:00"_s, -1, at(2025, 2, 1), QString()},
        {"realTimeSingularWords", u"2024-01-01 11:58:59"_s, 0, at(2025, 2, 2, 13), u"1 vuosi 1 kuukausi 1 päivä 1 tunti 1 minuutti 1 sekunti"_s},
        {"realTimeCarriesMonthsIntoDays", u"2024-05-20 12:00:00"_s, 0, at(2025, 3, 10, 12), u"9 kuukautta 18 päivää"_s},
        {"realTimeCarriesDaysIntoHours", u"2025-01-10 15:00:00"_s, 0, at(2025, 1, 12, 9), u"1 päivä 18 tuntia"_s},
        {"realTimeUntilFuture", u"2025-03-10 12:00:00"_s, 0, at(2024, 5, 20, 12), u"9 kuukautta 18 päivää"_s},
        {"realTimeMonthEndClamped", u"2025-01-31 12:00:00"_s, 0, at(2025, 2, 28, 12), u"1 kuukausi"_s},
        {"realTimeEqualIsEmpty", u"2025-01-01 12:00:00"_s, 0, at(2025, 1, 1, 12), QString()},
        {"realTimeMidnightToday", u"2025-01-01 00:00:00"_s, 0, at(2025, 1, 1, 23, 59, 59), QString()},
        // Across the spring change the night holds an hour less, and the seconds say so.
        {"secondsAcrossDaylightSaving", u"2025-03-30 00:00:00"_s, 1, at(2025, 3, 30, 6), u"18"_s + ohut + u"000 sekuntia"_s},
        {"realTimeAcrossDaylightSaving", u"2025-03-29 22:00:00"_s, 0, at(2025, 3, 30, 6), u"7 tuntia"_s},
        {"emptyBase", QString(), 1, at(2025, 1, 1), QString()},
        {"malformedBase", u"2025-13-01 00:00:00"_s, 1, at(2025, 1, 1), QString()},
        {"dateOnlyBase", u"2025-01-01"_s, 0, at(2025, 2, 1), QString()},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        EXPECT_EQ(aikaseuranta::eroteksti(r.perusaika, r.tapa, r.nyt), r.odotettu);
    }
}

// The unit modes drop the sign, so a text doesn't tell whether the moment is ahead or behind.
TEST(AikaSeuranta, PastAndFutureReadAlikeInUnitModes)
{
    // PalautaEroNykyHetkeen() takes no time argument, so the clock is set to noon; the two bases
    // then lie exactly one hour to either side.
    const TestClock kello(at(2025, 6, 1, 12));
    for (qint64 tapa = 1; tapa <= 7; ++tapa) {
        SCOPED_TRACE(tapa);
        EXPECT_EQ(seuranta(1, {}, u"2025-06-01 11:00:00"_s, tapa, false).PalautaEroNykyHetkeen(),
            seuranta(1, {}, u"2025-06-01 13:00:00"_s, tapa, false).PalautaEroNykyHetkeen());
    }
}

TEST(AikaSeurantaTiedosto, NamesRoundTripAndMarkersNeverSplitARecord)
{
    App app;
    // The second name holds both markers. Written as they are, they would cut the record apart, so
    // they are dropped from the name, which comes back as abc.
    app.Seurannat = {
        seuranta(1, u"Äiti\tja isä"_s, u"2025-03-07 09:05:00"_s, 0, true), seuranta(2, u"a"_s + F + u"b"_s + R + u"c"_s, u"2025-01-01 00:00:00"_s, 7, false)};
    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));

    // A fresh App, so that what is checked can have come from the file alone.
    App uusi;
    ASSERT_TRUE(aikaseuranta::haeAikaseurannat(uusi));
    ASSERT_EQ(uusi.Seurannat.size(), 2);
    odota(uusi.Seurannat[0], 1, u"Äiti\tja isä"_s, u"2025-03-07 09:05:00"_s, 0, true);
    odota(uusi.Seurannat[1], 2, u"abc"_s, u"2025-01-01 00:00:00"_s, 7, false);
}

// The file starts with a byte order mark and has an empty record at the front, another in the
// middle and a line break at the end. None of these returns on saving. The record with two fields
// is no moment, yet it is kept and written after the moments.
TEST(AikaSeurantaTiedosto, EmptyRecordsAddNothingAndUnreadableOnesAreWrittenBack)
{
    const QString hyva = u"1"_s + F + u"a"_s + F + u"2025-01-01 00:00:00"_s + F + u"1"_s + F + u"0"_s;
    const QString outo = u"7"_s + F + u"vanha"_s;
    ASSERT_TRUE(platform::textfile::write(aikaseuranta::tiedostonPolku(), u"\uFEFF"_s + R + hyva + R + R + outo + R + u"\r\n"_s));
    App app;
    ASSERT_TRUE(aikaseuranta::haeAikaseurannat(app));
    ASSERT_EQ(app.Seurannat.size(), 1);
    EXPECT_EQ(app.Seurannat[0].Nimi, u"a"_s);

    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    EXPECT_EQ(platform::textfile::read(aikaseuranta::tiedostonPolku()), hyva + R + outo);
}

TEST(AikaSeurantaTiedosto, NoMomentsRemoveTheFile)
{
    App app;
    app.Seurannat = {seuranta(1, u"a"_s, u"2025-01-01 00:00:00"_s, 1, false)};
    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    // Without this the last check could pass on a file that never existed.
    ASSERT_TRUE(QFileInfo::exists(aikaseuranta::tiedostonPolku()));
    app.Seurannat.clear();
    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    EXPECT_FALSE(QFileInfo::exists(aikaseuranta::tiedostonPolku()));
}

// Latin-1 bytes, in a moment's name and in a record that holds no moment, stay as they were
// through a quit; a moment that changes is written anew.
TEST(AikaSeurantaTiedosto, BytesThatAreNotUtf8AreWrittenBackAsTheyWere)
{
    // A lone E4 byte is not valid UTF-8 and decodes to U+FFFD. Encoding the name again would give
    // EF BF BD, so an unchanged record can only be written back from its original bytes.
    const QByteArray nimi = "1<kenttaErotin>P\xE4iv\xE4<kenttaErotin>2025-01-01 00:00:00<kenttaErotin>1<kenttaErotin>0";
    const QByteArray toinen = "2<kenttaErotin>Kes\xE4<kenttaErotin>2025-06-01 00:00:00<kenttaErotin>4<kenttaErotin>1";
    const QByteArray outo = "7<kenttaErotin>vanha \xE5";
    const QByteArray R = "</tietueerotin>";
    const QByteArray tiedosto = nimi + R + outo + R + toinen;
    ASSERT_TRUE(platform::textfile::writeBytes(aikaseuranta::tiedostonPolku(), tiedosto));
    App app;
    ASSERT_TRUE(aikaseuranta::haeAikaseurannat(app));
    ASSERT_EQ(app.Seurannat.size(), 2);
    EXPECT_EQ(app.Seurannat[0].Nimi, u"P\uFFFDiv\uFFFD"_s);

    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    // The bytes are the same but the order is not: the record that stood between the two moments
    // now follows them.
    const QByteArray kirjoitettu = nimi + R + toinen + R + outo;
    EXPECT_EQ(platform::textfile::readBytes(aikaseuranta::tiedostonPolku()), kirjoitettu);

    // Changing one field means building the whole record anew from the decoded name, so the
    // E5-like loss hits this moment's name as well, while the first moment still keeps its bytes.
    app.Seurannat[1].Esitystapa = 5;
    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    const QByteArray muutettu = nimi + R + "2<kenttaErotin>Kes\xEF\xBF\xBD<kenttaErotin>2025-06-01 00:00:00<kenttaErotin>5<kenttaErotin>1" + R + outo;
    EXPECT_EQ(platform::textfile::readBytes(aikaseuranta::tiedostonPolku()), muutettu);
}

// A moment added after the file could not be read cannot be saved: the file stays as it was.
TEST(AikaSeurantaTiedosto, AnUnreadFileIsNeverWrittenAndAMomentAddedSinceIsNotSaved)
{
    // A directory at the file's path makes reading fail although something exists there.
    ASSERT_TRUE(QDir().mkpath(aikaseuranta::tiedostonPolku()));
    App app;
    EXPECT_FALSE(aikaseuranta::haeAikaseurannat(app));
    // An empty list after a failed read must not be taken for a file to remove; the directory is
    // still there at the end.
    EXPECT_TRUE(aikaseuranta::tallennaAikaseurannat(app)) << "nothing to save";
    app.Seurannat = {seuranta(1, u"a"_s, u"2025-01-01 00:00:00"_s, 1, false)};
    EXPECT_FALSE(aikaseuranta::tallennaAikaseurannat(app));
    EXPECT_TRUE(QFileInfo(aikaseuranta::tiedostonPolku()).isDir());
}

// While the program runs another program adds a moment under the number the program gave its
// own new one, and a record that holds none; the next save keeps both moments under numbers of
// their own, and the record as it was.
TEST(AikaSeurantaTiedosto, ASaveKeepsWhatAnotherProgramWroteMeanwhile)
{
    const QString polku = aikaseuranta::tiedostonPolku();
    const QByteArray yksi = seuranta(1, u"a"_s, u"2025-01-01 00:00:00"_s, 1, false).PalautaTiedotTallennustaVarten().toUtf8();
    const QByteArray kaksi = seuranta(2, u"b"_s, u"2025-02-01 00:00:00"_s, 2, false).PalautaTiedotTallennustaVarten().toUtf8();
    const QByteArray toisen = seuranta(3, u"toisen"_s, u"2025-03-01 00:00:00"_s, 3, false).PalautaTiedotTallennustaVarten().toUtf8();
    const QByteArray R = "</tietueerotin>";
    // Numbered 4, although the test adds this moment as 3: the expected record after the clash is
    // settled.
    const QByteArray oma = seuranta(4, u"oma"_s, u"2025-04-01 00:00:00"_s, 4, true).PalautaTiedotTallennustaVarten().toUtf8();
    const auto other = [&] {
        testing_support::appendedTo(polku, R + toisen + R + "7<kenttaErotin>outo \xE5");
    };
    App app;
    // Made before the save, or while its file is put in place: synced, about to be renamed.
    for (const bool lastMoment : {false, true}) {
        SCOPED_TRACE(testing_support::OtherWrite::moment(lastMoment));
        ASSERT_TRUE(platform::textfile::writeBytes(polku, yksi + R + kaksi));
        // The same App serves both rounds, so moments and set-aside records are emptied before it
        // loads again.
        app.Seurannat.clear();
        app.SeurantaTietueetSivussa.clear();
        ASSERT_TRUE(aikaseuranta::haeAikaseurannat(app));
        app.Seurannat << seuranta(3, u"oma"_s, u"2025-04-01 00:00:00"_s, 4, true);
        // Set up after the load and before the save, so that the program's list knows nothing of
        // the appended records.
        testing_support::OtherWrite myohaan(other, lastMoment);
        ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
        myohaan.stop();
        // The moment already in the file keeps number 3 and its place; the program's own, unsaved
        // one moves to 4 behind it. The list in memory has to change in the same way, or the next
        // save would work from stale numbers.
        EXPECT_EQ(platform::textfile::readBytes(polku), yksi + R + kaksi + R + toisen + R + oma + R + "7<kenttaErotin>outo \xE5");
        ASSERT_EQ(app.Seurannat.size(), 4);
        EXPECT_EQ(app.Seurannat[2].Nimi, u"toisen"_s);
        odota(app.Seurannat[3], 4, u"oma"_s, u"2025-04-01 00:00:00"_s, 4, true);
    }

    // The program's own write is no other's change; a moment the other removed stays removed.
    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    // The new file lacks kaksi and the unreadable record, while the App still lists kaksi from the
    // last round. The save has to tell a removal by the other program from a moment not yet saved,
    // and bring neither record back.
    testing_support::renamedOver(polku, yksi + R + toisen + R + oma);
    ASSERT_TRUE(aikaseuranta::tallennaAikaseurannat(app));
    EXPECT_EQ(platform::textfile::readBytes(polku), yksi + R + toisen + R + oma);
}
