/*
 * Stands in for the real drawing surface in tests: each overridden call first appends a Piirto to
 * one list and then hands the same arguments to the base class, so the picture is painted as well.
 * Colour, font size, slant and pen width are read from the surface at the moment of the call,
 * because later calls may change them. The list keeps the order of painting, which lets a test
 * check what lies under what. The query methods at the end filter that list and return copies or a
 * yes or no.
 */
#pragma once

#include "canvases/piirtoalusta.h"

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <iterator>
#include <vector>

// One drawing call of a recorded paint.
struct Piirto {
    // The kind decides which of the fields below mean anything; those a call does not fill keep
    // their defaults. It has no default of its own, so an empty Piirto {} gets the value 0 and
    // reads as a Suorakulmio at (0, 0).
    enum Laji {
        Suorakulmio,
        Ellipsi,
        Viiva,
        Teksti,
        TiivisTeksti,
        Kuu,
        Tyhjennys,
        PyoreaTaytto,
        PyoreaReuna,
        Monikulmio,
        Kuva,
        EllipsinReuna,
        KaannettyKuva
    } laji;
    // The recording methods fill the fields by position, so the order of the members from here to
    // `vaihe` must match their brace lists. New fields belong after these.
    double x = 0;
    double y = 0;
    double leveys = 0; // rectangles, ellipses and pictures; the width of a condensed text; the end x of a line
    double korkeus = 0; // rectangles, ellipses and pictures; the end y of a line
    QString teksti;
    QColor vari;
    // The font size set on the surface when the call came, also for shapes that use no font; for a
    // turned picture it is the scale.
    double koko = 0;
    bool kursiivi = false;
    int vaihe = 0;
    QPolygonF monikulmio;
    QSize kuvanKoko; // the size of a drawn picture
    double kynanKoko = 0; // outlines
    double kulma = 0; // a turned picture: radians clockwise; its centre is (x, y), its scale `koko`
    double oikea = 0; // a text: the x where its drawn ink ends, in its font, bold or not
};

// Paints for real and keeps every call, so that a test can check the geometry of a paint.
class TallentavaAlusta : public Piirtoalusta
{
public:
    using Piirtoalusta::Piirtoalusta;
    // Calls in the order they were made. Nothing in this class empties the list, so several paints
    // on one surface add up.
    std::vector<Piirto> piirrot;

