// Drawing a movie's display list with QPainter.
#include "movie/moviestage.h"
#include "movie/shapecache.h"
#include "movie/video/videoplayback.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace trophalia::movie {
namespace {

class Renderer
{
public:
    Renderer(QPainter &painter, const Dictionary &dict, video::VideoPlayback &videos, ShapeCache *shapes,
             const QByteArray &body)
        : p_(painter), dict_(dict), videos_(videos), shapes_(shapes), body_(body)
    {
    }

    void drawTimeline(const TimelineState &timeline, const QTransform &m, const ColorTransform &cx)
    {
        struct Clip
        {
            int until;
            QPainterPath path;
        };
        std::vector<Clip> clips;
        for (const auto &[depth, object] : timeline.objects) {
            std::erase_if(clips, [d = depth](const Clip &c) { return c.until < d; });
            const QTransform om = object.matrix * m;
            if (object.clipDepth > 0) {
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                collectOutline(object, om, path, 0);
                clips.push_back({object.clipDepth, path});
                continue;
            }
            const ColorTransform ocx = cx.after(object.colorTransform);
            if (ocx.mul[3] <= 0 && ocx.add[3] <= 0)
                continue; // fully transparent
            if (clips.empty()) {
                drawObject(object, om, ocx);
                continue;
            }
            p_.save();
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
        return workLeft_ >= 0;
    }

    static qint64 shapeWork(const ShapeDef &shape)
    {
        qint64 n = 0;
        for (const ShapePart &part : shape.parts)
            n += part.path.elementCount();
        return n + 1;
    }

    void drawObject(const DisplayObject &object, const QTransform &m, const ColorTransform &cx)
    {
        if (object.sprite) {
            drawTimeline(*object.sprite, m, cx);
        } else if (const ShapeDef *shape = dict_.shape(object.characterId)) {
            drawCachedShape(object.characterId, *shape, m, cx);
        } else if (const MorphDef *morph = dict_.morph(object.characterId)) {
            if (spend(static_cast<qint64>(morph->startEdges.size()) * 4 + 1))
                drawShape(p_, morph->at(object.ratio / 65535.0), m, cx);
        } else if (const TextDef *text = dict_.text(object.characterId)) {
            drawText(*text, m, cx);
        } else if (const VideoDef *video = dict_.video(object.characterId)) {
            drawVideo(object.characterId, *video, object.ratio, m, cx);
        }
    }

    // A shape that was drawn the same way before is copied from its picture.
    void drawCachedShape(std::uint16_t id, const ShapeDef &shape, const QTransform &m, const ColorTransform &cx)
    {
        const double scale = std::sqrt(std::abs(m.determinant()));
        double pad = 2;
        for (const LineStyle &line : shape.lines)
            pad = std::max(pad, line.width * scale / 2 + 2);
        const QRectF device = m.mapRect(shape.area).adjusted(-pad, -pad, pad, pad);
        if (!shapes_ || !device.isValid() || device.width() > ShapeCache::kMaxSide
            || device.height() > ShapeCache::kMaxSide) {
            if (spend(shapeWork(shape)))
                drawShape(p_, shape, m, cx);
            return;
        }
        const ShapeCache::Key key = ShapeCache::keyOf(id, m, cx);
        ShapeCache::Entry &entry = shapes_->use(key);
        if (entry.uses < 2) {
            if (spend(shapeWork(shape)))
                drawShape(p_, shape, m, cx);
            return;
        }
        const QPointF whole(std::floor(m.dx()), std::floor(m.dy()));
        QImage picture = entry.picture;
        QPoint offset = entry.offset;
        if (picture.isNull()) {
            if (!spend(shapeWork(shape)))
                return;
            // Drawn at the middle of the key's half of a pixel, whole pixels around it.
            const QPointF phase((key.phaseX + 0.5) / 2, (key.phaseY + 0.5) / 2);
            const QRectF local = device.translated(-m.dx() + phase.x(), -m.dy() + phase.y());
            offset = QPoint(int(std::floor(local.left())), int(std::floor(local.top())));
            const QSize size(int(std::ceil(local.right())) - offset.x(), int(std::ceil(local.bottom())) - offset.y());
            picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
            if (picture.isNull())
                return;
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            drawShape(painter, shape,
                      QTransform(m.m11(), m.m12(), m.m21(), m.m22(), phase.x() - offset.x(), phase.y() - offset.y()), cx);
            painter.end();
            entry.picture = picture;
            entry.offset = offset;
            shapes_->account(entry); // may let the entry go: the local copy serves this drawing
        } else if (!spend(1)) {
            return;
        }
        p_.save();
        p_.setWorldTransform(QTransform());
        p_.drawImage(QPointF(whole.x() + offset.x(), whole.y() + offset.y()), picture);
        p_.restore();
    }

    // A video frame fills the stream's rectangle, scaled like any character.
    void drawVideo(std::uint16_t id, const VideoDef &video, int number, const QTransform &m, const ColorTransform &cx)
    {
        const QImage &frame = videos_.frame(id, video, body_, number, workLeft_);
        if (frame.isNull())
            return;
        const QSizeF size = video.size.isEmpty() ? QSizeF(frame.size()) : QSizeF(video.size);
        p_.save();
        p_.setWorldTransform(m);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, video.smoothing);
        p_.drawImage(QRectF(QPointF(0, 0), size * 20.0), transformed(frame, cx));
        p_.restore();
    }

