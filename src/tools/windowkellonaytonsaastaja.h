#pragma once

#include "platform/window.h"
#include "tools/kellopiirto.h"

#include <QPoint>

class App;
class QTimer;

// The clock's screen-saver mode: a 400-point clock on a black full screen, without a menu bar, that
// jumps to a random place every ten seconds, with the pointer hidden over it. It takes the face once when it opens;
// its hands and hub are fixed. The pointer is hidden only over the window's own canvas, so it shows
// again however the window closes: by its context menu, File › Close or Escape.
class WindowKelloNaytonSaastaja : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowKelloNaytonSaastaja(App &app, QWidget *parent = nullptr);
    ~WindowKelloNaytonSaastaja() override;

    [[nodiscard]] QPoint paikka() const
    {
        return m_paikka;
    }
    [[nodiscard]] const kellopiirto::Kuvat &kuvat() const
    {
        return m_kuvat;
    }
    // The place timer's tick: a new random place, shown at the next repaint.
    void uusiPaikka();

protected:
    void opened() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Escape leaves the full screen as the window's close does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *Canvas1 = nullptr;
    QTimer *TimerAika = nullptr;
    QTimer *TimerPaikka = nullptr;
    kellopiirto::Kuvat m_kuvat;
    QPoint m_paikka;
};
