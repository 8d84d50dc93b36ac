#pragma once

#include "platform/date.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class Piirtoalusta;

// The analogue clock's drawing and its size and place rules, without widgets, for the clock window
// and the full-screen clock. Every paint draws the whole clock for one reading of the time.
namespace kellopiirto
{

// What a clock draws: the face with its numbers, the three hands (each pictured pointing to 12 with
// its pivot at the picture's centre) and the colour of the hub. A null picture is left out.
struct Kuvat {
    QImage taulu;
    QImage tunti;
    QImage minuutti;
    QImage sekunti;
    QColor nuppi;
};

// The clock window's own choices.
struct Ulkoasu {
    bool numerot = true; // draw the face picture
    bool paivays = true; // draw the weekday and date line
    qint64 pohja = 0; // 0 the sun picture, 1 the drawn watch case, anything else no background
    QColor pohjavari; // the base colour of the watch case
    QImage aurinko; // the sun picture of background 0
    QImage kiilto; // the gloss over the case's disc
};

// The clock window's paint on a canvas of w × h points.
void piirraKello(Piirtoalusta &g, double w, double h, const Kuvat &kuvat, const Ulkoasu &ulkoasu, const platform::Date &nyt);
// The full-screen clock: a 400-point clock whose top-left corner is at `paikka`.
void piirraNaytonsaastaja(Piirtoalusta &g, const Kuvat &kuvat, QPoint paikka, const platform::Date &nyt);

// The angles of the hands, in radians clockwise from 12 o'clock (hour 0 to 23).
[[nodiscard]] double tuntiKulma(int tunti, int minuutti);
[[nodiscard]] double minuuttiKulma(int minuutti, int sekunti);
[[nodiscard]] double sekuntiKulma(int sekunti);
// "Su  1.3.2026": the Finnish weekday abbreviation, two blanks and the short date.
[[nodiscard]] QString paivaysRivi(const platform::Date &paiva);

// The case colour's shades: each component 30 darker (to no less than 0) or lighter (to 255).
[[nodiscard]] QColor Tummenna(const QColor &vari);
[[nodiscard]] QColor Vaalenna(const QColor &vari);
// The rim colour of a drawn case of the base colour.
[[nodiscard]] QColor MaaritaKellotaulunReunavari(const QColor &vari);

// The smallest side of the clock window.
inline constexpr int pieninSivu = 200;

// The clock window when it opens, from its stored side and its stored top and left on the screen,
// on the free area of the main screen; `alku` is where the window was placed before (centred).
[[nodiscard]] QRect avausPaikka(qint64 sivu, qint64 yla, qint64 vasen, const QRect &alku, const QRect &alue);
// A standard size, 1 the smallest, 2 medium, 3 the largest, centred on the area; none for any other.
[[nodiscard]] std::optional<QRect> vakiokoko(int valinta, const QRect &alue);
// Keeps a resized window square, at least the smallest side and within the area (then centred).
[[nodiscard]] QRect varmistaKoko(const QRect &ikkuna, const QRect &alue);
// A rectangle of that size centred on the area.
[[nodiscard]] QRect keskella(QSize koko, const QRect &alue);

// The full-screen clock's first place and a new place for a random number in [0, 1) for each axis,
// relative to the area's corner. An area too small for the range gives the nearest place that keeps
// the clock on it, or the corner.
[[nodiscard]] QPoint naytonsaastajanAlku(QSize alue);
[[nodiscard]] QPoint naytonsaastajanPaikka(QSize alue, double satunnainenX, double satunnainenY);

// The time a clock shows, as assistive technology reads it: "klo 9.05.07".
[[nodiscard]] QString luettavaAika(const platform::Date &aika);

} // namespace kellopiirto
