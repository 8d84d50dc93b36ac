#include "icalkirjoitus_p.h"

#include "text/catalog.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QUuid>

namespace icalkirjoitus
{

namespace
{

// The namespace of the identifiers made for day messages and for entries without one.
const QUuid nimiavaruus(0x2b9e4f61, 0x0c3a, 0x5d17, 0x8e, 0x52, 0x4a, 0x19, 0x6c, 0xd3, 0x07, 0xbe);

} // namespace

QString nimettyTunniste(const QString &nimi)
{
    return QUuid::createUuidV5(nimiavaruus, nimi).toString(QUuid::WithoutBraces);
}

QString merkinnanTunniste(QStringView kentta)
{
    const QStringView osa = kentta.left(kentta.indexOf(u'|'));
    return osa.size() > 8 ? osa.toString() : QString();
}

icaltimetype paivana(const QDate &paiva)
{
    icaltimetype t = icaltime_null_date();
    t.year = paiva.year();
    t.month = paiva.month();
    t.day = paiva.day();
    return t;
}

icaltimetype utcAikana(const QDateTime &hetki)
{
    return icaltime_from_timet_with_zone(time_t(hetki.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

icaltimetype seinakellona(const QDateTime &hetki)
{
    icaltimetype t = icaltime_null_time();
    t.year = hetki.date().year();
    t.month = hetki.date().month();
    t.day = hetki.date().day();
    t.hour = hetki.time().hour();
    t.minute = hetki.time().minute();
    t.second = hetki.time().second();
    return t;
}

icalproperty *vyohykkeella(icalproperty *p, const QByteArray &vyohyke)
{
    icalproperty_add_parameter(p, icalparameter_new_tzid(vyohyke.constData()));
    return p;
}

icalcomponent *uusiTapahtuma(const QDateTime &leima, const QString &tunniste, const QString &otsikko, const QString &kuvaus)
{
    icalcomponent *tapahtuma = icalcomponent_new_vevent();
    icalcomponent_add_property(tapahtuma, icalproperty_new_dtstamp(utcAikana(leima)));
    icalcomponent_add_property(tapahtuma, icalproperty_new_uid(tunniste.toUtf8().constData()));
    // A property without a value is no iCalendar: libical reads "SUMMARY:", and "SUMMARY: " whose
    // blank it drops, as an error.
    if (!otsikko.trimmed().isEmpty()) {
        icalcomponent_add_property(tapahtuma, icalproperty_new_summary(otsikko.toUtf8().constData()));
    }
    if (!kuvaus.trimmed().isEmpty()) {
        icalcomponent_add_property(tapahtuma, icalproperty_new_description(kuvaus.toUtf8().constData()));
    }
    return tapahtuma;
}

void lisaaHalytys(icalcomponent *tapahtuma, icalproperty_action toiminto, const QString &kuvaus, int sekunnit)
{
    icalcomponent *halytys = icalcomponent_new_valarm();
    icalcomponent_add_property(halytys, icalproperty_new_action(toiminto));
    // A display alarm must have a text to show.
    const QString teksti = kuvaus.trimmed().isEmpty() ? text::t(u"globaalitTermit.Muistutus") : kuvaus;
    icalcomponent_add_property(halytys, icalproperty_new_description(teksti.toUtf8().constData()));
    icaltriggertype laukaisu {};
    laukaisu.time = icaltime_null_time();
    laukaisu.duration = icaldurationtype_from_int(sekunnit);
    icalcomponent_add_property(halytys, icalproperty_new_trigger(laukaisu));
    icalcomponent_add_component(tapahtuma, halytys);
}

QByteArray tekstina(icalcomponent *c)
{
    char *teksti = icalcomponent_as_ical_string_r(c);
    const QByteArray tulos(teksti);
    icalmemory_free_buffer(teksti);
    return tulos;
}

} // namespace icalkirjoitus
