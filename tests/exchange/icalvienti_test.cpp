#include "exchange/icalvienti.h"

#include "common/printers.h"
#include "exchange/icaltuonti.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/kesto.h"
#include "store/paivatietue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{

const QTimeZone helsinki("Europe/Helsinki");

const icalvienti::Asetukset asetukset {.vyohyke = helsinki, .nyt = QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::utc())};

// A message with a comma and a line break, a timed entry with a coloured identifier and an alarm,
// one with sound, a long description, an entry without an identifier, and an all-day entry of two days.
const QString varasto
    = u"20240315¶Äidin syntymäpäivä, kakut\\nklo 17¶18:30†Hammaslääkäri†1†0†15†PT1H00†0f8fad5b-d9cb-469f-a165-70867728950e|&hFF8000†Tarkastus‡"
      "07:05†Herätys; aamu†1†1†90†PT1H30M††Pitkä kuvaus, joka jatkuu niin pitkään, että rivi on taitettava "
      "monesti ennen kuin se päättyy: äöå äöå äöå äöå äöå äöå äöå äöå\n"
      "20240701¶¶†Loma†0†0†0†P2D†loma-heinakuu-2024-abc†\n"
      "20240702¶¶23:30†Yö†0†0†0†PT2H††"_s;

QStringList rivit(const QByteArray &teksti)
{
    QStringList l = QString::fromUtf8(teksti).split(u"\r\n"_s);
    EXPECT_EQ(l.takeLast(), QString()) << "every line ends in CR LF";
    return l;
}

} // namespace

TEST(IcalVienti, IsValidRfc5545)
{
    const QByteArray teksti = icalvienti::keraa_ical_tiedot(varasto, asetukset);
    const QStringList l = rivit(teksti);
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l.mid(0, 4), (QStringList {u"BEGIN:VCALENDAR"_s, u"VERSION:2.0"_s, u"X-WR-CALNAME:Orvelia kalenteri"_s, u"PRODID:-//Norrvik //Orvelia 2.0//FI"_s}));
    EXPECT_TRUE(l.at(4).startsWith(u"X-WR-RELCALID:"_s)) << l.at(4).toStdString();
    EXPECT_EQ(l.at(5), u"CALSCALE:GREGORIAN"_s);
    EXPECT_EQ(l.last(), u"END:VCALENDAR"_s);
    for (const QString &r : l) {
        EXPECT_LE(r.toUtf8().size(), 75) << r.toStdString();
    }
    EXPECT_FALSE(teksti.contains("\n\n"));
    // Unfolded, the properties carry their escapes and units.
    const QString auki = QString::fromUtf8(teksti).replace(u"\r\n "_s, QString());
    EXPECT_TRUE(auki.contains(u"SUMMARY:Äidin syntymäpäivä\\, kakut\\nklo 17\r\n"_s));
    EXPECT_TRUE(auki.contains(u"SUMMARY:Herätys\\; aamu\r\n"_s));
    // Starts in UTC by the rules of their own date: winter +2, summer +3.
    EXPECT_TRUE(auki.contains(u"DTSTART:20240315T163000Z\r\n"_s));
    EXPECT_TRUE(auki.contains(u"DTSTART:20240702T203000Z\r\n"_s));
    EXPECT_TRUE(auki.contains(u"DTSTART;VALUE=DATE:20240315\r\nDTEND;VALUE=DATE:20240316\r\n"_s));
    const QRegularExpression kesto(u"^DURATION:(.*)$"_s, QRegularExpression::MultilineOption);
    QStringList kestot;
    for (auto it = kesto.globalMatch(QString(auki).remove(u'\r')); it.hasNext();) {
        kestot << it.next().captured(1);
    }
    EXPECT_EQ(kestot, (QStringList {u"PT1H"_s, u"PT1H30M"_s, u"P2D"_s, u"PT2H"_s}));
    EXPECT_EQ(auki.count(u"BEGIN:VEVENT"_s), 5);
    EXPECT_EQ(auki.count(u"DTSTAMP:20240301T120000Z"_s), 5);
    EXPECT_TRUE(auki.contains(u"UID:0f8fad5b-d9cb-469f-a165-70867728950e\r\n"_s));
    EXPECT_TRUE(auki.contains(u"TRIGGER:-PT15M\r\n"_s));
    EXPECT_TRUE(auki.contains(u"TRIGGER:-PT1H30M\r\n"_s));
    EXPECT_TRUE(auki.contains(u"ACTION:AUDIO\r\n"_s));
    EXPECT_TRUE(auki.contains(u"ACTION:DISPLAY\r\n"_s));
    // The made identifiers of the events are the same at every export; only the calendar's,
    // which no import gave, is new each time.
    const auto ilmanKalenterinTunnistetta = [](const QByteArray &t) {
        QStringList l = rivit(t);
        l.removeAt(4);
        return l;
    };
    EXPECT_EQ(ilmanKalenterinTunnistetta(icalvienti::keraa_ical_tiedot(varasto, asetukset)), ilmanKalenterinTunnistetta(teksti));
}

