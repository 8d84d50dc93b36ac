/*
 * Tracks moments the user has named and tells how far each lies from now, in one of eight styles.
 * A tracked item keeps its moment as text, and eroteksti parses that text anew for each result;
 * text that gives no valid moment yields an empty string. Items are read from a record file into
 * App and written back from there. Loading must come before saving, because it leaves in App both
 * the base that the save merges against and the flag that stops a save after a failed read.
 */
#include "aikaseuranta.h"

#include "almanac/kuunvaihemoduli.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "state/ajastuskaynnistysluokka.h"
#include "state/app.h"
#include "state/tietuetiedosto.h"

#include <QDate>
#include <QTime>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace
{

// Strictly YYYY-MM-DD HH:MM:SS; anything else is no moment.
QDateTime sqlHetki(QStringView t)
{
    // The length is tested first, so the fixed positions read here and below exist.
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':') {
        return {};
    }
    auto luku = [t](qsizetype alku, qsizetype pituus) {
        int arvo = 0;
        for (qsizetype i = alku; i < alku + pituus; ++i) {
            // isDigit also accepts digits of other scripts. Their codes lie above '9', and
            // subtracting '0' from them would give a wrong value.
            if (!t[i].isDigit() || t[i].unicode() > u'9') {
                return -1;
            }
            arvo = arvo * 10 + (t[i].unicode() - u'0');
        }
        return arvo;
    };
    const QDate paiva(luku(0, 4), luku(5, 2), luku(8, 2));
    const QTime aika(luku(11, 2), luku(14, 2), luku(17, 2));
    // Digits in the right places can still name no real time: "2023-02-30 10:00:00" ends here.
    if (!paiva.isValid() || !aika.isValid()) {
        return {};
    }
    return QDateTime(paiva, aika);
}

QString osa(qint64 arvo, const char16_t *yksikko, const char16_t *monikko)
{
    return QString::number(arvo) + QStringView(arvo == 1 ? yksikko : monikko);
}

// The exact calendar distance from `aiempi` to `myohempi`: whole months first (a day beyond the
// month's end falls on its last day), then calendar days, then the hours, minutes and seconds that
// really passed, so that a change of daylight saving time neither adds nor drops an hour.
QString kalenteriero(const QDateTime &aiempi, const QDateTime &myohempi)
{
    // From 31 January 2023 10:00 to 1 March 09:00 the month numbers differ by 2, but 31 March is
    // too late, so one month remains and leads to 28 February 10:00. One day more would be 1 March
    // 10:00, again too late, so the rest is 23 hours: "1 kuukausi 23 tuntia".
    qint64 kuukaudet = (myohempi.date().year() - aiempi.date().year()) * 12LL + (myohempi.date().month() - aiempi.date().month());
    QDateTime kohta = aiempi.addMonths(int(kuukaudet));
    while (kuukaudet > 0 && kohta > myohempi) {
        --kuukaudet;
        // Counted from the start again, not back from the last result: 31 January plus three
        // months is 30 April, and a month back from that would give 30 March instead of 31 March.
        kohta = aiempi.addMonths(int(kuukaudet));
    }
    qint64 paivat = kohta.date().daysTo(myohempi.date());
    QDateTime paivanPaasta = kohta.addDays(paivat);
    while (paivat > 0 && paivanPaasta > myohempi) {
        --paivat;
        paivanPaasta = kohta.addDays(paivat);
    }
    const qint64 sekunnit = std::max<qint64>(0, paivanPaasta.secsTo(myohempi));
    const qint64 osat[] = {kuukaudet / 12, kuukaudet % 12, paivat, sekunnit / 3600, sekunnit / 60 % 60, sekunnit % 60};
    static constexpr const char16_t *sanat[][2] = {
        {u" vuosi", u" vuotta"},
        {u" kuukausi", u" kuukautta"},
        {u" päivä", u" päivää"},
        {u" tunti", u" tuntia"},
        {u" minuutti", u" minuuttia"},
        {u" sekunti", u" sekuntia"},
    };
    QStringList palat;
    for (int i = 0; i < 6; ++i) {
        // Zero parts are left out, so two equal moments give an empty text.
        if (osat[i] >= 1) {
            palat.append(osa(osat[i], sanat[i][0], sanat[i][1]));
        }
    }
    return palat.join(u' ');
}

} // namespace

QString AikaSeurantaLuokka::PalautaEroNykyHetkeen() const
{
    return aikaseuranta::eroteksti(Perusaika, Esitystapa, platform::clock::now());
}

QString AikaSeurantaLuokka::PalautaEroHetkeen(const QDateTime &nyt) const
{
    return aikaseuranta::eroteksti(Perusaika, Esitystapa, nyt);
}

void AikaSeurantaLuokka::LisaaKohde(const QDateTime &hetki, const QString &nimi, qint64 tapa)
{
    // The same layout that sqlHetki reads; another one would make every difference empty.
    // Fractions of a second are dropped.
    Perusaika = hetki.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    Nimi = nimi;
    Esitystapa = tapa;
}

QString AikaSeurantaLuokka::PalautaTiedotTallennustaVarten() const
{
    // The order of these five fields is the file format: SijoitaTiedotTallennuksesta reads them
    // back by position and refuses any other count.
    return tietuetiedosto::tietue({QString::number(ID), Nimi, Perusaika, QString::number(Esitystapa), BooleanArvo(NaytaInfoTekstina)});
}

QString AikaSeurantaLuokka::BooleanArvo(bool arvo)
{
    return arvo ? u"1"_s : u"0"_s;
}

