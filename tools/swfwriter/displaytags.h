#pragma once

#include "swfwriter/bitwriter.h"
#include "swfwriter/swfwriter.h"

#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

namespace trophalia::tools {

// One PlaceObject2: puts character `character` at `depth`, or (with `move`) changes what stands
// there. The matrix is in pixels.
struct Placement
{
    std::uint16_t depth = 1;
    std::optional<std::uint16_t> character;
    bool move = false;
    std::optional<QTransform> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<int> ratio; // 0..65535, morph shapes
    std::optional<QString> name;
    std::optional<std::uint16_t> clipDepth;
};

QByteArray placeObject2(const Placement &placement);
// PlaceObject (the first version): character, depth, matrix and an optional colour transform.
QByteArray placeObject(std::uint16_t character, std::uint16_t depth, const QTransform &matrix,
                       const std::optional<ColorTransform> &colorTransform = std::nullopt);
QByteArray removeObject(std::uint16_t character, std::uint16_t depth);
QByteArray removeObject2(std::uint16_t depth);
QByteArray frameLabel(const QString &label);

// Frame actions of DoAction.
struct Action
{
    enum class Kind { Stop, Play, GotoFrame, NextFrame, PrevFrame, GotoLabel, Raw };
    Kind kind = Kind::Stop;
    int frame = 0; // GotoFrame: 0-based
    QString label;
    QByteArray raw; // Raw: the whole action record

    static Action stop() { return make(Kind::Stop); }
    static Action play() { return make(Kind::Play); }
    static Action gotoFrame(int frame)
    {
        Action a = make(Kind::GotoFrame);
        a.frame = frame;
        return a;
    }
    static Action nextFrame() { return make(Kind::NextFrame); }
    static Action prevFrame() { return make(Kind::PrevFrame); }
    static Action gotoLabel(const QString &label)
    {
        Action a = make(Kind::GotoLabel);
        a.label = label;
        return a;
    }
    static Action rawRecord(const QByteArray &record)
    {
        Action a = make(Kind::Raw);
        a.raw = record;
        return a;
    }

private:
    static Action make(Kind kind)
    {
        Action a;
        a.kind = kind;
        return a;
    }
};
QByteArray doAction(const std::vector<Action> &actions);

// Tag codes of the display tags, for SwfWriter::tag and SpriteWriter::tag.
enum DisplayTag : std::uint16_t {
    kPlaceObject = 4,
    kRemoveObject = 5,
    kDoAction = 12,
    kPlaceObject2 = 26,
    kRemoveObject2 = 28,
    kFrameLabel = 43,
};

// Convenience writers for a timeline, the movie's or a sprite's.
void place(SwfWriter &writer, const Placement &placement);
void remove(SwfWriter &writer, std::uint16_t depth);
void actions(SwfWriter &writer, const std::vector<Action> &list);

// The timeline of a DefineSprite: control tags and frames.
class SpriteWriter
{
public:
    void tag(std::uint16_t code, QByteArrayView body);
    void place(const Placement &placement) { tag(kPlaceObject2, placeObject2(placement)); }
    void remove(std::uint16_t depth) { tag(kRemoveObject2, removeObject2(depth)); }
    void actions(const std::vector<Action> &list) { tag(kDoAction, doAction(list)); }
    void label(const QString &text) { tag(kFrameLabel, frameLabel(text)); }
    void showFrame(int count = 1);
    int frames() const { return frames_; }

    // The DefineSprite body with the id `id`; the frame count written is the frames shown
    // unless `declaredFrames` says otherwise.
    QByteArray defineSprite(std::uint16_t id, int declaredFrames = -1) const;
    void write(SwfWriter &writer, std::uint16_t id) const { writer.tag(39, defineSprite(id)); }

private:
    QByteArray body_;
    int frames_ = 0;
};

} // namespace trophalia::tools
