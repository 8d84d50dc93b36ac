#include "sound.h"

#include "platform/module.h"
#include "platform/regularfile.h"
#include "platform/sound_p.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

Q_LOGGING_CATEGORY(lcSound, "orvelia.platform.sound")

using namespace Qt::StringLiterals;

namespace platform::sound
{

namespace
{
constexpr int sampleRate = 22050;
constexpr double toneHz = 880.0;
constexpr double lengthSeconds = 0.15;
// Rise and fall of the tone, so that it does not click.
constexpr double rampSeconds = 0.01;

std::function<void()> &beepHandler()
{
    static std::function<void()> h;
    return h;
}

void putLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.append(char((value >> (8 * i)) & 0xFF));
    }
}

// The alert tone's file, written once for the run.
const QString &beepFile()
{
    static const QString file = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(folder);
        const QString path = folder + u"/beep.wav"_s;
        if (!textfile::writeBytes(path, beepWave())) {
            qCWarning(lcSound) << "cannot write the alert sound to" << path;
        }
        return path;
    }();
    return file;
}

// Qt Multimedia's calls, from the sound module on the first sound; null when it cannot be opened.
const detail::Media *media()
{
    static const auto *calls = module::table<detail::Media>(ORVELIA_SOUND_MODULE, detail::mediaSymbol, lcSound());
    return calls;
}

// The General MIDI sound banks that Debian installs, best first.
constexpr std::array soundBanks = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

NoteHandler &noteHandler()
{
    static NoteHandler h;
    return h;
}

FileHandler &fileHandler()
{
    static FileHandler h;
    return h;
}

int &currentProgram()
{
    static int program = 1;
    return program;
}

// FluidSynth's calls, from the sound module on first use; null when it cannot be opened.
const detail::FluidSynth *fluid()
{
    static const auto *calls = module::table<detail::FluidSynth>(ORVELIA_SOUND_MODULE, detail::fluidSynthSymbol, lcSound());
    return calls;
}

// The synthesiser's gain, the same for every sound it plays: the egg timer's end note, middle C at
// velocity 50 on the vibraphone, peaks near −12 dBFS with the TimGM6mb bank. FluidSynth's own 0.2
// leaves it near −40 dBFS, which a laptop's speakers hardly sound.
constexpr double synthGain = 5.0;

// What the synthesiser plays goes out through a peak limiter: at this gain the series timer's chord
// at velocity 120 or a MIDI file's many voices would go past full scale and clip, and are turned
// down to −1 dBFS instead. The gain follows a peak at once and comes back over a few tenths of a
// second, so that a sound under the ceiling passes untouched.
class Limiter
{
public:
    explicit Limiter(double sampleRate)
        : m_release(float(std::exp(-1.0 / (releaseSeconds * sampleRate))))
    {
    }
    void process(int frames, int channels, float *out[])
    {
        for (int i = 0; i < frames; ++i) {
            float peak = 0;
            for (int c = 0; c < channels; ++c) {
                peak = std::max(peak, std::abs(out[c][i]));
            }
            m_envelope = std::max(peak, m_envelope * m_release);
            if (m_envelope > ceiling) {
                const float gain = ceiling / m_envelope;
                for (int c = 0; c < channels; ++c) {
                    out[c][i] *= gain;
                }
            }
        }
    }

private:
    static constexpr float ceiling = 0.891f; // −1 dBFS
    static constexpr double releaseSeconds = 0.3;
    const float m_release;
    float m_envelope = 0;
};

// The synthesiser's output as the audio device takes it, its reverb and chorus mixed in.
struct Output {
    fluid_synth_t *synth;
    Limiter limiter;
};

int renderOutput(void *data, int frames, int effects, float *effectBuffers[], int channels, float *out[])
{
    Q_UNUSED(effects);
    Q_UNUSED(effectBuffers);
    auto *output = static_cast<Output *>(data);
    if (fluid()->process(output->synth, frames, channels, out, channels, out) != FLUID_OK) {
        return FLUID_FAILED;
    }
    output->limiter.process(frames, channels, out);
    return FLUID_OK;
}

