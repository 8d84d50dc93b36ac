#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QWidget>

class Piirtoalusta;

// A series step's small square display: its order number while idle, a green ring growing
// clockwise from twelve with the time left in its middle and a dot changing sides each second
// while it counts, and the number with "Valmis" once it has ended. It keeps no time itself: the
// series window writes the numbers and asks for a repaint.
class AjanEsitysCanvasLuokka
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    explicit AjanEsitysCanvasLuokka(QWidget *parent = nullptr);

    // Named by its step; read by the time left, or "Valmis" once done.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    bool Piirretaanko = false; // the step counts: paint the ring
    qint64 MaksimiSekunnit = 0; // the step's length
    qint64 KuluvatSekunnit = 0; // elapsed whole seconds
    bool OnkoPiirretty = false; // a ring was painted since the last clearing
    int Mitta = 0; // side of the square of the last ring
    bool Tyhjenna = false; // the next paint shows only the background and the number
    qint64 Jarjestysnumero = 0; // 1 for the top step; 0 or less shows none
    QColor PohjaVari {Qt::black};

    // What the paint shows, for a drawing surface of that size.
    void piirra(Piirtoalusta &g, int w, int h);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Piirra(Piirtoalusta &g, int w, int h);
    void PiirraJarjestysnumero(Piirtoalusta &g, int w, int h);
};
