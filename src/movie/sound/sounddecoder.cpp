/*
 * Turns the movie's sound data (PCM, ADPCM, MP3) into interleaved 16-bit stereo at kOutputRate,
 * and measures sound lengths from byte counts and MP3 frame headers without decoding. Each codec
 * path first builds native-rate stereo frames, either in scratch_ or in mpg123's read buffer.
 * emitNative then drops the frames still owed to skip() and hands the rest to the Resampler, which
 * keeps a short tail between calls for cubic interpolation. Callers feed chunks in stream order
 * through decode(), then call finish() once so the held tail comes out; reset() returns to the
 * stream's start. decodeDefinedSound runs that sequence over a whole defined sound.
 */
#include "movie/sound/sounddecoder.h"

#include "movie/bitreader.h"

#include <QtEndian>

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace trophalia::movie::sound {
namespace {

// Rounds to nearest and saturates, so interpolation overshoot past full scale clips instead of
// wrapping.
qint16 clamp16(double v)
{
    return static_cast<qint16>(std::clamp(std::lround(v), -32768L, 32767L));
}

// The standard IMA ADPCM step sizes; AdpcmChannel::step keeps the index within 0..88.
constexpr std::array<int, 89> kAdpcmSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Index changes for 2- to 5-bit codes, looked up by the code's magnitude bits (sign bit removed):
// small magnitudes shrink the step, large ones grow it.
const int kIndexShift2[] = {-1, 2};
const int kIndexShift3[] = {-1, -1, 2, 4};
const int kIndexShift4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
const int kIndexShift5[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};

struct AdpcmChannel
{
    int sample = 0;
    int index = 0;

    // Example with 4-bit code 5 at index 0: step 7, diff starts at 7>>3 = 0, mask 4 adds 7, mask 2
    // adds nothing, mask 1 adds 1, so the sample rises by 8 and the index moves by +4.
    void step(std::uint32_t code, int bits)
    {
        static const int *const shifts[] = {kIndexShift2, kIndexShift3, kIndexShift4, kIndexShift5};
        const int step = kAdpcmSteps[std::size_t(index)];
        const std::uint32_t signBit = 1u << (bits - 1);
        int diff = step >> (bits - 1);
        int part = step;
        for (std::uint32_t mask = signBit >> 1; mask; mask >>= 1, part >>= 1) {
            if (code & mask)
                diff += part;
        }
        // The code's top bit chooses the direction; the prediction is clamped to 16 bits before
        // the next code builds on it.
        sample = std::clamp(code & signBit ? sample - diff : sample + diff, -32768, 32767);
        index = std::clamp(index + shifts[bits - 2][code & (signBit - 1)], 0, 88);
    }
};

// MP3 frame header facts for Layer III.
struct Mp3Header
{
    // Bytes in the frame, header included.
    int length = 0;
    // Samples per channel in the frame.
    int samples = 0;
    int rate = 0;
    bool stereo = false;
};

std::optional<Mp3Header> readMp3Header(const std::uint8_t *p)
{
    // Frame sync: eleven set bits.
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (p[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (p[1] >> 1) & 3;   // 1: III
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    // Rejects the reserved version, non-Layer III frames, free-format and invalid bitrates, and
    // the reserved rate index.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static const int kBitrates1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kBitrates2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kRates[] = {44100, 48000, 32000};
    Mp3Header h;
    const bool mpeg1 = version == 3;
    // MPEG-2 halves and MPEG-2.5 quarters the rate: rate index 0 gives 44100, 22050 or 11025.
    h.rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitrate = (mpeg1 ? kBitrates1 : kBitrates2)[bitrateIndex] * 1000;
    h.samples = mpeg1 ? 1152 : 576;
    // For example, MPEG-1 at 128 kbps and 44100 Hz without padding gives 144 * 128000 / 44100 =
    // 417 bytes.
    h.length = (mpeg1 ? 144 : 72) * bitrate / h.rate + padding;
    // Channel mode 3 is mono; every other mode has two channels.
    h.stereo = (p[3] >> 6) != 3;
    return h;
}

void initMpg123()
{
    // The library is initialised once per process, even when decoders are created on several
    // threads.
    static std::once_flag once;
    std::call_once(once, [] {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        mpg123_init();
        QT_WARNING_POP
    });
}

} // namespace

// ----- Resampler -----

void Resampler::setSourceRate(double rate)
{
    // The negated test also catches NaN; a rate out of range falls back to the output rate, so
    // audio passes through unchanged.
    if (!(rate > 100 && rate < 400000))
        rate = kOutputRate;
    rate_ = rate;
    // Source frames advanced per output frame: a 22050 Hz source gives 0.5.
    step_ = rate / kOutputRate;
}

void Resampler::reset()
{
    held_.clear();
    pos_ = 0;
    primed_ = false;
}

void Resampler::push(const qint16 *frames, qsizetype count, StereoSamples &out)
{
    if (count <= 0)
        return;
    // Equal rates copy straight through and hold nothing back.
    if (step_ == 1.0) {
        out.insert(out.end(), frames, frames + 2 * count);
        return;
    }
    // pos_ counts frames into held_; each output reads frames i-1 to i+2, so the first real frame
    // needs a copy before it.
    if (!primed_) {
        // One frame before the first, so the first output frame has a left neighbour.
        held_.push_back(frames[0]);
        held_.push_back(frames[1]);
        pos_ = 1;
        primed_ = true;
    }
    held_.insert(held_.end(), frames, frames + 2 * count);
    // No limit here: run stops only where the lookahead runs out, and the rest waits for the next
    // push.
    run(out, 1e300);
}

void Resampler::flush(StereoSamples &out)
{
    // end is the count of real held frames, so outputs stop at the sound's last frame; the three
    // copies give those outputs their right-hand neighbours.
    if (step_ != 1.0 && held_.size() >= 2) {
        // Copies of the last frame after it, so every output up to the sound's end comes out.
        const double end = double(held_.size() / 2);
        const qint16 l = held_[held_.size() - 2];
        const qint16 r = held_.back();
        for (int i = 0; i < 3; ++i) {
            held_.push_back(l);
            held_.push_back(r);
        }
        run(out, end);
    }
    // After a flush the next push primes again, as at a stream start.
    reset();
}

void Resampler::run(StereoSamples &out, double limit)
{
    const qsizetype frames = qsizetype(held_.size() / 2);
    const qint16 *h = held_.data();
    while (true) {
        const qsizetype i = qsizetype(pos_);
        // Stops while i + 2 is still inside held_, since p3 needs that frame.
        if (i + 2 >= frames || pos_ >= limit)
            break;
        const double t = pos_ - double(i);
        for (int c = 0; c < 2; ++c) {
            const double p0 = h[2 * (i - 1) + c], p1 = h[2 * i + c], p2 = h[2 * (i + 1) + c], p3 = h[2 * (i + 2) + c];
            // Catmull-Rom cubic between p1 and p2 at fraction t; t = 0 gives p1 exactly.
            const double v = p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
            out.push_back(clamp16(v));
        }
        pos_ += step_;
    }
    // Keeps only from one frame left of pos_ on: pos_ 3.25 drops two frames and becomes 1.25.
    const qsizetype drop = std::max<qsizetype>(0, qsizetype(pos_) - 1);
    if (drop > 0) {
        held_.erase(held_.begin(), held_.begin() + std::min<qsizetype>(2 * drop, qsizetype(held_.size())));
        pos_ -= double(drop);
    }
}

// ----- lengths -----

Mp3Scan scanMp3(QByteArrayView data)
{
    Mp3Scan scan;
    const auto *p = reinterpret_cast<const std::uint8_t *>(data.data());
    qsizetype pos = 0;
    // Bytes that are not a valid header are skipped one at a time; the rate and channels reported
    // are those of the last frame counted.
    while (pos + 4 <= data.size()) {
        const auto header = readMp3Header(p + pos);
        if (!header) {
            ++pos; // look for the next frame's sync
            continue;
        }
        // A frame running past the end of the data ends the scan and is not counted.
        if (header->length < 4 || header->length > data.size() - pos)
            break;
        ++scan.frames;
        scan.samples += header->samples;
        scan.rate = header->rate;
        scan.stereo = header->stereo;
        pos += header->length;
    }
    return scan;
}

qint64 countSamples(const SoundFormat &format, QByteArrayView data)
{
    const int channels = format.stereo ? 2 : 1;
    switch (Codec(format.codec)) {
    case Codec::PcmNative:
    case Codec::PcmLittle:
        // Bytes over bytes per frame: 4000 bytes of 16-bit stereo hold 1000 samples.
        return data.size() / (channels * (format.sixteenBit ? 2 : 1));
    case Codec::Adpcm: {
        if (data.isEmpty())
            return 0;
        // The first two bits give the code width, 2 to 5.
        const int bits = (static_cast<std::uint8_t>(data[0]) >> 6) + 2;
        qint64 left = qint64(data.size()) * 8 - 2;
        // Each packet begins with a 16-bit sample and a 6-bit index per channel, then up to 4095
        // codes per channel. Example, mono 4-bit, 100 bytes: 798 bits left, under a full packet,
        // so 1 + (798 - 22) / 4 = 195 samples.
        const qint64 header = 22 * channels;
        const qint64 fullPacket = header + qint64(4095) * bits * channels;
        qint64 samples = 0;
        while (left >= header) {
            if (left >= fullPacket) {
                samples += 4096;
                left -= fullPacket;
            } else {
                samples += 1 + (left - header) / (bits * channels);
                break;
            }
        }
        return samples;
    }
    case Codec::Mp3:
        // MP3 sound data starts with a 2-byte seek count, which holds no frames.
        return data.size() >= 2 ? scanMp3(data.sliced(2)).samples : 0;
    default:
        return 0;
    }
}

// ----- decoder -----

struct SoundDecoder::Mp3State
{
    // Created by decodeMp3 on its first chunk and dropped by reset, so a restarted stream gets a
    // fresh decoder.
    mpg123_handle *handle = nullptr;
    ~Mp3State()
    {
        if (handle)
            mpg123_delete(handle);
    }
    bool open()
    {
        initMpg123();
        int error = 0;
        handle = mpg123_new(nullptr, &error);
        if (!handle)
            return false;
        // Gapless trimming is off, so the only frames dropped from the start are those given to
        // skip().
        mpg123_param(handle, MPG123_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_NO_GAPLESS, 0);
        // Accepts every rate the library can output but only signed 16-bit stereo, the layout
        // emitNative reads.
        mpg123_format_none(handle);
        const long *rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
        // Feed mode: data arrives through mpg123_feed instead of from a file.
        if (mpg123_open_feed(handle) != MPG123_OK) {
            mpg123_delete(handle);
            handle = nullptr;
            return false;
        }
        return true;
    }
};

SoundDecoder::SoundDecoder(const SoundFormat &format) : format_(format)
{
    // Starts at the declared rate; an MP3 stream may change it when its format turns up.
    resampler_.setSourceRate(format.rate());
}

SoundDecoder::~SoundDecoder() = default;

void SoundDecoder::reset()
{
    resampler_.reset();
    resampler_.setSourceRate(format_.rate());
    skip_ = 0;
    mp3_.reset();
}

void SoundDecoder::skip(qint64 count)
{
    // Negative counts are ignored; the count is in native frames, before resampling.
    skip_ += std::max<qint64>(count, 0);
}

void SoundDecoder::decode(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames)
{
    switch (Codec(format_.codec)) {
    case Codec::PcmNative:
    case Codec::PcmLittle:
        decodePcm(chunk, out, maxFrames);
        break;
    case Codec::Adpcm:
        decodeAdpcm(chunk, out, maxFrames);
        break;
    case Codec::Mp3:
        decodeMp3(chunk, out, maxFrames);
        break;
    default:
        break;
    }
}

void SoundDecoder::finish(StereoSamples &out)
{
    resampler_.flush(out);
}

void SoundDecoder::emitNative(const qint16 *frames, qsizetype count, StereoSamples &out, qsizetype maxFrames)
{
    // Skipping happens at the native rate, before any frame reaches the resampler.
    if (skip_ > 0) {
        const qsizetype dropped = qsizetype(std::min<qint64>(skip_, count));
        skip_ -= dropped;
        frames += 2 * dropped;
        count -= dropped;
    }
    const qsizetype room = maxFrames - qsizetype(out.size() / 2);
    if (count <= 0 || room <= 0)
        return;
    // Native frames needed for `room` output frames, plus the interpolation's lookahead.
    const double ratio = resampler_.sourceRate() / kOutputRate;
    // Example: room 100 at 22050 Hz gives 50 + 4 = 54 native frames.
    const qsizetype limit = qsizetype(std::ceil(double(room) * ratio)) + 4;
    resampler_.push(frames, std::min(count, limit), out);
    // The resampler can return a little past room; the excess is cut off.
    if (qsizetype(out.size() / 2) > maxFrames)
        out.resize(std::size_t(maxFrames) * 2);
}

void SoundDecoder::decodePcm(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames)
{
    const int channels = format_.stereo ? 2 : 1;
    const int width = format_.sixteenBit ? 2 : 1;
    const qsizetype frames = chunk.size() / (channels * width);
    scratch_.resize(std::size_t(frames) * 2);
    const auto *p = reinterpret_cast<const std::uint8_t *>(chunk.data());
    for (qsizetype f = 0; f < frames; ++f) {
        qint16 v[2];
        for (int c = 0; c < channels; ++c) {
            const std::uint8_t *s = p + (f * channels + c) * width;
            // 16-bit PCM is signed little-endian; 8-bit is unsigned around 128, so 0 becomes
            // -32768 and 255 becomes 32512.
            v[c] = width == 2 ? qFromLittleEndian<qint16>(s) : qint16((int(s[0]) - 128) * 256);
        }
        scratch_[std::size_t(2 * f)] = v[0];
        // Mono fills both output channels.
        scratch_[std::size_t(2 * f + 1)] = channels == 2 ? v[1] : v[0];
    }
    emitNative(scratch_.data(), frames, out, maxFrames);
}

void SoundDecoder::decodeAdpcm(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames)
{
    // Packed most significant bit first.
    BitReader in(chunk);
    if (in.bitsLeft() < 2)
        return;
    // The code width is read once, from the chunk's first two bits.
    const int bits = int(in.ub(2)) + 2;
    const int channels = format_.stereo ? 2 : 1;
    scratch_.clear();
    // A margin of native frames beyond maxFrames; adding skip_ to the loop test keeps skipped
    // frames from using it up. The test runs only between packets, so a started packet is decoded
    // whole.
    const qsizetype nativeLimit = qsizetype(std::ceil(double(maxFrames) * resampler_.sourceRate() / kOutputRate)) + 8;
    qsizetype produced = 0;
    while (in.bitsLeft() >= 22 * channels && produced < nativeLimit + skip_) {
        AdpcmChannel ch[2];
        for (int c = 0; c < channels; ++c) {
            // Each packet restarts the predictor with its own starting sample, which is also the
            // packet's first frame.
            ch[c].sample = in.sb(16);
            ch[c].index = int(in.ub(6));
            ch[c].index = std::min(ch[c].index, 88);
        }
        scratch_.push_back(qint16(ch[0].sample));
        // For mono, ch[channels - 1] is ch[0], so both output channels match.
        scratch_.push_back(qint16(ch[channels - 1].sample));
        ++produced;
        // A packet ends after 4096 frames or when too few bits remain for another frame.
        for (int i = 1; i < 4096 && in.bitsLeft() >= bits * channels; ++i) {
            for (int c = 0; c < channels; ++c)
                ch[c].step(in.ub(bits), bits);
            scratch_.push_back(qint16(ch[0].sample));
            scratch_.push_back(qint16(ch[channels - 1].sample));
            ++produced;
        }
    }
    emitNative(scratch_.data(), qsizetype(scratch_.size() / 2), out, maxFrames);
}

void SoundDecoder::decodeMp3(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames)
{
    if (!mp3_) {
        mp3_ = std::make_unique<Mp3State>();
        // When opening fails, mp3_ stays with a null handle, so later chunks return at the next
        // check.
        if (!mp3_->open())
            return;
    }
    if (!mp3_->handle || chunk.isEmpty())
        return;
    if (mpg123_feed(mp3_->handle, reinterpret_cast<const unsigned char *>(chunk.data()), size_t(chunk.size()))
        != MPG123_OK)
        return;
    // Room for 4096 stereo 16-bit frames per read.
    unsigned char buffer[16384];
    // Every frame fed comes out here or on a later call; a damaged stream gives up after a bound.
    for (int guard = 0; guard < 100000; ++guard) {
        if (qsizetype(out.size() / 2) >= maxFrames)
            break;
        size_t done = 0;
        const int status = mpg123_read(mp3_->handle, buffer, sizeof buffer, &done);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(mp3_->handle, &rate, &channels, &encoding);
            // A rate change mid-stream first flushes the frames held at the old rate, so they are
            // not interpolated at the new step.
            if (rate != long(resampler_.sourceRate())) {
                resampler_.flush(out);
                resampler_.setSourceRate(double(rate));
            }
        }
        if (done > 0)
            emitNative(reinterpret_cast<const qint16 *>(buffer), qsizetype(done / 4), out, maxFrames);
        // NEED_MORE means the fed data is used up; mpg123 keeps a partial frame until the next
        // feed.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE)
            break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            if (status == MPG123_ERR)
                break;
        }
    }
}

StereoSamples decodeDefinedSound(const DefinedSound &sound, qsizetype maxFrames)
{
    StereoSamples out;
    if (!sound.format.decodable()) {
        // Unplayable formats keep their length, in silence.
        const double seconds = double(std::min<std::uint32_t>(sound.sampleCount, 100000000)) / sound.format.rate();
        out.assign(std::size_t(std::min<qsizetype>(qsizetype(seconds * kOutputRate), maxFrames)) * 2, 0);
        return out;
    }
    SoundDecoder decoder(sound.format);
    QByteArrayView data = sound.data;
    if (sound.format.codec == int(Codec::Mp3)) {
        if (data.size() < 2)
            return out;
        // The first two bytes are a signed little-endian count of decoded frames to drop from the
        // start.
        decoder.skip(qFromLittleEndian<qint16>(data.data()));
        data = data.sliced(2);
    }
    decoder.decode(data, out, maxFrames);
    // finish() releases the resampler's tail, which can pass maxFrames, hence the trim.
    decoder.finish(out);
    if (qsizetype(out.size() / 2) > maxFrames)
        out.resize(std::size_t(maxFrames) * 2);
    return out;
}

} // namespace trophalia::movie::sound
