/*
 * Plays the alert sound and media files with Qt Multimedia, and hands out those calls and
 * FluidSynth's as two tables of function pointers. Players travel as plain QObject pointers:
 * newPlayer makes one, and the other calls cast it back unchecked, so they must be given nothing
 * else.
 */
#include "platform/sound_p.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace
{

void playEffect(const QString &file, float volume)
{
    // Built on the first call only: a later call with another file or volume still plays the first
    // one's.
    static QSoundEffect *effect = [&file, volume] {
        auto *made = new QSoundEffect;
        made->setSource(QUrl::fromLocalFile(file));
        made->setVolume(volume);
        return made;
    }();
    effect->play();
}

QObject *newPlayer(QIODevice *device, const QString &file, QObject *parent)
{
    auto *player = new QMediaPlayer(parent);
    player->setAudioOutput(new QAudioOutput(player));
    // The player does not take ownership of the device, which must stay open for as long as it is
    // read.
    player->setSourceDevice(device, QUrl::fromLocalFile(file));
    return player;
}

void play(QObject *player)
{
    auto *media = static_cast<QMediaPlayer *>(player);
    media->setPosition(0);
    media->play();
}

bool isPlaying(const QObject *player)
{
    return static_cast<const QMediaPlayer *>(player)->playbackState() == QMediaPlayer::PlayingState;
}

void stop(QObject *player)
{
    static_cast<QMediaPlayer *>(player)->stop();
}

} // namespace

extern "C" Q_DECL_EXPORT const platform::sound::detail::Media *orvelia_media()
{
    // Filled by position: play and stop have the same type, so swapping them would still compile.
    static constexpr platform::sound::detail::Media calls {&playEffect, &newPlayer, &play, &isPlaying, &stop};
    return &calls;
}

extern "C" Q_DECL_EXPORT const platform::sound::detail::FluidSynth *orvelia_fluidsynth()
{
    // By position too: the last four share one signature, so the compiler would not notice them
    // out of order.
    static constexpr platform::sound::detail::FluidSynth calls {
        &new_fluid_settings,
        &delete_fluid_settings,
        &fluid_settings_setnum,
        &new_fluid_synth,
        &delete_fluid_synth,
        &fluid_synth_sfload,
        &new_fluid_audio_driver2,
        &fluid_synth_process,
        &fluid_synth_program_change,
        &fluid_synth_noteon,
        &fluid_synth_noteoff,
        &new_fluid_player,
        &delete_fluid_player,
        &fluid_player_add_mem,
        &fluid_player_play,
        &fluid_player_stop,
        &fluid_player_join,
        &fluid_player_get_status,
    };
    return &calls;
}
