/*
 * Picks the window code for a due picture, or 0, from its arguments alone. tehtava maps the
 * calendar with ikkunakoodi, returns that code at once when forced or when the stored moment does
 * not parse, and otherwise lets erapaiva decide.
 */
#include "tyopoytaaikataulu.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace
{

QDate viikonMaanantai(const QDate &paiva)
{
    // Qt counts Monday as 1 and Sunday as 7, so a Wednesday goes back 2 days.
    return paiva.addDays(1 - paiva.dayOfWeek());
}

// Calendar units count, not elapsed time: for daily, 23:59 and 00:01 the next day already differ.
bool erapaiva(qint64 taajuus, const QDateTime &viimeksi, const QDateTime &nyt)
{
    const QDate a = viimeksi.date();
    const QDate b = nyt.date();
    switch (taajuus) {
    case 1:
        return a != b;
    case 2:
        return viikonMaanantai(a) != viikonMaanantai(b);
    case 3:
        return a.month() != b.month() || a.year() != b.year();
    case 4:
        return a != b || viimeksi.time().hour() != nyt.time().hour();
    default:
        return false;
    }
}

} // namespace

namespace tyopoytaaikataulu
{

int ikkunakoodi(qint64 kalenteri)
{
    switch (kalenteri) {
    case 1:
        return 1;
    case 2:
        return 20;
    case 3:
        return 21;
    case 4:
        return 3;
    case 5:
        return 7;
    default:
        return 0;
    }
}

int tehtava(qint64 kalenteri, qint64 taajuus, const QString &tehtyViimeksi, const QDateTime &nyt, bool pakota)
{
    if (kalenteri <= 0 || taajuus <= 0) {
        return 0;
    }
    const int koodi = ikkunakoodi(kalenteri);
    if (pakota) {
        return koodi;
    }
    const QDateTime viimeksi = QDateTime::fromString(tehtyViimeksi.trimmed(), u"yyyy-MM-dd HH:mm:ss"_s);
    if (!viimeksi.isValid()) {
        return koodi;
    }
    return erapaiva(taajuus, viimeksi, nyt) ? koodi : 0;
}

} // namespace tyopoytaaikataulu
