// Drawing a movie's display list with QPainter.
#include "movie/clipoutline.h"
#include "movie/drawbudget.h"
#include "movie/moviestage.h"
#include "movie/shapecache.h"
#include "movie/shapepainter.h"
#include "movie/video/videoplayback.h"

#include <algorithm>

namespace trophalia::movie {
namespace {

// Walks the timelines in depth order, under their clip layers, and draws each object by the kind
// of its character (sprite, shape, morph shape, text, video), all of it charged to one budget.
class DisplayListRenderer
{
public:
    // budget_ is declared before shapes_ and clips_, so it is constructed before they are given
    // it. The cache pointer is null when render draws onto anything but an image.
    DisplayListRenderer(QPainter &painter, const Dictionary &dict, video::VideoPlayback &videos, ShapeCache *shapes,
                        const QByteArray &body)
        : p_(painter), dict_(dict), videos_(videos), body_(body), shapes_(dict, budget_, shapes), clips_(dict, budget_)
    {
    }

    // Objects come in depth order. A clip layer at depth d with clipDepth c masks each later
    // object whose depth is at most c.
    void drawTimeline(const TimelineState &timeline, const QTransform &m, const ColorTransform &cx)
    {
        struct Clip
        {
            int until;
            QPainterPath path;
        };
        std::vector<Clip> clips;
        for (const auto &[depth, object] : timeline.objects) {
            // Drops clips whose range ended below this depth. A clip with until 10 still masks
            // depth 10 but not 11.
            std::erase_if(clips, [d = depth](const Clip &c) { return c.until < d; });
            const QTransform om = object.matrix * m;
            if (object.clipDepth > 0) {
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                // The clip layer's outline is built under the same combined transform, and the
                // layer itself is not drawn.
                clips_.add(object, om, path);
                clips.push_back({object.clipDepth, path});
                continue;
            }
            const ColorTransform ocx = cx.after(object.colorTransform);
            // When both the alpha multiplier and the alpha offset are zero or less, no pixel can
            // come out visible.
            if (ocx.mul[3] <= 0 && ocx.add[3] <= 0)
                continue; // fully transparent
            if (clips.empty()) {
                drawObject(object, om, ocx);
                continue;
            }
            p_.save();
            // The clip paths already carry the full object transform, so they are set with an
            // identity world transform. restore brings back the previous transform and clip.
            p_.setWorldTransform(QTransform());
            for (const Clip &c : clips)
                p_.setClipPath(c.path, Qt::IntersectClip);
            drawObject(object, om, ocx);
            p_.restore();
        }
    }

private:
    void drawObject(const DisplayObject &object, const QTransform &m, const ColorTransform &cx)
    {
        // A sprite's children are drawn with its transform and color transform as their parent's.
        if (object.sprite) {
            drawTimeline(*object.sprite, m, cx);
        } else if (const ShapeDef *shape = dict_.shape(object.characterId)) {
            shapes_.paintOrCopy(p_, object.characterId, *shape, m, cx);
        } else if (const MorphDef *morph = dict_.morph(object.characterId)) {
            // A morph costs four units per start edge plus one and is skipped when the budget
            // cannot pay. The ratio is scaled from 0..65535 to 0..1 before the morph is asked for
            // its shape.
            if (budget_.spend(static_cast<qint64>(morph->startEdges.size()) * 4 + 1))
                shapes_.paint(p_, morph->at(object.ratio / 65535.0), m, cx);
        } else if (const TextDef *text = dict_.text(object.characterId)) {
            drawText(*text, m, cx);
        } else if (const VideoDef *video = dict_.video(object.characterId)) {
            drawVideo(object.characterId, *video, object.ratio, m, cx);
        }
    }

    void drawText(const TextDef &text, const QTransform &m, const ColorTransform &cx)
    {
        const QTransform tm = text.matrix * m;
        // Glyphs are only filled; no outline is drawn.
        p_.setPen(Qt::NoPen);
        for (const TextRun &run : text.runs) {
            const FontDef *font = dict_.font(run.fontId);
            if (!font)
                continue;
            p_.setBrush(cx.apply(run.color));
            // Glyph outlines are in the font's em units. For example, a 240-twip run in a
            // 1024-unit font scales by 0.234375.
            const double scale = run.height / font->emSize;
            for (const TextGlyph &g : run.glyphs) {
                // Glyph indices outside the font are skipped.
                if (g.index < 0 || g.index >= static_cast<int>(font->glyphs.size()))
                    continue;
                // Running out of budget ends the whole text, not just this run.
                if (!budget_.spend(font->glyphs[static_cast<std::size_t>(g.index)].elementCount() + 1))
                    return;
                // Each glyph is scaled, moved to its position, and then put through the text's and
                // the object's transforms.
                p_.setWorldTransform(QTransform(scale, 0, 0, scale, g.pos.x(), g.pos.y()) * tm);
                p_.drawPath(font->glyphs[static_cast<std::size_t>(g.index)]);
            }
        }
    }

    // A video frame fills the stream's rectangle, scaled like any character.
    void drawVideo(std::uint16_t id, const VideoDef &video, int number, const QTransform &m, const ColorTransform &cx)
    {
        // The object's ratio serves as the frame number, and the decoder is given whatever is left
        // of the budget.
        const QImage &frame = videos_.frame(id, video, body_, number, budget_.left());
        if (frame.isNull())
            return;
        // Without a declared size, the decoded frame's pixel size is used. Pixels are multiplied
        // by 20 to get twips.
        const QSizeF size = video.size.isEmpty() ? QSizeF(frame.size()) : QSizeF(video.size);
        p_.save();
        p_.setWorldTransform(m);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, video.smoothing);
        // The color transform is applied to the image and charged to the same budget.
        p_.drawImage(QRectF(QPointF(0, 0), size * 20.0), colorTransformed(frame, cx, budget_));
        p_.restore();
    }

    QPainter &p_;
    const Dictionary &dict_;
    video::VideoPlayback &videos_;
    const QByteArray &body_;
    DrawBudget budget_;
    ShapePainter shapes_;
    ClipOutline clips_;
};

} // namespace

void MovieStage::render(QPainter &painter, const QRectF &target) const
{
    if (frameRect_.width() <= 0 || frameRect_.height() <= 0 || target.isEmpty())
        return;
    // A uniform scale fits the whole frame into target. For example, an 11000x8000-twip frame in
    // an 1100x600 target scales by min(0.1, 0.075) = 0.075 and is centred.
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
    // Each call makes a new renderer, and with it a new budget.
    DisplayListRenderer(painter, dict_, *videos_, shapes, body_).drawTimeline(root_, base, ColorTransform{});
    painter.restore();
}

} // namespace trophalia::movie
