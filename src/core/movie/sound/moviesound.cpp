/*
 * Reads a movie's sound tags once into a MovieSound index of stream blocks by frame, defined
 * sounds and event starts by frame, and a SoundMixer then plays that index forward frame by frame
 * into interleaved stereo. The mixer holds the MovieSound by reference, decodes the stream block
 * by block into a buffer, and decodes each event sound once into a shared cache. render() mixes
 * the stream and the voices for the time between frame changes. renderTimeline calls start(0) on
 * one mixer and drives it through every frame to produce the whole timeline's sound offline.
 */
#include "core/movie/sound/moviesound.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace trophalia::movie::sound {

// ----- MovieSound -----

MovieSound::MovieSound(const MovieData &movie)
{
    // frame counts the ShowFrame tags seen so far, so each block and start is stamped with its
    // frame; tags before the first ShowFrame belong to frame 0.
    int frame = 0;
    int startCount = 0;
    for (const Tag &tag : movie.tags()) {
        const QByteArrayView body = movie.tagBody(tag);
        switch (tag.code) {
        case kTagShowFrame:
            ++frame;
            break;
        case kTagDefineSound:
            if (sounds_.size() < std::size_t(kMaxDefinedSounds)) {
                if (auto sound = parseDefineSound(body)) {
                    // A repeated id keeps its first definition, and only that one gets a
                    // precomputed length.
                    if (sounds_.emplace(sound->id, *sound).second)
                        eventLengths_.emplace(sound->id, soundFrames(*sound));
                }
            }
            break;
        case kTagStartSound:
            // starts_ stays in frame order because frame only grows, which the binary searches in
            // startsInFrame rely on.
            if (startCount < kMaxStarts) {
                if (auto start = parseStartSound(body)) {
                    starts_.push_back({frame, std::move(*start)});
                    ++startCount;
                }
            }
            break;
        case kTagSoundStreamHead:
        case kTagSoundStreamHead2:
            // Only the first stream head counts, from either head tag; later heads are ignored.
            if (!head_) {
                head_ = parseStreamHead(body);
                if (head_)
                    streamRate_ = head_->stream.rate();
            }
            break;
        case kTagSoundStreamBlock: {
            // Blocks before any head have no format and are dropped.
            if (!head_)
                break;
            Block block;
            block.frame = frame;
            block.start = streamSamples_;
            const SoundFormat &format = head_->stream;
            if (format.codec == int(Codec::Mp3)) {
                if (body.size() < 4)
                    break;
                // Bytes 2..3 of an MP3 block hold a little-endian signed seek count; the MP3
                // frames start at byte 4.
                block.seekSamples = qFromLittleEndian<qint16>(body.data() + 2);
                block.data = body.sliced(4);
                const Mp3Scan scan = scanMp3(block.data);
                block.samples = scan.samples;
                // A rate found in the first block's MP3 headers replaces the declared rate for the
                // whole stream.
                if (scan.rate > 0 && blocks_.empty())
                    streamRate_ = scan.rate;
            } else if (format.decodable()) {
                block.data = body;
                block.samples = countSamples(format, body);
            } else {
                block.samples = head_->samplesPerFrame; // played as silence of a frame's length
            }
            streamSamples_ += block.samples;
            blocks_.push_back(block);
            break;
        }
        default:
            break;
        }
    }
}

// Blocks are in frame order, so lower_bound finds the first block whose frame is not below
// `frame`; e.g. block frames {0,0,3} and frame 1 give index 2.
int MovieSound::blockForFrame(int frame) const
{
    const auto it = std::lower_bound(blocks_.begin(), blocks_.end(), frame,
                                     [](const Block &b, int f) { return b.frame < f; });
    return int(it - blocks_.begin());
}

