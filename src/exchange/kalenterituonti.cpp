#include "exchange/kalenterituonti.h"

#include "platform/date.h"
#include "store/paivatietue.h"
#include "text/catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace
{

Q_LOGGING_CATEGORY(lcTuonti, "orvelia.exchange.kalenterituonti")

// A progress line of the helper, "edistys <read> <all>", with the numbers in order and bounds.
std::optional<std::pair<qint64, qint64>> edistys(const QByteArray &rivi)
{
    const QList<QByteArray> osat = rivi.split(' ');
    if (osat.size() != 3 || osat.at(0) != "edistys") {
        return std::nullopt;
    }
    bool ok1 = false;
    bool ok2 = false;
    const qint64 luettu = osat.at(1).toLongLong(&ok1);
    const qint64 kaikkiaan = osat.at(2).toLongLong(&ok2);
    if (!ok1 || !ok2 || luettu < 0 || kaikkiaan < luettu || kaikkiaan > 1'000'000'000) {
        return std::nullopt;
    }
    return std::make_pair(luettu, kaikkiaan);
}

} // namespace

Kalenterituonti::Kalenterituonti(QObject *parent)
    : QObject(parent)
    , m_apuri(new platform::HelperProcess(this))
{
    connect(m_apuri, &platform::HelperProcess::lineWritten, this, [this](const QByteArray &rivi) {
        if (const auto luettu = edistys(rivi)) {
            Q_EMIT edistyy(luettu->first, luettu->second);
        }
    });
    connect(m_apuri, &platform::HelperProcess::finished, this, &Kalenterituonti::paattyi);
}

Kalenterituonti::~Kalenterituonti() = default;

QString Kalenterituonti::apuohjelma()
{
    const QStringList paikat = platform::installedOrBuilt(ORVELIA_ICALTUONTI_HELPER);
    for (const QString &paikka : paikat) {
        if (QFileInfo(paikka).isExecutable()) {
            return paikka;
        }
    }
    return paikat.constLast();
}

void Kalenterituonti::asetaRajat(const platform::HelperProcess::Limits &rajat)
{
    m_rajat = rajat;
}

bool Kalenterituonti::kaynnissa() const
{
    return m_apuri->running();
}

void Kalenterituonti::aloita(const QString &tiedosto, const icaltuonti::Asetukset &asetukset)
{
    m_tiedosto = tiedosto;
    QStringList argumentit;
    // A zone without an IANA name (a POSIX rule in TZ) is the helper's own system zone too.
    if (const QByteArray vyohyke = asetukset.vyohyke.id(); QTimeZone::isTimeZoneIdAvailable(vyohyke)) {
        argumentit << u"--vyohyke"_s << QString::fromLatin1(vyohyke);
    }
    if (asetukset.alku.isValid()) {
        argumentit << u"--alku"_s << asetukset.alku.toString(Qt::ISODate);
    }
    if (asetukset.loppu.isValid()) {
        argumentit << u"--loppu"_s << asetukset.loppu.toString(Qt::ISODate);
    }
    argumentit << u"--"_s << tiedosto;
    m_apuri->start(apuohjelma(), argumentit, m_rajat);
}

void Kalenterituonti::paattyi(const platform::HelperProcess::Result &tulos)
{
    using Outcome = platform::HelperProcess::Outcome;
    Tulos t {.tiedosto = m_tiedosto};
    switch (tulos.outcome) {
    case Outcome::Exited:
        switch (icaltuonti::Lopetus(tulos.exitCode)) {
        case icaltuonti::Lopetus::Tuotu:
            if (std::optional<icaltuonti::Tuotu> tuotu = icaltuonti::viestista(tulos.output)) {
                t.tila = Tila::Tuotu;
                t.tuotu = std::move(*tuotu);
            } else {
                qCWarning(lcTuonti) << "the import's helper gave what it never gives for" << m_tiedosto;
                t.tila = Tila::EiApuohjelmaa;
            }
            break;
        case icaltuonti::Lopetus::EiLuettu:
        case icaltuonti::Lopetus::EiKalenteri:
            t.tila = Tila::EiLuettu;
            break;
        case icaltuonti::Lopetus::MuistiLoppui:
            t.tila = Tila::LiianSuuri;
            break;
        default:
            qCWarning(lcTuonti) << "the import's helper ended with" << tulos.exitCode << "for" << m_tiedosto;
            t.tila = Tila::EiApuohjelmaa;
            break;
        }
        break;
    case Outcome::OverTime:
        t.tila = Tila::LiianRaskas;
        break;
    case Outcome::OutputTooLarge:
    case Outcome::Crashed:
        t.tila = Tila::LiianSuuri;
        break;
    case Outcome::NotStarted:
        t.tila = Tila::EiApuohjelmaa;
        break;
    }
    Q_EMIT valmis(t);
}

