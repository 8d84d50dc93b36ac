/*
 * Paints a control in one stored colour, light grey at first; the setter stores it and requests
 * the repaint in which paintEvent reads it.
 */
#include "ui/taustavaricanvas.h"

#include <QPainter>

TaustaVariCanvas::TaustaVariCanvas(QWidget *parent)
    : QWidget(parent)
{
    Aseta_backgroundvari(QColor(0xCE, 0xCE, 0xCE));
}

void TaustaVariCanvas::Aseta_backgroundvari(const QColor &value)
{
    backgroundvari = value;
    update();
}

void TaustaVariCanvas::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0) {
        return;
    }
    QPainter g(this);
    g.fillRect(QRect(0, 0, width(), height()), backgroundvari);
}
