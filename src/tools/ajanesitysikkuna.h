#pragma once

#include "platform/window.h"

#include <QPointer>

class AjanKaksoisEsitysCanvasLuokka;
class App;
class QTimer;
class SarjaAjastinIkkuna;

// A series window's large display ("Ajan kulku"): the two-ring square as high as the window,
// centred across it, moved on by three timers: the whole series, the running step, and the time
// since the series ran out. Elapsed times come from the steady clock and the start moments the
// series window writes, never from counting ticks.
class AjanEsitysIkkuna : public platform::Window
{
    Q_OBJECT
public:
    explicit AjanEsitysIkkuna(App &app);
    ~AjanEsitysIkkuna() override;

    QPointer<SarjaAjastinIkkuna> KohdeIkkuna;
    qint64 Aloitusaika = 0; // the steady clock when the running step started
    qint64 AloitusaikaKoko = 0; // the steady clock when the series started

    [[nodiscard]] AjanKaksoisEsitysCanvasLuokka *kangas() const
    {
        return m_kangas;
    }
    [[nodiscard]] QTimer *Timer1() const
    {
        return m_timer1;
    }
    [[nodiscard]] QTimer *Timer2() const
    {
        return m_timer2;
    }
    [[nodiscard]] QTimer *Timer3() const
    {
        return m_timer3;
    }

    void Timer1_Action();
    void Timer2_Action();
    void Timer3_Action();
    // The place and size of a display this one replaces, instead of the screen's.
    void asetaPaikka(const QRect &kehys);

protected:
    void opened() override;
    void resized() override;
    void closed() override;

private:
    AjanKaksoisEsitysCanvasLuokka *m_kangas;
    QTimer *m_timer1;
    QTimer *m_timer2;
    QTimer *m_timer3;
    bool m_paikkaAnnettu = false;
};
