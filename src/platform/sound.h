#pragma once

#include <QByteArray>

#include <functional>

namespace platform::sound
{

// The program's alert sound: a short tone, played without waiting for it to end.
void beep();

// The alert tone as a WAVE file (16-bit mono PCM).
[[nodiscard]] QByteArray beepWave();

// Tests count beeps without a sound; an empty handler restores the real sound.
void setBeepHandler(std::function<void()> handler);

} // namespace platform::sound
