#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

// Reading iCalendar documents (RFC 5545) into day records of the daily event store, through
// libical: unfolding, unescaping, time zones and recurrence are its job. Every value passes the
// store's codec, so no text of a document can forge or split a record.
namespace icaltuonti
{

// What one document may add: at most this many entries, each text (title, day message,
// description) at most this many characters, which the day views can still show.
inline constexpr qsizetype enintaanMerkintoja = 20'000;
inline constexpr qsizetype pisinTeksti = 4'000;

struct Asetukset {
    // The zone of the store's local dates and times; UTC and TZID times are moved into it by the
    // rules of their own date.
    QTimeZone vyohyke = QTimeZone::systemTimeZone();
    // Recurring events give their occurrences from `alku` to `loppu` (both included), at most
    // `enintaan` of each event.
    QDate alku;
    QDate loppu;
    int enintaan = 3000;
    // Steps of recurrence rules for the whole document: a rule with COUNT cannot skip ahead to
    // `alku`, so a file of many such events could otherwise hold the import for minutes.
    qint64 askeleet = 1'000'000;
    // Told now and then how many of the document's events have been read, and of how many.
    std::function<void(qint64 luettu, qint64 kaikkiaan)> edistys;
    // The process ends as soon as its result is out (the import's helper): the document's tree,
    // hundreds of thousands of small blocks, is left to the system instead of freed one by one.
    bool paattyyTuontiin = false;
};

// The settings of an import made today: occurrences five years back and five years ahead.
[[nodiscard]] Asetukset oletukset(const QDate &tanaan);

// Durations of the store from seconds: "PT01H30", or "P1DT02H30" from a day on.
[[nodiscard]] QString ajanPituus(qint64 sekunnit);

// The day records of a document, each ending in LF, one per event occurrence (the store joins
// those of one date). A timed event gives an entry at its local start with its length from
// DTEND, else DURATION, else one hour; an all-day event gives the day message of its first day
// (its title), also when its DTEND is days later, and one whose DURATION is other than a day an
// entry without a start that keeps it ("P2D"). The title is the summary, a space and the
// location; the location alone without a summary; with neither, an empty text, and an all-day
// event's day message of one space. An event without a start that exists (hour 24, minute 60,
// 30 February) gives nothing and is counted. Identifiers that are empty, short, hold "|" or repeat become name-based UUIDs, so
// that none is shared and importing twice gives the same records. No value when the text is no
// iCalendar document.
struct Tuotu {
    QString tietueet;
    // The calendar's X-WR-RELCALID; empty when it has none.
    QString kalenterinTunniste;
    // Events whose title, message or description was cut at `pisinTeksti` characters.
    qint64 katkaistuja = 0;
    // Events left out for want of a start that exists.
    qint64 hylattyja = 0;
    // Events with a time in a zone defined with an offset that no zone can have (beyond 18 hours,
    // or no offset at all, as "+9999"): the zone is not used, and the time is read as local time.
    qint64 paikallisina = 0;
    // The document had more entries than `enintaanMerkintoja`; only the first ones are here.
    bool liikaa = false;
    // The last this many of the records are all-day events of several days by their DTEND, each
    // its first day's message.
    qint64 alkupaivalle = 0;
};
[[nodiscard]] std::optional<Tuotu> tuo(const QByteArray &teksti, const Asetukset &asetukset);
// The records alone.
[[nodiscard]] std::optional<QString> iCal_tiedot_sisaiseksi(const QByteArray &teksti, const Asetukset &asetukset);

// The exit codes of the import's helper program (orvelia-icaltuonti): the result is on its
// standard output only after `Tuotu`.
enum class Lopetus : int {
    Tuotu = 0,
    EiLuettu = 2, // the file could not be read
    EiKalenteri = 3, // it is no iCalendar document
    MuistiLoppui = 4, // the document needed more memory than the helper may take
    VaaratArgumentit = 64,
};

// The result as the import's helper program hands it over: a header, the counts and the
// records, one a line, in UTF-8.
[[nodiscard]] QByteArray viestina(const Tuotu &tuotu);
// The result back from the helper's bytes, taken as outside input: none unless every line has
// its form, every record is one day record with one entry, as the import writes them, and the
// bounds above hold.
[[nodiscard]] std::optional<Tuotu> viestista(QByteArrayView viesti);

} // namespace icaltuonti
