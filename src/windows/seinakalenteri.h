#pragma once

#include "platform/dialogs.h"

#include <QImage>
#include <QPageSize>
#include <QPoint>
#include <QSize>
#include <QString>

// The wall calendar window's rules, without widgets: its paper sizes, how a size is fitted to a
// small screen with scroll bars, the year typed into its field, its title and the month steps.
namespace seinakalenteri
{

// One landscape paper size of the window: its content size, the page's size and its drop.
struct Paperi {
    QSize ikkuna;
    QSize sivu;
    int pudotus;
    QPageSize::PageSizeId koko; // the paper the page prints on, in landscape
};
// Rows 0 A2, 1 A3, 2 A4, 3 A5; another row is read as A3.
[[nodiscard]] Paperi paperi(int rivi);

// The window's size on a screen area and the scroll bars that make up for what does not fit.
struct Sovitus {
    QSize ikkuna;
    bool pystyNakyy = false;
    int pystyMaksimi = 0;
    bool vaakaNakyy = false;
    int vaakaMaksimi = 0;
};
// Only A2 and A3 shrink to the screen; `taysi` gives them their full size whatever the screen.
// Where a scroll bar shows, the window also leaves room on the screen for its frame and menu bar
// (`kehys`), and the bar scrolls that much further.
[[nodiscard]] Sovitus sovita(int rivi, const QSize &vapaa, bool taysi, const QSize &kehys = {});

// The background picture fitted to the window: a portrait picture takes the window's width, a
// landscape or square one its height; a side larger than the window is centred on it.
struct Taustasovitus {
    QSize koko;
    QPoint kulma;
    bool operator==(const Taustasovitus &) const = default;
};
[[nodiscard]] Taustasovitus sovitaTausta(const QSize &ikkuna, const QSize &kuva);
// The picture drawn at that fit, moved by `siirto`, on a transparent ground of the fitted size;
// null when nothing of it fits.
[[nodiscard]] QImage sovitettuTausta(const QImage &kuva, const QSize &ikkuna, const QPoint &siirto);
// The open dialog of a background picture, for the wall and year calendars: the three picture
// types together, from the user's pictures folder; no title of its own.
[[nodiscard]] platform::dialogs::FileDialog taustakuvanKysely();
// A background picture file read upright (its orientation tag applied); null when unreadable.
[[nodiscard]] QImage luettuTaustakuva(const QString &tiedosto);
// An arrow key moves the background picture 5 points its way; false for any other key.
bool siirraTaustaa(int nappain, int &leveyssiirto, int &korkeussiirto);

// The year of the field: its leading decimal number, 0 when there is none.
[[nodiscard]] int kentanVuosi(const QString &teksti);

// "Kuukausikalenteri Toukokuu 2025".
[[nodiscard]] QString otsikko(int kuukausi, int vuosi);

struct Kuukausi {
    int kuukausi;
    int vuosi;
    bool operator==(const Kuukausi &) const = default;
};
[[nodiscard]] Kuukausi seuraava(Kuukausi k);
[[nodiscard]] Kuukausi edellinen(Kuukausi k);

// A month step of the arrow keys in the year field, back (suunta < 0) or on: over the year's
// end it starts from the year typed into the field (kentanVuosi), taken or not, and the field
// is then rewritten with the new year; within the year it keeps the page's year and leaves the
// field as it is.
struct NuolenAskel {
    Kuukausi kuukausi;
    bool yliVuoden;
    bool operator==(const NuolenAskel &) const = default;
};
[[nodiscard]] NuolenAskel nuolenAskel(Kuukausi sivu, int kentanVuosi, int suunta);

} // namespace seinakalenteri
