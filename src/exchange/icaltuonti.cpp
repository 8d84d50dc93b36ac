#include "icaltuonti.h"

#include "icalkirjoitus_p.h"
#include "icalsaannot_p.h"
#include "store/paivatietue.h"
#include "vyohykejaksot_p.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>
#include <QVarLengthArray>

extern "C" {
#include <libical/ical.h>
}

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

using namespace Qt::StringLiterals;

namespace icaltuonti
{

namespace
{

// The namespace of the name-based identifiers this import makes.
const QUuid tunnisteNimiavaruus(0x6f2c1a0e, 0x4b7d, 0x5c3e, 0x9a, 0x41, 0x0e, 0x5d, 0x7b, 0x22, 0xc1, 0x88);

// A text cut at `pisinTeksti` characters, never inside a surrogate pair; `katkaistu` tells.
void rajaa(QString &s, bool &katkaistu)
{
    if (s.size() <= pisinTeksti) {
        return;
    }
    s.truncate(s.at(pisinTeksti - 1).isHighSurrogate() ? pisinTeksti - 1 : pisinTeksti);
    katkaistu = true;
}

// The first `merkkeja` characters of a value of libical: a value of many megabytes is not
// converted whole only to be cut.
QString alusta(const char *c, qsizetype merkkeja)
{
    if (!c) {
        return {};
    }
    // Four bytes of UTF-8 give at least one character.
    QString s = QString::fromUtf8(c, qsizetype(qstrnlen(c, std::size_t(merkkeja) * 4)));
    if (s.size() > merkkeja) {
        s.truncate(s.at(merkkeja - 1).isHighSurrogate() ? merkkeja - 1 : merkkeja);
    }
    return s;
}

// A value as the import keeps it, at most `pisinTeksti` characters.
QString rajattu(const char *c, bool &katkaistu)
{
    QString s = alusta(c, pisinTeksti + 1);
    rajaa(s, katkaistu);
    return s;
}

// Whether a text holds nothing but blanks, line breaks and the store's separators.
bool tyhja(QStringView s)
{
    return std::ranges::all_of(s, [](QChar c) {
        return c.isSpace() || c == store::osaErotin || c == store::merkintaErotin || c == store::kenttaErotin;
    });
}

// A text with each run of blanks and the store's separators, and of line breaks too when
// `rivinvaihdot`, as one space.
QString yhdenValinen(QStringView s, bool rivinvaihdot)
{
    QString tulos;
    tulos.reserve(s.size());
    bool valissa = false;
    qsizetype jakso = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool vali
            = c == u' ' || c == store::osaErotin || c == store::merkintaErotin || c == store::kenttaErotin || (rivinvaihdot && (c == u'\r' || c == u'\n'));
        if (!vali) {
            valissa = false;
            continue;
        }
        // The characters up to a run of blanks go over whole, the run as one space.
        tulos.append(s.sliced(jakso, i - jakso));
        jakso = i + 1;
        if (!valissa) {
            tulos.append(u' ');
        }
        valissa = true;
    }
    tulos.append(s.sliced(jakso));
    return tulos;
}

// Seconds from the epoch as a day and a second of that day, as QDateTime counts them.
constexpr qint64 epookinPaiva = 2440588;

qint64 paivinaSekunnit(qint64 sekunnit, qint64 &paivanSekunti)
{
    qint64 paivat = sekunnit / 86400;
    paivanSekunti = sekunnit % 86400;
    if (paivanSekunti < 0) {
        --paivat;
        paivanSekunti += 86400;
    }
    return paivat;
}

// A moment of the store's zone: its seconds from the epoch in UTC and as wall-clock time.
struct Aika {
    qint64 utc = 0;
    qint64 paikallinen = 0;
};

// A moment's time of day as HH:mm.
QString kellonaika(const Aika &aika)
{
    qint64 sekunti = 0;
    paivinaSekunnit(aika.paikallinen, sekunti);
    const int tunti = int(sekunti / 3600);
    const int minuutti = int(sekunti / 60 % 60);
    const char16_t numerot[5]
        = {char16_t(u'0' + tunti / 10), char16_t(u'0' + tunti % 10), u':', char16_t(u'0' + minuutti / 10), char16_t(u'0' + minuutti % 10)};
    return QString(reinterpret_cast<const QChar *>(numerot), 5);
}

// A time that no calendar has: 30 February, hour 24, minute 60 (second 60 is a leap second).
bool olematon(const icaltimetype &t)
{
    if (icaltime_is_null_time(t)) {
        return false;
    }
    return !QDate::isValid(t.year, t.month, t.day)
        || (!t.is_date && (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60));
}

// The TZID parameter of a time property, or none.
const char *tzidOf(icalproperty *p)
{
    icalparameter *tz = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
    return tz ? icalparameter_get_tzid(tz) : nullptr;
}

// The properties of an event that the import reads, found in one walk of its list: libical
// walks the whole list again for each one asked for, from block to scattered block.
struct Ominaisuudet {
    // The first of each kind.
    icalproperty *alku = nullptr;
    icalproperty *loppu = nullptr;
    icalproperty *kesto = nullptr;
    icalproperty *saanto = nullptr;
    icalproperty *siirto = nullptr;
    icalproperty *otsikko = nullptr;
    icalproperty *paikka = nullptr;
    icalproperty *kuvaus = nullptr;
    icalproperty *tila = nullptr;
    // Every DTSTART, DTEND and RECURRENCE-ID; every RDATE; every EXDATE.
    QVarLengthArray<icalproperty *, 4> ajat;
    QVarLengthArray<icalproperty *, 2> lisatyt;
    QVarLengthArray<icalproperty *, 2> poikkeukset;
    QString uid;
};

Ominaisuudet ominaisuudet(icalcomponent *c)
{
    Ominaisuudet o;
    const char *uid = nullptr;
    const auto ensimmainen = [](icalproperty *&kohta, icalproperty *p) {
        if (!kohta) {
            kohta = p;
        }
    };
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_ANY_PROPERTY); p; p = icalcomponent_get_next_property(c, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_DTSTART_PROPERTY:
            ensimmainen(o.alku, p);
            o.ajat.append(p);
            break;
        case ICAL_DTEND_PROPERTY:
            ensimmainen(o.loppu, p);
            o.ajat.append(p);
            break;
        case ICAL_RECURRENCEID_PROPERTY:
            ensimmainen(o.siirto, p);
            o.ajat.append(p);
            break;
        case ICAL_DURATION_PROPERTY:
            ensimmainen(o.kesto, p);
            break;
        case ICAL_RRULE_PROPERTY:
            ensimmainen(o.saanto, p);
            break;
        case ICAL_RDATE_PROPERTY:
            o.lisatyt.append(p);
            break;
        case ICAL_EXDATE_PROPERTY:
            o.poikkeukset.append(p);
            break;
        case ICAL_SUMMARY_PROPERTY:
            ensimmainen(o.otsikko, p);
            break;
        case ICAL_LOCATION_PROPERTY:
            ensimmainen(o.paikka, p);
            break;
        case ICAL_DESCRIPTION_PROPERTY:
            ensimmainen(o.kuvaus, p);
            break;
        case ICAL_STATUS_PROPERTY:
            ensimmainen(o.tila, p);
            break;
        case ICAL_UID_PROPERTY:
            if (!uid) {
                uid = icalproperty_get_uid(p);
            }
            break;
        default:
            break;
        }
    }
    // The UID, enough of it to tell one too long to keep (`tunniste`) from any other.
    o.uid = alusta(uid, pisinTeksti + 1);
    return o;
}

