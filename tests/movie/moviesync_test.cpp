// The stream sound leading the timeline, and sounds inside sprites.
#include "movie/moviedata.h"
#include "movie/sound/moviesound.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/soundtags.h"
#include "swfwriter/swfwriter.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

using namespace movie;
using namespace movie::sound;
namespace st = tools::soundtag;

const st::Format kPcm44Mono{st::PcmLittle, st::Rate44k, true, false};

QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

MovieData parse(const QByteArray &bytes)
{
    auto movie = MovieData::fromBytes(bytes);
    EXPECT_TRUE(movie.has_value());
    return movie ? std::move(*movie) : MovieData();
}

// `ms` milliseconds of 44.1 kHz mono PCM of the constant `value`.
QByteArray pcm(int ms, qint16 value)
{
    QByteArray out;
    for (int i = 0; i < ms * 441 / 10; ++i) {
        char b[2];
        qToLittleEndian(value, b);
        out.append(b, 2);
    }
    return out;
}

qint16 leftAtMs(const StereoSamples &out, double ms)
{
    const auto frame = std::size_t(ms * kOutputRate / 1000.0);
    return frame * 2 < out.size() ? out[frame * 2] : qint16(-1);
}

TEST(MovieSyncTest, FfmpegSoundOnlyMoviesLastAsLongAsTheirSound)
{
    // ffmpeg writes one short MP3 block a frame and a frame rate of 10: the sound sets the pace.
    const QList<QByteArray> lines = fixture(u"sound-only.txt"_s).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.split(' ');
        SCOPED_TRACE(f[0].toStdString());
        const MovieData movie = parse(fixture(QString::fromLatin1(f[0])));
        const MovieSound sound(movie);
        const double ffmpegMs = f[1].toDouble() * 1000.0 / f[2].toDouble();
        const double oneFrameMs = sound.main().timelineMs() / movie.frameCount();
        EXPECT_LT(oneFrameMs, 60); // far shorter than the 100 ms the frame rate says
        EXPECT_NEAR(double(sound.timelineMs()), ffmpegMs, oneFrameMs);
        EXPECT_NEAR(double(sound.durationMs()), ffmpegMs, oneFrameMs);
        // The sound plays to the end of the timeline, with no silence after it.
        const StereoSamples out = renderTimeline(movie, sound);
        EXPECT_NEAR(double(out.size() / 2) * 1000.0 / kOutputRate, ffmpegMs, oneFrameMs);
        double tail = 0;
        for (std::size_t i = out.size() - std::size_t(kOutputRate / 5); i < out.size() - std::size_t(kOutputRate / 10); ++i)
            tail = std::max(tail, std::abs(double(out[i])));
        EXPECT_GT(tail, 1000) << "silent before its end";
    }
}

TEST(MovieSyncTest, FramesLastAsLongAsTheirStreamSound)
{
    // PCM blocks of the given lengths (0: a frame without a block) in a movie of 10 frames a
    // second; frame n's block holds the value 1000 * (n + 1).
    struct Case
    {
        const char *name;
        std::vector<int> blockMs;
        std::vector<double> startsMs; // of each frame, and the end of the last
        double soundMs;
    };
    const Case cases[] = {
        {"sound ahead of the frame rate", {30, 30, 30, 30}, {0, 30, 60, 90, 120}, 120},
        {"long blocks hold their frames", {250, 250}, {0, 250, 500}, 500},
        {"a gap of frames without blocks is silence", {100, 100, 0, 0, 100}, {0, 100, 200, 300, 400, 500}, 500},
        {"frames outrun the stream", {50, 50, 0, 0, 0}, {0, 50, 100, 200, 300, 400}, 100},
        {"a stream that starts late", {0, 0, 40, 40}, {0, 100, 200, 240, 280}, 280},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tools::SwfWriter writer(8, QSize(10, 10), 10);
        writer.tag(st::kSoundStreamHead2, st::streamHead(kPcm44Mono, 4410));
        for (std::size_t f = 0; f < c.blockMs.size(); ++f) {
            if (c.blockMs[f] > 0)
                writer.tag(st::kSoundStreamBlock, st::streamBlock(pcm(c.blockMs[f], qint16(1000 * (f + 1)))));
            writer.showFrame();
        }
        const MovieData movie = parse(writer.finish());
        const MovieSound sound(movie);
        for (std::size_t f = 0; f < c.startsMs.size(); ++f)
            EXPECT_NEAR(sound.main().frameStartMs(int(f)), c.startsMs[f], 0.01) << "frame " << f;
        EXPECT_EQ(sound.durationMs(), qint64(c.soundMs));
        const StereoSamples out = renderTimeline(movie, sound);
        EXPECT_EQ(qint64(out.size() / 2), qint64(c.startsMs.back() * 44.1));
        // In the middle of each frame: its own block's sound, or silence.
        for (std::size_t f = 0; f < c.blockMs.size(); ++f) {
            const double middle = (c.startsMs[f] + c.startsMs[f + 1]) / 2;
            EXPECT_EQ(leftAtMs(out, middle), c.blockMs[f] > 0 ? qint16(1000 * (f + 1)) : 0) << "frame " << f;
        }
    }
}

