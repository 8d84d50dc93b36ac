#pragma once

#include "platform/date.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The to-do window's small month picker without widgets: its cell size, the six weeks of a month
// from Monday, the hit test, the title texts, the colours, and the month moves of the buttons
// above it with the week numbers beside it.
//
// The grid is 7 columns by 8 rows of cells, numbered from 1 at the top left: row 1 the month and
// year, row 2 the weekday letters, rows 3 to 8 the weeks. Day cell i (0 to 41) lies in row
// i / 7 + 3, column i % 7 + 1.
namespace pienikalenteri
{

inline constexpr int paivasoluja = 42;

struct Solukoko {
    int leveys = 0; // UnitH
    int korkeus = 0; // UnitV
    friend bool operator==(const Solukoko &, const Solukoko &) = default;
};
// The cells that fit a control of the given size: (width − 1) / 7 by (height − 1) / 8, so that
// the lines at the right and bottom edges fit; negative sizes give 0.
[[nodiscard]] Solukoko solukoko(int leveys, int korkeus);
// The control's size fitted to whole cells: 7 · UnitH + 1 by 8 · UnitV + 1.
[[nodiscard]] std::pair<int, int> sovitettuKoko(Solukoko koko);

// The number colours of a day cell (ArrayTextColor) and its backgrounds (ArrayBack, before the
// selection mark adds 10).
enum class Numerovari { TamaKuukausi = 0, MuuKuukausi = 1, Tanaan = 2 };
enum class Tausta { Ei = 0, Tavallinen = 1, Viikonloppu = 2 };

struct Paivasolu {
    platform::Date paiva;
    QString paivays; // the short date text D.M.YYYY
    int numero = 0;
    Numerovari vari = Numerovari::TamaKuukausi;
    Tausta tausta = Tausta::Ei;
};
struct Lapinakyvyys {
    bool tausta = true; // BackTransparant
    bool viikonloppu = false; // BackWETransparant
};
// The 42 day cells of a month: from the Monday of the week of its first day, six weeks. Today's
// number has its own colour also in a cell of the month before or after. Saturdays and Sundays
// have the weekend's ground, as the weekend columns do; a holiday on a weekday does not.
[[nodiscard]] std::array<Paivasolu, paivasoluja> kuukausi(int vuosi, int kuukausi, const platform::Date &tanaan, Lapinakyvyys lapinakyvyys = {});

// The day cell under a point of the control, or none for the title rows and the lines at the
// right and bottom edges (and for cells of 0 pixels).
[[nodiscard]] std::optional<int> paivasoluKohdassa(int x, int y, Solukoko koko);

// The weekday letter of a column 1 to 7 in a language ("E", "N", "fi", "F", compared without
// regard to case; any other is "E").
[[nodiscard]] QString viikonpaivanKirjain(QStringView kieli, int sarake);
// The title's month name: English and French in capitals without accents, "fi" the catalog's
// name as it stands; a month outside 1 to 12 gives the empty text.
[[nodiscard]] QString kuukaudenNimi(QStringView kieli, int kuukausi);

// The whole number nearest to v / 2, an exact half going up.
[[nodiscard]] int puolet(int v);
// The baseline of a text of height h in row r.
[[nodiscard]] int perusviiva(int rivi, int tekstinKorkeus, int unitV);

struct Varit {
    QColor line, textThisMonth, backTitles, backWE, textToday, backSelected, back, textTitles, textOtherMonth;
};
// The picker's nine colours in the light or the dark appearance.
[[nodiscard]] Varit varit(bool tumma);

// The month buttons "<" (0), ">" (1) and "Θ" (2): the 15th of the month before or after the shown
// one, or of the current month.
[[nodiscard]] platform::Date siirronKohde(int painike, int naytettyVuosi, int naytettyKuukausi, const platform::Date &tanaan);
// The week numbers beside the six week rows of a month: those of its 1st, 8th, 15th, 22nd, 29th
// and 36th day, days past the month's end carrying into the next month.
[[nodiscard]] std::array<int, 6> viikkonumerot(int vuosi, int kuukausi);

} // namespace pienikalenteri
