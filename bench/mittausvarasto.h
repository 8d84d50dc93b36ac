#pragma once

#include <QDate>
#include <QString>

// A store of `n` day records on consecutive days from 1990, each with a message and one event,
// for the import benchmarks to import into.
inline QString mittausvarasto(int n)
{
    using namespace Qt::StringLiterals;
    QString teksti;
    QDate paiva(1990, 1, 1);
    for (int i = 0; i < n; ++i, paiva = paiva.addDays(1)) {
        teksti += paiva.toString(u"yyyyMMdd"_s) + u"¶Päivän viesti ¶08:00†Kokous†1†0†15†PT1H†id"_s + QString::number(i) + u"†muistio\n"_s;
    }
    return teksti;
}
