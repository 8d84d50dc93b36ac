#include "icalvienti.h"

#include "store/kesto.h"
#include "store/paivatietue.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QUuid>

extern "C" {
#include <libical/ical.h>
}

#include <memory>

using namespace Qt::StringLiterals;

namespace icalvienti
{

namespace
{

// The namespace of the identifiers made for day messages and for entries without one.
const QUuid vientiNimiavaruus(0x2b9e4f61, 0x0c3a, 0x5d17, 0x8e, 0x52, 0x4a, 0x19, 0x6c, 0xd3, 0x07, 0xbe);

struct Vapautus {
    void operator()(icalcomponent *c) const
    {
        icalcomponent_free(c);
    }
};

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

QString nimettyTunniste(const QString &nimi)
{
    return QUuid::createUuidV5(vientiNimiavaruus, nimi).toString(QUuid::WithoutBraces);
}

void lisaaTeksti(icalcomponent *c, icalproperty *p)
{
    icalcomponent_add_property(c, p);
}

icalcomponent *uusiTapahtuma(const Asetukset &asetukset, const QString &tunniste, const QString &otsikko, const QString &kuvaus)
{
    icalcomponent *tapahtuma = icalcomponent_new_vevent();
    lisaaTeksti(tapahtuma, icalproperty_new_dtstamp(utcAikana(asetukset.nyt)));
    lisaaTeksti(tapahtuma, icalproperty_new_uid(tunniste.toUtf8().constData()));
    lisaaTeksti(tapahtuma, icalproperty_new_summary(otsikko.toUtf8().constData()));
    if (!kuvaus.isEmpty()) {
        lisaaTeksti(tapahtuma, icalproperty_new_description(kuvaus.toUtf8().constData()));
    }
    return tapahtuma;
}

void lisaaHalytys(icalcomponent *tapahtuma, const store::TapahtumaMerkinta &m)
{
    if (!m.muistutusPaalla()) {
        return;
    }
    icalcomponent *halytys = icalcomponent_new_valarm();
    lisaaTeksti(halytys, icalproperty_new_action(m.aaniPaalla() ? ICAL_ACTION_AUDIO : ICAL_ACTION_DISPLAY));
    lisaaTeksti(halytys, icalproperty_new_description(m.teksti.toUtf8().constData()));
    icaltriggertype laukaisu {};
    laukaisu.time = icaltime_null_time();
    laukaisu.duration = icaldurationtype_from_int(-int(m.etukateen.toDouble()) * 60);
    lisaaTeksti(halytys, icalproperty_new_trigger(laukaisu));
    icalcomponent_add_component(tapahtuma, halytys);
}

// An entry's event, or none for an entry without text or without a start and a length.
icalcomponent *merkinnanTapahtuma(const QDate &paiva, const store::TapahtumaMerkinta &m, const Asetukset &asetukset)
{
    if (m.teksti.isEmpty()) {
        return nullptr;
    }
    const std::optional<qint64> minuutit = store::kestoMinuutteina(m.kesto);
    const QTime alku = QTime::fromString(m.alkuaika, u"H:mm"_s);
    if (!alku.isValid() && !minuutit) {
        return nullptr;
    }
    const QString tunnisteOsa = m.tunniste.section(store::variErotin, 0, 0);
    const QString tunniste = tunnisteOsa.size() > 8 ? tunnisteOsa : nimettyTunniste(paiva.toString(u"yyyyMMdd"_s) + u'\n' + m.alkuaika + u'\n' + m.teksti);
    icalcomponent *tapahtuma = uusiTapahtuma(asetukset, tunniste, m.teksti, m.kuvaus);
    if (alku.isValid()) {
        lisaaTeksti(tapahtuma, icalproperty_new_dtstart(utcAikana(QDateTime(paiva, alku, asetukset.vyohyke))));
        lisaaTeksti(tapahtuma, icalproperty_new_duration(icaldurationtype_from_int(int(minuutit.value_or(60) * 60))));
    } else {
        lisaaTeksti(tapahtuma, icalproperty_new_dtstart(paivana(paiva)));
        lisaaTeksti(tapahtuma, icalproperty_new_duration(icaldurationtype_from_int(int(std::max<qint64>(*minuutit, 1440) * 60))));
    }
    lisaaHalytys(tapahtuma, m);
    return tapahtuma;
}

} // namespace

QByteArray keraa_ical_tiedot(const QString &varasto, const Asetukset &asetukset)
{
    const std::unique_ptr<icalcomponent, Vapautus> kalenteri(icalcomponent_new_vcalendar());
    lisaaTeksti(kalenteri.get(), icalproperty_new_version("2.0"));
    lisaaTeksti(kalenteri.get(), icalproperty_new_prodid("-//Norrvik //Orvelia 2.0//FI"));
    lisaaTeksti(kalenteri.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty *nimi = icalproperty_new_x("Orvelia kalenteri");
    icalproperty_set_x_name(nimi, "X-WR-CALNAME");
    lisaaTeksti(kalenteri.get(), nimi);
    if (!asetukset.kalenterinTunniste.isEmpty()) {
        icalproperty *tunniste = icalproperty_new_x(asetukset.kalenterinTunniste.toUtf8().constData());
        icalproperty_set_x_name(tunniste, "X-WR-RELCALID");
        lisaaTeksti(kalenteri.get(), tunniste);
    }
    for (const QStringView rivi : QStringView(varasto).split(u'\n')) {
        if (!store::rivinAvain(rivi)) {
            continue;
        }
        const store::PaivaTietue tietue = store::PaivaTietue::purettu(rivi);
        const QDate paiva = QDate::fromString(tietue.avain, u"yyyyMMdd"_s);
        if (!paiva.isValid()) {
            continue;
        }
        if (!tietue.viesti.isEmpty()) {
            icalcomponent *viesti = uusiTapahtuma(asetukset, nimettyTunniste(tietue.avain + u'\n' + tietue.viesti), tietue.viesti, QString());
            lisaaTeksti(viesti, icalproperty_new_dtstart(paivana(paiva)));
            lisaaTeksti(viesti, icalproperty_new_dtend(paivana(paiva.addDays(1))));
            icalcomponent_add_component(kalenteri.get(), viesti);
        }
        for (const store::TapahtumaMerkinta &m : tietue.tapahtumat) {
            if (icalcomponent *tapahtuma = merkinnanTapahtuma(paiva, m, asetukset)) {
                icalcomponent_add_component(kalenteri.get(), tapahtuma);
            }
        }
    }
    char *teksti = icalcomponent_as_ical_string_r(kalenteri.get());
    const QByteArray tulos(teksti);
    icalmemory_free_buffer(teksti);
    return tulos;
}

} // namespace icalvienti
