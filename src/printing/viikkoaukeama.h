#pragma once

#include "almanac/juhlapaivasaannot.h"
#include "printing/tulostusmitat.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class App;
class QPainter;

namespace platform
{
class Date;
}

// A month of an A5 paper planner: a month page (goals, tasks, notes), then the weeks of the
// month as spreads of a left page (Monday to Thursday) and a right page (Friday to Sunday, notes),
// and a closing left page when the month's last week ended with a right page. Each day box
// carries the day's events from the month-events table, or the user's field texts, and the
// rows of the daily-achievement field.
namespace viikkoaukeama
{

using Mitat = Tulostusmitat;

// The day texts of a month and its neighbouring days, by calendar month (1–12) and day (1–31);
// row 0 and column 0 stay empty.
using Tapahtumataulu = juhlapaivasaannot::PaivaTaulu<QString>;

// Fills the table afresh with the 48 day texts from 6 days before the month's 1st, as the month
// lists show them (past entries as App::naytaVanhatMerkinnatKKlistassa says).
void merkitsePaivittaistapahtumat(Tapahtumataulu &taulu, const App &app, int kuukausi, int vuosi);

// The length of the month before the date's month.
[[nodiscard]] int EdellisenKuunViimeinenPaiva(const platform::Date &paiva);

// The day-of-month numbers, Monday first, of the week that holds the month's 1st: the previous
// month's last days before it.
[[nodiscard]] std::array<int, 7> ensimmaisenViikonPaivat(int kuukausi, int vuosi);
// The week after one whose Sunday is `sunnuntai`, in a month of `pituus` days; a day past the
// month's end starts again from 1 and sets `seuraavaKuu`.
[[nodiscard]] std::array<int, 7> seuraavanViikonPaivat(int sunnuntai, int pituus, bool &seuraavaKuu);

// VasenLopussa is the left page of the last two sides of an A4 run: its foot names the next
// month too once its Monday lies past the month's first half.
enum class Sivulaji { Kuukausi, VasenEnsimmainen, OikeaEnsimmainen, VasenSeuraava, OikeaSeuraava, Sulkeva, VasenLopussa };
struct Sivu {
    Sivulaji laji = Sivulaji::Kuukausi;
    std::array<int, 7> paivat {}; // Monday first; empty for the month page
    bool seuraavaKuu = false; // every day of the week lies in the next month
    friend bool operator==(const Sivu &, const Sivu &) = default;
};
// The pages of the month in print order: 10 or 12.
[[nodiscard]] QList<Sivu> sivujarjestys(int kuukausi, int vuosi);

// The month (1–12) whose events a day box of the page shows for weekday `indeksi` (0 Monday),
// 0 for none: days of a neighbouring year get no events.
[[nodiscard]] int tapahtumienKuukausi(const Sivu &sivu, int indeksi, int kuukausi);

// The spread's line colour; an index outside 0 to 7 counts as 0.
[[nodiscard]] QColor viivanVari(qint64 valinta);

struct Saavutus {
    QString Aktiviteetti; // a picture character
    QString Laatu; // a unit word
};

// What the pages print besides the calendar: read from the window at print time.
struct Sisalto {
    const Tapahtumataulu *paivittaisTapahtumat = nullptr;
    bool tulostaTapahtumat = false;
    QStringList kenttaTekstit; // replace the events in every box
    QList<Saavutus> Saavutukset; // the achievement rows of every box
    qint64 variValinta = 0;
};

// The values every page of a run shares.
struct Piirto {
    Mitat m;
    QColor viiva;
    int kuukausi = 1;
    int vuosi = 2000;
    QStringList kuukaudet; // twelve, January first
    QStringList viikonpaivat; // seven, Monday first, three letters each
    [[nodiscard]] QString kuukaudenNimi(int kk) const;
};
[[nodiscard]] Piirto piirtoasetukset(const Mitat &m, const platform::Date &paiva, qint64 variValinta);

// One day box's events or field texts and achievement rows, from its origin (device units, the
// baseline of row 0) down seven rows of 18.5172 points; the painter is left as it was. Gives its
// text size in points, none when it prints neither texts, events nor achievement rows.
std::optional<double> TulostaTapahtuma(QPainter &g, const Sisalto &sisalto, int kuukausi, int paiva, double x, double y, double sx, double sy);

// The pages, each on the page it finds; `siirto` moves the page right by that many points (the
// slot of an A5 page on a larger sheet).
void piirraKuukausisivu(QPainter &g, const Piirto &p, double siirto = 0);
void piirraVasenSivu(QPainter &g, const Piirto &p, const Sisalto &sisalto, const Sivu &sivu, double siirto = 0);
void piirraOikeaSivu(QPainter &g, const Piirto &p, const Sisalto &sisalto, const Sivu &sivu, double siirto = 0);
void piirraSivu(QPainter &g, const Piirto &p, const Sisalto &sisalto, const Sivu &sivu, double siirto = 0);

// The day numbers of week n (2 to 6) of an A4 run whose first week ends on Sunday the `b`th, in a
// month of `L` days: b + 7n − 13 + i for weekday i (0 Monday), less L when above L.
[[nodiscard]] std::array<int, 7> A4viikonPaivat(int b, int n, int L);

// One side of an A4 sheet: two A5 pages, the second 420 points to the right.
struct Arkinpuoli {
    Sivu vasen;
    Sivu oikea;
    friend bool operator==(const Arkinpuoli &, const Arkinpuoli &) = default;
};
// The six sides of the month on three two-sided A4 sheets, in print order. Cut in half, the
// sheets give six A5 leaves: the month page first, then each week's left and right pages facing;
// week 6's right page is left out.
[[nodiscard]] QList<Arkinpuoli> A4arkinPuolet(int kuukausi, int vuosi);

// The whole month of the date on six A4 sides, `uusiSivu` between them.
void Printtaa4sivuaA4arkille(QPainter &g, const Mitat &m, const platform::Date &paiva, const Sisalto &sisalto, const std::function<void()> &uusiSivu);

// The whole month of the date, one page after another, `uusiSivu` between them.
void ValitseOikeaSivupohja(QPainter &g, const Mitat &m, const platform::Date &paiva, const Sisalto &sisalto, const std::function<void()> &uusiSivu);

} // namespace viikkoaukeama
