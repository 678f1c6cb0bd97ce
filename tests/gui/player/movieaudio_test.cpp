#include "support/isolatedtest.h"

#include "gui/player/movieaudio.h"
#include "gui/player/movieplayer.h"
#include "movie/moviedata.h"
#include "swfwriter/soundtags.h"
#include "swfwriter/swfwriter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

namespace st = tools::soundtag;

QByteArray pcmRamp(int count, int from)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        char b[2];
        qToLittleEndian(qint16(from + i), b);
        out.append(b, 2);
    }
    return out;
}

qint16 leftAt(const QByteArray &pulled, int frame)
{
    return qFromLittleEndian<qint16>(pulled.constData() + 4 * frame);
}

// One frame at 10 frames a second with an event sound of `ms` milliseconds (a rising ramp).
QByteArray eventSoundMovie(int ms)
{
    tools::SwfWriter writer(8, QSize(20, 20), 10);
    const int samples = ms * 441 / 10;
    writer.tag(st::kDefineSound, st::defineSound(1, {st::PcmLittle, st::Rate44k, true, false}, quint32(samples),
                                                 pcmRamp(samples, 1)));
    writer.tag(st::kStartSound, st::startSound(1));
    writer.showFrame();
    return writer.finish(true);
}

class MovieAudioTest : public IsolatedTest
{
};

TEST_F(MovieAudioTest, PauseKeepsTheSoundsPositionAndStopSilencesIt)
{
    const auto movie = movie::MovieData::fromBytes(eventSoundMovie(500));
    ASSERT_TRUE(movie);
    MovieAudio audio;
    audio.setMovie(&*movie);
    EXPECT_EQ(audio.durationMs(), 500);
    EXPECT_TRUE(audio.pull(10).isEmpty()); // nothing plays before start()
    audio.start(0, 100);
    EXPECT_EQ(leftAt(audio.pull(100), 0), 1);
    audio.pause();
    EXPECT_TRUE(audio.pull(10).isEmpty());
    audio.start(0, 100); // resumes, not restarts
    EXPECT_EQ(leftAt(audio.pull(10), 0), 101);
    audio.start(0, 100); // while playing, a start places the sound at its frame again
    EXPECT_EQ(leftAt(audio.pull(10), 0), 1);
    audio.stop();
    audio.start(0, 100);
    EXPECT_EQ(leftAt(audio.pull(10), 0), 1);
    audio.setMovie(nullptr);
    EXPECT_EQ(audio.durationMs(), 0);
    audio.start(0, 100);
    EXPECT_TRUE(audio.pull(10).isEmpty());
}

TEST_F(MovieAudioTest, ThePlayerKeepsItsSoundInStepWithPauseAndRewind)
{
    MoviePlayer player;
    player.setClock([] { return qint64(0); });
    player.loadMovie(writeFile(u"event.swf"_s, eventSoundMovie(500)));
    MovieAudio &audio = player.audio();
    EXPECT_EQ(leftAt(audio.pull(100), 0), 1);
    player.pause();
    player.play(); // resumes where the sound was
    EXPECT_EQ(leftAt(audio.pull(10), 0), 101);
    player.pause();
    player.rewind(); // a rewind while paused: the next play starts the sound from the top
    player.play();
    EXPECT_EQ(leftAt(audio.pull(10), 0), 1);
    player.stop();
    EXPECT_TRUE(audio.pull(10).isEmpty());
}

TEST_F(MovieAudioTest, ASoundMovieEndsWhenItsSoundIsDone)
{
    // ffmpeg's MP3 movie with a picture track, and a one-frame movie whose sound outlasts it.
    QFile ffmpegMovie(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/mp3-video.swf"));
    ASSERT_TRUE(ffmpegMovie.open(QIODevice::ReadOnly));
    const QString mp3 = writeFile(u"mp3.swf"_s, ffmpegMovie.readAll());
    const QString event = writeFile(u"event.swf"_s, eventSoundMovie(600));

    MoviePlayer player;
    QSignalSpy finished(&player, &MoviePlayer::finished);
    player.setLooping(false);
    player.loadMovie(mp3);
    EXPECT_TRUE(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    EXPECT_EQ(finished.count(), 1);

    player.loadMovie(event);
    EXPECT_TRUE(player.isPlaying());
    QTest::qWait(250); // the timeline's one frame is long over; the sound is not
    EXPECT_TRUE(player.isPlaying());
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_TRUE(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 5000);
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(MovieAudioTest, AStreamSoundLeadsThePlayersFrames)
{
    // Ten frames at 10 frames a second, each with 30 ms of stream sound of the value 100 * frame:
    // the movie plays in 300 ms, not in a second.
    tools::SwfWriter writer(8, QSize(20, 20), 10);
    const st::Format format{st::PcmLittle, st::Rate44k, true, false};
    writer.tag(st::kSoundStreamHead2, st::streamHead(format, 4410));
    for (int f = 0; f < 10; ++f) {
        QByteArray block;
        for (int i = 0; i < 1323; ++i) {
            char b[2];
            qToLittleEndian(qint16(100 * f), b);
            block.append(b, 2);
        }
        writer.tag(st::kSoundStreamBlock, st::streamBlock(block));
        writer.showFrame();
    }
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    player.setLooping(false);
    QSignalSpy finished(&player, &MoviePlayer::finished);
    player.loadMovie(writeFile(u"stream.swf"_s, writer.finish()));
    const auto runTo = [&](qint64 end) {
        while (now < end) {
            now = std::min(end, now + 5);
            player.catchUp();
        }
    };
    runTo(95);
    EXPECT_EQ(player.currentFrame(), 3);
    EXPECT_EQ(leftAt(player.audio().pull(1), 0), 0); // the sound from its start
    runTo(155);
    EXPECT_EQ(player.currentFrame(), 5);
    EXPECT_TRUE(player.isPlaying());
    runTo(305);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(player.currentFrame(), 9);

    // A late timer: the picture catches up with the sound, looping; far too late, it jumps to
    // where the sound is rather than crawl.
    player.setLooping(true);
    player.play();
    EXPECT_EQ(player.currentFrame(), 0);
    now += 200;
    player.catchUp();
    EXPECT_EQ(player.currentFrame(), 6);
    now += 650; // 850 ms after the start: the 29th frame of the loop
    player.catchUp();
    EXPECT_EQ(player.currentFrame(), 8);
}

} // namespace
} // namespace trophalia::test
