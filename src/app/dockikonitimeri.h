#pragma once

#include "app/dockikoni.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QStringView>
#include <QTimer>

#include <functional>

class App;

namespace platform
{
class Date;
class Tray;
} // namespace platform

// Keeps the tray icon current: the date page on every tick while the user has chosen it, else now
// and then the eyes in the look that matches whether the program is active; and, when its
// interval has passed, starts the automatic transfer to the system calendar. The first tick comes
// after a second, every later one five seconds after the one before.
class DockIkoniTimeri : public QTimer
{
    Q_OBJECT

public:
    // What the tile takes from other parts of the program. Each may be left empty.
    struct Lahteet {
        // A public holiday of the fixed-date list.
        std::function<bool(const platform::Date &)> onkoArkipyha;
        // The date has events to show.
        std::function<bool(const platform::Date &)> onkoTapahtumia;
        // Starts the automatic transfer to the system calendar.
        std::function<void()> siirraKalenteriin;
        // A named picture of the program; a null image when there is none.
        std::function<QImage(QStringView)> kuva;
        // A random number from 0 to 1.
        std::function<double()> satunnainen;
    };

    DockIkoniTimeri(App &app, platform::Tray &tile, Lahteet lahteet, QObject *parent = nullptr);
    ~DockIkoniTimeri() override;

    // A tick.
    void Event_Action();

    // Draws the date page of the given day (weekday 1 = Sunday) and puts it on the tile.
    void piirraDockIkoni(int paiva, int kuukausi, int viikonpaiva);
    // Gives the tile the program's own icon and at once draws what the settings now ask for.
    void nollaaDockIkoni();
    // The tile's first picture, drawn at once: the date page, or the eyes open as the active look
    // leaves them. The program's own icon, a July day's page, would otherwise stand for today
    // until the first tick or activation draws.
    void piirraAluksi();
    // Plays the eyes: 0 the active look (they blink and end open), 1 the inactive look (they
    // close and end half open). Returns at once; the frames follow within a quarter of a second.
    // A new animation replaces one that is still running.
    void piirraDockIkoniSilmat(int tapa);
    [[nodiscard]] bool silmatLiikkuvat() const;

    // Tick period after the first tick, in milliseconds.
    static constexpr int jakso = 5000;

private:
    struct Vaihe {
        int tikit; // sixtieths of a second from the animation's start
        dockikoni::Silmat silmat;
        bool viimeinen;
    };

    [[nodiscard]] bool tapahtumiaTanaan(const platform::Date &tanaan) const;
    void seuraavaVaihe();

    App &m_app;
    platform::Tray &m_tile;
    Lahteet m_lahteet;

    // The running eye animation.
    QList<Vaihe> m_vaiheet;
    dockikoni::Kuva m_silmaKuva;
    bool m_silmaTapahtumia = false;
    QElapsedTimer m_tiksut;
    QTimer m_silmaAjastin;
};