const DefinedSound *MovieSound::definedSound(std::uint16_t id) const
{
    const auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

// Returns the half-open range of starts whose frame equals `frame`; e.g. start frames {0,2,2,5}
// and frame 2 give {1,3}, and frame 3 gives {3,3}.
std::pair<int, int> MovieSound::startsInFrame(int frame) const
{
    const auto lo = std::lower_bound(starts_.begin(), starts_.end(), frame,
                                     [](const Start &s, int f) { return s.frame < f; });
    const auto hi = std::upper_bound(starts_.begin(), starts_.end(), frame,
                                     [](int f, const Start &s) { return f < s.frame; });
    return {int(lo - starts_.begin()), int(hi - starts_.begin())};
}

// The precomputed length is used only when `sound` is the very object stored under its id; any
// other object is measured afresh. The span is clamped into [0, frames] with end not below begin,
// then multiplied by at least one loop; e.g. 1000 frames, inPoint 200, no outPoint and 3 loops
// give 2400.
qint64 MovieSound::eventFrames(const DefinedSound &sound, const SoundInfo &info) const
{
    const auto known = eventLengths_.find(sound.id);
    const qint64 frames = known != eventLengths_.end() && definedSound(sound.id) == &sound ? known->second
                                                                                        : soundFrames(sound);
    const qint64 begin = std::min<qint64>(info.inPoint.value_or(0), frames);
    const qint64 end = std::clamp<qint64>(info.outPoint.value_or(frames), begin, frames);
    return std::min<qint64>((end - begin) * std::max<int>(1, info.loops), kMaxSoundFrames);
}

// Converts native samples per channel to output frames, rounding up; e.g. if kOutputRate is four
// times the sound's rate, 100 samples give 400 frames.
qint64 MovieSound::soundFrames(const DefinedSound &sound)
{
    qint64 native = countSamples(sound.format, sound.data);
    double rate = sound.format.rate();
    // An MP3 sound starts with a little-endian seek count in two bytes; a negative count counts as
    // zero, and that many samples are subtracted from the scanned count, never going below zero.
    if (sound.format.codec == int(Codec::Mp3) && sound.data.size() >= 2) {
        const Mp3Scan scan = scanMp3(sound.data.sliced(2));
        if (scan.rate > 0)
            rate = scan.rate;
        native = std::max<qint64>(0, scan.samples - std::max<qint16>(0, qFromLittleEndian<qint16>(sound.data.data())));
    } else if (!sound.format.decodable()) {
        native = sound.sampleCount;
    }
    return std::min<qint64>(qint64(std::ceil(double(native) * kOutputRate / rate)), kMaxSoundFrames);
}

qint64 MovieSound::durationMs(double frameMs) const
{
    double endMs = 0;
    if (!blocks_.empty() && streamSamples_ > 0)
        endMs = blocks_.front().frame * frameMs + double(streamSamples_) * 1000.0 / streamRate_;
    // Event sounds as the timeline plays forward from its first frame, as the mixer plays them:
    // a stop flag ends earlier starts of the same sound, no-multiple skips a playing one, and at
    // most kMaxVoices play at once.
    struct Playing
    {
        std::uint16_t id;
        double end;
    };
    // playing holds each simulated voice's end time in ms; a voice cut off by a stop counts only
    // up to the stop's time.
    std::vector<Playing> playing;
    for (const Start &s : starts_) {
        const double at = s.frame * frameMs;
        std::erase_if(playing, [&](const Playing &p) {
            const bool over = p.end <= at || (s.start.info.syncStop && p.id == s.start.id);
            if (over)
                endMs = std::max(endMs, std::min(p.end, at));
            return over;
        });
        // A stop start only removes voices and never begins one itself.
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
    // Voices still playing after the last start extend the end to their natural finish.
    for (const Playing &p : playing)
        endMs = std::max(endMs, p.end);
    return qint64(std::ceil(endMs));
}

// ----- SoundMixer -----

struct SoundMixer::Voice
{
    std::uint16_t id = 0;
    std::shared_ptr<const StereoSamples> pcm;
    // begin and end bound the played span in frames of pcm, pos is the next frame to play, and
    // loopsLeft counts passes including the current one.
    qint64 begin = 0;
    qint64 end = 0;
    qint64 pos = 0;
    int loopsLeft = 1;
    // Points into the SoundStart held by the MovieSound, so it lives as long as that object.
    const std::vector<EnvelopePoint> *envelope = nullptr;
};

// A stream decoder exists only when the movie has a stream head; render and placeStream check
// stream_ before using it.
SoundMixer::SoundMixer(const MovieSound &sound) : sound_(sound)
{
    if (const auto &head = sound.streamHead()) {
        SoundFormat format = head->stream;
        stream_ = std::make_unique<SoundDecoder>(format);
    }
}

SoundMixer::~SoundMixer() = default;

void SoundMixer::start(int frame)
{
    voices_.clear();
    placeStream(frame);
    startEvents(frame);
    lastFrame_ = frame;
}

void SoundMixer::enterFrame(int frame)
{
    // A repeated frame does nothing, so its event sounds don't start twice.
    if (frame == lastFrame_)
        return;
    if (frame != lastFrame_ + 1) {
        placeStream(frame); // a jump, or the timeline looping back
    } else if (!streamActive_ && nextBlock_ < int(sound_.blocks().size())
               && sound_.blocks()[std::size_t(nextBlock_)].frame <= frame) {
        streamActive_ = true; // the stream begins in this frame
    }
    startEvents(frame);
    lastFrame_ = frame;
}

// Buffered stream audio is discarded and streamFinished_ stops further decoding, so the stream
// stays silent until start() or a non-consecutive frame places it again.
void SoundMixer::stopAll()
{
    voices_.clear();
    streamActive_ = false;
    streamFinished_ = true;
    streamBuffer_.clear();
    streamPos_ = 0;
}

// Points nextBlock_ at the first block of `frame` or later, with negative frames treated as 0; the
// stream plays at once only if that block's frame is not after `frame`, otherwise enterFrame
// switches it on when that frame arrives.
void SoundMixer::placeStream(int frame)
{
    streamBuffer_.clear();
    streamPos_ = 0;
    streamActive_ = false;
    streamFinished_ = true;
    if (!stream_)
        return;
    stream_->reset();
    nextBlock_ = sound_.blockForFrame(std::max(frame, 0));
    const auto &blocks = sound_.blocks();
    if (nextBlock_ >= int(blocks.size()))
        return;
    const MovieSound::Block &block = blocks[std::size_t(nextBlock_)];
    streamFinished_ = false;
    streamActive_ = block.frame <= frame;
    // The MP3 decoder skips leading samples: the head's latencySeek for the first block, else the
    // block's own seekSamples; negative values skip nothing.
    if (stream_->format().codec == int(Codec::Mp3)) {
        const qint16 seek = nextBlock_ == 0 ? sound_.streamHead()->latencySeek : block.seekSamples;
        stream_->skip(std::max<qint16>(seek, 0));
    }
}

// Decodes blocks until at least `frames` unplayed frames wait past streamPos_ or the stream runs
// out, erasing played frames from the front first so the buffer stays small. Returns whether any
// frame is left to play.
bool SoundMixer::fillStream(qsizetype frames)
{
    const auto &blocks = sound_.blocks();
    while (qsizetype(streamBuffer_.size() / 2) - streamPos_ < frames && !streamFinished_) {
        if (streamPos_ > 0) {
            streamBuffer_.erase(streamBuffer_.begin(), streamBuffer_.begin() + 2 * streamPos_);
            streamPos_ = 0;
        }
        if (nextBlock_ >= int(blocks.size())) {
            // After the last block the decoder is flushed once and may append trailing samples.
            stream_->finish(streamBuffer_);
            streamFinished_ = true;
            break;
        }
        const MovieSound::Block &block = blocks[std::size_t(nextBlock_++)];
        if (stream_->format().decodable()) {
            stream_->decode(block.data, streamBuffer_);
        } else {
            // Undecodable blocks become zeros converted to the output rate; e.g. if kOutputRate is
            // four times streamRate, 576 samples become 2304 frames.
            const qint64 silent = qint64(double(block.samples) * kOutputRate / sound_.streamRate());
            streamBuffer_.resize(streamBuffer_.size() + std::size_t(std::min<qint64>(silent, kMaxSoundFrames)) * 2, 0);
        }
    }
    return qsizetype(streamBuffer_.size() / 2) > streamPos_;
}

// A stop flag removes every voice of that id; starts beyond kMaxVoices, or with no audio or an
// empty span, are dropped.
void SoundMixer::startEvents(int frame)
{
    const auto [lo, hi] = sound_.startsInFrame(frame);
    for (int i = lo; i < hi; ++i) {
        const SoundStart &s = sound_.starts()[std::size_t(i)].start;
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
        // pcm is interleaved stereo, so its frame count is half its element count.
        const qint64 frames = qint64(pcm->size() / 2);
        v.begin = std::min<qint64>(s.info.inPoint.value_or(0), frames);
        v.end = std::clamp<qint64>(s.info.outPoint.value_or(frames), v.begin, frames);
        if (v.end <= v.begin)
            continue;
        v.pos = v.begin;
        v.loopsLeft = std::max<int>(1, s.info.loops);
        v.envelope = s.info.envelope.empty() ? nullptr : &s.info.envelope;
        voices_.push_back(std::move(v));
    }
}

// Each id is decoded once and cached, an empty result included, so a sound that fails to decode is
// not retried.
std::shared_ptr<const StereoSamples> SoundMixer::decoded(std::uint16_t id)
{
    if (const auto it = cache_.find(id); it != cache_.end())
        return it->second;
    const DefinedSound *sound = sound_.definedSound(id);
    if (!sound)
        return nullptr;
    // All decoded event sounds together stay within the per-sound cap too.
    const qsizetype room = qsizetype(kMaxSoundFrames - cachedFrames_);
    // Once the shared budget is spent, later sounds cache as empty and startEvents skips them.
    auto pcm = std::make_shared<const StereoSamples>(room > 0 ? decodeDefinedSound(*sound, room) : StereoSamples());
    cachedFrames_ += qint64(pcm->size() / 2);
    cache_.emplace(id, pcm);
    return pcm;
}

namespace {

// The envelope's level (0..32768) for each channel at `pos44` samples into the sound.
std::pair<int, int> envelopeLevel(const std::vector<EnvelopePoint> &points, qint64 pos44)
{
    // Before the first point the first level holds and after the last the last; between points the
    // level is linear, e.g. levels 0 at 0 and 32768 at 1000 give 16384 at 500. startEvents only
    // sets a non-empty envelope.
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
    // Sums into 32-bit mix_ so overlapping sounds can exceed 16 bits before the final clamp.
    mix_.assign(std::size_t(frames) * 2, 0);
    if (streamActive_ && stream_) {
        qsizetype done = 0;
        while (done < frames && fillStream(frames - done)) {
            const qsizetype n = std::min(frames - done, qsizetype(streamBuffer_.size() / 2) - streamPos_);
            const qint16 *src = streamBuffer_.data() + 2 * streamPos_;
            for (qsizetype i = 0; i < 2 * n; ++i)
                mix_[std::size_t(2 * done + i)] += src[i];
            streamPos_ += n;
            done += n;
        }
        // A stream that ran dry within this call goes inactive.
        if (done < frames && streamFinished_)
            streamActive_ = false;
    }
    for (Voice &v : voices_) {
        qsizetype done = 0;
        // A voice that reaches end wraps to begin and loses a loop, so several loops may play
        // within one call.
        while (done < frames && v.loopsLeft > 0) {
            const qsizetype n = qsizetype(std::min<qint64>(frames - done, v.end - v.pos));
            const qint16 *src = v.pcm->data() + 2 * v.pos;
            if (v.envelope) {
                for (qsizetype i = 0; i < n; ++i) {
                    const auto [l, r] = envelopeLevel(*v.envelope, v.pos + i);
                    // Each channel is scaled by level/32768, so 32768 is full volume.
                    mix_[std::size_t(2 * (done + i))] += qint32(src[2 * i]) * l / 32768;
                    mix_[std::size_t(2 * (done + i) + 1)] += qint32(src[2 * i + 1]) * r / 32768;
                }
            } else {
                for (qsizetype i = 0; i < 2 * n; ++i)
                    mix_[std::size_t(2 * done + i)] += src[i];
            }
            v.pos += n;
            done += n;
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
    return voices_.empty() && (!streamActive_ || (streamFinished_ && qsizetype(streamBuffer_.size() / 2) <= streamPos_));
}

double frameMsOf(const MovieData &movie)
{
    const double rate = movie.frameRate();
    // Rates outside (0.01, 1000] fall back to 12 frames a second, about 83.33 ms a frame.
    return (rate > 0.01 && rate <= 1000.0) ? 1000.0 / rate : 1000.0 / 12.0;
}

StereoSamples renderTimeline(const MovieData &movie, const MovieSound &sound, qint64 maxFrames)
{
    const double frameMs = frameMsOf(movie);
    const int frames = movie.frameCount();
    const double totalMs = std::max(frames * frameMs, double(sound.durationMs(frameMs)));
    const qint64 total = std::min<qint64>(std::llround(totalMs * kOutputRate / 1000.0), maxFrames);
    StereoSamples out(std::size_t(std::max<qint64>(total, 0)) * 2);
    SoundMixer mixer(sound);
    mixer.start(0);
    qint64 done = 0;
    int frame = 0;
    while (done < total) {
        // Sound up to the start of the next frame, then the timeline moves on.
        const bool more = frame + 1 < frames;
        // Frame boundaries are rounded from absolute time, so errors don't accumulate; at 12 fps
        // and a 44100 Hz output rate, frame 1 begins at output frame 3675.
        const qint64 next = more ? std::min<qint64>(std::llround((frame + 1) * frameMs * kOutputRate / 1000.0), total) : total;
        if (next > done)
            mixer.render(out.data() + 2 * done, qsizetype(next - done));
        done = std::max(done, next);
        // After the last frame the loop renders straight to total with no further enterFrame,
        // letting the sound tail out.
        if (more)
            mixer.enterFrame(++frame);
    }
    return out;
}

} // namespace trophalia::movie::sound
