#pragma once

#include <QString>

class QDateTime;

// When the automatic desktop picture is due, and from which window: the user's choice of
// calendar (1 planner, 2 week view, 3 week calendar's month view, 4 year calendar, 5 wall
// calendar) and frequency (1 daily, 2 weekly, 3 monthly, 4 hourly) against the stored moment of
// the last picture, compared by calendar fields in local time.
namespace tyopoytaaikataulu
{

// The window code of a calendar choice: 1 planner, 20 week view, 21 month view, 3 year calendar,
// 7 wall calendar; 0 for any other choice.
[[nodiscard]] int ikkunakoodi(qint64 kalenteri);

// The window code to make a picture from now, or 0 when none is due. Nothing is due without a
// calendar or a frequency, also when forced; a stored moment that is no date-time ("" included)
// counts as no picture yet.
[[nodiscard]] int tehtava(qint64 kalenteri, qint64 taajuus, const QString &tehtyViimeksi, const QDateTime &nyt, bool pakota);

} // namespace tyopoytaaikataulu
