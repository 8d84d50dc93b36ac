#pragma once

#include <QList>
#include <QTimeZone>

// A zone's offset from UTC at a moment, as QDateTime gives it, found once for each stretch
// between two of the zone's changes: an import moves tens of thousands of moments into the
// store's zone, nearly all of them within a few dozen such stretches.
class Vyohykejaksot
{
public:
    explicit Vyohykejaksot(const QTimeZone &vyohyke);

    // The offset in seconds (local = UTC + offset) at `utc` seconds from the epoch.
    [[nodiscard]] int siirtyma(qint64 utc);

private:
    struct Jakso {
        qint64 alku; // the first second of the offset
        qint64 loppu; // the first second after it
        int siirtyma;
    };

    QTimeZone m_vyohyke;
    // Disjoint, by their starts.
    QList<Jakso> m_jaksot;
    qsizetype m_viimeisin = -1;
};
