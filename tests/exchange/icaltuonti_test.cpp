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

QByteArray fixture(const char *nimi)
{
    QFile f(QStringLiteral(ORVELIA_TEST_DATA_DIR "/") + QString::fromUtf8(nimi));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nimi;
    return f.readAll();
}

const icaltuonti::Asetukset asetukset = [] {
    icaltuonti::Asetukset a = icaltuonti::oletukset(QDate(2024, 1, 1));
    a.vyohyke = QTimeZone("Europe/Helsinki");
    return a;
}();

QStringList tietueet(const QByteArray &teksti)
{
    const std::optional<QString> tulos = icaltuonti::iCal_tiedot_sisaiseksi(teksti, asetukset);
    EXPECT_TRUE(tulos.has_value());
    QStringList rivit = tulos.value_or(QString()).split(u'\n');
    EXPECT_EQ(rivit.takeLast(), QString()) << "every record ends in LF";
    return rivit;
}

const QRegularExpression uuid(u"[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"_s);

// The records with each made identifier written <uuid>.
QStringList ilmanUuideja(QStringList rivit)
{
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
        QString kalenteri = {};
    };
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
                u"20240219¶Hiihtoloma¶†††††††loma-2024-helmikuu-1"_s,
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
        const QStringList rivit = tietueet(fixture(c.tiedosto));
        EXPECT_EQ(ilmanUuideja(rivit), c.odotettu);
        EXPECT_EQ(icaltuonti::tuo(fixture(c.tiedosto), asetukset).value_or(icaltuonti::Tuotu {}).kalenterinTunniste, c.kalenteri);
        // Every record is whole: one line that reads back as itself.
        QSet<QString> tunnisteet;
        for (const QString &r : rivit) {
            ASSERT_TRUE(store::rivinAvain(r).has_value()) << r.toStdString();
            const store::PaivaTietue t = store::PaivaTietue::purettu(r);
            EXPECT_EQ(t.koodattu(), r);
            for (const store::TapahtumaMerkinta &m : t.tapahtumat) {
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
        EXPECT_EQ(tietueet(fixture(nimi)).join(u'\n'), tuotu);
        store::Tapahtumavarasto kerran;
        kerran.sijoitaTapahtumatekstiVarastoon(u"20240105¶Oma viesti¶"_s);
        kerran.sijoitaTapahtumatekstiVarastoon(tuotu);
        store::Tapahtumavarasto kahdesti;
        kahdesti.sijoitaTapahtumatekstiVarastoon(u"20240105¶Oma viesti¶"_s);
        kahdesti.sijoitaTapahtumatekstiVarastoon(tuotu);
        kahdesti.sijoitaTapahtumatekstiVarastoon(tuotu);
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
// reads as local time.
TEST(IcalTuonti, AZoneThatWouldExpandWithoutEndIsNotUsed)
{
    const QByteArray teksti = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:Raskas\r\nBEGIN:STANDARD\r\n"
                              "DTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nEND:STANDARD\r\n"
                              "END:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:raskas-vyohyke-2024\r\nDTSTART;TZID=Raskas:20240115T090000\r\n"
                              "SUMMARY:Aamu\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    EXPECT_EQ(tietueet(teksti), QStringList {u"20240115¶¶09:00†Aamu †0†0†0†PT01H00†raskas-vyohyke-2024†"_s});
}

// A rule with COUNT is walked from its start: many of them in one file share one bound.
TEST(IcalTuonti, RecurrenceStepsAreBoundForTheWholeDocument)
{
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
    vahan.askeleet = 10;
    const std::optional<QString> tulos = icaltuonti::iCal_tiedot_sisaiseksi(tapahtumat(3, "20240101T090000Z", "FREQ=DAILY;COUNT=8"), vahan);
    ASSERT_TRUE(tulos.has_value());
    const QStringList rivit = tulos->split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.size(), 10);
    EXPECT_EQ(rivit.filter(u"†askeleet-1-2024†"_s).size(), 1);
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
    const Case cases[] = {
        {"minutes", 45 * 60, u"PT00H45"_s},
        {"an hour and a half", 90 * 60, u"PT01H30"_s},
        {"a day", 86400, u"P1DT00H00"_s},
        {"a day and more", 86400 + 2 * 3600 + 30 * 60, u"P1DT02H30"_s},
        {"nothing", 0, u"PT00H00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(icaltuonti::ajanPituus(c.sekunnit), c.kesto);
    }
}