    static QGradient::Spread spread(int mode)
    {
        return mode == 1 ? QGradient::ReflectSpread : mode == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
    }

    QBrush brush(const FillStyle &fill, const ColorTransform &cx)
    {
        if (fill.type == FillStyle::Type::Solid || fill.stops.isEmpty())
            return QBrush(cx.apply(fill.color));
        if (!fill.matrix.isInvertible())
            return QBrush(cx.apply(fill.stops.last().second));
        QGradientStops stops = fill.stops;
        for (auto &stop : stops)
            stop.second = cx.apply(stop.second);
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
        if (cx.isIdentity() || !spend(static_cast<qint64>(source.width()) * source.height() / 16))
            return source;
        QImage image = source.copy();
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = cx.applyPremultiplied(line[x]);
        }
        return image;
    }

    void drawShape(QPainter &p, const ShapeDef &shape, const QTransform &m, const ColorTransform &cx)
    {
        const double scale = std::sqrt(std::abs(m.determinant()));
        for (const ShapePart &part : shape.parts) {
            p.setWorldTransform(m);
            if (part.line) {
                if (part.style < 0 || part.style >= static_cast<int>(shape.lines.size()))
                    continue;
                const LineStyle &line = shape.lines[static_cast<std::size_t>(part.style)];
                QPen pen(line.hasFill ? brush(line.fill, cx) : QBrush(cx.apply(line.color)), line.width);
                if (line.width * scale < 1.0) {
                    pen.setWidthF(1.0); // hairlines stay visible at any scale
                    pen.setCosmetic(true);
                }
                pen.setCapStyle(line.cap);
                pen.setJoinStyle(line.join);
                pen.setMiterLimit(line.miter);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawPath(part.path);
                continue;
            }
            if (part.style < 0 || part.style >= static_cast<int>(shape.fills.size()))
                continue;
            const FillStyle &fill = shape.fills[static_cast<std::size_t>(part.style)];
            p.setPen(Qt::NoPen);
            if (fill.type != FillStyle::Type::Bitmap) {
                p.setBrush(brush(fill, cx));
                p.drawPath(part.path);
                continue;
            }
            const BitmapDef *bitmap = dict_.bitmap(fill.bitmapId);
            if (!bitmap || !fill.matrix.isInvertible())
                continue;
            const QImage image = bitmapImage(*bitmap, cx);
            p.setRenderHint(QPainter::SmoothPixmapTransform, fill.smooth);
            if (fill.repeat) {
                QBrush b(image);
                b.setTransform(fill.matrix);
                p.setBrush(b);
                p.drawPath(part.path);
            } else {
                p.save();
                p.setClipPath(part.path, Qt::IntersectClip);
                p.setWorldTransform(fill.matrix * m);
                p.drawImage(QPointF(0, 0), image);
                p.restore();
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
            const double scale = run.height / font->emSize;
            for (const TextGlyph &g : run.glyphs) {
                if (g.index < 0 || g.index >= static_cast<int>(font->glyphs.size()))
                    continue;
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
    ShapeCache *shapes_;
    const QByteArray &body_;
    qint64 workLeft_ = Limits::kMaxDrawWork;
};

} // namespace

void MovieStage::render(QPainter &painter, const QRectF &target) const
{
    if (frameRect_.width() <= 0 || frameRect_.height() <= 0 || target.isEmpty())
        return;
    const double scale = std::min(target.width() / frameRect_.width(), target.height() / frameRect_.height());
    QTransform base;
    base.translate(target.center().x(), target.center().y());
    base.scale(scale, scale);
    base.translate(-frameRect_.center().x(), -frameRect_.center().y());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Pictures of shapes are kept only for drawings on plain pictures: another device (a
    // printer, a scaled widget) draws everything afresh.
    ShapeCache *shapes = painter.device() && painter.device()->devType() == QInternal::Image ? shapes_.get() : nullptr;
    Renderer(painter, dict_, *videos_, shapes, body_).drawTimeline(root_, base, ColorTransform{});
    painter.restore();
}

} // namespace trophalia::movie
