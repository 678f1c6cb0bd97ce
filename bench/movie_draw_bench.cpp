// Drawing one frame of a 500 x 300 movie that shows 200 shapes: solid, gradient and outlined,
// straight and curved.
#include "core/movie/moviedata.h"
#include "core/movie/moviestage.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace trophalia::tools;

// Each id from 1 to 200 is defined and placed at depth id, so later ids are drawn over earlier
// ones.
QByteArray twoHundredShapes()
{
    SwfWriter writer(8, QSize(500, 300), 24);
    writer.setBackgroundColor(QColor(20, 60, 20));
    for (int id = 1; id <= 200; ++id) {
        ShapeBuilder shape;
        // Hue (id × 37) mod 360, e.g. id 10 gives 10; alpha 200 leaves the shapes translucent.
        const QColor colour = QColor::fromHsv((id * 37) % 360, 200, 230, 200);
        int fill = 0;
        // id mod 3 picks the fill, and id mod 2 the outline below, so the six combinations repeat
        // every six ids.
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
                // Control points sit at half-steps on radius 21.6 and end points on radius 20
                // around (20, 20); k = 8 ends at angle 2π, back at the starting (40, 20).
                const double a0 = (k - 0.5) * M_PI / 4;
                const double a1 = k * M_PI / 4;
                shape.curveTo({20 + 21.6 * std::cos(a0), 20 + 21.6 * std::sin(a0)},
                              {20 + 20 * std::cos(a1), 20 + 20 * std::sin(a1)});
            }
        } else {
            shape.polygon({{0, 0}, {40, 5}, {35, 40}, {5, 30}});
        }
        defineShape(writer, static_cast<std::uint16_t>(id), shape);
        Placement p;
        p.depth = static_cast<std::uint16_t>(id);
        p.character = static_cast<std::uint16_t>(id);
        // Offsets stay within 460 × 260, e.g. id 10 at (70, 30), rotated 70 degrees, so the
        // 40-pixel shapes stay mostly inside the 500 × 300 stage.
        p.matrix = QTransform().translate((id * 53) % 460, (id * 29) % 260).rotate(id * 7.0);
        place(writer, p);
    }
    writer.showFrame();
    return writer.finish(true);
}

void BM_DrawFrame200Shapes(benchmark::State &state)
{
    const auto movie = trophalia::movie::MovieData::fromBytes(twoHundredShapes());
    if (!movie) {
        state.SkipWithError("movie not readable");
        return;
    }
    // One stage for all iterations, so all but the first measure a frame it has drawn before.
    trophalia::movie::MovieStage stage(*movie);
    QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Refilled with the background so each iteration starts from the same pixels.
        image.fill(QColor(20, 60, 20));
        QPainter painter(&image);
        stage.render(painter, QRectF(0, 0, 500, 300));
        // The painter ends before the bits are read, so the drawing is finished.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Reported to check that all 200 placements reached the stage.
    state.counters["objects"] = stage.objectCount();
}
BENCHMARK(BM_DrawFrame200Shapes)->Unit(benchmark::kMillisecond);

// The same frame drawn by a stage that never drew it: every shape filled and stroked (a stage
// copies shapes it drew before the same way from pictures of them).
void BM_DrawFrame200ShapesFirstTime(benchmark::State &state)
{
    const auto movie = trophalia::movie::MovieData::fromBytes(twoHundredShapes());
    if (!movie) {
        state.SkipWithError("movie not readable");
        return;
    }
    QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Timing pauses around building and destroying the stage so only the drawing is measured.
        state.PauseTiming();
        auto stage = std::make_unique<trophalia::movie::MovieStage>(*movie);
        state.ResumeTiming();
        image.fill(QColor(20, 60, 20));
        QPainter painter(&image);
        stage->render(painter, QRectF(0, 0, 500, 300));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawFrame200ShapesFirstTime)->Unit(benchmark::kMillisecond);

} // namespace