bool AikaSeurantaLuokka::BooleanArvo(QStringView koodi)
{
    return koodi == u"1";
}

bool AikaSeurantaLuokka::SijoitaTiedotTallennuksesta(QStringView tietue)
{
    const QStringList kentat = tietuetiedosto::kentat(tietue);
    // Tested before the first assignment, so a refused record leaves the object unchanged.
    if (kentat.size() != 5) {
        return false;
    }
    ID = ohjelmaavaukset::kokonaisluku(kentat[0]);
    Nimi = kentat[1];
    Perusaika = kentat[2];
    Esitystapa = ohjelmaavaukset::kokonaisluku(kentat[3]);
    NaytaInfoTekstina = BooleanArvo(QStringView(kentat[4]));
    return true;
}

namespace aikaseuranta
{

QString eroteksti(QStringView perusaika, qint64 tapa, const QDateTime &nyt)
{
    if (tapa < 0 || tapa > 7) {
        return {};
    }
    const QDateTime perus = sqlHetki(perusaika);
    if (!perus.isValid() || !nyt.isValid()) {
        return {};
    }
    const bool keskiyo = perus.time() == QTime(0, 0);
    if (tapa == 0) {
        // A moment at midnight counts whole days: the time of day of now plays no part.
        const QDateTime tama = keskiyo ? QDateTime(nyt.date(), QTime(0, 0)) : nyt;
        // The earlier moment goes first, so a coming moment and a past one at the same distance
        // read alike, without a sign.
        return perus > tama ? kalenteriero(tama, perus) : kalenteriero(perus, tama);
    }
    // Real seconds: an hour of daylight saving time counts as it passed.
    const qint64 S = std::abs(nyt.secsTo(perus));
    // Fixed lengths, unlike style 0: a month is 30 days and a year 12 such months, or 360 days.
    // 400 days give Mo 13 and Y 1, shown in style 7 as 1 year, 1 month and 10 days.
    const qint64 M = S / 60, H = M / 60, D = H / 24, W = D / 7, Mo = D / 30, Y = Mo / 12;
    // A moment at midnight loses its hours, minutes and seconds once it is more than two days
    // (172800 seconds) away. This affects styles 4 to 7, the ones that use the tail.
    const bool lyhyt = keskiyo && S > 172800;
    const QString hanta
        = lyhyt ? QString() : QString::number(H % 24) + u" tuntia "_s + QString::number(M % 60) + u" minuuttia "_s + QString::number(S % 60) + u" sekuntia"_s;
    auto ryhma = KuunVaiheModuli::PalautaLukuTuhatErottimin;
    switch (tapa) {
    case 1:
        return ryhma(S) + u" sekuntia"_s;
    case 2:
        return ryhma(M) + u" minuttia "_s + QString::number(S % 60) + u" sekuntia"_s;
    case 3:
        return ryhma(H) + u" tuntia "_s + QString::number(M % 60) + u" minuuttia "_s + QString::number(S % 60) + u" sekuntia"_s;
    case 4:
        return ryhma(D) + u" päivää "_s + hanta;
    case 5:
        return ryhma(W) + u" viikkoa "_s + QString::number(D % 7) + u" päivää "_s + hanta;
    case 6:
        return ryhma(Mo) + u" kuukautta "_s + QString::number(D % 30) + u" päivää "_s + hanta;
    default:
        return QString::number(Y) + u" vuotta "_s + QString::number(Mo % 12) + u" kuukautta "_s + QString::number(D % 30) + u" päivää "_s + hanta;
    }
}

QStringList bannerinTekstit(const QList<AikaSeurantaLuokka> &seurannat)
{
    QStringList tekstit;
    // Read once, so that all the texts of one banner are measured from the same instant.
    const QDateTime nyt = platform::clock::now();
    for (const AikaSeurantaLuokka &seuranta : seurannat) {
        if (seuranta.NaytaInfoTekstina) {
            tekstit.append(seuranta.Nimi + u"  "_s + seuranta.PalautaEroHetkeen(nyt));
        }
    }
    return tekstit;
}

QString tiedostonPolku()
{
    return platform::folders::supportFile(u"OrveliaAikaseurannat.txt"_s);
}

namespace
{
// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava(&tiedostonPolku);
} // namespace

Luku lue(const QString &polku)
{
    return tietuetiedosto::lueKohteet<AikaSeurantaLuokka>(polku);
}

bool tallenna(const QList<AikaSeurantaLuokka> &seurannat, const QList<QByteArray> &sivussa, const QString &polku)
{
    return tietuetiedosto::kirjoitaKohteet(polku, seurannat, sivussa);
}

bool haeAikaseurannat(App &app)
{
    Luku luku = lue(tiedostonPolku());
    if (!luku.onnistui) {
        // Remembered so that tallennaAikaseurannat does not write over a file whose contents never
        // reached App.
        app.SeurannatLukematta = true;
        return false;
    }
    app.Seurannat.append(luku.kohteet);
    app.SeurantaTietueetSivussa.append(luku.sivussa);
    // Moved last, since the two appends above still read from it. It becomes the base for the
    // merging save.
    app.SeurantojenPohja = std::move(luku);
    return true;
}

bool tallennaAikaseurannat(App &app)
{
    if (app.SeurannatLukematta) {
        // Nothing is written after a failed load. With no items there was nothing to save, which
        // counts as success; otherwise false tells the caller that the items are not stored.
        return app.Seurannat.isEmpty();
    }
    return tietuetiedosto::tallennaYhdistaen(tiedostonPolku(), app.Seurannat, app.SeurantaTietueetSivussa, app.SeurantojenPohja);
}

} // namespace aikaseuranta
