#pragma once

#include "platform/window.h"

// Stands in for the day-events window, which the calendar canvases know by its class name only.
class paivatapahtumaikkuna : public platform::Window
{
    Q_OBJECT
};
