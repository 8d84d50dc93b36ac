#pragma once

#include "platform/date.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// One picture placed at an hour of a day in the week calendar, as an hour grid holds it.
class PaivaTapahtumaKuva
{
public:
    // The picture with its stored mask as its transparency. Records without one are skipped.
    QImage Kuva;
    // The day, set by the import and placing; loaded pictures leave it unset (a grid holds only
    // its own day's pictures).
    std::optional<platform::Date> Paivays;
    // The hour 0 to 23, or −1 for the all-day row.
    qint64 AloitusTunti = 0;
    // The row's ID in the table kuvat of the day-picture database; 0 for none.
    qint64 KuvanTietokantaID = 0;
    // The digest of the row's stored picture text (tarvolaKyselyt::tiiviste). With the ID, the day
    // and the hour, the mark by which a change finds the row as it was read: SQLite gives a deleted
    // row's ID to the next, and another program may put another picture in the row.
    QByteArray KuvanTiiviste;
};
