#pragma once

#include "platform/date.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The launch window's rules without widgets: the fields' ranges, the moment the fields give, the
// weekday beside the date, the date presets and the names of a row's menu commands.
namespace ajastusikkuna
{

// The six date and time fields.
enum class Kentta { Paiva, Kuukausi, Vuosi, Tunti, Minuutti, Sekunti };

// The text a field's range rule puts in place of `teksti`, or none when the text stays: above the
// upper bound the bound, below the lower bound nothing for the day and month and "0" for the time.
[[nodiscard]] std::optional<QString> rajattu(Kentta kentta, const QString &teksti);
// The values a field's context menu offers, in order; the year from `vuosi` to `vuosi` + 10.
[[nodiscard]] QStringList valikonArvot(Kentta kentta, int vuosi);

// The moment of the fields. An empty date field takes today's day, month or year; an empty time
// field counts as 0. The three date fields make one date, a day beyond the month's end carrying into the next month.
[[nodiscard]] platform::Date hetki(const QString &vuosi,
    const QString &kuukausi,
    const QString &paiva,
    const QString &tunti,
    const QString &minuutti,
    const QString &sekunti,
    const platform::Date &nyt);

// The weekday word of the date in the fields while weekly repeat is ticked, from the words
// "Ei Su Ma …" (position 1 Sunday); empty when not weekly, for a year outside 2020 to 9998 or a
// month or day out of range.
[[nodiscard]] QString viikonpaiva(bool viikoittain, const QString &vuosi, const QString &kuukausi, const QString &paiva, const QString &sanat);

// The date that preset row `rivi` sets, from today: 2 tomorrow, 3 the day after, 5 to 11 the next
// Monday to Sunday (Monday to Saturday 2 to 8 days ahead, Sunday 1 to 7), any other row today.
[[nodiscard]] platform::Date esiasetus(int rivi, const platform::Date &tanaan);

// The name of a row in its menu commands, from its program and document cells and the two
// placeholders that stand for an empty cell.
[[nodiscard]] QString rivinNimi(const QString &ohjelma, const QString &dokumentti, const QString &eiOhjelmaa, const QString &eiDokumenttia);

// What the window's fields hold: the six date and time texts, the program and the document or
// web address, and the launch type of the repeat boxes. The fields hold something new when this
// differs from what they held as they last stood for an item, shown or stored, or were reset.
struct Kentat {
    std::array<QString, 8> tekstit;
    qint64 avaustyyppi = 0;
    friend bool operator==(const Kentat &, const Kentat &) = default;
};

// The launch type of the repeat boxes: the first ticked of daily, weekly, monthly, working days.
[[nodiscard]] qint64 avaustyyppi(bool paivittain, bool viikoittain, bool kuukausittain, bool arkisin);

} // namespace ajastusikkuna
