/*
 * ClipOutline::add walks one display object and adds the area it covers. A sprite recurses into
 * its children, and a shape adds its fill parts. A morph is first built at the object's ratio. A
 * video adds its rectangle, and a text adds each glyph scaled from font units. Every piece is
 * charged to the shared DrawBudget; once that is spent, pieces are skipped while the walk goes on.
 */
#include "movie/clipoutline.h"

namespace trophalia::movie {

void ClipOutline::add(const DisplayObject &object, const QTransform &m, QPainterPath &out, int level)
{
    auto addShape = [&](const ShapeDef &shape) {
        // A refused shape is left out whole, never in part.
        if (!budget_.spend(DrawBudget::shapeWork(shape)))
            return;
        for (const ShapePart &part : shape.parts)
            if (!part.line)
                out.addPath(m.map(part.path));
    };
    if (object.sprite) {
        // Nesting beyond kMaxNesting adds nothing, which bounds the recursion for self-containing
        // sprites.
        if (level >= Limits::kMaxNesting)
            return;
        for (const auto &[depth, child] : object.sprite->objects)
            if (child.clipDepth == 0)
                add(child, child.matrix * m, out, level + 1);
    } else if (const ShapeDef *shape = dict_.shape(object.characterId)) {
        addShape(*shape);
    } else if (const MorphDef *morph = dict_.morph(object.characterId)) {
        // A morph is charged 4 per start edge plus one before it is built, and the built shape is
        // charged again in addShape.
        if (budget_.spend(static_cast<qint64>(morph->startEdges.size()) * 4 + 1))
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
            // For example, a run 240 high in a font with emSize 1024 scales glyphs by 0.234; each
            // glyph is then moved to its pen position before the text matrix.
            const double scale = run.height / font->emSize;
            for (const TextGlyph &g : run.glyphs)
                if (g.index >= 0 && g.index < static_cast<int>(font->glyphs.size()) &&
                    budget_.spend(font->glyphs[static_cast<std::size_t>(g.index)].elementCount() + 1))
                    out.addPath((QTransform(scale, 0, 0, scale, g.pos.x(), g.pos.y()) * tm)
                                    .map(font->glyphs[static_cast<std::size_t>(g.index)]));
        }
    }
}

} // namespace trophalia::movie