TEST(MovieSyncTest, AStopActionEndsTheStreamWithItsFrame)
{
    tools::SwfWriter writer(8, QSize(10, 10), 10);
    writer.tag(st::kSoundStreamHead2, st::streamHead(kPcm44Mono, 4410));
    for (int f = 0; f < 5; ++f) {
        writer.tag(st::kSoundStreamBlock, st::streamBlock(pcm(100, qint16(1000 * (f + 1)))));
        if (f == 1)
            tools::actions(writer, {tools::Action::stop()});
        writer.showFrame();
    }
    const MovieData movie = parse(writer.finish());
    const MovieSound sound(movie);
    const StereoSamples out = renderTimeline(movie, sound);
    EXPECT_EQ(leftAtMs(out, 150), 2000); // the frame it stopped in plays out
    EXPECT_EQ(leftAtMs(out, 250), 0);
    EXPECT_EQ(leftAtMs(out, 450), 0);

    // Moving on again, the stream picks up at the frame entered.
    SoundMixer mixer(sound);
    std::vector<qint16> buffer(2 * 100);
    mixer.start(1);
    mixer.haltStream();
    mixer.render(buffer.data(), 100);
    EXPECT_EQ(buffer[0], 2000);
    mixer.enterFrame(2);
    mixer.render(buffer.data(), 100);
    EXPECT_EQ(buffer[0], 3000);
}

// A sprite (id 10) of three frames, each with 100 ms of stream sound of the value
// 100 * (frame + 1), and an event sound (id 1, 50 ms of 7) started in its second frame.
void writeSoundSprite(tools::SwfWriter &writer)
{
    writer.tag(st::kDefineSound, st::defineSound(1, kPcm44Mono, 2205, pcm(50, 7)));
    tools::SpriteWriter sprite;
    sprite.tag(st::kSoundStreamHead2, st::streamHead(kPcm44Mono, 4410));
    for (int f = 0; f < 3; ++f) {
        sprite.tag(st::kSoundStreamBlock, st::streamBlock(pcm(100, qint16(100 * (f + 1)))));
        if (f == 1)
            sprite.tag(st::kStartSound, st::startSound(1));
        sprite.showFrame();
    }
    sprite.write(writer, 10);
}

TEST(MovieSyncTest, ASpriteSoundsWithItsOwnTimeline)
{
    // The main timeline (no sound of its own) shows the sprite for four frames, then removes it.
    tools::SwfWriter writer(8, QSize(10, 10), 10);
    writeSoundSprite(writer);
    tools::Placement p;
    p.depth = 1;
    p.character = 10;
    tools::place(writer, p);
    writer.showFrame(4);
    tools::remove(writer, 1);
    writer.showFrame(2);
    const MovieData movie = parse(writer.finish());
    const MovieSound sound(movie);
    EXPECT_FALSE(sound.isEmpty());
    ASSERT_NE(sound.sprite(10), nullptr);
    EXPECT_EQ(sound.durationMs(), 0); // the main timeline's own sound

    const StereoSamples out = renderTimeline(movie, sound);
    EXPECT_EQ(leftAtMs(out, 50), 100);
    EXPECT_EQ(leftAtMs(out, 120), 200 + 7); // the event sound of its second frame
    EXPECT_EQ(leftAtMs(out, 170), 200);
    EXPECT_EQ(leftAtMs(out, 250), 300);
    EXPECT_EQ(leftAtMs(out, 350), 100); // looped with its timeline
    EXPECT_EQ(leftAtMs(out, 450), 0);   // gone from the stage
    EXPECT_EQ(leftAtMs(out, 550), 0);
}

TEST(MovieSyncTest, TwoOfTheSameSpriteSoundTogetherAndAStoppedOneFallsSilent)
{
    tools::SwfWriter writer(8, QSize(10, 10), 10);
    writeSoundSprite(writer);
    for (std::uint16_t depth : {1, 2}) {
        tools::Placement p;
        p.depth = depth;
        p.character = 10;
        tools::place(writer, p);
    }
    writer.showFrame(3);
    const MovieData movie = parse(writer.finish());
    const MovieSound sound(movie);
    const StereoSamples both = renderTimeline(movie, sound);
    EXPECT_EQ(leftAtMs(both, 50), 200);
    EXPECT_EQ(leftAtMs(both, 250), 600);

    SoundMixer mixer(sound);
    std::vector<qint16> buffer(2 * 100);
    mixer.start(0);
    mixer.spriteEntered(7, 10, 0);
    mixer.spriteStopped(7); // its first frame's sound plays out, nothing after
    std::vector<qint16> all(2 * 8820);
    mixer.render(all.data(), 8820);
    EXPECT_EQ(all[2 * 2000], 100);
    EXPECT_EQ(all[2 * 6000], 0);
    mixer.spriteEntered(7, 10, 0);
    mixer.spriteRemoved(7);
    mixer.render(buffer.data(), 100);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_TRUE(mixer.idle());
}

TEST(MovieSyncTest, StartSound2PlaysASoundByTheNameTheMovieExportsItUnder)
{
    for (const std::uint16_t namesTag : {st::kExportAssets, st::kSymbolClass}) {
        SCOPED_TRACE(namesTag);
        tools::SwfWriter writer(8, QSize(10, 10), 10);
        writer.tag(st::kDefineSound, st::defineSound(5, kPcm44Mono, 4410, pcm(100, 900)));
        writer.tag(namesTag, st::characterNames({{5, "Chime"}}));
        writer.tag(st::kStartSound2, st::startSound2("Chime"));
        writer.showFrame();
        writer.tag(st::kStartSound2, st::startSound2("Missing"));
        writer.tag(st::kStartSound2, st::startSound2("chime")); // names are matched exactly
        writer.showFrame(2);
        const MovieData movie = parse(writer.finish());
        const MovieSound sound(movie);
        ASSERT_EQ(sound.starts().size(), 1u);
        EXPECT_EQ(sound.starts()[0].start.id, 5);
        const StereoSamples out = renderTimeline(movie, sound);
        EXPECT_EQ(leftAtMs(out, 50), 900);
        EXPECT_EQ(leftAtMs(out, 150), 0);
    }
}

} // namespace
} // namespace trophalia::test
