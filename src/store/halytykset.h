#pragma once

#include "store/kalenterialarmluokka.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace store
{

class Tapahtumavarasto;

// The alarm list: one alarm for each event entry with its reminder on that is dated today or
// tomorrow, and for any other entry whose alarm moment falls before the end of tomorrow while its
// firing window is still open (yesterday's late events, long lead times).
//
// Rebuild it after every change of the store (App connects Tapahtumavarasto::muuttui); a rebuild
// reads again only the records that changed or may fall due before the end of tomorrow (after a
// single change whose dates the store names, without comparing the other records). The check
// rebuilds it by itself when the date has changed since the last build, so a program left running
// for days always holds today's and tomorrow's alarms. A reminder once given is remembered by its
// event identifier (or text) and moment, so no rebuild gives it again.
class Halytykset
{
public:
    Halytykset() = default;
    ~Halytykset();
    Halytykset(const Halytykset &) = delete;
    Halytykset &operator=(const Halytykset &) = delete;

    [[nodiscard]] const QList<KalenteriAlarmLuokka> &tapahtumat() const;

    // Empties the list and fills it from the store, by the clock's current date.
    void TeeHalytysTapahtumat(const Tapahtumavarasto &varasto);

    // Keeps the reminders given in a file (Halytykset::muistinNimi() in the support folder), so
    // that a reminder given before a quit is not given again after a start within its window:
    // reads the file's reminders whose windows are still open, and from then on writes the file
    // again after every reminder given. A file that cannot be read or is damaged remembers none.
    void muistaAnnetut(const QString &tiedosto);
    [[nodiscard]] static QString muistinNimi();

    // The alarm check, once a second while alarms are on: asks every alarm in list order
    // whether its moment has come, giving its reminder through `toimitus`.
    void laskeHalytysHetki(const Tapahtumavarasto &varasto, const KalenteriAlarmLuokka::Toimitus &toimitus);

private:
    [[nodiscard]] static QString muistiavain(const KalenteriAlarmLuokka &halytys);
    void kirjoitaMuisti() const;
    // Adds the record's alarms that belong in the list; returns the earliest alarm moment of all
    // its entries with a reminder.
    qint64 lisaaHalytykset(QStringView line, bool todayOrTomorrow, qint64 endOfTomorrow, const QDateTime &now);

    // What a rebuild knows of a later record without reading it again: its text's length and
    // hash, and the earliest alarm moment of its entries (in seconds since 1904; none: the largest).
    struct Aikaisin {
        qsizetype pituus = 0;
        size_t tiiviste = 0;
        qint64 hetki = 0;
    };

    QList<KalenteriAlarmLuokka> m_tapahtumat;
    QHash<quint32, Aikaisin> m_aikaisimmat;
    // The store and its change count at the last build.
    const Tapahtumavarasto *m_varasto = nullptr;
    quint64 m_muutoksia = 0;
    // Reminders given: key → the end of their firing window in seconds since 1970 UTC.
    QHash<QString, qint64> m_annetut;
    QString m_muisti; // the file that keeps them; empty: none
    QDate m_rakennettu;
};

} // namespace store
