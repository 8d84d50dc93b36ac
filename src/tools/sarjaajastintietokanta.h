#pragma once

#include "tools/sarjaajastus.h"

#include <QList>
#include <QString>

#include <optional>

class App;

// The saved series of the series-timer database: one row per save, the name in Base64 of its
// UTF-8, the steps as the series text. Failures are told by the database helpers.
namespace sarjaajastintietokanta
{

struct Tallennettu {
    qint64 id = 0;
    QString nimi;
};

// Adds a row; false when nothing was stored.
[[nodiscard]] bool tallenna(App &app, const QString &nimi, const QList<sarjaajastus::Askel> &askeleet);
// The saved series in the order saved.
[[nodiscard]] QList<Tallennettu> sarjat(App &app);
struct Avattu {
    qint64 id = 0;
    QString nimi;
    QList<sarjaajastus::Askel> askeleet;
};
[[nodiscard]] std::optional<Avattu> avaa(App &app, qint64 id);
bool poista(App &app, qint64 id);

} // namespace sarjaajastintietokanta
