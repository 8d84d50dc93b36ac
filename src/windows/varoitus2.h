#pragma once

#include "varoituspohja_p.h"

#include <QPointer>

class tapahtumalisays;

// The confirmation before every day record dated before today is deleted. It names the newest
// day that goes (yesterday); "Kumoa" (Escape) cancels and "Poista merkinnät" (Return) deletes
// through the day-entry window. One at a time.
class varoitus2 : public VaroitusPohja
{
    Q_OBJECT
public:
    // The confirmation shown now, or a new one, shown at once.
    static varoitus2 *instanssi(tapahtumalisays *ikkuna);
    [[nodiscard]] static varoitus2 *avoin();

    ~varoitus2() override;

    void painike_Action(int index) override;

private:
    explicit varoitus2(tapahtumalisays *ikkuna);
    // Sets the question with yesterday's date.
    void Event_Open();

    QPointer<tapahtumalisays> m_ikkuna;
};
