/*
 * Starts an instrument's notes and ends them on request; no timer runs here, so the caller must
 * call hiljenna.
 */
#include "munakellonaani.h"

#include "platform/sound.h"

#include <algorithm>
#include <array>

namespace
{

struct Savel {
    int nuotti;
    int voimakkuus;
};
constexpr std::array<Savel, 4> sointu {{{40, 50}, {60, 50}, {70, 30}, {90, 30}}};
constexpr Savel keskiC {60, 50};
// The instruments up to this one sound middle C alone.
constexpr qint64 viimeinenYksiSavel = 18;

} // namespace

namespace munakellonaani
{

void soita(qint64 soitin)
{
    if (soitin < 1) {
        return;
    }
    // A choice of 200 plays as 128. The limit is applied before the narrowing to int, so no large
    // number can wrap.
    const qint64 ohjelma = std::min<qint64>(soitin, 128);
    platform::sound::setInstrument(int(ohjelma));
    if (ohjelma <= viimeinenYksiSavel) {
        platform::sound::playNote(keskiC.nuotti, keskiC.voimakkuus);
        return;
    }
    for (const Savel &s : sointu) {
        platform::sound::playNote(s.nuotti, s.voimakkuus);
    }
}

// Needs no memory of what was played, as the chord includes the single note 60.
void hiljenna()
{
    for (const Savel &s : sointu) {
        platform::sound::playNote(s.nuotti, 0);
    }
}

} // namespace munakellonaani
