#include "movie/movieclock.h"
#include "movie/moviedata.h"
#include "support/fifowatch.h"
#include "swfwriter/swfwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using trophalia::movie::MovieClock;
using trophalia::movie::MovieData;
using trophalia::tools::SwfWriter;

namespace {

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
        EXPECT_EQ(data->signature(), compressed ? 'C' : 'F');
        EXPECT_EQ(data->version(), 8);
        EXPECT_EQ(data->frameSizePixels(), QSizeF(500, 300));
        EXPECT_DOUBLE_EQ(data->frameRate(), 12.0);
        EXPECT_EQ(data->frameCount(), 36);
        EXPECT_EQ(data->tags().front().code, trophalia::movie::kTagSetBackgroundColor);
    }
}

TEST(MovieData, TrustsTheFramesItFindsNotTheHeader)
{
    // A header that claims 6000 frames over a file holding 10.
    const auto data = MovieData::fromBytes(movie(10, 24, false, 6000));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->declaredFrameCount(), 6000);
    EXPECT_EQ(data->frameCount(), 10);
}

TEST(MovieData, AnyBytesAreReadWithoutCrashing)
{
    const QByteArray good = movie(5, 12, true);
    EXPECT_FALSE(MovieData::fromBytes("").has_value());
    EXPECT_FALSE(MovieData::fromBytes("GIF89a..").has_value());
    EXPECT_FALSE(MovieData::fromBytes("FWS\x08\xff\xff\xff\xff").has_value());
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        (void)MovieData::fromBytes(good.left(cut)); // must simply return
    QByteArray lying = movie(3, 12, false);
    lying.append("\x7f\x00\xff\xff\xff\x7f", 6); // a tag claiming two gigabytes
    const auto data = MovieData::fromBytes(lying);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->frameCount(), 3);
}

TEST(MovieData, OnlyARegularFileIsReadFromDisk)
{
    // A movie file is read as every content file is: a link to a movie is followed, but a FIFO
    // (whose opening would wait for a writer), a link to an endless device or a folder in its
    // place is never opened and counts as unreadable.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile real(dir.filePath(u"real.swf"_s));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write(movie(3, 12, true));
    real.close();
    ASSERT_TRUE(QFile::link(real.fileName(), dir.filePath(u"linked.swf"_s)));
    trophalia::test::FifoWatch fifo(dir.filePath(u"fifo.swf"_s));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(trophalia::test::linkToEndlessFile(dir.filePath(u"endless.swf"_s)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.swf"_s));

    for (const QString &name : {u"real.swf"_s, u"linked.swf"_s}) {
        const auto data = MovieData::fromFile(dir.filePath(name));
        ASSERT_TRUE(data.has_value()) << name.toStdString();
        EXPECT_EQ(data->frameCount(), 3);
    }
    for (const QString &name : {u"fifo.swf"_s, u"endless.swf"_s, u"folder.swf"_s, u"absent.swf"_s}) {
        QString error;
        EXPECT_FALSE(MovieData::fromFile(dir.filePath(name), &error).has_value()) << name.toStdString();
        EXPECT_FALSE(error.isEmpty()) << name.toStdString();
    }
    EXPECT_FALSE(fifo.opened());
}

TEST(MovieClock, FramesOfTheirOwnLengthsFollowOneAnother)
{
    MovieClock clock;
    clock.start(true, 10, 0);
    clock.restartBeat(0, 26); // a frame as long as its sound
    EXPECT_FALSE(clock.stepDue(25));
    EXPECT_TRUE(clock.stepDue(26));
    clock.stepTaken(40);
    EXPECT_FALSE(clock.stepDue(65));
    EXPECT_TRUE(clock.stepDue(66));
    EXPECT_DOUBLE_EQ(clock.msLate(70), 4);
    clock.stepTaken(30);
    EXPECT_EQ(clock.msUntilNextStep(70), 26);
}

TEST(MovieClock, PausedStoppedAndEndedClocksGiveNoSteps)
{
    MovieClock clock;
    clock.start(true, 10, 0); // a frame every 100 ms
    EXPECT_EQ(clock.msUntilNextStep(0), 100);
    clock.pause();
    EXPECT_EQ(clock.state(), MovieClock::State::Paused);
    EXPECT_FALSE(clock.stepDue(9000));
    EXPECT_EQ(clock.msUntilNextStep(9000), -1);
    clock.play(10000); // resumes with a whole frame's time before the next step
    EXPECT_FALSE(clock.stepDue(10099));
    EXPECT_TRUE(clock.stepDue(10100));
    clock.stepTaken(100);
    clock.pause(10140); // paused 40 ms into a frame: 60 ms of it are left after resuming
    clock.play(20000);
    EXPECT_FALSE(clock.stepDue(20059));
    EXPECT_TRUE(clock.stepDue(20060));
    clock.stop();
    EXPECT_FALSE(clock.isPlaying());
    clock.play(21000);
    clock.end();
    EXPECT_EQ(clock.state(), MovieClock::State::Ended);
    EXPECT_FALSE(clock.stepDue(30000));
    clock.play(30000);
    EXPECT_TRUE(clock.isPlaying());
}

TEST(MovieClock, AMovieWithoutFramesIsEmptyAndNeverPlays)
{
    MovieClock clock;
    clock.start(false, 12, 0);
    EXPECT_EQ(clock.state(), MovieClock::State::Empty);
    clock.play(10);
    EXPECT_FALSE(clock.isPlaying());
    MovieClock odd;
    odd.start(true, 0, 0); // no rate: a modest default
    EXPECT_NEAR(odd.frameMs(), 1000.0 / 12, 0.01);
}

} // namespace
