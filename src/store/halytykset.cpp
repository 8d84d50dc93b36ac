#include "halytykset.h"

#include "paivatietue.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/textfile.h"
#include "store_p.h"
#include "tapahtumavarasto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace store
{

namespace
{
using platform::textfile::field;

// A later day gives an alarm now only when one of its reminders falls due before the end of
// tomorrow; the start, reminder and lead fields alone say whether one does, without the record
// read whole. Nullopt when one does; else the earliest moment of the day's reminders.
std::optional<qint64> aikaisinKunMikaanEiErapaivana(QStringView line, qint64 endOfTomorrow, const QDateTime &now)
{
    qint64 earliest = std::numeric_limits<qint64>::max();
    // Cut as PaivaTietue::purettu and TapahtumaMerkinta::purettu cut, without the copies.
    const QStringView avain = field(line, osaErotin, 0);
    const QStringView merkinnat = field(line, osaErotin, 2);
    for (qsizetype start = 0; start < merkinnat.size();) {
        qsizetype end = merkinnat.indexOf(merkintaErotin, start);
        if (end < 0) {
            end = merkinnat.size();
        }
        const QStringView merkinta = merkinnat.sliced(start, end - start);
        start = end + 1;
        if (merkinta.isEmpty() || !(platform::numericValue(field(merkinta, kenttaErotin, 2)) > 0)) {
            continue;
        }
        const QStringView etukateen = field(merkinta, kenttaErotin, 4);
        KalenteriAlarmLuokka alarm;
        alarm.AsetaHalytysAika(avain, field(merkinta, kenttaErotin, 0), etukateen);
        if (!alarm.HalytysAika) {
            continue;
        }
        const qint64 moment = alarm.HalytysAika->totalSeconds();
        if (moment < endOfTomorrow && !alarm.umpeutunut(now)) {
            return std::nullopt;
        }
        earliest = std::min(earliest, moment);
    }
    return earliest;
}
} // namespace

Halytykset::~Halytykset()
{
    if (!m_muisti.isEmpty()) {
        platform::textfile::waitForBackgroundWrites(m_muisti);
    }
}

QString Halytykset::muistinNimi()
{
    return QStringLiteral("OrveliaAnnetutMuistutukset.json");
}

void Halytykset::muistaAnnetut(const QString &tiedosto)
{
    m_muisti = tiedosto;
    const std::optional<QByteArray> tavut = platform::textfile::readBytes(tiedosto);
    if (!tavut) {
        return;
    }
    const qint64 nowUtc = platform::clock::now().toSecsSinceEpoch();
    const QJsonArray annetut = QJsonDocument::fromJson(*tavut).object().value(u"annetut").toArray();
    for (const QJsonValue &arvo : annetut) {
        const QJsonObject annettu = arvo.toObject();
        const QString avain = annettu.value(u"avain").toString();
        const qint64 loppuu = annettu.value(u"loppuu").toInteger();
        if (!avain.isEmpty() && loppuu > nowUtc) {
            m_annetut.insert(avain, std::max(loppuu, m_annetut.value(avain)));
        }
    }
    // A list built before the file was read learns of them too.
    for (KalenteriAlarmLuokka &alarm : m_tapahtumat) {
        if (m_annetut.contains(muistiavain(alarm))) {
            alarm.HalytysTehty = std::max<qint64>(alarm.HalytysTehty, 1);
        }
    }
}

void Halytykset::kirjoitaMuisti() const
{
    if (m_muisti.isEmpty()) {
        return;
    }
    QJsonArray annetut;
    for (auto it = m_annetut.cbegin(); it != m_annetut.cend(); ++it) {
        annetut.append(QJsonObject {{u"avain"_s, it.key()}, {u"loppuu"_s, it.value()}});
    }
    const QByteArray tavut = QJsonDocument(QJsonObject {{u"annetut"_s, annetut}}).toJson(QJsonDocument::Compact);
    platform::textfile::writeBytesInBackground(
        m_muisti,
        [tavut] {
            return tavut;
        },
        [polku = m_muisti](bool kirjoitettu) {
            if (!kirjoitettu) {
                qCWarning(lcStore) << "the reminders given could not be written to" << polku;
            }
        });
}

const QList<KalenteriAlarmLuokka> &Halytykset::tapahtumat() const
{
    return m_tapahtumat;
}

QString Halytykset::muistiavain(const KalenteriAlarmLuokka &halytys)
{
    const QString who = halytys.tunniste.isEmpty() ? halytys.summarySyote : halytys.tunniste.toLower();
    return QString::number(halytys.HalytysAika ? halytys.HalytysAika->totalSeconds() : 0) + u'|' + who;
}

void Halytykset::TeeHalytysTapahtumat(const Tapahtumavarasto &varasto)
{
    const QDateTime nowDateTime = platform::clock::now();
    const platform::Date now(nowDateTime);
    const QDate today = nowDateTime.date();
    // After one change whose dates the store names, the other records are as the last build
    // (of the same day) read them: their texts need not be compared again.
    const std::optional<std::vector<quint32>> &muuttuneet = varasto.muuttuneetAvaimet();
    const bool yksiMuutos = m_varasto == &varasto && m_rakennettu == today && varasto.muutoksia() == m_muutoksia + 1 && muuttuneet.has_value();
    m_varasto = &varasto;
    m_muutoksia = varasto.muutoksia();
    m_rakennettu = today;

    const auto keyOf = [](const QDate &d) {
        return *avainLukuna(paivaAvain(platform::Date(d)));
    };
    const quint32 yesterdayKey = keyOf(today.addDays(-1));
    const quint32 todayKey = keyOf(today);
    const quint32 tomorrowKey = keyOf(today.addDays(1));
    const qint64 endOfTomorrow = platform::Date(today.addDays(2)).totalSeconds();

    // Forget reminders whose windows have closed.
    const qint64 nowUtc = nowDateTime.toSecsSinceEpoch();
    for (auto it = m_annetut.begin(); it != m_annetut.end();) {
        it = it.value() <= nowUtc ? m_annetut.erase(it) : std::next(it);
    }

    m_tapahtumat.clear();
    const QList<QStringView> records = varasto.tietueetValilta(yesterdayKey, 99999999);
    // A whole build keeps only what it meets; after one change the known records are updated
    // in place (one removed leaves its entry until the next whole build, harmlessly).
    QHash<quint32, Aikaisin> uudet;
    if (!yksiMuutos) {
        uudet.reserve(records.size());
    }
    QHash<quint32, Aikaisin> &aikaisimmat = yksiMuutos ? m_aikaisimmat : uudet;
    for (const QStringView line : records) {
        const quint32 key = avainLukuna(line.first(std::min<qsizetype>(8, line.size()))).value_or(0);
        const bool todayOrTomorrow = key == todayKey || key == tomorrowKey;
        // A later record unchanged since the last build, none of whose alarms comes before the
        // end of tomorrow, gives none now either.
        if (!todayOrTomorrow) {
            const auto loytyi = m_aikaisimmat.constFind(key);
            if (loytyi != m_aikaisimmat.cend() && loytyi->hetki >= endOfTomorrow) {
                const bool ennallaan = yksiMuutos ? !std::binary_search(muuttuneet->cbegin(), muuttuneet->cend(), key)
                                                  : loytyi->pituus == line.size() && loytyi->tiiviste == qHash(line);
                if (ennallaan) {
                    if (!yksiMuutos) {
                        uudet.insert(key, *loytyi);
                    }
                    continue;
                }
            }
        }
        qint64 earliest = std::numeric_limits<qint64>::max();
        if (line.contains(kenttaErotin)) {
            earliest = lisaaHalytykset(line, todayOrTomorrow, endOfTomorrow, nowDateTime);
        }
        aikaisimmat.insert(key, Aikaisin {line.size(), qHash(line), earliest});
    }
    if (!yksiMuutos) {
        m_aikaisimmat = std::move(uudet);
    }
}

qint64 Halytykset::lisaaHalytykset(QStringView line, bool todayOrTomorrow, qint64 endOfTomorrow, const QDateTime &now)
{
    if (!todayOrTomorrow) {
        if (const std::optional<qint64> aikaisin = aikaisinKunMikaanEiErapaivana(line, endOfTomorrow, now)) {
            return *aikaisin;
        }
    }
    qint64 earliest = std::numeric_limits<qint64>::max();
    const PaivaTietue record = PaivaTietue::purettu(line);
    for (const TapahtumaMerkinta &entry : record.tapahtumat) {
        if (!entry.muistutusPaalla()) {
            continue;
        }
        KalenteriAlarmLuokka alarm;
        alarm.summarySyote = entry.teksti;
        alarm.kuvausSyote = entry.kuvaus;
        alarm.Aloitusaika = entry.alkuaika;
        alarm.AsetaHalytysAika(record.avain, entry.alkuaika, entry.etukateen);
        alarm.Kestoaika = entry.kesto;
        alarm.AaniHalytysPaalla = entry.aaniPaalla();
        alarm.tunniste = entry.tunniste.section(variErotin, 0, 0);
        if (alarm.HalytysAika) {
            earliest = std::min(earliest, alarm.HalytysAika->totalSeconds());
        }

        if (!todayOrTomorrow) {
            const bool dueBeforeNextBuild = alarm.HalytysAika && alarm.HalytysAika->totalSeconds() < endOfTomorrow && !alarm.umpeutunut(now);
            if (!dueBeforeNextBuild) {
                continue;
            }
        }
        if (m_annetut.contains(muistiavain(alarm))) {
            alarm.HalytysTehty = 1;
        }
        m_tapahtumat.append(alarm);
    }
    return earliest;
}

void Halytykset::laskeHalytysHetki(const Tapahtumavarasto &varasto, const KalenteriAlarmLuokka::Toimitus &toimitus)
{
    if (platform::clock::now().date() != m_rakennettu) {
        TeeHalytysTapahtumat(varasto);
    }
    // By index and bounded by the current size: a delivery may change the store and so rebuild
    // the list; the alarm is remembered as given before it is delivered.
    for (qsizetype i = 0; i < m_tapahtumat.size(); ++i) {
        KalenteriAlarmLuokka &alarm = m_tapahtumat[i];
        if (!alarm.onAika()) {
            continue;
        }
        m_annetut.insert(muistiavain(alarm), *alarm.viimeinenHetki());
        kirjoitaMuisti();
        alarm.TeeHalytys(toimitus);
    }
}

} // namespace store
