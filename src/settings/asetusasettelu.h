#pragma once

#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>
#include <span>

// The settings window's controls as data: every control with its page, parent, rectangle and
// caption, in the order the window creates them. Rectangles are in the coordinates of the
// window's content area, whatever the control's parent; page 0 is the window frame (page buttons
// and the controls parked outside the window), pages 1 to 8 are the page panel's page values 0 to 7.
namespace asetusasettelu
{

enum class Laji { Ryhma, Valintaruutu, Valintanappi, Tekstikentta, Teksti, Ponnahdus, Liukusaadin, Varikangas, Erotin, Painike, Kangas, Sivupainike };

enum Lippu : unsigned {
    Lihava = 1,
    Pois = 2, // disabled as laid out
    Piilossa = 4,
    EiSarkainta = 8, // takes no part in the tab order
    Paalla = 16, // a check box ticked, a radio button chosen
    Monirivinen = 32,
    Kursiivi = 64,
    Oikealle = 128,
    Harmaa = 256, // grey text
    Kiintea = 512, // the text is the caption itself, not a catalog key
    Levenee = 1024, // locked to the right edge as well: widens with the window
};

struct Ohjain {
    QStringView nimi;
    int indeksi; // member of a control set; -1 for a single control
    Laji laji;
    int sivu; // 0 the frame, 1 to 8 a page
    QStringView vanhempi; // empty for the window, "PagePanel1" for a page
    int vanhemmanIndeksi;
    QRect paikka;
    QStringView teksti; // catalog key, or the caption itself with Kiintea
    unsigned liput;
};

// The markers the to-do marker menu offers below its first row, "Tehtävälista:". The U+FE0E
// before the third asks for the text form of the symbol, not a coloured picture.
inline constexpr std::array<QStringView, 8> tehtavamerkit {u"⚑", u"▶", u"\uFE0E◉", u"◎", u"☸", u"❖", u"✸", u"➔"};

// The window is laid out this wide; the colours page widens it to the page panel's width.
inline constexpr QSize asetteluKoko {415, 801};

// A slider's range and the steps of its arrow keys and of Page Up and Page Down.
struct Liukualue {
    int pienin;
    int suurin;
    int askel;
    int sivuaskel;
};
// The range and steps of the slider of that name; a name of no slider gives 0 to 0 with steps of 1.
[[nodiscard]] Liukualue liukualue(QStringView nimi);

// How many digits a text field takes, or 0 for a field that takes any text and reads its number
// when it is left.
[[nodiscard]] int kentanNumerot(QStringView nimi);

// A caption that names a control beside it, which has no text of its own: assistive technology
// reads the caption as the control's name. The swatches are named by the caption just right of
// them on their line, whatever its index.
struct Nimio {
    QStringView nimio;
    int nimionIndeksi;
    QStringView ohjain;
    int ohjaimenIndeksi;
};
[[nodiscard]] std::span<const Nimio> nimiot();

// A control usable exactly while a check box is ticked: from the opening, whatever the box was
// loaded with, and after every change of the box.
struct Riippuva {
    QStringView ruutu;
    int ruudunIndeksi;
    QStringView ohjain;
    int ohjaimenIndeksi;
};
[[nodiscard]] std::span<const Riippuva> ruudunMukaanKaytettavat();

// The page panel's place below the page buttons.
inline constexpr QRect sivupaneeli {0, 51, 508, 750};
inline constexpr int sivujenMaara = 8;

// Every block of controls in creation order, one after another.
[[nodiscard]] std::span<const std::span<const Ohjain>> lohkot();
// The window's content size while page value `sivuarvo` (0 to 7) shows: 508 wide on the colours
// page, 415 on the others, and as high as the top of the page's underline less one. A value
// outside 0 to 7 gives an empty size.
[[nodiscard]] QSize sivunKoko(int sivuarvo);

} // namespace asetusasettelu
