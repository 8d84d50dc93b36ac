#pragma once

#include "platform/date.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class App;
class paivatietoluokka;
struct ToDoItem;

namespace nimipaivatiedot
{
struct Nimipaivataulut;
}

// The transfer into the desktop's calendar: week numbers, name days, holidays, daily events and
// the tasks shown among them, collected as items and written as VEVENTs. Collecting only reads;
// the calendar store does the writing (platform::calendarstore, from the search window).
namespace siirto
{

// One future calendar event. Start and end are texts of a date (D.M.YYYY) and, for a timed item,
// a blank and H:MM, read back with viikkokalenteri::shortdate2date. An all-day item runs from its
// start day up to, not including, its end day, at least one day.
struct Siirtokohde {
    QString summarySyote; // title
    QString kuvausSyote; // notes; " " when there are none
    QString alkupvSyote;
    QString loppupvSyote;
    bool kokopaivalippu = true;
    qint64 muistutuslippu = 0; // above 0: a timed item gets a display alarm
    qint64 halyaanipaalla = 0; // the alarm sounds (not written: the desktop decides)
    qint64 etukateenminuutit = 0; // the alarm's offset from the start, negative before it
    // The calendar item's UID: the entry's own identifier, else a name-based UUID of the item's
    // kind, date and name, so that a second transfer replaces what the first one wrote.
    QString tunniste;

    friend bool operator==(const Siirtokohde &, const Siirtokohde &) = default;
};
using Siirtolistat = QList<Siirtokohde>;

// Which collectors run (the transfer settings).
struct Valinnat {
    bool viikkonumerot = false;
    bool suomiNimi = false;
    bool ruotsiNimi = false;
    bool ortoNimi = false;
    bool juhlapaivat = false;
    bool paivittaistapahtumat = false; // daily events and their tasks
    bool viikkonumeroVainMaanantaina = false;

    [[nodiscard]] bool jotainValittu() const;
};
[[nodiscard]] Valinnat valinnat(const App &app);

// What the collectors read.
struct Lahteet {
    const QString &varasto; // the daily event store, day records joined by LF
    const QList<ToDoItem> &tehtavat; // App::naytaToDoItems
    const nimipaivatiedot::Nimipaivataulut &nimipaivat;
    const QList<paivatietoluokka> &juhlapaivat; // the fixed-date holiday list
};

// 105 week items from the Monday of ISO week 1 of `tanaan`'s year: "Viikko N" over its week, or
// on its Monday alone.
void haeViikkoNumerot_iCaliin(Siirtolistat &listat, const platform::Date &tanaan, bool vainMaanantaina);
// The name days of today and the 13 days after it, one item a day that has names in a chosen
// calendar, the names the calendar views show for that day and year (nimipaivatiedot::paivanNimet):
// Finnish, " • " Swedish, " •• " Orthodox, the first list without a mark.
void haeNimipaivat_iCaliin(Siirtolistat &listat, const platform::Date &tanaan, const nimipaivatiedot::Nimipaivataulut &taulut, const Valinnat &valinnat);
// The holidays, flag days and observances of `tanaan`'s year and the next: the fixed-date list in
// its order, then the rule-placed days.
void haeJuhlapaivat_iCaliin(Siirtolistat &listat, const platform::Date &tanaan, const QList<paivatietoluokka> &juhlapaivat);
// One rule-placed day of a D.M.YYYY text (nothing for the empty text), Midsummer Eve before
// Midsummer Day.
void lisaaLiikkuvaJuhla(Siirtolistat &listat, const QString &paivays, const QString &nimi, bool liputuspaiva, bool pyhapaiva);
// The day messages and events dated from today to the same day `kuukaudet` months on (both
// included), then the tasks due among the daily events from now to the same moment then.
void keraa_ical_tapahtuma_tiedot(Siirtolistat &listat, const Lahteet &lahteet, const platform::Date &nyt, qint64 kuukaudet);

// The end of an event: the date (D.M.YYYY) and start time plus the duration (every form that
// store::kestoMinuutteina reads), as D.M.YYYY H:MM; the date and time unchanged when the date
// cannot be read.
[[nodiscard]] QString lisaaPTaika(const QString &paivays, const QString &alku, const QString &kesto);

// Every chosen collector in its order: week numbers, name days, holidays, daily events and tasks.
[[nodiscard]] Siirtolistat keraa(const Valinnat &valinnat, const Lahteet &lahteet, const platform::Date &nyt, qint64 kuukaudet);

struct Kirjoitus {
    QDateTime nyt; // DTSTAMP
    QByteArray vyohyke; // IANA name of the zone of timed items; floating times when empty
};
// The VEVENT texts of the items, in order; an item whose start cannot be read gives none, and a
// UID repeated within the lists is made distinct.
[[nodiscard]] QList<QByteArray> tapahtumat(const Siirtolistat &listat, const Kirjoitus &kirjoitus);

// The SUMMARY of a VEVENT text; empty when it has none or is no VEVENT.
[[nodiscard]] QString otsikko(const QByteArray &tapahtuma);

// The VEVENT of one event entered on its own: start and end as the items' texts, an audio alarm
// for a reminder flag of 2 or more, a display alarm for 1, `minuutit` from the start; a new UID.
// Empty when the start cannot be read.
[[nodiscard]] QByteArray yksiTapahtuma(const QString &otsikko,
    const QString &kuvaus,
    const QString &alku,
    const QString &loppu,
    qint64 muistutuslippu,
    qint64 minuutit,
    const Kirjoitus &kirjoitus);

} // namespace siirto
