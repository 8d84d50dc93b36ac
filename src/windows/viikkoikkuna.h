#pragma once

#include "platform/date.h"

#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// The arithmetic of the week calendar window (IsoKalenteriIkkuna) without widgets: its title,
// the Monday of a week, the steps and the year floor of its moves, the hour scrolling of its
// grids, its font sizes and column widths, the lowest top its toolbar allows, its first
// placement, the print fit, the banner's scrolling step and the background opacity. Pure
// functions of what they are given; the window reads its controls and settings and calls them.
namespace viikkoikkuna
{

// The title of the week page: "Viikko 12  |  16.−22.3.2026". The week number is the ISO week of
// the Sunday; the first date is written in full when the week crosses a year end, with its month
// when it crosses a month end. The dash is U+2212. `viikko` is the word for week.
[[nodiscard]] QString viikkoOtsikko(const platform::Date &maanantai, const platform::Date &sunnuntai, const QString &viikko);
// The title of the month page: the month's name, a space and the year ("Maaliskuu 2026").
// `kuukaudet` holds month n at index n; a month without a name gives the empty name.
[[nodiscard]] QString kuukausiOtsikko(int kuukausi, int vuosi, const QStringList &kuukaudet);

// The Monday on or before the date (a Sunday belongs to the week that ends on it), with the
// date's time of day.
[[nodiscard]] platform::Date maanantai(const platform::Date &paiva);

// The modifier keys that choose a step; Shift is tested first.
struct Napit {
    bool vaihto = false; // Shift
    bool optio = false; // Option (Alt here)
};

// Days of a week step: 28 with Shift, 364 with Option alone, else 7.
[[nodiscard]] int viikkoAskel(Napit napit);
// Whether a week step back from the shown Monday is refused by the year floor of 1754.
[[nodiscard]] bool viikkoTaakseEstetty(const platform::Date &maanantai, Napit napit);

// A month step: the amount and the unit of SkaalautuvaKalenteriMalli::LisaaKalenteripaivaukseen
// (1 months, 2 years): 4 months with Shift, a year with Option alone, else a month.
struct KuukausiAskel {
    int maara = 1;
    int yksikko = 1;
};
[[nodiscard]] KuukausiAskel kuukausiAskel(Napit napit);
// Whether a month step back from the month shown is refused by the year floor.
[[nodiscard]] bool kuukausiTaakseEstetty(int vuosi, int kuukausi, Napit napit);

// The first hour after a click on a grid's scroll triangle. `nayttaa` is the number of hours
// shown (loppuaika − alkuaika), `arvo` the scroll bar's value, `alku` the configured first hour
// and `maksimi` the scroll bar's maximum. Both steps go by about half a window and snap to the
// configured first hour when they end near it.
[[nodiscard]] int tunnitYlos(int nayttaa, int arvo, int alku);
[[nodiscard]] int tunnitAlas(int nayttaa, int arvo, int maksimi, int alku);

// The font sizes of the window from its base size.
struct Fonttikoot {
    double teksti = 0; // day-header body text and hour grids: base × 1.08
    double otsikko = 0; // day-header headings and the big month's weekday row: base × 1.17
    double isoOtsikko = 0; // the big month's title: base × 2.5
    double tunnit = 0; // hour labels: 16.2 above base 15, else as the text
    double pienet = 0; // small month calendars: 15 above base 15, else the base
};
[[nodiscard]] Fonttikoot fonttikoot(double perus);

// The day columns between the panel's left + 108 and the scroll bar's left: the left edge of the
// first one and the width of each (the share cut to whole pixels).
struct Sarakkeet {
    int alku = 0;
    int leveys = 0;
};
[[nodiscard]] Sarakkeet sarakkeet(int paneelinVasen, int vierityspalkinVasen);

// The index of the first small month calendar whose bottom edge lies below `yla`; none when no
// calendar reaches below it. `alareunat` holds each calendar's top + height, calendar 0 first.
[[nodiscard]] std::optional<int> ensimmainenAllaOleva(const QList<int> &alareunat, int yla);

// The size the window capture is drawn at on a page of width W and height H: the page width
// when the capture is wider than 1.413445 : 1, else the page height on a landscape page and the
// width on a portrait one; the capture keeps its proportions.
[[nodiscard]] QSizeF tulostusKoko(const QSizeF &kaappaus, const QSizeF &sivu, bool vaaka);

// The banner's next scroll position: back to the banner's right edge once the whole text (its
// width at the last drawing) has left at the left, else 2 pixels on.
[[nodiscard]] qint64 bannerinSeuraavaPaikka(qint64 paikka, qint64 tekstinLeveys, qint64 bannerinLeveys);

// The banner text: the info text, followed (with `seuranta`) by the tracked moments' texts,
// all joined by "  |  ".
[[nodiscard]] QString infoteksti(const QString &teksti, const QStringList &seurannat, bool seuranta);

// Opacity of a calendar window in the background, the planner's as the week window's: the
// user's value when above 0, else opaque.
[[nodiscard]] double taustaLapinakyvyys(double ikkunaAlpha);
// The opacity when the pointer enters a window, or none for no change: a background window is
// raised to 0.75 when the option is on and its background value is below that.
[[nodiscard]] std::optional<double> osoitinSisaan(bool aktiivinen, bool mini, double ikkunaAlpha);

// The first placement of a new window. Rectangles are the window without the window manager's
// frame, in screen coordinates; the lowest top counts from the top of the available area.
struct Sijoitus {
    QRect ikkuna; // where the window stands when its opening begins
    QRect naytto; // the main screen's available area
    int minimipudotus = 0; // otsakepalkinminimipudotus
    int minimikorkeus = 0; // the window's minimum height
    int alaReuna = 0; // the height of the window manager's frame below the window
    bool tallennettu = false; // the stored settings are of version 5 or later
    qint64 left = 0; // App::selainleft, selaintop, selaimenLeveys, selaimenKorkeus
    qint64 top = 0;
    qint64 leveys = 0;
    qint64 korkeus = 0;
};
// Where the window opens and its size. First a window at or above the lowest top is moved down
// to it and fitted to the screen. Then, with stored settings, their size and place (a top above
// the lowest top moved down to it; a left of 0 or less centred, its top at a third of the free
// height, at least 45); else 105 from the top, centred across, shrunk to the screen. Every week
// window opens so: a further one stands exactly over the one last moved.
// The window never opens taller than the available area: the height is cut to what is left
// below the top above the frame's bottom edge, and the top moves up only where the minimum
// height would not fit.
[[nodiscard]] QRect avausSijoitus(const Sijoitus &s);

} // namespace viikkoikkuna
