/*
 * Reads a movie's sound and plays it. MovieSound gathers defined sounds, the names StartSound2
 * refers to and, for the main timeline and each sprite with sound tags, a TimelineSound holding
 * stream blocks, event starts and, from finish(), each frame's start time, where frames carrying
 * stream sound last as long as their samples and other frames one frame time. SoundMixer plays one
 * stream per timeline instance plus event voices, driven by enterFrame and the sprite calls in the
 * stage's order, and render() mixes them into 16-bit stereo. renderTimeline runs a MovieStage and
 * a mixer together to produce a movie's whole sound.
 */
#include "movie/sound/moviesound.h"

#include "movie/movieclock.h"
#include "movie/moviestage.h"
#include "movie/swfreader.h"

#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>

namespace trophalia::movie::sound {

namespace {

// A stream frame lasts at least this long, so that hostile seek values cannot make a timeline
// of frames that take no time at all.
constexpr double kMinStreamFrameMs = 1.0;

// ExportAssets and SymbolClass: a count, then character ids with their names.
void readNames(QByteArrayView body, std::map<QByteArray, std::uint16_t> &names)
{
    // Stops at the first read failure; a name already seen keeps its first id, since emplace does
    // not overwrite.
    SwfReader r(body);
    const int count = r.u16();
    for (int i = 0; i < count && r.ok(); ++i) {
        const std::uint16_t id = r.u16();
        const QByteArray name = r.string();
        if (r.ok() && !name.isEmpty())
            names.emplace(name, id);
    }
}

} // namespace

// ----- TimelineSound -----

int TimelineSound::blockForFrame(int frame) const
{
    // Index of the first block at or after `frame`, or the block count when none is; blocks are
    // appended in frame order.
    const auto it = std::lower_bound(blocks_.begin(), blocks_.end(), frame,
                                     [](const Block &b, int f) { return b.frame < f; });
    return int(it - blocks_.begin());
}

qint64 TimelineSound::seekForFrame(int frame) const
{
    if (!head_ || head_->stream.codec != int(Codec::Mp3))
        return 0;
    // Only MP3 streams carry seeks, and only where a block lies in exactly this frame; the first
    // block uses the head's latency value, and negative seeks count as none.
    const int index = blockForFrame(frame);
    if (index >= int(blocks_.size()) || blocks_[std::size_t(index)].frame != frame)
        return 0;
    const qint16 seek = index == 0 ? head_->latencySeek : blocks_[std::size_t(index)].seekSamples;
    return std::max<qint64>(seek, 0);
}

std::pair<int, int> TimelineSound::startsInFrame(int frame) const
{
    // Starts are pushed in frame order while reading, so this is the half-open index range of this
    // frame's starts, empty when both ends are equal.
    const auto lo = std::lower_bound(starts_.begin(), starts_.end(), frame,
                                     [](const Start &s, int f) { return s.frame < f; });
    const auto hi = std::upper_bound(starts_.begin(), starts_.end(), frame,
                                     [](int f, const Start &s) { return f < s.frame; });
    return {int(lo - starts_.begin()), int(hi - starts_.begin())};
}

bool TimelineSound::isStreamFrame(int frame) const
{
    return frame >= 0 && frame < frameCount_ && streamFrame_[std::size_t(frame)];
}

double TimelineSound::frameStartMs(int frame) const
{
    // Frame 0 and below start at 0; past the timeline frames go on at the plain frame time: 10
    // frames ending at 1000 ms with 100 ms frames put frame 12 at 1200 ms.
    if (frame <= 0 || frameStart_.empty())
        return 0;
    if (frame > frameCount_)
        return frameStart_.back() + double(frame - frameCount_) * frameMs_;
    return frameStart_[std::size_t(frame)];
}

void TimelineSound::finish(int frameCount, double frameMs)
{
    frameCount_ = std::max(frameCount, 0);
    frameMs_ = frameMs;
    // Sound after the last frame is never reached.
    std::erase_if(blocks_, [&](const Block &b) { return b.frame >= frameCount_; });
    std::erase_if(starts_, [&](const Start &s) { return s.frame >= frameCount_; });
    streamSamples_ = blocks_.empty() ? 0 : blocks_.back().start + blocks_.back().samples;

    // Where each frame's stream sound begins and ends, in samples of the stream.
    const auto n = std::size_t(frameCount_);
    // begin holds the first sample of a frame's first block, end the sample after its last, total
    // its sample count; -1 marks a frame with no block.
    std::vector<qint64> begin(n, -1), end(n, -1), total(n, 0);
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const Block &b = blocks_[i];
        const auto f = std::size_t(b.frame);
        if (begin[f] < 0)
            begin[f] = b.start;
        end[f] = b.start + b.samples;
        total[f] += b.samples;
    }
    streamFrame_.assign(n, false);
    for (std::size_t f = 0; f < n; ++f) {
        // A frame whose blocks hold no samples is not a stream frame and gets the plain frame time
        // below.
        if (total[f] <= 0)
            continue;
        streamFrame_[f] = true;
        // The seek moves the frame's start past samples the decoder will skip, but never beyond
        // its end.
        begin[f] = std::min(begin[f] + seekForFrame(int(f)), end[f]);
        lastStreamFrame_ = int(f);
    }
    frameStart_.assign(n + 1, 0);
    double at = 0;
    for (std::size_t f = 0; f < n; ++f) {
        frameStart_[f] = at;
        if (streamFrame_[f]) {
            // A stream frame lasts until the next frame's sound begins, or to its own end at a
            // run's last frame: at 22050 Hz, begins of 0 and 1470 give 66.7 ms, never less than
            // kMinStreamFrameMs.
            const qint64 next = f + 1 < n && streamFrame_[f + 1] ? begin[f + 1] : end[f];
            at += std::max(kMinStreamFrameMs, double(next - begin[f]) * 1000.0 / streamRate_);
        } else {
            at += frameMs_;
        }
    }
    frameStart_[n] = at;
}

