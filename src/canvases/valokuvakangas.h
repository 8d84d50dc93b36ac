#pragma once

#include "canvases/luettavakangas.h"

#include <QImage>
#include <QWidget>

class Piirtoalusta;

// The photo area of the picture month calendar: one photo at its full resolution, shown at the
// scale of the chosen print resolution and moved by the window's drags. For printing, the part
// of the photo inside the canvas is cut out (rajaaKuva) and drawn on the page (tulostaKuva).
// Without a photo the canvas asks for one to be dragged onto it.
class valokuvakangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit valokuvakangas(QWidget *parent = nullptr);

    // Read by the file shown (the notice of one that is no picture), and without one by the hint.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    // Drag offsets, written by the window: the photo is drawn at the anchor minus these, and
    // centred while both are 0.
    int deltax = 0;
    int deltay = 0;
    // Canvas units per photo pixel: 72 / the print resolution in dots per inch.
    double kerroin = 0.24;
    // The fixed corner of a drag held to one direction (Shift: vertical only, Control:
    // horizontal only); the window sets it from kuvaX and kuvaY at each press.
    int kiinteaX = 0;
    int kiinteaY = 0;

    // Opens a picture file; a file that is not a picture shows a notice in its place: its name,
    // that it cannot be shown, and what stands there where it is no file (a folder, a named pipe).
    void avaaKuva(const QString &tiedosto);
    // Draws the photo for the anchor (x, y) with the keys now held, and keeps the position.
    void Drawkuva(Piirtoalusta &g, int x, int y);
    void Drawkuva(Piirtoalusta &g, int x, int y, Qt::KeyboardModifiers napit);
    // The canvas area in photo pixels, cut from the photo where it now lies.
    void rajaaKuva();
    // Draws the crop at the canvas's size with its corner at (x, y); nothing without a painter.
    void tulostaKuva(Piirtoalusta *g, int x, int y) const;
    // The paint: the photo (centred while undragged) or the hint.
    void piirra(Piirtoalusta &g, Qt::KeyboardModifiers napit);

    // The photo as opened, or the notice of a file that is not a picture; null while none.
    [[nodiscard]] const QImage &alkuperainenKuva() const
    {
        return m_alkuperainenKuva;
    }
    // The last photo that opened.
    [[nodiscard]] const QImage &kuva() const
    {
        return m_kuva;
    }
    [[nodiscard]] const QImage &rajattuKuva() const
    {
        return m_rajattuKuva;
    }
    [[nodiscard]] int kuvaX() const
    {
        return m_kuvaX;
    }
    [[nodiscard]] int kuvaY() const
    {
        return m_kuvaY;
    }
    [[nodiscard]] int paikkax() const
    {
        return m_paikkax;
    }
    [[nodiscard]] int paikkay() const
    {
        return m_paikkay;
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void piirraVihje(Piirtoalusta &g) const;
    [[nodiscard]] QImage ilmoituskuva(const QString &tiedosto) const;
    // Canvas units per pixel of the picture shown: the photo's kerroin, and 1 for a notice, which
    // is made at the canvas's size and read there whatever the print resolution.
    [[nodiscard]] double naytonKerroin() const;

    QImage m_alkuperainenKuva;
    QString m_tiedosto; // the file of m_alkuperainenKuva, photo or notice
    bool m_ilmoitus = false;
    QImage m_kuva;
    QImage m_rajattuKuva;
    int m_kuvaX = 0;
    int m_kuvaY = 0;
    int m_paikkax = 0;
    int m_paikkay = 0;
};
