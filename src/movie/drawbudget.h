#pragma once

#include "movie/moviecharacters.h"

#include <QtGlobal>

namespace trophalia::movie {

// What drawing one frame may still cost: outline points, and a pixel in 16 of every picture
// that is colour-transformed or decoded. Each part of the drawing charges it, and once it is spent
// nothing more is drawn, so a hostile movie that shows one huge shape thousands of times still
// draws in bounded time.
class DrawBudget
{
public:
    // Charges `work`; false once the budget is spent.
    bool spend(qint64 work)
    {
        left_ -= work;
        return left_ >= 0;
    }
    // What is left, for work that charges it as it goes (video decoding).
    qint64 &left() { return left_; }

    // What drawing `shape` costs.
    static qint64 shapeWork(const ShapeDef &shape)
    {
        qint64 n = 0;
        for (const ShapePart &part : shape.parts)
            n += part.path.elementCount();
        return n + 1;
    }

private:
    qint64 left_ = Limits::kMaxDrawWork;
};

} // namespace trophalia::movie
