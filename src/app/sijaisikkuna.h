#pragma once

#include "platform/window.h"

class QLabel;

// The program's window while the planner window, which opens when no other start window is
// chosen, is not part of the program yet: today's date under the shared menu bar.
class SijaisIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit SijaisIkkuna(QWidget *parent = nullptr);
    ~SijaisIkkuna() override;

    QLabel *paivays;
};
