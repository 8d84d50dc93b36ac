/*
 * Starts the end sound and leaves a single-shot timer to silence it, so soita returns at once. The
 * timer's running state doubles as the sign that notes may still be sounding.
 */
#include "lopetusaani.h"

#include "platform/sound.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{

struct Savel {
    int nuotti;
    int voimakkuus;
};
constexpr std::array<Savel, 4> sointu {{{40, 120}, {60, 120}, {70, 90}, {90, 90}}};
constexpr int viimeinenSointuSoitin = 18;

} // namespace

LopetusAani::LopetusAani(QObject *parent)
    : QObject(parent)
    , m_hiljennys(new QTimer(this))
{
    m_hiljennys->setObjectName(u"AanenPituusTimeri"_s);
    m_hiljennys->setSingleShot(true);
    m_hiljennys->setInterval(3000);
    connect(m_hiljennys, &QTimer::timeout, this, &LopetusAani::hiljenna);
}

LopetusAani::~LopetusAani()
{
    // After a beep, or once the notes have been ended, the timer is idle and there is nothing to
    // silence.
    if (m_hiljennys->isActive()) {
        hiljenna();
    }
}

void LopetusAani::soita(bool paalla, int aani)
{
    if (!paalla) {
        return;
    }
    if (aani <= 0) {
        platform::sound::beep();
        return;
    }
    platform::sound::setInstrument(aani);
    if (aani <= viimeinenSointuSoitin) {
        for (const Savel &s : sointu) {
            platform::sound::playNote(s.nuotti, s.voimakkuus);
        }
    } else {
        platform::sound::playNote(60, 120);
    }
    // Starting a running timer begins its three seconds anew, so a second sound is not cut short
    // by the first one's end.
    m_hiljennys->start();
}

// Silences the whole chord whichever was played; the single note 60 is one of its four.
void LopetusAani::hiljenna()
{
    for (const Savel &s : sointu) {
        platform::sound::playNote(s.nuotti, 0);
    }
}
