/*
 * Runs SQL statements on one database file and, when a change reaches no row, finds out whether
 * the row is gone or its text has changed since it was read. The digests read through sarakkeet()
 * come back as arvot() for the condition ehto() in the WHERE of a later change, which muutaLuettua
 * runs and judges. The path is the only state kept between calls.
 */
#include "tietokantatiedosto.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

LuettuTeksti LuettuTeksti::kirjoitettu(const QString &tekstisisalto, const QString &pelkkateksti)
{
    return {.tekstisisalto = tarvolaKyselyt::tiiviste(tekstisisalto), .pelkkateksti = tarvolaKyselyt::tiiviste(pelkkateksti)};
}

QString LuettuTeksti::sarakkeet()
{
    return u"tiiviste(tekstisisalto),tiiviste(pelkkateksti)"_s;
}

QString LuettuTeksti::ehto()
{
    // The placeholders are positional: arvot() must stand among the statement's values where this
    // condition stands among its placeholders, styled text first.
    return u"tiiviste(tekstisisalto)=? AND tiiviste(pelkkateksti)=?"_s;
}

QVariantList LuettuTeksti::arvot() const
{
    return {tekstisisalto, pelkkateksti};
}

Tietokantatiedosto::Tietokantatiedosto(const QString &tiedosto)
{
    asetaTiedosto(tiedosto);
}

QString Tietokantatiedosto::tiedosto() const
{
    return !m_tiedosto.isEmpty() && QFileInfo::exists(m_tiedosto) ? m_tiedosto : QString();
}

QString Tietokantatiedosto::asetettuTiedosto() const
{
    return m_tiedosto;
}

void Tietokantatiedosto::asetaTiedosto(const QString &tiedosto)
{
    // A path refused leaves no sign for the caller except that asetettuTiedosto() still gives the
    // former one.
    if (!tiedosto.isEmpty() && QFileInfo::exists(tiedosto)) {
        m_tiedosto = tiedosto;
    }
}

bool Tietokantatiedosto::suorita(const QString &lause, const QVariantList &arvot, qint64 *lisattyId, bool *kirjoitettiin) const
{
    // Tests the path kept and not tiedosto(), which would turn a file gone since into a silent
    // false.
    if (m_tiedosto.isEmpty()) {
        return false;
    }
    return tarvolaKyselyt::tarv_lisaaTietokantaan_haku(lause, arvot, m_tiedosto, lisattyId, nullptr, kirjoitettiin);
}

Kirjoitus Tietokantatiedosto::muutaLuettua(
    const QString &lause, const QVariantList &arvot, const QString &avaimella, const QVariantList &avainarvot, bool *kirjoitettiin) const
{
    int muutettuja = 0;
    if (m_tiedosto.isEmpty() || !tarvolaKyselyt::tarv_lisaaTietokantaan_haku(lause, arvot, m_tiedosto, nullptr, &muutettuja, kirjoitettiin)) {
        return Kirjoitus::EiTehty;
    }
    if (muutettuja > 0) {
        return Kirjoitus::Tehty;
    }
    // Without a key query a changed text cannot be told from a missing row, and both give Poissa.
    if (avaimella.isEmpty()) {
        return Kirjoitus::Poissa;
    }
    const std::optional<tarvolaKyselyt::Tietuejoukko> loytyi = kysy(avaimella, avainarvot);
    // A failed query is not an empty result: it says nothing of the row, so neither Poissa nor
    // Muuttunut may be claimed.
    if (!loytyi) {
        return Kirjoitus::EiTehty;
    }
    // For example, a change with an outdated digest reaches 0 rows; if the key alone finds 1 row
    // the result is Muuttunut, if 0 rows Poissa.
    return loytyi->rivit.isEmpty() ? Kirjoitus::Poissa : Kirjoitus::Muuttunut;
}

std::optional<tarvolaKyselyt::Tietuejoukko> Tietokantatiedosto::kysy(const QString &lause, const QVariantList &arvot) const
{
    if (m_tiedosto.isEmpty()) {
        return std::nullopt;
    }
    return tarvolaKyselyt::tarv_kysyTietokannasta_haku(lause, arvot, m_tiedosto);
}

std::optional<std::vector<std::optional<tarvolaKyselyt::Tietuejoukko>>> Tietokantatiedosto::kysyMonesti(
    const QString &lause, const std::vector<QVariantList> &arvojoukot) const
{
    if (m_tiedosto.isEmpty()) {
        return std::nullopt;
    }
    return tarvolaKyselyt::tarv_kysyTietokannastaMonesti_haku(lause, arvojoukot, m_tiedosto);
}

bool Tietokantatiedosto::kay(const QString &lause, const QVariantList &arvot, const std::function<void(const tarvolaKyselyt::Rivi &)> &kullekin) const
{
    // Without a file `kullekin` is not called at all.
    if (m_tiedosto.isEmpty()) {
        return false;
    }
    return tarvolaKyselyt::tarv_kayTietokannasta_haku(lause, arvot, m_tiedosto, kullekin);
}
