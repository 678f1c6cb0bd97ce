/*
 * Tests MoviePlayer on generated movies for four cases: failed loads, playing once without
 * looping, pausing under an injected clock, and setting the background colour. Each movie is
 * written with SwfWriter, with a blue background and a given number of empty frames, into the
 * test's own directory.
 */
#include "isolatedtest.h"

#include "player/movieplayer.h"
#include "swfwriter/swfwriter.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class MoviePlayerTest : public IsolatedTest
{
protected:
    // Builds a version 8 movie of 100 by 50 with `frames` empty frames at `rate` frames a second,
    // and returns the path of the written file.
    QString movie(const QString &name, int frames, double rate)
    {
        tools::SwfWriter writer(8, QSize(100, 50), rate);
        writer.setBackgroundColor(QColor(0, 0, 255));
        writer.showFrame(frames);
        return writeFile(name, writer.finish(false));
    }
};

TEST_F(MoviePlayerTest, AMissingOrDamagedFileLeavesThePlayerEmptyAndSilent)
{
    MoviePlayer player;
    player.loadMovie(movie(u"good.swf"_s, 10, 10));
    ASSERT_TRUE(player.isPlaying());
    // Three bad inputs are loaded in turn over the good movie: a path that does not exist, a short
    // file that is not a whole movie, and an empty path.
    for (const QString &path : {appPath() + u"/none.swf"_s, writeFile(u"bad.swf"_s, "FWS\x08garbage"), QString()}) {
        player.loadMovie(path);
        EXPECT_FALSE(player.hasMovie()) << path.toStdString();
        EXPECT_FALSE(player.isPlaying());
        // play() with no movie loaded must not start playback.
        player.play();
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(MoviePlayerTest, WithoutLoopingAMoviePlaysOnceAndReportsItsEnd)
{
    MoviePlayer player;
    QSignalSpy finished(&player, &MoviePlayer::finished);
    player.loadMovie(movie(u"short.swf"_s, 3, 30));
    player.play();
    // Looping is turned off after play(), so the setting must take effect on a movie that is
    // already running.
    player.setLooping(false);
    EXPECT_TRUE(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 3000);
    EXPECT_EQ(finished.count(), 1);
    // The three frames are numbered 0 to 2, so the player stops on frame 2.
    EXPECT_EQ(player.currentFrame(), 2);
    player.play(); // an ended movie starts again from the top
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(MoviePlayerTest, PauseKeepsThePositionUnderAFakeClock)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    player.loadMovie(movie(u"long.swf"_s, 100, 10));
    // At 10 frames a second, 1250 ms is 12.5 frame times, so pause() holds frame 12.
    now = 1250;
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentFrame(), 12);
    // The long gap while paused must not count. After play() at 90000, the next 500 ms add 5
    // frames: 12 + 5 = 17.
    now = 90000;
    player.play();
    now = 90500;
    player.pause();
    EXPECT_EQ(player.currentFrame(), 17);
    player.rewind();
    EXPECT_EQ(player.currentFrame(), 0);
    // rewind() goes back to frame 0 and leaves the player paused.
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(MoviePlayerTest, TheBackgroundColourCanBeSetAsAColourValue)
{
    MoviePlayer player;
    player.loadMovie(movie(u"blue.swf"_s, 2, 10));
    EXPECT_EQ(player.backgroundColor(), QColor(0, 0, 255));
    player.setBackgroundColor(0x00FF00u); // red + 256 green + 65536 blue
    EXPECT_EQ(player.backgroundColor(), QColor(0, 255, 0));
}

} // namespace
} // namespace trophalia::test
