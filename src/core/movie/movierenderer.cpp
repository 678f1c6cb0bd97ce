// Drawing a movie's display list with QPainter.
#include "core/movie/moviestage.h"
#include "core/movie/video/videoplayback.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace trophalia::movie {
namespace {

// Draws one frame's display list through a QPainter. Every shape, morph, glyph and recoloured
// image is charged against the single budget workLeft_, which a new Renderer starts at
// Limits::kMaxDrawWork.
class Renderer
{
public:
    Renderer(QPainter &painter, const Dictionary &dict, video::VideoPlayback &videos, const QByteArray &body)
        : p_(painter), dict_(dict), videos_(videos), body_(body)
    {
    }

    void drawTimeline(const TimelineState &timeline, const QTransform &m, const ColorTransform &cx)
    {
        // A mask that stays active through depth `until`, with the area it clips to in device
        // coordinates.
        struct Clip
        {
            int until;
            QPainterPath path;
        };
        std::vector<Clip> clips;
        for (const auto &[depth, object] : timeline.objects) {
            // A mask drops out once the walk passes its clipDepth. A mask at depth 2 with
            // clipDepth 5 clips the objects at depths 3 to 5 and is removed on reaching depth 6.
            std::erase_if(clips, [d = depth](const Clip &c) { return c.until < d; });
            const QTransform om = object.matrix * m;
            if (object.clipDepth > 0) {
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                // The mask's outline is collected already mapped to the device, because it is
                // applied later with the world transform reset.
                collectOutline(object, om, path, 0);
                clips.push_back({object.clipDepth, path});
                continue;
            }
            const ColorTransform ocx = cx.after(object.colorTransform);
            // With both alpha terms at or below zero nothing shows, so the object is skipped and
            // spends none of the budget.
            if (ocx.mul[3] <= 0 && ocx.add[3] <= 0)
                continue; // fully transparent
            if (clips.empty()) {
                drawObject(object, om, ocx);
                continue;
            }
            p_.save();
            // The identity world transform lets the device-space clip paths apply as they are.
            // Each path is intersected, so nested masks narrow the area.
            p_.setWorldTransform(QTransform());
            for (const Clip &c : clips)
                p_.setClipPath(c.path, Qt::IntersectClip);
            drawObject(object, om, ocx);
            p_.restore();
        }
    }

private:
    // Charges `work` to the frame's budget; false once it is spent, so a hostile movie that
    // shows one huge shape thousands of times still draws in bounded time.
    bool spend(qint64 work)
    {
        workLeft_ -= work;
        // A call that overdraws still subtracts, so one costly item can use up the budget for the
        // rest of the frame.
        return workLeft_ >= 0;
    }

    static qint64 shapeWork(const ShapeDef &shape)
    {
        qint64 n = 0;
        for (const ShapePart &part : shape.parts)
            n += part.path.elementCount();
        // The cost is the path elements of all parts plus one, so even an empty shape costs a
        // unit.
        return n + 1;
    }

    void drawObject(const DisplayObject &object, const QTransform &m, const ColorTransform &cx)
    {
        if (object.sprite) {
            // A sprite spends nothing itself. Its children are drawn under the object's combined
            // matrix and colour transform, and each child pays its own cost.
            drawTimeline(*object.sprite, m, cx);
        } else if (const ShapeDef *shape = dict_.shape(object.characterId)) {
            if (spend(shapeWork(*shape)))
                drawShape(*shape, m, cx);
        } else if (const MorphDef *morph = dict_.morph(object.characterId)) {
            // A morph is charged four units per start edge plus one before it is blended. ratio
            // runs over 0 to 65535, so 32767 blends about halfway.
            if (spend(static_cast<qint64>(morph->startEdges.size()) * 4 + 1))
                drawShape(morph->at(object.ratio / 65535.0), m, cx);
        } else if (const TextDef *text = dict_.text(object.characterId)) {
            // Text spends per glyph inside drawText rather than here.
            drawText(*text, m, cx);
        } else if (const VideoDef *video = dict_.video(object.characterId)) {
            drawVideo(object.characterId, *video, object.ratio, m, cx);
        }
    }

    // A video frame fills the stream's rectangle, scaled like any character.
    void drawVideo(std::uint16_t id, const VideoDef &video, int number, const QTransform &m, const ColorTransform &cx)
    {
        // The playback gets the frame number from object.ratio together with workLeft_.
        const QImage &frame = videos_.frame(id, video, body_, number, workLeft_);
        if (frame.isNull())
            return;
        // A stream without a declared size uses the decoded frame's pixel size.
        const QSizeF size = video.size.isEmpty() ? QSizeF(frame.size()) : QSizeF(video.size);
        p_.save();
        p_.setWorldTransform(m);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, video.smoothing);
        // The size is multiplied by 20 into the units the display list uses: a 320 by 240 stream
        // covers 6400 by 4800.
        p_.drawImage(QRectF(QPointF(0, 0), size * 20.0), transformed(frame, cx));
        p_.restore();
    }