// A start or end: a date alone (all-day) or a moment in the store's zone.
struct Hetki {
    QDate paiva;
    std::optional<Aika> aika;
};

// A moment that Qt has placed in the store's zone.
Hetki hetkena(const QDateTime &aika)
{
    if (!aika.isValid()) {
        return {};
    }
    const QDate paiva = aika.date();
    return {.paiva = paiva, .aika = Aika {aika.toSecsSinceEpoch(), (paiva.toJulianDay() - epookinPaiva) * 86400 + aika.time().msecsSinceStartOfDay() / 1000}};
}

// The names of the zones each calendar defined with an offset that no zone can have.
using MahdottomatVyohykkeet = QHash<icalcomponent *, QSet<QByteArray>>;

class Tuonti
{
public:
    Tuonti(icalcomponent *juuri, const Asetukset &asetukset, const MahdottomatVyohykkeet &mahdottomat)
        : m_juuri(juuri)
        , m_asetukset(asetukset)
        , m_mahdottomat(mahdottomat)
        , m_askeleet(asetukset.askeleet)
        , m_jaksot(asetukset.vyohyke)
    {
    }

    // The records, and what was left out or cut.
    Tuotu tee();

private:
    Hetki hetki(const icaltimetype &t, const char *tzid, icalcomponent *tapahtuma);
    // A moment given in UTC, in the store's zone.
    Hetki utcHetki(qint64 utc);
    icaltimezone *vyohyke(icalcomponent *tapahtuma, const char *tzid) const;
    // Whether the event's time in the zone `tzid` is read as local time, since its calendar
    // defined that zone with an offset that no zone can have.
    bool mahdotonVyohyke(icalcomponent *tapahtuma, const char *tzid) const;
    Hetki ominaisuudesta(icalproperty *p);
    QList<icaltimetype> esiintymat(icalcomponent *tapahtuma, const Ominaisuudet &o, const icaltimetype &alku);
    struct Halytys {
        bool aani = false;
        std::optional<icaltriggertype> laukaisu;
        bool loppuun = false;
    };
    struct Tapahtuma {
        icalcomponent *komponentti;
        // An all-day event of more than one day by its DTEND, which the store keeps on its first
        // day as that day's message.
        bool monipaivainen = false;
        // An all-day event's DURATION other than one day, as libical writes it ("P2D"): the event
        // is an entry without a start that keeps it.
        QString kokoPaivanKesto;
        // A text was cut at `pisinTeksti`.
        bool katkaistu = false;
        QString teksti;
        QString viesti;
        QString uid;
        QString kuvaus;
        qint64 kestoSekunteina = -1;
        // A timed occurrence's length: DTEND, else DURATION, else an hour.
        qint64 pituus = 3600;
        // `pituus` as the store writes it.
        QString pituusTekstina;
        QList<Halytys> halytykset;
        // The start, as its occurrences are read.
        Hetki alku;
    };
    Tapahtuma tiedot(icalcomponent *c, const Ominaisuudet &o);
    void kirjoita(const Tapahtuma &tapahtuma, const Hetki &alku, const QString &avain, const QString &alkuaika, const QString &tunniste);
    QString tunniste(const QString &uid, const QString &avain, const QString &alku);
    // A name-based identifier of `nimi`, noted as given.
    QString nimetty(const QByteArray &nimi);

    // Whether a start, end or moved occurrence of the event is a time that does not exist.
    static bool olemattomiaAikoja(const Ominaisuudet &o);

    icalcomponent *m_juuri;
    const Asetukset &m_asetukset;
    const MahdottomatVyohykkeet &m_mahdottomat;
    // What is left of the document's recurrence steps.
    qint64 m_askeleet;
    qint64 m_merkintoja = 0;
    QHash<QString, int> m_uidMaarat;
    QSet<QString> m_annetut;
    QHash<qint64, QString> m_pituudet;
    Vyohykejaksot m_jaksot;
    Tuotu m_tulos;
    // The records of all-day events of several days, which end the records.
    QString m_alkupaivalle;
};

// A zone defined by the event's own calendar: several calendars in one file come under a root
// of their own, each with its zones.
icaltimezone *Tuonti::vyohyke(icalcomponent *tapahtuma, const char *tzid) const
{
    icalcomponent *kalenteri = tapahtuma ? icalcomponent_get_parent(tapahtuma) : nullptr;
    icaltimezone *z = kalenteri ? icalcomponent_get_timezone(kalenteri, tzid) : nullptr;
    return z || kalenteri == m_juuri ? z : icalcomponent_get_timezone(m_juuri, tzid);
}

bool Tuonti::mahdotonVyohyke(icalcomponent *tapahtuma, const char *tzid) const
{
    if (!tzid || m_mahdottomat.isEmpty() || vyohyke(tapahtuma, tzid)) {
        return false;
    }
    const QByteArray nimi(tzid);
    icalcomponent *kalenteri = tapahtuma ? icalcomponent_get_parent(tapahtuma) : nullptr;
    return m_mahdottomat.value(kalenteri).contains(nimi) || m_mahdottomat.value(m_juuri).contains(nimi);
}

Hetki Tuonti::utcHetki(qint64 utc)
{
    Aika aika {utc, utc + m_jaksot.siirtyma(utc)};
    qint64 sekunti = 0;
    const qint64 paiva = paivinaSekunnit(aika.paikallinen, sekunti);
    return {.paiva = QDate::fromJulianDay(paiva + epookinPaiva), .aika = aika};
}

