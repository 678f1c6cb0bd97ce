/*
 * Checks MovieData and MovieClock. MovieData parses SWF bytes into header fields and a tag list.
 * MovieClock maps millisecond timestamps to a frame index, with play, pause, stop, rewind and
 * looping. The movie helper writes files with SwfWriter, so each test sets the frame count, rate,
 * compression and the frame count the header claims. Every clock call takes the current time in
 * milliseconds, and the frame follows from elapsed time and frame rate.
 */
#include "movie/movieclock.h"
#include "movie/moviedata.h"
#include "swfwriter/swfwriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using trophalia::movie::MovieClock;
using trophalia::movie::MovieData;
using trophalia::tools::SwfWriter;

namespace {

// Writes a version 8, 500 by 300 movie that has a background colour tag and the given number of
// shown frames; declaredFrames is passed to the writer unchanged.
QByteArray movie(int frames, double rate, bool compressed, int declaredFrames = -1)
{
    SwfWriter writer(8, QSize(500, 300), rate);
    writer.setBackgroundColor(QColor(10, 20, 30));
    writer.showFrame(frames);
    writer.setDeclaredFrameCount(declaredFrames);
    return writer.finish(compressed);
}

TEST(MovieData, ReadsPlainAndCompressedHeaders)
{
    for (bool compressed : {false, true}) {
        QString error;
        const auto data = MovieData::fromBytes(movie(36, 12, compressed), &error);
        ASSERT_TRUE(data.has_value()) << error.toStdString();
        // Compressed files carry signature C and plain ones F, as in the CWS and FWS headers of
        // the SWF format.
        EXPECT_EQ(data->signature(), compressed ? 'C' : 'F');
        EXPECT_EQ(data->version(), 8);
        EXPECT_EQ(data->frameSizePixels(), QSizeF(500, 300));
        EXPECT_DOUBLE_EQ(data->frameRate(), 12.0);
        EXPECT_EQ(data->frameCount(), 36);
        // The first tag read back is the background colour, which is written before the frames.
        EXPECT_EQ(data->tags().front().code, trophalia::movie::kTagSetBackgroundColor);
    }
}

TEST(MovieData, TrustsTheFramesItFindsNotTheHeader)
{
    // A header that claims 6000 frames over a file holding 10.
    const auto data = MovieData::fromBytes(movie(10, 24, false, 6000));
    ASSERT_TRUE(data.has_value());
    // The header's claim is kept apart from the count of frames actually found in the tag stream.
    EXPECT_EQ(data->declaredFrameCount(), 6000);
    EXPECT_EQ(data->frameCount(), 10);
}

TEST(MovieData, AnyBytesAreReadWithoutCrashing)
{
    const QByteArray good = movie(5, 12, true);
    EXPECT_FALSE(MovieData::fromBytes("").has_value());
    EXPECT_FALSE(MovieData::fromBytes("GIF89a..").has_value());
    // A plain signature followed by a huge declared length and no body.
    EXPECT_FALSE(MovieData::fromBytes("FWS\x08\xff\xff\xff\xff").has_value());
    // Every truncated prefix of a valid compressed file, starting with the empty one.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        (void)MovieData::fromBytes(good.left(cut)); // must simply return
    QByteArray lying = movie(3, 12, false);
    lying.append("\x7f\x00\xff\xff\xff\x7f", 6); // a tag claiming two gigabytes
    const auto data = MovieData::fromBytes(lying);
    ASSERT_TRUE(data.has_value());
    // The three frames before the oversized tag still count.
    EXPECT_EQ(data->frameCount(), 3);
}

TEST(MovieClock, PlaysOnceWithoutLoopingAndEnds)
{
    MovieClock clock;
    // Ten frames at ten per second, started at 1000 ms.
    clock.start(10, 10, 1000); // one second long
    clock.setLooping(false);
    EXPECT_TRUE(clock.isPlaying());
    // 250 ms after the start, at 100 ms per frame, the clock is on frame 2, and the next frame is
    // due at 1300, 50 ms away.
    EXPECT_TRUE(clock.advance(1250));
    EXPECT_EQ(clock.frame(), 2);
    EXPECT_EQ(clock.msUntilNextChange(1250), 50);
    // At 2000 ms the full second of ten frames has passed; with looping off, the clock ends rather
    // than wrapping.
    EXPECT_TRUE(clock.advance(2000));
    EXPECT_EQ(clock.state(), MovieClock::State::Ended);
    EXPECT_FALSE(clock.isPlaying());
    clock.play(3000); // playing an ended movie starts it again
    EXPECT_TRUE(clock.isPlaying());
    EXPECT_EQ(clock.frame(), 0);
}

TEST(MovieClock, LoopsByDefault)
{
    MovieClock clock;
    clock.start(10, 10, 0);
    // 2550 ms at ten frames per second is 25 frames played, and wrapping over ten frames lands on
    // frame 5.
    clock.advance(2550);
    EXPECT_TRUE(clock.isPlaying());
    EXPECT_EQ(clock.frame(), 5);
}

TEST(MovieClock, PauseKeepsThePositionStopAndRewindDoNotPlay)
{
    MovieClock clock;
    clock.start(100, 10, 0);
    // Pausing 3300 ms in holds frame 33.
    clock.pause(3300);
    EXPECT_EQ(clock.state(), MovieClock::State::Paused);
    EXPECT_EQ(clock.frame(), 33);
    // While paused, advance reports no change, and -1 means there is no next change to wait for.
    EXPECT_FALSE(clock.advance(9000));
    EXPECT_EQ(clock.msUntilNextChange(9000), -1);
    clock.play(10000);
    // Playback resumes from frame 33 at 10000, so 250 ms later adds two whole frames.
    clock.advance(10250);
    EXPECT_EQ(clock.frame(), 35);
    clock.stop(10300);
    EXPECT_FALSE(clock.isPlaying());
    // Rewinding after a stop returns to frame 0 and leaves the clock stopped until play is called.
    clock.rewind(10400);
    EXPECT_EQ(clock.frame(), 0);
    EXPECT_FALSE(clock.isPlaying());
    clock.play(11000);
    EXPECT_TRUE(clock.isPlaying());
}

TEST(MovieClock, AMovieWithoutFramesIsEmptyAndNeverPlays)
{
    MovieClock clock;
    // With zero frames the clock is Empty, and play has no effect.
    clock.start(0, 12, 0);
    EXPECT_EQ(clock.state(), MovieClock::State::Empty);
    clock.play(10);
    EXPECT_FALSE(clock.isPlaying());
}

} // namespace
