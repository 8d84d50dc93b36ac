#include "mittausvarasto.h"

#include "exchange/icaltuonti.h"
#include "exchange/kalenterituonti.h"
#include "store/tapahtumavarasto.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

extern "C" {
#include <libical/ical.h>
#include <malloc.h>
}

#include <chrono>

using namespace Qt::StringLiterals;

namespace
{

// A content line folded at 75 octets, never inside a character, as calendar programs write them.
QByteArray taitettu(const QByteArray &rivi)
{
    QByteArray tulos;
    qsizetype alku = 0;
    qsizetype pituus = 75;
    while (rivi.size() - alku > pituus) {
        qsizetype loppu = alku + pituus;
        while ((uchar(rivi.at(loppu)) & 0xC0) == 0x80) {
            --loppu;
        }
        tulos += rivi.mid(alku, loppu - alku) + "\r\n ";
        alku = loppu;
        pituus = 74;
    }
    return tulos + rivi.mid(alku) + "\r\n";
}

QByteArray paiva(const QDate &d)
{
    return d.toString(u"yyyyMMdd"_s).toLatin1();
}

// A family and work calendar of `n` events as a web calendar exports one: the Helsinki zone,
// timed events in it with alarms, locations and descriptions of a few folded lines, all-day
// events, and a tenth of recurring events with COUNT, UNTIL and EXDATE, some of them with a
// moved occurrence (which counts as one of the `n`).
QByteArray todellinen(int n)
{
    QByteArray teksti
        = "BEGIN:VCALENDAR\r\nPRODID:-//Esimerkki//Verkkokalenteri 1.0//FI\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n"
          "X-WR-CALNAME:Perhe\r\nX-WR-TIMEZONE:Europe/Helsinki\r\n"
          "BEGIN:VTIMEZONE\r\nTZID:Europe/Helsinki\r\nX-LIC-LOCATION:Europe/Helsinki\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0300\r\n"
          "TZNAME:EEST\r\nDTSTART:19700329T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\n"
          "TZOFFSETFROM:+0300\r\nTZOFFSETTO:+0200\r\nTZNAME:EET\r\nDTSTART:19701025T040000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
          "END:STANDARD\r\nEND:VTIMEZONE\r\n";
    const QDate alku(2022, 1, 3);
    for (int i = 0; i < n; ++i) {
        const QDate d = alku.addDays(i * 1826 / n);
        const QByteArray uid = "tapahtuma-" + QByteArray::number(i) + "-2022@verkkokalenteri.example";
        QByteArray e = "BEGIN:VEVENT\r\nDTSTAMP:20240101T120000Z\r\nUID:" + uid + "\r\nCREATED:20211201T090000Z\r\nLAST-MODIFIED:20231201T090000Z\r\n"
            + "SEQUENCE:" + QByteArray::number(i % 3) + "\r\nSTATUS:CONFIRMED\r\n";
        const QByteArray kello = QByteArray::number(10 + i % 9) + "00";
        if (i % 10 == 0) {
            e += "DTSTART;TZID=Europe/Helsinki:" + paiva(d) + "T" + kello + "00\r\nDTEND;TZID=Europe/Helsinki:" + paiva(d) + "T" + kello.left(2) + "45"
                + "00\r\n";
            switch (i / 10 % 3) {
            case 0:
                e += "RRULE:FREQ=WEEKLY;COUNT=6\r\n";
                break;
            case 1:
                e += "RRULE:FREQ=WEEKLY;UNTIL=" + paiva(d.addDays(42)) + "T235959Z\r\n";
                break;
            default:
                e += "RRULE:FREQ=DAILY;COUNT=5\r\nEXDATE;TZID=Europe/Helsinki:" + paiva(d.addDays(2)) + "T" + kello + "00\r\n";
                break;
            }
            e += "SUMMARY:Harjoitukset " + QByteArray::number(i) + "\r\nLOCATION:Urheilutalo\\, sali 2\r\n";
        } else if (i % 10 == 1 && i / 10 % 2 == 0) {
            // The moved second occurrence of the series just before.
            const QDate sarjanAlku = alku.addDays((i - 1) * 1826 / n);
            const QByteArray sarjanKello = QByteArray::number(10 + (i - 1) % 9) + "00";
            e.replace(uid, QByteArray("tapahtuma-" + QByteArray::number(i - 1) + "-2022@verkkokalenteri.example"));
            e += "RECURRENCE-ID;TZID=Europe/Helsinki:" + paiva(sarjanAlku.addDays(7)) + "T" + sarjanKello + "00\r\nDTSTART;TZID=Europe/Helsinki:"
                + paiva(sarjanAlku.addDays(8)) + "T" + sarjanKello + "00\r\nDTEND;TZID=Europe/Helsinki:" + paiva(sarjanAlku.addDays(8)) + "T"
                + sarjanKello.left(2) + "45" + "00\r\nSUMMARY:Harjoitukset siirretty\r\n";
        } else if (i % 7 == 3) {
            e += "DTSTART;VALUE=DATE:" + paiva(d) + "\r\nDTEND;VALUE=DATE:" + paiva(d.addDays(i % 3 == 0 ? 3 : 1)) + "\r\nSUMMARY:Äidin syntymäpäivä "
                + QByteArray::number(i) + "\r\n"
                + taitettu("DESCRIPTION:Kakku tilattu leipomosta\\, haetaan aamulla. Kukat kaupasta matkalla\\; kortti allekirjoitetaan.");
        } else {
            e += "DTSTART;TZID=Europe/Helsinki:" + paiva(d) + "T" + kello + "00\r\nDTEND;TZID=Europe/Helsinki:" + paiva(d) + "T" + kello.left(2) + "30"
                + "00\r\n" + "SUMMARY:Hammaslääkäri ja muut menot " + QByteArray::number(i) + "\r\nLOCATION:Terveysasema\\, Itäkeskus\r\n"
                + taitettu("DESCRIPTION:Ota mukaan Kela-kortti ja edellisen käynnin paperit. Ajanvaraus siirretty viime viikolta\\, "
                           "soita tarvittaessa numeroon 09 123 4567. Pysäköinti pihan puolella.");
            if (i % 2 == 0) {
                e += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Muistutus\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
            }
        }
        teksti += e + "TRANSP:OPAQUE\r\nEND:VEVENT\r\n";
    }
    return teksti + "END:VCALENDAR\r\n";
}

icaltuonti::Asetukset asetukset()
{
    icaltuonti::Asetukset a = icaltuonti::oletukset(QDate(2024, 1, 1));
    a.vyohyke = QTimeZone("Europe/Helsinki");
    return a;
}

QString tiedostoksi(const QTemporaryDir &kansio, const QString &nimi, const QByteArray &teksti)
{
    const QString polku = kansio.filePath(nimi);
    QFile f(polku);
    if (!f.open(QIODevice::WriteOnly) || f.write(teksti) != teksti.size()) {
        qFatal("cannot write %s", qPrintable(polku));
    }
    return polku;
}

// One import through the helper, in an event loop, as the program makes it.
Kalenterituonti::Tulos tuoApurilla(const QString &tiedosto)
{
    Kalenterituonti tuonti;
    Kalenterituonti::Tulos tulos;
    QEventLoop silmukka;
    QObject::connect(&tuonti, &Kalenterituonti::valmis, &silmukka, [&](const Kalenterituonti::Tulos &t) {
        tulos = t;
        silmukka.quit();
    });
    tuonti.aloita(tiedosto, asetukset());
    silmukka.exec();
    return tulos;
}

QByteArray kalenteri(const QByteArray &sisalto)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mittaus//FI\r\n" + sisalto + "END:VCALENDAR\r\n";
}

