// Drawing one frame of a 500 x 300 movie that shows 200 shapes: solid, gradient and outlined,
// straight and curved.
#include "benchshapes.h"
#include "movie/moviedata.h"
#include "movie/moviestage.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/swfwriter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace trophalia::tools;

QByteArray twoHundredShapes()
{
    SwfWriter writer(8, QSize(500, 300), 24);
    writer.setBackgroundColor(QColor(20, 60, 20));
    for (int id = 1; id <= trophalia::bench::kBenchShapes; ++id) {
        trophalia::bench::defineBenchShape(writer, id);
        Placement p;
        p.depth = static_cast<std::uint16_t>(id);
        p.character = static_cast<std::uint16_t>(id);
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
    trophalia::movie::MovieStage stage(*movie);
    QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(QColor(20, 60, 20));
        QPainter painter(&image);
        stage.render(painter, QRectF(0, 0, 500, 300));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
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
