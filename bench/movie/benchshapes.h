#pragma once

// The shapes of the vector movie benchmarks: 200 of them, solid, gradient and outlined, straight
// and curved, each about 40 x 40.
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <QColor>

#include <cmath>
#include <cstdint>

namespace trophalia::bench {

constexpr int kBenchShapes = 200;

// Defines shape `id` (1 to kBenchShapes) as character `id` of the movie.
inline void defineBenchShape(tools::SwfWriter &writer, int id)
{
    using namespace trophalia::tools;
    ShapeBuilder shape;
    const QColor colour = QColor::fromHsv((id * 37) % 360, 200, 230, 200);
    int fill = 0;
    switch (id % 3) {
    case 0:
        fill = shape.addFill(FillStyle::solid(colour));
        break;
    case 1:
        fill = shape.addFill(FillStyle::linear({0, 0}, {40, 0}, {{0, colour}, {255, Qt::white}}));
        break;
    default:
        fill = shape.addFill(FillStyle::radial({20, 20}, 20, {{0, Qt::white}, {255, colour}}));
        break;
    }
    const int line = shape.addLine(LineStyle{1.5, Qt::black});
    shape.setStyles(0, fill, line);
    if (id % 2 == 0) {
        // A rounded blob of eight curves.
        shape.moveTo({40, 20});
        for (int k = 1; k <= 8; ++k) {
            const double a0 = (k - 0.5) * M_PI / 4;
            const double a1 = k * M_PI / 4;
            shape.curveTo({20 + 21.6 * std::cos(a0), 20 + 21.6 * std::sin(a0)},
                          {20 + 20 * std::cos(a1), 20 + 20 * std::sin(a1)});
        }
    } else {
        shape.polygon({{0, 0}, {40, 5}, {35, 40}, {5, 30}});
    }
    defineShape(writer, static_cast<std::uint16_t>(id), shape);
}

} // namespace trophalia::bench