    static QGradient::Spread spread(int mode)
    {
        // Spread mode 1 reflects, 2 repeats, and any other value pads.
        return mode == 1 ? QGradient::ReflectSpread : mode == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
    }

    QBrush brush(const FillStyle &fill, const ColorTransform &cx)
    {
        // A gradient without stops is drawn as a solid of fill.color.
        if (fill.type == FillStyle::Type::Solid || fill.stops.isEmpty())
            return QBrush(cx.apply(fill.color));
        // A singular gradient matrix cannot place the gradient, so the last stop's colour is used
        // as a plain fill.
        if (!fill.matrix.isInvertible())
            return QBrush(cx.apply(fill.stops.last().second));
        QGradientStops stops = fill.stops;
        for (auto &stop : stops)
            stop.second = cx.apply(stop.second);
        // Gradients are laid out over -16384 to 16384, and fill.matrix maps that span onto the
        // shape. The radial focal point lies at focal times the radius along x, so focal 0.5 sits
        // at 8192.
        QGradient gradient = fill.type == FillStyle::Type::Linear
                                 ? static_cast<QGradient>(QLinearGradient(-16384, 0, 16384, 0))
                                 : static_cast<QGradient>(QRadialGradient(QPointF(0, 0), 16384,
                                                                          QPointF(fill.focal * 16384, 0)));
        gradient.setStops(stops);
        gradient.setSpread(spread(fill.spread));
        QBrush b(gradient);
        b.setTransform(fill.matrix);
        return b;
    }

    QImage bitmapImage(const BitmapDef &bitmap, const ColorTransform &cx) { return transformed(bitmap.image, cx); }

