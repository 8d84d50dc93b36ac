// almanac_probe FROM TO [LOCALITY]
//
// Prints the almanac facts of every day from FROM to TO (both YYYY-MM-DD, inclusive) as one
// TAB-separated line per day after a header line, each column filled by the program's own
// routines, so that the rules can be compared with reference data. LOCALITY is the row of the
// locality table for the sun times (42, Helsinki, by default).

#include "almanac/auringonnousu.h"
#include "almanac/juhlapaivasaannot.h"
#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/paasiainen.h"
#include "almanac/paivatietoluokka.h"
#include "almanac/tasausseisaus.h"
#include "almanac/vaalimoduli.h"
#include "almanac/viikkokalenteri.h"
#include "almanac/viikkonumerointi.h"
#include "platform/date.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

constexpr const char *otsikko = "date\tweekday\tweek\teaster\tdst\tmoon\tseason\tnames\tflag\tred\tnames_fi\tnames_sv\tnames_ort\tsunrise\tsunset\tdaylength\n";

std::optional<QDate> luePaiva(const QString &teksti)
{
    const QDate paiva = QDate::fromString(teksti, Qt::ISODate);
    if (teksti.size() != 10 || !paiva.isValid()) {
        return std::nullopt;
    }
    return paiva;
}

int kayttoohje(const char *syy)
{
    std::fprintf(stderr, "almanac_probe: %s\nusage: almanac_probe FROM TO [LOCALITY]   (dates as YYYY-MM-DD, FROM <= TO)\n", syy);
    return 2;
}

QString lippu(bool arvo)
{
    return arvo ? u"1"_s : u"0"_s;
}

// The day's name days in its year, as the day block shows them: without the final ", ".
QString nimipaivat(qint64 kalenteri, const platform::Date &paiva)
{
    QString nimet = nimipaivatiedot::gnimipaivatieto(kalenteri, paiva.month(), paiva.day(), paiva.year());
    if (nimet.endsWith(u", "_s)) {
        nimet.chop(2);
    }
    return nimet;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumentit = QCoreApplication::arguments();
    if (argumentit.size() < 3 || argumentit.size() > 4) {
        return kayttoohje("expected two dates and an optional locality row");
    }
    const auto alku = luePaiva(argumentit[1]);
    const auto loppu = luePaiva(argumentit[2]);
    if (!alku || !loppu) {
        return kayttoohje("a date is not a real YYYY-MM-DD date");
    }
    if (*alku > *loppu) {
        return kayttoohje("FROM is after TO");
    }
    qint64 paikkakunta = auringonnousu::oletusPaikkakunta;
    if (argumentit.size() == 4) {
        bool ok = false;
        paikkakunta = argumentit[3].toLongLong(&ok);
        if (!ok) {
            return kayttoohje("LOCALITY is not a row number");
        }
    }

    // What start-up builds before any calendar opens.
    nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
    nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
    vaalimoduli::vaalitiedotLuoVaalipaivat();
    KuunVaiheModuli::TeeKuunVaiheDic();
    const QList<paivatietoluokka> &juhlapaivat = nimipaivatiedot::gjuhlapaivat();

    QByteArray puskuri;
    puskuri.reserve(1 << 20);
    puskuri.append(otsikko);

    int vuosi = 0;
    QString paasiainen;
    std::optional<juhlapaivasaannot::VuodenPaivat> vuodenPaivat;
    QString rivi;
    for (QDate q = *alku; q <= *loppu; q = q.addDays(1)) {
        const platform::Date paiva(q);
        if (!vuodenPaivat || paiva.year() != vuosi) {
            vuosi = paiva.year();
            paasiainen = paasiainen::paasiaispaiva(vuosi);
            vuodenPaivat = juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::Kuvakalenteri, juhlapaivat);
        }
        const auto kk = std::size_t(paiva.month());
        const auto pv = std::size_t(paiva.day());

        rivi = paiva.sqlDate();
        rivi += u'\t' + QString::number(paiva.dayOfWeek());
        rivi += u'\t' + QString::number(viikkonumerointi::mikaViikkoNumero(viikkokalenteri::g_pitkaVuosiShortDate(paiva)));
        rivi += u'\t' + paasiainen;
        rivi += u'\t' + lippu(viikkokalenteri::onkoKesaAika(paiva));
        rivi += u'\t' + KuunVaiheModuli::PalautaKuunVaihe(paiva);
        rivi += u'\t' + TasausSeisaus::TasausSeisausPaiva(paiva);
        rivi += u'\t' + vuodenPaivat->paivanNimi[kk][pv];
        rivi += u'\t' + lippu(vuodenPaivat->liputusPaivat[kk][pv]);
        rivi += u'\t' + lippu(vuodenPaivat->arkipyhapaivat[kk][pv]);
        rivi += u'\t' + nimipaivat(nimipaivatiedot::Suomi, paiva);
        rivi += u'\t' + nimipaivat(nimipaivatiedot::Ruotsi, paiva);
        rivi += u'\t' + nimipaivat(nimipaivatiedot::Orto, paiva);
        // The sun times as the day information shows them: "☼", rise and set, two spaces apart.
        const QStringList aurinko = auringonnousu::an_nousuJaLaskuStringina(paiva, paikkakunta).split(u"  "_s);
        rivi += u'\t' + aurinko.value(1) + u'\t' + aurinko.value(2) + u'\t' + auringonnousu::an_paivanPituusStringina(paiva, paikkakunta) + u'\n';
        puskuri.append(rivi.toUtf8());
        if (puskuri.size() > (1 << 20)) {
            std::fwrite(puskuri.constData(), 1, std::size_t(puskuri.size()), stdout);
            puskuri.clear();
        }
    }
    std::fwrite(puskuri.constData(), 1, std::size_t(puskuri.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
