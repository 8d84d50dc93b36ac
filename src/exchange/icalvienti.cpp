#include "icalvienti.h"

#include "icalkirjoitus_p.h"
#include "platform/folders.h"
#include "platform/numbertext.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/kesto.h"
#include "store/paivatietue.h"
#include "store/tunniste.h"
#include "text/catalog.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

using namespace Qt::StringLiterals;

namespace icalvienti
{

namespace
{

using namespace icalkirjoitus;

// Only the flags as the program writes them, exactly "1", give an alarm and its sound.
void lisaaHalytys(icalcomponent *tapahtuma, const store::TapahtumaMerkinta &m)
{
    if (m.muistutus == u"1"_s) {
        icalkirjoitus::lisaaHalytys(
            tapahtuma, m.aani == u"1"_s ? ICAL_ACTION_AUDIO : ICAL_ACTION_DISPLAY, m.teksti, -int(platform::wholeNumber(m.etukateen, 10'000'000)) * 60);
    }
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
    const QString omaTunniste = merkinnanTunniste(m.tunniste);
    const QString tunniste = !omaTunniste.isEmpty() ? omaTunniste : nimettyTunniste(paiva.toString(u"yyyyMMdd"_s) + u'\n' + m.alkuaika + u'\n' + m.teksti);
    icalcomponent *tapahtuma = uusiTapahtuma(asetukset.nyt, tunniste, m.teksti, m.kuvaus);
    if (alku.isValid()) {
        icalcomponent_add_property(tapahtuma, icalproperty_new_dtstart(utcAikana(QDateTime(paiva, alku, asetukset.vyohyke))));
        icalcomponent_add_property(tapahtuma, icalproperty_new_duration(icaldurationtype_from_int(int(minuutit.value_or(60) * 60))));
    } else {
        icalcomponent_add_property(tapahtuma, icalproperty_new_dtstart(paivana(paiva)));
        icalcomponent_add_property(tapahtuma, icalproperty_new_duration(icaldurationtype_from_int(int(std::max<qint64>(*minuutit, 1440) * 60))));
    }
    lisaaHalytys(tapahtuma, m);
    return tapahtuma;
}

} // namespace

QByteArray keraa_ical_tiedot(const QString &varasto, const Asetukset &asetukset)
{
    const Komponentti kalenteri(icalcomponent_new_vcalendar());
    // The header in the order the program has always written it.
    icalcomponent_add_property(kalenteri.get(), icalproperty_new_version("2.0"));
    icalproperty *nimi = icalproperty_new_x("Orvelia kalenteri");
    icalproperty_set_x_name(nimi, "X-WR-CALNAME");
    icalcomponent_add_property(kalenteri.get(), nimi);
    icalcomponent_add_property(kalenteri.get(), icalproperty_new_prodid("-//Norrvik //Orvelia 2.0//FI"));
    // Before any import the calendar has no identifier of its own: each export makes one.
    icalproperty *tunniste = icalproperty_new_x(store::tuoIDnumero(asetukset.kalenterinTunniste, false).toUtf8().constData());
    icalproperty_set_x_name(tunniste, "X-WR-RELCALID");
    icalcomponent_add_property(kalenteri.get(), tunniste);
    icalcomponent_add_property(kalenteri.get(), icalproperty_new_calscale("GREGORIAN"));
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
            icalcomponent *viesti = uusiTapahtuma(asetukset.nyt, nimettyTunniste(tietue.avain + u'\n' + tietue.viesti), tietue.viesti, QString());
            icalcomponent_add_property(viesti, icalproperty_new_dtstart(paivana(paiva)));
            icalcomponent_add_property(viesti, icalproperty_new_dtend(paivana(paiva.addDays(1))));
            icalcomponent_add_component(kalenteri.get(), viesti);
        }
        for (const store::TapahtumaMerkinta &m : tietue.tapahtumat) {
            if (icalcomponent *tapahtuma = merkinnanTapahtuma(paiva, m, asetukset)) {
                icalcomponent_add_component(kalenteri.get(), tapahtuma);
            }
        }
    }
    return tekstina(kalenteri.get());
}

QString vientitiedosto()
{
    const QString asetuskansio = QFileInfo(platform::folders::preferences()).absolutePath();
    return asetuskansio + u"/Calendars/"_s + text::t(u"globaalitTermit.Orvelia_kalenteri_ics");
}

bool tallenna_ical_tiedosto(const App &app, const QDateTime &nyt)
{
    const QString tiedosto = vientitiedosto();
    if (!QFileInfo(QFileInfo(tiedosto).path()).isDir()) {
        return false;
    }
    const Asetukset asetukset {.nyt = nyt, .kalenterinTunniste = app.iCal_kalenteri_IDnumero};
    return platform::textfile::writeBytes(tiedosto, keraa_ical_tiedot(app.tapahtumavarasto.teksti(), asetukset));
}

} // namespace icalvienti
