/*
 * Answers a moment's UTC offset from a sorted cache of stretches and asks the zone only on a miss.
 * A lookup tries the stretch hit last, then a binary search, then the zone, whose answer is stored
 * at the place the search found. Lookups change the cache, so threads sharing one object need a
 * lock.
 */
#include "vyohykejaksot_p.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

Vyohykejaksot::Vyohykejaksot(const QTimeZone &vyohyke)
    : m_vyohyke(vyohyke)
{
}

int Vyohykejaksot::siirtyma(qint64 utc)
{
    const auto sisalla = [utc](const Jakso &j) {
        return j.alku <= utc && utc < j.loppu;
    };
    if (m_viimeisin >= 0 && sisalla(m_jaksot.at(m_viimeisin))) {
        return m_jaksot.at(m_viimeisin).siirtyma;
    }
    // The first stretch starting after the moment; as stretches are disjoint, only the one before
    // it can hold the moment.
    const auto seuraava = std::ranges::upper_bound(m_jaksot, utc, {}, &Jakso::alku);
    if (seuraava != m_jaksot.begin() && sisalla(*(seuraava - 1))) {
        m_viimeisin = (seuraava - 1) - m_jaksot.begin();
        return m_jaksot.at(m_viimeisin).siirtyma;
    }
    const QDateTime hetki = QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc());
    const int siirtyma = m_vyohyke.offsetFromUtc(hetki);
    if (!m_vyohyke.hasTransitions()) {
        return siirtyma;
    }
    // The stretch from the last change at or before the moment to the next one after it, kept
    // only when the zone gives the same offset at both of its ends.
    const QTimeZone::OffsetData edellinen = m_vyohyke.previousTransition(hetki.addSecs(1));
    const QTimeZone::OffsetData jalkeen = m_vyohyke.nextTransition(hetki);
    const qint64 alku = edellinen.atUtc.isValid() ? edellinen.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 loppu = jalkeen.atUtc.isValid() ? jalkeen.atUtc.toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const auto siirtymaHetkella = [this](qint64 s) {
        return m_vyohyke.offsetFromUtc(QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()));
    };
    // The end second already belongs to the next offset, so the last second inside, loppu - 1, is
    // checked.
    const bool ehja = alku <= utc && utc < loppu && (edellinen.atUtc.isValid() ? siirtymaHetkella(alku) == siirtyma : true)
        && (jalkeen.atUtc.isValid() ? siirtymaHetkella(loppu - 1) == siirtyma : true);
    // An overlapping stretch is answered but not kept: storing it would break the order the binary
    // search relies on.
    if (!ehja || (seuraava != m_jaksot.end() && seuraava->alku < loppu) || (seuraava != m_jaksot.begin() && (seuraava - 1)->loppu > alku)) {
        return siirtyma;
    }
    m_viimeisin = seuraava - m_jaksot.begin();
    m_jaksot.insert(m_viimeisin, Jakso {alku, loppu, siirtyma});
    return siirtyma;
}
