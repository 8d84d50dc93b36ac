#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <optional>

// The search over the open memo files by up to five fields: subject, date, category, priority
// and text, in that order. A field is filled when its text is not empty (spaces count).
namespace kenttahaku
{

inline constexpr int kenttia = 5;
using Kentat = std::array<QString, kenttia>;

// One statement for every file: the LIKE conditions of the filled fields joined by AND, each
// pattern bound as "%text%" with apostrophes in their stored form (so % and _ keep their LIKE
// meaning). A date field that reads as a date matches records entered or changed that day;
// one that does not adds nothing. None when no condition was made.
struct Kysely {
    QString lause;
    QVariantList arvot;
};
[[nodiscard]] std::optional<Kysely> kysely(const Kentat &kentat);

// A hit: the record's ID and shown cells, and the index of its file in the searched list.
struct Osuma {
    QString id;
    QString otsikko;
    QString paiva;
    QString kategoria;
    QString prioriteetti;
    int tiedosto = 0;
    // The record's mark (MuistioTietue::kirjattu).
    QVariant kirjattu;

    friend bool operator==(const Osuma &, const Osuma &) = default;
};

// The hits of every file in file order, within a file in the order the database gives them. A
// file that cannot be read adds no hits and the search goes on.
[[nodiscard]] QList<Osuma> hae(const QStringList &tiedostot, const Kentat &kentat);

} // namespace kenttahaku