QByteArray tapahtuma(const QByteArray &uid, const QByteArray &rivit)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\n" + rivit + "END:VEVENT\r\n";
}

// What libical itself does with the same document: its parse, and every event's occurrences in
// the import's years (its own expansion, exceptions and moved occurrences taken out), each given
// as a moment. The bar the import's record building is measured against.
qint64 libicalinLuku(const QByteArray &teksti, const icaltuonti::Asetukset &a)
{
    icalcomponent *juuri = icalparser_parse_string(teksti.constData());
    if (!juuri) {
        return -1;
    }
    const auto raja = [](const QDate &d) {
        icaltimetype t = icaltime_null_date();
        t.year = d.year();
        t.month = d.month();
        t.day = d.day();
        return t;
    };
    const icaltimetype alku = raja(a.alku);
    const icaltimetype loppu = raja(a.loppu.addDays(1));
    qint64 esiintymia = 0;
    for (icalcomponent *c = icalcomponent_get_first_component(juuri, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(juuri, ICAL_VEVENT_COMPONENT)) {
        icalcomponent_foreach_recurrence(c, alku, loppu, [](icalcomponent *, icaltime_span *span, void *tieto) {
            auto *maara = static_cast<qint64 *>(tieto);
            *maara += span->start != 0 ? 1 : 0;
        }, &esiintymia);
    }
    icalcomponent_free(juuri);
    return esiintymia;
}

} // namespace