Hetki Tuonti::hetki(const icaltimetype &t, const char *tzid, icalcomponent *tapahtuma)
{
    // A time that does not exist is no moment, never the next one that does.
    if (icaltime_is_null_time(t) || olematon(t)) {
        return {};
    }
    const QDate paiva(t.year, t.month, t.day);
    if (t.is_date) {
        return {.paiva = paiva};
    }
    const QTime kello(t.hour, t.minute, std::min(t.second, 59));
    if (icaltime_is_utc(t)) {
        return utcHetki((paiva.toJulianDay() - epookinPaiva) * 86400 + kello.msecsSinceStartOfDay() / 1000);
    }
    if (icaltimezone *z = tzid ? vyohyke(tapahtuma, tzid) : nullptr) {
        // A zone the document defines, by the rules of the moment's own date.
        return utcHetki(qint64(icaltime_as_timet_with_zone(t, z)));
    }
    if (tzid && !mahdotonVyohyke(tapahtuma, tzid) && QTimeZone::isTimeZoneIdAvailable(QByteArray(tzid))) {
        // A zone by its IANA name; any other name would read as a POSIX rule.
        return hetkena(QDateTime(paiva, kello, QTimeZone(QByteArray(tzid))).toTimeZone(m_asetukset.vyohyke));
    }
    // A floating time is local wall-clock time.
    return hetkena(QDateTime(paiva, kello, m_asetukset.vyohyke));
}

Hetki Tuonti::ominaisuudesta(icalproperty *p)
{
    if (!p) {
        return {};
    }
    const char *tzid = tzidOf(p);
    icaltimetype t = icaltime_null_time();
    switch (icalproperty_isa(p)) {
    case ICAL_DTSTART_PROPERTY:
        t = icalproperty_get_dtstart(p);
        break;
    case ICAL_DTEND_PROPERTY:
        t = icalproperty_get_dtend(p);
        break;
    case ICAL_EXDATE_PROPERTY:
        t = icalproperty_get_exdate(p);
        break;
    case ICAL_RECURRENCEID_PROPERTY:
        t = icalproperty_get_recurrenceid(p);
        break;
    case ICAL_RDATE_PROPERTY:
        t = icalproperty_get_rdate(p).time;
        break;
    default:
        break;
    }
    return hetki(t, tzid, icalproperty_get_parent(p));
}

bool sama(const Hetki &a, const Hetki &b)
{
    return a.aika && b.aika ? a.aika->utc == b.aika->utc : a.paiva == b.paiva;
}

// The start of the event and, when it recurs, of each occurrence within the horizon, with its
// exceptions left out.
QList<icaltimetype> Tuonti::esiintymat(icalcomponent *tapahtuma, const Ominaisuudet &o, const icaltimetype &alku)
{
    icalproperty *saanto = o.saanto;
    QList<icaltimetype> ajat;
    // A rule that can match no day gives only the start, which always counts as an occurrence.
    const icalrecurrencetype toisto = saanto ? icalproperty_get_rrule(saanto) : icalrecurrencetype {};
    if (!saanto || !icalsaannot::voiToteutua(toisto, alku)) {
        ajat.append(alku);
    } else if (icalrecur_iterator *it = icalrecur_iterator_new(toisto, alku)) {
        const std::unique_ptr<icalrecur_iterator, decltype(&icalrecur_iterator_free)> vapauta(it, &icalrecur_iterator_free);
        const QDate &ensimmainen = m_asetukset.alku;
        if (ensimmainen.isValid() && QDate(alku.year, alku.month, alku.day) < ensimmainen) {
            icaltimetype siirto = alku;
            siirto.year = ensimmainen.year();
            siirto.month = ensimmainen.month();
            siirto.day = ensimmainen.day();
            icalrecur_iterator_set_start(it, siirto);
        }
        // Rules that cannot skip ahead (COUNT) are walked, within the document's steps; one
        // occurrence past the document's bound tells that it had more.
        for (; m_askeleet > 0 && ajat.size() < m_asetukset.enintaan && m_merkintoja + ajat.size() <= enintaanMerkintoja; --m_askeleet) {
            const icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t)) {
                break;
            }
            const QDate paiva(t.year, t.month, t.day);
            if (m_asetukset.loppu.isValid() && paiva > m_asetukset.loppu) {
                break;
            }
            if (!m_asetukset.alku.isValid() || paiva >= m_asetukset.alku) {
                ajat.append(t);
            }
        }
    } else {
        ajat.append(alku);
    }
    for (icalproperty *p : o.lisatyt) {
        const icaltimetype t = icalproperty_get_rdate(p).time;
        if (!icaltime_is_null_time(t)) {
            ajat.append(t);
        }
    }
    QList<Hetki> poikkeukset;
    for (icalproperty *p : o.poikkeukset) {
        poikkeukset.append(ominaisuudesta(p));
    }
    if (poikkeukset.isEmpty()) {
        return ajat;
    }
    const char *tzid = tzidOf(o.alku);
    ajat.removeIf([&](const icaltimetype &t) {
        const Hetki h = hetki(t, tzid, tapahtuma);
        return std::ranges::any_of(poikkeukset, [&](const Hetki &p) {
            return sama(p, h);
        });
    });
    return ajat;
}

// The document's own identifier when it is one that the store keeps apart and no other event of
// the document has it; else one made from the event's name and day, the same at every import.
QString Tuonti::tunniste(const QString &uid, const QString &avain, const QString &alku)
{
    const bool kaytettava = uid.size() > 8 && uid.size() <= pisinTeksti && !uid.contains(store::variErotin) && !uid.contains(store::osaErotin)
        && !uid.contains(store::merkintaErotin) && !uid.contains(store::kenttaErotin) && !uid.contains(u'\n') && !uid.contains(u'\r')
        && m_uidMaarat.value(uid) == 1 && !m_annetut.contains(uid);
    if (!kaytettava) {
        return nimetty(QString(uid + u'\n' + avain + u'\n' + alku).toUtf8());
    }
    m_annetut.insert(uid);
    return uid;
}

QString Tuonti::nimetty(const QByteArray &nimi)
{
    QString tulos = QUuid::createUuidV5(tunnisteNimiavaruus, nimi).toString(QUuid::WithoutBraces);
    m_annetut.insert(tulos);
    return tulos;
}

