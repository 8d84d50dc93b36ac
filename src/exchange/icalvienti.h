#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

class App;

// Writing the daily event store as an iCalendar document (RFC 5545) through libical, which
// escapes the values and folds the lines at 75 octets. What the import reads back.
namespace icalvienti
{

struct Asetukset {
    // The zone of the store's local dates and times; starts are written in UTC by its rules.
    QTimeZone vyohyke = QTimeZone::systemTimeZone();
    // The moment of writing (DTSTAMP of every event).
    QDateTime nyt;
    // The X-WR-RELCALID of the calendar, read as an identifier field (store::tuoIDnumero): where it
    // holds no identifier, each export makes a new one.
    QString kalenterinTunniste;
};

// The document of a store text (day records joined by LF): every day message an all-day event
// with an identifier made from its date and text (the same at every export), every event entry
// with a text a timed event at its UTC start, with its duration (one hour when it has none),
// description, identifier without colour, and an alarm before it when the reminder flag is
// exactly "1" (with sound when that flag is exactly "1").
// Entries without a start but with a length are all-day events of that length.
[[nodiscard]] QByteArray keraa_ical_tiedot(const QString &varasto, const Asetukset &asetukset);

// The export file: the catalog's "Orvelia kalenteri.ics" in the folder "Calendars" beside the
// preferences folder (~/.config/Calendars/).
[[nodiscard]] QString vientitiedosto();

// Writes the document of the whole store, with the calendar identifier of the last import, as the
// export file, replacing it whole; a write that fails keeps the file that was there. The folder is
// never made: false when it is missing or the file cannot be written. `nyt` stamps the events.
bool tallenna_ical_tiedosto(const App &app, const QDateTime &nyt);

} // namespace icalvienti
