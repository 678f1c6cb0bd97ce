/*
 * Checks the movie sound code against reference decodings kept under tests/data/movie, and against
 * movies built here with SwfWriter and the sound tag helpers. A typical case parses the bytes with
 * parse(), builds a MovieSound from the MovieData, and renders the whole timeline with
 * renderTimeline() into interleaved stereo at kOutputRate. samplesOf(), channel() and
 * relativeError() reduce that output to a single number compared with the reference. EventMovie,
 * firstSound() and lastSound() turn frame timing into sample positions, at 4410 stereo frames per
 * 100 ms frame. MovieToolTest runs the command-line tool on the same fixtures.
 */
#include "support/isolatedtest.h"

#include "movie/moviedata.h"
#include "movie/sound/moviesound.h"
#include "swfwriter/soundtags.h"
#include "swfwriter/swfwriter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>

#include <cmath>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

using namespace movie;
using namespace movie::sound;
namespace st = tools::soundtag;

QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

std::vector<qint16> samplesOf(const QByteArray &raw)
{
    // Each sample is two little-endian bytes; an odd trailing byte is dropped by the integer
    // division.
    std::vector<qint16> out(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return out;
}

// One channel of interleaved stereo.
std::vector<qint16> channel(const StereoSamples &s, int c)
{
    // Samples alternate left, right, so c is 0 for left and 1 for right. A trailing odd sample has
    // no pair and is left out.
    std::vector<qint16> out(s.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = s[2 * i + std::size_t(c)];
    return out;
}

// The error of `ours` against `ref` relative to the reference's level, at the best alignment
// within `maxOffset` frames.
double relativeError(const std::vector<qint16> &ref, const std::vector<qint16> &ours, int maxOffset = 220)
{
    // For each shift of ours against ref, the root of the squared error over the squared level is
    // the error relative to the reference's loudness, so 0.05 means about 5 %. The smallest value
    // wins, which absorbs decoder delay of up to 220 frames, about 5 ms at 44.1 kHz.
    double best = 1e9;
    for (int off = -maxOffset; off <= maxOffset; ++off) {
        double err = 0, level = 0;
        for (std::size_t i = 0; i < ref.size(); ++i) {
            const qint64 j = qint64(i) + off;
            // Samples that a shift moves outside ours count as silence, so a render that is too
            // short raises the error rather than going unchecked.
            const double o = (j >= 0 && j < qint64(ours.size())) ? ours[std::size_t(j)] : 0.0;
            err += (ref[i] - o) * (ref[i] - o);
            level += double(ref[i]) * ref[i];
        }
        // The level is at least 1, so a silent reference cannot divide by zero.
        best = std::min(best, std::sqrt(err / std::max(level, 1.0)));
    }
    return best;
}

MovieData parse(const QByteArray &bytes)
{
    // On failure the failed expectation is recorded and an empty MovieData is returned, so the
    // test goes on and its later checks fail instead of the process crashing.
    auto movie = MovieData::fromBytes(bytes);
    EXPECT_TRUE(movie.has_value());
    return movie ? std::move(*movie) : MovieData();
}

// ADPCM packets as the fixture script keeps them: a 4-byte length, then the packet.
std::vector<QByteArray> packets(const QByteArray &file)
{
    std::vector<QByteArray> out;
    qsizetype pos = 0;
    // Stops once fewer than 4 bytes remain for a length. A length that runs past the end gives a
    // short final packet, because mid takes only what is there.
    while (pos + 4 <= file.size()) {
        const auto n = qsizetype(qFromLittleEndian<quint32>(file.constData() + pos));
        out.push_back(file.mid(pos + 4, n));
        pos += 4 + n;
    }
    return out;
}

TEST(MovieSoundTest, FfmpegMp3MoviesDecodeAsFfmpegDecodesThem)
{
    struct Case
    {
        const char *movie;
        const char *ref;
    };
    for (const Case c : {Case{"mp3-sound.swf", "mp3-sound.ref"}, Case{"mp3-video.swf", "mp3-video.ref"}}) {
        SCOPED_TRACE(c.movie);
        const MovieData movie = parse(fixture(QString::fromLatin1(c.movie)));
        const MovieSound sound(movie);
        ASSERT_TRUE(sound.streamHead().has_value());
        EXPECT_EQ(sound.streamHead()->stream.codec, int(Codec::Mp3));
        const std::vector<qint16> ref = samplesOf(fixture(QString::fromLatin1(c.ref)));
        // The sound lasts as long as ffmpeg's decoding, within one MP3 frame.
        const double refMs = ref.size() * 1000.0 / kOutputRate;
        // The sample count is converted through the stream's native rate, so the two durations can
        // be compared even though the stream's rate differs from kOutputRate.
        EXPECT_NEAR(double(sound.streamSamples()) * 1000.0 / sound.streamRate(), refMs, 27.0);
        const StereoSamples ours = renderTimeline(movie, sound);
        EXPECT_LT(relativeError(ref, channel(ours, 0)), 0.05);
        // The stream is mono, and the expectation requires it to appear identically on both sides.
        EXPECT_EQ(channel(ours, 0), channel(ours, 1)); // mono on both sides
    }
}

TEST(MovieSoundTest, ASoundOnlyMovieTrustsItsTagsNotItsHeader)
{
    const MovieData movie = parse(fixture(u"mp3-sound.swf"_s));
    EXPECT_EQ(movie.declaredFrameCount(), 6000); // ffmpeg's placeholder
    const MovieSound sound(movie);
    const qint64 soundMs = sound.durationMs();
    // ffmpeg decodes the tone of 800 ms plus the encoder's padding from it.
    const double refMs = double(fixture(u"mp3-sound.ref"_s).size() / 2) * 1000.0 / kOutputRate;
    EXPECT_NEAR(double(soundMs), refMs, 27);
    // The sound must fit within the frames actually found, not the 6000 frames the header
    // declares.
    EXPECT_LT(soundMs, qint64(movie.frameCount() * frameMsOf(movie)) + 1);
}

TEST(MovieSoundTest, AdpcmStreamsDecodeAsFfmpegDecodesThem)
{
    struct Case
    {
        const char *packets;
        const char *ref;
        int rate;
        bool stereo;
    };
    for (const Case c : {Case{"adpcm-mono-11k.packets", "adpcm-mono-11k.ref", st::Rate11k, false},
                         Case{"adpcm-stereo-22k.packets", "adpcm-stereo-22k.ref", st::Rate22k, true}}) {
        SCOPED_TRACE(c.packets);
        const double nativeRate = c.rate == st::Rate11k ? 11025 : 22050;
        // One packet of 4096 samples a frame.
        tools::SwfWriter writer(8, QSize(10, 10), nativeRate / 4096);
        const st::Format format{st::Adpcm, c.rate, true, c.stereo};
        writer.tag(st::kSoundStreamHead2, st::streamHead(format, 4096));
        for (const QByteArray &p : packets(fixture(QString::fromLatin1(c.packets)))) {
            writer.tag(st::kSoundStreamBlock, st::streamBlock(p));
            writer.showFrame();
        }
        const MovieData movie = parse(writer.finish());
        const MovieSound sound(movie);
        const std::vector<qint16> ref = samplesOf(fixture(QString::fromLatin1(c.ref)));
        const int channels = c.stereo ? 2 : 1;
        const StereoSamples ours = renderTimeline(movie, sound);
        for (int ch = 0; ch < channels; ++ch) {
            std::vector<qint16> refChannel;
            // The reference is interleaved when stereo, so each channel is taken with a stride of
            // the channel count.
            for (std::size_t i = std::size_t(ch); i < ref.size(); i += std::size_t(channels))
                refChannel.push_back(ref[i]);
            EXPECT_LT(relativeError(refChannel, channel(ours, ch)), 0.05) << "channel " << ch;
            // Durations are compared in seconds, our sample count at the native rate against the
            // reference at kOutputRate, within 2 ms.
            EXPECT_NEAR(double(sound.streamSamples()) / nativeRate, double(refChannel.size()) / kOutputRate, 0.002);
        }
        if (c.stereo) {
            // The two channels must differ, so a decoder that copied one channel to both sides
            // would fail here.
            EXPECT_NE(channel(ours, 0), channel(ours, 1));
        }
    }
}

// A movie of `frames` frames at 10 frames a second whose sounds the caller adds.
struct EventMovie
{
    tools::SwfWriter writer{8, QSize(10, 10), 10};

    void define(std::uint16_t id, const st::Format &format, const QByteArray &data, std::uint32_t count)
    {
        writer.tag(st::kDefineSound, st::defineSound(id, format, count, data));
    }
    void start(std::uint16_t id, const st::Info &info = {}) { writer.tag(st::kStartSound, st::startSound(id, info)); }
    // finish() closes the writer, so render() must be called once, after all tags are written. The
    // movie is stored first and the sound is then built from that stored member.
    StereoSamples render()
    {
        movie = parse(writer.finish());
        sound.emplace(movie);
        return renderTimeline(movie, *sound);
    }
    MovieData movie;
    std::optional<MovieSound> sound;
};

QByteArray pcm16(std::initializer_list<qint16> values, int repeat)
{
    // The values are written in order as 16-bit little-endian, and the whole list is repeated
    // `repeat` times. For example, {1000, -2000} repeated 4410 times gives 4410 stereo frames.
    QByteArray out;
    for (int r = 0; r < repeat; ++r) {
        for (qint16 v : values) {
            char b[2];
            qToLittleEndian(v, b);
            out.append(b, 2);
        }
    }
    return out;
}

TEST(MovieSoundTest, UncompressedSoundsComeOutAt44kStereo)
{
    struct Case
    {
        const char *name;
        st::Format format;
        QByteArray data;
        qint16 left, right;
        qint64 frames; // at 44.1 kHz
    };
    // Each case is expected to come out as 4410 or 4408 frames at 44.1 kHz. 2205 samples at 22 kHz
    // are doubled to 4410; 1102 mono bytes at 11 kHz are multiplied by four to 4408; 1102 stereo
    // bytes at 5.5 kHz are 551 pairs multiplied by eight to 4408. The 8-bit expectations fit
    // samples centred on 128 and scaled by 256: 0xC0 = 192 gives (192 − 128) · 256 = 16384.
    const Case cases[] = {
        {"16-bit stereo 44k", {st::PcmLittle, st::Rate44k, true, true}, pcm16({1000, -2000}, 4410), 1000, -2000, 4410},
        {"16-bit mono 22k", {st::Pcm, st::Rate22k, true, false}, pcm16({-3000}, 2205), -3000, -3000, 4410},
        {"8-bit mono 11k", {st::PcmLittle, st::Rate11k, false, false}, QByteArray(1102, char(0xC0)), 16384, 16384, 4408},
        {"8-bit stereo 5.5k", {st::Pcm, st::Rate5k, false, true}, QByteArray(1102, char(0x40)), -16384, -16384, 4408},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EventMovie m;
        m.define(1, c.format, c.data, 0);
        m.start(1);
        m.writer.showFrame(2);
        const StereoSamples out = m.render();
        // Durations round up to whole milliseconds: 4410 frames give exactly 100 ms, and 4408 give
        // 99.95, which rounds up to 100.
        EXPECT_EQ(m.sound->durationMs(), (c.frames * 1000 + kOutputRate - 1) / kOutputRate);
        ASSERT_GE(out.size(), std::size_t(c.frames) * 2);
        EXPECT_EQ(out[0], c.left);
        EXPECT_EQ(out[1], c.right);
        EXPECT_EQ(out[std::size_t(c.frames / 2) * 2], c.left);
        EXPECT_EQ(out[std::size_t(c.frames - 1) * 2 + 1], c.right);
        if (out.size() > std::size_t(c.frames) * 2) {
            EXPECT_EQ(out[std::size_t(c.frames) * 2], 0); // silence after the sound
        }
    }
}

// Frame at which sound starts in `out` (first non-zero sample), or -1.
qint64 firstSound(const StereoSamples &out, qint64 from = 0)
{
    // from is a stereo frame, so the scan starts at its left sample. A non-zero value on either
    // side counts.
    for (std::size_t i = std::size_t(from) * 2; i < out.size(); ++i) {
        if (out[i] != 0)
            return qint64(i / 2);
    }
    return -1;
}

qint64 lastSound(const StereoSamples &out)
{
    for (std::size_t i = out.size(); i-- > 0;) {
        if (out[i] != 0)
            return qint64(i / 2);
    }
    return -1;
}

TEST(MovieSoundTest, EventSoundsFollowTheirFramesAndTheirSoundInfo)
{
    const st::Format format{st::PcmLittle, st::Rate44k, true, false};
    const QByteArray tenth = pcm16({5000}, 4410); // 100 ms, one frame

    { // Starts in frame 2; loops three times.
        EventMovie m;
        m.define(1, format, tenth, 4410);
        m.writer.showFrame(2);
        st::Info info;
        info.loops = 3;
        m.start(1, info);
        // The sound starts at frame 2 and plays three 100 ms loops, so it sounds from frame 2
        // through frame 4 and ends at 500 ms.
        m.writer.showFrame(10);
        const StereoSamples out = m.render();
        EXPECT_EQ(firstSound(out), 2 * 4410);
        EXPECT_EQ(lastSound(out), 5 * 4410 - 1);
        EXPECT_EQ(m.sound->durationMs(), 500);
    }
    { // The stop flag ends it in frame 4; a started sound is not doubled with no-multiple.
        EventMovie m;
        m.define(1, format, tenth, 4410);
        st::Info loops;
        loops.loops = 20;
        m.start(1, loops);
        m.writer.showFrame();
        st::Info once;
        once.noMultiple = true;
        m.start(1, once);
        // Frame 0 starts the 20 loops, frame 1 brings the no-multiple start, and frames 2 and 3
        // follow. The stop tag therefore lands in frame 4 and ends the sound at 4 · 4410 samples,
        // 400 ms.
        m.writer.showFrame(3);
        st::Info stop;
        stop.stop = true;
        m.start(1, stop);
        m.writer.showFrame(10);
        const StereoSamples out = m.render();
        EXPECT_EQ(out[2 * 4410 + 100], 5000); // one voice, not two
        EXPECT_EQ(lastSound(out), 4 * 4410 - 1);
        EXPECT_EQ(m.sound->durationMs(), 400);
    }
    { // In and out points cut the sound; an envelope scales it.
        EventMovie m;
        QByteArray ramp;
        for (int i = 0; i < 4410; ++i)
            ramp += pcm16({qint16(i)}, 1);
        m.define(1, format, ramp, 4410);
        st::Info info;
        info.inPoint = 1000;
        info.outPoint = 3000;
        // The expectations fit an envelope point at 0 with the left level at half and the right at
        // full. Sample 1000 is the ramp value 1000, so it gives 500 on the left and 1000 on the
        // right. Output frame 1999 is ramp sample 2999, and frame 2000 falls at the out point and
        // is silent.
        info.envelope = {{0, 16384, 32768}};
        m.start(1, info);
        m.writer.showFrame(5);
        const StereoSamples out = m.render();
        EXPECT_EQ(out[0], 500);
        EXPECT_EQ(out[1], 1000);
        EXPECT_EQ(out[2 * 1999 + 1], 2999);
        EXPECT_EQ(out[2 * 2000 + 1], 0);
    }
    { // An unknown sound id, or an undecodable format, plays nothing and breaks nothing.
        EventMovie m;
        m.define(2, {st::Nellymoser, st::Rate11k, true, false}, QByteArray(500, 'x'), 11025);
        m.start(7);
        // Id 7 was never defined, and id 2 is Nellymoser, whose data the expectations treat as not
        // decodable.
        m.start(2);
        m.writer.showFrame(3);
        const StereoSamples out = m.render();
        EXPECT_EQ(firstSound(out), -1);
        EXPECT_EQ(m.sound->durationMs(), 1000); // silence of its declared length
    }
}

TEST(MovieSoundTest, TheStreamResyncsOnAJumpAndEventSoundsStopOnRestart)
{
    // A stream whose frame n holds 100 ms of the value 1000 * (n + 1).
    tools::SwfWriter writer(8, QSize(10, 10), 10);
    const st::Format format{st::PcmLittle, st::Rate44k, true, false};
    writer.tag(st::kSoundStreamHead, st::streamHead(format, 4410));
    writer.tag(st::kDefineSound, st::defineSound(9, format, 0, pcm16({7}, 44100)));
    writer.tag(st::kStartSound, st::startSound(9));
    for (int n = 0; n < 5; ++n) {
        // Each frame holds 4410 samples, which at 44.1 kHz is exactly one 100 ms frame at this
        // movie's rate of 10.
        writer.tag(st::kSoundStreamBlock, st::streamBlock(pcm16({qint16(1000 * (n + 1))}, 4410)));
        writer.showFrame();
    }
    const MovieData movie = parse(writer.finish());
    const MovieSound sound(movie);
    // The event sound is 44100 samples, 1000 ms, while the five stream frames last 500 ms.
    EXPECT_EQ(sound.durationMs(), 1000); // the event sound outlasts the stream
    SoundMixer mixer(sound);
    std::vector<qint16> out(2 * 10);
    mixer.start(0);
    mixer.render(out.data(), 10);
    // The event sound's 7 is mixed on top of frame 0's stream value of 1000.
    EXPECT_EQ(out[0], 1007);
    mixer.start(3); // a jump: the stream plays on from frame 3, the event sound stopped
    mixer.render(out.data(), 10);
    EXPECT_EQ(out[0], 4000);
    mixer.enterFrame(1); // jumping back within play re-syncs too
    mixer.render(out.data(), 10);
    EXPECT_EQ(out[0], 2000);
    mixer.enterFrame(2); // the next frame continues without a seek
    mixer.render(out.data(), 10);
    // Without a seek, the mixer keeps reading frame 1's block at sample 10, still inside its 4410
    // samples, so the value stays 2000.
    EXPECT_EQ(out[0], 2000);
    mixer.stopAll();
    mixer.render(out.data(), 10);
    EXPECT_EQ(out[0], 0);
    EXPECT_TRUE(mixer.idle());
}

TEST(MovieSoundTest, HostileSizesStayBounded)
{
    // A tiny 2-bit ADPCM sound at 5.5 kHz declaring four billion samples, looped 65535 times.
    EventMovie m;
    QByteArray adpcm(64, char(0x55));
    m.define(1, {st::Adpcm, st::Rate5k, true, false}, adpcm, 0xFFFFFFFFu);
    st::Info info;
    info.loops = 65535;
    m.start(1, info);
    m.define(2, {st::Nellymoser, st::Rate5k, true, false}, QByteArray(4, 'x'), 0xFFFFFFFFu);
    m.start(2);
    m.writer.showFrame();
    m.movie = parse(m.writer.finish());
    m.sound.emplace(m.movie);
    // However many samples a sound declares, and however often it loops, its duration is capped at
    // kMaxSoundFrames.
    EXPECT_LE(m.sound->durationMs(), kMaxSoundFrames * 1000 / kOutputRate + 1);
    // The third argument caps the render, here at 44100 stereo frames (one second), and the test
    // expects exactly that many.
    const StereoSamples out = renderTimeline(m.movie, *m.sound, 44100);
    EXPECT_EQ(out.size(), std::size_t(2 * 44100));
    // Truncated tags of every kind parse to nothing rather than past their end.
    EXPECT_FALSE(parseDefineSound(QByteArray("\x01\x00\x3F", 3)));
    EXPECT_FALSE(parseStartSound(QByteArray("\x01\x00\x0F\x00", 4)));
    EXPECT_FALSE(parseStreamHead(QByteArray("\x0A\x2A", 2)));
    // Empty data is expected to count as zero samples.
    EXPECT_EQ(countSamples({1, 0, true, false}, QByteArray()), 0);
}

TEST(MovieSoundTest, TheContentsSongsAndAnthemsHaveTheirSound)
{
    const QString root = QStringLiteral(TROPHALIA_SOURCE_DIR "/content/");
    QStringList files = {u"song/song1.swf"_s, u"song/song2.swf"_s, u"song/song3.swf"_s};
    for (const char *team : {"Argentina", "Australia", "Brazil", "Germany", "Greece", "Japan", "Mexico", "Tunisia"})
        files << u"teams/%1-him.mus"_s.arg(QLatin1String(team));
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const auto movie = MovieData::fromFile(root + file);
        ASSERT_TRUE(movie.has_value());
        const MovieSound sound(*movie);
        ASSERT_TRUE(sound.streamHead().has_value());
        EXPECT_EQ(sound.streamHead()->stream.codec, int(Codec::Mp3));
        const double timelineMs = movie->frameCount() * frameMsOf(*movie);
        EXPECT_GT(timelineMs, 10000);
        // Each song and anthem must last more than 10 s, and its sound must match its timeline
        // within 2 %.
        EXPECT_NEAR(double(sound.durationMs()), timelineMs, timelineMs * 0.02);
    }
}

class MovieToolTest : public IsolatedTest
{
protected:
    int run(const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(TROPHALIA_MOVIE_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        // Standard output is captured only when the caller asks for it. A timeout records a
        // failure, and the exit code is still returned.
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitCode();
    }
};

TEST_F(MovieToolTest, InfoAndSoundDescribeAndRenderAMovie)
{
    const QString movie = writeFile(u"m.swf"_s, fixture(u"mp3-sound.swf"_s));
    QByteArray out;
    ASSERT_EQ(run({u"info"_s, movie, u"--json"_s}, &out), 0);
    const QJsonObject info = QJsonDocument::fromJson(out).object();
    EXPECT_EQ(info[u"declaredFrames"_s].toInt(), 6000);
    EXPECT_EQ(info[u"frames"_s].toInt(), MovieData::fromBytes(fixture(u"mp3-sound.swf"_s))->frameCount());
    EXPECT_EQ(info[u"stream"_s].toObject()[u"format"_s].toString(), u"mp3"_s);
    EXPECT_EQ(info[u"stream"_s].toObject()[u"rate"_s].toInt(), 22050);
    EXPECT_EQ(info[u"stream"_s].toObject()[u"channels"_s].toInt(), 1);
    ASSERT_EQ(run({u"info"_s, movie}, &out), 0);
    EXPECT_TRUE(out.contains("sound stream: mp3 22050 Hz mono")) << out.constData();
    ASSERT_EQ(run({u"info"_s, writeFile(u"v.swf"_s, fixture(u"video-screen.swf"_s))}, &out), 0);
    EXPECT_TRUE(out.contains("video stream 0: screen 64 x 48")) << out.constData();

    const QString wav = appPath() + u"/out.wav"_s;
    ASSERT_EQ(run({u"sound"_s, movie, u"-o"_s, wav}), 0);
    const QByteArray bytes = readFile(u"out.wav"_s);
    ASSERT_GT(bytes.size(), 44);
    EXPECT_TRUE(bytes.startsWith("RIFF"));
    // These are the 44-byte canonical WAV header's fields: channel count at 22, sample rate at 24
    // and data size at 40. The data size must match the bytes that follow the header.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 22), 2);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 40), quint32(bytes.size() - 44));

    // A sound-only movie's duration is its sound's, though its frame rate says far longer.
    const int frames = info[u"frames"_s].toInt();
    // The duration must be under half the time the frame count and frame rate would give.
    EXPECT_LT(info[u"durationMs"_s].toInt(), frames * 1000 / info[u"frameRate"_s].toInt() / 2);
    EXPECT_NEAR(info[u"durationMs"_s].toDouble(), double(fixture(u"mp3-sound.ref"_s).size() / 2) * 1000 / kOutputRate, 27);
    EXPECT_EQ(info[u"timelineMs"_s].toInt(), info[u"durationMs"_s].toInt());

    EXPECT_EQ(run({u"info"_s, appPath() + u"/none.swf"_s}), 1);
    EXPECT_EQ(run({u"sound"_s, writeFile(u"bad.swf"_s, "FWS\x08xx"), u"-o"_s, wav}), 1);
    // A command without its movie, or sound without -o, counts as a usage error with code 2. A
    // missing or unparsable movie gives 1.
    EXPECT_EQ(run({u"info"_s}), 2);
    EXPECT_EQ(run({u"sound"_s, movie}), 2);
}

} // namespace
} // namespace trophalia::test
