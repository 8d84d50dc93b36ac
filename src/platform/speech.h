#pragma once

#include <QString>

#include <functional>

// Spoken texts, in a Finnish voice when the system has one. A text handed over while another is
// still spoken waits for it: speech is queued, never cut off.
namespace platform::speech
{

void say(const QString &text);
// Ends the text being spoken and drops those waiting.
void stop();

// Tests record the texts instead of speaking them; an empty handler restores speech.
void setHandler(std::function<void(const QString &)> handler);

} // namespace platform::speech
