#include "siirto.h"

#include "almanac/juhlapaivasaannot.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/paivatietoluokka.h"
#include "almanac/viikkokalenteri.h"
#include "icalkirjoitus_p.h"
#include "platform/numbertext.h"
#include "state/app.h"
#include "state/tehtavalista.h"
#include "store/kesto.h"
#include "store/paivatietue.h"
#include "store/tunniste.h"
#include "text/catalog.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace siirto
{

namespace
{

constexpr int viikkoja = 105;
constexpr int nimipaivia = 14;

// The stable identifier of an item that has none of its own.
QString tunniste(QStringView laji, const platform::Date &paiva, const QString &nimi)
{
    return icalkirjoitus::nimettyTunniste(laji + u'\n' + paiva.sqlDate() + u'\n' + nimi);
}

// An all-day item of notes " " and no alarm.
Siirtokohde kokoPaiva(QStringView laji, const QString &otsikko, const platform::Date &alku, const platform::Date &loppu)
{
    return {.summarySyote = otsikko,
        .kuvausSyote = u" "_s,
        .alkupvSyote = alku.shortDate() + u' ',
        .loppupvSyote = loppu.shortDate(),
        .tunniste = tunniste(laji, alku, otsikko)};
}

platform::Date paivaJalkeen(platform::Date paiva, qint64 paivia)
{
    paiva.addDays(paivia);
    return paiva;
}

// The moment `kuukaudet` months on, a day past the new month's end carried into the next month.
platform::Date kuukaudenPaasta(platform::Date hetki, qint64 kuukaudet)
{
    hetki.setMonth(int(hetki.month() + kuukaudet));
    return hetki;
}

QString merkinnalla(const QString &nimi, bool liputuspaiva, bool pyhapaiva)
{
    if (liputuspaiva && pyhapaiva) {
        return nimi + u' ' + text::t(u"globaalitTermit.PyhaLippuSuluissa");
    }
    if (liputuspaiva) {
        return nimi + u' ' + text::t(u"globaalitTermit.Liputuspaiva");
    }
    if (pyhapaiva) {
        return nimi + u' ' + text::t(u"globaalitTermit.PyhapaivaSuluissa");
    }
    return nimi;
}

void kiinteatJuhlat(Siirtolistat &listat, int vuosi, const QList<paivatietoluokka> &juhlapaivat)
{
    const QString karkauspaiva = text::t(u"globaalitTermit.Karkauspaiva");
    for (const paivatietoluokka &juhla : juhlapaivat) {
        if (!juhla.onkoValidivuosi(vuosi) || (juhla.Nimi == karkauspaiva && !viikkokalenteri::onkokarkausvuosi(vuosi))) {
            continue;
        }
        const auto kuukausiJaPaiva = juhla.kuukausiJaPaiva();
        if (!kuukausiJaPaiva) {
            continue;
        }
        const platform::Date paiva(vuosi, kuukausiJaPaiva->first, kuukausiJaPaiva->second);
        listat.append(kokoPaiva(u"juhla", merkinnalla(juhla.Nimi, juhla.Liputuspaiva, juhla.Pyhapaiva), paiva, paiva));
    }
}

void liikkuvatJuhlat(Siirtolistat &listat, int vuosi)
{
    for (const juhlapaivasaannot::Juhla &j : juhlapaivasaannot::liikkuvatJuhlat(vuosi, juhlapaivasaannot::Listaaja::Siirto)) {
        lisaaLiikkuvaJuhla(listat, j.paivays, j.nimi, j.liputus, j.pyha);
    }
}

// The end of an event on its day: the start time (hours before ":", minutes after it) plus the
// duration, as D.M.YYYY HH:MM.
QString loppuHetki(platform::Date paiva, QStringView alku, QStringView kesto)
{
    const qsizetype kaksoispiste = alku.indexOf(u':');
    const QStringView minuutit = kaksoispiste < 0 ? QStringView() : alku.mid(kaksoispiste + 1);
    paiva.set(
        paiva.year(), paiva.month(), paiva.day(), int(platform::wholeNumber(alku.left(kaksoispiste), 1'000'000)), int(platform::wholeNumber(minuutit.left(minuutit.indexOf(u':')), 1'000'000)), 0);
    paiva.setTotalSeconds(paiva.totalSeconds() + store::kestoMinuutteina(kesto).value_or(0) * 60);
    return viikkokalenteri::g_pitkaVuosiShortDate(paiva) + u' ' + u"%1:%2"_s.arg(paiva.hour(), 2, 10, QChar(u'0')).arg(paiva.minute(), 2, 10, QChar(u'0'));
}

// An event entry of eight fields on its day, or none.
std::optional<Siirtokohde> tapahtumaKohde(const platform::Date &paiva, QStringView merkinta)
{
    const QList<QStringView> kentat = merkinta.split(store::kenttaErotin);
    if (kentat.size() != 8) {
        return std::nullopt;
    }
    // The entry of an imported all-day event's identifier: its day message is the item.
    if (!store::onTapahtuma(kentat[0], kentat[1], kentat[2])) {
        return std::nullopt;
    }
    const QString alkuaika = kentat[0].toString();
    const QString teksti = kentat[1].toString();
    // A stored line break (backslash and n, in either case) is a line break of the notes.
    Siirtokohde kohde {.summarySyote = teksti, .kuvausSyote = kentat[7].toString().replace(u"\\n"_s, u"\n"_s, Qt::CaseInsensitive)};
    kohde.tunniste = icalkirjoitus::merkinnanTunniste(kentat[6]);
    if (kohde.tunniste.isEmpty()) {
        kohde.tunniste = tunniste(u"tapahtuma", paiva, alkuaika + u'\n' + teksti);
    }
    const QString paivays = paiva.shortDate();
    if (alkuaika.trimmed().isEmpty()) {
        // An all-day entry of the calendar import, over the days of its length.
        const qint64 minuutit = store::kestoMinuutteina(kentat[5]).value_or(0);
        kohde.alkupvSyote = paivays + u' ';
        kohde.loppupvSyote = paivaJalkeen(paiva, std::max<qint64>(1, (minuutit + 1439) / 1440)).shortDate();
        return kohde;
    }
    kohde.alkupvSyote = paivays + u' ' + alkuaika;
    kohde.loppupvSyote = loppuHetki(paiva, alkuaika, kentat[5]);
    kohde.kokopaivalippu = false;
    // Counts read as the program's own alarms read them ("7.5" is 7).
    using platform::wholeNumber;
    kohde.muistutuslippu = wholeNumber(kentat[2], 10'000'000) + wholeNumber(kentat[3], 10'000'000);
    kohde.halyaanipaalla = wholeNumber(kentat[3], 10'000'000);
    kohde.etukateenminuutit = -wholeNumber(kentat[4], 10'000'000);
    return kohde;
}

void paivittaisetTapahtumat(Siirtolistat &listat, const QString &varasto, quint32 alku, quint32 loppu)
{
    for (const QStringView rivi : QStringView(varasto).split(u'\n')) {
        const std::optional<quint32> avain = store::rivinAvain(rivi);
        if (!avain || *avain < alku || *avain > loppu) {
            continue;
        }
        const QList<QStringView> osat = rivi.split(store::osaErotin);
        if (osat.size() != 3) {
            continue;
        }
        const platform::Date paiva(int(*avain / 10000), int(*avain / 100 % 100), int(*avain % 100));
        if (const QStringView viesti = osat[1]; !viesti.isEmpty()) {
            // The message as stored: its line-break marks stay in the title.
            listat.append(kokoPaiva(u"viesti", viesti.toString(), paiva, paiva));
        }
        if (osat[2].isEmpty()) {
            continue;
        }
        for (const QStringView merkinta : osat[2].split(store::merkintaErotin)) {
            if (std::optional<Siirtokohde> kohde = tapahtumaKohde(paiva, merkinta)) {
                listat.append(*kohde);
            }
        }
    }
}

void tehtavat(Siirtolistat &listat, const QList<ToDoItem> &tehtavat, const platform::Date &nyt, qint64 kuukaudet)
{
    const platform::Date yla = kuukaudenPaasta(nyt, kuukaudet);
    const QString otsikko = text::t(u"globaalitTermit.Tehtavalista") + u' ';
    for (const ToDoItem &tehtava : tehtavat) {
        if (!tehtava.paivittaistapahtumiin || *tehtava.paivittaistapahtumiin < nyt || *tehtava.paivittaistapahtumiin > yla) {
            continue;
        }
        const platform::Date &paiva = *tehtava.paivittaistapahtumiin;
        Siirtokohde kohde {.summarySyote = otsikko + tehtava.Nimi,
            .kuvausSyote = tehtava.Sisalto,
            .alkupvSyote = paiva.shortDate() + u" 10:00"_s,
            .loppupvSyote = paivaJalkeen(paiva, 1).shortDate() + u", 00:00"_s};
        kohde.tunniste = tehtava.idnumero != 0 ? icalkirjoitus::nimettyTunniste(u"tehtava\n"_s + QString::number(tehtava.idnumero))
                                               : tunniste(u"tehtava", paiva, tehtava.Nimi);
        listat.append(kohde);
    }
}

} // namespace

bool Valinnat::jotainValittu() const
{
    return viikkonumerot || suomiNimi || ruotsiNimi || ortoNimi || juhlapaivat || paivittaistapahtumat;
}

Valinnat valinnat(const App &app)
{
    return {.viikkonumerot = app.iCal_siirra_viikkonumerot,
        .suomiNimi = app.iCal_siirra_suomiNimi,
        .ruotsiNimi = app.iCal_siirra_ruotsiNimi,
        .ortoNimi = app.iCal_siirra_ortoNimi,
        .juhlapaivat = app.iCal_siirra_juhlapaivat,
        .paivittaistapahtumat = app.iCal_siirra_paivittaistapahtumat,
        .viikkonumeroVainMaanantaina = app.iCal_viikkonumero_vainMaanantaina};
}

void haeViikkoNumerot_iCaliin(Siirtolistat &listat, const platform::Date &tanaan, bool vainMaanantaina)
{
    // Week 1 holds 4 January, so it starts on the Monday on or before it.
    platform::Date maanantai(tanaan.year(), 1, 4);
    maanantai.addDays(-((maanantai.dayOfWeek() + 5) % 7));
    const QString viikko = text::t(u"globaalitTermit.Viikko") + u' ';
    for (int i = 0; i < viikkoja; ++i) {
        const int numero = maanantai.toQDate().weekNumber();
        listat.append(kokoPaiva(u"viikko", viikko + QString::number(numero), maanantai, paivaJalkeen(maanantai, vainMaanantaina ? 1 : 7)));
        maanantai.addDays(7);
    }
}

void haeNimipaivat_iCaliin(Siirtolistat &listat, const platform::Date &tanaan, const nimipaivatiedot::Nimipaivataulut &taulut, const Valinnat &valinnat)
{
    struct Kalenteri {
        bool valittu;
        qint64 koodi;
        QStringView erotin;
    };
    const std::array<Kalenteri, 3> kalenterit {{
        {valinnat.suomiNimi, 0, u""},
        {valinnat.ruotsiNimi, 1, u" \u2022 "},
        {valinnat.ortoNimi, 2, u" \u2022\u2022 "},
    }};
    for (int k = 0; k < nimipaivia; ++k) {
        const platform::Date paiva = paivaJalkeen(tanaan, k);
        QString otsikko;
        for (const Kalenteri &kalenteri : kalenterit) {
            if (!kalenteri.valittu) {
                continue;
            }
            // The names the calendars show for that day of its own year, not every name the day
            // has had in some year.
            const QString nimet = nimipaivatiedot::paivanNimet(taulut, kalenteri.koodi, paiva);
            if (nimet.isEmpty()) {
                continue;
            }
            otsikko += (otsikko.isEmpty() ? QString() : kalenteri.erotin.toString()) + nimet;
        }
        if (!otsikko.isEmpty()) {
            listat.append(kokoPaiva(u"nimipaiva", otsikko, paiva, paiva));
        }
    }
}

void haeJuhlapaivat_iCaliin(Siirtolistat &listat, const platform::Date &tanaan, const QList<paivatietoluokka> &juhlapaivat)
{
    for (const int vuosi : {tanaan.year(), tanaan.year() + 1}) {
        kiinteatJuhlat(listat, vuosi, juhlapaivat);
        liikkuvatJuhlat(listat, vuosi);
    }
}

void lisaaLiikkuvaJuhla(Siirtolistat &listat, const QString &paivays, const QString &nimi, bool liputuspaiva, bool pyhapaiva)
{
    platform::Date paiva;
    if (paivays.isEmpty() || !viikkokalenteri::gOmaParsiPaiva(paivays, paiva)) {
        return;
    }
    paiva.set(paiva.year(), paiva.month(), paiva.day(), 0, 0, 0);
    if (nimi == text::t(u"globaalitTermit.Juhannus")) {
        listat.append(kokoPaiva(u"juhla", text::t(u"globaalitTermit.Juhannusaatto_PL"), paivaJalkeen(paiva, -1), paiva));
    }
    listat.append(kokoPaiva(u"juhla", merkinnalla(nimi, liputuspaiva, pyhapaiva), paiva, paivaJalkeen(paiva, 1)));
}

void keraa_ical_tapahtuma_tiedot(Siirtolistat &listat, const Lahteet &lahteet, const platform::Date &nyt, qint64 kuukaudet)
{
    const std::optional<quint32> alku = store::avainLukuna(nyt);
    const std::optional<quint32> loppu = store::avainLukuna(kuukaudenPaasta(nyt, kuukaudet));
    if (alku && loppu) {
        paivittaisetTapahtumat(listat, lahteet.varasto, *alku, *loppu);
    }
    tehtavat(listat, lahteet.tehtavat, nyt, kuukaudet);
}

QString lisaaPTaika(const QString &paivays, const QString &alku, const QString &kesto)
{
    platform::Date paiva;
    if (!viikkokalenteri::gOmaParsiPaiva(paivays, paiva)) {
        return paivays + u' ' + alku;
    }
    return loppuHetki(paiva, alku, kesto);
}

Siirtolistat keraa(const Valinnat &valinnat, const Lahteet &lahteet, const platform::Date &nyt, qint64 kuukaudet)
{
    Siirtolistat listat;
    if (valinnat.viikkonumerot) {
        haeViikkoNumerot_iCaliin(listat, nyt, valinnat.viikkonumeroVainMaanantaina);
    }
    if (valinnat.suomiNimi || valinnat.ruotsiNimi || valinnat.ortoNimi) {
        haeNimipaivat_iCaliin(listat, nyt, lahteet.nimipaivat, valinnat);
    }
    if (valinnat.juhlapaivat) {
        haeJuhlapaivat_iCaliin(listat, nyt, lahteet.juhlapaivat);
    }
    if (valinnat.paivittaistapahtumat) {
        keraa_ical_tapahtuma_tiedot(listat, lahteet, nyt, kuukaudet);
    }
    return listat;
}

namespace
{

// A start or end text as a moment, seconds dropped.
std::optional<QDateTime> hetki(const QString &teksti)
{
    const std::optional<platform::Date> paiva = viikkokalenteri::shortdate2date(teksti);
    if (!paiva) {
        return std::nullopt;
    }
    return QDateTime(paiva->toQDate(), QTime(paiva->hour(), paiva->minute()));
}

void lisaaAjat(icalcomponent *tapahtuma, const QDateTime &alku, const QDateTime &loppu, bool kokoPaiva, const QByteArray &vyohyke)
{
    using namespace icalkirjoitus;
    if (kokoPaiva) {
        // Up to, not including, the end day; at least the start day.
        const QDate loppuPaiva = std::max(loppu.date(), alku.date().addDays(1));
        icalcomponent_add_property(tapahtuma, icalproperty_new_dtstart(paivana(alku.date())));
        icalcomponent_add_property(tapahtuma, icalproperty_new_dtend(paivana(loppuPaiva)));
        return;
    }
    icalproperty *a = icalproperty_new_dtstart(seinakellona(alku));
    icalproperty *l = icalproperty_new_dtend(seinakellona(std::max(loppu, alku)));
    if (!vyohyke.isEmpty()) {
        vyohykkeella(a, vyohyke);
        vyohykkeella(l, vyohyke);
    }
    icalcomponent_add_property(tapahtuma, a);
    icalcomponent_add_property(tapahtuma, l);
}

QString kuvaus(const QString &notes)
{
    return notes.trimmed().isEmpty() ? QString() : notes;
}

} // namespace

QList<QByteArray> tapahtumat(const Siirtolistat &listat, const Kirjoitus &kirjoitus)
{
    QList<QByteArray> tulos;
    tulos.reserve(listat.size());
    QSet<QString> annetut;
    annetut.reserve(listat.size());
    for (const Siirtokohde &kohde : listat) {
        const std::optional<QDateTime> alku = hetki(kohde.alkupvSyote);
        if (!alku) {
            continue;
        }
        const QDateTime loppu = hetki(kohde.loppupvSyote).value_or(*alku);
        QString uid = kohde.tunniste.isEmpty() ? icalkirjoitus::nimettyTunniste(kohde.summarySyote + u'\n' + kohde.alkupvSyote) : kohde.tunniste;
        for (int n = 2; annetut.contains(uid); ++n) {
            uid = icalkirjoitus::nimettyTunniste(kohde.tunniste + u'\n' + QString::number(n));
        }
        annetut.insert(uid);
        const icalkirjoitus::Komponentti tapahtuma(icalkirjoitus::uusiTapahtuma(kirjoitus.nyt, uid, kohde.summarySyote, kuvaus(kohde.kuvausSyote)));
        lisaaAjat(tapahtuma.get(), *alku, loppu, kohde.kokopaivalippu, kirjoitus.vyohyke);
        if (!kohde.kokopaivalippu && kohde.muistutuslippu > 0) {
            // Without a lead time the alarm comes at the start; a reminder set after the start (a
            // calendar file's) comes after it in the desktop's calendar too.
            icalkirjoitus::lisaaHalytys(tapahtuma.get(), ICAL_ACTION_DISPLAY, kohde.summarySyote, int(kohde.etukateenminuutit * 60));
        }
        tulos.append(icalkirjoitus::tekstina(tapahtuma.get()));
    }
    return tulos;
}

QString otsikko(const QByteArray &tapahtuma)
{
    const icalkirjoitus::Komponentti c(icalcomponent_new_from_string(tapahtuma.constData()));
    const char *summary = c && icalcomponent_isa(c.get()) == ICAL_VEVENT_COMPONENT ? icalcomponent_get_summary(c.get()) : nullptr;
    return summary ? QString::fromUtf8(summary) : QString();
}

QByteArray yksiTapahtuma(const QString &otsikko,
    const QString &kuvaus,
    const QString &alku,
    const QString &loppu,
    qint64 muistutuslippu,
    qint64 minuutit,
    const Kirjoitus &kirjoitus)
{
    const std::optional<QDateTime> alkuHetki = hetki(alku);
    if (!alkuHetki) {
        return {};
    }
    const QString uid = store::uusiTunniste();
    const icalkirjoitus::Komponentti tapahtuma(icalkirjoitus::uusiTapahtuma(kirjoitus.nyt, uid, otsikko, kuvaus));
    lisaaAjat(tapahtuma.get(), *alkuHetki, hetki(loppu).value_or(*alkuHetki), false, kirjoitus.vyohyke);
    if (muistutuslippu > 0) {
        icalkirjoitus::lisaaHalytys(tapahtuma.get(), muistutuslippu > 1 ? ICAL_ACTION_AUDIO : ICAL_ACTION_DISPLAY, otsikko, int(minuutit * 60));
    }
    return icalkirjoitus::tekstina(tapahtuma.get());
}

} // namespace siirto
