#pragma once

#include "almanac/juhlapaivasaannot.h"
#include "platform/date.h"

#include <QDate>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Where the month canvas's marking passes read the user's own data. Each may be left empty: an
// empty source marks nothing.
struct KuukausiMerkintaLahteet {
    // The daily events of a date as the month calendars show them: one display line per entry,
    // lines joined by line ends, or the number of entries and "tapahtumaa" when there are several;
    // empty for a day without entries (also for a past day when the user hides those).
    std::function<QString(const platform::Date &paiva)> paivanTapahtumat;
    // The recurring-day entries of a month and day, each whole (MMDD, TAB, text, …), joined by CR;
    // empty when the day has none.
    std::function<QString(int kuukausi, int paiva)> merkkiPaivat;
    // The due-date list of the bookkeeping program: one D.M.YYYY date per line.
    std::function<QString()> erapaivat;
    // The user's special days: one date per line in the short date form.
    std::function<QString()> erityisPaivat;
};

// Where the day of a week cell belongs; decided from its row and day number alone.
enum class KuukausiSolu {
    EdellinenKuukausi, // row 2, day 8 or more
    KuluvaKuukausi,
    SeuraavaKuukausi, // rows 5 to 7, day 15 or less
};

// The size-dependent measures of the month grid: the grid is the control less two pixels each
// way, divided into 8 by 8 equal cells (column 0 the week numbers, columns 1 to 7 Monday to
// Sunday; row 0 the title, row 1 the weekday names, rows 2 to 7 the weeks).
struct KuukausiGeometria {
    int leveys = 0; // W, the control's width
    int korkeus = 0; // H
    int gw = 0; // grid width W - 2
    int gh = 0; // grid height H - 2
    double cw = 0; // cell width gw / 8
    double ch = 0; // cell height gh / 8
    int gmin = 0; // the smaller of gw and gh

    [[nodiscard]] static KuukausiGeometria koolle(QSize koko);

    // Text size of the title, weekday names and day numbers when sizes follow the control.
    [[nodiscard]] double skaalattuFontinKoko() const;
    // Size of the special-day mark "X" of narrow cells.
    [[nodiscard]] double erityisMerkinKoko() const;
    // The drawn cell (c, r).
    [[nodiscard]] QRectF solu(int c, int r) const;
};

// The cell under a point of a control of the given size, as clicks and the context menu map it:
// the whole control (not the drawn grid) divided by eight, each quotient cut toward zero, so a
// point less than a cell left of or above the control still counts as column or row 0. None
// outside columns and rows 0 to 7, and none for a control without width or height.
[[nodiscard]] std::optional<QPoint> kuukausiSoluPisteessa(QPointF piste, QSize koko);

// The model of the scalable month canvas: the shown date, the day matrix with its ISO week
// numbers, and the mark tables that its painting reads (flag days, public holidays, day names,
// daily events, recurring days, due dates, special days). Nothing here draws; a host sets the
// date, calls LaskePaivaMatriisi and repaints.
//
// The mark tables are indexed [month 0…12][day 0…31] and carry no year: a pass writes the days
// the grid shows, the neighbouring months' days under their own month numbers.
class SkaalautuvaKalenteriMalli
{
public:
    template<typename T>
    using PaivaTaulu = juhlapaivasaannot::PaivaTaulu<T>;

    // The date is now (platform::clock).
    SkaalautuvaKalenteriMalli();

    // Its year and month are the shown month; after LaskePaivaMatriisi it lies on the month's last day.
    platform::Date kalenterinPaivays;
    // Day of month of each week cell, indexed [column][row]; rows 0 and 1 and column 0 hold 0.
    std::array<std::array<int, 8>, 8> PaivaMatriisi {};
    // ISO week number of week row i + 2.
    std::array<int, 6> viikkonumerot {};

    PaivaTaulu<bool> liputusPaivat {};
    PaivaTaulu<bool> arkipyhapaivat {};
    PaivaTaulu<QString> paivanNimi;
    PaivaTaulu<QString> paivittaisTapahtumat;
    PaivaTaulu<bool> toistuvatMerkkiPaivat {};
    PaivaTaulu<bool> eraantymisPaivat {};
    PaivaTaulu<bool> erityisPaivat {};

