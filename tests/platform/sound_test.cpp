#include "platform/sound.h"

#include "common/fifo.h"
#include "common/testhome.h"

#include <gtest/gtest.h>

#include <QList>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(Sound, BeepWaveIsAShortMonoPcmWave)
{
    const QByteArray wave = sound::beepWave();
    ASSERT_GT(wave.size(), 44);
    EXPECT_EQ(wave.first(4), QByteArray("RIFF"));
    EXPECT_EQ(wave.mid(8, 8), QByteArray("WAVEfmt "));
    const auto *bytes = reinterpret_cast<const uchar *>(wave.constData());
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 4), quint32(wave.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 20), 1); // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 22), 1); // mono
    const quint32 rate = qFromLittleEndian<quint32>(bytes + 24);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 34), 16);
    EXPECT_EQ(wave.mid(36, 4), QByteArray("data"));
    const quint32 dataSize = qFromLittleEndian<quint32>(bytes + 40);
    EXPECT_EQ(dataSize, quint32(wave.size() - 44));
    // A fraction of a second, starting and ending quietly so that it does not click.
    const double seconds = double(dataSize) / 2 / rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
    EXPECT_EQ(qFromLittleEndian<qint16>(bytes + 44), 0);
    EXPECT_EQ(qFromLittleEndian<qint16>(bytes + wave.size() - 2), 0);
}

TEST(Sound, BeepGoesToTheHandler)
{
    int beeps = 0;
    sound::setBeepHandler([&] {
        ++beeps;
    });
    sound::beep();
    sound::beep();
    sound::setBeepHandler({});
    EXPECT_EQ(beeps, 2);
}

// Notes go out with the instrument in force; velocity 0 is the note-off.
TEST(Sound, NotesGoToTheHandlerWithTheirInstrument)
{
    QList<std::array<int, 3>> notes;
    sound::setNoteHandler([&](int program, int note, int velocity) {
        notes.append({program, note, velocity});
    });
    sound::setInstrument(12);
    sound::playNote(60, 50);
    sound::setInstrument(200);
    sound::playNote(60, 0);
    sound::setNoteHandler({});
    const QList<std::array<int, 3>> expected {{12, 60, 50}, {128, 60, 0}};
    EXPECT_EQ(notes, expected);
}

// What the synthesiser plays is heard and never clips: the egg timer's end note (middle C at
// velocity 50 on its default vibraphone, as the settings window's trial plays it too) peaks near
// −12 dBFS, and the loudest fixed sounds, the chords and the series timer's note at velocity 120,
// come up to −1 dBFS and no further. Rendered offline, as the audio device would get it.
TEST(Sound, TheNotePlayerIsHeardWithoutClipping)
{
    struct Case {
        const char *name;
        int program;
        QList<std::pair<int, int>> notes;
        double lowest; // dBFS of the peak
        double highest;
    };
    const QList<std::pair<int, int>> munakellonSointu {{40, 50}, {60, 50}, {70, 30}, {90, 30}};
    const QList<std::pair<int, int>> sarjanSointu {{40, 120}, {60, 120}, {70, 90}, {90, 90}};
    const Case cases[] = {
        {"the egg timer's end note on the vibraphone", 12, {{60, 50}}, -13.5, -10.5},
        {"the egg timer's chord on an organ", 19, munakellonSointu, -12, -1},
        {"the series timer's chord on the vibraphone", 12, sarjanSointu, -3, -1},
        {"the series timer's chord on the xylophone", 14, sarjanSointu, -3, -1},
        {"the series timer's note on an organ", 19, {{60, 120}}, -3, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<float> samples = sound::renderNotes(c.program, c.notes, 3);
        if (samples.isEmpty()) {
            GTEST_SKIP() << "no General MIDI sound bank";
        }
        EXPECT_EQ(samples.size(), 2 * 3 * 44100);
        float peak = 0;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        const double dbfs = 20 * std::log10(double(peak));
        EXPECT_GE(dbfs, c.lowest);
        EXPECT_LE(dbfs, c.highest + 1e-3);
    }
}

TEST(Sound, SoundFilesPlayAndStopThroughTheHandler)
{
    QStringList calls;
    bool playing = false;
    sound::setFileHandler({.play =
                               [&](const QString &path) {
                                   calls.append(u"play "_s + path);
                                   playing = true;
                               },
        .isPlaying =
            [&](const QString &) {
                return playing;
            },
        .stop =
            [&](const QString &path) {
                calls.append(u"stop "_s + path);
                playing = false;
            }});
    sound::SoundFile file(u"/tmp/a.ogg"_s);
    EXPECT_FALSE(file.isPlaying());
    file.play();
    EXPECT_TRUE(file.isPlaying());
    file.stop();
    sound::setFileHandler({});
    EXPECT_EQ(calls, QStringList({u"play /tmp/a.ogg"_s, u"stop /tmp/a.ogg"_s}));
}

// A sound file that another program has replaced by a named pipe, a socket, a device or a folder
// plays nothing, and nothing waits for it: the player would wait for good at a FIFO. A file of
// sound plays.
TEST(Sound, ASoundFileThatIsNoFilePlaysNothingWithoutWaiting)
{
    for (const QString &name : {u"aani.wav"_s, u"aani.mid"_s}) {
        for (const NotAFileKind &c : notAFileKinds) {
            SCOPED_TRACE(name.toStdString() + ": " + c.name);
            const QString path = testing_support::home() + u'/' + name;
            NotAFile other(path, c.kind);
            ASSERT_TRUE(other.made());
            {
                // The players read on threads of their own, which their end waits for.
                sound::SoundFile file(path);
                file.play();
                QTest::qWait(200);
                EXPECT_FALSE(file.isPlaying());
            }
            EXPECT_FALSE(other.waited()) << "the player waited on the FIFO";
        }
    }
    sound::SoundFile beep(testing_support::fileInHome(u"piippaus.wav"_s, sound::beepWave()));
    beep.play();
    EXPECT_TRUE(beep.isPlaying());
    beep.stop();
}
