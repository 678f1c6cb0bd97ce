/*
 * Tests MoviePlayer's timing and drawing with generated movies and a fake clock. catchUp() moves
 * frames on from the clock, pause and rewind hold the position, a very late tick moves on only a
 * few frames, and looping or a movie's own stop action decides how playback ends. movingSquare
 * builds movies in which the red square's x position shows which frame is drawn. runFor moves the
 * clock in 10 ms steps and calls catchUp() after each step, the way a regular timer would.
 */
#include "support/isolatedtest.h"

#include "gui/player/movieplayer.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class MoviePlayerTest : public IsolatedTest
{
protected:
    // Builds a version 8 movie of 100 by 50 with `frames` empty frames at `rate` frames a second
    // on a blue background, and returns the path.
    QString movie(const QString &name, int frames, double rate)
    {
        tools::SwfWriter writer(8, QSize(100, 50), rate);
        writer.setBackgroundColor(QColor(0, 0, 255));
        writer.showFrame(frames);
        return writeFile(name, writer.finish(false));
    }

    // A movie of `frames` frames whose red square moves 10 pixels right each frame; `actions`
    // go into the frames given.
    QString movingSquare(const QString &name, int frames, double rate,
                         const std::map<int, std::vector<tools::Action>> &actions = {})
    {
        tools::SwfWriter writer(8, QSize(100, 50), rate);
        writer.setBackgroundColor(QColor(0, 0, 255));
        tools::ShapeBuilder shape;
        shape.setStyles(0, shape.addFill(tools::FillStyle::solid(Qt::red)), 0);
        shape.rect(QRectF(0, 0, 10, 10));
        tools::defineShape(writer, 1, shape);
        // Frame 0 places shape 1 at depth 1, and each later frame only moves it, to x = 10 × frame
        // at y 20.
        for (int f = 0; f < frames; ++f) {
            tools::Placement p;
            p.depth = 1;
            if (f == 0)
                p.character = 1;
            p.move = f > 0;
            p.matrix = QTransform::fromTranslate(10 * f, 20);
            tools::place(writer, p);
            // The actions are written before showFrame(), so they belong to frame f.
            if (actions.count(f))
                tools::actions(writer, actions.at(f));
            writer.showFrame();
        }
        return writeFile(name, writer.finish(true));
    }
};

// Moves a fake clock on in small steps, letting the player catch up after each.
void runFor(MoviePlayer &player, qint64 &now, qint64 ms)
{
    // Small steps are needed because one large jump is cut to a few frames, as
    // ALateTimerCatchesUpOnlyAFewFrames shows.
    for (qint64 end = now + ms; now < end;) {
        now = std::min(end, now + 10);
        player.catchUp();
    }
}

TEST_F(MoviePlayerTest, AMissingOrDamagedFileLeavesThePlayerEmptyAndSilent)
{
    MoviePlayer player;
    player.loadMovie(movie(u"good.swf"_s, 10, 10));
    ASSERT_TRUE(player.isPlaying());
    for (const QString &path : {appPath() + u"/none.swf"_s, writeFile(u"bad.swf"_s, "FWS\x08garbage"), QString()}) {
        player.loadMovie(path);
        EXPECT_FALSE(player.hasMovie()) << path.toStdString();
        EXPECT_FALSE(player.isPlaying());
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
    player.setLooping(false);
    EXPECT_TRUE(player.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 3000);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(player.currentFrame(), 2);
    player.play(); // an ended movie starts again from the top
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(MoviePlayerTest, PauseKeepsThePositionUnderAFakeClock)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    QSignalSpy frames(&player, &MoviePlayer::frameChanged);
    player.loadMovie(movie(u"long.swf"_s, 100, 10));
    // 1250 ms at 10 frames a second reaches frame 12.
    runFor(player, now, 1250);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.isTicking());
    EXPECT_EQ(player.currentFrame(), 12);
    // Frame 0 plus 12 advances gives 13 frameChanged signals.
    EXPECT_EQ(frames.count(), 13); // the first frame, then one signal a frame
    // 90 seconds of catchUp() while paused leave the frame at 12.
    runFor(player, now, 90000);
    EXPECT_EQ(player.currentFrame(), 12);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    runFor(player, now, 500);
    player.pause();
    // 500 ms after play() add 5 frames: 12 + 5 = 17.
    EXPECT_EQ(player.currentFrame(), 17);
    player.rewind();
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    // After rewind() and stop(), 300 ms from play() reach frame 3.
    player.play();
    runFor(player, now, 300);
    EXPECT_EQ(player.currentFrame(), 3);
}