// ----- MovieSound -----

MovieSound::MovieSound(const MovieData &movie)
{
    const double frameMs = frameMsOf(movie);
    // The names movies export their sounds under, for StartSound2.
    std::map<QByteArray, std::uint16_t> names;
    // The whole movie is read first, so sounds and names defined anywhere are known before any
    // timeline; only the first definition of a sound id is kept, and at most kMaxDefinedSounds.
    for (const Tag &tag : movie.tags()) {
        const QByteArrayView body = movie.tagBody(tag);
        if (tag.code == kTagExportAssets || tag.code == kTagSymbolClass) {
            readNames(body, names);
        } else if (tag.code == kTagDefineSound && sounds_.size() < std::size_t(kMaxDefinedSounds)) {
            if (auto sound = parseDefineSound(body)) {
                if (sounds_.emplace(sound->id, *sound).second)
                    eventLengths_.emplace(sound->id, soundFrames(*sound));
            }
        }
    }

    // Counted across the main timeline and all sprites together, so kMaxStarts caps the starts of
    // the whole movie.
    int startCount = 0;
    // Reads the sound tags of one timeline; returns its frame count.
    auto readTimeline = [&](TimelineSound &t, const std::vector<Tag> &tags) {
        int frame = 0;
        for (const Tag &tag : tags) {
            const QByteArrayView body = movie.tagBody(tag);
            switch (tag.code) {
            case kTagShowFrame:
                ++frame;
                break;
            case kTagStartSound:
            case kTagStartSound2: {
                if (startCount >= kMaxStarts)
                    break;
                std::optional<SoundStart> start;
                if (tag.code == kTagStartSound) {
                    start = parseStartSound(body);
                } else if (auto named = parseStartSound2(body)) {
                    // A StartSound2 whose name no ExportAssets or SymbolClass gave is dropped.
                    const auto it = names.find(named->className);
                    if (it != names.end()) {
                        start = SoundStart{it->second, std::move(named->info)};
                    }
                }
                if (start) {
                    t.starts_.push_back({frame, std::move(*start)});
                    ++startCount;
                }
                break;
            }
            case kTagSoundStreamHead:
            case kTagSoundStreamHead2:
                // Only the first stream head of a timeline counts; blocks before it are ignored.
                if (!t.head_) {
                    t.head_ = parseStreamHead(body);
                    if (t.head_)
                        t.streamRate_ = t.head_->stream.rate();
                }
                break;
            case kTagSoundStreamBlock: {
                if (!t.head_)
                    break;
                TimelineSound::Block block;
                block.frame = frame;
                block.start = t.streamSamples_;
                const SoundFormat &format = t.head_->stream;
                if (format.codec == int(Codec::Mp3)) {
                    if (body.size() < 4)
                        break;
                    // An MP3 block has 4 bytes ahead of its data, the seek value in bytes 2 and 3;
                    // a rate found in the first block's data replaces the head's rate.
                    block.seekSamples = qFromLittleEndian<qint16>(body.data() + 2);
                    block.data = body.sliced(4);
                    const Mp3Scan scan = scanMp3(block.data);
                    block.samples = scan.samples;
                    if (scan.rate > 0 && t.blocks_.empty())
                        t.streamRate_ = scan.rate;
                } else if (format.decodable()) {
                    block.data = body;
                    block.samples = countSamples(format, body);
                } else {
                    block.samples = t.head_->samplesPerFrame; // played as silence of a frame's length
                }
                t.streamSamples_ += block.samples;
                t.blocks_.push_back(block);
                break;
            }
            default:
                break;
            }
        }
        return frame;
    };

    readTimeline(main_, movie.tags());
    main_.finish(movie.frameCount(), frameMs);

    for (const Tag &tag : movie.tags()) {
        // A sprite body starts with its id and frame count, so its tags begin 4 bytes in; shorter
        // tags are skipped.
        if (tag.code != kTagDefineSprite || tag.length < 4)
            continue;
        const QByteArrayView body = movie.tagBody(tag);
        const std::uint16_t id = qFromLittleEndian<std::uint16_t>(body.data());
        if (sprites_.count(id))
            continue; // the first definition counts, as in the dictionary
        const std::vector<Tag> tags = MovieData::readTags(body.sliced(4), tag.offset + 4);
        // Sprites without any sound tag get no TimelineSound, so sprite() returns nullptr for
        // them.
        if (std::none_of(tags.begin(), tags.end(), [](const Tag &t) { return isSoundTag(t.code); }))
            continue;
        TimelineSound sprite;
        // A sprite without ShowFrame still shows its one frame.
        const int frames = readTimeline(sprite, tags);
        sprite.finish(std::max(frames, 1), frameMs);
        if (!sprite.isEmpty())
            sprites_.emplace(id, std::move(sprite));
    }
}

