#pragma once

#include <QPointF>

// The printed pages are laid out in points (1/72 inch); a printer draws in its own units. One
// point is sx units across and sy units down, and the paper's corner lies at (L, T) from the
// origin the printer gives the painter: every printed page converts its points here.
struct Tulostusmitat {
    double sx = 1;
    double sy = 1;
    double L = 0;
    double T = 0;

    // Units per point at a printer's resolution (dots per inch), the paper's corner at the origin.
    [[nodiscard]] static Tulostusmitat resoluutiolla(double dpiX, double dpiY)
    {
        return {dpiX / 72, dpiY / 72, 0, 0};
    }
    [[nodiscard]] double x(double pisteet) const
    {
        return pisteet * sx + L;
    }
    [[nodiscard]] double y(double pisteet) const
    {
        return pisteet * sy + T;
    }
    [[nodiscard]] QPointF piste(double x_, double y_) const
    {
        return {x(x_), y(y_)};
    }
};
