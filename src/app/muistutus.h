#pragma once

#include "platform/notify.h"
#include "platform/window.h"

class KalenteriAlarmLuokka;
class QLabel;
class QPushButton;

// The notification of a reminder: the event's text as its title, its description and start time
// as its body, and the buttons "Ok" and "Kumoa" (which change nothing in the program).
[[nodiscard]] platform::Notification Create(const KalenteriAlarmLuokka &halytys);

// The small reminder window, shown where the desktop has no notification server: the start time
// and the event's text, above all other windows, with a button that closes it. Every reminder
// gets a window of its own, which lives until the user closes it.
class muistutus : public platform::Window
{
    Q_OBJECT

public:
    explicit muistutus(QWidget *parent = nullptr);
    ~muistutus() override;

    // Beep whenever the window is activated.
    bool annaAani = false;

    QLabel *kloaika;
    QLabel *tapahtuma;
    QLabel *StaticText3;
    QPushButton *PushButton1;
    QLabel *muistutustapa;

protected:
    void opened() override;
    void activated() override;
};
