#include "tietokantatiedosto.h"

#include <QFileInfo>

Tietokantatiedosto::Tietokantatiedosto(const QString &tiedosto)
{
    asetaTiedosto(tiedosto);
}

QString Tietokantatiedosto::tiedosto() const
{
    return !m_tiedosto.isEmpty() && QFileInfo::exists(m_tiedosto) ? m_tiedosto : QString();
}

void Tietokantatiedosto::asetaTiedosto(const QString &tiedosto)
{
    if (!tiedosto.isEmpty() && QFileInfo::exists(tiedosto)) {
        m_tiedosto = tiedosto;
    }
}

bool Tietokantatiedosto::suorita(const QString &lause, const QVariantList &arvot, qint64 *lisattyId) const
{
    const QString polku = tiedosto();
    if (polku.isEmpty()) {
        return false;
    }
    return tarvolaKyselyt::tarv_lisaaTietokantaan_haku(lause, arvot, polku, lisattyId);
}

std::optional<tarvolaKyselyt::Tietuejoukko> Tietokantatiedosto::kysy(const QString &lause, const QVariantList &arvot) const
{
    const QString polku = tiedosto();
    if (polku.isEmpty()) {
        return std::nullopt;
    }
    return tarvolaKyselyt::tarv_kysyTietokannasta_haku(lause, arvot, polku);
}
