#pragma once

#include <QDate>
#include <QString>

// The weekday finder of the name-day search without widgets: the day, month and year fields
// made one valid date from 1754 on, and the days of the day pop-up.
namespace viikonpaivahaku
{

inline constexpr int alinVuosi = 1754;

struct Kentat {
    QString paiva;
    QString kuukausi;
    QString vuosi;
};

struct Tulos {
    Kentat kentat;
    int viikonpaiva = 0; // 1 Sunday to 7 Saturday; 0 while the day field is empty (nothing changes)
};

// With a day in the day field: an empty or impossible month and an empty year or one before
// 1754 are taken from today, and a day past the month's end becomes its last day (31 April
// gives 30 April). A field whose value already is the date's keeps its text.
[[nodiscard]] Tulos teeviikonpaivannimi(const Kentat &kentat, QDate tanaan);

// The rows of the day pop-up: 31 without a month, February by the year field (today's year
// below 1754), 30 for April, June, September and November.
[[nodiscard]] int paiviaKuussa(const QString &kuukausi, const QString &vuosi, QDate tanaan);

// The arrows' step: Shift and Ctrl 50, Ctrl 10, Shift 5, else 1.
[[nodiscard]] int askel(Qt::KeyboardModifiers nappaimet);

} // namespace viikonpaivahaku
