#pragma once

#include "movie/colortransform.h"
#include "movie/drawbudget.h"
#include "movie/moviecharacters.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cstdint>

namespace trophalia::movie {

class ShapeCache;

// Paints shapes with QPainter: the areas of their fills (solid, gradient or bitmap) and the
// strokes of their lines, under a colour transform.
class ShapePainter
{
public:
    // With a `cache`, shapes that only move are copied from their pictures (see ShapeCache).
    ShapePainter(const Dictionary &dict, DrawBudget &budget, ShapeCache *cache);

    // Paints the shape `id`, or copies its picture when it was painted the same way before;
    // charged to the budget.
    void paintOrCopy(QPainter &p, std::uint16_t id, const ShapeDef &shape, const QTransform &m,
                     const ColorTransform &cx);
    // Paints `shape` afresh; the caller charges the budget.
    void paint(QPainter &p, const ShapeDef &shape, const QTransform &m, const ColorTransform &cx);

private:
    const Dictionary &dict_;
    DrawBudget &budget_;
    ShapeCache *cache_;
};

// `source` under the colour transform `cx`, charged to `budget`; `source` itself when the
// transform changes nothing or the budget is spent.
QImage colorTransformed(const QImage &source, const ColorTransform &cx, DrawBudget &budget);

} // namespace trophalia::movie
