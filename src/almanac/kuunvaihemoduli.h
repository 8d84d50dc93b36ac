#pragma once

#include <QHash>
#include <QString>

namespace platform
{
class Date;
}

// The days of the Moon's four principal phases from 5 January 1901 to 31 December 2100 in
// Finnish local time, looked up by day. Codes: "1" new moon, "2" first quarter, "3" full moon,
// "4" last quarter.
namespace KuunVaiheModuli
{

// Builds the dictionary of the 9895 phase days (replacing any earlier one). The look-ups below
// do not need it: they work out each year when it is first asked for.
void TeeKuunVaiheDic();

// The dictionary: SQL date text (YYYY-MM-DD) to code text; built on first use if needed.
[[nodiscard]] const QHash<QString, QString> &KuunVaiheetDic();

// The phase code of the day given as an SQL date text, or the empty text (also for any other
// date form and for days outside 1901…2100).
[[nodiscard]] QString PalautaKuunVaihe(QStringView sqlPaiva);
// The same for the date's calendar day.
[[nodiscard]] QString PalautaKuunVaihe(const platform::Date &paiva);

// The number with its digits grouped by threes with the user's thousands separator; a no-break
// space as separator becomes a thin space (U+2009).
[[nodiscard]] QString PalautaLukuTuhatErottimin(qint64 luku);

} // namespace KuunVaiheModuli