const TimelineSound *MovieSound::sprite(std::uint16_t id) const
{
    const auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
}

const DefinedSound *MovieSound::definedSound(std::uint16_t id) const
{
    const auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

qint64 MovieSound::eventFrames(const DefinedSound &sound, const SoundInfo &info) const
{
    const auto known = eventLengths_.find(sound.id);
    // The length cached at construction is used only when `sound` is the very object stored under
    // its id; any other DefinedSound is measured afresh.
    const qint64 frames = known != eventLengths_.end() && definedSound(sound.id) == &sound ? known->second
                                                                                        : soundFrames(sound);
    const qint64 begin = std::min<qint64>(info.inPoint.value_or(0), frames);
    const qint64 end = std::clamp<qint64>(info.outPoint.value_or(frames), begin, frames);
    // Example: 44100 frames, an in point of 1000, no out point and 3 loops give (44100 - 1000) * 3
    // = 129300, capped at kMaxSoundFrames.
    return std::min<qint64>((end - begin) * std::max<int>(1, info.loops), kMaxSoundFrames);
}

qint64 MovieSound::soundFrames(const DefinedSound &sound)
{
    qint64 native = countSamples(sound.format, sound.data);
    double rate = sound.format.rate();
    if (sound.format.codec == int(Codec::Mp3) && sound.data.size() >= 2) {
        const Mp3Scan scan = scanMp3(sound.data.sliced(2));
        if (scan.rate > 0)
            rate = scan.rate;
        // For MP3 the first two bytes of the data hold a sample count taken off the scanned
        // length, never below zero, and the scanned rate wins over the header's.
        native = std::max<qint64>(0, scan.samples - std::max<qint16>(0, qFromLittleEndian<qint16>(sound.data.data())));
    } else if (!sound.format.decodable()) {
        native = sound.sampleCount;
    }
    // Lengths are output frames, rounded up after rescaling: 22050 samples at half of kOutputRate
    // become 44100 frames.
    return std::min<qint64>(qint64(std::ceil(double(native) * kOutputRate / rate)), kMaxSoundFrames);
}

qint64 MovieSound::durationMs() const
{
    // The length starts at the end of the last stream frame and grows with every event sound
    // simulated below.
    double endMs = main_.lastStreamFrame() >= 0 ? main_.frameStartMs(main_.lastStreamFrame() + 1) : 0;
    // Event sounds as the timeline plays forward from its first frame, as the mixer plays them:
    // a stop flag ends earlier starts of the same sound, no-multiple skips a playing one, and at
    // most kMaxVoices play at once.
    struct Playing
    {
        std::uint16_t id;
        double end;
    };
    std::vector<Playing> playing;
    for (const Start &s : main_.starts()) {
        const double at = main_.frameStartMs(s.frame);
        std::erase_if(playing, [&](const Playing &p) {
            const bool over = p.end <= at || (s.start.info.syncStop && p.id == s.start.id);
            if (over)
                endMs = std::max(endMs, std::min(p.end, at));
            return over;
        });
        if (s.start.info.syncStop)
            continue;
        const DefinedSound *sound = definedSound(s.start.id);
        if (!sound || int(playing.size()) >= SoundMixer::kMaxVoices)
            continue;
        if (s.start.info.noMultiple
            && std::any_of(playing.begin(), playing.end(), [&](const Playing &p) { return p.id == s.start.id; }))
            continue;
        playing.push_back({s.start.id, at + double(eventFrames(*sound, s.start.info)) * 1000.0 / kOutputRate});
    }
    for (const Playing &p : playing)
        endMs = std::max(endMs, p.end);
    // The small epsilon keeps a length of exactly N ms from rounding up to N + 1 through floating
    // error.
    return qint64(std::ceil(endMs - 1e-6));
}

// ----- SoundMixer -----

// One timeline's stream as it plays: from the frame it was placed at on, frame after frame, the
// decoded blocks of stream frames and silence for the others, each frame as long as the
// timeline's timing says. At the end of each run of stream frames the sound is fitted to the
// timing, so decoder delays never add up.
class SoundMixer::Stream
{
public:
    explicit Stream(const TimelineSound &timeline) : t_(timeline)
    {
        if (timeline.streamHead() && timeline.lastStreamFrame() >= 0)
            decoder_ = std::make_unique<SoundDecoder>(timeline.streamHead()->stream);
    }

    int lastFrame = -1; // the last frame its timeline entered

    void place(int frame)
    {
        clear();
        // A frame past the last stream frame, or a timeline without a stream, leaves the stream
        // cleared and so done.
        if (!decoder_ || frame < 0 || frame > t_.lastStreamFrame())
            return;
        decoder_->reset();
        next_ = frame;
        // Output is timed from the placed frame's start, so produced_ and endOut share this
        // origin.
        origin_ = t_.frameStartMs(frame);
        finished_ = false;
    }
    void stop() { clear(); }
    void haltAfter(int frame) { haltAfter_ = std::min(haltAfter_, frame); }
    bool halted() const { return haltAfter_ != INT_MAX; }
    bool done() const { return finished_ && silence_ == 0 && pos_ >= qsizetype(buffer_.size() / 2); }

    void mix(qint32 *mix, qsizetype frames)
    {
        qsizetype done = 0;
        while (done < frames) {
            // A new frame's sound is made only once the buffer and pending silence are used up;
            // when none is left the rest of `mix` stays untouched.
            if (silence_ == 0 && pos_ >= qsizetype(buffer_.size() / 2) && !produceFrame())
                break;
            if (silence_ > 0) {
                const qsizetype n = qsizetype(std::min<qint64>(silence_, frames - done));
                silence_ -= n;
                done += n;
                continue;
            }
            const qsizetype n = std::min(frames - done, qsizetype(buffer_.size() / 2) - pos_);
            const qint16 *src = buffer_.data() + 2 * pos_;
            qint32 *dst = mix + 2 * done;
            for (qsizetype i = 0; i < 2 * n; ++i)
                dst[i] += src[i];
            pos_ += n;
            done += n;
        }
    }

private:
    void clear()
    {
        buffer_.clear();
        pos_ = 0;
        silence_ = 0;
        produced_ = 0;
        haltAfter_ = INT_MAX;
        inRun_ = false;
        finished_ = true;
    }

    // The sound of the next frame; false when the stream has nothing more.
    bool produceFrame()
    {
        if (finished_)
            return false;
        // A halted stream plays up to and including its halt frame.
        if (next_ > haltAfter_ || next_ > t_.lastStreamFrame()) {
            finished_ = true;
            return false;
        }
        buffer_.clear();
        pos_ = 0;
        // Where this frame must end, in output frames from the placed frame: a frame ending 200 ms
        // after the origin ends at 0.2 * kOutputRate.
        const qint64 endOut = std::llround((t_.frameStartMs(next_ + 1) - origin_) * kOutputRate / 1000.0);
        if (t_.isStreamFrame(next_)) {
            if (!inRun_) {
                // The decoder skips the seek samples once, at the start of each run of stream
                // frames.
                decoder_->skip(t_.seekForFrame(next_));
                inRun_ = true;
            }
            const auto &blocks = t_.blocks();
            for (int i = t_.blockForFrame(next_); i < int(blocks.size()) && blocks[std::size_t(i)].frame == next_; ++i) {
                const TimelineSound::Block &block = blocks[std::size_t(i)];
                if (decoder_->format().decodable()) {
                    decoder_->decode(block.data, buffer_);
                } else {
                    // Undecodable blocks become silence of their length rescaled from the stream
                    // rate to the output rate.
                    const qint64 silent = qint64(double(block.samples) * kOutputRate / t_.streamRate());
                    buffer_.resize(buffer_.size() + std::size_t(std::min<qint64>(silent, kMaxSoundFrames)) * 2, 0);
                }
            }
            // The run ends at the halt frame or before a frame without stream sound; only then is
            // the decoder flushed.
            const bool runEnds = next_ == haltAfter_ || !t_.isStreamFrame(next_ + 1);
            if (runEnds) {
                decoder_->finish(buffer_);
                inRun_ = false;
                // Fitted to the timing: padded with silence or cut.
                const qint64 want = std::max<qint64>(0, endOut - produced_);
                // Within a run frames keep their decoded length; cutting or padding to endOut at
                // the run's end resets the total, so decoder delays do not carry into later runs.
                buffer_.resize(std::size_t(std::min<qint64>(want, kMaxSoundFrames)) * 2, 0);
            }
            produced_ += qint64(buffer_.size() / 2);
        } else {
            inRun_ = false;
            // Non-stream frames are silence up to endOut, zero when earlier frames already ran
            // past it.
            silence_ = std::max<qint64>(0, endOut - produced_);
            produced_ += silence_;
        }
        ++next_;
        return true;
    }

    const TimelineSound &t_;
    std::unique_ptr<SoundDecoder> decoder_;
    int next_ = 0;         // the frame whose sound comes next
    double origin_ = 0;    // the timing of the frame it was placed at
    qint64 produced_ = 0;  // output frames since it was placed
    int haltAfter_ = INT_MAX;
    bool inRun_ = false;
    bool finished_ = true;
    StereoSamples buffer_; // the current frame's sound
    qsizetype pos_ = 0;
    qint64 silence_ = 0;   // output frames of silence still to play
};

struct SoundMixer::Voice
{
    std::uint16_t id = 0;
    std::shared_ptr<const StereoSamples> pcm;
    // begin and end bound the played range in stereo frames of `pcm`, pos is the next frame;
    // loopsLeft counts plays still due, and `envelope` points into the timeline's start data.
    qint64 begin = 0;
    qint64 end = 0;
    qint64 pos = 0;
    int loopsLeft = 1;
    const std::vector<EnvelopePoint> *envelope = nullptr;
};

SoundMixer::SoundMixer(const MovieSound &sound) : sound_(sound), main_(std::make_unique<Stream>(sound.main())) {}

SoundMixer::~SoundMixer() = default;

int SoundMixer::lastFrame() const
{
    return main_->lastFrame;
}

void SoundMixer::start(int frame)
{
    voices_.clear();
    sprites_.clear();
    main_->place(frame);
    main_->lastFrame = frame;
    startEvents(sound_.main(), frame);
}

void SoundMixer::enterFrame(int frame)
{
    if (frame == main_->lastFrame)
        return;
    // A jump, the timeline looping back, or a timeline moving again after it stopped.
    if (frame != main_->lastFrame + 1 || main_->halted())
        main_->place(frame);
    main_->lastFrame = frame;
    startEvents(sound_.main(), frame);
}

void SoundMixer::haltStream()
{
    // The stream plays to the end of the last entered frame, then finishes.
    main_->haltAfter(main_->lastFrame);
}

void SoundMixer::spriteEntered(quint64 instance, std::uint16_t spriteId, int frame)
{
    const TimelineSound *timeline = sound_.sprite(spriteId);
    if (!timeline)
        return;
    // Only sprites with stream sound get a Stream, at most kMaxSpriteStreams; each instance keeps
    // its own, so two copies of a sprite play separately. Event sounds start even when no stream
    // was made.
    if (timeline->lastStreamFrame() >= 0) {
        auto it = sprites_.find(instance);
        if (it == sprites_.end() && int(sprites_.size()) < kMaxSpriteStreams) {
            it = sprites_.emplace(instance, std::make_unique<Stream>(*timeline)).first;
            it->second->place(frame);
        } else if (it != sprites_.end() && (frame != it->second->lastFrame + 1 || it->second->halted())) {
            it->second->place(frame);
        }
        if (it != sprites_.end())
            it->second->lastFrame = frame;
    }
    startEvents(*timeline, frame);
}

void SoundMixer::spriteStopped(quint64 instance)
{
    const auto it = sprites_.find(instance);
    if (it != sprites_.end())
        it->second->haltAfter(it->second->lastFrame);
}

void SoundMixer::spriteRemoved(quint64 instance)
{
    sprites_.erase(instance);
}

void SoundMixer::stopAll()
{
    voices_.clear();
    main_->stop();
    sprites_.clear();
}

void SoundMixer::startEvents(const TimelineSound &timeline, int frame)
{
    const auto [lo, hi] = timeline.startsInFrame(frame);
    for (int i = lo; i < hi; ++i) {
        const SoundStart &s = timeline.starts()[std::size_t(i)].start;
        // A stop flag ends every playing voice of that sound and starts nothing.
        if (s.info.syncStop) {
            std::erase_if(voices_, [&](const Voice &v) { return v.id == s.id; });
            continue;
        }
        if (s.info.noMultiple && std::any_of(voices_.begin(), voices_.end(), [&](const Voice &v) { return v.id == s.id; }))
            continue;
        if (int(voices_.size()) >= kMaxVoices)
            continue;
        auto pcm = decoded(s.id);
        if (!pcm || pcm->empty())
            continue;
        Voice v;
        v.id = s.id;
        v.pcm = pcm;
        const qint64 frames = qint64(pcm->size() / 2);
        v.begin = std::min<qint64>(s.info.inPoint.value_or(0), frames);
        v.end = std::clamp<qint64>(s.info.outPoint.value_or(frames), v.begin, frames);
        // An in point at or past the out point leaves nothing to play, so no voice is made.
        if (v.end <= v.begin)
            continue;
        v.pos = v.begin;
        v.loopsLeft = std::max<int>(1, s.info.loops);
        v.envelope = s.info.envelope.empty() ? nullptr : &s.info.envelope;
        voices_.push_back(std::move(v));
    }
}

std::shared_ptr<const StereoSamples> SoundMixer::decoded(std::uint16_t id)
{
    // A known sound is decoded once; its result, even an empty one, stays cached for the mixer's
    // life.
    if (const auto it = cache_.find(id); it != cache_.end())
        return it->second;
    const DefinedSound *sound = sound_.definedSound(id);
    if (!sound)
        return nullptr;
    // All decoded event sounds together stay within the per-sound cap too.
    const qsizetype room = qsizetype(kMaxSoundFrames - cachedFrames_);
    auto pcm = std::make_shared<const StereoSamples>(room > 0 ? decodeDefinedSound(*sound, room) : StereoSamples());
    cachedFrames_ += qint64(pcm->size() / 2);
    cache_.emplace(id, pcm);
    return pcm;
}

namespace {

// The envelope's level (0..32768) for each channel at `pos44` samples into the sound.
std::pair<int, int> envelopeLevel(const std::vector<EnvelopePoint> &points, qint64 pos44)
{
    // Expects at least one point, as startEvents passes only non-empty envelopes. Between points
    // the level is linear: points at 0 and 1000 with levels 0 and 32768 give 8192 at 250.
    if (pos44 <= qint64(points.front().pos44))
        return {points.front().left, points.front().right};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const EnvelopePoint &a = points[i - 1];
        const EnvelopePoint &b = points[i];
        if (pos44 < qint64(b.pos44)) {
            const double t = double(pos44 - qint64(a.pos44)) / double(qint64(b.pos44) - qint64(a.pos44));
            return {int(a.left + t * (b.left - a.left)), int(a.right + t * (b.right - a.right))};
        }
    }
    return {points.back().left, points.back().right};
}

} // namespace