// The conversion alone, in this process: a realistic 10 000-event calendar, each iteration side by
// side with libical's own parse and expansion of the same document. Goals: within 500 ms and
// within 1.3 times libical's part ("ratio").
static void BM_IcalImportOfARealisticCalendar(benchmark::State &state)
{
    const QByteArray tiedosto = todellinen(10000);
    const icaltuonti::Asetukset a = asetukset();
    qsizetype merkintoja = 0;
    qint64 esiintymia = 0;
    double tuonti = 0;
    double libical = 0;
    for (auto _ : state) {
        // Each starts on a heap as clean as a fresh process's (the import runs in one), not
        // sorting the small blocks the other one freed.
        malloc_trim(0);
        const auto t0 = std::chrono::steady_clock::now();
        esiintymia = libicalinLuku(tiedosto, a);
        const auto t1 = std::chrono::steady_clock::now();
        malloc_trim(0);
        const auto t1b = std::chrono::steady_clock::now();
        const std::optional<icaltuonti::Tuotu> tuotu = icaltuonti::tuo(tiedosto, a);
        const auto t2 = std::chrono::steady_clock::now();
        merkintoja = tuotu ? tuotu->tietueet.count(u'\n') : -1;
        benchmark::DoNotOptimize(merkintoja);
        libical += std::chrono::duration<double>(t1 - t0).count();
        tuonti += std::chrono::duration<double>(t2 - t1b).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1b).count());
    }
    state.counters["entries"] = double(merkintoja);
    state.counters["libical_occurrences"] = double(esiintymia);
    state.counters["libical_ms"] = libical * 1000 / double(state.iterations());
    state.counters["ratio"] = libical > 0 ? tuonti / libical : 0;
    state.counters["bytes"] = double(tiedosto.size());
}
BENCHMARK(BM_IcalImportOfARealisticCalendar)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Goal: the realistic 10 000-event calendar read by the helper, its output checked and merged
// into a 20 000-record store within 500 ms, as the import in the program's own process did.
static void BM_IcalImportOfARealisticCalendarThroughTheHelper(benchmark::State &state)
{
    QTemporaryDir koti;
    qputenv("XDG_CONFIG_HOME", koti.path().toUtf8());
    const QString tiedosto = tiedostoksi(koti, u"Perhe.ics"_s, todellinen(10000));
    const QString pohja = mittausvarasto(20000);
    for (auto _ : state) {
        state.PauseTiming();
        store::Tapahtumavarasto tapahtumat;
        tapahtumat.korvaaKaikki(pohja);
        state.ResumeTiming();
        const Kalenterituonti::Tulos tulos = tuoApurilla(tiedosto);
        if (tulos.tila != Kalenterituonti::Tila::Tuotu) {
            state.SkipWithError("the realistic calendar was refused");
            break;
        }
        benchmark::DoNotOptimize(tapahtumat.sijoitaTapahtumatekstiVarastoon(tulos.tuotu.tietueet));
    }
}
BENCHMARK(BM_IcalImportOfARealisticCalendarThroughTheHelper)->Unit(benchmark::kMillisecond)->Iterations(3);