    // Which passes LaskePaivaMatriisi runs (the painting reads the same switches). False until
    // the canvas opens.
    bool naytaPaivittaisTapahtumat = false; // events, recurring days, due dates, special days
    bool naytaJuhlapaivienNimet = false;
    bool naytaLiputusPaivat = false;
    // The shown month is the current one (kept by KorostaKuluvaKuukausi).
    bool otsikkoTekstiKursiivi = false;

    KuukausiMerkintaLahteet lahteet;

    // Fills the day matrix and week numbers of the shown month (42 days from the Monday on or
    // before the 1st) and leaves the date on the month's last day; marks nothing, so every table
    // keeps what it holds.
    void taytaPaivaMatriisi();
    // taytaPaivaMatriisi, then the passes: flag days (when naytaLiputusPaivat), public holidays
    // (always), day names (when naytaJuhlapaivienNimet), and events, due dates and special days
    // (when naytaPaivittaisTapahtumat). A pass that does not run keeps its table.
    void LaskePaivaMatriisi();

    // Sets the date as one whole date (out-of-range months and days carry: month 0 is December
    // of the year before), then KorostaKuluvaKuukausi.
    void Aseta_kalenteriPaivays(int paiva, int kuukausi, int vuosi);
    // Steps the date by days (unit 0), months (1) or years (2); a day the target month lacks
    // becomes its last day. Any other unit leaves the date. Then KorostaKuluvaKuukausi.
    void LisaaKalenteripaivaukseen(int maara, int yksikko);
    void KorostaKuluvaKuukausi();
    // A copy of the date's year, month and day (at the time of the call).
    [[nodiscard]] platform::Date KerroPaivaysTiedot() const;
    // "Vaakaan 3, pystyyn 4; luku: 17": the cell under a point of a control of the given size
    // and its day number; empty for a point outside the grid.
    [[nodiscard]] QString KerroMatriisinSolu(int x, int y, QSize koko) const;

    // The marking passes and their clearing routines; each clears its tables first.
    void merkitseLiputusPaivat(int vuosi);
    void merkitsearkipyhapaivat(int vuosi);
    void merkitsePaivienNimet(int vuosi);
    void merkitsePaivittaistapahtumat();
    // For a change of the store that touched only the dates of these keys (20240305): reads
    // again the events of those the grid shows, and tells whether a shown text changed. Nothing
    // is read, and none returned, unless merkitsePaivittaistapahtumat() read the shown days today
    // (a past day's events may show differently on another date).
    [[nodiscard]] std::optional<bool> merkitseMuuttuneetPaivat(const std::vector<quint32> &avaimet);
    void merkitseEraantymisPaivat();
    void merkitseErityisPaivat();
    void nollaaLiputusPaivat();
    void nollaaarkipyhapaivat();
    void nollaaPaivienNimet();
    void nollaaPaivittaistapahtumat();
    void nollaaEraantymisPaivat();
    void nollaaErityisPaivat();

    // Cells of the week rows. Any c and r outside 0…7 count as a cell holding day 0.
    [[nodiscard]] int solunPaiva(int c, int r) const;
    [[nodiscard]] KuukausiSolu solunLaji(int c, int r) const;
    // The year and month the cell's day belongs to (the neighbouring months wrap the year).
    [[nodiscard]] int solunVuosi(int c, int r) const;
    [[nodiscard]] int solunKuukausi(int c, int r) const;
    // The cell's date; none for cells that hold no day (rows 0 and 1, column 0).
    [[nodiscard]] std::optional<platform::Date> solunPaivays(int c, int r) const;
    // Whether the cell's day is marked a public holiday (arkipyhapaivat, by its month and day).
    [[nodiscard]] bool onArkipyha(int c, int r) const;

private:
    void merkitseVuodenPaivat(int vuosi, bool liputus, bool nimet);
    // The first of the days whose events are read, and how many they are.
    [[nodiscard]] platform::Date tapahtumienEnsimmainenPaiva() const;

    // When merkitsePaivittaistapahtumat() last read the days, and from which first day.
    QDate m_tapahtumatLuettu;
    platform::Date m_tapahtumienAlku;
    // Marks in `taulu` the lines of a date list that fall on the days the grid shows.
    void merkitseLista(const QString &lista, PaivaTaulu<bool> &taulu, bool lyhytPaivays) const;
};
