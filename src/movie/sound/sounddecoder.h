#pragma once

#include "movie/sound/soundtags.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace trophalia::movie::sound {

// The mixer's sample format: 44100 Hz, stereo, interleaved signed 16-bit.
constexpr int kOutputRate = 44100;
// No single sound is decoded beyond ten minutes.
constexpr qsizetype kMaxSoundFrames = qsizetype(10) * 60 * kOutputRate;

using StereoSamples = std::vector<qint16>; // interleaved left, right

// Turns stereo frames at any rate into 44.1 kHz ones with four-point cubic interpolation.
// Keeps its state between chunks, so a sound fed in pieces comes out seamless.
class Resampler
{
public:
    void setSourceRate(double rate);
    double sourceRate() const { return rate_; }
    void reset();
    void push(const qint16 *frames, qsizetype count, StereoSamples &out);
    // Pushes out what is still held back at the end of a sound.
    void flush(StereoSamples &out);

private:
    void run(StereoSamples &out, double limit);

    double rate_ = kOutputRate;
    double step_ = 1.0;
    std::vector<qint16> held_; // native frames still needed for interpolation
    double pos_ = 0;
    bool primed_ = false;
};

// Length facts of a run of MP3 frames, found from their headers without decoding.
struct Mp3Scan
{
    qint64 samples = 0; // per channel
    int frames = 0;
    int rate = 0;
    bool stereo = false;
};
Mp3Scan scanMp3(QByteArrayView data);

// Samples per channel the bytes of a non-MP3 sound of format `format` hold.
qint64 countSamples(const SoundFormat &format, QByteArrayView data);

// Decodes chunks of one sound (stream blocks in order, or a defined sound's data in one piece)
// into 44.1 kHz stereo. Formats without a decoder give silence of the right length where it is
// known, otherwise nothing.
class SoundDecoder
{
public:
    explicit SoundDecoder(const SoundFormat &format);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder &) = delete;
    SoundDecoder &operator=(const SoundDecoder &) = delete;

    const SoundFormat &format() const { return format_; }
    // Forgets everything fed so far (a seek).
    void reset();
    // Drops the next `count` decoded samples per channel (MP3 seek and latency samples).
    void skip(qint64 count);
    // Decodes `chunk` (for MP3: whole frames, without the tag's sample-count fields) and appends
    // at most `maxFrames` output frames to `out`.
    void decode(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames = kMaxSoundFrames);
    void finish(StereoSamples &out);

private:
    struct Mp3State;
    void emitNative(const qint16 *frames, qsizetype count, StereoSamples &out, qsizetype maxFrames);
    void decodePcm(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames);
    void decodeAdpcm(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames);
    void decodeMp3(QByteArrayView chunk, StereoSamples &out, qsizetype maxFrames);

    SoundFormat format_;
    Resampler resampler_;
    qint64 skip_ = 0;
    std::unique_ptr<Mp3State> mp3_;
    std::vector<qint16> scratch_;
};

// A whole defined sound, decoded: used for event sounds.
StereoSamples decodeDefinedSound(const DefinedSound &sound, qsizetype maxFrames = kMaxSoundFrames);

} // namespace trophalia::movie::sound
