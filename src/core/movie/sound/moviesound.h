#pragma once

#include "core/movie/moviedata.h"
#include "core/movie/sound/sounddecoder.h"
#include "core/movie/sound/soundtags.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace trophalia::movie::sound {

// The sound of a movie's main timeline, read from its tags: the streaming sound with its blocks
// by frame, the defined sounds and the event sounds each frame starts. Nothing is decoded here;
// lengths come from the data itself (MP3 frame headers, byte counts), never from declared sizes.
class MovieSound
{
public:
    static constexpr int kMaxDefinedSounds = 4096;
    static constexpr int kMaxStarts = 65536;

    struct Block
    {
        int frame = 0;
        QByteArrayView data; // for MP3 the frames only
        qint16 seekSamples = 0;
        qint64 start = 0;   // samples per channel of the stream before this block
        qint64 samples = 0; // samples per channel this block holds
    };

    struct Start
    {
        int frame = 0;
        SoundStart start;
    };

    explicit MovieSound(const MovieData &movie);

    bool isEmpty() const { return blocks_.empty() && starts_.empty(); }
    const std::optional<StreamHead> &streamHead() const { return head_; }
    // The rate the stream's samples really have (an MP3 stream's own, else the declared one).
    double streamRate() const { return streamRate_; }
    const std::vector<Block> &blocks() const { return blocks_; }
    qint64 streamSamples() const { return streamSamples_; }
    // The first block of `frame` or of a later frame; blocks().size() when none is left.
    int blockForFrame(int frame) const;

    const std::map<std::uint16_t, DefinedSound> &definedSounds() const { return sounds_; }
    const DefinedSound *definedSound(std::uint16_t id) const;
    // Event sound starts in frame order.
    const std::vector<Start> &starts() const { return starts_; }
    // Starts in `frame`, as an index range into starts().
    std::pair<int, int> startsInFrame(int frame) const;

    // Length in output frames of one playing of a defined sound with `info` (loops included),
    // capped at ten minutes.
    qint64 eventFrames(const DefinedSound &sound, const SoundInfo &info) const;
    // How long the main timeline's sound lasts when played from the first frame on at `frameMs`
    // milliseconds a frame: the end of the stream or of the last event sound, whichever is later.
    qint64 durationMs(double frameMs) const;

private:
    static qint64 soundFrames(const DefinedSound &sound);

    std::optional<StreamHead> head_;
    double streamRate_ = kOutputRate;
    std::vector<Block> blocks_;
    qint64 streamSamples_ = 0;
    std::map<std::uint16_t, DefinedSound> sounds_;
    std::map<std::uint16_t, qint64> eventLengths_; // output frames of each defined sound
    std::vector<Start> starts_;
};

// Mixes a MovieSound into 44.1 kHz stereo as the timeline moves: the stream plays on from the
// frame where it was started and is re-synced on a jump; event sounds start when their frame is
// entered. Event sounds are decoded the first time they play and kept.
class SoundMixer
{
public:
    static constexpr int kMaxVoices = 32;

    explicit SoundMixer(const MovieSound &sound);
    ~SoundMixer();

    // Sound from the start of `frame` on: event sounds playing stop, the stream is placed at the
    // frame, and the frame's event sounds start.
    void start(int frame);
    // The timeline entered `frame`; one that does not follow the last one is a jump.
    void enterFrame(int frame);
    // Everything stops.
    void stopAll();
    // Mixes the next `frames` output frames into `out` (interleaved stereo), silence included.
    void render(qint16 *out, qsizetype frames);
    // Nothing plays and nothing more will without a new frame.
    bool idle() const;
    int lastFrame() const { return lastFrame_; }

private:
    struct Voice;
    void placeStream(int frame);
    void startEvents(int frame);
    bool fillStream(qsizetype frames);
    std::shared_ptr<const StereoSamples> decoded(std::uint16_t id);

    const MovieSound &sound_;
    std::unique_ptr<SoundDecoder> stream_;
    int nextBlock_ = 0;
    bool streamActive_ = false;
    bool streamFinished_ = true;
    StereoSamples streamBuffer_;
    qsizetype streamPos_ = 0; // in frames
    std::vector<Voice> voices_;
    std::map<std::uint16_t, std::shared_ptr<const StereoSamples>> cache_;
    qint64 cachedFrames_ = 0;
    std::vector<qint32> mix_;
    int lastFrame_ = -1;
};

// The frame time the timeline plays `movie` at, in milliseconds.
double frameMsOf(const MovieData &movie);

// The sound the main timeline makes when played once from its first frame, for as long as its
// timeline or its sound lasts (at most `maxFrames` output frames).
StereoSamples renderTimeline(const MovieData &movie, const MovieSound &sound, qint64 maxFrames = kMaxSoundFrames);

} // namespace trophalia::movie::sound
