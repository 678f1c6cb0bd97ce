#pragma once

#include "movie/drawbudget.h"
#include "movie/moviecharacters.h"
#include "movie/moviestage.h"

#include <QPainterPath>
#include <QTransform>

namespace trophalia::movie {

// The area an object of the display list covers, in device coordinates, for a clip layer to mask
// the depths above it: the fill areas of its shapes (strokes left out), the glyphs of its text,
// the rectangle of its video, and the same of every object of a sprite.
class ClipOutline
{
public:
    ClipOutline(const Dictionary &dict, DrawBudget &budget) : dict_(dict), budget_(budget) {}

    // Adds the area `object` covers under `m` to `out`; `level` counts the sprites around it.
    void add(const DisplayObject &object, const QTransform &m, QPainterPath &out, int level = 0);

private:
    const Dictionary &dict_;
    DrawBudget &budget_;
};

} // namespace trophalia::movie