// What every occurrence of an event shares, read once per event.
Tuonti::Tapahtuma Tuonti::tiedot(icalcomponent *c, const Ominaisuudet &o)
{
    Tapahtuma t {.komponentti = c};
    // An entry's text is one line: the summary, a space and the location, with separators and
    // line breaks as single spaces. A day message is the same text with its line breaks kept and
    // no blanks at its ends.
    const auto viestina = [](QString s) {
        return yhdenValinen(s.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n'), false).trimmed();
    };
    QString otsikko = rajattu(o.otsikko ? icalproperty_get_summary(o.otsikko) : nullptr, t.katkaistu);
    const QString paikka = rajattu(o.paikka ? icalproperty_get_location(o.paikka) : nullptr, t.katkaistu).trimmed();
    // An event with neither a summary nor a location still comes in with its time, alarm and
    // description: an entry of an empty text, an all-day one a day message of one space.
    const bool nimeton = tyhja(otsikko) && tyhja(paikka);
    QString raaka;
    if (nimeton) {
        raaka = u" "_s;
    } else if (tyhja(paikka)) {
        raaka = otsikko + u' ';
    } else if (tyhja(otsikko)) {
        // A place alone names the event.
        raaka = paikka;
    } else {
        while (!otsikko.isEmpty() && tyhja(QStringView(otsikko).right(1))) {
            otsikko.chop(1);
        }
        raaka = otsikko + u' ' + paikka;
    }
    t.teksti = yhdenValinen(raaka, true);
    // A title of the whole bound loses only the space after it.
    if (t.teksti.size() == pisinTeksti + 1 && t.teksti.endsWith(u' ')) {
        t.teksti.chop(1);
    }
    rajaa(t.teksti, t.katkaistu);
    t.uid = o.uid;
    bool kuvausKatkaistu = false;
    t.kuvaus = rajattu(o.kuvaus ? icalproperty_get_description(o.kuvaus) : nullptr, kuvausKatkaistu);
    // Only an all-day event becomes a day message.
    if (o.alku && icalproperty_get_dtstart(o.alku).is_date) {
        t.viesti = nimeton ? raaka : viestina(raaka);
        rajaa(t.viesti, t.katkaistu);
    }
    if (icalproperty *kesto = o.kesto) {
        t.kestoSekunteina = qint64(icaldurationtype_as_int(icalproperty_get_duration(kesto)));
    }
    const Hetki loppu = ominaisuudesta(o.loppu);
    t.alku = ominaisuudesta(o.alku);
    if (t.alku.paiva.isValid() && !t.alku.aika) {
        if (o.kesto) {
            const QString kesto = alusta(icalproperty_get_value_as_string(o.kesto), 24);
            t.kokoPaivanKesto = kesto == u"P1D"_s ? QString() : kesto;
        }
        t.monipaivainen = t.kokoPaivanKesto.isEmpty() && loppu.paiva.isValid() && loppu.paiva > t.alku.paiva.addDays(1);
    }
    // A day message keeps no description: only an entry's can have been cut.
    t.katkaistu = t.katkaistu || (kuvausKatkaistu && (t.alku.aika || !t.kokoPaivanKesto.isEmpty()));
    if (loppu.aika && t.alku.aika) {
        t.pituus = std::max<qint64>(0, loppu.aika->utc - t.alku.aika->utc);
    } else if (t.kestoSekunteina >= 0) {
        t.pituus = t.kestoSekunteina;
    }
    // A document has few lengths, written once each.
    auto pituus = m_pituudet.find(t.pituus);
    if (pituus == m_pituudet.end()) {
        pituus = m_pituudet.insert(t.pituus, ajanPituus(t.pituus));
    }
    t.pituusTekstina = *pituus;
    for (icalcomponent *halytys = icalcomponent_get_first_component(c, ICAL_VALARM_COMPONENT); halytys;
         halytys = icalcomponent_get_next_component(c, ICAL_VALARM_COMPONENT)) {
        Halytys h;
        if (icalproperty *toiminto = icalcomponent_get_first_property(halytys, ICAL_ACTION_PROPERTY);
            toiminto && icalproperty_get_action(toiminto) == ICAL_ACTION_AUDIO) {
            h.aani = true;
        }
        if (icalproperty *laukaisu = icalcomponent_get_first_property(halytys, ICAL_TRIGGER_PROPERTY)) {
            h.laukaisu = icalproperty_get_trigger(laukaisu);
            icalparameter *suhde = icalproperty_get_first_parameter(laukaisu, ICAL_RELATED_PARAMETER);
            h.loppuun = suhde && icalparameter_get_related(suhde) == ICAL_RELATED_END;
        }
        t.halytykset.append(h);
    }
    return t;
}

void Tuonti::kirjoita(const Tapahtuma &tapahtuma, const Hetki &alku, const QString &avain, const QString &alkuaika, const QString &tunnisteTeksti)
{
    if (!alku.paiva.isValid() || alku.paiva.year() < 1000 || alku.paiva.year() > 9999) {
        return;
    }
    if (m_merkintoja >= enintaanMerkintoja) {
        m_tulos.liikaa = true;
        return;
    }
    ++m_merkintoja;
    store::PaivaTietue tietue;
    tietue.avain = avain;
    store::TapahtumaMerkinta m;
    m.tunniste = tunnisteTeksti.isEmpty() ? tunniste(tapahtuma.uid, avain, alkuaika) : tunnisteTeksti;
    if (!alku.aika && tapahtuma.kokoPaivanKesto.isEmpty()) {
        // An all-day event is the message of its day; one of several days is kept on its first,
        // where every calendar view shows it, and its records follow all the others.
        tietue.viesti = tapahtuma.viesti;
        store::TapahtumaMerkinta tunnisteMerkinta;
        tunnisteMerkinta.kuvaus = m.tunniste;
        tietue.tapahtumat.append(tunnisteMerkinta);
        QString &kohde = tapahtuma.monipaivainen ? m_alkupaivalle : m_tulos.tietueet;
        tietue.lisaaKoodattu(kohde);
        kohde += u'\n';
        m_tulos.alkupaivalle += tapahtuma.monipaivainen ? 1 : 0;
        return;
    }
    // A timed event, or an all-day one with a length of its own: an entry without a start.
    const qint64 pituus = alku.aika ? tapahtuma.pituus : tapahtuma.kestoSekunteina;
    m.kesto = alku.aika ? tapahtuma.pituusTekstina : tapahtuma.kokoPaivanKesto;
    m.alkuaika = alkuaika;
    m.teksti = tapahtuma.teksti == u" "_s ? QString() : tapahtuma.teksti;
    m.muistutus = u"0"_s;
    m.aani = u"0"_s;
    m.etukateen = u"0"_s;
    for (const Halytys &halytys : tapahtuma.halytykset) {
        m.muistutus = u"1"_s;
        if (halytys.aani) {
            m.aani = u"1"_s;
        }
        if (!halytys.laukaisu) {
            continue;
        }
        const icaltriggertype &tr = *halytys.laukaisu;
        qint64 ennen = 0;
        if (!icaltime_is_null_time(tr.time)) {
            // Before an all-day event is before its day's first moment.
            const std::optional<Aika> viite = alku.aika ? alku.aika : hetkena(QDateTime(alku.paiva, QTime(0, 0), m_asetukset.vyohyke)).aika;
            const Hetki h = hetki(tr.time, nullptr, tapahtuma.komponentti);
            ennen = h.aika && viite ? (viite->utc - h.aika->utc) / 60 : 0;
        } else {
            qint64 sekunnit = icaldurationtype_as_int(tr.duration);
            if (halytys.loppuun) {
                sekunnit += pituus;
            }
            // Before the start is positive; an alarm after it keeps its sign.
            ennen = -sekunnit / 60;
        }
        m.etukateen = QString::number(ennen);
    }
    m.kuvaus = tapahtuma.kuvaus;
    tietue.tapahtumat.append(m);
    tietue.lisaaKoodattu(m_tulos.tietueet);
    m_tulos.tietueet += u'\n';
}

bool Tuonti::olemattomiaAikoja(const Ominaisuudet &o)
{
    return std::ranges::any_of(o.ajat, [](icalproperty *p) {
        const icalproperty_kind laji = icalproperty_isa(p);
        return olematon(laji == ICAL_DTSTART_PROPERTY ? icalproperty_get_dtstart(p)
                : laji == ICAL_DTEND_PROPERTY         ? icalproperty_get_dtend(p)
                                                      : icalproperty_get_recurrenceid(p));
    });
}

Tuotu Tuonti::tee()
{
    QList<icalcomponent *> tapahtumat;
    if (icalcomponent_isa(m_juuri) == ICAL_VEVENT_COMPONENT) {
        tapahtumat.append(m_juuri);
    }
    QList<icalcomponent *> kalenterit {m_juuri};
    // Several calendars in one file come under a root of their own.
    for (icalcomponent *c = icalcomponent_get_first_component(m_juuri, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(m_juuri, ICAL_VCALENDAR_COMPONENT)) {
        kalenterit.append(c);
    }
    for (icalcomponent *kalenteri : std::as_const(kalenterit)) {
        for (icalcomponent *c = icalcomponent_get_first_component(kalenteri, ICAL_VEVENT_COMPONENT); c;
             c = icalcomponent_get_next_component(kalenteri, ICAL_VEVENT_COMPONENT)) {
            tapahtumat.append(c);
        }
    }
    // Moved occurrences replace those of their series; cancelled ones leave them out.
    QHash<QString, QList<Hetki>> siirretyt;
    QList<Ominaisuudet> kaikki;
    kaikki.reserve(tapahtumat.size());
    for (icalcomponent *c : std::as_const(tapahtumat)) {
        const Ominaisuudet &o = kaikki.emplace_back(ominaisuudet(c));
        if (o.siirto) {
            siirretyt[o.uid].append(ominaisuudesta(o.siirto));
        } else {
            ++m_uidMaarat[o.uid];
        }
    }
    const qint64 kaikkiaan = tapahtumat.size();
    const auto kerro = [&](qint64 luettu) {
        if (m_asetukset.edistys) {
            m_asetukset.edistys(luettu, kaikkiaan);
        }
    };
    kerro(0);
    qint64 luettu = 0;
    for (qsizetype i = 0; i < tapahtumat.size(); ++i) {
        icalcomponent *c = tapahtumat.at(i);
        const Ominaisuudet &o = kaikki.at(i);
        if (++luettu % 256 == 0) {
            kerro(luettu);
        }
        if (m_tulos.liikaa) {
            break;
        }
        if (o.tila && icalproperty_get_status(o.tila) == ICAL_STATUS_CANCELLED) {
            continue;
        }
        icalproperty *alkuOminaisuus = o.alku;
        if (!alkuOminaisuus || olemattomiaAikoja(o)) {
            ++m_tulos.hylattyja;
            continue;
        }
        const Tapahtuma yhteinen = tiedot(c, o);
        if (yhteinen.katkaistu) {
            ++m_tulos.katkaistuja;
        }
        if (std::ranges::any_of(o.ajat, [&](icalproperty *p) {
                return mahdotonVyohyke(c, tzidOf(p));
            })) {
            ++m_tulos.paikallisina;
        }
        const QString &uid = o.uid;
        const char *tzid = tzidOf(alkuOminaisuus);
        if (icalproperty *r = o.siirto) {
            const Hetki alku = ominaisuudesta(alkuOminaisuus);
            const Hetki siirretty = ominaisuudesta(r);
            if (!alku.paiva.isValid()) {
                ++m_tulos.hylattyja;
                continue;
            }
            const QString siirronAika
                = siirretty.aika ? QDateTime::fromSecsSinceEpoch(siirretty.aika->utc, m_asetukset.vyohyke).toString(Qt::ISODate) : QString();
            kirjoita(yhteinen,
                alku,
                store::paivaAvain(alku.paiva),
                alku.aika ? kellonaika(*alku.aika) : QString(),
                tunniste(uid + u"\nsiirretty"_s, store::paivaAvain(siirretty.paiva), siirronAika));
            continue;
        }
        const icaltimetype ensimmainen = icalproperty_get_dtstart(alkuOminaisuus);
        const Hetki &alku = yhteinen.alku;
        if (!alku.paiva.isValid()) {
            ++m_tulos.hylattyja;
            continue;
        }
        const QList<Hetki> ohitettavat = siirretyt.value(uid);
        const QList<icaltimetype> ajat = esiintymat(c, o, ensimmainen);
        // The name of each occurrence's identifier but for its day and time.
        const QByteArray esiintymanNimi = QString(uid + u"\nesiintyma\n"_s).toUtf8();
        // The store keeps minutes: occurrences on the start's minute are the start there, and
        // share its identifier so that they repeat its record.
        const QString alunAvain = store::paivaAvain(alku.paiva);
        const QString alunKello = alku.aika ? kellonaika(*alku.aika) : QString();
        QString alunTunniste;
        for (const icaltimetype &t : ajat) {
            // Most events have only their start, read already.
            const bool alkuna = t.year == ensimmainen.year && t.month == ensimmainen.month && t.day == ensimmainen.day && t.hour == ensimmainen.hour
                && t.minute == ensimmainen.minute && t.second == ensimmainen.second && t.is_date == ensimmainen.is_date
                && icaltime_is_utc(t) == icaltime_is_utc(ensimmainen);
            const Hetki h = alkuna ? alku : hetki(t, tzid, c);
            if (!h.paiva.isValid() || std::ranges::any_of(ohitettavat, [&](const Hetki &o) {
                    return sama(o, h);
                })) {
                continue;
            }
            const QString avain = store::paivaAvain(h.paiva);
            const QString kello = h.aika ? kellonaika(*h.aika) : QString();
            // The first occurrence keeps the event's identifier, the others get their own (the
            // name has a line break, so it is never the document's own).
            QString id;
            if (avain == alunAvain && kello == alunKello) {
                if (alunTunniste.isEmpty()) {
                    alunTunniste = tunniste(uid, avain, kello);
                }
                id = alunTunniste;
            } else {
                id = nimetty(esiintymanNimi + avain.toLatin1() + '\n' + kello.toLatin1());
            }
            kirjoita(yhteinen, h, avain, kello, id);
        }
    }
    kerro(kaikkiaan);
    m_tulos.tietueet += m_alkupaivalle;
    return m_tulos;
}

} // namespace

Asetukset oletukset(const QDate &tanaan)
{
    return {.alku = tanaan.addYears(-5), .loppu = tanaan.addYears(5)};
}

QString ajanPituus(qint64 sekunnit)
{
    const qint64 paivat = sekunnit / 86400;
    const qint64 loput = sekunnit % 86400;
    QString tulos;
    tulos.reserve(16);
    tulos += u'P';
    if (paivat != 0) {
        tulos += QString::number(paivat) + u'D';
    }
    tulos += u'T';
    // A negative part carries its own sign before its two digits (PT-01H-30).
    const auto kaksi = [&tulos](qint64 n) {
        if (n < 0) {
            tulos += u'-';
        }
        if (n > -10 && n < 10) {
            tulos += u'0';
        }
        tulos += QString::number(n < 0 ? -n : n);
    };
    kaksi(loput / 3600);
    tulos += u'H';
    kaksi(loput % 3600 / 60);
    return tulos;
}

namespace
{

// The offset a zone keeps when its rules are left out: that of its standard time, else that of
// its first part; none when no part gives one.
std::optional<int> kiinteaSiirtyma(icalcomponent *vyohyke)
{
    std::optional<int> ensimmainen;
    for (icalcomponent *osa = icalcomponent_get_first_component(vyohyke, ICAL_ANY_COMPONENT); osa;
         osa = icalcomponent_get_next_component(vyohyke, ICAL_ANY_COMPONENT)) {
        icalproperty *p = icalcomponent_get_first_property(osa, ICAL_TZOFFSETTO_PROPERTY);
        if (!p) {
            continue;
        }
        if (icalcomponent_isa(osa) == ICAL_XSTANDARD_COMPONENT) {
            return icalproperty_get_tzoffsetto(p);
        }
        if (!ensimmainen) {
            ensimmainen = icalproperty_get_tzoffsetto(p);
        }
    }
    return ensimmainen;
}

// No zone has been further from UTC than this: the farthest, the local mean times of Manila and of
// Alaska's towns before they changed sides of the date line, were less than 16 hours off.
constexpr int suurinSiirtyma = 18 * 3600;

// Zone definitions with an offset that no zone can have: they would move their events by hours
// or days. They are taken out, and the names of those each calendar defined are given back.
QSet<QByteArray> poistaMahdottomatVyohykkeet(icalcomponent *kalenteri)
{
    QList<icalcomponent *> mahdottomat;
    for (icalcomponent *z = icalcomponent_get_first_component(kalenteri, ICAL_VTIMEZONE_COMPONENT); z;
         z = icalcomponent_get_next_component(kalenteri, ICAL_VTIMEZONE_COMPONENT)) {
        bool mahdoton = false;
        for (icalcomponent *osa = icalcomponent_get_first_component(z, ICAL_ANY_COMPONENT); osa && !mahdoton;
             osa = icalcomponent_get_next_component(z, ICAL_ANY_COMPONENT)) {
            for (icalproperty *p = icalcomponent_get_first_property(osa, ICAL_ANY_PROPERTY); p && !mahdoton;
                 p = icalcomponent_get_next_property(osa, ICAL_ANY_PROPERTY)) {
                const icalproperty_kind laji = icalproperty_isa(p);
                const int siirtyma = laji == ICAL_TZOFFSETFROM_PROPERTY ? icalproperty_get_tzoffsetfrom(p)
                    : laji == ICAL_TZOFFSETTO_PROPERTY                  ? icalproperty_get_tzoffsetto(p)
                                                                        : 0;
                mahdoton = siirtyma > suurinSiirtyma || siirtyma < -suurinSiirtyma;
            }
        }
        if (mahdoton) {
            mahdottomat.append(z);
        }
    }
    QSet<QByteArray> nimet;
    for (icalcomponent *z : std::as_const(mahdottomat)) {
        if (icalproperty *nimi = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY); nimi && icalproperty_get_tzid(nimi)) {
            nimet.insert(QByteArray(icalproperty_get_tzid(nimi)));
        }
        icalcomponent_remove_component(kalenteri, z);
        icalcomponent_free(z);
    }
    return nimet;
}

// Zone definitions whose rules libical would expand change by change up to each date: only
// yearly rules of one time of day (the form real zones have) are kept, so that no document can
// make it expand millions of changes. A zone with other rules is read by its name when it has an
// IANA one, else as the fixed offset of its standard time; one without any offset as local time.
void poistaRaskaatVyohykkeet(icalcomponent *kalenteri)
{
    QList<icalcomponent *> raskaat;
    for (icalcomponent *z = icalcomponent_get_first_component(kalenteri, ICAL_VTIMEZONE_COMPONENT); z;
         z = icalcomponent_get_next_component(kalenteri, ICAL_VTIMEZONE_COMPONENT)) {
        int osia = 0;
        bool raskas = false;
        for (icalcomponent *osa = icalcomponent_get_first_component(z, ICAL_ANY_COMPONENT); osa && !raskas;
             osa = icalcomponent_get_next_component(z, ICAL_ANY_COMPONENT)) {
            raskas = ++osia > 100 || icalcomponent_count_properties(osa, ICAL_RDATE_PROPERTY) > 100;
            for (icalproperty *p = icalcomponent_get_first_property(osa, ICAL_RRULE_PROPERTY); p && !raskas;
                 p = icalcomponent_get_next_property(osa, ICAL_RRULE_PROPERTY)) {
                raskas = icalsaannot::raskasVyohykesaanto(icalproperty_get_rrule(p));
            }
        }
        if (raskas) {
            raskaat.append(z);
        }
    }
    for (icalcomponent *z : std::as_const(raskaat)) {
        icalproperty *nimi = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY);
        const char *tzid = nimi ? icalproperty_get_tzid(nimi) : nullptr;
        const std::optional<int> siirtyma = tzid && QTimeZone::isTimeZoneIdAvailable(QByteArray(tzid)) ? std::nullopt : kiinteaSiirtyma(z);
        if (!siirtyma) {
            icalcomponent_remove_component(kalenteri, z);
            icalcomponent_free(z);
            continue;
        }
        QList<icalcomponent *> osat;
        for (icalcomponent *osa = icalcomponent_get_first_component(z, ICAL_ANY_COMPONENT); osa;
             osa = icalcomponent_get_next_component(z, ICAL_ANY_COMPONENT)) {
            osat.append(osa);
        }
        for (icalcomponent *osa : std::as_const(osat)) {
            icalcomponent_remove_component(z, osa);
            icalcomponent_free(osa);
        }
        // One change, long before any event, to the offset kept from then on.
        icalcomponent *vakio = icalcomponent_new_xstandard();
        icalcomponent_add_property(vakio, icalproperty_new_dtstart(icaltime_from_string("16010101T000000")));
        icalcomponent_add_property(vakio, icalproperty_new_tzoffsetfrom(*siirtyma));
        icalcomponent_add_property(vakio, icalproperty_new_tzoffsetto(*siirtyma));
        icalcomponent_add_component(z, vakio);
    }
}