namespace kalenterituonti
{

Ilmoitus ilmoitus(const Kalenterituonti::Tulos &tulos)
{
    const QString tiedosto = QDir::toNativeSeparators(tulos.tiedosto);
    const QLocale suomi(QLocale::Finnish, QLocale::Finland);
    switch (tulos.tila) {
    case Kalenterituonti::Tila::Tuotu:
        break;
    case Kalenterituonti::Tila::EiLuettu:
        return {.otsikko = text::t(u"Ohjelma.kKalenteriaEiLuettu", {tiedosto}), .varoitus = true};
    case Kalenterituonti::Tila::LiianRaskas:
        return {.otsikko = text::t(u"Ohjelma.kKalenteriLiianRaskas", {tiedosto}), .varoitus = true};
    case Kalenterituonti::Tila::LiianSuuri:
        return {.otsikko = text::t(u"Ohjelma.kKalenteriLiianSuuri", {tiedosto}), .varoitus = true};
    case Kalenterituonti::Tila::EiApuohjelmaa:
        return {.otsikko = text::t(u"Ohjelma.kKalenterinTuontiEiToimi", {tiedosto, QDir::toNativeSeparators(Kalenterituonti::apuohjelma())}), .varoitus = true};
    }
    // Each record of the import holds one entry.
    qint64 maara = 0;
    quint32 ensimmainen = 0;
    quint32 viimeinen = 0;
    for (const QStringView rivi : QStringView(tulos.tuotu.tietueet).split(u'\n', Qt::SkipEmptyParts)) {
        const std::optional<quint32> avain = store::rivinAvain(rivi);
        if (!avain) {
            continue;
        }
        ensimmainen = maara == 0 ? *avain : std::min(ensimmainen, *avain);
        viimeinen = maara == 0 ? *avain : std::max(viimeinen, *avain);
        ++maara;
    }
    const auto paiva = [](quint32 avain) {
        return platform::Date(int(avain / 10000), int(avain / 100 % 100), int(avain % 100)).shortDate();
    };
    Ilmoitus tulosIlmoitus;
    if (maara == 0) {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaEiTuotu", {tiedosto});
    } else if (maara == 1) {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaTuotiinYksi", {tiedosto, paiva(ensimmainen)});
    } else if (ensimmainen == viimeinen) {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaTuotiinPaivalle", {tiedosto, suomi.toString(maara), paiva(ensimmainen)});
    } else {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaTuotiinPaiville", {tiedosto, suomi.toString(maara), paiva(ensimmainen), paiva(viimeinen)});
    }
    QStringList lisat;
    if (tulos.tuotu.liikaa) {
        lisat << text::t(u"Ohjelma.kKalenterissaLiikaa", {suomi.toString(icaltuonti::enintaanMerkintoja)});
    }
    if (tulos.tuotu.hylattyja == 1) {
        lisat << text::t(u"Ohjelma.kKalenterinTapahtumaHylatty");
    } else if (tulos.tuotu.hylattyja > 1) {
        lisat << text::t(u"Ohjelma.kKalenterinTapahtumiaHylatty", {suomi.toString(tulos.tuotu.hylattyja)});
    }
    if (tulos.tuotu.katkaistuja > 0) {
        lisat << text::t(u"Ohjelma.kKalenterinTekstejaLyhennetty", {suomi.toString(icaltuonti::pisinTeksti)});
    }
    tulosIlmoitus.selitys = lisat.join(u' ');
    return tulosIlmoitus;
}

} // namespace kalenterituonti
