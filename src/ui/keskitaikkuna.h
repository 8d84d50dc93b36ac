#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The place of a window on the main screen: centred across, its top at a third of the free
// height but at least 45 from the top. Positions are relative to the screen's area.
[[nodiscard]] QPoint keskitettyPaikka(const QSize &ikkuna, const QSize &naytto);

// Moves the window to that place on the main screen (the primary screen's available area);
// its size does not change.
void keskitaIkkuna(QWidget *ikkuna);

// Moves the window to stand centred on `kohde`, within the available area of kohde's screen;
// nothing without a target.
void keskitaIkkunanPaalle(QWidget *ikkuna, const QWidget *kohde);
