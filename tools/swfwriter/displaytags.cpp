/*
 * Builds the bodies of display-list and action tags with BitWriter and frames them as tags. The
 * free builders return bare bodies. place, remove and actions pass these to an SwfWriter under
 * their tag codes. SpriteWriter frames its tags into its own buffer, and defineSprite puts the id
 * and frame count in front and adds an end tag.
 */
#include "swfwriter/displaytags.h"

namespace trophalia::tools {
namespace {

// A body under 63 bytes gets the short header: a ShowFrame (code 1, empty body) becomes u16
// 0x0040. Otherwise the length bits hold 0x3F and a 32-bit length follows.
void tagInto(QByteArray &out, std::uint16_t code, QByteArrayView body)
{
    BitWriter w;
    if (body.size() < 0x3F) {
        w.u16((code << 6) | static_cast<int>(body.size()));
    } else {
        w.u16((code << 6) | 0x3F);
        w.u32(static_cast<std::uint32_t>(body.size()));
    }
    out += w.take();
    out.append(body.data(), body.size());
}

} // namespace

QByteArray placeObject2(const Placement &p)
{
    BitWriter out;
    // The flag byte tells which optional fields follow, and the fields must come in the same order
    // as below.
    out.u8((p.clipDepth ? 0x40 : 0) | (p.name ? 0x20 : 0) | (p.ratio ? 0x10 : 0) | (p.colorTransform ? 0x08 : 0) |
           (p.matrix ? 0x04 : 0) | (p.character ? 0x02 : 0) | (p.move ? 0x01 : 0));
    out.u16(p.depth);
    if (p.character)
        out.u16(*p.character);
    if (p.matrix)
        out.matrix(*p.matrix);
    if (p.colorTransform)
        out.cxform(*p.colorTransform, true);
    if (p.ratio)
        out.u16(*p.ratio);
    if (p.name)
        out.string(*p.name);
    if (p.clipDepth)
        out.u16(*p.clipDepth);
    return out.take();
}

QByteArray placeObject(std::uint16_t character, std::uint16_t depth, const QTransform &matrix,
                       const std::optional<ColorTransform> &colorTransform)
{
    BitWriter out;
    out.u16(character);
    out.u16(depth);
    out.matrix(matrix);
    if (colorTransform)
        out.cxform(*colorTransform, false);
    return out.take();
}

QByteArray removeObject(std::uint16_t character, std::uint16_t depth)
{
    BitWriter out;
    out.u16(character);
    out.u16(depth);
    return out.take();
}

QByteArray removeObject2(std::uint16_t depth)
{
    BitWriter out;
    out.u16(depth);
    return out.take();
}

QByteArray frameLabel(const QString &label)
{
    BitWriter out;
    out.string(label);
    return out.take();
}

// Actions at 0x80 and above carry a u16 length of their data. GotoLabel's length is its UTF-8 byte
// count plus the terminator that string() adds. The list ends with a 0 byte.
QByteArray doAction(const std::vector<Action> &actions)
{
    BitWriter out;
    for (const Action &a : actions) {
        switch (a.kind) {
        case Action::Kind::Stop:
            out.u8(0x07);
            break;
        case Action::Kind::Play:
            out.u8(0x06);
            break;
        case Action::Kind::NextFrame:
            out.u8(0x04);
            break;
        case Action::Kind::PrevFrame:
            out.u8(0x05);
            break;
        case Action::Kind::GotoFrame:
            out.u8(0x81);
            out.u16(2);
            out.u16(a.frame);
            break;
        case Action::Kind::GotoLabel: {
            const QByteArray text = a.label.toUtf8();
            out.u8(0x8C);
            out.u16(static_cast<int>(text.size()) + 1);
            out.string(a.label);
            break;
        }
        case Action::Kind::Raw:
            out.bytes(a.raw);
            break;
        }
    }
    out.u8(0);
    return out.take();
}

void place(SwfWriter &writer, const Placement &placement)
{
    writer.tag(kPlaceObject2, placeObject2(placement));
}

void remove(SwfWriter &writer, std::uint16_t depth)
{
    writer.tag(kRemoveObject2, removeObject2(depth));
}

void actions(SwfWriter &writer, const std::vector<Action> &list)
{
    writer.tag(kDoAction, doAction(list));
}

void SpriteWriter::tag(std::uint16_t code, QByteArrayView body)
{
    tagInto(body_, code, body);
}

void SpriteWriter::showFrame(int count)
{
    for (int i = 0; i < count; ++i) {
        tag(1, {});
        ++frames_;
    }
}

QByteArray SpriteWriter::defineSprite(std::uint16_t id, int declaredFrames) const
{
    BitWriter out;
    out.u16(id);
    // A negative declaredFrames means the number of frames shown so far is used.
    out.u16(declaredFrames >= 0 ? declaredFrames : frames_);
    QByteArray body = out.take() + body_;
    // Adds an end tag after the sprite's own tags: code 0 with an empty body, which is two zero
    // bytes.
    tagInto(body, 0, {});
    return body;
}

} // namespace trophalia::tools
