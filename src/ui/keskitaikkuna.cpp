/*
 * Works out where a window goes, by the main screen or over another widget, and moves it there; a
 * null window or target, or a missing primary screen, leaves it where it is.
 */
#include "keskitaikkuna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint keskitettyPaikka(const QSize &ikkuna, const QSize &naytto)
{
    // Worked in floating point and cut toward zero.
    const int vasen = int((double(naytto.width()) - ikkuna.width()) / 2);
    // On a height of 900, a window 600 high gets 100; one 840 high gets 20, raised to 45.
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
    ikkuna->move(alue.topLeft() + keskitettyPaikka(ikkuna->size(), alue.size()));
}

void keskitaIkkunanPaalle(QWidget *ikkuna, const QWidget *kohde)
{
    if (!ikkuna || !kohde) {
        return;
    }
    QRect paikka(QPoint(), ikkuna->frameGeometry().size());
    paikka.moveCenter(kohde->frameGeometry().center());
    if (const QScreen *naytto = kohde->screen()) {
        const QRect alue = naytto->availableGeometry();
        // The left edge wins when the window is wider than the area. right() is the last pixel
        // inside, hence the + 1.
        paikka.moveLeft(std::max(alue.left(), std::min(paikka.left(), alue.right() + 1 - paikka.width())));
        paikka.moveTop(std::max(alue.top(), std::min(paikka.top(), alue.bottom() + 1 - paikka.height())));
    }
    ikkuna->move(paikka.topLeft());
}
