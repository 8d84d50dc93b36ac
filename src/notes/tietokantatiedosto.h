#pragma once

#include "state/tarvolakyselyt.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

// What became of a change to a row read earlier, found by its key and a mark of that row.
enum class Kirjoitus {
    Tehty,
    // Not written; the database helpers have told why.
    EiTehty,
    // No row has that key and mark: the row read is gone, or its key is another row's now (SQLite
    // gives a deleted row's ID to the next one). Nothing was written or told.
    Poissa,
    // The row read is there, but its text is no longer the one read: another window or program
    // stored one since, or, where rows share a key (a diary's day), gave the key another row that
    // comes before it and is read for the key now. Nothing was written or told.
    Muuttunut,
};

// The texts of a row as read (its styled and its plain text), each as its digest
// (tarvolaKyselyt::tiiviste): with the row's key, the mark by which a write of the text finds the
// row still holding the text read, so that it writes over no text stored since.
struct LuettuTeksti {
    QByteArray tekstisisalto;
    QByteArray pelkkateksti;

    // The texts as a write stores them.
    [[nodiscard]] static LuettuTeksti kirjoitettu(const QString &tekstisisalto, const QString &pelkkateksti);
    // The statement's columns that read the mark, and its condition that the row still holds it,
    // taking its two values (arvot()).
    [[nodiscard]] static QString sarakkeet();
    [[nodiscard]] static QString ehto();
    [[nodiscard]] QVariantList arvot() const;

    friend bool operator==(const LuettuTeksti &, const LuettuTeksti &) = default;
};

// A database file of the notes (memo or diary file): every call opens its own connection through
// tarvolaKyselyt and binds every value. Without a file a call returns false or none, silently; a
// file that went away after it was taken is told by tarvolaKyselyt, once, as any file it cannot
// open.
class Tietokantatiedosto
{
public:
    explicit Tietokantatiedosto(const QString &tiedosto = {});

    // The file when it exists; empty otherwise.
    [[nodiscard]] QString tiedosto() const;
    // The file taken, also when it is no longer there; empty when none was taken.
    [[nodiscard]] QString asetettuTiedosto() const;
    // Takes a file only when it exists; otherwise keeps the one it has.
    void asetaTiedosto(const QString &tiedosto);

    // `kirjoitettiin`, when given, receives whether a change done wrote to the file
    // (tarvolaKyselyt::tarv_lisaaTietokantaan_haku).
    bool suorita(const QString &lause, const QVariantList &arvot, qint64 *lisattyId = nullptr, bool *kirjoitettiin = nullptr) const;
    // Runs a change of rows read earlier, its WHERE naming their key and mark; a change that
    // reached no row is Muuttunut when `avaimella` (a SELECT of the row by its key alone, with
    // `avainarvot`) still finds it, else Poissa.
    [[nodiscard]] Kirjoitus muutaLuettua(const QString &lause,
        const QVariantList &arvot,
        const QString &avaimella = {},
        const QVariantList &avainarvot = {},
        bool *kirjoitettiin = nullptr) const;
    [[nodiscard]] std::optional<tarvolaKyselyt::Tietuejoukko> kysy(const QString &lause, const QVariantList &arvot = {}) const;
    // The same query once for each of `arvojoukot`, over one connection
    // (tarvolaKyselyt::tarv_kysyTietokannastaMonesti_haku).
    [[nodiscard]] std::optional<std::vector<std::optional<tarvolaKyselyt::Tietuejoukko>>> kysyMonesti(
        const QString &lause, const std::vector<QVariantList> &arvojoukot) const;
    // The same rows, each handed over as it is read (tarvolaKyselyt::tarv_kayTietokannasta_haku);
    // false where kysy gives none.
    [[nodiscard]] bool kay(const QString &lause, const QVariantList &arvot, const std::function<void(const tarvolaKyselyt::Rivi &)> &kullekin) const;

private:
    QString m_tiedosto;
};
