#include "exchange/kalenterituonti.h"

#include "platform/date.h"
#include "platform/textfile.h"
#include "store/paivatietue.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>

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
    return platform::partFile(ORVELIA_ICALTUONTI_HELPER);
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
            t.laji = platform::regularfile::kindOf(m_tiedosto);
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

namespace
{

QString paivana(quint32 avain)
{
    return platform::Date(int(avain / 10000), int(avain / 100 % 100), int(avain % 100)).shortDate();
}

// Why a file gave nothing, naming it; empty for a file that was read.
QString syy(const Tiedostontulos &tulos)
{
    const QString tiedosto = QDir::toNativeSeparators(tulos.tiedosto);
    switch (tulos.tila) {
    case Kalenterituonti::Tila::Tuotu:
        break;
    case Kalenterituonti::Tila::EiLuettu:
        return text::t(u"Ohjelma.kKalenteriaEiLuettu", {tiedosto});
    case Kalenterituonti::Tila::LiianRaskas:
        return text::t(u"Ohjelma.kKalenteriLiianRaskas", {tiedosto});
    case Kalenterituonti::Tila::LiianSuuri:
        return text::t(u"Ohjelma.kKalenteriLiianSuuri", {tiedosto});
    case Kalenterituonti::Tila::EiApuohjelmaa:
        return text::t(u"Ohjelma.kKalenterinTuontiEiToimi", {tiedosto, QDir::toNativeSeparators(Kalenterituonti::apuohjelma())});
    }
    return {};
}

// Why a file gave nothing, in a line of the notice of many files: its name and a short reason.
QString syyRivina(const Tiedostontulos &tulos)
{
    QStringView syy;
    switch (tulos.tila) {
    case Kalenterituonti::Tila::Tuotu:
        return {};
    case Kalenterituonti::Tila::EiLuettu:
        if (tulos.laji == platform::regularfile::Kind::None) {
            syy = u"Ohjelma.kKalenteriSyyEiOle";
        } else if (tulos.laji != platform::regularfile::Kind::File) {
            const QString laji = text::t(platform::regularfile::kindName(tulos.laji));
            return text::t(u"Ohjelma.kKalenteritiedostoJaSyy", {QDir::toNativeSeparators(tulos.tiedosto), text::t(u"Ohjelma.kKalenteriSyyEiTiedosto", {laji})});
        } else {
            syy = u"Ohjelma.kKalenteriSyyEiLuettu";
        }
        break;
    case Kalenterituonti::Tila::LiianRaskas:
        syy = u"Ohjelma.kKalenteriSyyLiianRaskas";
        break;
    case Kalenterituonti::Tila::LiianSuuri:
        syy = u"Ohjelma.kKalenteriSyyLiianSuuri";
        break;
    case Kalenterituonti::Tila::EiApuohjelmaa:
        syy = u"Ohjelma.kKalenteriSyyEiApuohjelmaa";
        break;
    }
    return text::t(u"Ohjelma.kKalenteritiedostoJaSyy", {QDir::toNativeSeparators(tulos.tiedosto), text::t(syy)});
}

// The sentences of what was there already, placed on a first day, left out or cut.
QStringList lisat(const Tiedostontulos &tulos)
{
    const QLocale suomi(QLocale::Finnish, QLocale::Finland);
    QStringList lauseet;
    if (tulos.jo == 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumaOliJo");
    } else if (tulos.jo > 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumiaOliJo", {suomi.toString(tulos.jo)});
    }
    if (tulos.toistoja == 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumaToistui");
    } else if (tulos.toistoja > 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumiaToistui", {suomi.toString(tulos.toistoja)});
    }
    if (tulos.alkupaivalle == 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumaAlkupaivalle");
    } else if (tulos.alkupaivalle > 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumiaAlkupaivalle", {suomi.toString(tulos.alkupaivalle)});
    }
    if (tulos.liikaa) {
        lauseet << text::t(u"Ohjelma.kKalenterissaLiikaa", {suomi.toString(icaltuonti::enintaanMerkintoja)});
    }
    if (tulos.hylattyja == 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumaHylatty");
    } else if (tulos.hylattyja > 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinTapahtumiaHylatty", {suomi.toString(tulos.hylattyja)});
    }
    if (tulos.paikallisina == 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinVyohykeMahdoton");
    } else if (tulos.paikallisina > 1) {
        lauseet << text::t(u"Ohjelma.kKalenterinVyohykkeetMahdottomat", {suomi.toString(tulos.paikallisina)});
    }
    if (tulos.katkaistuja > 0) {
        lauseet << text::t(u"Ohjelma.kKalenterinTekstejaLyhennetty", {suomi.toString(icaltuonti::pisinTeksti)});
    }
    return lauseet;
}

} // namespace

