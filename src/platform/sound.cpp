#include "sound.h"

#include "platform/textfile.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>
#include <numbers>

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

QSoundEffect *effect()
{
    static QSoundEffect *sound = [] {
        auto *s = new QSoundEffect;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(folder);
        const QString file = folder + u"/beep.wav"_s;
        if (!textfile::writeBytes(file, beepWave())) {
            qCWarning(lcSound) << "cannot write the alert sound to" << file;
        }
        s->setSource(QUrl::fromLocalFile(file));
        s->setVolume(0.5f);
        return s;
    }();
    return sound;
}
} // namespace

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
    effect()->play();
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

} // namespace platform::sound