void SoundMixer::render(qint16 *out, qsizetype frames)
{
    // Sums are 32-bit so overlapping sources can pass the 16-bit range until the final clamp.
    mix_.assign(std::size_t(frames) * 2, 0);
    main_->mix(mix_.data(), frames);
    for (auto &[instance, stream] : sprites_)
        stream->mix(mix_.data(), frames);
    for (Voice &v : voices_) {
        qsizetype done = 0;
        while (done < frames && v.loopsLeft > 0) {
            const qsizetype n = qsizetype(std::min<qint64>(frames - done, v.end - v.pos));
            const qint16 *src = v.pcm->data() + 2 * v.pos;
            if (v.envelope) {
                for (qsizetype i = 0; i < n; ++i) {
                    const auto [l, r] = envelopeLevel(*v.envelope, v.pos + i);
                    mix_[std::size_t(2 * (done + i))] += qint32(src[2 * i]) * l / 32768;
                    mix_[std::size_t(2 * (done + i) + 1)] += qint32(src[2 * i + 1]) * r / 32768;
                }
            } else {
                for (qsizetype i = 0; i < 2 * n; ++i)
                    mix_[std::size_t(2 * done + i)] += src[i];
            }
            v.pos += n;
            done += n;
            // At the range's end the voice rewinds to its in point and uses up one loop; with none
            // left the loop stops and it is removed below.
            if (v.pos >= v.end) {
                v.pos = v.begin;
                --v.loopsLeft;
            }
        }
    }
    std::erase_if(voices_, [](const Voice &v) { return v.loopsLeft <= 0; });
    for (std::size_t i = 0; i < mix_.size(); ++i)
        out[i] = qint16(std::clamp(mix_[i], -32768, 32767));
}

