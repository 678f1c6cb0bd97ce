// Video frames in movies, against ffmpeg's own decoding of the same files.
#include "movie/moviedata.h"
#include "movie/moviestage.h"
#include "movie/video/videoplayback.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"
#include "swfwriter/videotags.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

using namespace movie;
namespace vt = tools::videotag;

QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

double psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 0;
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int shift : {0, 8, 16}) {
                const double d = double((p >> shift) & 0xFF) - double((q >> shift) & 0xFF);
                squares += d * d;
            }
        }
    }
    const double mse = squares / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

QImage frameAt(MovieStage &stage, const MovieData &movie)
{
    return stage.renderImage(movie.frameSizePixels().toSize(), Qt::black).convertToFormat(QImage::Format_RGB32);
}

TEST(MovieVideoTest, FramesMatchFfmpegsOwnDecoding)
{
    for (const char *kind : {"h263", "screen"}) {
        SCOPED_TRACE(kind);
        const auto movie = MovieData::fromBytes(fixture(u"video-%1.swf"_s.arg(QLatin1String(kind))));
        ASSERT_TRUE(movie);
        MovieStage stage(*movie);
        // Played forward, then a jump forward past a key frame and one back to an earlier frame.
        for (int frame : {0, 2, 9, 2, 0}) {
            stage.gotoFrame(frame);
            const QImage ref(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/video-%1-%2.png")
                                 .arg(QLatin1String(kind))
                                 .arg(frame));
            ASSERT_FALSE(ref.isNull());
            EXPECT_GT(psnr(frameAt(stage, *movie), ref.convertToFormat(QImage::Format_RGB32)), 35) << "frame " << frame;
        }
    }
}

// The VideoFrame tags of `movie`, in order.
std::vector<Tag> videoFrames(const MovieData &movie)
{
    std::vector<Tag> out;
    for (const Tag &tag : movie.tags()) {
        if (tag.code == kTagVideoFrame)
            out.push_back(tag);
    }
    return out;
}

TEST(MovieVideoTest, ADamagedVideoTagLeavesItsFrameEmptyAndTheMoviePlaysOn)
{
    QByteArray file = fixture(u"video-h263.swf"_s);
    const auto original = MovieData::fromBytes(file);
    ASSERT_TRUE(original);
    ASSERT_EQ(original->signature(), 'F');
    // Frame 5's picture data becomes garbage of the same length.
    const Tag damaged = videoFrames(*original)[5];
    for (qsizetype i = 4; i < damaged.length; ++i)
        file[8 + damaged.offset + i] = char(0xFF);
    const auto movie = MovieData::fromBytes(file);
    ASSERT_TRUE(movie);
    MovieStage stage(*movie);
    for (int step = 0; step < 4; ++step)
        stage.step(false);
    ASSERT_EQ(stage.frame(), 4);
    EXPECT_NE(frameAt(stage, *movie).pixel(20, 10), qRgb(0, 0, 0));
    stage.step(false);
    ASSERT_EQ(stage.frame(), 5);
    const QImage empty = frameAt(stage, *movie);
    EXPECT_EQ(empty.pixel(20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(empty.pixel(50, 40), qRgb(0, 0, 0));
    for (int step = 0; step < 4; ++step)
        stage.step(false);
    ASSERT_EQ(stage.frame(), 9);
    const QImage ref(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/video-h263-9.png"));
    EXPECT_GT(psnr(frameAt(stage, *movie), ref.convertToFormat(QImage::Format_RGB32)), 35);
}

TEST(MovieVideoTest, AFrameThatFailsIsChargedItsWholeDeclaredSize)
{
    // A stream that declares 65535 x 65535 pixels (more than an int counts) and holds garbage:
    // the first frame that fails to decode spends the drawing's budget, so no more are tried.
    video::VideoDef stream;
    stream.codec = vt::SorensonH263;
    stream.size = QSize(65535, 65535);
    const QByteArray body(4 * 16, char(0xFF));
    for (int frame = 0; frame < 4; ++frame)
        stream.frames[frame] = video::FrameBytes{frame * 16, 16};
    video::VideoPlayback playback;
    qint64 work = Limits::kMaxDrawWork;
    EXPECT_TRUE(playback.frame(1, stream, body, 3, work).isNull());
    EXPECT_LE(work, Limits::kMaxDrawWork - 65535LL * 65535 / 16);
}

TEST(MovieVideoTest, AVideoIsPlacedScaledAndClippedLikeAnyCharacter)
{
    // ffmpeg's first H.263 picture in a movie of our own, twice the video's size: shown at half
    // size from (20, 10), under a mask that keeps only its left half.
    const auto source = MovieData::fromBytes(fixture(u"video-h263.swf"_s));
    ASSERT_TRUE(source);
    const Tag first = videoFrames(*source)[0];
    tools::SwfWriter writer(8, QSize(128, 96), 10);
    writer.setBackgroundColor(Qt::black);
    writer.tag(vt::kDefineVideoStream, vt::defineVideoStream(1, 1, QSize(64, 48), vt::SorensonH263));
    tools::ShapeBuilder mask;
    mask.setStyles(0, mask.addFill(tools::FillStyle::solid(Qt::white)), 0);
    mask.rect(QRectF(20, 10, 16, 24));
    tools::defineShape(writer, 2, mask);
    tools::Placement clip;
    clip.depth = 1;
    clip.character = 2;
    clip.clipDepth = 2;
    tools::place(writer, clip);
    tools::Placement video;
    video.depth = 2;
    video.character = 1;
    video.ratio = 0;
    video.matrix = QTransform(0.5, 0, 0, 0.5, 20, 10);
    tools::place(writer, video);
    writer.tag(vt::kVideoFrame, vt::videoFrame(1, 0, source->tagBody(first).sliced(4)));
    writer.showFrame();
    const auto movie = MovieData::fromBytes(writer.finish());
    ASSERT_TRUE(movie);
    MovieStage stage(*movie);
    const QImage shot = frameAt(stage, *movie);
    const QImage ref = QImage(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/video-h263-0.png"))
                           .convertToFormat(QImage::Format_RGB32);
    // testsrc's colour bars: the picture's (12, 8) lands at (26, 14), inside the mask.
    const QColor expected = ref.pixelColor(12, 8);
    const QColor seen = shot.pixelColor(26, 14);
    EXPECT_NEAR(seen.red(), expected.red(), 40);
    EXPECT_NEAR(seen.green(), expected.green(), 40);
    EXPECT_NEAR(seen.blue(), expected.blue(), 40);
    EXPECT_EQ(shot.pixel(44, 14), qRgb(0, 0, 0)); // inside the video, outside the mask
    EXPECT_EQ(shot.pixel(60, 40), qRgb(0, 0, 0)); // beyond the video
}

} // namespace
} // namespace trophalia::test