// Where the name of the property on a line ends: at its value's colon, its first parameter, or
// the line's end.
const char *nimenPaate(const char *rivi, const char *loppu)
{
    while (rivi < loppu && *rivi != ':' && *rivi != ';' && *rivi != '\r' && *rivi != '\n') {
        ++rivi;
    }
    return rivi;
}

// Properties that nothing in the import reads, nor libical's reading of the zones: their lines
// (with the folded lines that continue them) are never handed to the parser, which would only
// build and free them (stamps, sequence numbers, attendees, attachments, the vendors' own X-
// properties; of an alarm all but its action and trigger). X-WR-RELCALID names
// the calendar and X-LIC- ones are libical's. `halytyksessa` follows whether the lines are an
// alarm's: any other component's beginning or end, however written, ends it.
bool lukematon(const char *rivi, const char *loppu, bool &halytyksessa)
{
    const char *nimenLoppu = nimenPaate(rivi, loppu);
    const std::size_t pituus = std::size_t(nimenLoppu - rivi);
    const auto on = [&](std::string_view nimi) {
        return pituus == nimi.size() && qstrnicmp(rivi, nimi.data(), pituus) == 0;
    };
    if (on("BEGIN") || on("END")) {
        constexpr std::string_view halytys = ":VALARM";
        const std::size_t jaljella = std::size_t(loppu - nimenLoppu);
        const char *arvonLoppu = nimenLoppu + std::min(jaljella, halytys.size());
        halytyksessa = rivi[0] != 'E' && rivi[0] != 'e' && jaljella >= halytys.size() && qstrnicmp(nimenLoppu, halytys.data(), halytys.size()) == 0
            && (arvonLoppu == loppu || *arvonLoppu == '\r' || *arvonLoppu == '\n');
        return false;
    }
    if (halytyksessa) {
        return !on("ACTION") && !on("TRIGGER");
    }
    if (pituus > 2 && (rivi[0] == 'X' || rivi[0] == 'x') && rivi[1] == '-') {
        return !on("X-WR-RELCALID") && !(pituus > 6 && qstrnicmp(rivi, "X-LIC-", 6) == 0);
    }
    static constexpr std::string_view lukemattomat[] = {"ATTACH", "ATTENDEE", "CATEGORIES", "CLASS", "COMMENT", "CONTACT", "CREATED",
        "DTSTAMP", "GEO", "LAST-MODIFIED", "ORGANIZER", "PRIORITY", "RELATED-TO", "REQUEST-STATUS", "RESOURCES", "SEQUENCE", "TRANSP", "URL"};
    return std::any_of(std::begin(lukemattomat), std::end(lukemattomat), on);
}

