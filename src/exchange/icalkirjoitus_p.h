#pragma once

#include <QByteArray>
#include <QString>

extern "C" {
#include <libical/ical.h>
}

#include <memory>

class QDate;
class QDateTime;

// The one libical writer of the folder: the export and the transfer build their VEVENTs here, so
// both escape, fold and stamp them the same way.
namespace icalkirjoitus
{

struct Vapautus {
    void operator()(icalcomponent *c) const
    {
        icalcomponent_free(c);
    }
};
using Komponentti = std::unique_ptr<icalcomponent, Vapautus>;

// A name-based (version 5) UUID of the program's own namespace: the same name gives the same
// identifier at every run.
[[nodiscard]] QString nimettyTunniste(const QString &nimi);
// The identifier of an entry's field 7 (the part before "|"), when it is long enough to be one
// (more than 8 characters; a shorter field is a colour or nothing); else the empty text.
[[nodiscard]] QString merkinnanTunniste(QStringView kentta);

[[nodiscard]] icaltimetype paivana(const QDate &paiva);
[[nodiscard]] icaltimetype utcAikana(const QDateTime &hetki);
// The wall-clock fields of a moment, without a zone: written with a TZID parameter.
[[nodiscard]] icaltimetype seinakellona(const QDateTime &hetki);
// The property with a TZID parameter of the zone's IANA name.
icalproperty *vyohykkeella(icalproperty *p, const QByteArray &vyohyke);

// A VEVENT with DTSTAMP, UID and the SUMMARY and DESCRIPTION that are more than blanks.
[[nodiscard]] icalcomponent *uusiTapahtuma(const QDateTime &leima, const QString &tunniste, const QString &otsikko, const QString &kuvaus);
// A VALARM of the action whose TRIGGER is `sekunnit` from the start (negative before it).
void lisaaHalytys(icalcomponent *tapahtuma, icalproperty_action toiminto, const QString &kuvaus, int sekunnit);

// The component as iCalendar text: escaped, folded at 75 octets, lines ending in CR LF.
[[nodiscard]] QByteArray tekstina(icalcomponent *c);

} // namespace icalkirjoitus
