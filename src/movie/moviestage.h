#pragma once

#include "movie/colortransform.h"
#include "movie/moviecharacters.h"
#include "movie/moviedata.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace trophalia::movie {

namespace video {
class VideoPlayback;
}
class ShapeCache;

struct TimelineState;

// A character placed at a depth of a timeline.
struct DisplayObject
{
    std::uint16_t characterId = 0;
    QTransform matrix; // to the parent's space, translation in twips
    ColorTransform colorTransform;
    int ratio = 0;     // morph shapes: 0..65535
    int clipDepth = 0; // a clip layer masks the depths above it up to this one
    std::unique_ptr<TimelineState> sprite;
    quint64 placedAtStep = 0;
};

// The playing state of one timeline: the movie's own or a sprite's.
struct TimelineState
{
    const TimelineDef *def = nullptr;
    int frame = -1;
    bool playing = true;
    int level = 0; // how deep among sprites
    std::uint16_t spriteId = 0;
    quint64 instance = 0; // tells sprites on stage apart, for their sound
    std::map<int, DisplayObject> objects;
};

// What a sprite with sound did, for the sound to follow.
struct SpriteSoundEvent
{
    enum class Kind { Entered, Stopped, Removed };
    Kind kind = Kind::Entered;
    quint64 instance = 0;
    std::uint16_t spriteId = 0;
    int frame = 0;
};

// A movie on stage: its characters, its display list and every timeline's position. The owner
// decides when a frame's time has passed and calls step(); frame actions (stop, play, go to)
// run as their frames are entered.
class MovieStage
{
public:
    explicit MovieStage(const MovieData &movie);
    ~MovieStage();
    MovieStage(const MovieStage &) = delete;
    MovieStage &operator=(const MovieStage &) = delete;

    int frame() const { return root_.frame; }
    int frameCount() const { return main_.frameCount(); }
    // False once a frame action of the main timeline stopped it.
    bool isPlaying() const { return root_.playing; }
    void setPlaying(bool on) { root_.playing = on; }

    // True when no timeline would move on a step: the main timeline was stopped by its actions
    // and no sprite plays more than one frame.
    bool isStill() const;

    // One frame's time: the main timeline (when playing) and every sprite move on one frame.
    // The main timeline goes from its last frame back to the first only when `loop`.
    void step(bool loop);
    // Jumps the main timeline to `frame` and runs that frame's actions.
    void gotoFrame(int frame);

    // Grows whenever the picture may have changed.
    quint64 revision() const { return revision_; }
    // The main timeline's frames entered since the last call, in order.
    std::vector<int> takeEnteredFrames();
    // What sprites with sound did since the last call, in order (at most kMaxSoundEvents are
    // kept between calls).
    std::vector<SpriteSoundEvent> takeSpriteSoundEvents();
    static constexpr std::size_t kMaxSoundEvents = 4096;

    QRectF frameRectTwips() const { return frameRect_; }
    std::optional<QColor> backgroundColor() const { return background_; }
    const Dictionary &dictionary() const { return dict_; }
    int objectCount() const { return objectCount_; }

    // Draws the current frame into `target` (device coordinates of `painter`), scaled with its
    // aspect kept and centred. Only the movie's objects: the caller paints the background.
    void render(QPainter &painter, const QRectF &target) const;
    // The current frame as a picture of `size` on `background`.
    QImage renderImage(QSize size, const QColor &background) const;

private:
    void enterFrame(TimelineState &timeline, int frame);
    void runFrameActions(TimelineState &timeline);
    void applyTag(TimelineState &timeline, const Tag &tag);
    void place(TimelineState &timeline, int depth, std::optional<std::uint16_t> character, bool move,
               const std::optional<QTransform> &matrix, const std::optional<ColorTransform> &cx,
               std::optional<int> ratio, std::optional<int> clipDepth);
    void setCharacter(TimelineState &timeline, DisplayObject &object, std::uint16_t character);
    void removeAt(TimelineState &timeline, int depth);
    void clearTimeline(TimelineState &timeline);
    void stepTimeline(TimelineState &timeline, bool loop);
    void noteSound(const TimelineState &timeline, SpriteSoundEvent::Kind kind);
    void forgetSounds(const TimelineState &timeline);
    // A sprite leaves the stage: its sound and those of the sprites inside it.
    void spriteLeaves(const TimelineState &sprite);
    static int countObjects(const TimelineState &timeline);
    static bool anyMoving(const TimelineState &timeline);

    QByteArray body_;
    Dictionary dict_;
    TimelineDef main_;
    TimelineState root_;
    QRectF frameRect_;
    std::optional<QColor> background_;
    quint64 revision_ = 0;
    quint64 step_ = 0;
    int objectCount_ = 0;
    int workLeft_ = Limits::kMaxTagsPerStep; // tags and actions this step may still run
    std::vector<int> entered_;
    std::vector<SpriteSoundEvent> soundEvents_;
    std::unique_ptr<video::VideoPlayback> videos_; // decoded as frames are drawn
    std::unique_ptr<ShapeCache> shapes_;           // pictures of shapes that only move
    quint64 nextInstance_ = 1;
};

} // namespace trophalia::movie
