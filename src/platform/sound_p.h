#pragma once

#include <fluidsynth.h>

#include <QString>

class QIODevice;
class QObject;

// The sound module's calls, taken on the first sound: linking FluidSynth and Qt Multimedia would
// load their audio stacks (PulseAudio, JACK, ALSA, SDL, the codecs) at every start of the program.
namespace platform::sound::detail
{

// FluidSynth, for the note player and MIDI files.
struct FluidSynth {
    decltype(&new_fluid_settings) newSettings;
    decltype(&delete_fluid_settings) deleteSettings;
    decltype(&fluid_settings_setnum) setNumber;
    decltype(&new_fluid_synth) newSynth;
    decltype(&delete_fluid_synth) deleteSynth;
    decltype(&fluid_synth_sfload) loadSoundFont;
    decltype(&new_fluid_audio_driver2) newAudioDriver;
    decltype(&fluid_synth_process) process;
    decltype(&fluid_synth_program_change) programChange;
    decltype(&fluid_synth_noteon) noteOn;
    decltype(&fluid_synth_noteoff) noteOff;
    decltype(&new_fluid_player) newPlayer;
    decltype(&delete_fluid_player) deletePlayer;
    decltype(&fluid_player_add_mem) playerAddMemory;
    decltype(&fluid_player_play) playerPlay;
    decltype(&fluid_player_stop) playerStop;
    decltype(&fluid_player_join) playerJoin;
    decltype(&fluid_player_get_status) playerStatus;
};

inline constexpr char fluidSynthSymbol[] = "orvelia_fluidsynth";

// Qt Multimedia, for the alert sound and the other sound files.
struct Media {
    // Plays a WAVE file through one sound effect kept for the run.
    void (*playEffect)(const QString &file, float volume);
    // A player of the file read from `device` (opened for reading, and kept open for the player)
    // with its audio output, owned by `parent`; played from the start on each call of play.
    QObject *(*newPlayer)(QIODevice *device, const QString &file, QObject *parent);
    void (*play)(QObject *player);
    bool (*isPlaying)(const QObject *player);
    void (*stop)(QObject *player);
};

inline constexpr char mediaSymbol[] = "orvelia_media";

} // namespace platform::sound::detail