// A document's lines as libical's parser asks for them, each at most the piece it has room for.
// Its own reader of a text in memory looks for every line's end in all the text after it, so
// that a line of megabytes (a summary of 25 MB) took minutes; this one looks no further than the
// piece it hands over. Like libical's, it reads the text up to its first NUL.
struct Rivilahde {
    const char *kohta;
    const char *loppu;
    bool rivinAlussa = true;
    bool ohitettu = false; // the line before was one not handed over: so are its folded lines
    bool halytyksessa = false;
};

// A zone's offset line (TZOFFSETFROM, TZOFFSETTO) whose value is no offset: a sign and hours and
// minutes, with or without seconds, minutes and seconds below 60, on one line. libical reads any
// text as some offset ("+9999" as 23:39, "+0099" as 1:39), so such a line is handed over as one
// beyond every zone, which the import then refuses with its zone. Its replacement and where the
// line ends; none for any other line.
struct Korvaus {
    std::string_view rivi;
    const char *jalkeen;
};
std::optional<Korvaus> mahdotonSiirtyma(const char *rivi, const char *loppu)
{
    if (*rivi != 'T' && *rivi != 't') {
        return std::nullopt;
    }
    const char *nimenLoppu = nimenPaate(rivi, loppu);
    const std::size_t pituus = std::size_t(nimenLoppu - rivi);
    const bool mista = pituus == 12 && qstrnicmp(rivi, "TZOFFSETFROM", 12) == 0;
    if (!mista && !(pituus == 10 && qstrnicmp(rivi, "TZOFFSETTO", 10) == 0)) {
        return std::nullopt;
    }
    const auto *lf = static_cast<const char *>(std::memchr(nimenLoppu, '\n', std::size_t(loppu - nimenLoppu)));
    const char *rivinLoppu = lf ? lf : loppu;
    const char *jalkeen = lf ? lf + 1 : loppu;
    const auto *kaksoispiste = static_cast<const char *>(std::memchr(nimenLoppu, ':', std::size_t(rivinLoppu - nimenLoppu)));
    const char *arvonLoppu = rivinLoppu;
    while (arvonLoppu > nimenLoppu && (arvonLoppu[-1] == '\r' || arvonLoppu[-1] == ' ' || arvonLoppu[-1] == '\t')) {
        --arvonLoppu;
    }
    const std::string_view arvo = kaksoispiste && kaksoispiste < arvonLoppu ? std::string_view(kaksoispiste + 1, std::size_t(arvonLoppu - kaksoispiste - 1)) : std::string_view();
    const bool taitettu = jalkeen < loppu && (*jalkeen == ' ' || *jalkeen == '\t');
    const bool kelpaa = !taitettu && (arvo.size() == 5 || arvo.size() == 7) && (arvo[0] == '+' || arvo[0] == '-')
        && std::all_of(arvo.begin() + 1, arvo.end(), [](char c) {
               return c >= '0' && c <= '9';
           })
        && arvo[3] < '6' && (arvo.size() == 5 || arvo[5] < '6');
    if (kelpaa) {
        return std::nullopt;
    }
    return Korvaus {mista ? std::string_view("TZOFFSETFROM:+999999\r\n") : std::string_view("TZOFFSETTO:+999999\r\n"), jalkeen};
}

