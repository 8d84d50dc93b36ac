/*
 * Gives out the addresses of FluidSynth's functions in one constant table, through an exported
 * function with C linkage: its name stays unmangled, so a lookup by the plain string in
 * fluidSynthSymbol can find it.
 */
#include "platform/sound_p.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const platform::sound::detail::FluidSynth *orvelia_fluidsynth()
{
    static constexpr platform::sound::detail::FluidSynth calls {
        &new_fluid_settings,
        &delete_fluid_settings,
        &new_fluid_synth,
        &delete_fluid_synth,
        &fluid_synth_sfload,
        &new_fluid_audio_driver,
        &fluid_synth_program_change,
        &fluid_synth_noteon,
        &fluid_synth_noteoff,
        &new_fluid_player,
        &delete_fluid_player,
        &fluid_player_add,
        &fluid_player_play,
        &fluid_player_stop,
        &fluid_player_join,
        &fluid_player_get_status,
    };
    return &calls;
}
