#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

namespace platform::sound
{

// The program's alert sound: a short tone, played without waiting for it to end.
void beep();

// The alert tone as a WAVE file (16-bit mono PCM).
[[nodiscard]] QByteArray beepWave();

// Tests count beeps without a sound; an empty handler restores the real sound.
void setBeepHandler(std::function<void()> handler);

// The note player: a General MIDI synthesiser (FluidSynth with the system's GM sound bank), one
// instrument at a time, shared by the whole program. Without an audio device or a sound bank it is
// silent; nothing fails.
// Instrument by General MIDI program number 1 to 128 (sent to the synthesiser as 0 to 127).
void setInstrument(int program);
// Starts a note (MIDI note number, 60 is middle C); velocity 0 ends that note.
void playNote(int note, int velocity);

// The note player's sound as it goes to the audio device, rendered without one by a synthesiser of
// its own: `notes` (MIDI note number and velocity) started together on instrument `program` and
// held for `seconds`, at 44 100 frames a second, left and right samples interleaved, full scale
// ±1. Empty without FluidSynth or a sound bank.
[[nodiscard]] QList<float> renderNotes(int program, const QList<std::pair<int, int>> &notes, double seconds);

// Tests record the notes: the instrument in force, the note and its velocity. An empty handler
// restores the synthesiser.
using NoteHandler = std::function<void(int program, int note, int velocity)>;
void setNoteHandler(NoteHandler handler);

// A sound file played once, from the start, on request: MIDI files through the note player's
// synthesiser, every other kind through Qt Multimedia.
class SoundFile : public QObject
{
    Q_OBJECT
public:
    explicit SoundFile(const QString &path, QObject *parent = nullptr);
    ~SoundFile() override;

    [[nodiscard]] const QString &path() const
    {
        return m_path;
    }
    void play();
    [[nodiscard]] bool isPlaying() const;
    void stop();

private:
    [[nodiscard]] bool isMidi() const;

    QString m_path;
    QObject *m_player = nullptr; // the media player of any other file, made by the sound module
    void *m_midi = nullptr; // the FluidSynth file player of a MIDI file
};

// Tests play files without a sound: each call is given the file's path. An empty handler
// restores real playing.
struct FileHandler {
    std::function<void(const QString &)> play;
    std::function<bool(const QString &)> isPlaying;
    std::function<void(const QString &)> stop;
};
void setFileHandler(FileHandler handler);

} // namespace platform::sound