Tiedostontulos tiedostontulos(const Kalenterituonti::Tulos &tulos, const store::Tapahtumavarasto &varasto)
{
    Tiedostontulos t {.tiedosto = tulos.tiedosto,
        .tila = tulos.tila,
        .laji = tulos.laji,
        .hylattyja = tulos.tuotu.hylattyja,
        .paikallisina = tulos.tuotu.paikallisina,
        .katkaistuja = tulos.tuotu.katkaistuja,
        .liikaa = tulos.tuotu.liikaa};
    if (tulos.tila != Kalenterituonti::Tila::Tuotu) {
        return t;
    }
    const QList<QStringView> rivit = QStringView(tulos.tuotu.tietueet).split(u'\n', Qt::SkipEmptyParts);
    // The records of several-day events end the list.
    const qsizetype monipaivaisetAlkaen = rivit.size() - qsizetype(std::min<qint64>(tulos.tuotu.alkupaivalle, rivit.size()));
    // Entries of this import already counted: the merge keeps one of each.
    QSet<std::pair<quint32, QStringView>> tuodut;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const QStringView rivi = rivit.at(i);
        const std::optional<quint32> avain = store::rivinAvain(rivi);
        if (!avain) {
            continue;
        }
        // Each record of the import holds one entry, in the store's own form.
        const QStringView merkinta = platform::textfile::field(rivi, store::osaErotin, 2);
        const QStringView tallennettu = platform::textfile::field(varasto.tietue(*avain), store::osaErotin, 2);
        const bool varastossa = !merkinta.isEmpty() && std::ranges::any_of(tallennettu.split(store::merkintaErotin), [&](QStringView m) {
            return m == merkinta;
        });
        // A repeat is told as one, also where the store holds the entry it repeats.
        const std::pair<quint32, QStringView> tunnus {*avain, merkinta};
        if (tuodut.contains(tunnus)) {
            ++t.toistoja;
            continue;
        }
        tuodut.insert(tunnus);
        if (varastossa) {
            ++t.jo;
            continue;
        }
        t.ensimmainen = t.uusia == 0 ? *avain : std::min(t.ensimmainen, *avain);
        t.viimeinen = t.uusia == 0 ? *avain : std::max(t.viimeinen, *avain);
        ++t.uusia;
        t.alkupaivalle += i >= monipaivaisetAlkaen ? 1 : 0;
    }
    return t;
}

Ilmoitus ilmoitus(const Tiedostontulos &tulos)
{
    if (tulos.tila != Kalenterituonti::Tila::Tuotu) {
        // What stands at the name, where it is no file.
        const QString laji = tulos.tila == Kalenterituonti::Tila::EiLuettu
            ? platform::regularfile::notRegular(tulos.laji, QDir::toNativeSeparators(tulos.tiedosto))
            : QString();
        return {.otsikko = syy(tulos), .selitys = laji, .varoitus = true};
    }
    const QString tiedosto = QDir::toNativeSeparators(tulos.tiedosto);
    const QLocale suomi(QLocale::Finnish, QLocale::Finland);
    Ilmoitus tulosIlmoitus;
    if (tulos.uusia == 0) {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaEiTuotu", {tiedosto});
    } else if (tulos.uusia == 1) {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaTuotiinYksi", {tiedosto, paivana(tulos.ensimmainen)});
    } else if (tulos.ensimmainen == tulos.viimeinen) {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaTuotiinPaivalle", {tiedosto, suomi.toString(tulos.uusia), paivana(tulos.ensimmainen)});
    } else {
        tulosIlmoitus.otsikko = text::t(u"Ohjelma.kKalenteristaTuotiinPaiville",
            {tiedosto, suomi.toString(tulos.uusia), paivana(tulos.ensimmainen), paivana(tulos.viimeinen)});
    }
    tulosIlmoitus.selitys = lisat(tulos).join(u' ');
    return tulosIlmoitus;
}

Ilmoitus ilmoitus(const QList<Tiedostontulos> &valmiit, qint64 tiedostoja)
{
    if (tiedostoja == 1 && valmiit.size() == 1) {
        return ilmoitus(valmiit.constFirst());
    }
    const QLocale suomi(QLocale::Finnish, QLocale::Finland);
    Tiedostontulos yhteensa {.tila = Kalenterituonti::Tila::Tuotu};
    QStringList epaonnistuneet;
    for (const Tiedostontulos &t : valmiit) {
        if (t.tila != Kalenterituonti::Tila::Tuotu) {
            epaonnistuneet << syyRivina(t);
            continue;
        }
        yhteensa.uusia += t.uusia;
        yhteensa.jo += t.jo;
        yhteensa.toistoja += t.toistoja;
        yhteensa.alkupaivalle += t.alkupaivalle;
        yhteensa.hylattyja += t.hylattyja;
        yhteensa.paikallisina += t.paikallisina;
        yhteensa.katkaistuja += t.katkaistuja;
        yhteensa.liikaa = yhteensa.liikaa || t.liikaa;
    }
    Ilmoitus tulos {.varoitus = !epaonnistuneet.isEmpty()};
    const QString luettu = suomi.toString(valmiit.size());
    const QString kaikkiaan = suomi.toString(tiedostoja);
    tulos.otsikko = text::t(valmiit.size() < tiedostoja ? u"Ohjelma.kKalenteritiedostojaTuodaan" : u"Ohjelma.kKalenteritiedostotTuotu", {luettu, kaikkiaan});
    QStringList lauseet;
    if (yhteensa.uusia == 0) {
        lauseet << text::t(u"Ohjelma.kKalentereistaEiUusia");
    } else if (yhteensa.uusia == 1) {
        lauseet << text::t(u"Ohjelma.kKalentereistaYksiUusi");
    } else {
        lauseet << text::t(u"Ohjelma.kKalentereistaUusia", {suomi.toString(yhteensa.uusia)});
    }
    lauseet << lisat(yhteensa);
    QString selitys = lauseet.join(u' ');
    if (!epaonnistuneet.isEmpty()) {
        selitys += u"\n\n"_s + text::t(u"Ohjelma.kKalenteritiedostojaEiTuotu", {suomi.toString(epaonnistuneet.size())});
        for (qsizetype i = 0; i < std::min(epaonnistuneet.size(), enintaanNimetyt); ++i) {
            selitys += u'\n' + epaonnistuneet.at(i);
        }
        if (epaonnistuneet.size() > enintaanNimetyt) {
            selitys += u'\n' + text::t(u"Ohjelma.kKalenteritiedostojaEiTuotuMuita", {suomi.toString(epaonnistuneet.size() - enintaanNimetyt)});
        }
    }
    tulos.selitys = selitys;
    return tulos;
}

} // namespace kalenterituonti
