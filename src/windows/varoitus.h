#pragma once

#include "varoituspohja_p.h"

#include <QPointer>

class App;
class tapahtumalisays;

// The day-entry window's unsaved-change warning: the day is about to be stored or the window
// closed while the event fields hold edits that never reached the entry list, or nothing at all
// was entered. "Kumoa" goes back to the window, "Älä tallenna mitään" closes it without those
// edits, "Tallenna tällaisenaan" stores the day as it stands and closes it. One at a time.
class varoitus : public VaroitusPohja
{
    Q_OBJECT
public:
    // The warning for the window: the one shown, or a new one, shown at once with its default text.
    static varoitus *instanssi(tapahtumalisays *ikkuna, App &app);
    // The warning shown now, if any.
    [[nodiscard]] static varoitus *avoin();

    ~varoitus() override;

    void painike_Action(int index) override;
    // Re-marks the daily events of the open calendars after the day-entry window has gone.
    void paivitaPikkukalenteri();

Q_SIGNALS:
    // The calendar windows re-read the store; the day-entry window asks it as its own.
    void kalenteritPaivitettava();

protected:
    // Neither Return nor Escape answers: each of the three ways on is a choice to make.
    void keyPressEvent(QKeyEvent *event) override;

private:
    varoitus(tapahtumalisays *ikkuna, App &app);

    QPointer<tapahtumalisays> m_ikkuna;
    App &m_app;
};
