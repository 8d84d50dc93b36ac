/*
 * Splits an event's identifier field into identifier and colour and joins them again, and makes
 * and compares identifiers.
 */
#include "tunniste.h"

#include "paivatietue.h"

#include <QUuid>

namespace store
{

QString tuoIDnumero(QStringView kentta, bool ilmanVaria)
{
    const QList<QStringView> parts = kentta.split(variErotin);
    QStringView identifier;
    QStringView colour;
    if (parts.size() == 2) {
        identifier = parts.at(0);
        colour = parts.at(1);
    } else if (parts.size() == 1 && kentta.size() > 8) {
        identifier = kentta;
    } else if (parts.size() == 1 && kentta.size() >= 6) {
        colour = kentta;
    }
    // An empty part before the separator counts as no identifier: "|abc" gets a new UUID and still
    // keeps "abc" as its colour.
    QString result = identifier.isEmpty() ? uusiTunniste() : identifier.toString();
    if (!ilmanVaria && !colour.isEmpty()) {
        result += variErotin + colour.toString();
    }
    return result;
}

QString uusiTunniste()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool samaTunniste(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace store
