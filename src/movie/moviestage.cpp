/*
 * Plays a movie's timelines without a script engine. The root TimelineState and one nested
 * TimelineState per placed sprite are moved frame by frame by applying PlaceObject and
 * RemoveObject tags. enterFrame replays tags forward from the current frame, or from frame 0 after
 * clearing when it goes back. runFrameActions then runs the frame's simple DoAction opcodes, which
 * may jump again. step and gotoFrame reset one tag budget that all timelines share, and entered
 * root frames and sprite sound events wait in queues for the owner to take.
 */
#include "movie/moviestage.h"

#include "movie/shapecache.h"
#include "movie/swfreader.h"
#include "movie/video/videoplayback.h"

#include <algorithm>

namespace trophalia::movie {
namespace {

// Opcodes of 0x80 and above carry a 16-bit length and a payload.
enum : int {
    kActionNextFrame = 0x04,
    kActionPrevFrame = 0x05,
    kActionPlay = 0x06,
    kActionStop = 0x07,
    kActionGotoFrame = 0x81,
    kActionSetTarget = 0x8B,
    kActionGoToLabel = 0x8C,
};

} // namespace

MovieStage::MovieStage(const MovieData &movie)
    : body_(movie.body()), frameRect_(movie.frameRectTwips()), videos_(std::make_unique<video::VideoPlayback>()),
      shapes_(std::make_unique<ShapeCache>())
{
    dict_.build(movie);
    TimelineDef all = TimelineDef::fromTags(movie.tags(), body_);
    // The main timeline has exactly the frames its ShowFrame tags make.
    all.frames.resize(static_cast<std::size_t>(movie.frameCount()));
    main_ = std::move(all);
    for (const Tag &tag : movie.tags()) {
        // Only the first SetBackgroundColor tag with at least three bytes is used.
        if (tag.code == kTagSetBackgroundColor && tag.length >= 3) {
            SwfReader r(movie.tagBody(tag));
            background_ = r.rgb();
            break;
        }
    }
    root_.def = &main_;
    // Building the first frame draws on the same tag budget as a step.
    workLeft_ = Limits::kMaxTagsPerStep;
    if (main_.frameCount() > 0) {
        enterFrame(root_, 0);
        runFrameActions(root_);
    }
}

MovieStage::~MovieStage() = default;

std::vector<int> MovieStage::takeEnteredFrames()
{
    std::vector<int> out;
    // Swapping hands over the queue and leaves it empty.
    out.swap(entered_);
    return out;
}

std::vector<SpriteSoundEvent> MovieStage::takeSpriteSoundEvents()
{
    std::vector<SpriteSoundEvent> out;
    out.swap(soundEvents_);
    return out;
}

void MovieStage::noteSound(const TimelineState &timeline, SpriteSoundEvent::Kind kind)
{
    // Events are kept only for sprites whose timeline has sound, never for the root. At most
    // kMaxSoundEvents wait until taken, and further ones are dropped.
    if (&timeline == &root_ || !timeline.def->hasSound || soundEvents_.size() >= kMaxSoundEvents)
        return;
    soundEvents_.push_back({kind, timeline.instance, timeline.spriteId, timeline.frame});
}

// Sprites with sound inside `timeline` leave the stage.
void MovieStage::forgetSounds(const TimelineState &timeline)
{
    for (const auto &[depth, object] : timeline.objects) {
        if (object.sprite)
            spriteLeaves(*object.sprite);
    }
}

void MovieStage::spriteLeaves(const TimelineState &sprite)
{
    noteSound(sprite, SpriteSoundEvent::Kind::Removed);
    // The recursion makes every nested sprite report Removed as well, outer sprites first.
    forgetSounds(sprite);
}

int MovieStage::countObjects(const TimelineState &timeline)
{
    int n = 0;
    for (const auto &[depth, object] : timeline.objects) {
        ++n;
        if (object.sprite)
            n += countObjects(*object.sprite);
    }
    return n;
}

bool MovieStage::anyMoving(const TimelineState &timeline)
{
    for (const auto &[depth, object] : timeline.objects) {
        // A sprite counts as moving if it plays more than one frame or if anything inside it does,
        // so a stopped sprite may still hold a moving one.
        if (object.sprite && ((object.sprite->playing && object.sprite->def->frameCount() > 1) ||
                              anyMoving(*object.sprite)))
            return true;
    }
    return false;
}

bool MovieStage::isStill() const
{
    return !(root_.playing && main_.frameCount() > 1) && !anyMoving(root_);
}

void MovieStage::clearTimeline(TimelineState &timeline)
{
    forgetSounds(timeline);
    objectCount_ -= countObjects(timeline);
    timeline.objects.clear();
}

void MovieStage::removeAt(TimelineState &timeline, int depth)
{
    const auto it = timeline.objects.find(depth);
    if (it == timeline.objects.end())
        return;
    if (it->second.sprite)
        spriteLeaves(*it->second.sprite);
    // The object itself and everything nested under its sprite leave the count.
    objectCount_ -= 1 + (it->second.sprite ? countObjects(*it->second.sprite) : 0);
    timeline.objects.erase(it);
    // revision_ changes whenever the display list does.
    ++revision_;
}

void MovieStage::enterFrame(TimelineState &timeline, int frame)
{
    const int count = timeline.def->frameCount();
    if (count == 0)
        return;
    // Out-of-range frames are clamped; asking for frame 9 of 5 enters frame 4.
    frame = std::clamp(frame, 0, count - 1);
    if (frame == timeline.frame)
        return;
    int from = timeline.frame + 1;
    // Tags describe changes rather than whole frames. So going back, or entering a timeline for
    // the first time (frame -1), empties the list and replays from frame 0. Going from 2 to 5
    // applies only frames 3, 4 and 5.
    if (frame < timeline.frame || timeline.frame < 0) {
        clearTimeline(timeline);
        from = 0;
    }
    // DoAction tags are skipped here, and runFrameActions reads only the frame finally entered.
    // Actions of frames passed over are therefore not run.
    for (int f = from; f <= frame; ++f) {
        for (const Tag &tag : timeline.def->frames[static_cast<std::size_t>(f)]) {
            // A hostile movie can make each step rebuild nested timelines again and again:
            // beyond the step's budget, the rest waits.
            if (tag.code != kTagDoAction && --workLeft_ >= 0)
                applyTag(timeline, tag);
        }
    }
    // The frame counts as entered even when the budget cut its tags short.
    timeline.frame = frame;
    ++revision_;
    if (&timeline == &root_)
        entered_.push_back(frame);
    else
        noteSound(timeline, SpriteSoundEvent::Kind::Entered);
}

void MovieStage::runFrameActions(TimelineState &timeline)
{
    // Each jump re-enters a frame and reads its actions again, at most kMaxGotoHops times, so
    // frames that jump to each other come to an end.
    for (int hop = 0; hop < Limits::kMaxGotoHops; ++hop) {
        const int frame = timeline.frame;
        if (frame < 0 || frame >= timeline.def->frameCount())
            return;
        std::optional<int> jump;
        for (const Tag &tag : timeline.def->frames[static_cast<std::size_t>(frame)]) {
            // Action tags also draw on workLeft_.
            if (tag.code != kTagDoAction || --workLeft_ < 0)
                continue;
            SwfReader r(QByteArrayView(body_).sliced(tag.offset, tag.length));
            bool targeted = false; // actions aimed at another timeline are not ours
            while (r.ok() && !r.atEnd()) {
                const int code = r.u8();
                if (code == 0)
                    break;
                QByteArrayView payload;
                // Only opcodes of 0x80 and up have a payload, and a truncated payload ends the
                // tag.
                if (code >= 0x80)
                    payload = r.bytes(r.u16());
                if (!r.ok())
                    break;
                SwfReader p(payload);
                // Jumps chain within one frame. Two NextFrame actions at frame 3 give a jump to 5.
                const int here = jump.value_or(frame);
                if (code == kActionSetTarget) {
                    // SetTarget with an empty name aims back at this timeline. Any other name
                    // makes the actions that follow be ignored until the next SetTarget.
                    targeted = !p.string().isEmpty();
                    continue;
                }
                if (targeted)
                    continue;
                switch (code) {
                case kActionPlay:
                    timeline.playing = true;
                    break;
                case kActionStop:
                    timeline.playing = false;
                    break;
                case kActionNextFrame:
                    // As with the other jumps, the timeline stops and the target is clamped to
                    // frames that exist.
                    jump = std::min(here + 1, timeline.def->frameCount() - 1);
                    timeline.playing = false;
                    break;
                case kActionPrevFrame:
                    jump = std::max(here - 1, 0);
                    timeline.playing = false;
                    break;
                case kActionGotoFrame:
                    jump = std::min<int>(p.u16(), timeline.def->frameCount() - 1);
                    timeline.playing = false;
                    break;
                case kActionGoToLabel: {
                    // The label is lower-cased before the lookup. An unknown label leaves both
                    // jump and playing unchanged.
                    const auto it = timeline.def->labels.find(p.string().toLower());
                    if (it != timeline.def->labels.end()) {
                        jump = std::min(it->second, timeline.def->frameCount() - 1);
                        timeline.playing = false;
                    }
                    break;
                }
                default:
                    break; // scripts beyond the simple timeline actions are not run
                }
            }
        }
        // The jump happens only after all of the frame's actions are read, so the last jump wins.
        if (!jump || *jump == timeline.frame)
            return;
        enterFrame(timeline, *jump);
    }
}

void MovieStage::applyTag(TimelineState &timeline, const Tag &tag)
{
    SwfReader r(QByteArrayView(body_).sliced(tag.offset, tag.length));
    switch (tag.code) {
    case kTagPlaceObject: {
        const std::uint16_t id = r.u16();
        const int depth = r.u16();
        const QTransform matrix = r.matrix();
        if (!r.ok())
            return;
        std::optional<ColorTransform> cx;
        // The old PlaceObject may end with a color transform without alpha. If it is damaged it is
        // dropped, but the object is still placed.
        if (r.remaining() > 0) {
            cx = r.cxform(false);
            if (!r.ok())
                cx.reset();
        }
        place(timeline, depth, id, false, matrix, cx, std::nullopt, std::nullopt);
        return;
    }
    case kTagPlaceObject2:
    case kTagPlaceObject3: {
        // Flag bits: 0x01 move, 0x02 character, 0x04 matrix, 0x08 color transform, 0x10 ratio,
        // 0x20 a name that is skipped, 0x40 clip depth.
        const std::uint8_t flags = r.u8();
        const std::uint8_t flags2 = tag.code == kTagPlaceObject3 ? r.u8() : 0;
        const int depth = r.u16();
        if (tag.code == kTagPlaceObject3 && ((flags2 & 0x08) || ((flags2 & 0x10) && (flags & 0x02))))
            r.string(); // class name
        std::optional<std::uint16_t> id;
        std::optional<QTransform> matrix;
        std::optional<ColorTransform> cx;
        std::optional<int> ratio;
        std::optional<int> clip;
        if (flags & 0x02)
            id = r.u16();
        if (flags & 0x04)
            matrix = r.matrix();
        if (flags & 0x08)
            cx = r.cxform(true);
        if (flags & 0x10)
            ratio = r.u16();
        if (flags & 0x20)
            r.string();
        if (flags & 0x40)
            clip = r.u16();
        if (!r.ok())
            return;
        place(timeline, depth, id, flags & 0x01, matrix, cx, ratio, clip);
        return;
    }
    case kTagRemoveObject:
        // RemoveObject carries a character id before the depth. The id is read and ignored, and
        // both kinds then remove by depth.
        r.u16();
        [[fallthrough]];
    case kTagRemoveObject2: {
        const int depth = r.u16();
        if (r.ok())
            removeAt(timeline, depth);
        return;
    }
    default:
        return;
    }
}

void MovieStage::setCharacter(TimelineState &timeline, DisplayObject &object, std::uint16_t character)
{
    // Changing the character discards the old sprite's state and takes its nested objects off the
    // count.
    if (object.sprite) {
        spriteLeaves(*object.sprite);
        objectCount_ -= countObjects(*object.sprite);
        object.sprite.reset();
    }
    object.characterId = character;
    // stepTimeline skips sprites placed during the current step, so a new sprite shows its first
    // frame before it advances.
    object.placedAtStep = step_;
    const SpriteDef *sprite = dict_.sprite(character);
    // Sprites beyond kMaxNesting, or with no frames, get no timeline state.
    if (sprite && timeline.level + 1 < Limits::kMaxNesting && sprite->timeline.frameCount() > 0) {
        object.sprite = std::make_unique<TimelineState>();
        object.sprite->def = &sprite->timeline;
        object.sprite->level = timeline.level + 1;
        object.sprite->spriteId = character;
        object.sprite->instance = nextInstance_++;
        // The new sprite enters frame 0 and runs its actions at once, and a stop there is
        // reported.
        enterFrame(*object.sprite, 0);
        runFrameActions(*object.sprite);
        if (!object.sprite->playing)
            noteSound(*object.sprite, SpriteSoundEvent::Kind::Stopped);
    }
}

void MovieStage::place(TimelineState &timeline, int depth, std::optional<std::uint16_t> character, bool move,
                       const std::optional<QTransform> &matrix, const std::optional<ColorTransform> &cx,
                       std::optional<int> ratio, std::optional<int> clipDepth)
{
    auto it = timeline.objects.find(depth);
    DisplayObject *object = nullptr;
    // A new object is made when a character is given and either move is off or the depth is empty.
    // Otherwise an existing object is changed, and a move with a different character swaps the
    // character while keeping the other fields.
    if (character && (!move || it == timeline.objects.end())) {
        if (it != timeline.objects.end())
            removeAt(timeline, depth);
        // At the object limit, any old object at this depth is already gone and nothing replaces
        // it.
        if (objectCount_ >= Limits::kMaxObjects)
            return;
        object = &timeline.objects[depth];
        ++objectCount_;
        setCharacter(timeline, *object, *character);
    } else if (it != timeline.objects.end()) {
        object = &it->second;
        if (character && *character != object->characterId)
            setCharacter(timeline, *object, *character);
    } else {
        return;
    }
    // Only the fields the tag carried change; the rest keep their earlier values.
    if (matrix)
        object->matrix = *matrix;
    if (cx)
        object->colorTransform = *cx;
    if (ratio)
        object->ratio = *ratio;
    if (clipDepth)
        object->clipDepth = *clipDepth;
    ++revision_;
}

void MovieStage::stepTimeline(TimelineState &timeline, bool loop)
{
    const int count = timeline.def->frameCount();
    if (timeline.playing && count > 1) {
        int next = timeline.frame + 1;
        // At the last frame, a looping timeline returns to 0. Otherwise it stays, and nothing is
        // replayed.
        if (next >= count)
            next = loop ? 0 : timeline.frame;
        if (next != timeline.frame) {
            enterFrame(timeline, next);
            runFrameActions(timeline);
            if (!timeline.playing)
                noteSound(timeline, SpriteSoundEvent::Kind::Stopped);
        }
    }
    // Child sprites always loop, whatever the root's loop flag is.
    for (auto &[depth, object] : timeline.objects) {
        if (object.sprite && object.placedAtStep != step_)
            stepTimeline(*object.sprite, true);
    }
}

void MovieStage::step(bool loop)
{
    ++step_;
    workLeft_ = Limits::kMaxTagsPerStep;
    stepTimeline(root_, loop);
}

void MovieStage::gotoFrame(int frame)
{
    if (main_.frameCount() == 0)
        return;
    // A goto counts as a step of its own, with a fresh tag budget.
    ++step_;
    workLeft_ = Limits::kMaxTagsPerStep;
    enterFrame(root_, frame);
    runFrameActions(root_);
}

QImage MovieStage::renderImage(QSize size, const QColor &background) const
{
    // A size that cannot be allocated yields a null image, which is returned as it is.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(background);
    QPainter painter(&image);
    render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace trophalia::movie