// The calendar's identifier line is always written: an imported identifier as it came, else a
// new one at every export.
TEST(IcalVienti, TheCalendarIdentifierIsAlwaysWritten)
{
    const QString merkinta = u"20240315¶Aamu¶"_s;
    const auto tunniste = [&](const QString &tuotu) {
        icalvienti::Asetukset a = asetukset;
        a.kalenterinTunniste = tuotu;
        return rivit(icalvienti::keraa_ical_tiedot(merkinta, a)).value(4);
    };
    const QRegularExpression uusi(u"^X-WR-RELCALID:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s);
    struct Case {
        const char *name;
        QString tuotu;
        QString odotettu; // empty: a new identifier
    };
    const Case cases[] = {
        {"none imported", QString(), QString()},
        {"an imported one", u"perheen-kalenteri-2024"_s, u"X-WR-RELCALID:perheen-kalenteri-2024"_s},
        {"one too short to be an identifier", u"abc"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString ensimmainen = tunniste(c.tuotu);
        if (c.odotettu.isEmpty()) {
            EXPECT_TRUE(uusi.match(ensimmainen).hasMatch()) << ensimmainen.toStdString();
            EXPECT_NE(tunniste(c.tuotu), ensimmainen);
        } else {
            EXPECT_EQ(ensimmainen, c.odotettu);
            EXPECT_EQ(tunniste(c.tuotu), ensimmainen);
        }
    }
}

// An alarm is written only for a reminder flag of exactly "1", and its sound only for a sound
// flag of exactly "1": other values are not the program's own.
TEST(IcalVienti, AlarmAndSoundOnlyForFlagsOfExactlyOne)
{
    struct Case {
        QString muistutus;
        QString aani;
        const char *toiminto; // none: no alarm
    };
    const Case cases[] = {
        {u"1"_s, u"1"_s, "ACTION:AUDIO"},
        {u"1"_s, u"0"_s, "ACTION:DISPLAY"},
        {u"1"_s, u"2"_s, "ACTION:DISPLAY"},
        {u"1"_s, u"true"_s, "ACTION:DISPLAY"},
        {u"1"_s, QString(), "ACTION:DISPLAY"},
        {u"0"_s, u"1"_s, nullptr},
        {QString(), u"1"_s, nullptr},
        {u"2"_s, u"1"_s, nullptr},
        {u"0.5"_s, u"1"_s, nullptr},
        {u"true"_s, u"1"_s, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("reminder '" + c.muistutus.toStdString() + "', sound '" + c.aani.toStdString() + "'");
        const QByteArray teksti = icalvienti::keraa_ical_tiedot(u"20240315¶¶18:30†Hammaslääkäri†"_s + c.muistutus + u'†' + c.aani + u"†15†PT1H00††"_s, asetukset);
        EXPECT_EQ(teksti.contains("BEGIN:VALARM\r\n"), c.toiminto != nullptr);
        if (c.toiminto) {
            EXPECT_TRUE(teksti.contains(QByteArray(QByteArray(c.toiminto) + "\r\n")));
        }
    }
}

// The minutes before are read as the program's own alarms read them: the leading whole number.
TEST(IcalVienti, AlarmLeadIsTheFieldsLeadingNumber)
{
    struct Case {
        const char *name;
        QString etukateen;
        QString laukaisu;
    };
    const Case cases[] = {
        {"minutes", u"15"_s, u"TRIGGER:-PT15M"_s},
        {"minutes with a unit", u"15 min"_s, u"TRIGGER:-PT15M"_s},
        {"a fraction is cut", u"7.5"_s, u"TRIGGER:-PT7M"_s},
        {"hours and minutes", u"90"_s, u"TRIGGER:-PT1H30M"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString teksti = QString::fromUtf8(icalvienti::keraa_ical_tiedot(u"20240315¶¶18:30†Hammaslääkäri†1†0†"_s + c.etukateen + u"†PT1H00††"_s, asetukset));
        EXPECT_TRUE(teksti.contains(c.laukaisu + u"\r\n"_s)) << teksti.toStdString();
    }
}

TEST(IcalVienti, ImportGivesTheEventsBack)
{
    icaltuonti::Asetukset tuonti = icaltuonti::oletukset(QDate(2024, 1, 1));
    tuonti.vyohyke = helsinki;
    const std::optional<QString> takaisin = icaltuonti::iCal_tiedot_sisaiseksi(icalvienti::keraa_ical_tiedot(varasto, asetukset), tuonti);
    ASSERT_TRUE(takaisin.has_value());
    // Compared by what they mean: texts without the import's space, durations in minutes.
    const auto kuvaa = [](const QString &teksti) {
        QStringList l;
        for (const QStringView rivi : QStringView(teksti).split(u'\n', Qt::SkipEmptyParts)) {
            const store::PaivaTietue t = store::PaivaTietue::purettu(rivi);
            if (!t.viesti.isEmpty()) {
                l << t.avain + u" viesti " + t.viesti.trimmed();
            }
            for (const store::TapahtumaMerkinta &m : t.tapahtumat) {
                if (m.teksti.isEmpty()) {
                    continue;
                }
                l << QStringList {t.avain,
                    m.alkuaika,
                    m.teksti.trimmed(),
                    m.muistutus,
                    m.aani,
                    m.etukateen,
                    QString::number(store::kestoMinuutteina(m.kesto).value_or(-1)),
                    m.tunniste.section(u'|', 0, 0).size() > 8 ? m.tunniste.section(u'|', 0, 0) : u"-"_s,
                    m.kuvaus}
                         .join(u'/');
            }
        }
        l.sort();
        return l;
    };
    // The all-day entry of two days comes back as itself, by the length its DURATION keeps.
    QStringList odotettu = kuvaa(varasto);
    ASSERT_TRUE(odotettu.contains(u"20240701//Loma/0/0/0/2880/loma-heinakuu-2024-abc/"_s));
    QStringList saatu = kuvaa(*takaisin);
    // The export makes identifiers for entries without one.
    for (QString &r : saatu) {
        r.replace(QRegularExpression(u"/[0-9a-f-]{36}/"_s), u"/-/"_s);
    }
    odotettu.replaceInStrings(u"/0f8fad5b-d9cb-469f-a165-70867728950e/"_s, u"/-/"_s);
    saatu.replaceInStrings(u"/0f8fad5b-d9cb-469f-a165-70867728950e/"_s, u"/-/"_s);
    EXPECT_EQ(saatu, odotettu);
}

// The export writes the whole store as "Orvelia kalenteri.ics" in the Calendars folder beside the
// preferences folder, with the last import's calendar identifier; each write replaces the file
// whole, and without the folder nothing is written and no folder is made.
TEST(IcalVienti, TheExportFileHoldsTheLastDocumentWhole)
{
    App app;
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20240315¶Äidin syntymäpäivä¶18:30†Hammaslääkäri†1†0†15†PT1H00†hammas-2024-abc†"_s));
    app.iCal_kalenteri_IDnumero = u"perheen-kalenteri-2024"_s;
    const QString tiedosto = icalvienti::vientitiedosto();
    const QString kansio = QFileInfo(tiedosto).path();
    EXPECT_EQ(QFileInfo(tiedosto).fileName(), u"Orvelia kalenteri.ics"_s);
    EXPECT_EQ(kansio, QFileInfo(platform::folders::preferences()).absolutePath() + u"/Calendars"_s);
    const QDateTime nyt(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::utc());

    QDir(kansio).removeRecursively();
    EXPECT_FALSE(icalvienti::tallenna_ical_tiedosto(app, nyt));
    EXPECT_FALSE(QFileInfo::exists(kansio));

    ASSERT_TRUE(QDir().mkpath(kansio));
    ASSERT_TRUE(icalvienti::tallenna_ical_tiedosto(app, nyt));
    const icalvienti::Asetukset odotetut {.nyt = nyt, .kalenterinTunniste = u"perheen-kalenteri-2024"_s};
    EXPECT_EQ(platform::textfile::readBytes(tiedosto), icalvienti::keraa_ical_tiedot(app.tapahtumavarasto.teksti(), odotetut));
    EXPECT_TRUE(platform::textfile::readBytes(tiedosto).value_or(QByteArray()).contains(
        "PRODID:-//Norrvik //Orvelia 2.0//FI\r\nX-WR-RELCALID:perheen-kalenteri-2024\r\nCALSCALE:GREGORIAN\r\n"));

    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20240401¶Aprillipäivä¶"_s));
    ASSERT_TRUE(icalvienti::tallenna_ical_tiedosto(app, nyt));
    const QByteArray toinen = platform::textfile::readBytes(tiedosto).value_or(QByteArray());
    EXPECT_EQ(toinen, icalvienti::keraa_ical_tiedot(u"20240401¶Aprillipäivä¶"_s, odotetut));
    EXPECT_FALSE(toinen.contains("Hammaslääkäri"));
    QDir(kansio).removeRecursively();
}
