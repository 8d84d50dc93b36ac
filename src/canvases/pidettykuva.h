#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Piirtoalusta;
class QPainter;

// A canvas's paint kept as a picture between paints. The canvas's drawing steps are first only
// written down; when they are the very steps of the kept picture, on a canvas and device of the
// same size and kind and with the same fonts on offer, the picture is placed as it is. Otherwise
// the steps are drawn again, into a new picture that is kept when they start by filling the
// whole area with opaque colours (then what lies under the canvas cannot show through, and the
// picture's pixels are those the steps give on the device), else straight onto the device. A
// canvas that draws differently at every paint, whose picture is never placed again, draws
// straight onto the device until it draws the same twice.
//
// A picture is kept only where the painter's pixels are the device's own (a raster picture,
// unscaled, unturned, one device pixel a point); a print draws the steps itself. One picture a
// canvas, of the part of it painted; the pictures made last are also kept for every canvas, a
// few weeks' worth of day columns, so that a canvas that draws steps drawn before (a week stepped
// back to, a window opened again) places the picture made of them instead of drawing them.
// Main thread only.
class PidettyKuva
{
public:
    PidettyKuva();
    ~PidettyKuva();
    PidettyKuva(const PidettyKuva &) = delete;
    PidettyKuva &operator=(const PidettyKuva &) = delete;

    // Paints a canvas of the size with `piirra` on the painter, which paints at the canvas's top
    // left corner. With `alue` only that part of the canvas is painted (a paint of a part: the
    // painter is clipped to it), and the kept picture is of that part, so that a canvas far taller
    // than what shows of it keeps no picture of the rest; `piirra` then needs to draw only what
    // meets the part.
    void maalaa(QPainter &painter, QSize koko, const std::function<void(Piirtoalusta &)> &piirra, const QRect &alue = QRect());

    // Places the picture of the last paint again without its steps being drawn or written down,
    // for a canvas that knows it would draw the very steps of that paint: true when a picture of
    // them is kept for a canvas and device of this size and kind (and part), false (nothing
    // painted) when it is not, and the canvas paints with maalaa.
    bool maalaaEdellinen(QPainter &painter, QSize koko, const QRect &alue = QRect());

    // Whether the last paint placed the kept picture.
    [[nodiscard]] bool viimeksiPidetty() const
    {
        return m_pidetty;
    }

    // One drawing step with the surface's state at it.
    struct Askel {
        int laji = 0;
        QRgb vari = 0;
        QString fontti;
        double koko = 0;
        bool lihavoitu = false;
        bool kursiivi = false;
        double kynanKoko = 1;
        std::array<double, 6> luvut {};
        QString teksti;
        std::optional<QFont> kirjasin; // the font a text is drawn in
        QPolygonF monikulmio;
        QImage kuva;
        bool operator==(const Askel &toinen) const;
    };

private:
    struct Avain;
    // The picture's key for a paint on the painter, none where no picture is kept for it.
    [[nodiscard]] static std::optional<Avain> avainPiirrolle(const QPainter &painter, QSize koko, const QRect &alue);
    struct Avain {
        QSize koko;
        QRect osa; // the part painted
        int muoto = 0;
        int dpiX = 0;
        int dpiY = 0;
        quint64 fontit = 0;
        int vihjeet = 0; // the painter's render hints
        int suunta = 0; // and its layout direction
        bool operator==(const Avain &) const = default;
    };
    // The pictures kept for every canvas.
    struct Varasto;
    [[nodiscard]] static Varasto &varasto();
    // Ei: nothing kept yet; Tehty: the picture of the steps made, not placed again yet;
    // Kaytetty: placed again at least once; Suora: the steps were drawn straight onto the device.
    enum class Tila { Ei, Tehty, Kaytetty, Suora };
    std::vector<Askel> m_askeleet;
    std::size_t m_tiiviste = 0; // of m_askeleet
    Avain m_avain;
    QImage m_kuva;
    Tila m_tila = Tila::Ei;
    bool m_pidetty = false;
};
