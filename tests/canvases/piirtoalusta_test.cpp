#include "canvases/piirtoalusta.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace
{

QImage pohja(const QColor &tausta)
{
    QImage kuva(90, 70, QImage::Format_RGB32);
    kuva.fill(tausta);
    return kuva;
}

// The largest difference of one colour channel between two pictures of one size.
int suurinEro(const QImage &a, const QImage &b)
{
    int ero = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            ero = std::max({ero, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return ero;
}

struct Soikio {
    const char *name;
    double x;
    double y;
    double leveys;
    double korkeus;
    QColor vari;
};

// Ellipses at whole and fractional places, small and large, opaque and see-through, two of them
// of one size and colour at different places within a pixel.
const Soikio soikiot[] = {
    {"whole pixels", 10, 8, 20, 14, QColor(0x33, 0x99, 0xFF)},
    {"fractional place", 10.4, 8.7, 20, 14, QColor(0x33, 0x99, 0xFF)},
    {"the same at another fraction", 40.9, 30.15, 20, 14, QColor(0x33, 0x99, 0xFF)},
    {"fractional size", 5.25, 3.5, 17.8, 11.3, QColor(0xA9, 0, 0)},
    {"see-through colour", 30.6, 20.2, 25, 25, QColor(0, 0x80, 0, 0x80)},
    {"narrower than a pixel", 60.5, 10.5, 0.6, 12, QColor(Qt::black)},
};

} // namespace

// A canvas draws a year of marked days with the same few ellipses: drawn once each and placed
// again, they must look as each drawn by itself.
TEST(Piirtoalusta, AnEllipseDrawnAgainLooksAsOneDrawnDirectly)
{
    for (const Soikio &s : soikiot) {
        SCOPED_TRACE(s.name);
        QImage odotettu = pohja(Qt::white);
        {
            QPainter p(&odotettu);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(s.vari);
            p.drawEllipse(QRectF(s.x, s.y, s.leveys, s.korkeus));
        }
        // Twice: the second comes from what the first drew.
        for (int kerta = 0; kerta < 2; ++kerta) {
            QImage kuva = pohja(Qt::white);
            QPainter p(&kuva);
            Piirtoalusta g(p);
            g.asetaVari(s.vari);
            g.fillOval(s.x, s.y, s.leveys, s.korkeus);
            p.end();
            EXPECT_LE(suurinEro(kuva, odotettu), 1) << "drawing " << kerta + 1;
        }
    }
}

// A scaled painter (a print, a screen of two device pixels a point) and a faded one draw the
// ellipse itself, exactly as the painter draws it.
TEST(Piirtoalusta, AScaledOrFadedPainterDrawsTheEllipseItself)
{
    struct Maalari {
        const char *name;
        double mittakaava;
        double laimennus;
    };
    const Maalari maalarit[] = {{"scaled", 1.5, 1}, {"faded", 1, 0.5}};
    for (const Maalari &m : maalarit) {
        SCOPED_TRACE(m.name);
        for (const Soikio &s : soikiot) {
            SCOPED_TRACE(s.name);
            const auto valmista = [&](QPainter &p) {
                p.scale(m.mittakaava, m.mittakaava);
                p.setOpacity(m.laimennus);
            };
            QImage odotettu = pohja(Qt::white);
            {
                QPainter p(&odotettu);
                valmista(p);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(s.vari);
                p.drawEllipse(QRectF(s.x, s.y, s.leveys, s.korkeus));
            }
            QImage kuva = pohja(Qt::white);
            QPainter p(&kuva);
            valmista(p);
            Piirtoalusta g(p);
            g.asetaVari(s.vari);
            g.fillOval(s.x, s.y, s.leveys, s.korkeus);
            p.end();
            EXPECT_EQ(kuva, odotettu);
        }
    }
}

namespace
{

struct Laatikko {
    const char *name;
    double x;
    double y;
    double leveys;
    double korkeus;
    double kulma;
    double kyna;
    QColor tausta;
    QColor reuna;
};

// Event boxes as an hour grid draws them, a fill and an outline over it, at whole and fractional
// places, of a short event and a long one, with sharp corners, with a wide pen, in a see-through
// colour, and where the outline's smoothing passes twice over pixels of its lower corners.
const Laatikko laatikot[] = {
    {"whole pixels", 4, 6, 60, 30, 10, 1, QColor(0x99, 0xCC, 0xFF), QColor(Qt::black)},
    {"fractional place", 4.3, 6.75, 60, 30, 10, 1, QColor(0x99, 0xCC, 0xFF), QColor(Qt::black)},
    {"the same at another fraction", 20.9, 30.4, 60, 30, 10, 1, QColor(0x99, 0xCC, 0xFF), QColor(Qt::black)},
    {"fractional size", 2.5, 3.25, 41.7, 12.6, 10, 1, QColor(Qt::white), QColor(Qt::black)},
    {"sharp corners", 10, 10, 50, 40, 0, 1, QColor(0xA9, 0, 0), QColor(Qt::white)},
    {"wide pen", 8.5, 5.5, 55, 45, 30, 3, QColor(0, 0x60, 0), QColor(Qt::white)},
    {"see-through colour", 12.2, 14.6, 48, 36, 10, 1, QColor(0, 0x80, 0, 0x80), QColor(Qt::black)},
    {"lower than its corners", 30.5, 40.5, 40, 4, 10, 1, QColor(0x33, 0x33, 0x33), QColor(Qt::white)},
    {"an outline passing twice", 10.25, 20.013, 79, 39.37, 10, 1, QColor(0xFF, 0xCC, 0x99), QColor(Qt::black)},
    {"and another", 10, 20.713, 79, 39.524, 10, 1, QColor(0xFF, 0xCC, 0x99), QColor(Qt::black)},
};

} // namespace

// A week's event boxes of one length are alike: the filled boxes are drawn once each and placed
// again, and a box with its outline must look as one drawn by itself.
TEST(Piirtoalusta, ARoundedBoxDrawnAgainLooksAsOneDrawnDirectly)
{
    for (const Laatikko &l : laatikot) {
        SCOPED_TRACE(l.name);
        QImage odotettu(130, 90, QImage::Format_ARGB32_Premultiplied);
        odotettu.fill(QColor(0xE6, 0xE6, 0xE6));
        {
            QPainter p(&odotettu);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(l.tausta);
            p.drawRoundedRect(QRectF(l.x, l.y, l.leveys, l.korkeus), l.kulma / 2, l.kulma / 2);
            p.setPen(QPen(l.reuna, l.kyna));
            p.setBrush(Qt::NoBrush);
            const double puolet = l.kyna / 2;
            p.drawRoundedRect(QRectF(l.x + puolet, l.y + puolet, l.leveys - l.kyna, l.korkeus - l.kyna), l.kulma / 2, l.kulma / 2);
        }
        // Twice: the second comes from what the first drew.
        for (int kerta = 0; kerta < 2; ++kerta) {
            QImage kuva(130, 90, QImage::Format_ARGB32_Premultiplied);
            kuva.fill(QColor(0xE6, 0xE6, 0xE6));
            QPainter p(&kuva);
            Piirtoalusta g(p);
            g.asetaVari(l.tausta);
            g.fillRoundRect(l.x, l.y, l.leveys, l.korkeus, l.kulma, l.kulma);
            g.asetaVari(l.reuna);
            g.asetaKynanKoko(l.kyna);
            g.drawRoundRect(l.x, l.y, l.leveys, l.korkeus, l.kulma, l.kulma);
            p.end();
            EXPECT_LE(suurinEro(kuva, odotettu), 1) << "drawing " << kerta + 1;
        }
    }
}