TEST_F(MoviePlayerTest, ALateTimerCatchesUpOnlyAFewFrames)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    player.loadMovie(movie(u"long.swf"_s, 100, 10));
    // After an hour without a tick, the frame lands between 1 and 4 rather than 36000 frames on,
    // and the movie keeps playing.
    now = 60 * 60 * 1000; // an hour without a tick
    player.catchUp();
    EXPECT_LE(player.currentFrame(), 4);
    EXPECT_GE(player.currentFrame(), 1);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(MoviePlayerTest, LoopingDecidesWhatHappensAfterTheLastFrame)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    QSignalSpy finished(&player, &MoviePlayer::finished);
    player.loadMovie(movingSquare(u"five.swf"_s, 5, 10));
    // 700 ms is 7 frames, and in a loop of 5 frames 7 mod 5 = 2.
    runFor(player, now, 700);
    EXPECT_EQ(player.currentFrame(), 2); // looped: 7 frames on from frame 0 of 5
    EXPECT_TRUE(player.isPlaying());
    player.setLooping(false);
    // Frames 3 and 4 pass in 200 ms. The end comes only after frame 4 has been shown for its full
    // 100 ms.
    runFor(player, now, 200);
    EXPECT_EQ(player.currentFrame(), 4);
    EXPECT_TRUE(player.isPlaying()); // the last frame shows for its whole time
    runFor(player, now, 100);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentFrame(), 4);
    EXPECT_EQ(finished.count(), 1);
    // An ended movie does not emit finished again.
    runFor(player, now, 1000);
    EXPECT_EQ(finished.count(), 1);
    player.play(); // an ended movie starts again from its first frame
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(MoviePlayerTest, AMovieThatStopsItselfEndsWhenNotLooping)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    player.setLooping(false);
    QSignalSpy finished(&player, &MoviePlayer::finished);
    // Frame 2 holds a stop action. With looping off, that action ends the movie and emits
    // finished.
    player.loadMovie(movingSquare(u"stops.swf"_s, 6, 10, {{2, {tools::Action::stop()}}}));
    EXPECT_TRUE(player.isPlaying());
    runFor(player, now, 1000);
    EXPECT_EQ(player.currentFrame(), 2);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(MoviePlayerTest, AStoppedLoopingMovieIdlesUntilPlayedAgain)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    // With looping on, the stop action on frame 1 halts playback and ticking, and play() then goes
    // on from frame 1 to frame 3 in 200 ms.
    player.loadMovie(movingSquare(u"idle.swf"_s, 4, 10, {{1, {tools::Action::stop()}}}));
    runFor(player, now, 500);
    EXPECT_EQ(player.currentFrame(), 1);
    EXPECT_FALSE(player.isPlaying()); // stopped by its own action
    EXPECT_FALSE(player.isTicking());
    player.play();
    EXPECT_TRUE(player.isTicking());
    EXPECT_TRUE(player.isPlaying());
    runFor(player, now, 200);
    EXPECT_EQ(player.currentFrame(), 3);
}

TEST_F(MoviePlayerTest, DrawsTheFrameScaledAndOnlyWhenItChanges)
{
    qint64 now = 0;
    MoviePlayer player;
    player.setClock([&] { return now; });
    // The widget is twice the movie's size, so the square at movie x 0–9, y 20–29 covers widget x
    // 0–19, y 40–59. At frame 1 it moves to widget x 20–39, which makes (30, 50) red.
    player.resize(200, 100); // twice the movie's size
    player.loadMovie(movingSquare(u"square.swf"_s, 3, 10, {{1, {tools::Action::stop()}}}));
    QImage shot = player.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(30, 50), QColor(0, 0, 255));
    // picturesDrawn() counts renders, so a second grab with nothing changed must reuse the cached
    // picture.
    const int drawn = player.picturesDrawn();
    (void)player.grab();
    EXPECT_EQ(player.picturesDrawn(), drawn); // nothing changed: the cached picture serves
    runFor(player, now, 300);
    EXPECT_EQ(player.currentFrame(), 1);
    shot = player.grab().toImage();
    EXPECT_EQ(shot.pixelColor(30, 50), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(0, 0, 255));
    // Moving on one frame adds exactly one render.
    EXPECT_EQ(player.picturesDrawn(), drawn + 1);
    // At frame 1, widget x 10 is background, so the new green colour must appear there on the next
    // grab.
    player.setBackgroundColor(QColor(Qt::green));
    shot = player.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(Qt::green));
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
