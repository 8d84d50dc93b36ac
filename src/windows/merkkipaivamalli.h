#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the recurring-day window (merkkipaivat) without widgets: its rows from the stored
// records, the last day of a month, the day field's key filter, its arrows and month bound, and
// the reading of a clicked day's date text.
namespace merkkipaivamalli
{

// One row: the month and the day as the list shows them (two digits), and the text.
struct Rivi {
    QString kuukausi;
    QString paiva;
    QString teksti;
    bool operator==(const Rivi &) const = default;
};

// The row of a store record: characters 1-2, 3-4, and the text after the first TAB up to a
// second one (empty without TAB).
[[nodiscard]] Rivi rivi(QStringView tietue);
// The rows of the store's records (joined by CR). Empty records give no row.
[[nodiscard]] QList<Rivi> rivit(QStringView tietueet);

// Whether the fields make an entry the list lacks, as the add would form it from the month, the
// day field's value and the text: one with a text, which no row has with that month and day.
[[nodiscard]] bool puuttuvaMerkinta(int kuukausi, QStringView paiva, QStringView teksti, const QList<Rivi> &rivit);

// The last day of a month, 29 for February (entries carry no year), 31 for any month outside 1-12.
[[nodiscard]] int suurinpaiva(int kuukausi);

// The whole-number part of a text's leading number; 0 for none.
[[nodiscard]] int arvo(QStringView teksti);

// Whether a digit typed into the day field passes: the field's text as the digit leaves it, put
// in place of the `valittu` characters from `kohta` (the selection, or the caret with none), must
// not exceed the month's last day. So a selected day is typed over. Other characters are the
// caller's (editing and navigation keys pass, everything else is refused).
[[nodiscard]] bool numeroKelpaa(QStringView kentta, qsizetype kohta, qsizetype valittu, QChar numero, int kuukausi);

// The day text after the up or down arrow; no value leaves the field as it is. The up arrow
// stops at the month's last day, the down arrow at 1; neither wraps.
[[nodiscard]] std::optional<QString> ylos(QStringView paiva, int kuukausi);
[[nodiscard]] std::optional<QString> alas(QStringView paiva);
// The day text after a change of month: a day beyond the month's end becomes its last day.
[[nodiscard]] std::optional<QString> kuukaudenRaja(QStringView paiva, int kuukausi);

// The day and the month of a D.M.YYYY text (exactly three fields; the year is not used); none
// when the text is empty, has another number of fields or gives a day or month below 1.
struct PaivaJaKuukausi {
    int paiva = 0;
    int kuukausi = 0;
};
[[nodiscard]] std::optional<PaivaJaKuukausi> etsittyPaiva(QStringView paivaTeksti);

} // namespace merkkipaivamalli