char *seuraavaRivi(char *puskuri, std::size_t koko, void *tieto)
{
    auto *lahde = static_cast<Rivilahde *>(tieto);
    while (lahde->rivinAlussa && lahde->kohta < lahde->loppu) {
        const bool jatko = *lahde->kohta == ' ' || *lahde->kohta == '\t';
        lahde->ohitettu = jatko ? lahde->ohitettu : lukematon(lahde->kohta, lahde->loppu, lahde->halytyksessa);
        if (!lahde->ohitettu) {
            break;
        }
        const auto *lf = static_cast<const char *>(std::memchr(lahde->kohta, '\n', std::size_t(lahde->loppu - lahde->kohta)));
        lahde->kohta = lf ? lf + 1 : lahde->loppu;
    }
    if (lahde->kohta >= lahde->loppu || koko < 2) {
        return nullptr;
    }
    if (const std::optional<Korvaus> korvaus = lahde->rivinAlussa ? mahdotonSiirtyma(lahde->kohta, lahde->loppu) : std::nullopt;
        korvaus && korvaus->rivi.size() < koko) {
        std::memcpy(puskuri, korvaus->rivi.data(), korvaus->rivi.size());
        puskuri[korvaus->rivi.size()] = '\0';
        lahde->kohta = korvaus->jalkeen;
        // Its folded lines, if any, go with it.
        lahde->ohitettu = true;
        return puskuri;
    }
    const std::size_t enintaan = std::min(koko - 1, std::size_t(lahde->loppu - lahde->kohta));
    const auto *lf = static_cast<const char *>(std::memchr(lahde->kohta, '\n', enintaan));
    const std::size_t pituus = lf ? std::size_t(lf - lahde->kohta) + 1 : enintaan;
    std::memcpy(puskuri, lahde->kohta, pituus);
    puskuri[pituus] = '\0';
    lahde->kohta += pituus;
    lahde->rivinAlussa = lf != nullptr;
    return puskuri;
}

