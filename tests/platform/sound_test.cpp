#include "platform/sound.h"

#include "common/fifo.h"
#include "common/testhome.h"

#include <gtest/gtest.h>

#include <QList>
#include <QTest>
#include <QtEndian>

#include <array>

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
