#pragma once

#include "tools/sarjaajastus.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class App;

// The saved series of the series-timer database: one row per save, the name in Base64 of its
// UTF-8, the steps as the series text. Failures are told by the database helpers.
namespace sarjaajastintietokanta
{

// A series is found again by its ID and its name as stored: SQLite gives a deleted row's ID to
// the next series saved.
struct Tallennettu {
    qint64 id = 0;
    QString nimi;
    // The name as the row holds it.
    QVariant tallennettuNimi;
};

// Adds a row: its ID; none when nothing was stored.
[[nodiscard]] std::optional<qint64> tallenna(App &app, const QString &nimi, const QList<sarjaajastus::Askel> &askeleet);
// The saved series in the order saved.
[[nodiscard]] QList<Tallennettu> sarjat(App &app);
struct Avattu {
    qint64 id = 0;
    QString nimi;
    QList<sarjaajastus::Askel> askeleet;
};
// The series of the row as listed; none when it is gone or unreadable.
[[nodiscard]] std::optional<Avattu> avaa(App &app, const Tallennettu &sarja);
// Deletes the row as listed; one gone already counts as deleted, and another series given its ID
// stays.
bool poista(App &app, const Tallennettu &sarja);

} // namespace sarjaajastintietokanta