bool SoundMixer::idle() const
{
    return voices_.empty() && main_->done()
        && std::all_of(sprites_.begin(), sprites_.end(), [](const auto &s) { return s.second->done(); });
}

double frameMsOf(const MovieData &movie)
{
    return frameMsForRate(movie.frameRate());
}

namespace {

// Tells the mixer what the stage's timelines did since the last call.
void followStage(MovieStage &stage, SoundMixer &mixer, bool mainFrames)
{
    const std::vector<int> entered = stage.takeEnteredFrames();
    // With mainFrames false the entered frames are only taken and dropped, so start(0)'s placing
    // of frame 0 is not repeated.
    if (mainFrames) {
        for (int frame : entered)
            mixer.enterFrame(frame);
    }
    for (const SpriteSoundEvent &e : stage.takeSpriteSoundEvents()) {
        switch (e.kind) {
        case SpriteSoundEvent::Kind::Entered:
            mixer.spriteEntered(e.instance, e.spriteId, e.frame);
            break;
        case SpriteSoundEvent::Kind::Stopped:
            mixer.spriteStopped(e.instance);
            break;
        case SpriteSoundEvent::Kind::Removed:
            mixer.spriteRemoved(e.instance);
            break;
        }
    }
    // A stopped main timeline lets its stream finish the current frame and then end.
    if (!stage.isPlaying())
        mixer.haltStream();
}

} // namespace

