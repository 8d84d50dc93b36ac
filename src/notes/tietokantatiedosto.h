#pragma once

#include "app/tarvolakyselyt.h"

#include <QString>
#include <QVariant>

#include <optional>

// A database file of the notes (memo or diary file): every call opens its own connection through
// tarvolaKyselyt and binds every value; a file that is gone makes a call return false or none.
class Tietokantatiedosto
{
public:
    explicit Tietokantatiedosto(const QString &tiedosto = {});

    // The file when it exists; empty otherwise.
    [[nodiscard]] QString tiedosto() const;
    // Takes a file only when it exists; otherwise keeps the one it has.
    void asetaTiedosto(const QString &tiedosto);

    bool suorita(const QString &lause, const QVariantList &arvot, qint64 *lisattyId = nullptr) const;
    [[nodiscard]] std::optional<tarvolaKyselyt::Tietuejoukko> kysy(const QString &lause, const QVariantList &arvot = {}) const;

private:
    QString m_tiedosto;
};
