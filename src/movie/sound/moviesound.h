#pragma once

#include "movie/moviedata.h"
#include "movie/sound/sounddecoder.h"
#include "movie/sound/soundtags.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace trophalia::movie::sound {

// The sound of one timeline, the movie's own or a sprite's: its streaming sound with the blocks of
// each frame, and the event sounds its frames start. Nothing is decoded here; lengths come from
// the data itself (MP3 frame headers, byte counts), never from declared sizes.
//
// The stream leads the timeline: a frame whose blocks hold sound lasts as long as that sound
// (measured from where the frame's sound begins to where the next frame's begins), any other
// frame lasts one frame time of the movie. So a movie whose blocks are shorter than its frame
// rate says plays as fast as its sound, and a frame without blocks in the middle of a stream is
// a frame of silence.
class TimelineSound
{
public:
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

    bool isEmpty() const { return blocks_.empty() && starts_.empty(); }
    const std::optional<StreamHead> &streamHead() const { return head_; }
    // The rate the stream's samples really have (an MP3 stream's own, else the declared one).
    double streamRate() const { return streamRate_; }
    const std::vector<Block> &blocks() const { return blocks_; }
    qint64 streamSamples() const { return streamSamples_; }
    // The first block of `frame` or of a later frame; blocks().size() when none is left.
    int blockForFrame(int frame) const;
    // Samples the decoder skips before the sound of `frame` begins, when the stream is placed
    // there (MP3 seek samples).
    qint64 seekForFrame(int frame) const;

    // Event sound starts in frame order.
    const std::vector<Start> &starts() const { return starts_; }
    // Starts in `frame`, as an index range into starts().
    std::pair<int, int> startsInFrame(int frame) const;

    int frameCount() const { return frameCount_; }
    double frameMs() const { return frameMs_; }
    // Whether `frame`'s length comes from its stream sound.
    bool isStreamFrame(int frame) const;
    // When `frame` begins, in milliseconds from the start of the first frame (0 <= frame <=
    // frameCount(); frameStartMs(frameCount()) is the end of the last frame).
    double frameStartMs(int frame) const;
    double frameDurationMs(int frame) const { return frameStartMs(frame + 1) - frameStartMs(frame); }
    double timelineMs() const { return frameStartMs(frameCount_); }
    // The last frame that has stream sound, or -1.
    int lastStreamFrame() const { return lastStreamFrame_; }

private:
    friend class MovieSound;
    void finish(int frameCount, double frameMs);

    std::optional<StreamHead> head_;
    double streamRate_ = kOutputRate;
    std::vector<Block> blocks_;
    qint64 streamSamples_ = 0;
    std::vector<Start> starts_;
    int frameCount_ = 0;
    double frameMs_ = 1000.0 / 12.0;
    std::vector<double> frameStart_; // frameCount_ + 1 entries
    std::vector<bool> streamFrame_;
    int lastStreamFrame_ = -1;
};

// The sound of a movie: the main timeline's, each sprite's, and the sounds they share.
class MovieSound
{
public:
    static constexpr int kMaxDefinedSounds = 4096;
    static constexpr int kMaxStarts = 65536;

    using Block = TimelineSound::Block;
    using Start = TimelineSound::Start;

    explicit MovieSound(const MovieData &movie);

    // Nothing in the movie, its sprites included, makes a sound.
    bool isEmpty() const { return main_.isEmpty() && sprites_.empty(); }

    const TimelineSound &main() const { return main_; }
    // The sound of the sprite with id `id`, or nullptr when it has none.
    const TimelineSound *sprite(std::uint16_t id) const;

    // The main timeline's sound.
    const std::optional<StreamHead> &streamHead() const { return main_.streamHead(); }
    double streamRate() const { return main_.streamRate(); }
    const std::vector<Block> &blocks() const { return main_.blocks(); }
    qint64 streamSamples() const { return main_.streamSamples(); }
    const std::vector<Start> &starts() const { return main_.starts(); }

    const std::map<std::uint16_t, DefinedSound> &definedSounds() const { return sounds_; }
    const DefinedSound *definedSound(std::uint16_t id) const;

    // Length in output frames of one playing of a defined sound with `info` (loops included),
    // capped at ten minutes.
    qint64 eventFrames(const DefinedSound &sound, const SoundInfo &info) const;
    // How long the main timeline's sound lasts when played from the first frame on: the end of
    // the stream or of the last event sound, whichever is later, in milliseconds.
    qint64 durationMs() const;
    // How long the main timeline takes played once, its stream leading.
    qint64 timelineMs() const { return qint64(std::ceil(main_.timelineMs() - 1e-6)); }

private:
    static qint64 soundFrames(const DefinedSound &sound);

    TimelineSound main_;
    std::map<std::uint16_t, TimelineSound> sprites_;
    std::map<std::uint16_t, DefinedSound> sounds_;
    std::map<std::uint16_t, qint64> eventLengths_; // output frames of each defined sound
};

// Mixes a movie's sound into 44.1 kHz stereo as its timelines move. Each playing stream (the main
// timeline's, and one for each sprite on stage that has one) plays on from the frame where it
// was placed, frame by frame along its timeline's timing, and is placed again when its timeline
// jumps; event sounds start when their frame is entered. Event sounds are decoded the first time
// they play and kept.
class SoundMixer
{
public:
    static constexpr int kMaxVoices = 32;
    static constexpr int kMaxSpriteStreams = 32;

    explicit SoundMixer(const MovieSound &sound);
    ~SoundMixer();

    // Sound from the start of `frame` of the main timeline on: every sound playing stops, the
    // stream is placed at the frame, and the frame's event sounds start.
    void start(int frame);
    // The main timeline entered `frame`; one that does not follow the last one is a jump.
    void enterFrame(int frame);
    // The main timeline stopped: its stream ends with the sound of the frame it stopped in.
    void haltStream();

    // A sprite on stage (`instance` tells sprites of the same kind apart) entered `frame`.
    void spriteEntered(quint64 instance, std::uint16_t spriteId, int frame);
    // The sprite's timeline stopped itself.
    void spriteStopped(quint64 instance);
    // The sprite left the stage: its stream ends at once (event sounds it started play on).
    void spriteRemoved(quint64 instance);

    // Everything stops.
    void stopAll();
    // Mixes the next `frames` output frames into `out` (interleaved stereo), silence included.
    void render(qint16 *out, qsizetype frames);
    // Nothing plays and nothing more will without a new frame.
    bool idle() const;
    int lastFrame() const;

private:
    struct Voice;
    class Stream;
    void startEvents(const TimelineSound &timeline, int frame);
    std::shared_ptr<const StereoSamples> decoded(std::uint16_t id);

    const MovieSound &sound_;
    std::unique_ptr<Stream> main_;
    std::map<quint64, std::unique_ptr<Stream>> sprites_;
    std::vector<Voice> voices_;
    std::map<std::uint16_t, std::shared_ptr<const StereoSamples>> cache_;
    qint64 cachedFrames_ = 0;
    std::vector<qint32> mix_;
};

// The frame time the timeline plays `movie` at when no stream leads it, in milliseconds.
double frameMsOf(const MovieData &movie);

// The sound the movie makes when played once from its first frame, as the player plays it (frame
// actions and sprites included, the stream leading), for as long as its timeline or its sound
// lasts (at most `maxFrames` output frames).
StereoSamples renderTimeline(const MovieData &movie, const MovieSound &sound, qint64 maxFrames = kMaxSoundFrames);

} // namespace trophalia::movie::sound