StereoSamples renderTimeline(const MovieData &movie, const MovieSound &sound, qint64 maxFrames)
{
    const TimelineSound &timing = sound.main();
    // The output covers the longer of the timeline and the last event sound, capped at maxFrames.
    const double totalMs = std::max(timing.timelineMs(), double(sound.durationMs()));
    const qint64 total = std::min<qint64>(std::llround(totalMs * kOutputRate / 1000.0), maxFrames);
    StereoSamples out(std::size_t(std::max<qint64>(total, 0)) * 2);
    if (total <= 0)
        return out;
    MovieStage stage(movie);
    SoundMixer mixer(sound);
    mixer.start(0);
    followStage(stage, mixer, false);
    qint64 done = 0;
    double at = 0;
    int shown = -1;
    while (done < total) {
        // Sound up to the end of the current frame, then the timeline moves on, as the player
        // moves it: one step a frame; a frame just entered lasts as its timing says (the stream
        // leading), a frame held lasts one frame time.
        const int frame = stage.frame();
        // Keeping `at` in milliseconds and rounding each bound from it stops rounding from
        // drifting over many frames; a held frame lasts one plain frame time.
        at += frame >= 0 && frame != shown ? timing.frameDurationMs(frame) : timing.frameMs();
        shown = frame;
        const qint64 next = std::min<qint64>(std::llround(at * kOutputRate / 1000.0), total);
        if (next > done)
            mixer.render(out.data() + 2 * done, qsizetype(next - done));
        done = std::max(done, next);
        if (done >= total)
            break;
        // Stepping without loop keeps the main timeline at its last frame, which then lasts
        // frameMs per pass until total is reached.
        stage.step(false);
        followStage(stage, mixer, true);
    }
    return out;
}

} // namespace trophalia::movie::sound
