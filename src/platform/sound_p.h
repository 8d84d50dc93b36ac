#pragma once

#include <fluidsynth.h>

// The FluidSynth calls of the note and MIDI players, taken from the sound module on first use:
// linking FluidSynth would load its audio stack (PulseAudio, JACK, ALSA, SDL, the codecs) at
// every start of the program.
namespace platform::sound::detail
{

struct FluidSynth {
    decltype(&new_fluid_settings) newSettings;
    decltype(&delete_fluid_settings) deleteSettings;
    decltype(&new_fluid_synth) newSynth;
    decltype(&delete_fluid_synth) deleteSynth;
    decltype(&fluid_synth_sfload) loadSoundFont;
    decltype(&new_fluid_audio_driver) newAudioDriver;
    decltype(&fluid_synth_program_change) programChange;
    decltype(&fluid_synth_noteon) noteOn;
    decltype(&fluid_synth_noteoff) noteOff;
    decltype(&new_fluid_player) newPlayer;
    decltype(&delete_fluid_player) deletePlayer;
    decltype(&fluid_player_add) playerAdd;
    decltype(&fluid_player_play) playerPlay;
    decltype(&fluid_player_stop) playerStop;
    decltype(&fluid_player_join) playerJoin;
    decltype(&fluid_player_get_status) playerStatus;
};

using FluidSynthFunction = const FluidSynth *(*)();
inline constexpr char fluidSynthSymbol[] = "orvelia_fluidsynth";

} // namespace platform::sound::detail
