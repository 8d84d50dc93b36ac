#pragma once

#include <QtGlobal>

// The notes with which an egg timer says that its time is up, on the note player, and the
// settings window's preview of them: the preview plays exactly these, so that what the user
// hears on choosing an instrument is what the timer will sound.
namespace munakellonaani
{

// Sets the note player to the instrument (General MIDI program 1 to 128, a larger number taken as
// 128) and starts its notes together: middle C alone for instruments 1 to 18, the chord of notes
// 40, 60, 70 and 90 for the later ones. Nothing for 0 or less, which is the alert sound.
void soita(qint64 soitin);
// Ends whatever soita started: notes 40, 60, 70 and 90 at velocity 0, in this order.
void hiljenna();

} // namespace munakellonaani
