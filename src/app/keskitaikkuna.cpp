/*
 * Centres a window horizontally on the primary screen, with a third of the spare height, at least
 * 45, above it.
 */
#include "keskitaikkuna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint keskitettyPaikka(const QSize &ikkuna, const QSize &naytto)
{
    // Worked in floating point and cut toward zero.
    const int vasen = int((double(naytto.width()) - ikkuna.width()) / 2);
    // Spare height 100 gives 33, so 45 wins.
    const int yla = std::max(45, int((double(naytto.height()) - ikkuna.height()) / 3));
    return {vasen, yla};
}

void keskitaIkkuna(QWidget *ikkuna)
{
    const QScreen *naytto = QGuiApplication::primaryScreen();
    if (!ikkuna || !naytto) {
        return;
    }
    const QRect alue = naytto->availableGeometry();
    // The available area need not start at 0,0.
    ikkuna->move(alue.topLeft() + keskitettyPaikka(ikkuna->size(), alue.size()));
}