// The hostile documents, each read or refused within the helper's budget (about 5 s of
// processor time); the label says how each ended.
static void BM_IcalHostileDocument(benchmark::State &state, const QByteArray &teksti)
{
    QTemporaryDir koti;
    const QString tiedosto = tiedostoksi(koti, u"Vihamielinen.ics"_s, teksti);
    Kalenterituonti::Tulos tulos;
    for (auto _ : state) {
        tulos = tuoApurilla(tiedosto);
    }
    static const char *const tilat[] = {"read", "not read", "refused: too long", "refused: too large", "no helper"};
    state.SetLabel(std::string(tilat[int(tulos.tila)]) + ", " + std::to_string(tulos.tuotu.tietueet.count(u'\n')) + " entries");
}

namespace
{

const bool vihamielisetRekisteroity = [] {
    const auto mahdoton = [](const QByteArray &taajuus) {
        return kalenteri(tapahtuma("mahdoton-saanto", "DTSTART:20240101T000000Z\r\nRRULE:FREQ=" + taajuus + ";BYMONTH=2;BYMONTHDAY=30\r\nSUMMARY:x\r\n"));
    };
    QByteArray minuutit;
    for (int i = 0; i < 400; ++i) {
        minuutit += tapahtuma("minuutit-" + QByteArray::number(i), "DTSTART:20240101T000000Z\r\nRRULE:FREQ=MINUTELY\r\nSUMMARY:M\r\n");
    }
    QByteArray luvut;
    for (int i = 0; i < 60; ++i) {
        luvut += (i ? "," : "") + QByteArray::number(i);
    }
    const QList<std::pair<const char *, QByteArray>> tiedostot = {
        {"never/SECONDLY", mahdoton("SECONDLY")},
        {"never/MINUTELY", mahdoton("MINUTELY")},
        {"never/HOURLY", mahdoton("HOURLY")},
        {"never/DAILY", mahdoton("DAILY")},
        {"never/MONTHLY", mahdoton("MONTHLY")},
        {"heavy yearly zone",
            kalenteri(
                "BEGIN:VTIMEZONE\r\nTZID:Raskas\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=1,2,3,4,5,6,7,8,9,10,11,12,13,"
                "14,15,16,17,18,19,20,21,22,23,24,25,26,27,28;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23;BYMINUTE="
                + luvut + "\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0200\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                + tapahtuma("raskas", "DTSTART;TZID=Raskas:20240115T090000\r\nSUMMARY:Aamu\r\n"))},
        {"400 endless minutely rules", kalenteri(minuutit)},
        {"summary of 25 MB", kalenteri(tapahtuma("pitka", "DTSTART:20240101T100000Z\r\nSUMMARY:" + QByteArray(25 * 1024 * 1024, 'a') + "\r\n"))},
        {"start at hour 25", kalenteri(tapahtuma("tunti-25", "DTSTART:20240101T250000\r\nSUMMARY:x\r\n"))},
        {"a rule years ahead, second by second",
            kalenteri(tapahtuma("kaukainen", "DTSTART:20240301T000000Z\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29\r\nSUMMARY:x\r\n"))},
    };
    for (const auto &[nimi, teksti] : tiedostot) {
        benchmark::RegisterBenchmark((std::string("BM_IcalHostileDocument/") + nimi).c_str(), BM_IcalHostileDocument, teksti)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace
