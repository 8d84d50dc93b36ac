#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>

class QPainter;

// The pictures of the program's tray icon: the date page (today's month abbreviation above the
// day, coloured for Sundays, Saturdays and public holidays, with marks for a day with events and
// a large letter while the update window is open) and the frames of the face with eyes.
//
// Each picture is a colour picture with a mask of the same size (128 x 128): black in the mask
// shows the colour picture's pixel, white hides it, grey shows it in part. Every text and mark
// goes into both at the same place. Positions are pixels from the top left; a text position is
// the left end of its baseline.
namespace dockikoni
{

inline constexpr int koko = 128;

struct Kuva {
    QImage vari;
    QImage maski;
};

// What the date page shows.
struct Paiva {
    int paiva = 1; // 1 to 31
    int kuukausi = 1; // 1 to 12
    int viikonpaiva = 2; // 1 Sunday … 7 Saturday
    bool pyha = false; // a public holiday of the fixed-date list
    bool tapahtumia = false; // marks for a day with events
    bool paivitysIkkunaAuki = false; // the update window is open
};

enum class Silmat { Auki, Puoliauki, Kiinni };

// Two new pictures, both white: the colour picture shows nothing until the mask is drawn on.
[[nodiscard]] Kuva uusiKuva();

// The font of the tile's texts.
[[nodiscard]] QFont kirjasin(qreal koko, bool lihavoitu = false);

// The date page over the page picture and its mask (drawn at (0, 0) at their own size; a missing
// picture leaves its picture white).
[[nodiscard]] Kuva paivaSivu(const Paiva &paiva, const QImage &pohja, const QImage &pohjanMaski);

// Draws one frame of the eyes over the pictures: the eyes picture into the colour picture, the
// mask of the eyes into the mask, then the half-transparent event marks when there are events.
void silmaKehys(Kuva &kuva, const QImage &silmat, const QImage &silmienMaski, bool tapahtumia);

// The bold red letter that tells that the update window is open, over everything else.
void paivitysKirjain(Kuva &kuva);

// The program's own icon: the date page of a plain weekday in July, drawn in vector form (the
// texts as outlines) in the page's square of `koko` units at the painter's origin.
void piirraKuvake(QPainter &p);
// The icon as a picture of `pikselit` × `pikselit`, transparent around the sun.
[[nodiscard]] QImage kuvake(int pikselit);
// The icon of the installed program's name in the icon theme, else the icon drawn when a size
// of it is first asked for; the name the icon and the desktop entry are installed under.
inline constexpr QStringView kuvakkeenNimi = u"fi.norrvik.Orvelia";
[[nodiscard]] QIcon ohjelmanKuvake();

} // namespace dockikoni