// A synthesiser at the program's gain with the first General MIDI sound bank found; null when no
// bank could be loaded (the settings are then deleted too).
fluid_synth_t *newSynth(fluid_settings_t *settings)
{
    const detail::FluidSynth *f = fluid();
    f->setNumber(settings, "synth.gain", synthGain);
    fluid_synth_t *made = f->newSynth(settings);
    for (const char *bank : soundBanks) {
        if (QFileInfo::exists(QString::fromLatin1(bank)) && f->loadSoundFont(made, bank, 1) != FLUID_FAILED) {
            return made;
        }
    }
    qCWarning(lcSound) << "no General MIDI sound bank";
    f->deleteSynth(made);
    f->deleteSettings(settings);
    return nullptr;
}

constexpr double outputRate = 44100; // FluidSynth's default sample rate, the device's too

// The synthesiser and its audio driver, made on first use and kept for the run; null when no
// sound bank could be loaded.
fluid_synth_t *synth()
{
    static fluid_synth_t *s = []() -> fluid_synth_t * {
        const detail::FluidSynth *f = fluid();
        if (!f) {
            return nullptr;
        }
        fluid_settings_t *settings = f->newSettings();
        f->setNumber(settings, "synth.sample-rate", outputRate);
        fluid_synth_t *made = newSynth(settings);
        if (!made) {
            return nullptr;
        }
        // Kept for the run, as the driver that reads it.
        static Output output {made, Limiter(outputRate)};
        if (!f->newAudioDriver(settings, &renderOutput, &output)) {
            qCWarning(lcSound) << "no audio device for the note player";
        }
        return made;
    }();
    return s;
}
} // namespace

void setInstrument(int program)
{
    currentProgram() = std::clamp(program, 1, 128);
    if (noteHandler()) {
        return;
    }
    if (fluid_synth_t *s = synth()) {
        fluid()->programChange(s, 0, currentProgram() - 1);
    }
}

void playNote(int note, int velocity)
{
    if (const auto &h = noteHandler()) {
        h(currentProgram(), note, velocity);
        return;
    }
    fluid_synth_t *s = synth();
    if (!s) {
        return;
    }
    if (velocity > 0) {
        fluid()->noteOn(s, 0, note, velocity);
    } else {
        fluid()->noteOff(s, 0, note);
    }
}

QList<float> renderNotes(int program, const QList<std::pair<int, int>> &notes, double seconds)
{
    const detail::FluidSynth *f = fluid();
    if (!f) {
        return {};
    }
    fluid_settings_t *settings = f->newSettings();
    f->setNumber(settings, "synth.sample-rate", outputRate);
    fluid_synth_t *s = newSynth(settings);
    if (!s) {
        return {};
    }
    f->programChange(s, 0, std::clamp(program, 1, 128) - 1);
    for (const auto &[note, velocity] : notes) {
        f->noteOn(s, 0, note, velocity);
    }
    Output output {s, Limiter(outputRate)};
    // In the driver's blocks, each starting from silence.
    constexpr int block = 64;
    std::array<float, block> left {};
    std::array<float, block> right {};
    std::array<float *, 2> out {left.data(), right.data()};
    QList<float> samples;
    const auto frames = qsizetype(seconds * outputRate);
    samples.reserve(2 * frames);
    for (qsizetype done = 0; done < frames; done += block) {
        left.fill(0);
        right.fill(0);
        renderOutput(&output, block, 0, nullptr, 2, out.data());
        for (int i = 0; i < block && done + i < frames; ++i) {
            samples.append(left[std::size_t(i)]);
            samples.append(right[std::size_t(i)]);
        }
    }
    f->deleteSynth(s);
    f->deleteSettings(settings);
    return samples;
}

void setNoteHandler(NoteHandler handler)
{
    noteHandler() = std::move(handler);
}

void setFileHandler(FileHandler handler)
{
    fileHandler() = std::move(handler);
}

SoundFile::SoundFile(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
}

