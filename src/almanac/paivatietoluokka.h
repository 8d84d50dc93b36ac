#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// One fixed-date day of the almanac (a public holiday, a flag day, an observance or an election
// day), valid in a range of years. The fixed-date holiday list and the election-day list are
// built from holiday rows at start-up and only read afterwards.
//
// A holiday row is five TAB-separated fields: day MMDD, name, type, first year, last year. The
// type sets `Liputuspaiva` when it contains the catalog's flag-day mark (globaalitTermit.L, "L")
// and `Pyhapaiva` when it contains its holiday mark (globaalitTermit.Pyhapaiva, "P"); an empty
// or non-numeric year field is 0, an open end. A table of rows joins them with a line feed.
class paivatietoluokka
{
public:
    // The separator of the rows of a holiday table.
    static constexpr char16_t rivinvaihto = u'\n';

    // The day as MMDD ("0318" is 18 March), as the table gives it; readers check its form.
    QString PaivaKKPP;
    // The name, already in the user's language.
    QString Nimi;
    bool Pyhapaiva = false;
    bool Liputuspaiva = false;
    // First and last year in which the record applies, inclusive; 0 or below leaves that end open.
    qint64 Alkuvuosi = 0;
    qint64 Loppuvuosi = 0;

    // Whether the record applies in the year (the year only, not whether the day exists in it).
    [[nodiscard]] bool onkoValidivuosi(qint64 vuosi) const;

    // The record of one holiday row; no record for a row of fewer than five fields (fields after
    // the fifth are ignored).
    [[nodiscard]] static std::optional<paivatietoluokka> rivista(QStringView rivi);
    // Applies the row rule to every row of a table in order, appending to `kohde`.
    static void lisaaRivit(QStringView taulukko, QList<paivatietoluokka> &kohde);

    // The month and the day read from `PaivaKKPP` (first two and last two characters), or none
    // when they are not a month 1…12 and a day 1…31: safe to index month-and-day tables with.
    [[nodiscard]] std::optional<std::pair<int, int>> kuukausiJaPaiva() const;
};