icalcomponent *luettu(const QByteArray &teksti)
{
    const auto *nul = static_cast<const char *>(std::memchr(teksti.constData(), '\0', std::size_t(teksti.size())));
    Rivilahde lahde {teksti.constData(), nul ? nul : teksti.constData() + teksti.size()};
    icalparser *lukija = icalparser_new();
    icalparser_set_gen_data(lukija, &lahde);
    // As libical reads a text of its own: malformed data is no error that ends the program.
    const icalerrorstate ennen = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    icalcomponent *juuri = icalparser_parse(lukija, seuraavaRivi);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ennen);
    icalparser_free(lukija);
    return juuri;
}

} // namespace

std::optional<Tuotu> tuo(const QByteArray &teksti, const Asetukset &asetukset)
{
    icalkirjoitus::Komponentti juuri(luettu(teksti));
    const auto jataJarjestelmalle = qScopeGuard([&] {
        if (asetukset.paattyyTuontiin) {
            static_cast<void>(juuri.release());
        }
    });
    if (!juuri) {
        return std::nullopt;
    }
    const icalcomponent_kind laji = icalcomponent_isa(juuri.get());
    if (laji != ICAL_VCALENDAR_COMPONENT && laji != ICAL_VEVENT_COMPONENT && laji != ICAL_XROOT_COMPONENT) {
        return std::nullopt;
    }
    MahdottomatVyohykkeet mahdottomat;
    const auto vyohykkeet = [&mahdottomat](icalcomponent *kalenteri) {
        if (QSet<QByteArray> nimet = poistaMahdottomatVyohykkeet(kalenteri); !nimet.isEmpty()) {
            mahdottomat.insert(kalenteri, std::move(nimet));
        }
        poistaRaskaatVyohykkeet(kalenteri);
    };
    vyohykkeet(juuri.get());
    for (icalcomponent *c = icalcomponent_get_first_component(juuri.get(), ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(juuri.get(), ICAL_VCALENDAR_COMPONENT)) {
        vyohykkeet(c);
    }
    Tuotu tuotu = Tuonti(juuri.get(), asetukset, mahdottomat).tee();
    // The first identifier found, on the root or in any of the calendars under it, as one line.
    const auto kalenterinTunniste = [](icalcomponent *kalenteri) -> const char * {
        for (icalproperty *p = icalcomponent_get_first_property(kalenteri, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(kalenteri, ICAL_X_PROPERTY)) {
            if (qstrcmp(icalproperty_get_x_name(p), "X-WR-RELCALID") == 0) {
                return icalproperty_get_x(p);
            }
        }
        return nullptr;
    };
    const char *tunniste = kalenterinTunniste(juuri.get());
    for (icalcomponent *c = icalcomponent_get_first_component(juuri.get(), ICAL_VCALENDAR_COMPONENT); c && !tunniste;
         c = icalcomponent_get_next_component(juuri.get(), ICAL_VCALENDAR_COMPONENT)) {
        tunniste = kalenterinTunniste(c);
    }
    bool katkaistu = false;
    tuotu.kalenterinTunniste = rajattu(tunniste, katkaistu).replace(u'\r', u' ').replace(u'\n', u' ');
    tuotu.katkaistuja += katkaistu ? 1 : 0;
    return tuotu;
}

std::optional<QString> iCal_tiedot_sisaiseksi(const QByteArray &teksti, const Asetukset &asetukset)
{
    std::optional<Tuotu> tuotu = tuo(teksti, asetukset);
    return tuotu ? std::optional<QString>(std::move(tuotu->tietueet)) : std::nullopt;
}

} // namespace icaltuonti
