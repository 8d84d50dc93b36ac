#pragma once

#include <QString>

class QDateTime;
class QTimeZone;

// The date, time and duration texts where iCalendar meets the daily event store. Numbers are
// read from fixed slices by their leading digits (a slice without one reads as 0), and dates
// built from out-of-range fields roll over (day 32 of January is 1 February). Nothing here
// checks its input or fails: malformed text gives a result of the same shape.
namespace icalajat
{

// The local zone's offset from UTC at `hetki`, in seconds, positive east (local = UTC + offset).
[[nodiscard]] double maaritaAikaEro(const QDateTime &hetki);

// An iCalendar date-time value (YYYYMMDDTHHMM…, with or without "Z") as the local date-time text
// YYYYMMDDTHH:MM; a value with "Z" is moved into `vyohyke` by the rules of its own date, one
// without is local already. A value without "T" gives HH:MM of its first four characters (and
// one of fewer than 14 characters gives characters 1–2, ":", 3–4 as they are).
[[nodiscard]] QString muunnaPaikallisAjaksi(QStringView arvo, const QTimeZone &vyohyke);
// A store date (YYYYMMDD) and local time (H:MM; minutes 0 without ":") of `vyohyke` as the UTC
// date-time YYYYMMDDTHHMM00Z.
[[nodiscard]] QString palautaUTCpaivays(QStringView paiva, QStringView aika, const QTimeZone &vyohyke);
// A time HH:MM of today (`tanaan`, for the zone's rules) as HHMM00, or in UTC as HHMM00Z (the
// date dropped, so a time across midnight wraps); "000000" unless the time has five characters.
[[nodiscard]] QString tuoKellonaikaTekstina(QStringView aika, bool utc, const QDateTime &tanaan, const QTimeZone &vyohyke);

// The store's duration between two local date-time texts (YYYYMMDDTH:MM): PT01H30, P1DT02H15;
// a negative part carries its own sign (PT-01H-30).
[[nodiscard]] QString ajanPituus(QStringView alku, QStringView loppu);
// An alarm's TRIGGER from the minutes before the start: -PT15M, -PT1H30M.
[[nodiscard]] QString muunna_ical_tunneiskiJaMinuuteiksi(qint64 minuutit);
// The date key `paivia` days after (before, when negative) a date key; text after its eighth
// character is dropped.
[[nodiscard]] QString lisaaPaivia_iCalPaivaykseen(QStringView avain, qint64 paivia);
// Folds every line (lines split at CR, a leading LF counted) into pieces of 72 characters joined
// by CR, LF and a blank; unfolding gives the text back.
[[nodiscard]] QString lyhennaPitkatRivit(QStringView teksti);

} // namespace icalajat