    void fillRect(double x, double y, double w, double h) override
    {
        piirrot.push_back({Piirto::Suorakulmio, x, y, w, h, {}, vari(), koko(), kursiivi()});
        // The qualified name reaches the base version; a plain call would come back here and
        // recurse without end.
        Piirtoalusta::fillRect(x, y, w, h);
    }
    void clearRect(double x, double y, double w, double h) override
    {
        piirrot.push_back({Piirto::Tyhjennys, x, y, w, h, {}, vari(), koko(), kursiivi()});
        Piirtoalusta::clearRect(x, y, w, h);
    }
    void fillRoundRect(double x, double y, double w, double h, double kw, double kh) override
    {
        // The corner sizes kw and kh are passed on but not kept, so a test cannot check them from
        // the list.
        piirrot.push_back({Piirto::PyoreaTaytto, x, y, w, h, {}, vari(), koko(), kursiivi()});
        Piirtoalusta::fillRoundRect(x, y, w, h, kw, kh);
    }
    void drawRoundRect(double x, double y, double w, double h, double kw, double kh) override
    {
        Piirto piirto {Piirto::PyoreaReuna, x, y, w, h, {}, vari(), koko(), kursiivi()};
        piirto.kynanKoko = kynanKoko();
        piirrot.push_back(piirto);
        Piirtoalusta::drawRoundRect(x, y, w, h, kw, kh);
    }
    void fillPolygon(const QPolygonF &p) override
    {
        // Only the points and the colour are kept: x, y, leveys and korkeus stay 0 for a polygon.
        Piirto piirto {Piirto::Monikulmio};
        piirto.vari = vari();
        piirto.monikulmio = p;
        piirrot.push_back(piirto);
        Piirtoalusta::fillPolygon(p);
    }
    void drawPicture(const QImage &kuva, double x, double y, double w, double h) override
    {
        Piirto piirto {Piirto::Kuva, x, y, w, h};
        // The picture's own size is kept beside the size it is drawn at, so a test can tell
        // scaling from cropping: 2500 pixels drawn 600 wide give kuvanKoko 2500 and leveys 600.
        piirto.kuvanKoko = kuva.size();
        piirrot.push_back(piirto);
        Piirtoalusta::drawPicture(kuva, x, y, w, h);
    }
    void fillOval(double x, double y, double w, double h) override
    {
        piirrot.push_back({Piirto::Ellipsi, x, y, w, h, {}, vari(), koko(), kursiivi()});
        Piirtoalusta::fillOval(x, y, w, h);
    }
    void drawOval(double x, double y, double w, double h) override
    {
        Piirto piirto {Piirto::EllipsinReuna, x, y, w, h, {}, vari(), koko(), kursiivi()};
        piirto.kynanKoko = kynanKoko();
        piirrot.push_back(piirto);
        Piirtoalusta::drawOval(x, y, w, h);
    }
    void drawRotatedPicture(const QImage &kuva, double x, double y, double mittakaava, double kulma) override
    {
        Piirto piirto {Piirto::KaannettyKuva, x, y};
        piirto.koko = mittakaava;
        piirto.kulma = kulma;
        piirto.kuvanKoko = kuva.size();
        piirrot.push_back(piirto);
        Piirtoalusta::drawRotatedPicture(kuva, x, y, mittakaava, kulma);
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        // The end point goes into the size fields as it is, not as a difference: a line from (40,
        // 102) to (616, 102) has leveys 616, not 576.
        piirrot.push_back({Piirto::Viiva, x1, y1, x2, y2, {}, vari(), koko(), kursiivi()});
        Piirtoalusta::drawLine(x1, y1, x2, y2);
    }
    void drawString(const QString &t, double x, double y) override
    {
        piirrot.push_back({Piirto::Teksti, x, y, 0, 0, t, vari(), koko(), kursiivi()});
        // Measured now, while the surface still has the font of this text; a test that measured
        // later would get the width in whatever font was set last.
        piirrot.back().oikea = x + stringWidth(t);
        Piirtoalusta::drawString(t, x, y);
    }
    void drawCondensedString(const QString &t, double x, double y, double w) override
    {
        piirrot.push_back({Piirto::TiivisTeksti, x, y, w, 0, t, vari(), koko(), kursiivi()});
        // The ink ends at the allowed width or earlier: from x 10 with w 50, a text 80 wide ends
        // at 60 and one 30 wide at 40.
        piirrot.back().oikea = x + std::min(w, stringWidth(t));
        Piirtoalusta::drawCondensedString(t, x, y, w);
    }
    void drawMoonPhase(int v, double x, double y) override
    {
        piirrot.push_back({Piirto::Kuu, x, y, 0, 0, {}, vari(), koko(), kursiivi(), v});
        Piirtoalusta::drawMoonPhase(v, x, y);
    }

    // The copies keep the order of painting and stay valid when later calls make the list grow. No
    // match gives an empty list.
    [[nodiscard]] std::vector<Piirto> lajia(Piirto::Laji laji) const
    {
        std::vector<Piirto> tulos;
        std::copy_if(piirrot.begin(), piirrot.end(), std::back_inserter(tulos), [laji](const Piirto &p) {
            return p.laji == laji;
        });
        return tulos;
    }
    // Matches the whole text, case included, and finds plain and condensed texts alike.
    [[nodiscard]] std::vector<Piirto> tekstit(const QString &t) const
    {
        std::vector<Piirto> tulos;
        std::copy_if(piirrot.begin(), piirrot.end(), std::back_inserter(tulos), [&t](const Piirto &p) {
            return (p.laji == Piirto::Teksti || p.laji == Piirto::TiivisTeksti) && p.teksti == t;
        });
        return tulos;
    }
    // Compares the coordinates exactly, which suits whole numbers. A position computed with
    // fractions can differ in its last bits and needs a comparison with a tolerance instead.
    [[nodiscard]] bool onSuorakulmio(double x, double y, double w, double h, const QColor &vari) const
    {
        return std::any_of(piirrot.begin(), piirrot.end(), [&](const Piirto &p) {
            return p.laji == Piirto::Suorakulmio && p.x == x && p.y == y && p.leveys == w && p.korkeus == h && p.vari == vari;
        });
    }
};
