#pragma once

#include <QString>

namespace store
{

// Today's event summary of a day record (or of its entries part alone): one line per entry whose
// reminder flag is exactly "1" and whose start, placed on today's date, is still ahead of the
// clock. A line holds, joined by TAB: the alarm time (the clock's time the lead's real minutes
// before the start, in the locale's short time form, or the start as stored when there is no
// lead), "2" when the sound flag is exactly "1" else "1", the start as stored and the event
// text. Lines are joined by LF.
[[nodiscard]] QString pistaTamanPaivanTapahtumatiedot(QStringView tietue);

} // namespace store