SoundFile::~SoundFile()
{
    if (m_midi) {
        auto *player = static_cast<fluid_player_t *>(m_midi);
        fluid()->playerStop(player);
        fluid()->playerJoin(player);
        fluid()->deletePlayer(player);
    }
}

bool SoundFile::isMidi() const
{
    static const QStringList midi = {u"mid"_s, u"midi"_s, u"smf"_s, u"kar"_s};
    return midi.contains(QFileInfo(m_path).suffix().toLower());
}

void SoundFile::play()
{
    if (const auto &h = fileHandler(); h.play) {
        h.play(m_path);
        return;
    }
    if (isMidi()) {
        fluid_synth_t *s = synth();
        if (!s) {
            return;
        }
        if (m_midi) {
            auto *old = static_cast<fluid_player_t *>(m_midi);
            fluid()->playerStop(old);
            fluid()->playerJoin(old);
            fluid()->deletePlayer(old);
        }
        // A file player plays a file once; a new one starts it from the beginning. The player reads
        // a file named to it on a thread of its own, which waits for good at a FIFO: it gets the
        // bytes instead, read as every file is.
        fluid_player_t *player = fluid()->newPlayer(s);
        m_midi = player;
        const std::optional<QByteArray> midi = textfile::readBytes(m_path);
        if (midi && fluid()->playerAddMemory(player, midi->constData(), size_t(midi->size())) == FLUID_OK) {
            fluid()->playerPlay(player);
        }
        return;
    }
    if (!m_player && media()) {
        // Opened here, as every file is, rather than by the player, which would wait for good at a FIFO.
        std::unique_ptr<QFile> file = regularfile::openForReading(m_path);
        if (!file) {
            qCWarning(lcSound) << "cannot read the sound file" << m_path;
            return;
        }
        m_player = media()->newPlayer(file.get(), m_path, this);
        file.release()->setParent(m_player);
    }
    if (m_player) {
        media()->play(m_player);
    }
}

bool SoundFile::isPlaying() const
{
    if (const auto &h = fileHandler(); h.isPlaying) {
        return h.isPlaying(m_path);
    }
    if (m_midi) {
        return fluid()->playerStatus(static_cast<fluid_player_t *>(m_midi)) == FLUID_PLAYER_PLAYING;
    }
    return m_player && media()->isPlaying(m_player);
}

void SoundFile::stop()
{
    if (const auto &h = fileHandler(); h.stop) {
        h.stop(m_path);
        return;
    }
    if (m_midi) {
        fluid()->playerStop(static_cast<fluid_player_t *>(m_midi));
    }
    if (m_player) {
        media()->stop(m_player);
    }
}

QByteArray beepWave()
{
    const int samples = int(sampleRate * lengthSeconds);
    const int ramp = int(sampleRate * rampSeconds);
    QByteArray data;
    data.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double envelope = std::min({1.0, double(i) / ramp, double(samples - 1 - i) / ramp});
        const double value = std::sin(2 * std::numbers::pi * toneHz * i / sampleRate) * envelope * 0.8;
        putLe(data, quint32(qint16(value * 32767)) & 0xFFFF, 2);
    }
    QByteArray wave("RIFF");
    putLe(wave, quint32(36 + data.size()), 4);
    wave.append("WAVEfmt ");
    putLe(wave, 16, 4); // size of the format block
    putLe(wave, 1, 2); // PCM
    putLe(wave, 1, 2); // mono
    putLe(wave, sampleRate, 4);
    putLe(wave, sampleRate * 2, 4); // bytes per second
    putLe(wave, 2, 2); // bytes per frame
    putLe(wave, 16, 2); // bits per sample
    wave.append("data");
    putLe(wave, quint32(data.size()), 4);
    wave.append(data);
    return wave;
}

void beep()
{
    if (const auto &h = beepHandler()) {
        h();
        return;
    }
    if (media()) {
        media()->playEffect(beepFile(), 0.5f);
    }
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

} // namespace platform::sound

#include "moc_sound.cpp"
