#pragma once

#include "platform/filetypes.h"

#include <QList>

// The sound and movie types that the sound choosers offer, and three picture types, built and
// used like FileTypes, right after it.
namespace Aanityypit
{

[[nodiscard]] const platform::FileType *AudioAiff();
[[nodiscard]] const platform::FileType *AudioMp3();
[[nodiscard]] const platform::FileType *AudioMp4();
[[nodiscard]] const platform::FileType *AudioMidi();
[[nodiscard]] const platform::FileType *AudioWav();
[[nodiscard]] const platform::FileType *AudioAac();
[[nodiscard]] const platform::FileType *AudioM4a();
[[nodiscard]] const platform::FileType *AudioM4b();
[[nodiscard]] const platform::FileType *AudioM4p();
[[nodiscard]] const platform::FileType *AudioMpeg();
[[nodiscard]] const platform::FileType *AudioMpeg3();
[[nodiscard]] const platform::FileType *VideoQuicktime();
[[nodiscard]] const platform::FileType *UnixAudioFile();
[[nodiscard]] const platform::FileType *Jpegkuva();
[[nodiscard]] const platform::FileType *Tiffkuva();
[[nodiscard]] const platform::FileType *MontaKuvaa();

// Every type of the set in table order; empty before the set is built.
[[nodiscard]] QList<const platform::FileType *> pAllFileTypes();

// Builds the set once and registers every type; a second call does nothing.
void Initialize();

// The names of all sixteen types as one filter, in table order; a constant, also before the set
// is built.
[[nodiscard]] QString All();

// The filter of the sound choosers: every type of the set and the desktop's own Ogg sounds, in
// one choice first and each alone after it, under Finnish names.
[[nodiscard]] QString aaniSuodatin();

} // namespace Aanityypit
