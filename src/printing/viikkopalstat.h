#pragma once

#include "printing/tulostusmitat.h"
#include "printing/viikkoaukeama.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace platform
{
class Date;
}

// Planner week pages whose days stand side by side as columns: a week on two A5 pages, a week on
// one landscape A4 sheet, or every week of a month as A5 spreads on three two-sided A4 sheets.
// Each day column carries its date and weekday, frame boxes in the chosen line colour and the
// day's events in morning, afternoon and evening blocks.
namespace viikkopalstat
{

using Mitat = Tulostusmitat;
using Tapahtumataulu = viikkoaukeama::Tapahtumataulu;

// The width a text takes in the font of the page being printed.
using Mittari = std::function<double(const QString &)>;

// Breaks one paragraph into lines no wider than `leveys` (the measurer's units): at blanks, after
// a hyphen inside a word and after each slash of an http address; a line feed or the two
// characters \n force a break; a spaced hyphen becomes an en dash. A word wider than the line
// stands alone, never cut. An empty text gives no lines.
[[nodiscard]] QStringList RivitaTeksti(const QString &teksti, double leveys, const Mittari &mittaa);

// The kind of a day column: three time-of-day boxes, or a half of the shared weekend column.
enum class Sarake { Kokonainen = 0, Lauantai = 1, Sunnuntai = 2 };

enum class Lohko { Aamu, Iltapaiva, Ilta, Lauantai, Sunnuntai };
// The block an event line goes to: a weekend half takes all its lines; otherwise the hour the line
// begins with (its first two characters, 0 when they hold no number) chooses.
[[nodiscard]] Lohko lohko(const QString &rivi, Sarake sarake);

// What the columns print besides their frames: read from the window at print time.
struct Sisalto {
    const Tapahtumataulu *paivittaisTapahtumat = nullptr;
    bool tulostaTapahtumat = false;
    qint64 variValinta = 0; // the line colour's row; outside 0 to 7 counts as 0
};

// One day's events into its column at `vasen` (device units), `leveys` wide (device units).
void TulostaTapahtuma(QPainter &g, const Sisalto &sisalto, int kuukausi, int paiva, double vasen, const Mitat &m, double leveys, Sarake sarake);

// One day as a column at `vasen` (device units): heading, frame boxes, events. With
// `yhdistettyViikonloppu` the column is 112.8 points wide and Saturday and Sunday share it.
void PJ_TulostaYksiPaiva(QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, double vasen, bool yhdistettyViikonloppu);

// The heading of a page or a half: week number, month and year of `paiva`, centred on `keskipiste`
// points at the baseline 35.
[[nodiscard]] QString otsikkoteksti(const platform::Date &paiva);
void tulostaOtsikko(QPainter &g, const Mitat &m, const platform::Date &paiva, double keskipiste);

// Where a layout puts each day: days counted from the first Monday of the run.
struct Palsta {
    int paiva = 0;
    double x = 0; // points
    Sarake sarake = Sarake::Kokonainen;
    friend bool operator==(const Palsta &, const Palsta &) = default;
};
struct Puolisko {
    int sivu = 0; // page of the job, from 0
    int otsikonPaiva = 0;
    double keskipiste = 0; // of the heading, points
    QList<Palsta> palstat;
    friend bool operator==(const Puolisko &, const Puolisko &) = default;
};
using Asettelu = QList<Puolisko>;

// A week on two A5 pages (a left and a right page).
[[nodiscard]] Asettelu kahdelleA5sivulle(bool yhdistettyViikonloppu);
// A week on one landscape A4 sheet, Monday to Wednesday on the left half.
[[nodiscard]] Asettelu A4arkille(bool yhdistettyViikonloppu);
// The weeks of a month on six A4 pages: weeks 1 to 5 whole and week 6 from Monday to Wednesday,
// placed so that the two-sided sheets, cut in half, give the weeks in order; weekend in one column.
[[nodiscard]] Asettelu kuukaudenViikot();
[[nodiscard]] int sivuja(const Asettelu &asettelu);

// The Monday on or before the date (the time of day stays).
[[nodiscard]] platform::Date viikonMaanantai(const platform::Date &paiva);

// Prints a layout from `maanantai` on, `uusiSivu` between its pages.
void tulosta(QPainter &g,
    const Mitat &m,
    const Sisalto &sisalto,
    const platform::Date &maanantai,
    const Asettelu &asettelu,
    bool yhdistettyViikonloppu,
    const std::function<void()> &uusiSivu);

void PJ_TulostaViikko(
    QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, bool yhdistettyViikonloppu, const std::function<void()> &uusiSivu);
void PJ_TulostaViikkoA4arkinAukeamalle(QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, bool yhdistettyViikonloppu);
// The weekend choice makes no difference here: the month's weeks always share the weekend column.
void PJ_TulostaViikotAukeamittain(QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, const std::function<void()> &uusiSivu);

} // namespace viikkopalstat