    QImage transformed(const QImage &source, const ColorTransform &cx)
    {
        // An identity transform, or an image the budget cannot cover, returns the source
        // unchanged. The cost is one unit per sixteen pixels, so a 256 by 256 image costs 4096.
        if (cx.isIdentity() || !spend(static_cast<qint64>(source.width()) * source.height() / 16))
            return source;
        // copy() gives a separate image, so the dictionary's bitmap keeps its colours while each
        // pixel is recoloured.
        QImage image = source.copy();
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = cx.applyPremultiplied(line[x]);
        }
        return image;
    }

    void drawShape(const ShapeDef &shape, const QTransform &m, const ColorTransform &cx)
    {
        // The square root of the determinant's magnitude is the transform's average scale: a
        // uniform scale of 0.25 gives 0.0625, whose root is 0.25.
        const double scale = std::sqrt(std::abs(m.determinant()));
        for (const ShapePart &part : shape.parts) {
            p_.setWorldTransform(m);
            if (part.line) {
                // A part whose style index is out of range is skipped rather than drawn with a
                // default.
                if (part.style < 0 || part.style >= static_cast<int>(shape.lines.size()))
                    continue;
                const LineStyle &line = shape.lines[static_cast<std::size_t>(part.style)];
                QPen pen(line.hasFill ? brush(line.fill, cx) : QBrush(cx.apply(line.color)), line.width);
                // For example, width 10 under a scale of 0.05 comes to 0.5 device pixels, so the
                // pen becomes a one-pixel cosmetic pen.
                if (line.width * scale < 1.0) {
                    pen.setWidthF(1.0); // hairlines stay visible at any scale
                    pen.setCosmetic(true);
                }
                pen.setCapStyle(line.cap);
                pen.setJoinStyle(line.join);
                pen.setMiterLimit(line.miter);
                p_.setPen(pen);
                p_.setBrush(Qt::NoBrush);
                p_.drawPath(part.path);
                continue;
            }
            if (part.style < 0 || part.style >= static_cast<int>(shape.fills.size()))
                continue;
            const FillStyle &fill = shape.fills[static_cast<std::size_t>(part.style)];
            p_.setPen(Qt::NoPen);
            if (fill.type != FillStyle::Type::Bitmap) {
                p_.setBrush(brush(fill, cx));
                p_.drawPath(part.path);
                continue;
            }
            const BitmapDef *bitmap = dict_.bitmap(fill.bitmapId);
            // A missing bitmap or a singular matrix leaves the part undrawn.
            if (!bitmap || !fill.matrix.isInvertible())
                continue;
            const QImage image = bitmapImage(*bitmap, cx);
            p_.setRenderHint(QPainter::SmoothPixmapTransform, fill.smooth);
            // A repeating fill tiles the image as a brush. Otherwise the image is drawn once,
            // placed by fill.matrix and clipped to the part.
            if (fill.repeat) {
                QBrush b(image);
                b.setTransform(fill.matrix);
                p_.setBrush(b);
                p_.drawPath(part.path);
            } else {
                p_.save();
                p_.setClipPath(part.path, Qt::IntersectClip);
                p_.setWorldTransform(fill.matrix * m);
                p_.drawImage(QPointF(0, 0), image);
                p_.restore();
            }
        }
    }

    void drawText(const TextDef &text, const QTransform &m, const ColorTransform &cx)
    {
        const QTransform tm = text.matrix * m;
        p_.setPen(Qt::NoPen);
        for (const TextRun &run : text.runs) {
            const FontDef *font = dict_.font(run.fontId);
            if (!font)
                continue;
            p_.setBrush(cx.apply(run.color));
            // Glyph outlines are in font em units, so height 240 in an em of 1024 scales them by
            // about 0.234.
            const double scale = run.height / font->emSize;
            for (const TextGlyph &g : run.glyphs) {
                if (g.index < 0 || g.index >= static_cast<int>(font->glyphs.size()))
                    continue;
                // Unlike shapes, running out of budget here ends the whole text object, not just
                // this glyph.
                if (!spend(font->glyphs[static_cast<std::size_t>(g.index)].elementCount() + 1))
                    return;
                p_.setWorldTransform(QTransform(scale, 0, 0, scale, g.pos.x(), g.pos.y()) * tm);
                p_.drawPath(font->glyphs[static_cast<std::size_t>(g.index)]);
            }
        }
    }

    // The area an object covers, in device coordinates, for use as a clip.
    void collectOutline(const DisplayObject &object, const QTransform &m, QPainterPath &out, int level)
    {
        auto addShape = [&](const ShapeDef &shape) {
            if (!spend(shapeWork(shape)))
                return;
            for (const ShapePart &part : shape.parts)
                if (!part.line)
                    out.addPath(m.map(part.path));
        };
        if (object.sprite) {
            // Past Limits::kMaxNesting levels the outline walk stops, which bounds its depth.
            if (level >= Limits::kMaxNesting)
                return;
            for (const auto &[depth, child] : object.sprite->objects)
                if (child.clipDepth == 0)
                    collectOutline(child, child.matrix * m, out, level + 1);
        } else if (const ShapeDef *shape = dict_.shape(object.characterId)) {
            addShape(*shape);
        } else if (const MorphDef *morph = dict_.morph(object.characterId)) {
            if (spend(static_cast<qint64>(morph->startEdges.size()) * 4 + 1))
                addShape(morph->at(object.ratio / 65535.0));
        } else if (const VideoDef *video = dict_.video(object.characterId)) {
            // A video contributes its declared rectangle, scaled by 20 as in drawVideo, without
            // decoding a frame.
            QPainterPath rect;
            rect.addRect(QRectF(QPointF(0, 0), QSizeF(video->size) * 20.0));
            out.addPath(m.map(rect));
        } else if (const TextDef *text = dict_.text(object.characterId)) {
            const QTransform tm = text->matrix * m;
            for (const TextRun &run : text->runs) {
                const FontDef *font = dict_.font(run.fontId);
                if (!font)
                    continue;
                const double scale = run.height / font->emSize;
                for (const TextGlyph &g : run.glyphs)
                    if (g.index >= 0 && g.index < static_cast<int>(font->glyphs.size()) &&
                        spend(font->glyphs[static_cast<std::size_t>(g.index)].elementCount() + 1))
                        out.addPath((QTransform(scale, 0, 0, scale, g.pos.x(), g.pos.y()) * tm)
                                        .map(font->glyphs[static_cast<std::size_t>(g.index)]));
            }
        }
    }

    QPainter &p_;
    const Dictionary &dict_;
    video::VideoPlayback &videos_;
    const QByteArray &body_;
    // One budget per Renderer, shared by drawing and by collecting mask outlines.
    qint64 workLeft_ = Limits::kMaxDrawWork;
};

} // namespace

void MovieStage::render(QPainter &painter, const QRectF &target) const
{
    // An empty frame rectangle or target draws nothing, which also keeps the scale below from
    // dividing by zero.
    if (frameRect_.width() <= 0 || frameRect_.height() <= 0 || target.isEmpty())
        return;
    // The smaller ratio fits the whole frame inside the target: a 550 by 400 frame in an 1100 by
    // 600 target gets min(2, 1.5), so 1.5.
    const double scale = std::min(target.width() / frameRect_.width(), target.height() / frameRect_.height());
    QTransform base;
    // Read from the frame outward, these steps move the frame's centre to the origin, scale it,
    // then move it to the target's centre.
    base.translate(target.center().x(), target.center().y());
    base.scale(scale, scale);
    base.translate(-frameRect_.center().x(), -frameRect_.center().y());
    // save and restore return the caller's render hints and transform unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A new Renderer on each call gives each frame a full work budget. The root timeline starts
    // from the identity colour transform.
    Renderer(painter, dict_, *videos_, body_).drawTimeline(root_, base, ColorTransform{});
    painter.restore();
}

} // namespace trophalia::movie
