#pragma once

#include "platform/window.h"
#include "tools/kellopiirto.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <functional>

class App;
class QMenu;
class QTimer;

// The round clock standing free on the desktop: a frameless, see-through window filled by the drawn
// clock, redrawn every second. Dragging moves it, dragging with Shift held resizes it (window
// managers keep Alt-drag for themselves); its context menu shows or hides the numbers and the date,
// opens the settings sheet and the full-screen clock and picks a standard size. Its side, place and
// switches live in App, so that the next clock, also in the next run, comes back the same.
class KelloWindow : public platform::Window
{
    Q_OBJECT

public:
    explicit KelloWindow(App &app, QWidget *parent = nullptr);
    ~KelloWindow() override;

    // Takes the face, hand and hub choices over from App and redraws.
    void PaivitaSaadot();
    // A standard size: 1 the smallest, 2 medium, 3 the largest; anything else changes nothing.
    void SaadaKoko(int koko);

    // The context menu as it is built now: "Sulje kelloikkuna", the full-screen item with the drawn
    // case, the date and number switches, "Settings…" and the three sizes, with separators.
    [[nodiscard]] QMenu *rakennaValikko(QWidget *parent);
    // What a chosen context-menu text does; a text that matches nothing only redraws.
    void valikkoValittu(const QString &teksti);

    // The state the drawing reads.
    [[nodiscard]] const kellopiirto::Kuvat &kuvat() const
    {
        return m_kuvat;
    }
    [[nodiscard]] bool naytaNumerot() const
    {
        return NaytaKellotaulunNumerot;
    }
    [[nodiscard]] bool naytaPaivays() const
    {
        return NaytaKellonPaivays;
    }
    [[nodiscard]] kellopiirto::Ulkoasu ulkoasu() const;

    // The moment the clock is drawn for: the time at the last tick or change, the same for the
    // paint and for the window's shape.
    [[nodiscard]] const platform::Date &piirtohetki() const
    {
        return m_piirtohetki;
    }
    // The tick: the clock drawn anew for the time now, its shape with it.
    void Timer1_Action();
    // What the shape was made from, which the paint then shows; none where the window is not cut.
    [[nodiscard]] const QImage &muodonKuva() const
    {
        return m_muodonKuva;
    }

    // The keyboard's modifiers as a drag reads them; tests set their own.
    std::function<Qt::KeyboardModifiers()> nappaimet;
    // Whether the window is cut to the shape of what the clock draws: on X11, where a window
    // cannot be see-through without a compositor. Tests set their own.
    std::function<bool()> leikataanMuotoon;

protected:
    void opened() override;
    void activated() override;
    void deactivated() override;
    void resized() override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    [[nodiscard]] bool muutetaanKokoa() const;
    [[nodiscard]] QRect alue() const;
    void asetaNelio(const QRect &rect);
    // Reads the time once, cuts the window to what the clock then draws and redraws it.
    void piirraUudelleen();

    App &m_app;
    QWidget *Canvas1 = nullptr;
    QTimer *Timer1 = nullptr;
    bool NaytaKellotaulunNumerot = true;
    bool NaytaKellonPaivays = true;
    bool OlenAktiivinen = false;
    kellopiirto::Kuvat m_kuvat;
    platform::Date m_piirtohetki;
    QImage m_muodonKuva;
    QPoint m_viimeksi; // lastx, lasty: global pointer position of the last move step
    QPoint m_koko; // kokoX, kokoY: pointer position in the window at the last resize step
    bool m_asetetaan = false;
};
